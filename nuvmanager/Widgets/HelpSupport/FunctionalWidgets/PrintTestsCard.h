#pragma once

#include "FunctionalWidget.h"

class DeviceHandler;
class GraphicalCardWidget;
class NuvQLabel;
class NuvQPushButton;
class NuvQSpinBox;
class TechnicalCardWidget;
class WindowedDialog;

// The test card block of the printing tests page: a graphical test card,
// chosen in its dialog and printed through the print queue in the number of
// copies of the block's spin box, and the technical test card, which the
// printer prints by itself. The dialogs do the printing; the block lays out
// the rows and opens them. The Print buttons are enabled while the printer
// is on, the graphical one also only while no graphical card is being
// handed to the queue. GUI thread.
class PrintTestsCard : public FunctionalWidget
{
    Q_OBJECT

public:
    PrintTestsCard(DeviceHandler& handler, QWidget* parent);

    void setupWidget() override;

    NuvQPushButton* graphicalPrintButton() const { return _graphicalPrint; }
    NuvQPushButton* technicalPrintButton() const { return _technicalPrint; }
    NuvQSpinBox* copiesSpinBox() const { return _copies; }
    GraphicalCardWidget* graphicalChooser() const { return _graphicalChooser; }
    TechnicalCardWidget* technicalChooser() const { return _technicalChooser; }
    WindowedDialog* graphicalDialog() const { return _graphicalDialog; }
    WindowedDialog* technicalDialog() const { return _technicalDialog; }

public slots:
    void GetStatusInfos(const GenericInfos& infos) override;

private:
    void _enableGraphicalPrint();

    DeviceHandler* _handler;
    bool _printerOn = true;
    NuvQLabel* _graphicalLabel = nullptr;
    NuvQPushButton* _graphicalPrint = nullptr;
    NuvQLabel* _technicalLabel = nullptr;
    NuvQPushButton* _technicalPrint = nullptr;
    NuvQLabel* _copiesLabel = nullptr;
    NuvQSpinBox* _copies = nullptr;
    GraphicalCardWidget* _graphicalChooser = nullptr;
    WindowedDialog* _graphicalDialog = nullptr;
    TechnicalCardWidget* _technicalChooser = nullptr;
    WindowedDialog* _technicalDialog = nullptr;
};
