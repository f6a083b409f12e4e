/*
 * Provides help icons with a tooltip bubble, and buttons whose icon changes colour with their
 * state. Both draw their picture through NuvSvgImage, which recolours an SVG file and renders it.
 * A help icon owns a popup that holds the bubble, a column of labels above a painted arrow, and
 * shows it when the pointer enters. Texts and translators set on the outer widget are handed down
 * level by level to the labels. An icon button leaves its colour changes to an event filter
 * installed on itself.
 */
#include "NuvHelpWidgets.h"

#include "NuvTranslatedControls.h"

#include <nuvcommon/NuvQt.h>
#include <nuvcommon/WindowedDialog.h>

#include <QDomDocument>
#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QSvgRenderer>
#include <QVBoxLayout>

// --- NuvSvgImage -----------------------------------------------------------

NuvSvgImage::NuvSvgImage(const QString& path, QSize size) : _image(size, QImage::Format_ARGB32), _path(path)
{
}

// Reads and renders the file anew at each call, into the one image this object holds. The returned
// reference is the object itself, so the next call overwrites the picture; callers here turn it
// into a pixmap at once. A file that cannot be opened leaves an empty document and so a
// transparent image.
NuvSvgImage& NuvSvgImage::getImage(const char* colour)
{
    // Clears to transparent; otherwise the new drawing would blend with the previous colour at its
    // soft edges.
    _image.fill(0);
    QPainter painter(&_image);
    QFile file(_path);
    QDomDocument document;
    if (file.open(QIODevice::ReadOnly)) {
        document.setContent(file.readAll());
    }
    QDomElement root = document.documentElement();
    SetAttrRecur(root, QStringLiteral("path"), QStringLiteral("fill"), QString::fromUtf8(colour));
    QSvgRenderer renderer(document.toByteArray(1));
    renderer.render(&painter);
    return *this;
}

void NuvSvgImage::SetAttrRecur(QDomElement& element, const QString& tagName, const QString& attribute,
                               const QString& value)
{
    if (element.isNull()) {
        return;
    }
    // Paths with fill "none" keep it, since filling them would cover the picture with shapes meant
    // to stay invisible. A path with no fill attribute is given one.
    if (element.tagName() == tagName && element.attribute(QStringLiteral("fill")) != QLatin1String("none")) {
        element.setAttribute(attribute, value);
    }
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isElement()) {
            // A QDomElement is a handle to a shared node, so changes made through this local reach
            // the document.
            QDomElement childElement = child.toElement();
            SetAttrRecur(childElement, tagName, attribute, value);
        }
    }
}

// --- Bubble ----------------------------------------------------------------

NuvToolTipBubbleArrow::NuvToolTipBubbleArrow(QSize size, int minimumHeight) : _size(size)
{
    // The widget may be taller than the triangle it paints: with a size of 16 by 12 and a minimum
    // height of 24, the lower 12 pixels stay unpainted.
    setMinimumSize(size.width(), minimumHeight);
}

void NuvToolTipBubbleArrow::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath triangle;
    triangle.moveTo(0, 0);
    triangle.lineTo(_size.width(), 0);
    // The tip points down: for 16 by 12 the corners are (0, 0), (16, 0) and (8, 12).
    triangle.lineTo(_size.width() / 2.0, _size.height());
    triangle.closeSubpath();
    painter.fillPath(triangle, QColor("#DCF2EE"));
}

NuvToolTipBubbleWidget::NuvToolTipBubbleWidget(QList<const char*> texts, QWidget* /*parent*/,
                                               NuvQLabel* extraLabel, int maxWidth)
    : NuvQWidget(nullptr), _extraLabel(extraLabel), _layout(new QVBoxLayout(this))
{
    setObjectName("NuvInfoBubbleW");
    _layout->setSpacing(0);
    _layout->setContentsMargins(12, 8, 10, 8);
    for (const char* text : texts) {
        auto* label = new NuvQLabel(this, text, "");
        label->setObjectName("NuvInfoBubble");
        label->setWordWrap(true);
        label->setMaximumWidth(maxWidth);
        // The first label sits directly at the margin, and later ones are set 1 pixel apart.
        _layout->addSpacing(_labels.isEmpty() ? 0 : 1);
        _layout->addWidget(label);
        _labels.append(label);
    }
    if (_extraLabel != nullptr) {
        _extraLabel->setObjectName("NuvInfoBubble");
        _layout->addSpacing(1);
        // Adding it to the layout makes the bubble its parent and owner. It is not put in _labels,
        // so setLabelTranslator and setToolTipTexts do not touch it.
        _layout->addWidget(_extraLabel);
    }
}

