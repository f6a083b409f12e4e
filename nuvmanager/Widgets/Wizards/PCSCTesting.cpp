/*
 * Runs card reading tests through an encoder and shows how many connections succeeded and failed.
 * A choice button stores a number of cards and of tests per card; the start button turns them into
 * a contact or a contactless scenario command, according to _cardType, and opens a progress
 * dialog. The command comes back through commandResultDone, upon which the dialog is closed, the
 * counts are shown and the command is released. Printer statuses enable the start button only
 * while the feeder is not empty.
 */
#include "PCSCTesting.h"

#include "CommandLink.h"
#include "DeviceHandler.h"
#include "InfosClasses.h"
#include "NuvQSpinBox.h"
#include "NuvTranslatedControls.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <iterator>

namespace {

const char* const kContext = "PCSCTesting";
const char* const kCaption = "Select the type of test desired";
const char* const kStart = "Start tests";
const char* const kResult = "Result";
const char* const kReadsOk = "Number of reads OK";
// The three keys below go to NuvQLabel widgets together with the context, so translateUi sets no
// text for those labels.
const char* const kReadsFailedKey =
    "QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCWizard_ReadsFailedLbl";
const char* const kTestsKey = "QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCWizard_TestsLbl";
const char* const kCardsKey = "QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCWizard_CardsLbl";
const char* const kLoadCards = "Make sure you have loaded a sufficient number of cards into the printer.";

constexpr int kRowSpacing = 8;
constexpr int kResultSpacing = 25;
constexpr int kGridHorizontalSpacing = 50;
constexpr int kGridVerticalSpacing = 10;

} // namespace

PCSCTesting::PCSCTesting(DeviceHandler& handler, QWidget* parent)
    : GenericWizardStep(handler, "PC/SC testing", parent)
{
    // Must come before the connections: they use the buttons that internalSetupUi creates.
    setupWidget(handler);
    translateUi();
    connect(_startButton, &QPushButton::clicked, this, &PCSCTesting::launchTest);
    for (int i = 0; i < int(std::size(kFixedPlans)); ++i) {
        // Copied into the lambda, which outlives this loop variable.
        const FixedPlan plan = kFixedPlans[i];
        connect(_choices.at(i), &QRadioButton::toggled, this, [this, plan](bool checked) {
            // A new choice also toggles the button it replaces; that one arrives with checked
            // false and must not store its plan.
            if (checked) {
                choosePlan(plan.cards, plan.testsPerCard);
            }
        });
    }
    connect(_choices.at(CustomTests), &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) {
            choosePlan(_cardsSpin->value(), _testsSpin->value());
        }
    });
    // Whether a handler took the command is kept for playTestScenario, which refuses to start
    // without one.
    _canPlayContact = connectToCommandHandler(handler, GenericInfos::IT_SendCommandSmartScenario, this,
                                              &PCSCTesting::playContactScenario);
    _canPlayContactless = connectToCommandHandler(handler, GenericInfos::IT_SendCommandCTLessScenario, this,
                                                  &PCSCTesting::playCTLessScenario);
    connectSetting(handler, GenericInfos::IT_StatusInfos, false);
}

