// The connection factory (by URI, printer name or device record), the
// connection base's own operations and the defaults of the operations a
// family does not implement.

#include "com/usb/MtarUsbConnectionIo.h"
#include "com/usb/UsbConnection.h"
#include <nuvara/c/nuvara_rc.h>
#include <nuvara/com/Connection.h>
#include <nuvara/com/Device.h>
#include <nuvara/com/MtarConnection.h>
#include <nuvara/com/io/MtarIpConnectionIo.h>

#include "ConnectionTestSupport.h"
#include "MtarTestSupport.h"
#include "nuvtest/ServiceStandIn.h"

#include <gtest/gtest.h>

using nuvara::Connection;
using nuvara::MtarConnection;
using nuvara::NuvConnection;
using Strings = std::vector<std::string>;

namespace {

// The length is given because the bytes hold zeros; from the literal alone the string would end
// after two bytes. The second byte is the letter n, under which the emulator lists the probe once
// it is set up as a Montaro printer.
const std::string kMontaroProbe("\x1C\x6E\x00\x00\x00\x00", 6);

} // namespace

class ConnectionFactory : public conntest::EmulatorConnection
{
protected:
    // A query brings its own question mark, as it is appended as it stands.
    std::string uri(const std::string& query = "") { return emu.uri() + query; }
};

TEST(ConnectionNames, OnlyLowerCaseSchemesMakeAUri)
{
    struct Case
    {
        const char* text;
        bool uri;
    };
    const Case cases[] = {
        {"socket://127.0.0.1:9100", true},
        {"usb://Nuvara/Corvel", true},
        {"model://x", true},
        {"SOCKET://127.0.0.1", false},
        {"Socket://h", false},
        {"socket://", false},
        {"Card Printer 1", false},
        {"socket:/h", false},
        {"1a://h", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Connection::nameIsUri(c.text), c.uri) << c.text;
    }
}

TEST_F(ConnectionFactory, UriWithoutFamilyProbesMontaroFirstThenText)
{
    std::unique_ptr<Connection> connection = Connection::build(uri(), NUVARA_OPEN_MODE_AUTOMATIC);
    ASSERT_NE(connection, nullptr);
    EXPECT_EQ(connection->type(), NUVARA_TYPE_NUVARA);
    EXPECT_NE(dynamic_cast<NuvConnection*>(connection.get()), nullptr);
    EXPECT_FALSE(connection->isOpen()); // the caller opens it

    const auto exchanges = printer().exchanges();
    ASSERT_GE(exchanges.size(), 2u);
    EXPECT_EQ(exchanges[0].received, kMontaroProbe);
    ASSERT_EQ(exchanges[0].frames.size(), 1u);
    // The emulator of a text printer files the probe as data, so the command list below has "Rok"
    // alone.
    EXPECT_EQ(exchanges[0].frames[0].kind, nuvemu::Frame::Kind::Data);
    EXPECT_EQ(conntest::printerCommands(printer().commands()), (Strings{"Rok"}));
}

TEST_F(ConnectionFactory, AMontaroAnswerToTheProbeSelectsTheMontaroFamily)
{
    mtartest::makeMontaro(emu);
    std::unique_ptr<Connection> connection = Connection::build(uri(), NUVARA_OPEN_MODE_AUTOMATIC);
    ASSERT_NE(connection, nullptr);
    EXPECT_EQ(connection->type(), NUVARA_TYPE_MONTARO);
    auto* montaro = dynamic_cast<MtarConnection*>(connection.get());
    ASSERT_NE(montaro, nullptr);
    EXPECT_NE(dynamic_cast<nuvara::MtarIpConnectionIo*>(montaro->mtarIo()), nullptr);
    EXPECT_FALSE(connection->isOpen());

    // The probe alone, answered with the whole user record.
    const auto exchanges = printer().exchanges();
    // One exchange means that a fitting answer ends the probing: "Rok" was not sent.
    ASSERT_EQ(exchanges.size(), 1u);
    EXPECT_EQ(exchanges[0].received, kMontaroProbe);
    // The header takes six bytes; the record behind it is not compared.
    EXPECT_EQ(exchanges[0].sent.substr(0, 6), mtartest::header('n', 24));

    // Opened by the caller, it talks to the printer.
    ASSERT_TRUE(connection->open());
    // Cleared first, so the 0x11 below must come from the printer's answer.
    nuvara::MtarStatusInfo status{};
    EXPECT_TRUE(montaro->getPrinterStatusInfo(&status));
    EXPECT_EQ(status.state, 0x11);
}

