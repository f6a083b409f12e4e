// The colour blocks' fuzz harnesses' seeds, replayed through the same checks.
#include "SettingsBlocksFuzzTargets.h"

#include <nuvtest/FuzzCorpus.h>

#include <gtest/gtest.h>

namespace {

TEST(BlocksFuzzCorpus, EverySeedKeepsTheRules)
{
    const std::pair<const char*, void (*)(const uint8_t*, size_t)> harnesses[] = {
        {"colour_iqla", &nuvmanagerfuzz::colourIqla},
        {"colour_preset_records", &nuvmanagerfuzz::colourPresetRecords}};
    for (const auto& [name, target] : harnesses) {
        EXPECT_GT(nuvtest::replayCorpus(std::string(NUVMANAGER_BLOCKS_CORPUS_DIR "/") + name, target), 0u)
            << name;
    }
}

} // namespace
