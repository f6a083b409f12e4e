#pragma once

#include <nuvprn/writer/IWriter.h>

namespace nuvprn::processor::raw::output {

// Where the face supervisors write a card's bytes. The first argument of
// flush, write and unwrite is the caller's context.
class IOutputWriter
{
public:
    // Hands the collected bytes to the sink: 0, the sink's own failure code,
    // or 61 (nothing to flush, a short write).
    virtual int flush(void* context) = 0;
    // Appends the bytes; the count appended (0 when they do not fit).
    virtual int write(void* context, void* data, unsigned length) = 0;
    // Removes `count` bytes at `index`; the count removed (0 when refused).
    virtual int unwrite(void* context, unsigned index, unsigned count) = 0;
    // Makes the buffer when none exists; whether one was made.
    virtual bool setBufferSize(unsigned capacity) = 0;
    virtual unsigned getBufferSize() = 0;
    virtual unsigned getFilledBufferSize() = 0;
    virtual bool setWriter(writer::IWriter<unsigned char*>* sink) = 0;
    virtual writer::IWriter<unsigned char*>* getWriter() = 0;
    // Zeroes the filled bytes; `clear` also empties the buffer.
    virtual void resetBuffer(bool clear) = 0;
    virtual ~IOutputWriter() = default;
};

} // namespace nuvprn::processor::raw::output
