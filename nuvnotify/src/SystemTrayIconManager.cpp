#include "SystemTrayIconManager.h"

#include "PrinterItem.h"
#include <nuvara/com/platform/AdminRunner.h>
#include <nuvcommon/BrandIdentity.h>
#include <nuvcommon/Globals.h>
#include <nuvcommon/PathManager.h>
#include <nuvcommon/ProgramLauncher.h>
#include <nuvcommon/Utils.h>

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetricsF>
#include <QMenu>
#include <QPushButton>

namespace {

constexpr qreal kEntryNameWidth = 200;
constexpr const char* kEntryFont = ":/fonts/Poppins.ttf";
constexpr const char* kInactiveIcon = ":/icons/icones-statut-inactif.png";

} // namespace

SystemTrayIconManager::SystemTrayIconManager(EventDispatcher* dispatcher, ProgramLauncher* launcher,
                                             nuvara::platform::AdminRunner* adminRunner)
    : Manager(dispatcher), _launcher(launcher != nullptr ? launcher : &ProgramLauncher::system()),
      _adminRunner(adminRunner != nullptr ? adminRunner : &nuvara::platform::AdminRunner::system()),
      _quit([] { QCoreApplication::quit(); })
{
}

SystemTrayIconManager::~SystemTrayIconManager()
{
    for (PrinterItem* item : std::as_const(_printerItems)) {
        delete item->getAction();
        delete item;
    }
}

QString SystemTrayIconManager::iconOfMajorState(int majorState)
{
    switch (majorState) {
    case nuvcore::type::READY:
        return ":/icons/icones-statut-OK.png";
    case nuvcore::type::WARNING:
        return ":/icons/icones-statut-warning.png";
    case nuvcore::type::ERROR:
        return ":/icons/icones-statut-erreur.png";
    default:
        return kInactiveIcon;
    }
}

void SystemTrayIconManager::init()
{
    _menu = new QMenu(this);
    _trayIcon = new QSystemTrayIcon(this);
    _printerItems.clear();

    _openAction = new QAction(this);
    _networkAction = new QAction(this);
    _exitAction = new QAction(this);
    _translateActions();
    connect(_exitAction, &QAction::triggered, this, &SystemTrayIconManager::_close);

    _menu->addAction(_openAction);
    _menu->addAction(_networkAction);
    _menu->addAction(_exitAction);
    _menu->setToolTipsVisible(true);
    _iconPath = kInactiveIcon;
    _icon = QIcon(_iconPath);
    _trayIcon->setIcon(_icon);
    _trayIcon->setToolTip(BrandIdentity::kSuiteName);
    _trayIcon->setContextMenu(_menu);

    _initCloseDialog();

    _trayIcon->setVisible(true);
    connect(_trayIcon, &QSystemTrayIcon::activated, this, &SystemTrayIconManager::_iconActivated);
    connect(_openAction, &QAction::triggered, this, [this] { _startNuvManager(false, {"-s"}); });
    connect(_networkAction, &QAction::triggered, this, [this] { _startNuvManager(true, {"-n", "-o"}); });
}

void SystemTrayIconManager::_translateActions()
{
    _openAction->setText(tr("Open %1").arg(BrandIdentity::kSuiteName));
    _networkAction->setText(tr("Network installation wizard"));
    _exitAction->setText(tr("Exit"));
}

void SystemTrayIconManager::_initCloseDialog()
{
    _closeDialog.setWindowTitle(BrandIdentity::kSuiteName);
    _closeDialog.setIconPixmap(QPixmap(":/icons/statusWarning.png"));
    _exitButton = _closeDialog.addButton(tr("Exit"), QMessageBox::RejectRole);
    _cancelButton = _closeDialog.addButton(tr("Cancel"), QMessageBox::AcceptRole);
    _closeDialog.setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    _translateCloseDialog();
}

void SystemTrayIconManager::_translateCloseDialog()
{
    _closeDialog.setText(tr("This action will make quick access to the \"%1\" application unavailable until "
                            "the next reopening of the application.")
                             .arg(BrandIdentity::kSuiteName));
    _closeDialog.setInformativeText(tr("Are you sure you want to close and exit the application?"));
    if (_exitButton != nullptr) {
        _exitButton->setText(tr("Exit"));
    }
    if (_cancelButton != nullptr) {
        _cancelButton->setText(tr("Cancel"));
    }
}

void SystemTrayIconManager::updatePrintersInfo(PrinterInfoMap const& infos)
{
    bool changed = false;
    const QStringList known = _printerItems.keys();
    for (const QString& id : known) {
        if (!infos.contains(id)) {
            PrinterItem* item = _printerItems.take(id);
            // Out of the menu before it goes.
            _menu->removeAction(item->getAction());
            delete item->getAction();
            delete item;
            changed = true;
        }
    }
    changed = _checkPrintersToAdd(infos) || changed;
    changed = _checkMajorStatesUpdated(infos) || changed;
    changed = _checkMinorStatesUpdated(infos) || changed;
    if (changed) {
        _updateSysTrayIconMenu();
        _updateSysTrayIcon();
    }
}

