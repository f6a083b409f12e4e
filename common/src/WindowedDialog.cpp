#include <nuvcommon/WindowedDialog.h>

#include <nuvcommon/CompositingProbe.h>
#include <nuvcommon/PopUpBackdrop.h>

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QImage>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QThreadPool>
#include <QVBoxLayout>
#include <QWindow>

#include <vector>

namespace {

// The anchor's top-left corner on the screen.
QPoint globalOrigin(const QWidget& anchor)
{
    return anchor.mapToGlobal(QPoint(0, 0));
}

} // namespace

WindowedDialog::WindowedDialog(QWidget* parent, bool movable, bool hoverPopup, bool interactiveContent,
                               bool stayOpen)
    : QDialog(parent), _movable(movable), _hoverPopup(hoverPopup), _interactiveContent(interactiveContent),
      _stayOpen(stayOpen)
{
    // Made once the flags are set: the layout's events already reach event().
    _layout = new QVBoxLayout(this);
    setWindowFlags((stayOpen ? Qt::Tool : Qt::Popup) | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    _layout->setContentsMargins(5, 5, 5, 5);
    _layout->setSpacing(0);
    if (hoverPopup || stayOpen) {
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_ShowWithoutActivating);
    }
}

void WindowedDialog::addWidget(QWidget* widget)
{
    auto* shadow = new QGraphicsDropShadowEffect(widget);
    shadow->setBlurRadius(18);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(0, 48, 87, 61));
    widget->setGraphicsEffect(shadow);
    _layout->addWidget(widget, 1);
    _contentWidget = widget;
    widget->installEventFilter(this);
    _layout->setSizeConstraint(QLayout::SetFixedSize);
    setAttribute(Qt::WA_DontShowOnScreen);
    if (_hoverPopup) {
        widget->setFocusPolicy(Qt::NoFocus);
        if (!_interactiveContent) {
            widget->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
        widget->setAttribute(Qt::WA_ShowWithoutActivating);
        return;
    }
    // Shown once off screen, so that the frame takes its content's size.
    show();
    hide();
    setAttribute(Qt::WA_DontShowOnScreen, false);
}

void WindowedDialog::removeWidget(QWidget* widget)
{
    _layout->removeWidget(widget);
    widget->removeEventFilter(this);
    widget->setGraphicsEffect(nullptr);
    widget->setParent(nullptr);
    if (_contentWidget == widget) {
        _contentWidget = nullptr;
    }
}

void WindowedDialog::displayDialog()
{
    if (_hoverPopup) {
        setMouseTracking(true);
    }
    raise();
    show();
    setFocus(Qt::OtherFocusReason);
}

void WindowedDialog::displayWidgetAbove(QWidget* anchor)
{
    if (anchor == nullptr) {
        return;
    }
    if (testAttribute(Qt::WA_DontShowOnScreen)) {
        setAttribute(Qt::WA_DontShowOnScreen, false);
    }
    show();
    _measureContent();
    adjustSize();
    _anchorWidget = anchor;
    const QSize dialog = sizeHint();
    const QSize area = anchor->sizeHint();
    const QPoint origin = globalOrigin(*anchor);
    move(origin.x() + area.width() / 2 - dialog.width() / 2, origin.y() + area.height() - dialog.height());
    displayDialog();
}

void WindowedDialog::display()
{
    _measureContent();
    adjustSize();
    const QWidget* reference = nullptr;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (auto it = windows.crbegin(); it != windows.crend() && reference == nullptr; ++it) {
        const QString name = (*it)->objectName();
        if (name == QLatin1String("MainWidget") || name == QLatin1String("NetworkWidget")) {
            reference = (*it)->window();
        }
    }
    // Without a main window (a wizard or a block shown on its own) the
    // dialog's own window is the one the user looks at; without either,
    // the screen.
    if (reference == nullptr && parentWidget() != nullptr) {
        reference = parentWidget()->window();
    }
    QRect area;
    if (reference != nullptr) {
        area = QRect(reference->pos(), reference->size());
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        area = screen->availableGeometry();
    }
    move(area.x() + area.width() / 2 - width() / 2, area.y() + area.height() / 2 - height() / 2);
    displayDialog();
}

void WindowedDialog::displayUnderUserPreferenceBtn()
{
    _displayUnder("preferencesButton", 6, true, 4);
}

