/*
 * Formats the process's log lines and keeps the text of its first error for CUPS. init() sets the
 * tag and then reads that tag's switch; until it has run, logging is off and only the first error
 * is kept. The dump helpers hand their lines to print(), which tests the switch, formats under the
 * mutex and writes. reportFailure() later sends the kept error out and waits for the scheduler.
 * The state is static, so the whole process shares it. saveBundleFile() has a switch of its own:
 * the existence of its dump file.
 */
#include "log/NuvLog.h"

#include "bundle/Bundle.h"
#include "util/StatusPipe.h"
#include "util/SystemPath.h"

#include <cctype>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <unistd.h>

// The keys are the LogType values. Each prefix is padded to nine characters so that the tags after
// it line up.
const std::map<int, std::string> NuvLog::logTypeMap = {
    {0, "DEBUG:   "}, {1, "INFO:    "}, {2, "WARNING: "}, {3, "ERROR:   "}, {4, "PAGE:    "}};
const std::map<int, std::string> NuvLog::logTagMap = {{0, "NUVARA MONITOR"}, {1, "NUVARA RASTER"}};

LogTag NuvLog::tag = TAG_RASTER;
std::string NuvLog::path;
// While this is false, print() appends to `path`. init() sets it to true, which sends the lines to
// standard error despite the name.
bool NuvLog::use_stdout = false;
bool NuvLog::log_enabled = false;
// Held while a line is formatted and written, and while the failure is reported. It is not
// recursive, so code that holds it must not call print().
std::mutex NuvLog::mutex;
std::string NuvLog::failureReason;
bool NuvLog::failureReported = false;

// One bad line gives false even after a line that turned the switch on, and the keys of both tags
// are checked whichever tag is asked for. For TAG_RASTER, "KVDDRVK=1" gives true, but a further
// line "KVDLM=x" makes the result false.
bool parseLogConfig(std::string_view text, LogTag tag)
{
    bool result = false;
    size_t start = 0;
    // The <= lets in one empty round after a closing newline and still ends the loop: for
    // "KVDLM=1\n" (8 bytes) `start` goes 0, 8, 9.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string line;
        for (char c : text.substr(start, end - start)) {
            // Whitespace inside the line goes too, so "KVDLM = 1" and a line ending in a carriage
            // return both parse. The cast is needed because isspace is undefined for negative char
            // values.
            if (!std::isspace(static_cast<unsigned char>(c))) {
                line += c;
            }
        }
        start = end + 1;
        if (line.empty()) {
            continue;
        }
        // Without a '=' `equal` is npos, so the whole line becomes the key and the value is empty.
        // A known key on its own is accepted and leaves the result as it was.
        size_t equal = line.find('=');
        std::string key = line.substr(0, equal);
        std::string value = equal == std::string::npos ? std::string() : line.substr(equal + 1);
        if (key != "KVDDRVK" && key != "KVDLM") {
            return false;
        }
        bool positive = false;
        for (char c : value) {
            if (c < '0' || c > '9') {
                return false;
            }
            // Any non-zero digit makes the value greater than 0, however long it is.
            positive = positive || c != '0';
        }
        // A later zero does not undo an earlier positive value: "KVDLM=1" followed by "KVDLM=0"
        // still gives true for TAG_MONITOR.
        if (positive && ((key == "KVDDRVK" && tag == TAG_RASTER) || (key == "KVDLM" && tag == TAG_MONITOR))) {
            result = true;
        }
    }
    return result;
}

bool getLogConfig(LogTag tag)
{
    std::ifstream file(driver::util::systemPath("/etc/printers/driver.conf"), std::ios::binary);
    if (!file) {
        return false;
    }
    std::stringstream content;
    // An empty file gives empty text, which parseLogConfig() takes as off.
    content << file.rdbuf();
    return parseLogConfig(content.str(), tag);
}

void NuvLog::init(std::string logPath, LogTag logTag)
{
    tag = logTag;
    path = std::move(logPath);
    use_stdout = true;
    log_enabled = false;
    log_enabled = getLogConfig(logTag);
    // Comes last because it needs the tag and the switch; with the log off it prints nothing.
    print(LOG_INFO_T, "NuvLog inited successfully !");
}

