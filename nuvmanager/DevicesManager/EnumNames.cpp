/*
 * Keeps four lookup tables between setting numbers and their texts, and two searches that work on
 * whichever table the caller passes in. Each table is a function-local static: it is built at the
 * first call, under the language's guard against concurrent initialisation, and the same const
 * reference is returned afterwards. Callers fetch a table first and then hand it to numberOf or
 * textOf, whose misses are reported as -1 and an empty text rather than as errors.
 */
#include "EnumNames.h"

namespace enumnames {

// The numbers have gaps: 2 has no entry, so textOf gives an empty text for it. The -1 entry means
// that numberOf answers -1 both for "UNKNOWN" and for a text it does not find.
const QMap<int, QString>& ribbonTypeNames()
{
    static const QMap<int, QString> table = {
        {-1, QStringLiteral("UNKNOWN")},
        {0, QStringLiteral("RC_YMCKO")},
        {1, QStringLiteral("RM_KO")},
        {3, QStringLiteral("RC_YMCKOS")},
        {4, QStringLiteral("RC_YMCKOK")},
        {5, QStringLiteral("RC_YMCKOS13")},
        {9, QStringLiteral("RC_YMCKOKS13")},
        {10, QStringLiteral("RC_YMCKOKOS")},
        {12, QStringLiteral("RM_SOKO")},
        {13, QStringLiteral("RC_YMCKOO")},
        {16, QStringLiteral("RM_SO")},
        {91, QStringLiteral("RM_HOLO")},
        {100, QStringLiteral("RM_KBLACK")},
        {101, QStringLiteral("RM_KBLUE")},
        {102, QStringLiteral("RM_KGREEN")},
        {103, QStringLiteral("RM_KRED")},
        {105, QStringLiteral("RM_KWHITE")},
        {106, QStringLiteral("RM_KMETALGOLD")},
        {107, QStringLiteral("RM_KMETALSILVER")},
        {108, QStringLiteral("RM_KSCRATCH")},
        {112, QStringLiteral("RM_KWAX")},
        {114, QStringLiteral("RM_KSIGNATURE")},
        {115, QStringLiteral("RM_KPREMIUM")},
        {116, QStringLiteral("RM_KRMS")},
        {1000, QStringLiteral("RC_YMCK")},
        {1001, QStringLiteral("RC_YMCKK")},
        {1002, QStringLiteral("RC_YMCFK")},
        {1003, QStringLiteral("RC_YMCKH")},
        {1004, QStringLiteral("RC_YMCKI")},
        {1005, QStringLiteral("RC_YMCKKI")},
        {1050, QStringLiteral("RC_YMCKS")},
        {1051, QStringLiteral("RC_YMCKKS")},
        {1100, QStringLiteral("RM_KBLACK_R")},
        {2000, QStringLiteral("RT_CLEAR")},
    };
    return table;
}

const QMap<int, QString>& ribbonModeNames()
{
    static const QMap<int, QString> table = {{0, QStringLiteral("0")}, {1, QStringLiteral("1")}};
    return table;
}

const QMap<int, QString>& laminationFilmTypeNames()
{
    // The lambda runs once and fills 16 entries whose text is the number itself, 500 giving "500"
    // and 515 giving "515". The loop needs the film enumerators to stay consecutive.
    static const QMap<int, QString> table = [] {
        QMap<int, QString> names;
        for (int number = LaminationRibbonTypeSettingInfos::FILM_500;
             number <= LaminationRibbonTypeSettingInfos::FILM_515; ++number) {
            names.insert(number, QString::number(number));
        }
        return names;
    }();
    return table;
}

const QMap<int, QString>& laminationModeNames()
{
    static const QMap<int, QString> table = {
        {LaminationModeSettingInfos::R, QStringLiteral("R")},
        {LaminationModeSettingInfos::V, QStringLiteral("V")},
        {LaminationModeSettingInfos::RV, QStringLiteral("RV")},
        {LaminationModeSettingInfos::VR, QStringLiteral("VR")},
        {LaminationModeSettingInfos::RF, QStringLiteral("RF")},
        {LaminationModeSettingInfos::VF, QStringLiteral("VF")},
        {LaminationModeSettingInfos::ER, QStringLiteral("ER")},
        {LaminationModeSettingInfos::EV, QStringLiteral("EV")},
        {LaminationModeSettingInfos::E, QStringLiteral("E")},
        {LaminationModeSettingInfos::FE, QStringLiteral("FE")},
    };
    return table;
}

// Walks the values, because the map is sorted by number only. With the ribbon types "RM_KO" gives
// 1, while "rm_ko" gives -1.
int numberOf(const QMap<int, QString>& table, const QString& text)
{
    for (auto it = table.constBegin(); it != table.constEnd(); ++it) {
        if (it.value() == text) {
            return it.key();
        }
    }
    return -1;
}

QString textOf(const QMap<int, QString>& table, int number)
{
    const auto it = table.constFind(number);
    return it != table.constEnd() ? it.value() : QString();
}

} // namespace enumnames
