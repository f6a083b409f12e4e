// The colour profile block on a real retransfer (Brisca) handler behind a
// private cupsd and the emulator: the choices and the profile settings they
// write, a loaded ICC file's bytes in the printer's configuration folder,
// the files it refuses, the printer's values shown, the custom preset being
// edited, the move of the former global profile and the linked sides.
#include "ProfileColorsSettings.h"

#include "ColorPresetRecords.h"
#include "DeviceHandlerFixture.h"
#include "EmulatedRetransferPrinter.h"
#include "GlobalTranslator.h"
#include "InfosHandler.h"
#include "InfosHandlerContainer.h"
#include "NuvComboBox.h"
#include "NuvTranslatedControls.h"
#include "SettingInfos.h"
#include "TutoInteractiveWidget.h"
#include "TutorialManager.h"

#include <nuvmanager/SystemDeviceManager.h>

#include <nuvtest/FileDialogAnswer.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <InfosClasses.h>

// Lists of texts shown readably in failures.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

using blockstest::kHangGuardMs;
using blockstest::SentSettings;
using G = GenericInfos;
using P = ProfileColorsSettings;
using namespace colorpresets;

// The model name appears in the groups that hold the custom presets' stored values.
const QString kModel = QStringLiteral("Nuvara Brisca");

// A small valid ICC profile: a 128-byte header with its size, the "acsp"
// signature at offset 36, then an empty tag table.
QByteArray iccProfile()
{
    // The 132 bytes are the 128 of the header and four zero bytes, which are a tag count of 0.
    QByteArray bytes(132, '\0');
    // The first four bytes hold the size with the highest byte first. 132 fits into one byte, so
    // only the last of them is set.
    bytes[3] = char(132);
    // Each text is four bytes long and replaces four, so the length stays 132. The trailing spaces
    // in "RGB " and "XYZ " belong to the signatures and keep the following offsets right.
    bytes.replace(36, 4, "acsp");
    bytes.replace(12, 4, "mntr");
    bytes.replace(16, 4, "RGB ");
    bytes.replace(20, 4, "XYZ ");
    return bytes;
}

// A size of 0 or more sets the file's length after the bytes are written. That gives a valid
// header in front of a file of any length without building its content in memory. A failed open
// ends only this helper.
void writeFile(const QString& path, const QByteArray& bytes, qint64 size = -1)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
    if (size >= 0) {
        file.resize(size);
    }
}

// Calls the block's slot directly with a value that counts as read, so the block reacts before the
// function returns and no printer is involved.
template <typename Infos>
void deliverInt(ProfileColorsSettings& block, void (ProfileColorsSettings::*slot)(const GenericInfos&),
                int value)
{
    Infos infos;
    // Enum settings carry their value in another field than the plain ones. The branch that is not
    // taken is not compiled for the type, so an infos class needs only one of the two fields.
    if constexpr (std::is_base_of_v<EnumSettingInfos, Infos>) {
        infos._enumValue = value;
    } else {
        infos._value = value;
    }
    // Both flags are needed: the block does not take a value whose default is unknown.
    infos._valueKnown = true;
    infos._defaultKnown = true;
    (block.*slot)(infos);
}

template <typename Infos>
void deliverText(ProfileColorsSettings& block, void (ProfileColorsSettings::*slot)(const GenericInfos&),
                 const QString& value)
{
    Infos infos;
    infos._value = value;
    infos._valueKnown = true;
    infos._defaultKnown = true;
    (block.*slot)(infos);
}

// Delivers the printer's pair of values. On a new block the profile alone is only half of it, and
// the choice is settled when the mode follows.
void showFront(ProfileColorsSettings& block, int mode, int profile)
{
    deliverInt<IFColorProfileSettingInfos>(block, &P::GetIFColorProfile, profile);
    deliverInt<IFColorProfileModeSettingInfos>(block, &P::GetIFColorProfileMode, mode);
}

// Exposes how many connections a set signal has (the handler's and the
// recorder's).
class CountedFront : public ProfileColorsSettingsFront
{
public:
    using ProfileColorsSettingsFront::ProfileColorsSettingsFront;
    // QObject keeps receivers() protected, so the count needs a subclass. It matches the signal by
    // its text, so the signature has to stay the same as in the declaration.
    int backModeReceivers() const { return receivers(SIGNAL(SetIBColorProfileMode(NuvVariant))); }
    int backCustomReceivers() const { return receivers(SIGNAL(SetIBColorProfileCustom(NuvVariant))); }
};

