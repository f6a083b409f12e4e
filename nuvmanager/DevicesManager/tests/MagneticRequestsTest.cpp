// The magnetic encoder's adjustment and the track reads and writes, on the
// printer's infos thread against an emulated Corvel 2 with its encoder.
#include "CardCommandFixture.h"
#include "DeviceContext.h"
#include "RequestClasses.h"

#include <QTemporaryDir>

#include <memory>

namespace {

using namespace std::chrono_literals;
using cardtest::Outcome;
using cardtest::Strings;

// Writes printer settings through the settings manager of the thread that
// runs it, as the settings pages leave them for the track requests.
class WriteSettings : public NuvRequest
{
public:
    explicit WriteSettings(std::vector<std::pair<nuvsettings_key_e, const char*>> values)
        : _values(std::move(values))
    {
    }
    bool doRequest(DeviceContext& context) override
    {
        bool written = true;
        for (const auto& [key, value] : _values) {
            written = NuvSettings_SetValue(context._settings, key, value) && written;
        }
        return written;
    }
    GenericInfos* getInfos() override { return &_infos; }

private:
    std::vector<std::pair<nuvsettings_key_e, const char*>> _values;
    SendCmdEject _infos;
};

class MagneticRequests : public cardtest::CardCommandTest
{
protected:
    // The queue's PPD carries the encoder's settings.
    static void SetUpTestSuite()
    {
        emu_.emplace();
        nuvtest::SuiteCupsd::start("nuvmanagermagnetic", [](nuvtest::PrivateCupsd& cupsd) {
            cupsd.addQueueFromPpd(kQueue, emu_->uri(),
                                  std::string(NUVTEST_CUPS_PPD_DIR) + "/nuvara-settings.ppd",
                                  "Nuvara Corvel 2 CUPS v1.2.3");
        });
    }

    void SetUp() override
    {
        CardCommandTest::SetUp();
        ASSERT_TRUE(printer().raiseFlag("CFG_MAGNETIC"));
    }

    void writeSettings(const char* coercivity, const char* t1, const char* t2, const char* t3)
    {
        WriteSettings write({{NUVSETTINGS_KEY_GMagCoercivity, coercivity},
                             {NUVSETTINGS_KEY_GMagT1Encoding, t1},
                             {NUVSETTINGS_KEY_GMagT2Encoding, t2},
                             {NUVSETTINGS_KEY_GMagT3Encoding, t3}});
        ASSERT_EQ(run(&write), Outcome::Done);
    }

