// The lamination settings block and its configuration editor: what a card
// type choice sends (built-in, Custom and the operator's configurations),
// that the printer's values send nothing, the stored choice of each module
// shown again after a restart, the editor's names, the shared list every
// block refills, and the display rules; by the test's deliveries and
// against the emulated Corvel 2 with a laminator through its real device
// handler, over the test program's preferences file.
#include "LaminationSettings.h"
#include "LaminationEdit.h"

#include "EmulatedPrinterSet.h"
#include "LaminationConfig.h"
#include "NuvComboBox.h"
#include "NuvSliderWidget.h"
#include "NuvTranslatedControls.h"
#include "SettingInfos.h"

#include <nuvcommon/NuvManagerSettings.h>
#include <nuvcommon/Utils.h>

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <InfosClasses.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

using blockstest::kCorvel2;
using blockstest::kHangGuardMs;
using blockstest::SentSettings;

// Settings groups that the fixture empties around each test. The second one holds one entry per
// configuration, with the configuration's name as the key.
const QString kCardTypes = QStringLiteral("LaminationSettings");
const QString kConfigurations = QStringLiteral("LaminationCustomCards");

// Makes a delivery for number settings, marked as known so that the block counts it. The caller
// owns the result and normally dereferences it within the call.
template <typename Infos>
std::unique_ptr<Infos> intValue(int value)
{
    auto infos = std::make_unique<Infos>();
    infos->_value = value;
    infos->_valueKnown = true;
    return infos;
}

// The same for the film and the mode, which the blocks read from _enumValue.
template <typename Infos>
std::unique_ptr<Infos> enumValue(int value)
{
    auto infos = std::make_unique<Infos>();
    infos->_enumValue = value;
    infos->_valueKnown = true;
    return infos;
}

// The module's seven values as the printer would deliver them.
struct ModuleValues
{
    // Says how many modules the printer covers: 0 none, 1 only the first, 2 both. A block for
    // module 2 therefore needs 2 here before it sends anything.
    int enabled = 1;
    int film = 505;
    int mode = 2;
    // The four values differ from one another and from the sliders' initial 10, so a value shown
    // in the wrong slider, or not shown at all, can be told.
    int frontSpeed = 5;
    int frontTemp = 6;
    int backSpeed = 7;
    int backTemp = 8;
};

// Hands over all seven values, after which the block is complete. EnabledLamination is one setting
// for both modules; the other six have a signal and a type per module, which is why the two
// branches mirror each other.
void deliver(LaminationSettings& block, const ModuleValues& v)
{
    block.GetEnabledLamination(*intValue<EnabledLaminationSettingInfos>(v.enabled));
    if (block.module() == 1) {
        block.GetLaminationRibbonType1(*enumValue<LaminationRibbonType1SettingInfos>(v.film));
        block.GetLaminationMode1(*enumValue<LaminationMode1SettingInfos>(v.mode));
        block.GetFrontLaminationSpeed1(*intValue<FrontLaminationSpeed1SettingInfos>(v.frontSpeed));
        block.GetFrontLaminationTemp1(*intValue<FrontLaminationTemp1SettingInfos>(v.frontTemp));
        block.GetBackLaminationSpeed1(*intValue<BackLaminationSpeed1SettingInfos>(v.backSpeed));
        block.GetBackLaminationTemp1(*intValue<BackLaminationTemp1SettingInfos>(v.backTemp));
    } else {
        block.GetLaminationRibbonType2(*enumValue<LaminationRibbonType2SettingInfos>(v.film));
        block.GetLaminationMode2(*enumValue<LaminationMode2SettingInfos>(v.mode));
        block.GetFrontLaminationSpeed2(*intValue<FrontLaminationSpeed2SettingInfos>(v.frontSpeed));
        block.GetFrontLaminationTemp2(*intValue<FrontLaminationTemp2SettingInfos>(v.frontTemp));
        block.GetBackLaminationSpeed2(*intValue<BackLaminationSpeed2SettingInfos>(v.backSpeed));
        block.GetBackLaminationTemp2(*intValue<BackLaminationTemp2SettingInfos>(v.backTemp));
    }
}

// Lists compared as one text, readable in a failure.
std::string text(const QStringList& list)
{
    return list.join(QStringLiteral(" | ")).toStdString();
}

// Rows without a text are kept, so positions in the result are the combo's own: Custom is at 4 and
// the operator's configurations start at 6.
QStringList listed(const LaminationSettings& block)
{
    QStringList names;
    const NuvComboBox* combo = block.cardTypeCombo()->comboBox();
    for (int i = 0; i < combo->count(); ++i) {
        names << combo->itemText(i);
    }
    return names;
}

