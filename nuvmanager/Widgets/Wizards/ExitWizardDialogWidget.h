#pragma once

#include <nuvcommon/NuvQWidget.h>

class QLabel;
class QPushButton;

// The confirmation shown before the user leaves a wizard: "Exit" or
// "Continue the wizard". Its owner puts it into a modal dialog. GUI thread.
class ExitWizardDialogWidget : public NuvQWidget
{
    Q_OBJECT

public:
    explicit ExitWizardDialogWidget(QWidget* parent = nullptr);

    void setupWidget() override;
    void translateUi() override;

    QPushButton* exitButton() const { return _exitButton; }
    QPushButton* continueButton() const { return _continueButton; }
    QLabel* titleLabel() const { return _titleLabel; }

signals:
    void exitWizard();
    void stayOnWizard();

private:
    QLabel* _iconLabel = nullptr;
    QLabel* _titleLabel = nullptr;
    QLabel* _textLabel = nullptr;
    QPushButton* _exitButton = nullptr;
    QPushButton* _continueButton = nullptr;
};