void NuvToolTipBubbleWidget::setLabelTranslator(const QObject* translator)
{
    for (NuvQLabel* label : _labels) {
        label->setObjectTranslator(translator);
    }
}

void NuvToolTipBubbleWidget::setToolTipTexts(QList<const char*> texts)
{
    // The first label takes the first text. An empty list, or a bubble built without texts,
    // changes nothing.
    if (!texts.isEmpty() && !_labels.isEmpty()) {
        _labels.first()->setTextTR(texts.first());
    }
}

NuvToolTipWidget::NuvToolTipWidget(QList<const char*> texts, QWidget* /*parent*/, NuvQLabel* extraLabel,
                                   int maxWidth)
    : QWidget(nullptr), _body(new NuvToolTipBubbleWidget(std::move(texts), nullptr, extraLabel, maxWidth))
{
    setObjectName("NuvTooltips");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(_body);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    auto* arrow = new NuvToolTipBubbleArrow(QSize(16, 12), 24);
    arrow->setObjectName("HelpZoneLabel");
    // The equal stretches on both sides keep the arrow in the middle under the body, however wide
    // the texts make it.
    row->addStretch(1);
    row->addWidget(arrow);
    row->addStretch(1);
    row->addSpacing(1);
    column->addLayout(row);
}

void NuvToolTipWidget::setLabelTranslator(const QObject* translator)
{
    _body->setLabelTranslator(translator);
}

void NuvToolTipWidget::setToolTipTexts(QList<const char*> texts)
{
    _body->setToolTipTexts(std::move(texts));
}

// --- Help icon -------------------------------------------------------------

NuvSvgImage& HelpIconWidget::helpIcon()
{
    // One picture shared by the help icons and repainted at each getImage call, so a caller must
    // convert it before the next call.
    static NuvSvgImage icon(QStringLiteral(":/icons/help_black_48dp.svg"), QSize(20, 20));
    return icon;
}

HelpIconWidget::HelpIconWidget(QList<const char*> texts, QWidget* parent, NuvQLabel* extraLabel, int maxWidth)
    : NuvQWidget(parent), _popup(new WindowedDialog(this, false, true, extraLabel != nullptr, false)),
      _bubble(new NuvToolTipWidget(std::move(texts), nullptr, extraLabel, maxWidth))
{
    // The bubble goes into the popup, not into this widget's layout, so it takes no room beside
    // the icon.
    _popup->addWidget(_bubble);
    setupWidget();
    setMouseTracking(true);
}

HelpIconWidget::~HelpIconWidget() = default;

void HelpIconWidget::setupWidget()
{
    QHBoxLayout* main = addMainHLayout();
    _iconLabel = new QLabel(this);
    _iconLabel->setPixmap(QPixmap::fromImage(helpIcon().getImage("#7691A6").image()));
    // The label keeps the picture's size in a taller row (centred there):
    // the bubble goes above it, its arrow on the picture's top.
    _iconLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    main->addWidget(_iconLabel);
}

void HelpIconWidget::enterEvent(QEnterEvent* event)
{
    NuvQWidget::enterEvent(event);
    // Entering again while the bubble is open leaves it where it is.
    if (!_popup->isVisible()) {
        _popup->displayWidgetAbove(_iconLabel);
    }
}

// Opens or closes the bubble from code, without the pointer and without the visibility test of
// enterEvent.
void HelpIconWidget::displayTootip(bool show)
{
    if (show) {
        _popup->displayWidgetAbove(_iconLabel);
    } else {
        _popup->close();
    }
}

