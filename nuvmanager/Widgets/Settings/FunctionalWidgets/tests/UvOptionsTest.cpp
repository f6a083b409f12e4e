// The UV options blocks of a retransfer printer on a real handler behind a
// private cupsd and the emulator: the design choice and the UV bitmap it
// writes, the custom image, the text boxes, the face's sliders and check
// boxes, the back face of a DUPLEX_CM ribbon, and the UV optimisation switch
// that follows the ribbon configuration.
#include "UVOptions.h"
#include "UvOptimization.h"

#include "CapturedLog.h"
#include "EmulatedRetransferPrinter.h"
#include "GlobalTranslator.h"
#include "NuvComboBox.h"
#include "NuvCustomAreasWidget.h"
#include "NuvSliderWidget.h"
#include "NuvTranslatedControls.h"
#include "RibbonConfig.h"
#include "RibbonHandler.h"
#include "RibbonReal.h"
#include "SettingInfos.h"
#include "UVImagePipe.h"

#include <nuvara/utils/ribbons/RibbonAttribute.h>

#include <nuvara/c/nuvara_settings.h>
#include <nuvtest/FileDialogAnswer.h>

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QListView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <InfosClasses.h>

#include <optional>

namespace {

using blockstest::kHangGuardMs;
using blockstest::SentSettings;

// Flags the infos as carrying both a value and a default, which a test does before handing them to
// a block's Get slot. The text box test holds this back for its first resolution to play an answer
// that has neither.
template <typename Infos>
void known(Infos& infos)
{
    infos._valueKnown = true;
    infos._defaultKnown = true;
}

// The UV bitmaps a block wrote, front and back.
struct WrittenContent
{
    // Front and back bitmaps go into the one list in the order they are sent, with nothing to tell
    // them apart. The block is the context object, so the connections end with it, but the lambdas
    // hold this: the object must live as long as the block can still send.
    void watch(UVOptions& block)
    {
        QObject::connect(&block, &ConnectedQWidget::SetIFUvContent, &block,
                         [this](const NuvVariant& value) { contents << value.toBlob(); });
        QObject::connect(&block, &ConnectedQWidget::SetIBUvContent, &block,
                         [this](const NuvVariant& value) { contents << value.toBlob(); });
    }
    QList<QByteArray> contents;
};

// The face's management and bitmap writes, each with the design the block
// had applied when it sent them: "M<value>@<design>", "C@<design>".
struct DesignFollowers
{
    // The design is read inside the lambdas, at the moment of sending, not when the test looks
    // later. A management write sent before design 1 was applied would show as "M1@0".
    void watch(UVOptions& block)
    {
        QObject::connect(&block, &ConnectedQWidget::SetFUvManagement, &block,
                         [this, &block](const NuvVariant& v) {
                             seen << QStringLiteral("M%1@%2").arg(v.toInt()).arg(block.design());
                         });
        QObject::connect(
            &block, &ConnectedQWidget::SetIFUvContent, &block,
            [this, &block](const NuvVariant&) { seen << QStringLiteral("C@%1").arg(block.design()); });
    }
    // Both signals append here, so comparing the whole list also checks which of them came first.
    QStringList seen;
};

// The sent settings without the bitmaps' bytes: "SetIFUvContent(<size>)".
QStringList shortened(const QStringList& sent)
{
    QStringList out;
    for (const QString& line : sent) {
        // The setter's name up to the bracket is kept, so a bitmap line becomes
        // "SetIFUvContent(bytes)". Other lines pass unchanged, and the number and order of the
        // lines stay as they were, which lets a test count them.
        if (line.startsWith(QStringLiteral("SetIFUvContent(")) ||
            line.startsWith(QStringLiteral("SetIBUvContent("))) {
            // The text form of the bytes: the quotes and the bytes as text.
            out << line.left(line.indexOf(QLatin1Char('('))) + QStringLiteral("(bytes)");
        } else {
            out << line;
        }
    }
    return out;
}

// Reads four bytes as a little-endian number, from the highest byte down: F0 07 00 00 gives 0x7F0,
// which is 2032. The cast to uchar keeps a byte such as F0 from being sign-extended where char is
// signed. The caller makes sure that at + 3 is inside the array.
quint32 le32(const QByteArray& bytes, int at)
{
    quint32 value = 0;
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | static_cast<uchar>(bytes.at(at + i));
    }
    return value;
}

