#pragma once

#include "option/converter/IMontaroCommands.h"

namespace nuvprn::processor::raw::montaro {

// The Montaro command kit (MtarCommand) as the options converters reach it.
class MontaroCommands : public option::converter::IMontaroCommands
{
public:
    std::vector<unsigned char> magEncoding(const unsigned char* data, unsigned size,
                                           unsigned char coding) override;
    std::vector<unsigned char> noTransferArea(const char* areas) override;
};

} // namespace nuvprn::processor::raw::montaro
