/*
 * Lays out the mechanical tests as one printer tab and two lamination module tabs, and lets the
 * printer's status decide which module tabs can be seen. setupWidget creates all three tabs at
 * once with empty titles, and translateUi fills the titles in by index. GetStatusInfos afterwards
 * only switches tabs on and off, so the indices 0 to 2 stay fixed for the life of the widget.
 */
#include "MechanicalTestsTab.h"

#include "CardTransportation.h"
#include "DeviceHandler.h"
#include "InfosClasses.h"
#include "MechanicalTestsWidget.h"
#include "NuvQTabWidget.h"
#include "PowerSupplyWidget.h"

#include <QCoreApplication>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// Indexed by tab number in translateUi, so the order must be the one in which setupWidget adds the
// tabs, and a further tab needs an entry here or the loop reads past the end.
constexpr const char* kTabTitles[] = {"Printer", "Lamination module 1", "Lamination module 2"};
// A laminator tab's width; the kit's tab bar widens a tab whose title needs more.
constexpr int kLaminatorTabWidth = 120;

} // namespace

MechanicalTestsTab::MechanicalTestsTab(DeviceHandler& handler, QWidget* parent)
    : FunctionalWidget(handler, "", parent), _handler(&handler)
{
    _advancedOnly = 1;
    MechanicalTestsTab::setupWidget();
    MechanicalTestsTab::translateUi();
    connectSetting(handler, GenericInfos::IT_StatusInfos, true);
    // Asked for after the connection is made, so that the answer can reach GetStatusInfos; until
    // then both module tabs stay hidden.
    emit AskStatusInfos();
}

void MechanicalTestsTab::setupWidget()
{
    _tabs = new NuvQTabWidget(this);
    _tabs->setTabBarAutoHide(true);
    _tabs->setTabsClosable(false);

    auto* printerTab = new QWidget(_tabs);
    printerTab->setObjectName(QStringLiteral("printerTabWidget"));
    auto* printerLayout = new QVBoxLayout(printerTab);
    _cardTransportation = new CardTransportation(*_handler, printerTab);
    _printerMotors = new MechanicalTestsWidget(*_handler, MechanicalTestsWidget::Motors,
                                               ButtonDiagWidget::Printer, printerTab);
    _printerSensors = new MechanicalTestsWidget(*_handler, MechanicalTestsWidget::Sensors,
                                                ButtonDiagWidget::Printer, printerTab);
    _powerSupply = new PowerSupplyWidget(*_handler, printerTab);
    // The casts give the three different classes one common type, which the braced list needs. The
    // power supply is added after the loop because no gap should follow the last block.
    for (QWidget* block : {static_cast<QWidget*>(_cardTransportation), static_cast<QWidget*>(_printerMotors),
                           static_cast<QWidget*>(_printerSensors)}) {
        printerLayout->addWidget(block);
        printerLayout->addSpacing(4);
    }
    printerLayout->addWidget(_powerSupply);
    printerLayout->addStretch();
    _tabs->addTab(printerTab, QString());

    // Module 1 must come first: it gets index 1 and module 2 index 2, the numbers GetStatusInfos
    // uses.
    for (const ButtonDiagWidget::PageID page :
         {ButtonDiagWidget::LaminationModule1, ButtonDiagWidget::LaminationModule2}) {
        auto* tab = new QWidget(_tabs);
        auto* layout = new QVBoxLayout(tab);
        auto* motors = new MechanicalTestsWidget(*_handler, MechanicalTestsWidget::Motors, page, tab);
        layout->addWidget(motors);
        layout->addSpacing(4);
        layout->addStretch();
        (page == ButtonDiagWidget::LaminationModule1 ? _lami1Motors : _lami2Motors) = motors;
        const int index = _tabs->addTab(tab, QString());
        // A module tab starts disabled and hidden, and appears only once a status reports its
        // module.
        _tabs->setTabEnabled(index, false);
        _tabs->setTabVisible(index, false);
        _tabs->setTabWidth(index, kLaminatorTabWidth);
    }
    _tabs->setTabEnabled(0, true);
    _tabs->setTabVisible(0, true);
    _tabs->tabBar()->setVisible(true);
    mainLayout()->addWidget(_tabs);
    mainLayout()->addStretch();
}

void MechanicalTestsTab::translateUi()
{
    FunctionalWidget::translateUi();
    // There is nothing to title until setupWidget has created the tabs.
    if (_tabs == nullptr) {
        return;
    }
    for (int i = 0; i < _tabs->count(); ++i) {
        _tabs->setTabText(i, QCoreApplication::translate("MechanicalTestsTab", kTabTitles[i]));
    }
}

void MechanicalTestsTab::GetStatusInfos(const GenericInfos& gi)
{
    const auto& status = static_cast<const StatusInfos&>(gi);
    // Each flag is applied in both directions, so a tab goes away again when its module is no
    // longer reported. The tab is hidden rather than removed, which keeps its tests and the index
    // of the other tab.
    _tabs->setTabEnabled(1, status.hasLam());
    _tabs->setTabVisible(1, status.hasLam());
    _tabs->setTabEnabled(2, status.hasSecondLam());
    _tabs->setTabVisible(2, status.hasSecondLam());
}
