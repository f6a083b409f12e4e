/*
 * Drives a ResourceManager directly and checks its result codes, its log lines and the exact bytes
 * of the permanent resources file. The fixture provides an object registry and a devices slice
 * that answers as each test sets it, and start() gives a manager whose timers stay quiet unless
 * the test shortens them. put() and readBack() handle the ownership of the bundles, so most tests
 * deal in plain texts. Persistent resources land in a file below the test's own root, and a second
 * manager in the same test loads what the first one saved. Readers, locks and deletes act on one
 * shared state, so the order of the steps within a test matters.
 */
#include "ResourceFileSupport.h"

#include "slice/resource/ResourceManager.h"
#include <nuvcore/slice/IOutSliceEntryPoint.h>
#include <nuvcore/slice/SliceMethodType.h>
#include <nuvcore/transversal/TransversalObjectProvider.h>
#include <nuvservice/interslice/com/object/MapObjectManager.h>

#include <nuvtest/Files.h>
#include <nuvtest/LogCapture.h>
#include <nuvtest/ManualClock.h>
#include <nuvtest/Poll.h>
#include <nuvtest/TestRoot.h>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

using resourcetest::bundle;
using resourcetest::payloadOf;
using resourcetest::record;
using slice::resource::ResourceManager;

namespace {

using Ms = std::chrono::milliseconds;
// One hour, far longer than a test runs, so a timer given this delay does not fire.
const Ms kNever = Ms(3600000);

// The bus as the manager's clean-up meets it: DevicesSlice.GetList answers
// printers with the given ids (and one without "Id"), or 1 without ids.
class DevicesListSlice : public nuvcore::slice::IOutSliceEntryPoint
{
public:
    explicit DevicesListSlice(nuvcore::IObjectManager& registry) : registry_(registry) {}

    int Push(const std::string& sliceName, nuvcore::slice::SliceMethodType method, const std::string&,
             const std::string& outObjectId) override
    {
        // Counted before the checks, so a call that fails counts too. The clean-up case without a
        // devices list relies on this and expects one call.
        ++pushes;
        Poco::Any* out = nullptr;
        if (sliceName != "DevicesSlice" || method != nuvcore::slice::DevicesSlice_GetList || !ids ||
            registry_.Get(outObjectId, &out) != 0)
            return 1;
        // The Any holds just the pointer to the outer map, which holds pointers in turn. Nothing
        // is freed here, so the maps stay alive for the caller that reads them.
        auto* devices = new std::map<std::string, std::map<std::string, std::string>*>;
        for (const std::string& id : *ids)
            (*devices)["printer " + id] = new std::map<std::string, std::string>{{"Id", id}, {"Name", id}};
        (*devices)["no id"] = new std::map<std::string, std::string>{{"Name", "no id"}};
        *out = devices;
        return 0;
    }

    // No value makes Push fail with 1. An empty vector is a successful answer that lists just the
    // printer without "Id".
    std::optional<std::vector<std::string>> ids;
    // Atomic, since the clean-up timer counts up while the test thread goes on.
    std::atomic<int> pushes{0};

private:
    nuvcore::IObjectManager& registry_;
};

class ResourceManagerTest : public ::testing::Test
{
protected:
    // The manager finds the object registry through the provider under this name. Without a
    // provider initialize() fails, as the test of the calls before initialize shows.
    ResourceManagerTest()
    {
        provider_.Initialize();
        registry_.Initialize();
        provider_.AddItem("RegisteredObjectProvider", static_cast<nuvcore::IObjectManager*>(&registry_));
    }

    std::unique_ptr<ResourceManager> start(Ms cleanup = kNever, Ms firstSave = kNever,
                                           slice::resource::QueueLookup queues = nullptr)
    {
        // The last interval is kNever in each call, so a test that sets firstSave gets that one
        // save and no repeat within its run.
        auto manager = std::make_unique<ResourceManager>(&provider_, nullptr, cleanup, firstSave, kNever,
                                                         std::move(queues));
        // An ASSERT cannot stand here because it returns without a value, and this function
        // returns the manager.
        EXPECT_EQ(manager->initialize(&devices_), 0);
        return manager;
    }

