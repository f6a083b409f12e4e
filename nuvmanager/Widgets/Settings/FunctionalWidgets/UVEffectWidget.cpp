/*
 * Lets the operator choose the UV design of one card face and sends it to the printer as an
 * overlay mask. A FaceSettings table holds the settings and signals of each face, so front and
 * back share the same code. Pictures, texts, options and spared areas feed the UVImagePipe, whose
 * bytes updateImageOutput() writes as the overlay's default content. _handleSparedAreas() decides
 * how the overlay panels are used, from the ribbon, the both-panels box and the checked spared
 * area. Overlay settings are written only while _applicationId is the UV effect, and stored lists
 * are accepted only after the first card orientation.
 */
#include "UVEffectWidget.h"

#include "DeviceHandler.h"
#include "NuvCustomAreasWidget.h"
#include "NuvMultiButtonWidget.h"
#include "NuvTranslatedControls.h"
#include "NuvVariant.h"
#include "RibbonConfig.h"
#include "RibbonHandler.h"
#include "SettingInfos.h"
#include "TranslationTuple.h"
#include "UVImagePipe.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QFileDialog>
#include <QFileInfo>
#include <QSignalBlocker>

using G = GenericInfos;

namespace {

const char* const kContext = "UVEffectWidget";
const QSize kDesignerSize(381, 243);

// nuvara::OverlayManagement: the panel over the whole face, or through the
// named mask.
constexpr int kFullOverlay = 1;
constexpr int kMaskedOverlay = 2;
// Has to match the id of "Custom areas" in kSparedAreas. It decides when the designer is shown and
// when its mask is sent.
constexpr int kCustomAreas = 4;

} // namespace

// One row of names per face. kFront and kBack fill it by position, and many neighbouring members
// have the same type, so two swapped entries would still compile. A new member needs its value at
// the same place in both tables.
struct UVEffectWidget::FaceSettings
{
    G::InfosType effectItem, imagePath, bothPanels, invert, rotate, algorithm, textAreas, sparedArea,
        customSparedAreas, applicationId;
    // Written only: first delivery from the default.
    G::InfosType management, secondManagement, defaultContent, secondDefaultContent, custom, secondCustom;
    // Pointers to the signals of ConnectedQWidget, which _emit() calls on this widget.
    SetSignal setEffectItem, setImagePath, setBothPanels, setInvert, setRotate, setAlgorithm, setTextAreas,
        setSparedArea, setCustomSparedAreas, setManagement, setSecondManagement, setDefaultContent,
        setSecondDefaultContent, setCustom, setSecondCustom;
    AskSignal askCustomSparedAreas, askTextAreas;
    const char* overlayName;
    const char* secondName;
    // Asked of the current ribbon configuration in _handleSparedAreas() to learn whether this face
    // has one overlay panel or two.
    bool (RibbonConfig::*hasOverlay)() const;
    bool (RibbonConfig::*hasDoubleOverlay)() const;
};

// The lambdas in _connectFace() keep a reference to this table, which works because it is a static
// object that outlives the widgets' connections.
const UVEffectWidget::FaceSettings UVEffectWidget::kFront = {
    G::IT_Varnish_FUvEffectItemSettingInfos,
    G::IT_Varnish_FImagePathSettingInfos,
    G::IT_Varnish_FAppliedUvOnBothPanelsSettingInfos,
    G::IT_Varnish_FInvertImageSettingInfos,
    G::IT_Varnish_FRotate180SettingInfos,
    G::IT_Varnish_FAppliedUvAlgoSettingInfos,
    G::IT_Varnish_FTextAreasSettingInfos,
    G::IT_Varnish_FUvSparedAreaSettingInfos,
    G::IT_Varnish_FUvCustomSparedAreasSettingInfos,
    G::IT_Varnish_FApplicationIdSettingInfos,
    G::IT_FOverlayManagementSettingInfos,
    G::IT_FOverlaySecondManagementSettingInfos,
    G::IT_IFOverlayDefaultContentSettingInfos,
    G::IT_IFOverlaySecondDefaultContentSettingInfos,
    G::IT_IFOverlayCustomSettingInfos,
    G::IT_IFOverlaySecondCustomSettingInfos,
    &ConnectedQWidget::SetVarnish_FUvEffectItem,
    &ConnectedQWidget::SetVarnish_FImagePath,
    &ConnectedQWidget::SetVarnish_FAppliedUvOnBothPanels,
    &ConnectedQWidget::SetVarnish_FInvertImage,
    &ConnectedQWidget::SetVarnish_FRotate180,
    &ConnectedQWidget::SetVarnish_FAppliedUvAlgo,
    &ConnectedQWidget::SetVarnish_FTextAreas,
    &ConnectedQWidget::SetVarnish_FUvSparedArea,
    &ConnectedQWidget::SetVarnish_FUvCustomSparedAreas,
    &ConnectedQWidget::SetFOverlayManagement,
    &ConnectedQWidget::SetFOverlaySecondManagement,
    &ConnectedQWidget::SetIFOverlayDefaultContent,
    &ConnectedQWidget::SetIFOverlaySecondDefaultContent,
    &ConnectedQWidget::SetIFOverlayCustom,
    &ConnectedQWidget::SetIFOverlaySecondCustom,
    &ConnectedQWidget::AskVarnish_FUvCustomSparedAreas,
    &ConnectedQWidget::AskVarnish_FTextAreas,
    "overlay",
    "overlaySecond",
    &RibbonConfig::isRectoOverlay,
    &RibbonConfig::isRectoDoubleOverlay,
};

