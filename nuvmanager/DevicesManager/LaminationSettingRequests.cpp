// The settings of the lamination modules and of the retransfer printers,
// kept by the printer and reached with its text commands; a module's
// commands go through the lamination tunnel "Clam;<module>;". Their Set
// requests run no settings rules.
#include "LaminationSettingRequests.h"
#include "DeviceContext.h"
#include "RequestClasses.h"
#include "RequestTools.h"

namespace {

// The longest wait for one command, 30 seconds. It is passed to the send calls of this file, and
// GetLaminationNumber is called without it.
constexpr int kTimeoutMs = 30000;

// Puts a command in the envelope that hands it to one lamination module: tunnel(2, "Repss;ss1")
// gives "Clam;2;Repss;ss1". Sent without the envelope, that same text reads the recto speed of the
// retransfer printer (see RetransfertRectoSpeed below), so a forgotten tunnel() still makes a
// command but reaches another setting.
QString tunnel(int module, const QString& command)
{
    return QStringLiteral("Clam;") + QString::number(module) + QLatin1Char(';') + command;
}

// The digit that ends a speed or temperature key: "ss" becomes "ss1" for the front and "ss2" for
// the back, and "st" likewise.
QString side(bool front)
{
    return front ? QStringLiteral("1") : QStringLiteral("2");
}

// A reply of one of two letters (case-sensitive) as a bool; the holder is
// left without a value on any other reply.
bool readLetter(BoolRequestSettingInfos& holder, const QString& reply, const char* whenTrue,
                const char* whenFalse)
{
    // The whole reply has to match, so "d" or "D " is neither letter. Both letters are tested
    // before the value is written, because a reply that is merely not the true letter must not
    // pass for false.
    if (reply == QLatin1String(whenTrue) || reply == QLatin1String(whenFalse)) {
        holder._value = reply == QLatin1String(whenTrue);
        holder._valueKnown = true;
    } else {
        // Only the flag changes here and _value keeps what it held before, so a caller has to look
        // at the flag before it uses the value.
        holder._valueKnown = false;
    }
    return holder._valueKnown;
}

} // namespace

// The result and the flag answer two questions: the result says whether the printer replied, the
// flag whether the reply was a number. For "25" both are true; for "abc" the result is true, the
// value -1 and the flag clear.
bool IntSettingInfosGetCommand(IntSettingInfos& holder, const QString& command, DeviceContext& context)
{
    QString reply;
    // This return comes before the holder is touched, so a flag set by an earlier read stays set.
    // After a false result the holder tells nothing about the present state of the printer.
    if (!doSendCommand(context, command, reply, kTimeoutMs)) {
        return false;
    }
    const std::optional<int> value = decimalValue(reply);
    // The -1 alone doesn't mark a bad reply, since a printer that answers "-1" gives the same
    // number. The flag on the next line tells the two apart.
    holder._value = value.value_or(-1);
    holder._valueKnown = value.has_value();
    return true;
}

// The flag and the result are the same bool. A refusal and a missing answer end alike, as
// `answered` is not passed on. _value is never changed, so after a refused write it still holds
// the refused value, with the flag clear.
bool SettingInfosSetCommand(GenericSettingInfos& holder, const QString& command, DeviceContext& context)
{
    bool answered = false;
    holder._valueKnown = doSendAcknowledged(context, command, answered, kTimeoutMs);
    return holder._valueKnown;
}

// The number to write is already part of the command text; the holder is passed on only to receive
// the flag.
bool IntSettingInfosSetCommand(IntSettingInfos& holder, const QString& command, DeviceContext& context)
{
    return SettingInfosSetCommand(holder, command, context);
}

// Differs from the integer read in that the holder is overwritten even when no answer came, so an
// earlier text doesn't survive a failed read. The reply is stored as it stands, without a check
// against the known values of the setting.
bool StringSettingInfosGetCommand(StringSettingInfos& holder, const QString& command, DeviceContext& context)
{
    QString reply;
    const bool answered = doSendCommand(context, command, reply, kTimeoutMs);
    holder._value = reply;
    holder._valueKnown = answered;
    return answered;
}

