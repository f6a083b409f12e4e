#pragma once

// The designer's readers of stored and typed values, shared by the libFuzzer
// harnesses and the unit test that replays their corpora. Each input goes
// through the reader and a broken rule aborts:
// - designerAreas: byte 0 picks the resolution (bits 0-2) and the
//   orientation (bit 3), the rest is an area list value; every area lies on
//   the card, the value written back reads back to itself after one trip, and
//   the mask bytes have the card's size.
// - designerTexts: the same first byte, then a text areas JSON; every area
//   lies on the card with a pixel size from 1 to the card's height, and the
//   JSON written holds one object per area.
// - textEditBothWays: the input as an area list value shown as lines, and as
//   typed lines sent as a value; no more lines than parts and line breaks,
//   and the value
//   sent reads back to itself.
// - areasHash: the input as a commands file; each face has no more areas
//   than area lines (counted as the reader sees them, without CRs) and its
//   picture has its card size.
// A widget needs an application: one offscreen application is made when
// there is none. Fontconfig keeps allocations of its own until the process
// ends (kFuzzLeakSuppressions).

#include "NonTransferAreas.h"
#include "NuvCustomAreasWidget.h"
#include "NuvTextEdit.h"

#include <QApplication>
#include <QByteArray>
#include <QJsonArray>
#include <QRegularExpression>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace nuvmanagerfuzz {

constexpr const char* kFuzzLeakSuppressions = "leak:libfontconfig\n";

inline void ensureApplication()
{
    if (QCoreApplication::instance() == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "nuvmanager_designer_fuzz";
        static char* argv[] = {name, nullptr};
        // Never destroyed: Qt's own statics may be gone at exit.
        new QApplication(argc, argv);
    }
}

inline void check(bool rule)
{
    if (!rule) {
        std::abort();
    }
}

inline std::unique_ptr<NuvCustomAreasWidget> designerFor(std::uint8_t choice, bool text)
{
    auto designer = std::make_unique<NuvCustomAreasWidget>(text ? NuvCustomAreasWidget::UvAreas
                                                                : NuvCustomAreasWidget::SparedAreas,
                                                           QSize(381, 243), text, nullptr);
    if ((choice & 8) != 0) {
        designer->rotateDesigner();
    }
    designer->setResolution(nuvara::Resolution(choice & 7));
    return designer;
}

inline bool onCard(const QRect& r, QSize card)
{
    return r.left() >= 0 && r.top() >= 0 && r.right() <= card.width() && r.bottom() <= card.height();
}

inline void designerAreas(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return;
    }
    ensureApplication();
    auto designer = designerFor(data[0], false);
    designer->setAreas(QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)));
    for (const NuvCustomAreasWidget::CustomArea& area : designer->areas()) {
        check(onCard(area.rect.normalized(), designer->cardSize()));
    }
    const QString once = designer->getAreasList(false);
    designer->setAreas(once);
    const QString twice = designer->getAreasList(false);
    designer->setAreas(twice);
    check(designer->getAreasList(false) == twice);
    if ((data[0] & 7) == int(nuvara::Resolution::DPI300)) {
        check(designer->getAreasBitmap().size() == 12 + 128 * 648);
    }
}

inline void designerTexts(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return;
    }
    ensureApplication();
    auto designer = designerFor(data[0], true);
    designer->setTexts(QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)));
    const QSize card = designer->cardSize();
    for (const NuvCustomAreasWidget::CustomArea& area : designer->areas()) {
        check(onCard(area.rect.normalized(), card));
        check(area.font.pixelSize() >= 1 && area.font.pixelSize() <= card.height());
    }
    const QJsonArray written = designer->getTextListJson();
    check(written.size() == (designer->resolution().width() > 0 ? designer->areas().size() : 0));
}

inline void textEditBothWays(const std::uint8_t* data, std::size_t size)
{
    ensureApplication();
    const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    NuvTextEdit edit(QString(), nullptr);
    QString sent;
    QObject::connect(&edit, &NuvTextEdit::sendData, [&sent](const QString& value) { sent = value; });

    edit.setAreas(input);
    const QString shown = edit.getText();
    check(shown.isEmpty() || shown.count('\n') <= input.count(':') + input.count('\n') + input.count('\r') +
                                                      input.count(QChar(0x2029)) +
                                                      input.count(QChar(0x2028)));

    edit.setText(input);
    edit.getAreas();
    const QString value = sent;
    static const QRegularExpression item(R"(^\d+x\d+x\d+x\d+$)");
    if (!value.isEmpty()) {
        for (const QString& one : value.split(':')) {
            check(item.match(one).hasMatch());
        }
    }
    edit.setAreas(value);
    edit.getAreas();
    check(sent == value);
}

inline void areasHash(const std::uint8_t* data, std::size_t size)
{
    ensureApplication();
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    const QHash<int, NonTransferAreas*> faces = NonTransferAreas::getAreasHashOfText(text);
    // The reader drops every CR before it splits the lines, so "Win\r\rh"
    // is an area line too.
    const qsizetype areaLines = QByteArray(text).replace('\r', QByteArray()).count("Winh");
    for (NonTransferAreas* face : faces) {
        check(face->areas().size() <= areaLines);
        check(face->asImage().size() == face->cardSize());
    }
    qDeleteAll(faces);
}

} // namespace nuvmanagerfuzz
