#pragma once

#include "AbstractCentralWidget.h"

#include <QTimer>

class DeviceHandler;
class HoloToolPanel;
class LaminationToolPanel;
class QScrollArea;
class QVBoxLayout;
class ReadWriteToolPanel;
class ScanOnlyToolPanel;

// The tools page of one printer: in a scrolling frame, the panes that start
// the tool wizards (rewritable card erase, laminate only, scan only,
// holographic printing), each present or shown as the printer's
// capabilities, its laminators, its scanner and the ribbon in force allow.
// The page never starts a wizard itself: each pane does. Built once per
// detected printer. Main thread.
class ToolsCentralWidget : public AbstractCentralWidget
{
    Q_OBJECT

public:
    // The retry of a ribbon not known yet.
    static constexpr int kRibbonRetryMs = 200;

    ToolsCentralWidget(DeviceHandler& handler, const QString& displayName, QWidget* parent = nullptr,
                       Qt::WindowFlags flags = Qt::WindowFlags());

    void setupWidget() override;
    void translateUi() override {}

    bool canDisplayPrintingDialog() override { return true; }
    const QString& displayName() const { return _displayName; }

    ReadWriteToolPanel* readWritePane() const { return _readWrite; }
    LaminationToolPanel* laminationPane() const { return _lamination; }
    ScanOnlyToolPanel* scanPane() const { return _scan; }
    HoloToolPanel* holoPane() const { return _holo; }
    QScrollArea* scrollArea() const { return _scrollArea; }
    // Armed while the ribbon in force is not known.
    const QTimer& ribbonRetry() const { return _ribbonRetry; }

public slots:
    void GetLaminationInfos(const GenericInfos& infos) override;
    void GetDeviceInfos(const GenericInfos& infos) override;

protected slots:
    void ribbonConfigChanged();

private:
    void addScrollArea();

    DeviceHandler& _handler;
    QString _displayName;
    ReadWriteToolPanel* _readWrite = nullptr;
    LaminationToolPanel* _lamination = nullptr;
    ScanOnlyToolPanel* _scan = nullptr;
    HoloToolPanel* _holo = nullptr;
    QScrollArea* _scrollArea = nullptr;
    NuvQWidget* _content = nullptr;
    QVBoxLayout* _main = nullptr;
    // One retry at a time, however many changes come while it waits.
    QTimer _ribbonRetry;
};
