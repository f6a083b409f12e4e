#pragma once

#include "Manager.h"
#include "PrinterInfo.h"

#include <QQueue>

#include <memory>

class PopUp;
class QTimer;
class UnexpectedEventUserAction;

// Turns the printers' unexpected events into pop-ups: waiting events queue
// by severity (error, warning, information) and age, one pop-up shows the
// most critical, and the operator's answer goes to the dispatcher as
// USER_ACTION_CHOSEN. A pop-up whose event has gone or changed is closed.
// GUI thread.
class PopUpManager : public Manager
{
    Q_OBJECT

public:
    explicit PopUpManager(EventDispatcher* dispatcher);
    ~PopUpManager() override;

    // Creates the window and the timers and starts following the
    // `EnableNotification` preference every `settingsRefreshMs`.
    void init(int settingsRefreshMs = 1000);
    // One poll result.
    void updatePrintersInfo(PrinterInfoMap const& infos);
    // The answer of the last button press; null once the next entry is in
    // the window. Owned by the manager.
    UnexpectedEventUserAction* getUnexpectedEventUserAction() const { return _userAction.get(); }

    // The base address of the help pages, ending with "/".
    void setHelpBaseUrl(const QString& url) { _helpBaseUrl = url; }
    PopUp* popUp() const { return _popUp; }
    PrinterInfoPtr currentEntry() const { return _currentPrinterInfo; }
    // The entries waiting in the error, warning and information queues.
    qsizetype queuedCount() const { return _errorQueue.size() + _warningQueue.size() + _infoQueue.size(); }

signals:
    void unexpectedEventsUpdated();

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void _unexpectedEventsHaveChanged();
    void _onPopUpHelpButtonClicked();
    void _onPopUpRetryButtonClicked();
    void _onPopUpCancelButtonClicked();
    void _onPopUpOkButtonClicked();
    void _onPopUpClose();
    void _refreshSettings();
    void _updateTimestamp();

private:
    QList<PrinterInfoPtr> _removePrintersInfoWithoutUnexpectedEvents(PrinterInfoMap const& infos) const;
    void _checkDenotification(QList<PrinterInfoPtr> const& candidates);
    QList<PrinterInfoPtr> _removeExistingUnexpectedEvents(QList<PrinterInfoPtr> const& candidates) const;
    void _addSortedUnexpectedEventsToQueue(QList<PrinterInfoPtr> list, QQueue<PrinterInfoPtr>& queue);
    static bool _timestampComparision(PrinterInfoPtr const& a, PrinterInfoPtr const& b);
    void _updateMostCriticalPrinter();
    void _updatePopUpUi();
    void _checkAddingHelpBtn();
    void _answer(UserAction action);
    void _requestClose();
    void _showTimestamp();
    QQueue<PrinterInfoPtr>* _queueOf(int majorState);
    void _openHelpPage();

    QQueue<PrinterInfoPtr> _errorQueue;
    QQueue<PrinterInfoPtr> _warningQueue;
    QQueue<PrinterInfoPtr> _infoQueue;
    PopUp* _popUp = nullptr;
    PrinterInfoPtr _currentPrinterInfo;
    std::unique_ptr<UnexpectedEventUserAction> _userAction;
    bool _notificationsEnabled = true;
    QTimer* _timestampTimer = nullptr;
    qint64 _ageCount = 0;
    QString _ageUnit;
    // A close was asked for and popUpClosed has not come yet.
    bool _closing = false;
    QString _helpBaseUrl;
};
