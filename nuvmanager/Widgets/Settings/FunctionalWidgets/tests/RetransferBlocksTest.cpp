// The retransfer page's small blocks on the emulated Brisca: the film
// information shown from the film record, the roller's heat retention delay
// read from and written to the printer, and the per-side dual deposit
// switches with the ribbon and UV premium rule that makes them available.
#include "DualDeposite.h"
#include "FilmInformation.h"
#include "RetransferHeating.h"

#include "EmulatedRetransferPrinter.h"
#include "GlobalTranslator.h"
#include "NuvQSpinBox.h"
#include "NuvTextEdit.h"
#include "NuvTranslatedControls.h"
#include "RibbonChoice.h"
#include "RibbonsDisplayer.h"
#include "SettingInfos.h"

#include <nuvara/utils/ribbons/RibbonAttribute.h>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGridLayout>
#include <QLabel>
#include <QTest>

#include <InfosClasses.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <tuple>

namespace {

using blockstest::kHangGuardMs;
using blockstest::SentSettings;

// A YMCFK ribbon for the Brisca, whose table has none, with the inhibitor
// panel on the front of one configuration and on the back of the other.
// Made before the handler (which copies the table), removed with the object.
class YmcfkRibbon
{
public:
    // The two numbers are the keys of the configurations within this ribbon, and the tests pick a
    // configuration by comparing them with `_configType`.
    static constexpr int kFrontInhibitor = 77;
    static constexpr int kBackInhibitor = 78;

    YmcfkRibbon()
    {
        using A = nuvara::ribbon::Attribute;
        _ribbon = new RibbonReal(NUVARA_MODEL_BRISCA, 0, nuvara::Ribbon::DUPLEX_CC,
                                 nuvara::Ribbon::Type(DualDeposite::kRibbonYmcfk), "YMCFK");
        // Key 77 gets the inhibitor attribute on the front and key 78 on the back; the other side
        // has no attribute (0). The last constructor argument is true for 77 alone, the
        // configuration that is also made the default below.
        for (const auto& [type, front, back] :
             {std::tuple{kFrontInhibitor, true, false}, std::tuple{kBackInhibitor, false, true}}) {
            _ribbon->_configs.insert(
                nuvara::Ribbon::Config::Type(type),
                new RibbonConfig(nuvara::Ribbon::DUPLEX_CC, nuvara::Ribbon::Config::Type(type),
                                 front ? int(A::INHIBITOR) : 0, back ? int(A::INHIBITOR) : 0, _ribbon,
                                 type == kFrontInhibitor));
        }
        _ribbon->_defaultConfig = _ribbon->_configs.value(nuvara::Ribbon::Config::Type(kFrontInhibitor));
        // Entered under the model and ribbon type that the destructor uses to take it out again;
        // the two keys have to stay the same.
        DeviceConfig::_ribbons[NUVARA_MODEL_BRISCA].insert(nuvara::Ribbon::Type(DualDeposite::kRibbonYmcfk),
                                                           _ribbon);
    }
    ~YmcfkRibbon()
    {
        // Taken out of the shared table before it is deleted, or the table would keep a pointer to
        // a freed ribbon.
        DeviceConfig::_ribbons[NUVARA_MODEL_BRISCA].remove(nuvara::Ribbon::Type(DualDeposite::kRibbonYmcfk));
        delete _ribbon;
    }
    // The object owns the ribbon through a raw pointer, so a copy would delete it a second time.
    YmcfkRibbon(const YmcfkRibbon&) = delete;
    YmcfkRibbon& operator=(const YmcfkRibbon&) = delete;

private:
    RibbonReal* _ribbon;
};

// A status marked valid whose major state is 0 for off and 1 otherwise; the blocks enable or
// disable themselves from it.
std::unique_ptr<StatusInfos> status(bool off)
{
    auto infos = std::make_unique<StatusInfos>();
    infos->_statusValid = true;
    infos->_majorState = off ? 0 : 1;
    return infos;
}

// Mind the direction of the value: in the settings used here 0 means on and 1 means off. A
// delivered 0 checks a dual deposit switch, and a UV premium of 1 is what frees the switches with
// the YMCFK ribbon.
template <typename Infos>
std::unique_ptr<Infos> onOff(int value)
{
    auto infos = std::make_unique<Infos>();
    infos->_valueKnown = true;
    infos->_defaultKnown = true;
    infos->_enumValue = value;
    return infos;
}

// Every text a widget shows, its own and its children's.
QStringList textsOf(const QWidget& widget)
{
    QStringList texts;
    // Looks through the whole tree below the widget, including hidden children. Check boxes are
    // not labels, so their captions need the second loop.
    for (const QLabel* label : widget.findChildren<QLabel*>()) {
        texts << label->text();
    }
    for (const QAbstractButton* button : widget.findChildren<QAbstractButton*>()) {
        texts << button->text();
    }
    return texts;
}

class RetransferBlocksTest : public blockstest::EmulatedRetransferPrinter
{
protected:
    void SetUp() override
    {
        // The ribbon has to be in the table before the base builds the handler, which takes its
        // copy then. Holding it in an optional lets the fixture choose that moment.
        _ymcfk.emplace();
        EmulatedRetransferPrinter::SetUp();
        GlobalTranslator::changeLanguage(LangEnglish, true);
    }
    void TearDown() override
    {
        // The reverse of SetUp(): the base goes first, because a copied table still points to the
        // same ribbon object.
        EmulatedRetransferPrinter::TearDown();
        _ymcfk.reset();
    }
    nuvemu::Printer& printer() { return emu_->printer(); }
    // Looks for the exact command among those the emulated printer recorded. It does not tell when
    // or how often the command came.
    bool received(const std::string& command)
    {
        const std::vector<std::string> all = printer().commands();
        return std::find(all.begin(), all.end(), command) != all.end();
    }

