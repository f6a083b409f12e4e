#pragma once

#include <nuvara/c/nuvara_face.h>
#include <nuvara/c/nuvara_montaro.h>
#include <nuvara/com/Connection.h>
#include <nuvara/com/MtarRecords.h>
#include <nuvara/com/io/MtarConnectionIo.h>

#include <cstddef>
#include <memory>

namespace nuvara {

// The connection of the Montaro retransfer printers, which answer a binary
// request protocol instead of the text commands. Every request and reply
// begins with a 6-byte header: 0x1C, a letter, a 32-bit big-endian length (a
// get asks for that many bytes; a reply or a set carries that many). A
// reply belongs to a request when its first two bytes are the request's.
//
// Its operations are get requests (read a record), read-modify-write set
// requests (change one byte of a record) and pass-through escape commands
// (header 0x1C 'P', ESC, the command; answered by a 6-byte 'P' header).
// Every exchange waits at most 30000 ms for each write and each read; the
// time-out arguments of the Connection operations are not used. Only a set
// request reserves the printer; everything else relies on the caller.
//
// The binary operations answer true or false, the Connection operations
// NUVARA_RC_* codes; nothing throws. Operations the family cannot do answer
// NUVARA_RC_EUNSUPPORTED (or -1 where the family has always said so).
class MtarConnection : public Connection
{
public:
    static constexpr std::size_t kHeaderSize = 6;
    static constexpr std::size_t kReservationSize = 7;

    // Request headers with length 0.
    static constexpr char kGetSenseCmd[kHeaderSize] = {'\x1C', 'S', 0, 0, 0, 0};
    static constexpr char kGetStatusInfoCmd[kHeaderSize] = {'\x1C', 'T', 0, 0, 0, 0};
    static constexpr char kGetSystemInfoCmd[kHeaderSize] = {'\x1C', 'Y', 0, 0, 0, 0};
    static constexpr char kGetServiceSettingsCmd[kHeaderSize] = {'\x1C', 'h', 0, 0, 0, 0};
    static constexpr char kSetServiceSettingsCmd[kHeaderSize] = {'\x1C', 'g', 0, 0, 0, 0};
    static constexpr char kGetRibbonFilmCardSettingsCmd[kHeaderSize] = {'\x1C', 'p', 0, 0, 0, 0};
    static constexpr char kSetRibbonFilmCardSettingsCmd[kHeaderSize] = {'\x1C', 'o', 0, 0, 0, 0};
    static constexpr char kGetUserSetCmd[kHeaderSize] = {'\x1C', 'n', 0, 0, 0, 0};
    static constexpr char kSetUserSetCmd[kHeaderSize] = {'\x1C', 'm', 0, 0, 0, 0};
    // Reservation requests and their expected answers: the header with
    // length 1 and the data byte (1 reserve, 2 release; the printer answers 2
    // to a reservation and 1 to a release).
    static constexpr char kReserveCmd[kReservationSize] = {'\x1C', '=', 0, 0, 0, 1, 1};
    static constexpr char kReleaseCmd[kReservationSize] = {'\x1C', '=', 0, 0, 0, 1, 2};
    static constexpr char kReserveSucceed[kReservationSize] = {'\x1C', '=', 0, 0, 0, 1, 2};
    static constexpr char kReleaseSucceed[kReservationSize] = {'\x1C', '=', 0, 0, 0, 1, 1};

    // How long resetPrinter waits for the printer when no time limit is given.
    static constexpr int kResetWaitLimitSeconds = 300;

    // Null for a null channel, else a new connection owning it.
    static std::unique_ptr<MtarConnection> build(std::unique_ptr<MtarConnectionIo> io);
    // A null channel throws std::invalid_argument.
    explicit MtarConnection(std::unique_ptr<MtarConnectionIo> io);
    ~MtarConnection() override;

    MtarConnectionIo* mtarIo() const;

    // --- Binary requests ------------------------------------------------------

