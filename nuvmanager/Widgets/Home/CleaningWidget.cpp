/*
 * Builds the cleaning block once in the constructor and then keeps it in step with the device's
 * reports. The label texts are given the addresses of the counters, so a clean report first fills
 * the members, then sets the gauge and last refreshes the labels. Widgets that the printer has no
 * use for stay null, and later code tests the pointer or the same capability before using them. A
 * click on a cleaning button goes to WizardManager and then out as a signal, while the warning box
 * and its count go back to the device as a single number.
 */
#include "CleaningWidget.h"

#include "CleaningLevels.h"
#include "CleaningLinks.h"
#include "DeviceHandler.h"
#include "LaminatorCleaning.h"
#include "NuvHelpWidgets.h"
#include "NuvQSpinBox.h"
#include "NuvTranslatedControls.h"
#include "WizardManager.h"

#include <nuvcommon/HelpTables.h>
#include <nuvcommon/NuvManagerSettings.h>
#include <nuvcommon/NuvaraHTMLGenerator.h>

#include <QBoxLayout>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QStyle>

namespace {

constexpr const char* kContext = "CleaningWidget";
constexpr int kPictureSize = 28;
constexpr int kBubbleWidth = 480;
constexpr int kWarningDelayMs = 1000;
constexpr const char* kRegularLink = "-900-";
constexpr const char* kAdvancedLink = "-901-";
// Between the rows of a part, and between the parts and their lines: no
// button sits on a line, and the last one keeps a margin above the frame of
// the tab that holds the block.
constexpr int kRowSpacing = 7;
constexpr int kBottomMargin = 10;

// The picture is forced into a 28 by 28 square, so one that is not square gets stretched. A path
// that does not load ends as a null pixmap, which shows nothing.
QPixmap picture(const char* path)
{
    return QPixmap::fromImage(
        QImage(QString::fromLatin1(path))
            .scaled(kPictureSize, kPictureSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

// A row of the block: margins 0, 0, 15, 0 unless given.
QHBoxLayout* row(int top = 0)
{
    // Created without a parent: the layout that later takes the row in with addLayout also becomes
    // its owner.
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, top, 15, 0);
    return layout;
}

QVBoxLayout* column()
{
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kRowSpacing);
    return layout;
}

// The block's texts translate in its own class name, "CleaningWidget".
TranslationTuple* key(const char* text)
{
    // The true marks the text as a key to translate; setupWidget passes false for raw markup.
    return new TranslationTuple(text, true);
}

NuvQLabel* label(QWidget* parent, TranslationTuple* tuple)
{
    return new NuvQLabel(parent, tuple);
}

} // namespace

// The null defaults of the widget pointers are in place before the body runs, so whatever
// setupWidget skips stays null. It has to run first, as the connections need the widgets it
// creates and GetDeviceInfos uses the laminator line and block without a null test.
CleaningWidget::CleaningWidget(DeviceHandler& handler, bool standalone, QWidget* parent)
    : FunctionalWidget(handler, "", parent), _handler(handler), _standalone(standalone),
      _greenTick(picture(":/icons/greenTick.png")), _redError(picture(":/icons/redError.png")),
      _parent(parent)
{
    setupWidget();
    translateUi();
    connectSetting(handler, GenericInfos::IT_CleanInfos, true);
    connectSetting(handler, GenericInfos::IT_DeviceInfos, true);
    // Each button asks for its wizard before the holder hears of the click.
    connect(_regularButton, &QPushButton::clicked, this, &CleaningWidget::launchRegularCleaningWizard);
    // Qt runs slots in the order they were connected, so swapping these two connections would tell
    // the holder first.
    connect(_regularButton, &QPushButton::clicked, this, &CleaningWidget::aButtonWizardClicked);
    // The same capability makes setupWidget create the advanced button, so the pointer is set
    // inside this branch.
    if (handler.hasAdvancedCleaning()) {
        connect(_advancedButton, &QPushButton::clicked, this, &CleaningWidget::launchAdvancedCleaningWizard);
        connect(_advancedButton, &QPushButton::clicked, this, &CleaningWidget::aButtonWizardClicked);
    }
    connect(_laminator, &LaminatorCleaning::aButtonWizardClicked, this,
            &CleaningWidget::aButtonWizardClicked);
    if (_warningBox != nullptr && _warningCount != nullptr) {
        // The first value is the setting's range and default.
        connectSetting(handler, GenericInfos::IT_CleanWarnSettingInfos, false);
        // Box and number share one slot, which reads both widgets afresh and so needs neither
        // signal's argument.
        connect(_warningBox, &QCheckBox::toggled, this, &CleaningWidget::EnableCleaningWarning);
        connect(_warningCount, &QSpinBox::valueChanged, this, &CleaningWidget::EnableCleaningWarning);
    }
}

NuvQLabel* CleaningWidget::_newVideo(const char* linkId)
{
    // Starts with no parts because _setVideo fills them in, the same path translateUi takes later
    // on.
    auto* video = new NuvQLabel(this, cleaninglinks::Parts{}, kContext);
    cleaninglinks::makeLinkLabel(video);
    _setVideo(video, linkId);
    return video;
}

void CleaningWidget::_setVideo(NuvQLabel* video, const char* linkId) const
{
    const QString language = helpLanguage();
    video->setTextTR(cleaninglinks::printerVideo(modelCode(_handler.getModelName()), linkId, language));
}

// Fills the grid from top to bottom: the regular cleaning in row 0, the advanced line and part in
// rows 2 and 3, the laminator line and block in rows 4 and 5. Which widgets exist is decided here
// once from the handler's capabilities; only the laminator's visibility changes later.
void CleaningWidget::setupWidget()
{
    const bool advanced = _handler.hasAdvancedCleaning();
    const bool links = _handler.hasHelpLinks();

    // Regular cleaning.
    _regularTitle = label(this, key("Regular cleaning"));
    _regularTitle->setObjectName(_standalone ? QStringLiteral("titleSectionLabel")
                                             : QStringLiteral("regularCleaningTabTitle"));
    QHBoxLayout* titleRow = row(15);
    titleRow->addWidget(_regularTitle, 0, Qt::AlignBottom);
    // The video label has to exist before the help widget below, which is handed the pointer, null
    // on a printer without help links.
    if (links) {
        _regularVideo = _newVideo(kRegularLink);
    }
    _regularHelp = new NuvHelpWidget(
        {_handler.hasPrintHeadWarranty() ? "Regular cleaning ensures optimal print quality and preserves the "
                                           "printer's warranty."
                                         : "Regular cleaning ensures optimal print quality."},
        this, _regularVideo, kBubbleWidth);
    titleRow->addWidget(_regularHelp, 0, Qt::AlignTop);
    titleRow->addStretch(1);

    QHBoxLayout* countRow = row();
    // The tuple gets the address of the counter, not its value, so a new count shows up only after
    // refreshText.
    _regularCountLabel = label(
        this, new ComposeTranslationTuple(QList<TranslationTuple*>{
                  key("Number of cleanings performed: %1"), new IntTranslationTuple(&_regularCleanings)}));
    countRow->addWidget(_regularCountLabel);
    countRow->addStretch(1);

    QHBoxLayout* captionRow = row();
    _infoIcon = new QLabel(this);
    _infoIcon->setPixmap(picture(":/icons/blueInfo.png"));
    // Caption and count must be chosen by the same flag to read as one phrase: "Next cleaning in"
    // with "120 cards", or "Total cards printed:" with "5000".
    _caption = label(this, key(advanced ? "Next cleaning in" : "Total cards printed:"));
    TranslationTuple* count = advanced ? new ComposeTranslationTuple(QList<TranslationTuple*>{
                                             key("%1 cards"), new IntTranslationTuple(&_cardsBeforeCleaning)})
                                       : new ComposeTranslationTuple(QList<TranslationTuple*>{
                                             key("%1"), new IntTranslationTuple(&_totalCards)});
    _cardCountLabel =
        label(this, new ConcatTranslationTuple(QList<TranslationTuple*>{
                        new TranslationTuple(NuvaraHTMLGenerator::getSpanOpenStylizedBalise(), false), count,
                        new TranslationTuple("</span>", false)}));
    // Fixed to rich text so that the span around the number is read as markup and not left to Qt's
    // own detection.
    _cardCountLabel->setTextFormat(Qt::RichText);
    captionRow->addWidget(_infoIcon);
    captionRow->addWidget(_caption);
    captionRow->addWidget(_cardCountLabel);
    captionRow->addStretch(1);

    QHBoxLayout* buttonRow = row();
    _regularButton = new NuvQPushButton(this, kContext, "Start cleaning");
    _regularButton->setObjectName(QStringLiteral("cleaningButton"));
    buttonRow->addWidget(_regularButton, 1);

    QVBoxLayout* regular = column();
    regular->addLayout(titleRow);
    regular->addLayout(countRow);
    regular->addLayout(captionRow);
    // Gauge, warranty icon and warranty text exist only in this branch, which is why GetCleanInfos
    // tests them for null.
    if (advanced) {
        QHBoxLayout* gaugeRow = row();
        _gauge = new QProgressBar(this);
        _gauge->setOrientation(Qt::Horizontal);
        // Holds until the first clean report, when GetCleanInfos puts the name of the level in its
        // place.
        _gauge->setObjectName(QStringLiteral("remainingCapacity"));
        _gauge->setValue(0);
        _gauge->setTextVisible(false);
        gaugeRow->addWidget(_gauge, 1);
        QHBoxLayout* warrantyRow = row();
        _warrantyIcon = new QLabel(this);
        // Matches the initial false of _warrantyRespected, so icon and text agree before the first
        // report.
        _warrantyIcon->setPixmap(_redError);
        _warrantyText =
            label(this, new BoolTranslationTuple(&_warrantyRespected,
                                                 "Cleaning cycle respected and in accordance with the "
                                                 "manufacturer's warranty",
                                                 "Cleaning cycle not respected and not in accordance "
                                                 "with the manufacturer's warranty"));
        _warrantyText->setWordWrap(true);
        warrantyRow->addWidget(_warrantyIcon);
        warrantyRow->addWidget(_warrantyText);
        warrantyRow->addStretch(1);
        regular->addLayout(gaugeRow);
        regular->addLayout(warrantyRow);
    } else {
        regular->addSpacing(4);
        regular->addStretch(0);
    }
    regular->addLayout(buttonRow);

    // Box and count are created together or not at all; the constructor and GetCleanWarn rely on
    // that when they test the pair.
    if (_handler.isBadgePrinter() && _parent != nullptr) {
        _warningBox = new NuvQCheckBox(this, "QVL2_Manager_Maintenance_Cleaning_AlertCheckbox_Lbl");
        _warningCount = new NuvQSpinBox(kWarningDelayMs, this);
        auto* cards = new NuvQLabel(this, "QVL2_Manager_Maintenance_Cleaning_AlertCards_Lbl", kContext);
        auto* warningRow = new QHBoxLayout;
        warningRow->setContentsMargins(0, 0, 0, 0);
        warningRow->setSpacing(0);
        warningRow->addWidget(_warningBox);
        warningRow->addSpacing(4);
        warningRow->addWidget(_warningCount);
        warningRow->addSpacing(4);
        warningRow->addWidget(cards);
        warningRow->addSpacing(12);
        warningRow->addStretch(0);
        regular->addSpacing(4);
        regular->addLayout(warningRow);
    }

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(kRowSpacing);
    grid->setContentsMargins(0, 0, 0, kBottomMargin);
    grid->addLayout(regular, 0, 0);
    mainLayout()->addLayout(grid);

    if (advanced) {
        _advancedLine = NuvQWidget::createLine();
        grid->addWidget(_advancedLine, 2, 0, 1, 2);
        // Row 1 holds no widget; its minimum height is the gap between the regular part and the
        // line.
        grid->setRowMinimumHeight(1, 10);
        _advancedTitle = label(this, key("Advanced cleaning"));
        _advancedTitle->setObjectName(_standalone ? QStringLiteral("titleSectionLabel")
                                                  : QStringLiteral("advancedCleaningTabTitle"));
        if (links) {
            _advancedVideo = _newVideo(kAdvancedLink);
        }
        _advancedHelp =
            new NuvHelpWidget({"Advanced cleaning is recommended to thoroughly clean all transport rollers."},
                              this, _advancedVideo, kBubbleWidth);
        QHBoxLayout* advancedTitleRow = row(5);
        advancedTitleRow->addWidget(_advancedTitle, 0, Qt::AlignBottom);
        advancedTitleRow->addWidget(_advancedHelp, 0, Qt::AlignTop);
        advancedTitleRow->addStretch(1);
        QHBoxLayout* advancedCountRow = row();
        _advancedCountLabel = label(this, new ComposeTranslationTuple(QList<TranslationTuple*>{
                                              key("Number of cleanings performed: %1"),
                                              new IntTranslationTuple(&_advancedCleanings)}));
        advancedCountRow->addWidget(_advancedCountLabel);
        advancedCountRow->addStretch(1);
        QHBoxLayout* advancedButtonRow = row();
        _advancedButton = new NuvQPushButton(this, kContext, "Start cleaning");
        _advancedButton->setObjectName(QStringLiteral("cleaningButton"));
        advancedButtonRow->addWidget(_advancedButton, 1);
        QVBoxLayout* advancedColumn = column();
        advancedColumn->addLayout(advancedTitleRow);
        advancedColumn->addLayout(advancedCountRow);
        advancedColumn->addLayout(advancedButtonRow);
        grid->addLayout(advancedColumn, 3, 0);
    }

    _laminatorLine = NuvQWidget::createLine();
    _laminatorLine->hide();
    grid->addWidget(_laminatorLine, 4, 0, 1, 2);
    // Has no parent yet; adding it to the grid gives it one. The explicit hide keeps it out of
    // sight when the block itself is shown, until GetDeviceInfos reports a laminator.
    _laminator = new LaminatorCleaning(_handler, nullptr);
    _laminator->hide();
    grid->addWidget(_laminator, 5, 0);
}

// Only the video links are rebuilt here, because their address carries the language code as plain
// text. Either label can be null, the advanced one on a printer without advanced cleaning.
void CleaningWidget::translateUi()
{
    if (!_handler.hasHelpLinks()) {
        return;
    }
    if (_regularVideo != nullptr) {
        _setVideo(_regularVideo, kRegularLink);
    }
    if (_advancedVideo != nullptr) {
        _setVideo(_advancedVideo, kAdvancedLink);
    }
}

// Uses nothing of this object and does not emit aButtonWizardClicked: that signal hangs on the
// button's click, so a direct call opens the wizard without telling the holder.
void CleaningWidget::launchRegularCleaningWizard()
{
    WizardManager::staticActivateWizard(WizardManager::RegularCleaning);
}

void CleaningWidget::launchAdvancedCleaningWizard()
{
    WizardManager::staticActivateWizard(WizardManager::AdvancedCleaning);
}

void CleaningWidget::GetDeviceInfos(const GenericInfos& infos)
{
    // The static_cast checks nothing, so this slot must only ever be given a DeviceInfos.
    _laminatorFitted = static_cast<const DeviceInfos&>(infos)._hasLaminator;
    _laminatorLine->setVisible(_laminatorFitted);
    _laminator->setVisible(_laminatorFitted);
}

// The order matters: the members are filled first, as the gauge and the label texts are both
// worked out from them.
void CleaningWidget::GetCleanInfos(const GenericInfos& infos)
{
    const auto& clean = static_cast<const CleanInfos&>(infos);
    _totalCards = clean._totalCardCount;
    _cardsBeforeCleaning = clean._cardCountBeforeWarning;
    _warrantyRespected = clean._printHeadUnderWarranty;
    _mandatoryInterval = clean._warrantyLostThreshold;
    _regularCleanings = clean._regularCleaningCount;
    _advancedCleanings = clean._advancedCleaningCount;
    // Needs the two members assigned above. With a mandatory interval of 1000, an advised one of
    // 800 and 50 cards left, this gives 250; the gauge then shows 25 under the Medium name.
    _cardsBeforeMandatoryCleaning = cleaninglevels::cardsBeforeMandatory(
        _mandatoryInterval, clean._warningThreshold, _cardsBeforeCleaning);

    if (_gauge != nullptr) {
        const cleaninglevels::PrinterGauge gauge = cleaninglevels::printerGauge(
            _mandatoryInterval, _cardsBeforeCleaning, _cardsBeforeMandatoryCleaning);
        _gauge->setObjectName(QLatin1String(gauge.name));
        // With 1200 cards left of 1000 the formula gives 120, so there is no value: the bar stays
        // where it was although its name has been set anew.
        if (gauge.value) {
            _gauge->setValue(*gauge.value);
        }
    }
    if (_warrantyIcon != nullptr) {
        _warrantyIcon->setPixmap(_warrantyRespected ? _greenTick : _redError);
    }
    // The labels are not told when a counter changes, so each is refreshed by hand. The warranty
    // and advanced labels are null on printers without advanced cleaning.
    for (NuvQLabel* text :
         {_regularCountLabel, _caption, _cardCountLabel, _warrantyText, _advancedCountLabel}) {
        if (text != nullptr) {
            text->refreshText();
        }
    }
    if (_gauge != nullptr) {
        // A new object name does not restyle a widget by itself; without this call the gauge would
        // keep the look of its former level.
        _gauge->style()->polish(_gauge);
    }
}

// The first report only sets the range and the default and leaves the box unticked; later reports
// carry the value in force.
void CleaningWidget::GetCleanWarn(const GenericInfos& infos)
{
    if (_warningBox == nullptr || _warningCount == nullptr) {
        return;
    }
    const auto& warning = static_cast<const IntSettingInfos&>(infos);
    // Without the blockers, setting the widgets from a report would fire EnableCleaningWarning and
    // send the value straight back to the device. They last until the method returns, on whichever
    // path.
    const QSignalBlocker boxBlocker(_warningBox);
    const QSignalBlocker countBlocker(_warningCount);
    // Taken by reference, so that setting it below is remembered for the next report.
    bool& initialised = _initializedSettings[GenericInfos::IT_CleanWarnSettingInfos];
    if (!initialised) {
        initialised = true;
        // The range goes first because a spin box cuts a value to the range in force: under Qt's
        // initial 0 to 99, a default of 500 would end as 99.
        _warningCount->setRange(warning._minValue, warning._maxValue);
        _warningCount->setValue(warning._defaultValue);
        _warningBox->setChecked(false);
        return;
    }
    if (!warning._valueKnown) {
        return;
    }
    // A value of 0 means the warning is off and leaves the number alone: after 300 and then 0 the
    // box is unticked but still shows 300, ready to be switched on again.
    if (warning._value > 0) {
        _warningCount->setValue(warning._value);
    }
    _warningBox->setChecked(warning._value > 0);
}

// Folds both widgets into the one number that GetCleanWarn reads back: ticked at 300 sends 300,
// unticked sends 0 whatever the count. It uses both pointers untested, so connect it only where
// both exist, as the constructor does.
void CleaningWidget::EnableCleaningWarning()
{
    emit SetCleanWarn(NuvVariant(_warningBox->isChecked() ? _warningCount->value() : 0));
}
