#include "UpdateDescriptionFetcher.h"

#include "UpdateDescription.h"
#include "UpdateUrlPolicy.h"
#include <nuvcore/Log.h>

#include <QEventLoop>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {
constexpr const char* kLogger = "NuvNotify";

void logError(const std::string& text)
{
    nuvcore::LogMessage(kLogger, Poco::Message::PRIO_ERROR, __FILE__, __LINE__).log() << text;
}
} // namespace

UpdateDescriptionFetcher::UpdateDescriptionFetcher(QObject* parent, int timeoutMs)
    : QObject(parent), _timeoutMs(timeoutMs)
{
}

QByteArray UpdateDescriptionFetcher::fetch(const QUrl& url)
{
    if (!UpdateUrlPolicy::isAllowed(url)) {
        logError("[AutoUpdate] refused update description address " + url.toString().toStdString());
        return QByteArray();
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = _network.get(request);
    QByteArray body;
    bool tooLarge = false;
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    connect(&timeout, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        body += reply->readAll();
        if (body.size() > UpdateDescription::kMaxDescriptionBytes) {
            tooLarge = true;
            loop.quit();
        }
    });
    timeout.start(_timeoutMs);
    if (!reply->isFinished()) {
        loop.exec();
    }
    const bool finished = reply->isFinished();
    if (!finished) {
        reply->disconnect(&loop);
        reply->abort();
    }
    body += reply->readAll();
    const QNetworkReply::NetworkError error = reply->error();
    const QUrl finalUrl = reply->url();
    reply->deleteLater();
    // A redirect must not lead where the address itself could not.
    if (!UpdateUrlPolicy::isAllowed(finalUrl)) {
        logError("[AutoUpdate] refused redirect to " + finalUrl.toString().toStdString());
        return QByteArray();
    }
    if (tooLarge || body.size() > UpdateDescription::kMaxDescriptionBytes) {
        logError("[AutoUpdate] update description over " +
                 std::to_string(UpdateDescription::kMaxDescriptionBytes) + " bytes");
        return QByteArray();
    }
    if (!finished) {
        logError("[AutoUpdate] no update description within " + std::to_string(_timeoutMs) + " ms");
        return QByteArray();
    }
    if (error != QNetworkReply::NoError) {
        logError("[AutoUpdate] update description request failed: " +
                 std::to_string(static_cast<int>(error)));
        return QByteArray();
    }
    return body;
}