    // Writes `payload` under *id; the bundle is freed when refused.
    static int put(ResourceManager& manager, std::string* id, const std::string& payload,
                   bool persistent = false, const std::string* target = nullptr, bool idDefined = true,
                   bool allowUpdate = false, const std::string* token = nullptr)
    {
        nuvcore::Bundle* data = bundle(payload);
        const int result = manager.write(target, id, idDefined, persistent, allowUpdate, data, token);
        // After a 0 the manager owns the bundle, and deleting it here would free it twice. After
        // another code it is still the caller's.
        if (result != 0)
            delete data;
        return result;
    }
    static int put(ResourceManager& manager, const std::string& id, const std::string& payload,
                   bool persistent = false, const std::string& target = "")
    {
        // write() takes a pointer to an id it may change, so the constant text is copied first.
        // The empty default target is stored as "Global".
        std::string name = id;
        return put(manager, &name, payload, persistent, &target);
    }
    // The payload read with `read`, or the result code as text.
    static std::string readBack(ResourceManager& manager, const std::string& id,
                                const std::string* token = nullptr)
    {
        nuvcore::Bundle* read = nullptr;
        const int result = manager.read(&id, &read, token);
        const std::string text = result == 0 ? payloadOf(read) : "code " + std::to_string(result);
        // The bundle that read() hands out belongs to the caller. After a failure the pointer is
        // null and the delete does nothing.
        delete read;
        return text;
    }
    std::set<std::string> targets(ResourceManager& manager)
    {
        std::set<std::string> found;
        EXPECT_EQ(manager.getTargetsList(&found), 0);
        return found;
    }

    std::string file() const { return nuvtest::readFile(filePath()); }
    std::string filePath() const
    {
        return root_.real("/opt/nuvara/etc/PermanentResources/PermanentResources");
    }
    void writeFile(const std::string& image) const
    {
        std::filesystem::create_directories(root_.real("/opt/nuvara/etc/PermanentResources"));
        nuvtest::writeFile(filePath(), image);
    }

    // The order counts: the log file lies below root_, and devices_ keeps a reference to
    // registry_. In the log pattern %q writes the first letter of the level, which is why an error
    // line starts with "E ".
    nuvtest::TestRoot root_{"resmanager"};
    nuvtest::LogCapture log_{root_.base() + "/capture.log", Poco::Message::PRIO_TRACE, "%q %t",
                             Poco::Message::PRIO_TRACE};
    nuvcore::transversal::TransversalObjectProvider provider_{nullptr};
    interslice::com::object::MapObjectManager registry_{nullptr};
    DevicesListSlice devices_{registry_};
};

} // namespace

TEST_F(ResourceManagerTest, GeneratedIdsCountUpAndPassOverLoadedOnes)
{
    {
        // The block ends the first manager before the second one is made, so the second loads a
        // finished file.
        auto manager = start();
        std::string first, second;
        ASSERT_EQ(put(*manager, &first, "a", true, nullptr, false), 0);
        ASSERT_EQ(put(*manager, &second, "b", false, nullptr, false), 0);
        EXPECT_EQ(first, "RES000001");
        EXPECT_EQ(second, "RES000002");
        std::string given = "any text";
        EXPECT_EQ(put(*manager, &given, "c"), 0);
        EXPECT_EQ(given, "any text") << "a defined id is kept as given";
    }
    // RES000001 was persistent and comes back; the memory one did not.
    auto manager = start();
    EXPECT_EQ(manager->count(), 0u) << "loading does not count";
    std::string next;
    // The numbers start again with a new manager. RES000001 is taken by the loaded resource, so
    // the next free id is RES000002, whose former owner was in memory only.
    ASSERT_EQ(put(*manager, &next, "d", false, nullptr, false), 0);
    EXPECT_EQ(next, "RES000002");
    // One generated id takes the count from 0 to 2, the number in that id, although only one
    // resource was written.
    EXPECT_EQ(manager->count(), 2u);
    EXPECT_EQ(readBack(*manager, "RES000001"), "a");
}

