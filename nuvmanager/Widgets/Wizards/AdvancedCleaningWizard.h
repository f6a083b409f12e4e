#pragma once

#include "CleaningWizard.h"

// The advanced cleaning wizard of the direct-to-card printers: the
// prerequisites, the printer's preparation, the transport rollers cleaned
// with the T-shaped card and then the adhesive card, the print head cleaned
// by hand and the printer put back into service. GUI thread.
class AdvancedCleaningWizard : public CleaningWizard
{
    Q_OBJECT

public:
    AdvancedCleaningWizard(DeviceHandler& handler, QWidget* parent = nullptr);

    QString getWizardName() const override { return QStringLiteral("AdvancedCleaningWizard"); }
    void createPages(DeviceHandler& handler) override;
};
