#include "ConnectedQWidget.h"

#include "BindingLogic.h"

#include <utility>

namespace {

#define NUV_BINDING(stem, number) {number, &ConnectedQWidget::Ask##stem},
const std::pair<int, ConnectedQWidget::AskSignal> kAskRecords[] = {
#include "BindingTable.inc"
};
#undef NUV_BINDING
#define NUV_BINDING(stem, number) {number, &ConnectedQWidget::Set##stem},
const std::pair<int, ConnectedQWidget::SetSignal> kSetRecords[] = {
#include "BindingTable.inc"
};
#undef NUV_BINDING
#define NUV_BINDING(stem, number) {number, &ConnectedQWidget::Get##stem},
const std::pair<int, ConnectedQWidget::GetSlot> kGetRecords[] = {
#include "BindingTable.inc"
};
#undef NUV_BINDING

} // namespace

const QMap<GenericInfos::InfosType, ConnectedQWidget::AskSignal> ConnectedQWidget::_askSettingFunc =
    binding::fillMap(kAskRecords);
const QMap<GenericInfos::InfosType, ConnectedQWidget::SetSignal> ConnectedQWidget::_setSettingFunc =
    binding::fillMap(kSetRecords);
const QMap<GenericInfos::InfosType, ConnectedQWidget::GetSlot> ConnectedQWidget::_getSettingFunc =
    binding::fillMap(kGetRecords);

ConnectedQWidget::ConnectedQWidget(DeviceLink& handler, QWidget* parent)
    : NuvQWidget(parent, Qt::WindowFlags()), _deviceHandler(&handler)
{
}

ConnectedQWidget::~ConnectedQWidget() = default;

void ConnectedQWidget::connectSetting(DeviceLink& handler, GenericInfos::InfosType type, int flags,
                                      bool initialized)
{
    if (binding::bind(*this, &_initializedSettings, handler, type, flags, initialized, true)) {
        writeBound(handler, type);
    }
}

void ConnectedQWidget::connectSetting(DeviceLink& handler, GenericInfos::InfosType type, bool initialized)
{
    connectSetting(handler, type, binding::AskAndGet | binding::SetValue, initialized);
}

void ConnectedQWidget::disconnectSetting(DeviceLink& handler, GenericInfos::InfosType type, int flags)
{
    (void)binding::bind(*this, &_initializedSettings, handler, type, flags, false, false);
}

void ConnectedQWidget::disconnectSetting(DeviceLink& handler, GenericInfos::InfosType type)
{
    disconnectSetting(handler, type, binding::AskAndGet | binding::SetValue);
}

void ConnectedQWidget::setConnections(const QMap<GenericInfos::InfosType, int>& requested)
{
    for (auto it = requested.cbegin(); it != requested.cend(); ++it) {
        connectSetting(*_deviceHandler, it.key(), it.value(), true);
    }
}

void ConnectedQWidget::writeBound(DeviceLink& /*handler*/, GenericInfos::InfosType /*type*/) {}

bool ConnectedQWidget::deliverSetting(GenericInfos::InfosType type, const GenericInfos& infos)
{
    return binding::deliver(*this, type, infos);
}
