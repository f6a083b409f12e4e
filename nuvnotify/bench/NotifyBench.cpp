// One poll from the reply's bytes to the pop-up queues, the firmware
// download command of a 4 MB file and the SHA-1 of a downloaded file.
#include "AutomaticUpdateManager.h"
#include "CommunicationChannel.h"
#include "FirmwareInstallProtocol.h"
#include "PopUp.h"
#include "PopUpManager.h"

#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// QApplication keeps references to argc and argv, which is why they are static and the name is a
// writable array. The platform must be set before the first construction; "offscreen" needs no
// display. Later calls return the same object, as a process may have only one.
QApplication& application()
{
    static int argc = 1;
    static char name[] = "nuvnotify_bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

// Printers 0, 10, 20 and so on carry an event, so the sizes 1 and 10 both yield one event and 100
// yields ten.
QByteArray pollReply(int printers)
{
    QByteArray reply = R"({"id":"1","jsonrpc":"2.0","result":{)";
    for (int i = 0; i < printers; ++i) {
        if (i > 0) {
            reply += ',';
        }
        // Every tenth printer waits for an answer.
        const bool event = i % 10 == 0;
        reply += "\"Printer " + QByteArray::number(i) + "\":{\"displayName\":\"Printer\",\"event\":\"" +
                 (event ? QByteArray("DEF_COVER_OPEN:OK,CANCEL") : QByteArray("NONE")) + "\",\"major\":\"" +
                 (event ? QByteArray("WARNING") : QByteArray("READY")) + "\",\"minor\":\"" +
                 (event ? QByteArray("DEF_COVER_OPEN") : QByteArray("PRINTER_READY")) +
                 "\",\"model\":\"Nuvara Corvel 2\"}";
    }
    return reply + "}}";
}

void PollToPopUps(benchmark::State& state)
{
    // Must come before the manager, since widgets cannot be created without a QApplication.
    application();
    PopUpManager manager(nullptr);
    manager.init(24 * 3600 * 1000);
    // The first event shows; the later polls bring the same events again.
    manager.popUp()->setTimings(1, 1);
    // Built outside the loop, so the time covers parsing, conversion and the update, but not
    // making the text.
    const QByteArray reply = pollReply(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const QJsonDocument document = QJsonDocument::fromJson(reply);
        const PrinterInfoMap printers = CommunicationChannel::printersInfoOf(document.object());
        manager.updatePrintersInfo(printers);
        benchmark::DoNotOptimize(printers.size());
    }
}
BENCHMARK(PollToPopUps)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

void FirmwareCommand4MB(benchmark::State& state)
{
    const QByteArray firmware(4 * 1024 * 1024, '\x5a');
    for (auto _ : state) {
        benchmark::DoNotOptimize(FirmwareInstallProtocol::commandText(firmware).size());
    }
    // Counts the raw firmware bytes, 4,194,304 per round, and not the length of the command made
    // from them.
    state.SetBytesProcessed(state.iterations() * firmware.size());
}
BENCHMARK(FirmwareCommand4MB)->Unit(benchmark::kMillisecond);

void Sha1Of4MBFile(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("fw.bin");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(QByteArray(4 * 1024 * 1024, '\x5a'));
    // Closing flushes the buffered bytes, so the loop hashes the complete file.
    file.close();
    for (auto _ : state) {
        benchmark::DoNotOptimize(AutomaticUpdateManager::getFileSHA1(path).size());
    }
    // The product starts from the 64-bit iteration count; 1,000 rounds already make 4,194,304,000
    // bytes, too many for a 32-bit int.
    state.SetBytesProcessed(state.iterations() * 4 * 1024 * 1024);
}
BENCHMARK(Sha1Of4MBFile)->Unit(benchmark::kMillisecond);

} // namespace
