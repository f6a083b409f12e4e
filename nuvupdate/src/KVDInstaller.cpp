/*
 * Takes the updater's window from the start of the run to the end of the program. init() schedules
 * run(), which checks the package and has a worker thread install it; the result comes back to the
 * window's thread in _installResult and _installFailure. One dialog serves the whole run:
 * progress, then status, then, unless the suite was simply installed, a restart question or a
 * failure notice. Each step takes its content out of the dialog before the next goes in. The
 * normal ways out clear the update's settings and leave a mark for the notifier before quitting.
 */
#include "KVDInstaller.h"

#include "InstallationTask.h"
#include "MessageBoxDialogWidget.h"
#include "PackageInstaller.h"
#include "UpdateResults.h"
#include "UpdaterLog.h"
#include "UpdaterStyle.h"
#include <nuvcommon/FileDownloadInstallDialogWidget.h>
#include <nuvcommon/InstallStatusDialogWidget.h>
#include <nuvcommon/NuvManagerSettings.h>
#include <nuvcommon/PrinterUpdateInfos.h>
#include <nuvcommon/SystemRestarter.h>
#include <nuvcommon/Utils.h>
#include <nuvcommon/WindowedDialog.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QSettings>
#include <QThreadPool>
#include <QTimer>
#include <QTranslator>
#include <QtConcurrent/QtConcurrentRun>

namespace {

constexpr int kRunDelayMs = 500;
constexpr int kLanguagePollMs = 1000;

} // namespace

KVDInstaller::KVDInstaller(const QString& version, const QString& packagePath,
                           const QList<QString>& updateResults, const UpdaterPlatform& platform,
                           QWidget* parent)
    : NuvQWidget(parent), _softwareVersion(version), _softwareFile(packagePath), _platform(platform),
      _packageInstaller(std::make_unique<PackageInstaller>(platform.adminRunner))
{
    retrieveInfos(updateResults);
    setupWidget();
    // Runs from construction on, but refreshLanguage() returns at once until init() has handed
    // over a translator.
    auto* languageTimer = new QTimer(this);
    connect(languageTimer, &QTimer::timeout, this, &KVDInstaller::refreshLanguage);
    languageTimer->start(kLanguagePollMs);
}

// Deleting the pool waits for its running task, so this can block while a package is being
// installed. The task uses a raw pointer to _packageInstaller, which stays valid because members
// are destroyed only after this body.
KVDInstaller::~KVDInstaller()
{
    qDeleteAll(_printerUpdates);
    _printerUpdates.clear();
    // The pool first: its task may still run (it touches nothing of the window).
    delete _threadPool;
    _threadPool = nullptr;
    // A content still inside the dialog goes with it.
    if (_dialog != nullptr) {
        // The parents are read before the dialog is deleted, because Qt deletes children with
        // their parent. Pointers to contents that went with it are then set to null, which makes
        // the deletes at the end harmless for them.
        const bool progressInside =
            _installProgressWidget != nullptr && _installProgressWidget->parent() == _dialog;
        const bool statusInside =
            _installStatusWidget != nullptr && _installStatusWidget->parent() == _dialog;
        const bool questionInside = _restartMessageBox != nullptr && _restartMessageBox->parent() == _dialog;
        delete _dialog;
        if (progressInside) {
            _installProgressWidget = nullptr;
        }
        if (statusInside) {
            _installStatusWidget = nullptr;
        }
        if (questionInside) {
            _restartMessageBox = nullptr;
        }
    }
    delete _installProgressWidget;
    delete _installStatusWidget;
    delete _restartMessageBox;
}

// Turns each readable argument into one record: "Corvel=1:1.2.3:OK,4:2.0:KO" gives a record named
// Corvel. The records belong to this object, and the destructor deletes them.
void KVDInstaller::retrieveInfos(const QList<QString>& updateResults)
{
    _printerUpdates.clear();
    for (const QString& argument : updateResults) {
        const std::optional<PrinterResults> printer = readPrinterResults(argument);
        // An unreadable argument is left out and the remaining ones still count.
        if (!printer) {
            continue;
        }
        auto* record = new PrinterUpdateInfos(printer->printerName);
        record->selectPrinter(true);
        for (const UpdateResult& result : printer->results) {
            const auto type = static_cast<UpdateType>(result.type);
            record->addInfosFW(type, QString(), result.version, QString(), QString());
            record->setStatusFW(type, result.succeeded);
        }
        _printerUpdates.append(record);
    }
}

