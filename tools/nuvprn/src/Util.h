#pragma once

#include <cstdio>

// Whole-file reads of nuvprn's inputs.
class Util
{
public:
    // Inputs above this size are refused.
    static constexpr long kMaxInputSize = 1L << 30;
    // Reads the rest of `file` into a new buffer of the processor's allocator
    // (owned by the caller). With `binary` false the options text conversion
    // applies: spaces and CRs are removed, every LF becomes a NUL. False, with
    // True with nothing given (null, 0) for an empty file or text; false for
    // a too large file, a short read or an allocation failure (each written
    // to standard error).
    static bool loadBinaryFile(FILE* file, unsigned char** data, unsigned int* size, bool binary);
};