TEST_F(ConnectionFactory, AnotherAnswerToTheMontaroProbeMovesOnToTheTextFamily)
{
    // A printer that answers both families; its answer to the probe is not
    // one of a Montaro printer.
    mtartest::makeMontaro(emu);
    // One answer has a whole header, but with another letter than the probe's n; the other breaks
    // off after 4 of the 6 header bytes. Neither may end the look-up as a failure, since the same
    // printer can still answer "Rok".
    const nuvemu::Fault faults[] = {
        nuvemu::Fault::garbageReply(mtartest::header('P', 0)),
        nuvemu::Fault::cutReply(4),
    };
    for (const nuvemu::Fault& fault : faults) {
        SCOPED_TRACE(fault.toString());
        // Empties the record of the round before, so that the exact list "n", "Rok" below stands
        // for one build.
        printer().clearRecord();
        printer().faultOn("n", fault);
        std::unique_ptr<Connection> connection = Connection::build(uri(), NUVARA_OPEN_MODE_AUTOMATIC);
        ASSERT_NE(connection, nullptr);
        EXPECT_EQ(connection->type(), NUVARA_TYPE_NUVARA);
        const auto exchanges = printer().exchanges();
        ASSERT_GE(exchanges.size(), 2u);
        EXPECT_EQ(exchanges[0].received, kMontaroProbe);
        EXPECT_EQ(conntest::printerCommands(printer().commands()), (Strings{"n", "Rok"}));
    }
}

TEST_F(ConnectionFactory, ProbeThatNobodyAnswersGivesNull)
{
    // Not every answer to "Rok" will do: an error text and the single letter "O" both count as no
    // printer of this family. The emulator is not a Montaro printer here, so the first probe finds
    // nothing either, and the caller gets null rather than a connection to try.
    printer().setReply("Rok", "ERR UNKNOWN COMMAND");
    EXPECT_EQ(Connection::build(uri(), NUVARA_OPEN_MODE_DIRECT), nullptr);
    printer().setReply("Rok", "O");
    EXPECT_EQ(Connection::build(uri(), NUVARA_OPEN_MODE_DIRECT), nullptr);
    nuvtest::DeadPort dead(nuvtest::DeadPort::Kind::Refusing);
    EXPECT_EQ(Connection::build(dead.uri(), NUVARA_OPEN_MODE_AUTOMATIC), nullptr);
}

TEST_F(ConnectionFactory, FamilyFromTheQueryBuildsWithoutExchange)
{
    struct Case
    {
        const char* query;
        bool text;
    };
    // The first parameter that names a family decides. In "?model=Corvel%202&type=montaro" that is
    // the model, so the text family wins; with the two swapped it is the type, and the result is a
    // Montaro connection. "disableStatus" names none and is passed over, so the modelId behind it
    // decides.
    const Case cases[] = {
        {"?type=nuvara", true},   {"?model=Corvel%202&type=montaro", true},
        {"?modelId=35", true},    {"?disableStatus=1&modelId=35&type=montaro", true},
        {"?type=montaro", false}, {"?type=montaro&model=Corvel%202", false},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Connection> connection = Connection::build(uri(c.query), NUVARA_OPEN_MODE_DIRECT);
        ASSERT_NE(connection, nullptr) << c.query;
        EXPECT_FALSE(connection->isOpen());
        if (c.text) {
            EXPECT_EQ(connection->type(), NUVARA_TYPE_NUVARA) << c.query;
        } else {
            EXPECT_EQ(connection->type(), NUVARA_TYPE_MONTARO) << c.query;
            EXPECT_NE(dynamic_cast<MtarConnection*>(connection.get()), nullptr) << c.query;
        }
        // A probe would have left an exchange in the record, so an empty one shows that the query
        // was taken at its word.
        EXPECT_TRUE(printer().exchanges().empty()) << c.query;
    }
}

