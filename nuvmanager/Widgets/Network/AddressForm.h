#pragma once

#include <QRegularExpression>

class QLabel;
class QLineEdit;
class QWidget;

namespace addressform {

// Four decimal numbers from 0 to 255 separated by dots, nothing around them.
const QRegularExpression& ipv4Pattern();
// 1 to 15 letters, digits, '_' or '-'.
const QRegularExpression& hostNamePattern();

// Whether the whole text matches the pattern.
bool accepts(const QRegularExpression& pattern, const QString& text);

// Sets the boolean property and polishes the widget again, so that the style
// sheet's rules on it apply at once.
void changeWidgetProperty(QWidget& widget, const char* name, bool value);

// The field's "isAcceptable" property follows the pattern; its hint is shown
// while it is not accepted and `showHint` holds. Whether it is accepted.
bool validate(QLineEdit& field, const QRegularExpression& pattern, QLabel& hint, bool showHint = true);

} // namespace addressform
