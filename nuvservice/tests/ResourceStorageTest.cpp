/*
 * Checks how resources are kept in memory and in the permanent storage file: the exact bytes
 * saved, what a damaged file still loads, what is refused, and the operations both storage
 * managers share. The fixture opens a permanent manager on a file in a temporary folder. Writes
 * change the manager's own map, and the file changes when saveResources runs, so a test saves and
 * then opens a second manager to see what comes back. An accepted write or update takes over the
 * bundle, a refused one leaves it with the caller, and bundles handed out by read are the caller's
 * to delete. Captured log lines tell apart outcomes that share a return code.
 */
#include "ResourceFileSupport.h"

#include "slice/resource/MemoryStorageManager.h"
#include "slice/resource/PermanentStorageManager.h"
#include "slice/resource/StorageManagerFactory.h"

#include <nuvtest/Files.h>
#include <nuvtest/LogCapture.h>
#include <nuvtest/TestRoot.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

using resourcetest::bundle;
using resourcetest::le32;
using resourcetest::payloadOf;
using resourcetest::record;
using slice::resource::MemoryStorageManager;
using slice::resource::PermanentStorageManager;

namespace {

using List = std::map<std::string, std::string>;

class ResourceStorageTest : public ::testing::Test
{
protected:
    // The "store" subfolder keeps the storage file apart from capture.log, so listing that folder
    // shows what a save left there and nothing else.
    std::string path(const std::string& name = "PermanentResources") const
    {
        return dir_ / ("store/" + name);
    }

    // A permanent storage initialised on the file `name` in the test folder.
    std::unique_ptr<PermanentStorageManager> open(const std::string& name = "PermanentResources")
    {
        // initialize gets a pointer to a local string, so the manager cannot rely on it after the
        // call. The result is 0 even when the file is missing or damaged; what was loaded shows in
        // the list and the log.
        auto storage = std::make_unique<PermanentStorageManager>(nullptr, nullptr);
        const std::string file = path(name);
        EXPECT_EQ(storage->initialize(&file), 0);
        return storage;
    }
    static List list(slice::resource::IStorageManager& storage)
    {
        // getList fails on an id the list already holds, so it must start from an empty one.
        List entries;
        EXPECT_EQ(storage.getList(&entries), 0);
        return entries;
    }
    void writeImage(const std::string& image)
    {
        std::filesystem::create_directories(dir_ / "store");
        nuvtest::writeFile(path(), image);
    }

    // Must stay ahead of `log_`, whose initialiser builds its path from `dir_`; members are
    // initialised in the order of declaration.
    nuvtest::TempDir dir_{"resstore"};
    nuvtest::LogCapture log_{dir_ / "capture.log", Poco::Message::PRIO_TRACE, "%q %t",
                             Poco::Message::PRIO_TRACE};
};

} // namespace

TEST_F(ResourceStorageTest, SavedFileIsByteExactAndLoadsBack)
{
    {
        // The inner block destroys this manager before the file is loaded again, so the second one
        // knows nothing but the file. "b" is written before "a" to show that the file is ordered
        // by id.
        auto storage = open();
        EXPECT_EQ(storage->write("T1", "b", bundle("xyz", nuvcore::Bundle::BITMAP)), 0);
        EXPECT_EQ(storage->write("", "a", bundle("12")), 0);
        EXPECT_EQ(storage->saveResources(), 0);
        EXPECT_TRUE(
            log_.loggedContaining("[NuvResource] [PermanentStorageManager::saveResources] [New storage "
                                  "file will be created]"));
    }
    // Records in the ids' byte order: id LF, target LF, u32 LE payload size
    // + 8, u32 LE type, the payload, LF.
    const char bytes[] = "a\n\n\x0a\0\0\0\x10\0\0\0"
                         "12\n"
                         "b\nT1\n\x0b\0\0\0\x07\0\0\0"
                         "xyz\n";
    // The array size keeps the embedded zeros, where a C string would end, and the 1 taken off is
    // the literal's terminator. The literal is split after the zeros because "\0" followed by "12"
    // would read as one octal escape. The length of "a" is 2 + 8 = 10, the same byte as a line
    // feed, so lengths cannot be found by searching for line ends.
    const std::string expected(bytes, sizeof bytes - 1);
    EXPECT_EQ(nuvtest::readFile(path()), expected);
    // Ties the helper record() to the bytes spelled out by hand; the damaged images in the next
    // test are built with it.
    EXPECT_EQ(expected, record("a", "", 16, "12") + record("b", "T1", 7, "xyz"));
    EXPECT_EQ(std::filesystem::directory_iterator(dir_ / "store")->path().filename(), "PermanentResources")
        << "no temporary file is left";

    auto loaded = open();
    EXPECT_EQ(list(*loaded), (List{{"a", ""}, {"b", "T1"}}));
    nuvcore::Bundle* read = nullptr;
    ASSERT_EQ(loaded->read("b", true, &read), 0);
    EXPECT_EQ(read->getType(), nuvcore::Bundle::BITMAP);
    EXPECT_EQ(payloadOf(read), "xyz");
    delete read;
    EXPECT_TRUE(log_.loggedContaining("[NuvResource] [PermanentStorageManager::initialize] [2 resources were "
                                      "loaded]"));
}

