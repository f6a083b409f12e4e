/*
 * Implements the title bar and the preferences pop-up that its button opens. The bar owns the
 * pop-up dialog, which holds the preferences widget, and passes the main window on to it. Through
 * that window the widget learns the current printer for the help address and the device manager
 * whose printers it watches. Readiness reports from these printers are gathered in a map under a
 * mutex, and the map decides whether the tutorial can be started. Language and notification
 * choices take effect at once, with no confirming step.
 */
#include "TitleWidget.h"

#include "DeviceHandler.h"
#include "DevicesManager.h"
#include "GlobalTranslator.h"
#include "MainWidget.h"
#include "NuvTranslatedControls.h"
#include "OnlineHelp.h"
#include "TutorialManager.h"

#include <nuvcommon/Brand.h>
#include <nuvcommon/NuvManagerSettings.h>
#include <nuvcommon/WindowedDialog.h>

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMutexLocker>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The row index of the notification row in the preferences' main layout:
// after the language row, the spacing and the separator line.
constexpr int kNotificationRowIndex = 3;

// The language and notification pictures: the style sheet gives them by
// these names.
QLabel* iconLabel(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFixedSize(24, 24);
    return label;
}

} // namespace

const NuvSvgImage& UserPreferencesWidget::helpIcon()
{
    // Built on the first call and shared by later ones; setupWidget colours a temporary copy, not
    // this object.
    static NuvSvgImage icon(":/icons/help_black_48dp.svg", QSize(24, 24));
    return icon;
}

const NuvSvgImage& UserPreferencesWidget::infoIcon()
{
    static NuvSvgImage icon(":/icons/info_48dp.svg", QSize(24, 24));
    return icon;
}

UserPreferencesWidget::UserPreferencesWidget(QWidget* parent) : NuvQWidget(parent)
{
    // The widgets must exist before the connections below. The help and tutorial buttons are
    // created only for brands that have these features, which is why both are tested for null.
    setupWidget();
    if (_helpButton != nullptr) {
        connect(_helpButton, &QPushButton::clicked, this, &UserPreferencesWidget::_openHelp);
    }
    if (_tutoButton != nullptr) {
        connect(_tutoButton, &QPushButton::clicked, this, &UserPreferencesWidget::_startTuto);
    }
}

void UserPreferencesWidget::setupWidget()
{
    setObjectName("userPreferencesDialog");
    QVBoxLayout* main = addMainVLayout();
    // The bottom margin keeps the last row clear of the pop-up's rounded
    // corners.
    main->setContentsMargins(13, 5, 15, 10);
    main->setSpacing(10);

    auto* languageRow = new QHBoxLayout;
    languageRow->setSpacing(10);
    languageRow->addWidget(iconLabel("icoLang", this));
    languageRow->addSpacing(13);
    _langLabel = new NuvQLabel(this, "Language", "");
    _langLabel->setFixedWidth(70);
    languageRow->addWidget(_langLabel);
    _langCombo = new NuvQComboBox(Brand::kLanguages, this);
    _langCombo->setObjectName("langCombobox");
    _langCombo->setObjectTranslator(this);
    _langCombo->setFixedWidth(170);
    // Selected before the signal is connected, so filling in the present language cannot come back
    // as a language change.
    _langCombo->setID(GlobalTranslator::getCurrentLanguage(), true);
    connect(_langCombo, &NuvQComboBox::buttonClicked, this, &UserPreferencesWidget::languageChange);
    languageRow->addWidget(_langCombo);
    languageRow->addStretch(1);
    main->addLayout(languageRow);

    main->addSpacing(2);
    _line = createLine();
    main->addWidget(_line);

    _notifRow = new QHBoxLayout;
    _notifRow->setSpacing(10);
    _notifIcon = iconLabel("icoNotif", this);
    _notifRow->addWidget(_notifIcon);
    _notifRow->addSpacing(13);
    _notifLabel = new NuvQLabel(this, "Enable notifications", "");
    _notifRow->addWidget(_notifLabel);
    _notifCheck = new QCheckBox(this);
    // Set before the connection below, so loading the preference does not write it back.
    _notifCheck->setChecked(NuvManagerSettings::getBoolValue(NuvManagerSettings::EnableNotification));
    connect(_notifCheck, &QCheckBox::toggled, this, &UserPreferencesWidget::enableNotificatioon);
    _notifRow->addWidget(_notifCheck);
    _notifRow->addStretch(1);
    main->addLayout(_notifRow);

    if constexpr (Brand::kHasTuto) {
        auto* row = new QHBoxLayout;
        row->setSpacing(10);
        _tutoIcon = new QLabel(this);
        _tutoIcon->setPixmap(QPixmap::fromImage(NuvSvgImage(infoIcon()).getImage("#7691A6").image()));
        row->addWidget(_tutoIcon);
        _tutoButton = new NuvQPushButton(this, "QVL2_Manager_Tutorial_Home_StartBtn");
        _tutoButton->setObjectName("tutoButton");
        _tutoButton->setProperty("helpBtn", true);
        // Starts disabled, as no printer has reported ready yet; checkPrintersReady enables the
        // button and its icon together.
        _tutoButton->setEnabled(false);
        _tutoIcon->setEnabled(false);
        row->addWidget(_tutoButton);
        row->addStretch(1);
        main->addLayout(row);
    }
    if constexpr (Brand::kHasURL) {
        if constexpr (Brand::kHasTuto) {
            // The two text buttons close together.
            main->addSpacing(-6);
        }
        auto* row = new QHBoxLayout;
        row->setSpacing(10);
        auto* icon = new QLabel(this);
        icon->setPixmap(QPixmap::fromImage(NuvSvgImage(helpIcon()).getImage("#7691A6").image()));
        row->addWidget(icon);
        _helpButton = new NuvQPushButton(this, "Help (F1)");
        _helpButton->setObjectName("helpButton");
        _helpButton->setProperty("helpBtn", true);
        row->addWidget(_helpButton);
        row->addStretch(1);
        main->addLayout(row);
    }
}

