#pragma once

#include <nuvcommon/NuvQWidget.h>

#include <QList>
#include <QMap>

class QLabel;
class QPushButton;

// An expandable help strip: an icon, one line of description elided to the
// strip's width, and a button that unfolds the whole text. The text is a
// fixed key or the key of the descriptions map under the current id.
class ContextuelHelp : public NuvQWidget
{
    Q_OBJECT

public:
    ContextuelHelp(const char* key, int width, QWidget* parent = nullptr);
    ContextuelHelp(QMap<int, const char*> descriptions, int width, QWidget* parent = nullptr);

    // A help with the descriptions of the allowed ids only, translated in
    // the parent's class name when a parent is given.
    static ContextuelHelp* createFromAllowedValues(const QList<int>& allowed,
                                                   const QMap<int, const char*>& descriptions,
                                                   QWidget* parent, int width);

    QLabel* textLabel() const { return _textLabel; }
    QPushButton* expandButton() const { return _expandButton; }
    QFrame* frame() const { return _frame; }
    // The whole text shown (before eliding).
    QString currentText() const;

public slots:
    void setDescriptionId(int id);
    void translateUi() override;

protected:
    void setupWidget() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QFrame* _frame = nullptr;
    QLabel* _iconLabel = nullptr;
    QLabel* _textLabel = nullptr;
    QPushButton* _expandButton = nullptr;
    class QVBoxLayout* _iconColumn = nullptr;
    class QVBoxLayout* _buttonColumn = nullptr;
    int _descriptionId;
    QMap<int, const char*> _descriptions;
    const char* _fixedKey;
    int _width;
};
