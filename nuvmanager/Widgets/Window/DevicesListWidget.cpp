/*
 * Draws the printer tiles and the scrolling column that holds them. A tile builds its labels,
 * subscribes to its handler's records and then fills itself from the first record; later records
 * refresh the name, and status messages refresh the picture. Its look is carried by object names,
 * so a change of selection, hover or layout direction goes through showLook, which renames and
 * re-polishes. A left press selects the tile and emits clicked; deselecting the others is left to
 * the listener, through unclickOther. The column keeps its tiles in a layout and in a parallel
 * list, which must be changed together.
 */
#include "DevicesListWidget.h"

#include "DeviceHandler.h"
#include "InfosClasses.h"
#include "TextSplit.h"

#include <nuvcommon/NuvaraUIKnowledge.h>

#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The width each line of a tile's name is fitted into.
constexpr int kNameLineWidth = 77;
constexpr QChar kEllipsis(0x2026);

// Style sheet rules that match on an object name are applied when a widget is polished, so a
// renamed widget keeps its former look until it has gone through this.
void repolish(QWidget* widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

// The display name on one line, elided; or, when it does not fit, broken
// after the last group of words that fits whole, its second line elided.
QString fitName(const QString& name, const QFontMetrics& metrics)
{
    QString text = metrics.elidedText(name, Qt::ElideRight, kNameLineWidth);
    // A name that fits comes back unchanged. One that already ends with an ellipsis of its own
    // also goes on to the search for a break.
    if (!text.endsWith(kEllipsis)) {
        return text;
    }
    const qsizetype ellipsis = text.size() - 1;
    QString fitted = text;
    // Each space up to the cut is tried and the last one that fits wins. If "Front Desk Printer"
    // is cut to "Front Desk P…", the breaks after "Front" and "Front Desk" both fit, and the
    // result is "Front Desk" above "Printer". A name without a space stays on one elided line.
    for (qsizetype space = name.indexOf(' '); space >= 0 && space <= ellipsis;
         space = name.indexOf(' ', space + 1)) {
        const QString first = name.left(space);
        if (metrics.elidedText(first, Qt::ElideRight, kNameLineWidth) != first) {
            continue;
        }
        QString rest = name.mid(space + 1);
        // Repeated spaces at the break would otherwise indent the second line.
        while (rest.startsWith(' ')) {
            rest.remove(0, 1);
        }
        fitted = first + "\n" + metrics.elidedText(rest, Qt::ElideRight, kNameLineWidth);
    }
    return fitted;
}

} // namespace

QString DeviceItemWidget::nameFontFamily()
{
    // The family of ":/fonts/Poppins/Poppins-Bold.ttf" once the application
    // registered it; without that file, the application's own family, so
    // that the name is never drawn in an arbitrary substitute.
    static const QString poppins = QStringLiteral("Poppins");
    return QFontDatabase::families().contains(poppins) ? poppins
                                                       : QFontInfo(QGuiApplication::font()).family();
}

// The handler must not be null: the base class takes it by reference, and the tile keeps the
// pointer to ask for isRetransfer at each redraw.
DeviceItemWidget::DeviceItemWidget(DeviceHandler* handler, const DeviceOfflineInfos& infos, QWidget* parent,
                                   Qt::WindowFlags flags)
    : ConnectedQWidget(*handler, parent), _id(infos.deviceID()), _handler(handler)
{
    if (flags != Qt::WindowFlags()) {
        setWindowFlags(flags);
    }
    // The labels must exist before the first record is applied below, since that writes straight
    // into them.
    setupWidget();
    connectSetting(*handler, GenericInfos::IT_StatusInfos, true);
    connectSetting(*handler, GenericInfos::IT_DeviceOfflineInfos, true);
    GetDeviceOfflineInfos(infos);
}

void DeviceItemWidget::setupWidget()
{
    setMouseTracking(true);
    // Hover events are delivered only with this attribute, and event() relies on them to switch
    // the look; HoverLeave is what restores it.
    setAttribute(Qt::WA_Hover, true);
    setObjectName("DeviceItemWidget");
    QVBoxLayout* main = addMainVLayout();
    _pictureLabel = new NuvQLabelImage(this);
    _pictureLabel->setObjectName("DeviceItemWidgetTr");
    _pictureLabel->setAlignment(Qt::AlignCenter);
    main->addWidget(_pictureLabel, 0, Qt::AlignCenter);
    auto* row = new QHBoxLayout;
    _nameLabel = new NuvQLabelNoTr(this);
    _nameLabel->setObjectName("DeviceItemWidgetName");
    _nameLabel->setMaximumWidth(_maxNameWidth);
    _nameLabel->setAlignment(Qt::AlignCenter);
    row->addWidget(_nameLabel);
    main->addLayout(row);
}

// A fixed hint keeps the tile's preferred size independent of its picture and name.
QSize DeviceItemWidget::sizeHint() const
{
    return _sizeHint;
}

