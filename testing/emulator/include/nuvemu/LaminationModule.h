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

    // What the module reports of itself ("Clam;<n>;Rfv", "Clam;<n>;Rr": the
    // film type number, 500 to 515) and of its film ("Clam;<n>;Rrt;<key>",
    // the value of the "key: value" line; every read answers
    // "ERR RIB DETECTION" while `film` is empty: no film fitted).
    std::string firmwareVersion = "2.1.0";
    std::string filmType = "503";
    std::string film = "label: Patch 1.0 mil\nref: LP1001\nqty: 600\nprogress: 25\nm3: M3-LAM\n"
                       "nuvsn: LM54321\nk7: 812";
    // The lamination settings ("Clam;<n>;Repss;<key>", "Clam;<n>;Pepss;<key>;<0-20>"):
    // front and back speed ss1, ss2, front and back temperature st1, st2,
    // film position slp; the defaults "Clam;<n>;Rs;T1", "Rs;T2" (speeds) and
    // "Rtr;T" (temperature); whether the first patch is applied ("D") or not
    // ("I"), "Clam;<n>;Ralt", "Clam;<n>;Palt;D|I".
    std::string speedFront = "10";
    std::string speedBack = "10";
    std::string temperatureFront = "12";
    std::string temperatureBack = "12";
    std::string position = "5";
    std::string defaultSpeedFront = "10";
    std::string defaultSpeedBack = "10";
    std::string defaultTemperature = "12";
    std::string applyFirstPatch = "D";
    // Cleaning counters as "key: value" lines ("Clam;<n>;Rco;clean;<key>").
    std::string cleanCounters = "advised: 2000\nrem_advised: 1500\nperiodic_global: 4";

    bool operator==(const LaminationModule&) const = default;
};

} // namespace nuvemu
