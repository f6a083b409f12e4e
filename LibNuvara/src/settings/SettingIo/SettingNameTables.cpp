#include "settings/SettingIo/SettingNameTables.h"

namespace nuvara {

const std::set<std::string>& drvMarkedKeys()
{
    static const std::set<std::string> keys = {
        "IGMonochromeSpeed",
        "IGIQLABY",
        "IGIQLACY",
        "IGIQLABM",
        "IGIQLACM",
        "IGIQLABC",
        "IGIQLACC",
        "BColorBrightness",
        "BColorContrast",
        "BMonochromeContrast",
        "BOverlayContrast",
        "FColorBrightness",
        "FColorContrast",
        "FMonochromeContrast",
        "FOverlayContrast",
        "BRwErasingSpeed",
        "BRwErasingTemperature",
        "BRwPrintingSpeed",
        "BRwPrintingTemperature",
        "FRwErasingSpeed",
        "FRwErasingTemperature",
        "FRwPrintingSpeed",
        "FRwPrintingTemperature",
    };
    return keys;
}

const std::string& drvValueMarker()
{
    static const std::string marker = "VAL";
    return marker;
}

const std::map<std::string, std::string>& cupsOptionNames()
{
    static const std::map<std::string, std::string> names = {{"PaperSize", "PageSize"}};
    return names;
}

const std::map<std::string, CupsValueList>& cupsValueLists()
{
    static const std::map<std::string, CupsValueList> lists = {
        {"Duplex", {{"NONE", "None"}, {"HORIZONTAL", "DuplexNoTumble"}}},
        {"GShortPanelManagement", {{"CUSTOM", "CUSTOMMGT"}}},
        {"GColorProfileMode", {{"CUSTOM", "CUSTOMMGT"}}},
        {"Resolution",
         {{"DPI300", "300dpi"},
          {"DPI600", "600dpi"},
          {"DPI600300", "600dpi"},
          {"DPI1200300", "1200dpi"},
          {"DPI300260", "260dpi"}}},
        {"PaperSize", {{"CR80", "CR80"}, {"ISOCR80", "ISOCR80"}, {"CR80", "Card"}}},
    };
    return lists;
}

} // namespace nuvara
