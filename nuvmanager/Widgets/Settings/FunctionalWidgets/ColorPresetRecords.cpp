/*
 * Builds the group names of the colour preset records and reads the records back from the
 * preferences. Callers that write, list or delete a record take its group name from here too,
 * which keeps the spelling the same on both sides. customIdOf undoes customGroup, and parseIqla
 * undoes PresetRecord::iqla. The functions keep no state: the settings object comes from the
 * caller.
 */
#include "ColorPresetRecords.h"

#include <QSettings>

namespace colorpresets {

// The index ties a key to PresetRecord::panels and so to its place in the IQLA text; a changed
// order would send one panel's value as another's.
const char* const kPanelKeys[6] = {"yellowBrightness", "yellowContrast", "magentaBrightness",
                                   "magentaContrast",  "cyanBrightness", "cyanContrast"};

namespace {

QString sideWord(int side)
{
    return side == 1 ? QStringLiteral("Back") : QStringLiteral("Front");
}

QString key(const QString& group, const char* name)
{
    return group + QLatin1Char('/') + QLatin1String(name);
}

} // namespace

QString customPrefix(const QString& model)
{
    QString spaced = model;
    spaced.replace(QLatin1Char(' '), QLatin1Char('_'));
    return QStringLiteral("ColorPreset_") + spaced + QLatin1Char('_');
}

QString customGroup(const QString& model, int id)
{
    return customPrefix(model) + QString::number(id);
}

QString autoSavedGroup(const QString& printer, int side)
{
    return QStringLiteral("AutoSavedPreset_") + printer + QLatin1Char('_') + sideWord(side);
}

QStringList autoSavedGroups(const QString& printer, int side)
{
    if (side == 2) {
        return {autoSavedGroup(printer, 0), autoSavedGroup(printer, 1)};
    }
    return {autoSavedGroup(printer, side)};
}

std::optional<int> customIdOf(const QString& group, const QString& prefix)
{
    if (!group.startsWith(prefix) || group.size() == prefix.size()) {
        return std::nullopt;
    }
    const QStringView digits = QStringView(group).mid(prefix.size());
    // With the prefix "ColorPreset_A_B_", "ColorPreset_A_B_12" gives 12, while
    // "ColorPreset_A_B_2_12", from a model "A B 2", stops at the underscore. The test also keeps
    // out a sign, which toInt would accept.
    for (QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return std::nullopt;
        }
    }
    bool ok = false;
    const int id = digits.toInt(&ok);
    if (!ok || id < kFirstCustomId || id > kLastCustomId) {
        return std::nullopt;
    }
    return id;
}

QString recordName(QSettings& settings, const QString& group)
{
    return settings.value(key(group, "name"), QString::fromLatin1(kDefaultName)).toString();
}

PresetRecord readRecord(QSettings& settings, const QString& group)
{
    PresetRecord record;
    record.name = recordName(settings, group);
    for (int i = 0; i < 6; ++i) {
        record.panels[i] = settings.value(key(group, kPanelKeys[i]), kDefaultColourValue).toInt();
    }
    // A record without these keys reads as 10 and 10, so it counts as one with global values, not
    // per-panel ones.
    record.brightness = settings.value(key(group, "colorBrightness"), kDefaultColourValue).toInt();
    record.contrast = settings.value(key(group, "colorContrast"), kDefaultColourValue).toInt();
    record.imageDensity = settings.value(key(group, "imageDensity"), QString()).toString();
    record.heatLevel = settings.value(key(group, "heatLevel"), QString()).toString();
    record.profile = settings.value(key(group, "profile"), QString()).toInt();
    record.profileName = settings.value(key(group, "profileName"), QString()).toString();
    return record;
}

QString PresetRecord::iqla() const
{
    QStringList parts;
    for (int value : panels) {
        parts << QString::number(value);
    }
    return parts.join(QLatin1Char(';'));
}

std::optional<std::array<int, 6>> parseIqla(const QString& text)
{
    // Empty parts are kept so that positions hold: "12;9;;10;11;10" still has six parts and its
    // third reads 0, while a trailing ";" makes seven and is refused.
    const QStringList parts = text.split(QLatin1Char(';'), Qt::KeepEmptyParts);
    if (parts.size() != 6) {
        return std::nullopt;
    }
    std::array<int, 6> values{};
    for (int i = 0; i < 6; ++i) {
        bool ok = false;
        const int value = parts[i].toInt(&ok);
        values[i] = ok ? value : 0;
    }
    return values;
}

} // namespace colorpresets
