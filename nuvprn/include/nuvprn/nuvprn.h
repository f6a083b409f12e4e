#ifndef NUVPRN_H
#define NUVPRN_H

/* The print-file library: a context per printer family takes a job's bundles
 * one by one or as a bundle stack, runs the raw job processor over them and
 * exports the printer command stream (the print file) to a file or a buffer.
 * Results are the library's codes: 0 "Ok", 1 "Failure", 2 "IO Failure",
 * 3 "Buffer size error", 4 "Index Error", 5 "Buffer Error", 6 "Bitmap type
 * not found" (nuvprn_get_error_desc). A context is used by one thread at a
 * time; contexts share only the processor's diagnostics. */

#include <stdint.h>

#ifdef __cplusplus
class PrnContext;
class BundleStack;
extern "C" {
#else
typedef struct PrnContext PrnContext;
typedef struct BundleStack BundleStack;
#endif

/* One bundle: the payload (without the 8-byte header), the total length
 * (header included, so the payload is size - 8 bytes) and the bundle type. */
typedef struct bundle_s
{
    unsigned char* data;
    uint64_t size;
    uint32_t type;
} bundle_s;

/* The library's version text, "7.3.0.10906". */
const char* nuvprn_version(void);
/* A new context for the standard or the Montaro (retransfer) family; the
 * caller deletes it with nuvprn_delete (null is ignored). */
PrnContext* nuvprn_new(void);
PrnContext* nuvprn_new_mtar(void);
void nuvprn_delete(PrnContext* context);
/* Adds a copy of the bundle (5 for a null record or payload, or a size below
 * 8); a bitmap then runs a processing pass, whose failure gives 1. */
int nuvprn_add_bundle(PrnContext* context, bundle_s* bundle);
/* Appends copies of every bundle of the stack, in its order (1 for a null
 * stack); nothing is processed until the next bitmap or export. */
int nuvprn_add_bundle_stack(PrnContext* context, BundleStack* stack);
/* Finishes the job and writes the print file: 0, 1 when the last processing
 * pass failed (the job is not finished; export again to finish it), 2 when
 * the file cannot be created or fully written. */
int nuvprn_export_prn(PrnContext* context, const char* path);
/* With a null buffer: finishes the job and stores the print file's length
 * (result: the final pass's). With a buffer: copies the print file and stores
 * its length, or 3 when *length is smaller than the print file. */
int nuvprn_export_prn_to_buffer(PrnContext* context, unsigned char* buffer, uint64_t* length);
/* Decode a print file into panel images (and a command text); 1 when it
 * cannot be decoded, 2 when the command text cannot be written, 5 when the
 * buffer is too small for the command text. */
int nuvprn_decode(const char* path, const char* output);
int nuvprn_decode_mtar(const char* path, const char* output);
int nuvprn_decode_to_buffer(const char* path, const char* output, unsigned char* buffer, uint64_t* length);
/* Switch the processor's internal log on or off, record the console flag,
 * and set its minimum level (0 TRACE to 4 ERROR). */
void nuvprn_log_set_enabled(int enabled);
void nuvprn_log_set_console(int console);
void nuvprn_log_set_level(int level);
/* The text of a result code ("Unknown error" for any other code); constant,
 * never freed by the caller. */
const char* nuvprn_get_error_desc(int code);

#ifdef __cplusplus
}
#endif

#endif
