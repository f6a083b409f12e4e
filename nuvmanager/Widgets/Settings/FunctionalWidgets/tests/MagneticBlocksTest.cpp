// The magnetic encoding blocks: their tables entry by entry, the formats
// and coercivities each printer's model allows, what the printer's values
// show and what the operator's choices send, through the emulated
// Corvel 2's real device handler (magnetic encoder fitted).
#include "Coercivity.h"
#include "MagTrackSettings.h"

#include "EmulatedPrinterSet.h"
#include "GlobalTranslator.h"
#include "NuvComboBox.h"
#include "NuvMultiButtonWidget.h"
#include "NuvTranslatedControls.h"
#include "SettingInfos.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QTest>

#include <InfosClasses.h>

#include <memory>

namespace {

using blockstest::kCorvel2;
using blockstest::kHangGuardMs;
using blockstest::SentSettings;
using Table = QMap<int, QString>;

// Turns the C-string table into QString values, because comparing two maps of const char* would
// compare addresses instead of the characters.
Table asTexts(const QMap<int, const char*>& table)
{
    Table texts;
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        texts.insert(it.key(), QString::fromUtf8(it.value()));
    }
    return texts;
}

// Reads the value stored with each entry, in display order, so a comparison with an expected list
// checks the order as well as the content.
QList<int> ids(const NuvQComboBox& combo)
{
    QList<int> values;
    for (int i = 0; i < combo.comboBox()->count(); ++i) {
        values << combo.comboBox()->itemData(i).toInt();
    }
    return values;
}

// The same for buttons: the id is the one the button has in its group, and the order is that of
// buttons().
QList<int> ids(const NuvMultiButtonWidget& buttons)
{
    QList<int> values;
    for (QAbstractButton* button : buttons.buttons()) {
        values << buttons.buttonGroup()->id(button);
    }
    return values;
}

// Builds a printer delivery with both the value and the default known. The default is 0 whatever
// the value, so a block that showed the default in place of the value would be noticed for any
// value but 0. Callers dereference the result inside the call, so the object lives only until the
// end of that statement.
template <typename Infos>
std::unique_ptr<Infos> enumValue(int value)
{
    auto infos = std::make_unique<Infos>();
    infos->_enumValue = value;
    infos->_enumDefaultValue = 0;
    infos->_valueKnown = true;
    infos->_defaultKnown = true;
    return infos;
}

// The detection setting carries its state in the boolean _value, not in _enumValue, so enumValue()
// does not serve for it.
std::unique_ptr<UIMagTrackSettingModeSettingInfos> detection(bool automatic)
{
    auto infos = std::make_unique<UIMagTrackSettingModeSettingInfos>();
    infos->_value = automatic;
    infos->_valueKnown = true;
    infos->_defaultKnown = true;
    return infos;
}

// The asks of the three track encodings, in the order sent.
QStringList* recordTrackAsks(MagTrackSettings& block)
{
    // The list lives on the heap because the lambdas need it after this function returns. It is
    // deleted when the block is destroyed, so the returned pointer must not be used or deleted by
    // the caller after that.
    auto* asked = new QStringList;
    QObject::connect(&block, &QObject::destroyed, [asked] { delete asked; });
    QObject::connect(&block, &ConnectedQWidget::AskGMagT1Encoding, &block, [asked] { *asked << "T1"; });
    QObject::connect(&block, &ConnectedQWidget::AskGMagT2Encoding, &block, [asked] { *asked << "T2"; });
    QObject::connect(&block, &ConnectedQWidget::AskGMagT3Encoding, &block, [asked] { *asked << "T3"; });
    return asked;
}

bool trackRowsShown(const MagTrackSettings& block)
{
    // isHidden() is used because the blocks are never shown on screen: isVisible() would be false
    // for every child, hidden or not. Tracks are numbered from 1.
    bool shown = true;
    for (int track = 1; track <= 3; ++track) {
        shown = shown && !block.trackLabel(track)->isHidden() && !block.trackCombo(track)->isHidden();
    }
    return shown;
}

