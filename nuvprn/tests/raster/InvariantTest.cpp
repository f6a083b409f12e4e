// Invariant processors: the commands of the colour and black panel chains.

#include "graphic/pixel/ColorPixel.h"
#include "invariant/GDInvariantProcessorFactory.h"
#include "raster/PanelSupervisor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace nuvprn::processor::raw;
using namespace nuvprn::processor::raw::goperation::invariant;
using nuvprn::test::MapOptions;

const std::string ESC = "\x1b";
const std::string CR = "\r";

// An expected text is several of these frames joined without a separator, so comparing it also
// checks the order of the commands and that nothing stands between them.
std::string cmd(const std::string& text)
{
    return ESC + text + CR;
}

struct Chain
{
    // build returns a raw pointer that head takes over. The media gets its size before build
    // receives it, and head is declared after media and factory so that it is destroyed first.
    Chain(MapOptions& options, unsigned w, unsigned h, GDInvariantProcessorIFactory::IProcessorType type)
    {
        media.setSize(w, h);
        head.reset(factory.build(&options, &media, type));
        head->resetCounters();
    }
    void feed(int x, int y, unsigned char yv, unsigned char mv, unsigned char cv)
    {
        graphic::pixel::ColorPixel p;
        p.set(yv, mv, cv);
        head->updateInvariantByPixel(x, y, &p);
    }
    void feedAll(unsigned char ink)
    {
        for (int x = 0; x < static_cast<int>(media.width); ++x) {
            for (int y = 0; y < static_cast<int>(media.height); ++y) {
                feed(x, y, ink, ink, ink);
            }
        }
    }
    // A null result becomes a visible marker, because constructing a std::string from a null
    // pointer is undefined; the comparison then fails with a readable text.
    std::string text() { return head->getInvariant() != nullptr ? head->getInvariant() : "<null>"; }
    graphic::MediaDefinition media;
    GDInvariantProcessorFactory factory;
    std::unique_ptr<IGDInvariantProcessor> head;
};

TEST(InvariantTest, BlankPanelInAutomaticManagementReportsTheMediaSize)
{
    MapOptions options{{47, 3}, {48, 3}, {50, 3}};
    Chain chain(options, 10, 4, GDInvariantProcessorIFactory::COLOR_CHAIN);
    chain.feedAll(0);
    // Without ink there is no first or last inked position, so start and end are both expected at
    // the media size: 10 across, 4 down.
    EXPECT_EQ(chain.text(), cmd("Pspolc;x;s;10") + cmd("Pspolc;x;e;10") + cmd("Pspolc;y;s;4") +
                                cmd("Pspolc;y;e;4") + cmd("Psplc;c;x;s;10") + cmd("Psplc;c;x;e;10") +
                                cmd("Psp;10") + cmd("Pida;100;0;0;0"));
}

TEST(InvariantTest, InkedRangesSkipTheShiftedEdgesButCountInTheStatistics)
{
    MapOptions options{{47, 3}, {48, 3}, {50, 3}, {38, 1}, {39, 2},
                       {40, 2}, {43, 1}, {44, 1}, {45, 1}, {46, 1}};
    Chain chain(options, 10, 4, GDInvariantProcessorIFactory::COLOR_CHAIN);
    // 37 of 40 pixels blank: 92.5 % printed with no decimals, 92.
    chain.feed(0, 0, 255, 0, 0); // inside no range, only counted by the statistics
    chain.feed(3, 1, 0, 0, 40);
    chain.feed(6, 2, 0, 1, 0);
    for (int i = 0; i < 37; ++i) {
        chain.feed(9, 3, 0, 0, 0);
    }
    // The last three figures are ink averages over the 40 fed pixels, cut to whole numbers: 255/40
    // gives 6, 1/40 gives 0 and 40/40 gives 1. One blank position is fed 37 times, so the
    // statistics count calls, not distinct positions.
    EXPECT_EQ(chain.text(), cmd("Pspolc;x;s;3") + cmd("Pspolc;x;e;6") + cmd("Pspolc;y;s;1") +
                                cmd("Pspolc;y;e;2") + cmd("Psplc;c;x;s;3") + cmd("Psplc;c;x;e;6") +
                                cmd("Psp;3") + cmd("Pida;92;6;0;1"));
}

TEST(InvariantTest, CustomManagementSendsTheShiftsAndNoneSendsOnlyStatistics)
{
    // Each shift has a different value so that a mix-up shows: 43 to 46 come back as 8 to 11, 39
    // and 40 as 6 and 7, and 38 as 5, whatever ink was fed.
    MapOptions custom{{47, 2}, {48, 2}, {50, 2}, {38, 5},  {39, 6},
                      {40, 7}, {43, 8}, {44, 9}, {45, 10}, {46, 11}};
    Chain a(custom, 10, 4, GDInvariantProcessorIFactory::COLOR_CHAIN);
    a.feedAll(255);
    EXPECT_EQ(a.text(), cmd("Pspolc;x;s;8") + cmd("Pspolc;x;e;9") + cmd("Pspolc;y;s;10") +
                            cmd("Pspolc;y;e;11") + cmd("Psplc;c;x;s;6") + cmd("Psplc;c;x;e;7") +
                            cmd("Psp;5") + cmd("Pida;0;255;255;255"));
    // An empty set reads 0 for each key, which leaves just the statistics command.
    MapOptions none;
    Chain b(none, 10, 4, GDInvariantProcessorIFactory::COLOR_CHAIN);
    b.feedAll(0);
    EXPECT_EQ(b.text(), cmd("Pida;100;0;0;0"));
}

TEST(InvariantTest, MonochromeChainReportsTheBlackPanelPair)
{
    MapOptions options{{49, 3}, {41, 0}, {42, 0}};
    Chain chain(options, 16, 2, GDInvariantProcessorIFactory::MONO_CHAIN);
    chain.feed(4, 0, 255, 255, 255);
    chain.feed(11, 1, 255, 255, 255);
    EXPECT_EQ(chain.text(), cmd("Psplc;k;x;s;4") + cmd("Psplc;k;x;e;11"));
}

TEST(InvariantTest, FactoryRefusesMissingInputsAndOtherTypes)
{
    GDInvariantProcessorFactory factory;
    MapOptions options;
    graphic::MediaDefinition media;
    media.setSize(4, 4);
    EXPECT_EQ(factory.build(nullptr, &media, GDInvariantProcessorIFactory::COLOR_CHAIN), nullptr);
    EXPECT_EQ(factory.build(&options, nullptr, GDInvariantProcessorIFactory::MONO_CHAIN), nullptr);
    // A value that stands for neither chain must give null and not fall back to one of them.
    EXPECT_EQ(factory.build(&options, &media, static_cast<GDInvariantProcessorIFactory::IProcessorType>(2)),
              nullptr);
}

} // namespace
