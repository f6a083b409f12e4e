#pragma once

#include <QObject>
#include <QString>

class DevicesManager;
class QWidget;

// The minimal form of the tutorial overlay until its own page is built: the
// brand has no tutorial yet, so get() answers null and every caller takes
// its no-tutorial path. Main thread.
class TutorialManager : public QObject
{
    Q_OBJECT

public:
    static TutorialManager* get() { return nullptr; }

    void registerInteractiveWidget(int /*id*/, int /*mask*/, QWidget* /*widget*/, QWidget* /*parent*/) {}
    void startTutorial(int /*type*/) {}
    void setDm(DevicesManager* /*deviceManager*/) {}
    void createOverlayMask(int /*mask*/, QWidget* /*over*/, bool /*withMessage*/, int /*messageType*/) {}
    void closeTutorial() {}
    void switchMode() {}
    void removeInteractiveWidgets() {}
    QString tutorialDevice() const { return {}; }

signals:
    void addInteractiveWidgets(QString deviceName);
    void goToHomePage();
    void goToSettingsPage();
    void goToHelpPage();
    void tutoDevice(QString deviceName);

private:
    TutorialManager() = default;
};