// The operator's pick of the card type of that text.
void choose(LaminationSettings& block, const QString& text)
{
    // Setting the index behaves like the operator's pick only when it changes: a QComboBox does
    // not report the row it already shows. Tests that need a signal must come from another card
    // type.
    NuvComboBox* combo = block.cardTypeCombo()->comboBox();
    const int index = combo->findText(text);
    // findText() gives -1 for a name that is not listed. The fatal check leaves only this helper,
    // and the calling test goes on with the old selection.
    ASSERT_GE(index, 0) << text.toStdString();
    combo->setCurrentIndex(index);
}

// The signals expected for one card type, in the order the block sends them: both speeds, then
// both temperatures. The arguments follow that order too, unlike ModuleValues and the stored text,
// where speed and temperature alternate by side. The stored "1,4,14,5,15" is therefore values(1,
// 4, 5, 14, 15).
QStringList values(int module, int frontSpeed, int backSpeed, int frontTemp, int backTemp)
{
    const QString n = QString::number(module);
    return {QStringLiteral("SetFrontLaminationSpeed%1(%2)").arg(n).arg(frontSpeed),
            QStringLiteral("SetBackLaminationSpeed%1(%2)").arg(n).arg(backSpeed),
            QStringLiteral("SetFrontLaminationTemp%1(%2)").arg(n).arg(frontTemp),
            QStringLiteral("SetBackLaminationTemp%1(%2)").arg(n).arg(backTemp)};
}

// Gives either module's block through the common base class, with its connections to the handler
// in place. Any number other than 1 gives the second module.
std::unique_ptr<LaminationSettings> blockOf(DeviceHandler& handler, int module)
{
    std::unique_ptr<LaminationSettings> block;
    if (module == 1) {
        block = std::make_unique<Lamination1Settings>(handler, nullptr);
    } else {
        block = std::make_unique<Lamination2Settings>(handler, nullptr);
    }
    return block;
}

// Fixture for the settings block and its editor. Besides the emulator's flags, the tests share the
// preferences file and the list of configurations in memory, so both are reset before and after a
// test.
class LaminationSettingsTest : public blockstest::EmulatedPrinterSet
{
protected:
    void SetUp() override
    {
        EmulatedPrinterSet::SetUp();
        clearPreferences();
    }
    void TearDown() override
    {
        (void)printer().clearFlag("CFG_LAMINATOR");
        (void)printer().clearFlag("CFG_LAMINATION_MODULE_2");
        // The preferences are emptied after the base class has finished, so the next test program
        // run or test finds no card type or configuration of this one.
        EmulatedPrinterSet::TearDown();
        clearPreferences();
    }
    static void clearPreferences()
    {
        NuvManagerSettings::remove(kCardTypes);
        NuvManagerSettings::remove(kConfigurations);
        // Has to follow the two removals: loading earlier would read the configurations that are
        // about to go.
        LaminationConfig::loadConfigs();
    }
    nuvemu::Printer& printer() { return emulatorOf(kCorvel2).printer(); }
    // A block on the test's deliveries only: the handler's connections
    // are cut.
    std::unique_ptr<LaminationSettings> detachedBlock(int module)
    {
        std::unique_ptr<LaminationSettings> block = blockOf(handlerOf(kCorvel2), module);
        // Its writes do not reach the printer, whose answers would come at
        // any time.
        QObject::disconnect(block.get(), nullptr, nullptr, nullptr);
        // Signals connected after this point work as usual, so a test may call watch() on the
        // block it gets here.
        return block;
    }
    // Collects the speed and temperature commands that reached the emulator for one module, in
    // order. The prefix ends with the "s" that ss1, ss2, st1 and st2 have in common, so for module
    // 1 it is "Clam;1;Pepss;s" and takes in all four.
    std::vector<std::string> valueWrites(int module)
    {
        std::vector<std::string> writes;
        const std::string start = "Clam;" + std::to_string(module) + ";Pepss;s";
        for (const std::string& command : printer().commands()) {
            if (command.rfind(start, 0) == 0) {
                writes.push_back(command);
            }
        }
        return writes;
    }
};

