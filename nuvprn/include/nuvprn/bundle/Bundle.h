#pragma once

#include <cstdint>

namespace nuvprn::bundle {

// One record of the bundle stream (u32 total length with the 8-byte header,
// u32 type, payload; little-endian), wrapped without copying. An OWNED bundle
// frees its buffer with alloc::Allocator when destroyed; a BORROWED one never
// does. A buffer that does not hold a whole record (fewer than 9 bytes, or a
// declared total below 8 or above the given length) gives an undefined
// bundle: no buffer, size 0, type UNDEFINED, INVALID, and the buffer stays
// the caller's. One thread at a time.
class Bundle
{
public:
    enum Destructibility
    {
        OWNED = 0,
        BORROWED = 1,
        INVALID = 2,
    };
    static constexpr std::uint32_t UNDEFINED_TYPE = 18;
    static constexpr unsigned kHeaderSize = 8;

    Bundle(unsigned char* buffer, unsigned length, Destructibility destructibility);
    virtual ~Bundle();
    Bundle(const Bundle&) = delete;
    Bundle& operator=(const Bundle&) = delete;

    // Validates the held buffer again against `length`: 0 with size and type
    // updated, or 1 with nothing changed (always for an undefined bundle).
    int decode(unsigned length);
    // A new BORROWED bundle over the same buffer; it must not outlive this one.
    Bundle* shallowCopy();
    // A new OWNED bundle over a copy of the record (one without payload keeps
    // its type); an undefined bundle for an undefined one; null when the
    // allocation fails.
    Bundle* clone();
    // The payload (buffer + 8), or null for an undefined bundle.
    unsigned char* getBuffer();
    unsigned getSize() const { return size_; }
    std::uint32_t getType() const { return type_; }
    Destructibility getPower() const { return destructibility_; }
    // True without a buffer, with size 0, with type UNDEFINED or when INVALID.
    bool isUndefined() const;

private:
    bool validate(unsigned length);

    unsigned char* buffer_ = nullptr;
    unsigned size_ = 0;
    std::uint32_t type_ = UNDEFINED_TYPE;
    Destructibility destructibility_ = INVALID;
};

} // namespace nuvprn::bundle