// The Brisca's ribbon table offers no ribbon with an F panel yet: each test
// gives it a YMCFK ribbon with the F panel on the front, in its
// configurations 78 and 79 (YMC_FK), before the handler copies the table.
class UvRibbonOfTheModel
{
public:
    UvRibbonOfTheModel()
    {
        // The table is filled first when it is empty, because the insert at the end makes it
        // non-empty and this check would then no longer bring in the model's own ribbons.
        if (DeviceConfig::_ribbons.isEmpty()) {
            DeviceConfig::initRibbonConfig();
        }
        _ribbon = new RibbonReal(NUVARA_MODEL_BRISCA, 0, nuvara::Ribbon::DUPLEX_CC,
                                 nuvara::Ribbon::Type(1002), "YMCFK");
        // Both configurations point back to the ribbon and differ only in their type and in the
        // last argument, which is true for 78 alone. The same 78 becomes the ribbon's default
        // below, so it has to be inserted before it is looked up.
        for (const int type : {78, 79}) {
            _ribbon->_configs.insert(
                nuvara::Ribbon::Config::Type(type),
                new RibbonConfig(nuvara::Ribbon::DUPLEX_CC, nuvara::Ribbon::Config::Type(type),
                                 int(nuvara::ribbon::Attribute::UV), 0, _ribbon, type == 78));
        }
        _ribbon->_defaultConfig = _ribbon->_configs.value(nuvara::Ribbon::Config::Type(78));
        // The table only borrows the pointer; this object stays the owner and takes the entry out
        // again.
        DeviceConfig::_ribbons[NUVARA_MODEL_BRISCA].insert(nuvara::Ribbon::Type(1002), _ribbon);
    }
    ~UvRibbonOfTheModel()
    {
        // The entry leaves the static table before the ribbon is deleted, so the table never holds
        // a dangling pointer that a later test could reach.
        DeviceConfig::_ribbons[NUVARA_MODEL_BRISCA].remove(nuvara::Ribbon::Type(1002));
        delete _ribbon;
    }
    // A copy would remove the same entry and delete the same ribbon a second time.
    UvRibbonOfTheModel(const UvRibbonOfTheModel&) = delete;
    UvRibbonOfTheModel& operator=(const UvRibbonOfTheModel&) = delete;

private:
    RibbonReal* _ribbon;
};

// The fixture brackets the emulated printer with the added ribbon: the ribbon is there before the
// handler is set up and goes after it is torn down. Each test then builds its own blocks on the
// shared handler and attaches the recorders when it wants to start counting writes.
class UvOptionsTest : public blockstest::EmulatedRetransferPrinter
{
protected:
    // The availability check comes last because it needs the handler made by the base class. A
    // skip here leaves out the test's body, but TearDown still runs, so the ribbon and the files
    // are cleaned up in that case too.
    void SetUp() override
    {
        _uvRibbon.emplace();
        EmulatedRetransferPrinter::SetUp();
        if (!FunctionalWidget::checkSettingsAvailability(*handler, UVOptionsFront::_requestedSettings)) {
            GTEST_SKIP() << "the model has no UV settings";
        }
    }

    // Asks the face's design and waits until the block shows it.
    static void settle(UVOptions& block)
    {
        // A block serves one face, so only the signal of its own face is emitted. The wait keeps
        // the event loop running for the answer, and an ID of 0 or more means that the combo has a
        // design selected.
        if (block.mode() == UVOptions::UV_FRONT) {
            emit block.AskUv_FUvDesign();
        } else {
            emit block.AskUv_BUvDesign();
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return block.designCombo()->getID() >= 0; }, kHangGuardMs));
        // The printer keeps the design of an earlier test: each starts
        // without UV.
        if (block.design() != UVOptions::NO_UV) {
            // The wait is for design() and not for the combo: the combo moves at once, while the
            // design counts as applied only when it has come back from the printer.
            choose(block, UVOptions::NO_UV);
            ASSERT_TRUE(QTest::qWaitFor([&] { return block.design() == UVOptions::NO_UV; }, kHangGuardMs));
        }
        // Runs the events that are already queued, so that a recorder attached after settle() does
        // not pick up leftovers of the return to No UV.
        QTest::qWait(0);
    }
    // The operator picks the design in the combo.
    static void choose(UVOptions& block, int id) { block.designCombo()->setID(id, false); }

    // Opens its own settings context on each call, so a test can poll it while a block is still
    // storing. The two bracketed texts stand for a context that could not be made and for a key
    // without a value, and they show up as such in a failure message.
    static QString storedValue(nuvsettings_key_e key)
    {
        nuvsettings_ctx* settings = NuvSettings_Create("R", nullptr);
        if (settings == nullptr) {
            return QStringLiteral("<no settings>");
        }
        const char* value = nullptr;
        // The text is copied into a QString before the context is deleted, so nothing that may
        // belong to the context is used after it.
        const QString text =
            NuvSettings_GetValue(settings, key, &value) ? QString::fromUtf8(value) : QStringLiteral("<none>");
        NuvSettings_Delete(settings);
        return text;
    }

    // Undoes SetUp in reverse: the base class finishes with the handler first, and only then is
    // the ribbon deleted that the handler was set up with.
    void TearDown() override
    {
        EmulatedRetransferPrinter::TearDown();
        _uvRibbon.reset();
        // The settings and the UV contents the blocks stored in the printer's
        // folder go too: the next test finds none stored, as in a program of
        // its own.
        QDirIterator files(qEnvironmentVariable("NUVARA_ROOT"), QDir::Files | QDir::Hidden,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            // Only files directly inside a folder named R below a printers folder are removed:
            // printers/R/x goes, printers/R/sub/x stays, because its own folder is sub. The
            // brand.info file is kept.
            if (QFileInfo(path).dir().dirName() == QLatin1String("R") && path.contains("/printers/") &&
                QFileInfo(path).fileName() != QLatin1String("brand.info")) {
                QFile::remove(path);
            }
        }
    }

    // The recorders are members so that they outlive the blocks, which are local to the test
    // bodies and whose connections write into them.
    SentSettings sent;
    WrittenContent written;
    // Optional, because the ribbon must appear and disappear at set points of SetUp and TearDown
    // and not with the fixture object itself.
    std::optional<UvRibbonOfTheModel> _uvRibbon;
};

