#include "NuvCustomAreasWidget.h"

#include "AreaUnits.h"
#include "CustomTextOptions.h"
#include "NuvHelpWidgets.h"
#include "NuvTranslatedControls.h"

#include <nuvcommon/WindowedDialog.h>
#include <nuvcore/Log.h>

#include <QBitmap>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QRegularExpression>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

using nuvmanager::designer::dotsToWidget;
using nuvmanager::designer::readDots;
using nuvmanager::designer::widgetToDots;

NuvCustomAreasWidget::FileChooser& fileChooser()
{
    static NuvCustomAreasWidget::FileChooser chooser;
    return chooser;
}

// The class's icons, built once.
NuvSvgImage& imageIcon()
{
    static NuvSvgImage icon(":/icons/imageIcon.svg", QSize(24, 24));
    return icon;
}
NuvSvgImage& addAreaIcon()
{
    static NuvSvgImage icon(":/icons/add_area.svg", QSize(24, 24));
    return icon;
}
NuvSvgImage& deleteAreasIcon()
{
    static NuvSvgImage icon(":/icons/delete_area.svg", QSize(24, 24));
    return icon;
}
NuvSvgImage& rotateAreaIcon()
{
    static NuvSvgImage icon(":/icons/rotate_area.svg", QSize(24, 24));
    return icon;
}

const char* const kShowTemplate = "QVL2_Manager_CustomAreasWidget_ShowTemplateBtn";
const char* const kRemoveTemplate = "QVL2_Manager_CustomAreasWidget_RemoveTemplateBtn";

// A rectangle of inclusive corners.
QRect corners(int x1, int y1, int x2, int y2)
{
    return QRect(QPoint(x1, y1), QPoint(x2, y2));
}

QImage loadPicture(const QString& path)
{
    QImage picture;
    if (!path.isEmpty()) {
        picture.load(path);
    }
    return picture;
}

} // namespace

void NuvCustomAreasWidget::setFileChooser(FileChooser chooser)
{
    fileChooser() = std::move(chooser);
}

NuvCustomAreasWidget::NuvCustomAreasWidget(AreasPurpose purpose, const QSize& size, bool textEnabled,
                                           QWidget* parent)
    : NuvQWidget(parent), _cardSize(size), _textEnabled(textEnabled), _purpose(purpose)
{
    if (_purpose == UvAreas && !_textEnabled) {
        _backgroundIconPath = ":/images/overlay/Overlay.png";
    }
    setupWidget();
    setConnections();
    translateUi();
    setFocusPolicy(Qt::StrongFocus);
}

NuvCustomAreasWidget::~NuvCustomAreasWidget()
{
    if (_painter.isActive()) {
        _painter.end();
    }
    closeAndDeleteTextDialog();
}

void NuvCustomAreasWidget::setupWidget()
{
    QHBoxLayout* main = addMainHLayout();
    _cardLabel = new QLabel(this);
    _cardLabel->setObjectName("areaDesignerCard");
    _cardLabel->setFixedSize(_cardSize);
    _cardLabel->setMouseTracking(true);
    setMouseTracking(true);
    main->addWidget(_cardLabel, 0, Qt::AlignTop);
    main->addSpacing(8);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    grid->setContentsMargins(0, 4, 0, 0);
    grid->setColumnStretch(3, 1);

    auto iconButton = [this](NuvSvgImage& icon) {
        auto* button = new NuvIconButton(this, icon);
        button->setFixedSize(38, 38);
        return button;
    };
    _addAreaButton = iconButton(addAreaIcon());
    _deleteAreasButton = iconButton(deleteAreasIcon());
    _rotateButton = iconButton(rotateAreaIcon());
    _templateButton = iconButton(imageIcon());

    _createAreaLabel = new NuvQLabel(this,
                                     _textEnabled ? "QVL2_Manager_CustomAreasWidget_CreateTextAreaBtn"
                                                  : "QVL2_Manager_CustomAreasWidget_CreateAreaBtn",
                                     "");
    grid->addWidget(_addAreaButton, 0, 0);
    if (_purpose == BlackAreas) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(_createAreaLabel);
        row->addSpacing(8);
        _helpIcon = new NuvHelpWidget({""}, this, nullptr, 480);
        row->addWidget(_helpIcon);
        row->addStretch(1);
        grid->addLayout(row, 0, 1);
    } else {
        grid->addWidget(_createAreaLabel, 0, 1);
    }

    _deleteAreasLabel = new NuvQLabel(this, "QVL2_Manager_CustomAreasWidget_DeleteAreasBtn", "");
    grid->addWidget(_deleteAreasButton, 1, 0);
    grid->addWidget(_deleteAreasLabel, 1, 1);
    _orientationLabel = new NuvQLabel(this, "QVL2_Manager_CustomAreasWidget_OrientationBtn", "");
    grid->addWidget(_rotateButton, 2, 0);
    grid->addWidget(_orientationLabel, 2, 1);
    _templateLabel = new NuvQLabel(this, kShowTemplate, "");
    grid->addWidget(_templateButton, 3, 0);
    grid->addWidget(_templateLabel, 3, 1);

    auto* gridRow = new QHBoxLayout;
    gridRow->setContentsMargins(2, 0, 2, 0);
    gridRow->setSpacing(0);
    _gridCheckBox = new NuvQCheckBox(this, "");
    _gridCheckBox->setObjectName("showGridCheckBox");
    gridRow->addWidget(_gridCheckBox);
    grid->addLayout(gridRow, 4, 0);
    _gridLabel = new NuvQLabel(this, "QVL2_Manager_CustomAreasWidget_GridToggle", "");
    grid->addWidget(_gridLabel, 4, 1);

    main->addLayout(grid);
    main->addStretch(1);

    _deleteAreasButton->setEnabled(false);
    _deleteAreasLabel->setEnabled(false);
}

