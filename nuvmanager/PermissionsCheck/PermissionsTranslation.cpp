/*
 * Loads two catalogues from the resources and installs them in order, English first, because Qt
 * asks the translator installed last before the others.
 */
#include "PermissionsTranslation.h"

#include <nuvcommon/NuvManagerSettings.h>
#include <nuvcommon/NuvaraInstallInfos.h>

#include <QCoreApplication>
#include <QLocale>

namespace {

constexpr const char* kFolder = ":/Translations";
constexpr const char* kCatalogue = "permissions_check";

} // namespace

PermissionsTranslation::PermissionsTranslation(const QString& language)
{
    if (english_.load(QLatin1String(kCatalogue) + QLatin1String("_en"), QLatin1String(kFolder))) {
        QCoreApplication::installTranslator(&english_);
    }
    // Given a locale, load() also tries shorter names: de_AT can end at permissions_check_de.
    loaded_ = language_.load(QLocale(language), QLatin1String(kCatalogue), QStringLiteral("_"),
                             QLatin1String(kFolder));
    if (loaded_) {
        QCoreApplication::installTranslator(&language_);
    }
}

PermissionsTranslation::~PermissionsTranslation()
{
    // Removing a translator that was never installed does nothing, so a failed load needs no check
    // here.
    QCoreApplication::removeTranslator(&language_);
    QCoreApplication::removeTranslator(&english_);
}

QString PermissionsTranslation::preferredLanguage()
{
    const QString language = NuvManagerSettings::getStringValue(NuvManagerSettings::Language, QString());
    return language.isEmpty() ? NuvaraInstallInfos::getInstallationLangage() : language;
}
