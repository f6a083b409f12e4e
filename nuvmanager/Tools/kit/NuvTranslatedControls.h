#pragma once

#include "TranslationTuple.h"

#include <nuvcommon/NuvQWidget.h>

#include <QCheckBox>
#include <QLabel>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QPushButton>

#include <list>
#include <memory>
#include <utility>
#include <vector>

class NuvComboBox;
class QHBoxLayout;

// The translated basic controls: each keeps its keys or translation tuples
// and a context instead of finished texts, and shows its texts again on a
// language change. GUI thread.

// A label of a translation tuple, which it owns. It shows plain text (a
// printer's name or value never turns into markup); a label meant to carry a
// link is made rich by its caller (setTextFormat(Qt::RichText)).
class NuvQLabel : public QLabel
{
    Q_OBJECT

public:
    // An empty context means the parent's class name, read now; a null one
    // stays null.
    NuvQLabel(QWidget* parent, const char* key, const char* context, Qt::WindowFlags f = Qt::WindowFlags());
    NuvQLabel(QWidget* parent, const QString& key, Qt::WindowFlags f = Qt::WindowFlags());
    NuvQLabel(QWidget* parent, const QList<std::pair<TranslationTuple::TupleType, QString>>& parts,
              const char* context, Qt::WindowFlags f = Qt::WindowFlags());
    NuvQLabel(QWidget* parent, QList<TranslationTuple*> parts, Qt::WindowFlags f = Qt::WindowFlags());
    NuvQLabel(QWidget* parent, bool* value, const char* trueKey, const char* falseKey,
              Qt::WindowFlags f = Qt::WindowFlags());
    NuvQLabel(QWidget* parent, TranslationTuple* tuple, Qt::WindowFlags f = Qt::WindowFlags());
    ~NuvQLabel() override;

    void setTextTR(TranslationTuple* tuple);
    void setTextTR(const QList<std::pair<TranslationTuple::TupleType, QString>>& parts);
    void setTextTR(const char* key);
    void setTextTR(const QString& key);
    // Shows the tuple's text again (after a bound variable changed).
    void refreshText();
    void setEmptyTr(bool empty);
    // Translates in the object's class name from now on; null is ignored.
    void setObjectTranslator(const QObject* object);
    const char* context() const { return _context; }
    TranslationTuple* tuple() const { return _tuple.get(); }

    virtual void translateUi();

protected:
    void changeEvent(QEvent* event) override;

private:
    void _init(TranslationTuple* tuple, const char* context);

    std::unique_ptr<TranslationTuple> _tuple;
    const char* _context = nullptr;
    bool _emptyTr = false;
};

// A push button of a text key and a tooltip key, translated in the given
// context or else in the class name of its parent.
class NuvQPushButton : public QPushButton
{
    Q_OBJECT

public:
    NuvQPushButton(QWidget* parent, const char* key, bool autoResize = false);
    NuvQPushButton(QWidget* parent, const char* context, const char* key, bool autoResize = false);

    void retranslate();
    void setNuvResize(bool on) { _autoResize = on; }
    // With the automatic width, the minimum width becomes the size hint's.
    void resize();
    using QPushButton::resize;
    void setTradID(const char* key, bool retranslateNow = true);
    void setToolTipID(const char* key, bool retranslateNow = true);

protected:
    void changeEvent(QEvent* event) override;

private:
    QPointer<QWidget> _contextWidget;
    const char* _key;
    const char* _toolTipKey = nullptr;
    bool _autoResize;
    const char* _context;
};

// A check box of a text key, translated in its parent's class name.
class NuvQCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    NuvQCheckBox(QWidget* parent, const char* key);

    virtual void translateUi();
    void setTextTR(const char* key);

protected:
    void changeEvent(QEvent* event) override;

private:
    const char* _context;
    const char* _key;
};

