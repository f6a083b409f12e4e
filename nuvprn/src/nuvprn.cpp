#include <nuvprn/nuvprn.h>

#include "PrnContext.h"
#include <nuvprn/PrnDecoding.h>
#include <nuvprn/decoder/RawDecoderFactory.h>
#include <nuvprn/log/InternalLog.h>

#include <map>
#include <memory>
#include <string>

using nuvprn::processor::raw::PrinterFamily;
using nuvprn::processor::raw::decoder::IRawDecoder;
using nuvprn::processor::raw::decoder::RawDecoderFactory;

namespace {

std::unique_ptr<IRawDecoder> decoderOf(PrinterFamily::PrinterFamilyName family)
{
    return std::unique_ptr<IRawDecoder>(RawDecoderFactory::build(family));
}

} // namespace

extern "C" {

const char* nuvprn_version(void)
{
    return "7.3.0.10906";
}

PrnContext* nuvprn_new(void)
{
    return new PrnContext(false);
}

PrnContext* nuvprn_new_mtar(void)
{
    return new PrnContext(true);
}

void nuvprn_delete(PrnContext* context)
{
    delete context;
}

int nuvprn_add_bundle(PrnContext* context, bundle_s* bundle)
{
    return context == nullptr ? 1 : context->pushBundle(bundle);
}

int nuvprn_add_bundle_stack(PrnContext* context, BundleStack* stack)
{
    return context == nullptr ? 1 : context->pushBundle(stack);
}

int nuvprn_export_prn(PrnContext* context, const char* path)
{
    return context == nullptr ? 1 : context->save(path);
}

int nuvprn_export_prn_to_buffer(PrnContext* context, unsigned char* buffer, uint64_t* length)
{
    return context == nullptr ? 1 : context->save(buffer, length);
}

int nuvprn_decode(const char* path, const char* output)
{
    return PrnDecoding::decode(decoderOf(PrinterFamily::STANDARD_FAMILY).get(), path, output);
}

int nuvprn_decode_mtar(const char* path, const char* output)
{
    return PrnDecoding::decodeImages(decoderOf(PrinterFamily::MONTARO_FAMILY).get(), path, output);
}

int nuvprn_decode_to_buffer(const char* path, const char* output, unsigned char* buffer, uint64_t* length)
{
    return PrnDecoding::decodeToBuffer(decoderOf(PrinterFamily::STANDARD_FAMILY).get(), path, output, buffer,
                                       length);
}

void nuvprn_log_set_enabled(int enabled)
{
    if (enabled != 0) {
        nuvprn::log::InternalLog::enable();
    } else {
        nuvprn::log::InternalLog::disable();
    }
}

void nuvprn_log_set_console(int console)
{
    nuvprn::log::InternalLog::console(console != 0);
}

void nuvprn_log_set_level(int level)
{
    nuvprn::log::InternalLog::setLogLevel(static_cast<nuvprn::log::LogType>(level));
}

const char* nuvprn_get_error_desc(int code)
{
    static const std::map<int, std::string> texts = {
        {0, "Ok"},
        {1, "Failure"},
        {2, "IO Failure"},
        {3, "Buffer size error"},
        {4, "Index Error"},
        {5, "Buffer Error"},
        {6, "Bitmap type not found"},
    };
    const auto found = texts.find(code);
    return found == texts.end() ? "Unknown error" : found->second.c_str();
}

} // extern "C"
