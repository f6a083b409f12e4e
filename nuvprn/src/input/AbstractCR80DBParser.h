#pragma once

#include <nuvprn/datamanager/IGDataMemoryManager.h>
#include <nuvprn/input/IGDataParser.h>

#include <cstddef>

namespace nuvprn::processor::raw::input {

// The raster-database parsers of both families: panel planes downloaded in
// print files, read into the memory managers given (each may be null: its
// panels are skipped). The media is set from the panel headers, checked
// against the largest card before anything is allocated, and every panel's
// bytes must be there before its buffer is allocated. Status: 0 ok, 1 read
// error, 2 format error, 4 end of data, 5 bad panel.
class AbstractCR80DBParser : public IGDataParser
{
public:
    enum Status
    {
        OK = 0,
        READ_ERROR = 1,
        FORMAT_ERROR = 2,
        END_OF_DATA = 4,
        BAD_PANEL = 5,
    };

    AbstractCR80DBParser(datamanager::IGDataMemoryManager* colour,
                         datamanager::IGDataMemoryManager* monochrome,
                         datamanager::IGDataMemoryManager* third, datamanager::IGDataMemoryManager* fourth,
                         datamanager::IGDataMemoryManager* fifth);
    ~AbstractCR80DBParser() override = default;

    bool parse(char* path, option::IGDataOptions* options, graphic::MediaDefinition* media) override;
    // Reads DB items from the file's position up to the end of the batch;
    // true when the batch was read without error.
    bool parse(FILE* file, option::IGDataOptions* options, graphic::MediaDefinition* media) override;
    // Raw pixels are not a raster database: status 2, false.
    bool parse(unsigned char* data, unsigned size, unsigned width, unsigned height,
               datamanager::Data::DataType type, option::IGDataOptions* options,
               graphic::MediaDefinition* media) override;
    // Parses `length` bytes of a print file held in memory, as parse(FILE*).
    bool parseBuffer(const unsigned char* bytes, size_t length, option::IGDataOptions* options,
                     graphic::MediaDefinition* media);

    unsigned getHeight() override;
    unsigned getWidth() override;
    type::CardOrientation getCardOrientation() override { return type::ORIENTATION_0; }
    bool isOnError() override { return status_ != OK && status_ != END_OF_DATA; }
    bool isDataAvailable() override { return dataAvailable_; }
    int getStatus() const { return status_; }

    virtual bool parseDbHeader(char* panel, int* depth) = 0;
    virtual bool findDb() = 0;
    // Reads the item after "Db": its header, then its panel into the panel's
    // manager (skipped without one).
    virtual void parseDbContent();
    virtual unsigned getPanelSize(char panel, int depth) = 0;
    virtual bool loadColorDb(char panel, unsigned size, int depth) = 0;
    virtual bool loadMonochromeDb(unsigned size) = 0;
    virtual bool loadUvDb(unsigned size) = 0;

protected:
    // Loads (or skips) one panel of `size` bytes after its header.
    virtual bool loadPanelData(char panel, int depth, unsigned size) = 0;
    // Parses an opened file and closes it.
    bool parseAndClose(FILE* file, option::IGDataOptions* options, graphic::MediaDefinition* media);
    // True when `size` more bytes (and `trailer` after them) can be read;
    // else status 1.
    bool available(unsigned size, unsigned trailer);
    // Reads exactly `size` bytes; status 1 on a short read.
    bool readExact(unsigned char* target, unsigned size);
    // Skips `size` bytes; status 1 when that fails.
    bool skip(unsigned size);
    // Reads one byte that must equal `expected`; status 1 otherwise.
    bool expectByte(int expected);
    // Allocates the manager with `size` bytes of `fill` (status 5 on failure).
    bool allocate(datamanager::IGDataMemoryManager* manager, unsigned size, unsigned char fill);
    // Reads `size` bytes of the colour plane of a c, m or y panel into the
    // colour buffer (allocated once per parse) followed by `trailer`.
    bool loadPlane(char panel, unsigned size, int trailer);

    datamanager::IGDataMemoryManager* colour_;
    datamanager::IGDataMemoryManager* monochrome_;
    datamanager::IGDataMemoryManager* third_;
    datamanager::IGDataMemoryManager* fourth_;
    datamanager::IGDataMemoryManager* fifth_;
    option::IGDataOptions* options_ = nullptr;
    FILE* file_ = nullptr;
    int status_ = OK;
    graphic::MediaDefinition* media_ = nullptr;
    bool colourAllocated_ = false;
    unsigned long loaded_ = 0;
    bool dataAvailable_ = false;
};

} // namespace nuvprn::processor::raw::input
