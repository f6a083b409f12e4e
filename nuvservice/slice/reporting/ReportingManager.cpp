#include "slice/reporting/ReportingManager.h"

#include "TRMXService.h"
#include "slice/ErrorCode.h"
#include <nuvcommon/PathManager.h>
#include <nuvcore/Log.h>
#include <nuvcore/bundle/LifeLine.h>
#include <nuvcore/print/Global.h>
#include <nuvcore/print/IJobEvent.h>
#include <nuvcore/reporting/Messages.h>
#include <nuvcore/type/dictionary/StringStringDictionary.h>

#include <Poco/AutoPtr.h>
#include <Poco/Exception.h>
#include <Poco/File.h>
#include <Poco/FileChannel.h>
#include <Poco/FormattingChannel.h>
#include <Poco/Logger.h>
#include <Poco/PatternFormatter.h>

#include <algorithm>

namespace slice::reporting {

using nuvcore::ErrorCode;

namespace {

using M = nuvcore::reporting::Messages;
using G = nuvcore::print::Global;

constexpr const char* kLoggerName = "AppLogger";
constexpr const char* kPattern = "%Y-%m-%d>%H:%M:%S.%i>%N>%P>%t";

void diagnostic(Poco::Message::Priority priority, int line, const char* text)
{
    nuvcore::LogMessage("", priority, __FILE__, line).log() << text;
}

// The text cut to at most `limit` bytes, never inside a UTF-8 sequence.
std::string cut(const std::string& text, std::size_t limit)
{
    if (text.size() <= limit) {
        return text;
    }
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end;
    }
    return text.substr(0, end);
}

std::string valueOf(nuvcore::print::IJobEvent* event, const std::string& key)
{
    nuvcore::type::dictionary::StringStringDictionary* data = event->getPrintJobTaskData();
    return data != nullptr ? data->getValue(key, "") : std::string();
}

} // namespace

ReportingManager::ReportingManager()
{
    nuvcore::LifeLine::construct(typeid(*this), this);
}

ReportingManager::~ReportingManager()
{
    nuvcore::LifeLine::startDestruct(typeid(*this), this);
    if (started_ == 1) {
        std::string end = M::STR_LOGAPP_END;
        log(&end);
        Poco::Logger::destroy(kLoggerName);
    }
    nuvcore::LifeLine::destruct(typeid(*this), this);
}

const std::map<int, std::string>& ReportingManager::jobEventMessages()
{
    // Built on first use, so after the message table has its texts.
    static const std::map<int, std::string> messages = {
        {2, M::STR_LOGAPP_OPEN_SESSION_REQUEST},
        {3, M::STR_LOGAPP_OPEN_SESSION_RESULT},
        {4, M::STR_LOGAPP_CLOSE_SESSION_REQUEST},
        {5, M::STR_LOGAPP_CLOSE_SESSION_RESULT},
        {6, M::STR_LOGAPP_INFO_CHECKPOINT},
        {7, M::STR_LOGAPP_INFO_CHECKPOINT},
        {8, M::STR_LOGAPP_CHECKPOINT},
        {9, M::STR_LOGAPP_CHECKPOINT},
    };
    return messages;
}

int ReportingManager::initialize()
{
    logFilename_ = "Prnlog.log";
    logRotation_ = "weekly";
    logCompression_ = true;
    logPurge_ = "1 months";
    outDir_ = PathManager::getPathOfFolderEntity(PathManager::NUVSERVICE_LOG);
    isRelativeDir_ = false;
    const std::string parameters =
        "logFilename: " + logFilename_ + ", outDir: " + outDir_ +
        ", isRelativeDir: " + (isRelativeDir_ ? "1" : "0") + ", logRotation: " + logRotation_ +
        ", logCompression: " + (logCompression_ ? "1" : "0") + ", logPurge: " + logPurge_;
    nuvcore::LogMessage("", Poco::Message::PRIO_TRACE, __FILE__, __LINE__)
        .log("[NuvReporting] [ReportingManager::initialize] [Logger Parameters: %s]", parameters);
    if (!createPrintLogger()) {
        return ErrorCode::kFailed;
    }
    std::string header = M::STR_LOGAPP_HEADER;
    std::string start = M::STR_LOGAPP_START;
    log(&header);
    log(&start);
    started_ = 1;
    return ErrorCode::kOk;
}

