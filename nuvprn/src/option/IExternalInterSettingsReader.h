#pragma once

namespace nuvprn::processor::raw::option {

// The driver settings of a job: feature names with text values.
class IExternalInterSettingsReader
{
public:
    virtual ~IExternalInterSettingsReader() = default;
    // The value text of the first pair named `name` at or after the byte
    // offset *position (0 when null), or null; *position then holds the offset
    // of the following pair.
    virtual char* findFeature(const char* name, int* position) = 0;
    // Replaces the content by `length` bytes; false when they do not fit.
    virtual bool readPCSettingsFromBuffer(char* buffer, int length) = 0;
    // Applies every pair of a buffer ended by an empty name; true.
    virtual bool updatePCSettingsFromBuffer(char* buffer) = 0;
    // The capacity of the content in bytes.
    virtual int getMaxSize() = 0;
    // Writes every pair to the internal log.
    virtual void logSettings() = 0;
};

} // namespace nuvprn::processor::raw::option