TEST_F(ResourceManagerTest, PersistentWritesAndDeletesAreSavedAtOnce)
{
    auto manager = start();
    ASSERT_EQ(put(*manager, "RIBBON_TYPE_ID_P1", "12", true, "P1"), 0);
    // For the payload "12" the record holds the size 10, which is the 2 bytes plus 8 for the size
    // and type fields.
    EXPECT_EQ(file(), record("RIBBON_TYPE_ID_P1", "P1", 16, "12"));
    std::string id = "RIBBON_TYPE_ID_P1";
    // The update asks for memory storage and names no target. Both are ignored for an id that
    // exists, so the file still gets the new payload under P1.
    ASSERT_EQ(put(*manager, &id, "7", false, nullptr, true, true), 0);
    EXPECT_EQ(file(), record("RIBBON_TYPE_ID_P1", "P1", 16, "7"))
        << "an update keeps the target and the storage of the resource";
    ASSERT_EQ(put(*manager, "memory", "m", false, "P1"), 0);
    EXPECT_EQ(file(), record("RIBBON_TYPE_ID_P1", "P1", 16, "7"));
    // Written without a target, so its record carries the name "Global".
    ASSERT_EQ(put(*manager, "second", "s", true), 0);
    EXPECT_EQ(file(), record("RIBBON_TYPE_ID_P1", "P1", 16, "7") + record("second", "Global", 16, "s"));
    const std::string second = "second";
    ASSERT_EQ(manager->deleteResource(&second, nullptr), 0);
    EXPECT_EQ(file(), record("RIBBON_TYPE_ID_P1", "P1", 16, "7"));
    const std::string p1 = "P1";
    ASSERT_EQ(manager->deleteResources(&p1, nullptr), 0);
    EXPECT_EQ(file(), "");

    // What the file cannot carry back is refused for persistent resources only.
    EXPECT_EQ(put(*manager, "a\nb", "x", true), 1);
    // Id and target each end with a line feed in the file, so the id "a\nb" would come back as id
    // "a" with target "b". A resource in memory has no such limit and may use that id.
    EXPECT_EQ(put(*manager, "ab", "x", true, "P\n1"), 1);
    EXPECT_EQ(put(*manager, "", "x", true), 1);
    EXPECT_EQ(put(*manager, "a\nb", "x", false), 0);
    EXPECT_EQ(file(), "");
}

TEST_F(ResourceManagerTest, AResourceReadWithLockStaysUntilItIsReleased)
{
    auto manager = start();
    ASSERT_EQ(put(*manager, "bitmap", "pixels", false, "P1"), 0);
    const std::string id = "bitmap", p1 = "P1";
    nuvcore::Bundle* shared = nullptr;
    ASSERT_EQ(manager->readWithLock(&id, &shared, nullptr), 0);
    EXPECT_EQ(payloadOf(shared), "pixels");

    std::string updated = id, token;
    // The table runs twice, first while the resource has a reader and again after the last
    // release, so that both runs make the very same calls.
    const struct
    {
        const char* what;
        std::function<int()> call;
    } refused[] = {
        {"update", [&] { return put(*manager, &updated, "new", false, nullptr, true, true); }},
        {"delete", [&] { return manager->deleteResource(&id, nullptr); }},
        {"delete of its target", [&] { return manager->deleteResources(&p1, nullptr); }},
        {"lock", [&] { return manager->lockResource(&id, &token); }},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        // 68 means in use, for each way of changing or locking the resource. The lock is refused
        // as well, since it would shut out a reader that is already there.
        EXPECT_EQ(c.call(), 68);
    }
    EXPECT_EQ(readBack(*manager, id), "pixels") << "reading is still open";
    nuvcore::Bundle* second = nullptr;
    ASSERT_EQ(manager->readWithLock(&id, &second, nullptr), 0);
    // Each reader gets a bundle object of its own over one common buffer. Deleting a reader's
    // bundle must therefore not free the bytes the other one still uses.
    EXPECT_EQ(second->getBuffer(), shared->getBuffer());
    delete second;
    // Deleting the bundle does not end the read. Each readWithLock needs its own release, and with
    // two readers the resource is free after the second one.
    EXPECT_EQ(manager->releaseReadWithLock(&id, nullptr), 0);
    EXPECT_EQ(manager->deleteResource(&id, nullptr), 68) << "one reader left";
    EXPECT_EQ(manager->releaseReadWithLock(&id, nullptr), 0);
    delete shared;
    // The calls now take effect in turn. The update and the delete come first, so the later two
    // meet an empty registry and an unknown id. Only the absence of 68 is checked, because the
    // codes differ.
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_NE(c.call(), 68);
    }
    // 77 stands for an id that does not exist: the delete in the loop above has removed the
    // resource.
    EXPECT_EQ(manager->releaseReadWithLock(&id, nullptr), 77);

    // A release without a reader must not push the count below zero. If it did, the delete that
    // follows could take the resource for one in use.
    ASSERT_EQ(put(*manager, "again", "x"), 0);
    const std::string again = "again";
    EXPECT_EQ(manager->releaseReadWithLock(&again, nullptr), 0) << "a count of 0 stays 0";
    EXPECT_EQ(manager->deleteResource(&again, nullptr), 0);
}