TEST_F(ConnectionFactory, RefusedUris)
{
    for (const char* text : {"http://h", "https://h/x"}) {
        EXPECT_EQ(Connection::build(text, NUVARA_OPEN_MODE_AUTOMATIC), nullptr) << text;
    }
    EXPECT_TRUE(logged("Error|HTTP connections are not supported in this version of the libnuvara"))
        << logText();
    // The log still holds the HTTP message just checked, so the search for a new one starts at the
    // present end. "secure" is refused without that message.
    const std::size_t before = logText().size();
    EXPECT_EQ(Connection::build("secure://127.0.0.1", NUVARA_OPEN_MODE_AUTOMATIC), nullptr);
    EXPECT_EQ(logText().find("HTTP connections", before), std::string::npos);

    // Refused with and without a family in the query, and before the probe, as the empty record at
    // the end shows.
    EXPECT_EQ(Connection::build(uri(), NUVARA_OPEN_MODE_SUPERVISED), nullptr);
    EXPECT_EQ(Connection::build(uri("?type=nuvara"), NUVARA_OPEN_MODE_SUPERVISED), nullptr);
    EXPECT_TRUE(logged("Error|open with uri and mode SUPERVISED is not supported")) << logText();
    EXPECT_TRUE(printer().exchanges().empty());
}

TEST_F(ConnectionFactory, CapitalSchemeIsAPrinterName)
{
    std::string text = uri();
    // Replaces the six letters of "socket" and leaves the address behind them as it was. The text
    // is then taken for a printer name, gives no connection and is named in the log.
    text.replace(0, 6, "SOCKET");
    EXPECT_EQ(Connection::build(text, NUVARA_OPEN_MODE_AUTOMATIC), nullptr);
    EXPECT_TRUE(printer().exchanges().empty());
    EXPECT_NE(logText().find(text), std::string::npos) << logText();
}

TEST_F(ConnectionFactory, MontaroTypeOnUsbBuildsWithoutTouchingTheBus)
{
    // The type stands behind "serial", which names no family, and still decides.
    const std::string text = "usb://Nuvara/Printer?serial=1&type=montaro";
    std::unique_ptr<Connection> connection = Connection::build(text, NUVARA_OPEN_MODE_AUTOMATIC);
    ASSERT_NE(connection, nullptr);
    EXPECT_EQ(connection->type(), NUVARA_TYPE_MONTARO);
    auto* montaro = dynamic_cast<MtarConnection*>(connection.get());
    ASSERT_NE(montaro, nullptr);
    auto* usb = dynamic_cast<nuvara::MtarUsbConnectionIo*>(montaro->mtarIo());
    ASSERT_NE(usb, nullptr);
    EXPECT_EQ(usb->uri(), text);
    // No device context was taken: the bus was not looked at.
    EXPECT_EQ(usb->connection().context(), nullptr);
    EXPECT_FALSE(connection->isOpen());

    // A Montaro type on a scheme the Montaro channels do not know.
    EXPECT_EQ(Connection::build("lpd://h/q?type=montaro", NUVARA_OPEN_MODE_AUTOMATIC), nullptr);
}

