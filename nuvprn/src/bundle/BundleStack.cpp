/*
 * Keeps the bundles of a job in the order they are to be processed and converts them to and from a
 * flat stream of records. Bundles come in from a stream, from single external records or from
 * another stack, and in each case the stack stores its own copy. Only pushBundle() sorts, and only
 * behind the fence, so what lies before it keeps its place. Both save() forms share one output
 * buffer, built on first use and freed with the stack.
 */
#include "BundleStack.h"

#include "writer/BinaryFile.h"
#include <nuvprn/alloc/Allocator.h>
#include <nuvprn/log/InternalLog.h>

#include <nuvcore/bundle/BundleRecord.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

using nuvcore::BundleRecord;
using nuvprn::alloc::Allocator;
using nuvprn::bundle::Bundle;

namespace {

constexpr std::uint32_t kBitmapType = 7;

// The records are copied with 8 spare (zeroed) bytes behind them, so that a
// record without payload still wraps into a bundle that keeps its type.
Bundle* ownedCopy(const unsigned char* header, const unsigned char* payload, unsigned total)
{
    // total must be at least 8, or the payload length below would wrap round. The callers also cap
    // it at kMaxRecordSize, which leaves room for adding the spare 8 in 32 bits.
    unsigned char* copy = Allocator::alloc(total + Bundle::kHeaderSize);
    if (copy == nullptr) {
        return nullptr;
    }
    std::memcpy(copy, header, Bundle::kHeaderSize);
    std::memcpy(copy + Bundle::kHeaderSize, payload, total - Bundle::kHeaderSize);
    std::memset(copy + total, 0, Bundle::kHeaderSize);
    return new Bundle(copy, total + Bundle::kHeaderSize, Bundle::OWNED);
}

} // namespace

// Type 7 gives 6 and type 0 gives 7, so a type 0 bundle sorts behind a bitmap. Types beyond the
// table give 18 and sort last.
unsigned BundleStack::priority(std::uint32_t type)
{
    return type < std::size(kPriorities) ? kPriorities[type] : 18;
}

bool customBundleCompare(Bundle* a, Bundle* b)
{
    return BundleStack::priority(a->getType()) < BundleStack::priority(b->getType());
}

BundleStack::BundleStack() = default;

BundleStack::~BundleStack()
{
    for (Bundle* bundle : bundles_) {
        delete bundle;
    }
    // Null when no stream was ever built, which dealloc accepts.
    Allocator::dealloc(outBuffer_);
}

BundleStack* BundleStack::create(const char* path)
{
    std::vector<unsigned char> bytes;
    const auto read = nuvprn::writer::BinaryFile::read(path, kMaxStreamFileSize, bytes);
    if (read != nuvprn::writer::BinaryFile::OK || bytes.size() < 9) {
        nuvprn::log::InternalLog::print(
            nuvprn::log::WARNING,
            L"[RAWPROCESSOR] [BundleStack::create] [WARNING - unable to load %s (%d, "
            L"%lu bytes)]",
            path == nullptr ? "(null)" : path, static_cast<int>(read),
            static_cast<unsigned long>(bytes.size()));
        return nullptr;
    }
    auto* stack = new BundleStack();
    // Fails here only when a copy can't be allocated. A file whose first record is cut still gives
    // a stack, an empty one.
    if (stack->loadBuffer(bytes.data(), bytes.size()) != 0) {
        delete stack;
        return nullptr;
    }
    return stack;
}

int BundleStack::loadBuffer(unsigned char* data, unsigned long length)
{
    if (data == nullptr || length < Bundle::kHeaderSize) {
        return 5;
    }
    unsigned long offset = 0;
    while (offset < length) {
        const unsigned long left = length - offset;
        // With fewer than 8 bytes left the length is not read, as the header would run past the
        // end of the data.
        const std::uint32_t total =
            left < Bundle::kHeaderSize ? 0 : BundleRecord::readLittleEndian32(data + offset);
        // A total of at least 8 also guarantees that offset advances and the loop ends. In a
        // 30-byte stream with records of 12 and 10 bytes, a last header declaring 40 with 8 left
        // stops the loop: two bundles are kept and the result is 0.
        if (left < Bundle::kHeaderSize || total < Bundle::kHeaderSize || total > left ||
            total > kMaxRecordSize) {
            nuvprn::log::InternalLog::print(
                nuvprn::log::WARNING,
                L"[RAWPROCESSOR] [BundleStack::loadBuffer] [WARNING record at offset %lu "
                L"declares %lu bytes, %lu left]",
                offset, static_cast<unsigned long>(total), left);
            std::puts(
                "[BundleStack::loadBuffer] Buffer still contains data but not enough to be a valid bundle.");
            std::fflush(stdout);
            break;
        }
        Bundle* bundle = ownedCopy(data + offset, data + offset + Bundle::kHeaderSize, total);
        if (bundle == nullptr) {
            // The records appended before the failed copy stay in the stack.
            return 1;
        }
        bundles_.push_back(bundle);
        offset += total;
    }
    return 0;
}

