// Replays the seeds of the job monitor parsers' fuzz harnesses in every
// build: each must split without reading outside its pieces and agree with
// the whole-buffer parse.

#include "ParserDrivers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

template <typename Driver>
void replay(const std::string& corpus)
{
    int files = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(NUVSERVICE_MONITOR_CORPUS_DIR) + "/" + corpus)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_TRUE(nuvtest::monitor::splitsAgree<Driver>(
            reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()))
            << entry.path();
        ++files;
    }
    EXPECT_GT(files, 10) << corpus;
}

TEST(MonitorParserCorpus, StandardSeeds)
{
    replay<nuvtest::monitor::NuvaraDriver<>>("nuvara_parser");
}

TEST(MonitorParserCorpus, MontaroSeeds)
{
    replay<nuvtest::monitor::MontaroDriver<>>("montaro_parser");
}

} // namespace
