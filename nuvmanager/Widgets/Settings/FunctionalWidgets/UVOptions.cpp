/*
 * Builds the settings block for one card face's UV printing and keeps it in step with the printer
 * settings. A pick in the combo just sends the design setting; when a value is delivered,
 * _applyDesign stores it and onItemChoose feeds an image file or the text-area bitmap to the image
 * pipe. The pipe's two outputs then refresh the card preview and, for a full-size bitmap, send the
 * face's content setting. Front and back share this code through _mode, which selects the F or B
 * signals and drops deliveries meant for the other face. The base constructor creates the widgets
 * and the pipe before the derived constructors connect their settings.
 */
#include "UVOptions.h"

#include "DeviceHandler.h"
#include "LayoutHelpers.h"
#include "ManagerLog.h"
#include "NuvComboBox.h"
#include "NuvCustomAreasWidget.h"
#include "NuvSliderWidget.h"
#include "NuvTranslatedControls.h"
#include "NuvVariant.h"
#include "SettingInfos.h"
#include "StoredDefaults.h"
#include "TranslationTuple.h"
#include "UVImagePipe.h"

#include <nuvara/c/nuvara_settings.h>

#include <QBoxLayout>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>

#include <utility>

using G = GenericInfos;

namespace {

// UvManagement values.
constexpr int kNoUv = 0;
// Sent for every item other than NO_UV: built-in designs, image files and text boxes all reach the
// printer as one bitmap.
constexpr int kBitmapUv = 1;
// GDuplexType DUPLEX_CM: colour on the front, monochrome (with the F panel)
// on the back.
constexpr int kDuplexCm = 2;
constexpr int kSliderWidth = 204;
constexpr int kComboWidth = 200;
// Same proportions as the card bitmap: 381 x 16/3 = 2032 and 243 x 16/3 = 1296, so the text areas
// cover the whole card without distortion.
const QSize kTextAreasSize(381, 243);

// Must stay equal to the literal "UVOptions" in the QT_TRANSLATE_NOOP entries below. The macro
// needs a literal for string extraction, while the lookup at run time uses this constant.
const char* const kContext = "UVOptions";

} // namespace

const char* const UVOptions::trad_titleUvOptions =
    "QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsWidget_Title";

// The ids must stay contiguous from 0, because _applyDesign accepts a delivered value by comparing
// it with the size of this list. With nine items, 0 to 8 are valid.
const QList<UVOptions::DesignItem> UVOptions::kDesignItems = {
    {NO_UV, "QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsNoUV", kContext},
    // The built-in designs, under the names the overlay page gives them.
    {GLOBE, QT_TRANSLATE_NOOP("UVOptions", "Globe"), kContext},
    {SECURITY_1, QT_TRANSLATE_NOOP("UVOptions", "Security 1"), kContext},
    {SECURITY_2, QT_TRANSLATE_NOOP("UVOptions", "Security 2"), kContext},
    {GOVERNMENT, QT_TRANSLATE_NOOP("UVOptions", "Government"), kContext},
    {EDUCATION, QT_TRANSLATE_NOOP("UVOptions", "Education"), kContext},
    {HEALTH, QT_TRANSLATE_NOOP("UVOptions", "Health"), kContext},
    {CUSTOM_IMAGE, "GEN_CustomImage", "CommonTranslate"},
    {TEXT, "GEN_Text", "CommonTranslate"},
};

// The text areas setting is left out on purpose: GetResolution connects it later, once the text
// areas have a usable resolution.
const QMap<G::InfosType, int> UVOptionsFront::_requestedSettings = {
    {G::IT_IFUvCustomSettingInfos, 7},          {G::IT_IFUvContentSettingInfos, 7},
    {G::IT_FUvBrightnessSettingInfos, 7},       {G::IT_FUvContrastSettingInfos, 7},
    {G::IT_Uv_FCustomImagePathSettingInfos, 7}, {G::IT_Uv_FUvDesignSettingInfos, 7},
    {G::IT_Uv_FInvertImageSettingInfos, 7},     {G::IT_Uv_FRotate180SettingInfos, 7},
    {G::IT_FUvManagementSettingInfos, 6},       {G::IT_BUvManagementSettingInfos, 6},
};

