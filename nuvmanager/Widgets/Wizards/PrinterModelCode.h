#pragma once

#include <QString>

class DeviceHandler;

// The short code of the printer's model that names its pictures among the
// manager's resources (":/images/printers/%1_connect.png") and its help
// links: the model display name of the printer's discovery record looked up,
// exactly and case-sensitively, in the shared model table; "" for a model
// that is not in it. No side effects; GUI thread.
QString getPrinterModelCode(const DeviceHandler& handler);

// The print technology of the printer's model from the same table: "D2T2"
// (direct to card) or "RT" (retransfer); "" for a model that is not in it.
QString getPrinterTechnologyCode(const DeviceHandler& handler);