    // The encoder commands of the last run: coercivity, formats, tracks.
    static Strings encoderCommands()
    {
        Strings found;
        for (const std::string& command : sent()) {
            for (const char* prefix : {"Pmc;", "Pmt;", "Rmb;", "Dm;", "Smr", "Smw"}) {
                if (command.rfind(prefix, 0) == 0) {
                    found.push_back(command);
                    break;
                }
            }
        }
        return found;
    }
};

TEST_F(MagneticRequests, Adjustment)
{
    const struct
    {
        const char* name;
        int inputTray;
        const char* reply; // nullptr: the connection drops instead
        int trayFailures;
        Outcome outcome;
        Strings sent;
        Strings lines;
    } cases[] = {
        {"no tray", -1, "OK", 0, Outcome::Done, {"Samss;P;h"}, {}},
        {"tray failing twice",
         2,
         "OK",
         2,
         Outcome::Done,
         {"Samss;P;h", "Pcim;M", "Pcim;M", "Pcim;M"},
         {"W [AdjustMagEncod] Re-set input tray failed, retryNb :0",
          "W [AdjustMagEncod] Re-set input tray failed, retryNb :1",
          "D [AdjustMagEncod] Re-set input tray succeed"}},
        {"tray never put back",
         2,
         "OK",
         5,
         Outcome::Failed,
         {"Samss;P;h", "Pcim;M", "Pcim;M", "Pcim;M", "Pcim;M", "Pcim;M"},
         {"W [AdjustMagEncod] Re-set input tray failed, retryNb :0",
          "W [AdjustMagEncod] Re-set input tray failed, retryNb :1",
          "W [AdjustMagEncod] Re-set input tray failed, retryNb :2",
          "W [AdjustMagEncod] Re-set input tray failed, retryNb :3",
          "W [AdjustMagEncod] Re-set input tray failed, retryNb :4"}},
        {"refused", 2, "ERR", 0, Outcome::Failed, {"Samss;P;h", "Sce"}, {}},
        {"not answered", 2, nullptr, 0, Outcome::Failed, {"Samss;P;h", "Sce"}, {}},
    };
    for (const auto& c : cases) {
        printer().resetCommands();
        if (c.reply != nullptr) {
            printer().setReply("Samss;P;h", c.reply);
        } else {
            printer().faultOn("Samss;P;h", nuvemu::Fault::reset());
        }
        int trayCalls = 0;
        const int failures = c.trayFailures;
        printer().setHandler("Pcim", [&trayCalls, failures](const std::string&, nuvemu::PrinterState&) {
            return std::string(++trayCalls <= failures ? "ERROR CARD" : "OK");
        });
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        const nuvtest::LogCapture capture(folder.filePath("log.txt").toStdString(), Poco::Message::PRIO_TRACE,
                                          "%q %t", Poco::Message::PRIO_TRACE);
        SendCmdAdjustMagEncod adjustment;
        adjustment._inputTray = c.inputTray;
        SendCmdAdjustMagEncodRequest request(&adjustment);
        EXPECT_EQ(run(&request), c.outcome) << c.name;
        printer().clearFaults();
        bool switched = false;
        EXPECT_EQ(sent(&switched), c.sent) << c.name;
        EXPECT_TRUE(switched) << c.name;
        EXPECT_EQ(printer().state().errorManagement, 0) << c.name;
        Strings lines;
        for (const std::string& line : capture.lines()) {
            if (line.find("[AdjustMagEncod]") != std::string::npos) {
                lines.push_back(line);
            }
        }
        EXPECT_EQ(lines, c.lines) << c.name;
        EXPECT_EQ(pausesOf(100ms), std::min(c.trayFailures, 5)) << c.name;
    }
}

// What the encoder is told from the settings, and what each selected track
// gets back; unselected tracks keep the caller's values.
TEST_F(MagneticRequests, ReadTracks)
{
    const struct
    {
        const char* name;
        const char* coercivity;
        const char* encoding; // of every track
        std::vector<bool> selected;
        const char* smr; // the read's answer; nullptr: the printer has no encoder
        Strings encoder;
        std::vector<int> status;
        Strings texts;
    } cases[] = {
        {"track 2",
         "LOCO",
         "ISO2",
         {false, true, false},
         "OK",
         {"Pmc;l", "Pmt;1;1", "Pmt;2;2", "Pmt;3;3", "Smr", "Rmb;2"},
         {-1, 0, -1},
         {"caller 1", "22222", "caller 3"}},
        // Track 3 is blank on the card.
        {
            "tracks 1 and 3",
            "HICO",
            "SIPASS",
            {true, false, true},
            "OK",
            {"Pmc;h", "Pmt;1;4", "Pmt;2;2", "Pmt;3;4", "Smr", "Rmb;1", "Rmb;3"},
            {0, -1, -52},
            {"11111", "caller 2", "caller 3"},
        },
        {"unknown encoding",
         "OFF",
         "NONE",
         {true, false, false},
         "OK",
         {"Pmc;h", "Pmt;1;0", "Pmt;2;2", "Pmt;3;3", "Smr", "Rmb;1"},
         {0, -1, -1},
         {"11111", "caller 2", "caller 3"}},
        // A read that failed as a whole gives its code to the tracks it read.
        {"read failed",
         "LOCO",
         "ISO1",
         {true, true, false},
         "ERROR MAGN",
         {"Pmc;l", "Pmt;1;1", "Pmt;2;1", "Pmt;3;3", "Smr", "Rmb;1", "Rmb;2"},
         {-50, -50, -1},
         {"caller 1", "caller 2", "caller 3"}},
        // Without an encoder nothing is read: the tracks get the library's
        // refusal, never the 0 of a good track.
        {"no encoder",
         "LOCO",
         "ISO1",
         {true, false, true},
         nullptr,
         {},
         {-5, -1, -5},
         {"caller 1", "caller 2", "caller 3"}},
    };
    for (const auto& c : cases) {
        writeSettings(c.coercivity, c.encoding, c.encoding, c.encoding);
        printer().resetCommands();
        if (c.smr != nullptr) {
            printer().setReply("Smr", c.smr);
        } else {
            ASSERT_TRUE(printer().clearFlag("CFG_MAGNETIC"));
        }
        printer().update([](nuvemu::PrinterState& state) {
            state.tracks[0] = "11111";
            state.tracks[1] = "22222";
            state.tracks[2].clear();
        });
        SendCmdReadTracks tracks;
        tracks._tracksData = {QStringLiteral("caller 1"), QStringLiteral("caller 2"),
                              QStringLiteral("caller 3")};
        tracks._tracksSelected = QList<bool>(c.selected.begin(), c.selected.end());
        SendCmdReadTracksRequest request(&tracks);
        EXPECT_EQ(run(&request), Outcome::Done) << c.name;
        EXPECT_EQ(encoderCommands(), c.encoder) << c.name;
        EXPECT_EQ(std::vector<int>(tracks._tracksResult.begin(), tracks._tracksResult.end()), c.status)
            << c.name;
        Strings texts;
        for (const QString& text : tracks._tracksData) {
            texts.push_back(text.toStdString());
        }
        EXPECT_EQ(texts, c.texts) << c.name;
        EXPECT_EQ(printer().state().errorManagement, 0) << c.name;
    }
}

TEST_F(MagneticRequests, WriteTracks)
{
    const struct
    {
        const char* name;
        Strings texts;
        const char* smw; // the write's answer
        Strings encoder;
        std::vector<int> status;
        Strings onCard;
    } cases[] = {
        {"tracks 1 and 3",
         {"ABC", "unused", "0123"},
         "OK",
         {"Pmc;l", "Pmt;1;6", "Pmt;2;2", "Pmt;3;6", "Dm;1;ABC", "Dm;3;0123", "Smw"},
         {0, -1, 0},
         {"ABC", "before", "0123"}},
        // A write that fails as a whole gives its code to every selected track.
        {"write failed",
         {"ABC", "unused", "123"},
         "ERROR MAGN",
         {"Pmc;l", "Pmt;1;6", "Pmt;2;2", "Pmt;3;6", "Dm;1;ABC", "Dm;3;123", "Smw"},
         {-50, -1, -50},
         {"ABC", "before", "123"}},
        // Card data that would end the command is refused before the printer.
        {"unsafe text",
         {"AB;Srs", "unused", "123"},
         "OK",
         {},
         {-51, -1, -51},
         {"before", "before", "before"}},
    };
    writeSettings("LOCO", "JIS2", "ISO2", "JIS2");
    for (const auto& c : cases) {
        printer().resetCommands();
        printer().setReply("Smw", c.smw);
        printer().update([](nuvemu::PrinterState& state) {
            for (std::string& track : state.tracks) {
                track = "before";
            }
        });
        SendCmdWriteTracks tracks;
        for (int index = 0; index < 3; ++index) {
            tracks._tracksData[index] = QString::fromStdString(c.texts[static_cast<std::size_t>(index)]);
        }
        tracks._tracksSelected = {true, false, true};
        SendCmdWriteTracksRequest request(&tracks);
        EXPECT_EQ(run(&request), Outcome::Done) << c.name;
        EXPECT_EQ(encoderCommands(), c.encoder) << c.name;
        EXPECT_EQ(std::vector<int>(tracks._tracksResult.begin(), tracks._tracksResult.end()), c.status)
            << c.name;
        const nuvemu::PrinterState state = printer().state();
        EXPECT_EQ((Strings{state.tracks[0], state.tracks[1], state.tracks[2]}), c.onCard) << c.name;
    }
}

// Without an open printer the track requests fail and touch nothing.
TEST(MagneticTracks, NoPrinterContext)
{
    DeviceContext context;
    SendCmdReadTracks read;
    SendCmdWriteTracks write;
    read._tracksSelected = {true, true, true};
    write._tracksSelected = {true, true, true};
    SendCmdReadTracksRequest readRequest(&read);
    SendCmdWriteTracksRequest writeRequest(&write);
    EXPECT_FALSE(readRequest.doRequest(context));
    EXPECT_FALSE(writeRequest.doRequest(context));
    EXPECT_EQ(read._tracksResult, (QList<int>{-1, -1, -1}));
    EXPECT_EQ(write._tracksResult, (QList<int>{-1, -1, -1}));
    EXPECT_EQ(read._tracksData, (QStringList{QString(), QString(), QString()}));
}

} // namespace