    // One get request for `size` bytes of the record that `code` (its first
    // two bytes) names. The reply's data goes to `data`, which must hold
    // `size` bytes; `*replySize` (when given) receives the length the reply
    // announced. True when the reply has the request's code and brings as
    // many bytes as it announced. A reply announcing more than `size` is
    // refused (false) without reading its data.
    bool getRequest(const char* code, unsigned long size, char* data, unsigned long* replySize);
    // Sets byte `index` of the record that `getCode` reads to `value` and
    // writes the record back with `setCode`, holding the printer meanwhile.
    // False when the reservation fails (nothing sent), the record does not
    // come, `index` is outside it, it announces more than the largest record
    // of the protocol (60 bytes), or the printer does not confirm the write.
    bool setRequest(const char* getCode, const char* setCode, int index, char value);

    // --- Records ----------------------------------------------------------------
    // Each is one get request and answers its result; bytes past a shorter
    // reply are left as they were. The sized forms ask for at most the
    // record's own size.

    bool getPrinterStatusInfo(MtarStatusInfo* info);
    bool getPrinterStatusInfo2(MtarStatusInfo2* info, unsigned long size, unsigned long* replySize);
    bool getPrinterSense(MtarSenseInfo* info);
    bool getPrinterSense(MtarSenseInfo* info, unsigned long size, unsigned long* replySize);
    bool getPrinterSystemInfo(MtarSystemInfo* info);
    bool getServiceSettings(MtarServiceSettings* settings);
    bool getRibbonFilmCardSettings(MtarRibbonFilmCardSettings* settings);
    // Writes the whole record (no reservation): true when the printer answers
    // with a 'g' header.
    bool setServiceSettings(const MtarServiceSettings& settings);
    // Not supported by the family: false, nothing is sent.
    bool setRibbonFilmCardSettings(const MtarRibbonFilmCardSettings& settings);

    // --- Settings ---------------------------------------------------------------
    // Getters read one byte of a record and fail (false or -1) when the reply
    // does not reach that byte; setters are set requests.

    // Byte 10 of the ribbon, film and card settings.
    bool getCardSide(CardSide* side);
    bool setCardSide(CardSide side);
    bool getEjectCardSide(montaro_card_side_e* side);
    bool setEjectCardSide(montaro_card_side_e side);
    // The front face (0) or the back face (any other): 0 to 10, or -1.
    int getDebowing(nuvara_face_e face);
    // 0 to 10 only; a larger value gives false without any traffic.
    bool setDebowing(nuvara_face_e face, char value);
    // Bytes 9 and 10 of the user settings; the time is signed, -1 also when
    // the request fails.
    bool getPowerSaveMode(montaro_power_save_mode_e* mode);
    bool setPowerSaveMode(montaro_power_save_mode_e mode);
    int getPowerSaveTime();
    bool setPowerSaveTime(char time);

    // --- Card movement and buttons (pass-through commands) ---------------------
    // True when the printer answers with a 6-byte 'P' header.

    bool pressSetButton();
    bool ejectWithoutPrint();
    // Clears the errors (true) or presses the set button (false).
    bool _internalSetCmd(bool clearErrors);
    // "E5,1." for selector 1, "E5,0." for any other, then, when 6 bytes came
    // back, ">": true when both commands got 6 bytes back ('P' not checked).
    bool moveToIcEncoder(int selector);
    // "E1." (false) or "E2." (true): true when 6 bytes came back.
    bool notifyIcEncoder(bool second);

    // --- Connection ---------------------------------------------------------------