// Walks through card types and films on both modules. PC gives speed 3 and temperature 13 where
// the film has such a configuration; with the alternating films 512 and 515 the same choice gives
// 10 for all four values.
TEST_F(LaminationSettingsTest, TheBuiltInCardTypesSendTheirConfigurationForTheModulesFilm)
{
    const struct
    {
        int module;
        int film;
        const char* cardType;
        QStringList sent;
    } cases[] = {
        {1, 505, "PC", values(1, 3, 3, 13, 13)},
        {1, 505, "PVC", values(1, 10, 10, 10, 10)},
        {1, 505, "PET", values(1, 10, 10, 10, 10)},
        {1, 500, "PC", values(1, 3, 3, 13, 13)},
        {2, 510, "PC", values(2, 3, 3, 13, 13)},
        {2, 505, "PET", values(2, 10, 10, 10, 10)},
        // No built-in configuration for an alternating film: the list's first.
        {1, 512, "PC", values(1, 10, 10, 10, 10)},
        {2, 515, "PC", values(2, 10, 10, 10, 10)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.module) + " " + std::to_string(c.film) + " " + c.cardType);
        std::unique_ptr<LaminationSettings> block = detachedBlock(c.module);
        SentSettings sent;
        sent.watch(*block);
        ModuleValues v;
        // Both modules are covered, so the cases for module 2 are allowed to send.
        v.enabled = 2;
        v.film = c.film;
        deliver(*block, v);
        ASSERT_TRUE(block->isSettingsInit());
        // Makes sure that the choice under test is a change. A new block shows PVC, so the PVC
        // case goes to PET first and the others start from PVC. What this step sends is thrown
        // away on the next line.
        choose(*block, c.cardType == QLatin1String("PVC") ? "PET" : "PVC");
        sent.take();
        choose(*block, c.cardType);
        EXPECT_EQ(text(sent.take()), text(c.sent)) << "the built-in types never send the mode";
        // The choice is also stored, under a key of its own for each module. The block reads it
        // back when the printer's values arrive.
        EXPECT_EQ(NuvManagerSettings::getStringValue(c.module == 1 ? NuvManagerSettings::LaminationCardType1
                                                                   : NuvManagerSettings::LaminationCardType2),
                  c.cardType);
    }
}

// Fixes the state of a new block before any value has arrived: the rows of both lists, the numbers
// behind them and the sliders' start values.
TEST_F(LaminationSettingsTest, TheListAndTheModes)
{
    std::unique_ptr<LaminationSettings> block = detachedBlock(1);
    EXPECT_EQ(block->titleSection()->titleLabel()->text(), "Lamination settings");
    EXPECT_EQ(text(listed(*block)), text({"PVC", "PC", "PET", "", "Custom", ""}));
    const NuvComboBox* combo = block->cardTypeCombo()->comboBox();
    for (int id = 0; id <= 2; ++id) {
        EXPECT_EQ(combo->itemData(id).toInt(), id);
    }
    // Row and card type number part ways here: Custom is in row 4 but has number 3, as the row
    // before it has no text. Code must go by the item data and not by the row.
    EXPECT_EQ(combo->itemData(4).toInt(), 3);
    EXPECT_EQ(block->cardType(), 0) << "PVC at construction";

    // The rows are grouped by side and not sorted by number. Mode 2, the initial one, is in row 5,
    // for example.
    const QList<std::pair<int, QString>> modes = {
        {8, "No lamination"},
        {0, "Front side lamination"},
        {4, "Front side lamination + flip"},
        {1, "Back side lamination"},
        {5, "Back side lamination + flip"},
        {2, "Front side + back side lamination"},
        {3, "Back side + front side lamination"},
    };
    const NuvComboBox* modeCombo = block->modeCombo()->comboBox();
    // Fatal, because the loop below uses the row as an index into the expected list.
    ASSERT_EQ(modeCombo->count(), modes.size());
    for (int i = 0; i < modes.size(); ++i) {
        EXPECT_EQ(modeCombo->itemData(i).toInt(), modes[i].first);
        EXPECT_EQ(modeCombo->itemText(i), modes[i].second);
    }
    EXPECT_EQ(block->modeCombo()->getID(), 2);
    for (NuvSliderWidget* slider : {block->frontSpeedSlider(), block->frontTempSlider(),
                                    block->backSpeedSlider(), block->backTempSlider()}) {
        EXPECT_EQ(slider->getValue(), 10);
        EXPECT_EQ(slider->slider()->minimum(), 1);
        EXPECT_EQ(slider->slider()->maximum(), 20);
    }
}

