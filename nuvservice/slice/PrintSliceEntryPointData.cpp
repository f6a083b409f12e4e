// The Print slice's Set methods (a job's data, by resource id or inline) and
// the buffers of inline data.

#include <nuvservice/slice/PrintSliceEntryPoint.h>

#include "slice/ErrorCode.h"
#include "slice/print/IJobsManager.h"
#include "slice/print/LentSupervisor.h"
#include "slice/print/job/IJobSupervisor.h"
#include <nuvcore/Base64Utils.h>
#include <nuvcore/bundle/Allocator.h>

#include <cstring>
#include <vector>

namespace slice {

using nuvcore::ErrorCode;

namespace {

using Supervisor = print::job::IJobSupervisor;
using ByResource = int (Supervisor::*)(const std::string*, bool);
using Inline = int (Supervisor::*)(unsigned char*, unsigned int);

constexpr int kWrongObject = ErrorCode::kPrintInvalidParameters;
constexpr int kSupervisorNotTaken = ErrorCode::kPrintInvalidSession;
// The text before the Base64 payload: "base64" and one separator.
constexpr std::size_t kBase64PrefixLength = 7;
// The magnetic tracks a card has, as the processor names them.
constexpr char kFirstTrack = '1';
constexpr char kLastTrack = '3';

struct SetMethod
{
    ByResource byResource;
    // Null: no inline form.
    Inline inlineForm;
    PrintSliceEntryPoint::RawDataTypeEnum type;
    // Inline text that is no Base64 is taken as it stands.
    bool plainTextAllowed;
};

const std::map<int, SetMethod>& setMethods()
{
    using E = PrintSliceEntryPoint;
    static const std::map<int, SetMethod> table = {
        {nuvcore::slice::PrintSlice_SetOptions,
         {&Supervisor::SetOptionsByResource, &Supervisor::SetOptions, E::RawDataType_Options, true}},
        {nuvcore::slice::PrintSlice_SetBitmap,
         {&Supervisor::SetBitmapByResource, &Supervisor::SetBitmap, E::RawDataType_Bitmap, false}},
        {nuvcore::slice::PrintSlice_SetOverlay,
         {&Supervisor::SetOverlayByResource, &Supervisor::SetOverlay, E::RawDataType_Panel, false}},
        {nuvcore::slice::PrintSlice_SetBlack,
         {&Supervisor::SetBlackByResource, &Supervisor::SetBlack, E::RawDataType_Panel, false}},
        {nuvcore::slice::PrintSlice_SetUv,
         {&Supervisor::SetUvByResource, &Supervisor::SetUv, E::RawDataType_Uv, false}},
        {nuvcore::slice::PrintSlice_SetMagneticData,
         {&Supervisor::SetMagneticDataByResource, nullptr, E::RawDataType_MagneticData, false}},
        {nuvcore::slice::PrintSlice_SetPassthroughData,
         {&Supervisor::SetPassthroughDataByResource, &Supervisor::SetPassthroughData,
          E::RawDataType_PassthroughData, false}},
        {nuvcore::slice::PrintSlice_SetTextRectangle,
         {&Supervisor::SetTextRectangleByResource, nullptr, E::RawDataType_Refused, false}},
        {nuvcore::slice::PrintSlice_SetPublicDevmode,
         {&Supervisor::SetPublicDevmodeByResource, &Supervisor::SetPublicDevmode,
          E::RawDataType_PublicDevmode, false}},
        {nuvcore::slice::PrintSlice_SetColorProfile,
         {&Supervisor::SetColorProfileByResource, nullptr, E::RawDataType_Refused, false}},
    };
    return table;
}

// The first buffer size of the type; 0 for a type that is refused.
unsigned int firstSize(PrintSliceEntryPoint::RawDataTypeEnum type)
{
    static const unsigned int sizes[] = {16256, 1975158, 512, 512, 0, 1024, 82296, 2634496};
    const int index = static_cast<int>(type);
    return index >= 0 && index < static_cast<int>(std::size(sizes)) ? sizes[index] : 0;
}

bool isBase64(const std::string& data)
{
    return data.compare(0, PrintSliceEntryPoint::_CstBase64Token.size(),
                        PrintSliceEntryPoint::_CstBase64Token) == 0;
}

// The track of a magnetic request, "1", "2" or "3": the bundle carries the
// track's character, as the bundles stored for the resource form do.
bool parseTrack(const std::string& text, unsigned char* track)
{
    if (text.size() != 1 || text[0] < kFirstTrack || text[0] > kLastTrack) {
        return false;
    }
    *track = static_cast<unsigned char>(text[0]);
    return true;
}

// An allocator buffer freed when this goes.
struct InlineBuffer
{
    unsigned char* bytes = nullptr;
    unsigned int length = 0;
    ~InlineBuffer() { nuvcore::Allocator::dealloc(bytes); }
};

} // namespace

int PrintSliceEntryPoint::setData(int method, const TextMap& parameters, Poco::Any* out, int* reached)
{
    const SetMethod& set = setMethods().at(method);
    // A face's bitmap may tell that its card is a copy of the job's first card.
    const auto copyMark = method == nuvcore::slice::PrintSlice_SetBitmap
                              ? parameters.find(_CstCopyOfFirstCardParamToken)
                              : parameters.end();
    const std::size_t keys = parameters.size() - (copyMark != parameters.end() ? 1 : 0);
    const bool byResource = keys >= 2 && keys <= 3 && parameters.count(_CstTRMXJobIdParamToken) != 0 &&
                            parameters.count(_CstDataIdParamToken) != 0 &&
                            (keys == 2 || parameters.count(_CstAutoDeleteParamToken) != 0);
    const bool magnetic = method == nuvcore::slice::PrintSlice_SetMagneticData;
    const std::size_t inlineKeys = magnetic ? 3 : 2;
    const bool inlineForm = keys == inlineKeys && parameters.count(_CstTRMXJobIdParamToken) != 0 &&
                            parameters.count(_CstDataParamToken) != 0 &&
                            (!magnetic || parameters.count(_CstTrackNbParamToken) != 0);
    if (!byResource && !inlineForm) {
        return kWrongObject;
    }
    *reached = kSupervisorNotTaken;
    print::LentSupervisor lent(jobs(), parameters.at(_CstTRMXJobIdParamToken));
    if (lent.get() == nullptr) {
        return kSupervisorNotTaken;
    }
    *reached = kWrongObject;
    int result = kWrongObject;
    if (byResource) {
        const auto autoDelete = parameters.find(_CstAutoDeleteParamToken);
        const bool deleteAfter = autoDelete != parameters.end() && autoDelete->second == _CstAnswerValueTrue;
        result = (lent.get()->*set.byResource)(&parameters.at(_CstDataIdParamToken), deleteAfter);
    } else {
        result = setInlineData(method, *lent.get(), parameters);
    }
    if (result == 0 && copyMark != parameters.end() && copyMark->second == _CstAnswerValueTrue) {
        result = lent.get()->MarkCopyOfFirstCard();
    }
    *reached = result;
    if (result == 0) {
        auto* answer = new std::string(_CstAnswerValueOk);
        *out = answer;
    }
    return result;
}

int PrintSliceEntryPoint::setInlineData(int method, print::job::IJobSupervisor& supervisor,
                                        const TextMap& parameters)
{
    const SetMethod& set = setMethods().at(method);
    const bool magnetic = method == nuvcore::slice::PrintSlice_SetMagneticData;
    if (set.inlineForm == nullptr && !magnetic) {
        return kWrongObject;
    }
    std::string data = parameters.at(_CstDataParamToken);
    unsigned char track = 0;
    if (magnetic && !parseTrack(parameters.at(_CstTrackNbParamToken), &track)) {
        return kWrongObject;
    }
    InlineBuffer buffer;
    const bool decoded =
        isBase64(data)         ? GetBufferFromBase64Data(set.type, &data, &buffer.bytes, &buffer.length)
        : set.plainTextAllowed ? GetBufferFromStringData(&data, &buffer.bytes, &buffer.length)
                               : false;
    if (!decoded) {
        return kWrongObject;
    }
    return magnetic ? supervisor.SetMagneticData(track, buffer.bytes, buffer.length)
                    : (supervisor.*set.inlineForm)(buffer.bytes, buffer.length);
}

bool PrintSliceEntryPoint::GetBufferFromStringData(const std::string* text, unsigned char** buffer,
                                                   unsigned int* length)
{
    if (text == nullptr || buffer == nullptr || length == nullptr || text->size() > kMaxInlineDataSize) {
        return false;
    }
    *length = static_cast<unsigned int>(text->size());
    *buffer = nuvcore::Allocator::alloc(*length);
    if (*buffer == nullptr) {
        *length = 0;
        return false;
    }
    std::memset(*buffer, 0, *length);
    std::memcpy(*buffer, text->data(), *length);
    return true;
}

bool PrintSliceEntryPoint::GetBufferFromBase64Data(RawDataTypeEnum type, std::string* text,
                                                   unsigned char** buffer, unsigned int* length)
{
    if (text == nullptr || buffer == nullptr || length == nullptr) {
        return false;
    }
    *length = 0;
    const unsigned int step = firstSize(type);
    if (step == 0) {
        return false;
    }
    // Text that is not well-formed Base64 is refused, not decoded up to its
    // first stray character.
    std::vector<unsigned char> bytes;
    const std::string payload = text->size() > kBase64PrefixLength ? text->substr(kBase64PrefixLength) : "";
    if (!nuvcore::Base64Utils::decodeStrict(payload, bytes) || bytes.size() > kMaxInlineDataSize - step) {
        return false;
    }
    // The buffer grows in steps of the first size, as the decoding did.
    const unsigned int used = static_cast<unsigned int>(bytes.size());
    const unsigned int size = used <= step ? step : (used + step - 1) / step * step;
    *buffer = nuvcore::Allocator::alloc(size);
    if (*buffer == nullptr) {
        return false;
    }
    std::memset(*buffer, 0, size);
    if (used > 0) {
        std::memcpy(*buffer, bytes.data(), used);
    }
    *length = used;
    return true;
}

} // namespace slice
