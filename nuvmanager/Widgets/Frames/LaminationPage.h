#pragma once

#include "GenericSettingPage.h"

#include <chrono>

class Lamination1Info;
class Lamination1Parameters;
class Lamination1Settings;
class Lamination2Info;
class Lamination2Parameters;
class Lamination2Settings;
class LaminationLinks;
class ManagerTimer;
class NuvProgressWidget;
class NuvQTabWidget;
class WindowedDialog;

// The "Lamination" page: one tab per lamination module of the printer, each
// holding the module's information, settings, parameters and links blocks
// (the first three only when the printer supports their settings). The
// page is offered while the printer reports at least one module and does
// not print rewritable cards. While the displayed page still waits for the
// values of a reported module's blocks it shows a modal waiting dialog,
// which closes once every built block of every reported module has its
// values, or after the request time-out, or when the operator cancels it.
// A wait given up (timed out or cancelled) opens no further wait until the
// lamination values are asked again or the reported modules change. GUI
// thread.
class LaminationPage : public GenericSettingPage
{
    Q_OBJECT

public:
    // How long the waiting dialog waits for the blocks' values: the time-out
    // of a printer request.
    static constexpr std::chrono::milliseconds kWaitTimeout{30000};

    explicit LaminationPage(DeviceHandler& handler, QWidget* parent = nullptr);

    void translateUi() override;

    void displayPrintingDialog();
    void closePrintingDialog();

    Lamination1Info* lamination1Info() const { return _lamination1Info; }
    Lamination1Parameters* lamination1Parameters() const { return _lamination1Parameters; }
    Lamination1Settings* lamination1Settings() const { return _lamination1Settings; }
    LaminationLinks* lamination1Links() const { return _lamination1Links; }
    Lamination2Info* lamination2Info() const { return _lamination2Info; }
    Lamination2Parameters* lamination2Parameters() const { return _lamination2Parameters; }
    Lamination2Settings* lamination2Settings() const { return _lamination2Settings; }
    LaminationLinks* lamination2Links() const { return _lamination2Links; }
    NuvQTabWidget* tabWidget() const { return _tabWidget; }
    WindowedDialog* printingDialog() const { return _printingDialog; }
    NuvProgressWidget* printingProgress() const { return _printingProgress; }
    // A wait was given up and none opens until the next round of values.
    bool waitGivenUp() const { return _waitGivenUp; }
    bool hasLaminator() const { return _hasLaminator; }
    bool rewritableMode() const { return _rewritableMode; }
    int laminatorCount() const { return _laminatorCount; }

public slots:
    void checkSettingsInitialized();
    void GetStatusInfos(const GenericInfos& infos) override;
    void GetLaminationInfos(const GenericInfos& infos) override;
    void GetGPrintingMode(const GenericInfos& infos) override;

protected:
    using GenericSettingPage::setupWidget;
    void setupWidget(DeviceHandler& handler);

private:
    // True when every built information, settings and parameters block of
    // the module has its values.
    bool _moduleComplete(int module) const;
    void _waitTimedOut();
    void _giveUpWait();
    // The lamination values are asked again: a new wait may open.
    void _newRoundOfValues();

    DeviceHandler& _handler;
    Lamination1Info* _lamination1Info = nullptr;
    Lamination1Parameters* _lamination1Parameters = nullptr;
    Lamination1Settings* _lamination1Settings = nullptr;
    LaminationLinks* _lamination1Links = nullptr;
    Lamination2Info* _lamination2Info = nullptr;
    Lamination2Parameters* _lamination2Parameters = nullptr;
    Lamination2Settings* _lamination2Settings = nullptr;
    LaminationLinks* _lamination2Links = nullptr;
    WindowedDialog* _printingDialog = nullptr;
    NuvProgressWidget* _printingProgress = nullptr;
    NuvQTabWidget* _tabWidget = nullptr;
    bool _hasLaminator = false;
    bool _rewritableMode = false;
    int _laminatorCount = 0;
    // Closes a wait whose values never all come.
    ManagerTimer* _waitTimer = nullptr;
    bool _waitGivenUp = false;
};