// Showing the printer's values and selecting the stored card type must not look like a choice by
// the operator. Otherwise opening the page would overwrite the printer's settings.
TEST_F(LaminationSettingsTest, ValuesFromThePrinterSendNothingAndShowTheStoredChoice)
{
    NuvManagerSettings::setStringValue(NuvManagerSettings::LaminationCardType1, QStringLiteral("PC"));
    std::unique_ptr<LaminationSettings> block = detachedBlock(1);
    SentSettings sent;
    sent.watch(*block);
    ModuleValues v;
    deliver(*block, v);
    EXPECT_TRUE(block->isSettingsInit());
    EXPECT_EQ(block->cardTypeCombo()->comboBox()->currentText(), "PC");
    EXPECT_EQ(block->cardType(), 1);
    // The sliders show what the printer reported, 5 and 8, and not the 3 and 13 that choosing PC
    // would send. Selecting the stored name changes the name only.
    EXPECT_EQ(block->frontSpeedSlider()->getValue(), 5);
    EXPECT_EQ(block->backTempSlider()->getValue(), 8);
    // A repeated delivery restores the stored choice once more, and this has to be just as silent
    // as the first time.
    deliver(*block, v);
    EXPECT_TRUE(sent.take().isEmpty()) << "a delivery only shows the stored card type again";

    // A stored name no longer listed leaves the selection as it is.
    NuvManagerSettings::setStringValue(NuvManagerSettings::LaminationCardType1, QStringLiteral("Gone"));
    deliver(*block, v);
    // The name stays PC, from the earlier deliveries, and does not fall back to the first row.
    EXPECT_EQ(block->cardTypeCombo()->comboBox()->currentText(), "PC");
    EXPECT_TRUE(sent.take().isEmpty());
}

// Covers the two ways in which a module can be out of reach: no laminator for module 1, and only
// one laminator for module 2. A choice in such a block is neither sent nor stored.
TEST_F(LaminationSettingsTest, AModuleThePrinterDoesNotCoverSendsNothing)
{
    NuvManagerSettings::setStringValue(NuvManagerSettings::LaminationCardType2, QStringLiteral("PET"));
    for (const auto& [module, enabled] : {std::pair{1, 0}, std::pair{2, 1}}) {
        SCOPED_TRACE(module);
        std::unique_ptr<LaminationSettings> block = detachedBlock(module);
        SentSettings sent;
        sent.watch(*block);
        ModuleValues v;
        v.enabled = enabled;
        deliver(*block, v);
        EXPECT_FALSE(block->moduleEnabled());
        // Two picks, so that both a built-in type and Custom are tried and at least one of them
        // changes the selection.
        choose(*block, "PC");
        choose(*block, "Custom");
        EXPECT_TRUE(sent.take().isEmpty());
    }
    EXPECT_EQ(NuvManagerSettings::getStringValue(NuvManagerSettings::LaminationCardType1), "");
    // Module 2 was given PET beforehand. Finding it unchanged proves that the picks of PC and
    // Custom did not replace the operator's earlier choice.
    EXPECT_EQ(NuvManagerSettings::getStringValue(NuvManagerSettings::LaminationCardType2), "PET");
}

// Checks the name rule twice for each name, through isValidName() and through what the dialog
// shows, so the two cannot drift apart. Only the exact spelling "Custom" is reserved: "custom" is
// accepted.
TEST_F(LaminationSettingsTest, TheEditorRefusesEmptyCustomCommaAndSlashNames)
{
    const struct
    {
        const char* name;
        bool valid;
    } cases[] = {
        {"", false},     {"Custom", false}, {"a,b", false},  {"a/b", false},
        {"a\\b", false}, {"custom", true},  {"PVC 2", true}, {"Night shift", true},
    };
    LaminationEdit editor(nullptr, Qt::WindowFlags());
    EXPECT_EQ(editor.objectName(), "messageDialog");
    EXPECT_EQ(editor.okButton()->objectName(), "retryButton");
    EXPECT_EQ(editor.cancelButton()->objectName(), "exitButton");
    EXPECT_EQ(editor.cancelButton()->text(), "Cancel");
    // OK is greyed from the start because the name is still empty, but the error stays hidden
    // until the operator has typed something.
    EXPECT_FALSE(editor.okButton()->isEnabled());
    EXPECT_TRUE(editor.errorLabel()->isHidden());
    EXPECT_EQ(editor.errorLabel()->text(), "Invalid name");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Typed, as textEdited reports only the operator's edits.
        editor.nameField()->clear();
        // clear() does not count as an edit by the operator. Typing "x" and deleting it does,
        // which matters for the empty name: the last keyClicks() then types nothing, and the
        // backspace is what makes the dialog judge the empty text.
        QTest::keyClicks(editor.nameField(), "x");
        QTest::keyClick(editor.nameField(), Qt::Key_Backspace);
        QTest::keyClicks(editor.nameField(), c.name);
        EXPECT_EQ(LaminationEdit::isValidName(QString::fromUtf8(c.name)), c.valid);
        EXPECT_EQ(editor.okButton()->isEnabled(), c.valid);
        EXPECT_EQ(editor.errorLabel()->isHidden(), c.valid);
    }
    // Return while OK is greyed saves nothing.
    editor.nameField()->clear();
    QTest::keyClicks(editor.nameField(), "a/b");
    // The key goes to the dialog and not to the field, so it tries the dialog's own handling of
    // Return, which must respect the greyed button.
    QTest::keyClick(&editor, Qt::Key_Return);
    EXPECT_TRUE(NuvManagerSettings::getChildKeysByGroup(kConfigurations).filter("a").isEmpty());
}

