#include "HelpLinkBlocks.h"

#include "DeviceHandler.h"
#include "FlowLayout.h"
#include "TranslationTuple.h"

#include <nuvcommon/HelpTables.h>
#include <nuvcommon/NuvaraHTMLGenerator.h>

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QUrl>

namespace {

constexpr int kPaneWidth = 160;
constexpr int kPaneHeight = 120;
// The model whose quick start and installation pictures carry "-S01".
constexpr int kJarvoAccessModel = 23;

} // namespace

HelpLinkPane::HelpLinkPane(QWidget* parent, int index, const QPixmap& picture) : QFrame(parent), _index(index)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    _picture = new QLabel(this);
    _picture->setFixedSize(kPaneWidth, kPaneHeight);
    if (!picture.isNull()) {
        _picture->setPixmap(
            picture.scaled(kPaneWidth, kPaneHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    _text = new QLabel(this);
    _text->setWordWrap(true);
    _text->setFixedWidth(kPaneWidth);
    layout->addWidget(_picture);
    layout->addWidget(_text);
    setCursor(Qt::PointingHandCursor);
}

bool HelpLinkPane::hasPicture() const
{
    return !_picture->pixmap().isNull();
}

void HelpLinkPane::setText(const QString& text)
{
    _text->setText(_index != -1 && !text.isEmpty() ? QStringLiteral("%1 . %2").arg(_index).arg(text) : text);
}

QString HelpLinkPane::text() const
{
    return _text->text();
}

QUrl HelpLinkPane::helpUrl() const
{
    LangTrTuple language;
    return QUrl(nuvaraURL + _code + language.translate(nullptr));
}

void HelpLinkPane::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && !_code.isEmpty()) {
        QDesktopServices::openUrl(helpUrl());
    }
    QFrame::mousePressEvent(event);
}

HelpLinksBlock::HelpLinksBlock(DeviceHandler& handler, const char* title, QWidget* parent)
    : FunctionalWidget(handler, title, parent), _handler(handler)
{
}

QString HelpLinksBlock::pictureVariant(const DeviceHandler& handler)
{
    return handler.getModel() == kJarvoAccessModel ? QStringLiteral("-S01") : QString();
}

void HelpLinksBlock::addPanes(const QList<Link>& links)
{
    auto* flow = new FlowLayout(2, 12, 14);
    mainLayout()->addLayout(flow);
    mainLayout()->addStretch(1);
    int index = 1;
    for (const Link& link : links) {
        HelpLinkPane* pane = createImagePane(index++, link.linkNumber, link.picture);
        pane->setObjectName(QString::fromLatin1(link.objectName));
        flow->addWidget(pane);
        _panes << pane;
        _texts << link.text;
    }
}

HelpLinkPane* HelpLinksBlock::createImagePane(int index, int linkNumber, const QString& picture)
{
    auto* pane = new HelpLinkPane(this, index, QPixmap::fromImage(QImage(picture)));
    pane->setHelpCode(
        QStringLiteral("%1-%2-").arg(modelCode(_handler.getModelName()).toUpper()).arg(linkNumber));
    return pane;
}

void HelpLinksBlock::translateUi()
{
    for (int i = 0; i < _panes.size(); ++i) {
        _panes[i]->setText(QCoreApplication::translate(metaObject()->className(), _texts[i]));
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

VideosWidget::VideosWidget(DeviceHandler& handler, QWidget* parent)
    : HelpLinksBlock(handler, "How-To videos", parent)
{
    setObjectName(QStringLiteral("videosWidget"));
    QList<Link> links{{QStringLiteral(":/images/Picto-Installation%1.png").arg(pictureVariant(handler)), 920,
                       "ribbonsCardsInstallation", "Ribbons / Cards installation"}};
    if (!handler.isLcdStandard() && handler.isLcdAvailable()) {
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
    translateUi();
}