// Pins the whole design list in one table: ID, text, translation context and picture. The IDs run
// from 0 to 8 in list order, which other code here relies on when it uses an ID as an index into
// kDesignItems.
TEST_F(UvOptionsTest, TheDesignItemsAndTheirPictures)
{
    const struct
    {
        int id;
        const char* text;
        const char* context;
        const char* picture;
    } expected[] = {
        {0, "QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsNoUV", "UVOptions", ":/images/uv/"},
        {1, "Globe", "UVOptions", ":/images/uv/globe.bmp"},
        {2, "Security 1", "UVOptions", ":/images/uv/security1.bmp"},
        {3, "Security 2", "UVOptions", ":/images/uv/security2.bmp"},
        {4, "Government", "UVOptions", ":/images/uv/government.bmp"},
        {5, "Education", "UVOptions", ":/images/uv/education.bmp"},
        {6, "Health", "UVOptions", ":/images/uv/health.bmp"},
        {7, "GEN_CustomImage", "CommonTranslate", ":/images/uv/"},
        {8, "GEN_Text", "CommonTranslate", ":/images/uv/"},
    };
    // The sizes are asserted, not just expected, because the loop below indexes the items by
    // position and would run past the end of a shorter list.
    ASSERT_EQ(UVOptions::kDesignItems.size(), qsizetype(std::size(expected)));
    UVOptionsFront block(*handler, nullptr);
    NuvComboBox& combo = *block.designCombo()->comboBox();
    ASSERT_EQ(combo.count(), qsizetype(std::size(expected)));
    for (int i = 0; i < int(std::size(expected)); ++i) {
        const auto& item = UVOptions::kDesignItems.at(i);
        EXPECT_EQ(item.id, expected[i].id);
        EXPECT_STREQ(item.text, expected[i].text);
        EXPECT_STREQ(item.context, expected[i].context) << item.text;
        EXPECT_EQ(combo.itemData(i).toInt(), expected[i].id);
        const QString picture = UVOptions::getPredifinedDesign(UVOptions::ComboBoxUvItems(expected[i].id));
        EXPECT_EQ(picture, expected[i].picture);
        // Designs 0, 7 and 8 have no built-in picture and give the bare folder, which ends in a
        // slash. For the others the image is loaded too, so a path that names a missing or
        // unreadable resource fails.
        if (!picture.endsWith(QLatin1Char('/'))) {
            const QImage image(picture);
            EXPECT_FALSE(image.isNull()) << picture.toStdString();
        }
    }
    EXPECT_EQ(combo.itemText(1), "Globe");
    EXPECT_EQ(combo.itemText(6), "Health");
    EXPECT_STREQ(UVOptions::trad_titleUvOptions,
                 "QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsWidget_Title");
    // The state straight after construction, before any design was asked for. isHidden() is used
    // because the block itself is not shown: isVisible() would be false for each child, whether it
    // was hidden on purpose or not.
    EXPECT_TRUE(block.browseButton()->isHidden());
    EXPECT_EQ(block.browseButton()->objectName(), "settingButton");
    EXPECT_TRUE(block.textAreas()->isHidden());
    EXPECT_TRUE(block.textAreasLabel()->isHidden());
    EXPECT_TRUE(block.textAreas()->property("top-margined-8").toBool());
    EXPECT_TRUE(block.invertCheckBox()->property("top-margined-16").toBool());
    EXPECT_EQ(block.brightnessSlider()->getValue(), 10);
    EXPECT_EQ(block.contrastSlider()->slider()->maximum(), 20);
    EXPECT_EQ(block.pipe()->uvType(), UVImagePipe::UvPrinting);
}

