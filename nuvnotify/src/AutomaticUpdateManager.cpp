#include "AutomaticUpdateManager.h"

#include <nuvcommon/PathManager.h>
#include <nuvcommon/PrinterUpdateInfos.h>
#include <nuvcore/Log.h>

#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTimer>

#include <vector>

namespace {

void debug(const QString& text)
{
    nuvcore::LogMessage("NuvNotify", Poco::Message::PRIO_DEBUG, __FILE__, __LINE__).log()
        << text.toStdString();
}

QString updateFolder()
{
    return QString::fromStdString(PathManager::getPathOfFolderEntity(PathManager::AUTO_UPDATE_FOLDER));
}

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Bytes read and written at a time when a file is copied.
constexpr qint64 kCopyChunkBytes = 64 * 1024;

// The canonical form of a path that may not exist yet: its nearest existing
// ancestor resolved through its links, the missing rest appended.
QString resolvedPath(const QString& path)
{
    QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList missing;
    while (!QFileInfo::exists(existing) && existing != QLatin1String("/")) {
        const qsizetype slash = existing.lastIndexOf('/');
        missing.prepend(existing.mid(slash + 1));
        existing = slash <= 0 ? QStringLiteral("/") : existing.left(slash);
    }
    QString resolved = QFileInfo(existing).canonicalFilePath();
    for (const QString& part : std::as_const(missing)) {
        resolved += '/' + part;
    }
    return QDir::cleanPath(resolved);
}

// Whether `path` is `folder` or lies inside it: a copy there would copy
// itself without end.
bool isSameOrInside(const QString& path, const QString& folder)
{
    const QString inner = resolvedPath(path);
    const QString outer = resolvedPath(folder);
    return inner == outer || inner.startsWith(outer == QLatin1String("/") ? outer : outer + '/');
}

// The installed programs themselves are never overwritten by a copy.
bool isProgramFile(const QString& name)
{
    return name == QLatin1String("nuvmanager.exe") || name == QLatin1String("nuvnotify.exe") ||
           name == QLatin1String("nuvservice.exe");
}

} // namespace

AutomaticUpdateManager::AutomaticUpdateManager(QWidget* parent) : AutomaticUpdateManager(parent, Timings()) {}

AutomaticUpdateManager::AutomaticUpdateManager(QWidget* parent, const Timings& timings)
    : NuvQWidget(parent), _timings(timings)
{
}

// The entries are the manager's children, so that one released by empty()
// and not yet deleted goes with the manager too.
AutomaticUpdateManager::~AutomaticUpdateManager() = default;

void AutomaticUpdateManager::addInfosKVD(bool selected, const QString& version, const QString& details,
                                         const QString& filePath, const QString& sha1)
{
    _kvdUpdate = selected;
    _kvdVersion = version;
    _kvdDetails = details;
    _kvdFilePath = filePath;
    _kvdSha1 = sha1;
}

void AutomaticUpdateManager::addInfosPRN(const QString& printer, UpdateType type, const QString& version,
                                         const QString& details, const QString& filePath, const QString& sha1)
{
    PrinterUpdateInfos* infos = _printersUpdateInfos.value(printer);
    if (infos == nullptr) {
        infos = new PrinterUpdateInfos(printer, this);
        _printersUpdateInfos.insert(printer, infos);
    }
    infos->addInfosFW(type, filePath, version, details, sha1);
}

void AutomaticUpdateManager::addUpdateType(UpdateType type)
{
    if (!_updateTypes.contains(type)) {
        _updateTypes.append(type);
    }
}

void AutomaticUpdateManager::empty()
{
    for (PrinterUpdateInfos* infos : std::as_const(_printersUpdateInfos)) {
        infos->deleteLater();
    }
    _printersUpdateInfos.clear();
}

QString AutomaticUpdateManager::localFilePath(const QString& filePath)
{
    const QString name = FileDownloader::plainFileName(QUrl::fromEncoded(filePath.toLocal8Bit()));
    if (name.isEmpty()) {
        return QString();
    }
    QString path = updateFolder() + QString::fromStdString(PathManager::getSeparator()) + name;
    path.replace('\\', '/');
    return path;
}

QString AutomaticUpdateManager::getFileSHA1(const QString& path)
{
    QString result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        debug("[AutoUpdate] SHA1 key computation - CAN'T open file in 'ReadOnly' mode (" + path + ")!");
    } else {
        QCryptographicHash hash(QCryptographicHash::Sha1);
        if (!hash.addData(&file)) {
            debug("[AutoUpdate] SHA1 data computation - CAN'T read data from input file (" + path + ")!");
        } else {
            result = QString::fromLatin1(hash.result().toHex());
        }
    }
    debug("[AutoUpdate] File path: " + path + " | SHA1 key: " + result);
    return result;
}

