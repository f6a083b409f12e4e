/*
 * Controls that keep translation keys or tuples and look their texts up again when the language
 * changes. The labels, the button and the check box catch LanguageChange in changeEvent() and set
 * their text anew; the combo box and the section title do their lookups in an overridden
 * translateUi(). A lookup needs a context, often the class name of a parent or translator object,
 * and the controls differ in when they read it: some once, others at each translation. Keys and
 * contexts held as char pointers must outlive the control, and tuples handed in belong to it.
 */
#include "NuvTranslatedControls.h"

#include "NuvComboBox.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QListView>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

// metaObject() is virtual: asked while the object is still being constructed, it names the class
// whose constructor is running, not the final one. The name belongs to the class's static data, so
// it may be kept after the object is gone.
const char* classNameOf(const QObject* object)
{
    return object != nullptr ? object->metaObject()->className() : "";
}

QString translated(const char* context, const char* key)
{
    return key != nullptr ? QCoreApplication::translate(context, key, nullptr, -1) : QString();
}

} // namespace

// --- NuvQLabel -------------------------------------------------------------

NuvQLabel::NuvQLabel(QWidget* parent, const char* key, const char* context, Qt::WindowFlags f)
    : QLabel(parent, f)
{
    _init(new TranslationTuple(key, true), context);
}

NuvQLabel::NuvQLabel(QWidget* parent, const QString& key, Qt::WindowFlags f) : QLabel(parent, f)
{
    _init(new TranslationTuple(key, true), "");
}

NuvQLabel::NuvQLabel(QWidget* parent, const QList<std::pair<TranslationTuple::TupleType, QString>>& parts,
                     const char* context, Qt::WindowFlags f)
    : QLabel(parent, f)
{
    _init(new ComposeTranslationTuple(parts), context);
}

NuvQLabel::NuvQLabel(QWidget* parent, QList<TranslationTuple*> parts, Qt::WindowFlags f) : QLabel(parent, f)
{
    _init(new ComposeTranslationTuple(std::move(parts)), "");
}

NuvQLabel::NuvQLabel(QWidget* parent, bool* value, const char* trueKey, const char* falseKey,
                     Qt::WindowFlags f)
    : QLabel(parent, f)
{
    _init(new BoolTranslationTuple(value, trueKey, falseKey), "");
}

NuvQLabel::NuvQLabel(QWidget* parent, TranslationTuple* tuple, Qt::WindowFlags f) : QLabel(parent, f)
{
    _init(tuple, "");
}

NuvQLabel::~NuvQLabel() = default;

// Takes ownership of the tuple. Called from the constructors, translateUi() runs NuvQLabel's own
// version even for a derived label, whose part does not exist yet.
void NuvQLabel::_init(TranslationTuple* tuple, const char* context)
{
    _tuple.reset(tuple);
    // An empty context names the parent's class; a null one stays null.
    _context = context != nullptr && *context == '\0' ? classNameOf(parentWidget()) : context;
    setTextFormat(Qt::PlainText);
    translateUi();
}

// Deletes the tuple held so far, so pointers got from tuple() go stale. With a null tuple the
// shown text stays, because translateUi() returns early.
void NuvQLabel::setTextTR(TranslationTuple* tuple)
{
    _tuple.reset(tuple);
    translateUi();
}

void NuvQLabel::setTextTR(const QList<std::pair<TranslationTuple::TupleType, QString>>& parts)
{
    setTextTR(new ComposeTranslationTuple(parts));
}

void NuvQLabel::setTextTR(const char* key)
{
    setTextTR(new TranslationTuple(key, true));
}

void NuvQLabel::setTextTR(const QString& key)
{
    setTextTR(new TranslationTuple(key, true));
}

void NuvQLabel::refreshText()
{
    translateUi();
}

// Blanks the label but keeps the tuple: setTextTR() still swaps tuples meanwhile, and
// setEmptyTr(false) shows the current one.
void NuvQLabel::setEmptyTr(bool empty)
{
    _emptyTr = empty;
    translateUi();
}

void NuvQLabel::setObjectTranslator(const QObject* object)
{
    if (object == nullptr) {
        return;
    }
    _context = classNameOf(object);
    translateUi();
}

