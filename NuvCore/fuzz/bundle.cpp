// libFuzzer harness of the bundle decoder: the bytes are read as a bundle
// stream (records one after another), each record is wrapped, re-decoded,
// copied and re-encoded. Any read past the input, or a record accepted with a
// payload that does not lie inside the input, fails.

#include <nuvcore/bundle/BufferBundleEncoder.h>
#include <nuvcore/bundle/Bundle.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

unsigned int sum(const unsigned char* bytes, unsigned int count)
{
    unsigned int total = 0;
    for (unsigned int i = 0; i < count; ++i) {
        total += bytes[i];
    }
    return total;
}

void exercise(unsigned char* record, unsigned int length)
{
    nuvcore::Bundle bundle(record, length, nuvcore::Bundle::Destructibility::Borrowed);
    if (bundle.getBuffer() == nullptr) {
        require(bundle.isUndefined() && bundle.getSize() == 0 &&
                bundle.getType() == nuvcore::Bundle::UNDEFINED);
        require(bundle.clone() == nullptr);
        std::unique_ptr<nuvcore::Bundle> view(bundle.shallowCopy());
        require(view->isUndefined());
        return;
    }
    require(bundle.getBuffer() == record + 8);
    require(bundle.getSize() <= length - 8);
    const unsigned int check = sum(bundle.getBuffer(), bundle.getSize());

    std::unique_ptr<nuvcore::Bundle> view(bundle.shallowCopy());
    if (bundle.getSize() != 0) {
        require(view->getSize() == bundle.getSize() && view->getBuffer() == bundle.getBuffer());
    } else {
        // A header-only record does not wrap on its own (9 bytes at least).
        require(view->isUndefined());
    }
    std::unique_ptr<nuvcore::Bundle> copy(bundle.clone());
    if (bundle.getSize() != 0) {
        require(copy != nullptr && copy->getSize() == bundle.getSize());
        require(sum(copy->getBuffer(), copy->getSize()) == check);
    }

    if (bundle.getSize() != 0) {
        nuvcore::BufferBundleEncoder encoder(true);
        require(encoder.digest(static_cast<nuvcore::BufferBundleEncoder::DeclarationType>(bundle.getType()),
                               bundle.getBuffer(), bundle.getSize()));
        require(encoder.size == bundle.getSize() + 8);
        require(std::memcmp(encoder.buffer, record, encoder.size) == 0);
    }

    // Every length the caller could claim within the record.
    for (unsigned int claimed : {0u, 8u, 9u, bundle.getSize() + 7, bundle.getSize() + 8, length}) {
        if (claimed <= length && bundle.decode(claimed) == 0) {
            require(bundle.getSize() + 8 <= claimed);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 1u << 20) {
        return 0;
    }
    // An exact-size copy, so that the sanitizer sees any read past the input.
    std::vector<unsigned char> bytes(data, data + size);
    std::size_t offset = 0;
    while (offset < bytes.size()) {
        const auto left = static_cast<unsigned int>(bytes.size() - offset);
        unsigned char* record = bytes.data() + offset;
        exercise(record, left);
        nuvcore::Bundle next(record, left, nuvcore::Bundle::Destructibility::Borrowed);
        if (next.getBuffer() == nullptr) {
            break;
        }
        offset += next.getSize() + 8;
    }
    return 0;
}
