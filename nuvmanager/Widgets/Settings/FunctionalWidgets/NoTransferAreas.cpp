/*
 * Shows a spared areas block for one card side and keeps a picture beside it in step with the
 * preset name the printer reports. The two slots drop deliveries for the other side, and
 * _showPreset() turns the name into an index and the index into an image. The side is fixed at
 * construction, and a subclass binds its setting once the base has built the widgets.
 */
#include "NoTransferAreas.h"

#include "DeviceHandler.h"
#include "SettingInfos.h"
#include "SparedAreasWidget.h"

#include <QBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>

using G = GenericInfos;

const QMap<G::InfosType, int> NoTransferAreasFront::_requestedSettings = {
    {G::IT_IFNoTransferAreasSettingInfos, 7},
};
const QMap<G::InfosType, int> NoTransferAreasBack::_requestedSettings = {
    {G::IT_IBNoTransferAreasSettingInfos, 7},
};

QString NoTransferAreas::pictureOf(int index)
{
    switch (index) {
    case 1:
        return QStringLiteral("overlay_mag.png");
    case 2:
        return QStringLiteral("overlay_puce_AFNOR.png");
    case 3:
        return QStringLiteral("overlay_puce_ISO.png");
    default:
        return QString();
    }
}

NoTransferAreas::NoTransferAreas(DeviceHandler& handler, int side, QWidget* parent)
    : FunctionalWidget(handler, "NoTransferAreas", "No transfer areas", parent), _side(side)
{
    setLineVisible(false);
    internalSetupWidget(handler);
}

void NoTransferAreas::internalSetupWidget(DeviceHandler& handler)
{
    // A side other than 0 or 1 gets no spared areas block, so _sparedAreas stays null and the row
    // holds just the picture label.
    if (_side == 0 || _side == 1) {
        _sparedAreas = new SparedAreasWidget(
            handler, _side == 0 ? SparedAreasWidget::NoTransferFront : SparedAreasWidget::NoTransferBack,
            nullptr);
    }
    _picture = new QLabel(this);
    _picture->setContentsMargins(0, 12, 0, 0);
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    if (_sparedAreas != nullptr) {
        row->addWidget(_sparedAreas);
    }
    row->addWidget(_picture, 0, Qt::AlignTop);
    row->addStretch();
    mainLayout()->addLayout(row);
}

void NoTransferAreas::GetIFNoTransferAreas(const GenericInfos& infos)
{
    if (_side == 0) {
        _showPreset(infos);
    }
}

void NoTransferAreas::GetIBNoTransferAreas(const GenericInfos& infos)
{
    if (_side == 1) {
        _showPreset(infos);
    }
}

void NoTransferAreas::_showPreset(const GenericInfos& infos)
{
    const QString& value = static_cast<const StringSettingInfos&>(infos)._value;
    // This text stands for a value not read yet; the picture and _shownPreset stay as they were.
    if (value == QStringLiteral("Not initialized")) {
        return;
    }
    const QMap<int, QString> presets = SparedAreasWidget::presetsOf(SparedAreasWidget::NoTransferFront);
    // Reverse lookup from name to index. A name that is no preset gives 0, for which pictureOf()
    // is empty; the path then names no image and the null pixmap clears the label.
    _shownPreset = presets.key(value, 0);
    _picture->setPixmap(
        QPixmap::fromImage(QImage(QStringLiteral(":/images/overlay/%1").arg(pictureOf(_shownPreset)))));
}

NoTransferAreasFront::NoTransferAreasFront(DeviceHandler& handler, QWidget* parent)
    : NoTransferAreas(handler, 0, parent)
{
    setConnections(_requestedSettings);
}

NoTransferAreasBack::NoTransferAreasBack(DeviceHandler& handler, QWidget* parent)
    : NoTransferAreas(handler, 1, parent)
{
    setConnections(_requestedSettings);
}
