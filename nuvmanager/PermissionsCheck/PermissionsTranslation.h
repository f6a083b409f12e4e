#pragma once

#include <QString>
#include <QTranslator>

// The permissions program's catalogues on the application while the object
// lives: the English one, then the language's on top of it, so that a text
// the language lacks shows in English. GUI or main thread.
class PermissionsTranslation
{
public:
    // The catalogues are ":/Translations/permissions_check_<language>.qm".
    explicit PermissionsTranslation(const QString& language);
    ~PermissionsTranslation();
    PermissionsTranslation(const PermissionsTranslation&) = delete;
    PermissionsTranslation& operator=(const PermissionsTranslation&) = delete;

    // Whether the language's own catalogue was found.
    bool loaded() const { return loaded_; }

    // The language of the desktop programs: the preferences' "Language",
    // else the system's.
    static QString preferredLanguage();

private:
    QTranslator english_;
    QTranslator language_;
    bool loaded_ = false;
};
