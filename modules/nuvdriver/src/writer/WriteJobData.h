#pragma once

namespace driver::writer {

// Writes the bytes to standard output (retrying short writes) and flushes it;
// gives the number of bytes that went out, less than `size` on failure.
unsigned int writeJobData(unsigned char* data, unsigned int size);
// Set once a write to standard output came back short.
bool jobDataWriteFailed();
// Set once a write found standard output a pipe without a reader: the back
// end has ended, and its status and reason are the job's, not this filter's.
bool jobDataReaderGone();

} // namespace driver::writer
