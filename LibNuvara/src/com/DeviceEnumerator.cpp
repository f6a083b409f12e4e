/*
 * Supplies the one out-of-line definition of DeviceEnumerator's defaulted destructor.
 */
#include <nuvara/com/DeviceEnumerator.h>

namespace nuvara {

DeviceEnumerator::~DeviceEnumerator() = default;

} // namespace nuvara
