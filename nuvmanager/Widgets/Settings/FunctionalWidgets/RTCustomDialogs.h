#pragma once

#include <nuvcommon/NuvQWidget.h>

#include <QString>

class NuvQLabel;
class NuvQPushButton;
class QLineEdit;
class QVBoxLayout;
class WindowedDialog;

// The frame of the retransfer profiles' small modal dialogs: a content area
// over a row of a Cancel and an OK button (reading "Delete" in delete mode),
// the only content of its popup container, which it makes a hidden modal
// dialog. Return and Enter act as OK while it is enabled. GUI thread.
class EmptyOkCancelButton : public NuvQWidget
{
    Q_OBJECT

public:
    // The container is not owned and must outlive the frame.
    EmptyOkCancelButton(bool deleteMode, WindowedDialog* dialog, QWidget* parent,
                        Qt::WindowFlags flags = Qt::WindowFlags());

    void setupWidget() override;

    NuvQPushButton* okButton() const { return _okButton; }
    NuvQPushButton* cancelButton() const { return _cancelButton; }
    WindowedDialog* dialog() const { return _dialog; }

public slots:
    // Shows the container centred on the main window.
    virtual void displayPopup();
    virtual void hidePopup();
    virtual void okClicked() = 0;
    virtual void cancelClicked() = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // A row of the content holding one word-wrapped text of the dialog.
    NuvQLabel* addText(const char* key);

    WindowedDialog* _dialog;
    QVBoxLayout* _contentLayout = nullptr;
    NuvQPushButton* _okButton = nullptr;
    NuvQPushButton* _cancelButton = nullptr;
    bool _deleteMode;
};

// Asks the name of a new retransfer profile. A name is refused ("Invalid
// Name") when it holds ",", "/" or "\" (the stored value's separator and the
// preferences' group separators), is "Custom", is blank or is the name of a
// saved profile; it is kept exactly as typed.
class RTCustomNameEdit : public EmptyOkCancelButton
{
    Q_OBJECT

public:
    RTCustomNameEdit(WindowedDialog* dialog, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());

    void setupWidget() override;

    static bool isValidName(const QString& name);

    QLineEdit* nameField() const { return _nameField; }
    NuvQLabel* invalidLabel() const { return _invalidLabel; }

signals:
    // The typed name on OK, an empty one on Cancel.
    void saveName(QString& name);

public slots:
    void displayPopup() override;
    void okClicked() override;
    void cancelClicked() override;

private:
    void checkName(const QString& name);

    NuvQLabel* _caption = nullptr;
    QLineEdit* _nameField = nullptr;
    NuvQLabel* _invalidLabel = nullptr;
};

// Confirms the deletion of the selected retransfer profile.
class ConfirmDeleteCustomRT : public EmptyOkCancelButton
{
    Q_OBJECT

public:
    ConfirmDeleteCustomRT(WindowedDialog* dialog, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());

    void setupWidget() override;

    NuvQLabel* question() const { return _question; }

signals:
    void confirmDeletion();

public slots:
    void okClicked() override;
    void cancelClicked() override;

private:
    NuvQLabel* _question = nullptr;
};

// Says that no more retransfer profiles can be saved; only Cancel shows.
class RTCustomProfilsMax : public EmptyOkCancelButton
{
    Q_OBJECT

public:
    RTCustomProfilsMax(WindowedDialog* dialog, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());

    void setupWidget() override;

    NuvQLabel* notice() const { return _notice; }

public slots:
    void okClicked() override;
    void cancelClicked() override;

private:
    NuvQLabel* _notice = nullptr;
};
