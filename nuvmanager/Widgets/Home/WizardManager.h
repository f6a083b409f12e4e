#pragma once

#include <QList>

// The wizards' single area is not built yet: the wizard manager only keeps,
// in order, the wizard types that were asked for, so that the blocks that
// start wizards work and their requests can be seen. Main thread.
class WizardManager
{
public:
    // The numbers of the wizards these blocks start.
    enum WizardType : int
    {
        AdvancedCleaning = 2,
        RegularCleaning = 4,
        LaminationModuleCleaning = 10,
    };

    // Records the request; the wizard itself is not shown yet.
    static void staticActivateWizard(WizardType type);

    // The types asked for since the start or the last clearRequests().
    static const QList<int>& requests();
    static void clearRequests();
};
