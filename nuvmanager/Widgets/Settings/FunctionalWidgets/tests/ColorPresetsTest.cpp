// The colour presets block on a real retransfer handler behind a private
// cupsd and the emulator: built-in presets through the device library,
// custom presets saved, chosen and deleted in the preferences file, the
// reconciliation with what other programs write there, and the colour
// profile file a custom preset names.
#include "ColorPresets.h"
#include "AddCustomPresetModal.h"
#include "ColorPresetRecords.h"
#include "DeleteCustomPresetModal.h"
#include "ErrorMessageWidget.h"
#include "MaxCustomPresetModal.h"

#include "CapturedLog.h"
#include "EmulatedRetransferPrinter.h"
#include "GlobalTranslator.h"
#include "ManagerTimer.h"
#include "NuvComboBox.h"
#include "NuvHelpWidgets.h"
#include "NuvTranslatedControls.h"
#include "SettingInfos.h"
#include "TutoInteractiveWidget.h"
#include "TutorialManager.h"

#include <nuvcommon/WindowedDialog.h>

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <InfosClasses.h>

namespace {

using blockstest::kHangGuardMs;
using blockstest::SentSettings;
using namespace colorpresets;

// Record groups are derived from this name, so it has to match the model of the handler under
// test.
const QString kModel = QStringLiteral("Nuvara Brisca");

// Group name of a custom preset of this model; the usable ids run from 8 to 17.
QString group(int id)
{
    return customGroup(kModel, id);
}

// customIdOf decides whether a preferences group belongs to a model, by taking off the model's
// prefix and reading the rest as an id.
TEST(ColorPresetRecordsTest, AGroupIsTheModelsOnlyWhenItIsThePrefixAndDigits)
{
    // With the prefix ColorPreset_X_, the group ColorPreset_X_2_8 leaves 2_8, which is not all
    // digits, so it is refused; with the model "Model X 2" a similar ending leaves just 8. A sign
    // is refused although a plain number conversion would take it, a number too long for an int is
    // refused too, and 3 and 18 fall outside 8 to 17. The prefix must match from the first
    // character and in the same case.
    const struct
    {
        const char* group;
        const char* model;
        int id; // -1: not a record of the model
    } cases[] = {
        {"ColorPreset_Model_X_2_8", "Model X 2", 8},
        {"ColorPreset_X_2_8", "X", -1},
        {"ColorPreset_X_8", "X", 8},
        {"ColorPreset_X_17", "X", 17},
        {"ColorPreset_X_", "X", -1},
        {"ColorPreset_X_8a", "X", -1},
        {"ColorPreset_X_+9", "X", -1},
        {"ColorPreset_X_3", "X", -1},
        {"ColorPreset_X_18", "X", -1},
        {"ColorPreset_X_99999999999999999999", "X", -1},
        {"AColorPreset_X_8", "X", -1},
        {"colorpreset_X_8", "X", -1},
    };
    for (const auto& c : cases) {
        const std::optional<int> id =
            customIdOf(QString::fromUtf8(c.group), customPrefix(QString::fromUtf8(c.model)));
        // No id becomes -1, which is not a valid id, so refused and accepted groups compare in the
        // same way.
        EXPECT_EQ(id.value_or(-1), c.id) << c.group;
    }
    // The second argument is the side: 0 front, 1 back, 2 both linked. A single group for linked
    // sides is the front's, while autoSavedGroups lists both.
    EXPECT_EQ(autoSavedGroup(QStringLiteral("R"), 0), "AutoSavedPreset_R_Front");
    EXPECT_EQ(autoSavedGroup(QStringLiteral("R"), 1), "AutoSavedPreset_R_Back");
    EXPECT_EQ(autoSavedGroup(QStringLiteral("R"), 2), "AutoSavedPreset_R_Front");
    EXPECT_EQ(
        autoSavedGroups(QStringLiteral("R"), 2),
        (QStringList{QStringLiteral("AutoSavedPreset_R_Front"), QStringLiteral("AutoSavedPreset_R_Back")}));
}

// Built-in presets are applied on worker threads and custom ones are sent at once. Tests of the
// first kind wait before reading the recorder; tests of the second read it straight after the
// call.
class ColorPresetsTest : public blockstest::EmulatedRetransferPrinter
{
protected:
    // The ids the combo holds, in its order.
    static QList<int> comboIds(const ColorPresets& block)
    {
        // The id is in the item's data. It differs from the index once ids are skipped: with the
        // presets 0 to 6 and 8, index 7 holds id 8.
        QList<int> ids;
        for (int i = 0; i < block.presetCombo()->comboBox()->count(); ++i) {
            ids << block.presetCombo()->comboBox()->itemData(i).toInt();
        }
        return ids;
    }
    // Hands the front's preset to the slot directly, so a test can show any preset without setting
    // it on the emulated printer.
    static void receivePreset(ColorPresets& block, int id)
    {
        Color_FColorPresetSettingInfos infos;
        infos._value = id;
        infos._valueKnown = true;
        infos._defaultKnown = true;
        block.GetColor_FColorPreset(infos);
    }

