#include "DevicesListThread.h"

#include "ManagerClock.h"

#include <nuvara/com/DeviceFinder.h>
#include <nuvcommon/Brand.h>
#include <nuvcommon/Utils.h>

#include <QMap>

#include <chrono>
#include <mutex>

namespace {

QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The record's link: 2 for a network printer, 1 for a USB one, 0 otherwise.
int recordLink(nuvara_link_e link)
{
    switch (link) {
    case NUVARA_LINK_NETWORK:
        return 2;
    case NUVARA_LINK_USB:
        return 1;
    default:
        return 0;
    }
}

} // namespace

DevicesListThread::DevicesListThread(DiscoveryReceiver* manager) : _manager(manager)
{
    connect(this, &DevicesListThread::newDeviceDetected, manager, &DiscoveryReceiver::newCreateNewDevice);
    connect(this, &DevicesListThread::oldDeviceDeleted, manager, &DiscoveryReceiver::deleteOldDevice);
    connect(this, &DevicesListThread::newMessageAvaillable, manager, &DiscoveryReceiver::onMessageAvaillable);
}

DevicesListThread::~DevicesListThread()
{
    if (isRunning()) {
        stopDetection();
        wait();
    }
    std::lock_guard<QBasicMutex> locked(_lock);
    qDeleteAll(_queue);
    _queue.clear();
}

void DevicesListThread::startDetection()
{
    _running = true;
    start(QThread::NormalPriority);
}

void DevicesListThread::stopDetection()
{
    _running = false;
}

void DevicesListThread::setFinder(Finder finder)
{
    _finder = std::move(finder);
}

int DevicesListThread::queuedMessages() const
{
    std::lock_guard<QBasicMutex> locked(_lock);
    return static_cast<int>(_queue.size());
}

void DevicesListThread::run()
{
    while (_running) {
        search();
        managerclock::pause(std::chrono::milliseconds(_period));
    }
}

DeviceOfflineInfos* DevicesListThread::makeRecord(const nuvara::Device& device)
{
    auto* record = new DeviceOfflineInfos;
    record->_deviceID = fromUtf8(device.name());
    record->_name = fromUtf8(device.name());
    record->_displayName = Utils::handleDeviceDispName(fromUtf8(device.displayName()));
    record->_brandName = fromUtf8(device.markName());
    record->_modelName = fromUtf8(device.modelName());
    record->_uri = fromUtf8(device.uri());
    record->_model = device.model();
    record->_isSupervised = device.isSupervised();
    record->_link = recordLink(device.link());
    return record;
}

void DevicesListThread::search()
{
    const std::vector<nuvara::Device> devices =
        _finder ? _finder()
                : nuvara::DeviceFinder::findAll(
                      std::vector<nuvara_model_e>(Brand::kModels.begin(), Brand::kModels.end()), false);
    emit _manager->noDeviceAtStartUp(devices.empty());

    QStringList current;
    QMap<QString, DeviceOfflineInfos*> records;
    for (const nuvara::Device& device : devices) {
        DeviceOfflineInfos* record = makeRecord(device);
        const QString name = record->_deviceID;
        auto found = records.find(name);
        if (found != records.end()) {
            // A name found twice counts once; the later record wins.
            delete found.value();
            found.value() = record;
        } else {
            records.insert(name, record);
            current.append(name);
        }
    }

    QStringList added;
    for (const QString& name : current) {
        if (!_knownNames.contains(name)) {
            added.append(name);
        }
        _misses.remove(name);
        queueMessage(DiscoveryInfo::NewDevice, name, records.take(name));
    }
    QStringList removed;
    for (const QString& name : std::as_const(_knownNames)) {
        if (current.contains(name)) {
            continue;
        }
        if (++_misses[name] >= kMissesBeforeGone) {
            removed.append(name);
            queueMessage(DiscoveryInfo::DeletedDevice, name, nullptr);
        }
    }
    for (const QString& name : std::as_const(removed)) {
        _knownNames.removeAll(name);
        _misses.remove(name);
    }
    _knownNames.append(added);
}

void DevicesListThread::queueMessage(DiscoveryInfo::MessageType type, const QString& name,
                                     DeviceOfflineInfos* infos)
{
    std::lock_guard<QBasicMutex> locked(_lock);
    // The queue holds at most one message per name.
    for (qsizetype index = 0; index < _queue.size(); ++index) {
        DiscoveryInfo* waiting = _queue[index];
        if (waiting->name() != name) {
            continue;
        }
        if (waiting->type() == type) {
            waiting->replaceInfos(infos);
            emit newMessageAvaillable();
            return;
        }
        delete _queue.takeAt(index);
        break;
    }
    _queue.append(new DiscoveryInfo(type, name, infos));
    emit newMessageAvaillable();
}

void DevicesListThread::sendOneMessage()
{
    bool more = false;
    {
        std::lock_guard<QBasicMutex> locked(_lock);
        if (_queue.isEmpty()) {
            return;
        }
        DiscoveryInfo* message = _queue.takeFirst();
        if (message->type() < DiscoveryInfo::DeletedDevice) {
            emit newDeviceDetected(message->takeInfos());
        } else {
            emit oldDeviceDeleted(message->name());
        }
        delete message;
        more = !_queue.isEmpty();
    }
    if (more) {
        emit newMessageAvaillable();
    }
}
