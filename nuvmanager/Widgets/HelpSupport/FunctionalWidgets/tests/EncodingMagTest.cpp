// The magnetic encoding block on the emulated direct-to-card printer's real
// device handler (widgets offscreen): the track lines' input rules typed key
// by key, the controls that follow the magnetic encoder, the JIS head and
// the printer's power, and the tracks written, cleared and read through the
// emulator with its per-track answers.
#include "EncodingMag.h"

#include "FramesFixture.h"
#include "GlobalTranslator.h"
#include "InfosClasses.h"
#include "NuvTranslatedControls.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using framestest::kDirect;
using framestest::kHangGuardMs;

// Each test raises the encoder flag in the emulator before it builds a block. The flags, forced
// replies and power state live in the emulator rather than in the block, so TearDown has to put
// them back.
class EncodingMagTest : public framestest::FramesTest
{
protected:
    void SetUp() override
    {
        FramesTest::SetUp();
        // The tests compare English texts. The pending LanguageChange events are delivered here so
        // that none arrives later, in the middle of a test.
        GlobalTranslator::changeLanguage(LangEnglish, true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        ASSERT_EQ(control(kDirect, "raise CFG_MAGNETIC"), "ok");
    }
    void TearDown() override
    {
        // The results are ignored so that one refused line does not stop the others. "power on" is
        // in the list because a test that stops between switching off and on would otherwise leave
        // the printer off.
        for (const char* line : {"clear CFG_MAGNETIC", "clear CFG_JIS_MAG_HEAD", "reply reset", "power on"}) {
            (void)control(kDirect, line);
        }
        FramesTest::TearDown();
    }

    // The block on the printer, once its status and device information
    // (with the magnetic encoder) came.
    std::unique_ptr<EncodingMag> blockOn(DeviceHandler& handler)
    {
        auto block = std::make_unique<EncodingMag>(handler, nullptr);
        EXPECT_FALSE(block->isDisplayable()) << "not before the first device information";
        EXPECT_TRUE(publishStatus(handler));
        // This only asks for the information; the answer comes through the event loop. Becoming
        // displayable is the sign that it has arrived.
        handler.getInfosHandlerContainer().getInfosHandler(GenericInfos::IT_DeviceInfos)->UpdateInfos();
        EXPECT_TRUE(QTest::qWaitFor([&] { return block->isDisplayable(); }, kHangGuardMs));
        // The printer's wake-up asks its device information too; a later
        // delivery would select the three tracks again under the test.
        block->disconnectSetting(handler, GenericInfos::IT_DeviceInfos);
        return block;
    }

    // Compares the pixels through QImage, because QPixmap has no equality operator. Here n counts
    // from 0, so track 1 is n = 0.
    static bool iconIs(const EncodingMag& block, int n, const QPixmap& picture)
    {
        return block.trackIcon(n)->pixmap().toImage() == picture.toImage();
    }

    // Waits until track n's icon leaves the neutral picture.
    static bool waitForResult(const EncodingMag& block, int n)
    {
        // Ends on a tick or a cross alike, so callers must still check which one it is. If the
        // icon already shows a result, the wait returns at once. It therefore speaks for a new
        // press only when that press has set the icon back to neutral.
        return QTest::qWaitFor([&] { return !iconIs(block, n, EncodingMag::neutralPicture()); },
                               kHangGuardMs);
    }

    // rfind with position 0 can match only at the start, so this is a "starts with" test. The
    // commands keep the order in which the emulator received them, which lets the tests compare
    // sequences.
    static std::vector<std::string> commandsStarting(const std::string& prefix)
    {
        std::vector<std::string> found;
        for (const std::string& command : emulatorOf(kDirect).printer().commands()) {
            if (command.rfind(prefix, 0) == 0) {
                found.push_back(command);
            }
        }
        return found;
    }
};

TEST_F(EncodingMagTest, TheTrackLinesAcceptOnlyTheirCharactersUpToTheirLength)
{
    DeviceHandler& handler = handlerOf(kDirect);
    EncodingMag block(handler, nullptr);
    // The rules, entry by entry.
    const struct
    {
        // In "[ -_a-z]" the first hyphen makes a range from the space (0x20) to the underscore
        // (0x5F), and small letters are added to it. "[0-?]" is the sixteen characters from 0x30
        // to 0x3F.
        const char* pattern;
        int most;
        // The last character of the range, used to fill the line. One fill thus checks both the
        // upper bound of the characters and the length.
        QChar highest;
    } rules[EncodingMag::kTrackCount] = {
        {"[ -_a-z]{0,76}", 76, QLatin1Char('_')},
        {"[0-?]{0,37}", 37, QLatin1Char('?')},
        {"[0-?]{0,104}", 104, QLatin1Char('?')},
    };
    for (int n = 0; n < EncodingMag::kTrackCount; ++n) {
        // Failure messages name the track as the user sees it, from 1.
        SCOPED_TRACE(n + 1);
        const auto* validator =
            qobject_cast<const QRegularExpressionValidator*>(block.trackLine(n)->validator());
        // A fatal check, because the next line dereferences the pointer. It is null when there is
        // no validator or when it is of another class.
        ASSERT_NE(validator, nullptr);
        EXPECT_EQ(validator->regularExpression().pattern().toStdString(), rules[n].pattern);
        EXPECT_EQ(block.trackLine(n)->objectName(), "stretchableLineEdit");
        EXPECT_EQ(block.trackLine(n)->placeholderText(), "Empty track");
        EXPECT_EQ(block.trackLabel(n)->text(), QStringLiteral("Track %1").arg(n + 1));
        EXPECT_FALSE(block.trackLine(n)->isEnabled()) << "until its box is checked";
        EXPECT_TRUE(iconIs(block, n, EncodingMag::neutralPicture()));
        EXPECT_TRUE(block.trackResult(n)->text().isEmpty());

        block.trackBox(n)->setChecked(true);
        QLineEdit* line = block.trackLine(n);
        ASSERT_TRUE(line->isEnabled());
        // Filled to the most, a further character is refused.
        QTest::keyClicks(line, QString(rules[n].most, rules[n].highest));
        EXPECT_EQ(line->text().size(), rules[n].most);
        // "0" belongs to all three ranges, so only the length can refuse it here.
        QTest::keyClicks(line, QStringLiteral("0"));
        EXPECT_EQ(line->text().size(), rules[n].most) << "one more is refused";
        line->clear();
        // Letters: capitals on track 1, refused on tracks 2 and 3.
        QTest::keyClicks(line, QStringLiteral("abc"));
        // The pattern of track 1 lets small letters through, and the line then holds them as
        // capitals. The cursor must stay after the third letter, or the next key would land in the
        // wrong place.
        if (n == 0) {
            EXPECT_EQ(line->text(), "ABC");
            EXPECT_EQ(line->cursorPosition(), 3);
        } else {
            EXPECT_EQ(line->text(), "");
        }
        QTest::keyClicks(line, QStringLiteral("~"));
        // "~" is 0x7E, above both "_" and "z". Track 1 therefore keeps its "ABC", and the other
        // two lines stay empty.
        EXPECT_EQ(line->text(), n == 0 ? "ABC" : "") << "above the range";
        line->clear();
    }
    // Track 2 and 3 take "0" to "?" (and nothing below "0").
    QTest::keyClicks(block.trackLine(1), QStringLiteral("09:;<=>?/ "));
    // Ten characters were typed and eight stay. "/" (0x2F) lies just below "0", and the space lies
    // further down. The line still accepts keys because the loop left its box checked.
    EXPECT_EQ(block.trackLine(1)->text(), "09:;<=>?");
}

TEST_F(EncodingMagTest, TheControlsFollowTheBoxesTheEncoderTheJisHeadAndThePower)
{
    DeviceHandler& handler = handlerOf(kDirect);
    EncodingMag block(handler, nullptr);
    // No status has come and no box is checked. The three track buttons depend on the boxes; the
    // eject button does not.
    EXPECT_FALSE(block.encodeButton()->isEnabled());
    EXPECT_FALSE(block.clearButton()->isEnabled());
    EXPECT_FALSE(block.readButton()->isEnabled());
    EXPECT_TRUE(block.ejectButton()->isEnabled()) << "until the first status";
    for (NuvQPushButton* button :
         {block.encodeButton(), block.clearButton(), block.readButton(), block.ejectButton()}) {
        EXPECT_EQ(button->objectName(), "settingButton");
    }
    EXPECT_EQ(block.encodeButton()->text(), "Encode track(s)");
    EXPECT_EQ(block.clearButton()->text(), "Clear track(s)");
    EXPECT_EQ(block.readButton()->text(), "Read track(s)");
    EXPECT_EQ(block.ejectButton()->text(), "Eject card");
    // Any box enables the three.
    block.trackBox(2)->setChecked(true);
    EXPECT_TRUE(block.encodeButton()->isEnabled() && block.clearButton()->isEnabled() &&
                block.readButton()->isEnabled());
    // With the last checked box gone, there is no track left to work on.
    block.trackBox(2)->setChecked(false);
    EXPECT_FALSE(block.encodeButton()->isEnabled());

    // The printer's encoder: the three tracks selected.
    ASSERT_TRUE(publishStatus(handler));
    handler.getInfosHandlerContainer().getInfosHandler(GenericInfos::IT_DeviceInfos)->UpdateInfos();
    ASSERT_TRUE(QTest::qWaitFor([&] { return block.isDisplayable(); }, kHangGuardMs));
    for (int n = 0; n < EncodingMag::kTrackCount; ++n) {
        EXPECT_TRUE(block.trackBox(n)->isChecked()) << n;
        EXPECT_TRUE(block.trackLine(n)->isEnabled()) << n;
    }
    EXPECT_TRUE(block.encodeButton()->isEnabled());
    EXPECT_TRUE(block.isEnabled());

    // A JIS head: track 1 only, at the next status.
    ASSERT_EQ(control(kDirect, "raise CFG_JIS_MAG_HEAD"), "ok");
    // The flag raised in the emulator reaches the block only with a status, so statuses are
    // published until the box of track 2 goes off.
    ASSERT_TRUE(publishStatusUntil(handler, [&] { return !block.trackBox(1)->isChecked(); }));
    EXPECT_TRUE(block.trackBox(0)->isChecked());
    EXPECT_FALSE(block.trackBox(1)->isChecked());
    EXPECT_FALSE(block.trackBox(2)->isChecked());
    EXPECT_TRUE(block.trackLine(0)->isEnabled());
    EXPECT_FALSE(block.trackLine(1)->isEnabled());
    EXPECT_TRUE(block.trackBox(1)->isEnabled()) << "the boxes are never disabled";
    // Cleared before the power is switched, so that the statuses that follow no longer report the
    // JIS head.
    ASSERT_EQ(control(kDirect, "clear CFG_JIS_MAG_HEAD"), "ok");

    // The printer off: the block disabled, the results neutral.
    block.trackIcon(0)->setPixmap(EncodingMag::successPicture());
    ASSERT_TRUE(switchPower(kDirect, handler, false));
    EXPECT_FALSE(block.isEnabled());
    // No encoding ran in this test. The tick was put there by hand just before, since otherwise a
    // neutral icon would prove nothing about the reset.
    EXPECT_TRUE(iconIs(block, 0, EncodingMag::neutralPicture()));
    ASSERT_TRUE(switchPower(kDirect, handler, true));
    EXPECT_TRUE(block.isEnabled());

    // A device information without encoder: not displayable, all off.
    DeviceInfos without;
    // Handed straight to the block, without the emulator, which still reports an encoder.
    without._hasMagEnc = false;
    block.GetDeviceInfos(without);
    EXPECT_FALSE(block.isDisplayable());
    for (int n = 0; n < EncodingMag::kTrackCount; ++n) {
        EXPECT_FALSE(block.trackBox(n)->isChecked()) << n;
        EXPECT_FALSE(block.trackLabel(n)->isEnabled()) << n;
        EXPECT_FALSE(block.trackLine(n)->isEnabled()) << n;
    }
    EXPECT_FALSE(block.encodeButton()->isEnabled());
    // Unlike at the start, where it was enabled with no box checked, the eject button goes off too
    // when there is no encoder.
    EXPECT_FALSE(block.ejectButton()->isEnabled());
}

TEST_F(EncodingMagTest, EncodeClearAndReadThroughThePrinter)
{
    DeviceHandler& handler = handlerOf(kDirect);
    const auto block = blockOn(handler);
    // Encode: each checked track written, then the write; three ticks.
    QTest::keyClicks(block->trackLine(0), QStringLiteral("abc"));
    QTest::keyClicks(block->trackLine(1), QStringLiteral("123"));
    QTest::keyClicks(block->trackLine(2), QStringLiteral("456"));
    block->encodeButton()->click();
    // The block came with its three boxes checked, so each track gets its own result and each one
    // is waited for.
    for (int n = 0; n < EncodingMag::kTrackCount; ++n) {
        ASSERT_TRUE(waitForResult(*block, n)) << n;
        EXPECT_TRUE(iconIs(*block, n, EncodingMag::successPicture())) << n;
        EXPECT_TRUE(block->trackResult(n)->text().isEmpty()) << n;
    }
    // One "Dm" per track carries its number and text, with "abc" already in capitals. A single
    // "Smw" follows for the three together.
    EXPECT_EQ(commandsStarting("Dm;"), (std::vector<std::string>{"Dm;1;ABC", "Dm;2;123", "Dm;3;456"}));
    EXPECT_EQ(commandsStarting("Smw").size(), 1u);

    // Clear with tracks 1 and 3: those two written empty, line 2 kept.
    emulatorOf(kDirect).printer().clearRecord();
    block->trackBox(1)->setChecked(false);
    block->clearButton()->click();
    // Checked before the event loop runs again, so the lines are emptied by the press itself and
    // not by the printer's answer.
    EXPECT_EQ(block->trackLine(0)->text(), "");
    EXPECT_EQ(block->trackLine(1)->text(), "123");
    EXPECT_EQ(block->trackLine(2)->text(), "");
    ASSERT_TRUE(waitForResult(*block, 2));
    // The record was emptied before the press, so the earlier "Dm" commands do not count. The
    // absence of "Dm;2" shows that an unchecked track is left alone.
    EXPECT_EQ(commandsStarting("Dm;"), (std::vector<std::string>{"Dm;1;", "Dm;3;"}));

    // Read: track 1 blank now, so a tick with an empty line; track 3 too.
    // Track 2 written again first, then read back in capitals.
    block->trackBox(1)->setChecked(true);
    block->trackBox(0)->setChecked(false);
    block->trackBox(2)->setChecked(false);
    // Only box 2 is checked now, and its line still holds "123", so this writes that track alone.
    block->encodeButton()->click();
    ASSERT_TRUE(waitForResult(*block, 1));
    block->trackBox(0)->setChecked(true);
    block->trackBox(2)->setChecked(true);
    emulatorOf(kDirect).printer().clearRecord();
    block->readButton()->click();
    for (int n = 0; n < EncodingMag::kTrackCount; ++n) {
        EXPECT_EQ(block->trackLine(n)->text(), "") << "emptied at the press";
    }
    for (int n = 0; n < EncodingMag::kTrackCount; ++n) {
        ASSERT_TRUE(waitForResult(*block, n)) << n;
        EXPECT_TRUE(iconIs(*block, n, EncodingMag::successPicture())) << n;
    }
    EXPECT_EQ(block->trackLine(0)->text(), "") << "-52, a blank track, is no error";
    // The press had emptied this line, so "123" can only have come back from the printer.
    EXPECT_EQ(block->trackLine(1)->text(), "123");
    EXPECT_EQ(block->trackLine(2)->text(), "");
    EXPECT_EQ(commandsStarting("Rmb;"), (std::vector<std::string>{"Rmb;1", "Rmb;2", "Rmb;3"}));
}

TEST_F(EncodingMagTest, PerTrackFailuresShowTheirText)
{
    DeviceHandler& handler = handlerOf(kDirect);
    const auto block = blockOn(handler);
    const struct
    {
        const char* pattern;
        const char* reply;
        bool read;
        const char* text;
    } cases[] = {
        {"Dm;1", "ERROR MAGN", false, "Magnetic error"},
        {"Dm;1", "ERROR PARAMETRES", false, "Magnetic data error"},
        {"Rmb;1", "ERROR MAGN", true, "Magnetic error"},
        {"Rmb;1", "ERROR PARAMETRES", true, "Magnetic data error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " " + c.reply);
        // Drops the forced reply of the case before, so that only one is active at a time.
        ASSERT_EQ(control(kDirect, "reply reset"), "ok");
        ASSERT_EQ(control(kDirect, std::string("reply ") + c.pattern + " " + c.reply), "ok");
        block->trackLine(0)->setText(QStringLiteral("XYZ"));
        (c.read ? block->readButton() : block->encodeButton())->click();
        // The case before left a cross. The wait is meaningful only because the press sets the
        // icon to neutral first; the differing texts of neighbouring cases would reveal a stale
        // result.
        ASSERT_TRUE(waitForResult(*block, 0));
        EXPECT_TRUE(iconIs(*block, 0, EncodingMag::failurePicture()));
        EXPECT_EQ(block->trackResult(0)->text().toStdString(), c.text);
        // "XYZ" was put in the line before the press, so an empty line shows that the failed read
        // left nothing old behind.
        if (c.read) {
            EXPECT_EQ(block->trackLine(0)->text(), "") << "a failed read empties the line";
        }
    }
}

TEST_F(EncodingMagTest, ATrackUncheckedBeforeTheReadAnswerStaysNeutral)
{
    DeviceHandler& handler = handlerOf(kDirect);
    const auto block = blockOn(handler);
    block->trackLine(1)->setText(QStringLiteral("55"));
    block->readButton()->click();
    // The answer comes through the event loop, after this.
    block->trackBox(1)->setChecked(false);
    ASSERT_TRUE(waitForResult(*block, 0));
    // The tracks are read in the order 1, 2, 3. A result on track 3 means the turn of track 2 has
    // passed, and only then does a neutral icon there prove anything.
    ASSERT_TRUE(waitForResult(*block, 2));
    EXPECT_TRUE(iconIs(*block, 1, EncodingMag::neutralPicture()));
    // The "55" went at the press, and no answer filled the line again.
    EXPECT_EQ(block->trackLine(1)->text(), "");
    EXPECT_TRUE(block->trackResult(1)->text().isEmpty());
}

} // namespace
