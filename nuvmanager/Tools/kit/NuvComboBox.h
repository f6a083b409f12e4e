#pragma once

#include <QComboBox>
#include <QStyledItemDelegate>

// The manager's styled combo box: a frameless translucent drop-down of at
// most five rows, separator rows drawn as thin lines, and no reaction to the
// mouse wheel (a wheel over it scrolls the page). GUI thread.
class NuvComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit NuvComboBox(QWidget* parent = nullptr);

protected:
    void wheelEvent(QWheelEvent* event) override;
};

// Draws a separator row (accessible description "separator", as
// insertSeparator stores it) as one line 2 pixels high.
class NuvComboBoxDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    static bool isSeparator(const QModelIndex& index);
};
