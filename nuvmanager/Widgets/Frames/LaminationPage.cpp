/*
 * Builds one scrolling tab per lamination module and holds the operator in a modal wait while a
 * reported module's blocks lack values. The constructor builds the blocks, routes their
 * "initialized" signals to checkSettingsInitialized(), and binds the printer infos last.
 * GetLaminationInfos() stores the module count that this check reads, and the check opens or
 * closes the dialog. A cancelled or timed-out wait sets _waitGivenUp, which blocks new dialogs
 * until a refresh or a changed module count clears it. The printing mode and the module count
 * together decide whether the page is offered.
 */
#include "LaminationPage.h"

#include "DeviceHandler.h"
// The settings block's header reaches into its editor.
#include "LaminationEdit.h"
#include "LaminationInfo.h"
#include "LaminationLinks.h"
#include "LaminationParameters.h"
#include "LaminationSettings.h"
#include "ManagerTimer.h"
#include "NuvQTabWidget.h"
#include "SettingInfos.h"

#include <nuvcommon/NuvProgressWidget.h>
#include <nuvcommon/WindowedDialog.h>

#include <QApplication>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QScrollArea>

#include <InfosClasses.h>

namespace {

// Indexed by tab position, so the order must match the insertTab() calls in setupWidget().
constexpr const char* kTabKeys[] = {"Lamination module 1", "Lamination module 2"};
constexpr int kTabFontPointSize = 12;
constexpr int kRibbonPrinting = 0;
constexpr int kRewritablePrinting = 1;

// A module's tab: its blocks in a column over a stretch, scrolling.
QScrollArea* moduleTab(const QList<FunctionalWidget*>& blocks)
{
    // Created without a parent: insertTab() gives it one. setWidget() hands the content to the
    // scroll area, and adding a block to the column moves the block from the page to that content
    // widget.
    auto* scroll = new QScrollArea;
    scroll->setFrameStyle(QFrame::NoFrame);
    // Lets the content follow the width of the viewport; otherwise it would keep its own size when
    // the page is resized.
    scroll->setWidgetResizable(true);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    for (FunctionalWidget* block : blocks) {
        // A block whose settings the printer does not support was never built and arrives here as
        // null.
        if (block != nullptr) {
            column->addWidget(block);
        }
    }
    column->addStretch(1);
    scroll->setWidget(content);
    return scroll;
}

} // namespace

LaminationPage::LaminationPage(DeviceHandler& handler, QWidget* parent)
    : GenericSettingPage(handler, LAMINATION_PAGE, false, parent, NO_MESSAGE), _handler(handler)
{
    setObjectName(QStringLiteral("LaminationPage"));
    // Has to exist before checkSettingsInitialized() runs below, because closePrintingDialog()
    // stops it without a null test.
    _waitTimer = new ManagerTimer(this);
    _waitTimer->setInterval(kWaitTimeout);
    connect(_waitTimer, &ManagerTimer::timeout, this, &LaminationPage::_waitTimedOut);
    connect(&handler, &DeviceHandler::onRefreshLaminationSettings, this, &LaminationPage::_newRoundOfValues);
    // Comes before the list and the connections below, which read the block pointers it fills.
    setupWidget(handler);
    // The links blocks are listed with the others but take no part in the wait: _moduleComplete()
    // does not look at them.
    for (FunctionalWidget* block : std::initializer_list<FunctionalWidget*>{
             _lamination1Info, _lamination1Parameters, _lamination1Settings, _lamination1Links,
             _lamination2Info, _lamination2Parameters, _lamination2Settings, _lamination2Links}) {
        if (block != nullptr) {
            _functionalWidgets.append(block);
        }
    }
    // Every built block of a module re-evaluates the wait when it has
    // handled a value; a block that was not built is not waited for.
    if (_lamination1Settings != nullptr) {
        // Each module has its own signal, but all of them lead to the same slot. That slot looks
        // at every reported module afresh, so the order in which blocks finish does not matter.
        connect(_lamination1Settings, &LaminationSettings::settingLam1Initialized, this,
                &LaminationPage::checkSettingsInitialized);
    }
    if (_lamination1Parameters != nullptr) {
        connect(_lamination1Parameters, &LaminationParameters::settingLam1Initialized, this,
                &LaminationPage::checkSettingsInitialized);
    }
    if (_lamination1Info != nullptr) {
        connect(_lamination1Info, &LaminationInfo::settingLam1Initialized, this,
                &LaminationPage::checkSettingsInitialized);
    }
    if (_lamination2Settings != nullptr) {
        connect(_lamination2Settings, &LaminationSettings::settingLam2Initialized, this,
                &LaminationPage::checkSettingsInitialized);
    }
    if (_lamination2Parameters != nullptr) {
        connect(_lamination2Parameters, &LaminationParameters::settingLam2Initialized, this,
                &LaminationPage::checkSettingsInitialized);
    }
    if (_lamination2Info != nullptr) {
        connect(_lamination2Info, &LaminationInfo::settingLam2Initialized, this,
                &LaminationPage::checkSettingsInitialized);
    }
    // The module count is still 0 at this point, so this call only makes sure that no wait is
    // open.
    checkSettingsInitialized();
    // Bound after the tabs exist, because GetLaminationInfos() uses _tabWidget without testing it.
    connectSetting(handler, GenericInfos::IT_StatusInfos, true);
    connectSetting(handler, GenericInfos::IT_DeviceInfos, true);
    connectSetting(handler, GenericInfos::IT_LaminationInfos, false);
    connectSetting(handler, GenericInfos::IT_GPrintingModeSettingInfos, false);
}

