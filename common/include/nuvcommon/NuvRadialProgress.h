#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>
#include <QWidget>

class QLabel;
class QPropertyAnimation;

// A painted progress ring. A finite ring fills a sector clockwise from
// twelve o'clock in proportion to value and maximum, with the percentage in
// its centre; with maximum 0 it draws the busy arc, which turns once per
// second. Each distinct drawing is made once and kept in the application's
// pixmap cache. GUI thread.
class NuvRadialProgress : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(int maximum READ maximum WRITE setMaximum NOTIFY maximumChanged)
    Q_PROPERTY(double innerRadius READ innerRadius WRITE setInnerRadius)
    Q_PROPERTY(double outerRadius READ outerRadius WRITE setOuterRadius)
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(double infiniteAnimationValue READ infiniteAnimationValue WRITE setInfiniteAnimationValue)
    Q_PROPERTY(int visibleValue READ visibleValue WRITE setVisibleValue)

public:
    // The second argument is not used. An infinite ring starts at value 0
    // and maximum 0, whatever is passed.
    NuvRadialProgress(bool infinite, int minimum, int maximum, int value, QWidget* parent = nullptr);
    ~NuvRadialProgress() override;

    int value() const { return _value; }
    int maximum() const { return _maximum; }
    double innerRadius() const { return _innerRadius; }
    double outerRadius() const { return _outerRadius; }
    QColor color() const { return _color; }
    double infiniteAnimationValue() const { return _infiniteAnimationValue; }
    int visibleValue() const { return _visibleValue; }

    // The pixmap cache key of the current drawing.
    QString key() const;
    // The current drawing, side min(width, height).
    QPixmap generatePixmap() const;

signals:
    void valueChanged(int value);
    void maximumChanged(int maximum);

public slots:
    // A negative value becomes 0; a change runs the drawn value toward it in
    // 250 ms. The percentage is rewritten every time.
    void setValue(int value);
    // A negative maximum becomes 0, which draws the busy arc and turns it.
    void setMaximum(int maximum);
    // Clamped to 0 to 1.
    void setInnerRadius(double radius);
    void setOuterRadius(double radius);
    void setColor(QColor color);
    void setInfiniteAnimationValue(double turn);
    void setVisibleValue(int value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int _value;
    int _maximum;
    double _innerRadius = 0.86;
    double _outerRadius = 1.0;
    QColor _color{0, 216, 140};
    int _visibleValue;
    QPropertyAnimation* _valueAnimation = nullptr;
    QPropertyAnimation* _infiniteAnimation = nullptr;
    double _infiniteAnimationValue = 0.0;
    bool _infinite;
    QLabel* _percentLabel = nullptr;
    QString _percentFormat = QStringLiteral("%1%");
};
