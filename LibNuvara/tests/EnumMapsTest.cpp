/*
 * Checks the library's tables between enumerators and names against lists of number and name typed
 * in by hand. Each list is first compared with the enumerators themselves, and then, where the
 * library has maps for that enumeration, with the map from value to name and the one from name to
 * value. Where both directions exist, the two maps are also compared with each other. The last
 * test calls the map getters from several threads released together and expects the same map
 * objects, with the same sizes, in each thread.
 */
#include "utils/EnumMaps.h"
#include <nuvara/c/nuvara_rc.h>
#include <nuvara/c/nuvara_types.h>

#include <gtest/gtest.h>

#include <latch>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace {

using nuvara::EnumMaps;

// Keeps the number beside the enumerator instead of deriving it, so a renumbered enumerator shows
// up as a mismatch.
template <typename E>
struct Pair
{
    E enumerator;
    int value;
    const char* name;
};

// The pairs of each enumeration, typed in from the enumeration lists.
const Pair<nuvara_intray_e> kInputTrays[] = {
    {NUVARA_INTRAY_FEEDER, 1, "FEEDER"},
    {NUVARA_INTRAY_MANUAL, 2, "MANUAL"},
    {NUVARA_INTRAY_MANUALANDCMD, 4, "MANUALANDCMD"},
    {NUVARA_INTRAY_BEZEL, 8, "BEZEL"},
    {NUVARA_INTRAY_BOTH, 16, "BOTH"},
    {NUVARA_INTRAY_NOFEEDER, 32, "NOFEEDER"},
    {NUVARA_INTRAY_REAR, 64, "REAR"},
};

// Single bits from 1 to 512. Names shared with the input trays have other numbers here: MANUAL is
// 4 and not 2, BEZEL is 64 and not 8, so a value is meaningful only together with its enumeration.
const Pair<nuvara_outtray_e> kOutputTrays[] = {
    {NUVARA_OUTTRAY_STANDARD, 1, "STANDARD"},
    {NUVARA_OUTTRAY_STANDARDSTANDBY, 2, "STANDARDSTANDBY"},
    {NUVARA_OUTTRAY_MANUAL, 4, "MANUAL"},
    {NUVARA_OUTTRAY_ERROR, 8, "ERROR"},
    {NUVARA_OUTTRAY_ERRORSTANDBY, 16, "ERRORSTANDBY"},
    {NUVARA_OUTTRAY_EJECT, 32, "EJECT"},
    {NUVARA_OUTTRAY_BEZEL, 64, "BEZEL"},
    {NUVARA_OUTTRAY_ERRORSLOT, 128, "ERRORSLOT"},
    {NUVARA_OUTTRAY_LOCKED, 256, "LOCKED"},
    {NUVARA_OUTTRAY_INDENTING, 512, "INDENTING"},
};

// Numbered without gaps from 0, which makes 0 a real position (INSERT) and not a mark for "none".
const Pair<nuvara_pos_e> kCardPositions[] = {
    {NUVARA_POS_INSERT, 0, "INSERT"},
    {NUVARA_POS_INSERTBACK, 1, "INSERTBACK"},
    {NUVARA_POS_INSERTEJECT, 2, "INSERTEJECT"},
    {NUVARA_POS_EJECT, 3, "EJECT"},
    {NUVARA_POS_REJECT, 4, "REJECT"},
    {NUVARA_POS_CONTACT, 5, "CONTACT"},
    {NUVARA_POS_CONTACTLESS, 6, "CONTACTLESS"},
    {NUVARA_POS_SCAN, 7, "SCAN"},
    {NUVARA_POS_MAG, 8, "MAG"},
    {NUVARA_POS_PRINT, 9, "PRINT"},
    {NUVARA_POS_INDENTING, 10, "INDENTING"},
};

// The numbers are character codes, 112 being 'p', and follow no order. That does no harm, as the
// helpers look entries up by key and not by place.
const Pair<nuvara_mag_coercivity_e> kMagCoercivities[] = {
    {NUVARA_MAG_COERCIVITY_PRINTER, 112, "PRINTER"},
    {NUVARA_MAG_COERCIVITY_AUTO, 97, "AUTO"},
    {NUVARA_MAG_COERCIVITY_LOCO, 108, "LOCO"},
    {NUVARA_MAG_COERCIVITY_HICO, 104, "HICO"},
};

