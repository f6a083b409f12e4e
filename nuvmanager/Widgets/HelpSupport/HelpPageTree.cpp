/*
 * Shows the tree of help entries beside a stack of pages and keeps the two in step. setupEntries
 * creates the items and pages the printer supports and records in _pages which page an item shows;
 * a click looks its item up there. Turning the switch only sends the new value out. The value
 * comes back through GetDisplaySupportTools, which stores it and has updateVisibilities hide or
 * show the entries. Infos about the printer change the name line, and translateUi writes the entry
 * texts again and refits the menu's width.
 */
#include "HelpPageTree.h"

#include "HelpPages.h"
#include "SaveMailTo.h"
#include "TextSplit.h"

#include "DeviceHandler.h"
#include "FunctionalWidget.h"
#include "InfosClasses.h"
#include "NuvTranslatedControls.h"
#include "NuvVariant.h"
#include "SettingInfos.h"
#include "TutorialManager.h"

#include <nuvcommon/NuvManagerSettings.h>

#include <QBoxLayout>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QStackedWidget>
#include <QStyle>
#include <QTreeWidget>

#include <algorithm>
#include <functional>

namespace {

// Must equal the context given to QT_TRANSLATE_NOOP in this file, or the lookup in translated will
// not find the texts.
constexpr const char* kContext = "HelpCentralWidget";
// The menu's width in English; a longer language widens it to its entries.
constexpr int kTreeWidth = 200;
// Room beside the longest entry for the scroll bar's edge and the selection.
constexpr int kTreeSlack = 8;
// The macro only marks the text for the translation tools; showName does the translating.
const char* const kLaminationModule = QT_TRANSLATE_NOOP("HelpCentralWidget", "Lamination module");

// The group is the Entry index of the parent. A group's row must stand before the rows of its
// children, because setupEntries creates the items in this order and needs the parent first.
struct EntryRow
{
    const char* text;
    int group; // -1 for a top entry
};

// By HelpPageTree::Entry.
constexpr EntryRow kEntries[] = {
    {QT_TRANSLATE_NOOP("HelpCentralWidget", "Documentation and videos"), -1},
    {QT_TRANSLATE_NOOP("HelpCentralWidget", "Product informations"), -1},
    {QT_TRANSLATE_NOOP("HelpCentralWidget", "Printer"), HelpPageTree::ProductInfoGroup},
    {QT_TRANSLATE_NOOP("HelpCentralWidget", "Software versions"), HelpPageTree::ProductInfoGroup},
    {QT_TRANSLATE_NOOP("HelpCentralWidget", "Contact"), HelpPageTree::ProductInfoGroup},
    {QT_TRANSLATE_NOOP("HelpCentralWidget", "Maintenance"), -1},
    {QT_TRANSLATE_NOOP("HelpCentralWidget", "Cleaning"), HelpPageTree::MaintenanceGroup},
    {QT_TRANSLATE_NOOP("HelpCentralWidget", "Print head replacement"), HelpPageTree::MaintenanceGroup},
    {QT_TRANSLATE_NOOP("HelpCentralWidget", "QVL2_Manager_Maintenance_PrinterTestsTitle"), -1},
    {QT_TRANSLATE_NOOP("HelpCentralWidget", "QVL2_Manager_Maintenance_PrinterTests_PrintingTestsTitle"),
     HelpPageTree::PrinterTestsGroup},
    {QT_TRANSLATE_NOOP("HelpCentralWidget", "QVL2_Manager_Maintenance_PrinterTests_EncodingTestsTitle"),
     HelpPageTree::PrinterTestsGroup},
    {QT_TRANSLATE_NOOP("HelpCentralWidget", "QVL2_Manager_Maintenance_SupportDiagTitle"), -1},
    {QT_TRANSLATE_NOOP("HelpCentralWidget", "QVL2_Manager_Maintenance_SupportDiag_PrinterComTitle"),
     HelpPageTree::SupportGroup},
    {QT_TRANSLATE_NOOP("HelpCentralWidget", "QVL2_Manager_Maintenance_SupportDiag_PrinterStatusTitle"),
     HelpPageTree::SupportGroup},
    {QT_TRANSLATE_NOOP("HelpCentralWidget", "QVL2_Manager_Maintenance_SupportDiag_MechanicalTestsTitle"),
     HelpPageTree::SupportGroup},
    {QT_TRANSLATE_NOOP("HelpCentralWidget", "QVL2_Manager_Maintenance_SupportDiag_OffsetSettingsTitle"),
     HelpPageTree::SupportGroup},
    {QT_TRANSLATE_NOOP("HelpCentralWidget", "QVL2_Manager_Maintenance_SupportDiag_PrnFileViewerTitle"),
     HelpPageTree::SupportGroup},
    {QT_TRANSLATE_NOOP("HelpCentralWidget", "Event log"), HelpPageTree::SupportGroup},
};
// Checks the number of rows, not their order: two swapped rows would still compile and give
// entries the wrong text.
static_assert(std::size(kEntries) == HelpPageTree::EntryCount);

QString translated(const char* text)
{
    return QCoreApplication::translate(kContext, text);
}

} // namespace

