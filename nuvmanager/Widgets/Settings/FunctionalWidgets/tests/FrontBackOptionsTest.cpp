// The front / back options block on a Corvel 2 (flip module fitted) through
// its real device handler on the emulator: shown only with the flip
// module, the check box writing Duplex and reading it back, the selector
// built from the ribbon in force (selector alone for one combination,
// captions and pictures for more), the pictures of the combination in
// force, and nothing written by a value from the printer or by a rebuild.
#include "FrontBackOptions.h"

#include "DeviceConfig.h"
#include "EmulatedPrinterSet.h"
#include "GlobalTranslator.h"
#include "InfosHandler.h"
#include "NuvComboBox.h"
#include "NuvTranslatedControls.h"
#include "RibbonConfig.h"
#include "RibbonHandler.h"
#include "RibbonReal.h"
#include "SettingInfos.h"

#include <nuvtest/LogCapture.h>

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTest>

#include <InfosClasses.h>

namespace {

using blockstest::kCorvel2;
using blockstest::kHangGuardMs;
using blockstest::SentSettings;
using G = GenericInfos;

template <typename Infos>
void deliverThrice(void (RibbonHandler::*slot)(const GenericInfos&), RibbonHandler& ribbons, int value)
{
    // The handler's first deliveries only initialise it.
    for (int i = 0; i < 3; ++i) {
        Infos infos;
        infos._valueKnown = true;
        infos._defaultKnown = true;
        infos._enumValue = value;
        (ribbons.*slot)(infos);
    }
}

// Puts the model's ribbon with its combination `id` in force, printing
// both sides, and announces it.
void useRibbon(RibbonHandler& ribbons, const RibbonReal& ribbon, int id)
{
    deliverThrice<DuplexSettingInfos>(&RibbonHandler::GetDuplex, ribbons, 1);
    ribbons.setAutoRibbon(false);
    ribbons.setRibbonType(ribbon._type);
    ribbons.setCurrentDuplexID(nuvara::Ribbon::Config::Type(id));
    emit ribbons.onConfigChanged();
}

// The first of the model's ribbons with `count` combinations (or at least
// that many for a negative count), null when there is none.
const RibbonReal* ribbonWith(RibbonHandler& ribbons, int count)
{
    for (const RibbonReal* ribbon : ribbons.getModelRibbons()) {
        if (ribbon == nullptr || ribbon->_type == nuvara::Ribbon::Type(-1)) {
            continue;
        }
        const int n = int(ribbon->_configs.size());
        if (count < 0 ? n >= -count : n == count) {
            return ribbon;
        }
    }
    return nullptr;
}

QStringList entries(const NuvQComboBox& combo)
{
    QStringList texts;
    for (int i = 0; i < combo.comboBox()->count(); ++i) {
        texts << combo.comboBox()->itemText(i);
    }
    return texts;
}

QImage expectedPicture(const QString& label)
{
    return QPixmap(FrontBackOptions::picturePath(label))
        .scaled(FrontBackOptions::kPictureWidth, FrontBackOptions::kPictureHeight, Qt::KeepAspectRatio,
                Qt::SmoothTransformation)
        .toImage();
}

QImage shown(const QLabel& picture)
{
    return picture.pixmap().toImage();
}

// Which of selector, caption, side captions and pictures are shown.
struct Shown
{
    bool selector;
    bool details;
};

Shown shownOf(const FrontBackOptions& block)
{
    const bool details = !block.combinationLabel()->isHidden();
    EXPECT_EQ(!block.frontLabel()->isHidden(), details);
    EXPECT_EQ(!block.backLabel()->isHidden(), details);
    EXPECT_EQ(!block.frontPicture()->isHidden(), details);
    EXPECT_EQ(!block.backPicture()->isHidden(), details);
    return {!block.combinationSelector()->isHidden(), details};
}

class FrontBackOptionsTest : public blockstest::EmulatedPrinterSet
{
protected:
    static void SetUpTestSuite()
    {
        // The ribbon table, as the manager loads it at start-up.
        if (DeviceConfig::_ribbons.isEmpty()) {
            DeviceConfig::initRibbonConfig();
        }
        EmulatedPrinterSet::SetUpTestSuite();
    }
    void SetUp() override
    {
        EmulatedPrinterSet::SetUp();
        GlobalTranslator::changeLanguage(LangEnglish, true);
    }
    void TearDown() override
    {
        (void)emulatorOf(kCorvel2).printer().raiseFlag("CFG_FLIP");
        EmulatedPrinterSet::TearDown();
    }
};

TEST(FrontBackOptionsTables, TheRequestedSettings)
{
    EXPECT_EQ(FrontBackOptions::_requestedSettings, (QMap<G::InfosType, int>{
                                                        {G::IT_DeviceInfos, 1},
                                                        {G::IT_StatusInfos, 1},
                                                        {G::IT_DuplexSettingInfos, 7},
                                                        {G::IT_IGDuplexPresetSettingInfos, 6},
                                                    }));
    EXPECT_EQ(FrontBackOptions::picturePath("YMCKO"), ":/images/ribbons/ribbon_YMCKO.png");
}

TEST_F(FrontBackOptionsTest, TheBlockIsShownOnlyWithTheFlipModule)
{
    DeviceHandler& corvel = handlerOf(kCorvel2);
    RibbonHandler& ribbons = *corvel.getRibbonHandler();
    FrontBackOptions block(corvel, nullptr);
    EXPECT_EQ(block.titleSection()->titleLabel()->text(), "Front / Back options");
    EXPECT_EQ(block.duplexCheckBox()->objectName(), "duplexActivationCheckbox");
    EXPECT_EQ(block.duplexCheckBox()->text(), "Enable dual side printing (Front / Back printing)");
    EXPECT_EQ(block.combinationSelector()->objectName(), "duplexConfigurationComboBox");
    EXPECT_EQ(block.combinationLabel()->text(), "Front / Back combination");
    EXPECT_EQ(block.frontLabel()->text(), "Front");
    EXPECT_EQ(block.backLabel()->text(), "Back");
    EXPECT_EQ(block.displayLevel(), 0) << "both displays";
    EXPECT_TRUE(block.isHidden()) << "until the printer tells of its flip module";
    EXPECT_FALSE(block.isDisplayable());
    SentSettings sent;
    sent.watch(block);

    // The emulated printer has its flip module.
    emit block.AskDeviceInfos();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !block.isHidden(); }, kHangGuardMs));
    EXPECT_TRUE(block.isDisplayable());
    block.uiAdvancedDisplay(false);
    EXPECT_FALSE(block.isHidden());

    // A combination other than the default in force on both sides.
    const RibbonReal* ribbon = ribbonWith(ribbons, -2);
    ASSERT_NE(ribbon, nullptr) << "the model has a ribbon with combinations";
    int other = -1;
    for (auto it = ribbon->_configs.cbegin(); it != ribbon->_configs.cend(); ++it) {
        if (it.value() != ribbon->_defaultConfig) {
            other = int(it.key());
        }
    }
    ASSERT_NE(other, -1);
    useRibbon(ribbons, *ribbon, other);
    ASSERT_EQ(ribbons.getCurrentRibbonConfig(), ribbon->_configs.value(nuvara::Ribbon::Config::Type(other)));

    // Without the flip module: hidden, and the ribbon handler prints one
    // side again, with nothing written.
    ASSERT_TRUE(emulatorOf(kCorvel2).printer().clearFlag("CFG_FLIP"));
    emit block.AskDeviceInfos();
    ASSERT_TRUE(QTest::qWaitFor([&] { return block.isHidden(); }, kHangGuardMs));
    EXPECT_FALSE(block.isDisplayable());
    EXPECT_EQ(ribbons.getCurrentRibbonConfig(), ribbon->_defaultConfig);
    block.uiAdvancedDisplay(true);
    EXPECT_TRUE(block.isHidden());
    EXPECT_TRUE(sent.take().isEmpty());
}

