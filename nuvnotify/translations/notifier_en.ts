<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AutomaticUpdateDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Software updates</translation>
    </message>
    <message>
        <source>Available update(s) for following component(s):</source>
        <translation>Available updates for following components:</translation>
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
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CommonTranslate</name>
    <message>
        <source>GEN_Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>GEN_Discover</source>
        <translation>Discover now</translation>
    </message>
    <message>
        <source>GEN_Postpone</source>
        <translation>Remind me later</translation>
    </message>
    <message>
        <source>GEN_Ignore</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>GEN_Exit</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>PopUp</name>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>PopUpManager</name>
    <message>
        <source>hour(s)</source>
        <translation>hour(s)</translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>minute(s)</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Now</translation>
    </message>
    <message>
        <source>%n %2 ago</source>
        <translation>%n %2 ago</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>SystemTrayIconManager</name>
    <message>
        <source>Open %1</source>
        <translation>Open %1</translation>
    </message>
    <message>
        <source>Network installation wizard</source>
        <translation>Network installation wizard</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>This action will make quick access to the "%1" application unavailable until the next reopening of the application.</source>
        <translation>This action will make quick access to the "%1" application unavailable until the next reopening of the application.</translation>
    </message>
    <message>
        <source>Are you sure you want to close and exit the application?</source>
        <translation>Are you sure you want to close and exit the application?</translation>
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
    <name>TutoManager</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_Popup_DiscoverTitle</source>
        <translation>New feature available!</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_Popup_DiscoverLbl</source>
        <translation>New options to improve colour rendering are now available.&lt;br&gt;Discover them and start using them today!</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverTitle</source>
        <translation>Your card printer is ready</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverSubtitle</source>
        <translation>Discover its full potential !</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverLbl%1</source>
        <translation>In this tutorial, discover the printer driver interface and learn how to easily use the main features of your printer %1.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Now</translation>
    </message>
</context>
<context>
    <name>TutoPopUp</name>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverTitle</source>
        <translation>Your card printer is ready</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverSubtitle</source>
        <translation>Discover its full potential !</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverLbl%1</source>
        <translation>In this tutorial, discover the printer driver interface and learn how to easily use the main features of your printer %1.</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>Software updates</source>
        <translation>Software updates</translation>
    </message>
    <message>
        <source>Available software/firmware new version(s)</source>
        <translation>Available software/firmware new version(s)</translation>
    </message>
    <message>
        <source>Discover update details and enjoy this full automatic update process by pressing "Update" button below</source>
        <translation>Discover update details and enjoy this full automatic update process by pressing "Update" button below</translation>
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
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>Please do not disconnect your printer(s) during update process!</source>
        <translation>Please do not disconnect the printer during the update process!</translation>
    </message>
    <message>
        <source>Laminator 1</source>
        <translation>Lamination module 1</translation>
    </message>
    <message>
        <source>Laminator 2</source>
        <translation>Lamination module 2</translation>
    </message>
</context>
<context>
    <name>InstallStatusDialogWidget</name>
    <message>
        <source>Error(s) occured during update process:</source>
        <translation>Error(s) occurred during update process:</translation>
    </message>
    <message>
        <source>Following components were successfully updated:</source>
        <translation>Following components have been successfully installed:</translation>
    </message>
</context>
<context>
    <name>PrinterUpdateDetails</name>
    <message>
        <source>LCD graphics firmware:</source>
        <translation>Firmware resources LCD graphics:</translation>
    </message>
    <message>
        <source>Laminator 1 firmware:</source>
        <translation>Lamination module 1 firmware:</translation>
    </message>
    <message>
        <source>Laminator 2 firmware:</source>
        <translation>Lamination module 2 firmware:</translation>
    </message>
