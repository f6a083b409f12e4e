#include "utils/settingstables/SettingsTables.h"

// The builders whose tables are not typed in yet: each leaves its table empty,
// so that ByModel treats its models as models without a table. Delete a body
// here when its table file is added.

namespace nuvara {

// Pending table: MontaroSettings.cpp
void buildMontaroSettings() {}

// Pending table: EncoderBaseSettings.cpp
void buildEncoderBaseSettings() {}

// Pending table: MolviSettings.cpp
void buildMolviSettings() {}

// Pending table: HolmaSettings.cpp
void buildHolmaSettings() {}

// Pending table: CorvelSettings.cpp
void buildCorvelSettings() {}

// Pending table: TalmoSettings.cpp
void buildTalmoSettings() {}

// Pending table: FenwaSettings.cpp
void buildFenwaSettings() {}

// Pending table: JarvoAccessSettings.cpp
void buildJarvoAccessSettings() {}

// Pending table: JarvoDuplexSettings.cpp
void buildJarvoDuplexSettings() {}

// Pending table: JarvoFlexSettings.cpp
void buildJarvoFlexSettings() {}

// Pending table: CorvelLikeSettings.cpp
void buildCorvelLikeSettings() {}

// Pending table: Corvel2Settings.cpp
void buildCorvel2Settings() {}

// Pending table: RuklaSettings.cpp
void buildRuklaSettings() {}

// Pending table: Qtx300Settings.cpp
void buildQtx300Settings() {}

// Pending table: Talmo2ClassicSettings.cpp
void buildTalmo2ClassicSettings() {}

// Pending table: Talmo2ExpertSettings.cpp
void buildTalmo2ExpertSettings() {}

// Pending table: Qtx200Settings.cpp
void buildQtx200Settings() {}

} // namespace nuvara
