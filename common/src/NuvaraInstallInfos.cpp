#include <nuvcommon/NuvaraInstallInfos.h>

#include <QLocale>
#include <QStringList>

QString NuvaraInstallInfos::getInstallationLangage()
{
    return installationLangageOf(QLocale::system().name());
}

QString NuvaraInstallInfos::installationLangageOf(const QString& localeName)
{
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
