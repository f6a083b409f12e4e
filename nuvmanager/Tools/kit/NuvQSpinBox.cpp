/*
 * Restarts a single-shot timer on each value change, so that only a pause of the full delay logs
 * the value and emits it.
 */
#include "NuvQSpinBox.h"

#include <nuvcore/Log.h>

NuvQSpinBox::NuvQSpinBox(int delay, QWidget* parent) : QSpinBox(parent)
{
    _timer.setSingleShot(true);
    _timer.setInterval(delay);
    connect(&_timer, &QTimer::timeout, this, &NuvQSpinBox::timeoutChanged);
    connect(this, &QSpinBox::valueChanged, this, &NuvQSpinBox::onSpinChange);
}

void NuvQSpinBox::onSpinChange(int /*value*/)
{
    _timer.stop();
    _timer.start();
}

void NuvQSpinBox::timeoutChanged()
{
    NUV_LOG("NuvManager", Poco::Message::PRIO_DEBUG) << "[NuvQSpinBox::timeoutChanged] Value: " << value();
    _timer.stop();
    emit timedValueChanged(value());
}