bool trackRowsHidden(const MagTrackSettings& block)
{
    // This is not the negation of trackRowsShown(): with track 1 hidden and tracks 2 and 3 shown,
    // both functions return false, so a block that switches only some of its rows fails either
    // check.
    bool hidden = true;
    for (int track = 1; track <= 3; ++track) {
        hidden = hidden && block.trackLabel(track)->isHidden() && block.trackCombo(track)->isHidden();
    }
    return hidden;
}

TEST(MagneticBlocksTables, TheFormatsAndCoercivities)
{
    // The keys are the values exchanged with the printer and stored as the entries' data, so a
    // changed key would alter what a choice sends even if the texts stayed the same.
    EXPECT_EQ(asTexts(MagTrackSettings::trackEncodingTexts), (Table{{0, "ISO1"},
                                                                    {1, "ISO2"},
                                                                    {2, "ISO3"},
                                                                    {3, "SIPASS"},
                                                                    {4, "C2"},
                                                                    {5, "JIS2"},
                                                                    {6, "C4"},
                                                                    {7, "None"}}));
    EXPECT_EQ(
        asTexts(Coercivity::coercivityTexts),
        (Table{{0, "Last used configuration"}, {1, "LoCo (Low Coercivity)"}, {2, "HiCo (High Coercivity)"}}));
    using G = GenericInfos;
    // The whole map is compared, so a setting added to the requests or dropped from them fails as
    // well as a changed number.
    EXPECT_EQ(MagTrackSettings::_requestedSettings, (QMap<G::InfosType, int>{
                                                        {G::IT_UIMagTrackSettingModeSettingInfos, 7},
                                                        {G::IT_GMagT1EncodingSettingInfos, 7},
                                                        {G::IT_GMagT2EncodingSettingInfos, 7},
                                                        {G::IT_GMagT3EncodingSettingInfos, 7},
                                                    }));
    EXPECT_EQ(Coercivity::_requestedSettings,
              (QMap<G::InfosType, int>{{G::IT_GMagCoercivitySettingInfos, 7}}));
}

class MagneticBlocksTest : public blockstest::EmulatedPrinterSet
{
protected:
    // The base class must be set up explicitly, since this override replaces its SetUp(). English
    // is selected before a test builds a block, because captions are compared with English texts.
    void SetUp() override
    {
        EmulatedPrinterSet::SetUp();
        GlobalTranslator::changeLanguage(LangEnglish, true);
    }
};

TEST_F(MagneticBlocksTest, TheChoicesAreTheModelsAllowedValues)
{
    DeviceHandler& handler = handlerOf(kCorvel2);
    MagTrackSettings tracks(handler, nullptr);
    Coercivity coercivity(handler, nullptr);
    EXPECT_EQ(tracks.displayLevel(), 1) << "advanced display only";
    EXPECT_EQ(coercivity.displayLevel(), 1) << "advanced display only";
    EXPECT_EQ(tracks.automaticDetection()->text(), "Automatic detection of encoding formats");
    for (int track = 1; track <= 3; ++track) {
        SCOPED_TRACE(track);
        EXPECT_EQ(tracks.trackLabel(track)->text(), QStringLiteral("Track %1").arg(track));
        // Each track has its own settings class, and so its own list of allowed values. The list
        // is taken from the same handler that the block was built on.
        const QList<int> allowed = track == 1   ? GMagT1EncodingSettingInfos().getListAllowedValues(&handler)
                                   : track == 2 ? GMagT2EncodingSettingInfos().getListAllowedValues(&handler)
                                                : GMagT3EncodingSettingInfos().getListAllowedValues(&handler);
        ASSERT_FALSE(allowed.isEmpty());
        QList<int> expected;
        // Allowed values without a text in the table get no entry, and the model's order is kept:
        // an allowed list of 0, 9, 7 would give the entries 0 and 7.
        for (int value : allowed) {
            if (MagTrackSettings::trackEncodingTexts.contains(value)) {
                expected << value;
            }
        }
        EXPECT_EQ(ids(*tracks.trackCombo(track)), expected);
    }
    QList<int> expected;
    for (int value : GMagCoercivitySettingInfos().getListAllowedValues(&handler)) {
        if (Coercivity::coercivityTexts.contains(value)) {
            expected << value;
        }
    }
    // Must stop the test here if nothing is offered, since first() is called on the lists below
    // and needs at least one element.
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(ids(*coercivity.buttons()), expected);
    EXPECT_EQ(coercivity.buttons()->buttons().first()->text(),
              QCoreApplication::translate("Coercivity", Coercivity::coercivityTexts.value(expected.first())));
    EXPECT_EQ(coercivity.buttons()->buttonGroup()->checkedButton(), nullptr) << "no choice before a value";
}

