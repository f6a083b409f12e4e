#include "com/info/Cache.h"

#include <nuvara/settings/FileKeyValueBuffer.h>
#include <nuvara/settings/NuvaraKeyValueBuffer.h>

#include <cctype>
#include <climits>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>

namespace nuvara {

namespace {

// One lock per cache file buffer. A get reloads the buffer from the file when
// its copy is older than a second; without the lock a reload between the
// changes of a set and its save would throw the new record away, and a
// reader could meet a record that a writer had only half replaced.
std::mutex& fileLock(const NuvaraKeyValueBuffer* buffer)
{
    static std::mutex registryMutex;
    static std::map<const NuvaraKeyValueBuffer*, std::mutex> locks;
    std::lock_guard<std::mutex> guard(registryMutex);
    return locks[buffer];
}

// The C atoi rule (blanks, a sign, then the leading decimal digits; 0 without
// digits), saturating instead of overflowing on a hand-edited huge number.
long long leadingNumber(const std::string& text)
{
    std::size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    // Far beyond any 32-bit field, so the clamp below still sees the sign.
    constexpr long long kCeiling = 1LL << 40;
    long long magnitude = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        if (magnitude < kCeiling) {
            magnitude = magnitude * 10 + (text[at] - '0');
        }
    }
    return negative ? -magnitude : magnitude;
}

// Stores a record's fields in a copy of the buffer's content.
struct Writer
{
    NuvaraKeyValueBuffer& pairs;
    bool intact = true;

    void operator()(const char* key, const std::string& value)
    {
        // The buffer refuses a value holding its line feed separator; leave
        // the key out rather than keep the previous record's value under it.
        if (!pairs.setValue(key, value)) {
            pairs.remove(key);
            intact = false;
        }
    }
    void operator()(const char* key, int value) { (*this)(key, std::to_string(value)); }
    void operator()(const char* key, int value, int /*whenMissing*/) { (*this)(key, value); }
    void operator()(const char* key, std::uint32_t value) { (*this)(key, std::to_string(value)); }
    void operator()(const char* key, bool value) { (*this)(key, std::string(value ? "1" : "0")); }
    void operator()(const char* key, nuvara_model_e value) { (*this)(key, static_cast<int>(value)); }
};

// Fills a record's fields from a snapshot of the buffer's content.
struct Reader
{
    const NuvaraKeyValueBuffer& pairs;

    void operator()(const char* key, std::string& field) const { field = pairs.value(key); }
    void operator()(const char* key, int& field) const
    {
        const long long number = leadingNumber(pairs.value(key));
        field = static_cast<int>(number < INT_MIN ? INT_MIN : number > INT_MAX ? INT_MAX : number);
    }
    void operator()(const char* key, int& field, int whenMissing) const
    {
        if (pairs.contains(key)) {
            (*this)(key, field);
        } else {
            field = whenMissing;
        }
    }
    void operator()(const char* key, std::uint32_t& field) const
    {
        const long long number = leadingNumber(pairs.value(key));
        field = static_cast<std::uint32_t>(number < 0 ? 0 : number > UINT32_MAX ? UINT32_MAX : number);
    }
    void operator()(const char* key, bool& field) const { field = pairs.value(key) == "1"; }
    void operator()(const char* key, nuvara_model_e& field) const
    {
        int number = 0;
        (*this)(key, number);
        field = static_cast<nuvara_model_e>(number);
    }
};

// The cached fields of each record, in the order of the record, with their
// keys. Info is the record or its const form, as the visitor needs.
template <typename Info, typename Visitor>
void visitPrinterInfo(Info& info, Visitor& visit)
{
    visit("model", info.model);
    visit("modelId", info.modelId);
    visit("firmwareVersion", info.firmwareVersion);
    visit("serialNumber", info.serialNumber);
    visit("printHeadKitNumber", info.printHeadKitNumber);
    visit("hasFlip", info.hasFlip);
    visit("hasEthernet", info.hasEthernet);
    visit("hasWifi", info.hasWifi);
    visit("hasLaminator", info.hasLaminator);
    visit("hasLaminator2", info.hasLaminator2);
    visit("hasMagEnc", info.hasMagEnc);
    visit("hasJisMagEnc", info.hasJisMagEnc);
    visit("hasContactEnc", info.hasContactEnc);
    visit("hasContactLessEnc", info.hasContactLessEnc);
    visit("hasLcd", info.hasLcd);
    visit("hasLisquel", info.hasLisquel);
    visit("hasLock", info.hasLock);
    visit("hasScanner", info.hasScanner);
    visit("isRetransfer", info.isRetransfer);
    visit("insertionCaps", info.insertionCaps);
    visit("ejectionCaps", info.ejectionCaps);
    visit("rejectionCaps", info.rejectionCaps);
    visit("lcdFwVersion", info.lcdFwVersion);
    visit("lcdGraphVersion", info.lcdGraphVersion);
    visit("zone", info.zone);
    visit("scannerFwVersion", info.scannerFwVersion);
}

template <typename Info, typename Visitor>
void visitRibbonInfo(Info& info, Visitor& visit)
{
    visit("description", info.description);
    visit("zone", info.zone);
    visit("type", info.type, -1);
    visit("capacity", info.capacity);
    visit("remaining", info.remaining);
    visit("progress", info.progress);
    visit("productCode", info.productCode);
    visit("batchNumber", info.batchNumber);
    visit("buildAt", info.buildAt);
    visit("serialNumber", info.serialNumber);
    visit("internalCode", info.internalCode);
}

template <typename Info, typename Visitor>
void visitCleaningInfo(Info& info, Visitor& visit)
{
    visit("totalCardCount", info.totalCardCount);
    visit("cardCount", info.cardCount);
    visit("cardCountBeforeWarning", info.cardCountBeforeWarning);
    visit("cardCountBeforeWarrantyLost", info.cardCountBeforeWarrantyLost);
    visit("cardCountAtLastCleaning", info.cardCountAtLastCleaning);
    visit("regularCleaningCount", info.regularCleaningCount);
    visit("advancedCleaningCount", info.advancedCleaningCount);
    visit("printHeadUnderWarranty", info.printHeadUnderWarranty);
    visit("warningThreshold", info.warningThreshold);
    visit("warrantyLostThreshold", info.warrantyLostThreshold);
}

// set: the file's pairs with the record's fields laid over them, published to
// the shared buffer in one step, then saved.
template <typename Fill>
bool store(const std::string& printerName, Brand brand, const char* fileName, Fill fill)
{
    NuvaraKeyValueBuffer* buffer = Cache::_getBuffer(printerName, brand, fileName);
    if (buffer == nullptr) {
        return false;
    }
    std::lock_guard<std::mutex> guard(fileLock(buffer));
    NuvaraKeyValueBuffer pairs(*buffer);
    Writer writer{pairs};
    fill(writer);
    buffer->setBuffer(pairs.buffer());
    const bool saved = buffer->save();
    return saved && writer.intact;
}

// get: a snapshot of the file's pairs, or nothing when there is no file, it
// cannot be read or it is empty.
std::optional<NuvaraKeyValueBuffer> snapshot(const std::string& printerName, Brand brand,
                                             const char* fileName)
{
    NuvaraKeyValueBuffer* buffer = Cache::_getBuffer(printerName, brand, fileName);
    if (buffer == nullptr) {
        return std::nullopt;
    }
    std::lock_guard<std::mutex> guard(fileLock(buffer));
    if (!buffer->load()) {
        return std::nullopt;
    }
    std::optional<NuvaraKeyValueBuffer> pairs(std::in_place, *buffer);
    if (pairs->size() == 0) {
        return std::nullopt;
    }
    return pairs;
}

template <typename Info, typename Visit>
bool fetch(const std::string& printerName, Brand brand, const char* fileName, Info* info, Visit visit)
{
    if (info == nullptr) {
        return false;
    }
    const std::optional<NuvaraKeyValueBuffer> pairs = snapshot(printerName, brand, fileName);
    if (!pairs) {
        return false;
    }
    Reader reader{*pairs};
    visit(*info, reader);
    return true;
}

} // namespace

