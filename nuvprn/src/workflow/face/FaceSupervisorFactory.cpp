/*
 * Chooses the face supervisor class for a printer family and creates it on the heap with the given
 * options and media. Each object created is reported to LifeLine under its class name. The factory
 * keeps no reference to it, so the returned pointer is the caller's to look after.
 */
#include "log/LifeLine.h"
#include "workflow/face/FaceSupervisor.h"
#include "workflow/face/MtarFaceSupervisor.h"
#include <nuvprn/log/InternalLog.h>
#include <nuvprn/workflow/face/IFaceSupervisor.h>

namespace nuvprn::processor::raw::workflow::face {

IFaceSupervisor* FaceSupervisorFactory::build(option::IGDataOptions* options, graphic::MediaDefinition* media,
                                              PrinterFamily::PrinterFamilyName family)
{
    log::InternalLog::print(log::DEBUG, L"[RAWPROCESSOR] [FaceSupervisorFactory:build]");
    IFaceSupervisor* supervisor = nullptr;
    switch (family) {
    case PrinterFamily::STANDARD_FAMILY:
        supervisor = new FaceSupervisor(options, media, PrinterFamily::STANDARD_FAMILY);
        log::LifeLine::allocated(L"FaceSupervisorFactory::build", L"FaceSupervisor", supervisor);
        break;
    case PrinterFamily::MONTARO_FAMILY:
        supervisor = new MtarFaceSupervisor(options, media);
        log::LifeLine::allocated(L"FaceSupervisorFactory::build", L"MtarFaceSupervisor", supervisor);
        break;
    // A family without a case leaves the pointer null, so callers must test the result.
    default:
        break;
    }
    return supervisor;
}

} // namespace nuvprn::processor::raw::workflow::face
