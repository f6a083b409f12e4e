// The Montaro connection: get and set requests on the wire, records and
// settings through the emulator, replies that lie, pass-through commands,
// printer information and status, and the printer reset.

#include <nuvara/c/nuvara_rc.h>
#include <nuvara/com/MtarConnection.h>
#include <nuvara/com/MtarHwStatus.h>
#include <nuvara/com/NuvHwStatus.h>
#include <nuvara/com/info/PrinterInfo.h>

#include "EmulatorIoSupport.h"
#include "MtarTestSupport.h"
#include "StatusTestSupport.h"
#include "nuvtest/ManualClock.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>

using mtartest::ScriptedPrinter;
using nuvara::MtarConnection;
using Answer = ScriptedPrinter::Answer;
using MontaroState = nuvemu::MontaroState;

namespace {

// The data byte swaps its meaning between request and answer. A reservation request ends in 1 and
// is granted with 2, while a release request ends in 2 and is confirmed with 1. Mixing up the two
// constants in a script makes both steps fail.
const std::string kReserved = mtartest::bytes({0x1C, 0x3D, 0, 0, 0, 1, 2});
const std::string kReleased = mtartest::bytes({0x1C, 0x3D, 0, 0, 0, 1, 1});

// A Montaro printer on the emulator and an opened connection to it.
class MtarConnectionTest : public statustest::LogCapture
{
protected:
    void SetUp() override
    {
        // This override hides the base's SetUp(), so it has to be called by hand before anything
        // else in the fixture is set up.
        LogCapture::SetUp();
        // The emulator is turned into a Montaro before the connection is made, so no request can
        // meet it in its earlier form.
        mtartest::makeMontaro(emu);
        connection = mtartest::connectTo(emu.uri());
        ASSERT_TRUE(connection->isOpen());
    }

    // Returns a copy of the printer's state at this moment. A test can keep one as its "before"
    // picture, but must call again to see a later change, and writing to the copy does not reach
    // the printer.
    MontaroState montaro() { return emu.printer().state().montaro; }
    void edit(const std::function<void(MontaroState&)>& change)
    {
        // The change is made inside update(), on the printer's own state. Doing it on what
        // montaro() returns would alter a temporary and nothing else.
        emu.printer().update([&](nuvemu::PrinterState& s) { change(s.montaro); });
    }
    // One letter for each exchange so far, in order, so a whole sequence fits in one comparison: a
    // set request with its reservation reads "=po=". Lengths and data are not in it; tests that
    // care about those look at the exchanges themselves.
    std::string letters() { return mtartest::lettersOf(emu.printer().exchanges()); }

    // Members are built in this order and destroyed in reverse. The connection therefore goes
    // first, while the emulator it talks to is still there, and the CUPS guard outlives both.
    iotest::NoCupsServer noCups_;
    nuvemu::Emulator emu;
    std::unique_ptr<MtarConnection> connection;
};

// The same, on a scripted printer.
class MtarScriptedTest : public statustest::LogCapture
{
};

} // namespace

TEST_F(MtarConnectionTest, AGetRequestOnTheWire)
{
    // The buffer is longer than the one byte asked for and filled with a marker, so a write past
    // the reply would show at data[1]. In the same way, 99 in the count shows that it is really
    // written.
    char data[4] = {'x', 'x', 'x', 'x'};
    unsigned long replied = 99;
    ASSERT_TRUE(connection->getRequest(MtarConnection::kGetStatusInfoCmd, 1, data, &replied));
    EXPECT_EQ(replied, 1u);
    EXPECT_EQ(data[0], '\x11');
    EXPECT_EQ(data[1], 'x'); // nothing past the reply
    const auto exchanges = emu.printer().exchanges();
    ASSERT_EQ(exchanges.size(), 1u);
    EXPECT_EQ(exchanges[0].received, mtartest::bytes({0x1C, 0x54, 0, 0, 0, 1}));
    EXPECT_TRUE(logged("Debug|getRequest: expected data size is 1 bytes")) << logText();
    EXPECT_TRUE(logged("Debug|getRequest: SUCCESS - printer replied 1 bytes")) << logText();

    // Null arguments send nothing.
    EXPECT_FALSE(connection->getRequest(nullptr, 1, data, nullptr));
    EXPECT_FALSE(connection->getRequest(MtarConnection::kGetStatusInfoCmd, 1, nullptr, nullptr));
    // The count is still 1, so both null calls were turned down before anything reached the wire.
    EXPECT_EQ(emu.printer().exchanges().size(), 1u);
}

TEST_F(MtarConnectionTest, RecordsAsThePrinterHoldsThem)
{
    // Each status byte holds 0x80 plus its own offset, so a value read back tells where it came
    // from. If cardWait is 0x80 + 41, the field lies at offset 41. The highest value, 0x80 + 59 =
    // 0xBB, still fits in a byte.
    edit([](MontaroState& m) {
        for (std::size_t i = 0; i < m.status.size(); ++i) {
            m.status[i] = static_cast<std::uint8_t>(0x80 + i);
        }
        m.sense[12] = 0x3A;
        m.service = {1, 2, 3, 4, 5, 1, 2, 4, 0, 10};
        m.ribbonFilmCard = {9, 8, 7, 6, 5, 3, 4, 0, 0, 0, 2};
    });

    nuvara::MtarStatusInfo status{};
    ASSERT_TRUE(connection->getPrinterStatusInfo(&status));
    EXPECT_EQ(status.state, 0x80);
    // Offset 31 is the last byte of the 32-byte record, so this checks that the structure is
    // filled to its end.
    EXPECT_EQ(status.reserved[30], 0x80 + 31);

    nuvara::MtarStatusInfo2 status2{};
    unsigned long replied = 0;
    ASSERT_TRUE(connection->getPrinterStatusInfo2(&status2, sizeof status2, &replied));
    EXPECT_EQ(replied, 60u);
    EXPECT_EQ(status2.cardWait, 0x80 + 41);
    EXPECT_EQ(status2.reserved2[17], 0x80 + 59);
    // The length asked for is what comes.
    nuvara::MtarStatusInfo2 part{};
    // 42 is the shortest length that still reaches cardWait at offset 41. The next byte,
    // reserved2[0] at offset 42, is not sent and keeps its initial zero.
    ASSERT_TRUE(connection->getPrinterStatusInfo2(&part, 42, &replied));
    EXPECT_EQ(replied, 42u);
    EXPECT_EQ(part.cardWait, 0x80 + 41);
    EXPECT_EQ(part.reserved2[0], 0);

    nuvara::MtarSenseInfo sense{};
    ASSERT_TRUE(connection->getPrinterSense(&sense));
    EXPECT_EQ(sense.senseCode, 0x3A);
    // The sense code is at offset 12, so a length of 13 is just enough to include it.
    ASSERT_TRUE(connection->getPrinterSense(&sense, 13, &replied));
    EXPECT_EQ(replied, 13u);

    nuvara::MtarSystemInfo system{};
    ASSERT_TRUE(connection->getPrinterSystemInfo(&system));
    // The explicit lengths make the comparison read exactly that many characters, so it does not
    // depend on a terminating zero in these fixed-width fields.
    EXPECT_EQ(std::string(system.firmwareVersion1, 4), "1234");
    EXPECT_EQ(std::string(system.firmwareVersion2, 4), "5678");
    EXPECT_EQ(std::string(system.serialNumber, 8), "MT000042");

    nuvara::MtarServiceSettings service{};
    ASSERT_TRUE(connection->getServiceSettings(&service));
    // A plain memory comparison works because the structure has the layout of the wire record,
    // byte for byte. Reordering a field or letting padding in would break it, and with it the
    // requests that copy the record whole.
    EXPECT_EQ(std::memcmp(&service, montaro().service.data(), sizeof service), 0);
    nuvara::MtarRibbonFilmCardSettings ribbon{};
    ASSERT_TRUE(connection->getRibbonFilmCardSettings(&ribbon));
    EXPECT_EQ(std::memcmp(&ribbon, montaro().ribbonFilmCard.data(), sizeof ribbon), 0);

    const auto exchanges = emu.printer().exchanges();
    // The same letter T serves the short and the long status record, and only the length in the
    // header tells them apart. The list must follow the order of the calls above.
    const std::string expected[] = {
        mtartest::header('T', 32), mtartest::header('T', 60), mtartest::header('T', 42),
        mtartest::header('S', 22), mtartest::header('S', 13), mtartest::header('Y', 52),
        mtartest::header('h', 10), mtartest::header('p', 11),
    };
    ASSERT_EQ(exchanges.size(), std::size(expected));
    for (std::size_t i = 0; i < exchanges.size(); ++i) {
        EXPECT_EQ(exchanges[i].received, expected[i]) << i;
    }
}

