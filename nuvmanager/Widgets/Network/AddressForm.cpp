/*
 * Checks typed addresses and names against whole-text patterns and shows the verdict on the field
 * and its hint.
 */
#include "AddressForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStyle>

namespace addressform {

const QRegularExpression& ipv4Pattern()
{
    // The three branches cover 0 to 199, 200 to 249 and 250 to 255. Leading zeros pass, as in
    // "007"; "256" does not.
    static const QString octet = QStringLiteral("(?:[0-1]?[0-9]?[0-9]|2[0-4][0-9]|25[0-5])");
    static const QRegularExpression pattern("^" + octet + "\\." + octet + "\\." + octet + "\\." + octet +
                                            "$");
    return pattern;
}

const QRegularExpression& hostNamePattern()
{
    static const QRegularExpression pattern(QStringLiteral("[A-Za-z0-9_-]{1,15}"));
    return pattern;
}

bool accepts(const QRegularExpression& pattern, const QString& text)
{
    // The validator matches the whole text, so a pattern needs no anchors. A mere beginning such
    // as "192.168." is Intermediate and counts as not accepted.
    QRegularExpressionValidator validator(pattern);
    QString copy = text;
    int position = 0;
    return validator.validate(copy, position) == QValidator::Acceptable;
}

void changeWidgetProperty(QWidget& widget, const char* name, bool value)
{
    widget.setProperty(name, value);
    widget.style()->unpolish(&widget);
    widget.style()->polish(&widget);
    widget.update();
}

bool validate(QLineEdit& field, const QRegularExpression& pattern, QLabel& hint, bool showHint)
{
    const bool accepted = accepts(pattern, field.text());
    changeWidgetProperty(field, "isAcceptable", accepted);
    hint.setVisible(!accepted && showHint);
    return accepted;
}

} // namespace addressform