// Module 1, front, sends "Clam;1;Repss;ss1".
bool LaminationSpeedSettingInfosGetRequest(IntSettingInfos& holder, int module, bool front,
                                           DeviceContext& context)
{
    return IntSettingInfosGetCommand(holder, tunnel(module, QStringLiteral("Repss;ss") + side(front)),
                                     context);
}
// Takes the number from the holder, so the caller must fill _value first. A value of 25 for the
// back of module 2 sends "Clam;2;Pepss;ss2;25". No range is checked here; the acknowledgement of
// the printer decides.
bool LaminationSpeedSettingInfosSetRequest(IntSettingInfos& holder, int module, bool front,
                                           DeviceContext& context)
{
    return IntSettingInfosSetCommand(holder,
                                     tunnel(module, QStringLiteral("Pepss;ss") + side(front) +
                                                        QLatin1Char(';') + QString::number(holder._value)),
                                     context);
}
// Same pattern as the speed with the key "st" plus the side digit: module 2, back, sends
// "Clam;2;Repss;st2". The retransfer temperature further down uses "st" without a digit.
bool LaminationTempSettingInfosGetRequest(IntSettingInfos& holder, int module, bool front,
                                          DeviceContext& context)
{
    return IntSettingInfosGetCommand(holder, tunnel(module, QStringLiteral("Repss;st") + side(front)),
                                     context);
}
bool LaminationTempSettingInfosSetRequest(IntSettingInfos& holder, int module, bool front,
                                          DeviceContext& context)
{
    return IntSettingInfosSetCommand(holder,
                                     tunnel(module, QStringLiteral("Pepss;st") + side(front) +
                                                        QLatin1Char(';') + QString::number(holder._value)),
                                     context);
}
// The position has one key for the whole module, "slp", and so takes no side.
bool LaminationPosSettingInfosGetRequest(IntSettingInfos& holder, int module, DeviceContext& context)
{
    return IntSettingInfosGetCommand(holder, tunnel(module, QStringLiteral("Repss;slp")), context);
}
bool LaminationPosSettingInfosSetRequest(IntSettingInfos& holder, int module, DeviceContext& context)
{
    return IntSettingInfosSetCommand(
        holder, tunnel(module, QStringLiteral("Pepss;slp;") + QString::number(holder._value)), context);
}
bool LaminationRibbonTypeSettingInfosGetRequest(StringSettingInfos& holder, int module,
                                                DeviceContext& context)
{
    return StringSettingInfosGetCommand(holder, tunnel(module, QStringLiteral("Rr")), context);
}
bool LaminationRibbonTypeSettingInfosSetRequest(StringSettingInfos& holder, int module,
                                                DeviceContext& context)
{
    // The ribbon type of a module is the laminator's own; nothing is written.
    (void)holder;
    (void)module;
    (void)context;
    // True means that nothing went wrong, not that something was written. The holder keeps its
    // value and flag as they were.
    return true;
}
// The reply becomes the mode text unchanged. The write below puts that text between "Pslam;" and
// ";1", so a mode "X" for module 1 is sent as "Clam;1;Pslam;X;1".
bool LaminationModeSettingInfosGetRequest(StringSettingInfos& holder, int module, DeviceContext& context)
{
    return StringSettingInfosGetCommand(holder, tunnel(module, QStringLiteral("Rslam;1")), context);
}
bool LaminationModeSettingInfosSetRequest(StringSettingInfos& holder, int module, DeviceContext& context)
{
    // Cleared before the check, so that a text which is not sent can't leave the flag of an
    // earlier read standing.
    holder._valueKnown = false;
    // A mode text that would end the field or the command is not sent.
    if (!isSafeCommandValue(holder._value)) {
        return false;
    }
    return SettingInfosSetCommand(
        holder, tunnel(module, QStringLiteral("Pslam;") + holder._value + QStringLiteral(";1")), context);
}

// Defines the default-value request of a setting that has no default. It succeeds without sending
// anything and clears the flag, so a caller finds out from the flag, not from the result, that
// there is no value to use. Used by all the settings below and undefined at the end.
#define NUV_NO_DEFAULT(Name)                                                                                 \
    bool Name##SettingInfosGetDefaultRequest::doRequest(DeviceContext& context)                              \
    {                                                                                                        \
        (void)context;                                                                                       \
        _infos._valueKnown = false;                                                                          \
        return true;                                                                                         \
    }

// A module setting whose Get and Set hold the error management around the
// lamination function of the module.
#define NUV_MODULE_SETTING(Name, Kind, module, ...)                                                          \
    NUV_NO_DEFAULT(Name)                                                                                     \
    bool Name##SettingInfosGetRequest::doRequest(DeviceContext& context)                                     \
    {                                                                                                        \
        const ErrorManagmentRequester errorManagement(context);                                              \
        return Kind##SettingInfosGetRequest(_infos, module, __VA_ARGS__ context);                            \
    }                                                                                                        \
    bool Name##SettingInfosSetRequest::doRequest(DeviceContext& context)                                     \
    {                                                                                                        \
        const ErrorManagmentRequester errorManagement(context);                                              \
        return Kind##SettingInfosSetRequest(_infos, module, __VA_ARGS__ context);                            \
    }

