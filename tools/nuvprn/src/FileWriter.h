#pragma once

#include "writer/IWriter.h"

#include <string>

// The sink of the processor's print data in nuvprn. It writes into a new
// temporary file beside the output; commit() puts that file in the output's
// place, so an output is only ever a whole print file of one run, and an
// existing file is replaced, never extended. A writer that is not committed
// removes its temporary file.
class FileWriter : public nuvprn::writer::IWriter<unsigned char*>
{
public:
    explicit FileWriter(const char* output);
    ~FileWriter() override;
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // Appends the bytes to the temporary file: 0 when all were written, 1
    // otherwise (or when it cannot be opened).
    int Write(unsigned char* data, unsigned int size, unsigned int* written) override;
    // True when something was written and the file now stands at the output
    // path (nothing written: true, and no file is made).
    bool commit();
    bool wroteAny() const { return !temporary_.empty(); }

private:
    std::string output_;
    std::string temporary_;
};
