/*
 * Holds the lamination settings for each card type in one static list: the built-in sets first,
 * then the "Custom" set, then the sets the user has named. loadConfigs builds the list from the
 * stored settings and must run before lookups can find anything. Saving and deleting change the
 * store and rebuild the list, which also signals the watcher, while updating changes one entry in
 * place and sends no signal. The last functions give the motor tests of the lamination module and
 * the commands that run them.
 */
#include "LaminationConfig.h"

#include "StoredNumbers.h"

#include <nuvcommon/NuvManagerSettings.h>

QList<laminationCardType_s> LaminationConfig::_laminationConfigs;
LaminationConfigWatcher LaminationConfig::_laminationConfigWatcher;

namespace {

const auto kGroup = NuvManagerSettings::LaminationCustomCardsGroup;
// These strings are built during static initialisation, so loadConfigs must not be called from the
// static initialisation of another source file, where they may not exist yet.
const QString kCustom = QStringLiteral("Custom");
const QString kBuiltInName = QStringLiteral("NaN");
constexpr int kFirstFilm = LaminationRibbonTypeSettingInfos::FILM_500;
constexpr int kUserFilm = LaminationRibbonTypeSettingInfos::FILM_510;
constexpr int kCustomCard = 3;

// Writes the set under `name`; false for a name the store refuses.
bool store(int mode, const QString& name, int frontSpeed, int frontTemperature, int backSpeed,
           int backTemperature)
{
    // fromStoredText reads the five numbers back by position, mode first, then front and back
    // pairs of speed and temperature, so both must change together.
    return NuvManagerSettings::setCustomStringValueByGroup(
        kGroup, name,
        storednumbers::format({mode, frontSpeed, frontTemperature, backSpeed, backTemperature}));
}

// The first built-in set: what a lookup answers when nothing matches.
laminationCardType_s firstBuiltIn()
{
    // Equal to the first set appendBuiltIns adds, so getConfig gives the same fallback before and
    // after loading.
    return {LaminationModeSettingInfos::R, kBuiltInName, kFirstFilm, 0, 10, 10, 10, 10};
}

void appendBuiltIns(QList<laminationCardType_s>& sets)
{
    struct Block
    {
        int card;
        int speed;
        int temperature;
    };
    // Cards 0 and 2 laminate at 10/10, card 1 at 3/13, on both sides.
    for (const Block block : {Block{0, 10, 10}, Block{2, 10, 10}, Block{1, 3, 13}}) {
        // Both loops step by one through enum values, so the modes from R to FE and the films must
        // stay consecutive. R comes first for each card, which is why a lookup by card and film
        // returns the R set.
        for (int mode = LaminationModeSettingInfos::R; mode <= LaminationModeSettingInfos::FE; ++mode) {
            for (int film = kFirstFilm; film <= LaminationRibbonTypeSettingInfos::FILM_510; ++film) {
                sets.append({mode, kBuiltInName, film, block.card, block.speed, block.temperature,
                             block.speed, block.temperature});
            }
        }
    }
}

} // namespace

laminationCardType_s laminationconfig::fromStoredText(const QString& text, const QString& name, int card)
{
    // Indexes 0 to 4 are read below, so the parser must return at least the five numbers asked
    // for. The film is not stored: each custom set gets FILM_510.
    const QList<int> numbers = storednumbers::parse(text, 5);
    return {numbers[0], name, kUserFilm, card, numbers[1], numbers[2], numbers[3], numbers[4]};
}

void LaminationConfig::loadConfigs()
{
    _laminationConfigs.clear();
    appendBuiltIns(_laminationConfigs);

    // On first use the custom set is written to the store with mode 3 and 10 for each speed and
    // temperature, so the read below finds real numbers.
    if (NuvManagerSettings::getStringValue(NuvManagerSettings::LaminationCustom).isEmpty()) {
        NuvManagerSettings::setStringValue(NuvManagerSettings::LaminationCustom,
                                           storednumbers::format({3, 10, 10, 10, 10}));
    }
    _laminationConfigs.append(laminationconfig::fromStoredText(
        NuvManagerSettings::getStringValue(NuvManagerSettings::LaminationCustom, kBuiltInName), kCustom,
        kCustomCard));

    int card = kCustomCard;
    for (const QString& key : NuvManagerSettings::getChildKeysByGroup(kGroup)) {
        // The "Custom" set was appended above as card 3; taking it again here would add it twice.
        if (key == kCustom) {
            continue;
        }
        // The counter is raised before use, so the first named set is card 4 and the next 5. The
        // numbers follow the order of the keys: when the set at 4 is deleted, the one at 5 becomes
        // 4 on reload. Named sets are therefore looked up by name.
        _laminationConfigs.append(laminationconfig::fromStoredText(
            NuvManagerSettings::getCustomStringValueByGroup(kGroup, key, kBuiltInName), key, ++card));
    }
    // Emitted last, so that listeners find the complete list.
    emit _laminationConfigWatcher.laminationConfigUpdate();
}

