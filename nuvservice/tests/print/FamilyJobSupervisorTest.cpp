// The families' job supervisors: which parts each builds and where the
// Nuvara family finds its default options.

#include "PrintBus.h"

#include "slice/print/job/JobSupervisorFactory.h"
#include "slice/print/job/model/nuvara/NuvaraJobSupervisor.h"
#include <nuvara/com/Device.h>

#include <nuvtest/TestRoot.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using nuvcore::type::DeviceTypeEnum;
using slice::print::job::JobSupervisorFactory;

class FamilyJobSupervisorTest : public ::testing::Test
{
protected:
    // The Initialize answer of a new supervisor of the family for printer "P".
    int initialize(DeviceTypeEnum type, const std::string& driverName, slice::print::job::JobParts parts)
    {
        data_.add("DeviceName", "P");
        data_.add("DriverName", driverName);
        supervisor_.reset(JobSupervisorFactory::Build(type, &bus.provider, std::move(parts)));
        return supervisor_->Initialize(nullptr, &name_, &data_, &bus.caller, nullptr);
    }
    void writeDefaults(const std::string& file, const std::string& text)
    {
        const std::string folder = root_.real("/opt/nuvara/etc/defaultOptions");
        std::filesystem::create_directories(folder);
        std::ofstream(folder + "/" + file) << text;
    }

    nuvtest::TestRoot root_{"familysupervisor"};
    printtest::PrintBus bus;
    std::string name_ = "P";
    nuvcore::type::dictionary::StringStringDictionary data_;
    std::unique_ptr<slice::print::job::IJobSupervisor> supervisor_;
};

TEST_F(FamilyJobSupervisorTest, TheFactoryKnowsThreeFamilies)
{
    for (int type : {0, 4, -1})
        EXPECT_EQ(JobSupervisorFactory::Build(static_cast<DeviceTypeEnum>(type), &bus.provider, bus.parts()),
                  nullptr)
            << type;
}

TEST_F(FamilyJobSupervisorTest, EachFamilyBuildsItsMonitorAndProcessor)
{
    const struct
    {
        DeviceTypeEnum type;
        int result;
        std::vector<std::string> built;
    } rows[] = {
        {DeviceTypeEnum::DT_TRIVIAL, 1, {"monitor built 1", "monitor gone"}},
        {DeviceTypeEnum::DT_NUVARA, 0, {"monitor built 2", "processor built 0 0"}},
        {DeviceTypeEnum::DT_MONTARO, 0, {"monitor built 3", "processor built 0 1"}},
    };
    for (const auto& row : rows) {
        supervisor_.reset();
        bus.journal->clear();
        EXPECT_EQ(initialize(row.type, "", bus.parts()), row.result) << static_cast<int>(row.type);
        std::vector<std::string> built;
        for (const std::string& entry : bus.journal->entries())
            if (entry.find("built") != std::string::npos || entry.find("gone") != std::string::npos)
                built.push_back(entry);
        EXPECT_EQ(built, row.built) << static_cast<int>(row.type);
    }
}

TEST_F(FamilyJobSupervisorTest, NuvaraDefaultOptionsComeFromTheModelsFile)
{
    EXPECT_EQ(slice::print::job::model::nuvara::NuvaraJobSupervisor::defaultOptionsPath(
                  static_cast<int>(::nuvara::Device::findModel("Corvel 2", -1))),
              root_.real("/opt/nuvara/etc/defaultOptions") + "/Corvel2DefaultOptions");
    writeDefaults("Corvel2DefaultOptions", "A=1\n");
    const int corvel = static_cast<int>(::nuvara::Device::findModel("Corvel 2", -1));
    auto detected = [&](int model) {
        slice::print::job::JobParts parts = bus.parts();
        parts.detectedModel = [model](const std::string& name) { return name == "P" ? model : 0; };
        return parts;
    };
    const struct
    {
        std::string driverName;
        int detectedModel;
        bool withDefaults;
    } rows[] = {
        {"Corvel 2", 0, true},           // the driver names the model
        {"No such model", corvel, true}, // the detected printer of the job's name
        {"No such model", 0, false},     // unknown model: no default options
    };
    for (const auto& row : rows) {
        bus.journal->clear();
        EXPECT_EQ(initialize(DeviceTypeEnum::DT_NUVARA, row.driverName, detected(row.detectedModel)), 0);
        EXPECT_EQ(bus.entries("processor setDefaultOptions"),
                  row.withDefaults ? std::vector<std::string>{"processor setDefaultOptions A=1\n"}
                                   : std::vector<std::string>{})
            << row.driverName;
    }
    // A missing file: no default options either.
    std::filesystem::remove(root_.real("/opt/nuvara/etc/defaultOptions/Corvel2DefaultOptions"));
    bus.journal->clear();
    EXPECT_EQ(initialize(DeviceTypeEnum::DT_NUVARA, "Corvel 2", bus.parts()), 0);
    EXPECT_TRUE(bus.entries("processor setDefaultOptions").empty());
}

TEST_F(FamilyJobSupervisorTest, RefusedDefaultOptionsFreeEverything)
{
    writeDefaults("Corvel2DefaultOptions", "A=1\n");
    bus.journal->answer("processor setDefaultOptions", 1);
    EXPECT_EQ(initialize(DeviceTypeEnum::DT_NUVARA, "Corvel 2", bus.parts()), 1);
    const auto entries = bus.journal->entries();
    ASSERT_GE(entries.size(), 2u);
    EXPECT_EQ(entries[entries.size() - 2], "processor gone");
    EXPECT_EQ(entries.back(), "monitor gone");
}

TEST_F(FamilyJobSupervisorTest, AMonitorThatFailsLeavesNoProcessor)
{
    bus.journal->answer("monitor Initialize", 1);
    EXPECT_EQ(initialize(DeviceTypeEnum::DT_NUVARA, "Corvel 2", bus.parts()), 1);
    EXPECT_TRUE(bus.entries("processor").empty());
    EXPECT_EQ(bus.journal->entries().back(), "monitor gone");
}

} // namespace