void NuvQLabel::translateUi()
{
    if (!_tuple) {
        return;
    }
    setText(_emptyTr ? QString() : _tuple->translate(_context));
}

void NuvQLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        translateUi();
        return;
    }
    QLabel::changeEvent(event);
}

// --- NuvQPushButton --------------------------------------------------------

NuvQPushButton::NuvQPushButton(QWidget* parent, const char* key, bool autoResize)
    : NuvQPushButton(parent, nullptr, key, autoResize)
{
}

NuvQPushButton::NuvQPushButton(QWidget* parent, const char* context, const char* key, bool autoResize)
    : QPushButton(parent), _contextWidget(parent), _key(key), _autoResize(autoResize), _context(context)
{
    retranslate();
}

// Without a context of its own the button reads the class name of its first parent at each call,
// so a call after that parent is fully built finds the final class. Once the parent is destroyed
// the context is empty. A null tooltip key clears the tooltip, even one set directly with
// setToolTip().
void NuvQPushButton::retranslate()
{
    const char* context =
        _context != nullptr && *_context != '\0' ? _context : classNameOf(_contextWidget.data());
    setText(translated(context, _key));
    setToolTip(translated(context, _toolTipKey));
    resize();
}

// Follows the text both ways: a shorter translation lowers the minimum width again.
void NuvQPushButton::resize()
{
    if (_autoResize) {
        setMinimumWidth(sizeHint().width());
    }
}

void NuvQPushButton::setTradID(const char* key, bool retranslateNow)
{
    _key = key;
    if (retranslateNow) {
        retranslate();
    }
}

void NuvQPushButton::setToolTipID(const char* key, bool retranslateNow)
{
    _toolTipKey = key;
    if (retranslateNow) {
        retranslate();
    }
}

void NuvQPushButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        return;
    }
    QPushButton::changeEvent(event);
}

// --- NuvQCheckBox ----------------------------------------------------------

NuvQCheckBox::NuvQCheckBox(QWidget* parent, const char* key)
    : QCheckBox(parent), _context(classNameOf(parent)), _key(key)
{
    // The context is fixed from here on, so a check box made in a base class's constructor keeps
    // that base class's name.
    translateUi();
}

void NuvQCheckBox::translateUi()
{
    setText(translated(_context, _key));
}

void NuvQCheckBox::setTextTR(const char* key)
{
    _key = key;
    translateUi();
}

void NuvQCheckBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        translateUi();
        return;
    }
    QCheckBox::changeEvent(event);
}

// --- NuvQComboBox ----------------------------------------------------------

NuvQComboBox::NuvQComboBox(QWidget* parent) : NuvQWidget(parent)
{
    _mainConstructor(parent);
    _connectIndex();
}

NuvQComboBox::NuvQComboBox(const QList<std::pair<int, QString>>& items, QWidget* parent) : NuvQWidget(parent)
{
    _mainConstructor(parent);
    _untranslated = true;
    _appendItems(items);
    _connectIndex();
}

NuvQComboBox::NuvQComboBox(const QList<std::pair<int, const char*>>& items, QWidget* parent)
    : NuvQWidget(parent)
{
    _mainConstructor(parent);
    for (const auto& [id, key] : items) {
        addItemWithTranslation(QString::fromUtf8(key), id, new TranslationTuple(key, true));
    }
    _connectIndex();
}

NuvQComboBox::NuvQComboBox(const std::list<std::pair<int, const char*>>& items, QWidget* parent)
    : NuvQComboBox(QList<std::pair<int, const char*>>(items.begin(), items.end()), parent)
{
}

NuvQComboBox::NuvQComboBox(const QList<std::pair<int, TranslationTuple*>>& items, QWidget* parent)
    : NuvQWidget(parent)
{
    _mainConstructor(parent);
    for (const auto& [id, tuple] : items) {
        addItemWithTranslation(QString::fromUtf8(tuple->key()), id, tuple);
    }
    _connectIndex();
}

