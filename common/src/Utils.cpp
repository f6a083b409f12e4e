#include <nuvcommon/Utils.h>

#include <nuvcommon/Brand.h>
#include <nuvcommon/PathManager.h>

QSettings* Utils::appSettings()
{
    static QSettings* settings =
        new QSettings(QString::fromStdString(PathManager::getPathOfEntity(PathManager::NUVMANAGER_SETTING)),
                      QSettings::IniFormat);
    return settings;
}

QSettings* Utils::serviceSettings()
{
    static QSettings* settings = new QSettings(
        QString::fromStdString(PathManager::getPathOfEntity(PathManager::NUVSERVICE_PROPERTIES)),
        QSettings::IniFormat);
    return settings;
}

QString Utils::handleDeviceDispName(const QString& name)
{
    return handleDeviceDispName(name, Brand::kType);
}

QString Utils::handleDeviceDispName(const QString& name, int brandType)
{
    static const QString prefix = QStringLiteral("NUVARA ");
    QString shown = name;
    if (shown.startsWith(prefix) && (brandType == 2 || brandType == 3)) {
        shown.remove(prefix);
    }
    return shown;
}
