/*
 * Replaces the base spin box's delay with a ManagerTimer: each value change starts the timer, and
 * its timeout emits the value the box holds at that moment.
 */
#include "ClockedSpinBox.h"

#include "ManagerTimer.h"

#include <chrono>

ClockedSpinBox::ClockedSpinBox(int delayMs, QWidget* parent)
    : NuvQSpinBox(delayMs, parent), _settle(new ManagerTimer(this))
{
    // The box's own wall-clock settle is replaced, not doubled.
    disconnect(this, &QSpinBox::valueChanged, this, &NuvQSpinBox::onSpinChange);
    _settle->setInterval(std::chrono::milliseconds(delayMs));
    connect(this, &QSpinBox::valueChanged, _settle, &ManagerTimer::start);
    connect(_settle, &ManagerTimer::timeout, this, [this] { emit timedValueChanged(value()); });
}
