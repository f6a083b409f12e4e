<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>BlackDotThresholdWidget</name>
    <message>
        <source>RGB value: %1</source>
        <translation>RGB value: %1</translation>
    </message>
</context>
<context>
    <name>CommonTranslate</name>
    <message>
        <source>GEN_Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>GEN_Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>GEN_Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>GEN_Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>GEN_Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>GEN_Browse</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>GEN_Complete</source>
        <translation>Complete</translation>
    </message>
    <message>
        <source>GEN_Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>GEN_CustomImage</source>
        <translation>Custom image</translation>
    </message>
    <message>
        <source>GEN_Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>GEN_InformationLbl</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>GEN_Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>GEN_None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>GEN_Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>GEN_OpenFile</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>GEN_Passphrase</source>
        <translation>Passphrase</translation>
    </message>
    <message>
        <source>GEN_Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>GEN_Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>GEN_SaveAs</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>GEN_SaveFile</source>
        <translation>Save file</translation>
    </message>
    <message>
        <source>GEN_Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>GEN_Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>GEN_here</source>
        <translation>here</translation>
    </message>
</context>
<context>
    <name>DebugMode</name>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Choose directory</source>
        <translation>Choose directory</translation>
    </message>
    <message>
        <source>Debug mode was not changed: the service's log level could not be set. It needs administrator rights, which were refused or not given in time.</source>
        <translation>Debug mode was not changed: the service's log level could not be set. It needs administrator rights, which were refused or not given in time.</translation>
    </message>
    <message>
        <source>Debug mode</source>
        <translation>Debug mode</translation>
    </message>
    <message>
        <source>Enable debug mode</source>
        <translation>Enable debug mode</translation>
    </message>
</context>
<context>
    <name>EncodingMag</name>
    <message>
        <source>Track 1</source>
        <translation>Track 1</translation>
    </message>
    <message>
        <source>Track 2</source>
        <translation>Track 2</translation>
    </message>
    <message>
        <source>Track 3</source>
        <translation>Track 3</translation>
    </message>
    <message>
        <source>Empty track</source>
        <translation>Empty track</translation>
    </message>
    <message>
        <source>Magnetic error</source>
        <translation>Magnetic error</translation>
    </message>
    <message>
        <source>MAG data error</source>
        <translation>Magnetic data error</translation>
    </message>
    <message>
        <source>Encode track(s)</source>
        <translation>Encode track(s)</translation>
    </message>
    <message>
        <source>Clear track(s)</source>
        <translation>Clear track(s)</translation>
    </message>
    <message>
        <source>Read track(s)</source>
        <translation>Read track(s)</translation>
    </message>
    <message>
        <source>Eject card</source>
        <translation>Eject card</translation>
    </message>
    <message>
        <source>Magnetic Encoding</source>
        <translation>Magnetic Encoding</translation>
    </message>
</context>
<context>
    <name>ErrorMessageWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Software updates</translation>
    </message>
    <message>
        <source>Please do not disconnect your printer(s) during update process!</source>
        <translation>Please do not disconnect your printer(s) during update process!</translation>
    </message>
    <message>
        <source>%1 version %2 downloading...</source>
        <translation>%1 version %2 downloading...</translation>
    </message>
    <message>
        <source>%1 firmware version %2 (%3) downloading...</source>
        <translation>%1 firmware version %2 (%3) downloading...</translation>
    </message>
    <message>
        <source>%1 version %2 installing...</source>
        <translation>%1 version %2 installing...</translation>
    </message>
    <message>
        <source>%1 firmware version %2 (%3) installing...</source>
        <translation>%1 firmware version %2 (%3) installing...</translation>
    </message>
</context>
<context>
    <name>Globals</name>
    <message>
        <source>Printer offline</source>
        <translation>Printer offline</translation>
    </message>
    <message>
        <source>Check your printer connections (USB, Ethernet and power cables).</source>
        <translation>Check your printer connections (USB, Ethernet and power cables).</translation>
    </message>
    <message>
        <source>Device management initialization not complete</source>
        <translation>Device management initialization not complete</translation>
    </message>
    <message>
        <source>Please wait or click on "Cancel".</source>
        <translation>Please wait or click on "Cancel".</translation>
    </message>
    <message>
        <source>Status disabled - Printer online</source>
        <translation>Status disabled - Printer online</translation>
    </message>
    <message>
        <source>Not supervised by %1</source>
        <translation>Not supervised by %1</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Printer busy</source>
        <translation>Printer busy</translation>
    </message>
    <message>
        <source>You cannot print while the printer is busy. Please wait or click on "Cancel".</source>
        <translation>You cannot print while the printer is busy. Please wait or click on "Cancel".</translation>
    </message>
    <message>
        <source>Lamination module cleaning in progress</source>
        <translation>Lamination module cleaning in progress</translation>
    </message>
    <message>
        <source>Adjusting lamination module temperature</source>
        <translation>Adjusting lamination module temperature</translation>
    </message>
    <message>
        <source>Lamination module temperature adjustment in progress. Please wait.</source>
        <translation>Lamination module temperature adjustment in progress. Please wait.</translation>
    </message>
    <message>
        <source>Lamination module firmware update in progress</source>
        <translation>Lamination module firmware update in progress</translation>
    </message>
    <message>
        <source>Lamination module film close to the end</source>
        <translation>Lamination module film close to the end</translation>
    </message>
    <message>
        <source>Lamination module film close to the end. Please arrange for replacement.</source>
        <translation>Lamination module film close to the end. Please arrange for replacement.</translation>
    </message>
    <message>
        <source>Lamination module film not recognized</source>
        <translation>Lamination module film not recognized</translation>
    </message>
    <message>
        <source>Lamination module film not recognised. Please contact your reseller.</source>
        <translation>Lamination module film not recognised. Please contact your reseller.</translation>
    </message>
    <message>
        <source>Lamination in progress</source>
        <translation>Lamination in progress</translation>
    </message>
    <message>
        <source>Lamination module door open</source>
        <translation>Lamination module door open</translation>
    </message>
    <message>
        <source>Lamination module door open. Please close the lamination module door.</source>
        <translation>Lamination module door open. Please close the lamination module door.</translation>
    </message>
    <message>
        <source>Lamination module output jammed</source>
        <translation>Lamination module output jammed</translation>
    </message>
    <message>
        <source>The lamination output is jammed. Please remove cards and retry.</source>
        <translation>The lamination output is jammed. Please remove cards and retry.</translation>
    </message>
    <message>
        <source>Lamination module film completed</source>
        <translation>Lamination module film completed</translation>
    </message>
    <message>
        <source>Lamination module film completed. Please replace the film.</source>
        <translation>Lamination module film completed. Please replace the film.</translation>
    </message>
    <message>
        <source>Film incompatible with lamination module</source>
        <translation>Film incompatible with lamination module</translation>
    </message>
    <message>
        <source>Film not compatible with lamination module. Please contact your reseller.</source>
        <translation>Film not compatible with lamination module. Please contact your reseller.</translation>
    </message>
    <message>
        <source>No film in lamination module</source>
        <translation>No film in lamination module</translation>
    </message>
    <message>
        <source>No film in lamination module. Please insert a lamination film.</source>
        <translation>No film in lamination module. Please insert a lamination film.</translation>
    </message>
    <message>
        <source>Lamination module door open during lamination</source>
        <translation>Lamination module door open during lamination</translation>
    </message>
    <message>
        <source>The lamination module door was opened during the lamination process. Please close it and retry.</source>
        <translation>The lamination module door was opened during the lamination process. Please close it and retry.</translation>
    </message>
    <message>
        <source>Lamination module mechanical error</source>
        <translation>Lamination module mechanical error</translation>
    </message>
    <message>
        <source>A mechanical error has occurred in the lamination module.</source>
        <translation>A mechanical error has occurred in the lamination module.</translation>
    </message>
    <message>
        <source>Lamination module temperature error</source>
        <translation>Lamination module temperature error</translation>
    </message>
    <message>
        <source>Lamination module film problem</source>
        <translation>Lamination module film problem</translation>
    </message>
    <message>
        <source>Lamination module film problem. The film is cut or stuck to the card.</source>
        <translation>Lamination module film problem. The film is cut or stuck to the card.</translation>
    </message>
    <message>
        <source>Incompatible parameter</source>
        <translation>Incompatible parameter</translation>
    </message>
    <message>
        <source>This resolution parameter is not compatible with this printer and/or ribbon.</source>
        <translation>This resolution parameter is not compatible with this printer and/or ribbon.</translation>
    </message>
    <message>
        <source>Single-sided printer</source>
        <translation>Single-sided printer</translation>
    </message>
    <message>
        <source>Your single-sided printer cannot print your dual-sided design.</source>
        <translation>Your single-sided printer cannot print your dual-sided design.</translation>
    </message>
    <message>
        <source>Magnetic encoding option not installed</source>
        <translation>Magnetic encoding option not installed</translation>
    </message>
    <message>
        <source>To continue printing without magnetic encoding, click on "Retry".</source>
        <translation>To continue printing without magnetic encoding, click on "Retry".</translation>
    </message>
    <message>
        <source>Regular cleaning required</source>
        <translation>Regular cleaning required</translation>
    </message>
    <message>
        <source>Printer cleaning required.</source>
        <translation>Printer cleaning required.</translation>
    </message>
    <message>
        <source>Regular cleaning mandatory</source>
        <translation>Regular cleaning mandatory</translation>
    </message>
    <message>
        <source>Click on "Cancel" and proceed with cleaning immediately. If you wish to continue anyway, this will void the print head warranty.</source>
        <translation>Click on "Cancel" and proceed with cleaning immediately. If you wish to continue anyway, this will void the print head warranty.</translation>
    </message>
    <message>
        <source>Advanced cleaning required</source>
        <translation>Advanced cleaning required</translation>
    </message>
    <message>
        <source>Printer advanced cleaning is required.</source>
        <translation>Printer advanced cleaning is required.</translation>
    </message>
    <message>
        <source>Regular cleaning mandatory - No card issuance allowed by the system</source>
        <translation>Regular cleaning mandatory - No card issuance allowed by the system</translation>
    </message>
    <message>
        <source>Click on "Cancel" and proceed with cleaning immediately.</source>
        <translation>Click on "Cancel" and proceed with cleaning immediately.</translation>
    </message>
    <message>
        <source>Cleaning in progress</source>
        <translation>Cleaning in progress</translation>
    </message>
    <message>
        <source>Encoding in progress</source>
        <translation>Encoding in progress</translation>
    </message>
    <message>
        <source>Card feeder almost empty</source>
        <translation>Card feeder almost empty</translation>
    </message>
    <message>
        <source>The card feeder is almost empty, please refill.</source>
        <translation>The card feeder is almost empty, please refill.</translation>
    </message>
    <message>
        <source>Printing in progress</source>
        <translation>Printing in progress</translation>
    </message>
    <message>
        <source>Preheating of the printer</source>
        <translation>Preheating of the printer</translation>
    </message>
    <message>
        <source>Printer temperature adjustment in progress. Please wait.</source>
        <translation>Printer temperature adjustment in progress. Please wait.</translation>
    </message>
    <message>
        <source>Ribbon close to the end</source>
        <translation>Ribbon close to the end</translation>
    </message>
    <message>
        <source>QVL2_Notifier_RibbonCloseEnd_Text</source>
        <translation>QVL2_Notifier_RibbonCloseEnd_Text</translation>
    </message>
    <message>
        <source>Printer in Standby mode</source>
        <translation>Printer in Standby mode</translation>
    </message>
    <message>
        <source>Printer in sleep mode</source>
        <translation>Printer in sleep mode</translation>
    </message>
    <message>
        <source>Press printer's push button.</source>
        <translation>Press printer's push button.</translation>
    </message>
    <message>
        <source>Ribbon not recognized</source>
        <translation>Ribbon not recognized</translation>
    </message>
    <message>
        <source>Your ribbon was not recognised. A manual setting of the ribbon is necessary.</source>
        <translation>Your ribbon was not recognised. A manual setting of the ribbon is necessary.</translation>
    </message>
    <message>
        <source>Ribbon identification impossible. Please contact your reseller.</source>
        <translation>Ribbon identification impossible. Please contact your reseller.</translation>
    </message>
    <message>
        <source>Firmware update in progress</source>
        <translation>Firmware update in progress</translation>
    </message>
    <message>
        <source>Ribbon not valid</source>
        <translation>Ribbon not valid</translation>
    </message>
    <message>
        <source>Ribbon not compatible with your printer. Less than 50 printouts remaining. Please contact your reseller.</source>
        <translation>Ribbon not compatible with your printer. Less than 50 printouts remaining. Please contact your reseller.</translation>
    </message>
    <message>
        <source>Ribbon not compatible with your printer. Please contact your reseller.</source>
        <translation>Ribbon not compatible with your printer. Please contact your reseller.</translation>
    </message>
    <message>
        <source>Waiting for card removing</source>
        <translation>Waiting for card removing</translation>
    </message>
    <message>
        <source>Please remove the card manually.</source>
        <translation>Please remove the card manually.</translation>
    </message>
    <message>
        <source>Cooling in progress</source>
        <translation>Cooling in progress</translation>
    </message>
    <message>
        <source>Printer cooling in progress.</source>
        <translation>Printer cooling in progress.</translation>
    </message>
    <message>
        <source>Cover open</source>
        <translation>Cover open</translation>
    </message>
    <message>
        <source>Close your printer cover.</source>
        <translation>Close your printer cover.</translation>
    </message>
    <message>
        <source>Feeder empty</source>
        <translation>Feeder empty</translation>
    </message>
    <message>
        <source>Please insert cards into the feeder.</source>
        <translation>Please insert cards into the feeder.</translation>
    </message>
    <message>
        <source>Output hopper Full</source>
        <translation>Output hopper Full</translation>
    </message>
    <message>
        <source>Please remove all the printed cards from the output hopper to resume printing.</source>
        <translation>Please remove all the printed cards from the output hopper to resume printing.</translation>
    </message>
    <message>
        <source>No ribbon</source>
        <translation>No ribbon</translation>
    </message>
    <message>
        <source>Replace the ribbon of your printer.</source>
        <translation>Replace the ribbon of your printer.</translation>
    </message>
    <message>
        <source>Power supply</source>
        <translation>Power supply</translation>
    </message>
    <message>
        <source>Please use the power supply that has been delivered with the printer in order to not damage the printer and  print quality (24 V voltage).</source>
        <translation>Please use the power supply that has been delivered with the printer in order to not damage the printer and  print quality (24 V voltage).</translation>
    </message>
    <message>
        <source>Communication locked</source>
        <translation>Communication locked</translation>
    </message>
    <message>
        <source>Printer communication locked.
Please contact your reseller.</source>
        <translation>Printer communication locked.
Please contact your reseller.</translation>
    </message>
    <message>
        <source>Reject box cover open</source>
        <translation>Reject box cover open</translation>
    </message>
    <message>
        <source>Close your printer reject box cover.</source>
        <translation>Close your printer reject box cover.</translation>
    </message>
    <message>
        <source>Reject Box full</source>
        <translation>Reject Box full</translation>
    </message>
    <message>
        <source>Please remove all the cards from the reject hopper to resume printing.</source>
        <translation>Please remove all the cards from the reject hopper to resume printing.</translation>
    </message>
    <message>
        <source>Ribbon detected not compatible with Rewrite printing</source>
        <translation>Ribbon detected not compatible with Rewrite printing</translation>
    </message>
    <message>
        <source>There is a ribbon in the printer that is not compatible with Rewrite printing. Please remove the ribbon from the printer and retry.</source>
        <translation>There is a ribbon in the printer that is not compatible with Rewrite printing. Please remove the ribbon from the printer and retry.</translation>
    </message>
    <message>
        <source>Ribbon completed</source>
        <translation>Ribbon completed</translation>
    </message>
    <message>
        <source>QVL2_Notifier_RibbonCompleted_Text</source>
        <translation>QVL2_Notifier_RibbonCompleted_Text</translation>
    </message>
    <message>
        <source>Ribbon incompatible with this printer model</source>
        <translation>Ribbon incompatible with this printer model</translation>
    </message>
    <message>
        <source>The ribbon inserted cannot work with this printer model.</source>
        <translation>The ribbon inserted cannot work with this printer model.</translation>
    </message>
    <message>
        <source>Waiting for a card insertion</source>
        <translation>Waiting for a card insertion</translation>
    </message>
    <message>
        <source>Please insert at least one card manually in the manual feeder or in the printer feeder.</source>
        <translation>Please insert at least one card manually in the manual feeder or in the printer feeder.</translation>
    </message>
    <message>
        <source>The retransfer film installed does not correspond to the manually defined settings. Printing cannot take place.</source>
        <translation>The retransfer film installed does not correspond to the manually defined settings. Printing cannot take place.</translation>
    </message>
    <message>
        <source>Ribbon installed is incompatible with settings</source>
        <translation>Ribbon installed is incompatible with settings</translation>
    </message>
    <message>
        <source>The inserted ribbon does not match to the settings defined manually. Printing cannot be perfomed.</source>
        <translation>The inserted ribbon does not match to the settings defined manually. Printing cannot be perfomed.</translation>
    </message>
    <message>
        <source>Magnetic encoding error</source>
        <translation>Magnetic encoding error</translation>
    </message>
    <message>
        <source>Magnetic encoding failed on this card, please check the cards position in the feeder.</source>
        <translation>Magnetic encoding failed on this card, please check the cards position in the feeder.</translation>
    </message>
    <message>
        <source>Card ejection error</source>
        <translation>Card ejection error</translation>
    </message>
    <message>
        <source>Error during manual card ejection (time limit for removing manually the card has expired or card has been ejected into the defined slot: reject box or hopper).</source>
        <translation>Error during manual card ejection (time limit for removing manually the card has expired or card has been ejected into the defined slot: reject box or hopper).</translation>
    </message>
    <message>
        <source>Cover open error</source>
        <translation>Cover open error</translation>
    </message>
    <message>
        <source>The cover was opened during the printing. Please close the cover and click on "Retry".</source>
        <translation>The cover was opened during the printing. Please close the cover and click on "Retry".</translation>
    </message>
    <message>
        <source>Printing not supported</source>
        <translation>Printing not supported</translation>
    </message>
    <message>
        <source>Printing cannot be performed because this function is not supported by the printer.</source>
        <translation>Printing cannot be performed because this function is not supported by the printer.</translation>
    </message>
    <message>
        <source>Card feed problem</source>
        <translation>Card feed problem</translation>
    </message>
    <message>
        <source>Please check cards presence, position in the card feeder and gauge adjustment.</source>
        <translation>Please check cards presence, position in the card feeder and gauge adjustment.</translation>
    </message>
    <message>
        <source>Temperature error</source>
        <translation>Temperature error</translation>
    </message>
    <message>
        <source>Print head temperature is too high. Please wait until it cools down.</source>
        <translation>Print head temperature is too high. Please wait until it cools down.</translation>
    </message>
    <message>
        <source>Invalid format on magnetic encoding.</source>
        <translation>Invalid format on magnetic encoding.</translation>
    </message>
    <message>
        <source>Mechanical error</source>
        <translation>Mechanical error</translation>
    </message>
    <message>
        <source>A mechanical error has occurred.</source>
        <translation>A mechanical error has occurred.</translation>
    </message>
    <message>
        <source>Card insertion error</source>
        <translation>Card insertion error</translation>
    </message>
    <message>
        <source>The time limit for inserting a card has expired. Printing will be cancelled.</source>
        <translation>The time limit for inserting a card has expired. Printing will be cancelled.</translation>
    </message>
    <message>
        <source>Magnetic track reading error.</source>
        <translation>Magnetic track reading error.</translation>
    </message>
    <message>
        <source>Retransfer temperature error</source>
        <translation>Retransfer temperature error</translation>
    </message>
    <message>
        <source>An error has been encountered during the temperature adjustment process of the retransfer. Please wait for temperature adjustement. If the problem persists, please contact your reseller.</source>
        <translation>An error has been encountered during the temperature adjustment process of the retransfer. Please wait for temperature adjustement. If the problem persists, please contact your reseller.</translation>
    </message>
    <message>
        <source>Ribbon problem</source>
        <translation>Ribbon problem</translation>
    </message>
    <message>
        <source>The ribbon is cut or stuck to the card.</source>
        <translation>The ribbon is cut or stuck to the card.</translation>
    </message>
    <message>
        <source>Error in the check process after magnetic encoding of the card.</source>
        <translation>Error in the check process after magnetic encoding of the card.</translation>
    </message>
    <message>
        <source>Feeder open</source>
        <translation>Feeder open</translation>
    </message>
    <message>
        <source>Please close the printer feeder to resume printing.</source>
        <translation>Please close the printer feeder to resume printing.</translation>
    </message>
    <message>
        <source>HLMS2_Notifier_RibbonCloseEnd_Text%1</source>
        <translation>HLMS2_Notifier_RibbonCloseEnd_Text%1</translation>
    </message>
    <message>
        <source>HLMS2_Notifier_RibbonCompleted_Text%1</source>
        <translation>HLMS2_Notifier_RibbonCompleted_Text%1</translation>
    </message>
</context>
<context>
    <name>GraphicalOptionsPage</name>
    <message>
        <source>Front</source>
        <translation>Front</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Differentiate the settings per side (Front / Back)</source>
        <translation>Differentiate the settings per side (Front / Back)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsSettingsWidget_Title</source>
        <translation>Colors management</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsSettings_Title</source>
        <translation>Color settings</translation>
    </message>
    <message>
        <source>Black settings</source>
        <translation>Black settings</translation>
    </message>
    <message>
        <source>Monochrome settings</source>
        <translation>Monochrome settings</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_InfoPanel_Text</source>
        <translation>If your design includes photos or images with black elements, we recommend creating custom areas with composite black printing (YMC panels) over the photo or image area to adjust and optimize the print output (available in "Advanced Settings").</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_WarningPanel_Text%1</source>
        <translation>To benefit from the latest features on color configurations, you must have firmware version 4.0.6.12 or higher.
To update your firmware, please click %1.</translation>
    </message>
    <message>
        <source>GEN_here</source>
        <translation>here</translation>
    </message>
