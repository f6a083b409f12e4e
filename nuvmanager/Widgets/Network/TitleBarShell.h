#pragma once

#include <nuvcommon/NuvQWidget.h>

// The minimal form of the manager's title bar for the network-only window,
// until the window's title bar joins it: an empty strip that takes the
// service state the device manager reports.
class TitleBarShell : public NuvQWidget
{
    Q_OBJECT

public:
    explicit TitleBarShell(QWidget* parent = nullptr);

    // The last state updatePreferences() was given.
    bool serviceRunning() const { return _serviceRunning; }

public slots:
    void updatePreferences(bool serviceRunning);

private:
    bool _serviceRunning = false;
};
