/*
 * Builds a wizard's frame and moves it from page to page. A page's id, its place in _pages and its
 * row in _rows are the same number, given by addPage, and moves, row hiding and translation rely
 * on that. Next does not move by itself: it asks the current page to act, and a result of 0 makes
 * the move, while Back moves at once. _currentPage, _connectedPage and _markedRow are brought into
 * step by activatePage followed by selectRow. Leaving or finishing calls the concrete wizard's
 * hook, then resets the frame unless the wizard is standalone.
 */
#include "GenericWizardWidget.h"

#include "DeviceHandler.h"
#include "ExitWizardDialogWidget.h"
#include "GenericWizardStep.h"
#include "ManagerLog.h"
#include "PrinterModelCode.h"
#include "WizardManager.h"

#include <nuvcommon/HelpTables.h>
#include <nuvcommon/NuvManagerSettings.h>
#include <nuvcommon/WindowedDialog.h>

#include <QBoxLayout>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QUrl>

#include <algorithm>

namespace {

constexpr const char* kContext = "GenericWizardWidget";
// The item data role under which a tree row carries its page's id, so that translateUi can get
// from a row back to its page.
constexpr int kIdRole = Qt::UserRole + 1;
// The step list's width in English, and the most a longer language takes
// from the pages beside it.
constexpr int kStepsWidth = 250;
constexpr int kStepsMaxWidth = 340;
// The style sheet's 16-pixel left padding of a step, and as much room on its
// right for the item's margins and the mark's rounded end.
constexpr int kStepPadding = 32;

// For log lines only. It accepts a null step, since addPage and activatePage log before they test
// their argument.
QString titleOf(const GenericWizardStep* step)
{
    return step != nullptr && step->titleLabel() != nullptr ? step->titleLabel()->text()
                                                            : QStringLiteral("NULL");
}

// The object name and the "highlight" property are there for style sheet selectors to match, so
// they are set before the button is first shown. The text is left to translateUi.
QPushButton* newButton(QWidget* parent, const char* name, bool highlight)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setProperty("highlight", highlight);
    return button;
}

} // namespace

// The order matters: translateUi and setInternalConnections use the widgets that setupWidget
// creates. No page exists yet and the concrete class is not built, so the wizard has to call
// translateUi again once its pages and its translator are set.
GenericWizardWidget::GenericWizardWidget(DeviceHandler& handler, const char* titleKey,
                                         const char* subtitleKey, QWidget* parent)
    : ConnectedQWidget(handler, parent), _handler(&handler), _titleKey(titleKey), _subtitleKey(subtitleKey)
{
    setupWidget(handler);
    translateUi();
    setInternalConnections();
}

GenericWizardWidget::~GenericWizardWidget() = default;

// Calls getWizardName, which is pure virtual here, so it must not be used from this class's
// constructor or from what that constructor runs.
void GenericWizardWidget::log(const QString& operation, const QString& details) const
{
    const QString printer = _handler != nullptr ? _handler->getDeviceName() : QStringLiteral("NULL");
    managerLog(Poco::Message::PRIO_DEBUG,
               "[" + printer + "][" + getWizardName() + "] " + operation + " " + details);
}

