#include "TranslationTuple.h"
#include "KitFixture.h"

#include <QStringList>

#include <memory>

using Parts = QList<std::pair<TranslationTuple::TupleType, QString>>;

namespace {

Parts plainParts(const QStringList& texts)
{
    Parts parts;
    for (const QString& text : texts) {
        parts.append({TranslationTuple::PlainText, text});
    }
    return parts;
}

} // namespace

class TranslationTupleTest : public KitTest
{
protected:
    void SetUp() override
    {
        catalogue.add("Page", "Hello", "Bonjour");
        catalogue.add("Page", "Yes", "Oui");
        catalogue.add("Page", "No", "Non");
        installCatalogue();
    }
};

TEST_F(TranslationTupleTest, KeyIsTranslatedOnlyWithTheFlagAndInItsContext)
{
    TranslationTuple translated("Hello", true);
    TranslationTuple plain("Hello", false);
    TranslationTuple copied(QString("Hello"), true);
    EXPECT_EQ(translated.translate("Page"), "Bonjour");
    EXPECT_EQ(translated.translate("OtherPage"), "Hello");
    EXPECT_EQ(plain.translate("Page"), "Hello");
    EXPECT_EQ(copied.translate("Page"), "Bonjour");
    EXPECT_STREQ(copied.key(), "Hello");
}

TEST_F(TranslationTupleTest, ComposeFillsMarkersInOnePass)
{
    struct Case
    {
        const char* name;
        QStringList parts; // the format first
        QString expected;
    };
    const Case cases[] = {
        {"one part keeps its markers", {"a %1 b"}, "a %1 b"},
        {"nine arguments fill %1 to %9",
         {"%1%2%3%4%5%6%7%8%9", "1", "2", "3", "4", "5", "6", "7", "8", "9"},
         "123456789"},
        {"eleven parts", {"%1", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, ""},
        {"no parts", {}, ""},
        {"an argument's own marker stays", {"%1 and %2", "x%2", "y"}, "x%2 and y"},
        {"an argument's %1 is not filled again", {"[%1]", "%1", "q"}, "[%1]"},
        {"lowest marker first, gaps allowed", {"%5 then %2", "a", "b"}, "b then a"},
        {"every occurrence of a marker", {"%1-%1", "x"}, "x-x"},
        {"markers beyond the arguments stay", {"%1 %2", "a"}, "a %2"},
        {"arguments beyond the markers change nothing", {"%1", "a", "b"}, "a"},
        {"two-digit marker", {"%10/%1", "one", "ten"}, "ten/one"},
        {"a lone percent sign", {"100% %1", "x"}, "100% x"},
    };
    for (const Case& c : cases) {
        ComposeTranslationTuple tuple(plainParts(c.parts));
        EXPECT_EQ(tuple.translate("Page"), c.expected) << c.name;
    }
}

TEST_F(TranslationTupleTest, TypedPartsBecomeTheirKinds)
{
    preferences.write("[General]\nLanguage=fr\n");
    catalogue.add("Page", "Greeting", "Salut %2");
    installCatalogue();
    ComposeTranslationTuple tuple(Parts{{TranslationTuple::PlainText, "%1 / %2 / %3 / %4"},
                                        {TranslationTuple::TranslatedKey, "Hello"},
                                        {TranslationTuple::PlainText, "Hello"},
                                        {TranslationTuple::LanguageCode, "ignored"},
                                        {TranslationTuple::TupleType(7), "Greeting"}});
    // The translation's own "%2" stays: one pass.
    EXPECT_EQ(tuple.translate("Page"), "Bonjour / Hello / FRE / Salut %2");
    EXPECT_EQ(tuple.ownContext(), nullptr);
}

TEST_F(TranslationTupleTest, ComposeOfTuplesTakesTheFirstPartsOwnContext)
{
    ComposeTranslationTuple tuple(QList<TranslationTuple*>{new TranslationTuple("%1", "First", false),
                                                           new TranslationTuple("Hello", true)});
    EXPECT_STREQ(tuple.ownContext(), "First");
    // The parts translate in the caller's context, not their own.
    EXPECT_EQ(tuple.translate("Page"), "Bonjour");
}

TEST_F(TranslationTupleTest, LanguageCodeFollowsThePreference)
{
    struct Case
    {
        const char* file;
        const char* expected;
    };
    const Case cases[] = {
        {"[General]\nLanguage=zh-TW\n", "CHT"}, {"[General]\nLanguage=fr\n", "FRE"},
        {"[General]\nlogLevel=7\n", "ENG"}, // no key: English
        {"[General]\nLanguage=\n", ""},         {"[General]\nLanguage=sv\n", ""},
        {"[General]\nLanguage=FR\n", ""},
    };
    LangTrTuple tuple;
    for (const Case& c : cases) {
        preferences.write(c.file);
        EXPECT_EQ(tuple.translate("Page"), c.expected) << c.file;
        EXPECT_STREQ(tuple.key(), c.expected) << c.file;
    }
}

TEST_F(TranslationTupleTest, BoundVariablesAreReadAtEachTranslation)
{
    int counter = -5;
    IntTranslationTuple number(&counter);
    EXPECT_EQ(number.translate("Page"), "-5");
    counter = 12;
    EXPECT_EQ(number.translate("Page"), "12");

    bool on = true;
    BoolTranslationTuple flag(&on, "Yes", "No");
    EXPECT_EQ(flag.translate("Page"), "Oui");
    on = false;
    EXPECT_EQ(flag.translate("Page"), "Non");
    EXPECT_EQ(flag.translate("OtherPage"), "No");

    QString serial = "A1";
    StringTranslationTuple text(&serial);
    EXPECT_EQ(text.translate("Page"), "A1");
    serial = "B2";
    EXPECT_EQ(text.translate("Page"), "B2");

    EXPECT_EQ(BoolTranslationTuple(nullptr, "Yes", "No").translate("Page"), "");
    EXPECT_EQ(StringTranslationTuple(nullptr).translate("Page"), "");
}

TEST_F(TranslationTupleTest, ConcatJoinsWithoutSeparator)
{
    EXPECT_EQ(ConcatTranslationTuple({}).translate("Page"), "");
    ConcatTranslationTuple two({new TranslationTuple("a", false), new TranslationTuple("Hello", true)});
    EXPECT_EQ(two.translate("Page"), "aBonjour");
}
