/*
 * Builds the two link blocks of the help pages from lists of pictures, link numbers and texts.
 * Each subclass constructor makes its list, partly from the printer's capabilities, and hands it
 * to addPanes, which creates the panes and records their texts. translateUi then writes the texts,
 * so it has to run after addPanes.
 */
#include "HelpLinkBlocks.h"

#include "DeviceHandler.h"
#include "FlowLayout.h"
#include "ImagePane.h"

#include <nuvcommon/HelpTables.h>

#include <QBoxLayout>
#include <QImage>
#include <QPixmap>

namespace {

constexpr int kPaneWidth = 160;
constexpr int kPaneHeight = 120;
// The model whose quick start and installation pictures carry "-S01".
constexpr int kJarvoAccessModel = 23;

} // namespace

HelpLinksBlock::HelpLinksBlock(DeviceHandler& handler, const char* title, QWidget* parent)
    : FunctionalWidget(handler, title, parent), _handler(handler)
{
}

// For model 23 the quick start picture is Picto-QuickStart-S01.png, for another model
// Picto-QuickStart.png.
QString HelpLinksBlock::pictureVariant(const DeviceHandler& handler)
{
    return handler.getModel() == kJarvoAccessModel ? QStringLiteral("-S01") : QString();
}

// Meant for one call per block: the numbering restarts at 1 and a stretch closes the layout.
void HelpLinksBlock::addPanes(const QList<Link>& links)
{
    auto* flow = new FlowLayout(2, 12, 14);
    mainLayout()->addLayout(flow);
    mainLayout()->addStretch(1);
    int index = 1;
    for (const Link& link : links) {
        ImagePane* pane = createImagePane(index++, link.linkNumber, link.picture);
        pane->setObjectName(QString::fromLatin1(link.objectName));
        flow->addWidget(pane);
        // _panes and _texts grow together, since translateUi pairs them by index. The texts are
        // kept as bare pointers, so they must outlive the block, as string literals do.
        _panes << pane;
        _texts << link.text;
    }
}

ImagePane* HelpLinksBlock::createImagePane(int index, int linkNumber, const QString& picture)
{
    // A blank text: the pane keeps its numbered text row, filled by
    // translateUi in the block's own context.
    auto* pane = new ImagePane(this, index, QPixmap::fromImage(QImage(picture)),
                               QSize(kPaneWidth, kPaneHeight), false, " ", false, true);
    // A model code of "abc" with link number 910 gives "ABC-910-".
    pane->linkId = QStringLiteral("%1-%2-").arg(modelCode(_handler.getModelName()).toUpper()).arg(linkNumber);
    return pane;
}

void HelpLinksBlock::translateUi()
{
    for (int i = 0; i < _panes.size(); ++i) {
        _panes[i]->setText(_texts[i]);
    }
}

DocumentationWidget::DocumentationWidget(DeviceHandler& handler, QWidget* parent)
    : HelpLinksBlock(handler, "Documentation", parent)
{
    setObjectName(QStringLiteral("documentationWidget"));
    addPanes(
        {{QStringLiteral(":/images/Picto-QuickStart%1.png").arg(pictureVariant(handler)), 910,
          "quickStartGuide", "Quick Start Guide"},
         {QStringLiteral(":/images/FAQ_160x120.png"), 911, "fAQ", "FAQ"},
         {QStringLiteral(":/images/Picto-Consos.png"), 912, "consumables", "Consumables"},
         {QStringLiteral(":/images/PDF_160x120.png"), 919, "documentsAndManuals", "Documents and manuals"}});
    translateUi();
}

// The number shown on a pane is its position, while the link number is fixed for each video. With
// neither optional video the panes count 1, 2, 3 and link to 920, 922 and 929.
VideosWidget::VideosWidget(DeviceHandler& handler, QWidget* parent)
    : HelpLinksBlock(handler, "How-To videos", parent)
{
    setObjectName(QStringLiteral("videosWidget"));
    QList<Link> links{{QStringLiteral(":/images/Picto-Installation%1.png").arg(pictureVariant(handler)), 920,
                       "ribbonsCardsInstallation", "Ribbons / Cards installation"}};
    if (!handler.isLcdStandard() && handler.isLcdAvailable()) {
        // This picture is chosen per model, by the model code as it comes, without the upper case
        // used in the link.
        links.append({QStringLiteral(":/images/printers/%1_LCDusage_160x120.png")
                          .arg(modelCode(handler.getModelName())),
                      921, "lcdUsage", "LCD usage"});
    }
    links.append({QStringLiteral(":/images/printers/regularCleaning_160x120.png"), 922, "regularCleaning",
                  "Regular cleaning"});
    if (handler.hasAdvancedCleaning()) {
        links.append({QStringLiteral(":/images/printers/advancedCleaning_160x120.png"), 923,
                      "advancedCleaning", "Advanced cleaning"});
    }
    links.append({QStringLiteral(":/images/videos_160x120.png"), 929, "otherVideos", "Other videos"});
    addPanes(links);
    // The panes were created with a blank text, so this first call gives them their captions.
    translateUi();
}