// The same order of entries as kFront, with the settings of the back.
const UVEffectWidget::FaceSettings UVEffectWidget::kBack = {
    G::IT_Varnish_BUvEffectItemSettingInfos,
    G::IT_Varnish_BImagePathSettingInfos,
    G::IT_Varnish_BAppliedUvOnBothPanelsSettingInfos,
    G::IT_Varnish_BInvertImageSettingInfos,
    G::IT_Varnish_BRotate180SettingInfos,
    G::IT_Varnish_BAppliedUvAlgoSettingInfos,
    G::IT_Varnish_BTextAreasSettingInfos,
    G::IT_Varnish_BUvSparedAreaSettingInfos,
    G::IT_Varnish_BUvCustomSparedAreasSettingInfos,
    G::IT_Varnish_BApplicationIdSettingInfos,
    G::IT_BOverlayManagementSettingInfos,
    G::IT_BOverlaySecondManagementSettingInfos,
    G::IT_IBOverlayDefaultContentSettingInfos,
    G::IT_IBOverlaySecondDefaultContentSettingInfos,
    G::IT_IBOverlayCustomSettingInfos,
    G::IT_IBOverlaySecondCustomSettingInfos,
    &ConnectedQWidget::SetVarnish_BUvEffectItem,
    &ConnectedQWidget::SetVarnish_BImagePath,
    &ConnectedQWidget::SetVarnish_BAppliedUvOnBothPanels,
    &ConnectedQWidget::SetVarnish_BInvertImage,
    &ConnectedQWidget::SetVarnish_BRotate180,
    &ConnectedQWidget::SetVarnish_BAppliedUvAlgo,
    &ConnectedQWidget::SetVarnish_BTextAreas,
    &ConnectedQWidget::SetVarnish_BUvSparedArea,
    &ConnectedQWidget::SetVarnish_BUvCustomSparedAreas,
    &ConnectedQWidget::SetBOverlayManagement,
    &ConnectedQWidget::SetBOverlaySecondManagement,
    &ConnectedQWidget::SetIBOverlayDefaultContent,
    &ConnectedQWidget::SetIBOverlaySecondDefaultContent,
    &ConnectedQWidget::SetIBOverlayCustom,
    &ConnectedQWidget::SetIBOverlaySecondCustom,
    &ConnectedQWidget::AskVarnish_BUvCustomSparedAreas,
    &ConnectedQWidget::AskVarnish_BTextAreas,
    "backOverlay",
    "backOverlaySecond",
    &RibbonConfig::isVersoOverlay,
    &RibbonConfig::isVersoDoubleOverlay,
};

// Items with a picture are loaded from the resources by getPredifinedDesign(). The two with a null
// picture get theirs elsewhere: from a file the operator picks or from the text designer.
const QList<UVEffectWidget::Item> UVEffectWidget::kEffectItems = {
    {GLOBE, "Globe", "globe.bmp"},
    {SECURITY_1, "Security 1", "security_1.bmp"},
    {SECURITY_2, "Security 2", "security_2.bmp"},
    {GOVERNMENT, "Government", "government.bmp"},
    {EDUCATION, "Education", "education.bmp"},
    {HEALTH, "Health", "health.bmp"},
    {CUSTOM_IMAGE, "Custom image", nullptr},
    {TEXT, "Text", nullptr},
};

// The last two columns name the mask for the first panel on the front and on the back when the
// ribbon has two panels. "None" has no name, which _handleSparedAreas() turns into a full overlay.
// "Custom areas" names the second content, where the designer's mask is written.
const QList<UVEffectWidget::SparedArea> UVEffectWidget::kSparedAreas = {
    {0, "None", nullptr, nullptr},
    {1, "Magnetic band", "custom_mag", "custom_mag"},
    {2, "Smart card (AFNOR)", "custom_afnor", "custom_afnor"},
    {3, "Smart card (ISO)", "custom_iso", "custom_iso"},
    {4, "Custom areas", "overlaySecond", "backOverlaySecond"},
};

// The ids are both the button ids and the values passed to the pipe and the printer, so they may
// not be renumbered. There is no 3.
const QList<std::pair<int, const char*>> UVEffectWidget::kAlgorithms = {
    {1, "Monochrome and white"},
    {2, "Grayscale"},
    {4, "Clustered dithering"},
};

