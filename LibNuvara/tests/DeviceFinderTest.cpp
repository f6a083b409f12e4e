// The device finder: over descriptions made in the test, and over the queues
// of a private cupsd with the supervision service's stand-in.

#include "com/cups/CupsDeviceEnumerator.h"
#include "settings/NuvConfigurationFolder.h"
#include <nuvara/com/Device.h>
#include <nuvara/com/DeviceFinder.h>
#include <nuvara/com/cups/CupsLib.h>

#include "nuvtest/ServiceStandIn.h"
#include "nuvtest/SuiteCupsd.h"
#include "nuvtest/TestRoot.h"

#include <Poco/JSON/Object.h>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using nuvara::Device;
using nuvara::DeviceFinder;
using nuvtest::ServiceAnswer;
using nuvtest::ServiceStandIn;

namespace {

// --- Descriptions made in the test ------------------------------------------

class FakeDesc : public nuvara::DeviceDesc
{
public:
    FakeDesc(std::string name, std::string driver, std::string tag = {}) : tag_(std::move(tag))
    {
        // The parameter hides the inherited member of the same name, hence this->. Both fields
        // belong to the base class, so they cannot be set in the initialiser list.
        this->name = std::move(name);
        driverName = std::move(driver);
    }
    void setData(void*) override {}
    Device makeDevice(nuvara_model_e model) const override
    {
        Device device;
        // The tag goes into the id and the name stays as it is. Two descriptions called "Twin"
        // thus give devices with equal names that a test can still tell apart by id. Without a tag
        // the id is the name.
        device.setId(tag_.empty() ? name : tag_);
        device.setName(name);
        device.setDriverName(driverName);
        // The model is the caller's, not derived here, so a test sees exactly what the finder
        // worked out from the description.
        device.setModel(model);
        device.setSupervised(true);
        return device;
    }

private:
    std::string tag_; // tells apart descriptions of the same name
};

class FakeEnumerator : public nuvara::DeviceEnumerator
{
public:
    explicit FakeEnumerator(std::vector<std::shared_ptr<nuvara::DeviceDesc>> descs) : descs_(std::move(descs))
    {
    }
    // Returns a copy of the list that shares the descriptions, so repeated calls give the same
    // objects in the same order.
    std::vector<std::shared_ptr<nuvara::DeviceDesc>> enumerate() const override { return descs_; }

private:
    std::vector<std::shared_ptr<nuvara::DeviceDesc>> descs_;
};

std::shared_ptr<nuvara::DeviceDesc> desc(const std::string& name, const std::string& driver,
                                         const std::string& tag = {})
{
    // Returned as the base type, which suits tests that need just a name and a driver. Tests that
    // set USB data create FakeDesc themselves.
    return std::make_shared<FakeDesc>(name, driver, tag);
}

std::vector<std::string> namesOf(const std::vector<Device>& devices)
{
    // Order and duplicates are kept, so comparing with a list of names checks both.
    std::vector<std::string> names;
    for (const Device& device : devices) {
        names.push_back(device.name());
    }
    return names;
}

std::vector<std::string> supervisedOf(const std::vector<Device>& devices)
{
    std::vector<std::string> names;
    for (const Device& device : devices) {
        if (device.isSupervised()) {
            names.push_back(device.name());
        }
    }
    return names;
}

} // namespace

TEST(DeviceFinderDescriptions, NamesAreTrimmedOnTheSourceSideOnlyAndCompareExactly)
{
    // The name is padded with six kinds of white space: blank, tab, carriage return, line feed,
    // vertical tab and form feed. All of them have to go for "Padded" to match.
    const FakeEnumerator source(
        {desc(" \tPadded\r\n\v\f", "Nuvara Corvel 2"), desc("Corvel2", "Nuvara Corvel 2")});
    struct Case
    {
        const char* asked;
        bool found;
    };
    // The asked name is compared as given: " Padded" fails although the source's own name has
    // blanks around it. A different case or a mere beginning, such as "Corvel" for "Corvel2", does
    // not match either.
    for (const Case& c :
         {Case{"Padded", true}, Case{" Padded", false}, Case{"Padded\n", false}, Case{"Corvel2", true},
          Case{"corvel2", false}, Case{"CORVEL2", false}, Case{"Corvel", false}, Case{"", false}}) {
        SCOPED_TRACE(std::string("'") + c.asked + "'");
        const Device device = DeviceFinder::findOne(c.asked, source);
        EXPECT_EQ(device.isEmpty(), !c.found);
        if (c.found) {
            EXPECT_EQ(device.model(), NUVARA_MODEL_CORVEL_2);
        }
    }
}