// Follows one save from start to end: Custom is chosen, the editor names it, the configuration is
// stored and listed in both blocks, then selected and sent by the block that saved it.
TEST_F(LaminationSettingsTest, ASavedConfigurationIsListedEverywhereAndSelectedWithItsMode)
{
    std::unique_ptr<LaminationSettings> first = detachedBlock(1);
    // Takes no part in the saving. It is here to show that a block of another module gets the new
    // name in its list as well.
    std::unique_ptr<LaminationSettings> second = detachedBlock(2);
    first->uiAdvancedDisplay(true);
    SentSettings sent;
    sent.watch(*first);
    ModuleValues v;
    v.enabled = 2;
    v.mode = 1;
    v.frontSpeed = 4;
    v.frontTemp = 14;
    v.backSpeed = 5;
    v.backTemp = 15;
    deliver(*first, v);
    deliver(*second, v);
    choose(*first, "Custom");
    // Custom sends its own values of 10 while the sliders keep the delivered 4, 14, 5 and 15,
    // since no answer from a printer follows in a detached block. Those slider values are what the
    // save takes.
    EXPECT_EQ(text(sent.take()), text(values(1, 10, 10, 10, 10))) << "Custom sends no mode";
    EXPECT_TRUE(first->saveButton()->isEnabled());
    EXPECT_FALSE(first->deleteButton()->isEnabled());

    first->saveButton()->click();
    // A QPointer turns null when the dialog is deleted, so the last check can see the deletion
    // without touching a dead object.
    QPointer<LaminationEdit> editor = first->laminationEdit();
    ASSERT_FALSE(editor.isNull());
    EXPECT_TRUE(editor->isModal());
    QTest::keyClicks(editor->nameField(), "Night shift");
    editor->okButton()->click();

    // Stored as mode, front speed, front temperature, back speed, back temperature: mode 1, then 4
    // and 14, then 5 and 15.
    EXPECT_EQ(NuvManagerSettings::getStringValueByGroup(kConfigurations, "Night shift", ""), "1,4,14,5,15");
    for (const LaminationSettings* block : {first.get(), second.get()}) {
        EXPECT_TRUE(listed(*block).contains("Night shift"));
    }
    EXPECT_EQ(first->cardTypeCombo()->comboBox()->currentText(), "Night shift");
    EXPECT_TRUE(first->customConfigSelected());
    // Saving is offered only from Custom and deleting only from an operator's configuration, so
    // the buttons swap as soon as the new name is selected.
    EXPECT_FALSE(first->saveButton()->isEnabled());
    EXPECT_TRUE(first->deleteButton()->isEnabled());
    // Unlike the built-in types and Custom, an operator's configuration also brings its mode, sent
    // after the four values.
    EXPECT_EQ(text(sent.take()), text(values(1, 4, 5, 14, 15) << "SetLaminationMode1(1)"));
    EXPECT_EQ(NuvManagerSettings::getStringValue(NuvManagerSettings::LaminationCardType1), "Night shift");
    // The dialog is still there right after the click and goes once the event loop runs, hence the
    // wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return editor.isNull(); }, kHangGuardMs)) << "deleted on close";
}