</context>
<context>
    <name>GraphicalProcessing</name>
    <message>
        <source>Enable automatic card preloading</source>
        <translation>Enable automatic card preloading</translation>
    </message>
    <message>
        <source>Print speed optimization</source>
        <translation>Print speed optimization</translation>
    </message>
    <message>
        <source>Printing mode</source>
        <translation>Printing mode</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>Optimises card production flow:
- Standard: Good balance between printing time and quality (default setting).
- Fast: Reduced and optimised printing time, but potential impact on printing quality.</source>
        <translation>Optimises card production flow:
- Standard: Good balance between printing time and quality (default setting).
- Fast: Reduced and optimised printing time, but potential impact on printing quality.</translation>
    </message>
    <message>
        <source>Card pre-loading</source>
        <translation>Card pre-loading</translation>
    </message>
    <message>
        <source>Optimises printing time by pre-loading cards in the printer once the previous one is printed.</source>
        <translation>Optimises printing time by pre-loading cards in the printer once the previous one is printed.</translation>
    </message>
    <message>
        <source>Monochrome print speed</source>
        <translation>Monochrome print speed</translation>
    </message>
    <message>
        <source>Optimises printing time by adjusting print speed (monochrome ribbons only).</source>
        <translation>Optimises printing time by adjusting print speed (monochrome ribbons only).</translation>
    </message>
</context>
<context>
    <name>HelpCentralWidget</name>
    <message>
        <source>Lamination module</source>
        <translation>Lamination module</translation>
    </message>
    <message>
        <source>Documentation and videos</source>
        <translation>Documentation and videos</translation>
    </message>
    <message>
        <source>Product informations</source>
        <translation>Product information</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>Software versions</source>
        <translation>Software versions</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Maintenance</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Cleaning</translation>
    </message>
    <message>
        <source>Print head replacement</source>
        <translation>Print head replacement</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTestsTitle</source>
        <translation>Printer tests</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTestsTitle</source>
        <translation>Printing tests</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTestsTitle</source>
        <translation>Encoding tests</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiagTitle</source>
        <translation>Support and diagnostic</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterComTitle</source>
        <translation>Printer communication</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterStatusTitle</source>
        <translation>Printer status</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTestsTitle</source>
        <translation>Mechanical tests</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettingsTitle</source>
        <translation>Offset adjustment</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewerTitle</source>
        <translation>PRN files preview</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Event log</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_AdvancedToolsToggleLbl</source>
        <translation>Display advanced support tools</translation>
    </message>
</context>
<context>
    <name>HomePageCentralWidget</name>
    <message>
        <source>Next cleaning in</source>
        <translation>Next cleaning in</translation>
    </message>
    <message>
        <source>Total cards printed:</source>
        <translation>Total cards printed:</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 cards</translation>
    </message>
    <message>
        <source>Lamination module</source>
        <translation>Lamination module</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>Ribbon</translation>
    </message>
    <message>
        <source>Rewrite configuration enabled</source>
        <translation>Rewrite configuration enabled</translation>
    </message>
</context>
<context>
    <name>InstallStatusDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Software updates</translation>
    </message>
    <message>
        <source>Error(s) occured during update process:</source>
        <translation>Error(s) occurred during update process:</translation>
    </message>
    <message>
        <source>Following components were successfully updated:</source>
        <translation>Following components were successfully updated:</translation>
    </message>
</context>
<context>
    <name>LaminationFilmWidget</name>
    <message>
        <source>Film %1</source>
        <translation>Film %1</translation>
    </message>
