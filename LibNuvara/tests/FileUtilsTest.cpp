/*
 * Checks FileUtils against real files in a temporary folder that the fixture makes anew for each
 * test. The cases write through one call, then look at the result with std::filesystem or read it
 * back, through a vector or through a new array with its length. Failure cases fill the outputs
 * with marker values first, so that a refused call that still touched them is caught.
 */
#include <nuvara/utils/FileUtils.h>

#include <gtest/gtest.h>
#include <nuvtest/TestRoot.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using nuvara::FileUtils;
namespace fs = std::filesystem;

class FileUtilsTest : public ::testing::Test
{
protected:
    std::string path(const std::string& name) const { return folder_ / name; }

    nuvtest::TempDir folder_{"nuvfile"};
};

// Gives 768 bytes, each value from 0 to 255 three times, so zero bytes and line feeds are included
// and a read or write that treats content as text is noticed.
std::string allBytes()
{
    std::string bytes;
    for (int round = 0; round < 3; ++round) {
        for (int b = 0; b < 256; ++b) {
            bytes.push_back(static_cast<char>(b));
        }
    }
    return bytes;
}

TEST_F(FileUtilsTest, WrittenBytesReadBackThroughBothForms)
{
    const std::string bytes = allBytes();
    ASSERT_TRUE(FileUtils::writeFile(path("data.bin"), bytes.data(), bytes.size()));
    EXPECT_EQ(fs::file_size(path("data.bin")), bytes.size());

    // Starts non-empty so that a read which appends instead of replacing fails.
    std::vector<char> vector{'o', 'l', 'd'};
    ASSERT_TRUE(FileUtils::readFile(path("data.bin"), &vector));
    EXPECT_EQ(std::string(vector.begin(), vector.end()), bytes);

    char* array = nullptr;
    unsigned long length = 0;
    ASSERT_TRUE(FileUtils::readFile(path("data.bin"), &array, &length));
    // The array belongs to the caller and is released with delete[].
    std::unique_ptr<char[]> owned(array);
    ASSERT_EQ(length, bytes.size());
    EXPECT_EQ(std::string(array, length), bytes);
}

TEST_F(FileUtilsTest, LargeFileIsReadWhole)
{
    // 1 MiB plus 17 bytes is 1048593, no multiple of a usual block size, so a short last block has
    // to be read too.
    std::string big(1024 * 1024 + 17, '\0');
    for (std::size_t i = 0; i < big.size(); ++i) {
        big[i] = static_cast<char>((i * 7) & 0xFF);
    }
    ASSERT_TRUE(FileUtils::writeFile(path("firmware.bin"), big));
    std::vector<char> read;
    ASSERT_TRUE(FileUtils::readFile(path("firmware.bin"), &read));
    // Compared inside EXPECT_TRUE so that a mismatch does not print a megabyte of bytes.
    EXPECT_TRUE(std::string(read.begin(), read.end()) == big);
}

TEST_F(FileUtilsTest, WritingCutsAnExistingFile)
{
    ASSERT_TRUE(FileUtils::writeFile(path("f.txt"), std::string("a long first content")));
    // Without cutting, the 5 new bytes over the 20 old ones would leave "shortg first content".
    ASSERT_TRUE(FileUtils::writeFile(path("f.txt"), std::string("short")));
    std::vector<char> read;
    ASSERT_TRUE(FileUtils::readFile(path("f.txt"), &read));
    EXPECT_EQ(std::string(read.begin(), read.end()), "short");
}

