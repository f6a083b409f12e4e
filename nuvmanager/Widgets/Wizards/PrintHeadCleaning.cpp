#include "PrintHeadCleaning.h"

#include "DeviceHandler.h"
#include "ImagePane.h"
#include "InfosClasses.h"
#include "PrinterModelCode.h"

#include <QBoxLayout>
#include <QLabel>

namespace {

constexpr const char* kInstructions[] = {
    "1. Open the printer cover.",
    "2. Take the cleaning pen supplied by Nuvara and remove the cap, or take a swab supplied by Nuvara.",
    "3. Lift the printhead cover.",
    "4. Lightly rub the pen or swab from left to right over the print head for a few seconds.",
    "5. Replace the cap on the pen or store the swab.",
};

} // namespace

PrintHeadCleaning::PrintHeadCleaning(DeviceHandler& handler, QWidget* parent)
    : GenericWizardStep(handler, "Print head cleaning", parent)
{
    setupWidget(handler);
    translateUi();
    connectSetting(handler, GenericInfos::IT_StatusInfos, true);
}

void PrintHeadCleaning::internalSetupUi(DeviceHandler& handler)
{
    const QString code = getPrinterModelCode(handler);
    // A pane, then a column of instructions; `from` to `to` of them.
    auto addRow = [this](ImagePane* pane, int from, int to) {
        auto* row = new QHBoxLayout;
        row->addWidget(pane);
        auto* column = new QVBoxLayout;
        column->addSpacing(16);
        for (int i = from; i <= to; ++i) {
            auto* label = new QLabel(this);
            label->setWordWrap(true);
            column->addWidget(label);
            _labels.append(label);
        }
        column->addStretch();
        row->addLayout(column);
        row->addStretch(1);
        contentLayout()->addLayout(row);
    };
    _coverPane = new ImagePane(this, QPixmap(QStringLiteral(":/images/printers/%1_opencover.png").arg(code)),
                               true, "", true, false);
    addRow(_coverPane, 0, 0);
    _headPane = new ImagePane(
        this, QPixmap(QStringLiteral(":/images/printers/%1_teteimpression_nettoyage.png").arg(code)), false,
        "", true, false);
    addRow(_headPane, 1, 4);
}

void PrintHeadCleaning::translateUi()
{
    GenericWizardStep::translateUi();
    for (int i = 0; i < _labels.size(); ++i) {
        _labels.at(i)->setText(findTrad(kInstructions[i], metaObject()->className()));
    }
}

void PrintHeadCleaning::internalSetAsCurrentPage()
{
    _actionsDone = false;
    emit AskStatusInfos();
    emit hidePreviousButton();
}

void PrintHeadCleaning::GetStatusInfos(const GenericInfos& infos)
{
    if (!isCurrentPage() || _actionsDone) {
        return;
    }
    log("GetStatusInfos");
    const auto* status = dynamic_cast<const StatusInfos*>(&infos);
    if (status == nullptr) {
        return;
    }
    _actionsDone = status->isCoverOpen();
    _coverPane->setStatus(_actionsDone ? CheckIcon::Ok : CheckIcon::Waiting);
    emit allActionsDone(_actionsDone);
}
