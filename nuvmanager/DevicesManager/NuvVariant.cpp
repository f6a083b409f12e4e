/*
 * Holds one setting value in a QVariant: the constructors and from methods replace it whole, the
 * to methods convert on reading and leave it unchanged.
 */
#include "NuvVariant.h"

NuvVariant::NuvVariant() = default;

NuvVariant::NuvVariant(bool value) : _value(value) {}

NuvVariant::NuvVariant(int value) : _value(value) {}

NuvVariant::NuvVariant(const QString& value) : _value(value) {}

NuvVariant::NuvVariant(const QByteArray& value) : _value(value) {}

NuvVariant::~NuvVariant() = default;

bool NuvVariant::isInt() const
{
    // Tests the stored type, not convertibility: the text "12" gives 12 from toInt() but false
    // here.
    return _value.metaType().id() == QMetaType::Int;
}

bool NuvVariant::toBool() const
{
    return _value.toBool();
}

int NuvVariant::toInt() const
{
    // Also gives 0 when the value cannot be converted.
    return _value.toInt();
}

QString NuvVariant::toString() const
{
    return _value.toString();
}

QByteArray NuvVariant::toBlob() const
{
    return _value.toByteArray();
}

void NuvVariant::fromBool(bool value)
{
    _value = QVariant(value);
}

void NuvVariant::fromInt(int value)
{
    _value = QVariant(value);
}

void NuvVariant::fromString(const QString& value)
{
    _value = QVariant(value);
}

void NuvVariant::fromBlob(const QByteArray& value)
{
    _value = QVariant(value);
}