// Leaves _selected untouched, so that hovering can borrow the selected look and give it back. All
// three names are set before any widget is re-polished, because rules for the labels may depend on
// the name of the tile around them.
void DeviceItemWidget::showLook(bool selected)
{
    const QString tile = layoutDirection() == Qt::RightToLeft ? "RightToLeft" : "LeftToRight";
    setObjectName(selected ? tile + "Selected" : tile);
    _nameLabel->setObjectName(selected ? "DeviceItemWidgetNameHover" : "DeviceItemWidgetName");
    _pictureLabel->setObjectName(selected ? "DeviceItemWidgetTrHover" : "DeviceItemWidgetTr");
    repolish(this);
    repolish(_nameLabel);
    repolish(_pictureLabel);
}

// While locked, the call changes neither the flag nor the look, so a tile keeps the selection it
// had when lockNav was called.
void DeviceItemWidget::select(bool selected)
{
    if (_locked) {
        return;
    }
    _selected = selected;
    if (selected) {
        setGraphicsEffect(nullptr);
    }
    showLook(selected);
}

void DeviceItemWidget::lockNav(bool locked)
{
    _locked = locked;
}

void DeviceItemWidget::programClick()
{
    if (_locked) {
        return;
    }
    select(true);
    // Emitted after the selection, so listeners find isSelected() already true. A tile that was
    // selected before emits again.
    emit clicked(_id);
}

void DeviceItemWidget::changeUIDirection(Qt::LayoutDirection /*direction*/)
{
    // A locked tile is renamed too: only its selection is frozen.
    showLook(_selected);
}

bool DeviceItemWidget::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            programClick();
        }
        // Presses of the other buttons are consumed too, without any effect.
        return true;
    case QEvent::MouseMove:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        // A selected tile already has this look, so the event goes on to the base class instead.
        // Locking is not tested here: a locked tile still reacts to hovering.
        if (!_selected) {
            showLook(true);
            return true;
        }
        break;
    case QEvent::HoverLeave:
        if (!_selected) {
            showLook(false);
            return true;
        }
        break;
    default:
        break;
    }
    return ConnectedQWidget::event(event);
}

