/*
 * Shows a help text on one elided line and unfolds it, word-wrapped, while its button is checked.
 * The constructors build the widgets and connect the button to translateUi, which takes the text
 * from currentText, lays it out for the button's state and fixes the frame's height. A new id and
 * a resize run the same method. Construction puts no text in the label; the first of those calls
 * does.
 */
#include "ContextuelHelp.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

// The id -1 makes currentText use the fixed key. With another id it would look in the map, which
// is empty here, and give an empty text.
ContextuelHelp::ContextuelHelp(const char* key, int width, QWidget* parent)
    : NuvQWidget(parent), _descriptionId(-1), _fixedKey(key), _width(width)
{
    setupWidget();
    connect(_expandButton, &QPushButton::clicked, this, &ContextuelHelp::translateUi);
}

// Starts on id 0, so a map without an entry for 0 shows nothing until setDescriptionId picks a key
// it holds.
ContextuelHelp::ContextuelHelp(QMap<int, const char*> descriptions, int width, QWidget* parent)
    : NuvQWidget(parent), _descriptionId(0), _descriptions(std::move(descriptions)), _fixedKey(nullptr),
      _width(width)
{
    setupWidget();
    connect(_expandButton, &QPushButton::clicked, this, &ContextuelHelp::translateUi);
}

ContextuelHelp* ContextuelHelp::createFromAllowedValues(const QList<int>& allowed,
                                                        const QMap<int, const char*>& descriptions,
                                                        QWidget* parent, int width)
{
    QMap<int, const char*> kept;
    for (auto it = descriptions.cbegin(); it != descriptions.cend(); ++it) {
        if (allowed.contains(it.key())) {
            kept.insert(it.key(), it.value());
        }
    }
    auto* help = new ContextuelHelp(kept, width, parent);
    if (parent != nullptr) {
        help->setTradFixedContext(parent->metaObject()->className());
    }
    return help;
}

void ContextuelHelp::setupWidget()
{
    QVBoxLayout* main = addMainVLayout();
    setMinimumWidth(_width);
    _frame = new QFrame(this);
    _frame->setObjectName("ContextuelHelp");
    _frame->setContentsMargins(12, 0, 12, 0);
    auto* row = new QHBoxLayout(_frame);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    main->addWidget(_frame);

    _iconLabel = new QLabel(_frame);
    _iconLabel->setPixmap(
        QPixmap(":/icons/contextHelp.png").scaled(20, 20, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    _iconColumn = new QVBoxLayout;
    _iconColumn->addWidget(_iconLabel, 1, Qt::AlignCenter);
    row->addLayout(_iconColumn);

    _textLabel = new QLabel(_frame);
    _textLabel->setMinimumWidth(_width - 48);
    row->addWidget(_textLabel, 0, Qt::AlignCenter);
    row->addStretch(1);

    _expandButton = new QPushButton(_frame);
    _expandButton->setObjectName("contextuelExpandButton");
    _expandButton->setCheckable(true);
    _expandButton->setFixedSize(24, 24);
    _buttonColumn = new QVBoxLayout;
    _buttonColumn->addWidget(_expandButton, 1, Qt::AlignCenter);
    row->addLayout(_buttonColumn);
}

void ContextuelHelp::setDescriptionId(int id)
{
    _descriptionId = id;
    translateUi();
}

QString ContextuelHelp::currentText() const
{
    // An id missing from the map gives a null key, which ends as an empty string without a lookup.
    const char* key = _descriptionId == -1 ? _fixedKey : _descriptions.value(_descriptionId, nullptr);
    return key != nullptr ? findTrad(key) : QString();
}

void ContextuelHelp::translateUi()
{
    const QString text = currentText();
    const QFontMetrics metrics(_textLabel->font());
    if (_expandButton->isChecked()) {
        _textLabel->setWordWrap(true);
        _iconColumn->setAlignment(_iconLabel, Qt::AlignTop);
        _buttonColumn->setAlignment(_expandButton, Qt::AlignTop);
        _iconColumn->setContentsMargins(0, 12, 0, 0);
        _buttonColumn->setContentsMargins(0, 12, 0, 0);
        _textLabel->setText(text);
        // Measures the wrapped text at the label's present width, with a height bound large enough
        // not to limit it. Text that wraps to 48 pixels gives a frame of 72.
        const QRect bounds =
            metrics.boundingRect(QRect(0, 0, _textLabel->width(), 32767), Qt::TextWordWrap, text);
        _frame->setFixedHeight(bounds.height() + 24);
    } else {
        _textLabel->setWordWrap(false);
        _iconColumn->setAlignment(_iconLabel, Qt::AlignCenter);
        _buttonColumn->setAlignment(_expandButton, Qt::AlignCenter);
        _iconColumn->setContentsMargins(0, 0, 0, 0);
        _buttonColumn->setContentsMargins(0, 0, 0, 0);
        // Elides the whole text afresh rather than what the label shows, so a wider strip brings
        // words back.
        _textLabel->setText(metrics.elidedText(text, Qt::ElideRight, _textLabel->width() - 2));
        _frame->setFixedHeight(metrics.height() + 24);
    }
}

void ContextuelHelp::resizeEvent(QResizeEvent* event)
{
    NuvQWidget::resizeEvent(event);
    // The cap goes on before translateUi, which elides and wraps to the label's width. A strip 400
    // pixels wide limits the label to 352.
    _textLabel->setMaximumWidth(event->size().width() - 48);
    translateUi();
}
