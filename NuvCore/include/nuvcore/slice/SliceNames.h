#pragma once

#include <nuvcore/slice/SliceMethodType.h>

#include <map>
#include <string>

namespace nuvcore::slice {

// The names under which the slices are registered on the inter-slice bus.
// Compared exactly (case matters).
namespace sliceNames {
extern const std::string TrivialSlice;
extern const std::string TestSlice;
extern const std::string DevicesSlice;
extern const std::string DeviceSlice;
extern const std::string PrintSlice;
extern const std::string ResourceSlice;
extern const std::string ServerSlice;
extern const std::string ReportingSlice;
extern const std::string MontaroSlice;
} // namespace sliceNames

// Joins a slice name and a method name into a full method name.
extern const std::string sliceMethodSeparator;

// "DevicesSlice" and "Start" give "DevicesSlice.Start".
std::string fullMethodName(const std::string& sliceName, const std::string& methodName);

// The process-wide table from full method name to method id: the 85 named
// methods. Complete before main() runs and read-only afterwards, so any
// thread may read it without a lock.
const std::map<std::string, SliceMethodType>& sliceMethodIds();

// Looks a full method name up; false (and *id untouched) for a name that is
// not in the table. Exact, case-sensitive match.
bool findSliceMethodId(const std::string& fullName, SliceMethodType* id);

} // namespace nuvcore::slice
