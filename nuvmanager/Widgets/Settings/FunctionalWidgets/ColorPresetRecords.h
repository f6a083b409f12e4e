#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class QSettings;

// The custom colour preset records of the preferences file: one INI group
// per preset, shared by every printer of a model and by both card sides
// ("ColorPreset_<model>_<id>", blanks of the model as "_"), and the
// auto-saved record of one printer and side ("AutoSavedPreset_<printer>_Front"
// or "_Back"). No widgets; main thread (the shared preferences object).
namespace colorpresets {

// Preset ids: below the built-in count a built-in preset, the count itself
// the auto-saved one, kFirstCustomId to kLastCustomId the custom ones.
inline constexpr int kFirstCustomId = 8;
inline constexpr int kLastCustomId = 17;
// Every key of a record's colour values defaults to this.
inline constexpr int kDefaultColourValue = 10;
inline constexpr const char* kDefaultName = "CustomPreset";

// "ColorPreset_" + model (blanks as "_") + "_".
QString customPrefix(const QString& model);
QString customGroup(const QString& model, int id);
// The auto-saved record of the side: 0 front, 1 back; both sides (2) read
// the front's record.
QString autoSavedGroup(const QString& printer, int side);
// The groups that linked edits (side 2) write: the front's and the back's;
// one group for side 0 or 1.
QStringList autoSavedGroups(const QString& printer, int side);

// The id of a custom record of the model: the group is exactly the prefix
// followed by decimal digits, whose value lies in the custom range; none
// otherwise (another model, a longer model name, a built-in id, an
// overflow).
std::optional<int> customIdOf(const QString& group, const QString& prefix);

// One record as the presets block reads it; missing keys read as their
// defaults. brightness < 0 means the per-panel values apply.
struct PresetRecord
{
    QString name;
    // Yellow brightness, yellow contrast, magenta brightness, magenta
    // contrast, cyan brightness, cyan contrast.
    int panels[6];
    int brightness;
    int contrast;
    QString imageDensity;
    QString heatLevel;
    int profile;
    QString profileName;

    // The per-panel value: the six panel values joined by ";".
    QString iqla() const;
};

PresetRecord readRecord(QSettings& settings, const QString& group);
QString recordName(QSettings& settings, const QString& group);

// The six panel values of an IQLA text ("12;9;10;10;11;10"): none unless it
// has exactly six ";"-separated parts; a part that is not a decimal integer
// reads 0.
std::optional<std::array<int, 6>> parseIqla(const QString& text);

// The names of the record keys, in the IQLA order.
extern const char* const kPanelKeys[6];

} // namespace colorpresets
