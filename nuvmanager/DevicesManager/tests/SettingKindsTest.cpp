// How each kind of setting takes a request's result and gives its default.
#include "InfosClasses.h"
#include "NuvVariant.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

struct RecopyCase
{
    const char* name;
    std::function<std::unique_ptr<GenericSettingInfos>()> kept;
    std::function<std::unique_ptr<GenericSettingInfos>()> source;
    bool changed;
    std::function<void(const GenericSettingInfos& kept, const GenericSettingInfos& source)> check;
};

template <typename T, typename Prepare>
std::function<std::unique_ptr<GenericSettingInfos>()> make(Prepare prepare)
{
    return [prepare] {
        auto infos = std::make_unique<T>();
        prepare(*infos);
        return std::unique_ptr<GenericSettingInfos>(std::move(infos));
    };
}

template <typename T>
const T& as(const GenericSettingInfos& infos)
{
    return static_cast<const T&>(infos);
}

void none(GenericSettingInfos&) {}

TEST(SettingKinds, RecopyTakesOnlyWhatTheSourceFlagged)
{
    const RecopyCase cases[] = {
        {"int, nothing flagged", make<FColorBrightnessSettingInfos>([](auto& k) { k._value = 3; }),
         make<IntRequestSettingInfos>([](auto& s) { s._value = 9, s._defaultValue = 5; }), false,
         [](const auto& k, const auto&) {
             EXPECT_EQ(as<IntSettingInfos>(k)._value, 3);
             EXPECT_EQ(as<IntSettingInfos>(k)._defaultValue, 0);
             EXPECT_FALSE(k._valueKnown);
             EXPECT_FALSE(k._defaultKnown);
         }},
        // A start value equal to the printer's: its becoming known is news.
        {"int, equal value becomes known", make<FColorBrightnessSettingInfos>([](auto& k) { k._value = 3; }),
         make<IntRequestSettingInfos>([](auto& s) { s._value = 3, s._valueKnown = true; }), true,
         [](const auto& k, const auto&) {
             EXPECT_TRUE(k._valueKnown);
             EXPECT_FALSE(k._defaultKnown);
         }},
        {"int, default part with range",
         make<FColorBrightnessSettingInfos>([](auto& k) { k._value = 3, k._valueKnown = true; }),
         make<IntRequestSettingInfos>([](auto& s) {
             s._value = 99, s._defaultValue = 5, s._minValue = -10, s._maxValue = 10, s._defaultKnown = true;
         }),
         true,
         [](const auto& k, const auto&) {
             const auto& i = as<IntSettingInfos>(k);
             EXPECT_EQ(i._value, 3);
             EXPECT_EQ(i._defaultValue, 5);
             EXPECT_EQ(i._minValue, -10);
             EXPECT_EQ(i._maxValue, 10);
             EXPECT_TRUE(k._defaultKnown);
         }},
        {"int, only the maximum differs",
         make<FColorBrightnessSettingInfos>([](auto& k) { k._maxValue = 10; }),
         make<IntRequestSettingInfos>([](auto& s) { s._maxValue = 11, s._defaultKnown = true; }), true,
         [](const auto& k, const auto&) { EXPECT_EQ(as<IntSettingInfos>(k)._maxValue, 11); }},
        {"bool, value and default", make<GHighQualityModeSettingInfos>(none),
         make<BoolRequestSettingInfos>([](auto& s) {
             s._value = true, s._defaultValue = true, s._valueKnown = true, s._defaultKnown = true;
         }),
         true,
         [](const auto& k, const auto&) {
             EXPECT_TRUE(as<BoolSettingInfos>(k)._value);
             EXPECT_TRUE(as<BoolSettingInfos>(k)._defaultValue);
         }},
        {"bool, nothing flagged", make<GHighQualityModeSettingInfos>(none),
         make<BoolRequestSettingInfos>([](auto& s) { s._value = true; }), false,
         [](const auto& k, const auto&) { EXPECT_FALSE(as<BoolSettingInfos>(k)._value); }},
        {"text, letter case counts",
         make<IBTextRegionSettingInfos>([](auto& k) { k._value = "abc", k._valueKnown = true; }),
         make<StringRequestSettingInfos>([](auto& s) { s._value = "ABC", s._valueKnown = true; }), true,
         [](const auto& k, const auto&) { EXPECT_EQ(as<StringSettingInfos>(k)._value, "ABC"); }},
        {"text, reordered allowed values", make<IBTextRegionSettingInfos>([](auto& k) {
             k._allowedValues = {"A", "B"};
         }),
         make<StringRequestSettingInfos>([](auto& s) {
             s._allowedValues = {"B", "A"}, s._defaultKnown = true;
         }),
         true,
         [](const auto& k, const auto&) {
             EXPECT_EQ(as<StringSettingInfos>(k)._allowedValues, QStringList({"B", "A"}));
         }},
        {"text, equal allowed values are still taken", make<IBTextRegionSettingInfos>([](auto& k) {
             k._allowedValues = {"A", "B"};
         }),
         make<StringRequestSettingInfos>([](auto& s) {
             s._allowedValues = {"A", "B"}, s._defaultKnown = true;
         }),
         false,
         [](const auto& k, const auto& s) {
             EXPECT_TRUE(as<StringSettingInfos>(k)._allowedValues.isSharedWith(
                 as<StringSettingInfos>(s)._allowedValues));
             EXPECT_TRUE(k._defaultKnown);
         }},
        {"text, a longer allowed list",
         make<IBTextRegionSettingInfos>([](auto& k) { k._allowedValues = {"A"}; }),
         make<StringRequestSettingInfos>([](auto& s) {
             s._allowedValues = {"A", "B"}, s._defaultKnown = true;
         }),
         true, [](const auto&, const auto&) {}},
        {"text, a default-only result leaves the value alone",
         make<IBTextRegionSettingInfos>([](auto& k) { k._value = "kept", k._valueKnown = true; }),
         make<StringRequestSettingInfos>(
             [](auto& s) { s._value = "other", s._defaultValue = "d", s._defaultKnown = true; }),
         true,
         [](const auto& k, const auto&) {
             EXPECT_EQ(as<StringSettingInfos>(k)._value, "kept");
             EXPECT_EQ(as<StringSettingInfos>(k)._defaultValue, "d");
         }},
        {"blob, bytes compared",
         make<IFUvContentSettingInfos>([](auto& k) { k._value = QByteArray("\x01\x02", 2); }),
         make<BlobRequestSettingInfos>(
             [](auto& s) { s._value = QByteArray("\x01\x02\x00", 3), s._valueKnown = true; }),
         true, [](const auto& k, const auto&) { EXPECT_EQ(as<BlobSettingInfos>(k)._value.size(), 3); }},
        {"blob, equal bytes",
         make<IFUvContentSettingInfos>([](auto& k) { k._defaultValue = QByteArray("ab"); }),
         make<BlobRequestSettingInfos>(
             [](auto& s) { s._defaultValue = QByteArray("ab"), s._defaultKnown = true; }),
         false, [](const auto& k, const auto&) { EXPECT_TRUE(k._defaultKnown); }},
        {"enumerated, an unknown text", make<LaminationMode1SettingInfos>(none),
         make<StringRequestSettingInfos>([](auto& s) { s._value = "Q", s._valueKnown = true; }), true,
         [](const auto& k, const auto&) {
             EXPECT_EQ(as<EnumSettingInfos>(k)._enumValue, -1);
             EXPECT_EQ(as<EnumSettingInfos>(k)._value, "Q");
         }},
        {"enumerated, a value without a default keeps the default number",
         make<LaminationMode1SettingInfos>(none), make<StringRequestSettingInfos>([](auto& s) {
             s._value = "RV", s._defaultValue = "E", s._valueKnown = true;
         }),
         true,
         [](const auto& k, const auto&) {
             EXPECT_EQ(as<EnumSettingInfos>(k)._enumValue, 2);
             EXPECT_EQ(as<EnumSettingInfos>(k)._enumDefaultValue, 0);
         }},
    };
    for (const RecopyCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<GenericSettingInfos> kept = c.kept();
        const std::unique_ptr<GenericSettingInfos> source = c.source();
        const bool sourceValueKnown = source->_valueKnown;
        EXPECT_EQ(kept->genericRecopy(*source), c.changed);
        c.check(*kept, *source);
        EXPECT_EQ(source->_valueKnown, sourceValueKnown);
        // The same result again changes nothing.
        EXPECT_FALSE(kept->genericRecopy(*source));
    }
}

TEST(SettingKinds, ToVariantGivesTheDefaultNeverTheValue)
{
    NuvVariant variant(QStringLiteral("before"));

    FColorBrightnessSettingInfos integer;
    integer._value = 7;
    integer._defaultValue = 4;
    integer.toVariant(variant);
    EXPECT_TRUE(variant.isInt());
    EXPECT_EQ(variant.toInt(), 4);

    GHighQualityModeSettingInfos boolean;
    boolean._value = true;
    boolean.toVariant(variant);
    EXPECT_FALSE(variant.isInt());
    EXPECT_FALSE(variant.toBool());

    IBTextRegionSettingInfos text;
    text.toVariant(variant);
    EXPECT_TRUE(variant.toString().isEmpty());
    EXPECT_EQ(text._value, "Not initialized");

    GInputTraySettingInfos enumerated;
    enumerated._defaultValue = QStringLiteral("FEEDER");
    enumerated._value = QStringLiteral("MANUAL");
    enumerated.toVariant(variant);
    EXPECT_EQ(variant.toString(), "FEEDER");

    IFUvContentSettingInfos blob;
    blob._value = QByteArray("x");
    blob.toVariant(variant);
    EXPECT_TRUE(variant.toBlob().isEmpty());
}

} // namespace
