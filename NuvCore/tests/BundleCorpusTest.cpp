// Replays every input of the bundle fuzzer's corpus through the decoder in the
// normal build, so that a fixed crash stays fixed without clang or libFuzzer.

#include <nuvcore/bundle/BufferBundleEncoder.h>
#include <nuvcore/bundle/Bundle.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using nuvcore::Bundle;
using Bytes = std::vector<unsigned char>;

// Lists the regular files directly in the corpus folder; subfolders are not entered.
std::vector<std::filesystem::path> corpusFiles()
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(NUVCORE_BUNDLE_CORPUS_DIR)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    // Directory order is unspecified, so sorting gives the same replay order on each run.
    std::sort(files.begin(), files.end());
    return files;
}

// A file that cannot be opened reads as empty, and the replay loop then has nothing to decode.
Bytes readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(BundleCorpusTest, EveryCorpusInputDecodesWithinItsBytes)
{
    const auto files = corpusFiles();
    // Without this an empty folder would let the test pass with nothing replayed.
    ASSERT_FALSE(files.empty()) << NUVCORE_BUNDLE_CORPUS_DIR;
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        // Exactly the file's bytes on the heap: a read past them shows under the sanitizers.
        Bytes bytes = readFile(file);
        std::size_t offset = 0;
        // One input may hold several records back to back, each decoded from where the previous
        // one ended.
        while (offset < bytes.size()) {
            const auto left = static_cast<unsigned int>(bytes.size() - offset);
            unsigned char* record = bytes.data() + offset;
            // Borrowed, because the record lies inside the vector, which frees its own memory.
            Bundle bundle(record, left, Bundle::Destructibility::Borrowed);
            // A refused record has no usable size to step over, so the checks on the undefined
            // state end this input.
            if (bundle.getBuffer() == nullptr) {
                EXPECT_TRUE(bundle.isUndefined());
                EXPECT_EQ(bundle.getSize(), 0u);
                EXPECT_EQ(bundle.getType(), Bundle::UNDEFINED);
                EXPECT_EQ(bundle.clone(), nullptr);
                break;
            }
            ASSERT_EQ(bundle.getBuffer(), record + 8);
            // Has to hold before the payload is copied below, since it proves that header and
            // payload lie within the remaining bytes.
            ASSERT_LE(bundle.getSize() + 8u, left);
            const Bytes payload(bundle.getBuffer(), bundle.getBuffer() + bundle.getSize());

            std::unique_ptr<Bundle> copy(bundle.clone());
            // A record of total 8 is kept with an empty payload, which can be neither cloned nor
            // encoded, so these checks need at least one byte.
            if (bundle.getSize() != 0) {
                ASSERT_NE(copy, nullptr);
                EXPECT_EQ(Bytes(copy->getBuffer(), copy->getBuffer() + copy->getSize()), payload);

                nuvcore::BufferBundleEncoder encoder(true);
                // Encoding the decoded type and payload again must give back the record's own
                // bytes, header included. An unknown type number passes through the cast
                // unchanged.
                ASSERT_TRUE(encoder.digest(
                    static_cast<nuvcore::BufferBundleEncoder::DeclarationType>(bundle.getType()),
                    bundle.getBuffer(), bundle.getSize()));
                EXPECT_EQ(Bytes(encoder.buffer, encoder.buffer + encoder.size),
                          Bytes(record, record + bundle.getSize() + 8));
            }
            // Decoding again with the same length must succeed and leave the size as it was, since
            // the step below uses it.
            EXPECT_EQ(bundle.decode(left), 0);
            // Moves on by at least the 8 header bytes, so the loop ends even on empty payloads.
            offset += bundle.getSize() + 8;
        }
    }
}

} // namespace
