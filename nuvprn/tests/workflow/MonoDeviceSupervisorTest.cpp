// The panel supervisor: its own media and parts, line access, output, saving
// and cloning.

#include "workflow/MonoDeviceSupervisor.h"
#include "datamanager/GDMemoryManager.h"
#include "graphic/MediaDefinition.h"
#include "graphic/pixel/ColorPixel.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace nuvprn::processor::raw;
namespace Data = datamanager::Data;
using workflow::MonoDeviceSupervisor;

// The process id goes after the whole name, so "padded.bmp" in process 1234 ends in
// "padded.bmp1234", and test processes running at the same time do not share a file. Nothing is
// created here, and removing the file is left to the caller.
std::string tempPath(const char* name)
{
    return testing::TempDir() + name + std::to_string(::getpid());
}

// The standard card at 300 dpi.
graphic::MediaDefinition standardCard()
{
    // Rows run from 0 to 647, which the block-writing test relies on to find the panel's edge.
    graphic::MediaDefinition media;
    media.setResolution(300, 300, 1016, 648);
    return media;
}

TEST(MonoDeviceSupervisorTest, OwnMediaOfTheFamily)
{
    struct Row
    {
        PrinterFamily::PrinterFamilyName family;
        unsigned width, height;
    };
    for (const Row& row :
         {Row{PrinterFamily::MONTARO_FAMILY, 1024, 650}, Row{PrinterFamily::STANDARD_FAMILY, 1016, 648}}) {
        // With a null media the supervisor has to supply its own, and the family alone decides its
        // size: 1024 by 650 or 1016 by 648.
        MonoDeviceSupervisor supervisor(Data::MONO_PANEL, nullptr, row.family, nullptr, nullptr, nullptr);
        ASSERT_NE(supervisor.getMedia(), nullptr);
        EXPECT_EQ(supervisor.getMedia()->width, row.width);
        EXPECT_EQ(supervisor.getMedia()->height, row.height);
        EXPECT_EQ(supervisor.getMedia()->dpiX, 300u);
        ASSERT_NE(supervisor.getIGDataOptions(), nullptr);
        // Set through the supervisor and read back through the options object, which shows that
        // both reach the same settings.
        supervisor.setOption(option::NuvGdiOptions::SEND_BLANK_PANEL, 1);
        EXPECT_EQ(supervisor.getIGDataOptions()->getOption(option::NuvGdiOptions::SEND_BLANK_PANEL), 1);
    }
}

TEST(MonoDeviceSupervisorTest, LinesClassifyInksAsTheWorkingPixelDoes)
{
    graphic::MediaDefinition media = standardCard();
    graphic::pixel::PixelLevels levels;
    levels.BlackLevel = 0;
    MonoDeviceSupervisor colour(Data::COLOR_PANEL, &media, PrinterFamily::STANDARD_FAMILY, nullptr, nullptr,
                                nullptr);
    ASSERT_TRUE(colour.newRaster(&media, false));
    EXPECT_FALSE(colour.hasMonochromePixels());
    // The 9s are a sentinel: a readLine that returned true without filling the buffer would leave
    // them in place and fail the comparison with zeros.
    std::vector<unsigned char> ys(4, 9), ms(4, 9), cs(4, 9);
    EXPECT_TRUE(colour.readLine(0, 0, true, 4, ys.data(), ms.data(), cs.data()));
    EXPECT_EQ(ys, std::vector<unsigned char>(4, 0));

    // One-bit pixels are black wherever there is ink, and white without, whatever the black level.
    MonoDeviceSupervisor mono(Data::MONO_PANEL, &media, PrinterFamily::STANDARD_FAMILY, nullptr, nullptr,
                              nullptr);
    mono.setPixelLevels(&levels);
    ASSERT_TRUE(mono.newRaster(&media, false));
    EXPECT_TRUE(mono.hasMonochromePixels());
    EXPECT_FALSE(mono.getPixel(0, 0)->isColorDevice());
    // Columns 1, 2 and 3 each carry ink in just one plane (C, Y and M in turn) and column 0 in
    // none. Values as low as 1 must still come back as 255, so the planes read 0, 255, 255, 255.
    const std::vector<unsigned char> inkY{0, 0, 1, 0}, inkM{0, 0, 0, 200}, inkC{0, 1, 0, 0};
    ASSERT_TRUE(mono.writeLine(0, 0, true, 4, inkY.data(), inkM.data(), inkC.data()));
    ASSERT_TRUE(mono.readLine(0, 0, true, 4, ys.data(), ms.data(), cs.data()));
    EXPECT_EQ(ys, (std::vector<unsigned char>{0, 255, 255, 255}));
    EXPECT_EQ(cs, ys);
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(mono.getPixel(x, 0)->isBlack(), x != 0) << x;
    }
    // A block of two lines down the stored columns, one of them off the panel: refused, nothing written.
    const std::vector<unsigned char> black(12, 255);
    // Three lines from row 646 would reach row 648, one past the last. The 12 bytes cover 3 lines
    // of 4, so the refusal is not due to a short buffer.
    EXPECT_FALSE(mono.writeLines(0, 646, true, 4, 3, 4, black.data(), black.data(), black.data()));
    // Row 646 is itself on the panel, so finding it still white shows the block is refused as a
    // whole rather than clipped.
    EXPECT_FALSE(mono.getPixel(0, 646)->isBlack());
    ASSERT_TRUE(mono.writeLines(0, 646, true, 4, 2, 4, black.data(), black.data(), black.data()));
    EXPECT_TRUE(mono.getPixel(3, 647)->isBlack());
}

