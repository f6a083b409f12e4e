/*
 * Answers the scan session's calls with fixed results and the library path text, without using the
 * connection itself; the one string behind that path is shared by all sessions.
 */
#include "print/PelidorScanSession.h"

namespace nuvara {

namespace {

// Set, on a platform with a scanner-module library, at program start; never
// here.
const std::string& modulePath()
{
    // Built on first use and kept until the program ends, so the references handed out by
    // libraryPath stay valid.
    static const std::string path;
    return path;
}

} // namespace

PelidorScanSession::PelidorScanSession(Connection& connection) : ScanSession(connection) {}

PelidorScanSession::~PelidorScanSession() = default;

std::string PelidorScanSession::firmwareVersion() const
{
    return libraryPath();
}

bool PelidorScanSession::firmwareUpdate(const std::string&)
{
    return false;
}

int PelidorScanSession::sendCommand(const char*, std::size_t, char*, std::size_t)
{
    return -1;
}

bool PelidorScanSession::acquireImage()
{
    return false;
}

bool PelidorScanSession::open()
{
    return false;
}

void PelidorScanSession::close() {}

const std::string& PelidorScanSession::libraryPath()
{
    return modulePath();
}

bool PelidorScanSession::setLibraryPath(const std::string&)
{
    return false;
}

} // namespace nuvara
