/*
 * Supplies the one out-of-line definition of DeviceDesc's defaulted destructor.
 */
#include <nuvara/com/DeviceDesc.h>

namespace nuvara {

DeviceDesc::~DeviceDesc() = default;

} // namespace nuvara
