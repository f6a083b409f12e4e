#pragma once

#include "GenericWizardStep.h"

class NuvQLabel;
class QButtonGroup;
class QRadioButton;

// Page 0 of the network installation wizard: a wired Ethernet installation
// (straight to network discovery, the Wi-Fi pages drawn skipped) or a Wi-Fi
// one (through the Wi-Fi pages). Every visit starts with Ethernet.
class InstallationType : public GenericWizardStep
{
    Q_OBJECT

public:
    enum Type : int
    {
        Ethernet = 0,
        WiFi = 1,
    };

    InstallationType(DeviceHandler& handler, QWidget* parent);
    void translateUi() override;

    int selectedType() const { return _selectedType; }
    QRadioButton* ethernetOption() const { return _ethernet; }
    QRadioButton* wifiOption() const { return _wifi; }

public slots:
    void installOptToggled(bool checked);

protected:
    void internalSetupUi(DeviceHandler& handler) override;
    void internalSetAsCurrentPage() override;
    void internalDoAction() override;

private:
    NuvQLabel* _question = nullptr;
    QRadioButton* _ethernet = nullptr;
    QRadioButton* _wifi = nullptr;
    QButtonGroup* _group = nullptr;
    int _selectedType = Ethernet;
};
