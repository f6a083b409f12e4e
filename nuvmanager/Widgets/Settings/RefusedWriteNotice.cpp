#include "RefusedWriteNotice.h"

#include "ConnectedQWidget.h"
#include "DeviceLink.h"
#include "InfosHandler.h"
#include "InfosHandlerConfig.h"
#include "InfosHandlerContainer.h"
#include "NuvTranslatedControls.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPixmap>

#include <nuvara/settings/AllSettings.h>

namespace {

constexpr int kIconSize = 20;

} // namespace

RefusedWriteNotice::RefusedWriteNotice(ConnectedQWidget& block) : QFrame(&block), _block(block)
{
    setObjectName(QStringLiteral("wizardMessageWarning"));
    auto* icon = new QLabel(this);
    icon->setPixmap(QPixmap(QStringLiteral(":/icons/statusWarning.png"))
                        .scaled(kIconSize, kIconSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    icon->setAttribute(Qt::WA_TranslucentBackground);
    icon->setObjectName(QStringLiteral("iconTypeLabel"));
    _text = new NuvQLabel(this, kText, kContext);
    _text->setObjectName(QStringLiteral("wizardMessageLabel"));
    _text->setWordWrap(true);
    auto* row = new QHBoxLayout(this);
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addWidget(_text, 1, Qt::AlignTop);
    hide();
}

RefusedWriteNotice::Store RefusedWriteNotice::storeOf(GenericInfos::InfosType type)
{
    if ((InfosHandlerConfig::getConfig(type).flags & InfosHandlerConfig::FLAG_REAL) == 0) {
        return Store::Printer;
    }
    // The manager's settings requests write through the driver's stores
    // only; the printer gets these settings when they are synchronised.
    const int stores =
        nuvara::AllSettings::GetGlobalSetting(static_cast<nuvsettings_key_e>(type)).GetConnectors();
    if ((stores & NUVSETTINGS_CONNECTOR_CUPS) != 0) {
        return Store::Queue;
    }
    if ((stores & (NUVSETTINGS_CONNECTOR_CONF | NUVSETTINGS_CONNECTOR_SOLO)) != 0) {
        return Store::Files;
    }
    return Store::Printer;
}

const char* RefusedWriteNotice::textOf(Store store)
{
    switch (store) {
    case Store::Queue:
        return kQueueText;
    case Store::Files:
        return kFilesText;
    case Store::Printer:
        break;
    }
    return kText;
}

void RefusedWriteNotice::watch(DeviceLink& handler, GenericInfos::InfosType type)
{
    InfosHandler* cache = handler.getInfosHandlerContainer().getInfosHandler(type);
    const auto set = ConnectedQWidget::_setSettingFunc.constFind(type);
    if (_watched.contains(type) || cache == nullptr || set == ConnectedQWidget::_setSettingFunc.constEnd()) {
        return;
    }
    _watched.insert(type);
    connect(&_block, *set, this, [this, type] { _written(type); });
    connect(cache, &InfosHandler::failToSetInfos, this, [this, type](GenericInfos::InfosType failed) {
        if (failed == type) {
            _refused(type);
        }
    });
}

void RefusedWriteNotice::_written(GenericInfos::InfosType type)
{
    // What the block writes while it takes the stored value back (a value
    // that follows the refused one) is not the operator's.
    if (_handingBack) {
        return;
    }
    // A new value of the operator's: the earlier refusal is past.
    _pending.insert(type);
    hide();
}

void RefusedWriteNotice::_refused(GenericInfos::InfosType type)
{
    if (!_pending.remove(type)) {
        return;
    }
    _text->setTextTR(textOf(storeOf(type)));
    show();
    emit refused(type);
    // The printer's handler hands its value (the printer's, the refused one
    // never entered it) straight back to the block, and reads it again.
    const auto ask = ConnectedQWidget::_askSettingFunc.constFind(type);
    if (ask != ConnectedQWidget::_askSettingFunc.constEnd()) {
        _handingBack = true;
        emit(_block.*(*ask))();
        _handingBack = false;
    }
}
