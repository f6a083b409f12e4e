#pragma once

#include <nuvcommon/NuvQWidget.h>

#include <QString>

class QLabel;
class QPushButton;

// The contents of a wizard's message dialog: an information (OK), a warning
// (Back and Continue) or an error (Exit), with its icon, a title and an
// instruction text. The caller sets the instruction key, makes the widget
// whose class name is the translation context its translator object and
// calls translateUi(); it reacts to the signals and closes the dialog.
// GUI thread.
class MessageWidget : public NuvQWidget
{
    Q_OBJECT

public:
    enum DialogType : int
    {
        Information = 0,
        Warning = 1,
        Error = 2,
    };

    // A type outside 0 to 2 (any int) shows the information icon and no
    // button.
    MessageWidget(const QString& title, DialogType type, QString argument, QWidget* parent = nullptr);

    // Shows the key at once, untranslated (with the argument in place of
    // its lowest place marker when there is one); translateUi translates it.
    void setInstructions(const QString& key);
    void translateUi() override;

    QPushButton* okButton() const { return _okButton; }
    QPushButton* continueButton() const { return _continueButton; }
    QPushButton* backButton() const { return _backButton; }
    QPushButton* exitButton() const { return _exitButton; }

signals:
    void ok();
    void carryOn();
    void back();
    void exit();

protected:
    void setupWidget() override;

private:
    QString withArgument(const QString& text) const;

    QLabel* _iconLabel = nullptr;
    QLabel* _titleLabel = nullptr;
    QLabel* _textLabel = nullptr;
    QPushButton* _okButton = nullptr;
    QPushButton* _continueButton = nullptr;
    QPushButton* _backButton = nullptr;
    QPushButton* _exitButton = nullptr;
    DialogType _type;
    QString _title;
    QString _instructions;
    QString _argument;
};