TEST(DeviceFinderDescriptions, ModelFromDriverNameThenFromUsbProduct)
{
    // "Some Driver" names no known model, so the finder falls back on the USB product together
    // with the vendor and product ids.
    auto usbOnly = std::make_shared<FakeDesc>("UsbOnly", "Some Driver");
    usbOnly->product = "Corvel 2";
    usbOnly->vid = Device::kUsbVendorId;
    usbOnly->pid = 0x0B20;
    auto wrongIds = std::make_shared<FakeDesc>("WrongIds", "");
    wrongIds->product = "Corvel 2";
    wrongIds->vid = Device::kUsbVendorId;
    // The product text is the same as above and just the product id differs, so no model is found:
    // text and ids have to agree.
    wrongIds->pid = 0x0A20;
    // The driver name wins over the USB product.
    auto both = std::make_shared<FakeDesc>("Both", "Nuvara Talmo 2 Classic");
    both->product = "Corvel 2";
    both->vid = Device::kUsbVendorId;
    both->pid = 0x0B20;
    const FakeEnumerator source({usbOnly, wrongIds, both, desc("Unknown", "Maker Model")});

    const std::vector<Device> all = DeviceFinder::findAll(source);
    // WrongIds and Unknown are dropped for want of a model, and the others keep the order of the
    // source. The check is fatal because the next lines index the list.
    ASSERT_EQ(namesOf(all), (std::vector<std::string>{"UsbOnly", "Both"}));
    EXPECT_EQ(all[0].model(), NUVARA_MODEL_CORVEL_2);
    EXPECT_EQ(all[1].model(), NUVARA_MODEL_TALMO_2_CLASSIC);
    EXPECT_EQ(DeviceFinder::findOne("UsbOnly", source).model(), NUVARA_MODEL_CORVEL_2);
    EXPECT_TRUE(DeviceFinder::findOne("WrongIds", source).isEmpty());
    EXPECT_TRUE(DeviceFinder::findOne("Unknown", source).isEmpty());
}

TEST(DeviceFinderDescriptions, UnknownModelUnderTheAskedNameIsPassedOver)
{
    // The first description has the asked name but no known model, so findOne goes on and returns
    // the second. The third would fit as well but comes too late; the tag in the id shows which
    // one was taken.
    const FakeEnumerator source({desc("Twin", "Maker Model", "first"),
                                 desc("Twin", "Nuvara Corvel 2", "second"),
                                 desc("Twin", "Nuvara Talmo 2 Classic", "third")});
    const Device device = DeviceFinder::findOne("Twin", source);
    EXPECT_EQ(device.id(), "second");
    EXPECT_EQ(device.model(), NUVARA_MODEL_CORVEL_2);
    // findAll keeps duplicates: each source is trusted to list a printer once.
    EXPECT_EQ(namesOf(DeviceFinder::findAll(source)), (std::vector<std::string>{"Twin", "Twin"}));
}

