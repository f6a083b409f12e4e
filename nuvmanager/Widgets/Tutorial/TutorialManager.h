#pragma once

#include "TutorialStep.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

class DeviceHandler;
class DevicesManager;
class ManagerTimer;
class QWidget;
class TutoDialog;
class TutoInteractiveWidget;
class TutorialMaskWidget;
class TutorialMessageWidget;
class TutorialWarnMessageWidget;

// The guided tours over the main window: the onboarding tour (home page,
// printer information, settings, help) and the colour-configuration tour.
// It holds both tours' steps, chooses the printer a tour runs on, keeps the
// masks with their step message and warning dialogs and the widgets the
// pages register as highlight targets, and drives the window's pages through
// its signals. The one instance lives in the GUI thread until the program
// ends.
class TutorialManager : public QObject
{
    Q_OBJECT

public:
    enum TutoType
    {
        Onboarding = 0,
        ColorsConfiguration = 1,
    };
    Q_ENUM(TutoType)

    static constexpr int kRetryIntervalMs = 1000;

    // Creates the instance on first use; null for a brand without tours.
    static TutorialManager* get();
    ~TutorialManager() override;

    // The device manager whose printers the tours run on; a running tour
    // holds its printer changes (DevicesManager::holdPrinterChanges) until
    // it ends.
    void setDm(DevicesManager* deviceManager);
    // Set by the home page once it shows its printer's first data; a start
    // waits (and retries each second) until then.
    void setIsUiReady(bool ready) { _uiReady = ready; }
    bool enabled() const { return _running; }
    TutorialStep* getCurrentStep() const { return _currentStep; }
    // The printer the tour runs on; empty when none.
    QString tutorialDevice() const { return _tourPrinter; }
    TutoType tourType() const { return _tourType; }
    const QList<TutorialStep*>& runningSteps() const { return _runningSteps; }
    const QList<TutorialStep*>& steps(TutoType type) const
    {
        return type == Onboarding ? _onboardingSteps : _colourSteps;
    }

    void createOverlayMask(OverlayMaskID::ID id, QWidget* widget, bool withMessage, MessageType::ID type);
    void registerInteractiveWidget(OverlayMaskID::ID mask, InteractiveWidget::ID id, QWidget* widget,
                                   const QWidget* parent);
    void removeInteractiveWidgets();
    // Deletes the first mask (in key order) that covers `widget`.
    void clear(const QWidget* widget);
    void removeOverlayMask(const QWidget* widget) { clear(widget); }
    QList<TutorialMaskWidget*> masks() const { return _masks.keys(); }

    QList<QWidget*> getCurrentHighlightWidget(OverlayMaskID::ID mask) const;
    QList<TutoInteractiveWidget*> getInteractiveWidget() const;
    TutoInteractiveWidget* interactiveWidget(InteractiveWidget::ID id) const { return _targets.value(id); }

    void nextStep();
    void cancelClose();
    void changeContrast(int delta);
    void raiseMessageWidget();
    void raiseWarnMessageWidget();

    // The dialogs and panels in use: the last created whose owner still
    // exists (a home page's information dialog goes with its page, then the
    // main window's serve again); null when there is none.
    TutoDialog* messageDialog() const;
    TutorialMessageWidget* messageWidget() const;
    TutoDialog* warnDialog() const;
    TutorialWarnMessageWidget* warnWidget() const;

    bool eventFilter(QObject* object, QEvent* event) override;

signals:
    void closeDialog();
    void openCleaningInfoDialog(DeviceHandler* handler);
    void openPrinterInfoDialog(DeviceHandler* handler);
    void goToSettingsPage();
    void goToColorsPage();
    void goToHomePage();
    void goToHelpPage();
    void showPopUp();
    void closePopUp();
    void addInteractiveWidgets(QString deviceName);
    void tutoDevice(QString deviceName);

public slots:
    void interactiveWidgetActivated() { nextStep(); }
    void closeTutorial();
    void switchMode();
    void startTutorial(TutorialManager::TutoType tutoType = Onboarding);

private slots:
    void checkPrinterIsReady(QString name, bool ready);

private:
    TutorialManager();

    void addTutorialStep(TutoType type, const char* instruction, QList<QString> arguments,
                         QList<InteractiveWidget::ID> highlighted, DialogPosition::ID position,
                         InteractiveWidget::ID trigger = InteractiveWidget::NoWidget,
                         TutoActions::ID action = TutoActions::NoAction, bool closeFlag = false);
    void doAction(TutoActions::ID action);
    void updateStep(TutorialStep* step);
    void adaptTutoSteps();
    bool isPrinterReady();
    void repaintMasks();
    DeviceHandler* tourPrinterHandler() const;

    // A dialog with its panel, both owned by the widget they were made over.
    template <typename Panel>
    struct DialogOf
    {
        QPointer<TutoDialog> dialog;
        QPointer<Panel> panel;
    };
    template <typename Panel>
    static const DialogOf<Panel>* lastAlive(const QList<DialogOf<Panel>>& dialogs);
    // A new dialog over `widget` with a new panel, the last of its kind.
    template <typename Panel>
    void addDialog(QList<DialogOf<Panel>>& dialogs, QWidget* widget, TutorialMaskWidget* mask);

    static TutorialManager* _instanceTutoM;

    QMap<InteractiveWidget::ID, TutoInteractiveWidget*> _targets;
    TutorialStep* _currentStep = nullptr;
    QList<TutorialStep*> _runningSteps;
    QList<TutorialStep*> _onboardingSteps;
    QList<TutorialStep*> _colourSteps;
    QMap<TutorialMaskWidget*, QWidget*> _masks;
    QList<DialogOf<TutorialMessageWidget>> _messageDialogs;
    QList<DialogOf<TutorialWarnMessageWidget>> _warnDialogs;
    bool _running = false;
    // Forgotten when the manager goes before this instance.
    QPointer<DevicesManager> _deviceManager;
    bool _closeRequested = false;
    bool _uiReady = false;
    ManagerTimer* _retryTimer = nullptr;
    QString _tourPrinter;
    DeviceHandler* _tourHandler = nullptr;
    TutoType _tourType = Onboarding;
};