// Mirrors the front list with the B settings and adds the duplex type, which GetGDuplexType uses
// on the back face alone.
const QMap<G::InfosType, int> UVOptionsBack::_requestedSettings = {
    {G::IT_IBUvCustomSettingInfos, 7},          {G::IT_IBUvContentSettingInfos, 7},
    {G::IT_BUvBrightnessSettingInfos, 7},       {G::IT_BUvContrastSettingInfos, 7},
    {G::IT_Uv_BCustomImagePathSettingInfos, 7}, {G::IT_Uv_BUvDesignSettingInfos, 7},
    {G::IT_Uv_BInvertImageSettingInfos, 7},     {G::IT_Uv_BRotate180SettingInfos, 7},
    {G::IT_FUvManagementSettingInfos, 6},       {G::IT_BUvManagementSettingInfos, 6},
    {G::IT_GDuplexTypeSettingInfos, 5},
};

// The order matters: the widgets must exist before the resolution setting is connected, since
// GetResolution writes to _textAreas, and the pipe must exist before a derived constructor
// connects the design setting, since onItemChoose uses it.
UVOptions::UVOptions(DeviceHandler& handler, UvOptionsMode mode, QWidget* parent)
    : FunctionalWidget(handler, kContext, trad_titleUvOptions, parent), _mode(mode)
{
    setLineVisible(false);
    // Qualified because virtual dispatch inside a constructor stops at this class anyway; an
    // override in a derived class would not run here.
    UVOptions::setupWidget();
    // The title section shows its key until it is translated.
    if (titleSection() != nullptr) {
        titleSection()->translateUi();
    }
    translateUi();
    // The first resolution delivered is the setting's default (see
    // GetResolution).
    connectSetting(handler, G::IT_ResolutionSettingInfos, 3, false);
    // Run in the background because the store blocks; passing this as context ties the completion
    // to the life of the block.
    storeUvDefaultsInBackground(handler.getPrinterName(), this);

    // Parented to the block, so Qt deletes it along with the widgets.
    _pipe = new UVImagePipe(this);
    _pipe->setUvType(UVImagePipe::UvPrinting);

    // Connected to setUvDesign rather than onItemChoose, so a click changes the setting and the
    // controls follow from the delivered value.
    connect(_designCombo, &NuvQComboBox::buttonClicked, this, &UVOptions::setUvDesign);
    // Whatever browseCustomDesign returns goes straight to the pipe, including the empty path of a
    // file that cannot be read.
    connect(_browseButton, &QPushButton::clicked, this,
            [this] { _pipe->setImageFile(browseCustomDesign()); });
    // These two connections change the picture itself. The derived constructors connect the same
    // check boxes a second time to send the setting for their face.
    connect(_invertCheckBox, &QCheckBox::stateChanged, _pipe,
            [this](int state) { _pipe->setActivateInvertion(state == Qt::Checked); });
    connect(_rotateCheckBox, &QCheckBox::stateChanged, _pipe,
            [this](int state) { _pipe->setActivateRotation(state == Qt::Checked); });
    connect(_pipe, &UVImagePipe::imageOutput, this, &UVOptions::updateCardVisual);
    connect(_pipe, &UVImagePipe::byteArrayOutput, this, &UVOptions::updateImageOutput);
}

