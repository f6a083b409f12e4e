/*
 * Checks a key-value buffer kept as text, where each key and each value ends with a separator
 * byte, first in memory and then saved to a file. Both helpers go through the public members:
 * lineBuffer() builds a buffer split at line feeds, and pairsOf() turns its serial text back into
 * a map to compare. The file tests get buffers from a registry that hands out one shared object
 * per file, so they need a new printer name and root folder for each test. They change the file
 * behind the buffer to see whether load() trusted memory or read the disk. Forked children show
 * what a failed or killed save leaves behind.
 */
#include "settings/NuvConfigurationFolder.h"
#include <nuvara/settings/ConfigFileAccess.h>
#include <nuvara/settings/FileKeyValueBuffer.h>
#include <nuvara/settings/NuvaraKeyValueBuffer.h>

#include <nuvcore/Log.h>

#include <gtest/gtest.h>
#include <nuvtest/Files.h>
#include <nuvtest/TestRoot.h>

#include <sys/acl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using nuvara::Brand;
using nuvara::FileKeyValueBuffer;
using nuvara::NuvaraKeyValueBuffer;
using Pairs = std::map<std::string, std::string>;
namespace fs = std::filesystem;

// The content of a buffer as a map, read back through its public members
// from its serial text.
Pairs pairsOf(const NuvaraKeyValueBuffer& buffer)
{
    Pairs pairs;
    const std::string text = buffer.buffer();
    const char sep = buffer.separator();
    std::size_t at = 0;
    while (at < text.size()) {
        // Relies on each key and each value being closed by a separator, as buffer() writes them.
        // For "a\n1\nb\n2\n" the first round finds keyEnd 1 and valueEnd 3, stores a=1 and goes on
        // at 4. With a separator missing, find() would give npos, and npos + 1 wraps to 0, which
        // sends the search back to the start.
        const std::size_t keyEnd = text.find(sep, at);
        const std::size_t valueEnd = text.find(sep, keyEnd + 1);
        pairs[text.substr(at, keyEnd - at)] = text.substr(keyEnd + 1, valueEnd - keyEnd - 1);
        at = valueEnd + 1;
    }
    return pairs;
}

// The separator is set before the text because the default is NUL, and the text given here is
// meant to be split at line feeds.
NuvaraKeyValueBuffer lineBuffer(const std::string& text = {})
{
    NuvaraKeyValueBuffer buffer;
    buffer.setSeparator('\n');
    buffer.setBuffer(text);
    return buffer;
}

using nuvtest::readFile;
using nuvtest::writeFile;

// ---------------------------------------------------------------------------
// The in-memory buffer and its serial text.

