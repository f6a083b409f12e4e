#pragma once

#include "CardCleaningStep.h"

#include <chrono>

class GenericSendCmdInfos;
class ImagePane;
class ManagerTimer;
class SendCmdAdhesiveCardCleaning;
class SendCmdSetStandardOutput;

// The pages of the Brisca family's cleaning (retransfer printers with a blue
// film cassette and an orange ribbon cassette behind a side door, an optional
// laminator): the regular wizard builds them for a regular cleaning, the
// advanced one for an advanced cleaning. Each page judges the printer from
// its status and enables Next once the operator has done what it asks. GUI
// thread.
enum class BriscaCleaningType : int
{
    Advanced = 0,
    Regular = 1,
};

// The step "Prerequisites": the cleaning card and the swab; Next at once.
class PreRequestesBrisca : public GenericWizardStep
{
    Q_OBJECT

public:
    PreRequestesBrisca(DeviceHandler& handler, BriscaCleaningType type, QWidget* parent = nullptr);

    void translateUi() override;

protected:
    void internalSetupUi(DeviceHandler& handler) override;

private:
    BriscaCleaningType _type;
    ImagePane* _swabPane = nullptr;
};

// The step "Cassettes axes cleaning": Next only while the side door is open.
class CassettesAxesCleaningBrisca : public GenericWizardStep
{
    Q_OBJECT

public:
    CassettesAxesCleaningBrisca(DeviceHandler& handler, QWidget* parent = nullptr);

    void translateUi() override;
    ImagePane* cassettesPane() const { return _panes[0]; }

    void GetStatusInfos(const GenericInfos& infos) override;

protected:
    void internalSetupUi(DeviceHandler& handler) override;
    void internalSetAsCurrentPage() override;

private:
    ImagePane* _panes[3] = {};
};

// The step "Print head cleaning": once the side door closes the page waits
// kCheckDelay (busy dialog) for the printer to settle, then judges whether
// film and ribbon are out; the verdict is taken again only after the door has
// been opened and closed again.
class PrintHeadCleaningBrisca : public GenericWizardStep
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kCheckDelay{5000};

    PrintHeadCleaningBrisca(DeviceHandler& handler, BriscaCleaningType type, QWidget* parent = nullptr);

    void translateUi() override;
    ImagePane* doorPane() const { return _doorPane; }
    bool waiting() const { return _waiting; }
    bool consumablesRemoved() const { return _consumablesRemoved; }

    void GetStatusInfos(const GenericInfos& infos) override;

public slots:
    void checkRibbonsStatus();

protected:
    void internalSetupUi(DeviceHandler& handler) override;
    void internalSetAsCurrentPage() override;

private:
    BriscaCleaningType _type;
    bool _coverClosed = false;
    bool _consumablesRemoved = false;
    bool _waiting = false;
    ManagerTimer* _timer = nullptr;
    ImagePane* _headPane = nullptr;
    ImagePane* _doorPane = nullptr;
};

// The step "Adhesive cleaning card": a card seen (in the rear slot, or with a
// laminator at the front slot) starts "Scp;a card"; after the printer's "OK"
// Next once the card is taken out. With a laminator and the output tray on
// MANUAL, the tray is set to STANDARD for the cleaning and put back when the
// page ends, however it ends. A printer without the cleaning command's
// handler starts nothing. Back is hidden on entry.
class AdhesiveCardCleaningBrisca : public CardCleaningStep
{
    Q_OBJECT

public:
    static constexpr int kManualOutput = 4;

    AdhesiveCardCleaningBrisca(DeviceHandler& handler, QWidget* parent = nullptr);

    void translateUi() override;
    QWidget* instructionArea() const { return _beforeView; }
    QWidget* removalArea() const { return _afterView; }
    ImagePane* insertPane() const { return _insertPane; }

    // Puts back an output tray the page switched; nothing when it switched
    // none. The wizard calls it when it is left or finished.
    void restoreOutputTray();

    void GetStatusInfos(const GenericInfos& infos) override;
    void GetCardOutputTray(const GenericInfos& infos) override;

public slots:
    void switchToBeforeState() override;
    void launchCleaning() override;
    void switchToAfterState() override;
    void commandResult(SendCmdAdhesiveCardCleaning* command);

protected:
    void internalSetupUi(DeviceHandler& handler) override;
    void internalSetAsCurrentPage() override;

private:
    QString _code;
    bool _canSetStandard = false;
    bool _afterState = false;
    bool _laminator = false;
    int _outputTray = -1;
    int _rememberedOutputTray = -1;
    ImagePane* _getCardPane = nullptr;
    ImagePane* _filmPane = nullptr;
    ImagePane* _insertPane = nullptr;
    ImagePane* _removePane = nullptr;
};

// The step "Cleaning process end": film, ribbon and cassettes back in (and,
// for an advanced cleaning, the gauge and the cards); Finish at once.
class CleaningFinishBrisca : public GenericWizardStep
{
    Q_OBJECT

public:
    CleaningFinishBrisca(DeviceHandler& handler, BriscaCleaningType type, QWidget* parent = nullptr);

    void translateUi() override;
    ImagePane* cassettesPane() const { return _panes[1]; }
    ImagePane* cardsPane() const { return _panes[3]; }

    void GetStatusInfos(const GenericInfos& infos) override;

signals:
    void hidePreviousButton();

protected:
    void internalSetupUi(DeviceHandler& handler) override;
    void internalSetAsCurrentPage() override;

private:
    BriscaCleaningType _type;
    ImagePane* _panes[4] = {};
};
