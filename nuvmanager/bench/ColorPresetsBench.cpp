// The colour presets block: one reconciliation with the preferences file (the
// block's one-second tick) while the file holds 100 preset groups (goal:
// under 5 ms).
#include "ColorPresetRecords.h"
#include "ColorPresets.h"
#include "DesignerApplication.h"
#include "DeviceHandler.h"
#include "DeviceHandlerFactory.h"

#include <nuvcommon/NuvManagerSettings.h>
#include <nuvcommon/PathManager.h>
#include <nuvcommon/Utils.h>

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Fills a throwaway preferences file with preset groups, times refreshSettings() on one block,
// then empties the file again. Only that call is inside the timed loop. The order matters: the
// root is redirected before the shared settings object is used here, and the groups are synced
// before the block is built.
void BM_ColorPresetsTickWith100Groups(benchmark::State& state)
{
    if (!nuvmanagerbench::applicationMade) {
        state.SkipWithError("no QApplication");
        return;
    }
    // A private root for the preferences file, before its first use.
    static QTemporaryDir root;
    // The library may call this function several times to settle the iteration count. The static
    // directory gives each call the same path, so the settings object opened by the first call
    // still matches.
    qputenv("NUVARA_ROOT", root.path().toUtf8());
    const QString file =
        QString::fromStdString(PathManager::getPathOfEntity(PathManager::NUVMANAGER_SETTING));
    QDir().mkpath(QFileInfo(file).absolutePath());
    // Stopping on another path keeps the writes below, and the final removal of every group, away
    // from that file.
    if (Utils::appSettings()->fileName() != file) {
        state.SkipWithError("the preferences file was opened elsewhere first");
        return;
    }

    DeviceOfflineInfos record;
    record._deviceID = QStringLiteral("R");
    record._name = QStringLiteral("R");
    record._modelName = QStringLiteral("Nuvara Brisca");
    record._model = NUVARA_MODEL_BRISCA;
    QMap<GenericInfos::InfosType, InfosHandler*> none;
    std::unique_ptr<DeviceHandler> handler(
        DeviceHandlerFactory::newDeviceHandler(record, false, none, DeviceComStrategy::NuvManager));

    // Ten of this model, the auto-saved ones of five printers, 85 of other
    // models.
    QSettings& settings = *Utils::appSettings();
    for (int id = colorpresets::kFirstCustomId; id <= colorpresets::kLastCustomId; ++id) {
        settings.setValue(colorpresets::customGroup(record._modelName, id) + "/name",
                          QStringLiteral("Mine %1").arg(id));
    }
    for (int p = 0; p < 5; ++p) {
        settings.setValue(colorpresets::autoSavedGroup(QStringLiteral("P%1").arg(p), 0) + "/name",
                          QStringLiteral("Auto saved configuration #%1").arg(p));
    }
    // 17 and 10 share no factor, so a pair of model and id would first repeat at i = 170: i = 0
    // gives Model 0 with 8, i = 17 gives Model 0 with 15.
    for (int i = 0; i < 85; ++i) {
        settings.setValue(colorpresets::customGroup(QStringLiteral("Model %1").arg(i % 17), 8 + i % 10) +
                              "/name",
                          QStringLiteral("Theirs %1").arg(i));
    }
    settings.sync();

    ColorPresetsFront block(*handler, nullptr);
    for (auto _ : state) {
        block.refreshSettings();
    }
    state.counters["groups"] = static_cast<double>(settings.childGroups().size());
    // The loop walks a list returned by value, so removing groups does not disturb it.
    for (const QString& group : settings.childGroups()) {
        settings.remove(group);
    }
    settings.sync();
}
BENCHMARK(BM_ColorPresetsTickWith100Groups)->Unit(benchmark::kMillisecond);

} // namespace
