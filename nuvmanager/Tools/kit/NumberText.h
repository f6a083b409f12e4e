#pragma once

#include <QLocale>
#include <QString>

// Numbers as the operator reads them: digits, decimal separator and percent
// sign of the interface language chosen in the preferences (the language
// last set by GlobalTranslator), not of the system. For shown text only: the
// values stored, sent to a printer or logged keep the C form.
namespace numbertext {

// The locale of the interface language.
QLocale interfaceLocale();

// "25%" in English, "25 %" in French and German (a no-break space before
// the sign), "%25" in Turkish.
QString percent(int value);
QString percent(int value, const QLocale& locale);

// `value` with `decimals` digits after the separator: "0.1" in English,
// "0,1" in French and German; no group separator.
QString decimal(double value, int decimals);
QString decimal(double value, int decimals, const QLocale& locale);

} // namespace numbertext
