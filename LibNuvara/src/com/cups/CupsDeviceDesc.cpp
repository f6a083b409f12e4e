#include "com/cups/CupsDeviceDesc.h"

#include "com/cups/CupsDestHolder.h"
#include "com/cups/CupsUtils.h"
#include "settings/NuvConfigurationFolder.h"

#include <Poco/Exception.h>
#include <Poco/RegularExpression.h>

#include <fstream>

namespace nuvara {

namespace {

// The first white-space-delimited word of the file; false when the file
// cannot be opened.
bool readFirstWord(const std::string& path, std::string& word)
{
    word.clear();
    std::ifstream in(path);
    if (!in) {
        return false;
    }
    in >> word;
    return true;
}

} // namespace

CupsDeviceDesc::CupsDeviceDesc(const std::string& queueName, const std::string& driver)
{
    name = queueName;
    driverName = driver;
}

CupsDeviceDesc::~CupsDeviceDesc() = default;

void CupsDeviceDesc::setData(void*) {}

Device CupsDeviceDesc::makeDevice(nuvara_model_e model) const
{
    const CupsLib& cups = CupsLib::get();
    CupsDestHolder holder(name, cups);
    const cups_dest_s* dest = holder.getDest();
    if (dest == nullptr) {
        return {};
    }
    const std::string makeAndModel = CupsUtils::option(cups, dest, "printer-make-and-model");
    const std::string reasons = CupsUtils::option(cups, dest, "printer-state-reasons");
    const std::string deviceUri = CupsUtils::printerUri(CupsUtils::option(cups, dest, "device-uri"));

    // The first "digits.digits-or-dots" run (the pattern means the same in
    // ECMAScript and in PCRE); matching is read-only, so threads share it.
    static const Poco::RegularExpression versionPattern("([0-9]+\\.[0-9.]+)");
    std::string driverVersion;
    try {
        Poco::RegularExpression::MatchVec groups;
        if (versionPattern.match(makeAndModel, 0, groups) > 1 && groups[1].offset != std::string::npos) {
            driverVersion = makeAndModel.substr(groups[1].offset, groups[1].length);
        }
    } catch (const Poco::Exception&) {
        // A text the matcher refuses has no version.
    }

    // Without a folder neither file exists (and "/" + file name must not be
    // read instead): managed, no service address.
    const std::string folder = NuvConfigurationFolder::getPrinterFolder(
        dest->name != nullptr ? dest->name : "", Device::findBrand(model));
    bool managed = true;
    std::string srvAddress;
    if (!folder.empty()) {
        std::string word;
        if (readFirstWord(folder + "/PrinterIsManaged", word) && !word.empty() && word[0] == '0') {
            managed = false;
        }
        if (readFirstWord(folder + "/srvAddress", word)) {
            srvAddress = word;
        }
    }

    Device device;
    device.setId(name);
    device.setName(name);
    device.setDisplayName(CupsUtils::option(cups, dest, "printer-info"));
    device.setDriverName(makeAndModel);
    device.setDriverVersion(driverVersion);
    device.setModel(model);
    device.setSupervised(managed && model != NUVARA_MODEL_BRISCA);
    device.setSrvAddress(srvAddress);
    device.setOnline(reasons != "offline-report");
    device.setLink(deviceUri.rfind("socket://", 0) == 0 ? NUVARA_LINK_NETWORK : NUVARA_LINK_USB);
    device.setUri(deviceUri);
    return device;
}

} // namespace nuvara
