/*
 * Shows one printer's settings as a tree of entries beside a stack of pages, under a header with
 * the printer's name, the advanced display switch and two buttons that open dialogs. Pages are
 * created first according to the model, then addPage ties each to a tree item through _items and
 * _itemPages. A click on an item goes through displaySettingsPage, which makes its page the
 * current and active one. Deliveries from the handler update the name, the encoding group and the
 * advanced mode, which is passed on to the pages.
 */
#include "SettingsCentralWidget.h"

#include "DeviceHandler.h"
#include "GraphicalCardWidget.h"
#include "NuvHelpWidgets.h"
#include "NuvTranslatedControls.h"
#include "NuvVariant.h"
#include "ParamsWidget.h"
#include "SettingInfos.h"
#include "SettingPages.h"
#include "TextSplit.h"
#include "TutorialManager.h"

#include <nuvcommon/NuvManagerSettings.h>
#include <nuvcommon/Utils.h>
#include <nuvcommon/WindowedDialog.h>

#include <QBoxLayout>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSettings>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

using P = GenericSettingPage;

// Group keys are negative so that they cannot meet a page's identifier: itemKeys() holds both
// kinds in one map, and addPage refuses any id below zero.
constexpr int kPrintingItem = -1;
constexpr int kEncodingItem = -2;
constexpr const char* kContext = "SettingsCentralWidget";

// The tree's keys by item (the "Printing" and "Encoding" parents, then the
// pages; the encoding page's own item is "Magnetic").
const QMap<int, const char*>& itemKeys()
{
    // The texts are translation keys that translateUi looks up in kContext. A page without an
    // entry here is refused by addPage and never reaches the tree or the stack.
    static const QMap<int, const char*> keys = {
        {kPrintingItem, "Printing"},
        {kEncodingItem, "Encoding"},
        {P::RibbonPageID, "Ribbon"},
        {P::CardPageID, "Card"},
        {P::OptimizationPageID, "Resolution and Speed"},
        {P::GraphicalOptionsPageID, "Colors"},
        {P::NoTransferPageID, "No transfer areas"},
        {P::OverlayPageID, "Overlay"},
        {P::RewritePageID, "Rewrite"},
        {P::UvPageID, "UV"},
        {P::LaminationPageID, "Lamination"},
        {P::MagneticEncodingPageID, "Magnetic"},
        {P::ScannerPageID, "Scanner"},
        {P::SecurityPageID, "Security"},
        {P::NetworkPageID, "Network"},
        {P::PrinterPageID, "Printer"},
        {P::RetransfertPageID, "Retransfert"},
    };
    return keys;
}

// The order in which the pages stand in the tree.
const QList<P::PageID> kTreeOrder = {
    P::RibbonPageID,   P::UvPageID,           P::NoTransferPageID,       P::RetransfertPageID,
    P::CardPageID,     P::OptimizationPageID, P::GraphicalOptionsPageID, P::OverlayPageID,
    P::RewritePageID,  P::LaminationPageID,   P::MagneticEncodingPageID, P::ScannerPageID,
    P::SecurityPageID, P::NetworkPageID,      P::PrinterPageID};

// Relies on the numeric order of PageID: an identifier placed between RibbonPageID and UvPageID
// falls under "Printing" by itself. RetransfertPageID is tested apart from that range.
bool underPrinting(int id)
{
    return (id >= P::RibbonPageID && id <= P::UvPageID) || id == P::RetransfertPageID;
}

// Built at the first call, not at program start, and then shared by all windows of this class.
NuvSvgImage& settingsIcon()
{
    static NuvSvgImage image(QStringLiteral(":/icons/settings.svg"), QSize(24, 24));
    return image;
}

NuvSvgImage& cardIcon()
{
    static NuvSvgImage image(QStringLiteral(":/icons/front_card.svg"), QSize(24, 24));
    return image;
}

} // namespace