// Moving a slider with an operator's configuration selected changes that configuration for good.
// With Custom selected the move is sent, but no stored entry changes.
TEST_F(LaminationSettingsTest, MovingASliderRewritesTheSelectedConfigurationFirst)
{
    ASSERT_TRUE(LaminationConfig::saveCustomConfig(LaminationModeSettingInfos::R, "Alpha", 1, 2, 3, 4));
    std::unique_ptr<LaminationSettings> block = detachedBlock(1);
    block->uiAdvancedDisplay(true);
    deliver(*block, ModuleValues{});
    QStringList stored;
    // Reads the preferences at the very moment the front speed is sent, so each entry shows what
    // was stored by then. A check after the call could not tell which of the two came first. The
    // connection is made after the block was detached, which would have cut it.
    QObject::connect(block.get(), &ConnectedQWidget::SetFrontLaminationSpeed1, block.get(), [&] {
        stored << NuvManagerSettings::getStringValueByGroup(kConfigurations, "Alpha", "") + " / " +
                      NuvManagerSettings::getStringValueByGroup(kConfigurations, "Custom", "");
    });
    choose(*block, "Alpha");
    block->frontSpeedSlider()->setValue(9);
    choose(*block, "Custom");
    block->frontSpeedSlider()->setValue(12);
    // Choosing Alpha leaves it as saved, 0,1,2,3,4. Moving the speed to 9 rewrites it with the
    // block's mode 2 and the delivered 6, 7 and 8. Choosing Custom and moving to 12 add two more
    // signals with the stored texts unchanged.
    EXPECT_EQ(text(stored), text({"0,1,2,3,4 / 3,10,10,10,10", "2,9,6,7,8 / 3,10,10,10,10",
                                  "2,9,6,7,8 / 3,10,10,10,10", "2,9,6,7,8 / 3,10,10,10,10"}))
        << "the configuration takes the block's mode and sliders before the printer gets the value";
}

// Deleting affects all the blocks that had the configuration selected, but only the block whose
// button was pressed writes to its module. The other changes its selection silently.
TEST_F(LaminationSettingsTest, DeletingAConfigurationSelectsCustomInEveryBlockThatHadIt)
{
    ASSERT_TRUE(LaminationConfig::saveCustomConfig(LaminationModeSettingInfos::RV, "Alpha", 1, 2, 3, 4));
    ASSERT_TRUE(LaminationConfig::saveCustomConfig(LaminationModeSettingInfos::VR, "Beta", 5, 6, 7, 8));
    std::unique_ptr<LaminationSettings> first = detachedBlock(1);
    std::unique_ptr<LaminationSettings> second = detachedBlock(2);
    first->uiAdvancedDisplay(true);
    ModuleValues v;
    v.enabled = 2;
    deliver(*first, v);
    deliver(*second, v);
    choose(*first, "Beta");
    choose(*second, "Beta");
    // Both watchers start after the two choices of Beta, so they hold only what the deletion
    // causes.
    SentSettings sent;
    sent.watch(*first);
    SentSettings sentBySecond;
    sentBySecond.watch(*second);
    first->deleteButton()->click();
    EXPECT_FALSE(NuvManagerSettings::existsByGroup(kConfigurations, "Beta"));
    for (LaminationSettings* block : {first.get(), second.get()}) {
        EXPECT_EQ(text(listed(*block)), text({"PVC", "PC", "PET", "", "Custom", "", "Alpha"}));
        EXPECT_EQ(block->cardType(), LaminationSettings::kCustomCardType);
        EXPECT_EQ(block->cardTypeCombo()->comboBox()->currentText(), "Custom");
        EXPECT_FALSE(block->customConfigSelected());
    }
    // Selecting Custom after the deletion counts as a choice in this block, so its values of 10 go
    // out, without a mode.
    EXPECT_EQ(text(sent.take()), text(values(1, 10, 10, 10, 10)));
    EXPECT_TRUE(sentBySecond.take().isEmpty());
    // The other block no longer writes under the deleted name.
    second->frontSpeedSlider()->setValue(3);
    // A block that still held on to "Beta" would store it again when its slider moves, and the key
    // would show up here.
    EXPECT_EQ(text(NuvManagerSettings::getChildKeysByGroup(kConfigurations)), text({"Alpha", "Custom"}));
}

