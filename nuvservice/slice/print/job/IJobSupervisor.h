#pragma once

#include <nuvcore/IObservable.h>
#include <nuvcore/type/ActionEventTypeEnum.h>
#include <nuvcore/type/UnexpectedEventEnum.h>

#include <string>
#include <vector>

namespace Poco {
class Event;
}
namespace nuvcore::print {
class IJobEvent;
}
namespace nuvcore::slice {
class IOutSliceEntryPoint;
}
namespace nuvcore::type::dictionary {
class StringStringDictionary;
}

namespace slice::print::job {

// Runs one print job on one printer: the document, the job's data (raw or
// read from the Resource slice) handed to the print-data processor, and one
// face per PrintFace. Every int result is 0 on success, 1 not initialised,
// 59 busy (another call runs on this job) or being destroyed, 64 the job's
// state does not allow the call or its data is refused, or the code of the
// language monitor, the processor or the unexpected-event manager. A call
// never waits for another one on the same job.
class IJobSupervisor
{
public:
    virtual ~IJobSupervisor() = default;
    // Borrows everything; the device name is copied. 0 when initialised.
    virtual int Initialize(Poco::Event* interruptEvent, const std::string* deviceName,
                           nuvcore::type::dictionary::StringStringDictionary* jobData,
                           nuvcore::slice::IOutSliceEntryPoint* outSliceEntryPoint,
                           nuvcore::IObservable<nuvcore::print::IJobEvent*>* jobObservable) = 0;
    virtual int StartDoc() = 0;
    virtual int EndDoc() = 0;
    virtual int PrintFace() = 0;
    // The raw-data forms copy what they need; the caller keeps the data.
    virtual int SetOptions(unsigned char* data, unsigned int length) = 0;
    virtual int SetOptionsByResource(const std::string* resourceId, bool autoDelete) = 0;
    virtual int SetBitmap(unsigned char* data, unsigned int length) = 0;
    virtual int SetOverlay(unsigned char* data, unsigned int length) = 0;
    virtual int SetOverlayByResource(const std::string* resourceId, bool autoDelete) = 0;
    virtual int SetBlack(unsigned char* data, unsigned int length) = 0;
    virtual int SetUv(unsigned char* data, unsigned int length) = 0;
    virtual int SetBlackByResource(const std::string* resourceId, bool autoDelete) = 0;
    virtual int SetUvByResource(const std::string* resourceId, bool autoDelete) = 0;
    virtual int SetBitmapByResource(const std::string* resourceId, bool autoDelete) = 0;
    // The card of the face set last is a copy of the job's first card: it
    // carries the magnetic tracks of the job's options, as the first does.
    virtual int MarkCopyOfFirstCard() = 0;
    virtual int SetMagneticData(unsigned char track, unsigned char* data, unsigned int length) = 0;
    virtual int SetMagneticDataByResource(const std::string* resourceId, bool autoDelete) = 0;
    virtual int SetPassthroughData(unsigned char* data, unsigned int length) = 0;
    virtual int SetPassthroughDataByResource(const std::string* resourceId, bool autoDelete) = 0;
    virtual int SetTextRectangleByResource(const std::string* resourceId, bool autoDelete) = 0;
    virtual int SetPublicDevmode(unsigned char* data, unsigned int length) = 0;
    virtual int SetPublicDevmodeByResource(const std::string* resourceId, bool autoDelete) = 0;
    virtual int SetColorProfile(unsigned char* data, unsigned int length) = 0;
    virtual int SetColorProfileByResource(const std::string* resourceId, bool autoDelete) = 0;
    // True while a face is inside the processor.
    virtual bool IsPrintJobTaskPrinting() = 0;
    // Served without the job's lock, also while a face prints.
    virtual int SetUnexpectedEventAction(nuvcore::type::UnexpectedEventEnum event,
                                         nuvcore::type::ActionEventTypeEnum action) = 0;
    virtual int GetUnexpectedEventActions(nuvcore::type::UnexpectedEventEnum* event,
                                          std::vector<nuvcore::type::ActionEventTypeEnum>* actions) = 0;
};

} // namespace slice::print::job
