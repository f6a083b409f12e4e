// The card type and retransfer profiles block on the emulated Brisca: the
// list of the printer's card types and of the saved profiles, what each
// choice writes, the profiles kept in the preferences (saved, updated,
// deleted, read back after a restart), the name check of the new profile
// dialog, the maximum notice and the temperature warning.
#include "RTCustomDialogs.h"
#include "RetransfertSettings.h"

#include "EmulatedRetransferPrinter.h"
#include "GlobalTranslator.h"
#include "NuvComboBox.h"
#include "NuvSliderWidget.h"
#include "NuvTranslatedControls.h"
#include "RetransfertConfig.h"
#include "SettingInfos.h"

#include <nuvcommon/PathManager.h>
#include <nuvcommon/WindowedDialog.h>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include <InfosClasses.h>

#include <algorithm>
#include <memory>

namespace {

using blockstest::kHangGuardMs;
using blockstest::SentSettings;

constexpr const char* kGroup = "RetransfertCustomConfigs";
// Saved profiles are numbered from 1, so 0 cannot be mistaken for one of them. With at most nine
// profiles their ids also stay below the fixed types' 10 and 20.
constexpr int kCustomId = 0;

// The printer's card types: two fixed ones and its custom type.
std::unique_ptr<RetransfertProfils> printerTypes(int active, RetransfertProfil custom = {kCustomId, 7, 7, 9})
{
    // The numbers are the id, front speed, back speed and temperature: PET {20, 6, 5, 15} shows as
    // 6, 5, 15 on the sliders. The key "CUSTOM" marks the custom type, which the block lists under
    // its own translated name and not among the fixed types.
    auto infos = std::make_unique<RetransfertProfils>();
    infos->_profils.insert(QStringLiteral("PVC"), RetransfertProfil{10, 8, 8, 11});
    infos->_profils.insert(QStringLiteral("PET"), RetransfertProfil{20, 6, 5, 15});
    infos->_profils.insert(QStringLiteral("CUSTOM"), custom);
    infos->_activeProfilId = active;
    return infos;
}

// Builds a delivery that counts as known, with the default fixed at 10. A caller whose values are
// not on the 0 to 20 scale passes its own bounds, as the card type deliveries do with 1000.
template <typename Infos>
std::unique_ptr<Infos> intSetting(int value, int minimum = 0, int maximum = 20)
{
    auto infos = std::make_unique<Infos>();
    infos->_value = value;
    infos->_defaultValue = 10;
    infos->_minValue = minimum;
    infos->_maxValue = maximum;
    infos->_valueKnown = true;
    return infos;
}

// The tests work in two ways: most hand deliveries straight to the block and check what it emits
// through sent, while the end-to-end ones ask through the handler and wait for the emulated
// printer's commands and answers.
class RetransferProfilesTest : public blockstest::EmulatedRetransferPrinter
{
protected:
    void SetUp() override
    {
        EmulatedRetransferPrinter::SetUp();
        // The expected texts are English, and the text test ends with French selected, so the
        // language is set again before every test.
        GlobalTranslator::changeLanguage(LangEnglish, true);
        // The loaded profiles live in a static map that outlives a test. Loading them here brings
        // the map in line with the preferences before a block is built.
        RetransfertConfig::loadConfigs();
    }

