#pragma once

#include "PermissionsCheck.h"

#include <QDialog>

class QLabel;
class QProcess;
class QPushButton;

// The permissions program's window: what the check found and, where it
// can, the action that adds the user to the suite's group through pkexec,
// with the close button. While the add command runs (pkexec asks for the
// administrator's password in a window of its own) the action and the close
// button are disabled and the window does not close, so that the command is
// never cut off half-way; its outcome then shows in the window. GUI thread.
class PermissionsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PermissionsDialog(const PermissionsCheck& check, QWidget* parent = nullptr);
    ~PermissionsDialog() override;

    const PermissionsCheck& check() const { return _check; }
    QPushButton* addButton() const { return _add; }
    QPushButton* closeButton() const { return _close; }

signals:
    // The add command ended, or could not be started; check() tells how.
    void addFinished();

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void _startAdding();
    void _onAddEnded();
    // The texts and buttons of the check's state.
    void _showState();

    PermissionsCheck _check;
    QProcess* _adding = nullptr;
    QLabel* _icon = nullptr;
    QLabel* _heading = nullptr;
    QLabel* _message = nullptr;
    QLabel* _nextStep = nullptr;
    QLabel* _commandHelp = nullptr;
    QPushButton* _add = nullptr;
    QPushButton* _close = nullptr;
};
