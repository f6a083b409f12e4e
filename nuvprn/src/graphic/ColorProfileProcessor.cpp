#include "graphic/ColorProfileProcessor.h"

#include <cstring>
#include <exception>

#include <lcms2.h>

#include "alloc/Allocator.h"
#include "log/InternalLog.h"

namespace nuvprn::processor::raw::gprocessor {

ColorProfileProcessor::ColorProfileProcessor()
{
    log::InternalLog::print(log::LogType::TRACE,
                            L"[RAWPROCESSOR] [ColorProfileProcessor::ColorProfileProcessor] [Object "
                            L"LifeLine] [+ColorProfileProcessor (%lx)]",
                            reinterpret_cast<unsigned long>(this));
}

ColorProfileProcessor::~ColorProfileProcessor()
{
    log::InternalLog::print(log::LogType::TRACE,
                            L"[RAWPROCESSOR] [ColorProfileProcessor::~ColorProfileProcessor] [Object "
                            L"LifeLine] -ColorProfileProcessor (%lx)]",
                            reinterpret_cast<unsigned long>(this));
}

void ColorProfileProcessor::setOutputProfile(unsigned char* profile, unsigned length)
{
    profile_ = profile;
    length_ = length;
}

void ColorProfileProcessor::setRendering(RenderingType rendering)
{
    rendering_ = rendering;
}

unsigned long ColorProfileProcessor::stride(unsigned width)
{
    return (3ul * width + 3) & ~3ul;
}

bool ColorProfileProcessor::process(unsigned char** bitmap, unsigned length, unsigned width, unsigned rows)
{
    if (profile_ == nullptr || length_ == 0 || rendering_ == NONE) {
        log::InternalLog::print(
            log::LogType::DEBUG,
            L"[RAWPROCESSOR] [ColorProfileProcessor::process] [Invalid profile parameters]");
        return false;
    }
    // Every row is converted at its padded stride, so the buffer must hold all of them.
    const unsigned long rowStride = stride(width);
    if (bitmap == nullptr || *bitmap == nullptr || rowStride * rows > length) {
        log::InternalLog::print(log::LogType::DEBUG,
                                L"[RAWPROCESSOR] [ColorProfileProcessor::process] [Invalid bitmap size]");
        return false;
    }
    cmsHPROFILE output = cmsOpenProfileFromMem(profile_, length_);
    cmsHPROFILE input = cmsCreate_sRGBProfile();
    if (output == nullptr || input == nullptr) {
        log::InternalLog::print(
            log::LogType::DEBUG,
            L"[RAWPROCESSOR] [ColorProfileProcessor::process] [Unable to load input or output profile]");
        if (input != nullptr) {
            cmsCloseProfile(input);
        }
        if (output != nullptr) {
            cmsCloseProfile(output);
        }
        return false;
    }
    cmsHTRANSFORM transform = cmsCreateTransform(input, TYPE_BGR_8, output, TYPE_BGR_8,
                                                 static_cast<cmsUInt32Number>(rendering_), 0);
    cmsCloseProfile(input);
    cmsCloseProfile(output);
    if (transform == nullptr) {
        log::InternalLog::print(log::LogType::DEBUG,
                                L"[RAWPROCESSOR] [ColorProfileProcessor::process] [Invalid Transformation]");
        return false;
    }
    unsigned char* copy = alloc::Allocator::alloc(length);
    if (copy == nullptr) {
        log::InternalLog::print(
            log::LogType::ERROR,
            L"[RAWPROCESSOR] [ColorProfileProcessor::process] [Error occurred during processing]");
        cmsDeleteTransform(transform);
        return false;
    }
    std::memcpy(copy, *bitmap, length);
    try {
        for (unsigned r = 0; r < rows; ++r) {
            unsigned char* row = copy + r * rowStride;
            cmsDoTransform(transform, row, row, width);
        }
    } catch (const std::exception&) {
        log::InternalLog::print(
            log::LogType::ERROR,
            L"[RAWPROCESSOR] [ColorProfileProcessor::process] [Error occurred during processing]");
        cmsDeleteTransform(transform);
        alloc::Allocator::dealloc(copy);
        return false;
    }
    cmsDeleteTransform(transform);
    std::memcpy(*bitmap, copy, length);
    alloc::Allocator::dealloc(copy);
    return true;
}

} // namespace nuvprn::processor::raw::gprocessor