// Kind chooses the pair of functions above by name pasting: FrontLaminationSpeed2 calls
// LaminationSpeedSettingInfosGetRequest(_infos, 2, true, context) and so reads "Clam;2;Repss;ss1".
// The trailing comma of each line matters: the macro writes its extra arguments straight before
// `context`, so "true, " expands to "true, context", while without the comma it would be "true
// context", which doesn't compile. Settings without a side leave the extra arguments empty. The
// errorManagement object lives until the command has returned, as the result is computed before
// locals are destroyed.
NUV_MODULE_SETTING(FrontLaminationSpeed1, LaminationSpeed, 1, true, )
NUV_MODULE_SETTING(BackLaminationSpeed1, LaminationSpeed, 1, false, )
NUV_MODULE_SETTING(FrontLaminationSpeed2, LaminationSpeed, 2, true, )
NUV_MODULE_SETTING(BackLaminationSpeed2, LaminationSpeed, 2, false, )
NUV_MODULE_SETTING(FrontLaminationTemp1, LaminationTemp, 1, true, )
NUV_MODULE_SETTING(BackLaminationTemp1, LaminationTemp, 1, false, )
NUV_MODULE_SETTING(FrontLaminationTemp2, LaminationTemp, 2, true, )
NUV_MODULE_SETTING(BackLaminationTemp2, LaminationTemp, 2, false, )
NUV_MODULE_SETTING(LaminationRibbonPos1, LaminationPos, 1, )
NUV_MODULE_SETTING(LaminationRibbonPos2, LaminationPos, 2, )
NUV_MODULE_SETTING(LaminationMode1, LaminationMode, 1, )
NUV_MODULE_SETTING(LaminationMode2, LaminationMode, 2, )
#undef NUV_MODULE_SETTING

// The ribbon type is only read; its Set writes nothing and holds nothing.
#define NUV_RIBBON_TYPE(Name, module)                                                                        \
    NUV_NO_DEFAULT(Name)                                                                                     \
    bool Name##SettingInfosGetRequest::doRequest(DeviceContext& context)                                     \
    {                                                                                                        \
        const ErrorManagmentRequester errorManagement(context);                                              \
        return LaminationRibbonTypeSettingInfosGetRequest(_infos, module, context);                          \
    }                                                                                                        \
    bool Name##SettingInfosSetRequest::doRequest(DeviceContext& context)                                     \
    {                                                                                                        \
        return LaminationRibbonTypeSettingInfosSetRequest(_infos, module, context);                          \
    }

NUV_RIBBON_TYPE(LaminationRibbonType1, 1)
NUV_RIBBON_TYPE(LaminationRibbonType2, 2)
#undef NUV_RIBBON_TYPE

// Whether the module laminates the first patch: "D" yes, "I" no.
#define NUV_FIRST_PATCH(Name, module)                                                                        \
    NUV_NO_DEFAULT(Name)                                                                                     \
    bool Name##SettingInfosGetRequest::doRequest(DeviceContext& context)                                     \
    {                                                                                                        \
        const ErrorManagmentRequester errorManagement(context);                                              \
        QString reply;                                                                                       \
        _infos._valueKnown = false;                                                                          \
        if (!doSendCommand(context, tunnel(module, QStringLiteral("Ralt")), reply, kTimeoutMs)) {            \
            return false;                                                                                    \
        }                                                                                                    \
        readLetter(_infos, reply, "D", "I");                                                                 \
        return true;                                                                                         \
    }                                                                                                        \
    bool Name##SettingInfosSetRequest::doRequest(DeviceContext& context)                                     \
    {                                                                                                        \
        const ErrorManagmentRequester errorManagement(context);                                              \
        return SettingInfosSetCommand(                                                                       \
            _infos, tunnel(module, _infos._value ? QStringLiteral("Palt;D") : QStringLiteral("Palt;I")),     \
            context);                                                                                        \
    }

NUV_FIRST_PATCH(LaminationApplyFirstPatch1, 1)
NUV_FIRST_PATCH(LaminationApplyFirstPatch2, 2)
#undef NUV_FIRST_PATCH

