#include "utils/settingstables/SettingsTables.h"

// The builders whose tables are not typed in yet: each leaves its table empty,
// so that ByModel treats its models as models without a table. Delete a body
// here when its table file is added.

namespace nuvara {

} // namespace nuvara
