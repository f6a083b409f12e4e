// Draws the offsets block's test card into a folder as the block prints it:
// the standard card (1016 x 648) and the retransfer card (2032 x 1296), each
// without and with values, in the program's default font.
//
//   nuvmanager_draw_offset_cards <folder>
//
// The pictures in tests/data (offset-card-*.png) are made with it; run it
// again there after an intended change of the drawing
// (scripts/refresh-offset-card-goldens).

#include "OffsetSettingsWidget.h"

#include <QApplication>
#include <QDir>
#include <QImage>

#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    for (const bool retransfer : {false, true}) {
        const QImage base =
            OffsetSettingsWidget::drawCard(QStringLiteral("Rukla"), QStringLiteral("A1234567"), retransfer);
        const QImage values = OffsetSettingsWidget::annotatedCard(base, retransfer, 234, 12, 990, 636);
        const QString name =
            QStringLiteral("%1/offset-card-%2x%3").arg(folder).arg(base.width()).arg(base.height());
        for (const auto& [image, path] : {std::pair{&base, name + QStringLiteral(".png")},
                                          std::pair{&values, name + QStringLiteral("-values.png")}}) {
            if (!image->save(path, "PNG")) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
    }
    std::printf("4 cards in %s\n", argv[1]);
    return 0;
}
