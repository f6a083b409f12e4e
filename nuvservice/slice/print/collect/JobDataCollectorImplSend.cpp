#include "slice/print/collect/JobDataCollectorImpl.h"

#include <Poco/Message.h>

#include <QEventLoop>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QUrl>

#include <exception>
#include <memory>

namespace slice::print::collect {

bool JobDataCollectorImpl::sendJson(const QJsonObject& record)
{
    log(Poco::Message::PRIO_DEBUG, "sendJson()");
    if (!QSslSocket::supportsSsl()) {
        log(Poco::Message::PRIO_WARNING,
            "Ssl not supported, version=" + QSslSocket::sslLibraryVersionString().toStdString() +
                ", buildVersion=" + QSslSocket::sslLibraryBuildVersionString().toStdString());
        return false;
    }
    std::string endpoint;
    {
        std::lock_guard<std::mutex> lock(dataLock_);
        endpoint = endpoint_;
    }
    try {
        // Everything of the post lives on this worker and ends with it.
        QNetworkAccessManager network;
        network.setTransferTimeout(kTransferTimeoutMs);
        QNetworkRequest request(QUrl(QString::fromStdString(endpoint)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
        request.setSslConfiguration(QSslConfiguration::defaultConfiguration());
        const QByteArray body = QJsonDocument(record).toJson(QJsonDocument::Indented);

        QEventLoop loop;
        QObject::connect(&network, &QNetworkAccessManager::finished, &loop, &QEventLoop::quit);
        std::unique_ptr<QNetworkReply> reply(network.post(request, body));
        if (reply == nullptr) {
            log(Poco::Message::PRIO_WARNING, "QNetworkReply null");
            return false;
        }
        if (!reply->isFinished()) {
            loop.exec();
        }
        if (reply->error() != QNetworkReply::NoError) {
            log(Poco::Message::PRIO_WARNING, "send json failed, error=" + reply->errorString().toStdString());
        } else {
            log(Poco::Message::PRIO_DEBUG,
                "send json success, reply=" + QString::fromUtf8(reply->readAll()).toStdString());
        }
        return true;
    } catch (const std::exception& e) {
        log(Poco::Message::PRIO_WARNING, std::string("send json failed, exception=") + e.what());
        return false;
    }
}

} // namespace slice::print::collect
