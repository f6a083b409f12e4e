#pragma once

#include <nuvcommon/NuvQWidget.h>

class QGridLayout;
class QParallelAnimationGroup;
class QScrollArea;
class QToolButton;

// A collapsible section: a toggle button with the translated title over a
// content area that opens to the content's height. Starts collapsed. The
// title translates in the class name of the parent, which is required.
class NuvDropDownMenu : public NuvQWidget
{
    Q_OBJECT

public:
    NuvDropDownMenu(const char* title, int duration, QWidget* parent);

    void setContentLayout(QWidget* content, int extraSpace = 0);
    void setTitle(const QString& text);

    QToolButton* toggleButton() const { return _toggleButton; }
    QScrollArea* contentArea() const { return _contentArea; }
    QParallelAnimationGroup* animations() const { return _animations; }
    bool isExpanded() const { return _expanded; }
    int collapsedHeight() const { return _collapsedHeight; }

public slots:
    void toggle(bool expand);
    void adjustWidget();
    void updateHeights(int extraSpace = 0);
    void retranslate();

protected:
    void changeEvent(QEvent* event) override;

private:
    const char* _title;
    QWidget* _translator;
    QGridLayout* _grid = nullptr;
    QToolButton* _toggleButton = nullptr;
    QParallelAnimationGroup* _animations = nullptr;
    QScrollArea* _contentArea = nullptr;
    int _duration;
    int _collapsedHeight = 0;
    bool _expanded = false;
};