const QMap<GenericInfos::InfosType, int> HelpPageTree::_requestedSettings = {
    {GenericInfos::IT_DisplaySupportToolsSettingInfos, 3},
    {GenericInfos::IT_DeviceOfflineInfos, 1},
    {GenericInfos::IT_DeviceInfos, 1},
};

// The order matters: setupWidget creates the objects that setInternalConnections connects, and the
// request for the support tools setting goes out last, when the connections are in place.
HelpPageTree::HelpPageTree(DeviceHandler& handler, const QString& name, QWidget* parent)
    : ConnectedQWidget(handler, parent), _name(name), _deviceName(handler.getDeviceName())
{
    HelpPageTree::setupWidget(handler);
    setInternalConnections();
    setConnections(_requestedSettings);
    HelpPageTree::translateUi();
    emit AskDisplaySupportTools();
}

void HelpPageTree::setupWidget(DeviceHandler& handler)
{
    setObjectName(QStringLiteral("helpPageTree"));
    addMainVLayout();
    _nameLabel = new NuvQLabelNoTr(this);
    _nameLabel->setObjectName(QStringLiteral("printerName"));
    _nameLabel->setText(_name);

    _switch = new QCheckBox(this);
    _switch->setObjectName(QStringLiteral("advancedSupportToolsCheckbox"));
    _switchLabel = new NuvQLabel(this, "QVL2_Manager_Maintenance_AdvancedToolsToggleLbl", kContext);
    _switchLabel->setObjectName(QStringLiteral("advancedSupportToolsTitle"));
    _switchLabel->setAlignment(Qt::AlignCenter);
    auto* switchRow = new QHBoxLayout;
    switchRow->addWidget(_switch);
    switchRow->addStretch(0);
    switchRow->addWidget(_switchLabel);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(16, 16, 9, 15);
    header->addWidget(_nameLabel);
    header->addStretch(1);
    header->addLayout(switchRow);
    header->addSpacing(6);

    _tree = new QTreeWidget(this);
    _tree->setObjectName(QStringLiteral("HelpsTableOfContent"));
    _tree->setIndentation(0);
    // A starting width; fitTreeWidth sets it again once the entries have their translated texts.
    _tree->setFixedWidth(kTreeWidth);
    _tree->setColumnCount(1);
    _tree->setHeaderHidden(true);
    _tree->setFrameStyle(0);

    auto* right = new QVBoxLayout;
    auto* frame = new QFrame(this);
    auto* frameBox = new QVBoxLayout(frame);
    frameBox->setContentsMargins(0, 0, 0, 0);
    frameBox->setSpacing(0);
    _stack = new QStackedWidget(frame);
    frameBox->addWidget(_stack);
    // Created without a parent; adding it to the frame's layout makes the frame its owner. It sits
    // under the stack, so it is one block shared by the pages and not part of any of them.
    _report = new SaveMailTo(handler, nullptr);
    frameBox->addWidget(_report);
    right->addWidget(frame);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 15);
    body->addSpacing(16);
    body->addWidget(_tree);
    body->addSpacing(16);
    body->addLayout(right, 1);

    mainLayout()->addLayout(header);
    mainLayout()->addLayout(body);

    // Needs _tree, _stack and _report, all of which it uses.
    setupEntries(handler);
    _tree->expandAll();
    _tree->setExpandsOnDoubleClick(false);
    // Holds the stored setting until GetDisplaySupportTools brings a value. Nothing is hidden
    // here; updateVisibilities applies the flag when it next runs.
    _supportTools = NuvManagerSettings::getBoolValue(NuvManagerSettings::DisplaySupportTools);
}

