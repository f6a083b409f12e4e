/*
 * Writes percentages and decimals for display in a given locale or, by default, in that of the
 * interface language. The short overloads fetch that locale at each call, so a language change
 * shows in the next text built.
 */
#include "NumberText.h"

#include "GlobalTranslator.h"

namespace numbertext {

namespace {

// Where the percent sign goes in a language's writing of a share.
enum class PercentPlace
{
    After,
    AfterSpace,
    Before,
};

PercentPlace percentPlace(QLocale::Language language)
{
    switch (language) {
    case QLocale::French:
    case QLocale::German:
    case QLocale::Spanish:
    case QLocale::Russian:
        return PercentPlace::AfterSpace;
    case QLocale::Turkish:
        return PercentPlace::Before;
    default:
        // Languages not listed, such as English or Italian, put the sign straight after the
        // digits.
        return PercentPlace::After;
    }
}

QLocale withoutGroups(QLocale locale)
{
    // Works on its own copy and keeps the options already set: 1500 is written "1500" in English,
    // not "1,500".
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

} // namespace

QLocale interfaceLocale()
{
    return QLocale(GlobalTranslator::allLanguages().value(GlobalTranslator::currentInterfaceLanguage()));
}

QString percent(int value)
{
    return percent(value, interfaceLocale());
}

QString percent(int value, const QLocale& locale)
{
    const QString digits = withoutGroups(locale).toString(value);
    const QString sign = locale.percent();
    switch (percentPlace(locale.language())) {
    case PercentPlace::AfterSpace:
        // The no-break space keeps digits and sign on the same line when a label wraps.
        return digits + QChar(0x00A0) + sign;
    case PercentPlace::Before:
        return sign + digits;
    case PercentPlace::After:
        break;
    }
    return digits + sign;
}

QString decimal(double value, int decimals)
{
    return decimal(value, decimals, interfaceLocale());
}

QString decimal(double value, int decimals, const QLocale& locale)
{
    return withoutGroups(locale).toString(value, 'f', decimals);
}

} // namespace numbertext
