#ifndef NUVARA_EM_H
#define NUVARA_EM_H

/*
 * Who handles a printer's errors (the text-protocol commands "Rem" and "Pem").
 *
 * The values are the printer's own and never change. The sentinel keeps the
 * type a signed 32-bit integer, so that -1 ("not read yet") and any value a
 * printer reports are values of the type.
 */
typedef enum nuvara_error_management_e
{
    NUVARA_EM_PRINTER = 0,               /* the printer handles its errors itself */
    NUVARA_EM_SOFTWARE = 2,              /* the software handles them */
    NUVARA_EM_38 = 38,                   /* reported by some printers; cannot be set */
    NUVARA_EM_INT32_ = (-2147483647 - 1) /* not a mode */
} nuvara_error_management_e;

#endif /* NUVARA_EM_H */
