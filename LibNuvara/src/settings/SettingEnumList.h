#pragma once

// The value enumerations of the list settings, for code that declares or
// defines one member per enumeration: NUVARA_SETTING_ENUMS(X) expands to
// X(Ribbon::Duplex) X(BlackManagement) ... X(GRibbonType).
// clang-format off
#define NUVARA_SETTING_ENUMS(X) \
    X(Ribbon::Duplex) \
    X(BlackManagement) \
    X(ColorProfileMode) \
    X(ColorProfileModeLegacy) \
    X(ColorProfileName) \
    X(Halftoning) \
    X(MagEncoding) \
    X(OnOff) \
    X(OverlayManagement) \
    X(RegionOrientation) \
    X(RegionPrintingMode) \
    X(RwManagement) \
    X(Smoothing) \
    X(UvManagement) \
    X(Duplex) \
    X(GFeederCfg) \
    X(GFeederPos) \
    X(GInputTray) \
    X(GMagCoercivity) \
    X(GOutputTray) \
    X(GPipeDetection) \
    X(GRejectBox) \
    X(GRwCard) \
    X(GPrintingMode) \
    X(GShortPanelManagement) \
    X(IGMonoReaderType) \
    X(Orientation) \
    X(Resolution) \
    X(GColorProfileRendering) \
    X(PLScanImageDepth) \
    X(PLScanImageResolution) \
    X(PLScanImageFileFormat) \
    X(PLScanCardSides) \
    X(PaperSize) \
    X(FSilverManagement) \
    X(BSilverManagement) \
    X(GRibbonType)
// clang-format on
