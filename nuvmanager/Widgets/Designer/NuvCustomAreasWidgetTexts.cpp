// The text areas of the designer: the text dialog, their drawing into the
// mask and their JSON form.

#include "AreaUnits.h"
#include "CustomTextOptions.h"
#include "NuvCustomAreasWidget.h"

#include <nuvcommon/WindowedDialog.h>

#include <QFontMetrics>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <algorithm>
#include <cmath>

using nuvmanager::designer::readDots;

// Converts widget pixels to millimetres by way of the card's width, then to dots at 25.4 mm per
// inch. With a card 86 mm wide drawn 508 pixels wide at 300 dpi, 20 pixels give 20 * 86 * 300 /
// (508 * 25.4), about 40 dots. The result stays fractional, so callers that need a whole size must
// convert it themselves.
double NuvCustomAreasWidget::_pixelSizeToDots(double pixels) const
{
    return pixels * getCardFormat().first * _dpi.width() / (_cardSize.width() * 25.4);
}

QJsonArray NuvCustomAreasWidget::getTextListJson() const
{
    QJsonArray array;
    if (!_resolutionValid()) {
        return array;
    }
    // Areas without text are exported too, with an empty "text".
    for (const CustomArea& area : _areas) {
        const QRect& r = area.rect;
        const int x1 = convertWidgetToPixelCoordWidth(r.left(), false);
        const int x2 = convertWidgetToPixelCoordWidth(r.right(), false);
        const int y1 = convertWidgetToPixelCoordHeight(r.top(), false);
        const int y2 = convertWidgetToPixelCoordHeight(r.bottom(), false);
        QJsonObject object;
        object["text"] = area.text;
        object["font-family"] = area.font.family();
        object["font-pixel-size"] = _pixelSizeToDots(area.font.pixelSize());
        object["x"] = x1;
        object["y"] = y1;
        // Both corners are inclusive, hence the 1: dots 10 to 19 make a width of 10.
        object["width"] = x2 - x1 + 1;
        object["height"] = y2 - y1 + 1;
        array.append(object);
    }
    return array;
}

// Appends to the areas already present and does not clear them first. Input that is not a JSON
// array leaves the list as it was.
void NuvCustomAreasWidget::setTexts(QString jsArray)
{
    const QJsonDocument document = QJsonDocument::fromJson(jsArray.toUtf8());
    if (!document.isArray()) {
        return;
    }
    const int dw = _cardDots.width();
    const int dh = _cardDots.height();
    const double mmX = getCardFormat().first;
    for (const QJsonValue& element : document.array()) {
        if (!element.isObject() || !_resolutionValid()) {
            return;
        }
        const QJsonObject object = element.toObject();
        const double x = object.value("x").toDouble();
        const double y = object.value("y").toDouble();
        const double width = object.value("width").toDouble();
        const double height = object.value("height").toDouble();
        const double size = object.value("font-pixel-size").toDouble();
        const QRect rect(QPoint(convertPixelToWidgetCoordWidth(readDots(x, dw)),
                                convertPixelToWidgetCoordHeight(readDots(y, dh))),
                         QPoint(convertPixelToWidgetCoordWidth(readDots(x + width, dw)),
                                convertPixelToWidgetCoordHeight(readDots(y + height, dh))));
        QFont font(object.value("font-family").toString());
        // A pixel size outside the card (or none) would make no usable font.
        const double pixels = _cardSize.width() * size * 25.4 / (_dpi.width() * mmX);
        // At least 1, because std::clamp needs an upper bound that is not below the lower one.
        const double highest = std::max(1, _cardSize.height());
        // NaN is caught first since clamp would let it through and its cast to int is undefined. A
        // missing size reads as 0 and becomes 1.
        font.setPixelSize(static_cast<int>(std::isnan(pixels) ? 1.0 : std::clamp(pixels, 1.0, highest)));
        _areas.append(CustomArea{rect, object.value("text").toString(), font});
        // _selected runs parallel to _areas, so each appended area needs its own flag here.
        _selected.append(false);
    }
    setClearButtonAvailability();
    _repaint();
}

// Works in printer dots, so the painter must draw on a surface measured in dots rather than in
// widget pixels.
void NuvCustomAreasWidget::drawTexts(QPainter& painter)
{
    if (!_resolutionValid()) {
        return;
    }
    for (const CustomArea& area : _areas) {
        if (area.text.isEmpty()) {
            continue;
        }
        const QRect& r = area.rect;
        const QRect dots(QPoint(convertWidgetToPixelCoordWidth(r.left(), false),
                                convertWidgetToPixelCoordHeight(r.top(), false)),
                         QPoint(convertWidgetToPixelCoordWidth(r.right(), false),
                                convertWidgetToPixelCoordHeight(r.bottom(), false)));
        // A copy is scaled, because the stored font has to keep its size in widget pixels.
        QFont font = area.font;
        font.setPixelSize(std::max(1, static_cast<int>(_pixelSizeToDots(area.font.pixelSize()))));
        painter.setFont(font);
        painter.drawText(dots, 0, area.text);
    }
}

void NuvCustomAreasWidget::openTextDialog()
{
    closeAndDeleteTextDialog();
    _textDialog = new WindowedDialog(this, false, false, false, false);
    _textDialog->setWindowFlags(_textDialog->windowFlags() | Qt::Dialog);
    _textDialog->setModal(true);
    _textOptions = new CustomTextOptions(nullptr);
    _textDialog->addWidget(_textOptions);
    _textDialog->display();
    connect(_textOptions, &CustomTextOptions::cancelClicked, this,
            &NuvCustomAreasWidget::closeAndDeleteTextDialog);
    connect(_textOptions, &CustomTextOptions::okClicked, this, &NuvCustomAreasWidget::saveText);
}

// Deletion is deferred because this slot also runs from signals of _textOptions, and destroying
// the sender during its own signal would crash.
void NuvCustomAreasWidget::closeAndDeleteTextDialog()
{
    if (_textDialog) {
        _textDialog->close();
        if (_textOptions) {
            _textOptions->deleteLater();
        }
        _textDialog->deleteLater();
    }
    // The objects live on until the event loop deletes them, so the pointers are cleared now and
    // openTextDialog can assign new ones.
    _textDialog = nullptr;
    _textOptions = nullptr;
}

void NuvCustomAreasWidget::saveText(QString txt, QFont font)
{
    closeAndDeleteTextDialog();
    // Only the size of the box is used; its origin is relative to the baseline, and _textStart
    // becomes the top left corner instead.
    const QRect box = QFontMetrics(font).boundingRect(txt);
    _areas.append(
        CustomArea{QRect(_textStart, QSize(std::max(1, box.width()), std::max(1, box.height()))), txt, font});
    _selected.append(false);
    setClearButtonAvailability();
    updateData();
    _repaint();
}