void NuvCustomAreasWidget::setConnections()
{
    connect(_addAreaButton, &QPushButton::clicked, this, &NuvCustomAreasWidget::createNewArea);
    connect(_deleteAreasButton, &QPushButton::clicked, this, &NuvCustomAreasWidget::clearAreasList);
    connect(_templateButton, &QPushButton::clicked, this, &NuvCustomAreasWidget::loadBitmap);
    connect(_gridCheckBox, &QCheckBox::clicked, this, [this](bool) { _repaint(); });
    connect(_rotateButton, &QPushButton::clicked, this, [this](bool checked) { rotateAreas(checked); });
}

void NuvCustomAreasWidget::translateUi()
{
    for (NuvQLabel* label :
         {_createAreaLabel, _deleteAreasLabel, _orientationLabel, _templateLabel, _gridLabel}) {
        label->translateUi();
    }
}

QPushButton* NuvCustomAreasWidget::deleteAreasButton() const
{
    return _deleteAreasButton;
}
QPushButton* NuvCustomAreasWidget::addAreaButton() const
{
    return _addAreaButton;
}
QPushButton* NuvCustomAreasWidget::rotateButton() const
{
    return _rotateButton;
}
QPushButton* NuvCustomAreasWidget::templateButton() const
{
    return _templateButton;
}

void NuvCustomAreasWidget::setResolution(nuvara::Resolution resolution)
{
    QSize dots(-1, -1);
    QSize dpi(-1, -1);
    switch (resolution) {
    case nuvara::Resolution::DPI300260:
        dots = {1016, 562};
        dpi = {300, 260};
        break;
    case nuvara::Resolution::DPI300:
        dots = {1016, 648};
        dpi = {300, 300};
        break;
    case nuvara::Resolution::DPI600300:
    case nuvara::Resolution::DPI600:
        dots = {2032, 1296};
        dpi = {600, 600};
        break;
    case nuvara::Resolution::DPI1200300:
        dots = {4064, 2592};
        dpi = {1200, 1200};
        break;
    }
    _cardDots = _portrait() ? dots.transposed() : dots;
    setResolution(dpi);
}

void NuvCustomAreasWidget::setResolution(QSize dpi)
{
    if (dpi == _dpi) {
        return;
    }
    _dpi = dpi;
    if (_resolutionValid()) {
        _repaint();
        if (!_areas.isEmpty()) {
            updateData();
        }
    }
}

void NuvCustomAreasWidget::setAreasIconPath(const QString& path)
{
    _areasIconPath = path;
    _repaint();
}

void NuvCustomAreasWidget::setBackgroundIconPath(const QString& path)
{
    _backgroundIconPath = path;
    _repaint();
}

