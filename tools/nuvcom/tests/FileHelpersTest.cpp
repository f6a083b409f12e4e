// The function interface's whole-file helpers that nuvcom carries.

#include <nuvara/c/file.h>

#include "nuvtest/Files.h"
#include "nuvtest/LogCapture.h"
#include "nuvtest/TestRoot.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Gives each test a folder of its own and captures the log into it. The order of the members
// matters: log_ builds its path from dir_, so dir_ must be constructed first, and it is destroyed
// last.
class FileHelpers : public ::testing::Test
{
protected:
    nuvtest::TempDir dir_{"nuvcom-file"};
    nuvtest::LogCapture log_{dir_ / "log.txt", Poco::Message::PRIO_DEBUG};
};

} // namespace

TEST_F(FileHelpers, ReadGivesTheWholeFile)
{
    // The literal is split because "\xff" would otherwise take the "ca" of "card" as further hex
    // digits. The length 9 (3 + 4 + 2) is needed since the first byte is a NUL.
    const std::string bytes("\x00\x01\xff"
                            "card\r\n",
                            9);
    const std::string path = dir_ / "data.bin";
    nuvtest::writeFile(path, bytes);
    char* data = nullptr;
    std::size_t size = 0;
    ASSERT_EQ(nuvara_file_read(path.c_str(), &data, &size), 0);
    EXPECT_EQ(std::string(data, size), bytes);
    // The buffer belongs to the caller after a successful read and goes back through this call.
    nuvara_file_free(data);
    EXPECT_TRUE(log_.loggedContaining("nuvara_file_read(filename=" + path + ", data=")) << log_.text();
    EXPECT_TRUE(log_.loggedContaining("nuvara_file_free(p=")) << log_.text();

    // An empty file is a success with a size of 0.
    nuvtest::writeFile(path, "");
    // A value other than 0 beforehand proves that the call itself writes the 0.
    size = 7;
    ASSERT_EQ(nuvara_file_read(path.c_str(), &data, &size), 0);
    EXPECT_EQ(size, 0u);
    nuvara_file_free(data);
    nuvara_file_free(nullptr);
}

TEST_F(FileHelpers, ReadFailuresLeaveTheOutsUntouched)
{
    const std::string path = dir_ / "data.bin";
    nuvtest::writeFile(path, "x");
    // The address of marker and the 42 are recognisable values: any write to the outs by a failing
    // call would change them.
    char marker = 0;
    char* data = &marker;
    std::size_t size = 42;
    EXPECT_EQ(nuvara_file_read((dir_ / "missing.bin").c_str(), &data, &size), -1);
    EXPECT_EQ(nuvara_file_read(path.c_str(), nullptr, &size), -1);
    EXPECT_EQ(nuvara_file_read(path.c_str(), &data, nullptr), -1);
    EXPECT_EQ(nuvara_file_read(nullptr, &data, &size), -1);
    EXPECT_EQ(data, &marker);
    EXPECT_EQ(size, 42u);
}

TEST_F(FileHelpers, WriteCreatesOrTruncates)
{
    const std::string path = dir_ / "out.bin";
    // The old content has 25 bytes and the new one 11, so a file that was not truncated would keep
    // a visible tail.
    nuvtest::writeFile(path, "a much longer old content");
    // Split after "\x1b" because the D and f that follow are hex digits too.
    const std::string bytes("\x1b"
                            "Df;2;\x00\x01;\x01\r",
                            11);
    EXPECT_EQ(nuvara_file_write(path.c_str(), bytes.data(), bytes.size()), 0);
    EXPECT_EQ(nuvtest::readFile(path), bytes);
    EXPECT_TRUE(log_.loggedContaining("nuvara_file_write(filename=" + path + ", data=")) << log_.text();
    EXPECT_TRUE(log_.loggedContaining(", size=11)")) << log_.text();

    // A missing parent folder is not created; the write fails.
    EXPECT_EQ(nuvara_file_write((dir_ / "no-folder/out.bin").c_str(), bytes.data(), bytes.size()), -1);
    EXPECT_EQ(nuvara_file_write(nullptr, bytes.data(), bytes.size()), -1);
}
