#pragma once

#include "ConnectedQWidget.h"

#include <QList>

class DeviceHandler;
class FunctionalWidget;
class NuvQLabel;
class QFrame;
class QLabel;
class QScrollArea;
class QVBoxLayout;

// The frame of every help page: a title over a separator line, a scrolling
// area holding the page's blocks one under the other, and an optional
// message strip under it. A subclass builds its blocks, appends them to
// _blocks in display order and calls updateFunctionalWidgets() once. GUI
// thread.
class GenericHelpPage : public ConnectedQWidget
{
    Q_OBJECT

public:
    enum PageID
    {
        DocumentationVideos = 0,
        ProductInfo = 1,
        SoftwareVersion = 2,
        Contact = 3,
        Cleaning = 4,
        PrintHeadReplacement = 5,
        PrintingTests = 6,
        EncodingTests = 7,
        PrinterCom = 8,
        PrinterStatus = 9,
        MechanicalTests = 10,
        OffsetSettings = 11,
        PrnViewer = 12,
        EventsLog = 13,
    };
    enum MessageType
    {
        NoMessage = 0,
        WarningMessage = 1,
        InfoMessage = 2,
    };

    // The flags are not used.
    GenericHelpPage(DeviceHandler& handler, PageID id, bool optionEnabled, QWidget* parent,
                    Qt::WindowFlags flags = Qt::WindowFlags(), MessageType message = NoMessage);
    ~GenericHelpPage() override;

    // Tells every block the mode (only when the option flag is set); true
    // when the page has nothing to show: option flag clear, no block, or
    // every block hidden.
    virtual bool setAdvancedMode(bool advanced);

    bool isOptionEnabled() const { return _optionEnabled; }
    void setIsOptionEnabled(bool enabled) { _optionEnabled = enabled; }
    PageID pageId() const { return _id; }
    const QList<FunctionalWidget*>& blocks() const { return _blocks; }
    NuvQLabel* titleLabel() const { return _title; }
    QScrollArea* scrollArea() const { return _scrollArea; }
    // Null while the page has no message strip.
    QFrame* messageStrip() const { return _messageStrip; }
    NuvQLabel* messageLabel() const { return _messageLabel; }

    // Installs `layout` as the main layout on the scrolled content (the
    // previous one is deleted); contentLayout() gives it.
    void replaceOldLay(QBoxLayout* layout) override;
    QBoxLayout* contentLayout() const { return _contentLayout; }

protected:
    void addScrollArea();
    // Puts the blocks of _blocks on the page; hides the first one's line;
    // adds the message strip when the page has a message type.
    void updateFunctionalWidgets();
    void setupMessageLabel();

    QVBoxLayout* _header = nullptr;
    QList<FunctionalWidget*> _blocks;
    PageID _id;
    bool _optionEnabled;
    MessageType _messageType;

private:
    NuvQLabel* _title = nullptr;
    QScrollArea* _scrollArea = nullptr;
    QWidget* _content = nullptr;
    QBoxLayout* _contentLayout = nullptr;
    QVBoxLayout* _pageLayout = nullptr;
    QFrame* _messageStrip = nullptr;
    QLabel* _messageIcon = nullptr;
    NuvQLabel* _messageLabel = nullptr;
};
