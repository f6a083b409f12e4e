// Replays the seeds of the job monitor parsers' and language monitors' fuzz
// harnesses in every build: each must split without reading outside its
// pieces and agree with the whole-buffer run.

#include "MonitorDrivers.h"
#include "ParserDrivers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Every seed of the corpus must pass `check` (seed bytes, size).
template <typename Check>
void replay(const std::string& corpus, Check check)
{
    int files = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(NUVSERVICE_MONITOR_CORPUS_DIR) + "/" + corpus)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_TRUE(check(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()))
            << entry.path();
        ++files;
    }
    EXPECT_GT(files, 10) << corpus;
}

template <typename Driver>
void replay(const std::string& corpus)
{
    replay(corpus, nuvtest::monitor::splitsAgree<Driver>);
}

TEST(MonitorParserCorpus, StandardSeeds)
{
    replay<nuvtest::monitor::NuvaraDriver<>>("nuvara_parser");
}

TEST(MonitorParserCorpus, MontaroSeeds)
{
    replay<nuvtest::monitor::MontaroDriver<>>("montaro_parser");
}

TEST(MonitorCorpus, StandardMonitorSeeds)
{
    replay("nuvara_monitor", nuvtest::monitor::monitorSplitsAgree<nuvcore::type::DeviceTypeEnum::DT_NUVARA>);
}

TEST(MonitorCorpus, MontaroMonitorSeeds)
{
    replay("montaro_monitor",
           nuvtest::monitor::monitorSplitsAgree<nuvcore::type::DeviceTypeEnum::DT_MONTARO>);
}

} // namespace
