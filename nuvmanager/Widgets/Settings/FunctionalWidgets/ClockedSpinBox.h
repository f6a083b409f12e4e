#pragma once

#include "NuvQSpinBox.h"

class ManagerTimer;

// A NuvQSpinBox whose settle delay runs on the manager's clock instead of
// the wall clock: timedValueChanged(value) comes once the value has stayed
// unchanged for the whole delay, every change starting the delay again.
// GUI thread.
class ClockedSpinBox : public NuvQSpinBox
{
    Q_OBJECT

public:
    explicit ClockedSpinBox(int delayMs, QWidget* parent = nullptr);

    ManagerTimer* settleTimer() const { return _settle; }

private:
    ManagerTimer* _settle;
};
