#pragma once

#include <nuvara/c/nuvara_flags.h>
#include <nuvara/com/Connection.h>
#include <nuvara/com/info/RibbonInfo.h>
#include <nuvara/com/io/NuvConnectionIo.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace nuvara {

// The connection of the printers that speak the text command protocol. Every
// printer command goes through Connection::sendCommand, which holds the
// printer for the command. No operation throws; failures are NUVARA_RC_*
// codes.
class NuvConnection : public Connection
{
public:
    // Null for a null channel, else a new connection owning it.
    static std::unique_ptr<NuvConnection> build(std::unique_ptr<NuvConnectionIo> io);

    // A null channel throws std::invalid_argument.
    explicit NuvConnection(std::unique_ptr<NuvConnectionIo> io);
    // Releases the printer when the channel still holds a session.
    ~NuvConnection() override;

    // Always NUVARA_TYPE_NUVARA.
    nuvara_type_e type() const override;

    // Identity, versions and options ("Rtp;d", "Rfv", "Rsn", "Rkn", "Rzp",
    // with an LCD "Clcd;Rfv" and "Clcd;Rbmp"). Mode 0 asks the printer and
    // caches the answer, 1 falls back on the cache when the printer fails,
    // 2 reads the cache only; other modes -1 with nothing asked. -1 for null.
    int getInfo(PrinterInfo* info, nuvara_cache_e cache) override;
    // The colour ribbon ("Rr;a" on a Kivra printer, else "Rrt;all") or the
    // film ("Rct;all"); modes as getInfo. The printer's refusal gives
    // NUVARA_RC_PRINTER_EREPLY and empties that record's cache. -1 for null.
    int getRibbonInfo(ColorRibbonInfo* info, nuvara_cache_e cache) override;
    int getRibbonInfo(RetransferFilmInfo* info, nuvara_cache_e cache) override;
    // "Rr;a" (Kivra) or "Rr;1;1;1": the catalogue type, or -1.
    int getRibbonType() override;
    // Card counters ("Rco;clean" and "Rco;card", older firmware the single
    // counters); modes as getInfo. NUVARA_RC_EPARAMS for null.
    int getCleaningInfo(CleaningInfo* info, nuvara_cache_e cache) override;
    // Addresses of one interface ("Rip", "Renm", "Regw", "Rmip", "Rmac"):
    // 0, -5 for an interface the printer lacks or an unknown type, -4 for one
    // that is switched off, -1 for null, the status read's or a command's code.
    int getNetworkInterfaceInfo(NetworkInterfaceInfo* info, nuvara_network_interface_type_e type) override;

    // See Connection::StatusMode. 0, NUVARA_RC_PRINTER_NOSTATUS (mode 1
    // without status reads), or the exchange's code. A status of another
    // family is left untouched.
    int getStatus(HardwareStatus* status, StatusMode mode, int timeoutMs) override;
    // "Pps;1".
    int statusEnable() override;
    // A new NuvHwStatus.
    HardwareStatus* allocStatusPtr() override;
    // The channel's state read (30000 ms); logs the state when it changed.
    int getState(MajorState* major, MinorState* minor) override;
    nuvara_mark_e mark() override;
    nuvara_model_e model() override;
    bool isReadStatusEnabled() const;

    // "Rem;1" (16-byte reply): 0 with *mode set to 0, 2 or 38;
    // NUVARA_RC_EPARAMS for null; NUVARA_RC_PRINTER_EREPLY for the printer's
    // refusal ("ERR..."); -1 for any other or an empty reply; the command's
    // failure code. *mode is -1 unless the call succeeds.
    int getErrorManagement(nuvara_error_management_e* mode, int timeoutMs) override;
    // "Pem;<mode>" for 0 or 2 (any other value: -1, nothing sent): 0 on "OK",
    // NUVARA_RC_PRINTER_EREPLY on "ERR...", -1 on any other or an empty
    // reply, or the command's failure code.
    int setErrorManagement(nuvara_error_management_e mode, int timeoutMs) override;