TEST_F(FrontBackOptionsTest, TheCheckBoxWritesDuplexAndReadsItBack)
{
    DeviceHandler& corvel = handlerOf(kCorvel2);
    FrontBackOptions block(corvel, nullptr);
    SentSettings sent;
    sent.watch(block);
    QTemporaryDir logs;
    const nuvtest::LogCapture capture(logs.filePath("log.txt").toStdString(), Poco::Message::PRIO_TRACE,
                                      "%s|%U|%t", Poco::Message::PRIO_TRACE);

    block.duplexCheckBox()->click();
    EXPECT_EQ(sent.take(), QStringList{"SetDuplex(1)"});
    EXPECT_TRUE(block.dualSideChecked());
    block.duplexCheckBox()->click();
    EXPECT_EQ(sent.take(), QStringList{"SetDuplex(0)"});
    block.duplexCheckBox()->click();
    EXPECT_EQ(sent.take(), QStringList{"SetDuplex(1)"});
    const std::string text = capture.text();
    // The manager's logger, with the block's source file.
    const std::string source = "NuvManager|FrontBackOptions.cpp|";
    const std::string on = source + "[FrontBackOptions::onDuplexActivationChange] SetDuplex --> true";
    const std::string off = source + "[FrontBackOptions::onDuplexActivationChange] SetDuplex --> false";
    ASSERT_NE(text.find(on), std::string::npos) << text;
    EXPECT_NE(text.find(off, text.find(on)), std::string::npos) << text;

    // What the box shows comes from the printer: shown stale, then read
    // back through the handler as written.
    {
        const QSignalBlocker blocker(block.duplexCheckBox());
        block.duplexCheckBox()->setChecked(false);
    }
    emit block.AskDuplex();
    ASSERT_TRUE(QTest::qWaitFor([&] { return block.duplexCheckBox()->isChecked(); }, kHangGuardMs));
    EXPECT_TRUE(block.dualSideChecked());
    EXPECT_TRUE(sent.take().isEmpty()) << "receiving Duplex never writes it back";

    // A value of the printer: shown, nothing written; a delivery without
    // the printer's value changes nothing.
    DuplexSettingInfos duplex;
    duplex._valueKnown = true;
    duplex._enumValue = 0;
    block.GetDuplex(duplex);
    EXPECT_FALSE(block.duplexCheckBox()->isChecked());
    EXPECT_FALSE(block.dualSideChecked());
    duplex._valueKnown = false;
    duplex._enumValue = 1;
    block.GetDuplex(duplex);
    EXPECT_FALSE(block.duplexCheckBox()->isChecked());
    EXPECT_TRUE(sent.take().isEmpty());
    block.duplexCheckBox()->click();
    EXPECT_EQ(sent.take(), QStringList{"SetDuplex(1)"});
}