class ProfileColorsSettingsTest : public blockstest::EmulatedRetransferPrinter
{
protected:
    // The base's set-up runs first, then the language is fixed before any block is built, because
    // the combo's texts are compared in English.
    void SetUp() override
    {
        EmulatedRetransferPrinter::SetUp();
        GlobalTranslator::changeLanguage(LangEnglish, true);
    }
    // Collects the ids from the items' data and not from their positions. The two differ when an
    // item is left out: without Adobe the ids are 0, 1, 3 at the positions 0, 1, 2.
    static QList<int> comboIds(const ProfileColorsSettings& block)
    {
        QList<int> ids;
        for (int i = 0; i < block.profileCombo()->comboBox()->count(); ++i) {
            ids << block.profileCombo()->comboBox()->itemData(i).toInt();
        }
        return ids;
    }
    static QString stored(const QString& group, const char* key)
    {
        return Utils::appSettings()
            ->value(group + "/" + QLatin1String(key), QStringLiteral("<none>"))
            .toString();
    }
    // The printer's defaults, as the manager asks them once it has found
    // the printer: a delivered value counts only with its default.
    void askDefaults(std::initializer_list<G::InfosType> types)
    {
        for (G::InfosType type : types) {
            handler->getInfosHandlerContainer()[type]->UpdateDefaultInfos();
        }
    }
    // The printer's file of a setting kept in its configuration folder.
    static QString configurationFile(const QString& name)
    {
        QDirIterator files(qEnvironmentVariable("NUVARA_ROOT"), {name}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            // The name alone is not enough, as the search covers the whole test root. Only a file
            // lying directly in a folder "R" somewhere below "/printers/" counts. Until it exists
            // the result is empty, which the waiting loops read as not written yet.
            if (QFileInfo(path).dir().dirName() == QLatin1String("R") && path.contains("/printers/")) {
                return path;
            }
        }
        return {};
    }
    // A file that cannot be opened gives empty bytes, so a comparison inside a waiting loop is
    // simply false and is tried again.
    static QByteArray contentOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // One recorder serves all blocks of a test, with their writes in one list in the order sent.
    // take() empties it, so each check sees only what happened since the last one.
    SentSettings sent;
};

