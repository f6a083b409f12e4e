#include "FileDownloader.h"

#include "UpdateUrlPolicy.h"
#include <nuvcore/Log.h>

#include <QNetworkRequest>

namespace {
constexpr const char* kLogger = "NuvNotify";
}

FileDownloader::FileDownloader(QObject* parent) : QObject(parent)
{
    connect(&_networkManager, &QNetworkAccessManager::finished, this, &FileDownloader::onReply);
}

FileDownloader::~FileDownloader()
{
    if (_currentReply != nullptr) {
        _currentReply->disconnect(this);
        _currentReply->abort();
    }
    if (_targetFile != nullptr) {
        _targetFile->remove();
        delete _targetFile;
    }
}

QString FileDownloader::plainFileName(QUrl const& url)
{
    // The last component of the path as sent, decoded: an encoded "/" must
    // not split it.
    const QString encoded = url.path(QUrl::FullyEncoded);
    const QString name = QUrl::fromPercentEncoding(encoded.mid(encoded.lastIndexOf('/') + 1).toUtf8());
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains('/')) {
        return QString();
    }
    return name;
}

bool FileDownloader::get(QString const& folder, QUrl const& url)
{
    if (folder.isEmpty() || url.isEmpty() || _targetFile != nullptr) {
        return false;
    }
    // What is downloaded may be installed with administrator rights.
    if (!UpdateUrlPolicy::isAllowed(url)) {
        nuvcore::LogMessage(kLogger, Poco::Message::PRIO_ERROR, __FILE__, __LINE__).log()
            << "[FileDownloader] refused address " << url.toString().toStdString();
        return false;
    }
    // A decoded name with "/" or a dot folder would write outside the folder.
    const QString name = plainFileName(url);
    if (name.isEmpty()) {
        nuvcore::LogMessage(kLogger, Poco::Message::PRIO_ERROR, __FILE__, __LINE__).log()
            << "[FileDownloader] refused file name of " << url.toString().toStdString();
        return false;
    }
    const QString path = folder + "/" + name;
    _targetFile = new QFile(path);
    if (!_targetFile->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        delete _targetFile;
        _targetFile = nullptr;
        return false;
    }
    _targetPath = path;
    _writeFailed = false;
    _received = 0;
    _currentReply = _networkManager.get(QNetworkRequest(url));
    connect(_currentReply, &QNetworkReply::readyRead, this, &FileDownloader::onReadyRead);
    connect(_currentReply, &QNetworkReply::downloadProgress, this, &FileDownloader::updateDownloadProgress);
    return true;
}

void FileDownloader::cancelDownload()
{
    if (_currentReply != nullptr && _currentReply->isRunning()) {
        _currentReply->abort();
    }
}

void FileDownloader::onReadyRead()
{
    if (_targetFile == nullptr || _currentReply == nullptr) {
        return;
    }
    const QByteArray data = _currentReply->readAll();
    _received += data.size();
    if (_targetFile->write(data) != data.size()) {
        // A full disk: the transfer cannot give a whole file.
        _writeFailed = true;
        _currentReply->abort();
    }
}

void FileDownloader::onReply(QNetworkReply* reply)
{
    if (reply != _currentReply) {
        reply->deleteLater();
        return;
    }
    if (_targetFile != nullptr) {
        // Bytes that came with the end of the transfer.
        const QByteArray rest = reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray();
        if (!rest.isEmpty() && _targetFile->write(rest) != rest.size())
            _writeFailed = true;
        _received += rest.size();
        // A connection closed before the announced length can end without an
        // error: such a file is cut, never complete.
        const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
        const bool cut = announced.isValid() && _received < announced.toLongLong();
        // A redirect must not lead where the address itself could not.
        const bool refused = !UpdateUrlPolicy::isAllowed(reply->url());
        if (reply->error() != QNetworkReply::NoError || _writeFailed || cut || refused) {
            nuvcore::LogMessage(kLogger, Poco::Message::PRIO_ERROR, __FILE__, __LINE__).log()
                << "[FileDownloader] download of " << reply->url().toString().toStdString() << " failed: "
                << (refused ? std::string("redirected to a refused address")
                    : cut   ? std::string("the transfer was cut short")
                            : reply->errorString().toStdString());
            _targetFile->close();
            _targetFile->remove();
        } else {
            _targetFile->flush();
            _targetFile->close();
        }
        delete _targetFile;
        _targetFile = nullptr;
    }
    reply->deleteLater();
    _currentReply = nullptr;
    emit downloadFinished();
}