// Creates all controls first and lays them out afterwards. The browse button and the text areas
// start hidden; onItemChoose shows what the delivered design needs.
void UVOptions::setupWidget()
{
    _designLabel =
        new NuvQLabel(this, "QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsComboBox_Lbl", "");
    QList<std::pair<int, TranslationTuple*>> items;
    for (const DesignItem& item : kDesignItems) {
        items.append({item.id, item.context != nullptr ? new TranslationTuple(item.text, item.context, true)
                                                       : new TranslationTuple(item.text, false)});
    }
    _designCombo = new NuvQComboBox(items, this);
    _designCombo->setObjectName(QStringLiteral("uvDesignCombo"));
    _designCombo->setMaximumWidth(kComboWidth);
    _browseButton = new NuvQPushButton(this, "CommonTranslate", "GEN_Browse");
    _browseButton->setObjectName(QStringLiteral("settingButton"));
    _browseButton->hide();
    _cardVisual = new QLabel(this);
    _cardVisual->setContentsMargins(0, 12, 0, 0);

    _textAreasLabel = new NuvQLabel(
        this, "QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptions_CustomTextAreas_Lbl", "");
    _textAreas = new NuvCustomAreasWidget(NuvCustomAreasWidget::UvAreas, kTextAreasSize, false, this);
    // The enabled state doubles as a marker that text is the current design: _applyTextAreas reads
    // it to decide whether the bitmap goes to the pipe.
    _textAreas->setTextEnabled(false);
    // A default QSize is invalid (-1 x -1), so the text areas have no usable resolution until
    // GetResolution supplies one.
    _textAreas->setResolution(QSize());
    for (QWidget* widget : std::initializer_list<QWidget*>{_textAreasLabel, _textAreas}) {
        widget->setProperty("top-margined-8", true);
        widget->hide();
    }

    _invertCheckBox = new NuvQCheckBox(this, "QVL2_ImageOptions_InvertImage_Lbl");
    _rotateCheckBox = new NuvQCheckBox(this, "QVL2_ImageOptions_RotationImage_Lbl");
    for (QWidget* widget : std::initializer_list<QWidget*>{_invertCheckBox, _rotateCheckBox}) {
        widget->setProperty("top-margined-16", true);
    }

    _brightnessLabel = new NuvQLabel(this, "GEN_Brightness", "CommonTranslate");
    _contrastLabel = new NuvQLabel(this, "GEN_Contrast", "CommonTranslate");
    _fluoIcon = new QLabel(this);
    _fluoIcon->setPixmap(QPixmap(QStringLiteral(":/icons/neutral_circle.png"))
                             .scaled(12, 12, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    _fluoLabel =
        new NuvQLabel(this, "QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsFluo_Lbl", "");
    _brightnessSlider = new NuvSliderWidget(NuvSliderWidget::Brightness, 1, 20, 10, this);
    _brightnessSlider->setMinimumWidth(kSliderWidth);
    _contrastSlider = new NuvSliderWidget(NuvSliderWidget::Contrast, 1, 20, 10, this);
    _contrastSlider->setMinimumWidth(kSliderWidth);

    QBoxLayout* main = mainLayout();
    main->addWidget(_designLabel, 1);
    main->addSpacing(12);

    auto* choice = new QHBoxLayout;
    choice->setContentsMargins(0, 0, 0, 0);
    choice->addWidget(_designCombo);
    choice->addSpacing(12);
    choice->addWidget(_browseButton);
    choice->addStretch();
    auto* preview = new QHBoxLayout;
    preview->setContentsMargins(0, 0, 0, 0);
    preview->addWidget(_cardVisual);
    preview->addStretch();
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addLayout(choice);
    row->addSpacing(40);
    row->addLayout(preview);
    row->addStretch();
    main->addLayout(row);

    main->addWidget(_textAreasLabel);
    main->addWidget(_textAreas);
    main->addWidget(_invertCheckBox);
    main->addWidget(_rotateCheckBox);

    auto* advanced = new QHBoxLayout;
    advanced->setContentsMargins(0, 12, 0, 0);
    // Two rows of seven cells. The empty odd columns 1, 3 and 5 serve as gaps whose widths are set
    // below, and the first row holds just the slider captions, above columns 4 and 6.
    QGridLayout* grid = addGridedControls(advanced, {{{nullptr, Qt::Alignment()},
                                                      {nullptr, Qt::Alignment()},
                                                      {nullptr, Qt::Alignment()},
                                                      {nullptr, Qt::Alignment()},
                                                      {_brightnessLabel, Qt::AlignCenter},
                                                      {nullptr, Qt::Alignment()},
                                                      {_contrastLabel, Qt::AlignCenter}},
                                                     {{_fluoIcon, Qt::AlignLeft},
                                                      {nullptr, Qt::Alignment()},
                                                      {_fluoLabel, Qt::AlignLeft},
                                                      {nullptr, Qt::Alignment()},
                                                      {_brightnessSlider, Qt::AlignCenter},
                                                      {nullptr, Qt::Alignment()},
                                                      {_contrastSlider, Qt::AlignCenter}}});
    grid->setVerticalSpacing(16);
    grid->setColumnMinimumWidth(1, 12);
    grid->setColumnMinimumWidth(3, 24);
    grid->setColumnMinimumWidth(5, 36);
    // Column 7 lies past the last cell and takes the spare width, which keeps the controls packed
    // to the left.
    grid->setColumnStretch(7, 1);
    advanced->addStretch();
    main->addLayout(advanced);
}

// Touches the F panel controls alone; the visibility of the preview, browse button and text areas
// belongs to onItemChoose.
void UVOptions::uiAdvancedDisplay(bool advanced)
{
    FunctionalWidget::uiAdvancedDisplay(advanced);
    for (QWidget* widget : std::initializer_list<QWidget*>{_brightnessLabel, _contrastLabel, _fluoLabel,
                                                           _fluoIcon, _brightnessSlider, _contrastSlider}) {
        widget->setVisible(advanced);
    }
}

void UVOptions::storeUvDefaults(const QString& printerName)
{
    storeddefaults::store(printerName,
                          {NUVSETTINGS_KEY_IBUvCustom, NUVSETTINGS_KEY_IBUvContent,
                           NUVSETTINGS_KEY_IFUvCustom, NUVSETTINGS_KEY_IFUvContent},
                          "UV defaults");
}

void UVOptions::storeUvDefaultsInBackground(const QString& printerName, QObject* context,
                                            std::function<void()> done)
{
    // The printer name is captured by value, since the caller's reference may be gone by the time
    // the worker runs.
    storeddefaults::runInBackground(
        context, [printerName] { storeUvDefaults(printerName); }, std::move(done));
}

// Maps a built-in design to its Qt resource path, for example GLOBE to ":/images/uv/globe.bmp". An
// id without a built-in picture yields the bare directory, so callers check the range GLOBE to
// HEALTH first.
QString UVOptions::getPredifinedDesign(ComboBoxUvItems id)
{
    QString name;
    switch (id) {
    case GLOBE:
        name = QStringLiteral("globe.bmp");
        break;
    case SECURITY_1:
        name = QStringLiteral("security1.bmp");
        break;
    case SECURITY_2:
        name = QStringLiteral("security2.bmp");
        break;
    case GOVERNMENT:
        name = QStringLiteral("government.bmp");
        break;
    case EDUCATION:
        name = QStringLiteral("education.bmp");
        break;
    case HEALTH:
        name = QStringLiteral("health.bmp");
        break;
    default:
        break;
    }
    return QStringLiteral(":/images/uv/%1").arg(name);
}

// Changes no state here: _design and the controls keep their values until the setting is delivered
// to _applyDesign.
void UVOptions::setUvDesign(int id)
{
    if (isFront()) {
        emit SetUv_FUvDesign(NuvVariant(id));
    } else {
        emit SetUv_BUvDesign(NuvVariant(id));
    }
}

void UVOptions::_emitManagement(int management)
{
    if (isFront()) {
        emit SetFUvManagement(NuvVariant(management));
    } else {
        emit SetBUvManagement(NuvVariant(management));
    }
}

// Stops text edits from reaching the pipe. Without this, an image submitted by the text areas
// would replace the built-in design or file chosen since.
void UVOptions::_detachTextAreas()
{
    if (_textAreasToPipe) {
        disconnect(_textAreasToPipe);
        // An empty handle tells onItemChoose that the connection has to be made again for the TEXT
        // item.
        _textAreasToPipe = {};
    }
}

// Restores what the NO_UV case disables or hides. Passing true also reveals the text areas and
// marks text as the current design.
void UVOptions::_showImageControls(bool textBoxes)
{
    _invertCheckBox->setEnabled(true);
    _rotateCheckBox->setEnabled(true);
    _cardVisual->show();
    _textAreasLabel->setVisible(textBoxes);
    _textAreas->setVisible(textBoxes);
    _textAreas->setTextEnabled(textBoxes);
}

// Brings the controls and the pipe in line with the combo's current item. It reads the id from the
// combo, not from its argument, so the combo must be set first, as _applyDesign does.
void UVOptions::onItemChoose(int unused)
{
    (void)unused;
    const int id = _designCombo->getID();
    if (id == NO_UV) {
        _emitManagement(kNoUv);
        _detachTextAreas();
        _browseButton->hide();
        _invertCheckBox->setEnabled(false);
        _rotateCheckBox->setEnabled(false);
        _cardVisual->hide();
        _textAreasLabel->hide();
        _textAreas->hide();
        _textAreas->setTextEnabled(false);
        return;
    }
    _emitManagement(kBitmapUv);
    // Relies on the enum order: the built-in designs occupy the ids 1 to 6 without a gap.
    if (id >= GLOBE && id <= HEALTH) {
        _detachTextAreas();
        _browseButton->hide();
        _showImageControls(false);
        _pipe->setImageFile(getPredifinedDesign(ComboBoxUvItems(id)));
    } else if (id == CUSTOM_IMAGE) {
        _detachTextAreas();
        _showImageControls(false);
        // A remembered path is reused without asking, so coming back to this item restores the
        // earlier picture; the browse button is there to pick another.
        if (!_customImagePath.isEmpty()) {
            _browseButton->show();
            _pipe->setImageFile(_customImagePath);
        } else if (isVisible()) {
            // The file dialog opens just when the block is on screen. A custom design delivered
            // while the block is hidden must not pop up a dialog, so that case offers the browse
            // button instead.
            _pipe->setImageFile(browseCustomDesign());
        } else {
            _browseButton->show();
            _pipe->setImageFile(QString());
        }
    } else if (id == TEXT) {
        // Connected once: choosing TEXT again while the handle is live would otherwise add a
        // second connection and process each submitted image twice.
        if (!_textAreasToPipe) {
            _textAreasToPipe =
                connect(_textAreas, &NuvCustomAreasWidget::submitImage, _pipe, &UVImagePipe::setImageData);
        }
        _browseButton->hide();
        _showImageControls(true);
        // The connection covers later edits alone, so the current bitmap is handed over here.
        _pipe->setImageData(_textAreas->getBitmap());
    } else {
        _browseButton->hide();
    }
}

// Remembers and sends a newly picked file, but leaves feeding the pipe to the caller, which passes
// on the returned path.
QString UVOptions::browseCustomDesign()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Select an image or bitmap"), QString(),
                                                      QStringLiteral("Images (*.png *.bmp *.jpg *.jpeg)"));
    if (!path.isEmpty()) {
        // Decoding the whole file is the test of readability, since the name filter says nothing
        // about the content. A file that fails leaves the remembered path and the setting as they
        // were.
        if (!QFileInfo(path).isFile() || QImage(path).isNull()) {
            return QString();
        }
        _customImagePath = path;
        if (isFront()) {
            emit SetUv_FCustomImagePath(NuvVariant(path));
        } else {
            emit SetUv_BCustomImagePath(NuvVariant(path));
        }
        _browseButton->show();
        return path;
    }
    if (!_customImagePath.isEmpty()) {
        return _customImagePath;
    }
    _designCombo->setID(NO_UV, false);
    return QString();
}

