#pragma once

#include "input/AbstractCR80DBParser.h"

namespace nuvprn::processor::raw::input {

// The retransfer family's raster databases: "B,2662436,Db<panel>," items of
// a print-file stream up to the face's "D,FACE_END" line, each a 32-byte
// prefix and one 2048 x 1300 8-bit plane. Managers: colour (c, m, y),
// monochrome (k, packed to 1 bit), 8-bit panel (o), silver (s, packed to 1
// bit).
class MtarCR80DBParser : public AbstractCR80DBParser
{
public:
    // The size field of a DB item: 4 header bytes, the 32-byte prefix and
    // the plane.
    static constexpr unsigned long kItemSize = 2662436;
    static constexpr unsigned kPrefixSize = 32;
    // Longest line skipped in one piece.
    static constexpr int kMaxLine = 1024;

    MtarCR80DBParser(datamanager::IGDataMemoryManager* colour, datamanager::IGDataMemoryManager* monochrome,
                     datamanager::IGDataMemoryManager* uv, datamanager::IGDataMemoryManager* silver);
    ~MtarCR80DBParser() override;

    bool parseDbHeader(char* panel, int* depth) override;
    bool findDb() override;
    unsigned getPanelSize(char panel, int depth) override;
    bool loadColorDb(char panel, unsigned size, int depth) override;
    bool loadMonochromeDb(unsigned size) override;
    bool loadUvDb(unsigned size) override;

protected:
    bool loadPanelData(char panel, int depth, unsigned size) override;

private:
    // Reads an 8-bit plane and packs it (a set bit for every non-zero byte,
    // most significant first, rows of 4-byte multiples) into the manager.
    bool loadPacked(datamanager::IGDataMemoryManager* manager, unsigned size);
};

} // namespace nuvprn::processor::raw::input