TEST_F(ProfileColorsSettingsTest, EachChoiceWritesItsProfileModeAndProfile)
{
    // Standard and Adobe share mode 1 and differ in the profile, 1 against 0. The ids 4 and -1 are
    // no choices and give -1 for both values.
    const struct
    {
        int id;
        int mode;
        int profile;
    } table[] = {{0, 0, 1}, {1, 1, 1}, {2, 1, 0}, {3, 2, 1}, {4, -1, -1}, {-1, -1, -1}};
    for (const auto& row : table) {
        EXPECT_EQ(P::settingsOf(row.id), std::make_pair(row.mode, row.profile)) << row.id;
    }

    ProfileColorsSettingsFront front(*handler, nullptr);
    EXPECT_EQ(front.displayLevel(), 1) << "advanced only with presets";
    EXPECT_EQ(front.profileCombo()->objectName(), "colorProfileComboBox");
    EXPECT_EQ(front.loadButton()->objectName(), "settingButton");
    EXPECT_EQ(front.loadButton()->text(), "Load profile");
    EXPECT_EQ(comboIds(front), (QList<int>{0, 1, 2, 3}));
    const QStringList texts = {"Do not apply", "Standard profile (Nuvara Brisca)", "Adobe profile",
                               "Custom profile"};
    for (int i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(front.profileCombo()->comboBox()->itemText(i), texts[i]);
    }
    // With no custom profile chosen there is no file name to show and nothing to load.
    EXPECT_TRUE(front.fileNameLabel()->isHidden());
    EXPECT_TRUE(front.loadButton()->isHidden());

    sent.watch(front);
    // A known custom profile: choosing it opens no dialog.
    deliverText<UIFColorProfileNameSettingInfos>(front, &P::GetUIFColorProfileName, "/profiles/mine.icc");
    for (int id : {1, 2, 3, 0}) {
        SCOPED_TRACE(id);
        // The second argument decides whether the block hears of the change. With false it acts as
        // on the operator's choice and writes; the tests pass true to place the combo without any
        // write.
        front.profileCombo()->setID(id, false);
        const auto [mode, profile] = P::settingsOf(id);
        // Both settings are written on every choice, the mode first, even when one of them has not
        // changed. Going from 1 to 2 writes mode 1 again and profile 0.
        EXPECT_EQ(sent.take(), (QStringList{QStringLiteral("SetIFColorProfileMode(%1)").arg(mode),
                                            QStringLiteral("SetIFColorProfile(%1)").arg(profile)}));
        EXPECT_EQ(front.loadButton()->isHidden(), id != 3);
    }

    ProfileColorsSettingsBack back(*handler, nullptr);
    sent.watch(back);
    back.profileCombo()->setID(2, false);
    EXPECT_EQ(sent.take(), (QStringList{"SetIBColorProfileMode(1)", "SetIBColorProfile(0)"}));

    // The printer takes the choice and reads it back.
    askDefaults({G::IT_IBColorProfileModeSettingInfos, G::IT_IBColorProfileSettingInfos});
    // A new block knows neither value, so it can show id 2 only after both mode 1 and profile 0
    // have come back. The answers arrive later, hence the wait.
    ProfileColorsSettingsBack reader(*handler, nullptr);
    emit reader.AskIBColorProfileMode();
    emit reader.AskIBColorProfile();
    ASSERT_TRUE(QTest::qWaitFor([&] { return reader.profileCombo()->getID() == 2; }, kHangGuardMs))
        << reader.profileCombo()->getID();
    EXPECT_EQ(reader.profileMode(), 1);
    EXPECT_EQ(reader.profile(), 0);
}

TEST_F(ProfileColorsSettingsTest, ALoadedProfileGoesToThePrintersConfigurationFolder)
{
    // The colour folder of the system, under this test's root.
    const QString folder = SystemDeviceManager::getDefaultProfileColorLocation();
    EXPECT_TRUE(folder.endsWith("/usr/share/color/icc")) << folder.toStdString();
    // The test writes into this folder, so it must lie under the private root and not in the real
    // system's.
    EXPECT_TRUE(folder.startsWith(qEnvironmentVariable("NUVARA_ROOT"))) << folder.toStdString();
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + "/mine.icc";
    const QByteArray bytes = iccProfile();
    writeFile(path, bytes);

    ProfileColorsSettingsFront block(*handler, nullptr);
    sent.watch(block);
    // The custom preset 8 is being edited.
    Color_FColorPresetSettingInfos preset;
    preset._value = 8;
    block.GetColor_FColorPreset(preset);
    // The preset has to be selected before the file is loaded, because the choice is stored in the
    // group of the preset that is selected at that moment.
    ASSERT_TRUE(block.customPresetSelected());

    nuvtest::FileDialogSeen seen;
    // The answer is prepared beforehand because the dialog opens inside the setID() call, which
    // returns only after the dialog has closed.
    nuvtest::answerFileDialog(path, &seen);
    block.profileCombo()->setID(P::CustomProfile, false);
    ASSERT_TRUE(seen.opened);
    EXPECT_EQ(seen.title, "Custom profile");
    EXPECT_EQ(seen.folder, QDir(folder).absolutePath());
    EXPECT_EQ(seen.filters, QStringList{"Color Profile (*.icc)"});
    EXPECT_TRUE(seen.options.testFlag(QFileDialog::ReadOnly));
    // Loading sends the first four writes and the choice in the combo adds its usual mode and
    // profile, so mode 2 appears twice. The recorded content is text and cannot carry each byte of
    // the profile, since the 132 in its header is not valid UTF-8 by itself; the exact bytes are
    // compared in the printer's file below.
    EXPECT_EQ(sent.take(),
              (QStringList{"SetUIFColorProfileName(\"" + path + "\")",
                           "SetIFColorProfileContent(\"" + QString::fromUtf8(bytes) + "\")",
                           "SetIFColorProfileCustom(\"custom_frontColorProfile\")",
                           "SetIFColorProfileMode(2)", "SetIFColorProfileMode(2)", "SetIFColorProfile(1)"}));
    EXPECT_TRUE(block.customProfileKnown());
    EXPECT_EQ(block.customProfilePath(), path);
    EXPECT_EQ(block.profileCombo()->getID(), P::CustomProfile);
    EXPECT_FALSE(block.loadButton()->isHidden());
    const QString group = customGroup(kModel, 8);
    // The stored "3" is the id of the combo's choice and not the profile mode, which is 2.
    EXPECT_EQ(stored(group, "profile"), "3");
    EXPECT_EQ(stored(group, "profileName"), path);

    // The printer's configuration folder holds the file's bytes.
    QString written;
    // The wait compares the content as well as the file's presence, so a file that is still being
    // written does not end it too soon.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            written = configurationFile("custom_frontColorProfile");
            return !written.isEmpty() && contentOf(written) == bytes;
        },
        kHangGuardMs))
        << written.toStdString();

    // The profile's name read back shows its last part only.
    askDefaults({G::IT_UIFColorProfileNameSettingInfos});
    emit block.AskUIFColorProfileName();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !block.fileNameLabel()->text().isEmpty(); }, kHangGuardMs));
    EXPECT_EQ(block.fileNameLabel()->text(), "<span style=\"font-style:italic;\">mine.icc</span>");
    EXPECT_FALSE(block.fileNameLabel()->isHidden());
}

