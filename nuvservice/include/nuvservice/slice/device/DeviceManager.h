#pragma once

#include <nuvara/com/Device.h>
#include <nuvara/com/NuvDeviceState.h>
#include <nuvara/com/NuvHwStatus.h>
#include <nuvara/com/info/CleaningInfo.h>
#include <nuvara/com/info/ColorRibbonInfo.h>
#include <nuvara/com/info/PrinterInfo.h>
#include <nuvara/com/info/RetransferFilmInfo.h>
#include <nuvcore/Clock.h>
#include <nuvcore/type/DeviceComSessionAction.h>
#include <nuvcore/type/UnexpectedEventEnum.h>
#include <nuvservice/slice/device/MontaroStateBits.h>

#include <QObject>
#include <QString>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <vector>

namespace nuvara {
class Connection;
class ScanSession;
} // namespace nuvara
namespace nuvcore::type::dictionary {
class IGenericKeyValueList;
}

namespace slice::device {

class DeviceThread;

// Where a printer's ribbon type is kept between runs: the owner of the
// device managers answers for it.
class IRibbonTypeStore
{
public:
    virtual ~IRibbonTypeStore() = default;
    // The stored type of the printer, -1 when none is stored.
    virtual int ReadRibbonType(const QString& name) = 0;
    // 0 when stored.
    virtual int WriteRibbonType(const QString& name, int type) = 0;
};

// The service's one way to one printer: its direct link shared by several
// clients (device thread tasks, request services, print jobs) that open a
// session, claim the printer, exchange data and release it, and the cached
// status, state and information of the printer.
//
// Locks: the link lock (clients and every exchange with the printer), then
// the data lock (cached data); never in the other order, neither recursive.
// Exchanges block for the printer round trip, up to the given time-out.
class DeviceManager : public QObject
{
    Q_OBJECT

public:
    // Finds the printer's record by name (the device finder by default).
    using DeviceLookup = std::function<nuvara::Device(const std::string& name)>;

    // Looks the printer up (3 tries, 250 ms apart); with a URI, builds the
    // link and starts the device thread. The parent may be a IRibbonTypeStore.
    DeviceManager(const QString& name, QObject* parent);
    // Without withThread the manager gets no device thread: its caller feeds
    // the status (SetHardwareStatus) itself. An empty lookup is the device
    // finder's. A given store keeps the ribbon type instead of the parent.
    DeviceManager(const QString& name, QObject* parent, DeviceLookup lookup, bool withThread = true,
                  IRibbonTypeStore* store = nullptr);
    ~DeviceManager() override;

    DeviceManager(const DeviceManager&) = delete;
    DeviceManager& operator=(const DeviceManager&) = delete;

    // True when the URI without its "socket://", "usb://" or "model://" prefix is empty.
    bool HasEmptyURI() const;
    // True when the manager has a link (and a device thread).
    bool HasConnection() const { return connection_ != nullptr; }
    // True when the link speaks the Montaro family's binary requests: its
    // status block is kept beside the status, and no supervision command is
    // sent to it.
    bool IsMontaro() const;
    // Ends the device thread, waiting for the task it runs; the link stays
    // usable. Nothing when there is no thread (any more).
    void StopThread();
    // Asks the device thread to end, without waiting for it: the service's
    // end asks every printer's thread first, so that their stops (each a
    // claim and a release of its printer) run side by side.
    void RequestThreadStop();
    // The printer record found at construction.
    nuvara::Device GetDevice() const;

    // --- Sessions and claims -------------------------------------------------

