/*
 * Lays the tool panes out in a scrolling, flowing page and decides which of them the user sees.
 * The rewrite pane is built only for printers that support it; the other three are built hidden,
 * then shown or hidden by the lamination information, the device information and the ribbon
 * configuration. The ribbon may be unknown when it is asked for, so that check repeats on a timer
 * until there is an answer.
 */
#include "ToolsCentralWidget.h"

#include "DeviceHandler.h"
#include "FlowLayout.h"
#include "RibbonConfig.h"
#include "RibbonHandler.h"
#include "ToolPanes.h"

#include <QBoxLayout>
#include <QScrollArea>

namespace {

constexpr int kHoloRibbon = 91;
constexpr int kSideSpacing = 75;

} // namespace

ToolsCentralWidget::ToolsCentralWidget(DeviceHandler& handler, const QString& displayName, QWidget* parent,
                                       Qt::WindowFlags /*flags*/)
    : AbstractCentralWidget(handler, parent), _handler(handler), _displayName(displayName)
{
    // Single shot, so each round of waiting has to be started again by ribbonConfigChanged itself.
    _ribbonRetry.setSingleShot(true);
    _ribbonRetry.setInterval(kRibbonRetryMs);
    connect(&_ribbonRetry, &QTimer::timeout, this, &ToolsCentralWidget::ribbonConfigChanged);
    // Creates _main, which setupWidget fills. The settings are connected only after that, because
    // their slots use the panes without a null check.
    addScrollArea();
    setupWidget();
    connectSetting(handler, GenericInfos::IT_LaminationInfos, true);
    connectSetting(handler, GenericInfos::IT_DeviceInfos, true);
    if (RibbonHandler* ribbons = handler.getRibbonHandler(); ribbons != nullptr) {
        connect(ribbons, &RibbonHandler::onConfigChanged, this, &ToolsCentralWidget::ribbonConfigChanged);
    }
}

void ToolsCentralWidget::addScrollArea()
{
    _content = new NuvQWidget;
    _scrollArea = new QScrollArea(this);
    _scrollArea->setFrameStyle(0);
    // Lets the content follow the width of the viewport, which the flow layout needs to wrap its
    // panes.
    _scrollArea->setWidgetResizable(true);
    _scrollArea->setWidget(_content);
    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(0);
    frame->addWidget(_scrollArea);
    // The page keeps its scrolling frame; the panes' layout is the scrolled
    // content's main layout.
    _main = _content->addMainVLayout();
}

void ToolsCentralWidget::setupWidget()
{
    setObjectName(QStringLiteral("ToolsCentralWidget"));
    auto* flow = new FlowLayout(2, 12, 14);
    auto* row = new QHBoxLayout;
    row->addSpacing(kSideSpacing);
    row->addLayout(flow);
    row->addSpacing(kSideSpacing);
    _main->addLayout(row);
    // Without rewrite support the pane is never created, so readWritePane() returns null.
    if (_handler.isRewriteSupported()) {
        _readWrite = new ReadWriteToolPanel(_handler, this);
        flow->addWidget(_readWrite);
    }
    _lamination = new LaminationToolPanel(_handler, this);
    _scan = new ScanOnlyToolPanel(_handler, this);
    _holo = new HoloToolPanel(_handler, this);
    for (GenericToolPane* pane :
         {static_cast<GenericToolPane*>(_lamination), static_cast<GenericToolPane*>(_scan),
          static_cast<GenericToolPane*>(_holo)}) {
        flow->addWidget(pane);
        // An explicit hide keeps the pane hidden when the page itself is shown; only a later
        // setVisible(true) reveals it.
        pane->hide();
    }
}

void ToolsCentralWidget::GetLaminationInfos(const GenericInfos& infos)
{
    // The cast is unchecked: it relies on this slot being called with lamination information only.
    // The same holds for the device information below.
    _lamination->setVisible(static_cast<const LaminationInfos&>(infos).laminatorCount() > 0);
}

void ToolsCentralWidget::GetDeviceInfos(const GenericInfos& infos)
{
    _scan->setVisible(static_cast<const DeviceInfos&>(infos).hasScanner());
}

void ToolsCentralWidget::ribbonConfigChanged()
{
    RibbonHandler* ribbons = _handler.getRibbonHandler();
    RibbonConfig* config = ribbons != nullptr ? ribbons->getCurrentRibbonConfig() : nullptr;
    // A missing handler, a missing configuration and the type -1 all count as not known yet. The
    // holographic pane keeps its present state and the question is asked again after
    // kRibbonRetryMs, 200 ms; calling start on a running timer only restarts the wait.
    if (config == nullptr || static_cast<int>(config->getRibbonType()) == -1) {
        _ribbonRetry.start();
        return;
    }
    // A change signal can bring the answer while a retry is still waiting, and that retry is then
    // no longer needed.
    _ribbonRetry.stop();
    _holo->setVisible(static_cast<int>(config->getRibbonType()) == kHoloRibbon);
}