// Checks two independent rules. Display and card type decide which buttons are shown and what can
// be operated; the lamination mode decides which side's rows are shown.
TEST_F(LaminationSettingsTest, TheDisplayDecidesTheButtonsAndTheModeTheRows)
{
    ASSERT_TRUE(LaminationConfig::saveCustomConfig(LaminationModeSettingInfos::R, "Alpha", 1, 2, 3, 4));
    std::unique_ptr<LaminationSettings> block = detachedBlock(1);
    deliver(*block, ModuleValues{});
    const struct
    {
        const char* cardType;
        bool advanced;
        bool sliders;
        bool save;
        bool remove;
    } cases[] = {
        {"PVC", true, false, false, false},    {"Custom", true, true, true, false},
        {"Alpha", true, true, false, true},    {"PVC", false, false, false, false},
        {"Custom", false, false, true, false}, {"Alpha", false, false, false, true},
    };
    // The sliders can be moved only in the advanced display and not with a built-in type. The
    // buttons are hidden in the simple display, yet whether they are enabled follows the card type
    // alone, so Custom keeps save enabled there.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cardType) + (c.advanced ? " advanced" : " simple"));
        block->uiAdvancedDisplay(c.advanced);
        choose(*block, c.cardType);
        EXPECT_FALSE(block->isHidden());
        EXPECT_EQ(block->saveButton()->isHidden(), !c.advanced);
        EXPECT_EQ(block->deleteButton()->isHidden(), !c.advanced);
        EXPECT_EQ(block->saveButton()->isEnabled(), c.save);
        EXPECT_EQ(block->deleteButton()->isEnabled(), c.remove);
        for (NuvSliderWidget* slider : {block->frontSpeedSlider(), block->frontTempSlider(),
                                        block->backSpeedSlider(), block->backTempSlider()}) {
            EXPECT_EQ(slider->slider()->isEnabled(), c.sliders);
        }
    }

    const struct
    {
        int mode;
        bool front;
        bool back;
    } modes[] = {{8, false, false}, {0, true, false}, {4, true, false}, {1, false, true},
                 {5, false, true},  {2, true, true},  {3, true, true}};
    // Runs in the simple display with Alpha selected, as the loop above left it. Modes 0 and 4
    // need the front rows, 1 and 5 the back rows, 2 and 3 both, and 8 none, in which case the
    // common title goes too.
    for (const auto& m : modes) {
        SCOPED_TRACE(m.mode);
        block->GetLaminationMode1(*enumValue<LaminationMode1SettingInfos>(m.mode));
        EXPECT_EQ(block->modeCombo()->getID(), m.mode);
        EXPECT_EQ(!block->frontLabel()->isHidden(), m.front);
        EXPECT_EQ(!block->frontSpeedSlider()->isHidden(), m.front);
        EXPECT_EQ(!block->backLabel()->isHidden(), m.back);
        EXPECT_EQ(!block->backTempSlider()->isHidden(), m.back);
        EXPECT_EQ(!block->speedTempTitle()->isHidden(), m.front || m.back);
    }
}

// Plays two sessions over one preferences file. In the first the operator chooses and saves; the
// second builds a new block from what was stored and must show the same choice without writing to
// the printer or to the configuration.
TEST_F(LaminationSettingsTest, TheEmulatedLaminatorGetsOnlyTheOperatorsChoiceWhichARestartShowsAgain)
{
    ASSERT_TRUE(printer().raiseFlag("CFG_LAMINATOR"));
    printer().update([](nuvemu::PrinterState& s) { s.laminationModules[0].filmType = "505"; });
    // Gives the list an entry before the one saved later, so that a selection restored by position
    // instead of by name would be noticed.
    ASSERT_TRUE(LaminationConfig::saveCustomConfig(LaminationModeSettingInfos::R, "Alpha", 1, 2, 3, 4));
    DeviceHandler& handler = handlerOf(kCorvel2);
    {
        ASSERT_TRUE(
            FunctionalWidget::checkSettingsAvailability(handler, Lamination1Settings::_requestedSettings));
        Lamination1Settings block(handler, nullptr);
        block.uiAdvancedDisplay(true);
        // Called once the block exists, so that it is there to receive the answers.
        handler.refreshLaminationSettings();
        ASSERT_TRUE(QTest::qWaitFor([&] { return block.isSettingsInit(); }, kHangGuardMs));
        EXPECT_TRUE(block.moduleEnabled());
        EXPECT_TRUE(valueWrites(1).empty()) << "building the block sends nothing";

        choose(block, "PC");
        // Waits for at least four commands and then compares the full list, so a surplus command
        // that has arrived by then fails the test. The speeds come first, ss1 and ss2, then the
        // temperatures, st1 and st2.
        ASSERT_TRUE(QTest::qWaitFor([&] { return valueWrites(1).size() >= 4; }, kHangGuardMs));
        EXPECT_EQ(valueWrites(1), std::vector<std::string>({"Clam;1;Pepss;ss1;3", "Clam;1;Pepss;ss2;3",
                                                            "Clam;1;Pepss;st1;13", "Clam;1;Pepss;st2;13"}));

        // A configuration saved with the editor, listed after another one.
        choose(block, "Custom");
        block.saveButton()->click();
        ASSERT_NE(block.laminationEdit(), nullptr);
        QTest::keyClicks(block.laminationEdit()->nameField(), "Zulu");
        // Enter has the same effect as the OK button: the name is stored and selected by the time
        // the call returns.
        QTest::keyClick(block.laminationEdit(), Qt::Key_Enter);
        EXPECT_EQ(block.cardTypeCombo()->comboBox()->currentText(), "Zulu");
        EXPECT_TRUE(NuvManagerSettings::existsByGroup(kConfigurations, "Zulu"));
    }
    EXPECT_EQ(NuvManagerSettings::getStringValue(NuvManagerSettings::LaminationCardType1), "Zulu");
    // Carries out deletions that were put off until the event loop runs, so that none is left over
    // for the second session.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The manager started again: a new block over the same preferences,
    // asking the printer's values as it is built.
    const QString kept = NuvManagerSettings::getStringValueByGroup(kConfigurations, "Zulu", "");
    // The list in memory outlives the block. Emptying it forces loadConfigs() to build it from the
    // preferences, as a newly started program would.
    LaminationConfig::_laminationConfigs.clear();
    LaminationConfig::loadConfigs();
    Lamination1Settings block(handler, nullptr);
    SentSettings sent;
    // Set up before the first question goes out, so a write caused by any of the answers is
    // caught.
    sent.watch(block);
    // Emits the seven questions that match the seven values a block needs to be complete. They
    // have the same signature, which lets one loop hold them as member pointers.
    for (const auto ask :
         {&ConnectedQWidget::AskEnabledLamination, &ConnectedQWidget::AskLaminationRibbonType1,
          &ConnectedQWidget::AskLaminationMode1, &ConnectedQWidget::AskFrontLaminationSpeed1,
          &ConnectedQWidget::AskFrontLaminationTemp1, &ConnectedQWidget::AskBackLaminationSpeed1,
          &ConnectedQWidget::AskBackLaminationTemp1}) {
        emit(block.*ask)();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return block.isSettingsInit(); }, kHangGuardMs));
    // Skips the six fixed rows, from PVC to the row after Custom, and leaves the operator's
    // configurations.
    EXPECT_EQ(text(listed(block).mid(6)), text({"Alpha", "Zulu"}));
    EXPECT_EQ(block.cardTypeCombo()->comboBox()->currentText(), "Zulu");
    EXPECT_TRUE(block.customConfigSelected());
    // A delivery moves the sliders while Zulu is selected. If that were treated like a move by the
    // operator, the configuration would be rewritten with the printer's values.
    EXPECT_EQ(NuvManagerSettings::getStringValueByGroup(kConfigurations, "Zulu", ""), kept)
        << "showing it again rewrites nothing";
    EXPECT_TRUE(sent.take().isEmpty()) << "showing the stored choice sends nothing";
}

