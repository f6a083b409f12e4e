// The black dot threshold row on the model handlers of three models: the
// range and default of the model's table (or the global ones where the
// table lacks the setting), the restore button, the RGB label and the names.
#include "BlackDotThresholdSlider.h"
#include "BlackDotThresholdWidget.h"

#include "DeviceHandlerFixture.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>

namespace {

using devicehandlertest::handlerOf;

TEST(BlackDotThresholdTest, TheRangeAndDefaultAreTheModels)
{
    const struct
    {
        const char* handler;
        int model;
        int minimum;
        int maximum;
        int level;
        const char* label;
    } cases[] = {
        {"Corvel2", 0, 1, 255, 249, "RGB value: 6"},
        {"Holma", 0, 1, 255, 254, "RGB value: 1"},
        // No settings table: the global definition.
        {"DeviceHandler", NUVARA_MODEL_INVALIDMODEL, 1, 255, 249, "RGB value: 6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handler);
        const std::unique_ptr<DeviceHandler> handler = handlerOf(c.handler, c.model);
        BlackDotThresholdWidget row(*handler, nullptr);
        EXPECT_EQ(row.slider()->slider()->minimum(), c.minimum);
        EXPECT_EQ(row.slider()->slider()->maximum(), c.maximum);
        EXPECT_EQ(row.getThreshold(), c.level);
        EXPECT_EQ(row.valueLabel()->text(), c.label);

        // The restore button puts the model's default back.
        QSignalSpy changed(&row, &BlackDotThresholdWidget::thresholdChanged);
        row.setThreshold(120);
        EXPECT_EQ(row.valueLabel()->text(), "RGB value: 135");
        QTest::mouseClick(row.restoreButton(), Qt::LeftButton);
        EXPECT_EQ(row.getThreshold(), c.level);
        EXPECT_EQ(row.valueLabel()->text(), c.label);
        ASSERT_EQ(changed.count(), 2);
        EXPECT_EQ(changed.at(0).at(0).toInt(), 120);
        EXPECT_EQ(changed.at(1).at(0).toInt(), c.level);
    }
}

TEST(BlackDotThresholdTest, ARangeAndValueFromTheBlockAndBlockedSignals)
{
    const std::unique_ptr<DeviceHandler> handler = handlerOf("Corvel2");
    BlackDotThresholdWidget row(*handler, nullptr);
    QSignalSpy changed(&row, &BlackDotThresholdWidget::thresholdChanged);
    row.setThreshold(10, 200, 150);
    EXPECT_EQ(row.slider()->slider()->minimum(), 10);
    EXPECT_EQ(row.slider()->slider()->maximum(), 200);
    EXPECT_EQ(row.getThreshold(), 150);
    EXPECT_EQ(row.valueLabel()->text(), "RGB value: 105");
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 150);

    // Blocked by the block applying a printer's answer: nothing goes out.
    row.blockSignals(true);
    row.setThreshold(60);
    row.blockSignals(false);
    EXPECT_EQ(row.valueLabel()->text(), "RGB value: 195");
    EXPECT_EQ(changed.count(), 1);
}

TEST(BlackDotThresholdTest, NamesFromThePrefix)
{
    const std::unique_ptr<DeviceHandler> handler = handlerOf("Corvel2");
    BlackDotThresholdWidget row(*handler, nullptr);
    EXPECT_EQ(row.slider()->objectName(), "frontBlackDotThresholdSlider");
    row.setObjectsName(QStringLiteral("backBlackDotThreshold"));
    EXPECT_EQ(row.slider()->objectName(), "backBlackDotThresholdSlider");
    EXPECT_EQ(row.valueLabel()->objectName(), "backBlackDotThresholdLabel");
    EXPECT_EQ(row.objectName(), "backBlackDotThresholdWidget");
    EXPECT_EQ(row.restoreButton()->objectName(), "restoreButtonCOLOR");
    EXPECT_EQ(row.slider()->slider()->objectName(), "blackDotThresholdSlider");
    EXPECT_EQ(row.slider()->width(), 255);
    EXPECT_GE(row.slider()->spinBox()->minimumWidth(), 50);

    // Each form of the slider names its inner slider.
    BlackDotThresholdSlider plain;
    BlackDotThresholdSlider kind(NuvSliderWidget::Contrast, 1, 20, 10);
    BlackDotThresholdSlider texts(QStringLiteral("Low"), QStringLiteral("High"), 1, 20, 10);
    for (BlackDotThresholdSlider* slider : {&plain, &kind, &texts}) {
        EXPECT_EQ(slider->slider()->objectName(), "blackDotThresholdSlider");
    }
    EXPECT_EQ(plain.getValue(), 10);
    EXPECT_EQ(plain.slider()->maximum(), 20);
}

} // namespace
