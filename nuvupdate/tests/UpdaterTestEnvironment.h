#pragma once

#include <nuvtest/TestRoot.h>

#include <string>

// The tests' private NUVARA_ROOT, made once for the test program with its
// offscreen application; the preferences file and the log folder lie in it.
const nuvtest::TestRoot& testRoot();