// A built-in design has one name in the product: in every interface
// language the combo shows the word the overlay page shows for it.
TEST_F(UvOptionsTest, TheBuiltInDesignsCarryTheOverlayPagesNames)
{
    UVOptionsFront block(*handler, nullptr);
    NuvComboBox& combo = *block.designCombo()->comboBox();
    for (const NuvaraLanguages language : GlobalTranslator::allLanguages().keys()) {
        GlobalTranslator::changeLanguage(language, true);
        // Qt posts the language change to the widgets. Delivering those events here makes the
        // combo take its new texts before they are read below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        // Covers only the built-in pictures, IDs 1 to 6. The ID serves as the index into
        // kDesignItems, while the combo's row is looked up through the item's data.
        for (int id = UVOptions::GLOBE; id <= UVOptions::HEALTH; ++id) {
            const char* name = UVOptions::kDesignItems.at(id).text;
            EXPECT_EQ(combo.itemText(combo.findData(id)), QCoreApplication::translate("UVEffectWidget", name))
                << GlobalTranslator::allLanguages().value(language).toStdString() << " " << name;
        }
    }
    // The language is shared by the whole process, so it is set back for the tests that follow and
    // compare English texts. Failed expectations do not leave the loop, so this line is still
    // reached after them.
    GlobalTranslator::changeLanguage(LangEnglish, true);
}

// Follows one choice from the combo to the printer and back. The recorders are attached only after
// settle(), so the lists hold nothing but what the choice of Globe caused.
TEST_F(UvOptionsTest, GlobeWritesTheDesignThenTheManagementAndTheBitmap)
{
    UVOptionsFront block(*handler, nullptr);
    settle(block);
    ASSERT_EQ(block.design(), 0);
    QTest::qWait(0);
    sent.watch(block);
    written.watch(block);

    DesignFollowers followers;
    followers.watch(block);

    choose(block, UVOptions::GLOBE);
    // The bitmap is the last of the three writes, so once it is there the other two can be checked
    // without a further wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !written.contents.isEmpty(); }, kHangGuardMs))
        << sent.sent.join(' ').toStdString();
    // The choice writes the design; the design read back from the printer
    // (design 1 applied) brings the management, then the bitmap.
    const QStringList all = shortened(sent.take());
    EXPECT_EQ(all.count(QStringLiteral("SetUv_FUvDesign(1)")), 1) << all.join(' ').toStdString();
    // The 1 after each @ shows that neither write went out while the block still had design 0
    // applied. The design write is not in this list, which is why it is counted separately above.
    EXPECT_EQ(followers.seen, (QStringList{QStringLiteral("M1@1"), QStringLiteral("C@1")}));
    EXPECT_EQ(all.size(), 3) << all.join(' ').toStdString();
    EXPECT_EQ(block.design(), 1);

    const QByteArray& bytes = written.contents.first();
    // The size is a header of three 32-bit numbers and one byte for each pixel: 12 + 2032 * 1296 =
    // 12 + 2633472 = 2633484.
    ASSERT_EQ(bytes.size(), 2633484);
    EXPECT_EQ(bytes.size(), UVOptions::kUvContentSize);
    EXPECT_EQ(le32(bytes, 0), 2032u);
    EXPECT_EQ(le32(bytes, 4), 1296u);
    EXPECT_EQ(le32(bytes, 8), 8u);
    // The globe's lines are dark on white: both tones are in the rows.
    EXPECT_TRUE(bytes.mid(12).contains(char(0)));
    // char(-1) is the byte 0xFF, whether char is signed or not.
    EXPECT_TRUE(bytes.mid(12).contains(char(-1)));
    // The preview shows the card.
    EXPECT_FALSE(block.cardVisual()->isHidden());
    EXPECT_EQ(block.cardVisual()->pixmap().width(), 128);
    EXPECT_TRUE(block.invertCheckBox()->isEnabled());
    EXPECT_TRUE(block.browseButton()->isHidden());
}

