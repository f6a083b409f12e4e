/*
 * Turns the Print slice's job events into one signal for unexpected events. An event passes only
 * if it has job data, a description found in the name mapping, and type 6 or 7; otherwise it is
 * dropped silently.
 */
#include "slice/device/PrintSliceObserver.h"

#include <nuvcore/print/Global.h>
#include <nuvcore/print/IJobEvent.h>
#include <nuvcore/slice/SliceNames.h>
#include <nuvcore/type/dictionary/StringStringDictionary.h>

#include <QMetaType>

namespace slice::device {

namespace {

constexpr int kUnexpectedEventRaised = 6;
constexpr int kUnexpectedEventEnded = 7;

} // namespace

PrintSliceObserver::PrintSliceObserver(QObject* parent) : SliceObserver(parent)
{
    // Qt can queue a signal to another thread only if its argument types are registered, so this
    // must happen before the first emit.
    qRegisterMetaType<nuvcore::type::UnexpectedEventEnum>("UnexpectedEventEnum");
}

bool PrintSliceObserver::Register()
{
    using namespace nuvcore::slice;
    return RegisterWith(sliceNames::PrintSlice, PrintSlice_RegisterObs,
                        fullMethodName(sliceNames::DeviceSlice, "UpdateState"));
}

void PrintSliceObserver::Notify(nuvcore::print::IJobEvent* event)
{
    if (event == nullptr) {
        return;
    }
    using nuvcore::print::Global;
    nuvcore::type::dictionary::StringStringDictionary* data = event->getPrintJobTaskData();
    if (data == nullptr) {
        return;
    }
    const QString deviceName =
        QString::fromStdString(data->getValue(Global::_cstIJobDataManagerKeyDeviceName, ""));
    // The inverse mapping goes from text to enum; a job without a description is looked up as an
    // empty text.
    const auto found =
        Global::_CstUnexpectedEventMappingInv.find(data->getValue(Global::JOB_UE_DESCRIPTION, ""));
    if (found == Global::_CstUnexpectedEventMappingInv.end()) {
        return;
    }
    const int type = static_cast<int>(event->getType());
    if (type == kUnexpectedEventRaised || type == kUnexpectedEventEnded) {
        // One signal serves both types: 6 gives raised true, 7 gives false.
        emit UnexpectedEventChanged(deviceName, found->second, type == kUnexpectedEventRaised);
    }
}

} // namespace slice::device
