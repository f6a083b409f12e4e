/*
 * Exchanges binary resource records with the service: a request record and its optional data go
 * out, then a fixed-size reply record and as many data bytes as it announces come back.
 * sendRequest does this over a connection of its own, with sendAll and receiveAll moving exact
 * byte counts under one shared deadline. Both leave the cause of a failure in errno, which must be
 * read before another call changes it. resourceReplyProblem bounds the announced size, here and in
 * decodeResourceReply, which splits a reply already in memory.
 */
#include <nuvara/com/NuvService.h>

#include "Utils.h"

#include "utils/IpUtils.h"
#include <nuvara/utils/Timeout.h>
#include <nuvcore/bundle/ResourceReply.h>
#include <nuvcore/bundle/ResourceRequest.h>

#include <nuvcore/Log.h>
#include <nuvcore/SystemPaths.h>

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

namespace nuvara {

namespace {

// A field may fill its array without a terminating null, so the scan also stops at size.
std::string fieldText(const char* field, std::size_t size)
{
    std::size_t length = 0;
    while (length < size && field[length] != '\0') {
        ++length;
    }
    return std::string(field, length);
}

// Callers test for 0 before they use the value as a socket time-out, where 0 would mean no limit
// at all.
int msLeft(const Timeout& deadline)
{
    return std::max(0, *deadline);
}

// Writes all bytes before the deadline; false with errno set otherwise.
bool sendAll(int fd, const unsigned char* data, std::size_t size, const Timeout& deadline)
{
    std::size_t sent = 0;
    while (sent < size) {
        const int left = msLeft(deadline);
        if (left == 0) {
            errno = ETIMEDOUT;
            return false;
        }
        // Renewed for each piece, as the time left shrinks from pass to pass.
        IpUtils::setSendTimeout(fd, left);
        const ssize_t n = ::send(fd, data + sent, size - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
        } else if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) {
            continue;
        } else {
            // A return of 0 sets no errno, so one is supplied for the caller's message.
            if (n == 0) {
                errno = EPIPE;
            }
            return false;
        }
    }
    return true;
}

// Reads exactly `size` bytes before the deadline, whatever pieces they come
// in; false with errno set otherwise (ECONNRESET when the service closed).
bool receiveAll(int fd, unsigned char* data, std::size_t size, const Timeout& deadline)
{
    std::size_t received = 0;
    while (received < size) {
        const int left = msLeft(deadline);
        if (left == 0) {
            errno = ETIMEDOUT;
            return false;
        }
        short revents = 0;
        const int ready = IpUtils::pollUntil(fd, POLLIN, &revents, deadline.deadline());
        if (ready < 0) {
            return false;
        }
        // The wait ran out; the next pass finds no time left and reports ETIMEDOUT.
        if (ready == 0) {
            continue;
        }
        const ssize_t n = ::recv(fd, data + received, size - received, 0);
        if (n > 0) {
            received += static_cast<std::size_t>(n);
        } else if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) {
            continue;
        } else {
            if (n == 0) {
                errno = ECONNRESET;
            }
            return false;
        }
    }
    return true;
}

} // namespace

// Returns a text for the log, or null when the size is acceptable. Must be asked before dataSize
// is used to allocate or copy, since that number comes from the other side.
const char* NuvService::resourceReplyProblem(const nuvcore::ResourceReply& reply)
{
    return reply.dataSize > nuvcore::ResourceReply::kMaxDataSize
               ? "the reply announces more data than a resource holds"
               : nullptr;
}

// Bytes beyond the announced data are ignored. On false *data is unchanged, but *reply may already
// hold the copied record.
bool NuvService::decodeResourceReply(const unsigned char* bytes, std::size_t size,
                                     nuvcore::ResourceReply* reply, std::vector<unsigned char>* data)
{
    if (bytes == nullptr || reply == nullptr || data == nullptr || size < sizeof *reply) {
        return false;
    }
    // Copied rather than cast, as bytes needn't be aligned for the record. The size test above
    // also keeps the subtraction below from wrapping around.
    std::memcpy(reply, bytes, sizeof *reply);
    if (resourceReplyProblem(*reply) != nullptr || size - sizeof *reply < reply->dataSize) {
        return false;
    }
    data->assign(bytes + sizeof *reply, bytes + sizeof *reply + reply->dataSize);
    return true;
}

