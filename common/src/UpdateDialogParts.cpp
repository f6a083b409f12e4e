/*
 * Builds the pieces that update dialogs share: rows, labels, buttons, and a header with a message
 * under it. Widgets are made as children of the owner, which deletes them, whereas a row has no
 * parent until it is added to another layout, so a caller must place each row it gets.
 */
#include <nuvcommon/UpdateDialogParts.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <nuvcommon/NuvQWidget.h>

namespace UpdateDialogParts {

QHBoxLayout* headerRow(QWidget* owner, QLabel*& icon, QLabel*& title)
{
    auto* layout = new QHBoxLayout;
    icon = new QLabel(owner);
    icon->setObjectName("iconTypeLabel");
    icon->setAttribute(Qt::WA_TranslucentBackground);
    setPicture(icon, ":/icons/blueInfo.png", 40);
    title = new QLabel(owner);
    title->setObjectName("printerName");
    title->setWordWrap(true);
    layout->addWidget(icon);
    layout->addSpacing(8);
    layout->addWidget(title);
    layout->addStretch();
    return layout;
}

QVBoxLayout* headerAndMessage(NuvQWidget* owner, QLabel*& icon, QLabel*& title, QLabel*& message)
{
    QHBoxLayout* header = headerRow(owner, icon, title);
    QHBoxLayout* messageRow = row(12, 15, 0, 0);
    message = new QLabel(owner);
    messageRow->addWidget(message);
    messageRow->addStretch();
    messageRow->addSpacing(64);
    QVBoxLayout* main = owner->addMainVLayout();
    owner->setContentsMargins(15, 5, 15, 5);
    main->addLayout(header);
    main->addLayout(messageRow);
    return main;
}

QHBoxLayout* row(int left, int top, int right, int bottom)
{
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(left, top, right, bottom);
    layout->setSpacing(0);
    return layout;
}

QString detailsLink(const QString& link, const QString& detailsText)
{
    // Both values go in through one arg call: chained calls would take a "%1F" inside the link for
    // a place marker. detailsText is inserted as HTML, unescaped.
    return QString("<a href=\"%1\" style=\"color:#005592;text-decoration:underline;\">%2</a>")
        .arg(link.toHtmlEscaped(), detailsText);
}

QLabel* linkLabel(QWidget* owner)
{
    auto* label = new QLabel(owner);
    label->setTextFormat(Qt::RichText);
    // QLabel then opens a clicked link itself and does not emit linkActivated.
    label->setOpenExternalLinks(true);
    return label;
}

QPushButton* button(QWidget* owner, bool callToAction)
{
    auto* b = new QPushButton(owner);
    b->setObjectName(callToAction ? "updateButton" : "cancelButton");
    b->setProperty("highlight", callToAction);
    return b;
}

void setPicture(QLabel* label, const char* resource, int size)
{
    // The picture is stretched to a square, so one that is not square loses its proportions.
    label->setPixmap(QPixmap(resource).scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace UpdateDialogParts