// Automatic detection hides the three track rows and still asks the
// three encodings, on every delivery; off shows the rows again. The
// printer's value is read back through the real handler.
TEST_F(MagneticBlocksTest, AutomaticDetectionHidesTheTrackRowsYetAsksAllThree)
{
    DeviceHandler& handler = handlerOf(kCorvel2);
    MagTrackSettings block(handler, nullptr);
    SentSettings sent;
    sent.watch(block);
    QStringList* asked = recordTrackAsks(block);
    EXPECT_TRUE(trackRowsShown(block)) << "visible until the detection value arrives";

    // The second "on" comes after an "off", which checks that rows shown again can be hidden
    // again. The three asks are expected in the "off" case too.
    const struct
    {
        bool automatic;
        bool rowsHidden;
    } cases[] = {{true, true}, {false, false}, {true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.automatic);
        block.GetUIMagTrackSettingMode(*detection(c.automatic));
        EXPECT_EQ(block.automaticDetection()->isChecked(), c.automatic);
        EXPECT_EQ(c.rowsHidden ? trackRowsHidden(block) : trackRowsShown(block), true);
        // The joined text checks the order and the number of asks at once. Clearing the list
        // afterwards makes the next delivery count alone.
        EXPECT_EQ(asked->join(","), "T1,T2,T3");
        asked->clear();
    }
    EXPECT_TRUE(sent.take().isEmpty()) << "a delivered value sends nothing";

    // The operator's switch goes to the printer's settings and comes back.
    block.GetUIMagTrackSettingMode(*detection(false));
    // The block now stands at "off", so the click below turns it on. The asks caused by this
    // delivery are dropped, so that the wait sees only later ones.
    asked->clear();
    block.automaticDetection()->click();
    // On is sent as 2 and off as 0, although the delivered value is a plain boolean.
    EXPECT_EQ(sent.take(), QStringList{"SetUIMagTrackSettingMode(2)"});
    emit block.AskUIMagTrackSettingMode();
    // The answer arrives through the event loop, hence the wait. Requiring three asks as well as
    // hidden rows makes sure the answer has been handled, and more than three are accepted, which
    // is why only the first three are compared.
    ASSERT_TRUE(QTest::qWaitFor([&] { return trackRowsHidden(block) && asked->size() >= 3; }, kHangGuardMs));
    EXPECT_EQ(asked->mid(0, 3).join(","), "T1,T2,T3");
    block.automaticDetection()->click();
    EXPECT_EQ(sent.take(), QStringList{"SetUIMagTrackSettingMode(0)"});
    // Without this the names left from the previous round would already satisfy the size condition
    // below.
    asked->clear();
    emit block.AskUIMagTrackSettingMode();
    ASSERT_TRUE(QTest::qWaitFor([&] { return trackRowsShown(block) && asked->size() >= 3; }, kHangGuardMs));
    EXPECT_FALSE(block.automaticDetection()->isChecked());
}

