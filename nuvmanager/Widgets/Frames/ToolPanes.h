#pragma once

#include "ConnectedQWidget.h"
#include "WizardManager.h"

class DeviceHandler;
class NuvQLabel;
class QPushButton;

// A pane of the tools page in its minimal form until the tool pages are
// built: a title, a description and a start button. A press of the button
// asks for the pane's wizard, once, then emits clicked(). Fixed width 380.
// Main thread.
class GenericToolPane : public ConnectedQWidget
{
    Q_OBJECT

public:
    GenericToolPane(DeviceHandler& handler, int wizardType, const char* title, const char* description,
                    QWidget* parent);

    QPushButton* startButton() const { return _start; }
    int wizardType() const { return _wizardType; }

signals:
    void clicked();

private:
    QPushButton* _start = nullptr;
    int _wizardType;
};

// Erases rewritable cards; enabled while the printer reports the rewrite
// configuration.
class ReadWriteToolPanel : public GenericToolPane
{
    Q_OBJECT

public:
    ReadWriteToolPanel(DeviceHandler& handler, QWidget* parent);

public slots:
    void GetStatusInfos(const GenericInfos& infos) override;
};

class LaminationToolPanel : public GenericToolPane
{
    Q_OBJECT

public:
    LaminationToolPanel(DeviceHandler& handler, QWidget* parent);
};

class ScanOnlyToolPanel : public GenericToolPane
{
    Q_OBJECT

public:
    ScanOnlyToolPanel(DeviceHandler& handler, QWidget* parent);
};

class HoloToolPanel : public GenericToolPane
{
    Q_OBJECT

public:
    HoloToolPanel(DeviceHandler& handler, QWidget* parent);
};
