#pragma once

#include <cstdint>

namespace nuvcore {

// One typed record of the bundle stream, as the service passes print data and
// resources around: a little-endian u32 total length (the 8-byte header
// included), a little-endian u32 type, then the payload.
//
// A Bundle wraps a buffer that holds one such record, either owning it (freed
// with nuvcore::Allocator when the bundle goes) or borrowing it. A buffer that
// does not hold a whole record gives an undefined bundle (no buffer, size 0,
// type UNDEFINED) and stays the caller's. Fields never change after
// construction except through decode(). No lock: one thread at a time, or
// under the lock of the bundle's owner.
class Bundle
{
public:
    // The type numbers of the bundle stream that the service meets.
    enum Type : std::uint32_t
    {
        OPTIONS = 2,        // option buffer of a print job
        MAGNETIC_TRACK = 4, // track number byte, then the track data
        PASSTHROUGH = 5,    // pass-through printer data
        BITMAP = 7,         // width, height, bits per pixel (u32 each), then the raster
        OVERLAY = 8,        // same payload as BITMAP
        BLACK = 9,          // same payload as BITMAP
        COLOR_PROFILE = 12,
        PERIODICAL_EVENTS = 15, // per-printer record of periodical unexpected events (key=value; text)
        RESOURCE_DATA = 16,     // raw resource data
        UNDEFINED = 18,         // never written: the type of an undefined bundle
    };

    enum class Destructibility : std::int32_t
    {
        Owned = 0,     // the bundle frees the buffer with the allocator
        Borrowed = 1,  // the buffer belongs to someone else and outlives the bundle
        Undefined = 2, // undefined bundle: no buffer
    };

    static constexpr unsigned int kHeaderSize = 8;

    // Takes the buffer when it holds a record: length at least 9 and a header
    // total length between 8 and length (bytes beyond the total are ignored).
    // Otherwise the bundle is undefined and `buffer` is left to the caller,
    // whatever `destructibility` says.
    Bundle(unsigned char* buffer, unsigned int length, Destructibility destructibility);
    virtual ~Bundle();

    Bundle(const Bundle&) = delete;
    Bundle& operator=(const Bundle&) = delete;

    // Re-reads the header of the held buffer against `length`: 0 and size and
    // type updated when length is at least 9 and the header total lies between
    // 8 and length; 1 (nothing changed) otherwise, and always for an undefined
    // bundle. `length` must not exceed the bytes the buffer really holds.
    int decode(unsigned int length);

    // A new heap bundle borrowing the same buffer; valid only while this
    // bundle's buffer lives. An undefined bundle gives an undefined copy.
    Bundle* shallowCopy() const;
    // A new heap bundle owning a copy of the whole record; null when the
    // allocation fails, or when this bundle has no buffer or an empty payload.
    Bundle* clone() const;

    // The payload (the bytes after the header); null for an undefined bundle.
    unsigned char* getBuffer() const;
    // Payload size: header total length minus 8.
    unsigned int getSize() const { return size_; }
    Type getType() const { return static_cast<Type>(type_); }
    Destructibility getPower() const { return destructibility_; }

    // True without a buffer, with an empty payload, with type UNDEFINED or
    // when marked Undefined.
    bool isUndefined() const;

private:
    // Reads the header against `length` into size and type; false when the
    // buffer does not hold a whole record.
    bool readHeader(unsigned int length);

    unsigned char* buffer_ = nullptr;
    unsigned int size_ = 0;
    std::uint32_t type_ = UNDEFINED;
    Destructibility destructibility_ = Destructibility::Undefined;
};

} // namespace nuvcore
