#ifndef NUVARA_DEVICE_TYPES_H
#define NUVARA_DEVICE_TYPES_H

/*
 * Identity of a printer: its model, the mark (brand label) it carries and
 * how it is linked to the computer.
 *
 * The values are those of the library's model table and never change; they
 * travel in the service protocol and in the function interface's records.
 * Each enumeration ends with a sentinel that is no identifier: it makes the
 * type a signed 32-bit integer, so that any int a caller, a printer or a
 * settings file hands over (a model without a row, mark 2, ...) is a valid
 * value of the type.
 */

/* Printer models. The name of a model of the maker's mark is its model name
 * (NUVARA_MODEL_CORVEL_2 is "Corvel 2"); the name of a model of any other mark
 * is its full name (NUVARA_MODEL_JARVO_ACCESS is "Jarvo Access"). Blanks and
 * the slash become underscores. */
typedef enum nuvara_model_e
{
    NUVARA_MODEL_INVALIDMODEL = 0, /* no model */
    NUVARA_MODEL_TAVIK100 = 1,
    NUVARA_MODEL_TAVIK100B = 2,
    NUVARA_MODEL_TAVIK200 = 3,
    NUVARA_MODEL_TAVIK200B = 4,
    NUVARA_MODEL_KESTRO500B = 5,
    NUVARA_MODEL_KESTRO2000B = 6,
    NUVARA_MODEL_CORVEL = 7,
    NUVARA_MODEL_VELSOR = 8,
    NUVARA_MODEL_VELSOR_ELITE = 9,
    NUVARA_MODEL_ARDWYN_PICO = 10, /* OEM variants 10 to 14 */
    NUVARA_MODEL_BELCRESTA_CX1 = 11,
    NUVARA_MODEL_ARDWYN_PICO_DUO = 12,
    NUVARA_MODEL_BELCRESTA_CX2 = 13,
    NUVARA_MODEL_VELSOR_ID = 14,
    NUVARA_MODEL_FENWA = 15,
    NUVARA_MODEL_CALVORO_FX = 16, /* OEM variant */
    NUVARA_MODEL_TALMO = 17,
    NUVARA_MODEL_DRUMLET_T10 = 18, /* OEM variants 18 and 19 */
    NUVARA_MODEL_CALVORO_TX = 19,
    NUVARA_MODEL_MOLVI = 20,
    NUVARA_MODEL_ESKOVA_B1 = 21, /* OEM variants 21 and 22 */
    NUVARA_MODEL_DRUMLET_B10 = 22,
    NUVARA_MODEL_JARVO_ACCESS = 23,
    NUVARA_MODEL_JARVO_FLEX = 24,
    NUVARA_MODEL_JARVO_DUPLEX = 25,
    NUVARA_MODEL_HOLMA100 = 26,
    NUVARA_MODEL_HOLMA200 = 27,
    NUVARA_MODEL_FINNROW_BADGE_200 = 28, /* OEM variants 28 and 29 */
    NUVARA_MODEL_GAVISTO_ENTRY = 29,
    NUVARA_MODEL_LAMINATION_MODULE = 30,
    NUVARA_MODEL_TAVIK_ESSENTIAL = 31,
    NUVARA_MODEL_TAVIK_PRIME = 32,
    NUVARA_MODEL_ESKOVA_P2 = 33, /* OEM variant */
    NUVARA_MODEL_TAVIK_MAX = 34,
    NUVARA_MODEL_CORVEL_2 = 35,
    NUVARA_MODEL_RUKLA = 36,
    NUVARA_MODEL_ARDWYN_PICO_2 = 37, /* OEM variants 37 to 42 */
    NUVARA_MODEL_BELCRESTA_CX3 = 38,
    NUVARA_MODEL_HOLLENBY_H2 = 39,
    NUVARA_MODEL_ISTRAVA_ID_PRO = 40,
    NUVARA_MODEL_FINNROW_CARD_2 = 41,
    NUVARA_MODEL_DRUMLET_C20 = 42,
    NUVARA_MODEL_QTX300 = 43,
    NUVARA_MODEL_MONTARO = 44,
    NUVARA_MODEL_BRISCA = 45,
    NUVARA_MODEL_GAVISTO_RETRA = 46, /* OEM variant */
    NUVARA_MODEL_MONTARO2 = 47,
    NUVARA_MODEL_KIVRA2 = 48,
    NUVARA_MODEL_TALMO_2_CLASSIC = 49,
    NUVARA_MODEL_TALMO_2_EXPERT = 50,
    NUVARA_MODEL_QTX200 = 51,
    NUVARA_MODEL_NUVBOOT = 52,
    NUVARA_MODEL_INT32_ = (-2147483647 - 1) /* not a model */
} nuvara_model_e;

/* Marks (brand labels). No printer carries mark 2. */
typedef enum nuvara_mark_e
{
    NUVARA_MARK_INVALIDMARK = 0,
    NUVARA_MARK_NUVARA = 1, /* the maker's own mark */
    NUVARA_MARK_JARVO = 3,
    NUVARA_MARK_ARDWYN = 4, /* marks 4 to 12: OEM customers */
    NUVARA_MARK_BELCRESTA = 5,
    NUVARA_MARK_CALVORO = 6,
    NUVARA_MARK_DRUMLET = 7,
    NUVARA_MARK_ESKOVA = 8,
    NUVARA_MARK_FINNROW = 9,
    NUVARA_MARK_GAVISTO = 10,
    NUVARA_MARK_HOLLENBY = 11,
    NUVARA_MARK_ISTRAVA = 12,
    NUVARA_MARK_INT32_ = (-2147483647 - 1) /* not a mark */
} nuvara_mark_e;

/* How a detected printer is linked to the computer. */
typedef enum nuvara_link_e
{
    NUVARA_LINK_NONE = 0,
    NUVARA_LINK_NETWORK = 1, /* IP socket */
    NUVARA_LINK_USB = 2,
    NUVARA_LINK_INT32_ = (-2147483647 - 1) /* not a link type */
} nuvara_link_e;

#endif /* NUVARA_DEVICE_TYPES_H */