TEST(KeyValueBufferTest, ParsesTheSerialText)
{
    struct Case
    {
        const char* what;
        std::string text;
        Pairs expected;
    };
    // Fields are read strictly in turn as key, value, key, value. In "\nx\nb\n2\n" the fields are
    // "", "x", "b" and "2": the empty key takes "x" with it, and b=2 still pairs up. In
    // "a\n1\nb\n2\na\n\n" the last pair is a with an empty value, which removes the a=1 stored
    // before it.
    const Case cases[] = {
        {"two pairs", "a\n1\nb\n2\n", {{"a", "1"}, {"b", "2"}}},
        {"last value without separator is dropped", "a\n1\nb\n2", {{"a", "1"}}},
        {"last key without separator is dropped", "a\n1\nb", {{"a", "1"}}},
        {"empty value removes a key stored earlier", "a\n1\nb\n2\na\n\n", {{"b", "2"}}},
        {"same key twice keeps the later value", "a\n1\na\n3\n", {{"a", "3"}}},
        {"leading separator: empty key, its value dropped, alternation goes on", "\nx\nb\n2\n", {{"b", "2"}}},
        {"empty key and empty value", "\n\nc\n3\n", {{"c", "3"}}},
        {"empty text", "", {}},
        {"bytes are kept as they are", " a \n\t1 \n", {{" a ", "\t1 "}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pairsOf(lineBuffer(c.text)), c.expected) << c.what;
    }

    // The default separator is NUL, as in options bundles.
    NuvaraKeyValueBuffer nul(std::string("k\0v\0w\0", 6));
    // The length 6 is given above because a plain literal would end at its first NUL. The six
    // bytes hold k, v and w, each closed by a NUL. The key w has no value after it and is dropped,
    // which leaves a size of 1.
    EXPECT_EQ(nul.separator(), '\0');
    EXPECT_EQ(nul.value("k"), "v");
    EXPECT_EQ(nul.size(), 1u);

    // setBuffer replaces what was there.
    NuvaraKeyValueBuffer replaced = lineBuffer("old\n1\n");
    replaced.setBuffer("new\n2\n");
    EXPECT_EQ(pairsOf(replaced), (Pairs{{"new", "2"}}));
}

TEST(KeyValueBufferTest, SerialTextIsSortedByBytes)
{
    // The order must not depend on the order of insertion or on the locale. By byte value 'B'
    // (0x42) comes before 'a' (0x61), and "a b" comes before "ab" because a space (0x20) is less
    // than 'b'.
    NuvaraKeyValueBuffer buffer = lineBuffer();
    EXPECT_EQ(buffer.buffer(), "");
    for (const char* key : {"b", "ab", "B", "a b", "a"}) {
        ASSERT_TRUE(buffer.setValue(key, std::string("v") + key));
    }
    EXPECT_EQ(buffer.buffer(), "B\nvB\na\nva\na b\nva b\nab\nvab\nb\nvb\n");
    EXPECT_EQ(buffer.size(), 5u);

    // Serial text is a fixed point: parsing it and writing it again gives the same bytes.
    NuvaraKeyValueBuffer again = lineBuffer(buffer.buffer());
    EXPECT_EQ(again.buffer(), buffer.buffer());
}

TEST(KeyValueBufferTest, SetValueAndRemove)
{
    NuvaraKeyValueBuffer buffer = lineBuffer("a\n1\nb\n2\n");

    // An empty key is refused outright, whereas an empty value further down is accepted as a
    // removal.
    EXPECT_FALSE(buffer.setValue("", "x"));
    EXPECT_EQ(buffer.buffer(), "a\n1\nb\n2\n");

    EXPECT_TRUE(buffer.setValue("a", "9"));
    EXPECT_EQ(buffer.value("a"), "9");

    // An empty value is a removal, of a present or an absent key.
    EXPECT_TRUE(buffer.setValue("a", ""));
    EXPECT_FALSE(buffer.contains("a"));
    EXPECT_TRUE(buffer.setValue("zz", ""));
    EXPECT_EQ(buffer.buffer(), "b\n2\n");

    // The result tells whether the key was there, so the second call for the same key answers
    // false.
    EXPECT_TRUE(buffer.remove("b"));
    EXPECT_FALSE(buffer.remove("b"));
    EXPECT_EQ(buffer.buffer(), "");

    EXPECT_EQ(buffer.value("nothing"), "");
    // The fallback stands in for an absent key only; a stored value wins over it, as the check on
    // "k" shows.
    EXPECT_EQ(buffer.value("nothing", "fallback"), "fallback");
    buffer.setValue("k", "v");
    EXPECT_EQ(buffer.value("k", "fallback"), "v");

    // The plain buffer has nothing behind it.
    EXPECT_FALSE(buffer.load());
    EXPECT_FALSE(buffer.save());
}

TEST(KeyValueBufferTest, SeparatorInsideKeyOrValueIsRefused)
{
    struct Case
    {
        char separator;
        std::string key;
        std::string value;
    };
    // Accepting such a byte would shift the alternation of keys and values at the next parse. The
    // pair a and "1\n2" would be written as "a\n1\n2\n" and read back as a=1 followed by a key 2
    // without a value. The NUL cases carry an explicit length, since the literal alone would stop
    // at the embedded NUL.
    const Case cases[] = {
        {'\n', "a\nb", "1"},
        {'\n', "a", "1\n2"},
        {'\n', "a", "1\n"},
        {'\n', "\n", "1"},
        {'\0', std::string("a\0b", 3), "1"},
        {'\0', "a", std::string("1\0", 2)},
    };
    for (const Case& c : cases) {
        NuvaraKeyValueBuffer buffer;
        buffer.setSeparator(c.separator);
        // An old value under the same key shows that a refused call neither overwrites nor removes
        // it.
        ASSERT_TRUE(buffer.setValue("a", "old"));
        const std::string before = buffer.buffer();
        EXPECT_FALSE(buffer.setValue(c.key, c.value)) << static_cast<int>(c.separator);
        EXPECT_EQ(buffer.buffer(), before);
        EXPECT_EQ(buffer.value("a"), "old");
    }
    // With a NUL separator a line feed is an ordinary byte.
    NuvaraKeyValueBuffer nul;
    EXPECT_TRUE(nul.setValue("multi", "line 1\nline 2"));
    EXPECT_EQ(nul.value("multi"), "line 1\nline 2");
}

TEST(KeyValueBufferTest, ValueToInt)
{
    struct Case
    {
        const char* value; // nullptr: key absent
        bool ok;
        int number;
    };
    // Leading blanks and a sign are allowed and trailing text is ignored, but at least one digit
    // must come first. Numbers outside the int range are failures and are not clamped: 2147483647
    // passes, 2147483648 does not. The smallest int is written as a difference because 2147483648
    // itself does not fit an int.
    const Case cases[] = {
        {"12", true, 12},
        {"12abc", true, 12},
        {"  -7", true, -7},
        {"+5", true, 5},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"abc", false, 0},
        {"x12", false, 0},
        {"-", false, 0},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"99999999999999999999999", false, 0},
        {nullptr, false, 0},
    };
    for (const Case& c : cases) {
        NuvaraKeyValueBuffer buffer = lineBuffer();
        if (c.value != nullptr) {
            buffer.setValue("k", c.value);
        }
        // Set to a number that no case expects, so that a failed conversion which wrote to the
        // output, even a 0, would be noticed.
        int out = 4711;
        EXPECT_EQ(buffer.valueToInt("k", out), c.ok) << (c.value ? c.value : "(absent)");
        EXPECT_EQ(out, c.ok ? c.number : 4711) << (c.value ? c.value : "(absent)");
    }
}

