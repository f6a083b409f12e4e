#pragma once

#include "FunctionalWidget.h"

#include <QByteArray>
#include <QImage>
#include <QMetaObject>
#include <QPointer>
#include <QString>

class DeviceHandler;
class NuvCustomAreasWidget;
class NuvMultiButtonWidget;
class NuvQCheckBox;
class NuvQComboBox;
class NuvQLabel;
class NuvQPushButton;
class RibbonHandler;
class UVImagePipe;

// The UV effect of one card face: the overlay panel is left out where a
// design is drawn, so that the design shows under UV light. The operator
// picks one of six built-in designs, an image file or texts of the text
// designer, may invert or turn it, chooses the areas to spare (magnetic
// stripe, chip, custom rectangles) and, on a ribbon with two overlay panels,
// whether the effect goes on both. The design goes through the UV image pipe
// (one-bit mask of 1016 x 648 dots) and is written as the face's overlay
// content, with the overlay management and mask names that make the printer
// use it. Nothing of the overlay is written unless the face's overlay
// application is the UV effect (application id 3). The block's own choices
// live in the face's Varnish_ settings. GUI thread.
class UVEffectWidget : public FunctionalWidget
{
    Q_OBJECT

public:
    // The card face; the overlay page knows it by this name too.
    enum OverlaySelectedMode
    {
        OVERLAY_FRONT = 0,
        OVERLAY_BACK = 1,
    };

    enum ComboBoxFakeUvItems
    {
        NO_ITEM = -1,
        GLOBE = 0,
        SECURITY_1 = 1,
        SECURITY_2 = 2,
        GOVERNMENT = 3,
        EDUCATION = 4,
        HEALTH = 5,
        CUSTOM_IMAGE = 6,
        TEXT = 7,
        ITEM_COUNT = 8,
    };

    // The overlay application of a face that hands the panel to this block.
    static constexpr int kUvEffectApplication = 3;
    // The mask the printer gets: a 12-byte header (1016, 648, 1) and 648
    // rows of 128 bytes.
    static constexpr int kMaskWidth = 1016;
    static constexpr int kMaskHeight = 648;
    static constexpr qsizetype kMaskSize = 12 + qsizetype(128) * kMaskHeight;

    struct Item
    {
        int id;
        const char* key;
        const char* picture; // null: not a built-in design
    };
    // The effect combo's items, in order (context "UVEffectWidget").
    static const QList<Item> kEffectItems;
    // The spared-areas selector's buttons and, on a double overlay, the
    // first panel's mask name (null: none, the panel covers the face).
    struct SparedArea
    {
        int id;
        const char* key;
        const char* frontName;
        const char* backName;
    };
    static const QList<SparedArea> kSparedAreas;
    // The image file's reductions to black and white (context
    // "MonochromeAdjustment").
    static const QList<std::pair<int, const char*>> kAlgorithms;

    UVEffectWidget(DeviceHandler& handler, OverlaySelectedMode face, QWidget* parent);

    void setupWidget() override;

    static QString getPredifinedDesign(ComboBoxFakeUvItems id);

    // For the overlay application block.
    bool hasUvEffectOnBothPanels() const;
    bool hasSparedAreas() const;
    void loadValues();
    QImage getImage() const;

    // The operator's image file: true when a usable one is chosen or
    // remembered.
    bool browseCustomDesign();

    OverlaySelectedMode face() const { return _face; }
    int applicationId() const { return _applicationId; }
    int effectItem() const { return _effectItem; }
    const QString& customImagePath() const { return _customImagePath; }
    int regionOrientation() const { return _regionOrientation; }
    bool orientationReceived() const { return _orientationReceived; }
    bool sparedAreasDesignerTurned() const { return _sparedAreasTurned; }
    bool textDesignerTurned() const { return _textTurned; }
    bool textsLoaded() const { return _textsLoaded; }
    NuvQLabel* effectLabel() const { return _effectLabel; }
    NuvQComboBox* effectCombo() const { return _effectCombo; }
    NuvQPushButton* browseButton() const { return _browseButton; }
    NuvQLabel* algorithmLabel() const { return _algorithmLabel; }
    NuvMultiButtonWidget* algorithmSelector() const { return _algorithmSelector; }
    NuvQCheckBox* bothPanelsCheckBox() const { return _bothPanelsCheckBox; }
    NuvQCheckBox* invertCheckBox() const { return _invertCheckBox; }
    NuvQCheckBox* rotateCheckBox() const { return _rotateCheckBox; }
    NuvCustomAreasWidget* textDesigner() const { return _textDesigner; }
    NuvQLabel* sparedAreasLabel() const { return _sparedAreasLabel; }
    NuvMultiButtonWidget* sparedAreasSelector() const { return _sparedAreasSelector; }
    NuvCustomAreasWidget* sparedAreasDesigner() const { return _sparedAreasDesigner; }
    UVImagePipe* pipe() const { return _pipe; }

signals:
    void updateCardVisual(QImage& image);

public slots:
    void setUvEffect(int id);
    void onItemChoose(int unused = 0);
    void checkUvConditions();
    void handleFrontSparedAreas();
    void handleBackSparedAreas();
    void onChangeCardOrientation(bool portrait, bool sparedAreas, bool texts);
    void onFrontApplyEffectOnBothPanels(int state);
    void onBackApplyEffectOnBothPanels(int state);
    void onBrowseButtonClicked();
    void updateImageOutput(QByteArray& bytes);
    void checkRotation();
    // The overlay application block's choice for the face, as the face's
    // Varnish_ application id would bring it.
    void setApplicationId(int id);

