#pragma once

// The fifteen settings pages: the Card and Printer pages, and the others in
// their minimal form until each page is built: empty pages with their id and
// option flag.
#include "CardPage.h"
#include "GenericSettingPage.h"
#include "GraphicalOptionsPage.h"
#include "NetworkPage.h"
#include "OptimizationPage.h"
#include "PrinterPage.h"
#include "RibbonPage.h"
#include "ScannerPage.h"
#include "SecurityPage.h"
#include "UvPage.h"

class NoTransferPage : public GenericSettingPage
{
    Q_OBJECT

public:
    explicit NoTransferPage(DeviceHandler& handler, QWidget* parent = nullptr);
};

class OverlayPage : public GenericSettingPage
{
    Q_OBJECT

public:
    explicit OverlayPage(DeviceHandler& handler, QWidget* parent = nullptr);
};

class RewritePage : public GenericSettingPage
{
    Q_OBJECT

public:
    explicit RewritePage(DeviceHandler& handler, QWidget* parent = nullptr);
};

class LaminationPage : public GenericSettingPage
{
    Q_OBJECT

public:
    explicit LaminationPage(DeviceHandler& handler, QWidget* parent = nullptr);
};

class MagneticEncodingPage : public GenericSettingPage
{
    Q_OBJECT

public:
    explicit MagneticEncodingPage(DeviceHandler& handler, QWidget* parent = nullptr);
};

class RetransfertPage : public GenericSettingPage
{
    Q_OBJECT

public:
    explicit RetransfertPage(DeviceHandler& handler, QWidget* parent = nullptr);
};
