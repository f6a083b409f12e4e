#pragma once

#include "CardCleaningStep.h"

class QLabel;
class SendCmdTCardCleaning;

// The step "'T'-shaped cleaning card": a card seen in the feeder while the
// page waits starts "Scp;T card" at once; after the printer's "OK" the page
// asks for the card to be taken out and gives Next once the feeder is empty
// again. A refused cleaning goes back to waiting, so a card still in the
// feeder starts it again at the next status. Back stays until the cleaning
// succeeded. GUI thread.
class TShapedCardCleaning : public CardCleaningStep
{
    Q_OBJECT

public:
    TShapedCardCleaning(DeviceHandler& handler, QWidget* parent = nullptr);

    void translateUi() override;

    ImagePane* cardPane() const { return _cardPane; }
    ImagePane* insertPane() const { return _insertPane; }
    ImagePane* removePane() const { return _removePane; }
    QLabel* successLabel() const { return _successLabel; }
    bool cleaningDone() const { return _cleaningDone; }

    void GetStatusInfos(const GenericInfos& infos) override;

public slots:
    void commandResult(SendCmdTCardCleaning* command);
    void switchToBeforeState() override;
    void launchCleaning() override;
    void switchToAfterState() override;

protected:
    void internalSetupUi(DeviceHandler& handler) override;
    void internalSetAsCurrentPage() override;

private:
    ImagePane* _cardPane = nullptr;
    ImagePane* _insertPane = nullptr;
    ImagePane* _removePane = nullptr;
    QLabel* _successLabel = nullptr;
    bool _cleaningDone = false;
};
