#pragma once

#include "bundle/BundleStack.h"
#include "writer/PrnWriter.h"
#include <nuvprn/processor/IJobProcessor.h>
#include <nuvprn/processor/IRawProcessorParts.h>

#include <cstdint>
#include <memory>

// The print-file library's context of one job: its bundle stack, the raw job
// processor of its family and the print file the processor writes. Pushing a
// bitmap runs a processing pass over the bundles not yet dispatched; an
// export runs the last pass, ends the document (releasing the processor) and
// writes or copies the print file. Results are the library's codes. One
// thread at a time.
class PrnContext
{
public:
    // `family` false: the standard family; true: the Montaro family. The
    // processor runs on the library's own stages, or on `parts` when given.
    explicit PrnContext(bool family);
    PrnContext(bool family, std::shared_ptr<nuvprn::processor::raw::IRawProcessorParts> parts);
    // Ends the document when it was not exported, then releases everything.
    ~PrnContext();
    PrnContext(const PrnContext&) = delete;
    PrnContext& operator=(const PrnContext&) = delete;

    // BundleStack::pushBundle; then, for a bitmap, a processing pass (1 when
    // it fails).
    int pushBundle(bundle_s* bundle);
    // BundleStack::clone: 0, or 1 for a null stack; no pass runs.
    int pushBundle(BundleStack* stack);
    // Dispatches every bundle not yet dispatched to the processor, in stack
    // order; 1 when any of them failed (the first failure is logged), else 0.
    // Nothing happens once the context is finished.
    int _process_prn();
    // The last pass (1, context unchanged, when it fails), the end of the
    // document, then the print file into the file (2 when it cannot be
    // created or fully written).
    int save(const char* path);
    // Null buffer: the last pass and the end of the document (once), then
    // the print file's length in *length; the result is the pass's. Buffer:
    // the print file copied and its length stored, or 3 when *length is
    // smaller. 5 for a null length.
    int save(unsigned char* buffer, std::uint64_t* length);

    BundleStack* getStack() { return stack_.get(); }
    const PrnWriter& getWriter() const { return *writer_; }
    bool isFinished() const { return finished_; }

private:
    int dispatch(nuvprn::bundle::Bundle* bundle);
    void finish();

    bool initialized_ = false;
    bool finished_ = false;
    unsigned nextIndex_ = 0;
    std::unique_ptr<PrnWriter> writer_;
    std::unique_ptr<BundleStack> stack_;
    std::unique_ptr<nuvprn::processor::IJobProcessor> processor_;
};