TEST(KeyValueBufferTest, ReadOnlyBufferAndConstructors)
{
    // The flag stops setBuffer() as well as setValue(): the text given below is not taken over,
    // and the buffer stays empty.
    NuvaraKeyValueBuffer readOnly(true);
    readOnly.setSeparator('\n');
    readOnly.setBuffer("a\n1\n");
    EXPECT_FALSE(readOnly.setValue("b", "2"));
    EXPECT_EQ(readOnly.buffer(), "");

    // A text literal is a text, not the read-only flag.
    NuvaraKeyValueBuffer fromLiteral("");
    // Between a bool and a std::string parameter, C++ prefers bool for a literal, because pointer
    // to bool is a built-in conversion. The buffer would then be read-only and this call would
    // fail.
    EXPECT_TRUE(fromLiteral.setValue("a", "1"));
    NuvaraKeyValueBuffer fromText(std::string("k\0v\0", 4));
    EXPECT_TRUE(fromText.setValue("a", "1"));
    EXPECT_EQ(fromText.value("k"), "v");

    NuvaraKeyValueBuffer copy(fromText);
    EXPECT_EQ(copy.buffer(), fromText.buffer());
}

TEST(KeyValueBufferTest, OneBufferUsedByManyThreads)
{
    // Each thread works on keys of its own in the one shared buffer, so the end state is known in
    // spite of the interleaving: the "-tmp" keys are all removed, which leaves 8 keys, each with
    // the last round's number, 1999.
    NuvaraKeyValueBuffer buffer = lineBuffer();
    constexpr int kThreads = 8;
    constexpr int kRounds = 2000;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is captured by value because the loop variable changes while the
        // threads run. The buffer is captured by reference and outlives them, as they are joined
        // below.
        threads.emplace_back([&buffer, t] {
            const std::string own = "thread" + std::to_string(t);
            for (int i = 0; i < kRounds; ++i) {
                buffer.setValue(own, std::to_string(i));
                buffer.setValue(own + "-tmp", "x");
                (void)buffer.value(own);
                (void)buffer.buffer();
                buffer.remove(own + "-tmp");
                int n = 0;
                buffer.valueToInt(own, n);
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    ASSERT_EQ(buffer.size(), static_cast<std::size_t>(kThreads));
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_EQ(buffer.value("thread" + std::to_string(t)), std::to_string(kRounds - 1));
    }
}

// ---------------------------------------------------------------------------
// File buffers in a configuration folder under a private NUVARA_ROOT.

constexpr gid_t kFolderGroup = 4242;

// Fixture that gives each test its own root folder, printer name and path to the printer's
// settings folder. Files are reached by two paths, folder_ below /opt/nuvara and the printer's
// folder below /etc/printers, and both lead to the same place.
class KeyValueFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        testRoot_ = std::make_unique<nuvtest::TestRoot>(
            "nuvkv", std::initializer_list<const char*>{"/etc/printers", "/opt/nuvara"});
        base_ = testRoot_->base();
        root_ = testRoot_->root();
        // The group is set before a buffer is requested, so that files created later can be
        // checked for it. An owner of -1 leaves the owner as it is. Giving a file to an arbitrary
        // group needs privileges; without them this assertion fails in SetUp and the test body
        // does not run.
        ASSERT_EQ(chown((root_ + "/opt/nuvara").c_str(), static_cast<uid_t>(-1), kFolderGroup), 0);
        // A fresh printer per test: the buffer registry lives as long as the
        // test program.
        printer_ = "Card " + fs::path(base_).filename().string();
        folder_ = root_ + "/opt/nuvara/printers/" + printer_;
    }

    void TearDown() override { testRoot_.reset(); }

    // Names with a leading dot in the printer's folder, which a save must not leave behind whether
    // it succeeds or fails. The iterator itself skips "." and "..". It throws if the folder does
    // not exist, so call this only while the folder is there.
    std::vector<std::string> leftovers() const
    {
        std::vector<std::string> hidden;
        for (const auto& entry : fs::directory_iterator(root_ + "/etc/printers/" + printer_)) {
            if (entry.path().filename().string().front() == '.') {
                hidden.push_back(entry.path().filename().string());
            }
        }
        return hidden;
    }

    std::unique_ptr<nuvtest::TestRoot> testRoot_;
    std::string base_;
    std::string root_;
    std::string printer_;
    std::string folder_;
};