void NuvCustomAreasWidget::setAddAreaStuff(const char* key, const char* tip)
{
    if (_purpose != BlackAreas || _helpIcon == nullptr) {
        return;
    }
    _createAreaLabel->setTextTR(key);
    _helpIcon->setToolTipTexts({tip});
}

void NuvCustomAreasWidget::setObjectsName(const QString& prefix)
{
    _templateButton->setObjectName(prefix + "TemplateButton");
    _templateLabel->setObjectName(prefix + "TemplateLabel");
    _deleteAreasButton->setObjectName(prefix + "ClearButton");
    _gridCheckBox->setObjectName(prefix + "CheckBox");
    setObjectName(prefix + "Widget");
}

void NuvCustomAreasWidget::setTextEnabled(bool enabled)
{
    _textEnabled = enabled;
    _repaint();
}

void NuvCustomAreasWidget::refreshUi()
{
    _repaint();
}

void NuvCustomAreasWidget::_repaint()
{
    _repaintNeeded = true;
    _paintCard();
}

// Units -----------------------------------------------------------------

int NuvCustomAreasWidget::convertPixelToWidgetCoordWidth(const int& dots) const
{
    return dotsToWidget(dots, _cardDots.width(), _cardSize.width());
}

int NuvCustomAreasWidget::convertPixelToWidgetCoordHeight(const int& dots) const
{
    return dotsToWidget(dots, _cardDots.height(), _cardSize.height());
}

int NuvCustomAreasWidget::convertWidgetToPixelCoordWidth(const int& pixels, bool otherAxis) const
{
    return otherAxis ? widgetToDots(pixels, _cardSize.height(), _cardDots.height())
                     : widgetToDots(pixels, _cardSize.width(), _cardDots.width());
}

int NuvCustomAreasWidget::convertWidgetToPixelCoordHeight(const int& pixels, bool otherAxis) const
{
    return otherAxis ? widgetToDots(pixels, _cardSize.width(), _cardDots.width())
                     : widgetToDots(pixels, _cardSize.height(), _cardDots.height());
}

std::pair<double, double> NuvCustomAreasWidget::getCardFormat() const
{
    const double ratio = double(_cardSize.width()) / double(_cardSize.height());
    const double low = double(0.95f);
    const double high = double(1.05f);
    double first = _standardFormat[0];
    double second = _standardFormat[1];
    if (low * 2.4 < ratio && ratio < high * 2.4) {
        first = _longFormats[0][0];
        second = _longFormats[0][1];
    } else if (low * 3.0 < ratio && ratio < high * 3.0) {
        first = _longFormats[1][0];
        second = _longFormats[1][1];
    }
    return ratio > 1 ? std::pair{first, second} : std::pair{second, first};
}

bool NuvCustomAreasWidget::getCardCoord(QMouseEvent* event, QPoint& point) const
{
    const QPoint mapped = _cardLabel->mapFrom(this, event->position().toPoint());
    const bool inside = mapped.x() >= 0 && mapped.x() <= _cardSize.width() - 1 && mapped.y() >= 0 &&
                        mapped.y() <= _cardSize.height() - 1;
    point = QPoint(std::clamp(mapped.x(), 0, std::max(0, _cardSize.width() - 1)),
                   std::clamp(mapped.y(), 0, std::max(0, _cardSize.height() - 1)));
    return inside;
}

// The area list value ---------------------------------------------------

QList<QRect> NuvCustomAreasWidget::getRectsListInPoints(bool turned) const
{
    QList<QRect> rects;
    if ((turned && !_portrait()) || !_resolutionValid()) {
        return rects;
    }
    const int w = _cardSize.width();
    for (const CustomArea& area : _areas) {
        if (!area.text.isEmpty()) {
            continue;
        }
        const QRect& r = area.rect;
        if (turned) {
            // Into the landscape card: x runs along the designer's height.
            rects.append(corners(convertWidgetToPixelCoordWidth(r.top(), true),
                                 convertWidgetToPixelCoordHeight(w - r.right(), true),
                                 convertWidgetToPixelCoordWidth(r.bottom(), true),
                                 convertWidgetToPixelCoordHeight(w - r.left(), true)));
        } else {
            rects.append(corners(convertWidgetToPixelCoordWidth(r.left(), false),
                                 convertWidgetToPixelCoordHeight(r.top(), false),
                                 convertWidgetToPixelCoordWidth(r.right(), false),
                                 convertWidgetToPixelCoordHeight(r.bottom(), false)));
        }
    }
    return rects;
}

