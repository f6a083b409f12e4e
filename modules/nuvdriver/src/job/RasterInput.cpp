#include "job/RasterInput.h"

#include <cerrno>
#include <unistd.h>

namespace driver::job {

RasterInput::~RasterInput()
{
    if (raster_ != nullptr) {
        cupsRasterClose(raster_);
    }
}

bool RasterInput::open()
{
    raster_ = cupsRasterOpenIO(&RasterInput::read, this, CUPS_RASTER_READ);
    return raster_ != nullptr;
}

ssize_t RasterInput::read(void* context, unsigned char* buffer, size_t length)
{
    auto* self = static_cast<RasterInput*>(context);
    ssize_t n = 0;
    do {
        n = ::read(self->fd_, buffer, length);
    } while (n < 0 && errno == EINTR);
    if (self->watching_) {
        if (self->asks_++ == 0) {
            self->firstAsk_ = length;
        }
        self->delivered_ += n > 0 ? static_cast<size_t>(n) : 0;
        self->readFailed_ = self->readFailed_ || n < 0;
    }
    return n;
}

RasterInput::Header RasterInput::readHeader(cups_page_header2_t* header)
{
    watching_ = true;
    asks_ = 0;
    firstAsk_ = 0;
    delivered_ = 0;
    readFailed_ = false;
    const bool read = cupsRasterReadHeader2(raster_, header) != 0;
    watching_ = false;
    if (read) {
        return Header::Page;
    }
    // After a page libcups holds no byte of its own and asks for a whole
    // header at once: the stream ended there when that one read found
    // nothing. A piece of a header, bytes libcups had read ahead (compressed
    // pages) or a header it refused all mean that something follows which is
    // no page.
    const bool end =
        asks_ == 1 && firstAsk_ >= sizeof(cups_page_header2_t) && delivered_ == 0 && !readFailed_;
    return end ? Header::End : Header::Bad;
}

} // namespace driver::job
