#pragma once

#include "CardCleaningStep.h"

class SendCmdAdhesiveCardCleaning;

// The step "Adhesive cleaning card": a card seen in the feeder starts
// "Scp;Adhesive card", except on printers that start the cleaning themselves
// (the card goes into the front slot after Next): there only Next starts it,
// and only while the page waits for the card. After the printer's "OK" Next
// and Exit are given back at once; after a refusal the page waits again,
// with Exit. Back is hidden on entry. GUI thread.
class AdhesiveCardCleaning : public CardCleaningStep
{
    Q_OBJECT

public:
    AdhesiveCardCleaning(DeviceHandler& handler, QWidget* parent = nullptr);

    ImagePane* getCardPane() const { return _getCardPane; }
    ImagePane* filmPane() const { return _filmPane; }
    ImagePane* insertPane() const { return _insertPane; }
    ImagePane* removePane() const { return _removePane; }

    void GetStatusInfos(const GenericInfos& infos) override;

public slots:
    void commandResult(SendCmdAdhesiveCardCleaning* command);
    void switchToBeforeState() override;
    void launchCleaning() override;
    void switchToAfterState() override;

protected:
    void internalSetupUi(DeviceHandler& handler) override;
    void internalSetAsCurrentPage() override;
    void internalDoAction() override;

private:
    ImagePane* _getCardPane = nullptr;
    ImagePane* _filmPane = nullptr;
    ImagePane* _insertPane = nullptr;
    ImagePane* _removePane = nullptr;
    bool _autoStart = false;
};