TEST_F(ProfileColorsSettingsTest, TheBackAndLinkedSidesLoadUnderTheirOwnNames)
{
    QTemporaryDir files;
    const QString path = files.filePath("back.icc");
    QByteArray bytes = iccProfile();
    // The nine added bytes make this file differ from the plain profile. Its header still gives
    // 132 while the file has 141 bytes, and the load takes it whole.
    bytes.append("back side");
    writeFile(path, bytes);
    const QString shown = QString::fromUtf8(bytes);

    ProfileColorsSettingsBack back(*handler, nullptr);
    sent.watch(back);
    nuvtest::FileDialogSeen seen;
    nuvtest::answerFileDialog(path, &seen);
    // The slot runs inside the emit, so the dialog has been answered when the next line runs.
    emit back.loadButton()->pressed();
    ASSERT_TRUE(seen.opened);
    // Loading by the button does not pass through the combo, so the four writes of the load stand
    // alone here, without the second mode and the profile that follow a choice.
    EXPECT_EQ(sent.take(), (QStringList{"SetUIBColorProfileName(\"" + path + "\")",
                                        "SetIBColorProfileContent(\"" + shown + "\")",
                                        "SetIBColorProfileCustom(\"custom_backColorProfile\")",
                                        "SetIBColorProfileMode(2)"}));
    QString written;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            written = configurationFile("custom_backColorProfile");
            return !written.isEmpty() && contentOf(written) == bytes;
        },
        kHangGuardMs))
        << written.toStdString();

    ProfileColorsSettingsFront linked(*handler, nullptr);
    // The argument false links the two sides. This happens before the recorder is attached, so
    // that the writes of the linking itself stay out of the list.
    linked.connectToVerso(false);
    sent.watch(linked);
    nuvtest::answerFileDialog(path, &seen);
    EXPECT_TRUE(linked.loadCustomProfile());
    // A linked load writes the front's four settings and then the same path and bytes for the
    // back. The back's copy goes under its own file name, custom_backColorProfile.
    EXPECT_EQ(sent.take(),
              (QStringList{
                  "SetUIFColorProfileName(\"" + path + "\")", "SetIFColorProfileContent(\"" + shown + "\")",
                  "SetIFColorProfileCustom(\"custom_frontColorProfile\")", "SetIFColorProfileMode(2)",
                  "SetUIBColorProfileName(\"" + path + "\")", "SetIBColorProfileContent(\"" + shown + "\")",
                  "SetIBColorProfileCustom(\"custom_backColorProfile\")", "SetIBColorProfileMode(2)"}));
}

