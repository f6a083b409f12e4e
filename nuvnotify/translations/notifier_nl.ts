<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AutomaticUpdateDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Software-updates</translation>
    </message>
    <message>
        <source>Available update(s) for following component(s):</source>
        <translation>Beschikbare updates voor de volgende onderdelen:</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>Nu ontdekken</translation>
    </message>
    <message>
        <source>GEN_Postpone</source>
        <translation>Later herinneren</translation>
    </message>
    <message>
        <source>GEN_Ignore</source>
        <translation>Negeren</translation>
    </message>
    <message>
        <source>GEN_Exit</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>PopUp</name>
    <message>
        <source>Retry</source>
        <translation>Opnieuw</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>uur</translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>min.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>%n %2 ago</source>
        <translation>%n %2 geleden</translation>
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
        <translation>%1 openen</translation>
    </message>
    <message>
        <source>Network installation wizard</source>
        <translation>Wizard voor netwerkinstallatie</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>This action will make quick access to the "%1" application unavailable until the next reopening of the application.</source>
        <translation>Met deze actie is snelle toegang tot de toepassing "%1" niet meer beschikbaar totdat de toepassing opnieuw wordt geopend.</translation>
    </message>
    <message>
        <source>Are you sure you want to close and exit the application?</source>
        <translation>Weet u zeker dat u de toepassing wilt afsluiten?</translation>
    </message>
</context>
<context>
    <name>SystemUpToDateDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Software-updates</translation>
    </message>
    <message>
        <source>Your system is up-to-date.</source>
        <translation>Uw systeem is up-to-date.</translation>
    </message>
</context>
<context>
    <name>TutoManager</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_Popup_DiscoverTitle</source>
        <translation>Nieuwe functie beschikbaar!</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_Popup_DiscoverLbl</source>
        <translation>Er zijn nu nieuwe opties beschikbaar om de kleurweergave te verbeteren.&lt;br&gt;Ontdek ze en gebruik ze vandaag nog!</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverTitle</source>
        <translation>Uw kaartprinter is gereed</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverSubtitle</source>
        <translation>Ontdek alle mogelijkheden!</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverLbl%1</source>
        <translation>Ontdek in deze zelfstudie de interface van het printerstuurprogramma en leer hoe u eenvoudig de belangrijkste functies van uw printer %1 gebruikt.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Nu</translation>
    </message>
</context>
<context>
    <name>TutoPopUp</name>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverTitle</source>
        <translation>Uw kaartprinter is gereed</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverSubtitle</source>
        <translation>Ontdek alle mogelijkheden!</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverLbl%1</source>
        <translation>Ontdek in deze zelfstudie de interface van het printerstuurprogramma en leer hoe u eenvoudig de belangrijkste functies van uw printer %1 gebruikt.</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>Software updates</source>
        <translation>Software-updates</translation>
    </message>
    <message>
        <source>Available software/firmware new version(s)</source>
        <translation>Nieuwe software-/firmwareversie(s) beschikbaar</translation>
    </message>
    <message>
        <source>Discover update details and enjoy this full automatic update process by pressing "Update" button below</source>
        <translation>Bekijk de details van de update en profiteer van het volledig automatische updateproces door hieronder op de knop "Bijwerken" te klikken</translation>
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
        <translation>Bijwerken</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>Please do not disconnect your printer(s) during update process!</source>
        <translation>Koppel de printer niet los tijdens het bijwerken!</translation>
    </message>
    <message>
        <source>Laminator 1</source>
        <translation>Lamineermodule 1</translation>
    </message>
    <message>
        <source>Laminator 2</source>
        <translation>Lamineermodule 2</translation>
    </message>
</context>
<context>
    <name>InstallStatusDialogWidget</name>
    <message>
        <source>Error(s) occured during update process:</source>
        <translation>Er zijn fouten opgetreden tijdens het bijwerken van de software:</translation>
    </message>
    <message>
        <source>Following components were successfully updated:</source>
        <translation>De volgende onderdelen zijn geïnstalleerd:</translation>
    </message>
