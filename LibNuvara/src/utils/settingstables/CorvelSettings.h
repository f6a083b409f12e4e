#pragma once

#include <nuvara/settings/Setting.h>

#include <list>

namespace nuvara {

// The rows of the Corvel family, shared by corvelSettings and
// corvelVariantSettings: each builder makes its own copy.
std::list<Setting> corvelRows();

} // namespace nuvara
