#pragma once

#include <nuvprn/option/IGDataOptions.h>

namespace nuvprn::processor::raw::option {

// An option set kept as a list in insertion order; searched linearly, which
// suits the hundred keys a set holds.
class GDataOptions : public IGDataOptions
{
public:
    GDataOptions();
    ~GDataOptions() override;
    GDataOptions(const GDataOptions&) = delete;
    GDataOptions& operator=(const GDataOptions&) = delete;

    void cleanUp() override;
    bool setOption(NuvGdiOptions::Keys key, int value) override;
    int getOption(NuvGdiOptions::Keys key) override;
    void removeOption(NuvGdiOptions::Keys key) override;
    IGDataOptions* clone() override;

    // Appends an entry without looking for the key (an earlier entry of the
    // key keeps answering getOption); true.
    bool appendMapValue(NuvGdiOptions::Keys key, int value);

private:
    struct MapNode
    {
        unsigned key;
        int value;
        MapNode* next;
    };
    MapNode* find(unsigned key) const;

    MapNode* head_ = nullptr;
    MapNode* tail_ = nullptr;
};

} // namespace nuvprn::processor::raw::option