bool AutomaticUpdateManager::downloadFile(const QString& printer, UpdateType type, const QString& version,
                                          const QString& filePath, const QString& sha1)
{
    const QString local = localFilePath(filePath);
    if (local.isEmpty()) {
        debug("[AutoUpdate] refused file name of " + filePath);
        return false;
    }
    if (!QFile::exists(local)) {
        if (!version.isEmpty()) {
            emit currentDownload(type, printer, version);
            debug(QString("[AUtoUpdate] Downloading FW type %1(version %2) for device '%3'")
                      .arg(static_cast<int>(type))
                      .arg(version, printer));
        }
        QDir().mkdir(updateFolder());
        QEventLoop loop;
        QTimer stall;
        stall.setSingleShot(true);
        connect(&_downloader, &FileDownloader::downloadFinished, &loop, &QEventLoop::quit);
        connect(&_downloader, &FileDownloader::updateDownloadProgress, &stall, [&stall] { stall.start(); });
        // A transfer that stops moving is aborted; the downloader then ends it
        // as failed and removes the partial file.
        connect(&stall, &QTimer::timeout, &_downloader, &FileDownloader::cancelDownload);
        if (_downloader.get(updateFolder(), QUrl::fromEncoded(filePath.toLocal8Bit()))) {
            stall.start(_timings.downloadStallMs);
            loop.exec();
        }
    }
    const QString computed = getFileSHA1(local);
    QString expected = sha1;
    if (type == UPDATE_KVD) {
        expected = _kvdSha1;
    } else if (expected.isEmpty()) {
        if (const PrinterUpdateInfos* infos = _printersUpdateInfos.value(printer)) {
            expected = infos->getSha1FW(type);
        }
    }
    const bool matches = !computed.isEmpty() && computed.compare(expected, Qt::CaseInsensitive) == 0;
    if (!matches && QFile::exists(local)) {
        // Never installed, never handed on, and fetched again next time.
        debug("[AutoUpdate] SHA1 of " + local + " does not match " + expected + ", file removed");
        QFile::remove(local);
    }
    return matches;
}

void AutomaticUpdateManager::collectAndInstallFiles()
{
    for (const UpdateType type : std::as_const(_updateTypes)) {
        for (PrinterUpdateInfos* infos : std::as_const(_printersUpdateInfos)) {
            const QString version = infos->getVersionFW(type);
            if (!infos->isSelected() || version.isEmpty()) {
                continue;
            }
            const QString printer = infos->getPrinterName();
            const QString file = infos->getFilePathFW(type);
            if (!downloadFile(printer, type, version, file, QString())) {
                debug(QString("[AutoUpdate] ERROR - %1 FW (T: %2 | V: %3) download failed!")
                          .arg(printer)
                          .arg(static_cast<int>(type))
                          .arg(version));
                continue;
            }
            if (type == UPDATE_SCANNER) {
                infos->setStatusFW(type, false);
            } else if (!infos->getStatusFW(type)) {
                infos->setStatusFW(type, installFile(printer, type, version, file));
            }
        }
    }
    if (_kvdUpdate) {
        _kvdDownloaded = downloadFile(QString(), UPDATE_KVD, _kvdVersion, _kvdFilePath, QString());
    }
}

QStringList AutomaticUpdateManager::collectUpdateInfos() const
{
    QStringList lines;
    for (const PrinterUpdateInfos* infos : _printersUpdateInfos) {
        if (!infos->isSelected()) {
            continue;
        }
        QStringList items;
        for (int type = UPDATE_PRINTER; type <= UPDATE_SCANNER; ++type) {
            const QString version = infos->getVersionFW(static_cast<UpdateType>(type));
            if (!version.isEmpty()) {
                items << QString("%1:%2:%3")
                             .arg(type)
                             .arg(version, infos->getStatusFW(static_cast<UpdateType>(type)) ? "OK" : "KO");
            }
        }
        lines << QString("%1=%2").arg(infos->getPrinterName(), items.join(','));
    }
    return lines;
}

bool AutomaticUpdateManager::_copyFile(const QString& source, const QString& destination)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        return false;
    }
    // A link in the destination is replaced, never written through.
    if (QFileInfo(destination).isSymLink() && !QFile::remove(destination)) {
        return false;
    }
    // Written beside the target and renamed over it: no half-written file.
    QSaveFile out(destination);
    if (!out.open(QIODevice::WriteOnly)) {
        return false;
    }
    std::vector<char> buffer(static_cast<std::size_t>(kCopyChunkBytes));
    for (;;) {
        const qint64 read = in.read(buffer.data(), kCopyChunkBytes);
        if (read < 0 || (read > 0 && out.write(buffer.data(), read) != read)) {
            out.cancelWriting();
            return false;
        }
        if (read == 0) {
            break;
        }
    }
    return out.commit() && QFile::setPermissions(destination, in.permissions());
}

