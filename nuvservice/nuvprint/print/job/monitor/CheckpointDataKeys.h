#pragma once

#include <string>

// Keys of a language monitor's checkpoint data map, which the checkpoint
// handler and the checkpoint actions read.
namespace nuvprint::job::monitor {

// The document's session client id ("$INTCLID_PJLM_" and a UUID).
inline const std::string DEV_COM_SESSION_CLIENT_ID_TOKEN = "DEV_COM_SESSION_CLIENT_ID_TOKEN";
// "true" when the document prints both faces.
inline const std::string DUPLEX_MODE = "DUPLEX_MODE";
// "true" while a command-error checkpoint follows a send that failed on the
// printer's link (not a refusal): the checkpoint then waits only while the
// printer does not answer, and the monitor sends again what was lost.
inline const std::string LINK_LOST = "LINK_LOST";
// "true" at a standard document's end, or a Montaro document's end in
// parallel printing, while the printer may still hold one of its cards (its
// end went, the printer has not shown it out): the end then waits on what
// keeps the printer from printing it (its cover open, say), as the next
// card's start would.
inline const std::string CARD_INSIDE = "CARD_INSIDE";
// The Montaro error-management memo.
inline const std::string ENABLE_MONTARO_ERROR_MGT_PARAM = "ENABLE_MONTARO_ERROR_MGT_PARAM";

} // namespace nuvprint::job::monitor
