/*
 * Sends one buffer to standard output and reports both the bytes taken and whether they got out.
 */
#include "lm/LmWriter.h"

#include <cstdio>

namespace driver::lm::job {

int LmWriter::Write(unsigned char* data, unsigned int size, unsigned int* written)
{
    unsigned int sent = 0;
    while (data != nullptr && sent < size) {
        const size_t step = fwrite(data + sent, 1, size - sent, stdout);
        if (step == 0) {
            break;
        }
        sent += static_cast<unsigned int>(step);
    }
    if (written != nullptr) {
        *written = sent;
    }
    // stdio may still hold bytes already counted as sent, so only the flush shows that they failed
    // to leave.
    const bool flushed = fflush(stdout) == 0;
    return sent == size && flushed ? 0 : 1;
}

} // namespace driver::lm::job