    // Every apply of the settings library started so far has ended and its
    // outcome has reached its block: what it sends is in `sent`.
    static void awaitApplies()
    {
        // The order matters: the pool must be empty before the events are processed, or an outcome
        // posted by a late worker would stay in the queue. A failed ASSERT leaves this helper, not
        // the test that called it.
        ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(kHangGuardMs));
        QCoreApplication::processEvents();
    }

    // Holds the requests of the watched block. Its take empties it, so each check sees what was
    // sent since the last one, while reading sent.sent leaves the list as it is.
    SentSettings sent;
};

// With no records in the preferences, the block lists the built-in ids 0 to 6. Id 7 is kept for
// the auto-saved preset and appears neither in the list nor among the free ids, which are the ten
// from 8 to 17.
TEST_F(ColorPresetsTest, TheModelsBuiltInPresetsAndTheRefreshTimer)
{
    ColorPresetsFront block(*handler, nullptr);
    EXPECT_EQ(comboIds(block), (QList<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(block.presetCombo()->comboBox()->itemText(0), "Standard");
    EXPECT_EQ(block.presetCombo()->comboBox()->itemText(6), "ID picture (Adobe)");
    EXPECT_EQ(block.freeIds(), (QList<int>{8, 9, 10, 11, 12, 13, 14, 15, 16, 17}));
    EXPECT_TRUE(block.deleteButton()->isHidden());
    EXPECT_FALSE(block.pictureLabel()->pixmap().isNull());
    EXPECT_EQ(block.pictureLabel()->pixmap().height(), 120);
    EXPECT_EQ(ColorPresets::getDesign(5), ":/images/colorPresets/id_pictures_nuvara.png");
    // Only built-in presets have a picture of their own; 7 is the auto-saved one.
    EXPECT_TRUE(ColorPresets::getDesign(7).isEmpty());
    ASSERT_NE(block.helpLabel(), nullptr);
    EXPECT_TRUE(block.helpLabel()->text().contains(QStringLiteral("http://help.nuvara.com/NUV-110-")))
        << block.helpLabel()->text().toStdString();
    // The timer is looked up by its type among the block's children, which also shows that the
    // block owns it.
    auto* timer = block.findChild<ManagerTimer*>();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), std::chrono::milliseconds(1000));
    // Without the advanced display the button is disabled; it comes back with the same call and
    // true.
    block.uiAdvancedDisplay(false);
    EXPECT_FALSE(block.addButton()->isEnabled());
    block.uiAdvancedDisplay(true);
    EXPECT_TRUE(block.addButton()->isEnabled());
}

// The library writes the preset's settings first and the id is sent when it has finished, so the
// printer is not told of a preset whose settings are not there.
TEST_F(ColorPresetsTest, ABuiltInPresetIsAppliedByTheLibraryThenItsIdSent)
{
    // The capture has to exist before the preset is chosen, because the counts below cover what is
    // logged from here on.
    devicetest::CapturedLog log;
    ColorPresetsFront block(*handler, nullptr);
    sent.watch(block);
    // With false the choice acts like the operator's and applies the preset. With true, as used in
    // the saving test, the combo changes silently.
    block.presetCombo()->setID(1, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sent.sent.isEmpty(); }, kHangGuardMs));
    EXPECT_EQ(sent.take(), QStringList{QStringLiteral("SetColor_FColorPreset(1)")});
    // The first count proves the right preset and side, the second that no other configuration was
    // applied along with it.
    EXPECT_EQ(log.linesWith("Applying configuration Intense colors for face front"), 1u) << log.text();
    EXPECT_EQ(log.linesWith("Applying configuration"), 1u) << log.text();

    // The printer's answer shows the preset and applies nothing again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return block.presetCombo()->getID() == 1; }, kHangGuardMs));
    QSignalSpy changes(&block, &ColorPresets::presetChange);
    receivePreset(block, 2);
    EXPECT_EQ(block.presetCombo()->getID(), 2);
    ASSERT_EQ(changes.count(), 1);
    // The signal carries false when the change comes from the printer.
    EXPECT_FALSE(changes.at(0).at(0).toBool());
    // An id without item changes nothing.
    receivePreset(block, 12);
    // 12 is a valid custom id, but no record holds it, so the combo keeps 2 and no second signal
    // is given.
    EXPECT_EQ(block.presetCombo()->getID(), 2);
    EXPECT_EQ(changes.count(), 1);
    // An apply started by mistake would send its id late, so the empty list proves something only
    // after the workers have ended.
    awaitApplies();
    EXPECT_TRUE(sent.sent.isEmpty()) << sent.sent.join(' ').toStdString();
}