// A setter cannot send a single byte: the record travels whole in both directions. It therefore
// reads the record, changes one byte and writes everything back, and the reservation holds the
// printer from the read to the write.
TEST_F(MtarConnectionTest, ASetRequestHoldsThePrinterAndChangesOneByte)
{
    const auto before = montaro().ribbonFilmCard;
    // 10 is the largest debowing value accepted; 11 is refused before anything is sent. The front
    // face is at offset 5 of the record, the back face at offset 6.
    ASSERT_TRUE(connection->setDebowing(NUVARA_FACE_FRONT, 10));
    auto expected = before;
    expected[5] = 10;
    EXPECT_EQ(montaro().ribbonFilmCard, expected);
    EXPECT_FALSE(montaro().reserved);
    EXPECT_EQ(connection->getDebowing(NUVARA_FACE_FRONT), 10);

    // Reserve, read the record, write it back whole, release: each on its own
    // connection.
    const auto exchanges = emu.printer().exchanges();
    // Four exchanges belong to the set request. The fifth is the getDebowing() call just above, so
    // moving that call changes this count.
    ASSERT_EQ(exchanges.size(), 5u);
    EXPECT_EQ(exchanges[0].received, mtartest::bytes({0x1C, 0x3D, 0, 0, 0, 1, 1}));
    // The read inside a set request asks with length 0 and takes the record's size from the reply,
    // whereas getRequest() puts the size it expects in the header.
    EXPECT_EQ(exchanges[1].received, mtartest::header('p', 0));
    // The set request is one message of 17 bytes: the 6-byte header announcing 11, then the 11
    // bytes of the record with only offset 5 changed.
    std::string set = mtartest::header('o', 11);
    set.append(reinterpret_cast<const char*>(expected.data()), expected.size());
    EXPECT_EQ(exchanges[2].received, set);
    EXPECT_EQ(exchanges[3].received, mtartest::bytes({0x1C, 0x3D, 0, 0, 0, 1, 2}));
    EXPECT_TRUE(logged("Debug|setRequest: update data buffer at [5] with value '10'")) << logText();
    EXPECT_TRUE(logged("Debug|setRequest: SUCCESS")) << logText();
}

TEST_F(MtarConnectionTest, SettersWriteTheirByte)
{
    using Record = std::vector<std::uint8_t> (*)(const MontaroState&);
    // The three records are different arrays, so each is copied into a vector. One function
    // pointer type and one comparison can then serve all the cases.
    const Record service = [](const MontaroState& m) {
        return std::vector<std::uint8_t>(m.service.begin(), m.service.end());
    };
    const Record ribbon = [](const MontaroState& m) {
        return std::vector<std::uint8_t>(m.ribbonFilmCard.begin(), m.ribbonFilmCard.end());
    };
    const Record user = [](const MontaroState& m) {
        return std::vector<std::uint8_t>(m.user.begin(), m.user.end());
    };
    MtarConnection& c = *connection;
    struct Case
    {
        const char* what;
        // Some setters return 0 for success and others return true; the wrappers bring both to a
        // bool.
        std::function<bool()> set;
        Record record;
        // Offset inside the record, counted from 0 without the 6-byte header.
        std::size_t index;
        std::uint8_t value;
    };
    // The cases also fix the mappings. The on-error flag moves the output tray from offset 6 to
    // offset 7. Both card side setters share offset 10 of the ribbon record. A face other than the
    // front, such as 7, goes to the back's offset 6. A negative time is stored as its unsigned
    // byte: -3 becomes 256 - 3 = 0xFD.
    const Case cases[] = {
        {"input tray manual and command", [&] { return c.setInputTray(NUVARA_INTRAY_MANUALANDCMD, 0) == 0; },
         service, 5, 1},
        {"input tray feeder", [&] { return c.setInputTray(NUVARA_INTRAY_FEEDER, 0) == 0; }, service, 5, 0},
        {"output standard", [&] { return c.setOutputTray(NUVARA_OUTTRAY_STANDARD, false, 0) == 0; }, service,
         6, 1},
        {"output standard standby",
         [&] { return c.setOutputTray(NUVARA_OUTTRAY_STANDARDSTANDBY, false, 0) == 0; }, service, 6, 2},
        {"output error", [&] { return c.setOutputTray(NUVARA_OUTTRAY_ERROR, false, 0) == 0; }, service, 6, 3},
        {"output error standby", [&] { return c.setOutputTray(NUVARA_OUTTRAY_ERRORSTANDBY, false, 0) == 0; },
         service, 6, 4},
        {"on error standard", [&] { return c.setOutputTray(NUVARA_OUTTRAY_STANDARD, true, 0) == 0; }, service,
         7, 1},
        {"on error error standby", [&] { return c.setOutputTray(NUVARA_OUTTRAY_ERRORSTANDBY, true, 0) == 0; },
         service, 7, 4},
        {"errors by the software", [&] { return c.setErrorManagement(NUVARA_EM_SOFTWARE, 0) == 0; }, service,
         8, 0},
        {"errors by the printer", [&] { return c.setErrorManagement(NUVARA_EM_PRINTER, 0) == 0; }, service, 8,
         1},
        {"card side", [&] { return c.setCardSide(static_cast<CardSide>(2)); }, ribbon, 10, 2},
        {"eject card side", [&] { return c.setEjectCardSide(static_cast<montaro_card_side_e>(201)); }, ribbon,
         10, 201},
        {"debowing back", [&] { return c.setDebowing(NUVARA_FACE_BACK, 0); }, ribbon, 6, 0},
        {"debowing other face", [&] { return c.setDebowing(static_cast<nuvara_face_e>(7), 3); }, ribbon, 6,
         3},
        {"power save mode", [&] { return c.setPowerSaveMode(static_cast<montaro_power_save_mode_e>(4)); },
         user, 9, 4},
        {"power save time", [&] { return c.setPowerSaveTime(static_cast<char>(-3)); }, user, 10, 0xFD},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // The expected record is taken afresh from the printer, because earlier cases have already
        // changed it. All the other bytes must come back as they were, so a setter that disturbs a
        // neighbour fails too.
        auto expected = test.record(montaro());
        expected[test.index] = test.value;
        EXPECT_TRUE(test.set());
        EXPECT_EQ(test.record(montaro()), expected);
    }
}

