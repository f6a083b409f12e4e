#include "nuvemu/Exchange.h"

namespace nuvemu {

std::vector<std::string> Exchange::commands() const
{
    std::vector<std::string> out;
    for (const Frame& frame : frames) {
        if (frame.kind == Frame::Kind::Command) {
            out.push_back(frame.bytes);
        }
    }
    return out;
}

std::vector<std::string> Exchange::data() const
{
    std::vector<std::string> out;
    for (const Frame& frame : frames) {
        if (frame.kind == Frame::Kind::Data) {
            out.push_back(frame.bytes);
        }
    }
    return out;
}

} // namespace nuvemu