TEST(MonoDeviceSupervisorTest, OutputBuilderOfThePanel)
{
    graphic::MediaDefinition media = standardCard();
    MonoDeviceSupervisor black(Data::MONO_PANEL, &media, PrinterFamily::STANDARD_FAMILY, nullptr, nullptr,
                               nullptr);
    ASSERT_TRUE(black.newRaster(&media, true));
    // Starts as true so that the later check proves a successful call clears the flag.
    bool failed = true;
    std::unique_ptr<output::IGDataOutputBuilder> builder(black.getIGDataOutputBuilder(&failed));
    ASSERT_NE(builder, nullptr);
    EXPECT_FALSE(failed);
    EXPECT_EQ(builder->getOutputSize(), 8 + media.oneBitSize + 1);

    // A media grown since the raster was made asks more than the panel
    // holds: the builder cannot be initialised, and the caller is told so.
    media.setSize(media.width * 2, media.height);
    // The supervisor works from the caller's media, so the doubled width is seen here without a
    // new raster. The flag is false from the first call, so it must be actively set.
    std::unique_ptr<output::IGDataOutputBuilder> refused(black.getIGDataOutputBuilder(&failed));
    EXPECT_EQ(refused, nullptr);
    EXPECT_TRUE(failed);
}

TEST(MonoDeviceSupervisorTest, SavePadsColourRows)
{
    graphic::MediaDefinition media;
    // 1017 pixels of 3 bytes make 3051 bytes a row, and BMP rows are padded to a multiple of 4, so
    // each row needs exactly one extra byte.
    media.setSize(1017, 2);
    datamanager::GDMemoryManager memory;
    // Filling with 7 lets pixel bytes be told apart from the 0xFF padding.
    ASSERT_TRUE(memory.allocate(static_cast<int>(media.colorSize), 7));
    // The memory is a local object lent to the supervisor, which must not delete it. Being
    // declared earlier, it and the media outlive the supervisor.
    MonoDeviceSupervisor image(Data::COLOR_BMP_24, &media, PrinterFamily::STANDARD_FAMILY, &memory, nullptr,
                               nullptr);
    const std::string path = tempPath("padded.bmp");
    ASSERT_TRUE(image.save(path.c_str()));
    std::ifstream file(path, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)),
                                           std::istreambuf_iterator<char>());
    std::remove(path.c_str());
    // A BMP has 54 header bytes before the pixels, so two rows of 3052 give 6158 bytes in all.
    ASSERT_EQ(bytes.size(), 54u + 2 * (3051 + 1));
    EXPECT_EQ(bytes[0], 'B');
    // Offset 3050 is the last pixel byte of the first stored row, 3051 its padding and 3052 the
    // start of the second row.
    EXPECT_EQ(bytes[54 + 3050], 7);
    EXPECT_EQ(bytes[54 + 3051], 0xFF);
    EXPECT_EQ(bytes[54 + 3052], 7);
    EXPECT_EQ(bytes.back(), 0xFF);

    EXPECT_FALSE(image.save("/nonexistent-folder/x.bmp"));
}

TEST(MonoDeviceSupervisorTest, CloneCopiesMemoryAndSharesMedia)
{
    graphic::MediaDefinition media = standardCard();
    MonoDeviceSupervisor source(Data::COLOR_PANEL, &media, PrinterFamily::STANDARD_FAMILY, nullptr, nullptr,
                                nullptr);
    ASSERT_TRUE(source.newRaster(&media, false));
    graphic::pixel::ColorPixel ink;
    ink.set(10, 20, 30);
    source.setPixel(3, 4, &ink);
    // The caller owns the clone.
    std::unique_ptr<MonoDeviceSupervisor> copy(source.clone());
    EXPECT_EQ(copy->getMedia(), &media);
    EXPECT_EQ(copy->getOrientation(), source.getOrientation());
    // The source is changed after cloning; with shared pixel memory the copy would read 1 instead
    // of 10.
    ink.set(1, 2, 3);
    source.setPixel(3, 4, &ink);
    EXPECT_EQ(copy->getPixel(3, 4)->getY(), 10) << "the copy has memory of its own";
    EXPECT_EQ(source.getPixel(3, 4)->getY(), 1);
    // Destroying the copy first exposes any part that both would own: the source's pixels and the
    // shared media are read again afterwards and must be intact.
    copy.reset();
    EXPECT_EQ(source.getPixel(3, 4)->getM(), 2) << "the source's parts outlive the copy";
    EXPECT_EQ(media.width, 1016u);
}

TEST(MonoDeviceSupervisorTest, LoadFailures)
{
    MonoDeviceSupervisor image(Data::COLOR_BMP_24, nullptr, PrinterFamily::STANDARD_FAMILY, nullptr, nullptr,
                               nullptr);
    char missing[] = "/nonexistent-folder/none.bmp";
    EXPECT_FALSE(image.load(missing, false));
    EXPECT_FALSE(image.load(nullptr, true));
    unsigned char garbage[8] = {1, 2, 3};
    // Eight bytes fall far short of a 100 by 100 image, which takes 30000 bytes at 3 bytes a
    // pixel.
    EXPECT_FALSE(image.setRaster(garbage, sizeof(garbage), 100, 100));
    // The refused loads leave the supervisor usable, so preprocessing still succeeds.
    EXPECT_TRUE(image.preProcessing());
}

} // namespace