TEST_F(ResourceManagerTest, PersistentResourcesAreReadWithoutLock)
{
    auto manager = start();
    ASSERT_EQ(put(*manager, "kept", "x", true), 0);
    const std::string id = "kept";
    nuvcore::Bundle* read = nullptr;
    // Cleared so that the lines checked below can only come from this one read.
    log_.clear();
    // A persistent resource is refused with 1 and no bundle is handed out, so there is nothing to
    // delete afterwards. The plain read is the way to get at it.
    EXPECT_EQ(manager->readWithLock(&id, &read, nullptr), 1);
    EXPECT_EQ(read, nullptr);
    EXPECT_TRUE(
        log_.loggedContaining("[Unable to read resource (Id:kept). Use read method to read persistent "
                              "resource]"));
    EXPECT_TRUE(
        log_.logged("E [SliceResource] [ResourceManager::internalRead] [Unable to read resource (Id:kept)"))
        << log_.text();
    // 80 tells that there is nothing to release. The same code comes from unlocking a resource
    // that is not locked.
    EXPECT_EQ(manager->releaseReadWithLock(&id, nullptr), 80);
    EXPECT_EQ(manager->deleteResource(&id, nullptr), 0) << "no reader was counted";
}

TEST_F(ResourceManagerTest, ALockedResourceOpensOnlyToItsToken)
{
    auto manager = start();
    ASSERT_EQ(put(*manager, "doc", "data"), 0);
    const std::string id = "doc", other = "not the token", empty;
    std::string token;
    ASSERT_EQ(manager->lockResource(&id, &token), 0);
    // The token has the length of a UUID text, with its first dash after eight characters.
    EXPECT_EQ(token.size(), 36u);
    EXPECT_EQ(token[8], '-');
    // 78 means locked. No token and an empty token count the same, and just the right token opens
    // the resource.
    EXPECT_EQ(readBack(*manager, id), "code 78");
    EXPECT_EQ(readBack(*manager, id, &empty), "code 78");
    EXPECT_EQ(readBack(*manager, id, &token), "data");
    std::string second;
    // A second lock gives 78 too. It differs from 68, which a lock gets while the resource is
    // being read.
    EXPECT_EQ(manager->lockResource(&id, &second), 78);
    std::string updated = id;
    EXPECT_EQ(put(*manager, &updated, "new", false, nullptr, true, true), 78);
    EXPECT_EQ(manager->deleteResource(&id, nullptr), 78);
    // A wrong token at unlocking gives 1 and not 78, and it leaves the lock in place: the right
    // token still works two lines further on.
    EXPECT_EQ(manager->unlockResource(&id, &other), 1);
    EXPECT_EQ(manager->unlockResource(&id, &empty), 1);
    EXPECT_EQ(manager->unlockResource(&id, &token), 0);
    EXPECT_EQ(manager->unlockResource(&id, &token), 80);
    EXPECT_EQ(readBack(*manager, id), "data") << "no token needed any more";
}

