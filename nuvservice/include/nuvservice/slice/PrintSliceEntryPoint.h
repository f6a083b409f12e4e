#pragma once

#include <nuvservice/slice/ISliceEntryPoint.h>
#include <nuvservice/slice/print/job/JobParts.h>

#include <Poco/Any.h>

#include <map>
#include <string>

namespace Poco {
class Event;
}
namespace nuvcore {
class IObjectManager;
}
namespace nuvcore::transversal {
class IProviderTransversalObject;
}
namespace nuvcore::type::dictionary {
class StringStringDictionary;
}
namespace slice::print {
class IJobsManager;
class IPrintWrapper;
} // namespace slice::print
namespace slice::print::job {
class IJobSupervisor;
}

namespace slice {

// The Print slice ("PrintSlice"): the bus methods 40 to 58 over the jobs
// manager, the job supervisors and the job notifier. Results: 0, 1 not
// initialised / interrupted / no such method / objects missing, 17 GetJobId
// with a wrong in-object, 50 GetJobsList failed, 51 wrong in-object, key set,
// name or inline data, 53 a job without supervisor, 57 no job for the
// printer, 58 the job's supervisor cannot be taken, 65 no job for an event
// answer, or the code of the jobs manager or the job supervisor. Answers
// (new texts, or the jobs map) go into the out-object only with 0. Push may
// be entered by several threads at once.
class PrintSliceEntryPoint : public ISliceEntryPoint
{
public:
    // First buffer size of an inline Base64 decoding, by kind of data.
    enum RawDataTypeEnum : int
    {
        RawDataType_Options = 0,
        RawDataType_Bitmap = 1,
        RawDataType_MagneticData = 2,
        RawDataType_PassthroughData = 3,
        RawDataType_Refused = 4,
        RawDataType_PublicDevmode = 5,
        RawDataType_Panel = 6,
        RawDataType_Uv = 7,
    };

    // The parameters are not read.
    PrintSliceEntryPoint(nuvcore::transversal::IProviderTransversalObject* provider,
                         const std::map<std::string, std::string>* parameters);
    // Jobs are built with the given parts.
    PrintSliceEntryPoint(nuvcore::transversal::IProviderTransversalObject* provider,
                         print::job::JobParts parts);
    // The jobs (each ending its document), the notifier, the interrupt event.
    ~PrintSliceEntryPoint() override;
    PrintSliceEntryPoint(const PrintSliceEntryPoint&) = delete;
    PrintSliceEntryPoint& operator=(const PrintSliceEntryPoint&) = delete;

    int Push(nuvcore::slice::SliceMethodType method, const std::string& inObjectId,
             const std::string& outObjectId) override;
    // From now on every method but UnregisterObs answers 1; jobs see the event.
    void InterruptCommunication() override;
    // 0 once initialised; 1 for a null proxy or parts that fail.
    int Initialize(interslice::com::IComProxy* proxy) override;
    // The proxy's answer; 1 before Initialize.
    int Push(const std::string& sliceName, nuvcore::slice::SliceMethodType method,
             const std::string& inObjectId, const std::string& outObjectId) override;

    bool IsInitialized() const { return state_ == 1; }
    bool IsRequiredParametersDefined() const { return proxy_ != nullptr; }

    // A zeroed copy of the text's bytes (no terminator) from the allocator;
    // false for a null argument or a failed allocation.
    bool GetBufferFromStringData(const std::string* text, unsigned char** buffer, unsigned int* length);
    // The bytes of the well-formed Base64 after the text's first seven
    // characters ("base64" and one separator), in a zeroed allocator buffer
    // of a multiple of the type's first size; false (nothing allocated) for
    // a null argument, type 4 or 8 and above, text that is not well-formed
    // Base64, more than kMaxInlineDataSize bytes or a failed allocation.
    bool GetBufferFromBase64Data(RawDataTypeEnum type, std::string* text, unsigned char** buffer,
                                 unsigned int* length);
    // Fills the ten job keys with "" and then every pair of `parameters`.
    void fillPrintJobTaskData(nuvcore::type::dictionary::StringStringDictionary* jobData,
                              const std::map<std::string, std::string>* parameters);
    // Nothing on this platform.
    void getPrinterJobInfo(wchar_t* printerName, unsigned int jobId,
                           nuvcore::type::dictionary::StringStringDictionary* jobData);

    // The largest inline payload decoded (the bundle length field is 32-bit).
    static constexpr unsigned int kMaxInlineDataSize = 0x7FFFFFFFu;

    static const std::string _CstAnswerValueTrue;
    static const std::string _CstAnswerValueFalse;
    static const std::string _CstAnswerValueOk;
    static const std::string _CstBase64Token;
    static const std::string _CstDeviceNameParamToken;
    static const std::string _CstTRMXJobIdParamToken;
    static const std::string _CstDataIdParamToken;
    static const std::string _CstAutoDeleteParamToken;
    static const std::string _CstDataParamToken;
    static const std::string _CstTrackNbParamToken;
    // Beside a SetBitmap's parameters, "true": the card of the face is a copy
    // of the job's first card (it carries the tracks of the job's options).
    static const std::string _CstCopyOfFirstCardParamToken;
    static const std::string _CstActionParamToken;
    static const std::string _CstUnexpectedEventParamToken;

private:
    using TextMap = std::map<std::string, std::string>;

    print::IJobsManager* jobs() const;
    // The job id of the first listed job of the printer; empty when none.
    std::string findPrinterJob(const std::string& deviceName) const;

    int getJobsList(int method, Poco::Any* in, Poco::Any* out);
    int registerObserver(int method, Poco::Any* in);
    int addJob(int method, const TextMap& parameters, Poco::Any* out, int* reached);
    int removeJob(int method, const TextMap& parameters, Poco::Any* out, int* reached);
    // Removes the printer's job that an earlier run of the same CUPS job
    // (`uuid`) left behind, unless it is busy with a card.
    void dropEarlierRun(int method, const TextMap& parameters, const std::string& uuid);
    int getJobId(const std::string& deviceName, Poco::Any* out);
    int setData(int method, const TextMap& parameters, Poco::Any* out, int* reached);
    int printFace(const std::string& jobId, Poco::Any* out, int* reached);
    int getUnexpectedEvent(const std::string& deviceName, Poco::Any* out, int* reached);
    int setUnexpectedEventAction(const TextMap& parameters, Poco::Any* out, int* reached);
    // The inline form of a Set method: decodes "Data" and calls the raw operation.
    int setInlineData(int method, print::job::IJobSupervisor& supervisor, const TextMap& parameters);

    int state_ = 0;
    nuvcore::transversal::IProviderTransversalObject* provider_;
    print::job::JobParts parts_;
    interslice::com::IComProxy* proxy_ = nullptr;
    Poco::Event* interruptEvent_ = nullptr;
    print::IPrintWrapper* wrapper_ = nullptr;
};

} // namespace slice
