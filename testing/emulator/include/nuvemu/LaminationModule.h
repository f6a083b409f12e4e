#pragma once

#include <string>

namespace nuvemu {

// One lamination module of the printer's lamination unit (modules 1 and 2).
// Whether it is fitted is its configuration flag: CFG_LAMINATOR for module 1,
// CFG_LAMINATION_MODULE_2 for module 2. INF_LAMI_CARD is on while a fitted
// module holds a card.
struct LaminationModule
{
    // The saved lamination settings, "Clam;<n>;Rslam" answers "<mode> <automatic>"
    // and "Clam;<n>;Pslam;<mode>;<automatic>" sets them: the mode letters
    // (R, V, RV, VR, RF, VF, ER, EV, E, FE) and whether the module laminates
    // the cards it receives on its own ("1") or not ("0").
    std::string mode = "R";
    std::string automatic = "1";
    // A card is in the module; "Clam;<n>;Se" ejects it (module 1 hands it on
    // to a fitted module 2). A jammed card stays: the eject answers "ERROR MECA".
    bool holdsCard = false;
    bool jammed = false;

    bool operator==(const LaminationModule&) const = default;
};

} // namespace nuvemu