// Builds both tabs whatever the printer has; GetLaminationInfos() later shows those that match the
// reported count. An unsupported block keeps its null pointer, which the rest of the page reads as
// "not built".
void LaminationPage::setupWidget(DeviceHandler& handler)
{
    _tabWidget = new NuvQTabWidget(this);
    _tabWidget->setTabBarAutoHide(true);
    _tabWidget->setTabsClosable(false);

    if (FunctionalWidget::checkSettingsAvailability(handler, Lamination1Info::_requestedSettings)) {
        _lamination1Info = new Lamination1Info(handler, this);
        _lamination1Info->setLineVisible(false);
    }
    if (FunctionalWidget::checkSettingsAvailability(handler, Lamination1Settings::_requestedSettings)) {
        _lamination1Settings = new Lamination1Settings(handler, this);
    }
    if (FunctionalWidget::checkSettingsAvailability(handler, Lamination1Parameters::_requestedSettings)) {
        _lamination1Parameters = new Lamination1Parameters(handler, this);
    }
    // Built without an availability check, so the tab has at least this block.
    _lamination1Links = new LaminationLinks(handler, 1, this);
    _tabWidget->insertTab(
        0, moduleTab({_lamination1Info, _lamination1Settings, _lamination1Parameters, _lamination1Links}),
        QCoreApplication::translate("LaminationPage", kTabKeys[0]));

    if (FunctionalWidget::checkSettingsAvailability(handler, Lamination2Info::_requestedSettings)) {
        _lamination2Info = new Lamination2Info(handler, this);
        _lamination2Info->setLineVisible(false);
    }
    if (FunctionalWidget::checkSettingsAvailability(handler, Lamination2Settings::_requestedSettings)) {
        _lamination2Settings = new Lamination2Settings(handler, this);
    }
    if (FunctionalWidget::checkSettingsAvailability(handler, Lamination2Parameters::_requestedSettings)) {
        _lamination2Parameters = new Lamination2Parameters(handler, this);
    }
    _lamination2Links = new LaminationLinks(handler, 2, this);
    _tabWidget->insertTab(
        1, moduleTab({_lamination2Info, _lamination2Settings, _lamination2Parameters, _lamination2Links}),
        QCoreApplication::translate("LaminationPage", kTabKeys[1]));

    mainLayout()->addWidget(_tabWidget);
    translateUi();
}

void LaminationPage::translateUi()
{
    GenericSettingPage::translateUi();
    // Lets the method be called before setupWidget() has made the tabs.
    if (_tabWidget == nullptr) {
        return;
    }
    // The tab width is measured from the translated text at this size, so a longer translation
    // gets a wider tab.
    QFont font = QApplication::font();
    font.setPointSize(kTabFontPointSize);
    const QFontMetrics metrics(font);
    // The second bound keeps the index inside kTabKeys, which has two entries, even if more tabs
    // were added.
    for (int tab = 0; tab < _tabWidget->count() && tab < 2; ++tab) {
        const QString text = QCoreApplication::translate("LaminationPage", kTabKeys[tab]);
        _tabWidget->setTabWidth(tab, metrics.horizontalAdvance(text));
        _tabWidget->setTabText(tab, text);
    }
}

// A block that was not built counts as complete. For example, with no parameters block and an
// initialized information block, the result depends on the settings block alone. Any number other
// than 1 is taken as module 2.
bool LaminationPage::_moduleComplete(int module) const
{
    // The blocks of the two modules are different classes, so one side is cast to the shared base
    // to give the conditional a common type.
    const LaminationSettings* settings =
        module == 1 ? static_cast<const LaminationSettings*>(_lamination1Settings) : _lamination2Settings;
    const LaminationParameters* parameters =
        module == 1 ? static_cast<const LaminationParameters*>(_lamination1Parameters)
                    : _lamination2Parameters;
    const LaminationInfo* info =
        module == 1 ? static_cast<const LaminationInfo*>(_lamination1Info) : _lamination2Info;
    return (settings == nullptr || settings->isSettingsInit()) &&
           (parameters == nullptr || parameters->isSettingsInit()) &&
           (info == nullptr || info->isSettingsInit());
}

