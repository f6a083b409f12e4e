#ifndef NUVARA_SCAN_H
#define NUVARA_SCAN_H

/* Options and images of the card scanner module's scan session. */

typedef enum nuvara_scan_opt_e
{
    NUVARA_SCAN_OPT_WIDTH = 0,       /* image width, 540 unless set */
    NUVARA_SCAN_OPT_HEIGHT = 1,      /* image height, 860 unless set */
    NUVARA_SCAN_OPT_DPI = 2,         /* resolution, 600 unless set (0 sets 300, 1 sets 600) */
    NUVARA_SCAN_OPT_CARD_OFFSET = 3, /* from the printer's "Rscan" reply */
    NUVARA_SCAN_OPT_CARD_LENGTH = 4,
    NUVARA_SCAN_OPT_CARD_SPEED = 5
} nuvara_scan_opt_e;

typedef enum nuvara_scan_image_e
{
    NUVARA_SCAN_IMAGE_TOP = 0,      /* front, visible light */
    NUVARA_SCAN_IMAGE_BOTTOM = 1,   /* back, visible light */
    NUVARA_SCAN_IMAGE_TOP_IR = 2,   /* front, infrared */
    NUVARA_SCAN_IMAGE_BOTTOM_IR = 3 /* back, infrared */
} nuvara_scan_image_e;

#endif /* NUVARA_SCAN_H */