// UNKNOWN is an ordinary entry with a name of its own, so a lookup of 0 succeeds.
const Pair<nuvara_mag_format_e> kMagFormats[] = {
    {NUVARA_MAG_FORMAT_UNKNOWN, 0, "UNKNOWN"}, {NUVARA_MAG_FORMAT_ISO1, 1, "ISO1"},
    {NUVARA_MAG_FORMAT_ISO2, 2, "ISO2"},       {NUVARA_MAG_FORMAT_ISO3, 3, "ISO3"},
    {NUVARA_MAG_FORMAT_SIPASS, 4, "SIPASS"},   {NUVARA_MAG_FORMAT_CUSTOM2, 5, "CUSTOM2"},
    {NUVARA_MAG_FORMAT_JIS2, 6, "JIS2"},       {NUVARA_MAG_FORMAT_CUSTOM4, 7, "CUSTOM4"},
};

// A plain count and not the protocol masks of PC/SC, where RAW is 4 and ANY is 3. Values need
// translating before they reach a PC/SC call.
const Pair<nuvara_pcsc_protocol_e> kPcscProtocols[] = {
    {NUVARA_PCSC_PROTOCOL_NONE, 0, "NONE"}, {NUVARA_PCSC_PROTOCOL_T0, 1, "T0"},
    {NUVARA_PCSC_PROTOCOL_T1, 2, "T1"},     {NUVARA_PCSC_PROTOCOL_RAW, 3, "RAW"},
    {NUVARA_PCSC_PROTOCOL_ANY, 4, "ANY"},
};

// Because NONE takes 0, the others sit one above their PC/SC counterparts: LEAVE is 1 here, while
// SCARD_LEAVE_CARD is 0.
const Pair<nuvara_pcsc_disposition_e> kPcscDispositions[] = {
    {NUVARA_PCSC_DISPOSITION_NONE, 0, "NONE"},
    {NUVARA_PCSC_DISPOSITION_LEAVE, 1, "LEAVE"},
    {NUVARA_PCSC_DISPOSITION_RESET, 2, "RESET"},
    {NUVARA_PCSC_DISPOSITION_UNPOWER, 3, "UNPOWER"},
};

// The actions are separate bits that can be combined, which is why 3 is missing: it would mean OK
// together with RETRY.
const Pair<nuvara_service_action_e> kServiceActions[] = {
    {NUVARA_SERVICE_ACTION_NONE, 0, "NONE"},
    {NUVARA_SERVICE_ACTION_OK, 1, "OK"},
    {NUVARA_SERVICE_ACTION_RETRY, 2, "RETRY"},
    {NUVARA_SERVICE_ACTION_CANCEL, 4, "CANCEL"},
};

// Zero is the full sequence here, so a zeroed variable names a real cleaning and not the lack of
// one.
const Pair<nuvara_clean_sequence_e> kCleanSequences[] = {
    {NUVARA_CLEAN_SEQUENCE_FULL, 0, "FULL"},         {NUVARA_CLEAN_SEQUENCE_TCARD, 1, "TCARD"},
    {NUVARA_CLEAN_SEQUENCE_ADHESIVE, 2, "ADHESIVE"}, {NUVARA_CLEAN_SEQUENCE_LAMINATOR, 3, "LAMINATOR"},
    {NUVARA_CLEAN_SEQUENCE_FEEDER, 4, "FEEDER"},
};

// Used for the numbers alone; no map of open modes is compared in these tests.
const Pair<nuvara_open_mode_e> kOpenModes[] = {
    {NUVARA_OPEN_MODE_AUTOMATIC, 0, "AUTOMATIC"},
    {NUVARA_OPEN_MODE_DIRECT, 1, "DIRECT"},
    {NUVARA_OPEN_MODE_SUPERVISED, 2, "SUPERVISED"},
};

// Taking the array by reference lets the compiler deduce N, so a list can grow without a count to
// keep in step. EXPECT lets one run report every wrong number.
template <typename E, std::size_t N>
void expectEnumerators(const Pair<E> (&golden)[N])
{
    for (const auto& p : golden)
        EXPECT_EQ(static_cast<int>(p.enumerator), p.value) << p.name;
}

// The size check and the lookups work together: N distinct keys found in a map of N entries leave
// no room for an extra one. The key is built from the typed-in number, so the result does not
// depend on the enumerator's own value.
template <typename E, std::size_t N>
void expectValueMap(const std::map<E, std::string>& map, const Pair<E> (&golden)[N])
{
    EXPECT_EQ(map.size(), N);
    for (const auto& p : golden) {
        const auto it = map.find(static_cast<E>(p.value));
        // Has to be an ASSERT, since the next line would otherwise dereference end(). It leaves
        // this helper only, and the caller goes on to its next map.
        ASSERT_NE(it, map.end()) << p.name;
        EXPECT_EQ(it->second, p.name);
    }
}

