#pragma once

#include <QByteArrayView>

// Framing of the service's replies on the request socket: a reply is one
// JSON object sent without length prefix or line end, so it is complete once
// its braces balance. Braces inside JSON strings do not count (a printer's
// answer text may hold them).
namespace ReplyFraming {

// The largest reply read; a longer one is dropped as an error.
constexpr qsizetype kMaxReplyBytes = 8 * 1024 * 1024;

enum class State
{
    Incomplete, // wait for more bytes
    Complete,   // the bytes hold the whole reply
    NotJson,    // the first byte that is not blank opens no object: take the bytes as they are
};

// What the bytes received so far make of a reply.
State stateOf(QByteArrayView received);

} // namespace ReplyFraming