// The controls come first, then the pipe, then the connections, because the handlers use the
// controls and _pipe without a null check. The face decides which settings are connected at the
// end.
UVEffectWidget::UVEffectWidget(DeviceHandler& handler, OverlaySelectedMode face, QWidget* parent)
    : FunctionalWidget(handler, kContext, nullptr, parent), _face(face),
      _ribbonHandler(handler.getRibbonHandler())
{
    UVEffectWidget::setupWidget();
    translateUi();
    _setAlgorithmVisible(false);

    _pipe = new UVImagePipe(this);
    _pipe->setUvType(UVImagePipe::UvEffect);
    // The orientation comes first from its default (see
    // GetIGRegionOrientation).
    connectSetting(handler, G::IT_IGRegionOrientationSettingInfos, 3, false);

    connect(_effectCombo, &NuvQComboBox::buttonClicked, this, &UVEffectWidget::setUvEffect);
    connect(_browseButton, &QPushButton::clicked, this, &UVEffectWidget::onBrowseButtonClicked);
    // This connection serves the pipe alone; _connectFace() adds a second one to the same signal
    // that writes the printer's setting. Blocking the box silences both, which is why
    // _applyCheck() calls the pipe itself.
    connect(_invertCheckBox, &QCheckBox::stateChanged, _pipe,
            [this](int state) { _pipe->setActivateInvertion(state == Qt::Checked); });
    connect(_rotateCheckBox, &QCheckBox::stateChanged, _pipe,
            [this](int state) { _pipe->setActivateRotation(state == Qt::Checked); });
    connect(_pipe, &UVImagePipe::imageOutput, this, [this](QImage& image) {
        // Only a block that is on screen may change the card picture, although the pipe can also
        // run while it is hidden.
        if (isVisible()) {
            emit updateCardVisual(image);
        }
    });
    connect(_pipe, &UVImagePipe::byteArrayOutput, this, &UVEffectWidget::updateImageOutput);
    // Connected before the face's own slot for the same signal. Qt calls direct slots in the order
    // of connection, so the pipe has the new mask setting when _handleSparedAreas() runs the
    // design through it again.
    connect(_sparedAreasSelector, &NuvMultiButtonWidget::buttonClicked, this, [this](int id) {
        const QSignalBlocker blocker(_sparedAreasSelector);
        _sparedAreasDesigner->setVisible(id == kCustomAreas);
        _pipe->setApplyMask(id);
    });
    // The two flags tell onChangeCardOrientation() which designer was turned: here the text
    // designer, further down the spared areas designer.
    connect(_textDesigner, &NuvCustomAreasWidget::submitCardOrientation, this,
            [this](bool portrait) { onChangeCardOrientation(portrait, false, true); });
    connect(_algorithmSelector, &NuvMultiButtonWidget::buttonClicked, _pipe, &UVImagePipe::setApplyAlgo);
    connect(_sparedAreasDesigner, &NuvCustomAreasWidget::submitImage, _pipe,
            &UVImagePipe::setCustomAreasMask);
    connect(_sparedAreasDesigner, &NuvCustomAreasWidget::submitCardOrientation, this,
            [this](bool portrait) { onChangeCardOrientation(portrait, true, false); });
    // The handler may be null. The block then works without ribbon information and leaves the
    // overlay panels' management and names unwritten.
    if (_ribbonHandler != nullptr) {
        connect(_ribbonHandler, &RibbonHandler::onConfigChanged, this, &UVEffectWidget::checkUvConditions);
    }

    if (isFront()) {
        setFrontConnections(handler);
    } else {
        setBackConnections(handler);
    }
}

// Only creates and places the controls. Those that depend on a choice start hidden: the browse
// button, the two designers and the both-panels box. They appear through onItemChoose(), the
// spared area handlers and checkUvConditions().
void UVEffectWidget::setupWidget()
{
    _effectLabel = new NuvQLabel(this, "UV effect to apply", kContext);
    QList<std::pair<int, TranslationTuple*>> items;
    for (const Item& item : kEffectItems) {
        items.append({item.id, new TranslationTuple(item.key, kContext, true)});
    }
    _effectCombo = new NuvQComboBox(items, this);
    _effectCombo->setObjectName(QStringLiteral("uvEffectCombobox"));
    _browseButton = new NuvQPushButton(this, "CommonTranslate", "GEN_Browse");
    _browseButton->setObjectName(QStringLiteral("settingButton"));
    _browseButton->hide();

    _algorithmLabel = new NuvQLabel(this, "Algorithm to apply for a better UV effect", kContext);
    _algorithmSelector = new NuvMultiButtonWidget(kAlgorithms, this, "MonochromeAdjustment");
    _algorithmSelector->setObjectName(QStringLiteral("uvEffectCustomImageAlgo"));

    _bothPanelsCheckBox =
        new NuvQCheckBox(this, "Apply UV effect to both overlays panels (more intense UV effect)");
    _bothPanelsCheckBox->setObjectName(QStringLiteral("uvEffectApplyToBothPanelsCheckbox"));
    // Stays hidden until checkUvConditions() finds a ribbon with two overlay panels for this face.
    _bothPanelsCheckBox->hide();
    _invertCheckBox = new NuvQCheckBox(this, "Invert image");
    _invertCheckBox->setObjectName(QStringLiteral("uvEffectInvertImageCheckbox"));
    _rotateCheckBox = new NuvQCheckBox(this, "Apply a 180° rotation to the image");
    _rotateCheckBox->setObjectName(QStringLiteral("uvEffectRotate180Checkbox"));
    _textDesigner = new NuvCustomAreasWidget(NuvCustomAreasWidget::UvAreas, kDesignerSize, true, this);
    _textDesigner->setObjectsName(QStringLiteral("uvEffectTextDesigner"));
    // The designer draws the texts in printer dots of the mask.
    _textDesigner->setResolution(nuvara::Resolution(1));
    _textDesigner->hide();

    _sparedAreasLabel = new NuvQLabel(this, "Spared areas", kContext);
    QList<std::pair<int, const char*>> spared;
    for (const SparedArea& area : kSparedAreas) {
        spared.append({area.id, area.key});
    }
    _sparedAreasSelector = new NuvMultiButtonWidget(spared, this, kContext);
    _sparedAreasSelector->setObjectName(QStringLiteral("uvEffectSparedAreaMultiButton"));
    _sparedAreasDesigner =
        new NuvCustomAreasWidget(NuvCustomAreasWidget::UvAreas, kDesignerSize, false, this);
    _sparedAreasDesigner->setObjectsName(QStringLiteral("uvEffectSparedAreasCustomAreas"));
    _sparedAreasDesigner->setResolution(nuvara::Resolution(1));
    _sparedAreasDesigner->hide();

    QBoxLayout* main = mainLayout();
    main->addSpacing(16);
    main->addWidget(_effectLabel);
    auto* choice = new QHBoxLayout;
    choice->setContentsMargins(0, 0, 0, 0);
    choice->addWidget(_effectCombo, 8, Qt::AlignTop);
    choice->addWidget(_browseButton, 0, Qt::AlignTop);
    choice->addStretch();
    main->addLayout(choice);

    main->addSpacing(8);
    auto* algorithm = new QHBoxLayout;
    algorithm->setContentsMargins(0, 0, 0, 0);
    algorithm->addWidget(_algorithmLabel);
    algorithm->addSpacing(12);
    algorithm->addWidget(_algorithmSelector);
    algorithm->addStretch();
    main->addLayout(algorithm);

    auto* options = new QHBoxLayout;
    options->setContentsMargins(0, 0, 0, 0);
    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(_bothPanelsCheckBox);
    column->addWidget(_invertCheckBox);
    column->addWidget(_rotateCheckBox);
    column->addWidget(_textDesigner);
    options->addLayout(column);
    options->addStretch();
    main->addLayout(options);

    main->addSpacing(16);
    auto* sparedRow = new QHBoxLayout;
    sparedRow->setContentsMargins(0, 0, 0, 0);
    auto* sparedColumn = new QVBoxLayout;
    sparedColumn->setContentsMargins(0, 0, 0, 0);
    sparedColumn->addWidget(_sparedAreasLabel);
    sparedColumn->addWidget(_sparedAreasSelector);
    sparedColumn->addWidget(_sparedAreasDesigner);
    sparedRow->addLayout(sparedColumn);
    sparedRow->addStretch();
    main->addLayout(sparedRow);
    main->addStretch();
}

