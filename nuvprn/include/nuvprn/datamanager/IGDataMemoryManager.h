#pragma once

namespace nuvprn::processor::raw::datamanager {

/// The bytes of one raster, owned (from the processor's allocator) or borrowed from a caller.
/// Every access outside the buffer is refused: null, 0 or false.
class IGDataMemoryManager
{
public:
    /// Replaces the buffer by `size` bytes set to `fill`; size 0 only releases. False when no memory.
    virtual bool allocate(int size, unsigned char fill) = 0;
    /// Address of the byte at `offset`, null at or past the end.
    virtual unsigned char* getBuffer(unsigned offset) = 0;
    /// A copy of all bytes from the allocator, owned by the caller; null when no memory.
    virtual unsigned char* getBufferCopy() = 0;
    /// Borrows a caller's buffer (null with size 0 empties); false for null with a size.
    virtual bool setBuffer(unsigned char* buffer, unsigned size) = 0;
    virtual unsigned getSize() = 0;
    /// A new manager owning a copy of the bytes, owned by the caller; null when no memory.
    virtual IGDataMemoryManager* clone() = 0;
    /// The byte at `offset`, 0 outside the buffer.
    virtual unsigned char getByte(unsigned offset) = 0;
    /// Writes the byte; false outside the buffer.
    virtual bool setByte(unsigned offset, unsigned char value) = 0;
    /// True when every byte of [start, start + count) equals value (bytes past the end read as 0).
    virtual bool isConstantBuffer(unsigned start, unsigned count, unsigned char value) = 0;
    virtual ~IGDataMemoryManager() = default;
};

} // namespace nuvprn::processor::raw::datamanager
