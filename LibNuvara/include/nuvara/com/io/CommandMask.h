#pragma once

#include <string>
#include <string_view>

namespace nuvara {

// What a log line, trace or dump may show of the printer's text protocol:
// every writer of a command or a reply, in the device library and in its
// callers, shows the copy these functions make.

// A command (or any text of commands, with or without their ESC and CR
// framing) as a log may show it:
// - the value after "Pwifi;WKY0;", "Pwifi;WPP0;", "Pwifi;EUSN;" or
//   "Pwifi;EPSW;" (the Wi-Fi key, passphrase, enterprise login and password),
//   up to the end of its command, becomes "********" wherever such a command
//   stands and whatever the case of its letters; an empty value stays empty;
// - magnetic track text ("Dm;<track>;<text>") is card holder data: each of
//   its characters becomes '*', so its length and framing still show.
// Everything else comes back unchanged, byte for byte.
std::string maskCommand(std::string_view command);

// The printer's reply to `command` as a log may show it: the whole reply
// becomes "********" when the command reads one of those four secrets back
// ("Rwifi;WPP0" and so on) or reads a magnetic track ("Rmb;<track>", whose
// reply is the track text); in any reply, the value of a line
// "<secret key>=<value>" (the form of the "Rwifi;all" listing, as in
// "WPP0=<passphrase>") becomes "********", and a command of the list above
// inside the reply is masked as maskCommand() does. `command` may be empty
// when it is not known.
std::string maskReply(std::string_view command, std::string_view reply);

// A JSON-RPC request or reply text of the service as a log may show it,
// whole, cut short or not even JSON: every text value, whether it holds
// printer commands as text or as "base64:" and their Base64, is masked as
// maskReply() masks a reply of an unknown command (a Base64 value then holds
// the Base64 of the masked bytes, so that a log can still be decoded), and
// so is any text outside the values. For a reply, `request` is the request
// it answers: when a command of that request reads a secret back (one of the
// four, or a magnetic track), the reply's "result" becomes "********". Names of members and every
// value that hides nothing come back unchanged, byte for byte.
std::string maskRpcText(std::string_view text, std::string_view request = {});

// The value of the setting named `name` as a log may show it: the text of a
// magnetic track ("Track1Data", "Track2Data", "Track3Data") is card holder
// data, each of its characters becomes '*' as in maskCommand(); any other
// value comes back unchanged.
std::string maskSettingValue(std::string_view name, std::string_view value);

} // namespace nuvara
