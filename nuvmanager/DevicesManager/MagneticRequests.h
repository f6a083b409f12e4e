#pragma once

#include <nuvara/c/nuvara_mag.h>

class SendCmdReadTracks;

// Takes what a read of the selected tracks left in `record` (the library's
// result `readCode` and its record) into the command object: each selected
// track gets its negative code, or `readCode` when the read failed as a
// whole, or 0 and its text (UTF-8 up to the first NUL, at most the track's
// buffer). Unselected tracks keep their status and text.
void takeReadTracks(const nuvara_mag_tracks_s& record, int readCode, SendCmdReadTracks& tracks);
