/*
 * Runs the reads, default reads and writes of single settings against the settings manager held by
 * the DeviceContext. A Set request first receives its value through setValue; doRequest then does
 * the work and leaves the outcome in the embedded _infos, whose two known flags tell which half,
 * current value or default, this run filled. Writes that run the settings rules also collect the
 * other settings those rules changed, so that their cached values can be refreshed. The remaining
 * requests check for outside changes and synchronise with the printer, and a scope guard switches
 * the printer's error management for the time of a command.
 */
#include "InfosRequest.h"

#include "DeviceContext.h"
#include "NuvVariant.h"
#include "RequestClasses.h"

#include <nuvara/settings/AllSettings.h>

#include <exception>
#include <vector>

namespace {

// Infos types and settings keys share their numbers, so this is a plain cast without a range
// check; CheckChangedoRequest casts the other way.
nuvsettings_key_e keyOf(GenericInfos::InfosType type)
{
    return static_cast<nuvsettings_key_e>(type);
}

QString fromUtf8(const char* text)
{
    return text != nullptr ? QString::fromUtf8(text) : QString();
}

// Reads a setting's value with `read` from the driver's stores, where the
// manager reads its settings. A store that holds no value of the setting (a
// queue whose PPD lacks the option, a configuration file without the key)
// does not leave it unknown: a setting the printer keeps too is read from
// the printer; any other, or one the printer does not answer, is the model's
// default, the value that printing then uses. False only without a settings
// manager or for a key the model lacks; then the value stays unknown.
template <typename Read, typename Default>
bool readValue(DeviceContext& context, GenericInfos::InfosType type, Read read, Default takeDefault)
{
    // `read` can run twice, here and again after the switch to the printer, so it must be
    // repeatable and write its result to the same variable both times.
    if (read()) {
        return true;
    }
    const int connectors = NuvSettings_GetConnectors(context._settings, keyOf(type));
    // A negative answer means there is no connector set to test, so neither the printer nor the
    // default is tried.
    if (connectors < 0) {
        return false;
    }
    if ((connectors & NUVSETTINGS_CONNECTOR_PRN) != 0) {
        NuvSettings_SelectReaders(context._settings, NUVSETTINGS_CONNECTOR_PRINTER);
        const bool fromPrinter = read();
        // The driver readers are selected again before the result is looked at, so both outcomes
        // leave the context as later requests expect it. An early return between the two
        // selections would make them read from the printer.
        NuvSettings_SelectReaders(context._settings, NUVSETTINGS_CONNECTOR_DRIVER);
        if (fromPrinter) {
            return true;
        }
    }
    return takeDefault();
}

} // namespace

QByteArray blobFromSettingText(const char* text)
{
    // Null is turned into an empty string first, which decodes to an empty array.
    // QByteArray::fromBase64 skips invalid characters by default, so damaged text gives other
    // bytes rather than an error.
    return QByteArray::fromBase64(QByteArray(text != nullptr ? text : ""));
}

SettingRequest::SettingRequest(GenericInfos::InfosType type, RequestType requestType, int valueKind)
    : _infosType(type), _requestType(requestType), _valueKind(valueKind)
{
}
SettingRequest::~SettingRequest() = default;

void SettingRequest::setValue(const NuvVariant& value)
{
    (void)value;
}

QList<GenericInfos::InfosType> SettingRequest::CheckChangedoRequest(DeviceContext& context)
{
    QList<GenericInfos::InfosType> changed;
    // The call with a null buffer only returns the number of keys; the second call fills the
    // buffer sized from it.
    const int count = NuvSettings_GetKeysUpdatedByRules(context._settings, nullptr);
    if (count <= 0) {
        return changed;
    }
    std::vector<nuvsettings_key_e> keys(static_cast<std::size_t>(count) + 1);
    const int written = NuvSettings_GetKeysUpdatedByRules(context._settings, keys.data());
    // The second bound keeps the index inside the count + 1 elements of the vector even if the
    // second call reports a larger number than the first.
    for (int i = 0; i < written && i <= count; ++i) {
        changed.append(static_cast<GenericInfos::InfosType>(keys[static_cast<std::size_t>(i)]));
    }
    return changed;
}

