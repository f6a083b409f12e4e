#ifndef NUVARA_FAMILY_H
#define NUVARA_FAMILY_H

/*
 * Printer family of a connection, a hardware status and a device state. The
 * names are the values of the "type" key of channel URIs.
 */
typedef enum nuvara_type_e
{
    NUVARA_TYPE_NUVARA = 1,                /* text command protocol */
    NUVARA_TYPE_MONTARO = 2,               /* Montaro retransfer family, binary requests */
    NUVARA_TYPE_INT32_ = (-2147483647 - 1) /* not a family; keeps the type a signed 32-bit integer */
} nuvara_type_e;

#endif /* NUVARA_FAMILY_H */