// Linking applies the preset shown, here Standard, again to both sides, even though the operator
// did not choose it anew.
TEST_F(ColorPresetsTest, BothSidesGetABuiltInPresetOnceLinked)
{
    devicetest::CapturedLog log;
    ColorPresetsFront block(*handler, nullptr);
    sent.watch(block);
    block.connectToVerso(false);
    EXPECT_EQ(block.sideMode(), 2);
    // One id per side is expected, and they come from worker threads, so the test waits for two
    // before it compares.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sent.sent.size() >= 2; }, kHangGuardMs));
    EXPECT_EQ(sent.take(), (QStringList{QStringLiteral("SetColor_FColorPreset(0)"),
                                        QStringLiteral("SetColor_BColorPreset(0)")}));
    EXPECT_EQ(log.linesWith("Applying configuration Standard for face front"), 1u) << log.text();
    EXPECT_EQ(log.linesWith("Applying configuration Standard for face back"), 1u) << log.text();
    block.connectToVerso(true);
    EXPECT_EQ(block.sideMode(), 0);
}

// Saving has two steps. The block writes the name, density and heat level and announces the new
// id; its owner then adds the colour values and calls setColorPreset, which sends the whole
// record.
TEST_F(ColorPresetsTest, SavingWritesTheRecordAndTheOwnerAppliesItOnce)
{
    ColorPresetsFront block(*handler, nullptr);
    sent.watch(block);
    QSignalSpy saved(&block, &ColorPresets::newPresetSave);
    // Selected silently, so the starting point changes without an apply whose requests would get
    // into the lists below.
    block.presetCombo()->setID(1, true);
    QTest::mouseClick(block.addButton(), Qt::LeftButton);
    AddCustomPresetModal& dialog = *block.addDialog();
    ASSERT_TRUE(dialog.container()->isVisible());
    EXPECT_TRUE(dialog.noteLabel()->text().contains(QStringLiteral("Intense colors")));
    // Names are compared without regard to case, so "standard" collides with the built-in Standard
    // and the action button stays disabled.
    QTest::keyClicks(dialog.nameEntry(), QStringLiteral("standard"));
    EXPECT_FALSE(dialog.actionButton()->isEnabled()) << "a built-in name in another case";
    dialog.nameEntry()->clear();
    QTest::keyClicks(dialog.nameEntry(), QStringLiteral("Mine"));
    // Return in the name field accepts the dialog, as the button would.
    QTest::keyClick(dialog.nameEntry(), Qt::Key_Return);
    EXPECT_FALSE(dialog.container()->isVisible());

    ASSERT_EQ(saved.count(), 1);
    // The signal carries the id of the new record, which is the first free one. The next free id
    // is then 9.
    EXPECT_EQ(saved.at(0).at(0).toInt(), 8);
    QSettings& settings = *Utils::appSettings();
    EXPECT_EQ(settings.value(group(8) + "/name").toString(), "Mine");
    EXPECT_TRUE(settings.contains(group(8) + "/imageDensity"));
    EXPECT_TRUE(settings.contains(group(8) + "/heatLevel"));
    EXPECT_EQ(block.presetCombo()->getID(), 8);
    EXPECT_EQ(block.freeIds().first(), 9);
    // The record is still without its colour values here, so applying it now would send an
    // incomplete preset.
    awaitApplies();
    EXPECT_TRUE(sent.take().isEmpty()) << "selected silently";

    // The owner completes the record, then applies it.
    NuvManagerSettings::setIntValue(group(8), QStringLiteral("colorBrightness"), 12);
    NuvManagerSettings::setIntValue(group(8), QStringLiteral("colorContrast"), 9);
    // Plays the owner's part: the two colour values above have to be in the record before this
    // call reads it.
    block.setColorPreset(8);
    // These two texts were taken from the printer's state when the preset was saved, so they are
    // read back from the record instead of being fixed here.
    const QString density = settings.value(group(8) + "/imageDensity").toString();
    const QString heat = settings.value(group(8) + "/heatLevel").toString();
    // The preset id comes last, after all the settings it stands for. The list is complete without
    // a wait, since a custom preset is sent in the call itself.
    EXPECT_EQ(
        sent.take(),
        (QStringList{"SetIFSendIQLA(1)", "SetFColorBrightness(12)", "SetFColorContrast(9)",
                     "SetIFColorProfileMode(0)", "SetIFColorProfile(1)", "SetIFHeatLevel(\"" + heat + "\")",
                     "SetIFImageDensity(\"" + density + "\")", "SetColor_FColorPreset(8)"}));
}

