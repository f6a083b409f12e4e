// The devices detector against a scripted finder.

#include <nuvtest/DevicesDetectorDoubles.h>

#include "slice/devices/DevicesFinder.h"
#include <nuvcore/type/dictionary/StringStringDictionary.h>
#include <nuvservice/slice/devices/DevicesDetector.h>

#include <nuvtest/LogCapture.h>
#include <nuvtest/ManualClock.h>
#include <nuvtest/TestRoot.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using slice::devices::DevicesDetector;
using Devices = std::vector<nuvara::Device>;
using Events = std::vector<std::string>;

nuvara::Device printer(const std::string& name, bool managed = false, const std::string& displayName = "")
{
    nuvara::Device device;
    device.setId("id-" + name);
    device.setName(name);
    device.setDisplayName(displayName);
    device.setModel(static_cast<nuvara_model_e>(47));
    device.setLink(static_cast<nuvara_link_e>(1));
    device.setSupervised(managed);
    return device;
}

class DevicesDetectorTest : public ::testing::Test
{
public:
    // Runs the script and lets the detector report all of it.
    Events detect(std::vector<Devices> answers)
    {
        const auto count = static_cast<int>(answers.size());
        finder_->script(std::move(answers));
        EXPECT_TRUE(finder_->awaitMoreCalls(count + 1));
        return sink_.takeEvents();
    }

    nuvtest::ManualClock clock_;
    nuvtest::TempDir logs_{"nuvdetector-log"};
    nuvtest::LogCapture log_{logs_.path() + "/log", Poco::Message::PRIO_DEBUG, "%q %t",
                             Poco::Message::PRIO_TRACE};
    nuvtest::RecordingDevicesSink sink_;
    std::shared_ptr<nuvtest::ScriptedDevicesFinder> finder_ =
        std::make_shared<nuvtest::ScriptedDevicesFinder>();
    DevicesDetector detector_{&sink_, nullptr, {}, finder_};
};

TEST(DevicesDetectorData, DeviceDataOfANewPrinter)
{
    struct Row
    {
        int model;
        int link;
        const char* type;
        const char* portType;
    };
    const std::vector<Row> rows = {
        {44, 1, "Montaro", "IP"},        {47, 2, "StdNuvara", "USB"},     {35, 3, "StdNuvara", "FILE"},
        {35, 0, "StdNuvara", "Unknown"}, {35, 7, "StdNuvara", "Unknown"},
    };
    for (const Row& row : rows) {
        nuvara::Device device = printer("P", row.model == 44);
        device.setModel(static_cast<nuvara_model_e>(row.model));
        device.setLink(static_cast<nuvara_link_e>(row.link));
        const std::unique_ptr<nuvcore::type::dictionary::StringStringDictionary> data(
            DevicesDetector::BuildDeviceData(device));
        EXPECT_EQ(data->getValue("Type", ""), row.type) << row.model;
        EXPECT_EQ(data->getValue("PortType", ""), row.portType) << row.link;
        EXPECT_EQ(data->getValue("Id", ""), "id-P");
        EXPECT_EQ(data->getValue("Name", ""), "P");
        EXPECT_EQ(data->getValue("DisplayName", ""), "P"); // the name when there is no display name
        EXPECT_EQ(data->getValue("DriverName", ""), device.modelName());
        EXPECT_EQ(data->getValue("ManagedModeState", ""), row.model == 44 ? "Enabled" : "Disabled");
        EXPECT_EQ(data->getValue("PortName", ""), "-");
        EXPECT_EQ(data->getValue("LclPortName", ""), "-");
        EXPECT_FALSE(data->containsKey("URI"));
    }
}

// The real finder looks for the brand's printers and for the Montaro
// retransfer printer, which the model table gives no brand.
TEST(DevicesDetectorData, FinderLooksForTheBrandsModelsAndTheMontaro)
{
    const std::vector<nuvara_model_e> models = slice::devices::DevicesFinder::BrandModels();
    auto has = [&](nuvara_model_e model) {
        return std::find(models.begin(), models.end(), model) != models.end();
    };
    EXPECT_TRUE(has(NUVARA_MODEL_CORVEL_2));
    EXPECT_TRUE(has(NUVARA_MODEL_MONTARO));
    EXPECT_FALSE(has(NUVARA_MODEL_INVALIDMODEL));
}

