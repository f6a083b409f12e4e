#include <nuvcore/slice/SliceNames.h>

#include <cstddef>

namespace nuvcore::slice {

namespace sliceNames {
const std::string TrivialSlice = "TrivialSlice";
const std::string TestSlice = "TestSlice";
const std::string DevicesSlice = "DevicesSlice";
const std::string DeviceSlice = "DeviceSlice";
const std::string PrintSlice = "PrintSlice";
const std::string ResourceSlice = "ResourceSlice";
const std::string ServerSlice = "ServerSlice";
const std::string ReportingSlice = "ReportingSlice";
const std::string MontaroSlice = "MontaroSlice";
} // namespace sliceNames

const std::string sliceMethodSeparator = ".";

std::string fullMethodName(const std::string& sliceName, const std::string& methodName)
{
    return sliceName + sliceMethodSeparator + methodName;
}

namespace {

struct NamedMethod
{
    const char* slice;
    const char* method;
    SliceMethodType id;
};

std::map<std::string, SliceMethodType> initSliceMethodIds()
{
    // Ids 27 and 60 to 65 are left out on purpose: they are pushed by number.
    const NamedMethod methods[] = {
        {"TrivialSlice", "Echo", TrivialSlice_Echo},
        {"TestSlice", "DevicesListEvt", TestSlice_DevicesListEvt},
        {"TestSlice", "DevicesTestCom1", TestSlice_DevicesTestCom1},
        {"TestSlice", "DevicesTestCom2", TestSlice_DevicesTestCom2},
        {"TestSlice", "DevicesTestCom3", TestSlice_DevicesTestCom3},
        {"TestSlice", "DevicesTestCom4", TestSlice_DevicesTestCom4},
        {"DevicesSlice", "Start", DevicesSlice_Start},
        {"DevicesSlice", "Stop", DevicesSlice_Stop},
        {"DevicesSlice", "Restart", DevicesSlice_Restart},
        {"DevicesSlice", "Add", DevicesSlice_Add},
        {"DevicesSlice", "Remove", DevicesSlice_Remove},
        {"DevicesSlice", "GetList", DevicesSlice_GetList},
        {"DevicesSlice", "RegisterObs", DevicesSlice_RegisterObs},
        {"DevicesSlice", "UnregisterObs", DevicesSlice_UnregisterObs},
        {"DevicesSlice", "UpdateManagedModeState", DevicesSlice_UpdateManagedModeState},
        {"DevicesSlice", "GetDeviceData", DevicesSlice_GetDeviceData},
        {"DevicesSlice", "GetNotifInfo", DevicesSlice_GetNotifInfo},
        {"DeviceSlice", "Start", DeviceSlice_Start},
        {"DeviceSlice", "Stop", DeviceSlice_Stop},
        {"DeviceSlice", "Restart", DeviceSlice_Restart},
        {"DeviceSlice", "Notify", DeviceSlice_Notify},
        {"DeviceSlice", "Mcl_Open", DeviceSlice_Mcl_Open},
        {"DeviceSlice", "Mcl_Close", DeviceSlice_Mcl_Close},
        {"DeviceSlice", "Mcl_Claim", DeviceSlice_Mcl_Claim},
        {"DeviceSlice", "Mcl_Release", DeviceSlice_Mcl_Release},
        {"DeviceSlice", "Mcl_Send", DeviceSlice_Mcl_Send},
        {"DeviceSlice", "Mcl_GetSessionsList", DeviceSlice_Mcl_GetSessionsList},
        {"DeviceSlice", "InfCol_Refresh", DeviceSlice_InfCol_Refresh},
        {"DeviceSlice", "InfCol_Get", DeviceSlice_InfCol_Get},
        {"DeviceSlice", "Status_Refresh", DeviceSlice_Status_Refresh},
        {"DeviceSlice", "Status_Get", DeviceSlice_Status_Get},
        {"DeviceSlice", "State_Refresh", DeviceSlice_State_Refresh},
        {"DeviceSlice", "State_Get", DeviceSlice_State_Get},
        {"DeviceSlice", "Mgmt_Refresh", DeviceSlice_Mgmt_Refresh},
        {"DeviceSlice", "Opt_IsPresent", DeviceSlice_Opt_IsPresent},
        {"DeviceSlice", "SettingsRules_Apply", DeviceSlice_SettingsRules_Apply},
        {"DeviceSlice", "UpdateState", DeviceSlice_UpdateState},
        {"DeviceSlice", "PrintObserver_Start", DeviceSlice_PrintObserver_Start},
        {"DeviceSlice", "PrintObserver_Stop", DeviceSlice_PrintObserver_Stop},
        {"PrintSlice", "GetJobsList", PrintSlice_GetJobsList},
        {"PrintSlice", "RegisterObs", PrintSlice_RegisterObs},
        {"PrintSlice", "UnregisterObs", PrintSlice_UnregisterObs},
        {"PrintSlice", "AddJob", PrintSlice_AddJob},
        {"PrintSlice", "RemoveJob", PrintSlice_RemoveJob},
        {"PrintSlice", "GetJobId", PrintSlice_GetJobId},
        {"PrintSlice", "SetOptions", PrintSlice_SetOptions},
        {"PrintSlice", "SetBitmap", PrintSlice_SetBitmap},
        {"PrintSlice", "SetOverlay", PrintSlice_SetOverlay},
        {"PrintSlice", "SetBlack", PrintSlice_SetBlack},
        {"PrintSlice", "SetUv", PrintSlice_SetUv},
        {"PrintSlice", "SetMagneticData", PrintSlice_SetMagneticData},
        {"PrintSlice", "SetPassthroughData", PrintSlice_SetPassthroughData},
        {"PrintSlice", "SetTextRectangle", PrintSlice_SetTextRectangle},
        {"PrintSlice", "SetPublicDevmode", PrintSlice_SetPublicDevmode},
        {"PrintSlice", "PrintFace", PrintSlice_PrintFace},
        {"PrintSlice", "SetColorProfile", PrintSlice_SetColorProfile},
        {"PrintSlice", "GetUnexpectedEvent", PrintSlice_GetUnexpectedEvent},
        {"PrintSlice", "SetUnexpectedEventAction", PrintSlice_SetUnexpectedEventAction},
        {"ResourceSlice", "Notify", ResourceSlice_Notify},
        {"ServerSlice", "StartRequestTcpServer", ServerSlice_StartRequestTcpServer},
        {"ServerSlice", "StopRequestTcpServer", ServerSlice_StopRequestTcpServer},
        {"ServerSlice", "IsRequestTcpServerStarted", ServerSlice_IsRequestTcpServerStarted},
        {"ServerSlice", "GetRequestTcpParam", ServerSlice_GetRequestTcpParam},
        {"ServerSlice", "SetRequestTcpParam", ServerSlice_SetRequestTcpParam},
        {"ServerSlice", "StartRequestIpcServer", ServerSlice_StartRequestIpcServer},
        {"ServerSlice", "StopRequestIpcServer", ServerSlice_StopRequestIpcServer},
        {"ServerSlice", "IsRequestIpcServerStarted", ServerSlice_IsRequestIpcServerStarted},
        {"ServerSlice", "GetRequestIpcParam", ServerSlice_GetRequestIpcParam},
        {"ServerSlice", "SetRequestIpcParam", ServerSlice_SetRequestIpcParam},
        {"ServerSlice", "StartResourceIpcServer", ServerSlice_StartResourceIpcServer},
        {"ServerSlice", "StopResourceIpcServer", ServerSlice_StopResourceIpcServer},
        {"ServerSlice", "IsResourceIpcServerStarted", ServerSlice_IsResourceIpcServerStarted},
        {"ServerSlice", "GetResourceIpcParam", ServerSlice_GetResourceIpcParam},
        {"ServerSlice", "SetResourceIpcParam", ServerSlice_SetResourceIpcParam},
        {"ReportingSlice", "LogPrintEvent", ReportingSlice_LogPrintEvent},
        {"MontaroSlice", "Rfid_SendCommand", MontaroSlice_Rfid_SendCommand},
        {"MontaroSlice", "Rfid_UpdateFw", MontaroSlice_Rfid_UpdateFw},
        {"MontaroSlice", "Laminator_SendCommand", MontaroSlice_Laminator_SendCommand},
        {"MontaroSlice", "Laminator_UpdateFw", MontaroSlice_Laminator_UpdateFw},
        {"MontaroSlice", "Printer_UpdateFw", MontaroSlice_Printer_UpdateFw},
        {"MontaroSlice", "Printer_ICEncode", MontaroSlice_Printer_ICEncode},
        {"MontaroSlice", "Printer_NotifyICEncodingEnd", MontaroSlice_Printer_NotifyICEncodingEnd},
        {"MontaroSlice", "Printer_Eject", MontaroSlice_Printer_Eject},
        {"MontaroSlice", "Printer_MagEncode", MontaroSlice_Printer_MagEncode},
        {"MontaroSlice", "Printer_MagRead", MontaroSlice_Printer_MagRead},
    };
    std::map<std::string, SliceMethodType> ids;
    for (const NamedMethod& m : methods)
        ids.emplace(std::string(m.slice) + "." + m.method, m.id);
    return ids;
}

// Built during static initialisation so that the table is complete before
// any thread of the service starts.
[[maybe_unused]] const std::map<std::string, SliceMethodType>& table = sliceMethodIds();

} // namespace

const std::map<std::string, SliceMethodType>& sliceMethodIds()
{
    static const std::map<std::string, SliceMethodType> ids = initSliceMethodIds();
    return ids;
}

bool findSliceMethodId(const std::string& fullName, SliceMethodType* id)
{
    const auto& ids = sliceMethodIds();
    auto it = ids.find(fullName);
    if (it == ids.end())
        return false;
    *id = it->second;
    return true;
}

} // namespace nuvcore::slice