// Connects the settings and controls that both faces have in common. The lambdas capture face by
// reference, so only an object that outlives the connections may be passed, such as kFront or
// kBack.
void UVEffectWidget::_connectFace(DeviceHandler& handler, const FaceSettings& face)
{
    for (const G::InfosType type :
         {face.effectItem, face.imagePath, face.bothPanels, face.invert, face.rotate, face.algorithm,
          face.textAreas, face.sparedArea, face.customSparedAreas, face.applicationId}) {
        connectSetting(handler, type, 3, true);
    }
    // These belong to the overlay panels and are connected with false as the last argument, unlike
    // the ones above.
    for (const G::InfosType type : {face.management, face.secondManagement, face.defaultContent,
                                    face.secondDefaultContent, face.custom, face.secondCustom}) {
        connectSetting(handler, type, 3, false);
    }

    connect(_invertCheckBox, &QCheckBox::stateChanged, this,
            [this, &face](int state) { _emit(face.setInvert, NuvVariant(state)); });
    connect(_rotateCheckBox, &QCheckBox::stateChanged, this,
            [this, &face](int state) { _emit(face.setRotate, NuvVariant(state)); });
    connect(_algorithmSelector, &NuvMultiButtonWidget::buttonClicked, this,
            [this, &face](int id) { _emit(face.setAlgorithm, NuvVariant(id)); });
    connect(_textDesigner, &NuvCustomAreasWidget::submitTextList, this,
            [this, &face](const QString& texts) { _emit(face.setTextAreas, NuvVariant(texts)); });
    // The list goes out whatever the application is, as its setting belongs to the UV effect
    // alone. The mask below needs a check.
    connect(_sparedAreasDesigner, &NuvCustomAreasWidget::submitAreasList, this,
            [this, &face](const QString& areas) { _emit(face.setCustomSparedAreas, NuvVariant(areas)); });
    // The designer's mask is the second default content, which the spared
    // areas block of the face uses too: only the UV effect's own.
    connect(_sparedAreasDesigner, &NuvCustomAreasWidget::submitAreasBitmap, this,
            [this, &face](const QByteArray& bitmap) {
                if (_applicationId == kUvEffectApplication) {
                    _emit(face.setSecondDefaultContent, NuvVariant(bitmap));
                }
            });
}

void UVEffectWidget::setFrontConnections(DeviceHandler& handler)
{
    _connectFace(handler, kFront);
    // These two slots depend on the face. Each checks isFront() again before it does anything.
    connect(_bothPanelsCheckBox, &QCheckBox::stateChanged, this,
            &UVEffectWidget::onFrontApplyEffectOnBothPanels);
    connect(_sparedAreasSelector, &NuvMultiButtonWidget::buttonClicked, this,
            &UVEffectWidget::handleFrontSparedAreas);
}

void UVEffectWidget::setBackConnections(DeviceHandler& handler)
{
    _connectFace(handler, kBack);
    connect(_bothPanelsCheckBox, &QCheckBox::stateChanged, this,
            &UVEffectWidget::onBackApplyEffectOnBothPanels);
    connect(_sparedAreasSelector, &NuvMultiButtonWidget::buttonClicked, this,
            &UVEffectWidget::handleBackSparedAreas);
}

void UVEffectWidget::_emit(SetSignal signal, const NuvVariant& value)
{
    // The signal is chosen at run time through a member pointer, so one call site serves both
    // faces.
    emit(this->*signal)(value);
}

// GLOBE gives ":/images/overlay/globe.bmp". An item without a picture leaves the name empty and
// the result is the bare folder path, so callers pass only the items from GLOBE to HEALTH.
QString UVEffectWidget::getPredifinedDesign(ComboBoxFakeUvItems id)
{
    QString name;
    for (const Item& item : kEffectItems) {
        if (item.id == id && item.picture != nullptr) {
            name = QLatin1String(item.picture);
        }
    }
    return QStringLiteral(":/images/overlay/%1").arg(name);
}

bool UVEffectWidget::hasUvEffectOnBothPanels() const
{
    return _bothPanelsCheckBox->isChecked();
}

bool UVEffectWidget::hasSparedAreas() const
{
    // Id 0 is "None" and -1 means that no button is checked; both count as no spared areas.
    return _sparedAreasSelector->buttonGroup()->checkedId() > 0;
}