void KVDInstaller::setupWidget()
{
    _installProgressWidget = new FileDownloadInstallDialogWidget;
    _installProgressWidget->setObjectName("autoUpdateDialog");
    _dialog = new WindowedDialog(this, true, false, false, false);
    _dialog->setModal(true);
    _dialog->addWidget(_installProgressWidget);
    _dialog->setAttribute(Qt::WA_TranslucentBackground);
    _dialog->setAttribute(Qt::WA_MacAlwaysShowToolWindow);
    _dialog->setWindowFlags(Qt::Tool | Qt::BypassWindowManagerHint | Qt::FramelessWindowHint |
                            Qt::WindowStaysOnTopHint);
    // Connected here so that launchInstallProcess() can fill in the progress by a signal. The
    // connection ends when displayAllStatus() deletes the widget.
    connect(this, &KVDInstaller::displayInstallInfos, _installProgressWidget,
            &FileDownloadInstallDialogWidget::updateCurrentInstall);
    centerWindowedDLG(_dialog);
    _dialog->show();
    _dialog->raise();
    _dialog->setFocus(Qt::OtherFocusReason);
}

void KVDInstaller::centerWindowedDLG(WindowedDialog* dialog)
{
    if (dialog == nullptr) {
        return;
    }
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty()) {
        return;
    }
    const QSize screen = screens.first()->geometry().size();
    const QSize size = dialog->geometry().size();
    // Half of the space left over on each axis: a 400x300 dialog on a 1440x900 screen goes to
    // (520, 300).
    dialog->move((screen.width() - size.width()) / 2, (screen.height() - size.height()) / 2);
}

void KVDInstaller::init(QTranslator* translator)
{
    // Kept but not owned: the destructor does not delete it, and the language timer keeps using
    // it, so it must outlive this object.
    _translator = translator;
    refreshLanguage();
    // Fires from the event loop, so init() returns before the package is looked at.
    QTimer::singleShot(kRunDelayMs, this, &KVDInstaller::run);
}

void KVDInstaller::run()
{
    if (checkPrerequisites()) {
        launchInstallProcess();
    }
}

bool KVDInstaller::checkPrerequisites()
{
    // Changed in place, so the log, the failure text and the installer get the same form:
    // "a\b.deb" becomes "a/b.deb".
    _softwareFile.replace('\\', '/');
    // isFile() also turns down a folder, not just a path that does not exist.
    if (!_softwareFile.isEmpty() && QFileInfo(_softwareFile).isFile()) {
        updaterLog(Poco::Message::PRIO_INFORMATION) << "[KVDInstaller] Prerequisites checked successfully !";
        return true;
    }
    updaterLog(Poco::Message::PRIO_DEBUG)
        << "[KVDInstaller] ERROR - SW file (" << _softwareFile.toStdString() << ") does NOT exists!";
    // Set before the status is shown; handleRestart() puts it into the notice that follows the
    // status.
    _installFailure = _softwareFile.isEmpty()
                          ? QString("No package file was given.")
                          : QString("The package file %1 does not exist.").arg(_softwareFile);
    displayAllStatus();
    return false;
}

void KVDInstaller::launchInstallProcess()
{
    updaterLog(Poco::Message::PRIO_DEBUG)
        << "[KVDInstaller::launchInstallProcess] Closing printer manager...";
    emit displayInstallInfos(UPDATE_KVD, QString(), _softwareVersion);
    _threadPool = new QThreadPool(this);
    _threadPool->setMaxThreadCount(1);
    // The task gets copies and the installer's pointer instead of this, so the worker reads no
    // field of the window while the user interface runs.
    const QString package = _softwareFile;
    const UpdaterPlatform platform = _platform;
    PackageInstaller* installer = _packageInstaller.get();
    const QFuture<PackageInstaller::Outcome> future =
        QtConcurrent::run(_threadPool, [platform, installer, package] {
            InstallationTask task(platform.finder, platform.quitter, *installer, platform.managerName);
            return task.run(package);
        });
    auto* watcher = new QFutureWatcher<PackageInstaller::Outcome>(this);
    watcher->setFuture(future);
    // With this as the context, the lambda runs in the window's own thread, where widgets may be
    // touched. result() does not block here, as the future has finished.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        const PackageInstaller::Outcome outcome = watcher->future().result();
        _installResult = outcome.result;
        _installFailure = outcome.reason;
        displayAllStatus();
    });
}

// Reached from a failed check as well as from a finished task, so the progress content is replaced
// whether or not an installation ran.
void KVDInstaller::displayAllStatus()
{
    if (_dialog == nullptr) {
        return;
    }
    _dialog->hide();
    if (_installProgressWidget != nullptr) {
        _dialog->removeWidget(_installProgressWidget);
        _installProgressWidget->hide();
        delete _installProgressWidget;
        _installProgressWidget = nullptr;
    }
    _installStatusWidget = new InstallStatusDialogWidget(true, _installResult, _softwareVersion, QString(),
                                                         _printerUpdates, nullptr);
    // Queued: handleRestart deletes the widget whose signal this is.
    connect(_installStatusWidget, &InstallStatusDialogWidget::done, this, &KVDInstaller::handleRestart,
            Qt::QueuedConnection);
    _dialog->addWidget(_installStatusWidget);
    _dialog->show();
    // Centred again because the new content can give the dialog another size; the same holds in
    // handleRestart().
    centerWindowedDLG(_dialog);
}

