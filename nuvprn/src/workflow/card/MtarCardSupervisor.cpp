#include "workflow/card/MtarCardSupervisor.h"

#include "montaro/MtarCommand.h"
#include <nuvprn/alloc/Allocator.h>
#include <nuvprn/log/InternalLog.h>

#include <cstring>

namespace nuvprn::processor::raw::workflow::card {

using log::InternalLog;
using type::AggregatePersistence;

namespace {

constexpr unsigned kMontaroCardWidth = 1024;
constexpr unsigned kMontaroCardHeight = 650;

// A magnetic block of one standard in the front-face tail: its declarations
// stay for the option set, its encoded tracks go with this card only.
struct MagBlock
{
    const char* begin;
    const char* end;
    unsigned short weight; // of the tracks; the declarations one above and one below
};
constexpr MagBlock kIsoBlock{"D,MAG_ISO_BEGIN\n", "D,MAG_ISO_END\n", 14000};
constexpr MagBlock kJisBlock{"D,MAG_JIS_BEGIN\n", "D,MAG_JIS_END\n", 14010};

} // namespace

MtarCardSupervisor::MtarCardSupervisor(option::IGDataOptions* cardOptions,
                                       option::IGDataOptions* frontOptions,
                                       option::IGDataOptions* backOptions,
                                       output::ExternalBufferAggregator* aggregator,
                                       input::ResourceReaders* readers,
                                       graphic::rectangle::StdLGRectManager* rectangles,
                                       graphic::MediaDefinition* media, const FaceSupervisorBuilder& faces)
    : AbstractCardSupervisor(L"MtarCardSupervisor", cardOptions, rectangles, aggregator, readers)
{
    buildParts(frontOptions, backOptions, media, PrinterFamily::MONTARO_FAMILY, faces);
}

unsigned MtarCardSupervisor::ComputeBufferSizeUpperBound(option::IGDataOptions* faceOptions)
{
    const unsigned long long pixels = facePixels(faceOptions, kMontaroCardWidth, kMontaroCardHeight);
    return cardBound(3 * pixels + 16 * (pixels / 8) + kCommandsMargin);
}

bool MtarCardSupervisor::getTrackType(unsigned char track, unsigned char coding, unsigned char* character,
                                      bool* jis)
{
    struct Row
    {
        unsigned char track;
        unsigned char coding;
        unsigned char character;
        bool jis;
    };
    static constexpr Row kTrackTypes[] = {
        {'1', 1, '0', false}, {'1', 8, '1', true},  {'1', 6, '5', true},
        {'2', 2, '2', false}, {'3', 3, '3', false}, {'3', 8, '4', true},
    };
    for (const Row& row : kTrackTypes) {
        if (row.track == track && row.coding == coding) {
            *character = row.character;
            *jis = row.jis;
            return true;
        }
    }
    return false;
}

void MtarCardSupervisor::fillMagEncodingBuffer(std::string& buffer, const unsigned char* encoded, int length)
{
    buffer += "B," + std::to_string(length) + ",";
    buffer.append(reinterpret_cast<const char*>(encoded), static_cast<std::size_t>(length));
    buffer += '\n';
}

bool MtarCardSupervisor::addMagEncodingCommands(type::CardFace)
{
    if (tracks_.empty()) {
        return true;
    }
    std::string iso;
    std::string jis;
    bool encoded = true;
    for (const auto& [track, stored] : tracks_) {
        unsigned char character = 0;
        bool isJis = false;
        if (stored.coding == 0 || !getTrackType(track, stored.coding, &character, &isJis)) {
            continue;
        }
        unsigned char* command = nullptr;
        int length = 0;
        montaro::MtarCommand::getMagEncodingCommand(&command, &length, stored.data.data(),
                                                    static_cast<unsigned>(stored.data.size()), character);
        if (command == nullptr || length <= 0) {
            InternalLog::print(
                log::WARNING,
                L"[RAWPROCESSOR] [%ls::updateMagData] [WARNING - track %c of %lu bytes cannot be "
                L"encoded]",
                className_, static_cast<wchar_t>(track), static_cast<unsigned long>(stored.data.size()));
            encoded = false;
            continue;
        }
        fillMagEncodingBuffer(isJis ? jis : iso, command, length);
        alloc::Allocator::dealloc(command);
    }
    tracks_.clear();

    bool stored = encoded;
    auto addBlock = [&](const MagBlock& block, const std::string& tracks) {
        if (tracks.empty()) {
            return;
        }
        const unsigned short weight = block.weight;
        stored =
            stored &&
            addCommand(type::FRONT_FACE_TAIL, block.begin, static_cast<unsigned>(std::strlen(block.begin)),
                       static_cast<unsigned short>(weight + 1), AggregatePersistence::KEPT) &&
            addCommand(type::FRONT_FACE_TAIL, tracks.data(), static_cast<unsigned>(tracks.size()), weight,
                       AggregatePersistence::REMOVED_AFTER_CARD) &&
            addCommand(type::FRONT_FACE_TAIL, block.end, static_cast<unsigned>(std::strlen(block.end)),
                       static_cast<unsigned short>(weight - 1), AggregatePersistence::KEPT);
    };
    addBlock(kIsoBlock, iso);
    addBlock(kJisBlock, jis);
    return stored;
}

} // namespace nuvprn::processor::raw::workflow::card
