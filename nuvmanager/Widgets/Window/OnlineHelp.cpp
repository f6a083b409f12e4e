/*
 * Turns the current printer and the preferred language into a help address and passes it to the
 * desktop; the printer is only read.
 */
#include "OnlineHelp.h"

#include "DeviceHandler.h"

#include <nuvcommon/HelpTables.h>
#include <nuvcommon/NuvManagerSettings.h>

#include <QDesktopServices>

QUrl onlineHelpUrl(const DeviceHandler* current)
{
    const QString language = helpLanguage();
    if (current == nullptr) {
        return QUrl(QString::fromLatin1(kHelpBaseUrl) + "NUV-940-" + language);
    }
    if (!current->hasHelpLinks()) {
        return {};
    }
    return QUrl(QString::fromLatin1(kHelpBaseUrl) + modelCode(current->getModelName()) + "-940-" + language);
}

bool openOnlineHelp(const DeviceHandler* current)
{
    const QUrl url = onlineHelpUrl(current);
    // The empty address is tested first, so openUrl is not called for it.
    return !url.isEmpty() && QDesktopServices::openUrl(url);
}
