// The hand-written members of the information records and of the status
// snapshot; the rest of each class is made from InfosTable.txt.
#include "InfosClasses.h"

#include "InfosCopy.h"

#include <array>

namespace {

// Clamps the low end only: a progress of -1 gives 0, while 130 passes through as 130.
int remainingPercent(int progress)
{
    return progress > 0 ? progress : 0;
}

// Each field brings its own leading separator, so a record's text starts with " | _" and can be
// extended by further calls in any order. The numeric overloads convert their value and end here,
// which keeps the layout in one place.
void appendField(QString& text, const char* label, const QString& value)
{
    text += QStringLiteral(" | _") + QLatin1String(label) + QStringLiteral(" = ") + value;
}

void appendField(QString& text, const char* label, int value)
{
    appendField(text, label, QString::number(value));
}

// An overload apart from the int one, so that an unsigned field above 2147483647 prints as itself
// instead of being converted to a negative int.
void appendField(QString& text, const char* label, quint32 value)
{
    appendField(text, label, QString::number(value));
}

bool sameProfile(const RetransfertProfil& a, const RetransfertProfil& b)
{
    // The ID column plays no part: only the card type's numbers count.
    return a.ss1 == b.ss1 && a.ss2 == b.ss2 && a.st == b.st;
}

} // namespace

// Comes from the progress field alone; the capacity and remaining fields play no part.
int RibbonInfos::getRemainingPercent() const
{
    return remainingPercent(_progress);
}

bool RibbonInfos::isMono() const
{
    // Both ends of the range count, so 100 and 116 are mono while 99 and 117 are not; 1100 is a
    // single value outside it.
    return _type == 1100 || (_type >= 100 && _type <= 116);
}

QString RibbonInfos::toDebugString() const
{
    QString text;
    appendField(text, "deviceID", _deviceID);
    appendField(text, "description", _description);
    appendField(text, "zone", _zone);
    appendField(text, "type", _type);
    appendField(text, "capacity", _capacity);
    appendField(text, "remaining", _remaining);
    appendField(text, "progress", _progress);
    appendField(text, "productCode", _productCode);
    appendField(text, "batchNumber", _batchNumber);
    appendField(text, "buildAt", _buildAt);
    appendField(text, "serialNumber", _serialNumber);
    appendField(text, "internalCode", _internalCode);
    return text;
}

int FilmInfos::getRemainingPercent() const
{
    return remainingPercent(_progress);
}

QString FilmInfos::toDebugString() const
{
    QString text;
    appendField(text, "deviceID", _deviceID);
    appendField(text, "description", _description);
    appendField(text, "type", _type);
    appendField(text, "capacity", _capacity);
    appendField(text, "remaining", _remaining);
    appendField(text, "progress", _progress);
    appendField(text, "productCode", _productCode);
    appendField(text, "batchNumber", _batchNumber);
    appendField(text, "buildAt", _buildAt);
    appendField(text, "serialNumber", _serialNumber);
    appendField(text, "internalCode", _internalCode);
    appendField(text, "zone", _zone);
    appendField(text, "frontDefaultSpeed", _frontDefaultSpeed);
    appendField(text, "backDefaultSpeed", _backDefaultSpeed);
    appendField(text, "defaultTemperature", _defaultTemperature);
    return text;
}

// Takes over the source and tells whether anything changed. The cast is unchecked, so the source
// must really be a RetransfertProfils. The map is replaced whole at the first difference rather
// than merged, so types the source no longer lists disappear.
bool RetransfertProfils::recopy(const GenericInfos& source)
{
    const auto& other = static_cast<const RetransfertProfils&>(source);
    // Taken before the map comparisons so that every return path leaves the active ID up to date.
    bool changed = takeIfDifferent(_activeProfilId, other._activeProfilId);
    if (_profils.isEmpty() && other._profils.isEmpty()) {
        return changed;
    }
    // At least one map has entries at this point, so an empty source means that this one is losing
    // some: always a change.
    if (other._profils.isEmpty()) {
        _profils.clear();
        return true;
    }
    // Once the sizes are equal, finding each source key here proves that the key sets match, so
    // one loop is enough. With {A, B} here and {A, C} in the source, C is not found and the map is
    // replaced.
    if (_profils.size() != other._profils.size()) {
        _profils = other._profils;
        return true;
    }
    for (auto it = other._profils.constBegin(); it != other._profils.constEnd(); ++it) {
        const auto mine = _profils.constFind(it.key());
        if (mine == _profils.constEnd() || !sameProfile(mine.value(), it.value())) {
            _profils = other._profils;
            return true;
        }
    }
    return changed;
}

// Only the major state decides; the minor state and the status flags are not looked at.
bool StatusInfos::isPrinterOFF() const
{
    return _majorState == 0;
}

// Reads the last valid status: recopy() keeps the old flags when a source has none, so the answer
// can date from an earlier reading.
bool StatusInfos::isSessionFree() const
{
    return _status.sid == 0;
}

bool StatusInfos::recopy(const GenericInfos& source)
{
    const auto& other = static_cast<const StatusInfos&>(source);
    bool changed = takeIfDifferent(_deviceID, other._deviceID);
    // Saved on every call, even when the state stays the same: after states 1, 2 and 2 the
    // previous state is 2, not 1.
    _previousMajorState = _majorState;
    changed |= takeIfDifferent(_majorState, other._majorState);
    changed |= takeIfDifferent(_minorState, other._minorState);
    // A source without a valid status brings only the device ID and the two states. The flags, the
    // previous flags and _optionsChanged all stay as the last valid status left them.
    if (!other._statusValid) {
        return changed;
    }
    // Must come before the fields below are overwritten, because the option comparison needs the
    // old and the new flags side by side.
    _previousStatus = _status;
    changed |= takeIfDifferent(_statusValid, other._statusValid);
    changed |= takeIfDifferent(_status.cfg, other._status.cfg);
    changed |= takeIfDifferent(_status.inf, other._status.inf);
    changed |= takeIfDifferent(_status.war, other._status.war);
    changed |= takeIfDifferent(_status.err, other._status.err);
    changed |= takeIfDifferent(_status.ex1, other._status.ex1);
    changed |= takeIfDifferent(_status.ex2, other._status.ex2);
    changed |= takeIfDifferent(_status.ex3, other._status.ex3);
    changed |= takeIfDifferent(_status.ex4, other._status.ex4);
    changed |= takeIfDifferent(_status.sid, other._status.sid);

    // The installed options whose change makes the device handler redo its
    // option-dependent layout.
    static const std::array<nuvara_flag_e, 12> watched = {
        NUVARA_CFG_CONTACTLESS, NUVARA_CFG_ETHERNET,  NUVARA_CFG_FLIP,
        NUVARA_CFG_LISQ,        NUVARA_CFG_LAMINATOR, NUVARA_CFG_LAMINATION_MODULE_2,
        NUVARA_CFG_LCD,         NUVARA_CFG_LOCK,      NUVARA_CFG_MAGNETIC,
        NUVARA_CFG_SCANNER,     NUVARA_CFG_SMART,     NUVARA_CFG_WIFI,
    };
    // Worked out afresh for each valid status, so a true lasts only until the next valid one.
    _optionsChanged = false;
    for (const nuvara_flag_e flag : watched) {
        if (nuvara_status_is_on(&_previousStatus, flag) != nuvara_status_is_on(&_status, flag)) {
            _optionsChanged = true;
            break;
        }
    }
    return changed;
}