void NuvLog::print(LogType type, const char* format, ...)
{
    // The job's first error line is kept, log on or off, as its failure reason.
    const bool reason = type == LOG_ERROR_T && failureReason.empty();
    if (!log_enabled && !reason) {
        return;
    }
    std::lock_guard lock(mutex);
    va_list args;
    va_start(args, format);
    // The measuring pass uses up the list it is given, so it works on a copy and leaves `args` for
    // the second pass.
    va_list copy;
    va_copy(copy, args);
    int length = vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // A format error gives a negative length and so an empty message. Stored as the reason, it
    // leaves failureReason empty, and the next error line is kept instead.
    std::string message(length > 0 ? static_cast<size_t>(length) : 0, '\0');
    if (length > 0) {
        // vsnprintf also writes a terminator; the extra byte falls on the one the string already
        // holds past its last character.
        vsnprintf(message.data(), message.size() + 1, format, args);
    }
    va_end(args);
    if (reason) {
        failureReason = message;
    }
    // With the log off, an error line gets this far just to be stored above.
    if (!log_enabled) {
        return;
    }
    // A type or tag without an entry gives empty text and the line is still written. A raster
    // error comes out as "ERROR:    [NUVARA RASTER] message".
    auto prefix = logTypeMap.find(type);
    auto name = logTagMap.find(tag);
    std::string line = (prefix != logTypeMap.end() ? prefix->second : std::string()) + " [" +
                       (name != logTagMap.end() ? name->second : std::string()) + "] " + message + "\n";
    FILE* out = stderr;
    FILE* file = nullptr;
    // The file is opened and closed again for each line, and a file that cannot be opened sends
    // the line to standard error instead of losing it.
    if (!use_stdout) {
        file = fopen(path.c_str(), "a");
        if (file != nullptr) {
            out = file;
        }
    }
    // fwrite takes the finished line as it is, so a percent sign in the message is not read as a
    // format.
    fwrite(line.data(), 1, line.size(), out);
    if (file != nullptr) {
        fclose(file);
    }
}

void NuvLog::reportFailure(const char* context)
{
    {
        // The lock's scope ends before the wait below, so other threads can still log while the
        // scheduler catches up.
        std::lock_guard lock(mutex);
        if (failureReported || failureReason.empty()) {
            return;
        }
        // Set under the lock, so that a second call returns early: in the raster filter, failed()
        // calls this again after printJob() has already reported.
        failureReported = true;
        // With the context "Page 2" and the reason "no data" the line reads "ERROR: Page 2: no
        // data".
        std::string line = "ERROR: ";
        if (context != nullptr) {
            line += std::string(context) + ": ";
        }
        line += failureReason + "\n";
        fwrite(line.data(), 1, line.size(), stderr);
        fflush(stderr);
    }
    // CUPS keeps the first error it takes in as the job's message: once the
    // scheduler has read this line, no filter's failed end ("Filter failed"),
    // this process's own included, stands in its place.
    driver::util::awaitSchedulerRead(STDERR_FILENO, tag == TAG_RASTER ? "nuvrasterizer" : "nuvsrv");
}

void NuvLog::printOptions(cups_option_t* options, int count)
{
    print(LOG_DEBUG_T, "Cups options (%lx):", reinterpret_cast<unsigned long>(options));
    // A null array leaves just the heading line, whatever the count says.
    for (int i = 0; options != nullptr && i < count; ++i) {
        print(LOG_DEBUG_T, "Option[%i], Name: %s, Value: %s", i, options[i].name, options[i].value);
    }
}

namespace {

// PPD text fields may be null, and a std::string must not be built from a null pointer.
const char* text(const char* value)
{
    return value != nullptr ? value : "(null)";
}
const char* boolText(int value)
{
    return value ? "true" : "false";
}

void ppdLine(const char* label, const std::string& value)
{
    NuvLog::print(LOG_DEBUG_T, "ppd -> %-28s : %s", label, value.c_str());
}

void headerLine(const char* label, const std::string& value)
{
    NuvLog::print(LOG_DEBUG_T, "header -> %-32s: %s", label, value.c_str());
}

// Two decimals, so 612 gives "612.00". The PPD fields passed in are floats, whose longest form
// takes 43 characters, so the buffer does not cut them.
std::string num(double value)
{
    char buffer[64];
    snprintf(buffer, sizeof buffer, "%.2f", value);
    return buffer;
}

} // namespace

