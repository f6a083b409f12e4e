#include "SettingReceiver.h"

SettingReceiver::~SettingReceiver() = default;
