/*
 * Shows the film data of one lamination module and converts its speeds and temperature to the
 * units picked in the box. A lamination report enters through GetLaminationInfos, which fills the
 * plain labels, stores the three convertible values in millimetres per second and degrees Celsius,
 * and ends in convertValues. A click in the units box runs convertValues alone, on the same stored
 * values. Since only the label texts are converted, switching units back and forth adds no
 * rounding error and needs no new report.
 */
#include "LaminatinonProductInfo.h"

#include "DeviceHandler.h"
#include "InfosClasses.h"
#include "NumberText.h"
#include "NuvQLabelNoTr.h"
#include "NuvTranslatedControls.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>

namespace {

using Units = LaminatinonProductInfo;

// An id of the units box: the sum of its two units.
constexpr int unitsId(Units::TempUnits temperature, Units::SpeedUnits speed)
{
    // The sum acts as a bitwise OR because the four units are distinct bits. Celsius 4 with
    // millimetres 1 gives 5, Fahrenheit 8 with inches 2 gives 10, and convertValues takes them
    // apart again with a mask.
    return int(temperature) + int(speed);
}

constexpr int kStartUnits = unitsId(Units::Celsius, Units::MillimetresPerSecond);
constexpr int kPictureSize = 128;
constexpr double kMillimetresPerInch = 25.4;

} // namespace

LaminatinonProductInfo::LaminatinonProductInfo(DeviceHandler& handler, int module, QWidget* parent)
    : FunctionalWidget(handler, "Lamination film information", parent), _module(module)
{
    // The labels and the units box must exist before the connections below, because both slots
    // write to them without a null check.
    LaminatinonProductInfo::setupWidget();
    LaminatinonProductInfo::translateUi();
    connectSetting(handler, GenericInfos::IT_LaminationInfos, true);
    connect(_units, &NuvQComboBox::buttonClicked, this, &LaminatinonProductInfo::convertValues);
}