    // Who a client works for. A job that CUPS runs on a queue printing
    // through the service's back end is the service's own, and waits for the
    // service's own work on the printer (its supervision tasks, the Print
    // slice's jobs): it keeps none of that work from the printer. It keeps
    // the clients of programs outside the service from it, as any job CUPS
    // runs on the printer's queue does.
    enum class Opener
    {
        Outside,
        Service
    };
    // False while the printer is offline; true when the client is (already)
    // open. A client opened again keeps its first opener.
    bool Open(const QString& clientId, Opener opener = Opener::Outside);
    bool Open(const std::string& clientId, Opener opener = Opener::Outside)
    {
        return Open(QString::fromStdString(clientId), opener);
    }
    // True when the client had a session. The claim stays.
    bool Close(const QString& clientId);
    bool Close(const std::string& clientId) { return Close(QString::fromStdString(clientId)); }
    // Reserves the printer in the printer itself (session 2 forced); true when
    // the client holds the claim afterwards. A print job's session (2) is
    // recorded (SupervisionRecord) from before it is asked for until it is
    // given back, so that a later run can take it back (TakeBackJobSession).
    // A print job that claims again (after its link or its printer was lost)
    // asks the printer first: a session the printer kept is the job's still;
    // one the printer dropped is taken again only once the supervision has
    // the printer back (false meanwhile: the job asks again later).
    bool Claim(const QString& clientId, int session, int sessionTimeoutSeconds);
    bool Claim(const std::string& clientId, int session, int sessionTimeoutSeconds)
    {
        return Claim(QString::fromStdString(clientId), session, sessionTimeoutSeconds);
    }
    // Claim (45 s) every 100 ms until it succeeds or waitMs has passed; at least one try.
    bool WaitClaim(const QString& clientId, int session, int waitMs);
    bool WaitClaim(const std::string& clientId, int session, int waitMs)
    {
        return WaitClaim(QString::fromStdString(clientId), session, waitMs);
    }
    // Gives the printer's session back; only by the current client. A print
    // job's release that the printer did not take (it reset the writes, the
    // link broke), or after which the printer still shows the job's hardware
    // claim (INF_CLAIM: its "Pcla;0" was lost), leaves the printer owed
    // (OwesJobRelease) until SettleJobRelease gives it back.
    bool Release(const QString& clientId);
    bool Release(const std::string& clientId) { return Release(QString::fromStdString(clientId)); }
    // True while a print job's release is owed to the printer (see Release);
    // a later print job's claim takes the debt over.
    bool OwesJobRelease() const { return owesJobRelease_.load(); }
    // Gives the printer what the job's release left on it: the hardware claim
    // ("Pcla;0") while the printer shows it, then the job's session; nobody
    // holds the claim afterwards. Blocks for a fresh status read and those
    // two exchanges (the claim's up to 5 s). True when nothing is owed any
    // more; false while the printer does not take the release (the debt
    // stays, to be tried again) or while another client or program holds
    // the printer.
    bool SettleJobRelease();
    QString GetCurrentClientId() const;
    std::uint16_t GetCurrentSession() const;
    // Drops whatever session holds the printer.
    bool ResetCom();
    // The service is ending: the device thread's last stop of management
    // may take the printer from the service's own clients, which end with
    // it (EndClientSession).
    void SetEndsWithService() { endsWithService_ = true; }
    bool EndsWithService() const { return endsWithService_; }
    // Ends the printer's session that one of the service's clients holds
    // (none holds the claim afterwards); false when no client holds it or
    // the printer did not give the session up.
    bool EndClientSession();
    // The printer session of a print job that the service's last run recorded
    // (it ended during the job) is given back when the printer still shows
    // it, and its record goes; a session this manager recorded itself is
    // left alone. Blocks for a status read and the release; `gaveBack` tells
    // whether the session was released, `endedInJob` (when given) whether a
    // last run's job session was recorded at all (shown by the printer or
    // not). False when the printer could not be asked or kept the session
    // (the record stays).
    bool TakeBackJobSession(bool* gaveBack, bool* endedInJob = nullptr);
    bool CancelIo() { return false; }

    // --- Exchanges (only by the current client) --------------------------------

