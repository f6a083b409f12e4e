#pragma once

#include "GenericInfos.h"
#include "InfosClasses.h"
#include "NuvHelpWidgets.h"

#include <nuvcommon/NuvQWidget.h>

#include <QMap>
#include <QMutex>
#include <QString>

class DevicesManager;
class MainWidget;
class NuvQComboBox;
class NuvQLabel;
class NuvQPushButton;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class WindowedDialog;

// The content of the user preferences pop-up: the interface language, the
// notification switch (shown while the printer service runs), the button
// that starts the general tutorial (enabled while a printer is ready) and
// the one that opens the online help. Main thread.
class UserPreferencesWidget : public NuvQWidget
{
    Q_OBJECT

public:
    explicit UserPreferencesWidget(QWidget* parent = nullptr);
    // Deletes the notification row when it is out of the layout.
    ~UserPreferencesWidget() override;

    // Follows the main window's language signal and its device manager's
    // printers; null changes nothing.
    void setMainWidget(MainWidget* mw);
    // Takes the notification row out of the layout (false) or puts it back
    // after the separator line (true), and shows or hides its widgets.
    void updateDisplay(bool show);

    void setupWidget() override;

    NuvQPushButton* tutorialButton() const { return _tutoButton; }
    NuvQPushButton* helpButton() const { return _helpButton; }
    NuvQComboBox* languageCombo() const { return _langCombo; }
    QCheckBox* notificationSwitch() const { return _notifCheck; }
    QHBoxLayout* notificationRow() const { return _notifRow; }
    QWidget* separatorLine() const { return _line; }

    static const NuvSvgImage& helpIcon();
    static const NuvSvgImage& infoIcon();

signals:
    void closeUserPreferences();

protected slots:
    void languageChange(int id);
    void enableNotificatioon(bool on);
    void _openHelp();
    void _startTuto();
    void checkPrintersReady(QString deviceId, bool isReady);
    void connectDeviceHandler(const DeviceOfflineInfos& deviceOfflineInfos);
    void onDeviceDeleted(QString did);
    void setComboLanguage();

private:
    QHBoxLayout* _notifRow = nullptr;
    QLabel* _notifIcon = nullptr;
    QLabel* _tutoIcon = nullptr;
    NuvQPushButton* _tutoButton = nullptr;
    NuvQPushButton* _helpButton = nullptr;
    NuvQLabel* _langLabel = nullptr;
    NuvQLabel* _notifLabel = nullptr;
    QCheckBox* _notifCheck = nullptr;
    NuvQComboBox* _langCombo = nullptr;
    QWidget* _line = nullptr;
    MainWidget* _mainWidget = nullptr;
    QMutex _readyLock;
    DevicesManager* _deviceManager = nullptr;
    QMap<QString, bool> _printersReady;
};

// The header of the manager's windows: the brand logo and the round button
// that opens the user preferences under it. Main thread.
class TitleWidget : public NuvQWidget
{
    Q_OBJECT

public:
    explicit TitleWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    void setupWidget() override;
    void translateUi() override;
    void changeUIDirection(Qt::LayoutDirection direction) override;

    WindowedDialog* preferencesDialog() const { return _dialog; }
    UserPreferencesWidget* preferences() const { return _preferences; }
    QPushButton* preferencesButton() const { return _button; }

public slots:
    void switchLanguage(bool second);
    void changeLayoutDirection(bool unused);
    void displayPreferences();
    void updatePreferences(bool serviceRunning);
    void setMainWidget(MainWidget* mw);
    void close();

private:
    WindowedDialog* _dialog = nullptr;
    UserPreferencesWidget* _preferences = nullptr;
    QPushButton* _button = nullptr;
};
