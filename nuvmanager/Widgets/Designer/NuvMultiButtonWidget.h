#pragma once

#include <nuvcommon/NuvQWidget.h>

#include <QList>
#include <QMap>
#include <QString>

#include <utility>

class NuvQPushButton;
class QButtonGroup;
class QHBoxLayout;
class QPushButton;

// A row of exclusive push buttons, one per allowed value of a setting, each
// with an int id and a translated caption. buttonClicked(id) reports a
// button that became checked (not while the row's signals are blocked).
// GUI thread.
class NuvMultiButtonWidget : public NuvQWidget
{
    Q_OBJECT

public:
    // A null context means the parent's class name, read when the row is
    // built.
    NuvMultiButtonWidget(const QList<std::pair<int, const char*>>& items, QWidget* parent,
                         const char* context = nullptr);

    // The allowed ids that `keys` holds, in the allowed list's order,
    // translated in the parent's class name.
    static NuvMultiButtonWidget* createFromAllowedValues(const QList<int>& allowed,
                                                         const QMap<int, const char*>& keys, QWidget* parent);

    void addButton(QPushButton* button, int id, const QString& position);
    void setButtonVisible(int id, bool visible);
    void setButtonEnabled(int id, bool enabled);
    void rePolish();
    void translateUi() override;
    void resizeButtons();

    QButtonGroup* buttonGroup() const { return _group; }
    const QList<QPushButton*>& buttons() const { return _buttons; }
    int currentId() const { return _currentId; }

signals:
    void buttonClicked(int id);

protected slots:
    void buttonToggle(int id, bool checked);

private:
    int _currentId = -1;
    QHBoxLayout* _row = nullptr;
    QList<QPushButton*> _buttons;
    QButtonGroup* _group = nullptr;
    QMap<QPushButton*, const char*> _captions;
};
