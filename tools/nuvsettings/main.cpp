// nuvsettings: get, set, list, import, export and reset a printer's settings.

#include "SettingsTool.h"

#include <nuvcore/Log.h>

int main(int argc, char** argv)
{
    // The device library's own log stays quiet: results go to the terminal.
    nuvcore::Log::get("LibNuvara").setEnabled(false);
    nuvsettings::Action action = nuvsettings::parseArguments(argc, argv);
    return nuvsettings::runMain(action);
}