TEST_F(UvOptionsTest, NoUvWritesTheManagementOffAndNoBitmap)
{
    UVOptionsFront block(*handler, nullptr);
    settle(block);
    // settle() leaves the block on No UV, so Globe is applied first to have a design that can be
    // switched off.
    choose(block, UVOptions::GLOBE);
    ASSERT_TRUE(QTest::qWaitFor([&] { return block.design() == 1; }, kHangGuardMs));
    // Lets what is still queued from Globe run before the recorders are attached; otherwise it
    // would count among the two writes expected below.
    QTest::qWait(0);
    sent.watch(block);
    written.watch(block);

    choose(block, UVOptions::NO_UV);
    ASSERT_TRUE(QTest::qWaitFor([&] { return block.design() == 0; }, kHangGuardMs));
    const QStringList all = sent.take();
    // Exactly two writes, the design and the management, so a bitmap or a repeated write would
    // fail here. Their order is left open.
    EXPECT_EQ(all.size(), 2) << all.join(' ').toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("SetUv_FUvDesign(0)"))) << all.join(' ').toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("SetFUvManagement(0)"))) << all.join(' ').toStdString();
    EXPECT_TRUE(written.contents.isEmpty());
    EXPECT_TRUE(block.cardVisual()->isHidden());
    EXPECT_TRUE(block.textAreas()->isHidden());
    EXPECT_FALSE(block.invertCheckBox()->isEnabled());
    EXPECT_FALSE(block.rotateCheckBox()->isEnabled());
}

TEST_F(UvOptionsTest, ConstructionNamesTheCustomResourceAndStoresTheDefaults)
{
    {
        // Stores a different name first and closes the context before the block is built. Finding
        // "uvCustom" afterwards then proves that the constructor wrote it, not that it was there
        // already.
        nuvsettings_ctx* settings = NuvSettings_Create("R", nullptr);
        ASSERT_NE(settings, nullptr);
        NuvSettings_SetValue(settings, NUVSETTINGS_KEY_IFUvCustom, "other");
        NuvSettings_Delete(settings);
    }
    // The capture starts before the block exists, because the line about the defaults can be
    // logged at any time after construction begins.
    devicetest::CapturedLog log;
    UVOptionsFront block(*handler, nullptr);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return storedValue(NUVSETTINGS_KEY_IFUvCustom) == "uvCustom"; }, kHangGuardMs))
        << storedValue(NUVSETTINGS_KEY_IFUvCustom).toStdString();
    // The defaults are stored off the GUI thread and logged.
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.linesWith("UV defaults:") == 1; }, kHangGuardMs))
        << log.text();
    // (The settings library notes its own failed read of a content not yet
    // stored: only the defaults' line counts.)
    EXPECT_EQ(log.linesWith("IFUvContent set to its default"), 1u) << log.text();
}

TEST_F(UvOptionsTest, InvertingResendsTheBitmapInvertedAndWritesTheCheckState)
{
    UVOptionsFront block(*handler, nullptr);
    settle(block);
    // Watching starts before Globe is chosen, since its bitmap is the plain one that the inverted
    // one is compared with. The list is emptied before the click, so the count of 1 belongs to the
    // click alone.
    written.watch(block);
    choose(block, UVOptions::GLOBE);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !written.contents.isEmpty(); }, kHangGuardMs));
    const QByteArray plain = written.contents.last();
    QTest::qWait(0);
    sent.watch(block);
    written.contents.clear();

    // No wait follows: the block sends the new bitmap before click() returns.
    block.invertCheckBox()->click();
    ASSERT_EQ(written.contents.size(), 1);
    const QByteArray inverted = written.contents.first();
    ASSERT_EQ(inverted.size(), plain.size());
    // The 12 header bytes must stay as they are; inverting them would change the width and height
    // given there.
    EXPECT_EQ(inverted.left(12), plain.left(12));
    // Samples three pixels: the first, the middle one at row 648 and column 1016, and the last.
    // Each must be 255 minus its plain value, so 0 turns into 255 and back.
    for (const int at : {12, 12 + 1016 + 2032 * 648, int(plain.size()) - 1}) {
        EXPECT_EQ(quint8(inverted.at(at)), quint8(255 - quint8(plain.at(at)))) << at;
    }
    // The value written is the Qt check state, where checked is 2, not a plain 1 for true.
    EXPECT_TRUE(sent.take().contains(QStringLiteral("SetUv_FInvertImage(2)")));
}

