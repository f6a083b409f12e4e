#pragma once

#include "GenericWizardStep.h"

class ImagePane;

// The step "Preparing the printer" of most wizards: the printer's
// connection picture and the warning not to disconnect it; Next once a
// status was read while the step is current (kept across page changes).
// GUI thread.
class PreparePrinter : public GenericWizardStep
{
    Q_OBJECT

public:
    PreparePrinter(DeviceHandler& handler, QWidget* parent = nullptr);

    void setInternalConnections(DeviceHandler& handler);
    ImagePane* pane() const { return _pane; }

    void GetStatusInfos(const GenericInfos& infos) override;

protected:
    void internalSetupUi(DeviceHandler& handler) override;
    void internalSetAsCurrentPage() override;

private:
    ImagePane* _pane = nullptr;
};

// The step "Preparing the lamination module" of the lamination module
// firmware wizard: Next while the last lamination answer counted a module
// (asked again at every entry). GUI thread.
class PrepareLaminator : public GenericWizardStep
{
    Q_OBJECT

public:
    PrepareLaminator(DeviceHandler& handler, QWidget* parent = nullptr);

    ImagePane* pane() const { return _pane; }
    void translateUi() override;

    void GetLaminationInfos(const GenericInfos& infos) override;

protected:
    void internalSetupUi(DeviceHandler& handler) override;
    void internalSetAsCurrentPage() override;

private:
    ImagePane* _pane = nullptr;
};