TEST(DeviceFinderDescriptions, EnumeratorsAreAskedInListOrder)
{
    // Each entry has its purpose: "A" is in two enumerators, "Lost" has no known model in the
    // first but has one in the last, and the empty enumerator between them must not end the
    // search.
    const DeviceFinder::EnumeratorList list = {
        std::make_shared<FakeEnumerator>(std::vector<std::shared_ptr<nuvara::DeviceDesc>>{
            desc("A", "Nuvara Corvel 2", "a1"), desc("Lost", "Maker Model")}),
        std::make_shared<FakeEnumerator>(std::vector<std::shared_ptr<nuvara::DeviceDesc>>{}),
        std::make_shared<FakeEnumerator>(std::vector<std::shared_ptr<nuvara::DeviceDesc>>{
            desc("B", "Nuvara Talmo 2 Classic"), desc("A", "Nuvara Corvel 2", "a2"),
            desc("Lost", "Nuvara Corvel 2")}),
    };
    // An empty model list means no filter, and false leaves out the completion by the supervision
    // service. "Lost" appears once, from the last enumerator, since the first one's has no model.
    EXPECT_EQ(namesOf(DeviceFinder::findAll(list, {}, false)),
              (std::vector<std::string>{"A", "B", "A", "Lost"}));
    EXPECT_EQ(namesOf(DeviceFinder::findAll(list, {NUVARA_MODEL_TALMO_2_CLASSIC}, false)),
              std::vector<std::string>{"B"});
    // The filter selects but does not sort: the result stays in enumerator order, and a model that
    // no printer has adds nothing.
    EXPECT_EQ(namesOf(DeviceFinder::findAll(list, {NUVARA_MODEL_KIVRA2, NUVARA_MODEL_CORVEL_2}, false)),
              (std::vector<std::string>{"A", "A", "Lost"}));
    EXPECT_EQ(DeviceFinder::findOne("A", list).id(), "a1");
    EXPECT_EQ(DeviceFinder::findOne("B", list).model(), NUVARA_MODEL_TALMO_2_CLASSIC);
    EXPECT_EQ(DeviceFinder::findOne("Lost", list).model(), NUVARA_MODEL_CORVEL_2)
        << "an enumerator that yields nothing for the name leaves it to the next";
}

TEST(DeviceFinderDescriptions, WithoutTheCupsLibraryNothingIsEverFound)
{
    // A loader for a library that does not exist gives an empty list of enumerators, so the finder
    // has nothing to ask.
    const nuvara::CupsLib missing("libnuvara-no-such-cups.so.0");
    const DeviceFinder::EnumeratorList none = DeviceFinder::makeEnumerators(missing);
    EXPECT_TRUE(none.empty());
    // Repeated so that a later call, after one with completion, is shown to behave like the first.
    for (int call = 0; call < 3; ++call) {
        SCOPED_TRACE(call);
        EXPECT_TRUE(DeviceFinder::findAll(none, {}, false).empty());
        EXPECT_TRUE(DeviceFinder::findAll(none, {}, true).empty());
        EXPECT_TRUE(DeviceFinder::findOne("any", none).isEmpty());
    }

    // With the library: the CUPS queue enumerator alone, built once for the
    // process.
    const DeviceFinder::EnumeratorList withCups = DeviceFinder::makeEnumerators(nuvara::CupsLib::get());
    // Fatal, because the element is used on the next line.
    ASSERT_EQ(withCups.size(), 1u);
    EXPECT_NE(dynamic_cast<const nuvara::CupsDeviceEnumerator*>(withCups[0].get()), nullptr);
    const DeviceFinder::EnumeratorList& process = DeviceFinder::enumerators();
    EXPECT_EQ(&process, &DeviceFinder::enumerators());
    ASSERT_EQ(process.size(), 1u);
    // Compares pointers: it is the same enumerator object, not an equal one built anew for the
    // second call.
    EXPECT_EQ(process[0], DeviceFinder::enumerators()[0]) << "never built again";
}

// --- CUPS queues and the supervision service ---------------------------------

namespace {

const char* const kCorvel = "Nuvara Corvel 2 CUPS v1.4.0";
const char* const kTalmo = "Nuvara Talmo 2 Classic CUPS v2.0";
// It has the " CUPS" marker, so the enumerator lists such a queue. It is the finder that drops it,
// for having no known model.
const char* const kUnknown = "Maker Model CUPS v1.0";

// One private scheduler and one NUVARA_ROOT for the test program; every test
// uses queue names of its own and removes its queues at the end.
class DeviceFinderQueues : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { nuvtest::SuiteCupsd::start("nuvfinder"); }
    static void TearDownTestSuite() { nuvtest::SuiteCupsd::stop(); }
    void SetUp() override { NUVTEST_REQUIRE_SUITE_CUPSD(); }

