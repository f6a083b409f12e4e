#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace nuvtest {

// True on the CI machine (CI=true), where root, network namespaces and the
// private cupsd are always available: a test that cannot have them there
// has a broken fixture and must fail rather than skip.
inline bool runningInCi()
{
    const char* ci = std::getenv("CI");
    return ci != nullptr && std::strcmp(ci, "true") == 0;
}

} // namespace nuvtest

// Skips the current test with the reason outside CI, fails it in CI.
// Use only in a test body or SetUp (it returns from the enclosing function).
#define NUVTEST_SKIP_UNLESS_CI(reason)                                                                       \
    do {                                                                                                     \
        if (::nuvtest::runningInCi()) {                                                                      \
            GTEST_FAIL() << "fixture unavailable on the CI machine: " << (reason);                           \
        }                                                                                                    \
        GTEST_SKIP() << (reason);                                                                            \
    } while (false)
