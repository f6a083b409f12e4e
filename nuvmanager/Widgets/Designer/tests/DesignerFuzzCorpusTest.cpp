// The designer's fuzz harnesses' seeds, replayed through the same checks.

#include "DesignerFuzzTargets.h"
#include "KitFixture.h"

#include <nuvtest/FuzzCorpus.h>

namespace {

using DesignerFuzzCorpus = KitTest;

TEST_F(DesignerFuzzCorpus, EverySeedKeepsTheRules)
{
    // Each name is both the folder below the corpus directory and the label shown on failure, so
    // it must match the folder on disk exactly.
    const std::pair<const char*, void (*)(const uint8_t*, size_t)> harnesses[] = {
        {"designer_set_areas", &nuvmanagerfuzz::designerAreas},
        {"designer_set_texts", &nuvmanagerfuzz::designerTexts},
        {"designer_text_edit", &nuvmanagerfuzz::textEditBothWays},
        {"designer_areas_hash", &nuvmanagerfuzz::areasHash}};
    for (const auto& [name, target] : harnesses) {
        // A result of zero fails, so a folder that gives no seeds cannot pass unnoticed.
        EXPECT_GT(nuvtest::replayCorpus(std::string(NUVMANAGER_DESIGNER_CORPUS_DIR "/") + name, target), 0u)
            << name;
    }
}

} // namespace
