/*
 * Wraps a derived class's _process in log lines and pixel tracking, labelled with the step's name.
 * As a step hands over to its successor inside _process, the second tracking call comes after the
 * later steps too.
 */
#include "gprocessor/GDataProcessorBase.h"

#include <string>

#include "graphic/pixel/ColorPixel.h"
#include "log/PixelTracker.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::gprocessor {

bool GDataProcessorBase::process(datamanager::IGDataManager* data, datamanager::IGDataMemoryManager* memory,
                                 graphic::MediaDefinition* media)
{
    const std::string name = getName();
    const std::wstring label(name.begin(), name.end());
    log::InternalLog::print(log::LogType::DEBUG, L"[RAWPROCESSOR] [GDataProcessorBase::process] START");
    log::PixelTracker::trackPixels<graphic::pixel::ColorPixel>(data, L"IGDataManager", label.c_str());
    // The result is kept until the end so that a failed step is tracked as well.
    const bool result = _process(data, memory, media);
    log::PixelTracker::trackPixels<graphic::pixel::ColorPixel>(data, L"IGDataManager", label.c_str());
    log::InternalLog::print(log::LogType::DEBUG, L"[RAWPROCESSOR] [GDataProcessorBase::process] END");
    return result;
}

} // namespace nuvprn::processor::raw::gprocessor