// A combo box whose items carry int ids (Qt::UserRole) and translation
// tuples. Building it emits nothing; the current id is -1 until an item is
// chosen or set. buttonClicked(id) reports the operator's choice.
class NuvQComboBox : public NuvQWidget
{
    Q_OBJECT

public:
    explicit NuvQComboBox(QWidget* parent = nullptr);
    NuvQComboBox(const QList<std::pair<int, QString>>& items, QWidget* parent);
    NuvQComboBox(const QList<std::pair<int, const char*>>& items, QWidget* parent);
    NuvQComboBox(const std::list<std::pair<int, const char*>>& items, QWidget* parent);
    NuvQComboBox(const QList<std::pair<int, TranslationTuple*>>& items, QWidget* parent);
    NuvQComboBox(const QList<std::pair<int, std::pair<QString, TranslationTuple*>>>& items, QWidget* parent);
    ~NuvQComboBox() override;

    // The allowed ids that `keys` holds, in the allowed list's order.
    static NuvQComboBox* createFromAllowedValues(const QList<int>& allowed,
                                                 const QMap<int, const char*>& keys, QWidget* parent);

    void addItemWithTranslation(const QString& text, int id, TranslationTuple* tuple);
    void setItemWithTooltipTranslation(const QString& text, int position, TranslationTuple* tuple);
    void translateUi() override;
    void setID(int id, bool blockSignals);
    int getID() const { return _currentId; }
    void newItems(const QList<std::pair<int, QString>>& items);
    void newItemsWithTranslation(const QList<std::pair<int, const char*>>& items);
    void setItemVisible(int id, bool visible, int role = Qt::UserRole);
    void removeItem(int index);
    void removeItemByText(const QString& text);
    void clear();
    void setObjectTranslator(const QObject* object);
    void changeUIDirection(Qt::LayoutDirection) override {}

    NuvComboBox* comboBox() const { return _combo; }
    // How many item tuples are kept.
    int keptTranslations() const { return int(_itemTranslations.size()); }

signals:
    void buttonClicked(int id);

protected slots:
    void indexChanged(int index);

private:
    void _mainConstructor(QWidget* parent);
    void _connectIndex();
    const char* _contextFor(const TranslationTuple& tuple) const;
    const char* _translatorContext() const;
    void _appendItems(const QList<std::pair<int, QString>>& items);

    int _currentId = -1;
    QHBoxLayout* _layout = nullptr;
    NuvComboBox* _combo = nullptr;
    std::vector<std::pair<int, std::unique_ptr<TranslationTuple>>> _itemTranslations;
    std::vector<std::pair<int, std::unique_ptr<TranslationTuple>>> _tooltipTranslations;
    bool _untranslated = false;
};

// A word-wrapped label showing the description of the current id.
class DescriptionLabel : public QLabel
{
    Q_OBJECT

public:
    DescriptionLabel(QMap<int, const char*> descriptions, QWidget* parent = nullptr,
                     Qt::WindowFlags f = Qt::WindowFlags());

    void translateUi();
    void setObjectTranslator(const QObject* object);
    void setTradFixedContext(const char* context);
    void changeUIDirection(Qt::LayoutDirection) {}

public slots:
    void setDescr(int id);

protected:
    void changeEvent(QEvent* event) override;

private:
    int _currentId = -1;
    QMap<int, const char*> _descriptions;
    const char* _context = "";
    QPointer<const QObject> _objectTranslator;
    bool _fixedContext = false;
};

// A section title: a separator line over a row with the title label, into
// which callers may put buttons.
class TitleSectionWidget : public NuvQWidget
{
    Q_OBJECT

public:
    TitleSectionWidget(const char* key, QWidget* parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());
    TitleSectionWidget(const char* key, const char* context, QWidget* parent = nullptr,
                       Qt::WindowFlags f = Qt::WindowFlags());

    void translateUi() override;
    // Shows the text as it is (plain) until the next translateUi().
    void setText(const QString& text);
    void setLineVisible(bool visible);
    QHBoxLayout* titleHBoxLayout() const { return _titleRow; }
    void addButton(QPushButton* button);
    QLabel* titleLabel() const { return _titleLabel; }

protected:
    bool event(QEvent* event) override;

private:
    void _build();

    QHBoxLayout* _titleRow = nullptr;
    const char* _key;
    const char* _context;
    QLabel* _titleLabel = nullptr;
    QFrame* _line = nullptr;
};
