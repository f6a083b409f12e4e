// The device settings that are read and written with the printer's text
// commands or its tray functions instead of the settings library. Their Set
// requests run no settings rules.
#include "DeviceContext.h"
#include "LaminationSettingRequests.h"
#include "ReplyParsers.h"
#include "RequestClasses.h"
#include "RequestTools.h"

#include <nuvara/c/nuvara.h>

#include <algorithm>
#include <optional>

namespace {

constexpr int kTimeoutMs = 30000;

bool isModel(const DeviceContext& context, std::initializer_list<int> models)
{
    return std::find(models.begin(), models.end(), static_cast<int>(context._model)) != models.end();
}

// Sends the command; the holder carries the value exactly when the printer
// acknowledged it with "OK", and so does the result (the one write of every
// printer-kept setting).
bool writeAcknowledged(DeviceContext& context, GenericSettingInfos& holder, const QString& command)
{
    return SettingInfosSetCommand(holder, command, context);
}

// A reply compared case-insensitively with the letters that mean true and
// false; the flag is set only on one of them.
void readFlag(BoolRequestSettingInfos& holder, const QString& reply, bool answered, const char* whenTrue,
              const char* whenFalse)
{
    holder._valueKnown = false;
    if (!answered) {
        return;
    }
    if (reply.compare(QLatin1String(whenTrue), Qt::CaseInsensitive) == 0) {
        holder._value = true;
        holder._valueKnown = true;
    } else if (reply.compare(QLatin1String(whenFalse), Qt::CaseInsensitive) == 0) {
        holder._value = false;
        holder._valueKnown = true;
    }
}

const std::initializer_list<int> kCleanWarnModels{23, 26, 27};
const std::initializer_list<int> kRibbonSyncModels{22, 26, 27, 28, 29};

// The speed mode is "Pfrm;once"/"Pfrm;each" on these models, "Popt;e"/"Popt;d"
// on the others.
bool speedModeByRun(const DeviceContext& context)
{
    return isModel(context, {45, 47});
}

QString withNumber(const char* prefix, int value)
{
    return QLatin1String(prefix) + QString::number(value);
}

// A base-10 integer within 32 bits, or nothing.
std::optional<int> integerOf(const QString& text)
{
    return decimalValue(text);
}

} // namespace

// No default, range or value is read for these settings.
#define NUV_NO_DEFAULT(Name)                                                                                 \
    bool Name##SettingInfosGetDefaultRequest::doRequest(DeviceContext& context)                              \
    {                                                                                                        \
        (void)context;                                                                                       \
        _infos._valueKnown = false;                                                                          \
        return true;                                                                                         \
    }

NUV_NO_DEFAULT(StandBy)
NUV_NO_DEFAULT(SleepMode)
NUV_NO_DEFAULT(CardInputTray)
NUV_NO_DEFAULT(CardOutputTray)
NUV_NO_DEFAULT(CardErrorTray)
NUV_NO_DEFAULT(SpeedMode)
NUV_NO_DEFAULT(CleanWarn)
NUV_NO_DEFAULT(RibbonSynchronization)
NUV_NO_DEFAULT(Lisquel)
NUV_NO_DEFAULT(Debowing)
NUV_NO_DEFAULT(CardOutputSide)

bool StandBySettingInfosGetRequest::doRequest(DeviceContext& context)
{
    const ErrorManagmentRequester errorManagement(context);
    QString reply;
    if (!doSendCommand(context, QStringLiteral("Rst"), reply, kTimeoutMs)) {
        _infos._valueKnown = false;
        return false;
    }
    const std::optional<int> value = integerOf(reply);
    _infos._value = value.value_or(0);
    _infos._valueKnown = value.has_value();
    return true;
}
bool StandBySettingInfosSetRequest::doRequest(DeviceContext& context)
{
    const ErrorManagmentRequester errorManagement(context);
    return writeAcknowledged(context, _infos, withNumber("Pst;", _infos._value));
}

bool SleepModeSettingInfosGetRequest::doRequest(DeviceContext& context)
{
    const ErrorManagmentRequester errorManagement(context);
    QString reply;
    _infos._valueKnown = false;
    if (!doSendCommand(context, QStringLiteral("Rsdc"), reply, kTimeoutMs)) {
        return false;
    }
    _infos._value = replyparsers::sleepSecondsOf(reply);
    _infos._valueKnown = true;
    return true;
}
bool SleepModeSettingInfosSetRequest::doRequest(DeviceContext& context)
{
    const ErrorManagmentRequester errorManagement(context);
    const QString command =
        _infos._value < 60 ? QStringLiteral("Psdc;d") : withNumber("Psdc;e;", _infos._value);
    return writeAcknowledged(context, _infos, command);
}

// The tray functions: a return code of 0 or more is a success.
#define NUV_TRAY(Name, get, set, Tray)                                                                       \
    bool Name##SettingInfosGetRequest::doRequest(DeviceContext& context)                                     \
    {                                                                                                        \
        const ErrorManagmentRequester errorManagement(context);                                              \
        Tray tray{};                                                                                         \
        _infos._valueKnown = get(context._nuvaraContext, &tray) >= 0;                                        \
        if (_infos._valueKnown) {                                                                            \
            _infos._value = static_cast<int>(tray);                                                          \
        }                                                                                                    \
        return _infos._valueKnown;                                                                           \
    }                                                                                                        \
    bool Name##SettingInfosSetRequest::doRequest(DeviceContext& context)                                     \
    {                                                                                                        \
        const ErrorManagmentRequester errorManagement(context);                                              \
        _infos._valueKnown = set(context._nuvaraContext, static_cast<Tray>(_infos._value)) >= 0;             \
        return _infos._valueKnown;                                                                           \
    }

