#pragma once

#include "type/AggregatePersistence.h"

#include <climits>

namespace nuvprn::processor::raw::output {

// One collected command chunk.
struct AggregatorNode
{
    unsigned char* data = nullptr; // from alloc::Allocator, owned
    unsigned count = 0;
    unsigned short key = 0;
    AggregatorNode* next = nullptr;
    type::AggregatePersistence::AggregatePersistenceType persistence = type::AggregatePersistence::KEPT;
};

// The command chunks of one place in the print file, in descending order key;
// among equal keys the chunk added last comes first. Concatenating from the
// first node gives the bytes to send. Owns its chunks. One thread at a time.
class InternalBufferAggregator
{
public:
    // The largest total of stored bytes.
    static constexpr unsigned kMaxTotal = INT_MAX;

    InternalBufferAggregator() = default;
    virtual ~InternalBufferAggregator();
    InternalBufferAggregator(const InternalBufferAggregator&) = delete;
    InternalBufferAggregator& operator=(const InternalBufferAggregator&) = delete;

    // Stores a copy of the bytes (framed: 0x1B, the bytes, 0x0D); false for
    // a negative size, null data for a positive size, a total beyond
    // kMaxTotal, or a failed allocation (nothing stored).
    bool add(unsigned char* data, int size, unsigned short key,
             type::AggregatePersistence::AggregatePersistenceType persistence, bool framed);
    AggregatorNode* getFirst() const { return first_; }
    // The sum of the stored byte counts.
    unsigned getTotal() const { return total_; }
    // Every chunk joined in list order, in a new buffer from alloc::Allocator
    // owned by the caller, its length in *size; null (and 0) when nothing is
    // stored or the buffer cannot be made.
    unsigned char* aggregate(unsigned* size) const;
    // Removes every chunk of persistence REMOVED_AFTER_CARD, wherever it
    // stands, and takes its bytes off the total.
    void RemoveMortal();

private:
    AggregatorNode* first_ = nullptr;
    unsigned total_ = 0;
};

} // namespace nuvprn::processor::raw::output
