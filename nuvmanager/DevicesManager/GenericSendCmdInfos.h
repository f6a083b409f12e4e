#pragma once

#include "GenericInfos.h"

// The base of the printer command objects: a page sets the parameters on the
// application thread, the command's request writes the results on the infos
// thread, and the object announces the end with its leaf's commandResultDone.
class GenericSendCmdInfos : public GenericInfos
{
    Q_OBJECT

public:
    ~GenericSendCmdInfos() override;

    virtual void emitCommandResultDone() = 0;

    // The answered flag, written by the requests; as a rule: the printer
    // answered.
    bool _commandSent = false;
    // The success flag: the command did what it was asked. The not-cached
    // infos handler sets it from the request's outcome before the object's
    // commandResultDone.
    bool _commandSucceeded = false;

protected:
    GenericSendCmdInfos();
};
