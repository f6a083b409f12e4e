// Draws the notifier's printer pictures (our own drawings) into a folder:
// every name of PrinterPictures::names(), 120 x 120, a card printer tinted
// by its model code with a badge for the state. The one animated name
// (".gif") is written as a looping GIF of four frames.
//
//   nuvnotify_draw_pictures <folder>
//
// The pictures in nuvnotify/resources/images/printers are made with it;
// run it again there after a change of the tables.

#include "PrinterPictures.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <vector>

namespace {

// The shapes below use fixed coordinates laid out for 120, so another value changes the canvas but
// does not scale the drawing.
constexpr int kSize = 120;

// Hashes the UTF-16 units of the prefix with FNV-1a steps. Qt's own qHash may be seeded per
// process, which would change the colours from run to run.
QColor tintOf(const QString& prefix)
{
    // A stable colour per model code or printer type.
    quint32 hash = 2166136261u;
    for (const QChar c : prefix) {
        // The product wraps modulo 2^32, which unsigned arithmetic defines.
        hash = (hash ^ c.unicode()) * 16777619u;
    }
    // Only the hue depends on the hash. Saturation and value are fixed, so tints stay equally
    // strong, and an empty prefix gets a neutral grey.
    return prefix.isEmpty() ? QColor(120, 128, 140) : QColor::fromHsv(static_cast<int>(hash % 360), 110, 190);
}

enum class Badge
{
    Power,
    Cover,
    Ribbon,
    Film,
    Temperature,
    Cards,
    Box,
    Mechanism,
    Magnetic,
    Cleaning,
    Lcd,
    Led,
    Other,
};

// Compares in lower case, so the words in the table must be lower case too. A name that matches no
// word gets Badge::Other.
Badge badgeOf(const QString& picture)
{
    const QString p = picture.toLower();
    struct Rule
    {
        const char* word;
        Badge badge;
    };
    // The first match wins, so order matters: "reject" contains "eject" and must stand before it,
    // or a reject picture would get Mechanism instead of Box.
    static const Rule rules[] = {
        {"power", Badge::Power},     {"cover", Badge::Cover},      {"ribbon", Badge::Ribbon},
        {"film", Badge::Film},       {"temp", Badge::Temperature}, {"loader", Badge::Cards},
        {"carte", Badge::Cards},     {"reject", Badge::Box},       {"receptacle", Badge::Box},
        {"eject", Badge::Mechanism}, {"mec", Badge::Mechanism},    {"mag", Badge::Magnetic},
        {"clean", Badge::Cleaning},  {"lcd-side", Badge::Lcd},     {"led-side", Badge::Led},
    };
    for (const Rule& rule : rules) {
        if (p.contains(QLatin1String(rule.word))) {
            return rule.badge;
        }
    }
    return Badge::Other;
}

// Warning orange for gauges and inserts, red for errors and cuts, blue else.
QColor badgeColour(const QString& picture)
{
    const QString p = picture.toLower();
    // Tested before the orange words, so a name holding both "error" and "gauge" is red.
    if (p.contains("error") || p.contains("cut") || p.contains("coveropen")) {
        return QColor(214, 48, 49);
    }
    if (p.contains("gauge") || p.contains("insert") || p.contains("change")) {
        return QColor(230, 145, 30);
    }
    return QColor(0, 110, 190);
}

// Paints back to front with one outline pen. Each brush stays in force until the next setBrush.
void drawPrinter(QPainter& painter, const QColor& tint, bool coverOpen)
{
    painter.setPen(QPen(QColor(60, 70, 84), 2));
    painter.setBrush(QColor(226, 230, 236));
    painter.drawRoundedRect(QRectF(14, 52, 92, 46), 8, 8);
    painter.setBrush(tint);
    painter.drawRect(QRectF(14, 78, 92, 8));
    // The card slot and the output tray.
    painter.setBrush(QColor(60, 70, 84));
    painter.drawRect(QRectF(30, 92, 60, 3));
    painter.setBrush(QColor(200, 205, 212));
    // The open lid's lower edge lies on y = 52, the top of the body. The closed one spans y = 40
    // to 54 and overlaps the body by 2, leaving no gap.
    if (coverOpen) {
        QPainterPath lid;
        lid.moveTo(16, 52);
        lid.lineTo(34, 22);
        lid.lineTo(104, 30);
        lid.lineTo(104, 52);
        lid.closeSubpath();
        painter.drawPath(lid);
    } else {
        painter.drawRoundedRect(QRectF(18, 40, 84, 14), 5, 5);
    }
}

// Must run after drawPrinter, because the circle covers the upper right corner, where an open lid
// reaches. Symbols are placed relative to its centre, (92, 28), and only Temperature uses the
// frame.
void drawBadge(QPainter& painter, Badge badge, const QColor& colour, int frame)
{
    const QRectF circle(70, 6, 44, 44);
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(colour);
    painter.drawEllipse(circle);
    const QPointF c = circle.center();
    painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    switch (badge) {
    case Badge::Power:
        // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock. Starting
        // at 120 and sweeping 300 ends at 60, which leaves a gap at the top for the stroke drawn
        // next.
        painter.drawArc(QRectF(c.x() - 11, c.y() - 10, 22, 22), 120 * 16, 300 * 16);
        painter.drawLine(QPointF(c.x(), c.y() - 13), QPointF(c.x(), c.y()));
        break;
    case Badge::Cover:
        painter.drawLine(QPointF(c.x(), c.y() - 12), QPointF(c.x(), c.y() + 4));
        painter.drawPoint(QPointF(c.x(), c.y() + 11));
        break;
    case Badge::Ribbon:
    case Badge::Film:
        painter.drawEllipse(QRectF(c.x() - 13, c.y() - 6, 11, 11));
        painter.drawEllipse(QRectF(c.x() + 2, c.y() - 6, 11, 11));
        painter.drawLine(QPointF(c.x() - 8, c.y() + 5), QPointF(c.x() + 8, c.y() + 5));
        if (badge == Badge::Film) {
            painter.drawLine(QPointF(c.x() - 12, c.y() + 11), QPointF(c.x() + 12, c.y() + 11));
        }
        break;
    case Badge::Temperature: {
        // The mercury rises frame by frame.
        painter.drawLine(QPointF(c.x(), c.y() - 13), QPointF(c.x(), c.y() + 5));
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(c.x(), c.y() + 9), 5, 5);
        painter.setPen(QPen(colour.darker(150), 3, Qt::SolidLine, Qt::RoundCap));
        // The top of the column is at y = 30, 26, 22 and 18 for frames 0 to 3. The white tube
        // reaches up to y = 15, so a fifth frame would still fit but a sixth would not.
        painter.drawLine(QPointF(c.x(), c.y() + 6), QPointF(c.x(), c.y() + 2 - 4 * frame));
        break;
    }
    case Badge::Cards:
    case Badge::Magnetic:
        painter.drawRoundedRect(QRectF(c.x() - 13, c.y() - 9, 26, 17), 3, 3);
        if (badge == Badge::Magnetic) {
            painter.drawLine(QPointF(c.x() - 12, c.y() - 3), QPointF(c.x() + 12, c.y() - 3));
        } else {
            painter.drawLine(QPointF(c.x() - 9, c.y() + 13), QPointF(c.x() + 9, c.y() + 13));
        }
        break;
    case Badge::Box:
        painter.drawRect(QRectF(c.x() - 12, c.y() - 6, 24, 17));
        painter.drawLine(QPointF(c.x() - 14, c.y() - 10), QPointF(c.x() + 14, c.y() - 10));
        break;
    case Badge::Mechanism:
        painter.drawEllipse(QRectF(c.x() - 8, c.y() - 8, 16, 16));
        for (int i = 0; i < 4; ++i) {
            // The four teeth point right, down, left and up for i = 0 to 3. Each runs from 9.1 to
            // 13 off the centre, just outside the circle of radius 8.
            const double dx = (i % 2 == 0 ? 13 : 0) * (i < 2 ? 1 : -1);
            const double dy = (i % 2 == 1 ? 13 : 0) * (i < 2 ? 1 : -1);
            painter.drawLine(QPointF(c.x() + dx * 0.7, c.y() + dy * 0.7), QPointF(c.x() + dx, c.y() + dy));
        }
        break;
    case Badge::Cleaning:
        painter.drawLine(QPointF(c.x() - 10, c.y() + 10), QPointF(c.x() + 6, c.y() - 6));
        painter.drawLine(QPointF(c.x() + 4, c.y() - 12), QPointF(c.x() + 12, c.y() - 4));
        break;
    case Badge::Lcd:
        painter.drawRect(QRectF(c.x() - 12, c.y() - 8, 24, 16));
        break;
    case Badge::Led:
        painter.setBrush(Qt::white);
        for (int i = -1; i <= 1; ++i) {
            painter.drawEllipse(QPointF(c.x() + 9 * i, c.y()), 2.5, 2.5);
        }
        break;
    case Badge::Other:
        painter.drawArc(QRectF(c.x() - 7, c.y() - 13, 14, 14), 0, 180 * 16);
        painter.drawLine(QPointF(c.x() + 7, c.y() - 6), QPointF(c.x(), c.y() + 3));
        painter.drawPoint(QPointF(c.x(), c.y() + 11));
        break;
    }
}

