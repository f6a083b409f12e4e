/*
 * Collects heap-allocated bundles, either handed over singly or cut from a byte stream, and
 * deletes them when it goes. Both ways in pass through add(Bundle*), which takes ownership only
 * when it returns 0.
 */
#include "BundlesContainer.h"

#include <algorithm>
#include <memory>

using nuvprn::bundle::Bundle;

BundlesContainer::~BundlesContainer()
{
    for (Bundle* bundle : bundles_) {
        delete bundle;
    }
}

int BundlesContainer::add(Bundle* bundle)
{
    if (bundle == nullptr || bundle->isUndefined()) {
        return 1;
    }
    bundles_.push_back(bundle);
    return 0;
}

bool BundlesContainer::add(const unsigned char* data, unsigned size)
{
    unsigned position = 0;
    while (data != nullptr && position < size) {
        // The view only reads the record; clone() copies it.
        Bundle view(const_cast<unsigned char*>(data) + position, size - position, Bundle::BORROWED);
        if (view.isUndefined()) {
            return false;
        }
        // The copy stays with the unique_ptr until the list has accepted it, so a refused copy is
        // freed. Records appended before a failure remain in the list.
        std::unique_ptr<Bundle> copy(view.clone());
        if (copy == nullptr || add(copy.get()) != 0) {
            return false;
        }
        copy.release();
        position += view.getSize() + Bundle::kHeaderSize;
    }
    return true;
}

bool BundlesContainer::deleteBundle(Bundle* bundle)
{
    // Compares addresses, so another bundle with the same content does not match.
    const auto found = std::find(bundles_.begin(), bundles_.end(), bundle);
    if (found == bundles_.end()) {
        return false;
    }
    delete *found;
    bundles_.erase(found);
    return true;
}
