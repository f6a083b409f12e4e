// The setting requests on the printer's settings thread, against an
// emulated printer reached directly.
#include "DeviceThreadFixture.h"
#include "InfosRequest.h"
#include "NuvVariant.h"
#include "RequestClasses.h"

#include <nuvara/settings/AllSettings.h>

#include <optional>

namespace {

using devicetest::Outcome;

class SettingRequests : public devicetest::DeviceThreadTest
{
protected:
    // A setting of the catalogue, of the given kind, that the printer's model
    // does not have: no store can read it.
    static std::optional<int> missingKey(std::initializer_list<int> keys)
    {
        const nuvara::SettingsMap& table = nuvara::AllSettings::ByModel(NUVARA_MODEL_CORVEL_2);
        for (const int key : keys) {
            if (table.count(static_cast<nuvsettings_key_e>(key)) == 0) {
                return key;
            }
        }
        return std::nullopt;
    }
    static std::optional<int> presentKey(std::initializer_list<int> keys)
    {
        const nuvara::SettingsMap& table = nuvara::AllSettings::ByModel(NUVARA_MODEL_CORVEL_2);
        for (const int key : keys) {
            if (table.count(static_cast<nuvsettings_key_e>(key)) != 0) {
                return key;
            }
        }
        return std::nullopt;
    }

