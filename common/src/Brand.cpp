/*
 * Keeps the fixed tables of which ribbons, and which configurations of each, a printer model
 * accepts, beside the driver, OEM code and language tables. getRibbons looks the model up and
 * hands its table, with the device library's catalogue, to selectRibbons, which returns what both
 * sides know. The tables are built on one another during static initialisation (configuration
 * lists, then model tables, then kRibbons), so their order here must stay. Static initialisers of
 * other source files cannot count on them being ready. Afterwards they are const and only read.
 */
#include <nuvcommon/Brand.h>

#include <nuvcore/Log.h>

namespace {

using R = nuvara::Ribbon;
using C = nuvara::Ribbon::Config;
using Configs = std::list<C::Type>;

// The configuration lists, one per ribbon type; every list names all the
// catalogue's configurations of its type but YMCKOO's, which keeps only the
// one printing YMCKOO on both sides.
const Configs kYmcko{C::YMCKO_YMCKO_YMCKO, C::YMCKO_YMCO_K, C::YMCKO_YMC_KO,
                     C::YMCKO_YMCKO_KO,    C::YMCKO_KO_KO,  C::YMCKO_KO_YMCKO};
const Configs kKo{C::KO_KO_KO};
const Configs kYmckos{C::YMCKOS_YMCKO_YMCKO, C::YMCKOS_YMCO_K, C::YMCKOS_YMC_KO, C::YMCKOS_YMCO_YMCO,
                      C::YMCKOS_YMCO_KO,     C::YMCKOS_KO_KO,  C::YMCKOS_KO_YMCO};
const Configs kYmckok{C::YMCKOK_YMCKO_YMCKO, C::YMCKOK_YMCKO_K, C::YMCKOK_K_YMCKO,
                      C::YMCKOK_KO_YMCKO,    C::YMCKOK_KO_KO,   C::YMCKOK_YMCKO_KO};
const Configs kYmckos13{C::YMCKOS13_YMCKO_YMCKO, C::YMCKOS13_YMCO_K, C::YMCKOS13_YMCO_KO,
                        C::YMCKOS13_YMCO_YMCO,   C::YMCKOS13_KO_KO,  C::YMCKOS13_KO_YMCO};
const Configs kYmckokos{C::YMCKOKOS_YMCKO_YMCKO, C::YMCKOKOS_YMCKO_KO, C::YMCKOKOS_KO_YMCKO,
                        C::YMCKOKOS_YMCO_YMCO,   C::YMCKOKOS_YMCO_KO,  C::YMCKOKOS_KO_KO,
                        C::YMCKOKOS_KO_YMCO};
const Configs kSoko{C::SOKO_KO_KO};
const Configs kYmckoo{C::YMCKOO_YMCKOO_YMCKOO};
const Configs kSo{C::SO_KO_KO};
const Configs kHolo{C::HOLO_KH_KH};
const Configs kKblack{C::KBLACK_K_K};
const Configs kKblue{C::KBLUE_K_K};
const Configs kKgreen{C::KGREEN_K_K};
const Configs kKred{C::KRED_K_K};
const Configs kKwhite{C::KWHITE_K_K};
const Configs kKmetalgold{C::KMETALGOLD_K_K};
const Configs kKmetalsilver{C::KMETALSILVER_K_K};
const Configs kKscratch{C::KSCRATCH_K_K};
const Configs kKwax{C::KWAX_K_K};
const Configs kKsignature{C::KSIGNATURE_K_K};
// From here on the lists serve the Brisca table alone. Those above belong to the other models'
// tables, so an edit to kYmcko, for one, reaches five models at once.
const Configs kYmck{C::YMCK_YMCK_YMCK, C::YMCK_YMC_K, C::YMCK_K_YMC, C::YMCK_K_K};
const Configs kYmckk{C::YMCKK_YMCK_K, C::YMCKK_YMCK_YMCK, C::YMCKK_K_YMCK, C::YMCKK_K_K};
const Configs kYmcki{C::YMCKI_YMCKI_YMCKI, C::YMCKI_YMC_KI, C::YMCKI_YMC_K, C::YMCKI_YMCK_YMCKI};
const Configs kYmckki{C::YMCKKI_YMCK_KI,    C::YMCKKI_YMCKI_YMCKI, C::YMCKKI_YMCK_YMCK,
                      C::YMCKKI_YMCKI_YMCK, C::YMCKKI_YMCK_YMCKI,  C::YMCKKI_YMCK_K};
const Configs kKblackR{C::KBLACK_R_K_K};

// Corvel 2 and QTX300.
const Brand::RibbonConfigs kCorvel2Ribbons{
    {R::YMCKO, kYmcko},
    {R::KO, kKo},
    {R::YMCKOS, kYmckos},
    {R::YMCKOK, kYmckok},
    {R::YMCKOS13, kYmckos13},
    {R::YMCKOKOS, kYmckokos},
    {R::SOKO, kSoko},
    {R::YMCKOO, kYmckoo},
    {R::SO, kSo},
    {R::HOLO, kHolo},
    {R::KBLACK, kKblack},
    {R::KBLUE, kKblue},
    {R::KGREEN, kKgreen},
    {R::KRED, kKred},
    {R::KWHITE, kKwhite},
    {R::KMETALGOLD, kKmetalgold},
    {R::KMETALSILVER, kKmetalsilver},
    {R::KSCRATCH, kKscratch},
    {R::KWAX, kKwax},
    {R::KSIGNATURE, kKsignature},
};

// The Corvel 2 table without YMCKOK, YMCKOS13, YMCKOKOS, SOKO and SO: 15 ribbon types instead of
// 20.
const Brand::RibbonConfigs kTalmo2ExpertRibbons{
    {R::YMCKO, kYmcko},
    {R::KO, kKo},
    {R::YMCKOS, kYmckos},
    {R::YMCKOO, kYmckoo},
    {R::HOLO, kHolo},
    {R::KBLACK, kKblack},
    {R::KBLUE, kKblue},
    {R::KGREEN, kKgreen},
    {R::KRED, kKred},
    {R::KWHITE, kKwhite},
    {R::KMETALGOLD, kKmetalgold},
    {R::KMETALSILVER, kKmetalsilver},
    {R::KSCRATCH, kKscratch},
    {R::KWAX, kKwax},
    {R::KSIGNATURE, kKsignature},
};

// One type fewer than the Talmo 2 Expert, YMCKOO, which leaves 14.
const Brand::RibbonConfigs kTalmo2ClassicRibbons{
    {R::YMCKO, kYmcko},
    {R::KO, kKo},
    {R::YMCKOS, kYmckos},
    {R::HOLO, kHolo},
    {R::KBLACK, kKblack},
    {R::KBLUE, kKblue},
    {R::KGREEN, kKgreen},
    {R::KRED, kKred},
    {R::KWHITE, kKwhite},
    {R::KMETALGOLD, kKmetalgold},
    {R::KMETALSILVER, kKmetalsilver},
    {R::KSCRATCH, kKscratch},
    {R::KWAX, kKwax},
    {R::KSIGNATURE, kKsignature},
};

// The Talmo 2 Classic types without KSCRATCH, which leaves 13.
const Brand::RibbonConfigs kQtx200Ribbons{
    {R::YMCKO, kYmcko},
    {R::KO, kKo},
    {R::YMCKOS, kYmckos},
    {R::HOLO, kHolo},
    {R::KBLACK, kKblack},
    {R::KBLUE, kKblue},
    {R::KGREEN, kKgreen},
    {R::KRED, kKred},
    {R::KWHITE, kKwhite},
    {R::KMETALGOLD, kKmetalgold},
    {R::KMETALSILVER, kKmetalsilver},
    {R::KWAX, kKwax},
    {R::KSIGNATURE, kKsignature},
};

// Shares no ribbon type with the other tables: its black ribbon is KBLACK_R, a type of its own
// beside KBLACK.
const Brand::RibbonConfigs kBriscaRibbons{
    {R::YMCK, kYmck}, {R::YMCKK, kYmckk}, {R::YMCKI, kYmcki}, {R::YMCKKI, kYmckki}, {R::KBLACK_R, kKblackR},
};

} // namespace

