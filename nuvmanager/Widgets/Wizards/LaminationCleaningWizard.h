#pragma once

#include "CardCleaningStep.h"
#include "GenericWizardWidget.h"

class QLabel;
class SendCmdLaminationCleaning;

// The lamination module cleaning wizard: the prerequisites, the module's
// preparation, then the cleaning with an adhesive card put into the module
// (both modules in one cycle where two are fitted). Finish has the
// lamination data read again; Exit does not. GUI thread.
class LaminationCleaningWizard : public GenericWizardWidget
{
    Q_OBJECT

public:
    LaminationCleaningWizard(DeviceHandler& handler, QWidget* parent = nullptr);

    QString getWizardName() const override { return QStringLiteral("LaminationCleaningWizard"); }
    void createPages(DeviceHandler& handler) override;
    void wizardFinished() override;

signals:
    void cleaningFinished();

public slots:
    void hidePreviousButton();
};

// The step "Prerequisites": the adhesive card to have at hand; Next at once.
class PreRequestesLamCleaning : public GenericWizardStep
{
    Q_OBJECT

public:
    PreRequestesLamCleaning(DeviceHandler& handler, QWidget* parent = nullptr);

    void translateUi() override;

protected:
    void internalSetupUi(DeviceHandler& handler) override;
    void internalSetAsCurrentPage() override;

private:
    QList<QLabel*> _labels;
};

// The step "Preparing the lamination module": Next while the printer reports
// the laminator ready for cleaning.
class PrepareLamForCleaning : public GenericWizardStep
{
    Q_OBJECT

public:
    PrepareLamForCleaning(DeviceHandler& handler, QWidget* parent = nullptr);

    ImagePane* pane() const { return _pane; }

    void GetStatusInfos(const GenericInfos& infos) override;

protected:
    void internalSetupUi(DeviceHandler& handler) override;
    void internalSetAsCurrentPage() override;

private:
    ImagePane* _pane = nullptr;
};

// The step "Cleaning phase": a card seen in the laminator while it is ready
// for cleaning starts "Scp;L" under the busy dialog; "OK" shows the
// completion text with Finish, a refusal waits for the card again. GUI
// thread.
class LaminationCleaning : public CardCleaningStep
{
    Q_OBJECT

public:
    LaminationCleaning(DeviceHandler& handler, QWidget* parent = nullptr);

    void translateUi() override;

    ImagePane* insertPane() const { return _insertPane; }
    QLabel* doneLabel() const { return _doneLabel; }

    void GetStatusInfos(const GenericInfos& infos) override;

public slots:
    void commandResult(SendCmdLaminationCleaning* command);
    void switchToBeforeState() override;
    void launchCleaning() override;
    void switchToAfterState() override;

protected:
    void internalSetupUi(DeviceHandler& handler) override;
    void internalSetAsCurrentPage() override;

private:
    ImagePane* _cardPane = nullptr;
    ImagePane* _insertPane = nullptr;
    QLabel* _doneLabel = nullptr;
    bool _readyForCleaning = false;
};