QString NuvCustomAreasWidget::getAreasList(bool turned) const
{
    QStringList items;
    for (const QRect& r : getRectsListInPoints(turned)) {
        items.append(QString("%1x%2x%3x%4").arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom()));
    }
    return items.isEmpty() ? QString(" ") : items.join(':');
}

void NuvCustomAreasWidget::setAreas(QString strRectList)
{
    if (strRectList.isEmpty()) {
        return;
    }
    static const QRegularExpression item(R"(\-?\d+x\-?\d+x\-?\d+x\-?\d+)");
    const QStringList parts = strRectList.split(':', Qt::KeepEmptyParts);
    _areas.clear();
    const QList<bool> oldFlags = _selected;
    _selected.clear();
    for (const QString& part : parts) {
        if (!part.contains(item) || !_resolutionValid()) {
            return;
        }
        const QStringList numbers = part.split('x', Qt::KeepEmptyParts);
        const int dw = _cardDots.width();
        const int dh = _cardDots.height();
        const QRect rect = corners(convertPixelToWidgetCoordWidth(readDots(numbers[0].toDouble(), dw)),
                                   convertPixelToWidgetCoordHeight(readDots(numbers[1].toDouble(), dh)),
                                   convertPixelToWidgetCoordWidth(readDots(numbers[2].toDouble(), dw)),
                                   convertPixelToWidgetCoordHeight(readDots(numbers[3].toDouble(), dh)));
        _areas.append(CustomArea{rect, QString(), QFont()});
        _selected.append(_selected.size() < oldFlags.size() ? oldFlags[_selected.size()] : false);
    }
    setClearButtonAvailability();
    _repaint();
}

void NuvCustomAreasWidget::setClearButtonAvailability()
{
    const bool any = !_areas.isEmpty();
    _deleteAreasButton->setEnabled(any);
    _deleteAreasLabel->setEnabled(any);
}

// The mask --------------------------------------------------------------

QImage NuvCustomAreasWidget::getBitmap()
{
    if (!_resolutionValid() || _cardDots.width() <= 0 || _cardDots.height() <= 0) {
        return QImage();
    }
    QBitmap bitmap(_cardDots);
    const bool uv = _purpose == UvAreas;
    bitmap.fill(uv ? Qt::color0 : Qt::color1);
    QPainter painter(&bitmap);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const Qt::GlobalColor ink = uv ? Qt::color1 : Qt::color0;
    painter.setPen(ink);
    painter.setBrush(ink);
    for (const QRect& rect : getRectsListInPoints(false)) {
        painter.fillRect(rect, ink);
    }
    if (_textEnabled) {
        drawTexts(painter);
    }
    painter.end();
    if (_portrait()) {
        bitmap = bitmap.transformed(QTransform().rotate(-90));
    }
    QImage image = bitmap.toImage();
    emit submitImage(image);
    return image;
}

QByteArray NuvCustomAreasWidget::getAreasBitmap()
{
    const QImage mask = getBitmap();
    if (mask.isNull()) {
        return QByteArray();
    }
    QImage mono = mask.convertToFormat(QImage::Format_Mono, Qt::MonoOnly);
    // Bit 1 is black in the printer's bytes.
    if (mono.colorCount() == 2 && qGray(mono.color(1)) > qGray(mono.color(0))) {
        mono.invertPixels();
        mono.setColorTable({mono.color(1), mono.color(0)});
    }
    mono = mono.mirrored(false, true);
    return nuvmanager::designer::withHeader(mono, 1);
}

void NuvCustomAreasWidget::updateData()
{
    const QByteArray bytes = getAreasBitmap();
    const QString list = getAreasList(false);
    const QString landscape = _purpose == SparedAreas ? getAreasList(true) : QString("");
    if (_textEnabled) {
        emit submitTextList(
            QString::fromUtf8(QJsonDocument(getTextListJson()).toJson(QJsonDocument::Compact)));
    }
    emit submitAreasList(list, landscape, _portrait());
    emit submitBitmapName("IFRwCustomBitmap");
    emit submitAreasBitmap(bytes);
}

// Painting --------------------------------------------------------------

void NuvCustomAreasWidget::paintEvent(QPaintEvent* event)
{
    _paintCard();
    NuvQWidget::paintEvent(event);
}