// A brightness and contrast of -1 mark a per-panel record, so the block switches the back to
// per-panel mode and sends one IQLA text instead of the two global values.
TEST_F(ColorPresetsTest, APerPanelRecordAndTheBackSide)
{
    // Written before the block is built, so the new block finds it and lists 9. The magenta and
    // cyan keys are left out on purpose to test their default.
    writeRecord(group(9), {{"name", "Panels"},
                           {"colorBrightness", "-1"},
                           {"colorContrast", "-1"},
                           {"yellowBrightness", "12"},
                           {"yellowContrast", "9"},
                           {"profile", "2"},
                           {"heatLevel", "5"},
                           {"imageDensity", "7"}});
    ColorPresetsBack block(*handler, nullptr);
    sent.watch(block);
    EXPECT_EQ(comboIds(block).last(), 9);
    // Unlike setColorPreset, this sends the record's settings without the preset id at the end.
    block.setCustomPreset(9);
    // Yellow gives 12 and 9, and the four missing panel values become 10. Profile 2 of the record
    // turns into mode 1 with profile 0.
    EXPECT_EQ(sent.take(),
              (QStringList{"SetIBSendIQLA(0)", "SetIBIqla(\"12;9;10;10;10;10\")", "SetIBColorProfileMode(1)",
                           "SetIBColorProfile(0)", "SetIBHeatLevel(\"5\")", "SetIBImageDensity(\"7\")"}));
}

// Profile 3 of a record means a file named by the operator. Its content is sent when it is a
// readable ICC file of an allowed size; otherwise those requests are left out and the rest of the
// preset is still sent.
TEST_F(ColorPresetsTest, TheProfileFileOfACustomPreset)
{
    QTemporaryDir files;
    const QString icc = files.filePath("mine.icc");
    // An ICC profile starts with a 128-byte header that has the signature "acsp" at byte 36. This
    // is the smallest file with a recognisable header.
    QByteArray header(128, '\0');
    header.replace(36, 4, "acsp");
    {
        // The inner scope closes the file, so its bytes are on disk before the block opens it.
        QFile f(icc);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(header);
    }
    const QString text = files.filePath("notes.txt");
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // As long as the good file, so it is the missing signature that gets it refused, not its
        // length.
        f.write(QByteArray(128, 'x'));
    }
    const QString big = files.filePath("big.icc");
    {
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(header);
        // The header stays valid and the file grows to one byte over the limit, so the size is the
        // single reason to refuse it.
        f.resize(ColorPresets::kMaxProfileBytes + 1);
    }
    // The field first holds the expected start of the sent list. A good file puts its name,
    // content and custom profile name before SetIFSendIQLA(1); a refused one starts with that
    // request directly.
    const struct
    {
        const char* name;
        QString profile;
        QString path;
        QStringList first;
    } cases[] = {
        {"custom profile",
         "3",
         icc,
         {"SetUIFColorProfileName(\"" + icc + "\")",
          "SetIFColorProfileContent(\"" + QString::fromLatin1(header) + "\")",
          "SetIFColorProfileCustom(\"custom_frontColorProfile\")", "SetIFSendIQLA(1)"}},
        {"not an ICC profile", "3", text, {"SetIFSendIQLA(1)"}},
        {"too large", "3", big, {"SetIFSendIQLA(1)"}},
        {"a folder", "3", files.path(), {"SetIFSendIQLA(1)"}},
        {"missing", "3", files.filePath("gone.icc"), {"SetIFSendIQLA(1)"}},
    };
    ColorPresetsFront block(*handler, nullptr);
    sent.watch(block);
    for (const auto& c : cases) {
        // Each case rewrites record 8, and the block reads it anew at each call, so one block
        // serves for all of them.
        writeRecord(group(8), {{"name", "Mine"}, {"profile", c.profile}, {"profileName", c.path}});
        block.setCustomPreset(8);
        const QStringList all = sent.take();
        // Compares just the first requests, as many as the case lists, because the rest of the
        // preset is the same whatever the file.
        EXPECT_EQ(all.mid(0, c.first.size()), c.first) << c.name;
        // Mode 2 and profile 1 come from the record's profile number, so they are sent whether or
        // not the file was accepted.
        EXPECT_TRUE(all.contains("SetIFColorProfileMode(2)")) << c.name;
        EXPECT_TRUE(all.contains("SetIFColorProfile(1)")) << c.name;
    }
    // 5 is not a known profile number, and both the mode and the profile then become -1.
    writeRecord(group(8), {{"profile", "5"}});
    block.setCustomPreset(8);
    const QStringList all = sent.take();
    EXPECT_TRUE(all.contains("SetIFColorProfileMode(-1)")) << all.join(' ').toStdString();
    EXPECT_TRUE(all.contains("SetIFColorProfile(-1)")) << all.join(' ').toStdString();
}