    // Bytes read or a library code; -1 when the client is not current or no link.
    int Read(const QString& clientId, char* buffer, std::size_t length, int timeoutMs);
    int Read(const std::string& clientId, char* buffer, std::size_t length, int timeoutMs)
    {
        return Read(QString::fromStdString(clientId), buffer, length, timeoutMs);
    }
    // Every byte is written; the link's count or code; -1 when the client is
    // not current or no link. A write only hands the bytes to the link: the
    // printer takes them when it answers the link's next read (a status read
    // or a command's reply). When that read finds the connection broken
    // instead (reset, closed, no answer in time), the bytes may never have
    // reached the printer, and the writer's next write fails at once
    // (NUVARA_RC_PRINTER_ENOCOM), so that the loss is not taken for a
    // success.
    int Write(const QString& clientId, const char* data, std::size_t length, int timeoutMs);
    int Write(const std::string& clientId, const char* data, std::size_t length, int timeoutMs)
    {
        return Write(QString::fromStdString(clientId), data, length, timeoutMs);
    }
    // One framed command and its answer: the answer length or a library
    // code; -1 when the client is not current or no link.
    int Send(const QString& clientId, const char* command, std::size_t commandLength, char* answer,
             std::size_t answerLength, int timeoutMs);
    int Send(const QString& clientId, const char* command, char* answer, std::size_t answerLength,
             int timeoutMs);
    int Send(const std::string& clientId, const char* command, char* answer, std::size_t answerLength,
             int timeoutMs)
    {
        return Send(QString::fromStdString(clientId), command, answer, answerLength, timeoutMs);
    }
    // One exchange of a bus client: 0 success (a send or read hands over a
    // new buffer of the answer, owned by the caller; a write once the printer
    // answered it), 1 unknown action, 25 write or read failed, 26 write failed
    // or never answered while everything the client wrote before it had been
    // answered, 33 send failed. "CmdTimeout" (int, ms) in the
    // context replaces the 30000 ms time-out.
    int ExecIo(const QString& clientId, nuvcore::type::DeviceComSessionAction action, const char* data,
               std::size_t length, char** answer, std::size_t* answerLength,
               nuvcore::type::dictionary::IGenericKeyValueList* context);
    int ExecIo(const std::string& clientId, nuvcore::type::DeviceComSessionAction action, const char* data,
               std::size_t length, char** answer, std::size_t* answerLength,
               nuvcore::type::dictionary::IGenericKeyValueList* context)
    {
        return ExecIo(QString::fromStdString(clientId), action, data, length, answer, answerLength, context);
    }

    // --- Status, state and caches ----------------------------------------------

    // Stores the status read on the device thread's own link (and a Montaro
    // printer's status block, when given). With NUVARA_ESV_OFFLINE on,
    // `unansweredSince` is when the thread's last status read that the printer
    // did not answer began (null: now). An answer of the printer on the
    // shared link after that (a fresh status read, a command's reply, data
    // read) is newer than that verdict: for Open and the print job's status
    // the printer is then not offline.
    void SetHardwareStatus(const nuvara::NuvHwStatus& status, const MontaroStateBits::Block* block = nullptr,
                           const nuvcore::Clock::time_point* unansweredSince = nullptr);
    // Reads the status (mode 3 when full, else 0) and stores it with the
    // cached extended-status word; the caller holds the link lock.
    void InternalRefreshStatus(bool full);
    void RefreshStatus();
    // A copy of the cached status; *block (when given) receives the status
    // block stored with it (all zero but for a Montaro printer).
    nuvara::NuvHwStatus GetHardwareStatus(MontaroStateBits::Block* block = nullptr) const;
    // The status for the print job's own status request: the cached status
    // whose panel button flags are exactly the presses kept for the job,
    // each given here once and then forgotten (see keptPresses_), and
    // without an offline flag that the link's last answer is newer than (see
    // SetHardwareStatus). Never blocks on the printer.
    nuvara::NuvHwStatus TakeJobHardwareStatus(MontaroStateBits::Block* block = nullptr);
    void GetState(nuvara::MajorState* major, nuvara::MinorState* minor, std::string* majorName = nullptr,
                  std::string* minorName = nullptr) const;
    void SetUnexpectedEvent(nuvcore::type::UnexpectedEventEnum event, bool on);
    // From the printer information; a Montaro printer answers the options
    // of its status block ("Laminator", "ISOMagEncoder", "JIS2MagEncoder")
    // from the block. False for any other name.
    bool IsOptionPresent(const QString& option) const;
    bool IsManaged() const;
    // True once the device thread has settled the printer's supervision for
    // the wish now in force, and the printer is not supervised: the service
    // is not to supervise it, or another service holds it. False while that
    // is not known yet (the thread's first cycles, a wish changed since, a
    // printer back online) and while the printer is supervised.
    bool IsKnownUnsupervised() const;
    bool ShouldBeManaged() const;
    void SetShouldBeManaged(bool managed);

