// Replays every input of the bundle stream fuzzer's corpus through the bundle
// stack in the normal build, so that a fixed crash stays fixed without clang
// or libFuzzer.

#include "bundle/BundleStack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

Bytes readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(BundleStackCorpusTest, EveryCorpusInputLoadsWithinItsBytesAndSavesBack)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(NUVPRN_BUNDLE_STACK_CORPUS_DIR)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty()) << NUVPRN_BUNDLE_STACK_CORPUS_DIR;
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        // Exactly the file's bytes on the heap: a read past them shows under the sanitizers.
        Bytes bytes = readFile(file);
        BundleStack stack;
        testing::internal::CaptureStdout();
        const int loaded = stack.loadBuffer(bytes.data(), bytes.size());
        testing::internal::GetCapturedStdout();
        ASSERT_EQ(loaded, bytes.size() < 8 ? 5 : 0);

        unsigned long covered = 0;
        for (nuvprn::bundle::Bundle* bundle : stack.getBundles()) {
            covered += bundle->getSize() + 8ul;
        }
        ASSERT_LE(covered, bytes.size());
        unsigned long length = 0;
        ASSERT_EQ(stack.save(nullptr, &length), 0);
        ASSERT_EQ(length, covered);
        Bytes saved(length);
        ASSERT_EQ(stack.save(saved.data(), &length), 0);
        EXPECT_EQ(saved, Bytes(bytes.begin(), bytes.begin() + static_cast<long>(covered)));

        testing::internal::CaptureStdout();
        std::unique_ptr<BundleStack> created(BundleStack::create(file.c_str()));
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(created != nullptr, bytes.size() >= 9);
        if (created != nullptr) {
            EXPECT_EQ(created->getBundles().size(), stack.getBundles().size());
        }
    }
}

} // namespace
