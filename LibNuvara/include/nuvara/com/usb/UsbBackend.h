#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace nuvara {

// A USB device and an open device handle as the back end knows them; opaque
// to everyone else.
struct UsbDevice;
struct UsbDeviceHandle;

// The handful of USB calls the USB transport makes, as libusb 1.0 makes them:
// the same arguments, the same results and libusb's error codes unchanged
// (the Error values below), so that the transport reads as a libusb program.
// LibUsbBackend calls libusb; tests put an emulated bus behind it.
//
// Calls may block for their time-out (milliseconds; 0 means no limit, as in
// libusb, so callers never pass 0). An implementation is thread-safe the way
// libusb is: handles may be used from several threads.
class UsbBackend
{
public:
    // libusb_error values.
    enum Error : int
    {
        kSuccess = 0,
        kErrorIo = -1,
        kErrorInvalidParam = -2,
        kErrorAccess = -3,
        kErrorNoDevice = -4,
        kErrorNotFound = -5,
        kErrorBusy = -6,
        kErrorTimeout = -7,
        kErrorOverflow = -8,
        kErrorPipe = -9,
        kErrorInterrupted = -10,
        kErrorNoMem = -11,
        kErrorNotSupported = -12,
        kErrorOther = -99,
    };

    // The fields of the device descriptor the transport reads.
    struct DeviceDescriptor
    {
        std::uint16_t idVendor = 0;
        std::uint16_t idProduct = 0;
        std::uint8_t iManufacturer = 0;
        std::uint8_t iProduct = 0;
        std::uint8_t iSerialNumber = 0;
    };

    // Port numbers a device path can have (the USB limit on hub tiers).
    static constexpr int kMaxPortPath = 7;

    virtual ~UsbBackend();

    // The process-wide back end over libusb's default context, made on first
    // use and kept until the process ends.
    static std::shared_ptr<UsbBackend> system();

    // libusb_init of the default context; may be called again (libusb counts).
    virtual int init() = 0;
    // The devices on the bus, each referenced until freeDeviceList(); the
    // number of devices or an error.
    virtual int getDeviceList(std::vector<UsbDevice*>* devices) = 0;
    // Drops the references and empties the list.
    virtual void freeDeviceList(std::vector<UsbDevice*>* devices) = 0;
    virtual int getDeviceDescriptor(UsbDevice* device, DeviceDescriptor* descriptor) = 0;
    virtual int getBusNumber(UsbDevice* device) = 0;
    // The port path from the root hub into `ports`: its length or an error.
    virtual int getPortNumbers(UsbDevice* device, std::uint8_t* ports, int maxPorts) = 0;
    // The endpoint addresses of the first alternate setting of the first
    // interface of the active configuration, in descriptor order; 0 or an
    // error (the configuration descriptor is read and freed inside).
    virtual int getActiveConfigEndpoints(UsbDevice* device, std::vector<std::uint8_t>* endpoints) = 0;
    virtual int open(UsbDevice* device, UsbDeviceHandle** handle) = 0;
    virtual void close(UsbDeviceHandle* handle) = 0;
    // libusb_get_string_descriptor_ascii: at most length - 1 characters and a
    // NUL; the number of characters or an error.
    virtual int getStringDescriptorAscii(UsbDeviceHandle* handle, std::uint8_t index, unsigned char* data,
                                         int length) = 0;
    // A kernel driver bound to an interface is detached while it is claimed
    // and bound again when it is released (Linux: usblp).
    virtual int setAutoDetachKernelDriver(UsbDeviceHandle* handle, bool enable) = 0;
    virtual int claimInterface(UsbDeviceHandle* handle, int interfaceNumber) = 0;
    virtual int releaseInterface(UsbDeviceHandle* handle, int interfaceNumber) = 0;
    // The bytes moved, or an error.
    virtual int controlTransfer(UsbDeviceHandle* handle, std::uint8_t requestType, std::uint8_t request,
                                std::uint16_t value, std::uint16_t index, unsigned char* data,
                                std::uint16_t length, unsigned int timeoutMs) = 0;
    // 0 or an error; *transferred holds the bytes moved in either case (a
    // transfer that timed out may have moved some).
    virtual int bulkTransfer(UsbDeviceHandle* handle, unsigned char endpoint, unsigned char* data, int length,
                             int* transferred, unsigned int timeoutMs) = 0;
    // The code's libusb name ("LIBUSB_ERROR_TIMEOUT").
    virtual const char* errorName(int code) const = 0;
};

} // namespace nuvara
