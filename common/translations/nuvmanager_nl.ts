<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>BlackDotThresholdWidget</name>
    <message>
        <source>RGB value: %1</source>
        <translation>RGB-waarde: %1</translation>
    </message>
</context>
<context>
    <name>CommonTranslate</name>
    <message>
        <source>GEN_Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>GEN_Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>GEN_Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>GEN_Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>GEN_Brightness</source>
        <translation>Helderheid</translation>
    </message>
    <message>
        <source>GEN_Browse</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <source>GEN_Complete</source>
        <translation>Afronden</translation>
    </message>
    <message>
        <source>GEN_Contrast</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>GEN_CustomImage</source>
        <translation>Aangepaste afbeelding</translation>
    </message>
    <message>
        <source>GEN_Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>GEN_InformationLbl</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>GEN_Login</source>
        <translation>Aanmeldnaam</translation>
    </message>
    <message>
        <source>GEN_None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>GEN_Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>GEN_OpenFile</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>GEN_Passphrase</source>
        <translation>Wachtwoordzin</translation>
    </message>
    <message>
        <source>GEN_Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>GEN_Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>GEN_SaveAs</source>
        <translation>Opslaan als</translation>
    </message>
    <message>
        <source>GEN_SaveFile</source>
        <translation>Bestand opslaan</translation>
    </message>
    <message>
        <source>GEN_Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>GEN_Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>GEN_here</source>
        <translation>hier</translation>
    </message>
</context>
<context>
    <name>DebugMode</name>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Choose directory</source>
        <translation>Map kiezen</translation>
    </message>
    <message>
        <source>Debug mode was not changed: the service's log level could not be set. It needs administrator rights, which were refused or not given in time.</source>
        <translation>De foutopsporingsmodus is niet gewijzigd: het logniveau van de service kon niet worden ingesteld. Hiervoor zijn beheerdersrechten nodig, die zijn geweigerd of niet op tijd zijn verleend.</translation>
    </message>
    <message>
        <source>Debug mode</source>
        <translation>Foutopsporingsmodus</translation>
    </message>
    <message>
        <source>Enable debug mode</source>
        <translation>Foutopsporingsmodus inschakelen</translation>
    </message>
</context>
<context>
    <name>EncodingMag</name>
    <message>
        <source>Track 1</source>
        <translation>Spoor 1</translation>
    </message>
    <message>
        <source>Track 2</source>
        <translation>Spoor 2</translation>
    </message>
    <message>
        <source>Track 3</source>
        <translation>Spoor 3</translation>
    </message>
    <message>
        <source>Empty track</source>
        <translation>Leeg spoor</translation>
    </message>
    <message>
        <source>Magnetic error</source>
        <translation>Magnetische fout</translation>
    </message>
    <message>
        <source>MAG data error</source>
        <translation>Fout in magnetische gegevens</translation>
    </message>
    <message>
        <source>Encode track(s)</source>
        <translation>Sporen coderen</translation>
    </message>
    <message>
        <source>Clear track(s)</source>
        <translation>Sporen wissen</translation>
    </message>
    <message>
        <source>Read track(s)</source>
        <translation>Sporen lezen</translation>
    </message>
    <message>
        <source>Eject card</source>
        <translation>Kaart uitwerpen</translation>
    </message>
    <message>
        <source>Magnetic Encoding</source>
        <translation>Magnetische codering</translation>
    </message>
</context>
<context>
    <name>ErrorMessageWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw</translation>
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
        <translation>Software-updates</translation>
    </message>
    <message>
        <source>Please do not disconnect your printer(s) during update process!</source>
        <translation>Koppel uw printer(s) niet los tijdens het bijwerken!</translation>
    </message>
    <message>
        <source>%1 version %2 downloading...</source>
        <translation>%1 versie %2 wordt gedownload...</translation>
    </message>
    <message>
        <source>%1 firmware version %2 (%3) downloading...</source>
        <translation>%1: firmwareversie %2 (%3) wordt gedownload...</translation>
    </message>
    <message>
        <source>%1 version %2 installing...</source>
        <translation>%1 versie %2 wordt geïnstalleerd...</translation>
    </message>
    <message>
        <source>%1 firmware version %2 (%3) installing...</source>
        <translation>%1: firmwareversie %2 (%3) wordt geïnstalleerd...</translation>
    </message>
</context>
<context>
    <name>Globals</name>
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
        <source>Ready</source>
        <translation>Gereed</translation>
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
        <translation>QVL2_Notifier_RibbonCloseEnd_Text</translation>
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
        <source>Cover open</source>
        <translation>Klep open</translation>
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
        <translation>QVL2_Notifier_RibbonCompleted_Text</translation>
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
        <translation>Voorkant</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Achterkant</translation>
    </message>
    <message>
        <source>Differentiate the settings per side (Front / Back)</source>
        <translation>Instellingen per zijde onderscheiden (voorkant / achterkant)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsSettingsWidget_Title</source>
        <translation>Kleurbeheer</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsSettings_Title</source>
        <translation>Kleurinstellingen</translation>
    </message>
    <message>
        <source>Black settings</source>
        <translation>Zwartinstellingen</translation>
    </message>
    <message>
        <source>Monochrome settings</source>
        <translation>Monochrome instellingen</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_InfoPanel_Text</source>
        <translation>Als uw ontwerp foto's of afbeeldingen met zwarte elementen bevat, raden we aan aangepaste gebieden met samengesteld zwart (YMC-panelen) over de foto of afbeelding te maken om de afdruk aan te passen en te optimaliseren (beschikbaar in "Geavanceerde instellingen").</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_WarningPanel_Text%1</source>
        <translation>Om de nieuwste functies voor kleurconfiguraties te gebruiken, hebt u firmwareversie 4.0.6.12 of hoger nodig.
Klik %1 om uw firmware bij te werken.</translation>
    </message>
    <message>
        <source>GEN_here</source>
        <translation>hier</translation>
    </message>
</context>
<context>
    <name>GraphicalProcessing</name>
    <message>
        <source>Enable automatic card preloading</source>
        <translation>Automatisch voorladen van kaarten inschakelen</translation>
    </message>
    <message>
        <source>Print speed optimization</source>
        <translation>Optimalisatie van afdruksnelheid</translation>
    </message>
    <message>
        <source>Printing mode</source>
        <translation>Afdrukmodus</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Snel</translation>
    </message>
    <message>
        <source>Optimises card production flow:
- Standard: Good balance between printing time and quality (default setting).
- Fast: Reduced and optimised printing time, but potential impact on printing quality.</source>
        <translation>Optimaliseert de kaartproductie:
- Standaard: goede balans tussen afdruktijd en kwaliteit (standaardinstelling).
- Snel: kortere, geoptimaliseerde afdruktijd, maar mogelijk ten koste van de afdrukkwaliteit.</translation>
    </message>
    <message>
        <source>Card pre-loading</source>
        <translation>Voorladen van kaarten</translation>
    </message>
    <message>
        <source>Optimises printing time by pre-loading cards in the printer once the previous one is printed.</source>
        <translation>Optimaliseert de afdruktijd door kaarten in de printer voor te laden zodra de vorige is afgedrukt.</translation>
    </message>
    <message>
        <source>Monochrome print speed</source>
        <translation>Monochrome afdruksnelheid</translation>
    </message>
    <message>
        <source>Optimises printing time by adjusting print speed (monochrome ribbons only).</source>
        <translation>Optimaliseert de afdruktijd door de afdruksnelheid aan te passen (alleen monochrome linten).</translation>
    </message>
</context>
<context>
    <name>HelpCentralWidget</name>
    <message>
        <source>Lamination module</source>
        <translation>Lamineermodule</translation>
    </message>
    <message>
        <source>Documentation and videos</source>
        <translation>Documentatie en video's</translation>
    </message>
    <message>
        <source>Product informations</source>
        <translation>Productinformatie</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>Software versions</source>
        <translation>Softwareversies</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Onderhoud</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Reiniging</translation>
    </message>
    <message>
        <source>Print head replacement</source>
        <translation>Printkop vervangen</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTestsTitle</source>
        <translation>Printertests</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTestsTitle</source>
        <translation>Afdruktests</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTestsTitle</source>
        <translation>Coderingstests</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiagTitle</source>
        <translation>Ondersteuning en diagnose</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterComTitle</source>
        <translation>Printercommunicatie</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterStatusTitle</source>
        <translation>Printerstatus</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTestsTitle</source>
        <translation>Mechanische tests</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettingsTitle</source>
        <translation>Offset afstellen</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewerTitle</source>
        <translation>Voorbeeld van PRN-bestanden</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Gebeurtenislogboek</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_AdvancedToolsToggleLbl</source>
        <translation>Geavanceerde ondersteuningstools weergeven</translation>
    </message>
</context>
<context>
    <name>HomePageCentralWidget</name>
    <message>
        <source>Next cleaning in</source>
        <translation>Volgende reiniging over</translation>
    </message>
    <message>
        <source>Total cards printed:</source>
        <translation>Totaal aantal afgedrukte kaarten:</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 kaarten</translation>
    </message>
    <message>
        <source>Lamination module</source>
        <translation>Lamineermodule</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>Lint</translation>
    </message>
    <message>
        <source>Rewrite configuration enabled</source>
        <translation>Rewrite-configuratie ingeschakeld</translation>
    </message>
</context>
<context>
    <name>InstallStatusDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Software-updates</translation>
    </message>
    <message>
        <source>Error(s) occured during update process:</source>
        <translation>Er zijn fouten opgetreden tijdens het bijwerken:</translation>
    </message>
    <message>
        <source>Following components were successfully updated:</source>
        <translation>De volgende onderdelen zijn bijgewerkt:</translation>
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
        <translation>Terug</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
</context>
<context>
    <name>NoTransferPage</name>
    <message>
        <source>Front</source>
        <translation>Voorkant</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Achterkant</translation>
    </message>
