#pragma once

#include <nuvara/utils/ribbons/RibbonAttribute.h>

#include <cstdint>
#include <list>
#include <map>
#include <string>

namespace nuvara {

// One ribbon a printer can carry: its panels and the panel configurations in
// which it can print a card. A plain value: copies own their texts and their
// configurations, and no lock guards them.
class Ribbon
{
public:
    enum Type : std::int32_t
    {
        UNKNOWN = -1,
        YMCKO = 0,
        KO = 1,
        YMCKOS = 3,
        YMCKOK = 4,
        YMCKOS13 = 5,
        YMCKOKS13 = 9,
        YMCKOKOS = 10,
        SOKO = 12,
        YMCKOO = 13,
        SO = 16,
        HOLO = 91,
        KBLACK = 100,
        KBLUE = 101,
        KGREEN = 102,
        KRED = 103,
        KWHITE = 105,
        KMETALGOLD = 106,
        KMETALSILVER = 107,
        KSCRATCH = 108,
        KWAX = 112,
        KSIGNATURE = 114,
        KPREMIUM = 115,
        KRMS = 116,
        YMCK = 1000,
        YMCKK = 1001,
        YMCFK = 1002,
        YMCKH = 1003,
        YMCKI = 1004,
        YMCKKI = 1005,
        YMCKS = 1050,
        YMCKKS = 1051,
        KBLACK_R = 1100,
        CLEAR = 2000,
    };

    // Which sides a configuration prints in colour: after "DUPLEX_" the first
    // letter is the front, the second the back; C colour panels, M none. A
    // configuration holds one value, a ribbon a mask of the values it supports.
    enum Duplex : std::int32_t
    {
        NoDuplex = 0,
        DUPLEX_CC = 1,
        DUPLEX_CM = 2,
        DUPLEX_MC = 4,
        DUPLEX_MM = 8,
    };

    // The panels printed on the front and on the back of a card; the label
    // reads front panels, "/", back panels ("YMCKO/KO").
    class Config
    {
    public:
        // Named <ribbon>_<front panels>_<back panels>. A configuration type
        // belongs to one ribbon type only.
        enum Type : std::int32_t
        {
            NONE = -1,
            YMCKO_YMCKO_YMCKO = 1,
            YMCKO_YMCO_K = 2,
            YMCKO_YMC_KO = 3,
            YMCKO_YMCKO_KO = 4,
            YMCKO_KO_KO = 5,
            YMCKO_KO_YMCKO = 6,
            YMCKOS_YMCKO_YMCKO = 7,
            YMCKOS_YMCO_K = 8,
            YMCKOS_YMC_KO = 9,
            YMCKOS_YMCO_YMCO = 10,
            YMCKOS_YMCO_KO = 11,
            YMCKOS_KO_KO = 12,
            YMCKOS_KO_YMCO = 13,
            YMCKOS13_YMCKO_YMCKO = 14,
            YMCKOS13_YMCO_K = 15,
            YMCKOS13_YMCO_KO = 16,
            YMCKOS13_YMCO_YMCO = 17,
            YMCKOS13_KO_KO = 19,
            YMCKOS13_KO_YMCO = 20,
            YMCKOK_YMCKO_YMCKO = 21,
            YMCKOK_YMCKO_K = 22,
            YMCKOK_K_YMCKO = 23,
            YMCKOK_KO_YMCKO = 25,
            YMCKOK_KO_KO = 26,
            YMCKOK_YMCKO_KO = 27,
            YMCKOKS13_YMCKO_YMCKO = 28,
            YMCKOKS13_YMCKO_K = 29,
            YMCKOKS13_K_YMCKO = 30,
            YMCKOKS13_YMCO_YMCO = 31,
            YMCKOKS13_YMCO_KO = 32,
            YMCKOKS13_KO_KO = 33,
            YMCKOKS13_KO_YMCO = 34,
            YMCKOKOS_YMCKO_YMCKO = 35,
            YMCKOKOS_YMCKO_KO = 36,
            YMCKOKOS_KO_YMCKO = 37,
            YMCKOKOS_YMCO_YMCO = 38,
            YMCKOKOS_YMCO_KO = 39,
            YMCKOKOS_KO_KO = 40,
            YMCKOKOS_KO_YMCO = 41,
            KO_KO_KO = 42,
            KBLACK_K_K = 43,
            KWHITE_K_K = 44,
            KRED_K_K = 45,
            KGREEN_K_K = 46,
            KBLUE_K_K = 47,
            KSCRATCH_K_K = 48,
            KMETALSILVER_K_K = 49,
            KMETALGOLD_K_K = 50,
            KSIGNATURE_K_K = 51,
            KWAX_K_K = 52,
            KPREMIUM_K_K = 53,
            HOLO_KH_KH = 54,
            SOKO_KO_KO = 55,
            YMCKOO_YMCKOO_YMCKOO = 56,
            YMCKOO_YMCOO_K = 57,
            YMCKOO_YMCO_KO = 58,
            YMCK_YMCK_YMCK = 59,
            YMCK_YMC_K = 60,
            YMCKK_YMCK_K = 61,
            YMCKK_YMCK_YMCK = 62,
            YMCKK_K_YMCK = 63,
            YMCKK_K_K = 64,
            YMCK_K_YMC = 65,
            YMCK_K_K = 66,
            YMCKI_YMCKI_YMCKI = 67,
            YMCKI_YMC_KI = 68,
            YMCKI_YMC_K = 69,
            YMCKI_YMCK_YMCKI = 70,
            YMCKKI_YMCK_KI = 71,
            YMCKKI_YMCKI_YMCKI = 72,
            YMCKKI_YMCK_YMCK = 73,
            YMCKKI_YMCKI_YMCK = 74,
            YMCKKI_YMCK_YMCKI = 75,
            YMCKKI_YMCK_K = 76,
            YMCFK_YMCFK_YMCFK = 77,
            YMCFK_YMCF_K = 78,
            YMCFK_YMC_FK = 79,
            KRMS_K_K = 80,
            KBLACK_R_K_K = 81,
            SO_KO_KO = 82,
        };