</context>
<context>
    <name>PrinterUpdateDetails</name>
    <message>
        <source>LCD graphics firmware:</source>
        <translation>Firmwarebronnen LCD-afbeeldingen:</translation>
    </message>
    <message>
        <source>Laminator 1 firmware:</source>
        <translation>Firmware van lamineermodule 1:</translation>
    </message>
    <message>
        <source>Laminator 2 firmware:</source>
        <translation>Firmware van lamineermodule 2:</translation>
    </message>
</context>
<context>
    <name>Globals</name>
    <message>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Cover open</source>
        <translation>Klep open</translation>
    </message>
    <message>
        <source>Printer offline</source>
        <translation>Printer is offline</translation>
    </message>
    <message>
        <source>Check your printer connections (USB, Ethernet and power cables).</source>
        <translation>Controleer de aansluitingen van uw printer (USB-, Ethernet- en voedingskabel).</translation>
    </message>
    <message>
        <source>Device management initialization not complete</source>
        <translation>Initialisatie van apparaatbeheer niet voltooid</translation>
    </message>
    <message>
        <source>Please wait or click on "Cancel".</source>
        <translation>Wacht of klik op "Annuleren".</translation>
    </message>
    <message>
        <source>Status disabled - Printer online</source>
        <translation>Status uitgeschakeld - printer online</translation>
    </message>
    <message>
        <source>Not supervised by %1</source>
        <translation>Niet bewaakt door %1</translation>
    </message>
    <message>
        <source>Printer busy</source>
        <translation>Printer bezet</translation>
    </message>
    <message>
        <source>You cannot print while the printer is busy. Please wait or click on "Cancel".</source>
        <translation>U kunt niet afdrukken terwijl de printer bezet is. Wacht of klik op "Annuleren".</translation>
    </message>
    <message>
        <source>System failure</source>
        <translation>Communicatieprobleem met de printer</translation>
    </message>
    <message>
        <source>Lamination module cleaning in progress</source>
        <translation>Reiniging van lamineermodule bezig</translation>
    </message>
    <message>
        <source>Adjusting lamination module temperature</source>
        <translation>Temperatuur van lamineermodule wordt aangepast</translation>
    </message>
    <message>
        <source>Lamination module temperature adjustment in progress. Please wait.</source>
        <translation>De temperatuur van de lamineermodule wordt aangepast. Even geduld.</translation>
    </message>
    <message>
        <source>Lamination module firmware update in progress</source>
        <translation>Firmware-update van lamineermodule bezig</translation>
    </message>
    <message>
        <source>Lamination module film close to the end</source>
        <translation>Film van lamineermodule bijna op</translation>
    </message>
    <message>
        <source>Lamination module film close to the end. Please arrange for replacement.</source>
        <translation>Film van lamineermodule bijna op. Zorg voor vervanging.</translation>
    </message>
    <message>
        <source>Lamination module film not recognized</source>
        <translation>Film van lamineermodule niet herkend</translation>
    </message>
    <message>
        <source>Lamination module film not recognised. Please contact your reseller.</source>
        <translation>Film van lamineermodule niet herkend. Neem contact op met uw leverancier.</translation>
    </message>
    <message>
        <source>Lamination in progress</source>
        <translation>Lamineren bezig</translation>
    </message>
    <message>
        <source>Lamination module door open</source>
        <translation>Deur van lamineermodule open</translation>
    </message>
    <message>
        <source>Lamination module door open. Please close the lamination module door.</source>
        <translation>Deur van lamineermodule open. Sluit de deur van de lamineermodule.</translation>
    </message>
    <message>
        <source>Lamination module output jammed</source>
        <translation>Uitvoer van lamineermodule vastgelopen</translation>
    </message>
    <message>
        <source>The lamination output is jammed. Please remove cards and retry.</source>
        <translation>De uitvoer van de lamineermodule is vastgelopen. Verwijder de kaarten en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Lamination module film completed</source>
        <translation>Film van lamineermodule op</translation>
    </message>
    <message>
        <source>Lamination module film completed. Please replace the film.</source>
        <translation>Film van lamineermodule op. Vervang de film.</translation>
    </message>
    <message>
        <source>Film incompatible with lamination module</source>
        <translation>Film niet compatibel met lamineermodule</translation>
    </message>
    <message>
        <source>Film not compatible with lamination module. Please contact your reseller.</source>
        <translation>Film niet compatibel met lamineermodule. Neem contact op met uw leverancier.</translation>
    </message>
    <message>
        <source>No film in lamination module</source>
        <translation>Geen film in lamineermodule</translation>
    </message>
    <message>
        <source>No film in lamination module. Please insert a lamination film.</source>
        <translation>Geen film in lamineermodule. Plaats een lamineerfilm.</translation>
    </message>
    <message>
        <source>Lamination module door open during lamination</source>
        <translation>Deur van lamineermodule geopend tijdens lamineren</translation>
    </message>
    <message>
        <source>The lamination module door was opened during the lamination process. Please close it and retry.</source>
        <translation>De deur van de lamineermodule is tijdens het lamineren geopend. Sluit de deur en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Lamination module mechanical error</source>
        <translation>Mechanische fout in lamineermodule</translation>
    </message>
    <message>
        <source>A mechanical error has occurred in the lamination module.</source>
        <translation>Er is een mechanische fout opgetreden in de lamineermodule.</translation>
    </message>
    <message>
        <source>Lamination module temperature error</source>
        <translation>Temperatuurfout in lamineermodule</translation>
    </message>
    <message>
        <source>The lamination module has encountered a temperature error.</source>
        <translation>Er is een fout opgetreden bij het aanpassen van de temperatuur van de lamineermodule. Wacht tot de temperatuur is aangepast. Neem contact op met uw leverancier als het probleem zich blijft voordoen.</translation>
    </message>
    <message>
        <source>Lamination module film problem</source>
        <translation>Probleem met film van lamineermodule</translation>
    </message>
    <message>
        <source>Lamination module film problem. The film is cut or stuck to the card.</source>
        <translation>Probleem met film van lamineermodule. De film is gescheurd of zit vast aan de kaart.</translation>
    </message>
    <message>
        <source>Incompatible parameter</source>
        <translation>Incompatibele parameter</translation>
    </message>
    <message>
        <source>This resolution parameter is not compatible with this printer and/or ribbon.</source>
        <translation>Deze resolutie-instelling is niet compatibel met deze printer en/of dit lint.</translation>
    </message>
    <message>
        <source>Single-sided printer</source>
        <translation>Enkelzijdige printer</translation>
    </message>
    <message>
        <source>Your single-sided printer cannot print your dual-sided design.</source>
        <translation>Uw enkelzijdige printer kan uw dubbelzijdige ontwerp niet afdrukken.</translation>
    </message>
    <message>
        <source>Magnetic encoding option not installed</source>
        <translation>Optie voor magnetische codering niet geïnstalleerd</translation>
    </message>
    <message>
        <source>To continue printing without magnetic encoding, click on "Retry".</source>
        <translation>Klik op "Opnieuw" om zonder magnetische codering verder af te drukken.</translation>
    </message>
    <message>
        <source>Regular cleaning required</source>
        <translation>Standaardreiniging nodig</translation>
    </message>
    <message>
        <source>Printer cleaning required.</source>
        <translation>De printer moet worden gereinigd.</translation>
    </message>
    <message>
        <source>Regular cleaning mandatory</source>
        <translation>Standaardreiniging verplicht</translation>
    </message>
    <message>
        <source>Click on "Cancel" and proceed with cleaning immediately. If you wish to continue anyway, this will void the print head warranty.</source>
        <translation>Klik op "Annuleren" en voer direct een reiniging uit. Als u toch doorgaat, vervalt de garantie op de printkop.</translation>
    </message>
    <message>
        <source>Advanced cleaning required</source>
        <translation>Uitgebreide reiniging nodig</translation>
    </message>
    <message>
        <source>Printer advanced cleaning is required.</source>
        <translation>Een uitgebreide reiniging van de printer is nodig.</translation>
    </message>
    <message>
        <source>Regular cleaning mandatory - No card issuance allowed by the system</source>
        <translation>Standaardreiniging verplicht - het systeem staat geen kaartuitgifte toe</translation>
    </message>
    <message>
        <source>Click on "Cancel" and proceed with cleaning immediately.</source>
        <translation>Klik op "Annuleren" en voer direct een reiniging uit.</translation>
    </message>
    <message>
        <source>Cleaning in progress</source>
        <translation>Reiniging bezig</translation>
    </message>
    <message>
        <source>Retransfert film close to the end</source>
        <translation>Retransferfilm bijna op</translation>
    </message>
    <message>
        <source>Retransfert film close to the end. Please arrange for replacement.</source>
        <translation>Retransferfilm bijna op. Zorg voor vervanging.</translation>
    </message>
    <message>
        <source>Retransfert film not identified</source>
        <translation>Retransferfilm niet geïdentificeerd</translation>
    </message>
    <message>
        <source>Retransfer film identification impossible. Please contact your reseller.</source>
        <translation>Identificatie van de retransferfilm niet mogelijk. Neem contact op met uw leverancier.</translation>
    </message>
    <message>
        <source>Encoding in progress</source>
        <translation>Coderen bezig</translation>
    </message>
    <message>
        <source>Card feeder almost empty</source>
        <translation>Invoerlade bijna leeg</translation>
    </message>
    <message>
        <source>The card feeder is almost empty, please refill.</source>
        <translation>De invoerlade is bijna leeg. Vul deze bij.</translation>
    </message>
    <message>
        <source>Printing in progress</source>
        <translation>Afdrukken bezig</translation>
    </message>
    <message>
        <source>Preheating of the printer</source>
        <translation>Printer wordt voorverwarmd</translation>
    </message>
    <message>
        <source>Printer temperature adjustment in progress. Please wait.</source>
        <translation>De temperatuur van de printer wordt aangepast. Even geduld.</translation>
    </message>
    <message>
        <source>Ribbon close to the end</source>
        <translation>Lint bijna op</translation>
    </message>
    <message>
        <source>QVL2_Notifier_RibbonCloseEnd_Text</source>
        <translation>Lint bijna op. Zorg voor vervanging.</translation>
    </message>
    <message>
        <source>Printer in Standby mode</source>
        <translation>Printer in stand-bymodus</translation>
    </message>
    <message>
        <source>Printer in sleep mode</source>
        <translation>Printer in slaapstand</translation>
    </message>
    <message>
        <source>Press printer's push button.</source>
        <translation>Druk op de knop van de printer.</translation>
    </message>
    <message>
        <source>Ribbon not recognized</source>
        <translation>Lint niet herkend</translation>
    </message>
    <message>
        <source>Your ribbon was not recognised. A manual setting of the ribbon is necessary.</source>
        <translation>Uw lint is niet herkend. Het lint moet handmatig worden ingesteld.</translation>
    </message>
    <message>
        <source>Ribbon identification impossible. Please contact your reseller.</source>
        <translation>Identificatie van het lint niet mogelijk. Neem contact op met uw leverancier.</translation>
    </message>
    <message>
        <source>Firmware update in progress</source>
        <translation>Firmware-update bezig</translation>
    </message>
    <message>
        <source>Ribbon not valid</source>
        <translation>Lint ongeldig</translation>
    </message>
    <message>
        <source>Ribbon not compatible with your printer. Less than 50 printouts remaining. Please contact your reseller.</source>
        <translation>Lint niet compatibel met uw printer. Minder dan 50 afdrukken resterend. Neem contact op met uw leverancier.</translation>
    </message>
    <message>
        <source>Retransfert film not valid</source>
        <translation>Retransferfilm ongeldig</translation>
    </message>
    <message>
        <source>Compatibility problem between retransfert film and printer. Please contact your reseller.</source>
        <translation>Compatibiliteitsprobleem tussen retransferfilm en printer. Neem contact op met uw leverancier.</translation>
    </message>
    <message>
        <source>Compatibility problem between retransfert film and printer. Less than 50 printouts remaining. Please contact your reseller.</source>
        <translation>Compatibiliteitsprobleem tussen retransferfilm en printer. Minder dan 50 afdrukken resterend. Neem contact op met uw leverancier.</translation>
    </message>
    <message>
        <source>Ribbon not compatible with your printer. Please contact your reseller.</source>
        <translation>Lint niet compatibel met uw printer. Neem contact op met uw leverancier.</translation>
    </message>
    <message>
        <source>Waiting for card removing</source>
        <translation>Wachten tot de kaart is verwijderd</translation>
    </message>
    <message>
        <source>Please remove the card manually.</source>
        <translation>Verwijder de kaart handmatig.</translation>
    </message>
    <message>
        <source>Retransfert film end</source>
        <translation>Retransferfilm op</translation>
    </message>
    <message>
        <source>Retransfert film, please replace by a new one.</source>
        <translation>Retransferfilm op, vervang deze door een nieuwe.</translation>
    </message>
    <message>
        <source>Retransfert film incompatible with this printer model</source>
        <translation>Retransferfilm niet compatibel met dit printermodel</translation>
    </message>
    <message>
        <source>The retransfert film inserted cannot work with this printer model.</source>
        <translation>De geplaatste retransferfilm werkt niet met dit printermodel.</translation>
    </message>
    <message>
        <source>Cooling in progress</source>
        <translation>Afkoelen bezig</translation>
    </message>
    <message>
        <source>Printer cooling in progress.</source>
        <translation>De printer koelt af.</translation>
    </message>
    <message>
        <source>Close your printer cover.</source>
        <translation>Sluit de klep van uw printer.</translation>
    </message>
    <message>
        <source>Feeder empty</source>
        <translation>Invoerlade leeg</translation>
    </message>
    <message>
        <source>Please insert cards into the feeder.</source>
        <translation>Plaats kaarten in de invoerlade.</translation>
    </message>
    <message>
        <source>Output hopper Full</source>
        <translation>Uitvoerbak vol</translation>
    </message>
    <message>
        <source>Please remove all the printed cards from the output hopper to resume printing.</source>
        <translation>Verwijder alle afgedrukte kaarten uit de uitvoerbak om verder af te drukken.</translation>
    </message>
    <message>
        <source>No retransfert film</source>
        <translation>Geen retransferfilm</translation>
    </message>
    <message>
        <source>Replace the retransfert film.</source>
        <translation>Vervang de retransferfilm.</translation>
    </message>
    <message>
        <source>No ribbon</source>
        <translation>Geen lint</translation>
    </message>
    <message>
        <source>Replace the ribbon of your printer.</source>
        <translation>Vervang het lint van uw printer.</translation>
    </message>
    <message>
        <source>Power supply</source>
        <translation>Voeding</translation>
    </message>
    <message>
        <source>Please use the power supply that has been delivered with the printer in order to not damage the printer and  print quality (24 V voltage).</source>
        <translation>Gebruik de voeding die bij de printer is geleverd om schade aan de printer en de afdrukkwaliteit te voorkomen (spanning 24 V).</translation>
    </message>
    <message>
        <source>Communication locked</source>
        <translation>Communicatie vergrendeld</translation>
    </message>
    <message>
        <source>Printer communication locked.
