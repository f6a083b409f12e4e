#pragma once

#include "GenericWizardStep.h"
#include "GenericWizardWidget.h"

class GenericSendCmdInfos;
class ImagePane;
class ManagerTimer;
class QLabel;
class QPushButton;
class QSpinBox;
class SendPseudoCmdLaminate;

// The laminate-only wizard: cards from the feeder go through the lamination
// module(s) without being printed, with the lamination settings of the
// printer. Finish and Exit send nothing. GUI thread.
class LaminateOnlyWizard : public GenericWizardWidget
{
    Q_OBJECT

public:
    LaminateOnlyWizard(DeviceHandler& handler, QWidget* parent = nullptr);

    QString getWizardName() const override { return QStringLiteral("LaminateOnlyWizard"); }
    void createPages(DeviceHandler& handler) override;
};

// The step "Preparing the lamination module": Next once the printer is on
// with a laminator, a film in the module(s), cards in the feeder and the
// printer cover and laminator door closed.
class PrepareForLamination : public GenericWizardStep
{
    Q_OBJECT

public:
    PrepareForLamination(DeviceHandler& handler, QWidget* parent = nullptr);

    ImagePane* powerPane() const { return _powerPane; }
    ImagePane* loadPane() const { return _loadPane; }
    void translateUi() override;

    void GetLaminationInfos(const GenericInfos& infos) override;
    void GetStatusInfos(const GenericInfos& infos) override;

protected:
    void internalSetupUi(DeviceHandler& handler) override;
    void internalSetAsCurrentPage() override;

private:
    bool ready() const;

    ImagePane* _powerPane = nullptr;
    ImagePane* _loadPane = nullptr;
    QList<QLabel*> _labels;
    bool _laminatorPresent = false;
    bool _printerOn = false;
    bool _filmReady = false;
    bool _feederLoaded = false;
    bool _coverClosed = false;
    bool _laminatorDoorClosed = false;
};

// The step "Number of cards to laminate": the count (1 to the cards left
// before the advised cleaning, at most 99) and "Start laminating", which
// sends one batch that counts down in the spin box; Cancel in the busy
// dialog stops it after the card in progress. A batch that ends with a card
// not laminated is queued again with the cards left, at most three times,
// each after a pause of kRetryPauseMs on the manager's clock.
class CardsNumberToLaminate : public GenericWizardStep
{
    Q_OBJECT

public:
    static constexpr int kMaxCards = 99;
    static constexpr int kRetries = 3;
    static constexpr int kRetryPauseMs = 100;

    CardsNumberToLaminate(DeviceHandler& handler, QWidget* parent = nullptr);

    QLabel* label() const { return _label; }
    QSpinBox* spinBox() const { return _spinBox; }
    QPushButton* startButton() const { return _button; }
    int maximum() const { return _maximum; }
    bool laminating() const { return _laminating; }
    void translateUi() override;

    void GetCleanInfos(const GenericInfos& infos) override;
    void GetStatusInfos(const GenericInfos& infos) override;

signals:
    void sendCommand(GenericSendCmdInfos* command);

public slots:
    void launchLaminating();
    void sendCmdLaminateResult(SendPseudoCmdLaminate* command);

protected:
    void internalSetupUi(DeviceHandler& handler) override;
    void internalSetAsCurrentPage() override;

private:
    void applyButtonRule();
    void retry();

    QWidget* _container = nullptr;
    QLabel* _label = nullptr;
    QSpinBox* _spinBox = nullptr;
    QPushButton* _button = nullptr;
    ManagerTimer* _retryTimer = nullptr;
    SendPseudoCmdLaminate* _retrying = nullptr;
    int _maximum = kMaxCards;
    bool _laminating = false;
    bool _laminatorReady = false;
    bool _canLaminate = false;
};
