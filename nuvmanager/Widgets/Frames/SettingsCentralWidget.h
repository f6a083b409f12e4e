#pragma once

#include "AbstractCentralWidget.h"
#include "GenericSettingPage.h"

#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QString>

class GraphicalCardWidget;
class NuvIconButton;
class NuvQLabel;
class ParamsWidget;
class QCheckBox;
class QLabel;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class WindowedDialog;

// The settings page of one printer: a header (its display name, the
// basic/advanced switch, the settings-management and test-card buttons), a
// tree of the settings pages the printer's family has and, beside it, the
// page of the item clicked. GUI thread.
class SettingsCentralWidget : public AbstractCentralWidget
{
    Q_OBJECT

public:
    SettingsCentralWidget(DeviceHandler& handler, const QString& displayName, QWidget* parent = nullptr,
                          Qt::WindowFlags flags = Qt::WindowFlags());

    bool canDisplayPrintingDialog() override { return true; }

    void createFunctionalWidget(DeviceHandler& handler);
    void setupWidget(DeviceHandler& handler) override;
    void setInternalConnections();
    void connectToHandler(DeviceHandler& handler);
    void addPage(GenericSettingPage::PageID id);
    void setupToC(const QList<GenericSettingPage::PageID>& ids);
    void resetActivePages();
    void translateUi() override;

    QTreeWidget* tree() const { return _tree; }
    QStackedWidget* pageStack() const { return _stack; }
    QLabel* nameLabel() const { return _nameLabel; }
    QCheckBox* advancedSwitch() const { return _advancedSwitch; }
    NuvIconButton* paramsButton() const { return _paramsButton; }
    NuvIconButton* testCardButton() const { return _testCardButton; }
    ParamsWidget* paramsWidget() const { return _params; }
    WindowedDialog* optionsDialog() const { return _optionsDialog; }
    WindowedDialog* testCardDialog() const { return _testCardDialog; }
    GenericSettingPage* page(GenericSettingPage::PageID id) const { return _pages.value(id); }
    // The item of a page (the child "Magnetic" for the encoding page), the
    // "Printing" item for -1, the "Encoding" item for -2.
    QTreeWidgetItem* item(int id) const;
    const QString& displayName() const { return _displayName; }
    bool advancedMode() const { return _advancedMode; }

protected slots:
    void GetDeviceOfflineInfos(const GenericInfos& infos) override;
    void GetDeviceInfos(const GenericInfos& infos) override;
    void GetDisplayAdvancedMode(const GenericInfos& infos) override;

    void displaySettingsPage(QTreeWidgetItem* item, int column);
    void expandItem(QModelIndex index);
    void displayParams();
    void closeOptionsMenu();
    void openGraphicalTestCardDialog();
    void goToColorsPage();
    // Registers the page tree as a tour target when the tour names this
    // frame's printer.
    void addInteractiveWidget(QString deviceName);

private:
    void activate(QWidget* page);
    void updateEncodingItem();
    void showName();
    // "ColorPresets/HasToLaunchTuto" is set and the printer has colour
    // presets: the colour tour waits for the "Colors" item.
    bool colourTourPending() const;

    DeviceHandler& _handler;
    QString _displayName;
    QLabel* _nameLabel = nullptr;
    NuvQLabel* _advancedTitle = nullptr;
    QCheckBox* _advancedSwitch = nullptr;
    NuvIconButton* _paramsButton = nullptr;
    NuvIconButton* _testCardButton = nullptr;
    QTreeWidget* _tree = nullptr;
    QStackedWidget* _stack = nullptr;
    QMap<QTreeWidgetItem*, QWidget*> _itemPages;
    WindowedDialog* _optionsDialog = nullptr;
    ParamsWidget* _params = nullptr;
    WindowedDialog* _testCardDialog = nullptr;
    GraphicalCardWidget* _testCard = nullptr;

    QTreeWidgetItem* _printingItem = nullptr;
    QTreeWidgetItem* _encodingItem = nullptr;
    // The items of the pages, by id; the encoding page's is "Magnetic".
    QMap<int, QTreeWidgetItem*> _items;
    QMap<int, GenericSettingPage*> _pages;

    bool _magneticOption = false;
    bool _laminator = false;
    bool _advancedMode = false;
};