    void GetVarnish_FUvEffectItem(const GenericInfos& infos) override;
    void GetVarnish_BUvEffectItem(const GenericInfos& infos) override;
    void GetVarnish_FImagePath(const GenericInfos& infos) override;
    void GetVarnish_BImagePath(const GenericInfos& infos) override;
    void GetVarnish_FAppliedUvOnBothPanels(const GenericInfos& infos) override;
    void GetVarnish_BAppliedUvOnBothPanels(const GenericInfos& infos) override;
    void GetVarnish_FInvertImage(const GenericInfos& infos) override;
    void GetVarnish_BInvertImage(const GenericInfos& infos) override;
    void GetVarnish_FRotate180(const GenericInfos& infos) override;
    void GetVarnish_BRotate180(const GenericInfos& infos) override;
    void GetVarnish_FAppliedUvAlgo(const GenericInfos& infos) override;
    void GetVarnish_BAppliedUvAlgo(const GenericInfos& infos) override;
    void GetVarnish_FTextAreas(const GenericInfos& infos) override;
    void GetVarnish_BTextAreas(const GenericInfos& infos) override;
    void GetVarnish_FUvSparedArea(const GenericInfos& infos) override;
    void GetVarnish_BUvSparedArea(const GenericInfos& infos) override;
    void GetVarnish_FUvCustomSparedAreas(const GenericInfos& infos) override;
    void GetVarnish_BUvCustomSparedAreas(const GenericInfos& infos) override;
    void GetVarnish_FApplicationId(const GenericInfos& infos) override;
    void GetVarnish_BApplicationId(const GenericInfos& infos) override;
    void GetIGRegionOrientation(const GenericInfos& infos) override;

protected:
    void setFrontConnections(DeviceHandler& handler);
    void setBackConnections(DeviceHandler& handler);

private:
    // The settings of a face.
    struct FaceSettings;
    static const FaceSettings kFront;
    static const FaceSettings kBack;
    const FaceSettings& names() const { return _face == OVERLAY_FRONT ? kFront : kBack; }
    bool isFront() const { return _face == OVERLAY_FRONT; }
    void _emit(SetSignal signal, const NuvVariant& value);
    void _connectFace(DeviceHandler& handler, const FaceSettings& face);
    void _handleSparedAreas(const FaceSettings& face);
    void _applyBothPanels(const FaceSettings& face, int state);
    void _hideTextDesigner();
    void _setAlgorithmVisible(bool visible);

    void _applyEffectItem(const GenericInfos& infos);
    void _applyImagePath(const GenericInfos& infos);
    void _applyBothPanelsValue(const GenericInfos& infos);
    void _applyCheck(const GenericInfos& infos, NuvQCheckBox* box, bool invert);
    void _applyAlgorithm(const GenericInfos& infos);
    void _applyTextAreas(const GenericInfos& infos);
    void _applySparedArea(const GenericInfos& infos);
    void _applyCustomSparedAreas(const GenericInfos& infos);
    void _applyApplicationId(const GenericInfos& infos);

    OverlaySelectedMode _face;
    QPointer<RibbonHandler> _ribbonHandler;
    int _applicationId = 1;
    int _effectItem = 0;
    QString _customImagePath;
    int _regionOrientation = 0;
    bool _orientationReceived = false;
    bool _sparedAreasTurned = false;
    bool _textTurned = false;
    bool _textsLoaded = false;

    NuvQLabel* _effectLabel = nullptr;
    NuvQComboBox* _effectCombo = nullptr;
    NuvQPushButton* _browseButton = nullptr;
    NuvQLabel* _algorithmLabel = nullptr;
    NuvMultiButtonWidget* _algorithmSelector = nullptr;
    NuvQCheckBox* _bothPanelsCheckBox = nullptr;
    NuvQCheckBox* _invertCheckBox = nullptr;
    NuvQCheckBox* _rotateCheckBox = nullptr;
    NuvCustomAreasWidget* _textDesigner = nullptr;
    NuvQLabel* _sparedAreasLabel = nullptr;
    NuvMultiButtonWidget* _sparedAreasSelector = nullptr;
    NuvCustomAreasWidget* _sparedAreasDesigner = nullptr;
    UVImagePipe* _pipe = nullptr;
    QMetaObject::Connection _textToPipe;
};
