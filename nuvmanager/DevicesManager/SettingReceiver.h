#pragma once

#include "GenericInfos.h"

// An object bound to a printer's settings that can take one delivery of a
// type's cached infos at once: the connected widgets and objects, whose get
// slot of that type it calls. An infos handler hands its cache to the object
// that asked, when the cache is already valid.
class SettingReceiver
{
public:
    virtual ~SettingReceiver();

    // Calls the get slot of `type` with `infos`; false, and nothing called,
    // when the object has no get slot for the type.
    virtual bool deliverSetting(GenericInfos::InfosType type, const GenericInfos& infos) = 0;
};
