/*
 * Builds the process-wide table of ribbons that the lookups in Ribbons search. Two constant tables
 * feed it: the rows in allConfigs describe what each side of a card prints, and kRibbons gives
 * each ribbon its names, bits and default. buildCatalogue passes all configurations to each
 * Ribbon, whose constructor keeps those of its own type, and allRibbons builds the result once and
 * hands out the same object afterwards. A new ribbon therefore needs a row in kRibbons and, to
 * offer a configuration, rows in allConfigs that carry its type.
 */
#include <nuvara/utils/ribbons/Ribbons.h>

namespace nuvara {

namespace {

using C = Ribbon::Config;
using R = Ribbon;

// Side masks, one constant per letter of the labels; Y, M and C have no bit.
constexpr int K = ribbon::BLACK;
// In YMCO/K this bit is set for the front alone, so rectoHas finds it and versoHas does not.
constexpr int O = ribbon::OVERLAY;
// Includes the plain overlay bit, so a side marked OO also answers yes when asked for OVERLAY.
constexpr int OO = ribbon::OVERLAY | ribbon::SECOND_OVERLAY;
// Set on both sides of KH/KH; YMCKH carries it for the whole ribbon but has no configuration to
// show it on a side.
constexpr int H = ribbon::HOLO;
constexpr int I = ribbon::INHIBITOR;
constexpr int F = ribbon::UV;
// A side with YMC alone has no bit to set, so its mask is 0 and a query for a non-zero attribute
// on it fails; the duplex value is what tells that the side prints colour.
constexpr int COLOUR_ONLY = 0;

// Ribbon-wide bits.
constexpr int MONO = ribbon::MONO;
// Like MONO, this bit is entered in kRibbons and in no side mask, so it has to be asked of the
// Ribbon and not of its Config.
constexpr int SHORT = ribbon::SHORT_PANEL;
// The same bit that OO adds to O, so the mask of the YMCKOO ribbon equals K | OO, the mask of its
// double-overlay sides.
constexpr int SECOND_O = ribbon::SECOND_OVERLAY;

// Declaring a duplex does not promise a configuration for it: YMCKI takes all four, yet its rows
// are DUPLEX_CC and DUPLEX_CM.
constexpr int ALL_DUPLEXES = R::DUPLEX_CC | R::DUPLEX_CM | R::DUPLEX_MC | R::DUPLEX_MM;

// Every configuration of every ribbon; each ribbon keeps those of its own type.
// The duplex value normally follows the label (a side whose panels begin with
// YMC prints colour); 25 and 27 of YMCKOK are the exceptions and carry the
// opposite value, kept as they are.
std::map<C::Type, C> allConfigs()
{
    // A row gives its own type, the ribbon it belongs to, the label, the duplex value, then the
    // recto and the verso mask. YMC/KO thus reads as DUPLEX_CM with 0 in front and K | O on the
    // back. The NONE row has ribbon type UNKNOWN, so the UNKNOWN ribbon keeps it and finds it as
    // its default; its values equal those of an empty Config.
    const C rows[] = {
        {C::NONE, R::UNKNOWN, "", R::NoDuplex, 0, 0},

        {C::YMCKO_YMCKO_YMCKO, R::YMCKO, "YMCKO/YMCKO", R::DUPLEX_CC, K | O, K | O},
        {C::YMCKO_YMCO_K, R::YMCKO, "YMCO/K", R::DUPLEX_CM, O, K},
        {C::YMCKO_YMC_KO, R::YMCKO, "YMC/KO", R::DUPLEX_CM, COLOUR_ONLY, K | O},
        {C::YMCKO_YMCKO_KO, R::YMCKO, "YMCKO/KO", R::DUPLEX_CM, K | O, K | O},
        {C::YMCKO_KO_KO, R::YMCKO, "KO/KO", R::DUPLEX_MM, K | O, K | O},
        {C::YMCKO_KO_YMCKO, R::YMCKO, "KO/YMCKO", R::DUPLEX_MC, K | O, K | O},

        {C::YMCKOS_YMCKO_YMCKO, R::YMCKOS, "YMCKO/YMCKO", R::DUPLEX_CC, K | O, K | O},
        {C::YMCKOS_YMCO_K, R::YMCKOS, "YMCO/K", R::DUPLEX_CM, O, K},
        {C::YMCKOS_YMC_KO, R::YMCKOS, "YMC/KO", R::DUPLEX_CM, COLOUR_ONLY, K | O},
        {C::YMCKOS_YMCO_YMCO, R::YMCKOS, "YMCO/YMCO", R::DUPLEX_CC, O, O},
        {C::YMCKOS_YMCO_KO, R::YMCKOS, "YMCO/KO", R::DUPLEX_CM, O, K | O},
        {C::YMCKOS_KO_KO, R::YMCKOS, "KO/KO", R::DUPLEX_MM, K | O, K | O},
        {C::YMCKOS_KO_YMCO, R::YMCKOS, "KO/YMCO", R::DUPLEX_MC, K | O, O},

        {C::YMCKOS13_YMCKO_YMCKO, R::YMCKOS13, "YMCKO/YMCKO", R::DUPLEX_CC, K | O, K | O},
        {C::YMCKOS13_YMCO_K, R::YMCKOS13, "YMCO/K", R::DUPLEX_CM, O, K},
        {C::YMCKOS13_YMCO_KO, R::YMCKOS13, "YMCO/KO", R::DUPLEX_CM, O, K | O},
        {C::YMCKOS13_YMCO_YMCO, R::YMCKOS13, "YMCO/YMCO", R::DUPLEX_CC, O, O},
        {C::YMCKOS13_KO_KO, R::YMCKOS13, "KO/KO", R::DUPLEX_MM, K | O, K | O},
        {C::YMCKOS13_KO_YMCO, R::YMCKOS13, "KO/YMCO", R::DUPLEX_MC, K | O, O},

        {C::YMCKOK_YMCKO_YMCKO, R::YMCKOK, "YMCKO/YMCKO", R::DUPLEX_CC, K | O, K | O},
        {C::YMCKOK_YMCKO_K, R::YMCKOK, "YMCKO/K", R::DUPLEX_CM, K | O, K},
        {C::YMCKOK_K_YMCKO, R::YMCKOK, "K/YMCKO", R::DUPLEX_MC, K, K | O},
        {C::YMCKOK_KO_YMCKO, R::YMCKOK, "KO/YMCKO", R::DUPLEX_CM, K | O, K | O},
        {C::YMCKOK_KO_KO, R::YMCKOK, "KO/KO", R::DUPLEX_MM, K | O, K | O},
        {C::YMCKOK_YMCKO_KO, R::YMCKOK, "YMCKO/KO", R::DUPLEX_MC, K | O, K | O},

        {C::YMCKOKS13_YMCKO_YMCKO, R::YMCKOKS13, "YMCKO/YMCKO", R::DUPLEX_CC, K | O, K | O},
        {C::YMCKOKS13_YMCKO_K, R::YMCKOKS13, "YMCKO/K", R::DUPLEX_CM, K | O, K},
        {C::YMCKOKS13_K_YMCKO, R::YMCKOKS13, "K/YMCKO", R::DUPLEX_MC, K, K | O},
        {C::YMCKOKS13_YMCO_YMCO, R::YMCKOKS13, "YMCO/YMCO", R::DUPLEX_CC, O, O},
        {C::YMCKOKS13_YMCO_KO, R::YMCKOKS13, "YMCO/KO", R::DUPLEX_CM, O, K | O},
        {C::YMCKOKS13_KO_KO, R::YMCKOKS13, "KO/KO", R::DUPLEX_MM, K | O, K | O},
        {C::YMCKOKS13_KO_YMCO, R::YMCKOKS13, "KO/YMCO", R::DUPLEX_MC, K | O, O},

        {C::YMCKOKOS_YMCKO_YMCKO, R::YMCKOKOS, "YMCKO/YMCKO", R::DUPLEX_CC, K | O, K | O},
        {C::YMCKOKOS_YMCKO_KO, R::YMCKOKOS, "YMCKO/KO", R::DUPLEX_CM, K | O, K | O},
        {C::YMCKOKOS_KO_YMCKO, R::YMCKOKOS, "KO/YMCKO", R::DUPLEX_MC, K | O, K | O},
        {C::YMCKOKOS_YMCO_YMCO, R::YMCKOKOS, "YMCO/YMCO", R::DUPLEX_CC, O, O},
        {C::YMCKOKOS_YMCO_KO, R::YMCKOKOS, "YMCO/KO", R::DUPLEX_CM, O, K | O},
        {C::YMCKOKOS_KO_KO, R::YMCKOKOS, "KO/KO", R::DUPLEX_MM, K | O, K | O},
        {C::YMCKOKOS_KO_YMCO, R::YMCKOKOS, "KO/YMCO", R::DUPLEX_MC, K | O, O},

        {C::KO_KO_KO, R::KO, "KO/KO", R::DUPLEX_MM, K | O, K | O},
        {C::KBLACK_K_K, R::KBLACK, "K/K", R::DUPLEX_MM, K, K},
        {C::KWHITE_K_K, R::KWHITE, "K/K", R::DUPLEX_MM, K, K},
        {C::KRED_K_K, R::KRED, "K/K", R::DUPLEX_MM, K, K},
        {C::KGREEN_K_K, R::KGREEN, "K/K", R::DUPLEX_MM, K, K},
        {C::KBLUE_K_K, R::KBLUE, "K/K", R::DUPLEX_MM, K, K},
        {C::KSCRATCH_K_K, R::KSCRATCH, "K/K", R::DUPLEX_MM, K, K},
        {C::KMETALSILVER_K_K, R::KMETALSILVER, "K/K", R::DUPLEX_MM, K, K},
        {C::KMETALGOLD_K_K, R::KMETALGOLD, "K/K", R::DUPLEX_MM, K, K},
        {C::KSIGNATURE_K_K, R::KSIGNATURE, "K/K", R::DUPLEX_MM, K, K},
        {C::KWAX_K_K, R::KWAX, "K/K", R::DUPLEX_MM, K, K},
        {C::KPREMIUM_K_K, R::KPREMIUM, "K/K", R::DUPLEX_MM, K, K},
        {C::HOLO_KH_KH, R::HOLO, "KH/KH", R::DUPLEX_MM, K | H, K | H},
        {C::SOKO_KO_KO, R::SOKO, "KO/KO", R::DUPLEX_MM, K | O, K | O},

        {C::YMCKOO_YMCKOO_YMCKOO, R::YMCKOO, "YMCKOO/YMCKOO", R::DUPLEX_CC, K | OO, K | OO},
        {C::YMCKOO_YMCOO_K, R::YMCKOO, "YMCOO/K", R::DUPLEX_CM, OO, K},
        {C::YMCKOO_YMCO_KO, R::YMCKOO, "YMCO/KO", R::DUPLEX_CM, O, K | O},

        {C::YMCK_YMCK_YMCK, R::YMCK, "YMCK/YMCK", R::DUPLEX_CC, K, K},
        {C::YMCK_YMC_K, R::YMCK, "YMC/K", R::DUPLEX_CM, COLOUR_ONLY, K},
        {C::YMCKK_YMCK_K, R::YMCKK, "YMCK/K", R::DUPLEX_CM, K, K},
        {C::YMCKK_YMCK_YMCK, R::YMCKK, "YMCK/YMCK", R::DUPLEX_CC, K, K},
        {C::YMCKK_K_YMCK, R::YMCKK, "K/YMCK", R::DUPLEX_MC, K, K},
        {C::YMCKK_K_K, R::YMCKK, "K/K", R::DUPLEX_MM, K, K},
        {C::YMCK_K_YMC, R::YMCK, "K/YMC", R::DUPLEX_MC, K, COLOUR_ONLY},
        {C::YMCK_K_K, R::YMCK, "K/K", R::DUPLEX_MM, K, K},

        {C::YMCKI_YMCKI_YMCKI, R::YMCKI, "YMCKI/YMCKI", R::DUPLEX_CC, K | I, K | I},
        {C::YMCKI_YMC_KI, R::YMCKI, "YMC/KI", R::DUPLEX_CM, COLOUR_ONLY, K | I},
        {C::YMCKI_YMC_K, R::YMCKI, "YMC/K", R::DUPLEX_CM, COLOUR_ONLY, K},
        {C::YMCKI_YMCK_YMCKI, R::YMCKI, "YMCK/YMCKI", R::DUPLEX_CC, K, K | I},
        {C::YMCKKI_YMCK_KI, R::YMCKKI, "YMCK/KI", R::DUPLEX_CM, K, K | I},
        {C::YMCKKI_YMCKI_YMCKI, R::YMCKKI, "YMCKI/YMCKI", R::DUPLEX_CC, K | I, K | I},
        {C::YMCKKI_YMCK_YMCK, R::YMCKKI, "YMCK/YMCK", R::DUPLEX_CC, K, K},
        {C::YMCKKI_YMCKI_YMCK, R::YMCKKI, "YMCKI/YMCK", R::DUPLEX_CC, K | I, K},
        {C::YMCKKI_YMCK_YMCKI, R::YMCKKI, "YMCK/YMCKI", R::DUPLEX_CC, K, K | I},
        {C::YMCKKI_YMCK_K, R::YMCKKI, "YMCK/K", R::DUPLEX_CM, K, K},

        {C::YMCFK_YMCFK_YMCFK, R::YMCFK, "YMCFK/YMCFK", R::DUPLEX_CC, F | K, F | K},
        {C::YMCFK_YMCF_K, R::YMCFK, "YMCF/K", R::DUPLEX_CM, F, K},
        {C::YMCFK_YMC_FK, R::YMCFK, "YMC/FK", R::DUPLEX_CM, COLOUR_ONLY, F | K},

        {C::KRMS_K_K, R::KRMS, "K/K", R::DUPLEX_MM, K, K},
        {C::KBLACK_R_K_K, R::KBLACK_R, "K/K", R::DUPLEX_MM, K, K},
        {C::SO_KO_KO, R::SO, "KO/KO", R::DUPLEX_MM, K | O, K | O},
    };

    // Keyed by configuration type, so the order of the rows has no effect, except that emplace
    // would keep the first of two rows with one type and silently drop the second.
    std::map<C::Type, C> configs;
    for (const C& config : rows)
        configs.emplace(config.type, config);
    return configs;
}

// Plain pointers and numbers keep kRibbons a compile-time constant, which Ribbon itself with its
// map of configurations could not be.
struct RibbonRow
{
    // Becomes the catalogue key, so each type needs one row: emplace would ignore a second.
    R::Type type;
    const char* name;
    // Searched by Ribbons::itByGpdCode, where the first match in type order wins, so codes have to
    // differ. Rows with MONO begin with RM_, the colour ones with RC_ and CLEAR with RT_.
    const char* gpdCode;
    // Entered by hand and not derived from the side masks: a panel added to a configuration has to
    // be added here too, or Ribbon::has and Config::has disagree.
    int attributes;
    // A set of duplex bits, not one value: YMCKOO combines DUPLEX_CC and DUPLEX_CM.
    int duplexes;
    // Has to belong to this ribbon. The Ribbon constructor drops configurations of other types, so
    // naming a YMCKOS one for YMCKO would make findDefaultConfig return an empty Config.
    C::Type defaultConfig;
};

// Several ribbons default to a colour-front, monochrome-back configuration
// rather than to their double-sided colour one; YMCKH, YMCKS and YMCKKS offer
// no configuration although they declare every duplex.
constexpr RibbonRow kRibbons[] = {
    {R::UNKNOWN, "UNKNOWN", "UNKNOWN", 0, R::NoDuplex, C::NONE},
    {R::YMCKO, "YMCKO", "RC_YMCKO", K | O, ALL_DUPLEXES, C::YMCKO_YMCKO_YMCKO},
    {R::KO, "KO", "RM_KO", K | MONO | O, R::DUPLEX_MM, C::KO_KO_KO},
    {R::YMCKOS, "YMCKOS", "RC_YMCKOS", K | O | SHORT, ALL_DUPLEXES, C::YMCKOS_YMCKO_YMCKO},
    {R::YMCKOK, "YMCKOK", "RC_YMCKOK", K | O, ALL_DUPLEXES, C::YMCKOK_YMCKO_K},
    {R::YMCKOS13, "YMCKOS13", "RC_YMCKOS13", K | O | SHORT, ALL_DUPLEXES, C::YMCKOS13_YMCKO_YMCKO},
    {R::YMCKOKS13, "YMCKOKS13", "RC_YMCKOKS13", K | O | SHORT, ALL_DUPLEXES, C::YMCKOKS13_YMCKO_K},
    {R::YMCKOKOS, "YMCKOKOS", "RC_YMCKOKOS", K | O | SHORT, ALL_DUPLEXES, C::YMCKOKOS_YMCKO_KO},
    {R::SOKO, "SOKO", "RM_SOKO", K | MONO | O, R::DUPLEX_MM, C::SOKO_KO_KO},
    {R::YMCKOO, "YMCKOO", "RC_YMCKOO", K | O | SECOND_O, R::DUPLEX_CC | R::DUPLEX_CM,
     C::YMCKOO_YMCKOO_YMCKOO},
    {R::SO, "SO", "RM_SO", K | MONO | O, R::DUPLEX_MM, C::SO_KO_KO},
    {R::HOLO, "HOLO", "RM_HOLO", K | MONO | H, R::DUPLEX_MM, C::HOLO_KH_KH},
    {R::KBLACK, "KBLACK", "RM_KBLACK", K | MONO, R::DUPLEX_MM, C::KBLACK_K_K},
    {R::KBLUE, "KBLUE", "RM_KBLUE", K | MONO, R::DUPLEX_MM, C::KBLUE_K_K},
    {R::KGREEN, "KGREEN", "RM_KGREEN", K | MONO, R::DUPLEX_MM, C::KGREEN_K_K},
    {R::KRED, "KRED", "RM_KRED", K | MONO, R::DUPLEX_MM, C::KRED_K_K},
    {R::KWHITE, "KWHITE", "RM_KWHITE", K | MONO, R::DUPLEX_MM, C::KWHITE_K_K},
    {R::KMETALGOLD, "KMETALGOLD", "RM_KMETALGOLD", K | MONO, R::DUPLEX_MM, C::KMETALGOLD_K_K},
    {R::KMETALSILVER, "KMETALSILVER", "RM_KMETALSILVER", K | MONO, R::DUPLEX_MM, C::KMETALSILVER_K_K},
    {R::KSCRATCH, "KSCRATCH", "RM_KSCRATCH", K | MONO, R::DUPLEX_MM, C::KSCRATCH_K_K},
    {R::KWAX, "KWAX", "RM_KWAX", K | MONO, R::DUPLEX_MM, C::KWAX_K_K},
    {R::KSIGNATURE, "KSIGNATURE", "RM_KSIGNATURE", K | MONO, R::DUPLEX_MM, C::KSIGNATURE_K_K},
    {R::KPREMIUM, "KPREMIUM", "RM_KPREMIUM", K | MONO, R::DUPLEX_MM, C::KPREMIUM_K_K},
    {R::KRMS, "KRMS", "RM_KRMS", K | MONO, R::DUPLEX_MM, C::KRMS_K_K},
    {R::YMCK, "YMCK", "RC_YMCK", K, ALL_DUPLEXES, C::YMCK_YMCK_YMCK},
    {R::YMCKK, "YMCKK", "RC_YMCKK", K, ALL_DUPLEXES, C::YMCKK_YMCK_K},
    {R::YMCFK, "YMCFK", "RC_YMCFK", K | F, ALL_DUPLEXES, C::YMCFK_YMCFK_YMCFK},
    {R::YMCKH, "YMCKH", "RC_YMCKH", K | H, ALL_DUPLEXES, C::NONE},
    {R::YMCKI, "YMCKI", "RC_YMCKI", K | I, ALL_DUPLEXES, C::YMCKI_YMC_KI},
    {R::YMCKKI, "YMCKKI", "RC_YMCKKI", K | I, ALL_DUPLEXES, C::YMCKKI_YMCK_KI},
    {R::YMCKS, "YMCKS", "RC_YMCKS", K | SHORT, ALL_DUPLEXES, C::NONE},
    {R::YMCKKS, "YMCKKS", "RC_YMCKKS", K | SHORT, ALL_DUPLEXES, C::NONE},
    {R::KBLACK_R, "KBLACK_R", "RM_KBLACK_R", K | MONO, R::DUPLEX_MM, C::KBLACK_R_K_K},
    {R::CLEAR, "CLEAR", "RT_CLEAR", ribbon::CLEAR_FILM, R::NoDuplex, C::NONE},
};

Ribbons::Catalogue buildCatalogue()
{
    // Made once for the whole loop; each Ribbon gets the full map and filters its own copy, so KO
    // ends with KO_KO_KO alone and CLEAR with nothing.
    const std::map<C::Type, C> configs = allConfigs();
    Ribbons::Catalogue catalogue;
    for (const RibbonRow& row : kRibbons) {
        catalogue.emplace(row.type, Ribbon(row.type, row.name, row.gpdCode, row.attributes, row.duplexes,
                                           row.defaultConfig, configs));
    }
    return catalogue;
}

} // namespace

// The iterators and references that the lookups return point into this one object, so they stay
// usable after the call, and an iterator has to be compared with the end of this same catalogue.
const Ribbons::Catalogue& Ribbons::allRibbons()
{
    // Built by the first caller; threads arriving meanwhile wait for it. A
    // failed build leaves it unbuilt, and the next call starts over.
    static const Catalogue catalogue = buildCatalogue();
    return catalogue;
}

} // namespace nuvara
