// One support report collection against the emulated Corvel 2 behind a
// private cupsd, through its real device handler: the "Send by email" click
// to the mailto: URL handed to the desktop, so the four advanced reads (36
// printer commands, each after a status read), the report object and its
// compact text. The mail program is a recorder; offscreen.
#include "SaveMailTo.h"

#include "DesignerApplication.h"
#include "DeviceHandler.h"
#include "DeviceHandlerFactory.h"
#include "InfosHandler.h"
#include "InfosHandlerConfig.h"
#include "NuvTranslatedControls.h"
#include "QSettingInfosHandler.h"

#include <nuvemu/Emulator.h>
#include <nuvtest/SuiteCupsd.h>

#include <benchmark/benchmark.h>

#include <QDesktopServices>
#include <QTest>
#include <QUrl>

#include <memory>

namespace {

// Upper bound of one minute on each wait below; a printer that stops answering then ends the run
// with an error instead of hanging it.
constexpr int kHangGuardMs = 60000;

// While an object of this class lives, mailto: URLs given to QDesktopServices reach open() and no
// mail program starts. The handler is set for the whole process, so the destructor has to take it
// out before the object is gone.
class MailRecorder : public QObject
{
    Q_OBJECT

public:
    // Qt finds the receiver by its name at run time, so renaming the slot or changing its QUrl
    // parameter breaks the recording without a compile error.
    MailRecorder() { QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "open"); }
    ~MailRecorder() override { QDesktopServices::unsetUrlHandler(QStringLiteral("mailto")); }
    int opened = 0;
    qsizetype length = 0;

public slots:
    void open(const QUrl& url)
    {
        // The benchmark loop waits on this count to know that a report is complete.
        ++opened;
        length = url.toEncoded().size();
    }
};

void BM_SupportReportCollection(benchmark::State& state)
{
    if (!nuvmanagerbench::makeApplication()) {
        state.SkipWithError("no QApplication");
        return;
    }
    nuvemu::Emulator emulator;
    nuvtest::SuiteCupsd::start("nuvreportbench", [&emulator](nuvtest::PrivateCupsd& cupsd) {
        cupsd.addQueueFromPpd("D2T2", emulator.uri(),
                              std::string(NUVTEST_CUPS_PPD_DIR) + "/nuvara-settings.ppd",
                              "Nuvara Corvel 2 CUPS v1.2.3");
    });
    // The server is stopped on this path too, and the reason is copied first.
    if (!nuvtest::SuiteCupsd::skipReason().empty() || !nuvtest::SuiteCupsd::startError().empty()) {
        const std::string reason = nuvtest::SuiteCupsd::skipReason() + nuvtest::SuiteCupsd::startError();
        nuvtest::SuiteCupsd::stop();
        state.SkipWithError(reason.c_str());
        return;
    }
    {
        QMap<GenericInfos::InfosType, InfosHandler*> shared;
        for (const GenericInfos::InfosType type : InfosHandlerConfig::getInfosTypeWithFilter(
                 InfosHandlerConfig::FLAG_QSETTING | InfosHandlerConfig::FLAG_GLOBAL, 0)) {
            shared.insert(type, new QSettingInfosHandler(InfosHandlerConfig::getConfig(type).settingsKey,
                                                         nullptr, type, -1));
        }
        DeviceOfflineInfos record;
        record._deviceID = QStringLiteral("D2T2");
        record._name = record._deviceID;
        record._modelName = QStringLiteral("Nuvara Corvel 2");
        record._model = NUVARA_MODEL_CORVEL_2;
        record._uri = QString::fromStdString(emulator.uri());
        // The handler is built on the shared handlers, which is why it is destroyed before them at
        // the end.
        std::unique_ptr<DeviceHandler> handler(
            DeviceHandlerFactory::newDeviceHandler(record, false, shared, DeviceComStrategy::NuvManager));
        handler->init(record, shared, DeviceComStrategy::NuvManager);
        {
            SaveMailTo block(*handler, nullptr);
            MailRecorder mail;
            // The first status: until then the block would not ask the printer.
            bool ready = false;
            // Declared after the flag, so it is destroyed first and takes the connection with it;
            // the device handler outlives both and could otherwise write to a dead flag.
            QObject context;
            QObject::connect(handler.get(), &DeviceHandler::isPrinterReady, &context,
                             [&ready] { ready = true; });
            handler->getInfosHandlerContainer().getInfosHandler(GenericInfos::IT_StatusInfos)->UpdateInfos();
            if (!QTest::qWaitFor([&ready] { return ready; }, kHangGuardMs)) {
                state.SkipWithError("no status from the emulator");
            } else {
                // Taken after the first status, so the commands of the setup do not count.
                const std::size_t before = emulator.printer().commands().size();
                for (auto _ : state) {
                    // One more than the reports so far: with 2 recorded, the third iteration waits
                    // for 3.
                    const int expected = mail.opened + 1;
                    block.mailButton()->click();
                    if (!QTest::qWaitFor([&] { return mail.opened == expected; }, kHangGuardMs)) {
                        state.SkipWithError("the collection did not end");
                        break;
                    }
                }
                // With 20 reports and 1440 new commands this gives 72. The maximum avoids a
                // division by zero when the first collection fails.
                state.counters["commands_per_report"] =
                    double(emulator.printer().commands().size() - before) /
                    double(std::max<int>(1, mail.opened));
                state.counters["url_bytes"] = double(mail.length);
            }
        }
        handler.reset();
        qDeleteAll(shared);
        // No event loop runs after this point, so objects left to deleteLater() are deleted here,
        // while the emulator still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    nuvtest::SuiteCupsd::stop();
}

} // namespace

BENCHMARK(BM_SupportReportCollection)->Unit(benchmark::kMillisecond)->Iterations(20);

#include "SupportReportBench.moc"