// The order matters: setupWidget places the pages that createFunctionalWidget made, and
// setInternalConnections needs the widgets of both. As the switch is already connected when it is
// set, a stored advanced mode of true emits SetDisplayAdvancedMode, while false leaves the new box
// unchanged and emits nothing. The current mode is asked for last, once connectToHandler has run,
// so that the answer finds its receiver.
SettingsCentralWidget::SettingsCentralWidget(DeviceHandler& handler, const QString& displayName,
                                             QWidget* parent, Qt::WindowFlags flags)
    : AbstractCentralWidget(handler, parent), _handler(handler), _displayName(displayName)
{
    if (flags != Qt::WindowFlags()) {
        setWindowFlags(windowFlags() | flags);
    }
    createFunctionalWidget(handler);
    setupWidget(handler);
    setInternalConnections();
    _advancedSwitch->setChecked(_advancedMode);
    setMinimumHeight(492);
    translateUi();
    connectToHandler(handler);
    emit AskDisplayAdvancedMode();
}

// Decides which pages exist for this model; addPage later skips the identifiers that have no entry
// in _pages. Six pages and the parameters widget are made for every printer, the others depend on
// the handler. For example, a badge printer that is neither retransfer nor Ethernet gets seven
// pages: the six and the overlay page. The pages have no parent until addPage puts them in the
// stack.
void SettingsCentralWidget::createFunctionalWidget(DeviceHandler& handler)
{
    _pages.insert(P::RibbonPageID, new RibbonPage(handler));
    _pages.insert(P::CardPageID, new CardPage(handler));
    _pages.insert(P::GraphicalOptionsPageID, new GraphicalOptionsPage(handler));
    _pages.insert(P::OptimizationPageID, new OptimizationPage(handler));
    _params = new ParamsWidget(handler, nullptr);
    _pages.insert(P::PrinterPageID, new PrinterPage(handler));
    _pages.insert(P::SecurityPageID, new SecurityPage(handler));
    if (!handler.isRetransfer()) {
        _pages.insert(P::OverlayPageID, new OverlayPage(handler));
    }
    if (handler.isEthernetStandard()) {
        _pages.insert(P::NetworkPageID, new NetworkPage(handler));
    }
    if (!handler.isBadgePrinter()) {
        _pages.insert(P::LaminationPageID, new LaminationPage(handler));
        _pages.insert(P::MagneticEncodingPageID, new MagneticEncodingPage(handler));
        if (handler.isRetransfer()) {
            _pages.insert(P::RetransfertPageID, new RetransfertPage(handler));
            _pages.insert(P::UvPageID, new UvPage(handler));
            _pages.insert(P::NoTransferPageID, new NoTransferPage(handler));
        } else {
            _pages.insert(P::ScannerPageID, new ScannerPage(handler));
            _pages.insert(P::RewritePageID, new RewritePage(handler));
        }
    }
}

