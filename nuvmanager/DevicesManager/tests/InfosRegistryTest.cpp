#include "ExpectedInfosTypes.h"
#include "InfosClasses.h"

#include <nuvara/settings/SettingsUtils.h>

#include <QVariant>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

namespace {

using Type = GenericInfos::InfosType;
using RequestedMap = QMap<Type, int>;

Type type(int number)
{
    return static_cast<Type>(number);
}

bool isHolder(int number)
{
    return number >= 10168 && number <= 10171;
}

// The four value holders are not registered: they are made directly.
std::unique_ptr<GenericInfos> makeHolder(int number)
{
    switch (number) {
    case 10168:
        return std::make_unique<BoolRequestSettingInfos>();
    case 10169:
        return std::make_unique<BlobRequestSettingInfos>();
    case 10170:
        return std::make_unique<StringRequestSettingInfos>();
    case 10171:
        return std::make_unique<IntRequestSettingInfos>();
    }
    return nullptr;
}

TEST(InfosRegistry, EveryRegisteredTypeCreatesAnEmptyObjectOfItsOwnType)
{
    ASSERT_EQ(GenericInfos::_allConstructor.size(), 315);
    for (auto it = GenericInfos::_allConstructor.constBegin(); it != GenericInfos::_allConstructor.constEnd();
         ++it) {
        const std::unique_ptr<GenericInfos> infos(GenericInfos::createGenericInfos(it.key()));
        ASSERT_NE(infos, nullptr) << it.key();
        EXPECT_EQ(infos->getInfosType(), it.key());
        EXPECT_FALSE(infos->isValidData()) << it.key();
        EXPECT_EQ(infos->parent(), nullptr);
        const std::unique_ptr<GenericInfos> second(GenericInfos::createGenericInfos(it.key()));
        EXPECT_NE(second.get(), infos.get());
    }
}

TEST(InfosRegistry, TypesWithoutAClassGiveNullAndLeaveTheTableAlone)
{
    for (const int number : {10000, 10170, 41, 42, 118, 135, 138, 139, 154, 156, 166, 0, 20000, 10172, -1}) {
        EXPECT_EQ(GenericInfos::createGenericInfos(type(number)), nullptr) << number;
    }
    EXPECT_EQ(GenericInfos::_allConstructor.size(), 315);
    EXPECT_EQ(GenericInfos::_infosTypeToString.size(), 316);
}

TEST(InfosRegistry, Texts)
{
    const std::map<int, QString> texts = {{10000, "UNKNOWN"},
                                          {10001, "DeviceInfos"},
                                          {155, "PaperSizeSettingInfos"},
                                          {10166, "ApplyRules"},
                                          {10167, "CheckSettingChanges"},
                                          {10171, ""},
                                          {10168, ""},
                                          {41, ""}};
    for (const auto& [number, text] : texts) {
        EXPECT_EQ(GenericInfos::_infosTypeToString.value(type(number)), text) << number;
    }
}

// Every class, one by one, from a list kept apart from the table: its number, its exact
// meta-object name, its value family and, for a printer setting, the device
// library's key of the same name.
TEST(InfosRegistry, EveryLeafHasItsNumberNameAndFamily)
{
    std::set<int> numbers;
    std::map<std::string, int> families;
    for (const ExpectedInfosType& expected : kExpectedInfosTypes) {
        SCOPED_TRACE(expected.name);
        EXPECT_TRUE(numbers.insert(expected.number).second);
        std::unique_ptr<GenericInfos> infos =
            isHolder(expected.number)
                ? makeHolder(expected.number)
                : std::unique_ptr<GenericInfos>(GenericInfos::createGenericInfos(type(expected.number)));
        ASSERT_NE(infos, nullptr);
        EXPECT_EQ(infos->getInfosType(), expected.number);
        EXPECT_STREQ(infos->metaObject()->className(), expected.name);
        EXPECT_TRUE(infos->inherits(expected.family));
        EXPECT_EQ(GenericInfos::_infosTypeToString.value(type(expected.number)),
                  isHolder(expected.number) ? QString() : QString::fromLatin1(expected.name));
        const std::string family = infos->inherits("EnumSettingInfos") ? "EnumSettingInfos" : expected.family;
        ++families[family];
        if (expected.number <= 155) {
            const char* key =
                nuvara::SettingsUtils::keyToString(static_cast<nuvsettings_key_e>(expected.number));
            ASSERT_NE(key, nullptr);
            EXPECT_EQ(std::string(key) + "SettingInfos", expected.name);
        }
    }
    EXPECT_EQ(numbers.size(), 319u);
    const std::map<std::string, int> counts = {{"IntSettingInfos", 83},    {"BoolSettingInfos", 33},
                                               {"StringSettingInfos", 62}, {"EnumSettingInfos", 58},
                                               {"BlobSettingInfos", 15},   {"GenericSendCmdInfos", 60},
                                               {"GenericInfos", 8}};
    EXPECT_EQ(families, counts);
}

TEST(InfosRegistry, MergeLetsTheLaterMapWin)
{
    const RequestedMap first = {{type(20), 1}, {type(54), 1}};
    const RequestedMap second = {{type(20), 7}, {type(100), 7}};
    const struct
    {
        QList<RequestedMap> maps;
        RequestedMap expected;
    } cases[] = {
        {{}, {}},
        {{first}, first},
        {{first, second}, {{type(20), 7}, {type(54), 1}, {type(100), 7}}},
        {{second, first}, {{type(20), 1}, {type(54), 1}, {type(100), 7}}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(merge(c.maps), c.expected);
    }
}

TEST(InfosRegistry, GenericRecopyHonoursTheSkipFlagAndNeverTouchesValidity)
{
    DeviceInfos cached;
    cached.setValidData(true);
    DeviceInfos result;
    result._serialNumber = QStringLiteral("K2A00123");
    result._hasFlip = true;
    result.setSkipRecopy(true);

    EXPECT_FALSE(cached.genericRecopy(result));
    EXPECT_TRUE(cached._serialNumber.isEmpty());
    EXPECT_FALSE(cached._hasFlip);

    result.setSkipRecopy(false);
    EXPECT_TRUE(cached.genericRecopy(result));
    EXPECT_EQ(cached._serialNumber, "K2A00123");
    EXPECT_TRUE(cached._hasFlip);
    EXPECT_FALSE(cached.genericRecopy(result));

    EXPECT_TRUE(cached.isValidData());
    EXPECT_FALSE(result.isValidData());
    EXPECT_FALSE(cached.skipRecopy());
    cached.setValidData(false);
    result._zone = QStringLiteral("EU");
    EXPECT_TRUE(cached.genericRecopy(result));
    EXPECT_FALSE(cached.isValidData());
}

TEST(InfosRegistry, TheTypeTravelsAsAMetaType)
{
    const QVariant variant = QVariant::fromValue(type(10007));
    EXPECT_EQ(variant.value<Type>(), type(10007));
    EXPECT_LT(type(1), type(10007));
}

} // namespace
