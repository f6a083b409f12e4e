#include "PrintTestsCard.h"

#include "DeviceHandler.h"
#include "GraphicalCardWidget.h"
#include "InfosClasses.h"
#include "NuvQSpinBox.h"
#include "NuvTranslatedControls.h"
#include "TechnicalCardWidget.h"

#include <nuvcommon/WindowedDialog.h>

#include <QAbstractButton>
#include <QBoxLayout>
#include <QGridLayout>

using G = GenericInfos;

namespace {

constexpr int kCopiesDelayMs = 1000;

// A hidden modal dialog on the block around a chooser.
WindowedDialog* chooserDialog(QWidget* block, QWidget* chooser, int width, int height, const char* name)
{
    auto* dialog = new WindowedDialog(block, false, false, false, false);
    dialog->setObjectName(QString::fromLatin1(name));
    dialog->setWindowFlags(dialog->windowFlags() | Qt::Dialog);
    dialog->setModal(true);
    dialog->addWidget(chooser);
    dialog->hide();
    dialog->resize(width, height);
    return dialog;
}

} // namespace

PrintTestsCard::PrintTestsCard(DeviceHandler& handler, QWidget* parent)
    : FunctionalWidget(handler, "PrintTestsCard",
                       "QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCardsTitle", parent),
      _handler(&handler)
{
    setupWidget();
    if (_titleSection != nullptr) {
        _titleSection->translateUi();
    }
    connectSetting(handler, G::IT_StatusInfos, true);
    connect(_graphicalPrint, &QAbstractButton::pressed, _graphicalDialog, &WindowedDialog::display);
    connect(_copies, &QSpinBox::valueChanged, _graphicalChooser,
            [this](int value) { _graphicalChooser->copies = value; });
    connect(_graphicalChooser, &GraphicalCardWidget::closeGraphicalCardDialog, _graphicalDialog,
            &QWidget::close);
    connect(_graphicalChooser, &GraphicalCardWidget::printStarted, this,
            &PrintTestsCard::_enableGraphicalPrint);
    connect(_graphicalChooser, &GraphicalCardWidget::printFinished, this,
            &PrintTestsCard::_enableGraphicalPrint);
    connect(_technicalPrint, &QAbstractButton::pressed, _technicalDialog, &WindowedDialog::display);
    connect(_technicalChooser, &TechnicalCardWidget::closeTechnicalCardDialog, _technicalDialog,
            &QWidget::close);
}

void PrintTestsCard::setupWidget()
{
    const auto printButton = [this] {
        auto* button = new NuvQPushButton(
            this, "QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_PrintBtn");
        button->setProperty("settingButton", true);
        return button;
    };
    _graphicalLabel = new NuvQLabel(
        this, "QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_GraphicalTestCardLbl", "");
    _graphicalLabel->setObjectName(QStringLiteral("graphicalTestCardLabel"));
    _graphicalPrint = printButton();
    _graphicalPrint->setObjectName(QStringLiteral("printGraphicalTestCard"));
    _technicalLabel = new NuvQLabel(
        this, "QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_TechnicalTestCardLbl", "");
    _technicalLabel->setObjectName(QStringLiteral("technicalTestCardLabel"));
    _technicalPrint = printButton();
    _technicalPrint->setObjectName(QStringLiteral("printTechnicalTestCard"));
    _copiesLabel =
        new NuvQLabel(this, "QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_CopiesLbl", "");
    _copiesLabel->setObjectName(QStringLiteral("copiesLabel"));
    _copies = new NuvQSpinBox(kCopiesDelayMs, this);
    _copies->setObjectName(QStringLiteral("testCardCopies"));
    _copies->setMinimum(1);

    auto* grid = new QGridLayout();
    grid->addWidget(_graphicalLabel, 0, 0);
    grid->addWidget(_graphicalPrint, 0, 2);
    grid->addWidget(_copiesLabel, 0, 4);
    grid->addWidget(_copies, 0, 5);
    grid->addWidget(_technicalLabel, 1, 0);
    grid->addWidget(_technicalPrint, 1, 2);
    grid->setColumnMinimumWidth(1, 48);
    grid->setColumnMinimumWidth(2, 128);
    grid->setColumnMinimumWidth(3, 16);
    grid->setColumnStretch(6, 1);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    mainLayout()->addLayout(grid);
    mainLayout()->addStretch();

    _graphicalChooser = new GraphicalCardWidget(*_handler, this);
    _graphicalDialog = chooserDialog(this, _graphicalChooser, 895, 360, "graphicalTestCardDialog");
    _technicalChooser = new TechnicalCardWidget(*_handler, this);
    _technicalDialog = chooserDialog(this, _technicalChooser, 540, 216, "technicalTestCardDialog");
}

void PrintTestsCard::GetStatusInfos(const GenericInfos& infos)
{
    const auto* status = dynamic_cast<const StatusInfos*>(&infos);
    if (status == nullptr) {
        return;
    }
    _printerOn = !status->isPrinterOFF();
    _technicalPrint->setEnabled(_printerOn);
    _enableGraphicalPrint();
}

void PrintTestsCard::_enableGraphicalPrint()
{
    _graphicalPrint->setEnabled(_printerOn && !_graphicalChooser->printing());
}