// A file buffer whose clock the test sets.
class ClockedBuffer : public FileKeyValueBuffer
{
public:
    // Built directly from a path and not through get(), so it is an object apart from the
    // registry's buffer for the same file.
    explicit ClockedBuffer(const std::string& path) : FileKeyValueBuffer(path) {}
    std::int64_t now = 0;

protected:
    // The time that decides whether load() may trust memory comes from here, so a test can step
    // over days without waiting.
    std::int64_t _currentMilliseconds() const override { return now; }
};

TEST_F(KeyValueFileTest, GetSharesOneBufferPerFile)
{
    NuvaraKeyValueBuffer* first = FileKeyValueBuffer::get(printer_, Brand::KVD, "Settings.nuvopt");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->separator(), '\n');
    const std::string path = folder_ + "/Settings.nuvopt";
    EXPECT_EQ(static_cast<FileKeyValueBuffer*>(first)->path(), path);

    // Created empty, 0660, with the folder's group.
    struct stat attributes;
    ASSERT_EQ(stat(path.c_str(), &attributes), 0);
    EXPECT_TRUE(S_ISREG(attributes.st_mode));
    // The mask drops the file type bits and keeps the permissions together with the set-id and
    // sticky bits.
    EXPECT_EQ(attributes.st_mode & 07777, 0660u);
    EXPECT_EQ(attributes.st_gid, kFolderGroup);
    EXPECT_EQ(attributes.st_size, 0);

    // The second get answers the same object and does not read the file; a
    // load() within 1000 ms of the first read trusts memory too.
    writeFile(path, "k\nfrom disk\n");
    EXPECT_EQ(FileKeyValueBuffer::get(printer_, Brand::KVD, "Settings.nuvopt"), first);
    EXPECT_FALSE(first->contains("k"));
    // The answer is true although nothing was read: inside the window, memory counts as loaded.
    // Only the forced load below fetches "from disk".
    EXPECT_TRUE(first->load());
    EXPECT_FALSE(first->contains("k"));
    EXPECT_TRUE(static_cast<FileKeyValueBuffer*>(first)->load(true));
    EXPECT_EQ(first->value("k"), "from disk");

    // Brands with the same root share the folder and therefore the buffer;
    // another file is another buffer.
    EXPECT_EQ(FileKeyValueBuffer::get(printer_, Brand::KVD_DEV, "Settings.nuvopt"), first);
    NuvaraKeyValueBuffer* other = FileKeyValueBuffer::get(printer_, Brand::KVD, "PrintSettings.nuvopt");
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, first);

    // A file deleted in the meantime comes back empty with the folder's group.
    ASSERT_EQ(unlink(path.c_str()), 0);
    EXPECT_EQ(FileKeyValueBuffer::get(printer_, Brand::KVD, "Settings.nuvopt"), first);
    ASSERT_EQ(stat(path.c_str(), &attributes), 0);
    EXPECT_EQ(attributes.st_gid, kFolderGroup);
}

