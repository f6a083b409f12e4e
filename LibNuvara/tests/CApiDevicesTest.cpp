// The device list of the function interface over the queues of a private
// cupsd, and the card functions of a Kivra printer, against the printer
// emulator.

#include "capi/nuvara_p.h"
#include <nuvara/c/nuvara.h>
#include <nuvara/com/Device.h>

#include "ConnectionTestSupport.h"

#include "nuvemu/Emulator.h"
#include "nuvtest/ServiceStandIn.h"
#include "nuvtest/SuiteCupsd.h"
#include "nuvtest/TestRoot.h"

#include <Poco/JSON/Object.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Make-and-model texts as a queue carries them. The model is recognised from this text, and the
// part after "v" becomes the driver version: "v1.4.0" is listed as "1.4.0".
const char* const kCorvel = "Nuvara Corvel 2 CUPS v1.4.0";
const char* const kTalmo = "Nuvara Talmo 2 Classic CUPS v2.0";
const char* const kKivra = "Nuvara Kivra2 CUPS v1.1";

// Copies the names into strings, so that one comparison covers both the names and their order.
std::vector<std::string> namesOf(const nuvara_device_s* devices, int count)
{
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        names.emplace_back(devices[i].name);
    }
    return names;
}

// The printer commands of a card move, without the error-management switch
// around it.
std::vector<std::string> cardCommands(const nuvemu::Printer& printer)
{
    std::vector<std::string> out;
    for (const std::string& c : conntest::printerCommands(printer.commands())) {
        // rfind with start 0 drops a command only if it begins with "Rem" or "Pem".
        if (c.rfind("Rem", 0) != 0 && c.rfind("Pem", 0) != 0) {
            out.push_back(c);
        }
    }
    return out;
}

// One private scheduler and one NUVARA_ROOT for the test program; every test
// uses queue names of its own and removes its queues at the end.
class CApiDevices : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite, so the tests share one scheduler and its
    // queues must not overlap.
    static void SetUpTestSuite() { nuvtest::SuiteCupsd::start("nuvcapidev"); }
    static void TearDownTestSuite() { nuvtest::SuiteCupsd::stop(); }
    void SetUp() override { NUVTEST_REQUIRE_SUITE_CUPSD(); }

    void addQueue(const std::string& name, const std::string& deviceUri, const std::string& makeAndModel,
                  const std::string& info = {})
    {
        queues_.add(name, deviceUri, makeAndModel, info);
    }

    // Declared before queues_, so it is destroyed after them: the queues go while the printer they
    // point to still exists.
    nuvemu::Emulator emu;

private:
    nuvtest::SuiteCupsd::Queues queues_;
};

} // namespace

TEST_F(CApiDevices, ListHoldsEveryQueueOfAKnownModel)
{
    addQueue("DevCorvel", emu.uri(), kCorvel, "Front desk");
    // A queue with an empty make and model matches no known model. It is left out, which is why
    // three queues give a count of 2.
    addQueue("DevRaw", emu.uri(), "");
    addQueue("DevTalmo", "usb://Nuvara/Talmo%202?serial=T1", kTalmo);

    nuvara_device_s* devices = nullptr;
    // The model list ends with 0. With the 0 in first place there is no filter, and each
    // recognised queue is listed.
    const int count = nuvara_get_devices(&devices, 0);
    // Fatal, because devices[0] and devices[1] are read below.
    ASSERT_EQ(count, 2);
    ASSERT_NE(devices, nullptr);
    EXPECT_EQ(namesOf(devices, count), (std::vector<std::string>{"DevCorvel", "DevTalmo"}));

    const nuvara_device_s& corvel = devices[0];
    EXPECT_STREQ(corvel.id, "DevCorvel");
    // The display name is the info text of the queue, while id and name are both the queue name.
    EXPECT_STREQ(corvel.displayName, "Front desk");
    EXPECT_EQ(corvel.uri, emu.uri());
    EXPECT_EQ(corvel.mark, NUVARA_MARK_NUVARA);
    EXPECT_EQ(corvel.model, NUVARA_MODEL_CORVEL_2);
    EXPECT_EQ(corvel.link, NUVARA_LINK_NETWORK);
    EXPECT_TRUE(corvel.isOnline);
    // Managed, but no service answers here.
    EXPECT_FALSE(corvel.isSupervised);
    EXPECT_STREQ(corvel.driverVersion, "1.4.0");

    const nuvara_device_s& talmo = devices[1];
    EXPECT_EQ(talmo.model, NUVARA_MODEL_TALMO_2_CLASSIC);
    EXPECT_EQ(talmo.link, NUVARA_LINK_USB);
    EXPECT_STREQ(talmo.uri, "usb://Nuvara/Talmo%202?serial=T1");

    // A listed name opens its printer.
    nuvara_ctx* ctx = nuvara_open_with_mode(corvel.name, NUVARA_OPEN_MODE_DIRECT);
    ASSERT_NE(ctx, nullptr);
    char reply[64] = {};
    // 3 is the length of "Rfv". A positive result is the length of the reply.
    EXPECT_GT(nuvara_command(ctx, "Rfv", 3, reply, sizeof reply), 0);
    EXPECT_STREQ(reply, "5.1.14");
    nuvara_close(ctx);
    // The caller owns the array and gives it back with one call. A null pointer is accepted as
    // well.
    nuvara_free_devices(devices);
    nuvara_free_devices(nullptr);
}

