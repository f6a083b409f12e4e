#pragma once

#include <nuvprn/bundle/Bundle.h>
#include <nuvprn/processor/IJobProcessor.h>

#include <vector>

// Hands bundles to a processor in list order by their type; a BITMAP both
// sets the face's image and makes the processor produce the face.
class BufferBundleWrapper
{
public:
    // 0 when every bundle was taken (also for an empty list); otherwise the
    // first non-zero result, with the index of its bundle in `failedAt`, and
    // the bundles after it are not handed over. Types 0, 1 and 13 are
    // skipped; 11, 14, 15, 16 and above 17 give 1.
    static int wrap(std::vector<nuvprn::bundle::Bundle*>* bundles,
                    nuvprn::processor::IJobProcessor* processor, std::size_t* failedAt = nullptr);
};
