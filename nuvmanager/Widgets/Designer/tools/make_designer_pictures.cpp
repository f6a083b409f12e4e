// Draws the designer's pictures into the folder given: the three overlay
// masks of the card at 300 dpi (one bit per pixel, palette index 0 black and
// 1 white, white in the masked feature's rectangle), the background picture
// of the UV designer and the end pictures of the sliders. Our own drawings,
// made at build time.

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRect>
#include <QString>

#include <cstdio>

namespace {

bool mask(const QString& path, const QRect& white)
{
    QImage image(1016, 648, QImage::Format_Mono);
    image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    image.fill(0);
    for (int y = white.top(); y <= white.bottom(); ++y) {
        for (int x = white.left(); x <= white.right(); ++x) {
            image.setPixel(x, y, 1);
        }
    }
    return image.save(path, "BMP");
}

// A card seen from the front: magnetic stripe, chip and a photo frame, in
// the palette's light blue.
bool overlay(const QString& path)
{
    QImage image(381, 243, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0, 85, 146, 60);
    painter.setPen(QPen(ink, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(40, 70, 60, 46), 8, 8);
    painter.drawLine(40, 93, 100, 93);
    painter.drawLine(70, 70, 70, 116);
    painter.drawRect(QRectF(260, 60, 80, 100));
    painter.drawEllipse(QRectF(282, 74, 36, 40));
    for (int line = 0; line < 3; ++line) {
        painter.drawLine(40, 150 + 18 * line, 220 - 40 * line, 150 + 18 * line);
    }
    return image.save(path, "PNG");
}

// The slider end pictures: the low one light and small, the high one dark
// and full.
bool endPicture(const QString& path, int shape, bool high)
{
    QImage image(48, 48, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = high ? QColor(0, 85, 146) : QColor(0x76, 0x91, 0xA6);
    painter.setPen(QPen(ink, 4));
    painter.setBrush(high ? QBrush(ink) : QBrush(Qt::NoBrush));
    const double r = high ? 18 : 11;
    switch (shape) {
    case 0: // brightness: a sun
        painter.drawEllipse(QPointF(24, 24), r * 0.6, r * 0.6);
        for (int ray = 0; ray < 8; ++ray) {
            painter.save();
            painter.translate(24, 24);
            painter.rotate(45 * ray);
            painter.drawLine(QPointF(0, r * 0.8), QPointF(0, r * 1.2));
            painter.restore();
        }
        break;
    case 1: { // contrast: a half-filled disc
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(24, 24), r, r);
        QPainterPath half;
        half.moveTo(24, 24 - r);
        half.arcTo(QRectF(24 - r, 24 - r, 2 * r, 2 * r), 90, high ? 180 : 90);
        half.closeSubpath();
        painter.fillPath(half, ink);
        break;
    }
    case 2: // resin: a drop
    {
        QPainterPath drop;
        drop.moveTo(24, 24 - r * 1.2);
        drop.cubicTo(24 + r, 24, 24 + r, 24 + r, 24, 24 + r);
        drop.cubicTo(24 - r, 24 + r, 24 - r, 24, 24, 24 - r * 1.2);
        painter.drawPath(drop);
        break;
    }
    case 3: // speed: chevrons
        for (int c = 0; c < (high ? 3 : 1); ++c) {
            const double x = 10 + 12 * c;
            painter.drawLine(QPointF(x, 12), QPointF(x + 10, 24));
            painter.drawLine(QPointF(x + 10, 24), QPointF(x, 36));
        }
        break;
    case 4: // offset: an arrow from a bar
        painter.drawLine(QPointF(8, 10), QPointF(8, 38));
        painter.drawLine(QPointF(12, 24), QPointF(12 + r * 1.6, 24));
        break;
    default: // length: a measured bar
        painter.drawLine(QPointF(24 - r, 24), QPointF(24 + r, 24));
        painter.drawLine(QPointF(24 - r, 16), QPointF(24 - r, 32));
        painter.drawLine(QPointF(24 + r, 16), QPointF(24 + r, 32));
        break;
    }
    painter.end();
    return image.save(path, "PNG");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath("images/overlay") || !folder.mkpath("icons")) {
        std::fprintf(stderr, "cannot create the folders under %s\n", argv[1]);
        return 1;
    }
    bool ok = mask(folder.filePath("images/overlay/mag.bmp"), QRect(QPoint(0, 43), QPoint(1015, 212))) &&
              mask(folder.filePath("images/overlay/afnor.bmp"), QRect(QPoint(107, 73), QPoint(306, 259))) &&
              mask(folder.filePath("images/overlay/iso.bmp"), QRect(QPoint(86, 192), QPoint(285, 379))) &&
              overlay(folder.filePath("images/overlay/Overlay.png"));
    const char* words[] = {"brightness", "contrast", "resin", "speed", "offset", "length"};
    for (int shape = 0; shape < 6 && ok; ++shape) {
        ok = endPicture(folder.filePath(QString("icons/%1Low.png").arg(words[shape])), shape, false) &&
             endPicture(folder.filePath(QString("icons/%1High.png").arg(words[shape])), shape, true);
    }
    if (!ok) {
        std::fprintf(stderr, "cannot write the pictures under %s\n", argv[1]);
        return 1;
    }
    return 0;
}
