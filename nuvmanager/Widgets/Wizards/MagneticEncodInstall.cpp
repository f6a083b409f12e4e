/*
 * Builds the magnetic encoder wizard and its first page, where the choice between installation and
 * calibration sets the route. Each toggle of a choice button sets or clears a jump over pages 1 to
 * 4, tells the page at index 5 whether they are skipped and enables or disables Next. The page
 * order laid down in createPages and the indices used by the choice page depend on each other and
 * must change together.
 */
#include "MagneticEncodInstall.h"

#include "AdjustingMagEncoder.h"
#include "DeviceHandler.h"
#include "MagEncoderSteps.h"
#include "NuvTranslatedControls.h"

#include <QBoxLayout>
#include <QRadioButton>

namespace {

constexpr int kBriscaFamily = 3;
constexpr const char* kOperationContext = "OperationTypeSelection";

} // namespace

MagneticEncodInstall::MagneticEncodInstall(DeviceHandler& handler, QWidget* parent)
    : GenericWizardWidget(handler, "Magnetic encoding module installation wizard", "", parent)
{
    createPages(handler);
    initFirstPage();
    setObjectTranslator(this);
    translateUi();
    // The receiver is in both cases the page at index 5, where calibration lands. On the Brisca
    // family _removeCards stays null and cannot be connected, so the adjustment page takes the
    // signal itself.
    if (handler.getHardwareFamily() == kBriscaFamily) {
        connect(_operation, &OperationTypeSelection::skipInstallationSteps, _adjustment,
                &AdjustingMagEncoder::skipInstallationSteps);
    } else {
        connect(_operation, &OperationTypeSelection::skipInstallationSteps, _removeCards,
                &RemoveCards::skipInstallationSteps);
    }
}

void MagneticEncodInstall::createPages(DeviceHandler& handler)
{
    _operation = new OperationTypeSelection(handler);
    auto* prepare = new PreparePrinterOff(handler);
    auto* encoder = new MagEncoderInstalation(handler);
    auto* flywheel = new FlywheelInstalation(handler);
    auto* connectPrinter = new ConnectPrinter(handler);
    if (handler.getHardwareFamily() != kBriscaFamily) {
        _removeCards = new RemoveCards(handler);
    }
    _adjustment = new AdjustingMagEncoder(handler);
    // The pointers are of different classes, so the element type of the list is spelled out. The
    // order here gives the indices 0 to 4.
    for (GenericWizardStep* page :
         std::initializer_list<GenericWizardStep*>{_operation, prepare, encoder, flywheel, connectPrinter}) {
        addPage(page);
    }
    // Index 5 falls on _removeCards or, where that is null, on _adjustment, so kAfterInstallation
    // holds for both layouts. A page added before this point would shift the jump target and the
    // step lists.
    if (_removeCards != nullptr) {
        addPage(_removeCards);
    }
    addPage(_adjustment);
}

void MagneticEncodInstall::reinitWizard()
{
    // Cleared first because page 0, once shown again, reads the buttons to decide on Next.
    if (_operation != nullptr) {
        _operation->resetUserSelection();
    }
    GenericWizardWidget::reinitWizard();
}

OperationTypeSelection::OperationTypeSelection(DeviceHandler& handler, QWidget* parent)
    : GenericWizardStep(handler, "Operation type", parent)
{
    _hasAction = true;
    setupWidget(handler);
    translateUi();
    setInternalConnections();
}

void OperationTypeSelection::internalSetupUi(DeviceHandler& /*handler*/)
{
    _question = new NuvQLabel(this, "Please select the type of operation to be performed", kOperationContext);
    contentLayout()->addWidget(_question);
    contentLayout()->addSpacing(4);
    _installation = new QRadioButton(this);
    contentLayout()->addWidget(_installation);
    _calibration = new QRadioButton(this);
    contentLayout()->addWidget(_calibration);
}

void OperationTypeSelection::translateUi()
{
    GenericWizardStep::translateUi();
    // Both buttons are created in the same call, so the test on one covers the other.
    if (_installation != nullptr) {
        _installation->setText(findTrad("Installation of a magnetic encoding module", kOperationContext));
        _calibration->setText(findTrad("Calibration of a magnetic encoding module", kOperationContext));
    }
}

void OperationTypeSelection::setInternalConnections()
{
    connect(_installation, &QRadioButton::toggled, this, &OperationTypeSelection::enableNextPageButton);
    connect(_calibration, &QRadioButton::toggled, this, &OperationTypeSelection::enableNextPageButton);
}

// Going from one choice to the other toggles both buttons and runs this slot twice; since the
// state is read from the buttons, the last run leaves the right result. Calibration gives jump 5,
// skip true, Next on; installation gives no jump, skip false, Next on; no choice gives no jump,
// skip false, Next off.
void OperationTypeSelection::enableNextPageButton(bool /*checked*/)
{
    const bool calibration = _calibration != nullptr && _calibration->isChecked();
    log("enableNextPageButton",
        QStringLiteral("checked=") +
            (_calibration == nullptr ? QStringLiteral("NULL")
                                     : (calibration ? QStringLiteral("true") : QStringLiteral("false"))));
    if (calibration) {
        setNextIndexJump(kAfterInstallation);
    } else {
        clearNextIndexJump();
    }
    emit skipInstallationSteps(calibration);
    emit allActionsDone(calibration || (_installation != nullptr && _installation->isChecked()));
}

void OperationTypeSelection::internalSetAsCurrentPage()
{
    // Undoes the marking left by an earlier calibration when the user comes back to this page.
    emit enableSteps({1, 2, 3, 4, 5});
    enableNextPageButton(false);
}

void OperationTypeSelection::internalDoAction()
{
    // Index 5 is left out of the list: it is the page calibration jumps to. Nothing is sent to the
    // printer here, so the result follows at once.
    emit disableSteps(_calibration->isChecked() ? QList<int>{1, 2, 3, 4} : QList<int>{});
    emit doActionResult(0);
}

// Unchecking a checked button emits toggled, so enableNextPageButton also drops the jump and
// disables Next.
void OperationTypeSelection::resetUserSelection()
{
    log("resetUserSelection");
    // An exclusive pair cannot be emptied otherwise.
    for (QRadioButton* button : {_installation, _calibration}) {
        button->setAutoExclusive(false);
    }
    for (QRadioButton* button : {_installation, _calibration}) {
        button->setChecked(false);
    }
    // Exclusive again only once both are clear, so that the next click on one button unchecks the
    // other.
    for (QRadioButton* button : {_installation, _calibration}) {
        button->setAutoExclusive(true);
    }
}
