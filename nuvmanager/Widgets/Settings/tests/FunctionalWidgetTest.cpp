// The settings block base on a real Corvel 2 device handler talking to the
// emulated printer behind a private cupsd: the availability rule over the
// handler's supported settings, the display rule of the two modes, the
// title part, and a block's own bindings (widgets offscreen).
#include "FunctionalWidget.h"
#include "KitFixture.h"

#include "EmulatedCorvel2Handler.h"
#include "NuvTranslatedControls.h"

#include <gtest/gtest.h>

#include <QBoxLayout>
#include <QLabel>
#include <QTest>

namespace {

using G = GenericInfos;

constexpr int kHangGuardMs = 60000;
// Types the Corvel 2 offers and two it has not (it prints no UV).
constexpr G::InfosType kBrightness = G::IT_FColorBrightnessSettingInfos;
constexpr G::InfosType kRectErr = G::IT_IGTextRectErrSettingInfos;
constexpr G::InfosType kUvBrightness = G::IT_FUvBrightnessSettingInfos;
constexpr G::InfosType kUvContrast = G::IT_FUvContrastSettingInfos;

// A block as the pages build them: it keeps its displayable flag and counts
// how often it is asked; it binds its map in its own constructor.
class Block : public FunctionalWidget
{
    Q_OBJECT

public:
    Block(DeviceLink& handler, const char* title, int advancedOnly, bool displayable,
          const QMap<G::InfosType, int>& requested = {}, const char* context = nullptr)
        : FunctionalWidget(handler, context, title, nullptr), _displayable(displayable)
    {
        _advancedOnly = advancedOnly;
        translateUi();
        setConnections(requested);
    }
    void translateUi() override
    {
        if (_titleSection != nullptr) {
            _titleSection->translateUi();
        }
    }
    bool isDisplayable() const override
    {
        ++asked;
        return _displayable;
    }
    void GetStatusInfos(const GenericInfos& infos) override { statuses += infos.isValidData() ? 1 : 0; }
    bool advancedMode() const { return _advancedMode; }

    mutable int asked = 0;
    int statuses = 0;

private:
    bool _displayable;
};

// A block that leaves its title to the base, as most blocks do.
class PlainBlock : public FunctionalWidget
{
    Q_OBJECT

public:
    PlainBlock(DeviceLink& handler, const char* title) : FunctionalWidget(handler, title, nullptr) {}
};

class FunctionalWidgetTest : public devicetest::EmulatedCorvel2Handler<>
{
protected:
    void SetUp() override
    {
        EmulatedCorvel2Handler::SetUp();
        if (IsSkipped()) {
            return;
        }
        for (G::InfosType type : {kBrightness, kRectErr}) {
            ASSERT_TRUE(handler->isSettingSupported(type)) << type;
        }
        for (G::InfosType type : {kUvBrightness, kUvContrast}) {
            ASSERT_FALSE(handler->isSettingSupported(type)) << type;
        }
    }
    void TearDown() override
    {
        QCoreApplication::removeTranslator(&catalogue);
        EmulatedCorvel2Handler::TearDown();
    }

