#pragma once

#include <nuvprn/output/IOutputWriter.h>

namespace nuvprn::processor::raw::output {

// Collects a whole card in memory and sends it to the job's sink in one
// Write. Owns its buffer, not the sink; a write that does not fit grows the
// buffer (a write beyond 4 GiB in all, or one whose buffer cannot be
// allocated, is refused whole). One thread at a time.
class BufferedOutputWriter : public IOutputWriter
{
public:
    // Without a buffer until setBufferSize.
    BufferedOutputWriter();
    // With a buffer of `capacity` bytes (none when it cannot be made).
    explicit BufferedOutputWriter(unsigned capacity);
    ~BufferedOutputWriter() override;
    BufferedOutputWriter(const BufferedOutputWriter&) = delete;
    BufferedOutputWriter& operator=(const BufferedOutputWriter&) = delete;

    int flush(void* context) override;
    int write(void* context, void* data, unsigned length) override;
    int unwrite(void* context, unsigned index, unsigned count) override;
    bool setBufferSize(unsigned capacity) override;
    unsigned getBufferSize() override { return capacity_; }
    unsigned getFilledBufferSize() override { return filled_; }
    bool setWriter(writer::IWriter<unsigned char*>* sink) override;
    writer::IWriter<unsigned char*>* getWriter() override { return sink_; }
    void resetBuffer(bool clear) override;

private:
    // True when `length` more bytes fit, after growing the buffer if need be.
    bool makeRoom(unsigned length);

    unsigned char* buffer_ = nullptr;
    unsigned capacity_ = 0;
    unsigned filled_ = 0;
    writer::IWriter<unsigned char*>* sink_ = nullptr;
};

} // namespace nuvprn::processor::raw::output
