#pragma once

#include <nuvcommon/NuvQWidget.h>

#include <QString>

class DevicesManager;

// The minimal form of the main window until its own page is built: what the
// title bar and the user preferences read of it (its device manager, its
// current printer, none yet) and its once-a-second language signal.
class MainWidget : public NuvQWidget
{
    Q_OBJECT

public:
    explicit MainWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // A null manager keeps the previous one.
    void setDeviceManager(DevicesManager* deviceManager);
    DevicesManager* dm() const { return _deviceManager; }
    QString currentDeviceID() const { return _currentDevice; }

signals:
    void languageChange();

private:
    QString _currentDevice;
    DevicesManager* _deviceManager = nullptr;
};