void GenericWizardWidget::setupWidget(DeviceHandler& handler)
{
    QVBoxLayout* main = addMainVLayout();
    main->setContentsMargins(7, 0, 24, 24);

    auto* titleRow = new QHBoxLayout;
    auto* titles = new QVBoxLayout;
    // With the outer layout's 7 pixels the titles start 7 + 17 = 24 pixels from the left edge, the
    // same as the right margin.
    titles->setContentsMargins(17, 0, 0, 10);
    _titleLabel = new QLabel(this);
    _titleLabel->setObjectName("wizardTitle");
    titles->addWidget(_titleLabel);
    titles->addSpacing(12);
    _subtitleLabel = new QLabel(this);
    _subtitleLabel->setObjectName("wizardSubTitle");
    titles->addWidget(_subtitleLabel);
    titleRow->addLayout(titles);
    titleRow->addStretch(1);
    main->addLayout(titleRow);

    auto* body = new QHBoxLayout;
    body->addSpacing(16);
    _tree = new QTreeWidget(this);
    _tree->setObjectName("wizardTreeWidgetSteps");
    _tree->setIndentation(0);
    _tree->setColumnCount(1);
    _tree->setHeaderHidden(true);
    _tree->setFrameStyle(0);
    _tree->setFixedWidth(kStepsWidth);
    // The list shows where the wizard is; it is no way to move: neither a
    // click nor a key takes the mark from the current page's step.
    _tree->setSelectionMode(QAbstractItemView::NoSelection);
    _tree->setFocusPolicy(Qt::NoFocus);
    body->addWidget(_tree);
    body->addSpacing(16);
    auto* column = new QVBoxLayout;
    _stack = new QStackedWidget(this);
    column->addWidget(_stack, 1);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    // Without help links the button is not created and _helpButton stays null, which is why
    // translateUi and setInternalConnections test it.
    if (handler.hasHelpLinks()) {
        _helpButton = newButton(this, "wizardHelpButton", false);
        buttons->addWidget(_helpButton);
        buttons->addSpacing(12);
    }
    _exitButton = newButton(this, "wizardQuitButton", false);
    buttons->addWidget(_exitButton);
    buttons->addStretch(1);
    _backButton = newButton(this, "wizardBackButton", false);
    buttons->addWidget(_backButton);
    buttons->addSpacing(12);
    _nextButton = newButton(this, "wizardNextButton", true);
    buttons->addWidget(_nextButton);
    buttons->addSpacing(12);
    // Shares the Next button's object name, so a style rule by name fits both; a search by that
    // name cannot tell them apart. activatePage shows one of the two and hides the other.
    _finishButton = newButton(this, "wizardNextButton", true);
    buttons->addWidget(_finishButton);
    column->addLayout(buttons);
    body->addLayout(column, 1);
    main->addLayout(body, 1);

    _exitDialog = new WindowedDialog(this, false, false, false, false);
    // Qt::Dialog makes this a window of its own although the frame is its parent. Being modal, it
    // keeps the wizard's buttons from being pressed while the question is open.
    _exitDialog->setWindowFlags(_exitDialog->windowFlags() | Qt::Dialog);
    _exitDialog->setModal(true);
    _exitWidget = new ExitWizardDialogWidget;
    _exitWidget->setObjectName("exitWizardDialog");
    _exitDialog->addWidget(_exitWidget);
    _exitDialog->hide();
}

void GenericWizardWidget::translateUi()
{
    _exitButton->setText(findTrad("Exit the wizard", kContext));
    if (_helpButton != nullptr) {
        _helpButton->setText(findTrad("Help", kContext));
    }
    _backButton->setText(findTrad("Previous", kContext));
    _nextButton->setText(findTrad("GEN_Next", "CommonTranslate"));
    _finishButton->setText(findTrad("Finish", kContext));
    // Rows are matched to pages by the stored id. The page is translated first because the row
    // copies its text from the page's title label.
    for (QTreeWidgetItem* row : _rows) {
        const int id = row->data(0, kIdRole).toInt();
        for (GenericWizardStep* page : _pages) {
            if (page->getId() == id) {
                page->translateUi();
                row->setText(0, page->titleLabel() != nullptr ? page->titleLabel()->text() : QString());
                break;
            }
        }
    }
    // The title keys belong to the concrete wizard, so they are looked up under the translator
    // object's class name. Until a translator is set, both labels keep the text they have.
    if (const QObject* translator = objectTranslator()) {
        const char* context = translator->metaObject()->className();
        _titleLabel->setText(findTrad(_titleKey, context));
        _subtitleLabel->setText(findTrad(_subtitleKey, context));
    }
    fitStepsWidth();
}

void GenericWizardWidget::fitStepsWidth()
{
    // As wide as the longest step's title in bold, as the step shown is
    // marked, between the English width and the most the pages can spare: a
    // fixed width cut the longer languages' titles.
    _tree->ensurePolished();
    // Read after ensurePolished, because a style sheet's font reaches the widget when it is
    // polished; measuring earlier could use the wrong font.
    QFont bold = _tree->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    int widest = 0;
    for (const QTreeWidgetItem* row : _rows) {
        widest = std::max(widest, metrics.horizontalAdvance(row->text(0)));
    }
    // With a frame width of 0, a widest title of 200 pixels needs 232 and gets the minimum of 250,
    // one of 260 gets 292, and one of 330 needs 362 but is held to 340. With no rows the result is
    // 250.
    const int needed = widest + kStepPadding + 2 * _tree->frameWidth();
    _tree->setFixedWidth(std::clamp(needed, kStepsWidth, kStepsMaxWidth));
}