void NuvCustomAreasWidget::_paintCard()
{
    if (!_repaintNeeded) {
        return;
    }
    if (_sizeChanged) {
        if (_painter.isActive()) {
            _painter.end();
        }
        _canvas = QImage();
        _sizeChanged = false;
    }
    if (_canvas.isNull()) {
        _canvas = QImage(_cardSize, QImage::Format_RGB888);
        _canvas.fill(Qt::white);
    }
    if (!_painter.isActive()) {
        if (!_painter.begin(&_canvas)) {
            NUV_LOG("NuvManager", Poco::Message::PRIO_WARNING)
                << "Unable to initialize QPainter for CustomAreasWidget";
            return;
        }
        _painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    }
    setBackground();
    displayGrid();
    drawAreas();
    addGrips();
    _cardLabel->setPixmap(QPixmap::fromImage(_canvas));
    if (!_buttonHeld) {
        _repaintNeeded = false;
    }
}

QImage NuvCustomAreasWidget::setImageOpacity(QImage& picture, double opacity)
{
    QImage result = picture.convertToFormat(QImage::Format_RGBA8888);
    for (int y = 0; y < result.height(); ++y) {
        uchar* row = result.scanLine(y);
        for (int x = 0; x < result.width(); ++x) {
            uchar& alpha = row[4 * x + 3];
            alpha = static_cast<uchar>(alpha * opacity);
        }
    }
    return result;
}

