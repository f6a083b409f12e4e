/*
 * Paints a tour's dimmed cover and routes the mouse to the widgets it leaves uncovered. Each paint
 * asks the tutorial manager which widgets to highlight and builds the picture off screen in one
 * image: opaque fill, holes, dimming, blur, borders, then a copy to the widget. That order
 * matters, since each stage works on the pixels the previous one left. Mouse events, including
 * those filtered from the message widget, meet in event(), which offers them to the manager's
 * interactive widgets while a step is current.
 */
#include "TutorialMaskWidget.h"

#include "TutoInteractiveWidget.h"
#include "TutorialManager.h"

#include <nuvcommon/NuvQWidget.h>

#include <QCoreApplication>
#include <QDialog>
#include <QGraphicsBlurEffect>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>

namespace {

bool isMouseEvent(const QEvent* event)
{
    return event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease ||
           event->type() == QEvent::MouseMove;
}

// The shape follows the object name alone, so renaming that button would give it a rounded
// rectangle.
bool isRound(const QWidget* widget)
{
    return widget->objectName() == QLatin1String("preferencesButton");
}

} // namespace

TutorialMaskWidget::TutorialMaskWidget(OverlayMaskID::ID id, QWidget* parent)
    : OverlayWidget(parent), _maskId(id)
{
    if (auto* dialog = qobject_cast<QDialog*>(parent);
        dialog != nullptr && dialog->windowModality() != Qt::NonModal) {
        // Remembered so that the destructor restores modality only on a dialog that had it.
        _parentWasModal = true;
        dialog->setModal(false);
    }
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    newParent();
    setAttribute(Qt::WA_MouseTracking);
    // A new mask starts hidden and transparent to the mouse until it is activated.
    setMaskActive(false);
}

TutorialMaskWidget::~TutorialMaskWidget()
{
    // When the dialog itself is being destroyed, its QDialog part is already gone by the time
    // children are deleted, so the cast gives null and nothing is restored.
    if (auto* dialog = qobject_cast<QDialog*>(parentWidget()); dialog != nullptr && _parentWasModal) {
        dialog->setModal(true);
    }
}

void TutorialMaskWidget::setMaskActive(bool active)
{
    _active = active;
    setAttribute(Qt::WA_TransparentForMouseEvents, !active);
    setVisible(active);
}

// The widget must not be null and is not owned. A later call replaces it, after which
// eventFilter() no longer redirects the earlier widget's events.
void TutorialMaskWidget::registerMessageWidgetFilter(NuvQWidget* widget)
{
    widget->installEventFilter(this);
    _messageWidget = widget;
}

void TutorialMaskWidget::onRaise()
{
    raise();
}

bool TutorialMaskWidget::event(QEvent* event)
{
    if (isMouseEvent(event)) {
        TutorialManager* tutorial = TutorialManager::get();
        if (tutorial != nullptr && tutorial->getCurrentStep() != nullptr) {
            for (TutoInteractiveWidget* target : tutorial->getInteractiveWidget()) {
                target->checkMouseHover(this, static_cast<QMouseEvent*>(event));
            }
        }
    }
    // The base class gets the event too, whether or not a target reacted.
    return OverlayWidget::event(event);
}

bool TutorialMaskWidget::eventFilter(QObject* object, QEvent* event)
{
    if (object == _messageWidget && _messageWidget != nullptr && isMouseEvent(event)) {
        // The holes are in the covered window's coordinates: the position
        // over the message widget is taken there before it is tested.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // For example, position (10, 20) in a message widget at global (500, 300) is global (510,
        // 320); with the covered window at (100, 100) it becomes (410, 220).
        const QPointF global = _messageWidget->mapToGlobal(mouse->position());
        const QPointF local =
            referenceWidget() != nullptr ? referenceWidget()->mapFromGlobal(global) : global;
        QMouseEvent mapped(mouse->type(), local, global, mouse->button(), mouse->buttons(),
                           mouse->modifiers(), mouse->pointingDevice());
        // Delivery is synchronous, so the event can live on the stack. Returning true then keeps
        // the original from the message widget.
        QCoreApplication::sendEvent(this, &mapped);
        return true;
    }
    return OverlayWidget::eventFilter(object, event);
}

