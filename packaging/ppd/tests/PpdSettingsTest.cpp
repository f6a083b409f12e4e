// The shipped PPD files against the device library's settings tables: each
// PPD carries, for every model it stands for, every setting of the model's
// table that lives in the CUPS queue (the CUPS connector), as the option the
// CUPS setting store reads and writes: the store's keyword, the table's
// default as the default choice and one choice per allowed value, each in
// the store's form. The PPD is read with libcups, as the store reads it.
#include "settings/SettingIo/ValueFormattor.h"

#include <nuvara/com/Device.h>
#include <nuvara/settings/AllSettings.h>
#include <nuvara/settings/Setting.h>

#include <cups/ppd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <iomanip>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The PPD files and the models each stands for: the models of its family,
// which all share one settings table.
const struct
{
    const char* file;
    std::vector<nuvara_model_e> models;
} kPpds[] = {
    {"nuvara-brisca.ppd", {NUVARA_MODEL_BRISCA, NUVARA_MODEL_GAVISTO_RETRA, NUVARA_MODEL_MONTARO2}},
    {"nuvara-corvel2.ppd",
     {NUVARA_MODEL_CORVEL_2, NUVARA_MODEL_ARDWYN_PICO_2, NUVARA_MODEL_BELCRESTA_CX3, NUVARA_MODEL_HOLLENBY_H2,
      NUVARA_MODEL_ISTRAVA_ID_PRO, NUVARA_MODEL_FINNROW_CARD_2, NUVARA_MODEL_DRUMLET_C20}},
    {"nuvara-talmo2expert.ppd", {NUVARA_MODEL_TALMO_2_EXPERT}},
};

// Choices a PPD carries beyond its setting's allowed values, for CUPS's own
// use: CUPS maps "sides=two-sided-short-edge" to DuplexTumble, which the
// printers print as the long-edge flip (the filter does not read Tumble).
const std::set<std::pair<std::string, std::string>> kCupsOnlyChoices = {{"Duplex", "DuplexTumble"}};

// libcups renames a choice "Custom" (in any case), which PPDs keep for
// custom values: it reports a choice or default "CUSTOM" as "_CUSTOM".
std::string asLibcupsReports(const std::string& choice)
{
    std::string lower = choice;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower == "custom" ? "_" + choice : choice;
}

// A PPD option as the CUPS setting store meets it.
struct Option
{
    std::string defaultChoice;
    std::vector<std::string> choices;
};

std::string joined(const std::vector<std::string>& texts)
{
    std::string text;
    for (const std::string& t : texts) {
        text += (text.empty() ? "" : ",") + t;
    }
    return text;
}

// The options of a model's CUPS-side settings, by keyword: the CUPS store's
// keyword, the default and the allowed values in the store's write form
// (an integer's every value from its minimum to its maximum), as libcups
// reports them. A setting without such a form (free text, bulk content) is
// an error, in `errors`.
std::map<std::string, Option> expectedOptions(nuvara_model_e model, std::vector<std::string>& errors)
{
    const std::unique_ptr<nuvara::ValueFormattor> cups =
        nuvara::ValueFormattor::Build(NUVSETTINGS_CONNECTOR_CUPS, false);
    std::map<std::string, Option> options;
    for (const auto& [key, setting] : nuvara::AllSettings::ByModel(model)) {
        if ((setting.GetConnectors() & NUVSETTINGS_CONNECTOR_CUPS) == 0) {
            continue;
        }
        std::vector<std::string> values;
        if (setting.GetType() == NUVSETTINGS_TYPE_LIST) {
            values = setting.GetAllowedValues();
        } else if (setting.GetType() == NUVSETTINGS_TYPE_INT && setting.GetAllowedValues().size() == 2) {
            const int minimum = std::stoi(setting.GetAllowedValues()[0]);
            const int maximum = std::stoi(setting.GetAllowedValues()[1]);
            for (int value = minimum; value <= maximum; ++value) {
                values.push_back(std::to_string(value));
            }
        } else {
            errors.push_back(std::string(setting.GetKeyName()) + ": no PPD form for its type " +
                             std::to_string(setting.GetType()) + " and allowed values \"" +
                             setting.GetAllowedValuesString() + "\"");
            continue;
        }
        Option& option = options[cups->FormatKey(setting.GetKeyName())];
        option.defaultChoice = asLibcupsReports(cups->Format(setting, setting.GetDefaultConstCharValue()));
        for (const std::string& value : values) {
            const std::string choice = asLibcupsReports(cups->Format(setting, value));
            // Two values of one CUPS form ("DPI600" and "DPI600300" are both
            // "600dpi") are one choice.
            if (std::find(option.choices.begin(), option.choices.end(), choice) == option.choices.end()) {
                option.choices.push_back(choice);
            }
        }
    }
    return options;
}

// The keywords of every CUPS-side setting of the settings list, in the CUPS
// store's form: a PPD option with such a keyword stands for a setting.
std::set<std::string> settingKeywords()
{
    const std::unique_ptr<nuvara::ValueFormattor> cups =
        nuvara::ValueFormattor::Build(NUVSETTINGS_CONNECTOR_CUPS, false);
    std::set<std::string> keywords;
    for (const auto& [key, setting] : nuvara::AllSettings::Get()) {
        if ((setting.GetConnectors() & NUVSETTINGS_CONNECTOR_CUPS) != 0) {
            keywords.insert(cups->FormatKey(setting.GetKeyName()));
        }
    }
    return keywords;
}