void DeviceItemWidget::displayPrinterIconAndStatus(const QString& modelName, int majorState,
                                                   bool hasLaminator, bool hasLcd)
{
    QString stateIcon;
    if (!NuvaraUIKnowledge::getStatusIcon(static_cast<nuvcore::type::DeviceMajorStateEnum>(majorState),
                                          stateIcon)) {
        // A state without an icon leaves the previous picture in place.
        return;
    }
    NuvaraUIKnowledge::getPrinterIcon(modelName, hasLcd, hasLaminator, _handler->isRetransfer(),
                                      _printerPicture);
    // The aspect ratio is kept inside 116 by 88: a square picture becomes 88 by 88, and the canvas
    // below 94 by 88, with 3 pixels free on each side.
    const QPixmap printer =
        QPixmap(_printerPicture).scaled(116, 88, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const QPixmap state = QPixmap(stateIcon).scaled(20, 20, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // The height is at least 1 because a picture that fails to load has height 0, and an empty
    // image cannot be painted on.
    QImage canvas(printer.width() + 6, std::max(printer.height(), 1), QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    {
        // The inner block ends the painting before the canvas is converted to a pixmap. The state
        // icon is drawn last, so it lies over the printer's left edge.
        QPainter painter(&canvas);
        painter.drawPixmap(3, 0, printer);
        painter.drawPixmap(0, 5, state);
    }
    _pictureLabel->setPixmap(QPixmap::fromImage(canvas));
}

void DeviceItemWidget::GetDeviceOfflineInfos(const GenericInfos& infos)
{
    // The cast is unchecked: the caller must pass a DeviceOfflineInfos.
    const auto& record = static_cast<const DeviceOfflineInfos&>(infos);
    _modelName = record.modelName();
    // Only the first record draws a picture, with state 0 and no options. Later records must not,
    // or they would overwrite the state last shown by GetStatusInfos.
    if (!_pictured) {
        _pictured = true;
        displayPrinterIconAndStatus(_modelName, 0, false, false);
    }
    QFont font(nameFontFamily());
    font.setWeight(QFont::Bold);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen != nullptr ? screen->logicalDotsPerInchX() : 96.0;
    // The result is truncated: 96 dpi gives 11 and 120 dpi gives 13, from 13.75. The lower bound
    // is there because Qt rejects a point size of 0.
    font.setPointSize(std::max(1, int(dpi * 8.25 / 72)));
    _nameLabel->setFont(font);
    const QString text = fitName(record.displayName(), QFontMetrics(font));
    // The text is measured with the same font that was just set on the label; with another one the
    // fitted width would not hold.
    _nameLabel->setText(text);
    // The full name in lines of at most 50 characters, shown as written.
    _nameLabel->setToolTip(text.endsWith(kEllipsis)
                               ? Qt::convertFromPlainText(splitText50(record.name()).join('\n'))
                               : QString());
}

// Uses the model name from the latest record; the constructor applies one, so it has been assigned
// before any status is drawn.
void DeviceItemWidget::GetStatusInfos(const GenericInfos& infos)
{
    const auto& status = static_cast<const StatusInfos&>(infos);
    displayPrinterIconAndStatus(_modelName, status.majorState(), status.hasLam(), status.hasLCD());
}

DevicesListWidget::DevicesListWidget(QWidget* parent, Qt::WindowFlags flags) : NuvQWidget(parent, flags)
{
    setupWidget();
    hide();
}

void DevicesListWidget::setupWidget()
{
    setObjectName("DeviceList");
    QVBoxLayout* main = addMainVLayout();
    auto scrollButton = [this](const char* name) {
        auto* button = new QPushButton(this);
        button->setObjectName(name);
        auto* shadow = new QGraphicsDropShadowEffect(button);
        shadow->setOffset(0);
        shadow->setBlurRadius(12);
        shadow->setColor(QColor(0, 0, 0, 100));
        // An effect can belong to one widget only, so each button gets its own.
        button->setGraphicsEffect(shadow);
        return button;
    };
    _upButton = scrollButton("ScrollUpButton");
    _downButton = scrollButton("ScrollDownButton");
    _scrollArea = new QScrollArea(this);
    _scrollArea->setFrameShape(QFrame::NoFrame);
    _scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The column is narrower than a tile with its margin; it scrolls only
    // up and down, through its buttons.
    _scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _scrollArea->setWidgetResizable(true);
    auto* content = new QFrame;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 0, 0, 0);
    column->setSpacing(0);
    // Together with the stretch after the tiles, this centres them vertically while they do not
    // fill the column.
    column->addStretch(1);
    _itemsLayout = new QVBoxLayout;
    column->addLayout(_itemsLayout);
    column->addStretch(1);
    _scrollArea->setWidget(content);

    main->addSpacing(5);
    main->addWidget(_upButton, 0, Qt::AlignHCenter);
    main->addSpacing(5);
    main->addWidget(_scrollArea);
    main->addSpacing(5);
    main->addWidget(_downButton, 0, Qt::AlignHCenter);
    main->addSpacing(11);
    connect(_upButton, &QPushButton::clicked, this, &DevicesListWidget::scrollUp);
    connect(_downButton, &QPushButton::clicked, this, &DevicesListWidget::scrollDown);
}

void DevicesListWidget::addDeviceItem(DeviceItemWidget* item)
{
    _itemsLayout->addWidget(item);
    _items.append(item);
    // Sent for the first tile as well, while the column itself is still hidden: the signal tells
    // that there is a printer, not that the column is visible.
    emit visibilityChanged(true);
    if (_items.size() > 1) {
        show();
    }
}

QString DevicesListWidget::deleteDeviceItem(const QString& id)
{
    DeviceItemWidget* gone = nullptr;
    QString replacement;
    // One pass finds both the tile to remove and the first tile with another identifier. From A,
    // B, C, removing A returns B, and removing C returns A.
    for (DeviceItemWidget* item : _items) {
        if (gone == nullptr && item->id() == id) {
            gone = item;
        } else if (replacement.isEmpty() && item->id() != id) {
            replacement = item->id();
        }
        if (gone != nullptr && !replacement.isEmpty()) {
            break;
        }
    }
    if (gone == nullptr) {
        return {};
    }
    _itemsLayout->removeWidget(gone);
    _items.removeOne(gone);
    // The tile leaves the layout and the list at once, so no lookup finds it any more, while its
    // destruction waits for the event loop.
    gone->deleteLater();
    if (_items.size() <= 1) {
        hide();
    }
    if (_items.isEmpty()) {
        emit visibilityChanged(false);
        return {};
    }
    return replacement;
}

DeviceItemWidget* DevicesListWidget::itemOf(const QString& id) const
{
    for (DeviceItemWidget* item : _items) {
        if (item->id() == id) {
            return item;
        }
    }
    return nullptr;
}

// Goes through the tile's own click, so clicked is emitted and its listeners run; focus() below
// only selects.
void DevicesListWidget::clickItem(const QString& id)
{
    if (DeviceItemWidget* item = itemOf(id)) {
        item->programClick();
    }
}

void DevicesListWidget::unclickOther(const QString& id)
{
    for (DeviceItemWidget* item : _items) {
        if (item->id() != id) {
            item->select(false);
        }
    }
}

// Emits nothing, which lets a click handler call it without being entered again.
void DevicesListWidget::focus(const QString& id)
{
    if (DeviceItemWidget* item = itemOf(id)) {
        item->select(true);
    }
}

void DevicesListWidget::lockNav(bool locked)
{
    for (DeviceItemWidget* item : _items) {
        item->lockNav(locked);
    }
}

// The scroll bar clamps the value to its range, so stepping past either end just stops there.
void DevicesListWidget::scrollUp()
{
    QScrollBar* bar = _scrollArea->verticalScrollBar();
    bar->setValue(bar->value() - 50);
}

void DevicesListWidget::scrollDown()
{
    QScrollBar* bar = _scrollArea->verticalScrollBar();
    bar->setValue(bar->value() + 50);
}
