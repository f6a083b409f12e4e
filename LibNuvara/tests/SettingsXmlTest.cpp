// The settings document: export, import, and documents that must not get in.

#include "settings/SettingIo/SoloFileFormattor.h"
#include <nuvara/settings/SettingsManager.h>

#include "nuvtest/LogCapture.h"
#include "nuvtest/TestRoot.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using nuvara::SettingsManager;
using Options = std::map<std::string, std::string>;

constexpr auto kBrisca = static_cast<nuvara_model_e>(45);

class SettingsXml : public ::testing::Test
{
protected:
    void SetUp() override { manager_.Initialize(kBrisca); }

    bool logged(const std::string& line) const { return log_.logged(line); }
    std::string logText() const { return log_.text(); }
    void clearLog() const { log_.clear(); }

    std::string value(nuvsettings_key_e key) { return manager_.GetSetting(key)->GetValue(); }

    static std::string document(const std::string& entries)
    {
        return "<?xml version=\"1.0\"?>\n<settings version=\"1\">" + entries + "</settings>";
    }

    nuvtest::TempDir folder_{"nuvxml"};
    nuvtest::LogCapture log_{folder_ / "lib.log", Poco::Message::PRIO_TRACE, "%p|%t"};
    SettingsManager manager_;
};

TEST_F(SettingsXml, ExportListsSettingsThenOptions)
{
    const std::string xml = manager_.Export({{"zOption", "z"}, {"aOption", "a&<\""}});
    EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<settings version=\"9.6.0.10906\">", 0),
              0u)
        << xml.substr(0, 200);
    const std::size_t first = xml.find("<setting name=\"BBlackManagement\" value=\"ALLBLACKPOINT\"/>");
    const std::size_t later = xml.find("name=\"BColorBrightness\"");
    const std::size_t option =
        xml.find("<setting is_option=\"true\" name=\"aOption\" value=\"a&amp;&lt;&quot;\"/>");
    const std::size_t last = xml.find("name=\"zOption\"");
    ASSERT_NE(first, std::string::npos) << xml;
    EXPECT_LT(first, later);
    ASSERT_NE(option, std::string::npos) << xml;
    EXPECT_LT(later, option);
    EXPECT_LT(option, last);

    SettingsManager empty;
    empty.Initialize(static_cast<nuvara_model_e>(0));
    EXPECT_NE(empty.Export({}).find("<settings version=\"9.6.0.10906\"/>"), std::string::npos)
        << empty.Export({});
}

TEST_F(SettingsXml, ExportThenImportRestoresEveryValueAndOption)
{
    ASSERT_TRUE(manager_.WriteSetting(NUVSETTINGS_KEY_BColorBrightness, "17"));
    ASSERT_TRUE(manager_.GetSetting(NUVSETTINGS_KEY_IGDuplexPreset)->SetValue(std::string("79")));
    ASSERT_TRUE(manager_.GetSetting(NUVSETTINGS_KEY_IBBlackCustom)->SetValue(std::string("a;b <c> & 'd'")));
    const Options options{{"copies", "2"}, {"job-name", "card <1>"}};
    const std::string xml = manager_.Export(options);

    SettingsManager other;
    other.Initialize(kBrisca);
    ASSERT_TRUE(other.GetSetting(NUVSETTINGS_KEY_BColorBrightness)->SetValue(std::string("3")));
    Options back;
    clearLog();
    ASSERT_TRUE(other.Import(xml, &back)) << logText();
    EXPECT_EQ(back, options);
    for (std::size_t i = 0; i < manager_.GetCollectionSize(); ++i) {
        const nuvsettings_key_e key = manager_.GetKey(i);
        EXPECT_EQ(other.GetSetting(key)->GetValueOrDefault(),
                  std::string(manager_.GetSetting(key)->GetValueOrDefault()))
            << manager_.GetSetting(key)->GetKeyName();
    }
    EXPECT_EQ(logText().find("Warning|"), std::string::npos) << logText();
}

