/*
 * Checks the table that turns a full method name such as "DevicesSlice.Start" into the numeric id
 * pushed between slices. A hand-typed list of names and ids is compared with the table in both
 * directions, by size and by lookup, so an added, lost, renamed or renumbered method fails a test.
 * The other tests cover ids that have no name, names that almost match, and the slice name
 * constants with the function that joins them to a method.
 */
#include <nuvcore/slice/SliceNames.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace nuvcore::slice;

namespace {

// Every named method with its id, typed from the method list.
const std::vector<std::pair<std::string, int>>& expectedMethods()
{
    // The ids run from 0 to 91, which is 92 values; 27 and 60 to 65 are absent, which leaves the
    // 85 entries counted below. A new method needs a row here and a new count in both size checks.
    static const std::vector<std::pair<std::string, int>> methods = {
        {"TrivialSlice.Echo", 0},
        {"TestSlice.DevicesListEvt", 1},
        {"TestSlice.DevicesTestCom1", 2},
        {"TestSlice.DevicesTestCom2", 3},
        {"TestSlice.DevicesTestCom3", 4},
        {"TestSlice.DevicesTestCom4", 5},
        {"DevicesSlice.Start", 6},
        {"DevicesSlice.Stop", 7},
        {"DevicesSlice.Restart", 8},
        {"DevicesSlice.Add", 9},
        {"DevicesSlice.Remove", 10},
        {"DevicesSlice.GetList", 11},
        {"DevicesSlice.RegisterObs", 12},
        {"DevicesSlice.UnregisterObs", 13},
        {"DevicesSlice.UpdateManagedModeState", 14},
        {"DevicesSlice.GetDeviceData", 15},
        {"DevicesSlice.GetNotifInfo", 16},
        {"DeviceSlice.Start", 17},
        {"DeviceSlice.Stop", 18},
        {"DeviceSlice.Restart", 19},
        {"DeviceSlice.Notify", 20},
        {"DeviceSlice.Mcl_Open", 21},
        {"DeviceSlice.Mcl_Close", 22},
        {"DeviceSlice.Mcl_Claim", 23},
        {"DeviceSlice.Mcl_Release", 24},
        {"DeviceSlice.Mcl_Send", 25},
        {"DeviceSlice.Mcl_GetSessionsList", 26},
        {"DeviceSlice.InfCol_Refresh", 28},
        {"DeviceSlice.InfCol_Get", 29},
        {"DeviceSlice.Status_Refresh", 30},
        {"DeviceSlice.Status_Get", 31},
        {"DeviceSlice.State_Refresh", 32},
        {"DeviceSlice.State_Get", 33},
        {"DeviceSlice.Mgmt_Refresh", 34},
        {"DeviceSlice.Opt_IsPresent", 35},
        {"DeviceSlice.SettingsRules_Apply", 36},
        {"DeviceSlice.UpdateState", 37},
        {"DeviceSlice.PrintObserver_Start", 38},
        {"DeviceSlice.PrintObserver_Stop", 39},
        {"PrintSlice.GetJobsList", 40},
        {"PrintSlice.RegisterObs", 41},
        {"PrintSlice.UnregisterObs", 42},
        {"PrintSlice.AddJob", 43},
        {"PrintSlice.RemoveJob", 44},
        {"PrintSlice.GetJobId", 45},
        {"PrintSlice.SetOptions", 46},
        {"PrintSlice.SetBitmap", 47},
        {"PrintSlice.SetOverlay", 48},
        {"PrintSlice.SetBlack", 49},
        {"PrintSlice.SetUv", 50},
        {"PrintSlice.SetMagneticData", 51},
        {"PrintSlice.SetPassthroughData", 52},
        {"PrintSlice.SetTextRectangle", 53},
        {"PrintSlice.SetPublicDevmode", 54},
        {"PrintSlice.PrintFace", 55},
        {"PrintSlice.SetColorProfile", 56},
        {"PrintSlice.GetUnexpectedEvent", 57},
        {"PrintSlice.SetUnexpectedEventAction", 58},
        {"ResourceSlice.Notify", 59},
        {"ServerSlice.StartRequestTcpServer", 66},
        {"ServerSlice.StopRequestTcpServer", 67},
        {"ServerSlice.IsRequestTcpServerStarted", 68},
        {"ServerSlice.GetRequestTcpParam", 69},
        {"ServerSlice.SetRequestTcpParam", 70},
        {"ServerSlice.StartRequestIpcServer", 71},
        {"ServerSlice.StopRequestIpcServer", 72},
        {"ServerSlice.IsRequestIpcServerStarted", 73},
        {"ServerSlice.GetRequestIpcParam", 74},
        {"ServerSlice.SetRequestIpcParam", 75},
        {"ServerSlice.StartResourceIpcServer", 76},
        {"ServerSlice.StopResourceIpcServer", 77},
        {"ServerSlice.IsResourceIpcServerStarted", 78},
        {"ServerSlice.GetResourceIpcParam", 79},
        {"ServerSlice.SetResourceIpcParam", 80},
        {"ReportingSlice.LogPrintEvent", 81},
        {"MontaroSlice.Rfid_SendCommand", 82},
        {"MontaroSlice.Rfid_UpdateFw", 83},
        {"MontaroSlice.Laminator_SendCommand", 84},
        {"MontaroSlice.Laminator_UpdateFw", 85},
        {"MontaroSlice.Printer_UpdateFw", 86},
        {"MontaroSlice.Printer_ICEncode", 87},
        {"MontaroSlice.Printer_NotifyICEncodingEnd", 88},
        {"MontaroSlice.Printer_Eject", 89},
        {"MontaroSlice.Printer_MagEncode", 90},
        {"MontaroSlice.Printer_MagRead", 91},
    };
    return methods;
}

} // namespace

