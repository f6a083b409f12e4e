#pragma once

// The parts the message dialogs' contents share: their icon, labels and
// buttons with the object names and properties of the style sheet.
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace dialogparts {

// The icon label "iconTypeLabel": the picture scaled to 40 x 40.
QLabel* iconLabel(const QString& resource, QWidget* parent);
// "titleDialogLabel" and "textDialogLabel": word-wrapping labels.
void nameTitleAndText(QLabel* title, QLabel* text);
// A button with its object name and "highlight" property.
QPushButton* button(const char* objectName, bool highlight, QWidget* parent);

} // namespace dialogparts