</context>
<context>
    <name>MessageWidget</name>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>NoTransferPage</name>
    <message>
        <source>Front</source>
        <translation>Front</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>NuvCustomAreasWidget</name>
    <message>
        <source>Select card background</source>
        <translation>Select card background</translation>
    </message>
    <message>
        <source>Images (*.bmp *.png *.jpg *.jpeg)</source>
        <translation>Images (*.bmp *.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_CreateAreaBtn</source>
        <translation>Create an area</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_CreateTextAreaBtn</source>
        <translation>Create a text area</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_DeleteAreasBtn</source>
        <translation>Delete the areas</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_OrientationBtn</source>
        <translation>Turn the card</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_ShowTemplateBtn</source>
        <translation>Show a template</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_RemoveTemplateBtn</source>
        <translation>Remove the template</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_GridToggle</source>
        <translation>Show the grid</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateKAreaBtn</source>
        <translation>Create custom area (K)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateYMCAreaBtn</source>
        <translation>Create custom area (YMC)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateKArea_Tooltip</source>
        <translation>The areas you draw on the card are printed in real black (K panel).</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateYMCArea_Tooltip</source>
        <translation>The areas you draw on the card are printed in composite black (YMC panels).</translation>
    </message>
</context>
<context>
    <name>NuvProgressWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>OffsetSettingsWidget</name>
    <message>
        <source>Processing in progress, please wait.</source>
        <translation>Processing in progress, please wait.</translation>
    </message>
    <message>
        <source>Printing in progress, please wait.</source>
        <translation>Printing in progress, please wait.</translation>
    </message>
    <message>
        <source>Print start position (X):</source>
        <translation>Print start position (X):</translation>
    </message>
    <message>
        <source>Number of horizontal lines (Nl):</source>
        <translation>Number of horizontal lines (Nl):</translation>
    </message>
    <message>
        <source>Print start position (Y):</source>
        <translation>Print start position (Y):</translation>
    </message>
    <message>
        <source>Number of vertical lines (Nw):</source>
        <translation>Number of vertical lines (Nw):</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_NewValuesBtn</source>
        <translation>Set new values</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_TestCardBtn</source>
        <translation>Print a test card</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_RestorePreviousValuesBtn</source>
        <translation>Restore previous values</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_RestoreFactoryValuesBtn</source>
        <translation>Restore factory values</translation>
    </message>
</context>
<context>
    <name>OverlayPage</name>
    <message>
        <source>Front</source>
        <translation>Front</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>The current configuration does not allow a complete protection of the card.</source>
        <translation>The current configuration does not allow a complete protection of the card.</translation>
    </message>
    <message>
        <source>The current configuration does not allow a complete protection of the card.
The use of a lamination module is recommended in order to protect the card and prevent any possible damage.</source>
        <translation>The current configuration does not allow a complete protection of the card.
The use of a lamination module is recommended in order to protect the card and prevent any possible damage.</translation>
    </message>
</context>
<context>
    <name>PrintHeadReplacement</name>
    <message>
        <source>To replace the print head, please follow and complete the following steps:</source>
        <translation>To replace the print head, please follow and complete the following steps:</translation>
    </message>
    <message>
        <source>1. Disconnect the printer from the mains.</source>
        <translation>1. Disconnect the printer from the mains.</translation>
    </message>
    <message>
        <source>2. Note the serial number of the new printhead (number starting with 3 digits such as "123-XXXXX")</source>
        <translation>2. Note the serial number of the new printhead (number starting with 3 digits such as "123-XXXXX")</translation>
    </message>
    <message>
        <source>3. Proceed to the change of the print head%1.</source>
        <translation>3. Proceed to the change of the print head%1.</translation>
    </message>
    <message>
        <source> (it is recommended to contact your reseller to perform this operation)</source>
        <translation> (it is recommended to contact your reseller to perform this operation)</translation>
    </message>
    <message>
        <source>4. Turn the printer back on.</source>
        <translation>4. Turn the printer back on.</translation>
    </message>
    <message>
        <source>5. Enter the print head serial number and click on "Validate" option.</source>
        <translation>5. Enter the print head serial number and click on "Validate" option.</translation>
    </message>
    <message>
        <source>Enter serial number</source>
        <translation>Enter serial number</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Validate</translation>
    </message>
    <message>
        <source>6. Please clean your printer:</source>
        <translation>6. Please clean your printer:</translation>
    </message>
    <message>
        <source>Start a regular cleaning</source>
        <translation>Start a regular cleaning</translation>
    </message>
    <message>
        <source>Start an advanced cleaning</source>
        <translation>Start an advanced cleaning</translation>
    </message>
    <message>
        <source>Warning: in order to maintain the warranty of the print head, a cleaning of the printer is mandatory.</source>
        <translation>Warning: in order to maintain the warranty of the print head, a cleaning of the printer is mandatory.</translation>
    </message>
    <message>
        <source>Periodic cleaning may be sufficient, although advanced cleaning is preferred and recommended.</source>
        <translation>Periodic cleaning may be sufficient, although advanced cleaning is preferred and recommended.</translation>
    </message>
    <message>
        <source>The printer did not store the kit number and has not been restarted. Check the number and click on "Validate" again.</source>
        <translation>The printer did not store the kit number and has not been restarted. Check the number and click on "Validate" again.</translation>
    </message>
    <message>
        <source>Print head replacement</source>
        <translation>Print head replacement</translation>
    </message>
</context>
<context>
    <name>PrinterCommandPrompting</name>
    <message>
        <source>Timeout expired</source>
        <translation>Timeout expired</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>No answer</translation>
    </message>
    <message>
        <source>Printer command</source>
        <translation>Printer command</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Command:</translation>
    </message>
    <message>
        <source>Execute command</source>
        <translation>Execute command</translation>
    </message>
    <message>
        <source>Response time (seconds)</source>
        <translation>Response time (seconds)</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Answer:</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterCom_RestartLbl</source>
        <translation>Printer restart</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterCom_RestartBtn</source>
        <translation>Restart</translation>
    </message>
</context>
<context>
    <name>PrinterDetailsWidget</name>
    <message>
        <source>Dual side (flip over module)</source>
        <translation>Dual side (flip over module)</translation>
    </message>
    <message>
        <source>LCD</source>
        <translation>LCD</translation>
    </message>
    <message>
        <source>Ethernet connection mode</source>
        <translation>Ethernet connection mode</translation>
    </message>
    <message>
        <source>WiFi connection mode</source>
        <translation>WiFi connection mode</translation>
    </message>
    <message>
        <source>Lamination module</source>
        <translation>Lamination module</translation>
    </message>
    <message>
        <source>Magnetic encoder</source>
        <translation>Magnetic encoder</translation>
    </message>
    <message>
        <source>Smart encoder</source>
        <translation>Smart encoder</translation>
    </message>
    <message>
        <source>Contactless encoder</source>
        <translation>Contactless encoder</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Lisquel</source>
        <translation>Lisquel</translation>
    </message>
    <message>
        <source>Mechanical / Electro mechanical lock</source>
        <translation>Mechanical / Electro mechanical lock</translation>
    </message>
    <message>
        <source>QVL2_Manager_HomePage_PrinterInfo_SoftwareVersion_Lbl</source>
        <translation>Software version:</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SoftwareVersions_MinimalInstallation_Lbl</source>
        <translation>Minimal installation</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SoftwareVersions_StandardInstallation_Lbl</source>
        <translation>Standard installation</translation>
    </message>
</context>
<context>
    <name>PrinterUpdateDetails</name>
    <message>
        <source>Printer firmware:</source>
        <translation>Printer firmware:</translation>
    </message>
    <message>
        <source>LCD firmware:</source>
        <translation>LCD firmware:</translation>
    </message>
    <message>
        <source>LCD graphics firmware:</source>
        <translation>LCD graphics firmware:</translation>
    </message>
    <message>
        <source>Laminator 1 firmware:</source>
        <translation>Laminator 1 firmware:</translation>
    </message>
    <message>
        <source>Laminator 2 firmware:</source>
        <translation>Laminator 2 firmware:</translation>
    </message>
    <message>
        <source>Scanner firmware:</source>
        <translation>Scanner firmware:</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
</context>
<context>
    <name>ProfileColorsSettings</name>
    <message>
        <source>Custom profile</source>
        <translation>Custom profile</translation>
    </message>
    <message>
        <source>Color Profile %1</source>
        <translation>Color Profile %1</translation>
    </message>
    <message>
        <source>Color profile</source>
        <translation>Color profile</translation>
    </message>
    <message>
        <source>Do not apply</source>
        <translation>Do not apply</translation>
    </message>
    <message>
        <source>Standard profile (%1)</source>
        <translation>Standard profile (%1)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorProfile_AdobeProfileLbl</source>
        <translation>Adobe profile</translation>
    </message>
    <message>
        <source>Load profile</source>
        <translation>Load profile</translation>
    </message>
</context>
<context>
    <name>RefusedWriteNotice</name>
    <message>
        <source>The printer did not accept the new value: the value the printer works with is shown again.</source>
        <translation>The printer did not accept the new value: the value the printer works with is shown again.</translation>
    </message>
    <message>
        <source>The print queue did not accept the new value: the value the queue keeps is shown again.</source>
        <translation>The print queue did not accept the new value: the value the queue keeps is shown again.</translation>
    </message>
    <message>
        <source>The printer's settings files did not take the new value: the value they keep is shown again.</source>
        <translation>The printer's settings files did not take the new value: the value they keep is shown again.</translation>
    </message>
</context>
<context>
    <name>RestartPrinterControlWidget</name>
    <message>
        <source>Printer cleaning and print head warranty</source>
        <translation>Printer cleaning and print head warranty</translation>
    </message>
    <message>
        <source>In order to maintain the print head warranty, cleaning of the printer is mandatory (periodic cleaning may be sufficient, although advanced cleaning is recommended).</source>
        <translation>In order to maintain the print head warranty, cleaning of the printer is mandatory (periodic cleaning may be sufficient, although advanced cleaning is recommended).</translation>
    </message>
    <message>
        <source>An automatic restart of the printer will be performed.</source>
        <translation>An automatic restart of the printer will be performed.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>RetransferFilmWidget</name>
    <message>
        <source>Retransfer</source>
        <translation>Retransfer</translation>
    </message>
</context>
<context>
    <name>RetransfertPage</name>
    <message>
        <source>Front</source>
        <translation>Front</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>The retransfer temperature value currently defined may reduce the life of the heating roller.
It is recommended not to exceed the value of 12 to extend the life of the heating roller.</source>
        <translation>The retransfer temperature value currently defined may reduce the life of the heating roller.
It is recommended not to exceed the value of 12 to extend the life of the heating roller.</translation>
    </message>
</context>
<context>
    <name>RewritableCardsOptions</name>
    <message>
        <source>Printing mode</source>
        <translation>Printing mode</translation>
    </message>
    <message>
        <source>Card type</source>
        <translation>Card type</translation>
    </message>
    <message>
        <source>Options for rewritable cards</source>
        <translation>Options for rewritable cards</translation>
    </message>
    <message>
        <source>D2T2 printing</source>
        <translation>D2T2 printing</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Rewrite</translation>
    </message>
    <message>
        <source>Nuvara rewritable cards (C7342 - Black)</source>
        <translation>Nuvara rewritable cards (C7342 - Black)</translation>
    </message>
    <message>
        <source>Nuvara rewritable cards (C7341 - Blue)</source>
        <translation>Nuvara rewritable cards (C7341 - Blue)</translation>
    </message>
    <message>
        <source>Custom rewritable cards (Front)</source>
        <translation>Custom rewritable cards (Front)</translation>
    </message>
    <message>
        <source>Custom rewritable cards (Front &amp; Back)</source>
        <translation>Custom rewritable cards (Front &amp; Back)</translation>
    </message>
</context>
<context>
    <name>RewritePage</name>
    <message>
        <source>Front</source>
        <translation>Front</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Differentiate the settings per side (Front / Back)</source>
        <translation>Differentiate the settings per side (Front / Back)</translation>
    </message>
</context>
<context>
    <name>RibbonCheckWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Printer configuration incompatible with the requested printing mode!</source>
        <translation>Printer configuration incompatible with the requested printing mode!</translation>
    </message>
    <message>
        <source>To activate the "D2T2" printing mode, you must insert a ribbon in the printer and insert standard cards (non-rewritable) in the printer feeder. Please check that these conditions are met and try again.</source>
        <translation>To activate the "D2T2" printing mode, you must insert a ribbon in the printer and insert standard cards (non-rewritable) in the printer feeder. Please check that these conditions are met and try again.</translation>
    </message>
    <message>
        <source>To activate the "Rewrite" printing mode, you must remove the ribbon from the printer and insert rewritable cards in the printer feeder. Please check that these conditions are met and try again.</source>
        <translation>To activate the "Rewrite" printing mode, you must remove the ribbon from the printer and insert rewritable cards in the printer feeder. Please check that these conditions are met and try again.</translation>
    </message>
</context>
<context>
    <name>SaveMailTo</name>
    <message>
        <source>Save file</source>
        <translation>Save file</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>Save as ...</source>
        <translation>Save as ...</translation>
    </message>
    <message>
        <source>Send by email</source>
        <translation>Send by email</translation>
    </message>
</context>
<context>
    <name>ScannerOptions</name>
    <message>
        <source>Please, select a directory for scanned images storage</source>
        <translation>Please, select a directory for scanned images storage</translation>
    </message>
    <message>
        <source>Scanner options</source>
        <translation>Scanner options</translation>
    </message>
    <message>
        <source>Scanned images repository</source>
        <translation>Scanned images repository</translation>
    </message>
    <message>
        <source>Sides to save</source>
        <translation>Sides to save</translation>
    </message>
    <message>
        <source>Front / Back</source>
        <translation>Front / Back</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Front</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>TechnicalCardWidget</name>
    <message>
        <source>Technical test card printing</source>
        <translation>Technical test card printing</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Technical test cards are used to print and check technical information about the printer and printouts (serial number, firmware version, cleaning information, offset, etc.).</source>
        <translation>Technical test cards are used to print and check technical information about the printer and printouts (serial number, firmware version, cleaning information, offset, etc.).</translation>
    </message>
    <message>
        <source>The test card was not printed</source>
        <translation>The test card was not printed</translation>
    </message>
    <message>
        <source>The printer did not print the technical test card. Check the printer, then try again.</source>
        <translation>The printer did not print the technical test card. Check the printer, then try again.</translation>
    </message>
</context>
<context>
    <name>UVEffectWidget</name>
    <message>
        <source>Select an image or bitmap</source>
        <translation>Select an image or bitmap</translation>
    </message>
    <message>
        <source>Globe</source>
        <translation>Globe</translation>
    </message>
    <message>
        <source>Security 1</source>
        <translation>Security 1</translation>
    </message>
    <message>
        <source>Security 2</source>
        <translation>Security 2</translation>
    </message>
    <message>
        <source>Government</source>
        <translation>Government</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Education</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Health</translation>
    </message>
    <message>
        <source>Custom image</source>
        <translation>Custom image</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>UV effect to apply</source>
        <translation>UV effect to apply</translation>
    </message>
    <message>
        <source>Algorithm to apply for a better UV effect</source>
        <translation>Algorithm to apply for a better UV effect</translation>
    </message>
    <message>
        <source>Apply UV effect to both overlays panels (more intense UV effect)</source>
        <translation>Apply UV effect to both overlays panels (more intense UV effect)</translation>
    </message>
    <message>
        <source>Invert image</source>
        <translation>Invert image</translation>
    </message>
    <message>
        <source>Apply a 180° rotation to the image</source>
        <translation>Apply a 180° rotation to the image</translation>
    </message>
    <message>
        <source>Spared areas</source>
        <translation>Spared areas</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Magnetic band</source>
        <translation>Magnetic band</translation>
    </message>
    <message>
        <source>Smart card (AFNOR)</source>
        <translation>Smart card (AFNOR)</translation>
    </message>
    <message>
        <source>Smart card (ISO)</source>
        <translation>Smart card (ISO)</translation>
    </message>
    <message>
        <source>Custom areas</source>
        <translation>Custom areas</translation>
    </message>
</context>
<context>
    <name>UVOptions</name>
    <message>
        <source>Select an image or bitmap</source>
        <translation>Select an image or bitmap</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsWidget_Title</source>
        <translation>UV printing options</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsComboBox_Lbl</source>
        <translation>UV printing to apply on the card</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsNoUV</source>
        <translation>No UV</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptions_CustomTextAreas_Lbl</source>
        <translation>Custom text boxes</translation>
    </message>
    <message>
        <source>QVL2_ImageOptions_InvertImage_Lbl</source>
        <translation>Invert image</translation>
    </message>
    <message>
        <source>QVL2_ImageOptions_RotationImage_Lbl</source>
        <translation>Apply a 180° rotation to the image</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsFluo_Lbl</source>
        <translation>Fluorescent (F)</translation>
    </message>
</context>
<context>
    <name>UvPage</name>
    <message>
        <source>Front</source>
        <translation>Front</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisation_PanelInfo</source>
        <translation>UV rendering is significantly reduced unless UV elements are placed in a non-color printed part of the card. For optimum UV printing, it is recommended to use 2 separate retransfer films (with 1 dedicated retransfer film for F panel printing).</translation>
    </message>
</context>
<context>
    <name>ParamsWidget</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_RefreshSettings</source>
        <translation>Refresh settings (F5)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettingsBtn</source>
        <translation>Import settings</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ExportSettingsBtn</source>
        <translation>Export settings</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_SyncPrinterSettingsBtn</source>
        <translation>Synchronize settings to the printer</translation>
    </message>
</context>
<context>
    <name>SettingsCentralWidget</name>
    <message>
        <source>No transfer areas</source>
        <translation>No-transfer areas</translation>
    </message>
    <message>
        <source>Retransfert</source>
        <translation>Retransfer</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_Tooltip</source>
        <translation>Settings management</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_GraphicalTestCard_Tooltip</source>
        <translation>Print a graphical test card</translation>
    </message>
</context>
<context>
    <name>WarnDialogWidget</name>
    <message>
        <source>This action will reset the printer settings to the default values ​​(factory settings). Do you want to continue?</source>
        <translation>This action will reset the default values of the %1 settings (printer driver settings, user preferences). Do you want to continue?

Note that if your printer is offline, settings will be partially restored!</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalWarningTitle</source>
        <translation>Difference between software versions</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalWarningText</source>
        <translation>The file to be imported was generated with a different software version and may therefore modify or alter your current configuration.
Do you wish to continue with the import?</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalConfirmBtn</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalTitle</source>
        <translation>Import settings?</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalText</source>
        <translation>This action will import the content of the selected file to update the printer driver settings. Would you like to continue?</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_SyncPrinterSettings_ModalTitle</source>
        <translation>Synchronize settings to the printer ?</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_SyncPrinterSettings_ModalText</source>
        <translation>This will synchronize the current driver settings to the printer. Would you like to continue?</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_SyncPrinterSettings_ModalConfirmBtn</source>
        <translation>Synchronize</translation>
    </message>
</context>
<context>
    <name>UserPreferencesWidget</name>
    <message>
        <source>QVL2_Manager_Tutorial_Home_StartBtn</source>
        <translation>Start the tutorial</translation>
    </message>
</context>
<context>
    <name>ColorPresets</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_Title</source>
        <translation>Create a custom color configuration</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_CfgName</source>
        <translation>Configuration name</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_CheckName</source>
        <translation>A configuration with the same name already exists!</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_DeleteModal_Title</source>
        <translation>Deleting a color configuration</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModalMax_Title</source>
        <translation>Maximum number reached!</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModalMax_Msg</source>
        <translation>The maximum number of custom configurations has been reached (limited to a maximum of 10 configurations).</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Selection</source>
        <translation>Select the color configuration</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Help</source>
        <translation>Help with color configurations</translation>
    </message>
    <message>
        <source>The color configuration was not applied</source>
        <translation>The color configuration was not applied</translation>
    </message>
    <message>
        <source>The printer did not take the settings of this color configuration: it may be printing, in use by another program or offline. The color configuration it had is shown again; try again once the printer is ready.</source>
        <translation>The printer did not take the settings of this color configuration: it may be printing, in use by another program or offline. The color configuration it had is shown again; try again once the printer is ready.</translation>
    </message>
    <message>
        <source>The settings of this printer could not be opened: check that its print queue still exists, then try again.</source>
        <translation>The settings of this printer could not be opened: check that its print queue still exists, then try again.</translation>
    </message>
</context>
<context>
    <name>AddCustomPresetModal</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_Note%1</source>
        <translation>&lt;b&gt;&lt;font color="#005592"&gt;Note&lt;/font&gt;&lt;/b&gt;: The custom configuration inherits the settings from the &lt;i&gt;%1&lt;/i&gt; configuration by default.</translation>
    </message>
</context>
<context>
    <name>DeleteCustomPresetModal</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_DeleteModal_Text%1</source>
        <translation>Confirm deletion of color configuration %1?</translation>
    </message>
</context>
<context>
    <name>BlackAdjustment</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_BlackThresholdLbl</source>
        <translation>Threshold from which black elements are printed in real black (K panel)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_BlackThreshold_Tooltip</source>
        <translation>Black points in the image above the threshold value are printed in real black (K panel), while black points in the image below the value are printed in composite black (YMC panels), allowing the depth of black printing to be adjusted.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateKAreaBtn</source>
        <translation>Create custom area (K)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateYMCAreaBtn</source>
        <translation>Create custom area (YMC)</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_CreateAreaBtn</source>
        <translation>Create an area</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_CreateTextAreaBtn</source>
        <translation>Create a text area</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_DeleteAreasBtn</source>
        <translation>Delete the areas</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_OrientationBtn</source>
        <translation>Turn the card</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_ShowTemplateBtn</source>
        <translation>Show a template</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_RemoveTemplateBtn</source>
        <translation>Remove the template</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_GridToggle</source>
        <translation>Show the grid</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateKArea_Tooltip</source>
        <translation>The areas you draw on the card are printed in real black (K panel).</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateYMCArea_Tooltip</source>
        <translation>The areas you draw on the card are printed in composite black (YMC panels).</translation>
    </message>
</context>
<context>
    <name>CleaningWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_Cleaning_AlertCheckbox_Lbl</source>
        <translation>Enable cleaning warning every</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_Cleaning_AlertCards_Lbl</source>
        <translation>cards</translation>
    </message>
</context>
<context>
    <name>StatusWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterStatus_ConfigurationLbl</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterStatus_WarningLbl</source>
        <translation>Warnings</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterStatus_ErrorsLbl</source>
        <translation>Errors</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Clear</source>
        <translation>Retransfer film</translation>
    </message>
    <message>
        <source>Clear not detected</source>
        <translation>Retransfer film not detected</translation>
    </message>
</context>
<context>
    <name>RetransferFilmProductInfo</name>
    <message>
        <source>Clear</source>
        <translation>Retransfer film</translation>
    </message>
</context>
<context>
    <name>PrinterProductInfoWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_ProductInfo_Printer_PrinterOptionsTitle</source>
        <translation>Printer options</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_ProductInfo_Printer_PrinterOptions_LCDWizardBtn</source>
        <translation>Start calibration wizard</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_ProductInfo_Printer_PrinterOptions_MagWizardBtn</source>
        <translation>Start installation / calibration wizard</translation>
    </message>
</context>
<context>
    <name>TutorialMessageWidget</name>
    <message>
        <source>QVL2_Manager_Tutorial_Home_WelcomeLbl%1%2</source>
        <translation>Discover the main features of the %1 driver to configure your %2 card printer and print preferences according to your needs.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_PrinterStatusLbl%1</source>
        <translation>Check the status of your %1 card printer at any time</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_RibbonCapacityLbl</source>
        <translation>Visualize the remaining capacity of your ribbons to guarantee uninterrupted print service</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_CleaningShortcutLbl</source>
        <translation>Get additional information on cleaning cycles with this shortcut, such as step-by-step wizards to assist you during the cleaning process</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_PrinterInfoShortcutLbl%1</source>
        <translation>Find all the key information and installed options for your %1 card printer</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PrinterSettings_MenuTransistionLbl</source>
        <translation>Discover the settings menu</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PrinterSettings_OverviewLbl</source>
        <translation>Find all the settings to configure your card printer and print preferences to suit your needs.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PrinterSettings_ColorProfileLbl</source>
        <translation>For instance, benefit from the color profile for a print rendering as close as possible to your design</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PrinterSettings_ColorCfgLbl</source>
        <translation>For instance, benefit from the colors configurations for a print rendering as close as possible to your design</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Maintenance_MenuTransistionLbl</source>
        <translation>Need help?
Have a look at the Assistance and Maintenance menu!</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Maintenance_OverviewLbl%1</source>
        <translation>Here you will find dedicated content, videos and maintenance wizards to help you use your %1 card printer</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PopUpLbl%1</source>
        <translation>Finally, stay informed with notifications (updates, alerts during printing, etc.) that help you get the most optimal use of your card %1 card printer.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_EndModalLbl%1%2</source>
        <translation>We hope you found it useful.

You can find this tutorial at any time in the User Preferences section of %1.

For quick access to %2, click on the icon in the systray bar to open the driver interface and find all the features.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Tutorial_Step1</source>
        <translation>New color configurations are now available to offer color rendering that are as close as possible to your expectations and meet your various printing needs.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Tutorial_Step2</source>
        <translation>It is also possible to create custom configurations to meet more specific color rendering requirements and depending on the elements to be printed on the card.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Tutorial_Step3</source>
        <translation>You can consult the help section for any questions about the purpose and possibilities of color configurations via this link.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_WelcomeTitle</source>
        <translation>Welcome on board!</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_EndModalTitle</source>
        <translation>Thank you for following this tutorial!</translation>
    </message>
    <message>
        <source>GEN_Start</source>
        <translation>Get started</translation>
    </message>
    <message>
        <source>GEN_Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>GEN_Complete</source>
        <translation>Complete</translation>
    </message>
</context>
<context>
    <name>TutorialWarnMessageWidget</name>
    <message>
        <source>QVL2_Manager_Tutorial_ExitTitle</source>
        <translation>Are you leaving us already?</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_ExitLbl%1</source>
        <translation>Don't worry, you can find this tutorial at any time in the User Preferences section of %1.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_NonOperatingPrinterTitle</source>
        <translation>Check your card printer's status !</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_NonOperatingPrinterLbl%1</source>
        <translation>To continue the tutorial, please check that your %1 card printer is online, that the ribbon is installed and that the cards are inserted in the feeder.</translation>
    </message>
    <message>
        <source>GEN_Exit</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>GEN_Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>GEN_Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>GEN_Continue</source>
        <translation>Continue</translation>
    </message>
</context>
<context>
    <name>GenericToolPane</name>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Rewritable card erase</source>
        <translation>Rewritable card erase</translation>
    </message>
    <message>
        <source>Erase rewritable cards.</source>
        <translation>Erase rewritable cards.</translation>
    </message>
    <message>
        <source>Laminate only</source>
        <translation>Laminate only</translation>
    </message>
    <message>
        <source>Laminate cards without printing them.</source>
        <translation>Laminate cards without printing them.</translation>
    </message>
    <message>
        <source>Scan only</source>
        <translation>Scan only</translation>
    </message>
    <message>
        <source>Scan cards without printing them.</source>
        <translation>Scan cards without printing them.</translation>
    </message>
    <message>
        <source>Holographic printing</source>
        <translation>Holographic printing</translation>
    </message>
    <message>
        <source>Print the holographic patterns of a holographic ribbon.</source>
        <translation>Print the holographic patterns of a holographic ribbon.</translation>
    </message>
</context>
<context>
    <name>GraphicalCardWidget</name>
    <message>
        <source>Choice of template to print</source>
        <translation>Choice of template to print</translation>
    </message>
    <message>
        <source>Please select a card template to print:</source>
        <translation>Please select a card template to print:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>The test card was not printed</source>
        <translation>The test card was not printed</translation>
    </message>
    <message>
        <source>The printer's queue did not take the test card. Check that the printer is connected, then try again.</source>
        <translation>The printer's queue did not take the test card. Check that the printer is connected, then try again.</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionInfo</name>
    <message>
        <source>QVL2_Manager_Maintenance_SoftwareVersions_MinimalInstallation_Lbl</source>
        <translation>Minimal installation</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SoftwareVersions_StandardInstallation_Lbl</source>
        <translation>Standard installation</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_ProductInfo_SoftwareVersions_LicenseDetails_Lbl</source>
        <translation>License details</translation>
    </message>
</context>
<context>
    <name>GenericHelpPage</name>
    <message>
        <source>Product informations</source>
        <translation>Product information</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsPage</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_InformationPanelText</source>
        <translation>During the tests, the motors and sensors must start up and make a noise, indicating that they are working properly.</translation>
    </message>
</context>
<context>
    <name>OffsetSettingsPage</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_WarningLbl</source>
        <translation>Adjust print start position values (X/Y) before adjusting number of lines values (NL/NW). A too low / high values can create cut ribbon issues (1 mm = 11,8 point).</translation>
    </message>
</context>
<context>
    <name>GenericWizardWidget</name>
    <message>
        <source>Exit the wizard</source>
        <translation>Exit the wizard</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finish</translation>
    </message>
</context>
<context>
    <name>ExitWizardDialogWidget</name>
    <message>
        <source>Do you really want to leave the wizard?</source>
        <translation>Do you really want to leave the wizard?</translation>
    </message>
    <message>
        <source>Please note that if you exit the wizard, you may have to start all the steps from the beginning. It is recommended that you complete the wizard before exiting.</source>
        <translation>Please note that if you exit the wizard, you may have to start all the steps from the beginning. It is recommended that you complete the wizard before exiting.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Continue the wizard</source>
        <translation>Continue the wizard</translation>
    </message>
</context>
<context>
    <name>ImageModal</name>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateWizard</name>
    <message>
        <source>Printer firmware update wizard</source>
        <translation>Printer firmware update wizard</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to update the printer firmware</source>
        <translation>This wizard will assist you step by step to update the printer firmware</translation>
    </message>
    <message>
        <source>LCD firmware update wizard</source>
        <translation>LCD firmware update wizard</translation>
    </message>
    <message>
        <source>LCD graphical resources update wizard</source>
        <translation>LCD graphical resources update wizard</translation>
    </message>
    <message>
        <source>Lamination module firmware update wizard</source>
        <translation>Lamination module firmware update wizard</translation>
    </message>
</context>
<context>
    <name>PreparePrinter</name>
    <message>
        <source>Preparing the printer</source>
        <translation>Preparing the printer</translation>
    </message>
    <message>
        <source>Make sure that the printer is switched on before starting this wizard.</source>
        <translation>Make sure that the printer is switched on before starting this wizard.</translation>
    </message>
    <message>
        <source>Do not disconnect the USB or power cable from the printer during the operation</source>
        <translation>Do not disconnect the USB or power cable from the printer during the operation</translation>
    </message>
</context>
<context>
    <name>PrepareLaminator</name>
    <message>
        <source>Preparing the lamination module</source>
        <translation>Preparing the lamination module</translation>
    </message>
    <message>
        <source>Make sure that the printer and lamination module(s) are switched on.</source>
        <translation>Make sure that the printer and lamination module(s) are switched on.</translation>
    </message>
    <message>
        <source>Do not disconnect the power cable from the printer and lamination module(s) during the update.</source>
        <translation>Do not disconnect the power cable from the printer and lamination module(s) during the update.</translation>
    </message>
</context>
<context>
    <name>UpdateFirmware</name>
    <message>
        <source>Update firmware</source>
        <translation>Update firmware</translation>
    </message>
    <message>
        <source>1.a If you already have the latest version, you can skip this step, otherwise you can download it from </source>
        <translation>1.a If you already have the latest version, you can skip this step, otherwise you can download it from </translation>
    </message>
    <message>
        <source>here</source>
        <translation>here</translation>
    </message>
    <message>
        <source>1.b Once the download is finished, please unzip the file.</source>
        <translation>1.b Once the download is finished, please unzip the file.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>This operation may take several minutes. Once completed, the printer will automatically restart.</source>
        <translation>This operation may take several minutes. Once completed, the printer will automatically restart.</translation>
    </message>
    <message>
        <source>Click on 'Finish' to close this wizard.</source>
        <translation>Click on 'Finish' to close this wizard.</translation>
    </message>
    <message>
        <source>Current firmware version:</source>
        <translation>Current firmware version:</translation>
    </message>
    <message>
        <source>The firmware version to be updated must be more recent than the current version</source>
        <translation>The firmware version to be updated must be more recent than the current version</translation>
    </message>
    <message>
        <source>The selected firmware file has a version older than the current version</source>
        <translation>The selected firmware file has a version older than the current version</translation>
    </message>
    <message>
        <source>The selected firmware file is incompatible with the printer</source>
        <translation>The selected firmware file is incompatible with the printer</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file int the target directory (.firm).</source>
        <translation>Click on 'Browse' and select the firmware file in the target directory (.firm).</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file int the target directory (.lcdfirm).</source>
        <translation>Click on 'Browse' and select the firmware file in the target directory (.lcdfirm).</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file int the target directory (.lcdbmp).</source>
        <translation>Click on 'Browse' and select the firmware file in the target directory (.lcdbmp).</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file int the target directory (.lamfirm).</source>
        <translation>Click on 'Browse' and select the firmware file in the target directory (.lamfirm).</translation>
    </message>
    <message>
        <source>Printer firmware succefully updated</source>
        <translation>Printer firmware successfully updated</translation>
    </message>
    <message>
        <source>LCD firmware succefully updated</source>
        <translation>LCD firmware successfully updated</translation>
    </message>
    <message>
        <source>Lamination module(s) firmware succefully updated</source>
        <translation>Lamination module(s) firmware successfully updated</translation>
    </message>
</context>
<context>
    <name>ScanFwUpdateWizard</name>
    <message>
        <source>Scanner firmware update wizard</source>
        <translation>Scanner firmware update wizard</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to update the scanner firmware</source>
        <translation>This wizard will assist you step by step to update the scanner firmware</translation>
    </message>
</context>
<context>
    <name>ScanFwUpdateStep</name>
    <message>
        <source>Update firmware</source>
        <translation>Update firmware</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file in the target directory (*.%1).</source>
        <translation>Click on 'Browse' and select the firmware file in the target directory (*.%1).</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>This operation may take several minutes.</source>
        <translation>This operation may take several minutes.</translation>
    </message>
    <message>
        <source>Scanner firmware successfully updated</source>
        <translation>Scanner firmware successfully updated</translation>
    </message>
    <message>
        <source>Click 'Finish' to close this wizard</source>
        <translation>Click 'Finish' to close this wizard</translation>
    </message>
    <message>
        <source>Your current version: </source>
        <translation>Your current version: </translation>
    </message>
    <message>
        <source>Firmware files (*.%1)</source>
        <translation>Firmware files (*.%1)</translation>
    </message>
</context>
<context>
    <name>LCDCalibrationWizard</name>
    <message>
        <source>Welcome to the LCD calibration wizard</source>
        <translation>Welcome to the LCD calibration wizard</translation>
    </message>
</context>
<context>
    <name>LCDCalibFinishStep</name>
    <message>
        <source>Finish</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>Please proceed with calibration on the LCD screen</source>
        <translation>Please proceed with calibration on the LCD screen</translation>
    </message>
</context>
<context>
    <name>MagneticEncodInstall</name>
    <message>
        <source>Magnetic encoding module installation wizard</source>
        <translation>Magnetic encoding module wizard</translation>
    </message>
</context>
<context>
    <name>OperationTypeSelection</name>
    <message>
        <source>Operation type</source>
        <translation>Operation type</translation>
    </message>
    <message>
        <source>Please select the type of operation to be performed</source>
        <translation>Please select the type of action to be performed</translation>
    </message>
    <message>
        <source>Installation of a magnetic encoding module</source>
        <translation>Installation of the magnetic encoding module</translation>
    </message>
    <message>
        <source>Calibration of a magnetic encoding module</source>
        <translation>Calibration of the magnetic encoding module</translation>
    </message>
</context>
<context>
    <name>PreparePrinterOff</name>
    <message>
        <source>Preparing the printer</source>
        <translation>Preparing the printer</translation>
    </message>
    <message>
        <source>Make sure the printer is switched off then unplug the power cable</source>
        <translation>Make sure the printer is switched off then unplug the power cable</translation>
    </message>
    <message>
        <source>Before performing this wizard, please make sure that you have the magnetic station installation kit (including the magnetic encoder module, the flywheel and the magnetic module adjustment card) as well as a screwdriver to screw in the magnetic encoder module.</source>
        <translation>Before performing this wizard, please make sure that you have the magnetic station installation kit (including the magnetic encoder module, the flywheel and the magnetic module adjustment card) as well as a screwdriver to screw in the magnetic encoder module.</translation>
    </message>
</context>
<context>
    <name>MagEncoderInstalation</name>
    <message>
        <source>Installation of the encoder</source>
        <translation>Installation of the encoder</translation>
    </message>
    <message>
        <source>Open the feeder, then press the slot to open the printer side panel.</source>
        <translation>Open the feeder, then press the slot to open the printer side panel.</translation>
    </message>
    <message>
        <source>Remove the 2 gears in front of the magnetic station.</source>
        <translation>Remove the 2 gears in front of the magnetic station.</translation>
    </message>
    <message>
        <source>Insert the encoder and screw it to the frame.</source>
        <translation>Insert the encoder and screw it to the frame.</translation>
    </message>
    <message>
        <source>Open the printer cover and remove the ribbon.</source>
        <translation>Open the printer cover and remove the ribbon.</translation>
    </message>
    <message>
        <source>Open the printer cover.</source>
        <translation>Open the printer cover.</translation>
    </message>
    <message>
        <source>Open the side panel of the printer.
Insert the encoder and screw it to the frame.
Replace the side panel.</source>
        <translation>Open the side panel of the printer.
Insert the encoder and screw it to the frame.
Replace the side panel.</translation>
    </message>
</context>
<context>
    <name>FlywheelInstalation</name>
    <message>
        <source>Installation of the flywheel</source>
        <translation>Installation of the flywheel</translation>
    </message>
    <message>
        <source>Insert the 2 gears in front of the magnetic station.</source>
        <translation>Insert the 2 gears in front of the magnetic station.</translation>
    </message>
    <message>
        <source>Remove the paper protector from the wheel and install it on the smallest of the 2 gears, then close the printer side panel.</source>
        <translation>Remove the paper protector from the wheel and install it on the smallest of the 2 gears, then close the printer side panel.</translation>
    </message>
    <message>
        <source>1. Open the left side panel of the printer.</source>
        <translation>1. Open the left side panel of the printer.</translation>
    </message>
    <message>
        <source>2. Remove the paper protector from the wheel.</source>
        <translation>2. Remove the paper protector from the wheel.</translation>
    </message>
    <message>
        <source>3. Put it in place ensuring good adhesion to the gear train.</source>
        <translation>3. Put it in place ensuring good adhesion to the gear train.</translation>
    </message>
    <message>
        <source>4. Close the side panel of the printer.</source>
        <translation>4. Close the side panel of the printer.</translation>
    </message>
</context>
<context>
    <name>ConnectPrinter</name>
    <message>
        <source>Connecting the printer</source>
        <translation>Connecting the printer</translation>
    </message>
    <message>
        <source>Plug in the main cables. The printer restarts.</source>
        <translation>Plug in the main cables. The printer restarts.</translation>
    </message>
    <message>
        <source>Replace the ribbon.</source>
        <translation>Replace the ribbon.</translation>
    </message>
</context>
<context>
    <name>RemoveCards</name>
    <message>
        <source>Removing the cards</source>
        <translation>Removing the cards</translation>
    </message>
    <message>
        <source>1. Check that yout printer is ready.</source>
        <translation>1. Check that your printer is ready.</translation>
    </message>
    <message>
        <source>2. Remove all cards from the feeder.</source>
        <translation>2. Remove all cards from the feeder.</translation>
    </message>
</context>
<context>
    <name>AdjustingMagEncoder</name>
    <message>
        <source>Adjusting magnetic encoder</source>
        <translation>Adjusting magnetic encoder</translation>
    </message>
    <message>
        <source>1. Retrieve the magnetic adjustment card supplied with the encoder.</source>
        <translation>1. Retrieve the magnetic adjustment card supplied with the encoder.</translation>
    </message>
    <message>
        <source>2. Place it in the manual feeder, paying attention to the direction of insertion of the card.</source>
        <translation>2. Place it in the manual feeder, paying attention to the direction of insertion of the card.</translation>
    </message>
    <message>
        <source>2. Place it in the feeder, paying attention to the direction of insertion of the card.</source>
        <translation>2. Place it in the feeder, paying attention to the direction of insertion of the card.</translation>
    </message>
    <message>
        <source>The encoder is correctly installed.</source>
        <translation>The encoder is correctly installed.</translation>
    </message>
    <message>
        <source>Remove the ribbon from the printer and close the cover</source>
        <translation>Remove the ribbon from the printer and close the cover</translation>
    </message>
</context>
<context>
    <name>AdvancedCleaningWizard</name>
    <message>
        <source>Advanced cleaning</source>
        <translation>Advanced cleaning</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to perform an advanced cleaning of the printer</source>
        <translation>This wizard will assist you step by step to perform an advanced cleaning of the printer</translation>
    </message>
</context>
<context>
    <name>RegularCleaningWizard</name>
    <message>
        <source>Regular Cleaning</source>
        <translation>Regular Cleaning</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to perform a regular cleaning of the printer</source>
        <translation>This wizard will assist you step by step to perform a regular cleaning of the printer</translation>
    </message>
</context>
<context>
    <name>PreRequestes</name>
    <message>
        <source>Prerequisites</source>
        <translation>Prerequisites</translation>
    </message>
    <message>
        <source>Please prepare either a pen provided by Nuvara</source>
        <translation>Please prepare either a pen provided by Nuvara</translation>
    </message>
    <message>
        <source>Or a swab provided by Nuvara</source>
        <translation>Or a swab provided by Nuvara</translation>
    </message>
    <message>
        <source>Take the Nuvara Kelvaro 'T' shaped cleaning card</source>
        <translation>Take the Nuvara Kelvaro 'T' shaped cleaning card</translation>
    </message>
    <message>
        <source>Get the Nuvara Kelvaro adhesive cleaning card.</source>
        <translation>Get the Nuvara Kelvaro adhesive cleaning card.</translation>
    </message>
    <message>
        <source>Regular cleaning is a guarantee for optimal printing quality and protects the warranty of the printer.
Make sure you always use Nuvara Kelvaro cleaning materials.</source>
        <translation>Regular cleaning is a guarantee for optimal printing quality and protects the warranty of the printer.
Make sure you always use Nuvara Kelvaro cleaning materials.</translation>
    </message>
    <message>
        <source>Advanced cleaning is required to fully clean all transport rollers.
Make sure you always use Nuvara Kelvaro cleaning materials.</source>
        <translation>Advanced cleaning is required to fully clean all transport rollers.
Make sure you always use Nuvara Kelvaro cleaning materials.</translation>
    </message>
</context>
<context>
    <name>PrepareForCleaning</name>
    <message>
        <source>Preparing printer for cleaning</source>
        <translation>Preparing printer for cleaning</translation>
    </message>
    <message>
        <source>Remove all cards from the feeder</source>
        <translation>Remove all cards from the feeder</translation>
    </message>
    <message>
        <source>Remove the ribbon from the printer and close the cover</source>
        <translation>Remove the ribbon from the printer and close the cover</translation>
    </message>
    <message>
        <source>Adjust the card thickness gauge to the maximum position</source>
        <translation>Adjust the card thickness gauge to the maximum position</translation>
    </message>
</context>
<context>
    <name>TShapedCardCleaning</name>
    <message>
        <source>'T'-shaped cleaning card</source>
        <translation>'T'-shaped cleaning card</translation>
    </message>
    <message>
        <source>Take the Nuvara Kelvaro 'T' shaped cleaning card</source>
        <translation>Take the Nuvara Kelvaro 'T' shaped cleaning card</translation>
    </message>
    <message>
        <source>Insert the card as indicated and the cleaning will start automatically</source>
        <translation>Insert the card as indicated and the cleaning will start automatically</translation>
    </message>
    <message>
        <source>The first stage of the advanced cleaning process has been successfully completed.</source>
        <translation>The first stage of the advanced cleaning process has been successfully completed.</translation>
    </message>
    <message>
        <source>Remove the 'T' shaped card from the printer and click on 'Next'.</source>
        <translation>Remove the 'T' shaped card from the printer and click on 'Next'.</translation>
    </message>
</context>
<context>
    <name>AdhesiveCardCleaning</name>
    <message>
        <source>Adhesive cleaning card</source>
        <translation>Adhesive cleaning card</translation>
    </message>
    <message>
        <source>Do not use a pre-impregnated card.</source>
        <translation>Do not use a pre-impregnated card.</translation>
    </message>
    <message>
        <source>Get the Nuvara Kelvaro adhesive cleaning card.</source>
        <translation>Get the Nuvara Kelvaro adhesive cleaning card.</translation>
    </message>
    <message>
        <source>Remove the protective film from the adhesive surface of the card.</source>
        <translation>Remove the protective film from the adhesive surface of the card.</translation>
    </message>
    <message>
        <source>Click on "Next" then insert the card into the printer's front slot insertion to start cleaning automatically.</source>
        <translation>Click on "Next" then insert the card into the printer's front slot insertion to start cleaning automatically.</translation>
    </message>
    <message>
        <source>Insert the card and the cleaning will start automatically.</source>
        <translation>Insert the card and the cleaning will start automatically.</translation>
    </message>
    <message>
        <source>Remove the adhesive card from the printer.</source>
        <translation>Remove the adhesive card from the printer.</translation>
    </message>
</context>
<context>
    <name>PrintHeadCleaning</name>
    <message>
        <source>Print head cleaning</source>
        <translation>Print head cleaning</translation>
    </message>
    <message>
        <source>1. Open the printer cover.</source>
        <translation>1. Open the printer cover.</translation>
    </message>
    <message>
        <source>2. Take the cleaning pen supplied by Nuvara and remove the cap, or take a swab supplied by Nuvara.</source>
        <translation>2. Take the cleaning pen supplied by Nuvara and remove the cap, or take a swab supplied by Nuvara.</translation>
    </message>
    <message>
        <source>3. Lift the printhead cover.</source>
        <translation>3. Lift the printhead cover.</translation>
    </message>
    <message>
        <source>4. Lightly rub the pen or swab from left to right over the print head for a few seconds.</source>
        <translation>4. Lightly rub the pen or swab from left to right over the print head for a few seconds.</translation>
    </message>
    <message>
        <source>5. Replace the cap on the pen or store the swab.</source>
        <translation>5. Replace the cap on the pen or store the swab.</translation>
    </message>
</context>
<context>
    <name>AdvanceCleaningFinish</name>
    <message>
        <source>Cleaning process end</source>
        <translation>Cleaning process end</translation>
    </message>
    <message>
        <source>Insert the ribbon.</source>
        <translation>Insert the ribbon.</translation>
    </message>
    <message>
        <source>Close the printer cover.</source>
        <translation>Close the printer cover.</translation>
    </message>
    <message>
        <source>Adjust the gauge according the thickness of your cards.</source>
        <translation>Adjust the gauge according the thickness of your cards.</translation>
    </message>
    <message>
        <source>Insert cards in the feeder.</source>
        <translation>Insert cards in the feeder.</translation>
    </message>
</context>
<context>
    <name>LaminationCleaningWizard</name>
    <message>
        <source>Lamination module(s) cleaning wizard</source>
        <translation>Lamination module(s) cleaning wizard</translation>
    </message>
</context>
<context>
    <name>PreRequestesLamCleaning</name>
    <message>
        <source>Prerequisites</source>
        <translation>Prerequisites</translation>
    </message>
    <message>
        <source>Make sure you have Nuvara cleaning adhesive cards for the lamination module.</source>
        <translation>Make sure you have Nuvara cleaning adhesive cards for the lamination module.</translation>
    </message>
    <message>
        <source>Cleaning laminations modules ensures lamination quality.</source>
        <translation>Cleaning laminations modules ensures lamination quality.</translation>
    </message>
</context>
<context>
    <name>PrepareLamForCleaning</name>
    <message>
        <source>Preparing the lamination module</source>
        <translation>Preparing the lamination module</translation>
    </message>
    <message>
        <source>Make sure that both the printer and lamination module(s) are switched on</source>
        <translation>Make sure that both the printer and lamination module(s) are switched on</translation>
    </message>
    <message>
        <source>Remove the film from the lamination module(s)</source>
        <translation>Remove the film from the lamination module(s)</translation>
    </message>
    <message>
        <source>Make sure there are no cards left in the lamination module(s)</source>
        <translation>Make sure there are no cards left in the lamination module(s)</translation>
    </message>
    <message>
        <source>Close the lamination module(s) door</source>
        <translation>Close the lamination module(s) door</translation>
    </message>
    <message>
        <source>If you have two lamination modules, this wizard will clean both modules during the same cleaning cycle.</source>
        <translation>If you have two lamination modules, this wizard will clean both modules during the same cleaning cycle.</translation>
    </message>
</context>
<context>
    <name>LaminationCleaning</name>
    <message>
        <source>Cleaning phase</source>
        <translation>Cleaning phase</translation>
    </message>
    <message>
        <source>Remove both protective layers from the adhesive lamination cleaninig card</source>
        <translation>Remove both protective layers from the adhesive lamination cleaning card</translation>
    </message>
    <message>
        <source>Insert the adhesive card in the output slots of the lamination module</source>
        <translation>Insert the adhesive card in the output slots of the lamination module</translation>
    </message>
    <message>
        <source>Cleaning of the lamination module(s) has been successfully completed</source>
        <translation>Cleaning of the lamination module(s) has been successfully completed</translation>
    </message>
    <message>
        <source>Do not use a pre-impregnated card.</source>
        <translation>Do not use a pre-impregnated card.</translation>
    </message>
</context>
<context>
    <name>NetworkWizard</name>
    <message>
        <source>Network installation</source>
        <translation>Network installation</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to install your printer on the network</source>
        <translation>This wizard will assist you step by step to install your printer on the network</translation>
    </message>
</context>
<context>
    <name>InstallationType</name>
    <message>
        <source>Installation type</source>
        <translation>Installation type</translation>
    </message>
    <message>
        <source>Select the type of installation you want:</source>
        <translation>Select the type of installation you want:</translation>
    </message>
    <message>
        <source>KVD2_Manager_Wizard_Network_InstallationType_EthernetLbl</source>
        <translation>Wired Ethernet network installation</translation>
    </message>
    <message>
        <source>KVD2_Manager_Wizard_Network_InstallationType_WiFiLbl</source>
        <translation>Wi-Fi network installation</translation>
    </message>
    <message>
        <source>For all printers.
Note: for wireless printers, Wi-Fi configuration must be carried out beforehand.</source>
        <translation>For all printers.
Note: for wireless printers, Wi-Fi configuration must be carried out beforehand.</translation>
    </message>
    <message>
        <source>Only for printers equipped with a Wi-Fi module:
- Step 1: Configuration of Wi-Fi settings.
- Step 2: Fixed IP or DHCP network installation</source>
        <translation>Only for printers equipped with a Wi-Fi module:
- Step 1: Configuration of Wi-Fi settings.
- Step 2: Fixed IP or DHCP network installation</translation>
    </message>
    <message>
        <source>Network discovery will start. Make sure the printer is not in sleep mode.</source>
        <translation>Network discovery will start. Make sure the printer is not in sleep mode.</translation>
    </message>
</context>
<context>
    <name>PrinterSelection</name>
    <message>
        <source>Printer selection</source>
        <translation>Printer selection</translation>
    </message>
    <message>
        <source>You have chosen to install your printer in Wi-Fi mode.
Your printer must be connected via the USB port during configuration.</source>
        <translation>You have chosen to install your printer in Wi-Fi mode.
Your printer must be connected via the USB port during configuration.</translation>
    </message>
    <message>
        <source>Please select the printer:</source>
        <translation>Please select the printer:</translation>
    </message>
    <message>
        <source>No printer selected</source>
        <translation>No printer selected</translation>
    </message>
</context>
<context>
    <name>PreparePrinterWiFi</name>
    <message>
        <source>Preparing the printer</source>
        <translation>Preparing the printer</translation>
    </message>
</context>
<context>
    <name>WiFiConfiguration</name>
    <message>
        <source>Wi-Fi configuration selection</source>
        <translation>Wi-Fi configuration selection</translation>
    </message>
    <message>
        <source>Select the type of Wi-Fi configuration:</source>
        <translation>Select the type of Wi-Fi configuration:</translation>
    </message>
    <message>
        <source>Standard (Recommended)</source>
        <translation>Standard (Recommended)</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>Select the desired Wi-Fi network from the list below:</source>
        <translation>Select the desired Wi-Fi network from the list below:</translation>
    </message>
    <message>
        <source>No network selected</source>
        <translation>No network selected</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Ad Hoc</source>
        <translation>Ad Hoc</translation>
    </message>
    <message>
        <source>Access Point</source>
        <translation>Access Point</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>The field is empty</source>
        <translation>The field is empty</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Security</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>Other…</translation>
    </message>
    <message>
        <source>Please enter the wireless network security key (type %1):</source>
        <translation>Please enter the wireless network security key (type %1):</translation>
    </message>
    <message>
        <source>Enter the key:</source>
        <translation>Enter the key:</translation>
    </message>
    <message>
        <source>The field requires between 8 and 63 characters and only ASCII characters</source>
        <translation>The field requires between 8 and 63 characters and only ASCII characters</translation>
    </message>
    <message>
        <source>Confirm the key:</source>
        <translation>Confirm the key:</translation>
    </message>
    <message>
        <source>Keys entered don't match</source>
        <translation>Keys entered don't match</translation>
    </message>
    <message>
        <source>Passphrase:</source>
        <translation>Passphrase:</translation>
    </message>
    <message>
        <source>EAP User (domain/user-name):</source>
        <translation>EAP User (domain/user-name):</translation>
    </message>
    <message>
        <source>EAP Password:</source>
        <translation>EAP Password:</translation>
    </message>
    <message>
        <source>Please note your printer's serial number: &lt;span style="font-size:8pt;font-weight:600;color:#000000;"&gt;%1&lt;/span&gt; and keep it handy. It will be needed when you come to select the printer in a later step.</source>
        <translation>Please note your printer's serial number: &lt;span style="font-size:8pt;font-weight:600;color:#000000;"&gt;%1&lt;/span&gt; and keep it handy. It will be needed when you come to select the printer in a later step.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>You have selected a non-secure printer to computer network (Ad Hoc).
Do you want to proceed?
Click "Back" and select another network or "Continue".</source>
        <translation>You have selected a non-secure printer to computer network (Ad Hoc).
Do you want to proceed?
Click "Back" and select another network or "Continue".</translation>
    </message>
    <message>
        <source>No communication with printer</source>
        <translation>No communication with printer</translation>
    </message>
    <message>
        <source>No printer detected.
Check the connection between the printer and the computer, click "Exit" then run this wizard again.
If this problem persists, contact your reseller for assistance.</source>
        <translation>No printer detected.
Check the connection between the printer and the computer, click "Exit" then run this wizard again.
If this problem persists, contact your reseller for assistance.</translation>
    </message>
    <message>
        <source>Activation failed</source>
        <translation>Activation failed</translation>
    </message>
    <message>
        <source>The Wi-Fi connection could not be activated.
Check that the connection parameters (key, login and password) are valid. Click "Exit" then run this wizard again.
If the problem persists, contact your Network Administrator</source>
        <translation>The Wi-Fi connection could not be activated.
Check that the connection parameters (key, login and password) are valid. Click "Exit" then run this wizard again.
If the problem persists, contact your Network Administrator</translation>
    </message>
</context>
<context>
    <name>UsbDisconnectionWifi</name>
    <message>
        <source>USB disconnection</source>
        <translation>USB disconnection</translation>
    </message>
    <message>
        <source>Disconnect the USB cable from your printer.</source>
        <translation>Disconnect the USB cable from your printer.</translation>
    </message>
</context>
<context>
    <name>UsbDisconnectionNetwork</name>
    <message>
        <source>USB disconnection</source>
        <translation>USB disconnection</translation>
    </message>
    <message>
        <source>Disconnect the USB cable from your printer.</source>
        <translation>Disconnect the USB cable from your printer.</translation>
    </message>
</context>
<context>
    <name>NetworkDiscovery</name>
    <message>
        <source>Network discovery</source>
        <translation>Network discovery</translation>
    </message>
    <message>
        <source>Printer model</source>
        <translation>Printer model</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>Hostname</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>Network discovery in progress ...</source>
        <translation>Network discovery in progress ...</translation>
    </message>
    <message>
        <source>Restart network discovery</source>
        <translation>Restart network discovery</translation>
    </message>
    <message>
        <source>Select the printer to install from the list and click on "Next" to continue installation.</source>
        <translation>Select the printer to install from the list and click on "Next" to continue installation.</translation>
    </message>
    <message>
        <source>Manually add a printer (USB connection required)</source>
        <translation>Manually add a printer (USB connection required)</translation>
    </message>
    <message>
        <source>Detection failed</source>
        <translation>Detection failed</translation>
    </message>
    <message>
        <source>Printer detection time out, no network printer found.
Make sure your printer is ready and connected to the network (LAN) and launch a new detection by clicking the "OK" button, then the "Restart network discovery" button.
Contact your Network Administrator if the problem still occurs.</source>
        <translation>Printer detection time out, no network printer found.
Make sure your printer is ready and connected to the network (LAN) and launch a new detection by clicking the "OK" button, then the "Restart network discovery" button.
Contact your Network Administrator if the problem still occurs.</translation>
    </message>
    <message>
        <source>No communication with printer</source>
        <translation>No communication with printer</translation>
    </message>
    <message>
        <source>No printer detected.
Check the connection between the printer and the computer, click "Exit" then run this wizard again.
If this problem persists, contact your reseller for assistance.</source>
        <translation>No printer detected.
Check the connection between the printer and the computer, click "Exit" then run this wizard again.
If this problem persists, contact your reseller for assistance.</translation>
    </message>
</context>
<context>
    <name>IpAddressingType</name>
    <message>
        <source>IP addressing type</source>
        <translation>IP addressing type</translation>
    </message>
    <message>
        <source>KVD2_Manager_Wizard_Network_IPAdressingType_Msg</source>
        <translation>To retrieve and configure the printer on the network, please connect the printer with the USB cable and select it from the list below.</translation>
    </message>
    <message>
        <source>Please select the printer:</source>
        <translation>Please select the printer:</translation>
    </message>
    <message>
        <source>No printer selected</source>
        <translation>No printer selected</translation>
    </message>
    <message>
        <source>Select how the printer gets its IP address:</source>
        <translation>Select how the printer gets its IP address:</translation>
    </message>
    <message>
        <source>Static IP</source>
        <translation>Static IP</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>IPV4 address:</source>
        <translation>IPV4 address:</translation>
    </message>
    <message>
        <source>Subnet mask:</source>
        <translation>Subnet mask:</translation>
    </message>
    <message>
        <source>Default gateway:</source>
        <translation>Default gateway:</translation>
    </message>
    <message>
        <source>WINS address:</source>
        <translation>WINS address:</translation>
    </message>
    <message>
        <source>Hostname:</source>
        <translation>Hostname:</translation>
    </message>
    <message>
        <source>The field requires four decimal numbers, each ranging from 0 to 255, separated by periods</source>
        <translation>The field requires four decimal numbers, each ranging from 0 to 255, separated by periods</translation>
    </message>
    <message>
        <source>No communication with printer</source>
        <translation>No communication with printer</translation>
    </message>
    <message>
        <source>No printer detected.
Check the connection between the printer and the computer, click "Exit" then run this wizard again.
If this problem persists, contact your reseller for assistance.</source>
        <translation>No printer detected.
Check the connection between the printer and the computer, click "Exit" then run this wizard again.
If this problem persists, contact your reseller for assistance.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>The DHCP printer port will be converted to fixed IP address.
Do you want to proceed ?</source>
        <translation>The DHCP printer port will be converted to fixed IP address.
Do you want to proceed ?</translation>
    </message>
</context>
<context>
    <name>InstanceCreation</name>
    <message>
        <source>Printer instance creation</source>
        <translation>Printer instance creation</translation>
    </message>
    <message>
        <source>Port name:</source>
        <translation>Port name:</translation>
    </message>
    <message>
        <source>Printer name:</source>
        <translation>Printer name:</translation>
    </message>
    <message>
        <source>The field cannot be empty</source>
        <translation>The field cannot be empty</translation>
    </message>
    <message>
        <source>Hostname:</source>
        <translation>Hostname:</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP address:</translation>
    </message>
    <message>
        <source>The field requires between 1 and 15 alphanumeric characters or underscores</source>
        <translation>The field requires between 1 and 15 alphanumeric characters or underscores</translation>
    </message>
    <message>
        <source>The field requires four decimal numbers, each ranging from 0 to 255, separated by periods</source>
        <translation>The field requires four decimal numbers, each ranging from 0 to 255, separated by periods</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Printer setup</translation>
    </message>
    <message>
        <source>The printer setup could not be performed.
Click "Exit" then run this wizard again.
If the problem persists, contact your reseller for assistance.</source>
        <translation>The printer setup could not be performed.
Click "Exit" then run this wizard again.
If the problem persists, contact your reseller for assistance.</translation>
    </message>
    <message>
        <source>Port name already in use</source>
        <translation>Port name already in use</translation>
    </message>
    <message>
        <source>The name is already used by a port.
To change the name, click on "Back".
To update the port, click on "Continue".</source>
        <translation>The name is already used by a port.
To change the name, click on "Back".
To update the port, click on "Continue".</translation>
    </message>
    <message>
        <source>Port creation impossible</source>
        <translation>Port creation impossible</translation>
    </message>
    <message>
        <source>You are not allowed to create the port.
Click "Exit" then run this wizard again.
If the problem persists, contact your Network Administrator.</source>
        <translation>You are not allowed to create the port.
Click "Exit" then run this wizard again.
If the problem persists, contact your Network Administrator.</translation>
    </message>
    <message>
        <source>Driver not found</source>
        <translation>Driver not found</translation>
    </message>
    <message>
        <source>The printer driver is not installed.
Please, proceed with its installation. Click "Exit" then run this wizard again.
If the problem persists, contact your reseller for assistance.</source>
        <translation>The printer driver is not installed.
Please, proceed with its installation. Click "Exit" then run this wizard again.
If the problem persists, contact your reseller for assistance.</translation>
    </message>
    <message>
        <source>Printer name already in use</source>
        <translation>Printer name already in use</translation>
    </message>
    <message>
        <source>The requested name is already in use, the installation has been performed with the following name : "%1".</source>
        <translation>The requested name is already in use, the installation has been performed with the following name : "%1".</translation>
    </message>
</context>
<context>
    <name>InstallationComplete</name>
    <message>
        <source>Setup complete</source>
        <translation>Setup complete</translation>
    </message>
    <message>
        <source>Your printer has been successfully installed.</source>
        <translation>Your printer has been successfully installed.</translation>
    </message>
</context>
<context>
    <name>RegularCleaningBrisca</name>
    <message>
        <source>Regular Cleaning</source>
        <translation>Regular Cleaning</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to perform a regular cleaning of the printer</source>
        <translation>This wizard will assist you step by step to perform a regular cleaning of the printer</translation>
    </message>
</context>
<context>
    <name>PreRequestesBrisca</name>
    <message>
        <source>Prerequisites</source>
        <translation>Prerequisites</translation>
    </message>
    <message>
        <source>Please prepare a swab provided by Nuvara</source>
        <translation>Please prepare a swab provided by Nuvara</translation>
    </message>
    <message>
        <source>Regular cleaning is a guarantee for optimal printing quality and protects the warranty of the printer.
Make sure you always use Nuvara Kelvaro cleaning materials.</source>
        <translation>Regular cleaning is a guarantee for optimal printing quality and protects the warranty of the printer.
Make sure you always use Nuvara Kelvaro cleaning materials.</translation>
    </message>
    <message>
        <source>Advanced cleaning is required to fully clean all transport rollers.
Make sure you always use Nuvara Kelvaro cleaning materials.</source>
        <translation>Advanced cleaning is required to fully clean all transport rollers.
Make sure you always use Nuvara Kelvaro cleaning materials.</translation>
    </message>
</context>
<context>
    <name>CassettesAxesCleaningBrisca</name>
    <message>
        <source>Cassettes axes cleaning</source>
        <translation>Cassettes axes cleaning</translation>
    </message>
    <message>
        <source>Open the side door of the printer and remove the 2 cassettes from the printer (blue and orange cassettes)</source>
        <translation>Open the side door of the printer and remove the 2 cassettes from the printer (blue and orange cassettes)</translation>
    </message>
    <message>
        <source>Remove the film and ribbon from the 2 cassettes (blue and orange)</source>
        <translation>Remove the film and ribbon from the 2 cassettes (blue and orange)</translation>
    </message>
    <message>
        <source>Take the swab supplied by Nuvara and rub it along the different axes of the 2 cassettes (blue and orange)</source>
        <translation>Take the swab supplied by Nuvara and rub it along the different axes of the 2 cassettes (blue and orange)</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.
 Keep the swab for the next step (Print head cleaning)</source>
        <translation>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.
 Keep the swab for the next step (Print head cleaning)</translation>
    </message>
    <message>
        <source>Keep the swab for the next step (Print head cleaning)</source>
        <translation>Keep the swab for the next step (Print head cleaning)</translation>
    </message>
</context>
<context>
    <name>PrintHeadCleaningBrisca</name>
    <message>
        <source>Print head cleaning</source>
        <translation>Print head cleaning</translation>
    </message>
    <message>
        <source>Rub the swab along the print head for a few seconds</source>
        <translation>Rub the swab along the print head for a few seconds</translation>
    </message>
    <message>
        <source>Close the side door of the printer, leaving the cassettes out of the printer</source>
        <translation>Close the side door of the printer, leaving the cassettes out of the printer</translation>
    </message>
    <message>
        <source>Please keep the cleaning pen for the rest of the cleaning process.</source>
        <translation>Please keep the cleaning pen for the rest of the cleaning process.</translation>
    </message>
</context>
<context>
    <name>AdhesiveCardCleaningBrisca</name>
    <message>
        <source>Adhesive cleaning card</source>
        <translation>Adhesive cleaning card</translation>
    </message>
    <message>
        <source>Get the Nuvara Kelvaro adhesive cleaning card</source>
        <translation>Get the Nuvara Kelvaro adhesive cleaning card</translation>
    </message>
    <message>
        <source>Remove the protective film from the adhesive surface of the card</source>
        <translation>Remove the protective film from the adhesive surface of the card</translation>
    </message>
    <message>
        <source>Insert the card through the printer's rear slot and the cleaning will start automatically</source>
        <translation>Insert the card through the printer's rear slot and the cleaning will start automatically</translation>
    </message>
    <message>
        <source>Insert the card into the printer's front slot insertion and the cleaning will start automatically.</source>
        <translation>Insert the card into the printer's front slot insertion and the cleaning will start automatically.</translation>
    </message>
    <message>
        <source>Remove the adhesive card from the printer</source>
        <translation>Remove the adhesive card from the printer</translation>
    </message>
    <message>
        <source>Do not use a pre-impregnated card.</source>
        <translation>Do not use a pre-impregnated card.</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</source>
        <translation>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</translation>
    </message>
</context>
<context>
    <name>CleaningFinishBrisca</name>
    <message>
        <source>Cleaning process end</source>
        <translation>Cleaning process end</translation>
    </message>
    <message>
        <source>Insert the film and ribbon respectively into the blue and orange cassettes</source>
        <translation>Insert the film and ribbon respectively into the blue and orange cassettes</translation>
    </message>
    <message>
        <source>Insert the 2 cassettes (blue and orange) in the printer and close the side door of the printer</source>
        <translation>Insert the 2 cassettes (blue and orange) in the printer and close the side door of the printer</translation>
    </message>
    <message>
        <source>Adjust the card thickness gauge to the desired position</source>
        <translation>Adjust the card thickness gauge to the desired position</translation>
    </message>
    <message>
        <source>Insert cards in the printer feeder and close the feeder</source>
        <translation>Insert cards in the printer feeder and close the feeder</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</source>
        <translation>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</translation>
    </message>
</context>
<context>
    <name>AdvancedCleaningBrisca</name>
    <message>
        <source>Advanced cleaning</source>
        <translation>Advanced cleaning</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to perform an advanced cleaning of the printer</source>
        <translation>This wizard will assist you step by step to perform an advanced cleaning of the printer</translation>
    </message>
</context>
<context>
    <name>PrepareForCleaningBrisca</name>
    <message>
        <source>Preparing printer for cleaning</source>
        <translation>Preparing printer for cleaning</translation>
    </message>
    <message>
        <source>Remove all cards from the feeder</source>
        <translation>Remove all cards from the feeder</translation>
    </message>
    <message>
        <source>Adjust the card thickness gauge to the maximum position</source>
        <translation>Adjust the card thickness gauge to the maximum position</translation>
    </message>
    <message>
        <source>Close the printer feeder</source>
        <translation>Close the printer feeder</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</source>
        <translation>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</translation>
    </message>
</context>
<context>
    <name>TShapedCardCleaningBrisca</name>
    <message>
        <source>T-shaped cleaning card</source>
        <translation>T-shaped cleaning card</translation>
    </message>
    <message>
        <source>Take the Nuvara Kelvaro «T» shaped cleaning card</source>
        <translation>Take the Nuvara Kelvaro «T» shaped cleaning card</translation>
    </message>
    <message>
        <source>Insert the card as indicated through the printer's rear receptacle and the cleaning will start automatically</source>
        <translation>Insert the card as indicated through the printer's rear receptacle and the cleaning will start automatically</translation>
    </message>
    <message>
        <source>Insert the card into the printer's front slot insertion and the cleaning will start automatically.</source>
        <translation>Insert the card into the printer's front slot insertion and the cleaning will start automatically.</translation>
    </message>
    <message>
        <source>Remove the «T» shaped card from the printer and click on «Next»</source>
        <translation>Remove the «T» shaped card from the printer and click on «Next»</translation>
    </message>
</context>
<context>
    <name>CleaningFeederRoller</name>
    <message>
        <source>Loader roller cleaning</source>
        <translation>Loader roller cleaning</translation>
    </message>
    <message>
        <source>Open the printer feeder door, take the cleaning pen supplied by Nuvara and rub it along the feeder roller.</source>
        <translation>Open the printer feeder door, take the cleaning pen supplied by Nuvara and rub it along the feeder roller.</translation>
    </message>
    <message>
        <source>Close the door of the printer feeder.</source>
        <translation>Close the door of the printer feeder.</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</source>
        <translation>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</translation>
    </message>
</context>
<context>
    <name>LaminateOnlyWizard</name>
    <message>
        <source>Welcome to the lamination-only wizard</source>
        <translation>Welcome to the lamination-only wizard</translation>
    </message>
</context>
<context>
    <name>PrepareForLamination</name>
    <message>
        <source>Preparing the lamination module</source>
        <translation>Preparing the lamination module</translation>
    </message>
    <message>
        <source>1. Make sure that the printer and lamination module(s) are switched on.</source>
        <translation>1. Make sure that the printer and lamination module(s) are switched on.</translation>
    </message>
    <message>
        <source>2. Insert cards in the feeder.</source>
        <translation>2. Insert cards in the feeder.</translation>
    </message>
    <message>
        <source>3. Insert a film in the lamination module.</source>
        <translation>3. Insert a film in the lamination module.</translation>
    </message>
    <message>
        <source>4. Close the printer cover and lamination module door.</source>
        <translation>4. Close the printer cover and lamination module door.</translation>
    </message>
    <message>
        <source>The parameters used are those defined in the lamination settings menu. Please make sure that the printer feeder/hopper param are correct before running this wizard. If you want to modify a parameter,please exit and relaunch this wizard.</source>
        <translation>The parameters used are those defined in the lamination settings menu. Please make sure that the printer feeder/hopper param are correct before running this wizard. If you want to modify a parameter,please exit and relaunch this wizard.</translation>
    </message>
</context>
<context>
    <name>CardsNumberToLaminate</name>
    <message>
        <source>Number of cards to laminate</source>
        <translation>Number of cards to laminate</translation>
    </message>
    <message>
        <source>Please, define the number of cards to laminate (1-%1)</source>
        <translation>Please, define the number of cards to laminate (1-%1)</translation>
    </message>
    <message>
        <source>Start laminating</source>
        <translation>Start laminating</translation>
    </message>
</context>
<context>
    <name>EncodingTestWizard</name>
    <message>
        <source>Start PC/SC encoder control wizard</source>
        <translation>Start PC/SC encoder control wizard</translation>
    </message>
</context>
<context>
    <name>PrepareEncodTest</name>
    <message>
        <source>Preparing the printer</source>
        <translation>Preparing the printer</translation>
    </message>
    <message>
        <source>The PC/SC encoder checking wizard lets you carry out a basic check on the operation of a PC/SC encoder in the printer by reading the ATR code.</source>
        <translation>The PC/SC encoder checking wizard lets you carry out a basic check on the operation of a PC/SC encoder in the printer by reading the ATR code.</translation>
    </message>
    <message>
        <source>Before you start, please make sure that:</source>
        <translation>Before you start, please make sure that:</translation>
    </message>
    <message>
        <source>1. The PC/SC driver for the encoder is correctly installed on your computer</source>
        <translation>1. The PC/SC driver for the encoder is correctly installed on your computer</translation>
    </message>
    <message>
        <source>2. Your test cards are compatible with the encoder</source>
        <translation>2. Your test cards are compatible with the encoder</translation>
    </message>
    <message>
        <source>Only encoders connected via USB can be tested.</source>
        <translation>Only encoders connected via USB can be tested.</translation>
    </message>
</context>
<context>
    <name>EncodSelection</name>
    <message>
        <source>Selecting encoder and card type to check</source>
        <translation>Selecting encoder and card type to check</translation>
    </message>
    <message>
        <source>Select the encoder you want to check:</source>
        <translation>Select the encoder you want to check:</translation>
    </message>
    <message>
        <source>Select the type of card to check:</source>
        <translation>Select the type of card to check:</translation>
    </message>
    <message>
        <source>Contact smart card</source>
        <translation>Contact smart card</translation>
    </message>
    <message>
        <source>Contactless smart card (RFID)</source>
        <translation>Contactless smart card (RFID)</translation>
    </message>
</context>
<context>
    <name>PCSCTesting</name>
    <message>
        <source>PC/SC testing</source>
        <translation>PC/SC testing</translation>
    </message>
    <message>
        <source>Select the type of test desired</source>
        <translation>Select the type of test desired</translation>
    </message>
    <message>
        <source>1 test on 1 card</source>
        <translation>1 test on 1 card</translation>
    </message>
    <message>
        <source>1 test on 10 cards</source>
        <translation>1 test on 10 cards</translation>
    </message>
    <message>
        <source>10 tests on 1 card</source>
        <translation>10 tests on 1 card</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCWizard_TestsLbl</source>
        <translation>test(s) on</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCWizard_CardsLbl</source>
        <translation>card(s)</translation>
    </message>
    <message>
        <source>Start tests</source>
        <translation>Start tests</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Number of reads OK</source>
        <translation>Number of reads OK</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCWizard_ReadsFailedLbl</source>
        <translation>Number of reads failed</translation>
    </message>
    <message>
        <source>Make sure you have loaded a sufficient number of cards into the printer.</source>
        <translation>Make sure you have loaded a sufficient number of cards into the printer.</translation>
    </message>
</context>
<context>
    <name>EncodingPCSC</name>
    <message>
        <source>Contact / contactless encoding</source>
        <translation>Contact / contactless encoding</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCLbl</source>
        <translation>PC / SC control</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCBtn</source>
        <translation>Start PC/SC control wizard</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_Tooltip</source>
        <translation>PC/SC (Personal computer/Smart Card) is an interoperability standard for dialogue between computers and smart cards, available in most operating systems.</translation>
    </message>
</context>
<context>
    <name>RewriteEraseWizard</name>
    <message>
        <source>Rewrite erasing wizard</source>
        <translation>Rewritable erasing wizard</translation>
    </message>
</context>
<context>
    <name>ErasingRWCards</name>
    <message>
        <source>Rewritable erasing</source>
        <translation>Rewritable erasing</translation>
    </message>
    <message>
        <source>Number of cards to erase (1-%1)</source>
        <translation>Number of cards to erase (1-%1)</translation>
    </message>
    <message>
        <source>Start erasing</source>
        <translation>Start erasing</translation>
    </message>
    <message>
        <source>The rewrite erasing operation is only applied to the front side of the card.
Erasing speed and temperature applied are the ones set in the rewrite settings menu.</source>
        <translation>The rewrite erasing operation is only applied to the front side of the card.
Erasing speed and temperature applied are the ones set in the rewrite settings menu.</translation>
    </message>
</context>
<context>
    <name>HoloPrintingWizard</name>
    <message>
        <source>QVL2_Manager_Outils_WizardHolo_Title</source>
        <translation>Holographic varnish application wizard</translation>
    </message>
</context>
<context>
    <name>CardsNumberToPrint</name>
    <message>
        <source>QVL2_Manager_Outils_WizardHolo_MenuVarnishHolo</source>
        <translation>Applying the holographic varnish</translation>
    </message>
    <message>
        <source>QVL2_Manager_Outils_WizardHolo_MenuVarnishHolo_Text</source>
        <translation>Please define the number of cards to be printed (1-99)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Outils_WizardHolo_MenuVarnishHolo_Btn</source>
        <translation>Start applying the holographic varnish</translation>
    </message>
</context>
<context>
    <name>ScanOnlyWizard</name>
    <message>
        <source>Scanning wizard</source>
        <translation>Scanning wizard</translation>
    </message>
    <message>
        <source>This wizard will assist you step-by-step to scan a batch of preprinted cards</source>
        <translation>This wizard will assist you step-by-step to scan a batch of preprinted cards</translation>
    </message>
</context>
<context>
    <name>ScanningCards</name>
    <message>
        <source>Scanning operation</source>
        <translation>Scanning operation</translation>
    </message>
    <message>
        <source>1. Please, remove the blank cards from the feeder and insert the pre-printed cards to be scanned.</source>
        <translation>1. Please, remove the blank cards from the feeder and insert the pre-printed cards to be scanned.</translation>
    </message>
    <message>
        <source>2. Images will be stored in the following repository:</source>
        <translation>2. Images will be stored in the following repository:</translation>
    </message>
    <message>
        <source>3. Please specify the sides of the card to be saved:</source>
        <translation>3. Please specify the sides of the card to be saved:</translation>
    </message>
    <message>
        <source>4. Number of cards to scan (from 1 to 99):</source>
        <translation>4. Number of cards to scan (from 1 to 99):</translation>
    </message>
    <message>
        <source>Start scanning</source>
        <translation>Start scanning</translation>
    </message>
    <message>
        <source>Front / Back</source>
        <translation>Front / Back</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Front</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Please, select a directory for scanned images storage</source>
        <translation>Please, select a directory for scanned images storage</translation>
    </message>
    <message>
        <source>Scanner image directory error!</source>
        <translation>Scanner image directory error!</translation>
    </message>
    <message>
        <source>The specified directory for scanned images storage does not exist anymore!
Please, enter a valid directory path!</source>
        <translation>The specified directory for scanned images storage does not exist anymore!
Please, enter a valid directory path!</translation>
    </message>
    <message>
        <source>Feeder empty, please insert cards!</source>
        <translation>Feeder empty, please insert cards!</translation>
    </message>
    <message>
        <source>There are not enough cards to complete the scanning process!</source>
        <translation>There are not enough cards to complete the scanning process!</translation>
    </message>
</context>
<context>
    <name>ScanOnlyErrorDialogWidget</name>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>GenericSettingPage</name>
    <message>
        <source>Ribbon</source>
        <translation>Ribbon</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Card</translation>
    </message>
    <message>
        <source>Resolution and Speed</source>
        <translation>Resolution and Speed</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colors</translation>
    </message>
    <message>
        <source>No transfer areas</source>
        <translation>No-transfer areas</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Overlay</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Rewrite</translation>
    </message>
    <message>
        <source>UV</source>
        <translation>UV</translation>
    </message>
    <message>
        <source>Lamination</source>
        <translation>Lamination</translation>
    </message>
    <message>
        <source>Magnetic</source>
        <translation>Magnetic</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Security</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>Retransfert</source>
        <translation>Retransfer</translation>
    </message>
</context>
<context>
    <name>CardInputOutput</name>
    <message>
        <source>Card input / output</source>
        <translation>Card input / output</translation>
    </message>
    <message>
        <source>Card input</source>
        <translation>Card input</translation>
    </message>
    <message>
        <source>Card output</source>
        <translation>Card output</translation>
    </message>
    <message>
        <source>Card output in error</source>
        <translation>Card output in error</translation>
    </message>
    <message>
        <source>Unknown configuration</source>
        <translation>Unknown configuration</translation>
    </message>
    <message>
        <source>Last used configuration</source>
        <translation>Last used configuration</translation>
    </message>
    <message>
        <source>Printer feeder</source>
        <translation>Feeder</translation>
    </message>
    <message>
        <source>Automatic selection of the feeder</source>
        <translation>Automatic selection</translation>
    </message>
    <message>
        <source>Manual insertion</source>
        <translation>Manual insertion</translation>
    </message>
    <message>
        <source>Output hopper</source>
        <translation>Output hopper</translation>
    </message>
    <message>
        <source>Bezel</source>
        <translation>Bezel</translation>
    </message>
    <message>
        <source>Reject box</source>
        <translation>Reject box</translation>
    </message>
    <message>
        <source>Manual ejection</source>
        <translation>Manual ejection</translation>
    </message>
    <message>
        <source>Lower reject slot</source>
        <translation>Lower reject slot</translation>
    </message>
    <message>
        <source>Front side (F)</source>
        <translation>Front side (F)</translation>
    </message>
    <message>
        <source>Rear side (R)</source>
        <translation>Rear side (R)</translation>
    </message>
    <message>
        <source>Last printed side</source>
        <translation>Last printed side</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Front</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Card output side to show</source>
        <translation>Side to be proposed for card output</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Card_SpecificEjectionMode_Lbl</source>
        <translation>Activate the specific ejection mode for thin cards (+/- 10 mil)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Card_SpecificEjectionMode_Tooltip</source>
        <translation>This option activates a specific ejection mode to facilitate the ejection of thin cards (+/- 10 mil thickness) into the printer's output hopper.</translation>
    </message>
</context>
<context>
    <name>CardSize</name>
    <message>
        <source>JVRS2_Manager_PrinterSettings_Printing_Card_CardOptionsTitle</source>
        <translation>Card options</translation>
    </message>
    <message>
        <source>JVRS2_Manager_PrinterSettings_Printing_Card_CardFormatLbl</source>
        <translation>Card format</translation>
    </message>
    <message>
        <source>JVRS2_Manager_PrinterSettings_Printing_Card_CardFormatTooltip</source>
        <translation>When printing using the Jarvo Shelvo or Jarvo Visten software, the card format is not taken into account by the printer driver. It is applicable when printing via a third-party application.</translation>
    </message>
</context>
<context>
    <name>PrintingOptions</name>
    <message>
        <source>Printing options</source>
        <translation>Printing options</translation>
    </message>
    <message>
        <source>Card orientation</source>
        <translation>Card orientation</translation>
    </message>
    <message>
        <source>180 degrees card rotation</source>
        <translation>180 degrees card rotation</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Front</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Landscape</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Apply on front side</source>
        <translation>Apply on front side</translation>
    </message>
    <message>
        <source>Apply on back side</source>
        <translation>Apply on back side</translation>
    </message>
</context>
<context>
    <name>PrinterStandbyMode</name>
    <message>
        <source>Standby mode</source>
        <translation>Standby mode</translation>
    </message>
    <message>
        <source>Printer standby mode</source>
        <translation>Printer standby mode</translation>
    </message>
    <message>
        <source>Printer sleep mode</source>
        <translation>Printer sleep mode</translation>
    </message>
    <message>
        <source>Enable standby mode</source>
        <translation>Enable standby mode</translation>
    </message>
    <message>
        <source>Enable sleep mode</source>
        <translation>Enable sleep mode</translation>
    </message>
    <message>
        <source>after</source>
        <translation>after</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>This mode keeps the printer active in low-power mode and automatically restarts it for the next print job.</source>
        <translation>This mode keeps the printer active in low-power mode and automatically restarts it for the next print job.</translation>
    </message>
    <message>
        <source>This mode considerably reduces the printer's energy consumption. For the next print job, press the printer's ON/OFF button to restart it.</source>
        <translation>This mode considerably reduces the printer's energy consumption. For the next print job, press the printer's ON/OFF button to restart it.</translation>
    </message>
</context>
<context>
    <name>PrinterPage</name>
    <message>
        <source>The printer's sleep mode only starts when the software is closed.</source>
        <translation>The printer's sleep mode only starts when the software is closed.</translation>
    </message>
</context>
<context>
    <name>IpSettings</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_Lbl</source>
        <translation>IP settings</translation>
    </message>
    <message>
        <source>KVD2_Manager_Wizard_Network_IPAdressingType_Lbl</source>
        <translation>IP addressing type</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_DHCPLbl</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_StaticIPLbl</source>
        <translation>Static IP</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_IPAdressLbl</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_SubnetmaskLbl</source>
        <translation>Subnet mask</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_GatewayLbl</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_ApplyConfiguration</source>
        <translation>Apply network configuration</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_RefreshConfiguration</source>
        <translation>Refresh network configuration</translation>
    </message>
</context>
<context>
    <name>NetworkInfoWidget</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_MACAddressLbl</source>
        <translation>MAC address</translation>
    </message>
</context>
<context>
    <name>NetworkWizardLink</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WizardWidget_Lbl</source>
        <translation>Network wizard</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WizardLbl</source>
        <translation>Network installation wizard</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WizardBtn</source>
        <translation>Start the wizard</translation>
    </message>
</context>
<context>
    <name>FrontBackOptions</name>
    <message>
        <source>Front / Back options</source>
        <translation>Front / Back options</translation>
    </message>
    <message>
        <source>Front / Back printing</source>
        <translation>Front / Back printing</translation>
    </message>
    <message>
        <source>Enable dual side printing (Front / Back printing)</source>
        <translation>Enable dual side printing (Front / Back printing)</translation>
    </message>
    <message>
        <source>Front / Back combination</source>
        <translation>Front / Back combination</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Front</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>ScannedImageSettings</name>
    <message>
        <source>Image settings</source>
        <translation>Image settings</translation>
    </message>
    <message>
        <source>Image resolution</source>
        <translation>Image resolution</translation>
    </message>
    <message>
        <source>Image format</source>
        <translation>Image format</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Color mode</translation>
    </message>
    <message>
        <source>300 dpi</source>
        <translation>300 dpi</translation>
    </message>
    <message>
        <source>600 dpi</source>
        <translation>600 dpi</translation>
    </message>
    <message>
        <source>JPG</source>
        <translation>JPG</translation>
    </message>
    <message>
        <source>BMP</source>
        <translation>BMP</translation>
    </message>
    <message>
        <source>PNG</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Grayscale</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
</context>
<context>
    <name>ScannerSettings</name>
    <message>
        <source>Scanner settings</source>
        <translation>Scanner settings</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Length</translation>
    </message>
</context>
<context>
    <name>RibbonsDisplayer</name>
    <message>
        <source>Ribbons information</source>
        <translation>Ribbons information</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>Ribbon</translation>
    </message>
    <message>
        <source>Retransfer film</source>
        <translation>Retransfer film</translation>
    </message>
    <message>
        <source>(Front: %1 / Back: %2)</source>
        <translation>(Front: %1 / Back: %2)</translation>
    </message>
    <message>
        <source>(Front: %1)</source>
        <translation>(Front: %1)</translation>
    </message>
</context>
<context>
    <name>ResolutionPrintSpeed</name>
    <message>
        <source>Image resolution and optimization</source>
        <translation>Image resolution and optimization</translation>
    </message>
    <message>
        <source>Printing resolution</source>
        <translation>Printing resolution</translation>
    </message>
    <message>
        <source>Pre-smoothing</source>
        <translation>Pre-smoothing</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>260 dpi</source>
        <translation>260 dpi</translation>
    </message>
    <message>
        <source>300 dpi</source>
        <translation>300 dpi</translation>
    </message>
    <message>
        <source>600 dpi</source>
        <translation>600 dpi</translation>
    </message>
    <message>
        <source>1200 dpi</source>
        <translation>1200 dpi</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Defines the required printing resolution.
A high resolution provides superior printing quality but can slow down printing speed.</source>
        <translation>Defines the required printing resolution.
A high resolution provides superior printing quality but can slow down printing speed.</translation>
    </message>
    <message>
        <source>Note: 1200 dpi is only available for monochrome printing.</source>
        <translation>Note: 1200 dpi is only available for monochrome printing.</translation>
    </message>
    <message>
        <source>Applies pre-processing to the image (before extracting black dots) to improve image sharpness:</source>
        <translation>Applies pre-processing to the image (before extracting black dots) to improve image sharpness:</translation>
    </message>
    <message>
        <source>- Standard: Pre-processing applied once.</source>
        <translation>- Standard: Pre-processing applied once.</translation>
    </message>
    <message>
        <source>- None: No pre-processing applied.</source>
        <translation>- None: No pre-processing applied.</translation>
    </message>
    <message>
        <source>- Advanced: Pre-processing applied twice to optimise visual results.</source>
        <translation>- Advanced: Pre-processing applied twice to optimise visual results.</translation>
    </message>
    <message>
        <source>Applies processing to the image (after extracting black dots) to improve image sharpness:</source>
        <translation>Applies processing to the image (after extracting black dots) to improve image sharpness:</translation>
    </message>
    <message>
        <source>- Standard: Processing applied once.</source>
        <translation>- Standard: Processing applied once.</translation>
    </message>
    <message>
        <source>- None: No processing applied.</source>
        <translation>- None: No processing applied.</translation>
    </message>
    <message>
        <source>- Advanced: Processing applied twice to optimise visual rendering.</source>
        <translation>- Advanced: Processing applied twice to optimise visual rendering.</translation>
    </message>
</context>
<context>
    <name>OptimizationPage</name>
    <message>
        <source>The automatic card pre-loading option can be only activated if the "Card output" option in the "Card" menu is set to "Reject box".</source>
        <translation>The automatic card pre-loading option can be only activated if the "Card output" option in the "Card" menu is set to "Reject box".</translation>
    </message>
</context>
<context>
    <name>RibbonInformation</name>
    <message>
        <source>Ribbon information</source>
        <translation>Ribbon information</translation>
    </message>
    <message>
        <source>Ribbon selection</source>
        <translation>Ribbon selection</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Ribbon choice</source>
        <translation>Ribbon choice</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>Remaining capacity</source>
        <translation>Remaining capacity</translation>
    </message>
    <message>
        <source>Ribbon automatically detected by the printer</source>
        <translation>Ribbon automatically detected by the printer</translation>
    </message>
    <message>
        <source>Ribbon defined manually by the user</source>
        <translation>Ribbon defined manually by the user</translation>
    </message>
    <message>
        <source>Ribbon not detected</source>
        <translation>Ribbon not detected</translation>
    </message>
</context>
<context>
    <name>RibbonSynchronization</name>
    <message>
        <source>Ribbon synchronization</source>
        <translation>Ribbon synchronization</translation>
    </message>
    <message>
        <source>Automatic ribbon synchronization</source>
        <translation>Automatic ribbon synchronization</translation>
    </message>
    <message>
        <source>Disabling automatic ribbon synchronization can affect and deteriorate printing quality. However, you can reactivate the automatic sychronization of the ribbon at any time.</source>
        <translation>Disabling automatic ribbon synchronization can affect and deteriorate printing quality. However, you can reactivate the automatic synchronization of the ribbon at any time.</translation>
    </message>
</context>
<context>
    <name>WiFiConfig</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiCfg_Lbl</source>
        <translation>Wi-Fi configuration</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiFrecuency_Lbl</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiSecurity_Lbl</source>
        <translation>Security</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiMode_Lbl</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiCanal_Lbl</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiMode_AdHocLbl</source>
        <translation>Ad Hoc</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiMode_AccessPointLbl</source>
        <translation>Access Point</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiOn_Lbl</source>
        <translation>Wi-Fi enabled</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiOff_Lbl</source>
        <translation>Wi-Fi disabled</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_ApplyWiFi</source>
        <translation>Apply Wi-Fi configuration</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_RefreshWiFi</source>
        <translation>Refresh Wi-Fi configuration</translation>
    </message>
</context>
<context>
    <name>NetworkPage</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_PanelLbl%1</source>
        <translation>In the case of a network installation with multiple workstations connected to the printer, it is recommended to install the %1 in minimal mode.</translation>
    </message>
</context>
<context>
    <name>DigitalScrambling</name>
    <message>
        <source>Data used for printing (Digital Erasing)</source>
        <translation>Data used for printing (Digital Erasing)</translation>
    </message>
    <message>
        <source>Erase the data used for the printing job</source>
        <translation>Erase the data used for the printing job</translation>
    </message>
    <message>
        <source>Erases the data used for the print job to make sure it cannot be restored or reused.</source>
        <translation>Erases the data used for the print job to make sure it cannot be restored or reused.</translation>
    </message>
</context>
<context>
    <name>LisquelSecurity</name>
    <message>
        <source>Data printed on the ribbon (Lisquel)</source>
        <translation>Data printed on the ribbon (Lisquel)</translation>
    </message>
    <message>
        <source>Hide the data printed on the ribbon</source>
        <translation>Hide the data printed on the ribbon</translation>
    </message>
    <message>
        <source>Masks the data printed on the used ribbon to make it unreadable and unusable.</source>
        <translation>Masks the data printed on the used ribbon to make it unreadable and unusable.</translation>
    </message>
</context>
<context>
    <name>ResolutionControlWidget</name>
    <message>
        <source>Current resolution not compatible with Lisquel</source>
        <translation>Current resolution not compatible with Lisquel</translation>
    </message>
    <message>
        <source>Please note that the Lisquel feature is only compatible for 300 dpi resolution.
Activating the feature will switch the system to 300 dpi resolution.
Would you like to continue ? </source>
        <translation>Please note that the Lisquel feature is only compatible for 300 dpi resolution.
Activating the feature will switch the system to 300 dpi resolution.
Would you like to continue ? </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>MonochromeAdjustment</name>
    <message>
        <source>Monochrome hues</source>
        <translation>Monochrome hues</translation>
    </message>
    <message>
        <source>Colour design printing with monochrome ribbons: Applies a treatment that converts the colours of the image into monochrome and white shades to nuance the image's visual rendering.</source>
        <translation>Colour design printing with monochrome ribbons: Applies a treatment that converts the colours of the image into monochrome and white shades to nuance the image's visual rendering.</translation>
    </message>
    <message>
        <source>Monochrome and white</source>
        <translation>Monochrome and white</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Grayscale</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Dithering</translation>
    </message>
    <message>
        <source>Clustered dithering</source>
        <translation>Clustered dithering</translation>
    </message>
    <message>
        <source>Black resin adjustment</source>
        <translation>Black resin adjustment</translation>
    </message>
    <message>
        <source>Printing threshold of a printable point</source>
        <translation>Printing threshold of a printable point</translation>
    </message>
</context>
<context>
    <name>ShortPanels</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Printing_Colors_ShortPanelSettingsTitle</source>
        <translation>Short panel settings</translation>
    </message>
    <message>
        <source>Short panels application mode</source>
        <translation>Short panels application mode</translation>
    </message>
    <message>
        <source>Defines the application of colour panels:
- Automatic: Used to print as soon as a coloured dot is detected, even if it is not visible to the naked eye.
- Custom: Used to print from a user-defined starting dot.
- Disabled: Used to print from the start of the card.</source>
        <translation>Defines the application of colour panels:
- Automatic: Used to print as soon as a coloured dot is detected, even if it is not visible to the naked eye.
- Custom: Used to print from a user-defined starting dot.
- Disabled: Used to print from the start of the card.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Customized</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disabled</translation>
    </message>
    <message>
        <source>First color dot</source>
        <translation>First color dot</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixels</translation>
    </message>
</context>
<context>
    <name>UvOptimization</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisationOptionsWidget_Title</source>
        <translation>UV printing optimisation</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisationToggle_Lbl</source>
        <translation>Optimize UV printing by using 2 separate retransfer films</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisationToggle_Tooltip</source>
        <translation>This option offers better UV print quality (more intense UV) but consumes more retransfer film (1 retransfer film is dedicated to F panel printing).</translation>
    </message>
</context>
<context>
    <name>ButtonDiagWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_BottomFanTitle</source>
        <translation>Bottom fan</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_CardTransportBtn</source>
        <translation>Card transport</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_CardsFeederBtn</source>
        <translation>Cards feeder</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_FlipOverBtn</source>
        <translation>Flip-over</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_FlipOverRollersBtn</source>
        <translation>Flip-over rollers</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_FanBtn</source>
        <translation>Fan</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_PrintheadFanBtn</source>
        <translation>Printhead fan</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_HeatRollerBtn</source>
        <translation>Heat roller up and down</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_HeaterFanTitle</source>
        <translation>Heater fan</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_ManualFeederBtn</source>
        <translation>Manual feeder</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_MediumFanBtn</source>
        <translation>Medium fans</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_RibbonRotationBrakeTitle</source>
        <translation>Film rotation brake</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_RotationRibbonBtn</source>
        <translation>Rotation ribbon</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_RibbonRotationPullTitle</source>
        <translation>Film rotation pull</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_TopFanTitle</source>
        <translation>Top fan</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_UpAndDownBtn</source>
        <translation>Print head up and down</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_AllSensorsBtn</source>
        <translation>All sensors</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_BlackMarkTitle</source>
        <translation>Black mark</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_UpAndDownBtn</source>
        <translation>Up and down</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_CardExitTitle</source>
        <translation>Card exit</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_CardsFeederBtn</source>
        <translation>Cards feeder</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_FlipCardExitTitle</source>
        <translation>Flip card exit</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_CardTransportBtn</source>
        <translation>Card transport</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_ClearTransportBtn</source>
        <translation>Clear film transport</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_ColorBtn</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_ContactPositionBtn</source>
        <translation>Contact station position</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_CoverBtn</source>
        <translation>Cover</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_FeederOpenBtn</source>
        <translation>Feeder open</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_FeederPositionBtn</source>
        <translation>Feeder position</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_FlipOverBtn</source>
        <translation>Flip-over</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_FullHopperBtn</source>
        <translation>Full hopper</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_LockBtn</source>
        <translation>Lock key</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_LowCardBtn</source>
        <translation>Low-card feeder</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_MagPositionBtn</source>
        <translation>Magnetic head position</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_ManualFeederBtn</source>
        <translation>Manual feeder</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_RejectBoxBtn</source>
        <translation>Reject box</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_RotationRibbonBtn</source>
        <translation>Rotation ribbon</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransportTitle</source>
        <translation>Card transport</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransport_RunBtn</source>
        <translation>Run test</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsDialogWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CloseCover_ModalText</source>
        <translation>Please close the printer cover before running the test.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RemoveCard_ModalText</source>
        <translation>Please remove the cards from the printer feeder and close the printer cover before running the test.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_CloseLateralDoor_ModalText</source>
        <translation>Please close the laminator lateral door before running the test.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_RemoveFilmModalText</source>
        <translation>Please remove the lamination film and close the lamination module cover before running the test.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RemoveRibbon_ModalText</source>
        <translation>Please remove the ribbon and close the printer cover before running the test.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_FeedFeeder_ModalText</source>
        <translation>Please insert cards in the printer feeder and close the printer cover before running the test.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RemoveCardW47_ModalText</source>
        <translation>In order to run the test correctly, please:
1. Start with cards in the printer feeder.
2. Wait for the LED to flash before removing the cards from the printer feeder.
3. Wait for the LED to flash again to put the cards back in the printer feeder.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_InsertClear_ModalText</source>
        <translation>Please insert a cassette with retransfer film into the printer before running the test.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_InsertColorRibbon_ModalText</source>
        <translation>Please check that there is a color ribbon in the printer and close the printer cover before running the test.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_OpenCoverW47_ModalText</source>
        <translation>In order to run the test correctly, please:
1. Start by closing the printer cover.
2. Wait for the LED to flash before opening the printer cover.
3. Wait for LED to flash again to close the printer cover.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_OpenCover_ModalText</source>
        <translation>Please open the printer cover before running the test.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RemoveHopperCard_ModalText</source>
        <translation>Please remove the cards from the hopper before running the test.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_OpenCoverModalText</source>
        <translation>Please open and close the lamination module cover before running the test.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_FeedFeeder_MinCardNumber_ModalText</source>
        <translation>Please insert 30 cards (PVC 30 MIL) in the printer feeder and close the printer cover before running the test.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RejectBox_ModalText</source>
        <translation>Please insert 15 cards in the reject box before running the test.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_InsertRibbon_ModalText</source>
        <translation>Please check that there is a ribbon in the printer and close the printer cover before running the test.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransport_ModalText</source>
        <translation>Please make sure to have enough cards in the feeder before starting the test</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransportIfLaminator_ModalText</source>
        <translation>If a lamination module is associated, please close the laminator lateral door before running the test.</translation>
    </message>
</context>
<context>
    <name>CardTransportation</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransportTitle</source>
        <translation>Card transport</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransport_SpinBoxLbl</source>
        <translation>Number of cards to insert</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransport_ToggleLbl</source>
        <translation>Test with flip over</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_MotorsTitle</source>
        <translation>Motors</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_SensorsTitle</source>
        <translation>Sensor adjustments</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_PrinterStatusResetBtn</source>
        <translation>Printer status reset</translation>
    </message>
</context>
<context>
    <name>PowerSupplyWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_PowerSupplyTitle</source>
        <translation>Power supply</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_PowerSupply_VoltageLbl</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_PowerSupply_VoltsLbl</source>
        <translation>Volts</translation>
    </message>
</context>
<context>
    <name>PrnViewerWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_PRNSelectionLbl</source>
        <translation>PRN file selection:</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_PageLbl</source>
        <translation>Page</translation>
    </message>
</context>
<context>
    <name>PrnFaceViewerWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_ViewFullImageLbl</source>
        <translation>View full image</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_ViewSplittedImageLbl</source>
        <translation>View split image</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_SaveImageLbl</source>
        <translation>Save image</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_SaveSelectedImageLbl</source>
        <translation>Save selected image</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_SaveAllImageLbl</source>
        <translation>Save all images</translation>
    </message>
</context>
<context>
    <name>PrnRadioButton</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_ColorYMCLbl</source>
        <translation>Color (YMC)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_BlackLbl</source>
        <translation>Black (K)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_Overlay1stPanelLbl</source>
        <translation>Overlay - 1st panel (O)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_Overlay2ndPanelLbl</source>
        <translation>Overlay - 2nd panel (O)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_UVLbl</source>
        <translation>UV (F)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_NoTransferAreasLbl</source>
        <translation>No-transfer areas (I)</translation>
    </message>
</context>
<context>
    <name>OffsetSpinBox</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_StartPositionX_SpinBoxLbl</source>
        <translation>Print start position</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_StartPositionY_SpinBoxLbl</source>
        <translation>Print start position</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_NbrHorizontalLines_SpinBoxLbl</source>
        <translation>Number of horizontal lines</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_NbrVerticalLines_SpinBoxLbl</source>
        <translation>Number of vertical lines</translation>
    </message>
</context>
<context>
    <name>PrintTestsCard</name>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCardsTitle</source>
        <translation>Test cards</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_GraphicalTestCardLbl</source>
        <translation>Graphical test card</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_TechnicalTestCardLbl</source>
        <translation>Technical test card</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_PrintBtn</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_CopiesLbl</source>
        <translation>Copies</translation>
    </message>
</context>
<context>
    <name>SparedAreasWidget</name>
    <message>
        <source>Models to apply for spared areas</source>
        <translation>Models to apply for spared areas</translation>
    </message>
    <message>
        <source>Customization of the areas to be spared for overlay application</source>
        <translation>Customization of the areas to be spared for overlay application</translation>
    </message>
    <message>
        <source>Definition of no-transfer areas</source>
        <translation>Definition of no-transfer areas</translation>
    </message>
    <message>
        <source>Customization of no transfer areas</source>
        <translation>Customization of no-transfer areas</translation>
    </message>
    <message>
        <source>No areas</source>
        <translation>No areas</translation>
    </message>
    <message>
        <source>Magnetic band</source>
        <translation>Magnetic band</translation>
    </message>
    <message>
        <source>Smart card (AFNOR)</source>
        <translation>Smart card (AFNOR)</translation>
    </message>
    <message>
        <source>Smart card (ISO)</source>
        <translation>Smart card (ISO)</translation>
    </message>
    <message>
        <source>Custom areas</source>
        <translation>Custom areas</translation>
    </message>
</context>
<context>
    <name>NoTransferAreas</name>
    <message>
        <source>No transfer areas</source>
        <translation>No-transfer areas</translation>
    </message>
</context>
<context>
    <name>FilmInformation</name>
    <message>
        <source>Retransfer film information</source>
        <translation>Retransfer film information</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>Remaining capacity</source>
        <translation>Remaining capacity</translation>
    </message>
    <message>
        <source>Film not detected</source>
        <translation>Film not detected</translation>
    </message>
</context>
<context>
    <name>RetransferHeating</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Retransfer_RetransferOptimization</source>
        <translation>Retransfer optimization</translation>
    </message>
    <message>
        <source>Hold-to-heat time before standby</source>
        <translation>Retransfer heat retention time before standby</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
</context>
<context>
    <name>DualDeposite</name>
    <message>
        <source>Use of retransfer films</source>
        <translation>Dual application retransfer film</translation>
    </message>
    <message>
        <source>This option allows to apply 2 retransfer films to increase the card's durability, but consumes more retransfer films (option available depending on ribbon types used).</source>
        <translation>This option allows to apply 2 retransfer films to increase the card's durability, but consumes more retransfer films (option available depending on ribbon types used).</translation>
    </message>
    <message>
        <source>Apply 2 retransfer films to the card to increase durability</source>
        <translation>Apply 2 retransfer films to the card to increase durability</translation>
    </message>
</context>
<context>
    <name>RetransfertSettings</name>
    <message>
        <source>Card type &amp; retransfer configuration</source>
        <translation>Card type &amp; retransfer configuration</translation>
    </message>
    <message>
        <source>Card type</source>
        <translation>Card type</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Speed (Front)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Speed (Back)</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Save as new configuration ...</source>
        <translation>Save as new configuration ...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>EmptyOkCancelButton</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>RTCustomNameEdit</name>
    <message>
        <source>Card type</source>
        <translation>Card type</translation>
    </message>
    <message>
        <source>Invalid Name</source>
        <translation>Invalid Name</translation>
    </message>
</context>
<context>
    <name>ConfirmDeleteCustomRT</name>
    <message>
        <source>Confirm custom card type deletion?</source>
        <translation>Confirm custom card type deletion?</translation>
    </message>
</context>
<context>
    <name>RTCustomProfilsMax</name>
    <message>
        <source>The maximum number of custom profiles has been reached. Please delete or modify an existing profile.</source>
        <translation>The maximum number of custom profiles has been reached. Please delete or modify an existing profile.</translation>
    </message>
</context>
<context>
    <name>RewritePrintingMode</name>
    <message>
        <source>Rewrite printing mode</source>
        <translation>Rewrite printing mode</translation>
    </message>
    <message>
        <source>Write only</source>
        <translation>Write only</translation>
    </message>
    <message>
        <source>Erase/Write</source>
        <translation>Erase/Write</translation>
    </message>
</context>
<context>
    <name>RewriteSpeedTemp</name>
    <message>
        <source>Speed and temperature</source>
        <translation>Speed and temperature</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Printing</translation>
    </message>
    <message>
        <source>Erasure</source>
        <translation>Erasure</translation>
    </message>
</context>
<context>
    <name>RewritableAreas</name>
    <message>
        <source>Rewritable areas</source>
        <translation>Rewritable areas</translation>
    </message>
    <message>
        <source>Rewritable areas choice</source>
        <translation>Rewritable areas choice</translation>
    </message>
    <message>
        <source>Entire surface</source>
        <translation>Entire surface</translation>
    </message>
    <message>
        <source>Customized areas</source>
        <translation>Customized areas</translation>
    </message>
    <message>
        <source>Customized rewritable areas</source>
        <translation>Customized rewritable areas</translation>
    </message>
</context>
<context>
    <name>LaminationInfo</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>Ribbon</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Overlay</translation>
    </message>
    <message>
        <source>Lamination film</source>
        <translation>Lamination film</translation>
    </message>
    <message>
        <source>Apply the first patch on the front side</source>
        <translation>Apply the first patch on the front side</translation>
    </message>
    <message>
        <source>Clear Patch 1.0mil</source>
        <translation>Clear Patch 1.0mil</translation>
    </message>
    <message>
        <source>Generic Holo Patch 1.0 Mil</source>
        <translation>Generic Holo Patch 1.0 Mil</translation>
    </message>
    <message>
        <source>Clear Smart Cut Patch 1.0 Mil</source>
        <translation>Clear Smart Cut Patch 1.0 Mil</translation>
    </message>
    <message>
        <source>Clear Mag Cut Patch 1.0 Mil</source>
        <translation>Clear Mag Cut Patch 1.0 Mil</translation>
    </message>
    <message>
        <source>Clear Patch 0.5 Mil</source>
        <translation>Clear Patch 0.5 Mil</translation>
    </message>
    <message>
        <source>Generic Holo Patch 0.6 Mil</source>
        <translation>Generic Holo Patch 0.6 Mil</translation>
    </message>
    <message>
        <source>Clear Smart Cut Patch 0.5 Mil</source>
        <translation>Clear Smart Cut Patch 0.5 Mil</translation>
    </message>
    <message>
        <source>Clear Mag Cut Patch 0.5 Mil</source>
        <translation>Clear Mag Cut Patch 0.5 Mil</translation>
    </message>
    <message>
        <source>Generic Holo Continuous</source>
        <translation>Generic Holo Continuous</translation>
    </message>
    <message>
        <source>Clear Varnish</source>
        <translation>Clear Varnish</translation>
    </message>
    <message>
        <source>Alt. Smart/Full 1.0 Mil</source>
        <translation>Alt. Smart/Full 1.0 Mil</translation>
    </message>
    <message>
        <source>Alt. Smart/Mag 1.0 Mil</source>
        <translation>Alt. Smart/Mag 1.0 Mil</translation>
    </message>
    <message>
        <source>Alt Full/Mag 1.0 Mil</source>
        <translation>Alt Full/Mag 1.0 Mil</translation>
    </message>
    <message>
        <source>Alt Full 0.6 Mil Gen Holo</source>
        <translation>Alt Full 0.6 Mil Gen Holo</translation>
    </message>
    <message>
        <source>Alt Generic Holo Varnish</source>
        <translation>Alt Generic Holo Varnish</translation>
    </message>
</context>
<context>
    <name>LaminationLinks</name>
    <message>
        <source>Links to other lamination module features</source>
        <translation>Links to other lamination module features</translation>
    </message>
    <message>
        <source>Cleaning wizard</source>
        <translation>Cleaning wizard</translation>
    </message>
    <message>
        <source>Laminating wizard only</source>
        <translation>Laminating wizard only</translation>
    </message>
    <message>
        <source>Firmware update wizard</source>
        <translation>Firmware update wizard</translation>
    </message>
</context>
<context>
    <name>LaminationParameters</name>
    <message>
        <source>Lamination parameters</source>
        <translation>Lamination parameters</translation>
    </message>
    <message>
        <source>Film position</source>
        <translation>Film position</translation>
    </message>
    <message>
        <source>Parallel mode</source>
        <translation>Parallel mode</translation>
    </message>
    <message>
        <source>Parallel mode can be used when a printer and a lamination module are connected to each other. A new card is printed as soon as the previous one is fed into the lamination module, optimising production, particularly when printing card batches.</source>
        <translation>Parallel mode can be used when a printer and a lamination module are connected to each other. A new card is printed as soon as the previous one is fed into the lamination module, optimising production, particularly when printing card batches.</translation>
    </message>
    <message>
        <source>Enable parallel mode</source>
        <translation>Enable parallel mode</translation>
    </message>
</context>
<context>
    <name>LaminationSettings</name>
    <message>
        <source>Lamination settings</source>
        <translation>Lamination settings</translation>
    </message>
    <message>
        <source>Card type</source>
        <translation>Card type</translation>
    </message>
    <message>
        <source>Lamination mode</source>
        <translation>Lamination mode</translation>
    </message>
    <message>
        <source>Save as new configuration ...</source>
        <translation>Save as new configuration ...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Speed and temperature</source>
        <translation>Speed and temperature</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Front</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>No lamination</source>
        <translation>No lamination</translation>
    </message>
    <message>
        <source>Front side lamination</source>
        <translation>Front side lamination</translation>
    </message>
    <message>
        <source>Front side lamination + flip</source>
        <translation>Front side lamination + flip</translation>
    </message>
    <message>
        <source>Back side lamination</source>
        <translation>Back side lamination</translation>
    </message>
    <message>
        <source>Back side lamination + flip</source>
        <translation>Back side lamination + flip</translation>
    </message>
    <message>
        <source>Front side + back side lamination</source>
        <translation>Front side + back side lamination</translation>
    </message>
    <message>
        <source>Back side + front side lamination</source>
        <translation>Back side + front side lamination</translation>
    </message>
</context>
<context>
    <name>LaminationEdit</name>
    <message>
        <source>Card type</source>
        <translation>Card type</translation>
    </message>
</context>
<context>
    <name>OverlayContrast</name>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>Overlay contrast</source>
        <translation>Overlay contrast</translation>
    </message>
</context>
<context>
    <name>OverlayApplication</name>
    <message>
        <source>Overlay application</source>
        <translation>Overlay application</translation>
    </message>
    <message>
        <source>Overlay application areas and/or effects to be applied</source>
        <translation>Overlay application areas and/or effects to be applied</translation>
    </message>
    <message>
        <source>No overlay</source>
        <translation>No overlay</translation>
    </message>
    <message>
        <source>Entire surface</source>
        <translation>Entire surface</translation>
    </message>
    <message>
        <source>Areas to be spared</source>
        <translation>Areas to be spared</translation>
    </message>
    <message>
        <source>UV effect</source>
        <translation>UV effect</translation>
    </message>
    <message>
        <source>Defines the application of the overlay (protective layer) to the card:</source>
        <translation>Defines the application of the overlay (protective layer) to the card:</translation>
    </message>
    <message>
        <source>- No overlay: No protective overlay is applied to the card (faster card wear).</source>
        <translation>- No overlay: No protective overlay is applied to the card (faster card wear).</translation>
    </message>
    <message>
        <source>- Entire surface: Overlay applied to the entire surface of the card.</source>
        <translation>- Entire surface: Overlay applied to the entire surface of the card.</translation>
    </message>
    <message>
        <source>- Areas to be spared: Overlay applied to the card, except on areas to be spared.</source>
        <translation>- Areas to be spared: Overlay applied to the card, except on areas to be spared.</translation>
    </message>
    <message>
        <source>- UV effect: Overlay applied to the card, except on areas defined to produce a UV effect.</source>
        <translation>- UV effect: Overlay applied to the card, except on areas defined to produce a UV effect.</translation>
    </message>
</context>
<context>
    <name>MagTrackSettings</name>
    <message>
        <source>Tracks settings</source>
        <translation>Tracks settings</translation>
    </message>
    <message>
        <source>Automatic detection of encoding formats</source>
        <translation>Automatic detection of encoding formats</translation>
    </message>
    <message>
        <source>Track 1</source>
        <translation>Track 1</translation>
    </message>
    <message>
        <source>Track 2</source>
        <translation>Track 2</translation>
    </message>
    <message>
        <source>Track 3</source>
        <translation>Track 3</translation>
    </message>
</context>
<context>
    <name>Coercivity</name>
    <message>
        <source>Coercivity</source>
        <translation>Coercivity</translation>
    </message>
    <message>
        <source>Last used configuration</source>
        <translation>Last used configuration</translation>
    </message>
    <message>
        <source>LoCo (Low Coercivity)</source>
        <translation>LoCo (Low Coercivity)</translation>
    </message>
    <message>
        <source>HiCo (High Coercivity)</source>
        <translation>HiCo (High Coercivity)</translation>
    </message>
</context>
<context>
    <name>ReadWriteToolPanel</name>
    <message>
        <source>This wizard allows to erase rewritable cards (Rewrite) in order for example to perform tests or erase a batch of rewritable cards. The settings used by the wizard are those defined in the Rewrite settings menu.</source>
        <translation>This wizard allows to erase rewritable cards (Rewrite) in order for example to perform tests or erase a batch of rewritable cards. The settings used by the wizard are those defined in the Rewrite settings menu.</translation>
    </message>
    <message>
        <source>Start the Rewrite erasing wizard</source>
        <translation>Start the Rewrite erasing wizard</translation>
    </message>
</context>
<context>
    <name>LaminationToolPanel</name>
    <message>
        <source>This wizard allows to laminate cards without printing them (in order for example to perform tests or print a batch of pre-printed cards). The settings used by the wizard are those defined in the lamination settings menu.</source>
        <translation>This wizard allows to laminate cards without printing them (in order for example to perform tests or print a batch of pre-printed cards). The settings used by the wizard are those defined in the lamination settings menu.</translation>
    </message>
    <message>
        <source>Start the lamination-only wizard</source>
        <translation>Start the lamination-only wizard</translation>
    </message>
</context>
<context>
    <name>ScanOnlyToolPanel</name>
    <message>
        <source>This wizard allows you to scan pre-printed cards, for example to scan and save images from a batch of pre-printed cards. By default, the settings used by the wizard are those defined in the scanner settings menu</source>
        <translation>This wizard allows you to scan pre-printed cards, for example to scan and save images from a batch of pre-printed cards. By default, the settings used by the wizard are those defined in the scanner settings menu</translation>
    </message>
    <message>
        <source>Start the scanning wizard</source>
        <translation>Start the scanning wizard</translation>
    </message>
</context>
<context>
    <name>HoloToolPanel</name>
    <message>
        <source>QVL2_Manager_Tools_WizardHoloLaunch_Text</source>
        <translation>This wizard allows you to add holograms to a batch of pre-printed cards by applying a varnish to the card (without using a lamination module).
This protects the card against any attempts at counterfeiting by incorporating security features.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tools_WizardHoloLaunch_Button</source>
        <translation>Start the holographic printing wizard</translation>
    </message>
</context>
<context>
    <name>LaminationPage</name>
    <message>
        <source>Lamination module 1</source>
        <translation>Lamination module 1</translation>
    </message>
    <message>
        <source>Lamination module 2</source>
        <translation>Lamination module 2</translation>
    </message>
</context>
<context>
    <name>AutomaticUpdateDialogWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Install</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>Software updates</translation>
    </message>
</context>
<context>
    <name>CleaningWidget</name>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 cards</translation>
    </message>
    <message>
        <source>Advanced cleaning</source>
        <translation>Advanced cleaning</translation>
    </message>
    <message>
        <source>Next cleaning in</source>
        <translation>Next cleaning in</translation>
    </message>
    <message>
        <source>Total cards printed:</source>
        <translation>Total cards printed:</translation>
    </message>
</context>
<context>
    <name>ColorAdjustment</name>
    <message>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrast</translation>
    </message>
</context>
<context>
    <name>CustomTextOptions</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>Printer</source>
        <translation>Printer</translation>
    </message>
</context>
<context>
    <name>GenericHelpPage</name>
    <message>
        <source>Cleaning</source>
        <translation>Cleaning</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Documentation and videos</source>
        <translation>Documentation and videos</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Event log</translation>
    </message>
    <message>
        <source>Print head replacement</source>
        <translation>Print head replacement</translation>
    </message>
    <message>
        <source>Software versions</source>
        <translation>Software versions</translation>
    </message>
</context>
<context>
    <name>KitShowcase</name>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Card output</source>
        <translation>Card output</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Front</translation>
    </message>
</context>
<context>
    <name>LaminatinonProductInfo</name>
    <message>
        <source>Remaining capacity</source>
        <translation>Remaining capacity</translation>
    </message>
</context>
<context>
    <name>Lamination1Settings</name>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
</context>
<context>
    <name>LaminatorCleaning</name>
    <message>
        <source>%1 cards</source>
        <translation>%1 cards</translation>
    </message>
    <message>
        <source>Next cleaning in</source>
        <translation>Next cleaning in</translation>
    </message>
</context>
<context>
    <name>MagTrackSettings</name>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsDialogWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsTab</name>
    <message>
        <source>Lamination module 1</source>
        <translation>Lamination module 1</translation>
    </message>
    <message>
        <source>Lamination module 2</source>
        <translation>Lamination module 2</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Printer</translation>
    </message>
</context>
<context>
    <name>MoreInfosWidget</name>
    <message>
        <source>Cleaning</source>
        <translation>Cleaning</translation>
    </message>
</context>
<context>
    <name>NetworkWidget</name>
    <message>
        <source>Network installation</source>
        <translation>Network installation</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to install your printer on the network</source>
        <translation>This wizard will assist you step by step to install your printer on the network</translation>
    </message>
</context>
<context>
    <name>NuvProgressWidget</name>
    <message>
        <source>Printing in progress, please wait.</source>
        <translation>Printing in progress, please wait.</translation>
    </message>
    <message>
        <source>Processing in progress, please wait.</source>
        <translation>Processing in progress, please wait.</translation>
    </message>
</context>
<context>
    <name>NuvToolTipBubbleWidget</name>
    <message>
        <source>- Advanced: Pre-processing applied twice to optimise visual results.</source>
        <translation>- Advanced: Pre-processing applied twice to optimise visual results.</translation>
    </message>
    <message>
        <source>- Advanced: Processing applied twice to optimise visual rendering.</source>
        <translation>- Advanced: Processing applied twice to optimise visual rendering.</translation>
    </message>
    <message>
        <source>- Areas to be spared: Overlay applied to the card, except on areas to be spared.</source>
        <translation>- Areas to be spared: Overlay applied to the card, except on areas to be spared.</translation>
    </message>
    <message>
        <source>- Entire surface: Overlay applied to the entire surface of the card.</source>
        <translation>- Entire surface: Overlay applied to the entire surface of the card.</translation>
    </message>
    <message>
        <source>- No overlay: No protective overlay is applied to the card (faster card wear).</source>
        <translation>- No overlay: No protective overlay is applied to the card (faster card wear).</translation>
    </message>
    <message>
        <source>- None: No pre-processing applied.</source>
        <translation>- None: No pre-processing applied.</translation>
    </message>
    <message>
        <source>- None: No processing applied.</source>
        <translation>- None: No processing applied.</translation>
    </message>
    <message>
        <source>- Standard: Pre-processing applied once.</source>
        <translation>- Standard: Pre-processing applied once.</translation>
    </message>
    <message>
        <source>- Standard: Processing applied once.</source>
        <translation>- Standard: Processing applied once.</translation>
    </message>
    <message>
        <source>- UV effect: Overlay applied to the card, except on areas defined to produce a UV effect.</source>
        <translation>- UV effect: Overlay applied to the card, except on areas defined to produce a UV effect.</translation>
    </message>
    <message>
        <source>Applies pre-processing to the image (before extracting black dots) to improve image sharpness:</source>
        <translation>Applies pre-processing to the image (before extracting black dots) to improve image sharpness:</translation>
    </message>
    <message>
        <source>Applies processing to the image (after extracting black dots) to improve image sharpness:</source>
        <translation>Applies processing to the image (after extracting black dots) to improve image sharpness:</translation>
    </message>
    <message>
        <source>Colour design printing with monochrome ribbons: Applies a treatment that converts the colours of the image into monochrome and white shades to nuance the image's visual rendering.</source>
        <translation>Colour design printing with monochrome ribbons: Applies a treatment that converts the colours of the image into monochrome and white shades to nuance the image's visual rendering.</translation>
    </message>
    <message>
        <source>Defines the application of colour panels:
- Automatic: Used to print as soon as a coloured dot is detected, even if it is not visible to the naked eye.
- Custom: Used to print from a user-defined starting dot.
- Disabled: Used to print from the start of the card.</source>
        <translation>Defines the application of colour panels:
- Automatic: Used to print as soon as a coloured dot is detected, even if it is not visible to the naked eye.
- Custom: Used to print from a user-defined starting dot.
- Disabled: Used to print from the start of the card.</translation>
    </message>
    <message>
        <source>Defines the application of the overlay (protective layer) to the card:</source>
        <translation>Defines the application of the overlay (protective layer) to the card:</translation>
    </message>
    <message>
        <source>Defines the required printing resolution.
A high resolution provides superior printing quality but can slow down printing speed.</source>
        <translation>Defines the required printing resolution.
A high resolution provides superior printing quality but can slow down printing speed.</translation>
    </message>
    <message>
        <source>Erases the data used for the print job to make sure it cannot be restored or reused.</source>
        <translation>Erases the data used for the print job to make sure it cannot be restored or reused.</translation>
    </message>
    <message>
        <source>For all printers.
Note: for wireless printers, Wi-Fi configuration must be carried out beforehand.</source>
        <translation>For all printers.
Note: for wireless printers, Wi-Fi configuration must be carried out beforehand.</translation>
    </message>
    <message>
        <source>Masks the data printed on the used ribbon to make it unreadable and unusable.</source>
        <translation>Masks the data printed on the used ribbon to make it unreadable and unusable.</translation>
    </message>
    <message>
        <source>Note: 1200 dpi is only available for monochrome printing.</source>
        <translation>Note: 1200 dpi is only available for monochrome printing.</translation>
    </message>
    <message>
        <source>Only for printers equipped with a Wi-Fi module:
- Step 1: Configuration of Wi-Fi settings.
- Step 2: Fixed IP or DHCP network installation</source>
        <translation>Only for printers equipped with a Wi-Fi module:
- Step 1: Configuration of Wi-Fi settings.
- Step 2: Fixed IP or DHCP network installation</translation>
    </message>
    <message>
        <source>Optimises card production flow:
- Standard: Good balance between printing time and quality (default setting).
- Fast: Reduced and optimised printing time, but potential impact on printing quality.</source>
        <translation>Optimises card production flow:
- Standard: Good balance between printing time and quality (default setting).
- Fast: Reduced and optimised printing time, but potential impact on printing quality.</translation>
    </message>
    <message>
        <source>Optimises printing time by adjusting print speed (monochrome ribbons only).</source>
        <translation>Optimises printing time by adjusting print speed (monochrome ribbons only).</translation>
    </message>
    <message>
        <source>Optimises printing time by pre-loading cards in the printer once the previous one is printed.</source>
        <translation>Optimises printing time by pre-loading cards in the printer once the previous one is printed.</translation>
    </message>
    <message>
        <source>Parallel mode can be used when a printer and a lamination module are connected to each other. A new card is printed as soon as the previous one is fed into the lamination module, optimising production, particularly when printing card batches.</source>
        <translation>Parallel mode can be used when a printer and a lamination module are connected to each other. A new card is printed as soon as the previous one is fed into the lamination module, optimising production, particularly when printing card batches.</translation>
    </message>
    <message>
        <source>This mode considerably reduces the printer's energy consumption. For the next print job, press the printer's ON/OFF button to restart it.</source>
        <translation>This mode considerably reduces the printer's energy consumption. For the next print job, press the printer's ON/OFF button to restart it.</translation>
    </message>
    <message>
        <source>This mode keeps the printer active in low-power mode and automatically restarts it for the next print job.</source>
        <translation>This mode keeps the printer active in low-power mode and automatically restarts it for the next print job.</translation>
    </message>
    <message>
        <source>This option allows to apply 2 retransfer films to increase the card's durability, but consumes more retransfer films (option available depending on ribbon types used).</source>
        <translation>This option allows to apply 2 retransfer films to increase the card's durability, but consumes more retransfer films (option available depending on ribbon types used).</translation>
    </message>
</context>
<context>
    <name>ParamsWidget</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PermissionsCheck</name>
    <message>
        <source>Add me to the group</source>
        <translation>Add me to the group</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Log out and log back in</source>
        <translation>Log out and log back in</translation>
    </message>
    <message>
        <source>The group counts from the next login: log out and log back in, then start the manager again.</source>
        <translation>The group counts from the next login: log out and log back in, then start the manager again.</translation>
    </message>
    <message>
        <source>The user %1 is now in the group %2.</source>
        <translation>The user %1 is now in the group %2.</translation>
    </message>
</context>
<context>
    <name>PopUp</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
</context>
<context>
    <name>PopUpManager</name>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Now</translation>
    </message>
</context>
<context>
    <name>PreparePrinterWiFi</name>
    <message>
        <source>Make sure that the printer is switched on before starting this wizard.</source>
        <translation>Make sure that the printer is switched on before starting this wizard.</translation>
    </message>
</context>
<context>
    <name>PrinterProductInfoPage</name>
    <message>
        <source>Lamination module 1</source>
        <translation>Lamination module 1</translation>
    </message>
    <message>
        <source>Lamination module 2</source>
        <translation>Lamination module 2</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>Retransfer film</source>
        <translation>Retransfer film</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>Ribbon</translation>
    </message>
</context>
<context>
    <name>PrinterProductInfoWidget</name>
    <message>
        <source>LCD</source>
        <translation>LCD</translation>
    </message>
    <message>
        <source>Lisquel</source>
        <translation>Lisquel</translation>
    </message>
    <message>
        <source>Mechanical / Electro mechanical lock</source>
        <translation>Mechanical / Electro mechanical lock</translation>
    </message>
    <message>
        <source>Printer model</source>
        <translation>Printer model</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Remaining capacity</source>
        <translation>Remaining capacity</translation>
    </message>
    <message>
        <source>Ribbon not detected</source>
        <translation>Ribbon not detected</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>SettingsCentralWidget</name>
    <message>
        <source>Card</source>
        <translation>Card</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colors</translation>
    </message>
    <message>
        <source>Lamination</source>
        <translation>Lamination</translation>
    </message>
    <message>
        <source>Lamination module</source>
        <translation>Lamination module</translation>
    </message>
    <message>
        <source>Magnetic</source>
        <translation>Magnetic</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Overlay</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Printing</translation>
    </message>
    <message>
        <source>Resolution and Speed</source>
        <translation>Resolution and Speed</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Rewrite</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>Ribbon</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Security</translation>
    </message>
    <message>
        <source>UV</source>
        <translation>UV</translation>
    </message>
</context>
<context>
    <name>SystemUpToDateDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Software updates</translation>
    </message>
    <message>
        <source>Your system is up-to-date.</source>
        <translation>Your system is up-to-date.</translation>
    </message>
</context>
<context>
    <name>UpdatePopUp</name>
    <message>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
</context>
<context>
    <name>VideosWidget</name>
    <message>
        <source>Advanced cleaning</source>
        <translation>Advanced cleaning</translation>
    </message>
</context>
<context>
    <name>WarnDialogWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>wizardtest::TestStep</name>
    <message>
        <source>Do not disconnect the USB or power cable from the printer during the operation</source>
        <translation>Do not disconnect the USB or power cable from the printer during the operation</translation>
    </message>
</context>
<context>
    <name>BlackAdjustment</name>
    <message>
        <source>Allows you to define how black items are printed:
- Composite black (YMC panels): All black items (outside custom areas) are printed by combining the yellow, magenta and cyan panels.
- Real black (K panel): All black items (outside custom areas) are printed with the black panel.</source>
        <translation>Allows you to define how black items are printed:
- Composite black (YMC panels): All black items (outside custom areas) are printed by combining the yellow, magenta and cyan panels.
- Real black (K panel): All black items (outside custom areas) are printed with the black panel.</translation>
    </message>
    <message>
        <source>Black elements printing</source>
        <translation>Black elements printing</translation>
    </message>
    <message>
        <source>Composite black (YMC panels)</source>
        <translation>Composite black (YMC panels)</translation>
    </message>
    <message>
        <source>Real black (K panel)</source>
        <translation>Real black (K panel)</translation>
    </message>
</context>
<context>
    <name>NuvToolTipBubbleWidget</name>
    <message>
        <source>Allows you to define how black items are printed:
- Composite black (YMC panels): All black items (outside custom areas) are printed by combining the yellow, magenta and cyan panels.
- Real black (K panel): All black items (outside custom areas) are printed with the black panel.</source>
        <translation>Allows you to define how black items are printed:
- Composite black (YMC panels): All black items (outside custom areas) are printed by combining the yellow, magenta and cyan panels.
- Real black (K panel): All black items (outside custom areas) are printed with the black panel.</translation>
    </message>
    <message>
        <source>Advanced cleaning is recommended to thoroughly clean all transport rollers.</source>
        <translation>Advanced cleaning is recommended to thoroughly clean all transport rollers.</translation>
    </message>
    <message>
        <source>Regular cleaning ensures optimal print quality and preserves the printer's warranty.</source>
        <translation>Regular cleaning ensures optimal print quality and preserves the printer's warranty.</translation>
    </message>
    <message>
        <source>Regular cleaning ensures optimal print quality.</source>
        <translation>Regular cleaning ensures optimal print quality.</translation>
    </message>
    <message>
        <source>The lamination module must be cleaned at every advanced cleaning of the printer (approximately every 5000 cards).</source>
        <translation>The lamination module must be cleaned at every advanced cleaning of the printer (approximately every 5000 cards).</translation>
    </message>
    <message>
        <source>0 keeps it awake.</source>
        <translation>0 keeps it awake.</translation>
    </message>
    <message>
        <source>Disabling automatic ribbon synchronization can affect and deteriorate printing quality. However, you can reactivate the automatic sychronization of the ribbon at any time.</source>
        <translation>Disabling automatic ribbon synchronization can affect and deteriorate printing quality. However, you can reactivate the automatic sychronization of the ribbon at any time.</translation>
    </message>
    <message>
        <source>Minutes without a job before the printer sleeps.</source>
        <translation>Minutes without a job before the printer sleeps.</translation>
    </message>
</context>
<context>
    <name>CardSize</name>
    <message>
        <source>Long card 120 x 50 mm</source>
        <translation>Long card 120 x 50 mm</translation>
    </message>
    <message>
        <source>Long card 150 x 50 mm</source>
        <translation>Long card 150 x 50 mm</translation>
    </message>
</context>
<context>
    <name>CentralWidget</name>
    <message>
        <source>Add a printer</source>
        <translation>Add a printer</translation>
    </message>
    <message>
        <source>Connect your printer to a USB port</source>
        <translation>Connect your printer to a USB port</translation>
    </message>
</context>
<context>
    <name>CleaningWidget</name>
    <message>
        <source>Advanced cleaning is recommended to thoroughly clean all transport rollers.</source>
        <translation>Advanced cleaning is recommended to thoroughly clean all transport rollers.</translation>
    </message>
    <message>
        <source>Cleaning cycle not respected and not in accordance with the manufacturer's warranty</source>
        <translation>Cleaning cycle not respected and not in accordance with the manufacturer's warranty</translation>
    </message>
    <message>
        <source>Cleaning cycle respected and in accordance with the manufacturer's warranty</source>
        <translation>Cleaning cycle respected and in accordance with the manufacturer's warranty</translation>
    </message>
    <message>
        <source>Number of cleanings performed: %1</source>
        <translation>Number of cleanings performed: %1</translation>
    </message>
    <message>
        <source>Regular cleaning</source>
        <translation>Regular cleaning</translation>
    </message>
    <message>
        <source>Regular cleaning ensures optimal print quality and preserves the printer's warranty.</source>
        <translation>Regular cleaning ensures optimal print quality and preserves the printer's warranty.</translation>
    </message>
    <message>
        <source>Regular cleaning ensures optimal print quality.</source>
        <translation>Regular cleaning ensures optimal print quality.</translation>
    </message>
    <message>
        <source>Start cleaning</source>
        <translation>Start cleaning</translation>
    </message>
    <message>
        <source>View the cleaning assistance video</source>
        <translation>View the cleaning assistance video</translation>
    </message>
</context>
<context>
    <name>LaminatorCleaning</name>
    <message>
        <source>Number of cleanings performed: %1</source>
        <translation>Number of cleanings performed: %1</translation>
    </message>
    <message>
        <source>Start cleaning</source>
        <translation>Start cleaning</translation>
    </message>
    <message>
        <source>The lamination module must be cleaned at every advanced cleaning of the printer (approximately every 5000 cards).</source>
        <translation>The lamination module must be cleaned at every advanced cleaning of the printer (approximately every 5000 cards).</translation>
    </message>
</context>
<context>
    <name>VideosWidget</name>
    <message>
        <source>Regular cleaning</source>
        <translation>Regular cleaning</translation>
    </message>
    <message>
        <source>LCD usage</source>
        <translation>LCD usage</translation>
    </message>
    <message>
        <source>Other videos</source>
        <translation>Other videos</translation>
    </message>
    <message>
        <source>Ribbons / Cards installation</source>
        <translation>Ribbons / Cards installation</translation>
    </message>
</context>
<context>
    <name>ColorAdjustment</name>
    <message>
        <source>Adjusting the settings per panel</source>
        <translation>Adjusting the settings per panel</translation>
    </message>
    <message>
        <source>Cyan (C)</source>
        <translation>Cyan (C)</translation>
    </message>
    <message>
        <source>Global (YMC)</source>
        <translation>Global (YMC)</translation>
    </message>
    <message>
        <source>Magenta (M)</source>
        <translation>Magenta (M)</translation>
    </message>
    <message>
        <source>Yellow (Y)</source>
        <translation>Yellow (Y)</translation>
    </message>
</context>
<context>
    <name>CustomTextOptions</name>
    <message>
        <source>Custom text</source>
        <translation>Custom text</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
</context>
<context>
    <name>DocumentationWidget</name>
    <message>
        <source>Consumables</source>
        <translation>Consumables</translation>
    </message>
    <message>
        <source>Documents and manuals</source>
        <translation>Documents and manuals</translation>
    </message>
    <message>
        <source>Quick Start Guide</source>
        <translation>Quick Start Guide</translation>
    </message>
</context>
<context>
    <name>InstallWizardPage</name>
    <message>
        <source>%1 cannot be installed with this version of the manager.</source>
        <translation>%1 cannot be installed with this version of the manager.</translation>
    </message>
    <message>
        <source>Check that the printer is on and connected, then try again.</source>
        <translation>Check that the printer is on and connected, then try again.</translation>
    </message>
    <message>
        <source>Installation finished</source>
        <translation>Installation finished</translation>
    </message>
    <message>
        <source>Open the cover</source>
        <translation>Open the cover</translation>
    </message>
    <message>
        <source>Open the cover of %1 and take the ribbon out before you go on.</source>
        <translation>Open the cover of %1 and take the ribbon out before you go on.</translation>
    </message>
    <message>
        <source>The connection to the printer was lost during the transfer. Retry to send the firmware again, or cancel to keep the current one.</source>
        <translation>The connection to the printer was lost during the transfer. Retry to send the firmware again, or cancel to keep the current one.</translation>
    </message>
    <message>
        <source>The firmware could not be sent</source>
        <translation>The firmware could not be sent</translation>
    </message>
    <message>
        <source>The printer %1 is installed and ready to print.</source>
        <translation>The printer %1 is installed and ready to print.</translation>
    </message>
    <message>
        <source>The printer does not answer</source>
        <translation>The printer does not answer</translation>
    </message>
    <message>
        <source>The printer is not supported</source>
        <translation>The printer is not supported</translation>
    </message>
</context>
<context>
    <name>LaminatinonProductInfo</name>
    <message>
        <source>Default back speed</source>
        <translation>Default back speed</translation>
    </message>
    <message>
        <source>Default front speed</source>
        <translation>Default front speed</translation>
    </message>
    <message>
        <source>Default temperature</source>
        <translation>Default temperature</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Film capacity</source>
        <translation>Film capacity</translation>
    </message>
    <message>
        <source>Film code</source>
        <translation>Film code</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Units</translation>
    </message>
    <message>
        <source>°C, inch/s</source>
        <translation>°C, inch/s</translation>
    </message>
    <message>
        <source>°C, mm/s</source>
        <translation>°C, mm/s</translation>
    </message>
    <message>
        <source>°F, inch/s</source>
        <translation>°F, inch/s</translation>
    </message>
    <message>
        <source>°F, mm/s</source>
        <translation>°F, mm/s</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Film capacity</source>
        <translation>Film capacity</translation>
    </message>
    <message>
        <source>Film code</source>
        <translation>Film code</translation>
    </message>
    <message>
        <source>%1% (%2 prints)</source>
        <translation>%1% (%2 prints)</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>Designation</translation>
    </message>
    <message>
        <source>Film zone</source>
        <translation>Film zone</translation>
    </message>
    <message>
        <source>Lot number</source>
        <translation>Lot number</translation>
    </message>
    <message>
        <source>Ribbon capacity</source>
        <translation>Ribbon capacity</translation>
    </message>
    <message>
        <source>Ribbon code</source>
        <translation>Ribbon code</translation>
    </message>
    <message>
        <source>Ribbon zone</source>
        <translation>Ribbon zone</translation>
    </message>
    <message>
        <source>Serial number (S/N)</source>
        <translation>Serial number (S/N)</translation>
    </message>
</context>
<context>
    <name>MoreInfosWidget</name>
    <message>
        <source>Printer details</source>
        <translation>Printer details</translation>
    </message>
</context>
<context>
    <name>NavPanWidget</name>
    <message>
        <source>Assistance &amp;&amp; Maintenance</source>
        <translation>Assistance &amp;&amp; Maintenance</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Printer settings</source>
        <translation>Printer settings</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Tools</translation>
    </message>
</context>
<context>
    <name>NuvCustomAreasWidget</name>
    <message>
        <source>Add a text region</source>
        <translation>Add a text region</translation>
    </message>
    <message>
        <source>Black panel text is printed inside these regions only.</source>
        <translation>Black panel text is printed inside these regions only.</translation>
    </message>
</context>
<context>
    <name>NuvProgressWidget</name>
    <message>
        <source>Checking for updates...</source>
        <translation>Checking for updates...</translation>
    </message>
    <message>
        <source>Printing the test card...</source>
        <translation>Printing the test card...</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionInfo</name>
    <message>
        <source>Check for updates</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>Computer name</source>
        <translation>Computer name</translation>
    </message>
    <message>
        <source>Copyrights &amp; Licenses</source>
        <translation>Copyrights &amp; Licenses</translation>
    </message>
    <message>
        <source>LCD firmware version</source>
        <translation>LCD firmware version</translation>
    </message>
    <message>
        <source>LCD graphics resources</source>
        <translation>LCD graphics resources</translation>
    </message>
    <message>
        <source>Lamination module 1 firmware</source>
        <translation>Lamination module 1 firmware</translation>
    </message>
    <message>
        <source>Lamination module 2 firmware</source>
        <translation>Lamination module 2 firmware</translation>
    </message>
    <message>
        <source>Nuvara Velora Suite 2</source>
        <translation>Nuvara Velora Suite 2</translation>
    </message>
    <message>
        <source>Operating system</source>
        <translation>Operating system</translation>
    </message>
    <message>
        <source>Printer firmware version</source>
        <translation>Printer firmware version</translation>
    </message>
    <message>
        <source>Scanner firmware</source>
        <translation>Scanner firmware</translation>
    </message>
    <message>
        <source>Start the update wizard</source>
        <translation>Start the update wizard</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>NuvaraContactWidget</name>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>Website support</source>
        <translation>Website support</translation>
    </message>
</context>
<context>
    <name>ParamsWidget</name>
    <message>
        <source>Restore default settings</source>
        <translation>Restore default settings</translation>
    </message>
    <message>
        <source>The parameter file could not be written.</source>
        <translation>The parameter file could not be written.</translation>
    </message>
</context>
<context>
    <name>PreparePrinterWiFi</name>
    <message>
        <source>Do not disconnect the USB or power cable from the printer during the operation.</source>
        <translation>Do not disconnect the USB or power cable from the printer during the operation.</translation>
    </message>
</context>
<context>
    <name>PrinterDetailsWidget</name>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Firmware version: %1</source>
        <translation>Firmware version: %1</translation>
    </message>
    <message>
        <source>Installed options</source>
        <translation>Installed options</translation>
    </message>
    <message>
        <source>Interface: %1</source>
        <translation>Interface: %1</translation>
    </message>
    <message>
        <source>Printer informations</source>
        <translation>Printer information</translation>
    </message>
    <message>
        <source>Serial number: %1</source>
        <translation>Serial number: %1</translation>
    </message>
    <message>
        <source>Total cards printed: %1</source>
        <translation>Total cards printed: %1</translation>
    </message>
</context>
<context>
    <name>PrinterProductInfoWidget</name>
    <message>
        <source>Contact encoding station</source>
        <translation>Contact encoding station</translation>
    </message>
    <message>
        <source>Contactless encoding station</source>
        <translation>Contactless encoding station</translation>
    </message>
    <message>
        <source>Dual side activation module (flip)</source>
        <translation>Dual side activation module (flip)</translation>
    </message>
    <message>
        <source>Magnetic encoding station</source>
        <translation>Magnetic encoding station</translation>
    </message>
    <message>
        <source>Printer ID card</source>
        <translation>Printer ID card</translation>
    </message>
    <message>
        <source>Printer Serial Number (S/N)</source>
        <translation>Printer Serial Number (S/N)</translation>
    </message>
    <message>
        <source>Printer name</source>
        <translation>Printer name</translation>
    </message>
    <message>
        <source>Printer zone</source>
        <translation>Printer zone</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
</context>
<context>
    <name>PrinterSupervision</name>
    <message>
        <source>Printer not supervised</source>
        <translation>Printer not supervised</translation>
    </message>
    <message>
        <source>Printer supervised</source>
        <translation>Printer supervised</translation>
    </message>
    <message>
        <source>Printer supervision</source>
        <translation>Printer supervision</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Running</translation>
    </message>
    <message>
        <source>Start service</source>
        <translation>Start service</translation>
    </message>
    <message>
        <source>Start supervision</source>
        <translation>Start supervision</translation>
    </message>
    <message>
        <source>Stop service</source>
        <translation>Stop service</translation>
    </message>
    <message>
        <source>Stop supervision</source>
        <translation>Stop supervision</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>Supervision service</source>
        <translation>Supervision service</translation>
    </message>
</context>
<context>
    <name>RibbonProductInfo</name>
    <message>
        <source>Color ribbon</source>
        <translation>Color ribbon</translation>
    </message>
    <message>
        <source>Monochrome ribbon</source>
        <translation>Monochrome ribbon</translation>
    </message>
</context>
<context>
    <name>SettingsCentralWidget</name>
    <message>
        <source>Display advanced settings</source>
        <translation>Display advanced settings</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Encoding</translation>
    </message>
</context>
<context>
    <name>TitleWidget</name>
    <message>
        <source>User preferences</source>
        <translation>User preferences</translation>
    </message>
</context>
<context>
    <name>UserPreferencesWidget</name>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Enable notifications</source>
        <translation>Enable notifications</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>Help (F1)</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Nederlands</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Polski</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Português</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Türkçe</source>
        <translation>Türkçe</translation>
    </message>
</context>
<context>
    <name>WarnDialogWidget</name>
    <message>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <source>Restore default settings?</source>
        <translation>Restore default settings?</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Ribbon information</source>
        <translation>Ribbon information</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionInfo</name>
    <message>
        <source>Software versions</source>
        <translation>Software versions</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>Available software/firmware new version(s)</source>
        <translation>Available software/firmware new version(s)</translation>
    </message>
    <message>
        <source>Discover update details and enjoy this full automatic update process by pressing "Update" button below</source>
        <translation>Discover update details and enjoy this full automatic update process by pressing "Update" button below</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>Software updates</translation>
    </message>
</context>
<context>
    <name>DocumentationWidget</name>
    <message>
        <source>Documentation</source>
        <translation>Documentation</translation>
    </message>
</context>
<context>
    <name>VideosWidget</name>
    <message>
        <source>How-To videos</source>
        <translation>How-To videos</translation>
    </message>
</context>
<context>
    <name>LaminatorCleaning</name>
    <message>
        <source>Laminator cleaning</source>
        <translation>Laminator cleaning</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Film information</source>
        <translation>Film information</translation>
    </message>
</context>
<context>
    <name>LaminatinonProductInfo</name>
    <message>
        <source>Lamination film information</source>
        <translation>Lamination film information</translation>
    </message>
</context>
<context>
    <name>NetworkInfoWidget</name>
    <message>
        <source>Hostname</source>
        <translation>Hostname</translation>
    </message>
</context>
<context>
    <name>IpSettings</name>
    <message>
        <source>Multicast</source>
        <translation>Multicast</translation>
    </message>
</context>
<context>
    <name>UVOptions</name>
    <message>
        <source>Globe</source>
        <translation>Globe</translation>
    </message>
    <message>
        <source>Security 1</source>
        <translation>Security 1</translation>
    </message>
    <message>
        <source>Security 2</source>
        <translation>Security 2</translation>
    </message>
    <message>
        <source>Government</source>
        <translation>Government</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Education</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Health</translation>
    </message>
</context>
<context>
    <name>ColorPresets</name>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Intense colors</source>
        <translation>Intense colors</translation>
    </message>
    <message>
        <source>Color harmony</source>
        <translation>Color harmony</translation>
    </message>
    <message>
        <source>Solid colors</source>
        <translation>Solid colors</translation>
    </message>
    <message>
        <source>Grey shades</source>
        <translation>Grey shades</translation>
    </message>
    <message>
        <source>ID picture</source>
        <translation>ID picture</translation>
    </message>
    <message>
        <source>ID picture (Adobe)</source>
        <translation>ID picture (Adobe)</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionInfo</name>
    <message>
        <source>%1 (build %2) - %3</source>
        <translation>%1 (build %2) - %3</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>LCD</source>
        <translation>LCD</translation>
    </message>
    <message>
        <source>LCD resources</source>
        <translation>LCD resources</translation>
    </message>
    <message>
        <source>Laminator 1</source>
        <translation>Lamination module 1</translation>
    </message>
    <message>
        <source>Laminator 2</source>
        <translation>Lamination module 2</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
</context>
</TS>
