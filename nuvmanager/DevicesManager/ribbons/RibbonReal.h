#pragma once

#include <nuvara/c/nuvara_device_types.h>
#include <nuvara/utils/ribbons/Ribbon.h>

#include <QMap>
#include <QObject>
#include <QString>

class RibbonConfig;

// One ribbon as a printer model offers it: its panels, the front/back
// configurations the operator may choose on that model and the default one.
// It owns the configurations of `_configs` and deletes them with itself; the
// configurations point back to it without owning it. Not copyable. Built on
// one thread, then only read: any thread may read it.
class RibbonReal : public QObject
{
    Q_OBJECT

public:
    // Type -1 is the unknown ribbon: duplex mask 0, every flag false, name and
    // marketing name "UnknownRibbon"; `attributes`, `duplexes` and `name` are
    // not read. Otherwise the flags come from the bits of `attributes`
    // (nuvara::ribbon::Attribute), `name` is copied (null: empty) and the
    // marketing name is that of the type, a null string when it has none.
    // The configurations start empty and the default configuration null.
    RibbonReal(nuvara_model_e model, int attributes, int duplexes, nuvara::Ribbon::Type type,
               const char* name);
    ~RibbonReal() override;

    // The name of the unknown ribbon.
    static constexpr const char* kUnknownName = "UnknownRibbon";
    // The names the ribbon types are shown under, 32 entries; a type without
    // one gives a null string through QMap::value.
    static const QMap<nuvara::Ribbon::Type, QString> _toMarketingName;

    nuvara::Ribbon::Type _type;
    int _duplex; // the nuvara::Ribbon::Duplex values the ribbon supports, or-ed
    bool _hasBlack = false;
    bool _isColor = false; // no monochrome bit: the ribbon has colour panels
    bool _hasOverlay = false;
    bool _hasSecondOverlay = false;
    bool _isShort = false; // short panels
    bool _hasHolo = false;
    bool _hasInhibitor = false;
    bool _hasUV = false;
    nuvara_model_e _model;
    QString _name; // the printer-description code without its prefix: "YMCKO" for "RC_YMCKO"
    QMap<nuvara::Ribbon::Config::Type, RibbonConfig*> _configs; // owned
    RibbonConfig* _defaultConfig = nullptr;                     // one of _configs, or null
    QString _marketingName;
};
