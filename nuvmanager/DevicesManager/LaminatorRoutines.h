#pragma once

#include <nuvara/c/nuvara.h>

#include <QString>

// The laminator bookkeeping of the tests that move cards through the
// laminating modules: the modules' settings are read and automatic
// lamination switched off before the test, cards taken out and the settings
// put back after it. Every command goes through nuvara_commandt (256-byte
// answer, 30000 ms); an answer of no bytes is a failure and the commands that
// must be acknowledged must answer exactly "OK". Each routine blocks on the
// printer and answers true on success.
namespace laminator {

// The two blank-separated values of a module's saved settings ("R 0"), which
// make its restore command. False when the text does not hold two non-empty
// values at its first two places (nothing can then be restored).
bool splitSavedSettings(const QString& saved, QString* first, QString* second);

// Reads and keeps the settings of every fitted module ("Clam;n;Rslam") and
// switches its automatic lamination off ("Clam;n;Pslam;R;0"); stops at the
// first failure. True also when no module is fitted.
bool saveSettings(nuvara_ctx* context, QString& module1, QString& module2);

// Ejects the card of every fitted module that holds one ("Clam;n;Se"); stops
// at the first failure.
bool ejectCards(nuvara_ctx* context);

// Puts back the saved settings of every fitted module that has some
// ("Clam;n;Pslam;<first>;<second>"). With `ejectFirst` a module that holds a
// card ejects it before, the status is read again between the modules and a
// failed first module ends the routine; without it, both modules are tried.
// Saved settings that do not split into two values send nothing for that
// module, are logged, and make the routine answer false.
bool restoreSettings(nuvara_ctx* context, const QString& module1, const QString& module2, bool ejectFirst);

} // namespace laminator
