#pragma once

#include "slice/print/job/IJobSupervisor.h"
#include "slice/print/job/JobBundleContext.h"
#include <nuvservice/slice/print/job/JobParts.h>

#include <Poco/Any.h>
#include <Poco/Mutex.h>

#include <atomic>
#include <functional>
#include <map>
#include <string>

namespace nuvcore {
class BufferBundleEncoder;
class IObjectManager;
} // namespace nuvcore
namespace nuvcore::transversal {
class IProviderTransversalObject;
}
namespace nuvprint::job::monitor {
class ILanguageMonitor;
}
namespace nuvprint::job::unexpected {
class IUnexpectedEventManager;
}
namespace nuvprn::processor {
class IJobProcessor;
}
namespace slice::print::collect {
class IJobDataCollector;
}

namespace slice::print::job {

// The behaviour of every family's job supervisor: one document (StartDoc,
// the Set operations and one PrintFace per face, EndDoc), its bundles kept
// in a list until the document ends, handed at once to the print-data
// processor whose writer is the family's language monitor (see State). A
// family supplies the two hooks that create the unexpected-event manager,
// the language monitor and the processor.
class AbstractJobSupervisor : public IJobSupervisor
{
public:
    AbstractJobSupervisor(nuvcore::transversal::IProviderTransversalObject* provider, JobParts parts);
    // Ends a started document, then frees the processor, the language
    // monitor and the unexpected-event manager; calls arriving meanwhile get
    // kPrintActionInProgress (59).
    ~AbstractJobSupervisor() override;
    AbstractJobSupervisor(const AbstractJobSupervisor&) = delete;
    AbstractJobSupervisor& operator=(const AbstractJobSupervisor&) = delete;

    int Initialize(Poco::Event* interruptEvent, const std::string* deviceName,
                   nuvcore::type::dictionary::StringStringDictionary* jobData,
                   nuvcore::slice::IOutSliceEntryPoint* outSliceEntryPoint,
                   nuvcore::IObservable<nuvcore::print::IJobEvent*>* jobObservable) override;
    int StartDoc() override;
    // Frees the processor (its end of document reaches the monitor first),
    // has the job's record sent, ends the monitor's document and drops the
    // bundles (releasing their resources) whatever the monitor answered;
    // back to NotInitialized with the monitor's result.
    int EndDoc() override;
    int PrintFace() override;
    int SetOptions(unsigned char* data, unsigned int length) override;
    int SetOptionsByResource(const std::string* resourceId, bool autoDelete) override;
    // The raw images are whole BMP files; one whose pixels are not all in
    // `length` is refused with kPrintError (64).
    int SetBitmap(unsigned char* data, unsigned int length) override;
    int SetOverlay(unsigned char* data, unsigned int length) override;
    int SetOverlayByResource(const std::string* resourceId, bool autoDelete) override;
    int SetBlack(unsigned char* data, unsigned int length) override;
    // Not accepted: kFailed (1).
    int SetUv(unsigned char* data, unsigned int length) override;
    int SetBlackByResource(const std::string* resourceId, bool autoDelete) override;
    int SetUvByResource(const std::string* resourceId, bool autoDelete) override;
    int SetBitmapByResource(const std::string* resourceId, bool autoDelete) override;
    int MarkCopyOfFirstCard() override;
    int SetMagneticData(unsigned char track, unsigned char* data, unsigned int length) override;
    int SetMagneticDataByResource(const std::string* resourceId, bool autoDelete) override;
    int SetPassthroughData(unsigned char* data, unsigned int length) override;
    int SetPassthroughDataByResource(const std::string* resourceId, bool autoDelete) override;
    int SetTextRectangleByResource(const std::string* resourceId, bool autoDelete) override;
    // Not accepted from raw data: kPrintError (64) in the document.
    int SetPublicDevmode(unsigned char* data, unsigned int length) override;
    int SetPublicDevmodeByResource(const std::string* resourceId, bool autoDelete) override;
    int SetColorProfile(unsigned char* data, unsigned int length) override;
    int SetColorProfileByResource(const std::string* resourceId, bool autoDelete) override;
    bool IsPrintJobTaskPrinting() override;
    int SetUnexpectedEventAction(nuvcore::type::UnexpectedEventEnum event,
                                 nuvcore::type::ActionEventTypeEnum action) override;
    int GetUnexpectedEventActions(nuvcore::type::UnexpectedEventEnum* event,
                                  std::vector<nuvcore::type::ActionEventTypeEnum>* actions) override;

    // The supervisor's states, in the order a document goes through them.
    enum class State : int
    {
        NotInitialized = 0,
        Initialized = 1,
        DocStarted = 2, // StartDoc succeeded; EndDoc goes back to NotInitialized
        Destroying = 3,
    };

    bool IsInitialized() const { return state_ != State::NotInitialized; }
    bool IsDocStarted() const { return state_ == State::DocStarted; }
    bool IsDestroying() const { return state_ == State::Destroying; }
    bool IsRequiredParametersDefined() const;

protected:
    // Family hooks, run under the supervisor's lock while not initialised: kOk
    // when ready.
    virtual int Initialize() = 0;
    virtual int InitializePrintJobProcessor() = 0;

