#ifndef NUVARA_FILE_H
#define NUVARA_FILE_H

/*
 * Whole-file helpers of the function interface, for programs that hand files
 * to nuvara_writet and friends. Linked from the nuvara_file library.
 */

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Reads the whole file (binary) into a new array for nuvara_file_free and
 * sets *size: 0, or -1 when the file cannot be read or an out pointer is
 * NULL (both outs then untouched). */
int nuvara_file_read(const char* filename, char** data, size_t* size);
/* Creates or truncates the file and writes the bytes (binary): 0 when all of
 * them were written, else -1. */
int nuvara_file_write(const char* filename, const char* data, size_t size);
/* Frees an array of nuvara_file_read; NULL is allowed. */
void nuvara_file_free(char* p);

#ifdef __cplusplus
}
#endif

#endif /* NUVARA_FILE_H */