void WindowedDialog::displayUnderLogo()
{
    _displayUnder("printerNameHome", -5, false, 11);
}

void WindowedDialog::displayWidgetUnderCursor(QPoint pos, int height, int width)
{
    _measureContent();
    adjustSize();
    move(pos.x() + width - this->width() + 4, pos.y() + height + 4);
    displayDialog();
}

void WindowedDialog::_measureContent()
{
    if (_contentWidget != nullptr) {
        // Qt drops the layout requests of widgets off screen, and the rows
        // measured then keep their old sizes: every layout of the content
        // is laid out again, the innermost first, so that each one sees the
        // current sizes of the rows it holds.
        QList<QWidget*> widgets = _contentWidget->findChildren<QWidget*>();
        widgets.prepend(_contentWidget);
        for (auto it = widgets.crbegin(); it != widgets.crend(); ++it) {
            if (QLayout* layout = (*it)->layout()) {
                layout->activate();
            }
        }
    }
    _takeContentSize();
}

void WindowedDialog::_takeContentSize()
{
    if (_contentWidget != nullptr) {
        _contentWidget->updateGeometry();
    }
    // The fixed size follows the content's size hint at once.
    _layout->invalidate();
    _layout->activate();
}

void WindowedDialog::_fitContent()
{
    _measureContent();
    if (_contentWidget != nullptr) {
        _contentWidget->adjustSize();
    }
    adjustSize();
}

void WindowedDialog::_displayUnder(const char* name, int left, bool rightAligned, int below)
{
    _fitContent();
    QWidget* reference = nullptr;
    const QWidgetList widgets = QApplication::allWidgets();
    for (auto it = widgets.crbegin(); it != widgets.crend() && reference == nullptr; ++it) {
        if ((*it)->objectName() == QLatin1String(name)) {
            reference = *it;
        }
    }
    if (reference == nullptr) {
        move(0, 0);
    } else {
        const QPoint origin = globalOrigin(*reference);
        const QRect frame = reference->frameGeometry();
        const int x = origin.x() + (rightAligned ? frame.width() - width() : 0) + left;
        move(x, origin.y() + frame.height() + below);
    }
    displayDialog();
}

void WindowedDialog::forceClose()
{
    _forcedClose = true;
    close();
}

bool WindowedDialog::event(QEvent* event)
{
    if (_stayOpen && !_forcedClose && event->type() == QEvent::ActivationChange) {
        event->accept();
        raise();
        show();
        return true;
    }
    return QDialog::event(event);
}

bool WindowedDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The content asks to be laid out again (a row shown, hidden or taken
    // out, a text changed): it is measured at once, shown or not, and the
    // frame takes its new size without waiting for a layout request of its
    // own, which Qt would drop while the frame is hidden.
    if (watched == _contentWidget && event->type() == QEvent::LayoutRequest) {
        if (QLayout* layout = _contentWidget->layout()) {
            layout->activate();
        }
        _takeContentSize();
    }
    return QDialog::eventFilter(watched, event);
}

void WindowedDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (_hoverPopup && event->type() == QEvent::LanguageChange) {
        // Laid out again off screen with the new texts; the next
        // displayWidgetAbove shows it.
        setAttribute(Qt::WA_DontShowOnScreen);
        displayDialog();
        close();
    }
}

bool WindowedDialog::_inHoverArea(const QPoint& global) const
{
    if (_anchorWidget == nullptr) {
        return false;
    }
    const QSize area = _anchorWidget->sizeHint();
    const QSize dialog = sizeHint();
    const QPoint origin = globalOrigin(*_anchorWidget);
    int left = origin.x();
    int right = origin.x() + area.width();
    int top = origin.y();
    if (_interactiveContent) {
        left = origin.x() + area.width() / 2 - dialog.width() / 2;
        right = origin.x() + area.width() / 2 + dialog.width() / 2;
        top = origin.y() - dialog.height() + 20;
    }
    const int bottom = origin.y() + area.height();
    return global.x() >= left && global.x() <= right && global.y() >= top && global.y() <= bottom;
}

void WindowedDialog::mousePressEvent(QMouseEvent* event)
{
    if (_movable) {
        _dragging = true;
        _lastDragPos = event->globalPosition().toPoint();
        setCursor(Qt::SizeAllCursor);
    }
    QDialog::mousePressEvent(event);
}