// Both blocks are connected to one handler and one printer. A choice for module 2 must reach only
// that module and be stored only under its key.
TEST_F(LaminationSettingsTest, WithTwoLaminatorsEachModuleGetsItsOwnChoice)
{
    ASSERT_TRUE(printer().raiseFlag("CFG_LAMINATOR"));
    ASSERT_TRUE(printer().raiseFlag("CFG_LAMINATION_MODULE_2"));
    printer().update([](nuvemu::PrinterState& s) {
        s.laminationModules[0].filmType = "505";
        s.laminationModules[1].filmType = "501";
    });
    DeviceHandler& handler = handlerOf(kCorvel2);
    Lamination1Settings first(handler, nullptr);
    Lamination2Settings second(handler, nullptr);
    handler.refreshLaminationSettings();
    // Both blocks have to be complete before the choice, so that no late answer mixes with what
    // the choice sends.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return first.isSettingsInit() && second.isSettingsInit(); }, kHangGuardMs));
    EXPECT_TRUE(first.moduleEnabled());
    EXPECT_TRUE(second.moduleEnabled());
    EXPECT_TRUE(valueWrites(1).empty());
    EXPECT_TRUE(valueWrites(2).empty());

    choose(second, "PC");
    ASSERT_TRUE(QTest::qWaitFor([&] { return valueWrites(2).size() >= 4; }, kHangGuardMs));
    // The same PC values as for module 1, speed 3 and temperature 13, here for film 501 and
    // addressed to module 2.
    EXPECT_EQ(valueWrites(2), std::vector<std::string>({"Clam;2;Pepss;ss1;3", "Clam;2;Pepss;ss2;3",
                                                        "Clam;2;Pepss;st1;13", "Clam;2;Pepss;st2;13"}));
    EXPECT_TRUE(valueWrites(1).empty()) << "the other module keeps its values";
    EXPECT_EQ(NuvManagerSettings::getStringValue(NuvManagerSettings::LaminationCardType2), "PC");
    // Module 1 was never chosen for, so its key must still have no value.
    EXPECT_EQ(NuvManagerSettings::getStringValue(NuvManagerSettings::LaminationCardType1), "");
}

} // namespace