    nuvara::PrinterInfo GetInfos() const;
    nuvara::ColorRibbonInfo GetRibbonInfos() const;
    nuvara::RetransferFilmInfo GetClearInfos() const;
    nuvara::CleaningInfo GetCleaningInfos() const;
    void RefreshInfos(const QString& clientId);
    void RefreshRibbonInfos(const QString& clientId);
    void RefreshClearInfos(const QString& clientId);
    void RefreshCleaningInfos(const QString& clientId);
    void RefreshInfos(const std::string& clientId) { RefreshInfos(QString::fromStdString(clientId)); }
    void RefreshRibbonInfos(const std::string& clientId)
    {
        RefreshRibbonInfos(QString::fromStdString(clientId));
    }
    void RefreshClearInfos(const std::string& clientId)
    {
        RefreshClearInfos(QString::fromStdString(clientId));
    }
    void RefreshCleaningInfos(const std::string& clientId)
    {
        RefreshCleaningInfos(QString::fromStdString(clientId));
    }

    // The stored type, read from the owner's store on first use.
    int GetRibbonType();
    // 0 when the owner stored it.
    int SetRibbonType(int type);

    QString GetName() const;
    QString GetDisplayName() const;
    nuvara_model_e GetModel() const;
    void SetDisplayName(const QString& displayName);

    // A new scan session on the printer's link, owned by the caller; null
    // without a usable link or when the printer has no scanner. Its
    // exchanges take the link lock; it must not outlive this manager.
    std::unique_ptr<nuvara::ScanSession> NewScanSession();

private:
    // Opens the link when it is closed; false without a link.
    bool _LinkUsable();
    // Write; `earlierAnswered` (when given) tells of a write that failed on
    // the link while every byte the client wrote before it had been answered.
    // With `answered` the write counts only once the printer answered it (its
    // reply read on the link); a write it never answered fails with the
    // link's code.
    int _Write(const QString& clientId, const char* data, std::size_t length, int timeoutMs,
               bool* earlierAnswered, bool answered);
    // The read of the reply to `written` bytes just written: `written`, or
    // the link's code when the printer never answered them. The caller holds
    // the link lock.
    int _AwaitWriteAnswer(const QString& clientId, int written, int timeoutMs, bool* earlierAnswered);
    // What the claim of the print job that last claimed the forced session
    // does when it claims again: the printer still holds the job's session,
    // the job waits for the supervision, or its session is taken again. One
    // fresh status read; the caller holds the link lock and has a link.
    enum class JobClaim
    {
        Holds,
        Waits,
        TakesBack
    };
    JobClaim _JobClaimsAgain(const QString& clientId);
    // One status read asked of the printer itself, noted as the link's
    // answer and stored; false when it failed. The caller holds the link
    // lock and has a link.
    bool _ReadFreshStatus(nuvara::NuvHwStatus* read);
    // Before another client's claim while a print job's claim stands: when
    // a fresh status shows the printer free, it dropped the job's session
    // (it was switched off), and the link forgets that session. The caller
    // holds the link lock and has a link.
    void _ForgetDroppedJobSession();
    // Tells the link, before a client's exchange (one that may reserve the
    // printer, and every transfer of a USB link), whether the client works
    // for the service (see Opener). The caller holds the link lock and has a
    // link.
    void _ActFor(const QString& clientId);
    // After a read of the link (`result`, the read's count or code): whether
    // it answered the bytes written before it (see Write). The caller holds
    // the link lock.
    void _SettleWrites(int result);
    // A new holder, or none: what the link did with the writes before is nobody's now.
    void _ForgetWrites()
    {
        unansweredWriter_.clear();
        lostWriter_.clear();
    }
    // "[<name>] clientId=<id> " before every line.
    std::string _Prefix(const QString& clientId) const;
    void _Log(int priority, const QString& clientId, const std::string& text) const;
    // One status read on the link (a fresh read, else status mode 0) into
    // `read` and `block`; the reader's code.
    int _ReadStatus(bool fresh, nuvara::NuvHwStatus* read, MontaroStateBits::Block* block);
    void _StoreReadStatus(nuvara::NuvHwStatus& read, const MontaroStateBits::Block& block);
    // Stores a status that came one way from the printer; `lastPresses` is
    // that way's memory of the buttons its previous status showed. The
    // caller holds no data lock.
    void _StoreStatus(const nuvara::NuvHwStatus& status, const MontaroStateBits::Block* block,
                      std::uint8_t* lastPresses, const nuvcore::Clock::time_point* unansweredSince = nullptr);
    // The printer answered on the shared link just now.
    void _NoteLinkAnswer();
    // NUVARA_ESV_OFFLINE of the cached status, unless the link's last answer
    // is newer than the read that found the printer silent; the caller
    // holds the data lock.
    bool _OfflineAfterLastAnswer() const;
    // Keeps for the job the buttons `status` shows that the previous status
    // of the same way did not show; the caller holds the data lock.
    void _KeepPresses(const nuvara::NuvHwStatus& status, std::uint8_t* lastPresses);
    // No print job holds the printer any more: its kept presses go.
    void _EndJobHold();
    // Records a print job's session before it is taken, or forgets it once
    // it is given back; nothing unless `jobSession`. The caller holds the link lock.
    void _RecordJobSession(bool jobSession, unsigned short session);
    void _ForgetJobSession(bool jobSession);
    // Records the print job whose release the printer is owed, or forgets
    // the debt; the caller holds the link lock.
    void _OweJobRelease(const QString& job);
    void _ForgetJobRelease();
    template <typename Record, typename Reader>
    void _RefreshRecord(const QString& clientId, Record& record, Reader reader);

