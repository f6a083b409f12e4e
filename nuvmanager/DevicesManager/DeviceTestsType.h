#pragma once

// The diagnostic tests of a printer or a laminator module: 0 to 15 motor
// tests, 16 to 41 sensor tests (40 belongs to the card transportation test,
// like 42, its run button). DeviceHandler derives from this, so they read
// DeviceHandler::BottomFanMotor and so on; the laminator's lists use them
// before the handler classes exist.
struct DeviceTests
{
    enum TestsType : int
    {
        BottomFanMotor = 0,
        CardTransportMotor = 1,
        CardsFeederMotor = 2,
        FlipOverMotor = 3,
        FlipOverRollersMotor = 4,
        FanMotor = 5,
        PrintHeadFanMotor = 6,
        HeatRollerMotor = 7,
        HeaterFanMotor = 8,
        ManualFeederMotor = 9,
        MediumFanMotor = 10,
        RibbonBrakeMotor = 11,
        RotationRibbonMotor = 12,
        RibbonPullMotor = 13,
        TopFanMotor = 14,
        UpAndDownMotor = 15,
        AllSensors = 16,
        BlackMarkSensors = 17,
        HeatRollerSensors = 18,
        CardExitSensors = 19,
        CardsFeederSensors = 20,
        CardFlipExitSensors = 21,
        CardTransportSensors = 22,
        ClearFilmTransportSensors = 23,
        ColorSensors = 24,
        ContactPositionSensors = 25,
        CoverSensors = 26,
        FeederOpenSensors = 27,
        FeederPositionSensors = 28,
        FlipOverSensors = 29,
        FullHopperSensors = 30,
        KeySensors = 31,
        LamCoverSensors = 32,
        LowCardFeederSensors = 33,
        MagHeadPositionSensors = 34,
        ManualFeederSensors = 35,
        RejectBoxSensors = 36,
        RibbonBrakeSensors = 37,
        RibbonPullSensors = 38,
        RotationRibbonSensors = 39,
        SynchCardSensors = 40,
        UpAndDownSensors = 41,
        CardTransportRunTest = 42,
    };
};
