#pragma once

#include "options/IExternalInterSettings.h"
#include "options/SettingsItems.h"

#include <map>
#include <string>
#include <vector>

namespace driver::options {

// Merges the PPD's default choices, the printer's "PrintSettings.nuvopt" and
// the job options into one option set and its zero-separated buffer
// (at most 32,000 bytes).
class CupsSettingsReader : public IExternalInterSettings
{
public:
    static constexpr int kMaxSettingsSize = 32000;
    using ResolutionMap = std::map<std::string, std::string>;

    explicit CupsSettingsReader(SettingsItems items);
    ~CupsSettingsReader() override;
    CupsSettingsReader(const CupsSettingsReader&) = delete;
    CupsSettingsReader& operator=(const CupsSettingsReader&) = delete;

    const char* findFeature(const char* feature, int* unused = nullptr) override;
    bool readPCSettingsFromBuffer(char*, int) override { return true; }
    bool updatePCSettingsFromBuffer(char*) override { return true; }
    int getBufferSize() override { return bufferSize_; }
    unsigned char* getBuffer() override { return buffer_.data(); }
    int getSettingsMaxSize() override { return maxSettingsSize_; }
    void init() override;
    void manageSpecificOsSettings();

    // Steps of init(), open for the tests and the fuzzer: the settings file's
    // lines into the option map, and the map into the buffer.
    void readSettingsText(const std::string& text);
    void serialise();
    const std::map<std::string, std::string>& optionMap() const { return options_; }

    static const std::vector<std::string> osResolutions;
    static const ResolutionMap stdResolutionMap;
    static const ResolutionMap holmaResolutionMap;
    static const ResolutionMap retranferResolutionMap;
    static const ResolutionMap oldResolutionMap;
    static const std::map<std::string, const ResolutionMap*> resolutionsMap;

private:
    cups_option_t* jobOptions_;
    int optionCount_;
    ppd_file_t* ppd_;
    cups_page_header2_t* header_;
    std::vector<unsigned char> buffer_;
    std::map<std::string, std::string> options_;
    int bufferSize_ = 1;
    int maxSettingsSize_ = kMaxSettingsSize;
    char* printer_;
};

} // namespace driver::options
