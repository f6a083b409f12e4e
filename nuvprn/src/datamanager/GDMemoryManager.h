/*
 * Declares a memory manager that tracks one buffer, its size and whether it must be freed.
 */
#pragma once

#include <nuvprn/datamanager/IGDataMemoryManager.h>

namespace nuvprn::processor::raw::datamanager {

/// The memory manager of every panel; starts without a buffer.
class GDMemoryManager : public IGDataMemoryManager
{
public:
    GDMemoryManager();
    ~GDMemoryManager() override;
    // Copying is barred because two objects holding the same owned buffer would both free it;
    // clone makes a deep copy instead.
    GDMemoryManager(const GDMemoryManager&) = delete;
    GDMemoryManager& operator=(const GDMemoryManager&) = delete;

    bool allocate(int size, unsigned char fill) override;
    unsigned char* getBuffer(unsigned offset) override;
    unsigned char* getBufferCopy() override;
    bool setBuffer(unsigned char* buffer, unsigned size) override;
    unsigned getSize() override { return size_; }
    IGDataMemoryManager* clone() override;
    unsigned char getByte(unsigned offset) override;
    bool setByte(unsigned offset, unsigned char value) override;
    bool isConstantBuffer(unsigned start, unsigned count, unsigned char value) override;

private:
    void release();

    // Stays 0 whenever there is no buffer, so the offset checks also guard against a null buffer_.
    unsigned size_ = 0;
    unsigned char* buffer_ = nullptr;
    // Zero only while buffer_ came from the allocator and has to be freed by release.
    int borrowed_ = 1;
};

} // namespace nuvprn::processor::raw::datamanager
