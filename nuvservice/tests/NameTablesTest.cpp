/*
 * Compares the string constants of the nuvcore classes with the literal texts expected of them, so
 * a changed key, counter name or log text fails here first. A test builds a table that pairs the
 * address of a constant with its text and hands it to one helper, which does the comparing. The
 * tests share no state and can run in any order.
 */
#include <nuvcore/device/IMclStream.h>
#include <nuvcore/print/Global.h>
#include <nuvcore/reporting/Messages.h>
#include <nuvcore/type/DeviceDataManagerFactory.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Texts = std::vector<std::pair<const std::string*, const char*>>;

// Takes addresses, so a row refers to the library's own constant and not to a copy. The pointers
// are dereferenced unchecked, so a row must name a real object.
void expectTexts(const Texts& texts)
{
    // A std::string compared with a const char* compares contents, case and spaces included.
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports the other wrong rows too.
    // The reported line is this one, so the row has to be found by its expected text.
    for (const auto& [member, text] : texts)
        EXPECT_EQ(*member, text);
}

} // namespace

TEST(NameTables, DeviceData)
{
    using D = nuvcore::type::DeviceDataManagerFactory;
    // Two constants are expected to read "Unknown", one for the type and one for the port type, so
    // a failure showing that text can come from either row.
    expectTexts({
        {&D::_cstIDeviceDataKeyType, "Type"},
        {&D::_cstIDeviceDataKeyURI, "URI"},
        {&D::_cstIDeviceDataKeyPType, "PortType"},
        {&D::_cstIDeviceDataKeyPName, "PortName"},
        {&D::_cstIDeviceDataKeyId, "Id"},
        {&D::_cstIDeviceDataKeyDrvName, "DriverName"},
        {&D::_cstIDeviceDataKeyLclPName, "LclPortName"},
        {&D::_cstIDeviceDataKeyName, "Name"},
        {&D::_cstIDeviceDataKeyDisplayName, "DisplayName"},
        {&D::_cstIDeviceDataKeyManagedModeState, "ManagedModeState"},
        {&D::_cstIDeviceDataKeyTypeValueUnknown, "Unknown"},
        {&D::_cstIDeviceDataKeyTypeValueTrivial, "Trivial"},
        {&D::_cstIDeviceDataKeyTypeValueStdNuvara, "StdNuvara"},
        {&D::_cstIDeviceDataKeyTypeValueMontaro, "Montaro"},
        {&D::_cstIDeviceDataKeyPTypeValueUnknown, "Unknown"},
        {&D::_cstIDeviceDataKeyPTypeValueUSB, "USB"},
        {&D::_cstIDeviceDataKeyPTypeValueIP, "IP"},
        {&D::_cstIDeviceDataKeyPTypeValueFILE, "FILE"},
        {&D::_cstIDeviceDataKeyManagedModeStateStateValueEnabled, "Enabled"},
        {&D::_cstIDeviceDataKeyManagedModeStateStateValueDisabled, "Disabled"},
    });
    // Case counts: the device data value has a capital M, while the definition table rows read in
    // MontaroSweep.h name the family "montaro". Code that matches one against the other has to
    // convert the case first.
    EXPECT_NE(D::_cstIDeviceDataKeyTypeValueMontaro, "montaro");
}

// The texts cannot be derived from the member names: POWER_SUPPLY_DEF_COUNTER holds
// "powerSupplyCounter" and JOB_ADDITIONAL_INFO1 holds "Info1".
TEST(NameTables, JobDataAndUnexpectedEventRecord)
{
    using G = nuvcore::print::Global;
    // The counter texts are the keys under which the evaluator tests fill their records, such as
    // "ribbonLowCounter". The spelling "cleanning" is part of the key; correcting it on one side
    // only would make the lookup miss the stored counter.
    expectTexts({
        {&G::_cstIJobDataManagerKeyDeviceName, "DeviceName"},
        {&G::_cstIJobDataManagerKeyTRMXJobId, "TRMXJobId"},
        {&G::_cstIJobDataManagerKeyOsJobId, "OsJobId"},
        {&G::JOB_COMPUTER_NAME, "ComputerName"},
        {&G::JOB_USER_NAME, "UserName"},
        {&G::JOB_DOCUMENT_NAME, "DocumentName"},
        {&G::JOB_DRIVER_NAME, "DriverName"},
        {&G::JOB_ADDITIONAL_INFO1, "Info1"},
        {&G::JOB_ADDITIONAL_INFO2, "Info2"},
        {&G::JOB_UE_DESCRIPTION, "UnexpectedEventDescription"},
        {&G::RIBBON_LOW_COUNTER, "ribbonLowCounter"},
        {&G::FEEDER_NEAR_EMPTY_COUNTER, "feederNearEmptyCounter"},
        {&G::WRONG_ZONE_ALERT_COUNTER, "wrongZoneAlertCounter"},
        {&G::WRONG_ZONE_RIBBON_COUNTER, "wrongZoneRibbonCounter"},
        {&G::UNKNOWN_RIBBON2_COUNTER, "unknownRibbon2Counter"},
        {&G::CLEANNIN_ADVANCED_COUNTER, "cleanningAdvCounter"},
        {&G::CLEANNING_COUNTER, "cleanningCounter"},
        {&G::CLEAN_2nd_PASS_COUNTER, "clean2ndPassCounter"},
        {&G::LAMINATE_LOW_COUNTER, "laminateLowCounter"},
        {&G::POWER_SUPPLY_DEF_COUNTER, "powerSupplyCounter"},
        {&G::WRONG_ZONE_CLEAR_ALERT_COUNTER, "wrongZoneClearAlertCounter"},
        {&G::WRONG_ZONE_CLEAR_COUNTER, "wrongZoneClearCounter"},
        {&G::CLEAR_LOW_COUNTER, "clearLowCounter"},
        {&G::LAMI_CLEANING_COUNTER, "lamiCleaningCounter"},
        {&G::RIBBON_LOW_PERIOD, "ribbonLowPeriod"},
        {&G::FEEDER_NEAR_EMPTY_PERIOD, "feederNearEmptyPeriod"},
        {&G::LAMINATE_LOW_PERIOD, "laminateLowPeriod"},
        {&G::POWER_SUPPLY_DEF_PERIOD, "powerSupplyPeriod"},
        {&G::CLEAR_LOW_PERIOD, "clearLowPeriod"},
        {&G::UE_BUNDLE_VALUES_SEP, "="},
        {&G::UE_BUNDLE_KEYS_SEP, ";"},
        {&G::UE_BUNDLE_ID_PREFIX, "$INT_UE_COUNTER_ID_"},
    });
}

