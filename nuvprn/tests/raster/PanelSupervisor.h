/*
 * Lets a test fill, process and inspect a raster in memory. PanelSupervisor passes pixel and line
 * calls to the data manager that its constructor builds over its own memory and media, so what put
 * writes can be read back by at, by an operation or as raw bytes. When line access is off, the
 * line calls return false before the manager is asked, and the caller has to go pixel by pixel.
 * MapOptions supplies the settings as plain numbers. Levels and options are borrowed pointers and
 * have to outlive the supervisor.
 */
#pragma once

// A data supervisor over one panel for the raster tests and benchmarks: media, memory manager
// and the family's data manager of its own, a colour working pixel bound to the job's levels, and
// line access that can be switched off to force the pixel-by-pixel paths.

#include "datamanager/DataManagerFactory.h"
#include "datamanager/GDMemoryManager.h"
#include "goperation/IGDataSupervisor.h"
#include "graphic/pixel/ColorPixel.h"
#include <nuvprn/option/IGDataOptions.h>

#include <map>
#include <memory>
#include <vector>

namespace nuvprn::test {

namespace raw = nuvprn::processor::raw;

/// An option set of explicit values; any other key reads 0.
class MapOptions : public raw::option::IGDataOptions
{
public:
    MapOptions() = default;
    MapOptions(std::initializer_list<std::pair<const unsigned, int>> values) : values_(values) {}
    // Looks the key up with find, because operator[] would add an entry for each key that is
    // merely read. A key set to 0 and a key never set give the same answer.
    int getOption(raw::option::NuvGdiOptions::Keys key) override
    {
        const auto it = values_.find(static_cast<unsigned>(key));
        return it == values_.end() ? 0 : it->second;
    }
    void set(unsigned key, int value) { values_[key] = value; }
    void cleanUp() override { values_.clear(); }
    bool setOption(raw::option::NuvGdiOptions::Keys key, int value) override
    {
        values_[key] = value;
        return true;
    }
    void removeOption(raw::option::NuvGdiOptions::Keys key) override { values_.erase(key); }
    // The copy has its own map, so later changes to either object do not reach the other. The
    // caller owns the returned object.
    raw::option::IGDataOptions* clone() override { return new MapOptions(*this); }

private:
    std::map<unsigned, int> values_;
};

class PanelSupervisor : public raw::workflow::IGDataSupervisor
{
public:
    // The order matters: the media gets its size first, the manager is then built over memory and
    // media, and newRaster comes last, so that a finished supervisor is ready for pixels.
    PanelSupervisor(raw::datamanager::Data::DataType type, unsigned width, unsigned height,
                    raw::graphic::pixel::PixelLevels* levels, bool lineAccess = true,
                    raw::option::IGDataOptions* options = nullptr,
                    raw::PrinterFamily::PrinterFamilyName family = raw::PrinterFamily::STANDARD_FAMILY)
        : levels_(levels), lines_(lineAccess), options_(options), pixel_(levels)
    {
        media_.setSize(width, height);
        manager_.reset(raw::datamanager::DataManagerFactory::build(type, &memory_, &media_, family));
        manager_->newRaster(&media_, false);
    }