bool SystemTrayIconManager::_checkPrintersToAdd(PrinterInfoMap const& infos)
{
    bool added = false;
    for (auto it = infos.cbegin(); it != infos.cend(); ++it) {
        const PrinterInfoPtr& info = it.value();
        if (info == nullptr || _printerItems.contains(it.key())) {
            continue;
        }
        auto* item =
            new PrinterItem(it.key(), info->getDisplayName(), info->getMajorState(), info->getMinorState());
        const QString id = it.key();
        connect(item->getAction(), &QAction::triggered, this, [this, id] {
            _startNuvManager(false, {"-s", "-p", id});
        });
        _printerItems.insert(id, item);
        added = true;
    }
    return added;
}

bool SystemTrayIconManager::_checkMajorStatesUpdated(PrinterInfoMap const& infos)
{
    bool changed = false;
    for (PrinterItem* item : std::as_const(_printerItems)) {
        const PrinterInfoPtr info = infos.value(item->getId());
        if (info != nullptr && info->getMajorState() != item->getMajorState()) {
            item->setMajorState(info->getMajorState());
            changed = true;
        }
    }
    return changed;
}

bool SystemTrayIconManager::_checkMinorStatesUpdated(PrinterInfoMap const& infos)
{
    bool changed = false;
    for (PrinterItem* item : std::as_const(_printerItems)) {
        const PrinterInfoPtr info = infos.value(item->getId());
        if (info != nullptr && info->getMinorState() != item->getMinorState()) {
            item->setMinorState(info->getMinorState());
            changed = true;
        }
    }
    return changed;
}

QString SystemTrayIconManager::_entryText(const PrinterItem& item) const
{
    QString name = Utils::handleDeviceDispName(item.getDisplayName());
    name.replace("&", "&&");
    const QFontMetricsF metrics{QFont(kEntryFont)};
    name = metrics.elidedText(name, Qt::ElideRight, kEntryNameWidth);
    QString state = QCoreApplication::translate(
        "Globals", Globals::minorStateMessage(item.getMinorState()).toUtf8().constData());
    if (item.getMinorState() == nuvcore::type::PRINTER_NOT_SUPERVISED) {
        state = state.arg(BrandIdentity::kName);
    }
    return name + " (" + state + ")";
}

void SystemTrayIconManager::_updateSysTrayIconMenu()
{
    _menu->clear();
    _menu->addAction(_openAction);
    _menu->addAction(_networkAction);
    _menu->addAction(_exitAction);
    _menu->addSeparator();
    for (PrinterItem* item : std::as_const(_printerItems)) {
        item->getAction()->setText(_entryText(*item));
        item->getAction()->setIcon(QIcon(iconOfMajorState(item->getMajorState())));
        _menu->addAction(item->getAction());
    }
}

void SystemTrayIconManager::_updateSysTrayIcon()
{
    int worst = nuvcore::type::OFF;
    for (const PrinterItem* item : std::as_const(_printerItems)) {
        worst = std::max(worst, static_cast<int>(item->getMajorState()));
    }
    _iconPath = iconOfMajorState(worst);
    _icon = QIcon(_iconPath);
    _trayIcon->setIcon(_icon);
}

bool SystemTrayIconManager::_startNuvManager(bool withAdminRights, const QStringList& args)
{
    const QString manager =
        QString::fromStdString(PathManager::getPathOfEntity(PathManager::MAC_PACKAGE_FILE));
    if (!withAdminRights) {
        return _launcher->startDetached(manager, args);
    }
    std::vector<std::string> argv{manager.toStdString()};
    for (const QString& arg : args) {
        argv.push_back(arg.toStdString());
    }
    std::string error;
    const std::vector<std::string> elevated = _adminRunner->elevate(argv, &error);
    if (elevated.empty()) {
        return false;
    }
    QStringList rest;
    for (std::size_t i = 1; i < elevated.size(); ++i) {
        rest << QString::fromStdString(elevated[i]);
    }
    return _launcher->startDetached(QString::fromStdString(elevated.front()), rest);
}

void SystemTrayIconManager::_close()
{
    _closeDialog.exec();
    if (_closeDialog.clickedButton() == _exitButton) {
        _quit();
    } else {
        _closeDialog.close();
    }
}

void SystemTrayIconManager::_iconActivated(const QSystemTrayIcon::ActivationReason& /*reason*/) {}

void SystemTrayIconManager::changeEvent(QEvent* event)
{
    if (event->type() != QEvent::LanguageChange) {
        QWidget::changeEvent(event);
        return;
    }
    if (_openAction == nullptr) {
        return;
    }
    _translateActions();
    _translateCloseDialog();
    for (PrinterItem* item : std::as_const(_printerItems)) {
        item->getAction()->setText(_entryText(*item));
    }
}