bool ReportingManager::createPrintLogger()
{
    try {
        std::string folder = outDir_;
        if (isRelativeDir_) {
            std::string applicationDir;
            TRMXService* service = TRMXService::current();
            if (service == nullptr || !service->configText("application.dir", &applicationDir)) {
                applicationDir.clear();
            }
            folder = applicationDir + "/" + outDir_;
        }
        Poco::File(folder).createDirectories();
        Poco::AutoPtr<Poco::FileChannel> file(new Poco::FileChannel(folder + "/" + logFilename_));
        file->setProperty(Poco::FileChannel::PROP_ROTATION, logRotation_);
        file->setProperty(Poco::FileChannel::PROP_COMPRESS, logCompression_ ? "true" : "false");
        file->setProperty(Poco::FileChannel::PROP_ARCHIVE, "timestamp");
        file->setProperty(Poco::FileChannel::PROP_PURGEAGE, logPurge_);
        // Opened now, so that a file that cannot be written stops the set-up
        // instead of losing every entry later.
        file->open();
        Poco::AutoPtr<Poco::PatternFormatter> formatter(new Poco::PatternFormatter(kPattern));
        formatter->setProperty(Poco::PatternFormatter::PROP_TIMES, "local");
        Poco::AutoPtr<Poco::FormattingChannel> channel(new Poco::FormattingChannel(formatter, file));
        Poco::Logger::create(kLoggerName, channel, Poco::Message::PRIO_INFORMATION);
        return true;
    } catch (const Poco::Exception&) {
        diagnostic(Poco::Message::PRIO_WARNING, __LINE__,
                   "[NuvReporting] [ReportingManager::createPrintLogger] [fail]");
        return false;
    }
}

void ReportingManager::log(std::string* text)
{
    if (text == nullptr) {
        return;
    }
    Poco::Logger::Ptr logger = Poco::Logger::has(kLoggerName);
    if (logger.isNull() || !logger->information() || logger->getChannel().isNull()) {
        return;
    }
    std::string entry = cut(*text, kMaxEntryLength);
    std::replace(entry.begin(), entry.end(), '\r', ' ');
    std::replace(entry.begin(), entry.end(), '\n', ' ');
    try {
        logger->information(entry);
    } catch (const Poco::Exception&) {
        // A full disk or a vanished folder loses the entry, not the job.
    }
}

void ReportingManager::getCommunContent(nuvcore::print::IJobEvent* event, std::string* out)
{
    if (event == nullptr || out == nullptr) {
        return;
    }
    const std::string& S = M::SEPARATOR;
    *out = "Device: " + event->getDeviceName() + S + "Document: " + valueOf(event, G::JOB_DOCUMENT_NAME) + S +
           "JobId: " + valueOf(event, G::_cstIJobDataManagerKeyOsJobId) + S +
           "Computer: " + valueOf(event, G::JOB_COMPUTER_NAME) + S +
           "User: " + valueOf(event, G::JOB_USER_NAME) + S + "Driver: " + valueOf(event, G::JOB_DRIVER_NAME) +
           S;
}

int ReportingManager::logPrintEvent(nuvcore::print::IJobEvent* event)
{
    if (started_ != 1) {
        diagnostic(Poco::Message::PRIO_WARNING, __LINE__,
                   "[NuvReporting] [ReportingManager::logPrintEvent] [Object not initialized]");
        return ErrorCode::kFailed;
    }
    if (event == nullptr) {
        diagnostic(Poco::Message::PRIO_WARNING, __LINE__,
                   "[NuvReporting] [ReportingManager::logPrintEvent] [Invalid parameter: null JobEvent]");
        return ErrorCode::kReportingJobEventInvalid;
    }
    const int type = static_cast<int>(event->getType());
    const auto message = jobEventMessages().find(type);
    if (message == jobEventMessages().end()) {
        nuvcore::LogMessage("", Poco::Message::PRIO_TRACE, __FILE__, __LINE__)
            .log("[NuvReporting] [ReportingManager::logPrintEvent] [Not supported JobEvent type: %d]", type);
        return ErrorCode::kOk;
    }
    const std::string& M_ = message->second;
    const std::string& S = M::SEPARATOR;
    std::string C;
    getCommunContent(event, &C);
    const std::string I1 = valueOf(event, G::JOB_ADDITIONAL_INFO1);
    const std::string I2 = valueOf(event, G::JOB_ADDITIONAL_INFO2);
    std::string entry;
    switch (type) {
    case 2:
    case 4:
        entry = M_ + C + S;
        break;
    case 3:
        entry = I1 == M::STR_LOGAPP_MSG_FAIL ? M_ + C + I1 + ", " + M::STR_LOGAPP_MSG_JOB_DELETED + S
                                             : M_ + C + I1 + S;
        break;
    case 5:
        entry = M_ + C + I1 + S;
        break;
    case 6:
        entry = M_ + C + I1 + S + I2;
        break;
    case 7:
        entry = M_ + C + M::STR_LOGAPP_INFO_UE_END + I1 + S;
        break;
    case 8:
        entry = M_ + cut(I1, kCheckpointNameField - 1) + M::STR_LOGAPP_CHECK_POINT_REQUEST + C + S;
        break;
    default:
        entry = M_ + cut(I1, kCheckpointNameField - 1) + M::STR_LOGAPP_CHECK_POINT_RESULT + C + I2 + S;
        break;
    }
    if (!entry.empty()) {
        log(&entry);
    }
    return ErrorCode::kOk;
}

int ReportingManager::logPrintEvent(std::string* text)
{
    if (text == nullptr || text->empty()) {
        diagnostic(Poco::Message::PRIO_WARNING, __LINE__,
                   "[NuvReporting] [ReportingManager::logPrintEvent] [Invalid or empty event]");
        return ErrorCode::kFailed;
    }
    log(text);
    return ErrorCode::kOk;
}

} // namespace slice::reporting