TEST_F(UvOptionsTest, ReceivedSlidersAndChecksAreShownAndOnlyChecksWriteBack)
{
    UVOptionsFront block(*handler, nullptr);
    settle(block);
    QTest::qWait(0);
    sent.watch(block);

    // The values are handed straight to the block's slots, without the printer in between, so the
    // result can be checked on the next line. 17 lies inside the slider's range, which ends at 20.
    FUvContrastSettingInfos contrast;
    known(contrast);
    contrast._value = 17;
    block.GetFUvContrast(contrast);
    FUvBrightnessSettingInfos brightness;
    known(brightness);
    brightness._value = 3;
    block.GetFUvBrightness(brightness);
    EXPECT_EQ(block.contrastSlider()->getValue(), 17);
    EXPECT_EQ(block.brightnessSlider()->getValue(), 3);
    // A back value is not the front block's.
    BUvContrastSettingInfos back;
    known(back);
    back._value = 5;
    block.GetBUvContrast(back);
    EXPECT_EQ(block.contrastSlider()->getValue(), 17);
    // A received slider value is only shown. Sending it back would echo each printer answer as a
    // new write.
    EXPECT_TRUE(sent.take().isEmpty());

    Uv_FRotate180SettingInfos rotate;
    known(rotate);
    rotate._value = true;
    block.GetUv_FRotate180(rotate);
    EXPECT_TRUE(block.rotateCheckBox()->isChecked());
    // Checking the box from a received value does write, unlike the sliders, and the true received
    // goes out as check state 2. The second, equal value leaves the box as it is, so no change is
    // signalled and nothing is written.
    EXPECT_EQ(sent.take(), QStringList{QStringLiteral("SetUv_FRotate180(2)")});
    block.GetUv_FRotate180(rotate);
    EXPECT_TRUE(sent.take().isEmpty()) << "the same value again changes nothing";

    // The sliders are part of the advanced display only.
    block.uiAdvancedDisplay(false);
    EXPECT_TRUE(block.contrastSlider()->isHidden());
    EXPECT_TRUE(block.fluoLabel()->isHidden());
    block.uiAdvancedDisplay(true);
    EXPECT_FALSE(block.contrastSlider()->isHidden());
    EXPECT_FALSE(block.fluoIcon()->isHidden());
}

TEST_F(UvOptionsTest, TheBackOfADuplexCmRibbonOffersNoNoUv)
{
    if (!FunctionalWidget::checkSettingsAvailability(*handler, UVOptionsBack::_requestedSettings)) {
        GTEST_SKIP() << "the model has no back UV settings";
    }
    UVOptionsBack back(*handler, nullptr);
    UVOptionsFront front(*handler, nullptr);
    // The No UV item stays in the combo's model, and only its row 0 in the popup list is hidden,
    // so the list view has to be asked. A view that is not a QListView counts as not showing it.
    const auto noUvShown = [](UVOptions& block) {
        const auto* list = qobject_cast<QListView*>(block.designCombo()->comboBox()->view());
        return list != nullptr && !list->isRowHidden(0);
    };
    // Value 2 comes first and hides the item on the back face; 1 and 8 then show that it returns.
    // The front block gets the same values and must keep the item each time.
    for (const auto& [value, shown] : {std::pair{2, false}, std::pair{1, true}, std::pair{8, true}}) {
        GDuplexTypeSettingInfos duplex;
        known(duplex);
        duplex._enumValue = value;
        back.GetGDuplexType(duplex);
        front.GetGDuplexType(duplex);
        EXPECT_EQ(noUvShown(back), shown) << value;
        EXPECT_TRUE(noUvShown(front)) << value;
    }
}

