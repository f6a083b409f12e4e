#pragma once

#include "GenericWizardWidget.h"

class AdhesiveCardCleaningBrisca;
class CleaningFeederRoller;
class PrepareForCleaningBrisca;
class TShapedCardCleaningBrisca;

// The advanced cleaning wizard of the Brisca family: the regular cleaning's
// pages with the feeder prepared, the T-shaped card and, on printers with a
// laminator, the feeder roller. The input tray that the preparation page
// switched to the feeder is set back by the T-shaped card's cleaning, or put
// back at Exit; each run starts without a saved tray. Finish tells the
// printer's handler that a cleaning ended. GUI thread.
class AdvancedCleaningBrisca : public GenericWizardWidget
{
    Q_OBJECT

public:
    AdvancedCleaningBrisca(DeviceHandler& handler, QWidget* parent = nullptr);

    QString getWizardName() const override { return QStringLiteral("AdvancedCleaningBrisca"); }
    void GetStatusInfos(const GenericInfos& infos) override;
    void reinitWizard() override;
    void createPages(DeviceHandler& handler) override;
    void wizardAborted() override;
    void wizardFinished() override;

signals:
    void cleaningFinished();

public slots:
    void hidePreviousButton();

private:
    PrepareForCleaningBrisca* _prepare = nullptr;
    CleaningFeederRoller* _feederRoller = nullptr;
    AdhesiveCardCleaningBrisca* _adhesive = nullptr;
    TShapedCardCleaningBrisca* _tCard = nullptr;
};