void GenericWizardWidget::setInternalConnections()
{
    // The buttons act on pressed, so a handler runs as the mouse button goes down, without waiting
    // for its release.
    connect(_backButton, &QPushButton::pressed, this, &GenericWizardWidget::onBackPressed);
    connect(_nextButton, &QPushButton::pressed, this, &GenericWizardWidget::onNextPressed);
    // Exit only opens the question. The wizard is left when the dialog's own widget emits
    // exitWizard, which leads to onAbort.
    connect(_exitButton, &QPushButton::pressed, _exitDialog, &WindowedDialog::display);
    connect(_finishButton, &QPushButton::pressed, this, &GenericWizardWidget::onFinished);
    if (_helpButton != nullptr) {
        connect(_helpButton, &QPushButton::pressed, this, &GenericWizardWidget::helpClicked);
    }
    connect(_exitWidget, &ExitWizardDialogWidget::exitWizard, this, &GenericWizardWidget::onAbort);
    connect(_exitWidget, &ExitWizardDialogWidget::stayOnWizard, _exitDialog, &QDialog::close);
}

// Appends the page to the stack, the tree and the chain of next and previous links. Pages must be
// added in the order they are to be walked through, as there is no way here to insert one between
// two others.
void GenericWizardWidget::addPage(GenericWizardStep* step)
{
    log("addPage", "step=" + titleOf(step) + QStringLiteral(" firstPage=%1").arg(_pages.isEmpty()));
    if (step == nullptr) {
        return;
    }
    // The stack becomes the page's parent and so its owner; _pages holds plain pointers to it.
    _stack->addWidget(step);
    // Taken before the page is appended, so the first page gets 0 and the id equals the index in
    // both lists.
    step->setId(int(_pages.size()));
    step->setWizardName(getWizardName());
    auto* row = new QTreeWidgetItem(_tree);
    row->setText(0, step->titleLabel() != nullptr ? step->titleLabel()->text() : QString());
    row->setData(0, kIdRole, step->getId());
    if (!_pages.isEmpty()) {
        _pages.last()->setNextPage(step);
        step->setPreviousPage(_pages.last());
        row->setFlags(row->flags() & ~Qt::ItemIsEnabled);
    } else {
        _stack->setCurrentWidget(step);
        step->setPreviousPage(nullptr);
        // Sets the flag alone. The fuller setAsCurrentPage(true) is left to activatePage, as are
        // the signal connections and the buttons.
        step->_currentPage = true;
        _tree->setCurrentItem(row, 0, QItemSelectionModel::ClearAndSelect);
        _markedRow = 0;
    }
    // The last page added ends the chain; activatePage reads a null next page as the sign to show
    // Finish instead of Next.
    step->setNextPage(nullptr);
    _pages.append(step);
    _rows.append(row);
    fitStepsWidth();
}

// Hides the row and nothing more: the page stays in _pages and in the links of its neighbours. The
// move methods look at the row's hidden flag when they choose a target.
void GenericWizardWidget::setStepVisibility(GenericWizardStep* step, bool visible)
{
    if (step == nullptr || step->getId() < 0 || step->getId() >= _rows.size()) {
        return;
    }
    _rows.at(step->getId())->setHidden(!visible);
}

