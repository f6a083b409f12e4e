#pragma once

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <cstdint>

// One no-transfer area of a printer command, in printer dots as written
// (right and bottom exclusive when drawn).
struct NonTransferArea_s
{
    std::int32_t x1;
    std::int32_t y1;
    std::int32_t x2;
    std::int32_t y2;
};

// The no-transfer areas of one card face, read back from the commands file
// that the print-file decoder writes, and their picture.
class NonTransferAreas
{
public:
    NonTransferAreas();
    NonTransferAreas(QSize cardDots);
    ~NonTransferAreas();
    NonTransferAreas(const NonTransferAreas&) = delete;
    NonTransferAreas& operator=(const NonTransferAreas&) = delete;

    void addArea(NonTransferArea_s area);
    const QList<NonTransferArea_s>& areas() const { return *_areas; }
    QSize cardSize() const { return _cardSize; }
    // A one-bit picture of the card, white, with every area black.
    QImage asImage() const;

    // The areas of each face of a commands file: face numbers count the
    // "Sr"/"Sv" lines from 0 (areas before the first are face -1); a face
    // without area is missing. The caller owns the objects. An unreadable
    // file gives an empty table and one error in the log.
    static QHash<int, NonTransferAreas*> getAreasHash(const QString& path);
    // The same over the text of a commands file.
    static QHash<int, NonTransferAreas*> getAreasHashOfText(const QByteArray& text);

private:
    QSize _cardSize;
    QList<NonTransferArea_s>* _areas;
};
