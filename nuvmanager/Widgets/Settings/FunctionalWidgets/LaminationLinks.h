#pragma once

#include "FunctionalWidget.h"

class DeviceHandler;
class NuvQLabel;

// The links of a lamination module tab to the lamination wizards of the
// current printer: module cleaning (wizard 10), laminating without printing
// (6) and the laminator firmware update (8). A link opens no web page. No
// settings. GUI thread.
class LaminationLinks : public FunctionalWidget
{
    Q_OBJECT

public:
    LaminationLinks(DeviceHandler& handler, int module, QWidget* parent);

    void setupWidget() override;
    void translateUi() override {}

    // The anchors' target; activating a link never opens it.
    static constexpr const char* kLinkTarget = "https://www.nuvara.com";

    int module() const { return _module; }
    NuvQLabel* cleaningLink() const { return _cleaningLink; }
    NuvQLabel* laminateOnlyLink() const { return _laminateOnlyLink; }
    NuvQLabel* firmwareUpdateLink() const { return _firmwareUpdateLink; }

public slots:
    void launchLamOnly();
    void launchLamCleaning();
    void launchLamFirmwareUpdate();

private:
    NuvQLabel* _link(const char* key, const char* objectName);

    int _module;
    NuvQLabel* _cleaningLink = nullptr;
    NuvQLabel* _laminateOnlyLink = nullptr;
    NuvQLabel* _firmwareUpdateLink = nullptr;
};
