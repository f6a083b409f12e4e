/*
 * Checks the manager's language table in this process and the language switch in a separate probe
 * program. The fixture writes a preferences file, starts the probe under a chosen locale with a
 * list of actions, and compares the lines it prints with the expected language, catalogue and
 * "Cancel" text. The preferences file links the two sides: a test must write it before run(), and
 * storedLanguage() shows the probe's effect only after run() has returned. The last test loads
 * catalogues directly, without the probe.
 */
#include "GlobalTranslator.h"
#include "KitFixture.h"

#include <QProcess>

// The languages as the manager offers them, entry by entry.
TEST(GlobalTranslatorTable, FourteenLanguagesWithTheirCodes)
{
    // The numbers are the enum's values and the codes are the texts stored in the preferences, so
    // a changed pair would give an existing preferences file another meaning.
    const std::pair<int, const char*> rows[] = {
        {0, "en"}, {1, "fr"}, {2, "nl"}, {3, "de"},  {4, "es"},  {5, "it"},     {6, "ja"},
        {7, "ko"}, {8, "pl"}, {9, "pt"}, {10, "ru"}, {11, "tr"}, {12, "zh-CN"}, {13, "zh-TW"},
    };
    // The loop below looks only at the rows listed here; the size check is what notices a
    // fifteenth language.
    ASSERT_EQ(GlobalTranslator::allLanguages().size(), 14);
    for (const auto& [value, code] : rows) {
        const auto language = NuvaraLanguages(value);
        EXPECT_EQ(GlobalTranslator::allLanguages().value(language), code) << value;
        // The default of false makes a language that is absent from the map fail too, not only one
        // that is marked false.
        EXPECT_TRUE(GlobalTranslator::allLanguagesDir().value(language, false)) << value;
        EXPECT_EQ(GlobalTranslator::getLanguage(code, LangGerman), language) << value;
    }
    // The lookup is exact: neither another case nor an underscore for the hyphen matches, and the
    // second argument comes back. German as the fallback shows that "FR" was not read as French.
    EXPECT_EQ(GlobalTranslator::getLanguage("FR", LangGerman), LangGerman);
    EXPECT_EQ(GlobalTranslator::getLanguage("zh_CN", LangEnglish), LangEnglish);
    EXPECT_EQ(GlobalTranslator::getLanguage("", LangSpanish), LangSpanish);
}

