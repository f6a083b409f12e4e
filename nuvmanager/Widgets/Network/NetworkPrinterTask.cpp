#include "NetworkPrinterTask.h"

#include <nuvara/c/nuvara.h>

#include <QCoreApplication>
#include <QThreadPool>

#include <chrono>
#include <future>
#include <thread>

namespace {

constexpr unsigned short kSession = 4;
constexpr int kReserveWaitMs = 5000;
constexpr std::size_t kReplySize = 1024;

} // namespace

NetworkPrinterSession::NetworkPrinterSession(const QString& ipAddress)
{
    const QByteArray uri = "socket://" + ipAddress.toLatin1() + "?type=nuvara";
    _context = nuvara_open_with_mode(uri.constData(), NUVARA_OPEN_MODE_DIRECT);
    _reserved = _context != nullptr && nuvara_reserve(_context, kSession, kReserveWaitMs) > 0;
}

NetworkPrinterSession::~NetworkPrinterSession()
{
    nuvara_release(_context);
    nuvara_close(_context);
}

QString NetworkPrinterSession::command(const QString& command)
{
    const QByteArray text = command.toLatin1();
    char reply[kReplySize] = {};
    const int length = nuvara_command(_context, text.constData(), static_cast<std::size_t>(text.size()),
                                      reply, sizeof reply);
    if (length <= 0) {
        return {};
    }
    return QString::fromLatin1(reply, std::min<qsizetype>(length, static_cast<qsizetype>(sizeof reply)));
}

QString runAndWait(QThreadPool& pool, std::function<QString()> task)
{
    auto done = std::make_shared<std::promise<QString>>();
    std::future<QString> result = done->get_future();
    pool.start([task = std::move(task), done] { done->set_value(task()); });
    while (result.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return result.get();
}
