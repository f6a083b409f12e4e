#pragma once

namespace nuvprn::type {

// How long a collected command chunk lives in its tagged buffer.
class AggregatePersistence
{
public:
    enum AggregatePersistenceType
    {
        KEPT = 0,               // sent with every card
        REMOVED_AFTER_CARD = 1, // removed once a card is sent
    };
};

} // namespace nuvprn::type
