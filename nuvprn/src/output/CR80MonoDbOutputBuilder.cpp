/*
 * Picks the letter and plane size of a one-bit panel and leaves the rest to
 * StandardPlaneOutputBuilder.
 */
#include "output/CR80MonoDbOutputBuilder.h"

namespace nuvprn::processor::raw::output {

namespace {

// Types other than 2 and 3 fall back to k.
std::string letter(datamanager::Data::DataType type)
{
    return type == 2 ? "o" : type == 3 ? "l" : "k";
}

} // namespace

// media is read while the base's arguments are formed, hence the null test.
CR80MonoDbOutputBuilder::CR80MonoDbOutputBuilder(datamanager::Data::DataType type,
                                                 option::IGDataOptions* options,
                                                 datamanager::IGDataMemoryManager* memory,
                                                 graphic::MediaDefinition* media)
    : StandardPlaneOutputBuilder(L"CR80MonoDbOutputBuilder", options, memory, media, letter(type), 2,
                                 media == nullptr ? 0 : media->oneBitSize)
{
}

} // namespace nuvprn::processor::raw::output