TEST_F(ProfileColorsSettingsTest, ACancelledOrRefusedFileWritesNothing)
{
    QTemporaryDir files;
    const QString text = files.filePath("notes.icc");
    // These 128 bytes are long enough for a header but lack the "acsp" signature at offset 36.
    writeFile(text, QByteArray(128, 'x'));
    const QString big = files.filePath("big.icc");
    // The two large files have the same valid header and differ by one byte in length, so the
    // limit itself is accepted and the next size is refused.
    writeFile(big, iccProfile(), P::kMaxProfileBytes + 1);
    const QString limit = files.filePath("limit.icc");
    writeFile(limit, iccProfile(), P::kMaxProfileBytes);
    const QString shortFile = files.filePath("short.icc");
    // The signature is present but the file ends after four bytes, so the length has to be checked
    // before offset 36 is read.
    writeFile(shortFile, QByteArray("acsp"));

    // A refused file would count as size 0 here, so one comparison covers both the acceptance and
    // the full length.
    EXPECT_EQ(P::readProfileFile(limit).value_or(QByteArray()).size(), P::kMaxProfileBytes);
    const struct
    {
        const char* name;
        // An empty path is what the dialog answers when it is cancelled.
        QString path;
    } refused[] = {
        {"cancelled", QString()},
        {"not an ICC profile", text},
        {"one byte too large", big},
        {"shorter than a header", shortFile},
    };
    // Paths the dialog itself does not return.
    for (const QString& path : {files.path(), files.filePath("gone.icc"), QString()}) {
        EXPECT_FALSE(P::readProfileFile(path).has_value()) << path.toStdString();
    }
    for (const auto& c : refused) {
        if (!c.path.isEmpty()) {
            EXPECT_FALSE(P::readProfileFile(c.path).has_value()) << c.name;
        }
        SCOPED_TRACE(c.name);
        ProfileColorsSettingsFront block(*handler, nullptr);
        sent.watch(block);
        // Placed without a write, so that the combo's later move can only come from the refused
        // load.
        block.profileCombo()->setID(P::DoNotApply, true);
        nuvtest::FileDialogSeen seen;
        nuvtest::answerFileDialog(c.path, &seen);
        block.profileCombo()->setID(P::CustomProfile, false);
        EXPECT_TRUE(seen.opened);
        // With no custom profile to fall back on, the combo goes to the standard profile and not
        // back to the earlier "Do not apply". The move is silent: the recorder stays empty
        // although the shown choice changed.
        EXPECT_EQ(block.profileCombo()->getID(), P::StandardProfile);
        EXPECT_TRUE(block.customProfilePath().isEmpty());
        EXPECT_FALSE(block.customProfileKnown());
        EXPECT_TRUE(block.loadButton()->isHidden());
        EXPECT_TRUE(sent.take().isEmpty());
    }

    // A profile in use keeps its path when another load is cancelled.
    ProfileColorsSettingsFront block(*handler, nullptr);
    sent.watch(block);
    deliverText<UIFColorProfileNameSettingInfos>(block, &P::GetUIFColorProfileName, "/profiles/old.icc");
    showFront(block, 2, 1);
    // Drops whatever the two deliveries above caused, so the last check sees only the cancelled
    // load.
    sent.take();
    nuvtest::FileDialogSeen seen;
    nuvtest::answerFileDialog(QString(), &seen);
    EXPECT_FALSE(block.loadCustomProfile());
    EXPECT_TRUE(seen.opened);
    EXPECT_EQ(block.customProfilePath(), "/profiles/old.icc");
    // Here a custom profile is already known, so a cancelled load leaves the choice alone instead
    // of falling back to the standard profile.
    EXPECT_EQ(block.profileCombo()->getID(), P::CustomProfile);
    EXPECT_TRUE(sent.take().isEmpty());
}

