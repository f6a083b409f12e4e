#pragma once

namespace driver::options {

class IExternalInterSettings
{
public:
    virtual ~IExternalInterSettings() = default;
    // The option's value, owned by the reader (or its PPD); null when unknown.
    virtual const char* findFeature(const char* feature, int* unused = nullptr) = 0;
    virtual bool readPCSettingsFromBuffer(char* buffer, int size) = 0;
    virtual bool updatePCSettingsFromBuffer(char* buffer) = 0;
    virtual int getBufferSize() = 0;
    virtual unsigned char* getBuffer() = 0;
    virtual int getSettingsMaxSize() = 0;
    virtual void init() = 0;
};

} // namespace driver::options
