/*
 * Builds linked chains of panel processors from a job's options and the media size. build picks
 * the colour or the mono chain; each builder creates the tail first and passes it as the last
 * argument of the next constructor, so the pointer returned is the processor created last. Option
 * values are read while the chain is built, so options and media must be filled in beforehand. The
 * factory keeps no pointer to what it returns.
 */
#include "invariant/GDInvariantProcessorFactory.h"

#include "invariant/GdInvariantPIDAProcessor.h"
#include "invariant/GdInvariantPspOverlayProcessor.h"
#include "invariant/GdInvariantPspProcessor.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::goperation::invariant {

namespace keys = option::keys;

namespace {
// Gives pointers the integer type that the %lx of the log formats expects.
unsigned long addr(const void* p)
{
    return reinterpret_cast<unsigned long>(p);
}

/// The black level reported by the panel processors: the face's when black management is on.
int blackLevelOf(option::IGDataOptions* options)
{
    // With management off the stored level is ignored: a level of 40 is reported as 0, and as 40
    // once management is non-zero.
    return options->getOption(keys::BLACK_MANAGEMENT) != 0 ? options->getOption(keys::BLACK_LEVEL) : 0;
}
} // namespace

GDInvariantProcessorFactory::~GDInvariantProcessorFactory()
{
    log::InternalLog::print(
        log::LogType::TRACE,
        L"[RAWPROCESSOR] [GDInvariantProcessorFactory::~GDInvariantProcessorFactory] [Object LifeLine] "
        L"[-GDInvariantProcessorFactory (%lx)]",
        addr(this));
}

IGDInvariantProcessor* GDInvariantProcessorFactory::build(option::IGDataOptions* options,
                                                          graphic::MediaDefinition* media,
                                                          IProcessorType type)
{
    // An unknown type yields null without a log line, whereas the builders log a warning when they
    // refuse null arguments. Callers must test the result in both cases.
    switch (type) {
    case COLOR_CHAIN:
        return colorBuild(options, media);
    case MONO_CHAIN:
        return monoBuild(options, media);
    default:
        return nullptr;
    }
}

IGDInvariantProcessor* GDInvariantProcessorFactory::colorBuild(option::IGDataOptions* options,
                                                               graphic::MediaDefinition* media)
{
    // Both pointers are dereferenced below, so they are checked before anything is allocated and a
    // refusal leaves nothing to free.
    if (options == nullptr || media == nullptr) {
        log::InternalLog::print(
            log::LogType::WARNING,
            L"[GDInvariantProcessorFactory::colorBuild] [WARNING - NULL parameter - returns NULL - "
            L"options: %lx media: %lx]",
            addr(options), addr(media));
        return nullptr;
    }
    // Read once and handed to the three Psp processors of this chain, so they all report the same
    // black level.
    const int k = blackLevelOf(options);
    // The tail of the chain: its null last argument means no processor follows. It is sized by the
    // pixel count, while the later ones take the media width.
    IGDInvariantProcessor* chain = new GdInvariantPIDAProcessor(media->pixelCount, 0, nullptr);
    log::InternalLog::print(log::LogType::TRACE,
                            L"[RAWPROCESSOR] [GDInvariantProcessorFactory::colorBuild] [MEM] [ALLOC - NEW "
                            L"GdInvariantPIDAProcessor \tPTR: %lx]",
                            addr(chain));
    // The short panel has a single key and a single shift, so the second key is null and the
    // second shift is 0, in the places where the colour panel below passes its end values.
    chain = new GdInvariantPspProcessor("Psp", nullptr, options->getOption(keys::SHORT_PANEL_MANAGEMENT),
                                        options->getOption(keys::SHORT_PANEL_SHIFT), 0, k, 0, media->width,
                                        chain);
    log::InternalLog::print(log::LogType::TRACE,
                            L"[RAWPROCESSOR] [GDInvariantProcessorFactory::colorBuild] [MEM] [ALLOC - NEW "
                            L"GdInvariantPspProcessor \tPTR: %lx]",
                            addr(chain));
    // Same class as the short panel, now with separate start and end keys and shifts. Two adjacent
    // string arguments and two adjacent shifts must keep the same order, because swapping them
    // would still compile.
    chain = new GdInvariantPspProcessor(
        "Psplc;c;x;s", "Psplc;c;x;e", options->getOption(keys::COLOR_PANEL_MANAGEMENT),
        options->getOption(keys::COLOR_PANEL_SHIFT_XS), options->getOption(keys::COLOR_PANEL_SHIFT_XE), k, 0,
        media->width, chain);
    log::InternalLog::print(log::LogType::TRACE,
                            L"[RAWPROCESSOR] [GDInvariantProcessorFactory::colorBuild] [MEM] [ALLOC - NEW "
                            L"GdInvariantPspProcessor \tPTR: %lx]",
                            addr(chain));
    // The overlay also has vertical shifts, which is why it alone takes the media height. Its
    // shifts go in the order XS, XE, YS, YE.
    chain = new GdInvariantPspOverlayProcessor(
        options->getOption(keys::OVERLAY_PANEL_MANAGEMENT), options->getOption(keys::OVERLAY_PANEL_SHIFT_XS),
        options->getOption(keys::OVERLAY_PANEL_SHIFT_XE), options->getOption(keys::OVERLAY_PANEL_SHIFT_YS),
        options->getOption(keys::OVERLAY_PANEL_SHIFT_YE), k, 0, media->width, media->height, chain);
    log::InternalLog::print(log::LogType::TRACE,
                            L"[RAWPROCESSOR] [GDInvariantProcessorFactory::colorBuild] [MEM] [ALLOC - NEW "
                            L"GdInvariantPspOverlayProcessor \tPTR: %lx]",
                            addr(chain));
    // The head is the overlay processor, linked to the colour panel, then the short panel, then
    // the PIDA processor; releasing or running the chain has to start from this pointer.
    return chain;
}

IGDInvariantProcessor* GDInvariantProcessorFactory::monoBuild(option::IGDataOptions* options,
                                                              graphic::MediaDefinition* media)
{
    if (options == nullptr || media == nullptr) {
        log::InternalLog::print(
            log::LogType::WARNING,
            L"[RAWPROCESSOR] [GDInvariantProcessorFactory::monoBuild] [WARNING - NULL parameter - "
            L"returns NULL - options: %lx media: %lx]",
            addr(options), addr(media));
        return nullptr;
    }
    // A chain of one: the last argument is null, and the k keys and mono options stand where the
    // colour chain has its c keys and colour options. The black level follows the same rule in
    // both chains.
    IGDInvariantProcessor* chain = new GdInvariantPspProcessor(
        "Psplc;k;x;s", "Psplc;k;x;e", options->getOption(keys::MONO_PANEL_MANAGEMENT),
        options->getOption(keys::MONO_PANEL_SHIFT_XS), options->getOption(keys::MONO_PANEL_SHIFT_XE),
        blackLevelOf(options), 0, media->width, nullptr);
    log::InternalLog::print(log::LogType::TRACE,
                            L"[RAWPROCESSOR] [GDInvariantProcessorFactory::monoBuild] [MEM] [ALLOC - NEW "
                            L"GdInvariantPspProcessor \tPTR: %lx]",
                            addr(chain));
    return chain;
}

} // namespace nuvprn::processor::raw::goperation::invariant
