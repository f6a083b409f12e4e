#pragma once

#include "GenericWizardWidget.h"

class AdhesiveCardCleaningBrisca;

// The regular cleaning wizard of the Brisca family: the prerequisites, the
// printer switched on, the cassette axes and the print head cleaned with a
// swab, the adhesive cleaning card and the printer put back into service.
// Finish tells the printer's handler that a cleaning ended (its cleaning
// counters are read again); Exit does not. GUI thread.
class RegularCleaningBrisca : public GenericWizardWidget
{
    Q_OBJECT

public:
    RegularCleaningBrisca(DeviceHandler& handler, QWidget* parent = nullptr);

    QString getWizardName() const override { return QStringLiteral("RegularCleaningBrisca"); }
    void reinitWizard() override;
    void createPages(DeviceHandler& handler) override;
    void wizardAborted() override;
    void wizardFinished() override;

signals:
    void cleaningFinished();

public slots:
    void hidePreviousButton();

private:
    AdhesiveCardCleaningBrisca* _adhesive = nullptr;
};
