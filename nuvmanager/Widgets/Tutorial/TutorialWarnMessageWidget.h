#pragma once

#include "TutorialStep.h"

#include <nuvcommon/NuvQWidget.h>

class NuvQLabel;
class NuvQPushButton;
class QLabel;

// The warning panel of a tour: the exit confirmation (OK, Cancel) or the
// printer-not-operating warning (Close, Continue); two of its four buttons
// show at a time. The buttons go to the tutorial manager. GUI thread.
class TutorialWarnMessageWidget : public NuvQWidget
{
    Q_OBJECT

public:
    explicit TutorialWarnMessageWidget(QWidget* parent);

    void setupWidget() override;
    void setMessageType(MessageType::ID type);
    void enableContinueBtn(bool enabled);

    QLabel* iconLabel() const { return _icon; }
    NuvQLabel* titleLabel() const { return _title; }
    NuvQLabel* textLabel() const { return _text; }
    NuvQPushButton* okButton() const { return _ok; }
    NuvQPushButton* continueButton() const { return _continue; }
    NuvQPushButton* exitButton() const { return _exit; }
    NuvQPushButton* cancelButton() const { return _cancel; }
    NuvQWidget* panel() const { return _panel; }

private:
    QLabel* _icon = nullptr;
    NuvQLabel* _title = nullptr;
    NuvQLabel* _text = nullptr;
    NuvQPushButton* _ok = nullptr;
    NuvQPushButton* _continue = nullptr;
    NuvQPushButton* _exit = nullptr;
    NuvQPushButton* _cancel = nullptr;
    NuvQWidget* _panel = nullptr;
};