TEST_F(SettingsXml, OptionMarksAndNamesDecideWhereAnEntryGoes)
{
    Options options{{"old", "kept"}};
    ASSERT_TRUE(manager_.Import(document("<setting name=\"BColorBrightness\" value=\"5\" is_option=\"TRUE\"/>"
                                         "<setting name=\"notAKey\" value=\"x\" is_option=\"1\"/>"
                                         "<setting name=\"BColorContrast\" value=\"6\" is_option=\"true\"/>"
                                         "<setting name=\"Unknown\" value=\"u\" is_option=\"true\"/>"
                                         "<group><setting name=\"FColorBrightness\" value=\"7\">"
                                         "<setting name=\"FColorContrast\" value=\"8\"/></setting></group>"
                                         "<setting name=\"nameOnly\"/><setting value=\"valueOnly\"/>"
                                         "<other name=\"BHalftoning\" value=\"FLOYD\"/>"),
                                &options));
    EXPECT_EQ(value(NUVSETTINGS_KEY_BColorBrightness), "5");
    EXPECT_EQ(value(NUVSETTINGS_KEY_BColorContrast), "6");
    EXPECT_EQ(value(NUVSETTINGS_KEY_FColorBrightness), "7");
    EXPECT_EQ(value(NUVSETTINGS_KEY_FColorContrast), "8");
    EXPECT_EQ(value(NUVSETTINGS_KEY_BHalftoning), "THRESHOLD");
    EXPECT_EQ(options, (Options{{"Unknown", "u"}, {"notAKey", "x"}, {"old", "kept"}}));
    EXPECT_TRUE(logged("Warning|Setting notAKey will not be imported as a standard setting"));
    EXPECT_TRUE(
        logged("Warning|Setting BColorContrast was exported as an option but is imported as a setting"));
    EXPECT_FALSE(
        logged("Warning|Setting BColorBrightness was exported as an option but is imported as a setting"));
    EXPECT_FALSE(logged("Warning|Setting Unknown will not be imported as a standard setting"));
    EXPECT_TRUE(logged("Debug|Import: importing value BColorBrightness"));

    // Without a map the entries that are no settings are dropped.
    EXPECT_TRUE(manager_.Import(document("<setting name=\"other\" value=\"1\"/>"), nullptr));
}

// Values the records refuse are reported and left out; no value with a line
// end or a path reaches a store through a document.
TEST_F(SettingsXml, RefusedValuesAreReportedAndNotStored)
{
    const std::string before = value(NUVSETTINGS_KEY_IBBlackCustom);
    ASSERT_TRUE(
        manager_.Import(document("<setting name=\"BColorBrightness\" value=\"21\"/>"
                                 "<setting name=\"IBBlackCustom\" value=\"a&#10;IGDuplexPreset&#10;3\"/>"
                                 "<setting name=\"IFBlackCustom\" value=\"a&#13;b\"/>"
                                 "<setting name=\"GSmoothing\" value=\"advsmooth\"/>"),
                        nullptr));
    EXPECT_EQ(value(NUVSETTINGS_KEY_BColorBrightness), "10");
    EXPECT_EQ(value(NUVSETTINGS_KEY_IBBlackCustom), before);
    EXPECT_EQ(value(NUVSETTINGS_KEY_GSmoothing), "ADVSMOOTH");
    for (const char* name : {"BColorBrightness", "IBBlackCustom", "IFBlackCustom", "GSmoothing"}) {
        EXPECT_TRUE(logged(std::string("Warning|Import: value of setting ") + name +
                           " refused, the setting keeps its value"))
            << name << "\n"
            << logText();
    }
}

TEST_F(SettingsXml, ServiceAddressPassesTheServiceClientsCheck)
{
    SettingsManager manager;
    manager.Initialize(static_cast<nuvara_model_e>(35));
    if (!manager.ContainsKey(NUVSETTINGS_KEY_srvAddress)) {
        GTEST_SKIP() << "model without srvAddress";
    }
    for (const char* address : {"../run/x", "a/b", "..", "x&#9;y"}) {
        SCOPED_TRACE(address);
        ASSERT_TRUE(manager.Import(
            document(std::string("<setting name=\"srvAddress\" value=\"") + address + "\"/>"), nullptr));
        EXPECT_EQ(manager.GetSetting(NUVSETTINGS_KEY_srvAddress)->GetValue(), "");
    }
    ASSERT_TRUE(manager.Import(document("<setting name=\"srvAddress\" value=\"Trmx2Server05\"/>"), nullptr));
    EXPECT_EQ(manager.GetSetting(NUVSETTINGS_KEY_srvAddress)->GetValue(), "Trmx2Server05");
}

