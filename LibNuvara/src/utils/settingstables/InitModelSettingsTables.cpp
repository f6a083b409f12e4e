/*
 * Owns the settings tables, has them built in a fixed order and answers which settings a model
 * allows. The first AllSettings::ByModel call runs the builders through initModelSettingsTables
 * unless they have already run, then copies each filled table under the model numbers that
 * kModelTables assigns to it. Later calls search those copies and touch neither the builders nor
 * the global tables. An unlisted model, or one whose table stayed empty, gets a logged error and
 * an empty map.
 */
#include "utils/settingstables/SettingsTables.h"

#include <nuvcore/Log.h>

#include <mutex>
#include <utility>

namespace nuvara {

// The tables start empty and are filled by their builders; kModelTables holds addresses, so it can
// be set up before they have content.
SettingsMap tavikEssentialSettings;
SettingsMap tavikPrimeSettings;
SettingsMap tavikMaxSettings;
SettingsMap tavik100Settings;
SettingsMap tavik200Settings;
SettingsMap kestro2000Settings;
SettingsMap kestro500Settings;
SettingsMap laminationModuleSettings;
SettingsMap kivra2Settings;
SettingsMap montaroSettings;
// No model refers to this table or to encoderBaseSettings; they serve as layers for other tables.
SettingsMap commonBaseSettings;
SettingsMap encoderBaseSettings;
SettingsMap briscaSettings;
SettingsMap molviSettings;
SettingsMap holmaSettings;
SettingsMap corvelSettings;
SettingsMap talmoSettings;
SettingsMap fenwaSettings;
SettingsMap jarvoAccessSettings;
SettingsMap jarvoDuplexSettings;
SettingsMap jarvoFlexSettings;
SettingsMap corvelVariantSettings;
SettingsMap corvel2Settings;
SettingsMap ruklaSettings;
SettingsMap qtx300Settings;
SettingsMap talmo2ClassicSettings;
SettingsMap talmo2ExpertSettings;
SettingsMap qtx200Settings;

namespace {

constexpr const char* kLogger = "LibNuvara";

// Which table each model reads; models without a pair have no table.
struct ModelTable
{
    int model;
    // Several models may share one table: 8, 9 and 10 all point to corvelVariantSettings.
    const SettingsMap* table;
};

// clang-format off
const ModelTable kModelTables[] = {
    {1, &tavik100Settings},
    {2, &tavik100Settings},
    {3, &tavik200Settings},
    {4, &tavik200Settings},
    {5, &kestro500Settings},
    {6, &kestro2000Settings},
    {7, &corvelSettings},
    {8, &corvelVariantSettings},
    {9, &corvelVariantSettings},
    {10, &corvelVariantSettings},
    {11, &corvelSettings},
    {12, &corvelSettings},
    {13, &corvelSettings},
    {14, &corvelSettings},
    {15, &fenwaSettings},
    {16, &fenwaSettings},
    {17, &talmoSettings},
    {18, &talmoSettings},
    {19, &talmoSettings},
    {20, &molviSettings},
    {21, &molviSettings},
    {22, &molviSettings},
    {23, &jarvoAccessSettings},
    {24, &jarvoFlexSettings},
    {25, &jarvoDuplexSettings},
    {26, &holmaSettings},
    {27, &holmaSettings},
    {28, &holmaSettings},
    {29, &holmaSettings},
    {30, &laminationModuleSettings},
    {31, &tavikEssentialSettings},
    {32, &tavikPrimeSettings},
    {33, &tavikPrimeSettings},
    {34, &tavikMaxSettings},
    {35, &corvel2Settings},
    {36, &ruklaSettings},
    {37, &corvel2Settings},
    {38, &corvel2Settings},
    {39, &corvel2Settings},
    {40, &corvel2Settings},
    {41, &corvel2Settings},
    {42, &corvel2Settings},
    {43, &qtx300Settings},
    {44, &montaroSettings},
    {45, &briscaSettings},
    {46, &briscaSettings},
    {47, &briscaSettings},
    {48, &kivra2Settings},
    {49, &talmo2ClassicSettings},
    {50, &talmo2ExpertSettings},
    {51, &qtx200Settings},
};
// clang-format on

// A copy of the table of every model, taken once every table is built. A
// table that is still empty counts as no table.
std::map<nuvara_model_e, SettingsMap> copyModelTables()
{
    // Has to come first, since ByModel keeps the outcome for good: copying unbuilt tables would
    // leave every model without settings.
    initModelSettingsTables();
    std::map<nuvara_model_e, SettingsMap> tables;
    for (const ModelTable& entry : kModelTables) {
        if (!entry.table->empty()) {
            // A full copy for each model, so later changes to a global table do not show through
            // ByModel.
            tables.emplace(static_cast<nuvara_model_e>(entry.model), *entry.table);
        }
    }
    return tables;
}

} // namespace

void initModelSettingsTables()
{
    // A table read by a builder (the common base, the encoder base and the
    // Talmo 2 Classic tables) comes before every builder that copies it.
    static std::once_flag once;
    // Concurrent callers wait until the builders are done. If one throws, the flag stays unset and
    // the next call runs them again from the first.
    std::call_once(once, [] {
        buildTavikEssentialSettings();
        buildTavikPrimeSettings();
        buildTavikMaxSettings();
        buildTavik100Settings();
        buildTavik200Settings();
        buildKestro2000Settings();
        buildKestro500Settings();
        buildLaminationModuleSettings();
        buildKivra2Settings();
        buildMontaroSettings();
        buildCommonBaseSettings();
        buildEncoderBaseSettings();
        // Needs the two tables built just above, which it merges.
        buildBriscaSettings();
        buildMolviSettings();
        buildHolmaSettings();
        buildCorvelSettings();
        buildTalmoSettings();
        buildFenwaSettings();
        buildJarvoAccessSettings();
        buildJarvoDuplexSettings();
        buildJarvoFlexSettings();
        buildCorvelLikeSettings();
        buildCorvel2Settings();
        buildRuklaSettings();
        buildQtx300Settings();
        buildTalmo2ClassicSettings();
        buildTalmo2ExpertSettings();
        buildQtx200Settings();
    });
}

// The reference stays valid after the call, as both possible results are static. The error is
// logged on every failed lookup, not just the first.
const SettingsMap& AllSettings::ByModel(nuvara_model_e model)
{
    static const SettingsMap empty;
    static const std::map<nuvara_model_e, SettingsMap> tables = copyModelTables();
    const auto it = tables.find(model);
    if (it != tables.end()) {
        return it->second;
    }
    nuvcore::LogMessage(kLogger, Poco::Message::PRIO_ERROR, __FILE__, __LINE__).log()
        << "No settings definition found for model " << static_cast<int>(model)
        << " the list of allowed settings will be empty";
    return empty;
}

} // namespace nuvara