TEST_F(ResourceStorageTest, LoadingKeepsTheRecordsBeforeOneThatIsCutShortOrHasABadLength)
{
    const std::string first = record("R1", "P", 16, "one");
    const std::string second = record("R2", "P", 16, "two");
    // One file image with the ids and targets that should load from it. Length 7 is below the 8
    // that every length includes, and length 12 asks for 4 payload bytes where "two" has 3. A
    // missing last line feed is accepted. A leading line feed stands for an empty id and ends the
    // load without an error line, so nothing is loaded.
    struct Case
    {
        const char* what;
        std::string image;
        List loaded;
        const char* logged; // an error line, or nullptr
    } cases[] = {
        {"empty file", "", {}, nullptr},
        {"two records", first + second, {{"R1", "P"}, {"R2", "P"}}, nullptr},
        {"several line feeds between records", first + "\n\n" + second, {{"R1", "P"}, {"R2", "P"}}, nullptr},
        {"no line feed after the last payload",
         first + second.substr(0, second.size() - 1),
         {{"R1", "P"}, {"R2", "P"}},
         nullptr},
        {"a file that begins with a line feed", "\n" + first, {}, nullptr},
        {"length 7",
         first + "R2\nP\n" + le32(7) + le32(16) + "two\n",
         {{"R1", "P"}},
         "[Invalid record length 7"},
        {"length 0", first + "R2\nP\n" + le32(0) + "\n", {{"R1", "P"}}, "[Invalid record length 0"},
        {"length past the end",
         first + "R2\nP\n" + le32(12) + le32(16) + "two",
         {{"R1", "P"}},
         "[Invalid record length 12"},
        {"huge length",
         first + "R2\nP\n" + le32(0xFFFFFFFFu) + le32(16),
         {{"R1", "P"}},
         "[Invalid record length 4294967295"},
        {"target line cut short", first + "R2\nP", {{"R1", "P"}}, "[Record cut short (Id:R2)"},
        {"length cut short", first + "R2\nP\n" + le32(11).substr(0, 3), {{"R1", "P"}}, "[Record cut short"},
        {"an id already loaded", first + record("R1", "Q", 16, "again"), {{"R1", "P"}}, nullptr},
        {"a record without payload", record("R0", "P", 16, "") + first, {{"R0", "P"}, {"R1", "P"}}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The capture runs on across the cases, so it is cleared before open(), which does the
        // loading and logging.
        log_.clear();
        writeImage(c.image);
        auto storage = open();
        EXPECT_EQ(list(*storage), c.loaded);
        if (c.logged != nullptr) {
            EXPECT_TRUE(log_.loggedContaining(c.logged)) << log_.text();
        } else {
            EXPECT_FALSE(log_.loggedContaining("load stopped")) << log_.text();
        }
        // Matters most for the image with a second R1: its payload "again" and its target "Q" must
        // both be ignored.
        if (c.loaded.count("R1") != 0) {
            nuvcore::Bundle* read = nullptr;
            ASSERT_EQ(storage->read("R1", true, &read), 0);
            EXPECT_EQ(payloadOf(read), "one") << "the first record wins";
            delete read;
        }
    }
}

TEST_F(ResourceStorageTest, MissingFileLoadsNothingAndAnEmptyStorageSavesAnEmptyFile)
{
    auto storage = open();
    EXPECT_TRUE(list(*storage).empty());
    EXPECT_TRUE(log_.loggedContaining("[PermanentStorageManager::initialize] [0 resources were loaded]"));
    EXPECT_EQ(storage->saveResources(), 0);
    EXPECT_TRUE(std::filesystem::exists(path()));
    EXPECT_EQ(nuvtest::readFile(path()), "");

    // Without a file name the storage still initialises, but a save has nowhere to go and returns
    // 1.
    PermanentStorageManager unnamed(nullptr, nullptr);
    EXPECT_EQ(unnamed.initialize(nullptr), 0);
    EXPECT_TRUE(log_.loggedContaining("[PermanentStorageManager::initialize] [No resource to load]"));
    EXPECT_EQ(unnamed.saveResources(), 1);
}

// Ids and targets end at their line feed in the file: what would not load
// back as written is refused, and the bundle stays the caller's.
TEST_F(ResourceStorageTest, PersistentIdsAndTargetsTheFileCannotCarryAreRefused)
{
    auto storage = open();
    // An empty id is refused because its record would begin with a line feed, which ends the load.
    // An empty target is fine; the first test saves one.
    const struct
    {
        const char* target;
        const char* id;
    } refused[] = {{"P", "a\nb"}, {"P\nQ", "id"}, {"P", ""}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.id);
        // The refused write does not take the bundle, so the unique_ptr still owns and frees it.
        // Passing ownership before the result is known would leak it.
        std::unique_ptr<nuvcore::Bundle> kept(bundle("x"));
        EXPECT_EQ(storage->write(c.target, c.id, kept.get()), 1);
    }
    EXPECT_TRUE(list(*storage).empty());
    MemoryStorageManager memory(nullptr, nullptr);
    EXPECT_EQ(memory.write("P\nQ", "a\nb", bundle("x")), 0) << "memory resources are never written to a file";
}

