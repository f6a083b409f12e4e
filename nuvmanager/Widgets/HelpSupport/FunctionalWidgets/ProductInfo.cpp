/*
 * Shows what the printer reports about its ribbon or its retransfer film, one labelled value per
 * grid row. The base constructor creates the common value labels; each derived class adds
 * _category, places the rows with addRow and subscribes with connectSetting as its last step, when
 * everything a report touches exists. A report then ends in showValues or, when its type says that
 * nothing is detected, in clearValues. Some labels read members such as _percent, _prints and
 * _mono through pointers, so these members are written before the labels are switched on.
 */
#include "ProductInfo.h"

#include "DeviceConfig.h"
#include "DeviceHandler.h"
#include "InfosClasses.h"
#include "NuvQLabelNoTr.h"
#include "NuvTranslatedControls.h"
#include "RibbonReal.h"
#include "TranslationTuple.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>

namespace {

constexpr const char* kContext = "ProductInfo";
// The value of _type in a ribbon or film report that stands for no consumable.
constexpr int kNotDetected = -1;

QLabel* valueLabel(QWidget* parent, const char* name)
{
    auto* label = new NuvQLabelNoTr(parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// The lot number as the printer gives it; none when its signed value is
// negative (an unset number reads as -1).
QString lotText(quint32 batch)
{
    // 4294967295 becomes -1 as a signed value and gives no text; 123456 gives "123456". Numbers
    // from 2147483648 up count as negative too.
    return static_cast<qint32>(batch) < 0 ? QString() : QString::number(batch);
}

} // namespace

ProductInfo::ProductInfo(DeviceHandler& handler, QWidget* parent, const char* title)
    : FunctionalWidget(handler, kContext, title, parent), _handler(handler)
{
    setObjectName(QStringLiteral("ribbonTabPage"));
    _row = new QHBoxLayout;
    _row->addSpacing(0);
    _grid = new QGridLayout;
    _row->addLayout(_grid);
    mainLayout()->addLayout(_row);
    _grid->setColumnStretch(0, 1);
    // Column 1 stays empty as a 15 pixel gap between the texts in column 0 and the values in
    // column 2.
    _grid->setColumnMinimumWidth(1, 15);
    _grid->setColumnStretch(2, 1);
    // The stretch row takes the spare height and keeps the rows together at the top. The ribbon
    // tab fills rows 0 to 9 at most and the film tab 0 to 8; an eleventh row would land on the
    // stretch.
    _grid->setRowStretch(10, 1);
    _grid->setVerticalSpacing(12);

    _code = valueLabel(this, "ribbonCodeText");
    _notDetected = new NuvQLabel(this, "", kContext);
    _designation = valueLabel(this, "designationText");
    _capacity = valueLabel(this, "ribbonCapacityText");
    // The label keeps the addresses of _percent and _prints, not their values: with 42 and 126 it
    // reads "42% (126 prints)".
    _remaining = new NuvQLabel(this, QList<TranslationTuple*>{new TranslationTuple("%1% (%2 prints)", true),
                                                              new IntTranslationTuple(&_percent),
                                                              new IntTranslationTuple(&_prints)});
    _remaining->setObjectName(QStringLiteral("remainingCapacityText"));
    _zone = valueLabel(this, "ribbonZoneText");
    _lotNumber = valueLabel(this, "lotNumberText");
    _serialNumber = valueLabel(this, "serialNumberText");
}

void ProductInfo::addRow(int row, QGridLayout* layout, const char* text, QLabel* value, QLabel** image)
{
    layout->addWidget(new NuvQLabel(this, text, kContext), row, 0, Qt::AlignLeft);
    layout->addWidget(value, row, 2, Qt::AlignLeft);
    // The picture label is created only on request and handed back through the pointer, for the
    // caller to fill later.
    if (image != nullptr) {
        *image = new QLabel(this);
        layout->addWidget(*image, row, 4, Qt::AlignLeft);
    }
}

void ProductInfo::showDetected(bool detected)
{
    // Empty cells, such as the gap column, have no item and are skipped. With detected false, row
    // 0 compares false with true and is hidden, while row 1 compares false with false and is
    // shown.
    for (int column = 0; column < _grid->columnCount(); ++column) {
        for (int row : {0, 1}) {
            if (QLayoutItem* item = _grid->itemAtPosition(row, column); item != nullptr && item->widget()) {
                item->widget()->setVisible(detected == (row == 0));
            }
        }
    }
}

void ProductInfo::showValues(int percent, int prints, int capacity, const QString& code, quint32 batch,
                             const QString& serial, const QString& description, const QString& zone)
{
    showDetected(true);
    // Both numbers are stored before setEmptyTr(false) below, so that the label finds the new
    // values.
    _percent = percent;
    _prints = prints;
    _capacity->setText(QString::number(capacity));
    _remaining->setEmptyTr(false);
    // _category is created by the derived class, which must do so before the first call of
    // showValues or clearValues.
    _category->setEmptyTr(false);
    _code->setText(code);
    _lotNumber->setText(lotText(batch));
    _serialNumber->setText(serial);
    _designation->setText(description);
    _zone->setText(zone);
}

void ProductInfo::clearValues()
{
    showDetected(false);
    // _code is not in the list: its row is hidden by showDetected(false), so its old text does not
    // show.
    for (QLabel* label : {_capacity, _lotNumber, _serialNumber, _designation, _zone}) {
        label->clear();
    }
    _remaining->setEmptyTr(true);
    _category->setEmptyTr(true);
}

RibbonProductInfo::RibbonProductInfo(DeviceHandler& handler, QWidget* parent, const char* title)
    : ProductInfo(handler, parent, title != nullptr ? title : "Ribbon information")
{
    // The model's ribbon configuration (the handler's own copy is made only
    // once the printer has answered).
    const DeviceConfig::ModelRibbons ribbons = DeviceConfig::_ribbons.value(handler.getModel());
    for (auto it = ribbons.cbegin(); it != ribbons.cend(); ++it) {
        _marketingNames.insert(int(it.key()), RibbonReal::_toMarketingName.value(it.key()));
    }
    RibbonProductInfo::setupWidget();
    _notDetected->setTextTR("Ribbon not detected");
    connectSetting(handler, GenericInfos::IT_RibbonInfos, true);
}

void RibbonProductInfo::setupWidget()
{
    // The label is bound to _mono, which GetRibbonInfos therefore sets before it calls showValues.
    _category = new NuvQLabel(this, &_mono, "Monochrome ribbon", "Color ribbon");
    _category->setObjectName(QStringLiteral("ribbonCategoryText"));
    _type = valueLabel(this, "ribbonTypeText");
    _category->setEmptyTr(true);
    _remaining->setEmptyTr(true);
    // The code row and its "not detected" twin must come first, because showDetected works on rows
    // 0 and 1 by number.
    int row = 0;
    addRow(row++, _grid, "Ribbon code", _code);
    addRow(row++, _grid, "Ribbon code", _notDetected);
    addRow(row++, _grid, "Designation", _designation);
    addRow(row++, _grid, "Category", _category);
    addRow(row++, _grid, "Type", _type, &_typeImage);
    addRow(row++, _grid, "Ribbon capacity", _capacity);
    addRow(row++, _grid, "Remaining capacity", _remaining);
    // Without the zone row the rows after it move up by one. The label still exists, since
    // showValues writes to it, and is hidden because no layout places it.
    if (!_handler.isBadgePrinter()) {
        addRow(row++, _grid, "Ribbon zone", _zone);
    } else {
        _zone->hide();
    }
    addRow(row++, _grid, "Lot number", _lotNumber);
    addRow(row++, _grid, "Serial number (S/N)", _serialNumber);
    _row->addSpacing(5);
    _row->addStretch();
}

QString RibbonProductInfo::ribbonImagePath(int type, bool retransfer)
{
    static const QMap<int, const char*> names = {
        {0, "YMCKO"},         {1, "KO"},           {3, "halfYMCKO"},    {4, "YMCKOK"},
        {5, "thirdYMCKO"},    {9, "thirdYMCKOK"},  {10, "halfYMCKOKO"}, {12, "SOKO"},
        {13, "YMCKOO"},       {16, "SO"},          {91, "holo"},        {101, "blue"},
        {102, "green"},       {103, "red"},        {105, "white"},      {106, "metalGold"},
        {107, "metalSilver"}, {108, "scratchOff"}, {112, "blackFlex"},  {114, "signature"},
        {115, "blackPrime"},  {116, "blackRMS"},   {1000, "YMCK"},      {1001, "YMCKK"},
        {1002, "YMCFK"},      {1004, "YMCKI"},     {1005, "YMCKKI"},    {1100, "black"},
    };
    // Type 13 gives ":/images/ribbons/YMCKOO.png". A type not in the table, such as 2, gives
    // YMCK.png with retransfer and black.png without.
    const char* name = names.value(type, retransfer ? "YMCK" : "black");
    return QStringLiteral(":/images/ribbons/%1.png").arg(QString::fromLatin1(name));
}

void RibbonProductInfo::setRibbonTypeImage(nuvara::Ribbon::Type type)
{
    _imagePath = ribbonImagePath(int(type), _handler.isRetransfer());
    _typeImage->setPixmap(QPixmap(_imagePath));
    _typeImage->setObjectName(QStringLiteral("ribbonTypeImage"));
}

void RibbonProductInfo::GetRibbonInfos(const GenericInfos& gi)
{
    // The cast is unchecked: it relies on the constructor's subscription, which asks for ribbon
    // reports only.
    const auto& ribbon = static_cast<const RibbonInfos&>(gi);
    if (ribbon._type == kNotDetected) {
        clearValues();
        // clearValues knows only the common labels, so the type text, the picture and its path are
        // emptied here.
        _type->clear();
        _typeImage->setPixmap(QPixmap());
        _imagePath.clear();
        return;
    }
    _mono = ribbon.isMono();
    showValues(ribbon.getRemainingPercent(), ribbon._remaining, ribbon._capacity, ribbon._productCode,
               ribbon._batchNumber, ribbon._serialNumber, ribbon._description, ribbon._zone);
    // A type outside the model's configuration has an empty name here, while its picture is still
    // chosen by ribbonImagePath.
    _type->setText(_marketingNames.value(ribbon._type));
    setRibbonTypeImage(static_cast<nuvara::Ribbon::Type>(ribbon._type));
}

RetransferFilmProductInfo::RetransferFilmProductInfo(DeviceHandler& handler, QWidget* parent)
    : ProductInfo(handler, parent, "Film information")
{
    _category = new NuvQLabel(this, "Clear", "");
    // Category and remaining capacity stay empty until a first report brings values.
    _category->setEmptyTr(true);
    _remaining->setEmptyTr(true);
    int row = 0;
    addRow(row++, _grid, "Film code", _code);
    addRow(row++, _grid, "Film code", _notDetected);
    addRow(row++, _grid, "Designation", _designation);
    addRow(row++, _grid, "Category", _category);
    addRow(row++, _grid, "Film capacity", _capacity);
    addRow(row++, _grid, "Remaining capacity", _remaining);
    addRow(row++, _grid, "Film zone", _zone);
    addRow(row++, _grid, "Lot number", _lotNumber);
    addRow(row++, _grid, "Serial number (S/N)", _serialNumber);
    _category->setTextTR("Clear");
    _row->addSpacing(5);
    _row->addStretch();
    _notDetected->setTextTR("Clear not detected");
    connectSetting(handler, GenericInfos::IT_FilmInfos, true);
}

void RetransferFilmProductInfo::GetFilmInfos(const GenericInfos& gi)
{
    // Unchecked as well; the subscription is for film reports only.
    const auto& film = static_cast<const FilmInfos&>(gi);
    if (film._type == kNotDetected) {
        // The category text is fixed for a film, so it is only switched on or off with the other
        // values and never computed from the report.
        clearValues();
        return;
    }
    showValues(film.getRemainingPercent(), film._remaining, film._capacity, film._productCode,
               film._batchNumber, film._serialNumber, film._description, film._zone);
}
