#pragma once

#include <nuvara/c/nuvara_types.h>
#include <nuvara/com/Device.h>
#include <nuvara/com/io/NuvConnectionIo.h>

#include <memory>

namespace nuvara {

// The text-protocol channel of a printer opened from its device record.
//
// The constructor picks the route once, from the open mode, the model and the
// service: directly over the device's link (USB or TCP) or through the
// supervision service, and builds that inner channel; every operation then
// goes to it. Automatic mode goes through the service only when the model can
// be supervised, the printer is managed and the service answers "ECHO.Echo"
// at that moment; supervised mode always does; any other mode is direct.
//
// Name, mark, model and link answer from the device record. A device whose
// link is neither USB nor network gets no inner channel: the forwarded
// operations then answer -1, false or nothing, and its first command fails.
class NuvDriverConnectionIo : public NuvConnectionIo
{
public:
    NuvDriverConnectionIo(const Device& device, nuvara_open_mode_e mode);
    ~NuvDriverConnectionIo() override;

    // The inner channel (null without one); owned by this object.
    NuvConnectionIo* innerIo() const { return _io.get(); }
    const Device& device() const { return _device; }

    // The inner channel's URI, or this channel's own (empty) one.
    const std::string& uri() const override;
    std::string name() const override;
    nuvara_mark_e mark() override;
    nuvara_model_e model() override;
    nuvara_link_e linkType() const override;
    bool isSrvIo() const override;
    NuvSrvConnectionIo* asSrvIo() override;
    bool ioOpen() override;
    bool ioIsOpen() const override;
    void ioClose() override;
    int ioRead(char* buf, std::size_t max, int timeoutMs) override;
    int ioWrite(const char* buf, std::size_t n, int timeoutMs) override;
    int ioSendCommand(const char* cmd, char* reply, std::size_t replyMax, int timeoutMs) override;
    int ioSendCommand(const char* cmd, std::size_t cmdLen, char* reply, std::size_t replyMax,
                      int timeoutMs) override;
    // The inner channel's own: a USB one holds its device from the write to
    // the acknowledgement.
    int ioBlockingWrite(const char* buf, std::size_t n, int timeoutMs) override;
    int ioReservePrinter(unsigned short sessionId, int timeoutMs, bool force) override;
    int ioReleasePrinter(bool force) override;
    int ioSessionTimeout() const override;
    void ioSetSessionTimeout(int seconds) override;
    bool ioIsSessionManagementOn() const override;
    // The inner channel never forgets its session here: `forgetSession` is
    // not passed on.
    void ioSetSessionManagementOn(bool on, bool forgetSession) override;
    bool ioServiceQueueJobsOwned() const override;
    void ioSetServiceQueueJobsOwned(bool owned) override;
    std::pair<bool, bool> ioSupportedFeatures() override;
    int ioWriteExt(const char* buf, std::size_t n, bool sendNullByte, bool allowNullByteFailure,
                   int timeoutMs) override;
    bool ioIsStatusUpToDate() const override;
    const NuvHwStatus& ioGetCachedStatus() const override;
    int ioCopyCachedStatus(NuvHwStatus* out) override;
    const std::int64_t& ioStatusUpdatedAt() const override;
    int ioSetStatus(const char* data, long long size) override;
    bool ioSetStatusHex(const char* hex, const char* session, int rc) override;
    int ioReadStatus(int timeoutMs) override;
    bool ioIsReadStatusEnabled() const override;
    void ioSetReadStatusEnabled(bool enabled) override;
    int ioReadState(MajorState* major, MinorState* minor, int timeoutMs) override;
    bool ioIsReserved() const override;
    unsigned short ioCurrentSession() const override;
    bool ioIsKivra() const override;
    void ioSetIsKivra(bool kivra) override;
    bool ioIsUsb() const override;
    int ioGetSynchroMode() override;
    int ioInternalRead(char* buf, std::size_t max, int timeoutMs) override;
    int ioInternalWrite(const char* buf, std::size_t n, int timeoutMs) override;

private:
    void buildSupervisedRoute();
    void buildDirectRoute();

    Device _device;
    std::unique_ptr<NuvConnectionIo> _io;
};

} // namespace nuvara
