#include "RefusedWriteNotice.h"

#include "ConnectedQWidget.h"
#include "DeviceLink.h"
#include "InfosHandler.h"
#include "InfosHandlerContainer.h"
#include "NuvTranslatedControls.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPixmap>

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
    // A new value of the operator's: the earlier refusal is past.
    _pending.insert(type);
    hide();
}

void RefusedWriteNotice::_refused(GenericInfos::InfosType type)
{
    if (!_pending.remove(type)) {
        return;
    }
    show();
    // The printer's handler hands its value (the printer's, the refused one
    // never entered it) straight back to the block, and reads it again.
    const auto ask = ConnectedQWidget::_askSettingFunc.constFind(type);
    if (ask != ConnectedQWidget::_askSettingFunc.constEnd()) {
        emit(_block.*(*ask))();
    }
}
