#pragma once

#include <nuvcore/IItemMatcher.h>

#include <Poco/Any.h>

#include <map>
#include <string>

namespace nuvcore::type::dictionary {

// Builds the matchers that compare one value with a reference value.
class MultiItemMatcherFactory
{
public:
    enum MultiItemMatcherOp : int
    {
        CONTAINS = 0,
        STARTSWITH = 1,
        ENDSWITH = 2,
        IN = 3,
        EQUALS = 4,
        ALL = 5,
    };
    // 1 keeps the comparison's result; any other value inverts it.
    enum MultiItemMatcherNotOp : int
    {
        NOT = 0,
        IS = 1,
    };

    static const std::string _CstStrOp1;
    static const std::string _CstStrOp2;
    static const std::string _CstStrOp3;
    static const std::string _CstStrOp4;
    static const std::string _CstStrOp5;
    static const std::string _CstStrOp6;
    // The operator names in value order.
    static const std::string* const typeMultiItemMatcherOp[6];
    // Operator name (as a request writes it) to value.
    static const std::map<std::string, MultiItemMatcherOp> _CstMultiItemMatcherOp;

    // A matcher keeping a copy of *value, which holds a pointer: the pointee
    // stays the caller's and must outlive the matcher. The caller owns it.
    static IItemMatcher<Poco::Any*>* Build(MultiItemMatcherNotOp negation, MultiItemMatcherOp op,
                                           Poco::Any* value);
};

} // namespace nuvcore::type::dictionary
