#pragma once

#include <nuvara/c/nuvara_family.h>
#include <nuvara/print/PrintSettings.h>
#include <nuvara/print/PrintTypes.h>

#include <memory>
#include <string>

namespace nuvprn::processor {
class IJobProcessor;
}

namespace nuvara {

class Connection;
class Image;
class PrintExecutionData;
class PrnFile;

// What every print session shares, whatever the printer family: the
// connection, the print settings, the images per face and panel, and the job
// data built from them on demand (dropped whenever anything changes).
class AutomaticPrintSession
{
public:
    explicit AutomaticPrintSession(Connection& connection);
    AutomaticPrintSession(const AutomaticPrintSession&) = delete;
    AutomaticPrintSession& operator=(const AutomaticPrintSession&) = delete;

    // The current job data, built first when there is none.
    std::shared_ptr<PrintExecutionData> executionData();
    // Drops the job data and with it its print file.
    void invalidate();
    // The print settings for reading or changing: the job data is dropped
    // first, and the settings start from the model's defaults the first time.
    PrintSettings& settings();

    // What the job data copies when it is built (no invalidation).
    const PrintSettings& currentSettings() const { return _settings; }
    const ImageStore& images() const { return _images; }
    Connection& connection() const { return *_connection; }

protected:
    ~AutomaticPrintSession();
    // 1 when the image was stored, 0 when the panel is refused (its earlier
    // image is then dropped) or duplex cannot be switched on for a back image.
    int _internalSetImage(Face face, Panel panel, SharedImage image);
    Connection* _connection;
    PrintSettings _settings;
    ImageStore _images;
    std::shared_ptr<PrintExecutionData> _executionData;
};

// A print session of one printer family.
class PrintSession : public AutomaticPrintSession
{
public:
    explicit PrintSession(Connection& connection) : AutomaticPrintSession(connection) {}
    virtual ~PrintSession();

    // The session of the connection's family and route; null for an HTTP
    // route, where printing is not offered.
    static std::unique_ptr<PrintSession> build(Connection& connection);

    virtual int printTestCard(int kind) = 0;
    // Prints the prepared card.
    virtual int printExec(int timeoutMs) = 0;
    // Appends the print file to `out`: 0, -1 when appending failed, or the
    // job data's negative code when no print file could be made.
    virtual int printTo(PrnFile& out);
    // The print file's size, or the same negative code as printTo.
    virtual int getPrnSize();
    // A new print-data processor of the session's family.
    virtual std::unique_ptr<nuvprn::processor::IJobProcessor> getJobProcessor() const = 0;

    int setImage(Face face, const Image& image, Panel panel);
    int setImage(Face face, const char* data, unsigned long length, Panel panel);
    int setImage(Face face, const char* path, Panel panel);
    int setBlankImage(Face face);
    // Writes the job's settings text to `path`: 1 when written, 0 when the
    // text is empty or the file cannot be written.
    int exportPrintConfig(const std::string& path, char keySeparator, char entrySeparator);

    nuvara_type_e type() const;
    bool isSilent() const { return _silent; }
    void setIsSilent(bool silent) { _silent = silent; }

private:
    bool _silent = false;
};

} // namespace nuvara
