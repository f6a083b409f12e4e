/*
 * Keeps a list of widths in step with the tabs of a tab widget and sizes the tabs from it. Adding,
 * inserting or removing a tab goes to Qt first, and the width entry then follows at the same
 * index, so tabs changed past these methods would leave the list out of step. tabSizeHint() reads
 * the list when Qt lays out the bar. New tabs start with kNewTabWidth as it is, while a width set
 * later goes through storedTabWidth().
 */
#include "NuvQTabWidget.h"

NuvQTabBar::NuvQTabBar(QWidget* parent) : QTabBar(parent) {}

void NuvQTabBar::addTabWidth(int index, int width)
{
    if (index >= 0 && index <= _widths.size()) {
        _widths.insert(index, width);
    }
}

void NuvQTabBar::removeTabWidth(int index)
{
    if (_inList(index)) {
        _widths.removeAt(index);
    }
}

void NuvQTabBar::setTabWidth(int index, int width)
{
    if (_inList(index)) {
        _widths[index] = width;
    }
}

void NuvQTabBar::moveTab(int from, int to)
{
    if (!_inList(from) || !_inList(to)) {
        return;
    }
    QTabBar::moveTab(from, to);
    _widths.move(from, to);
}

void NuvQTabBar::moveTabWidths(int from, int to)
{
    if (_inList(from) && _inList(to) && from != to) {
        _widths.move(from, to);
    }
}

QSize NuvQTabBar::tabSizeHint(int index) const
{
    // The stored width is the room asked for; a tab never gets less than its
    // icon and text need in the bar's own font, so that a longer translation
    // than the one the width was measured for is not cut at both ends.
    QSize size = QTabBar::tabSizeHint(index);
    if (_inList(index)) {
        size.setWidth(qMax(_widths[index], size.width()));
    }
    return size;
}

NuvQTabWidget::NuvQTabWidget(QWidget* parent) : QTabWidget(parent), _bar(new NuvQTabBar(this))
{
    setTabBar(_bar);
}

NuvQTabBar* NuvQTabWidget::tabBar() const
{
    return _bar;
}

void NuvQTabWidget::setTabBarObjectName(const QString& name)
{
    _bar->setObjectName(name);
}

int NuvQTabWidget::addTab(QWidget* page, const QString& label)
{
    const int index = QTabWidget::addTab(page, label);
    _bar->addTabWidth(index, kNewTabWidth);
    return index;
}

int NuvQTabWidget::addTab(QWidget* page, const QIcon& icon, const QString& label)
{
    const int index = QTabWidget::addTab(page, icon, label);
    _bar->addTabWidth(index, kNewTabWidth);
    return index;
}

int NuvQTabWidget::insertTab(int index, QWidget* page, const QString& label)
{
    // Qt appends when the index is out of range and returns the place it used, so the width goes
    // there. A null page gives -1, which addTabWidth() ignores.
    const int at = QTabWidget::insertTab(index, page, label);
    _bar->addTabWidth(at, kNewTabWidth);
    return at;
}

int NuvQTabWidget::insertTab(int index, QWidget* page, const QIcon& icon, const QString& label)
{
    const int at = QTabWidget::insertTab(index, page, icon, label);
    _bar->addTabWidth(at, kNewTabWidth);
    return at;
}

void NuvQTabWidget::removeTab(int index)
{
    QTabWidget::removeTab(index);
    _bar->removeTabWidth(index);
}

void NuvQTabWidget::setTabWidth(int index, int width)
{
    _bar->setTabWidth(index, storedTabWidth(width));
}

int NuvQTabWidget::storedTabWidth(int width)
{
    if (width >= 100) {
        return width + 30;
    }
    // The extra room shrinks as the text grows: 50 gives 50 + 15 + 30 = 95, and at 100 both
    // formulas meet at 130.
    return width + (3000 - 30 * width) / 100 + 30;
}