NuvQComboBox::NuvQComboBox(const QList<std::pair<int, std::pair<QString, TranslationTuple*>>>& items,
                           QWidget* parent)
    : NuvQWidget(parent)
{
    _mainConstructor(parent);
    for (qsizetype i = 0; i < items.size(); ++i) {
        const auto& [id, item] = items[i];
        _combo->addItem(item.first, id);
        // The combo box started empty, so the row just added is i. The item's text gets no tuple
        // and stays as given; only its tooltip is translated.
        setItemWithTooltipTranslation(QString::fromUtf8(item.second->key()), int(i), item.second);
    }
    _connectIndex();
}

NuvQComboBox::~NuvQComboBox() = default;

void NuvQComboBox::_mainConstructor(QWidget* parent)
{
    _layout = new QHBoxLayout;
    _layout->setContentsMargins(0, 0, 0, 0);
    setLayout(_layout);
    _combo = new NuvComboBox(this);
    _layout->addWidget(_combo);
    // The translator has to be set before items are added, because addItemWithTranslation() shows
    // the raw text when there is none.
    if (parent != nullptr) {
        NuvQWidget::setObjectTranslator(parent);
    }
}

// Constructors call this after adding their items: the first item put into an empty combo box
// becomes current and signals it, which would otherwise emit buttonClicked() and overwrite the
// initial id of -1.
void NuvQComboBox::_connectIndex()
{
    connect(_combo, &QComboBox::currentIndexChanged, this, &NuvQComboBox::indexChanged);
}

void NuvQComboBox::_appendItems(const QList<std::pair<int, QString>>& items)
{
    for (const auto& [id, text] : items) {
        _combo->addItem(text, id);
    }
}

// Ids without a key are left out silently: allowed 3, 7, 1 with keys for 1 and 3 gives the items 3
// and 1.
NuvQComboBox* NuvQComboBox::createFromAllowedValues(const QList<int>& allowed,
                                                    const QMap<int, const char*>& keys, QWidget* parent)
{
    QList<std::pair<int, const char*>> items;
    for (int id : allowed) {
        if (keys.contains(id)) {
            items.append({id, keys.value(id)});
        }
    }
    auto* combo = new NuvQComboBox(items, parent);
    combo->setObjectTranslator(parent);
    return combo;
}

const char* NuvQComboBox::_translatorContext() const
{
    return objectTranslator() != nullptr ? classNameOf(objectTranslator()) : "";
}

// The first that is not null wins: the fixed context, then the tuple's own, then the class name of
// the translator object.
const char* NuvQComboBox::_contextFor(const TranslationTuple& tuple) const
{
    if (const char* fixed = fixedTradContext()) {
        return fixed;
    }
    if (tuple.ownContext() != nullptr) {
        return tuple.ownContext();
    }
    return _translatorContext();
}

// Takes ownership of the tuple. One tuple is kept per id, and translateUi() finds the row by id,
// so ids must be unique within the box.
void NuvQComboBox::addItemWithTranslation(const QString& text, int id, TranslationTuple* tuple)
{
    const QString shown = objectTranslator() != nullptr ? tuple->translate(_translatorContext()) : text;
    _combo->addItem(shown, id);
    std::erase_if(_itemTranslations, [id](const auto& entry) { return entry.first == id; });
    _itemTranslations.emplace_back(id, tuple);
}

void NuvQComboBox::setItemWithTooltipTranslation(const QString& text, int position, TranslationTuple* tuple)
{
    const QString shown = objectTranslator() != nullptr ? tuple->translate(_translatorContext()) : text;
    // The font tag makes Qt treat the tooltip as rich text, which it wraps when long. Escaping
    // keeps characters of the translation from being read as markup.
    _combo->setItemData(position, QStringLiteral("<font>%1</font>").arg(shown.toHtmlEscaped()),
                        Qt::ToolTipRole);
    std::erase_if(_tooltipTranslations, [position](const auto& entry) { return entry.first == position; });
    _tooltipTranslations.emplace_back(position, tuple);
}

