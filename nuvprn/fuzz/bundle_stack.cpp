// libFuzzer harness of the print-file library's bundle stream reader: the
// bytes are loaded as a bundle stream (from memory and from a file), the
// loaded bundles are copied and pushed again one by one, and the stacks are
// saved and reloaded. Any read past the input, a bundle that does not lie inside it,
// or a save that does not reload to the same bundles fails.

#include "bundle/BundleStack.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

void require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

std::vector<unsigned char> saved(BundleStack& stack)
{
    unsigned long length = 0;
    require(stack.save(nullptr, &length) == 0);
    std::vector<unsigned char> bytes(length);
    if (length != 0) {
        unsigned long shortLength = length - 1;
        require(stack.save(bytes.data(), &shortLength) == 5);
    }
    require(stack.save(bytes.data(), &length) == 0);
    return bytes;
}

bool sameBundles(const BundleStack& a, const BundleStack& b)
{
    if (a.getBundles().size() != b.getBundles().size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.getBundles().size(); ++i) {
        nuvprn::bundle::Bundle* x = a.getBundles()[i];
        nuvprn::bundle::Bundle* y = b.getBundles()[i];
        if (x->getType() != y->getType() || x->getSize() != y->getSize() ||
            (x->getSize() != 0 && std::memcmp(x->getBuffer(), y->getBuffer(), x->getSize()) != 0)) {
            return false;
        }
    }
    return true;
}

const std::string& scratchFile()
{
    static const std::string path = "/tmp/fuzz_bundle_stack." + std::to_string(getpid());
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 1u << 20) {
        return 0;
    }
    // An exact-size copy, so that the sanitizer sees any read past the input.
    std::vector<unsigned char> bytes(data, data + size);
    BundleStack loaded;
    const int result = loaded.loadBuffer(bytes.data(), bytes.size());
    require(result == (size < 8 ? 5 : 0));

    std::uint64_t covered = 0;
    for (nuvprn::bundle::Bundle* bundle : loaded.getBundles()) {
        covered += std::uint64_t{bundle->getSize()} + 8;
    }
    require(covered <= size);
    require(loaded.getFence() == 0);

    // The saved stream is the whole records read, and reloads to the same bundles.
    const std::vector<unsigned char> stream = saved(loaded);
    require(stream.size() == covered);
    // An empty stream has no storage: memcmp is not handed its null pointer.
    require(covered == 0 || std::memcmp(stream.data(), bytes.data(), covered) == 0);
    BundleStack reloaded;
    if (!stream.empty()) {
        std::vector<unsigned char> copy(stream);
        require(reloaded.loadBuffer(copy.data(), copy.size()) == (copy.size() < 8 ? 5 : 0));
        require(sameBundles(loaded, reloaded));
    }

    // Deep copies keep every bundle, type and payload, and save the same stream.
    BundleStack cloned;
    require(cloned.clone(&loaded) == 0);
    require(sameBundles(cloned, loaded));
    require(saved(cloned) == stream);

    // Pushed one by one, the bundles are reordered but none is lost or changed.
    BundleStack pushed;
    for (nuvprn::bundle::Bundle* bundle : loaded.getBundles()) {
        bundle_s record{bundle->getBuffer(), std::uint64_t{bundle->getSize()} + 8, bundle->getType()};
        require(pushed.pushBundle(&record) == 0);
    }
    require(pushed.getBundles().size() == loaded.getBundles().size());
    for (std::size_t i = 1; i < pushed.getBundles().size(); ++i) {
        if (i > pushed.getFence()) {
            require(!customBundleCompare(pushed.getBundles()[i], pushed.getBundles()[i - 1]));
        }
    }

    // The same bytes through a file.
    if (std::FILE* file = std::fopen(scratchFile().c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
        std::unique_ptr<BundleStack> created(BundleStack::create(scratchFile().c_str()));
        require((created != nullptr) == (size >= 9));
        if (created != nullptr) {
            require(sameBundles(*created, loaded));
        }
        std::remove(scratchFile().c_str());
    }
    return 0;
}