// Names the same six models as the keys of kRibbons. A model added here needs a row there too, or
// getRibbons returns an empty map for it.
const std::list<nuvara_model_e> Brand::kModels{
    NUVARA_MODEL_CORVEL_2,       NUVARA_MODEL_BRISCA, NUVARA_MODEL_TALMO_2_CLASSIC,
    NUVARA_MODEL_TALMO_2_EXPERT, NUVARA_MODEL_QTX300, NUVARA_MODEL_QTX200,
};

// Corvel 2 and QTX300 point at the same table, so a ribbon added for one is accepted by the other;
// to part them, give one its own table.
const std::map<nuvara_model_e, Brand::RibbonConfigs> Brand::kRibbons{
    {NUVARA_MODEL_CORVEL_2, kCorvel2Ribbons},
    {NUVARA_MODEL_BRISCA, kBriscaRibbons},
    {NUVARA_MODEL_TALMO_2_CLASSIC, kTalmo2ClassicRibbons},
    {NUVARA_MODEL_TALMO_2_EXPERT, kTalmo2ExpertRibbons},
    {NUVARA_MODEL_QTX300, kCorvel2Ribbons},
    {NUVARA_MODEL_QTX200, kQtx200Ribbons},
};

// Keyed by a name with spaces, not by nuvara_model_e as kRibbons is. A lookup must match the
// spelling exactly and allow for a name without a row; the const map has no operator[] to add one.
const std::map<std::string, Brand::DriverInfo> Brand::kDriversInfo{
    {"Brisca", {"Nuvara Brisca", "4097", "brisca", "", "nuvara-brisca.ppd"}},
    {"Corvel 2", {"Nuvara Corvel 2", "2848", "corvel2", "", "nuvara-corvel2.ppd"}},
    {"Talmo 2 Expert", {"Nuvara Talmo 2 Expert", "2593", "talmo2expert", "", "nuvara-talmo2expert.ppd"}},
};

