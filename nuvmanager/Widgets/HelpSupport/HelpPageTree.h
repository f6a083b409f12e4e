#pragma once

#include "ConnectedQWidget.h"
#include "GenericHelpPage.h"
#include "NuvQLabelNoTr.h"

#include <QMap>
#include <QModelIndex>
#include <QString>

class DeviceHandler;
class EncodingTestsPage;
class NuvQLabel;
class QCheckBox;
class QLabel;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class SaveMailTo;

// The body of a printer's help page: the printer's name and the switch of
// the advanced support tools over a tree of contents and the page of the
// entry last clicked, with the support report block under the product
// information and software versions pages. The entries are built once from
// the printer's capabilities; their visibility follows DisplaySupportTools.
// GUI thread.
class HelpPageTree : public ConnectedQWidget
{
    Q_OBJECT

public:
    enum Entry
    {
        DocumentationEntry,
        ProductInfoGroup,
        PrinterEntry,
        SoftwareVersionsEntry,
        ContactEntry,
        MaintenanceGroup,
        CleaningEntry,
        PrintHeadEntry,
        PrinterTestsGroup,
        PrintingTestsEntry,
        EncodingTestsEntry,
        SupportGroup,
        PrinterComEntry,
        PrinterStatusEntry,
        MechanicalTestsEntry,
        OffsetEntry,
        PrnViewerEntry,
        EventLogEntry,
        EntryCount,
    };

    static const QMap<GenericInfos::InfosType, int> _requestedSettings;

    HelpPageTree(DeviceHandler& handler, const QString& name, QWidget* parent);

    void setupWidget(DeviceHandler& handler) override;
    void translateUi() override;

    // Null when the entry or the page is not built.
    QTreeWidgetItem* entry(Entry which) const { return _entries[which]; }
    GenericHelpPage* pageOf(QTreeWidgetItem* item) const { return _pages.value(item); }
    GenericHelpPage* shownPage() const;
    QTreeWidget* tree() const { return _tree; }
    QCheckBox* supportToolsSwitch() const { return _switch; }
    QLabel* nameLabel() const { return _nameLabel; }
    SaveMailTo* reportBlock() const { return _report; }

public slots:
    void GetDisplaySupportTools(const GenericInfos& gi) override;
    void GetDeviceInfos(const GenericInfos& gi) override;
    void GetDeviceOfflineInfos(const GenericInfos& gi) override;

protected slots:
    void displayHelpPage(QTreeWidgetItem* item, int column);
    void expandItem(const QModelIndex& index);
    void updateVisibilities();
    void addInteractiveWidget(QString deviceName);

private:
    void setupEntries(DeviceHandler& handler);
    void setInternalConnections();
    void showName();
    // Widens the menu to its longest entry in the language shown.
    void fitTreeWidth();

    QString _name;
    // The printer's queue name, which the tour names its printer by.
    QString _deviceName;
    NuvQLabelNoTr* _nameLabel = nullptr;
    NuvQLabel* _switchLabel = nullptr;
    QCheckBox* _switch = nullptr;
    QTreeWidget* _tree = nullptr;
    QStackedWidget* _stack = nullptr;
    QMap<QTreeWidgetItem*, GenericHelpPage*> _pages;
    QTreeWidgetItem* _entries[EntryCount] = {};
    EncodingTestsPage* _encodingPage = nullptr;
    SaveMailTo* _report = nullptr;
    bool _laminator = false;
    bool _supportTools = false;
};
