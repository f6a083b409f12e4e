// The layout functions' null and empty cases and margins, and the flow
// layout's sizes and wrapping (widgets offscreen).
#include "FlowLayout.h"
#include "LayoutHelpers.h"

#include <gtest/gtest.h>

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QStyle>
#include <QWidget>

#include <memory>

namespace {

// A widget of a fixed size, the size hint of its layout item.
QWidget* tile(int width, int height)
{
    // Made without a parent; adding it to a layout that sits on a widget makes it that widget's
    // child, which then deletes it.
    auto* widget = new QWidget;
    widget->setFixedSize(width, height);
    return widget;
}

// Gives each test a fresh widget with a vertical layout for the helpers to fill. The holder is
// declared before the layout built on it, and deletes the layout and the widgets added to it when
// the test ends.
class LayoutHelpers : public ::testing::Test
{
protected:
    QWidget holder;
    QVBoxLayout* parent = new QVBoxLayout(&holder);
};

TEST_F(LayoutHelpers, TitledHorizontalControlsWithoutControls)
{
    // Plain widgets: only the title column; no row.
    auto* title = new QLabel("Title");
    // A null return does not mean that nothing happened: the title has still been added to the
    // parent.
    EXPECT_EQ(addTitledHorizontalControls(parent, title, {}, 10), nullptr);
    ASSERT_EQ(parent->count(), 1);
    QLayout* column = parent->itemAt(0)->layout();
    ASSERT_NE(column, nullptr);
    ASSERT_EQ(column->count(), 1);
    EXPECT_EQ(column->itemAt(0)->widget(), title);
    // With neither title nor controls nothing is added, so the count stays at the 1 left by the
    // call above.
    EXPECT_EQ(addTitledHorizontalControls(parent, nullptr, {}, 10), nullptr);
    EXPECT_EQ(parent->count(), 1);

    // (widget, int) pairs: an empty row all the same.
    QHBoxLayout* row =
        addTitledHorizontalControls(parent, nullptr, std::initializer_list<std::pair<QWidget*, int>>{});
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->count(), 0);
    EXPECT_EQ(parent->count(), 2);

    // Tuples: the spacing of 8 goes to the parent even without a title.
    QVBoxLayout other;
    // The list type is written out because an empty brace list carries no element type to choose
    // an overload by.
    EXPECT_EQ(addTitledHorizontalControls(&other, nullptr,
                                          std::initializer_list<std::tuple<QWidget*, int, Qt::Alignment>>{}),
              nullptr);
    ASSERT_EQ(other.count(), 1);
    ASSERT_NE(other.itemAt(0)->spacerItem(), nullptr);
    EXPECT_EQ(other.itemAt(0)->spacerItem()->sizeHint().height(), 8);
}

TEST_F(LayoutHelpers, ControlsGetTheirMarginsAndTheStyleHook)
{
    auto* a = new QLabel("a");
    auto* b = new QLabel("b");
    QHBoxLayout* row = addTitledHorizontalControls(parent, new QLabel("Title"), {a, b}, 20);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->count(), 2);
    // QMargins reads left, top, right, bottom: the spacing of 20 becomes the control's right
    // margin, and the top margin under a title is 6.
    EXPECT_EQ(a->contentsMargins(), QMargins(0, 6, 20, 0));
    auto* c = new QLabel("c");
    (void)addTitledHorizontalControls(parent, nullptr, {c}, 4);
    // Without a title the top margin is 12 instead of 6; the spacing of 4 again lands on the
    // right.
    EXPECT_EQ(c->contentsMargins(), QMargins(0, 12, 4, 0));

    auto* title = new QLabel("Title");
    auto* d = new QLabel("d");
    QVBoxLayout* column = addTitledVerticalControls(parent, title, {std::pair<QWidget*, int>{d, 5}});
    EXPECT_EQ(title->contentsMargins(), QMargins(0, 12, 0, 0));
    // An unset property reads as false, so a missing hook fails here.
    EXPECT_TRUE(d->property("top-margined-8").toBool());
    // Title, control, its spacing; no stretch.
    ASSERT_EQ(column->count(), 3);
    // The height is the 5 paired with the control in the call.
    EXPECT_EQ(column->itemAt(2)->spacerItem()->sizeHint().height(), 5);

    auto* e = new QLabel("e");
    QVBoxLayout* helped = addTitledVerticalControls_WithVerticalHelps(
        parent, nullptr, {std::pair<QWidget*, ContextuelHelp*>{e, nullptr}});
    EXPECT_EQ(helped->count(), 1) << "a control without help is followed by nothing";

    QHBoxLayout* titleRow = addControlTitle(parent, nullptr, true);
    // A null title still leaves one item in the row, a spacer in place of a label.
    ASSERT_EQ(titleRow->count(), 1);
    EXPECT_NE(titleRow->itemAt(0)->spacerItem(), nullptr);
}

