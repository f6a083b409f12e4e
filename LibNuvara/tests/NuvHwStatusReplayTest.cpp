// Replays a few hundred random, cut and damaged binary status blocks through
// the decoder. Each block sits at the very end of a readable page followed by
// a page that cannot be read, so a decoder that reads one byte past the size
// it was given crashes the test even without AddressSanitizer.

#include <nuvara/com/NuvHwStatus.h>

#include "StatusTestSupport.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using nuvara::NuvHwStatus;
using statustest::words;
using Words = std::array<std::uint32_t, 8>;

class GuardedBuffer
{
public:
    GuardedBuffer()
    {
        page_ = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        void* base = mmap(nullptr, 2 * page_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (base == MAP_FAILED) {
            return;
        }
        base_ = static_cast<char*>(base);
        if (mprotect(base_ + page_, page_, PROT_NONE) != 0) {
            munmap(base_, 2 * page_);
            base_ = nullptr;
        }
    }
    ~GuardedBuffer()
    {
        if (base_ != nullptr) {
            munmap(base_, 2 * page_);
        }
    }
    GuardedBuffer(const GuardedBuffer&) = delete;
    GuardedBuffer& operator=(const GuardedBuffer&) = delete;

    bool ok() const { return base_ != nullptr; }

    // The bytes, placed so that the last one touches the unreadable page.
    const char* place(const std::string& bytes)
    {
        char* at = base_ + page_ - bytes.size();
        std::memcpy(at, bytes.data(), bytes.size());
        return at;
    }

private:
    std::size_t page_ = 0;
    char* base_ = nullptr;
};

std::uint32_t be32(const std::string& b, std::size_t at)
{
    return (std::uint32_t{static_cast<unsigned char>(b[at])} << 24) |
           (std::uint32_t{static_cast<unsigned char>(b[at + 1])} << 16) |
           (std::uint32_t{static_cast<unsigned char>(b[at + 2])} << 8) |
           std::uint32_t{static_cast<unsigned char>(b[at + 3])};
}

// What a block must decode to, worked out from its layout.
void checkDecode(const std::string& block, const char* data)
{
    NuvHwStatus status = statustest::fromText("CAFEBABECAFEBABECAFEBABECAFEBABE0BADF00D0BADF00D:4321");
    const NuvHwStatus before = status;
    const bool accepted = status.setData(data, block.size());

    const bool wellFormed = block.size() >= 20 && block[0] == 16;
    if (!wellFormed) {
        EXPECT_FALSE(accepted);
        EXPECT_EQ(status, before);
        return;
    }
    const Words main = {be32(block, 1), be32(block, 5), be32(block, 9), be32(block, 13), 0, 0, 0, 0};
    if (block[17] != 2) {
        EXPECT_FALSE(accepted);
        EXPECT_EQ(words(status), (Words{main[0], main[1], main[2], main[3], before.ex1(), before.ex2(),
                                        before.ex3(), before.ex4()}));
        EXPECT_EQ(status.sessionId(), before.sessionId());
        return;
    }
    ASSERT_TRUE(accepted);
    Words expected = main;
    for (std::size_t i = 0; i < 4 && 20 + 5 * i + 5 <= block.size() && block[20 + 5 * i] == 4; ++i) {
        expected[4 + i] = be32(block, 21 + 5 * i);
    }
    EXPECT_EQ(words(status), expected);
    EXPECT_EQ(status.sessionId(),
              (static_cast<unsigned char>(block[18]) << 8) | static_cast<unsigned char>(block[19]));
    EXPECT_EQ(status.extensionCount(), 4);
    EXPECT_EQ(status.esv(), before.esv());
}

std::string wellFormedBlock(std::mt19937& random, int extensions)
{
    std::string block(1, '\x10');
    for (int i = 0; i < 16; ++i) {
        block += static_cast<char>(random() & 0xFF);
    }
    block += '\x02';
    block += static_cast<char>(random() & 0xFF);
    block += static_cast<char>(random() & 0xFF);
    for (int i = 0; i < extensions; ++i) {
        block += '\x04';
        for (int j = 0; j < 4; ++j) {
            block += static_cast<char>(random() & 0xFF);
        }
    }
    return block;
}

TEST(NuvHwStatusReplayTest, RandomCutAndDamagedBlocksNeverReadPastTheirSize)
{
    GuardedBuffer buffer;
    ASSERT_TRUE(buffer.ok());
    std::mt19937 random(20240611); // fixed: a failure replays the same blocks
    std::vector<std::string> blocks;

    // Every cut of full blocks, from nothing to six extension entries.
    for (int round = 0; round < 4; ++round) {
        const std::string full = wellFormedBlock(random, 6);
        for (std::size_t size = 0; size <= full.size(); ++size) {
            blocks.push_back(full.substr(0, size));
        }
    }
    // Well-formed blocks with one damaged byte, often a length byte.
    const std::size_t lengthBytes[] = {0, 17, 20, 25, 30, 35};
    for (int round = 0; round < 150; ++round) {
        std::string block = wellFormedBlock(random, static_cast<int>(random() % 5));
        const std::size_t at = random() % 2 == 0 ? lengthBytes[random() % 6] : random() % block.size();
        if (at < block.size()) {
            block[at] = static_cast<char>(random() % 8 == 0 ? random() & 0xFF : (random() % 7));
        }
        blocks.push_back(block);
    }
    // Plain noise, of every size up to 64, a quarter of it with a valid first byte.
    for (int round = 0; round < 200; ++round) {
        std::string block(random() % 65, '\0');
        for (char& c : block) {
            c = static_cast<char>(random() & 0xFF);
        }
        if (!block.empty() && round % 4 == 0) {
            block[0] = 16;
        }
        blocks.push_back(block);
    }

    ASSERT_GE(blocks.size(), 300u);
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "block " << i << " of size " << blocks[i].size());
        checkDecode(blocks[i], buffer.place(blocks[i]));
    }
}

} // namespace
