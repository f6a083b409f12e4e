#pragma once

#include <QLayout>
#include <QList>
#include <QStyle>

// A layout that places its items left to right and wraps to a new line when
// the next item would pass the right edge; the first item of a line never
// wraps, so an item wider than the line gets a line of its own. Negative
// spacings come from the style, asked through each item's widget (such a
// layout holds widget items only). Owns its items.
class FlowLayout : public QLayout
{
public:
    // All four contents margins are `margin`; a negative spacing comes from
    // the style.
    FlowLayout(int margin, int horizontalSpacing, int verticalSpacing, QWidget* parent = nullptr);
    ~FlowLayout() override;

    void addItem(QLayoutItem* item) override;
    int horizontalSpacing() const;
    int verticalSpacing() const;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;
    QSize sizeHint() const override;
    QLayoutItem* takeAt(int index) override;

private:
    // Lays the items out in `rect` (only measuring when testOnly); the
    // height used.
    int doLayout(const QRect& rect, bool testOnly) const;
    int smartSpacing(QStyle::PixelMetric metric) const;

    QList<QLayoutItem*> _items;
    int _hSpace;
    int _vSpace;
};