template <typename E, std::size_t N>
void expectNameMap(const std::map<std::string, E>& map, const Pair<E> (&golden)[N])
{
    EXPECT_EQ(map.size(), N);
    for (const auto& p : golden) {
        const auto it = map.find(p.name);
        ASSERT_NE(it, map.end()) << p.name;
        // Compared as integers so that a failure prints both numbers.
        EXPECT_EQ(static_cast<int>(it->second), p.value) << p.name;
    }
}

// A name map holds exactly the pairs of its value map, the other way round.
template <typename E>
void expectInverse(const std::map<std::string, E>& names, const std::map<E, std::string>& values)
{
    // Equal sizes make the one-way loop below enough. If two values shared one name, the name map
    // could hold just one of them and the other would fail the value comparison.
    EXPECT_EQ(names.size(), values.size());
    for (const auto& [value, name] : values) {
        const auto it = names.find(name);
        ASSERT_NE(it, names.end()) << name;
        EXPECT_EQ(it->second, value) << name;
    }
}

TEST(EnumMaps, EnumeratorValues)
{
    expectEnumerators(kInputTrays);
    expectEnumerators(kOutputTrays);
    expectEnumerators(kCardPositions);
    expectEnumerators(kMagCoercivities);
    expectEnumerators(kMagFormats);
    expectEnumerators(kPcscProtocols);
    expectEnumerators(kPcscDispositions);
    expectEnumerators(kServiceActions);
    expectEnumerators(kCleanSequences);
    expectEnumerators(kOpenModes);
    // Coercivities travel as the letters of the printer commands.
    EXPECT_EQ(NUVARA_MAG_COERCIVITY_PRINTER, 'p');
    EXPECT_EQ(NUVARA_MAG_COERCIVITY_AUTO, 'a');
    EXPECT_EQ(NUVARA_MAG_COERCIVITY_LOCO, 'l');
    EXPECT_EQ(NUVARA_MAG_COERCIVITY_HICO, 'h');
}

TEST(EnumMaps, TwoWayMapsHoldExactlyTheirPairs)
{
    {
        // The helpers report their own lines on failure; the trace tells which enumeration was
        // being checked.
        SCOPED_TRACE("input trays");
        expectValueMap(EnumMaps::getInputTrayStrFromEnum(), kInputTrays);
        expectNameMap(EnumMaps::getInputTrayEnumFromStr(), kInputTrays);
        expectInverse(EnumMaps::getInputTrayEnumFromStr(), EnumMaps::getInputTrayStrFromEnum());
    }
    {
        SCOPED_TRACE("output trays");
        expectValueMap(EnumMaps::getOutputTrayStrFromEnum(), kOutputTrays);
        expectNameMap(EnumMaps::getOutputTrayEnumFromStr(), kOutputTrays);
        expectInverse(EnumMaps::getOutputTrayEnumFromStr(), EnumMaps::getOutputTrayStrFromEnum());
    }
    {
        SCOPED_TRACE("magnetic coercivities");
        expectValueMap(EnumMaps::getMagCoercivityStrFromEnum(), kMagCoercivities);
        expectNameMap(EnumMaps::getMagCoercivityEnumFromStr(), kMagCoercivities);
        expectInverse(EnumMaps::getMagCoercivityEnumFromStr(), EnumMaps::getMagCoercivityStrFromEnum());
    }
    {
        SCOPED_TRACE("magnetic formats");
        expectValueMap(EnumMaps::getMagFormatStrFromEnum(), kMagFormats);
        expectNameMap(EnumMaps::getMagFormatEnumFromStr(), kMagFormats);
        expectInverse(EnumMaps::getMagFormatEnumFromStr(), EnumMaps::getMagFormatStrFromEnum());
    }
    {
        SCOPED_TRACE("service actions");
        expectValueMap(EnumMaps::getServiceActionStrFromEnum(), kServiceActions);
        expectNameMap(EnumMaps::getServiceActionFromStr(), kServiceActions);
        expectInverse(EnumMaps::getServiceActionFromStr(), EnumMaps::getServiceActionStrFromEnum());
    }
    {
        SCOPED_TRACE("cleaning sequences");
        expectValueMap(EnumMaps::getCleanSequenceStrFromEnum(), kCleanSequences);
        expectNameMap(EnumMaps::getCleanSequenceFromStr(), kCleanSequences);
        expectInverse(EnumMaps::getCleanSequenceFromStr(), EnumMaps::getCleanSequenceStrFromEnum());
    }
}

