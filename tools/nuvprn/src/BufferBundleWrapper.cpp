/*
 * Drives a job processor from a list of bundles: wrap() walks the list and dispatch() turns each
 * bundle's type into one processor call, or two for a bitmap. The processor's result codes steer
 * the walk, with 0 meaning go on. Nothing is rolled back on failure, so the processor keeps what
 * it took from earlier bundles. The bundles are only passed on; this code deletes none of them.
 */
#include "BufferBundleWrapper.h"

#include <nuvprn/bundle/BufferBundleEncoder.h>

using nuvprn::bundle::Bundle;
using Type = nuvprn::bundle::BufferBundleEncoder::DeclarationType;

namespace {

int dispatch(Bundle* bundle, nuvprn::processor::IJobProcessor* processor)
{
    switch (bundle->getType()) {
    case Type::SERVER_DEFINITION:
    case Type::SERVER_ID:
    case Type::DRIVER_TYPE:
        return 0;
    case Type::OPTIONS:
        return processor->setOptions(bundle);
    case Type::PUBLIC_DEVMODE:
        return processor->setPublicDevMode(bundle);
    case Type::MAGNETIC_TRACK:
        return processor->addMagneticData(bundle);
    case Type::PASSTHROUGH:
        return processor->addPassthroughData(bundle);
    case Type::RECTANGLE:
        return processor->addTextRectangle(bundle);
    case Type::BITMAP:
        // A failed setBitmap() gives 1 whatever its own code was, and no face is produced. Bundles
        // listed after the bitmap reach the processor only after processNewFace() has run.
        return processor->setBitmap(bundle) != 0 ? 1 : processor->processNewFace();
    case Type::OVERLAY:
        return processor->setOverlay(bundle);
    case Type::BLACK:
        return processor->setBlack(bundle);
    case Type::SILVER:
        return processor->setSilver(bundle);
    case Type::COLOR_PROFILE:
        return processor->setColorProfile(bundle);
    case Type::UV:
        return processor->setUv(bundle);
    default:
        return 1;
    }
}

} // namespace

int BufferBundleWrapper::wrap(std::vector<Bundle*>* bundles, nuvprn::processor::IJobProcessor* processor,
                              std::size_t* failedAt)
{
    if (bundles == nullptr) {
        return 0;
    }
    for (std::size_t i = 0; i < bundles->size(); ++i) {
        Bundle* bundle = (*bundles)[i];
        // Both pointers are checked here because dispatch() dereferences them. A null processor is
        // thus an error only once there is a bundle: with an empty list the result is still 0.
        const int result = bundle == nullptr || processor == nullptr ? 1 : dispatch(bundle, processor);
        if (result != 0) {
            if (failedAt != nullptr) {
                *failedAt = i;
            }
            return result;
        }
    }
    return 0;
}