TEST_F(MagneticBlocksTest, ATrackShowsAnAllowedValueAndSendsTheChosenEntrysValue)
{
    DeviceHandler& handler = handlerOf(kCorvel2);
    MagTrackSettings block(handler, nullptr);
    SentSettings sent;
    sent.watch(block);
    NuvQComboBox* combo = block.trackCombo(2);
    const QList<int> allowed = ids(*combo);
    // With fewer than two formats at(1) would be out of range, and the first and last values could
    // not be told apart.
    ASSERT_GE(allowed.size(), 2);
    EXPECT_EQ(combo->comboBox()->currentData().toInt(), allowed.first())
        << "the first allowed format until a value arrives";

    // The last allowed format delivered is shown without a write.
    block.GetGMagT2Encoding(*enumValue<GMagT2EncodingSettingInfos>(allowed.last()));
    EXPECT_EQ(combo->getID(), allowed.last());
    // A value outside the model's list leaves the choice.
    for (int outside : {-1, 8, 42}) {
        // A value is tried only if the model does not allow it. The table ends at 7, so 8 is the
        // first value past it, and -1 lies below its first key.
        if (!allowed.contains(outside)) {
            block.GetGMagT2Encoding(*enumValue<GMagT2EncodingSettingInfos>(outside));
            EXPECT_EQ(combo->getID(), allowed.last()) << outside;
        }
    }
    EXPECT_TRUE(sent.take().isEmpty());

    // The operator's choice sends the entry's value, not its position; only
    // for its own track.
    const int second = allowed.at(1);
    combo->comboBox()->setCurrentIndex(1);
    EXPECT_EQ(sent.take(), QStringList{QStringLiteral("SetGMagT2Encoding(%1)").arg(second)});
    const int lastOfTrack3 = ids(*block.trackCombo(3)).last();
    block.trackCombo(3)->comboBox()->setCurrentIndex(block.trackCombo(3)->comboBox()->count() - 1);
    // The record holds the track 3 message alone, so the change did not also write track 2.
    EXPECT_EQ(sent.take(), QStringList{QStringLiteral("SetGMagT3Encoding(%1)").arg(lastOfTrack3)});

    // Through the real handler: the chosen format is read back.
    block.GetGMagT2Encoding(*enumValue<GMagT2EncodingSettingInfos>(allowed.first()));
    ASSERT_EQ(combo->getID(), allowed.first());
    emit block.AskGMagT2Encoding();
    ASSERT_TRUE(QTest::qWaitFor([&] { return combo->getID() == second; }, kHangGuardMs));
    EXPECT_TRUE(sent.take().isEmpty());
}

TEST_F(MagneticBlocksTest, CoercivityTakesThePrintersValueFromTheSecondDelivery)
{
    DeviceHandler& handler = handlerOf(kCorvel2);
    Coercivity block(handler, nullptr);
    SentSettings sent;
    sent.watch(block);
    const QList<int> allowed = ids(*block.buttons());
    // Two different choices are needed, because the first and last values serve below as the old
    // and the new one.
    ASSERT_GE(allowed.size(), 2);
    QButtonGroup* group = block.buttons()->buttonGroup();

    // The first delivery carries the default: no button.
    block.GetGMagCoercivity(*enumValue<GMagCoercivitySettingInfos>(allowed.last()));
    EXPECT_EQ(group->checkedButton(), nullptr);
    // The same value is delivered again, so the button appears because this is the second delivery
    // and not because the content differs.
    block.GetGMagCoercivity(*enumValue<GMagCoercivitySettingInfos>(allowed.last()));
    ASSERT_NE(group->checkedButton(), nullptr);
    EXPECT_EQ(group->checkedId(), allowed.last());
    // A value without a button changes nothing.
    block.GetGMagCoercivity(*enumValue<GMagCoercivitySettingInfos>(7));
    // The coercivity table has the keys 0 to 2, so no button can have the id 7.
    EXPECT_EQ(group->checkedId(), allowed.last());
    EXPECT_TRUE(sent.take().isEmpty()) << "a delivered value sends nothing";

    // button() looks up by id, not by position. click() goes the operator's way and is therefore
    // written, unlike the deliveries above.
    group->button(allowed.first())->click();
    EXPECT_EQ(sent.take(), QStringList{QStringLiteral("SetGMagCoercivity(%1)").arg(allowed.first())});

    // Read back through the real handler.
    block.GetGMagCoercivity(*enumValue<GMagCoercivitySettingInfos>(allowed.last()));
    // The block must show the other value before the ask. If the first one were still checked, the
    // wait below would succeed without any answer from the printer.
    ASSERT_EQ(group->checkedId(), allowed.last());
    emit block.AskGMagCoercivity();
    ASSERT_TRUE(QTest::qWaitFor([&] { return group->checkedId() == allowed.first(); }, kHangGuardMs));
    EXPECT_TRUE(sent.take().isEmpty());
}

} // namespace
