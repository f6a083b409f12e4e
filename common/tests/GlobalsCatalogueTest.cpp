/*
 * Checks the texts shown for device states, first as English replacements and source texts held in
 * code, then, where the build names a translations folder, through the compiled catalogues. The
 * first tests create no application and install no translator, so they see the untranslated
 * sources. The later ones share a fixture that makes an application and installs English; a test
 * that needs German puts it on top. Expected words are compared exactly, spelling included, so a
 * changed text has to be changed here too.
 */
#include <nuvcommon/Globals.h>
#include <nuvcommon/GlobalsEnglish.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include <memory>

using nuvcore::type::DeviceMinorStateEnum;

namespace {

// Lets the tables and the loop over states use plain numbers; the cast does not check that a
// number has an enumerator.
DeviceMinorStateEnum minor(int value)
{
    return static_cast<DeviceMinorStateEnum>(value);
}

} // namespace

TEST(GlobalsEnglish, WordsOfBothPrograms)
{
    struct Case
    {
        const char* source;
        const char* notifier; // "" when the text stays as it is
        const char* manager;
    };
    // A replacement can differ by program: the ribbon keys have words for the notifier alone, so
    // the manager's column is empty there, while the laminator keys have the same words for both.
    // "Ready" and the empty text have no replacement in either.
    const Case cases[] = {
        {"QVL2_Notifier_RibbonCloseEnd_Text", "Ribbon close to the end. Please arrange for replacement.", ""},
        {"QVL2_Notifier_RibbonCompleted_Text", "Ribbon completed, please insert a new ribbon.", ""},
        {"HLMS2_Notifier_RibbonCloseEnd_Text%1",
         "Ribbon close to the end. Please arrange for replacement.\nDiscover %1here</a> why it is important "
         "to use genuine Holma ribbons.",
         ""},
        {"HLMS2_Notifier_RibbonCompleted_Text%1",
         "Ribbon completed, please insert a new ribbon.\nDiscover %1here</a> why it is important to use "
         "genuine Holma ribbons.",
         ""},
        {"QVL2_Notifier_Laminator_Cleaning_Title", "Cleaning of lamination module required",
         "Cleaning of lamination module required"},
        {"QVL2_Notifier_Laminator_Cleaning_Msg", "Your lamination module needs to be cleaned.",
         "Your lamination module needs to be cleaned."},
        {"System failure", "Communication problem with the printer",
         "Communication problem with the printer"},
        {"Retransfer film identification impossible. Please contact your reseller.",
         "Retransfer film identification impossible. Please Contact your reseller.",
         "Retransfer film identification impossible. Please Contact your reseller."},
        {"The lamination module has encountered a temperature error.",
         "An error has been encountered during the temperature adjustment process of the lamination module. "
         "Please wait for temperature adjustement. If the problem persists, please contact your reseller.",
         "An error has been encountered during the temperature adjustment process of the lamination module. "
         "Please wait for temperature adjustement. If the problem persists, please contact your reseller."},
        {"Compatibility problem between retransfert film and printer. Please contact your reseller.",
         "Compatibility problem between retransfer film and printer. Please contact your reseller.",
         "Compatibility problem between retransfer film and printer. Please contact your reseller."},
        {"Retransfert film end", "Retransfer film end", "Retransfer film end"},
        {"Ready", "", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        // QString's == treats null and empty as equal, so an expected "" accepts both; the null
        // check on the manager's text below tells them apart.
        EXPECT_EQ(englishGlobalsText(c.source, true), QString(c.notifier)) << c.source;
        EXPECT_EQ(englishGlobalsText(c.source, false), QString(c.manager)) << c.source;
        // "No replacement" must be a null string, not just an empty one, so that a caller can tell
        // it from a replacement with no words.
        EXPECT_TRUE(englishGlobalsText(c.source, false).isNull() == (*c.manager == '\0')) << c.source;
    }
    // A null source is allowed and counts as a text without a replacement.
    EXPECT_TRUE(englishGlobalsText(nullptr, true).isNull());
}

TEST(GlobalsEnglish, SourcesAreTheTablesTexts)
{
    const QStringList sources = Globals::translationSources();
    // removeDuplicates() changes the list it is called on and returns how many entries it dropped,
    // so it works on a copy, and 0 means that no source is listed twice.
    QStringList once = sources;
    EXPECT_EQ(once.removeDuplicates(), 0);
    // Samples of the different kinds of source: plain sentences, a key in place of words, and
    // texts with a %1 placeholder, which must be listed with the placeholder unfilled.
    for (const char* text :
         {"Printer offline", "Not supervised by %1", "QVL2_Notifier_Laminator_Cleaning_Msg",
          "Retransfert film close to the end", "HLMS2_Notifier_RibbonCompleted_Text%1",
          "Please close the printer feeder to resume printing."}) {
        EXPECT_TRUE(sources.contains(text)) << text;
    }
    // Every text a state shows is among the sources.
    for (int state = 0; state <= 121; ++state) {
        const QString message = Globals::minorStateMessage(minor(state));
        const QString description = Globals::ueDescriptionMessage(minor(state));
        EXPECT_TRUE(message.isNull() || sources.contains(message)) << state;
        EXPECT_TRUE(description.isNull() || sources.contains(description)) << state;
    }
}

// The manager's catalogues are made in builds with the desktop programs.
#ifdef NUVCOMMON_TRANSLATIONS_DIR

namespace {

// The manager's catalogues as lrelease made them, installed in an
// application of the test's own.
class GlobalsCatalogue : public ::testing::Test
{
protected:
    // The application has to exist before a translator can be installed. German is loaded here but
    // not installed: each test starts in English, and a missing catalogue fails during set-up.
    void SetUp() override
    {
        // The application names the process after itself, and the name stays
        // when it goes: the name of before comes back in TearDown.
        previousName_ = QCoreApplication::applicationName();
        app_ = std::make_unique<QCoreApplication>(argc_, argv_);
        ASSERT_TRUE(english_.load(QStringLiteral(NUVCOMMON_TRANSLATIONS_DIR "/nuvmanager_en.qm")));
        ASSERT_TRUE(german_.load(QStringLiteral(NUVCOMMON_TRANSLATIONS_DIR "/nuvmanager_de.qm")));
        ASSERT_TRUE(QCoreApplication::installTranslator(&english_));
    }
    // Runs even when an assertion in SetUp failed, so each step has to cope with work not done:
    // removing a translator that was never installed just returns false, and resetting an empty
    // pointer does nothing. The translators are taken out while the application still exists.
    void TearDown() override
    {
        QCoreApplication::removeTranslator(&german_);
        QCoreApplication::removeTranslator(&english_);
        app_.reset();
        QCoreApplication::setApplicationName(previousName_);
    }

    // Installing a translator stores a pointer, not a copy, so both objects must live as long as
    // they are installed.
    QTranslator english_;
    QTranslator german_;

private:
    // Qt keeps a reference to argc and uses argv for as long as the application lives, so these
    // are static and not locals of SetUp. The name is a writable array because argv takes char*,
    // and the null entry ends the list as in main().
    static inline int argc_ = 1;
    static inline char name_[] = "nuvcommon_tests";
    static inline char* argv_[] = {name_, nullptr};
    QString previousName_;
    std::unique_ptr<QCoreApplication> app_;
};

} // namespace

TEST_F(GlobalsCatalogue, ManagerEnglishWords)
{
    struct Case
    {
        int state;
        const char* message;
        const char* description;
    };
    // The catalogue has to agree with the manager's column of the replacement table above: state
    // 121 shows the lamination words and not their key. An empty description, as for "Ready",
    // means that the state has nothing to explain.
    const Case cases[] = {
        {9, "Communication problem with the printer", "Please wait or click on \"Cancel\"."},
        {121, "Cleaning of lamination module required", "Your lamination module needs to be cleaned."},
        // The ribbon keys are the notifier's: the manager shows the key.
        {42, "Ribbon close to the end", "QVL2_Notifier_RibbonCloseEnd_Text"},
        {69, "Ribbon completed", "QVL2_Notifier_RibbonCompleted_Text"},
        {35, "Retransfer film close to the end",
         "Retransfer film close to the end. Please arrange for replacement."},
        {36, "Retransfer film not identified",
         "Retransfer film identification impossible. Please Contact your reseller."},
        {23, "Lamination module temperature error",
         "An error has been encountered during the temperature adjustment process of the lamination module. "
         "Please wait for temperature adjustement. If the problem persists, please contact your reseller."},
        {6, "Ready", ""},
        {58, "Cover open", "Close your printer cover."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Globals::minorStateMessage(minor(c.state)), QString(c.message)) << c.state;
        EXPECT_EQ(Globals::ueDescriptionMessage(minor(c.state)), QString(c.description)) << c.state;
    }
    // A state without a message stays null with a catalogue installed too, and does not turn into
    // some translated text.
    EXPECT_TRUE(Globals::minorStateMessage(minor(0)).isNull());
}

TEST_F(GlobalsCatalogue, LanguageSwitch)
{
    // Qt asks the translator installed last first, so German wins although English stays installed
    // beneath it.
    ASSERT_TRUE(QCoreApplication::installTranslator(&german_));
    EXPECT_EQ(Globals::minorStateMessage(minor(6)), "Bereit");
    EXPECT_EQ(Globals::minorStateMessage(minor(9)), "Kommunikationsproblem mit dem Drucker");
    EXPECT_EQ(Globals::minorStateMessage(minor(121)), "Reinigung des Laminiermoduls erforderlich");
    EXPECT_EQ(Globals::minorStateMessage(minor(35)), "Retransferfolie fast verbraucht");
    EXPECT_EQ(Globals::minorStateMessage(minor(58)), "Abdeckung offen");

    // Removing German uncovers English again with no second install, so the next lookups must
    // return the English words at once. This works because the texts are translated at each call
    // and not kept from an earlier one.
    ASSERT_TRUE(QCoreApplication::removeTranslator(&german_));
    EXPECT_EQ(Globals::minorStateMessage(minor(6)), "Ready");
    EXPECT_EQ(Globals::minorStateMessage(minor(9)), "Communication problem with the printer");
}

// The words every page shares and the progress panel's button.
TEST_F(GlobalsCatalogue, SharedPageWords)
{
    struct Case
    {
        const char* context;
        const char* key;
        const char* english;
    };
    // The context is part of the lookup: the progress panel's "Cancel" is an entry of its own,
    // separate from GEN_Cancel in the shared context.
    const Case cases[] = {
        {"CommonTranslate", "GEN_Brightness", "Brightness"},
        {"CommonTranslate", "GEN_Browse", "Browse"},
        {"CommonTranslate", "GEN_Cancel", "Cancel"},
        {"CommonTranslate", "GEN_Complete", "Complete"},
        {"CommonTranslate", "GEN_Continue", "Continue"},
        {"CommonTranslate", "GEN_Contrast", "Contrast"},
        {"CommonTranslate", "GEN_CustomImage", "Custom image"},
        {"CommonTranslate", "GEN_Delete", "Delete"},
        {"CommonTranslate", "GEN_Exit", "Exit"},
        {"CommonTranslate", "GEN_InformationLbl", "Information"},
        {"CommonTranslate", "GEN_Login", "Login"},
        {"CommonTranslate", "GEN_None", "None"},
        {"CommonTranslate", "GEN_Next", "Next"},
        {"CommonTranslate", "GEN_Ok", "OK"},
        {"CommonTranslate", "GEN_OpenFile", "Open file"},
        {"CommonTranslate", "GEN_Passphrase", "Passphrase"},
        {"CommonTranslate", "GEN_Password", "Password"},
        {"CommonTranslate", "GEN_Save", "Save"},
        {"CommonTranslate", "GEN_SaveAs", "Save as"},
        {"CommonTranslate", "GEN_SaveFile", "Save file"},
        {"CommonTranslate", "GEN_Start", "Start"},
        {"CommonTranslate", "GEN_Text", "Text"},
        {"CommonTranslate", "GEN_here", "here"},
        {"NuvProgressWidget", "Cancel", "Cancel"},
    };
    for (const Case& c : cases) {
        // translate() returns the key itself when it finds no entry, so a word missing from the
        // catalogue shows up here as its GEN_ key.
        EXPECT_EQ(QCoreApplication::translate(c.context, c.key), QString(c.english)) << c.key;
    }
    ASSERT_TRUE(QCoreApplication::installTranslator(&german_));
    EXPECT_EQ(QCoreApplication::translate("CommonTranslate", "GEN_Cancel"), "Abbrechen");
    // The German word equals the English one, but it still differs from the key, so the entry is
    // known to be found.
    EXPECT_EQ(QCoreApplication::translate("CommonTranslate", "GEN_Ok"), "OK");
}

#endif