// Each case runs the switch in a child process with its own system locale
// and preferences file, and reads back what it did.
class GlobalTranslatorTest : public ::testing::Test
{
protected:
    QStringList run(const char* locale, const QStringList& actions)
    {
        QProcess probe;
        // Start from the test's own environment, so that the probe differs from it only in the
        // locale variables.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LC_ALL", locale);
        environment.insert("LANG", locale);
        // LANGUAGE can outrank the other two variables when the system's interface languages are
        // looked up, so a value from the developer's session would change the results.
        environment.remove("LANGUAGE");
        probe.setProcessEnvironment(environment);
        probe.start(NUVMANAGER_LANGUAGE_PROBE, actions);
        // EXPECT and not ASSERT: a fatal assertion needs a function that returns void, and this
        // one returns the lines.
        EXPECT_TRUE(probe.waitForFinished(60000));
        EXPECT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
        // Skipping empty parts drops the piece after the last line break, so the size of the list
        // is the number of lines printed.
        return QString::fromUtf8(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }

    std::string storedLanguage() const
    {
        const std::string text = preferences.text();
        const auto at = text.find("Language=");
        // Takes the text between the equals sign and the end of the line. For
        // "[General]\nLanguage=fr\n" the key is at 10 and the line break at 21, so 21 - 10 - 9 = 2
        // characters remain. Without a final line break the count is huge and substr stops at the
        // end of the text.
        return at == std::string::npos ? "<none>" : text.substr(at + 9, text.find('\n', at) - at - 9);
    }

    nuvtest::PreferencesFile preferences{
        [] { return PathManager::getPathOfEntity(PathManager::NUVMANAGER_SETTING); }};
};

TEST_F(GlobalTranslatorTest, FirstStartTakesTheSystemLanguage)
{
    struct Case
    {
        const char* locale;
        int current;
        const char* catalogue;
        const char* stored;
        const char* cancel;
    };
    // zh_SG has no entry of its own and takes simplified Chinese, 12; Swedish is not offered and
    // ends at English, 0.
    const Case cases[] = {
        {"fr_FR.UTF-8", 1, ":/Translations/nuvmanager_fr.qm", "fr", "Annuler"},
        {"de_DE.UTF-8", 3, ":/Translations/nuvmanager_de.qm", "de", "Abbrechen"},
        {"zh_TW.UTF-8", 13, ":/Translations/nuvmanager_zh_TW.qm", "zh-TW", "\u53d6\u6d88"},
        {"zh_CN.UTF-8", 12, ":/Translations/nuvmanager_zh_CN.qm", "zh-CN", "\u53d6\u6d88"},
        {"zh_SG.UTF-8", 12, ":/Translations/nuvmanager_zh_CN.qm", "zh-CN", "\u53d6\u6d88"},
        {"sv_SE.UTF-8", 0, ":/Translations/nuvmanager_en.qm", "en", "Cancel"},
    };
    for (const Case& c : cases) {
        preferences.write("[General]\nlogLevel=7\n");
        // "change" takes two arguments, the language and the force flag. The second "current" is
        // therefore its argument and not an action, and two lines come back instead of three.
        const QStringList lines = run(c.locale, {"current", "change", "current", "0"});
        ASSERT_EQ(lines.size(), 2) << c.locale;
        EXPECT_EQ(lines[0], QString("current %1").arg(c.current)) << c.locale;
        EXPECT_EQ(lines[1], QString("changed %1 1 %2 %3").arg(c.catalogue, c.stored, c.cancel)) << c.locale;
        EXPECT_EQ(storedLanguage(), c.stored) << c.locale;
    }
}

TEST_F(GlobalTranslatorTest, EveryLanguageLoadsItsCatalogue)
{
    preferences.write("[General]\nlogLevel=7\n");
    QStringList actions;
    for (int value = 0; value < 14; ++value) {
        actions << "change" << QString::number(value) << "0";
    }
    const QStringList lines = run("en_US.UTF-8", actions);
    ASSERT_EQ(lines.size(), 14);
    for (int value = 0; value < 14; ++value) {
        QString code = GlobalTranslator::allLanguages().value(NuvaraLanguages(value));
        // The code has a hyphen and the file name an underscore: "zh-CN" is looked for as
        // nuvmanager_zh_CN.qm. The replacement works on a copy because the next check needs the
        // code unchanged.
        EXPECT_TRUE(lines[value].startsWith(
            QString("changed :/Translations/nuvmanager_%1.qm ").arg(QString(code).replace('-', '_'))))
            << lines[value].toStdString();
        EXPECT_TRUE(lines[value].contains(QString(" %1 ").arg(code))) << lines[value].toStdString();
    }
}

TEST_F(GlobalTranslatorTest, WithoutForceTheSameLanguageLoadsOnce)
{
    preferences.write("[General]\nLanguage=fr\n");
    // The language changes the application received so far: 1 after the
    // first load; a forced reload removes and installs again (2 more).
    const QStringList lines =
        run("en_US.UTF-8", {"change", "1", "0", "change", "1", "0", "change", "1", "1"});
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], "changed :/Translations/nuvmanager_fr.qm 1 fr Annuler");
    // The second call still prints its line, but the count stays at 1, which shows that nothing
    // was installed again.
    EXPECT_EQ(lines[1], "changed :/Translations/nuvmanager_fr.qm 1 fr Annuler");
    EXPECT_EQ(lines[2], "changed :/Translations/nuvmanager_fr.qm 3 fr Annuler");
}

TEST_F(GlobalTranslatorTest, StoredCodeWinsOverTheSystemAndMustMatchExactly)
{
    struct Case
    {
        const char* file;
        const char* current;
    };
    // The system is French here, so the result tells the two fallbacks apart: an unknown code
    // gives English, 0, and not the system's language, 1.
    const Case cases[] = {
        {"[General]\nLanguage=zh-CN\n", "current 12"},
        {"[General]\nLanguage=FR\n", "current 0"},
        {"[General]\nLanguage=sv\n", "current 0"},
        {"[General]\nLanguage=\n", "current 1"}, // empty: the system's
    };
    for (const Case& c : cases) {
        preferences.write(c.file);
        const QStringList lines = run("fr_FR.UTF-8", {"current"});
        ASSERT_EQ(lines.size(), 1) << c.file;
        EXPECT_EQ(lines[0], c.current) << c.file;
    }
    preferences.write("[General]\nLanguage=zh-CN\n");
    const QStringList lines = run("fr_FR.UTF-8", {"change", "current", "0"});
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith("changed :/Translations/nuvmanager_zh_CN.qm ")) << lines[0].toStdString();
}

// A message missing from a language's catalogue shows its English words:
// here the whole catalogue is missing (a language the manager does not
// ship), and the keys still read as English, never as themselves.
TEST(CatalogueOverEnglish, AMessageTheLanguageLacksIsShownInEnglish)
{
    CatalogueOverEnglish swedish;
    EXPECT_FALSE(swedish.loadLanguage(QLocale("sv_SE")));
    EXPECT_FALSE(swedish.isEmpty());
    EXPECT_EQ(swedish.translate("CommonTranslate", "GEN_Cancel"), "Cancel");

    CatalogueOverEnglish french;
    ASSERT_TRUE(french.loadLanguage(QLocale("fr_FR")));
    EXPECT_EQ(french.translate("CommonTranslate", "GEN_Cancel"), "Annuler");
    // A text that no catalogue knows stays null, so that Qt shows it as written.
    EXPECT_TRUE(french.translate("CommonTranslate", "not a message of the manager").isNull());
}
