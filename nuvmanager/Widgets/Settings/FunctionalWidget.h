#pragma once

#include "ConnectedQWidget.h"
#include "GenericInfos.h"

#include <QMap>

class RefusedWriteNotice;
class TitleSectionWidget;

// The base of every settings block: bound to one printer through
// ConnectedQWidget, with an optional title section and its separator line,
// shown in the simple and the advanced display mode or in the advanced one
// only. A subclass sets _advancedOnly, builds its controls below the title,
// translates them and calls setConnections with its requested-settings map
// (flags: 1 ask and get, 2 set, 4 counts for availability, 8 first delivery
// pending). Each type whose writes the block binds (flag 2) is watched by
// the block's refused-write notice, made with the first one and placed below
// the title: a value the printer refuses is shown again as the printer's and
// the notice says so. GUI thread.
class FunctionalWidget : public ConnectedQWidget
{
    Q_OBJECT

public:
    // A null or empty title key builds no title section.
    FunctionalWidget(DeviceLink& handler, const char* title, QWidget* parent);
    // The title key is translated in `context` instead of the class name.
    FunctionalWidget(DeviceLink& handler, const char* context, const char* title, QWidget* parent);

    void setupWidget() override;
    // Shows or hides the block for the display mode: visible exactly when
    // (advanced or not advanced-only) and isDisplayable().
    virtual void uiAdvancedDisplay(bool advanced);
    virtual bool isDisplayable() const;

    // Shows the text as it is in the title section; nothing without one.
    void setTitle(const QString& text);
    // The top margin (16) and separator line of the title; nothing without
    // a title section.
    void setLineVisible(bool visible);

    // True when a setting of `requested` with flag 4 is supported by the
    // printer; the keys are tried in ascending order.
    static bool checkSettingsAvailability(const DeviceLink& handler,
                                          const QMap<GenericInfos::InfosType, int>& requested);

    TitleSectionWidget* titleSection() const { return _titleSection; }
    // Null until the block binds a write.
    RefusedWriteNotice* refusedWriteNotice() const { return _refusedWrite; }
    // 0: shown in both modes; 1: in the advanced mode only.
    int displayLevel() const { return _advancedOnly; }

protected:
    void writeBound(DeviceLink& handler, GenericInfos::InfosType type) override;

    int _advancedOnly = 0;
    TitleSectionWidget* _titleSection = nullptr;
    const char* _title = nullptr;
    const char* _titleContext = nullptr;
    bool _advancedMode = false;

private:
    RefusedWriteNotice* _refusedWrite = nullptr;
};