void LaminatinonProductInfo::setupWidget()
{
    auto* row = new QHBoxLayout;
    row->addSpacing(0);
    auto* grid = new QGridLayout;
    row->addLayout(grid);
    mainLayout()->addLayout(row);

    // The degree sign is U+00B0.
    _units = new NuvQComboBox(
        QList<std::pair<int, const char*>>{{unitsId(Celsius, MillimetresPerSecond), "°C, mm/s"},
                                           {unitsId(Fahrenheit, InchesPerSecond), "°F, inch/s"},
                                           {unitsId(Celsius, InchesPerSecond), "°C, inch/s"},
                                           {unitsId(Fahrenheit, MillimetresPerSecond), "°F, mm/s"}},
        this);
    _units->setObjectTranslator(this);
    // Selected before the constructor connects the box, so this does not run convertValues while
    // there is nothing to show yet.
    _units->setID(kStartUnits, true);
    _filmCode = new NuvQLabelNoTr(this);
    _description = new NuvQLabelNoTr(this);
    _capacity = new NuvQLabelNoTr(this);
    _remaining = new NuvQLabelNoTr(this);
    _frontSpeedText = new NuvQLabelNoTr(this);
    _backSpeedText = new NuvQLabelNoTr(this);
    _temperatureText = new NuvQLabelNoTr(this);
    const std::pair<const char*, QWidget*> rows[] = {
        {"Units", _units},
        {"Film code", _filmCode},
        {"Description", _description},
        {"Film capacity", _capacity},
        {"Remaining capacity", _remaining},
        {"Default front speed", _frontSpeedText},
        {"Default back speed", _backSpeedText},
        {"Default temperature", _temperatureText},
    };
    int index = 0;
    for (const auto& [text, value] : rows) {
        // Texts go in column 0 and values in column 2; column 1 stays empty and serves as a gap of
        // at least 15 pixels.
        grid->addWidget(new NuvQLabel(this, text, ""), index, 0, Qt::AlignLeft);
        grid->addWidget(value, index, 2, Qt::AlignLeft);
        ++index;
    }
    grid->setColumnStretch(0, 1);
    grid->setColumnMinimumWidth(1, 15);
    grid->setColumnStretch(2, 1);
    // Row 8 is the first one below the eight rows 0 to 7 and takes the spare height, which keeps
    // the rows together at the top. It has to move down when a row is added to the table.
    grid->setRowStretch(8, 1);
    grid->setVerticalSpacing(12);

    row->addSpacing(5);
    auto* pictureColumn = new QVBoxLayout;
    _picture = new QLabel(this);
    _picture->setPixmap(
        QPixmap(QStringLiteral(":/images/printers/LAM_filmlam.png"))
            .scaled(kPictureSize, kPictureSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    pictureColumn->addWidget(_picture);
    pictureColumn->addStretch();
    row->addLayout(pictureColumn);
    row->addStretch();
}

float LaminatinonProductInfo::convertTemp(TempUnits to, float value)
{
    // The value must be in the other unit, as no source unit is passed and a value already in the
    // target unit would be converted again. For example 212 to Celsius is 180 * 5 / 9 = 100, and
    // 100 to Fahrenheit is 180 + 32 = 212.
    switch (to) {
    case Celsius:
        return (value - 32.0f) * 5.0f / 9.0f;
    case Fahrenheit:
        return value * 9.0f / 5.0f + 32.0f;
    }
    return 0;
}

float LaminatinonProductInfo::convertSpeed(SpeedUnits to, float value)
{
    // As in convertTemp, the value is taken to be in the other unit: 254 to inches gives 10, and
    // 10 to millimetres gives 254.
    switch (to) {
    case InchesPerSecond:
        return static_cast<float>(value / kMillimetresPerInch);
    case MillimetresPerSecond:
        return static_cast<float>(value * kMillimetresPerInch);
    }
    return 0;
}

void LaminatinonProductInfo::GetLaminationInfos(const GenericInfos& gi)
{
    // The cast is unchecked and relies on this slot being called with lamination reports only.
    const auto& infos = static_cast<const LaminationInfos&>(gi);
    // For any other module number the labels stay as they were built and no value is stored.
    if (_module != 1 && _module != 2) {
        return;
    }
    const bool first = _module == 1;
    _filmCode->setText(first ? infos._lam1FilmRef : infos._lam2FilmRef);
    _description->setText(first ? infos._lam1FilmLabel : infos._lam2FilmLabel);
    _capacity->setText(QString::number(first ? infos._lam1FilmQty : infos._lam2FilmQty));
    _remaining->setText(numbertext::percent(first ? infos._lam1FilmProgress : infos._lam2FilmProgress));
    // The printer gives hundredths.
    _frontSpeed = float(first ? infos._lam1T1 : infos._lam2T1) / 100.0f;
    _backSpeed = float(first ? infos._lam1T2 : infos._lam2T2) / 100.0f;
    _temperature = float(first ? infos._lam1Rtr : infos._lam2Rtr) / 100.0f;
    // Applies the units chosen at this moment, so a new report keeps the operator's choice.
    convertValues(_units->getID());
}

void LaminatinonProductInfo::convertValues(int du)
{
    // Only the Fahrenheit bit is tested, since the stored value is already Celsius. With id 10 a
    // stored 120 is shown as 248; with id 6 (Celsius and inches) it stays 120.
    const float temperature = (du & Fahrenheit) != 0 ? convertTemp(Fahrenheit, _temperature) : _temperature;
    _temperatureText->setText(numbertext::decimal(temperature, 0));
    const bool inches = (du & InchesPerSecond) != 0;
    for (const auto& [speed, label] :
         {std::pair{_frontSpeed, _frontSpeedText}, {_backSpeed, _backSpeedText}}) {
        // Inches get three decimals and millimetres one, because the same speed is a 25.4 times
        // smaller number in inches: 5.0 mm/s is about 0.197 inch/s.
        label->setText(inches ? numbertext::decimal(convertSpeed(InchesPerSecond, speed), 3)
                              : numbertext::decimal(speed, 1));
    }
}
