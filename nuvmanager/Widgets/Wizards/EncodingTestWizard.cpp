/*
 * Runs the operator through a check of a PC/SC encoder: advice, printer preparation, choice of
 * reader and card type, then the test. EncodSelection is the link between the choice and the test,
 * as it finds the next page and hands it the reader name and card type as soon as they change. Its
 * comboBoxSelectionChanged and cardOptToggled each record one half of the choice, and the page
 * counts as done only when both are present.
 */
#include "EncodingTestWizard.h"

#include "DeviceHandler.h"
#include "NuvComboBox.h"
#include "PCSCTesting.h"
#include "PreparePrinter.h"

#include <nuvmanager/PortablePCSC.h>

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVariant>

#include <iterator>

namespace {

// The position in this table ties a text to its label: PrepareEncodTest creates one label per
// entry and later fills them by the same index.
const char* const kPreparationTexts[] = {
    "The PC/SC encoder checking wizard lets you carry out a basic check on the operation of a PC/SC encoder "
    "in the printer by reading the ATR code.",
    "Before you start, please make sure that:",
    "1. The PC/SC driver for the encoder is correctly installed on your computer",
    "2. Your test cards are compatible with the encoder",
};

const char* const kEncoderCaption = "Select the encoder you want to check:";
const char* const kCardTypeCaption = "Select the type of card to check:";
const char* const kContact = "Contact smart card";
const char* const kContactless = "Contactless smart card (RFID)";
// The radio buttons carry their card type under this name, and cardOptToggled reads it back from
// whichever button sent the signal.
const char* const kCardTypeProperty = "cardType";

constexpr int kCardTypeSpacing = 20;

} // namespace

EncodingTestWizard::EncodingTestWizard(DeviceHandler& handler, QWidget* parent)
    : GenericWizardWidget(handler, "Start PC/SC encoder control wizard", "", parent)
{
    createPages(handler);
    initFirstPage();
    setObjectTranslator(this);
    translateUi();
}

void EncodingTestWizard::createPages(DeviceHandler& handler)
{
    // The order matters beyond what the operator sees: EncodSelection reaches PCSCTesting through
    // getNextPage, so a page put between them would make its cast fail and the choices would not
    // be handed over.
    addPage(new PrepareEncodTest(handler));
    addPage(new PreparePrinter(handler));
    addPage(new EncodSelection(handler));
    addPage(new PCSCTesting(handler));
}

// --- Preparing the printer -------------------------------------------------------

PrepareEncodTest::PrepareEncodTest(DeviceHandler& handler, QWidget* parent)
    : GenericWizardStep(handler, "Preparing the printer", parent)
{
    setupWidget(handler);
    translateUi();
}

void PrepareEncodTest::internalSetupUi(DeviceHandler& /*handler*/)
{
    for (int i = 0; i < int(std::size(kPreparationTexts)); ++i) {
        auto* label = new QLabel(this);
        label->setWordWrap(true);
        // The labels stay empty here; translateUi gives them their text, so a change of language
        // needs no new widgets.
        contentLayout()->addWidget(label);
        _labels.append(label);
    }
    contentLayout()->addStretch();
    setMessage(InfoMessage, "Only encoders connected via USB can be tested.", true);
}

void PrepareEncodTest::translateUi()
{
    GenericWizardStep::translateUi();
    const char* context = metaObject()->className();
    for (int i = 0; i < _labels.size(); ++i) {
        _labels.at(i)->setText(findTrad(kPreparationTexts[i], context));
    }
}

void PrepareEncodTest::internalSetAsCurrentPage()
{
    // The page only gives advice, so each entry reports it as done at once.
    _actionsDone = true;
    emit allActionsDone(true);
}

// --- Selecting encoder and card type -----------------------------------------------

EncodSelection::EncodSelection(DeviceHandler& handler, QWidget* parent)
    : GenericWizardStep(handler, "Selecting encoder and card type to check", parent)
{
    setupWidget(handler);
    translateUi();
    // The connections come after setupWidget, which creates the widgets, and before the first
    // refresh, so that filling the list already passes through comboBoxSelectionChanged.
    connect(_refreshButton, &QPushButton::clicked, this, &EncodSelection::refreshEncoders);
    connect(_encoderBox, &QComboBox::currentIndexChanged, this, &EncodSelection::comboBoxSelectionChanged);
    connect(_contactButton, &QRadioButton::toggled, this, &EncodSelection::cardOptToggled);
    connect(_contactlessButton, &QRadioButton::toggled, this, &EncodSelection::cardOptToggled);
    refreshEncoders();
}

