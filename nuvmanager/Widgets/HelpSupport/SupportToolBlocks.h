#pragma once

#include "FunctionalWidget.h"

class DeviceHandler;

// The maintenance, test and diagnostic tools of the help pages, in the
// minimal form they keep until the tools are built: a titled block bound to
// its printer, with the display level and the displayable answer that the
// pages and the tree rely on. GUI thread.
class SupportToolBlock : public FunctionalWidget
{
    Q_OBJECT

public:
    SupportToolBlock(DeviceHandler& handler, const char* title, int displayLevel, QWidget* parent);
};

// The cleaning block is a full block of its own.
#include "PrinterCleaning.h"

class PrintHeadReplacement : public SupportToolBlock
{
    Q_OBJECT

public:
    PrintHeadReplacement(DeviceHandler& handler, QWidget* parent);
};

class PrintTestsCard : public SupportToolBlock
{
    Q_OBJECT

public:
    PrintTestsCard(DeviceHandler& handler, QWidget* parent);
};

// Displayable exactly when the last DeviceInfos reported a magnetic encoder
// (not before the first).
class EncodingMag : public SupportToolBlock
{
    Q_OBJECT

public:
    EncodingMag(DeviceHandler& handler, QWidget* parent);
    bool isDisplayable() const override { return _magnetic; }

public slots:
    void GetDeviceInfos(const GenericInfos& gi) override;

private:
    bool _magnetic = false;
};

// The smart-card test launcher is a full block of its own.
#include "EncodingPCSC.h"

// Advanced only.
class MechanicalTestsTab : public SupportToolBlock
{
    Q_OBJECT

public:
    MechanicalTestsTab(DeviceHandler& handler, QWidget* parent);
};

// Advanced only.
class OffsetSettingsWidget : public SupportToolBlock
{
    Q_OBJECT

public:
    OffsetSettingsWidget(DeviceHandler& handler, QWidget* parent);
};

class PrnViewerWidget : public SupportToolBlock
{
    Q_OBJECT

public:
    PrnViewerWidget(DeviceHandler& handler, QWidget* parent);
};

// Advanced only.
class DebugMode : public SupportToolBlock
{
    Q_OBJECT

public:
    DebugMode(DeviceHandler& handler, QWidget* parent);
};

// Titled "Printer command"; advanced only when `advancedOnly` is true.
class PrinterCommandPrompting : public SupportToolBlock
{
    Q_OBJECT

public:
    PrinterCommandPrompting(DeviceHandler& handler, bool advancedOnly, QWidget* parent);
};