void NuvLog::printPPDFile(const ppd_file_t* ppd)
{
    // print() would drop these lines anyway; returning here saves building dozens of strings for
    // nothing.
    if (!log_enabled) {
        return;
    }
    print(LOG_DEBUG_T, "Cups ppd file (%lx)", reinterpret_cast<unsigned long>(ppd));
    if (ppd == nullptr) {
        return;
    }
    using std::to_string;
    ppdLine("accurate screens", boolText(ppd->accurate_screens));
    ppdLine("color device", ppd->color_device ? "color" : "grayscale");
    ppdLine("color space", to_string(ppd->colorspace));
    ppdLine("contone only", boolText(ppd->contone_only));
    ppdLine("custom margins", num(ppd->custom_margins[0]) + " " + num(ppd->custom_margins[1]) + " " +
                                  num(ppd->custom_margins[2]) + " " + num(ppd->custom_margins[3]));
    ppdLine("custom min", num(ppd->custom_min[0]) + " " + num(ppd->custom_min[1]));
    ppdLine("custom max", num(ppd->custom_max[0]) + " " + num(ppd->custom_max[1]));
    for (int i = 0; i < ppd->num_filters; ++i) {
        char label[32];
        snprintf(label, sizeof label, "filters[%i]", i);
        ppdLine(label, text(ppd->filters[i]));
    }
    ppdLine("jcl begin", text(ppd->jcl_begin));
    ppdLine("jcl end", text(ppd->jcl_end));
    ppdLine("jcl ps", text(ppd->jcl_ps));
    ppdLine("landscape", to_string(ppd->landscape));
    ppdLine("lang encoding", text(ppd->lang_encoding));
    ppdLine("lang version", text(ppd->lang_version));
    ppdLine("language level", to_string(ppd->language_level));
    ppdLine("manual copies", boolText(ppd->manual_copies));
    ppdLine("manufacturer", text(ppd->manufacturer));
    ppdLine("model number", to_string(ppd->model_number));
    ppdLine("model name", text(ppd->modelname));
    ppdLine("nickname", text(ppd->nickname));
    ppdLine("patches", text(ppd->patches));
    ppdLine("pc file name", text(ppd->pcfilename));
    ppdLine("product", text(ppd->product));
    ppdLine("protocols", text(ppd->protocols));
    ppdLine("short nickname", text(ppd->shortnickname));
    // A null name asks libcups for the size marked in the PPD; when none is marked, the page size
    // lines are left out. The cast is there because ppdPageSize takes a non-const pointer.
    if (ppd_size_t* size = ppdPageSize(const_cast<ppd_file_t*>(ppd), nullptr)) {
        ppdLine("page size top", num(size->top));
        ppdLine("page size bottom", num(size->bottom));
        ppdLine("page size left", num(size->left));
        ppdLine("page size right", num(size->right));
        ppdLine("page size length", num(size->length));
        ppdLine("page size width", num(size->width));
        ppdLine("page size marked", boolText(size->marked));
        ppdLine("page size name", size->name);
    }
    ppdLine("throughput", to_string(ppd->throughput));
    ppdLine("ttrasterizer", text(ppd->ttrasterizer));
    ppdLine("variable sizes", boolText(ppd->variable_sizes));
}

