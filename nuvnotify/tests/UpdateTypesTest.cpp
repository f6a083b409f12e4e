/*
 * Pins the numbers of the update types and printer states and the module name of each type, so
 * that reordering an enumeration or renaming a module fails here.
 */
#include <nuvcommon/UpdateTypes.h>

#include <gtest/gtest.h>

TEST(UpdateTypes, UpdateTypeValuesAndModuleNames)
{
    struct Row
    {
        UpdateType type;
        int value;
        const char* module;
    };
    // The suite and UPDATE_NONE have no module name. "Printer" stands for two types, so a name
    // cannot be mapped back to its type.
    const Row rows[] = {
        {UPDATE_KVD, 0, ""},
        {UPDATE_PRINTER, 1, "Printer"},
        {UPDATE_LCD, 2, "LCD"},
        {UPDATE_LCD_RESOURCES, 3, "LCD resources"},
        {UPDATE_LAMINATOR_1, 4, "Laminator 1"},
        {UPDATE_LAMINATOR_2, 5, "Laminator 2"},
        {UPDATE_SCANNER, 6, "Scanner"},
        {UPDATE_INTERMEDIATE_PRINTER, 7, "Printer"},
        {UPDATE_NONE, 8, ""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(static_cast<int>(row.type), row.value);
        EXPECT_EQ(updateModuleName(row.type), QString(row.module)) << row.value;
    }
}

TEST(UpdateTypes, PrinterStateValues)
{
    EXPECT_EQ(static_cast<int>(WAIT_OFFLINE), 0);
    EXPECT_EQ(static_cast<int>(WAIT_ONLINE), 1);
    EXPECT_EQ(static_cast<int>(WAIT_UPDATING), 2);
    EXPECT_EQ(static_cast<int>(DONE), 3);
}
