// The wizards' tests switch the interface language: each test of the program
// finds the one of before.
#include "LanguageKept.h"

namespace {

[[maybe_unused]] const bool languageKept = LanguageKept::forEachTest();

} // namespace
