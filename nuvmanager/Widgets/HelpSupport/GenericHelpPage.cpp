/*
 * Stacks a help page from top to bottom as a fixed header, a scroll area and an optional message
 * strip. The constructor builds the header, the title and the scroll area, so the content layout
 * exists before a subclass adds its blocks. updateFunctionalWidgets then moves those blocks into
 * the scrolled content and adds the strip. After that, setAdvancedMode passes the mode on to the
 * blocks and returns the result by which HelpPageTree hides the page's entry.
 */
#include "GenericHelpPage.h"

#include "DeviceHandler.h"
#include "FunctionalWidget.h"
#include "NuvTranslatedControls.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>

namespace {

// The constructor uses the PageID as an index into the table of these rows, so the rows must keep
// the enum's order: PrintingTests is 6 and takes the seventh row.
struct PageTitle
{
    const char* key;
    const char* context;
};

// By PageID; "" translates in the page's own base class.
constexpr PageTitle kTitles[] = {
    {"Documentation and videos", ""},
    {"Product informations", ""},
    {"Software versions", ""},
    {"Contact", ""},
    {"Cleaning", ""},
    {"Print head replacement", ""},
    {"QVL2_Manager_Maintenance_PrinterTests_PrintingTestsTitle", "HelpCentralWidget"},
    {"QVL2_Manager_Maintenance_PrinterTests_EncodingTestsTitle", "HelpCentralWidget"},
    {"QVL2_Manager_Maintenance_SupportDiag_PrinterComTitle", "HelpCentralWidget"},
    {"QVL2_Manager_Maintenance_SupportDiag_PrinterStatusTitle", "HelpCentralWidget"},
    {"QVL2_Manager_Maintenance_SupportDiag_MechanicalTestsTitle", "HelpCentralWidget"},
    {"QVL2_Manager_Maintenance_SupportDiag_OffsetSettingsTitle", "HelpCentralWidget"},
    {"QVL2_Manager_Maintenance_SupportDiag_PrnFileViewerTitle", "HelpCentralWidget"},
    {"Event log", ""},
};

constexpr int kMessageIconSize = 20;

} // namespace

GenericHelpPage::GenericHelpPage(DeviceHandler& handler, PageID id, bool optionEnabled, QWidget* parent,
                                 Qt::WindowFlags /*flags*/, MessageType message)
    : ConnectedQWidget(handler, parent), _id(id), _optionEnabled(optionEnabled), _messageType(message)
{
    // Must come first: it creates _header, which receives the title row below.
    addScrollArea();
    const PageTitle& title = kTitles[static_cast<int>(id)];
    // An empty context is the class name at construction: GenericHelpPage.
    _title = new NuvQLabel(this, title.key, title.context);
    _title->setObjectName(QStringLiteral("titleDialogLabel"));
    auto* row = new QHBoxLayout;
    row->addWidget(_title);
    row->addStretch(1);
    _header->addLayout(row);
    _header->addWidget(createLine());
}

GenericHelpPage::~GenericHelpPage() = default;

// _content and the layouts start without a parent; setWidget, addLayout and setLayout give them
// their owners.
void GenericHelpPage::addScrollArea()
{
    _header = new QVBoxLayout;
    _header->setContentsMargins(0, 0, 0, 0);
    _content = new QWidget;
    _scrollArea = new QScrollArea(this);
    _scrollArea->setFrameStyle(0);
    _scrollArea->setWidgetResizable(true);
    _scrollArea->setWidget(_content);
    _pageLayout = new QVBoxLayout(this);
    _pageLayout->setContentsMargins(0, 0, 0, 0);
    _pageLayout->setSpacing(0);
    _pageLayout->addLayout(_header);
    _pageLayout->addWidget(_scrollArea);
    auto* main = new QVBoxLayout;
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(0);
    replaceOldLay(main);
}

// Deleting a layout leaves its widgets alive as children of _content, so they must be added to the
// new layout to be placed again. On the first call the old layout is null and the delete does
// nothing.
void GenericHelpPage::replaceOldLay(QBoxLayout* layout)
{
    // The main layout lives on the scrolled content, not on the page; the
    // content takes a new layout only once the old one is gone.
    delete _content->layout();
    _content->setLayout(layout);
    _contentLayout = layout;
}

void GenericHelpPage::updateFunctionalWidgets()
{
    for (FunctionalWidget* block : std::as_const(_blocks)) {
        _contentLayout->addWidget(block);
    }
    if (!_blocks.isEmpty()) {
        // The header already ends in a line just above this block.
        _blocks.first()->setLineVisible(false);
    }
    if (_messageType != NoMessage) {
        setupMessageLabel();
        // Added to the page layout rather than the content, so the strip stays in view while the
        // blocks scroll.
        _pageLayout->addWidget(_messageStrip);
    }
}

void GenericHelpPage::setupMessageLabel()
{
    // The caller has ruled out NoMessage, so whatever is not a warning here is an information
    // message.
    const bool warning = _messageType == WarningMessage;
    _messageStrip = new QFrame(this);
    _messageStrip->setObjectName(warning ? QStringLiteral("pageMessageWarning")
                                         : QStringLiteral("pageMessageInfo"));
    _messageIcon = new QLabel(_messageStrip);
    _messageIcon->setPixmap(
        QPixmap(warning ? QStringLiteral(":/icons/statusWarning.png")
                        : QStringLiteral(":/icons/blueInfo.png"))
            .scaled(kMessageIconSize, kMessageIconSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    _messageIcon->setAttribute(Qt::WA_TranslucentBackground);
    _messageIcon->setObjectName(QStringLiteral("iconTypeLabel"));
    _messageLabel = new NuvQLabel(this, "", "");
    _messageLabel->setWordWrap(true);
    _messageLabel->setObjectName(QStringLiteral("wizardMessageLabel"));
    auto* layout = new QHBoxLayout(_messageStrip);
    layout->addWidget(_messageIcon, 0, Qt::AlignTop);
    layout->addWidget(_messageLabel, 1);
}

bool GenericHelpPage::setAdvancedMode(bool advanced)
{
    bool hidden = true;
    if (_optionEnabled) {
        for (FunctionalWidget* block : std::as_const(_blocks)) {
            block->uiAdvancedDisplay(advanced);
            // Read after the block has been told the mode. isHidden is the block's own state;
            // isVisible would also be false for a page that is not on screen.
            hidden = hidden && block->isHidden();
        }
    }
    return hidden;
}