TEST_F(ProfileColorsSettingsTest, ThePrintersProfileShowsItsChoice)
{
    // Mode 2 shows "Custom profile" whatever the profile value is. With modes 0 and 1 the custom
    // file is no longer in use, and the block clears its stored name.
    const struct
    {
        int mode;
        int profile;
        int shown;
        bool nameCleared;
    } cases[] = {{0, 1, 0, true}, {1, 1, 1, true}, {1, 0, 2, true}, {2, 1, 3, false}, {2, 0, 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << "," << c.profile);
        // Each row gets a new block, so no value of the row before can complete a pair.
        ProfileColorsSettingsFront block(*handler, nullptr);
        sent.watch(block);
        showFront(block, c.mode, c.profile);
        EXPECT_EQ(block.profileCombo()->getID(), c.shown);
        EXPECT_EQ(block.loadButton()->isHidden(), c.shown != 3);
        EXPECT_EQ(sent.take(), c.nameCleared ? QStringList{"SetUIFColorProfileName(\"\")"} : QStringList{});
    }

    // A mode alone changes nothing until the profile is known.
    ProfileColorsSettingsFront block(*handler, nullptr);
    sent.watch(block);
    block.profileCombo()->setID(P::DoNotApply, true);
    // The profile is still -1, so mode 1 could mean either Standard or Adobe and the block has to
    // wait.
    deliverInt<IFColorProfileModeSettingInfos>(block, &P::GetIFColorProfileMode, 1);
    EXPECT_EQ(block.profileCombo()->getID(), P::DoNotApply);
    EXPECT_TRUE(sent.take().isEmpty());
    // A value without its default is not taken.
    IFColorProfileSettingInfos partial;
    partial._enumValue = 0;
    partial._valueKnown = true;
    block.GetIFColorProfile(partial);
    // The refused value leaves the profile at -1, the mark for not known.
    EXPECT_EQ(block.profile(), -1);

    // The file's name under the combo: its last part, shown with "Custom profile".
    showFront(block, 2, 1);
    deliverText<UIFColorProfileNameSettingInfos>(block, &P::GetUIFColorProfileName, "/a/b/c/profile.icc");
    EXPECT_EQ(block.fileNameLabel()->text(), "<span style=\"font-style:italic;\">profile.icc</span>");
    EXPECT_FALSE(block.fileNameLabel()->isHidden());
    EXPECT_TRUE(block.customProfileKnown());
    // An empty name withdraws the custom profile: the label goes and choosing "Custom profile"
    // would have no known file behind it.
    deliverText<UIFColorProfileNameSettingInfos>(block, &P::GetUIFColorProfileName, "");
    EXPECT_TRUE(block.fileNameLabel()->isHidden());
    EXPECT_FALSE(block.customProfileKnown());

    // Without colour presets: no Adobe item, shown in both displays, and the
    // Adobe profile leaves the selection as it was.
    const std::unique_ptr<DeviceHandler> corvel = devicehandlertest::handlerOf("Corvel2");
    // The handler is declared before the block that refers to it, so it is destroyed after it.
    ProfileColorsSettingsFront plain(*corvel, nullptr);
    EXPECT_EQ(plain.displayLevel(), 0);
    EXPECT_EQ(comboIds(plain), (QList<int>{0, 1, 3}));
    showFront(plain, 0, 1);
    // Mode 1 with profile 0 stands for id 2, which this combo lacks, so the selection stays at the
    // 0 set by the line above.
    showFront(plain, 1, 0);
    EXPECT_EQ(plain.profileCombo()->getID(), P::DoNotApply);
}

