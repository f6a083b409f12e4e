#pragma once

#include "input/AbstractCR80DBParser.h"

namespace nuvprn::processor::raw::input {

// The standard family's raster databases: "Db;", "Dbx;" and "Dbxs;" panel
// headers up to the next "Se" or "Sv" command. Managers: colour (c, m, y),
// monochrome (k), overlay (o), second overlay (l), UV (f).
class CR80DBParser : public AbstractCR80DBParser
{
public:
    // The largest media a header may ask for: the longest card (2488 dots)
    // and the tallest card (650 dots) at the highest resolution (1200 dpi).
    static constexpr unsigned kMaxDpi = 1200;
    static constexpr unsigned kMaxCardWidth = 2488;
    static constexpr unsigned kMaxCardHeight = 650;
    // A header number stops after the digit that takes it above this.
    static constexpr int kNumberLimit = 256;

    CR80DBParser(datamanager::IGDataMemoryManager* colour, datamanager::IGDataMemoryManager* monochrome,
                 datamanager::IGDataMemoryManager* overlay, datamanager::IGDataMemoryManager* secondOverlay,
                 datamanager::IGDataMemoryManager* uv);
    ~CR80DBParser() override;

    bool parseDbHeader(char* panel, int* depth) override;
    bool findDb() override;
    unsigned getPanelSize(char panel, int depth) override;
    bool loadColorDb(char panel, unsigned size, int depth) override;
    bool loadMonochromeDb(unsigned size) override;
    bool loadUvDb(unsigned size) override;

protected:
    bool loadPanelData(char panel, int depth, unsigned size) override;

private:
    // A header number followed by ';'.
    bool readNumber(int* value);
    // A panel of `size` bytes and its CR into a manager allocated with
    // `allocation` bytes of 0.
    bool loadPanel(datamanager::IGDataMemoryManager* manager, unsigned size, unsigned allocation);
};

} // namespace nuvprn::processor::raw::input