// A save that cannot replace the file leaves no temporary file behind.
TEST_F(ResourceStorageTest, FailedSaveLeavesNoTemporaryFile)
{
    // Puts a directory that is not empty where the file belongs. A file cannot be renamed over it,
    // so the save has to fail at its last step.
    std::filesystem::create_directories(path() + "/occupied");
    auto storage = open();
    EXPECT_EQ(storage->write("P", "id", bundle("x")), 0);
    EXPECT_EQ(storage->saveResources(), 1);
    EXPECT_TRUE(log_.loggedContaining("[PermanentStorageManager::saveResources] [Unable to save resource"));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_ / "store"))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"PermanentResources"});
    std::filesystem::remove_all(path());
}

TEST_F(ResourceStorageTest, MapOperationsKeepTheFirstBundleAndTarget)
{
    // Both managers must behave alike here; without a file name the permanent one is just a map as
    // well.
    for (bool persistent : {false, true}) {
        SCOPED_TRACE(persistent ? "permanent" : "memory");
        std::unique_ptr<slice::resource::IStorageManager> storage(
            slice::resource::StorageManagerFactory::build(nullptr, persistent, nullptr));
        ASSERT_EQ(storage->initialize(nullptr), 0);
        EXPECT_EQ(storage->saveResources(), 1) << "no file to write";
        log_.clear();
        EXPECT_EQ(storage->deleteResources("P"), 0);
        EXPECT_TRUE(log_.loggedContaining("['P' No resources to delete]"));

        ASSERT_EQ(storage->write("P", "one", bundle("first")), 0);
        // write refuses an existing id and update refuses a missing one, so neither can stand in
        // for the other.
        std::unique_ptr<nuvcore::Bundle> refused(bundle("second"));
        EXPECT_EQ(storage->write("Q", "one", refused.get()), 1);
        EXPECT_EQ(storage->update("one", bundle("third")), 0);
        std::unique_ptr<nuvcore::Bundle> orphan(bundle("x"));
        EXPECT_EQ(storage->update("none", orphan.get()), 1);
        EXPECT_EQ(list(*storage), (List{{"one", "P"}})) << "update keeps the written target";

        nuvcore::Bundle* deep = nullptr;
        nuvcore::Bundle* shallow = nullptr;
        ASSERT_EQ(storage->read("one", true, &deep), 0);
        ASSERT_EQ(storage->read("one", false, &shallow), 0);
        EXPECT_EQ(payloadOf(deep), "third");
        EXPECT_EQ(payloadOf(shallow), "third");
        EXPECT_NE(deep->getBuffer(), shallow->getBuffer()) << "a deep copy has a buffer of its own";
        nuvcore::Bundle* again = nullptr;
        ASSERT_EQ(storage->read("one", false, &again), 0);
        EXPECT_EQ(again->getBuffer(), shallow->getBuffer()) << "shallow copies share the stored buffer";
        // Even a shallow copy is an object the caller deletes. Deleting it must leave the stored
        // buffer alone, since `again` and the storage still use it.
        delete deep;
        delete shallow;
        delete again;
        EXPECT_EQ(storage->read("none", true, &deep), 1);

        ASSERT_EQ(storage->write("Q", "two", bundle("q")), 0);
        // The ids are taken in order: "one" is added, then "two" clashes and the call returns 1
        // without undoing the first pair or changing the value already held.
        List held{{"two", "elsewhere"}};
        EXPECT_EQ(storage->getList(&held), 1) << "an id the list holds already";
        EXPECT_EQ(held, (List{{"one", "P"}, {"two", "elsewhere"}})) << "the pairs added before stay";
        EXPECT_EQ(storage->getList(nullptr), 0);

        log_.clear();
        // Deleting by target returns 0 even when nothing matches, so the log line is what shows
        // it. Deleting by id, below, returns 1 for a missing id.
        EXPECT_EQ(storage->deleteResources("R"), 0);
        EXPECT_TRUE(log_.loggedContaining("[Unable to delete 'R' resources: resources not found]"));
        EXPECT_EQ(storage->deleteResources("P"), 0);
        EXPECT_EQ(list(*storage), (List{{"two", "Q"}}));
        EXPECT_EQ(storage->deleteResource("one"), 1);
        EXPECT_EQ(storage->deleteResource("two"), 0);
        EXPECT_TRUE(list(*storage).empty());
    }
}