Bundle* BundleStack::_from_ext_bundle(bundle_s* bundle)
{
    if (bundle == nullptr || bundle->data == nullptr || bundle->size < Bundle::kHeaderSize ||
        bundle->size > kMaxRecordSize) {
        return nullptr;
    }
    // size counts the header although data holds the payload alone: a size of 20 copies 12 bytes
    // from data behind a header built here.
    const auto total = static_cast<unsigned>(bundle->size);
    unsigned char header[Bundle::kHeaderSize];
    BundleRecord::writeHeader(header, total - Bundle::kHeaderSize, bundle->type);
    return ownedCopy(header, bundle->data, total);
}

int BundleStack::pushBundle(bundle_s* bundle)
{
    // The same test as in _from_ext_bundle(), made first so that a null from there can only mean a
    // failed allocation, answered with 1 instead of 5.
    if (bundle == nullptr || bundle->data == nullptr || bundle->size < Bundle::kHeaderSize ||
        bundle->size > kMaxRecordSize) {
        nuvprn::log::InternalLog::print(
            nuvprn::log::WARNING,
            L"[RAWPROCESSOR] [BundleStack::pushBundle] [WARNING invalid bundle (%lx) size: %llu]",
            nuvprn::log::logPtr(bundle),
            bundle == nullptr ? 0ull : static_cast<unsigned long long>(bundle->size));
        return 5;
    }
    Bundle* copy = _from_ext_bundle(bundle);
    if (copy == nullptr) {
        return 1;
    }
    bundles_.push_back(copy);
    // Stable: bundles of one type keep their arrival order (two faces' data
    // of the same kind must not swap).
    std::stable_sort(bundles_.begin() + fence_, bundles_.end(), customBundleCompare);
    if (bundle->type == kBitmapType) {
        // The fence goes behind everything present, not just behind the bitmap. Pushing types 2,
        // 0, 9 and 7 gives the order 9, 2, 7, 0 and a fence of 4, and a type 9 pushed next stays
        // at index 4 instead of moving to the front.
        fence_ = static_cast<unsigned>(bundles_.size());
    }
    return 0;
}

int BundleStack::clone(BundleStack* other)
{
    if (other == nullptr) {
        return 1;
    }
    for (Bundle* bundle : other->bundles_) {
        Bundle* copy = bundle->clone();
        if (copy == nullptr) {
            return 1;
        }
        // Copies keep the other stack's order and the fence doesn't move, so a later pushBundle()
        // sorts them along with its own bundle.
        bundles_.push_back(copy);
    }
    return 0;
}

bool BundleStack::_generate_out_buffer()
{
    if (outBuilt_) {
        return true;
    }
    // Summed in 64 bits so that a total beyond the allocator's 32-bit size is noticed rather than
    // wrapped.
    std::uint64_t total = 0;
    for (Bundle* bundle : bundles_) {
        total += std::uint64_t{bundle->getSize()} + Bundle::kHeaderSize;
    }
    if (total > UINT32_MAX) {
        return false;
    }
    // An empty stack still gets one byte, so a null pointer can only mean a failed allocation,
    // while outLength_ stays 0.
    unsigned char* out = Allocator::alloc(static_cast<unsigned>(total == 0 ? 1 : total));
    if (out == nullptr) {
        return false;
    }
    std::uint64_t offset = 0;
    for (Bundle* bundle : bundles_) {
        // The header is rebuilt; an undefined bundle is an 8-byte UNDEFINED record.
        BundleRecord::writeHeader(out + offset, bundle->getSize(), bundle->getType());
        // An undefined bundle has a null payload pointer, which must not reach memcpy. Payloads of
        // 12 and 0 bytes give records at offsets 0 and 20 and a total of 28.
        if (bundle->getSize() != 0) {
            std::memcpy(out + offset + Bundle::kHeaderSize, bundle->getBuffer(), bundle->getSize());
        }
        offset += std::uint64_t{bundle->getSize()} + Bundle::kHeaderSize;
    }
    // The members are set only once the stream is complete, so a failed build leaves outBuilt_
    // false and the next save tries again.
    outBuffer_ = out;
    outLength_ = total;
    outBuilt_ = true;
    return true;
}

int BundleStack::save(const char* path)
{
    if (!_generate_out_buffer()) {
        return 1;
    }
    const auto written = nuvprn::writer::BinaryFile::write(path, outBuffer_, outLength_);
    if (written != nuvprn::writer::BinaryFile::OK) {
        nuvprn::log::InternalLog::print(
            nuvprn::log::WARNING, L"[RAWPROCESSOR] [BundleStack::save] [WARNING - unable to write %s (%d)]",
            path == nullptr ? "(null)" : path, static_cast<int>(written));
        return 2;
    }
    return 0;
}

int BundleStack::save(unsigned char* buffer, unsigned long* length)
{
    if (length == nullptr) {
        return 5;
    }
    if (!_generate_out_buffer()) {
        return 1;
    }
    if (buffer == nullptr) {
        *length = outLength_;
        return 0;
    }
    // Here *length is the buffer's capacity. It is left unchanged by the copy, so the stream's
    // exact length comes from a call with a null buffer.
    if (*length < outLength_) {
        return 5;
    }
    std::memcpy(buffer, outBuffer_, outLength_);
    return 0;
}
