// The ribbon change task: its printer check and the default UV content.

#include "DeviceSupportTest.h"

#include "slice/device/tasks/RibbonChangedTask.h"
#include <nuvservice/slice/device/ExtendedStatusFlags.h>

#include "SettingsHandlerDouble.h"
#include <nuvara/settings/AllSettings.h>
#include <nuvcore/Base64Utils.h>

#include <nuvtest/Files.h>
#include <nuvtest/Poll.h>

#include <QColor>
#include <QImage>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using slice::device::RibbonChangedTask;

// Three 4-byte words, then one byte for each pixel of 2032 by 1296: 12 + 2633472 = 2633484 bytes.
constexpr std::size_t kBlobSize = 12 + 2032u * 1296u;

class RibbonChangedTaskTest : public devicetest::EmulatedPrinter
{
public:
    std::string pictureFolder() const { return root_.real("/opt/nuvara/etc/defaultOptions"); }

    // copy_file throws when the target already exists, so this can run once in a test and not
    // after another globe.bmp was put there.
    void installShippedPicture()
    {
        std::filesystem::create_directories(pictureFolder());
        std::filesystem::copy_file(std::string(NUVSERVICE_DEFAULT_OPTIONS_DIR) + "/globe.bmp",
                                   pictureFolder() + "/globe.bmp");
    }

    // Reads a little-endian 32-bit word, going from the highest byte at `at + 3` down to `at`.
    // 2032 is stored as F0 07 00 00 and comes back as 0x07F0. The cast to unsigned char is needed
    // because a negative char such as F0 would set all the higher bits.
    static std::uint32_t word(const QByteArray& blob, int at)
    {
        std::uint32_t value = 0;
        for (int i = 3; i >= 0; --i) {
            value = (value << 8) | static_cast<unsigned char>(blob[at + i]);
        }
        return value;
    }

    // Counts exact matches among the commands the printer has received so far. Each call takes a
    // new list, so it can be used as a polling condition.
    int countOf(const std::string& command)
    {
        const auto all = printer().commands();
        return static_cast<int>(std::count(all.begin(), all.end(), command));
    }
};

TEST_F(RibbonChangedTaskTest, TheShippedPictureGivesTheFullBlob)
{
    installShippedPicture();
    const QByteArray blob = RibbonChangedTask::_GetDefaultUv();
    // A fatal check, because the words below are read by index and an empty blob has none.
    ASSERT_EQ(static_cast<std::size_t>(blob.size()), kBlobSize);
    EXPECT_EQ(word(blob, 0), 2032u);
    EXPECT_EQ(word(blob, 4), 1296u);
    EXPECT_EQ(word(blob, 8), 8u);
    const std::string text =
        nuvcore::Base64Utils::encode(reinterpret_cast<const unsigned char*>(blob.constData()),
                                     static_cast<std::size_t>(blob.size()), false);
    // Base64 turns 3 bytes into 4 characters: 2633484 / 3 = 877828 groups, times 4 is 3511312,
    // with no padding.
    EXPECT_EQ(text.size(), 3511312u);
}

// Grey, inverted and bottom row first: a picture black above and white below
// gives black rows first.
TEST_F(RibbonChangedTaskTest, PixelsAreInvertedAndBottomRowFirst)
{
    std::filesystem::create_directories(pictureFolder());
    // The picture is far smaller than the blob's 2032 by 1296, yet the blob keeps its full size.
    // Two plain halves make the first and last pixel enough to tell the row order and the
    // inversion.
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 40; ++x) {
            picture.setPixelColor(x, y, Qt::black);
        }
    }
    ASSERT_TRUE(picture.save(QString::fromStdString(pictureFolder() + "/globe.bmp"), "BMP"));
    const QByteArray blob = RibbonChangedTask::_GetDefaultUv();
    ASSERT_EQ(static_cast<std::size_t>(blob.size()), kBlobSize);
    EXPECT_EQ(static_cast<unsigned char>(blob[12]), 0); // first row: the white bottom, inverted
    EXPECT_EQ(static_cast<unsigned char>(blob[blob.size() - 1]), 255); // last row: the black top, inverted
}