// Every document an export writes imports again: the document's limit
// holds every data setting of any model at its largest, and a value of the
// largest data setting goes through whole.
TEST_F(SettingsXml, LargestValuesExportAndImportAgain)
{
    EXPECT_EQ(nuvara::SoloFileFormattor::GetConversionMap().size(), SettingsManager::kMaxDataSettings);
    for (int model = 1; model < 100; ++model) {
        SettingsManager manager;
        manager.Initialize(static_cast<nuvara_model_e>(model));
        std::size_t data = 0;
        for (std::size_t i = 0; i < manager.GetCollectionSize(); ++i) {
            nuvara::Setting* setting = manager.GetSetting(manager.GetKey(i));
            if (setting->GetType() == NUVSETTINGS_TYPE_BLOB) {
                ++data;
            }
        }
        EXPECT_LE(data, SettingsManager::kMaxDataSettings) << model;
        // The export with its default contents, plus every data value at its largest.
        EXPECT_LE(manager.Export({}).size() + data * SettingsManager::kMaxValueLength,
                  SettingsManager::kMaxDocumentSize)
            << model;
    }

    // Two data settings at the largest value their file can give.
    const nuvsettings_key_e first = NUVSETTINGS_KEY_IFUvContent;
    const nuvsettings_key_e second = NUVSETTINGS_KEY_IGColorProfileContent;
    ASSERT_NE(manager_.GetSetting(first), nullptr);
    ASSERT_NE(manager_.GetSetting(second), nullptr);
    const std::string largest(SettingsManager::kMaxValueLength, 'Q');
    const std::string other = std::string(SettingsManager::kMaxValueLength - 4, 'A') + "AA==";
    ASSERT_TRUE(manager_.GetSetting(first)->SetValue(largest));
    ASSERT_TRUE(manager_.GetSetting(second)->SetValue(other));
    const std::string xml = manager_.Export({});
    SettingsManager imported;
    imported.Initialize(kBrisca);
    ASSERT_TRUE(imported.Import(xml, nullptr)) << logText().substr(0, 2000);
    EXPECT_TRUE(imported.GetSetting(first)->GetValue() == largest);
    EXPECT_TRUE(imported.GetSetting(second)->GetValue() == other);

    // Four characters more is no value a store can hold: left out, reported.
    std::string longer = xml;
    longer.insert(longer.find(largest), "QQQQ");
    SettingsManager refusing;
    refusing.Initialize(kBrisca);
    clearLog();
    ASSERT_TRUE(refusing.Import(longer, nullptr));
    EXPECT_TRUE(refusing.GetSetting(first)->GetValue().empty());
    EXPECT_TRUE(refusing.GetSetting(second)->GetValue() == other);
    EXPECT_TRUE(logged("Warning|Import: value of IFUvContent is too long and is left out"));
}

TEST_F(SettingsXml, BadDocumentsChangeNothing)
{
    const std::string entry = "<setting name=\"BColorBrightness\" value=\"5\"/>";
    const std::string full = document(entry);
    struct Case
    {
        const char* what;
        std::string xml;
        const char* message;
    };
    const Case cases[] = {
        {"internal entity",
         "<?xml version=\"1.0\"?><!DOCTYPE settings [<!ENTITY v \"5\">]><settings>"
         "<setting name=\"BColorBrightness\" value=\"&v;\"/></settings>",
         "Error|Import: parse error: document type declarations are not accepted"},
        {"external entity",
         "<?xml version=\"1.0\"?><!DOCTYPE settings [<!ENTITY v SYSTEM \"file:///etc/hostname\">]>"
         "<settings><setting name=\"BColorBrightness\" value=\"5\"/>&v;</settings>",
         "Error|Import: parse error: document type declarations are not accepted"},
        {"external document type",
         "<?xml version=\"1.0\"?><!DOCTYPE settings SYSTEM \"http://127.0.0.1:9/x.dtd\">" +
             full.substr(full.find("<settings")),
         "Error|Import: parse error: document type declarations are not accepted"},
        {"undeclared entity", document("<setting name=\"BColorBrightness\" value=\"&v;\"/>"), nullptr},
        {"truncated", full.substr(0, full.size() - 5), nullptr},
        {"not xml", "BColorBrightness=5", nullptr},
        {"empty", "", nullptr},
        {"other root", "<?xml version=\"1.0\"?><options>" + entry + "</options>",
         "Error|Import: xml bad format error"},
        {"huge", std::string(full).insert(full.find("</settings>"), SettingsManager::kMaxDocumentSize, ' '),
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clearLog();
        Options options;
        EXPECT_FALSE(manager_.Import(c.xml, &options));
        EXPECT_EQ(value(NUVSETTINGS_KEY_BColorBrightness), "10");
        EXPECT_TRUE(options.empty());
        if (c.message != nullptr) {
            EXPECT_TRUE(logged(c.message)) << logText();
        } else {
            EXPECT_NE(logText().find("Error|Import: parse error: "), std::string::npos) << logText();
        }
    }
}

} // namespace
