/*
 * Gives the title strip its fixed height and keeps the last service state.
 */
#include "TitleBarShell.h"

TitleBarShell::TitleBarShell(QWidget* parent) : NuvQWidget(parent)
{
    setObjectName("TitleWidget");
    setFixedHeight(64);
}

void TitleBarShell::updatePreferences(bool serviceRunning)
{
    _serviceRunning = serviceRunning;
}