TEST_F(FileUtilsTest, EmptyTextCreatesAnEmptyFile)
{
    ASSERT_TRUE(FileUtils::writeFile(path("empty.txt"), std::string()));
    ASSERT_TRUE(fs::is_regular_file(path("empty.txt")));
    EXPECT_EQ(fs::file_size(path("empty.txt")), 0u);

    // Null data is accepted only because the length is zero; with a length of 10 it is refused
    // further down.
    ASSERT_TRUE(FileUtils::writeFile(path("empty2.bin"), nullptr, 0));
    EXPECT_EQ(fs::file_size(path("empty2.bin")), 0u);

    std::vector<char> read{'x'};
    ASSERT_TRUE(FileUtils::readFile(path("empty.txt"), &read));
    EXPECT_TRUE(read.empty());

    char* array = nullptr;
    unsigned long length = 99;
    ASSERT_TRUE(FileUtils::readFile(path("empty.txt"), &array, &length));
    std::unique_ptr<char[]> owned(array);
    // Even an empty file hands back an array, which the caller still has to free.
    EXPECT_NE(array, nullptr);
    EXPECT_EQ(length, 0u);
}

TEST_F(FileUtilsTest, UnreadableSourcesLeaveTheOutputUntouched)
{
    ASSERT_TRUE(FileUtils::writeFile(path("present.bin"), std::string("data")));
    fs::create_directory(path("folder"));
    // On Linux a folder can be opened for reading and fails only at the read itself, so a
    // successful open is not enough.
    const std::string sources[] = {path("missing.bin"), path("no/such/folder/file"), path("folder"), ""};
    for (const auto& source : sources) {
        std::vector<char> vector{'k', 'e', 'p', 't'};
        EXPECT_FALSE(FileUtils::readFile(source, &vector)) << source;
        EXPECT_EQ(std::string(vector.begin(), vector.end()), "kept") << source;

        char sentinel = 0;
        // Points at a local variable, so any store to the pointer shows.
        char* array = &sentinel;
        unsigned long length = 1234;
        EXPECT_FALSE(FileUtils::readFile(source, &array, &length)) << source;
        EXPECT_EQ(array, &sentinel) << source;
        EXPECT_EQ(length, 1234u) << source;
    }

    char* array = nullptr;
    unsigned long length = 0;
    EXPECT_FALSE(FileUtils::readFile(path("present.bin"), static_cast<std::vector<char>*>(nullptr)));
    EXPECT_FALSE(FileUtils::readFile(path("present.bin"), nullptr, &length));
    EXPECT_FALSE(FileUtils::readFile(path("present.bin"), &array, nullptr));
    EXPECT_EQ(array, nullptr);
}

TEST_F(FileUtilsTest, UnwritableTargetsFail)
{
    fs::create_directory(path("folder"));
    // Missing parent folders are not created.
    EXPECT_FALSE(FileUtils::writeFile(path("no/such/folder/file"), std::string("x")));
    EXPECT_FALSE(FileUtils::writeFile(path("folder"), std::string("x")));
    EXPECT_TRUE(fs::is_directory(path("folder")));

    // Data missing for a non-zero length: refused before the file is opened, so
    // an existing file keeps its content.
    ASSERT_TRUE(FileUtils::writeFile(path("keep.txt"), std::string("keep")));
    EXPECT_FALSE(FileUtils::writeFile(path("keep.txt"), nullptr, 10));
    EXPECT_EQ(fs::file_size(path("keep.txt")), 4u);
}

TEST_F(FileUtilsTest, OpenFileHandsBackTheStreamEvenWhenItFailed)
{
    {
        // The caller owns the stream; the inner scope closes it, so its 7 bytes are flushed before
        // the size is checked.
        std::unique_ptr<std::ofstream> stream(FileUtils::openFile(path("out.bin")));
        ASSERT_NE(stream, nullptr);
        ASSERT_TRUE(stream->is_open());
        *stream << "written";
    }
    EXPECT_EQ(fs::file_size(path("out.bin")), 7u);
    {
        // Opening again cuts the file.
        std::unique_ptr<std::ofstream> stream(FileUtils::openFile(path("out.bin")));
        ASSERT_TRUE(stream->good());
    }
    EXPECT_EQ(fs::file_size(path("out.bin")), 0u);

    std::unique_ptr<std::ofstream> failed(FileUtils::openFile(path("no/such/folder/file")));
    // A non-null pointer does not mean an open file: callers must ask the stream.
    ASSERT_NE(failed, nullptr);
    EXPECT_FALSE(failed->is_open());
    EXPECT_TRUE(failed->fail());
}

} // namespace
