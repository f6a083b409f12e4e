// The black adjustment block on a real retransfer handler behind a private
// cupsd and the emulator: the ribbon rule, the black elements choice, the
// refresh from the printer's answers, the custom areas and the threshold,
// per side and linked.
#include "BlackAdjustment.h"
#include "BlackDotThresholdWidget.h"

#include "EmulatedCorvel2Handler.h"
#include "EmulatedRetransferPrinter.h"
#include "ManagerTimer.h"
#include "NuvMultiButtonWidget.h"
#include "NuvTranslatedControls.h"
#include "RibbonConfig.h"
#include "RibbonHandler.h"
#include "RibbonReal.h"
#include "SettingInfos.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QTest>

#include <InfosClasses.h>

namespace {

using blockstest::SentSettings;

// Marks the answer complete: range and value known.
template <typename Infos>
void known(Infos& infos)
{
    infos._valueKnown = true;
    infos._defaultKnown = true;
}

// A ribbon configuration of the model whose front prints colour and K,
// or one whose front has no K; false when the model has none.
bool useFrontConfig(DeviceHandler& handler, bool withK)
{
    // Three answers go in because the first ones only initialise the handler. A single one could
    // leave the duplex value unset, and the configurations below would then be judged against the
    // wrong printing sides.
    RibbonHandler& ribbons = *handler.getRibbonHandler();
    // The printer prints both sides (its first answers only initialise).
    for (int i = 0; i < 3; ++i) {
        DuplexSettingInfos duplex;
        duplex._valueKnown = true;
        duplex._defaultKnown = true;
        duplex._enumValue = 1;
        ribbons.GetDuplex(duplex);
    }
    // Candidates are tried in the model's order and the search ends at the first one the handler
    // really takes over. A candidate that fits but doesn't become current is passed over.
    for (RibbonReal* ribbon : ribbons.getModelRibbons()) {
        for (RibbonConfig* config : ribbon->_configs) {
            // A null configuration or ribbon type -1 never fits. With K the front must print
            // colour and K together; without K the absence of K is enough, and colour isn't asked.
            const auto fits = [withK](const RibbonConfig* c) {
                return c != nullptr && c->getRibbonType() != -1 &&
                       (withK ? c->isRectoColor() && c->isRectoK() : !c->isRectoK());
            };
            if (fits(config)) {
                ribbons.setAutoRibbon(false);
                ribbons.setRibbonType(config->getRibbonType());
                ribbons.setCurrentDuplexID(config->_configType);
                // The same test runs again on what the handler now reports, because setting the
                // type and the duplex id doesn't prove that this configuration became the current
                // one.
                if (fits(ribbons.getCurrentRibbonConfig())) {
                    // Emitted by hand so that a block already listening has seen the new
                    // configuration when this returns. Tests that emit again afterwards are
                    // therefore checking a repeated signal.
                    emit ribbons.onConfigChanged();
                    return true;
                }
            }
        }
    }
    // After a failed search the handler may still hold the last candidate tried, with the
    // automatic ribbon off, so callers assert on the result before they go on.
    return false;
}
class BlackAdjustmentTest : public blockstest::EmulatedRetransferPrinter
{
protected:
    // The answers a refresh needs: black management, region printing mode,
    // text region and resolution.
    static void answerAll(BlackAdjustment& block, int management, int regionMode, const QString& region,
                          bool front)
    {
        // The front and back answers are separate types with separate getters, so the same four
        // values are fed through one branch or the other. The text region comes last, after the
        // mode and management it is read with.
        ResolutionSettingInfos resolution;
        known(resolution);
        resolution._enumValue = 1;
        block.GetResolution(resolution);
        if (front) {
            FBlackManagementSettingInfos m;
            known(m);
            m._enumValue = management;
            block.GetFBlackManagement(m);
            IFRegionPrintingModeSettingInfos r;
            known(r);
            r._enumValue = regionMode;
            block.GetIFRegionPrintingMode(r);
            IFTextRegionSettingInfos t;
            known(t);
            t._value = region;
            block.GetIFTextRegion(t);
        } else {
            BBlackManagementSettingInfos m;
            known(m);
            m._enumValue = management;
            block.GetBBlackManagement(m);
            IBRegionPrintingModeSettingInfos r;
            known(r);
            r._enumValue = regionMode;
            block.GetIBRegionPrintingMode(r);
            IBTextRegionSettingInfos t;
            known(t);
            t._value = region;
            block.GetIBTextRegion(t);
        }
    }
    static int checkedChoice(BlackAdjustment& block)
    {
        // QButtonGroup gives -1 while no button is checked, so a comparison with 0 or 1 also
        // proves that a choice was made.
        return block.blackElementsChoice()->buttonGroup()->checkedId();
    }
    static void choose(BlackAdjustment& block, int id)
    {
        // A click takes the operator's path through the button's signals, which setting the
        // checked state alone would not. The id must belong to a button of the group, since an
        // unknown id gives a null pointer here.
        block.blackElementsChoice()->buttonGroup()->button(id)->click();
    }