TEST_F(CApiDevices, SupervisedFlagIsTheServicesAnswer)
{
    addQueue("SvCorvel", emu.uri(), kCorvel);
    addQueue("SvTalmo", emu.uri(), kTalmo);
    nuvtest::ServiceStandIn service(nuvtest::SuiteCupsd::root());
    Poco::JSON::Object::Ptr printers = new Poco::JSON::Object;
    Poco::JSON::Object::Ptr ready = new Poco::JSON::Object;
    ready->set("major", "READY");
    ready->set("minor", "PRINTER_READY");
    // The answer is keyed by queue name. Only SvTalmo is in it, so SvCorvel is listed as not
    // supervised although its model is known.
    printers->set("SvTalmo", ready);
    service.answer("SUPERVISION.GetInfos", nuvtest::ServiceAnswer::result(printers));

    nuvara_device_s* devices = nullptr;
    ASSERT_EQ(nuvara_get_devices(&devices, 0), 2);
    EXPECT_EQ(namesOf(devices, 2), (std::vector<std::string>{"SvCorvel", "SvTalmo"}));
    EXPECT_FALSE(devices[0].isSupervised);
    EXPECT_TRUE(devices[1].isSupervised);
    nuvara_free_devices(devices);
}

TEST_F(CApiDevices, ModelsBeforeTheZeroFilterTheList)
{
    addQueue("FiCorvel", emu.uri(), kCorvel);
    addQueue("FiTalmo", emu.uri(), kTalmo);

    struct Case
    {
        std::vector<nuvara_model_e> models;
        std::vector<std::string> names;
    };
    // The third case names the models in the opposite order to the expected queues: the filter
    // selects and does not sort. The last asks for a model without a queue.
    const Case cases[] = {
        {{NUVARA_MODEL_TALMO_2_CLASSIC}, {"FiTalmo"}},
        {{NUVARA_MODEL_CORVEL_2}, {"FiCorvel"}},
        {{NUVARA_MODEL_TALMO_2_CLASSIC, NUVARA_MODEL_CORVEL_2}, {"FiCorvel", "FiTalmo"}},
        {{NUVARA_MODEL_KIVRA2}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.models));
        // The pointer starts on a dummy record, so a null afterwards proves that the function
        // wrote it.
        nuvara_device_s stale{};
        nuvara_device_s* devices = &stale;
        int count = -1;
        // A variable argument list cannot be filled from a vector, so each list length has its own
        // call. Any other length would leave count at -1 and fail.
        switch (c.models.size()) {
        case 1:
            count = nuvara_get_devices(&devices, c.models[0], 0);
            break;
        case 2:
            count = nuvara_get_devices(&devices, c.models[0], c.models[1], 0);
            break;
        }
        EXPECT_EQ(count, static_cast<int>(c.names.size()));
        if (c.names.empty()) {
            EXPECT_EQ(devices, nullptr);
        } else {
            EXPECT_EQ(namesOf(devices, count), c.names);
        }
        // The dummy lives on the stack and must not be freed. It is still in the pointer only if
        // the call never set it.
        nuvara_free_devices(devices == &stale ? nullptr : devices);
    }
}

