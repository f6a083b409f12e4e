#pragma once

class GenericSendCmdInfos;
class NuvRequest;

// The request that sends the command object's printer command, holding the
// caller's very object (borrowed: the request never deletes it); null for an
// object that is not one of the 60 commands.
NuvRequest* createCommandRequest(GenericSendCmdInfos* command);
