#pragma once

#include <map>
#include <string>

namespace driver::options {

// The default printing options of every printer family, as the text of a
// printer's settings file: name, line feed, value, line feed, in name order.
class DefaultOptions
{
public:
    using Table = std::map<std::string, std::string>;

    // Empty text for a driver type outside the known ones (compared exactly).
    static std::string getDefaultOptions(std::string driverType);

    static const std::string CORVEL2_PRINTER;
    static const std::string MONTARO_PRINTER;
    static const std::string BRISCA_PRINTER;
    static const std::string TAVIK_PRINTER;
    static const std::string TAVIK100_PRINTER;
    static const std::string TAVIK200_PRINTER;
    static const std::string TALMO1_PRINTER;
    static const std::string TALMO_PRINTER;
    static const std::string HOLMA100_PRINTER;
    static const std::string HOLMA200_PRINTER;
    static const std::string JARVO_ACCESS_PRINTER;
    static const std::string JARVO_FLEX_PRINTER;
    static const std::string JARVO_DUPLEX_PRINTER;
    static const std::string KIVRA2_PRINTER;
    static const std::string PIMRARW_PRINTER;

    static const Table defaultCorvelOptions;
    static const Table defaultTalmo1Options;
    static const Table defaultTalmoOptions;
    static const Table defaultTavikOptions;
    static const Table defaultTavik100Options;
    static const Table defaultTavik200Options;
    static const Table defaultBriscaOptions;
    static const Table defaultMtarOptions;
    static const Table defaultHolmaOptions;
    static const Table defaultJarvoAccessOptions;
    static const Table defaultJarvoFlexOptions;
    static const Table defaultJarvoDuplexOptions;
    static const Table defaultKivra2Options;
    static const Table defaultPimraRWOptions;
};

} // namespace driver::options
