#pragma once

#include "FunctionalWidget.h"
#include "UVEffectWidget.h"

#include <QImage>
#include <QMap>
#include <QPointer>
#include <QString>

#include <functional>

class DeviceHandler;
class NuvHelpWidget;
class NuvMultiButtonWidget;
class NuvQLabel;
class QLabel;
class QStackedWidget;
class RibbonHandler;
class SparedAreasWidget;

// Where the overlay panel of the ribbon is laid on one card face: nowhere,
// over the whole face, over the face except spared areas, or as a UV effect.
// The operator's mode is written both as the face's manager-side application
// id and as the printer's overlay management it implies (with the bitmap
// varnish type for the bitmap modes); the mode shown follows the management
// the printer reports, the application id and the ribbon (a "KO" ribbon
// offers no UV effect). Below the mode selector the block hosts the spared
// areas block and the UV effect block and shows the one of the mode; a small
// preview draws the face. The front and back blocks bind the face's
// settings. GUI thread; the defaults of the overlay masks are stored on a
// worker thread.
class OverlayApplication : public FunctionalWidget
{
    Q_OBJECT

public:
    using OverlaySelectedMode = UVEffectWidget::OverlaySelectedMode;

    // The application ids (Varnish_FApplicationId / Varnish_BApplicationId),
    // which are the mode selector's ids too.
    enum ApplicationId
    {
        NO_OVERLAY = 0,
        ENTIRE_SURFACE = 1,
        SPARED_AREAS = 2,
        UV_EFFECT = 3,
    };

    // The mode selector's keys (context "OverlayApplication").
    static const QMap<int, const char*> kModeKeys;
    // The help bubble's lines; the last one only where the model offers the
    // UV effect.
    static const QList<const char*> kHelpTexts;
    static const char* const kUvEffectHelpText;
    // The preview's picture of the modes 0 and 1 and of the spared areas
    // presets 0 to 2 (under ":/images/overlay/").
    static QString pictureName(int mode, int preset);
    static constexpr int kPreviewHeight = 58;

    OverlayApplication(DeviceHandler& handler, OverlaySelectedMode face, QWidget* parent);

    void internalSetupWidget(DeviceHandler& handler);
    void setApplyingZoneBtnsID();
    void updateCardVisual();
    void setFrontOverlaySettings(int id);
    void setBackOverlaySettings(int id);

    // Gives the printer's overlay mask settings (IOverlayCustomContentAfnor,
    // IOverlayCustomContentIso, IOverlayCustomContentMag, IBOverlayCustom,
    // IBOverlaySecondCustom, IFOverlayCustom, IFOverlaySecondCustom) their
    // default where they have no value; blocking, through the device
    // library. The outcome is logged.
    static void storeOverlayDefaults(const QString& printerName);
    // The same on a worker thread; `done` (optional) runs on the caller's
    // thread afterwards, while `context` lives.
    static void storeOverlayDefaultsInBackground(const QString& printerName, QObject* context,
                                                 std::function<void()> done = {});

    OverlaySelectedMode face() const { return _face; }
    int mode() const { return _mode; }
    int bmpVarnishType() const { return _bmpVarnishType; }
    int sparedPreset() const { return _sparedPreset; }
    bool doubleOverlay() const { return _doubleOverlay; }
    bool ribbonKnown() const { return _ribbonKnown; }
    bool applicationIdConnected() const { return _applicationIdConnected; }
    int regionOrientation() const { return _regionOrientation; }
    NuvQLabel* titleLabel() const { return _titleLabel; }
    NuvHelpWidget* helpWidget() const { return _help; }
    NuvMultiButtonWidget* modeSelector() const { return _modeSelector; }
    QLabel* preview() const { return _preview; }
    QStackedWidget* stack() const { return _stack; }
    SparedAreasWidget* sparedAreas() const { return _sparedAreas; }
    UVEffectWidget* uvEffect() const { return _uvEffect; }

public slots:
    void updateCardVisualWithImg(const QImage& image);
    void setOverlayApplication(int id);
    void controlRibbonForUV();

    void GetFOverlayManagement(const GenericInfos& infos) override;
    void GetBOverlayManagement(const GenericInfos& infos) override;
    void GetVarnish_FApplicationId(const GenericInfos& infos) override;
    void GetVarnish_BApplicationId(const GenericInfos& infos) override;
    void GetVarnish_FBmpVarnishType(const GenericInfos& infos) override;
    void GetVarnish_BBmpVarnishType(const GenericInfos& infos) override;
    void GetIFOverlayCustom(const GenericInfos& infos) override;
    void GetIBOverlayCustom(const GenericInfos& infos) override;
    void GetIGRegionOrientation(const GenericInfos& infos) override;

protected:
    // Once the face's management is bound, its refusals put the stored
    // application id back in line with the management the queue kept.
    void writeBound(DeviceLink& handler, GenericInfos::InfosType type) override;

private:
    struct FaceSettings;
    static const FaceSettings kFront;
    static const FaceSettings kBack;
    const FaceSettings& names() const;
    bool isFront() const { return _face == UVEffectWidget::OVERLAY_FRONT; }
    void _writeOverlaySettings(const FaceSettings& face, int id);
    void _applyManagement(const FaceSettings& face, const GenericInfos& infos);
    void _applyApplicationId(const FaceSettings& face, const GenericInfos& infos);
    void _applyBmpVarnishType(const GenericInfos& infos);
    void _applyCustomName(const FaceSettings& face, const GenericInfos& infos);
    void _showInStack(QWidget* shown, QWidget* ignored);
    void _showPreview(const QPixmap& scaled);

    OverlaySelectedMode _face;
    DeviceHandler& _handler;
    QPointer<RibbonHandler> _ribbonHandler;
    int _mode = ENTIRE_SURFACE;
    int _bmpVarnishType = 0;
    int _sparedPreset = -1;
    bool _doubleOverlay = false;
    bool _ribbonKnown = false;
    bool _applicationIdConnected = false;
    // The management write was refused: the application id, written before
    // it, follows the management handed back.
    bool _restoreApplicationId = false;
    // Landscape until the printer's orientation arrives.
    int _regionOrientation = 0;

    NuvQLabel* _titleLabel = nullptr;
    NuvHelpWidget* _help = nullptr;
    NuvMultiButtonWidget* _modeSelector = nullptr;
    QLabel* _preview = nullptr;
    QStackedWidget* _stack = nullptr;
    SparedAreasWidget* _sparedAreas = nullptr;
    UVEffectWidget* _uvEffect = nullptr;
};

// The front face's overlay application.
class OverlayApplicationFront : public OverlayApplication
{
    Q_OBJECT

public:
    OverlayApplicationFront(DeviceHandler& handler, QWidget* parent);

    static const QMap<GenericInfos::InfosType, int> _requestedSettings;
};

// The back face's overlay application.
class OverlayApplicationBack : public OverlayApplication
{
    Q_OBJECT

public:
    OverlayApplicationBack(DeviceHandler& handler, QWidget* parent);

    static const QMap<GenericInfos::InfosType, int> _requestedSettings;
};
