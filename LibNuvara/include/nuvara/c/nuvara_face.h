#ifndef NUVARA_FACE_H
#define NUVARA_FACE_H

/*
 * A face of the card. 0 is the front; every other value stands for the back.
 */
typedef enum nuvara_face_e
{
    NUVARA_FACE_FRONT = 0,
    NUVARA_FACE_BACK = 1,
    NUVARA_FACE_INT32_ = (-2147483647 - 1) /* not a face; keeps the type a signed 32-bit integer */
} nuvara_face_e;

#endif /* NUVARA_FACE_H */