TEST_F(KeyValueFileTest, GetRefusesWhatHasNoFolderOrNoPlainName)
{
    // A connection URI is not a printer name and has no settings folder, so get() answers null for
    // it.
    EXPECT_EQ(FileKeyValueBuffer::get("socket://127.0.0.1:9100?type=nuvara", Brand::KVD, "Settings.nuvopt"),
              nullptr);
    EXPECT_EQ(FileKeyValueBuffer::get("usb://Nuvara/X", Brand::KVD, "Settings.nuvopt"), nullptr);
    EXPECT_EQ(FileKeyValueBuffer::get(printer_, Brand(), "Settings.nuvopt"), nullptr);
    EXPECT_EQ(FileKeyValueBuffer::get(printer_, Brand::HLMS, "Settings.nuvopt"), nullptr); // no /opt/holma
    // Names that would leave the folder, point below it or name a folder are refused. The last one
    // needs its length of 3; without it the string would be just "x", a valid name.
    for (const std::string& name : {std::string(), std::string("."), std::string(".."),
                                    std::string("../escape"), std::string("a/b"), std::string("x\0y", 3)}) {
        EXPECT_EQ(FileKeyValueBuffer::get(printer_, Brand::KVD, name), nullptr) << name;
    }
    // Refusing is not enough, the call must not have created anything on the way either.
    EXPECT_FALSE(fs::exists(root_ + "/etc/escape"));
    EXPECT_FALSE(fs::exists(root_ + "/opt/nuvara/printers/escape"));
    EXPECT_FALSE(fs::exists(root_ + "/etc/printers/" + printer_ + "/a"));
}

