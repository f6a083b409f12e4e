/*
 * Keeps copies of commands in a singly linked list sorted by falling key and joins them into one
 * block on request. add inserts at the sorted place, aggregate copies the list out unchanged, and
 * RemoveMortal drops the nodes meant for one card. total_ is the sum of the nodes' counts;
 * aggregate sizes its block by it, so code that links or unlinks a node must adjust it.
 */
#include "output/InternalBufferAggregator.h"

#include "log/LifeLine.h"
#include <nuvprn/alloc/Allocator.h>
#include <nuvprn/log/InternalLog.h>

#include <cstring>

namespace nuvprn::processor::raw::output {

InternalBufferAggregator::~InternalBufferAggregator()
{
    AggregatorNode* node = first_;
    while (node != nullptr) {
        AggregatorNode* next = node->next;
        alloc::Allocator::dealloc(node->data);
        delete node;
        node = next;
    }
}

bool InternalBufferAggregator::add(unsigned char* data, int size, unsigned short key,
                                   type::AggregatePersistence::AggregatePersistenceType persistence,
                                   bool framed)
{
    // Widened so that the two framing bytes cannot overflow an int. The limit is tested against
    // the remaining space for the same reason.
    const long long stored = static_cast<long long>(size) + (framed ? 2 : 0);
    if (size < 0 || (size > 0 && data == nullptr) || stored > static_cast<long long>(kMaxTotal - total_)) {
        log::InternalLog::print(
            log::WARNING,
            L"[RAWPROCESSOR] [InternalBufferAggregator::add] [WARNING invalid chunk (%lx) size: "
            L"%d, total: %u]",
            log::logPtr(data), size, total_);
        return false;
    }
    auto* node = new AggregatorNode();
    node->count = static_cast<unsigned>(stored);
    node->key = key;
    node->persistence = persistence;
    // An empty command still gets one byte, so a null result means a failed allocation.
    node->data = alloc::Allocator::alloc(node->count == 0 ? 1 : node->count);
    if (node->data == nullptr) {
        log::InternalLog::print(
            log::TRACE, L"[RAWPROCESSOR] [InternalBufferAggregator::add] [AggregatorNode FREE - \tPTR: %lx]",
            log::logPtr(node));
        delete node;
        return false;
    }
    // Framing puts an escape before the command and a carriage return after it: the two bytes "Ss"
    // are stored as 1B 53 73 0D, count 4.
    if (framed) {
        node->data[0] = 0x1B;
        std::memcpy(node->data + 1, data, static_cast<unsigned>(size));
        node->data[size + 1] = 0x0D;
    } else if (size > 0) {
        std::memcpy(node->data, data, static_cast<unsigned>(size));
    }
    // After the leading run of greater keys: equal keys put the newest first.
    AggregatorNode** place = &first_;
    // `place` points at the link to change, so inserting at the head needs no special case. With
    // keys 30, 20, 10, a new 20 lands between 30 and the old 20.
    while (*place != nullptr && (*place)->key > key) {
        place = &(*place)->next;
    }
    node->next = *place;
    *place = node;
    log::LifeLine::allocated(L"InternalBufferAggregator::add", L"AggregatorNode", node);
    total_ += node->count;
    return true;
}

// The caller owns the block and frees it through the Allocator. Null with size 0 stands for an
// empty list as well as a failed allocation.
unsigned char* InternalBufferAggregator::aggregate(unsigned* size) const
{
    *size = 0;
    if (total_ == 0) {
        return nullptr;
    }
    unsigned char* joined = alloc::Allocator::alloc(total_);
    if (joined == nullptr) {
        return nullptr;
    }
    unsigned offset = 0;
    for (const AggregatorNode* node = first_; node != nullptr; node = node->next) {
        if (node->count > 0) {
            std::memcpy(joined + offset, node->data, node->count);
            offset += node->count;
        }
    }
    *size = offset;
    return joined;
}

// Nodes with another persistence stay in their order and go out again with the next aggregate.
void InternalBufferAggregator::RemoveMortal()
{
    AggregatorNode** place = &first_;
    while (*place != nullptr) {
        AggregatorNode* node = *place;
        // `place` advances just past kept nodes; after a removal it already leads to the
        // successor, which must be tested too.
        if (node->persistence != type::AggregatePersistence::REMOVED_AFTER_CARD) {
            place = &node->next;
            continue;
        }
        *place = node->next;
        // Gives the space back to add's limit and keeps aggregate's size right.
        total_ -= node->count;
        log::LifeLine::freed(L"InternalBufferAggregator::RemoveMortal", L"AggregatorNode", node);
        alloc::Allocator::dealloc(node->data);
        delete node;
    }
}

} // namespace nuvprn::processor::raw::output
