#include "com/usb/LibUsbBackend.h"

#include <libusb.h>

namespace nuvara {

namespace {

// The seam promises libusb's own error values.
constexpr bool same(int ours, int libusbs)
{
    return ours == libusbs;
}

} // namespace

static_assert(same(UsbBackend::kSuccess, LIBUSB_SUCCESS));
static_assert(same(UsbBackend::kErrorIo, LIBUSB_ERROR_IO));
static_assert(same(UsbBackend::kErrorInvalidParam, LIBUSB_ERROR_INVALID_PARAM));
static_assert(same(UsbBackend::kErrorAccess, LIBUSB_ERROR_ACCESS));
static_assert(same(UsbBackend::kErrorNoDevice, LIBUSB_ERROR_NO_DEVICE));
static_assert(same(UsbBackend::kErrorNotFound, LIBUSB_ERROR_NOT_FOUND));
static_assert(same(UsbBackend::kErrorBusy, LIBUSB_ERROR_BUSY));
static_assert(same(UsbBackend::kErrorTimeout, LIBUSB_ERROR_TIMEOUT));
static_assert(same(UsbBackend::kErrorOverflow, LIBUSB_ERROR_OVERFLOW));
static_assert(same(UsbBackend::kErrorPipe, LIBUSB_ERROR_PIPE));
static_assert(same(UsbBackend::kErrorInterrupted, LIBUSB_ERROR_INTERRUPTED));
static_assert(same(UsbBackend::kErrorNoMem, LIBUSB_ERROR_NO_MEM));
static_assert(same(UsbBackend::kErrorNotSupported, LIBUSB_ERROR_NOT_SUPPORTED));
static_assert(same(UsbBackend::kErrorOther, LIBUSB_ERROR_OTHER));
static_assert(UsbBackend::kMaxPortPath == 7, "libusb documents at most 7 port numbers");

namespace {

libusb_device* dev(UsbDevice* device)
{
    return reinterpret_cast<libusb_device*>(device);
}

libusb_device_handle* handleOf(UsbDeviceHandle* handle)
{
    return reinterpret_cast<libusb_device_handle*>(handle);
}

} // namespace

LibUsbBackend::LibUsbBackend() = default;

LibUsbBackend::~LibUsbBackend() = default;

int LibUsbBackend::init()
{
    return libusb_init(nullptr);
}

int LibUsbBackend::getDeviceList(std::vector<UsbDevice*>* devices)
{
    devices->clear();
    libusb_device** list = nullptr;
    const ssize_t count = libusb_get_device_list(nullptr, &list);
    if (count < 0) {
        return static_cast<int>(count);
    }
    devices->reserve(static_cast<std::size_t>(count));
    for (ssize_t i = 0; i < count; ++i) {
        devices->push_back(reinterpret_cast<UsbDevice*>(list[i]));
    }
    // The array goes; the references it gave each device stay with the
    // vector until freeDeviceList().
    libusb_free_device_list(list, 0);
    return static_cast<int>(count);
}

void LibUsbBackend::freeDeviceList(std::vector<UsbDevice*>* devices)
{
    for (UsbDevice* device : *devices) {
        libusb_unref_device(dev(device));
    }
    devices->clear();
}

int LibUsbBackend::getDeviceDescriptor(UsbDevice* device, DeviceDescriptor* descriptor)
{
    libusb_device_descriptor raw{};
    const int rc = libusb_get_device_descriptor(dev(device), &raw);
    if (rc != LIBUSB_SUCCESS) {
        return rc;
    }
    descriptor->idVendor = raw.idVendor;
    descriptor->idProduct = raw.idProduct;
    descriptor->iManufacturer = raw.iManufacturer;
    descriptor->iProduct = raw.iProduct;
    descriptor->iSerialNumber = raw.iSerialNumber;
    return LIBUSB_SUCCESS;
}

int LibUsbBackend::getBusNumber(UsbDevice* device)
{
    return libusb_get_bus_number(dev(device));
}

int LibUsbBackend::getPortNumbers(UsbDevice* device, std::uint8_t* ports, int maxPorts)
{
    return libusb_get_port_numbers(dev(device), ports, maxPorts);
}

int LibUsbBackend::getActiveConfigEndpoints(UsbDevice* device, std::vector<std::uint8_t>* endpoints)
{
    endpoints->clear();
    libusb_config_descriptor* config = nullptr;
    const int rc = libusb_get_active_config_descriptor(dev(device), &config);
    if (rc != LIBUSB_SUCCESS) {
        return rc;
    }
    if (config->bNumInterfaces > 0 && config->interface[0].num_altsetting > 0) {
        const libusb_interface_descriptor& setting = config->interface[0].altsetting[0];
        for (int i = 0; i < setting.bNumEndpoints; ++i) {
            endpoints->push_back(setting.endpoint[i].bEndpointAddress);
        }
    }
    libusb_free_config_descriptor(config);
    return LIBUSB_SUCCESS;
}

int LibUsbBackend::open(UsbDevice* device, UsbDeviceHandle** handle)
{
    libusb_device_handle* raw = nullptr;
    const int rc = libusb_open(dev(device), &raw);
    *handle = rc == LIBUSB_SUCCESS ? reinterpret_cast<UsbDeviceHandle*>(raw) : nullptr;
    return rc;
}

void LibUsbBackend::close(UsbDeviceHandle* handle)
{
    libusb_close(handleOf(handle));
}

int LibUsbBackend::getStringDescriptorAscii(UsbDeviceHandle* handle, std::uint8_t index, unsigned char* data,
                                            int length)
{
    return libusb_get_string_descriptor_ascii(handleOf(handle), index, data, length);
}

int LibUsbBackend::setAutoDetachKernelDriver(UsbDeviceHandle* handle, bool enable)
{
    return libusb_set_auto_detach_kernel_driver(handleOf(handle), enable ? 1 : 0);
}

int LibUsbBackend::claimInterface(UsbDeviceHandle* handle, int interfaceNumber)
{
    return libusb_claim_interface(handleOf(handle), interfaceNumber);
}

int LibUsbBackend::releaseInterface(UsbDeviceHandle* handle, int interfaceNumber)
{
    return libusb_release_interface(handleOf(handle), interfaceNumber);
}

int LibUsbBackend::controlTransfer(UsbDeviceHandle* handle, std::uint8_t requestType, std::uint8_t request,
                                   std::uint16_t value, std::uint16_t index, unsigned char* data,
                                   std::uint16_t length, unsigned int timeoutMs)
{
    return libusb_control_transfer(handleOf(handle), requestType, request, value, index, data, length,
                                   timeoutMs);
}

int LibUsbBackend::bulkTransfer(UsbDeviceHandle* handle, unsigned char endpoint, unsigned char* data,
                                int length, int* transferred, unsigned int timeoutMs)
{
    return libusb_bulk_transfer(handleOf(handle), endpoint, data, length, transferred, timeoutMs);
}

const char* LibUsbBackend::errorName(int code) const
{
    return libusb_error_name(code);
}

} // namespace nuvara
