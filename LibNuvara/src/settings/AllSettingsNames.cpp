#include "settings/SettingEnumList.h"
#include <nuvara/settings/AllSettings.h>

#include <map>

namespace nuvara {

namespace {

// One fixed table per enumeration, ordered by ascending value; every value and
// every name occurs once in it.
template <typename T>
using NameTable = std::map<T, std::string>;

template <typename T>
const NameTable<T>& nameTable();

const std::string& emptyName()
{
    static const std::string empty;
    return empty;
}

template <typename T>
const std::string& nameOf(T value)
{
    const NameTable<T>& table = nameTable<T>();
    const auto it = table.find(value);
    return it != table.end() ? it->second : emptyName();
}

// The first name in value order that equals `name` byte for byte.
template <typename T>
bool valueOf(const std::string& name, T* value)
{
    if (value == nullptr) {
        return false;
    }
    for (const auto& [candidate, candidateName] : nameTable<T>()) {
        if (candidateName == name) {
            *value = candidate;
            return true;
        }
    }
    return false;
}

template <>
const NameTable<Ribbon::Duplex>& nameTable<Ribbon::Duplex>()
{
    static const NameTable<Ribbon::Duplex> table = {
        {Ribbon::DUPLEX_CC, "DUPLEX_CC"},
        {Ribbon::DUPLEX_CM, "DUPLEX_CM"},
        {Ribbon::DUPLEX_MC, "DUPLEX_MC"},
        {Ribbon::DUPLEX_MM, "DUPLEX_MM"},
    };
    return table;
}

template <>
const NameTable<BlackManagement>& nameTable<BlackManagement>()
{
    static const NameTable<BlackManagement> table = {
        {BlackManagement::NOBLACKPOINT, "NOBLACKPOINT"},
        {BlackManagement::ALLBLACKPOINT, "ALLBLACKPOINT"},
        {BlackManagement::TEXTINBLACK, "TEXTINBLACK"},
        {BlackManagement::BMPBLACK, "BMPBLACK"},
    };
    return table;
}

template <>
const NameTable<ColorProfileMode>& nameTable<ColorProfileMode>()
{
    static const NameTable<ColorProfileMode> table = {
        {ColorProfileMode::NOPROFILE, "NOPROFILE"},
        {ColorProfileMode::DRIVERPROFILE, "DRIVERPROFILE"},
        {ColorProfileMode::CUSTOM, "CUSTOM"},
    };
    return table;
}

template <>
const NameTable<ColorProfileModeLegacy>& nameTable<ColorProfileModeLegacy>()
{
    static const NameTable<ColorProfileModeLegacy> table = {
        {ColorProfileModeLegacy::NOPROFILE, "NOPROFILE"},
        {ColorProfileModeLegacy::DRIVERPROFILE, "DRIVERPROFILE"},
        {ColorProfileModeLegacy::CUSTOM, "CUSTOM"},
        {ColorProfileModeLegacy::DEPRECATED, "DEPRECATED"},
    };
    return table;
}

template <>
const NameTable<ColorProfileName>& nameTable<ColorProfileName>()
{
    static const NameTable<ColorProfileName> table = {
        {ColorProfileName::ADOBEPROFILE, "ADOBEPROFILE"},
        {ColorProfileName::STDPROFILE, "STDPROFILE"},
    };
    return table;
}

template <>
const NameTable<Halftoning>& nameTable<Halftoning>()
{
    static const NameTable<Halftoning> table = {
        {Halftoning::THRESHOLD, "THRESHOLD"},
        {Halftoning::FLOYD, "FLOYD"},
        {Halftoning::DITHERING, "DITHERING"},
        {Halftoning::CLUSTERED_DITHERING, "CLUSTERED_DITHERING"},
    };
    return table;
}

template <>
const NameTable<MagEncoding>& nameTable<MagEncoding>()
{
    static const NameTable<MagEncoding> table = {
        {MagEncoding::ISO1, "ISO1"},     {MagEncoding::ISO2, "ISO2"}, {MagEncoding::ISO3, "ISO3"},
        {MagEncoding::SIPASS, "SIPASS"}, {MagEncoding::C2, "C2"},     {MagEncoding::JIS2, "JIS2"},
        {MagEncoding::C4, "C4"},         {MagEncoding::NONE, "NONE"},
    };
    return table;
}

template <>
const NameTable<OnOff>& nameTable<OnOff>()
{
    static const NameTable<OnOff> table = {
        {OnOff::ON, "ON"},
        {OnOff::OFF, "OFF"},
    };
    return table;
}

template <>
const NameTable<OverlayManagement>& nameTable<OverlayManagement>()
{
    static const NameTable<OverlayManagement> table = {
        {OverlayManagement::NOVARNISH, "NOVARNISH"},
        {OverlayManagement::FULLVARNISH, "FULLVARNISH"},
        {OverlayManagement::BMPVARNISH, "BMPVARNISH"},
    };
    return table;
}

template <>
const NameTable<RegionOrientation>& nameTable<RegionOrientation>()
{
    static const NameTable<RegionOrientation> table = {
        {RegionOrientation::LANDSCAPE, "LANDSCAPE"},
        {RegionOrientation::PORTRAIT, "PORTRAIT"},
    };
    return table;
}

template <>
const NameTable<RegionPrintingMode>& nameTable<RegionPrintingMode>()
{
    static const NameTable<RegionPrintingMode> table = {
        {RegionPrintingMode::RESIN, "RESIN"},
        {RegionPrintingMode::BLACK_COMPOSITE, "BLACK_COMPOSITE"},
    };
    return table;
}

template <>
const NameTable<RwManagement>& nameTable<RwManagement>()
{
    static const NameTable<RwManagement> table = {
        {RwManagement::WRITEONLY, "WRITEONLY"},
        {RwManagement::FULLREWRITE, "FULLREWRITE"},
        {RwManagement::BMPREWRITE, "BMPREWRITE"},
    };
    return table;
}

template <>
const NameTable<Smoothing>& nameTable<Smoothing>()
{
    static const NameTable<Smoothing> table = {
        {Smoothing::STDSMOOTH, "STDSMOOTH"},
        {Smoothing::ADVSMOOTH, "ADVSMOOTH"},
        {Smoothing::NOSMOOTH, "NOSMOOTH"},
    };
    return table;
}

template <>
const NameTable<UvManagement>& nameTable<UvManagement>()
{
    static const NameTable<UvManagement> table = {
        {UvManagement::NOUV, "NOUV"},
        {UvManagement::BMPUV, "BMPUV"},
    };
    return table;
}

template <>
const NameTable<Duplex>& nameTable<Duplex>()
{
    static const NameTable<Duplex> table = {
        {Duplex::NONE, "NONE"},
        {Duplex::HORIZONTAL, "HORIZONTAL"},
    };
    return table;
}

template <>
const NameTable<GFeederCfg>& nameTable<GFeederCfg>()
{
    static const NameTable<GFeederCfg> table = {
        {GFeederCfg::PRINTER, "PRINTER"},     {GFeederCfg::AUTO, "AUTO"},
        {GFeederCfg::FEEDERA, "FEEDERA"},     {GFeederCfg::FEEDERB, "FEEDERB"},
        {GFeederCfg::FEEDERC, "FEEDERC"},     {GFeederCfg::FEEDERD, "FEEDERD"},
        {GFeederCfg::ALTERNATE, "ALTERNATE"}, {GFeederCfg::FEEDER1, "FEEDER1"},
        {GFeederCfg::FEEDER2, "FEEDER2"},     {GFeederCfg::FEEDER3, "FEEDER3"},
        {GFeederCfg::FEEDER4, "FEEDER4"},     {GFeederCfg::NONE, "NONE"},
    };
    return table;
}

template <>
const NameTable<GFeederPos>& nameTable<GFeederPos>()
{
    static const NameTable<GFeederPos> table = {
        {GFeederPos::PRINTER, "PRINTER"}, {GFeederPos::FEEDERA, "FEEDERA"}, {GFeederPos::FEEDERB, "FEEDERB"},
        {GFeederPos::FEEDERC, "FEEDERC"}, {GFeederPos::FEEDERD, "FEEDERD"}, {GFeederPos::MIDDLE, "MIDDLE"},
        {GFeederPos::OFF, "OFF"},
    };
    return table;
}

template <>
const NameTable<GInputTray>& nameTable<GInputTray>()
{
    static const NameTable<GInputTray> table = {
        {GInputTray::PRINTER, "PRINTER"}, {GInputTray::FEEDER, "FEEDER"}, {GInputTray::AUTO, "AUTO"},
        {GInputTray::MANUAL, "MANUAL"},   {GInputTray::HOPPER, "HOPPER"}, {GInputTray::BEZEL, "BEZEL"},
    };
    return table;
}

template <>
const NameTable<GMagCoercivity>& nameTable<GMagCoercivity>()
{
    static const NameTable<GMagCoercivity> table = {
        {GMagCoercivity::OFF, "OFF"},
        {GMagCoercivity::LOCO, "LOCO"},
        {GMagCoercivity::HICO, "HICO"},
    };
    return table;
}

template <>
const NameTable<GOutputTray>& nameTable<GOutputTray>()
{
    static const NameTable<GOutputTray> table = {
        {GOutputTray::PRINTER, "PRINTER"}, {GOutputTray::HOPPER, "HOPPER"}, {GOutputTray::REAR, "REAR"},
        {GOutputTray::MANUAL, "MANUAL"},   {GOutputTray::REJECT, "REJECT"}, {GOutputTray::BEZEL, "BEZEL"},
    };
    return table;
}

template <>
const NameTable<GPipeDetection>& nameTable<GPipeDetection>()
{
    static const NameTable<GPipeDetection> table = {
        {GPipeDetection::OFF, "OFF"},
        {GPipeDetection::DEFAULT, "DEFAULT"},
        {GPipeDetection::CUSTOM, "CUSTOM"},
    };
    return table;
}

template <>
const NameTable<GRejectBox>& nameTable<GRejectBox>()
{
    static const NameTable<GRejectBox> table = {
        {GRejectBox::PRINTER, "PRINTER"}, {GRejectBox::DEFAULTREJECT, "DEFAULTREJECT"},
        {GRejectBox::HOPPER, "HOPPER"},   {GRejectBox::MANUAL, "MANUAL"},
        {GRejectBox::REJECT, "REJECT"},   {GRejectBox::BEZEL, "BEZEL"},
    };
    return table;
}

template <>
const NameTable<GRwCard>& nameTable<GRwCard>()
{
    static const NameTable<GRwCard> table = {
        {GRwCard::MBLACK, "MBLACK"},
        {GRwCard::MBLUE, "MBLUE"},
        {GRwCard::CUSTOM_FRONT, "CUSTOM_FRONT"},
        {GRwCard::CUSTOM_DUPLEX, "CUSTOM_DUPLEX"},
    };
    return table;
}

template <>
const NameTable<GPrintingMode>& nameTable<GPrintingMode>()
{
    static const NameTable<GPrintingMode> table = {
        {GPrintingMode::D2T2, "D2T2"},
        {GPrintingMode::RW_2IN1, "RW_2IN1"},
    };
    return table;
}

template <>
const NameTable<GShortPanelManagement>& nameTable<GShortPanelManagement>()
{
    static const NameTable<GShortPanelManagement> table = {
        {GShortPanelManagement::AUTO, "AUTO"},
        {GShortPanelManagement::CUSTOM, "CUSTOM"},
        {GShortPanelManagement::OFF, "OFF"},
    };
    return table;
}

template <>
const NameTable<IGMonoReaderType>& nameTable<IGMonoReaderType>()
{
    static const NameTable<IGMonoReaderType> table = {
        {IGMonoReaderType::REG, "REG"},
        {IGMonoReaderType::FILE, "FILE"},
    };
    return table;
}

template <>
const NameTable<Orientation>& nameTable<Orientation>()
{
    static const NameTable<Orientation> table = {
        {Orientation::LANDSCAPE_CC90, "LANDSCAPE_CC90"},
        {Orientation::PORTRAIT, "PORTRAIT"},
    };
    return table;
}

template <>
const NameTable<Resolution>& nameTable<Resolution>()
{
    static const NameTable<Resolution> table = {
        {Resolution::DPI300260, "DPI300260"},   {Resolution::DPI300, "DPI300"},
        {Resolution::DPI600300, "DPI600300"},   {Resolution::DPI600, "DPI600"},
        {Resolution::DPI1200300, "DPI1200300"},
    };
    return table;
}

template <>
const NameTable<GColorProfileRendering>& nameTable<GColorProfileRendering>()
{
    static const NameTable<GColorProfileRendering> table = {
        {GColorProfileRendering::PERCEPTUAL, "PERCEPTUAL"},
        {GColorProfileRendering::SATURATION, "SATURATION"},
    };
    return table;
}

template <>
const NameTable<PLScanImageDepth>& nameTable<PLScanImageDepth>()
{
    static const NameTable<PLScanImageDepth> table = {
        {PLScanImageDepth::BPP8, "BPP8"},
        {PLScanImageDepth::BPP16, "BPP16"},
        {PLScanImageDepth::BPP24, "BPP24"},
        {PLScanImageDepth::BPP32, "BPP32"},
    };
    return table;
}

template <>
const NameTable<PLScanImageResolution>& nameTable<PLScanImageResolution>()
{
    static const NameTable<PLScanImageResolution> table = {
        {PLScanImageResolution::DPI300, "DPI300"},
        {PLScanImageResolution::DPI600, "DPI600"},
    };
    return table;
}

template <>
const NameTable<PLScanImageFileFormat>& nameTable<PLScanImageFileFormat>()
{
    static const NameTable<PLScanImageFileFormat> table = {
        {PLScanImageFileFormat::JPG, "JPG"},
        {PLScanImageFileFormat::BMP, "BMP"},
        {PLScanImageFileFormat::PNG, "PNG"},
    };
    return table;
}

template <>
const NameTable<PLScanCardSides>& nameTable<PLScanCardSides>()
{
    static const NameTable<PLScanCardSides> table = {
        {PLScanCardSides::FRONT_BACK, "FRONT_BACK"},
        {PLScanCardSides::FRONT_ONLY, "FRONT_ONLY"},
        {PLScanCardSides::BACK_ONLY, "BACK_ONLY"},
    };
    return table;
}

template <>
const NameTable<PaperSize>& nameTable<PaperSize>()
{
    static const NameTable<PaperSize> table = {
        {PaperSize::CR80, "CR80"},
        {PaperSize::ISOCR80, "ISOCR80"},
        {PaperSize::CR120X50, "CR120X50"},
        {PaperSize::CR150X50, "CR150X50"},
        {PaperSize::MONTAROCR80, "MONTAROCR80"},
    };
    return table;
}

template <>
const NameTable<FSilverManagement>& nameTable<FSilverManagement>()
{
    static const NameTable<FSilverManagement> table = {
        {FSilverManagement::NOSILVER, "NOSILVER"},
    };
    return table;
}

template <>
const NameTable<BSilverManagement>& nameTable<BSilverManagement>()
{
    static const NameTable<BSilverManagement> table = {
        {BSilverManagement::NOSILVER, "NOSILVER"},
    };
    return table;
}

template <>
const NameTable<GRibbonType>& nameTable<GRibbonType>()
{
    static const NameTable<GRibbonType> table = {
        {GRibbonType::RC_YMCKI, "RC_YMCKI"},
        {GRibbonType::RC_YMCKKI, "RC_YMCKKI"},
        {GRibbonType::RC_YMCFK, "RC_YMCFK"},
        {GRibbonType::RC_YMCK, "RC_YMCK"},
        {GRibbonType::RC_YMCKK, "RC_YMCKK"},
        {GRibbonType::RC_YMCKO, "RC_YMCKO"},
        {GRibbonType::RC_YMCKOS, "RC_YMCKOS"},
        {GRibbonType::RC_YMCKOS13, "RC_YMCKOS13"},
        {GRibbonType::RC_YMCKOK, "RC_YMCKOK"},
        {GRibbonType::RC_YMCKOKS13, "RC_YMCKOKS13"},
        {GRibbonType::RC_YMCKOKOS, "RC_YMCKOKOS"},
        {GRibbonType::RC_YMCKOO, "RC_YMCKOO"},
        {GRibbonType::RM_KO, "RM_KO"},
        {GRibbonType::RM_KBLACK, "RM_KBLACK"},
        {GRibbonType::RM_KWHITE, "RM_KWHITE"},
        {GRibbonType::RM_KRED, "RM_KRED"},
        {GRibbonType::RM_KGREEN, "RM_KGREEN"},
        {GRibbonType::RM_KBLUE, "RM_KBLUE"},
        {GRibbonType::RM_KSCRATCH, "RM_KSCRATCH"},
        {GRibbonType::RM_KMETALSILVER, "RM_KMETALSILVER"},
        {GRibbonType::RM_KMETALGOLD, "RM_KMETALGOLD"},
        {GRibbonType::RM_KSIGNATURE, "RM_KSIGNATURE"},
        {GRibbonType::RM_KWAX, "RM_KWAX"},
        {GRibbonType::RM_KPREMIUM, "RM_KPREMIUM"},
        {GRibbonType::RM_KRMS, "RM_KRMS"},
        {GRibbonType::RM_HOLO, "RM_HOLO"},
        {GRibbonType::RM_SOKO, "RM_SOKO"},
        {GRibbonType::RM_SO, "RM_SO"},
        {GRibbonType::RC_YMCK_A, "RC_YMCK_A"},
        {GRibbonType::RC_YMCKK_A, "RC_YMCKK_A"},
        {GRibbonType::RC_YMCKI_A, "RC_YMCKI_A"},
        {GRibbonType::RC_YMCKH_A, "RC_YMCKH_A"},
        {GRibbonType::RC_YMCFK_A, "RC_YMCFK_A"},
        {GRibbonType::RC_YMCKSI_A, "RC_YMCKSI_A"},
        {GRibbonType::RM_KBLACK_R, "RM_KBLACK_R"},
    };
    return table;
}

} // namespace

#define NUVARA_NAMED_ENUM(T)                                                                                 \
    const std::string& AllSettings::toString(T value)                                                        \
    {                                                                                                        \
        return nameOf(value);                                                                                \
    }                                                                                                        \
    bool AllSettings::fromString(const std::string& name, T* value)                                          \
    {                                                                                                        \
        return valueOf(name, value);                                                                         \
    }

NUVARA_SETTING_ENUMS(NUVARA_NAMED_ENUM)
#undef NUVARA_NAMED_ENUM

} // namespace nuvara
