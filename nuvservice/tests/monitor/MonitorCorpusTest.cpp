// Replays the seeds of the language monitors' fuzz harnesses in every build:
// each document, cut into pieces, must agree with the document in one buffer.

#include "MonitorDrivers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

template <nuvcore::type::DeviceTypeEnum Family>
void replay(const std::string& corpus)
{
    int files = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(NUVSERVICE_MONITOR_CORPUS_DIR) + "/" + corpus)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_TRUE(nuvtest::monitor::monitorSplitsAgree<Family>(
            reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()))
            << entry.path();
        ++files;
    }
    EXPECT_GT(files, 10) << corpus;
}

TEST(MonitorCorpus, StandardMonitorSeeds)
{
    replay<nuvcore::type::DeviceTypeEnum::DT_NUVARA>("nuvara_monitor");
}

TEST(MonitorCorpus, MontaroMonitorSeeds)
{
    replay<nuvcore::type::DeviceTypeEnum::DT_MONTARO>("montaro_monitor");
}

} // namespace