TEST_F(ResourceManagerTest, WritesOfAnExistingIdNeedAnUpdate)
{
    auto manager = start();
    ASSERT_EQ(put(*manager, "doc", "first", false, "P1"), 0);
    std::string id = "doc";
    // 76 tells that the id exists. The defaults of put() do not allow an update, and the old
    // payload stays.
    EXPECT_EQ(put(*manager, &id, "second"), 76);
    EXPECT_EQ(readBack(*manager, id), "first");
    const std::string other = "P2";
    // The update asks for persistent storage and for the target P2. Only the payload is taken
    // over: the target stays P1 and the file stays empty.
    EXPECT_EQ(put(*manager, &id, "third", true, &other, true, true), 0);
    EXPECT_EQ(readBack(*manager, id), "third");
    EXPECT_EQ(targets(*manager), std::set<std::string>{"P1"});
    EXPECT_EQ(file(), "") << "the resource stays in memory";
    EXPECT_EQ(manager->read(&id, nullptr, nullptr), 1);
    // Missing data gives 1 even though the id exists and an update is allowed.
    EXPECT_EQ(manager->write(nullptr, &id, true, false, true, nullptr, nullptr), 1);
}

TEST_F(ResourceManagerTest, DeletesByTargetTakeAllOrNothing)
{
    auto manager = start();
    const std::string p1 = "P1", none = "P9", empty;
    // With no resources at all, deleting an unknown target succeeds. As soon as others exist, the
    // same call gives 68, as checked below.
    EXPECT_EQ(manager->deleteResources(&none, nullptr), 0) << "an empty registry";
    ASSERT_EQ(put(*manager, "g1", "x"), 0);
    ASSERT_EQ(put(*manager, "g2", "x", true, ""), 0);
    ASSERT_EQ(put(*manager, "p1a", "x", false, "P1"), 0);
    ASSERT_EQ(put(*manager, "p1b", "x", true, "P1"), 0);
    EXPECT_EQ(targets(*manager), (std::set<std::string>{"Global", "P1"}));
    EXPECT_EQ(manager->deleteResources(&none, nullptr), 68) << "no resource of that target";

    // P1 has two resources, and just "p1a" gets a reader. If the delete removed resources one by
    // one as it met them, "p1b" could be gone before the refusal.
    const std::string used = "p1a";
    nuvcore::Bundle* read = nullptr;
    ASSERT_EQ(manager->readWithLock(&used, &read, nullptr), 0);
    EXPECT_EQ(manager->deleteResources(&p1, nullptr), 68);
    EXPECT_EQ(readBack(*manager, "p1b"), "x") << "one used resource keeps all of its target";
    ASSERT_EQ(manager->releaseReadWithLock(&used, nullptr), 0);
    delete read;

    EXPECT_EQ(manager->deleteResources(&p1, nullptr), 0);
    EXPECT_EQ(targets(*manager), std::set<std::string>{"Global"});
    // An empty target stands for "Global", so this removes both g1 from memory and g2 from the
    // file.
    EXPECT_EQ(manager->deleteResources(&empty, nullptr), 0) << "no target is the default one";
    EXPECT_TRUE(targets(*manager).empty());
    EXPECT_EQ(manager->count(), 0u);
}