// Draws the pipe's picture as a card with rounded corners and a dark outline, at full size first,
// then scales it down. Pen width and corner radius are therefore in full-size pixels: at 2032
// wide, the radius of 64 ends up at about 4 pixels. A null image clears the preview.
void UVOptions::updateCardVisual(const QImage& image)
{
    if (image.isNull()) {
        _cardVisual->setPixmap(QPixmap());
        return;
    }
    QImage card(image.size(), QImage::Format_Grayscale8);
    card.fill(Qt::white);
    {
        // The inner block ends the painter, so drawing is finished before the image is converted
        // to a pixmap.
        QPainter painter(&card);
        painter.setRenderHint(QPainter::Antialiasing);
        // As a texture brush of the same size, the picture fills the rounded rectangle one to one,
        // and the corners outside it stay white.
        painter.setBrush(QBrush(image));
        painter.setPen(QPen(QColor(0x38, 0x38, 0x38), 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawRoundedRect(card.rect(), 64, 64, Qt::AbsoluteSize);
    }
    // Both steps keep the proportions, so the last one decides the size: 2032 x 1296 becomes about
    // 125 x 80, then 128 x about 82.
    const QPixmap pixmap = QPixmap::fromImage(card)
                               .scaledToHeight(80, Qt::SmoothTransformation)
                               .scaledToWidth(128, Qt::SmoothTransformation);
    _cardVisual->setPixmap(pixmap);
}

// Sends the pipe's bytes as the face's content. The size must match exactly: 12 + 2032 x 1296 =
// 2633484 bytes.
void UVOptions::updateImageOutput(QByteArray& bytes)
{
    // Only a whole bitmap goes to the printer: a picture that could not be
    // loaded gives the header alone, which the printer would take for a
    // card of missing rows.
    if (_design <= NO_UV || bytes.size() != kUvContentSize) {
        return;
    }
    if (isFront()) {
        emit SetIFUvContent(NuvVariant(bytes));
    } else {
        emit SetIBUvContent(NuvVariant(bytes));
    }
}

// Gives the text areas their resolution and, the first time it is usable, connects and requests
// the text areas setting. Later deliveries just update the resolution.
void UVOptions::GetResolution(const GenericInfos& infos)
{
    const auto* resolution = dynamic_cast<const EnumSettingInfos*>(&infos);
    if (resolution == nullptr) {
        return;
    }
    int value = resolution->_enumValue;
    // A missing entry counts as initialised, so only an explicit false leads into the
    // first-delivery branch.
    if (!_initializedSettings.value(G::IT_ResolutionSettingInfos, true)) {
        // The first value taken is the setting's default; a delivery that
        // knows neither is the handler's own initialisation.
        if (!resolution->_defaultKnown) {
            return;
        }
        _initializedSettings[G::IT_ResolutionSettingInfos] = true;
        value = resolution->_enumDefaultValue;
    } else if (!resolution->_valueKnown) {
        return;
    }
    _textAreas->setResolution(static_cast<nuvara::Resolution>(value));
    // Read back from the widget, which turns the enum value into dots per inch; the text setting
    // waits until both sides are positive.
    const QSize dpi = _textAreas->resolution();
    if (!_textAreasConnected && dpi.width() > 0 && dpi.height() > 0) {
        // Set before connecting and asking, so a further resolution delivery cannot connect the
        // setting twice.
        _textAreasConnected = true;
        const G::InfosType type =
            isFront() ? G::IT_Uv_FTextAreasSettingInfos : G::IT_Uv_BTextAreasSettingInfos;
        connectSetting(*_deviceHandler, type, 3, true);
        if (isFront()) {
            emit AskUv_FTextAreas();
        } else {
            emit AskUv_BTextAreas();
        }
    }
}

// The point where a design takes effect, whether it was picked here or came from the printer.
// Deliveries of another type or without a known value are ignored.
void UVOptions::_applyDesign(const GenericInfos& infos)
{
    const auto* design = dynamic_cast<const IntSettingInfos*>(&infos);
    if (design == nullptr || !design->_valueKnown) {
        return;
    }
    const int value = design->_value;
    // A value outside the list falls back to the setting's default: with nine items, 8 is kept
    // while 9 or -1 is replaced. It is stored before onItemChoose runs because updateImageOutput
    // checks _design when the pipe delivers its bytes.
    _design = value >= 0 && value < int(kDesignItems.size()) ? value : design->_defaultValue;
    _designCombo->setID(_design, false);
    onItemChoose();
}

// Remembers a delivered path if the file still exists, without loading it; onItemChoose reads it
// when the custom image is applied. An empty path or a missing file keeps the path remembered so
// far.
void UVOptions::_applyCustomImagePath(const GenericInfos& infos)
{
    const auto* path = dynamic_cast<const StringSettingInfos*>(&infos);
    if (path == nullptr || !path->_valueKnown) {
        return;
    }
    if (!path->_value.isEmpty() && QFileInfo(path->_value).isFile()) {
        _customImagePath = path->_value;
    } else if (_design == -1) {
        _design = NO_UV;
    }
    _designCombo->setID(_design, false);
}

// Takes the stored texts once. After that the widget holds the current texts, and later
// deliveries, such as the return of its own edits, must not overwrite what is being typed.
void UVOptions::_applyTextAreas(const GenericInfos& infos)
{
    const auto* texts = dynamic_cast<const StringSettingInfos*>(&infos);
    if (texts == nullptr || !texts->_valueKnown || _textAreasLoaded) {
        return;
    }
    {
        // Keeps the widget's signals from sending the texts just received back as a new setting.
        const QSignalBlocker blocker(_textAreas);
        if (!texts->_value.isEmpty()) {
            _textAreas->setTexts(texts->_value);
        }
    }
    // The blocked signals also keep the new image from the pipe, so it is passed by hand, and just
    // when text is the chosen design.
    if (_textAreas->textEnabled()) {
        _pipe->setImageData(_textAreas->getBitmap());
    }
    _textAreasLoaded = true;
}

// Signals are blocked because valueChanged would send the received value back to the printer.
void UVOptions::_applySlider(const GenericInfos& infos, NuvSliderWidget* slider)
{
    const auto* value = dynamic_cast<const IntSettingInfos*>(&infos);
    if (value == nullptr || !value->_valueKnown) {
        return;
    }
    const QSignalBlocker blocker(slider);
    slider->setValue(value->_value);
}

// Signals are not blocked here, unlike for the sliders: the pipe learns about inversion and
// rotation through stateChanged. Setting an unchanged state emits nothing, which ends the round
// trip of a value sent from here.
void UVOptions::_applyCheck(const GenericInfos& infos, NuvQCheckBox* box)
{
    const auto* value = dynamic_cast<const BoolSettingInfos*>(&infos);
    if (value == nullptr || !value->_valueKnown) {
        return;
    }
    box->setChecked(value->_value);
}

// Both faces inherit the F and B slots that follow, so each slot tests the face and ignores a
// delivery for the other one; the shared _apply methods then need no face check.
void UVOptions::GetUv_FCustomImagePath(const GenericInfos& infos)
{
    if (isFront()) {
        _applyCustomImagePath(infos);
    }
}

void UVOptions::GetUv_BCustomImagePath(const GenericInfos& infos)
{
    if (!isFront()) {
        _applyCustomImagePath(infos);
    }
}

void UVOptions::GetUv_FUvDesign(const GenericInfos& infos)
{
    if (isFront()) {
        _applyDesign(infos);
    }
}

void UVOptions::GetUv_BUvDesign(const GenericInfos& infos)
{
    if (!isFront()) {
        _applyDesign(infos);
    }
}

void UVOptions::GetUv_FTextAreas(const GenericInfos& infos)
{
    if (isFront()) {
        _applyTextAreas(infos);
    }
}

void UVOptions::GetUv_BTextAreas(const GenericInfos& infos)
{
    if (!isFront()) {
        _applyTextAreas(infos);
    }
}

void UVOptions::GetFUvBrightness(const GenericInfos& infos)
{
    if (isFront()) {
        _applySlider(infos, _brightnessSlider);
    }
}

void UVOptions::GetBUvBrightness(const GenericInfos& infos)
{
    if (!isFront()) {
        _applySlider(infos, _brightnessSlider);
    }
}

void UVOptions::GetFUvContrast(const GenericInfos& infos)
{
    if (isFront()) {
        _applySlider(infos, _contrastSlider);
    }
}

void UVOptions::GetBUvContrast(const GenericInfos& infos)
{
    if (!isFront()) {
        _applySlider(infos, _contrastSlider);
    }
}

void UVOptions::GetUv_FInvertImage(const GenericInfos& infos)
{
    if (isFront()) {
        _applyCheck(infos, _invertCheckBox);
    }
}

void UVOptions::GetUv_BInvertImage(const GenericInfos& infos)
{
    if (!isFront()) {
        _applyCheck(infos, _invertCheckBox);
    }
}

void UVOptions::GetUv_FRotate180(const GenericInfos& infos)
{
    if (isFront()) {
        _applyCheck(infos, _rotateCheckBox);
    }
}

void UVOptions::GetUv_BRotate180(const GenericInfos& infos)
{
    if (!isFront()) {
        _applyCheck(infos, _rotateCheckBox);
    }
}

// Hides the NO_UV item on the back for DUPLEX_CM and shows it again for another ribbon type. It
// changes the list alone, not the current design.
void UVOptions::GetGDuplexType(const GenericInfos& infos)
{
    const auto* duplex = dynamic_cast<const EnumSettingInfos*>(&infos);
    if (isFront() || duplex == nullptr || !duplex->_valueKnown) {
        return;
    }
    _designCombo->setItemVisible(NO_UV, duplex->_enumValue != kDuplexCm);
}

// Sends the operator's changes as F settings. The check boxes are already connected to the pipe by
// the base constructor, and Qt calls slots in connection order, so the pipe is updated before the
// setting goes out.
void UVOptions::setConnectionsRecto()
{
    // The state is a Qt::CheckState, so a ticked box is sent as 2 and a cleared one as 0.
    connect(_invertCheckBox, &QCheckBox::stateChanged, this,
            [this](int state) { emit SetUv_FInvertImage(NuvVariant(state)); });
    connect(_rotateCheckBox, &QCheckBox::stateChanged, this,
            [this](int state) { emit SetUv_FRotate180(NuvVariant(state)); });
    connect(_textAreas, &NuvCustomAreasWidget::submitTextList, this,
            [this](const QString& texts) { emit SetUv_FTextAreas(NuvVariant(texts)); });
    connect(_brightnessSlider, &NuvSliderWidget::valueChanged, this,
            [this](int value) { emit SetFUvBrightness(NuvVariant(value)); });
    connect(_contrastSlider, &NuvSliderWidget::valueChanged, this,
            [this](int value) { emit SetFUvContrast(NuvVariant(value)); });
}

// The B counterpart of setConnectionsRecto; a control added to one needs its line in the other.
void UVOptions::setConnectionsVerso()
{
    connect(_invertCheckBox, &QCheckBox::stateChanged, this,
            [this](int state) { emit SetUv_BInvertImage(NuvVariant(state)); });
    connect(_rotateCheckBox, &QCheckBox::stateChanged, this,
            [this](int state) { emit SetUv_BRotate180(NuvVariant(state)); });
    connect(_textAreas, &NuvCustomAreasWidget::submitTextList, this,
            [this](const QString& texts) { emit SetUv_BTextAreas(NuvVariant(texts)); });
    connect(_brightnessSlider, &NuvSliderWidget::valueChanged, this,
            [this](int value) { emit SetBUvBrightness(NuvVariant(value)); });
    connect(_contrastSlider, &NuvSliderWidget::valueChanged, this,
            [this](int value) { emit SetBUvContrast(NuvVariant(value)); });
}

// Connects the settings here because the base constructor has no access to this face's list, and
// by now the widgets and the pipe exist.
UVOptionsFront::UVOptionsFront(DeviceHandler& handler, QWidget* parent) : UVOptions(handler, UV_FRONT, parent)
{
    setConnections(_requestedSettings);
    setConnectionsRecto();
    // Comes after setConnections, since a signal emitted with nothing connected to it is lost.
    emit SetIFUvCustom(NuvVariant(QStringLiteral("uvCustom")));
}

// Follows the same order as the front, with the B list, the B signals and its own resource name,
// so the two faces do not share one.
UVOptionsBack::UVOptionsBack(DeviceHandler& handler, QWidget* parent) : UVOptions(handler, UV_BACK, parent)
{
    setConnections(_requestedSettings);
    setConnectionsVerso();
    emit SetIBUvCustom(NuvVariant(QStringLiteral("backUvCustom")));
}
