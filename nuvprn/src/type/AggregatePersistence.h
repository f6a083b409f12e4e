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
        // Kept aside, written only with the cards that carry the job's
        // magnetic tracks (each as REMOVED_AFTER_CARD): the job's first card
        // and every copy of it. Never the persistence of a stored chunk.
        WITH_TRACK_CARDS = 2,
    };
};

} // namespace nuvprn::type
