#include "workflow/card/CardSupervisor.h"

#include <nuvprn/log/InternalLog.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace nuvprn::processor::raw::workflow::card {

using log::InternalLog;
using option::NuvGdiOptions;
using type::AggregatePersistence;

namespace {

constexpr unsigned kStandardCardWidth = 1016;
constexpr unsigned kStandardCardHeight = 648;
// The bytes of ESC "Psync;7;0" CR that follow the MAG tag and belong to the
// section's declared size.
constexpr unsigned kMagSyncLength = 11;

bool blackComposite(option::IGDataOptions* options)
{
    return options != nullptr &&
           options->getOption(NuvGdiOptions::REGION_PRINTING_MODE) == CardSupervisor::kBlackComposite;
}

} // namespace

CardSupervisor::CardSupervisor(option::IGDataOptions* cardOptions, option::IGDataOptions* frontOptions,
                               option::IGDataOptions* backOptions,
                               output::ExternalBufferAggregator* aggregator, input::ResourceReaders* readers,
                               graphic::rectangle::StdLGRectManager* rectangles,
                               graphic::MediaDefinition* media, PrinterFamily::PrinterFamilyName family,
                               const FaceSupervisorBuilder& faces)
    : AbstractCardSupervisor(L"CardSupervisor", cardOptions, rectangles, aggregator, readers), family_(family)
{
    ignoreFrontRectangles_ = blackComposite(frontOptions);
    ignoreBackRectangles_ = blackComposite(backOptions);
    buildParts(frontOptions, backOptions, media, family_, faces);
}

unsigned CardSupervisor::ComputeBufferSizeUpperBound(option::IGDataOptions* faceOptions)
{
    const unsigned long long pixels = facePixels(faceOptions, kStandardCardWidth, kStandardCardHeight);
    // Colour planes 3 × P, UV P; black, overlay and second overlay P / 8 each.
    return cardBound(3 * pixels + pixels + 3 * (pixels / 8) + kCommandsMargin);
}

bool CardSupervisor::addMagEncodingCommands(type::CardFace face)
{
    if ((face != type::FRONT && face != type::BACK) || tracks_.empty()) {
        return true;
    }
    std::string commands;
    for (const auto& [track, stored] : tracks_) {
        if (stored.coding == 0) {
            continue;
        }
        // The data as text: up to its first zero byte.
        const auto* text = reinterpret_cast<const char*>(stored.data.data());
        const std::size_t length = strnlen(text, stored.data.size());
        commands += "\x1b"
                    "Dm;" +
                    std::to_string(track - '0') + ";" + std::string(text, length) + "\r";
    }
    tracks_.clear();
    if (commands.empty()) {
        return true;
    }
    const int location = face == type::BACK ? type::BACK_FACE_HEAD : type::FRONT_FACE_HEAD;
    bool stored = true;
    if (!legacyDriver_) {
        char open[100];
        const int length = std::snprintf(open, sizeof open, "\x1bPsync;7;1\r<MAG Size=%lu>\x1bPsync;7;0\r",
                                         static_cast<unsigned long>(commands.size() + kMagSyncLength));
        stored = addCommand(location, open, static_cast<unsigned>(length), 8001,
                            AggregatePersistence::REMOVED_AFTER_CARD) &&
                 addCommand(location, "</MAG>", 6, 7999, AggregatePersistence::REMOVED_AFTER_CARD);
    }
    stored = stored && addCommand(location, commands.data(), static_cast<unsigned>(commands.size()), 8000,
                                  AggregatePersistence::REMOVED_AFTER_CARD);
    if (!stored) {
        InternalLog::print(log::WARNING,
                           L"[RAWPROCESSOR] [%ls::updateMagData] [WARNING - magnetic commands of %lu bytes "
                           L"refused]",
                           className_, static_cast<unsigned long>(commands.size()));
    }
    return stored;
}

} // namespace nuvprn::processor::raw::workflow::card