void UserPreferencesWidget::languageChange(int id)
{
    // The combo box identifiers are used directly as NuvaraLanguages values, so the entries of
    // Brand::kLanguages must carry those values.
    GlobalTranslator::changeLanguage(static_cast<NuvaraLanguages>(id), true);
}

void UserPreferencesWidget::setComboLanguage()
{
    // Brings the combo box into line when the main window announces a language change, which may
    // have been made elsewhere.
    _langCombo->setID(GlobalTranslator::getCurrentLanguage(), false);
}

void UserPreferencesWidget::enableNotificatioon(bool on)
{
    NuvManagerSettings::setBoolValue(NuvManagerSettings::EnableNotification, on);
}

void UserPreferencesWidget::_startTuto()
{
    if (TutorialManager* tutorial = TutorialManager::get()) {
        // The pop-up is closed first, so that it is gone when the tutorial starts. Without a
        // tutorial manager nothing happens and the pop-up stays open.
        emit closeUserPreferences();
        tutorial->startTutorial(TutorialManager::Onboarding);
    }
}

void UserPreferencesWidget::_openHelp()
{
    // Stays null while there is no main window, device manager or current printer; the general
    // help address is opened then.
    const DeviceHandler* current = nullptr;
    if (_mainWidget != nullptr && _mainWidget->dm() != nullptr && !_mainWidget->currentDeviceID().isEmpty()) {
        current = _mainWidget->dm()->findDeviceHandler(_mainWidget->currentDeviceID());
    }
    openOnlineHelp(current);
}

UserPreferencesWidget::~UserPreferencesWidget()
{
    // Taken out of the main layout, the row has no parent left to delete it.
    if (_notifRow != nullptr && _notifRow->parent() == nullptr) {
        // This frees the row's layout items but not the widgets in them, which are children of
        // this widget and are deleted with it.
        delete _notifRow;
    }
}

void UserPreferencesWidget::updateDisplay(bool show)
{
    auto* main = static_cast<QVBoxLayout*>(mainLayout());
    // The index is -1 while the row is out of the layout, so repeating a call with the same value
    // neither removes nor inserts it twice.
    const int index = main->indexOf(_notifRow);
    if (!show && index >= 0) {
        main->removeItem(_notifRow);
    } else if (show && index < 0) {
        // With a tutorial row, removal moves that row from index 4 to 3, and inserting here pushes
        // it back to 4. A new item placed above the notification row requires a new value for the
        // constant.
        main->insertLayout(kNotificationRowIndex, _notifRow);
    }
    // Taking the row out of the layout does not hide its widgets, as they keep their parent, so
    // their visibility is set separately.
    for (QWidget* widget : {static_cast<QWidget*>(_line), static_cast<QWidget*>(_notifIcon),
                            static_cast<QWidget*>(_notifLabel), static_cast<QWidget*>(_notifCheck)}) {
        widget->setVisible(show);
    }
}

void UserPreferencesWidget::setMainWidget(MainWidget* mw)
{
    _mainWidget = mw;
    if (mw == nullptr) {
        return;
    }
    // Unique connections let this method be called again with the same window without slots
    // running twice per signal.
    connect(mw, &MainWidget::languageChange, this, &UserPreferencesWidget::setComboLanguage,
            Qt::UniqueConnection);
    // The manager is read once, here. If the window gets its manager later, this method must be
    // called again, or no printer is watched.
    _deviceManager = mw->dm();
    if (_deviceManager != nullptr) {
        connect(_deviceManager, &DevicesManager::newDeviceDetected, this,
                &UserPreferencesWidget::connectDeviceHandler, Qt::UniqueConnection);
        connect(_deviceManager, &DevicesManager::oldDeviceDisapeared, this,
                &UserPreferencesWidget::onDeviceDeleted, Qt::UniqueConnection);
    }
}