    // Profiles saved as the preferences file holds them.
    static void storeProfiles(int count)
    {
        // The values are derived from the number, so that a profile can be recognised by its
        // sliders: "Profile 2" is stored as "2,3,4", meaning front speed 2, back speed 3 and
        // temperature 4. The keys are written without going through the block, hence the
        // loadConfigs() that follows to bring them into the map.
        for (int i = 1; i <= count; ++i) {
            NuvManagerSettings::setStringValue(QString::fromLatin1(kGroup),
                                               QStringLiteral("Profile %1").arg(i),
                                               QStringLiteral("%1,%2,%3").arg(i).arg(i + 1).arg(i + 2));
        }
        RetransfertConfig::loadConfigs();
    }
    static QString stored(const QString& name)
    {
        return Utils::appSettings()
            ->value(QString::fromLatin1(kGroup) + "/" + name, QStringLiteral("<none>"))
            .toString();
    }
    static QList<std::pair<QString, int>> items(const RetransfertSettings& block)
    {
        QList<std::pair<QString, int>> all;
        const NuvComboBox* combo = block.cardTypeCombo()->comboBox();
        for (int i = 0; i < combo->count(); ++i) {
            // The separator row carries no id. It is given -100, a value none of the ids used here
            // has, so that it can be compared in the same list as the real rows.
            const QVariant id = combo->itemData(i);
            all.append({combo->itemText(i), id.isValid() ? id.toInt() : -100});
        }
        return all;
    }
    // The operator's choice in the list.
    static void choose(RetransfertSettings& block, const QString& text)
    {
        NuvComboBox* combo = block.cardTypeCombo()->comboBox();
        const int index = combo->findText(text);
        // A failed ASSERT leaves this helper but not the test that called it, so the checks after
        // choose() still run, on the previous choice.
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
    }
    static QString chosen(const RetransfertSettings& block)
    {
        return block.cardTypeCombo()->comboBox()->currentText();
    }
    static QList<int> sliders(const RetransfertSettings& block)
    {
        // Front, back, temperature is the order of the stored "f,b,t" strings too, so the two can
        // be compared at a glance.
        return {block.frontSpeed()->getValue(), block.backSpeed()->getValue(),
                block.temperature()->getValue()};
    }
    static bool slidersEnabled(const RetransfertSettings& block)
    {
        // True needs all three sliders enabled; false tells that at least one of them is locked.
        return block.frontSpeed()->slider()->isEnabled() && block.backSpeed()->slider()->isEnabled() &&
               block.temperature()->slider()->isEnabled();
    }
    static void type(RTCustomNameEdit& dialog, const QString& text)
    {
        // Clearing with a key press instead of clear() makes the field change as it does under an
        // operator's hands. With an empty text the helper stops there, which is how the tests
        // reach the empty name.
        dialog.nameField()->selectAll();
        QTest::keyClick(dialog.nameField(), Qt::Key_Backspace);
        QTest::keyClicks(dialog.nameField(), text);
    }
    // A block in the advanced display with the printer's card types.
    std::unique_ptr<RetransfertSettings> block(int active = kCustomId)
    {
        auto made = std::make_unique<RetransfertSettings>(*handler, nullptr);
        // The simple display locks the sliders and hides the buttons, so the advanced one is
        // switched on before the list is delivered.
        made->uiAdvancedDisplay(true);
        made->GetRetransfertProfils(*printerTypes(active));
        // Watching starts last: whatever the block emits while it is set up stays out of sent, and
        // a test can compare the first take() with exactly what its own action wrote.
        sent.watch(*made);
        return made;
    }
    // A new handler of the same printer, as after a restart of the manager:
    // it knows none of the printer's values yet.
    void newHandler()
    {
        // The old handler goes first. A single reset() with the new handler would evaluate its
        // argument before deleting the old one, and two handlers would exist for the same printer
        // for a moment.
        handler.reset();
        DeviceOfflineInfos record;
        record._deviceID = QStringLiteral("R");
        record._name = QStringLiteral("R");
        record._modelName = QStringLiteral("Nuvara Brisca");
        record._model = NUVARA_MODEL_BRISCA;
        // The same emulator address leads back to the same printer state, so what the former
        // handler wrote can be read by the new one.
        record._uri = QString::fromStdString(emu_->uri());
        handler.reset(
            DeviceHandlerFactory::newDeviceHandler(record, false, shared, DeviceComStrategy::NuvManager));
        handler->init(record, shared, DeviceComStrategy::NuvManager);
    }
    bool received(const std::string& command)
    {
        // The command must match as a whole: "Pcard;t;0" is not found through a longer command
        // that begins with it.
        const std::vector<std::string> all = emu_->printer().commands();
        return std::find(all.begin(), all.end(), command) != all.end();
    }