TEST(ConnectionFromDevice, Refusals)
{
    struct Case
    {
        int model;
        nuvara_open_mode_e mode;
    };
    // Model 0 is refused in direct mode as well, while 7 and 44 are refused for the supervised
    // mode.
    const Case cases[] = {
        {7, NUVARA_OPEN_MODE_SUPERVISED}, // Corvel: not served by the service
        {0, NUVARA_OPEN_MODE_DIRECT},
        {44, NUVARA_OPEN_MODE_SUPERVISED}, // the first Montaro model: no service either
    };
    for (const Case& c : cases) {
        nuvara::Device device;
        device.setModel(static_cast<nuvara_model_e>(c.model));
        device.setName("Card Printer 1");
        EXPECT_EQ(Connection::build(device, c.mode), nullptr) << c.model;
    }
}

TEST(ConnectionFromDevice, TheFirstMontaroModelGetsAMontaroChannelOnItsUri)
{
    struct Case
    {
        const char* uri;
        nuvara_open_mode_e mode;
        bool usb;
        const char* channelUri;
    };
    // The scheme picks the channel, and both open modes give the same one for a USB address. A
    // device without a URI falls back to its name, which becomes the address of a USB channel.
    const Case cases[] = {
        {"usb://Nuvara/Montaro?serial=MT000042", NUVARA_OPEN_MODE_AUTOMATIC, true,
         "usb://Nuvara/Montaro?serial=MT000042"},
        {"usb://Nuvara/Montaro?serial=MT000042", NUVARA_OPEN_MODE_DIRECT, true,
         "usb://Nuvara/Montaro?serial=MT000042"},
        {"socket://127.0.0.1:9100", NUVARA_OPEN_MODE_AUTOMATIC, false, "socket://127.0.0.1:9100"},
        {"", NUVARA_OPEN_MODE_DIRECT, true, "Nuvara Montaro"}, // no URI: the name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uri);
        nuvara::Device device;
        device.setModel(NUVARA_MODEL_MONTARO);
        device.setName("Nuvara Montaro");
        device.setUri(c.uri);
        std::unique_ptr<Connection> connection = Connection::build(device, c.mode);
        ASSERT_NE(connection, nullptr);
        EXPECT_EQ(connection->type(), NUVARA_TYPE_MONTARO);
        auto* montaro = dynamic_cast<MtarConnection*>(connection.get());
        ASSERT_NE(montaro, nullptr);
        if (c.usb) {
            EXPECT_NE(dynamic_cast<nuvara::MtarUsbConnectionIo*>(montaro->mtarIo()), nullptr);
        } else {
            EXPECT_NE(dynamic_cast<nuvara::MtarIpConnectionIo*>(montaro->mtarIo()), nullptr);
        }
        EXPECT_EQ(montaro->mtarIo()->uri(), c.channelUri);
        EXPECT_FALSE(connection->isOpen());
    }
}

TEST_F(ConnectionFactory, DeviceRefusalsAreLogged)
{
    nuvara::Device corvel;
    corvel.setModel(static_cast<nuvara_model_e>(7));
    // The refusal is expected for a model that is not Kvd2, so the test stops here if model 7 does
    // not fit.
    ASSERT_FALSE(corvel.isKvd2());
    EXPECT_EQ(Connection::build(corvel, NUVARA_OPEN_MODE_SUPERVISED), nullptr);
    EXPECT_TRUE(logged("Error|open with mode SUPERVISED is not supported for this printer model"))
        << logText();
}

// A null channel is refused by ConnectionBase.RefusesANullChannel.
TEST_F(ConnectionFactory, BaseOperations)
{
    auto connection = connect();
    // Starts with another value than the expected one, so DIRECT must have been written by the
    // call.
    nuvara_open_mode_e mode = NUVARA_OPEN_MODE_AUTOMATIC;
    EXPECT_EQ(connection->getOpenMode(&mode), 0);
    EXPECT_EQ(mode, NUVARA_OPEN_MODE_DIRECT);
    EXPECT_EQ(connection->getOpenMode(nullptr), NUVARA_RC_EPARAMS);
    EXPECT_TRUE(connection->isOpen());
    EXPECT_TRUE(connection->reopen());
    connection->close();
    EXPECT_FALSE(connection->isOpen());
    // close() does not give up the channel, so the same one can still be asked for.
    EXPECT_EQ(connection->io(), io_);

    // A firmware file that cannot be read: -1 and no printer traffic.
    EXPECT_EQ(connection->firmwareUpdate(root_.real("/tmp/no-such-firmware.bin"), 1000), -1);
    // Covers the steps above too: reopening and closing exchanged nothing with the printer either.
    EXPECT_TRUE(printer().exchanges().empty());
}

