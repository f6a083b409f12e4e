#pragma once

#include <string>

namespace nuvcore::device {

// A printer input/output stream of the Device slice. A send through it may
// carry a GenericKeyValueList with these parameters: "CmdTimeout" (unsigned
// 32-bit, milliseconds), "RetryReadStatus" and "ForceReadStatus" (bool).
class IMclStream
{
public:
    static const std::string _CstSendActionCmdTimeoutCtxParamToken;
    static const std::string _CstSendActionRetryCtxParamToken;
    static const std::string _CstSendActionForceCtxParamToken;
};

} // namespace nuvcore::device
