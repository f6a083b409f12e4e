#include "utils/settingstables/CorvelSettings.h"
#include "utils/settingstables/SettingsTables.h"

namespace nuvara {

// The other Corvel variants and a partner-branded Corvel (8, 9, 10): the same
// rows as corvelSettings, made afresh.
void buildCorvelLikeSettings()
{
    corvelVariantSettings = toMap(corvelRows());
}

} // namespace nuvara