void WindowedDialog::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint cursor = event->globalPosition().toPoint();
    if (_hoverPopup && !_inHoverArea(cursor)) {
        close();
    }
    if (_movable && _dragging) {
        const QPoint step = cursor - _lastDragPos;
        _lastDragPos = cursor;
        move(pos() + step);
    }
    QDialog::mouseMoveEvent(event);
}

void WindowedDialog::mouseReleaseEvent(QMouseEvent* event)
{
    if (_movable) {
        _dragging = false;
        unsetCursor();
    }
    QDialog::mouseReleaseEvent(event);
}

void WindowedDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    PopUpBackdrop::Display display;
    display.x11 = CompositingProbe::x11();
    display.compositorRunning = display.x11 && CompositingProbe::compositingManagerRunning();
    const QWindow* window = windowHandle();
    display.windowHasAlpha = window != nullptr && window->format().hasAlpha();
    _opaqueBackdrop = !PopUpBackdrop::translucent(display);
    _shapeToContent();
}

void WindowedDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (isVisible()) {
        _shapeToContent();
    }
}

void WindowedDialog::_shapeToContent()
{
    // Qt's raster painting splits large fills among the shared worker
    // threads and waits for them: with all of them taken (long jobs), the
    // frame keeps its rectangle rather than block the GUI thread. Only a
    // desktop's window system takes a shape; the test platforms have none.
    const QThreadPool* workers = QThreadPool::globalInstance();
    if (!_opaqueBackdrop || _contentWidget == nullptr ||
        QGuiApplication::platformName() != QLatin1String("xcb") ||
        workers->activeThreadCount() >= workers->maxThreadCount()) {
        clearMask();
        return;
    }
    // The window covers the content's drawn pixels only (its shadow, faint,
    // left out) and a frame around them: the desktop shows around a rounded
    // card or an arrow instead of an opaque rectangle.
    QImage drawn(_contentWidget->size(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QGraphicsEffect* shadow = _contentWidget->graphicsEffect();
    if (shadow != nullptr) {
        shadow->setEnabled(false);
    }
    _contentWidget->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
    if (shadow != nullptr) {
        shadow->setEnabled(true);
    }
    // The drawn pixels, a pixel wider all round for the frame that
    // paintEvent draws, read row by row (no image conversion, which could
    // wait for the shared worker threads).
    const int width = drawn.width() + 2;
    const int height = drawn.height() + 2;
    std::vector<char> opaque(std::size_t(width) * std::size_t(height), 0);
    for (int y = 0; y < drawn.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        for (int x = 0; x < drawn.width(); ++x) {
            if (qAlpha(row[x]) >= 128) {
                for (const QPoint& d :
                     {QPoint(1, 1), QPoint(0, 1), QPoint(2, 1), QPoint(1, 0), QPoint(1, 2)}) {
                    opaque[std::size_t(y + d.y()) * std::size_t(width) + std::size_t(x + d.x())] = 1;
                }
            }
        }
    }
    // One rectangle per run of a row, in the banded order a region is
    // built from at once.
    QList<QRect> runs;
    for (int y = 0; y < height; ++y) {
        const char* row = opaque.data() + std::size_t(y) * std::size_t(width);
        for (int x = 0; x < width;) {
            if (row[x] == 0) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < width && row[x] != 0) {
                ++x;
            }
            runs.append(QRect(start - 1, y - 1, x - start, 1));
        }
    }
    if (runs.isEmpty()) {
        clearMask();
        return;
    }
    QRegion region;
    region.setRects(runs.constData(), int(runs.size()));
    setMask(region.translated(_contentWidget->pos()));
}

void WindowedDialog::paintEvent(QPaintEvent* event)
{
    if (!_opaqueBackdrop || _contentWidget == nullptr) {
        QDialog::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), QColor::fromRgb(PopUpBackdrop::kOpaqueBackdropRgb));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (!mask().isEmpty()) {
        // The shape reaches a pixel past the content: that ring is the
        // card's frame.
        painter.fillRect(rect(), QColor::fromRgba(PopUpBackdrop::kCardFrameArgb));
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgba(PopUpBackdrop::kCardFrameArgb), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}