TEST_F(FrontBackOptionsTest, TheSelectorAndPicturesFollowTheRibbonInForce)
{
    DeviceHandler& corvel = handlerOf(kCorvel2);
    RibbonHandler& ribbons = *corvel.getRibbonHandler();
    FrontBackOptions block(corvel, nullptr);
    SentSettings sent;
    sent.watch(block);
    EXPECT_EQ(block.combinationSelector()->comboBox()->count(), 0);
    EXPECT_FALSE(shownOf(block).selector) << "no ribbon known yet";

    const RibbonReal* several = ribbonWith(ribbons, -2);
    ASSERT_NE(several, nullptr);
    // The selector lists the combinations in id order, "front / back";
    // the one in force is selected without a write.
    const int last = int(several->_configs.lastKey());
    useRibbon(ribbons, *several, last);
    QStringList expected;
    for (const RibbonConfig* config : several->_configs) {
        expected << config->getRectoLabel(false) + " / " + config->getVersoLabel(false);
    }
    EXPECT_EQ(entries(*block.combinationSelector()), expected);
    EXPECT_EQ(block.combinationSelector()->getID(), last);
    const RibbonConfig* config = ribbons.getCurrentRibbonConfig();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->_configType, last);
    EXPECT_FALSE(shown(*block.frontPicture()).isNull());
    EXPECT_EQ(shown(*block.frontPicture()), expectedPicture(config->getRectoLabel(true)));
    EXPECT_EQ(shown(*block.backPicture()), expectedPicture(config->getVersoLabel(true)));
    EXPECT_LE(block.frontPicture()->pixmap().width(), FrontBackOptions::kPictureWidth);
    EXPECT_LE(block.frontPicture()->pixmap().height(), FrontBackOptions::kPictureHeight);
    EXPECT_TRUE(sent.take().isEmpty()) << "a rebuild writes nothing";

    // Box clear: nothing of the selector is shown; checked: everything.
    EXPECT_FALSE(shownOf(block).selector);
    EXPECT_FALSE(shownOf(block).details);
    block.duplexCheckBox()->click();
    EXPECT_EQ(sent.take(), QStringList{"SetDuplex(1)"});
    EXPECT_TRUE(shownOf(block).selector);
    EXPECT_TRUE(shownOf(block).details);

    // The operator's combination: written at once, every choice.
    const int first = int(several->_configs.firstKey());
    QComboBox* combo = block.combinationSelector()->comboBox();
    combo->setCurrentIndex(combo->findData(first));
    EXPECT_EQ(sent.take(), QStringList{QStringLiteral("SetIGDuplexPreset(%1)").arg(first)});
    // The handler follows the written preset; its pictures follow.
    ribbons.setCurrentDuplexID(nuvara::Ribbon::Config::Type(first));
    emit ribbons.onConfigChanged();
    const RibbonConfig* chosen = ribbons.getCurrentRibbonConfig();
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(block.combinationSelector()->getID(), first);
    EXPECT_EQ(shown(*block.frontPicture()), expectedPicture(chosen->getRectoLabel(true)));
    EXPECT_EQ(shown(*block.backPicture()), expectedPicture(chosen->getVersoLabel(true)));
    EXPECT_TRUE(sent.take().isEmpty());

    // Rewritable cards: nothing of the selector whatever the box says.
    deliverThrice<GPrintingModeSettingInfos>(&RibbonHandler::GetGPrintingMode, ribbons, 1);
    ASSERT_TRUE(ribbons.isRWMode());
    emit ribbons.onConfigChanged();
    EXPECT_TRUE(block.rewritableMode());
    EXPECT_FALSE(shownOf(block).selector);
    EXPECT_FALSE(shownOf(block).details);
    deliverThrice<GPrintingModeSettingInfos>(&RibbonHandler::GetGPrintingMode, ribbons, 0);
    emit ribbons.onConfigChanged();
    EXPECT_TRUE(shownOf(block).details);

    // A ribbon with one combination: the selector alone.
    const RibbonReal* single = ribbonWith(ribbons, 1);
    ASSERT_NE(single, nullptr);
    useRibbon(ribbons, *single, int(single->_configs.firstKey()));
    EXPECT_EQ(block.combinationSelector()->comboBox()->count(), 1);
    EXPECT_TRUE(shownOf(block).selector);
    EXPECT_FALSE(shownOf(block).details);
    block.duplexCheckBox()->click();
    EXPECT_EQ(sent.take(), QStringList{"SetDuplex(0)"});
    EXPECT_FALSE(shownOf(block).selector);
    EXPECT_TRUE(sent.take().isEmpty());
}

