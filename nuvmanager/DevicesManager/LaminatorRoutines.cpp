/*
 * Saves, changes and puts back the settings of up to two lamination modules around a printer test,
 * and ejects cards left in them. Each routine reads the printer status to see which modules are
 * present, then sends text commands that count as done only when the reply is "OK". Saving keeps a
 * module's settings as text in the caller's string and then writes "R;0" in their place; restoring
 * splits that text and writes it back, so a save has to come first. The test classes at the end
 * hold the two texts as members and pass them to these routines.
 */
#include "LaminatorRoutines.h"

#include "InfosClasses.h"

#include <nuvcore/Log.h>

#include <QStringList>

#include <optional>

namespace laminator {

namespace {

constexpr const char* kLogger = "NuvManager";
constexpr std::size_t kAnswerSize = 256;
constexpr int kTimeoutMs = 30000;

// Each call asks the printer anew; the result is a snapshot that later commands can make stale.
std::optional<nuvara_status_s> readStatus(nuvara_ctx* context)
{
    nuvara_status_s status{};
    if (nuvara_status(context, &status) < 0) {
        return std::nullopt;
    }
    return status;
}

bool isOn(const nuvara_status_s& status, nuvara_flag_e flag)
{
    return nuvara_status_is_on(&status, flag) != 0;
}

// The answer of one command, or nothing when none came.
std::optional<QString> send(nuvara_ctx* context, const QString& command)
{
    const QByteArray bytes = command.toLatin1();
    char answer[kAnswerSize] = {};
    const int length = nuvara_commandt(context, bytes.constData(), static_cast<size_t>(bytes.size()), answer,
                                       sizeof(answer), kTimeoutMs);
    // A length of zero counts as no answer, just like an error.
    if (length <= 0) {
        return std::nullopt;
    }
    // Limits the length to the buffer, so a reported length of 300 reads 256 characters and not
    // past the end. With the length given, no closing zero is needed.
    const int kept = length < static_cast<int>(sizeof(answer)) ? length : static_cast<int>(sizeof(answer));
    return QString::fromLatin1(answer, kept);
}

bool acknowledged(nuvara_ctx* context, const QString& command)
{
    const std::optional<QString> answer = send(context, command);
    return answer && *answer == QLatin1String("OK");
}

QString modulePrefix(int module)
{
    return QStringLiteral("Clam;%1;").arg(module);
}

// The settings must be read before "Pslam" overwrites them. `saved` is filled before that write,
// so the text is there even when the write is refused.
bool saveModule(nuvara_ctx* context, int module, QString& saved)
{
    const std::optional<QString> settings = send(context, modulePrefix(module) + QStringLiteral("Rslam"));
    if (!settings) {
        return false;
    }
    saved = *settings;
    return acknowledged(context, modulePrefix(module) + QStringLiteral("Pslam;R;0"));
}

// Turns the space of the saved reply into the ";" of the command: "A 5" for module 1 sends
// "Clam;1;Pslam;A;5".
bool restoreModule(nuvara_ctx* context, int module, const QString& saved)
{
    QString first;
    QString second;
    if (!splitSavedSettings(saved, &first, &second)) {
        nuvcore::LogMessage(kLogger, Poco::Message::PRIO_ERROR, __FILE__, __LINE__).log()
            << "[Laminator] Saved settings of module " << std::to_string(module) << " are not two values: \""
            << saved.toStdString() << "\", nothing restored";
        return false;
    }
    return acknowledged(context,
                        modulePrefix(module) + QStringLiteral("Pslam;") + first + QLatin1Char(';') + second);
}

} // namespace

// The outputs are written only on success and must not be null. Two spaces in a row give an empty
// second part and so false; parts after the second are ignored.
bool splitSavedSettings(const QString& saved, QString* first, QString* second)
{
    const QStringList parts = saved.split(QLatin1Char(' '));
    if (parts.size() < 2 || parts.at(0).isEmpty() || parts.at(1).isEmpty()) {
        return false;
    }
    *first = parts.at(0);
    *second = parts.at(1);
    return true;
}

// Stops at the first failure, when module 1 may already be changed. The string of an absent module
// is left as it was.
bool saveSettings(nuvara_ctx* context, QString& module1, QString& module2)
{
    const std::optional<nuvara_status_s> status = readStatus(context);
    if (!status) {
        return false;
    }
    if (isOn(*status, NUVARA_CFG_LAMINATOR) && !saveModule(context, 1, module1)) {
        return false;
    }
    if (isOn(*status, NUVARA_CFG_LAMINATION_MODULE_2) && !saveModule(context, 2, module2)) {
        return false;
    }
    return true;
}

bool ejectCards(nuvara_ctx* context)
{
    std::optional<nuvara_status_s> status = readStatus(context);
    if (!status) {
        return false;
    }
    if (isOn(*status, NUVARA_CFG_LAMINATOR) && isOn(*status, NUVARA_INF_LAMI_CARD) &&
        !acknowledged(context, QStringLiteral("Clam;1;Se"))) {
        return false;
    }
    // Both modules share one card flag, so it is read again after the first eject; the old
    // snapshot would still show the card of module 1.
    status = readStatus(context);
    if (!status) {
        return false;
    }
    if (isOn(*status, NUVARA_CFG_LAMINATION_MODULE_2) && isOn(*status, NUVARA_INF_LAMI_CARD) &&
        !acknowledged(context, QStringLiteral("Clam;2;Se"))) {
        return false;
    }
    return true;
}

bool restoreSettings(nuvara_ctx* context, const QString& module1, const QString& module2, bool ejectFirst)
{
    std::optional<nuvara_status_s> status = readStatus(context);
    if (!status) {
        return false;
    }
    bool succeeded = true;
    // Module 1 counts as present with the laminator flag, module 2 with its own.
    const auto restore = [&](int module, nuvara_flag_e present, const QString& saved) {
        // An absent module or an empty text means nothing to put back, which counts as success.
        if (!isOn(*status, present) || saved.isEmpty()) {
            return true;
        }
        bool ok = true;
        if (ejectFirst && isOn(*status, NUVARA_INF_LAMI_CARD)) {
            ok = acknowledged(context, modulePrefix(module) + QStringLiteral("Se"));
        }
        // The settings are put back even when the eject failed.
        return restoreModule(context, module, saved) && ok;
    };
    succeeded = restore(1, NUVARA_CFG_LAMINATOR, module1);
    if (ejectFirst) {
        // The lambda holds `status` by reference, so module 2 is judged by this new reading.
        status = readStatus(context);
        if (!status || !succeeded) {
            return false;
        }
    }
    // restore() stands first in the "&&" so that module 2 is still restored when module 1 failed.
    succeeded = restore(2, NUVARA_CFG_LAMINATION_MODULE_2, module2) && succeeded;
    return succeeded;
}

} // namespace laminator

bool SendCmdMechanicalTests::saveLamiSettings(DeviceContext& context)
{
    return laminator::saveSettings(context._nuvaraContext, _lam1Settings, _lam2Settings);
}

// Needs an earlier saveLamiSettings on the same object, and ejects a card before restoring each
// module.
bool SendCmdMechanicalTests::restoreLamiSettings(DeviceContext& context)
{
    return laminator::restoreSettings(context._nuvaraContext, _lam1Settings, _lam2Settings, true);
}

bool SendCmdCardsTransportationTest::saveLamiSettings(DeviceContext& context)
{
    return laminator::saveSettings(context._nuvaraContext, _lam1Settings, _lam2Settings);
}

bool SendCmdCardsTransportationTest::ejectLami(DeviceContext& context)
{
    return laminator::ejectCards(context._nuvaraContext);
}

// Restores without ejecting, which this class does separately in ejectLami.
bool SendCmdCardsTransportationTest::restoreLamiSettings(DeviceContext& context)
{
    return laminator::restoreSettings(context._nuvaraContext, _lam1Settings, _lam2Settings, false);
}
