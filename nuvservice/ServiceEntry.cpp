#include "ServiceEntry.h"

#include "TRMXService.h"
#include "com/Brand.h"
#include "com/NuvService.h"
#include "com/usb/NuvServiceFlag.h"

#include <Poco/Exception.h>

#include <cstring>
#include <iostream>
#include <vector>

int runServiceEntry(int argc, char** argv)
{
    _nuvara_is_running_in_nuvservice = true;
    nuvara::NuvService::getSharedInstance()->initFromBrand(
        nuvara::Brand(static_cast<nuvara::Brand::Name>(3)));
    // The level of set-log-level may be negative ("-1" must reach the level
    // check, not the option parser): options end after the command.
    std::vector<char*> args(argv, argv + argc);
    static char endOfOptions[] = "--";
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (std::strcmp(args[i], "set-log-level") == 0) {
            args.insert(args.begin() + static_cast<std::ptrdiff_t>(i) + 1, endOfOptions);
            break;
        }
    }
    args.push_back(nullptr);
    try {
        TRMXService service;
        return service.run(static_cast<int>(args.size()) - 1, args.data());
    } catch (const Poco::Exception& error) {
        std::cerr << error.displayText() << std::endl;
        return TRMXService::kExitStartupFailed;
    }
}
