/*
 * Gathers a job's print settings in one map of names to values and packs them into a flat buffer.
 * init() has to run before the settings can be used: it takes the PPD defaults, then the printer's
 * settings file, then the job's own options, so that a later source wins. It then adapts some
 * values, among them the resolution, whose name depends on the driver type, and serialises the
 * result. findFeature() looks in the map first and turns to the PPD for a name the map lacks.
 */
#include "options/CupsSettingsReader.h"

#include "log/NuvLog.h"
#include "util/SystemPath.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace driver::options {

const std::vector<std::string> CupsSettingsReader::osResolutions = {"300dpi", "600dpi", "1200dpi", "260dpi"};
// The keys are resolutions as the options carry them, the values the names put in their place. The
// driver type decides the outcome: "600dpi" becomes "DPI600300" through this map and "DPI600"
// through retranferResolutionMap.
const CupsSettingsReader::ResolutionMap CupsSettingsReader::stdResolutionMap = {
    {"300dpi", "DPI300"}, {"600dpi", "DPI600300"}, {"1200dpi", "DPI1200300"}};
const CupsSettingsReader::ResolutionMap CupsSettingsReader::holmaResolutionMap = {{"300dpi", "DPI300260"}};
const CupsSettingsReader::ResolutionMap CupsSettingsReader::retranferResolutionMap = {{"600dpi", "DPI600"}};
const CupsSettingsReader::ResolutionMap CupsSettingsReader::oldResolutionMap = {{"300dpi", "DPI300"}};
// Looked up with the exact DriverType value, case included. Types that share a map point to the
// same object, so an edit to it changes them together.
const std::map<std::string, const CupsSettingsReader::ResolutionMap*> CupsSettingsReader::resolutionsMap = {
    {"CORVEL", &stdResolutionMap},        {"TALMO", &stdResolutionMap},
    {"TALMO1", &stdResolutionMap},        {"JRVOFLEX", &stdResolutionMap},
    {"JRVODUPLEX", &stdResolutionMap},    {"TAVIK", &stdResolutionMap},
    {"TAVIK100", &stdResolutionMap},      {"TAVIK200", &stdResolutionMap},
    {"HOLMA100", &holmaResolutionMap},    {"HOLMA200", &holmaResolutionMap},
    {"JRVOACCESS", &holmaResolutionMap},  {"BRISCA", &retranferResolutionMap},
    {"MONTARO", &retranferResolutionMap}, {"KIVRA", &oldResolutionMap},
    {"PIMRARW", &oldResolutionMap},
};

namespace {

const char* orNull(const char* text)
{
    return text != nullptr ? text : "(null)";
}

// Blanks inside the text go as well: "High Quality" becomes "HighQuality". The fixed list keeps
// the result independent of the locale.
std::string withoutSpaces(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\v' && c != '\f' && c != '\r') {
            out += c;
        }
    }
    return out;
}

} // namespace

// Stores the pointers and reads no option yet; that is left to init(). The PPD must stay open
// while the reader is in use, since findFeature() still reads it.
CupsSettingsReader::CupsSettingsReader(SettingsItems items)
    : jobOptions_(items.options), optionCount_(items.count), ppd_(items.ppd), header_(items.header),
      buffer_(kMaxSettingsSize, 0), printer_(items.printer)
{
    NuvLog::print(
        LOG_DEBUG_T,
        "[Object LifeLine] +CupsSettingsReader (%lx) Dependencies: cups_option_t(%lx), ppd_file_t(%lx)",
        reinterpret_cast<unsigned long>(this), reinterpret_cast<unsigned long>(jobOptions_),
        reinterpret_cast<unsigned long>(ppd_));
}

CupsSettingsReader::~CupsSettingsReader()
{
    NuvLog::print(LOG_DEBUG_T, "[Object LifeLine] -CupsSettingsReader (%lx)",
                  reinterpret_cast<unsigned long>(this));
}

// A pair is two lines, the name and then the value. A pair with an empty half is skipped but still
// uses up both lines: "A", "", "B", "1" gives just B = 1. A single stray blank line therefore
// shifts the pairs after it.
void CupsSettingsReader::readSettingsText(const std::string& text)
{
    std::istringstream stream(text);
    // A closing newline leads to one more round with two empty strings, which the test below
    // drops; a last value without a newline is still kept.
    while (stream.good()) {
        std::string name;
        std::string value;
        std::getline(stream, name);
        std::getline(stream, value);
        if (name.empty() || value.empty()) {
            continue;
        }
        // A zero byte would cut the pair short in the zero-separated buffer.
        if (name.find('\0') != std::string::npos || value.find('\0') != std::string::npos) {
            continue;
        }
        name = withoutSpaces(name);
        value = withoutSpaces(value);
        options_[name] = value;
        NuvLog::print(LOG_DEBUG_T,
                      "[CupsSettingsReader::init] Option found from settings file: %s : %s. Printer: %s",
                      name.c_str(), value.c_str(), orNull(printer_));
    }
}