TEST_F(LayoutHelpers, ANullGridEntryKeepsItsColumn)
{
    auto* a = new QLabel("a");
    auto* b = new QLabel("b");
    // Four different values, so that a changed or swapped side shows.
    a->setContentsMargins(1, 2, 3, 4);
    // The outer list holds rows, the inner ones cells of a widget and its alignment. Row 0 is null
    // then a, so a must land in column 1 and not slide into column 0.
    QGridLayout* grid =
        addGridedControls(parent, {{{nullptr, Qt::AlignLeft}, {a, Qt::AlignRight}}, {{b, {}}}});
    EXPECT_EQ(grid->itemAtPosition(0, 0), nullptr);
    ASSERT_NE(grid->itemAtPosition(0, 1), nullptr);
    EXPECT_EQ(grid->itemAtPosition(0, 1)->widget(), a);
    EXPECT_EQ(grid->itemAtPosition(0, 1)->alignment(), Qt::AlignRight);
    EXPECT_EQ(grid->itemAtPosition(1, 0)->widget(), b);
    EXPECT_EQ(a->contentsMargins(), QMargins(1, 2, 3, 4)) << "the widgets keep their margins";

    auto* c = new QLabel("c");
    c->setContentsMargins(1, 2, 3, 4);
    // The pointer owns the section and, through it, the label its layout has made a child.
    std::unique_ptr<QWidget> section(createGridSection({{{nullptr, {}}, {c, {}}}}, 4, 6));
    auto* sectionGrid = qobject_cast<QGridLayout*>(section->layout());
    ASSERT_NE(sectionGrid, nullptr);
    EXPECT_EQ(sectionGrid->itemAtPosition(0, 1)->widget(), c);
    // Unlike addGridedControls, createGridSection resets the margins of its widgets: 1, 2, 3, 4
    // become zero.
    EXPECT_EQ(c->contentsMargins(), QMargins(0, 0, 0, 0));
    // The trailing numbers are the vertical spacing, then the horizontal one; they differ so that
    // a swap shows.
    EXPECT_EQ(sectionGrid->verticalSpacing(), 4);
    EXPECT_EQ(sectionGrid->horizontalSpacing(), 6);
}

TEST_F(LayoutHelpers, SectionsSkipNullControls)
{
    auto* a = new QLabel("a");
    std::unique_ptr<QWidget> vertical(createVerticalSection(nullptr, {a, nullptr}));
    // The section comes back without a parent, so the caller has to delete it or place it.
    EXPECT_EQ(vertical->parent(), nullptr);
    EXPECT_EQ(vertical->layout()->count(), 1);
    // The top margin is 6 here even without a title, where addTitledHorizontalControls gives 12.
    EXPECT_EQ(a->contentsMargins(), QMargins(0, 6, 0, 0));

    // Without a title the row is the widget's layout: control, spacing,
    // stretch; with one, the title, a spacing of 8 and the row.
    std::unique_ptr<QWidget> row(createHorizontalSection(nullptr, {nullptr, new QLabel("b")}, 12, {}, true));
    ASSERT_NE(qobject_cast<QHBoxLayout*>(row->layout()), nullptr);
    // The null control brings neither an item nor a spacing: the three items all belong to the one
    // label.
    EXPECT_EQ(row->layout()->count(), 3);
    std::unique_ptr<QWidget> titled(createHorizontalSection(new QLabel("Title"), {}, 12, {}, false));
    ASSERT_NE(qobject_cast<QVBoxLayout*>(titled->layout()), nullptr);
    ASSERT_EQ(titled->layout()->count(), 3);
    EXPECT_EQ(titled->layout()->itemAt(1)->spacerItem()->sizeHint().height(), 8);
    // With no controls and false as the last argument the row exists but is empty, with neither
    // spacing nor stretch.
    EXPECT_EQ(titled->layout()->itemAt(2)->layout()->count(), 0);
}