// Splits the name at its first underscore: "AB_power.png" gives the prefix "AB" for the tint and
// "power.png" for the badge. With no underscore, or a leading one, the prefix is empty and the
// tint grey.
QImage draw(const QString& name, int frame)
{
    const int split = name.indexOf('_');
    const QString prefix = split > 0 ? name.left(split) : QString();
    const QString picture = split >= 0 ? name.mid(split + 1) : name;
    QImage image(kSize, kSize, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, so it must be cleared before painting.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const Badge badge = badgeOf(picture);
    drawPrinter(painter, tintOf(prefix), badge == Badge::Cover);
    drawBadge(painter, badge, badgeColour(picture), frame);
    return image;
}

// A GIF89a of the frames on one palette, looping, 250 ms a frame; pixels
// with little alpha are the transparent index 0. The image data is coded
// with a clear code before each run of 250 codes, so that every code keeps
// 9 bits (no dictionary is built).
QByteArray gifOf(const std::vector<QImage>& frames)
{
    std::vector<QRgb> palette{0};
    auto indexOf = [&](QRgb pixel) -> int {
        if (qAlpha(pixel) < 128) {
            return 0;
        }
        // 6 x 7 x 6 colour cube.
        const int r = qRed(pixel) * 5 / 255, g = qGreen(pixel) * 6 / 255, b = qBlue(pixel) * 5 / 255;
        // The divisions round down, so a channel reaches its top level only at 255. White gives 1
        // + (5 * 7 + 6) * 6 + 5 = 252, the highest index. The badge orange (230, 145, 30) gives
        // levels 4, 3, 0 and index 187, shown as (204, 127, 0). This formula must match the
        // palette loop below.
        return 1 + (r * 7 + g) * 6 + b;
    };
    // The cube fills entries 1 to 252. The last three stay black and unused, but the header
    // promises 256 colours, so they must be written.
    palette.resize(256, 0);
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 7; ++g)
            for (int b = 0; b < 6; ++b)
                palette[static_cast<std::size_t>(1 + (r * 7 + g) * 6 + b)] =
                    qRgb(r * 51, g * 255 / 6, b * 51);

    QByteArray out("GIF89a");
    // GIF stores 16-bit numbers low byte first: 120 becomes 0x78, 0x00.
    auto word = [&](int value) {
        out.append(static_cast<char>(value & 0xFF));
        out.append(static_cast<char>((value >> 8) & 0xFF));
    };
    word(kSize);
    word(kSize);
    out.append(static_cast<char>(0xF7)); // global palette of 256 colours
    out.append('\0');
    out.append('\0');
    for (QRgb colour : palette) {
        out.append(static_cast<char>(qRed(colour)));
        out.append(static_cast<char>(qGreen(colour)));
        out.append(static_cast<char>(qBlue(colour)));
    }
    // The length is given because the block contains zero bytes, at which a plain append would
    // stop. The loop count of 0 means endless.
    out.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    for (const QImage& frame : frames) {
        out.append("\x21\xF9\x04\x09", 4); // restore to background, transparent index
        // The delay is in hundredths of a second.
        word(25);
        out.append('\0');
        out.append('\0');
        out.append(',');
        word(0);
        word(0);
        word(kSize);
        word(kSize);
        out.append('\0');
        out.append(static_cast<char>(8)); // minimum code size
        QByteArray bits;
        quint32 buffer = 0;
        int count = 0;
        // Packs codes from the lowest bit up. At most 7 bits wait between calls, so the buffer
        // never holds more than 16 bits.
        auto put = [&](int code) {
            buffer |= static_cast<quint32>(code) << count;
            count += 9;
            while (count >= 8) {
                bits.append(static_cast<char>(buffer & 0xFF));
                buffer >>= 8;
                count -= 8;
            }
        };
        int run = 0;
        put(256);
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                // A decoder adds a table entry for each code after the first since a clear,
                // starting at 258. After 250 codes the next free entry is 507, still below 512,
                // where it would switch to 10-bit codes and misread the rest.
                if (run == 250) {
                    put(256);
                    run = 0;
                }
                put(indexOf(frame.pixel(x, y)));
                ++run;
            }
        }
        // Code 257 ends the data. The bits left over are then flushed as a last byte padded with
        // zeros.
        put(257);
        if (count > 0) {
            bits.append(static_cast<char>(buffer & 0xFF));
        }
        // A sub-block's length is a single byte, hence the limit of 255. The zero length written
        // after the loop ends the image data.
        for (qsizetype at = 0; at < bits.size(); at += 255) {
            const QByteArray block = bits.mid(at, 255);
            out.append(static_cast<char>(block.size()));
            out.append(block);
        }
        out.append('\0');
    }
    out.append(';');
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    // Must be set before QGuiApplication is constructed, which loads the platform plugin. It lets
    // the tool run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Checked after the constructor, which removes the options Qt recognises from argc and argv.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    int written = 0;
    // Stops at the first failure with exit code 1, and pictures already written stay in the
    // folder. Wrong usage returns 2.
    for (const QString& name : PrinterPictures::names()) {
        const QString path = folder + "/" + name;
        bool ok = false;
        if (name.endsWith(".gif")) {
            QFile file(path);
            ok = file.open(QIODevice::WriteOnly) &&
                 file.write(gifOf({draw(name, 0), draw(name, 1), draw(name, 2), draw(name, 3)})) > 0;
        } else {
            ok = draw(name, 0).save(path, "PNG");
        }
        if (!ok) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        ++written;
    }
    std::printf("%d pictures in %s\n", written, argv[1]);
    return 0;
}
