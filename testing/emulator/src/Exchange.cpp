#include "nuvemu/Exchange.h"

#include <Poco/DigestEngine.h>
#include <Poco/SHA2Engine.h>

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

std::string BlockDigest::sha256Of(std::string_view bytes)
{
    Poco::SHA2Engine engine(Poco::SHA2Engine::SHA_256);
    engine.update(bytes.data(), bytes.size());
    return Poco::DigestEngine::digestToHex(engine.digest());
}

void Exchange::digestAbove(std::size_t limit)
{
    if (limit == 0) {
        return;
    }
    auto digest = [&](std::size_t index, std::string& bytes) {
        if (bytes.size() <= limit || digestOf(index)) {
            return;
        }
        digests.push_back(BlockDigest{index, bytes.size(), BlockDigest::sha256Of(bytes)});
        std::string().swap(bytes);
    };
    digest(BlockDigest::kReceived, received);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (frames[i].kind == Frame::Kind::Data) {
            digest(i, frames[i].bytes);
        }
    }
}

const BlockDigest* Exchange::digestOf(std::size_t frame) const
{
    for (const BlockDigest& d : digests) {
        if (d.frame == frame) {
            return &d;
        }
    }
    return nullptr;
}

} // namespace nuvemu
