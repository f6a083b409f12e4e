#pragma once

// The defaults a block's pictures need in the printer's settings store (the
// UV and overlay designs' names and contents), written where the store holds
// no value yet.
#include <nuvara/c/nuvara_settings.h>

#include <QObject>
#include <QString>

#include <functional>
#include <initializer_list>

namespace storeddefaults {

// Writes the default of each key that holds no value in `printerName`'s
// store and logs, under `what` ("UV defaults"), what became of each key:
// "kept", "set to its default", "without default" or "not written".
// Any thread.
void store(const QString& printerName, std::initializer_list<nuvsettings_key_e> keys, const char* what);

// Runs `work` on Qt's global pool, then `done` (may be empty) on `context`'s
// thread once it has ended. GUI thread.
void runInBackground(QObject* context, std::function<void()> work, std::function<void()> done);

} // namespace storeddefaults
