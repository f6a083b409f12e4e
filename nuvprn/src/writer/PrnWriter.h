#pragma once

#include <nuvprn/writer/IWriter.h>

#include <cstddef>
#include <vector>

// The print-file library's byte sink: the print file produced so far, in
// memory.
class PrnWriter : public nuvprn::writer::IWriter<unsigned char*>
{
public:
    // Appends the bytes and stores `length` in *written (when given); 0, or
    // 1 for null data with a non-zero length.
    int Write(unsigned char* data, unsigned length, unsigned* written) override;
    std::size_t size() const { return bytes_.size(); }
    const unsigned char* data() const { return bytes_.data(); }

private:
    std::vector<unsigned char> bytes_;
};
