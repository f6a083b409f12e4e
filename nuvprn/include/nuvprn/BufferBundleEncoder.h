#pragma once

// The processor's bundle encoder, for programs that also see the core's
// bundle headers under the same relative name.
#include <nuvprn/bundle/BufferBundleEncoder.h>
