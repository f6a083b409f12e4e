#pragma once

#include "GenericHelpPage.h"

#include <QList>

class DeviceHandler;
class DocumentationWidget;
class EncodingMag;
class EncodingPCSC;
class FunctionalWidget;
class NuvQTabWidget;
class PrinterSupervision;
class PrinterCommandPrompting;
class VideosWidget;

// The help pages of a printer's help tree, one class per PageID. Each builds
// its blocks with the printer's handler and lets GenericHelpPage place them.
// GUI thread.

class DocumentationVideosPage : public GenericHelpPage
{
    Q_OBJECT

public:
    DocumentationVideosPage(DeviceHandler& handler, QWidget* parent);
    DocumentationWidget* documentation() const { return _documentation; }
    VideosWidget* videos() const { return _videos; }

private:
    DocumentationWidget* _documentation = nullptr;
    VideosWidget* _videos = nullptr;
};

// The printer, ribbon, retransfer film and lamination module tabs; the film
// tab only on a retransfer printer, the module tabs as DeviceInfos report
// the modules. The selected tab shows its highlighted icon.
class PrinterProductInfoPage : public GenericHelpPage
{
    Q_OBJECT

public:
    enum Tab
    {
        PrinterTab = 0,
        RibbonTab = 1,
        FilmTab = 2,
        Lamination1Tab = 3,
        Lamination2Tab = 4,
        TabCount = 5,
    };

    PrinterProductInfoPage(DeviceHandler& handler, QWidget* parent);

    void setupWidget(DeviceHandler& handler) override;
    void translateUi() override;
    NuvQTabWidget* tabs() const { return _tabs; }
    // The plain or the highlighted icon's resource path of a tab.
    static QString iconPath(int tab, bool highlighted);
    // The icon path each tab shows now.
    const QList<QString>& shownIcons() const { return _shownIcons; }

signals:
    void goToInstallableOptions();

public slots:
    void GetDeviceInfos(const GenericInfos& gi) override;

protected slots:
    void tabSelected(int index);

private:
    void setTabIcon(int tab, bool highlighted);

    NuvQTabWidget* _tabs = nullptr;
    QList<FunctionalWidget*> _tabBlocks;
    QList<QString> _shownIcons;
    int _lastTab = 0;
};

class SoftwareVersionPage : public GenericHelpPage
{
    Q_OBJECT

public:
    SoftwareVersionPage(DeviceHandler& handler, QWidget* parent);
};

class ContactPage : public GenericHelpPage
{
    Q_OBJECT

public:
    ContactPage(DeviceHandler& handler, QWidget* parent);
};

class CleaningPage : public GenericHelpPage
{
    Q_OBJECT

public:
    CleaningPage(DeviceHandler& handler, QWidget* parent);
};

class PrintHeadReplacementPage : public GenericHelpPage
{
    Q_OBJECT

public:
    PrintHeadReplacementPage(DeviceHandler& handler, QWidget* parent);
};

class PrintingTestsPage : public GenericHelpPage
{
    Q_OBJECT

public:
    PrintingTestsPage(DeviceHandler& handler, QWidget* parent);
};

// The magnetic block as the printer reports its encoder; the contact and
// contactless block never shows.
class EncodingTestsPage : public GenericHelpPage
{
    Q_OBJECT

public:
    EncodingTestsPage(DeviceHandler& handler, QWidget* parent);
    EncodingMag* magnetic() const { return _magnetic; }
    EncodingPCSC* contactless() const { return _contactless; }

signals:
    void devicesInfosUpdated();

public slots:
    void GetDeviceInfos(const GenericInfos& gi) override;

private:
    EncodingMag* _magnetic = nullptr;
    EncodingPCSC* _contactless = nullptr;
};

// The supervision block (not in a minimal installation), then the printer
// command block, both advanced only.
class PrinterComPage : public GenericHelpPage
{
    Q_OBJECT

public:
    PrinterComPage(DeviceHandler& handler, QWidget* parent);
    PrinterSupervision* supervision() const { return _supervision; }

private:
    PrinterSupervision* _supervision = nullptr;
    PrinterCommandPrompting* _command = nullptr;
};

class PrinterStatusPage : public GenericHelpPage
{
    Q_OBJECT

public:
    PrinterStatusPage(DeviceHandler& handler, QWidget* parent);
};

class MechanicalTestsPage : public GenericHelpPage
{
    Q_OBJECT

public:
    MechanicalTestsPage(DeviceHandler& handler, QWidget* parent);
};

class OffsetSettingsPage : public GenericHelpPage
{
    Q_OBJECT

public:
    OffsetSettingsPage(DeviceHandler& handler, QWidget* parent);
};

class PrnViewerPage : public GenericHelpPage
{
    Q_OBJECT

public:
    PrnViewerPage(DeviceHandler& handler, QWidget* parent);
};

class EventsLogPage : public GenericHelpPage
{
    Q_OBJECT

public:
    EventsLogPage(DeviceHandler& handler, QWidget* parent);
};