void NuvQComboBox::translateUi()
{
    if (_untranslated) {
        return;
    }
    int widest = 0;
    const QFontMetrics metrics(_combo->font());
    for (const auto& [id, tuple] : _itemTranslations) {
        const QString text = tuple->translate(_contextFor(*tuple));
        const int index = _combo->findData(id, Qt::UserRole, Qt::MatchExactly);
        // A tuple can outlive its row, since newItemsWithTranslation() clears only the combo box.
        // Such a tuple is skipped and does not count for the width.
        if (index < 0) {
            continue;
        }
        _combo->setItemText(index, text);
        const int width = metrics.boundingRect(text).width();
        // The widest text so far sets the minimum width, plus 40 pixels: widths 80, 60 and 120 set
        // 120, then nothing, then 160. Starting at 0 on each call lets the minimum shrink with
        // shorter texts.
        if (width > widest) {
            widest = width;
            _combo->setMinimumWidth(width + 40);
        }
    }
    for (const auto& [position, tuple] : _tooltipTranslations) {
        const QString text = tuple->translate(_contextFor(*tuple));
        _combo->setItemData(position, QStringLiteral("<font>%1</font>").arg(text.toHtmlEscaped()),
                            Qt::ToolTipRole);
    }
}

// Runs for the operator's choice and for index changes made by code with signals on. An emptied
// combo box has no current data, which reads as id 0; no row is found for it, so nothing is
// emitted.
void NuvQComboBox::indexChanged(int /*index*/)
{
    _currentId = _combo->currentData(Qt::UserRole).toInt();
    if (_combo->findData(_currentId, Qt::UserRole, Qt::MatchExactly) >= 0) {
        emit buttonClicked(_currentId);
    }
}

// Stores the id itself, because indexChanged() does not run while signals are blocked. An unknown
// id changes nothing. Without blocking, a real change of row emits buttonClicked(), while setting
// the row that is already current emits nothing.
void NuvQComboBox::setID(int id, bool blockSignals)
{
    if (blockSignals) {
        _combo->blockSignals(true);
    }
    const int index = _combo->findData(id, Qt::UserRole, Qt::MatchExactly);
    if (index >= 0) {
        _currentId = id;
        _combo->setCurrentIndex(index);
    }
    if (blockSignals) {
        _combo->blockSignals(false);
    }
}

// Refills the box silently with fixed texts. As indexChanged() does not run, getID() keeps its
// former value until the next choice or setID(). The earlier blocking states are put back, so a
// caller's own blocking survives.
void NuvQComboBox::newItems(const QList<std::pair<int, QString>>& items)
{
    _untranslated = true;
    const bool own = this->blockSignals(true);
    const bool inner = _combo->blockSignals(true);
    _combo->clear();
    _appendItems(items);
    _combo->blockSignals(inner);
    this->blockSignals(own);
}

void NuvQComboBox::newItemsWithTranslation(const QList<std::pair<int, const char*>>& items)
{
    const bool own = this->blockSignals(true);
    const bool inner = _combo->blockSignals(true);
    _combo->clear();
    for (const auto& [id, key] : items) {
        addItemWithTranslation(QString::fromUtf8(key), id, new TranslationTuple(key, true));
    }
    _combo->blockSignals(inner);
    this->blockSignals(own);
}

// The popup hides the row, and the model disables the item so that keyboard and wheel skip it too.
// The item stays in the box, so setID() can still select it. A view or model of another type skips
// its step.
void NuvQComboBox::setItemVisible(int id, bool visible, int role)
{
    const int index = _combo->findData(id, role, Qt::MatchExactly);
    if (index < 0) {
        return;
    }
    if (auto* list = qobject_cast<QListView*>(_combo->view())) {
        list->setRowHidden(index, !visible);
    }
    if (auto* model = qobject_cast<QStandardItemModel*>(_combo->model())) {
        if (QStandardItem* item = model->item(index)) {
            item->setFlags(visible ? item->flags() | Qt::ItemIsEnabled : item->flags() & ~Qt::ItemIsEnabled);
        }
    }
}

void NuvQComboBox::removeItem(int index)
{
    if (index == -1) {
        return;
    }
    // The id is read before the row goes, because afterwards the index names the next row or none.
    const QVariant data = _combo->itemData(index, Qt::UserRole);
    if (data.isValid()) {
        const int id = data.toInt();
        std::erase_if(_itemTranslations, [id](const auto& entry) { return entry.first == id; });
    }
    _combo->removeItem(index);
}

