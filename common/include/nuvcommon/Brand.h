#pragma once

#include <nuvcommon/BrandIdentity.h>

#include <nuvara/c/nuvara_device_types.h>
#include <nuvara/utils/ribbons/Ribbon.h>
#include <nuvara/utils/ribbons/Ribbons.h>

#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

// The brand the suite is built for: its identity (names, brand type,
// features), the printer models looked for, the ribbons each accepts, the drivers of the network
// installation, the OEM codes network discovery accepts and the languages of the preferences. Every member is
// set before main() runs and never written afterwards: any thread may read.
struct Brand : BrandIdentity
{
    // The configurations a model accepts, per ribbon type.
    using RibbonConfigs = std::map<nuvara::Ribbon::Type, std::list<nuvara::Ribbon::Config::Type>>;
    // A driver record: display name (the default queue name), USB product id
    // in decimal, short lower-case name, OEM display name, PPD file name.
    using DriverInfo = std::vector<std::string>;

    // The models the programs look for, in the order they are handled.
    static const std::list<nuvara_model_e> kModels;
    // Per model of kModels, the ribbons and configurations it accepts.
    static const std::map<nuvara_model_e, RibbonConfigs> kRibbons;
    // Per model family name as network discovery reports it, its driver record.
    static const std::map<std::string, DriverInfo> kDriversInfo;
    // The OEM codes of the printers network discovery lists.
    static const std::vector<int> kOemCodes;
    // The interface languages of the preferences, as (language number, native
    // name), in the order they are offered.
    static const std::list<std::pair<int, const char*>> kLanguages;

    // The ribbons the model accepts, each a copy of the catalogue's ribbon
    // reduced to the configurations the model accepts; empty for a model
    // outside kRibbons. A new map on each call; any thread.
    static std::map<nuvara::Ribbon::Type, nuvara::Ribbon> getRibbons(nuvara_model_e model);
    // The same selection over a given catalogue. A ribbon type the catalogue
    // lacks is logged as a warning and left out.
    static std::map<nuvara::Ribbon::Type, nuvara::Ribbon>
    selectRibbons(const RibbonConfigs& accepted, const nuvara::Ribbons::Catalogue& catalogue);
};