// Defines the constructor, destructor and getInfos of a typed base. The kind passed here is what
// getValueKind returns and must agree with the list at _valueKind: 0 bool, 1 text, 2 int, 3 blob.
// getInfos returns the address of the embedded holder, so the pointer is valid only as long as the
// request.
#define NUV_TYPED_BASE(Name, Kind)                                                                           \
    Name::Name(GenericInfos::InfosType type, RequestType requestType)                                        \
        : SettingRequest(type, requestType, Kind)                                                            \
    {                                                                                                        \
    }                                                                                                        \
    Name::~Name() = default;                                                                                 \
    GenericInfos* Name::getInfos()                                                                           \
    {                                                                                                        \
        return &_infos;                                                                                      \
    }

NUV_TYPED_BASE(BoolSettingRequest, 0)
NUV_TYPED_BASE(StringSettingRequest, 1)
NUV_TYPED_BASE(IntSettingRequest, 2)
NUV_TYPED_BASE(BlobSettingRequest, 3)
#undef NUV_TYPED_BASE

#define NUV_GENERIC(Name, Base, Type)                                                                        \
    Name::Name(GenericInfos::InfosType type) : Base(type, Type) {}                                           \
    Name::~Name() = default;

NUV_GENERIC(BoolSettingGetRequest, BoolSettingRequest, Get)
NUV_GENERIC(BoolSettingGetDefaultRequest, BoolSettingRequest, GetDefault)
NUV_GENERIC(BoolSettingSetRequest, BoolSettingRequest, Set)
NUV_GENERIC(IntSettingGetRequest, IntSettingRequest, Get)
NUV_GENERIC(IntSettingGetDefaultRequest, IntSettingRequest, GetDefault)
NUV_GENERIC(IntSettingSetRequest, IntSettingRequest, Set)
NUV_GENERIC(StringSettingGetRequest, StringSettingRequest, Get)
NUV_GENERIC(StringSettingGetDefaultRequest, StringSettingRequest, GetDefault)
NUV_GENERIC(StringSettingSetRequest, StringSettingRequest, Set)
NUV_GENERIC(BlobSettingGetRequest, BlobSettingRequest, Get)
NUV_GENERIC(BlobSettingGetDefaultRequest, BlobSettingRequest, GetDefault)
NUV_GENERIC(BlobSettingSetRequest, BlobSettingRequest, Set)
#undef NUV_GENERIC

void BoolSettingSetRequest::setValue(const NuvVariant& value)
{
    // Only the Set classes override setValue. The converted value waits in the holder until
    // doRequest writes it, so a request run without this call writes whatever the holder started
    // with.
    _infos._value = value.toBool();
}
void IntSettingSetRequest::setValue(const NuvVariant& value)
{
    _infos._value = value.toInt();
}
void StringSettingSetRequest::setValue(const NuvVariant& value)
{
    _infos._value = value.toString();
}
void BlobSettingSetRequest::setValue(const NuvVariant& value)
{
    _infos._value = value.toBlob();
}

bool BoolSettingGetRequest::doRequest(DeviceContext& context)
{
    // Both lambdas write this local, and the holder is touched only after success, so a failed
    // read leaves the previous _value in place.
    bool value = false;
    const nuvsettings_key_e key = keyOf(_infosType);
    const bool ok = readValue(
        context, _infosType, [&] { return NuvSettings_GetBoolValue(context._settings, key, &value); },
        [&] {
            // The default step cannot fail for a bool, so `ok` is false only when readValue gets a
            // negative connector answer.
            value = NuvSettings_GetDefaultBoolValue(context._settings, key);
            return true;
        });
    if (ok) {
        _infos._value = value;
    }
    // A Get vouches only for the current value; the default flag is cleared so that a reader does
    // not take _defaultValue as freshly read.
    _infos._defaultKnown = false;
    _infos._valueKnown = ok;
    return ok;
}

bool BoolSettingGetDefaultRequest::doRequest(DeviceContext& context)
{
    // The mirror image of the Get request: only the default is filled, and the current value is
    // marked unknown.
    _infos._defaultValue = NuvSettings_GetDefaultBoolValue(context._settings, keyOf(_infosType));
    _infos._defaultKnown = true;
    _infos._valueKnown = false;
    return true;
}

