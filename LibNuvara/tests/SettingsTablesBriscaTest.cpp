#include "SettingsTableBaseRows.h"
#include "SettingsTableCheck.h"

#include "utils/settingstables/SettingsTables.h"
#include <nuvara/settings/AllSettings.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using settingstablecheck::ExpectedRow;
using settingstablecheck::FamilyCase;
using settingstablerows::kCommonBaseRows;
using settingstablerows::kEncoderBaseRows;

// Every entry of each family's table in builder order: a key alone keeps its
// global definition; a default and allowed values text are the family's own
// (null: the global definition's).

// The Brisca family's own entries, in builder order; IFColorProfileCustom and
// IBColorProfileCustom come twice, as the builder lists them.
const ExpectedRow kBriscaOwnRows[] = {
    {NUVSETTINGS_KEY_Resolution, "DPI600", "DPI600"},
    {NUVSETTINGS_KEY_GColorProfileMode},
    {NUVSETTINGS_KEY_GColorProfile},
    {NUVSETTINGS_KEY_GColorProfileRendering},
    {NUVSETTINGS_KEY_IGColorProfileCustom},
    {NUVSETTINGS_KEY_IGColorProfileContent},
    {NUVSETTINGS_KEY_IFColorProfileCustom},
    {NUVSETTINGS_KEY_IBColorProfileCustom},
    {NUVSETTINGS_KEY_UIColorProfileName},
    {NUVSETTINGS_KEY_GInputTray, "PRINTER", "PRINTER,FEEDER,MANUAL,AUTO"},
    {NUVSETTINGS_KEY_GOutputTray, "PRINTER", "PRINTER,HOPPER,REAR,MANUAL"},
    {NUVSETTINGS_KEY_GRejectBox, "PRINTER", "PRINTER,DEFAULTREJECT,HOPPER,MANUAL"},
    {NUVSETTINGS_KEY_GRibbonType, "RC_YMCK", "RC_YMCK,RC_YMCKK,RC_YMCKI,RC_YMCKKI,RC_YMCFK,RM_KBLACK_R"},
    {NUVSETTINGS_KEY_GDigitalScrambling, "OFF", "ON,OFF"},
    {NUVSETTINGS_KEY_GUvPremium, "ON", "ON,OFF"},
    {NUVSETTINGS_KEY_BUvBrightness, "10", "1,20"},
    {NUVSETTINGS_KEY_BUvContrast, "10", "1,20"},
    {NUVSETTINGS_KEY_FUvBrightness, "10", "1,20"},
    {NUVSETTINGS_KEY_FUvContrast, "10", "1,20"},
    {NUVSETTINGS_KEY_BUvManagement, "NOUV", "NOUV,BMPUV"},
    {NUVSETTINGS_KEY_FUvManagement, "NOUV", "NOUV,BMPUV"},
    {NUVSETTINGS_KEY_BDualDeposite, "OFF", "ON,OFF"},
    {NUVSETTINGS_KEY_FDualDeposite, "OFF", "ON,OFF"},
    {NUVSETTINGS_KEY_IBUvCustom, "uvCustom", nullptr},
    {NUVSETTINGS_KEY_IFUvCustom, "uvCustom", nullptr},
    {NUVSETTINGS_KEY_IBUvContent},
    {NUVSETTINGS_KEY_IFUvContent},
    {NUVSETTINGS_KEY_IFNoTransferAreas, "NONE", nullptr},
    {NUVSETTINGS_KEY_IBNoTransferAreas, "NONE", nullptr},
    {NUVSETTINGS_KEY_IGIQLABC},
    {NUVSETTINGS_KEY_IGIQLABM},
    {NUVSETTINGS_KEY_IGIQLABY},
    {NUVSETTINGS_KEY_IGIQLACC},
    {NUVSETTINGS_KEY_IGIQLACM},
    {NUVSETTINGS_KEY_IGIQLACY},
    {NUVSETTINGS_KEY_IGSendIQLA, "OFF", "ON,OFF"},
    {NUVSETTINGS_KEY_IGDisableAutoEject},
    {NUVSETTINGS_KEY_ISendBlankPanel, "ON", "ON,OFF"},
    {NUVSETTINGS_KEY_IFColorProfile},
    {NUVSETTINGS_KEY_IBColorProfile},
    {NUVSETTINGS_KEY_IFColorProfileMode},
    {NUVSETTINGS_KEY_IBColorProfileMode},
    {NUVSETTINGS_KEY_IFColorProfileCustom},
    {NUVSETTINGS_KEY_IBColorProfileCustom},
    {NUVSETTINGS_KEY_IFColorProfileContent},
    {NUVSETTINGS_KEY_IBColorProfileContent},
    {NUVSETTINGS_KEY_IFSendIQLA, "OFF", "ON,OFF"},
    {NUVSETTINGS_KEY_IBSendIQLA, "OFF", "ON,OFF"},
    {NUVSETTINGS_KEY_IFIqla},
    {NUVSETTINGS_KEY_IBIqla},
    {NUVSETTINGS_KEY_IFImageDensity},
    {NUVSETTINGS_KEY_IBImageDensity},
    {NUVSETTINGS_KEY_IFHeatLevel},
    {NUVSETTINGS_KEY_IBHeatLevel},
    {NUVSETTINGS_KEY_UIBColorProfileName},
    {NUVSETTINGS_KEY_UIFColorProfileName},
};

// The common base serves no model; its table is checked as it stands.
TEST(CommonBaseTable, HoldsItsFiftyEntries)
{
    nuvara::initModelSettingsTables();
    settingstablecheck::expectTable(nuvara::commonBaseSettings, kCommonBaseRows, 50);
}

// The Brisca models receive the two base tables with the family's own entries
// laid over them, an own entry replacing a base entry of its key whole; the
// base tables stay as they were.
TEST(BriscaTable, JoinsBothBasesAndTheOwnEntries)
{
    settingstablecheck::expectFamily(
        {"Brisca",
         {45, 46, 47},
         settingstablecheck::joined({kCommonBaseRows, kEncoderBaseRows, kBriscaOwnRows}),
         108});
    settingstablecheck::expectTable(nuvara::commonBaseSettings, kCommonBaseRows, 50);
    settingstablecheck::expectTable(nuvara::encoderBaseSettings, kEncoderBaseRows, 10);
}

} // namespace