TEST(DevicesDetectorData, ParametersAndTheirDefaults)
{
    const DevicesDetector defaults(nullptr, nullptr, {});
    EXPECT_EQ(defaults.DetectionPeriod(), 3000);
    EXPECT_EQ(defaults.ShutdownTimeout(), 0);
    const DevicesDetector given(nullptr, nullptr,
                                {{"NuvaraSpoolerDevicesDetector.detectionperiod", "1,500"},
                                 {"DevicesDetector.shutdowntimeout", "250"}});
    EXPECT_EQ(given.DetectionPeriod(), 1500);
    EXPECT_EQ(given.ShutdownTimeout(), 250);
    const DevicesDetector bad(nullptr, nullptr, {{"NuvaraSpoolerDevicesDetector.detectionperiod", "fast"}});
    EXPECT_EQ(bad.DetectionPeriod(), 3000);
}

TEST_F(DevicesDetectorTest, ChangesAreReportedOnce)
{
    ASSERT_EQ(detector_.Start(), 0);
    EXPECT_TRUE(detector_.IsStarted());
    EXPECT_EQ(detect({{}}), Events{});
    EXPECT_EQ(detect({{printer("A"), printer("B")}}), (Events{"Added A", "Added B"}));
    EXPECT_EQ(detect({{printer("A"), printer("B")}}), Events{});
    // Display name alone, managed state alone, both: one update each time.
    EXPECT_EQ(detect({{printer("A", false, "Front desk"), printer("B")}}),
              (Events{"Updated A Disabled Front desk"}));
    EXPECT_EQ(detect({{printer("A", true, "Front desk"), printer("B")}}),
              (Events{"Updated A Enabled Front desk"}));
    EXPECT_EQ(detect({{printer("A", false, "Back office"), printer("B")}}),
              (Events{"Updated A Disabled Back office"}));
    // A new name is the old printer gone and a new one come.
    EXPECT_EQ(detect({{printer("A", false, "Back office"), printer("C")}}), (Events{"Removed B", "Added C"}));
    detector_.Stop();
    EXPECT_FALSE(detector_.IsStarted());
}

// The printing system may answer nothing for a moment: one empty answer
// removes nobody, a second one in a row does.
TEST_F(DevicesDetectorTest, OneEmptyAnswerRemovesNothingTwoDo)
{
    ASSERT_EQ(detector_.Start(), 0);
    EXPECT_EQ(detect({{printer("A")}}), Events{"Added A"});
    EXPECT_EQ(detect({{}, {printer("A")}}), Events{});
    EXPECT_TRUE(log_.loggedContaining("[DevicesDetector::DetectDevices] [No printer found"));
    EXPECT_EQ(detect({{}, {}}), Events{"Removed A"});
    EXPECT_EQ(detect({{printer("B")}}), Events{"Added B"});
    EXPECT_EQ(detect({{printer("C")}}), (Events{"Removed B", "Added C"}));
}

// What was reported stays known over a stop: a restarted detector reports
// only what changed meanwhile.
TEST_F(DevicesDetectorTest, RestartReportsOnlyChanges)
{
    ASSERT_EQ(detector_.Start(), 0);
    EXPECT_EQ(detect({{printer("A"), printer("B")}}), (Events{"Added A", "Added B"}));
    detector_.Stop();
    EXPECT_FALSE(detector_.IsStarted());
    finder_->script({{printer("A")}});
    sink_.takeEvents();
    ASSERT_EQ(detector_.Start(), 0);
    EXPECT_EQ(detect({{printer("A")}}), Events{"Removed B"});
    EXPECT_EQ(detector_.Start(), 0); // already running
    detector_.Stop();
}

TEST_F(DevicesDetectorTest, StopEndsTheThreadWithoutAnotherCycle)
{
    ASSERT_EQ(detector_.Start(), 0);
    EXPECT_EQ(detect({{printer("A")}}), Events{"Added A"});
    detector_.Stop();
    const int calls = finder_->calls();
    EXPECT_FALSE(detector_.IsStarted());
    EXPECT_EQ(finder_->calls(), calls);
    EXPECT_TRUE(sink_.takeEvents().empty());
    EXPECT_TRUE(log_.loggedContaining("[TRMXSlDevices] [DevicesDetector::Stop]"));
}

} // namespace
