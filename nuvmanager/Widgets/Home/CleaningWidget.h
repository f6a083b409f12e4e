#pragma once

#include "FunctionalWidget.h"

#include <QPixmap>

class DeviceHandler;
class LaminatorCleaning;
class NuvHelpWidget;
class NuvQCheckBox;
class NuvQLabel;
class NuvQPushButton;
class QFrame;
class QLabel;
class QProgressBar;
class QSpinBox;

// The printer-cleaning block: the regular cleaning (cleanings performed,
// cards left or printed, on printers with advanced cleaning a gauge towards
// the mandatory cleaning and the warranty statement, a button starting the
// wizard), the advanced cleaning where the printer has it, the cleaning
// warning of badge printers (only in a block with a parent) and the
// laminator block while a laminator is fitted. `standalone` is the help
// pages' section variant (it only renames the titles). Main thread.
class CleaningWidget : public FunctionalWidget
{
    Q_OBJECT

public:
    CleaningWidget(DeviceHandler& handler, bool standalone, QWidget* parent);

    void setupWidget() override;
    void translateUi() override;

    int totalCards() const { return _totalCards; }
    int cardsBeforeCleaning() const { return _cardsBeforeCleaning; }
    int cardsBeforeMandatoryCleaning() const { return _cardsBeforeMandatoryCleaning; }
    bool warrantyRespected() const { return _warrantyRespected; }

    QProgressBar* gauge() const { return _gauge; }
    QLabel* warrantyIcon() const { return _warrantyIcon; }
    NuvQLabel* warrantyText() const { return _warrantyText; }
    NuvQLabel* caption() const { return _caption; }
    NuvQLabel* cardCountLabel() const { return _cardCountLabel; }
    NuvQLabel* regularCountLabel() const { return _regularCountLabel; }
    NuvQLabel* advancedCountLabel() const { return _advancedCountLabel; }
    NuvQLabel* regularVideo() const { return _regularVideo; }
    NuvQLabel* advancedVideo() const { return _advancedVideo; }
    NuvQPushButton* regularButton() const { return _regularButton; }
    NuvQPushButton* advancedButton() const { return _advancedButton; }
    NuvQCheckBox* warningBox() const { return _warningBox; }
    QSpinBox* warningCount() const { return _warningCount; }
    QFrame* laminatorLine() const { return _laminatorLine; }
    LaminatorCleaning* laminatorCleaning() const { return _laminator; }
    const QPixmap& greenTick() const { return _greenTick; }
    const QPixmap& redError() const { return _redError; }

signals:
    void aButtonWizardClicked();

public slots:
    void GetCleanInfos(const GenericInfos& infos) override;
    void GetCleanWarn(const GenericInfos& infos) override;
    void launchAdvancedCleaningWizard();
    void launchRegularCleaningWizard();

protected slots:
    void GetDeviceInfos(const GenericInfos& infos) override;
    void EnableCleaningWarning();

private:
    // The video link of `linkId` for the current language and the model.
    void _setVideo(NuvQLabel* label, const char* linkId) const;
    NuvQLabel* _newVideo(const char* linkId);

    DeviceHandler& _handler;
    bool _standalone;
    bool _warrantyRespected = false;
    int _totalCards = -1;
    int _cardsBeforeCleaning = 0;
    int _cardsBeforeMandatoryCleaning = 0;
    int _mandatoryInterval = 0;
    int _regularCleanings = 0;
    int _advancedCleanings = 0;
    bool _laminatorFitted = false;

    NuvQLabel* _regularVideo = nullptr;
    NuvQLabel* _regularTitle = nullptr;
    NuvQLabel* _regularCountLabel = nullptr;
    NuvQLabel* _caption = nullptr;
    NuvQLabel* _cardCountLabel = nullptr;
    QLabel* _infoIcon = nullptr;
    QProgressBar* _gauge = nullptr;
    QLabel* _warrantyIcon = nullptr;
    NuvQLabel* _warrantyText = nullptr;
    NuvQPushButton* _regularButton = nullptr;
    NuvHelpWidget* _regularHelp = nullptr;
    QFrame* _advancedLine = nullptr;
    QFrame* _laminatorLine = nullptr;
    NuvQLabel* _advancedVideo = nullptr;
    NuvQLabel* _advancedTitle = nullptr;
    NuvQLabel* _advancedCountLabel = nullptr;
    NuvQPushButton* _advancedButton = nullptr;
    NuvHelpWidget* _advancedHelp = nullptr;
    LaminatorCleaning* _laminator = nullptr;
    QPixmap _greenTick;
    QPixmap _redError;
    QWidget* _parent;
    NuvQCheckBox* _warningBox = nullptr;
    QSpinBox* _warningCount = nullptr;
};
