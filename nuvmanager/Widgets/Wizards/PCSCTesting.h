#pragma once

#include "GenericWizardStep.h"

#include <QList>
#include <QString>

class NuvQLabel;
class NuvQSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class SendCommandCTLessScenario;
class SendCommandSmartScenario;

// The step "PC/SC testing" of the smart-card encoder test wizard: a test
// plan (how many cards, how many tests on each), "Start tests", which has
// the printer load the cards one after the other into the encoder station of
// the card type while the computer's reader of the encoder's name tries to
// open each, and the numbers of good and failed reads. The busy dialog has no
// Cancel: the run ends when the printer's command comes back. GUI thread.
class PCSCTesting : public GenericWizardStep
{
    Q_OBJECT

public:
    // The test plans offered, one radio button each, in this order.
    enum TestChoice : int
    {
        OneTestOneCard = 0,
        OneTestTenCards = 1,
        TenTestsOneCard = 2,
        CustomTests = 3,
    };
    // The fixed plans: the button's text and its plan. The custom plan takes
    // the values of the two spin boxes.
    struct FixedPlan
    {
        const char* text;
        int cards;
        int testsPerCard;
    };
    static constexpr FixedPlan kFixedPlans[] = {
        {"1 test on 1 card", 1, 1},
        {"1 test on 10 cards", 10, 1},
        {"10 tests on 1 card", 1, 10},
    };
    static constexpr int kSpinDelayMs = 1000;
    static constexpr int kSpinMinimum = 1;
    static constexpr int kSpinMaximum = 99;
    static constexpr int kSpinInitial = 10;

    // Card types: the contact encoder and the contactless one.
    static constexpr int kContactCard = 0;
    static constexpr int kContactlessCard = 1;

    PCSCTesting(DeviceHandler& handler, QWidget* parent = nullptr);

    void translateUi() override;

    // Written by the selection step.
    void setEncoderName(const QString& name) { _encoderName = name; }
    void setCardType(int cardType) { _cardType = cardType; }
    const QString& encoderName() const { return _encoderName; }
    int cardType() const { return _cardType; }
    // The test plan: written by the choice checked (and by the start).
    int cards() const { return _cards; }
    int testsPerCard() const { return _tests; }

    QRadioButton* choice(TestChoice which) const { return _choices.value(which); }
    QGroupBox* choiceBox() const { return _choiceBox; }
    NuvQSpinBox* testsSpinBox() const { return _testsSpin; }
    NuvQSpinBox* cardsSpinBox() const { return _cardsSpin; }
    QPushButton* startButton() const { return _startButton; }
    QLineEdit* readsOkField() const { return _okField; }
    QLineEdit* readsFailedField() const { return _failedField; }

    // Sends the scenario of the card type for the plan and opens the busy
    // dialog; false, and nothing sent, when the printer cannot take it.
    bool playTestScenario(int cards, int testsPerCard);

    void GetStatusInfos(const GenericInfos& infos) override;

signals:
    void playContactScenario(SendCommandSmartScenario* command);
    void playCTLessScenario(SendCommandCTLessScenario* command);

public slots:
    void launchTest();
    void terminateSmartScenario(SendCommandSmartScenario* command);
    void terminateCTLessScenario(SendCommandCTLessScenario* command);

protected:
    void internalSetupUi(DeviceHandler& handler) override;
    void internalSetAsCurrentPage() override;

private:
    void choosePlan(int cards, int testsPerCard);
    void showResult(int readsOk, int readsFailed);

    QString _encoderName;
    int _cardType = kContactCard;
    int _cards = 0;
    int _tests = 0;
    bool _canPlayContact = false;
    bool _canPlayContactless = false;

    QLabel* _caption = nullptr;
    QGroupBox* _choiceBox = nullptr;
    QList<QRadioButton*> _choices;
    NuvQSpinBox* _testsSpin = nullptr;
    NuvQSpinBox* _cardsSpin = nullptr;
    NuvQLabel* _testsLabel = nullptr;
    NuvQLabel* _cardsLabel = nullptr;
    QPushButton* _startButton = nullptr;
    QLabel* _resultTitle = nullptr;
    QLabel* _okLabel = nullptr;
    NuvQLabel* _failedLabel = nullptr;
    QLineEdit* _okField = nullptr;
    QLineEdit* _failedField = nullptr;
};
