#pragma once

#include <nuvprn/bundle/Bundle.h>
#include <nuvprn/nuvprn.h>

#include <cstdint>
#include <vector>

// The ordered bundles of one print job in the print-file library. Each push
// reorders the bundles after the fence (the place just after the last pushed
// bitmap) by type priority, stably, so that a face's resources and options
// come before its bitmap and its page header, tracks and rectangles after.
// The stack owns its bundles and their buffers; the processor it feeds keeps
// pointers to them. Results are the library's codes: 0, 1 failure, 2 I/O
// failure, 5 buffer error. One thread at a time.
class BundleStack
{
public:
    // The largest bundle stream file create() reads, and the largest record
    // (total length) pushBundle() and loadBuffer() take.
    static constexpr long kMaxStreamFileSize = 1L << 30;
    static constexpr std::uint64_t kMaxRecordSize = UINT32_MAX - nuvprn::bundle::Bundle::kHeaderSize;
    // Sort priority of each bundle type 0 to 17, lower first; other types 18.
    static constexpr unsigned kPriorities[18] = {7, 8, 5,  9, 10, 11, 13, 6,  1,
                                                 0, 2, 14, 4, 15, 17, 16, 12, 3};
    static unsigned priority(std::uint32_t type);

    BundleStack();
    ~BundleStack();
    BundleStack(const BundleStack&) = delete;
    BundleStack& operator=(const BundleStack&) = delete;

    // A new stack holding the records of a bundle stream file; null when the
    // file cannot be opened or read, is shorter than 9 bytes or larger than
    // kMaxStreamFileSize.
    static BundleStack* create(const char* path);
    // Appends every whole record of the stream, unsorted, and stops (with one
    // line on the standard output) at a record that is cut or declares a total
    // below 8; 5 for a null or shorter than 8 buffer, else 0.
    int loadBuffer(unsigned char* data, unsigned long length);
    // Appends a copy of the record and reorders the unfenced bundles; 5 for a
    // null record or payload or a size below 8 or above kMaxRecordSize.
    int pushBundle(bundle_s* bundle);
    // A new OWNED bundle copied from the record, not added; null when
    // pushBundle would refuse it or the allocation fails.
    nuvprn::bundle::Bundle* _from_ext_bundle(bundle_s* bundle);
    // Appends deep copies of all of other's bundles; 1 for a null stack or a
    // failed copy.
    int clone(BundleStack* other);
    // Writes the serialised stream; 2 when the file cannot be created or
    // fully written, 1 when the stream cannot be built.
    int save(const char* path);
    // Null buffer: stores the stream's length in *length. Buffer: copies the
    // stream when *length is at least its length, else 5. 1 when the stream
    // cannot be built. The stream is built once, by the first save.
    int save(unsigned char* buffer, unsigned long* length);
    // Builds the output stream from the bundles' sizes, types and payloads;
    // false when it cannot be allocated.
    bool _generate_out_buffer();

    const std::vector<nuvprn::bundle::Bundle*>& getBundles() const { return bundles_; }
    unsigned getFence() const { return fence_; }

private:
    std::vector<nuvprn::bundle::Bundle*> bundles_;
    unsigned fence_ = 0;
    unsigned char* outBuffer_ = nullptr;
    std::uint64_t outLength_ = 0;
    bool outBuilt_ = false;
};

// True when a's type sorts before b's (BundleStack::priority).
bool customBundleCompare(nuvprn::bundle::Bundle* a, nuvprn::bundle::Bundle* b);
