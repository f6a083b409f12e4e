#include "workflow/card/CardSupervisorFactory.h"

#include "log/LifeLine.h"
#include "workflow/card/CardSupervisor.h"
#include "workflow/card/MtarCardSupervisor.h"
#include <nuvprn/log/InternalLog.h>

namespace nuvprn::processor::raw::workflow::card {

ICardSupervisor*
CardSupervisorFactory::build(option::IGDataOptions* cardOptions, option::IGDataOptions* frontOptions,
                             option::IGDataOptions* backOptions, output::ExternalBufferAggregator* aggregator,
                             input::ResourceReaders* readers,
                             graphic::rectangle::StdLGRectManager* rectangles,
                             graphic::MediaDefinition* media, PrinterFamily::PrinterFamilyName family,
                             const FaceSupervisorBuilder& faces)
{
    log::InternalLog::print(log::DEBUG, L"[RAWPROCESSOR] [CardSupervisorFactory::build]");
    ICardSupervisor* card = nullptr;
    switch (family) {
    case PrinterFamily::STANDARD_FAMILY:
        card = new CardSupervisor(cardOptions, frontOptions, backOptions, aggregator, readers, rectangles,
                                  media, PrinterFamily::STANDARD_FAMILY, faces);
        break;
    case PrinterFamily::MONTARO_FAMILY:
        card = new MtarCardSupervisor(cardOptions, frontOptions, backOptions, aggregator, readers, rectangles,
                                      media, faces);
        break;
    default:
        return nullptr;
    }
    log::LifeLine::allocated(L"CardSupervisorFactory::build", L"ICardSupervisor", card);
    return card;
}

} // namespace nuvprn::processor::raw::workflow::card