// With the ten ids from 8 to 17 all taken, the add button opens the maximum dialog in place of the
// naming one.
TEST_F(ColorPresetsTest, TenCustomPresetsShowTheMaximumDialog)
{
    for (int id = 8; id <= 17; ++id) {
        writeRecord(group(id), {{"name", QStringLiteral("Mine %1").arg(id)}});
    }
    // Records that are not this model's take no id.
    writeRecord(customPrefix(kModel) + "3", {{"name", "Built-in id"}});
    // The other model's name begins with this one's, so its group also starts with this model's
    // prefix. What remains is 2_9, not a plain number, and the record is passed over.
    writeRecord(customPrefix(kModel + " 2") + "9", {{"name", "Other model"}});
    ColorPresetsFront block(*handler, nullptr);
    EXPECT_TRUE(block.freeIds().isEmpty());
    // Seven built-in presets and ten custom ones; the two foreign records would have made it more.
    EXPECT_EQ(comboIds(block).size(), 17);
    QTest::mouseClick(block.addButton(), Qt::LeftButton);
    EXPECT_TRUE(block.maxDialog()->container()->isVisible());
    EXPECT_FALSE(block.addDialog()->container()->isVisible());
}

// Deleting takes away the record and the combo's item, frees the id, and falls back to Standard,
// which is applied like a choice by the operator.
TEST_F(ColorPresetsTest, DeletingRemovesTheRecordAndAppliesStandard)
{
    GlobalTranslator::changeLanguage(LangEnglish, true);
    writeRecord(group(8), {{"name", "Mine"}});
    writeRecord(group(9), {{"name", "Other"}});
    ColorPresetsFront block(*handler, nullptr);
    sent.watch(block);
    // Ids 8 and 9 are in use from the start, because the block reads the records when it is built.
    EXPECT_EQ(block.freeIds(), (QList<int>{10, 11, 12, 13, 14, 15, 16, 17}));
    // The delete button appears once the shown preset is a custom one; built-in presets cannot be
    // deleted.
    receivePreset(block, 8);
    EXPECT_FALSE(block.deleteButton()->isHidden());
    QTest::mouseClick(block.deleteButton(), Qt::LeftButton);
    ASSERT_TRUE(block.deleteDialog()->container()->isVisible());
    EXPECT_EQ(block.deleteDialog()->textLabel()->text(), "Confirm deletion of color configuration \"Mine\"?");
    // Return confirms the deletion when sent to the dialog itself.
    QTest::keyClick(block.deleteDialog(), Qt::Key_Return);

    EXPECT_FALSE(Utils::appSettings()->childGroups().contains(group(8)));
    EXPECT_TRUE(Utils::appSettings()->childGroups().contains(group(9)));
    // A freed id goes to the end of the list, so the list is not sorted: the next preset saved
    // takes 10, and 8 is used again last.
    EXPECT_EQ(block.freeIds().last(), 8);
    EXPECT_EQ(comboIds(block), (QList<int>{0, 1, 2, 3, 4, 5, 6, 9}));
    EXPECT_EQ(block.presetCombo()->getID(), 0);
    EXPECT_TRUE(block.deleteButton()->isHidden());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sent.sent.isEmpty(); }, kHangGuardMs));
    // The combo already shows 0 above, but the id is sent later, once the library has applied
    // Standard.
    EXPECT_EQ(sent.take(), QStringList{QStringLiteral("SetColor_FColorPreset(0)")});
}

