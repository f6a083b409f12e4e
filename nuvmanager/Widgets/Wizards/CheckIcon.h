#pragma once

#include <QWidget>

class QLabel;

// The small status icon of the wizard pages' picture panes: a 24 x 24
// picture with a drop shadow coloured by the status. GUI thread.
class CheckIcon : public QWidget
{
    Q_OBJECT

public:
    enum CheckStatus : int
    {
        Nok = 0,
        Offline = 1,
        Online = 2,
        Warning = 3,
        Ok = 4,
        Failed = 5,
        Error = 6,
        Waiting = 7,
    };

    explicit CheckIcon(QWidget* parent = nullptr);

    // The green tick when true, the offline icon when false; no shadow.
    void setChecked(bool checked);
    // The status's icon, then its shadow; a value outside 0 to 7 shows an
    // empty picture with the dark shadow.
    void setStatus(CheckStatus status);
    // Replaces the widget's drop shadow by the status's one.
    void setShadow(CheckStatus status);

    QLabel* iconLabel() const { return _label; }

private:
    QLabel* _label = nullptr;
};