void NuvCustomAreasWidget::setBackground()
{
    const int w = _cardSize.width();
    const int h = _cardSize.height();
    QImage picture(_cardSize, QImage::Format_RGB32);
    picture.fill(_purpose == UvAreas && !_textEnabled ? _fillColour : QColor(Qt::white));
    _painter.fillRect(QRect(0, 0, w, h), Qt::white);
    if (!_templatePath.isEmpty() && QFileInfo::exists(_templatePath)) {
        const QImage templ = _faded(_templatePath, 0.5, true);
        if (!templ.isNull()) {
            picture = templ;
        }
    }
    _painter.setPen(QPen(_outlineColour, 1.25, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    _painter.setBrush(QBrush(picture));
    _painter.drawRoundedRect(QRect(0, 0, w, h), 20, 20, Qt::AbsoluteSize);
    if (!_backgroundIconPath.isEmpty()) {
        const QImage faded = _faded(_backgroundIconPath, 0.75, false);
        if (!faded.isNull()) {
            _painter.drawImage(QPoint((w - faded.width()) / 2, (h - faded.height()) / 2), faded);
        }
    }
}

QImage NuvCustomAreasWidget::_faded(const QString& path, double opacity, bool templ)
{
    // Drawn at every pass while a button is held: the prepared picture is
    // kept for its file, card size and orientation.
    const QString key =
        QString("%1|%2x%3|%4").arg(path).arg(_cardSize.width()).arg(_cardSize.height()).arg(templ);
    const auto kept = _pictures.constFind(key);
    if (kept != _pictures.constEnd()) {
        return kept.value();
    }
    QImage picture = loadPicture(path);
    if (!picture.isNull() && templ) {
        const bool landscape = picture.width() > picture.height();
        if (landscape && _portrait()) {
            picture = picture.transformed(QTransform().rotate(90), Qt::SmoothTransformation);
        } else if (!landscape && !_portrait()) {
            picture = picture.transformed(QTransform().rotate(-90), Qt::SmoothTransformation);
        }
        picture = picture.scaled(_cardSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    } else if (!picture.isNull()) {
        picture = picture.scaled(_cardSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    if (!picture.isNull()) {
        picture = setImageOpacity(picture, opacity);
    }
    if (_pictures.size() > 8) {
        _pictures.clear();
    }
    _pictures.insert(key, picture);
    return picture;
}

void NuvCustomAreasWidget::displayGrid()
{
    if (!_gridCheckBox->isChecked()) {
        return;
    }
    _painter.setPen(QPen(_outlineColour, 1, Qt::DotLine, Qt::RoundCap, Qt::BevelJoin));
    _painter.setBrush(Qt::NoBrush);
    const auto [mmX, mmY] = getCardFormat();
    const int w = _cardSize.width();
    const int h = _cardSize.height();
    for (int t = 10; t < mmX; t += 10) {
        const int x = static_cast<int>(t * w / mmX);
        _painter.drawLine(x, 0, x, h);
    }
    for (int t = 10; t < mmY; t += 10) {
        const int y = static_cast<int>(t * h / mmY);
        _painter.drawLine(0, y, w, y);
    }
}

void NuvCustomAreasWidget::drawAreas()
{
    _painter.setPen(QPen(_areaColour, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    if (_purpose == UvAreas && !_textEnabled) {
        _painter.setBrush(QBrush(Qt::white));
    } else {
        _painter.setBrush(QBrush(_fillColour, Qt::Dense4Pattern));
    }
    const QImage icon = loadPicture(_areasIconPath);
    for (const CustomArea& area : _areas) {
        const QRect& r = area.rect;
        if (!area.text.isEmpty()) {
            _painter.setFont(area.font);
            _painter.drawText(r, 0, area.text);
        } else {
            _painter.drawRect(r);
        }
        if (!icon.isNull()) {
            const int boxW = r.right() - r.left() + 1;
            const int boxH = r.bottom() - r.top() + 1;
            if (boxW > 0 && boxH > 0) {
                QImage scaled = icon.scaled(boxW, boxH, Qt::KeepAspectRatio, Qt::SmoothTransformation);
                const QImage faded = setImageOpacity(scaled, 0.75);
                _painter.drawImage(
                    QPoint(r.left() + (boxW - faded.width()) / 2, r.top() + (boxH - faded.height()) / 2),
                    faded);
            }
        }
    }
}

void NuvCustomAreasWidget::addGrips()
{
    for (int i = 0; i < _areas.size() && i < _selected.size(); ++i) {
        if (!_selected[i]) {
            continue;
        }
        _painter.setPen(_areaColour);
        _painter.setBrush(QBrush(_areaColour));
        const QRect& r = _areas[i].rect;
        for (const QPoint& c : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
            _painter.drawRect(corners(c.x() - 2, c.y() - 2, c.x() + 2, c.y() + 2));
        }
    }
}

// The mouse and the keys ------------------------------------------------

bool NuvCustomAreasWidget::isOnRectLeftBorder(const QPoint& point, const QRect& rect)
{
    return rect.contains(point) &&
           corners(rect.left(), rect.top(), rect.left() + 4, rect.bottom()).contains(point);
}

bool NuvCustomAreasWidget::isOnRectRightBorder(const QPoint& point, const QRect& rect)
{
    return rect.contains(point) &&
           corners(rect.right() - 3, rect.top(), rect.right() + 1, rect.bottom()).contains(point);
}

bool NuvCustomAreasWidget::isOnRectTopBorder(const QPoint& point, const QRect& rect)
{
    return rect.contains(point) &&
           corners(rect.left(), rect.top(), rect.right(), rect.top() + 4).contains(point);
}

bool NuvCustomAreasWidget::isOnRectBottomBorder(const QPoint& point, const QRect& rect)
{
    return rect.contains(point) &&
           corners(rect.left(), rect.bottom() - 3, rect.right(), rect.bottom() + 1).contains(point);
}

Qt::CursorShape NuvCustomAreasWidget::getMouseCursor(const QPoint& point) const
{
    bool inside = false;
    for (const CustomArea& area : _areas) {
        const bool l = isOnRectLeftBorder(point, area.rect);
        const bool r = isOnRectRightBorder(point, area.rect);
        const bool t = isOnRectTopBorder(point, area.rect);
        const bool b = isOnRectBottomBorder(point, area.rect);
        if ((l && t) || (r && b)) {
            return Qt::SizeFDiagCursor;
        }
        if ((t && r) || (l && b)) {
            return Qt::SizeBDiagCursor;
        }
        if (l || r) {
            return Qt::SizeHorCursor;
        }
        if (t || b) {
            return Qt::SizeVerCursor;
        }
        inside = inside || area.rect.contains(point);
    }
    return inside ? Qt::SizeAllCursor : Qt::ArrowCursor;
}

void NuvCustomAreasWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    QPoint point;
    if (!getCardCoord(event, point)) {
        return;
    }
    _pressPoint = point;
    _selectedIndex = -1;
    for (qsizetype i = _areas.size() - 1; i >= 0; --i) {
        if (_areas[i].rect.contains(point)) {
            _selectedIndex = int(_areas.indexOf(_areas[i]));
            _startRect = _areas[_selectedIndex].rect;
            _leftGrabbed = isOnRectLeftBorder(point, _startRect);
            _rightGrabbed = !_leftGrabbed && isOnRectRightBorder(point, _startRect);
            _topGrabbed = isOnRectTopBorder(point, _startRect);
            _bottomGrabbed = !_topGrabbed && isOnRectBottomBorder(point, _startRect);
            break;
        }
    }
    if (_selectedIndex == -1 && _areas.size() <= 4 && !_textEnabled) {
        _creationPending = true;
        _drawing = true;
    }
    _selected.clear();
    for (int i = 0; i < _areas.size(); ++i) {
        _selected.append(i == _selectedIndex);
    }
    _repaintNeeded = true;
    _buttonHeld = true;
    _paintCard();
}

void NuvCustomAreasWidget::mouseMoveEvent(QMouseEvent* event)
{
    QPoint point;
    getCardCoord(event, point);
    if (_drawing) {
        if (_creationPending) {
            _areas.append(
                CustomArea{corners(_pressPoint.x(), _pressPoint.y(), _pressPoint.x(), _pressPoint.y()),
                           QString(), QFont()});
            setClearButtonAvailability();
            _selected.append(true);
            _selectedIndex = int(_areas.size() - 1);
            _startRect = _areas.last().rect;
            _creationPending = false;
        }
        _areas.last().rect.setBottomRight(point);
    } else if (_selectedIndex == -1) {
        setCursor(getMouseCursor(point));
        return;
    } else {
        const int dx = point.x() - _pressPoint.x();
        const int dy = point.y() - _pressPoint.y();
        const QRect& o = _startRect;
        QRect& r = _areas[_selectedIndex].rect;
        const bool edge = _leftGrabbed || _rightGrabbed || _topGrabbed || _bottomGrabbed;
        if (_leftGrabbed) {
            r.setLeft(o.left() + dx);
        } else if (_rightGrabbed) {
            r.setRight(o.right() + dx);
        }
        if (_topGrabbed) {
            r.setTop(o.top() + dy);
        } else if (_bottomGrabbed) {
            r.setBottom(o.bottom() + dy);
        }
        if (!edge) {
            const int hw = (o.right() - o.left()) / 2;
            const int hh = (o.bottom() - o.top()) / 2;
            int cx = dx + (o.left() + o.right()) / 2;
            if (cx - hw < 0) {
                cx += hw - cx;
            } else if (cx + hw >= _cardSize.width()) {
                cx = _cardSize.width() - 1 - hw;
            }
            int cy = dy + (o.top() + o.bottom()) / 2;
            if (cy - hh < 0) {
                cy += hh - cy;
            } else if (cy + hh >= _cardSize.height()) {
                cy = _cardSize.height() - 1 - hh;
            }
            const int w = r.right() - r.left();
            const int h = r.bottom() - r.top();
            const int x1 = cx - w / 2;
            const int y1 = cy - h / 2;
            r = corners(x1, y1, x1 + w, y1 + h);
        }
    }
    // Paint passes keep coming while the button is held.
    update();
}

void NuvCustomAreasWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        return;
    }
    if (!_areas.isEmpty()) {
        QRect& r = _areas[_selectedIndex >= 0 && _selectedIndex < _areas.size() ? _selectedIndex
                                                                                : int(_areas.size() - 1)]
                       .rect;
        int x1 = r.left();
        int x2 = r.right();
        int y1 = r.top();
        int y2 = r.bottom();
        if (x2 < x1) {
            std::tie(x1, x2) = std::pair(x2 + 1, x1 - 1);
        }
        if (y2 < y1) {
            std::tie(y1, y2) = std::pair(y2 + 1, y1 - 1);
        }
        r = corners(x1, y1, x2, y2);
    }
    // A press without a move appended nothing to take back.
    if (_drawing && !_creationPending && !_areas.isEmpty()) {
        const QRect& r = _areas.last().rect;
        if (qint64(r.right() - r.left() + 1) * (r.bottom() - r.top() + 1) <= 9) {
            _areas.removeLast();
            if (!_selected.isEmpty()) {
                _selected.removeLast();
            }
            setClearButtonAvailability();
        }
    }
    updateData();
    _creationPending = false;
    _drawing = false;
    _leftGrabbed = _rightGrabbed = _topGrabbed = _bottomGrabbed = false;
    _selectedIndex = -1;
    _buttonHeld = false;
    _repaint();
}

void NuvCustomAreasWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!_textEnabled) {
        NuvQWidget::mouseDoubleClickEvent(event);
        return;
    }
    QPoint point;
    if (!getCardCoord(event, point)) {
        return;
    }
    for (const CustomArea& area : _areas) {
        if (area.rect.contains(point)) {
            return;
        }
    }
    _textStart = point;
    openTextDialog();
}

void NuvCustomAreasWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
        deleteArea(false);
        return;
    }
    NuvQWidget::keyPressEvent(event);
}

