/*
 * Exercises a provider that maps names to object addresses, built by its factory and used through
 * its interface. Adding, updating and removing answer 0 on success and 1 on refusal, while a
 * lookup answers the stored address or null. These calls depend on Initialize having run first, so
 * the helper performs it unless a test asks for a raw provider.
 */
#include <nuvcore/transversal/TransversalObjectProvider.h>
#include <nuvcore/transversal/TransversalObjectProviderFactory.h>

#include <gtest/gtest.h>

#include <memory>

using nuvcore::transversal::ITransversalObjectProvider;
using nuvcore::transversal::TransversalObjectProviderFactory;

namespace {

// The caller owns the result; passing false leaves Initialize out, which the first test needs to
// see the refusals.
std::unique_ptr<ITransversalObjectProvider> makeProvider(bool initialise = true)
{
    std::unique_ptr<ITransversalObjectProvider> provider(TransversalObjectProviderFactory::Build(nullptr));
    if (initialise) {
        EXPECT_EQ(provider->Initialize(), 0);
    }
    return provider;
}

} // namespace

TEST(TransversalObjectProvider, EveryOperationFailsBeforeInitialize)
{
    auto provider = makeProvider(false);
    int object = 0;
    EXPECT_EQ(provider->AddItem("ComManager", &object), 1);
    EXPECT_EQ(provider->UpdateItem("ComManager", &object), 1);
    EXPECT_EQ(provider->RemoveItem("ComManager"), 1);
    EXPECT_EQ(provider->GetItem("ComManager"), nullptr);
    EXPECT_EQ(provider->Initialize(), 0);
    EXPECT_EQ(provider->Initialize(), 0) << "a second call changes nothing";
    EXPECT_EQ(provider->GetItem("ComManager"), nullptr) << "nothing was registered before";
}

TEST(TransversalObjectProvider, AddUpdateRemove)
{
    auto provider = makeProvider();
    // Two distinct addresses let a lookup tell which registration is in place, since the provider
    // hands back the address itself and not a copy of the int.
    int first = 1, second = 2;
    EXPECT_EQ(provider->AddItem("ComManager", &first), 0);
    EXPECT_EQ(provider->AddItem("ComManager", &second), 1);
    EXPECT_EQ(provider->GetItem("ComManager"), &first) << "the first registration stays";

    EXPECT_EQ(provider->UpdateItem("RegisteredObjectProvider", &second), 1);
    EXPECT_EQ(provider->GetItem("RegisteredObjectProvider"), nullptr) << "update adds nothing";
    EXPECT_EQ(provider->UpdateItem("ComManager", &second), 0);
    EXPECT_EQ(provider->GetItem("ComManager"), &second);

    EXPECT_EQ(provider->GetItem("commanager"), nullptr) << "names are case-sensitive";
    EXPECT_EQ(provider->AddItem("commanager", &first), 0);
    EXPECT_EQ(provider->GetItem("commanager"), &first);
    EXPECT_EQ(provider->GetItem("ComManager"), &second);

    EXPECT_EQ(provider->RemoveItem("ComManager"), 0);
    // A name that is already gone is refused with 1, not ignored.
    EXPECT_EQ(provider->RemoveItem("ComManager"), 1);
    EXPECT_EQ(provider->GetItem("ComManager"), nullptr);
    EXPECT_EQ(first, 1) << "removing frees nothing";
}
