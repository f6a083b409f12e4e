#pragma once

#include "ConnectedQWidget.h"
#include "DeviceHandler.h"

class NuvQLabel;
class NuvQPushButton;

// The confirmation a diagnostic test asks before it runs: the test's title,
// what the operator must prepare, for the card transport tests a note about
// the laminator while one is reported, and Cancel and OK. It only emits;
// the test button decides. GUI thread.
class MechanicalTestsDialogWidget : public ConnectedQWidget
{
    Q_OBJECT

public:
    MechanicalTestsDialogWidget(DeviceHandler& handler, DeviceHandler::TestsType test, const char* titleKey);

    void setupWidget() override;

    DeviceHandler::TestsType test() const { return _test; }
    NuvQLabel* titleLabel() const { return _title; }
    NuvQLabel* textLabel() const { return _text; }
    NuvQLabel* laminatorNote() const { return _laminatorNote; }
    NuvQPushButton* cancelButton() const { return _cancel; }
    NuvQPushButton* okButton() const { return _ok; }

signals:
    void okPressed();
    void cancelPressed();

public slots:
    void GetStatusInfos(const GenericInfos& gi) override;

private:
    DeviceHandler::TestsType _test;
    const char* _titleKey;
    DeviceHandler* _handler;
    NuvQLabel* _title = nullptr;
    NuvQLabel* _text = nullptr;
    NuvQLabel* _laminatorNote = nullptr;
    NuvQPushButton* _cancel = nullptr;
    NuvQPushButton* _ok = nullptr;
};
