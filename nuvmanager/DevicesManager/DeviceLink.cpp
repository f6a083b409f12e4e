#include "DeviceLink.h"

DeviceLink::~DeviceLink() = default;