void HelpIconWidget::setName(const QString& name)
{
    // The name goes to the icon's label, so style rules and lookups by that name find the picture
    // and not this widget.
    _iconLabel->setObjectName(name);
}

void HelpIconWidget::setLabelTranslator(const QObject* translator)
{
    _bubble->setLabelTranslator(translator);
}

void HelpIconWidget::setToolTipTexts(QList<const char*> texts)
{
    _bubble->setToolTipTexts(std::move(texts));
}

NuvHelpWidget::NuvHelpWidget(QList<const char*> texts, QWidget* translator, NuvQLabel* extraLabel,
                             int maxWidth)
    : NuvQWidget(nullptr), _helpIcon(new HelpIconWidget(std::move(texts), translator, extraLabel, maxWidth)),
      _maxWidth(maxWidth)
{
    // The widget given as translator serves twice: as the icon's first parent and as the source of
    // the labels' translation context.
    _helpIcon->setLabelTranslator(translator);
    setupWidget();
}

void NuvHelpWidget::setupWidget()
{
    QHBoxLayout* main = addMainHLayout();
    // The same width limits this widget and each text label in the bubble.
    setMaximumWidth(_maxWidth);
    main->addWidget(_helpIcon);
    main->addStretch(1);
}

void NuvHelpWidget::setLabelTranslator(const QObject* translator)
{
    _helpIcon->setLabelTranslator(translator);
}

void NuvHelpWidget::setToolTipTexts(QList<const char*> texts)
{
    _helpIcon->setToolTipTexts(std::move(texts));
}

void NuvHelpWidget::setToolTipName(const QString& name)
{
    _helpIcon->setName(name);
}

// --- Icon button -----------------------------------------------------------

NuvIconButton::NuvIconButton(QWidget* parent, NuvSvgImage image)
    : QPushButton(parent), _image(std::move(image)), _normal("#8aa3b7"), _disabled("#B9C5D1"),
      _hover("#005592")
{
    _watch();
    // The first picture has a colour of its own; the state colours come in with the first hover or
    // enabled change.
    setIconColor("#7691A6");
}

NuvIconButton::NuvIconButton(QWidget* parent, NuvSvgImage image, const char* normalColour,
                             const char* disabledColour, const char* hoverColour)
    : QPushButton(parent), _image(std::move(image)), _normal(normalColour), _disabled(disabledColour),
      _hover(hoverColour)
{
    _watch();
    setIconColor(_normal);
}

void NuvIconButton::_watch()
{
    // The button is the filter's parent, so the filter is deleted with it.
    installEventFilter(new ButtonHoverWatcher(this));
}

void NuvIconButton::setIconColor(const char* colour)
{
    _shown = colour;
    setIcon(QIcon(QPixmap::fromImage(_image.getImage(colour).image())));
}

ButtonHoverWatcher::ButtonHoverWatcher(QObject* parent) : QObject(parent) {}

// Returning true keeps the event from the button's own handlers; false lets it through after the
// colour is set. Objects other than a NuvIconButton are left alone.
bool ButtonHoverWatcher::eventFilter(QObject* watched, QEvent* event)
{
    auto* button = qobject_cast<NuvIconButton*>(watched);
    if (button == nullptr) {
        return false;
    }
    const bool enabled = button->isEnabled();
    switch (event->type()) {
    case QEvent::EnabledChange:
        if (!enabled) {
            button->setIconColor(button->disableIconColor());
            return true;
        }
        // Enabling restores the normal colour even under the pointer; the hover colour waits for
        // the next Enter.
        button->setIconColor(button->iconColor());
        return false;
    case QEvent::Enter:
        // A disabled button keeps its disabled colour while the pointer comes and goes.
        if (!enabled) {
            return false;
        }
        button->setIconColor(button->hoverIconColor());
        return true;
    case QEvent::Leave:
        if (!enabled) {
            return false;
        }
        button->setIconColor(button->iconColor());
        return true;
    default:
        return false;
    }
}