// Compares with the text shown now, so for translated items the argument must be in the current
// language. Only the first match is removed.
void NuvQComboBox::removeItemByText(const QString& text)
{
    const int index = _combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0) {
        removeItem(index);
    }
}

void NuvQComboBox::clear()
{
    _combo->clear();
    _itemTranslations.clear();
}

void NuvQComboBox::setObjectTranslator(const QObject* object)
{
    NuvQWidget::setObjectTranslator(object);
}

// --- DescriptionLabel ------------------------------------------------------

DescriptionLabel::DescriptionLabel(QMap<int, const char*> descriptions, QWidget* parent, Qt::WindowFlags f)
    : QLabel(parent, f), _descriptions(std::move(descriptions))
{
    setWordWrap(true);
}

void DescriptionLabel::setDescr(int id)
{
    _currentId = id;
    translateUi();
}

void DescriptionLabel::translateUi()
{
    // Unless the context is fixed, the class name is read from the live object each time; once the
    // object is destroyed the context is empty.
    const char* context = _fixedContext ? _context : classNameOf(_objectTranslator.data());
    // An id without a description reads as a null key: the empty text.
    const char* key = _descriptions[_currentId];
    setText(translated(context, key));
}

// Does not refresh the text: the new context takes effect at the next setDescr() or language
// change. Whichever of this and setTradFixedContext() was called last decides.
void DescriptionLabel::setObjectTranslator(const QObject* object)
{
    _fixedContext = false;
    _objectTranslator = object;
    _context = classNameOf(object);
}

void DescriptionLabel::setTradFixedContext(const char* context)
{
    _fixedContext = true;
    _context = context;
}

void DescriptionLabel::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::LanguageChange:
        translateUi();
        return;
    case QEvent::LayoutDirectionChange:
        return;
    default:
        QWidget::changeEvent(event);
    }
}

// --- TitleSectionWidget ----------------------------------------------------

TitleSectionWidget::TitleSectionWidget(const char* key, QWidget* parent, Qt::WindowFlags f)
    : TitleSectionWidget(key, nullptr, parent, f)
{
}

TitleSectionWidget::TitleSectionWidget(const char* key, const char* context, QWidget* parent,
                                       Qt::WindowFlags f)
    : NuvQWidget(parent, f), _key(key), _context(context)
{
    _build();
}

void TitleSectionWidget::_build()
{
    QVBoxLayout* main = addMainVLayout();
    setContentsMargins(0, 0, 0, 0);
    _line = NuvQWidget::createLine();
    main->addWidget(_line);
    _titleRow = new QHBoxLayout;
    _titleRow->setContentsMargins(0, 12, 16, 0);
    main->addLayout(_titleRow);
    _titleLabel = new QLabel(QString::fromUtf8(_key));
    _titleLabel->setObjectName("titleSectionLabel");
    _titleLabel->setTextFormat(Qt::PlainText);
    _titleRow->addWidget(_titleLabel);
}

void TitleSectionWidget::translateUi()
{
    _titleLabel->setText(findTrad(_key, _context));
}

bool TitleSectionWidget::event(QEvent* event)
{
    // A block's title is looked up under the block's class, and a block
    // makes its title in its base class's constructor, where the block is
    // not yet of its own class: the title is looked up again once the block
    // is whole, before it is first shown.
    if (event->type() == QEvent::Polish) {
        translateUi();
    }
    return NuvQWidget::event(event);
}

// A text set before the widget is first shown is replaced when the Polish event translates the
// title.
void TitleSectionWidget::setText(const QString& text)
{
    _titleLabel->setText(text);
}

void TitleSectionWidget::setLineVisible(bool visible)
{
    _line->setVisible(visible);
}

// The stretch keeps title and button together at the leading edge. A further button lands behind
// it: two calls give title, button, stretch, button, stretch, so the second button stands apart.
void TitleSectionWidget::addButton(QPushButton* button)
{
    _titleRow->addWidget(button);
    _titleRow->addStretch(1);
}
