/*
 * Takes one panel's pixels from input to output, using a data manager for pixel access over a
 * memory manager. load and setRaster parse a source, take the card orientation from the parser and
 * run the input processors; pixels and lines then go through the data manager. save pulls chunks
 * from an output builder, set up with the output processors, and writes them to a file. Panels
 * with a monochrome pixel have their three inks merged to 255 or 0 before lines are written. Parts
 * passed to the constructor are borrowed unless clone marks them as owned.
 */
#include "workflow/MonoDeviceSupervisor.h"

#include "datamanager/DataManagerFactory.h"
#include "datamanager/GDMemoryManager.h"
#include "gprocessor/SquareGDProcessorFactory.h"
#include "graphic/MediaDefinition.h"
#include "graphic/pixel/PixelFactory.h"
#include "input/DataParserFactory.h"
#include "log/LifeLine.h"
#include "output/OutputBuilderFactory.h"
#include <nuvprn/log/InternalLog.h>
#include <nuvprn/option/GDataOptions.h>

#include <cstdio>
#include <memory>

namespace nuvprn::processor::raw::workflow {

using log::InternalLog;
using log::logPtr;

// Fills in each missing part and notes in the owns flags which ones it made, so that the
// destructor deletes those and leaves the caller's alone. Media and memory come before the data
// manager because that is built over both.
MonoDeviceSupervisor::MonoDeviceSupervisor(datamanager::Data::DataType type, graphic::MediaDefinition* media,
                                           PrinterFamily::PrinterFamilyName family,
                                           datamanager::IGDataMemoryManager* memory,
                                           datamanager::IGDataManager* data, option::IGDataOptions* options)
    : type_(type), family_(family)
{
    InternalLog::print(
        log::TRACE,
        L"[RAWPROCESSOR] [MonoDeviceSupervisor::MonoDeviceSupervisor] [Object LifeLine] "
        L"[+MonoDeviceSupervisor (%lx) \tDependancy:graphic::MediaDefinition(%lx), "
        L"datamanager::IGDataMemoryManager(%lx), IGDataManager(%lx), option::IGDataOptions(%lx)]",
        logPtr(this), logPtr(media), logPtr(memory), logPtr(data), logPtr(options));
    commonPixel_ = graphic::pixel::PixelFactory::build(type, 0, 0, 0, family);
    media_ = media;
    if (media_ == nullptr) {
        media_ = new graphic::MediaDefinition();
        ownsMedia_ = true;
        // Options decide the card size when given; without them a Montaro card is 1024 by 650 at
        // 300 dpi and any other 1016 by 648. Media passed in is not resized here.
        if (options != nullptr) {
            using K = option::NuvGdiOptions;
            media_->setResolution(static_cast<unsigned>(options->getOption(K::DPI_X)),
                                  static_cast<unsigned>(options->getOption(K::DPI_Y)),
                                  static_cast<unsigned>(options->getOption(K::CARD_WIDTH)),
                                  static_cast<unsigned>(options->getOption(K::CARD_HEIGHT)));
        } else if (family == PrinterFamily::MONTARO_FAMILY) {
            media_->setResolution(300, 300, 1024, 650);
        } else {
            media_->setResolution(300, 300, 1016, 648);
        }
        InternalLog::print(log::DEBUG,
                           L"[RAWPROCESSOR] [MonoDeviceSupervisor::MonoDeviceSupervisor] [MEM] [ALLOC - NEW "
                           L"MediaDefinition from MonoDeviceSupervisor\tPTR: %lx]",
                           logPtr(media_));
    }
    memory_ = memory;
    if (memory_ == nullptr) {
        memory_ = new datamanager::GDMemoryManager();
        ownsMemory_ = true;
        log::LifeLine::allocated(L"MemoryManagerFactory::build", L"IGDataMemoryManager", memory_);
    }
    data_ = data;
    if (data_ == nullptr) {
        data_ = datamanager::DataManagerFactory::build(type, memory_, media_, family);
        ownsData_ = data_ != nullptr;
    }
    options_ = options;
    if (options_ == nullptr) {
        options_ = new option::GDataOptions();
        ownsOptions_ = true;
        log::LifeLine::allocated(L"DataOptionsFactory::build", L"IGDataOptions", options_);
    }
    factory_ = gprocessor::SquareGDProcessorFactory::build(type, family);
}

MonoDeviceSupervisor::~MonoDeviceSupervisor()
{
    log::LifeLine::startDestruction(L"MonoDeviceSupervisor", this);
    const wchar_t* operation = L"MonoDeviceSupervisor::~MonoDeviceSupervisor";
    const auto release = [operation](bool owned, const wchar_t* member, auto* object) {
        if (owned) {
            log::LifeLine::freed(operation, member, object);
            delete object;
        }
    };
    // The data manager goes first, as it was built over the memory and media released after it.
    // The shared pixel and the processor factory come from the constructor in every case, so they
    // need no flag.
    release(ownsData_, L"dataMgr", data_);
    release(ownsMemory_, L"memMgr", memory_);
    release(ownsOptions_, L"options", options_);
    release(ownsMedia_, L"media", media_);
    release(true, L"commonPixel", commonPixel_);
    release(true, L"factoryProcessor", factory_);
    log::LifeLine::destruct(L"MonoDeviceSupervisor", this);
}

void MonoDeviceSupervisor::setOrientation(type::CardOrientation orientation, graphic::MediaDefinition* media)
{
    if (data_ != nullptr) {
        data_->setOrientation(orientation, media);
    }
}

type::CardOrientation MonoDeviceSupervisor::getOrientation()
{
    return data_ != nullptr ? data_->getOrientation() : type::ORIENTATION_0;
}

void MonoDeviceSupervisor::setPixel(int x, int y, graphic::pixel::IPixel* pixel)
{
    if (data_ != nullptr) {
        data_->setPixel(x, y, pixel);
    }
}

// Returns the one pixel object this supervisor owns, reused by every call: read its values before
// asking for the next, and do not delete it. To hold two pixels at once, use the overload that
// fills a given pixel.
graphic::pixel::IPixel* MonoDeviceSupervisor::getPixel(int x, int y)
{
    getPixel(x, y, commonPixel_);
    return commonPixel_;
}

void MonoDeviceSupervisor::getPixel(int x, int y, graphic::pixel::IPixel* pixel)
{
    if (data_ != nullptr && pixel != nullptr) {
        data_->getPixel(x, y, pixel);
    }
}

int MonoDeviceSupervisor::getWidth()
{
    return data_ != nullptr ? data_->getWidth() : 0;
}

int MonoDeviceSupervisor::getHeight()
{
    return data_ != nullptr ? data_->getHeight() : 0;
}

bool MonoDeviceSupervisor::newRaster(graphic::MediaDefinition* media, bool black)
{
    return data_ != nullptr && data_->newRaster(media, black);
}

void MonoDeviceSupervisor::setOption(option::NuvGdiOptions::Keys key, int value)
{
    if (options_ != nullptr) {
        options_->setOption(key, value);
    }
}

// Keeps the pointer, not a copy, so the levels must stay alive while lines are written. Null makes
// the line writers fall back to IPixel::Defaults.
void MonoDeviceSupervisor::setPixelLevels(graphic::pixel::PixelLevels* levels)
{
    levels_ = levels;
    if (commonPixel_ != nullptr) {
        commonPixel_->setLevels(levels);
    }
}

// Selects the path in writeLine and writeLines; with no shared pixel the answer is false and the
// inks go through unmerged.
bool MonoDeviceSupervisor::hasMonochromePixels()
{
    return commonPixel_ != nullptr && !commonPixel_->isColorDevice();
}

namespace {
/// Inks made 255 or 0 are classified as one-bit pixels by a black level of 1.
const graphic::pixel::PixelLevels& inkIsBlack()
{
    static const graphic::pixel::PixelLevels levels = [] {
        graphic::pixel::PixelLevels l;
        l.BlackLevel = 1;
        return l;
    }();
    return levels;
}
} // namespace

// Merges three ink planes into one: any non-zero ink gives 255, so (0, 3, 0) becomes 255 and (0,
// 0, 0) stays 0. The result lies in inked_, which the next call reuses, so the pointer is good
// only until then.
const unsigned char* MonoDeviceSupervisor::inkLines(int count, int lines, long pitch, const unsigned char* ys,
                                                    const unsigned char* ms, const unsigned char* cs)
{
    inked_.resize(static_cast<size_t>(count) * static_cast<size_t>(lines));
    unsigned char* __restrict out = inked_.data();
    // Source lines are pitch bytes apart, output lines follow each other without gaps: with count
    // 100 and pitch 128, the line with j = 2 is read at 256 and written at 200.
    for (int j = 0; j < lines; ++j, out += count) {
        const unsigned char* __restrict y = ys + j * pitch;
        const unsigned char* __restrict m = ms + j * pitch;
        const unsigned char* __restrict c = cs + j * pitch;
        for (int k = 0; k < count; ++k) {
            out[k] = (y[k] | m[k] | c[k]) != 0 ? 255 : 0;
        }
    }
    return inked_.data();
}

bool MonoDeviceSupervisor::readLine(int x, int y, bool alongX, int count, unsigned char* ys,
                                    unsigned char* ms, unsigned char* cs)
{
    return data_ != nullptr && data_->readLine(x, y, alongX, count, ys, ms, cs);
}

bool MonoDeviceSupervisor::writeLine(int x, int y, bool alongX, int count, const unsigned char* ys,
                                     const unsigned char* ms, const unsigned char* cs)
{
    if (data_ == nullptr || count <= 0) {
        return false;
    }
    if (hasMonochromePixels()) {
        const unsigned char* inks = inkLines(count, 1, 0, ys, ms, cs);
        return data_->writeLine(x, y, alongX, count, inks, inks, inks, inkIsBlack());
    }
    return data_->writeLine(x, y, alongX, count, ys, ms, cs,
                            levels_ != nullptr ? *levels_ : graphic::pixel::IPixel::Defaults);
}

bool MonoDeviceSupervisor::writeLines(int x, int y, bool alongX, int count, int lines, long pitch,
                                      const unsigned char* ys, const unsigned char* ms,
                                      const unsigned char* cs)
{
    // Checked before inkLines, which casts count and lines to size_t, where a negative value would
    // become a huge size.
    if (data_ == nullptr || count <= 0 || lines <= 0) {
        return false;
    }
    if (hasMonochromePixels()) {
        const unsigned char* inks = inkLines(count, lines, pitch, ys, ms, cs);
        // The merged lines are packed, so their pitch is count, not the caller's pitch; the same
        // plane serves as all three inks.
        return data_->writeLines(x, y, alongX, count, lines, count, inks, inks, inks, inkIsBlack());
    }
    return data_->writeLines(x, y, alongX, count, lines, pitch, ys, ms, cs,
                             levels_ != nullptr ? *levels_ : graphic::pixel::IPixel::Defaults);
}

bool MonoDeviceSupervisor::preProcessing()
{
    return runInputChain(L"MonoDeviceSupervisor::preProcessing");
}

// Builds the processor from the options as they are at the time of the call, runs it once and
// deletes it on return.
bool MonoDeviceSupervisor::runInputChain(const wchar_t* operation)
{
    std::unique_ptr<gprocessor::IGDataProcessor> processor(
        factory_ != nullptr ? factory_->build(options_, gprocessor::GDProcessorIFactory::INPUT_CHAIN)
                            : nullptr);
    // No processor means there is nothing to do, which counts as success.
    if (processor == nullptr) {
        return true;
    }
    const bool result = processor->process(data_, memory_, media_);
    log::LifeLine::freed(operation, L"processor", processor.get());
    return result;
}

// Common end of load and setRaster. Takes over the parser and deletes it on success and failure
// alike, so callers must not touch it afterwards. A failed parse, a parser error or a missing
// factory gives false without running the input processors.
bool MonoDeviceSupervisor::afterParse(input::IGDataParser* parser, bool parsed, const wchar_t* operation)
{
    bool result = false;
    if (parsed && !parser->isOnError() && factory_ != nullptr) {
        // The orientation is read while the parser still exists and set before the chain runs, so
        // the processors work with the parsed card's orientation.
        if (data_ != nullptr) {
            data_->setOrientation(parser->getCardOrientation(), media_);
        }
        result = runInputChain(operation);
    }
    log::LifeLine::freed(operation, L"parser", parser);
    delete parser;
    return result;
}

// The stream flag states what source really is: a FILE when true, characters for the parser's char
// overload when false. A wrong flag would cast to the wrong type.
bool MonoDeviceSupervisor::load(void* source, bool stream)
{
    InternalLog::print(log::DEBUG, L"[RAWPROCESSOR] [MonoDeviceSupervisor::load] [(ptr:%lx)]", logPtr(this));
    input::IGDataParser* parser =
        input::DataParserFactory::build(type_, memory_, input::IGDataParser::PACKED_ROWS, family_);
    if (parser == nullptr || source == nullptr) {
        delete parser;
        return false;
    }
    const bool parsed = stream ? parser->parse(static_cast<FILE*>(source), options_, media_)
                               : parser->parse(static_cast<char*>(source), options_, media_);
    return afterParse(parser, parsed, L"MonoDeviceSupervisor::load");
}

bool MonoDeviceSupervisor::setRaster(unsigned char* buffer, unsigned size, unsigned width, unsigned height)
{
    InternalLog::print(
        log::DEBUG,
        L"[RAWPROCESSOR] [MonoDeviceSupervisor::setRaster] [(ptr:%lx - buff:%lx, sz:%lu, w:%lu, "
        L"h:%lu)]",
        logPtr(this), logPtr(buffer), static_cast<unsigned long>(size), static_cast<unsigned long>(width),
        static_cast<unsigned long>(height));
    input::IGDataParser* parser =
        input::DataParserFactory::build(type_, memory_, input::IGDataParser::PACKED_ROWS, family_);
    if (parser == nullptr) {
        return false;
    }
    const bool parsed = parser->parse(buffer, size, width, height, type_, options_, media_);
    // A failure is only logged here; afterParse still has to run, since it frees the parser and
    // returns false.
    if (!parsed) {
        InternalLog::print(log::WARNING,
                           L"[RAWPROCESSOR] [MonoDeviceSupervisor::setRaster] [WARNING - (ptr:%lx) failed]",
                           logPtr(this));
    }
    return afterParse(parser, parsed, L"MonoDeviceSupervisor::setRaster");
}

// Returns a builder the caller must delete, or null. The failed flag tells two kinds of null
// apart: it stays false when the factory offers no builder and becomes true when a builder exists
// but its init fails.
output::IGDataOutputBuilder* MonoDeviceSupervisor::getIGDataOutputBuilder(bool* failed)
{
    if (failed != nullptr) {
        *failed = false;
    }
    std::unique_ptr<output::IGDataOutputBuilder> builder(
        output::OutputBuilderFactory::build(type_, options_, memory_, data_, family_));
    if (builder == nullptr) {
        return nullptr;
    }
    std::unique_ptr<gprocessor::IGDataProcessor> processor(
        factory_ != nullptr ? factory_->build(options_, gprocessor::GDProcessorIFactory::OUTPUT_CHAIN)
                            : nullptr);
    const bool initialised = builder->init(processor.get());
    if (processor != nullptr) {
        log::LifeLine::freed(L"MonoDeviceSupervisor::getIGDataOutputBuilder", L"processor", processor.get());
    }
    if (!initialised) {
        InternalLog::print(
            log::ERROR,
            L"[RAWPROCESSOR] [MonoDeviceSupervisor::getIGDataOutputBuilder] [ERROR - (ptr:%lx) "
            L"the output of panel type %d cannot be built]",
            logPtr(this), static_cast<int>(type_));
        if (failed != nullptr) {
            *failed = true;
        }
        return nullptr;
    }
    return builder.release();
}

bool MonoDeviceSupervisor::save(const char* path)
{
    InternalLog::print(log::DEBUG, L"[RAWPROCESSOR] [MonoDeviceSupervisor::save] [(ptr:%lx - file:%hs)]",
                       logPtr(this), path != nullptr ? path : "");
    FILE* file = path != nullptr ? std::fopen(path, "wb") : nullptr;
    if (file == nullptr) {
        return false;
    }
    std::unique_ptr<output::IGDataOutputBuilder> builder(getIGDataOutputBuilder());
    if (builder == nullptr) {
        std::fclose(file);
        return false;
    }
    const unsigned width = static_cast<unsigned>(getWidth() > 0 ? getWidth() : 0);
    const unsigned row = 3 * width;
    // Bytes needed to bring a row of 3 bytes per pixel to a multiple of 4. Width 1014 gives row
    // 3042, remainder 2, padding 2; width 1016 gives 3048, remainder 0, where the outer % 4 turns
    // 4 into 0.
    const unsigned padding = (4 - row % 4) % 4;
    static constexpr unsigned char kPadding[3][3] = {{0xFF}, {0x00, 0xFF}, {0x00, 0x00, 0xFF}};
    bool result = true;
    bool padded = false;
    bool written = true;
    do {
        unsigned char* chunk = builder->getBuffer();
        const unsigned size = builder->getSize();
        result = chunk != nullptr;
        if (chunk == nullptr) {
            // In a do-while, continue jumps to the condition, so the builder still moves on after
            // a null chunk.
            continue;
        }
        // Rows are padded only when a chunk is exactly the size of the panel memory; chunks of
        // other sizes are written unchanged.
        padded = size == memory_->getSize() && padding != 0 && row > 0;
        if (padded) {
            for (unsigned at = 0; at < size && written; at += row) {
                const unsigned length = size - at < row ? size - at : row;
                written = std::fwrite(chunk + at, 1, length, file) == length &&
                          std::fwrite(kPadding[padding - 1], 1, padding, file) == padding;
            }
        } else {
            written = std::fwrite(chunk, 1, size, file) == size;
        }
    } while (written && builder->next());
    log::LifeLine::freed(padded ? L"MonoDeviceSupervisor::save (with padding)"
                                : L"MonoDeviceSupervisor::save",
                         L"outbuilder", builder.get());
    builder.reset();
    // Buffered bytes may be written out only at the close, so its result counts as part of the
    // write.
    const bool closed = std::fclose(file) == 0;
    return written && closed && result;
}

// Gives the copy its own memory, options and data manager, while media and pixel levels stay
// shared, so both must outlive the copy.
MonoDeviceSupervisor* MonoDeviceSupervisor::clone()
{
    InternalLog::print(log::DEBUG, L"[RAWPROCESSOR] [MonoDeviceSupervisor::clone] [(ptr:%lx)]", logPtr(this));
    // A data manager's clone is the manager itself, bound to this supervisor's
    // memory: the copy gets a manager of its own over the copied memory.
    datamanager::IGDataMemoryManager* memory = memory_ != nullptr ? memory_->clone() : nullptr;
    option::IGDataOptions* options = options_ != nullptr ? options_->clone() : nullptr;
    auto* copy = new MonoDeviceSupervisor(type_, media_, family_, memory, nullptr, options);
    // The constructor treats what it is handed as borrowed, so ownership of the clones is set by
    // hand; without this they would not be released.
    copy->ownsMemory_ = memory != nullptr;
    copy->ownsOptions_ = options != nullptr;
    copy->setOrientation(getOrientation(), media_);
    copy->setPixelLevels(levels_);
    log::LifeLine::allocated(L"MonoDeviceSupervisor::clone", L"MonoDeviceSupervisor::clone", copy);
    return copy;
}

} // namespace nuvprn::processor::raw::workflow