void SettingsCentralWidget::setupWidget(DeviceHandler& handler)
{
    setObjectName(QStringLiteral("SettingsCentralWidget"));
    QBoxLayout* main = addMainVLayout();

    _nameLabel = new QLabel(_displayName, this);
    _nameLabel->setObjectName(QStringLiteral("printerName"));
    // A printer's name is its owner's text, never markup.
    _nameLabel->setTextFormat(Qt::PlainText);
    _advancedTitle = new NuvQLabel(this, "Display advanced settings", kContext);
    _advancedTitle->setObjectName(QStringLiteral("advancedSettingsTitle"));
    _advancedTitle->setAlignment(Qt::AlignCenter);
    _advancedSwitch = new QCheckBox(this);
    _advancedSwitch->setObjectName(QStringLiteral("advancedSettingsCheckbox"));
    auto* advancedRow = new QHBoxLayout;
    advancedRow->setContentsMargins(0, 0, 0, 0);
    advancedRow->setSpacing(0);
    advancedRow->addWidget(_advancedSwitch);
    advancedRow->addStretch(0);
    advancedRow->addWidget(_advancedTitle);

    _paramsButton = new NuvIconButton(this, settingsIcon());
    _paramsButton->setObjectName(QStringLiteral("paramsBtn"));
    _testCardButton = new NuvIconButton(this, cardIcon());
    _testCardButton->setObjectName(QStringLiteral("graphCardBtn"));
    for (NuvIconButton* button : {_paramsButton, _testCardButton}) {
        button->setIconSize(QSize(24, 24));
        button->setFixedSize(38, 38);
    }

    auto* header = new QHBoxLayout;
    header->setContentsMargins(16, 13, 9, 13);
    header->addWidget(_nameLabel);
    header->addStretch(1);
    header->addLayout(advancedRow);
    header->addSpacing(8);
    header->addWidget(_paramsButton);
    header->addSpacing(8);
    header->addWidget(_testCardButton);
    header->addSpacing(7);

    // Holds the parameters widget as a pop-up menu: it stays hidden until displayParams places it
    // by its button.
    _optionsDialog = new WindowedDialog(this, false, false, false, false);
    _optionsDialog->addWidget(_params);
    _optionsDialog->hide();

    _tree = new QTreeWidget(this);
    _tree->setObjectName(QStringLiteral("SettingsTableOfContent"));
    _tree->setIndentation(0);
    _tree->setFixedWidth(200);
    _tree->setColumnCount(1);
    _tree->setHeaderHidden(true);
    _tree->setFrameShape(QFrame::NoFrame);
    _stack = new QStackedWidget(this);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 15);
    main->setSpacing(1);
    main->addLayout(header);
    main->addLayout(body);
    body->addSpacing(16);
    body->addWidget(_tree);
    body->addSpacing(16);
    auto* right = new QVBoxLayout;
    auto* frame = new QFrame(this);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->setSpacing(0);
    frameLayout->addWidget(_stack);
    right->addWidget(frame);
    body->addLayout(right, 1);

    // Needs _tree and _stack, which addPage fills.
    setupToC(kTreeOrder);
    // Selecting the item emits no click, so displaySettingsPage does not run here. The ribbon page
    // shows all the same, since it is first in kTreeOrder and a stacked widget displays the first
    // widget it receives.
    if (QTreeWidgetItem* ribbon = _items.value(P::RibbonPageID)) {
        ribbon->setSelected(true);
    }
    _tree->expandAll();
    _tree->setExpandsOnDoubleClick(false);

    _testCard = new GraphicalCardWidget(handler);
    _testCardDialog = new WindowedDialog(this, false, false, false, false);
    _testCardDialog->setWindowFlags(_testCardDialog->windowFlags() | Qt::Dialog);
    _testCardDialog->setModal(true);
    _testCardDialog->addWidget(_testCard);
    _testCardDialog->hide();
    _testCardDialog->resize(895, 360);

    // Read at the end of the set-up; the constructor then puts it on the switch, and
    // GetDisplayAdvancedMode replaces it with the delivered value.
    _advancedMode = NuvManagerSettings::getBoolValue(NuvManagerSettings::DisplayAdvancedMode);
}

// The order of the list becomes the order of both the tree's entries and the stack's pages.
void SettingsCentralWidget::setupToC(const QList<GenericSettingPage::PageID>& ids)
{
    for (const GenericSettingPage::PageID id : ids) {
        addPage(id);
    }
}