</context>
<context>
    <name>Globals</name>
    <message>
        <source>Ready</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Cover open</source>
        <translation>Cover open</translation>
    </message>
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
        <source>Printer busy</source>
        <translation>Printer busy</translation>
    </message>
    <message>
        <source>You cannot print while the printer is busy. Please wait or click on "Cancel".</source>
        <translation>You cannot print while the printer is busy. Please wait or click on "Cancel".</translation>
    </message>
    <message>
        <source>System failure</source>
        <translation>Communication problem with the printer</translation>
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
        <source>The lamination module has encountered a temperature error.</source>
        <translation>An error has been encountered during the temperature adjustment process of the lamination module. Please wait for temperature adjustement. If the problem persists, please contact your reseller.</translation>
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
        <source>Retransfert film close to the end</source>
        <translation>Retransfer film close to the end</translation>
    </message>
    <message>
        <source>Retransfert film close to the end. Please arrange for replacement.</source>
        <translation>Retransfer film close to the end. Please arrange for replacement.</translation>
    </message>
    <message>
        <source>Retransfert film not identified</source>
        <translation>Retransfer film not identified</translation>
    </message>
    <message>
        <source>Retransfer film identification impossible. Please contact your reseller.</source>
        <translation>Retransfer film identification impossible. Please Contact your reseller.</translation>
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
        <translation>Ribbon close to the end. Please arrange for replacement.</translation>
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
        <source>Retransfert film not valid</source>
        <translation>Retransfer film not valid</translation>
    </message>
    <message>
        <source>Compatibility problem between retransfert film and printer. Please contact your reseller.</source>
        <translation>Compatibility problem between retransfer film and printer. Please contact your reseller.</translation>
    </message>
    <message>
        <source>Compatibility problem between retransfert film and printer. Less than 50 printouts remaining. Please contact your reseller.</source>
        <translation>Compatibility problem between retransfer film and printer. Less than 50 printouts remaining. Please contact your reseller.</translation>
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
        <source>Retransfert film end</source>
        <translation>Retransfer film end</translation>
    </message>
    <message>
        <source>Retransfert film, please replace by a new one.</source>
        <translation>Retransfer film, please replace by a new one.</translation>
    </message>
    <message>
        <source>Retransfert film incompatible with this printer model</source>
        <translation>Retransfer film incompatible with this printer model</translation>
    </message>
    <message>
        <source>The retransfert film inserted cannot work with this printer model.</source>
        <translation>The retransfer film inserted cannot work with this printer model.</translation>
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
        <source>No retransfert film</source>
        <translation>No retransfer film</translation>
    </message>
    <message>
        <source>Replace the retransfert film.</source>
        <translation>Replace the retransfer film.</translation>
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
        <translation>Ribbon completed, please insert a new ribbon.</translation>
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
        <source>Retransfert film installed is incompatible with settings</source>
        <translation>Retransfer film installed is incompatible with settings</translation>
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
        <source>Retransfert film problem</source>
        <translation>Retransfer film problem</translation>
    </message>
    <message>
        <source>The retransfert film is cut.</source>
        <translation>The retransfer film is cut.</translation>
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
        <source>QVL2_Notifier_Laminator_Cleaning_Title</source>
        <translation>Cleaning of lamination module required</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Laminator_Cleaning_Msg</source>
        <translation>Your lamination module needs to be cleaned.</translation>
    </message>
    <message>
        <source>HLMS2_Notifier_RibbonCloseEnd_Text%1</source>
        <translation>Ribbon close to the end. Please arrange for replacement.
Discover %1here&lt;/a&gt; why it is important to use genuine Holma ribbons.</translation>
    </message>
    <message>
        <source>HLMS2_Notifier_RibbonCompleted_Text%1</source>
        <translation>Ribbon completed, please insert a new ribbon.
Discover %1here&lt;/a&gt; why it is important to use genuine Holma ribbons.</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>%1 firmware version %2 (%3) downloading...</source>
        <translation>%1 firmware version %2 (%3) downloading...</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>Software updates</translation>
    </message>
</context>
<context>
    <name>InstallStatusDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Software updates</translation>
    </message>
</context>
<context>
    <name>PrinterUpdateDetails</name>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>LCD firmware:</source>
        <translation>LCD firmware:</translation>
    </message>
    <message>
        <source>Printer firmware:</source>
        <translation>Printer firmware:</translation>
    </message>
    <message>
        <source>Scanner firmware:</source>
        <translation>Scanner firmware:</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>%1 version %2 downloading...</source>
        <translation>%1 version %2 downloading...</translation>
    </message>
    <message>
        <source>%1 version %2 installing...</source>
        <translation>%1 version %2 installing...</translation>
    </message>
    <message>
        <source>%1 firmware version %2 (%3) installing...</source>
        <translation>%1 firmware version %2 (%3) installing...</translation>
    </message>
    <message>
        <source>LCD</source>
        <translation>LCD</translation>
    </message>
    <message>
        <source>LCD resources</source>
        <translation>LCD resources</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
</context>
</TS>