TEST_F(KeyValueFileTest, SaveWritesSortedLinesAndKeepsTheFileAttributes)
{
    NuvaraKeyValueBuffer* buffer = FileKeyValueBuffer::get(printer_, Brand::KVD, "Settings.nuvopt");
    ASSERT_NE(buffer, nullptr);
    const std::string path = folder_ + "/Settings.nuvopt";
    // An access entry that a save must not lose (the printing group's entry
    // is added the same way where that group exists).
    ASSERT_TRUE(nuvara::ConfigFileAccess::setGroupAcl(path, "root"));

    buffer->setValue("UIRibbonMode", "AUTO");
    buffer->setValue("IGDuplexPreset", "NONE");
    buffer->setValue("RawData", "a b  c");
    ASSERT_TRUE(buffer->save());
    EXPECT_EQ(readFile(path), "IGDuplexPreset\nNONE\nRawData\na b  c\nUIRibbonMode\nAUTO\n");

    struct stat attributes;
    ASSERT_EQ(stat(path.c_str(), &attributes), 0);
    // With a named group entry present, the group bits of the mode show the access list's mask.
    // The check for 0660 therefore also covers that the mask still allows reading and writing.
    EXPECT_EQ(attributes.st_mode & 07777, 0660u);
    EXPECT_EQ(attributes.st_gid, kFolderGroup);
    acl_t acl = acl_get_file(path.c_str(), ACL_TYPE_ACCESS);
    ASSERT_NE(acl, nullptr);
    bool rootGroupEntry = false;
    acl_entry_t entry;
    // acl_get_entry() answers 1 as long as it delivers an entry, 0 at the end and -1 on an error,
    // so the loop ends in both latter cases.
    for (int more = acl_get_entry(acl, ACL_FIRST_ENTRY, &entry); more == 1;
         more = acl_get_entry(acl, ACL_NEXT_ENTRY, &entry)) {
        acl_tag_t tag;
        acl_get_tag_type(entry, &tag);
        // ACL_GROUP marks an entry for a named group; the owning group has a tag of its own and
        // does not count here. The qualifier is an allocated copy of the group id and must be
        // released with acl_free().
        if (tag == ACL_GROUP) {
            auto* gid = static_cast<gid_t*>(acl_get_qualifier(entry));
            rootGroupEntry = rootGroupEntry || *gid == 0;
            acl_free(gid);
        }
    }
    acl_free(acl);
    EXPECT_TRUE(rootGroupEntry);
    EXPECT_TRUE(leftovers().empty());

    // A line feed inside a value never reaches the file.
    EXPECT_FALSE(buffer->setValue("RawData", "line\nIGDuplexPreset"));
    ASSERT_TRUE(buffer->save());
    EXPECT_EQ(readFile(path), "IGDuplexPreset\nNONE\nRawData\na b  c\nUIRibbonMode\nAUTO\n");
}

TEST_F(KeyValueFileTest, FailedSaveIsReportedAndFollowedByARealRead)
{
    NuvaraKeyValueBuffer* buffer = FileKeyValueBuffer::get(printer_, Brand::KVD, "Settings.nuvopt");
    ASSERT_NE(buffer, nullptr);
    const std::string path = folder_ + "/Settings.nuvopt";

    // A non-empty folder in the file's place cannot be replaced by a file.
    ASSERT_EQ(unlink(path.c_str()), 0);
    ASSERT_EQ(mkdir(path.c_str(), 0770), 0);
    writeFile(path + "/keep", "x");
    buffer->setValue("k", "in memory only");
    EXPECT_FALSE(buffer->save());
    EXPECT_TRUE(leftovers().empty());
    EXPECT_FALSE(buffer->load()); // a folder is not read as an empty file
    // Neither the failed save nor the failed load may cost the values held in memory.
    EXPECT_EQ(buffer->value("k"), "in memory only");

    fs::remove_all(path);
    writeFile(path, "k\nfrom disk\n");
    // Right after the failure, without force.
    EXPECT_TRUE(buffer->load());
    EXPECT_EQ(buffer->value("k"), "from disk");

    // A missing folder: nothing to write into.
    fs::remove_all(root_ + "/etc/printers/" + printer_);
    EXPECT_FALSE(buffer->save());
    EXPECT_FALSE(buffer->load());
    EXPECT_EQ(buffer->value("k"), "from disk");
}

