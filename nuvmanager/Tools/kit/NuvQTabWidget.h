#pragma once

#include <QList>
#include <QTabBar>
#include <QTabWidget>

// A tab bar whose tabs have the widths stored for them (index = tab index),
// or more where their icon and text need more.
class NuvQTabBar : public QTabBar
{
    Q_OBJECT

public:
    explicit NuvQTabBar(QWidget* parent = nullptr);

    // Each ignores an index outside the list.
    void addTabWidth(int index, int width);
    void removeTabWidth(int index);
    void setTabWidth(int index, int width);
    // Moves the tab and its width; nothing when an index is outside the list.
    void moveTab(int from, int to);
    // Moves only the width entry.
    void moveTabWidths(int from, int to);
    const QList<int>& tabWidths() const { return _widths; }

protected:
    QSize tabSizeHint(int index) const override;

private:
    bool _inList(int index) const { return index >= 0 && index < _widths.size(); }

    QList<int> _widths;
};

// A tab widget whose new tabs are 100 pixels wide until setTabWidth.
class NuvQTabWidget : public QTabWidget
{
    Q_OBJECT

public:
    explicit NuvQTabWidget(QWidget* parent = nullptr);

    NuvQTabBar* tabBar() const;
    void setTabBarObjectName(const QString& name);

    int addTab(QWidget* page, const QString& label);
    int addTab(QWidget* page, const QIcon& icon, const QString& label);
    int insertTab(int index, QWidget* page, const QString& label);
    int insertTab(int index, QWidget* page, const QIcon& icon, const QString& label);
    void removeTab(int index);
    // Stores storedTabWidth(width) for the tab.
    void setTabWidth(int index, int width);

    // The room a tab of text width `width` gets: narrow tabs proportionally
    // more around their text (0 gives 60, 100 gives 130).
    static int storedTabWidth(int width);

    static constexpr int kNewTabWidth = 100;

private:
    NuvQTabBar* _bar;
};