bool BoolSettingSetRequest::doRequest(DeviceContext& context)
{
    const bool ok = NuvSettings_SetBoolValue_WithRules(context._settings, keyOf(_infosType), _infos._value);
    // Must directly follow the write, because it reports the last run of the rules and another
    // write in between would replace that result. It runs after a failed write too.
    _changedKeys = CheckChangedoRequest(context);
    _infos._defaultKnown = false;
    _infos._valueKnown = ok;
    return ok;
}

bool IntSettingGetRequest::doRequest(DeviceContext& context)
{
    int value = 0;
    const nuvsettings_key_e key = keyOf(_infosType);
    const bool ok = readValue(
        context, _infosType, [&] { return NuvSettings_GetIntValue(context._settings, key, &value); },
        [&] {
            value = NuvSettings_GetDefaultIntValue(context._settings, key);
            return true;
        });
    // As with the bool request, a failed read keeps the old number and shows only in _valueKnown,
    // since the return value is true either way.
    if (ok) {
        _infos._value = value;
    }
    _infos._defaultKnown = false;
    _infos._valueKnown = ok;
    // An unreadable value still ends done, with no value.
    return true;
}

bool IntSettingGetDefaultRequest::doRequest(DeviceContext& context)
{
    _infos._defaultValue = NuvSettings_GetDefaultIntValue(context._settings, keyOf(_infosType));
    // The allowed range comes with the default; the Get request does not refresh it.
    NuvSettings_GetIntValueRange(context._settings, keyOf(_infosType), &_infos._minValue, &_infos._maxValue);
    _infos._defaultKnown = true;
    _infos._valueKnown = false;
    return true;
}

bool IntSettingSetRequest::doRequest(DeviceContext& context)
{
    bool ok = false;
    // The duplex preset is written without the settings rules.
    if (_requestId == 267) {
        // No rules run on this path, so _changedKeys is left alone; asking for changed keys here
        // would report those of some earlier write.
        ok = NuvSettings_SetIntValue(context._settings, keyOf(_infosType), _infos._value);
    } else {
        ok = NuvSettings_SetIntValue_WithRules(context._settings, keyOf(_infosType), _infos._value);
        _changedKeys = CheckChangedoRequest(context);
    }
    _infos._defaultKnown = false;
    _infos._valueKnown = ok;
    return ok;
}

bool StringSettingGetRequest::doRequest(DeviceContext& context)
{
    const char* text = nullptr;
    const nuvsettings_key_e key = keyOf(_infosType);
    const bool ok = readValue(
        context, _infosType, [&] { return NuvSettings_GetValue(context._settings, key, &text); },
        [&] {
            text = NuvSettings_GetDefaultValue(context._settings, key);
            // Unlike the bool and int defaults, a text default can be missing: a null pointer
            // makes the whole read fail and the value unknown.
            return text != nullptr;
        });
    if (ok) {
        _infos._value = fromUtf8(text);
    }
    _infos._defaultKnown = false;
    _infos._valueKnown = ok;
    return true;
}

bool StringSettingGetDefaultRequest::doRequest(DeviceContext& context)
{
    try {
        // The default and the allowed values come from the table of the model, not from the
        // settings manager, so this request needs only context._model.
        const nuvara::SettingsMap& table = nuvara::AllSettings::ByModel(context._model);
        const auto setting = table.find(keyOf(_infosType));
        if (setting != table.end()) {
            _infos._defaultValue = fromUtf8(setting->second.GetDefaultConstCharValue());
            // Cleared first so that running the request again does not append the same allowed
            // values twice.
            _infos._allowedValues.clear();
            for (const std::string& allowed : setting->second.GetAllowedValues()) {
                _infos._allowedValues.append(QString::fromStdString(allowed));
            }
        }
    } catch (const std::exception&) {
        // A model table that cannot be built holds no default: the request
        // keeps what it held, as for a key the table lacks.
    }
    _infos._defaultKnown = true;
    _infos._valueKnown = false;
    return true;
}

bool StringSettingSetRequest::doRequest(DeviceContext& context)
{
    // Held in a local so that the UTF-8 bytes behind constData() stay alive during the write.
    const QByteArray text = _infos._value.toUtf8();
    const bool ok = NuvSettings_SetValue_WithRules(context._settings, keyOf(_infosType), text.constData());
    _changedKeys = CheckChangedoRequest(context);
    _infos._defaultKnown = false;
    _infos._valueKnown = true;
    return ok;
}

