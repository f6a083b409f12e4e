#ifndef NUVARA_MONTARO_H
#define NUVARA_MONTARO_H

/*
 * Settings of the Montaro retransfer printers that the library hands over
 * without interpreting them: each is one byte of a printer record, read and
 * written unchanged. Any byte value 0 to 255 is a value of these types; the
 * sentinels only keep them signed 32-bit integers.
 */

/* Power save mode: byte 9 of the user settings. */
typedef enum montaro_power_save_mode_e
{
    MONTARO_POWER_SAVE_MODE_INT32_ = (-2147483647 - 1)
} montaro_power_save_mode_e;

/* The side the card leaves the printer on: byte 10 of the ribbon, film and
 * card settings. */
typedef enum montaro_card_side_e
{
    MONTARO_CARD_SIDE_INT32_ = (-2147483647 - 1)
} montaro_card_side_e;

/* The card side: the same byte 10 of the ribbon, film and card settings. */
typedef enum CardSide
{
    CARD_SIDE_INT32_ = (-2147483647 - 1)
} CardSide;

#endif /* NUVARA_MONTARO_H */