TEST_F(FrontBackOptionsTest, EveryCombinationOfSeveralHasItsPictures)
{
    // The pictures are shown for ribbons of several combinations: each of
    // their side labels has its picture, for every model.
    for (auto model = DeviceConfig::_ribbons.cbegin(); model != DeviceConfig::_ribbons.cend(); ++model) {
        for (const RibbonReal* ribbon : model.value()) {
            if (ribbon == nullptr || ribbon->_configs.size() < 2) {
                continue;
            }
            for (const RibbonConfig* config : ribbon->_configs) {
                for (const QString& label : {config->getRectoLabel(true), config->getVersoLabel(true)}) {
                    EXPECT_FALSE(QPixmap(FrontBackOptions::picturePath(label)).isNull())
                        << "model " << int(model.key()) << ", " << label.toStdString();
                }
            }
        }
    }
}

TEST_F(FrontBackOptionsTest, AMissingPictureLeavesAnEmptyPicture)
{
    DeviceHandler& corvel = handlerOf(kCorvel2);
    RibbonHandler& ribbons = *corvel.getRibbonHandler();
    FrontBackOptions block(corvel, nullptr);
    const RibbonReal* several = ribbonWith(ribbons, -2);
    ASSERT_NE(several, nullptr);
    useRibbon(ribbons, *several, int(several->_configs.firstKey()));
    ASSERT_FALSE(shown(*block.frontPicture()).isNull());
    // A ribbon whose panels have no picture of ours (a named colour).
    const RibbonReal* named = nullptr;
    for (const RibbonReal* ribbon : ribbons.getModelRibbons()) {
        if (ribbon != nullptr && ribbon->_defaultConfig != nullptr &&
            QPixmap(FrontBackOptions::picturePath(ribbon->_defaultConfig->getRectoLabel(true))).isNull()) {
            named = ribbon;
        }
    }
    ASSERT_NE(named, nullptr);
    useRibbon(ribbons, *named, int(named->_defaultConfig->_configType));
    EXPECT_TRUE(shown(*block.frontPicture()).isNull());
}

} // namespace