// True means the exchange went through; the service's verdict is in reply->returnCode, which isn't
// examined here.
bool NuvService::sendRequest(const nuvcore::ResourceRequest& request, nuvcore::ResourceReply* reply,
                             const unsigned char* data, std::vector<unsigned char>* out, int timeout) const
{
    const Timeout deadline(timeout);
    if (reply == nullptr) {
        NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR) << "sendRequest: [" << _name << "] no reply record";
        return false;
    }
    NUV_LOG("LibNuvara", Poco::Message::PRIO_DEBUG)
        << "sendRequest: [" << _name << "] resource request: returnCode=" << reply->returnCode
        << " resourceId=" << fieldText(reply->resourceId, sizeof reply->resourceId)
        << " dataSize=" << reply->dataSize;

    bool ok = false;
    const int fd = IpUtils::open(nuvcore::SystemPaths::resolve(resourcesUrl()));
    if (fd < 0) {
        const int error = errno;
        NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR)
            << "sendRequest: [" << _name << "] socket() => " << Utils::errorText(error);
    } else {
        int error = 0;
        const char* why = nullptr;
        std::vector<unsigned char> scratch;
        // Without out the data is still read, into scratch, so a reply cut off in the middle
        // counts as a failure for such callers too.
        std::vector<unsigned char>* received = out != nullptr ? out : &scratch;
        // The chain stops at the first step that fails: error holds a socket failure, why a broken
        // rule. The record is sent as it lies in memory, so both ends must agree on its layout and
        // byte order.
        if (!sendAll(fd, reinterpret_cast<const unsigned char*>(&request), sizeof request, deadline)) {
            error = errno;
        } else if (request.dataSize != 0 && data == nullptr) {
            why = "no data for the request's data size";
        } else if (request.dataSize != 0 && !sendAll(fd, data, request.dataSize, deadline)) {
            error = errno;
        } else if (!receiveAll(fd, reinterpret_cast<unsigned char*>(reply), sizeof *reply, deadline)) {
            error = errno;
        } else if (const char* problem = resourceReplyProblem(*reply)) {
            why = problem;
        } else {
            // receiveAll writes into existing elements, so the vector gets its size first. With a
            // dataSize of 0 this just empties it.
            received->assign(reply->dataSize, 0);
            if (reply->dataSize != 0 && !receiveAll(fd, received->data(), reply->dataSize, deadline)) {
                error = errno;
                // Keeps a partly received resource from reaching the caller.
                received->clear();
            } else {
                ok = true;
            }
        }
        if (!ok) {
            if (why != nullptr) {
                NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR)
                    << "sendRequest: [" << _name << "] I/O error => " << why
                    << " (dataSize=" << (reply->dataSize) << ")";
            } else {
                NUV_LOG("LibNuvara", Poco::Message::PRIO_ERROR)
                    << "sendRequest: [" << _name << "] I/O error => " << Utils::errorText(error);
            }
        }
        // Closing may change errno, which is why the failing step copied it into error.
        IpUtils::close(fd);
    }

    const nuvcore::LogMessage trace("LibNuvara", Poco::Message::PRIO_TRACE, __FILE__, __LINE__);
    // Runs after a failed exchange as well, so the request can still be traced.
    if (nuvcore::Log::get("LibNuvara").passes(Poco::Message::PRIO_TRACE)) {
        trace.dump("sendRequest: request=", &request, sizeof request);
        if (data != nullptr && request.dataSize != 0) {
            trace.dump("sendRequest: requestData=", data, request.dataSize);
        }
    }
    NUV_LOG("LibNuvara", Poco::Message::PRIO_DEBUG) << "sendRequest: [" << _name << "]   => return rc=" << ok;
    return ok;
}

} // namespace nuvara
