#pragma once

#include "FunctionalWidget.h"

#include <QByteArray>
#include <QImage>
#include <QMap>
#include <QString>

#include <functional>

class DeviceHandler;
class NuvCustomAreasWidget;
class NuvQCheckBox;
class NuvQComboBox;
class NuvQLabel;
class NuvQPushButton;
class NuvSliderWidget;
class QLabel;
class UVImagePipe;

// What the fluorescent (F) panel of a retransfer ribbon prints on one card
// face: nothing, a built-in design, an image file or text boxes. The chosen
// picture goes through the UV image pipe (scaled to the card at 600 dpi in
// 8-bit grey, inverted and turned on request) and its bytes are written as
// the face's UV content; a small card preview shows it. Brightness and
// contrast of the F panel are shown in the advanced display only. The front
// and back blocks (UVOptionsFront, UVOptionsBack) bind the face's settings.
// A design chosen by the operator is sent first and applied when it comes
// back. GUI thread; the defaults of the face's UV resources are stored on a
// worker thread.
class UVOptions : public FunctionalWidget
{
    Q_OBJECT

public:
    // The card face of a block; the UV page knows it by this name too.
    enum UvOptionsMode
    {
        UV_FRONT = 0,
        UV_BACK = 1,
    };

    enum ComboBoxUvItems
    {
        NO_UV = 0,
        GLOBE = 1,
        SECURITY_1 = 2,
        SECURITY_2 = 3,
        GOVERNMENT = 4,
        EDUCATION = 5,
        HEALTH = 6,
        CUSTOM_IMAGE = 7,
        TEXT = 8,
        ITEM_COUNT = 9,
    };

    // The face's UV content: a 12-byte header (width, height, bits per
    // pixel) and the 8-bit rows of the card at 600 dpi.
    static constexpr int kUvWidth = 2032;
    static constexpr int kUvHeight = 1296;
    static constexpr qsizetype kUvContentSize = 12 + qsizetype(kUvWidth) * kUvHeight;

    UVOptions(DeviceHandler& handler, UvOptionsMode mode, QWidget* parent);

    static const char* const trad_titleUvOptions;
    // The combo's items in their order: id, text, translation context (null
    // for a text shown as it is).
    struct DesignItem
    {
        int id;
        const char* text;
        const char* context;
    };
    static const QList<DesignItem> kDesignItems;

    // Gives the printer's four UV resource settings (IBUvCustom,
    // IBUvContent, IFUvCustom, IFUvContent) their default where they have no
    // value; blocking, through the device library. The result is logged.
    static void storeUvDefaults(const QString& printerName);
    // The same on a worker thread; `done` (optional) runs on the caller's
    // thread afterwards, while `context` lives.
    static void storeUvDefaultsInBackground(const QString& printerName, QObject* context,
                                            std::function<void()> done = {});
    static QString getPredifinedDesign(ComboBoxUvItems id);

    void setupWidget() override;
    void uiAdvancedDisplay(bool advanced) override;
    // The operator's image file: the chosen path, the remembered one when
    // the dialog is cancelled, or empty.
    QString browseCustomDesign();

    UvOptionsMode mode() const { return _mode; }
    int design() const { return _design; }
    const QString& customImagePath() const { return _customImagePath; }
    bool textAreasConnected() const { return _textAreasConnected; }
    bool textAreasLoaded() const { return _textAreasLoaded; }
    NuvQComboBox* designCombo() const { return _designCombo; }
    NuvQPushButton* browseButton() const { return _browseButton; }
    QLabel* cardVisual() const { return _cardVisual; }
    NuvQLabel* textAreasLabel() const { return _textAreasLabel; }
    NuvCustomAreasWidget* textAreas() const { return _textAreas; }
    NuvQCheckBox* invertCheckBox() const { return _invertCheckBox; }
    NuvQCheckBox* rotateCheckBox() const { return _rotateCheckBox; }
    NuvQLabel* brightnessLabel() const { return _brightnessLabel; }
    NuvQLabel* contrastLabel() const { return _contrastLabel; }
    NuvQLabel* fluoLabel() const { return _fluoLabel; }
    QLabel* fluoIcon() const { return _fluoIcon; }
    NuvSliderWidget* brightnessSlider() const { return _brightnessSlider; }
    NuvSliderWidget* contrastSlider() const { return _contrastSlider; }
    UVImagePipe* pipe() const { return _pipe; }

public slots:
    void setUvDesign(int id);
    void onItemChoose(int unused = 0);
    void updateCardVisual(const QImage& image);
    void updateImageOutput(QByteArray& bytes);