// The two tables below follow the Entry order, as kEntries does, so a new entry needs its row at
// the same place in all three. The pages of all built entries are created during this call, in
// entry order, which is also their order in the stack.
void HelpPageTree::setupEntries(DeviceHandler& handler)
{
    // Group rows are true for every printer, since children are created under their group's item.
    // The encoding tests need a magnetic or contactless encoder, and the offset page needs both
    // default start positions to be other than 0.
    const bool built[EntryCount] = {
        handler.hasDocumentationPage(),
        true,
        true,
        true,
        handler.hasContactPage(),
        true,
        handler.hasCleaning(),
        true,
        true,
        true,
        handler.isMagAvailable() || handler.isContactlessAvailable(),
        true,
        true,
        true,
        true,
        handler.getDefaultStartPositionX() != 0 && handler.getDefaultStartPositionY() != 0,
        true,
        true,
    };
    // The page each child entry shows, made the first time it is needed.
    const std::function<GenericHelpPage*()> makers[EntryCount] = {
        [&] { return new DocumentationVideosPage(handler, nullptr); },
        nullptr,
        [&] { return new PrinterProductInfoPage(handler, nullptr); },
        [&] { return new SoftwareVersionPage(handler, nullptr); },
        [&] { return new ContactPage(handler, nullptr); },
        nullptr,
        [&] { return new CleaningPage(handler, nullptr); },
        [&] { return new PrintHeadReplacementPage(handler, nullptr); },
        nullptr,
        [&] { return new PrintingTestsPage(handler, nullptr); },
        [&] {
            // Kept as well in a member, because setInternalConnections needs the page's own
            // signal.
            _encodingPage = new EncodingTestsPage(handler, nullptr);
            return _encodingPage;
        },
        nullptr,
        [&] { return new PrinterComPage(handler, nullptr); },
        [&] { return new PrinterStatusPage(handler, nullptr); },
        [&] { return new MechanicalTestsPage(handler, nullptr); },
        [&] { return new OffsetSettingsPage(handler, nullptr); },
        [&] { return new PrnViewerPage(handler, nullptr); },
        [&] { return new EventsLogPage(handler, nullptr); },
    };
    for (int e = 0; e < EntryCount; ++e) {
        if (!built[e]) {
            continue;
        }
        const EntryRow& row = kEntries[e];
        auto* item = row.group < 0 ? new QTreeWidgetItem(_tree) : new QTreeWidgetItem(_entries[row.group]);
        // The untranslated key; translateUi replaces it before the constructor ends.
        item->setText(0, QString::fromLatin1(row.text));
        _entries[e] = item;
        if (!makers[e]) {
            continue; // a group: its first child's page, below
        }
        GenericHelpPage* page = makers[e]();
        _stack->addWidget(page);
        _pages.insert(item, page);
        // A group shows the page of its first child.
        if (row.group >= 0 && !_pages.contains(_entries[row.group])) {
            // The first built child wins. The maintenance group shows the cleaning page, or the
            // print head page on a printer without cleaning.
            _pages.insert(_entries[row.group], page);
        }
    }
    // Setting the current item does not emit itemClicked, so displayHelpPage does not run and the
    // stack and report block are set by hand below. Page 0 belongs to the item chosen here:
    // documentation when it is built, else the printer page, which comes next in entry order and
    // has the report block under it.
    if (_entries[DocumentationEntry] != nullptr) {
        _tree->setCurrentItem(_entries[DocumentationEntry]);
    } else {
        _tree->setCurrentItem(_entries[PrinterEntry]);
    }
    _report->setVisible(_entries[DocumentationEntry] == nullptr);
    _stack->setCurrentIndex(0);
}

// One click on an entry emits both tree signals: the first changes the page, the second opens the
// group.
void HelpPageTree::setInternalConnections()
{
    connect(_tree, &QTreeWidget::itemClicked, this, &HelpPageTree::displayHelpPage);
    connect(_tree, &QTreeWidget::clicked, this, &HelpPageTree::expandItem);
    // Null on a printer without the encoding tests entry.
    if (_encodingPage != nullptr) {
        connect(_encodingPage, &EncodingTestsPage::devicesInfosUpdated, this,
                &HelpPageTree::updateVisibilities);
    }
    // _supportTools is left alone here; it changes when the setting comes back to
    // GetDisplaySupportTools.
    connect(_switch, &QCheckBox::toggled, this,
            [this](bool on) { emit SetDisplaySupportTools(NuvVariant(on)); });
    if (TutorialManager* tutorial = TutorialManager::get()) {
        connect(tutorial, &TutorialManager::addInteractiveWidgets, this, &HelpPageTree::addInteractiveWidget);
    }
}

void HelpPageTree::addInteractiveWidget(QString deviceName)
{
    TutorialManager* tutorial = TutorialManager::get();
    // The signal names one printer, and only the tree of that printer registers itself.
    if (tutorial != nullptr && deviceName == _deviceName) {
        tutorial->registerInteractiveWidget(OverlayMaskID::MainWindow, InteractiveWidget::HelpTree, _tree,
                                            this);
    }
}

// The width is measured from the item texts, so it is fitted after they are set. Entries that were
// not built are null and skipped.
void HelpPageTree::translateUi()
{
    for (int e = 0; e < EntryCount; ++e) {
        if (_entries[e] != nullptr) {
            _entries[e]->setText(0, translated(kEntries[e].text));
        }
    }
    fitTreeWidth();
    showName();
}