// Spaces are part of these texts. The four session texts are padded so that their closing ">"
// falls in the same column, and the request and result endings of a checkpoint have equal length
// for the same reason.
TEST(NameTables, PrintLogTexts)
{
    using M = nuvcore::reporting::Messages;
    // The header separates its eight column titles with the same ">" that SEPARATOR holds, so the
    // two have to change together. Both "Retry  job" messages have two spaces, unlike "Cancel
    // job"; an editor that collapses them breaks the comparison.
    expectTexts({
        {&M::STR_LOGAPP_HEADER,
         "Message>Printer Name>Job Name>Job ID>Job Computer Name>Job User Name>Status>RawStatus"},
        {&M::STR_LOGAPP_START, "Start Print Log Service -------->>>>>>>"},
        {&M::STR_LOGAPP_END, "End   Print Log Service-------->>>>>>>"},
        {&M::SEPARATOR, ">"},
        {&M::STR_LOGAPP_CHECKPOINT, "Card Checkpoint("},
        {&M::STR_LOGAPP_CHECK_POINT_REQUEST, ")  Request>"},
        {&M::STR_LOGAPP_CHECK_POINT_RESULT, ")  Result >"},
        {&M::STR_LOGAPP_INFO_CHECKPOINT, "Card Checkpoint            Info   >"},
        {&M::STR_LOGAPP_OPEN_SESSION_REQUEST, "Open Session Request              >"},
        {&M::STR_LOGAPP_OPEN_SESSION_RESULT, "Open Session Result               >"},
        {&M::STR_LOGAPP_CLOSE_SESSION_REQUEST, "Close Session Request             >"},
        {&M::STR_LOGAPP_CLOSE_SESSION_RESULT, "Close Session Result              >"},
        {&M::STR_LOGAPP_MSG_JOB_DELETED, "Job deleted from spooler"},
        {&M::STR_LOGAPP_MSG_PASS, "Pass"},
        {&M::STR_LOGAPP_MSG_FAIL, "Failed"},
        {&M::STR_LOGAPP_INFO_UE_DELETING_JOB, "Job in deleting state in spooler"},
        {&M::STR_LOGAPP_INFO_UE_END, "Notification ended: "},
        {&M::STR_LOGAPP_INFO_UE_NOTIFICATION_SEND, "Notification sent: "},
        {&M::STR_LOGAPP_INFO_UE_USER_ACTION, "Notification action: "},
        {&M::STR_LOGAPP_ACTIONMSG_001, "No communication with Printer"},
        {&M::STR_LOGAPP_ACTIONMSG_002, "(Automatic) action recover"},
        {&M::STR_LOGAPP_ACTIONMSG_003, "(Automatic) Retry  job"},
        {&M::STR_LOGAPP_ACTIONMSG_004, "(Automatic) Cancel job because job in deleting state in spooler"},
        {&M::STR_LOGAPP_ACTIONMSG_005, "(Manual) Cancel job"},
        {&M::STR_LOGAPP_ACTIONMSG_006, "(Manual) Retry  job"},
        {&M::STR_LOGAPP_ACTIONMSG_007, "(Manual) Ok"},
    });
}

// These texts name parameters, so code that passes one by its literal text instead of the constant
// depends on the exact spelling checked here.
TEST(NameTables, StreamContextParameters)
{
    using S = nuvcore::device::IMclStream;
    expectTexts({
        {&S::_CstSendActionCmdTimeoutCtxParamToken, "CmdTimeout"},
        {&S::_CstSendActionRetryCtxParamToken, "RetryReadStatus"},
        {&S::_CstSendActionForceCtxParamToken, "ForceReadStatus"},
    });
}
