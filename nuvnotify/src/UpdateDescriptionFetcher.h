#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QUrl>

// Fetches the update description with one GET, waiting in a local event
// loop of the main thread (timers, sockets and windows go on meanwhile).
class UpdateDescriptionFetcher : public QObject
{
    Q_OBJECT

public:
    // The wait for the whole description.
    static constexpr int kDefaultTimeoutMs = 30000;

    explicit UpdateDescriptionFetcher(QObject* parent = nullptr, int timeoutMs = kDefaultTimeoutMs);

    // The body of a successful answer; empty when the address is refused
    // (UpdateUrlPolicy), on an error status or network error, a TLS error,
    // a body over UpdateDescription::kMaxDescriptionBytes, or when the
    // answer is not complete within the time-out. Blocks the caller only.
    QByteArray fetch(const QUrl& url);

private:
    QNetworkAccessManager _network;
    int _timeoutMs;
};