void GenericWizardWidget::connectPage(GenericWizardStep* step)
{
    // Unique: a page activated again (after Back or a reinitialisation)
    // must not reach the frame twice, or one result would move two pages.
    const auto unique = Qt::UniqueConnection;
    // Qt's unique connections work with pointers to member functions, so a lambda cannot take the
    // place of one of these slots.
    connect(step, &GenericWizardStep::allActionsDone, this, &GenericWizardWidget::enableNextButton, unique);
    // onActionDone is virtual, so a concrete wizard's override receives the result through this
    // same connection.
    connect(step, &GenericWizardStep::doActionResult, this, &GenericWizardWidget::onActionDone, unique);
    connect(step, &GenericWizardStep::goToNextPage, this, &GenericWizardWidget::onNextPressed, unique);
    connect(step, &GenericWizardStep::disableBackBtn, this, &GenericWizardWidget::onDisableBackBtn, unique);
    connect(step, &GenericWizardStep::enableBackBtn, this, &GenericWizardWidget::onEnableBackBtn, unique);
    connect(step, &GenericWizardStep::disableExitBtn, this, &GenericWizardWidget::onDisableExitBtn, unique);
    connect(step, &GenericWizardStep::enableExitBtn, this, &GenericWizardWidget::onEnableExitBtn, unique);
    connect(step, &GenericWizardStep::disableSteps, this, &GenericWizardWidget::onDisableSteps, unique);
    connect(step, &GenericWizardStep::enableSteps, this, &GenericWizardWidget::onEnableSteps, unique);
    _connectedPage = step;
}

// The counterpart of connectPage: a signal added there has to be added here too, or a page that
// was left could still work the buttons. Naming each pair leaves connections made by other objects
// untouched.
void GenericWizardWidget::disconnectPage(GenericWizardStep* step)
{
    if (step == nullptr) {
        return;
    }
    disconnect(step, &GenericWizardStep::allActionsDone, this, &GenericWizardWidget::enableNextButton);
    disconnect(step, &GenericWizardStep::doActionResult, this, &GenericWizardWidget::onActionDone);
    disconnect(step, &GenericWizardStep::goToNextPage, this, &GenericWizardWidget::onNextPressed);
    disconnect(step, &GenericWizardStep::disableBackBtn, this, &GenericWizardWidget::onDisableBackBtn);
    disconnect(step, &GenericWizardStep::enableBackBtn, this, &GenericWizardWidget::onEnableBackBtn);
    disconnect(step, &GenericWizardStep::disableExitBtn, this, &GenericWizardWidget::onDisableExitBtn);
    disconnect(step, &GenericWizardStep::enableExitBtn, this, &GenericWizardWidget::onEnableExitBtn);
    disconnect(step, &GenericWizardStep::disableSteps, this, &GenericWizardWidget::onDisableSteps);
    disconnect(step, &GenericWizardStep::enableSteps, this, &GenericWizardWidget::onEnableSteps);
    if (_connectedPage == step) {
        _connectedPage = nullptr;
    }
}

void GenericWizardWidget::activatePage(GenericWizardStep* step)
{
    log("activatePage", titleOf(step));
    if (step == nullptr) {
        return;
    }
    // A page left by Back or by a reinitialisation no longer drives the
    // frame.
    if (_connectedPage != nullptr && _connectedPage != step) {
        disconnectPage(_connectedPage);
    }
    // The page is current and connected before reinitPage and setAsCurrentPage run, so that
    // signals it emits from them reach the frame and are taken for the right page.
    _currentPage = step;
    connectPage(step);
    step->reinitPage();
    // disconnectPage does not drop this connection, so on a second visit it is the unique flag
    // that keeps one exitWizard from calling onAbort twice.
    connect(step, &GenericWizardStep::exitWizard, this, &GenericWizardWidget::onAbort, Qt::UniqueConnection);

    // Visibility is settled before setAsCurrentPage below. A last page that reports
    // allActionsDone(true) from there has Exit hidden by enableNextButton, and setting it later
    // would show Exit again.
    const bool hasNext = step->getNextPage() != nullptr;
    _finishButton->setVisible(!hasNext);
    // isHidden tells whether the button itself was hidden, even while the whole frame is not on
    // screen, where isVisible would be false. Exit comes back here after enableNextButton hid it
    // on a last page.
    _exitButton->setVisible(hasNext || !_finishButton->isHidden());
    _nextButton->setVisible(hasNext);
    _backButton->setVisible(step->getPreviousPage() != nullptr);

    step->setAsCurrentPage(true);
    _stack->setCurrentWidget(step);
}

// Sets _currentPage and leaves signals and buttons as they are; until activatePage is called, a
// page's result does not reach the frame. Returns null for a wizard without pages.
GenericWizardStep* GenericWizardWidget::initFirstPage()
{
    _currentPage = _pages.isEmpty() ? nullptr : _pages.first();
    return _currentPage;
}

