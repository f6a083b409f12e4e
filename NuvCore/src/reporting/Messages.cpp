#include <nuvcore/reporting/Messages.h>

namespace nuvcore::reporting {

const std::string Messages::STR_LOGAPP_HEADER =
    "Message>Printer Name>Job Name>Job ID>Job Computer Name>Job User Name>Status>RawStatus";
const std::string Messages::STR_LOGAPP_START = "Start Print Log Service -------->>>>>>>";
const std::string Messages::STR_LOGAPP_END = "End   Print Log Service-------->>>>>>>";
const std::string Messages::SEPARATOR = ">";
const std::string Messages::STR_LOGAPP_CHECKPOINT = "Card Checkpoint(";
const std::string Messages::STR_LOGAPP_CHECK_POINT_REQUEST = ")  Request>";
const std::string Messages::STR_LOGAPP_CHECK_POINT_RESULT = ")  Result >";
const std::string Messages::STR_LOGAPP_INFO_CHECKPOINT = "Card Checkpoint            Info   >";
const std::string Messages::STR_LOGAPP_OPEN_SESSION_REQUEST = "Open Session Request              >";
const std::string Messages::STR_LOGAPP_OPEN_SESSION_RESULT = "Open Session Result               >";
const std::string Messages::STR_LOGAPP_CLOSE_SESSION_REQUEST = "Close Session Request             >";
const std::string Messages::STR_LOGAPP_CLOSE_SESSION_RESULT = "Close Session Result              >";
const std::string Messages::STR_LOGAPP_MSG_JOB_DELETED = "Job deleted from spooler";
const std::string Messages::STR_LOGAPP_MSG_PASS = "Pass";
const std::string Messages::STR_LOGAPP_MSG_FAIL = "Failed";
const std::string Messages::STR_LOGAPP_INFO_UE_DELETING_JOB = "Job in deleting state in spooler";
const std::string Messages::STR_LOGAPP_INFO_UE_END = "Notification ended: ";
const std::string Messages::STR_LOGAPP_INFO_UE_NOTIFICATION_SEND = "Notification sent: ";
const std::string Messages::STR_LOGAPP_INFO_UE_USER_ACTION = "Notification action: ";
const std::string Messages::STR_LOGAPP_ACTIONMSG_001 = "No communication with Printer";
const std::string Messages::STR_LOGAPP_ACTIONMSG_002 = "(Automatic) action recover";
const std::string Messages::STR_LOGAPP_ACTIONMSG_003 = "(Automatic) Retry  job";
const std::string Messages::STR_LOGAPP_ACTIONMSG_004 =
    "(Automatic) Cancel job because job in deleting state in spooler";
const std::string Messages::STR_LOGAPP_ACTIONMSG_005 = "(Manual) Cancel job";
const std::string Messages::STR_LOGAPP_ACTIONMSG_006 = "(Manual) Retry  job";
const std::string Messages::STR_LOGAPP_ACTIONMSG_007 = "(Manual) Ok";

} // namespace nuvcore::reporting