Please contact your reseller.</source>
        <translation>Communicatie met de printer vergrendeld.
Neem contact op met uw leverancier.</translation>
    </message>
    <message>
        <source>Reject box cover open</source>
        <translation>Klep van afkeurbak open</translation>
    </message>
    <message>
        <source>Close your printer reject box cover.</source>
        <translation>Sluit de klep van de afkeurbak van uw printer.</translation>
    </message>
    <message>
        <source>Reject Box full</source>
        <translation>Afkeurbak vol</translation>
    </message>
    <message>
        <source>Please remove all the cards from the reject hopper to resume printing.</source>
        <translation>Verwijder alle kaarten uit de afkeurbak om verder af te drukken.</translation>
    </message>
    <message>
        <source>Ribbon detected not compatible with Rewrite printing</source>
        <translation>Lint gedetecteerd dat niet compatibel is met Rewrite-afdrukken</translation>
    </message>
    <message>
        <source>There is a ribbon in the printer that is not compatible with Rewrite printing. Please remove the ribbon from the printer and retry.</source>
        <translation>Er zit een lint in de printer dat niet compatibel is met Rewrite-afdrukken. Verwijder het lint uit de printer en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Ribbon completed</source>
        <translation>Lint op</translation>
    </message>
    <message>
        <source>QVL2_Notifier_RibbonCompleted_Text</source>
        <translation>Lint op, plaats een nieuw lint.</translation>
    </message>
    <message>
        <source>Ribbon incompatible with this printer model</source>
        <translation>Lint niet compatibel met dit printermodel</translation>
    </message>
    <message>
        <source>The ribbon inserted cannot work with this printer model.</source>
        <translation>Het geplaatste lint werkt niet met dit printermodel.</translation>
    </message>
    <message>
        <source>Waiting for a card insertion</source>
        <translation>Wachten op plaatsing van een kaart</translation>
    </message>
    <message>
        <source>Please insert at least one card manually in the manual feeder or in the printer feeder.</source>
        <translation>Plaats ten minste één kaart handmatig in de handmatige invoer of in de invoerlade van de printer.</translation>
    </message>
    <message>
        <source>Retransfert film installed is incompatible with settings</source>
        <translation>Geplaatste retransferfilm komt niet overeen met de instellingen</translation>
    </message>
    <message>
        <source>The retransfer film installed does not correspond to the manually defined settings. Printing cannot take place.</source>
        <translation>De geplaatste retransferfilm komt niet overeen met de handmatig opgegeven instellingen. Afdrukken is niet mogelijk.</translation>
    </message>
    <message>
        <source>Ribbon installed is incompatible with settings</source>
        <translation>Geplaatst lint komt niet overeen met de instellingen</translation>
    </message>
    <message>
        <source>The inserted ribbon does not match to the settings defined manually. Printing cannot be perfomed.</source>
        <translation>Het geplaatste lint komt niet overeen met de handmatig opgegeven instellingen. Afdrukken is niet mogelijk.</translation>
    </message>
    <message>
        <source>Magnetic encoding error</source>
        <translation>Fout bij magnetische codering</translation>
    </message>
    <message>
        <source>Magnetic encoding failed on this card, please check the cards position in the feeder.</source>
        <translation>De magnetische codering van deze kaart is mislukt. Controleer de positie van de kaarten in de invoerlade.</translation>
    </message>
    <message>
        <source>Card ejection error</source>
        <translation>Fout bij uitwerpen van kaart</translation>
    </message>
    <message>
        <source>Error during manual card ejection (time limit for removing manually the card has expired or card has been ejected into the defined slot: reject box or hopper).</source>
        <translation>Fout bij het handmatig uitwerpen van de kaart (de tijd om de kaart handmatig te verwijderen is verstreken of de kaart is uitgeworpen naar de ingestelde uitvoer: afkeurbak of uitvoerbak).</translation>
    </message>
    <message>
        <source>Retransfert film problem</source>
        <translation>Probleem met retransferfilm</translation>
    </message>
    <message>
        <source>The retransfert film is cut.</source>
        <translation>De retransferfilm is gescheurd.</translation>
    </message>
    <message>
        <source>Cover open error</source>
        <translation>Fout: klep open</translation>
    </message>
    <message>
        <source>The cover was opened during the printing. Please close the cover and click on "Retry".</source>
        <translation>De klep is tijdens het afdrukken geopend. Sluit de klep en klik op "Opnieuw".</translation>
    </message>
    <message>
        <source>Printing not supported</source>
        <translation>Afdrukken niet ondersteund</translation>
    </message>
    <message>
        <source>Printing cannot be performed because this function is not supported by the printer.</source>
        <translation>Afdrukken is niet mogelijk omdat deze functie niet door de printer wordt ondersteund.</translation>
    </message>
    <message>
        <source>Card feed problem</source>
        <translation>Probleem met kaartinvoer</translation>
    </message>
    <message>
        <source>Please check cards presence, position in the card feeder and gauge adjustment.</source>
        <translation>Controleer of er kaarten aanwezig zijn, hun positie in de invoerlade en de instelling van de dikteregelaar.</translation>
    </message>
    <message>
        <source>Temperature error</source>
        <translation>Temperatuurfout</translation>
    </message>
    <message>
        <source>Print head temperature is too high. Please wait until it cools down.</source>
        <translation>De temperatuur van de printkop is te hoog. Wacht tot deze is afgekoeld.</translation>
    </message>
    <message>
        <source>Invalid format on magnetic encoding.</source>
        <translation>Ongeldige indeling bij magnetische codering.</translation>
    </message>
    <message>
        <source>Mechanical error</source>
        <translation>Mechanische fout</translation>
    </message>
    <message>
        <source>A mechanical error has occurred.</source>
        <translation>Er is een mechanische fout opgetreden.</translation>
    </message>
    <message>
        <source>Card insertion error</source>
        <translation>Fout bij plaatsen van kaart</translation>
    </message>
    <message>
        <source>The time limit for inserting a card has expired. Printing will be cancelled.</source>
        <translation>De tijd om een kaart te plaatsen is verstreken. Het afdrukken wordt geannuleerd.</translation>
    </message>
    <message>
        <source>Magnetic track reading error.</source>
        <translation>Fout bij lezen van magneetspoor.</translation>
    </message>
    <message>
        <source>Retransfer temperature error</source>
        <translation>Temperatuurfout retransfer</translation>
    </message>
    <message>
        <source>An error has been encountered during the temperature adjustment process of the retransfer. Please wait for temperature adjustement. If the problem persists, please contact your reseller.</source>
        <translation>Er is een fout opgetreden bij het aanpassen van de retransfertemperatuur. Wacht tot de temperatuur is aangepast. Neem contact op met uw leverancier als het probleem zich blijft voordoen.</translation>
    </message>
    <message>
        <source>Ribbon problem</source>
        <translation>Probleem met lint</translation>
    </message>
    <message>
        <source>The ribbon is cut or stuck to the card.</source>
        <translation>Het lint is gescheurd of zit vast aan de kaart.</translation>
    </message>
    <message>
        <source>Error in the check process after magnetic encoding of the card.</source>
        <translation>Fout bij de controle na de magnetische codering van de kaart.</translation>
    </message>
    <message>
        <source>Feeder open</source>
        <translation>Invoerlade open</translation>
    </message>
    <message>
        <source>Please close the printer feeder to resume printing.</source>
        <translation>Sluit de invoerlade van de printer om verder af te drukken.</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Laminator_Cleaning_Title</source>
        <translation>Reiniging van lamineermodule nodig</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Laminator_Cleaning_Msg</source>
        <translation>Uw lamineermodule moet worden gereinigd.</translation>
    </message>
    <message>
        <source>HLMS2_Notifier_RibbonCloseEnd_Text%1</source>
        <translation>Lint bijna op. Zorg voor vervanging.
