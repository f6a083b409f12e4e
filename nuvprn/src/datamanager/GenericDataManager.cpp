/*
 * Turns caller positions into buffer addresses for the concrete managers. Oriented layouts go
 * through mapPosition, mapLine and orientedLine, the others through mapPlaneLine and planeLine;
 * both routes end in lineBuffer, which checks the range against the buffer size. Size and
 * orientation must be set before newRaster, as they determine what the derived class's rasterSize
 * can report. A line is described by its first index and a constant step, which may be negative.
 */
#include "datamanager/GenericDataManager.h"

#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::datamanager {

GenericDataManager::GenericDataManager(IGDataMemoryManager* memory, graphic::MediaDefinition* media,
                                       bool oriented)
    : memory_(memory), media_(media), oriented_(oriented)
{
    // sizeChanged is not called: during base construction a virtual call would not reach the
    // derived override, so a derived class must set its size-dependent values itself.
    if (oriented_) {
        sizeFromMedia();
    }
}

void GenericDataManager::setOrientation(type::CardOrientation orientation, graphic::MediaDefinition* media)
{
    orientation_ = orientation;
    if (media != nullptr) {
        media_ = media;
    }
    if (oriented_) {
        sizeFromMedia();
        sizeChanged();
    }
}

int GenericDataManager::getWidth()
{
    if (oriented_) {
        return width_;
    }
    return media_ != nullptr ? static_cast<int>(media_->height) : 0;
}

int GenericDataManager::getHeight()
{
    if (oriented_) {
        return height_;
    }
    return media_ != nullptr ? static_cast<int>(media_->width) : 0;
}

bool GenericDataManager::newRaster(graphic::MediaDefinition* media, bool black)
{
    if (media != nullptr) {
        media_ = media;
        if (oriented_) {
            // Refreshes width, height and the derived values first, so that rasterSize below works
            // with the new media.
            setOrientation(orientation_, media);
        }
    }
    if (memory_ == nullptr || media_ == nullptr) {
        return false;
    }
    return memory_->allocate(static_cast<int>(rasterSize()), rasterFill(black));
}

// a is checked against getWidth and b against getHeight. Unoriented layouts swap those two, so
// their callers pass (y, x): on media 1000 wide and 600 high, x = 999, y = 599 is tested as 599 <
// 600 and 999 < 1000.
bool GenericDataManager::areValidCoordinates(int a, int b)
{
    return a >= 0 && memory_ != nullptr && b >= 0 && a < getWidth() && b < getHeight();
}

void GenericDataManager::sizeFromMedia()
{
    if (media_ == nullptr) {
        return;
    }
    const int w = static_cast<int>(media_->width);
    const int h = static_cast<int>(media_->height);
    // Relies on the numeric order of the orientation values.
    const bool turned = orientation_ >= type::ORIENTATION_2;
    width_ = turned ? h : w;
    height_ = turned ? w : h;
}

// Width and height here are those of the stored raster, already swapped if turned. For media 1000
// × 600 under ORIENTATION_2 they are 600 and 1000, so (0, 0) maps to column 599, row 999, and
// (999, 599) to column 0, row 0.
void GenericDataManager::mapPosition(int x, int y, int& column, int& row) const
{
    switch (orientation_) {
    case type::ORIENTATION_0:
        column = x;
        row = height_ - 1 - y;
        break;
    case type::ORIENTATION_1:
        column = width_ - 1 - x;
        row = y;
        break;
    case type::ORIENTATION_2:
        column = width_ - 1 - y;
        row = height_ - 1 - x;
        break;
    default:
        column = y;
        row = x;
        break;
    }
}

bool GenericDataManager::mapLine(int x, int y, bool alongX, int count, long& first, long& step)
{
    if (count <= 0) {
        return false;
    }
    int c0 = 0, r0 = 0, c1 = 0, r1 = 0;
    mapPosition(x, y, c0, r0);
    mapPosition(alongX ? x + count - 1 : x, alongX ? y : y + count - 1, c1, r1);
    // Testing the two ends is enough, because the mapping moves in a straight line along one axis
    // of a rectangle.
    if (!areValidCoordinates(c0, r0) || !areValidCoordinates(c1, r1)) {
        return false;
    }
    first = static_cast<long>(r0) * width_ + c0;
    if (count == 1) {
        step = 0;
    } else {
        // On a 10 × 5 raster under ORIENTATION_0, three pixels down from (2, 0) run from index 42
        // to 22, so the step is -20 / 2 = -10. A count of 1 is kept out, as it would divide by
        // zero.
        step = ((static_cast<long>(r1) * width_ + c1) - first) / (count - 1);
    }
    return true;
}