TEST_F(ProfileColorsSettingsTest, TheCustomPresetBeingEditedTakesTheChoice)
{
    ProfileColorsSettingsFront block(*handler, nullptr);
    QSignalSpy askMode(&block, &ConnectedQWidget::AskIFColorProfileMode);
    QSignalSpy askProfile(&block, &ConnectedQWidget::AskIFColorProfile);
    // Gives the block a known pair first, so that its reset to -1 in the loop can be seen.
    showFront(block, 1, 1);
    // The built-in presets are counted from 0, so their count is the first index after them, and
    // that is the slot of the automatically saved preset. Index 2 lies below it and is not custom.
    const int autoSaved = handler->getBuiltInColorPresetCount();
    const struct
    {
        int preset;
        bool custom;
        QString key;
    } cases[] = {
        {2, false, customGroup(kModel, 2)},
        {autoSaved, true, QStringLiteral("AutoSavedPreset_R_Front")},
        {9, true, QStringLiteral("ColorPreset_Nuvara_Brisca_9")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preset);
        // Without this a value stored by the row before could satisfy the checks of this one.
        clearPreferences();
        Color_FColorPresetSettingInfos preset;
        preset._value = c.preset;
        // The spies count over all rows, so only the increase by one is compared.
        const int asked = askMode.count();
        block.GetColor_FColorPreset(preset);
        EXPECT_EQ(block.presetIndex(), c.preset);
        EXPECT_EQ(block.customPresetSelected(), c.custom);
        // Another preset brings other values, so the block forgets the mode and the profile and
        // asks for both again. Keeping the old pair would show the former preset's choice for the
        // new one.
        EXPECT_EQ(block.profileMode(), -1);
        EXPECT_EQ(block.profile(), -1);
        EXPECT_EQ(askMode.count(), asked + 1);
        EXPECT_EQ(askProfile.count(), asked + 1);
        // The automatically saved preset is kept per printer and side, while a saved preset is
        // found by its model and index.
        EXPECT_EQ(block.getCustomPresetKey(), c.key);
        // The combo still stands at Adobe after the first row. Moving it away silently makes the
        // next line a real change each time.
        block.profileCombo()->setID(P::DoNotApply, true);
        block.profileCombo()->setID(P::AdobeProfile, false);
        // Choosing with a built-in preset selected stores nothing, so both keys stay absent. A
        // custom preset gets the id and an empty file name, since Adobe needs no file.
        EXPECT_EQ(stored(c.key, "profile"), c.custom ? "2" : "<none>");
        EXPECT_EQ(stored(c.key, "profileName"), c.custom ? "" : "<none>");
    }

    ProfileColorsSettingsBack back(*handler, nullptr);
    Color_BColorPresetSettingInfos preset;
    preset._value = autoSaved;
    back.GetColor_BColorPreset(preset);
    EXPECT_EQ(back.getCustomPresetKey(), "AutoSavedPreset_R_Back");

    // A newly saved preset records the shown choice, and the file of a known
    // custom profile.
    clearPreferences();
    // Here the preset is given by its index and need not be the selected one, which is still 9.
    // With no custom file known the name is not written at all, unlike after a choice in the
    // combo, which stores an empty one.
    block.setSettings4CustomPreset(10);
    EXPECT_EQ(stored(customGroup(kModel, 10), "profile"), "2");
    EXPECT_EQ(stored(customGroup(kModel, 10), "profileName"), "<none>");
    deliverText<UIFColorProfileNameSettingInfos>(block, &P::GetUIFColorProfileName, "/profiles/mine.icc");
    showFront(block, 2, 1);
    block.setSettings4CustomPreset(11);
    EXPECT_EQ(stored(customGroup(kModel, 11), "profile"), "3");
    EXPECT_EQ(stored(customGroup(kModel, 11), "profileName"), "/profiles/mine.icc");
}

TEST_F(ProfileColorsSettingsTest, TheFormerGlobalProfileMovesToBothSides)
{
    ProfileColorsSettingsFront block(*handler, nullptr);
    sent.watch(block);
    // Only the last row moves the profile: the first two hold no real path, and the third arrives
    // while the presets are being updated. The move ends by clearing the global name, and an empty
    // name does nothing, as the second row shows, so the move is not repeated.
    const struct
    {
        const char* name;
        bool updating;
        QStringList sent;
    } names[] = {
        {"Not initialized", false, {}},
        {"", false, {}},
        {"/profiles/old.icc", true, {}},
        {"/profiles/old.icc",
         false,
         {"SetUIFColorProfileName(\"/profiles/old.icc\")", "SetUIBColorProfileName(\"/profiles/old.icc\")",
          "SetUIColorProfileName(\"\")"}},
    };
    for (const auto& c : names) {
        SCOPED_TRACE(testing::Message() << c.name << (c.updating ? " while the presets are updated" : ""));
        NuvManagerSettings::setBoolValue("ColorPresets", "UpdateColorPresets", c.updating);
        deliverText<UIColorProfileNameSettingInfos>(block, &P::GetUIColorProfileName, c.name);
        EXPECT_EQ(sent.take(), c.sent);
    }

    IGColorProfileContentSettingInfos content;
    content._valueKnown = true;
    content._defaultKnown = true;
    // The content is still empty, so there is nothing to move.
    block.GetIGColorProfileContent(content);
    EXPECT_TRUE(sent.take().isEmpty());
    content._value = QByteArrayLiteral("icc");
    // The bytes are passed on as they are, without the check a loaded file goes through: the three
    // bytes "icc" would not pass as a profile. The global content is emptied last, after both
    // sides have received their copy.
    block.GetIGColorProfileContent(content);
    EXPECT_EQ(sent.take(), (QStringList{"SetIFColorProfileContent(\"icc\")",
                                        "SetIFColorProfileCustom(\"custom_frontColorProfile\")",
                                        "SetIBColorProfileContent(\"icc\")",
                                        "SetIBColorProfileCustom(\"custom_backColorProfile\")",
                                        "SetIGColorProfileContent(\"\")"}));
}

