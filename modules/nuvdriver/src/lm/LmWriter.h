#pragma once

#include <nuvprn/writer/IWriter.h>

namespace driver::lm::job {

// Print data to standard output, for the monitor side of the print path.
class LmWriter : public nuvprn::writer::IWriter<unsigned char*>
{
public:
    // 0 when every byte went out (count in *written); 1 when bytes were left.
    int Write(unsigned char* data, unsigned int size, unsigned int* written) override;
};

} // namespace driver::lm::job
