#pragma once

#include <nuvara/c/nuvara_settings.h>

#include <memory>
#include <string>

namespace nuvara {

class Setting;

// Converts between a setting's own form (its key name and value names) and the
// form of one store, in one direction fixed when it is made: read turns what
// the store holds into a setting value, write turns a setting value into what
// the store holds. The base class is the identity both ways. Formatters hold
// no mutable state and may be used from several threads at once.
class ValueFormattor
{
public:
    explicit ValueFormattor(bool read) : _read(read) {}
    virtual ~ValueFormattor();

    // The formatter of one store: PRN, DRV or DRVP, REG or SOLO, CUPS; the
    // identity for any other value, a mask of several stores included.
    static std::unique_ptr<ValueFormattor> Build(nuvsettings_connector_e connector, bool read);

    // The store-side name of a key.
    virtual std::string FormatKey(const std::string& keyName) const;

    // `value` converted in the formatter's direction for `setting`, which only
    // supplies its key name and allowed values.
    std::string Format(const Setting& setting, const std::string& value) const;

    bool IsRead() const { return _read; }

protected:
    virtual std::string _FormatRead(const Setting& setting, const std::string& value) const;
    virtual std::string _FormatWrite(const Setting& setting, const std::string& value) const;

    // The setting's key name, or an empty text for a number without one.
    static std::string _KeyName(const Setting& setting);

private:
    bool _read;
};

} // namespace nuvara