// _handleSparedAreas() returns early for another application or when no spared area is checked.
// The design is therefore loaded here as well, provided that an item is selected.
void UVEffectWidget::loadValues()
{
    if (isFront()) {
        handleFrontSparedAreas();
    } else {
        handleBackSparedAreas();
    }
    if (_effectCombo->getID() >= 0) {
        onItemChoose();
    }
}

QImage UVEffectWidget::getImage() const
{
    // A deep copy, so the caller's picture shares no pixels with the pipe's last output.
    return _pipe->lastOutput().copy();
}

// The path of an operator's choice: the id is written to the printer first, then the picture is
// loaded. Delivered values go through _applyEffectItem() and are not written back there.
void UVEffectWidget::setUvEffect(int id)
{
    _emit(names().setEffectItem, NuvVariant(id));
    onItemChoose();
}

// Cuts the text designer off from the pipe, otherwise a later change of the texts would replace
// the chosen picture. Clearing the connection handle lets onItemChoose() connect again when the
// text item comes back.
void UVEffectWidget::_hideTextDesigner()
{
    if (_textToPipe) {
        disconnect(_textToPipe);
        _textToPipe = {};
    }
    _textDesigner->hide();
    _textDesigner->setTextEnabled(false);
    _invertCheckBox->setCheckable(true);
    _rotateCheckBox->setCheckable(true);
}

void UVEffectWidget::_setAlgorithmVisible(bool visible)
{
    _algorithmLabel->setVisible(visible);
    _algorithmSelector->setVisible(visible);
}

// Shows the controls that fit the selected item and gives its picture to the pipe. The id is read
// from the combo box and not from the argument, so _handleSparedAreas() and loadValues() can call
// it to run the current design again.
void UVEffectWidget::onItemChoose(int unused)
{
    (void)unused;
    const int id = _effectCombo->getID();
    if (id >= GLOBE && id <= HEALTH) {
        _hideTextDesigner();
        _browseButton->hide();
        _setAlgorithmVisible(false);
        _pipe->setImageFile(getPredifinedDesign(ComboBoxFakeUvItems(id)));
    } else if (id == CUSTOM_IMAGE) {
        _hideTextDesigner();
        // The file dialog opens only when the block is on screen and no picture is known. A hidden
        // block that is filled from the printer's values must not open a dialog, so it hands over
        // the path even when it is empty.
        if (!_customImagePath.isEmpty() || !isVisible()) {
            _browseButton->show();
            _pipe->setImageFile(_customImagePath);
        } else if (browseCustomDesign()) {
            _pipe->setImageFile(_customImagePath);
        } else {
            return;
        }
        // A one-bit picture is already black and white, so there is nothing for the algorithm to
        // convert. A picture with a depth of 8 or 32 shows the buttons.
        _setAlgorithmVisible(QImage(_customImagePath).depth() != 1);
    } else if (id == TEXT) {
        // This branch runs again on each repeated call with the text item. Without the check the
        // designer would be connected several times, and each change would run the pipe just as
        // often.
        if (!_textToPipe) {
            _textToPipe =
                connect(_textDesigner, &NuvCustomAreasWidget::submitImage, _pipe, &UVImagePipe::setImageData);
        }
        _browseButton->hide();
        _setAlgorithmVisible(false);
        _invertCheckBox->setCheckable(true);
        _rotateCheckBox->setCheckable(true);
        _textDesigner->show();
        _textDesigner->setTextEnabled(true);
        QImage texts;
        {
            // One pipe run for the designer's picture, not two.
            const QSignalBlocker blocker(_textDesigner);
            texts = _textDesigner->getBitmap();
        }
        _pipe->setImageData(texts);
    } else {
        _browseButton->hide();
    }
}

// Returns true when _customImagePath can be used afterwards. A readable file replaces the path and
// is written to the printer. A file that is no picture returns false and keeps the old path. A
// cancelled dialog returns true if an earlier path exists, so the caller loads that one again;
// with none, the combo box goes back to GLOBE and the result is false.
bool UVEffectWidget::browseCustomDesign()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Select an image or bitmap"), QString(),
                                                      QStringLiteral("Images (*.png *.bmp *.jpg *.jpeg)"));
    if (!path.isEmpty() && QFileInfo(path).isFile()) {
        if (QImage(path).isNull()) {
            return false;
        }
        _customImagePath = path;
        _emit(names().setImagePath, NuvVariant(path));
        _browseButton->show();
        return true;
    }
    if (!_customImagePath.isEmpty()) {
        return true;
    }
    // Back to the first design, as if the operator had chosen it.
    _effectCombo->setID(GLOBE, false);
    return false;
}

void UVEffectWidget::onBrowseButtonClicked()
{
    bool chosen = false;
    {
        // The dialog runs its own event loop, so the button is kept silent until it has closed.
        const QSignalBlocker blocker(_browseButton);
        chosen = browseCustomDesign();
    }
    if (chosen) {
        // Needed here because browseCustomDesign() only stores the path. The algorithm buttons
        // follow the depth of the new picture, as in onItemChoose().
        _pipe->setImageFile(_customImagePath);
        _setAlgorithmVisible(QImage(_customImagePath).depth() != 1);
    }
}

void UVEffectWidget::updateImageOutput(QByteArray& bytes)
{
    // A hidden block may write once an effect item has been delivered, but not before. The
    // application check matters because SparedAreasWidget writes the same default content for its
    // own mask; without it, two blocks would overwrite each other.
    if ((!isVisible() && _effectItem < 0) || _applicationId != kUvEffectApplication) {
        return;
    }
    // Only a whole mask goes to the printer: a picture that could not be
    // loaded gives the header alone.
    if (bytes.size() != kMaskSize) {
        return;
    }
    _emit(names().setDefaultContent, NuvVariant(bytes));
}