// Adds the page's tree item, below a group or at top level, and enters the page in the stack.
// Identifiers whose page was not created for this model are passed over, so callers may give the
// full list.
void SettingsCentralWidget::addPage(GenericSettingPage::PageID id)
{
    GenericSettingPage* page = _pages.value(id);
    if (page == nullptr || !itemKeys().contains(id) || id < 0) {
        return;
    }
    QTreeWidgetItem* item = nullptr;
    if (underPrinting(id)) {
        // The group is created with its first page, so a group without pages never appears. The
        // group's own entry in _itemPages lets displaySettingsPage accept a click on it; the page
        // shown is then chosen among its children.
        if (_printingItem == nullptr) {
            _printingItem = new QTreeWidgetItem(_tree);
            _itemPages.insert(_printingItem, page);
        }
        item = new QTreeWidgetItem(_printingItem);
    } else if (id == P::MagneticEncodingPageID) {
        if (_encodingItem == nullptr) {
            _encodingItem = new QTreeWidgetItem(_tree);
            _itemPages.insert(_encodingItem, page);
        }
        item = new QTreeWidgetItem(_encodingItem);
    } else {
        item = _items.value(id);
        if (item == nullptr) {
            item = new QTreeWidgetItem(_tree);
        }
    }
    _items.insert(id, item);
    _itemPages.insert(item, page);
    // The stack becomes the page's parent and so its owner.
    _stack->addWidget(page);
    page->setTocItem(item);
    // While the colour tour is pending, the "Colors" entry stays disabled; displaySettingsPage
    // enables it when it starts the tour.
    if (id == P::GraphicalOptionsPageID && colourTourPending()) {
        item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
    }
}

// Reads the stored flag anew at each call, after a synchronisation, so the answer can change
// during the window's life. A missing key counts as false, and a printer without colour presets
// has no tour even when the flag is set.
bool SettingsCentralWidget::colourTourPending() const
{
    QSettings* settings = Utils::appSettings();
    Utils::syncAppSettings();
    return settings->value("ColorPresets/HasToLaunchTuto", false).toBool() && _handler.hasColorPresets();
}

// Returns null for a page or group this model lacks; translateUi counts on that to skip it.
QTreeWidgetItem* SettingsCentralWidget::item(int id) const
{
    if (id == kPrintingItem) {
        return _printingItem;
    }
    if (id == kEncodingItem) {
        return _encodingItem;
    }
    return _items.value(id);
}

void SettingsCentralWidget::setInternalConnections()
{
    connect(_tree, &QTreeWidget::itemClicked, this, &SettingsCentralWidget::displaySettingsPage);
    connect(_tree, &QTreeWidget::clicked, this, &SettingsCentralWidget::expandItem);
    connect(_paramsButton, &QPushButton::clicked, this, &SettingsCentralWidget::displayParams);
    connect(_testCardButton, &QPushButton::clicked, this,
            &SettingsCentralWidget::openGraphicalTestCardDialog);
    connect(_params, &ParamsWidget::closeOptionsMenu, this, &SettingsCentralWidget::closeOptionsMenu);
    // The switch only sends the request. The pages change when the mode comes back through
    // GetDisplayAdvancedMode.
    connect(_advancedSwitch, &QCheckBox::toggled, this,
            [this](bool on) { emit SetDisplayAdvancedMode(NuvVariant(on)); });
    connect(_testCard, &GraphicalCardWidget::closeGraphicalCardDialog, _testCardDialog, &QDialog::close);
    if (TutorialManager* tutorial = TutorialManager::get()) {
        connect(tutorial, &TutorialManager::goToColorsPage, this, &SettingsCentralWidget::goToColorsPage);
        connect(tutorial, &TutorialManager::addInteractiveWidgets, this,
                &SettingsCentralWidget::addInteractiveWidget);
    }
}

// The tutorial's signal reaches every settings window, so only the one whose device is named
// registers its tree.
void SettingsCentralWidget::addInteractiveWidget(QString deviceName)
{
    if (deviceName != _handler.getDeviceName()) {
        return;
    }
    if (TutorialManager* tutorial = TutorialManager::get()) {
        tutorial->registerInteractiveWidget(OverlayMaskID::MainWindow, InteractiveWidget::SettingsTree, _tree,
                                            this);
    }
}

void SettingsCentralWidget::connectToHandler(DeviceHandler& handler)
{
    for (const GenericInfos::InfosType type :
         {GenericInfos::IT_DeviceInfos, GenericInfos::IT_GPrintingModeSettingInfos,
          GenericInfos::IT_DisplayAdvancedModeSettingInfos, GenericInfos::IT_DeviceOfflineInfos,
          GenericInfos::IT_GraphicalTestCardSettingInfos}) {
        connectSetting(handler, type, true);
    }
}