void NuvCustomAreasWidget::deleteArea(bool /*checked*/)
{
    const qsizetype index = _selected.indexOf(true);
    if (index >= 0 && index < _areas.size()) {
        _areas.removeAt(index);
        _selected.removeAt(index);
    }
    setClearButtonAvailability();
    updateData();
    _repaint();
}

void NuvCustomAreasWidget::clearAreasList()
{
    _areas.clear();
    _selected.clear();
    setClearButtonAvailability();
    updateData();
    _repaint();
}

void NuvCustomAreasWidget::createNewArea()
{
    const qsizetype n = _areas.size();
    if (n >= 5) {
        return;
    }
    const double offset = 30.0 * double(n);
    const int dw = _cardDots.width();
    const int dh = _cardDots.height();
    const double q = (dw / 2) * 0.5;
    const double r = (dh / 2) * 0.5;
    const double left = _portrait() ? dw - (q + q * 0.5) : q - q * 0.5;
    const double right = _portrait() ? dw - q + q * 0.5 : q + q * 0.5;
    auto toWidgetX = [&](double v) { return convertPixelToWidgetCoordWidth(readDots(v + offset, dw)); };
    auto toWidgetY = [&](double v) { return convertPixelToWidgetCoordHeight(readDots(v + offset, dh)); };
    const QRect rect =
        corners(toWidgetX(left), toWidgetY(r - r * 0.5), toWidgetX(right), toWidgetY(r + r * 0.5));
    _textStart = rect.topLeft();
    if (_textEnabled) {
        openTextDialog();
        return;
    }
    _areas.append(CustomArea{rect, QString(), QFont()});
    _selected.append(false);
    setClearButtonAvailability();
    updateData();
    _repaint();
}

