#pragma once

#include <nuvara/c/nuvara_discovery.h>

#include <QString>

#include <functional>

class QThreadPool;

// One exchange with a printer over the network, for the pages that talk to
// the discovered printer directly: opened on "socket://<address>?type=nuvara"
// in the direct mode, reserved with session 4 for at most 5000 ms, released
// and closed whatever happened. Runs on the calling thread (the pages' pool).
class NetworkPrinterSession
{
public:
    explicit NetworkPrinterSession(const QString& ipAddress);
    ~NetworkPrinterSession();
    NetworkPrinterSession(const NetworkPrinterSession&) = delete;
    NetworkPrinterSession& operator=(const NetworkPrinterSession&) = delete;

    bool reserved() const { return _reserved; }
    // The reply as Latin-1 text (empty when the command failed); the command
    // text is sent as Latin-1.
    QString command(const QString& command);

private:
    void* _context = nullptr;
    bool _reserved = false;
};

// Runs `task` on `pool` and, in the GUI thread, processes the pending events
// every 10 ms until it has ended (a modal progress dialog keeps the user from
// the wizard meanwhile). The task's result.
QString runAndWait(QThreadPool& pool, std::function<QString()> task);

// Copies `text` as Latin-1 into a fixed-size text field of a discovery record,
// cut to leave its terminating zero.
template <std::size_t N>
void copyToField(char (&field)[N], const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    const std::size_t size = std::min<std::size_t>(static_cast<std::size_t>(bytes.size()), N - 1);
    std::copy_n(bytes.constData(), size, field);
    field[size] = '\0';
}

// A fixed-size text field of a record as text (up to its first zero).
template <std::size_t N>
QString fieldText(const char (&field)[N])
{
    return QString::fromLocal8Bit(field, static_cast<qsizetype>(strnlen(field, N)));
}
