#pragma once

#include "FileDownloader.h"
#include "NotificationEvent.h"
#include <nuvcommon/NuvQWidget.h>
#include <nuvcommon/UpdateTypes.h>

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class PrinterUpdateInfos;

// Carries out the updates the operator chose: downloads each selected file
// into the update folder, checks its SHA-1 (a file that does not match is
// deleted, never installed), installs each firmware file on its printer
// through the service and finally downloads the suite package. It never
// talks to the service itself: a request leaves as notifyDispatcher and its
// answer comes back through a response slot. Every wait is a local event
// loop of the main thread with a bound, so polling and windows go on. GUI
// thread; collectAndInstallFiles is not re-entrant.
class AutomaticUpdateManager : public NuvQWidget
{
    Q_OBJECT

public:
    // The bounds of the waits, in milliseconds.
    struct Timings
    {
        int answerWaitMs = 130000;        // an answer of the service
        int downloadStallMs = 60000;      // a download without progress
        int offlineProbeMs = 2000;        // offline after a refused download
        int probePauseMs = 250;           // between two probes
        int stepMs = 1000;                // one installation step
        int updateLimitMs = 240000;       // the update
        int lcdResourcesLimitMs = 360000; // the update of LCD resources
        int versionLimitMs = 120000;      // the version answer
        int lcdVersionDelayMs = 2000;     // before an LCD version query
    };

    explicit AutomaticUpdateManager(QWidget* parent = nullptr);
    AutomaticUpdateManager(QWidget* parent, const Timings& timings);
    ~AutomaticUpdateManager() override;

    void addInfosKVD(bool selected, const QString& version, const QString& details, const QString& filePath,
                     const QString& sha1);
    void addInfosPRN(const QString& printer, UpdateType type, const QString& version, const QString& details,
                     const QString& filePath, const QString& sha1);
    // Appends the type unless it is listed already.
    void addUpdateType(UpdateType type);
    void clearUpdateTypes() { _updateTypes.clear(); }
    // Releases every printer's entry; the update types stay.
    void empty();

    // Downloads the file of `filePath` into the update folder unless it lies
    // there already, and gives whether its SHA-1 matches the expected one
    // (`sha1`, else the printer's entry, the suite's for UPDATE_KVD),
    // ignoring case. A file that does not match is deleted. False also when
    // the URL names no plain file or the download fails or stalls.
    bool downloadFile(const QString& printer, UpdateType type, const QString& version,
                      const QString& filePath, const QString& sha1);
    // Lower-case hexadecimal SHA-1 of the file; "" when it cannot be read.
    static QString getFileSHA1(const QString& path);
    // The update folder, "/" and the file name of the URL; "" when the URL
    // names no plain file.
    static QString localFilePath(const QString& filePath);
    // "printer=type:version:OK|KO,..." per selected printer, types 1 to 6.
    QStringList collectUpdateInfos() const;
    // Copies the visible folders and files of `source` into `destination`
    // (created when missing), replacing files of the same name, except the
    // three program files. Symbolic links are neither followed nor copied.
    // False when the source is missing, the destination is the source or
    // lies inside it, or a folder or file could not be copied (the walk
    // stops there).
    bool cpyDir(const QString& source, const QString& destination);

    // Emits notifyDispatcher; with `wait`, waits for the answer of the kind
    // asked for (a command's, a status's or a scan's), at most
    // Timings::answerWaitMs. True when that answer came (or no wait).
    bool sendNotification(NotificationEvent event, const QString& printer, const QString& text, bool wait);
    // Lets the main loop run for `ms`.
    void waitForWithEventLoop(int ms);

    // Installs one downloaded firmware file and confirms it by the module's
    // version: true when the printer came back and its version answer
    // begins with `version`.
    bool installFile(const QString& printer, UpdateType type, const QString& version,
                     const QString& filePath);
    // One step of the installation's state machine; stores and gives the new
    // state. `elapsed` serves the log only.
    PrinterState getPrinterState(PrinterState& state, UpdateType type, const QString& printer,
                                 qint64 elapsed);
    // Installs one downloaded scanner firmware file through scan requests
    // ("FirmwareUpdate", then "Version" each step until an answer): true
    // when the scanner took the file and then reports `version`.
    bool installScan(const QString& printer, UpdateType type, const QString& version,
                     const QString& filePath);
    // The `path` parameter of the scan request being sent: the local file
    // during "FirmwareUpdate", empty for any other request.
    QString scanRequestPath() const { return _scanRequestPath; }

    bool kvdUpdate() const { return _kvdUpdate; }
    bool kvdDownloaded() const { return _kvdDownloaded; }
    QString kvdVersion() const { return _kvdVersion; }
    QString kvdDetails() const { return _kvdDetails; }
    QString kvdFilePath() const { return _kvdFilePath; }
    const QHash<QString, PrinterUpdateInfos*>& printersUpdateInfos() const { return _printersUpdateInfos; }
    QList<UpdateType> updateTypes() const { return _updateTypes; }
    void setKvdUpdate(bool value) { _kvdUpdate = value; }

public slots:
    void updateKVD(bool selected) { _kvdUpdate = selected; }
    void collectAndInstallFiles();
    void cmdResponseAvailable(const QString& response);
    void statusResponseAvailable(const QString& response);
    void scanResponseAvailable(const QString& response);

signals:
    void currentDownload(int type, const QString& printer, const QString& version);
    void currentInstall(int type, const QString& printer, const QString& version);
    void notifyDispatcher(NotificationEvent event, const QString& printer, const QString& text);
    // An answer of any kind has arrived.
    void stopEventLoop();

private:
    enum AnswerKind
    {
        CommandAnswer,
        StatusAnswer,
        ScanAnswer,
    };

    bool _waitForAnswer(AnswerKind kind, int seenBefore);
    void _stateLog(UpdateType type, const QString& printer, const QString& text, qint64 elapsed);
    // One file of cpyDir: a copy beside the target renamed over it.
    static bool _copyFile(const QString& source, const QString& destination);

    QString _cmdResponse;
    QString _statusResponse;
    QString _scanResponse;
    QString _scanRequestPath;
    bool _kvdUpdate = false;
    QString _kvdVersion;
    QString _kvdDetails;
    QString _kvdFilePath;
    QString _kvdSha1;
    bool _kvdDownloaded = false;
    QHash<QString, PrinterUpdateInfos*> _printersUpdateInfos;
    QList<UpdateType> _updateTypes;
    FileDownloader _downloader;
    Timings _timings;
    // Answers received, by kind: a wait ends on a count that moved.
    int _answers[3] = {0, 0, 0};
};