    // The ribbon type store: the one given, else the parent when it is one.
    IRibbonTypeStore* _RibbonTypeStore() const;

    nuvara::Device device_;
    IRibbonTypeStore* store_ = nullptr;
    std::mutex threadLock_; // StopThread against the destructor
    std::unique_ptr<DeviceThread> thread_;
    std::unique_ptr<nuvara::Connection> connection_;

    mutable std::mutex linkLock_;
    std::vector<QString> openClients_;
    // The open clients of the service's own work (Opener::Service).
    std::vector<QString> serviceClients_;
    // The client whose written bytes no read of the link has answered yet,
    // and the client whose written bytes the link lost (its next write
    // fails). Under the link lock; a change of holder forgets both.
    QString unansweredWriter_;
    QString lostWriter_;
    QString currentClient_;
    // The print job's client that claimed the forced session last, until it
    // releases or closes, also while another client holds the printer
    // after the printer dropped the job's session. Under the link lock.
    QString jobClient_;
    mutable std::mutex currentClientLock_; // a copy of the current client for readers outside the link lock

    mutable std::shared_mutex dataLock_;
    bool shouldBeManaged_ = false;
    // The wish changed and no status since showed management pending: the
    // cached decision may still be the one taken for the former wish.
    bool wishUnsettled_ = false;
    nuvara::PrinterInfo printerInfo_;
    nuvara::ColorRibbonInfo ribbonInfo_;
    nuvara::RetransferFilmInfo clearInfo_;
    nuvara::CleaningInfo cleaningInfo_;
    nuvara::NuvHwStatus hwStatus_;
    // When the device thread's read that found the printer silent began, and
    // when the printer last answered on the shared link (both on the suite's
    // clock); under the data lock.
    nuvcore::Clock::time_point unansweredSince_{};
    nuvcore::Clock::time_point linkAnsweredAt_{};
    MontaroStateBits::Block montaroBlock_{};
    nuvara::NuvDeviceState deviceState_;
    // Panel presses (INF_LCD_BUT_OK, _RETRY, _CANCEL). The printer shows a
    // press in one status reply only, and whoever reads the status first
    // takes it: the device thread, the job's own read or a command's answer
    // on the shared link. So a press that any status stored here shows while
    // a print job holds the printer (a claim of the forced session) is kept
    // until the job's next status request, which gets it once. Presses seen
    // while no job holds the printer are not kept, and the kept ones go when
    // the job releases or closes, or another client claims the printer: a
    // press never answers a later job or event. A way repeating the status
    // it stored before (the device thread's status between two reads, a
    // cached status copied again) is not a new press, hence one memory per
    // way. All under the data lock.
    bool jobHolds_ = false;
    std::uint8_t keptPresses_ = 0;
    std::uint8_t threadPresses_ = 0;
    std::uint8_t linkPresses_ = 0;
    std::atomic<int> ribbonType_{-2};
    std::atomic<bool> endsWithService_{false};
    // This manager recorded a job session of its own (under the link lock):
    // the record is no earlier run's.
    bool recordsJobSession_ = false;
    // The print job whose release the printer is owed (see Release), under
    // the link lock; the flag is read by the device thread without it.
    QString owingJob_;
    std::atomic<bool> owesJobRelease_{false};
};

} // namespace slice::device
