#pragma once

#include <QUrl>

class DeviceHandler;

// The online help address of the key F1 and of the "Help (F1)" button: the
// help service's base address, then the image code of the printer's model,
// "-940-" and the help language code of the "Language" preference; without a
// printer "NUV-940-" and the language code. An unknown model or language
// gives an empty code. An empty address when the printer shows no help
// links (nothing is opened then).
QUrl onlineHelpUrl(const DeviceHandler* current);

// Opens onlineHelpUrl(current) in the default browser; false when there is
// nothing to open or the browser refused it.
bool openOnlineHelp(const DeviceHandler* current);
