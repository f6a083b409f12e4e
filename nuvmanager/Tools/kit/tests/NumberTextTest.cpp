/*
 * Checks how percentages and decimal numbers are written in different languages. The first test
 * passes a locale explicitly; the second leaves it out and expects the interface language set
 * through GlobalTranslator to decide. That language and Qt's default locale are shared by the
 * whole process, so the second test's fixture puts them back when it goes.
 */
#include "NumberText.h"
#include "GlobalTranslator.h"
#include "KitFixture.h"

namespace {

// Looks like an ordinary space in a failure message, so the name makes the expected texts
// readable.
const QString kNoBreakSpace(QChar(0x00A0));

TEST(NumberText, SharesAndDecimalsInEachLanguage)
{
    // Turkish puts the sign in front of the number, so appending "%" to the digits would not do
    // for each language.
    const struct
    {
        const char* code;
        QString share;
        QString zero;
        QString full;
        QString tenth;
        QString speed;
        QString large;
    } cases[] = {
        {"en", "25%", "0%", "100%", "0.1", "0.394", "1234.5"},
        {"fr", "25" + kNoBreakSpace + "%", "0" + kNoBreakSpace + "%", "100" + kNoBreakSpace + "%", "0,1",
         "0,394", "1234,5"},
        {"de", "25" + kNoBreakSpace + "%", "0" + kNoBreakSpace + "%", "100" + kNoBreakSpace + "%", "0,1",
         "0,394", "1234,5"},
        {"ja", "25%", "0%", "100%", "0.1", "0.394", "1234.5"},
        {"zh-CN", "25%", "0%", "100%", "0.1", "0.394", "1234.5"},
        {"ru", "25" + kNoBreakSpace + "%", "0" + kNoBreakSpace + "%", "100" + kNoBreakSpace + "%", "0,1",
         "0,394", "1234,5"},
        {"tr", "%25", "%0", "%100", "0,1", "0,394", "1234,5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const QLocale locale(QString::fromLatin1(c.code));
        EXPECT_EQ(numbertext::percent(25, locale), c.share);
        EXPECT_EQ(numbertext::percent(0, locale), c.zero);
        EXPECT_EQ(numbertext::percent(100, locale), c.full);
        EXPECT_EQ(numbertext::decimal(0.1, 1, locale), c.tenth);
        // Rounded, not cut off: 0.3937 with three decimals gives 0.394.
        EXPECT_EQ(numbertext::decimal(0.3937, 3, locale), c.speed);
        // Never grouped: "1 234,5" would read as two numbers in a value cell.
        EXPECT_EQ(numbertext::decimal(1234.5, 1, locale), c.large);
        // With no decimals the separator goes too, so the text is the same in these languages.
        EXPECT_EQ(numbertext::decimal(85.0, 0, locale), QStringLiteral("85"));
    }
}

class NumberTextLanguage : public KitTest
{
protected:
    ~NumberTextLanguage() override
    {
        // The derived destructor runs before KitTest's, so the application still exists while the
        // language is changed.
        QLocale::setDefault(_systemLocale);
        GlobalTranslator::changeLanguage(LangEnglish, true);
    }

private:
    // A default QLocale copies the default locale of that moment; the member is built before the
    // test body sets Japanese.
    const QLocale _systemLocale;
};

// The language chosen in the preferences decides, not the system's.
TEST_F(NumberTextLanguage, NumbersFollowTheInterfaceLanguage)
{
    // Japanese writes "25%" and "0.1", so the German and French rows would fail if the default
    // locale were used.
    QLocale::setDefault(QLocale(QLocale::Japanese));
    const struct
    {
        NuvaraLanguages language;
        QString share;
        QString tenth;
    } cases[] = {
        {LangGerman, "25" + kNoBreakSpace + "%", "0,1"},
        {LangFrench, "25" + kNoBreakSpace + "%", "0,1"},
        {LangEnglish, "25%", "0.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.language));
        GlobalTranslator::changeLanguage(c.language, true);
        EXPECT_EQ(numbertext::percent(25), c.share);
        EXPECT_EQ(numbertext::decimal(0.1, 1), c.tenth);
    }
}

} // namespace
