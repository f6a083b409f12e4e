#pragma once

#include "GenericWizardStep.h"
#include "GenericWizardWidget.h"

class AdjustingMagEncoder;
class NuvQLabel;
class OperationTypeSelection;
class QRadioButton;
class RemoveCards;

// The magnetic encoder wizard: the operation choice, then either the
// fitting of an encoder (printer off, encoder, flywheel, printer on again,
// feeder emptied, adjustment) or the adjustment alone. The Brisca family
// has no remove-cards page (six pages, seven elsewhere); the adjustment is
// always the last one. Nothing is sent to the printer when the wizard is
// left. GUI thread.
class MagneticEncodInstall : public GenericWizardWidget
{
    Q_OBJECT

public:
    MagneticEncodInstall(DeviceHandler& handler, QWidget* parent = nullptr);

    QString getWizardName() const override { return QStringLiteral("MagneticEncodInstall"); }
    // The choice is cleared, then every page reinitialised and page 0 shown.
    void reinitWizard() override;
    void createPages(DeviceHandler& handler) override;

private:
    OperationTypeSelection* _operation = nullptr;
    RemoveCards* _removeCards = nullptr;
    AdjustingMagEncoder* _adjustment = nullptr;
};

// "Operation type": installation or calibration of the encoder. Next
// is enabled once a choice is made; calibration jumps to the page at
// index 5 and marks the installation pages as skipped in the step list.
class OperationTypeSelection : public GenericWizardStep
{
    Q_OBJECT

public:
    // The page both routes share: the first after the installation pages.
    static constexpr int kAfterInstallation = 5;

    OperationTypeSelection(DeviceHandler& handler, QWidget* parent = nullptr);

    void translateUi() override;
    void resetUserSelection();

    NuvQLabel* questionLabel() const { return _question; }
    QRadioButton* installationButton() const { return _installation; }
    QRadioButton* calibrationButton() const { return _calibration; }

signals:
    void skipInstallationSteps(bool skip);

public slots:
    // The argument is not read: both buttons are.
    void enableNextPageButton(bool checked);

protected:
    void internalSetupUi(DeviceHandler& handler) override;
    void internalSetAsCurrentPage() override;
    void internalDoAction() override;

private:
    void setInternalConnections();

    NuvQLabel* _question = nullptr;
    QRadioButton* _installation = nullptr;
    QRadioButton* _calibration = nullptr;
};
