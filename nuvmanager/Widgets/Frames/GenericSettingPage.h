#pragma once

#include "ConnectedQWidget.h"

#include <QList>

class DeviceHandler;
class FunctionalWidget;
class GenericInfos;
class NuvQLabel;
class NuvQTabWidget;
class QFrame;
class QLabel;
class QScrollArea;
class QTreeWidgetItem;
class QVBoxLayout;

// The base of the settings pages of one printer: a title with its separator
// line over a scrollable column of settings blocks, and an optional message
// strip under the column that stays in view whatever the scroll position.
// The page decides whether it and its entry in the frame's page tree are
// visible, from the printer's option flag, the advanced display and whether
// it exists in the simple display at all; each block then shows itself for
// the display (FunctionalWidget::uiAdvancedDisplay). A subclass appends its
// blocks to _functionalWidgets in its constructor and ends with
// updateFunctionalWidgets(). GUI thread.
class GenericSettingPage : public ConnectedQWidget
{
    Q_OBJECT

public:
    enum PageID
    {
        RIBBON_PAGE = 0,
        CARD_PAGE = 1,
        RESOLUTION_SPEED_PAGE = 2,
        COLORS_PAGE = 3,
        NO_TRANSFER_PAGE = 4,
        OVERLAY_PAGE = 5,
        REWRITE_PAGE = 6,
        UV_PAGE = 7,
        LAMINATION_PAGE = 8,
        MAGNETIC_PAGE = 9,
        SCANNER_PAGE = 10,
        SECURITY_PAGE = 11,
        NETWORK_PAGE = 12,
        PRINTER_PAGE = 13,
        RETRANSFER_PAGE = 15,

        // The names the settings frame knows the pages by.
        RibbonPageID = RIBBON_PAGE,
        CardPageID = CARD_PAGE,
        OptimizationPageID = RESOLUTION_SPEED_PAGE,
        GraphicalOptionsPageID = COLORS_PAGE,
        NoTransferPageID = NO_TRANSFER_PAGE,
        OverlayPageID = OVERLAY_PAGE,
        RewritePageID = REWRITE_PAGE,
        UvPageID = UV_PAGE,
        LaminationPageID = LAMINATION_PAGE,
        MagneticEncodingPageID = MAGNETIC_PAGE,
        ScannerPageID = SCANNER_PAGE,
        SecurityPageID = SECURITY_PAGE,
        NetworkPageID = NETWORK_PAGE,
        PrinterPageID = PRINTER_PAGE,
        NoPageID = 14,
        RetransfertPageID = RETRANSFER_PAGE,
    };

    enum MessageType
    {
        NO_MESSAGE = 0,
        WARNING_MESSAGE = 1,
        INFO_MESSAGE = 2,
    };

    // Builds the title and the empty scrollable column; nothing decides the
    // page's visibility until the first setAdvancedMode or option change.
    GenericSettingPage(DeviceHandler& handler, PageID id, bool optionEnabled, QWidget* parent,
                       MessageType messageType = NO_MESSAGE);
    // The same for the pages not built yet; `advancedOnly` gives display
    // mode 0.
    GenericSettingPage(DeviceHandler& handler, QWidget* parent, PageID id, bool option,
                       bool advancedOnly = false);

    // The title key of the page, null for an id without title.
    static const char* titleKey(int id);

    void translateUi() override;
    // The column inside the scroll area is the page's main layout.
    void replaceOldLay(QBoxLayout* layout) override;
    QVBoxLayout* addMainVLayout() override;
    QHBoxLayout* addMainHLayout() override;
    QBoxLayout* mainLayout() const { return _mainLayout; }

    void setIsActive(bool active) { _isActive = active; }
    void setTocItem(QTreeWidgetItem* item) { _tocItem = item; }
    bool isOptionEnabled() const { return _optionEnabled; }
    // Emits visibilityChanged() when the flag changes; the same value does
    // nothing.
    void setIsOptionEnabled(bool enabled);
    // Keeps the display; a page of both displays whose option is present
    // passes it on to its blocks. Then emits visibilityChanged().
    virtual void setAdvancedMode(bool advanced);

    // The strip's icon and "warning" property for INFO_MESSAGE or
    // WARNING_MESSAGE; only for a page built with a strip.
    void changeMessageType(MessageType type);

    PageID pageID() const { return _pageId; }
    bool isActive() const { return _isActive; }
    bool advancedMode() const { return _advancedMode; }
    int displayMode() const { return _displayMode; }
    MessageType messageType() const { return _messageType; }
    QTreeWidgetItem* tocItem() const { return _tocItem; }
    QLabel* titleLabel() const { return _titleLabel; }
    QScrollArea* scrollArea() const { return _scrollArea; }
    QWidget* scrollContent() const { return _scrollContent; }
    QFrame* pageMessage() const { return _pageMessage; }
    QLabel* messageIconLabel() const { return _messageIconLabel; }
    NuvQLabel* messageLabel() const { return _messageLabel; }
    const QList<FunctionalWidget*>& functionalWidgets() const { return _functionalWidgets; }

signals:
    void visibilityChanged();

public slots:
    // Shows or hides the page and its tree entry, and re-evaluates the
    // blocks of a shown page.
    virtual void updateVisbility();

protected:
    // Puts the blocks into the column in list order (the first without its
    // separator line), then the stretch when asked and, for a page with a
    // message type, the strip under the scroll area. Called once.
    void updateFunctionalWidgets(bool addStretch);
    void setupMessageLabel();
    // Names the Front (0) and Back (1) tabs of a page's side tabs, each as
    // wide as its text beside the side's icon.
    static void nameSideTabs(NuvQTabWidget* tabs, const QString& front, const QString& back);
    // Follows the printer's duplex setting: true, with `duplex` updated,
    // when a delivered value changes whether both sides are printed.
    static bool duplexChanged(const GenericInfos& infos, bool& duplex);

    QLabel* _titleLabel = nullptr;
    QVBoxLayout* _headerLayout = nullptr;
    QList<FunctionalWidget*> _functionalWidgets;
    PageID _pageId;
    QScrollArea* _scrollArea = nullptr;
    QWidget* _scrollContent = nullptr;
    QTreeWidgetItem* _tocItem = nullptr;
    // 1: the page exists in the simple and the advanced display; 0: in the
    // advanced display only.
    int _displayMode = 1;
    bool _advancedMode = false;
    bool _optionEnabled;
    MessageType _messageType;
    QFrame* _pageMessage = nullptr;
    QLabel* _messageIconLabel = nullptr;
    NuvQLabel* _messageLabel = nullptr;
    const char* _title = nullptr;
    bool _isActive = false;

private:
    void _build();
    void _showPage(bool visible);
    void _setMessageIcon(MessageType type);

    QVBoxLayout* _outerLayout = nullptr;
    QBoxLayout* _mainLayout = nullptr;
};
