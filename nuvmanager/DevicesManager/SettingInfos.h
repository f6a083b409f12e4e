#pragma once

#include "GenericInfos.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>

class NuvVariant;

// A setting of the printer or of the manager: its value, its default and its
// range or allowed values, with a flag for each part that has arrived. The
// pages read the fields of a kept object directly; the kinds below hold them.
//
// recopy takes the value part only when the source's _valueKnown is set and
// the default part only when its _defaultKnown is set, then sets the same
// flag here; it answers whether a taken field differed. toVariant gives the
// DEFAULT value, which a reset to default sends as the new value.
class GenericSettingInfos : public GenericInfos
{
    Q_OBJECT

public:
    ~GenericSettingInfos() override;

    virtual void initDefaultValue();
    virtual void toVariant(NuvVariant& variant) const = 0;

    bool _defaultKnown = false;
    bool _valueKnown = false;

protected:
    GenericSettingInfos();
};

class IntSettingInfos : public GenericSettingInfos
{
    Q_OBJECT

public:
    ~IntSettingInfos() override;
    bool recopy(const GenericInfos& source) override;
    void toVariant(NuvVariant& variant) const override;

    std::int32_t _value = 0;
    std::int32_t _defaultValue = 0;
    std::int32_t _minValue = 0;
    std::int32_t _maxValue = 0;

protected:
    IntSettingInfos();
};

class BoolSettingInfos : public GenericSettingInfos
{
    Q_OBJECT

public:
    ~BoolSettingInfos() override;
    bool recopy(const GenericInfos& source) override;
    void toVariant(NuvVariant& variant) const override;

    bool _value = false;
    bool _defaultValue = false;

protected:
    BoolSettingInfos();
};

// Texts compare case-sensitively; the allowed values always take the
// source's list when its default part came, in the source's order.
class StringSettingInfos : public GenericSettingInfos
{
    Q_OBJECT

public:
    ~StringSettingInfos() override;
    bool recopy(const GenericInfos& source) override;
    void toVariant(NuvVariant& variant) const override;

    QString _value = QStringLiteral("Not initialized");
    QString _defaultValue;
    QStringList _allowedValues;

protected:
    StringSettingInfos();
};

// A text out of a fixed set with a number for each text. recopy turns the
// incoming texts into numbers with this class's own conversions (-1 for a
// text that has no number), then copies the texts as a text setting does.
class EnumSettingInfos : public StringSettingInfos
{
    Q_OBJECT

public:
    ~EnumSettingInfos() override;
    bool recopy(const GenericInfos& source) override;

    virtual void setEnumValueFromString(const QString& text) = 0;
    virtual void setEnumDefaultValueFromString(const QString& text) = 0;
    virtual QString getStringEnumValue() const = 0;
    virtual QString getStringEnumDefaultValue() const = 0;

    std::int32_t _enumValue = -1;
    std::int32_t _enumDefaultValue = -1;

protected:
    EnumSettingInfos();
};

// Byte arrays compare by length and content.
class BlobSettingInfos : public GenericSettingInfos
{
    Q_OBJECT

public:
    ~BlobSettingInfos() override;
    bool recopy(const GenericInfos& source) override;
    void toVariant(NuvVariant& variant) const override;

    QByteArray _value;
    QByteArray _defaultValue;

protected:
    BlobSettingInfos();
};
