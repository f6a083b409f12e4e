#include "utils/settingstables/SettingsTables.h"

// The builders whose tables are not typed in yet: each leaves its table empty,
// so that ByModel treats its models as models without a table. Delete a body
// here when its table file is added.

namespace nuvara {

// Pending table: TavikEssentialSettings.cpp
void buildTavikEssentialSettings() {}

// Pending table: TavikPrimeSettings.cpp
void buildTavikPrimeSettings() {}

// Pending table: TavikMaxSettings.cpp
void buildTavikMaxSettings() {}

// Pending table: Tavik100Settings.cpp
void buildTavik100Settings() {}

// Pending table: Tavik200Settings.cpp
void buildTavik200Settings() {}

// Pending table: Kestro2000Settings.cpp
void buildKestro2000Settings() {}

// Pending table: Kestro500Settings.cpp
void buildKestro500Settings() {}

// Pending table: LaminationModuleSettings.cpp
void buildLaminationModuleSettings() {}

// Pending table: Kivra2Settings.cpp
void buildKivra2Settings() {}

// Pending table: CommonBaseSettings.cpp
void buildCommonBaseSettings() {}

// Pending table: BriscaSettings.cpp
void buildBriscaSettings() {}

} // namespace nuvara
