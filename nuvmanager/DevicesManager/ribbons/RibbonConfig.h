#pragma once

#include <nuvara/utils/ribbons/Ribbon.h>

#include <QObject>
#include <QString>

class RibbonReal;

// One front/back configuration of a ribbon: which faces print colour and the
// panels of each face (nuvara::ribbon::Attribute masks). Its ribbon owns it.
// The queries are const and have no side effects; any thread may ask them.
class RibbonConfig : public QObject
{
    Q_OBJECT

public:
    // Stores the six values; `ribbon` is a back reference, not owned.
    RibbonConfig(nuvara::Ribbon::Duplex duplex, nuvara::Ribbon::Config::Type type, int rectoMask,
                 int versoMask, RibbonReal* ribbon, bool isDefault);

    // The ribbon's type; -1 without a ribbon.
    nuvara::Ribbon::Type getRibbonType() const;
    // The ribbon has short panels; false without a ribbon.
    bool isShort() const;
    bool isDefault() const { return _isDefault; }
    // Duplex DUPLEX_CC or DUPLEX_CM: the front prints colour.
    bool isRectoColor() const;
    // Duplex DUPLEX_CC or DUPLEX_MC: the back prints colour.
    bool isVersoColor() const;
    bool isRectoK() const;
    bool isVersoK() const;
    bool isRectoOverlay() const;
    bool isVersoOverlay() const;
    bool isRectoDoubleOverlay() const;
    bool isVersoDoubleOverlay() const;
    bool isRectoHolo() const;
    bool isVersoHolo() const;
    bool isRectoInhibitor() const;
    bool isVersoInhibitor() const;
    bool isRectoUV() const;
    bool isVersoUV() const;

    // The name of the black panel: "K", or what the ribbon prints in its
    // place ("HOLO", "BLACK", "METAL GOLD", ...).
    QString getKString() const;
    // "YMC"; in the short form "halfYMC" or "thirdYMC" for the ribbons whose
    // colour panels are a half or a third of a card.
    QString getYMCString(bool shortForm) const;
    // The panels of a face in print order: colour, UV (F), black, overlay,
    // second overlay, inhibitor (I); "YMCKO", "KO", "SO", "YMCKI".
    QString getRectoLabel(bool shortForm) const;
    QString getVersoLabel(bool shortForm) const;

    int _rectoMask;
    int _versoMask;
    bool _isDefault;
    RibbonReal* _ribbon; // not owned
    nuvara::Ribbon::Duplex _duplex;
    nuvara::Ribbon::Config::Type _configType;

private:
    QString faceLabel(bool color, int mask, bool blackIsS, bool shortForm) const;
};
