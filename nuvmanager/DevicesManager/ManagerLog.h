#pragma once

#include <Poco/Message.h>

#include <QString>

// One line on the manager's logger "NuvManager".
void managerLog(Poco::Message::Priority priority, const QString& line);
