/*
 * Sends job data to standard output and records failures in two flags that, once set, are not
 * cleared here, for jobDataWriteFailed and jobDataReaderGone to report.
 */
#include "writer/WriteJobData.h"

#include "log/NuvLog.h"

#include <cerrno>
#include <cstdio>

namespace driver::writer {

namespace {
bool failed = false;
bool readerGone = false;
} // namespace

unsigned int writeJobData(unsigned char* data, unsigned int size)
{
    unsigned int written = 0;
    while (data != nullptr && written < size) {
        const size_t step = fwrite(data + written, 1, size - written, stdout);
        if (step == 0) {
            break;
        }
        written += static_cast<unsigned int>(step);
    }
    // The flush counts too: fwrite may only have filled stdio's buffer, so a broken pipe can first
    // show here.
    if (fflush(stdout) != 0 || written < size) {
        // SIGPIPE is ignored: a pipe whose reader has gone answers EPIPE.
        readerGone = readerGone || errno == EPIPE;
        failed = true;
    }
    NuvLog::print(LOG_DEBUG_T, "[WriteJobData] Data sent %d of %d", written, size);
    return written;
}

bool jobDataWriteFailed()
{
    return failed;
}

bool jobDataReaderGone()
{
    return readerGone;
}

} // namespace driver::writer