TEST_F(ResourceManagerTest, EveryOperationBeforeInitializeGivesOne)
{
    ResourceManager manager(&provider_, nullptr);
    std::string id = "x", token;
    nuvcore::Bundle* read = nullptr;
    std::set<std::string> found;
    // Held by a smart pointer because a refused write leaves the bundle with the caller.
    std::unique_ptr<nuvcore::Bundle> data(bundle("x"));
    const struct
    {
        const char* name;
        std::function<int()> call;
    } calls[] = {
        {"write", [&] { return manager.write(nullptr, &id, true, false, false, data.get(), nullptr); }},
        {"internalRead", [&] { return manager.read(&id, &read, nullptr); }},
        {"internalRead", [&] { return manager.readWithLock(&id, &read, nullptr); }},
        {"releaseReadWithLock", [&] { return manager.releaseReadWithLock(&id, nullptr); }},
        {"deleteResource", [&] { return manager.deleteResource(&id, nullptr); }},
        {"deleteResources", [&] { return manager.deleteResources(&id, nullptr); }},
        {"getTargetsList", [&] { return manager.getTargetsList(&found); }},
        {"lockResource", [&] { return manager.lockResource(&id, &token); }},
        {"unlockResource", [&] { return manager.unlockResource(&id, &id); }},
    };
    // The name is also the method name expected in the log. read and readWithLock share the work
    // in internalRead, so both log under that name.
    for (const auto& c : calls) {
        SCOPED_TRACE(c.name);
        log_.clear();
        EXPECT_EQ(c.call(), 1);
        EXPECT_TRUE(log_.loggedContaining(std::string("[SliceResource] [ResourceManager::") + c.name +
                                          "] [Initialization error]"))
            << log_.text();
    }
    EXPECT_EQ(manager.initialize(nullptr), 1) << "no bus";
    ResourceManager unprovided(nullptr, nullptr);
    EXPECT_EQ(unprovided.initialize(&devices_), 1) << "no object registry";
}

