#pragma once

#include <nuvprn/bundle/Bundle.h>

#include <vector>

// An ordered list of owned bundles; the destructor deletes every bundle.
class BundlesContainer
{
public:
    BundlesContainer() = default;
    ~BundlesContainer();
    BundlesContainer(const BundlesContainer&) = delete;
    BundlesContainer& operator=(const BundlesContainer&) = delete;

    // 1 for a null or undefined bundle (not taken), else appends it: 0.
    int add(nuvprn::bundle::Bundle* bundle);
    // Splits a bundle stream: each whole record from the start is copied into
    // a bundle of its own and appended. True when the records cover the data
    // exactly; false at the first bytes that are no whole record.
    bool add(const unsigned char* data, unsigned size);
    // Empties the list without deleting the bundles.
    void clearBundles() { bundles_.clear(); }
    // Deletes and removes the first entry equal to `bundle`; whether it was
    // there.
    bool deleteBundle(nuvprn::bundle::Bundle* bundle);
    std::vector<nuvprn::bundle::Bundle*>* getBundles() { return &bundles_; }

private:
    std::vector<nuvprn::bundle::Bundle*> bundles_;
};