TEST_F(CApiDevices, LongTextsAreCutToTheirFields)
{
    const std::string info(300, 'i');
    const std::string uri = emu.uri() + "/" + std::string(600, 'u');
    addQueue("CutCorvel", uri, kCorvel, info);

    nuvara_device_s* devices = nullptr;
    ASSERT_EQ(nuvara_get_devices(&devices, 0), 1);
    // 300 characters are cut to 255, which leaves room for the terminator. The URI is cut to 511
    // in the same way.
    EXPECT_EQ(std::string(devices[0].displayName), info.substr(0, 255));
    EXPECT_EQ(std::string(devices[0].uri), uri.substr(0, 511));
    nuvara_free_devices(devices);
}

// No queue name reaches 255 characters (CUPS stops at 127): the record of a
// device with longer texts.
TEST(CApiDeviceRecord, EveryTextIsCutToItsFieldWithItsTerminator)
{
    nuvara::Device device;
    device.setId(std::string(200, 'd'));
    device.setName(std::string(300, 'n'));
    // 256 is one character more than the field can hold beside its terminator. The URI with 512
    // and the version with 128 are also one over.
    device.setDisplayName(std::string(256, 'i'));
    device.setUri(std::string(512, 'u'));
    device.setDriverVersion(std::string(128, '9'));
    device.setModel(NUVARA_MODEL_CORVEL_2);
    device.setLink(NUVARA_LINK_USB);
    device.setOnline(true);

    nuvara_device_s record;
    // With the record filled with 0x5A, a missing terminator would let the text run on into the
    // fill, and a flag left unset would not read as false.
    std::memset(&record, 0x5A, sizeof record);
    _nuvara_device_record(device, &record);
    EXPECT_EQ(std::string(record.id), std::string(127, 'd'));
    EXPECT_EQ(std::string(record.name), std::string(255, 'n'));
    EXPECT_EQ(std::string(record.displayName), std::string(255, 'i'));
    EXPECT_EQ(std::string(record.uri), std::string(511, 'u'));
    EXPECT_EQ(std::string(record.driverVersion), std::string(127, '9'));
    EXPECT_EQ(record.model, NUVARA_MODEL_CORVEL_2);
    EXPECT_EQ(record.link, NUVARA_LINK_USB);
    EXPECT_TRUE(record.isOnline);
    EXPECT_FALSE(record.isSupervised);

    // A name that fits is copied whole.
    device.setName(std::string(255, 'n'));
    // 255 characters is the longest name that fits, so nothing may be lost at this edge.
    _nuvara_device_record(device, &record);
    EXPECT_EQ(std::string(record.name), std::string(255, 'n'));
}

TEST_F(CApiDevices, KivraPrinterEjectsWithItsOwnCommand)
{
    addQueue("KivraDesk", emu.uri(), kKivra);
    // By its queue in either mode (no service supervises the model), and by a
    // URI that names the model.
    struct Case
    {
        std::string name;
        nuvara_open_mode_e mode;
    };
    const Case cases[] = {
        {"KivraDesk", NUVARA_OPEN_MODE_DIRECT},
        {"KivraDesk", NUVARA_OPEN_MODE_AUTOMATIC},
        {emu.uri() + "?type=nuvara&modelId=48", NUVARA_OPEN_MODE_DIRECT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared before the open, so a card command sent while opening would also show up in the
        // list below.
        emu.printer().clearRecord();
        nuvara_ctx* ctx = nuvara_open_with_mode(c.name.c_str(), c.mode);
        ASSERT_NE(ctx, nullptr);
        EXPECT_EQ(nuvara_get_model(ctx), NUVARA_MODEL_KIVRA2);
        EXPECT_EQ(nuvara_eject(ctx), 0);
        // This model ejects with "Se", where the printer in CApiTest.cpp answers the same call
        // with "Sce".
        EXPECT_EQ(cardCommands(emu.printer()), std::vector<std::string>{"Se"});
        // The other positions keep their commands.
        emu.printer().clearRecord();
        EXPECT_EQ(nuvara_insert(ctx), 0);
        EXPECT_EQ(nuvara_reject(ctx), 0);
        EXPECT_EQ(cardCommands(emu.printer()), (std::vector<std::string>{"Si", "Ser"}));
        nuvara_close(ctx);
    }
}
