#pragma once

#include "Manager.h"
#include "PrinterInfo.h"
#include <nuvcommon/DeviceStateTables.h>

#include <QDateTime>
#include <QHash>

#include <functional>

class PopUp;
class ProgramLauncher;
class QTimer;
class TutoPopUp;

// Invites the operator to the desktop manager's tutorials once a
// supervised printer is ready (again after a day and a week when
// postponed), offers the colour-presets tutorial when the preferences ask
// for it, and shows the demonstration event window that the desktop
// manager's tutorial asks for. All requests travel through the shared
// preferences. GUI thread.
class TutoManager : public Manager
{
    Q_OBJECT

public:
    explicit TutoManager(EventDispatcher* dispatcher, ProgramLauncher* launcher = nullptr);

    // Creates the windows and the timers: preferences every
    // `settingsRefreshMs`, the start check every `checkIntervalMs`.
    void init(int settingsRefreshMs = 1000, int checkIntervalMs = 10000);
    void updatePrintersInfo(PrinterInfoMap const& printers);

    // The current local time; a test clock may replace it.
    void setClock(std::function<QDateTime()> now) { _now = std::move(now); }
    // Midnights from a stored start time to now; 0 when it cannot be read.
    qint64 daysSince(const QString& startTime) const;

    TutoPopUp* tutoPopUp() const { return _tutoPopUp; }
    PopUp* demonstrationPopUp() const { return _popUp; }
    bool checkTimerActive() const;
    int tutoType() const { return _tutoType; }
    qsizetype knownPrinterCount() const { return _printersInfo.size(); }
    // The resource path of the invitation's printer picture.
    QString invitationPicture() const { return _invitationPicture; }
    void setHelpBaseUrl(const QString& url) { _helpBaseUrl = url; }

public slots:
    // The start check the timer runs; public for the tests' clock.
    void checkStartTuto() { _checkStartTuto(); }

private slots:
    void _onPopUpDiscoverButtonClicked();
    void _onPopUpLaterButtonClicked();
    void _onPopUpIgnoreButtonClicked();
    void _onPopUpClose();
    void _refreshSettings();

private:
    // The states the manager keeps of a printer, copied when it first
    // appeared and updated from later polls; the polls' objects stay as
    // their other holders see them.
    struct KnownPrinter
    {
        QString displayName;
        QString model;
        nuvcore::type::DeviceMajorStateEnum majorState = nuvcore::type::OFF;
        nuvcore::type::DeviceMinorStateEnum minorState = nuvcore::type::PRINTER_UNKNOWN;
    };

    void _checkStartTuto();
    bool _checkPrinterReady(const KnownPrinter& info, const QString& model);
    bool _anyPrinterReady(const QString& model);
    void _showInvitation();
    void _restart();
    void _updateTutoPopUpUi();
    void _updatePopUpUi();
    void _endInvitation();

    TutoPopUp* _tutoPopUp = nullptr;
    PopUp* _popUp = nullptr;
    QHash<QString, KnownPrinter> _printersInfo;
    QTimer* _checkTimer = nullptr;
    int _checkIntervalMs = 10000;
    bool _tutoPopUpShown = false;
    QString _readyPrinterName;
    QString _readyPrinterModel;
    int _tutoType = 0;
    ProgramLauncher* _launcher;
    std::function<QDateTime()> _now;
    QString _helpBaseUrl;
    QString _invitationPicture;
};