TEST_F(MtarConnectionTest, GettersReadTheirByte)
{
    struct Case
    {
        const char* what;
        // Edits add up, since the printer is not reset between cases. "debowing back" edits
        // nothing and relies on the 8 that "debowing front" left at offset 6, so those two must
        // stay in this order.
        std::function<void(MontaroState&)> state;
        std::function<int(MtarConnection&)> get;
        int expected;
    };
    // These getters return a code and give the value through a pointer. The wrapper folds both
    // into one int: the tray when the code is 0, otherwise the code itself, which the
    // unknown-value cases expect to be -1.
    const auto inputTray = [](MtarConnection& c) {
        nuvara_intray_e tray{};
        const int rc = c.getInputTray(&tray, 0);
        return rc == 0 ? static_cast<int>(tray) : rc;
    };
    // Makes one getter for each value of the flag. The inner lambda has to capture onError by
    // value, because it is called long after this function has returned.
    const auto outputTray = [](bool onError) {
        return [onError](MtarConnection& c) {
            nuvara_outtray_e tray{};
            const int rc = c.getOutputTray(&tray, onError, 0);
            return rc == 0 ? static_cast<int>(tray) : rc;
        };
    };
    const auto errorManagement = [](MtarConnection& c) {
        nuvara_error_management_e mode{};
        const int rc = c.getErrorManagement(&mode, 0);
        return rc == 0 ? static_cast<int>(mode) : rc;
    };
    const auto cardSide = [](MtarConnection& c) {
        CardSide side{};
        // None of the cases expects -100, so a failed read always shows up as a mismatch and
        // cannot pass for a side.
        return c.getCardSide(&side) ? static_cast<int>(side) : -100;
    };
    const auto ejectSide = [](MtarConnection& c) {
        montaro_card_side_e side{};
        return c.getEjectCardSide(&side) ? static_cast<int>(side) : -100;
    };
    const auto powerMode = [](MtarConnection& c) {
        montaro_power_save_mode_e mode{};
        return c.getPowerSaveMode(&mode) ? static_cast<int>(mode) : -100;
    };
    // Unknown bytes are not treated alike. A card feed of 2 or an output tray of 0 or 5 is an
    // error, while error management takes 7 for the printer's own handling, just as it does 1. The
    // power save time is read as signed: 0xF0 is 240 - 256 = -16.
    const Case cases[] = {
        {"feeder", [](MontaroState& m) { m.service[5] = 0; }, inputTray, NUVARA_INTRAY_FEEDER},
        {"manual and command", [](MontaroState& m) { m.service[5] = 1; }, inputTray,
         NUVARA_INTRAY_MANUALANDCMD},
        {"unknown card feed", [](MontaroState& m) { m.service[5] = 2; }, inputTray, -1},
        {"output 1", [](MontaroState& m) { m.service[6] = 1; }, outputTray(false), NUVARA_OUTTRAY_STANDARD},
        {"output 2", [](MontaroState& m) { m.service[6] = 2; }, outputTray(false),
         NUVARA_OUTTRAY_STANDARDSTANDBY},
        {"output 3", [](MontaroState& m) { m.service[6] = 3; }, outputTray(false), NUVARA_OUTTRAY_ERROR},
        {"output 4", [](MontaroState& m) { m.service[6] = 4; }, outputTray(false),
         NUVARA_OUTTRAY_ERRORSTANDBY},
        {"output 0", [](MontaroState& m) { m.service[6] = 0; }, outputTray(false), -1},
        {"on error 4",
         [](MontaroState& m) {
             // The two offsets get different trays, so a getter that ignored the flag and read
             // offset 6 would answer STANDARD and fail.
             m.service[6] = 1;
             m.service[7] = 4;
         },
         outputTray(true), NUVARA_OUTTRAY_ERRORSTANDBY},
        {"on error 5", [](MontaroState& m) { m.service[7] = 5; }, outputTray(true), -1},
        {"error management 0", [](MontaroState& m) { m.service[8] = 0; }, errorManagement,
         NUVARA_EM_SOFTWARE},
        {"error management 1", [](MontaroState& m) { m.service[8] = 1; }, errorManagement, NUVARA_EM_PRINTER},
        {"error management 7", [](MontaroState& m) { m.service[8] = 7; }, errorManagement, NUVARA_EM_PRINTER},
        {"card side", [](MontaroState& m) { m.ribbonFilmCard[10] = 3; }, cardSide, 3},
        {"eject card side", [](MontaroState& m) { m.ribbonFilmCard[10] = 250; }, ejectSide, 250},
        {"debowing front",
         [](MontaroState& m) {
             // Different values for the two faces, so that reading the wrong one is noticed.
             m.ribbonFilmCard[5] = 2;
             m.ribbonFilmCard[6] = 8;
         },
         [](MtarConnection& c) { return c.getDebowing(NUVARA_FACE_FRONT); }, 2},
        {"debowing back", [](MontaroState&) {},
         [](MtarConnection& c) { return c.getDebowing(NUVARA_FACE_BACK); }, 8},
        {"power save mode", [](MontaroState& m) { m.user[9] = 6; }, powerMode, 6},
        {"power save time", [](MontaroState& m) { m.user[10] = 30; },
         [](MtarConnection& c) { return c.getPowerSaveTime(); }, 30},
        {"negative power save time", [](MontaroState& m) { m.user[10] = 0xF0; },
         [](MtarConnection& c) { return c.getPowerSaveTime(); }, -16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        edit(c.state);
        EXPECT_EQ(c.get(*connection), c.expected);
    }
    // The log gathers the lines of the whole loop. These come from the three refused cases: card
    // feed 2, output tray 0 and on-error tray 5.
    EXPECT_TRUE(logged("Error|unknown card insertion mode received by the printer")) << logText();
    EXPECT_TRUE(logged("Error|  btCardFeed=2")) << logText();
    EXPECT_TRUE(logged("Error|invalid card insertion mode received by the printer")) << logText();
    EXPECT_TRUE(logged("Error|  onError=0 v=0")) << logText();
    EXPECT_TRUE(logged("Error|  onError=1 v=5")) << logText();
    // No getter reserves the printer.
    EXPECT_EQ(letters().find('='), std::string::npos);
}

TEST_F(MtarConnectionTest, RefusedValuesSendNothing)
{
    MtarConnection& c = *connection;
    // One above the largest accepted value, 10.
    EXPECT_FALSE(c.setDebowing(NUVARA_FACE_FRONT, 11));
    // Where char is signed, 200 arrives as 200 - 256 = -56, below the range; where it is unsigned
    // it is above it. Either way it has to be refused.
    EXPECT_FALSE(c.setDebowing(NUVARA_FACE_BACK, static_cast<char>(200)));
    // The text in the log shows the enum's number, not its name, so renumbering the trays or
    // positions would change the lines expected here.
    EXPECT_EQ(c.setInputTray(NUVARA_INTRAY_MANUAL, 0), NUVARA_RC_EUNSUPPORTED);
    EXPECT_TRUE(logged("Error|unsupported input tray '2'")) << logText();
    EXPECT_EQ(c.setInputTray(NUVARA_INTRAY_BEZEL, 0), NUVARA_RC_EUNSUPPORTED);
    EXPECT_EQ(c.setOutputTray(NUVARA_OUTTRAY_MANUAL, false, 0), NUVARA_RC_EUNSUPPORTED);
    EXPECT_TRUE(logged("Error|unsupported output tray '4'")) << logText();
    // The codes differ by setter: an unknown error management gives a plain -1, while trays and
    // positions give NUVARA_RC_EUNSUPPORTED. Callers may tell them apart, so the two should not be
    // merged.
    EXPECT_EQ(c.setErrorManagement(NUVARA_EM_38, 0), -1);
    EXPECT_EQ(c.setCardPosition(NUVARA_POS_PRINT, 0), NUVARA_RC_EUNSUPPORTED);
    EXPECT_TRUE(logged("Error|unsupported card position (pos=9)")) << logText();
    // Unlike the service record, the ribbon record cannot be written whole through its settings
    // call. Its bytes change only through the setters that replace one byte at a time.
    EXPECT_FALSE(c.setRibbonFilmCardSettings(nuvara::MtarRibbonFilmCardSettings{}));

    // Null pointers.
    EXPECT_EQ(c.getInputTray(nullptr, 0), -1);
    EXPECT_EQ(c.getOutputTray(nullptr, true, 0), -1);
    EXPECT_EQ(c.getErrorManagement(nullptr, 0), -1);
    EXPECT_FALSE(c.getCardSide(nullptr));
    EXPECT_FALSE(c.getEjectCardSide(nullptr));
    EXPECT_FALSE(c.getPowerSaveMode(nullptr));
    EXPECT_EQ(c.getInfo(nullptr, NUVARA_CACHE_WRITE), -1);
    EXPECT_EQ(c.getStatus(nullptr, nuvara::Connection::STATUS_MODE_CACHED, 0), NUVARA_RC_PRINTER_ENOCOM);
    // A status object of another family is refused with the same code as a null pointer, because
    // getStatus() needs the Montaro type to fill in its two blocks.
    nuvara::NuvHwStatus textStatus;
    EXPECT_EQ(c.getStatus(&textStatus, nuvara::Connection::STATUS_MODE_CACHED, 0), NUVARA_RC_PRINTER_ENOCOM);

    // What the family does not do.
    nuvara_mag_coercivity_e coercivity{};
    EXPECT_EQ(c.getMagCoercivity(&coercivity, 0), -1);
    EXPECT_EQ(c.setMagCoercivity(NUVARA_MAG_COERCIVITY_HICO, 0), -1);
    EXPECT_TRUE(logged("Error|mag not implemented yet")) << logText();
    EXPECT_EQ(c.writeMagTracks(nullptr, 0), NUVARA_RC_EUNSUPPORTED);
    EXPECT_EQ(c.readMagTracks(nullptr, 0), NUVARA_RC_EUNSUPPORTED);
    EXPECT_EQ(c.firmwareUpdate("x", 1, 0), NUVARA_RC_EUNSUPPORTED);
    EXPECT_EQ(c.statusEnable(), NUVARA_RC_EUNSUPPORTED);
    EXPECT_TRUE(logged("Error|Montaro: statusEnable not implemented")) << logText();
    // The casts choose between the two overloads; a bare nullptr would fit both and not compile.
    EXPECT_EQ(c.getRibbonInfo(static_cast<nuvara::ColorRibbonInfo*>(nullptr), NUVARA_CACHE_WRITE), -1);
    EXPECT_EQ(c.getRibbonInfo(static_cast<nuvara::RetransferFilmInfo*>(nullptr), NUVARA_CACHE_WRITE), -1);
    EXPECT_EQ(c.getRibbonType(), -1);
    EXPECT_EQ(c.getCleaningInfo(nullptr, NUVARA_CACHE_WRITE), -1);
    EXPECT_EQ(c.getNetworkInterfaceInfo(nullptr, NUVARA_NETWORK_INTERFACE_TYPE_ETHERNET), -1);
    // Both outputs start from other states, so the zeros checked below show that getState() clears
    // them even though it answers "unsupported". Null pointers get the same code.
    nuvara::MajorState major = nuvara::MajorState::ERROR;
    nuvara::MinorState minor = nuvara::MinorState::BUSY;
    EXPECT_EQ(c.getState(&major, &minor), NUVARA_RC_EUNSUPPORTED);
    EXPECT_EQ(static_cast<int>(major), 0);
    EXPECT_EQ(static_cast<int>(minor), 0);
    EXPECT_EQ(c.getState(nullptr, nullptr), NUVARA_RC_EUNSUPPORTED);
    EXPECT_EQ(c.flipCard(), NUVARA_RC_EUNSUPPORTED);
    EXPECT_EQ(c.type(), NUVARA_TYPE_MONTARO);
    EXPECT_EQ(c.mark(), NUVARA_MARK_NUVARA);
    EXPECT_EQ(c.model(), NUVARA_MODEL_MONTARO);

    // The printer's record is never cleared in this test, so this one check covers all the calls
    // above. A new refused value can simply be added before it.
    EXPECT_TRUE(emu.printer().exchanges().empty());
}

// The later operations keep the base's answer: unsupported, nothing sent, and
// a warning for the printer events.
TEST_F(MtarConnectionTest, TheBaseAnswersTheOperationsOfTheTextFamily)
{
    // The calls go through the base interface, as they would from a caller that does not know
    // which family it has.
    nuvara::Connection& c = *connection;
    int value = 0;
    bool flag = false;
    std::string event;
    char atr[1][33] = {};
    char apdu[4] = {};
    // The initialisers of a braced list run from left to right, so position i in the array is the
    // i-th call. "operation 6" in a failure message is setFeeder(0), counting from 0.
    const int results[] = {
        c.setBezelBehavior(0),
        c.getBezelBehavior(&value),
        c.setBezelDelay(5),
        c.getBezelDelay(&value),
        c.setBezelOffset(30),
        c.getBezelOffset(&value),
        c.setFeeder(0),
        c.getFeeder(&value),
        c.getTimeToAutoShutdown(),
        c.setTimeToAutoShutdown(10),
        c.shutdown(),
        c.getTimeToStandby(),
        c.setTimeToStandby(10),
        c.getUnlockTime(),
        c.setUnlockTime(10),
        c.unlockPrinter(),
        c.lockPrinter(),
        c.lockEnable(),
        c.lockDisable(),
        c.lockIsEnabled(&flag),
        c.lisquelEnable(),
        c.lisquelDisable(),
        c.lisquelSetPasses(3),
        c.lisquelGetPasses(),
        c.lisquelIsEnabled(&flag),
        c.cleanSequence(static_cast<nuvara_clean_sequence_e>(0), 0),
        c.getEvent(&event),
        c.setEvent("e", static_cast<nuvara_service_action_e>(0)),
        c.getPCSCList(nullptr, 0, 0),
        c.getPCSCStatus(nullptr, 0, 0),
        c.getPCSCEncoderStatus(1, nullptr, 0),
        c.getPCSCAtr(1, atr, 0),
        c.waitCardPresent(1, 0),
        c.waitCardAbsent(1, 0),
        c.connectPCSC(1, static_cast<nuvara_pcsc_protocol_e>(0), 0),
        c.sendPCSCApdu(1, apdu, sizeof apdu, apdu, sizeof apdu, 0),
        c.disconnectPCSC(1, static_cast<nuvara_pcsc_disposition_e>(0), 0),
        c.getIndentOffset(),
        c.getIndentSpacing(),
        c.execIndent(nullptr, 0),
        c.getParallelMode(&flag, 0),
        c.setParallelMode(true, 0),
        c.login("u", "p"),
        c.logout(),
    };
    for (std::size_t i = 0; i < std::size(results); ++i) {
        EXPECT_EQ(results[i], NUVARA_RC_EUNSUPPORTED) << "operation " << i;
    }
    EXPECT_TRUE(emu.printer().exchanges().empty());
    EXPECT_TRUE(logged("Warning|getEvent is not available for this connection")) << logText();
    EXPECT_TRUE(logged("Warning|setEvent is not available for this connection")) << logText();
}

TEST_F(MtarConnectionTest, ASetRequestOutsideTheRecordWritesNothing)
{
    // Taken before the two calls, so that the final comparison shows the state after both
    // reservations were released again.
    const auto before = montaro();
    // The record has 10 bytes, so valid offsets are 0 to 9, and 10 and -1 lie just outside. The
    // size is known only from the reply, which is why even a negative offset costs a reservation,
    // a read and a release before it is refused.
    EXPECT_FALSE(connection->setRequest(MtarConnection::kGetServiceSettingsCmd,
                                        MtarConnection::kSetServiceSettingsCmd, 10, 1));
    EXPECT_FALSE(connection->setRequest(MtarConnection::kGetServiceSettingsCmd,
                                        MtarConnection::kSetServiceSettingsCmd, -1, 1));
    // Reserved, read, released; the set letter never went.
    EXPECT_EQ(letters(), "=h==h=");
    EXPECT_EQ(montaro(), before);
    // With offset 10 and size 10 the logged condition is 10 < 10, which is false, so nothing is
    // written.
    EXPECT_TRUE(logged("Debug|setRequest: idx=10 < dataSize=10 && r=0 == dataSize ?")) << logText();
    EXPECT_TRUE(logged("Debug|setRequest: ERROR")) << logText();
}

// Writing the whole record needs no earlier read, as no old byte has to be kept. There is
// therefore one exchange, with no reservation around it.
TEST_F(MtarConnectionTest, TheWholeServiceRecordInOneRequest)
{
    nuvara::MtarServiceSettings settings{};
    settings.cardFeed = 1;
    settings.ejectTray = 2;
    settings.rejectTray = 4;
    settings.errorManagement = 0;
    // A reserved byte with a value of its own shows that these bytes are sent as the caller gave
    // them and are not cleared.
    settings.reserved1[0] = 0x42;
    ASSERT_TRUE(connection->setServiceSettings(settings));
    EXPECT_EQ(std::memcmp(montaro().service.data(), &settings, sizeof settings), 0);
    const auto exchanges = emu.printer().exchanges();
    ASSERT_EQ(exchanges.size(), 1u);
    EXPECT_EQ(exchanges[0].received,
              mtartest::header('g', 10) +
                  std::string(reinterpret_cast<const char*>(&settings), sizeof settings));
    // The confirmation is a bare 6-byte header with no data after it.
    EXPECT_TRUE(logged("Debug|setServiceSettings: reading reply, n=6")) << logText();
}

TEST_F(MtarConnectionTest, PassThroughCommands)
{
    MtarConnection& c = *connection;
    struct Case
    {
        const char* what;
        std::function<bool()> run;
        // More than one entry means several requests, in this order. Moving to the encoder first
        // selects it and then sends the same ">" as ejectWithoutPrint().
        std::vector<std::string> commands; // without ESC
    };
    // Different operations share a command: insert and eject both press the button, and reject
    // clears the errors. For the encoder only 1 selects "E5,1."; both 0 and 2 give "E5,0.".
    const Case cases[] = {
        {"clear errors", [&] { return c.clearPrinterErrors(); }, {"Z"}},
        {"set button", [&] { return c.pressSetButton(); }, {"#0."}},
        {"eject without print", [&] { return c.ejectWithoutPrint(); }, {">"}},
        {"internal set, clear", [&] { return c._internalSetCmd(true); }, {"Z"}},
        {"internal set, button", [&] { return c._internalSetCmd(false); }, {"#0."}},
        {"insert", [&] { return c.setCardPosition(NUVARA_POS_INSERT, 0) == 0; }, {"#0."}},
        {"eject", [&] { return c.setCardPosition(NUVARA_POS_EJECT, 0) == 0; }, {"#0."}},
        {"reject", [&] { return c.setCardPosition(NUVARA_POS_REJECT, 0) == 0; }, {"Z"}},
        {"notify first", [&] { return c.notifyIcEncoder(false); }, {"E1."}},
        {"notify second", [&] { return c.notifyIcEncoder(true); }, {"E2."}},
        {"encoder 1", [&] { return c.moveToIcEncoder(1); }, {"E5,1.", ">"}},
        {"encoder 0", [&] { return c.moveToIcEncoder(0); }, {"E5,0.", ">"}},
        {"encoder 2", [&] { return c.moveToIcEncoder(2); }, {"E5,0.", ">"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Both records have to be emptied, the exchanges and the emulator's list of commands.
        // Otherwise each case would also find the commands of the cases before it.
        emu.printer().clearRecord();
        edit([](MontaroState& m) { m.passThrough.clear(); });
        EXPECT_TRUE(test.run());
        EXPECT_EQ(montaro().passThrough, test.commands);
        const auto exchanges = emu.printer().exchanges();
        // Has to stop the test on a mismatch, because the loop below uses the same index for both
        // lists.
        ASSERT_EQ(exchanges.size(), test.commands.size());
        for (std::size_t i = 0; i < exchanges.size(); ++i) {
            const std::string& command = test.commands[i];
            // The announced length counts the ESC as well: "#0." has 3 characters and goes out
            // with length 4, "E5,1." with length 6.
            EXPECT_EQ(exchanges[i].received,
                      mtartest::header('P', static_cast<std::uint32_t>(command.size() + 1)) + "\x1B" +
                          command);
        }
    }
}

TEST_F(MtarScriptedTest, PassThroughAnswersThatAreNotAccepted)
{
    struct Case
    {
        const char* what;
        std::string answer;
    };
    const Case cases[] = {
        {"another letter", mtartest::header('Q', 0)},
        {"a cut header", mtartest::header('P', 0).substr(0, 5)},
        {"a longer answer", mtartest::header('P', 1) + "x"},
        {"nothing", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Two answers, because each case makes two calls and each request uses a connection of its
        // own. With one answer the second call would fail for want of a reply, whatever the case
        // is about.
        ScriptedPrinter printer(std::vector<Answer>(2, Answer{{c.answer}}));
        auto connection = mtartest::connectTo(printer.uri());
        // A longer answer fills the 6-byte buffer: only its second byte
        // counts, as for the encoder commands, which look at the count alone.
        const bool longer = c.answer.size() > 6;
        EXPECT_EQ(connection->clearPrinterErrors(), longer);
        EXPECT_EQ(connection->setCardPosition(NUVARA_POS_EJECT, 0), longer ? 0 : -1);
    }
}

TEST_F(MtarScriptedTest, RepliesThatLie)
{
    const std::string status32 = mtartest::header('T', 32);
    struct Case
    {
        const char* what;
        std::vector<std::string> chunks;
        // The announced length is passed on even when the reply is then refused, so a caller must
        // not take it as the number of valid bytes in its buffer unless the call returned true.
        unsigned long announced; // what replySize receives; 0 when the header did not come
        const char* errorLine;   // nullptr: no ERROR line (the header did not come whole)
    };
    // In the cases from "more than the record holds" on, the header alone decides, and the logged
    // data count is 0: a length of 256 for a 32-byte record, a foreign letter or a wrong lead byte
    // ends the request before any data reaches the record. The last case gives std::string its
    // length, 2, because a literal that starts with a zero byte would otherwise become an empty
    // string.
    const Case cases[] = {
        {"nothing", {}, 0, nullptr},
        {"a cut header", {"\x1C\x54\x00"}, 0, nullptr},
        {"five header bytes", {mtartest::header('T', 32).substr(0, 5)}, 0, nullptr},
        {"fewer bytes than announced",
         {status32, std::string(10, '\x11')},
         32,
         "Error|getRequest: ERROR - printer replied with header {1C 54} and 10 bytes"},
        {"more than the record holds",
         {mtartest::header('T', 256), std::string(256, '\x22')},
         256,
         "Error|getRequest: ERROR - printer replied with header {1C 54} and 0 bytes"},
        {"a length past any record",
         {mtartest::bytes({0x1C, 0x54, 0xFF, 0xFF, 0xFF, 0xFF})},
         0xFFFFFFFFul,
         "Error|getRequest: ERROR - printer replied with header {1C 54} and 0 bytes"},
        {"a pass-through answer",
         {mtartest::header('P', 0)},
         0,
         "Error|getRequest: ERROR - printer replied with header {1C 50} and 0 bytes"},
        {"an unknown code",
         {mtartest::header('q', 32), std::string(32, '\x33')},
         32,
         "Error|getRequest: ERROR - printer replied with header {1C 71} and 0 bytes"},
        {"no lead byte",
         {std::string("\x00\x54", 2) + mtartest::bytes({0, 0, 0, 32}) + std::string(32, 'x')},
         32,
         "Error|getRequest: ERROR - printer replied with header {0 54} and 0 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedPrinter printer({Answer{c.chunks}});
        auto connection = mtartest::connectTo(printer.uri());
        // The record lies between two guards that must stay untouched.
        struct Guarded
        {
            // All three members are char arrays, so there is no padding between them and the very
            // first byte past the record already falls in a guard.
            char before[8];
            char record[32];
            char after[8];
        } buffer{};
        std::memset(&buffer, 0x5A, sizeof buffer);
        unsigned long replied = 0;
        EXPECT_FALSE(connection->getRequest(MtarConnection::kGetStatusInfoCmd, sizeof buffer.record,
                                            buffer.record, &replied));
        EXPECT_EQ(replied, c.announced);
        EXPECT_EQ(std::string(buffer.before, 8), std::string(8, 0x5A));
        EXPECT_EQ(std::string(buffer.after, 8), std::string(8, 0x5A));
        if (c.errorLine != nullptr) {
            EXPECT_TRUE(logged(c.errorLine)) << logText();
        }
        // One request only: a bad reply is not asked for again.
        EXPECT_EQ(printer.requests(), std::vector<std::string>{status32});
    }
}

TEST_F(MtarScriptedTest, ASetRequestRefusesARecordLargerThanAnyOfTheProtocol)
{
    // The same bytes as kReleased and kReserved, but seen from the sending side, where 1 asks for
    // the printer and 2 gives it back.
    const std::string reserve = mtartest::bytes({0x1C, 0x3D, 0, 0, 0, 1, 1});
    const std::string release = mtartest::bytes({0x1C, 0x3D, 0, 0, 0, 1, 2});
    struct Case
    {
        const char* what;
        std::string record;
    };
    // Offset 5, the byte to be changed, would fit the first two records, so those are refused for
    // their size or their letter and not for the offset. The third announces 10 bytes but brings
    // only 4.
    const Case cases[] = {
        {"61 bytes", mtartest::header('h', 61) + std::string(61, '\x01')},
        {"another letter", mtartest::header('p', 10) + std::string(10, '\x01')},
        {"fewer bytes than announced", mtartest::header('h', 10) + std::string(4, '\x01')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One answer for each expected step: reserve, read, release. A set request sent by mistake
        // would take the third answer and appear in the recorded requests.
        ScriptedPrinter printer({Answer{{kReserved}}, Answer{{c.record}}, Answer{{kReleased}}});
        auto connection = mtartest::connectTo(printer.uri());
        EXPECT_FALSE(connection->setRequest(MtarConnection::kGetServiceSettingsCmd,
                                            MtarConnection::kSetServiceSettingsCmd, 5, 1));
        ASSERT_TRUE(printer.waitUntilPlayed(std::chrono::seconds(5)));
        // Released after the read; no set request went.
        EXPECT_EQ(printer.requests(), (std::vector<std::string>{reserve, mtartest::header('h', 0), release}));
    }

    // A printer that does not grant the reservation is not asked anything.
    ScriptedPrinter refusing({Answer{{mtartest::header('=', 0)}}});
    auto connection = mtartest::connectTo(refusing.uri());
    EXPECT_FALSE(connection->setDebowing(NUVARA_FACE_FRONT, 1));
    // No release follows, because nothing was granted.
    EXPECT_EQ(refusing.requests(), std::vector<std::string>{reserve});
}

TEST_F(MtarScriptedTest, ASetThePrinterDoesNotConfirmFails)
{
    const std::string record = mtartest::header('p', 11) + std::string(11, '\0');
    struct Case
    {
        const char* what;
        std::string answer;
        bool ok;
    };
    const Case cases[] = {
        {"confirmed", mtartest::header('o', 0), true},
        {"another letter", mtartest::header('p', 0), false},
        {"a cut answer", mtartest::header('o', 0).substr(0, 3), false},
        {"no answer", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The last answer is there because the release goes out even after a set that was not
        // confirmed. A printer left reserved by a failed set would stay held, so all the cases
        // expect four requests.
        ScriptedPrinter printer(
            {Answer{{kReserved}}, Answer{{record}}, Answer{{c.answer}}, Answer{{kReleased}}});
        auto connection = mtartest::connectTo(printer.uri());
        EXPECT_EQ(connection->setDebowing(NUVARA_FACE_BACK, 4), c.ok);
        ASSERT_TRUE(printer.waitUntilPlayed(std::chrono::seconds(5)));
        const auto requests = printer.requests();
        ASSERT_EQ(requests.size(), 4u);
        std::string expected = mtartest::header('o', 11) + std::string(11, '\0');
        // 6 header bytes plus offset 6, the back face, make index 12. The other data bytes stay as
        // the printer sent them.
        expected[6 + 6] = 4;
        EXPECT_EQ(requests[2], expected);
    }
}

TEST_F(MtarScriptedTest, AGetterNeedsItsByteInTheReply)
{
    // Four bytes of the service record: the card feed (byte 5) did not come.
    ScriptedPrinter printer({Answer{{mtartest::header('h', 4) + std::string(4, '\0')}},
                             Answer{{mtartest::header('n', 10) + std::string(10, '\0')}}});
    // The second scripted reply is cut just as closely: its 10 bytes end at offset 9, while the
    // power save time is at offset 10.
    auto connection = mtartest::connectTo(printer.uri());
    // Starts from a tray that neither known card feed value produces, so the check below shows
    // that a failed getter leaves the caller's variable alone.
    nuvara_intray_e tray = NUVARA_INTRAY_BEZEL;
    EXPECT_EQ(connection->getInputTray(&tray, 0), -1);
    EXPECT_EQ(tray, NUVARA_INTRAY_BEZEL);
    EXPECT_EQ(connection->getPowerSaveTime(), -1);
    EXPECT_TRUE(logged("Error|reply of 4 bytes does not reach byte 5")) << logText();
}

TEST_F(MtarConnectionTest, PrinterInformation)
{
    nuvara::PrinterInfo info;
    info.hasScanner = true; // left as the caller had it
    info.zone = "EU";
    // Set to true on purpose: getInfo() has to overwrite it with false, unlike the scanner flag
    // and the zone, which it does not touch.
    info.hasWifi = true;
    ASSERT_EQ(connection->getInfo(&info, NUVARA_CACHE_READ), 0);
    EXPECT_EQ(info.name, emu.uri());
    EXPECT_EQ(info.type, 2);
    EXPECT_EQ(info.mark, NUVARA_MARK_NUVARA);
    EXPECT_EQ(info.model, NUVARA_MODEL_MONTARO);
    EXPECT_EQ(info.modelId, 0u);
    // The two four-character firmware fields of the system record, "1234" and "5678", joined with
    // a dot.
    EXPECT_EQ(info.firmwareVersion, "1234.5678");
    EXPECT_EQ(info.serialNumber, "MT000042");
    EXPECT_TRUE(info.hasFlip);
    EXPECT_TRUE(info.hasEthernet);
    EXPECT_TRUE(info.hasLock);
    EXPECT_FALSE(info.hasWifi);
    EXPECT_FALSE(info.hasLcd);
    EXPECT_FALSE(info.hasLisquel);
    EXPECT_FALSE(info.hasRewrite);
    EXPECT_FALSE(info.hasMagEnc);
    EXPECT_FALSE(info.hasLaminator);
    EXPECT_TRUE(info.hasScanner);
    EXPECT_EQ(info.zone, "EU");
    EXPECT_EQ(info.insertionCaps, 5u);
    EXPECT_EQ(info.ejectionCaps, 27u);
    EXPECT_EQ(info.rejectionCaps, 27u);
    // The system information, then the status: three requests on an open
    // channel, each on its own connection.
    EXPECT_EQ(letters(), "YTS");
}

TEST(MtarConnectionOffline, AnUnreachablePrinterStillGetsTheCapabilities)
{
    nuvtest::DeadPort dead(nuvtest::DeadPort::Kind::Refusing);
    auto connection = MtarConnection::build(std::make_unique<nuvara::MtarIpConnectionIo>(dead.uri()));
    EXPECT_FALSE(connection->open());
    nuvara::PrinterInfo info;
    // The call reports the failure, yet the three sets of capabilities are filled in, since they
    // do not depend on an answer. Name, firmware and the feature flags stay at their defaults.
    EXPECT_EQ(connection->getInfo(&info, NUVARA_CACHE_WRITE), -1);
    EXPECT_EQ(info.insertionCaps, 5u);
    EXPECT_EQ(info.ejectionCaps, 27u);
    EXPECT_EQ(info.rejectionCaps, 27u);
    EXPECT_TRUE(info.name.empty());
    EXPECT_TRUE(info.firmwareVersion.empty());
    EXPECT_FALSE(info.hasFlip);
}

TEST_F(MtarConnectionTest, StatusFromBothBlocks)
{
    edit([](MontaroState& m) {
        // 0x15 has bits 0, 2 and 4 set and reads as ready and in error but not printing. Later
        // 0x08, bit 3 alone, reads as printing and not ready.
        m.status[0] = 0x15;
        // Offset 41 is beyond the 32-byte status record, so the card wait arrives only because
        // getStatus() asks for the 60-byte one.
        m.status[41] = 2;
        m.sense[12] = 0x3A;
    });
    // The connection allocates the status type that fits its own getStatus(), and the unique_ptr
    // takes over deleting it.
    std::unique_ptr<nuvara::HardwareStatus> status(connection->allocStatusPtr());
    ASSERT_EQ(connection->getStatus(status.get(), nuvara::Connection::STATUS_MODE_FRESH, 1), 0);
    // From here on this pointer hides the fixture's montaro(). The printer's state can still be
    // changed through edit().
    auto* montaro = dynamic_cast<nuvara::MtarHwStatus*>(status.get());
    ASSERT_NE(montaro, nullptr);
    EXPECT_TRUE(montaro->isReadyToPrint());
    EXPECT_TRUE(montaro->isInErrorState());
    EXPECT_FALSE(montaro->isPrinting());
    EXPECT_EQ(montaro->statusInfo().cardWait, 2);
    EXPECT_EQ(montaro->senseInfo().senseCode, 0x3A);
    EXPECT_EQ(letters(), "TS");
    const auto exchanges = emu.printer().exchanges();
    EXPECT_EQ(exchanges[0].received, mtartest::header('T', 60));
    EXPECT_EQ(exchanges[1].received, mtartest::header('S', 22));

    // updateWith reads through the same path.
    edit([](MontaroState& m) { m.status[0] = 0x08; });
    EXPECT_TRUE(status->updateWith(connection.get()));
    EXPECT_TRUE(status->isPrinting());
    EXPECT_FALSE(status->isReadyToPrint());

    // A failed sensor read leaves the object as it was.
    emu.printer().faultOn("S", nuvemu::Fault::cutReply(3));
    // Only the S reply is cut, so the status block still arrives and the call fails on the second
    // one.
    EXPECT_EQ(connection->getStatus(status.get(), nuvara::Connection::STATUS_MODE_CACHED, 0),
              NUVARA_RC_PRINTER_ENOCOM);
    EXPECT_TRUE(status->isPrinting());
}

namespace {

// A reset whose wait without a limit ends after one second.
class QuickResetConnection : public MtarConnection
{
public:
    using MtarConnection::MtarConnection;

protected:
    // Replaces the upper limit used when the caller gives none, that is 0 or a negative number of
    // seconds, so such a wait can be tested to its end.
    int resetWaitLimitSeconds() const override { return 1; }
};

} // namespace

TEST_F(MtarConnectionTest, ResetWaitsUntilThePrinterIsBack)
{
    // Has to exist before the reset starts, so that the pauses and the 30-second limit run on this
    // clock and not in real time.
    nuvtest::ManualClock clock; // the wait's pauses and its limit
    for (bool first : {false, true}) {
        SCOPED_TRACE(first);
        // The command list grows from round to round and has to be emptied, or the second round
        // would find the first one's reset as well.
        edit([](MontaroState& m) {
            m.passThrough.clear();
            m.restartMs = 300;
        });
        // The wait's first pause, after the reset command, lets the emulated
        // printer's restart pass on its own clock.
        clock.at(clock.time() + std::chrono::milliseconds(1),
                 [this] { emu.printer().advanceClock(std::chrono::milliseconds(300 + 50)); });
        // The counter keeps its value between the rounds, so each round compares with its own
        // starting point.
        const int resets = montaro().resets;
        // Neither 0 nor 1, so the 0 expected afterwards must have been written by the call.
        char timedOut = 7;
        EXPECT_TRUE(connection->resetPrinter(first, 30, &timedOut));
        EXPECT_EQ(timedOut, 0);
        EXPECT_EQ(montaro().resets, resets + 1);
        // With first set, the command is the short "@2."; without it, "@2,1.".
        EXPECT_EQ(montaro().passThrough, std::vector<std::string>{first ? "@2." : "@2,1."});
        EXPECT_TRUE(connection->isOpen());
        // The printer is back and answers on the reopened connection.
        nuvara::MtarStatusInfo status{};
        EXPECT_TRUE(connection->getPrinterStatusInfo(&status));
        EXPECT_EQ(status.state, 0x11);
    }
    EXPECT_TRUE(logged("Debug|reset command sent")) << logText();
    EXPECT_TRUE(logged("Debug|wait for printer ready")) << logText();
}

TEST_F(MtarConnectionTest, ResetThatNeverEnds)
{
    // A printer that stays silent: the limit given ends the wait, and so does
    // the limit of a wait without one.
    edit([](MontaroState& m) { m.restartMs = 60000; });
    // The restart takes 60 seconds, far more than the two one-second limits below, so both waits
    // end by their limit and not because the printer came back.
    nuvtest::ManualClock clock; // the wait's pauses and its limit
    char timedOut = 0;
    const auto start = clock.time();
    EXPECT_FALSE(connection->resetPrinter(false, 1, &timedOut));
    EXPECT_EQ(timedOut, 1);
    // At least one second, not exactly one, since the last pause may run past the limit.
    EXPECT_GE(clock.time() - start, std::chrono::seconds(1));

    QuickResetConnection quick(std::make_unique<nuvara::MtarIpConnectionIo>(emu.uri()));
    ASSERT_TRUE(quick.open());
    timedOut = 0;
    // A limit of 0 means none was given, so the one second of QuickResetConnection ends the wait,
    // and it still counts as a time-out.
    EXPECT_FALSE(quick.resetPrinter(true, 0, &timedOut));
    EXPECT_EQ(timedOut, 1);
    // A negative limit is handled like 0, and the time-out flag may be null.
    EXPECT_FALSE(quick.resetPrinter(true, -5, nullptr));
    // The built-in limit has to be positive, or a wait without a limit of its own would have no
    // time to see the printer return.
    EXPECT_GT(MtarConnection::kResetWaitLimitSeconds, 0);
}

TEST_F(MtarScriptedTest, AResetThePrinterRefusesIsNotWaitedFor)
{
    ScriptedPrinter printer({Answer{{mtartest::header('Q', 0)}}});
    auto connection = mtartest::connectTo(printer.uri());
    nuvtest::ManualClock clock;
    char timedOut = 5;
    EXPECT_FALSE(connection->resetPrinter(false, 30, &timedOut));
    // The reset failed, but not by running out of time. The flag is what lets a caller tell a
    // refusal from a printer that did not come back.
    EXPECT_EQ(timedOut, 0);
    // No wait: no pause, and the printer was asked nothing more.
    EXPECT_EQ(clock.sleeps(), 0);
    EXPECT_TRUE(printer.waitUntilPlayed(std::chrono::seconds(5)));
    // The length is 6: the ESC and the five characters of "@2,1.".
    EXPECT_EQ(printer.requests(), std::vector<std::string>{mtartest::header('P', 6) + "\x1B@2,1."});
}
