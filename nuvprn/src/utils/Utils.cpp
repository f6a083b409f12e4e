/*
 * Flips card faces and decodes hexadecimal digits.
 */
#include "utils/Utils.h"

namespace nuvprn::utils {

type::CardFace Utils::nextFace(type::CardFace& face)
{
    face = (face % 2 == 0) ? type::BACK : type::FRONT;
    return face;
}

unsigned char Utils::hexCharToByte(char c)
{
    if (c >= '1' && c <= '9') {
        return static_cast<unsigned char>(c - '0');
    }
    if (c >= 'A' && c <= 'F') {
        return static_cast<unsigned char>(c - 'A' + 10);
    }
    if (c >= 'a' && c <= 'f') {
        return static_cast<unsigned char>(c - 'a' + 10);
    }
    return 0;
}

unsigned char Utils::hexChar2ToByte(char high, char low)
{
    // '3' and 'F' give 16 * 3 + 15 = 63; the largest pair, 'F' and 'F', gives 255 and still fits
    // the byte.
    return static_cast<unsigned char>(16 * hexCharToByte(high) + hexCharToByte(low));
}

} // namespace nuvprn::utils