    // take() hands out the recorded writes and empties the list, so tests call it between steps to
    // drop the writes of their preparation.
    SentSettings sent;
};

TEST_F(RetransferProfilesTest, TheListHoldsTheFixedTypesTheCustomTypeAndTheSavedProfiles)
{
    storeProfiles(2);
    const auto settings = block(10);
    EXPECT_EQ(settings->addButton()->objectName(), "settingButton");
    // The fixed types come by name, PET before PVC although PVC was inserted first. Then come the
    // separator, the custom type and the profiles. Other tests rely on these positions: Custom is
    // row 3 and the profiles start at row 4.
    const QList<std::pair<QString, int>> expected{{"PET", 20},           {"PVC", 10},      {"", -100},
                                                  {"Custom", kCustomId}, {"Profile 1", 1}, {"Profile 2", 2}};
    EXPECT_EQ(items(*settings), expected);
    EXPECT_EQ(chosen(*settings), "PVC") << "the printer's active type";
    EXPECT_TRUE(sent.take().isEmpty()) << "the printer's list sends nothing";

    // A list without custom type behaves as one whose custom type is 0.
    settings->GetRetransfertProfils(RetransfertProfils());
    EXPECT_EQ(items(*settings), (QList<std::pair<QString, int>>{
                                    {"", -100}, {"Custom", 0}, {"Profile 1", 1}, {"Profile 2", 2}}));
    // The custom type of the former list had front speed 7. Reading 0 shows that the values are
    // replaced with the new list and not kept from the last one.
    EXPECT_EQ(settings->customType().frontSpeed, 0);
    EXPECT_TRUE(sent.take().isEmpty());
}

TEST_F(RetransferProfilesTest, AFixedTypeSendsOnlyItsIdAndCannotBeEdited)
{
    storeProfiles(1);
    const auto settings = block();
    // The block starts on Custom, so taking PET is a real change of the list's row.
    choose(*settings, "PET");
    EXPECT_EQ(sent.take(), QStringList{"SetPrinterCardType(20)"});
    EXPECT_EQ(settings->currentId(), 20);
    EXPECT_EQ(sliders(*settings), (QList<int>{6, 5, 15}));
    // The advanced display is on, so it is the fixed type itself that locks the sliders.
    EXPECT_FALSE(slidersEnabled(*settings));
    EXPECT_TRUE(settings->addButton()->isHidden());
    EXPECT_TRUE(settings->deleteButton()->isHidden());
    EXPECT_FALSE(settings->customMode());
}

TEST_F(RetransferProfilesTest, CustomAndASavedProfileWriteTheirValuesIntoThePrintersCustomType)
{
    storeProfiles(2);
    const auto settings = block(10);
    choose(*settings, "Custom");
    // The three values go out before the card type. They are the custom type's own 7, 7, 9 from
    // printerTypes(), not the 8, 8, 11 of PVC that the sliders showed before.
    EXPECT_EQ(sent.take(), (QStringList{"SetRetransfertRectoSpeed(7)", "SetRetransfertVersoSpeed(7)",
                                        "SetRetransfertTemp(9)", "SetPrinterCardType(0)"}));
    EXPECT_TRUE(slidersEnabled(*settings));
    EXPECT_FALSE(settings->addButton()->isHidden());
    EXPECT_TRUE(settings->deleteButton()->isHidden()) << "the custom type is no saved profile";

    // A saved profile: its values go into the custom type, and the printer
    // is told its custom type, never the manager's own profile id.
    choose(*settings, "Profile 2");
    EXPECT_EQ(sent.take(), (QStringList{"SetRetransfertRectoSpeed(2)", "SetRetransfertVersoSpeed(3)",
                                        "SetRetransfertTemp(4)", "SetPrinterCardType(0)"}));
    // Two ids are in play: the block keeps 2 for the profile, while the printer was sent 0.
    EXPECT_EQ(settings->currentId(), 2);
    EXPECT_EQ(sliders(*settings), (QList<int>{2, 3, 4}));
    EXPECT_FALSE(settings->deleteButton()->isHidden());
    EXPECT_TRUE(settings->deleteButton()->isEnabled());

    // The printer answers with its custom type: the profile with the same
    // values stays chosen; without one, "Custom" is.
    const struct
    {
        // Choosing "Profile 2" left 2, 3, 4 in the custom type, and each case overwrites the front
        // speed. With 2 the values equal the profile's; with 5 they are 5, 3, 4 and match none. Id
        // 3 belongs to no row of the list and falls back to Custom, while 10 is the fixed PVC
        // whatever the custom values are.
        int delivered;
        int front;
        const char* chosen;
    } cases[] = {{kCustomId, 2, "Profile 2"}, {kCustomId, 5, "Custom"}, {3, 5, "Custom"}, {10, 5, "PVC"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        settings->customType().frontSpeed = c.front;
        settings->GetPrinterCardType(*intSetting<PrinterCardTypeSettingInfos>(c.delivered, 0, 1000));
        EXPECT_EQ(chosen(*settings), c.chosen);
    }
    EXPECT_TRUE(sent.take().isEmpty()) << "a delivered card type sends nothing";
}

TEST_F(RetransferProfilesTest, MovingASliderUpdatesTheChosenProfileAndTheTemperatureWarning)
{
    storeProfiles(2);
    const auto settings = block();
    QSignalSpy warnings(settings.get(), &RetransfertSettings::showMessage);
    choose(*settings, "Profile 1");
    sent.take();
    // Emitting the signal alone drives the block without moving the slider, which separates two
    // sources: the printer is sent the signal's 13 and 4, the stored profile takes the sliders'
    // positions.
    emit settings->temperature()->valueChanged(13);
    emit settings->frontSpeed()->valueChanged(4);
    EXPECT_EQ(sent.take(), (QStringList{"SetRetransfertTemp(13)", "SetRetransfertRectoSpeed(4)"}));
    // The slider widgets were moved by their signal only; the stored
    // profile takes what the sliders show.
    EXPECT_EQ(stored("Profile 1"), QStringLiteral("%1,%2,%3")
                                       .arg(settings->frontSpeed()->getValue())
                                       .arg(settings->backSpeed()->getValue())
                                       .arg(settings->temperature()->getValue()));
    // Now the sliders really move. Profile 1 began as "1,2,3"; front 4 and temperature 13 make it
    // "4,2,13", with the back speed untouched.
    settings->frontSpeed()->setValue(4);
    settings->temperature()->setValue(13);
    sent.take();
    EXPECT_EQ(stored("Profile 1"), "4,2,13");
    EXPECT_EQ(RetransfertConfig::getConfig("Profile 1").temperature, 13);
    EXPECT_EQ(RetransfertConfig::getConfig("Profile 1").id, 1) << "updated in place, not reloaded";
    EXPECT_EQ(stored("Profile 2"), "2,3,4");

    // The temperature from the printer decides the warning: above 12 only.
    warnings.clear();
    for (const int temperature : {13, 12, 20, 1}) {
        settings->GetRetransfertTemp(*intSetting<RetransfertTempSettingInfos>(temperature));
    }
    // Every delivery emits showMessage, also those that need no warning, so that an earlier
    // warning is taken away again: four deliveries give four signals. The count is asserted
    // because the lines below index into the list.
    ASSERT_EQ(warnings.size(), 4);
    EXPECT_EQ(warnings[0][0].toBool(), true);
    EXPECT_EQ(warnings[1][0].toBool(), false);
    EXPECT_EQ(warnings[2][0].toBool(), true);
    EXPECT_EQ(warnings[3][0].toBool(), false);
    EXPECT_TRUE(sent.take().isEmpty()) << "a delivered value sends nothing";
}

TEST_F(RetransferProfilesTest, TheNameDialogRefusesNamesThatCannotBeKept)
{
    storeProfiles(1);
    const auto settings = block();
    choose(*settings, "Custom");
    // The block opens its dialogs on pressed, so the tests raise that signal directly.
    settings->addButton()->pressed();
    RTCustomNameEdit& dialog = *settings->nameEdit();
    ASSERT_TRUE(dialog.dialog()->isVisible());
    EXPECT_TRUE(settings->profilesMax()->dialog()->isHidden());
    EXPECT_FALSE(dialog.okButton()->isEnabled());
    EXPECT_TRUE(dialog.invalidLabel()->isHidden());
    EXPECT_EQ(dialog.invalidLabel()->text(), "Invalid Name");

    // The slash would read as one more group level in the key "group/name". Comparison is exact:
    // "custom" differs from "Custom" by case and " Profile 1" from "Profile 1" by its space, so
    // both pass. The name of a fixed type passes as well.
    const struct
    {
        const char* name;
        bool accepted;
    } cases[] = {
        {"a,b", false},  {"Custom", false}, {"   ", false},       {"Profile 1", false},   {"a/b", false},
        {"a\\b", false}, {"custom", true},  {" Profile 1", true}, {"Front, back", false}, {"PVC", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        type(dialog, QString::fromUtf8(c.name));
        EXPECT_EQ(dialog.okButton()->isEnabled(), c.accepted);
        EXPECT_EQ(dialog.invalidLabel()->isHidden(), c.accepted);
    }
    // The empty field is a third state that the table cannot express: OK is disabled as for a
    // refused name, yet the label stays hidden as for an accepted one.
    type(dialog, QString());
    EXPECT_FALSE(dialog.okButton()->isEnabled());
    EXPECT_TRUE(dialog.invalidLabel()->isHidden()) << "an empty name is no error";

    // Return with a refused name saves nothing; Cancel neither.
    type(dialog, QStringLiteral("a/b"));
    // Return goes to the dialog itself, not to the disabled OK button, so it checks that the
    // keyboard is no way around the name check.
    QTest::keyClick(&dialog, Qt::Key_Return);
    dialog.cancelButton()->click();
    EXPECT_TRUE(dialog.dialog()->isHidden());
    EXPECT_EQ(RetransfertConfig::_retransfertConfigs.size(), 1);
    EXPECT_TRUE(sent.take().isEmpty());
}

TEST_F(RetransferProfilesTest, ANewProfileIsSavedWithTheSlidersValuesAndChosenWithoutWriting)
{
    storeProfiles(1);
    const auto settings = block(10);
    choose(*settings, "Custom");
    // Custom brought 7, 7, 9 to the sliders; with the front speed moved to 12 the new profile has
    // to be stored as "12,7,9".
    settings->frontSpeed()->setValue(12);
    sent.take();
    settings->addButton()->pressed();
    type(*settings->nameEdit(), QStringLiteral("custom"));
    settings->nameEdit()->okButton()->click();
    EXPECT_TRUE(settings->nameEdit()->dialog()->isHidden());
    EXPECT_EQ(stored("custom"), "12,7,9");
    EXPECT_EQ(chosen(*settings), "custom");
    // The id is looked up and not written as a number, because it depends on the place the new
    // name takes among the saved ones.
    EXPECT_EQ(settings->currentId(), RetransfertConfig::getConfig("custom").id);
    EXPECT_TRUE(sent.take().isEmpty()) << "saving a profile writes nothing to the printer";
}

TEST_F(RetransferProfilesTest, NineProfilesShowOnlyTheMaximumNotice)
{
    storeProfiles(9);
    const auto settings = block();
    choose(*settings, "Custom");
    settings->addButton()->pressed();
    RTCustomProfilsMax& notice = *settings->profilesMax();
    ASSERT_TRUE(notice.dialog()->isVisible());
    EXPECT_TRUE(settings->nameEdit()->dialog()->isHidden());
    EXPECT_EQ(notice.notice()->text(),
              "The maximum number of custom profiles has been reached. Please delete "
              "or modify an existing profile.");
    EXPECT_TRUE(notice.okButton()->isHidden());
    notice.cancelButton()->click();
    EXPECT_TRUE(notice.dialog()->isHidden());

    // The profile is taken out of the preferences behind the block's back, so the map is loaded
    // again before the button is pressed. The same button then leads to the name dialog instead of
    // the notice.
    NuvManagerSettings::removeCustomByGroup(NuvManagerSettings::RetransfertCustomConfigsGroup,
                                            QStringLiteral("Profile 9"));
    RetransfertConfig::loadConfigs();
    settings->addButton()->pressed();
    EXPECT_TRUE(settings->nameEdit()->dialog()->isVisible()) << "eight profiles leave room for one more";
    EXPECT_TRUE(notice.dialog()->isHidden());
    settings->nameEdit()->cancelButton()->click();
}

TEST_F(RetransferProfilesTest, DeletingTheSecondOfFourRenumbersTheRestAndChoosesCustom)
{
    storeProfiles(4);
    const auto settings = block();
    choose(*settings, "Profile 2");
    // These are Profile 2's values 2, 3, 4. They were written into the printer's custom type when
    // the profile was chosen, so after the deletion the block can go to Custom with the same
    // sliders and has nothing to send.
    const QList<int> shown = sliders(*settings);
    sent.take();
    settings->deleteButton()->pressed();
    ConfirmDeleteCustomRT& confirm = *settings->confirmDelete();
    ASSERT_TRUE(confirm.dialog()->isVisible());
    EXPECT_EQ(confirm.okButton()->text(), "Delete");
    EXPECT_EQ(confirm.question()->text(), "Confirm custom card type deletion?");
    confirm.okButton()->click();
    EXPECT_TRUE(confirm.dialog()->isHidden());

    EXPECT_EQ(stored("Profile 2"), "<none>");
    QList<std::pair<QString, int>> ids;
    for (auto it = RetransfertConfig::_retransfertConfigs.cbegin();
         it != RetransfertConfig::_retransfertConfigs.cend(); ++it) {
        ids.append({it.key(), it->id});
    }
    // Ids stay without gaps: Profile 3 moves from 3 to 2 and Profile 4 from 4 to 3. The map and
    // the list must agree on this, since a row's id is what leads back to its profile.
    EXPECT_EQ(ids, (QList<std::pair<QString, int>>{{"Profile 1", 1}, {"Profile 3", 2}, {"Profile 4", 3}}));
    // The first four rows, PET, PVC, the separator and Custom, are skipped.
    EXPECT_EQ(items(*settings).mid(4),
              (QList<std::pair<QString, int>>{{"Profile 1", 1}, {"Profile 3", 2}, {"Profile 4", 3}}));
    EXPECT_EQ(chosen(*settings), "Custom");
    EXPECT_EQ(settings->currentId(), kCustomId);
    EXPECT_TRUE(settings->customMode());
    EXPECT_TRUE(settings->deleteButton()->isHidden());
    EXPECT_FALSE(settings->deleteButton()->isEnabled());
    EXPECT_EQ(sliders(*settings), shown);
    EXPECT_TRUE(sent.take().isEmpty()) << "deleting a profile writes nothing to the printer";

    // Cancel deletes nothing.
    choose(*settings, "Profile 3");
    settings->deleteButton()->pressed();
    confirm.cancelButton()->click();
    EXPECT_EQ(RetransfertConfig::_retransfertConfigs.size(), 3);
}

TEST_F(RetransferProfilesTest, TheSimpleDisplayHidesTheButtonsAndLocksTheSliders)
{
    storeProfiles(1);
    const auto settings = block();
    // With a saved profile chosen, the advanced display shows both buttons and free sliders, so
    // all that is hidden or locked next comes from the change of display.
    choose(*settings, "Profile 1");
    settings->uiAdvancedDisplay(false);
    EXPECT_TRUE(settings->addButton()->isHidden());
    EXPECT_TRUE(settings->deleteButton()->isHidden());
    EXPECT_FALSE(slidersEnabled(*settings));
    settings->uiAdvancedDisplay(true);
    EXPECT_FALSE(settings->addButton()->isHidden());
    EXPECT_TRUE(slidersEnabled(*settings));
}

TEST_F(RetransferProfilesTest, ATemperatureReachesThePrinterAndComesBack)
{
    emu_->printer().update([](nuvemu::PrinterState& s) {
        // The printer keeps its card types as one line each, with name, id, front speed, back
        // speed and temperature. Card type 10 makes PVC the active one, and the temperature starts
        // at 9 so that a later 13 can come only from the block's write.
        s.settings.cardProfiles = "PVC 10 8 8 11\nCUSTOM 0 7 7 9";
        s.settings.cardType = "10";
        s.settings.transferTemperature = "9";
    });
    {
        RetransfertSettings settings(*handler, nullptr);
        settings.uiAdvancedDisplay(true);
        emit settings.AskRetransfertProfils();
        ASSERT_TRUE(QTest::qWaitFor([&] { return chosen(settings) == "PVC"; }, kHangGuardMs))
            << chosen(settings).toStdString();
        choose(settings, "Custom");
        // The card type is the last of the four writes for Custom, so waiting for it lets the
        // choice finish before the temperature is changed.
        ASSERT_TRUE(QTest::qWaitFor([&] { return received("Pcard;t;0"); }, kHangGuardMs));
        emit settings.temperature()->valueChanged(13);
        // The block is destroyed at the end of this scope and the handler soon after, so the write
        // must have arrived at the printer first.
        ASSERT_TRUE(QTest::qWaitFor([&] { return received("Pepss;st;13"); }, kHangGuardMs));
    }

    // A handler that knows nothing yet reads the printer's value.
    const auto reads = [this] {
        const std::vector<std::string> all = emu_->printer().commands();
        return std::count(all.begin(), all.end(), std::string("Repss;st"));
    };
    // The first handler may already have read the temperature. Comparing with this count shows
    // that the new handler asked the printer again.
    const auto before = reads();
    newHandler();
    RetransfertSettings reader(*handler, nullptr);
    QSignalSpy warnings(&reader, &RetransfertSettings::showMessage);
    emit reader.AskRetransfertTemp();
    ASSERT_TRUE(QTest::qWaitFor([&] { return reader.temperature()->getValue() == 13; }, kHangGuardMs))
        << reader.temperature()->getValue();
    EXPECT_GT(reads(), before);
    // Asserted because last() needs a non-empty list. The last signal is the one that counts, as
    // it matches the value now shown.
    ASSERT_FALSE(warnings.isEmpty());
    EXPECT_TRUE(warnings.last()[0].toBool()) << "13 shows the heating roller warning";
}

TEST_F(RetransferProfilesTest, SavedProfilesAreReadBackAfterARestart)
{
    {
        const auto settings = block(10);
        choose(*settings, "Custom");
        settings->addButton()->pressed();
        type(*settings->nameEdit(), QStringLiteral("Thick PVC"));
        settings->nameEdit()->okButton()->click();
    }
    // Pending changes are written out before the file is opened through a second settings object.
    Utils::appSettings()->sync();
    const QString file = Utils::appSettings()->fileName();
    // The preferences must lie below the test's own root, so that a run does not touch those of
    // the user's installation.
    EXPECT_TRUE(QDir::cleanPath(file).startsWith(QDir::cleanPath(qEnvironmentVariable("NUVARA_ROOT"))))
        << file.toStdString();
    QSettings onDisk(file, QSettings::IniFormat);
    EXPECT_EQ(onDisk.value(QStringLiteral("RetransfertCustomConfigs/Thick PVC")).toString(), "7,7,9");

    // The manager starts again: no profile in memory, a new handler.
    RetransfertConfig::_retransfertConfigs.clear();
    newHandler();
    const auto again = block();
    EXPECT_EQ(RetransfertConfig::getConfig("Thick PVC"), (retransfertCardType_s{1, 7, 7, 9}));
    EXPECT_GE(items(*again).indexOf(std::pair<QString, int>{"Thick PVC", 1}), 0);
}

TEST_F(RetransferProfilesTest, TheBlockAndDialogTextsInEnglishAndFrench)
{
    // Collects the texts of all descendants, hidden ones included, so the dialogs can be checked
    // without being opened.
    const auto textsOf = [](const QWidget& widget) {
        QStringList texts;
        for (const QLabel* label : widget.findChildren<QLabel*>()) {
            texts << label->text();
        }
        for (const QAbstractButton* button : widget.findChildren<QAbstractButton*>()) {
            texts << button->text();
        }
        return texts;
    };
    const struct
    {
        NuvaraLanguages language;
        QStringList block;
        QStringList nameEdit;
        QStringList confirm;
        QStringList maximum;
    } cases[] = {
        {LangEnglish,
         {"Card type & retransfer configuration", "Card type", "Speed (Front)", "Speed (Back)", "Temperature",
          "Save as new configuration ...", "Delete"},
         {"Card type", "Invalid Name", "Cancel", "OK"},
         {"Confirm custom card type deletion?", "Cancel", "Delete"},
         {"The maximum number of custom profiles has been reached. Please delete or modify an existing "
          "profile.",
          "Cancel"}},
        {LangFrench,
         {"Type de carte et configuration du retransfert", "Type de carte", "Vitesse (recto)",
          "Vitesse (verso)", "Température", "Enregistrer comme nouvelle configuration…", "Supprimer"},
         {"Type de carte", "Nom non valide", "Annuler"},
         {"Confirmer la suppression du type de carte personnalisé ?", "Annuler", "Supprimer"},
         {"Le nombre maximal de profils personnalisés est atteint. Veuillez supprimer ou modifier un profil "
          "existant.",
          "Annuler"}},
    };
    storeProfiles(1);
    for (const auto& c : cases) {
        // The language is changed before the block is built, so its widgets are created in it.
        GlobalTranslator::changeLanguage(c.language, true);
        const auto settings = block(10);
        choose(*settings, "Profile 1");
        for (const auto& [widget, expected] : {std::pair<QWidget*, QStringList>{settings.get(), c.block},
                                               {settings->nameEdit(), c.nameEdit},
                                               {settings->confirmDelete(), c.confirm},
                                               {settings->profilesMax(), c.maximum}}) {
            const QStringList shown = textsOf(*widget);
            // Each expected text must be present; further texts and their order do not matter.
            for (const QString& text : expected) {
                EXPECT_TRUE(shown.contains(text))
                    << widget->metaObject()->className() << ": " << text.toStdString();
            }
        }
        // Row 3 is the custom type. Its name is translated, whereas choose() finds "Profile 1"
        // under the same name in both languages.
        EXPECT_EQ(settings->cardTypeCombo()->comboBox()->itemText(3),
                  c.language == LangEnglish ? "Custom" : "Personnalisé");
    }
}

} // namespace
