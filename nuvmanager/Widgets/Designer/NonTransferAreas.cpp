#include "NonTransferAreas.h"

#include <nuvcore/Log.h>

#include <QFile>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

void logError(const std::string& text)
{
    NUV_LOG("NuvManager", Poco::Message::PRIO_ERROR) << text;
}

// A decimal field as a 32-bit integer, 0 when it does not parse or fit.
int field(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

} // namespace

NonTransferAreas::NonTransferAreas() : NonTransferAreas(QSize(2032, 1296)) {}

NonTransferAreas::NonTransferAreas(QSize cardDots) : _cardSize(cardDots), _areas(new QList<NonTransferArea_s>)
{
}

NonTransferAreas::~NonTransferAreas()
{
    delete _areas;
}

void NonTransferAreas::addArea(NonTransferArea_s area)
{
    _areas->append(area);
}

QImage NonTransferAreas::asImage() const
{
    QImage image(_cardSize, QImage::Format_Mono);
    if (image.isNull()) {
        return image;
    }
    image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    image.fill(0);
    for (const NonTransferArea_s& area : *_areas) {
        // The commands' numbers may lie anywhere in 32 bits: the edges are
        // kept on the card before the exclusive ones are taken back a dot.
        auto onCard = [](std::int32_t v, int extent) { return int(std::clamp<std::int64_t>(v, 0, extent)); };
        const int x1 = onCard(area.x1, image.width());
        const int y1 = onCard(area.y1, image.height());
        const int x2 = onCard(area.x2, image.width());
        const int y2 = onCard(area.y2, image.height());
        if (x2 <= x1 || y2 <= y1) {
            continue;
        }
        const QRect rect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                image.setPixel(x, y, 1);
            }
        }
    }
    return image;
}

QHash<int, NonTransferAreas*> NonTransferAreas::getAreasHash(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        logError("[NonTransferAreas::getAreasHash] Unable to open commands files !");
        return {};
    }
    return getAreasHashOfText(file.readAll());
}

QHash<int, NonTransferAreas*> NonTransferAreas::getAreasHashOfText(const QByteArray& text)
{
    QHash<int, NonTransferAreas*> faces;
    QString all = QString::fromUtf8(text);
    all.remove('\r');
    int face = -1;
    int height = 1296;
    int width = 2032;
    NonTransferAreas* current = nullptr;
    auto file = [&] {
        if (current != nullptr) {
            faces.insert(face, current);
            current = nullptr;
        }
    };
    for (const QString& line : all.split('\n')) {
        if (line.startsWith("Sr") || line.startsWith("Sv")) {
            file();
            ++face;
        }
        if (line.startsWith("Pwres")) {
            const QStringList fields = line.split(';', Qt::KeepEmptyParts);
            if (fields.size() != 4) {
                logError(
                    "[NonTransferAreas::getAreasHash] Error parsing resolution, imcomplete command found :'" +
                    line.toStdString() + "'!");
            } else {
                const int vertical = field(fields[1]);
                if (vertical == 300) {
                    height = 648;
                } else if (vertical == 600) {
                    height = 1296;
                } else {
                    logError("[NonTransferAreas::getAreasHash] Unknown resolution '" +
                             std::to_string(vertical) + "'!");
                }
                const int horizontal = field(fields[2]);
                if (horizontal == 300) {
                    width = 1016;
                } else if (horizontal == 1200) {
                    width = 4064;
                } else if (horizontal == 600) {
                    width = 2032;
                } else {
                    logError("[NonTransferAreas::getAreasHash] Unknown resolution '" +
                             std::to_string(horizontal) + "'!");
                }
            }
        }
        if (line.startsWith("Winh")) {
            if (current == nullptr) {
                current = new NonTransferAreas(QSize(width, height));
            }
            const QStringList fields = line.split(';', Qt::KeepEmptyParts);
            if (fields.size() != 5) {
                logError(
                    "[NonTransferAreas::getAreasHash] Error parsing non transfer areas, imcomplete command "
                    "found :'" +
                    line.toStdString() + "'!");
            } else {
                current->addArea({field(fields[1]), field(fields[2]), field(fields[3]), field(fields[4])});
            }
        }
    }
    file();
    return faces;
}