void UVEffectWidget::handleFrontSparedAreas()
{
    if (isFront()) {
        _handleSparedAreas(kFront);
    }
}

void UVEffectWidget::handleBackSparedAreas()
{
    if (!isFront()) {
        _handleSparedAreas(kBack);
    }
}

// Writes the panel settings for the current choice, then runs the design again. With two panels,
// the second one carries the design and the first the spared areas, unless both-panels is checked
// and both carry the design. With one panel, the spared areas are cut out of the design by the
// pipe. With neither, only the last two steps run. Callers set _applicationId and the checked
// button beforehand, since both are read here.
void UVEffectWidget::_handleSparedAreas(const FaceSettings& face)
{
    // -1 means that no value or click has chosen a spared area yet, so there is nothing to write.
    const int spared = _sparedAreasSelector->buttonGroup()->checkedId();
    if (_applicationId != kUvEffectApplication || spared == -1) {
        return;
    }
    // Without a ribbon configuration the panels are unknown: the printer's
    // overlay settings stay as they are.
    const RibbonConfig* config =
        _ribbonHandler != nullptr ? _ribbonHandler->getCurrentRibbonConfig() : nullptr;
    if (config != nullptr && (config->*face.hasDoubleOverlay)()) {
        _emit(face.setSecondManagement, NuvVariant(kMaskedOverlay));
        _emit(face.setSecondCustom, NuvVariant(QString::fromLatin1(face.overlayName)));
        if (_bothPanelsCheckBox->isChecked()) {
            _emit(face.setManagement, NuvVariant(kMaskedOverlay));
            _emit(face.setCustom, NuvVariant(QString::fromLatin1(face.overlayName)));
        } else {
            // Traced for the front: spared area 1 gives a masked first panel with "custom_mag", 4
            // gives a masked one with "overlaySecond", and 0 finds no name and gives a full
            // overlay.
            const char* name = nullptr;
            for (const SparedArea& area : kSparedAreas) {
                if (area.id == spared) {
                    name = isFront() ? area.frontName : area.backName;
                }
            }
            // The name "overlaySecond" or "backOverlaySecond" refers to this content, so the
            // current mask is sent before the name that uses it.
            if (spared == kCustomAreas) {
                _emit(face.setSecondDefaultContent, NuvVariant(_sparedAreasDesigner->getAreasBitmap()));
            }
            if (name != nullptr) {
                _emit(face.setManagement, NuvVariant(kMaskedOverlay));
                _emit(face.setCustom, NuvVariant(QString::fromLatin1(name)));
            } else {
                _emit(face.setManagement, NuvVariant(kFullOverlay));
            }
        }
    } else if (config != nullptr && (config->*face.hasOverlay)()) {
        // There is no other panel to hold the spared areas, so the pipe has to apply them to the
        // design before it goes out under the panel's name.
        _pipe->setApplyMask(spared);
        _emit(face.setManagement, NuvVariant(kMaskedOverlay));
        _emit(face.setCustom, NuvVariant(QString::fromLatin1(face.overlayName)));
    }
    // Sends the selected design through the pipe again, so that its output matches the mask and
    // panel settings made above.
    onItemChoose();
    _emit(face.setSparedArea, NuvVariant(spared));
}

// Writes the first panel's settings for the new state of the box, then lets _handleSparedAreas()
// refine them. Unchecking with spared area 2 on a two-panel ribbon first writes a full overlay and
// then a masked one with "custom_afnor".
void UVEffectWidget::_applyBothPanels(const FaceSettings& face, int state)
{
    {
        const QSignalBlocker blocker(_bothPanelsCheckBox);
        if (state == Qt::Checked) {
            _emit(face.setManagement, NuvVariant(kMaskedOverlay));
            _emit(face.setCustom, NuvVariant(QString::fromLatin1(face.overlayName)));
            _emit(face.setBothPanels, NuvVariant(true));
        } else {
            _emit(face.setManagement, NuvVariant(kFullOverlay));
            _emit(face.setBothPanels, NuvVariant(false));
        }
    }
    // Called after the block above has ended; it reads the box itself to choose between the
    // two-panel cases.
    _handleSparedAreas(face);
}

void UVEffectWidget::onFrontApplyEffectOnBothPanels(int state)
{
    if (isFront()) {
        _applyBothPanels(kFront, state);
    }
}

void UVEffectWidget::onBackApplyEffectOnBothPanels(int state)
{
    if (!isFront()) {
        _applyBothPanels(kBack, state);
    }
}

// Runs when the ribbon configuration changes. Another ribbon can have another number of overlay
// panels, so the box is shown or hidden and the panel settings are written again. Without a
// configuration, everything stays as it was.
void UVEffectWidget::checkUvConditions()
{
    const RibbonConfig* config =
        _ribbonHandler != nullptr ? _ribbonHandler->getCurrentRibbonConfig() : nullptr;
    if (config == nullptr) {
        return;
    }
    _bothPanelsCheckBox->setVisible((config->*names().hasDoubleOverlay)());
    _handleSparedAreas(names());
}

void UVEffectWidget::setApplicationId(int id)
{
    // Stored first, because _handleSparedAreas() reads it. With any other application that call
    // returns at once and the overlay settings are left to the block that owns them.
    _applicationId = id;
    _handleSparedAreas(names());
}

