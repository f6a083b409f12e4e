#pragma once

#include <QCoreApplication>

// The translation context "CommonTranslate" of the texts every page shares,
// keyed "GEN_..." ("GEN_Cancel", "GEN_Ok"): CommonTranslate::tr("GEN_Ok").
class CommonTranslate
{
    Q_DECLARE_TR_FUNCTIONS(CommonTranslate)

public:
    CommonTranslate() = default;
    ~CommonTranslate() = default;
};