void KVDInstaller::handleRestart()
{
    if (_dialog == nullptr) {
        return;
    }
    _dialog->hide();
    if (_installStatusWidget != nullptr) {
        _dialog->removeWidget(_installStatusWidget);
        _installStatusWidget->hide();
        delete _installStatusWidget;
        _installStatusWidget = nullptr;
    }
    // A plain success needs no further answer from the user, so closing the status ends the
    // program.
    if (_installResult == PackageInstaller::kInstalled) {
        quitApplication();
        return;
    }
    const bool question = _installResult == PackageInstaller::kRestartNeeded;
    _restartMessageBox = new MessageBoxDialogWidget(question);
    if (!question) {
        _restartMessageBox->setReason(_installFailure);
    }
    // Both forms of the box leave through onClickNO; only the question also gets onClickYES, which
    // restarts the computer.
    connect(_restartMessageBox, &MessageBoxDialogWidget::onClickNO, this, &KVDInstaller::quitApplication,
            Qt::QueuedConnection);
    if (question) {
        connect(_restartMessageBox, &MessageBoxDialogWidget::onClickYES, this, &KVDInstaller::launchRestartPC,
                Qt::QueuedConnection);
    }
    _dialog->addWidget(_restartMessageBox);
    _dialog->show();
    centerWindowedDLG(_dialog);
}

void KVDInstaller::tearDown()
{
    if (_dialog == nullptr) {
        return;
    }
    // Deleting the box at once is possible because its signals are connected queued: by now the
    // signal that led here has returned.
    if (_restartMessageBox != nullptr) {
        _dialog->removeWidget(_restartMessageBox);
        delete _restartMessageBox;
        _restartMessageBox = nullptr;
    }
    _dialog->deleteLater();
    // Set to null so that the destructor does not delete the dialog a second time and later calls
    // of the display steps return early.
    _dialog = nullptr;
}

void KVDInstaller::quitApplication()
{
    tearDown();
    cleanTmpDir();
    QCoreApplication::quit();
}

void KVDInstaller::launchRestartPC()
{
    // Cleaned before the restart is asked for: the restart may come at once.
    cleanTmpDir();
    _platform.restarter.restart();
    tearDown();
    cleanTmpDir();
    QCoreApplication::quit();
}

void KVDInstaller::cleanTmpDir()
{
    QSettings* settings = Utils::appSettings();
    // Reads in what other programs have written to the file, so that their newer keys are found by
    // the loop too.
    Utils::syncAppSettings();
    // allKeys() returns a list of its own, so removing keys does not disturb the loop. The prefix
    // has no slash: "AutoUpdateStamp" goes as well as "AutoUpdate/CheckForUpdates".
    for (const QString& key : settings->allKeys()) {
        if (key.startsWith(QLatin1String("AutoUpdate"))) {
            settings->remove(key);
        }
    }
    InstallStatusDialogWidget::emptyDownloadFolder();
    // Has to come after the loop, whose prefix would match this key as well and remove it.
    settings->setValue("AutoUpdate/TimerAfterUpdateDetected", 1);
    // The program quits right after: the notifier reads this key from the file.
    Utils::syncAppSettings();
}

void KVDInstaller::refreshLanguage()
{
    if (_translator == nullptr) {
        return;
    }
    // Picks up a language chosen in another program while the updater is open.
    NuvManagerSettings::forceSync();
    const QString language = NuvManagerSettings::getStringValue(NuvManagerSettings::Language);
    // Ends most polls here. At the start both can be empty, and then no translator is installed.
    if (language == _currentLanguage) {
        return;
    }
    // The one translator is used again for each language, so it is taken out before it loads the
    // next. On the first load nothing is installed yet and the removal is skipped.
    if (!_currentLanguage.isEmpty() && !QCoreApplication::removeTranslator(_translator)) {
        return;
    }
    // Looks in the resources for names built from the locale, such as updater_fr.qm for French.
    if (_translator->load(QLocale(language), "updater", "_", ":/Translations") &&
        QCoreApplication::installTranslator(_translator)) {
        // Recorded only after loading and installing have both worked, so it names a language that
        // is really in use.
        _currentLanguage = language;
        // Arabic and Persian windows read from the right; the style sheet
        // mirrors the buttons' icons with them.
        const Qt::LayoutDirection direction = QLocale(language).textDirection();
        // The style is applied again only when the direction turns: from French to Arabic it does,
        // from Arabic to Persian it does not.
        if (direction != QGuiApplication::layoutDirection()) {
            QGuiApplication::setLayoutDirection(direction);
            applyUpdaterStyle();
        }
        updaterLog(Poco::Message::PRIO_DEBUG)
            << "[NuvUpdate] refreshLanguage() - APP translation language set to: " << language.toStdString();
    }
}