    // The family hook Initialize() of every family: the unexpected-event
    // manager, then the language monitor of `type`, then the processor hook.
    int CommonInitialize(nuvcore::type::DeviceTypeEnum type, const char* className);
    // A new processor and a new job data collector (the old collector is released).
    void CommonCreatePrintJobProcessor(int processorType, int printerFamily);
    // 0 when the processor took the monitor's writer and the default options.
    int CommonInitializePrintJobProcessor(std::string& defaultOptions);
    // The whole file; empty (with a warning) when it cannot be read.
    std::string getOptionsContent(std::string path);
    // The processor hook of every family: the entry line, 1 ("fail1") before
    // the language monitor is ready, else a processor of the family whose
    // default options defaultOptions() gives; 1 ("fail2", no processor) when
    // it refuses them, or at once for a family without processor (a negative
    // processorType).
    int CommonPrintJobProcessorStep(const char* className, int processorType, int printerFamily,
                                    const std::function<std::string()>& defaultOptions);

    const std::string& deviceName() const { return deviceName_; }
    nuvcore::type::dictionary::StringStringDictionary* jobData() const { return jobData_; }
    const JobParts& parts() const { return parts_; }
    void setLanguageMonitorReady(bool ready) { languageMonitorReady_ = ready; }

private:
    enum class Processor
    {
        Options,
        PublicDevmode,
        MagneticData,
        Passthrough,
        TextRectangle,
        Bitmap,
        Overlay,
        Black,
        ColorProfile,
        Uv,
    };

    // The frame of the locked operations: kFailed not initialised,
    // kPrintActionInProgress busy or destroying, kPrintError another state
    // than `neededState`, else work()'s result.
    int guarded(const char* operation, State neededState, const std::function<int()>& work);
    void logEntry(const char* operation) const;

    int setRawData(const char* operation, nuvcore::Bundle::Type type, Processor target, unsigned char* data,
                   unsigned int length, int track);
    int setImgRawData(const char* operation, unsigned char* data, unsigned int size,
                      nuvcore::Bundle::Type type);
    int setByResource(const char* operation, nuvcore::Bundle::Type type, Processor target,
                      const std::string* resourceId, bool autoDelete);
    // Lists the context (taking it over) and hands its bundle to the
    // processor: the processor's result.
    int deliver(nuvcore::Bundle::Type type, Processor target, JobBundleContext* context);
    // deliver() of the encoder's record; kPrintError (logged) when it could not be encoded.
    int deliverEncoded(const char* operation, nuvcore::Bundle::Type type, Processor target,
                       nuvcore::BufferBundleEncoder& encoder, bool encoded);

    // Records the job's delivered cards (JobCardRecord) after a face whose
    // answer was `result`, for a job that names its CUPS job.
    void recordCards(int result);
    // At the document's start: the cards that runs of CUPS jobs which ended
    // on this printer before their cards were seen delivered (the service
    // killed) did print, as the printer's counter shows them, into their records.
    void countEarlierRuns();
    // The cards of the job that its earlier runs printed, as its data holds them.
    unsigned int cardsPrintedBefore() const;

    void ResetBundlesList();
    void AddBundleToBundleList(nuvcore::Bundle::Type type, JobBundleContext* context);
    void dropEntry(JobBundleContext* context, const char* deleteWarning);
    bool GetBundleWithLock(const std::string& resourceId, nuvcore::Bundle** bundle);
    bool ReleaseBundleWriteLock(const std::string& resourceId);
    bool DeleteBundle(const std::string& resourceId);
    // Pushes a Resource slice method with the id as in-object: 0 or its answer.
    int pushResource(nuvcore::slice::SliceMethodType method, const std::string& resourceId, Poco::Any* out);

    std::atomic<State> state_{State::NotInitialized};
    nuvcore::transversal::IProviderTransversalObject* transversalProvider_;
    JobParts parts_;
    Poco::Event* interruptEvent_ = nullptr;
    nuvcore::IObjectManager* objectRegistry_ = nullptr;
    nuvcore::slice::IOutSliceEntryPoint* outSliceEntryPoint_ = nullptr;
    Poco::Mutex mutex_;
    nuvcore::IObservable<nuvcore::print::IJobEvent*>* jobObservable_ = nullptr;
    std::atomic<bool> printing_{false};
    std::multimap<nuvcore::Bundle::Type, JobBundleContext*> bundleList_;
    nuvprint::job::monitor::ILanguageMonitor* languageMonitor_ = nullptr;
    nuvprint::job::unexpected::IUnexpectedEventManager* unexpectedEventManager_ = nullptr;
    nuvprn::processor::IJobProcessor* processor_ = nullptr;
    collect::IJobDataCollector* jobDataCollector_ = nullptr;
    std::string deviceName_;
    nuvcore::type::dictionary::StringStringDictionary* jobData_ = nullptr;
    bool languageMonitorReady_ = false;
    unsigned int cardsRecorded_ = 0; // the cards counted, as last recorded
    unsigned int endsRecorded_ = 0;  // the cards whose end may have gone, as last recorded
    unsigned int fedRecorded_ = 0;   // the cards whose feed went, as last recorded
};

} // namespace slice::print::job
