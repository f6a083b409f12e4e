#include "com/usb/LibUsbContext.h"

#include "com/cups/checkUsbInfo.h"
#include "com/usb/UsbContextRegistry.h"
#include "com/usb/UsbLocation.h"
#include <nuvara/c/nuvara_rc.h>
#include <nuvara/utils/Timeout.h>
#include <nuvcore/Clock.h>

#include <nuvcore/Log.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstring>
#include <thread>
#include <vector>

#define USB_CONTEXT_TRACE NUV_LOG("LibNuvara", Poco::Message::PRIO_TRACE) << "LibUsb/Context "
#define USB_CONTEXT_LOG(priority) NUV_LOG("LibNuvara", Poco::Message::priority)

namespace nuvara {

namespace {

constexpr int kInterface = 0;
constexpr auto kClaimRetryDelay = std::chrono::milliseconds(1);
constexpr int kEndpointDirectionIn = 0x80;

int clampToInt(std::size_t size)
{
    return size > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(size);
}

// A string descriptor as text; empty when it cannot be read.
std::string readString(UsbBackend& backend, UsbDeviceHandle* handle, std::uint8_t index)
{
    unsigned char buffer[LibUsbContext::kStringSize] = {};
    const int length = backend.getStringDescriptorAscii(handle, index, buffer, sizeof buffer);
    if (length <= 0) {
        return {};
    }
    // The back end stops one short of the buffer for its NUL; never trust it.
    const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(length), sizeof buffer - 1);
    return std::string(reinterpret_cast<const char*>(buffer),
                       strnlen(reinterpret_cast<const char*>(buffer), count));
}

} // namespace

LibUsbContext* LibUsbContext::acquire(const std::string& uri)
{
    return acquire(uri, UsbBackend::system(), UsbPrintingSystem::system());
}

LibUsbContext* LibUsbContext::acquire(const std::string& uri, std::shared_ptr<UsbBackend> backend,
                                      std::shared_ptr<UsbPrintingSystem> printing)
{
    return UsbContextRegistry::instance().acquire(uri, std::move(backend), std::move(printing));
}

void LibUsbContext::release(LibUsbContext* context)
{
    UsbContextRegistry::instance().release(context);
}

LibUsbContext::LibUsbContext(const std::string& uri, std::shared_ptr<UsbBackend> backend,
                             std::shared_ptr<UsbPrintingSystem> printing)
    : _uri(uri), _backend(backend ? std::move(backend) : UsbBackend::system()),
      _printing(printing ? std::move(printing) : UsbPrintingSystem::system())
{
    _printer = _printing->findName(_uri);
    USB_CONTEXT_TRACE << "new LibUsbContext(uri=" << _uri << ")";
    const int rc = _backend->init();
    if (rc != UsbBackend::kSuccess) {
        USB_CONTEXT_LOG(PRIO_ERROR) << "LibUsbContext: libusb_init() failed: " << _backend->errorName(rc);
    }
    _open();
}

LibUsbContext::~LibUsbContext()
{
    USB_CONTEXT_TRACE << "delete LibUsbContext(" << _uri << ")";
    _close();
}

bool LibUsbContext::isOpen() const
{
    std::lock_guard<std::recursive_mutex> lock(_lock);
    return _handle != nullptr;
}

bool LibUsbContext::open(bool serviceWork)
{
    std::lock_guard<std::recursive_mutex> lock(_lock);
    return _open(serviceWork) == 0;
}

int LibUsbContext::readEndpoint() const
{
    std::lock_guard<std::recursive_mutex> lock(_lock);
    return _readEndpoint;
}

int LibUsbContext::writeEndpoint() const
{
    std::lock_guard<std::recursive_mutex> lock(_lock);
    return _writeEndpoint;
}

void LibUsbContext::ExchangeLock::lock()
{
    std::unique_lock<std::mutex> lock(_mutex);
    const std::thread::id self = std::this_thread::get_id();
    if (_depth > 0 && _owner == self) {
        ++_depth;
        return;
    }
    const std::uint64_t ticket = _nextTicket++;
    _turn.wait(lock, [&] { return _depth == 0 && _serving == ticket; });
    _owner = self;
    _depth = 1;
}

void LibUsbContext::ExchangeLock::unlock()
{
    std::lock_guard<std::mutex> lock(_mutex);
    if (--_depth == 0) {
        _owner = std::thread::id();
        ++_serving;
        _turn.notify_all();
    }
}

std::unique_lock<LibUsbContext::ExchangeLock> LibUsbContext::holdExchange()
{
    return std::unique_lock<ExchangeLock>(_exchangeLock);
}

int LibUsbContext::read(char* buffer, std::size_t size, int timeoutMs, bool serviceWork)
{
    std::lock_guard<ExchangeLock> exchange(_exchangeLock);
    USB_CONTEXT_TRACE << "read";
    if (buffer == nullptr) {
        return NUVARA_RC_EPARAMS;
    }
    return _readOrWrite(buffer, nullptr, size, timeoutMs, serviceWork);
}