    raw::option::IGDataOptions* getIGDataOptions() override { return options_; }
    void setOrientation(nuvprn::type::CardOrientation o, raw::graphic::MediaDefinition* m) override
    {
        manager_->setOrientation(o, m);
    }
    nuvprn::type::CardOrientation getOrientation() override { return manager_->getOrientation(); }
    void setPixel(int x, int y, raw::graphic::pixel::IPixel* pixel) override
    {
        manager_->setPixel(x, y, pixel);
    }
    // Returns the address of the one working pixel, so the next call overwrites the result of the
    // previous one. A caller that needs two pixels at once has to use the overload that fills a
    // pixel of its own.
    raw::graphic::pixel::IPixel* getPixel(int x, int y) override
    {
        manager_->getPixel(x, y, &pixel_);
        return &pixel_;
    }
    void getPixel(int x, int y, raw::graphic::pixel::IPixel* pixel) override
    {
        manager_->getPixel(x, y, pixel);
    }
    int getWidth() override { return manager_->getWidth(); }
    int getHeight() override { return manager_->getHeight(); }
    raw::graphic::MediaDefinition* getMedia() override { return &media_; }
    bool newRaster(raw::graphic::MediaDefinition* m, bool black) override
    {
        return manager_->newRaster(m, black);
    }
    raw::graphic::pixel::PixelLevels* getPixelLevels() override { return levels_; }
    // False for one-bit panels too, so operations treat them through colour pixels here; one-bit
    // handling has to be tested with another supervisor.
    bool hasMonochromePixels() override { return false; }
    bool readLine(int x, int y, bool alongX, int count, unsigned char* ys, unsigned char* ms,
                  unsigned char* cs) override
    {
        return lines_ && manager_->readLine(x, y, alongX, count, ys, ms, cs);
    }
    bool writeLine(int x, int y, bool alongX, int count, const unsigned char* ys, const unsigned char* ms,
                   const unsigned char* cs) override
    {
        // Null levels are allowed: the manager then gets the defaults, as it needs a reference to
        // some levels.
        return lines_ &&
               manager_->writeLine(x, y, alongX, count, ys, ms, cs,
                                   levels_ != nullptr ? *levels_ : raw::graphic::pixel::IPixel::Defaults);
    }
    bool writeLines(int x, int y, bool alongX, int count, int lines, long pitch, const unsigned char* ys,
                    const unsigned char* ms, const unsigned char* cs) override
    {
        return lines_ &&
               manager_->writeLines(x, y, alongX, count, lines, pitch, ys, ms, cs,
                                    levels_ != nullptr ? *levels_ : raw::graphic::pixel::IPixel::Defaults);
    }

    /// Sets the ink of (x, y).
    void put(int x, int y, unsigned char yv, unsigned char mv, unsigned char cv)
    {
        // A local pixel, so that putting ink does not disturb the working pixel that a caller of
        // getPixel may still be holding.
        raw::graphic::pixel::ColorPixel p(levels_);
        p.set(yv, mv, cv);
        manager_->setPixel(x, y, &p);
    }
    /// The ink of (x, y) as {Y, M, C}.
    std::vector<int> at(int x, int y)
    {
        raw::graphic::pixel::ColorPixel p(levels_);
        manager_->getPixel(x, y, &p);
        return {p.getY(), p.getM(), p.getC()};
    }
    std::vector<unsigned char> bytes()
    {
        unsigned char* b = memory_.getBuffer(0);
        return b == nullptr ? std::vector<unsigned char>()
                            : std::vector<unsigned char>(b, b + memory_.getSize());
    }
    // The buffer address is fetched after allocate, as an address taken earlier may no longer be
    // valid. The raster keeps its width and height, so the bytes should come from a panel of the
    // same type and size.
    void setBytes(const std::vector<unsigned char>& bytes)
    {
        memory_.allocate(static_cast<int>(bytes.size()), 0);
        std::copy(bytes.begin(), bytes.end(), memory_.getBuffer(0));
    }
    raw::datamanager::GDMemoryManager& memory() { return memory_; }
    raw::datamanager::IGDataManager& manager() { return *manager_; }
    raw::graphic::MediaDefinition& media() { return media_; }

private:
    // media_ and memory_ stand before manager_, which was given their addresses: members are
    // destroyed in reverse order, so the manager goes first.
    raw::graphic::MediaDefinition media_;
    raw::datamanager::GDMemoryManager memory_;
    std::unique_ptr<raw::datamanager::IGDataManager> manager_;
    raw::graphic::pixel::PixelLevels* levels_;
    bool lines_;
    raw::option::IGDataOptions* options_;
    raw::graphic::pixel::ColorPixel pixel_;
};

} // namespace nuvprn::test
