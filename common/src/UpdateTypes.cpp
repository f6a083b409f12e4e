/*
 * Gives the display name of the module an update type belongs to; both printer types share one,
 * and types without a name give a null string.
 */
#include <nuvcommon/UpdateTypes.h>

QString updateModuleName(UpdateType type)
{
    // Without a default label, compilers can warn about an enumerator missing here.
    switch (type) {
    case UPDATE_PRINTER:
    case UPDATE_INTERMEDIATE_PRINTER:
        return QStringLiteral("Printer");
    case UPDATE_LCD:
        return QStringLiteral("LCD");
    case UPDATE_LCD_RESOURCES:
        return QStringLiteral("LCD resources");
    case UPDATE_LAMINATOR_1:
        return QStringLiteral("Laminator 1");
    case UPDATE_LAMINATOR_2:
        return QStringLiteral("Laminator 2");
    case UPDATE_SCANNER:
        return QStringLiteral("Scanner");
    case UPDATE_KVD:
    case UPDATE_NONE:
        break;
    }
    return QString();
}
