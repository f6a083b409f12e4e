#pragma once

#include <nuvcommon/WindowedDialog.h>

// The frameless dialog that carries a tour's step message or warning. A key
// never closes it: Escape asks to leave the tour instead. GUI thread.
class TutoDialog : public WindowedDialog
{
    Q_OBJECT

public:
    TutoDialog(QWidget* parent, bool movable, bool hoverPopup, bool interactiveContent, bool stayOpen)
        : WindowedDialog(parent, movable, hoverPopup, interactiveContent, stayOpen)
    {
    }

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