TEST_F(ProfileColorsSettingsTest, LinkedSidesWriteBothOnceEach)
{
    // Linked before the front's choice is known: nothing unknown is copied.
    {
        ProfileColorsSettingsFront early(*handler, nullptr);
        sent.watch(early);
        early.connectToVerso(false);
        EXPECT_EQ(sent.take(), (QStringList{"SetIBColorProfileCustom(\"custom_frontColorProfile\")",
                                            "SetUIBColorProfileName(\"\")"}));
    }
    CountedFront block(*handler, nullptr);
    sent.watch(block);
    // This count is the baseline. Linking and unlinking must come back to exactly 3, or back
    // writes would be doubled or lost.
    EXPECT_EQ(block.backModeReceivers(), 3) << "the handler once, the recorder, the refused-write notice";
    deliverText<UIFColorProfileNameSettingInfos>(block, &P::GetUIFColorProfileName, "/profiles/mine.icc");
    showFront(block, 1, 1);
    sent.take();

    block.connectToVerso(false);
    EXPECT_EQ(block.sideMode(), 2);
    // Linking brings the back in line at once. It is given the front's file name,
    // custom_frontColorProfile, so both sides use the same stored profile and the content is not
    // sent again.
    EXPECT_EQ(sent.take(), (QStringList{"SetIBColorProfileMode(1)", "SetIBColorProfile(1)",
                                        "SetIBColorProfileCustom(\"custom_frontColorProfile\")",
                                        "SetUIBColorProfileName(\"/profiles/mine.icc\")"}));
    block.profileCombo()->setID(P::AdobeProfile, false);
    EXPECT_EQ(sent.take(), (QStringList{"SetIFColorProfileMode(1)", "SetIFColorProfile(0)",
                                        "SetIBColorProfileMode(1)", "SetIBColorProfile(0)"}));

    // Linking when already linked and unlinking twice must both be harmless. A second connection
    // left behind would raise the counts below, and an unlink that also cut the handler's or the
    // recorder's connection would lower them.
    block.connectToVerso(false);
    block.connectToVerso(true);
    block.connectToVerso(true);
    EXPECT_EQ(block.sideMode(), 0);
    EXPECT_EQ(block.backModeReceivers(), 3);
    EXPECT_EQ(block.backCustomReceivers(), 3);
    sent.take();
    block.profileCombo()->setID(P::DoNotApply, false);
    // Once unlinked, a choice writes the front's pair alone. If a link had survived, the back's
    // two settings would follow in the list.
    EXPECT_EQ(sent.take(), (QStringList{"SetIFColorProfileMode(0)", "SetIFColorProfile(1)"}));
}

TEST_F(ProfileColorsSettingsTest, TheTourRegistersTheBlockForItsPrinterOnly)
{
    TutorialManager* tutorial = TutorialManager::get();
    ASSERT_NE(tutorial, nullptr);
    // The manager is shared by the whole process, so targets registered earlier are removed before
    // the test looks for its own.
    tutorial->removeInteractiveWidgets();
    ProfileColorsSettingsFront block(*handler, nullptr);
    emit tutorial->addInteractiveWidgets(handler->getDeviceName() + QStringLiteral("-other"));
    // The signal reaches the blocks of all printers, so a block has to compare the name and stay
    // out when it belongs to another device.
    EXPECT_EQ(tutorial->interactiveWidget(InteractiveWidget::ColorProfileBlock), nullptr);
    emit tutorial->addInteractiveWidgets(handler->getDeviceName());
    TutoInteractiveWidget* target = tutorial->interactiveWidget(InteractiveWidget::ColorProfileBlock);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->getActiveWidget(), block.container());
    EXPECT_EQ(target->maskId(), OverlayMaskID::MainWindow);
    // The target refers to a widget of the block, so it is removed while the block still exists.
    tutorial->removeInteractiveWidgets();
}

} // namespace
