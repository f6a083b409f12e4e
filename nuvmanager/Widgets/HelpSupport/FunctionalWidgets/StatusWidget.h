#pragma once

#include "FunctionalWidget.h"

#include <nuvara/c/nuvara_flags.h>

#include <QList>

#include <cstdint>

class DeviceHandler;
class QHBoxLayout;
class QLayout;

// One status flag of the device library as the status view names it: the
// flag number, its name ("NUVARA_" and the category CFG, INF, WAR, ERR or
// RSV), the label of the status word holding its bit (CFG, INF, WAR, ERR,
// EX1 to EX4), the bit as "0x" and eight hexadecimal digits, and one English
// sentence about it.
struct StatusFlagEntry
{
    std::uint32_t flag;
    const char* name;
    const char* word;
    const char* mask;
    const char* description;
};

// The printer's status flags in four columns (configuration, information,
// warnings, errors), one list entry per named flag of the table; the flags
// that are on in the latest status snapshot are bold and selected. Sends
// nothing to the printer. GUI thread.
class StatusWidget : public FunctionalWidget
{
    Q_OBJECT

public:
    StatusWidget(DeviceHandler& handler, QWidget* parent);

    void setupWidget() override;

    // The 256 flags in flag order; entry k names flag k. Read-only.
    static const QList<StatusFlagEntry>& flagTable();

public slots:
    void GetStatusInfos(const GenericInfos& gi) override;

protected slots:
    QLayout* newColumn(const char* name, const QString& prefix, const char* context = "");

private:
    void setInternalConnections();

    DeviceHandler& _handler;
    QHBoxLayout* _columns = nullptr;
};
