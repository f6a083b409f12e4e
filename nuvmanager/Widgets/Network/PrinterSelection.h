#pragma once

#include "GenericWizardStep.h"

#include <functional>

class DevicesManager;
class NuvComboBox;

// Page 1, the first page of the Wi-Fi route: the printers the manager
// detects (connected over USB) whose model has Ethernet built in; the one
// chosen is handed to the next page by name. In this mode it is also the page
// that has a departed printer's handler removed.
class PrinterSelection : public GenericWizardStep
{
    Q_OBJECT

public:
    PrinterSelection(DeviceHandler& handler, DevicesManager& deviceManager, QWidget* parent);
    void translateUi() override;
    NuvComboBox* printerList() const { return _printers; }

public slots:
    void getDevicesList();
    void checkPrinterSelected(int index);
    void onDeviceDeleted(QString name);

protected:
    void internalSetupUi(DeviceHandler& handler) override;
    void internalSetAsCurrentPage() override;

private:
    DevicesManager& _deviceManager;
    QLabel* _explanation = nullptr;
    QLabel* _prompt = nullptr;
    NuvComboBox* _printers = nullptr;
};

// Fills the list with entry 0, "No printer selected" translated in
// `context`, and the names of the manager's printers with Ethernet built in.
// Shared by the pages that list the USB printers; `listed`, when given, is
// told of each printer listed, with its index in the manager's list.
void fillPrinterList(NuvComboBox& list, const DevicesManager& deviceManager, const QString& noPrinterText,
                     const std::function<void(int, const QString&)>& listed = {});
