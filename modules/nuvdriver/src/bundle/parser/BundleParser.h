#pragma once

#include "bundle/Bundle.h"
#include "bundle/parser/ParserData.h"

#include <cstdint>

namespace driver::bundle::parser {

// Reads a bundle stream piece by piece. The first two bundles (service name
// and identifier) give the service's print and resource socket paths.
class BundleParser
{
public:
    // The largest bundle a filter job can hold: a 1200-dpi JRVOFLEX face
    // with the options and the profile room.
    static constexpr uint32_t kMaxBundleLength = 58414154U;

    BundleParser();
    virtual ~BundleParser();
    BundleParser(const BundleParser&) = delete;
    BundleParser& operator=(const BundleParser&) = delete;

    void initParser();
    // Takes the piece (owned from now on, an allocator buffer) and reads from its start.
    void setParseBuffer(unsigned char* data, unsigned int size);
    bool isThereDataToRead() const;
    // True once the current bundle is complete; false while more input is
    // needed or after a parse error (an unknown type, a length below 8 or
    // above kMaxBundleLength, a server name or identifier that cannot make a path).
    bool parse();
    // A copy of the current bundle (the caller deletes it), or null unless ready.
    Bundle* getCurrentBundle();
    void clearRequestFields();
    bool isParsingError() const { return data_->parsingError; }
    const wchar_t* getPrintServer() const { return data_->printServer; }
    const wchar_t* getResourceServer() const { return data_->resourceServer; }

    static void getRequestTypeString(Bundle::Type type, const wchar_t** name);

    bool parseRequestSize();
    bool parseRequestType();
    bool parseRequestData();

private:
    bool setServerPaths();
    bool appendServerId();

    ParserData* data_;
    bool ready_ = false;
};

} // namespace driver::bundle::parser
