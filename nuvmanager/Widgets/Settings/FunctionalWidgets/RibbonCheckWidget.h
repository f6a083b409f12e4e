#pragma once

#include "ConnectedQWidget.h"

class DeviceHandler;
class QLabel;
class QPushButton;

// The content of the dialog that stops a printing mode switch the ribbon in
// the printer does not allow: a warning icon, a title, what the operator
// must do (insert the ribbon and standard cards for D2T2, remove it and load
// rewritable cards for Rewrite), Cancel and OK. The widget only reports the
// clicks; the block that opened it decides. GUI thread.
class RibbonCheckWidget : public ConnectedQWidget
{
    Q_OBJECT

public:
    // The switch asked for: to D2T2, a ribbon must be inserted; to Rewrite,
    // the ribbon must be removed.
    enum RibbonPresence : int
    {
        InsertRibbon = 0,
        RemoveRibbon = 1,
    };

    static constexpr const char* kTitle = "Printer configuration incompatible with the requested printing mode!";
    static constexpr const char* kInsertText =
        "To activate the \"D2T2\" printing mode, you must insert a ribbon in the printer and insert standard "
        "cards (non-rewritable) in the printer feeder. Please check that these conditions are met and try "
        "again.";
    static constexpr const char* kRemoveText =
        "To activate the \"Rewrite\" printing mode, you must remove the ribbon from the printer and insert "
        "rewritable cards in the printer feeder. Please check that these conditions are met and try again.";

    RibbonCheckWidget(DeviceHandler& handler, RibbonPresence presence, QWidget* parent);

    void setupWidget() override;
    void translateUi() override;

    RibbonPresence presence() const { return _presence; }
    QLabel* iconLabel() const { return _icon; }
    QLabel* titleLabel() const { return _title; }
    QLabel* textLabel() const { return _text; }
    QPushButton* cancelButton() const { return _cancel; }
    QPushButton* okButton() const { return _ok; }

signals:
    void okClicked();
    void cancelClicked();

private:
    RibbonPresence _presence;
    QLabel* _icon = nullptr;
    QLabel* _title = nullptr;
    QLabel* _text = nullptr;
    QPushButton* _cancel = nullptr;
    QPushButton* _ok = nullptr;
};
