// The UV image harness's seeds, replayed through the same check: every
// picture file that loads gives the whole UV bitmap.
#include "UvImagePipeFuzzTarget.h"

#include <nuvtest/FuzzCorpus.h>

#include <gtest/gtest.h>

namespace {

TEST(UvImagePipeFuzzCorpus, EverySeedGivesTheWholeBitmap)
{
    EXPECT_GT(nuvtest::replayCorpus(std::string(NUVMANAGER_BLOCKS_CORPUS_DIR "/manager_uv_image_pipe"),
                                    &nuvmanagerfuzz::uvImagePipe),
              5u);
}

} // namespace