    // "Scs": true when the printer answers "OK".
    bool clearPrinterErrors() override;
    // "Srs", then waits until the printer has gone down and answers again
    // (the connection is reopened); at most timeoutMs, or 240000 ms for 0 or
    // less. False when skipped, refused or out of time (*timedOut = 1).
    bool resetPrinter(bool skip, int timeoutMs, char* timedOut) override;
    using Connection::firmwareUpdate;
    int firmwareUpdate(const char* data, std::size_t size, int timeoutMs) override;

    // Trays ("Pcim", "Pcem", "Pcrm" and their "R" readers): 0, -5 for a tray
    // the direction cannot take, -6 for a null pointer, -1 for an unknown or
    // unreadable reply, the card-movement code of the printer's refusal.
    int setInputTray(nuvara_intray_e tray, int timeoutMs) override;
    int getInputTray(nuvara_intray_e* tray, int timeoutMs) override;
    int setOutputTray(nuvara_outtray_e tray, bool reject, int timeoutMs) override;
    int getOutputTray(nuvara_outtray_e* tray, bool reject, int timeoutMs) override;
    // Moves the card under software error management; -5 above INDENTING.
    int setCardPosition(nuvara_pos_e position, int timeoutMs) override;
    // "Rmc;1" and "Pmc;<a|h|l>" (PRINTER sends nothing).
    int getMagCoercivity(nuvara_mag_coercivity_e* coercivity, int timeoutMs) override;
    int setMagCoercivity(nuvara_mag_coercivity_e coercivity, int timeoutMs) override;
    // The whole encoding or reading while holding the printer; per-track
    // results land in the record. Track text with ';', CR, LF or ESC, or not
    // terminated within its track, is refused with NUVARA_RC_MAG_EDATA
    // before anything is sent.
    int writeMagTracks(nuvara_mag_tracks_s* tracks, int timeoutMs) override;
    int readMagTracks(nuvara_mag_tracks_s* tracks, int timeoutMs) override;

    // Bezel ("Pbc", "Rbc", "Pleb", "Rleb"), refused with -5 without the
    // bezel; out-of-range values give NUVARA_RC_EPARAMS with nothing sent.
    int setBezelBehavior(int behavior) override;
    int getBezelBehavior(int* behavior) override;
    int setBezelDelay(int delay) override;
    int getBezelDelay(int* delay) override;
    int setBezelOffset(int offset) override;
    int getBezelOffset(int* offset) override;
    // Feeder ("Lipi" for the feeders A to D, then "Pkc;M"; "Rkc;M").
    int setFeeder(int feeder) override;
    int getFeeder(int* feeder) override;
    // Automatic shutdown ("Rsdc", "Psdc") and standby ("Rst", "Pst"), in
    // seconds; the getters answer the time or a code of 0 or less.
    int getTimeToAutoShutdown() override;
    int setTimeToAutoShutdown(unsigned short seconds) override;
    int shutdown() override;
    int getTimeToStandby() override;
    int setTimeToStandby(unsigned short seconds) override;
    // "Ss" then "Sv"; -5 without the flip option.
    int flipCard() override;
    // Printer lock ("Clock;<name>[;<value>]"), -5 without the lock option.
    int getUnlockTime() override;
    int setUnlockTime(unsigned short seconds) override;
    int unlockPrinter() override;
    int lockPrinter() override;
    int lockEnable() override;
    int lockDisable() override;
    int lockIsEnabled(bool* enabled) override;
    // Lisquel printing ("Plisq", "Rlisq"), -5 without the option.
    int lisquelEnable() override;
    int lisquelDisable() override;
    int lisquelSetPasses(unsigned char passes) override;
    int lisquelGetPasses() override;
    int lisquelIsEnabled(bool* enabled) override;

    // "Scp;<sequence>" once the printer is ready for cleaning: 0 on "OK",
    // -8 (not ready), -5 (sequence the printer cannot run, or refused), -1
    // for an unreadable status or an unknown sequence. FULL gets twice the
    // time-out (0 counting as 30000 ms).
    int cleanSequence(nuvara_clean_sequence_e sequence, int timeoutMs) override;
    // The supervised printer's unexpected event and its answer, through the
    // service; -5 (logged) on a connection that does not go through it.
    int getEvent(std::string* event) override;
    int setEvent(const std::string& event, nuvara_service_action_e action) override;

