/*
 * Collects a job's bundles on a stack, feeds them to a job processor and hands out the print
 * stream that gathers in a memory writer. Pushing a bitmap runs the bundles still waiting, and
 * saving runs the rest. The stream is complete only once the processor is destroyed, so both ways
 * of saving end the job before they take the size.
 */
#include "PrnContext.h"

#include "writer/BinaryFile.h"
#include <nuvprn/bundle/BufferBundleEncoder.h>
#include <nuvprn/log/InternalLog.h>
#include <nuvprn/processor/JobProcessorFactory.h>

#include <cstring>
#include <vector>

using nuvprn::bundle::Bundle;
using nuvprn::log::InternalLog;
using nuvprn::processor::JobProcessorFactory;
using nuvprn::processor::raw::PrinterFamily;
using Type = nuvprn::bundle::BufferBundleEncoder::DeclarationType;

namespace {

PrinterFamily::PrinterFamilyName familyOf(bool family)
{
    return family ? PrinterFamily::MONTARO_FAMILY : PrinterFamily::STANDARD_FAMILY;
}

} // namespace

PrnContext::PrnContext(bool family)
    : writer_(std::make_unique<PrnWriter>()), stack_(std::make_unique<BundleStack>()),
      processor_(JobProcessorFactory::build(JobProcessorFactory::RAW_PROCESSOR, familyOf(family)))
{
}

PrnContext::PrnContext(bool family, std::shared_ptr<nuvprn::processor::raw::IRawProcessorParts> parts)
    : writer_(std::make_unique<PrnWriter>()), stack_(std::make_unique<BundleStack>()),
      processor_(
          JobProcessorFactory::build(JobProcessorFactory::RAW_PROCESSOR, familyOf(family), std::move(parts)))
{
}

PrnContext::~PrnContext()
{
    // The processor writes the document's end into the writer and points
    // into the stack's bundles: it goes first.
    processor_.reset();
}

// Other types only wait on the stack, so a face's tracks, rectangles and overlays must be pushed
// before its bitmap. The result is the stack's own code when the push fails, else that of the
// pass.
int PrnContext::pushBundle(bundle_s* bundle)
{
    const int pushed = stack_->pushBundle(bundle);
    if (pushed != 0 || bundle->type != Type::BITMAP) {
        return pushed;
    }
    return _process_prn();
}

// Runs nothing, even when the given stack holds bitmaps; the next bitmap push or save does.
int PrnContext::pushBundle(BundleStack* stack)
{
    return stack_->clone(stack);
}

int PrnContext::dispatch(Bundle* bundle)
{
    nuvprn::processor::IJobProcessor* p = processor_.get();
    switch (bundle->getType()) {
    case Type::OPTIONS:
        return p->setOptions(bundle);
    case Type::PUBLIC_DEVMODE:
        return p->setPublicDevMode(bundle);
    case Type::MAGNETIC_TRACK:
        return p->addMagneticData(bundle);
    case Type::PASSTHROUGH:
        return p->addPassthroughData(bundle);
    case Type::RECTANGLE:
        return p->addTextRectangle(bundle);
    case Type::BITMAP: {
        const int set = p->setBitmap(bundle);
        // Runs even when setBitmap failed, whose code then wins: 1 and 61 give 1.
        const int face = p->processNewFace();
        return set != 0 ? set : face;
    }
    case Type::OVERLAY:
        return p->setOverlay(bundle);
    case Type::BLACK:
        return p->setBlack(bundle);
    case Type::SILVER:
        return p->setSilver(bundle);
    case Type::COLOR_PROFILE:
        return p->setColorProfile(bundle);
    case Type::UV:
        return p->setUv(bundle);
    // An unknown type counts as success and is skipped.
    default:
        return 0;
    }
}

int PrnContext::_process_prn()
{
    if (processor_ != nullptr && !initialized_) {
        processor_->initialize(writer_.get());
        initialized_ = true;
    }
    if (finished_ || processor_ == nullptr) {
        return 0;
    }
    const std::vector<Bundle*> bundles = stack_->getBundles();
    int result = 0;
    // nextIndex_ outlives the pass, so each bundle is dispatched once, failed ones included. If
    // bundles 2 and 4 fail, 3 and 4 still run, only 2 is logged, and the result is 1.
    for (; nextIndex_ < bundles.size(); ++nextIndex_) {
        const int dispatched = dispatch(bundles[nextIndex_]);
        // The pass fails when any bundle fails, not only the last one.
        if (dispatched != 0 && result == 0) {
            InternalLog::print(
                nuvprn::log::WARNING,
                L"[RAWPROCESSOR] [PrnContext::_process_prn] [WARNING bundle %u of type %u failed: %d]",
                nextIndex_, bundles[nextIndex_]->getType(), dispatched);
            result = 1;
        }
    }
    return result;
}

// Bundles pushed after this are never dispatched. A repeated call changes nothing.
void PrnContext::finish()
{
    finished_ = true;
    processor_.reset();
}

int PrnContext::save(const char* path)
{
    if (_process_prn() != 0) {
        return 1;
    }
    finish();
    const auto written = nuvprn::writer::BinaryFile::write(path, writer_->data(), writer_->size());
    if (written != nuvprn::writer::BinaryFile::OK) {
        InternalLog::print(nuvprn::log::WARNING,
                           L"[RAWPROCESSOR] [PrnContext::save] [WARNING - unable to write %s (%d)]",
                           path == nullptr ? "(null)" : path, static_cast<int>(written));
        return 2;
    }
    return 0;
}

// Meant for two calls: a null buffer ends the job and reports the size, then a real buffer
// receives the bytes. The second form runs no bundles itself.
int PrnContext::save(unsigned char* buffer, std::uint64_t* length)
{
    if (length == nullptr) {
        return 5;
    }
    if (buffer == nullptr) {
        int result = 0;
        if (!finished_) {
            result = _process_prn();
            finish();
        }
        *length = writer_->size();
        return result;
    }
    // With 5000 bytes ready and *length 4096, nothing is copied and *length stays 4096.
    if (*length < writer_->size()) {
        return 3;
    }
    if (writer_->size() != 0) {
        std::memcpy(buffer, writer_->data(), writer_->size());
    }
    *length = writer_->size();
    return 0;
}