Cache::Cache() = default;

Cache::Cache(const std::string& printerName, Brand brand) : printerName_(printerName), brand_(brand) {}

NuvaraKeyValueBuffer* Cache::_getBuffer(const std::string& printerName, Brand brand,
                                        const std::string& fileName)
{
    return FileKeyValueBuffer::get(printerName, brand, fileName);
}

bool Cache::set(const PrinterInfo& info)
{
    return store(printerName_, brand_, PRINTER_INFO, [&](Writer& writer) { visitPrinterInfo(info, writer); });
}

bool Cache::set(const ColorRibbonInfo& info)
{
    return store(printerName_, brand_, COLOR_RIBBON_INFO,
                 [&](Writer& writer) { visitRibbonInfo(info, writer); });
}

bool Cache::set(const RetransferFilmInfo& info)
{
    return store(printerName_, brand_, CLEAR_RIBBON_INFO,
                 [&](Writer& writer) { visitRibbonInfo(info, writer); });
}

bool Cache::set(const CleaningInfo& info)
{
    return store(printerName_, brand_, CLEANING_INFO,
                 [&](Writer& writer) { visitCleaningInfo(info, writer); });
}

bool Cache::get(PrinterInfo* info) const
{
    return fetch(printerName_, brand_, PRINTER_INFO, info,
                 [](PrinterInfo& record, Reader& reader) { visitPrinterInfo(record, reader); });
}

bool Cache::get(ColorRibbonInfo* info) const
{
    return fetch(printerName_, brand_, COLOR_RIBBON_INFO, info,
                 [](RibbonInfo& record, Reader& reader) { visitRibbonInfo(record, reader); });
}

bool Cache::get(RetransferFilmInfo* info) const
{
    return fetch(printerName_, brand_, CLEAR_RIBBON_INFO, info,
                 [](RibbonInfo& record, Reader& reader) { visitRibbonInfo(record, reader); });
}

bool Cache::get(CleaningInfo* info) const
{
    return fetch(printerName_, brand_, CLEANING_INFO, info,
                 [](CleaningInfo& record, Reader& reader) { visitCleaningInfo(record, reader); });
}

bool Cache::_clear(const std::string& fileName)
{
    NuvaraKeyValueBuffer* buffer = _getBuffer(printerName_, brand_, fileName);
    if (buffer == nullptr) {
        return false;
    }
    std::lock_guard<std::mutex> guard(fileLock(buffer));
    buffer->setBuffer(std::string());
    return buffer->save();
}

template <>
bool Cache::clear<ColorRibbonInfo>()
{
    return _clear(COLOR_RIBBON_INFO);
}

template <>
bool Cache::clear<RetransferFilmInfo>()
{
    return _clear(CLEAR_RIBBON_INFO);
}

} // namespace nuvara