// The clean-up deletes the resources of the printers that are no longer
// configured (not listed and, as the printing system answers, without a
// queue) and those of "Global"; a printer that is not listed but has its
// queue (off at start-up), or whose queue the printing system cannot tell,
// keeps them. Without a devices list it deletes nothing.
TEST_F(ResourceManagerTest, CleanUpKeepsOnlyTheListedPrintersResources)
{
    using slice::resource::QueueState;
    // Four resources, one for each way a target can go: the default target, P2, P1, and "no id",
    // which matches a listed printer that has a name but no "Id" and so does not protect it.
    const std::string image = record("g", "Global", 16, "x") + record("gone", "P2", 16, "x") +
                              record("kept", "P1", 16, "x") + record("no id", "no id", 16, "x");
    struct Case
    {
        const char* what;
        std::optional<std::vector<std::string>> ids;
        QueueState p2; // what the printing system says of P2 ("no id" has no queue)
        std::set<std::string> left;
    } cases[] = {
        {"devices listed", std::vector<std::string>{"P1"}, QueueState::Absent, {"P1"}},
        {"a queue without its printer listed", std::vector<std::string>{}, QueueState::Present, {"P1", "P2"}},
        {"printing system not answering",
         std::vector<std::string>{"P1"},
         QueueState::Unknown,
         {"P1", "P2", "no id"}},
        {"no devices list", std::nullopt, QueueState::Absent, {"Global", "P1", "P2", "no id"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Written anew for each case, because the manager of the case before has saved its own
        // deletes to the same file.
        writeFile(image);
        log_.clear();
        devices_.ids = c.ids;
        devices_.pushes = 0;
        std::vector<std::string> asked;
        // The case is captured by value and the list of names by reference. The list is declared
        // before the manager, so it outlives the timer that calls this.
        auto manager = start(Ms(0), kNever, [&, c](const std::string& name) {
            asked.push_back(name);
            if (name == "P1")
                return QueueState::Present;
            if (name == "P2")
                return c.p2;
            return c.p2 == QueueState::Unknown ? QueueState::Unknown : QueueState::Absent;
        });
        // Waiting for the log line comes first. Without a devices list the targets are right from
        // the start, so the next check alone would pass before the clean-up has run.
        ASSERT_TRUE(nuvtest::pollUntil(
            [&] { return log_.loggedContaining("[ResourceManager::onReceiveResourceTimeoutTimer]"); }));
        ASSERT_TRUE(nuvtest::pollUntil([&] { return targets(*manager) == c.left; })) << log_.text();
        EXPECT_EQ(devices_.pushes, 1);
        // The manager ends before the names are read, so no lookup can add to the list at the same
        // time.
        manager.reset();
        for (const std::string& name : asked)
            EXPECT_NE(name, "Global") << "no printer's name";
        if (!c.ids) {
            EXPECT_TRUE(log_.loggedContaining("[Unable to clean resources: no devices list]"));
        } else {
            std::string left;
            // Builds the expected file in the order of the image, leaving out deleted targets.
            // With P1 listed and P2 absent only the record "kept" is left.
            for (const auto& [id, target] : {std::pair{"g", "Global"}, std::pair{"gone", "P2"},
                                             std::pair{"kept", "P1"}, std::pair{"no id", "no id"}}) {
                if (c.left.count(target) != 0)
                    left += record(id, target, 16, "x");
            }
            EXPECT_EQ(file(), left) << "the deletes were saved";
        }
    }
}

TEST_F(ResourceManagerTest, SaveTimerWritesThePermanentFile)
{
    // The first save is due at once. Nothing is written in this test, so the file can come only
    // from the timer.
    auto manager = start(kNever, Ms(0));
    ASSERT_TRUE(nuvtest::pollUntil([&] {
        return log_.loggedContaining("[SliceResource] [ResourceManager::savePermanentResources] [Permanent "
                                     "resources successfully saved]");
    }));
    EXPECT_TRUE(std::filesystem::exists(filePath()));
}

// Destruction waits at most five seconds (of the suite's clock) for a
// resource in use, logs it once, saves the persistent resources and leaves
// the reader's shared buffer alive.
TEST_F(ResourceManagerTest, DestructionWaitsABoundedTimeForResourcesInUse)
{
    for (bool released : {false, true}) {
        SCOPED_TRACE(released ? "released during the wait" : "never released");
        // The first round saves "kept". Were the file still there, the second round would load it
        // and its write would be refused with 76.
        std::filesystem::remove(filePath());
        log_.clear();
        nuvtest::ManualClock clock;
        auto manager = start();
        ASSERT_EQ(put(*manager, "kept", "k", true), 0);
        ASSERT_EQ(put(*manager, "used", "shared bytes"), 0);
        ASSERT_EQ(put(*manager, "free", "f"), 0);
        const std::string used = "used";
        nuvcore::Bundle* shared = nullptr;
        ASSERT_EQ(manager->readWithLock(&used, &shared, nullptr), 0);
        // reset() clears the smart pointer before it runs the destructor, so the release during
        // the wait has to use a plain pointer taken beforehand.
        ResourceManager* raw = manager.get();
        // The release is due 1000 ms after now on the test clock, while the destructor waits. The
        // wait must then end well before its limit, in less than 2000 ms.
        if (released)
            clock.at(clock.time() + Ms(1000), [&] { raw->releaseReadWithLock(&used, nullptr); });
        const auto began = clock.time();
        manager.reset();
        const auto waited = clock.time() - began;
        if (released) {
            EXPECT_GE(waited, Ms(1000));
            EXPECT_LT(waited, Ms(2000));
        } else {
            // The wait goes in pauses, so it can end a little past the limit. Two pauses are
            // allowed for that.
            EXPECT_GE(waited, ResourceManager::kDestructionWaitLimit);
            EXPECT_LT(waited,
                      ResourceManager::kDestructionWaitLimit + 2 * ResourceManager::kDestructionPause);
        }
        // The destructor may look at the resource many times while it waits. Counting the lines
        // proves that it is logged once, in both rounds.
        std::size_t busy = 0;
        for (const std::string& line : log_.lines())
            busy += line.find(
                        "[Unable to finish object destruction: The resource (Id:used) is busy or locked]") !=
                    std::string::npos;
        EXPECT_EQ(busy, 1u);
        EXPECT_EQ(log_.loggedContaining("[Resources still in use are left to their readers]"), !released);
        if (!released) {
            EXPECT_EQ(payloadOf(shared), "shared bytes") << "the reader still holds it";
        }
        // The reader's bundle is deleted after the manager is gone, which works because the buffer
        // is shared and not owned by the manager alone.
        delete shared;
        // Only the persistent resource is saved. "used" and "free" lived in memory and end with
        // the manager.
        EXPECT_EQ(file(), record("kept", "Global", 16, "k"));
    }
}
