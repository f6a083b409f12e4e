#pragma once

#include "Manager.h"
#include "PrinterInfo.h"

#include <QHash>
#include <QIcon>
#include <QMessageBox>
#include <QSystemTrayIcon>

#include <functional>

class PrinterItem;
class ProgramLauncher;
class QAction;
class QMenu;
class QPushButton;

namespace nuvara::platform {
class AdminRunner;
}

// The notifier's tray icon: it shows the worst major state of the reported
// printers, and its menu opens the desktop manager (on a printer when an
// entry is chosen), starts its network installation window with
// administrator rights, and quits after a confirmation. GUI thread.
class SystemTrayIconManager : public Manager
{
    Q_OBJECT

public:
    // The launcher and the administrator runner default to the system's.
    explicit SystemTrayIconManager(EventDispatcher* dispatcher, ProgramLauncher* launcher = nullptr,
                                   nuvara::platform::AdminRunner* adminRunner = nullptr);
    ~SystemTrayIconManager() override;

    // Builds the menu, the icon, the actions and the close dialog, and shows
    // the icon.
    void init();
    // One poll result: entries are added, removed and updated, and the menu
    // and icon redrawn only when something changed.
    void updatePrintersInfo(PrinterInfoMap const& infos);

    // The resource path of the icon shown now.
    QString iconPath() const { return _iconPath; }
    QMenu* menu() const { return _menu; }
    QMessageBox& closeDialog() { return _closeDialog; }
    // What the Exit answer calls; QCoreApplication::quit unless replaced.
    void setQuitFunction(std::function<void()> quit) { _quit = std::move(quit); }

    // The icon of a major state; the inactive icon for a value outside 0 to 3.
    static QString iconOfMajorState(int majorState);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void _close();
    void _iconActivated(const QSystemTrayIcon::ActivationReason& reason);
    // False when the program could not be started.
    bool _startNuvManager(bool withAdminRights, const QStringList& args);

private:
    void _translateActions();
    void _initCloseDialog();
    void _translateCloseDialog();
    bool _checkPrintersToAdd(PrinterInfoMap const& infos);
    bool _checkMajorStatesUpdated(PrinterInfoMap const& infos);
    bool _checkMinorStatesUpdated(PrinterInfoMap const& infos);
    void _updateSysTrayIconMenu();
    void _updateSysTrayIcon();
    QString _entryText(const PrinterItem& item) const;

    QSystemTrayIcon* _trayIcon = nullptr;
    QMenu* _menu = nullptr;
    QAction* _openAction = nullptr;
    QAction* _networkAction = nullptr;
    QAction* _exitAction = nullptr;
    QIcon _icon;
    QMessageBox _closeDialog;
    QHash<QString, PrinterItem*> _printerItems;
    QPushButton* _exitButton = nullptr;
    QPushButton* _cancelButton = nullptr;

    QString _iconPath;
    ProgramLauncher* _launcher;
    nuvara::platform::AdminRunner* _adminRunner;
    std::function<void()> _quit;
};
