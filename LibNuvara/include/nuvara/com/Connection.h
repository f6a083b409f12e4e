#pragma once

#include <nuvara/States.h>
#include <nuvara/c/nuvara_em.h>
#include <nuvara/c/nuvara_family.h>
#include <nuvara/c/nuvara_info.h>
#include <nuvara/c/nuvara_types.h>
#include <nuvara/com/io/ConnectionIo.h>

#include <cstddef>
#include <memory>
#include <string>

// Records of the function interface that the card and smart-card operations
// exchange; only pointers to them pass through this class.
struct nuvara_mag_tracks_s;
struct nuvara_pcsc_encoder_s;
struct nuvara_pcsc_status_s;
struct nuvara_indent_data_s;

namespace nuvara {

class Device;
class HardwareStatus;
struct PrinterInfo;
struct ColorRibbonInfo;
struct RetransferFilmInfo;
struct CleaningInfo;
struct NetworkInterfaceInfo;

// An open printer connection: the object through which the suite talks to
// one printer. It owns exactly one channel and declares the printer
// operations as virtual operations that each printer family implements.
//
// A connection is used by one thread at a time. Operations answer NUVARA_RC_*
// codes (0 or negative) or counts; time-outs are milliseconds, 0 meaning
// 30000 ms.
class Connection
{
public:
    // Query keys of channel URIs.
    static const std::string URI_MODEL_NAME;     // "model"
    static const std::string URI_MODEL_ID;       // "modelId"
    static const std::string URI_DISABLE_STATUS; // "disableStatus"

    // How getStatus may answer: 0 from a status younger than 200 ms, else
    // read; 1 status-only read (from the young status too); 2 always the
    // "Rpst" request; 3 always a fresh read. Other values behave like 0.
    enum StatusMode : int
    {
        STATUS_MODE_CACHED = 0,
        STATUS_MODE_READ = 1,
        STATUS_MODE_REQUEST = 2,
        STATUS_MODE_FRESH = 3,
    };

    // True for a text made of lower-case scheme letters, "://" and a rest.
    static bool nameIsUri(const std::string& name);

    // A new, closed connection owned by the caller, or null (the reason is
    // logged). A printer name is looked up among the printers of this
    // computer; a URI names its channel, and its family comes from the query
    // ("type", or "model"/"modelId" for the text family), else from probing
    // the printer (blocks up to 30 s per family).
    static std::unique_ptr<Connection> build(const std::string& nameOrUri, nuvara_open_mode_e mode);
    // A new connection for a detected printer, or null (model 0, or the
    // supervised mode for a model the service cannot serve).
    static std::unique_ptr<Connection> build(const Device& device, nuvara_open_mode_e mode);

    virtual ~Connection();

    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // 1 text-protocol family, 2 Montaro family.
    virtual nuvara_type_e type() const = 0;

    // Information readers: 0 or a negative code; `cache` chooses between the
    // printer and the printer's information cache.
    virtual int getInfo(PrinterInfo* info, nuvara_cache_e cache) = 0;
    virtual int getRibbonInfo(ColorRibbonInfo* info, nuvara_cache_e cache) = 0;
    virtual int getRibbonInfo(RetransferFilmInfo* info, nuvara_cache_e cache) = 0;
    // The ribbon catalogue's type number, or -1 (none known).
    virtual int getRibbonType();
    virtual int getCleaningInfo(CleaningInfo* info, nuvara_cache_e cache) = 0;
    virtual int getNetworkInterfaceInfo(NetworkInterfaceInfo* info, nuvara_network_interface_type_e type) = 0;

    // The printer's status into *status (may be null: only refreshes the
    // channel's status); 0 or a negative code.
    virtual int getStatus(HardwareStatus* status, StatusMode mode, int timeoutMs) = 0;
    virtual int statusEnable() = 0;
    // A new, empty status object of this family, owned by the caller.
    virtual HardwareStatus* allocStatusPtr() = 0;
    virtual int getState(MajorState* major, MinorState* minor) = 0;
    virtual nuvara_mark_e mark() = 0;
    virtual nuvara_model_e model() = 0;

    // The printer's error-management mode into *mode; 0 or a negative code.
    virtual int getErrorManagement(nuvara_error_management_e* mode, int timeoutMs) = 0;
    // Only NUVARA_EM_PRINTER and NUVARA_EM_SOFTWARE can be set.
    virtual int setErrorManagement(nuvara_error_management_e mode, int timeoutMs) = 0;
    // The channel's reservation: the reserved id (positive) or a negative code.
    virtual int reservePrinter(unsigned short sessionId, int timeoutMs, bool force);
    virtual int releasePrinter(bool force);
    virtual bool clearPrinterErrors() = 0;
    // Resets the printer and waits until it answers again; `*timedOut`
    // (when given) becomes 1 when the wait ran out.
    virtual bool resetPrinter(bool skip, int timeoutMs, char* timedOut) = 0;

    // Card path and magnetic encoding: 0 or a negative code. The base, for
    // a family that cannot do them, answers NUVARA_RC_EUNSUPPORTED.
    virtual int setInputTray(nuvara_intray_e tray, int timeoutMs);
    virtual int getInputTray(nuvara_intray_e* tray, int timeoutMs);
    virtual int setOutputTray(nuvara_outtray_e tray, bool reject, int timeoutMs);
    virtual int getOutputTray(nuvara_outtray_e* tray, bool reject, int timeoutMs);
    virtual int setCardPosition(nuvara_pos_e position, int timeoutMs);
    virtual int getMagCoercivity(nuvara_mag_coercivity_e* coercivity, int timeoutMs);
    virtual int setMagCoercivity(nuvara_mag_coercivity_e coercivity, int timeoutMs);
    virtual int writeMagTracks(nuvara_mag_tracks_s* tracks, int timeoutMs);
    virtual int readMagTracks(nuvara_mag_tracks_s* tracks, int timeoutMs);

