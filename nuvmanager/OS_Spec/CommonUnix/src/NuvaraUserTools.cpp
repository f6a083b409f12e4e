#include <nuvmanager/NuvaraUserTools.h>

#include "ManagerLog.h"

#include <nuvcore/SystemPaths.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QList>

namespace {

// CUPS's file settings, and what cupsd takes without them.
constexpr const char* kCupsFilesConf = "/etc/cups/cups-files.conf";
constexpr const char* kCupsServerRoot = "/etc/cups";
constexpr const char* kCupsTempDir = "/var/spool/cups/tmp";
constexpr const char* kCupsErrorLog = "/var/log/cups/error_log";
// A larger file is no cups-files.conf: it is not read.
constexpr qint64 kMaxCupsFilesConfBytes = 1024 * 1024;

// The driver's files: the filter's and the back end's log files in CUPS's
// temporary folder (the names they give their log, which writes to standard
// error, that is to CUPS's error log, while they run under CUPS), and the
// back end's bundle dump, which it writes at its fixed place whatever
// CUPS's temporary folder.
constexpr const char* kDriverLogNames[] = {"raster.log", "nuvsrv.log"};
constexpr const char* kBundleDump = "/var/spool/cups/tmp/lmBundle.bdl";

QString resolved(const char* fixedPath)
{
    return QString::fromStdString(nuvcore::SystemPaths::resolve(fixedPath));
}

struct CupsFiles
{
    QString tempDir;
    QString errorLog;
};

// The line without its comment (from an unescaped "#" on, as cupsd reads
// its files; "\#" stands for "#") and without the blanks around it.
QByteArray withoutComment(const QByteArray& line)
{
    QByteArray kept;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '#') {
            kept += '#';
            ++i;
        } else if (line[i] == '#') {
            break;
        } else {
            kept += line[i];
        }
    }
    return kept.trimmed();
}

// The paths of cups-files.conf, as cupsd takes them: directive names in any
// case, the last line of a directive wins, a relative path is below
// ServerRoot.
CupsFiles readCupsFiles()
{
    QString serverRoot;
    QString tempDir;
    QString errorLog;
    QFile file(resolved(kCupsFilesConf));
    if (file.exists()) {
        if (file.size() > kMaxCupsFilesConfBytes) {
            NUVMANAGER_LOG(Poco::Message::PRIO_WARNING)
                << file.fileName().toStdString() << " holds " << file.size() << " bytes, more than "
                << kMaxCupsFilesConfBytes << ": CUPS's default folders taken";
        } else if (!file.open(QIODevice::ReadOnly)) {
            NUVMANAGER_LOG(Poco::Message::PRIO_WARNING)
                << "Cannot read " << file.fileName().toStdString() << " (" << file.errorString().toStdString()
                << "): CUPS's default folders taken";
        } else {
            const QList<QByteArray> lines = file.read(kMaxCupsFilesConfBytes).split('\n');
            for (const QByteArray& raw : lines) {
                const QByteArray line = withoutComment(raw);
                qsizetype blank = 0;
                while (blank < line.size() && line[blank] != ' ' && line[blank] != '\t') {
                    ++blank;
                }
                const QByteArray name = line.left(blank).toLower();
                const QString value = QString::fromUtf8(line.mid(blank).trimmed());
                if (value.isEmpty()) {
                    continue;
                }
                if (name == "serverroot") {
                    serverRoot = value;
                } else if (name == "tempdir") {
                    tempDir = value;
                } else if (name == "errorlog") {
                    errorLog = value;
                }
            }
        }
    }
    const QString root = serverRoot.isEmpty() ? resolved(kCupsServerRoot) : serverRoot;
    const auto below = [&root](const QString& path) {
        return path.startsWith(QLatin1Char('/')) ? path : root + QLatin1Char('/') + path;
    };
    CupsFiles files;
    files.tempDir = tempDir.isEmpty() ? resolved(kCupsTempDir) : below(tempDir);
    if (errorLog.isEmpty()) {
        files.errorLog = resolved(kCupsErrorLog);
    } else if (errorLog != QLatin1String("syslog") && errorLog != QLatin1String("stderr")) {
        files.errorLog = below(errorLog);
    }
    return files;
}

} // namespace

bool NuvaraUserTools::isAdminUser()
{
    return true;
}

void NuvaraUserTools::launchNetworkWizard(bool /*networkMode*/) {}

QDir NuvaraUserTools::getTempFolderPath()
{
    return QDir(readCupsFiles().tempDir);
}

QStringList NuvaraUserTools::getDriverFiles()
{
    const QDir folder = getTempFolderPath();
    QStringList files;
    for (const char* name : kDriverLogNames) {
        files.append(QDir::cleanPath(folder.filePath(QString::fromLatin1(name))));
    }
    files.append(QDir::cleanPath(resolved(kBundleDump)));
    return files;
}

QString NuvaraUserTools::getCupsErrorLogPath()
{
    return readCupsFiles().errorLog;
}
