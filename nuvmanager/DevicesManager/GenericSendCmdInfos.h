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

    // As a rule: the printer answered.
    bool _commandSent = false;
    // As a rule: the command did what it was asked.
    bool _commandSucceeded = false;

protected:
    GenericSendCmdInfos();
};