void LaminationPage::checkSettingsInitialized()
{
    // Also ends a wait that was opened while the printer still reported a module.
    if (_laminatorCount <= 0) {
        closePrintingDialog();
        return;
    }
    // With one module reported, the second module's blocks are ignored even though they may exist;
    // with two, both have to be complete.
    const bool complete = _moduleComplete(1) && (_laminatorCount < 2 || _moduleComplete(2));
    if (complete) {
        closePrintingDialog();
    } else {
        displayPrintingDialog();
    }
}

void LaminationPage::displayPrintingDialog()
{
    // Blocks report one by one, so this runs repeatedly during a single wait. The test for an open
    // dialog keeps a second one from appearing and the timer from starting over.
    if (!_isActive || _printingDialog != nullptr || _waitGivenUp) {
        return;
    }
    _printingDialog = new WindowedDialog(this, false, false, false, false);
    // The dialog has a parent, so it needs this flag to be a window of its own instead of being
    // drawn inside the page. It is set before display() because changing the flags hides a widget.
    _printingDialog->setWindowFlags(_printingDialog->windowFlags() | Qt::Dialog);
    _printingDialog->setModal(true);
    // The operator may go on without the values still missing.
    _printingProgress = new NuvProgressWidget(true, 0, 100, true, nullptr);
    connect(_printingProgress, &NuvProgressWidget::close, this, &LaminationPage::_giveUpWait);
    _printingDialog->addWidget(_printingProgress);
    _printingDialog->display();
    _waitTimer->start();
}

void LaminationPage::closePrintingDialog()
{
    _waitTimer->stop();
    if (_printingDialog == nullptr) {
        return;
    }
    _printingDialog->close();
    // Deleted later, not at once, because this can run inside the progress widget's own close
    // signal, by way of _giveUpWait(). Clearing the pointers lets the next wait open.
    _printingProgress->deleteLater();
    _printingDialog->deleteLater();
    _printingProgress = nullptr;
    _printingDialog = nullptr;
}

void LaminationPage::_waitTimedOut()
{
    // The values the dialog waits for did not all come within a request's
    // time-out: the operator gets the page back.
    _giveUpWait();
}

void LaminationPage::_giveUpWait()
{
    // The values still missing would open the wait again at once; none
    // opens until the next round of values.
    _waitGivenUp = true;
    closePrintingDialog();
}

void LaminationPage::_newRoundOfValues()
{
    _waitGivenUp = false;
}

void LaminationPage::GetStatusInfos(const GenericInfos& infos)
{
    const auto* status = dynamic_cast<const StatusInfos*>(&infos);
    if (status == nullptr) {
        return;
    }
    // Assumes nothing about modules: the whole page is greyed while the printer is off.
    setEnabled(!status->isPrinterOFF());
    // _hasLaminator changes only in GetLaminationInfos(). Until those infos arrive, each status
    // that disagrees with it asks again.
    if (status->hasLam() && !_hasLaminator) {
        emit AskLaminationInfos();
        emit AskDeviceInfos();
        _handler.refreshLaminationSettings();
    } else if (_hasLaminator && !status->hasLam()) {
        emit AskLaminationInfos();
        emit AskDeviceInfos();
    }
}

void LaminationPage::GetLaminationInfos(const GenericInfos& infos)
{
    const auto* lamination = dynamic_cast<const LaminationInfos*>(&infos);
    if (lamination == nullptr) {
        return;
    }
    const int modules = lamination->laminatorCount();
    if (modules != _laminatorCount) {
        // Other modules, other values to wait for.
        _newRoundOfValues();
    }
    _hasLaminator = modules > 0;
    _laminatorCount = modules;
    // The same condition as at the end of GetGPrintingMode(), so the two infos may arrive in
    // either order.
    setIsOptionEnabled(modules >= 1 && !_rewritableMode);
    if (modules == 0) {
        _tabWidget->hide();
        _tabWidget->setEnabled(false);
    } else if (modules == 1 || modules == 2) {
        _tabWidget->show();
        _tabWidget->setEnabled(true);
        _tabWidget->setTabVisible(0, true);
        _tabWidget->setTabEnabled(0, true);
        _tabWidget->setTabVisible(1, modules == 2);
        _tabWidget->setTabEnabled(1, modules == 2);
        _tabWidget->setTabBarAutoHide(true);
    }
}

void LaminationPage::GetGPrintingMode(const GenericInfos& infos)
{
    const auto* mode = dynamic_cast<const EnumSettingInfos*>(&infos);
    if (mode == nullptr) {
        return;
    }
    const GenericInfos::InfosType type = infos.getInfosType();
    int value = kRibbonPrinting;
    // A type with no entry counts as initialized and uses the current value; only an entry set to
    // false selects the default, once.
    if (!_initializedSettings.value(type, true)) {
        // The first delivery after binding is judged by the default.
        _initializedSettings.insert(type, true);
        value = mode->_enumDefaultValue;
    } else {
        value = mode->_enumValue;
    }
    // Only the value 1 means rewritable. With one module present, 1 withdraws the page and 0
    // offers it again.
    _rewritableMode = value == kRewritablePrinting;
    setIsOptionEnabled(!_rewritableMode && _hasLaminator);
}
