#pragma once

#include <nuvara/c/nuvara.h>
#include <nuvara/c/nuvara_settings.h>

#include <QString>

#include <optional>

class DeviceContext;

// The printer text commands of the requests, on the request's device thread.
// A command is sent as Latin-1 without its framing (the device library adds
// ESC and CR); the reply is at most 1023 characters, read as Latin-1.

// The device library's result: the reply's length (above 0) or a negative
// return code (-7 time-out, -60 no communication, -6 an empty command or one
// with a character outside Latin-1, which is not sent). `reply` is emptied
// first and filled only on success. Both log lines mask the secrets of the
// command and of its reply (maskedCommand, maskedReply).
int doSendCommandWithErrorCode(DeviceContext& context, const QString& command, QString& reply, int timeoutMs);
// True when the command was answered.
bool doSendCommand(DeviceContext& context, const QString& command, QString& reply, int timeoutMs);
// Sends the command up to `attempts` times (30000 ms each, a pause of 100 ms
// after each attempt that was not answered with exactly `expectedReply`) and
// gives the last attempt's reply.
QString doSendCommandWithRetry(DeviceContext& context, const QString& command, const QString& expectedReply,
                               int attempts);
// Sends the command and tells whether it was acknowledged: answered with
// exactly "OK". `answered` tells whether any reply came.
bool doSendAcknowledged(DeviceContext& context, const QString& command, bool& answered, int timeoutMs);
// Reads the printer's status (nuvara_status). False, with every flag off in
// `status`, when it cannot be read.
bool readPrinterStatus(DeviceContext& context, nuvara_status_s& status);

// A reply read as a base-10 number, blanks around it allowed: 0 when it is
// not one (a NUL anywhere included) or does not fit 32 bits (64 bits for
// decimalReply64).
int decimalReply(const QString& reply);
// The same reading, telling a reply that is no number from "0".
std::optional<int> decimalValue(const QString& reply);
qint64 decimalReply64(const QString& reply);

// The printer setting's value from the context's settings, else the model's
// default; false, leaving `text` as it was, when neither is known.
bool settingText(DeviceContext& context, nuvsettings_key_e key, QString& text);

// The printer's laminator modules: 0, 1 or 2; -1 when the printer
// information could not be read (-1 from the library), 0 for any other failure.
int GetLaminationNumber(DeviceContext& context);

// The unbranded scanner firmware version: the third blank-separated part
// of the scanner's firmware text (empty parts kept). False, leaving
// `version` as it was, for an empty text or one with fewer than two blanks.
bool scannerFirmwareOf(const QString& text, QString& version);

// The reply in a reply buffer of 1024 bytes for the device library's result:
// at most 1023 characters read as Latin-1, empty for a result of 0 or less.
QString replyFromBuffer(const char* buffer, int result);

// The command text and the printer's reply to it as the logs show them:
// masked as the device library masks its own traces (nuvara::maskCommand and
// nuvara::maskReply): no Wi-Fi key, passphrase, enterprise login or password,
// whether sent or read back, and no magnetic track text.
QString maskedCommand(const QString& command);
QString maskedReply(const QString& command, const QString& reply);
// A value that may stand between the ';' of a command: none of ';', CR, LF,
// ESC or NUL, which would end the field or the command early.
bool isSafeCommandValue(const QString& value);
// Four decimal numbers of 0 to 255 joined by '.', as "192.168.1.10".
bool isDottedIPv4(const QString& address);