bool AutomaticUpdateManager::cpyDir(const QString& source, const QString& destination)
{
    bool result = false;
    if (!QFileInfo(source).isDir()) {
        debug("[AutoUpdate] COPY ERROR - " + source + " repository does NOT exists!");
    } else if (isSameOrInside(destination, source)) {
        debug("[AutoUpdate] COPY ERROR - " + destination + " lies inside " + source + "!");
    } else if (!QDir().mkpath(destination)) {
        debug("[AutoUpdate] COPY ERROR - " + destination + " can NOT be created!");
    } else {
        debug("Dirs + files copy from: " + source + " to: " + destination);
        result = true;
        const QFileInfoList entries =
            QDir(source).entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
        // Links are left out: one to a parent folder would be walked without
        // end, one to a file elsewhere would copy what lies outside `source`.
        for (const QFileInfo& entry : entries) {
            if (entry.isSymLink()) {
                debug("[AutoUpdate] Link not copied: " + entry.filePath());
            }
        }
        for (const QFileInfo& entry : entries) {
            if (!entry.isDir() || entry.isSymLink()) {
                continue;
            }
            const QString target = destination + '/' + entry.fileName();
            const bool created = QDir().mkpath(target);
            debug("[AutoUpdate] mkpath - cpyAll=" + boolText(created) + " dst=" + target);
            result = created && cpyDir(source + '/' + entry.fileName(), target);
            debug("[AutoUpdate] cpyDir - cpyAll=" + boolText(result) + " dst=" + target);
            if (!result) {
                break;
            }
        }
        for (const QFileInfo& entry : entries) {
            if (!result) {
                break;
            }
            if (!entry.isFile() || entry.isSymLink() || isProgramFile(entry.fileName())) {
                continue;
            }
            const QString from = source + '/' + entry.fileName();
            const QString to = destination + '/' + entry.fileName();
            // A copy that fails makes the result false; an empty one is only
            // reported.
            result = _copyFile(from, to);
            if (!result || QFileInfo(to).size() == 0) {
                debug("[AutoUpdate] Copy ERROR - From: " + from + " to: " + to);
            } else {
                debug("[AutoUpdate] Copy file - cpyAll=true dst=" + to);
            }
        }
    }
    debug("[AutoUpdate] cpyDir return - cpyAll=" + boolText(result) + " dst=" + destination);
    return result;
}

void AutomaticUpdateManager::cmdResponseAvailable(const QString& response)
{
    debug("[AutoUpdate] CMD response available: " + response);
    _cmdResponse = response;
    ++_answers[CommandAnswer];
    emit stopEventLoop();
}

void AutomaticUpdateManager::statusResponseAvailable(const QString& response)
{
    debug("[AutoUpdate] Status response available: " + response);
    _statusResponse = response;
    ++_answers[StatusAnswer];
    emit stopEventLoop();
}

void AutomaticUpdateManager::scanResponseAvailable(const QString& response)
{
    debug("[AutoUpdate] Scan response available: " + response);
    _scanResponse = response;
    ++_answers[ScanAnswer];
    emit stopEventLoop();
}

bool AutomaticUpdateManager::sendNotification(NotificationEvent event, const QString& printer,
                                              const QString& text, bool wait)
{
    AnswerKind kind = CommandAnswer;
    if (event == STATUS_REQUEST) {
        kind = StatusAnswer;
    } else if (event == SCAN_REQUEST) {
        kind = ScanAnswer;
    }
    // Counted before the request leaves: an answer may come inside the emit.
    const int seenBefore = _answers[kind];
    emit notifyDispatcher(event, printer, text);
    return !wait || _waitForAnswer(kind, seenBefore);
}

bool AutomaticUpdateManager::_waitForAnswer(AnswerKind kind, int seenBefore)
{
    if (_answers[kind] != seenBefore) {
        return true;
    }
    QEventLoop loop;
    QTimer bound;
    bound.setSingleShot(true);
    connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    // Only an answer of the kind asked for ends the wait.
    connect(this, &AutomaticUpdateManager::stopEventLoop, &loop, [&] {
        if (_answers[kind] != seenBefore) {
            loop.quit();
        }
    });
    bound.start(_timings.answerWaitMs);
    loop.exec();
    return _answers[kind] != seenBefore;
}

void AutomaticUpdateManager::waitForWithEventLoop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}
