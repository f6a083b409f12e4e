#pragma once

#include "utils/Utils.h"
#include "workflow/document/AbstractDocumentSupervisor.h"

#include <map>

namespace nuvprn::processor::raw::workflow::document {

// The document supervisor of the standard family: ESC ... CR text commands
// with the checkpoint sections (<HEADER>, <OPTION>, <DOC>, <CARD>, <FACE>,
// <END>) framed by synchronisation commands, or the legacy driver's layout
// without them (model groups 42 and 43).
class DocumentSupervisor : public AbstractDocumentSupervisor
{
public:
    // The legacy driver's ribbon names by ribbon code.
    static const std::map<int, const char*> nuvGdiOptionsLegacyRibbonMap;

    DocumentSupervisor(option::JobOptions* options, input::ResourceReaders* readers,
                       output::ExternalBufferAggregator* aggregator,
                       graphic::rectangle::StdLGRectManager* rectangles, graphic::MediaDefinition* media,
                       PrinterFamily::PrinterFamilyName family, card::FaceSupervisorBuilder faces);
    ~DocumentSupervisor() override;

    bool fillDocAggregators() override;
    bool fillCardAggregators() override;
    bool fillFrontFaceAggregators() override;
    bool fillBackFaceAggregators() override;
    bool fillCardAggregatorsLegacyDriver();

private:
    // The face head and tail of one face (front: locations 2 and 3, back: 4
    // and 5) from its option set.
    bool fillFaceAggregators(type::CardFace face);
    // The coercivity (weight base + 3) and the tracks' codings (base + 2 to
    // base) of the document options.
    bool addMagneticSettings(int location, unsigned short base);
};

} // namespace nuvprn::processor::raw::workflow::document