void NuvLog::printPageHeader(const cups_page_header2_t* h)
{
    if (!log_enabled) {
        return;
    }
    print(LOG_DEBUG_T, "Cups page header(%lx):", reinterpret_cast<unsigned long>(h));
    if (h == nullptr) {
        return;
    }
    using std::to_string;
    headerLine("AdvanceDistance", to_string(h->AdvanceDistance));
    headerLine("AdvanceMedia", to_string(h->AdvanceMedia));
    headerLine("Collate", boolText(h->Collate));
    headerLine("cupsBitsPerColor", to_string(h->cupsBitsPerColor));
    headerLine("cupsBitsPerPixel", to_string(h->cupsBitsPerPixel));
    headerLine("cupsBorderlessScalingFactor", to_string(h->cupsBorderlessScalingFactor));
    headerLine("cupsBytesPerLine", to_string(h->cupsBytesPerLine));
    headerLine("cupsColorOrder", to_string(h->cupsColorOrder));
    headerLine("cupsColorSpace", to_string(h->cupsColorSpace));
    headerLine("cupsCompression", to_string(h->cupsCompression));
    headerLine("cupsHeight", to_string(h->cupsHeight));
    headerLine("cupsImagingBBox", to_string(h->cupsImagingBBox[0]) + " " + to_string(h->cupsImagingBBox[1]) +
                                      " " + to_string(h->cupsImagingBBox[2]) + " " +
                                      to_string(h->cupsImagingBBox[3]));
    headerLine("cupsInteger[0]", to_string(h->cupsInteger[0]));
    // The header's text fields are character arrays inside the struct, so unlike the PPD's
    // pointers they cannot be null and need no text().
    headerLine("cupsMarkerType", h->cupsMarkerType);
    headerLine("cupsMediaType", to_string(h->cupsMediaType));
    headerLine("cupsNumColors", to_string(h->cupsNumColors));
    headerLine("cupsPageSize", to_string(h->cupsPageSize[0]) + " " + to_string(h->cupsPageSize[1]));
    headerLine("cupsPageSizeName", h->cupsPageSizeName);
    // cupsReal is logged in full, all 16 entries, while cupsInteger and cupsString are logged for
    // index 0 alone.
    for (int i = 0; i < 16; ++i) {
        char label[32];
        snprintf(label, sizeof label, "cups Real[%02d]", i);
        headerLine(label, to_string(h->cupsReal[i]));
    }
    headerLine("cupsRenderingIntent", h->cupsRenderingIntent);
    headerLine("cupsRowCount", to_string(h->cupsRowCount));
    headerLine("cupsRowFeed", to_string(h->cupsRowFeed));
    headerLine("cupsRowStep", to_string(h->cupsRowStep));
    headerLine("cupsString[0]", h->cupsString[0]);
    headerLine("cupsWidth", to_string(h->cupsWidth));
    headerLine("CutMedia", to_string(h->CutMedia));
    headerLine("Duplex", boolText(h->Duplex));
    headerLine("HWResolution", to_string(h->HWResolution[0]) + " " + to_string(h->HWResolution[1]));
    headerLine("ImagingBoundingBox",
               to_string(h->ImagingBoundingBox[0]) + " " + to_string(h->ImagingBoundingBox[1]) + " " +
                   to_string(h->ImagingBoundingBox[2]) + " " + to_string(h->ImagingBoundingBox[3]));
    headerLine("InsertSheet", boolText(h->InsertSheet));
    headerLine("Jog", to_string(h->Jog));
    headerLine("LeadingEdge", to_string(h->LeadingEdge));
    headerLine("ManualFeed", boolText(h->ManualFeed));
    headerLine("Margins", to_string(h->Margins[0]) + " " + to_string(h->Margins[1]));
    headerLine("MediaClass", h->MediaClass);
    headerLine("MediaColor", h->MediaColor);
    headerLine("MediaPosition", to_string(h->MediaPosition));
    headerLine("MediaType", h->MediaType);
    headerLine("MediaWeight", to_string(h->MediaWeight));
    headerLine("MirrorPrint", boolText(h->MirrorPrint));
    headerLine("NegativePrint", boolText(h->NegativePrint));
    headerLine("NumCopies", to_string(h->NumCopies));
    headerLine("Orientation", to_string(h->Orientation));
    headerLine("OutputFaceUp", boolText(h->OutputFaceUp));
    headerLine("OutputType", h->OutputType);
    headerLine("PageSize", to_string(h->PageSize[0]) + " " + to_string(h->PageSize[1]));
    headerLine("Separations", boolText(h->Separations));
    headerLine("TraySwitch", boolText(h->TraySwitch));
    headerLine("Tumble", boolText(h->Tumble));
}

void NuvLog::saveBundleFile(driver::bundle::Bundle* bundle)
{
    if (bundle == nullptr || bundle->getBuffer() == nullptr) {
        print(LOG_DEBUG_T, "[NuvLog::saveBundleFile] [Invalid bundle]");
        return;
    }
    const std::string dump = driver::util::systemPath("/var/spool/cups/tmp/lmBundle.bdl");
    // The test must come before fopen, because mode "ab" would create the file and so turn the
    // dump on for good.
    if (access(dump.c_str(), F_OK) != 0) {
        return;
    }
    print(LOG_DEBUG_T, "[NuvLog::saveBundleFile] [bundle type: %d], bundle size: %d", bundle->getType(),
          bundle->getSize());
    FILE* file = fopen(dump.c_str(), "ab");
    if (file == nullptr) {
        return;
    }
    // The total covers the 8 header bytes as well as the data, so a reader can step from one
    // appended record to the next by adding it.
    const uint32_t total = bundle->getSize() + 8;
    const uint32_t type = bundle->getType();
    unsigned char words[8];
    for (int i = 0; i < 4; ++i) {
        // Least significant byte first, whatever the host's byte order. For 100 data bytes of type
        // 3 the total is 108 and the header is 6C 00 00 00 03 00 00 00.
        words[i] = static_cast<unsigned char>(total >> (8 * i));
        words[4 + i] = static_cast<unsigned char>(type >> (8 * i));
    }
    fwrite(words, 1, sizeof words, file);
    fwrite(bundle->getBuffer(), 1, bundle->getSize(), file);
    fclose(file);
}
