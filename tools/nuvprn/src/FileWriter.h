#pragma once

#include <nuvprn/writer/IWriter.h>

#include <string>

// The sink of the processor's print data in nuvprn. open() makes a new
// temporary file beside the output; the writes go into it, and commit() puts
// it in the output's place, so an output is only ever a whole print file of
// one run, and an existing file is replaced, never extended. A writer that is
// not committed removes its temporary file, and so does SIGTERM or SIGINT
// while it is open (the process then ends by that signal). One writer is open
// at a time.
class FileWriter : public nuvprn::writer::IWriter<unsigned char*>
{
public:
    explicit FileWriter(const char* output);
    ~FileWriter() override;
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // Makes the temporary file; false with error() set when it cannot be
    // made (a missing output folder, for one).
    bool open();
    // Appends the bytes to the temporary file: 0 when all were written, 1
    // otherwise (or before open, or when it cannot be opened).
    int Write(unsigned char* data, unsigned int size, unsigned int* written) override;
    // True when the print file now stands at the output path; false with
    // error() set when nothing was written or the file cannot be put there.
    bool commit();
    bool wroteAny() const { return written_ > 0; }
    // Why open, Write or commit failed.
    const std::string& error() const { return error_; }
    // The temporary file's path while it is open, else empty.
    const std::string& temporary() const { return temporary_; }

private:
    void discard();

    std::string output_;
    std::string temporary_;
    std::string error_;
    unsigned long long written_ = 0;
};