        // The empty configuration: type and ribbon type -1, no label, no
        // duplex, no attribute.
        Config();
        // `label` is copied; a null pointer gives an empty label.
        Config(Type type, Ribbon::Type ribbonType, const char* label, Duplex duplex, int rectoAttributes,
               int versoAttributes);

        // False only for type -1, whatever the ribbon type.
        bool isValid() const;
        // True when every bit of `attribute` is set on that side (0 always).
        bool rectoHas(ribbon::Attribute attribute) const;
        bool versoHas(ribbon::Attribute attribute) const;
        // One side must hold all the bits: a combination spread over the two
        // sides gives false.
        bool has(ribbon::Attribute attribute) const;
        // Every bit of `duplex` set in `duplex`: equality for a named value,
        // true for NoDuplex.
        bool has(Duplex duplex) const;

        Type type;
        Ribbon::Type ribbonType;
        std::string label;
        Duplex duplex;
        int rectoAttributes;
        int versoAttributes;
    };

    // The empty ribbon: type -1, empty name and code, no attribute, no duplex,
    // default configuration -1, no configuration. Lookups give it for a miss.
    Ribbon();
    // Copies the texts (a null pointer gives an empty text) and keeps from
    // `configs` only the configurations of ribbon type `type`; the caller's map
    // is left as it is. `defaultConfig` is kept even when it is not held.
    Ribbon(Type type, const char* name, const char* gpdCode, int attributes, int duplexes,
           Config::Type defaultConfig, const std::map<Config::Type, Config>& configs);

    // False only for type -1.
    bool isValid() const;
    // A copy of the held configuration `defaultConfig`, or the empty
    // configuration when it is not held.
    Config findDefaultConfig() const;
    // True when every bit of `attribute` is set in `attributes` (0 always).
    bool has(ribbon::Attribute attribute) const;
    // True when every bit of `duplex` is set in `duplexes` (NoDuplex always).
    bool has(Duplex duplex) const;
    // Keeps only the configurations whose own `type` is in `types`; an empty
    // list keeps none. `defaultConfig` is not changed.
    void keepOnly(const std::list<Config::Type>& types);

    // Exact, case-sensitive name ("DUPLEX_MC"); NoDuplex for any other text.
    static Duplex duplexFromString(const std::string& name);
    // The name of a single value, valid until the program exits; a null
    // pointer for a combination of values or any other number.
    static const char* duplexToString(Duplex duplex);

    Type type;
    std::string name;
    // Printer-description code: family prefix, "_" and the name ("RC_YMCKO",
    // "RM_KBLACK", "RT_CLEAR"); the value of the GRibbonType setting.
    std::string gpdCode;
    int attributes;
    int duplexes;
    Config::Type defaultConfig;
    std::map<Config::Type, Config> configs;
};

} // namespace nuvara
