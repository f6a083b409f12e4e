#pragma once

#include <functional>
#include <string>

namespace sliceServer {

// A resource request handler's view of its connection.
struct IpcConnectionHandle
{
    // Fills the buffer with exactly `length` bytes; false when they did not
    // all come (peer closed, time-out, socket failure).
    std::function<bool(unsigned char* data, unsigned long length)> read;
    // Sends every byte of the text; false when they did not all go.
    std::function<bool(const std::string& bytes)> send;
};

} // namespace sliceServer