// Judged by position: of three pages, index 2 is the finish page. With no pages the answer is true
// for anything, null included. enableNextButton relies on it, while activatePage goes by the
// next-page link.
bool GenericWizardWidget::isAFinishPage(GenericWizardStep* step)
{
    return _pages.isEmpty() || _pages.indexOf(step) == _pages.size() - 1;
}

// Help is left out, so it stays usable during an action. Enabling does not recall earlier states:
// a Back button that the page had disabled is enabled too.
void GenericWizardWidget::setActionButtonsEnabled(bool enabled)
{
    for (QPushButton* button : {_exitButton, _backButton, _nextButton, _finishButton}) {
        button->setEnabled(enabled);
    }
}

int GenericWizardWidget::currentRow() const
{
    return _markedRow;
}

void GenericWizardWidget::selectRow(int row)
{
    if (row < 0 || row >= _rows.size()) {
        return;
    }
    QTreeWidgetItem* item = _rows.at(row);
    // Replaces the row's flags instead of adding to them, so after the next steps it is selectable
    // and enabled and nothing else. addPage left the row disabled unless it was the first.
    item->setFlags(Qt::ItemIsSelectable);
    item->setSelected(true);
    item->setFlags(item->flags() | Qt::ItemIsEnabled);
    // The explicit command goes to the selection model, so the mark moves although the view's
    // NoSelection mode keeps the user from selecting.
    _tree->setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect);
    _markedRow = row;
}

void GenericWizardWidget::onNextPressed()
{
    log("onNextPressed");
    if (_currentPage == nullptr) {
        return;
    }
    // Locked before doAction, because a page may answer at once: onActionDone would then unlock
    // the buttons first and a later lock would stay. A page with an action has to emit
    // doActionResult, or the buttons remain disabled.
    if (_currentPage->hasAction()) {
        setActionButtonsEnabled(false);
    }
    _currentPage->doAction();
}

void GenericWizardWidget::onActionDone(int result)
{
    log("onActionDone", QStringLiteral("result=%1").arg(result));
    GenericWizardStep* page = _currentPage;
    if (page == nullptr) {
        return;
    }
    // Done before the result is looked at, so that after a failure the user can try again, go back
    // or leave.
    if (page->hasAction()) {
        setActionButtonsEnabled(true);
    }
    if (result != 0) {
        return;
    }
    int row = currentRow();
    GenericWizardStep* target = nullptr;
    // An index given by the page wins over the hidden-row test. Otherwise, from page 1 on row 1
    // with row 2 hidden, the target is page 3 and the row 3; with row 2 shown it is the linked
    // next page and row 2. An index outside _pages gives null.
    if (page->hasNextIndex()) {
        target = _pages.value(page->nextIndex(), nullptr);
        row = page->nextIndex();
    } else if (row >= 0 && row + 1 < _rows.size() && _rows.at(row + 1)->isHidden()) {
        target = _pages.value(page->getId() + 2, nullptr);
        row += 2;
    } else {
        target = page->getNextPage();
        row += 1;
    }
    if (target == nullptr) {
        // Nowhere to go (the last page, or a hidden row at the end): the
        // page stays as it is.
        log("onActionDone", "no page to go to");
        return;
    }
    // Kept now because selectRow overwrites _markedRow, and the row being left still has to be
    // greyed afterwards.
    const int left = currentRow();
    page->setAsCurrentPage(false);
    disconnectPage(page);
    activatePage(target);
    // The target may ask to be marked on another row than its own: row 2 with an offset of 1 marks
    // row 3.
    selectRow(row + target->treeRowOffset());
    if (left >= 0) {
        _rows.at(left)->setFlags(_rows.at(left)->flags() & ~Qt::ItemIsEnabled);
    }
}

