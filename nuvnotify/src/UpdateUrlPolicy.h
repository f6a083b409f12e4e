#pragma once

#include <QUrl>

// Which addresses the update flow may fetch from: what it fetches may run
// with administrator rights, so only HTTPS (with the platform's certificate
// checks, TLS errors never ignored) and, for local servers, plain HTTP to a
// loopback address.
class UpdateUrlPolicy
{
public:
    static bool isAllowed(const QUrl& url);
};
