#pragma once

// A Montaro channel whose printer is a script: every read hands out the next
// bytes of one buffer, every write is taken whole. For the Montaro fuzzer and
// its corpus replay.

#include <nuvara/com/io/MtarConnectionIo.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace fuzzsupport {

class ScriptedMtarIo : public nuvara::MtarConnectionIo
{
public:
    explicit ScriptedMtarIo(std::vector<char> script)
        : MtarConnectionIo("socket://scripted"), script_(std::move(script))
    {
    }

    std::string name() const override { return "scripted"; }
    bool ioOpen() override { return true; }
    bool ioIsOpen() const override { return true; }
    void ioClose() override {}

    // The next bytes of the script, at most max; -1 once it is used up.
    int ioRead(char* buf, std::size_t max, int) override
    {
        if (buf == nullptr || position_ >= script_.size()) {
            return -1;
        }
        const std::size_t count = std::min(max, script_.size() - position_);
        std::memcpy(buf, script_.data() + position_, count);
        position_ += count;
        return static_cast<int>(count);
    }
    int ioWrite(const char*, std::size_t n, int) override { return static_cast<int>(n); }

private:
    std::vector<char> script_;
    std::size_t position_ = 0;
};

} // namespace fuzzsupport
