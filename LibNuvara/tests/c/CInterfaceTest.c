/*
 * The function interface used from C: this program includes only the public
 * header and links the library, so a C caller's view stays compilable and
 * the plain functions answer as documented without a printer.
 */

#include <nuvara/c/nuvara.h>

#include <stdio.h>
#include <string.h>

static int failures = 0;

/* Counts a failed check and carries on, so one run reports each failure. The do/while (0) makes
   the macro a single statement, usable even in an unbraced if. */
#define CHECK(condition)                                                                                     \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);                    \
            ++failures;                                                                                      \
        }                                                                                                    \
    } while (0)

int main(void)
{
    nuvara_mag_tracks_s tracks;
    nuvara_status_s status;
    nuvara_status_s back;
    char text[80];
    const char* track = NULL;

    CHECK(strcmp(nuvara_version(), "9.6.0.10906") == 0);
    CHECK(strcmp(nuvara_get_error_name(NUVARA_RC_PRINTER_ENOCOM), "NUVARA_RC_PRINTER_ENOCOM") == 0);
    CHECK(strcmp(nuvara_get_error_name(-9), "Unknown error") == 0);

    CHECK(nuvara_open(NULL) == NULL);
    CHECK(nuvara_open("http://127.0.0.1/printer") == NULL);
    /* Has no result to check: the call passes by returning. */
    nuvara_close(NULL);
    CHECK(nuvara_get_timeout(NULL) == NUVARA_RC_EPARAMS);
    /* A null handle gives ENOCOM here but EPARAMS from nuvara_get_timeout(), so the two codes are
       not interchangeable. */
    CHECK(nuvara_status(NULL, &status) == NUVARA_RC_PRINTER_ENOCOM);

    nuvara_mag_init(&tracks);
    CHECK(tracks.coercivity == NUVARA_MAG_COERCIVITY_PRINTER);
    CHECK(nuvara_mag_set_track(&tracks, 1, NUVARA_MAG_FORMAT_ISO2, "12345") == NUVARA_RC_OK);
    /* The order of the && terms keeps strcmp() from running on a null track. */
    CHECK(nuvara_mag_get_track(&tracks, 1, &track) == 0 && track != NULL && strcmp(track, "12345") == 0);
    CHECK(nuvara_mag_set_track(&tracks, 3, NUVARA_MAG_FORMAT_ISO2, "1") == NUVARA_RC_EPARAMS);

    /* Clears the fields that are not set below, so the text is formatted from known values. */
    memset(&status, 0, sizeof status);
    status.cfg = 0x12345678u;
    status.ex4 = 1u;
    status.sid = 77;
    /* Without a buffer the call answers 68, one more than the 67 it answers when it writes: the
       extra one is room for the ending zero. The 80 bytes of text are enough for both. */
    CHECK(nuvara_status_to_string(&status, NULL, 0) == 68);
    CHECK(nuvara_status_to_string(&status, text, sizeof text) == 67);
    /* Starting from zero, back can match status only through what the parser stored. */
    memset(&back, 0, sizeof back);
    CHECK(nuvara_status_from_string(text, &back) == 1);
    CHECK(back.cfg == status.cfg && back.ex4 == status.ex4 && back.sid == status.sid);
    CHECK(nuvara_status_is_on_ex4(&status, 1) == 1);
    CHECK(nuvara_status_get_sid(&status) == 77u);

    CHECK(NuvSettings_Create(NULL, NULL) == NULL);
    CHECK(NuvSettings_GetCollectionSize(NULL) == -1);
    CHECK(NuvSettings_KeyFromString("GRibbonType") == NUVSETTINGS_KEY_GRibbonType);
    CHECK(NuvSettings_GetValueRange2(NUVARA_MODEL_CORVEL_2, NUVSETTINGS_KEY_GPipeDetection, NULL, 0) == 3);

    /* Returns 1 and not the count, since a POSIX exit status keeps 8 bits: 256 failures would read
       as 0. */
    if (failures != 0) {
        fprintf(stderr, "%d check(s) failed\n", failures);
        return 1;
    }
    return 0;
}
