#pragma once

#include "option/IExternalInterSettingsReader.h"

namespace nuvprn::processor::raw::option {

// The driver settings buffer: "name\0value\0" pairs as an OPTIONS bundle
// carries them, in a fixed buffer of kMaxSize bytes. The content (`len`
// bytes, counting the final NUL) never exceeds kMaxContent, so the byte after
// it is always NUL and every name and value inside is terminated. Names are
// compared exactly. Not shared between threads.
class ExternalInterSettings : public IExternalInterSettingsReader
{
public:
    static constexpr int kMaxSize = 16256;
    static constexpr int kMaxContent = kMaxSize - 1;

    // Empty content: a single NUL, length 1.
    ExternalInterSettings();
    // Content copied from `buffer`; empty (length 0) when `length` is negative
    // or above kMaxContent.
    ExternalInterSettings(char* buffer, int length);
    ~ExternalInterSettings() override = default;

    char* findFeature(const char* name, int* position) override;
    bool readPCSettingsFromBuffer(char* buffer, int length) override;
    bool updatePCSettingsFromBuffer(char* buffer) override;
    int getMaxSize() override { return kMaxSize; }
    void logSettings() override;

    // The offset of the pair named `name`, or -1.
    int findFeaturePosition(const char* name);
    // Appends the pair; false for a null argument, an empty content or a pair
    // that would take the content beyond kMaxContent (nothing changed then).
    bool insertSetting(const char* name, const char* value);
    // Removes the first pair named `name`; true when one was removed.
    bool removeSetting(const char* name);
    // Replaces the feature's value (an absent feature is appended); false, and
    // the old pair kept, when the new pair cannot be stored.
    bool updateSetting(const char* name, const char* value);
    // Copies the content into `out` (first clearing *size bytes of it) when it
    // is shorter than *size, and stores its length there; else *size = 0 and
    // false.
    bool writePCSettingsToBuffer(char* out, int* size);
    // The used length, final NUL included.
    int length() const { return len_; }

private:
    struct Pair
    {
        int name;  // offset of the name
        int value; // offset of the value
        int next;  // offset of the following pair (at most len_)
    };
    // The pair at `offset`, false when none starts there.
    bool pairAt(int offset, Pair* pair) const;
    // Offset at which a new pair is written: over the final empty name when
    // the content has one, else after the content.
    int appendOffset() const;
    bool fits(const char* name, const char* value) const;

    char buffer_[kMaxSize];
    int len_;
};

} // namespace nuvprn::processor::raw::option