NUV_NO_DEFAULT(LaminationAsynchronous)
bool LaminationAsynchronousSettingInfosGetRequest::doRequest(DeviceContext& context)
{
    const ErrorManagmentRequester errorManagement(context);
    QString reply;
    // Sent without the tunnel, since this setting belongs to the printer as a whole and not to one
    // module.
    if (!doSendCommand(context, QStringLiteral("Rlpm"), reply, kTimeoutMs)) {
        _infos._valueKnown = false;
        return false;
    }
    // A reply other than "A" or "S" makes the request fail. The first-patch reads above differ:
    // they ignore the result of readLetter and return true with the flag clear.
    return readLetter(_infos, reply, "A", "S");
}
bool LaminationAsynchronousSettingInfosSetRequest::doRequest(DeviceContext& context)
{
    const ErrorManagmentRequester errorManagement(context);
    // The letter is chosen from _value, which the caller must have set: true sends "Plpm;A", false
    // "Plpm;S".
    return SettingInfosSetCommand(_infos, _infos._value ? QStringLiteral("Plpm;A") : QStringLiteral("Plpm;S"),
                                  context);
}

NUV_NO_DEFAULT(EnabledLamination)
bool EnabledLaminationSettingInfosGetRequest::doRequest(DeviceContext& context)
{
    const int modules = GetLaminationNumber(context);
    // A negative count stands for a failed query. Zero is a valid answer, a printer without
    // lamination modules, and must stay known.
    _infos._valueKnown = modules >= 0;
    if (_infos._valueKnown) {
        // Stored only when known, so a failed query leaves the earlier count in place and never
        // puts a negative number there.
        _infos._value = modules;
    }
    return _infos._valueKnown;
}
bool EnabledLaminationSettingInfosSetRequest::doRequest(DeviceContext& context)
{
    // The number of modules is the printer's; nothing is written.
    (void)context;
    // Reports success with the holder unchanged, like the write of the ribbon type.
    return true;
}

// The pre-heat stop delay: minutes here, seconds in the printer.
NUV_NO_DEFAULT(RetransfertPreHeatStop)
bool RetransfertPreHeatStopSettingInfosGetRequest::doRequest(DeviceContext& context)
{
    const ErrorManagmentRequester errorManagement(context);
    const bool answered = IntSettingInfosGetCommand(_infos, QStringLiteral("Rttwm"), context);
    // Converted only when a number was read: integer division would turn the -1 of an unreadable
    // reply into 0, which looks like a real delay. The division drops the rest, so 150 seconds
    // read as 2 minutes and 59 seconds as 0.
    if (_infos._valueKnown) {
        _infos._value /= 60;
    }
    // Tells whether the printer answered; an answered reply that is no number still gives true,
    // with the flag clear.
    return answered;
}
bool RetransfertPreHeatStopSettingInfosSetRequest::doRequest(DeviceContext& context)
{
    // The product is made in 64 bits because minutes times 60 passes the 32-bit range from
    // 35791395 minutes on. The holder itself stays in minutes: 5 sends "Pttwm;300" and _value
    // remains 5.
    return IntSettingInfosSetCommand(
        _infos, QStringLiteral("Pttwm;") + QString::number(qint64(_infos._value) * 60), context);
}

// An integer read and write of a retransfer printer's setting.
#define NUV_RETRANSFER(Name, read, write)                                                                    \
    NUV_NO_DEFAULT(Name)                                                                                     \
    bool Name##SettingInfosGetRequest::doRequest(DeviceContext& context)                                     \
    {                                                                                                        \
        const ErrorManagmentRequester errorManagement(context);                                              \
        return IntSettingInfosGetCommand(_infos, QStringLiteral(read), context);                             \
    }                                                                                                        \
    bool Name##SettingInfosSetRequest::doRequest(DeviceContext& context)                                     \
    {                                                                                                        \
        const ErrorManagmentRequester errorManagement(context);                                              \
        return IntSettingInfosSetCommand(_infos, QStringLiteral(write) + QString::number(_infos._value),     \
                                         context);                                                           \
    }

// The number is appended directly to the write text, which is why each one ends with ";": a card
// type of 3 sends "Pcard;t;3". Both texts must be string literals, as QStringLiteral accepts
// nothing else. The speed keys are those of the lamination modules, and only the missing "Clam;"
// envelope makes them address the retransfer printer.
NUV_RETRANSFER(PrinterCardType, "Rcard;t", "Pcard;t;")
NUV_RETRANSFER(RetransfertRectoSpeed, "Repss;ss1", "Pepss;ss1;")
NUV_RETRANSFER(RetransfertVersoSpeed, "Repss;ss2", "Pepss;ss2;")
NUV_RETRANSFER(RetransfertTemp, "Repss;st", "Pepss;st;")
#undef NUV_RETRANSFER
#undef NUV_NO_DEFAULT