void PCSCTesting::internalSetupUi(DeviceHandler& /*handler*/)
{
    _caption = new QLabel(this);
    contentLayout()->addWidget(_caption);

    _choiceBox = new QGroupBox(this);
    _choiceBox->setFlat(true);
    _choiceBox->setObjectName(QStringLiteral("pcscTestGroupBox"));
    auto* choices = new QVBoxLayout(_choiceBox);
    // The buttons go into _choices in the order of kFixedPlans, so an index is valid in both. The
    // custom button is appended after them, which means that CustomTests must equal the number of
    // fixed plans.
    for (int i = 0; i < int(std::size(kFixedPlans)); ++i) {
        auto* button = new QRadioButton(_choiceBox);
        choices->addWidget(button);
        _choices.append(button);
    }
    auto* custom = new QHBoxLayout;
    custom->setContentsMargins(0, 0, 0, 0);
    // No automatic spacing: the gaps of this row come from the addSpacing calls and from the
    // minimum width of the button.
    custom->setSpacing(0);
    // Although it sits in a nested layout, the button has the same parent as the others; Qt makes
    // radio buttons exclusive by parent, so it belongs to the same group.
    auto* customButton = new QRadioButton(_choiceBox);
    // Without text the button is its round box alone, and the spin box
    // touched it: the button keeps the room a text leaves after the box, so
    // that the spin box starts where the texts of the choices above start.
    QStyleOptionButton option;
    option.initFrom(customButton);
    // The left edge of the contents rectangle is where a text would begin: if it is at x = 20, the
    // button is at least 20 pixels wide.
    customButton->setMinimumWidth(
        customButton->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, customButton).left());
    _choices.append(customButton);
    const auto newSpinBox = [this] {
        auto* spin = new NuvQSpinBox(kSpinDelayMs, _choiceBox);
        spin->setMinimum(kSpinMinimum);
        spin->setMaximum(kSpinMaximum);
        spin->setValue(kSpinInitial);
        return spin;
    };
    // The row shows tests before cards, whereas choosePlan takes cards first.
    _testsSpin = newSpinBox();
    _cardsSpin = newSpinBox();
    _testsLabel = new NuvQLabel(_choiceBox, kTestsKey, kContext);
    _cardsLabel = new NuvQLabel(_choiceBox, kCardsKey, kContext);
    custom->addWidget(customButton);
    custom->addWidget(_testsSpin);
    custom->addSpacing(kRowSpacing);
    custom->addWidget(_testsLabel);
    custom->addSpacing(kRowSpacing);
    custom->addWidget(_cardsSpin);
    custom->addSpacing(kRowSpacing);
    custom->addWidget(_cardsLabel);
    custom->addStretch();
    choices->addLayout(custom);
    contentLayout()->addWidget(_choiceBox);

    auto* startRow = new QHBoxLayout;
    _startButton = new QPushButton(this);
    _startButton->setObjectName(QStringLiteral("settingButton"));
    startRow->addWidget(_startButton);
    startRow->addStretch();
    contentLayout()->addLayout(startRow);
    contentLayout()->addSpacing(kResultSpacing);

    _resultTitle = new QLabel(this);
    _resultTitle->setObjectName(QStringLiteral("wizardSubTitle"));
    contentLayout()->addWidget(_resultTitle);
    auto* resultRow = new QHBoxLayout;
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(kGridHorizontalSpacing);
    grid->setVerticalSpacing(kGridVerticalSpacing);
    _okLabel = new QLabel(this);
    _failedLabel = new NuvQLabel(this, kReadsFailedKey, kContext);
    _okField = new QLineEdit(this);
    _okField->setReadOnly(true);
    _failedField = new QLineEdit(this);
    _failedField->setReadOnly(true);
    grid->addWidget(_okLabel, 0, 0, Qt::AlignLeft);
    grid->addWidget(_okField, 0, 1, Qt::AlignLeft);
    grid->addWidget(_failedLabel, 1, 0, Qt::AlignLeft);
    grid->addWidget(_failedField, 1, 1, Qt::AlignLeft);
    resultRow->addLayout(grid);
    resultRow->addStretch();
    contentLayout()->addLayout(resultRow);

    setMessage(InfoMessage, kLoadCards, true);
}

void PCSCTesting::translateUi()
{
    GenericWizardStep::translateUi();
    _caption->setText(findTrad(kCaption, kContext));
    for (int i = 0; i < int(std::size(kFixedPlans)); ++i) {
        _choices.at(i)->setText(findTrad(kFixedPlans[i].text, kContext));
    }
    _startButton->setText(findTrad(kStart, kContext));
    _resultTitle->setText(findTrad(kResult, kContext));
    _okLabel->setText(findTrad(kReadsOk, kContext));
}

// If the first choice is still checked from the last visit, setChecked emits no toggled signal;
// _cards and _tests then still hold its plan. Results of an earlier run are wiped, and a fresh
// status is requested for the state of the start button.
void PCSCTesting::internalSetAsCurrentPage()
{
    // Every visit starts from one test on one card.
    _choices.at(OneTestOneCard)->setChecked(true);
    _okField->clear();
    _failedField->clear();
    emit AskStatusInfos();
}

void PCSCTesting::choosePlan(int cards, int testsPerCard)
{
    _cards = cards;
    _tests = testsPerCard;
}

