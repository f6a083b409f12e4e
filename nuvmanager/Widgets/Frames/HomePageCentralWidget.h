#pragma once

#include "AbstractCentralWidget.h"

// The home page of one printer, in its minimal form until its own page is
// built: an empty page that answers the printing dialog query.
class HomePageCentralWidget : public AbstractCentralWidget
{
    Q_OBJECT

public:
    HomePageCentralWidget(DeviceHandler* handler, const QString& displayName, QWidget* parent = nullptr,
                          Qt::WindowFlags flags = Qt::WindowFlags());

    bool canDisplayPrintingDialog() override { return false; }
    const QString& displayName() const { return _displayName; }

private:
    QString _displayName;
};