TEST_F(RibbonChangedTaskTest, WithoutAReadablePictureNoUvDefaultIsWritten)
{
    // No file and a file that is not a picture end the same way, with an empty blob.
    EXPECT_TRUE(RibbonChangedTask::_GetDefaultUv().isEmpty());
    std::filesystem::create_directories(pictureFolder());
    nuvtest::writeFile(pictureFolder() + "/globe.bmp", "not a picture");
    const QByteArray blob = RibbonChangedTask::_GetDefaultUv();
    EXPECT_TRUE(blob.isEmpty());

    settingstest::TableHandler settings{nuvara::AllSettings::Get()};
    // Neither side has UV content in this table, so both would need the default. With an empty
    // blob the call fails before it writes anything.
    EXPECT_FALSE(RibbonChangedTask::ApplyUvDefaults(settings, blob));
    EXPECT_TRUE(settings.writes.empty());
}

TEST_F(RibbonChangedTaskTest, OnlyTheSidesWithoutUvContentGetTheDefault)
{
    // Sixteen bytes are enough here: ApplyUvDefaults encodes the blob it is given and does not
    // insist on the full picture size.
    const QByteArray blob(16, 'x');
    const std::string text =
        nuvcore::Base64Utils::encode(reinterpret_cast<const unsigned char*>(blob.constData()),
                                     static_cast<std::size_t>(blob.size()), false);
    using Writes = std::vector<std::pair<nuvsettings_key_e, std::string>>;
    struct Row
    {
        const char* name;
        bool front;
        bool back;
        Writes writes;
    };
    // The writes are compared as a list, so their order counts too: front before back, and for
    // each side the content before its custom value.
    const std::vector<Row> rows = {
        {"both set", true, true, {}},
        {"back empty",
         true,
         false,
         {{NUVSETTINGS_KEY_IBUvContent, text}, {NUVSETTINGS_KEY_IBUvCustom, "backUvCustom"}}},
        {"front empty",
         false,
         true,
         {{NUVSETTINGS_KEY_IFUvContent, text}, {NUVSETTINGS_KEY_IFUvCustom, "uvCustom"}}},
        {"both empty",
         false,
         false,
         {{NUVSETTINGS_KEY_IFUvContent, text},
          {NUVSETTINGS_KEY_IFUvCustom, "uvCustom"},
          {NUVSETTINGS_KEY_IBUvContent, text},
          {NUVSETTINGS_KEY_IBUvCustom, "backUvCustom"}}},
    };
    for (const Row& row : rows) {
        settingstest::TableHandler settings{nuvara::AllSettings::Get()};
        if (row.front) {
            // Content that is not empty marks the side as set. set() adds nothing to `writes`, so
            // the list holds just what the task wrote.
            settings.set(NUVSETTINGS_KEY_IFUvContent, "AAAA");
        }
        if (row.back) {
            settings.set(NUVSETTINGS_KEY_IBUvContent, "AAAA");
        }
        // The result is true even when both sides are set and there was nothing to write.
        EXPECT_TRUE(RibbonChangedTask::ApplyUvDefaults(settings, blob)) << row.name;
        EXPECT_EQ(settings.writes, row.writes) << row.name;
    }
}

// A write that fails makes the whole check fail, even when the other side
// was already set.
TEST_F(RibbonChangedTaskTest, AFailedWriteFailsTheCheck)
{
    // Each side takes two writes, and refusing either the content or the custom value is enough to
    // fail the check.
    for (nuvsettings_key_e failing : {NUVSETTINGS_KEY_IFUvContent, NUVSETTINGS_KEY_IFUvCustom}) {
        settingstest::TableHandler settings{nuvara::AllSettings::Get()};
        settings.failing.insert(failing);
        EXPECT_FALSE(RibbonChangedTask::ApplyUvDefaults(settings, QByteArray(16, 'x'))) << failing;
    }
    settingstest::TableHandler settings{nuvara::AllSettings::Get()};
    // The back needs nothing here, so the one refused write on the front decides the result.
    settings.set(NUVSETTINGS_KEY_IBUvContent, "AAAA");
    settings.failing.insert(NUVSETTINGS_KEY_IFUvCustom);
    EXPECT_FALSE(RibbonChangedTask::ApplyUvDefaults(settings, QByteArray(16, 'x')));
}

