#include "SupportToolBlocks.h"

#include "DeviceHandler.h"
#include "InfosClasses.h"

SupportToolBlock::SupportToolBlock(DeviceHandler& handler, const char* title, int displayLevel,
                                   QWidget* parent)
    : FunctionalWidget(handler, title, parent)
{
    _advancedOnly = displayLevel;
    translateUi();
}

PrintHeadReplacement::PrintHeadReplacement(DeviceHandler& handler, QWidget* parent)
    : SupportToolBlock(handler, "Print head replacement", 0, parent)
{
}

PrintTestsCard::PrintTestsCard(DeviceHandler& handler, QWidget* parent)
    : SupportToolBlock(handler, "Printing tests", 0, parent)
{
}

EncodingMag::EncodingMag(DeviceHandler& handler, QWidget* parent)
    : SupportToolBlock(handler, "Magnetic encoding", 0, parent)
{
    connectSetting(handler, GenericInfos::IT_DeviceInfos, false);
}

void EncodingMag::GetDeviceInfos(const GenericInfos& gi)
{
    _magnetic = static_cast<const DeviceInfos&>(gi).hasMagEnc();
}

MechanicalTestsTab::MechanicalTestsTab(DeviceHandler& handler, QWidget* parent)
    : SupportToolBlock(handler, "Mechanical tests", 1, parent)
{
}

OffsetSettingsWidget::OffsetSettingsWidget(DeviceHandler& handler, QWidget* parent)
    : SupportToolBlock(handler, "Offset adjustment", 1, parent)
{
}

PrnViewerWidget::PrnViewerWidget(DeviceHandler& handler, QWidget* parent)
    : SupportToolBlock(handler, "PRN files preview", 0, parent)
{
}

DebugMode::DebugMode(DeviceHandler& handler, QWidget* parent)
    : SupportToolBlock(handler, "Event log", 1, parent)
{
}

PrinterCommandPrompting::PrinterCommandPrompting(DeviceHandler& handler, bool advancedOnly, QWidget* parent)
    : SupportToolBlock(handler, "Printer command", advancedOnly ? 1 : 0, parent)
{
}
