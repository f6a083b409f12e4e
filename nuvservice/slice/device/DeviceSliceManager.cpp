#include <nuvservice/slice/device/DeviceSliceManager.h>

#include "slice/ErrorCode.h"
#include "slice/device/DevicesSliceObserver.h"
#include "slice/device/PrintSliceObserver.h"
#include "slice/device/RibbonTypePayload.h"
#include <nuvara/utils/ribbons/Ribbons.h>
#include <nuvcore/IObjectManager.h>
#include <nuvcore/Log.h>
#include <nuvcore/bundle/Allocator.h>
#include <nuvcore/bundle/BufferBundleEncoder.h>
#include <nuvcore/bundle/Bundle.h>
#include <nuvcore/slice/SlicesResource_BaseObject.h>
#include <nuvcore/slice/SlicesResource_WriteObject.h>
#include <nuvcore/transversal/IProviderTransversalObject.h>
#include <nuvservice/interslice/com/helper/SliceCalls.h>

#include <mutex>
#include <sstream>
#include <vector>

namespace slice::device {

using nuvcore::ErrorCode;

namespace {

const std::string kRibbonTypeIdPrefix = "RIBBON_TYPE_ID_";

void logError(const std::string& text)
{
    nuvcore::LogMessage("NuvService", Poco::Message::PRIO_ERROR, __FILE__, __LINE__).log() << text;
}

} // namespace

DeviceSliceManager::DeviceSliceManager(nuvcore::transversal::IProviderTransversalObject* provider,
                                       nuvcore::slice::IOutSliceEntryPoint* out, QObject* parent)
    : DeviceSliceManager(
          provider, out,
          [](const QString& name, IRibbonTypeStore* store) {
              return std::make_shared<DeviceManager>(name, nullptr, DeviceManager::DeviceLookup{}, true,
                                                     store);
          },
          parent)
{
}

DeviceSliceManager::DeviceSliceManager(nuvcore::transversal::IProviderTransversalObject* provider,
                                       nuvcore::slice::IOutSliceEntryPoint* out, ManagerFactory factory,
                                       QObject* parent)
    : QObject(parent), provider_(provider), out_(out), factory_(std::move(factory))
{
}

void DeviceSliceManager::StopDeviceThreads()
{
    std::shared_lock<std::shared_mutex> map(mapLock_);
    for (const auto& device : devices_) {
        device.second->SetEndsWithService();
        device.second->RequestThreadStop();
    }
}

DeviceSliceManager::~DeviceSliceManager()
{
    // Every thread is asked first, then each is waited for: one after
    // another, a few printers slow to answer their stop held the service
    // past the time its service manager waits for it.
    StopDeviceThreads();
    for (;;) {
        QString first;
        {
            std::shared_lock<std::shared_mutex> map(mapLock_);
            if (devices_.empty()) {
                break;
            }
            first = devices_.begin()->first;
        }
        RemoveDevice(first);
    }
}

bool DeviceSliceManager::Initialize()
{
    if (devicesObserver_ == nullptr) {
        devicesObserver_ = new DevicesSliceObserver(this);
        connect(devicesObserver_, &DevicesSliceObserver::NewDevice, this, &DeviceSliceManager::AddDevice);
        connect(devicesObserver_, &DevicesSliceObserver::UpdateDevice, this,
                &DeviceSliceManager::UpdateDevice);
        connect(devicesObserver_, &DevicesSliceObserver::RemoveDevice, this,
                &DeviceSliceManager::RemoveDevice);
        if (!devicesObserver_->Initialize(provider_, out_) || !devicesObserver_->Register()) {
            return false;
        }
    }
    if (printObserver_ == nullptr) {
        printObserver_ = new PrintSliceObserver(this);
        connect(printObserver_, &PrintSliceObserver::UnexpectedEventChanged, this,
                &DeviceSliceManager::SetUnexpectedEvent);
        if (!printObserver_->Initialize(provider_, out_) || !printObserver_->Register()) {
            return false;
        }
    }
    return true;
}

void DeviceSliceManager::AddDevice(const QString& name, bool managed)
{
    // The slots run one at a time on this object's thread, so nobody else adds
    // this name meanwhile. The manager is made, its wish persisted and its
    // ribbon type fetched without the map lock: the ribbon type look-up asks
    // the Devices slice, whose own lock may be held by a thread that waits for
    // this map (its state questions come back here).
    if (GetDevice(name) != nullptr) {
        return;
    }
    std::shared_ptr<DeviceManager> manager = factory_(name, this);
    if (manager == nullptr) {
        return;
    }
    if (manager->HasEmptyURI()) {
        manager->StopThread();
        return;
    }
    manager->SetShouldBeManaged(managed);
    manager->SetRibbonType(ReadRibbonType(name));
    std::unique_lock<std::shared_mutex> map(mapLock_);
    devices_.emplace(name, std::move(manager));
}

void DeviceSliceManager::UpdateDevice(const QString& name, bool managed, const QString& displayName)
{
    std::unique_lock<std::shared_mutex> map(mapLock_);
    auto found = devices_.find(name);
    if (found == devices_.end()) {
        return;
    }
    found->second->SetDisplayName(displayName);
    found->second->SetShouldBeManaged(managed);
}

void DeviceSliceManager::RemoveDevice(const QString& name)
{
    std::shared_ptr<DeviceManager> removed;
    {
        std::unique_lock<std::shared_mutex> map(mapLock_);
        auto found = devices_.find(name);
        if (found == devices_.end()) {
            return;
        }
        removed = std::move(found->second);
        devices_.erase(found);
    }
    // Outside the map lock: the thread may be inside a task that waits for
    // the printer; users that still hold the manager keep it alive.
    removed->StopThread();
}

void DeviceSliceManager::SetUnexpectedEvent(const QString& name, nuvcore::type::UnexpectedEventEnum event,
                                            bool on)
{
    std::unique_lock<std::shared_mutex> map(mapLock_);
    auto found = devices_.find(name);
    if (found != devices_.end()) {
        found->second->SetUnexpectedEvent(event, on);
    }
}

std::shared_ptr<DeviceManager> DeviceSliceManager::GetDevice(const QString& name) const
{
    std::shared_lock<std::shared_mutex> map(mapLock_);
    auto found = devices_.find(name);
    return found != devices_.end() ? found->second : nullptr;
}

std::shared_ptr<DeviceManager> DeviceSliceManager::GetDevice(const std::string& name) const
{
    return GetDevice(QString::fromStdString(name));
}

QStringList DeviceSliceManager::GetDevices() const
{
    std::shared_lock<std::shared_mutex> map(mapLock_);
    QStringList names;
    for (const auto& entry : devices_) {
        names.append(entry.first);
    }
    return names;
}

bool DeviceSliceManager::IsManaged(const QString& name) const
{
    std::shared_lock<std::shared_mutex> map(mapLock_);
    auto found = devices_.find(name);
    return found != devices_.end() && found->second->ShouldBeManaged();
}

bool DeviceSliceManager::SetManaged(const QString& name, bool managed)
{
    std::shared_lock<std::shared_mutex> map(mapLock_);
    auto found = devices_.find(name);
    if (found == devices_.end()) {
        return false;
    }
    found->second->SetShouldBeManaged(managed);
    return true;
}

bool DeviceSliceManager::_PrinterId(const QString& name, nuvcore::IObjectManager** registry,
                                    std::string* id) const
{
    *registry = provider_ != nullptr
                    ? static_cast<nuvcore::IObjectManager*>(provider_->GetItem("RegisteredObjectProvider"))
                    : nullptr;
    std::string printer = name.toStdString();
    return interslice::com::helper::getPrinterID(*registry, out_, &printer, id) == 0;
}

int DeviceSliceManager::ReadRibbonType(const QString& name)
{
    namespace helper = interslice::com::helper;
    nuvcore::IObjectManager* registry = nullptr;
    std::string id;
    if (!_PrinterId(name, &registry, &id)) {
        return -1;
    }
    nuvcore::slice::SlicesResource_BaseObject request;
    request.resourceId = kRibbonTypeIdPrefix + id;
    nuvcore::Bundle* bundle = nullptr;
    if (helper::ResourceRead(registry, out_, &request, &bundle) != 0 || bundle == nullptr) {
        return -1;
    }
    const std::optional<int> parsed = RibbonTypePayload::Parse(bundle->getBuffer(), bundle->getSize());
    delete bundle;
    if (!parsed) {
        logError(
            "[DeviceSliceManager::ReadRibbonType] Unable to parse previously stored ribbon type ! Default "
            "ribbon type will be loaded instead !");
        return -1;
    }
    const int type = *parsed;
    // UNKNOWN is what this service stores for a printer whose ribbon it does
    // not know (none read yet; a Montaro printer never reports one): no type
    // to load, and nothing wrong with the stored value.
    if (type == nuvara::Ribbon::UNKNOWN) {
        return -1;
    }
    const auto& catalogue = nuvara::Ribbons::allRibbons();
    if (catalogue.find(static_cast<nuvara::Ribbon::Type>(type)) == catalogue.end()) {
        logError("[DeviceSliceManager::ReadRibbonType] Invalid ribbon type `" + std::to_string(type) +
                 "` ! Default ribbon type will be loaded instead !");
        return -1;
    }
    return type;
}

int DeviceSliceManager::WriteRibbonType(const QString& name, int type)
{
    namespace helper = interslice::com::helper;
    nuvcore::IObjectManager* registry = nullptr;
    std::string id;
    if (!_PrinterId(name, &registry, &id)) {
        return ErrorCode::kFailed;
    }
    std::stringstream text;
    text << type;
    nuvcore::BufferBundleEncoder encoder(false);
    if (!encoder.digest(nuvcore::BufferBundleEncoder::RESOURCE_DATA, &text)) {
        return ErrorCode::kFailed;
    }
    auto* bundle = new nuvcore::Bundle(encoder.buffer, encoder.size, nuvcore::Bundle::Destructibility::Owned);
    if (bundle->isUndefined()) {
        // An undefined bundle leaves the buffer to us.
        const bool taken = bundle->getPower() != nuvcore::Bundle::Destructibility::Undefined;
        delete bundle;
        if (!taken) {
            nuvcore::Allocator::dealloc(encoder.buffer);
        }
        return ErrorCode::kFailed;
    }
    nuvcore::slice::SlicesResource_WriteObject request;
    request.resourceId = kRibbonTypeIdPrefix + id;
    request.target = id;
    request.isResourceIdDefined = true;
    request.isPersistent = true;
    request.isUpdateAllowed = true;
    request.bundle = bundle;
    std::string storedId;
    const int result = helper::ResourceWrite(registry, out_, &request, &storedId);
    if (result != 0) {
        delete bundle;
    }
    return result;
}

} // namespace slice::device
