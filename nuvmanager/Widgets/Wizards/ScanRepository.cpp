#include "ScanRepository.h"

#include <nuvcommon/NuvManagerSettings.h>

ScanRepository& ScanRepository::instance()
{
    static ScanRepository announcer;
    return announcer;
}

QString ScanRepository::folder()
{
    return NuvManagerSettings::getStringValue(NuvManagerSettings::ScannedImagesRepository);
}

void ScanRepository::setFolder(const QString& folder)
{
    NuvManagerSettings::setStringValue(NuvManagerSettings::ScannedImagesRepository, folder);
    emit instance().changed();
}

void ScanRepository::remove()
{
    NuvManagerSettings::remove(NuvManagerSettings::ScannedImagesRepository);
    emit instance().changed();
}