void EncodSelection::internalSetupUi(DeviceHandler& /*handler*/)
{
    _encoderCaption = new QLabel(this);
    contentLayout()->addWidget(_encoderCaption);
    auto* encoderRow = new QHBoxLayout;
    _encoderBox = new NuvComboBox(this);
    _refreshButton = new QPushButton(this);
    _refreshButton->setObjectName(QStringLiteral("refreshButton"));
    // No text and no icon of its own: the style sheet draws the refresh
    // picture of the lists' refresh buttons by this name; an icon set here
    // would be drawn over it.
    encoderRow->addWidget(_encoderBox, 1);
    encoderRow->addWidget(_refreshButton);
    contentLayout()->addLayout(encoderRow);
    contentLayout()->addSpacing(kCardTypeSpacing);

    _cardTypeCaption = new QLabel(this);
    contentLayout()->addWidget(_cardTypeCaption);
    _cardTypeBox = new QGroupBox(this);
    _cardTypeBox->setFlat(true);
    _cardTypeBox->setStyleSheet(QStringLiteral("border:0;"));
    auto* cardTypes = new QVBoxLayout(_cardTypeBox);
    // Both buttons share this parent, which makes them exclude each other without a button group;
    // enabling or disabling the box acts on the two together.
    _contactButton = new QRadioButton(_cardTypeBox);
    _contactButton->setProperty(kCardTypeProperty, PCSCTesting::kContactCard);
    _contactlessButton = new QRadioButton(_cardTypeBox);
    _contactlessButton->setProperty(kCardTypeProperty, PCSCTesting::kContactlessCard);
    cardTypes->addWidget(_contactButton);
    cardTypes->addWidget(_contactlessButton);
    contentLayout()->addWidget(_cardTypeBox);
}

void EncodSelection::translateUi()
{
    GenericWizardStep::translateUi();
    const char* context = metaObject()->className();
    _encoderCaption->setText(findTrad(kEncoderCaption, context));
    _cardTypeCaption->setText(findTrad(kCardTypeCaption, context));
    _contactButton->setText(findTrad(kContact, context));
    _contactlessButton->setText(findTrad(kContactless, context));
}

void EncodSelection::reportDone(bool done)
{
    _actionsDone = done;
    emit allActionsDone(done);
}

// Rebuilds the list from nothing, with the blank entry at index 0 and the readers from index 1:
// two readers give indexes 1 and 2. The earlier selection is not restored, so the operator chooses
// again even if the same reader is still there.
void EncodSelection::refreshEncoders()
{
    log("refreshEncoders");
    _encoders.clear();
    _encoderBox->clear();
    _encoderBox->insertItem(0, QString());
    PortablePCSC readers;
    // When PC/SC cannot be initialised, the list holds just the blank entry and the page cannot be
    // completed until a later refresh finds a reader.
    if (readers.Initialize()) {
        for (auto it = readers.FirstReader(); it != readers.LastReader(); ++it) {
            _encoders.append(QString::fromUtf8(it->c_str()));
        }
    }
    log("refreshEncoders", QStringLiteral("encodersList=") + _encoders.join(QLatin1Char(';')));
    _encoderBox->insertItems(1, _encoders);
    // A checked card type button stays checked through a refresh, yet the page is not done because
    // no reader is chosen.
    reportDone(false);
}

void EncodSelection::comboBoxSelectionChanged(int index)
{
    log("comboBoxSelectionChanged", QStringLiteral("encoder index=%1").arg(index));
    // Index 0 is the blank entry; -1, no entry at all, while the list is
    // emptied, chooses no reader either.
    _encoderChosen = index > 0;
    // The card type can be changed only while a reader is chosen; a button checked earlier keeps
    // its state while disabled.
    _cardTypeBox->setEnabled(_encoderChosen);
    // The cast gives null when there is no next page or it is of another class, and the name is
    // then not passed on. For the blank entry the name passed is an empty text.
    if (auto* testing = dynamic_cast<PCSCTesting*>(getNextPage())) {
        testing->setEncoderName(_encoderBox->currentText());
    }
    reportDone(_cardTypeChosen && _encoderChosen);
}

void EncodSelection::cardOptToggled(bool checked)
{
    log("cardOptToggled", QStringLiteral("checked=") + (checked ? "true" : "false"));
    // Going from one button to the other calls this slot twice: first with false from the button
    // being released, then with true from the new one. The page is briefly not done, and the
    // second call settles the final state.
    if (!checked) {
        _cardTypeChosen = false;
        reportDone(false);
        return;
    }
    auto* testing = dynamic_cast<PCSCTesting*>(getNextPage());
    // Both buttons use this slot, so the sender tells which card type was chosen. A direct call
    // has no sender and leaves the type in the test page unchanged.
    if (testing != nullptr && sender() != nullptr) {
        testing->setCardType(sender()->property(kCardTypeProperty).toInt());
    }
    _cardTypeChosen = true;
    reportDone(_encoderChosen);
}

void EncodSelection::internalSetAsCurrentPage()
{
    // Read from the widgets and not from the recorded flags, so coming back to the page reports
    // what the operator sees: a reader at index 1 with a checked button is done, the blank entry
    // is not.
    const bool reader = _encoderBox->currentIndex() > 0;
    const bool cardType = _contactButton->isChecked() || _contactlessButton->isChecked();
    reportDone(reader && cardType);
}