// The auto-saved preset has the fixed id 7 and one record per side. The third record tests that
// the group name must match in full, since FrontX merely starts with the front's name.
TEST_F(ColorPresetsTest, TheAutoSavedPresetOfThePrinterAndSide)
{
    writeRecord(autoSavedGroup(QStringLiteral("R"), 0), {{"name", "Auto saved configuration #1"}});
    writeRecord(autoSavedGroup(QStringLiteral("R"), 1), {{"name", "Auto saved configuration #2"}});
    writeRecord(QStringLiteral("AutoSavedPreset_R_FrontX"), {{"name", "Not this one"}});
    ColorPresetsFront block(*handler, nullptr);
    sent.watch(block);
    // A front block lists its own side's record alone, so 7 appears once, under the name of the
    // front's record.
    EXPECT_EQ(comboIds(block).last(), 7);
    EXPECT_EQ(block.presetCombo()->comboBox()->itemText(7), "Auto saved configuration #1");
    // Id 7 lies outside the custom range, so listing it leaves all ten custom ids free.
    EXPECT_EQ(block.freeIds().size(), 10);

    // Linked, the front's record is read and shown; deleting it leaves the
    // back's record to the back side.
    block.connectToVerso(false);
    // Linking first applies Standard to both sides. Those two ids must be waited for and thrown
    // away, or they would mix with the requests of preset 7.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sent.sent.size() >= 2; }, kHangGuardMs));
    sent.take();
    block.setCustomPreset(7);
    // The record has a name and no values, so brightness and contrast fall back to 10. The front's
    // three requests come before the back's three.
    EXPECT_EQ(sent.take().mid(0, 6),
              (QStringList{"SetIFSendIQLA(1)", "SetFColorBrightness(10)", "SetFColorContrast(10)",
                           "SetIBSendIQLA(1)", "SetBColorBrightness(10)", "SetBColorContrast(10)"}));
    // deletePreset works on the preset shown, so 7 has to be shown first.
    receivePreset(block, 7);
    block.deletePreset();
    const QStringList groups = Utils::appSettings()->childGroups();
    EXPECT_FALSE(groups.contains(autoSavedGroup(QStringLiteral("R"), 0)));
    EXPECT_TRUE(groups.contains(autoSavedGroup(QStringLiteral("R"), 1)));
    // The name is checked as well as the group, which rules out that the back's record was removed
    // and written again with other content.
    EXPECT_EQ(Utils::appSettings()->value(autoSavedGroup(QStringLiteral("R"), 1) + "/name").toString(),
              "Auto saved configuration #2");
    EXPECT_TRUE(groups.contains(QStringLiteral("AutoSavedPreset_R_FrontX")));
    EXPECT_EQ(block.freeIds().size(), 10) << "the auto-saved id is not a custom one";
}

// refreshSettings compares the combo with the records in the preferences. The test calls it
// directly instead of waiting for the one-second timer, so each change is followed by exactly one
// pass.
TEST_F(ColorPresetsTest, TheTickFollowsWhatOtherProgramsWrite)
{
    writeRecord(group(8), {{"name", "Mine"}});
    ColorPresetsFront block(*handler, nullptr);
    sent.watch(block);
    // Another printer of the model saves one, twice under one name.
    writeRecord(group(11), {{"name", "Theirs"}});
    writeRecord(group(12), {{"name", "Theirs"}});
    block.refreshSettings();
    // Two custom records with the same name give one item, the one with the lower id.
    EXPECT_EQ(comboIds(block), (QList<int>{0, 1, 2, 3, 4, 5, 6, 8, 11}));
    EXPECT_FALSE(block.freeIds().contains(11));
    // 12 is not listed but its record exists, so the id counts as taken; a new preset given that
    // id would overwrite it.
    EXPECT_FALSE(block.freeIds().contains(12));

    // The shown one removed elsewhere: Standard is applied, the item goes.
    receivePreset(block, 11);
    // Both records of the name are removed, so none called Theirs is left that could still be
    // listed.
    NuvManagerSettings::remove(group(11));
    NuvManagerSettings::remove(group(12));
    block.refreshSettings();
    EXPECT_EQ(comboIds(block), (QList<int>{0, 1, 2, 3, 4, 5, 6, 8}));
    EXPECT_EQ(block.presetCombo()->getID(), 0);
    EXPECT_TRUE(block.freeIds().contains(11));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sent.sent.isEmpty(); }, kHangGuardMs));
    // Losing the shown preset behaves like deleting it here: Standard is applied and its id is
    // sent, once.
    EXPECT_EQ(sent.take(), QStringList{QStringLiteral("SetColor_FColorPreset(0)")});

    // One not shown removed: nothing applied.
    receivePreset(block, 0);
    // Standard is shown at this point, so the loss of 8 has no effect on what the printer uses.
    NuvManagerSettings::remove(group(8));
    block.refreshSettings();
    EXPECT_EQ(comboIds(block), (QList<int>{0, 1, 2, 3, 4, 5, 6}));
    // Ends any apply that might have been started, so that the empty list below is not just a
    // matter of timing.
    awaitApplies();
    EXPECT_TRUE(sent.sent.isEmpty());
}