void CupsSettingsReader::init()
{
    options_.clear();
    if (ppd_ != nullptr) {
        for (ppd_option_t* option = ppdFirstOption(ppd_); option != nullptr; option = ppdNextOption(ppd_)) {
            // emplace leaves an existing entry alone, while the later sources assign and so
            // replace these defaults.
            options_.emplace(option->keyword, option->defchoice);
        }
    }

    // The printer name comes from the queue; it must name one folder.
    std::ifstream file;
    if (util::isSafeFileName(printer_)) {
        file.open(util::systemPath(std::string("/etc/printers/") + printer_ + "/PrintSettings.nuvopt"),
                  std::ios::binary);
    } else {
        // No open was tried, so errno is set by hand to give the log line below a reason.
        errno = ENOENT;
    }
    // A missing file is no failure: the job goes on with the PPD defaults and its own options.
    if (!file.is_open()) {
        NuvLog::print(LOG_DEBUG_T,
                      "[CupsSettingsReader::init] Unable to open settings file. Printer: %s, Error: %s",
                      orNull(printer_), std::strerror(errno));
    } else {
        NuvLog::print(LOG_DEBUG_T, "[CupsSettingsReader::init] Load options from settings file. Printer: %s",
                      orNull(printer_));
        std::stringstream content;
        content << file.rdbuf();
        file.close();
        readSettingsText(content.str());
    }

    // The values must be converted before serialise() copies them into the buffer.
    manageSpecificOsSettings();
    serialise();
}

void CupsSettingsReader::serialise()
{
    size_t needed = 0;
    for (const auto& [name, value] : options_) {
        // The two extra bytes are the zeros after name and value: "Resolution" with "DPI300" needs
        // 10 + 6 + 2 = 18.
        needed += name.size() + value.size() + 2;
    }
    // Past either limit the whole set is dropped, not cut short, and findFeature() then answers
    // from the PPD alone.
    if (2 * options_.size() + 24 > static_cast<size_t>(maxSettingsSize_) || needed > buffer_.size()) {
        NuvLog::print(LOG_WARNING_T, "[CupsSettingsReader::init] Options size exceeds limit - Printer: %s",
                      orNull(printer_));
        options_.clear();
        return;
    }
    if (options_.empty()) {
        return;
    }
    bufferSize_ = 0;
    for (const auto& [name, value] : options_) {
        // These copies stay inside buffer_ because `needed` counted the same bytes and was checked
        // against its size.
        std::memcpy(buffer_.data() + bufferSize_, name.data(), name.size());
        bufferSize_ += static_cast<int>(name.size());
        buffer_[bufferSize_++] = 0;
        std::memcpy(buffer_.data() + bufferSize_, value.data(), value.size());
        bufferSize_ += static_cast<int>(value.size());
        buffer_[bufferSize_++] = 0;
    }
}

void CupsSettingsReader::manageSpecificOsSettings()
{
    for (int i = 0; jobOptions_ != nullptr && i < optionCount_; ++i) {
        const char* name = jobOptions_[i].name;
        if (name == nullptr || jobOptions_[i].value == nullptr) {
            continue;
        }
        // Names with a dot, hyphen or underscore, such as "job-uuid", are left out;
        // "orientation-requested" is the one exception.
        if (std::strcmp(name, "orientation-requested") == 0 || std::strpbrk(name, ".-_") == nullptr) {
            options_[name] = jobOptions_[i].value;
        }
    }
    // Removes the value whichever source set it; findFeature("Duplex") then falls through to the
    // PPD's default.
    options_.erase("Duplex");
    // A PPD cannot name a choice "Custom" (in any case), which is kept for
    // custom values: our PPDs call it CUSTOMMGT, and libcups reports a PPD
    // choice CUSTOM (the colour profile modes) as "_CUSTOM".
    for (auto& entry : options_) {
        if (entry.second == "CUSTOMMGT" || entry.second == "_CUSTOM") {
            entry.second = "CUSTOM";
        }
    }
    // operator[] adds an empty entry for a missing name, so both names are in the map from here
    // on. The second insertion leaves the first reference valid.
    const std::string& driverType = options_["DriverType"];
    std::string& resolution = options_["Resolution"];
    auto map = resolutionsMap.find(driverType);
    if (map != resolutionsMap.end()) {
        // TAVIK with "600dpi" gets "DPI600300". HOLMA100 has no entry for "600dpi", so that value
        // stays as it is and the warning below is logged.
        auto converted = map->second->find(resolution);
        if (converted != map->second->end()) {
            resolution = converted->second;
            return;
        }
    }
    NuvLog::print(
        LOG_WARNING_T,
        "[CupsSettingsReader::init] Unable to get valid resolution. Os resolution will be used as it - "
        "Printer: %s",
        orNull(printer_));
}

const char* CupsSettingsReader::findFeature(const char* feature, int*)
{
    if (feature == nullptr) {
        return nullptr;
    }
    auto found = options_.find(feature);
    if (found != options_.end()) {
        NuvLog::print(LOG_DEBUG_T, "[CupsSettingsReader::findFeature] Local option - feature:%s value:%s",
                      feature, found->second.c_str());
        // The text belongs to the map entry, so the pointer must not be used after init() runs
        // again or the reader is destroyed.
        return found->second.c_str();
    }
    // A default found here is returned as the PPD has it, without the conversions that init()
    // makes in the map.
    if (ppd_ != nullptr) {
        if (ppd_option_t* option = ppdFindOption(ppd_, feature)) {
            NuvLog::print(LOG_DEBUG_T,
                          "[CupsSettingsReader::findFeature] Default option - feature:%s value:%s", feature,
                          option->defchoice);
            return option->defchoice;
        }
    }
    NuvLog::print(LOG_DEBUG_T, "[CupsSettingsReader::findFeature] No option found - feature:%s value:null",
                  feature);
    return nullptr;
}

} // namespace driver::options
