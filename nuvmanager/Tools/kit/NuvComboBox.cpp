/*
 * Sets up a combo box with its own popup look and a delegate that tells separator rows from
 * ordinary ones. Ordinary rows go to the standard delegate code; separators get their own height
 * and line.
 */
#include "NuvComboBox.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QWheelEvent>

NuvComboBox::NuvComboBox(QWidget* parent) : QComboBox(parent)
{
    setItemDelegate(new NuvComboBoxDelegate(this));
    QWidget* popup = view()->window();
    popup->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    popup->setAttribute(Qt::WA_TranslucentBackground);
    setMaxVisibleItems(5);
    // Focus comes by click or Tab but not by the wheel.
    setFocusPolicy(Qt::StrongFocus);
}

void NuvComboBox::wheelEvent(QWheelEvent* event)
{
    // An ignored wheel event travels on to the parent widget, which can scroll.
    event->ignore();
}

bool NuvComboBoxDelegate::isSeparator(const QModelIndex& index)
{
    return index.data(Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator");
}

void NuvComboBoxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const
{
    if (!isSeparator(index)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QRect& row = option.rect;
    // A row 2 pixels high with its top at 10 has its bottom at 11, so the line falls at 10.
    const int middle = (row.top() + row.bottom()) / 2;
    painter->save();
    painter->setPen(QColor(0, 85, 146, qRound(0.25 * 255)));
    painter->drawLine(row.left(), middle, row.right(), middle);
    painter->restore();
}

QSize NuvComboBoxDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Width 0 leaves the width of the list to the other rows.
    return isSeparator(index) ? QSize(0, 2) : QStyledItemDelegate::sizeHint(option, index);
}
