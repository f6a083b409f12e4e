#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVariant>

// The one value that a page hands to a printer's infos handler for a setting
// change: nothing, a bool, an int, a text or a blob. Made on the stack by the
// sender and passed by const reference through same-thread connections; never
// copied. The conversions follow QVariant's rules.
class NuvVariant : public QObject
{
    Q_OBJECT

public:
    NuvVariant();
    explicit NuvVariant(bool value);
    explicit NuvVariant(int value);
    explicit NuvVariant(const QString& value);
    explicit NuvVariant(const QByteArray& value);
    ~NuvVariant() override;

    // True exactly when an int is held (not a bool, a text of digits or nothing).
    bool isInt() const;
    bool toBool() const;
    int toInt() const;
    QString toString() const;
    QByteArray toBlob() const;

    void fromBool(bool value);
    void fromInt(int value);
    void fromString(const QString& value);
    void fromBlob(const QByteArray& value);

private:
    QVariant _value;
};
