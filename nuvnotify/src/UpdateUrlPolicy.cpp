#include "UpdateUrlPolicy.h"

#include <QHostAddress>

bool UpdateUrlPolicy::isAllowed(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty()) {
        return false;
    }
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https")) {
        return true;
    }
    if (scheme != QLatin1String("http")) {
        return false;
    }
    // A name could resolve anywhere; only a literal loopback address counts.
    const QHostAddress address(url.host());
    return !address.isNull() && address.isLoopback();
}