void TutorialMaskWidget::paintEvent(QPaintEvent* /*event*/)
{
    if (!_active) {
        return;
    }
    TutorialManager* tutorial = TutorialManager::get();
    const QList<QWidget*> holes =
        tutorial != nullptr ? tutorial->getCurrentHighlightWidget(_maskId) : QList<QWidget*>();
    _image = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    // The holes and the dimming both use SourceIn, which scales by the alpha already present, so
    // the image must start opaque.
    _image.fill(Qt::white);
    {
        // The inner scope ends this painter before the blur reads the image and the border helpers
        // open their own painters on it.
        QPainter painter(&_image);
        painter.setBackgroundMode(Qt::TransparentMode);
        for (const QWidget* widget : holes) {
            const QRect rect = getRectInWindowCoord(widget);
            if (isRound(widget)) {
                paintHighlightCircle(painter, rect);
            } else {
                paintHighLightRect(painter, rect);
            }
        }
        painter.setCompositionMode(_finalMode);
        // With contrast 80, opaque pixels become black at alpha 80 of 255, while the holes, at
        // alpha 0, stay clear.
        painter.fillRect(QRect(QPoint(0, 0), size()), QColor(0, 0, 0, _contrast));
    }
    _image = paintBlurEffect(_image, kBlurRadius);
    const QList<QWidget*> bordered =
        tutorial != nullptr ? tutorial->getCurrentHighlightWidget(_maskId) : QList<QWidget*>();
    // Borders come after the blur so that they stay sharp.
    for (const QWidget* widget : bordered) {
        const QRect rect = getRectInWindowCoord(widget);
        if (isRound(widget)) {
            paintHighLightCircleBorder(rect);
        } else {
            paintHighLightRectBorder(rect);
        }
    }
    QPainter painter(this);
    painter.drawImage(QRect(QPoint(0, 0), size()), _image);
}

QImage TutorialMaskWidget::paintBlurEffect(const QImage& image, double radius)
{
    if (image.isNull()) {
        return QImage();
    }
    QGraphicsScene scene;
    // The scene takes ownership of the item, and the item of its effect, so both go when the scene
    // does.
    auto* item = new QGraphicsPixmapItem(QPixmap::fromImage(image));
    auto* blur = new QGraphicsBlurEffect;
    blur->setBlurRadius(radius);
    item->setGraphicsEffect(blur);
    scene.addItem(item);
    QImage result(image.size(), QImage::Format_ARGB32);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    // The source rectangle is the image's own size, which keeps the scale at 1:1 although the blur
    // extends the item's bounds.
    scene.render(&painter, QRectF(), QRectF(0, 0, image.width(), image.height()), Qt::KeepAspectRatio);
    return result;
}

void TutorialMaskWidget::paintHighlightCircle(QPainter& painter, QRect rect)
{
    painter.setCompositionMode(_holeMode);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath path;
    path.addEllipse(rect);
    // A transparent colour under SourceIn erases what it covers; under the default SourceOver it
    // would change nothing.
    painter.fillPath(path, QBrush(QColor(0, 0, 0, 0)));
}

void TutorialMaskWidget::paintHighLightRect(QPainter& painter, QRect rect)
{
    painter.setCompositionMode(_holeMode);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath path;
    path.addRoundedRect(rect, kCornerRadius, kCornerRadius, Qt::AbsoluteSize);
    painter.fillPath(path, QBrush(QColor(0, 0, 0, 0)));
}

void TutorialMaskWidget::paintHighLightCircleBorder(QRect rect)
{
    QPainter painter(&_image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QColor(kBorderColour), kBorderWidth));
    painter.drawEllipse(rect);
}

void TutorialMaskWidget::paintHighLightRectBorder(QRect rect)
{
    QPainter painter(&_image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // The pen is centred on the outline, so about half its width falls inside the hole.
    painter.setPen(QPen(QColor(kBorderColour), kBorderWidth));
    painter.drawRoundedRect(rect, kCornerRadius, kCornerRadius, Qt::AbsoluteSize);
}
