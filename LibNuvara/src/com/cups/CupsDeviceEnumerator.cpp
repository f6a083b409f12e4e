/*
 * Takes one snapshot of the destinations and turns those with the driver mark into descriptions.
 * These are built from string copies and not from the records, which are freed on return.
 */
#include "com/cups/CupsDeviceEnumerator.h"

#include "com/cups/CupsDestsHolder.h"
#include "com/cups/CupsDeviceDesc.h"
#include "com/cups/CupsUtils.h"

#include <nuvcore/Log.h>

namespace nuvara {

CupsDeviceEnumerator::~CupsDeviceEnumerator() = default;

std::vector<std::shared_ptr<DeviceDesc>> CupsDeviceEnumerator::enumerate() const
{
    std::vector<std::shared_ptr<DeviceDesc>> result;
    const CupsLib& cups = CupsLib::get();
    if (cups.cupsGetOption == nullptr) {
        return result;
    }
    CupsDestsHolder holder(cups);
    for (int i = 0; i < holder.getSize(); ++i) {
        const cups_dest_s& dest = holder.getDests()[i];
        const std::string queueName = dest.name != nullptr ? dest.name : "";
        const std::string makeAndModel = CupsUtils::option(cups, &dest, "printer-make-and-model");
        NUV_LOG("LibNuvara", Poco::Message::PRIO_TRACE)
            << "enumerate: " << queueName << " --- " << makeAndModel;
        // For example, "Acme X1 CUPS v2" gives the driver name "Acme X1", while a queue showing
        // just "Acme X1" is skipped.
        const std::size_t mark = makeAndModel.find(" CUPS");
        if (mark != std::string::npos) {
            result.push_back(std::make_shared<CupsDeviceDesc>(queueName, makeAndModel.substr(0, mark)));
        }
    }
    return result;
}

} // namespace nuvara