    // Reads the whole file and hands it to the family's update; -1 when the
    // file cannot be read (the printer is not contacted).
    virtual int firmwareUpdate(const std::string& path, int timeoutMs);
    virtual int firmwareUpdate(const char* data, std::size_t size, int timeoutMs);

    // Device settings. Bezel behaviour and feeder values are the function
    // interface's enumerations, passed as their int values. Getters of a
    // number answer it, or a negative code, in the same int. The base
    // answers NUVARA_RC_EUNSUPPORTED.
    virtual int setBezelBehavior(int behavior);
    virtual int getBezelBehavior(int* behavior);
    virtual int setBezelDelay(int delay);
    virtual int getBezelDelay(int* delay);
    virtual int setBezelOffset(int offset);
    virtual int getBezelOffset(int* offset);
    virtual int setFeeder(int feeder);
    virtual int getFeeder(int* feeder);
    virtual int getTimeToAutoShutdown();
    virtual int setTimeToAutoShutdown(unsigned short minutes);
    virtual int shutdown();
    virtual int getTimeToStandby();
    virtual int setTimeToStandby(unsigned short minutes);
    virtual int flipCard();
    virtual int getUnlockTime();
    virtual int setUnlockTime(unsigned short seconds);
    virtual int unlockPrinter();
    virtual int lockPrinter();
    virtual int lockEnable();
    virtual int lockDisable();
    virtual int lockIsEnabled(bool* enabled);
    virtual int lisquelEnable();
    virtual int lisquelDisable();
    virtual int lisquelSetPasses(unsigned char passes);
    virtual int lisquelGetPasses();
    virtual int lisquelIsEnabled(bool* enabled);
    virtual int cleanSequence(nuvara_clean_sequence_e sequence, int timeoutMs);

    // Printer events through the service; the base logs a warning.
    virtual int getEvent(std::string* event);
    virtual int setEvent(const std::string& event, nuvara_service_action_e action);

    // Smart-card encoders, indenting, parallel mode and login.
    virtual int getPCSCList(nuvara_pcsc_encoder_s* encoders, std::size_t count, int timeoutMs);
    virtual int getPCSCStatus(nuvara_pcsc_status_s* statuses, std::size_t count, int timeoutMs);
    virtual int getPCSCEncoderStatus(unsigned short encoder, nuvara_pcsc_status_s* status, int timeoutMs);
    virtual int getPCSCAtr(unsigned short encoder, char (*atr)[33], int timeoutMs);
    virtual int waitCardPresent(unsigned short encoder, int timeoutMs);
    virtual int waitCardAbsent(unsigned short encoder, int timeoutMs);
    virtual int connectPCSC(unsigned short encoder, nuvara_pcsc_protocol_e protocol, int timeoutMs);
    virtual int sendPCSCApdu(unsigned short encoder, char* apdu, std::size_t apduSize, char* reply,
                             std::size_t replyMax, int timeoutMs);
    virtual int disconnectPCSC(unsigned short encoder, nuvara_pcsc_disposition_e disposition, int timeoutMs);
    virtual int getIndentOffset();
    virtual int getIndentSpacing();
    virtual int execIndent(nuvara_indent_data_s* data, int timeoutMs);
    virtual int getParallelMode(bool* on, int timeoutMs);
    virtual int setParallelMode(bool on, int timeoutMs);
    virtual int login(const char* user, const char* password);
    virtual int logout();

    // The channel's own opening and closing (the TCP channel only marks itself open).
    bool open();
    void close();
    // close() then open(); the open's result.
    bool reopen();
    bool isOpen() const;

    // One command and its reply (see the channel's ioSendCommand). The
    // text-protocol family reserves the printer around it (random session,
    // 5000 ms); when that fails the result is the reservation's code and the
    // reply is empty.
    int sendCommand(const char* cmd, std::size_t cmdLen, char* reply, std::size_t replyMax, int timeoutMs);
    // The same for a zero-terminated command.
    int sendCommand(const char* cmd, char* reply, std::size_t replyMax, int timeoutMs);

    // Raw channel reads and writes.
    int read(char* buf, std::size_t max, int timeoutMs);
    int write(const char* buf, std::size_t n, int timeoutMs);
    // Keeps the printer to this connection for the reads and writes of one
    // exchange until the returned hold goes (see ConnectionIo::holdExchange).
    std::shared_ptr<void> holdExchange();

    // The route in use: NUVARA_OPEN_MODE_SUPERVISED through the service, else
    // NUVARA_OPEN_MODE_DIRECT. NUVARA_RC_EPARAMS for null.
    int getOpenMode(nuvara_open_mode_e* mode) const;

    // The channel, still owned by the connection; never null.
    ConnectionIo* io() const;

protected:
    // Takes the channel over; a null channel throws std::invalid_argument.
    explicit Connection(std::unique_ptr<ConnectionIo> io);

private:
    std::unique_ptr<ConnectionIo> _io;
};

} // namespace nuvara
