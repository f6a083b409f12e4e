#pragma once

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QUrl>

// Fetches one file over HTTP or HTTPS into a folder, writing the data as it
// arrives. One transfer at a time; main thread. The file is named after the
// URL's last path component, fully decoded, which must be a plain name.
class FileDownloader : public QObject
{
    Q_OBJECT

public:
    explicit FileDownloader(QObject* parent = nullptr);
    ~FileDownloader() override;

    // Starts the transfer of `url` into `folder`; false, with no signal to
    // follow, when the folder or the URL is empty, the address is refused by
    // UpdateUrlPolicy (HTTPS, or HTTP to loopback only), the decoded file name is
    // no plain name (empty, ".", ".." or holding "/"), or the file cannot be
    // created. Otherwise downloadFinished() follows once.
    bool get(QString const& folder, QUrl const& url);

    // The target path of the last get() that started; "" before.
    QString targetPath() const { return _targetPath; }

    // A plain file name taken from a URL's last path component, fully
    // decoded; "" when that is empty, ".", ".." or holds a "/".
    static QString plainFileName(QUrl const& url);

signals:
    void updateDownloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    // At the end of every transfer, complete or not; after a failure or an
    // abort the partial file is gone.
    void downloadFinished();

public slots:
    // Aborts the running transfer; nothing when none runs.
    void cancelDownload();
    void onReadyRead();
    void onReply(QNetworkReply* reply);

private:
    QNetworkReply* _currentReply = nullptr;
    QFile* _targetFile = nullptr;
    QNetworkAccessManager _networkManager;
    QString _targetPath;
    qint64 _received = 0; // bytes written to the file by this transfer
    bool _writeFailed = false;
};
