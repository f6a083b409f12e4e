/*
 * Derives the installation language from the system locale and reads the installation type from a
 * file.
 */
#include <nuvcommon/NuvaraInstallInfos.h>

#include <nuvcommon/PathManager.h>

#include <QFile>
#include <QLocale>
#include <QStringList>

QString NuvaraInstallInfos::getInstallationLangage()
{
    return installationLangageOf(QLocale::system().name());
}

QString NuvaraInstallInfos::installationLangageOf(const QString& localeName)
{
    // Only the part before the underscore counts, so "fr_FR" gives "fr". Chinese keeps a region:
    // "zh_TW" gives "zh-TW", and any other, such as "zh_HK", gives "zh-CN".
    const QString code = localeName.split('_').first();
    if (code == QLatin1String("zh")) {
        return localeName == QLatin1String("zh_TW") ? QStringLiteral("zh-TW") : QStringLiteral("zh-CN");
    }
    // A locale that names no language (the "C" locale reports "C").
    if (code.isEmpty() || code == QLatin1String("C")) {
        return QStringLiteral("en");
    }
    return code;
}

bool NuvaraInstallInfos::isMinimalInstallationType()
{
    QFile file(
        QString::fromStdString(PathManager::getPathOfEntity(PathManager::UNIX_INSTALLATION_TYPE_FILE)));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return true;
    }
    // Only the first line is read, and only an exact "true" means a full installation; "TRUE" or
    // an empty file counts as minimal, as does a file that cannot be opened.
    return QString::fromUtf8(file.readLine()).trimmed() != QLatin1String("true");
}
