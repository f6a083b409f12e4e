#ifndef NUVARA_TYPES_H
#define NUVARA_TYPES_H

/*
 * Public enumerations of the device library's function interface.
 *
 * Enumerators are NUVARA_<STEM>_<NAME>: the stem is the type's name without
 * "nuvara_" and "_e" in upper case, the name is the text that the library's
 * name maps give for the value (nuvara_intray_e FEEDER is
 * NUVARA_INTRAY_FEEDER). The numeric values are part of the printer and
 * service protocols and never change.
 */

#include <nuvara/c/nuvara_states.h>

/* How a printer is reached when it is opened. */
typedef enum nuvara_open_mode_e
{
    NUVARA_OPEN_MODE_AUTOMATIC = 0, /* through the service when it supervises the printer, else direct */
    NUVARA_OPEN_MODE_DIRECT = 1,    /* USB, TCP or local socket */
    NUVARA_OPEN_MODE_SUPERVISED = 2 /* always through the service */
} nuvara_open_mode_e;

/* Card input trays; bit values. */
typedef enum nuvara_intray_e
{
    NUVARA_INTRAY_FEEDER = 1,
    NUVARA_INTRAY_MANUAL = 2,
    NUVARA_INTRAY_MANUALANDCMD = 4,
    NUVARA_INTRAY_BEZEL = 8,
    NUVARA_INTRAY_BOTH = 16,
    NUVARA_INTRAY_NOFEEDER = 32,
    NUVARA_INTRAY_REAR = 64
} nuvara_intray_e;

/* Card output and reject trays; bit values. Which ones a printer family
 * accepts as output or as reject tray is the connection's business. */
typedef enum nuvara_outtray_e
{
    NUVARA_OUTTRAY_STANDARD = 1,
    NUVARA_OUTTRAY_STANDARDSTANDBY = 2,
    NUVARA_OUTTRAY_MANUAL = 4,
    NUVARA_OUTTRAY_ERROR = 8,
    NUVARA_OUTTRAY_ERRORSTANDBY = 16,
    NUVARA_OUTTRAY_EJECT = 32,
    NUVARA_OUTTRAY_BEZEL = 64,
    NUVARA_OUTTRAY_ERRORSLOT = 128,
    NUVARA_OUTTRAY_LOCKED = 256,
    NUVARA_OUTTRAY_INDENTING = 512
} nuvara_outtray_e;

/* Card positions. */
typedef enum nuvara_pos_e
{
    NUVARA_POS_INSERT = 0,
    NUVARA_POS_INSERTBACK = 1,
    NUVARA_POS_INSERTEJECT = 2,
    NUVARA_POS_EJECT = 3,
    NUVARA_POS_REJECT = 4,
    NUVARA_POS_CONTACT = 5,
    NUVARA_POS_CONTACTLESS = 6,
    NUVARA_POS_SCAN = 7,
    NUVARA_POS_MAG = 8,
    NUVARA_POS_PRINT = 9,
    NUVARA_POS_INDENTING = 10
} nuvara_pos_e;

/* Magnetic coercivity; the values are the character codes that the printer
 * commands carry. */
typedef enum nuvara_mag_coercivity_e
{
    NUVARA_MAG_COERCIVITY_PRINTER = 112, /* 'p': the printer's own setting */
    NUVARA_MAG_COERCIVITY_AUTO = 97,     /* 'a' */
    NUVARA_MAG_COERCIVITY_LOCO = 108,    /* 'l' */
    NUVARA_MAG_COERCIVITY_HICO = 104     /* 'h' */
} nuvara_mag_coercivity_e;

/* Magnetic track formats. */
typedef enum nuvara_mag_format_e
{
    NUVARA_MAG_FORMAT_UNKNOWN = 0,
    NUVARA_MAG_FORMAT_ISO1 = 1,
    NUVARA_MAG_FORMAT_ISO2 = 2,
    NUVARA_MAG_FORMAT_ISO3 = 3,
    NUVARA_MAG_FORMAT_SIPASS = 4,
    NUVARA_MAG_FORMAT_CUSTOM2 = 5,
    NUVARA_MAG_FORMAT_JIS2 = 6,
    NUVARA_MAG_FORMAT_CUSTOM4 = 7
} nuvara_mag_format_e;

/* PC/SC protocols. */
typedef enum nuvara_pcsc_protocol_e
{
    NUVARA_PCSC_PROTOCOL_NONE = 0,
    NUVARA_PCSC_PROTOCOL_T0 = 1,
    NUVARA_PCSC_PROTOCOL_T1 = 2,
    NUVARA_PCSC_PROTOCOL_RAW = 3,
    NUVARA_PCSC_PROTOCOL_ANY = 4
} nuvara_pcsc_protocol_e;

/* PC/SC card dispositions. */
typedef enum nuvara_pcsc_disposition_e
{
    NUVARA_PCSC_DISPOSITION_NONE = 0,
    NUVARA_PCSC_DISPOSITION_LEAVE = 1,
    NUVARA_PCSC_DISPOSITION_RESET = 2,
    NUVARA_PCSC_DISPOSITION_UNPOWER = 3
} nuvara_pcsc_disposition_e;

/* Answers to an unexpected event. The non-zero values are single bits, so the
 * set of answers an event allows is their bitwise OR. */
typedef enum nuvara_service_action_e
{
    NUVARA_SERVICE_ACTION_NONE = 0,
    NUVARA_SERVICE_ACTION_OK = 1,
    NUVARA_SERVICE_ACTION_RETRY = 2,
    NUVARA_SERVICE_ACTION_CANCEL = 4
} nuvara_service_action_e;

/* Cleaning sequences. */
typedef enum nuvara_clean_sequence_e
{
    NUVARA_CLEAN_SEQUENCE_FULL = 0,
    NUVARA_CLEAN_SEQUENCE_TCARD = 1,
    NUVARA_CLEAN_SEQUENCE_ADHESIVE = 2,
    NUVARA_CLEAN_SEQUENCE_LAMINATOR = 3,
    NUVARA_CLEAN_SEQUENCE_FEEDER = 4
} nuvara_clean_sequence_e;

#endif /* NUVARA_TYPES_H */
