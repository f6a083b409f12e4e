#include <nuvcore/device/IMclStream.h>

namespace nuvcore::device {

const std::string IMclStream::_CstSendActionCmdTimeoutCtxParamToken = "CmdTimeout";
const std::string IMclStream::_CstSendActionRetryCtxParamToken = "RetryReadStatus";
const std::string IMclStream::_CstSendActionForceCtxParamToken = "ForceReadStatus";

} // namespace nuvcore::device
