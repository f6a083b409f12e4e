#pragma once

#include "ButtonDiagWidget.h"
#include "FunctionalWidget.h"

#include <QList>

class NuvQPushButton;
class QGridLayout;
class SendCmdClearStatus;
class TitleSectionWidget;

// One list of diagnostic tests (the motors or the sensors of the printer or
// of a laminator module): its buttons two per row in the model's order, the
// printer status reset in its title bar, and the all-sensors sequence, which
// runs every enabled sensor test of the list one at a time. The tests of
// optional modules (flip-over, magnetic head, contact station) come when a
// status first reports their module, at their place in the model's order,
// and stay. GUI thread.
class MechanicalTestsWidget : public FunctionalWidget
{
    Q_OBJECT

public:
    enum PageType
    {
        Motors = 0,
        Sensors = 1,
    };

    MechanicalTestsWidget(DeviceHandler& handler, PageType type, ButtonDiagWidget::PageID page,
                          QWidget* parent);

    void setupWidget() override;
    // Ignored while a sequence runs.
    void setResetEnabled(bool enabled);
    void setupMotorsTests();
    void setupSensorsTests();
    void refreshLayout();

    const QList<ButtonDiagWidget*>& buttons() const { return _buttons; }
    NuvQPushButton* resetButton() const { return _resetButton; }
    TitleSectionWidget* listTitle() const { return _listTitle; }
    // True while the all-sensors sequence runs.
    bool sequenceRunning() const { return _sequenceIndex > 0; }

signals:
    void sendRunAllSensorsResult();
    void sendCmdClearStatus(SendCmdClearStatus* command);

public slots:
    void RunAllSensors(ButtonDiagWidget* owner);
    void resetButtonPressed();
    void getCmdClearStatusResult(SendCmdClearStatus* command);
    void GetStatusInfos(const GenericInfos& gi) override;

private:
    ButtonDiagWidget* addButton(DeviceHandler::TestsType test, ButtonDiagWidget::PageID page, int position);
    // Inserts the deferred test at its position once; true when inserted.
    bool insertDeferred(bool present, bool& added, int position, DeviceHandler::TestsType test,
                        const GenericInfos& status);
    void setupList(const QList<DeviceHandler::TestsType>& tests);

    DeviceHandler* _handler;
    PageType _type;
    ButtonDiagWidget::PageID _page;
    QGridLayout* _grid = nullptr;
    NuvQPushButton* _resetButton = nullptr;
    TitleSectionWidget* _listTitle = nullptr;
    QList<ButtonDiagWidget*> _buttons;
    bool _flipAdded = false;
    bool _magAdded = false;
    bool _contactAdded = false;
    bool _resetEnabled = true;
    int _flipPosition = -1;
    int _flipRollersPosition = -1;
    int _magPosition = -1;
    int _contactPosition = -1;
    int _sequenceIndex = 0;
};
