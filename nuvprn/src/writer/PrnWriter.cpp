/*
 * Collects the print file in memory by appending each block in call order.
 */
#include "writer/PrnWriter.h"

int PrnWriter::Write(unsigned char* data, unsigned length, unsigned* written)
{
    if (data == nullptr && length != 0) {
        return 1;
    }
    bytes_.insert(bytes_.end(), data, data + length);
    if (written != nullptr) {
        *written = length;
    }
    return 0;
}
