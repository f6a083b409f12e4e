#pragma once

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <cstdint>

// The base of every piece of printer data of the manager: each setting, each
// information record, the status snapshot and each printer command is one
// leaf class with its own InfosType number.
//
// An object belongs to one thread at a time: a request fills its result on
// the printer's request thread, and the cache of the application thread then
// takes the values with genericRecopy. The registry tables are filled during
// static initialisation and only read afterwards, so lookups take no lock.
class GenericInfos : public QObject
{
    Q_OBJECT

public:
    // 1 to 155 are the device library's setting keys of the same name; 10000
    // stands for no type; 10001 to 10008 the records, 10009 to 10068 the
    // commands, 10069 to 10167 the settings without a library key, 10168 to
    // 10171 the value holders of the setting requests.
    enum InfosType : std::int32_t
    {
#include "InfosTypeValues.inc"
    };

    using GenericInfosCreator = GenericInfos* (*)();

    ~GenericInfos() override;

    bool isValidData() const
    {
        return _validData;
    }
    void setValidData(bool valid)
    {
        _validData = valid;
    }
    bool skipRecopy() const
    {
        return _skipRecopy;
    }
    void setSkipRecopy(bool skip)
    {
        _skipRecopy = skip;
    }

    // Takes the values of `source` (an object of the same class or value
    // family) that differ from this object's: false, and nothing changed, when
    // the source is marked skip-recopy; otherwise whether a value changed.
    // Neither object's validity or skip flag is touched.
    bool genericRecopy(const GenericInfos& source);

    virtual bool recopy(const GenericInfos& source) = 0;
    virtual InfosType getInfosType() const = 0;

    // A new empty object of the class of `type`, owned by the caller, or null
    // for a type without a creator. The tables are never changed by a lookup.
    static GenericInfos* createGenericInfos(InfosType type);

    // 315 rows: every type from 1 to 10167 that has a class.
    static const QMap<InfosType, GenericInfosCreator> _allConstructor;
    // 316 rows: 10000 "UNKNOWN" and the class name of every registered type.
    static const QMap<InfosType, QString> _infosTypeToString;

protected:
    GenericInfos();

private:
    bool _validData = false;
    bool _skipRecopy = false;
};

Q_DECLARE_METATYPE(GenericInfos::InfosType)

// Joins requested-settings maps in list order, a later map's value winning.
QMap<GenericInfos::InfosType, int> merge(const QList<QMap<GenericInfos::InfosType, int>>& maps);