TEST_F(UvOptionsTest, TheTextBoxesAreLoadedOnceAfterTheFirstValidResolution)
{
    const QString first = QStringLiteral(
        "[{\"x\":100,\"y\":100,\"width\":400,\"height\":100,\"text\":\"First\",\"font-family\":\"Sans\","
        "\"font-pixel-size\":40}]");
    // A first answer without the setting's default only initialises; the
    // first one with it gives its default (600 dpi), not its value.
    const auto giveResolution = [](UVOptions& block) {
        // These infos are not marked as known, so the text areas must still be unconnected after
        // them.
        ResolutionSettingInfos resolution;
        resolution._enumValue = -1;
        block.GetResolution(resolution);
        EXPECT_FALSE(block.textAreasConnected());
        known(resolution);
        // The value 99 is there to be passed over: the width of 600 checked below has to come from
        // the default, 3.
        resolution._enumValue = 99;
        resolution._enumDefaultValue = 3;
        block.GetResolution(resolution);
        EXPECT_TRUE(block.textAreasConnected()) << "the default resolution is a valid one";
        EXPECT_EQ(block.textAreas()->resolution().width(), 600);
    };
    {
        // The printer's text boxes: one text.
        UVOptionsFront writer(*handler, nullptr);
        giveResolution(writer);
        // The writer sends its text only once its own loading is done. It is destroyed before the
        // second block is built, so that block can get the text only from the printer.
        ASSERT_TRUE(QTest::qWaitFor([&] { return writer.textAreasLoaded(); }, kHangGuardMs));
        emit writer.SetUv_FTextAreas(NuvVariant(first));
    }
    UVOptionsFront block(*handler, nullptr);
    settle(block);
    EXPECT_FALSE(block.textAreasConnected());
    giveResolution(block);
    // The designer asked for the text boxes and shows the printer's.
    ASSERT_TRUE(QTest::qWaitFor([&] { return block.textAreasLoaded(); }, kHangGuardMs));
    ASSERT_EQ(block.textAreas()->areas().size(), 1);
    EXPECT_EQ(block.textAreas()->areas().first().text, "First");
    Uv_FTextAreasSettingInfos texts;
    known(texts);
    texts._value = QStringLiteral("[]");
    // The empty list would leave no area if it were taken over, so a count of 1 shows that the
    // designer's content is kept once loaded.
    block.GetUv_FTextAreas(texts);
    EXPECT_EQ(block.textAreas()->areas().size(), 1) << "a later value leaves the designer";

    // Text design: the designer's picture goes to the pipe.
    written.watch(block);
    choose(block, UVOptions::TEXT);
    ASSERT_TRUE(QTest::qWaitFor([&] { return block.design() == UVOptions::TEXT; }, kHangGuardMs));
    EXPECT_FALSE(block.textAreas()->isHidden());
    EXPECT_TRUE(block.textAreas()->textEnabled());
    // Asserted before last() is called, which must not be used on an empty list. The bitmap is
    // expected without another wait: it has been sent by the time the design reads as TEXT.
    ASSERT_FALSE(written.contents.isEmpty());
    EXPECT_EQ(written.contents.last().size(), UVOptions::kUvContentSize);
}

TEST_F(UvOptionsTest, ACustomImageIsChosenInTheDialogAndACancelReturnsToNoUv)
{
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("mine.png"));
    QImage image(100, 60, QImage::Format_RGB32);
    image.fill(Qt::gray);
    ASSERT_TRUE(image.save(picture));
    // The name ends in .png, so it fits the dialog's filter, and only loading the content shows
    // that it is no picture.
    const QString broken = dir.filePath(QStringLiteral("broken.png"));
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
    }

    UVOptionsFront block(*handler, nullptr);
    block.show();
    settle(block);
    QTest::qWait(0);
    sent.watch(block);
    written.watch(block);

    // Cancelled with no remembered image: back to "No UV".
    nuvtest::FileDialogSeen seen;
    // The answer is prepared before the choice because the dialog opens and closes within
    // choose(). The empty path plays the cancel, and the filters can be read right afterwards.
    nuvtest::answerFileDialog(QString(), &seen);
    choose(block, UVOptions::CUSTOM_IMAGE);
    EXPECT_EQ(seen.filters, QStringList{QStringLiteral("Images (*.png *.bmp *.jpg *.jpeg)")});
    // The combo is back on No UV as soon as choose() returns, while the write of design 0 and its
    // way back from the printer are waited for below.
    EXPECT_EQ(block.designCombo()->getID(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return sent.sent.contains(QStringLiteral("SetUv_FUvDesign(0)")); },
                                kHangGuardMs));
    EXPECT_TRUE(written.contents.isEmpty()) << "no bitmap of an empty picture";
    ASSERT_TRUE(QTest::qWaitFor([&] { return block.design() == 0; }, kHangGuardMs));

    // A file that is no picture: nothing remembered, nothing sent.
    sent.take();
    nuvtest::answerFileDialog(broken);
    // Opens the dialog directly instead of through the combo, so no design change mixes its own
    // writes into the check that nothing is sent.
    EXPECT_TRUE(block.browseCustomDesign().isEmpty());
    EXPECT_TRUE(block.customImagePath().isEmpty());
    EXPECT_TRUE(sent.take().isEmpty());

    // A picture: remembered, its path written, the browse button shown.
    nuvtest::answerFileDialog(picture);
    choose(block, UVOptions::CUSTOM_IMAGE);
    ASSERT_TRUE(QTest::qWaitFor([&] { return block.design() == UVOptions::CUSTOM_IMAGE; }, kHangGuardMs))
        << sent.sent.join(' ').toStdString();
    EXPECT_EQ(block.customImagePath(), picture);
    EXPECT_TRUE(sent.sent.contains(QStringLiteral("SetUv_FCustomImagePath(\"%1\")").arg(picture)))
        << sent.sent.join(' ').toStdString();
    EXPECT_FALSE(block.browseButton()->isHidden());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !written.contents.isEmpty(); }, kHangGuardMs));
    EXPECT_EQ(written.contents.last().size(), UVOptions::kUvContentSize);
}

