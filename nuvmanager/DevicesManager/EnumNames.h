#pragma once

#include <nuvara/c/nuvara_device_types.h>
#include <nuvara/c/nuvara_settings.h>
#include <nuvara/settings/AllSettings.h>

#include <QList>
#include <QMap>
#include <QString>

#include <string>

// The number types in which the lamination configuration takes a laminate
// film type and a lamination mode.
class LaminationRibbonTypeSettingInfos
{
public:
    enum ALL_VALUES : int
    {
        FILM_500 = 500,
        FILM_501,
        FILM_502,
        FILM_503,
        FILM_504,
        FILM_505,
        FILM_506,
        FILM_507,
        FILM_508,
        FILM_509,
        FILM_510,
        FILM_511,
        FILM_512,
        FILM_513,
        FILM_514,
        FILM_515,
    };
};

class LaminationModeSettingInfos
{
public:
    enum ALL_VALUES : int
    {
        R = 0,
        V,
        RV,
        VR,
        RF,
        VF,
        ER,
        EV,
        E,
        FE,
    };
};

// The manager's own number-to-text tables of the ribbon type, the ribbon
// mode, the laminate film type and the lamination mode. Built once; the two
// classes of a laminator pair share one table.
namespace enumnames {

const QMap<int, QString>& ribbonTypeNames();
const QMap<int, QString>& ribbonModeNames();
const QMap<int, QString>& laminationFilmTypeNames();
const QMap<int, QString>& laminationModeNames();

// The first number, in ascending order, whose text equals `text` exactly
// (letter case included); -1 when none does.
int numberOf(const QMap<int, QString>& table, const QString& text);
// The text of `number`; an empty text for a number without an entry. The
// table is never changed.
QString textOf(const QMap<int, QString>& table, int number);

// The conversions through the settings library's names of value type L.
template <typename L>
int libraryNumber(const QString& text)
{
    L value{};
    if (!nuvara::AllSettings::fromString(text.toStdString(), &value)) {
        return -1;
    }
    return static_cast<int>(value);
}

template <typename L>
QString libraryText(int number)
{
    return QString::fromStdString(nuvara::AllSettings::toString(static_cast<L>(number)));
}

// The numbers of L that the model's settings table allows for `key`, in the
// table's order; names L does not know are left out. A model without a table
// (the library logs it) or a key without an entry gives an empty list.
template <typename L>
QList<int> libraryAllowedValues(nuvara_model_e model, nuvsettings_key_e key)
{
    QList<int> numbers;
    const nuvara::SettingsMap& table = nuvara::AllSettings::ByModel(model);
    const auto it = table.find(key);
    if (it == table.end()) {
        return numbers;
    }
    for (const std::string& name : it->second.GetAllowedValues()) {
        L value{};
        if (nuvara::AllSettings::fromString(name, &value)) {
            numbers.append(static_cast<int>(value));
        }
    }
    return numbers;
}

} // namespace enumnames
