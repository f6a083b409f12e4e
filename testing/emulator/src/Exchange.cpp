#include "nuvemu/Exchange.h"

namespace nuvemu {

namespace {

std::vector<std::string> bytesOf(const std::vector<Frame>& frames, Frame::Kind kind)
{
    std::vector<std::string> out;
    for (const Frame& frame : frames) {
        if (frame.kind == kind) {
            out.push_back(frame.bytes);
        }
    }
    return out;
}

} // namespace

std::vector<std::string> Exchange::commands() const
{
    return bytesOf(frames, Frame::Kind::Command);
}

std::vector<std::string> Exchange::data() const
{
    return bytesOf(frames, Frame::Kind::Data);
}

} // namespace nuvemu