// Turning and the template ----------------------------------------------

void NuvCustomAreasWidget::rotateAreas(bool silent)
{
    _sizeChanged = true;
    _alreadyTurned = true;
    _cardSize.transpose();
    _cardDots.transpose();
    _cardLabel->setFixedSize(_cardSize);
    const int w = _cardSize.width();
    const int h = _cardSize.height();
    for (CustomArea& area : _areas) {
        const QRect o = area.rect;
        if (_portrait()) {
            area.rect = corners(w - o.bottom(), o.left(), w - o.top(), o.right());
        } else {
            area.rect = corners(o.top(), h - o.right(), o.bottom(), h - o.left());
        }
    }
    if (!_areas.isEmpty()) {
        updateData();
    }
    _repaint();
    if (!silent) {
        emit submitCardOrientation(_portrait());
    }
}

void NuvCustomAreasWidget::rotateDesigner()
{
    if (_alreadyTurned) {
        return;
    }
    _cardSize.transpose();
    _cardDots.transpose();
    _cardLabel->setFixedSize(_cardSize);
    // The canvas of an earlier paint pass no longer fits.
    _sizeChanged = true;
    _alreadyTurned = true;
}

void NuvCustomAreasWidget::loadBitmap(bool /*checked*/)
{
    if (_templatePath.isEmpty()) {
        const QString title = tr("Select card background");
        const QString filter = tr("Images (*.bmp *.png *.jpg *.jpeg)");
        const QString chosen = fileChooser()
                                   ? fileChooser()(this, title, QDir::homePath(), filter)
                                   : QFileDialog::getOpenFileName(this, title, QDir::homePath(), filter);
        if (!chosen.isEmpty()) {
            _templatePath = chosen;
        }
    } else {
        _templatePath.clear();
    }
    _templateLabel->setTextTR(_templatePath.isEmpty() ? kShowTemplate : kRemoveTemplate);
    _repaint();
}
