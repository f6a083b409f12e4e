#pragma once

#include <nuvcommon/NuvQWidget.h>

#include <QString>

class NuvQLabel;
class QLabel;
class QPushButton;

// The contents of a wizard's error dialog: the error icon, a title, a text
// and either an OK button or Cancel and Retry. The owner puts it into a
// popup dialog, reacts to its signals and closes the dialog. GUI thread.
class ErrorMessageWidget : public NuvQWidget
{
    Q_OBJECT

public:
    enum ButtonsChoice : int
    {
        Ok = 0,
        RetryCancel = 1,
    };

    // The title and text are translation keys in `context` (a literal:
    // it is not copied); any choice but RetryCancel gives the OK button.
    ErrorMessageWidget(const QString& title, const QString& text, const char* context, ButtonsChoice choice,
                       QWidget* parent = nullptr);

    void setInstructions(const QString& key);
    void translateUi() override;

    QPushButton* retryButton() const { return _retryButton; }
    QPushButton* cancelButton() const { return _cancelButton; }
    QPushButton* okButton() const { return _okButton; }

signals:
    void retry();
    void cancel();
    void ok();

protected:
    void setupWidget() override;

private:
    QLabel* _iconLabel = nullptr;
    NuvQLabel* _titleLabel = nullptr;
    NuvQLabel* _textLabel = nullptr;
    QPushButton* _retryButton = nullptr;
    QPushButton* _cancelButton = nullptr;
    QPushButton* _okButton = nullptr;
    ButtonsChoice _choice;
    const char* _context;
};
