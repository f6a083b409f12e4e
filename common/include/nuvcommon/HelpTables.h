#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdint>

// The per-state and per-model tables of the desktop programs' windows,
// pop-ups and help links. Read-only after static initialisation; any thread.
// A lookup that misses gives "", 0 or false, as each function says.

// The three-digit help code of a minor state ("201"); "" when it has none.
QString minorStateHelpCode(int minorState);
// The picture file name of a minor state ("power.png"); "" when it has none.
QString minorStateImage(int minorState);
// How the picture name and help prefix are formed, 0 to 3; -1 when the
// state has no picture.
int minorStateImageKind(int minorState);
// The help button rule, 0 (none), 1 (always) or 2 (by state and brand); -1
// when the state has no row.
int minorStateHelpButton(int minorState);

// Every model name of the model tables, in table order.
QStringList modelNames();
// The model's code, the prefix of its pictures and help links ("CRV2").
QString modelCode(const QString& model);
// "D2T2" or "RT"; "" for a model without a row.
QString modelPrinterType(const QString& model);
// True when the model's firmware versions are dotted numbers; false also
// for a model without a row.
bool modelDottedFirmwareVersion(const QString& model);
// The three-character type an old-layout firmware file must carry; "".
QString modelFirmwareType(const QString& model);
// The bit a new-layout firmware file's type word must hold; 0 without a row.
std::uint64_t modelFirmwareTypeBit(const QString& model);

// The base address of the help pages, ending with "/".
constexpr const char* kHelpBaseUrl = "http://help.nuvara.com/";

// The user-interface language ("en", "zh-CN") to the help-link language ("ENG").
const QMap<QString, QString>& languageCodes();

// The help-link language of the language the manager is set to.
QString helpLanguage();
