#pragma once

#include "FunctionalWidget.h"

class DeviceHandler;
class NuvHelpWidget;
class NuvQLabel;
class NuvQPushButton;

// The block "Contact / contactless encoding" of the encoding tests page: a
// button that opens the smart-card encoder test wizard of the printer, with
// a help icon on PC/SC. The computer's PC/SC access lists no reader on this
// platform, so the block declares itself not displayable and stays hidden;
// any status disables it. Its label and button are enabled once the
// printer's identity arrived. GUI thread.
class EncodingPCSC : public FunctionalWidget
{
    Q_OBJECT

public:
    EncodingPCSC(DeviceHandler& handler, QWidget* parent);

    void setupWidget() override;
    bool isDisplayable() const override { return false; }

    NuvQLabel* caption() const { return _caption; }
    NuvQPushButton* launchButton() const { return _button; }
    NuvHelpWidget* help() const { return _help; }

public slots:
    void GetStatusInfos(const GenericInfos& infos) override;
    void GetDeviceInfos(const GenericInfos& infos) override;
    void GetDeviceOfflineInfos(const GenericInfos& infos) override;

private:
    void enableControls();

    NuvQLabel* _caption = nullptr;
    NuvQPushButton* _button = nullptr;
    NuvHelpWidget* _help = nullptr;
};
