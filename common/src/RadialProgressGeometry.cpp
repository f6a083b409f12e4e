/*
 * Computes the square, the angles and the text of a round progress display. Angles are in
 * sixteenths of a degree, as QPainter takes them, and negative ones run clockwise.
 */
#include <nuvcommon/RadialProgressGeometry.h>

#include <algorithm>

namespace RadialProgressGeometry {

QRectF squared(QRectF rect)
{
    if (rect.width() > rect.height()) {
        const double d = (rect.width() - rect.height()) * 0.5;
        return QRectF(rect.x() + d, rect.y(), rect.width() - d - d, rect.height());
    }
    const double d = (rect.height() - rect.width()) * 0.5;
    return QRectF(rect.x(), rect.y() + d, rect.width(), rect.height() - d - d);
}

int sectorSpan(int visible, int maximum)
{
    if (maximum <= 0) {
        return 0;
    }
    // 25 of 100 gives -1440, a quarter turn; a visible value above the maximum stops at -5760, the
    // full circle.
    return static_cast<int>(std::min(visible, maximum) * -360.0 * 16.0 / maximum);
}

int busyStart(double turn)
{
    return static_cast<int>(turn * -360.0 * 16.0);
}

QString percentText(const QString& format, int value, int maximum)
{
    if (maximum == 0) {
        return QString();
    }
    // In 64 bits: a large value times 100 does not overflow.
    return format.arg(static_cast<qint64>(value) * 100 / maximum);
}

} // namespace RadialProgressGeometry