// A built-in preset shows under its name's translation, a language change
// renames it, and it still applies by its id. A custom preset saved in
// another language under what is a built-in's name here stays listed and
// keeps its id, and no new one can take a built-in's name of either language.
TEST_F(ColorPresetsTest, BuiltInNamesAreTranslatedAndCustomNamesStayTheOperators)
{
    // Set before the block is built, so the items are created with the Japanese names.
    GlobalTranslator::changeLanguage(LangJapanese, true);
    writeRecord(group(8), {{"name", "標準"}});
    devicetest::CapturedLog log;
    ColorPresetsFront block(*handler, nullptr);
    sent.watch(block);
    const QComboBox& combo = *block.presetCombo()->comboBox();
    // The record named like the built-in is listed beside it, unlike two custom records of one
    // name, of which one is shown.
    EXPECT_EQ(comboIds(block), (QList<int>{0, 1, 2, 3, 4, 5, 6, 8}));
    EXPECT_EQ(combo.itemText(0), "標準");
    EXPECT_EQ(combo.itemText(1), "鮮やかな色");
    // Index 7 is the custom preset 8, whose stored name is shown as it is and not translated.
    EXPECT_EQ(combo.itemText(7), "標準");
    EXPECT_FALSE(block.freeIds().contains(8));

    QTest::mouseClick(block.addButton(), Qt::LeftButton);
    AddCustomPresetModal& dialog = *block.addDialog();
    // Typed as one key event: QTest::keyClicks takes Latin-1 only.
    const auto type = [&dialog](const char* name) {
        // Emptied first, so that each name is tried alone and not added to the previous one. The
        // return value tells whether the dialog would accept it.
        dialog.nameEntry()->clear();
        QTest::sendKeyEvent(QTest::Click, dialog.nameEntry(), Qt::Key_unknown, QString::fromUtf8(name),
                            Qt::NoModifier);
        return dialog.actionButton()->isEnabled();
    };
    // Both the English and the translated names are refused, so a preset saved now cannot collide
    // with a built-in after a change of language.
    for (const char* taken : {"Standard", "標準", "Intense colors", "鮮やかな色"}) {
        EXPECT_FALSE(type(taken)) << taken;
    }
    // This is the beginning of a taken name, which shows that whole names are compared.
    EXPECT_TRUE(type("鮮やか"));

    block.presetCombo()->setID(1, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sent.sent.isEmpty(); }, kHangGuardMs));
    EXPECT_EQ(sent.take(), QStringList{QStringLiteral("SetColor_FColorPreset(1)")});
    // The item reads 鮮やかな色, yet the library is given the English name, so the configuration is
    // found by id and not by the text shown.
    EXPECT_EQ(log.linesWith("Applying configuration Intense colors for face front"), 1u) << log.text();

    // Removed elsewhere, the custom one goes and the built-in stays.
    NuvManagerSettings::remove(group(8));
    // The item is removed by its id. A search by name would find the built-in 標準 first, at index
    // 0.
    block.refreshSettings();
    EXPECT_EQ(comboIds(block), (QList<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(combo.itemText(0), "標準");
    EXPECT_TRUE(block.freeIds().contains(8));

    GlobalTranslator::changeLanguage(LangEnglish, true);
    // Delivers the pending language events to all receivers at once, so the items are renamed
    // before they are read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(combo.itemText(0), "Standard");
    EXPECT_EQ(combo.itemText(6), "ID picture (Adobe)");
}

// A built-in preset that the device library could not write sends no id:
// the combo shows the printer's preset again, without applying it, and a
// dialog says why. A queue that is printing refuses the settings; a printer
// without a queue has no settings to write.
TEST_F(ColorPresetsTest, ABuiltInPresetNotAppliedPutsTheComboBack)
{
    GlobalTranslator::changeLanguage(LangEnglish, true);
    // The queue is in the processing state for the whole test, so each attempt to write its
    // settings is refused.
    nuvtest::SuiteCupsd::cupsd().addProcessingQueue("BusyQueue", "Nuvara Brisca CUPS v1.0");
    const auto printer = [this](const char* queue) {
        // Builds a record by hand with the queue's name as device id and name, while the model
        // stays the same, so the two handlers differ in their queue and not in their presets.
        DeviceOfflineInfos record;
        record._modelName = kModel;
        record._model = NUVARA_MODEL_BRISCA;
        record._deviceID = QString::fromLatin1(queue);
        record._name = QString::fromLatin1(queue);
        return std::unique_ptr<DeviceHandler>(
            DeviceHandlerFactory::newDeviceHandler(record, false, shared, DeviceComStrategy::NuvManager));
    };
    // Each case pairs a queue with the text the operator must see, as the two failures call for
    // different advice.
    const struct
    {
        const char* queue;
        const char* why;
    } cases[] = {
        {"BusyQueue",
         "The printer did not take the settings of this color configuration: it may be printing, in use by "
         "another program or offline. The color configuration it had is shown again; try again once the "
         "printer is ready."},
        {"NoQueue",
         "The settings of this printer could not be opened: check that its print queue still exists, "
         "then try again."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.queue);
        // Declared before the block and therefore destroyed after it, since the block works on
        // this handler.
        const std::unique_ptr<DeviceHandler> handled = printer(c.queue);
        devicetest::CapturedLog log;
        ColorPresetsFront block(*handled, nullptr);
        sent.watch(block);
        // Gives the block a known preset to return to. It differs from the 3 chosen next and from
        // the initial 0, so a simple reset to Standard would be noticed.
        receivePreset(block, 2);
        block.presetCombo()->setID(3, false);
        // A failed apply sends nothing that could be waited for, so the log line serves as the
        // sign that the attempt is over.
        ASSERT_TRUE(QTest::qWaitFor([&] { return log.linesWith("colour configuration 3 not applied") > 0; },
                                    kHangGuardMs))
            << log.text();
        // The line may be logged before the block has handled the outcome; the combo and the
        // dialog are checked after that has happened.
        awaitApplies();
        EXPECT_TRUE(sent.take().isEmpty());
        EXPECT_EQ(block.presetCombo()->getID(), 2);
        EXPECT_EQ(block.presetCombo()->comboBox()->currentText().toStdString(), "Color harmony");
        ASSERT_NE(block.failureDialog(), nullptr);
        EXPECT_TRUE(block.failureDialog()->isVisible());
        // The dialog is modal but does not block the caller, otherwise the test would not get past
        // the wait above.
        EXPECT_TRUE(block.failureDialog()->isModal());
        ASSERT_NE(block.failureMessage(), nullptr);
        // The labels are found by their object names, so renaming them in the message widget
        // breaks this check.
        EXPECT_EQ(block.failureMessage()->findChild<QLabel*>("titleDialogLabel")->text(),
                  "The color configuration was not applied");
        EXPECT_EQ(block.failureMessage()->findChild<QLabel*>("textDialogLabel")->text(), c.why);
        block.failureMessage()->okButton()->click();
        EXPECT_FALSE(block.failureDialog()->isVisible());
    }
}

// The tour's request for the block's own printer registers the row, the
// combo, the add button and the help link on the main window's mask; a
// request for another printer registers nothing.
TEST_F(ColorPresetsTest, TheTourRegistersTheBlocksTargetsForItsPrinterOnly)
{
    // The manager is shared by the whole program, so targets left from another test are removed
    // before anything is counted.
    TutorialManager* tutorial = TutorialManager::get();
    ASSERT_NE(tutorial, nullptr);
    tutorial->removeInteractiveWidgets();
    ColorPresetsFront block(*handler, nullptr);
    using W = InteractiveWidget::ID;
    // Pairs each target id with the widget it must point to, and serves both the refused and the
    // accepted request.
    const std::pair<W, QWidget*> targets[] = {
        {W::ColorPresetsBlock, block.rowContainer()},
        {W::ColorPresetsCombo, block.presetCombo()},
        {W::AddPresetButton, block.addButton()},
        {W::ColorPresetsHelpLink, block.helpLabel()},
    };

    // The signal names a printer, and a block answers when that is its own. The suffix makes a
    // name that differs from this handler's but starts with it, so the whole name has to match.
    emit tutorial->addInteractiveWidgets(handler->getDeviceName() + QStringLiteral("-other"));
    for (const auto& [id, widget] : targets) {
        EXPECT_EQ(tutorial->interactiveWidget(id), nullptr) << id;
    }

    emit tutorial->addInteractiveWidgets(handler->getDeviceName());
    for (const auto& [id, widget] : targets) {
        // Checked first, because a missing widget would otherwise compare equal to a target that
        // has none.
        ASSERT_NE(widget, nullptr) << id;
        TutoInteractiveWidget* target = tutorial->interactiveWidget(id);
        ASSERT_NE(target, nullptr) << id;
        EXPECT_EQ(target->getActiveWidget(), widget) << id;
        EXPECT_EQ(target->maskId(), OverlayMaskID::MainWindow) << id;
    }
    // Done while the block still exists, so that the shared manager does not keep targets on
    // widgets that are about to be destroyed.
    tutorial->removeInteractiveWidgets();
}

} // namespace
