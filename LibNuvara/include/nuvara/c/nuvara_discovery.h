#ifndef NUVARA_DISCOVERY_H
#define NUVARA_DISCOVERY_H

/*
 * One printer that answered network discovery, as the discovery callback
 * receives it. The record is cleared before it is filled; every text is
 * zero-terminated and cut to its array less one byte.
 */

#include <stdbool.h>
#include <stdint.h>

typedef struct nuvara_netdevice_s
{
    uint32_t infoVersion;   /* format version of the answer: 1 or 2 */
    uint32_t infoNumber;    /* second item of the answer, a 16-bit number */
    char model[128];        /* printer model name */
    char serialNumber[128]; /* serial number */
    char hostname[32];      /* host name */
    char ipAddress[32];     /* IPv4 address in dotted decimal */
    bool dhcp;              /* the printer takes its address from DHCP */
    uint32_t oemCode;       /* brand code, 0 to 255 (0 in version-1 answers) */
} nuvara_netdevice_s;

/* Called once per accepted answer, on a thread of the answer server; several
 * calls can run at the same time. The record lives only for the call. */
typedef void (*nuvara_discovery_cb)(nuvara_netdevice_s* device, void* data);

#endif /* NUVARA_DISCOVERY_H */
