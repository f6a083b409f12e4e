#pragma once

#include <nuvcore/Log.h>

// A statement of the manager's logger, written when the returned stream goes:
// NUVMANAGER_LOG(Poco::Message::PRIO_WARNING) << "text";
#define NUVMANAGER_LOG(priority) NUV_LOG("NuvManager", (priority))
// The statement itself, for a line formatted with the logging library's
// placeholders: NUVMANAGER_LINE(Poco::Message::PRIO_DEBUG).log("[%s]", name);
#define NUVMANAGER_LINE(priority) ::nuvcore::LogMessage("NuvManager", (priority), __FILE__, __LINE__)
