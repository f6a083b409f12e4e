#pragma once

#include <QSpinBox>
#include <QTimer>

// A spin box that reports the operator's value once, `delay` ms after the
// last change (typing a number or holding an arrow gives one report).
class NuvQSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit NuvQSpinBox(int delay, QWidget* parent = nullptr);

signals:
    void timedValueChanged(int value);

public slots:
    // Every change postpones the report by the whole delay.
    void onSpinChange(int value);

private:
    void timeoutChanged();

    // A child of the box, so that tests reach it with findChild.
    QTimer _timer{this};
};