laminationCardType_s LaminationConfig::getConfig(int card,
                                                 LaminationRibbonTypeSettingInfos::ALL_VALUES ribbonType,
                                                 const QString& name)
{
    for (const laminationCardType_s& set : std::as_const(_laminationConfigs)) {
        // Cards 0 to 2 match on card and film and ignore the name; any higher number matches on
        // the name alone and ignores both the card number and the film.
        const bool matches = card <= 2 ? set.card == card && set.ribbonType == ribbonType : set.name == name;
        if (matches) {
            return set;
        }
    }
    return _laminationConfigs.isEmpty() ? firstBuiltIn() : _laminationConfigs.first();
}

bool LaminationConfig::saveCustomConfig(LaminationModeSettingInfos::ALL_VALUES mode, const QString& name,
                                        int frontSpeed, int frontTemperature, int backSpeed,
                                        int backTemperature)
{
    if (!store(mode, name, frontSpeed, frontTemperature, backSpeed, backTemperature)) {
        return false;
    }
    loadConfigs();
    return true;
}

bool LaminationConfig::updateCustomConfig(LaminationModeSettingInfos::ALL_VALUES mode, const QString& name,
                                          int frontSpeed, int frontTemperature, int backSpeed,
                                          int backTemperature)
{
    if (!store(mode, name, frontSpeed, frontTemperature, backSpeed, backTemperature)) {
        return false;
    }
    // Only the first entry with the name is changed, and its card and film stay. A name that is
    // stored but not in the list shows up only after the next loadConfigs.
    for (laminationCardType_s& set : _laminationConfigs) {
        if (set.name == name) {
            set.mode = mode;
            set.frontSpeed = frontSpeed;
            set.frontTemperature = frontTemperature;
            set.backSpeed = backSpeed;
            set.backTemperature = backTemperature;
            break;
        }
    }
    return true;
}

void LaminationConfig::deleteCustomConfig(const QString& name)
{
    NuvManagerSettings::removeCustomByGroup(kGroup, name);
    // The rebuild renumbers the named sets that are left and tells the listeners.
    loadConfigs();
}

QList<DeviceTests::TestsType> LaminationConfig::getLamiSupportedMotorsTests()
{
    // The same nine tests are the keys of getLamiTestsCommandsMap; a motor added here needs its
    // commands there.
    return {DeviceTests::CardTransportMotor, DeviceTests::HeatRollerMotor, DeviceTests::RibbonPullMotor,
            DeviceTests::RibbonBrakeMotor,   DeviceTests::FlipOverMotor,   DeviceTests::FlipOverRollersMotor,
            DeviceTests::HeaterFanMotor,     DeviceTests::TopFanMotor,     DeviceTests::BottomFanMotor};
}

QList<DeviceTests::TestsType> LaminationConfig::getLamiSupportedSensorsTests()
{
    // The list is empty, so no sensor test is offered for the module.
    return {};
}

QHash<DeviceTests::TestsType, QStringList> LaminationConfig::getLamiTestsCommandsMap()
{
    // Sent behind "Clam;<module>;". The ribbon brake and pull codes are the
    // firmware's own and not swapped.
    return {
        {DeviceTests::BottomFanMotor, {QStringLiteral("Mfan;b;+;3000")}},
        {DeviceTests::CardTransportMotor, {QStringLiteral("Mc;+;2000")}},
        {DeviceTests::FlipOverMotor, {QStringLiteral("Mfr;B"), QStringLiteral("Mfr;I")}},
        {DeviceTests::FlipOverRollersMotor, {QStringLiteral("Mfc;+;1000;80")}},
        {DeviceTests::HeaterFanMotor, {QStringLiteral("Mfan;h;+;3000")}},
        {DeviceTests::HeatRollerMotor, {QStringLiteral("Mh;-"), QStringLiteral("Mh;+")}},
        {DeviceTests::RibbonBrakeMotor, {QStringLiteral("Mrrp;+;2000")}},
        {DeviceTests::RibbonPullMotor, {QStringLiteral("Mrrb;+;2000")}},
        {DeviceTests::TopFanMotor, {QStringLiteral("Mfan;t;+;3000")}},
    };
}
