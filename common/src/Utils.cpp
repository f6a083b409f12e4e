#include <nuvcommon/Utils.h>

#include <nuvcommon/BrandIdentity.h>
#include <nuvcommon/ChildProgram.h>
#include <nuvcommon/NuvManagerSettings.h>
#include <nuvcommon/PathManager.h>
#include <nuvcommon/ProgramLogger.h>
#include <nuvcore/Log.h>

#include <QEvent>
#include <QHash>
#include <QProcessEnvironment>

namespace {

void log(Poco::Message::Priority priority, const QString& text)
{
    nuvcore::LogMessage(ProgramLogger::name().c_str(), priority, __FILE__, __LINE__).log()
        << text.toStdString();
}

// The program-wide object on the preferences file, written in place like the
// preferences store's: the writes it makes by itself from the event loop
// (after a change) hold the file's lock, as the store's calls do.
class SharedPreferences : public QSettings
{
public:
    explicit SharedPreferences(const QString& path) : QSettings(path, QSettings::IniFormat)
    {
        NuvManagerSettings::writeInPlace(*this);
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::UpdateRequest) {
            return QSettings::event(event);
        }
        const NuvManagerSettings::FileLock lock(fileName());
        return QSettings::event(event);
    }
};

} // namespace

namespace {

// The object on `path` made by `make` on the first call for that path, kept
// for the process's life (callers may keep the pointer), as is the table of
// them (reachable to the end). The path moves only with the suite's root,
// which a program sets once before its first use; a process whose root moves
// afterwards (a test program's suites) gets the file of the new root.
template <typename Make>
QSettings* keptFor(QHash<QString, QSettings*>*& made, const QString& path, Make make)
{
    if (made == nullptr) {
        made = new QHash<QString, QSettings*>;
    }
    QSettings*& settings = (*made)[path];
    if (settings == nullptr) {
        settings = make(path);
    }
    return settings;
}

} // namespace

QSettings* Utils::appSettings()
{
    static QHash<QString, QSettings*>* made = nullptr;
    return keptFor(made,
                   QString::fromStdString(PathManager::getPathOfEntity(PathManager::NUVMANAGER_SETTING)),
                   [](const QString& path) -> QSettings* {
                       // The object reads the file as it is made.
                       const NuvManagerSettings::FileLock lock(path);
                       return new SharedPreferences(path);
                   });
}

void Utils::syncAppSettings()
{
    QSettings* settings = appSettings();
    const NuvManagerSettings::FileLock lock(settings->fileName());
    settings->sync();
}

QSettings* Utils::serviceSettings()
{
    static QHash<QString, QSettings*>* made = nullptr;
    return keptFor(
        made, QString::fromStdString(PathManager::getPathOfEntity(PathManager::NUVSERVICE_PROPERTIES)),
        [](const QString& path) -> QSettings* { return new QSettings(path, QSettings::IniFormat); });
}

QSettings* Utils::setupSettings()
{
    return nullptr;
}

QString Utils::handleDeviceDispName(const QString& name)
{
    return handleDeviceDispName(name, BrandIdentity::kType);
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

bool Utils::hasPrintingInProgress(QString printerName)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("SOFTWARE", "");
    environment.insert("LANG", "C");
    const ChildProgram::Result result = ChildProgram::run("lpstat", {"-o", "-p", printerName}, environment);
    if (!result.ended) {
        log(Poco::Message::PRIO_ERROR, "Unable to get job statistics for printer :`" + printerName + "`");
        return false;
    }
    const QString output = QString::fromUtf8(result.output);
    log(Poco::Message::PRIO_TRACE, "lpstat output: " + output);
    if (!lpstatNamesPrinter(output, printerName)) {
        log(Poco::Message::PRIO_WARNING, "lpstat knows no printer `" + printerName + "`");
        return false;
    }
    return lpstatShowsPrinting(output, printerName);
}

bool Utils::lpstatNamesPrinter(const QString& output, const QString& printerName)
{
    // lpstat writes its complaint about an unknown queue to its error output;
    // its standard output may still list other queues' jobs ("-o").
    const QString start = "printer " + printerName + " ";
    for (const QStringView line : QStringView(output).split(u'\n')) {
        if (line.startsWith(start)) {
            return true;
        }
    }
    return false;
}

bool Utils::lpstatShowsPrinting(const QString& output, const QString& printerName)
{
    if (!lpstatNamesPrinter(output, printerName)) {
        return false;
    }
    const QString line = "printer " + printerName;
    return !output.contains(line + " is idle.") && !output.contains(line + " disabled");
}