bool BlobSettingGetRequest::doRequest(DeviceContext& context)
{
    const char* text = nullptr;
    // Reads through the currently selected readers only, without the printer and default steps of
    // readValue; a setting without a stored value therefore ends as failed and unknown.
    const bool ok = NuvSettings_GetValue(context._settings, keyOf(_infosType), &text);
    if (ok) {
        _infos._value = blobFromSettingText(text);
    }
    _infos._defaultKnown = false;
    _infos._valueKnown = ok;
    return ok;
}

bool BlobSettingGetDefaultRequest::doRequest(DeviceContext& context)
{
    const char* text = NuvSettings_GetDefaultValue(context._settings, keyOf(_infosType));
    _infos._defaultValue = blobFromSettingText(text);
    _infos._defaultKnown = true;
    _infos._valueKnown = false;
    return true;
}

bool BlobSettingSetRequest::doRequest(DeviceContext& context)
{
    // The inverse of blobFromSettingText: the bytes 01 02 03 are stored as "AQID" and decode to
    // the same three bytes.
    const QByteArray text = _infos._value.toBase64();
    const bool ok = NuvSettings_SetValue_WithRules(context._settings, keyOf(_infosType), text.constData());
    _changedKeys = CheckChangedoRequest(context);
    _infos._defaultKnown = false;
    _infos._valueKnown = ok;
    return ok;
}

bool ApplyRulesGetRequest::doRequest(DeviceContext& context)
{
    (void)context;
    // Succeeds without touching the context, and _changedKeys stays as it was.
    return true;
}

bool CheckSettingChangesGetRequest::doRequest(DeviceContext& context)
{
    if (context._supervised) {
        bool updated = false;
        const bool ok = NuvSettings_GetBoolValue(context._settings, NUVSETTINGS_KEY_UpdatedBySrv, &updated);
        // This covers both a clear flag, which returns true with no changed keys, and a failed
        // read that left `updated` false, which returns false.
        if (!updated) {
            return ok;
        }
        // The flag is cleared before the settings are listed, so a change flagged after this point
        // is found by the next check. The plain setter is used, so no settings rules run.
        const bool cleared = NuvSettings_SetBoolValue(context._settings, NUVSETTINGS_KEY_UpdatedBySrv, false);
        // Every printer setting, in request-id order: the service changed them.
        for (const GenericInfos::InfosType type : _printerSettings) {
            _changedKeys.append(type);
        }
        return cleared;
    }
    // On a direct connection the settings library can name the changed keys, so only those are
    // reported instead of the whole printer list.
    if (NuvSettings_CheckIfUpdatedByDrv(context._settings) != 0) {
        _changedKeys = CheckChangedoRequest(context);
    }
    return true;
}

bool SendFakeCommandRequest::doRequest(DeviceContext& context)
{
    (void)context;
    // Nothing is sent; the request just ends as done.
    return true;
}

bool SyncParametersRequest::doRequest(DeviceContext& context)
{
    NuvSettings_SelectWriters(context._settings, NUVSETTINGS_CONNECTOR_PRINTER);
    // The sync writes to whichever connector is selected, hence the switch to the printer around
    // it. The result is kept in a local so that the driver writers are restored before returning,
    // also after a failed sync.
    const int synced = NuvSettings_Sync(context._settings);
    NuvSettings_SelectWriters(context._settings, NUVSETTINGS_CONNECTOR_DRIVER);
    return synced != 0;
}

ErrorManagmentRequester::ErrorManagmentRequester(DeviceContext& context) : _context(context)
{
    if (_context._supervised) {
        return;
    }
    nuvara_error_management_e mode = static_cast<nuvara_error_management_e>(-1);
    // On this return, as on the supervised one, _savedMode keeps its initial -1, which tells the
    // destructor that there is nothing to restore.
    if (nuvara_get_error_management(_context._nuvaraContext, &mode) < 0) {
        return;
    }
    _savedMode = static_cast<int>(mode);
    if (_savedMode == 0) {
        nuvara_set_error_management(_context._nuvaraContext, NUVARA_EM_SOFTWARE);
    }
}

ErrorManagmentRequester::~ErrorManagmentRequester()
{
    // Only a saved mode of 0 was switched, so only that one is put back. The context is used again
    // here and must outlive this object.
    if (_savedMode == 0) {
        nuvara_set_error_management(_context._nuvaraContext, NUVARA_EM_PRINTER);
    }
}
