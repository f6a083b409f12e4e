#pragma once

#include "options/IExternalInterSettings.h"
#include "options/SettingsItems.h"

namespace driver::options {

// The single entry to a job's options. Returned texts belong to the settings
// reader and live as long as the parser.
class OptionsParser
{
public:
    enum ProfileScope
    {
        FRONT = 0,
        BACK = 1,
        LEGACY = 2
    };
    static const char* const DEFAULT_FILEPATH;

    explicit OptionsParser(SettingsItems items);
    ~OptionsParser();
    OptionsParser(const OptionsParser&) = delete;
    OptionsParser& operator=(const OptionsParser&) = delete;

    char* getTrmxServerDefinition();
    char* getTrmxServerUniqueId();
    char* getDriverType();
    const char* getPrintingMode();
    const char* getColorProfileMode(ProfileScope scope);
    char* getColorProfile(ProfileScope scope);
    const char* getColorProfileRendering();
    const char* getOptionValue(const char* name);
    bool needDebugPrnOutputFile();
    bool needDebugBmpOutputFile();
    const char* getDebugFilePath();
    int getTextRectErrValue();
    // The resource option's value when `management` has the value `expected`.
    char* getCustomResourceKey(const char* management, const char* expected, const char* resource);

    unsigned char* getBuffer();
    int getBufferSize();
    int getSettingsMaxSize();
    cups_page_header2_t* getPublicDevMode() { return publicDevMode_; }
    bool isDuplex();
    void update() {}
    void updateDocumentSettings() {}

private:
    const char* lookup(const char* name, bool overlayFallBack);

    IExternalInterSettings* settings_;
    cups_page_header2_t* publicDevMode_;
};

} // namespace driver::options
