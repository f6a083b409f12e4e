#include "PreparePrinter.h"

#include "DeviceHandler.h"
#include "FlowLayout.h"
#include "ImagePane.h"
#include "PrinterModelCode.h"

#include <QVBoxLayout>

namespace {

FlowLayout* newFlow(QVBoxLayout* content)
{
    auto* flow = new FlowLayout(2, 12, 14);
    content->addLayout(flow);
    return flow;
}

} // namespace

PreparePrinter::PreparePrinter(DeviceHandler& handler, QWidget* parent)
    : GenericWizardStep(handler, "Preparing the printer", parent)
{
    setupWidget(handler);
    translateUi();
    setInternalConnections(handler);
}

void PreparePrinter::setInternalConnections(DeviceHandler& handler)
{
    connectSetting(handler, GenericInfos::IT_StatusInfos, true);
}

void PreparePrinter::internalSetupUi(DeviceHandler& handler)
{
    FlowLayout* flow = newFlow(contentLayout());
    const QPixmap picture(
        QStringLiteral(":/images/printers/%1_connect.png").arg(getPrinterModelCode(handler)));
    _pane =
        new ImagePane(this, picture, true,
                      "Make sure that the printer is switched on before starting this wizard.", false, false);
    flow->addWidget(_pane);
    setMessage(WarningMessage,
               "Do not disconnect the USB or power cable from the printer during the operation", true);
}

void PreparePrinter::internalSetAsCurrentPage()
{
    emit AskStatusInfos();
}

void PreparePrinter::GetStatusInfos(const GenericInfos& infos)
{
    if (!isCurrentPage()) {
        return;
    }
    log("GetStatusInfos");
    const auto* status = dynamic_cast<const StatusInfos*>(&infos);
    const bool on = status != nullptr && !status->isPrinterOFF();
    _actionsDone = on;
    _pane->setStatus(on ? CheckIcon::Online : CheckIcon::Offline);
    emit allActionsDone(on);
}

PrepareLaminator::PrepareLaminator(DeviceHandler& handler, QWidget* parent)
    : GenericWizardStep(handler, "Preparing the lamination module", parent)
{
    setupWidget(handler);
    translateUi();
    connectSetting(handler, GenericInfos::IT_LaminationInfos, true);
}

void PrepareLaminator::internalSetupUi(DeviceHandler& /*handler*/)
{
    FlowLayout* flow = newFlow(contentLayout());
    _pane = new ImagePane(this, QPixmap(QStringLiteral(":/images/printers/LAM_printer+Lam_Switched-on.png")),
                          true, " ", false, false);
    flow->addWidget(_pane);
    setMessage(
        WarningMessage,
        "Do not disconnect the power cable from the printer and lamination module(s) during the update.",
        true);
}

void PrepareLaminator::translateUi()
{
    GenericWizardStep::translateUi();
    if (_pane != nullptr) {
        _pane->setText("Make sure that the printer and lamination module(s) are switched on.");
    }
}

void PrepareLaminator::internalSetAsCurrentPage()
{
    emit AskLaminationInfos();
}

void PrepareLaminator::GetLaminationInfos(const GenericInfos& infos)
{
    if (!isCurrentPage()) {
        return;
    }
    log("GetLaminationInfos");
    const auto* lamination = dynamic_cast<const LaminationInfos*>(&infos);
    const int modules = lamination != nullptr ? lamination->laminatorCount() : 0;
    _pane->setStatus(modules > 0 ? CheckIcon::Ok : CheckIcon::Waiting);
    // Not kept: each entry waits for a new answer.
    emit allActionsDone(modules > 0);
}
