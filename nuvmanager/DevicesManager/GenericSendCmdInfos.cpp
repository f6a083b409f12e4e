/*
 * Defines the command base's constructor and destructor; both flags start false.
 */
#include "GenericSendCmdInfos.h"

GenericSendCmdInfos::GenericSendCmdInfos() = default;

GenericSendCmdInfos::~GenericSendCmdInfos() = default;