// A group shares its first page's entry, so that page is visited twice. The cast holds because
// addPage, which fills _itemPages, stores nothing but GenericSettingPage objects.
void SettingsCentralWidget::resetActivePages()
{
    for (QWidget* page : std::as_const(_itemPages)) {
        static_cast<GenericSettingPage*>(page)->setIsActive(false);
    }
}

// Clears all the pages before setting the new one, so that one page at most is active, also when
// the same page is chosen again.
void SettingsCentralWidget::activate(QWidget* page)
{
    resetActivePages();
    _stack->setCurrentWidget(page);
    static_cast<GenericSettingPage*>(page)->setIsActive(true);
}

// Shows the page of an item; for a group, that of its first child not hidden. If all its children
// are hidden, the current page stays. Clicking "Printing" with the ribbon entry hidden, for
// instance, shows the next visible page below it.
void SettingsCentralWidget::displaySettingsPage(QTreeWidgetItem* item, int /*column*/)
{
    if (item == nullptr || !_itemPages.contains(item)) {
        return;
    }
    if (item->childCount() > 0) {
        for (int i = 0; i < item->childCount(); ++i) {
            QTreeWidgetItem* child = item->child(i);
            if (!child->isHidden()) {
                activate(_itemPages.value(child));
                return;
            }
        }
        return;
    }
    activate(_itemPages.value(item));
    // Reached only through the "Colors" item itself, since the group branch has returned by now.
    if (item == _items.value(P::GraphicalOptionsPageID)) {
        static_cast<GraphicalOptionsPage*>(_itemPages.value(item))->toggleDDMColors();
        TutorialManager* tutorial = TutorialManager::get();
        if (tutorial != nullptr && colourTourPending()) {
            // Enabled before it is made current, because Qt does not select a disabled item. The
            // disconnection comes before the tour starts, so that later goToColorsPage signals no
            // longer move this window.
            item->setFlags(item->flags() | Qt::ItemIsEnabled);
            _tree->setCurrentItem(item);
            disconnect(tutorial, &TutorialManager::goToColorsPage, this,
                       &SettingsCentralWidget::goToColorsPage);
            tutorial->startTutorial(TutorialManager::ColorsConfiguration);
        }
    }
}

void SettingsCentralWidget::expandItem(QModelIndex index)
{
    // The tree draws no branch marks: a group folded under the pointer
    // would hide the very entry whose page the click shows. A click opens a
    // folded group and leaves an open one as it is.
    _tree->expand(index);
}

// Changing the current item emits no itemClicked signal, so the page has to be displayed by a
// direct call.
void SettingsCentralWidget::goToColorsPage()
{
    QTreeWidgetItem* colours = _items.value(P::GraphicalOptionsPageID);
    if (colours == nullptr) {
        return;
    }
    _tree->setCurrentItem(colours);
    displaySettingsPage(colours, 0);
}

void SettingsCentralWidget::displayParams()
{
    // Gives the dialog a screen point on the button's top edge, one pixel in from its left, with
    // the button's height and width to place itself by.
    _optionsDialog->displayWidgetUnderCursor(_paramsButton->mapToGlobal(QPoint(1, 0)),
                                             _paramsButton->frameGeometry().height(),
                                             _paramsButton->frameGeometry().width());
}

void SettingsCentralWidget::closeOptionsMenu()
{
    _optionsDialog->close();
}

// The test card is requested before its dialog is displayed, and the parameters menu is closed
// afterwards.
void SettingsCentralWidget::openGraphicalTestCardDialog()
{
    emit AskGraphicalTestCard();
    _testCardDialog->display();
    _optionsDialog->close();
}