TEST_F(KeyValueFileTest, ReloadWindowCountsSixtyFourBitMilliseconds)
{
    // Called for its side effect: it creates the printer's folder and the file that the clocked
    // buffer then uses.
    ASSERT_NE(FileKeyValueBuffer::get(printer_, Brand::KVD, "Settings.nuvopt"), nullptr);
    const std::string path = folder_ + "/Settings.nuvopt";
    ClockedBuffer buffer(path);

    // The 64-bit type matters for the products below: 25 days are 2,160,000,000 ms, more than a
    // signed 32-bit number holds, and 50 days are 4,320,000,000 ms, more than an unsigned one
    // holds.
    constexpr std::int64_t kDay = 24LL * 3600 * 1000;
    struct Case
    {
        std::int64_t start;   // clock at the last load
        std::int64_t elapsed; // milliseconds until the next load()
        bool reads;
    };
    // The window includes its end: after 1000 ms memory still counts, after 1001 ms the file is
    // read. In the last case 40 days are 3,456,000,000 ms; cut to a signed 32-bit number this
    // would be negative and look like a time inside the window.
    const Case cases[] = {
        {5000, 0, false},        {5000, 1000, false},
        {5000, 1001, true},      {25 * kDay, 1000, false}, // past 2^31 ms
        {25 * kDay, 1001, true}, {50 * kDay, 500, false},  // past 2^32 ms
        {50 * kDay, 1001, true}, {50 * kDay, 40 * kDay, true},
    };
    int round = 0;
    for (const Case& c : cases) {
        writeFile(path, "k\nbefore\n");
        buffer.now = c.start;
        // The forced load sets both the content "before" and the start of the window, whatever the
        // previous case left.
        ASSERT_TRUE(buffer.load(true));
        // The round number makes each text different, so a value left from an earlier case cannot
        // pass for a fresh read.
        writeFile(path, "k\nafter" + std::to_string(++round) + "\n");
        buffer.now = c.start + c.elapsed;
        EXPECT_TRUE(buffer.load());
        EXPECT_EQ(buffer.value("k"), c.reads ? "after" + std::to_string(round) : "before")
            << "start " << c.start << " elapsed " << c.elapsed;
    }

    // A save counts as a load.
    buffer.now = 60 * kDay;
    buffer.setValue("k", "saved");
    ASSERT_TRUE(buffer.save());
    writeFile(path, "k\nother\n");
    // Exactly 1000 ms after the save is still inside the window, so "other" stays unseen on disk.
    buffer.now += 1000;
    EXPECT_TRUE(buffer.load());
    EXPECT_EQ(buffer.value("k"), "saved");

    // After weeks of uptime a failed save still forces the next read.
    const std::string real = root_ + "/etc/printers/" + printer_;
    // The file is moved aside to make room for a non-empty folder of the same name, which makes
    // the save below fail.
    ASSERT_EQ(rename(path.c_str(), (real + "/moved").c_str()), 0);
    ASSERT_EQ(mkdir(path.c_str(), 0770), 0);
    writeFile(path + "/keep", "x");
    // The clock stands still from the failed save to the load that follows, so no time has passed
    // since the failure.
    buffer.now = 30 * kDay;
    EXPECT_FALSE(buffer.save());
    fs::remove_all(path);
    writeFile(path, "k\nreread\n");
    EXPECT_TRUE(buffer.load());
    EXPECT_EQ(buffer.value("k"), "reread");
}