    TableTranslator catalogue;
};

TEST_F(FunctionalWidgetTest, ABlockIsAvailableOnlyForASupportedSettingWithFlagFour)
{
    const struct
    {
        const char* name;
        QMap<G::InfosType, int> requested;
        bool available;
    } cases[] = {
        {"empty map", {}, false},
        {"supported without flag 4", {{kBrightness, 3}, {kRectErr, 1}, {G::IT_DeviceInfos, 1}}, false},
        {"only unsupported with flag 4", {{kUvBrightness, 7}, {kUvContrast, 4}}, false},
        {"unsupported with 4, supported without", {{kUvBrightness, 7}, {kBrightness, 3}}, false},
        {"one supported among unsupported", {{kUvBrightness, 7}, {kRectErr, 7}, {kUvContrast, 7}}, true},
        {"flag 4 alone", {{kBrightness, 4}}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FunctionalWidget::checkSettingsAvailability(*handler, c.requested), c.available) << c.name;
    }
}

TEST_F(FunctionalWidgetTest, TheDisplayRuleOfTheTwoModes)
{
    const struct
    {
        int advancedOnly;
        bool displayable;
        bool advanced;
        bool visible;
        int asked;
    } cases[] = {
        // In the simple mode an advanced-only block hides without asking.
        {1, true, false, false, 0},  {1, true, true, true, 1},   {1, false, true, false, 1},
        {0, false, false, false, 1}, {0, false, true, false, 1}, {0, true, false, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "advanced only " << c.advancedOnly << ", displayable "
                                          << c.displayable << ", advanced " << c.advanced);
        QWidget page;
        Block block(*handler, "Speed and temperature", c.advancedOnly, c.displayable);
        block.setParent(&page);
        block.setVisible(!c.visible);
        block.uiAdvancedDisplay(c.advanced);
        EXPECT_EQ(!block.isHidden(), c.visible);
        EXPECT_EQ(block.asked, c.asked);
        EXPECT_EQ(block.advancedMode(), c.advanced);
    }
}

TEST_F(FunctionalWidgetTest, TheTitlePartAndItsLine)
{
    for (const char* none : {static_cast<const char*>(nullptr), ""}) {
        Block block(*handler, none, 0, true);
        EXPECT_EQ(block.titleSection(), nullptr);
        EXPECT_EQ(block.contentsMargins(), QMargins(0, 0, 0, 0));
        block.setLineVisible(true);
        block.setTitle(QStringLiteral("Ignored"));
        EXPECT_EQ(block.contentsMargins(), QMargins(0, 0, 0, 0));
        EXPECT_EQ(block.mainLayout()->count(), 0);
    }

    catalogue.add("Block", "Speed and temperature", QStringLiteral("Vitesse et température"));
    catalogue.add("CommonTranslate", "GEN_InformationLbl", QStringLiteral("Informations"));
    QCoreApplication::installTranslator(&catalogue);
    Block titled(*handler, "Speed and temperature", 0, true);
    ASSERT_NE(titled.titleSection(), nullptr);
    EXPECT_EQ(titled.contentsMargins(), QMargins(0, 16, 0, 0));
    // The title section, then a spacing of 8.
    ASSERT_EQ(titled.mainLayout()->count(), 2);
    EXPECT_EQ(titled.mainLayout()->itemAt(0)->widget(), titled.titleSection());
    EXPECT_EQ(titled.mainLayout()->itemAt(1)->spacerItem()->sizeHint().height(), 8);
    EXPECT_EQ(titled.titleSection()->titleLabel()->text(), "Vitesse et température");
    auto* line = titled.titleSection()->findChild<QFrame*>("separatorLine");
    ASSERT_NE(line, nullptr);
    titled.setLineVisible(false);
    EXPECT_EQ(titled.contentsMargins(), QMargins(0, 0, 0, 0));
    EXPECT_TRUE(line->isHidden());
    titled.setLineVisible(true);
    EXPECT_EQ(titled.contentsMargins(), QMargins(0, 16, 0, 0));
    EXPECT_FALSE(line->isHidden());
    titled.setTitle(QStringLiteral("GEN_InformationLbl"));
    EXPECT_EQ(titled.titleSection()->titleLabel()->text(), "GEN_InformationLbl") << "shown unchanged";

    Block inContext(*handler, "GEN_InformationLbl", 0, true, {}, "CommonTranslate");
    EXPECT_EQ(inContext.titleSection()->titleLabel()->text(), "Informations");

    // Looked up under the block's own class once the block is whole: the
    // base's constructor only knows its own class.
    catalogue.add("PlainBlock", "Ribbon information", QStringLiteral("Informations du ruban"));
    PlainBlock plain(*handler, "Ribbon information");
    plain.ensurePolished();
    EXPECT_EQ(plain.titleSection()->titleLabel()->text().toStdString(), "Informations du ruban");
}

TEST_F(FunctionalWidgetTest, ABlockBindsItsMapToThePrinter)
{
    Block block(*handler, "Status", 0, true, {{G::IT_StatusInfos, 1}, {kBrightness, 7}, {kUvBrightness, 7}});
    emit block.AskStatusInfos();
    ASSERT_TRUE(QTest::qWaitFor([&] { return block.statuses > 0; }, kHangGuardMs));
}

} // namespace

#include "FunctionalWidgetTest.moc"
