#pragma once

#include "slice/print/collect/IJobDataCollector.h"

#include <nuvcore/Clock.h>

#include <QJsonObject>
#include <QMap>
#include <QString>

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

struct nuvara_device_s;
namespace nuvara {
struct RibbonInfo;
}
namespace nuvcore::transversal {
class IProviderTransversalObject;
}
namespace slice::device {
class DeviceManager;
}

namespace slice::print::collect {

// The data collector of one print job. Counters, events and the kept bundles
// are guarded by one lock, so the job's threads and the worker may overlap;
// the worker reads them only while it builds the record. The record goes to
// the HTTPS URL of the service property TRMXService.telemetryUrl with the
// default TLS configuration; an empty or missing URL sends nothing.
class JobDataCollectorImpl : public IJobDataCollector
{
    Q_OBJECT

public:
    // How an unexpected event of the job ended.
    enum UEResolution : std::int32_t
    {
        UNDEFINED = 0,
        SOLVED_BY_USER = 1,
        ACTION_OK = 2,
        ACTION_CANCEL = 3,
        ACTION_RETRY = 4,
    };

    struct UnexpectedEventRecord
    {
        std::int32_t faceNo = 0; // the face being processed when it was raised
        std::int32_t event = 0;  // nuvcore::type::UnexpectedEventEnum
        std::int32_t resolution = UNDEFINED;
    };

    // At most this many events are kept; older ones are dropped and counted.
    static constexpr std::size_t kMaxUnexpectedEvents = 100;
    // A page header is a CUPS raster page header of this many bytes; a
    // shorter page-header bundle counts as no page header.
    static constexpr std::uint32_t kPageHeaderSize = 1796;
    // The transfer time-out of the post, without progress.
    static constexpr int kTransferTimeoutMs = 30000;
    static constexpr int kRecordVersion = 3;
    // The property naming the telemetry endpoint.
    static const char* const kEndpointProperty;

    // The provider is borrowed and must outlive the collector.
    JobDataCollectorImpl(nuvcore::transversal::IProviderTransversalObject* provider,
                         const std::string& printerName);
    ~JobDataCollectorImpl() override;

    JobDataCollectorImpl(const JobDataCollectorImpl&) = delete;
    JobDataCollectorImpl& operator=(const JobDataCollectorImpl&) = delete;

    void planForDelete() override;
    void sendData() override;
    void setOptions(nuvprn::bundle::Bundle* options) override;
    void setDefaultOptions(std::string& defaultOptions) override;
    void setPublicDevMode(nuvprn::bundle::Bundle* pageHeader) override;
    void addUnexpectedEvent(nuvcore::type::UnexpectedEventEnum event, nuvcore::type::print::EventType type,
                            std::string printerName) override;
    void setUnexpectedEventAction(nuvcore::type::UnexpectedEventEnum event,
                                  nuvcore::type::ActionEventTypeEnum action) override;
    void onStartDoc() override;
    void incrProcessFace(bool failed) override;
    void incrFaceBitmap() override;
    void incrOverlay() override;
    void incrBlack() override;
    void incrSilver() override;
    void incrUv() override;
    void incrMagneticData() override;
    void incrTextRectangle() override;
    void incrPassthrough() override;

    // The event's name; throws std::out_of_range for a number without one.
    static std::string ueToStr(nuvcore::type::UnexpectedEventEnum event);
    // "UNDEFINED" for any value outside 1 to 4.
    static std::string ueResolutionToStr(std::int32_t resolution);
    // OK, CANCEL and RETRY; UNDEFINED for any other answer.
    static UEResolution ueActionToResolution(nuvcore::type::ActionEventTypeEnum action);
    // Stores the resolution in the newest record when it is that event; a
    // clearing never overwrites an answer, UNDEFINED changes nothing.
    void ueSetResolution(nuvcore::type::UnexpectedEventEnum event, UEResolution resolution);
    // A fixed mixing of the record's time in whole seconds since the epoch.
    static std::uint32_t computeValidityToken(std::uint32_t seconds);

    // --- The worker's steps ----------------------------------------------------