// A ribbon configuration of the model: of type 79 or of any other type
// with a UV panel; false when the model has none.
bool useConfig(DeviceHandler& handler, bool ymcFk)
{
    // Looks for a configuration of the wanted kind, makes it the current one by hand and returns
    // at the first that the handler really took over.
    RibbonHandler& ribbons = *handler.getRibbonHandler();
    // The configuration id counts while both faces are printed (the first
    // answers only initialise).
    for (int i = 0; i < 3; ++i) {
        DuplexSettingInfos duplex;
        known(duplex);
        duplex._enumValue = 1;
        ribbons.GetDuplex(duplex);
    }
    for (RibbonReal* ribbon : ribbons.getModelRibbons()) {
        for (RibbonConfig* config : ribbon->_configs) {
            // The two sides are compared as booleans: with ymcFk true only type 79 fits, with
            // false any type but 79, such as 78. The null check is needed because the lambda is
            // also given the handler's current configuration.
            const auto fits = [ymcFk](const RibbonConfig* c) {
                return c != nullptr && c->getRibbonType() != -1 &&
                       (int(c->_configType) == UvOptimization::kConfigYmcFk) == ymcFk;
            };
            if (fits(config)) {
                // The automatic choice is switched off first, then the ribbon type is set and last
                // the configuration within it.
                ribbons.setAutoRibbon(false);
                ribbons.setRibbonType(config->getRibbonType());
                ribbons.setCurrentDuplexID(config->_configType);
                // Reads back what the handler made of the request. If the current configuration is
                // not of the wanted kind, the search goes on with the next candidate.
                if (fits(ribbons.getCurrentRibbonConfig())) {
                    // Emitted by hand so that a listening block follows the new configuration; the
                    // test checks the block right after the return, without waiting.
                    emit ribbons.onConfigChanged();
                    return true;
                }
            }
        }
    }
    return false;
}

TEST_F(UvOptionsTest, TheOptimisationFollowsTheConfigurationAndWritesOnlyClicks)
{
    UvOptimization block(*handler, nullptr);
    EXPECT_EQ(block.displayLevel(), 1);
    EXPECT_STREQ(UvOptimization::trad_titleUvOptimization,
                 "QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisationOptionsWidget_Title");
    block.uiAdvancedDisplay(false);
    EXPECT_TRUE(block.isHidden());
    block.uiAdvancedDisplay(true);
    EXPECT_FALSE(block.isHidden());

    // Goes from another type to 79 and back again, so the check box must be both disabled and
    // enabled once more.
    ASSERT_TRUE(useConfig(*handler, false)) << "the model has a configuration other than 79";
    EXPECT_TRUE(block.premiumCheckBox()->isEnabled());
    ASSERT_TRUE(useConfig(*handler, true));
    EXPECT_FALSE(block.premiumCheckBox()->isEnabled());
    ASSERT_TRUE(useConfig(*handler, false));
    EXPECT_TRUE(block.premiumCheckBox()->isEnabled());

    QTest::qWait(0);
    sent.watch(block);
    GUvPremiumSettingInfos premium;
    known(premium);
    // The setting runs against the check box: 0 is checked and 1 is unchecked. Ending with 1
    // leaves the box unchecked, so the first click below checks it and writes 0, and the second
    // writes 1.
    for (const auto& [value, checked] : {std::pair{0, true}, std::pair{1, false}}) {
        premium._enumValue = value;
        block.GetGUvPremium(premium);
        EXPECT_EQ(block.premiumCheckBox()->isChecked(), checked) << value;
    }
    // Received values only set the box and are not written back, unlike the rotate box of the
    // front block.
    EXPECT_TRUE(sent.take().isEmpty());
    block.premiumCheckBox()->click();
    block.premiumCheckBox()->click();
    EXPECT_EQ(sent.take(),
              (QStringList{QStringLiteral("SetGUvPremium(0)"), QStringLiteral("SetGUvPremium(1)")}));
}

} // namespace