TEST_F(KeyValueFileTest, FailedWriteLeavesTheOldFile)
{
    NuvaraKeyValueBuffer* buffer = FileKeyValueBuffer::get(printer_, Brand::KVD, "Settings.nuvopt");
    ASSERT_NE(buffer, nullptr);
    const std::string path = folder_ + "/Settings.nuvopt";
    buffer->setValue("k", "old");
    ASSERT_TRUE(buffer->save());

    // The child can write 64 bytes per file, then each write fails (EFBIG).
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // Runs on a copy of the buffer in the child, so the large value does not get into the parent's
    // memory. The file on disk, however, is shared by both.
    if (child == 0) {
        // Going over the size limit raises SIGXFSZ, which ends the process by default. Ignored, it
        // lets the write return an error that save() can report.
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = {64, 64};
        setrlimit(RLIMIT_FSIZE, &limit);
        buffer->setValue("k", std::string(10000, 'n'));
        // The exit code is 0 when the save failed, as it should. _exit() skips destructors and
        // exit handlers, so the child neither removes the test's folder nor reports test results a
        // second time.
        _exit(buffer->save() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Tells a child ended by a signal from one that ran to its exit, since only then does the exit
    // code mean anything.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the failed write was reported as a success";
    EXPECT_EQ(readFile(path), "k\nold\n");
    EXPECT_TRUE(leftovers().empty());
}

TEST_F(KeyValueFileTest, ReadersMeetTheOldOrTheNewFileNeverAMix)
{
    NuvaraKeyValueBuffer* buffer = FileKeyValueBuffer::get(printer_, Brand::KVD, "Settings.nuvopt");
    ASSERT_NE(buffer, nullptr);
    const std::string path = folder_ + "/Settings.nuvopt";
    // Different letters and lengths, so that a truncated file, or a new start with an old tail,
    // equals neither of the two texts.
    const std::string valueA(200000, 'a');
    const std::string valueB(150000, 'b');
    const std::string fileA = "k\n" + valueA + "\n";
    const std::string fileB = "k\n" + valueB + "\n";
    buffer->setValue("k", valueA);
    // Must come before the fork: the file starts out empty, and a reader that met it so would
    // count it as mixed.
    ASSERT_TRUE(buffer->save());

    // Another process saving in a loop, killed at some point of a save.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // This loop has no exit, only the SIGKILL below ends it. The parent must therefore not
        // return from the test between fork and kill, or the child would keep saving.
        for (int i = 0;; ++i) {
            buffer->setValue("k", i % 2 ? valueA : valueB);
            buffer->save();
        }
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    int reads = 0;
    bool mixed = false;
    while (std::chrono::steady_clock::now() < end) {
        const std::string seen = readFile(path);
        mixed = mixed || (seen != fileA && seen != fileB);
        ++reads;
    }
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_FALSE(mixed) << "after " << reads << " reads";
    // The kill may have struck in the middle of a save. Even then the name must lead to one of the
    // two whole texts.
    const std::string last = readFile(path);
    EXPECT_TRUE(last == fileA || last == fileB);
}

TEST_F(KeyValueFileTest, RegistryAndBufferUsedByManyThreads)
{
    constexpr int kThreads = 8;
    // One slot per thread, sized in advance. Each thread writes only its own slot and the slots
    // are read after the joins, so they need no lock.
    std::vector<NuvaraKeyValueBuffer*> seen(kThreads, nullptr);
    std::vector<std::thread> threads;
    std::atomic<int> failedSaves{0};
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 50; ++i) {
                NuvaraKeyValueBuffer* buffer =
                    FileKeyValueBuffer::get(printer_, Brand::KVD, "Settings.nuvopt");
                // A null answer is not reported here; if a thread never gets a buffer, its slot
                // stays null and the check after the joins fails.
                if (buffer == nullptr) {
                    continue;
                }
                seen[t] = buffer;
                buffer->load();
                buffer->setValue("key" + std::to_string(t), std::to_string(i));
                (void)buffer->value("key0");
                if (!buffer->save()) {
                    ++failedSaves;
                }
                // A forced load takes the values from the file and can undo what another thread
                // has set but not yet saved. The checks below therefore compare the whole text and
                // not single keys.
                static_cast<FileKeyValueBuffer*>(buffer)->load(true);
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(failedSaves.load(), 0);
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_NE(seen[t], nullptr);
        EXPECT_EQ(seen[t], seen[0]);
    }
    // Loads and saves interleave freely, but the file is always one whole
    // serial text, the memory content of one save.
    ASSERT_NE(seen[0], nullptr);
    // The last step of a thread may have left memory and file apart, so one more save, now without
    // other threads, makes them comparable.
    ASSERT_TRUE(seen[0]->save());
    EXPECT_EQ(readFile(folder_ + "/Settings.nuvopt"), seen[0]->buffer());
    EXPECT_TRUE(leftovers().empty());
}

} // namespace
