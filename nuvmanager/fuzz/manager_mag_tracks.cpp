// libFuzzer harness: see nuvmanagerfuzz::magneticTracks in MagneticTracksFuzzTarget.h.
#include "MagneticTracksFuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    nuvmanagerfuzz::magneticTracks(data, size);
    return 0;
}
