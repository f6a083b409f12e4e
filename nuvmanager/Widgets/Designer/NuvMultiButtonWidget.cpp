/*
 * Builds a row of checkable buttons of which one at a time can be checked, and reports a change of
 * choice by id. Each check passes from the button group to buttonToggle, which drops the
 * unchecking half and repeats, records the id and then emits buttonClicked. Captions are kept as
 * translation keys per button, so translateUi can set the texts again and then refit the widths.
 * When buttons are hidden, rePolish moves the check and the end styles to the buttons still
 * enabled.
 */
#include "NuvMultiButtonWidget.h"

#include "NuvTranslatedControls.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QStyle>

NuvMultiButtonWidget::NuvMultiButtonWidget(const QList<std::pair<int, const char*>>& items, QWidget* parent,
                                           const char* context)
    : NuvQWidget(parent)
{
    _row = new QHBoxLayout;
    _group = new QButtonGroup(this);
    _group->setExclusive(true);
    const char* buttonContext = context;
    if (buttonContext == nullptr && parent != nullptr) {
        // metaObject() is virtual: while the parent is still in a base class constructor, this
        // yields that base class's name.
        buttonContext = parent->metaObject()->className();
    }
    const qsizetype n = items.size();
    for (qsizetype i = 0; i < n; ++i) {
        const auto& [id, key] = items[i];
        auto* button = new NuvQPushButton(this, buttonContext != nullptr ? buttonContext : "", key, true);
        const char* position = n == 1 ? "Alone" : i == 0 ? "Left" : i == n - 1 ? "Right" : "Center";
        // Only the pointer is stored, so the key string must outlive the row.
        _captions.insert(button, key);
        addButton(button, id, QString::fromLatin1(position));
    }
    _row->setContentsMargins(0, 0, 0, 0);
    _row->setSpacing(0);
    _row->addStretch(0);
    connect(_group, &QButtonGroup::idToggled, this, &NuvMultiButtonWidget::buttonToggle);
    setLayout(_row);
}

NuvMultiButtonWidget* NuvMultiButtonWidget::createFromAllowedValues(const QList<int>& allowed,
                                                                    const QMap<int, const char*>& keys,
                                                                    QWidget* parent)
{
    QList<std::pair<int, const char*>> items;
    for (const int id : allowed) {
        const auto key = keys.constFind(id);
        if (key != keys.constEnd()) {
            items.append({id, key.value()});
        }
    }
    auto* row = new NuvMultiButtonWidget(items, parent, nullptr);
    if (parent != nullptr) {
        row->setTradFixedContext(parent->metaObject()->className());
    }
    return row;
}

void NuvMultiButtonWidget::addButton(QPushButton* button, int id, const QString& position)
{
    button->setCheckable(true);
    button->setObjectName("settingButton" + position);
    button->setStyleSheet("margin-left: 0px");
    _group->addButton(button, id);
    _buttons.append(button);
    _row->addWidget(button);
}

// Moving from id 1 to id 2 makes the group report both (1, false) and (2, true); only the second
// gets past the test. Blocking the row's own signals silences buttonClicked, but the id is still
// recorded.
void NuvMultiButtonWidget::buttonToggle(int id, bool checked)
{
    if (!checked || id == _currentId) {
        return;
    }
    // Before the signal: a receiver that checks another button meanwhile
    // leaves that one current, so that a click on this one counts again.
    _currentId = id;
    emit buttonClicked(id);
    resizeButtons();
}

void NuvMultiButtonWidget::setButtonVisible(int id, bool visible)
{
    if (QAbstractButton* button = _group->button(id)) {
        // Disabled as well as hidden, because rePolish goes by the enabled state.
        button->setEnabled(visible);
        button->setVisible(visible);
    }
    rePolish();
    resizeButtons();
}

void NuvMultiButtonWidget::setButtonEnabled(int id, bool enabled)
{
    if (QAbstractButton* button = _group->button(id)) {
        button->setEnabled(enabled);
    }
}

void NuvMultiButtonWidget::rePolish()
{
    QList<QPushButton*> enabled;
    bool disabledChecked = false;
    for (QPushButton* button : _buttons) {
        if (button->isEnabled()) {
            enabled.append(button);
        } else if (button->isChecked()) {
            disabledChecked = true;
        }
    }
    if (enabled.isEmpty()) {
        return;
    }
    if (disabledChecked) {
        // Goes through the group like a click, so buttonClicked can be emitted from here.
        enabled.first()->setChecked(true);
    }
    // With A, B and C in the row and C disabled, A is named as the left end and B as the right
    // one.
    for (qsizetype i = 0; i < enabled.size(); ++i) {
        const char* name = i == enabled.size() - 1 ? "settingButtonRight"
                           : i == 0                ? "settingButtonLeft"
                                                   : "settingButtonCenter";
        enabled[i]->setObjectName(name);
        // A style sheet rule that selects by object name is not applied again when the name
        // changes, so the button must be polished anew.
        style()->polish(enabled[i]);
    }
    style()->polish(this);
}

void NuvMultiButtonWidget::translateUi()
{
    for (QPushButton* button : _buttons) {
        button->setText(findTrad(_captions.value(button)));
    }
    resizeButtons();
}

void NuvMultiButtonWidget::resizeButtons()
{
    for (QPushButton* button : _buttons) {
        button->setMinimumWidth(button->sizeHint().width());
    }
}