</context>
<context>
    <name>NuvCustomAreasWidget</name>
    <message>
        <source>Select card background</source>
        <translation>Kaartachtergrond selecteren</translation>
    </message>
    <message>
        <source>Images (*.bmp *.png *.jpg *.jpeg)</source>
        <translation>Afbeeldingen (*.bmp *.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_CreateAreaBtn</source>
        <translation>Gebied maken</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_CreateTextAreaBtn</source>
        <translation>Tekstgebied maken</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_DeleteAreasBtn</source>
        <translation>Gebieden verwijderen</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_OrientationBtn</source>
        <translation>Kaart omdraaien</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_ShowTemplateBtn</source>
        <translation>Sjabloon weergeven</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_RemoveTemplateBtn</source>
        <translation>Sjabloon verwijderen</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_GridToggle</source>
        <translation>Raster weergeven</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateKAreaBtn</source>
        <translation>Aangepast gebied maken (K)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateYMCAreaBtn</source>
        <translation>Aangepast gebied maken (YMC)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateKArea_Tooltip</source>
        <translation>De gebieden die u op de kaart tekent, worden in echt zwart (K-paneel) afgedrukt.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateYMCArea_Tooltip</source>
        <translation>De gebieden die u op de kaart tekent, worden in samengesteld zwart (YMC-panelen) afgedrukt.</translation>
    </message>
</context>
<context>
    <name>NuvProgressWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>OffsetSettingsWidget</name>
    <message>
        <source>Processing in progress, please wait.</source>
        <translation>Verwerking bezig, even geduld.</translation>
    </message>
    <message>
        <source>Printing in progress, please wait.</source>
        <translation>Afdrukken bezig, even geduld.</translation>
    </message>
    <message>
        <source>Print start position (X):</source>
        <translation>Beginpositie van afdruk (X):</translation>
    </message>
    <message>
        <source>Number of horizontal lines (Nl):</source>
        <translation>Aantal horizontale lijnen (Nl):</translation>
    </message>
    <message>
        <source>Print start position (Y):</source>
        <translation>Beginpositie van afdruk (Y):</translation>
    </message>
    <message>
        <source>Number of vertical lines (Nw):</source>
        <translation>Aantal verticale lijnen (Nw):</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_NewValuesBtn</source>
        <translation>Nieuwe waarden instellen</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_TestCardBtn</source>
        <translation>Testkaart afdrukken</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_RestorePreviousValuesBtn</source>
        <translation>Vorige waarden herstellen</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_RestoreFactoryValuesBtn</source>
        <translation>Fabriekswaarden herstellen</translation>
    </message>
</context>
<context>
    <name>OverlayPage</name>
    <message>
        <source>Front</source>
        <translation>Voorkant</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Achterkant</translation>
    </message>
    <message>
        <source>The current configuration does not allow a complete protection of the card.</source>
        <translation>De huidige configuratie biedt geen volledige bescherming van de kaart.</translation>
    </message>
    <message>
        <source>The current configuration does not allow a complete protection of the card.
The use of a lamination module is recommended in order to protect the card and prevent any possible damage.</source>
        <translation>De huidige configuratie biedt geen volledige bescherming van de kaart.
Het gebruik van een lamineermodule wordt aanbevolen om de kaart te beschermen en mogelijke schade te voorkomen.</translation>
    </message>
</context>
<context>
    <name>PrintHeadReplacement</name>
    <message>
        <source>To replace the print head, please follow and complete the following steps:</source>
        <translation>Voer de volgende stappen uit om de printkop te vervangen:</translation>
    </message>
    <message>
        <source>1. Disconnect the printer from the mains.</source>
        <translation>1. Koppel de printer los van het lichtnet.</translation>
    </message>
    <message>
        <source>2. Note the serial number of the new printhead (number starting with 3 digits such as "123-XXXXX")</source>
        <translation>2. Noteer het serienummer van de nieuwe printkop (nummer dat begint met 3 cijfers, zoals "123-XXXXX")</translation>
    </message>
    <message>
        <source>3. Proceed to the change of the print head%1.</source>
        <translation>3. Vervang de printkop%1.</translation>
    </message>
    <message>
        <source> (it is recommended to contact your reseller to perform this operation)</source>
        <translation> (het wordt aanbevolen om voor deze handeling contact op te nemen met uw leverancier)</translation>
    </message>
    <message>
        <source>4. Turn the printer back on.</source>
        <translation>4. Zet de printer weer aan.</translation>
    </message>
    <message>
        <source>5. Enter the print head serial number and click on "Validate" option.</source>
        <translation>5. Voer het serienummer van de printkop in en klik op "Bevestigen".</translation>
    </message>
    <message>
        <source>Enter serial number</source>
        <translation>Serienummer invoeren</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>6. Please clean your printer:</source>
        <translation>6. Reinig uw printer:</translation>
    </message>
    <message>
        <source>Start a regular cleaning</source>
        <translation>Standaardreiniging starten</translation>
    </message>
    <message>
        <source>Start an advanced cleaning</source>
        <translation>Uitgebreide reiniging starten</translation>
    </message>
    <message>
        <source>Warning: in order to maintain the warranty of the print head, a cleaning of the printer is mandatory.</source>
        <translation>Waarschuwing: om de garantie op de printkop te behouden, is een reiniging van de printer verplicht.</translation>
    </message>
    <message>
        <source>Periodic cleaning may be sufficient, although advanced cleaning is preferred and recommended.</source>
        <translation>Een standaardreiniging kan volstaan, maar een uitgebreide reiniging heeft de voorkeur en wordt aanbevolen.</translation>
    </message>
    <message>
        <source>The printer did not store the kit number and has not been restarted. Check the number and click on "Validate" again.</source>
        <translation>De printer heeft het kitnummer niet opgeslagen en is niet opnieuw opgestart. Controleer het nummer en klik nogmaals op "Bevestigen".</translation>
    </message>
    <message>
        <source>Print head replacement</source>
        <translation>Printkop vervangen</translation>
    </message>
</context>
<context>
    <name>PrinterCommandPrompting</name>
    <message>
        <source>Timeout expired</source>
        <translation>Time-out verstreken</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Geen antwoord</translation>
    </message>
    <message>
        <source>Printer command</source>
        <translation>Printeropdracht</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Opdracht:</translation>
    </message>
    <message>
        <source>Execute command</source>
        <translation>Opdracht uitvoeren</translation>
    </message>
    <message>
        <source>Response time (seconds)</source>
        <translation>Reactietijd (seconden)</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Antwoord:</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterCom_RestartLbl</source>
        <translation>Printer opnieuw opstarten</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterCom_RestartBtn</source>
        <translation>Opnieuw opstarten</translation>
    </message>
</context>
<context>
    <name>PrinterDetailsWidget</name>
    <message>
        <source>Dual side (flip over module)</source>
        <translation>Dubbelzijdig (kantelmodule)</translation>
    </message>
    <message>
        <source>LCD</source>
        <translation>LCD</translation>
    </message>
    <message>
        <source>Ethernet connection mode</source>
        <translation>Ethernet-verbindingsmodus</translation>
    </message>
    <message>
        <source>WiFi connection mode</source>
        <translation>Wi-Fi-verbindingsmodus</translation>
    </message>
    <message>
        <source>Lamination module</source>
        <translation>Lamineermodule</translation>
    </message>
    <message>
        <source>Magnetic encoder</source>
        <translation>Magneetencoder</translation>
    </message>
    <message>
        <source>Smart encoder</source>
        <translation>Chipencoder</translation>
    </message>
    <message>
        <source>Contactless encoder</source>
        <translation>Contactloze encoder</translation>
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
        <translation>Mechanische / elektromechanische vergrendeling</translation>
    </message>
    <message>
        <source>QVL2_Manager_HomePage_PrinterInfo_SoftwareVersion_Lbl</source>
        <translation>Softwareversie:</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SoftwareVersions_MinimalInstallation_Lbl</source>
        <translation>Minimale installatie</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SoftwareVersions_StandardInstallation_Lbl</source>
        <translation>Standaardinstallatie</translation>
    </message>
</context>
<context>
    <name>PrinterUpdateDetails</name>
    <message>
        <source>Printer firmware:</source>
        <translation>Printerfirmware:</translation>
    </message>
    <message>
        <source>LCD firmware:</source>
        <translation>LCD-firmware:</translation>
    </message>
    <message>
        <source>LCD graphics firmware:</source>
        <translation>Firmware LCD-afbeeldingen:</translation>
    </message>
    <message>
        <source>Laminator 1 firmware:</source>
        <translation>Firmware van lamineermodule 1:</translation>
    </message>
    <message>
        <source>Laminator 2 firmware:</source>
        <translation>Firmware van lamineermodule 2:</translation>
    </message>
    <message>
        <source>Scanner firmware:</source>
        <translation>Scannerfirmware:</translation>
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
        <translation>Aangepast profiel</translation>
    </message>
    <message>
        <source>Color Profile %1</source>
        <translation>Kleurprofiel %1</translation>
    </message>
    <message>
        <source>Color profile</source>
        <translation>Kleurprofiel</translation>
    </message>
    <message>
        <source>Do not apply</source>
        <translation>Niet toepassen</translation>
    </message>
    <message>
        <source>Standard profile (%1)</source>
        <translation>Standaardprofiel (%1)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorProfile_AdobeProfileLbl</source>
        <translation>Adobe-profiel</translation>
    </message>
    <message>
        <source>Load profile</source>
        <translation>Profiel laden</translation>
    </message>
</context>
<context>
    <name>RefusedWriteNotice</name>
    <message>
        <source>The printer did not accept the new value: the value the printer works with is shown again.</source>
        <translation>De printer heeft de nieuwe waarde niet geaccepteerd: de waarde waarmee de printer werkt, wordt opnieuw weergegeven.</translation>
    </message>
    <message>
        <source>The print queue did not accept the new value: the value the queue keeps is shown again.</source>
        <translation>De afdrukwachtrij heeft de nieuwe waarde niet geaccepteerd: de waarde die de wachtrij bewaart, wordt weer weergegeven.</translation>
    </message>
    <message>
        <source>The printer's settings files did not take the new value: the value they keep is shown again.</source>
        <translation>De instellingenbestanden van de printer hebben de nieuwe waarde niet overgenomen: de waarde die ze bewaren, wordt weer weergegeven.</translation>
    </message>
</context>
<context>
    <name>RestartPrinterControlWidget</name>
    <message>
        <source>Printer cleaning and print head warranty</source>
        <translation>Printerreiniging en garantie op de printkop</translation>
    </message>
    <message>
        <source>In order to maintain the print head warranty, cleaning of the printer is mandatory (periodic cleaning may be sufficient, although advanced cleaning is recommended).</source>
        <translation>Om de garantie op de printkop te behouden, is een reiniging van de printer verplicht (een standaardreiniging kan volstaan, maar een uitgebreide reiniging wordt aanbevolen).</translation>
    </message>
    <message>
        <source>An automatic restart of the printer will be performed.</source>
        <translation>De printer wordt automatisch opnieuw opgestart.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>Voorkant</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Achterkant</translation>
    </message>
    <message>
        <source>The retransfer temperature value currently defined may reduce the life of the heating roller.
It is recommended not to exceed the value of 12 to extend the life of the heating roller.</source>
        <translation>De momenteel ingestelde retransfertemperatuur kan de levensduur van de verwarmingsrol verkorten.
Het wordt aanbevolen de waarde 12 niet te overschrijden om de levensduur van de verwarmingsrol te verlengen.</translation>
    </message>
</context>
<context>
    <name>RewritableCardsOptions</name>
    <message>
        <source>Printing mode</source>
        <translation>Afdrukmodus</translation>
    </message>
    <message>
        <source>Card type</source>
        <translation>Kaarttype</translation>
    </message>
    <message>
        <source>Options for rewritable cards</source>
        <translation>Opties voor herschrijfbare kaarten</translation>
    </message>
    <message>
        <source>D2T2 printing</source>
        <translation>D2T2-afdrukken</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Rewrite</translation>
    </message>
    <message>
        <source>Nuvara rewritable cards (C7342 - Black)</source>
        <translation>Nuvara herschrijfbare kaarten (C7342 - zwart)</translation>
    </message>
    <message>
        <source>Nuvara rewritable cards (C7341 - Blue)</source>
        <translation>Nuvara herschrijfbare kaarten (C7341 - blauw)</translation>
    </message>
    <message>
        <source>Custom rewritable cards (Front)</source>
        <translation>Aangepaste herschrijfbare kaarten (voorkant)</translation>
    </message>
    <message>
        <source>Custom rewritable cards (Front &amp; Back)</source>
        <translation>Aangepaste herschrijfbare kaarten (voor- en achterkant)</translation>
    </message>
</context>
<context>
    <name>RewritePage</name>
    <message>
        <source>Front</source>
        <translation>Voorkant</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Achterkant</translation>
    </message>
    <message>
        <source>Differentiate the settings per side (Front / Back)</source>
        <translation>Instellingen per zijde onderscheiden (voorkant / achterkant)</translation>
    </message>
</context>
<context>
    <name>RibbonCheckWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Printer configuration incompatible with the requested printing mode!</source>
        <translation>Printerconfiguratie niet compatibel met de gevraagde afdrukmodus!</translation>
    </message>
    <message>
        <source>To activate the "D2T2" printing mode, you must insert a ribbon in the printer and insert standard cards (non-rewritable) in the printer feeder. Please check that these conditions are met and try again.</source>
        <translation>Om de afdrukmodus "D2T2" te activeren, moet u een lint in de printer plaatsen en standaardkaarten (niet-herschrijfbaar) in de invoerlade van de printer plaatsen. Controleer of aan deze voorwaarden is voldaan en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>To activate the "Rewrite" printing mode, you must remove the ribbon from the printer and insert rewritable cards in the printer feeder. Please check that these conditions are met and try again.</source>
        <translation>Om de afdrukmodus "Rewrite" te activeren, moet u het lint uit de printer verwijderen en herschrijfbare kaarten in de invoerlade van de printer plaatsen. Controleer of aan deze voorwaarden is voldaan en probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>SaveMailTo</name>
    <message>
        <source>Save file</source>
        <translation>Bestand opslaan</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstbestanden (*.txt)</translation>
    </message>
    <message>
        <source>Save as ...</source>
        <translation>Opslaan als ...</translation>
    </message>
    <message>
        <source>Send by email</source>
        <translation>Verzenden per e-mail</translation>
    </message>
</context>
<context>
    <name>ScannerOptions</name>
    <message>
        <source>Please, select a directory for scanned images storage</source>
        <translation>Selecteer een map voor het opslaan van gescande afbeeldingen</translation>
    </message>
    <message>
        <source>Scanner options</source>
        <translation>Scanneropties</translation>
    </message>
    <message>
        <source>Scanned images repository</source>
        <translation>Opslagmap voor gescande afbeeldingen</translation>
    </message>
    <message>
        <source>Sides to save</source>
        <translation>Op te slaan zijden</translation>
    </message>
    <message>
        <source>Front / Back</source>
        <translation>Voorkant / achterkant</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Voorkant</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Achterkant</translation>
    </message>
</context>
<context>
    <name>TechnicalCardWidget</name>
    <message>
        <source>Technical test card printing</source>
        <translation>Technische testkaart afdrukken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Technical test cards are used to print and check technical information about the printer and printouts (serial number, firmware version, cleaning information, offset, etc.).</source>
        <translation>Technische testkaarten worden gebruikt om technische informatie over de printer en de afdrukken af te drukken en te controleren (serienummer, firmwareversie, reinigingsinformatie, offset enz.).</translation>
    </message>
    <message>
        <source>The test card was not printed</source>
        <translation>De testkaart is niet afgedrukt</translation>
    </message>
    <message>
        <source>The printer did not print the technical test card. Check the printer, then try again.</source>
        <translation>De printer heeft de technische testkaart niet afgedrukt. Controleer de printer en probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>UVEffectWidget</name>
    <message>
        <source>Select an image or bitmap</source>
        <translation>Selecteer een afbeelding of bitmap</translation>
    </message>
    <message>
        <source>Globe</source>
        <translation>Wereldbol</translation>
    </message>
    <message>
        <source>Security 1</source>
        <translation>Beveiliging 1</translation>
    </message>
    <message>
        <source>Security 2</source>
        <translation>Beveiliging 2</translation>
    </message>
    <message>
        <source>Government</source>
        <translation>Overheid</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Onderwijs</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Gezondheidszorg</translation>
    </message>
    <message>
        <source>Custom image</source>
        <translation>Aangepaste afbeelding</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>UV effect to apply</source>
        <translation>Toe te passen UV-effect</translation>
    </message>
    <message>
        <source>Algorithm to apply for a better UV effect</source>
        <translation>Toe te passen algoritme voor een beter UV-effect</translation>
    </message>
    <message>
        <source>Apply UV effect to both overlays panels (more intense UV effect)</source>
        <translation>UV-effect op beide overlaypanelen toepassen (intenser UV-effect)</translation>
    </message>
    <message>
        <source>Invert image</source>
        <translation>Afbeelding omkeren</translation>
    </message>
    <message>
        <source>Apply a 180° rotation to the image</source>
        <translation>Afbeelding 180° draaien</translation>
    </message>
    <message>
        <source>Spared areas</source>
        <translation>Uitgespaarde gebieden</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Magnetic band</source>
        <translation>Magneetstrip</translation>
    </message>
    <message>
        <source>Smart card (AFNOR)</source>
        <translation>Chipkaart (AFNOR)</translation>
    </message>
    <message>
        <source>Smart card (ISO)</source>
        <translation>Chipkaart (ISO)</translation>
    </message>
    <message>
        <source>Custom areas</source>
        <translation>Aangepaste gebieden</translation>
    </message>
</context>
<context>
    <name>UVOptions</name>
    <message>
        <source>Select an image or bitmap</source>
        <translation>Selecteer een afbeelding of bitmap</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsWidget_Title</source>
        <translation>Opties voor UV-afdrukken</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsComboBox_Lbl</source>
        <translation>Toe te passen UV-afdruk op de kaart</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsNoUV</source>
        <translation>Geen UV</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptions_CustomTextAreas_Lbl</source>
        <translation>Aangepaste tekstvakken</translation>
    </message>
    <message>
        <source>QVL2_ImageOptions_InvertImage_Lbl</source>
        <translation>Afbeelding omkeren</translation>
    </message>
    <message>
        <source>QVL2_ImageOptions_RotationImage_Lbl</source>
        <translation>Afbeelding 180° draaien</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsFluo_Lbl</source>
        <translation>Fluorescerend (F)</translation>
    </message>
</context>
<context>
    <name>UvPage</name>
    <message>
        <source>Front</source>
        <translation>Voorkant</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Achterkant</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisation_PanelInfo</source>
        <translation>De UV-weergave wordt aanzienlijk verminderd, tenzij de UV-elementen in een niet in kleur bedrukt deel van de kaart worden geplaatst. Voor een optimale UV-afdruk wordt aanbevolen 2 afzonderlijke retransferfilms te gebruiken (met 1 retransferfilm speciaal voor het afdrukken van het F-paneel).</translation>
    </message>
</context>
<context>
    <name>ParamsWidget</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_RefreshSettings</source>
        <translation>Instellingen vernieuwen (F5)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettingsBtn</source>
        <translation>Instellingen importeren</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ExportSettingsBtn</source>
        <translation>Instellingen exporteren</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_SyncPrinterSettingsBtn</source>
        <translation>Instellingen naar de printer synchroniseren</translation>
    </message>
</context>
<context>
    <name>SettingsCentralWidget</name>
    <message>
        <source>No transfer areas</source>
        <translation>Gebieden zonder transfer</translation>
    </message>
    <message>
        <source>Retransfert</source>
        <translation>Retransfer</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_Tooltip</source>
        <translation>Instellingenbeheer</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_GraphicalTestCard_Tooltip</source>
        <translation>Grafische testkaart afdrukken</translation>
    </message>
</context>
<context>
    <name>WarnDialogWidget</name>
    <message>
        <source>This action will reset the printer settings to the default values ​​(factory settings). Do you want to continue?</source>
        <translation>Met deze actie worden de standaardwaarden van de instellingen van %1 hersteld (instellingen van het printerstuurprogramma, gebruikersvoorkeuren). Wilt u doorgaan?

Let op: als uw printer offline is, worden de instellingen slechts gedeeltelijk hersteld!</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalWarningTitle</source>
        <translation>Verschil tussen softwareversies</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalWarningText</source>
        <translation>Het te importeren bestand is gemaakt met een andere softwareversie en kan daardoor uw huidige configuratie wijzigen.
Wilt u doorgaan met importeren?</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalConfirmBtn</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalTitle</source>
        <translation>Instellingen importeren?</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalText</source>
        <translation>Met deze actie wordt de inhoud van het geselecteerde bestand geïmporteerd om de instellingen van het printerstuurprogramma bij te werken. Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_SyncPrinterSettings_ModalTitle</source>
        <translation>Instellingen naar de printer synchroniseren?</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_SyncPrinterSettings_ModalText</source>
        <translation>Hiermee worden de huidige instellingen van het stuurprogramma naar de printer gesynchroniseerd. Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_SyncPrinterSettings_ModalConfirmBtn</source>
        <translation>Synchroniseren</translation>
    </message>
</context>
<context>
    <name>UserPreferencesWidget</name>
    <message>
        <source>QVL2_Manager_Tutorial_Home_StartBtn</source>
        <translation>Zelfstudie starten</translation>
    </message>
</context>
<context>
    <name>ColorPresets</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_Title</source>
        <translation>Aangepaste kleurconfiguratie maken</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_CfgName</source>
        <translation>Naam van configuratie</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_CheckName</source>
        <translation>Er bestaat al een configuratie met dezelfde naam!</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_DeleteModal_Title</source>
        <translation>Kleurconfiguratie verwijderen</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModalMax_Title</source>
        <translation>Maximumaantal bereikt!</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModalMax_Msg</source>
        <translation>Het maximumaantal aangepaste configuraties is bereikt (maximaal 10 configuraties).</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Selection</source>
        <translation>Selecteer de kleurconfiguratie</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Help</source>
        <translation>Hulp bij kleurconfiguraties</translation>
    </message>
    <message>
        <source>The color configuration was not applied</source>
        <translation>De kleurconfiguratie is niet toegepast</translation>
    </message>
    <message>
        <source>The printer did not take the settings of this color configuration: it may be printing, in use by another program or offline. The color configuration it had is shown again; try again once the printer is ready.</source>
        <translation>De printer heeft de instellingen van deze kleurconfiguratie niet overgenomen: de printer is mogelijk aan het afdrukken, in gebruik door een ander programma of offline. De vorige kleurconfiguratie wordt opnieuw weergegeven; probeer het opnieuw zodra de printer gereed is.</translation>
    </message>
    <message>
        <source>The settings of this printer could not be opened: check that its print queue still exists, then try again.</source>
        <translation>De instellingen van deze printer konden niet worden geopend: controleer of de afdrukwachtrij nog bestaat en probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>AddCustomPresetModal</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_Note%1</source>
        <translation>&lt;b&gt;&lt;font color="#005592"&gt;Opmerking&lt;/font&gt;&lt;/b&gt;: de aangepaste configuratie neemt standaard de instellingen van de configuratie &lt;i&gt;%1&lt;/i&gt; over.</translation>
    </message>
</context>
<context>
    <name>DeleteCustomPresetModal</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_DeleteModal_Text%1</source>
        <translation>Kleurconfiguratie %1 verwijderen?</translation>
    </message>
</context>
<context>
    <name>BlackAdjustment</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_BlackThresholdLbl</source>
        <translation>Drempel vanaf welke zwarte elementen in echt zwart (K-paneel) worden afgedrukt</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_BlackThreshold_Tooltip</source>
        <translation>Zwarte punten in de afbeelding boven de drempelwaarde worden in echt zwart (K-paneel) afgedrukt, terwijl zwarte punten onder de waarde in samengesteld zwart (YMC-panelen) worden afgedrukt. Zo kunt u de diepte van het zwart aanpassen.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateKAreaBtn</source>
        <translation>Aangepast gebied maken (K)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateYMCAreaBtn</source>
        <translation>Aangepast gebied maken (YMC)</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_CreateAreaBtn</source>
        <translation>Gebied maken</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_CreateTextAreaBtn</source>
        <translation>Tekstgebied maken</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_DeleteAreasBtn</source>
        <translation>Gebieden verwijderen</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_OrientationBtn</source>
        <translation>Kaart omdraaien</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_ShowTemplateBtn</source>
        <translation>Sjabloon weergeven</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_RemoveTemplateBtn</source>
        <translation>Sjabloon verwijderen</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_GridToggle</source>
        <translation>Raster weergeven</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateKArea_Tooltip</source>
        <translation>De gebieden die u op de kaart tekent, worden in echt zwart (K-paneel) afgedrukt.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateYMCArea_Tooltip</source>
        <translation>De gebieden die u op de kaart tekent, worden in samengesteld zwart (YMC-panelen) afgedrukt.</translation>
    </message>
</context>
<context>
    <name>CleaningWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_Cleaning_AlertCheckbox_Lbl</source>
        <translation>Reinigingswaarschuwing inschakelen elke</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_Cleaning_AlertCards_Lbl</source>
        <translation>kaarten</translation>
    </message>
</context>
<context>
    <name>StatusWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterStatus_ConfigurationLbl</source>
        <translation>Configuratie</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterStatus_WarningLbl</source>
        <translation>Waarschuwingen</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterStatus_ErrorsLbl</source>
        <translation>Fouten</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Clear</source>
        <translation>Retransferfilm</translation>
    </message>
    <message>
        <source>Clear not detected</source>
        <translation>Retransferfilm niet gedetecteerd</translation>
    </message>
</context>
<context>
    <name>RetransferFilmProductInfo</name>
    <message>
        <source>Clear</source>
        <translation>Retransferfilm</translation>
    </message>
</context>
<context>
    <name>PrinterProductInfoWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_ProductInfo_Printer_PrinterOptionsTitle</source>
        <translation>Printeropties</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_ProductInfo_Printer_PrinterOptions_LCDWizardBtn</source>
        <translation>Kalibratiewizard starten</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_ProductInfo_Printer_PrinterOptions_MagWizardBtn</source>
        <translation>Installatie-/kalibratiewizard starten</translation>
    </message>
</context>
<context>
    <name>TutorialMessageWidget</name>
    <message>
        <source>QVL2_Manager_Tutorial_Home_WelcomeLbl%1%2</source>
        <translation>Ontdek de belangrijkste functies van het stuurprogramma %1 om uw kaartprinter %2 en uw afdrukvoorkeuren naar wens in te stellen.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_PrinterStatusLbl%1</source>
        <translation>Controleer op elk moment de status van uw kaartprinter %1</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_RibbonCapacityLbl</source>
        <translation>Bekijk de resterende capaciteit van uw linten om ononderbroken te kunnen afdrukken</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_CleaningShortcutLbl</source>
        <translation>Vind via deze snelkoppeling meer informatie over reinigingscycli, zoals stapsgewijze wizards die u helpen tijdens het reinigen</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_PrinterInfoShortcutLbl%1</source>
        <translation>Vind alle belangrijke informatie en geïnstalleerde opties van uw kaartprinter %1</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PrinterSettings_MenuTransistionLbl</source>
        <translation>Ontdek het instellingenmenu</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PrinterSettings_OverviewLbl</source>
        <translation>Vind alle instellingen om uw kaartprinter en uw afdrukvoorkeuren naar wens in te stellen.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PrinterSettings_ColorProfileLbl</source>
        <translation>Gebruik bijvoorbeeld het kleurprofiel voor een afdruk die zo dicht mogelijk bij uw ontwerp ligt</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PrinterSettings_ColorCfgLbl</source>
        <translation>Gebruik bijvoorbeeld de kleurconfiguraties voor een afdruk die zo dicht mogelijk bij uw ontwerp ligt</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Maintenance_MenuTransistionLbl</source>
        <translation>Hulp nodig?
Bekijk het menu Hulp en onderhoud!</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Maintenance_OverviewLbl%1</source>
        <translation>Hier vindt u speciale inhoud, video's en onderhoudswizards die u helpen bij het gebruik van uw kaartprinter %1</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PopUpLbl%1</source>
        <translation>Blijf tot slot op de hoogte via meldingen (updates, waarschuwingen tijdens het afdrukken enz.) waarmee u uw kaartprinter %1 optimaal kunt gebruiken.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_EndModalLbl%1%2</source>
        <translation>We hopen dat u dit nuttig vond.

U vindt deze zelfstudie altijd terug in het onderdeel Gebruikersvoorkeuren van %1.

Klik voor snelle toegang tot %2 op het pictogram in het systeemvak om de interface van het stuurprogramma te openen en alle functies te vinden.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Tutorial_Step1</source>
        <translation>Er zijn nu nieuwe kleurconfiguraties beschikbaar voor een kleurweergave die zo goed mogelijk aan uw verwachtingen en uw verschillende afdrukbehoeften voldoet.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Tutorial_Step2</source>
        <translation>Ook kunt u aangepaste configuraties maken voor specifiekere eisen aan de kleurweergave, afhankelijk van de elementen die op de kaart worden afgedrukt.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Tutorial_Step3</source>
        <translation>Via deze koppeling kunt u het Help-gedeelte raadplegen voor vragen over het doel en de mogelijkheden van kleurconfiguraties.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_WelcomeTitle</source>
        <translation>Welkom!</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_EndModalTitle</source>
        <translation>Bedankt voor het volgen van deze zelfstudie!</translation>
    </message>
    <message>
        <source>GEN_Start</source>
        <translation>Aan de slag</translation>
    </message>
    <message>
        <source>GEN_Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>GEN_Complete</source>
        <translation>Afronden</translation>
    </message>
</context>
<context>
    <name>TutorialWarnMessageWidget</name>
    <message>
        <source>QVL2_Manager_Tutorial_ExitTitle</source>
        <translation>Gaat u al weg?</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_ExitLbl%1</source>
        <translation>Geen zorgen, u vindt deze zelfstudie altijd terug in het onderdeel Gebruikersvoorkeuren van %1.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_NonOperatingPrinterTitle</source>
        <translation>Controleer de status van uw kaartprinter!</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_NonOperatingPrinterLbl%1</source>
        <translation>Controleer om de zelfstudie voort te zetten of uw kaartprinter %1 online is, of het lint is geplaatst en of er kaarten in de invoerlade zitten.</translation>
    </message>
    <message>
        <source>GEN_Exit</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>GEN_Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>GEN_Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>GEN_Continue</source>
        <translation>Doorgaan</translation>
    </message>
</context>
<context>
    <name>GenericToolPane</name>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Rewritable card erase</source>
        <translation>Herschrijfbare kaarten wissen</translation>
    </message>
    <message>
        <source>Erase rewritable cards.</source>
        <translation>Herschrijfbare kaarten wissen.</translation>
    </message>
    <message>
        <source>Laminate only</source>
        <translation>Alleen lamineren</translation>
    </message>
    <message>
        <source>Laminate cards without printing them.</source>
        <translation>Kaarten lamineren zonder ze af te drukken.</translation>
    </message>
    <message>
        <source>Scan only</source>
        <translation>Alleen scannen</translation>
    </message>
    <message>
        <source>Scan cards without printing them.</source>
        <translation>Kaarten scannen zonder ze af te drukken.</translation>
    </message>
    <message>
        <source>Holographic printing</source>
        <translation>Holografisch afdrukken</translation>
    </message>
    <message>
        <source>Print the holographic patterns of a holographic ribbon.</source>
        <translation>De holografische patronen van een holografisch lint afdrukken.</translation>
    </message>
</context>
<context>
    <name>GraphicalCardWidget</name>
    <message>
        <source>Choice of template to print</source>
        <translation>Keuze van de af te drukken sjabloon</translation>
    </message>
    <message>
        <source>Please select a card template to print:</source>
        <translation>Selecteer een af te drukken kaartsjabloon:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>The test card was not printed</source>
        <translation>De testkaart is niet afgedrukt</translation>
    </message>
    <message>
        <source>The printer's queue did not take the test card. Check that the printer is connected, then try again.</source>
        <translation>De afdrukwachtrij van de printer heeft de testkaart niet aangenomen. Controleer of de printer is aangesloten en probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionInfo</name>
    <message>
        <source>QVL2_Manager_Maintenance_SoftwareVersions_MinimalInstallation_Lbl</source>
        <translation>Minimale installatie</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SoftwareVersions_StandardInstallation_Lbl</source>
        <translation>Standaardinstallatie</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_ProductInfo_SoftwareVersions_LicenseDetails_Lbl</source>
        <translation>Licentiegegevens</translation>
    </message>
</context>
<context>
    <name>GenericHelpPage</name>
    <message>
        <source>Product informations</source>
        <translation>Productinformatie</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsPage</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_InformationPanelText</source>
        <translation>Tijdens de tests moeten de motoren en sensoren starten en geluid maken, wat aangeeft dat ze goed werken.</translation>
    </message>
</context>
<context>
    <name>OffsetSettingsPage</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_WarningLbl</source>
        <translation>Stel de waarden voor de beginpositie van de afdruk (X/Y) in voordat u het aantal lijnen (NL/NW) instelt. Te lage of te hoge waarden kunnen ertoe leiden dat het lint scheurt (1 mm = 11,8 punten).</translation>
    </message>
</context>
<context>
    <name>GenericWizardWidget</name>
    <message>
        <source>Exit the wizard</source>
        <translation>Wizard afsluiten</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Voltooien</translation>
    </message>
</context>
<context>
    <name>ExitWizardDialogWidget</name>
    <message>
        <source>Do you really want to leave the wizard?</source>
        <translation>Wilt u de wizard echt verlaten?</translation>
    </message>
    <message>
        <source>Please note that if you exit the wizard, you may have to start all the steps from the beginning. It is recommended that you complete the wizard before exiting.</source>
        <translation>Let op: als u de wizard afsluit, moet u mogelijk alle stappen opnieuw doorlopen. Het wordt aanbevolen de wizard te voltooien voordat u deze afsluit.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Continue the wizard</source>
        <translation>Doorgaan met de wizard</translation>
    </message>
</context>
<context>
    <name>ImageModal</name>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateWizard</name>
    <message>
        <source>Printer firmware update wizard</source>
        <translation>Wizard voor update van printerfirmware</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to update the printer firmware</source>
        <translation>Deze wizard helpt u stap voor stap de printerfirmware bij te werken</translation>
    </message>
    <message>
        <source>LCD firmware update wizard</source>
        <translation>Wizard voor update van LCD-firmware</translation>
    </message>
    <message>
        <source>LCD graphical resources update wizard</source>
        <translation>Wizard voor update van grafische LCD-bronnen</translation>
    </message>
    <message>
        <source>Lamination module firmware update wizard</source>
        <translation>Wizard voor update van firmware van lamineermodule</translation>
    </message>
</context>
<context>
    <name>PreparePrinter</name>
    <message>
        <source>Preparing the printer</source>
        <translation>Printer voorbereiden</translation>
    </message>
    <message>
        <source>Make sure that the printer is switched on before starting this wizard.</source>
        <translation>Zorg ervoor dat de printer is ingeschakeld voordat u deze wizard start.</translation>
    </message>
    <message>
        <source>Do not disconnect the USB or power cable from the printer during the operation</source>
        <translation>Koppel de USB- of voedingskabel tijdens de bewerking niet los van de printer</translation>
    </message>
</context>
<context>
    <name>PrepareLaminator</name>
    <message>
        <source>Preparing the lamination module</source>
        <translation>Lamineermodule voorbereiden</translation>
    </message>
    <message>
        <source>Make sure that the printer and lamination module(s) are switched on.</source>
        <translation>Zorg ervoor dat de printer en de lamineermodule(s) zijn ingeschakeld.</translation>
    </message>
    <message>
        <source>Do not disconnect the power cable from the printer and lamination module(s) during the update.</source>
        <translation>Koppel de voedingskabel tijdens de update niet los van de printer en de lamineermodule(s).</translation>
    </message>
</context>
<context>
    <name>UpdateFirmware</name>
    <message>
        <source>Update firmware</source>
        <translation>Firmware bijwerken</translation>
    </message>
    <message>
        <source>1.a If you already have the latest version, you can skip this step, otherwise you can download it from </source>
        <translation>1.a Als u de nieuwste versie al hebt, kunt u deze stap overslaan; anders kunt u deze downloaden via </translation>
    </message>
    <message>
        <source>here</source>
        <translation>hier</translation>
    </message>
    <message>
        <source>1.b Once the download is finished, please unzip the file.</source>
        <translation>1.b Pak het bestand uit zodra het downloaden is voltooid.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>This operation may take several minutes. Once completed, the printer will automatically restart.</source>
        <translation>Deze bewerking kan enkele minuten duren. Daarna start de printer automatisch opnieuw op.</translation>
    </message>
    <message>
        <source>Click on 'Finish' to close this wizard.</source>
        <translation>Klik op 'Voltooien' om deze wizard te sluiten.</translation>
    </message>
    <message>
        <source>Current firmware version:</source>
        <translation>Huidige firmwareversie:</translation>
    </message>
    <message>
        <source>The firmware version to be updated must be more recent than the current version</source>
        <translation>De nieuwe firmwareversie moet recenter zijn dan de huidige versie</translation>
    </message>
    <message>
        <source>The selected firmware file has a version older than the current version</source>
        <translation>Het geselecteerde firmwarebestand heeft een oudere versie dan de huidige versie</translation>
    </message>
    <message>
        <source>The selected firmware file is incompatible with the printer</source>
        <translation>Het geselecteerde firmwarebestand is niet compatibel met de printer</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file int the target directory (.firm).</source>
        <translation>Klik op 'Bladeren' en selecteer het firmwarebestand in de doelmap (.firm).</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file int the target directory (.lcdfirm).</source>
        <translation>Klik op 'Bladeren' en selecteer het firmwarebestand in de doelmap (.lcdfirm).</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file int the target directory (.lcdbmp).</source>
        <translation>Klik op 'Bladeren' en selecteer het firmwarebestand in de doelmap (.lcdbmp).</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file int the target directory (.lamfirm).</source>
        <translation>Klik op 'Bladeren' en selecteer het firmwarebestand in de doelmap (.lamfirm).</translation>
    </message>
    <message>
        <source>Printer firmware succefully updated</source>
        <translation>Printerfirmware bijgewerkt</translation>
    </message>
    <message>
        <source>LCD firmware succefully updated</source>
        <translation>LCD-firmware bijgewerkt</translation>
    </message>
    <message>
        <source>Lamination module(s) firmware succefully updated</source>
        <translation>Firmware van lamineermodule(s) bijgewerkt</translation>
    </message>
</context>
<context>
    <name>ScanFwUpdateWizard</name>
    <message>
        <source>Scanner firmware update wizard</source>
        <translation>Wizard voor update van scannerfirmware</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to update the scanner firmware</source>
        <translation>Deze wizard helpt u stap voor stap de scannerfirmware bij te werken</translation>
    </message>
</context>
<context>
    <name>ScanFwUpdateStep</name>
    <message>
        <source>Update firmware</source>
        <translation>Firmware bijwerken</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file in the target directory (*.%1).</source>
        <translation>Klik op 'Bladeren' en selecteer het firmwarebestand in de doelmap (*.%1).</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>This operation may take several minutes.</source>
        <translation>Deze bewerking kan enkele minuten duren.</translation>
    </message>
    <message>
        <source>Scanner firmware successfully updated</source>
        <translation>Scannerfirmware bijgewerkt</translation>
    </message>
    <message>
        <source>Click 'Finish' to close this wizard</source>
        <translation>Klik op 'Voltooien' om deze wizard te sluiten</translation>
    </message>
    <message>
        <source>Your current version: </source>
        <translation>Uw huidige versie: </translation>
    </message>
    <message>
        <source>Firmware files (*.%1)</source>
        <translation>Firmwarebestanden (*.%1)</translation>
    </message>
</context>
<context>
    <name>LCDCalibrationWizard</name>
    <message>
        <source>Welcome to the LCD calibration wizard</source>
        <translation>Welkom bij de wizard voor LCD-kalibratie</translation>
    </message>
</context>
<context>
    <name>LCDCalibFinishStep</name>
    <message>
        <source>Finish</source>
        <translation>Voltooien</translation>
    </message>
    <message>
        <source>Please proceed with calibration on the LCD screen</source>
        <translation>Voer de kalibratie uit op het LCD-scherm</translation>
    </message>
</context>
<context>
    <name>MagneticEncodInstall</name>
    <message>
        <source>Magnetic encoding module installation wizard</source>
        <translation>Wizard voor magnetische coderingsmodule</translation>
    </message>
</context>
<context>
    <name>OperationTypeSelection</name>
    <message>
        <source>Operation type</source>
        <translation>Type bewerking</translation>
    </message>
    <message>
        <source>Please select the type of operation to be performed</source>
        <translation>Selecteer het type bewerking dat u wilt uitvoeren</translation>
    </message>
    <message>
        <source>Installation of a magnetic encoding module</source>
        <translation>Installatie van de magnetische coderingsmodule</translation>
    </message>
    <message>
        <source>Calibration of a magnetic encoding module</source>
        <translation>Kalibratie van de magnetische coderingsmodule</translation>
    </message>
</context>
<context>
    <name>PreparePrinterOff</name>
    <message>
        <source>Preparing the printer</source>
        <translation>Printer voorbereiden</translation>
    </message>
    <message>
        <source>Make sure the printer is switched off then unplug the power cable</source>
        <translation>Zorg ervoor dat de printer is uitgeschakeld en koppel daarna de voedingskabel los</translation>
    </message>
    <message>
        <source>Before performing this wizard, please make sure that you have the magnetic station installation kit (including the magnetic encoder module, the flywheel and the magnetic module adjustment card) as well as a screwdriver to screw in the magnetic encoder module.</source>
        <translation>Zorg ervoor dat u, voordat u deze wizard uitvoert, over de installatiekit voor het magneetstation beschikt (met de magnetische encodermodule, het vliegwiel en de afstelkaart voor de magneetmodule) en over een schroevendraaier om de magnetische encodermodule vast te schroeven.</translation>
    </message>
</context>
<context>
    <name>MagEncoderInstalation</name>
    <message>
        <source>Installation of the encoder</source>
        <translation>Installatie van de encoder</translation>
    </message>
    <message>
        <source>Open the feeder, then press the slot to open the printer side panel.</source>
        <translation>Open de invoerlade en druk op de vergrendeling om het zijpaneel van de printer te openen.</translation>
    </message>
    <message>
        <source>Remove the 2 gears in front of the magnetic station.</source>
        <translation>Verwijder de 2 tandwielen voor het magneetstation.</translation>
    </message>
    <message>
        <source>Insert the encoder and screw it to the frame.</source>
        <translation>Plaats de encoder en schroef deze vast aan het frame.</translation>
    </message>
    <message>
        <source>Open the printer cover and remove the ribbon.</source>
        <translation>Open de printerklep en verwijder het lint.</translation>
    </message>
    <message>
        <source>Open the printer cover.</source>
        <translation>Open de printerklep.</translation>
    </message>
    <message>
        <source>Open the side panel of the printer.
Insert the encoder and screw it to the frame.
Replace the side panel.</source>
        <translation>Open het zijpaneel van de printer.
Plaats de encoder en schroef deze vast aan het frame.
Plaats het zijpaneel terug.</translation>
    </message>
</context>
<context>
    <name>FlywheelInstalation</name>
    <message>
        <source>Installation of the flywheel</source>
        <translation>Installatie van het vliegwiel</translation>
    </message>
    <message>
        <source>Insert the 2 gears in front of the magnetic station.</source>
        <translation>Plaats de 2 tandwielen voor het magneetstation.</translation>
    </message>
    <message>
        <source>Remove the paper protector from the wheel and install it on the smallest of the 2 gears, then close the printer side panel.</source>
        <translation>Verwijder het beschermpapier van het wiel en monteer het op het kleinste van de 2 tandwielen. Sluit daarna het zijpaneel van de printer.</translation>
    </message>
    <message>
        <source>1. Open the left side panel of the printer.</source>
        <translation>1. Open het linkerzijpaneel van de printer.</translation>
    </message>
    <message>
        <source>2. Remove the paper protector from the wheel.</source>
        <translation>2. Verwijder het beschermpapier van het wiel.</translation>
    </message>
    <message>
        <source>3. Put it in place ensuring good adhesion to the gear train.</source>
        <translation>3. Breng het aan en zorg voor een goede hechting aan de tandwieloverbrenging.</translation>
    </message>
    <message>
        <source>4. Close the side panel of the printer.</source>
        <translation>4. Sluit het zijpaneel van de printer.</translation>
    </message>
</context>
<context>
    <name>ConnectPrinter</name>
    <message>
        <source>Connecting the printer</source>
        <translation>Printer aansluiten</translation>
    </message>
    <message>
        <source>Plug in the main cables. The printer restarts.</source>
        <translation>Sluit de voedingskabels aan. De printer start opnieuw op.</translation>
    </message>
    <message>
        <source>Replace the ribbon.</source>
        <translation>Plaats het lint terug.</translation>
    </message>
</context>
<context>
    <name>RemoveCards</name>
    <message>
        <source>Removing the cards</source>
        <translation>Kaarten verwijderen</translation>
    </message>
    <message>
        <source>1. Check that yout printer is ready.</source>
        <translation>1. Controleer of uw printer gereed is.</translation>
    </message>
    <message>
        <source>2. Remove all cards from the feeder.</source>
        <translation>2. Verwijder alle kaarten uit de invoerlade.</translation>
    </message>
</context>
<context>
    <name>AdjustingMagEncoder</name>
    <message>
        <source>Adjusting magnetic encoder</source>
        <translation>Magneetencoder afstellen</translation>
    </message>
    <message>
        <source>1. Retrieve the magnetic adjustment card supplied with the encoder.</source>
        <translation>1. Neem de magnetische afstelkaart die bij de encoder is geleverd.</translation>
    </message>
    <message>
        <source>2. Place it in the manual feeder, paying attention to the direction of insertion of the card.</source>
        <translation>2. Plaats deze in de handmatige invoer en let op de invoerrichting van de kaart.</translation>
    </message>
    <message>
        <source>2. Place it in the feeder, paying attention to the direction of insertion of the card.</source>
        <translation>2. Plaats deze in de invoerlade en let op de invoerrichting van de kaart.</translation>
    </message>
    <message>
        <source>The encoder is correctly installed.</source>
        <translation>De encoder is correct geïnstalleerd.</translation>
    </message>
    <message>
        <source>Remove the ribbon from the printer and close the cover</source>
        <translation>Verwijder het lint uit de printer en sluit de klep</translation>
    </message>
</context>
<context>
    <name>AdvancedCleaningWizard</name>
    <message>
        <source>Advanced cleaning</source>
        <translation>Uitgebreide reiniging</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to perform an advanced cleaning of the printer</source>
        <translation>Deze wizard helpt u stap voor stap een uitgebreide reiniging van de printer uit te voeren</translation>
    </message>
</context>
<context>
    <name>RegularCleaningWizard</name>
    <message>
        <source>Regular Cleaning</source>
        <translation>Standaardreiniging</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to perform a regular cleaning of the printer</source>
        <translation>Deze wizard helpt u stap voor stap een standaardreiniging van de printer uit te voeren</translation>
    </message>
</context>
<context>
    <name>PreRequestes</name>
    <message>
        <source>Prerequisites</source>
        <translation>Vereisten</translation>
    </message>
    <message>
        <source>Please prepare either a pen provided by Nuvara</source>
        <translation>Leg een pen klaar die door Nuvara is geleverd</translation>
    </message>
    <message>
        <source>Or a swab provided by Nuvara</source>
        <translation>Of een wattenstaafje dat door Nuvara is geleverd</translation>
    </message>
    <message>
        <source>Take the Nuvara Kelvaro 'T' shaped cleaning card</source>
        <translation>Neem de 'T'-vormige reinigingskaart van Nuvara Kelvaro</translation>
    </message>
    <message>
        <source>Get the Nuvara Kelvaro adhesive cleaning card.</source>
        <translation>Neem de klevende reinigingskaart van Nuvara Kelvaro.</translation>
    </message>
    <message>
        <source>Regular cleaning is a guarantee for optimal printing quality and protects the warranty of the printer.
Make sure you always use Nuvara Kelvaro cleaning materials.</source>
        <translation>Regelmatige reiniging garandeert een optimale afdrukkwaliteit en beschermt de garantie van de printer.
Gebruik altijd reinigingsmateriaal van Nuvara Kelvaro.</translation>
    </message>
    <message>
        <source>Advanced cleaning is required to fully clean all transport rollers.
Make sure you always use Nuvara Kelvaro cleaning materials.</source>
        <translation>Een uitgebreide reiniging is nodig om alle transportrollen volledig te reinigen.
Gebruik altijd reinigingsmateriaal van Nuvara Kelvaro.</translation>
    </message>
</context>
<context>
    <name>PrepareForCleaning</name>
    <message>
        <source>Preparing printer for cleaning</source>
        <translation>Printer voorbereiden op reiniging</translation>
    </message>
    <message>
        <source>Remove all cards from the feeder</source>
        <translation>Verwijder alle kaarten uit de invoerlade</translation>
    </message>
    <message>
        <source>Remove the ribbon from the printer and close the cover</source>
        <translation>Verwijder het lint uit de printer en sluit de klep</translation>
    </message>
    <message>
        <source>Adjust the card thickness gauge to the maximum position</source>
        <translation>Zet de kaartdikteregelaar in de maximale stand</translation>
    </message>
</context>
<context>
    <name>TShapedCardCleaning</name>
    <message>
        <source>'T'-shaped cleaning card</source>
        <translation>'T'-vormige reinigingskaart</translation>
    </message>
    <message>
        <source>Take the Nuvara Kelvaro 'T' shaped cleaning card</source>
        <translation>Neem de 'T'-vormige reinigingskaart van Nuvara Kelvaro</translation>
    </message>
    <message>
        <source>Insert the card as indicated and the cleaning will start automatically</source>
        <translation>Plaats de kaart zoals aangegeven; de reiniging start automatisch</translation>
    </message>
    <message>
        <source>The first stage of the advanced cleaning process has been successfully completed.</source>
        <translation>De eerste fase van de uitgebreide reiniging is voltooid.</translation>
    </message>
    <message>
        <source>Remove the 'T' shaped card from the printer and click on 'Next'.</source>
        <translation>Verwijder de 'T'-vormige kaart uit de printer en klik op 'Volgende'.</translation>
    </message>
</context>
<context>
    <name>AdhesiveCardCleaning</name>
    <message>
        <source>Adhesive cleaning card</source>
        <translation>Klevende reinigingskaart</translation>
    </message>
    <message>
        <source>Do not use a pre-impregnated card.</source>
        <translation>Gebruik geen voorgeïmpregneerde kaart.</translation>
    </message>
    <message>
        <source>Get the Nuvara Kelvaro adhesive cleaning card.</source>
        <translation>Neem de klevende reinigingskaart van Nuvara Kelvaro.</translation>
    </message>
    <message>
        <source>Remove the protective film from the adhesive surface of the card.</source>
        <translation>Verwijder de beschermfolie van het klevende oppervlak van de kaart.</translation>
    </message>
    <message>
        <source>Click on "Next" then insert the card into the printer's front slot insertion to start cleaning automatically.</source>
        <translation>Klik op "Volgende" en plaats de kaart in de invoersleuf aan de voorkant van de printer om de reiniging automatisch te starten.</translation>
    </message>
    <message>
        <source>Insert the card and the cleaning will start automatically.</source>
        <translation>Plaats de kaart; de reiniging start automatisch.</translation>
    </message>
    <message>
        <source>Remove the adhesive card from the printer.</source>
        <translation>Verwijder de klevende kaart uit de printer.</translation>
    </message>
</context>
<context>
    <name>PrintHeadCleaning</name>
    <message>
        <source>Print head cleaning</source>
        <translation>Reiniging van de printkop</translation>
    </message>
    <message>
        <source>1. Open the printer cover.</source>
        <translation>1. Open de printerklep.</translation>
    </message>
    <message>
        <source>2. Take the cleaning pen supplied by Nuvara and remove the cap, or take a swab supplied by Nuvara.</source>
        <translation>2. Neem de reinigingspen van Nuvara en verwijder de dop, of neem een wattenstaafje van Nuvara.</translation>
    </message>
    <message>
        <source>3. Lift the printhead cover.</source>
        <translation>3. Til de klep van de printkop op.</translation>
    </message>
    <message>
        <source>4. Lightly rub the pen or swab from left to right over the print head for a few seconds.</source>
        <translation>4. Wrijf de pen of het wattenstaafje enkele seconden licht van links naar rechts over de printkop.</translation>
    </message>
    <message>
        <source>5. Replace the cap on the pen or store the swab.</source>
        <translation>5. Plaats de dop terug op de pen of berg het wattenstaafje op.</translation>
    </message>
</context>
<context>
    <name>AdvanceCleaningFinish</name>
    <message>
        <source>Cleaning process end</source>
        <translation>Einde van de reiniging</translation>
    </message>
    <message>
        <source>Insert the ribbon.</source>
        <translation>Plaats het lint.</translation>
    </message>
    <message>
        <source>Close the printer cover.</source>
        <translation>Sluit de printerklep.</translation>
    </message>
    <message>
        <source>Adjust the gauge according the thickness of your cards.</source>
        <translation>Stel de dikteregelaar in op de dikte van uw kaarten.</translation>
    </message>
    <message>
        <source>Insert cards in the feeder.</source>
        <translation>Plaats kaarten in de invoerlade.</translation>
    </message>
</context>
<context>
    <name>LaminationCleaningWizard</name>
    <message>
        <source>Lamination module(s) cleaning wizard</source>
        <translation>Wizard voor reiniging van lamineermodule(s)</translation>
    </message>
</context>
<context>
    <name>PreRequestesLamCleaning</name>
    <message>
        <source>Prerequisites</source>
        <translation>Vereisten</translation>
    </message>
    <message>
        <source>Make sure you have Nuvara cleaning adhesive cards for the lamination module.</source>
        <translation>Zorg ervoor dat u klevende reinigingskaarten van Nuvara voor de lamineermodule hebt.</translation>
    </message>
    <message>
        <source>Cleaning laminations modules ensures lamination quality.</source>
        <translation>Het reinigen van lamineermodules waarborgt de lamineerkwaliteit.</translation>
    </message>
</context>
<context>
    <name>PrepareLamForCleaning</name>
    <message>
        <source>Preparing the lamination module</source>
        <translation>Lamineermodule voorbereiden</translation>
    </message>
    <message>
        <source>Make sure that both the printer and lamination module(s) are switched on</source>
        <translation>Zorg ervoor dat zowel de printer als de lamineermodule(s) zijn ingeschakeld</translation>
    </message>
    <message>
        <source>Remove the film from the lamination module(s)</source>
        <translation>Verwijder de film uit de lamineermodule(s)</translation>
    </message>
    <message>
        <source>Make sure there are no cards left in the lamination module(s)</source>
        <translation>Zorg ervoor dat er geen kaarten meer in de lamineermodule(s) zitten</translation>
    </message>
    <message>
        <source>Close the lamination module(s) door</source>
        <translation>Sluit de deur van de lamineermodule(s)</translation>
    </message>
    <message>
        <source>If you have two lamination modules, this wizard will clean both modules during the same cleaning cycle.</source>
        <translation>Als u twee lamineermodules hebt, reinigt deze wizard beide modules in dezelfde reinigingscyclus.</translation>
    </message>
</context>
<context>
    <name>LaminationCleaning</name>
    <message>
        <source>Cleaning phase</source>
        <translation>Reinigingsfase</translation>
    </message>
    <message>
        <source>Remove both protective layers from the adhesive lamination cleaninig card</source>
        <translation>Verwijder beide beschermlagen van de klevende reinigingskaart voor de lamineermodule</translation>
    </message>
    <message>
        <source>Insert the adhesive card in the output slots of the lamination module</source>
        <translation>Plaats de klevende kaart in de uitvoersleuven van de lamineermodule</translation>
    </message>
    <message>
        <source>Cleaning of the lamination module(s) has been successfully completed</source>
        <translation>De reiniging van de lamineermodule(s) is voltooid</translation>
    </message>
    <message>
        <source>Do not use a pre-impregnated card.</source>
        <translation>Gebruik geen voorgeïmpregneerde kaart.</translation>
    </message>
</context>
<context>
    <name>NetworkWizard</name>
    <message>
        <source>Network installation</source>
        <translation>Netwerkinstallatie</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to install your printer on the network</source>
        <translation>Deze wizard helpt u stap voor stap uw printer op het netwerk te installeren</translation>
    </message>
</context>
<context>
    <name>InstallationType</name>
    <message>
        <source>Installation type</source>
        <translation>Type installatie</translation>
    </message>
    <message>
        <source>Select the type of installation you want:</source>
        <translation>Selecteer het gewenste type installatie:</translation>
    </message>
    <message>
        <source>KVD2_Manager_Wizard_Network_InstallationType_EthernetLbl</source>
        <translation>Installatie op bekabeld Ethernet-netwerk</translation>
    </message>
    <message>
        <source>KVD2_Manager_Wizard_Network_InstallationType_WiFiLbl</source>
        <translation>Installatie op Wi-Fi-netwerk</translation>
    </message>
    <message>
        <source>For all printers.
Note: for wireless printers, Wi-Fi configuration must be carried out beforehand.</source>
        <translation>Voor alle printers.
Opmerking: bij draadloze printers moet eerst de Wi-Fi-configuratie worden uitgevoerd.</translation>
    </message>
    <message>
        <source>Only for printers equipped with a Wi-Fi module:
- Step 1: Configuration of Wi-Fi settings.
- Step 2: Fixed IP or DHCP network installation</source>
        <translation>Alleen voor printers met een Wi-Fi-module:
- Stap 1: configuratie van de Wi-Fi-instellingen.
- Stap 2: netwerkinstallatie met vast IP-adres of DHCP</translation>
    </message>
    <message>
        <source>Network discovery will start. Make sure the printer is not in sleep mode.</source>
        <translation>De netwerkdetectie wordt gestart. Zorg ervoor dat de printer niet in de slaapstand staat.</translation>
    </message>
</context>
<context>
    <name>PrinterSelection</name>
    <message>
        <source>Printer selection</source>
        <translation>Printerselectie</translation>
    </message>
    <message>
        <source>You have chosen to install your printer in Wi-Fi mode.
Your printer must be connected via the USB port during configuration.</source>
        <translation>U hebt gekozen om uw printer in Wi-Fi-modus te installeren.
Tijdens de configuratie moet uw printer via de USB-poort zijn aangesloten.</translation>
    </message>
    <message>
        <source>Please select the printer:</source>
        <translation>Selecteer de printer:</translation>
    </message>
    <message>
        <source>No printer selected</source>
        <translation>Geen printer geselecteerd</translation>
    </message>
</context>
<context>
    <name>PreparePrinterWiFi</name>
    <message>
        <source>Preparing the printer</source>
        <translation>Printer voorbereiden</translation>
    </message>
</context>
<context>
    <name>WiFiConfiguration</name>
    <message>
        <source>Wi-Fi configuration selection</source>
        <translation>Keuze van Wi-Fi-configuratie</translation>
    </message>
    <message>
        <source>Select the type of Wi-Fi configuration:</source>
        <translation>Selecteer het type Wi-Fi-configuratie:</translation>
    </message>
    <message>
        <source>Standard (Recommended)</source>
        <translation>Standaard (aanbevolen)</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Geavanceerd</translation>
    </message>
    <message>
        <source>Select the desired Wi-Fi network from the list below:</source>
        <translation>Selecteer het gewenste Wi-Fi-netwerk in de onderstaande lijst:</translation>
    </message>
    <message>
        <source>No network selected</source>
        <translation>Geen netwerk geselecteerd</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Ad Hoc</source>
        <translation>Ad hoc</translation>
    </message>
    <message>
        <source>Access Point</source>
        <translation>Toegangspunt</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>The field is empty</source>
        <translation>Het veld is leeg</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Beveiliging</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanaal</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>Anders…</translation>
    </message>
    <message>
        <source>Please enter the wireless network security key (type %1):</source>
        <translation>Voer de beveiligingssleutel van het draadloze netwerk in (type %1):</translation>
    </message>
    <message>
        <source>Enter the key:</source>
        <translation>Voer de sleutel in:</translation>
    </message>
    <message>
        <source>The field requires between 8 and 63 characters and only ASCII characters</source>
        <translation>Het veld vereist 8 tot 63 tekens, uitsluitend ASCII-tekens</translation>
    </message>
    <message>
        <source>Confirm the key:</source>
        <translation>Bevestig de sleutel:</translation>
    </message>
    <message>
        <source>Keys entered don't match</source>
        <translation>Sleutels komen niet overeen</translation>
    </message>
    <message>
        <source>Passphrase:</source>
        <translation>Wachtwoordzin:</translation>
    </message>
    <message>
        <source>EAP User (domain/user-name):</source>
        <translation>EAP-gebruiker (domein/gebruikersnaam):</translation>
    </message>
    <message>
        <source>EAP Password:</source>
        <translation>EAP-wachtwoord:</translation>
    </message>
    <message>
        <source>Please note your printer's serial number: &lt;span style="font-size:8pt;font-weight:600;color:#000000;"&gt;%1&lt;/span&gt; and keep it handy. It will be needed when you come to select the printer in a later step.</source>
        <translation>Noteer het serienummer van uw printer: &lt;span style="font-size:8pt;font-weight:600;color:#000000;"&gt;%1&lt;/span&gt; en houd het bij de hand. U hebt het nodig wanneer u in een latere stap de printer selecteert.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>You have selected a non-secure printer to computer network (Ad Hoc).
Do you want to proceed?
Click "Back" and select another network or "Continue".</source>
        <translation>U hebt een onbeveiligd netwerk tussen printer en computer geselecteerd (ad hoc).
Wilt u doorgaan?
Klik op "Terug" en selecteer een ander netwerk, of klik op "Doorgaan".</translation>
    </message>
    <message>
        <source>No communication with printer</source>
        <translation>Geen communicatie met de printer</translation>
    </message>
    <message>
        <source>No printer detected.
Check the connection between the printer and the computer, click "Exit" then run this wizard again.
If this problem persists, contact your reseller for assistance.</source>
        <translation>Geen printer gedetecteerd.
Controleer de verbinding tussen de printer en de computer, klik op "Afsluiten" en voer deze wizard opnieuw uit.
Neem contact op met uw leverancier als het probleem zich blijft voordoen.</translation>
    </message>
    <message>
        <source>Activation failed</source>
        <translation>Activering mislukt</translation>
    </message>
    <message>
        <source>The Wi-Fi connection could not be activated.
Check that the connection parameters (key, login and password) are valid. Click "Exit" then run this wizard again.
If the problem persists, contact your Network Administrator</source>
        <translation>De Wi-Fi-verbinding kon niet worden geactiveerd.
Controleer of de verbindingsparameters (sleutel, aanmeldnaam en wachtwoord) juist zijn. Klik op "Afsluiten" en voer deze wizard opnieuw uit.
Neem contact op met uw netwerkbeheerder als het probleem zich blijft voordoen</translation>
    </message>
</context>
<context>
    <name>UsbDisconnectionWifi</name>
    <message>
        <source>USB disconnection</source>
        <translation>USB loskoppelen</translation>
    </message>
    <message>
        <source>Disconnect the USB cable from your printer.</source>
        <translation>Koppel de USB-kabel los van uw printer.</translation>
    </message>
</context>
<context>
    <name>UsbDisconnectionNetwork</name>
    <message>
        <source>USB disconnection</source>
        <translation>USB loskoppelen</translation>
    </message>
    <message>
        <source>Disconnect the USB cable from your printer.</source>
        <translation>Koppel de USB-kabel los van uw printer.</translation>
    </message>
</context>
<context>
    <name>NetworkDiscovery</name>
    <message>
        <source>Network discovery</source>
        <translation>Netwerkdetectie</translation>
    </message>
    <message>
        <source>Printer model</source>
        <translation>Printermodel</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>Hostnaam</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-adres</translation>
    </message>
    <message>
        <source>Network discovery in progress ...</source>
        <translation>Netwerkdetectie bezig ...</translation>
    </message>
    <message>
        <source>Restart network discovery</source>
        <translation>Netwerkdetectie opnieuw starten</translation>
    </message>
    <message>
        <source>Select the printer to install from the list and click on "Next" to continue installation.</source>
        <translation>Selecteer de te installeren printer in de lijst en klik op "Volgende" om de installatie voort te zetten.</translation>
    </message>
    <message>
        <source>Manually add a printer (USB connection required)</source>
        <translation>Handmatig een printer toevoegen (USB-verbinding vereist)</translation>
    </message>
    <message>
        <source>Detection failed</source>
        <translation>Detectie mislukt</translation>
    </message>
    <message>
        <source>Printer detection time out, no network printer found.
Make sure your printer is ready and connected to the network (LAN) and launch a new detection by clicking the "OK" button, then the "Restart network discovery" button.
Contact your Network Administrator if the problem still occurs.</source>
        <translation>Time-out bij printerdetectie, geen netwerkprinter gevonden.
Zorg ervoor dat uw printer gereed is en met het netwerk (LAN) is verbonden, en start een nieuwe detectie door op de knop "OK" en daarna op de knop "Netwerkdetectie opnieuw starten" te klikken.
Neem contact op met uw netwerkbeheerder als het probleem zich blijft voordoen.</translation>
    </message>
    <message>
        <source>No communication with printer</source>
        <translation>Geen communicatie met de printer</translation>
    </message>
    <message>
        <source>No printer detected.
Check the connection between the printer and the computer, click "Exit" then run this wizard again.
If this problem persists, contact your reseller for assistance.</source>
        <translation>Geen printer gedetecteerd.
Controleer de verbinding tussen de printer en de computer, klik op "Afsluiten" en voer deze wizard opnieuw uit.
Neem contact op met uw leverancier als het probleem zich blijft voordoen.</translation>
    </message>
</context>
<context>
    <name>IpAddressingType</name>
    <message>
        <source>IP addressing type</source>
        <translation>Type IP-adressering</translation>
    </message>
    <message>
        <source>KVD2_Manager_Wizard_Network_IPAdressingType_Msg</source>
        <translation>Sluit de printer met de USB-kabel aan en selecteer deze in de onderstaande lijst om de printer op het netwerk op te halen en te configureren.</translation>
    </message>
    <message>
        <source>Please select the printer:</source>
        <translation>Selecteer de printer:</translation>
    </message>
    <message>
        <source>No printer selected</source>
        <translation>Geen printer geselecteerd</translation>
    </message>
    <message>
        <source>Select how the printer gets its IP address:</source>
        <translation>Selecteer hoe de printer zijn IP-adres krijgt:</translation>
    </message>
    <message>
        <source>Static IP</source>
        <translation>Statisch IP-adres</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>IPV4 address:</source>
        <translation>IPv4-adres:</translation>
    </message>
    <message>
        <source>Subnet mask:</source>
        <translation>Subnetmasker:</translation>
    </message>
    <message>
        <source>Default gateway:</source>
        <translation>Standaardgateway:</translation>
    </message>
    <message>
        <source>WINS address:</source>
        <translation>WINS-adres:</translation>
    </message>
    <message>
        <source>Hostname:</source>
        <translation>Hostnaam:</translation>
    </message>
    <message>
        <source>The field requires four decimal numbers, each ranging from 0 to 255, separated by periods</source>
        <translation>Het veld vereist vier decimale getallen van 0 tot 255, gescheiden door punten</translation>
    </message>
    <message>
        <source>No communication with printer</source>
        <translation>Geen communicatie met de printer</translation>
    </message>
    <message>
        <source>No printer detected.
Check the connection between the printer and the computer, click "Exit" then run this wizard again.
If this problem persists, contact your reseller for assistance.</source>
        <translation>Geen printer gedetecteerd.
Controleer de verbinding tussen de printer en de computer, klik op "Afsluiten" en voer deze wizard opnieuw uit.
Neem contact op met uw leverancier als het probleem zich blijft voordoen.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>The DHCP printer port will be converted to fixed IP address.
Do you want to proceed ?</source>
        <translation>De DHCP-printerpoort wordt omgezet naar een vast IP-adres.
Wilt u doorgaan?</translation>
    </message>
</context>
<context>
    <name>InstanceCreation</name>
    <message>
        <source>Printer instance creation</source>
        <translation>Printerinstantie maken</translation>
    </message>
    <message>
        <source>Port name:</source>
        <translation>Poortnaam:</translation>
    </message>
    <message>
        <source>Printer name:</source>
        <translation>Printernaam:</translation>
    </message>
    <message>
        <source>The field cannot be empty</source>
        <translation>Het veld mag niet leeg zijn</translation>
    </message>
    <message>
        <source>Hostname:</source>
        <translation>Hostnaam:</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP-adres:</translation>
    </message>
    <message>
        <source>The field requires between 1 and 15 alphanumeric characters or underscores</source>
        <translation>Het veld vereist 1 tot 15 alfanumerieke tekens of onderstrepingstekens</translation>
    </message>
    <message>
        <source>The field requires four decimal numbers, each ranging from 0 to 255, separated by periods</source>
        <translation>Het veld vereist vier decimale getallen van 0 tot 255, gescheiden door punten</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Printerinstallatie</translation>
    </message>
    <message>
        <source>The printer setup could not be performed.
Click "Exit" then run this wizard again.
If the problem persists, contact your reseller for assistance.</source>
        <translation>De printer kon niet worden geïnstalleerd.
Klik op "Afsluiten" en voer deze wizard opnieuw uit.
Neem contact op met uw leverancier als het probleem zich blijft voordoen.</translation>
    </message>
    <message>
        <source>Port name already in use</source>
        <translation>Poortnaam al in gebruik</translation>
    </message>
    <message>
        <source>The name is already used by a port.
To change the name, click on "Back".
To update the port, click on "Continue".</source>
        <translation>De naam wordt al door een poort gebruikt.
Klik op "Terug" om de naam te wijzigen.
Klik op "Doorgaan" om de poort bij te werken.</translation>
    </message>
    <message>
        <source>Port creation impossible</source>
        <translation>Poort maken niet mogelijk</translation>
    </message>
    <message>
        <source>You are not allowed to create the port.
Click "Exit" then run this wizard again.
If the problem persists, contact your Network Administrator.</source>
        <translation>U hebt geen toestemming om de poort te maken.
Klik op "Afsluiten" en voer deze wizard opnieuw uit.
Neem contact op met uw netwerkbeheerder als het probleem zich blijft voordoen.</translation>
    </message>
    <message>
        <source>Driver not found</source>
        <translation>Stuurprogramma niet gevonden</translation>
    </message>
    <message>
        <source>The printer driver is not installed.
Please, proceed with its installation. Click "Exit" then run this wizard again.
If the problem persists, contact your reseller for assistance.</source>
        <translation>Het printerstuurprogramma is niet geïnstalleerd.
Installeer het eerst. Klik op "Afsluiten" en voer deze wizard opnieuw uit.
Neem contact op met uw leverancier als het probleem zich blijft voordoen.</translation>
    </message>
    <message>
        <source>Printer name already in use</source>
        <translation>Printernaam al in gebruik</translation>
    </message>
    <message>
        <source>The requested name is already in use, the installation has been performed with the following name : "%1".</source>
        <translation>De gevraagde naam is al in gebruik; de installatie is uitgevoerd met de volgende naam: "%1".</translation>
    </message>
</context>
<context>
    <name>InstallationComplete</name>
    <message>
        <source>Setup complete</source>
        <translation>Installatie voltooid</translation>
    </message>
    <message>
        <source>Your printer has been successfully installed.</source>
        <translation>Uw printer is geïnstalleerd.</translation>
    </message>
</context>
<context>
    <name>RegularCleaningBrisca</name>
    <message>
        <source>Regular Cleaning</source>
        <translation>Standaardreiniging</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to perform a regular cleaning of the printer</source>
        <translation>Deze wizard helpt u stap voor stap een standaardreiniging van de printer uit te voeren</translation>
    </message>
</context>
<context>
    <name>PreRequestesBrisca</name>
    <message>
        <source>Prerequisites</source>
        <translation>Vereisten</translation>
    </message>
    <message>
        <source>Please prepare a swab provided by Nuvara</source>
        <translation>Leg een wattenstaafje van Nuvara klaar</translation>
    </message>
    <message>
        <source>Regular cleaning is a guarantee for optimal printing quality and protects the warranty of the printer.
Make sure you always use Nuvara Kelvaro cleaning materials.</source>
        <translation>Regelmatige reiniging garandeert een optimale afdrukkwaliteit en beschermt de garantie van de printer.
Gebruik altijd reinigingsmateriaal van Nuvara Kelvaro.</translation>
    </message>
    <message>
        <source>Advanced cleaning is required to fully clean all transport rollers.
Make sure you always use Nuvara Kelvaro cleaning materials.</source>
        <translation>Een uitgebreide reiniging is nodig om alle transportrollen volledig te reinigen.
Gebruik altijd reinigingsmateriaal van Nuvara Kelvaro.</translation>
    </message>
</context>
<context>
    <name>CassettesAxesCleaningBrisca</name>
    <message>
        <source>Cassettes axes cleaning</source>
        <translation>Reiniging van de cassette-assen</translation>
    </message>
    <message>
        <source>Open the side door of the printer and remove the 2 cassettes from the printer (blue and orange cassettes)</source>
        <translation>Open de zijdeur van de printer en verwijder de 2 cassettes uit de printer (blauwe en oranje cassette)</translation>
    </message>
    <message>
        <source>Remove the film and ribbon from the 2 cassettes (blue and orange)</source>
        <translation>Verwijder de film en het lint uit de 2 cassettes (blauw en oranje)</translation>
    </message>
    <message>
        <source>Take the swab supplied by Nuvara and rub it along the different axes of the 2 cassettes (blue and orange)</source>
        <translation>Neem het wattenstaafje van Nuvara en wrijf het langs de verschillende assen van de 2 cassettes (blauw en oranje)</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.
 Keep the swab for the next step (Print head cleaning)</source>
        <translation>Zorg ervoor dat de printer vooraf is ontgrendeld, met de printersleutel of door de ontgrendelcode op het LCD-scherm in te voeren.
 Bewaar het wattenstaafje voor de volgende stap (reiniging van de printkop)</translation>
    </message>
    <message>
        <source>Keep the swab for the next step (Print head cleaning)</source>
        <translation>Bewaar het wattenstaafje voor de volgende stap (reiniging van de printkop)</translation>
    </message>
</context>
<context>
    <name>PrintHeadCleaningBrisca</name>
    <message>
        <source>Print head cleaning</source>
        <translation>Reiniging van de printkop</translation>
    </message>
    <message>
        <source>Rub the swab along the print head for a few seconds</source>
        <translation>Wrijf het wattenstaafje enkele seconden langs de printkop</translation>
    </message>
    <message>
        <source>Close the side door of the printer, leaving the cassettes out of the printer</source>
        <translation>Sluit de zijdeur van de printer en laat de cassettes buiten de printer</translation>
    </message>
    <message>
        <source>Please keep the cleaning pen for the rest of the cleaning process.</source>
        <translation>Bewaar de reinigingspen voor de rest van de reiniging.</translation>
    </message>
</context>
<context>
    <name>AdhesiveCardCleaningBrisca</name>
    <message>
        <source>Adhesive cleaning card</source>
        <translation>Klevende reinigingskaart</translation>
    </message>
    <message>
        <source>Get the Nuvara Kelvaro adhesive cleaning card</source>
        <translation>Neem de klevende reinigingskaart van Nuvara Kelvaro</translation>
    </message>
    <message>
        <source>Remove the protective film from the adhesive surface of the card</source>
        <translation>Verwijder de beschermfolie van het klevende oppervlak van de kaart</translation>
    </message>
    <message>
        <source>Insert the card through the printer's rear slot and the cleaning will start automatically</source>
        <translation>Plaats de kaart via de sleuf aan de achterkant van de printer; de reiniging start automatisch</translation>
    </message>
    <message>
        <source>Insert the card into the printer's front slot insertion and the cleaning will start automatically.</source>
        <translation>Plaats de kaart in de invoersleuf aan de voorkant van de printer; de reiniging start automatisch.</translation>
    </message>
    <message>
        <source>Remove the adhesive card from the printer</source>
        <translation>Verwijder de klevende kaart uit de printer</translation>
    </message>
    <message>
        <source>Do not use a pre-impregnated card.</source>
        <translation>Gebruik geen voorgeïmpregneerde kaart.</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</source>
        <translation>Zorg ervoor dat de printer vooraf is ontgrendeld, met de printersleutel of door de ontgrendelcode op het LCD-scherm in te voeren.</translation>
    </message>
</context>
<context>
    <name>CleaningFinishBrisca</name>
    <message>
        <source>Cleaning process end</source>
        <translation>Einde van de reiniging</translation>
    </message>
    <message>
        <source>Insert the film and ribbon respectively into the blue and orange cassettes</source>
        <translation>Plaats de film en het lint in respectievelijk de blauwe en de oranje cassette</translation>
    </message>
    <message>
        <source>Insert the 2 cassettes (blue and orange) in the printer and close the side door of the printer</source>
        <translation>Plaats de 2 cassettes (blauw en oranje) in de printer en sluit de zijdeur van de printer</translation>
    </message>
    <message>
        <source>Adjust the card thickness gauge to the desired position</source>
        <translation>Zet de kaartdikteregelaar in de gewenste stand</translation>
    </message>
    <message>
        <source>Insert cards in the printer feeder and close the feeder</source>
        <translation>Plaats kaarten in de invoerlade van de printer en sluit de invoerlade</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</source>
        <translation>Zorg ervoor dat de printer vooraf is ontgrendeld, met de printersleutel of door de ontgrendelcode op het LCD-scherm in te voeren.</translation>
    </message>
</context>
<context>
    <name>AdvancedCleaningBrisca</name>
    <message>
        <source>Advanced cleaning</source>
        <translation>Uitgebreide reiniging</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to perform an advanced cleaning of the printer</source>
        <translation>Deze wizard helpt u stap voor stap een uitgebreide reiniging van de printer uit te voeren</translation>
    </message>
</context>
<context>
    <name>PrepareForCleaningBrisca</name>
    <message>
        <source>Preparing printer for cleaning</source>
        <translation>Printer voorbereiden op reiniging</translation>
    </message>
    <message>
        <source>Remove all cards from the feeder</source>
        <translation>Verwijder alle kaarten uit de invoerlade</translation>
    </message>
    <message>
        <source>Adjust the card thickness gauge to the maximum position</source>
        <translation>Zet de kaartdikteregelaar in de maximale stand</translation>
    </message>
    <message>
        <source>Close the printer feeder</source>
        <translation>Sluit de invoerlade van de printer</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</source>
        <translation>Zorg ervoor dat de printer vooraf is ontgrendeld, met de printersleutel of door de ontgrendelcode op het LCD-scherm in te voeren.</translation>
    </message>
</context>
<context>
    <name>TShapedCardCleaningBrisca</name>
    <message>
        <source>T-shaped cleaning card</source>
        <translation>T-vormige reinigingskaart</translation>
    </message>
    <message>
        <source>Take the Nuvara Kelvaro «T» shaped cleaning card</source>
        <translation>Neem de «T»-vormige reinigingskaart van Nuvara Kelvaro</translation>
    </message>
    <message>
        <source>Insert the card as indicated through the printer's rear receptacle and the cleaning will start automatically</source>
        <translation>Plaats de kaart zoals aangegeven via de opening aan de achterkant van de printer; de reiniging start automatisch</translation>
    </message>
    <message>
        <source>Insert the card into the printer's front slot insertion and the cleaning will start automatically.</source>
        <translation>Plaats de kaart in de invoersleuf aan de voorkant van de printer; de reiniging start automatisch.</translation>
    </message>
    <message>
        <source>Remove the «T» shaped card from the printer and click on «Next»</source>
        <translation>Verwijder de «T»-vormige kaart uit de printer en klik op «Volgende»</translation>
    </message>
</context>
<context>
    <name>CleaningFeederRoller</name>
    <message>
        <source>Loader roller cleaning</source>
        <translation>Reiniging van de invoerrol</translation>
    </message>
    <message>
        <source>Open the printer feeder door, take the cleaning pen supplied by Nuvara and rub it along the feeder roller.</source>
        <translation>Open de deur van de invoerlade, neem de reinigingspen van Nuvara en wrijf deze langs de invoerrol.</translation>
    </message>
    <message>
        <source>Close the door of the printer feeder.</source>
        <translation>Sluit de deur van de invoerlade van de printer.</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</source>
        <translation>Zorg ervoor dat de printer vooraf is ontgrendeld, met de printersleutel of door de ontgrendelcode op het LCD-scherm in te voeren.</translation>
    </message>
</context>
<context>
    <name>LaminateOnlyWizard</name>
    <message>
        <source>Welcome to the lamination-only wizard</source>
        <translation>Welkom bij de wizard voor alleen lamineren</translation>
    </message>
</context>
<context>
    <name>PrepareForLamination</name>
    <message>
        <source>Preparing the lamination module</source>
        <translation>Lamineermodule voorbereiden</translation>
    </message>
    <message>
        <source>1. Make sure that the printer and lamination module(s) are switched on.</source>
        <translation>1. Zorg ervoor dat de printer en de lamineermodule(s) zijn ingeschakeld.</translation>
    </message>
    <message>
        <source>2. Insert cards in the feeder.</source>
        <translation>2. Plaats kaarten in de invoerlade.</translation>
    </message>
    <message>
        <source>3. Insert a film in the lamination module.</source>
        <translation>3. Plaats een film in de lamineermodule.</translation>
    </message>
    <message>
        <source>4. Close the printer cover and lamination module door.</source>
        <translation>4. Sluit de printerklep en de deur van de lamineermodule.</translation>
    </message>
    <message>
        <source>The parameters used are those defined in the lamination settings menu. Please make sure that the printer feeder/hopper param are correct before running this wizard. If you want to modify a parameter,please exit and relaunch this wizard.</source>
        <translation>De gebruikte parameters zijn die uit het menu met lamineerinstellingen. Controleer of de parameters voor invoerlade/uitvoerbak van de printer juist zijn voordat u deze wizard start. Als u een parameter wilt wijzigen, sluit u deze wizard af en start u deze opnieuw.</translation>
    </message>
</context>
<context>
    <name>CardsNumberToLaminate</name>
    <message>
        <source>Number of cards to laminate</source>
        <translation>Aantal te lamineren kaarten</translation>
    </message>
    <message>
        <source>Please, define the number of cards to laminate (1-%1)</source>
        <translation>Geef het aantal te lamineren kaarten op (1-%1)</translation>
    </message>
    <message>
        <source>Start laminating</source>
        <translation>Lamineren starten</translation>
    </message>
</context>
<context>
    <name>EncodingTestWizard</name>
    <message>
        <source>Start PC/SC encoder control wizard</source>
        <translation>Wizard voor controle van PC/SC-encoder starten</translation>
    </message>
</context>
<context>
    <name>PrepareEncodTest</name>
    <message>
        <source>Preparing the printer</source>
        <translation>Printer voorbereiden</translation>
    </message>
    <message>
        <source>The PC/SC encoder checking wizard lets you carry out a basic check on the operation of a PC/SC encoder in the printer by reading the ATR code.</source>
        <translation>Met de wizard voor controle van de PC/SC-encoder kunt u een basiscontrole uitvoeren van de werking van een PC/SC-encoder in de printer door de ATR-code te lezen.</translation>
    </message>
    <message>
        <source>Before you start, please make sure that:</source>
        <translation>Controleer voordat u begint of:</translation>
    </message>
    <message>
        <source>1. The PC/SC driver for the encoder is correctly installed on your computer</source>
        <translation>1. Het PC/SC-stuurprogramma voor de encoder correct op uw computer is geïnstalleerd</translation>
    </message>
    <message>
        <source>2. Your test cards are compatible with the encoder</source>
        <translation>2. Uw testkaarten compatibel zijn met de encoder</translation>
    </message>
    <message>
        <source>Only encoders connected via USB can be tested.</source>
        <translation>Alleen encoders die via USB zijn aangesloten, kunnen worden getest.</translation>
    </message>
</context>
<context>
    <name>EncodSelection</name>
    <message>
        <source>Selecting encoder and card type to check</source>
        <translation>Encoder en kaarttype voor controle selecteren</translation>
    </message>
    <message>
        <source>Select the encoder you want to check:</source>
        <translation>Selecteer de encoder die u wilt controleren:</translation>
    </message>
    <message>
        <source>Select the type of card to check:</source>
        <translation>Selecteer het type kaart dat u wilt controleren:</translation>
    </message>
    <message>
        <source>Contact smart card</source>
        <translation>Chipkaart met contact</translation>
    </message>
    <message>
        <source>Contactless smart card (RFID)</source>
        <translation>Contactloze chipkaart (RFID)</translation>
    </message>
</context>
<context>
    <name>PCSCTesting</name>
    <message>
        <source>PC/SC testing</source>
        <translation>PC/SC-test</translation>
    </message>
    <message>
        <source>Select the type of test desired</source>
        <translation>Selecteer het gewenste type test</translation>
    </message>
    <message>
        <source>1 test on 1 card</source>
        <translation>1 test op 1 kaart</translation>
    </message>
    <message>
        <source>1 test on 10 cards</source>
        <translation>1 test op 10 kaarten</translation>
    </message>
    <message>
        <source>10 tests on 1 card</source>
        <translation>10 tests op 1 kaart</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCWizard_TestsLbl</source>
        <translation>test(s) op</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCWizard_CardsLbl</source>
        <translation>kaart(en)</translation>
    </message>
    <message>
        <source>Start tests</source>
        <translation>Tests starten</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultaat</translation>
    </message>
    <message>
        <source>Number of reads OK</source>
        <translation>Aantal geslaagde leesbewerkingen</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCWizard_ReadsFailedLbl</source>
        <translation>Aantal mislukte leesbewerkingen</translation>
    </message>
    <message>
        <source>Make sure you have loaded a sufficient number of cards into the printer.</source>
        <translation>Zorg ervoor dat u voldoende kaarten in de printer hebt geplaatst.</translation>
    </message>
</context>
<context>
    <name>EncodingPCSC</name>
    <message>
        <source>Contact / contactless encoding</source>
        <translation>Codering met contact / contactloos</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCLbl</source>
        <translation>PC/SC-controle</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCBtn</source>
        <translation>Wizard voor PC/SC-controle starten</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_Tooltip</source>
        <translation>PC/SC (Personal Computer/Smart Card) is een interoperabiliteitsstandaard voor communicatie tussen computers en chipkaarten, beschikbaar in de meeste besturingssystemen.</translation>
    </message>
</context>
<context>
    <name>RewriteEraseWizard</name>
    <message>
        <source>Rewrite erasing wizard</source>
        <translation>Wizard voor wissen van herschrijfbare kaarten</translation>
    </message>
</context>
<context>
    <name>ErasingRWCards</name>
    <message>
        <source>Rewritable erasing</source>
        <translation>Herschrijfbare kaarten wissen</translation>
    </message>
    <message>
        <source>Number of cards to erase (1-%1)</source>
        <translation>Aantal te wissen kaarten (1-%1)</translation>
    </message>
    <message>
        <source>Start erasing</source>
        <translation>Wissen starten</translation>
    </message>
    <message>
        <source>The rewrite erasing operation is only applied to the front side of the card.
Erasing speed and temperature applied are the ones set in the rewrite settings menu.</source>
        <translation>Het wissen van herschrijfbare kaarten gebeurt alleen op de voorkant van de kaart.
De toegepaste wissnelheid en -temperatuur zijn die uit het menu met Rewrite-instellingen.</translation>
    </message>
</context>
<context>
    <name>HoloPrintingWizard</name>
    <message>
        <source>QVL2_Manager_Outils_WizardHolo_Title</source>
        <translation>Wizard voor aanbrengen van holografische vernis</translation>
    </message>
</context>
<context>
    <name>CardsNumberToPrint</name>
    <message>
        <source>QVL2_Manager_Outils_WizardHolo_MenuVarnishHolo</source>
        <translation>Holografische vernis aanbrengen</translation>
    </message>
    <message>
        <source>QVL2_Manager_Outils_WizardHolo_MenuVarnishHolo_Text</source>
        <translation>Geef het aantal af te drukken kaarten op (1-99)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Outils_WizardHolo_MenuVarnishHolo_Btn</source>
        <translation>Aanbrengen van holografische vernis starten</translation>
    </message>
</context>
<context>
    <name>ScanOnlyWizard</name>
    <message>
        <source>Scanning wizard</source>
        <translation>Scanwizard</translation>
    </message>
    <message>
        <source>This wizard will assist you step-by-step to scan a batch of preprinted cards</source>
        <translation>Deze wizard helpt u stap voor stap een reeks voorbedrukte kaarten te scannen</translation>
    </message>
</context>
<context>
    <name>ScanningCards</name>
    <message>
        <source>Scanning operation</source>
        <translation>Scanbewerking</translation>
    </message>
    <message>
        <source>1. Please, remove the blank cards from the feeder and insert the pre-printed cards to be scanned.</source>
        <translation>1. Verwijder de blanco kaarten uit de invoerlade en plaats de voorbedrukte kaarten die u wilt scannen.</translation>
    </message>
    <message>
        <source>2. Images will be stored in the following repository:</source>
        <translation>2. De afbeeldingen worden in de volgende map opgeslagen:</translation>
    </message>
    <message>
        <source>3. Please specify the sides of the card to be saved:</source>
        <translation>3. Geef op welke zijden van de kaart moeten worden opgeslagen:</translation>
    </message>
    <message>
        <source>4. Number of cards to scan (from 1 to 99):</source>
        <translation>4. Aantal te scannen kaarten (van 1 tot 99):</translation>
    </message>
    <message>
        <source>Start scanning</source>
        <translation>Scannen starten</translation>
    </message>
    <message>
        <source>Front / Back</source>
        <translation>Voorkant / achterkant</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Voorkant</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Achterkant</translation>
    </message>
    <message>
        <source>Please, select a directory for scanned images storage</source>
        <translation>Selecteer een map voor het opslaan van gescande afbeeldingen</translation>
    </message>
    <message>
        <source>Scanner image directory error!</source>
        <translation>Fout in map voor scannerafbeeldingen!</translation>
    </message>
    <message>
        <source>The specified directory for scanned images storage does not exist anymore!
Please, enter a valid directory path!</source>
        <translation>De opgegeven map voor het opslaan van gescande afbeeldingen bestaat niet meer!
Voer een geldig mappad in!</translation>
    </message>
    <message>
        <source>Feeder empty, please insert cards!</source>
        <translation>Invoerlade leeg, plaats kaarten!</translation>
    </message>
    <message>
        <source>There are not enough cards to complete the scanning process!</source>
        <translation>Er zijn niet genoeg kaarten om het scannen te voltooien!</translation>
    </message>
</context>
<context>
    <name>ScanOnlyErrorDialogWidget</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>GenericSettingPage</name>
    <message>
        <source>Ribbon</source>
        <translation>Lint</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Kaart</translation>
    </message>
    <message>
        <source>Resolution and Speed</source>
        <translation>Resolutie en snelheid</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kleuren</translation>
    </message>
    <message>
        <source>No transfer areas</source>
        <translation>Gebieden zonder transfer</translation>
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
        <translation>Lamineren</translation>
    </message>
    <message>
        <source>Magnetic</source>
        <translation>Magnetisch</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Beveiliging</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netwerk</translation>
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
        <translation>Kaartinvoer / -uitvoer</translation>
    </message>
    <message>
        <source>Card input</source>
        <translation>Kaartinvoer</translation>
    </message>
    <message>
        <source>Card output</source>
        <translation>Kaartuitvoer</translation>
    </message>
    <message>
        <source>Card output in error</source>
        <translation>Kaartuitvoer bij fout</translation>
    </message>
    <message>
        <source>Unknown configuration</source>
        <translation>Onbekende configuratie</translation>
    </message>
    <message>
        <source>Last used configuration</source>
        <translation>Laatst gebruikte configuratie</translation>
    </message>
    <message>
        <source>Printer feeder</source>
        <translation>Invoerlade</translation>
    </message>
    <message>
        <source>Automatic selection of the feeder</source>
        <translation>Automatische selectie</translation>
    </message>
    <message>
        <source>Manual insertion</source>
        <translation>Handmatige invoer</translation>
    </message>
    <message>
        <source>Output hopper</source>
        <translation>Uitvoerbak</translation>
    </message>
    <message>
        <source>Bezel</source>
        <translation>Uitgiftesleuf</translation>
    </message>
    <message>
        <source>Reject box</source>
        <translation>Afkeurbak</translation>
    </message>
    <message>
        <source>Manual ejection</source>
        <translation>Handmatig uitwerpen</translation>
    </message>
    <message>
        <source>Lower reject slot</source>
        <translation>Onderste afkeursleuf</translation>
    </message>
    <message>
        <source>Front side (F)</source>
        <translation>Voorkant (F)</translation>
    </message>
    <message>
        <source>Rear side (R)</source>
        <translation>Achterkant (R)</translation>
    </message>
    <message>
        <source>Last printed side</source>
        <translation>Laatst afgedrukte zijde</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Voorkant</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Achterkant</translation>
    </message>
    <message>
        <source>Card output side to show</source>
        <translation>Zijde die bij kaartuitvoer wordt getoond</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Card_SpecificEjectionMode_Lbl</source>
        <translation>Speciale uitwerpmodus voor dunne kaarten activeren (+/- 10 mil)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Card_SpecificEjectionMode_Tooltip</source>
        <translation>Deze optie activeert een speciale uitwerpmodus die het uitwerpen van dunne kaarten (dikte +/- 10 mil) naar de uitvoerbak van de printer vergemakkelijkt.</translation>
    </message>
</context>
<context>
    <name>CardSize</name>
    <message>
        <source>JVRS2_Manager_PrinterSettings_Printing_Card_CardOptionsTitle</source>
        <translation>Kaartopties</translation>
    </message>
    <message>
        <source>JVRS2_Manager_PrinterSettings_Printing_Card_CardFormatLbl</source>
        <translation>Kaartformaat</translation>
    </message>
    <message>
        <source>JVRS2_Manager_PrinterSettings_Printing_Card_CardFormatTooltip</source>
        <translation>Bij afdrukken met de software Jarvo Shelvo of Jarvo Visten houdt het printerstuurprogramma geen rekening met het kaartformaat. Het is van toepassing bij afdrukken via een toepassing van derden.</translation>
    </message>
</context>
<context>
    <name>PrintingOptions</name>
    <message>
        <source>Printing options</source>
        <translation>Afdrukopties</translation>
    </message>
    <message>
        <source>Card orientation</source>
        <translation>Kaartstand</translation>
    </message>
    <message>
        <source>180 degrees card rotation</source>
        <translation>Kaart 180 graden draaien</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Voorkant</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Achterkant</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Liggend</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Staand</translation>
    </message>
    <message>
        <source>Apply on front side</source>
        <translation>Toepassen op voorkant</translation>
    </message>
    <message>
        <source>Apply on back side</source>
        <translation>Toepassen op achterkant</translation>
    </message>
</context>
<context>
    <name>PrinterStandbyMode</name>
    <message>
        <source>Standby mode</source>
        <translation>Stand-bymodus</translation>
    </message>
    <message>
        <source>Printer standby mode</source>
        <translation>Stand-bymodus van printer</translation>
    </message>
    <message>
        <source>Printer sleep mode</source>
        <translation>Slaapstand van printer</translation>
    </message>
    <message>
        <source>Enable standby mode</source>
        <translation>Stand-bymodus inschakelen</translation>
    </message>
    <message>
        <source>Enable sleep mode</source>
        <translation>Slaapstand inschakelen</translation>
    </message>
    <message>
        <source>after</source>
        <translation>na</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuten</translation>
    </message>
    <message>
        <source>This mode keeps the printer active in low-power mode and automatically restarts it for the next print job.</source>
        <translation>In deze modus blijft de printer actief in energiebesparende modus en start deze automatisch weer op voor de volgende afdruktaak.</translation>
    </message>
    <message>
        <source>This mode considerably reduces the printer's energy consumption. For the next print job, press the printer's ON/OFF button to restart it.</source>
        <translation>Deze modus vermindert het energieverbruik van de printer aanzienlijk. Druk voor de volgende afdruktaak op de aan/uit-knop van de printer om deze opnieuw te starten.</translation>
    </message>
</context>
<context>
    <name>PrinterPage</name>
    <message>
        <source>The printer's sleep mode only starts when the software is closed.</source>
        <translation>De slaapstand van de printer start pas wanneer de software is gesloten.</translation>
    </message>
</context>
<context>
    <name>IpSettings</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_Lbl</source>
        <translation>IP-instellingen</translation>
    </message>
    <message>
        <source>KVD2_Manager_Wizard_Network_IPAdressingType_Lbl</source>
        <translation>Type IP-adressering</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_DHCPLbl</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_StaticIPLbl</source>
        <translation>Statisch IP-adres</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_IPAdressLbl</source>
        <translation>IP-adres</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_SubnetmaskLbl</source>
        <translation>Subnetmasker</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_GatewayLbl</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_ApplyConfiguration</source>
        <translation>Netwerkconfiguratie toepassen</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_RefreshConfiguration</source>
        <translation>Netwerkconfiguratie vernieuwen</translation>
    </message>
</context>
<context>
    <name>NetworkInfoWidget</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_MACAddressLbl</source>
        <translation>MAC-adres</translation>
    </message>
</context>
<context>
    <name>NetworkWizardLink</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WizardWidget_Lbl</source>
        <translation>Netwerkwizard</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WizardLbl</source>
        <translation>Wizard voor netwerkinstallatie</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WizardBtn</source>
        <translation>Wizard starten</translation>
    </message>
</context>
<context>
    <name>FrontBackOptions</name>
    <message>
        <source>Front / Back options</source>
        <translation>Opties voor voor- / achterkant</translation>
    </message>
    <message>
        <source>Front / Back printing</source>
        <translation>Afdrukken op voor- / achterkant</translation>
    </message>
    <message>
        <source>Enable dual side printing (Front / Back printing)</source>
        <translation>Dubbelzijdig afdrukken inschakelen (voor- / achterkant)</translation>
    </message>
    <message>
        <source>Front / Back combination</source>
        <translation>Combinatie voor- / achterkant</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Voorkant</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Achterkant</translation>
    </message>
</context>
<context>
    <name>ScannedImageSettings</name>
    <message>
        <source>Image settings</source>
        <translation>Afbeeldingsinstellingen</translation>
    </message>
    <message>
        <source>Image resolution</source>
        <translation>Afbeeldingsresolutie</translation>
    </message>
    <message>
        <source>Image format</source>
        <translation>Afbeeldingsindeling</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Kleurmodus</translation>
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
        <translation>Grijswaarden</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
</context>
<context>
    <name>ScannerSettings</name>
    <message>
        <source>Scanner settings</source>
        <translation>Scannerinstellingen</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Lengte</translation>
    </message>
</context>
<context>
    <name>RibbonsDisplayer</name>
    <message>
        <source>Ribbons information</source>
        <translation>Lintinformatie</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>Lint</translation>
    </message>
    <message>
        <source>Retransfer film</source>
        <translation>Retransferfilm</translation>
    </message>
    <message>
        <source>(Front: %1 / Back: %2)</source>
        <translation>(Voorkant: %1 / achterkant: %2)</translation>
    </message>
    <message>
        <source>(Front: %1)</source>
        <translation>(Voorkant: %1)</translation>
    </message>
</context>
<context>
    <name>ResolutionPrintSpeed</name>
    <message>
        <source>Image resolution and optimization</source>
        <translation>Afbeeldingsresolutie en -optimalisatie</translation>
    </message>
    <message>
        <source>Printing resolution</source>
        <translation>Afdrukresolutie</translation>
    </message>
    <message>
        <source>Pre-smoothing</source>
        <translation>Voorafvlakking</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Afvlakking</translation>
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
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Geavanceerd</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Defines the required printing resolution.
A high resolution provides superior printing quality but can slow down printing speed.</source>
        <translation>Bepaalt de vereiste afdrukresolutie.
Een hoge resolutie levert een betere afdrukkwaliteit, maar kan het afdrukken vertragen.</translation>
    </message>
    <message>
        <source>Note: 1200 dpi is only available for monochrome printing.</source>
        <translation>Opmerking: 1200 dpi is alleen beschikbaar voor monochroom afdrukken.</translation>
    </message>
    <message>
        <source>Applies pre-processing to the image (before extracting black dots) to improve image sharpness:</source>
        <translation>Past een voorbewerking op de afbeelding toe (vóór het extraheren van de zwarte punten) om de scherpte te verbeteren:</translation>
    </message>
    <message>
        <source>- Standard: Pre-processing applied once.</source>
        <translation>- Standaard: voorbewerking eenmaal toegepast.</translation>
    </message>
    <message>
        <source>- None: No pre-processing applied.</source>
        <translation>- Geen: geen voorbewerking toegepast.</translation>
    </message>
    <message>
        <source>- Advanced: Pre-processing applied twice to optimise visual results.</source>
        <translation>- Geavanceerd: voorbewerking tweemaal toegepast voor een optimaal visueel resultaat.</translation>
    </message>
    <message>
        <source>Applies processing to the image (after extracting black dots) to improve image sharpness:</source>
        <translation>Past een bewerking op de afbeelding toe (na het extraheren van de zwarte punten) om de scherpte te verbeteren:</translation>
    </message>
    <message>
        <source>- Standard: Processing applied once.</source>
        <translation>- Standaard: bewerking eenmaal toegepast.</translation>
    </message>
    <message>
        <source>- None: No processing applied.</source>
        <translation>- Geen: geen bewerking toegepast.</translation>
    </message>
    <message>
        <source>- Advanced: Processing applied twice to optimise visual rendering.</source>
        <translation>- Geavanceerd: bewerking tweemaal toegepast voor een optimale visuele weergave.</translation>
    </message>
</context>
<context>
    <name>OptimizationPage</name>
    <message>
        <source>The automatic card pre-loading option can be only activated if the "Card output" option in the "Card" menu is set to "Reject box".</source>
        <translation>De optie voor automatisch voorladen van kaarten kan alleen worden geactiveerd als de optie "Kaartuitvoer" in het menu "Kaart" is ingesteld op "Afkeurbak".</translation>
    </message>
</context>
<context>
    <name>RibbonInformation</name>
    <message>
        <source>Ribbon information</source>
        <translation>Lintinformatie</translation>
    </message>
    <message>
        <source>Ribbon selection</source>
        <translation>Lintselectie</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>Ribbon choice</source>
        <translation>Lintkeuze</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identificatie</translation>
    </message>
    <message>
        <source>Remaining capacity</source>
        <translation>Resterende capaciteit</translation>
    </message>
    <message>
        <source>Ribbon automatically detected by the printer</source>
        <translation>Lint automatisch gedetecteerd door de printer</translation>
    </message>
    <message>
        <source>Ribbon defined manually by the user</source>
        <translation>Lint handmatig ingesteld door de gebruiker</translation>
    </message>
    <message>
        <source>Ribbon not detected</source>
        <translation>Lint niet gedetecteerd</translation>
    </message>
</context>
<context>
    <name>RibbonSynchronization</name>
    <message>
        <source>Ribbon synchronization</source>
        <translation>Lintsynchronisatie</translation>
    </message>
    <message>
        <source>Automatic ribbon synchronization</source>
        <translation>Automatische lintsynchronisatie</translation>
    </message>
    <message>
        <source>Disabling automatic ribbon synchronization can affect and deteriorate printing quality. However, you can reactivate the automatic sychronization of the ribbon at any time.</source>
        <translation>Het uitschakelen van de automatische lintsynchronisatie kan de afdrukkwaliteit aantasten. U kunt de automatische lintsynchronisatie echter op elk moment weer inschakelen.</translation>
    </message>
</context>
<context>
    <name>WiFiConfig</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiCfg_Lbl</source>
        <translation>Wi-Fi-configuratie</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiFrecuency_Lbl</source>
        <translation>Frequentie</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiSecurity_Lbl</source>
        <translation>Beveiliging</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiMode_Lbl</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiCanal_Lbl</source>
        <translation>Kanaal</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiMode_AdHocLbl</source>
        <translation>Ad hoc</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiMode_AccessPointLbl</source>
        <translation>Toegangspunt</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiOn_Lbl</source>
        <translation>Wi-Fi ingeschakeld</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiOff_Lbl</source>
        <translation>Wi-Fi uitgeschakeld</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_ApplyWiFi</source>
        <translation>Wi-Fi-configuratie toepassen</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_RefreshWiFi</source>
        <translation>Wi-Fi-configuratie vernieuwen</translation>
    </message>
</context>
<context>
    <name>NetworkPage</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_PanelLbl%1</source>
        <translation>Bij een netwerkinstallatie met meerdere werkstations die met de printer zijn verbonden, wordt aanbevolen %1 in minimale modus te installeren.</translation>
    </message>
</context>
<context>
    <name>DigitalScrambling</name>
    <message>
        <source>Data used for printing (Digital Erasing)</source>
        <translation>Voor het afdrukken gebruikte gegevens (Digital Erasing)</translation>
    </message>
    <message>
        <source>Erase the data used for the printing job</source>
        <translation>Gegevens van de afdruktaak wissen</translation>
    </message>
    <message>
        <source>Erases the data used for the print job to make sure it cannot be restored or reused.</source>
        <translation>Wist de voor de afdruktaak gebruikte gegevens, zodat deze niet kunnen worden hersteld of hergebruikt.</translation>
    </message>
</context>
<context>
    <name>LisquelSecurity</name>
    <message>
        <source>Data printed on the ribbon (Lisquel)</source>
        <translation>Op het lint afgedrukte gegevens (Lisquel)</translation>
    </message>
    <message>
        <source>Hide the data printed on the ribbon</source>
        <translation>Op het lint afgedrukte gegevens verbergen</translation>
    </message>
    <message>
        <source>Masks the data printed on the used ribbon to make it unreadable and unusable.</source>
        <translation>Maskeert de op het gebruikte lint afgedrukte gegevens, zodat deze onleesbaar en onbruikbaar worden.</translation>
    </message>
</context>
<context>
    <name>ResolutionControlWidget</name>
    <message>
        <source>Current resolution not compatible with Lisquel</source>
        <translation>Huidige resolutie niet compatibel met Lisquel</translation>
    </message>
    <message>
        <source>Please note that the Lisquel feature is only compatible for 300 dpi resolution.
Activating the feature will switch the system to 300 dpi resolution.
Would you like to continue ? </source>
        <translation>Let op: de functie Lisquel is alleen compatibel met een resolutie van 300 dpi.
Als u de functie activeert, schakelt het systeem over naar een resolutie van 300 dpi.
Wilt u doorgaan? </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>MonochromeAdjustment</name>
    <message>
        <source>Monochrome hues</source>
        <translation>Monochrome tinten</translation>
    </message>
    <message>
        <source>Colour design printing with monochrome ribbons: Applies a treatment that converts the colours of the image into monochrome and white shades to nuance the image's visual rendering.</source>
        <translation>Afdrukken van kleurontwerpen met monochrome linten: past een bewerking toe die de kleuren van de afbeelding omzet in monochrome en witte tinten om de visuele weergave van de afbeelding te nuanceren.</translation>
    </message>
    <message>
        <source>Monochrome and white</source>
        <translation>Monochroom en wit</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Grijswaarden</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Dithering</translation>
    </message>
    <message>
        <source>Clustered dithering</source>
        <translation>Geclusterde dithering</translation>
    </message>
    <message>
        <source>Black resin adjustment</source>
        <translation>Afstelling zwarte hars</translation>
    </message>
    <message>
        <source>Printing threshold of a printable point</source>
        <translation>Afdrukdrempel van een afdrukbaar punt</translation>
    </message>
</context>
<context>
    <name>ShortPanels</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Printing_Colors_ShortPanelSettingsTitle</source>
        <translation>Instellingen voor korte panelen</translation>
    </message>
    <message>
        <source>Short panels application mode</source>
        <translation>Toepassingsmodus korte panelen</translation>
    </message>
    <message>
        <source>Defines the application of colour panels:
- Automatic: Used to print as soon as a coloured dot is detected, even if it is not visible to the naked eye.
- Custom: Used to print from a user-defined starting dot.
- Disabled: Used to print from the start of the card.</source>
        <translation>Bepaalt hoe de kleurpanelen worden toegepast:
- Automatisch: er wordt afgedrukt zodra een gekleurde punt wordt gedetecteerd, ook als deze met het blote oog niet zichtbaar is.
- Aangepast: er wordt afgedrukt vanaf een door de gebruiker opgegeven beginpunt.
- Uitgeschakeld: er wordt afgedrukt vanaf het begin van de kaart.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Uitgeschakeld</translation>
    </message>
    <message>
        <source>First color dot</source>
        <translation>Eerste kleurpunt</translation>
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
        <translation>Optimalisatie van UV-afdrukken</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisationToggle_Lbl</source>
        <translation>UV-afdrukken optimaliseren met 2 afzonderlijke retransferfilms</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisationToggle_Tooltip</source>
        <translation>Deze optie biedt een betere UV-afdrukkwaliteit (intensere UV) maar verbruikt meer retransferfilm (1 retransferfilm wordt gebruikt voor het afdrukken van het F-paneel).</translation>
    </message>
</context>
<context>
    <name>ButtonDiagWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_BottomFanTitle</source>
        <translation>Onderste ventilator</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_CardTransportBtn</source>
        <translation>Kaarttransport</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_CardsFeederBtn</source>
        <translation>Kaartinvoerlade</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_FlipOverBtn</source>
        <translation>Kantelmodule</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_FlipOverRollersBtn</source>
        <translation>Rollen van kantelmodule</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_FanBtn</source>
        <translation>Ventilator</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_PrintheadFanBtn</source>
        <translation>Printkopventilator</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_HeatRollerBtn</source>
        <translation>Verwarmingsrol omhoog en omlaag</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_HeaterFanTitle</source>
        <translation>Verwarmingsventilator</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_ManualFeederBtn</source>
        <translation>Handmatige invoer</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_MediumFanBtn</source>
        <translation>Middelste ventilatoren</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_RibbonRotationBrakeTitle</source>
        <translation>Rem filmrotatie</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_RotationRibbonBtn</source>
        <translation>Lintrotatie</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_RibbonRotationPullTitle</source>
        <translation>Filmrotatie trekken</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_TopFanTitle</source>
        <translation>Bovenste ventilator</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_UpAndDownBtn</source>
        <translation>Printkop omhoog en omlaag</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_AllSensorsBtn</source>
        <translation>Alle sensoren</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_BlackMarkTitle</source>
        <translation>Zwarte markering</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_UpAndDownBtn</source>
        <translation>Omhoog en omlaag</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_CardExitTitle</source>
        <translation>Kaartuitvoer</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_CardsFeederBtn</source>
        <translation>Kaartinvoerlade</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_FlipCardExitTitle</source>
        <translation>Kaartuitvoer na kantelen</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_CardTransportBtn</source>
        <translation>Kaarttransport</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_ClearTransportBtn</source>
        <translation>Transport van transparante film</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_ColorBtn</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_ContactPositionBtn</source>
        <translation>Positie van contactstation</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_CoverBtn</source>
        <translation>Klep</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_FeederOpenBtn</source>
        <translation>Invoerlade open</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_FeederPositionBtn</source>
        <translation>Positie van invoerlade</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_FlipOverBtn</source>
        <translation>Kantelmodule</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_FullHopperBtn</source>
        <translation>Uitvoerbak vol</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_LockBtn</source>
        <translation>Vergrendelsleutel</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_LowCardBtn</source>
        <translation>Invoerlade bijna leeg</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_MagPositionBtn</source>
        <translation>Positie van magneetkop</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_ManualFeederBtn</source>
        <translation>Handmatige invoer</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_RejectBoxBtn</source>
        <translation>Afkeurbak</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_RotationRibbonBtn</source>
        <translation>Lintrotatie</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransportTitle</source>
        <translation>Kaarttransport</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransport_RunBtn</source>
        <translation>Test uitvoeren</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsDialogWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CloseCover_ModalText</source>
        <translation>Sluit de printerklep voordat u de test uitvoert.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RemoveCard_ModalText</source>
        <translation>Verwijder de kaarten uit de invoerlade van de printer en sluit de printerklep voordat u de test uitvoert.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_CloseLateralDoor_ModalText</source>
        <translation>Sluit de zijdeur van de lamineermodule voordat u de test uitvoert.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_RemoveFilmModalText</source>
        <translation>Verwijder de lamineerfilm en sluit de klep van de lamineermodule voordat u de test uitvoert.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RemoveRibbon_ModalText</source>
        <translation>Verwijder het lint en sluit de printerklep voordat u de test uitvoert.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_FeedFeeder_ModalText</source>
        <translation>Plaats kaarten in de invoerlade van de printer en sluit de printerklep voordat u de test uitvoert.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RemoveCardW47_ModalText</source>
        <translation>Ga als volgt te werk om de test correct uit te voeren:
1. Begin met kaarten in de invoerlade van de printer.
2. Wacht tot de led knippert voordat u de kaarten uit de invoerlade van de printer verwijdert.
3. Wacht tot de led opnieuw knippert om de kaarten terug te plaatsen in de invoerlade van de printer.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_InsertClear_ModalText</source>
        <translation>Plaats een cassette met retransferfilm in de printer voordat u de test uitvoert.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_InsertColorRibbon_ModalText</source>
        <translation>Controleer of er een kleurenlint in de printer zit en sluit de printerklep voordat u de test uitvoert.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_OpenCoverW47_ModalText</source>
        <translation>Ga als volgt te werk om de test correct uit te voeren:
1. Begin met het sluiten van de printerklep.
2. Wacht tot de led knippert voordat u de printerklep opent.
3. Wacht tot de led opnieuw knippert om de printerklep te sluiten.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_OpenCover_ModalText</source>
        <translation>Open de printerklep voordat u de test uitvoert.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RemoveHopperCard_ModalText</source>
        <translation>Verwijder de kaarten uit de uitvoerbak voordat u de test uitvoert.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_OpenCoverModalText</source>
        <translation>Open en sluit de klep van de lamineermodule voordat u de test uitvoert.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_FeedFeeder_MinCardNumber_ModalText</source>
        <translation>Plaats 30 kaarten (PVC 30 MIL) in de invoerlade van de printer en sluit de printerklep voordat u de test uitvoert.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RejectBox_ModalText</source>
        <translation>Plaats 15 kaarten in de afkeurbak voordat u de test uitvoert.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_InsertRibbon_ModalText</source>
        <translation>Controleer of er een lint in de printer zit en sluit de printerklep voordat u de test uitvoert.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransport_ModalText</source>
        <translation>Zorg ervoor dat er voldoende kaarten in de invoerlade zitten voordat u de test start</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransportIfLaminator_ModalText</source>
        <translation>Als er een lamineermodule is gekoppeld, sluit u de zijdeur van de lamineermodule voordat u de test uitvoert.</translation>
    </message>
</context>
<context>
    <name>CardTransportation</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransportTitle</source>
        <translation>Kaarttransport</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransport_SpinBoxLbl</source>
        <translation>Aantal te plaatsen kaarten</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransport_ToggleLbl</source>
        <translation>Test met kantelen</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_MotorsTitle</source>
        <translation>Motoren</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_SensorsTitle</source>
        <translation>Afstelling van sensoren</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_PrinterStatusResetBtn</source>
        <translation>Printerstatus resetten</translation>
    </message>
</context>
<context>
    <name>PowerSupplyWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_PowerSupplyTitle</source>
        <translation>Voeding</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_PowerSupply_VoltageLbl</source>
        <translation>Spanning</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_PowerSupply_VoltsLbl</source>
        <translation>Volt</translation>
    </message>
</context>
<context>
    <name>PrnViewerWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_PRNSelectionLbl</source>
        <translation>PRN-bestand selecteren:</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_PageLbl</source>
        <translation>Pagina</translation>
    </message>
</context>
<context>
    <name>PrnFaceViewerWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_ViewFullImageLbl</source>
        <translation>Volledige afbeelding weergeven</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_ViewSplittedImageLbl</source>
        <translation>Gesplitste afbeelding weergeven</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_SaveImageLbl</source>
        <translation>Afbeelding opslaan</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_SaveSelectedImageLbl</source>
        <translation>Geselecteerde afbeelding opslaan</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_SaveAllImageLbl</source>
        <translation>Alle afbeeldingen opslaan</translation>
    </message>
</context>
<context>
    <name>PrnRadioButton</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_ColorYMCLbl</source>
        <translation>Kleur (YMC)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_BlackLbl</source>
        <translation>Zwart (K)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_Overlay1stPanelLbl</source>
        <translation>Overlay - 1e paneel (O)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_Overlay2ndPanelLbl</source>
        <translation>Overlay - 2e paneel (O)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_UVLbl</source>
        <translation>UV (F)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_NoTransferAreasLbl</source>
        <translation>Gebieden zonder transfer (I)</translation>
    </message>
</context>
<context>
    <name>OffsetSpinBox</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_StartPositionX_SpinBoxLbl</source>
        <translation>Beginpositie van afdruk</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_StartPositionY_SpinBoxLbl</source>
        <translation>Beginpositie van afdruk</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_NbrHorizontalLines_SpinBoxLbl</source>
        <translation>Aantal horizontale lijnen</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_NbrVerticalLines_SpinBoxLbl</source>
        <translation>Aantal verticale lijnen</translation>
    </message>
</context>
<context>
    <name>PrintTestsCard</name>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCardsTitle</source>
        <translation>Testkaarten</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_GraphicalTestCardLbl</source>
        <translation>Grafische testkaart</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_TechnicalTestCardLbl</source>
        <translation>Technische testkaart</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_PrintBtn</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_CopiesLbl</source>
        <translation>Exemplaren</translation>
    </message>
</context>
<context>
    <name>SparedAreasWidget</name>
    <message>
        <source>Models to apply for spared areas</source>
        <translation>Toe te passen modellen voor uitgespaarde gebieden</translation>
    </message>
    <message>
        <source>Customization of the areas to be spared for overlay application</source>
        <translation>Aanpassing van de gebieden die bij het aanbrengen van de overlay worden uitgespaard</translation>
    </message>
    <message>
        <source>Definition of no-transfer areas</source>
        <translation>Definitie van gebieden zonder transfer</translation>
    </message>
    <message>
        <source>Customization of no transfer areas</source>
        <translation>Aanpassing van gebieden zonder transfer</translation>
    </message>
    <message>
        <source>No areas</source>
        <translation>Geen gebieden</translation>
    </message>
    <message>
        <source>Magnetic band</source>
        <translation>Magneetstrip</translation>
    </message>
    <message>
        <source>Smart card (AFNOR)</source>
        <translation>Chipkaart (AFNOR)</translation>
    </message>
    <message>
        <source>Smart card (ISO)</source>
        <translation>Chipkaart (ISO)</translation>
    </message>
    <message>
        <source>Custom areas</source>
        <translation>Aangepaste gebieden</translation>
    </message>
</context>
<context>
    <name>NoTransferAreas</name>
    <message>
        <source>No transfer areas</source>
        <translation>Gebieden zonder transfer</translation>
    </message>
</context>
<context>
    <name>FilmInformation</name>
    <message>
        <source>Retransfer film information</source>
        <translation>Informatie over retransferfilm</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identificatie</translation>
    </message>
    <message>
        <source>Remaining capacity</source>
        <translation>Resterende capaciteit</translation>
    </message>
    <message>
        <source>Film not detected</source>
        <translation>Film niet gedetecteerd</translation>
    </message>
</context>
<context>
    <name>RetransferHeating</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Retransfer_RetransferOptimization</source>
        <translation>Optimalisatie van retransfer</translation>
    </message>
    <message>
        <source>Hold-to-heat time before standby</source>
        <translation>Tijd dat de retransferwarmte behouden blijft vóór stand-by</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuten</translation>
    </message>
</context>
<context>
    <name>DualDeposite</name>
    <message>
        <source>Use of retransfer films</source>
        <translation>Dubbele laag retransferfilm</translation>
    </message>
    <message>
        <source>This option allows to apply 2 retransfer films to increase the card's durability, but consumes more retransfer films (option available depending on ribbon types used).</source>
        <translation>Met deze optie worden 2 lagen retransferfilm aangebracht om de duurzaamheid van de kaart te vergroten, maar er wordt meer retransferfilm verbruikt (optie beschikbaar afhankelijk van de gebruikte linttypen).</translation>
    </message>
    <message>
        <source>Apply 2 retransfer films to the card to increase durability</source>
        <translation>2 lagen retransferfilm op de kaart aanbrengen om de duurzaamheid te vergroten</translation>
    </message>
</context>
<context>
    <name>RetransfertSettings</name>
    <message>
        <source>Card type &amp; retransfer configuration</source>
        <translation>Configuratie van kaarttype en retransfer</translation>
    </message>
    <message>
        <source>Card type</source>
        <translation>Kaarttype</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Snelheid (voorkant)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Snelheid (achterkant)</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>Save as new configuration ...</source>
        <translation>Opslaan als nieuwe configuratie ...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>EmptyOkCancelButton</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>RTCustomNameEdit</name>
    <message>
        <source>Card type</source>
        <translation>Kaarttype</translation>
    </message>
    <message>
        <source>Invalid Name</source>
        <translation>Ongeldige naam</translation>
    </message>
</context>
<context>
    <name>ConfirmDeleteCustomRT</name>
    <message>
        <source>Confirm custom card type deletion?</source>
        <translation>Aangepast kaarttype verwijderen?</translation>
    </message>
</context>
<context>
    <name>RTCustomProfilsMax</name>
    <message>
        <source>The maximum number of custom profiles has been reached. Please delete or modify an existing profile.</source>
        <translation>Het maximumaantal aangepaste profielen is bereikt. Verwijder of wijzig een bestaand profiel.</translation>
    </message>
</context>
<context>
    <name>RewritePrintingMode</name>
    <message>
        <source>Rewrite printing mode</source>
        <translation>Rewrite-afdrukmodus</translation>
    </message>
    <message>
        <source>Write only</source>
        <translation>Alleen schrijven</translation>
    </message>
    <message>
        <source>Erase/Write</source>
        <translation>Wissen/schrijven</translation>
    </message>
</context>
<context>
    <name>RewriteSpeedTemp</name>
    <message>
        <source>Speed and temperature</source>
        <translation>Snelheid en temperatuur</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Erasure</source>
        <translation>Wissen</translation>
    </message>
</context>
<context>
    <name>RewritableAreas</name>
    <message>
        <source>Rewritable areas</source>
        <translation>Herschrijfbare gebieden</translation>
    </message>
    <message>
        <source>Rewritable areas choice</source>
        <translation>Keuze van herschrijfbare gebieden</translation>
    </message>
    <message>
        <source>Entire surface</source>
        <translation>Volledig oppervlak</translation>
    </message>
    <message>
        <source>Customized areas</source>
        <translation>Aangepaste gebieden</translation>
    </message>
    <message>
        <source>Customized rewritable areas</source>
        <translation>Aangepaste herschrijfbare gebieden</translation>
    </message>
</context>
<context>
    <name>LaminationInfo</name>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>Lint</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Overlay</translation>
    </message>
    <message>
        <source>Lamination film</source>
        <translation>Lamineerfilm</translation>
    </message>
    <message>
        <source>Apply the first patch on the front side</source>
        <translation>Eerste patch op de voorkant aanbrengen</translation>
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
        <translation>Koppelingen naar andere functies van de lamineermodule</translation>
    </message>
    <message>
        <source>Cleaning wizard</source>
        <translation>Reinigingswizard</translation>
    </message>
    <message>
        <source>Laminating wizard only</source>
        <translation>Wizard voor alleen lamineren</translation>
    </message>
    <message>
        <source>Firmware update wizard</source>
        <translation>Wizard voor firmware-update</translation>
    </message>
</context>
<context>
    <name>LaminationParameters</name>
    <message>
        <source>Lamination parameters</source>
        <translation>Lamineerparameters</translation>
    </message>
    <message>
        <source>Film position</source>
        <translation>Filmpositie</translation>
    </message>
    <message>
        <source>Parallel mode</source>
        <translation>Parallelle modus</translation>
    </message>
    <message>
        <source>Parallel mode can be used when a printer and a lamination module are connected to each other. A new card is printed as soon as the previous one is fed into the lamination module, optimising production, particularly when printing card batches.</source>
        <translation>De parallelle modus kan worden gebruikt wanneer een printer en een lamineermodule met elkaar zijn verbonden. Er wordt een nieuwe kaart afgedrukt zodra de vorige in de lamineermodule is ingevoerd. Dit optimaliseert de productie, vooral bij het afdrukken van reeksen kaarten.</translation>
    </message>
    <message>
        <source>Enable parallel mode</source>
        <translation>Parallelle modus inschakelen</translation>
    </message>
</context>
<context>
    <name>LaminationSettings</name>
    <message>
        <source>Lamination settings</source>
        <translation>Lamineerinstellingen</translation>
    </message>
    <message>
        <source>Card type</source>
        <translation>Kaarttype</translation>
    </message>
    <message>
        <source>Lamination mode</source>
        <translation>Lamineermodus</translation>
    </message>
    <message>
        <source>Save as new configuration ...</source>
        <translation>Opslaan als nieuwe configuratie ...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Speed and temperature</source>
        <translation>Snelheid en temperatuur</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Voorkant</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Achterkant</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>No lamination</source>
        <translation>Niet lamineren</translation>
    </message>
    <message>
        <source>Front side lamination</source>
        <translation>Lamineren voorkant</translation>
    </message>
    <message>
        <source>Front side lamination + flip</source>
        <translation>Lamineren voorkant + kantelen</translation>
    </message>
    <message>
        <source>Back side lamination</source>
        <translation>Lamineren achterkant</translation>
    </message>
    <message>
        <source>Back side lamination + flip</source>
        <translation>Lamineren achterkant + kantelen</translation>
    </message>
    <message>
        <source>Front side + back side lamination</source>
        <translation>Lamineren voorkant + achterkant</translation>
    </message>
    <message>
        <source>Back side + front side lamination</source>
        <translation>Lamineren achterkant + voorkant</translation>
    </message>
</context>
<context>
    <name>LaminationEdit</name>
    <message>
        <source>Card type</source>
        <translation>Kaarttype</translation>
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
        <translation>Overlaycontrast</translation>
    </message>
</context>
<context>
    <name>OverlayApplication</name>
    <message>
        <source>Overlay application</source>
        <translation>Aanbrengen van overlay</translation>
    </message>
    <message>
        <source>Overlay application areas and/or effects to be applied</source>
        <translation>Gebieden en/of effecten voor het aanbrengen van de overlay</translation>
    </message>
    <message>
        <source>No overlay</source>
        <translation>Geen overlay</translation>
    </message>
    <message>
        <source>Entire surface</source>
        <translation>Volledig oppervlak</translation>
    </message>
    <message>
        <source>Areas to be spared</source>
        <translation>Uit te sparen gebieden</translation>
    </message>
    <message>
        <source>UV effect</source>
        <translation>UV-effect</translation>
    </message>
    <message>
        <source>Defines the application of the overlay (protective layer) to the card:</source>
        <translation>Bepaalt hoe de overlay (beschermlaag) op de kaart wordt aangebracht:</translation>
    </message>
    <message>
        <source>- No overlay: No protective overlay is applied to the card (faster card wear).</source>
        <translation>- Geen overlay: er wordt geen beschermende overlay op de kaart aangebracht (snellere slijtage van de kaart).</translation>
    </message>
    <message>
        <source>- Entire surface: Overlay applied to the entire surface of the card.</source>
        <translation>- Volledig oppervlak: overlay aangebracht op het volledige oppervlak van de kaart.</translation>
    </message>
    <message>
        <source>- Areas to be spared: Overlay applied to the card, except on areas to be spared.</source>
        <translation>- Uit te sparen gebieden: overlay aangebracht op de kaart, behalve op de uit te sparen gebieden.</translation>
    </message>
    <message>
        <source>- UV effect: Overlay applied to the card, except on areas defined to produce a UV effect.</source>
        <translation>- UV-effect: overlay aangebracht op de kaart, behalve op de gebieden die voor een UV-effect zijn bepaald.</translation>
    </message>
</context>
<context>
    <name>MagTrackSettings</name>
    <message>
        <source>Tracks settings</source>
        <translation>Spoorinstellingen</translation>
    </message>
    <message>
        <source>Automatic detection of encoding formats</source>
        <translation>Automatische detectie van coderingsindelingen</translation>
    </message>
    <message>
        <source>Track 1</source>
        <translation>Spoor 1</translation>
    </message>
    <message>
        <source>Track 2</source>
        <translation>Spoor 2</translation>
    </message>
    <message>
        <source>Track 3</source>
        <translation>Spoor 3</translation>
    </message>
</context>
<context>
    <name>Coercivity</name>
    <message>
        <source>Coercivity</source>
        <translation>Coërciviteit</translation>
    </message>
    <message>
        <source>Last used configuration</source>
        <translation>Laatst gebruikte configuratie</translation>
    </message>
    <message>
        <source>LoCo (Low Coercivity)</source>
        <translation>LoCo (lage coërciviteit)</translation>
    </message>
    <message>
        <source>HiCo (High Coercivity)</source>
        <translation>HiCo (hoge coërciviteit)</translation>
    </message>
</context>
<context>
    <name>ReadWriteToolPanel</name>
    <message>
        <source>This wizard allows to erase rewritable cards (Rewrite) in order for example to perform tests or erase a batch of rewritable cards. The settings used by the wizard are those defined in the Rewrite settings menu.</source>
        <translation>Met deze wizard kunt u herschrijfbare kaarten (Rewrite) wissen, bijvoorbeeld om tests uit te voeren of een reeks herschrijfbare kaarten te wissen. De wizard gebruikt de instellingen uit het menu met Rewrite-instellingen.</translation>
    </message>
    <message>
        <source>Start the Rewrite erasing wizard</source>
        <translation>Rewrite-wiswizard starten</translation>
    </message>
</context>
<context>
    <name>LaminationToolPanel</name>
    <message>
        <source>This wizard allows to laminate cards without printing them (in order for example to perform tests or print a batch of pre-printed cards). The settings used by the wizard are those defined in the lamination settings menu.</source>
        <translation>Met deze wizard kunt u kaarten lamineren zonder ze af te drukken (bijvoorbeeld om tests uit te voeren of een reeks voorbedrukte kaarten te verwerken). De wizard gebruikt de instellingen uit het menu met lamineerinstellingen.</translation>
    </message>
    <message>
        <source>Start the lamination-only wizard</source>
        <translation>Wizard voor alleen lamineren starten</translation>
    </message>
</context>
<context>
    <name>ScanOnlyToolPanel</name>
    <message>
        <source>This wizard allows you to scan pre-printed cards, for example to scan and save images from a batch of pre-printed cards. By default, the settings used by the wizard are those defined in the scanner settings menu</source>
        <translation>Met deze wizard kunt u voorbedrukte kaarten scannen, bijvoorbeeld om afbeeldingen van een reeks voorbedrukte kaarten te scannen en op te slaan. Standaard gebruikt de wizard de instellingen uit het menu met scannerinstellingen</translation>
    </message>
    <message>
        <source>Start the scanning wizard</source>
        <translation>Scanwizard starten</translation>
    </message>
</context>
<context>
    <name>HoloToolPanel</name>
    <message>
        <source>QVL2_Manager_Tools_WizardHoloLaunch_Text</source>
        <translation>Met deze wizard kunt u hologrammen aan een reeks voorbedrukte kaarten toevoegen door een vernis op de kaart aan te brengen (zonder lamineermodule).
Dit beschermt de kaart tegen pogingen tot namaak door beveiligingskenmerken toe te voegen.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tools_WizardHoloLaunch_Button</source>
        <translation>Wizard voor holografisch afdrukken starten</translation>
    </message>
</context>
<context>
    <name>LaminationPage</name>
    <message>
        <source>Lamination module 1</source>
        <translation>Lamineermodule 1</translation>
    </message>
    <message>
        <source>Lamination module 2</source>
        <translation>Lamineermodule 2</translation>
    </message>
</context>
<context>
    <name>AutomaticUpdateDialogWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <source>Software updates</source>
        <translation>Software-updates</translation>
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
        <translation>%1 kaarten</translation>
    </message>
    <message>
        <source>Advanced cleaning</source>
        <translation>Uitgebreide reiniging</translation>
    </message>
    <message>
        <source>Next cleaning in</source>
        <translation>Volgende reiniging over</translation>
    </message>
    <message>
        <source>Total cards printed:</source>
        <translation>Totaal aantal afgedrukte kaarten:</translation>
    </message>
</context>
<context>
    <name>ColorAdjustment</name>
    <message>
        <source>Brightness</source>
        <translation>Helderheid</translation>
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
        <translation>Annuleren</translation>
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
        <translation>Reiniging</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Documentation and videos</source>
        <translation>Documentatie en video's</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Gebeurtenislogboek</translation>
    </message>
    <message>
        <source>Print head replacement</source>
        <translation>Printkop vervangen</translation>
    </message>
    <message>
        <source>Software versions</source>
        <translation>Softwareversies</translation>
    </message>
</context>
<context>
    <name>KitShowcase</name>
    <message>
        <source>Back</source>
        <translation>Achterkant</translation>
    </message>
    <message>
        <source>Card output</source>
        <translation>Kaartuitvoer</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Voorkant</translation>
    </message>
</context>
<context>
    <name>LaminatinonProductInfo</name>
    <message>
        <source>Remaining capacity</source>
        <translation>Resterende capaciteit</translation>
    </message>
</context>
<context>
    <name>Lamination1Settings</name>
    <message>
        <source>Custom</source>
        <translation>Aangepast</translation>
    </message>
</context>
<context>
    <name>LaminatorCleaning</name>
    <message>
        <source>%1 cards</source>
        <translation>%1 kaarten</translation>
    </message>
    <message>
        <source>Next cleaning in</source>
        <translation>Volgende reiniging over</translation>
    </message>
</context>
<context>
    <name>MagTrackSettings</name>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsDialogWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsTab</name>
    <message>
        <source>Lamination module 1</source>
        <translation>Lamineermodule 1</translation>
    </message>
    <message>
        <source>Lamination module 2</source>
        <translation>Lamineermodule 2</translation>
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
        <translation>Reiniging</translation>
    </message>
</context>
<context>
    <name>NetworkWidget</name>
    <message>
        <source>Network installation</source>
        <translation>Netwerkinstallatie</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to install your printer on the network</source>
        <translation>Deze wizard helpt u stap voor stap uw printer op het netwerk te installeren</translation>
    </message>
</context>
<context>
    <name>NuvProgressWidget</name>
    <message>
        <source>Printing in progress, please wait.</source>
        <translation>Afdrukken bezig, even geduld.</translation>
    </message>
    <message>
        <source>Processing in progress, please wait.</source>
        <translation>Verwerking bezig, even geduld.</translation>
    </message>
</context>
<context>
    <name>NuvToolTipBubbleWidget</name>
    <message>
        <source>- Advanced: Pre-processing applied twice to optimise visual results.</source>
        <translation>- Geavanceerd: voorbewerking tweemaal toegepast voor een optimaal visueel resultaat.</translation>
    </message>
    <message>
        <source>- Advanced: Processing applied twice to optimise visual rendering.</source>
        <translation>- Geavanceerd: bewerking tweemaal toegepast voor een optimale visuele weergave.</translation>
    </message>
    <message>
        <source>- Areas to be spared: Overlay applied to the card, except on areas to be spared.</source>
        <translation>- Uit te sparen gebieden: overlay aangebracht op de kaart, behalve op de uit te sparen gebieden.</translation>
    </message>
    <message>
        <source>- Entire surface: Overlay applied to the entire surface of the card.</source>
        <translation>- Volledig oppervlak: overlay aangebracht op het volledige oppervlak van de kaart.</translation>
    </message>
    <message>
        <source>- No overlay: No protective overlay is applied to the card (faster card wear).</source>
        <translation>- Geen overlay: er wordt geen beschermende overlay op de kaart aangebracht (snellere slijtage van de kaart).</translation>
    </message>
    <message>
        <source>- None: No pre-processing applied.</source>
        <translation>- Geen: geen voorbewerking toegepast.</translation>
    </message>
    <message>
        <source>- None: No processing applied.</source>
        <translation>- Geen: geen bewerking toegepast.</translation>
    </message>
    <message>
        <source>- Standard: Pre-processing applied once.</source>
        <translation>- Standaard: voorbewerking eenmaal toegepast.</translation>
    </message>
    <message>
        <source>- Standard: Processing applied once.</source>
        <translation>- Standaard: bewerking eenmaal toegepast.</translation>
    </message>
    <message>
        <source>- UV effect: Overlay applied to the card, except on areas defined to produce a UV effect.</source>
        <translation>- UV-effect: overlay aangebracht op de kaart, behalve op de gebieden die voor een UV-effect zijn bepaald.</translation>
    </message>
    <message>
        <source>Applies pre-processing to the image (before extracting black dots) to improve image sharpness:</source>
        <translation>Past een voorbewerking op de afbeelding toe (vóór het extraheren van de zwarte punten) om de scherpte te verbeteren:</translation>
    </message>
    <message>
        <source>Applies processing to the image (after extracting black dots) to improve image sharpness:</source>
        <translation>Past een bewerking op de afbeelding toe (na het extraheren van de zwarte punten) om de scherpte te verbeteren:</translation>
    </message>
    <message>
        <source>Colour design printing with monochrome ribbons: Applies a treatment that converts the colours of the image into monochrome and white shades to nuance the image's visual rendering.</source>
        <translation>Afdrukken van kleurontwerpen met monochrome linten: past een bewerking toe die de kleuren van de afbeelding omzet in monochrome en witte tinten om de visuele weergave van de afbeelding te nuanceren.</translation>
    </message>
    <message>
        <source>Defines the application of colour panels:
- Automatic: Used to print as soon as a coloured dot is detected, even if it is not visible to the naked eye.
- Custom: Used to print from a user-defined starting dot.
- Disabled: Used to print from the start of the card.</source>
        <translation>Bepaalt hoe de kleurpanelen worden toegepast:
- Automatisch: er wordt afgedrukt zodra een gekleurde punt wordt gedetecteerd, ook als deze met het blote oog niet zichtbaar is.
- Aangepast: er wordt afgedrukt vanaf een door de gebruiker opgegeven beginpunt.
- Uitgeschakeld: er wordt afgedrukt vanaf het begin van de kaart.</translation>
    </message>
    <message>
        <source>Defines the application of the overlay (protective layer) to the card:</source>
        <translation>Bepaalt hoe de overlay (beschermlaag) op de kaart wordt aangebracht:</translation>
    </message>
    <message>
        <source>Defines the required printing resolution.
A high resolution provides superior printing quality but can slow down printing speed.</source>
        <translation>Bepaalt de vereiste afdrukresolutie.
Een hoge resolutie levert een betere afdrukkwaliteit, maar kan het afdrukken vertragen.</translation>
    </message>
    <message>
        <source>Erases the data used for the print job to make sure it cannot be restored or reused.</source>
        <translation>Wist de voor de afdruktaak gebruikte gegevens, zodat deze niet kunnen worden hersteld of hergebruikt.</translation>
    </message>
    <message>
        <source>For all printers.
Note: for wireless printers, Wi-Fi configuration must be carried out beforehand.</source>
        <translation>Voor alle printers.
Opmerking: bij draadloze printers moet eerst de Wi-Fi-configuratie worden uitgevoerd.</translation>
    </message>
    <message>
        <source>Masks the data printed on the used ribbon to make it unreadable and unusable.</source>
        <translation>Maskeert de op het gebruikte lint afgedrukte gegevens, zodat deze onleesbaar en onbruikbaar worden.</translation>
    </message>
    <message>
        <source>Note: 1200 dpi is only available for monochrome printing.</source>
        <translation>Opmerking: 1200 dpi is alleen beschikbaar voor monochroom afdrukken.</translation>
    </message>
    <message>
        <source>Only for printers equipped with a Wi-Fi module:
- Step 1: Configuration of Wi-Fi settings.
- Step 2: Fixed IP or DHCP network installation</source>
        <translation>Alleen voor printers met een Wi-Fi-module:
- Stap 1: configuratie van de Wi-Fi-instellingen.
- Stap 2: netwerkinstallatie met vast IP-adres of DHCP</translation>
    </message>
    <message>
        <source>Optimises card production flow:
- Standard: Good balance between printing time and quality (default setting).
- Fast: Reduced and optimised printing time, but potential impact on printing quality.</source>
        <translation>Optimaliseert de kaartproductie:
- Standaard: goede balans tussen afdruktijd en kwaliteit (standaardinstelling).
- Snel: kortere, geoptimaliseerde afdruktijd, maar mogelijk ten koste van de afdrukkwaliteit.</translation>
    </message>
    <message>
        <source>Optimises printing time by adjusting print speed (monochrome ribbons only).</source>
        <translation>Optimaliseert de afdruktijd door de afdruksnelheid aan te passen (alleen monochrome linten).</translation>
    </message>
    <message>
        <source>Optimises printing time by pre-loading cards in the printer once the previous one is printed.</source>
        <translation>Optimaliseert de afdruktijd door kaarten in de printer voor te laden zodra de vorige is afgedrukt.</translation>
    </message>
    <message>
        <source>Parallel mode can be used when a printer and a lamination module are connected to each other. A new card is printed as soon as the previous one is fed into the lamination module, optimising production, particularly when printing card batches.</source>
        <translation>De parallelle modus kan worden gebruikt wanneer een printer en een lamineermodule met elkaar zijn verbonden. Er wordt een nieuwe kaart afgedrukt zodra de vorige in de lamineermodule is ingevoerd. Dit optimaliseert de productie, vooral bij het afdrukken van reeksen kaarten.</translation>
    </message>
    <message>
        <source>This mode considerably reduces the printer's energy consumption. For the next print job, press the printer's ON/OFF button to restart it.</source>
        <translation>Deze modus vermindert het energieverbruik van de printer aanzienlijk. Druk voor de volgende afdruktaak op de aan/uit-knop van de printer om deze opnieuw te starten.</translation>
    </message>
    <message>
        <source>This mode keeps the printer active in low-power mode and automatically restarts it for the next print job.</source>
        <translation>In deze modus blijft de printer actief in energiebesparende modus en start deze automatisch weer op voor de volgende afdruktaak.</translation>
    </message>
    <message>
        <source>This option allows to apply 2 retransfer films to increase the card's durability, but consumes more retransfer films (option available depending on ribbon types used).</source>
        <translation>Met deze optie worden 2 lagen retransferfilm aangebracht om de duurzaamheid van de kaart te vergroten, maar er wordt meer retransferfilm verbruikt (optie beschikbaar afhankelijk van de gebruikte linttypen).</translation>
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
        <translation>Voeg mij toe aan de groep</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Log out and log back in</source>
        <translation>Meld u af en weer aan</translation>
    </message>
    <message>
        <source>The group counts from the next login: log out and log back in, then start the manager again.</source>
        <translation>De groep geldt vanaf de volgende aanmelding: meld u af en weer aan en start de manager daarna opnieuw.</translation>
    </message>
    <message>
        <source>The user %1 is now in the group %2.</source>
        <translation>De gebruiker %1 zit nu in de groep %2.</translation>
    </message>
</context>
<context>
    <name>PopUp</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opnieuw</translation>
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
        <translation>Nu</translation>
    </message>
</context>
<context>
    <name>PreparePrinterWiFi</name>
    <message>
        <source>Make sure that the printer is switched on before starting this wizard.</source>
        <translation>Zorg ervoor dat de printer is ingeschakeld voordat u deze wizard start.</translation>
    </message>
</context>
<context>
    <name>PrinterProductInfoPage</name>
    <message>
        <source>Lamination module 1</source>
        <translation>Lamineermodule 1</translation>
    </message>
    <message>
        <source>Lamination module 2</source>
        <translation>Lamineermodule 2</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>Retransfer film</source>
        <translation>Retransferfilm</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>Lint</translation>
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
        <translation>Mechanische / elektromechanische vergrendeling</translation>
    </message>
    <message>
        <source>Printer model</source>
        <translation>Printermodel</translation>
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
        <translation>Resterende capaciteit</translation>
    </message>
    <message>
        <source>Ribbon not detected</source>
        <translation>Lint niet gedetecteerd</translation>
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
        <translation>Kaart</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kleuren</translation>
    </message>
    <message>
        <source>Lamination</source>
        <translation>Lamineren</translation>
    </message>
    <message>
        <source>Lamination module</source>
        <translation>Lamineermodule</translation>
    </message>
    <message>
        <source>Magnetic</source>
        <translation>Magnetisch</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netwerk</translation>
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
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Resolution and Speed</source>
        <translation>Resolutie en snelheid</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Rewrite</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>Lint</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Beveiliging</translation>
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
        <translation>Software-updates</translation>
    </message>
    <message>
        <source>Your system is up-to-date.</source>
        <translation>Uw systeem is up-to-date.</translation>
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
    <name>VideosWidget</name>
    <message>
        <source>Advanced cleaning</source>
        <translation>Uitgebreide reiniging</translation>
    </message>
</context>
<context>
    <name>WarnDialogWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>wizardtest::TestStep</name>
    <message>
        <source>Do not disconnect the USB or power cable from the printer during the operation</source>
        <translation>Koppel de USB- of voedingskabel tijdens de bewerking niet los van de printer</translation>
    </message>
</context>
<context>
    <name>BlackAdjustment</name>
    <message>
        <source>Allows you to define how black items are printed:
- Composite black (YMC panels): All black items (outside custom areas) are printed by combining the yellow, magenta and cyan panels.
- Real black (K panel): All black items (outside custom areas) are printed with the black panel.</source>
        <translation>Bepaalt hoe zwarte elementen worden afgedrukt:
- Samengesteld zwart (YMC-panelen): alle zwarte elementen (buiten aangepaste gebieden) worden afgedrukt door het gele, magenta en cyaan paneel te combineren.
- Echt zwart (K-paneel): alle zwarte elementen (buiten aangepaste gebieden) worden afgedrukt met het zwarte paneel.</translation>
    </message>
    <message>
        <source>Black elements printing</source>
        <translation>Afdrukken van zwarte elementen</translation>
    </message>
    <message>
        <source>Composite black (YMC panels)</source>
        <translation>Samengesteld zwart (YMC-panelen)</translation>
    </message>
    <message>
        <source>Real black (K panel)</source>
        <translation>Echt zwart (K-paneel)</translation>
    </message>
</context>
<context>
    <name>NuvToolTipBubbleWidget</name>
    <message>
        <source>Allows you to define how black items are printed:
- Composite black (YMC panels): All black items (outside custom areas) are printed by combining the yellow, magenta and cyan panels.
- Real black (K panel): All black items (outside custom areas) are printed with the black panel.</source>
        <translation>Bepaalt hoe zwarte elementen worden afgedrukt:
- Samengesteld zwart (YMC-panelen): alle zwarte elementen (buiten aangepaste gebieden) worden afgedrukt door het gele, magenta en cyaan paneel te combineren.
- Echt zwart (K-paneel): alle zwarte elementen (buiten aangepaste gebieden) worden afgedrukt met het zwarte paneel.</translation>
    </message>
    <message>
        <source>Advanced cleaning is recommended to thoroughly clean all transport rollers.</source>
        <translation>Een uitgebreide reiniging wordt aanbevolen om alle transportrollen grondig te reinigen.</translation>
    </message>
    <message>
        <source>Regular cleaning ensures optimal print quality and preserves the printer's warranty.</source>
        <translation>Regelmatige reiniging garandeert een optimale afdrukkwaliteit en beschermt de garantie van de printer.</translation>
    </message>
    <message>
        <source>Regular cleaning ensures optimal print quality.</source>
        <translation>Regelmatige reiniging garandeert een optimale afdrukkwaliteit.</translation>
    </message>
    <message>
        <source>The lamination module must be cleaned at every advanced cleaning of the printer (approximately every 5000 cards).</source>
        <translation>De lamineermodule moet bij elke uitgebreide reiniging van de printer worden gereinigd (ongeveer om de 5000 kaarten).</translation>
    </message>
    <message>
        <source>0 keeps it awake.</source>
        <translation>Bij 0 gaat de printer nooit in de slaapstand.</translation>
    </message>
    <message>
        <source>Disabling automatic ribbon synchronization can affect and deteriorate printing quality. However, you can reactivate the automatic sychronization of the ribbon at any time.</source>
        <translation>Het uitschakelen van de automatische lintsynchronisatie kan de afdrukkwaliteit aantasten. U kunt de automatische lintsynchronisatie echter op elk moment weer inschakelen.</translation>
    </message>
    <message>
        <source>Minutes without a job before the printer sleeps.</source>
        <translation>Minuten zonder afdruktaak voordat de printer in de slaapstand gaat.</translation>
    </message>
</context>
<context>
    <name>CardSize</name>
    <message>
        <source>Long card 120 x 50 mm</source>
        <translation>Lange kaart 120 x 50 mm</translation>
    </message>
    <message>
        <source>Long card 150 x 50 mm</source>
        <translation>Lange kaart 150 x 50 mm</translation>
    </message>
</context>
<context>
    <name>CentralWidget</name>
    <message>
        <source>Add a printer</source>
        <translation>Printer toevoegen</translation>
    </message>
    <message>
        <source>Connect your printer to a USB port</source>
        <translation>Sluit uw printer aan op een USB-poort</translation>
    </message>
</context>
<context>
    <name>CleaningWidget</name>
    <message>
        <source>Advanced cleaning is recommended to thoroughly clean all transport rollers.</source>
        <translation>Een uitgebreide reiniging wordt aanbevolen om alle transportrollen grondig te reinigen.</translation>
    </message>
    <message>
        <source>Cleaning cycle not respected and not in accordance with the manufacturer's warranty</source>
        <translation>Reinigingscyclus niet nageleefd, niet conform de fabrieksgarantie</translation>
    </message>
    <message>
        <source>Cleaning cycle respected and in accordance with the manufacturer's warranty</source>
        <translation>Reinigingscyclus nageleefd, conform de fabrieksgarantie</translation>
    </message>
    <message>
        <source>Number of cleanings performed: %1</source>
        <translation>Aantal uitgevoerde reinigingen: %1</translation>
    </message>
    <message>
        <source>Regular cleaning</source>
        <translation>Standaardreiniging</translation>
    </message>
    <message>
        <source>Regular cleaning ensures optimal print quality and preserves the printer's warranty.</source>
        <translation>Regelmatige reiniging garandeert een optimale afdrukkwaliteit en beschermt de garantie van de printer.</translation>
    </message>
    <message>
        <source>Regular cleaning ensures optimal print quality.</source>
        <translation>Regelmatige reiniging garandeert een optimale afdrukkwaliteit.</translation>
    </message>
    <message>
        <source>Start cleaning</source>
        <translation>Reiniging starten</translation>
    </message>
    <message>
        <source>View the cleaning assistance video</source>
        <translation>Instructievideo over reiniging bekijken</translation>
    </message>
</context>
<context>
    <name>LaminatorCleaning</name>
    <message>
        <source>Number of cleanings performed: %1</source>
        <translation>Aantal uitgevoerde reinigingen: %1</translation>
    </message>
    <message>
        <source>Start cleaning</source>
        <translation>Reiniging starten</translation>
    </message>
    <message>
        <source>The lamination module must be cleaned at every advanced cleaning of the printer (approximately every 5000 cards).</source>
        <translation>De lamineermodule moet bij elke uitgebreide reiniging van de printer worden gereinigd (ongeveer om de 5000 kaarten).</translation>
    </message>
</context>
<context>
    <name>VideosWidget</name>
    <message>
        <source>Regular cleaning</source>
        <translation>Standaardreiniging</translation>
    </message>
    <message>
        <source>LCD usage</source>
        <translation>Gebruik van het LCD-scherm</translation>
    </message>
    <message>
        <source>Other videos</source>
        <translation>Andere video's</translation>
    </message>
    <message>
        <source>Ribbons / Cards installation</source>
        <translation>Linten / kaarten plaatsen</translation>
    </message>
</context>
<context>
    <name>ColorAdjustment</name>
    <message>
        <source>Adjusting the settings per panel</source>
        <translation>Instellingen per paneel aanpassen</translation>
    </message>
    <message>
        <source>Cyan (C)</source>
        <translation>Cyaan (C)</translation>
    </message>
    <message>
        <source>Global (YMC)</source>
        <translation>Algemeen (YMC)</translation>
    </message>
    <message>
        <source>Magenta (M)</source>
        <translation>Magenta (M)</translation>
    </message>
    <message>
        <source>Yellow (Y)</source>
        <translation>Geel (Y)</translation>
    </message>
</context>
<context>
    <name>CustomTextOptions</name>
    <message>
        <source>Custom text</source>
        <translation>Aangepaste tekst</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Lettertype</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
</context>
<context>
    <name>DocumentationWidget</name>
    <message>
        <source>Consumables</source>
        <translation>Verbruiksartikelen</translation>
    </message>
    <message>
        <source>Documents and manuals</source>
        <translation>Documenten en handleidingen</translation>
    </message>
    <message>
        <source>Quick Start Guide</source>
        <translation>Snelstartgids</translation>
    </message>
</context>
<context>
    <name>InstallWizardPage</name>
    <message>
        <source>%1 cannot be installed with this version of the manager.</source>
        <translation>%1 kan niet worden geïnstalleerd met deze versie van de manager.</translation>
    </message>
    <message>
        <source>Check that the printer is on and connected, then try again.</source>
        <translation>Controleer of de printer is ingeschakeld en aangesloten en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Installation finished</source>
        <translation>Installatie voltooid</translation>
    </message>
    <message>
        <source>Open the cover</source>
        <translation>Klep openen</translation>
    </message>
    <message>
        <source>Open the cover of %1 and take the ribbon out before you go on.</source>
        <translation>Open de klep van %1 en verwijder het lint voordat u verdergaat.</translation>
    </message>
    <message>
        <source>The connection to the printer was lost during the transfer. Retry to send the firmware again, or cancel to keep the current one.</source>
        <translation>De verbinding met de printer is tijdens de overdracht verbroken. Probeer het opnieuw om de firmware nogmaals te verzenden, of annuleer om de huidige firmware te behouden.</translation>
    </message>
    <message>
        <source>The firmware could not be sent</source>
        <translation>De firmware kon niet worden verzonden</translation>
    </message>
    <message>
        <source>The printer %1 is installed and ready to print.</source>
        <translation>De printer %1 is geïnstalleerd en klaar om af te drukken.</translation>
    </message>
    <message>
        <source>The printer does not answer</source>
        <translation>De printer reageert niet</translation>
    </message>
    <message>
        <source>The printer is not supported</source>
        <translation>De printer wordt niet ondersteund</translation>
    </message>
</context>
<context>
    <name>LaminatinonProductInfo</name>
    <message>
        <source>Default back speed</source>
        <translation>Standaardsnelheid achterkant</translation>
    </message>
    <message>
        <source>Default front speed</source>
        <translation>Standaardsnelheid voorkant</translation>
    </message>
    <message>
        <source>Default temperature</source>
        <translation>Standaardtemperatuur</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Film capacity</source>
        <translation>Filmcapaciteit</translation>
    </message>
    <message>
        <source>Film code</source>
        <translation>Filmcode</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Eenheden</translation>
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
        <translation>Filmcapaciteit</translation>
    </message>
    <message>
        <source>Film code</source>
        <translation>Filmcode</translation>
    </message>
    <message>
        <source>%1% (%2 prints)</source>
        <translation>%1% (%2 afdrukken)</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>Benaming</translation>
    </message>
    <message>
        <source>Film zone</source>
        <translation>Filmzone</translation>
    </message>
    <message>
        <source>Lot number</source>
        <translation>Lotnummer</translation>
    </message>
    <message>
        <source>Ribbon capacity</source>
        <translation>Lintcapaciteit</translation>
    </message>
    <message>
        <source>Ribbon code</source>
        <translation>Lintcode</translation>
    </message>
    <message>
        <source>Ribbon zone</source>
        <translation>Lintzone</translation>
    </message>
    <message>
        <source>Serial number (S/N)</source>
        <translation>Serienummer (S/N)</translation>
    </message>
</context>
<context>
    <name>MoreInfosWidget</name>
    <message>
        <source>Printer details</source>
        <translation>Printergegevens</translation>
    </message>
</context>
<context>
    <name>NavPanWidget</name>
    <message>
        <source>Assistance &amp;&amp; Maintenance</source>
        <translation>Hulp en onderhoud</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startpagina</translation>
    </message>
    <message>
        <source>Printer settings</source>
        <translation>Printerinstellingen</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Hulpmiddelen</translation>
    </message>
</context>
<context>
    <name>NuvCustomAreasWidget</name>
    <message>
        <source>Add a text region</source>
        <translation>Tekstgebied toevoegen</translation>
    </message>
    <message>
        <source>Black panel text is printed inside these regions only.</source>
        <translation>Tekst in zwart (K-paneel) wordt alleen binnen deze gebieden afgedrukt.</translation>
    </message>
</context>
<context>
    <name>NuvProgressWidget</name>
    <message>
        <source>Checking for updates...</source>
        <translation>Zoeken naar updates...</translation>
    </message>
    <message>
        <source>Printing the test card...</source>
        <translation>Testkaart wordt afgedrukt...</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionInfo</name>
    <message>
        <source>Check for updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>Computer name</source>
        <translation>Computernaam</translation>
    </message>
    <message>
        <source>Copyrights &amp; Licenses</source>
        <translation>Auteursrechten en licenties</translation>
    </message>
    <message>
        <source>LCD firmware version</source>
        <translation>Versie LCD-firmware</translation>
    </message>
    <message>
        <source>LCD graphics resources</source>
        <translation>Grafische LCD-bronnen</translation>
    </message>
    <message>
        <source>Lamination module 1 firmware</source>
        <translation>Firmware van lamineermodule 1</translation>
    </message>
    <message>
        <source>Lamination module 2 firmware</source>
        <translation>Firmware van lamineermodule 2</translation>
    </message>
    <message>
        <source>Nuvara Velora Suite 2</source>
        <translation>Nuvara Velora Suite 2</translation>
    </message>
    <message>
        <source>Operating system</source>
        <translation>Besturingssysteem</translation>
    </message>
    <message>
        <source>Printer firmware version</source>
        <translation>Versie printerfirmware</translation>
    </message>
    <message>
        <source>Scanner firmware</source>
        <translation>Scannerfirmware</translation>
    </message>
    <message>
        <source>Start the update wizard</source>
        <translation>Updatewizard starten</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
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
        <translation>Supportwebsite</translation>
    </message>
</context>
<context>
    <name>ParamsWidget</name>
    <message>
        <source>Restore default settings</source>
        <translation>Standaardinstellingen herstellen</translation>
    </message>
    <message>
        <source>The parameter file could not be written.</source>
        <translation>Het parameterbestand kon niet worden geschreven.</translation>
    </message>
</context>
<context>
    <name>PreparePrinterWiFi</name>
    <message>
        <source>Do not disconnect the USB or power cable from the printer during the operation.</source>
        <translation>Koppel de USB- of voedingskabel tijdens de bewerking niet los van de printer.</translation>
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
        <translation>Firmwareversie: %1</translation>
    </message>
    <message>
        <source>Installed options</source>
        <translation>Geïnstalleerde opties</translation>
    </message>
    <message>
        <source>Interface: %1</source>
        <translation>Interface: %1</translation>
    </message>
    <message>
        <source>Printer informations</source>
        <translation>Printerinformatie</translation>
    </message>
    <message>
        <source>Serial number: %1</source>
        <translation>Serienummer: %1</translation>
    </message>
    <message>
        <source>Total cards printed: %1</source>
        <translation>Totaal aantal afgedrukte kaarten: %1</translation>
    </message>
</context>
<context>
    <name>PrinterProductInfoWidget</name>
    <message>
        <source>Contact encoding station</source>
        <translation>Coderingsstation voor contactchips</translation>
    </message>
    <message>
        <source>Contactless encoding station</source>
        <translation>Contactloos coderingsstation</translation>
    </message>
    <message>
        <source>Dual side activation module (flip)</source>
        <translation>Kantelmodule voor dubbelzijdig afdrukken</translation>
    </message>
    <message>
        <source>Magnetic encoding station</source>
        <translation>Magnetisch coderingsstation</translation>
    </message>
    <message>
        <source>Printer ID card</source>
        <translation>Identificatiegegevens printer</translation>
    </message>
    <message>
        <source>Printer Serial Number (S/N)</source>
        <translation>Serienummer van de printer (S/N)</translation>
    </message>
    <message>
        <source>Printer name</source>
        <translation>Printernaam</translation>
    </message>
    <message>
        <source>Printer zone</source>
        <translation>Printerzone</translation>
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
        <translation>Printer niet bewaakt</translation>
    </message>
    <message>
        <source>Printer supervised</source>
        <translation>Printer bewaakt</translation>
    </message>
    <message>
        <source>Printer supervision</source>
        <translation>Printerbewaking</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Actief</translation>
    </message>
    <message>
        <source>Start service</source>
        <translation>Service starten</translation>
    </message>
    <message>
        <source>Start supervision</source>
        <translation>Bewaking starten</translation>
    </message>
    <message>
        <source>Stop service</source>
        <translation>Service stoppen</translation>
    </message>
    <message>
        <source>Stop supervision</source>
        <translation>Bewaking stoppen</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestopt</translation>
    </message>
    <message>
        <source>Supervision service</source>
        <translation>Bewakingsservice</translation>
    </message>
</context>
<context>
    <name>RibbonProductInfo</name>
    <message>
        <source>Color ribbon</source>
        <translation>Kleurenlint</translation>
    </message>
    <message>
        <source>Monochrome ribbon</source>
        <translation>Monochroom lint</translation>
    </message>
</context>
<context>
    <name>SettingsCentralWidget</name>
    <message>
        <source>Display advanced settings</source>
        <translation>Geavanceerde instellingen weergeven</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codering</translation>
    </message>
</context>
<context>
    <name>TitleWidget</name>
    <message>
        <source>User preferences</source>
        <translation>Gebruikersvoorkeuren</translation>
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
        <translation>Meldingen inschakelen</translation>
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
        <translation>Taal</translation>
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
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Restore default settings?</source>
        <translation>Standaardinstellingen herstellen?</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Ribbon information</source>
        <translation>Lintinformatie</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionInfo</name>
    <message>
        <source>Software versions</source>
        <translation>Softwareversies</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>Available software/firmware new version(s)</source>
        <translation>Nieuwe software-/firmwareversie(s) beschikbaar</translation>
    </message>
    <message>
        <source>Discover update details and enjoy this full automatic update process by pressing "Update" button below</source>
        <translation>Bekijk de details van de update en profiteer van het volledig automatische updateproces door hieronder op de knop "Bijwerken" te klikken</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>Software-updates</translation>
    </message>
</context>
<context>
    <name>DocumentationWidget</name>
    <message>
        <source>Documentation</source>
        <translation>Documentatie</translation>
    </message>
</context>
<context>
    <name>VideosWidget</name>
    <message>
        <source>How-To videos</source>
        <translation>Instructievideo's</translation>
    </message>
</context>
<context>
    <name>LaminatorCleaning</name>
    <message>
        <source>Laminator cleaning</source>
        <translation>Reiniging van de lamineermodule</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Film information</source>
        <translation>Filminformatie</translation>
    </message>
</context>
<context>
    <name>LaminatinonProductInfo</name>
    <message>
        <source>Lamination film information</source>
        <translation>Informatie over lamineerfilm</translation>
    </message>
</context>
<context>
    <name>NetworkInfoWidget</name>
    <message>
        <source>Hostname</source>
        <translation>Hostnaam</translation>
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
        <translation>Wereldbol</translation>
    </message>
    <message>
        <source>Security 1</source>
        <translation>Beveiliging 1</translation>
    </message>
    <message>
        <source>Security 2</source>
        <translation>Beveiliging 2</translation>
    </message>
    <message>
        <source>Government</source>
        <translation>Overheid</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Onderwijs</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Gezondheidszorg</translation>
    </message>
</context>
<context>
    <name>ColorPresets</name>
    <message>
        <source>Standard</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Intense colors</source>
        <translation>Intense kleuren</translation>
    </message>
    <message>
        <source>Color harmony</source>
        <translation>Kleurharmonie</translation>
    </message>
    <message>
        <source>Solid colors</source>
        <translation>Effen kleuren</translation>
    </message>
    <message>
        <source>Grey shades</source>
        <translation>Grijstinten</translation>
    </message>
    <message>
        <source>ID picture</source>
        <translation>Pasfoto</translation>
    </message>
    <message>
        <source>ID picture (Adobe)</source>
        <translation>Pasfoto (Adobe)</translation>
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
        <translation>Grafische LCD-bronnen</translation>
    </message>
    <message>
        <source>Laminator 1</source>
        <translation>Lamineermodule 1</translation>
    </message>
    <message>
        <source>Laminator 2</source>
        <translation>Lamineermodule 2</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
</context>
</TS>
