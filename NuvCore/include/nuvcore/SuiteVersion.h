#pragma once

// The suite's version, set once for the whole build by the top CMakeLists.txt
// (the project's version; the definitions are generated from it): every
// program reports it and the Debian package carries it. Not the device
// library's own version (nuvara_version()).
namespace nuvcore::suite {

// "9.4.0": the version without its build number.
extern const char kVersion[];
// "33906": the build number.
extern const char kBuild[];
// "9.4.0.33906": both.
extern const char kFullVersion[];

} // namespace nuvcore::suite
