/*
 * Turns a print file into bitmaps, one set per card face, and then has the no-transfer zones
 * listed as text. A family-specific parser fills one memory manager per panel; supervisors present
 * those managers as rasters, and raster operations copy them upright into output bitmaps and into
 * a composite. The parser, the supervisors and the outputs share one media definition and one set
 * of levels. The managers are emptied after each face, because their sizes decide which panels the
 * next face has.
 */
#include <nuvprn/decoder/RawDecoder.h>

#include "datamanager/GDMemoryManager.h"
#include "goperation/GRasterOperationFactory.h"
#include "goperation/PixelOperation.h"
#include "graphic/MediaDefinition.h"
#include "graphic/Projections.h"
#include "graphic/pixel/PixelLevels.h"
#include "input/CR80DBParser.h"
#include "input/MtarCR80DBParser.h"
#include "log/LifeLine.h"
#include "workflow/MonoDeviceSupervisor.h"
#include <nuvprn/log/InternalLog.h>
#include <nuvprn/option/GDataOptions.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <memory>

namespace nuvprn::processor::raw::decoder {

using datamanager::Data::DataType;
using goperation::CoordinateFunction;
using goperation::PixelFunction;
using workflow::MonoDeviceSupervisor;

namespace {

// A supervisor of the decoder over the shared media, logged as the
// processor's factories log the objects they make.
std::unique_ptr<MonoDeviceSupervisor> supervisor(DataType type, graphic::MediaDefinition* media,
                                                 PrinterFamily::PrinterFamilyName family,
                                                 graphic::pixel::PixelLevels* levels,
                                                 datamanager::IGDataMemoryManager* memory,
                                                 option::IGDataOptions* options = nullptr)
{
    // Media, levels, memory and options are passed as plain pointers; decodePrn declares them
    // before its supervisors, so they are destroyed after them.
    auto made = std::make_unique<MonoDeviceSupervisor>(type, media, family, memory, nullptr, options);
    made->setPixelLevels(levels);
    log::LifeLine::allocated(L"GDataSupervisorFactory::build", L"MonoDeviceSupervisor", made.get());
    return made;
}

// target(x, y) = pixel(target(x, y), source(x function, y function)).
void paint(MonoDeviceSupervisor& target, MonoDeviceSupervisor& source, PixelFunction pixel,
           CoordinateFunction x, CoordinateFunction y)
{
    std::unique_ptr<goperation::IGRasterOperation> operation(
        goperation::GRasterOperationFactory::build(&target, 0, nullptr));
    // Without an operation nothing is painted and the target keeps its content.
    if (operation != nullptr) {
        operation->apply(&source, pixel, nullptr, x, y, false);
    }
}

// A folder that exists or was made with mode 0755.
bool makeFolder(const char* folder)
{
    // Just the last path component is created, so a missing parent makes this fail.
    if (::mkdir(folder, 0755) == 0) {
        return true;
    }
    struct stat info
    {
    };
    // EEXIST is also reported for a plain file of that name, hence the check that it is a folder.
    return errno == EEXIST && ::stat(folder, &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

RawDecoder::RawDecoder(PrinterFamily::PrinterFamilyName family) : family_(family) {}

std::string RawDecoder::toPath(const char* printFile, const char* outputFolder)
{
    std::string path = printFile != nullptr ? printFile : "";
    // One backslash anywhere in the path makes the backslash the separator for the whole path.
    const char separator = path.find('\\') != std::string::npos ? '\\' : '/';
    const std::size_t nameStart = path.rfind(separator) == std::string::npos ? 0 : path.rfind(separator) + 1;
    // Only a dot of the file name starts an extension, never one of a folder.
    const std::size_t dot = path.rfind('.');
    // In "/a.b/job" the dot is at 2 and the name starts at 5, so nothing is cut; "/a.b/job.prn"
    // becomes "/a.b/job".
    if (dot != std::string::npos && dot >= nameStart) {
        path.erase(dot);
    }
    // With no output folder the results land beside the print file.
    if (outputFolder == nullptr || *outputFolder == '\0') {
        return path;
    }
    std::string folder = outputFolder;
    if (folder.back() != separator) {
        folder += separator;
    }
    // "/in/job.prn" with the folder "/out" gives "/out/job".
    return folder + path.substr(nameStart);
}

int RawDecoder::decodePrn(const char* printFile, const char* outputFolder)
{
    // Reset first, so that a call that returns early reports no faces from an earlier decode.
    decodedFaces_ = 0;
    // Opened before the output folder is made, so an unreadable print file leaves no new folder
    // behind.
    FILE* file = printFile != nullptr ? std::fopen(printFile, "rb") : nullptr;
    if (file == nullptr) {
        return 2;
    }
    const std::string prefix = toPath(printFile, outputFolder);
    if (outputFolder != nullptr && *outputFolder != '\0' && !makeFolder(outputFolder)) {
        std::fclose(file);
        return 2;
    }
    const bool montaro = family_ == PrinterFamily::MONTARO_FAMILY;

    graphic::MediaDefinition media;
    datamanager::GDMemoryManager memory[6];
    for (datamanager::GDMemoryManager& manager : memory) {
        log::LifeLine::allocated(L"MemoryManagerFactory::build", L"IGDataMemoryManager", &manager);
    }
    datamanager::GDMemoryManager& colour = memory[0];
    datamanager::GDMemoryManager& black = memory[1];
    datamanager::GDMemoryManager& overlay = memory[2];
    datamanager::GDMemoryManager& silver = memory[3];
    datamanager::GDMemoryManager& secondOverlay = memory[4];
    datamanager::GDMemoryManager& uv = memory[5];
    option::GDataOptions options;
    // One set of levels for every raster of the decode, so that the raster
    // operations may work line by line.
    graphic::pixel::PixelLevels levels;
    log::LifeLine::allocated(L"DataOptionsFactory::build", L"IGDataOptions", &options);

    std::unique_ptr<input::AbstractCR80DBParser> parser;
    if (montaro) {
        // This parser fills four of the six managers; secondOverlay and uv are not handed to it.
        parser = std::make_unique<input::MtarCR80DBParser>(&colour, &black, &overlay, &silver);
    } else {
        parser = std::make_unique<input::CR80DBParser>(&colour, &black, &overlay, &secondOverlay, &uv);
    }

    // The source supervisors read the managers that the parser fills. The outputs below get no
    // manager, so newRaster has to run before anything is painted into them.
    const auto colourSource =
        supervisor(datamanager::Data::COLOR_PANEL, &media, family_, &levels, &colour, &options);
    const auto blackSource = supervisor(datamanager::Data::MONO_PANEL, &media, family_, &levels, &black);
    const auto overlaySource =
        supervisor(datamanager::Data::OVERLAY_PANEL, &media, family_, &levels, &overlay);
    const auto secondSource =
        supervisor(datamanager::Data::OVERLAY_PANEL, &media, family_, &levels, &secondOverlay);
    const auto silverSource = supervisor(datamanager::Data::SILVER_PANEL, &media, family_, &levels, &silver);
    const auto uvSource = supervisor(datamanager::Data::UV_PANEL, &media, family_, &levels, &uv);
    const auto composite = supervisor(datamanager::Data::COLOR_BMP_24, &media, family_, &levels, nullptr);
    const auto colourOutput = supervisor(datamanager::Data::COLOR_BMP_24, &media, family_, &levels, nullptr);
    const auto uvOutput = supervisor(datamanager::Data::BMP_8, &media, family_, &levels, nullptr);
    const auto blackOutput = supervisor(datamanager::Data::BMP_1, &media, family_, &levels, nullptr);
    const auto silverOutput = supervisor(datamanager::Data::BMP_1, &media, family_, &levels, nullptr);
    const auto overlayOutput =
        supervisor(montaro ? datamanager::Data::COLOR_BMP_24_MONO : datamanager::Data::BMP_1, &media, family_,
                   &levels, nullptr);

    // The panels are stored turned or mirrored as each family's printers take
    // them; these projections bring them upright in the bitmaps.
    const CoordinateFunction colourY = montaro ? graphic::proj2 : graphic::negLproj2;
    // The monochrome projections differ between the families on both axes, while for colour just
    // the y projection differs.
    const CoordinateFunction monoX = montaro ? graphic::proj1 : graphic::negLproj1;
    const CoordinateFunction monoY = montaro ? graphic::negLproj2 : graphic::proj2;
    // Face 1 of prefix "/out/job" with panel "black" gives "/out/job_1_black.bmp".
    const auto name = [&prefix](int face, const char* panel) {
        return prefix + "_" + std::to_string(face) + "_" + panel + ".bmp";
    };
    // A monochrome panel into its output, saved; a bitmap that cannot be
    // written is skipped.
    const auto monochrome = [&](MonoDeviceSupervisor& source, MonoDeviceSupervisor& output,
                                type::CardOrientation orientation, const std::string& path) {
        source.setOrientation(orientation, &media);
        output.newRaster(&media, false);
        paint(output, source, goperation::PixelOperation::copy, monoX, monoY);
        output.save(path.c_str());
    };

    // 0 means the file was read to its end and 1 that the parser failed; 2 is returned earlier,
    // when the print file or the folder is unusable.
    int result = 0;
    int face = 0;
    bool end = false;
    while (true) {
        // False means either an error or the end of the file. At the end the last face may still
        // be waiting in the managers, so the loop goes on to the data check before it stops.
        if (!parser->parse(file, &options, &media)) {
            if (parser->isOnError()) {
                result = 1;
                break;
            }
            end = true;
        }
        if (!parser->isDataAvailable()) {
            if (end) {
                break;
            }
            continue;
        }
        // Counted when a face has data, so file names start at 1 and have no gaps.
        ++face;
        const type::CardOrientation orientation = parser->getCardOrientation();
        // Outside the Montaro family the black and overlay panels are read in ORIENTATION_2,
        // whatever orientation the parser reports.
        const type::CardOrientation monoOrientation = montaro ? orientation : type::ORIENTATION_2;
        composite->newRaster(&media, false);
        if (colour.getSize() > 0) {
            colourSource->setOrientation(orientation, &media);
            // Runs before both copies, so that the colour bitmap and the composite come from the
            // same prepared panel.
            colourSource->preProcessing();
            colourOutput->newRaster(&media, false);
            paint(*colourOutput, *colourSource, goperation::PixelOperation::copy, graphic::proj1, colourY);
            colourOutput->save(name(face, "color").c_str());
            paint(*composite, *colourSource, goperation::PixelOperation::copy, graphic::proj1, colourY);
        }
        if (black.getSize() > 0) {
            monochrome(*blackSource, *blackOutput, monoOrientation, name(face, "black"));
            // The black panel is taken from blackOutput, which is already upright, so the plain
            // projections suffice. It has to follow the colour copy, which would otherwise paint
            // over it.
            paint(*composite, *blackOutput, goperation::PixelOperation::copyBlackPoint, graphic::proj1,
                  graphic::proj2);
        }
        if (silver.getSize() > 0) {
            monochrome(*silverSource, *silverOutput, orientation, name(face, "silver"));
            paint(*composite, *silverOutput, goperation::PixelOperation::copyBlackPoint, graphic::proj1,
                  graphic::proj2);
        }
        // Written for each face with data, whichever panels it has. The overlay and UV panels are
        // handled afterwards and are not part of it.
        composite->save(name(face, "All").c_str());
        if (overlay.getSize() > 0) {
            monochrome(*overlaySource, *overlayOutput, monoOrientation,
                       name(face, montaro ? "uv" : "overlay"));
        }
        if (secondOverlay.getSize() > 0) {
            secondSource->setOrientation(type::ORIENTATION_2, &media);
            // overlayOutput is reused, which works because the first overlay was saved above and a
            // new raster replaces it here.
            overlayOutput->newRaster(&media, false);
            paint(*overlayOutput, *secondSource, goperation::PixelOperation::copy, graphic::negLproj1,
                  graphic::proj2);
            overlayOutput->save(name(face, "overlay_second").c_str());
        }
        if (uv.getSize() > 0) {
            uvSource->setOrientation(orientation, &media);
            uvOutput->newRaster(&media, false);
            paint(*uvOutput, *uvSource, goperation::PixelOperation::copy, graphic::proj1, graphic::negLproj2);
            uvOutput->save(name(face, "uv").c_str());
        }
        // Emptied so that the size tests for the next face do not find this face's panels again.
        for (datamanager::GDMemoryManager& manager : memory) {
            manager.allocate(0, 0);
        }
    }
    // Closed before the zone listings, which open the print file again by its path.
    std::fclose(file);
    // Set after a parser error too; the bitmaps of the faces before it stay on disk and the zones
    // are still listed.
    decodedFaces_ = face;
    if (montaro) {
        MtarParseNoTransferZones(printFile, prefix.c_str());
    } else {
        parseNoTransferZones(printFile, prefix.c_str());
    }
    return result;
}

} // namespace nuvprn::processor::raw::decoder
