/*
 * Keeps one current page index for the bar and turns each accepted page change into a signal.
 * Clicks reach buttonClicked through a signal mapper, and code that has to leave the tools page
 * calls the same method, so both paths update the buttons and emit alike. updateButtonsDisplay
 * adapts the bar to the current printer and, for some models, keeps a connection through which
 * later laminator reports show or hide the Tools button.
 */
#include "NavPanWidget.h"

#include "DeviceHandler.h"
#include "TutorialManager.h"

#include <QHBoxLayout>
#include <QSignalMapper>
#include <QStyle>
#include <QToolButton>

namespace {

// The models without a tools page.
bool hasNoToolsPage(int model)
{
    // The range includes both ends and relies on the order of the model constants: a model
    // numbered between them counts as having no tools page.
    return (model >= NUVARA_MODEL_DRUMLET_B10 && model <= NUVARA_MODEL_GAVISTO_ENTRY) ||
           model == NUVARA_MODEL_RUKLA || model == NUVARA_MODEL_QTX300 || model == NUVARA_MODEL_QTX200;
}

// The retransfer models whose tools page comes with the laminator.
bool toolsFollowLaminator(int model)
{
    return model == NUVARA_MODEL_BRISCA || model == NUVARA_MODEL_MONTARO2;
}

constexpr const char* kNames[] = {"NavButtonHome", "NavButtonSettings", "NavButtonTools", "NavButtonHelp"};

} // namespace

NavPanWidget::NavPanWidget(QWidget* parent, Qt::WindowFlags flags) : NuvQWidget(parent, flags)
{
    setupWidget();
    translateUi();
    if (TutorialManager* tutorial = TutorialManager::get()) {
        connect(tutorial, &TutorialManager::addInteractiveWidgets, this, &NavPanWidget::addInteractiveWidget);
    }
}

void NavPanWidget::setupWidget()
{
    setObjectName("NavPanWidget");
    QHBoxLayout* main = addMainHLayout();
    main->setContentsMargins(10, 16, 10, 16);
    _mapper = new QSignalMapper(this);
    auto makeButton = [this](int index, QWidget*& container) {
        auto* button = new QToolButton(this);
        button->setObjectName(kNames[index]);
        button->setCheckable(true);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        // The container holds the button with its 8 pixel side gaps, so hiding it removes the gaps
        // as well.
        container = new QWidget(this);
        auto* row = new QHBoxLayout(container);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(0);
        row->addSpacing(8);
        row->addWidget(button);
        row->addSpacing(8);
        // The overload of map without arguments finds the button through sender(); the mapping
        // below turns it into the index.
        connect(button, &QToolButton::clicked, _mapper, qOverload<>(&QSignalMapper::map));
        _mapper->setMapping(button, index);
        return button;
    };
    _homeButton = makeButton(0, _homeContainer);
    _settingsButton = makeButton(1, _settingsContainer);
    _toolsButton = makeButton(2, _toolsContainer);
    _helpButton = makeButton(3, _helpContainer);
    connect(_mapper, &QSignalMapper::mappedInt, this, &NavPanWidget::buttonClicked);
    // The order on screen is not the index order: help (3) stands before tools (2).
    main->addStretch(1);
    main->addWidget(_homeContainer);
    main->addWidget(_settingsContainer);
    main->addWidget(_helpContainer);
    main->addWidget(_toolsContainer);
    main->addStretch(1);
    hide();
}

QToolButton* NavPanWidget::button(int index) const
{
    switch (index) {
    case 0:
        return _homeButton;
    case 1:
        return _settingsButton;
    case 2:
        return _toolsButton;
    case 3:
        return _helpButton;
    default:
        return nullptr;
    }
}

void NavPanWidget::buttonClicked(int index)
{
    if (_locked || button(index) == nullptr) {
        return;
    }
    // Index and button states are set before the signal goes out, so a slot that reads
    // currentIndex() gets the new page. For index 3, help becomes checked and disabled while the
    // other three become unchecked and enabled.
    _currentIndex = index;
    for (int i = 0; i < 4; ++i) {
        button(i)->setChecked(i == index);
        button(i)->setEnabled(i != index);
    }
    switch (index) {
    case 0:
        emit HomePageButtonClicked();
        break;
    case 1:
        emit SettingsButtonClicked();
        break;
    case 2:
        emit ToolsButtonClicked();
        break;
    default:
        emit HelpButtonClicked();
        break;
    }
}

void NavPanWidget::updateButtonsDisplay(DeviceHandler* handler)
{
    if (handler == nullptr) {
        return;
    }
    // A laminator signal of the printer shown before no longer counts.
    disconnect(_lamWatch);
    const int model = handler->getModel();
    if (hasNoToolsPage(model)) {
        _toolsContainer->hide();
        // The current page has just lost its button, so the bar moves on to help, with the same
        // signal as a click.
        if (_currentIndex == 2) {
            buttonClicked(3);
        }
    } else if (toolsFollowLaminator(model)) {
        _toolsContainer->setVisible(handler->hasLaminator());
        // Kept so that the next call can end it; otherwise reports about an earlier printer would
        // still change the Tools button.
        _lamWatch = connect(handler, &DeviceHandler::onLamDetected, this, &NavPanWidget::lamDetected);
    } else {
        _toolsContainer->show();
    }
}

void NavPanWidget::lamDetected(bool hasLam)
{
    if (hasLam) {
        _toolsContainer->show();
        return;
    }
    _toolsContainer->hide();
    if (_currentIndex == 2) {
        buttonClicked(3);
    }
}

void NavPanWidget::showHideNavPanWidget(bool isVisible)
{
    setVisible(isVisible);
}

void NavPanWidget::lockNav(bool locked)
{
    _locked = locked;
    _homeButton->setEnabled(!locked);
    _settingsButton->setEnabled(!locked);
}

void NavPanWidget::addInteractiveWidget(QString /*deviceName*/)
{
    if (TutorialManager* tutorial = TutorialManager::get()) {
        tutorial->registerInteractiveWidget(OverlayMaskID::MainWindow, InteractiveWidget::SettingsNavButton,
                                            _settingsButton, this);
        tutorial->registerInteractiveWidget(OverlayMaskID::MainWindow, InteractiveWidget::HelpNavButton,
                                            _helpButton, this);
    }
}

void NavPanWidget::translateUi()
{
    _homeButton->setText(findTrad("Home", "NavPanWidget"));
    _settingsButton->setText(findTrad("Printer settings", "NavPanWidget"));
    _toolsButton->setText(findTrad("Tools", "NavPanWidget"));
    // The doubled ampersand is Qt's escape for a visible one; a single one would mark a shortcut
    // letter.
    _helpButton->setText(findTrad("Assistance && Maintenance", "NavPanWidget"));
}

void NavPanWidget::changeUIDirection(Qt::LayoutDirection direction)
{
    const QString suffix = direction == Qt::RightToLeft ? "R2L" : "";
    for (int i = 0; i < 4; ++i) {
        // Right to left gives names such as "NavButtonHomeR2L", any other direction the plain name
        // again. Style rules that select by object name are not applied anew by a rename, hence
        // the unpolish and polish below.
        button(i)->setObjectName(QString::fromLatin1(kNames[i]) + suffix);
    }
    style()->unpolish(this);
    style()->polish(this);
    for (int i = 0; i < 4; ++i) {
        button(i)->style()->unpolish(button(i));
        button(i)->style()->polish(button(i));
    }
}