    // Indenting ("Rindent", "Pindent", "Sindent"), -5 without the option.
    // The getters answer the value or a code of 0 or less. execIndent moves
    // the card to the indenting position first unless it is there already;
    // a text that is not terminated within its array or holds ";", CR, LF or
    // ESC is refused with NUVARA_RC_EPARAMS before anything is sent, as is a
    // null record.
    int getIndentOffset() override;
    int getIndentSpacing() override;
    int execIndent(nuvara_indent_data_s* data, int timeoutMs) override;
    // "Rlpm" (on when it answers "a" or "A") and "Plpm;A" / "Plpm;S":
    // 0, the command's code (0 or less), -1 for an unexpected reply,
    // NUVARA_RC_EPARAMS for a null pointer.
    int getParallelMode(bool* on, int timeoutMs) override;
    int setParallelMode(bool on, int timeoutMs) override;
    // Only HTTP connections authenticate: -5, logged.
    int login(const char* user, const char* password) override;
    int logout() override;

    // The channel's ioBlockingWrite and ioSendCommands, holding the printer
    // across the whole call; the reservation's code when it cannot.
    virtual int blockingWrite(const char* buf, std::size_t n, int timeoutMs);
    virtual int sendCommands(const std::vector<std::string>& cmds, std::vector<std::string>* replies,
                             int timeoutMs);

    // The channel as the text-protocol channel it is.
    NuvConnectionIo* nuvIo() const;

protected:
    int _internalGetInfo(PrinterInfo* info);
    int _internalAskRibbonInfo(RibbonInfo* info, const char* command);
    int _internalGetCleaningInfo(CleaningInfo* info);
    int _internalGetCleaningInfoFallback(CleaningInfo* info);
    int _internalGetNetworkInterfaceInfo(NetworkInterfaceInfo* info, nuvara_network_interface_type_e type);
    int _setMagFormat(int index, nuvara_mag_format_e format, int timeoutMs);
    int _readWriteMagTracks(nuvara_mag_tracks_s* readTracks, nuvara_mag_tracks_s* writeTracks, int timeoutMs);
    // Reads the status; false only when it was read and the option is off
    // (an unreadable status leaves the command to the printer).
    bool _isOptionPresent(nuvara_flag_e flag);
    // 0 with the bezel, -5 without, or the status read's code.
    int _isBezelAvailable();
    // A setting confirmed by "OK" (16-byte reply): -61 for any other reply.
    int _sendSetting(const std::string& command);
    // A decimal setting (16-byte reply) into *value; 0 or the command's code.
    int _readDecimalSetting(const char* command, int* value);
    // The lock command's reply is 8 bytes whatever the caller's buffer.
    static constexpr std::size_t kLockReplySize = 8;
    static constexpr std::size_t kLisquelReplySize = 16;
    int _sendLockCommand(const char* name, const char* value, char* reply);
    int _lockSetting(const char* name, const char* value);
    int _lisquelCommand(const std::string& command, char* reply);

private:
    template <typename Info>
    int getRibbonInfoAs(Info* info, nuvara_cache_e cache);

    MajorState _major = MajorState::OFF;
    MinorState _minor = MinorState::PRINTER_STATUS_DISABLED;
};

// Lines of "key[blanks or colons]value" into *out (a later key replaces an
// earlier one); true when at least one entry was read.
bool parseKeyValueReply(const char* text, std::map<std::string, std::string>* out);

// The reply tests shared by the text-protocol operations: exactly "OK", and
// a reply that begins with "ERR".
bool nuvReplyIsOk(const char* reply);
bool nuvReplyIsErr(const char* reply);

// Text that a caller puts into a printer command (track text, indent text):
// terminated within its `size` bytes and free of the command separator ";",
// CR, LF and ESC, so that it cannot end the command or start another one.
bool nuvCommandTextIsSafe(const char* text, std::size_t size);

// The codes of the printer's card-movement and magnetic replies (the whole
// reply is looked up); -1 for any other text.
int cardMoveReplyCode(const char* reply);
int magReplyCode(const char* reply);

} // namespace nuvara
