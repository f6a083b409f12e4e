/*
 * Tests an item against a stored reference value under one operation, with an optional negation.
 * The factory copies the reference Any into a matcher; Match calls rawMatch, which picks the
 * comparison from the types held by the item and the reference, and then applies the negation.
 * Text goes to matchText or a list search, while session modes and states go to matchEnum. Items
 * and references hold pointers, so what they point to must stay alive while the matcher uses it.
 */
#include <nuvcore/type/dictionary/MultiItemMatcher.h>

#include <nuvcore/MclStreamSessionModeType.h>
#include <nuvcore/type/DeviceComSessionState.h>

#include <algorithm>
#include <vector>

namespace nuvcore::type::dictionary {

using Op = MultiItemMatcherFactory::MultiItemMatcherOp;

const std::string MultiItemMatcherFactory::_CstStrOp1 = "CONTAINS";
const std::string MultiItemMatcherFactory::_CstStrOp2 = "STARTSWITH";
const std::string MultiItemMatcherFactory::_CstStrOp3 = "ENDSWITH";
const std::string MultiItemMatcherFactory::_CstStrOp4 = "IN";
const std::string MultiItemMatcherFactory::_CstStrOp5 = "EQUALS";
const std::string MultiItemMatcherFactory::_CstStrOp6 = "ALL";

const std::string* const MultiItemMatcherFactory::typeMultiItemMatcherOp[6] = {
    &_CstStrOp1, &_CstStrOp2, &_CstStrOp3, &_CstStrOp4, &_CstStrOp5, &_CstStrOp6,
};

// The names are spelled out again here, so a changed operation name has to be changed in the
// string constants above as well.
const std::map<std::string, MultiItemMatcherFactory::MultiItemMatcherOp>
    MultiItemMatcherFactory::_CstMultiItemMatcherOp = {
        {"CONTAINS", CONTAINS}, {"STARTSWITH", STARTSWITH},
        {"ENDSWITH", ENDSWITH}, {"IN", IN},
        {"EQUALS", EQUALS},     {"ALL", ALL},
};

IItemMatcher<Poco::Any*>* MultiItemMatcherFactory::Build(MultiItemMatcherNotOp negation,
                                                         MultiItemMatcherOp op, Poco::Any* value)
{
    // A null value becomes an empty Any, whose type equals none of those rawMatch looks for, so
    // the raw result is then false whatever the operation.
    return new MultiItemMatcher(negation, op, value != nullptr ? *value : Poco::Any());
}

namespace {

// An empty reference satisfies CONTAINS, STARTSWITH and ENDSWITH. IN falls to the default and
// gives false, since it needs a list and not one string.
bool matchText(Op op, const std::string& item, const std::string& reference)
{
    switch (op) {
    case Op::CONTAINS:
        return item.find(reference) != std::string::npos;
    case Op::STARTSWITH:
        return item.size() >= reference.size() && item.compare(0, reference.size(), reference) == 0;
    case Op::ENDSWITH:
        // The size test has to come first: for item "ab" and reference "abc", 2 - 3 would wrap to
        // a huge position and compare would throw.
        return item.size() >= reference.size() &&
               item.compare(item.size() - reference.size(), reference.size(), reference) == 0;
    case Op::EQUALS:
        return item == reference;
    case Op::ALL:
        return true;
    default:
        return false;
    }
}

// A session mode or state: EQUALS against one value, IN against a vector.
template <typename E>
bool matchEnum(Op op, E item, const Poco::Any& reference, bool* handled)
{
    if (reference.type() == typeid(E*)) {
        *handled = true;
        E* one = Poco::AnyCast<E*>(reference);
        // ALL is answered before the pointer is looked at, so a null reference pointer of the
        // right type still matches.
        if (op == Op::ALL)
            return true;
        return op == Op::EQUALS && one != nullptr && *one == item;
    }
    if (reference.type() == typeid(std::vector<E>*)) {
        *handled = true;
        auto* many = Poco::AnyCast<std::vector<E>*>(reference);
        if (op == Op::ALL)
            return true;
        return op == Op::IN && many != nullptr && std::find(many->begin(), many->end(), item) != many->end();
    }
    return false;
}

} // namespace

MultiItemMatcher::MultiItemMatcher(MultiItemMatcherFactory::MultiItemMatcherNotOp negation,
                                   MultiItemMatcherFactory::MultiItemMatcherOp op, const Poco::Any& value)
    : negation_(negation), op_(op), value_(value)
{
}

// Whatever rawMatch turns down, including a null item or an unsupported type, comes out as a match
// when the negation is not IS.
bool MultiItemMatcher::Match(Poco::Any* item)
{
    bool raw = rawMatch(item);
    return negation_ == MultiItemMatcherFactory::IS ? raw : !raw;
}

bool MultiItemMatcher::rawMatch(Poco::Any* item) const
{
    if (item == nullptr || item->empty())
        return false;
    if (item->type() == typeid(std::string*)) {
        std::string* text = Poco::AnyCast<std::string*>(*item);
        if (text == nullptr)
            return false;
        if (value_.type() == typeid(std::string*)) {
            std::string* reference = Poco::AnyCast<std::string*>(value_);
            return reference != nullptr && matchText(op_, *text, *reference);
        }
        if (value_.type() == typeid(std::vector<std::string>*)) {
            auto* list = Poco::AnyCast<std::vector<std::string>*>(value_);
            if (op_ == Op::ALL)
                return true;
            return op_ == Op::IN && list != nullptr &&
                   std::find(list->begin(), list->end(), *text) != list->end();
        }
        return false;
    }
    // Modes and states come one level deeper, as a pointer to an Any that holds the enum by value.
    if (item->type() == typeid(Poco::Any*)) {
        Poco::Any* inner = Poco::AnyCast<Poco::Any*>(*item);
        if (inner == nullptr)
            return false;
        // Stays false when the reference points neither to this enum nor to a vector of it.
        bool handled = false;
        if (inner->type() == typeid(MclStreamSessionModeType)) {
            bool result = matchEnum(op_, Poco::AnyCast<MclStreamSessionModeType>(*inner), value_, &handled);
            return handled && result;
        }
        if (inner->type() == typeid(DeviceComSessionState)) {
            bool result = matchEnum(op_, Poco::AnyCast<DeviceComSessionState>(*inner), value_, &handled);
            return handled && result;
        }
    }
    return false;
}

} // namespace nuvcore::type::dictionary
