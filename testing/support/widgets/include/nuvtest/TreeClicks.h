#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTreeWidget>

namespace nuvtest {

// Clicks, or double-clicks, the middle of a shown item's text, as the
// operator would. GUI thread.
inline void clickItem(QTreeWidget& tree, QTreeWidgetItem* item, bool twice = false)
{
    const QPoint at = tree.visualItemRect(item).center();
    if (twice) {
        QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, at);
    } else {
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, at);
    }
}

// What a group of a shown tree is after each gesture on its text, from an
// open and from a folded start: "open click: open, open double-click: open,
// folded click: open". The group is left open.
inline QString groupAfterClicks(QTreeWidget& tree, QTreeWidgetItem* group)
{
    const struct
    {
        bool open;
        bool twice;
    } gestures[] = {{true, false}, {true, true}, {false, false}};
    QStringList seen;
    for (const auto& g : gestures) {
        group->setExpanded(g.open);
        clickItem(tree, group, g.twice);
        seen << QStringLiteral("%1 %2: %3")
                    .arg(g.open ? "open" : "folded", g.twice ? "double-click" : "click",
                         group->isExpanded() ? "open" : "folded");
    }
    group->setExpanded(true);
    return seen.join(QStringLiteral(", "));
}

} // namespace nuvtest