void GenericWizardWidget::onBackPressed()
{
    log("onBackPressed");
    GenericWizardStep* page = _currentPage;
    if (page == nullptr) {
        return;
    }
    page->setAsCurrentPage(false);
    const int left = currentRow();
    // There is no row before row 0. The test also keeps the look at row - 1 below within the list.
    if (left < 1) {
        return;
    }
    int row = left;
    GenericWizardStep* target = nullptr;
    // The same choice as in onActionDone, backwards: from page 3 on row 3 with row 2 hidden, the
    // target is page 1 on row 1. If row 0 is the hidden one, page 1 gives index -1 and so a null
    // target.
    if (page->hasPreviousIndex()) {
        target = _pages.value(page->previousIndex(), nullptr);
        row = page->previousIndex();
    } else if (_rows.at(row - 1)->isHidden()) {
        target = _pages.value(page->getId() - 2, nullptr);
        row -= 2;
    } else {
        target = page->getPreviousPage();
        row -= 1;
    }
    if (target == nullptr) {
        // The page was left not current: make it current again.
        page->setAsCurrentPage(true);
        return;
    }
    activatePage(target);
    selectRow(row);
    _rows.at(left)->setFlags(_rows.at(left)->flags() & ~Qt::ItemIsEnabled);
}

void GenericWizardWidget::reinitWizard()
{
    log("reinitWizard");
    // activatePage reinitialises page 0 once more below, so a page's reinitPage must bear being
    // called twice in a row.
    for (GenericWizardStep* page : _pages) {
        page->reinitPage();
    }
    if (_pages.isEmpty()) {
        return;
    }
    activatePage(_pages.first());
    // Greyed before selectRow, unlike in the moves: when the marked row is already row 0,
    // selectRow enables it again, whereas the other order would leave it grey.
    if (const int left = currentRow(); left >= 0 && left < _rows.size()) {
        _rows.at(left)->setFlags(_rows.at(left)->flags() & ~Qt::ItemIsEnabled);
    }
    selectRow(0);
}

void GenericWizardWidget::endWizard()
{
    // Reset before the wizard area is told, so the wizard stands at its first page whenever it is
    // shown again.
    reinitWizard();
    if (WizardManager::_wizardManager != nullptr) {
        emit WizardManager::_wizardManager->showWizard(false);
    }
}

void GenericWizardWidget::onAbort()
{
    log("onAbort");
    _exitDialog->close();
    // Read before the hook, so that for a standalone wizard no member is touched once
    // wizardAborted has returned. onFinished does the same.
    const bool standalone = _isStandalone;
    wizardAborted();
    if (!standalone) {
        endWizard();
    }
}

void GenericWizardWidget::onFinished()
{
    log("onFinished");
    const bool standalone = _isStandalone;
    wizardFinished();
    if (!standalone) {
        endWizard();
    }
}

// This slot and the three after it change whether a button is enabled, not whether it is shown;
// activatePage decides that. The setting lasts until the buttons are next locked or unlocked
// around an action.
void GenericWizardWidget::onDisableBackBtn()
{
    _backButton->setEnabled(false);
}

void GenericWizardWidget::onEnableBackBtn()
{
    _backButton->setEnabled(true);
}

void GenericWizardWidget::onDisableExitBtn()
{
    _exitButton->setEnabled(false);
}

void GenericWizardWidget::onEnableExitBtn()
{
    _exitButton->setEnabled(true);
}

void GenericWizardWidget::onDisableSteps(QList<int> steps)
{
    for (int index : steps) {
        if (index >= 0 && index < _rows.size()) {
            _rows.at(index)->setFlags(Qt::ItemIsEnabled);
        }
    }
}

void GenericWizardWidget::onEnableSteps(QList<int> steps)
{
    for (int index : steps) {
        if (index >= 0 && index < _rows.size()) {
            _rows.at(index)->setFlags(_rows.at(index)->flags() & ~Qt::ItemIsEnabled);
        }
    }
}

// On the finish page Exit and Finish take turns: while the work is not done Exit is offered, and
// once it is done Finish is enabled and Exit disappears.
void GenericWizardWidget::enableNextButton(bool enabled)
{
    if (isAFinishPage(_currentPage)) {
        _finishButton->setEnabled(enabled);
        _exitButton->setVisible(!enabled);
    } else {
        _nextButton->setEnabled(enabled);
    }
}

void GenericWizardWidget::helpClicked()
{
    log("helpClicked");
    const QString model = _handler != nullptr ? getPrinterModelCode(*_handler) : QString();
    const QString language = helpLanguage();
    // For a model code X and the language en the address ends in "X-941-en". Without a handler the
    // model part is empty.
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(kHelpBaseUrl) + model + "-941-" + language));
}
