#pragma once

#include "CleaningWizard.h"

// The regular cleaning wizard of the printers outside the Brisca family: the
// prerequisites, the printer's preparation, the rollers cleaned with the
// adhesive card (printers with advanced cleaning) or the T-shaped card, the
// print head cleaned by hand and the printer put back into service. GUI
// thread.
class RegularCleaningWizard : public CleaningWizard
{
    Q_OBJECT

public:
    RegularCleaningWizard(DeviceHandler& handler, QWidget* parent = nullptr);

    QString getWizardName() const override { return QStringLiteral("RegularCleaningWizard"); }
    void createPages(DeviceHandler& handler) override;
};
