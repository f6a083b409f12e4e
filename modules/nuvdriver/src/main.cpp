// nuvrasterizer: the CUPS filter that turns a job's raster pages into the
// bundle stream on standard output.
//   nuvrasterizer job-id user title copies options [file]

#include "job/CupsDriverManager.h"
#include "job/RasterInput.h"
#include "log/NuvLog.h"
#include "options/SettingsItems.h"
#include "signals/Signals.h"
#include "writer/WriteJobData.h"

#include <cups/cups.h>
#include <cups/ppd.h>
#include <cups/raster.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <malloc.h>
#include <string>
#include <unistd.h>

namespace {

unsigned long ptr(const void* p)
{
    return reinterpret_cast<unsigned long>(p);
}
const char* orNull(const char* text)
{
    return text != nullptr ? text : "(null)";
}
// CUPS cancels with a SIGTERM and then ends the filter's input: a job whose
// input fails after the signal (inside a page, at a header) ends as a cancel
// before a page does, with status 0 and nothing more sent.
bool canceled(const char* printer)
{
    if (!driver::signals::isPrintJobCanceled()) {
        return false;
    }
    NuvLog::print(LOG_DEBUG_T, "[Cancel job required] [Printer: %s]", orNull(printer));
    return true;
}
// Status 1, with the reason line that CUPS shows for the job (unless it was
// given already).
int failed(const char* context = nullptr)
{
    NuvLog::reportFailure(context);
    return 1;
}

// The job's faces, one a page, from the first page header on; 0, or 1 when
// the job failed (`context` then names the page whose face was lost).
int printJob(driver::job::CupsDriverManager& manager, driver::job::RasterInput& stream, cups_raster_t* raster,
             cups_page_header2_t& header, char* argv[], const char* printer, std::string& context)
{
    manager.startDoc(argv[3], static_cast<unsigned int>(std::atoi(argv[1])),
                     static_cast<unsigned int>(std::atoi(argv[4])));

    cups_page_header2_t last = {};
    int page = 1;
    bool sent = true;
    for (;;) {
        if (driver::signals::isPrintJobCanceled()) {
            break;
        }
        if (header.cupsHeight == 0 || header.cupsBytesPerLine == 0) {
            NuvLog::print(LOG_DEBUG_T, "[Empty face. No procesing] [Printer: %s]", orNull(printer));
            break;
        }
        NuvLog::print(LOG_DEBUG_T, "[New face] [Printer: %s]", orNull(printer));
        sent = manager.newFace(raster, &header) && !driver::writer::jobDataWriteFailed();
        if (!sent) {
            // A cancel inside the page dropped the face, as any failed face is.
            if (driver::signals::isPrintJobCanceled()) {
                break;
            }
            if (driver::writer::jobDataReaderGone()) {
                // The back end ended (a cancel, a refusal, its own failure) and
                // told CUPS why: an error line here would stand in its place.
                NuvLog::print(LOG_WARNING_T, "[Printer: %s] page %d not sent: the back end has ended",
                              orNull(printer), page);
                break;
            }
            // The stream would go on without this face: stop the job here.
            NuvLog::print(LOG_ERROR_T, "[Printer: %s] page %d could not be sent", orNull(printer), page);
            context = "Page " + std::to_string(page);
            break;
        }
        NuvLog::print(LOG_DEBUG_T, "[Printer: %s] page count: %d", orNull(printer), page);
        fprintf(stderr, "PAGE:    %d\n", page);
        std::memcpy(&last, &header, sizeof header);
        ++page;
        const auto next = stream.readHeader(&header);
        if (next == driver::job::RasterInput::Header::Bad && !driver::signals::isPrintJobCanceled()) {
            // Pages the job still holds would be lost without a word.
            NuvLog::print(LOG_ERROR_T, "[Printer: %s] page %d: the raster holds no valid page header",
                          orNull(printer), page);
            sent = false;
        }
        if (next != driver::job::RasterInput::Header::Page) {
            break;
        }
    }
    if (canceled(printer)) {
        manager.endDoc(nullptr);
    } else if (!sent || !manager.endDoc(&last) || driver::writer::jobDataWriteFailed()) {
        if (sent && driver::writer::jobDataReaderGone()) {
            NuvLog::print(LOG_WARNING_T, "[Printer: %s] the blank back face not sent: the back end has ended",
                          orNull(printer));
        } else if (sent) {
            NuvLog::print(LOG_ERROR_T, "[Printer: %s] the blank back face could not be sent",
                          orNull(printer));
        }
        // The faces already sent must not pass for the whole job. The back
        // end learns it once CUPS has read the job's reason.
        NuvLog::reportFailure(context.empty() ? nullptr : context.c_str());
        manager.failJob();
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    // Every page allocates and frees buffers of a face's size; keeping them in
    // the heap spares the page faults of fresh mappings on each page.
    mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024 * 1024);

    const char* tmp = std::getenv("TMPDIR");
    NuvLog::init(tmp != nullptr ? std::string(tmp) + "/raster.log"
                                : std::string("/var/spool/cups/tmp/raster.log"),
                 TAG_RASTER);
    NuvLog::print(LOG_INFO_T, "Nuvara raster started !");
    driver::signals::init();

    if (argc < 2) {
        NuvLog::print(LOG_ERROR_T, "Expected args: job-id user title copies options [file]");
        return failed();
    }
    for (int i = 1; i < argc; ++i) {
        NuvLog::print(LOG_DEBUG_T, "Received arg%d : %s", i, argv[i]);
    }
    if (argc != 6 && argc != 7) {
        NuvLog::print(LOG_ERROR_T, "Expected args: job-id user title copies options [file]");
        return failed();
    }

    int input = 0;
    if (argc == 7) {
        input = open(argv[6], O_RDONLY);
        if (input < 0) {
            NuvLog::print(LOG_ERROR_T, "Unable to open raster file");
            sleep(1);
            return failed();
        }
    }
    const char* ppdPath = std::getenv("PPD");
    ppd_file_t* ppd = ppdPath != nullptr ? ppdOpenFile(ppdPath) : nullptr;
    if (ppd == nullptr) {
        NuvLog::print(LOG_ERROR_T, "Unable to get ppd");
        if (input > 0) {
            close(input);
        }
        return failed();
    }
    NuvLog::print(LOG_DEBUG_T, "PPD loaded (ptr: %lx, src:%s)", ptr(ppd), ppdPath);
    NuvLog::printPPDFile(ppd);

    char* printer = std::getenv("PRINTER");
    driver::job::RasterInput stream(input);
    cups_raster_t* raster = stream.open() ? stream.raster() : nullptr;
    if (raster == nullptr) {
        ppdClose(ppd);
        if (input > 0) {
            close(input);
        }
        if (canceled(printer)) {
            return 0;
        }
        NuvLog::print(LOG_ERROR_T, "Unable to get raster");
        return failed();
    }
    NuvLog::print(LOG_DEBUG_T, "Raster opened (ptr:%lx)", ptr(raster));
    NuvLog::print(LOG_DEBUG_T, "Read options");

    cups_option_t* options = nullptr;
    const int count = cupsParseOptions(argv[5], 0, &options);
    NuvLog::printOptions(options, count);

    cups_page_header2_t header = {};
    int status = 0;
    std::string context; // the page whose conversion failed
    if (stream.readHeader(&header) != driver::job::RasterInput::Header::Page) {
        // Nothing to declare a job from.
        if (!canceled(printer)) {
            NuvLog::print(LOG_ERROR_T, "Unable to read the first page header");
            status = 1;
        }
    } else {
        NuvLog::printPageHeader(&header);
        auto* manager = new driver::job::CupsDriverManager({options, count, ppd, &header, printer},
                                                           driver::writer::writeJobData);
        NuvLog::print(LOG_DEBUG_T, "[ALLOC - NEW CupsDriverManager PTR: %lx]", ptr(manager));
        if (!manager->magneticTracksFit()) {
            // The same options would be refused again: nothing of the job is
            // sent. The back end learns it once CUPS has read the reason.
            NuvLog::reportFailure();
            manager->refuseJob();
            status = 1;
        } else {
            status = printJob(*manager, stream, raster, header, argv, printer, context);
        }
        NuvLog::print(LOG_DEBUG_T, "CupsDriverManager FREE - PTR: %lx", ptr(manager));
        delete manager;
    }
    cupsFreeOptions(count, options);
    ppdClose(ppd);
    if (input > 0) {
        close(input);
    }
    NuvLog::print(LOG_INFO_T, "Nuvara raster End");
    return status == 0 ? 0 : failed(context.empty() ? nullptr : context.c_str());
}
