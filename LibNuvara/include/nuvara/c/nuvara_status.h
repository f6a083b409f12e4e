#ifndef NUVARA_STATUS_H
#define NUVARA_STATUS_H

/*
 * The printer's hardware status as the function interface hands it over: the
 * eight status words (see nuvara_flags.h for their bits) and the session that
 * holds the printer. The number of extension words the printer actually sent
 * and the software-kept extended-status word are not part of the record.
 */

#include <stdint.h>

typedef struct nuvara_status_s
{
    uint32_t cfg; /* configuration word */
    uint32_t inf; /* information word */
    uint32_t war; /* warning word */
    uint32_t err; /* error word */
    uint32_t ex1; /* extension words 1 to 4 (0 when the printer does not send them) */
    uint32_t ex2;
    uint32_t ex3;
    uint32_t ex4;
    uint16_t sid; /* reservation session holding the printer: 0 free, 2 printing */
} nuvara_status_s;

#endif /* NUVARA_STATUS_H */
