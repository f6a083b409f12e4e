#pragma once

// The fifteen settings pages: the Card and Printer pages, and the others in
// their minimal form until each page is built: empty pages with their id and
// option flag.
#include "CardPage.h"
#include "GenericSettingPage.h"
#include "PrinterPage.h"

class RibbonPage : public GenericSettingPage
{
    Q_OBJECT

public:
    explicit RibbonPage(DeviceHandler& handler, QWidget* parent = nullptr);
};

class OptimizationPage : public GenericSettingPage
{
    Q_OBJECT

public:
    explicit OptimizationPage(DeviceHandler& handler, QWidget* parent = nullptr);
};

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

class UvPage : public GenericSettingPage
{
    Q_OBJECT

public:
    explicit UvPage(DeviceHandler& handler, QWidget* parent = nullptr);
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

class ScannerPage : public GenericSettingPage
{
    Q_OBJECT

public:
    explicit ScannerPage(DeviceHandler& handler, QWidget* parent = nullptr);
};

class SecurityPage : public GenericSettingPage
{
    Q_OBJECT

public:
    explicit SecurityPage(DeviceHandler& handler, QWidget* parent = nullptr);
};

class NetworkPage : public GenericSettingPage
{
    Q_OBJECT

public:
    explicit NetworkPage(DeviceHandler& handler, QWidget* parent = nullptr);
};

class RetransfertPage : public GenericSettingPage
{
    Q_OBJECT

public:
    explicit RetransfertPage(DeviceHandler& handler, QWidget* parent = nullptr);
};

class GraphicalOptionsPage : public GenericSettingPage
{
    Q_OBJECT

public:
    explicit GraphicalOptionsPage(DeviceHandler& handler, QWidget* parent = nullptr);
    // Expands the colour sections of both sides; counted until they exist.
    void toggleDDMColors() { ++_colourToggles; }
    int colourToggles() const { return _colourToggles; }

private:
    int _colourToggles = 0;
};
