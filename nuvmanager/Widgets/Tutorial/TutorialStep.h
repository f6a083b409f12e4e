#pragma once

#include <QList>
#include <QObject>
#include <QString>

// The masks of a tour: the one over the main window and the one over the
// content of a home page's printer information dialog.
namespace OverlayMaskID {
enum ID
{
    MainWindow = 1,
    PrinterInformation = 2,
};
}

// The panels a mask's dialog can carry: the step message, or the warning
// panel with one of its two messages.
namespace MessageType {
enum ID
{
    StepMessage = 0,
    ExitConfirmation = 1,
    PrinterNotOperating = 2,
};
}

// Where the step message is placed (and the width of its panel).
namespace DialogPosition {
enum ID
{
    Centered = 0,               // centred on the main window, 500 wide
    UnderPrinterName = 1,       // under the home page's printer name, 300 wide
    UnderPreferencesButton = 2, // under the user-preferences button, 300 wide
};
}

// What leaving a step does.
namespace TutoActions {
enum ID
{
    NoAction = 0,
    OpenPrinterInfoDialog = 1,
    OpenCleaningInfoDialog = 2,
    GoToSettingsPage = 3,
    GoToColorsPage = 4,
    GoToHelpPage = 5,
    GoToHomePage = 6,
    ShowNotifierPopUp = 7,
    CloseNotifierPopUp = 8,
};
}

// The widgets a step can highlight or wait for a click on; the pages
// register them with the tutorial manager.
namespace InteractiveWidget {
enum ID
{
    NoWidget = 0, // as a trigger: no click is awaited
    SettingsNavButton = 1,
    RibbonBlock = 2,
    HomeLowBar = 3,
    PrinterInfoButton = 4,
    PrinterInfoDialog = 5,
    StatusBlock = 6,
    CleaningBlock = 7,
    CleaningButton = 8,
    SettingsTree = 9,
    ColorProfileBlock = 10,
    ColorPresetsBlock = 11,
    ColorPresetsCombo = 12,
    AddPresetButton = 13,
    ColorPresetsHelpLink = 14,
    HelpNavButton = 15,
    HelpTree = 16,
    PreferencesButton = 17,
};
}

// One step of a tour: its text (a key of the context "TutorialMessageWidget"
// whose %1 and %2 the arguments fill), what it highlights, the click that
// advances it, what leaving it does and where its message stands. The step
// number is its place in the running tour, given when a tour starts.
class TutorialStep : public QObject
{
public:
    TutorialStep(const char* instruction, QList<QString> arguments, QList<InteractiveWidget::ID> highlighted,
                 DialogPosition::ID position, InteractiveWidget::ID trigger, TutoActions::ID action,
                 bool closeDialog)
        : _instruction(instruction), _arguments(std::move(arguments)), _highlighted(std::move(highlighted)),
          _trigger(trigger), _action(action), _closeDialog(closeDialog), _position(position)
    {
    }

    const char* getInstruction() const { return _instruction; }
    const QList<QString>& msgArgs() const { return _arguments; }
    const QList<InteractiveWidget::ID>& getInteractiveWidgetIDs() const { return _highlighted; }
    InteractiveWidget::ID getTriggerNextStep() const { return _trigger; }
    TutoActions::ID actionToPerform() const { return _action; }
    bool closeDialogOnLeaving() const { return _closeDialog; }
    DialogPosition::ID dialogPosition() const { return _position; }
    int stepNumber() const { return _stepNumber; }
    void setStepNumber(int number) { _stepNumber = number; }

private:
    const char* _instruction;
    QList<QString> _arguments;
    QList<InteractiveWidget::ID> _highlighted;
    InteractiveWidget::ID _trigger;
    TutoActions::ID _action;
    bool _closeDialog;
    DialogPosition::ID _position;
    int _stepNumber = 0;
};