// Changing a spin box while the custom choice is already checked toggles nothing, so the stored
// plan can be out of date by the time of the click.
void PCSCTesting::launchTest()
{
    log("launchTest");
    // The spin boxes as they are at the click, not at the choice.
    if (_choices.at(CustomTests)->isChecked()) {
        choosePlan(_cardsSpin->value(), _testsSpin->value());
    }
    // When nothing was started, the page is not marked as done.
    if (!playTestScenario(_cards, _tests)) {
        return;
    }
    // The page counts as done from the moment the command is sent; the counts are filled in later.
    _actionsDone = true;
    emit allActionsDone(true);
}

// Returns true once the command is emitted, which says nothing about the outcome of the test. Any
// _cardType other than kContactlessCard is treated as a contact card.
bool PCSCTesting::playTestScenario(int cards, int testsPerCard)
{
    log("playTestScenario", QStringLiteral("cardsType=%1").arg(_cardType));
    // A command that no handler takes would never come back, and the busy
    // dialog has no Cancel.
    if (!(_cardType == kContactlessCard ? _canPlayContactless : _canPlayContact)) {
        log("playTestScenario", QStringLiteral("no command handler: not started"));
        return false;
    }
    if (_cardType == kContactlessCard) {
        auto* command = new SendCommandCTLessScenario;
        command->_readerName = _encoderName;
        // Cards become cycles and tests per card become attempts: a plan of 3 cards with 5 tests
        // each gives _cycles 3 and _attempts 5.
        command->_cycles = cards;
        command->_attempts = testsPerCard;
        // Connected before the command is emitted, so that its result cannot be missed. The
        // command is created without a parent, and the slot connected here releases it.
        connect(command, &SendCommandCTLessScenario::commandResultDone, this,
                &PCSCTesting::terminateCTLessScenario);
        emit playCTLessScenario(command);
    } else {
        auto* command = new SendCommandSmartScenario;
        command->_readerName = _encoderName;
        command->_cycles = cards;
        command->_attempts = testsPerCard;
        connect(command, &SendCommandSmartScenario::commandResultDone, this,
                &PCSCTesting::terminateSmartScenario);
        emit playContactScenario(command);
    }
    // Old counts must not stay visible during a new run. The result is expected after this point,
    // since showResult closes the dialog opened below and fills these two fields.
    _okField->clear();
    _failedField->clear();
    createAndDisplayProgress(this, false, 1, 0, 0);
    return true;
}

// Shared by both kinds of scenario; the two command classes are handled by separate slots that
// pass on only the counts.
void PCSCTesting::showResult(int readsOk, int readsFailed)
{
    closeAndDeleteProgressDialog();
    _okField->setText(QString::number(readsOk));
    _failedField->setText(QString::number(readsFailed));
}

void PCSCTesting::terminateSmartScenario(SendCommandSmartScenario* command)
{
    log("terminateSmartScenario");
    if (command == nullptr) {
        return;
    }
    showResult(command->_connectOk, command->_connectFailed);
    // Deferred deletion, because the command may still be in the middle of emitting the signal
    // that led here.
    command->deleteLater();
}

void PCSCTesting::terminateCTLessScenario(SendCommandCTLessScenario* command)
{
    log("terminateCTLessScenario");
    if (command == nullptr) {
        return;
    }
    showResult(command->_connectOk, command->_connectFailed);
    // Released later for the same reason as the contact command.
    command->deleteLater();
}

void PCSCTesting::GetStatusInfos(const GenericInfos& infos)
{
    log("GetStatusInfos");
    // The first status after the binding only marks the binding taken.
    bool& taken = _initializedSettings[GenericInfos::IT_StatusInfos];
    // The reference points into _initializedSettings, so setting it is remembered for the next
    // status. The start button therefore follows the feeder from the second status on.
    if (!taken) {
        taken = true;
        return;
    }
    const auto* status = dynamic_cast<const StatusInfos*>(&infos);
    // Data of another type leaves the start button as it is.
    if (status == nullptr) {
        return;
    }
    // Evaluated again at each later status, so loading cards makes the button available without
    // leaving the page.
    _startButton->setEnabled(!status->isFeederEmpty());
}
