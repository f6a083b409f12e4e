#include "slice/print/collect/JobDataCollectorImpl.h"

#include <nuvservice/slice/device/DeviceManager.h>
#include <nuvservice/slice/device/DeviceSliceManager.h>

#include <nuvara/c/nuvara.h>
#include <nuvara/com/Device.h>
#include <nuvcommon/BrandIdentity.h>
#include <nuvcore/SuiteVersion.h>
#include <nuvcore/transversal/IProviderTransversalObject.h>
#include <nuvprn/bundle/Bundle.h>

#include <Poco/Message.h>

#include <QJsonArray>
#include <QSysInfo>

#include <cups/raster.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

static_assert(sizeof(cups_page_header2_t) == slice::print::collect::JobDataCollectorImpl::kPageHeaderSize,
              "a page-header bundle carries a whole CUPS raster page header");

namespace slice::print::collect {

namespace {

constexpr const char* kSoftwareVersion = nuvcore::suite::kFullVersion;

QString utf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// What a record reads of a page header.
struct PageHeader
{
    bool duplex = false;
    std::int32_t dpiX = 0;
    std::int32_t dpiY = 0;
    QString formName;
    std::uint32_t copies = 1;
};

PageHeader readPageHeader(const unsigned char* payload)
{
    cups_page_header2_t header;
    std::memcpy(&header, payload, sizeof(header));
    PageHeader read;
    // Duplex is an enumeration of 0 and 1 in the header's type; a sender may
    // have written any 32-bit value there.
    std::uint32_t duplex = 0;
    static_assert(sizeof(header.Duplex) == sizeof(duplex));
    std::memcpy(&duplex, payload + offsetof(cups_page_header2_t, Duplex), sizeof(duplex));
    read.duplex = duplex == 1;
    read.dpiX = static_cast<std::int32_t>(header.HWResolution[0]);
    read.dpiY = static_cast<std::int32_t>(header.HWResolution[1]);
    read.formName = QString::fromUtf8(
        header.cupsPageSizeName,
        static_cast<qsizetype>(strnlen(header.cupsPageSizeName, sizeof(header.cupsPageSizeName))));
    read.copies = header.NumCopies >= 2 ? header.NumCopies : 1;
    return read;
}

} // namespace

bool JobDataCollectorImpl::fillDeviceInfos(QJsonObject& record)
{
    if (provider_ == nullptr) {
        log(Poco::Message::PRIO_WARNING, "null IProviderTransversalObject");
        return false;
    }
    auto* devices = static_cast<slice::device::DeviceSliceManager*>(provider_->GetItem("DeviceSliceManager"));
    if (devices == nullptr) {
        log(Poco::Message::PRIO_WARNING, "null DeviceSliceManager");
        return false;
    }
    const std::shared_ptr<slice::device::DeviceManager> manager = devices->GetDevice(printerName_);
    if (manager == nullptr) {
        log(Poco::Message::PRIO_WARNING, "null DeviceManager");
        return false;
    }
    fillPrinterInfos(record, *manager);
    fillRibbonInfos(record, *manager);
    fillClearInfos(record, *manager);
    fillCleaningInfos(record, *manager);
    return true;
}

bool JobDataCollectorImpl::fillPrinterInfos(QJsonObject& record, slice::device::DeviceManager& manager)
{
    const nuvara::PrinterInfo info = manager.GetInfos();
    QJsonObject printer;
    printer.insert("mark", utf8(nuvara::Device::toString(info.mark)));
    printer.insert("markNum", static_cast<int>(info.mark));
    printer.insert("model", utf8(nuvara::Device::toString(info.model, false)));
    printer.insert("modelNum", static_cast<int>(info.model));
    printer.insert("serialNumber", utf8(info.serialNumber));
    printer.insert("fwVersion", utf8(info.firmwareVersion));
    printer.insert("printHeadKitNumber", utf8(info.printHeadKitNumber));
    printer.insert("zone", utf8(info.zone));
    printer.insert("linkType", getLinkType(manager));

    QJsonObject options;
    options.insert("hasFlip", info.hasFlip);
    options.insert("hasEthernet", info.hasEthernet);
    options.insert("hasWifi", info.hasWifi);
    options.insert("hasLaminator", info.hasLaminator);
    options.insert("hasLaminator2", info.hasLaminator2);
    options.insert("hasMagEnc", info.hasMagEnc);
    options.insert("hasJisMagEnc", info.hasJisMagEnc);
    options.insert("hasSmartEnc", info.hasContactEnc);
    options.insert("hasContactLessEnc", info.hasContactLessEnc);
    options.insert("hasLisquel", info.hasLisquel);
    options.insert("hasLock", info.hasLock);
    options.insert("hasLcd", info.hasLcd);
    options.insert("hasScanner", info.hasScanner);
    if (info.hasLcd) {
        options.insert("lcdFwVersion", utf8(info.lcdFwVersion));
        options.insert("lcdGraphVersion", utf8(info.lcdGraphVersion));
    }
    if (info.hasScanner) {
        options.insert("scannerFwVersion", utf8(info.scannerFwVersion));
    }
    printer.insert("options", options);
    record.insert("printerInfos", printer);
    return true;
}

QString JobDataCollectorImpl::getLinkType(slice::device::DeviceManager& manager)
{
    const nuvara::PrinterInfo info = manager.GetInfos();
    nuvara_device_s* devices = nullptr;
    const int count = nuvara_get_devices(&devices, static_cast<int>(info.model), 0);
    const QString link = linkTypeOf(devices, count, info.name);
    nuvara_free_devices(devices);
    return link;
}

QString JobDataCollectorImpl::linkTypeOf(const nuvara_device_s* devices, int count, const std::string& name)
{
    int link = 0;
    for (int i = 0; devices != nullptr && i < count; ++i) {
        if (name == devices[i].name) {
            link = static_cast<int>(devices[i].link);
            break;
        }
    }
    switch (link) {
    case 1:
        return "TCP_IP";
    case 2:
        return "USB";
    case 3:
        return "file";
    default:
        return "unknown";
    }
}

QJsonObject JobDataCollectorImpl::fillRibbonClearOrInfos(const nuvara::RibbonInfo& info)
{
    QJsonObject ribbon;
    ribbon.insert("zone", utf8(info.zone));
    ribbon.insert("type", utf8(info.description));
    ribbon.insert("typeNum", info.type);
    ribbon.insert("capacity", info.capacity);
    ribbon.insert("remaining", info.remaining);
    ribbon.insert("progress", info.progress);
    ribbon.insert("productCode", utf8(info.productCode));
    ribbon.insert("serialNumber", utf8(info.serialNumber));
    return ribbon;
}

bool JobDataCollectorImpl::addRibbonSection(QJsonObject& record, const char* key,
                                            const nuvara::RibbonInfo& info, const char* skipped)
{
    if (info.type == -1) {
        log(Poco::Message::PRIO_WARNING, skipped);
        return false;
    }
    record.insert(key, fillRibbonClearOrInfos(info));
    return true;
}

bool JobDataCollectorImpl::fillRibbonInfos(QJsonObject& record, slice::device::DeviceManager& manager)
{
    return addRibbonSection(record, "ribbonInfos", manager.GetRibbonInfos(), "unknown ribbon, skip");
}

bool JobDataCollectorImpl::fillClearInfos(QJsonObject& record, slice::device::DeviceManager& manager)
{
    return addRibbonSection(record, "clearInfos", manager.GetClearInfos(), "unknown clear, skip");
}

bool JobDataCollectorImpl::fillCleaningInfos(QJsonObject& record, slice::device::DeviceManager& manager)
{
    const nuvara::CleaningInfo info = manager.GetCleaningInfos();
    QJsonObject cleaning;
    cleaning.insert("totalCardCount", info.totalCardCount);
    cleaning.insert("cardCount", info.cardCount);
    cleaning.insert("cardCountBeforeWarning", info.cardCountBeforeWarning);
    cleaning.insert("cardCountBeforeWarrantyLost", info.cardCountBeforeWarrantyLost);
    cleaning.insert("regularCleaningCount", info.regularCleaningCount);
    cleaning.insert("advancedCleaningCount", info.advancedCleaningCount);
    cleaning.insert("printHeadUnderWarranty", info.printHeadUnderWarranty);
    record.insert("cleaningInfos", cleaning);
    return true;
}

bool JobDataCollectorImpl::fillJobInfos(QJsonObject& record)
{
    // The job's threads may still count: work on a copy.
    std::vector<unsigned char> header;
    bool shortHeader = false;
    std::uint32_t headerSize = 0;
    std::int32_t nFaces = 0, nFailed = 0, nSucceeded = 0;
    std::int64_t durationMs = 0;
    std::deque<UnexpectedEventRecord> events;
    std::uint32_t lost = 0;
    QJsonObject bundles;
    {
        std::lock_guard<std::mutex> lock(dataLock_);
        if (pageHeaderBundle != nullptr) {
            headerSize = pageHeaderBundle->getSize();
            const unsigned char* payload = pageHeaderBundle->getBuffer();
            if (payload != nullptr && headerSize >= kPageHeaderSize) {
                header.assign(payload, payload + kPageHeaderSize);
            } else {
                shortHeader = true;
            }
        }
        nFaces = faceBitmaps;
        nFailed = failedFaces;
        nSucceeded = succeededFaces;
        durationMs = jobDurationMs;
        events = unexpectedEvents;
        lost = lostUnexpectedEvents;
        bundles.insert("nOverlayBmp", overlays);
        bundles.insert("nBlackBmp", blacks);
        bundles.insert("nSilverBmp", silvers);
        bundles.insert("nUvBmp", uvs);
        bundles.insert("nMagData", magneticData);
        bundles.insert("nTextout", textRectangles);
        bundles.insert("nPassthrough", passthroughs);
    }

    QJsonObject job;
    std::uint32_t copies = 1;
    if (!header.empty()) {
        const PageHeader read = readPageHeader(header.data());
        QJsonObject pdevMode;
        pdevMode.insert("duplex", read.duplex);
        pdevMode.insert("dpiX", read.dpiX);
        pdevMode.insert("dpiY", read.dpiY);
        pdevMode.insert("formName", read.formName);
        job.insert("pdevMode", pdevMode);
        copies = read.copies;
    } else if (shortHeader) {
        log(Poco::Message::PRIO_WARNING, "page header of " + std::to_string(headerSize) + " bytes, ignored");
    }
    // 32-bit products, as the counters are.
    const auto times = [copies](std::int32_t count) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(count) * copies);
    };
    job.insert("nFace", times(nFaces));
    job.insert("nFaceFailed", times(nFailed));
    job.insert("nFaceSuccess", times(nSucceeded));
    job.insert("durationMs", static_cast<qint64>(durationMs));

    QJsonArray list;
    for (const UnexpectedEventRecord& event : events) {
        QJsonObject item;
        item.insert("faceNo", event.faceNo);
        item.insert("event", utf8(ueToStr(static_cast<nuvcore::type::UnexpectedEventEnum>(event.event))));
        item.insert("resolution", utf8(ueResolutionToStr(event.resolution)));
        list.append(item);
    }
    QJsonObject unexpected;
    unexpected.insert("list", list);
    unexpected.insert("nTruncated", static_cast<std::int32_t>(lost));
    job.insert("unexpectedEvents", unexpected);
    job.insert("bundles", bundles);
    record.insert("jobInfos", job);
    return true;
}

bool JobDataCollectorImpl::fillNuvmanagerInfos(QJsonObject& record)
{
    QJsonObject software;
    software.insert("suite", QString::fromUtf8(BrandIdentity::kSuiteNameFull));
    software.insert("version", QString::fromLatin1(kSoftwareVersion));
    record.insert("softwareInfos", software);
    return true;
}

bool JobDataCollectorImpl::fillOsInfos(QJsonObject& record)
{
    QJsonObject os;
    os.insert("cpuArch", QSysInfo::currentCpuArchitecture());
    os.insert("os", QSysInfo::productType());
    os.insert("osVersion", QSysInfo::productVersion());
    record.insert("osInfos", os);
    return true;
}

} // namespace slice::print::collect