// The ribbon rules' work is done when every write they needed was taken,
// none needed included; a refused write leaves it to do. UpdatedBySrv is
// raised only when the rules changed a setting.
TEST_F(RibbonChangedTaskTest, RulesWithNothingToChangeHaveDoneTheirWork)
{
    // Returns a new table in the same starting state at each call. The rules then make the same
    // first change in every run, which is what makes `firstChanged` valid for the rows below.
    const auto settled = [] {
        settingstest::TableHandler settings{nuvara::AllSettings::Get()};
        settings.capabilities = settingstest::TableHandler::Capabilities{true, false, true};
        settings.ribbonType = 0;
        return settings;
    };
    // A trial run that finds out which setting the rules change first, so the test need not name
    // one and depend on the rules' details.
    settingstest::TableHandler first = settled();
    ASSERT_TRUE(RibbonChangedTask::ApplyRibbonRules(first));
    ASSERT_FALSE(first.writes.empty());
    EXPECT_EQ(first.value(NUVSETTINGS_KEY_UpdatedBySrv), "1");
    const nuvsettings_key_e firstChanged = first.writes.front().first;

    struct Row
    {
        const char* name;
        bool again;             // the rules ran once before
        bool refuseFirstChange; // the store refuses the first setting the rules change
        bool done;
        bool raisesUpdatedBySrv;
    };
    // In the last row the work is not done, yet UpdatedBySrv is still raised, because the other
    // changes were taken.
    const Row rows[] = {
        {"rules that change settings", false, false, true, true},
        {"rules with nothing left to change", true, false, true, false},
        {"a refused write among changes", false, true, false, true},
    };
    for (const Row& row : rows) {
        settingstest::TableHandler settings = settled();
        // The first run brings the table to its final state. Clearing `writes` and setting
        // UpdatedBySrv back to "0" makes sure that a flag raised by the second run would show as a
        // new write.
        if (row.again) {
            ASSERT_TRUE(RibbonChangedTask::ApplyRibbonRules(settings)) << row.name;
            settings.writes.clear();
            settings.set(NUVSETTINGS_KEY_UpdatedBySrv, "0");
        }
        if (row.refuseFirstChange) {
            settings.failing.insert(firstChanged);
        }
        EXPECT_EQ(RibbonChangedTask::ApplyRibbonRules(settings), row.done) << row.name;
        const bool raised =
            std::any_of(settings.writes.begin(), settings.writes.end(),
                        [](const auto& write) { return write.first == NUVSETTINGS_KEY_UpdatedBySrv; });
        EXPECT_EQ(raised, row.raisesUpdatedBySrv) << row.name;
        if (row.again) {
            // Stricter than the check on the flag: a second run must write no setting at all.
            EXPECT_TRUE(settings.writes.empty()) << row.name;
        }
    }
}

// The check runs when management takes hold and on a reported ribbon change,
// and acknowledges each with "Prca;0", whether or not the type changed.
TEST_F(RibbonChangedTaskTest, EveryCheckAcknowledgesTheRibbon)
{
    const auto manager = makeManager(true);
    // Nothing has raised the ribbon flag yet, so this one acknowledgement comes from the manager
    // taking hold of the printer.
    ASSERT_TRUE(nuvtest::pollUntil([&] { return countOf("Prca;0") == 1; }));
    EXPECT_TRUE(manager->IsManaged());
    const auto afterStart = printer().commands();
    const auto scs = std::find(afterStart.begin(), afterStart.end(), "Scs");
    const auto prca = std::find(afterStart.begin(), afterStart.end(), "Prca;0");
    // Both iterators point into the same list. "Prca;0" is known to be there, so if "Scs" were
    // missing its iterator would be the end and the comparison would fail.
    EXPECT_LT(scs, prca);
    ASSERT_TRUE(printer().raiseFlag("INF_RIBBON_CHANGED"));
    // The flag stays raised while this polls, so more than one further acknowledgement is
    // accepted.
    ASSERT_TRUE(nuvtest::pollUntil([&] { return countOf("Prca;0") >= 2; }));
    ASSERT_TRUE(printer().clearFlag("INF_RIBBON_CHANGED"));
}

} // namespace
