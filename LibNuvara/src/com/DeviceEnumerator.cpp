#include "com/DeviceEnumerator.h"

namespace nuvara {

DeviceEnumerator::~DeviceEnumerator() = default;

} // namespace nuvara
