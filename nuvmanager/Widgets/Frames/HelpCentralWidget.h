#pragma once

#include "AbstractCentralWidget.h"

class HelpPageTree;

// The help page of one printer: its tree of help pages (the printer's name,
// the support tools switch, the contents and the page shown), under the
// printing dialog of the central pages while the printer prints.
class HelpCentralWidget : public AbstractCentralWidget
{
    Q_OBJECT

public:
    HelpCentralWidget(DeviceHandler& handler, const QString& displayName, QWidget* parent = nullptr,
                      Qt::WindowFlags flags = Qt::WindowFlags());

    bool canDisplayPrintingDialog() override { return true; }
    const QString& displayName() const { return _displayName; }
    HelpPageTree* pageTree() const { return _tree; }

private:
    QString _displayName;
    HelpPageTree* _tree = nullptr;
};
