#pragma once

#include <string>

namespace nuvcore::reporting {

// The texts of the print log, whose fields are joined by SEPARATOR. The runs
// of spaces inside them are the log's column layout.
class Messages
{
public:
    static const std::string STR_LOGAPP_HEADER;
    static const std::string STR_LOGAPP_START;
    static const std::string STR_LOGAPP_END;
    static const std::string SEPARATOR;
    static const std::string STR_LOGAPP_CHECKPOINT;
    static const std::string STR_LOGAPP_CHECK_POINT_REQUEST;
    static const std::string STR_LOGAPP_CHECK_POINT_RESULT;
    static const std::string STR_LOGAPP_INFO_CHECKPOINT;
    static const std::string STR_LOGAPP_OPEN_SESSION_REQUEST;
    static const std::string STR_LOGAPP_OPEN_SESSION_RESULT;
    static const std::string STR_LOGAPP_CLOSE_SESSION_REQUEST;
    static const std::string STR_LOGAPP_CLOSE_SESSION_RESULT;
    static const std::string STR_LOGAPP_MSG_JOB_DELETED;
    static const std::string STR_LOGAPP_MSG_PASS;
    static const std::string STR_LOGAPP_MSG_FAIL;
    static const std::string STR_LOGAPP_INFO_UE_DELETING_JOB;
    static const std::string STR_LOGAPP_INFO_UE_END;
    static const std::string STR_LOGAPP_INFO_UE_NOTIFICATION_SEND;
    static const std::string STR_LOGAPP_INFO_UE_USER_ACTION;
    static const std::string STR_LOGAPP_ACTIONMSG_001;
    static const std::string STR_LOGAPP_ACTIONMSG_002;
    static const std::string STR_LOGAPP_ACTIONMSG_003;
    static const std::string STR_LOGAPP_ACTIONMSG_004;
    static const std::string STR_LOGAPP_ACTIONMSG_005;
    static const std::string STR_LOGAPP_ACTIONMSG_006;
    static const std::string STR_LOGAPP_ACTIONMSG_007;
};

} // namespace nuvcore::reporting
