#pragma once

#include "ConnectedQWidget.h"

class DeviceHandler;
class QTreeWidgetItem;

// The base of the settings pages, in its minimal form until the pages are
// built: it keeps the page's id, option flag, advanced mode and activity,
// and shows or hides the page's tree item by the visibility rule.
class GenericSettingPage : public ConnectedQWidget
{
    Q_OBJECT

public:
    enum PageID
    {
        RibbonPageID = 0,
        CardPageID = 1,
        OptimizationPageID = 2,
        GraphicalOptionsPageID = 3,
        NoTransferPageID = 4,
        OverlayPageID = 5,
        RewritePageID = 6,
        UvPageID = 7,
        LaminationPageID = 8,
        MagneticEncodingPageID = 9,
        ScannerPageID = 10,
        SecurityPageID = 11,
        NetworkPageID = 12,
        PrinterPageID = 13,
        NoPageID = 14,
        RetransfertPageID = 15,
    };

    // `advancedOnly`: the page shows only in the advanced mode.
    GenericSettingPage(DeviceHandler& handler, QWidget* parent, PageID id, bool option,
                       bool advancedOnly = false);

    virtual void setAdvancedMode(bool advanced);
    void setIsActive(bool active) { _active = active; }
    // Binds the tree item and applies the visibility rule to it.
    void setTocItem(QTreeWidgetItem* item);

    PageID pageID() const { return _id; }
    bool isActive() const { return _active; }
    bool advancedMode() const { return _advanced; }
    QTreeWidgetItem* tocItem() const { return _item; }

protected:
    void applyVisibility();

private:
    PageID _id;
    bool _option;
    bool _advancedOnly;
    bool _advanced = false;
    bool _active = false;
    QTreeWidgetItem* _item = nullptr;
};