void SettingsCentralWidget::GetDeviceOfflineInfos(const GenericInfos& infos)
{
    const auto* record = dynamic_cast<const DeviceOfflineInfos*>(&infos);
    if (record == nullptr) {
        return;
    }
    // The name is kept as lines joined by newlines, which the plain text label shows as line
    // breaks. Storing it in _displayName lets showName build on the new name later.
    _displayName = splitText50(record->_displayName).join(QLatin1Char('\n'));
    _nameLabel->setText(_displayName);
}

void SettingsCentralWidget::GetDeviceInfos(const GenericInfos& infos)
{
    const auto* device = dynamic_cast<const DeviceInfos*>(&infos);
    if (device == nullptr) {
        return;
    }
    // Both flags are stored first, since updateEncodingItem and showName read them from the
    // members.
    _magneticOption = device->hasMagEnc();
    _laminator = device->hasLaminator();
    updateEncodingItem();
    showName();
}

// Applies the delivered mode to the switch, to every page and to the encoding group, then makes
// sure the tree has a chosen entry.
void SettingsCentralWidget::GetDisplayAdvancedMode(const GenericInfos& infos)
{
    const auto* flag = dynamic_cast<const BoolSettingInfos*>(&infos);
    if (flag == nullptr) {
        return;
    }
    _advancedMode = flag->_value;
    {
        // Without the blocker, setChecked would emit toggled and send the delivered mode back as a
        // new request. The inner braces end the blocking right after the change.
        const QSignalBlocker blocker(_advancedSwitch);
        _advancedSwitch->setChecked(_advancedMode);
    }
    for (GenericSettingPage* page : std::as_const(_pages)) {
        page->setAdvancedMode(_advancedMode);
    }
    updateEncodingItem();
    // With nothing selected, itemClicked is emitted by hand so that the page is shown just as
    // after a real click, and setCurrentItem then marks the entry. An open "Printing" group gives
    // the ribbon entry; a folded one is chosen itself and shows its first visible child.
    if (_tree->selectedItems().isEmpty() && _printingItem != nullptr) {
        QTreeWidgetItem* ribbon = _items.value(P::RibbonPageID);
        if (_printingItem->isExpanded() && ribbon != nullptr) {
            emit _tree->itemClicked(ribbon, 0);
            _tree->setCurrentItem(ribbon);
        } else {
            emit _tree->itemClicked(_printingItem, 0);
            _tree->setCurrentItem(_printingItem, 0, QItemSelectionModel::ClearAndSelect);
        }
    }
}

// The group needs both the magnetic option and the advanced display: with the option but a basic
// display, it is hidden. It is null on badge printers, which have no magnetic page. Must be called
// after a change of either flag.
void SettingsCentralWidget::updateEncodingItem()
{
    if (_encodingItem != nullptr) {
        _encodingItem->setHidden(!(_magneticOption && _advancedMode));
    }
}

// Starts from _displayName each time, so repeated calls never add the suffix twice. A printer
// named "Office" with a laminator reads "Office + Lamination module", the last part translated.
void SettingsCentralWidget::showName()
{
    QString text = _displayName;
    if (_laminator) {
        text += QStringLiteral(" + ") + findTrad("Lamination module", kContext);
    }
    _nameLabel->setText(text);
}

void SettingsCentralWidget::translateUi()
{
    // The label is the first widget setupWidget creates, so a call made before then has nothing to
    // translate and returns.
    if (_nameLabel == nullptr) {
        return;
    }
    showName();
    // Goes through all the keys, groups included, and sets the text only where this model has an
    // item.
    for (auto it = itemKeys().cbegin(); it != itemKeys().cend(); ++it) {
        if (QTreeWidgetItem* treeItem = item(it.key())) {
            treeItem->setText(0, findTrad(it.value(), kContext));
        }
    }
    _paramsButton->setToolTip(findTrad("QVL2_Manager_PrinterSettings_SettingsMgt_Tooltip", kContext));
    _testCardButton->setToolTip(findTrad("QVL2_Manager_PrinterSettings_GraphicalTestCard_Tooltip", kContext));
}
