#pragma once

#include <QString>

class DeviceContext;
class GenericSettingInfos;
class IntSettingInfos;
class StringSettingInfos;

// The read and write steps of the printer-kept integer and text settings,
// on the value holder of the calling request (30000 ms per command). The
// reads return whether the printer answered the command; every write returns
// whether the printer acknowledged it, so that a refused value ends as a
// failed request and its handler and page learn of the refusal.

// The write of every printer-kept setting: sends the command; the holder
// carries its value and the result is true exactly when the reply is "OK"
// (case-sensitive). Anything else, or no answer, is a failed write.
bool SettingInfosSetCommand(GenericSettingInfos& holder, const QString& command, DeviceContext& context);

// An answered reply that is a base-10 integer within 32 bits becomes the
// value with the value-valid flag set; any other answered reply gives -1
// with the flag clear. Without an answer the holder is left as it was.
bool IntSettingInfosGetCommand(IntSettingInfos& holder, const QString& command, DeviceContext& context);
// SettingInfosSetCommand for an integer setting.
bool IntSettingInfosSetCommand(IntSettingInfos& holder, const QString& command, DeviceContext& context);
// The reply (empty without an answer) becomes the value; the flag is set
// when the command was answered.
bool StringSettingInfosGetCommand(StringSettingInfos& holder, const QString& command, DeviceContext& context);

// The lamination module settings, module 1 or 2; `front` chooses the
// front (1) or back (2) key of the speeds and temperatures. The reads return
// whether the printer answered, the writes whether it acknowledged.
bool LaminationSpeedSettingInfosGetRequest(IntSettingInfos& holder, int module, bool front,
                                           DeviceContext& context);
bool LaminationSpeedSettingInfosSetRequest(IntSettingInfos& holder, int module, bool front,
                                           DeviceContext& context);
bool LaminationTempSettingInfosGetRequest(IntSettingInfos& holder, int module, bool front,
                                          DeviceContext& context);
bool LaminationTempSettingInfosSetRequest(IntSettingInfos& holder, int module, bool front,
                                          DeviceContext& context);
bool LaminationPosSettingInfosGetRequest(IntSettingInfos& holder, int module, DeviceContext& context);
bool LaminationPosSettingInfosSetRequest(IntSettingInfos& holder, int module, DeviceContext& context);
bool LaminationRibbonTypeSettingInfosGetRequest(StringSettingInfos& holder, int module,
                                                DeviceContext& context);
// Writes nothing: a module's ribbon type is the laminator's own.
bool LaminationRibbonTypeSettingInfosSetRequest(StringSettingInfos& holder, int module,
                                                DeviceContext& context);
bool LaminationModeSettingInfosGetRequest(StringSettingInfos& holder, int module, DeviceContext& context);
// A mode text that could end the command's field (isSafeCommandValue) is
// not sent: false with the flag clear.
bool LaminationModeSettingInfosSetRequest(StringSettingInfos& holder, int module, DeviceContext& context);
