#pragma once

#include <QElapsedTimer>
#include <QWidget>

class QTimer;

// A painted ring progress indicator. An infinite ring ignores the numbers
// and turns endlessly, one turn per 1000 ms. GUI thread.
class NuvRadialProgress : public QWidget
{
    Q_OBJECT

public:
    NuvRadialProgress(bool infinite, int minimum, int maximum, int value, QWidget* parent = nullptr);

    void setValue(int value);
    int value() const { return _value; }
    bool isInfinite() const { return _infinite; }
    // The start angle of the turning arc, in degrees (0 to 359).
    int angle() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool _infinite;
    int _maximum;
    int _value;
    QElapsedTimer _clock;
    QTimer* _timer = nullptr;
};
