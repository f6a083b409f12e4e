/*
 * Turns one CUPS raster job into bundles for the adapter: the job-wide declarations first, then a
 * bottom-up BGR bitmap for each page, then a white back if a duplex job ends on a front. The
 * options parser decides which resources and colour profiles are declared, and declareNewFace
 * sends what the adapter has gathered. A refused bundle sets faceFailed_, which sendFace checks,
 * so that the face is dropped and not sent in part. startDoc comes before the pages and endDoc
 * after the last one; failJob and refuseJob end the stream with an error instead.
 */
#include "job/CupsDriverManager.h"

#include "adapter/CupsTrmxAdapter.h"
#include "alloc/Allocator.h"
#include "log/NuvLog.h"
#include "options/FileResourceReader.h"
#include "profile/ColorProfileManager.h"
#include "signals/Signals.h"
#include "util/BgrRow.h"

#include <nuvprn/option/MagneticTrack.h>

#include <cstdio>
#include <cstring>

namespace driver::job {

using options::OptionsParser;

// loadProfile looks here when the options ask for STDPROFILE. The key must equal the driver type
// exactly; a type without an entry gets no internal profile, and its job goes on without one.
const std::map<std::string, std::string> CupsDriverManager::colorProfilesMap = {
    {"BRISCA", "Nuvara_BRSC"},    {"CORVEL", "Nuvara_CRV2"},  {"TALMO", "Nuvara_TLM2"},
    {"HOLMA100", "Nuvara_S01"},   {"HOLMA200", "Nuvara_S01"}, {"JRVOFLEX", "Jarvo_JRVO"},
    {"JRVODUPLEX", "Jarvo_JRVO"},
};

namespace {
unsigned long ptr(const void* p)
{
    return reinterpret_cast<unsigned long>(p);
}
// Bytes of a bitmap bundle in front of its pixels: header and three words.
constexpr uint64_t kBitmapBundleOverhead = 20;

// The colour space's name in the PPD's terms ("CMYK", "ICC3", ...).
std::string colorSpaceName(unsigned int space)
{
    static const std::map<unsigned int, const char*> kNames = {
        {CUPS_CSPACE_W, "W"},           {CUPS_CSPACE_RGB, "RGB"},       {CUPS_CSPACE_RGBA, "RGBA"},
        {CUPS_CSPACE_K, "K"},           {CUPS_CSPACE_CMY, "CMY"},       {CUPS_CSPACE_YMC, "YMC"},
        {CUPS_CSPACE_CMYK, "CMYK"},     {CUPS_CSPACE_YMCK, "YMCK"},     {CUPS_CSPACE_KCMY, "KCMY"},
        {CUPS_CSPACE_KCMYcm, "KCMYcm"}, {CUPS_CSPACE_GMCK, "GMCK"},     {CUPS_CSPACE_GMCS, "GMCS"},
        {CUPS_CSPACE_WHITE, "WHITE"},   {CUPS_CSPACE_GOLD, "GOLD"},     {CUPS_CSPACE_SILVER, "SILVER"},
        {CUPS_CSPACE_CIEXYZ, "CIEXYZ"}, {CUPS_CSPACE_CIELab, "CIELab"}, {CUPS_CSPACE_RGBW, "RGBW"},
        {CUPS_CSPACE_SW, "SW"},         {CUPS_CSPACE_SRGB, "SRGB"},     {CUPS_CSPACE_ADOBERGB, "ADOBERGB"},
    };
    const auto found = kNames.find(space);
    if (found != kNames.end()) {
        return found->second;
    }
    // Sixteen bytes are enough: the longest text made here is "DEVICE" with one hex digit, or
    // "unknown".
    char name[16];
    if (space >= CUPS_CSPACE_ICC1 && space <= CUPS_CSPACE_ICCF) {
        // The digit is hexadecimal and counts from 1, so CUPS_CSPACE_ICC1 + 9 gives "ICCA" and
        // CUPS_CSPACE_ICCF gives "ICCF".
        std::snprintf(name, sizeof name, "ICC%X", space - CUPS_CSPACE_ICC1 + 1);
    } else if (space >= CUPS_CSPACE_DEVICE1 && space <= CUPS_CSPACE_DEVICEF) {
        std::snprintf(name, sizeof name, "DEVICE%X", space - CUPS_CSPACE_DEVICE1 + 1);
    } else {
        std::snprintf(name, sizeof name, "unknown");
    }
    return name;
}
} // namespace

// The order of the steps matters: the buffer bound is computed from the parser's driver type and
// settings size, so the parser must exist first, and the adapter needs the bound to be created.
CupsDriverManager::CupsDriverManager(options::SettingsItems items, writer::WriteCallback writer)
{
    NuvLog::print(LOG_DEBUG_T, "[Object LifeLine] +CupsDriverManager (%lx)", ptr(this));
    parser_ = new OptionsParser(items);
    NuvLog::print(LOG_DEBUG_T, "ALLOCATOR MEM - NEW OptionsParser PTR: %lx", ptr(parser_));
    // Without a page header the resolution counts as 0, which gives the smallest factor, 1.
    bufferSize_ =
        computeUpperBoundForFaceDataSize(items.header != nullptr ? items.header->HWResolution[0] : 0);
    auto* adapter = new adapter::CupsTrmxAdapter(writer, bufferSize_);
    NuvLog::print(LOG_DEBUG_T, "ALLOCATOR MEM - NEW CupsTrmxAdapter PTR: %lx", ptr(adapter));
    NuvLog::print(LOG_DEBUG_T, "ALLOCATOR MEM - NEW TrmxAdapter PTR: %lx", ptr(adapter));
    adapter_ = adapter;
    // The size the writer reports replaces the computed bound, because faceFits must measure a
    // face against the buffer in use.
    bufferSize_ = adapter->outputWriter().getBufferSize();
    // Only the pointer is kept and the destructor does not free it, so the printer name must
    // outlive this object.
    printer_ = items.printer;
}

CupsDriverManager::~CupsDriverManager()
{
    NuvLog::print(LOG_DEBUG_T, "[Object LifeLine] -CupsDriverManager (%lx)", ptr(this));
    NuvLog::print(LOG_DEBUG_T, "ITrmxAdapter FREE - PTR: %lx", ptr(adapter_));
    NuvLog::print(LOG_DEBUG_T, "OptionsParser FREE - PTR: %lx", ptr(parser_));
    delete adapter_;
    delete parser_;
}

// Adds up the room for one write: pixels, options, a fixed extra and a colour profile. Only the
// pixel part grows with the resolution. A JRVOFLEX at 600 dpi gets 3211200 * 4 + 802954 + 6200000
// = 19847754 bytes, and the parser's settings size on top.
unsigned int CupsDriverManager::computeUpperBoundForFaceDataSize(unsigned int resolution)
{
    // Twice the resolution means four times the pixels, hence 4 at 600 and 16 at 1200. Any other
    // value, 0 included, counts as 1.
    const unsigned int factor = resolution == 600 ? 4 : resolution == 1200 ? 16 : 1;
    const char* type = parser_->getDriverType();
    const bool flex = type != nullptr && std::strcmp(type, "JRVOFLEX") == 0;
    const bool large =
        type != nullptr && (std::strcmp(type, "BRISCA") == 0 || std::strcmp(type, "MENDO") == 0);
    const unsigned int base = flex ? 3211200U : 1975104U;
    const unsigned int extra = flex ? 802954U : 493930U;
    const unsigned int profileRoom = large ? 11466944U : 6200000U;
    const unsigned int bound =
        base * factor + static_cast<unsigned int>(parser_->getSettingsMaxSize()) + extra + profileRoom;
    NuvLog::print(LOG_DEBUG_T, "[CupsDriverManager::computeUpperBoundForFaceDataSize] upper bound: %lu",
                  static_cast<unsigned long>(bound));
    return bound;
}

// Declares everything that holds for the whole job. The results pass through declared(), so one
// refusal here is remembered and makes sendFace drop the first face.
void CupsDriverManager::startDoc(char* title, unsigned int jobId, unsigned int copies)
{
    NuvLog::print(LOG_DEBUG_T, "[CupsDriverManager::startDoc] [doc:%s, id:%lu, copies:%lu]",
                  title != nullptr ? title : "(null)", static_cast<unsigned long>(jobId),
                  static_cast<unsigned long>(copies));
    NuvLog::print(LOG_DEBUG_T, "[CupsDriverManager::startDoc] Processing");
    NuvLog::print(LOG_DEBUG_T, "[CupsDriverManager::startDoc] declare options throught adapter");
    // A missing server definition gives no bundle (the adapter logs it); the
    // job still goes on as it always has.
    adapter_->declareServerDefinition(parser_->getTrmxServerDefinition());
    // A missing id or driver type is declared as an empty string, so neither the adapter nor
    // strlen gets a null pointer.
    char empty[] = "";
    char* id = parser_->getTrmxServerUniqueId();
    declared(adapter_->declareServerUniqueId(id != nullptr ? id : empty));
    char* type = parser_->getDriverType();
    if (type == nullptr) {
        type = empty;
    }
    declared(adapter_->declareDriverType(type, static_cast<unsigned int>(std::strlen(type))));
    // A job without a page header leaves this declaration out, and that does not count as a
    // failure.
    if (cups_page_header2_t* header = parser_->getPublicDevMode()) {
        declared(adapter_->declarePublicDevmode(reinterpret_cast<unsigned char*>(header), sizeof(*header)));
    }
    const bool duplex = parser_->isDuplex();
    addOverlayCustom(printer_, duplex);
    addBlackCustom(printer_, duplex);
    addUvCustom(printer_, duplex);
    addColorProfile();
    declared(
        adapter_->declareOptions(parser_->getBuffer(), static_cast<unsigned int>(parser_->getBufferSize())));
}

// Works in two passes: it first collects the resource names that the options select, then reads
// and declares each one in the order of the keys. A key with a null management is skipped, which
// is how callers leave out the back side of a simplex job.
void CupsDriverManager::addCustomResources(char* printer, const ResourceKey* keys, int count, Declare as)
{
    // Four slots bound the count: a caller with more keys than that would write past the array.
    char* names[4] = {};
    bool any = false;
    for (int i = 0; i < count; ++i) {
        names[i] = keys[i].management != nullptr
                       ? parser_->getCustomResourceKey(keys[i].management, keys[i].expected, keys[i].resource)
                       : nullptr;
        any = any || names[i] != nullptr;
    }
    // No reader is created when the options select nothing.
    if (!any) {
        return;
    }
    options::IResourceReader* reader = new options::FileResourceReader(printer);
    NuvLog::print(LOG_DEBUG_T, "[ResourceReaderFactory] ptr: %lx", ptr(reader));
    NuvLog::print(LOG_DEBUG_T, "[ResourceReaderFactory] ALLOCATOR MEM - NEW FileResourceReader PTR: %lx",
                  ptr(reader));
    for (int i = 0; i < count; ++i) {
        if (names[i] == nullptr) {
            continue;
        }
        unsigned int width = 0, height = 0, size = 0;
        int bits = 0;
        unsigned char* data = nullptr;
        // A resource that cannot be read is left out without marking the face as failed; only a
        // refusal by the adapter does that.
        if (!reader->read(names[i], &width, &height, &size, &bits, &data)) {
            continue;
        }
        switch (as) {
        case Declare::Overlay:
            declared(adapter_->declareOverlay(data, size, width, height, bits));
            break;
        case Declare::Black:
            declared(adapter_->declareBlack(data, size, width, height, bits));
            break;
        case Declare::Uv:
            declared(adapter_->declareUv(data, size, width, height, bits));
            break;
        }
        // The buffer is released as soon as the declare call returns, so the adapter must have
        // finished with these bytes by then.
        if (data != nullptr) {
            alloc::Allocator::dealloc(data);
        }
    }
    delete reader;
}

// Picks the keys by printing mode first, then by driver type. RW_2IN1 replaces the varnish keys
// with the rewrite ones and returns early. Otherwise up to four resources go out: front, second
// front, back, second back.
void CupsDriverManager::addOverlayCustom(char* printer, bool duplex)
{
    const char* mode = parser_->getPrintingMode();
    const char* type = parser_->getDriverType();
    if (mode != nullptr && std::strcmp(mode, "RW_2IN1") == 0) {
        const ResourceKey keys[] = {{"FRwManagement", "BMPREWRITE", "IFRwCustom"},
                                    {duplex ? "BRwManagement" : nullptr, "BMPREWRITE", "IBRwCustom"}};
        addCustomResources(printer, keys, 2, Declare::Overlay);
        return;
    }
    // For MONTARO the UV bitmaps take the first overlay place on each side, while the second
    // overlays stay varnish. addUvCustom looks up the same UV keys again and declares them as Uv.
    const bool montaro = type != nullptr && std::strcmp(type, "MONTARO") == 0;
    const ResourceKey keys[] = {
        montaro ? ResourceKey{"FUvManagement", "BMPUV", "IFUvCustom"}
                : ResourceKey{"FOverlayManagement", "BMPVARNISH", "IFOverlayCustom"},
        {"FOverlaySecondManagement", "BMPVARNISH", "IFOverlaySecondCustom"},
        montaro ? ResourceKey{duplex ? "BUvManagement" : nullptr, "BMPUV", "IBUvCustom"}
                : ResourceKey{duplex ? "BOverlayManagement" : nullptr, "BMPVARNISH", "IBOverlayCustom"},
        {duplex ? "BOverlaySecondManagement" : nullptr, "BMPVARNISH", "IBOverlaySecondCustom"}};
    addCustomResources(printer, keys, 4, Declare::Overlay);
}

void CupsDriverManager::addBlackCustom(char* printer, bool duplex)
{
    const ResourceKey keys[] = {{"FBlackManagement", "BMPBLACK", "IFBlackCustom"},
                                {duplex ? "BBlackManagement" : nullptr, "BMPBLACK", "IBBlackCustom"}};
    addCustomResources(printer, keys, 2, Declare::Black);
}

void CupsDriverManager::addUvCustom(char* printer, bool duplex)
{
    const ResourceKey keys[] = {{"FUvManagement", "BMPUV", "IFUvCustom"},
                                {duplex ? "BUvManagement" : nullptr, "BMPUV", "IBUvCustom"}};
    addCustomResources(printer, keys, 2, Declare::Uv);
}

// Chooses which scopes to load from the modes that are set. A back mode on a simplex job without a
// front mode falls to LEGACY; with a front mode, only FRONT is loaded. A duplex job with a back
// mode loads FRONT and BACK, and without one it loads a single profile, FRONT or LEGACY.
void CupsDriverManager::addColorProfile()
{
    const bool duplex = parser_->isDuplex();
    const bool front = parser_->getColorProfileMode(OptionsParser::FRONT) != nullptr;
    if (parser_->getColorProfileMode(OptionsParser::BACK) != nullptr) {
        if (front || duplex) {
            // On a duplex job the front mode may be missing here; loadProfile then logs it and
            // returns, and the back is still loaded.
            loadProfile(OptionsParser::FRONT);
            if (duplex) {
                loadProfile(OptionsParser::BACK);
            }
        } else {
            loadProfile(OptionsParser::LEGACY);
        }
        return;
    }
    loadProfile(front ? OptionsParser::FRONT : OptionsParser::LEGACY);
}

// Resolves the scope's mode to a profile name, fetches the profile and declares it. Each way out
// before the declaration only logs, so a job without a usable profile still prints; a refused
// declaration does fail the face.
void CupsDriverManager::loadProfile(OptionsParser::ProfileScope scope)
{
    static const char* const kEntry[] = {
        "[NUVARA UNIDRIVER][CupsDriverManager::loadProfile (Front)] - (prt:%lx)",
        "[NUVARA UNIDRIVER][CupsDriverManager::loadProfile (Back)] - (prt:%lx)",
        "[NUVARA UNIDRIVER][CupsDriverManager::loadProfile (Legacy)] - (prt:%lx)"};
    static const char* const kModeOption[] = {"IFColorProfileMode", "IBColorProfileMode",
                                              "GColorProfileMode"};
    static const char* const kCustomOption[] = {"IFColorProfileCustom", "IBColorProfileCustom",
                                                "IGColorProfileCustom"};
    // The row indexes the three tables above, so their entries must stay in the order front, back,
    // legacy.
    const int row = scope == OptionsParser::FRONT ? 0 : scope == OptionsParser::BACK ? 1 : 2;
    // A LEGACY profile is declared twice with the same bytes, a FRONT or BACK profile once.
    const int declarations = row == 2 ? 2 : 1;
    NuvLog::print(LOG_DEBUG_T, kEntry[row], ptr(this));

    const char* mode = parser_->getColorProfileMode(scope);
    if (mode == nullptr) {
        NuvLog::print(
            LOG_DEBUG_T,
            "[NUVARA UNIDRIVER][CupsDriverManager::loadProfile] - (prt:%lx) - Error: Unable to get Color "
            "profile mode",
            ptr(this));
        return;
    }
    char* name = nullptr;
    bool custom = false;
    // Lives at function level because name may point to it until getProfile has returned.
    char adobe[] = "AdobeRGB1998";
    if (std::strcmp(mode, "CUSTOM") == 0) {
        name = parser_->getCustomResourceKey(kModeOption[row], "CUSTOM", kCustomOption[row]);
        custom = true;
    } else if (std::strcmp(mode, "DRIVERPROFILE") == 0) {
        // STDPROFILE and ADOBEPROFILE are replaced below by the name of a real profile; any other
        // value goes to getProfile as it is.
        name = parser_->getColorProfile(scope);
        if (name != nullptr && std::strcmp(name, "STDPROFILE") == 0) {
            NuvLog::print(
                LOG_DEBUG_T,
                "[NUVARA UNIDRIVER][CupsDriverManager::loadProfile] - (prt:%lx) - An internal color profile "
                "will be used",
                ptr(this));
            const char* type = parser_->getDriverType();
            auto found = type != nullptr ? colorProfilesMap.find(type) : colorProfilesMap.end();
            if (found == colorProfilesMap.end()) {
                NuvLog::print(
                    LOG_DEBUG_T,
                    "[NUVARA UNIDRIVER][CupsDriverManager::loadProfile] - (prt:%lx) - No internal color "
                    "profile for driver type (%s) - Color profile ignored",
                    ptr(this), type != nullptr ? type : "null");
                return;
            }
            name = const_cast<char*>(found->second.c_str());
        } else if (name != nullptr && std::strcmp(name, "ADOBEPROFILE") == 0) {
            NuvLog::print(
                LOG_DEBUG_T,
                "[NUVARA UNIDRIVER][CupsDriverManager::loadProfile] - (prt:%lx) - Adobe color profile will "
                "be used",
                ptr(this));
            name = adobe;
        }
    } else {
        NuvLog::print(
            LOG_DEBUG_T,
            "[NUVARA UNIDRIVER][CupsDriverManager::loadProfile] - (prt:%lx) - Color profile processing "
            "disabled",
            ptr(this));
        return;
    }
    unsigned char* data = nullptr;
    unsigned int size = 0;
    if (profile::ColorProfileManager::getProfile(printer_, name, &data, &size, custom) && size > 0) {
        for (int i = 0; i < declarations; ++i) {
            declared(adapter_->declareColorProfile(data, size));
        }
        // Freed after the loop, not inside it, since a LEGACY profile is declared from the same
        // buffer twice.
        alloc::Allocator::dealloc(data);
        return;
    }
    NuvLog::print(LOG_DEBUG_T,
                  "[NUVARA UNIDRIVER][CupsDriverManager::loadProfile] - (prt:%lx) - Color profile ignored",
                  ptr(this));
}

// Adding 3 and clearing the two low bits rounds up to a multiple of four. A width of 1013 gives
// 3039 bytes, padded to 3040; a width of 1016 gives 3048, which stays. The arithmetic is 64-bit,
// so a large width from the header cannot wrap.
uint64_t CupsDriverManager::bitmapStride(const cups_page_header2_t* header)
{
    // A bitmap row holds the pixels' three bytes each, padded to a multiple
    // of four bytes: the layout the service reads the face with.
    return (3ULL * header->cupsWidth + 3) & ~3ULL;
}

// Must pass before any pixel buffer is reserved or filled: readRows relies on the format, the line
// length and the nonzero height checked here. The size is set even when the answer is false.
bool CupsDriverManager::faceFits(const cups_page_header2_t* header, uint64_t* size)
{
    *size = static_cast<uint64_t>(header->cupsHeight) * bitmapStride(header);
    // A raster line may be longer than its pixels, and readRows drops the surplus, but a shorter
    // one would make it read past the line.
    if (header->cupsBitsPerPixel != 24 || header->cupsBytesPerLine < 3ULL * header->cupsWidth) {
        NuvLog::print(LOG_ERROR_T,
                      "[CupsDriverManager::getRasterData] Unsupported page (bits:%u line:%u width:%u)",
                      header->cupsBitsPerPixel, header->cupsBytesPerLine, header->cupsWidth);
        return false;
    }
    // The face goes out as RGB pixels; any other colour space would print as if it were RGB.
    if (header->cupsColorSpace != CUPS_CSPACE_RGB && header->cupsColorSpace != CUPS_CSPACE_SRGB) {
        NuvLog::print(LOG_ERROR_T, "[CupsDriverManager::getRasterData] Unsupported colour space %s (%u)",
                      colorSpaceName(header->cupsColorSpace).c_str(),
                      static_cast<unsigned int>(header->cupsColorSpace));
        return false;
    }
    // The sum is 64-bit, and passing this test proves that the size fits 32 bits, so callers can
    // narrow it. A page of 1016 by 648 pixels takes 648 * 3048 = 1975104 bytes and needs a buffer
    // of at least 1975124. A width or height of zero is refused too.
    if (*size == 0 || *size + kBitmapBundleOverhead > bufferSize_) {
        NuvLog::print(LOG_ERROR_T,
                      "[CupsDriverManager::getRasterData] Face of %llu bytes exceeds the bound %u",
                      static_cast<unsigned long long>(*size), bufferSize_);
        return false;
    }
    return true;
}

// Fills the face in one of two ways, depending on whether a raster line is as long as a bitmap
// row. On false the face may be partly written, so the caller must drop it.
bool CupsDriverManager::readRows(cups_raster_t* raster, const cups_page_header2_t* header,
                                 unsigned char* face)
{
    const unsigned int pitch = header->cupsBytesPerLine;
    const unsigned int rows = header->cupsHeight;
    const auto stride = static_cast<unsigned int>(bitmapStride(header));
    unsigned char* line = alloc::Allocator::alloc(pitch);
    if (line == nullptr) {
        NuvLog::print(LOG_ERROR_T, "[CupsDriverManager::getRasterData] Fail");
        return false;
    }
    // The padding of every row is zero.
    bool complete = true;
    if (pitch == stride) {
        // The whole page in one read (libcups takes whole lines, and reads an
        // uncompressed page without a system call per line), then turned
        // bottom-up in place, two rows at a time through `line`.
        complete = cupsRasterReadPixels(raster, face, rows * pitch) != 0;
        // The two indexes walk towards each other. With three rows, 0 and 2 are swapped, then row
        // 1 meets itself and is only converted. With one row, bottom wraps below zero after the
        // first pass, and bottom < rows ends the loop.
        for (unsigned int top = 0, bottom = rows - 1; complete && top <= bottom && bottom < rows;
             ++top, --bottom) {
            unsigned char* high = face + static_cast<size_t>(top) * pitch;
            unsigned char* low = face + static_cast<size_t>(bottom) * pitch;
            // The upper row is saved in line first, because the next step overwrites it with the
            // lower one.
            util::rgbRowToBgr(high, line, pitch);
            if (low != high) {
                util::rgbRowToBgr(low, high, pitch);
            }
            std::memcpy(low, line, pitch);
        }
        // The raster's own padding was carried along with the rows, so it has to be cleared here.
        // A width of 1013 leaves one byte a row to clear; a width of 1016 leaves none and the loop
        // does not run.
        const unsigned int pixels = 3 * header->cupsWidth;
        for (unsigned int row = 0; complete && pixels < stride && row < rows; ++row) {
            std::memset(face + static_cast<size_t>(row) * stride + pixels, 0, stride - pixels);
        }
    } else {
        // Raster lines of another length than the bitmap's rows: one line at
        // a time into its bitmap row, its pixels only.
        const unsigned int pixels = 3 * header->cupsWidth;
        for (unsigned int row = 0; complete && row < rows; ++row) {
            complete = cupsRasterReadPixels(raster, line, pitch) != 0;
            unsigned char* out = face + static_cast<size_t>(rows - 1 - row) * stride;
            util::rgbRowToBgr(line, out, pixels);
            std::memset(out + pixels, 0, stride - pixels);
        }
    }
    if (!complete && !signals::isPrintJobCanceled()) {
        // The raster ended inside the page: no card may go out with half a picture.
        NuvLog::print(LOG_ERROR_T, "[CupsDriverManager::getRasterData] Raster ended inside the page");
    }
    alloc::Allocator::dealloc(line);
    return complete;
}

// Gives the face in a buffer of its own, which belongs to the caller on success. On failure the
// data pointer is null and info is left as it was.
bool CupsDriverManager::getRasterData(cups_raster_t* raster, cups_page_header2_t* header,
                                      NUVBMPINFOHEADER* info, unsigned char** data)
{
    *data = nullptr;
    if (raster == nullptr || header == nullptr || info == nullptr) {
        NuvLog::print(LOG_ERROR_T, "[CupsDriverManager::getRasterData] Invalid parameters");
        return false;
    }
    uint64_t faceSize = 0;
    if (!faceFits(header, &faceSize)) {
        return false;
    }
    unsigned char* face = alloc::Allocator::alloc(static_cast<unsigned int>(faceSize));
    if (face == nullptr) {
        NuvLog::print(LOG_ERROR_T, "[CupsDriverManager::getRasterData] Fail");
        return false;
    }
    // Every row is written when the page is whole, so the face needs no clearing.
    if (!readRows(raster, header, face)) {
        alloc::Allocator::dealloc(face);
        return false;
    }
    info->biWidth = header->cupsWidth;
    info->biHeight = header->cupsHeight;
    info->biBitCount = 24;
    info->biSizeImage = static_cast<uint32_t>(faceSize);
    *data = face;
    return true;
}

// The one place where a face is either sent or dropped. A drop also clears the failure flag, so
// the next face starts afresh, and the dropped face is not counted in facesSent_.
bool CupsDriverManager::sendFace()
{
    if (faceFailed_) {
        NuvLog::print(LOG_ERROR_T,
                      "[CupsDriverManager::newFace] A bundle of the face was refused - face dropped");
        adapter_->discardFace();
        faceFailed_ = false;
        return false;
    }
    // Set before the attempt and kept even if it fails, so that failJob then still closes the
    // stream with an error.
    streamStarted_ = true;
    const bool sent = adapter_->declareNewFace();
    if (sent) {
        ++facesSent_;
    }
    return sent;
}

void CupsDriverManager::failJob()
{
    if (!streamStarted_) {
        return;
    }
    adapter_->declareError();
    adapter_->declareNewFace();
}

// Checks the tracks in order and stops at the first problem. An absent or empty track is skipped,
// whatever its encoding option says.
bool CupsDriverManager::magneticTracksFit()
{
    static constexpr const char* kTracks[3][2] = {
        {"Track1Data", "GMagT1Encoding"}, {"Track2Data", "GMagT2Encoding"}, {"Track3Data", "GMagT3Encoding"}};
    const char* type = parser_->getDriverType();
    const bool retransfer = type != nullptr && std::strcmp(type, "MONTARO") == 0;
    for (int track = 0; track < 3; ++track) {
        const char* data = parser_->getOptionValue(kTracks[track][0]);
        if (data == nullptr || *data == '\0') {
            continue;
        }
        const char* encoding = parser_->getOptionValue(kTracks[track][1]);
        std::string problem = nuvprn::option::magneticTrackProblem(track + 1, encoding, data);
        // The retransfer check runs only for MONTARO and only when the data itself fits, so the
        // first reason found is the one logged.
        if (problem.empty() && retransfer) {
            // The card would print without the track, as if it had been encoded.
            problem = nuvprn::option::retransferTrackProblem(track + 1, encoding);
        }
        if (!problem.empty()) {
            NuvLog::print(LOG_ERROR_T, "%s: job canceled", problem.c_str());
            return false;
        }
    }
    return true;
}

// Unlike failJob, it does not look at streamStarted_, since the error has to go out although no
// face was sent before.
void CupsDriverManager::refuseJob()
{
    adapter_->declareError();
    adapter_->declareNewFace();
}

bool CupsDriverManager::newFace(cups_raster_t* raster, cups_page_header2_t* header)
{
    // The page's pixels go straight into the face's bitmap bundle in the
    // output buffer: the bytes getRasterData and declareBitmap would give,
    // without a face-sized copy on the way.
    uint64_t size = 0;
    unsigned char* pixels = nullptr;
    if (raster == nullptr || header == nullptr) {
        NuvLog::print(LOG_ERROR_T, "[CupsDriverManager::getRasterData] Invalid parameters");
    } else if (faceFits(header, &size)) {
        pixels = adapter_->reserveBitmap(static_cast<unsigned int>(size), header->cupsWidth,
                                         header->cupsHeight, 24);
    }
    // All failures meet here: bad arguments, a page that does not fit, no room for the bitmap, or
    // a raster that ends early. Unless the job was cancelled, they set the flag and leave it to
    // sendFace to discard the face and return false.
    if (pixels == nullptr || !readRows(raster, header, pixels)) {
        if (signals::isPrintJobCanceled()) {
            // Cancelled while the page was read: the face goes nowhere.
            adapter_->discardFace();
            faceFailed_ = false;
            return false;
        }
        NuvLog::print(LOG_ERROR_T, "[CupsDriverManager::newFaceForTest] New face failed (prt:%lx)",
                      ptr(this));
        faceFailed_ = true;
    }
    return sendFace();
}

// With three faces sent, the count is odd and the third card side gets a white back; with four,
// nothing is added. Sending the back makes the count even, so a second call would add no other.
bool CupsDriverManager::endDoc(cups_page_header2_t* lastHeader)
{
    // The service pairs a duplex job's faces into cards, front then back, and
    // keeps a front until its back comes: a last card with a front only
    // needs a white back, and a last card whole must get none (it would be
    // the front of a card that never prints, and count as one). The copies
    // CUPS makes are pages of the raster, so the count of faces sent alone
    // tells, whatever the copy count.
    if (lastHeader == nullptr || facesSent_ % 2 == 0 || lastHeader->Duplex == 0 ||
        lastHeader->cupsBytesPerLine == 0 || lastHeader->cupsHeight == 0) {
        return true;
    }
    uint64_t size = 0;
    // The blank takes its dimensions from the last page's header, so it has to pass the same
    // checks as a printed face.
    if (!faceFits(lastHeader, &size)) {
        return false;
    }
    unsigned char* blank = adapter_->reserveBitmap(static_cast<unsigned int>(size), lastHeader->cupsWidth,
                                                   lastHeader->cupsHeight, 24);
    if (blank == nullptr) {
        faceFailed_ = true;
    } else {
        // 0xFF in all three colour bytes is white. The padding is filled as well, which differs
        // from the zero padding of a printed face.
        std::memset(blank, 0xFF, size);
    }
    return sendFace();
}

} // namespace driver::job
