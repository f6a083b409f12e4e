// The updater's windows in both layout directions, under its style sheet:
// each icon button keeps its icon at the start of the direction, beside its
// text and never over it; the "go" chevron points the way the text reads;
// the suite's line of the status reads in the window's direction.

#include "KVDInstaller.h"
#include "MessageBoxDialogWidget.h"
#include "UpdaterStyle.h"
#include "UpdaterTestEnvironment.h"

#include <nuvcommon/BrandIdentity.h>
#include <nuvcommon/InstallStatusDialogWidget.h>
#include <nuvcommon/WindowedDialog.h>
#include <nuvtest/UpdaterDoubles.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

bool differs(QRgb a, QRgb b)
{
    constexpr int kTolerance = 40;
    return std::abs(qRed(a) - qRed(b)) > kTolerance || std::abs(qGreen(a) - qGreen(b)) > kTolerance ||
           std::abs(qBlue(a) - qBlue(b)) > kTolerance;
}

// Where a button draws its icon and its text: the icon is what the button
// paints on its background without text, the text what its text adds. Only
// the middle half of the rows is read, away from the rounded corners.
struct ButtonPicture
{
    QRect icon;
    QRect text;
    // Mean column of the icon's top quarter minus that of its middle rows:
    // below 0 for a chevron pointing right (›), above 0 for one pointing
    // left (‹).
    double tipSide = 0;
};

ButtonPicture picture(QPushButton& button)
{
    const QImage withText = button.grab().toImage();
    const QString text = button.text();
    button.setText(QString());
    const QImage iconOnly = button.grab().toImage();
    button.setText(text);
    const QRgb background = iconOnly.pixel(iconOnly.width() / 2, 3);
    ButtonPicture found;
    std::vector<QPoint> iconPixels;
    for (int y = iconOnly.height() / 4; y < iconOnly.height() * 3 / 4; ++y) {
        for (int x = 0; x < iconOnly.width(); ++x) {
            if (differs(iconOnly.pixel(x, y), background)) {
                found.icon |= QRect(x, y, 1, 1);
                iconPixels.push_back({x, y});
            } else if (differs(withText.pixel(x, y), iconOnly.pixel(x, y))) {
                found.text |= QRect(x, y, 1, 1);
            }
        }
    }
    double top = 0;
    double middle = 0;
    int topCount = 0;
    int middleCount = 0;
    for (const QPoint& p : iconPixels) {
        const int row = p.y() - found.icon.top();
        if (row < found.icon.height() / 4) {
            top += p.x();
            ++topCount;
        } else if (row >= found.icon.height() * 3 / 8 && row < found.icon.height() * 5 / 8) {
            middle += p.x();
            ++middleCount;
        }
    }
    if (topCount > 0 && middleCount > 0) {
        found.tipSide = top / topCount - middle / middleCount;
    }
    return found;
}

class LayoutDirectionTest : public ::testing::TestWithParam<Qt::LayoutDirection>
{
protected:
    void SetUp() override
    {
        QGuiApplication::setLayoutDirection(GetParam());
        applyUpdaterStyle();
    }
    void TearDown() override
    {
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        qApp->setStyleSheet(QString());
    }

    bool rightToLeft() const { return GetParam() == Qt::RightToLeft; }

    // The icon before the text in the reading direction, apart from it.
    void expectIconAtTheStart(QPushButton& button, const char* name) const
    {
        const ButtonPicture found = picture(button);
        ASSERT_FALSE(found.icon.isEmpty()) << name;
        ASSERT_FALSE(found.text.isEmpty()) << name;
        if (rightToLeft()) {
            EXPECT_GT(found.icon.left(), found.text.right()) << name;
        } else {
            EXPECT_LT(found.icon.right(), found.text.left()) << name;
        }
    }
    void expectChevronPointingAhead(QPushButton& button, const char* name) const
    {
        const ButtonPicture found = picture(button);
        if (rightToLeft()) {
            EXPECT_GT(found.tipSide, 0) << name;
        } else {
            EXPECT_LT(found.tipSide, 0) << name;
        }
    }

    nuvtest::NamedProcessFinder finder{"nuvmg-unused"};
    nuvtest::RecordingAppQuitter quitter;
    nuvtest::CountingRestarter restarter;
    nuvtest::PrivateRootAdminRunner runner{testRoot().root()};
    UpdaterPlatform platform{finder, quitter, restarter, runner, "nuvmanager"};
};

TEST_P(LayoutDirectionTest, RestartQuestionButtons)
{
    MessageBoxDialogWidget question(true);
    question.show();
    expectIconAtTheStart(*question.yesButton(), "Yes");
    expectIconAtTheStart(*question.cancelButton(), "No");
    expectChevronPointingAhead(*question.yesButton(), "Yes");
}

TEST_P(LayoutDirectionTest, StatusExitButtonAndSuiteLine)
{
    KVDInstaller installer("2.1.0", QString(), {}, platform);
    // The package is missing: the status shows the suite failed.
    ASSERT_FALSE(installer.checkPrerequisites());
    auto* status = installer.dialog()->findChild<InstallStatusDialogWidget*>();
    ASSERT_NE(status, nullptr);
    expectIconAtTheStart(*status->button(), "Exit");
    expectChevronPointingAhead(*status->button(), "Exit");
    const QLabel* suite = nullptr;
    for (const QLabel* label : status->findChildren<QLabel*>()) {
        if (label->text().contains(BrandIdentity::kSuiteNameFull)) {
            suite = label;
        }
    }
    ASSERT_NE(suite, nullptr);
    // Qt lays a plain text out in the direction of its first strong letter.
    EXPECT_EQ(suite->text().isRightToLeft(), rightToLeft());
}

INSTANTIATE_TEST_SUITE_P(BothDirections, LayoutDirectionTest,
                         ::testing::Values(Qt::LeftToRight, Qt::RightToLeft),
                         [](const ::testing::TestParamInfo<Qt::LayoutDirection>& info) {
                             return info.param == Qt::RightToLeft ? "RightToLeft" : "LeftToRight";
                         });

} // namespace
