#pragma once

namespace nuvprn::writer {

// The processor's byte sink: the print file goes into it block by block.
template <class Data>
class IWriter
{
public:
    virtual ~IWriter() = default;
    // Takes `length` bytes; 0 with the count taken in *written, another value
    // on failure (63: nothing taken for now, try again).
    virtual int Write(Data data, unsigned length, unsigned* written) = 0;
};

} // namespace nuvprn::writer
