#include "montaro/MontaroCommands.h"

#include "montaro/MtarCommand.h"
#include <nuvprn/alloc/Allocator.h>

namespace nuvprn::processor::raw::montaro {

namespace {

// The bytes of an allocated command, which is freed.
std::vector<unsigned char> taken(unsigned char* command, int length)
{
    std::vector<unsigned char> bytes;
    if (command != nullptr && length > 0) {
        bytes.assign(command, command + length);
    }
    alloc::Allocator::dealloc(command);
    return bytes;
}

} // namespace

std::vector<unsigned char> MontaroCommands::magEncoding(const unsigned char* data, unsigned size,
                                                        unsigned char coding)
{
    unsigned char* command = nullptr;
    int length = 0;
    MtarCommand::getMagEncodingCommand(&command, &length, data, size, coding);
    return taken(command, length);
}

std::vector<unsigned char> MontaroCommands::noTransferArea(const char* areas)
{
    unsigned char* command = nullptr;
    int length = 0;
    MtarCommand::getNoTransferAreaCommand(&command, &length, areas);
    return taken(command, length);
}

} // namespace nuvprn::processor::raw::montaro
