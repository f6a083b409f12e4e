#pragma once

#include "GenericWizardStep.h"
#include "GenericWizardWidget.h"

#include <nuvcommon/NuvQWidget.h>

class GenericSendCmdInfos;
class NuvMultiButtonWidget;
class NuvQPushButton;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class SendCmdScanOnly;
class WindowedDialog;

// The scan-only wizard: a batch of cards already printed goes from the
// feeder past the printer's card scanner, and the faces asked for are saved
// as image files into a folder of the operator's choice. The printer's
// preparation page, then the scanning page. GUI thread.
class ScanOnlyWizard : public GenericWizardWidget
{
    Q_OBJECT

public:
    ScanOnlyWizard(DeviceHandler& handler, QWidget* parent = nullptr);

    QString getWizardName() const override { return QStringLiteral("ScanOnlyWizard"); }
    void createPages(DeviceHandler& handler) override;
};

// The panel of the scanning page's error dialog: a red icon, a title, a
// text and Close. GUI thread.
class ScanOnlyErrorDialogWidget : public NuvQWidget
{
    Q_OBJECT

public:
    explicit ScanOnlyErrorDialogWidget(QWidget* parent = nullptr);

    void translateUi() override;
    void setTexts(const QString& title, const QString& text);

    QLabel* titleLabel() const { return _titleLabel; }
    QLabel* textLabel() const { return _textLabel; }
    QPushButton* closeButton() const { return _closeButton; }

signals:
    void closeClicked();

private:
    QLabel* _iconLabel = nullptr;
    QLabel* _titleLabel = nullptr;
    QLabel* _textLabel = nullptr;
    QPushButton* _closeButton = nullptr;
};

// The step "Scanning operation": the folder (the preference
// ScannedImagesRepository through ScanRepository, changed with Browse), the
// card sides (the printer's setting, written at each click), the number of
// cards and "Start scanning", enabled only once a card side is chosen (a
// batch without one would save no image). One batch command feeds the
// cards; the count shows the cards still to scan and Cancel in the busy
// dialog stops the batch after the card in progress. A folder gone before
// the start, or a batch that ended with cards still to scan, is told in the
// error dialog.
class ScanningCards : public GenericWizardStep
{
    Q_OBJECT

public:
    static constexpr int kMaxCards = 99;

    ScanningCards(DeviceHandler& handler, QWidget* parent = nullptr);

    void translateUi() override;

    QList<QLabel*> instructionLabels() const { return _labels; }
    QSpinBox* countBox() const { return _count; }
    QPushButton* startButton() const { return _startButton; }
    NuvMultiButtonWidget* sidesSelector() const { return _sides; }
    QLineEdit* folderField() const { return _folder; }
    QPushButton* browseButton() const;
    ScanOnlyErrorDialogWidget* errorPanel() const { return _errorPanel; }
    WindowedDialog* scanErrorDialog() const { return _scanErrorDialog; }
    bool ready() const { return _ready; }
    bool scanning() const { return _scanning; }
    bool noCountRow() const { return _noCountRow; }
    // A card-sides answer has reached the page.
    bool sidesReceived() const
    {
        return _initializedSettings.value(GenericInfos::IT_PLScanCardSidesSettingInfos, false);
    }

    void GetStatusInfos(const GenericInfos& infos) override;
    void GetPLScanCardSides(const GenericInfos& infos) override;

signals:
    void sendCommand(GenericSendCmdInfos* command);

public slots:
    void enableButton();
    void launchScanning();
    // Asks for the folder in the directory chooser, then takes the answer
    // as useRepository does.
    void browseRepository(bool checked = false);
    // A folder answer of the chooser: an existing folder becomes the
    // preference and the field's text; an empty answer changes nothing.
    // Every change of the preference is announced (ScanRepository).
    void useRepository(const QString& folder);
    void commandResult(SendCmdScanOnly* command);
    void closeErrorDialog();

protected:
    void internalSetupUi(DeviceHandler& handler) override;
    void internalSetAsCurrentPage() override;

private:
    void setInternalConnections(DeviceHandler& handler);
    // The value of the chosen card-sides button; -1 when none is chosen.
    int chosenSides() const;
    void showError(const char* titleKey, const char* textKey);

    QList<QLabel*> _labels;
    QSpinBox* _count = nullptr;
    QPushButton* _startButton = nullptr;
    NuvMultiButtonWidget* _sides = nullptr;
    QLineEdit* _folder = nullptr;
    NuvQPushButton* _browse = nullptr;
    ScanOnlyErrorDialogWidget* _errorPanel = nullptr;
    WindowedDialog* _scanErrorDialog = nullptr;
    // The error shown (translation keys), retranslated with the page.
    const char* _errorTitleKey = nullptr;
    const char* _errorTextKey = nullptr;
    bool _ready = false;
    int _storedCount = 0;
    bool _noCountRow = false;
    bool _canScan = false;
    // A batch is on the printer's thread: no second one meanwhile (the busy
    // dialog can be closed with Cancel before the card in progress is out).
    bool _scanning = false;
};