    Outcome run(NuvRequest* request) { return DeviceThreadTest::run(settingsThread(), request); }
};

// The int and text settings of the catalogue.
constexpr std::initializer_list<int> kIntKeys{21,  2,   22,  3,   25,  6,   26,  7,   30,  11,  31, 12,  33,
                                              14,  34,  15,  35,  16,  36,  17,  82,  59,  87,  64, 103, 78,
                                              106, 107, 108, 109, 110, 111, 112, 114, 120, 152, 151};
constexpr std::initializer_list<int> kTextKeys{81,  58,  84,  61,  90,  67,  88,  65,  89,  66, 91,  68,
                                               92,  69,  94,  71,  97,  74,  100, 77,  102, 80, 104, 143,
                                               124, 127, 129, 131, 132, 133, 145, 147, 146, 137};

// Without a settings manager nothing can be read: a bool Get fails, the
// others end done without a value.
TEST(SettingRequestsWithoutSettings, UnreadableValues)
{
    DeviceContext context;
    const struct
    {
        int type;
        bool done;
    } cases[] = {{29, false}, {21, true}, {81, true}, {85, false}};
    for (const auto& c : cases) {
        const std::unique_ptr<NuvRequest> request(
            NuvRequest::createNuvRequest(static_cast<GenericInfos::InfosType>(c.type), NuvRequest::Get));
        EXPECT_EQ(request->doRequest(context), c.done) << c.type;
        const auto* holder = static_cast<GenericSettingInfos*>(request->getInfos());
        EXPECT_FALSE(holder->_valueKnown || holder->_defaultKnown) << c.type;
    }
    const std::unique_ptr<NuvRequest> text(
        NuvRequest::createNuvRequest(GenericInfos::InfosType(81), NuvRequest::Get));
    text->doRequest(context);
    EXPECT_EQ(static_cast<StringRequestSettingInfos*>(text->getInfos())->_value,
              QStringLiteral("Not initialized"));
    // Writes fail; the check finds nothing changed.
    const std::unique_ptr<NuvRequest> set(
        NuvRequest::createNuvRequest(GenericInfos::InfosType(21), NuvRequest::Set));
    EXPECT_FALSE(set->doRequest(context));
    EXPECT_TRUE(SettingRequest::CheckChangedoRequest(context).isEmpty());
}

TEST_F(SettingRequests, SettingsTheModelLacksEndDoneWithoutValue)
{
    const std::optional<int> intKey = missingKey(kIntKeys);
    const std::optional<int> textKey = missingKey(kTextKeys);
    ASSERT_TRUE(intKey && textKey) << "the model has every setting of a kind";

    const auto number = make(*intKey, NuvRequest::Get);
    EXPECT_EQ(run(number.get()), Outcome::Done);
    const auto* numberHolder = static_cast<IntRequestSettingInfos*>(number->getInfos());
    EXPECT_FALSE(numberHolder->_valueKnown);
    EXPECT_EQ(numberHolder->_value, 0);

    const auto text = make(*textKey, NuvRequest::Get);
    EXPECT_EQ(run(text.get()), Outcome::Done);
    const auto* textHolder = static_cast<StringRequestSettingInfos*>(text->getInfos());
    EXPECT_FALSE(textHolder->_valueKnown);
    EXPECT_EQ(textHolder->_value, QStringLiteral("Not initialized"));

    // The default of a text the model lacks: known, and empty.
    const auto textDefault = make(*textKey, NuvRequest::GetDefault);
    EXPECT_EQ(run(textDefault.get()), Outcome::Done);
    const auto* defaultHolder = static_cast<StringRequestSettingInfos*>(textDefault->getInfos());
    EXPECT_TRUE(defaultHolder->_defaultKnown);
    EXPECT_FALSE(defaultHolder->_valueKnown);
    EXPECT_TRUE(defaultHolder->_defaultValue.isEmpty());
    EXPECT_TRUE(defaultHolder->_allowedValues.isEmpty());
}

TEST_F(SettingRequests, ValuesAreWrittenAndReadBack)
{
    const std::optional<int> intKey = presentKey({120, 152});
    ASSERT_TRUE(intKey);
    // A text setting with its allowed values from the model's table.
    const auto textDefault = make(19, NuvRequest::GetDefault);
    ASSERT_EQ(run(textDefault.get()), Outcome::Done);
    const auto* allowed = static_cast<StringRequestSettingInfos*>(textDefault->getInfos());
    EXPECT_TRUE(allowed->_defaultKnown);
    EXPECT_FALSE(allowed->_allowedValues.isEmpty());
    EXPECT_TRUE(allowed->_allowedValues.contains(allowed->_defaultValue))
        << allowed->_defaultValue.toStdString();

    const auto set = make(*intKey, NuvRequest::Set);
    static_cast<SettingRequest*>(set.get())->setValue(NuvVariant(7));
    ASSERT_EQ(run(set.get()), Outcome::Done);
    EXPECT_TRUE(static_cast<IntRequestSettingInfos*>(set->getInfos())->_valueKnown);
    const auto get = make(*intKey, NuvRequest::Get);
    ASSERT_EQ(run(get.get()), Outcome::Done);
    const auto* holder = static_cast<IntRequestSettingInfos*>(get->getInfos());
    EXPECT_TRUE(holder->_valueKnown);
    EXPECT_FALSE(holder->_defaultKnown);
    EXPECT_EQ(holder->_value, 7);

    // The default with its range; the value part is left alone.
    const auto byDefault = make(*intKey, NuvRequest::GetDefault);
    ASSERT_EQ(run(byDefault.get()), Outcome::Done);
    const auto* range = static_cast<IntRequestSettingInfos*>(byDefault->getInfos());
    EXPECT_TRUE(range->_defaultKnown);
    EXPECT_FALSE(range->_valueKnown);
    EXPECT_LT(range->_minValue, range->_maxValue);
}

TEST_F(SettingRequests, TheDuplexPresetIsWrittenWithoutRules)
{
    const auto set = make(106, NuvRequest::Set);
    ASSERT_EQ(set->getRequestId(), 267);
    static_cast<SettingRequest*>(set.get())->setValue(NuvVariant(1));
    EXPECT_EQ(run(set.get()), Outcome::Done);
    EXPECT_TRUE(static_cast<SettingRequest*>(set.get())->getChangedKeys().isEmpty());
}

TEST_F(SettingRequests, BlobsComeBackByteForByte)
{
    const std::optional<int> key = presentKey({85, 62, 93, 70, 95, 72, 98, 75, 101, 79, 144, 121, 122, 123});
    ASSERT_TRUE(key);
    const QByteArray values[] = {QByteArray("\x00\x01\xfe\xff\r\n;", 7), QByteArray(),
                                 QByteArray(3000, '\x1b')};
    for (const QByteArray& value : values) {
        const auto set = make(*key, NuvRequest::Set);
        static_cast<SettingRequest*>(set.get())->setValue(NuvVariant(value));
        ASSERT_EQ(run(set.get()), Outcome::Done) << value.size();
        const auto get = make(*key, NuvRequest::Get);
        ASSERT_EQ(run(get.get()), Outcome::Done) << value.size();
        const auto* holder = static_cast<BlobRequestSettingInfos*>(get->getInfos());
        EXPECT_TRUE(holder->_valueKnown);
        EXPECT_EQ(holder->_value, value);
    }
}

TEST_F(SettingRequests, RequestsWithoutExchangeEndDone)
{
    // Both threads have opened the printer before the count starts.
    SendFakeCommandRequest first;
    ASSERT_EQ(DeviceThreadTest::run(infosThread(), &first), Outcome::Done);
    const auto opening = make(10166, NuvRequest::Get);
    ASSERT_EQ(run(opening.get()), Outcome::Done);

    const auto rules = make(10166, NuvRequest::Get);
    ASSERT_EQ(run(rules.get()), Outcome::Done);
    EXPECT_TRUE(static_cast<SettingRequest*>(rules.get())->getChangedKeys().isEmpty());
    EXPECT_FALSE(static_cast<BoolRequestSettingInfos*>(rules->getInfos())->_valueKnown);
    SendFakeCommandRequest fake;
    ASSERT_EQ(DeviceThreadTest::run(infosThread(), &fake), Outcome::Done);
    // The fake command is run under a reservation of the printer and nothing else.
    for (const std::string& command : printer().commands()) {
        EXPECT_EQ(command.rfind("Psid", 0), 0u) << command;
    }

    // A direct connection without a driver update: nothing changed.
    const auto check = make(10167, NuvRequest::Get);
    ASSERT_EQ(run(check.get()), Outcome::Done);
    EXPECT_TRUE(static_cast<SettingRequest*>(check.get())->getChangedKeys().isEmpty());
    EXPECT_FALSE(static_cast<BoolRequestSettingInfos*>(check->getInfos())->_valueKnown);
}

} // namespace