    std::optional<YmcfkRibbon> _ymcfk;
    SentSettings sent;
};

TEST_F(RetransferBlocksTest, TheFilmBlockShowsTheDetectedFilmOrNone)
{
    FilmInformation block(*handler, nullptr);
    EXPECT_EQ(block.displayLevel(), 0);
    ASSERT_NE(block.displayer()->getFilmTypeValueLabel(), nullptr);
    EXPECT_TRUE(block.isAncestorOf(block.displayer()->getFilmTypeValueLabel()))
        << "the film type of the inner display sits in the block's grid";
    EXPECT_EQ(block.typeCaption()->text(), "Type");
    EXPECT_EQ(block.identificationCaption()->text(), "Identification");
    EXPECT_EQ(block.capacityCaption()->text(), "Remaining capacity");
    EXPECT_EQ(block.capacityBar()->objectName(), "remainingCapacityHigh");
    EXPECT_EQ(block.capacityBar()->maximum(), 100);
    EXPECT_FALSE(block.capacityBar()->isTextVisible());

    // The type alone decides whether a film is shown: with -1 the valid code and the 64 are
    // ignored, the bar falls to 0 and the percentage is hidden. A negative progress of -5 with a
    // valid type is shown as 0 and "0%", and 100 is the upper end of the bar.
    const struct
    {
        int type;
        const char* code;
        int progress;
        const char* identification;
        int bar;
        const char* percent; // null: hidden
    } cases[] = {
        {2000, "RT-CLEAR-1200", 64, "RT-CLEAR-1200", 64, "64%"},
        {-1, "RT-CLEAR-1200", 64, "Film not detected", 0, nullptr},
        {2000, "RT-CLEAR-1200", -5, "RT-CLEAR-1200", 0, "0%"},
        {2000, "RT-2", 100, "RT-2", 100, "100%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.progress);
        FilmInfos film;
        film._type = c.type;
        film._productCode = QString::fromLatin1(c.code);
        film._progress = c.progress;
        block.GetFilmInfos(film);
        EXPECT_EQ(block.identificationLabel()->text(), c.identification);
        EXPECT_EQ(block.capacityBar()->value(), c.bar);
        // One block serves all the rows, so the row after the undetected film also checks that the
        // percentage comes back.
        EXPECT_EQ(block.percentLabel()->isHidden(), c.percent == nullptr);
        if (c.percent != nullptr) {
            EXPECT_EQ(block.percentLabel()->text(), c.percent);
        }
    }

    // Off comes first, then on, so the second pass checks that the widgets are enabled again after
    // having been disabled.
    for (const bool off : {true, false}) {
        block.GetStatusInfos(*status(off));
        for (QWidget* widget : std::initializer_list<QWidget*>{
                 block.typeCaption(), block.identificationCaption(), block.identificationLabel(),
                 block.capacityCaption(), block.capacityBar(), block.percentLabel()}) {
            EXPECT_EQ(widget->isEnabled(), !off) << widget->metaObject()->className();
        }
    }
}

TEST_F(RetransferBlocksTest, TheHeatRetentionDelayIsReadAndWrittenInMinutes)
{
    printer().update([](nuvemu::PrinterState& s) { s.settings.preHeatStopSeconds = "600"; });
    RetransferHeating block(*handler, nullptr);
    EXPECT_EQ(block.displayLevel(), 1) << "advanced display only";
    EXPECT_EQ(block.caption()->text(), "Retransfer heat retention time before standby");
    // Watching starts before the ask, so a value that was echoed back to the printer on arrival
    // would be caught.
    sent.watch(block);

    // The printer's seconds arrive as minutes, in the setting's range.
    emit block.AskRetransfertPreHeatStop();
    // The emulator was given 600 seconds, which is 10 minutes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return block.delay()->value() == 10; }, kHangGuardMs))
        << block.delay()->value();
    EXPECT_EQ(block.delay()->minimum(), 3);
    EXPECT_EQ(block.delay()->maximum(), 30);
    EXPECT_TRUE(sent.take().isEmpty()) << "a delivered value sends nothing";

    // Each step goes out at once, not after the spin box's settle.
    block.delay()->stepUp();
    block.delay()->stepUp();
    // Read without running the event loop in between, so a delayed send would be missing here. Two
    // steps up from 10 give 11 and 12, one message for each.
    EXPECT_EQ(sent.take(), (QStringList{"SetRetransfertPreHeatStop(11)", "SetRetransfertPreHeatStop(12)"}));
    // The way back to seconds: 12 minutes arrive at the printer as 720.
    ASSERT_TRUE(QTest::qWaitFor([&] { return received("Pttwm;720"); }, kHangGuardMs));

    RetransfertPreHeatStopSettingInfos narrow;
    narrow._minValue = 5;
    narrow._maxValue = 8;
    narrow._value = 6;
    narrow._valueKnown = true;
    block.GetRetransfertPreHeatStop(narrow);
    EXPECT_EQ(block.delay()->value(), 6);
    // The spin box limits 20 to the new maximum of 8, which shows that a delivery replaces the
    // earlier range of 3 to 30.
    block.delay()->setValue(20);
    EXPECT_EQ(block.delay()->value(), 8) << "only the delivered range is accepted";
    // What the change to 8 may have sent is not part of this test and is dropped.
    sent.take();

    block.GetStatusInfos(*status(true));
    EXPECT_FALSE(block.isEnabled());
    block.GetStatusInfos(*status(false));
    EXPECT_TRUE(block.isEnabled());
}

TEST_F(RetransferBlocksTest, TheDualDepositSwitchesSendOnlyTheOperatorsChoice)
{
    DualDepositeFront front(*handler, nullptr);
    DualDepositeBack back(*handler, nullptr);
    EXPECT_EQ(front.side(), DualDeposite::FRONT);
    EXPECT_EQ(back.side(), DualDeposite::BACK);
    EXPECT_EQ(front.checkBox()->text(), "Apply 2 retransfer films to the card to increase durability");
    EXPECT_TRUE(front.uvPremiumNotOff());
    EXPECT_TRUE(front.checkBox()->isEnabled()) << "enabled until a ribbon configuration is known";
    sent.watch(front);
    sent.watch(back);

    // The front gets 0 and the back 1, opposite values, so a mix-up of the two sides or of the
    // direction would show.
    front.GetFDualDeposite(*onOff<FDualDepositeSettingInfos>(0));
    back.GetBDualDeposite(*onOff<BDualDepositeSettingInfos>(1));
    EXPECT_TRUE(front.checkBox()->isChecked());
    EXPECT_FALSE(back.checkBox()->isChecked());
    EXPECT_TRUE(sent.take().isEmpty()) << "a delivered value sends nothing";

    // The front starts checked, so the first click switches it off and sends 1, the second
    // switches it on and sends 0. The back starts unchecked, and its one click sends 0.
    front.checkBox()->click();
    front.checkBox()->click();
    back.checkBox()->click();
    EXPECT_EQ(sent.take(),
              (QStringList{"SetFDualDeposite(1)", "SetFDualDeposite(0)", "SetBDualDeposite(0)"}));
}

TEST_F(RetransferBlocksTest, TheRibbonAndTheUvPremiumModeDecideWhetherTheSwitchesCanBeUsed)
{
    DualDepositeFront front(*handler, nullptr);
    DualDepositeBack back(*handler, nullptr);
    // Makes a predicate for one configuration of the test's ribbon. The key is captured by value
    // because the parameter is gone when the predicate runs.
    const auto ymcfk = [](int config) {
        return [config](const RibbonConfig& c) {
            return int(c.getRibbonType()) == DualDeposite::kRibbonYmcfk && int(c._configType) == config;
        };
    };
    // Selects by the inhibitor panels on both sides and excludes YMCFK, which follows a different
    // rule.
    const auto other = [](bool frontInhibitor, bool backInhibitor) {
        return [=](const RibbonConfig& c) {
            return int(c.getRibbonType()) != DualDeposite::kRibbonYmcfk &&
                   c.isRectoInhibitor() == frontInhibitor && c.isVersoInhibitor() == backInhibitor;
        };
    };

    // YMCFK: only the UV premium mode counts, whatever the inhibitor panels.
    ASSERT_NE(ribbonchoice::useConfig(*handler, true, ymcfk(YmcfkRibbon::kFrontInhibitor)), nullptr);
    EXPECT_FALSE(front.checkBox()->isEnabled()) << "UV premium not known to be off";
    EXPECT_FALSE(back.checkBox()->isEnabled());
    // The mode goes off, on and off again, so both directions of the change are seen. It is
    // delivered to both blocks because each keeps its own state.
    for (const auto& [premium, enabled] : {std::pair{1, true}, std::pair{0, false}, std::pair{1, true}}) {
        front.GetGUvPremium(*onOff<GUvPremiumSettingInfos>(premium));
        back.GetGUvPremium(*onOff<GUvPremiumSettingInfos>(premium));
        EXPECT_EQ(front.checkBox()->isEnabled(), enabled) << premium;
        EXPECT_EQ(back.checkBox()->isEnabled(), enabled) << premium;
    }
    front.GetGUvPremium(*onOff<GUvPremiumSettingInfos>(0));
    back.GetGUvPremium(*onOff<GUvPremiumSettingInfos>(0));
    // Same mode, inhibitor now on the back: both switches stay disabled, so the panel's side plays
    // no part with this ribbon.
    ASSERT_NE(ribbonchoice::useConfig(*handler, true, ymcfk(YmcfkRibbon::kBackInhibitor)), nullptr);
    EXPECT_FALSE(front.checkBox()->isEnabled());
    EXPECT_FALSE(back.checkBox()->isEnabled());

    // Other ribbons: a side with an inhibitor panel cannot take two films,
    // whatever the UV premium mode.
    const struct
    {
        bool frontInhibitor;
        bool backInhibitor;
    } cases[] = {{false, false}, {true, false}, {false, true}, {true, true}};
    int tried = 0;
    // The UV premium value is still the 0 delivered above, which disabled both switches with
    // YMCFK. A switch enabled in this loop thus shows that the mode does not count for other
    // ribbons.
    for (const auto& c : cases) {
        // A null result means that no configuration has this combination of panels, and the case
        // is skipped.
        if (ribbonchoice::useConfig(*handler, true, other(c.frontInhibitor, c.backInhibitor)) == nullptr) {
            continue;
        }
        ++tried;
        SCOPED_TRACE(testing::Message() << c.frontInhibitor << c.backInhibitor);
        // The sides are judged separately: with a panel on the front alone, the front switch is
        // disabled and the back one stays usable.
        EXPECT_EQ(front.checkBox()->isEnabled(), !c.frontInhibitor);
        EXPECT_EQ(back.checkBox()->isEnabled(), !c.backInhibitor);
    }
    // Keeps the loop from passing with nothing tested, should the combinations not be found.
    EXPECT_GE(tried, 2) << "the Brisca's ribbons offer configurations with and without inhibitor panels";
}

TEST_F(RetransferBlocksTest, TheBlocksTextsInEnglishAndFrench)
{
    const struct
    {
        NuvaraLanguages language;
        QStringList film;
        QStringList heating;
        QStringList deposit;
    } cases[] = {
        {LangEnglish,
         {"Retransfer film information", "Type", "Identification", "Remaining capacity"},
         {"Retransfer optimization", "Retransfer heat retention time before standby", "minutes"},
         {"Dual application retransfer film", "Apply 2 retransfer films to the card to increase durability"}},
        {LangFrench,
         {"Informations sur le film de retransfert", "Type", "Identification", "Capacité restante"},
         {"Optimisation du retransfert", "Durée de maintien en chauffe du retransfert avant la veille",
          "minutes"},
         {"Double application du film de retransfert",
          "Appliquer 2 films de retransfert sur la carte pour augmenter sa durabilité"}},
    };
    for (const auto& c : cases) {
        // The language is set before the blocks of this round are built. The last round leaves
        // French in force, and SetUp() returns to English for the next test.
        GlobalTranslator::changeLanguage(c.language, true);
        FilmInformation film(*handler, nullptr);
        RetransferHeating heating(*handler, nullptr);
        DualDepositeFront front(*handler, nullptr);
        DualDepositeBack back(*handler, nullptr);
        for (const auto& [block, expected] : {std::pair<QWidget*, QStringList>{&film, c.film},
                                              {&heating, c.heating},
                                              {&front, c.deposit},
                                              {&back, c.deposit}}) {
            // The check is for presence, so the order of the texts does not matter and a block may
            // show more than the expected ones, such as a percentage.
            const QStringList shown = textsOf(*block);
            for (const QString& text : expected) {
                EXPECT_TRUE(shown.contains(text))
                    << block->metaObject()->className() << ": " << text.toStdString();
            }
        }
    }
}

} // namespace