TEST_F(ConnectionFactory, OperationsTheTextFamilyLeavesUnsupported)
{
    // The smart-card slots keep the base's answer in the text family.
    auto connection = connect();
    Connection& c = *connection;
    char atr[1][33] = {};
    char apdu[4] = {};
    // The calls get null lists and zeros and still give the same answer, so the missing support is
    // reported whatever the arguments are.
    const int results[] = {
        c.getPCSCList(nullptr, 0, 0),
        c.getPCSCStatus(nullptr, 0, 0),
        c.getPCSCEncoderStatus(1, nullptr, 0),
        c.getPCSCAtr(1, atr, 0),
        c.waitCardPresent(1, 0),
        c.waitCardAbsent(1, 0),
        c.connectPCSC(1, static_cast<nuvara_pcsc_protocol_e>(0), 0),
        c.sendPCSCApdu(1, apdu, sizeof apdu, apdu, sizeof apdu, 0),
        c.disconnectPCSC(1, static_cast<nuvara_pcsc_disposition_e>(0), 0),
    };
    for (std::size_t i = 0; i < std::size(results); ++i) {
        EXPECT_EQ(results[i], NUVARA_RC_EUNSUPPORTED) << "operation " << i;
    }
    EXPECT_TRUE(printer().exchanges().empty());
}

TEST_F(ConnectionFactory, DeviceRecordGivesATextConnectionOnTheChosenRoute)
{
    nuvara::Device corvel;
    corvel.setModel(static_cast<nuvara_model_e>(35));
    corvel.setName(kPrinter);
    corvel.setLink(NUVARA_LINK_NETWORK);
    corvel.setUri(uri());
    std::unique_ptr<Connection> connection = Connection::build(corvel, NUVARA_OPEN_MODE_DIRECT);
    ASSERT_NE(connection, nullptr);
    EXPECT_EQ(connection->type(), NUVARA_TYPE_NUVARA);
    ASSERT_TRUE(connection->open());
    char reply[32] = {};
    // The return value is the length of the reply without its closing zero: "5.1.14" has 6
    // characters.
    EXPECT_EQ(connection->sendCommand("Rfv", reply, sizeof reply, 30000), 6);
    EXPECT_STREQ(reply, "5.1.14");
    nuvara_open_mode_e mode{};
    EXPECT_EQ(connection->getOpenMode(&mode), 0);
    EXPECT_EQ(mode, NUVARA_OPEN_MODE_DIRECT);

    // A managed printer of a supervised model, the service answering: the
    // automatic mode goes through the service.
    nuvtest::ServiceStandIn service(root_);
    // The reply repeats the text of the echo request, the sign that the service is answering.
    service.answer("ECHO.Echo", nuvtest::ServiceAnswer::result("Are you running ?"));
    nuvara::Device holma;
    holma.setModel(static_cast<nuvara_model_e>(26));
    holma.setName(kPrinter);
    holma.setLink(NUVARA_LINK_NETWORK);
    holma.setUri(uri());
    holma.setSupervised(true);
    holma.setSrvAddress(service.address());
    std::unique_ptr<Connection> supervised = Connection::build(holma, NUVARA_OPEN_MODE_AUTOMATIC);
    ASSERT_NE(supervised, nullptr);
    // The route is settled by build(), so the mode can be read before open(). The variable still
    // holds DIRECT from the first connection, so SUPERVISED is a fresh answer.
    EXPECT_EQ(supervised->getOpenMode(&mode), 0);
    EXPECT_EQ(mode, NUVARA_OPEN_MODE_SUPERVISED);
}