    // A queue with its "PrinterIsManaged" file (nullopt: none, so managed).
    void addQueue(const std::string& name, const std::string& makeAndModel,
                  const std::optional<std::string>& managed = std::nullopt)
    {
        queues_.add(name, "socket://127.0.0.1:9", makeAndModel);
        // Written after the queue is added and before any device is made from it. An empty
        // optional writes nothing, which leaves the printer managed.
        if (managed) {
            setConfigFile(name, "PrinterIsManaged", *managed);
        }
    }
    static void setConfigFile(const std::string& queue, const std::string& file, const std::string& content)
    {
        const std::string folder =
            nuvara::NuvConfigurationFolder::getPrinterFolder(queue, nuvara::Brand(nuvara::Brand::KVD));
        ASSERT_FALSE(folder.empty()) << "no configuration folder for " << queue;
        // The temporary stream closes at the end of the statement, so the content is complete
        // before the finder reads it.
        std::ofstream(folder + "/" + file, std::ios::trunc) << content;
    }

    static const nuvtest::TestRoot& root() { return nuvtest::SuiteCupsd::root(); }

    // {"<name>":{"major":"<major>","minor":"PRINTER_READY",...}, ...}
    static Poco::JSON::Object::Ptr infos(const std::vector<std::pair<std::string, std::string>>& majors)
    {
        Poco::JSON::Object::Ptr result = new Poco::JSON::Object;
        for (const auto& [name, major] : majors) {
            Poco::JSON::Object::Ptr printer = new Poco::JSON::Object;
            printer->set("model", "Nuvara Corvel 2");
            printer->set("major", major);
            printer->set("minor", "PRINTER_READY");
            printer->set("displayName", name);
            printer->set("event", "NONE");
            result->set(name, printer);
        }
        return result;
    }

private:
    // GoogleTest creates a fixture object per test, so this list covers the queues of one test.
    // Tests compare the complete result of findAll, so a queue left over from another test would
    // break them.
    nuvtest::SuiteCupsd::Queues queues_;
};

} // namespace

TEST_F(DeviceFinderQueues, ListsTheQueuesOfKnownModels)
{
    addQueue("LsCorvel", kCorvel);
    addQueue("LsTalmo", kTalmo, "0");
    addQueue("LsUnknown", kUnknown);
    // A raw queue has no driver text, so the enumerator leaves it out, whereas LsUnknown is listed
    // and then dropped for its model.
    addQueue("LsRaw", "");

    const std::vector<Device> all = DeviceFinder::findAll();
    ASSERT_EQ(namesOf(all), (std::vector<std::string>{"LsCorvel", "LsTalmo"}))
        << "in the order CUPS lists them";
    EXPECT_EQ(all[0].model(), NUVARA_MODEL_CORVEL_2);
    EXPECT_EQ(all[0].driverName(), kCorvel);
    EXPECT_EQ(all[0].driverVersion(), "1.4.0");
    EXPECT_EQ(all[0].uri(), "socket://127.0.0.1:9");
    EXPECT_EQ(all[1].model(), NUVARA_MODEL_TALMO_2_CLASSIC);
    // Without completion the flags are the configuration folders' own.
    EXPECT_EQ(supervisedOf(all), std::vector<std::string>{"LsCorvel"});

    struct Case
    {
        std::vector<nuvara_model_e> models;
        std::vector<std::string> names;
    };
    // No models means no filter. The third case asks for Talmo before Corvel and still gets the
    // order in which CUPS lists the queues.
    for (const Case& c :
         {Case{{NUVARA_MODEL_CORVEL_2}, {"LsCorvel"}}, Case{{}, {"LsCorvel", "LsTalmo"}},
          Case{{NUVARA_MODEL_TALMO_2_CLASSIC, NUVARA_MODEL_CORVEL_2}, {"LsCorvel", "LsTalmo"}},
          Case{{NUVARA_MODEL_KIVRA2}, {}}}) {
        SCOPED_TRACE(c.models.size());
        EXPECT_EQ(namesOf(DeviceFinder::findAll(c.models, false)), c.names);
    }
    // The overload for a single enumerator agrees with the process-wide call, because the CUPS
    // enumerator is the only one in the list.
    EXPECT_EQ(namesOf(DeviceFinder::findAll(*DeviceFinder::enumerators().at(0))), namesOf(all));
}

