#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace nuvara {

// The driver side's and the CUPS queue's words for some keys and values, by
// setting key name. Fixed tables, built on first use; lookups are exact.

// The keys whose values carry drvValueMarker() on the driver side.
const std::set<std::string>& drvMarkedKeys();
// "VAL".
const std::string& drvValueMarker();

// CUPS option names (and PPD keywords) that differ from the key name.
const std::map<std::string, std::string>& cupsOptionNames();

// Pairs of (setting value, CUPS value), in order, for the keys whose CUPS
// values differ from their setting values.
using CupsValueList = std::vector<std::pair<std::string, std::string>>;
const std::map<std::string, CupsValueList>& cupsValueLists();

} // namespace nuvara