// Marks only the designer the operator turned. If the text designer goes to portrait, _textTurned
// becomes true and _sparedAreasTurned stays false; when the printer delivers orientation 1,
// checkRotation() turns the spared areas and leaves the texts alone.
void UVEffectWidget::onChangeCardOrientation(bool portrait, bool sparedAreas, bool texts)
{
    emit SetIGRegionOrientation(NuvVariant(portrait ? 1 : 0));
    if (sparedAreas) {
        _sparedAreasTurned = portrait;
    }
    if (texts) {
        _textTurned = portrait;
    }
}

// Brings both designers to the stored orientation, using one flag for each to avoid turning it
// twice. Before the first orientation has been handled, portrait turns the whole designer with
// rotateDesigner(); after that only the areas are turned. The flags for that first turn are set by
// GetIGRegionOrientation(), not here.
void UVEffectWidget::checkRotation()
{
    if (_regionOrientation == 0) {
        if (_sparedAreasTurned) {
            _sparedAreasDesigner->rotateAreas(false);
            _sparedAreasTurned = false;
        }
        if (_textTurned) {
            _textDesigner->rotateAreas(false);
            _textTurned = false;
        }
    } else if (_regionOrientation == 1) {
        if (!_sparedAreasDesigner->isAlreadyRotated() && !_orientationReceived) {
            _sparedAreasDesigner->rotateDesigner();
        } else if (!_sparedAreasTurned) {
            _sparedAreasDesigner->rotateAreas(true);
            _sparedAreasTurned = true;
        }
        if (_textDesigner->isAlreadyRotated() || _orientationReceived) {
            if (!_textTurned) {
                _textDesigner->rotateAreas(true);
                _textTurned = true;
            }
        } else {
            _textDesigner->rotateDesigner();
        }
    }
}

// Accepts a reply only when both value and default are known. A first reply whose entry is still
// false is taken from the default, and later ones from the value. A first orientation of 1 turns
// both designers and sets both flags; a following 0 turns the areas back and clears them.
void UVEffectWidget::GetIGRegionOrientation(const GenericInfos& infos)
{
    const auto* orientation = dynamic_cast<const EnumSettingInfos*>(&infos);
    if (orientation == nullptr || !orientation->_valueKnown || !orientation->_defaultKnown) {
        return;
    }
    int value = orientation->_enumValue;
    if (!_initializedSettings.value(G::IT_IGRegionOrientationSettingInfos, true)) {
        _initializedSettings[G::IT_IGRegionOrientationSettingInfos] = true;
        value = orientation->_enumDefaultValue;
    }
    _regionOrientation = value;
    checkRotation();
    // Comes after checkRotation(), which needs the flag still false to choose rotateDesigner().
    // The flag is set before the two requests, because the handlers of the lists drop what arrives
    // while it is false.
    if (!_orientationReceived) {
        if (value == 0 || value == 1) {
            _sparedAreasTurned = value == 1;
            _textTurned = value == 1;
        }
        _orientationReceived = true;
        emit(this->*names().askCustomSparedAreas)();
        emit(this->*names().askTextAreas)();
    }
}

// A value outside 0 to ITEM_COUNT - 1 is replaced by the setting's default, so the combo box is
// not given an id from a damaged or unknown value.
void UVEffectWidget::_applyEffectItem(const GenericInfos& infos)
{
    const auto* item = dynamic_cast<const IntSettingInfos*>(&infos);
    if (item == nullptr || !item->_valueKnown) {
        return;
    }
    _effectItem = item->_value >= 0 && item->_value < ITEM_COUNT ? item->_value : item->_defaultValue;
    _effectCombo->setID(_effectItem, false);
}

// A path counts only if its file still exists; otherwise the picture known so far is kept. If no
// effect item has been chosen either, GLOBE is taken, so that the combo box has something to show.
void UVEffectWidget::_applyImagePath(const GenericInfos& infos)
{
    const auto* path = dynamic_cast<const StringSettingInfos*>(&infos);
    if (path == nullptr || !path->_valueKnown) {
        return;
    }
    if (!path->_value.isEmpty() && QFileInfo(path->_value).isFile()) {
        _customImagePath = path->_value;
        _pipe->setImageFile(_customImagePath);
    } else if (_effectItem == NO_ITEM) {
        _effectItem = GLOBE;
    }
    _effectCombo->setID(_effectItem, false);
}

void UVEffectWidget::_applyBothPanelsValue(const GenericInfos& infos)
{
    const auto* value = dynamic_cast<const BoolSettingInfos*>(&infos);
    if (value == nullptr || !value->_valueKnown) {
        return;
    }
    // Without the block, setting the box would run _applyBothPanels() and write the delivered
    // value back together with the panel settings.
    const QSignalBlocker blocker(_bothPanelsCheckBox);
    _bothPanelsCheckBox->setChecked(value->_value);
}

// Serves both check boxes; invert says which option of the pipe belongs to the box. The block also
// silences the connection to the pipe, so the pipe gets the value directly afterwards.
void UVEffectWidget::_applyCheck(const GenericInfos& infos, NuvQCheckBox* box, bool invert)
{
    const auto* value = dynamic_cast<const BoolSettingInfos*>(&infos);
    if (value == nullptr || !value->_valueKnown) {
        return;
    }
    {
        const QSignalBlocker blocker(box);
        box->setChecked(value->_value);
    }
    if (invert) {
        _pipe->setActivateInvertion(value->_value);
    } else {
        _pipe->setActivateRotation(value->_value);
    }
}