TEST_F(DeviceFinderQueues, FindsOneQueueByItsExactName)
{
    ServiceStandIn service(root());
    // The service would report this printer as READY. If findOne asked it, the request count would
    // show it, and the flag, switched off by the "0" below, could come back as supervised.
    service.answer("SUPERVISION.GetInfos", ServiceAnswer::result(infos({{"FoCorvel", "READY"}})));
    addQueue("FoCorvel", kCorvel, "0");
    addQueue("FoUnknown", kUnknown);

    const Device device = DeviceFinder::findOne("FoCorvel");
    ASSERT_FALSE(device.isEmpty());
    EXPECT_EQ(device.name(), "FoCorvel");
    EXPECT_EQ(device.model(), NUVARA_MODEL_CORVEL_2);
    EXPECT_EQ(device.link(), NUVARA_LINK_NETWORK);
    EXPECT_FALSE(device.isSupervised()) << "findOne keeps the configuration folder's flag";
    EXPECT_EQ(service.requestCount("SUPERVISION.GetInfos"), 0u);

    // Wrong case, a trailing blank, a queue that exists but has no known model, and a name without
    // a queue: each gives an empty device rather than a partly filled one.
    for (const char* name : {"focorvel", "FOCORVEL", "FoCorvel ", "FoUnknown", "NoSuchQueue", ""}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(DeviceFinder::findOne(name).isEmpty());
    }
}

TEST_F(DeviceFinderQueues, NoRequestWhenNoPrinterIsManaged)
{
    ServiceStandIn service(root());
    // READY would mark both printers as supervised, even unmanaged ones, so an empty result below
    // also shows that the service had no say.
    service.answer("SUPERVISION.GetInfos",
                   ServiceAnswer::result(infos({{"NmCorvel", "READY"}, {"NmTalmo", "READY"}})));
    addQueue("NmCorvel", kCorvel, "0");
    // Just the leading "0" counts, so the words after it do not make the printer managed.
    addQueue("NmTalmo", kTalmo, "0 no");

    const std::vector<Device> all = DeviceFinder::findAll({}, true);
    EXPECT_EQ(namesOf(all), (std::vector<std::string>{"NmCorvel", "NmTalmo"}));
    EXPECT_TRUE(supervisedOf(all).empty());
    // Counts requests of every method, not just GetInfos.
    EXPECT_EQ(service.requests().size(), 0u);
}

TEST_F(DeviceFinderQueues, ManagedPrintersStayUnsupervisedWhenTheServiceIsDown)
{
    addQueue("DnCorvel", kCorvel);
    addQueue("DnTalmo", kTalmo);
    addQueue("DnOther", kCorvel, "0");

    // Nothing listens at the service's socket.
    std::vector<Device> all = DeviceFinder::findAll({}, true);
    EXPECT_EQ(namesOf(all), (std::vector<std::string>{"DnCorvel", "DnOther", "DnTalmo"}));
    // With completion, a managed printer does not keep its flag when the service cannot be
    // reached: the flag from the folder decides whether to ask, and a reply is needed to be
    // supervised.
    EXPECT_TRUE(supervisedOf(all).empty());

    // A service that hangs up, or answers an error or a text: one request per device.
    for (const ServiceAnswer& answer : {ServiceAnswer::hangUp(), ServiceAnswer::error(1100, "unknown"),
                                        ServiceAnswer::result("READY"), ServiceAnswer::raw("not json")}) {
        ServiceStandIn service(root());
        service.answer("SUPERVISION.GetInfos", answer);
        all = DeviceFinder::findAll({}, true);
        EXPECT_EQ(all.size(), 3u);
        EXPECT_TRUE(supervisedOf(all).empty());
        const auto requests = service.requests("SUPERVISION.GetInfos");
        // Three requests for three devices: DnOther is unmanaged but asks too, because the other
        // two are managed and no reply has marked it.
        EXPECT_EQ(requests.size(), 3u);
        for (const auto& request : requests) {
            // Fatal, because the parameters are dereferenced on the next line.
            ASSERT_FALSE(request.params.isNull());
            EXPECT_EQ(request.params->size(), 0u) << "asked without parameters";
        }
    }
}

