#pragma once

// The layout functions of the settings blocks: titled controls in columns,
// rows and grids with the program's fixed spacings. A null title means no
// title; controls are added in the order given. The add* functions put what
// they build into `parent` (which owns it); the create* functions return a
// new parentless widget for the caller to put into a layout.
#include <QWidget>
#include <Qt>

#include <initializer_list>
#include <tuple>
#include <utility>

class ContextuelHelp;
class QBoxLayout;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

// A row holding the title (top margin 12), then a stretch when asked.
QHBoxLayout* addControlTitle(QBoxLayout* parent, QLabel* title, bool stretch);

// A column: the title, each control marked "top-margined-8", a stretch.
QVBoxLayout* addTitledVerticalControls(QBoxLayout* parent, QLabel* title,
                                       std::initializer_list<QWidget*> controls);
// A column: the title (top margin 12), each control marked
// "top-margined-8" and followed by a spacing of its int.
QVBoxLayout* addTitledVerticalControls(QBoxLayout* parent, QLabel* title,
                                       std::initializer_list<std::pair<QWidget*, int>> controls);
// As above, each control followed by its help (top margin 12) when it has one.
QVBoxLayout* addTitledVerticalControls_WithVerticalHelps(
    QBoxLayout* parent, QLabel* title, std::initializer_list<std::pair<QWidget*, ContextuelHelp*>> controls);

// A row of controls, each with the right margin `spacing`, below the title
// when there is one; null when there are no controls (the title is added
// all the same).
QHBoxLayout* addTitledHorizontalControls(QBoxLayout* parent, QLabel* title,
                                         std::initializer_list<QWidget*> controls, int spacing);
// A row of controls, each with its own right margin; built also when empty.
QHBoxLayout* addTitledHorizontalControls(QBoxLayout* parent, QLabel* title,
                                         std::initializer_list<std::pair<QWidget*, int>> controls);
// The title, a spacing of 8 (with or without a title), then a row of
// controls each with its alignment and followed by a spacing of its int;
// null when there are no controls.
QHBoxLayout*
addTitledHorizontalControls(QBoxLayout* parent, QLabel* title,
                            std::initializer_list<std::tuple<QWidget*, int, Qt::Alignment>> controls);

// A grid: the i-th list is row i, its j-th entry column j; a null widget
// leaves its cell empty.
QGridLayout*
addGridedControls(QBoxLayout* parent,
                  std::initializer_list<std::initializer_list<std::pair<QWidget*, Qt::Alignment>>> rows);

// The title, then each control with a top margin of 6 (nulls are skipped).
QWidget* createVerticalSection(QLabel* title, std::initializer_list<QWidget*> controls);
// A row of the non-null controls with `alignment`, each followed by
// `spacing`, a stretch at the end when asked; below the title and a spacing
// of 8 when there is a title.
QWidget* createHorizontalSection(QLabel* title, std::initializer_list<QWidget*> controls, int spacing,
                                 Qt::Alignment alignment, bool stretch);
// A grid of the two spacings; cells as in addGridedControls, each placed
// widget without margins.
QWidget*
createGridSection(std::initializer_list<std::initializer_list<std::pair<QWidget*, Qt::Alignment>>> rows,
                  int verticalSpacing, int horizontalSpacing);
// As above, each entry with its row span, column span and alignment;
// widgets keep their margins.
QWidget* createGridSection(
    std::initializer_list<std::initializer_list<std::tuple<QWidget*, int, int, Qt::Alignment>>> rows,
    int verticalSpacing, int horizontalSpacing);