const std::vector<int> Brand::kOemCodes{0};

// The codes run from 0 to 13 in list order, so a code equals its position; appending a language
// keeps that true. The names go beyond ASCII, so the file must stay UTF-8 and readers must decode
// them as such.
const std::list<std::pair<int, const char*>> Brand::kLanguages{
    {0, "English"},  {1, "Français"}, {2, "Nederlands"}, {3, "Deutsch"},    {4, "Español"},
    {5, "Italiano"}, {6, "日本語"},   {7, "한국어"},     {8, "Polski"},     {9, "Português"},
    {10, "Русский"}, {11, "Türkçe"},  {12, "中文 - 简"}, {13, "中文 - 繁"},
};

// The result belongs to the caller. It is empty for a model without a row, which is neither logged
// nor reported as an error.
std::map<nuvara::Ribbon::Type, nuvara::Ribbon> Brand::getRibbons(nuvara_model_e model)
{
    const auto entry = kRibbons.find(model);
    if (entry == kRibbons.end()) {
        return {};
    }
    return selectRibbons(entry->second, nuvara::Ribbons::allRibbons());
}

// Walks the accepted types, not the catalogue, so a catalogue ribbon that the model does not
// accept is left out silently, while an accepted type absent from the catalogue is logged. With
// the 14 types of the Talmo 2 Classic and a catalogue lacking HOLO, the result has 13 ribbons and
// the log one warning.
std::map<nuvara::Ribbon::Type, nuvara::Ribbon>
Brand::selectRibbons(const RibbonConfigs& accepted, const nuvara::Ribbons::Catalogue& catalogue)
{
    std::map<nuvara::Ribbon::Type, nuvara::Ribbon> ribbons;
    for (const auto& [type, configs] : accepted) {
        const auto found = catalogue.find(type);
        if (found == catalogue.end()) {
            // A table naming a ribbon the device library does not know must
            // not cost the model its other ribbons.
            NUV_LOG("NuvManager", Poco::Message::PRIO_WARNING)
                << "Ribbon type " << static_cast<int>(type) << " is not in the ribbon catalogue: skipped";
            continue;
        }
        // The reference is to the ribbon inside the result map, so the narrowing below lands in
        // what is returned and leaves the const catalogue alone.
        nuvara::Ribbon& ribbon = ribbons.emplace(type, found->second).first->second;
        ribbon.keepOnly(configs);
    }
    return ribbons;
}
