#include "LayoutHelpers.h"

#include "ContextuelHelp.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>

namespace {

constexpr int kTitleTopMargin = 12;
constexpr int kTitleSpacing = 8;

// Style-sheet hook: a 6-pixel top margin.
constexpr const char* kTopMargined = "top-margined-8";

template <typename Layout>
Layout* newLayout()
{
    auto* layout = new Layout;
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

void addTitle(QBoxLayout* layout, QLabel* title, int topMargin)
{
    if (title != nullptr) {
        title->setContentsMargins(0, topMargin, 0, 0);
        layout->addWidget(title);
    }
}

// The grid cells of the pair form; a null widget keeps its column.
void fillGrid(QGridLayout* grid,
              std::initializer_list<std::initializer_list<std::pair<QWidget*, Qt::Alignment>>> rows,
              bool clearMargins)
{
    int row = 0;
    for (const auto& cells : rows) {
        int column = 0;
        for (const auto& [widget, alignment] : cells) {
            if (widget != nullptr) {
                if (clearMargins) {
                    widget->setContentsMargins(0, 0, 0, 0);
                }
                grid->addWidget(widget, row, column, alignment);
            }
            ++column;
        }
        ++row;
    }
}

QWidget* newSection()
{
    auto* section = new QWidget;
    section->setContentsMargins(0, 0, 0, 0);
    return section;
}

} // namespace

QHBoxLayout* addControlTitle(QBoxLayout* parent, QLabel* title, bool stretch)
{
    auto* row = newLayout<QHBoxLayout>();
    parent->addLayout(row);
    addTitle(row, title, kTitleTopMargin);
    if (stretch) {
        row->addStretch(1);
    }
    return row;
}

QVBoxLayout* addTitledVerticalControls(QBoxLayout* parent, QLabel* title,
                                       std::initializer_list<QWidget*> controls)
{
    auto* column = newLayout<QVBoxLayout>();
    parent->addLayout(column);
    addTitle(column, title, 0);
    for (QWidget* control : controls) {
        control->setProperty(kTopMargined, true);
        column->addWidget(control);
    }
    column->addStretch(1);
    return column;
}

QVBoxLayout* addTitledVerticalControls(QBoxLayout* parent, QLabel* title,
                                       std::initializer_list<std::pair<QWidget*, int>> controls)
{
    auto* column = newLayout<QVBoxLayout>();
    parent->addLayout(column);
    addTitle(column, title, kTitleTopMargin);
    for (const auto& [control, spacing] : controls) {
        control->setProperty(kTopMargined, true);
        column->addWidget(control);
        column->addSpacing(spacing);
    }
    return column;
}

QVBoxLayout* addTitledVerticalControls_WithVerticalHelps(
    QBoxLayout* parent, QLabel* title, std::initializer_list<std::pair<QWidget*, ContextuelHelp*>> controls)
{
    auto* column = newLayout<QVBoxLayout>();
    parent->addLayout(column);
    addTitle(column, title, kTitleTopMargin);
    for (const auto& [control, help] : controls) {
        control->setProperty(kTopMargined, true);
        column->addWidget(control);
        if (help != nullptr) {
            help->setContentsMargins(0, kTitleTopMargin, 0, 0);
            column->addWidget(help);
        }
    }
    return column;
}

QHBoxLayout* addTitledHorizontalControls(QBoxLayout* parent, QLabel* title,
                                         std::initializer_list<QWidget*> controls, int spacing)
{
    QBoxLayout* holder = parent;
    if (title != nullptr) {
        holder = newLayout<QVBoxLayout>();
        parent->addLayout(holder);
        addTitle(holder, title, 0);
    }
    if (controls.size() == 0) {
        return nullptr;
    }
    auto* row = newLayout<QHBoxLayout>();
    holder->addLayout(row);
    const int top = title != nullptr ? 6 : 12;
    for (QWidget* control : controls) {
        control->setContentsMargins(0, top, spacing, 0);
        row->addWidget(control);
    }
    return row;
}

QHBoxLayout* addTitledHorizontalControls(QBoxLayout* parent, QLabel* title,
                                         std::initializer_list<std::pair<QWidget*, int>> controls)
{
    QBoxLayout* holder = parent;
    if (title != nullptr) {
        holder = newLayout<QVBoxLayout>();
        parent->addLayout(holder);
        addTitle(holder, title, kTitleTopMargin);
    }
    auto* row = newLayout<QHBoxLayout>();
    holder->addLayout(row);
    const int top = title != nullptr ? 6 : 12;
    for (const auto& [control, spacing] : controls) {
        control->setContentsMargins(0, top, spacing, 0);
        row->addWidget(control);
    }
    return row;
}

QHBoxLayout*
addTitledHorizontalControls(QBoxLayout* parent, QLabel* title,
                            std::initializer_list<std::tuple<QWidget*, int, Qt::Alignment>> controls)
{
    if (title != nullptr) {
        auto* column = newLayout<QVBoxLayout>();
        parent->addLayout(column);
        addTitle(column, title, 0);
    }
    parent->addSpacing(kTitleSpacing);
    if (controls.size() == 0) {
        return nullptr;
    }
    auto* row = newLayout<QHBoxLayout>();
    parent->addLayout(row);
    for (const auto& [control, spacing, alignment] : controls) {
        control->setContentsMargins(0, 0, 0, 0);
        row->addWidget(control, 0, alignment);
        row->addSpacing(spacing);
    }
    return row;
}

QGridLayout*
addGridedControls(QBoxLayout* parent,
                  std::initializer_list<std::initializer_list<std::pair<QWidget*, Qt::Alignment>>> rows)
{
    auto* grid = newLayout<QGridLayout>();
    parent->addLayout(grid);
    fillGrid(grid, rows, false);
    return grid;
}

QWidget* createVerticalSection(QLabel* title, std::initializer_list<QWidget*> controls)
{
    QWidget* section = newSection();
    auto* column = newLayout<QVBoxLayout>();
    column->setSpacing(0);
    section->setLayout(column);
    addTitle(column, title, 0);
    for (QWidget* control : controls) {
        if (control != nullptr) {
            control->setContentsMargins(0, 6, 0, 0);
            column->addWidget(control);
        }
    }
    return section;
}

QWidget* createHorizontalSection(QLabel* title, std::initializer_list<QWidget*> controls, int spacing,
                                 Qt::Alignment alignment, bool stretch)
{
    QWidget* section = newSection();
    auto* row = newLayout<QHBoxLayout>();
    row->setSpacing(0);
    if (title != nullptr) {
        auto* column = newLayout<QVBoxLayout>();
        column->setSpacing(0);
        section->setLayout(column);
        addTitle(column, title, 0);
        column->addSpacing(kTitleSpacing);
        column->addLayout(row);
    } else {
        section->setLayout(row);
    }
    for (QWidget* control : controls) {
        if (control == nullptr) {
            continue;
        }
        control->setContentsMargins(0, 0, 0, 0);
        row->addWidget(control, 0, alignment);
        row->addSpacing(spacing);
    }
    if (stretch) {
        row->addStretch(1);
    }
    return section;
}

QWidget*
createGridSection(std::initializer_list<std::initializer_list<std::pair<QWidget*, Qt::Alignment>>> rows,
                  int verticalSpacing, int horizontalSpacing)
{
    QWidget* section = newSection();
    auto* grid = newLayout<QGridLayout>();
    grid->setVerticalSpacing(verticalSpacing);
    grid->setHorizontalSpacing(horizontalSpacing);
    section->setLayout(grid);
    fillGrid(grid, rows, true);
    return section;
}

QWidget* createGridSection(
    std::initializer_list<std::initializer_list<std::tuple<QWidget*, int, int, Qt::Alignment>>> rows,
    int verticalSpacing, int horizontalSpacing)
{
    QWidget* section = newSection();
    auto* grid = newLayout<QGridLayout>();
    grid->setVerticalSpacing(verticalSpacing);
    grid->setHorizontalSpacing(horizontalSpacing);
    section->setLayout(grid);
    int row = 0;
    for (const auto& cells : rows) {
        int column = 0;
        for (const auto& [widget, rowSpan, columnSpan, alignment] : cells) {
            if (widget != nullptr) {
                grid->addWidget(widget, row, column, rowSpan, columnSpan, alignment);
            }
            ++column;
        }
        ++row;
    }
    return section;
}