// These enumerations are checked from value to name only, so there is no inverse to compare.
TEST(EnumMaps, ValueOnlyMaps)
{
    {
        SCOPED_TRACE("card positions");
        expectValueMap(EnumMaps::getCardPosStrFromEnum(), kCardPositions);
    }
    {
        SCOPED_TRACE("PC/SC protocols");
        expectValueMap(EnumMaps::getPcscProtocolStrFromEnum(), kPcscProtocols);
    }
    {
        SCOPED_TRACE("PC/SC dispositions");
        expectValueMap(EnumMaps::getPcscDispositionStrFromEnum(), kPcscDispositions);
    }
}

TEST(EnumMaps, NamesCompareWithTheirCase)
{
    const auto& actions = EnumMaps::getServiceActionFromStr();
    // Keys match byte for byte: neither case nor a trailing blank is forgiven, so callers have to
    // pass the exact spelling.
    EXPECT_EQ(actions.count("ok"), 0u);
    EXPECT_EQ(actions.count("Ok"), 0u);
    EXPECT_EQ(actions.count("OK "), 0u);
    // Guards the at() below, which would throw on a missing key.
    ASSERT_EQ(actions.count("OK"), 1u);
    EXPECT_EQ(actions.at("OK"), 1);

    EXPECT_EQ(EnumMaps::getInputTrayEnumFromStr().count("feeder"), 0u);
    EXPECT_EQ(EnumMaps::getCleanSequenceFromStr().count(""), 0u);
    // A set of actions is not a single action and has no name.
    const auto both =
        static_cast<nuvara_service_action_e>(NUVARA_SERVICE_ACTION_OK | NUVARA_SERVICE_ACTION_CANCEL);
    EXPECT_EQ(EnumMaps::getServiceActionStrFromEnum().count(both), 0u);
}

// Every thread makes the first call of every map at the same moment; they must
// all see the same complete maps.
TEST(EnumMaps, FirstCallsFromSeveralThreads)
{
    constexpr int kThreads = 8;
    struct Seen
    {
        std::vector<const void*> maps;
        std::vector<std::size_t> sizes;
        const char* errorName = nullptr;
    };
    // Sized in full before the first thread starts, because the threads keep references to its
    // elements and growth would move them. Each thread writes to its own element, so no lock is
    // needed.
    std::vector<Seen> seen(kThreads);
    // The count has to equal the number of threads: with fewer arrivals, those waiting would never
    // be released.
    std::latch start(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&start, &out = seen[t]] {
            start.arrive_and_wait();
            auto note = [&out](const auto& map) {
                // The address is noted as well as the size, to show that the threads got one
                // shared map and not equal copies.
                out.maps.push_back(&map);
                out.sizes.push_back(map.size());
            };
            out.errorName = nuvara_get_error_name(-10001);
            note(EnumMaps::getRCEnumFromStr());
            note(EnumMaps::getServiceActionFromStr());
            note(EnumMaps::getServiceActionStrFromEnum());
            note(EnumMaps::getInputTrayEnumFromStr());
            note(EnumMaps::getInputTrayStrFromEnum());
            note(EnumMaps::getOutputTrayEnumFromStr());
            note(EnumMaps::getOutputTrayStrFromEnum());
            note(EnumMaps::getCardPosStrFromEnum());
            note(EnumMaps::getMagCoercivityEnumFromStr());
            note(EnumMaps::getMagCoercivityStrFromEnum());
            note(EnumMaps::getMagFormatEnumFromStr());
            note(EnumMaps::getMagFormatStrFromEnum());
            note(EnumMaps::getPcscProtocolStrFromEnum());
            note(EnumMaps::getPcscDispositionStrFromEnum());
            note(EnumMaps::getCleanSequenceStrFromEnum());
            note(EnumMaps::getCleanSequenceFromStr());
        });
    }
    // Joining comes before any read of the results; it makes the threads' writes visible here and
    // ends their use of the latch and the vector.
    for (auto& thread : threads)
        thread.join();

    // In the order of the note() calls above, so a call added or moved there needs the same change
    // here. For example, 70 belongs to the return codes and the 4, 4 after it to the two service
    // action maps.
    const std::vector<std::size_t> sizes = {70, 4, 4, 7, 7, 10, 10, 11, 4, 4, 8, 8, 5, 4, 5, 5};
    for (int t = 0; t < kThreads; ++t) {
        SCOPED_TRACE(t);
        EXPECT_STREQ(seen[t].errorName, "NUVARA_RC_SVC_EREPLY");
        // Compares pointers, not text: each thread must get the same stored string.
        EXPECT_EQ(seen[t].errorName, seen[0].errorName);
        EXPECT_EQ(seen[t].maps, seen[0].maps);
        EXPECT_EQ(seen[t].sizes, sizes);
    }
}

} // namespace
