#pragma once

#include <QRectF>
#include <QString>

// What the progress ring draws and shows, without a display. Angles are in
// sixteenths of a degree, as QPainter takes them; negative spans run
// clockwise. Any thread.
namespace RadialProgressGeometry {

// The square of side min(width, height) centred in `rect`.
QRectF squared(QRectF rect);
// The span of the progress sector from twelve o'clock: the part `visible`
// of `maximum`, a full turn at most; 0 for a maximum of 0 or less.
int sectorSpan(int visible, int maximum);
// The start of the busy arc at `turn` (a fraction of a turn).
int busyStart(double turn);
// The busy arc's span, 280.75 degrees.
constexpr int kBusySpan = 4492;
// The percentage label's text: `format` filled with value * 100 / maximum;
// empty for a maximum of 0, which has no percentage.
QString percentText(const QString& format, int value, int maximum);

} // namespace RadialProgressGeometry
