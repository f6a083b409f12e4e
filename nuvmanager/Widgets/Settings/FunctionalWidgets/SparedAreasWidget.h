#pragma once

#include "FunctionalWidget.h"

#include <QByteArray>
#include <QMap>
#include <QString>

class DeviceHandler;
class NuvCustomAreasWidget;
class NuvMultiButtonWidget;
class NuvQLabel;

// The areas of one card side that a panel spares, chosen from presets
// (magnetic band, smart-card chip in the AFNOR or in the ISO position) or
// drawn as rectangles in the custom areas designer.
//
// Overlay modes (front, back): the areas the overlay panel spares; a preset
// is written as its name to the side's overlay custom settings, custom areas
// as an area list and as a one-bit mask. Nothing is written for a preset
// click before the side's first current overlay value; a delivered value is
// written back only when the block needs another name (an empty one becomes
// "custom_mag", once).
// No-transfer modes (front, back): the areas that receive no retransfer
// film; presets and custom areas are both written as area lists, the
// printer's setting in the printer's orientation, the custom-areas setting
// in the designer's own.
//
// Every mode follows the card orientation (IGRegionOrientation): its first
// value sizes and turns the designer and then asks the stored custom areas;
// a turn of the designer is written back. No title of its own: the owner
// places it. GUI thread.
class SparedAreasWidget : public FunctionalWidget
{
    Q_OBJECT

public:
    enum SparedAreasMode
    {
        OverlayFront = 0,
        OverlayBack = 1,
        NoTransferFront = 2,
        NoTransferBack = 3,
    };

    SparedAreasWidget(DeviceHandler& handler, SparedAreasMode mode, QWidget* parent);

    void setupWidget() override;
    void translateUi() override;

    // From the overlay application block when it shows this block: checks
    // the chosen preset again and writes the designer's mask (once custom
    // areas are loaded).
    void loadCurrentValue();
    // Sends the checked preset again, as a click on it would.
    void refreshCustomOverlay();
    // Applies the stored card orientation to the designer.
    void checkRotation();

    bool isOverlayMode() const { return _mode == OverlayFront || _mode == OverlayBack; }
    bool isFront() const { return _mode == OverlayFront || _mode == NoTransferFront; }

    // Preset id -> the text written for it, per mode.
    static QMap<int, QString> presetsOf(SparedAreasMode mode);

    SparedAreasMode mode() const { return _mode; }
    const QMap<int, QString>& presets() const { return _presets; }
    int checkedPresetId() const { return _checkedId; }
    NuvQLabel* titleLabel() const { return _titleLabel; }
    NuvMultiButtonWidget* presetButtons() const { return _presetButtons; }
    NuvQLabel* designerLabel() const { return _designerLabel; }
    NuvCustomAreasWidget* designer() const { return _designer; }
    bool isOverlayValueReceived() const { return _overlayValueReceived; }
    bool areCustomAreasLoaded() const { return _customAreasLoaded; }
    bool isPortrait() const { return _portrait; }
    bool isOrientationKnown() const { return _orientationKnown; }
    int cardOrientation() const { return _orientation; }

public slots:
    void setOverlayCustom(int id);
    void setNoTransferAreas(int id);
    // The designer's areas in its own orientation, the same areas in the
    // printer's orientation, whether the card is portrait.
    void setCustomNoTransfersAreas(const QString& areas, const QString& printerAreas = QString(),
                                   bool portrait = false);
    void onChangeCardOrientation(bool portrait);
    void setCustomOverlay(const QByteArray& bitmap);

    void GetIGRegionOrientation(const GenericInfos& infos) override;
    void GetIFOverlayCustom(const GenericInfos& infos) override;
    void GetIBOverlayCustom(const GenericInfos& infos) override;
    void GetVarnish_FCustomSparedAreas(const GenericInfos& infos) override;
    void GetVarnish_BCustomSparedAreas(const GenericInfos& infos) override;
    void GetIFNoTransferAreas(const GenericInfos& infos) override;
    void GetIBNoTransferAreas(const GenericInfos& infos) override;
    void GetNoTransfer_FCustomAreas(const GenericInfos& infos) override;
    void GetNoTransfer_BCustomAreas(const GenericInfos& infos) override;

private:
    void _setInternalConnections(DeviceHandler& handler);
    void _overlayCustomReceived(GenericInfos::InfosType type, const GenericInfos& infos);
    void _overlayAreasReceived(GenericInfos::InfosType type, const GenericInfos& infos);
    void _noTransferAreasReceived(const GenericInfos& infos);
    void _noTransferCustomAreasReceived(const GenericInfos& infos);
    void _askCustomAreas();
    // Checks the preset's button and shows the designer for `customId`.
    void _showPreset(int id, int customId);

    const SparedAreasMode _mode;
    QMap<int, QString> _presets;
    int _checkedId = -1;
    NuvQLabel* _titleLabel = nullptr;
    NuvMultiButtonWidget* _presetButtons = nullptr;
    NuvQLabel* _designerLabel = nullptr;
    NuvCustomAreasWidget* _designer = nullptr;
    bool _overlayValueReceived = false;
    bool _customAreasLoaded = false;
    bool _portrait = false;
    bool _orientationKnown = false;
    // "custom_mag" went out for an empty value and no other value came since:
    // a printer that keeps the empty value is not written again.
    bool _emptyOverlayFixed = false;
    int _orientation = -1;
};
