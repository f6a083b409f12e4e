/*
 * Links processing steps into a chain in which every composite step owns the one behind it. A
 * derived step first validates its input, through checked or tests of its own, then changes the
 * memory and ends with handOver, whose result becomes its own. Deleting the first step therefore
 * frees the whole chain, so a step must be allocated with new and belong to one predecessor only.
 */
#include "gprocessor/GenericCompositeProcessor.h"

#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::gprocessor {

GenericCompositeProcessor::~GenericCompositeProcessor()
{
    if (next_ != nullptr) {
        log::InternalLog::print(log::LogType::TRACE,
                                L"[RAWPROCESSOR] [GenericCompositeProcessor::~GenericCompositeProcessor] "
                                L"[MEM] [IGDataProcessor FREE - \tPTR: %lx]",
                                reinterpret_cast<unsigned long>(next_));
        // Runs the next step's virtual destructor, which in turn deletes its own successor if it
        // is a composite step too.
        delete next_;
        next_ = nullptr;
    }
}

bool GenericCompositeProcessor::handOver(datamanager::IGDataManager* data,
                                         datamanager::IGDataMemoryManager* memory,
                                         graphic::MediaDefinition* media)
{
    // The end of the chain counts as success, so the last step need not know that it is last.
    return next_ != nullptr ? next_->process(data, memory, media) : true;
}

bool GenericCompositeProcessor::checked(const wchar_t* entry, datamanager::IGDataMemoryManager* memory,
                                        graphic::MediaDefinition* media, bool colourSize)
{
    // Logged before the tests, so a rejected call still leaves its entry line.
    log::InternalLog::print(log::LogType::DEBUG, L"%ls", entry);
    if (memory == nullptr || media == nullptr) {
        return false;
    }
    // The arithmetic is done in unsigned long from the first factor on. A 2048 × 1300 face must
    // hold exactly 3 × 2048 × 1300 = 7987200 bytes; a larger buffer is refused as well.
    return !colourSize || static_cast<unsigned long>(memory->getSize()) ==
                              3ul * static_cast<unsigned long>(media->width) * media->height;
}

void GenericCompositeProcessor::logLife(const wchar_t* name, const void* self, bool birth)
{
    if (birth) {
        log::InternalLog::print(log::LogType::TRACE,
                                L"[RAWPROCESSOR] [%ls::%ls] [Object LifeLine] [+%ls (%lx)]", name, name, name,
                                reinterpret_cast<unsigned long>(self));
    } else {
        log::InternalLog::print(log::LogType::TRACE,
                                L"[RAWPROCESSOR] [%ls::~%ls] [Object LifeLine] [-%ls (%lx)]", name, name,
                                name, reinterpret_cast<unsigned long>(self));
    }
}

} // namespace nuvprn::processor::raw::gprocessor