struct PpdCloser
{
    void operator()(ppd_file_t* ppd) const { ppdClose(ppd); }
};
using Ppd = std::unique_ptr<ppd_file_t, PpdCloser>;

// The PPD's option of `keyword`, as ppdFindOption gives it, choices without
// the ones kept for CUPS's own use.
std::optional<Option> ppdOption(ppd_file_t* ppd, const std::string& keyword)
{
    ppd_option_t* found = ppdFindOption(ppd, keyword.c_str());
    if (found == nullptr) {
        return std::nullopt;
    }
    Option option;
    option.defaultChoice = found->defchoice;
    for (int i = 0; i < found->num_choices; ++i) {
        if (kCupsOnlyChoices.count({keyword, found->choices[i].choice}) == 0) {
            option.choices.push_back(found->choices[i].choice);
        }
    }
    return option;
}

struct Difference
{
    std::string ppd;
    std::string model;
    std::string keyword;
    std::string what;
    std::string table;
    std::string inPpd;
};

std::string tableOf(const std::vector<Difference>& differences)
{
    std::ostringstream text;
    text << "| PPD | model | option | difference | settings table | PPD |\n";
    for (const Difference& d : differences) {
        text << "| " << d.ppd << " | " << d.model << " | " << d.keyword << " | " << d.what << " | " << d.table
             << " | " << d.inPpd << " |\n";
    }
    return text.str();
}

std::string formOf(const Option& option)
{
    return option.defaultChoice + " of " + joined(option.choices);
}

TEST(ShippedPpds, CarryEveryCupsSettingOfTheirModels)
{
    const std::set<std::string> keywords = settingKeywords();
    std::vector<Difference> differences;
    std::vector<std::string> errors;
    for (const auto& entry : kPpds) {
        const std::string path = std::string(NUVARA_PPD_DIR) + "/" + entry.file;
        const Ppd ppd(ppdOpenFile(path.c_str()));
        ASSERT_NE(ppd, nullptr) << path << ": " << ppdErrorString(ppdLastError(nullptr));
        for (const nuvara_model_e model : entry.models) {
            const std::string name =
                std::to_string(static_cast<int>(model)) + " " + nuvara::Device::toString(model, true);
            const std::map<std::string, Option> expected = expectedOptions(model, errors);
            EXPECT_FALSE(expected.empty()) << name << ": no CUPS-side setting at all";
            for (const auto& [keyword, option] : expected) {
                const std::optional<Option> found = ppdOption(ppd.get(), keyword);
                if (!found) {
                    differences.push_back({entry.file, name, keyword, "missing", formOf(option), "-"});
                } else if (found->defaultChoice != option.defaultChoice) {
                    differences.push_back(
                        {entry.file, name, keyword, "default", option.defaultChoice, found->defaultChoice});
                } else if (found->choices != option.choices) {
                    differences.push_back({entry.file, name, keyword, "choices", joined(option.choices),
                                           joined(found->choices)});
                }
            }
            // A setting's option in the PPD for a setting the model does not have.
            for (ppd_option_t* option = ppdFirstOption(ppd.get()); option != nullptr;
                 option = ppdNextOption(ppd.get())) {
                if (keywords.count(option->keyword) != 0 && expected.count(option->keyword) == 0) {
                    differences.push_back({entry.file, name, option->keyword, "not a setting of the model",
                                           "-", option->defchoice});
                }
            }
        }
    }
    EXPECT_EQ(errors, std::vector<std::string>{});
    EXPECT_TRUE(differences.empty()) << differences.size() << " differences:\n" << tableOf(differences);
}

// What the comparison rests on: the forms of the CUPS store for a list, a
// driver-marked integer, an integer and the renamed values.
TEST(ShippedPpds, TheStoresFormsOfTheCorvel2Table)
{
    std::vector<std::string> errors;
    const std::map<std::string, Option> options = expectedOptions(NUVARA_MODEL_CORVEL_2, errors);
    EXPECT_EQ(errors, std::vector<std::string>{});
    const struct
    {
        const char* keyword;
        const char* defaultChoice;
        const char* choices;
    } cases[] = {
        {"GRwCard", "MBLACK", "MBLACK,MBLUE,CUSTOM_FRONT,CUSTOM_DUPLEX"},
        {"IGMonochromeSpeed", "VAL10", "VAL1,VAL2,VAL3,VAL4,VAL5,VAL6,VAL7,VAL8,VAL9,VAL10"},
        {"Duplex", "None", "None,DuplexNoTumble"},
        {"GShortPanelManagement", "OFF", "AUTO,CUSTOMMGT,OFF"},
        {"Resolution", "300dpi", "300dpi,600dpi,1200dpi"},
        {"PageSize", "CR80", "CR80,ISOCR80"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keyword);
        ASSERT_EQ(options.count(c.keyword), 1u);
        EXPECT_EQ(options.at(c.keyword).defaultChoice, c.defaultChoice);
        EXPECT_EQ(joined(options.at(c.keyword).choices), c.choices);
    }
    EXPECT_EQ(options.count("PaperSize"), 0u) << "the store's keyword is PageSize";
}

} // namespace
