#pragma once

namespace nuvprn::type {
// The face of a card: 0 front, 1 back.
enum CardFace : int
{
    FRONT = 0,
    BACK = 1,
};
} // namespace nuvprn::type

namespace nuvprn::utils {

// Small helpers of the processor.
class Utils
{
public:
    // Alternates the face: an even face becomes the back (1), an odd one the
    // front (0); returns the new face.
    static type::CardFace nextFace(type::CardFace& face);
    // The value of one hexadecimal digit ('1'-'9', 'A'-'F', 'a'-'f'); every
    // other character, '0' included, gives 0.
    static unsigned char hexCharToByte(char c);
    // 16 x value(high) + value(low), kept to 8 bits.
    static unsigned char hexChar2ToByte(char high, char low);
};

} // namespace nuvprn::utils