// With a widest text of 230, margins of 6 and no frame, the width is 230 + 6 + 8 = 244. A widest
// text of 150 would give 164, so the menu keeps its minimum of 200.
void HelpPageTree::fitTreeWidth()
{
    // Every entry counts, shown or hidden with the support tools, so that the
    // menu keeps its width when the switch turns.
    _tree->ensurePolished();
    // The font is read after ensurePolished because a style sheet may change it when the widget is
    // polished.
    const QFontMetrics metrics(_tree->font());
    int widest = 0;
    for (const QTreeWidgetItem* item : _entries) {
        if (item != nullptr) {
            widest = std::max(widest, metrics.horizontalAdvance(item->text(0)));
        }
    }
    // The item view's text margins on each side, as the style draws them.
    const int margins = 2 * (_tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, _tree) + 1);
    _tree->setFixedWidth(std::max(kTreeWidth, widest + margins + 2 * _tree->frameWidth() + kTreeSlack));
}

GenericHelpPage* HelpPageTree::shownPage() const
{
    return qobject_cast<GenericHelpPage*>(_stack->currentWidget());
}

// For a group, the map gives its first child's page. The report block follows the page id and not
// the item, so it appears the same way whether the group or the child was clicked.
void HelpPageTree::displayHelpPage(QTreeWidgetItem* item, int /*column*/)
{
    GenericHelpPage* page = _pages.value(item);
    if (page == nullptr) {
        return;
    }
    _stack->setCurrentWidget(page);
    _report->setVisible(page->pageId() == GenericHelpPage::ProductInfo ||
                        page->pageId() == GenericHelpPage::SoftwareVersion);
}

void HelpPageTree::expandItem(const QModelIndex& index)
{
    // As in the settings tree: no branch marks, so a click never folds the
    // group whose first page it shows; it opens a folded one.
    _tree->expand(index);
}

// Moves away from a page that is about to lose its entry, then hides or shows the entries. Done
// the other way round, the page would stay on screen while its entry was already gone from the
// tree.
void HelpPageTree::updateVisibilities()
{
    GenericHelpPage* shown = shownPage();
    if (!_supportTools && shown != nullptr) {
        // Stays true for a page without blocks, which therefore also gives way to the printer
        // page.
        bool allAdvanced = true;
        for (const FunctionalWidget* block : shown->blocks()) {
            allAdvanced = allAdvanced && block->displayLevel() == 1;
        }
        if (allAdvanced) {
            // Runs displayHelpPage as a click would, which changes the page; the next line moves
            // the selection. The printer entry is built for every printer, so it is not null here.
            emit _tree->itemClicked(_entries[PrinterEntry], 0);
            _tree->setCurrentItem(_entries[PrinterEntry], 0, QItemSelectionModel::ClearAndSelect);
        }
    }
    // A group is hidden by the result of its first child's page, and a hidden group takes its
    // children out of view with it. That page is visited twice, once for each item, with the same
    // mode.
    for (auto it = _pages.cbegin(); it != _pages.cend(); ++it) {
        it.key()->setHidden(it.value()->setAdvancedMode(_supportTools));
    }
}

void HelpPageTree::GetDisplaySupportTools(const GenericInfos& gi)
{
    // Without the blocker, setChecked would emit toggled and send the value just received out
    // again as a new setting.
    const QSignalBlocker blocker(_switch);
    _supportTools = static_cast<const BoolSettingInfos&>(gi)._value;
    _switch->setChecked(_supportTools);
    updateVisibilities();
}

// Called whenever the name, the laminator flag or the language changes. A printer named "Desk"
// with a laminator reads "Desk + Lamination module" in English.
void HelpPageTree::showName()
{
    // The suffix is translated when shown.
    _nameLabel->setText(_laminator ? _name + QStringLiteral(" + ") + translated(kLaminationModule) : _name);
}

void HelpPageTree::GetDeviceInfos(const GenericInfos& gi)
{
    _laminator = static_cast<const DeviceInfos&>(gi).hasLaminator();
    showName();
}

// The cast to a reference throws std::bad_cast when the infos are of another type. The laminator
// flag is cleared, so the suffix stays away until GetDeviceInfos reports a laminator again.
void HelpPageTree::GetDeviceOfflineInfos(const GenericInfos& gi)
{
    const auto& record = dynamic_cast<const DeviceOfflineInfos&>(gi);
    // The name is cut into pieces joined by line breaks, so a long one takes several lines in the
    // label.
    _name = splitText50(record._displayName).join(QLatin1Char('\n'));
    _laminator = false;
    showName();
}