int LibUsbContext::write(const char* data, std::size_t size, int timeoutMs, bool serviceWork)
{
    std::lock_guard<ExchangeLock> exchange(_exchangeLock);
    std::lock_guard<std::mutex> writeLock(_writeLock);
    USB_CONTEXT_TRACE << "write";
    if (data == nullptr && size != 0) {
        return NUVARA_RC_EPARAMS;
    }
    return _readOrWrite(nullptr, data, size, timeoutMs, serviceWork);
}

void LibUsbContext::_getEndpoint(UsbDevice* device)
{
    std::vector<std::uint8_t> endpoints;
    if (_backend->getActiveConfigEndpoints(device, &endpoints) != UsbBackend::kSuccess) {
        return;
    }
    for (std::size_t i = 0; i < endpoints.size() && i < 2; ++i) {
        if ((endpoints[i] & kEndpointDirectionIn) != 0) {
            _readEndpoint = endpoints[i];
        } else {
            _writeEndpoint = endpoints[i];
        }
    }
}

int LibUsbContext::_open(bool serviceWork)
{
    std::lock_guard<std::recursive_mutex> lock(_lock);
    if (_handle != nullptr) {
        USB_CONTEXT_TRACE << "_open => already opened";
        return 0;
    }
    if (_printing->jobKeepsOff(_printer, serviceWork)) {
        // The printing system holds the printer for its job.
        return NUVARA_RC_PRINTER_EBUSY;
    }

    USB_CONTEXT_TRACE << "_open";
    std::vector<UsbDevice*> devices;
    const int count = _backend->getDeviceList(&devices);
    if (count < 0) {
        USB_CONTEXT_LOG(PRIO_ERROR) << "LibUsbContext::_open: libusb_get_device_list() failed: "
                                    << _backend->errorName(count);
        return NUVARA_RC_PRINTER_ENOCOM;
    }

    for (UsbDevice* device : devices) {
        UsbDeviceHandle* handle = nullptr;
        const int openRc = _backend->open(device, &handle);
        if (openRc != UsbBackend::kSuccess || handle == nullptr) {
            USB_CONTEXT_LOG(PRIO_ERROR)
                << "LibUsbContext::_open: libusb_open() failed: " << _backend->errorName(openRc);
            continue;
        }

        UsbBackend::DeviceDescriptor descriptor;
        const bool described = _backend->getDeviceDescriptor(device, &descriptor) == UsbBackend::kSuccess;
        std::string manufacturer;
        std::string product;
        std::string serial;
        if (described) {
            manufacturer = readString(*_backend, handle, descriptor.iManufacturer);
            product = readString(*_backend, handle, descriptor.iProduct);
            serial = readString(*_backend, handle, descriptor.iSerialNumber);
        }

        std::uint8_t ports[UsbBackend::kMaxPortPath] = {};
        const int portCount = _backend->getPortNumbers(device, ports, UsbBackend::kMaxPortPath);
        const std::string location =
            portCount < 0 ? std::string() : usbLocationText(_backend->getBusNumber(device), ports, portCount);

        if (!described || product.empty() ||
            !checkUsbInfo(_uri, manufacturer, product, descriptor.idVendor, descriptor.idProduct, serial,
                          location)) {
            _backend->close(handle);
            continue;
        }

        _handle = handle;
        _getEndpoint(device);
        // Linux binds usblp to a printer's interface; libusb detaches it for
        // the claim and binds it again at the release, rather than the claim
        // staying busy. Platforms without kernel drivers refuse the switch.
        const int detachRc = _backend->setAutoDetachKernelDriver(_handle, true);
        if (detachRc != UsbBackend::kSuccess) {
            USB_CONTEXT_TRACE << "_open => no kernel driver auto-detach: " << _backend->errorName(detachRc);
        }
        _backend->freeDeviceList(&devices);
        return 0;
    }

    _backend->freeDeviceList(&devices);
    USB_CONTEXT_LOG(PRIO_ERROR) << "LibUsbContext::_open: failed to find usb device matching cups uri '"
                                << _uri << "'";
    return NUVARA_RC_PRINTER_ENOCOM;
}

void LibUsbContext::_close()
{
    std::lock_guard<std::recursive_mutex> lock(_lock);
    if (_handle == nullptr) {
        USB_CONTEXT_TRACE << "_close => already closed";
        return;
    }
    USB_CONTEXT_TRACE << "_close";
    _backend->releaseInterface(_handle, kInterface);
    _backend->close(_handle);
    _handle = nullptr;
}