TEST_F(DeviceFinderQueues, ServiceDecidesByNameAndMajorState)
{
    addQueue("SvAlpha", kCorvel);    // managed
    addQueue("SvBeta", kTalmo, "0"); // not managed
    addQueue("SvGamma", kCorvel);    // managed

    struct Case
    {
        const char* what;
        Poco::JSON::Object::Ptr reply;
        std::vector<std::string> supervised;
        std::size_t requests; // one per device that no earlier reply marked
    };
    // A reply whose entries bear the right names but hold nothing to decide by: no major, an empty
    // major, and a text where an object belongs. Each has to leave its printer unsupervised
    // without upsetting the others.
    Poco::JSON::Object::Ptr odd = new Poco::JSON::Object;
    {
        Poco::JSON::Object::Ptr noMajor = new Poco::JSON::Object;
        noMajor->set("model", "Nuvara Corvel 2");
        Poco::JSON::Object::Ptr emptyMajor = new Poco::JSON::Object;
        emptyMajor->set("major", "");
        odd->set("SvAlpha", noMajor);
        odd->set("SvBeta", emptyMajor);
        odd->set("SvGamma", "READY"); // not an object
    }
    // The devices ask in list order, and one that an earlier reply marked supervised is skipped.
    // First case: SvAlpha asks and the reply marks SvBeta, OFF leaves SvAlpha unmarked, SvBeta is
    // skipped, SvGamma asks: 2 requests. In the second, SvAlpha's reply marks all three: 1
    // request. Where no reply marks a printer, all three ask: 3 requests.
    const std::vector<Case> cases = {
        {"OFF leaves unsupervised, READY supervises even an unmanaged printer",
         infos({{"SvAlpha", "OFF"}, {"SvBeta", "READY"}}),
         {"SvBeta"},
         2},
        {"every major other than OFF",
         infos({{"SvAlpha", "WARNING"}, {"SvBeta", "ERROR"}, {"SvGamma", "READY"}}),
         {"SvAlpha", "SvBeta", "SvGamma"},
         1},
        {"names compare exactly",
         infos({{"svalpha", "READY"}, {"SVGAMMA", "READY"}, {"SvGamma ", "READY"}}),
         {},
         3},
        {"printers the finder did not list are ignored",
         infos({{"SvGhost", "READY"}, {"SvGamma", "READY"}}),
         {"SvGamma"},
         2},
        {"members without a usable major", odd, {}, 3},
        {"no printer", infos({}), {}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, since the request count checked below must cover this case
        // alone.
        ServiceStandIn service(root());
        service.answer("SUPERVISION.GetInfos", ServiceAnswer::result(c.reply));
        const std::vector<Device> all = DeviceFinder::findAll({}, true);
        // The service decides on the flag and not on the list: printers it does not name stay in,
        // and SvGhost, which has no queue, is not added.
        EXPECT_EQ(namesOf(all), (std::vector<std::string>{"SvAlpha", "SvBeta", "SvGamma"}));
        EXPECT_EQ(supervisedOf(all), c.supervised);
        EXPECT_EQ(service.requestCount("SUPERVISION.GetInfos"), c.requests);
    }
}

TEST_F(DeviceFinderQueues, EachDeviceAsksItsOwnService)
{
    addQueue("OwnAddress", kCorvel);
    setConfigFile("OwnAddress", "srvAddress", "Trmx2Server07\n");
    addQueue("OwnDefault", kTalmo, "0");

    ServiceStandIn brandDefault(root());
    // The replies are crossed on purpose: each service names the printer that is not configured
    // for it. The supervised names thus reveal which service was asked: "OwnDefault" can come only
    // from Trmx2Server07, "OwnAddress" only from the default.
    brandDefault.answer("SUPERVISION.GetInfos", ServiceAnswer::result(infos({{"OwnAddress", "READY"}})));
    ServiceStandIn own(root(), "Trmx2Server07");
    own.answer("SUPERVISION.GetInfos", ServiceAnswer::result(infos({{"OwnDefault", "READY"}})));

    const std::vector<Device> all = DeviceFinder::findAll({}, true);
    ASSERT_EQ(namesOf(all), (std::vector<std::string>{"OwnAddress", "OwnDefault"}));
    // OwnAddress asks Trmx2Server07, which marks OwnDefault; nobody asks the default.
    EXPECT_EQ(supervisedOf(all), std::vector<std::string>{"OwnDefault"});
    // One request in all: OwnAddress comes first in the list and asks, and OwnDefault, marked by
    // that reply, no longer needs to. OwnAddress is not named in the reply and so ends up
    // unsupervised, although its folder has it as managed.
    EXPECT_EQ(own.requestCount("SUPERVISION.GetInfos"), 1u);
    EXPECT_EQ(brandDefault.requestCount("SUPERVISION.GetInfos"), 0u);
}