TEST(FlowLayoutTest, AnEmptyLayoutHasOnlyItsMargins)
{
    FlowLayout flow(0, 10, 10);
    flow.setContentsMargins(3, 5, 7, 11);
    // A default QSize is -1 by -1, and with no item to enlarge it the margins are added to that: 9
    // by 15.
    EXPECT_EQ(flow.minimumSize(), QSize(3 + 7 - 1, 5 + 11 - 1));
    EXPECT_EQ(flow.sizeHint(), flow.minimumSize());
    // The height for a width has no such -1: it is the top and bottom margins, 16.
    EXPECT_EQ(flow.heightForWidth(200), 5 + 11);
    EXPECT_EQ(flow.count(), 0);
    // Indexes out of range give null, which is how code walking a layout finds its end.
    EXPECT_EQ(flow.itemAt(0), nullptr);
    EXPECT_EQ(flow.takeAt(-1), nullptr);
    EXPECT_EQ(flow.takeAt(0), nullptr);
}

TEST(FlowLayoutTest, NegativeSpacingsComeFromTheParent)
{
    // With a negative spacing and no parent to ask, the answer stays -1.
    FlowLayout alone(0, -1, -1);
    EXPECT_EQ(alone.horizontalSpacing(), -1);
    EXPECT_EQ(alone.verticalSpacing(), -1);
    FlowLayout fixed(0, 0, 4);
    // Zero is a spacing in its own right; it does not fall back to the parent.
    EXPECT_EQ(fixed.horizontalSpacing(), 0);
    EXPECT_EQ(fixed.verticalSpacing(), 4);

    QWidget holder;
    auto* column = new QVBoxLayout(&holder);
    column->setSpacing(7);
    auto* inLayout = new FlowLayout(0, -1, -1);
    column->addLayout(inLayout);
    // The flow layout was built before it had a parent, so the 7 must be looked up when asked for,
    // not at construction.
    EXPECT_EQ(inLayout->horizontalSpacing(), 7);
    EXPECT_EQ(inLayout->verticalSpacing(), 7);
    QWidget other;
    auto* onWidget = new FlowLayout(0, -1, 3, &other);
    // Directly on a widget the fallback is the metric of that widget's style; the vertical spacing
    // given as 3 stands.
    EXPECT_EQ(onWidget->horizontalSpacing(),
              other.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, &other));
    EXPECT_EQ(onWidget->verticalSpacing(), 3);
}

TEST(FlowLayoutTest, ItemsWrapAndAWideItemTakesALineOfItsOwn)
{
    QWidget holder;
    auto* flow = new FlowLayout(5, 10, 10, &holder);
    QWidget* first = tile(100, 20);
    QWidget* second = tile(100, 30);
    QWidget* third = tile(100, 20);
    QWidget* wide = tile(400, 20);
    for (QWidget* widget : {first, second, third, wide}) {
        flow->addWidget(widget);
    }
    // The widest item (400) and the tallest (30), each with the margin of 5 on both sides.
    EXPECT_EQ(flow->minimumSize(), QSize(400 + 10, 30 + 10));
    // 230 wide: two tiles a line (5..105, 115..215 within 5..224).
    EXPECT_EQ(flow->heightForWidth(230), 5 + 30 + 10 + 20 + 10 + 20 + 5);
    EXPECT_EQ(second->pos(), QPoint(0, 0)) << "measuring moves nothing";
    flow->setGeometry(QRect(0, 0, 230, 200));
    EXPECT_EQ(first->geometry(), QRect(5, 5, 100, 20));
    EXPECT_EQ(second->geometry(), QRect(115, 5, 100, 30));
    // The next line starts below the tallest tile of the line above: 5 + 30 + 10 = 45.
    EXPECT_EQ(third->geometry(), QRect(5, 45, 100, 20));
    // 45 + 20 + 10 = 75. The item keeps its 400 although the line offers 220.
    EXPECT_EQ(wide->geometry(), QRect(5, 75, 400, 20));

    // Wider than the line on the first line: no empty line before it.
    QWidget other;
    auto* alone = new FlowLayout(0, 10, 10, &other);
    QWidget* big = tile(400, 20);
    alone->addWidget(big);
    alone->setGeometry(QRect(0, 0, 100, 100));
    EXPECT_EQ(big->geometry(), QRect(0, 0, 400, 20));
    // One line of 20; a wrap before the item would have added a gap of 10.
    EXPECT_EQ(alone->heightForWidth(100), 20);

    QLayoutItem* taken = flow->takeAt(3);
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->widget(), wide);
    EXPECT_EQ(flow->count(), 3);
    // takeAt hands the item to the caller. Deleting it leaves the widget alive, still a child of
    // the holder.
    delete taken;
}

} // namespace
