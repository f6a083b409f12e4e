/*
 * Declares the buffered writer, which owns its memory and keeps a fill level that reserve raises
 * and flush or resetBuffer sets back to zero.
 */
#pragma once

#include "IOutputWriter.h"

namespace driver::writer {

// Collects the bundles of one face and hands them to the callback in one call.
class OutputWriter : public IOutputWriter
{
public:
    OutputWriter() = default;
    explicit OutputWriter(unsigned int size);
    ~OutputWriter() override;
    // The destructor frees buffer_, so a copy would free the same memory twice.
    OutputWriter(const OutputWriter&) = delete;
    OutputWriter& operator=(const OutputWriter&) = delete;

    bool flush() override;
    unsigned int write(unsigned char* data, unsigned int size) override;
    unsigned char* reserve(unsigned int size) override;
    bool setBufferSize(unsigned int size) override;
    unsigned int getBufferSize() override { return capacity_; }
    bool setWriter(WriteCallback writer) override;
    void resetBuffer() override;

    unsigned int getFill() const { return fill_; }

private:
    unsigned char* buffer_ = nullptr;
    // Zero as long as there is no buffer; fill_ stays at or below it.
    unsigned int capacity_ = 0;
    unsigned int fill_ = 0;
    WriteCallback writer_ = nullptr;
};

} // namespace driver::writer
