/*
 * Opens and closes a section by animating heights. The constructor creates three animations, two
 * for the section's own maximum and minimum height and one for the content area's maximum height.
 * setContentLayout places the content and records the collapsed height, updateHeights derives the
 * start and end values from it, and toggle runs the group in the direction wanted. The title is
 * looked up again when the language changes.
 */
#include "NuvDropDownMenu.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QIcon>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QToolButton>

NuvDropDownMenu::NuvDropDownMenu(const char* title, int duration, QWidget* parent)
    : NuvQWidget(parent), _title(title), _translator(parent), _duration(duration)
{
    _toggleButton = new QToolButton(this);
    _toggleButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    if (_title != nullptr) {
        _toggleButton->setText(QString::fromUtf8(_title));
    }
    _toggleButton->setObjectName("dropdown");
    _toggleButton->setCheckable(true);
    _toggleButton->setChecked(false);
    _toggleButton->setIcon(QIcon(":/icons/expand_icon.png"));
    _toggleButton->setIconSize(QSize(40, 40));
    _toggleButton->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    _contentArea = new QScrollArea(this);
    _contentArea->setStyleSheet("QScrollArea {border: none;}");
    _contentArea->setMaximumHeight(0);
    _contentArea->setMinimumHeight(0);

    _animations = new QParallelAnimationGroup(this);
    // The order matters: updateHeights treats the last animation as the content area's and those
    // before it as the section's own.
    _animations->addAnimation(new QPropertyAnimation(this, "maximumHeight"));
    _animations->addAnimation(new QPropertyAnimation(this, "minimumHeight"));
    _animations->addAnimation(new QPropertyAnimation(_contentArea, "maximumHeight"));

    _grid = new QGridLayout(this);
    _grid->setVerticalSpacing(0);
    _grid->setContentsMargins(0, 0, 0, 0);
    _grid->addWidget(_toggleButton, 0, 0);
    _grid->addWidget(_contentArea, 1, 0);

    connect(_toggleButton, &QToolButton::toggled, this, &NuvDropDownMenu::toggle);
    retranslate();
}

void NuvDropDownMenu::setContentLayout(QWidget* content, int extraSpace)
{
    // The scroll area takes ownership of the content and deletes a widget set earlier.
    _contentArea->setWidget(content);
    // Must precede updateHeights, which builds the section's heights on it. While collapsed the
    // area's maximum is 0, so this is the plain size hint, the toggle button's row.
    _collapsedHeight = sizeHint().height() - _contentArea->maximumHeight();
    updateHeights(extraSpace);
}

void NuvDropDownMenu::updateHeights(int extraSpace)
{
    QWidget* content = _contentArea->widget();
    int contentHeight = extraSpace;
    if (content != nullptr) {
        // The content is brought to its preferred size first, so that the height read next is
        // current.
        content->adjustSize();
        contentHeight += content->height();
    }
    const int last = _animations->animationCount() - 1;
    for (int i = 0; i < last; ++i) {
        auto* animation = static_cast<QPropertyAnimation*>(_animations->animationAt(i));
        animation->setDuration(_duration);
        animation->setStartValue(_collapsedHeight);
        // With a collapsed height of 48 and content 200 high, the section runs from 48 to 248 and
        // the content area from 0 to 200.
        animation->setEndValue(_collapsedHeight + contentHeight);
    }
    auto* area = static_cast<QPropertyAnimation*>(_animations->animationAt(last));
    area->setDuration(_duration);
    area->setStartValue(0);
    area->setEndValue(contentHeight);
    _animations->setDirection(_expanded ? QAbstractAnimation::Forward : QAbstractAnimation::Backward);
    _animations->start();
}

void NuvDropDownMenu::toggle(bool expand)
{
    // After a click the button already has this state and nothing is emitted. A direct call that
    // changes the state emits toggled, so toggle runs once more inside this line; that inner call
    // finds the button set and goes no deeper.
    _toggleButton->setChecked(expand);
    updateHeights(0);
    _toggleButton->setIcon(QIcon(expand ? ":/icons/expand_more_icon.png" : ":/icons/expand_icon.png"));
    // updateHeights took its direction from _expanded, which still holds the state before this
    // call, so the direction is set here for the new one.
    _animations->setDirection(expand ? QAbstractAnimation::Forward : QAbstractAnimation::Backward);
    _animations->start();
    _expanded = expand;
}

void NuvDropDownMenu::adjustWidget()
{
    if (QWidget* content = _contentArea->widget()) {
        content->adjustSize();
    }
}

void NuvDropDownMenu::setTitle(const QString& text)
{
    // With a title key given at construction, the next retranslate replaces this text; with a null
    // key it stays.
    _toggleButton->setText(text);
}

void NuvDropDownMenu::retranslate()
{
    if (_title != nullptr) {
        const char* context = _translator != nullptr ? _translator->metaObject()->className() : "";
        _toggleButton->setText(QCoreApplication::translate(context, _title));
    }
}

void NuvDropDownMenu::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        return;
    }
    QWidget::changeEvent(event);
}
