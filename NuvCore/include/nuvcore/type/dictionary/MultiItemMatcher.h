#pragma once

#include <nuvcore/type/dictionary/MultiItemMatcherFactory.h>

namespace nuvcore::type::dictionary {

// Compares an item (text, or a session mode or state held in a Poco::Any)
// with the reference value by one operator; byte-wise and case-sensitive.
// An item or reference of any other kind gives the raw result false.
class MultiItemMatcher : public IItemMatcher<Poco::Any*>
{
public:
    MultiItemMatcher(MultiItemMatcherFactory::MultiItemMatcherNotOp negation,
                     MultiItemMatcherFactory::MultiItemMatcherOp op, const Poco::Any& value);
    bool Match(Poco::Any* item) override;

private:
    bool rawMatch(Poco::Any* item) const;

    MultiItemMatcherFactory::MultiItemMatcherNotOp negation_;
    MultiItemMatcherFactory::MultiItemMatcherOp op_;
    Poco::Any value_;
};

} // namespace nuvcore::type::dictionary
