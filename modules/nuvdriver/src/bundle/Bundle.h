#pragma once

namespace driver::bundle {

// A view on one bundle buffer: total length and type (two little-endian
// 32-bit words), then the payload.
class Bundle
{
public:
    enum Type : unsigned int
    {
        SERVER_DEFINITION = 0,
        SERVERID_DEFINITION = 1,
        OPTIONS = 2,
        PUBLIC_DEV_MODE = 3,
        MAGNETIC_TRACK = 4,
        PASSTHROUGH = 5,
        RECTANGLE = 6,
        BITMAP = 7,
        OVERLAY = 8,
        BLACK = 9,
        COLOR_PROFILE = 12,
        DRIVER_TYPE = 13,
        ERROR = 14,
        UV = 17,
        UNDEFINED = 18,
    };
    enum Destructibility : unsigned int
    {
        OWNED = 0,
        BORROWED = 1,
        INVALID = 2
    };

    // Valid when `length` is more than 8 and the stored total is at most `length`.
    Bundle(unsigned char* buffer, unsigned int length, Destructibility d);
    virtual ~Bundle();
    Bundle(const Bundle&) = delete;
    Bundle& operator=(const Bundle&) = delete;

    unsigned char* getBuffer() const;
    unsigned int getSize() const { return size_; }
    unsigned int getType() const { return type_; }
    Destructibility getPower() const { return power_; }
    bool isUndefined() const;

    Bundle* shallowCopy() const;
    // Null when no buffer can be had.
    Bundle* clone() const;
    bool decode(unsigned int length);

private:
    unsigned char* buffer_ = nullptr;
    unsigned int size_ = 0;
    unsigned int type_ = UNDEFINED;
    Destructibility power_ = INVALID;
};

} // namespace driver::bundle
