#pragma once

#include <nuvcommon/NuvQWidget.h>

class NuvQPushButton;
class QGridLayout;
class QVBoxLayout;
class WindowedDialog;

// The frame of the colour presets' small modal dialogs: a content area over
// a row of a cancel and an action button ("Delete" or "Save"), the only
// content of its popup container, which it makes a hidden modal dialog.
// Return and Enter act as the action button while it is enabled (a hidden
// one counts as enabled). GUI thread.
class EmptyModalWithBtns : public NuvQWidget
{
    Q_OBJECT

public:
    // `deleteAction` names the action button "Delete", else "Save". The
    // container is not owned and must outlive the frame.
    EmptyModalWithBtns(bool deleteAction, WindowedDialog* container, QWidget* parent,
                       Qt::WindowFlags flags = Qt::WindowFlags());

    void setupWidget() override;

    NuvQPushButton* actionButton() const { return _actionButton; }
    NuvQPushButton* cancelButton() const { return _cancelButton; }
    WindowedDialog* container() const { return _container; }

public slots:
    // Shows the container centred on the main window.
    virtual void displayPopup();
    virtual void hidePopup();
    virtual void actionClicked() {}
    virtual void cancelClicked() {}

protected:
    void keyPressEvent(QKeyEvent* event) override;

    // The title row of the dialogs: the 40x40 icon of `iconPath` and the
    // title key, translated in the presets' context.
    void addTitleRow(const char* iconPath, const char* titleKey);

    WindowedDialog* _container;
    QVBoxLayout* _contentLayout = nullptr;
    NuvQPushButton* _actionButton = nullptr;
    NuvQPushButton* _cancelButton = nullptr;
    bool _deleteAction;
};
