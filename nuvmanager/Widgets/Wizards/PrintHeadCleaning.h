#pragma once

#include "GenericWizardStep.h"

class ImagePane;
class QLabel;

// The step "Print head cleaning": the operator cleans the print head by hand;
// Next once a status has shown the cover open (closing it again keeps Next).
// Back is hidden on entry. GUI thread.
class PrintHeadCleaning : public GenericWizardStep
{
    Q_OBJECT

public:
    PrintHeadCleaning(DeviceHandler& handler, QWidget* parent = nullptr);

    void translateUi() override;

    ImagePane* coverPane() const { return _coverPane; }
    ImagePane* headPane() const { return _headPane; }
    const QList<QLabel*>& instructions() const { return _labels; }

    void GetStatusInfos(const GenericInfos& infos) override;

signals:
    void hidePreviousButton();

protected:
    void internalSetupUi(DeviceHandler& handler) override;
    void internalSetAsCurrentPage() override;

private:
    ImagePane* _coverPane = nullptr;
    ImagePane* _headPane = nullptr;
    QList<QLabel*> _labels;
};