    nuvara_type_e type() const override;
    // The system information ('Y') and a status read: identity, firmware
    // "xxxx.yyyy", serial number and the fixed option flags of the family.
    // The card path capabilities are always set. 0 when both reads succeed,
    // else -1 (also for null); the cache mode is not used.
    int getInfo(PrinterInfo* info, nuvara_cache_e cache) override;
    // -1: the family reports none of these.
    int getRibbonInfo(ColorRibbonInfo* info, nuvara_cache_e cache) override;
    int getRibbonInfo(RetransferFilmInfo* info, nuvara_cache_e cache) override;
    int getCleaningInfo(CleaningInfo* info, nuvara_cache_e cache) override;
    int getNetworkInterfaceInfo(NetworkInterfaceInfo* info, nuvara_network_interface_type_e type) override;
    // Reads the status block ('T', 60 bytes) and the sensor block ('S', 22)
    // into a Montaro status object: 0, or NUVARA_RC_PRINTER_ENOCOM for null,
    // a status of another family or a failed read. Mode and time-out are not
    // used.
    int getStatus(HardwareStatus* status, StatusMode mode, int timeoutMs) override;
    int statusEnable() override;
    // A new MtarHwStatus, owned by the caller.
    HardwareStatus* allocStatusPtr() override;
    // Both 0 (when given), NUVARA_RC_EUNSUPPORTED.
    int getState(MajorState* major, MinorState* minor) override;
    nuvara_mark_e mark() override;
    nuvara_model_e model() override;
    // Byte 8 of the service settings: 0 means NUVARA_EM_SOFTWARE, anything
    // else NUVARA_EM_PRINTER. 0, or -1 for null or a failed read.
    int getErrorManagement(nuvara_error_management_e* mode, int timeoutMs) override;
    // NUVARA_EM_PRINTER or NUVARA_EM_SOFTWARE; -1 for anything else or a
    // failed set.
    int setErrorManagement(nuvara_error_management_e mode, int timeoutMs) override;
    bool clearPrinterErrors() override;
    // Restarts the printer ("@2." when `first`, else "@2,1.", which the
    // printer must confirm) and waits until it answers ready again, closing
    // and reopening the connection. `timeoutSeconds` above 0 limits the wait
    // in seconds; otherwise it is limited to kResetWaitLimitSeconds. False
    // when refused or out of time (*timedOut, when given, becomes 1).
    bool resetPrinter(bool first, int timeoutSeconds, char* timedOut) override;
    // Feeder (byte 5 of the service settings 0) or manual and command (1);
    // other trays NUVARA_RC_EUNSUPPORTED. 0 or -1.
    int setInputTray(nuvara_intray_e tray, int timeoutMs) override;
    int getInputTray(nuvara_intray_e* tray, int timeoutMs) override;
    // STANDARD, STANDARDSTANDBY, ERROR and ERRORSTANDBY (bytes 6, or 7 for
    // the tray used on error, values 1 to 4); other trays
    // NUVARA_RC_EUNSUPPORTED. 0 or -1.
    int setOutputTray(nuvara_outtray_e tray, bool onError, int timeoutMs) override;
    int getOutputTray(nuvara_outtray_e* tray, bool onError, int timeoutMs) override;
    // INSERT and EJECT press the set button, REJECT clears the errors; other
    // positions NUVARA_RC_EUNSUPPORTED. 0 or -1.
    int setCardPosition(nuvara_pos_e position, int timeoutMs) override;
    // -1 (logged): the family's magnetic coercivity is not handled.
    int getMagCoercivity(nuvara_mag_coercivity_e* coercivity, int timeoutMs) override;
    int setMagCoercivity(nuvara_mag_coercivity_e coercivity, int timeoutMs) override;

protected:
    // The limit of resetPrinter's wait without a time limit, in seconds.
    virtual int resetWaitLimitSeconds() const;

private:
    // One byte of a record of `recordSize` bytes; false when the request
    // fails or the reply does not reach the byte.
    bool readRecordByte(const char* getCode, std::size_t recordSize, std::size_t index, std::uint8_t* value);
    // Sends ESC and the command in a pass-through request: the reply's byte
    // count (its first 6 bytes in `reply`), or a negative code.
    int passThrough(const char* command, std::size_t length, char* reply);
    // A pass-through answered by exactly 6 bytes whose second is 'P'.
    bool passThroughAccepted(const char* command, std::size_t length);
};

} // namespace nuvara