    void GetResolution(const GenericInfos& infos) override;
    void GetUv_FCustomImagePath(const GenericInfos& infos) override;
    void GetUv_BCustomImagePath(const GenericInfos& infos) override;
    void GetUv_FUvDesign(const GenericInfos& infos) override;
    void GetUv_BUvDesign(const GenericInfos& infos) override;
    void GetUv_FTextAreas(const GenericInfos& infos) override;
    void GetUv_BTextAreas(const GenericInfos& infos) override;
    void GetFUvBrightness(const GenericInfos& infos) override;
    void GetBUvBrightness(const GenericInfos& infos) override;
    void GetFUvContrast(const GenericInfos& infos) override;
    void GetBUvContrast(const GenericInfos& infos) override;
    void GetUv_FInvertImage(const GenericInfos& infos) override;
    void GetUv_BInvertImage(const GenericInfos& infos) override;
    void GetUv_FRotate180(const GenericInfos& infos) override;
    void GetUv_BRotate180(const GenericInfos& infos) override;
    void GetGDuplexType(const GenericInfos& infos) override;

protected:
    void setConnectionsRecto();
    void setConnectionsVerso();

private:
    bool isFront() const { return _mode == UV_FRONT; }
    void _applyDesign(const GenericInfos& infos);
    void _applyCustomImagePath(const GenericInfos& infos);
    void _applyTextAreas(const GenericInfos& infos);
    void _applySlider(const GenericInfos& infos, NuvSliderWidget* slider);
    void _applyCheck(const GenericInfos& infos, NuvQCheckBox* box);
    void _emitManagement(int management);
    void _showImageControls(bool textBoxes);
    void _detachTextAreas();

    UvOptionsMode _mode;
    NuvQLabel* _designLabel = nullptr;
    NuvQComboBox* _designCombo = nullptr;
    NuvQPushButton* _browseButton = nullptr;
    QLabel* _cardVisual = nullptr;
    NuvQLabel* _textAreasLabel = nullptr;
    NuvCustomAreasWidget* _textAreas = nullptr;
    NuvQCheckBox* _invertCheckBox = nullptr;
    NuvQCheckBox* _rotateCheckBox = nullptr;
    NuvQLabel* _brightnessLabel = nullptr;
    NuvQLabel* _contrastLabel = nullptr;
    QLabel* _fluoIcon = nullptr;
    NuvQLabel* _fluoLabel = nullptr;
    NuvSliderWidget* _brightnessSlider = nullptr;
    NuvSliderWidget* _contrastSlider = nullptr;
    UVImagePipe* _pipe = nullptr;
    int _design = 0;
    QString _customImagePath;
    bool _textAreasLoaded = false;
    bool _textAreasConnected = false;
    QMetaObject::Connection _textAreasToPipe;
};

// The front face's UV options: the F settings.
class UVOptionsFront : public UVOptions
{
    Q_OBJECT

public:
    UVOptionsFront(DeviceHandler& handler, QWidget* parent);

    static const QMap<GenericInfos::InfosType, int> _requestedSettings;
};

// The back face's UV options: the B settings and the ribbon's duplex type
// (a DUPLEX_CM ribbon always prints UV on the back: no "No UV" there).
class UVOptionsBack : public UVOptions
{
    Q_OBJECT

public:
    UVOptionsBack(DeviceHandler& handler, QWidget* parent);

    static const QMap<GenericInfos::InfosType, int> _requestedSettings;
};
