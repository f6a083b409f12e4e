#pragma once

#include "GenericWizardStep.h"

class CleaningWizard;
class ImagePane;
class SendCmdDisableManualInput;

// The pages that the advanced and the regular cleaning wizards share around
// the cleaning itself. GUI thread.

// The step "Prerequisites": the cleaning card, the pen and the swab to have
// at hand; Next at once.
class PreRequestes : public GenericWizardStep
{
    Q_OBJECT

public:
    enum CleanPrerequests : int
    {
        TShapedCardPrerequests = 0,
        AdhesiveCardPrerequests = 1,
    };

    PreRequestes(DeviceHandler& handler, CleanPrerequests kind, QWidget* parent = nullptr);

    void translateUi() override;

    ImagePane* cardPane() const { return _cardPane; }
    ImagePane* penPane() const { return _penPane; }
    ImagePane* swabPane() const { return _swabPane; }

protected:
    void internalSetupUi(DeviceHandler& handler) override;

private:
    CleanPrerequests _kind;
    bool _advanced = false;
    ImagePane* _cardPane = nullptr;
    ImagePane* _penPane = nullptr;
    ImagePane* _swabPane = nullptr;
};

// The step "Preparing printer for cleaning": each entry switches a printer
// that takes cards by hand to its feeder (the card in the slot is given
// out) and saves the tray it had in the owning wizard, which puts it back at
// the end; Next once the feeder is empty, the ribbon out and the cover
// closed.
class PrepareForCleaning : public GenericWizardStep
{
    Q_OBJECT

public:
    // `isAdvancedWizard`: the owner is an AdvancedCleaningWizard, else a
    // RegularCleaningWizard; the tray is saved only into an owner of that kind.
    PrepareForCleaning(DeviceHandler& handler, QWidget* parent, bool isAdvancedWizard);

    void translateUi() override;

    // Set by the creating wizard right after construction; not owned.
    CleaningWizard* cleaningWizard = nullptr;

    ImagePane* feederPane() const { return _feederPane; }
    ImagePane* ribbonPane() const { return _ribbonPane; }
    ImagePane* gaugePane() const { return _gaugePane; }

    void GetStatusInfos(const GenericInfos& infos) override;

signals:
    void sendUnsetInputTrayManual(SendCmdDisableManualInput* command);

public slots:
    void unsetManualInputTrayResult(SendCmdDisableManualInput* command);

protected:
    void internalSetupUi(DeviceHandler& handler) override;
    void internalSetAsCurrentPage() override;

private:
    bool _isAdvancedWizard;
    bool _canSend = false;
    bool _feederReady = false;
    bool _ribbonReady = false;
    bool _coverClosed = false;
    bool _rewriteMode = false;
    ImagePane* _feederPane = nullptr;
    ImagePane* _ribbonPane = nullptr;
    ImagePane* _gaugePane = nullptr;
};

// The step "Cleaning process end": how to put the printer back into service
// (ribbon or cover, gauge, cards); Finish at once, the icons only inform.
class AdvanceCleaningFinish : public GenericWizardStep
{
    Q_OBJECT

public:
    AdvanceCleaningFinish(DeviceHandler& handler, QWidget* parent, bool isAdvancedWizard);

    void translateUi() override;

    CleaningWizard* cleaningWizard = nullptr;

    ImagePane* ribbonPane() const { return _ribbonPane; }
    ImagePane* coverPane() const { return _coverPane; }
    ImagePane* gaugePane() const { return _gaugePane; }
    ImagePane* cardsPane() const { return _cardsPane; }

    void GetStatusInfos(const GenericInfos& infos) override;

protected:
    void internalSetupUi(DeviceHandler& handler) override;
    void internalSetAsCurrentPage() override;

private:
    bool _isAdvancedWizard;
    bool _rewriteMode = false;
    ImagePane* _ribbonPane = nullptr;
    ImagePane* _coverPane = nullptr;
    ImagePane* _gaugePane = nullptr;
    ImagePane* _cardsPane = nullptr;
};

// The owning wizard when it is of the kind the page was built for, else null.
CleaningWizard* ownerOfKind(CleaningWizard* wizard, bool advanced);
