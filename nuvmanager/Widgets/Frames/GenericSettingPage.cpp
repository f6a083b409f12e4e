/*
 * Builds the frame shared by the settings pages and decides when a page is visible. The
 * constructor makes the title and an empty scrollable column; a subclass then fills
 * _functionalWidgets, and updateFunctionalWidgets lays the blocks out. Later, setIsOptionEnabled
 * and setAdvancedMode store their flag and emit visibilityChanged, which is connected to
 * updateVisbility. That slot combines the option flag, the display mode and the advanced flag to
 * show or hide the page and its tree entry and to update the blocks.
 */
#include "GenericSettingPage.h"

#include "DeviceHandler.h"
#include "FunctionalWidget.h"
#include "NuvQTabWidget.h"
#include "NuvTranslatedControls.h"
#include "SettingInfos.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

namespace {

constexpr const char* kContext = "GenericSettingPage";
constexpr int kIconSize = 20;
// The side tabs' icons at their widest, and the duplex value that prints
// both sides.
constexpr const char* kFrontTabIcon = ":/icons/cardFrontSide_hover.png";
constexpr const char* kBackTabIcon = ":/icons/cardBackSide_hover.png";
constexpr int kDuplexHorizontal = 1;

// Types other than WARNING_MESSAGE get the information picture. The picture is forced to 20 by 20
// whatever its proportions.
QPixmap messageIcon(GenericSettingPage::MessageType type)
{
    const QString path = type == GenericSettingPage::WARNING_MESSAGE
                             ? QStringLiteral(":/icons/statusWarning.png")
                             : QStringLiteral(":/icons/blueInfo.png");
    return QPixmap(path).scaled(kIconSize, kIconSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

GenericSettingPage::GenericSettingPage(DeviceHandler& handler, PageID id, bool optionEnabled, QWidget* parent,
                                       MessageType messageType)
    : ConnectedQWidget(handler, parent), _pageId(id), _optionEnabled(optionEnabled), _messageType(messageType)
{
    _build();
}

GenericSettingPage::GenericSettingPage(DeviceHandler& handler, QWidget* parent, PageID id, bool option,
                                       bool advancedOnly)
    : GenericSettingPage(handler, id, option, parent, NO_MESSAGE)
{
    // The mode can be set after the delegated constructor because _build does not read it.
    _displayMode = advancedOnly ? 0 : 1;
}

// The strings are lookup keys for translation in the kContext context, so rewording one here
// detaches it from its translations. An id such as NoPageID (14) falls to the default and gives a
// page with an empty title.
const char* GenericSettingPage::titleKey(int id)
{
    switch (id) {
    case RIBBON_PAGE:
        return "Ribbon";
    case CARD_PAGE:
        return "Card";
    case RESOLUTION_SPEED_PAGE:
        return "Resolution and Speed";
    case COLORS_PAGE:
        return "Colors";
    case NO_TRANSFER_PAGE:
        return "No transfer areas";
    case OVERLAY_PAGE:
        return "Overlay";
    case REWRITE_PAGE:
        return "Rewrite";
    case UV_PAGE:
        return "UV";
    case LAMINATION_PAGE:
        return "Lamination";
    case MAGNETIC_PAGE:
        return "Magnetic";
    case SCANNER_PAGE:
        return "Scanner";
    case SECURITY_PAGE:
        return "Security";
    case NETWORK_PAGE:
        return "Network";
    case PRINTER_PAGE:
        return "Printer";
    case RETRANSFER_PAGE:
        return "Retransfert";
    default:
        return nullptr;
    }
}

void GenericSettingPage::_build()
{
    _headerLayout = new QVBoxLayout;
    _headerLayout->setContentsMargins(0, 0, 0, 0);
    _scrollContent = new QWidget;
    _scrollArea = new QScrollArea(this);
    _scrollArea->setFrameStyle(QFrame::NoFrame);
    _scrollArea->setWidgetResizable(true);
    _scrollArea->setWidget(_scrollContent);
    _outerLayout = new QVBoxLayout;
    _outerLayout->setContentsMargins(0, 0, 0, 0);
    _outerLayout->setSpacing(0);
    _outerLayout->addLayout(_headerLayout);
    _outerLayout->addWidget(_scrollArea);
    setLayout(_outerLayout);
    // This needs _scrollContent, which receives the new layout.
    addMainVLayout();

    // The slot is virtual, so a subclass's override also runs on this signal.
    connect(this, &GenericSettingPage::visibilityChanged, this, &GenericSettingPage::updateVisbility);
    _title = titleKey(_pageId);

    auto* titleRow = new QHBoxLayout;
    _titleLabel = new QLabel(this);
    _titleLabel->setObjectName(QStringLiteral("titleDialogLabel"));
    titleRow->addWidget(_titleLabel);
    titleRow->addStretch();
    _headerLayout->addLayout(titleRow);
    _headerLayout->addWidget(createLine());
    // The qualified call names the version that runs: during construction a subclass's override
    // could not be reached anyway.
    GenericSettingPage::translateUi();
}

void GenericSettingPage::translateUi()
{
    if (_titleLabel == nullptr) {
        return;
    }
    _titleLabel->setText(_title != nullptr ? QCoreApplication::translate(kContext, _title) : QString());
}

void GenericSettingPage::replaceOldLay(QBoxLayout* layout)
{
    // Blocks added to an earlier layout are not carried over to the new one, so a subclass that
    // wants another layout must replace it before updateFunctionalWidgets.
    _mainLayout = layout;
    layout->setContentsMargins(0, 0, 0, 0);
    // The content widget takes no layout while it holds one: the old one goes
    // now (the widgets it held stay the content's children).
    delete _scrollContent->layout();
    _scrollContent->setLayout(layout);
}

QVBoxLayout* GenericSettingPage::addMainVLayout()
{
    auto* layout = new QVBoxLayout;
    replaceOldLay(layout);
    layout->setSpacing(0);
    return layout;
}

QHBoxLayout* GenericSettingPage::addMainHLayout()
{
    auto* layout = new QHBoxLayout;
    replaceOldLay(layout);
    layout->setSpacing(0);
    return layout;
}

void GenericSettingPage::updateFunctionalWidgets(bool addStretch)
{
    for (FunctionalWidget* block : std::as_const(_functionalWidgets)) {
        if (block != nullptr) {
            // Adding a block to the installed layout also makes it a child of the scroll content,
            // which then owns it.
            _mainLayout->addWidget(block);
        }
    }
    // Only the first list entry is considered: when it is null, no later block loses its line.
    if (!_functionalWidgets.isEmpty() && _functionalWidgets.first() != nullptr) {
        _functionalWidgets.first()->setLineVisible(false);
    }
    if (addStretch) {
        _mainLayout->addStretch(1);
    }
    if (_messageType != NO_MESSAGE) {
        setupMessageLabel();
        // The strip goes into the outer layout after the scroll area, not into the column, and so
        // does not scroll with the blocks. A second call of this method would build a second strip
        // and add another stretch.
        _outerLayout->addWidget(_pageMessage);
    }
}

void GenericSettingPage::setupMessageLabel()
{
    _pageMessage = new QFrame(this);
    _pageMessage->setObjectName(QStringLiteral("pageMessage"));
    _messageIconLabel = new QLabel(_pageMessage);
    _messageIconLabel->setAttribute(Qt::WA_TranslucentBackground);
    _messageIconLabel->setObjectName(QStringLiteral("iconTypeLabel"));
    // The frame and the icon label must both exist by now, as the helper writes to each of them.
    _setMessageIcon(_messageType);
    // Its text is the subclass's key, translated in the subclass's name.
    _messageLabel = new NuvQLabel(this, "", "");
    _messageLabel->setWordWrap(true);
    _messageLabel->setTextFormat(Qt::RichText);
    _messageLabel->setObjectName(QStringLiteral("wizardMessageLabel"));
    auto* row = new QHBoxLayout(_pageMessage);
    row->addWidget(_messageIconLabel, 0, Qt::AlignTop);
    // The label was created with the page as parent; the row layout moves it into the strip's
    // frame.
    row->addWidget(_messageLabel, 1);
}

void GenericSettingPage::_setMessageIcon(MessageType type)
{
    _messageIconLabel->setPixmap(messageIcon(type));
    // The dynamic property lets a style sheet tell a warning strip from an information strip.
    _pageMessage->setProperty("warning", type == WARNING_MESSAGE);
}

// Changes only the look of the strip: _messageType keeps the value given at construction, and so
// does messageType().
void GenericSettingPage::changeMessageType(MessageType type)
{
    if (_pageMessage == nullptr || (type != INFO_MESSAGE && type != WARNING_MESSAGE)) {
        return;
    }
    _setMessageIcon(type);
    // Qt does not reapply style sheet rules when a property changes, so the style is taken off and
    // put on again.
    _pageMessage->style()->unpolish(_pageMessage);
    _pageMessage->style()->polish(_pageMessage);
}

void GenericSettingPage::setIsOptionEnabled(bool enabled)
{
    if (enabled == _optionEnabled) {
        return;
    }
    _optionEnabled = enabled;
    emit visibilityChanged();
}

// The signal is emitted even when the mode stays the same, so the first call settles the page's
// visibility whatever its value. Advanced-only pages (display mode 0) skip the loop here and reach
// their blocks through updateVisbility.
void GenericSettingPage::setAdvancedMode(bool advanced)
{
    _advancedMode = advanced;
    if (_displayMode == 1 && _optionEnabled) {
        for (FunctionalWidget* block : std::as_const(_functionalWidgets)) {
            if (block != nullptr) {
                block->uiAdvancedDisplay(advanced);
            }
        }
    }
    emit visibilityChanged();
}

void GenericSettingPage::_showPage(bool visible)
{
    if (!visible) {
        hide();
        return;
    }
    // In the frame's stack the page on display is the stack's to show: a
    // page shown beside it would cover it.
    const auto* stack = qobject_cast<const QStackedWidget*>(parentWidget());
    // Only showing is held back; hiding above applies to a page inside or outside a stack. A page
    // whose parent is not a stack is shown directly.
    if (stack != nullptr && stack->currentWidget() != this) {
        return;
    }
    show();
}

// The option flag comes first: without the option, page and entry are hidden in both displays.
// With it, a page of mode 1 is always available, while one of mode 0 follows _advancedMode. The
// tree entry can become visible although _showPage left the page hidden behind the stack's current
// one.
void GenericSettingPage::updateVisbility()
{
    const auto showEntry = [this](bool shown) {
        if (_tocItem != nullptr) {
            _tocItem->setHidden(!shown);
        }
    };
    if (!_optionEnabled) {
        _showPage(false);
        showEntry(false);
        return;
    }
    if (_displayMode == 1) {
        _showPage(true);
        for (FunctionalWidget* block : std::as_const(_functionalWidgets)) {
            if (block != nullptr) {
                block->uiAdvancedDisplay(_advancedMode);
            }
        }
        showEntry(true);
        return;
    }
    _showPage(_advancedMode);
    if (!_advancedMode) {
        showEntry(false);
        return;
    }
    for (FunctionalWidget* block : std::as_const(_functionalWidgets)) {
        if (block != nullptr) {
            // Here _advancedMode is known to be true, so the blocks get the advanced display.
            block->uiAdvancedDisplay(true);
        }
    }
    showEntry(true);
}

void GenericSettingPage::nameSideTabs(NuvQTabWidget* tabs, const QString& front, const QString& back)
{
    // The widths are measured with the application font at 12 points, so they fit only if the tabs
    // draw their text in that size. A text 40 pixels wide beside an icon of 24 gives a tab of 64.
    // The tabs widget must already hold tabs 0 and 1.
    QFont font = QApplication::font();
    font.setPointSize(12);
    const QFontMetrics metrics(font);
    tabs->setTabWidth(0,
                      metrics.horizontalAdvance(front) + QPixmap(QString::fromLatin1(kFrontTabIcon)).width());
    tabs->setTabWidth(1,
                      metrics.horizontalAdvance(back) + QPixmap(QString::fromLatin1(kBackTabIcon)).width());
    tabs->setTabText(0, front);
    tabs->setTabText(1, back);
}

// Which setting the infos belong to is not checked, so the caller must pass only those of the
// duplex setting. Infos of another type, or without a known value, leave duplex untouched.
bool GenericSettingPage::duplexChanged(const GenericInfos& infos, bool& duplex)
{
    const auto* setting = dynamic_cast<const EnumSettingInfos*>(&infos);
    if (setting == nullptr || !setting->_valueKnown) {
        return false;
    }
    // Values other than 1 count as single-sided. With duplex false, a value of 1 sets it and
    // returns true; a second 1 returns false, and so would a change from 0 to 2 while it is false.
    const bool both = setting->_enumValue == kDuplexHorizontal;
    if (both == duplex) {
        return false;
    }
    duplex = both;
    return true;
}
