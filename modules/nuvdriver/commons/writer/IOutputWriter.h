#pragma once

namespace driver::writer {

using WriteCallback = unsigned int (*)(unsigned char*, unsigned int);

class IOutputWriter
{
public:
    // Sends the waiting bytes through the callback and empties the buffer;
    // true only when the callback took every byte.
    virtual bool flush() = 0;
    // Appends whole or refuses (0): a bundle is never split.
    virtual unsigned int write(unsigned char* data, unsigned int size) = 0;
    // Room for `size` more bytes (more than 0) that the caller fills before
    // the next flush; null, and nothing taken, when they do not fit whole.
    virtual unsigned char* reserve(unsigned int size) = 0;
    virtual bool setBufferSize(unsigned int size) = 0;
    virtual unsigned int getBufferSize() = 0;
    virtual bool setWriter(WriteCallback writer) = 0;
    virtual void resetBuffer() = 0;
    virtual ~IOutputWriter() = default;
};

} // namespace driver::writer
