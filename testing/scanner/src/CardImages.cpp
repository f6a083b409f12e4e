/*
 * Draws a card face in memory, a filled background with a band and a black frame, and encodes it
 * into a byte buffer without using a file.
 */
#include <nuvtest/CardImages.h>

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>

namespace nuvtest {

std::vector<char> cardImage(const char* format, bool back, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(back ? QColor(30, 90, 200) : QColor(220, 60, 40));
    {
        // The painter's scope closes before the image is encoded, so that drawing has ended by
        // then.
        QPainter painter(&image);
        painter.fillRect(0, height / 3, width, height / 4, back ? Qt::yellow : Qt::white);
        painter.setPen(QPen(Qt::black, 8));
        painter.drawRect(4, 4, width - 8, height - 8);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image)) {
        return {};
    }
    return std::vector<char>(bytes.begin(), bytes.end());
}

} // namespace nuvtest
