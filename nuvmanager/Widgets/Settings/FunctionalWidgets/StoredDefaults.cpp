/*
 * Fills gaps in a printer's settings store and runs such work away from the GUI thread. store()
 * opens a context, handles the keys one by one, closes the context and logs one line with the
 * results. runInBackground() starts a task on the global pool and calls back on the context
 * object's thread.
 */
#include "StoredDefaults.h"

#include "ManagerLog.h"

#include <QFutureWatcher>
#include <QStringList>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace storeddefaults {

void store(const QString& printerName, std::initializer_list<nuvsettings_key_e> keys, const char* what)
{
    const QByteArray name = printerName.toUtf8();
    nuvsettings_ctx* settings = NuvSettings_Create(name.constData(), nullptr);
    if (settings == nullptr) {
        managerLog(Poco::Message::PRIO_DEBUG, QStringLiteral("%1:%2 Printer [ %3 ] - no settings for the %4")
                                                  .arg(QLatin1String(__FILE__))
                                                  .arg(__LINE__)
                                                  .arg(printerName, QLatin1String(what)));
        return;
    }
    QStringList outcome;
    for (const nuvsettings_key_e key : keys) {
        const QString keyName = QLatin1String(NuvSettings_KeyToString(key));
        const char* value = nullptr;
        // A key that already has a value is left alone, so a second run changes nothing for it.
        if (NuvSettings_GetValue(settings, key, &value)) {
            outcome << keyName + QStringLiteral(" kept");
            continue;
        }
        const char* fallback = NuvSettings_GetDefaultValue(settings, key);
        if (fallback == nullptr) {
            outcome << keyName + QStringLiteral(" without default");
        } else if (NuvSettings_SetValue(settings, key, fallback)) {
            outcome << keyName + QStringLiteral(" set to its default");
        } else {
            outcome << keyName + QStringLiteral(" not written");
        }
    }
    // The loop has no early exit, so a context that was created is released here.
    NuvSettings_Delete(settings);
    managerLog(Poco::Message::PRIO_DEBUG,
               QStringLiteral("%1:%2 Printer [ %3 ] - %4: %5")
                   .arg(QLatin1String(__FILE__))
                   .arg(__LINE__)
                   .arg(printerName, QLatin1String(what), outcome.join(QStringLiteral(", "))));
}

void runInBackground(QObject* context, std::function<void()> work, std::function<void()> done)
{
    // As a child of context the watcher goes when context does, and done is then not called.
    auto* watcher = new QFutureWatcher<void>(context);
    QObject::connect(watcher, &QFutureWatcher<void>::finished, context, [watcher, done = std::move(done)] {
        watcher->deleteLater();
        if (done) {
            done();
        }
    });
    // Set after the connection is made, so that a task that ends at once does not finish
    // unnoticed.
    watcher->setFuture(QtConcurrent::run(std::move(work)));
}

} // namespace storeddefaults
