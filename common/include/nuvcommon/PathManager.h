#pragma once

#include <string>

// The suite's folders and files, each named by a fixed number. The fixed
// system paths are resolved through nuvcore::SystemPaths (so NUVARA_ROOT moves
// them all); the per-user log folder comes from the platform's
// application-data location. No operation checks that a file exists. Any
// thread.
class PathManager
{
public:
    enum Entity
    {
        NUVMANAGER_BIN = 0,
        NUVMANAGER_LOG = 1,
        NUVMANAGER_SETTING = 2,
        NUVNOTIFIER_LOG = 3,
        NUVSERVICE_BIN = 4,
        NUVSERVICE_LOG = 5,
        NUVSERVICE_PROPERTIES = 6,
        RESOURCE_FILE = 7,
        NETWIZ_LOG = 8,
        UNIX_INSTALLATION_TYPE_FILE = 9,
        MAC_PACKAGE_FILE = 10,
        DRIVER_CONF_FILE = 11,
        LICENSE_QT_FILE = 12,
        LICENSE_POCO_FILE = 13,
        LICENSE_LITTLECMS_FILE = 14,
        LICENSE_GOOGLEFONTS_FILE = 15,
        LICENSE_LIBUSB_FILE = 16,
        LICENSE_OPENSSL_FILE = 17,
        PERMANENT_RESOURCES = 18,
        NUVUPDATE_BIN = 19,
        NUVUPDATE_LOG = 20,
        AUTO_UPDATE_FOLDER = 21,
        DEFAULT_OPTIONS_FOLDER = 22,

        // Older names of the service's entities.
        ServiceLogFile = NUVSERVICE_LOG,
        ServicePropertiesFile = NUVSERVICE_PROPERTIES,
        DriverConfigurationFile = DRIVER_CONF_FILE,
    };

    // Folder, "/" and file name of the entity; "" for a number outside the
    // table. A folder-only entity (21, 22) gives its folder and one "/".
    static std::string getPathOfEntity(Entity entity);
    // The entity's folder; "" for a number outside the table.
    static std::string getPathOfFolderEntity(Entity entity);
    // The entity's file name; "" for 21, 22 and numbers outside the table.
    static std::string getFileOfEntity(Entity entity);
    // "/".
    static std::string getSeparator();
    // The platform's first application-data folder of the current user;
    // $HOME/.local/share/<application name> when it reports none. The log
    // folders of entities 1, 3 and 8 keep the value it had during static
    // initialisation.
    static std::string getAppDataPath();
    // The path without its last component; the path itself when it holds no "/".
    static std::string getParentPath(const std::string& path);
    // The process's current working directory, of any length; "" when it
    // cannot be read (removed, or no permission).
    static std::string getApplicationDirPath();
};
