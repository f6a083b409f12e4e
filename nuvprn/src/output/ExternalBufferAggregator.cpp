/*
 * Owns one command buffer per printing tag, plus a list of copied track commands. Callers fill the
 * buffers through get(), while setAsideForTrackCards stores commands that addTrackCardCommands
 * later copies into the buffers. A slot emptied by destroy stays null until cleanUp, so the result
 * of get() needs a null test.
 */
#include "output/ExternalBufferAggregator.h"

#include "log/LifeLine.h"

namespace nuvprn::processor::raw::output {

ExternalBufferAggregator::ExternalBufferAggregator()
{
    createAll();
}

ExternalBufferAggregator::~ExternalBufferAggregator()
{
    for (InternalBufferAggregator*& tagged : tagged_) {
        delete tagged;
        tagged = nullptr;
    }
}

// Overwrites the slots without deleting, so they must be null or already freed on entry.
void ExternalBufferAggregator::createAll()
{
    for (InternalBufferAggregator*& tagged : tagged_) {
        tagged = new InternalBufferAggregator();
        log::LifeLine::allocated(L"ExternalBufferAggregator::cleanUp", L"InternalBufferAggregator", tagged);
    }
}

// Pointers taken from get() earlier are dangling after this.
void ExternalBufferAggregator::cleanUp()
{
    for (InternalBufferAggregator*& tagged : tagged_) {
        if (tagged != nullptr) {
            log::LifeLine::freed(L"ExternalBufferAggregator::cleanUp", L"taggedRestrictedAggregator", tagged);
            delete tagged;
            tagged = nullptr;
        }
    }
    createAll();
    trackCard_.clear();
}

InternalBufferAggregator* ExternalBufferAggregator::get(int tag) const
{
    return tag >= 0 && tag < type::kPrintingTagsCount ? tagged_[tag] : nullptr;
}

void ExternalBufferAggregator::destroy(int tag)
{
    if (tag >= 0 && tag < type::kPrintingTagsCount) {
        delete tagged_[tag];
        tagged_[tag] = nullptr;
    }
}

bool ExternalBufferAggregator::setAsideForTrackCards(int tag, const unsigned char* data, int size,
                                                     unsigned short weight, bool framed)
{
    if (tag < 0 || tag >= type::kPrintingTagsCount || size < 0 || (size > 0 && data == nullptr)) {
        return false;
    }
    trackCard_.push_back(AsideCommand{tag, std::vector<unsigned char>(data, data + size), weight, framed});
    return true;
}

// The list is kept, so a later card can get the same commands again. Since add puts the newest of
// equal keys first, commands of equal weight come out in the reverse of the order they were set
// aside.
bool ExternalBufferAggregator::addTrackCardCommands()
{
    bool added = true;
    for (AsideCommand& command : trackCard_) {
        InternalBufferAggregator* list = get(command.tag);
        // `added` stands last so that an earlier failure does not short-circuit the add for the
        // remaining commands.
        added = list != nullptr &&
                list->add(command.bytes.data(), static_cast<int>(command.bytes.size()), command.weight,
                          type::AggregatePersistence::REMOVED_AFTER_CARD, command.framed) &&
                added;
    }
    return added;
}

} // namespace nuvprn::processor::raw::output