// A default only checks its button. The pipe gets the algorithm when the value is current, so the
// design is not converted with a setting that is about to be replaced. An id without a button
// leaves the buttons as they are.
void UVEffectWidget::_applyAlgorithm(const GenericInfos& infos)
{
    const auto* value = dynamic_cast<const IntSettingInfos*>(&infos);
    if (value == nullptr || !value->_valueKnown) {
        return;
    }
    const bool current = _initializedSettings.value(names().algorithm, true);
    const int id = current ? value->_value : value->_defaultValue;
    const QSignalBlocker blocker(_algorithmSelector);
    if (QAbstractButton* button = _algorithmSelector->buttonGroup()->button(id)) {
        button->setChecked(true);
    }
    if (current) {
        _pipe->setApplyAlgo(id);
    }
}

// A list fills the designer on the first accepted delivery only; later ones do not replace texts
// that may have been edited since. An empty list clears the designer at any time. The pipe gets
// the picture only while text entry is enabled, which onItemChoose() does for the text item.
void UVEffectWidget::_applyTextAreas(const GenericInfos& infos)
{
    const auto* texts = dynamic_cast<const StringSettingInfos*>(&infos);
    if (texts == nullptr || !texts->_valueKnown || !_orientationReceived) {
        return;
    }
    QImage picture;
    {
        const QSignalBlocker blocker(_textDesigner);
        if (texts->_value.isEmpty()) {
            _textDesigner->clearAreasList();
        } else if (!_textsLoaded) {
            _textDesigner->setTexts(texts->_value);
        }
        if (_textDesigner->textEnabled()) {
            // Taken while the designer is blocked, so that its submitImage signal does not run the
            // pipe in addition to the call below.
            picture = _textDesigner->getBitmap();
        }
    }
    if (_textDesigner->textEnabled()) {
        _pipe->setImageData(picture);
    }
    _textsLoaded = true;
}

// Does by hand what a click does, because the block keeps the click's slots from running: it
// checks the button, shows or hides the designer, sets the pipe's mask and then updates the
// panels.
void UVEffectWidget::_applySparedArea(const GenericInfos& infos)
{
    const auto* value = dynamic_cast<const IntSettingInfos*>(&infos);
    if (value == nullptr || !value->_valueKnown) {
        return;
    }
    {
        const QSignalBlocker blocker(_sparedAreasSelector);
        if (QAbstractButton* button = _sparedAreasSelector->buttonGroup()->button(value->_value)) {
            button->setChecked(true);
        }
    }
    _sparedAreasDesigner->setVisible(value->_value == kCustomAreas);
    _pipe->setApplyMask(value->_value);
    // Called after the button is checked, since it reads the id from the button group.
    _handleSparedAreas(names());
}

// Unlike the texts, each delivered list is loaded. The mask is passed to the pipe even for an
// empty list, so that areas from an earlier list do not remain in the design.
void UVEffectWidget::_applyCustomSparedAreas(const GenericInfos& infos)
{
    const auto* areas = dynamic_cast<const StringSettingInfos*>(&infos);
    if (areas == nullptr || !areas->_valueKnown || !_orientationReceived) {
        return;
    }
    QImage mask;
    {
        const QSignalBlocker blocker(_sparedAreasDesigner);
        if (areas->_value.isEmpty()) {
            _sparedAreasDesigner->clearAreasList();
        } else {
            _sparedAreasDesigner->setAreas(areas->_value);
        }
        mask = _sparedAreasDesigner->getBitmap();
    }
    _pipe->setCustomAreasMask(mask);
}

// Uses the default while the setting's entry is still false and the current value otherwise, then
// goes through setApplicationId(), so the panels are brought up to date as well.
void UVEffectWidget::_applyApplicationId(const GenericInfos& infos)
{
    const auto* value = dynamic_cast<const IntSettingInfos*>(&infos);
    if (value == nullptr || !value->_valueKnown) {
        return;
    }
    const bool current = _initializedSettings.value(names().applicationId, true);
    setApplicationId(current ? value->_value : value->_defaultValue);
}

// Defines the front and back slot of one setting, of which only the one for this widget's face
// acts. The handler call is pasted in as text, so it can use the parameter only under the name
// infos.
#define UVEFFECT_FACE_SLOTS(Name, apply)                                                                     \
    void UVEffectWidget::GetVarnish_F##Name(const GenericInfos& infos)                                       \
    {                                                                                                        \
        if (isFront()) {                                                                                     \
            apply;                                                                                           \
        }                                                                                                    \
    }                                                                                                        \
    void UVEffectWidget::GetVarnish_B##Name(const GenericInfos& infos)                                       \
    {                                                                                                        \
        if (!isFront()) {                                                                                    \
            apply;                                                                                           \
        }                                                                                                    \
    }

// The flag in the two _applyCheck() lines has to fit its box: true sends the value to the pipe's
// inversion, false to its rotation.
UVEFFECT_FACE_SLOTS(UvEffectItem, _applyEffectItem(infos))
UVEFFECT_FACE_SLOTS(ImagePath, _applyImagePath(infos))
UVEFFECT_FACE_SLOTS(AppliedUvOnBothPanels, _applyBothPanelsValue(infos))
UVEFFECT_FACE_SLOTS(InvertImage, _applyCheck(infos, _invertCheckBox, true))
UVEFFECT_FACE_SLOTS(Rotate180, _applyCheck(infos, _rotateCheckBox, false))
UVEFFECT_FACE_SLOTS(AppliedUvAlgo, _applyAlgorithm(infos))
UVEFFECT_FACE_SLOTS(TextAreas, _applyTextAreas(infos))
UVEFFECT_FACE_SLOTS(UvSparedArea, _applySparedArea(infos))
UVEFFECT_FACE_SLOTS(UvCustomSparedAreas, _applyCustomSparedAreas(infos))
UVEFFECT_FACE_SLOTS(ApplicationId, _applyApplicationId(infos))

#undef UVEFFECT_FACE_SLOTS
