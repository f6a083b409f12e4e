#pragma once

// The kinds of infos handler, by the numbers the configuration table stores.
// InfosHandler derives from this, so they read InfosHandler::ASK_HANDLER and
// so on; the table uses them before the handler classes exist.
struct InfosHandlerKinds
{
    enum InfosHandlerType : int
    {
        ASK_HANDLER = 0,
        FIXED_HANDLER = 1,
        NOT_CACHED_HANDLER = 2,
        SETTING_HANDLER = 3,
        QSETTING_HANDLER = 4,
    };
};
