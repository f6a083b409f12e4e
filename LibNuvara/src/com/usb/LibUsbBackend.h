#pragma once

#include <nuvara/com/usb/UsbBackend.h>

namespace nuvara {

// The USB calls over libusb 1.0 and its default context. Holds no state of
// its own: every call goes straight to libusb.
class LibUsbBackend : public UsbBackend
{
public:
    LibUsbBackend();
    ~LibUsbBackend() override;

    int init() override;
    int getDeviceList(std::vector<UsbDevice*>* devices) override;
    void freeDeviceList(std::vector<UsbDevice*>* devices) override;
    int getDeviceDescriptor(UsbDevice* device, DeviceDescriptor* descriptor) override;
    int getBusNumber(UsbDevice* device) override;
    int getPortNumbers(UsbDevice* device, std::uint8_t* ports, int maxPorts) override;
    int getActiveConfigEndpoints(UsbDevice* device, std::vector<std::uint8_t>* endpoints) override;
    int open(UsbDevice* device, UsbDeviceHandle** handle) override;
    void close(UsbDeviceHandle* handle) override;
    int getStringDescriptorAscii(UsbDeviceHandle* handle, std::uint8_t index, unsigned char* data,
                                 int length) override;
    int setAutoDetachKernelDriver(UsbDeviceHandle* handle, bool enable) override;
    int claimInterface(UsbDeviceHandle* handle, int interfaceNumber) override;
    int releaseInterface(UsbDeviceHandle* handle, int interfaceNumber) override;
    int controlTransfer(UsbDeviceHandle* handle, std::uint8_t requestType, std::uint8_t request,
                        std::uint16_t value, std::uint16_t index, unsigned char* data, std::uint16_t length,
                        unsigned int timeoutMs) override;
    int bulkTransfer(UsbDeviceHandle* handle, unsigned char endpoint, unsigned char* data, int length,
                     int* transferred, unsigned int timeoutMs) override;
    const char* errorName(int code) const override;
};

} // namespace nuvara
