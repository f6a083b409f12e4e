#pragma once

#include <cstdint>

// What a manager tells the event dispatcher; the dispatcher decides from the
// value what to pull from whom and whom to call.
enum NotificationEvent : std::int32_t
{
    PRINTERS_INFO_UPDATED = 0,
    USER_ACTION_CHOSEN = 1,
    SEND_COMMAND_REQUEST = 2,
    SEND_COMMAND_RESPONSE = 3,
    STATUS_REQUEST = 4,
    SCAN_REQUEST = 5,
    SCAN_RESPONSE = 6,
    STATUS_RESPONSE = 7,
};

// The largest value the dispatcher routes; anything above is ignored.
constexpr std::int32_t kLastNotificationEvent = STATUS_RESPONSE;
