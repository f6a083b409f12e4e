#pragma once

#include <nuvcore/IItemMatcher.h>

#include <Poco/Any.h>

namespace nuvcore::type::dictionary {

// Builds the matchers that combine a key matcher and a value matcher.
class KVItemMatcherFactory
{
public:
    // 1: both must match; 0: one is enough; any other value never matches.
    enum KVItemMatcherOp : int
    {
        OR = 0,
        AND = 1,
    };

    // The caller owns the result; with ownsMatchers it deletes both matchers.
    static IItemMatcher<Poco::Any*>* Build(IItemMatcher<Poco::Any*>* first, KVItemMatcherOp op,
                                           IItemMatcher<Poco::Any*>* second, bool ownsMatchers);
};

} // namespace nuvcore::type::dictionary