int LibUsbContext::_claim(int timeoutMs, bool serviceWork)
{
    std::lock_guard<std::recursive_mutex> lock(_lock);
    std::lock_guard<std::mutex> claimLock(_claimLock);
    if (_claimCount++ != 0) {
        USB_CONTEXT_TRACE << "_claim => already claimed";
        return 0;
    }
    USB_CONTEXT_TRACE << "_claim";
    // Exactly the time given: with none left the claim is still tried once,
    // so that a transfer never runs without the interface.
    const Timeout deadline(std::chrono::milliseconds(std::max(timeoutMs, 0)));
    int last = NUVARA_RC_EUNDEFINED;
    for (;;) {
        const int rc =
            _handle != nullptr ? _backend->claimInterface(_handle, kInterface) : UsbBackend::kErrorNoDevice;
        if (rc == UsbBackend::kSuccess) {
            return 0;
        }
        if (rc == UsbBackend::kErrorNoDevice) {
            --_claimCount;
            return NUVARA_RC_PRINTER_ENOCOM;
        }
        if (rc == UsbBackend::kErrorBusy || rc == UsbBackend::kErrorAccess || rc == UsbBackend::kErrorOther) {
            if (_printing->jobKeepsOff(_printer, serviceWork)) {
                --_claimCount;
                return NUVARA_RC_PRINTER_EBUSY;
            }
            last = NUVARA_RC_PRINTER_EOTHER;
        } else {
            USB_CONTEXT_LOG(PRIO_ERROR)
                << "libusb_claim_interface() unhandled error " << rc << ":" << _backend->errorName(rc);
            last = NUVARA_RC_EUNDEFINED;
        }
        if (deadline.remainingMs() <= 0) {
            break;
        }
        nuvcore::Clock::sleepFor(kClaimRetryDelay);
    }
    --_claimCount;
    return last;
}

void LibUsbContext::_release()
{
    std::lock_guard<std::recursive_mutex> lock(_lock);
    std::lock_guard<std::mutex> claimLock(_claimLock);
    const int before = _claimCount;
    if (_claimCount > 0) {
        --_claimCount;
    }
    if (before != 1) {
        USB_CONTEXT_TRACE << "_release => still claimed";
        return;
    }
    if (_handle == nullptr) {
        NUV_LOG("LibNuvara", Poco::Message::PRIO_TRACE) << "_release: Already released";
        return;
    }
    USB_CONTEXT_TRACE << "_release";
    const int rc = _backend->releaseInterface(_handle, kInterface);
    if (rc != UsbBackend::kSuccess) {
        USB_CONTEXT_LOG(PRIO_ERROR) << "_release: libusb_release_interface() failed "
                                    << _backend->errorName(rc);
    }
}

int LibUsbContext::_readOrWrite(char* readBuffer, const char* writeData, std::size_t size, int timeoutMs,
                                bool serviceWork)
{
    const Timeout deadline(timeoutMs);
    std::lock_guard<std::recursive_mutex> lock(_lock);

    int rc = _open(serviceWork);
    if (rc != 0) {
        return rc;
    }
    rc = _claim(*deadline, serviceWork);
    if (rc < 0) {
        _close();
        return rc;
    }

    const bool reading = readBuffer != nullptr;
    const int length = clampToInt(size);
    int transferred = 0;
    if (reading) {
        // Asks the printer for its status: a read that finds no reply ready
        // then gets the status block rather than nothing.
        _backend->controlTransfer(_handle, kStatusRequestType, kStatusRequest, 0, 0, nullptr, 0,
                                  static_cast<unsigned int>(deadline.remainingTimeOr(1)));
        USB_CONTEXT_TRACE << "read transfer";
        rc = _backend->bulkTransfer(_handle, static_cast<unsigned char>(_readEndpoint),
                                    reinterpret_cast<unsigned char*>(readBuffer), length, &transferred,
                                    static_cast<unsigned int>(deadline.remainingTimeOr(1)));
    } else {
        USB_CONTEXT_TRACE << "write transfer";
        // libusb takes a non-const buffer for both directions; an OUT
        // transfer only reads it.
        rc = _backend->bulkTransfer(_handle, static_cast<unsigned char>(_writeEndpoint),
                                    reinterpret_cast<unsigned char*>(const_cast<char*>(writeData)), length,
                                    &transferred, static_cast<unsigned int>(deadline.remainingTimeOr(1)));
    }
    transferred = std::clamp(transferred, 0, length);

    int result = 0;
    if (rc == UsbBackend::kSuccess) {
        result = transferred;
    } else {
        USB_CONTEXT_LOG(PRIO_ERROR) << "LibUsbContext::read: libusb_bulk_transfer() returned: "
                                    << _backend->errorName(rc);
        if (rc == UsbBackend::kErrorTimeout) {
            // What moved before the time-out is in the printer (or in the
            // buffer): counted, so that it is neither sent twice nor lost.
            result = transferred > 0 ? transferred : NUVARA_RC_ETIMEOUT;
        } else {
            result = NUVARA_RC_PRINTER_ENOCOM;
        }
    }

    _release();
    if (result < 0) {
        _close();
    }
    return result;
}

} // namespace nuvara
