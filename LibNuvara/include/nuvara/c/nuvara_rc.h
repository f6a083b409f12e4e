#ifndef NUVARA_RC_H
#define NUVARA_RC_H

/*
 * Return codes of the device library.
 *
 * Every operation that can fail answers an int: 0 for success, a negative
 * code below for a failure. The numbering has gaps (no -9, no -20003, ...);
 * a value that is not listed here is not a return code. A code's name, as
 * nuvara_get_error_name() prints it, is always its identifier.
 */

#ifdef __cplusplus
extern "C" {
#endif

typedef enum nuvara_rc_e
{
    /* Generic */
    NUVARA_RC_OK = 0,            /* success */
    NUVARA_RC_EUNDEFINED = -1,   /* failure without a more precise code */
    NUVARA_RC_EINTERNAL = -2,    /* internal error */
    NUVARA_RC_ECANCELLED = -3,   /* operation cancelled */
    NUVARA_RC_EDISABLED = -4,    /* function disabled */
    NUVARA_RC_EUNSUPPORTED = -5, /* not supported by the printer or its connection */
    NUVARA_RC_EPARAMS = -6,      /* null pointer, malformed text, buffer too small */
    NUVARA_RC_ETIMEOUT = -7,     /* time-out */
    NUVARA_RC_ENEEDACTION = -8,  /* an action is needed first */

    /* Printer reservation session */
    NUVARA_RC_SESSION_ETIMEOUT = -10, /* time-out */
    NUVARA_RC_SESSION_EBUSY = -11,    /* the printer is reserved by another session */
    NUVARA_RC_SESSION_DISABLED = -12, /* session management is off */
    NUVARA_RC_SESSION_FAILED = -13,   /* reservation failed */
    NUVARA_RC_SESSION_ENABLED = -14,  /* refused because session management is on */

    /* Printing */
    NUVARA_RC_PRINT_EDATA = -20,          /* bad print data */
    NUVARA_RC_PRINT_NEEDACTION = -21,     /* an operator action is needed */
    NUVARA_RC_PRINT_EMECHANICAL = -22,    /* mechanical error */
    NUVARA_RC_PRINT_WAITCARDINSERT = -23, /* waiting for a card to be inserted */
    NUVARA_RC_PRINT_WAITCARDEJECT = -24,  /* waiting for the card to be taken out */
    NUVARA_RC_PRINT_EUNKNOWNRIBBON = -25, /* unknown ribbon */
    NUVARA_RC_PRINT_ENOIMAGE = -26,       /* no image to print */
    NUVARA_RC_PRINT_WSETTING = -27,       /* warning on a print setting */
    NUVARA_RC_PRINT_EJOB = -28,           /* job error */
    NUVARA_RC_PRINT_ESESSION = -29,       /* print session error */

    /* Laminator */
    NUVARA_RC_LAM_ENOCOM = -40,  /* no communication */
    NUVARA_RC_LAM_EDEVICE = -41, /* device error */
    NUVARA_RC_LAM_ERROR = -42,   /* error */
    NUVARA_RC_LAM_EVALUE = -43,  /* invalid value */

    /* Magnetic encoding */
    NUVARA_RC_MAG_ERROR = -50,  /* error */
    NUVARA_RC_MAG_EDATA = -51,  /* bad data */
    NUVARA_RC_MAG_EBLANK = -52, /* blank track */

    /* Printer */
    NUVARA_RC_PRINTER_ENOCOM = -60,   /* connection not open and does not open */
    NUVARA_RC_PRINTER_EREPLY = -61,   /* error or unexpected reply */
    NUVARA_RC_PRINTER_EOTHER = -62,   /* other error */
    NUVARA_RC_PRINTER_EBUSY = -63,    /* busy */
    NUVARA_RC_PRINTER_NOSTATUS = -64, /* no status available */
    NUVARA_RC_PRINTER_EMODEL = -65,   /* model not supported */

    /* Printer network */
    NUVARA_RC_PRINTER_NETWORK_ERROR = -80, /* error */
    NUVARA_RC_PRINTER_NETWORK_ECERT = -81, /* certificate error */

    /* Card */
    NUVARA_RC_CARD_ERROR = -200,      /* error */
    NUVARA_RC_CARD_EINSERTION = -201, /* insertion error */

    /* Smart card */
    NUVARA_RC_SMART_ERROR = -300,   /* error */
    NUVARA_RC_SMART_ENOCOM = -301,  /* no communication */
    NUVARA_RC_SMART_ENOCARD = -302, /* no card */
    NUVARA_RC_SMART_EBUSY = -303,   /* busy */

    /* System */
    NUVARA_RC_SYSTEM_ERROR = -500,                 /* error */
    NUVARA_RC_SYSTEM_EBUSY = -501,                 /* busy */
    NUVARA_RC_SYSTEM_EFILE = -502,                 /* file error */
    NUVARA_RC_SYSTEM_ENETWORK = -503,              /* network error (network discovery did not start) */
    NUVARA_RC_SYSTEM_EUNAUTHORIZED_PRINTER = -504, /* printer not authorised */

    /* User */
    NUVARA_RC_USER_ERROR = -600,               /* error */
    NUVARA_RC_USER_EUNIDENTIFIED = -601,       /* not identified */
    NUVARA_RC_USER_EUNAUTHORIZED = -602,       /* not authorised */
    NUVARA_RC_USER_ETIMEOUT = -603,            /* time-out */
    NUVARA_RC_USER_EINVALID = -604,            /* invalid */
    NUVARA_RC_USER_EPASSCHANGEREQUIRED = -605, /* password change required */

    /* Sandbox */
    NUVARA_RC_SANDBOX_ERROR = -700, /* error */
    NUVARA_RC_SANDBOX_EBUSY = -701, /* busy */

    /* Service */
    NUVARA_RC_SVC_ENOCOM = -10000,   /* no communication */
    NUVARA_RC_SVC_EREPLY = -10001,   /* bad reply */
    NUVARA_RC_SVC_ERROR = -10002,    /* error */
    NUVARA_RC_SVC_EDATA = -10003,    /* bad data */
    NUVARA_RC_SVC_NO_EVENT = -10004, /* no event */
    NUVARA_RC_SVC_EEVENT = -10005,   /* event error */
    NUVARA_RC_SVC_EACTION = -10006,  /* action error */

    /* HTTP */
    NUVARA_RC_HTTP_REPLY_NOT_OK = -20000,   /* reply status not OK */
    NUVARA_RC_HTTP_EREQUEST_ERROR = -20001, /* request error */
    NUVARA_RC_HTTP_EREPLY_FORMAT = -20002,  /* reply format error */
    NUVARA_RC_HTTP_ECERTIFICATE = -20004,   /* certificate error */
    NUVARA_RC_HTTP_ERROR = -20500           /* error */
} nuvara_rc_e;

/*
 * The identifier of a return code as a zero-terminated text, for example
 * "NUVARA_RC_PRINTER_ENOCOM" for -60, or "Unknown error" for a value that is
 * not a return code. The text belongs to the library and stays valid for the
 * life of the process. Never blocks; any thread may call it.
 */
const char* nuvara_get_error_name(int code);

/* The library's version text, four dot-separated numbers ("9.6.0.10906"). */
const char* nuvara_version(void);

#ifdef __cplusplus
}
#endif

#endif /* NUVARA_RC_H */