    // Builds and posts one record, then onProcessFinished(); never throws.
    void mainProcess();
    // The envelope and the sections; true when the record is complete.
    // Throws std::out_of_range for an event number without a name.
    bool fillJson(QJsonObject& record);
    // Posts the record as indented JSON and waits for the reply on this
    // thread (at most kTransferTimeoutMs without progress); false when
    // nothing could be posted. No retry.
    bool sendJson(const QJsonObject& record);
    // Ends the send; deletes the collector when it was planned for deletion.
    void onProcessFinished();

    // --- The record's sections -------------------------------------------------

    // True when the printer's device manager was found; then adds the
    // printer, ribbon, film and cleaning sections.
    bool fillDeviceInfos(QJsonObject& record);
    bool fillPrinterInfos(QJsonObject& record, slice::device::DeviceManager& manager);
    // False (and nothing added) when the ribbon or film has no type.
    bool fillRibbonInfos(QJsonObject& record, slice::device::DeviceManager& manager);
    bool fillClearInfos(QJsonObject& record, slice::device::DeviceManager& manager);
    bool fillCleaningInfos(QJsonObject& record, slice::device::DeviceManager& manager);
    // "TCP_IP", "USB", "file" or "unknown", from the first listed printer of
    // the model that carries the printer information's name.
    QString getLinkType(slice::device::DeviceManager& manager);
    static QJsonObject fillRibbonClearOrInfos(const nuvara::RibbonInfo& info);
    bool fillJobInfos(QJsonObject& record);
    // False without an options bundle.
    bool fillNuvprnOptions(QJsonObject& record);
    bool fillNuvmanagerInfos(QJsonObject& record);
    bool fillOsInfos(QJsonObject& record);

    // Adds the key/value tokens of the buffer, each followed by `separator`,
    // to `options` (a later key replaces an earlier one); each byte is one
    // Latin-1 character; a last token without its separator is dropped.
    static void parseOptions(QMap<QString, QString>& options, const unsigned char* buffer,
                             std::uint32_t length, char separator);
    // False for a value that is blank once trimmed, or exactly "[]".
    static bool isStringValueSet(const QString& value);
    // The link type text of the first of `count` records named `name`:
    // "TCP_IP", "USB", "file", or "unknown" (also when none matches).
    static QString linkTypeOf(const nuvara_device_s* devices, int count, const std::string& name);

    // The option keys whose values the record copies, and those it reports
    // only as "<key>_isSet".
    static const std::vector<std::string> _CstCollectedOptionKeys;
    static const std::vector<std::string> _CstCollectedIsSetOptionKeys;

private:
    // "[DataCollector][<printer>][ptr:0x..., thread:0x...] " + text.
    void log(int priority, const std::string& text) const;
    void stopChrono();
    // Adds the record under the key, or logs `skipped` when it has no type.
    bool addRibbonSection(QJsonObject& record, const char* key, const nuvara::RibbonInfo& info,
                          const char* skipped);
    // One more under the data lock.
    void bump(std::int32_t& counter);

    bool plannedForDelete = false;
    bool processRunning = false;
    std::mutex lifeLock_; // the two marks above

    nuvcore::transversal::IProviderTransversalObject* provider_;
    const std::string printerName_;

    mutable std::mutex dataLock_; // everything below
    std::string defaultOptions;
    nuvprn::bundle::Bundle* optionsBundle = nullptr;
    nuvprn::bundle::Bundle* pageHeaderBundle = nullptr;
    bool chronoArmed = true;
    nuvcore::Clock::time_point jobStart;
    std::int64_t jobDurationMs = -1;
    std::deque<UnexpectedEventRecord> unexpectedEvents;
    std::uint32_t lostUnexpectedEvents = 0;
    std::int32_t processedFaces = 0;
    std::int32_t succeededFaces = 0;
    std::int32_t failedFaces = 0;
    std::int32_t faceBitmaps = 0;
    std::int32_t overlays = 0;
    std::int32_t blacks = 0;
    std::int32_t silvers = 0;
    std::int32_t uvs = 0;
    std::int32_t magneticData = 0;
    std::int32_t textRectangles = 0;
    std::int32_t passthroughs = 0;
    std::string endpoint_; // read by sendData for the worker
};

} // namespace slice::print::collect
