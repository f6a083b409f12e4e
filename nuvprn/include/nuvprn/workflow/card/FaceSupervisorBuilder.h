#pragma once

#include <nuvprn/processor/PrinterFamily.h>
#include <nuvprn/workflow/face/IFaceSupervisor.h>

#include <functional>

namespace nuvprn::processor::raw::workflow::card {

// Makes the face supervisor of one face: (face options, media, family) → a
// new supervisor owned by the caller, or null for a family it does not know.
// The card supervisors take it so that the faces they drive can be chosen by
// whoever builds them; the print path passes face::FaceSupervisorFactory::build.
using FaceSupervisorBuilder = std::function<face::IFaceSupervisor*(
    option::IGDataOptions*, graphic::MediaDefinition*, PrinterFamily::PrinterFamilyName)>;

} // namespace nuvprn::processor::raw::workflow::card