// Equal sizes together with a successful lookup of every expected name mean that the table has no
// further entries. The first count guards the typed list itself, so that a row lost from it is not
// mistaken for a change in the table.
TEST(SliceNames, TableHoldsExactlyTheNamedMethods)
{
    ASSERT_EQ(expectedMethods().size(), 85u);
    EXPECT_EQ(sliceMethodIds().size(), 85u);
    for (const auto& [name, id] : expectedMethods()) {
        SliceMethodType found = TrivialSlice_Echo;
        // ASSERT stops at the first missing name, because the id in `found` would then be only its
        // starting value. A wrong id is just recorded and the loop goes on to show the others.
        ASSERT_TRUE(findSliceMethodId(name, &found)) << name;
        EXPECT_EQ(static_cast<int>(found), id) << name;
    }
}

// The ids left out of the typed list must be missing from the table under any name, so the test
// collects the ids of all entries and does not try names one by one.
TEST(SliceNames, UnnamedIdsCannotBeReachedByName)
{
    std::set<int> reachable;
    for (const auto& [name, id] : sliceMethodIds())
        reachable.insert(static_cast<int>(id));
    // The gaps in the numbering: one inside the DeviceSlice range and six between
    // ResourceSlice.Notify at 59 and the first ServerSlice method at 66.
    for (int id : {27, 60, 61, 62, 63, 64, 65})
        EXPECT_EQ(reachable.count(id), 0u) << id;
    SliceMethodType found = TrivialSlice_Echo;
    // Names in the usual form that still have no entry; the lookup has to report a miss and not
    // fall back to some id.
    EXPECT_FALSE(findSliceMethodId("DeviceSlice.Mcl_GetHardwareStatus", &found));
    EXPECT_FALSE(findSliceMethodId("ResourceSlice.Resource_Read", &found));
}

TEST(SliceNames, LookUpIsExact)
{
    // Near misses of an existing name: other case in the whole or in one letter, a blank after or
    // before, only the slice, nothing at all, and only the method. A lookup that folded case,
    // trimmed blanks or matched a part would find one of them.
    const char* misses[] = {"devicesslice.start",
                            "DEVICESSLICE.START",
                            "DevicesSlice.start",
                            "DevicesSlice.Start ",
                            " DevicesSlice.Start",
                            "DevicesSlice",
                            "",
                            "Start"};
    for (const char* name : misses) {
        // Starts as Stop, id 7, and not as Start, id 6, which a loose match would deliver. A write
        // on a miss is therefore visible.
        SliceMethodType found = DevicesSlice_Stop;
        EXPECT_FALSE(findSliceMethodId(name, &found)) << '"' << name << '"';
        EXPECT_EQ(found, DevicesSlice_Stop) << "a miss leaves the id alone";
    }
}

TEST(SliceNames, SliceNamesAndJoin)
{
    // The pairs refer to the constants themselves, and comparing a std::string with a literal
    // compares the characters. The spelling matters because these names form the first half of the
    // keys in the table.
    const std::pair<const std::string&, const char*> names[] = {
        {sliceNames::TrivialSlice, "TrivialSlice"}, {sliceNames::TestSlice, "TestSlice"},
        {sliceNames::DevicesSlice, "DevicesSlice"}, {sliceNames::DeviceSlice, "DeviceSlice"},
        {sliceNames::PrintSlice, "PrintSlice"},     {sliceNames::ResourceSlice, "ResourceSlice"},
        {sliceNames::ServerSlice, "ServerSlice"},   {sliceNames::ReportingSlice, "ReportingSlice"},
        {sliceNames::MontaroSlice, "MontaroSlice"},
    };
    for (const auto& [constant, text] : names)
        EXPECT_EQ(constant, text);
    // One dot and nothing else between the parts, so the joined name is a key that the table
    // knows, here the one with id 6.
    EXPECT_EQ(fullMethodName(sliceNames::DevicesSlice, "Start"), "DevicesSlice.Start");
}
