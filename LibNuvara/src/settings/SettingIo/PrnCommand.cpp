#include "settings/SettingIo/PrnCommand.h"

namespace nuvara {

namespace {

using ValueList = PrnCommand::ValueList;

std::map<std::string, PrnCommand> buildPrnCommands()
{
    const ValueList onOff = {{"ON", "E"}, {"OFF", "D"}};
    const ValueList feeders = {{"AUTO", "0"},    {"ALTERNATE", "a"}, {"FEEDER1", "1"},
                               {"FEEDER2", "2"}, {"FEEDER3", "3"},   {"FEEDER4", "4"}};
    const ValueList inputTrays = {{"AUTO", "B"},  {"FEEDER", "F"}, {"MANUAL", "M"},
                                  {"BEZEL", "I"}, {"HOPPER", "R"}, {"PRINTER", ""}};
    const ValueList outputTrays = {{"BEZEL", "I"},  {"HOPPER", "D"}, {"REJECT", "K"},
                                   {"MANUAL", "M"}, {"REAR", "R"},   {"PRINTER", ""}};
    const ValueList rejectBoxes = {{"BEZEL", "I"},  {"DEFAULTREJECT", "D"}, {"HOPPER", "R"},
                                   {"MANUAL", "M"}, {"REJECT", "K"},        {"PRINTER", ""}};
    // The printer answers "a", "af" or "af2" for no coercivity; none of them is written.
    const ValueList coercivity = {{"HICO", "h"}, {"LOCO", "l"}, {"OFF", ""},
                                  {"OFF", "a"},  {"OFF", "af"}, {"OFF", "af2"}};
    const ValueList trackEncodings = {{"C2", "5"},    {"C4", "7"},   {"ISO1", "1"},   {"ISO2", "2"},
                                      {"ISO3", "3"},  {"JIS2", "6"}, {"SIPASS", "4"}, {"NONE", ""},
                                      {"NONE", "cI"}, {"NONE", "d"}};
    const ValueList cardThickness = {{"ON", "1"}, {"OFF", "0"}, {"OFF", "CR80 30mil"}, {"ON", "CR80 10mil"}};
    const ValueList printingModes = {{"D2T2", "0"}, {"RW_2IN1", "1"}};
    const ValueList rewritableCards = {
        {"MBLACK", "mblack"},          {"MBLACK", "rw mblack"},    {"MBLUE", "mblue"},
        {"MBLUE", "rw mblue"},         {"CUSTOM_FRONT", "custom"}, {"CUSTOM_DUPLEX", "custom"},
        {"CUSTOM_DUPLEX", "rw custom"}};
    const ValueList ribbons = {
        {"UNKNOWN", "-1"},        {"RC_YMCKO", "0"},
        {"RC_YMCKOS", "3"},       {"RC_YMCKOS13", "5"},
        {"RC_YMCKOK", "4"},       {"RC_YMCKOKS13", "9"},
        {"RC_YMCKOKOS", "10"},    {"RC_YMCKOO", "13"},
        {"RM_KO", "1"},           {"RM_KBLACK", "100"},
        {"RM_KWHITE", "105"},     {"RM_KRED", "103"},
        {"RM_KGREEN", "102"},     {"RM_KBLUE", "101"},
        {"RM_KSCRATCH", "108"},   {"RM_KMETALSILVER", "107"},
        {"RM_KMETALGOLD", "106"}, {"RM_KSIGNATURE", "114"},
        {"RM_KWAX", "112"},       {"RM_KPREMIUM", "115"},
        {"RM_KRMS", "116"},       {"RM_HOLO", "91"},
        {"RM_SOKO", "12"},        {"RC_YMCFK", "1002"},
        {"RC_YMCK", "1000"},      {"RC_YMCKS", "1050"},
        {"RC_YMCKH", "1003"},     {"RC_YMCKI", "1004"},
        {"RC_YMCKK", "1001"},     {"RC_YMCKKS", "1051"},
        {"RC_YMCKKI", "1005"},    {"RM_KBLACK_R", "1100"},
        {"RT_CLEAR", "2000"},     {"RM_SO", "16"},
    };

    // The front and back keys of one adjustment share their commands.
    return {
        {"IGMonochromeSpeed", {"Rsk", "Psk;%s", {}}},
        {"BColorBrightness", {"Rl;y", "Pl;a;=;%s", {}}},
        {"BColorContrast", {"Rc;y", "Pc;a;=;%s", {}}},
        {"BMonochromeContrast", {"Rc;k", "Pc;k;=;%s", {}}},
        {"BOverlayContrast", {"Rc;o", "Pc;o;=;%s", {}}},
        {"FColorBrightness", {"Rl;y", "Pl;a;=;%s", {}}},
        {"FColorContrast", {"Rc;y", "Pc;a;=;%s", {}}},
        {"FMonochromeContrast", {"Rc;k", "Pc;k;=;%s", {}}},
        {"FOverlayContrast", {"Rc;o", "Pc;o;=;%s", {}}},
        {"GInputTray", {"Rcim;1;1;1", "Pcim;%s", inputTrays}},
        {"GMagCoercivity", {"Rmc;1", "Pmc;%s", coercivity}},
        {"GMagT1Encoding", {"Rmt;1;1", "Pmt;1;%s", trackEncodings}},
        {"GMagT2Encoding", {"Rmt;2;1", "Pmt;2;%s", trackEncodings}},
        {"GMagT3Encoding", {"Rmt;3;1", "Pmt;3;%s", trackEncodings}},
        {"GOutputTray", {"Rcem;1", "Pcem;%s", outputTrays}},
        {"GRejectBox", {"Rcrm;1", "Pcrm;%s", rejectBoxes}},
        {"GFeederCfg", {"Rkc;m", "Pkc;m;%s", feeders}},
        {"GCardPreloading", {"Reoic;k", "Peoic;k;%s", onOff}},
        {"GRibbonType", {"Rr;1;1;1", "Pr;%s;t", ribbons}},
        {"GPrintingMode", {"Rpmode", "Ppmode;%s", printingModes}},
        {"GRwCard", {"Rrw", "Prw;%s", rewritableCards}},
        {"IG10milCardThickness", {"Rct", "Pct;%s", cardThickness}},
    };
}

} // namespace

const std::map<std::string, PrnCommand>& prnCommands()
{
    static const std::map<std::string, PrnCommand> commands = buildPrnCommands();
    return commands;
}

const PrnCommand* findPrnCommand(const std::string& keyName)
{
    const auto& commands = prnCommands();
    const auto it = commands.find(keyName);
    return it != commands.end() ? &it->second : nullptr;
}

} // namespace nuvara