    SentSettings sent;
};

TEST_F(BlackAdjustmentTest, WithoutARibbonConfigurationTheBlockWaits)
{
    QWidget page;
    handler->getRibbonHandler()->setAutoRibbon(false);
    handler->getRibbonHandler()->setRibbonType(nuvara::Ribbon::Type(-1));
    const RibbonConfig* none = handler->getRibbonHandler()->getCurrentRibbonConfig();
    // Ribbon type -1 stands for no configuration. If the handler still returns a usable one, the
    // waiting state can't be reached, and the test is skipped instead of failing.
    if (none != nullptr && none->getRibbonType() != -1) {
        GTEST_SKIP() << "the handler keeps a configuration without a ribbon";
    }
    // The page is the parent and deletes the block. Having a parent also gives the isHidden check
    // its meaning: a child counts as hidden when it was hidden explicitly, whereas isVisible would
    // be false anyway on a page that is never shown.
    auto* block = new BlackAdjustmentFront(*handler, &page);
    EXPECT_TRUE(block->isHidden());
    auto* retry = block->findChild<ManagerTimer*>();
    ASSERT_NE(retry, nullptr);
    // While hidden for want of a configuration, the block keeps a 200 ms timer running. Were it
    // stopped, nothing in this test would bring the block back.
    EXPECT_TRUE(retry->isActive());
    EXPECT_EQ(retry->interval(), std::chrono::milliseconds(200));
}

TEST_F(BlackAdjustmentTest, TheFirstChoiceIsOnlyNotedTheNextOnesAreSent)
{
    const struct
    {
        bool front;
        int id;
        QStringList sends;
    } cases[] = {
        {true, 0, {"SetIFRegionPrintingMode(0)", "SetFBlackManagement(2)"}},
        {true, 1, {"SetIFRegionPrintingMode(1)", "SetFBlackManagement(1)"}},
        {false, 0, {"SetIBRegionPrintingMode(0)", "SetBBlackManagement(2)"}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<BlackAdjustment> block;
        if (c.front) {
            block = std::make_unique<BlackAdjustmentFront>(*handler, nullptr);
        } else {
            block = std::make_unique<BlackAdjustmentBack>(*handler, nullptr);
        }
        SentSettings recorded;
        recorded.watch(*block);
        // The other of the two ids is clicked first, so that the second click is a real change.
        // For id 0 this means clicking 1, which sends nothing, then 0, which sends region mode 0
        // followed by black management 2.
        choose(*block, 1 - c.id);
        EXPECT_TRUE(recorded.take().isEmpty()) << "first choice";
        choose(*block, c.id);
        EXPECT_EQ(recorded.take(), c.sends) << c.id;
    }
}

TEST_F(BlackAdjustmentTest, TheRefreshFromThePrintersAnswers)
{
    BlackAdjustmentFront block(*handler, nullptr);
    sent.watch(block);
    // Text in black, resin, a text region of blanks: composite outside,
    // the designer emptied, no threshold.
    answerAll(block, 2, 0, QStringLiteral("   "), true);
    EXPECT_EQ(checkedChoice(block), 0);
    EXPECT_TRUE(block.threshold()->isHidden());
    EXPECT_TRUE(block.thresholdLabel()->isHidden());
    // The emptied designer submits its empty list, which differs from the
    // blanks kept: text in black stays.
    const QStringList emptied = sent.take();
    // Fatal, because the next two checks index the list and would read past its end if fewer
    // settings had been sent.
    ASSERT_EQ(emptied.size(), 2) << emptied.join(' ').toStdString();
    EXPECT_EQ(emptied[0], "SetFBlackManagement(2)");
    EXPECT_TRUE(emptied[1].startsWith("SetIFTextRegion(")) << emptied[1].toStdString();

    // All black points: real black outside, the threshold row shown.
    FBlackManagementSettingInfos all;
    known(all);
    all._enumValue = 1;
    block.GetFBlackManagement(all);
    // Management 1 alone moves the choice to id 1 and brings back the threshold row that
    // management 2 had hidden; the region answers aren't repeated.
    EXPECT_EQ(checkedChoice(block), 1);
    EXPECT_FALSE(block.threshold()->isHidden());

    // The threshold answer is shown, not sent back.
    IFBlackLevelValueSettingInfos level;
    known(level);
    level._value = 249;
    block.GetIFBlackLevelValue(level);
    // The label shows 255 minus the level, so 249 reads as 6.
    EXPECT_EQ(block.threshold()->valueLabel()->text(), "RGB value: 6");
    // Empties the recorder of what the answers above caused, so that the next check sees the
    // threshold change alone.
    sent.take();
    block.threshold()->setThreshold(120);
    EXPECT_EQ(sent.take(), QStringList{"SetIFBlackLevelValue(120)"});
}

TEST_F(BlackAdjustmentTest, TheCustomAreas)
{
    BlackAdjustmentBack back(*handler, nullptr);
    sent.watch(back);
    answerAll(back, 2, 1, QStringLiteral("10x10x100x100"), false);
    sent.take();
    // The slot is called by its name as text. Renaming it or changing its argument type still
    // compiles, and the call then fails at run time.
    QMetaObject::invokeMethod(&back, "onChangeAreaList", Q_ARG(QString, QStringLiteral("10x10x100x100")));
    EXPECT_TRUE(sent.take().isEmpty()) << "the stored list";
    QMetaObject::invokeMethod(&back, "onChangeAreaList", Q_ARG(QString, QStringLiteral("20x20x200x200")));
    // A changed, non-empty list sends management 2 before the region text, whereas the identical
    // list above sent nothing.
    EXPECT_EQ(sent.take(), (QStringList{"SetBBlackManagement(2)", "SetIBTextRegion(\"20x20x200x200\")"}));

    BlackAdjustmentFront front(*handler, nullptr);
    SentSettings recorded;
    recorded.watch(front);
    answerAll(front, 2, 1, QStringLiteral("10x10x100x100"), true);
    recorded.take();
    QMetaObject::invokeMethod(&front, "onChangeAreaList", Q_ARG(QString, QString()));
    // An empty list means there are no text areas left, so management falls back to 1 and the
    // empty region is still written.
    EXPECT_EQ(recorded.take(), (QStringList{"SetFBlackManagement(1)", "SetIFTextRegion(\"\")"}));
    QMetaObject::invokeMethod(&front, "onChangeCardOrientation", Q_ARG(bool, true));
    EXPECT_EQ(recorded.take(), QStringList{"SetIGRegionOrientation(1)"});
    EXPECT_TRUE(front.isAreasRotated());
}

TEST_F(BlackAdjustmentTest, LinkingCopiesTheFrontAndLaterChangesGoToBothSides)
{
    BlackAdjustmentFront block(*handler, nullptr);
    sent.watch(block);
    answerAll(block, 2, 1, QStringLiteral("10x10x100x100"), true);
    IFBlackLevelValueSettingInfos level;
    known(level);
    level._value = 200;
    block.GetIFBlackLevelValue(level);
    sent.take();
    // The argument runs against intuition: false links the two sides and moves side() to 2, true
    // separates them and moves it back to 0.
    block.connectToVerso(false);
    EXPECT_EQ(block.side(), 2);
    // Linking writes the four values the front holds to the back and sends no front setting again.
    EXPECT_EQ(sent.take(), (QStringList{"SetIBRegionPrintingMode(1)", "SetIBTextRegion(\"10x10x100x100\")",
                                        "SetBBlackManagement(2)", "SetIBBlackLevelValue(200)"}));
    block.threshold()->setThreshold(180);
    EXPECT_EQ(sent.take(), (QStringList{"SetIFBlackLevelValue(180)", "SetIBBlackLevelValue(180)"}));
    // The refresh checked the choice's first id already.
    choose(block, 0);
    // The front's pair goes out complete before the back's, and within each pair the region mode
    // precedes the management.
    EXPECT_EQ(sent.take(), (QStringList{"SetIFRegionPrintingMode(0)", "SetFBlackManagement(2)",
                                        "SetIBRegionPrintingMode(0)", "SetBBlackManagement(2)"}));
    block.connectToVerso(true);
    EXPECT_EQ(block.side(), 0);
    block.threshold()->setThreshold(170);
    EXPECT_EQ(sent.take(), QStringList{"SetIFBlackLevelValue(170)"});
}

// A printer whose ribbons include one without K on the front: the Corvel 2
// on the emulator, with the model's ribbon table.
class BlackAdjustmentRibbonTest : public devicetest::EmulatedCorvel2Handler<>
{
protected:
    // This hides the base's function of the same name, and GoogleTest calls just this one, so the
    // base must be called explicitly. The ribbon table is static and may already be filled by
    // then, hence the test for empty.
    static void SetUpTestSuite()
    {
        if (DeviceConfig::_ribbons.isEmpty()) {
            DeviceConfig::initRibbonConfig();
        }
        EmulatedCorvel2Handler::SetUpTestSuite();
    }
};

TEST_F(BlackAdjustmentRibbonTest, TheBlockFollowsTheFrontsKPanel)
{
    QWidget page;
    SentSettings sent;
    auto* block = new BlackAdjustmentFront(*handler, &page);
    sent.watch(*block);
    block->uiAdvancedDisplay(true);
    ASSERT_TRUE(useFrontConfig(*handler, true)) << "the model has a colour and K front";
    EXPECT_FALSE(block->isHidden());
    EXPECT_TRUE(sent.take().isEmpty());

    ASSERT_TRUE(useFrontConfig(*handler, false)) << "the model has a colour front without K";
    EXPECT_TRUE(block->isHidden());
    // The helper has already emitted this signal once, so this is a repeat for an unchanged
    // configuration. Management 0 must still be sent a single time, on the change from K to no K.
    emit handler->getRibbonHandler()->onConfigChanged();
    EXPECT_EQ(sent.take(), QStringList{QStringLiteral("SetFBlackManagement(0)")}) << "once";

    ASSERT_TRUE(useFrontConfig(*handler, true));
    emit handler->getRibbonHandler()->onConfigChanged();
    // Going back to a front with K restores management 1, again on the change itself and not on
    // the repeated signal.
    EXPECT_EQ(sent.take(), QStringList{QStringLiteral("SetFBlackManagement(1)")}) << "once";
    EXPECT_FALSE(block->isHidden());
}

} // namespace
