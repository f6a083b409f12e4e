/*
 * Makes the icon, labels and buttons of the message dialogs look alike by giving them fixed object
 * names and a property for the style sheet to select on.
 */
#include "DialogParts.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace dialogparts {

constexpr int kIconSize = 40;

QLabel* iconLabel(const QString& resource, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName("iconTypeLabel");
    label->setAttribute(Qt::WA_TranslucentBackground);
    // The aspect ratio is ignored, so a picture that is not square is stretched to fill the
    // square.
    label->setPixmap(
        QPixmap(resource).scaled(kIconSize, kIconSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return label;
}

void nameTitleAndText(QLabel* title, QLabel* text)
{
    title->setObjectName("titleDialogLabel");
    title->setWordWrap(true);
    text->setObjectName("textDialogLabel");
    text->setWordWrap(true);
}

QPushButton* button(const char* objectName, bool highlight, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(objectName);
    button->setProperty("highlight", highlight);
    return button;
}

} // namespace dialogparts
