#pragma once

#include <nuvprn/writer/IWriter.h>

#include <string>

namespace nuvara {

// The in-memory print file the print-data processor writes into and the print
// sessions send. It only grows through Write.
class PrnFile : public nuvprn::writer::IWriter<unsigned char*>
{
public:
    PrnFile() = default;
    ~PrnFile() override = default;

    // Appends the bytes; 0 with `length` stored in *written.
    int Write(unsigned char* data, unsigned length, unsigned* written) override;
    // Appends the other file through the virtual Write: its code when not 0,
    // 1 when fewer bytes were taken than the other file holds, else 0.
    int Write(const PrnFile& other);

    virtual bool isEmpty() const { return bytes_.empty(); }
    // Reads the next item of the file (family readers); false at the end.
    virtual bool parse(char** tag, char** data, unsigned long* length) const = 0;
    // Offset of the claim-release command, or -1 when the family has none.
    virtual int indexOfPcla0() const { return -1; }

    unsigned long size() const { return bytes_.size(); }
    const char* constData() const { return bytes_.data(); }

protected:
    std::string bytes_;
};

} // namespace nuvara
