#ifndef NUVARA_MAG_H
#define NUVARA_MAG_H

/*
 * Records that the card operations of a connection fill or read: the
 * magnetic tracks of one encoding or reading, and the text of an indent.
 */

#include <nuvara/c/nuvara_types.h>

#include <stdbool.h>

#define NUVARA_MAG_TRACK_SIZE 256
#define NUVARA_INDENT_TEXT_SIZE 256

/* Tracks record, owned by the caller. */
typedef struct nuvara_mag_tracks_s
{
    char data[3][NUVARA_MAG_TRACK_SIZE]; /* tracks 1, 2, 3; zero-terminated */
    nuvara_mag_format_e format[3];       /* one format per track */
    nuvara_mag_coercivity_e coercivity;  /* coercivity used for the operation */
    int result[3];                       /* per track: reply length (0 or more) or a negative code */
    bool enabled[3];                     /* per track: read it, or write it even when empty */
} nuvara_mag_tracks_s;

/* Indent record, owned by the caller. */
typedef struct nuvara_indent_data_s
{
    char text[NUVARA_INDENT_TEXT_SIZE]; /* zero-terminated */
    int offset;
    int spacing;
} nuvara_indent_data_s;

#endif
