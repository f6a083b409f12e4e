// The face supervisor factory by printer family, and what a new face
// supervisor holds before its first face.

#include "workflow/face/FaceSupervisor.h"
#include "workflow/face/MtarFaceSupervisor.h"
#include <nuvprn/workflow/face/IFaceSupervisor.h>

#include "graphic/MediaDefinition.h"
#include "workflow/FaceDoubles.h"
#include <nuvprn/option/GDataOptions.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace nuvprn::processor::raw;
using workflow::face::AbstractFaceSupervisor;
using workflow::face::FaceSupervisor;
using workflow::face::FaceSupervisorFactory;
using workflow::face::IFaceSupervisor;
using workflow::face::MtarFaceSupervisor;

// Each row casts a plain int to the family enum, so the table can also ask for 2 and -1, which
// must give no supervisor. The raw pointer from the factory goes straight into a unique_ptr, which
// frees it at the end of each round.
TEST(FaceSupervisorFactoryTest, EachFamilyHasItsSupervisor)
{
    graphic::MediaDefinition media;
    media.setResolution(300, 300, 1016, 648);
    option::GDataOptions options;
    struct Case
    {
        int family;
        bool standard;
        bool montaro;
    };
    const Case cases[] = {{0, true, false}, {1, false, true}, {2, false, false}, {-1, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        std::unique_ptr<IFaceSupervisor> face(FaceSupervisorFactory::build(
            &options, &media, static_cast<PrinterFamily::PrinterFamilyName>(c.family)));
        // A dynamic_cast of null gives null, so the rows with no supervisor pass through the same
        // two checks as the others, and the third check then requires null rather than some other
        // supervisor type.
        EXPECT_EQ(dynamic_cast<FaceSupervisor*>(face.get()) != nullptr, c.standard);
        EXPECT_EQ(dynamic_cast<MtarFaceSupervisor*>(face.get()) != nullptr, c.montaro);
        EXPECT_EQ(face == nullptr, !c.standard && !c.montaro);
        if (auto* standard = dynamic_cast<FaceSupervisor*>(face.get())) {
            EXPECT_EQ(standard->getFamily(), PrinterFamily::STANDARD_FAMILY);
        }
    }
}

TEST(FaceSupervisorFactoryTest, NewFaceHoldsItsPanelsOverTheFaceMediaAndOptions)
{
    graphic::MediaDefinition media;
    media.setResolution(300, 300, 1016, 648);
    option::GDataOptions options;
    FaceSupervisor standard(&options, &media, PrinterFamily::STANDARD_FAMILY);
    MtarFaceSupervisor montaro(&options, &media);
    // Both pointers are cast to the shared base because a braced list of two different pointer
    // types gives the loop no element type.
    for (AbstractFaceSupervisor* face :
         {static_cast<AbstractFaceSupervisor*>(&standard), static_cast<AbstractFaceSupervisor*>(&montaro)}) {
        EXPECT_EQ(face->getPrintingMode(), 29);
        EXPECT_FALSE(face->isLegacyDriver());
        EXPECT_EQ(face->getFaceOrientation(), nuvprn::type::ORIENTATION_0);
        // The panels are compared by address: they refer to the face's own media, options and
        // levels, so a later change to one of these is seen by the panels without a copy being
        // passed on.
        for (workflow::MonoDeviceSupervisor* panel :
             {face->getYMCSupervisor(), face->getBlackSupervisor(), face->getOverlaySupervisor()}) {
            ASSERT_NE(panel, nullptr);
            EXPECT_EQ(panel->getMedia(), &media);
            EXPECT_EQ(panel->getIGDataOptions(), &options);
            EXPECT_EQ(panel->getPixelLevels(), &face->getPixelLevels());
        }
        face->setPrintingMode(30);
        face->setIsLegacyDriver(true);
        EXPECT_EQ(face->getPrintingMode(), 30);
        EXPECT_TRUE(face->isLegacyDriver());
    }
    // These panels exist in one of the two classes only, so they are checked on the concrete
    // objects, outside the loop over the base.
    EXPECT_NE(standard.getOverlaySecondSupervisor(), nullptr);
    EXPECT_NE(standard.getUvSupervisor(), nullptr);
    EXPECT_NE(montaro.getSilverSupervisor(), nullptr);
}

TEST(FaceSupervisorFactoryTest, NewOptionsReplaceTheOldOnlyWhenGiven)
{
    graphic::MediaDefinition media;
    media.setResolution(300, 300, 1016, 648);
    option::GDataOptions first;
    option::GDataOptions second;
    first.setOption(option::NuvGdiOptions::FACE_COLOR_MODE, 12);
    second.setOption(option::NuvGdiOptions::FACE_COLOR_MODE, 12);
    FaceSupervisor face(&first, &media, PrinterFamily::STANDARD_FAMILY);
    const nuvprn::test::FaceImage image = nuvprn::test::sampleImage("logo.bmp");
    first.setOption(option::NuvGdiOptions::STRICT_PAGE_SETUP, 28);
    second.setOption(option::NuvGdiOptions::STRICT_PAGE_SETUP, 28);
    // Processing takes a pointer to writable pixels, so each run gets a fresh copy and the second
    // run starts from the same image as the first.
    auto process = [&] {
        nuvprn::test::Bytes pixels = image.pixels;
        return face.runGraphicalProcessing(pixels.data(), static_cast<unsigned>(pixels.size()), image.width,
                                           image.height, 24, nullptr, 0);
    };
    // A null argument must leave the first options in use. The test sets INPUT_COLOR_MODE in
    // neither object, so the 12 found after a run tells which object the face worked with.
    face.updateOptionsManager(nullptr);
    ASSERT_TRUE(process());
    EXPECT_EQ(first.getOption(option::NuvGdiOptions::INPUT_COLOR_MODE), 12);
    face.updateOptionsManager(&second);
    ASSERT_TRUE(process());
    EXPECT_EQ(second.getOption(option::NuvGdiOptions::INPUT_COLOR_MODE), 12);
    // The panels keep the options they were built with.
    EXPECT_EQ(face.getYMCSupervisor()->getIGDataOptions(), &first);
}

} // namespace
