/*
 * Answers typed questions about the print options by looking up names in a CupsSettingsReader that
 * it creates, initialises and owns. Nearly every getter goes through lookup(), which logs the
 * request and returns the reader's string or null. isDuplex() instead reads the page header, which
 * is borrowed from the caller and must outlive the parser.
 */
#include "options/OptionsParser.h"

#include "log/NuvLog.h"
#include "options/CupsSettingsReader.h"

#include <cstdlib>
#include <cstring>

namespace driver::options {

const char* const OptionsParser::DEFAULT_FILEPATH = "/tmp/??";

namespace {
constexpr const char* kCustomMag = "custom_mag";
}

OptionsParser::OptionsParser(SettingsItems items)
{
    NuvLog::print(LOG_DEBUG_T, "[Object LifeLine] +OptionsParser (%lx)",
                  reinterpret_cast<unsigned long>(this));
    settings_ = new CupsSettingsReader(items);
    NuvLog::print(LOG_DEBUG_T,
                  "[ExternalInternSettingsFactory] ALLOCATOR MEM - NEW CupsSettingsReader PTR: %lx",
                  reinterpret_cast<unsigned long>(settings_));
    // Has to run before the first lookup, since it is init() that merges the option sources.
    settings_->init();
    NuvLog::print(LOG_DEBUG_T,
                  "[Object LifeLine] +OptionsParser (%lx) Dependencies: IExternalInterSettings(%lx), "
                  "cups_page_header2_t(%lx)",
                  reinterpret_cast<unsigned long>(this), reinterpret_cast<unsigned long>(settings_),
                  reinterpret_cast<unsigned long>(items.header));
    publicDevMode_ = items.header;
}

OptionsParser::~OptionsParser()
{
    NuvLog::print(LOG_DEBUG_T, "IExternalInterSettings FREE - PTR: %lx",
                  reinterpret_cast<unsigned long>(settings_));
    // Strings handed out by the getters may belong to the reader, so callers must not use them
    // after this point.
    delete settings_;
    settings_ = nullptr;
}

const char* OptionsParser::lookup(const char* name, bool overlayFallBack)
{
    NuvLog::print(LOG_DEBUG_T, "[OptionsParser::getOptionValue] (%s)", name);
    if (settings_ != nullptr) {
        if (const char* value = settings_->findFeature(name)) {
            NuvLog::print(LOG_DEBUG_T,
                          "[OptionsParser::getOptionValue] Read setting (%s) from ExternalInterSettings",
                          name);
            return value;
        }
    }
    // Only getOptionValue() and getCustomResourceKey() ask for this fallback. It applies when the
    // reader has no value, so an explicit setting wins.
    if (overlayFallBack &&
        (std::strcmp(name, "IBOverlayCustom") == 0 || std::strcmp(name, "IFOverlayCustom") == 0)) {
        return kCustomMag;
    }
    NuvLog::print(LOG_DEBUG_T, "[OptionsConverter::getOptionValue] Setting (%s) not found", name);
    return nullptr;
}

char* OptionsParser::getTrmxServerDefinition()
{
    // The cast only fits the signature. Callers must not write through the pointer or free it.
    return const_cast<char*>(lookup("IGTrmxServer", false));
}
char* OptionsParser::getTrmxServerUniqueId()
{
    return const_cast<char*>(lookup("IGTrmxServerUniqueId", false));
}
char* OptionsParser::getDriverType()
{
    return const_cast<char*>(lookup("DriverType", false));
}
const char* OptionsParser::getPrintingMode()
{
    return lookup("GPrintingMode", false);
}

const char* OptionsParser::getColorProfileMode(ProfileScope scope)
{
    // Any scope other than FRONT or BACK selects the general name.
    return lookup(scope == FRONT  ? "IFColorProfileMode"
                  : scope == BACK ? "IBColorProfileMode"
                                  : "GColorProfileMode",
                  false);
}

char* OptionsParser::getColorProfile(ProfileScope scope)
{
    return const_cast<char*>(lookup(scope == FRONT  ? "IFColorProfile"
                                    : scope == BACK ? "IBColorProfile"
                                                    : "GColorProfile",
                                    false));
}

const char* OptionsParser::getColorProfileRendering()
{
    return lookup("GColorProfileRendering", false);
}
const char* OptionsParser::getOptionValue(const char* name)
{
    return lookup(name, true);
}

bool OptionsParser::needDebugPrnOutputFile()
{
    const char* value = lookup("IGDebugPrnFile", false);
    // Compares just the first two characters, so "ON" and "ONLY" both match, while "on" does not.
    return value != nullptr && std::strncmp(value, "ON", 2) == 0;
}

bool OptionsParser::needDebugBmpOutputFile()
{
    const char* value = lookup("IGDebugImgFile", false);
    return value != nullptr && std::strncmp(value, "ON", 2) == 0;
}

const char* OptionsParser::getDebugFilePath()
{
    const char* value = lookup("IGDebugImgFile", false);
    return value != nullptr ? value : DEFAULT_FILEPATH;
}

int OptionsParser::getTextRectErrValue()
{
    const char* value = lookup("IGTextRectErr", false);
    if (value == nullptr) {
        return 2;
    }
    const int number = std::atoi(value);
    // The unsigned cast rejects negative numbers together with those above 20: "20" gives 20,
    // while "21" and "-1" give 2. Text without a leading number becomes 0 in atoi and is returned
    // as 0, not as the default.
    return static_cast<unsigned int>(number) < 21U ? number : 2;
}

char* OptionsParser::getCustomResourceKey(const char* management, const char* expected, const char* resource)
{
    const char* value = lookup(management, true);
    // The resource name is looked up only if the management option is set and equals the expected
    // value exactly. For IFOverlayCustom or IBOverlayCustom without a value, the result is then
    // "custom_mag".
    if (value == nullptr || expected == nullptr || std::strcmp(value, expected) != 0) {
        return nullptr;
    }
    return const_cast<char*>(lookup(resource, true));
}

unsigned char* OptionsParser::getBuffer()
{
    return settings_ != nullptr ? settings_->getBuffer() : nullptr;
}
int OptionsParser::getBufferSize()
{
    return settings_ != nullptr ? settings_->getBufferSize() : 0;
}
int OptionsParser::getSettingsMaxSize()
{
    return settings_ != nullptr ? settings_->getSettingsMaxSize() : CupsSettingsReader::kMaxSettingsSize;
}

bool OptionsParser::isDuplex()
{
    // Uses the header's Duplex field, not the option of the same name, and a missing header counts
    // as single-sided.
    return publicDevMode_ != nullptr && publicDevMode_->Duplex == 1;
}

} // namespace driver::options