NUV_TRAY(CardInputTray, nuvara_get_input_tray, nuvara_set_input_tray, nuvara_intray_e)
NUV_TRAY(CardOutputTray, nuvara_get_output_tray, nuvara_set_output_tray, nuvara_outtray_e)
NUV_TRAY(CardErrorTray, nuvara_get_error_tray, nuvara_set_error_tray, nuvara_outtray_e)
#undef NUV_TRAY

bool SpeedModeSettingInfosGetRequest::doRequest(DeviceContext& context)
{
    const bool byRun = speedModeByRun(context);
    QString reply;
    _infos._valueKnown = false;
    if (!doSendCommand(context, byRun ? QStringLiteral("Rfrm") : QStringLiteral("Ropt"), reply, kTimeoutMs)) {
        return false;
    }
    std::optional<int> value;
    if (byRun) {
        if (reply.contains(QLatin1String("once"))) {
            value = 1;
        } else if (reply.contains(QLatin1String("each"))) {
            value = 0;
        }
    } else if (reply == QLatin1String("E")) {
        value = 1;
    } else if (reply == QLatin1String("D")) {
        value = 0;
    }
    if (value) {
        _infos._value = *value;
    }
    _infos._valueKnown = value.has_value();
    return _infos._valueKnown;
}
bool SpeedModeSettingInfosSetRequest::doRequest(DeviceContext& context)
{
    const bool on = _infos._value == 1;
    QString command;
    if (speedModeByRun(context)) {
        command = on ? QStringLiteral("Pfrm;once") : QStringLiteral("Pfrm;each");
    } else {
        command = on ? QStringLiteral("Popt;e") : QStringLiteral("Popt;d");
    }
    return writeAcknowledged(context, _infos, command);
}

bool CleanWarnSettingInfosGetRequest::doRequest(DeviceContext& context)
{
    _infos._valueKnown = false;
    QString reply;
    if (!isModel(context, kCleanWarnModels) ||
        !doSendCommand(context, QStringLiteral("Rcsc;w"), reply, kTimeoutMs)) {
        return false;
    }
    _infos._value = integerOf(reply).value_or(0);
    _infos._valueKnown = true;
    return true;
}
bool CleanWarnSettingInfosSetRequest::doRequest(DeviceContext& context)
{
    if (!isModel(context, kCleanWarnModels)) {
        _infos._valueKnown = false;
        return false;
    }
    return writeAcknowledged(context, _infos, withNumber("Pcsc;w;", _infos._value));
}

bool RibbonSynchronizationSettingInfosGetRequest::doRequest(DeviceContext& context)
{
    _infos._valueKnown = false;
    QString reply;
    if (!isModel(context, kRibbonSyncModels) ||
        !doSendCommand(context, QStringLiteral("Rrm;s"), reply, kTimeoutMs)) {
        return false;
    }
    if (reply != QLatin1String("0") && reply != QLatin1String("1")) {
        return false;
    }
    _infos._value = reply.toInt();
    _infos._valueKnown = true;
    return true;
}
bool RibbonSynchronizationSettingInfosSetRequest::doRequest(DeviceContext& context)
{
    if (!isModel(context, kRibbonSyncModels)) {
        _infos._valueKnown = false;
        return false;
    }
    return writeAcknowledged(context, _infos, withNumber("Prm;s;", _infos._value));
}

// Lisquel and debowing: an unreadable or unanswered reply is a done request
// without a value.
bool LisquelSettingInfosGetRequest::doRequest(DeviceContext& context)
{
    QString reply;
    const bool answered = doSendCommand(context, QStringLiteral("Rlisq;M"), reply, kTimeoutMs);
    readFlag(_infos, reply, answered, "E", "D");
    return true;
}
bool LisquelSettingInfosSetRequest::doRequest(DeviceContext& context)
{
    return writeAcknowledged(context, _infos,
                             _infos._value ? QStringLiteral("Plisq;E") : QStringLiteral("Plisq;D"));
}

bool DebowingSettingInfosGetRequest::doRequest(DeviceContext& context)
{
    QString reply;
    const bool answered = doSendCommand(context, QStringLiteral("Rdmm;M"), reply, kTimeoutMs);
    readFlag(_infos, reply, answered, "F", "E");
    return true;
}
bool DebowingSettingInfosSetRequest::doRequest(DeviceContext& context)
{
    return writeAcknowledged(context, _infos,
                             _infos._value ? QStringLiteral("Pdmm;F") : QStringLiteral("Pdmm;E"));
}

bool CardOutputSideSettingInfosGetRequest::doRequest(DeviceContext& context)
{
    _infos._valueKnown = false;
    QString reply;
    if (!doSendCommand(context, QStringLiteral("Rce"), reply, kTimeoutMs)) {
        return false;
    }
    const struct
    {
        const char* reply;
        int value;
    } sides[] = {{"R", 1}, {"V", 2}, {"0", 0}};
    for (const auto& side : sides) {
        if (reply.compare(QLatin1String(side.reply), Qt::CaseInsensitive) == 0) {
            _infos._value = side.value;
            _infos._valueKnown = true;
        }
    }
    return true;
}
bool CardOutputSideSettingInfosSetRequest::doRequest(DeviceContext& context)
{
    const char* side = _infos._value == 1 ? "R" : _infos._value == 2 ? "V" : "D";
    return writeAcknowledged(context, _infos, QStringLiteral("Pce;") + QLatin1String(side));
}
