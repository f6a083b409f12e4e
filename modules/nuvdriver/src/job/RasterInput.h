#pragma once

#include <cups/raster.h>

#include <cstddef>
#include <sys/types.h>

namespace driver::job {

// The job's raster stream, read through libcups from a descriptor, whose
// header reads tell the stream's end from bytes that are no page header
// (libcups gives 0 for both).
class RasterInput
{
public:
    enum class Header
    {
        Page, // a page header was read
        End,  // the stream ended where the last page did
        Bad,  // bytes follow that are no valid page header, or the read failed
    };

    // Does not take `fd`; open() reads the stream's sync word.
    explicit RasterInput(int fd) : fd_(fd) {}
    ~RasterInput();
    RasterInput(const RasterInput&) = delete;
    RasterInput& operator=(const RasterInput&) = delete;

    // False when the stream does not begin with a raster sync word.
    bool open();
    cups_raster_t* raster() const { return raster_; }
    Header readHeader(cups_page_header2_t* header);

private:
    static ssize_t read(void* context, unsigned char* buffer, size_t length);

    int fd_;
    cups_raster_t* raster_ = nullptr;
    // The reads libcups asked for during the current header read.
    bool watching_ = false;
    size_t asks_ = 0;
    size_t firstAsk_ = 0;
    size_t delivered_ = 0;
    bool readFailed_ = false;
};

} // namespace driver::job