bool GenericDataManager::mapPlaneLine(int x, int y, bool alongX, int count, bool columnMajor, long& first,
                                      long& step)
{
    const int xEnd = alongX ? x + count - 1 : x;
    const int yEnd = alongX ? y : y + count - 1;
    if (count <= 0 || media_ == nullptr || !areValidCoordinates(y, x) || !areValidCoordinates(yEnd, xEnd)) {
        return false;
    }
    const long mw = media_->width;
    const long mh = media_->height;
    if (columnMajor) {
        first = x * mh + y;
        step = alongX ? mh : 1;
    } else {
        first = y * mw + x;
        step = alongX ? 1 : mw;
    }
    return true;
}

unsigned char* GenericDataManager::orientedLine(int x, int y, bool alongX, int count, unsigned bytesPerPixel,
                                                long& step)
{
    long first = 0;
    unsigned char* b = nullptr;
    // mapLine must run first, since it fills in the first and step that lineBuffer checks.
    if (!mapLine(x, y, alongX, count, first, step) ||
        (b = lineBuffer(first, step, count, bytesPerPixel, 0)) == nullptr) {
        return nullptr;
    }
    // Up to here the step counts pixels; callers advance a byte pointer with it.
    step *= bytesPerPixel;
    return b + first * bytesPerPixel;
}

unsigned char* GenericDataManager::planeLine(int x, int y, bool alongX, int count, bool columnMajor,
                                             unsigned long extra, long& step)
{
    long first = 0;
    unsigned char* b = nullptr;
    if (!mapPlaneLine(x, y, alongX, count, columnMajor, first, step) ||
        (b = lineBuffer(first, step, count, 1, extra)) == nullptr) {
        return nullptr;
    }
    return b + first;
}

unsigned char* GenericDataManager::lineBuffer(long first, long step, int count, unsigned bytesPerPixel,
                                              unsigned long extra)
{
    const long last = first + step * (count - 1);
    // With a negative step the first pixel is the farthest one, so the ends are sorted before the
    // size check.
    const long lowest = first < last ? first : last;
    const long highest = first < last ? last : first;
    if (memory_ == nullptr || lowest < 0) {
        return nullptr;
    }
    // Indexes 42 down to 22 at 3 bytes per pixel need 42 × 3 + 3 = 129 bytes, plus extra.
    const unsigned long needed = static_cast<unsigned long>(highest) * bytesPerPixel + bytesPerPixel + extra;
    if (memory_->getSize() < needed) {
        return nullptr;
    }
    // This is the start of the buffer, not of the line; the callers add the offset of the first
    // pixel.
    return memory_->getBuffer(0);
}

void GenericDataManager::logBirth(const wchar_t* name)
{
    log::InternalLog::print(log::LogType::TRACE,
                            L"[%ls::%ls] [Object LifeLine] [+%ls (%lx) \tDependancy: "
                            L"IGDataMemoryManager(%lx),graphic::MediaDefinition(%lx)]",
                            name, name, name, reinterpret_cast<unsigned long>(this),
                            reinterpret_cast<unsigned long>(memory_),
                            reinterpret_cast<unsigned long>(media_));
}

void GenericDataManager::logDeath(const wchar_t* name)
{
    log::InternalLog::print(log::LogType::TRACE, L"[%ls::~%ls] [Object LifeLine] [-%ls (%lx)]", name, name,
                            name, reinterpret_cast<unsigned long>(this));
}

void GenericDataManager::logError(const wchar_t* text)
{
    // Passing the text as an argument keeps a percent sign in it from being read as a format.
    log::InternalLog::print(log::LogType::ERROR, L"%ls", text);
}

} // namespace nuvprn::processor::raw::datamanager
