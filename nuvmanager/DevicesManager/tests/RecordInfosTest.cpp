#include "InfosClasses.h"

#include <gtest/gtest.h>

namespace {

TEST(RecordInfos, MonochromeRibbonTypes)
{
    const struct
    {
        int type;
        bool mono;
    } cases[] = {{100, true},  {116, true},   {1100, true},  {108, true}, {99, false},
                 {117, false}, {1099, false}, {1101, false}, {-1, false}, {0, false}};
    for (const auto& c : cases) {
        RibbonInfos ribbon;
        ribbon._type = c.type;
        EXPECT_EQ(ribbon.isMono(), c.mono) << c.type;
    }
}

TEST(RecordInfos, RemainingPercentIsNeverNegative)
{
    for (const auto& [progress, percent] : {std::pair{-1, 0}, {0, 0}, {-5, 0}, {42, 42}, {100, 100}}) {
        RibbonInfos ribbon;
        ribbon._progress = progress;
        FilmInfos film;
        film._progress = progress;
        EXPECT_EQ(ribbon.getRemainingPercent(), percent) << progress;
        EXPECT_EQ(film.getRemainingPercent(), percent) << progress;
    }
    EXPECT_EQ(RibbonInfos().getRemainingPercent(), 0);
}

TEST(RecordInfos, DebugTexts)
{
    EXPECT_EQ(RibbonInfos().toDebugString(),
              " | _deviceID =  | _description =  | _zone =  | _type = -1 | _capacity = -1 | _remaining = -1"
              " | _progress = -1 | _productCode =  | _batchNumber = 0 | _buildAt =  | _serialNumber = "
              " | _internalCode = ");

    FilmInfos film;
    film._frontDefaultSpeed = 10;
    film._backDefaultSpeed = 20;
    film._defaultTemperature = 175;
    film._batchNumber = 4000000000u;
    film._remaining = 7;
    film._progress = 3;
    const QString text = film.toDebugString();
    EXPECT_TRUE(
        text.contains(" | _frontDefaultSpeed = 10 | _backDefaultSpeed = 20 | _defaultTemperature = 175"))
        << text.toStdString();
    EXPECT_TRUE(text.contains(" | _remaining = 7 | _progress = 3")) << text.toStdString();
    EXPECT_TRUE(text.contains(" | _batchNumber = 4000000000 ")) << text.toStdString();
    EXPECT_TRUE(text.endsWith(" | _defaultTemperature = 175"));
}

TEST(RecordInfos, RecopyTakesEveryDifferingMember)
{
    RibbonInfos cached;
    RibbonInfos result;
    result._description = QStringLiteral("YMCKO");
    result._type = 0;
    result._batchNumber = 12;
    EXPECT_TRUE(cached.recopy(result));
    EXPECT_EQ(cached._description, "YMCKO");
    EXPECT_EQ(cached._type, 0);
    EXPECT_FALSE(cached.recopy(result));
    result._batchNumber = 13;
    EXPECT_TRUE(cached.recopy(result));
    EXPECT_EQ(cached.batchNumber(), 13u);

    LaminationInfos lamination;
    LaminationInfos modules;
    modules._lam2CleanAdvised = 5;
    EXPECT_TRUE(lamination.recopy(modules));
    EXPECT_FALSE(lamination.recopy(modules));
    EXPECT_EQ(lamination.lam2CleanAdvised(), 5);

    DeviceOfflineInfos listed;
    DeviceOfflineInfos found;
    found._isSupervised = true;
    found._model = static_cast<nuvara_model_e>(35);
    EXPECT_TRUE(listed.recopy(found));
    EXPECT_EQ(listed.model(), 35);
    EXPECT_FALSE(listed.recopy(found));

    // Texts compare with letter case.
    CleanInfos clean;
    CleanInfos other;
    clean._deviceID = QStringLiteral("abc");
    other._deviceID = QStringLiteral("ABC");
    EXPECT_TRUE(clean.recopy(other));
}

TEST(RecordInfos, DefaultsOfTheConsumableRecords)
{
    const FilmInfos film;
    EXPECT_EQ(film.type(), -1);
    EXPECT_EQ(film.capacity(), -1);
    EXPECT_EQ(film.frontDefaultSpeed(), -1);
    EXPECT_EQ(film.batchNumber(), 0u);
    const DeviceInfos device;
    EXPECT_EQ(device.model(), NUVARA_MODEL_INVALIDMODEL);
    EXPECT_FALSE(device.hasScanner());
    EXPECT_EQ(RetransfertProfils().activeProfilId(), 0);
}

TEST(RecordInfos, RetransferProfilesCompareWithoutTheirId)
{
    const QMap<QString, RetransfertProfil> filled = {{"PVC", {1, 10, 20, 30}}, {"PET", {2, 11, 21, 31}}};
    const struct
    {
        const char* name;
        QMap<QString, RetransfertProfil> mine;
        QMap<QString, RetransfertProfil> theirs;
        bool changed;
    } cases[] = {
        {"both empty", {}, {}, false},
        {"an empty source empties", filled, {}, true},
        {"an empty record fills", {}, filled, true},
        {"only the id differs", filled, {{"PVC", {9, 10, 20, 30}}, {"PET", {2, 11, 21, 31}}}, false},
        {"a number differs", filled, {{"PVC", {1, 10, 20, 31}}, {"PET", {2, 11, 21, 31}}}, true},
        {"another card type", filled, {{"PVC", {1, 10, 20, 30}}, {"ABS", {2, 11, 21, 31}}}, true},
        {"fewer card types", filled, {{"PVC", {1, 10, 20, 30}}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RetransfertProfils cached;
        cached._profils = c.mine;
        RetransfertProfils result;
        result._profils = c.theirs;
        EXPECT_EQ(cached.recopy(result), c.changed);
        EXPECT_EQ(cached._profils.keys(), c.changed ? c.theirs.keys() : c.mine.keys());
        if (c.changed && !c.theirs.isEmpty()) {
            EXPECT_TRUE(cached._profils.isSharedWith(result._profils));
        }
    }

    RetransfertProfils cached;
    RetransfertProfils result;
    result._activeProfilId = 4;
    EXPECT_TRUE(cached.recopy(result));
    EXPECT_EQ(cached._activeProfilId, 4);
    EXPECT_FALSE(cached.recopy(result));
}

} // namespace
