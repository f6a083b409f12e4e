#pragma once

#include "GenericWizardStep.h"
#include "GenericWizardWidget.h"

#include <QList>
#include <QString>
#include <QStringList>

class NuvComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The smart-card encoder test wizard: what must be ready, the printer
// switched on, the encoder (a PC/SC reader of the computer) and the card
// type, then the test run (PCSCTesting). A printer whose computer lists no
// reader stops at the encoder choice. Finish and Exit send nothing. GUI
// thread.
class EncodingTestWizard : public GenericWizardWidget
{
    Q_OBJECT

public:
    EncodingTestWizard(DeviceHandler& handler, QWidget* parent = nullptr);

    QString getWizardName() const override { return QStringLiteral("EncodingTestWizard"); }
    void createPages(DeviceHandler& handler) override;
};

// The step "Preparing the printer" of the encoder test: what the wizard
// checks and what must be ready; Next at once.
class PrepareEncodTest : public GenericWizardStep
{
    Q_OBJECT

public:
    PrepareEncodTest(DeviceHandler& handler, QWidget* parent = nullptr);

    const QList<QLabel*>& labels() const { return _labels; }
    void translateUi() override;

protected:
    void internalSetupUi(DeviceHandler& handler) override;
    void internalSetAsCurrentPage() override;

private:
    QList<QLabel*> _labels;
};

// The step "Selecting encoder and card type to check": the computer's
// PC/SC readers after a blank first entry, a refresh button, and the
// contact or contactless card type (enabled once a reader is chosen). Next
// once both are chosen; the choices go to the next step, the test run.
class EncodSelection : public GenericWizardStep
{
    Q_OBJECT

public:
    EncodSelection(DeviceHandler& handler, QWidget* parent = nullptr);

    bool encoderChosen() const { return _encoderChosen; }
    bool cardTypeChosen() const { return _cardTypeChosen; }
    const QStringList& encoders() const { return _encoders; }
    NuvComboBox* encoderBox() const { return _encoderBox; }
    QPushButton* refreshButton() const { return _refreshButton; }
    QGroupBox* cardTypeBox() const { return _cardTypeBox; }
    QRadioButton* contactButton() const { return _contactButton; }
    QRadioButton* contactlessButton() const { return _contactlessButton; }
    void translateUi() override;

public slots:
    void refreshEncoders();
    void comboBoxSelectionChanged(int index);
    void cardOptToggled(bool checked);

protected:
    void internalSetupUi(DeviceHandler& handler) override;
    void internalSetAsCurrentPage() override;

private:
    void reportDone(bool done);

    bool _encoderChosen = false;
    bool _cardTypeChosen = false;
    QStringList _encoders;
    QLabel* _encoderCaption = nullptr;
    NuvComboBox* _encoderBox = nullptr;
    QPushButton* _refreshButton = nullptr;
    QLabel* _cardTypeCaption = nullptr;
    QGroupBox* _cardTypeBox = nullptr;
    QRadioButton* _contactButton = nullptr;
    QRadioButton* _contactlessButton = nullptr;
};