void UserPreferencesWidget::connectDeviceHandler(const DeviceOfflineInfos& deviceOfflineInfos)
{
    if (_deviceManager == nullptr) {
        return;
    }
    DeviceHandler* handler = _deviceManager->findDeviceHandler(deviceOfflineInfos.deviceID());
    if (handler == nullptr) {
        return;
    }
    // The same printer may be announced more than once; the unique connection keeps one report
    // from arriving twice.
    connect(handler, &DeviceHandler::isPrinterReady, this, &UserPreferencesWidget::checkPrintersReady,
            Qt::UniqueConnection);
    // The lock guards _printersReady, which the three device slots change. A newly announced
    // printer counts as not ready until it reports.
    const QMutexLocker lock(&_readyLock);
    _printersReady.insert(deviceOfflineInfos.deviceID(), false);
}

void UserPreferencesWidget::onDeviceDeleted(QString did)
{
    const QMutexLocker lock(&_readyLock);
    _printersReady.remove(did);
}

void UserPreferencesWidget::checkPrintersReady(QString deviceId, bool isReady)
{
    const QMutexLocker lock(&_readyLock);
    _printersReady.insert(deviceId, isReady);
    if (_tutoButton == nullptr) {
        return;
    }
    // One ready printer is enough: with A false and B true the button is enabled, and when B then
    // reports false it is disabled.
    const bool anyReady = _printersReady.values().contains(true);
    _tutoButton->setEnabled(anyReady);
    _tutoIcon->setEnabled(anyReady);
}

TitleWidget::TitleWidget(QWidget* parent, Qt::WindowFlags flags) : NuvQWidget(parent, flags)
{
    setupWidget();
    translateUi();
    // The bar takes the available width, but its height does not grow beyond its size hint.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    if (TutorialManager* tutorial = TutorialManager::get()) {
        // Passing this as the context ends the connection when the title bar is destroyed, so the
        // lambda cannot run with a dangling pointer.
        connect(tutorial, &TutorialManager::addInteractiveWidgets, this, [this, tutorial] {
            tutorial->registerInteractiveWidget(OverlayMaskID::MainWindow,
                                                InteractiveWidget::PreferencesButton, _button, this);
        });
    }
}

void TitleWidget::setupWidget()
{
    setObjectName("TitleWidget");
    QHBoxLayout* main = addMainHLayout();
    auto* logo = new QLabel(this);
    logo->setObjectName("brandLogo");
    logo->setPixmap(
        QPixmap(":/icons/app-logo-hd.png").scaled(150, 50, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    main->addWidget(logo, 0, Qt::AlignCenter);
    main->addStretch(1);
    _button = new QPushButton(this);
    _button->setObjectName("preferencesButton");
    connect(_button, &QPushButton::clicked, this, &TitleWidget::displayPreferences);
    main->addWidget(_button);

    _dialog = new WindowedDialog(this, false, false, false, false);
    _dialog->setObjectName("userPreferenceDialog");
    _dialog->hide();
    _preferences = new UserPreferencesWidget(_dialog);
    _dialog->addWidget(_preferences);
    // This is TitleWidget::close, which closes the pop-up, and not QWidget::close.
    connect(_preferences, &UserPreferencesWidget::closeUserPreferences, this, &TitleWidget::close);
}

void TitleWidget::translateUi()
{
    _button->setToolTip(findTrad("User preferences", "TitleWidget"));
}

void TitleWidget::changeUIDirection(Qt::LayoutDirection /*direction*/)
{
    // Has the style applied again, so that rules depending on the direction can take effect; the
    // argument itself is not needed.
    style()->unpolish(this);
    style()->polish(this);
}

void TitleWidget::displayPreferences()
{
    // The dialog receives the button's top left corner in screen coordinates and its size, from
    // which it can place itself beside the button.
    _dialog->displayWidgetUnderCursor(_button->mapToGlobal(QPoint(0, 0)), _button->height(),
                                      _button->width());
}

void TitleWidget::close()
{
    // This method hides QWidget::close, which is not virtual: a call through a QWidget pointer
    // would close the title bar itself.
    _dialog->forceClose();
}

void TitleWidget::updatePreferences(bool serviceRunning)
{
    // While the service is not running, the notification row and the line above it are taken away.
    _preferences->updateDisplay(serviceRunning);
}

void TitleWidget::setMainWidget(MainWidget* mw)
{
    _preferences->setMainWidget(mw);
}

void TitleWidget::switchLanguage(bool second)
{
    GlobalTranslator::changeLanguage(second ? LangFrench : LangEnglish, true);
}

void TitleWidget::changeLayoutDirection(bool /*unused*/)
{
    // Flips the direction of the whole application whatever the argument, so two calls restore the
    // first state.
    QApplication::setLayoutDirection(QApplication::layoutDirection() == Qt::LeftToRight ? Qt::RightToLeft
                                                                                        : Qt::LeftToRight);
}
