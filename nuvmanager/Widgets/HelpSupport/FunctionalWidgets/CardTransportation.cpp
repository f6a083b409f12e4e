/*
 * Lays out the card transport test: a card count, a flip option and the run button. The two inputs
 * push their values into the ButtonDiagWidget as they change, and that widget reads them when it
 * builds its command, so nothing is collected here at the start of a run. Device information
 * decides whether the flip option can be seen.
 */
#include "CardTransportation.h"

#include "ButtonDiagWidget.h"
#include "InfosClasses.h"
#include "NuvQSpinBox.h"
#include "NuvTranslatedControls.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace {

const char* const kTitle = "QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransportTitle";
const char* const kCardsLbl = "QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransport_SpinBoxLbl";
const char* const kFlipLbl = "QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransport_ToggleLbl";
constexpr int kValueDelayMs = 1000;

QWidget* gap(QWidget* parent, int height)
{
    auto* widget = new QWidget(parent);
    widget->setMinimumHeight(height);
    return widget;
}

} // namespace

CardTransportation::CardTransportation(DeviceHandler& handler, QWidget* parent)
    : FunctionalWidget(handler, kTitle, parent), _handler(&handler)
{
    _advancedOnly = 1;
    setLineVisible(false);
    CardTransportation::setupWidget();
    if (_titleSection != nullptr) {
        _titleSection->translateUi();
    }
    connectSetting(handler, GenericInfos::IT_DeviceInfos, true);
}

void CardTransportation::setupWidget()
{
    auto* grid = new QGridLayout;
    auto* cardsLabel = new NuvQLabel(this, kCardsLbl, "");
    cardsLabel->setMinimumHeight(24);
    _cards = new NuvQSpinBox(kValueDelayMs, this);
    _cards->setObjectName(QStringLiteral("numberOfCardsInserted"));
    // Raises the initial value to 1, which equals the run block's default card count. A run with
    // the box untouched thus sends 1, although valueChanged is connected only later.
    _cards->setMinimum(1);
    grid->addWidget(cardsLabel, 0, 0);
    grid->addWidget(_cards, 0, 1);
    grid->addWidget(gap(this, 4), 1, 0);

    auto* flipLabel = new NuvQLabel(this, kFlipLbl, "");
    flipLabel->setMinimumHeight(24);
    _flipLabel = flipLabel;
    _flipContainer = new QWidget(this);
    auto* flipLayout = new QVBoxLayout(_flipContainer);
    flipLayout->setContentsMargins(0, 1, 0, 1);
    flipLayout->setSpacing(0);
    _flip = new NuvQCheckBox(_flipContainer, "");
    _flip->setObjectName(QStringLiteral("testFlipOver"));
    flipLayout->addWidget(_flip);
    // Label and check box stay hidden until GetDeviceInfos reports a flip unit.
    _flipLabel->hide();
    _flipContainer->hide();
    grid->addWidget(_flipLabel, 2, 0);
    grid->addWidget(_flipContainer, 2, 1);
    grid->addWidget(gap(this, 4), 3, 0);

    _run =
        new ButtonDiagWidget(*_handler, this, DeviceHandler::CardTransportRunTest, ButtonDiagWidget::Printer);
    _run->setMaximumWidth(270);
    _run->setMinimumHeight(40);
    _run->setEnabled(true);
    grid->addWidget(_run, 4, 0, 1, 2);
    grid->setColumnStretch(2, 1);
    grid->setHorizontalSpacing(8);
    grid->setContentsMargins(0, 4, 0, 0);
    mainLayout()->addLayout(grid);
    mainLayout()->addStretch();

    // clicked fires for user action only, so a setChecked call from code would not reach the run
    // block.
    connect(_flip, &QCheckBox::clicked, _run, [this](bool checked) { _run->setWithFlip(checked); });
    connect(_cards, &QSpinBox::valueChanged, _run, [this](int value) { _run->setCardCount(value); });
}

// Relies on being connected for IT_DeviceInfos only, since the cast is unchecked. The label and
// the container are switched together to keep the grid row consistent.
void CardTransportation::GetDeviceInfos(const GenericInfos& gi)
{
    const bool dualSided = static_cast<const DeviceInfos&>(gi).hasFlip();
    _flipLabel->setVisible(dualSided);
    _flipContainer->setVisible(dualSided);
}
