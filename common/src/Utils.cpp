#include <nuvcommon/Utils.h>

#include <nuvcommon/BrandIdentity.h>
#include <nuvcommon/ChildProgram.h>
#include <nuvcommon/PathManager.h>
#include <nuvcommon/ProgramLogger.h>
#include <nuvcore/Log.h>

#include <QProcessEnvironment>

namespace {

void log(Poco::Message::Priority priority, const QString& text)
{
    nuvcore::LogMessage(ProgramLogger::name().c_str(), priority, __FILE__, __LINE__).log()
        << text.toStdString();
}

} // namespace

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