Ontdek %1hier&lt;/a&gt; waarom het belangrijk is om originele Holma-linten te gebruiken.</translation>
    </message>
    <message>
        <source>HLMS2_Notifier_RibbonCompleted_Text%1</source>
        <translation>Lint op, plaats een nieuw lint.
Ontdek %1hier&lt;/a&gt; waarom het belangrijk is om originele Holma-linten te gebruiken.</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>%1 firmware version %2 (%3) downloading...</source>
        <translation>%1: firmwareversie %2 (%3) wordt gedownload...</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>Software-updates</translation>
    </message>
</context>
<context>
    <name>InstallStatusDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Software-updates</translation>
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
        <translation>LCD-firmware:</translation>
    </message>
    <message>
        <source>Printer firmware:</source>
        <translation>Printerfirmware:</translation>
    </message>
    <message>
        <source>Scanner firmware:</source>
        <translation>Scannerfirmware:</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>%1 version %2 downloading...</source>
        <translation>%1 versie %2 wordt gedownload...</translation>
    </message>
    <message>
        <source>%1 version %2 installing...</source>
        <translation>%1 versie %2 wordt geïnstalleerd...</translation>
    </message>
    <message>
        <source>%1 firmware version %2 (%3) installing...</source>
        <translation>%1: firmwareversie %2 (%3) wordt geïnstalleerd...</translation>
    </message>
    <message>
        <source>LCD</source>
        <translation>LCD</translation>
    </message>
    <message>
        <source>LCD resources</source>
        <translation>Grafische LCD-bronnen</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
</context>
</TS>
