<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BlackDotThresholdWidget</name>
    <message>
        <source>RGB value: %1</source>
        <translation>RGB-Wert: %1</translation>
    </message>
</context>
<context>
    <name>CommonTranslate</name>
    <message>
        <source>GEN_Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>GEN_Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>GEN_Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>GEN_Continue</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>GEN_Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>GEN_Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>GEN_Complete</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>GEN_Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>GEN_CustomImage</source>
        <translation>Eigenes Bild</translation>
    </message>
    <message>
        <source>GEN_Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>GEN_InformationLbl</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>GEN_Login</source>
        <translation>Anmeldename</translation>
    </message>
    <message>
        <source>GEN_None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>GEN_Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>GEN_OpenFile</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>GEN_Passphrase</source>
        <translation>Passphrase</translation>
    </message>
    <message>
        <source>GEN_Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>GEN_Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>GEN_SaveAs</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>GEN_SaveFile</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>GEN_Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>GEN_Text</source>
        <translation>Text</translation>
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
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Choose directory</source>
        <translation>Verzeichnis wählen</translation>
    </message>
    <message>
        <source>Debug mode was not changed: the service's log level could not be set. It needs administrator rights, which were refused or not given in time.</source>
        <translation>Der Debug-Modus wurde nicht geändert: Die Protokollstufe des Dienstes konnte nicht festgelegt werden. Dafür sind Administratorrechte nötig, die verweigert oder nicht rechtzeitig erteilt wurden.</translation>
    </message>
    <message>
        <source>Debug mode</source>
        <translation>Debug-Modus</translation>
    </message>
    <message>
        <source>Enable debug mode</source>
        <translation>Debug-Modus aktivieren</translation>
    </message>
</context>
<context>
    <name>EncodingMag</name>
    <message>
        <source>Track 1</source>
        <translation>Spur 1</translation>
    </message>
    <message>
        <source>Track 2</source>
        <translation>Spur 2</translation>
    </message>
    <message>
        <source>Track 3</source>
        <translation>Spur 3</translation>
    </message>
    <message>
        <source>Empty track</source>
        <translation>Leere Spur</translation>
    </message>
    <message>
        <source>Magnetic error</source>
        <translation>Magnetfehler</translation>
    </message>
    <message>
        <source>MAG data error</source>
        <translation>Magnetdatenfehler</translation>
    </message>
    <message>
        <source>Encode track(s)</source>
        <translation>Spur(en) codieren</translation>
    </message>
    <message>
        <source>Clear track(s)</source>
        <translation>Spur(en) löschen</translation>
    </message>
    <message>
        <source>Read track(s)</source>
        <translation>Spur(en) lesen</translation>
    </message>
    <message>
        <source>Eject card</source>
        <translation>Karte auswerfen</translation>
    </message>
    <message>
        <source>Magnetic Encoding</source>
        <translation>Magnetcodierung</translation>
    </message>
</context>
<context>
    <name>ErrorMessageWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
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
        <translation>Software-Aktualisierungen</translation>
    </message>
    <message>
        <source>Please do not disconnect your printer(s) during update process!</source>
        <translation>Trennen Sie die Drucker während der Aktualisierung nicht!</translation>
    </message>
    <message>
        <source>%1 version %2 downloading...</source>
        <translation>%1 Version %2 wird heruntergeladen...</translation>
    </message>
    <message>
        <source>%1 firmware version %2 (%3) downloading...</source>
        <translation>%1: Firmware-Version %2 (%3) wird heruntergeladen...</translation>
    </message>
    <message>
        <source>%1 version %2 installing...</source>
        <translation>%1 Version %2 wird installiert...</translation>
    </message>
    <message>
        <source>%1 firmware version %2 (%3) installing...</source>
        <translation>%1: Firmware-Version %2 (%3) wird installiert...</translation>
    </message>
</context>
<context>
    <name>Globals</name>
    <message>
        <source>Printer offline</source>
        <translation>Drucker offline</translation>
    </message>
    <message>
        <source>Check your printer connections (USB, Ethernet and power cables).</source>
        <translation>Prüfen Sie die Druckeranschlüsse (USB-, Ethernet- und Netzkabel).</translation>
    </message>
    <message>
        <source>Device management initialization not complete</source>
        <translation>Initialisierung der Geräteverwaltung nicht abgeschlossen</translation>
    </message>
    <message>
        <source>Please wait or click on "Cancel".</source>
        <translation>Bitte warten Sie oder klicken Sie auf „Abbrechen“.</translation>
    </message>
    <message>
        <source>Status disabled - Printer online</source>
        <translation>Status deaktiviert – Drucker online</translation>
    </message>
    <message>
        <source>Not supervised by %1</source>
        <translation>Nicht von %1 überwacht</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Printer busy</source>
        <translation>Drucker beschäftigt</translation>
    </message>
    <message>
        <source>You cannot print while the printer is busy. Please wait or click on "Cancel".</source>
        <translation>Sie können nicht drucken, solange der Drucker beschäftigt ist. Bitte warten Sie oder klicken Sie auf „Abbrechen“.</translation>
    </message>
    <message>
        <source>System failure</source>
        <translation>Kommunikationsproblem mit dem Drucker</translation>
    </message>
    <message>
        <source>Lamination module cleaning in progress</source>
        <translation>Reinigung des Laminiermoduls läuft</translation>
    </message>
    <message>
        <source>Adjusting lamination module temperature</source>
        <translation>Temperatur des Laminiermoduls wird angepasst</translation>
    </message>
    <message>
        <source>Lamination module temperature adjustment in progress. Please wait.</source>
        <translation>Temperatur des Laminiermoduls wird angepasst. Bitte warten.</translation>
    </message>
    <message>
        <source>Lamination module firmware update in progress</source>
        <translation>Firmware-Aktualisierung des Laminiermoduls läuft</translation>
    </message>
    <message>
        <source>Lamination module film close to the end</source>
        <translation>Laminierfolie fast verbraucht</translation>
    </message>
    <message>
        <source>Lamination module film close to the end. Please arrange for replacement.</source>
        <translation>Laminierfolie fast verbraucht. Bitte sorgen Sie für Ersatz.</translation>
    </message>
    <message>
        <source>Lamination module film not recognized</source>
        <translation>Laminierfolie nicht erkannt</translation>
    </message>
    <message>
        <source>Lamination module film not recognised. Please contact your reseller.</source>
        <translation>Laminierfolie nicht erkannt. Bitte wenden Sie sich an Ihren Händler.</translation>
    </message>
    <message>
        <source>Lamination in progress</source>
        <translation>Laminierung läuft</translation>
    </message>
    <message>
        <source>Lamination module door open</source>
        <translation>Tür des Laminiermoduls offen</translation>
    </message>
    <message>
        <source>Lamination module door open. Please close the lamination module door.</source>
        <translation>Tür des Laminiermoduls offen. Bitte schließen Sie die Tür des Laminiermoduls.</translation>
    </message>
    <message>
        <source>Lamination module output jammed</source>
        <translation>Ausgabe des Laminiermoduls blockiert</translation>
    </message>
    <message>
        <source>The lamination output is jammed. Please remove cards and retry.</source>
        <translation>Die Ausgabe des Laminiermoduls ist blockiert. Bitte entnehmen Sie die Karten und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Lamination module film completed</source>
        <translation>Laminierfolie verbraucht</translation>
    </message>
    <message>
        <source>Lamination module film completed. Please replace the film.</source>
        <translation>Laminierfolie verbraucht. Bitte ersetzen Sie die Folie.</translation>
    </message>
    <message>
        <source>Film incompatible with lamination module</source>
        <translation>Folie nicht mit Laminiermodul kompatibel</translation>
    </message>
    <message>
        <source>Film not compatible with lamination module. Please contact your reseller.</source>
        <translation>Folie nicht mit dem Laminiermodul kompatibel. Bitte wenden Sie sich an Ihren Händler.</translation>
    </message>
    <message>
        <source>No film in lamination module</source>
        <translation>Keine Folie im Laminiermodul</translation>
    </message>
    <message>
        <source>No film in lamination module. Please insert a lamination film.</source>
        <translation>Keine Folie im Laminiermodul. Bitte legen Sie eine Laminierfolie ein.</translation>
    </message>
    <message>
        <source>Lamination module door open during lamination</source>
        <translation>Tür des Laminiermoduls beim Laminieren geöffnet</translation>
    </message>
    <message>
        <source>The lamination module door was opened during the lamination process. Please close it and retry.</source>
        <translation>Die Tür des Laminiermoduls wurde während des Laminierens geöffnet. Bitte schließen Sie sie und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Lamination module mechanical error</source>
        <translation>Mechanischer Fehler im Laminiermodul</translation>
    </message>
    <message>
        <source>A mechanical error has occurred in the lamination module.</source>
        <translation>Im Laminiermodul ist ein mechanischer Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Lamination module temperature error</source>
        <translation>Temperaturfehler im Laminiermodul</translation>
    </message>
    <message>
        <source>The lamination module has encountered a temperature error.</source>
        <translation>Beim Anpassen der Temperatur des Laminiermoduls ist ein Fehler aufgetreten. Bitte warten Sie, bis die Temperatur angepasst ist. Wenn das Problem weiterhin besteht, wenden Sie sich an Ihren Händler.</translation>
    </message>
    <message>
        <source>Lamination module film problem</source>
        <translation>Problem mit der Laminierfolie</translation>
    </message>
    <message>
        <source>Lamination module film problem. The film is cut or stuck to the card.</source>
        <translation>Problem mit der Laminierfolie. Die Folie ist gerissen oder klebt an der Karte.</translation>
    </message>
    <message>
        <source>Incompatible parameter</source>
        <translation>Inkompatibler Parameter</translation>
    </message>
    <message>
        <source>This resolution parameter is not compatible with this printer and/or ribbon.</source>
        <translation>Diese Auflösung ist nicht mit diesem Drucker und/oder Farbband kompatibel.</translation>
    </message>
    <message>
        <source>Single-sided printer</source>
        <translation>Einseitiger Drucker</translation>
    </message>
    <message>
        <source>Your single-sided printer cannot print your dual-sided design.</source>
        <translation>Ihr einseitiger Drucker kann Ihr doppelseitiges Design nicht drucken.</translation>
    </message>
    <message>
        <source>Magnetic encoding option not installed</source>
        <translation>Option Magnetcodierung nicht installiert</translation>
    </message>
    <message>
        <source>To continue printing without magnetic encoding, click on "Retry".</source>
        <translation>Um ohne Magnetcodierung weiterzudrucken, klicken Sie auf „Wiederholen“.</translation>
    </message>
    <message>
        <source>Regular cleaning required</source>
        <translation>Regelmäßige Reinigung erforderlich</translation>
    </message>
    <message>
        <source>Printer cleaning required.</source>
        <translation>Reinigung des Druckers erforderlich.</translation>
    </message>
    <message>
        <source>Regular cleaning mandatory</source>
        <translation>Regelmäßige Reinigung zwingend erforderlich</translation>
    </message>
    <message>
        <source>Click on "Cancel" and proceed with cleaning immediately. If you wish to continue anyway, this will void the print head warranty.</source>
        <translation>Klicken Sie auf „Abbrechen“ und führen Sie sofort die Reinigung durch. Wenn Sie trotzdem fortfahren, erlischt die Garantie des Druckkopfs.</translation>
    </message>
    <message>
        <source>Advanced cleaning required</source>
        <translation>Erweiterte Reinigung erforderlich</translation>
    </message>
    <message>
        <source>Printer advanced cleaning is required.</source>
        <translation>Eine erweiterte Reinigung des Druckers ist erforderlich.</translation>
    </message>
    <message>
        <source>Regular cleaning mandatory - No card issuance allowed by the system</source>
        <translation>Regelmäßige Reinigung zwingend erforderlich – Kartenausgabe vom System gesperrt</translation>
    </message>
    <message>
        <source>Click on "Cancel" and proceed with cleaning immediately.</source>
        <translation>Klicken Sie auf „Abbrechen“ und führen Sie sofort die Reinigung durch.</translation>
    </message>
    <message>
        <source>Cleaning in progress</source>
        <translation>Reinigung läuft</translation>
    </message>
    <message>
        <source>Retransfert film close to the end</source>
        <translation>Retransferfolie fast verbraucht</translation>
    </message>
    <message>
        <source>Retransfert film close to the end. Please arrange for replacement.</source>
        <translation>Retransferfolie fast verbraucht. Bitte sorgen Sie für Ersatz.</translation>
    </message>
    <message>
        <source>Retransfert film not identified</source>
        <translation>Retransferfolie nicht erkannt</translation>
    </message>
    <message>
        <source>Retransfer film identification impossible. Please contact your reseller.</source>
        <translation>Retransferfolie kann nicht erkannt werden. Bitte wenden Sie sich an Ihren Händler.</translation>
    </message>
    <message>
        <source>Encoding in progress</source>
        <translation>Codierung läuft</translation>
    </message>
    <message>
        <source>Card feeder almost empty</source>
        <translation>Kartenzuführung fast leer</translation>
    </message>
    <message>
        <source>The card feeder is almost empty, please refill.</source>
        <translation>Die Kartenzuführung ist fast leer. Bitte füllen Sie Karten nach.</translation>
    </message>
    <message>
        <source>Printing in progress</source>
        <translation>Druck läuft</translation>
    </message>
    <message>
        <source>Preheating of the printer</source>
        <translation>Drucker wird vorgeheizt</translation>
    </message>
    <message>
        <source>Printer temperature adjustment in progress. Please wait.</source>
        <translation>Temperatur des Druckers wird angepasst. Bitte warten.</translation>
    </message>
    <message>
        <source>Ribbon close to the end</source>
        <translation>Farbband fast verbraucht</translation>
    </message>
    <message>
        <source>QVL2_Notifier_RibbonCloseEnd_Text</source>
        <translation>QVL2_Notifier_RibbonCloseEnd_Text</translation>
    </message>
    <message>
        <source>Printer in Standby mode</source>
        <translation>Drucker im Standby-Modus</translation>
    </message>
    <message>
        <source>Printer in sleep mode</source>
        <translation>Drucker im Ruhemodus</translation>
    </message>
    <message>
        <source>Press printer's push button.</source>
        <translation>Drücken Sie die Taste am Drucker.</translation>
    </message>
    <message>
        <source>Ribbon not recognized</source>
        <translation>Farbband nicht erkannt</translation>
    </message>
    <message>
        <source>Your ribbon was not recognised. A manual setting of the ribbon is necessary.</source>
        <translation>Ihr Farbband wurde nicht erkannt. Das Farbband muss manuell eingestellt werden.</translation>
    </message>
    <message>
        <source>Ribbon identification impossible. Please contact your reseller.</source>
        <translation>Farbband kann nicht erkannt werden. Bitte wenden Sie sich an Ihren Händler.</translation>
    </message>
    <message>
        <source>Firmware update in progress</source>
        <translation>Firmware-Aktualisierung läuft</translation>
    </message>
    <message>
        <source>Ribbon not valid</source>
        <translation>Farbband ungültig</translation>
    </message>
    <message>
        <source>Ribbon not compatible with your printer. Less than 50 printouts remaining. Please contact your reseller.</source>
        <translation>Farbband nicht mit Ihrem Drucker kompatibel. Nur noch weniger als 50 Drucke möglich. Bitte wenden Sie sich an Ihren Händler.</translation>
    </message>
    <message>
        <source>Retransfert film not valid</source>
        <translation>Retransferfolie ungültig</translation>
    </message>
    <message>
        <source>Compatibility problem between retransfert film and printer. Please contact your reseller.</source>
        <translation>Kompatibilitätsproblem zwischen Retransferfolie und Drucker. Bitte wenden Sie sich an Ihren Händler.</translation>
    </message>
    <message>
        <source>Compatibility problem between retransfert film and printer. Less than 50 printouts remaining. Please contact your reseller.</source>
        <translation>Kompatibilitätsproblem zwischen Retransferfolie und Drucker. Nur noch weniger als 50 Drucke möglich. Bitte wenden Sie sich an Ihren Händler.</translation>
    </message>
    <message>
        <source>Ribbon not compatible with your printer. Please contact your reseller.</source>
        <translation>Farbband nicht mit Ihrem Drucker kompatibel. Bitte wenden Sie sich an Ihren Händler.</translation>
    </message>
    <message>
        <source>Waiting for card removing</source>
        <translation>Warten auf Entnahme der Karte</translation>
    </message>
    <message>
        <source>Please remove the card manually.</source>
        <translation>Bitte entnehmen Sie die Karte manuell.</translation>
    </message>
    <message>
        <source>Retransfert film end</source>
        <translation>Retransferfolie verbraucht</translation>
    </message>
    <message>
        <source>Retransfert film, please replace by a new one.</source>
        <translation>Retransferfolie verbraucht. Bitte ersetzen Sie sie durch eine neue.</translation>
    </message>
    <message>
        <source>Retransfert film incompatible with this printer model</source>
        <translation>Retransferfolie nicht mit diesem Druckermodell kompatibel</translation>
    </message>
    <message>
        <source>The retransfert film inserted cannot work with this printer model.</source>
        <translation>Die eingelegte Retransferfolie ist nicht für dieses Druckermodell geeignet.</translation>
    </message>
    <message>
        <source>Cooling in progress</source>
        <translation>Abkühlung läuft</translation>
    </message>
    <message>
        <source>Printer cooling in progress.</source>
        <translation>Drucker kühlt ab.</translation>
    </message>
    <message>
        <source>Cover open</source>
        <translation>Abdeckung offen</translation>
    </message>
    <message>
        <source>Close your printer cover.</source>
        <translation>Schließen Sie die Druckerabdeckung.</translation>
    </message>
    <message>
        <source>Feeder empty</source>
        <translation>Zuführung leer</translation>
    </message>
    <message>
        <source>Please insert cards into the feeder.</source>
        <translation>Bitte legen Sie Karten in die Zuführung ein.</translation>
    </message>
    <message>
        <source>Output hopper Full</source>
        <translation>Ausgabefach voll</translation>
    </message>
    <message>
        <source>Please remove all the printed cards from the output hopper to resume printing.</source>
        <translation>Bitte entnehmen Sie alle gedruckten Karten aus dem Ausgabefach, um den Druck fortzusetzen.</translation>
    </message>
    <message>
        <source>No retransfert film</source>
        <translation>Keine Retransferfolie</translation>
    </message>
    <message>
        <source>Replace the retransfert film.</source>
        <translation>Ersetzen Sie die Retransferfolie.</translation>
    </message>
    <message>
        <source>No ribbon</source>
        <translation>Kein Farbband</translation>
    </message>
    <message>
        <source>Replace the ribbon of your printer.</source>
        <translation>Ersetzen Sie das Farbband des Druckers.</translation>
    </message>
    <message>
        <source>Power supply</source>
        <translation>Netzteil</translation>
    </message>
    <message>
        <source>Please use the power supply that has been delivered with the printer in order to not damage the printer and  print quality (24 V voltage).</source>
        <translation>Bitte verwenden Sie das mit dem Drucker gelieferte Netzteil, um Schäden am Drucker und an der Druckqualität zu vermeiden (Spannung: 24 V).</translation>
    </message>
    <message>
        <source>Communication locked</source>
        <translation>Kommunikation gesperrt</translation>
    </message>
    <message>
        <source>Printer communication locked.
Please contact your reseller.</source>
        <translation>Druckerkommunikation gesperrt.
Bitte wenden Sie sich an Ihren Händler.</translation>
    </message>
    <message>
        <source>Reject box cover open</source>
        <translation>Abdeckung des Ausschussfachs offen</translation>
    </message>
    <message>
        <source>Close your printer reject box cover.</source>
        <translation>Schließen Sie die Abdeckung des Ausschussfachs.</translation>
    </message>
    <message>
        <source>Reject Box full</source>
        <translation>Ausschussfach voll</translation>
    </message>
    <message>
        <source>Please remove all the cards from the reject hopper to resume printing.</source>
        <translation>Bitte entnehmen Sie alle Karten aus dem Ausschussfach, um den Druck fortzusetzen.</translation>
    </message>
    <message>
        <source>Ribbon detected not compatible with Rewrite printing</source>
        <translation>Erkanntes Farbband nicht mit Rewrite-Druck kompatibel</translation>
    </message>
    <message>
        <source>There is a ribbon in the printer that is not compatible with Rewrite printing. Please remove the ribbon from the printer and retry.</source>
        <translation>Im Drucker befindet sich ein Farbband, das nicht mit Rewrite-Druck kompatibel ist. Bitte entnehmen Sie das Farbband und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Ribbon completed</source>
        <translation>Farbband verbraucht</translation>
    </message>
    <message>
        <source>QVL2_Notifier_RibbonCompleted_Text</source>
        <translation>QVL2_Notifier_RibbonCompleted_Text</translation>
    </message>
    <message>
        <source>Ribbon incompatible with this printer model</source>
        <translation>Farbband nicht mit diesem Druckermodell kompatibel</translation>
    </message>
    <message>
        <source>The ribbon inserted cannot work with this printer model.</source>
        <translation>Das eingelegte Farbband ist nicht für dieses Druckermodell geeignet.</translation>
    </message>
    <message>
        <source>Waiting for a card insertion</source>
        <translation>Warten auf Einlegen einer Karte</translation>
    </message>
    <message>
        <source>Please insert at least one card manually in the manual feeder or in the printer feeder.</source>
        <translation>Bitte legen Sie mindestens eine Karte manuell in die manuelle Zuführung oder in die Druckerzuführung ein.</translation>
    </message>
    <message>
        <source>Retransfert film installed is incompatible with settings</source>
        <translation>Eingelegte Retransferfolie passt nicht zu den Einstellungen</translation>
    </message>
    <message>
        <source>The retransfer film installed does not correspond to the manually defined settings. Printing cannot take place.</source>
        <translation>Die eingelegte Retransferfolie entspricht nicht den manuell festgelegten Einstellungen. Drucken nicht möglich.</translation>
    </message>
    <message>
        <source>Ribbon installed is incompatible with settings</source>
        <translation>Eingelegtes Farbband passt nicht zu den Einstellungen</translation>
    </message>
    <message>
        <source>The inserted ribbon does not match to the settings defined manually. Printing cannot be perfomed.</source>
        <translation>Das eingelegte Farbband entspricht nicht den manuell festgelegten Einstellungen. Drucken nicht möglich.</translation>
    </message>
    <message>
        <source>Magnetic encoding error</source>
        <translation>Fehler bei der Magnetcodierung</translation>
    </message>
    <message>
        <source>Magnetic encoding failed on this card, please check the cards position in the feeder.</source>
        <translation>Die Magnetcodierung dieser Karte ist fehlgeschlagen. Bitte prüfen Sie die Lage der Karten in der Zuführung.</translation>
    </message>
    <message>
        <source>Card ejection error</source>
        <translation>Fehler beim Kartenauswurf</translation>
    </message>
    <message>
        <source>Error during manual card ejection (time limit for removing manually the card has expired or card has been ejected into the defined slot: reject box or hopper).</source>
        <translation>Fehler beim manuellen Kartenauswurf (Zeit für die manuelle Entnahme der Karte abgelaufen oder Karte in das festgelegte Fach ausgeworfen: Ausschussfach oder Ausgabefach).</translation>
    </message>
    <message>
        <source>Retransfert film problem</source>
        <translation>Problem mit der Retransferfolie</translation>
    </message>
    <message>
        <source>The retransfert film is cut.</source>
        <translation>Die Retransferfolie ist gerissen.</translation>
    </message>
    <message>
        <source>Cover open error</source>
        <translation>Fehler: Abdeckung offen</translation>
    </message>
    <message>
        <source>The cover was opened during the printing. Please close the cover and click on "Retry".</source>
        <translation>Die Abdeckung wurde während des Drucks geöffnet. Bitte schließen Sie die Abdeckung und klicken Sie auf „Wiederholen“.</translation>
    </message>
    <message>
        <source>Printing not supported</source>
        <translation>Drucken nicht unterstützt</translation>
    </message>
    <message>
        <source>Printing cannot be performed because this function is not supported by the printer.</source>
        <translation>Drucken nicht möglich, da diese Funktion vom Drucker nicht unterstützt wird.</translation>
    </message>
    <message>
        <source>Card feed problem</source>
        <translation>Problem beim Karteneinzug</translation>
    </message>
    <message>
        <source>Please check cards presence, position in the card feeder and gauge adjustment.</source>
        <translation>Bitte prüfen Sie, ob Karten vorhanden sind, ihre Lage in der Kartenzuführung und die Einstellung des Kartendickenreglers.</translation>
    </message>
    <message>
        <source>Temperature error</source>
        <translation>Temperaturfehler</translation>
    </message>
    <message>
        <source>Print head temperature is too high. Please wait until it cools down.</source>
        <translation>Die Temperatur des Druckkopfs ist zu hoch. Bitte warten Sie, bis er abgekühlt ist.</translation>
    </message>
    <message>
        <source>Invalid format on magnetic encoding.</source>
        <translation>Ungültiges Format bei der Magnetcodierung.</translation>
    </message>
    <message>
        <source>Mechanical error</source>
        <translation>Mechanischer Fehler</translation>
    </message>
    <message>
        <source>A mechanical error has occurred.</source>
        <translation>Ein mechanischer Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>Card insertion error</source>
        <translation>Fehler beim Einlegen der Karte</translation>
    </message>
    <message>
        <source>The time limit for inserting a card has expired. Printing will be cancelled.</source>
        <translation>Die Zeit zum Einlegen einer Karte ist abgelaufen. Der Druck wird abgebrochen.</translation>
    </message>
    <message>
        <source>Magnetic track reading error.</source>
        <translation>Fehler beim Lesen der Magnetspur.</translation>
    </message>
    <message>
        <source>Retransfer temperature error</source>
        <translation>Retransfer-Temperaturfehler</translation>
    </message>
    <message>
        <source>An error has been encountered during the temperature adjustment process of the retransfer. Please wait for temperature adjustement. If the problem persists, please contact your reseller.</source>
        <translation>Beim Anpassen der Retransfer-Temperatur ist ein Fehler aufgetreten. Bitte warten Sie, bis die Temperatur angepasst ist. Wenn das Problem weiterhin besteht, wenden Sie sich an Ihren Händler.</translation>
    </message>
    <message>
        <source>Ribbon problem</source>
        <translation>Problem mit dem Farbband</translation>
    </message>
    <message>
        <source>The ribbon is cut or stuck to the card.</source>
        <translation>Das Farbband ist gerissen oder klebt an der Karte.</translation>
    </message>
    <message>
        <source>Error in the check process after magnetic encoding of the card.</source>
        <translation>Fehler bei der Prüfung nach der Magnetcodierung der Karte.</translation>
    </message>
    <message>
        <source>Feeder open</source>
        <translation>Zuführung offen</translation>
    </message>
    <message>
        <source>Please close the printer feeder to resume printing.</source>
        <translation>Bitte schließen Sie die Druckerzuführung, um den Druck fortzusetzen.</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Laminator_Cleaning_Title</source>
        <translation>Reinigung des Laminiermoduls erforderlich</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Laminator_Cleaning_Msg</source>
        <translation>Ihr Laminiermodul muss gereinigt werden.</translation>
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
        <translation>Vorderseite</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Rückseite</translation>
    </message>
    <message>
        <source>Differentiate the settings per side (Front / Back)</source>
        <translation>Einstellungen je Seite unterscheiden (Vorderseite / Rückseite)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsSettingsWidget_Title</source>
        <translation>Farbverwaltung</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsSettings_Title</source>
        <translation>Farbeinstellungen</translation>
    </message>
    <message>
        <source>Black settings</source>
        <translation>Schwarzeinstellungen</translation>
    </message>
    <message>
        <source>Monochrome settings</source>
        <translation>Monochrom-Einstellungen</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_InfoPanel_Text</source>
        <translation>Wenn Ihr Design Fotos oder Bilder mit schwarzen Elementen enthält, empfehlen wir, über dem Foto- oder Bildbereich eigene Bereiche mit Kompositschwarz (YMC-Panels) zu erstellen, um das Druckergebnis anzupassen und zu optimieren (verfügbar unter „Erweiterte Einstellungen“).</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_WarningPanel_Text%1</source>
        <translation>Um die neuesten Funktionen der Farbkonfigurationen zu nutzen, benötigen Sie die Firmware-Version 4.0.6.12 oder höher.
Um Ihre Firmware zu aktualisieren, klicken Sie %1.</translation>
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
        <translation>Automatisches Vorladen der Karten aktivieren</translation>
    </message>
    <message>
        <source>Print speed optimization</source>
        <translation>Optimierung der Druckgeschwindigkeit</translation>
    </message>
    <message>
        <source>Printing mode</source>
        <translation>Druckmodus</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Optimises card production flow:
- Standard: Good balance between printing time and quality (default setting).
- Fast: Reduced and optimised printing time, but potential impact on printing quality.</source>
        <translation>Optimiert den Kartenproduktionsfluss:
- Standard: Gutes Gleichgewicht zwischen Druckzeit und Qualität (Standardeinstellung).
- Schnell: Verkürzte und optimierte Druckzeit, aber mögliche Auswirkungen auf die Druckqualität.</translation>
    </message>
    <message>
        <source>Card pre-loading</source>
        <translation>Vorladen der Karten</translation>
    </message>
    <message>
        <source>Optimises printing time by pre-loading cards in the printer once the previous one is printed.</source>
        <translation>Optimiert die Druckzeit, indem Karten in den Drucker vorgeladen werden, sobald die vorherige gedruckt ist.</translation>
    </message>
    <message>
        <source>Monochrome print speed</source>
        <translation>Monochrom-Druckgeschwindigkeit</translation>
    </message>
    <message>
        <source>Optimises printing time by adjusting print speed (monochrome ribbons only).</source>
        <translation>Optimiert die Druckzeit durch Anpassen der Druckgeschwindigkeit (nur monochrome Farbbänder).</translation>
    </message>
</context>
<context>
    <name>HelpCentralWidget</name>
    <message>
        <source>Lamination module</source>
        <translation>Laminiermodul</translation>
    </message>
    <message>
        <source>Documentation and videos</source>
        <translation>Dokumentation und Videos</translation>
    </message>
    <message>
        <source>Product informations</source>
        <translation>Produktinformationen</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Software versions</source>
        <translation>Softwareversionen</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Wartung</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Reinigung</translation>
    </message>
    <message>
        <source>Print head replacement</source>
        <translation>Druckkopfwechsel</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTestsTitle</source>
        <translation>Druckertests</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTestsTitle</source>
        <translation>Drucktests</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTestsTitle</source>
        <translation>Codiertests</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiagTitle</source>
        <translation>Support und Diagnose</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterComTitle</source>
        <translation>Druckerkommunikation</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterStatusTitle</source>
        <translation>Druckerstatus</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTestsTitle</source>
        <translation>Mechanische Tests</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettingsTitle</source>
        <translation>Offset-Einstellung</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewerTitle</source>
        <translation>PRN-Dateivorschau</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Ereignisprotokoll</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_AdvancedToolsToggleLbl</source>
        <translation>Erweiterte Support-Tools anzeigen</translation>
    </message>
</context>
<context>
    <name>HomePageCentralWidget</name>
    <message>
        <source>Next cleaning in</source>
        <translation>Nächste Reinigung in</translation>
    </message>
    <message>
        <source>Total cards printed:</source>
        <translation>Gedruckte Karten gesamt:</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 Karten</translation>
    </message>
    <message>
        <source>Lamination module</source>
        <translation>Laminiermodul</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>Farbband</translation>
    </message>
    <message>
        <source>Rewrite configuration enabled</source>
        <translation>Rewrite-Konfiguration aktiviert</translation>
    </message>
</context>
<context>
    <name>InstallStatusDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Software-Aktualisierungen</translation>
    </message>
    <message>
        <source>Error(s) occured during update process:</source>
        <translation>Bei der Aktualisierung sind Fehler aufgetreten:</translation>
    </message>
    <message>
        <source>Following components were successfully updated:</source>
        <translation>Folgende Komponenten wurden erfolgreich aktualisiert:</translation>
    </message>
</context>
<context>
    <name>LaminationFilmWidget</name>
    <message>
        <source>Film %1</source>
        <translation>Folie %1</translation>
    </message>
</context>
<context>
    <name>MessageWidget</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>NoTransferPage</name>
    <message>
        <source>Front</source>
        <translation>Vorderseite</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Rückseite</translation>
    </message>
</context>
<context>
    <name>NuvCustomAreasWidget</name>
    <message>
        <source>Select card background</source>
        <translation>Kartenhintergrund auswählen</translation>
    </message>
    <message>
        <source>Images (*.bmp *.png *.jpg *.jpeg)</source>
        <translation>Bilder (*.bmp *.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_CreateAreaBtn</source>
        <translation>Bereich erstellen</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_CreateTextAreaBtn</source>
        <translation>Textbereich erstellen</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_DeleteAreasBtn</source>
        <translation>Bereiche löschen</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_OrientationBtn</source>
        <translation>Karte drehen</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_ShowTemplateBtn</source>
        <translation>Vorlage anzeigen</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_RemoveTemplateBtn</source>
        <translation>Vorlage entfernen</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_GridToggle</source>
        <translation>Raster anzeigen</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateKAreaBtn</source>
        <translation>Eigenen Bereich erstellen (K)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateYMCAreaBtn</source>
        <translation>Eigenen Bereich erstellen (YMC)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateKArea_Tooltip</source>
        <translation>Die Bereiche, die Sie auf der Karte zeichnen, werden in echtem Schwarz (K-Panel) gedruckt.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateYMCArea_Tooltip</source>
        <translation>Die Bereiche, die Sie auf der Karte zeichnen, werden in Kompositschwarz (YMC-Panels) gedruckt.</translation>
    </message>
</context>
<context>
    <name>NuvProgressWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>OffsetSettingsWidget</name>
    <message>
        <source>Processing in progress, please wait.</source>
        <translation>Verarbeitung läuft, bitte warten.</translation>
    </message>
    <message>
        <source>Printing in progress, please wait.</source>
        <translation>Druck läuft, bitte warten.</translation>
    </message>
    <message>
        <source>Print start position (X):</source>
        <translation>Druckstartposition (X):</translation>
    </message>
    <message>
        <source>Number of horizontal lines (Nl):</source>
        <translation>Anzahl horizontaler Linien (Nl):</translation>
    </message>
    <message>
        <source>Print start position (Y):</source>
        <translation>Druckstartposition (Y):</translation>
    </message>
    <message>
        <source>Number of vertical lines (Nw):</source>
        <translation>Anzahl vertikaler Linien (Nw):</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_NewValuesBtn</source>
        <translation>Neue Werte festlegen</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_TestCardBtn</source>
        <translation>Testkarte drucken</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_RestorePreviousValuesBtn</source>
        <translation>Vorherige Werte wiederherstellen</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_RestoreFactoryValuesBtn</source>
        <translation>Werkswerte wiederherstellen</translation>
    </message>
</context>
<context>
    <name>OverlayPage</name>
    <message>
        <source>Front</source>
        <translation>Vorderseite</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Rückseite</translation>
    </message>
    <message>
        <source>The current configuration does not allow a complete protection of the card.</source>
        <translation>Die aktuelle Konfiguration ermöglicht keinen vollständigen Schutz der Karte.</translation>
    </message>
    <message>
        <source>The current configuration does not allow a complete protection of the card.
The use of a lamination module is recommended in order to protect the card and prevent any possible damage.</source>
        <translation>Die aktuelle Konfiguration ermöglicht keinen vollständigen Schutz der Karte.
Es wird empfohlen, ein Laminiermodul zu verwenden, um die Karte zu schützen und Beschädigungen zu vermeiden.</translation>
    </message>
</context>
<context>
    <name>PrintHeadReplacement</name>
    <message>
        <source>To replace the print head, please follow and complete the following steps:</source>
        <translation>Führen Sie zum Austausch des Druckkopfs die folgenden Schritte aus:</translation>
    </message>
    <message>
        <source>1. Disconnect the printer from the mains.</source>
        <translation>1. Trennen Sie den Drucker vom Stromnetz.</translation>
    </message>
    <message>
        <source>2. Note the serial number of the new printhead (number starting with 3 digits such as "123-XXXXX")</source>
        <translation>2. Notieren Sie die Seriennummer des neuen Druckkopfs (Nummer beginnt mit 3 Ziffern, z. B. „123-XXXXX“)</translation>
    </message>
    <message>
        <source>3. Proceed to the change of the print head%1.</source>
        <translation>3. Tauschen Sie den Druckkopf aus%1.</translation>
    </message>
    <message>
        <source> (it is recommended to contact your reseller to perform this operation)</source>
        <translation> (es wird empfohlen, diesen Vorgang von Ihrem Händler durchführen zu lassen)</translation>
    </message>
    <message>
        <source>4. Turn the printer back on.</source>
        <translation>4. Schalten Sie den Drucker wieder ein.</translation>
    </message>
    <message>
        <source>5. Enter the print head serial number and click on "Validate" option.</source>
        <translation>5. Geben Sie die Seriennummer des Druckkopfs ein und klicken Sie auf „Bestätigen“.</translation>
    </message>
    <message>
        <source>Enter serial number</source>
        <translation>Seriennummer eingeben</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>6. Please clean your printer:</source>
        <translation>6. Bitte reinigen Sie den Drucker:</translation>
    </message>
    <message>
        <source>Start a regular cleaning</source>
        <translation>Regelmäßige Reinigung starten</translation>
    </message>
    <message>
        <source>Start an advanced cleaning</source>
        <translation>Erweiterte Reinigung starten</translation>
    </message>
    <message>
        <source>Warning: in order to maintain the warranty of the print head, a cleaning of the printer is mandatory.</source>
        <translation>Achtung: Um die Garantie des Druckkopfs zu erhalten, ist eine Reinigung des Druckers zwingend erforderlich.</translation>
    </message>
    <message>
        <source>Periodic cleaning may be sufficient, although advanced cleaning is preferred and recommended.</source>
        <translation>Eine regelmäßige Reinigung kann ausreichen, empfohlen wird jedoch eine erweiterte Reinigung.</translation>
    </message>
    <message>
        <source>The printer did not store the kit number and has not been restarted. Check the number and click on "Validate" again.</source>
        <translation>Der Drucker hat die Kit-Nummer nicht gespeichert und wurde nicht neu gestartet. Prüfen Sie die Nummer und klicken Sie erneut auf „Bestätigen“.</translation>
    </message>
    <message>
        <source>Print head replacement</source>
        <translation>Druckkopfwechsel</translation>
    </message>
</context>
<context>
    <name>PrinterCommandPrompting</name>
    <message>
        <source>Timeout expired</source>
        <translation>Zeitlimit überschritten</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Keine Antwort</translation>
    </message>
    <message>
        <source>Printer command</source>
        <translation>Druckerbefehl</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Befehl:</translation>
    </message>
    <message>
        <source>Execute command</source>
        <translation>Befehl ausführen</translation>
    </message>
    <message>
        <source>Response time (seconds)</source>
        <translation>Antwortzeit (Sekunden)</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Antwort:</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterCom_RestartLbl</source>
        <translation>Drucker neu starten</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterCom_RestartBtn</source>
        <translation>Neu starten</translation>
    </message>
</context>
<context>
    <name>PrinterDetailsWidget</name>
    <message>
        <source>Dual side (flip over module)</source>
        <translation>Doppelseitig (Wendemodul)</translation>
    </message>
    <message>
        <source>LCD</source>
        <translation>LCD</translation>
    </message>
    <message>
        <source>Ethernet connection mode</source>
        <translation>Ethernet-Verbindungsmodus</translation>
    </message>
    <message>
        <source>WiFi connection mode</source>
        <translation>WLAN-Verbindungsmodus</translation>
    </message>
    <message>
        <source>Lamination module</source>
        <translation>Laminiermodul</translation>
    </message>
    <message>
        <source>Magnetic encoder</source>
        <translation>Magnet-Encoder</translation>
    </message>
    <message>
        <source>Smart encoder</source>
        <translation>Chip-Encoder</translation>
    </message>
    <message>
        <source>Contactless encoder</source>
        <translation>Kontaktloser Encoder</translation>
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
        <translation>Mechanische / elektromechanische Verriegelung</translation>
    </message>
    <message>
        <source>QVL2_Manager_HomePage_PrinterInfo_SoftwareVersion_Lbl</source>
        <translation>Softwareversion:</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SoftwareVersions_MinimalInstallation_Lbl</source>
        <translation>Minimale Installation</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SoftwareVersions_StandardInstallation_Lbl</source>
        <translation>Standardinstallation</translation>
    </message>
</context>
<context>
    <name>PrinterUpdateDetails</name>
    <message>
        <source>Printer firmware:</source>
        <translation>Drucker-Firmware:</translation>
    </message>
    <message>
        <source>LCD firmware:</source>
        <translation>LCD-Firmware:</translation>
    </message>
    <message>
        <source>LCD graphics firmware:</source>
        <translation>LCD-Grafik-Firmware:</translation>
    </message>
    <message>
        <source>Laminator 1 firmware:</source>
        <translation>Firmware des Laminiermoduls 1:</translation>
    </message>
    <message>
        <source>Laminator 2 firmware:</source>
        <translation>Firmware des Laminiermoduls 2:</translation>
    </message>
    <message>
        <source>Scanner firmware:</source>
        <translation>Scanner-Firmware:</translation>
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
        <translation>Benutzerdefiniertes Profil</translation>
    </message>
    <message>
        <source>Color Profile %1</source>
        <translation>Farbprofil %1</translation>
    </message>
    <message>
        <source>Color profile</source>
        <translation>Farbprofil</translation>
    </message>
    <message>
        <source>Do not apply</source>
        <translation>Nicht anwenden</translation>
    </message>
    <message>
        <source>Standard profile (%1)</source>
        <translation>Standardprofil (%1)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorProfile_AdobeProfileLbl</source>
        <translation>Adobe-Profil</translation>
    </message>
    <message>
        <source>Load profile</source>
        <translation>Profil laden</translation>
    </message>
</context>
<context>
    <name>RefusedWriteNotice</name>
    <message>
        <source>The printer did not accept the new value: the value the printer works with is shown again.</source>
        <translation>Der Drucker hat den neuen Wert nicht übernommen: Der Wert, mit dem der Drucker arbeitet, wird wieder angezeigt.</translation>
    </message>
    <message>
        <source>The print queue did not accept the new value: the value the queue keeps is shown again.</source>
        <translation>Die Druckwarteschlange hat den neuen Wert nicht angenommen: Der Wert, den sie behält, wird wieder angezeigt.</translation>
    </message>
    <message>
        <source>The printer's settings files did not take the new value: the value they keep is shown again.</source>
        <translation>Die Einstellungsdateien des Druckers haben den neuen Wert nicht übernommen: Der Wert, den sie behalten, wird wieder angezeigt.</translation>
    </message>
</context>
<context>
    <name>RestartPrinterControlWidget</name>
    <message>
        <source>Printer cleaning and print head warranty</source>
        <translation>Druckerreinigung und Druckkopfgarantie</translation>
    </message>
    <message>
        <source>In order to maintain the print head warranty, cleaning of the printer is mandatory (periodic cleaning may be sufficient, although advanced cleaning is recommended).</source>
        <translation>Um die Garantie des Druckkopfs zu erhalten, ist eine Reinigung des Druckers zwingend erforderlich (eine regelmäßige Reinigung kann ausreichen, empfohlen wird jedoch eine erweiterte Reinigung).</translation>
    </message>
    <message>
        <source>An automatic restart of the printer will be performed.</source>
        <translation>Der Drucker wird automatisch neu gestartet.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Vorderseite</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Rückseite</translation>
    </message>
    <message>
        <source>The retransfer temperature value currently defined may reduce the life of the heating roller.
It is recommended not to exceed the value of 12 to extend the life of the heating roller.</source>
        <translation>Der aktuell festgelegte Retransfer-Temperaturwert kann die Lebensdauer der Heizwalze verkürzen.
Es wird empfohlen, den Wert 12 nicht zu überschreiten, um die Lebensdauer der Heizwalze zu verlängern.</translation>
    </message>
</context>
<context>
    <name>RewritableCardsOptions</name>
    <message>
        <source>Printing mode</source>
        <translation>Druckmodus</translation>
    </message>
    <message>
        <source>Card type</source>
        <translation>Kartentyp</translation>
    </message>
    <message>
        <source>Options for rewritable cards</source>
        <translation>Optionen für wiederbeschreibbare Karten</translation>
    </message>
    <message>
        <source>D2T2 printing</source>
        <translation>D2T2-Druck</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Rewrite</translation>
    </message>
    <message>
        <source>Nuvara rewritable cards (C7342 - Black)</source>
        <translation>Wiederbeschreibbare Nuvara-Karten (C7342 – Schwarz)</translation>
    </message>
    <message>
        <source>Nuvara rewritable cards (C7341 - Blue)</source>
        <translation>Wiederbeschreibbare Nuvara-Karten (C7341 – Blau)</translation>
    </message>
    <message>
        <source>Custom rewritable cards (Front)</source>
        <translation>Benutzerdefinierte wiederbeschreibbare Karten (Vorderseite)</translation>
    </message>
    <message>
        <source>Custom rewritable cards (Front &amp; Back)</source>
        <translation>Benutzerdefinierte wiederbeschreibbare Karten (Vorder- und Rückseite)</translation>
    </message>
</context>
<context>
    <name>RewritePage</name>
    <message>
        <source>Front</source>
        <translation>Vorderseite</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Rückseite</translation>
    </message>
    <message>
        <source>Differentiate the settings per side (Front / Back)</source>
        <translation>Einstellungen je Seite unterscheiden (Vorderseite / Rückseite)</translation>
    </message>
</context>
<context>
    <name>RibbonCheckWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Printer configuration incompatible with the requested printing mode!</source>
        <translation>Druckerkonfiguration nicht mit dem gewählten Druckmodus kompatibel!</translation>
    </message>
    <message>
        <source>To activate the "D2T2" printing mode, you must insert a ribbon in the printer and insert standard cards (non-rewritable) in the printer feeder. Please check that these conditions are met and try again.</source>
        <translation>Um den Druckmodus „D2T2“ zu aktivieren, müssen Sie ein Farbband in den Drucker und Standardkarten (nicht wiederbeschreibbar) in die Druckerzuführung einlegen. Bitte prüfen Sie, ob diese Bedingungen erfüllt sind, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>To activate the "Rewrite" printing mode, you must remove the ribbon from the printer and insert rewritable cards in the printer feeder. Please check that these conditions are met and try again.</source>
        <translation>Um den Druckmodus „Rewrite“ zu aktivieren, müssen Sie das Farbband aus dem Drucker entnehmen und wiederbeschreibbare Karten in die Druckerzuführung einlegen. Bitte prüfen Sie, ob diese Bedingungen erfüllt sind, und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>SaveMailTo</name>
    <message>
        <source>Save file</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>Save as ...</source>
        <translation>Speichern unter ...</translation>
    </message>
    <message>
        <source>Send by email</source>
        <translation>Per E-Mail senden</translation>
    </message>
</context>
<context>
    <name>ScannerOptions</name>
    <message>
        <source>Please, select a directory for scanned images storage</source>
        <translation>Bitte wählen Sie ein Verzeichnis zum Speichern der gescannten Bilder</translation>
    </message>
    <message>
        <source>Scanner options</source>
        <translation>Scanneroptionen</translation>
    </message>
    <message>
        <source>Scanned images repository</source>
        <translation>Verzeichnis für Scanbilder</translation>
    </message>
    <message>
        <source>Sides to save</source>
        <translation>Zu speichernde Seiten</translation>
    </message>
    <message>
        <source>Front / Back</source>
        <translation>Vorderseite / Rückseite</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Vorderseite</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Rückseite</translation>
    </message>
</context>
<context>
    <name>TechnicalCardWidget</name>
    <message>
        <source>Technical test card printing</source>
        <translation>Technische Testkarte drucken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Technical test cards are used to print and check technical information about the printer and printouts (serial number, firmware version, cleaning information, offset, etc.).</source>
        <translation>Technische Testkarten dienen zum Drucken und Prüfen technischer Informationen über den Drucker und die Drucke (Seriennummer, Firmware-Version, Reinigungsinformationen, Offset usw.).</translation>
    </message>
    <message>
        <source>The test card was not printed</source>
        <translation>Die Testkarte wurde nicht gedruckt</translation>
    </message>
    <message>
        <source>The printer did not print the technical test card. Check the printer, then try again.</source>
        <translation>Der Drucker hat die technische Testkarte nicht gedruckt. Prüfen Sie den Drucker und versuchen Sie es dann erneut.</translation>
    </message>
</context>
<context>
    <name>UVEffectWidget</name>
    <message>
        <source>Select an image or bitmap</source>
        <translation>Bild oder Bitmap auswählen</translation>
    </message>
    <message>
        <source>Globe</source>
        <translation>Globus</translation>
    </message>
    <message>
        <source>Security 1</source>
        <translation>Sicherheit 1</translation>
    </message>
    <message>
        <source>Security 2</source>
        <translation>Sicherheit 2</translation>
    </message>
    <message>
        <source>Government</source>
        <translation>Behörden</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Bildung</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Gesundheit</translation>
    </message>
    <message>
        <source>Custom image</source>
        <translation>Eigenes Bild</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>UV effect to apply</source>
        <translation>Anzuwendender UV-Effekt</translation>
    </message>
    <message>
        <source>Algorithm to apply for a better UV effect</source>
        <translation>Algorithmus für einen besseren UV-Effekt</translation>
    </message>
    <message>
        <source>Apply UV effect to both overlays panels (more intense UV effect)</source>
        <translation>UV-Effekt auf beide Overlay-Panels anwenden (intensiverer UV-Effekt)</translation>
    </message>
    <message>
        <source>Invert image</source>
        <translation>Bild invertieren</translation>
    </message>
    <message>
        <source>Apply a 180° rotation to the image</source>
        <translation>Bild um 180° drehen</translation>
    </message>
    <message>
        <source>Spared areas</source>
        <translation>Ausgesparte Bereiche</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Magnetic band</source>
        <translation>Magnetstreifen</translation>
    </message>
    <message>
        <source>Smart card (AFNOR)</source>
        <translation>Chipkarte (AFNOR)</translation>
    </message>
    <message>
        <source>Smart card (ISO)</source>
        <translation>Chipkarte (ISO)</translation>
    </message>
    <message>
        <source>Custom areas</source>
        <translation>Eigene Bereiche</translation>
    </message>
</context>
<context>
    <name>UVOptions</name>
    <message>
        <source>Select an image or bitmap</source>
        <translation>Bild oder Bitmap auswählen</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsWidget_Title</source>
        <translation>UV-Druckoptionen</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsComboBox_Lbl</source>
        <translation>Auf die Karte anzuwendender UV-Druck</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsNoUV</source>
        <translation>Kein UV</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptions_CustomTextAreas_Lbl</source>
        <translation>Eigene Textfelder</translation>
    </message>
    <message>
        <source>QVL2_ImageOptions_InvertImage_Lbl</source>
        <translation>Bild invertieren</translation>
    </message>
    <message>
        <source>QVL2_ImageOptions_RotationImage_Lbl</source>
        <translation>Bild um 180° drehen</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsFluo_Lbl</source>
        <translation>Fluoreszierend (F)</translation>
    </message>
</context>
<context>
    <name>UvPage</name>
    <message>
        <source>Front</source>
        <translation>Vorderseite</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Rückseite</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisation_PanelInfo</source>
        <translation>Die UV-Wirkung ist deutlich geringer, wenn UV-Elemente nicht in einem farblich unbedruckten Bereich der Karte liegen. Für einen optimalen UV-Druck wird empfohlen, 2 separate Retransferfolien zu verwenden (davon 1 für den Druck des F-Panels).</translation>
    </message>
</context>
<context>
    <name>ParamsWidget</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_RefreshSettings</source>
        <translation>Einstellungen aktualisieren (F5)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettingsBtn</source>
        <translation>Einstellungen importieren</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ExportSettingsBtn</source>
        <translation>Einstellungen exportieren</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_SyncPrinterSettingsBtn</source>
        <translation>Einstellungen mit dem Drucker synchronisieren</translation>
    </message>
</context>
<context>
    <name>SettingsCentralWidget</name>
    <message>
        <source>No transfer areas</source>
        <translation>Bereiche ohne Transfer</translation>
    </message>
    <message>
        <source>Retransfert</source>
        <translation>Retransfer</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_Tooltip</source>
        <translation>Einstellungsverwaltung</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_GraphicalTestCard_Tooltip</source>
        <translation>Grafische Testkarte drucken</translation>
    </message>
</context>
<context>
    <name>WarnDialogWidget</name>
    <message>
        <source>This action will reset the printer settings to the default values ​​(factory settings). Do you want to continue?</source>
        <translation>Diese Aktion setzt die Einstellungen von %1 auf die Standardwerte zurück (Druckertreibereinstellungen, Benutzereinstellungen). Möchten Sie fortfahren?

Hinweis: Wenn Ihr Drucker offline ist, werden die Einstellungen nur teilweise wiederhergestellt!</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalWarningTitle</source>
        <translation>Unterschiedliche Softwareversionen</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalWarningText</source>
        <translation>Die zu importierende Datei wurde mit einer anderen Softwareversion erstellt und kann daher Ihre aktuelle Konfiguration ändern oder beeinträchtigen.
Möchten Sie den Import fortsetzen?</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalConfirmBtn</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalTitle</source>
        <translation>Einstellungen importieren?</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalText</source>
        <translation>Diese Aktion importiert den Inhalt der ausgewählten Datei, um die Druckertreibereinstellungen zu aktualisieren. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_SyncPrinterSettings_ModalTitle</source>
        <translation>Einstellungen mit dem Drucker synchronisieren?</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_SyncPrinterSettings_ModalText</source>
        <translation>Die aktuellen Treibereinstellungen werden mit dem Drucker synchronisiert. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_SyncPrinterSettings_ModalConfirmBtn</source>
        <translation>Synchronisieren</translation>
    </message>
</context>
<context>
    <name>UserPreferencesWidget</name>
    <message>
        <source>QVL2_Manager_Tutorial_Home_StartBtn</source>
        <translation>Tutorial starten</translation>
    </message>
</context>
<context>
    <name>ColorPresets</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_Title</source>
        <translation>Benutzerdefinierte Farbkonfiguration erstellen</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_CfgName</source>
        <translation>Name der Konfiguration</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_CheckName</source>
        <translation>Eine Konfiguration mit diesem Namen ist bereits vorhanden!</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_DeleteModal_Title</source>
        <translation>Farbkonfiguration löschen</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModalMax_Title</source>
        <translation>Höchstzahl erreicht!</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModalMax_Msg</source>
        <translation>Die Höchstzahl benutzerdefinierter Konfigurationen ist erreicht (maximal 10 Konfigurationen).</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Selection</source>
        <translation>Farbkonfiguration auswählen</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Help</source>
        <translation>Hilfe zu Farbkonfigurationen</translation>
    </message>
    <message>
        <source>The color configuration was not applied</source>
        <translation>Die Farbkonfiguration wurde nicht angewendet</translation>
    </message>
    <message>
        <source>The printer did not take the settings of this color configuration: it may be printing, in use by another program or offline. The color configuration it had is shown again; try again once the printer is ready.</source>
        <translation>Der Drucker hat die Einstellungen dieser Farbkonfiguration nicht übernommen: Er druckt möglicherweise gerade, wird von einem anderen Programm verwendet oder ist offline. Die bisherige Farbkonfiguration wird wieder angezeigt; versuchen Sie es erneut, sobald der Drucker bereit ist.</translation>
    </message>
    <message>
        <source>The settings of this printer could not be opened: check that its print queue still exists, then try again.</source>
        <translation>Die Einstellungen dieses Druckers konnten nicht geöffnet werden: Prüfen Sie, ob seine Druckwarteschlange noch vorhanden ist, und versuchen Sie es dann erneut.</translation>
    </message>
</context>
<context>
    <name>AddCustomPresetModal</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_Note%1</source>
        <translation>&lt;b&gt;&lt;font color="#005592"&gt;Hinweis&lt;/font&gt;&lt;/b&gt;: Die benutzerdefinierte Konfiguration übernimmt standardmäßig die Einstellungen der Konfiguration &lt;i&gt;%1&lt;/i&gt;.</translation>
    </message>
</context>
<context>
    <name>DeleteCustomPresetModal</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_DeleteModal_Text%1</source>
        <translation>Löschen der Farbkonfiguration %1 bestätigen?</translation>
    </message>
</context>
<context>
    <name>BlackAdjustment</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_BlackThresholdLbl</source>
        <translation>Schwellenwert, ab dem schwarze Elemente in echtem Schwarz gedruckt werden (K-Panel)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_BlackThreshold_Tooltip</source>
        <translation>Schwarze Bildpunkte oberhalb des Schwellenwerts werden in echtem Schwarz (K-Panel) gedruckt, schwarze Bildpunkte unterhalb des Werts in Kompositschwarz (YMC-Panels). So lässt sich die Tiefe des Schwarzdrucks anpassen.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateKAreaBtn</source>
        <translation>Eigenen Bereich erstellen (K)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateYMCAreaBtn</source>
        <translation>Eigenen Bereich erstellen (YMC)</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_CreateAreaBtn</source>
        <translation>Bereich erstellen</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_CreateTextAreaBtn</source>
        <translation>Textbereich erstellen</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_DeleteAreasBtn</source>
        <translation>Bereiche löschen</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_OrientationBtn</source>
        <translation>Karte drehen</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_ShowTemplateBtn</source>
        <translation>Vorlage anzeigen</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_RemoveTemplateBtn</source>
        <translation>Vorlage entfernen</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_GridToggle</source>
        <translation>Raster anzeigen</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateKArea_Tooltip</source>
        <translation>Die Bereiche, die Sie auf der Karte zeichnen, werden in echtem Schwarz (K-Panel) gedruckt.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateYMCArea_Tooltip</source>
        <translation>Die Bereiche, die Sie auf der Karte zeichnen, werden in Kompositschwarz (YMC-Panels) gedruckt.</translation>
    </message>
</context>
<context>
    <name>CleaningWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_Cleaning_AlertCheckbox_Lbl</source>
        <translation>Reinigungswarnung aktivieren: alle</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_Cleaning_AlertCards_Lbl</source>
        <translation>Karten</translation>
    </message>
</context>
<context>
    <name>StatusWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterStatus_ConfigurationLbl</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterStatus_WarningLbl</source>
        <translation>Warnungen</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterStatus_ErrorsLbl</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Clear</source>
        <translation>Retransferfolie</translation>
    </message>
    <message>
        <source>Clear not detected</source>
        <translation>Retransferfolie nicht erkannt</translation>
    </message>
</context>
<context>
    <name>RetransferFilmProductInfo</name>
    <message>
        <source>Clear</source>
        <translation>Retransferfolie</translation>
    </message>
</context>
<context>
    <name>PrinterProductInfoWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_ProductInfo_Printer_PrinterOptionsTitle</source>
        <translation>Druckeroptionen</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_ProductInfo_Printer_PrinterOptions_LCDWizardBtn</source>
        <translation>Kalibrierungsassistent starten</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_ProductInfo_Printer_PrinterOptions_MagWizardBtn</source>
        <translation>Installations-/Kalibrierungsassistent starten</translation>
    </message>
</context>
<context>
    <name>TutorialMessageWidget</name>
    <message>
        <source>QVL2_Manager_Tutorial_Home_WelcomeLbl%1%2</source>
        <translation>Entdecken Sie die wichtigsten Funktionen des %1-Treibers, um Ihren %2-Kartendrucker und die Druckeinstellungen an Ihre Anforderungen anzupassen.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_PrinterStatusLbl%1</source>
        <translation>Prüfen Sie jederzeit den Status Ihres %1-Kartendruckers</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_RibbonCapacityLbl</source>
        <translation>Behalten Sie die Restkapazität Ihrer Farbbänder im Blick, um einen unterbrechungsfreien Druck zu gewährleisten</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_CleaningShortcutLbl</source>
        <translation>Über diese Verknüpfung erhalten Sie weitere Informationen zu Reinigungszyklen, z. B. Schritt-für-Schritt-Assistenten, die Sie bei der Reinigung unterstützen</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_PrinterInfoShortcutLbl%1</source>
        <translation>Hier finden Sie alle wichtigen Informationen und installierten Optionen Ihres %1-Kartendruckers</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PrinterSettings_MenuTransistionLbl</source>
        <translation>Das Einstellungsmenü entdecken</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PrinterSettings_OverviewLbl</source>
        <translation>Hier finden Sie alle Einstellungen, um Ihren Kartendrucker und die Druckeinstellungen an Ihre Anforderungen anzupassen.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PrinterSettings_ColorProfileLbl</source>
        <translation>Nutzen Sie z. B. das Farbprofil für ein Druckergebnis, das Ihrem Design möglichst nahe kommt</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PrinterSettings_ColorCfgLbl</source>
        <translation>Nutzen Sie z. B. die Farbkonfigurationen für ein Druckergebnis, das Ihrem Design möglichst nahe kommt</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Maintenance_MenuTransistionLbl</source>
        <translation>Sie brauchen Hilfe?
Sehen Sie sich das Menü „Hilfe und Wartung“ an!</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Maintenance_OverviewLbl%1</source>
        <translation>Hier finden Sie spezielle Inhalte, Videos und Wartungsassistenten, die Ihnen bei der Verwendung Ihres %1-Kartendruckers helfen</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PopUpLbl%1</source>
        <translation>Bleiben Sie außerdem mit Benachrichtigungen (Aktualisierungen, Warnungen beim Drucken usw.) informiert, damit Sie Ihren %1-Kartendrucker optimal nutzen können.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_EndModalLbl%1%2</source>
        <translation>Wir hoffen, dieses Tutorial war hilfreich.

Sie finden es jederzeit im Bereich „Benutzereinstellungen“ von %1.

Für den schnellen Zugriff auf %2 klicken Sie auf das Symbol im Infobereich der Taskleiste, um die Treiberoberfläche zu öffnen und alle Funktionen zu nutzen.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Tutorial_Step1</source>
        <translation>Neue Farbkonfigurationen sind jetzt verfügbar, um eine Farbwiedergabe zu bieten, die Ihren Erwartungen möglichst nahe kommt und Ihren unterschiedlichen Druckanforderungen entspricht.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Tutorial_Step2</source>
        <translation>Sie können auch benutzerdefinierte Konfigurationen erstellen, um speziellere Anforderungen an die Farbwiedergabe zu erfüllen, je nach den auf die Karte zu druckenden Elementen.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Tutorial_Step3</source>
        <translation>Bei Fragen zu Zweck und Möglichkeiten der Farbkonfigurationen können Sie über diesen Link die Hilfe aufrufen.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_WelcomeTitle</source>
        <translation>Willkommen an Bord!</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_EndModalTitle</source>
        <translation>Vielen Dank, dass Sie dieses Tutorial durchlaufen haben!</translation>
    </message>
    <message>
        <source>GEN_Start</source>
        <translation>Los geht’s</translation>
    </message>
    <message>
        <source>GEN_Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>GEN_Complete</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>TutorialWarnMessageWidget</name>
    <message>
        <source>QVL2_Manager_Tutorial_ExitTitle</source>
        <translation>Sie möchten schon gehen?</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_ExitLbl%1</source>
        <translation>Keine Sorge, Sie finden dieses Tutorial jederzeit im Bereich „Benutzereinstellungen“ von %1.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_NonOperatingPrinterTitle</source>
        <translation>Prüfen Sie den Status Ihres Kartendruckers!</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_NonOperatingPrinterLbl%1</source>
        <translation>Um das Tutorial fortzusetzen, prüfen Sie bitte, ob Ihr %1-Kartendrucker online ist, das Farbband eingelegt ist und sich Karten in der Zuführung befinden.</translation>
    </message>
    <message>
        <source>GEN_Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>GEN_Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>GEN_Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>GEN_Continue</source>
        <translation>Fortfahren</translation>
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
        <translation>Wiederbeschreibbare Karten löschen</translation>
    </message>
    <message>
        <source>Erase rewritable cards.</source>
        <translation>Wiederbeschreibbare Karten löschen.</translation>
    </message>
    <message>
        <source>Laminate only</source>
        <translation>Nur laminieren</translation>
    </message>
    <message>
        <source>Laminate cards without printing them.</source>
        <translation>Karten laminieren, ohne sie zu bedrucken.</translation>
    </message>
    <message>
        <source>Scan only</source>
        <translation>Nur scannen</translation>
    </message>
    <message>
        <source>Scan cards without printing them.</source>
        <translation>Karten scannen, ohne sie zu bedrucken.</translation>
    </message>
    <message>
        <source>Holographic printing</source>
        <translation>Holografischer Druck</translation>
    </message>
    <message>
        <source>Print the holographic patterns of a holographic ribbon.</source>
        <translation>Die holografischen Muster eines holografischen Farbbands drucken.</translation>
    </message>
</context>
<context>
    <name>GraphicalCardWidget</name>
    <message>
        <source>Choice of template to print</source>
        <translation>Auswahl der Druckvorlage</translation>
    </message>
    <message>
        <source>Please select a card template to print:</source>
        <translation>Bitte wählen Sie eine Kartenvorlage zum Drucken:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>The test card was not printed</source>
        <translation>Die Testkarte wurde nicht gedruckt</translation>
    </message>
    <message>
        <source>The printer's queue did not take the test card. Check that the printer is connected, then try again.</source>
        <translation>Die Druckwarteschlange hat die Testkarte nicht angenommen. Prüfen Sie, ob der Drucker verbunden ist, und versuchen Sie es dann erneut.</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionInfo</name>
    <message>
        <source>QVL2_Manager_Maintenance_SoftwareVersions_MinimalInstallation_Lbl</source>
        <translation>Minimale Installation</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SoftwareVersions_StandardInstallation_Lbl</source>
        <translation>Standardinstallation</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_ProductInfo_SoftwareVersions_LicenseDetails_Lbl</source>
        <translation>Lizenzdetails</translation>
    </message>
</context>
<context>
    <name>GenericHelpPage</name>
    <message>
        <source>Product informations</source>
        <translation>Produktinformationen</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsPage</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_InformationPanelText</source>
        <translation>Während der Tests müssen die Motoren und Sensoren anlaufen und Geräusche machen, was zeigt, dass sie ordnungsgemäß funktionieren.</translation>
    </message>
</context>
<context>
    <name>OffsetSettingsPage</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_WarningLbl</source>
        <translation>Stellen Sie die Werte für die Druckstartposition (X/Y) ein, bevor Sie die Werte für die Anzahl der Linien (NL/NW) einstellen. Zu niedrige/hohe Werte können zum Reißen des Farbbands führen (1 mm = 11,8 Punkte).</translation>
    </message>
</context>
<context>
    <name>GenericWizardWidget</name>
    <message>
        <source>Exit the wizard</source>
        <translation>Assistent beenden</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>ExitWizardDialogWidget</name>
    <message>
        <source>Do you really want to leave the wizard?</source>
        <translation>Möchten Sie den Assistenten wirklich beenden?</translation>
    </message>
    <message>
        <source>Please note that if you exit the wizard, you may have to start all the steps from the beginning. It is recommended that you complete the wizard before exiting.</source>
        <translation>Hinweis: Wenn Sie den Assistenten beenden, müssen Sie möglicherweise alle Schritte von vorn beginnen. Es wird empfohlen, den Assistenten vor dem Beenden abzuschließen.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Continue the wizard</source>
        <translation>Assistent fortsetzen</translation>
    </message>
</context>
<context>
    <name>ImageModal</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateWizard</name>
    <message>
        <source>Printer firmware update wizard</source>
        <translation>Assistent für die Drucker-Firmware-Aktualisierung</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to update the printer firmware</source>
        <translation>Dieser Assistent führt Sie Schritt für Schritt durch die Aktualisierung der Drucker-Firmware</translation>
    </message>
    <message>
        <source>LCD firmware update wizard</source>
        <translation>Assistent für die LCD-Firmware-Aktualisierung</translation>
    </message>
    <message>
        <source>LCD graphical resources update wizard</source>
        <translation>Assistent für die Aktualisierung der LCD-Grafikressourcen</translation>
    </message>
    <message>
        <source>Lamination module firmware update wizard</source>
        <translation>Assistent für die Firmware-Aktualisierung des Laminiermoduls</translation>
    </message>
</context>
<context>
    <name>PreparePrinter</name>
    <message>
        <source>Preparing the printer</source>
        <translation>Drucker vorbereiten</translation>
    </message>
    <message>
        <source>Make sure that the printer is switched on before starting this wizard.</source>
        <translation>Vergewissern Sie sich, dass der Drucker eingeschaltet ist, bevor Sie diesen Assistenten starten.</translation>
    </message>
    <message>
        <source>Do not disconnect the USB or power cable from the printer during the operation</source>
        <translation>Trennen Sie während des Vorgangs weder das USB- noch das Netzkabel vom Drucker</translation>
    </message>
</context>
<context>
    <name>PrepareLaminator</name>
    <message>
        <source>Preparing the lamination module</source>
        <translation>Laminiermodul vorbereiten</translation>
    </message>
    <message>
        <source>Make sure that the printer and lamination module(s) are switched on.</source>
        <translation>Vergewissern Sie sich, dass der Drucker und das/die Laminiermodul(e) eingeschaltet sind.</translation>
    </message>
    <message>
        <source>Do not disconnect the power cable from the printer and lamination module(s) during the update.</source>
        <translation>Trennen Sie während der Aktualisierung das Netzkabel nicht vom Drucker und vom/von den Laminiermodul(en).</translation>
    </message>
</context>
<context>
    <name>UpdateFirmware</name>
    <message>
        <source>Update firmware</source>
        <translation>Firmware aktualisieren</translation>
    </message>
    <message>
        <source>1.a If you already have the latest version, you can skip this step, otherwise you can download it from </source>
        <translation>1.a Wenn Sie bereits die neueste Version haben, können Sie diesen Schritt überspringen, andernfalls können Sie sie herunterladen: </translation>
    </message>
    <message>
        <source>here</source>
        <translation>hier</translation>
    </message>
    <message>
        <source>1.b Once the download is finished, please unzip the file.</source>
        <translation>1.b Entpacken Sie die Datei nach Abschluss des Downloads.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>This operation may take several minutes. Once completed, the printer will automatically restart.</source>
        <translation>Dieser Vorgang kann einige Minuten dauern. Nach Abschluss wird der Drucker automatisch neu gestartet.</translation>
    </message>
    <message>
        <source>Click on 'Finish' to close this wizard.</source>
        <translation>Klicken Sie auf „Fertig“, um diesen Assistenten zu schließen.</translation>
    </message>
    <message>
        <source>Current firmware version:</source>
        <translation>Aktuelle Firmware-Version:</translation>
    </message>
    <message>
        <source>The firmware version to be updated must be more recent than the current version</source>
        <translation>Die neue Firmware-Version muss neuer als die aktuelle Version sein</translation>
    </message>
    <message>
        <source>The selected firmware file has a version older than the current version</source>
        <translation>Die ausgewählte Firmware-Datei hat eine ältere Version als die aktuelle Version</translation>
    </message>
    <message>
        <source>The selected firmware file is incompatible with the printer</source>
        <translation>Die ausgewählte Firmware-Datei ist nicht mit dem Drucker kompatibel</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file int the target directory (.firm).</source>
        <translation>Klicken Sie auf „Durchsuchen“ und wählen Sie die Firmware-Datei im Zielverzeichnis aus (.firm).</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file int the target directory (.lcdfirm).</source>
        <translation>Klicken Sie auf „Durchsuchen“ und wählen Sie die Firmware-Datei im Zielverzeichnis aus (.lcdfirm).</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file int the target directory (.lcdbmp).</source>
        <translation>Klicken Sie auf „Durchsuchen“ und wählen Sie die Firmware-Datei im Zielverzeichnis aus (.lcdbmp).</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file int the target directory (.lamfirm).</source>
        <translation>Klicken Sie auf „Durchsuchen“ und wählen Sie die Firmware-Datei im Zielverzeichnis aus (.lamfirm).</translation>
    </message>
    <message>
        <source>Printer firmware succefully updated</source>
        <translation>Drucker-Firmware erfolgreich aktualisiert</translation>
    </message>
    <message>
        <source>LCD firmware succefully updated</source>
        <translation>LCD-Firmware erfolgreich aktualisiert</translation>
    </message>
    <message>
        <source>Lamination module(s) firmware succefully updated</source>
        <translation>Firmware des Laminiermoduls bzw. der Laminiermodule erfolgreich aktualisiert</translation>
    </message>
</context>
<context>
    <name>ScanFwUpdateWizard</name>
    <message>
        <source>Scanner firmware update wizard</source>
        <translation>Assistent für die Scanner-Firmware-Aktualisierung</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to update the scanner firmware</source>
        <translation>Dieser Assistent führt Sie Schritt für Schritt durch die Aktualisierung der Scanner-Firmware</translation>
    </message>
</context>
<context>
    <name>ScanFwUpdateStep</name>
    <message>
        <source>Update firmware</source>
        <translation>Firmware aktualisieren</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file in the target directory (*.%1).</source>
        <translation>Klicken Sie auf „Durchsuchen“ und wählen Sie die Firmware-Datei im Zielverzeichnis aus (*.%1).</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>This operation may take several minutes.</source>
        <translation>Dieser Vorgang kann einige Minuten dauern.</translation>
    </message>
    <message>
        <source>Scanner firmware successfully updated</source>
        <translation>Scanner-Firmware erfolgreich aktualisiert</translation>
    </message>
    <message>
        <source>Click 'Finish' to close this wizard</source>
        <translation>Klicken Sie auf „Fertig“, um diesen Assistenten zu schließen</translation>
    </message>
    <message>
        <source>Your current version: </source>
        <translation>Ihre aktuelle Version: </translation>
    </message>
    <message>
        <source>Firmware files (*.%1)</source>
        <translation>Firmware-Dateien (*.%1)</translation>
    </message>
</context>
<context>
    <name>LCDCalibrationWizard</name>
    <message>
        <source>Welcome to the LCD calibration wizard</source>
        <translation>Willkommen beim LCD-Kalibrierungsassistenten</translation>
    </message>
</context>
<context>
    <name>LCDCalibFinishStep</name>
    <message>
        <source>Finish</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Please proceed with calibration on the LCD screen</source>
        <translation>Bitte führen Sie die Kalibrierung am LCD-Bildschirm durch</translation>
    </message>
</context>
<context>
    <name>MagneticEncodInstall</name>
    <message>
        <source>Magnetic encoding module installation wizard</source>
        <translation>Assistent für das Magnetcodiermodul</translation>
    </message>
</context>
<context>
    <name>OperationTypeSelection</name>
    <message>
        <source>Operation type</source>
        <translation>Art des Vorgangs</translation>
    </message>
    <message>
        <source>Please select the type of operation to be performed</source>
        <translation>Bitte wählen Sie die Art des durchzuführenden Vorgangs</translation>
    </message>
    <message>
        <source>Installation of a magnetic encoding module</source>
        <translation>Installation des Magnetcodiermoduls</translation>
    </message>
    <message>
        <source>Calibration of a magnetic encoding module</source>
        <translation>Kalibrierung des Magnetcodiermoduls</translation>
    </message>
</context>
<context>
    <name>PreparePrinterOff</name>
    <message>
        <source>Preparing the printer</source>
        <translation>Drucker vorbereiten</translation>
    </message>
    <message>
        <source>Make sure the printer is switched off then unplug the power cable</source>
        <translation>Vergewissern Sie sich, dass der Drucker ausgeschaltet ist, und ziehen Sie dann das Netzkabel ab</translation>
    </message>
    <message>
        <source>Before performing this wizard, please make sure that you have the magnetic station installation kit (including the magnetic encoder module, the flywheel and the magnetic module adjustment card) as well as a screwdriver to screw in the magnetic encoder module.</source>
        <translation>Vergewissern Sie sich vor Beginn dieses Assistenten, dass Sie das Installationskit für die Magnetstation (mit Magnet-Encoder-Modul, Schwungrad und Justierkarte für das Magnetmodul) sowie einen Schraubendreher zum Festschrauben des Magnet-Encoder-Moduls bereithalten.</translation>
    </message>
</context>
<context>
    <name>MagEncoderInstalation</name>
    <message>
        <source>Installation of the encoder</source>
        <translation>Installation des Encoders</translation>
    </message>
    <message>
        <source>Open the feeder, then press the slot to open the printer side panel.</source>
        <translation>Öffnen Sie die Zuführung und drücken Sie dann auf die Aussparung, um die Seitenabdeckung des Druckers zu öffnen.</translation>
    </message>
    <message>
        <source>Remove the 2 gears in front of the magnetic station.</source>
        <translation>Entfernen Sie die 2 Zahnräder vor der Magnetstation.</translation>
    </message>
    <message>
        <source>Insert the encoder and screw it to the frame.</source>
        <translation>Setzen Sie den Encoder ein und schrauben Sie ihn am Rahmen fest.</translation>
    </message>
    <message>
        <source>Open the printer cover and remove the ribbon.</source>
        <translation>Öffnen Sie die Druckerabdeckung und entnehmen Sie das Farbband.</translation>
    </message>
    <message>
        <source>Open the printer cover.</source>
        <translation>Öffnen Sie die Druckerabdeckung.</translation>
    </message>
    <message>
        <source>Open the side panel of the printer.
Insert the encoder and screw it to the frame.
Replace the side panel.</source>
        <translation>Öffnen Sie die Seitenabdeckung des Druckers.
Setzen Sie den Encoder ein und schrauben Sie ihn am Rahmen fest.
Bringen Sie die Seitenabdeckung wieder an.</translation>
    </message>
</context>
<context>
    <name>FlywheelInstalation</name>
    <message>
        <source>Installation of the flywheel</source>
        <translation>Installation des Schwungrads</translation>
    </message>
    <message>
        <source>Insert the 2 gears in front of the magnetic station.</source>
        <translation>Setzen Sie die 2 Zahnräder vor der Magnetstation ein.</translation>
    </message>
    <message>
        <source>Remove the paper protector from the wheel and install it on the smallest of the 2 gears, then close the printer side panel.</source>
        <translation>Entfernen Sie die Schutzfolie vom Rad, bringen Sie es am kleineren der beiden Zahnräder an und schließen Sie dann die Seitenabdeckung des Druckers.</translation>
    </message>
    <message>
        <source>1. Open the left side panel of the printer.</source>
        <translation>1. Öffnen Sie die linke Seitenabdeckung des Druckers.</translation>
    </message>
    <message>
        <source>2. Remove the paper protector from the wheel.</source>
        <translation>2. Entfernen Sie die Schutzfolie vom Rad.</translation>
    </message>
    <message>
        <source>3. Put it in place ensuring good adhesion to the gear train.</source>
        <translation>3. Bringen Sie es an und achten Sie auf gute Haftung am Zahnradgetriebe.</translation>
    </message>
    <message>
        <source>4. Close the side panel of the printer.</source>
        <translation>4. Schließen Sie die Seitenabdeckung des Druckers.</translation>
    </message>
</context>
<context>
    <name>ConnectPrinter</name>
    <message>
        <source>Connecting the printer</source>
        <translation>Drucker anschließen</translation>
    </message>
    <message>
        <source>Plug in the main cables. The printer restarts.</source>
        <translation>Schließen Sie die Hauptkabel an. Der Drucker startet neu.</translation>
    </message>
    <message>
        <source>Replace the ribbon.</source>
        <translation>Legen Sie das Farbband wieder ein.</translation>
    </message>
</context>
<context>
    <name>RemoveCards</name>
    <message>
        <source>Removing the cards</source>
        <translation>Karten entnehmen</translation>
    </message>
    <message>
        <source>1. Check that yout printer is ready.</source>
        <translation>1. Prüfen Sie, ob Ihr Drucker bereit ist.</translation>
    </message>
    <message>
        <source>2. Remove all cards from the feeder.</source>
        <translation>2. Entnehmen Sie alle Karten aus der Zuführung.</translation>
    </message>
</context>
<context>
    <name>AdjustingMagEncoder</name>
    <message>
        <source>Adjusting magnetic encoder</source>
        <translation>Magnet-Encoder justieren</translation>
    </message>
    <message>
        <source>1. Retrieve the magnetic adjustment card supplied with the encoder.</source>
        <translation>1. Nehmen Sie die mit dem Encoder gelieferte Magnet-Justierkarte zur Hand.</translation>
    </message>
    <message>
        <source>2. Place it in the manual feeder, paying attention to the direction of insertion of the card.</source>
        <translation>2. Legen Sie sie in die manuelle Zuführung ein und achten Sie dabei auf die Einschubrichtung der Karte.</translation>
    </message>
    <message>
        <source>2. Place it in the feeder, paying attention to the direction of insertion of the card.</source>
        <translation>2. Legen Sie sie in die Zuführung ein und achten Sie dabei auf die Einschubrichtung der Karte.</translation>
    </message>
    <message>
        <source>The encoder is correctly installed.</source>
        <translation>Der Encoder ist korrekt installiert.</translation>
    </message>
    <message>
        <source>Remove the ribbon from the printer and close the cover</source>
        <translation>Entnehmen Sie das Farbband aus dem Drucker und schließen Sie die Abdeckung</translation>
    </message>
</context>
<context>
    <name>AdvancedCleaningWizard</name>
    <message>
        <source>Advanced cleaning</source>
        <translation>Erweiterte Reinigung</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to perform an advanced cleaning of the printer</source>
        <translation>Dieser Assistent führt Sie Schritt für Schritt durch eine erweiterte Reinigung des Druckers</translation>
    </message>
</context>
<context>
    <name>RegularCleaningWizard</name>
    <message>
        <source>Regular Cleaning</source>
        <translation>Regelmäßige Reinigung</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to perform a regular cleaning of the printer</source>
        <translation>Dieser Assistent führt Sie Schritt für Schritt durch eine regelmäßige Reinigung des Druckers</translation>
    </message>
</context>
<context>
    <name>PreRequestes</name>
    <message>
        <source>Prerequisites</source>
        <translation>Voraussetzungen</translation>
    </message>
    <message>
        <source>Please prepare either a pen provided by Nuvara</source>
        <translation>Halten Sie entweder einen von Nuvara gelieferten Reinigungsstift</translation>
    </message>
    <message>
        <source>Or a swab provided by Nuvara</source>
        <translation>oder ein von Nuvara geliefertes Reinigungsstäbchen bereit</translation>
    </message>
    <message>
        <source>Take the Nuvara Kelvaro 'T' shaped cleaning card</source>
        <translation>Nehmen Sie die T-förmige Reinigungskarte von Nuvara Kelvaro zur Hand</translation>
    </message>
    <message>
        <source>Get the Nuvara Kelvaro adhesive cleaning card.</source>
        <translation>Nehmen Sie die Klebe-Reinigungskarte von Nuvara Kelvaro zur Hand.</translation>
    </message>
    <message>
        <source>Regular cleaning is a guarantee for optimal printing quality and protects the warranty of the printer.
Make sure you always use Nuvara Kelvaro cleaning materials.</source>
        <translation>Regelmäßige Reinigung garantiert eine optimale Druckqualität und erhält die Garantie des Druckers.
Verwenden Sie stets Reinigungsmaterial von Nuvara Kelvaro.</translation>
    </message>
    <message>
        <source>Advanced cleaning is required to fully clean all transport rollers.
Make sure you always use Nuvara Kelvaro cleaning materials.</source>
        <translation>Eine erweiterte Reinigung ist erforderlich, um alle Transportrollen vollständig zu reinigen.
Verwenden Sie stets Reinigungsmaterial von Nuvara Kelvaro.</translation>
    </message>
</context>
<context>
    <name>PrepareForCleaning</name>
    <message>
        <source>Preparing printer for cleaning</source>
        <translation>Drucker für die Reinigung vorbereiten</translation>
    </message>
    <message>
        <source>Remove all cards from the feeder</source>
        <translation>Entnehmen Sie alle Karten aus der Zuführung</translation>
    </message>
    <message>
        <source>Remove the ribbon from the printer and close the cover</source>
        <translation>Entnehmen Sie das Farbband aus dem Drucker und schließen Sie die Abdeckung</translation>
    </message>
    <message>
        <source>Adjust the card thickness gauge to the maximum position</source>
        <translation>Stellen Sie den Kartendickenregler auf die maximale Position</translation>
    </message>
</context>
<context>
    <name>TShapedCardCleaning</name>
    <message>
        <source>'T'-shaped cleaning card</source>
        <translation>T-förmige Reinigungskarte</translation>
    </message>
    <message>
        <source>Take the Nuvara Kelvaro 'T' shaped cleaning card</source>
        <translation>Nehmen Sie die T-förmige Reinigungskarte von Nuvara Kelvaro zur Hand</translation>
    </message>
    <message>
        <source>Insert the card as indicated and the cleaning will start automatically</source>
        <translation>Führen Sie die Karte wie gezeigt ein, die Reinigung startet automatisch</translation>
    </message>
    <message>
        <source>The first stage of the advanced cleaning process has been successfully completed.</source>
        <translation>Der erste Schritt der erweiterten Reinigung wurde erfolgreich abgeschlossen.</translation>
    </message>
    <message>
        <source>Remove the 'T' shaped card from the printer and click on 'Next'.</source>
        <translation>Entnehmen Sie die T-förmige Karte aus dem Drucker und klicken Sie auf „Weiter“.</translation>
    </message>
</context>
<context>
    <name>AdhesiveCardCleaning</name>
    <message>
        <source>Adhesive cleaning card</source>
        <translation>Klebe-Reinigungskarte</translation>
    </message>
    <message>
        <source>Do not use a pre-impregnated card.</source>
        <translation>Verwenden Sie keine vorgetränkte Karte.</translation>
    </message>
    <message>
        <source>Get the Nuvara Kelvaro adhesive cleaning card.</source>
        <translation>Nehmen Sie die Klebe-Reinigungskarte von Nuvara Kelvaro zur Hand.</translation>
    </message>
    <message>
        <source>Remove the protective film from the adhesive surface of the card.</source>
        <translation>Entfernen Sie die Schutzfolie von der Klebefläche der Karte.</translation>
    </message>
    <message>
        <source>Click on "Next" then insert the card into the printer's front slot insertion to start cleaning automatically.</source>
        <translation>Klicken Sie auf „Weiter“ und führen Sie die Karte dann in den vorderen Einschub des Druckers ein, um die Reinigung automatisch zu starten.</translation>
    </message>
    <message>
        <source>Insert the card and the cleaning will start automatically.</source>
        <translation>Führen Sie die Karte ein, die Reinigung startet automatisch.</translation>
    </message>
    <message>
        <source>Remove the adhesive card from the printer.</source>
        <translation>Entnehmen Sie die Klebekarte aus dem Drucker.</translation>
    </message>
</context>
<context>
    <name>PrintHeadCleaning</name>
    <message>
        <source>Print head cleaning</source>
        <translation>Druckkopfreinigung</translation>
    </message>
    <message>
        <source>1. Open the printer cover.</source>
        <translation>1. Öffnen Sie die Druckerabdeckung.</translation>
    </message>
    <message>
        <source>2. Take the cleaning pen supplied by Nuvara and remove the cap, or take a swab supplied by Nuvara.</source>
        <translation>2. Nehmen Sie den von Nuvara gelieferten Reinigungsstift und entfernen Sie die Kappe, oder nehmen Sie ein von Nuvara geliefertes Reinigungsstäbchen.</translation>
    </message>
    <message>
        <source>3. Lift the printhead cover.</source>
        <translation>3. Heben Sie die Druckkopfabdeckung an.</translation>
    </message>
    <message>
        <source>4. Lightly rub the pen or swab from left to right over the print head for a few seconds.</source>
        <translation>4. Reiben Sie mit dem Stift oder Stäbchen einige Sekunden lang leicht von links nach rechts über den Druckkopf.</translation>
    </message>
    <message>
        <source>5. Replace the cap on the pen or store the swab.</source>
        <translation>5. Setzen Sie die Kappe wieder auf den Stift oder bewahren Sie das Stäbchen auf.</translation>
    </message>
</context>
<context>
    <name>AdvanceCleaningFinish</name>
    <message>
        <source>Cleaning process end</source>
        <translation>Ende der Reinigung</translation>
    </message>
    <message>
        <source>Insert the ribbon.</source>
        <translation>Legen Sie das Farbband ein.</translation>
    </message>
    <message>
        <source>Close the printer cover.</source>
        <translation>Schließen Sie die Druckerabdeckung.</translation>
    </message>
    <message>
        <source>Adjust the gauge according the thickness of your cards.</source>
        <translation>Stellen Sie den Kartendickenregler entsprechend der Dicke Ihrer Karten ein.</translation>
    </message>
    <message>
        <source>Insert cards in the feeder.</source>
        <translation>Legen Sie Karten in die Zuführung ein.</translation>
    </message>
</context>
<context>
    <name>LaminationCleaningWizard</name>
    <message>
        <source>Lamination module(s) cleaning wizard</source>
        <translation>Reinigungsassistent für Laminiermodule</translation>
    </message>
</context>
<context>
    <name>PreRequestesLamCleaning</name>
    <message>
        <source>Prerequisites</source>
        <translation>Voraussetzungen</translation>
    </message>
    <message>
        <source>Make sure you have Nuvara cleaning adhesive cards for the lamination module.</source>
        <translation>Halten Sie Klebe-Reinigungskarten von Nuvara für das Laminiermodul bereit.</translation>
    </message>
    <message>
        <source>Cleaning laminations modules ensures lamination quality.</source>
        <translation>Die Reinigung der Laminiermodule sichert die Laminierqualität.</translation>
    </message>
</context>
<context>
    <name>PrepareLamForCleaning</name>
    <message>
        <source>Preparing the lamination module</source>
        <translation>Laminiermodul vorbereiten</translation>
    </message>
    <message>
        <source>Make sure that both the printer and lamination module(s) are switched on</source>
        <translation>Vergewissern Sie sich, dass der Drucker und alle Laminiermodule eingeschaltet sind</translation>
    </message>
    <message>
        <source>Remove the film from the lamination module(s)</source>
        <translation>Entnehmen Sie die Folie aus allen Laminiermodulen</translation>
    </message>
    <message>
        <source>Make sure there are no cards left in the lamination module(s)</source>
        <translation>Vergewissern Sie sich, dass sich in keinem Laminiermodul mehr Karten befinden</translation>
    </message>
    <message>
        <source>Close the lamination module(s) door</source>
        <translation>Schließen Sie die Tür des Laminiermoduls bzw. der Laminiermodule</translation>
    </message>
    <message>
        <source>If you have two lamination modules, this wizard will clean both modules during the same cleaning cycle.</source>
        <translation>Wenn Sie zwei Laminiermodule haben, reinigt dieser Assistent beide Module im selben Reinigungszyklus.</translation>
    </message>
</context>
<context>
    <name>LaminationCleaning</name>
    <message>
        <source>Cleaning phase</source>
        <translation>Reinigungsphase</translation>
    </message>
    <message>
        <source>Remove both protective layers from the adhesive lamination cleaninig card</source>
        <translation>Entfernen Sie beide Schutzschichten von der Klebe-Reinigungskarte für die Laminierung</translation>
    </message>
    <message>
        <source>Insert the adhesive card in the output slots of the lamination module</source>
        <translation>Führen Sie die Klebekarte in die Ausgabeschlitze des Laminiermoduls ein</translation>
    </message>
    <message>
        <source>Cleaning of the lamination module(s) has been successfully completed</source>
        <translation>Die Reinigung des Laminiermoduls bzw. der Laminiermodule wurde erfolgreich abgeschlossen</translation>
    </message>
    <message>
        <source>Do not use a pre-impregnated card.</source>
        <translation>Verwenden Sie keine vorgetränkte Karte.</translation>
    </message>
</context>
<context>
    <name>NetworkWizard</name>
    <message>
        <source>Network installation</source>
        <translation>Netzwerkinstallation</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to install your printer on the network</source>
        <translation>Dieser Assistent führt Sie Schritt für Schritt durch die Installation Ihres Druckers im Netzwerk</translation>
    </message>
</context>
<context>
    <name>InstallationType</name>
    <message>
        <source>Installation type</source>
        <translation>Installationsart</translation>
    </message>
    <message>
        <source>Select the type of installation you want:</source>
        <translation>Wählen Sie die gewünschte Installationsart:</translation>
    </message>
    <message>
        <source>KVD2_Manager_Wizard_Network_InstallationType_EthernetLbl</source>
        <translation>Installation im kabelgebundenen Ethernet-Netzwerk</translation>
    </message>
    <message>
        <source>KVD2_Manager_Wizard_Network_InstallationType_WiFiLbl</source>
        <translation>Installation im WLAN</translation>
    </message>
    <message>
        <source>For all printers.
Note: for wireless printers, Wi-Fi configuration must be carried out beforehand.</source>
        <translation>Für alle Drucker.
Hinweis: Bei Druckern mit WLAN muss die WLAN-Konfiguration zuvor durchgeführt werden.</translation>
    </message>
    <message>
        <source>Only for printers equipped with a Wi-Fi module:
- Step 1: Configuration of Wi-Fi settings.
- Step 2: Fixed IP or DHCP network installation</source>
        <translation>Nur für Drucker mit WLAN-Modul:
- Schritt 1: Konfiguration der WLAN-Einstellungen.
- Schritt 2: Netzwerkinstallation mit fester IP oder DHCP</translation>
    </message>
    <message>
        <source>Network discovery will start. Make sure the printer is not in sleep mode.</source>
        <translation>Die Netzwerksuche wird gestartet. Vergewissern Sie sich, dass der Drucker nicht im Ruhemodus ist.</translation>
    </message>
</context>
<context>
    <name>PrinterSelection</name>
    <message>
        <source>Printer selection</source>
        <translation>Druckerauswahl</translation>
    </message>
    <message>
        <source>You have chosen to install your printer in Wi-Fi mode.
Your printer must be connected via the USB port during configuration.</source>
        <translation>Sie haben die Installation Ihres Druckers im WLAN-Modus gewählt.
Ihr Drucker muss während der Konfiguration über USB verbunden sein.</translation>
    </message>
    <message>
        <source>Please select the printer:</source>
        <translation>Bitte wählen Sie den Drucker:</translation>
    </message>
    <message>
        <source>No printer selected</source>
        <translation>Kein Drucker ausgewählt</translation>
    </message>
</context>
<context>
    <name>PreparePrinterWiFi</name>
    <message>
        <source>Preparing the printer</source>
        <translation>Drucker vorbereiten</translation>
    </message>
</context>
<context>
    <name>WiFiConfiguration</name>
    <message>
        <source>Wi-Fi configuration selection</source>
        <translation>Auswahl der WLAN-Konfiguration</translation>
    </message>
    <message>
        <source>Select the type of Wi-Fi configuration:</source>
        <translation>Wählen Sie die Art der WLAN-Konfiguration:</translation>
    </message>
    <message>
        <source>Standard (Recommended)</source>
        <translation>Standard (empfohlen)</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Select the desired Wi-Fi network from the list below:</source>
        <translation>Wählen Sie das gewünschte WLAN aus der folgenden Liste:</translation>
    </message>
    <message>
        <source>No network selected</source>
        <translation>Kein Netzwerk ausgewählt</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Ad Hoc</source>
        <translation>Ad-hoc</translation>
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
        <translation>Das Feld ist leer</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>Andere…</translation>
    </message>
    <message>
        <source>Please enter the wireless network security key (type %1):</source>
        <translation>Bitte geben Sie den Sicherheitsschlüssel des WLANs ein (Typ %1):</translation>
    </message>
    <message>
        <source>Enter the key:</source>
        <translation>Schlüssel eingeben:</translation>
    </message>
    <message>
        <source>The field requires between 8 and 63 characters and only ASCII characters</source>
        <translation>Das Feld erfordert 8 bis 63 Zeichen, nur ASCII-Zeichen</translation>
    </message>
    <message>
        <source>Confirm the key:</source>
        <translation>Schlüssel bestätigen:</translation>
    </message>
    <message>
        <source>Keys entered don't match</source>
        <translation>Schlüssel stimmen nicht überein</translation>
    </message>
    <message>
        <source>Passphrase:</source>
        <translation>Passphrase:</translation>
    </message>
    <message>
        <source>EAP User (domain/user-name):</source>
        <translation>EAP-Benutzer (Domäne/Benutzername):</translation>
    </message>
    <message>
        <source>EAP Password:</source>
        <translation>EAP-Passwort:</translation>
    </message>
    <message>
        <source>Please note your printer's serial number: &lt;span style="font-size:8pt;font-weight:600;color:#000000;"&gt;%1&lt;/span&gt; and keep it handy. It will be needed when you come to select the printer in a later step.</source>
        <translation>Bitte notieren Sie die Seriennummer Ihres Druckers: &lt;span style="font-size:8pt;font-weight:600;color:#000000;"&gt;%1&lt;/span&gt; und halten Sie sie bereit. Sie wird später bei der Auswahl des Druckers benötigt.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>You have selected a non-secure printer to computer network (Ad Hoc).
Do you want to proceed?
Click "Back" and select another network or "Continue".</source>
        <translation>Sie haben eine ungesicherte Drucker-Computer-Verbindung (Ad-hoc) gewählt.
Möchten Sie fortfahren?
Klicken Sie auf „Zurück“ und wählen Sie ein anderes Netzwerk, oder klicken Sie auf „Fortfahren“.</translation>
    </message>
    <message>
        <source>No communication with printer</source>
        <translation>Keine Kommunikation mit dem Drucker</translation>
    </message>
    <message>
        <source>No printer detected.
Check the connection between the printer and the computer, click "Exit" then run this wizard again.
If this problem persists, contact your reseller for assistance.</source>
        <translation>Kein Drucker erkannt.
Prüfen Sie die Verbindung zwischen Drucker und Computer, klicken Sie auf „Beenden“ und führen Sie diesen Assistenten erneut aus.
Wenn das Problem weiterhin besteht, wenden Sie sich an Ihren Händler.</translation>
    </message>
    <message>
        <source>Activation failed</source>
        <translation>Aktivierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>The Wi-Fi connection could not be activated.
Check that the connection parameters (key, login and password) are valid. Click "Exit" then run this wizard again.
If the problem persists, contact your Network Administrator</source>
        <translation>Die WLAN-Verbindung konnte nicht aktiviert werden.
Prüfen Sie, ob die Verbindungsparameter (Schlüssel, Anmeldename und Passwort) gültig sind. Klicken Sie auf „Beenden“ und führen Sie diesen Assistenten erneut aus.
Wenn das Problem weiterhin besteht, wenden Sie sich an Ihren Netzwerkadministrator</translation>
    </message>
</context>
<context>
    <name>UsbDisconnectionWifi</name>
    <message>
        <source>USB disconnection</source>
        <translation>USB-Verbindung trennen</translation>
    </message>
    <message>
        <source>Disconnect the USB cable from your printer.</source>
        <translation>Trennen Sie das USB-Kabel von Ihrem Drucker.</translation>
    </message>
</context>
<context>
    <name>UsbDisconnectionNetwork</name>
    <message>
        <source>USB disconnection</source>
        <translation>USB-Verbindung trennen</translation>
    </message>
    <message>
        <source>Disconnect the USB cable from your printer.</source>
        <translation>Trennen Sie das USB-Kabel von Ihrem Drucker.</translation>
    </message>
</context>
<context>
    <name>NetworkDiscovery</name>
    <message>
        <source>Network discovery</source>
        <translation>Netzwerksuche</translation>
    </message>
    <message>
        <source>Printer model</source>
        <translation>Druckermodell</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>Hostname</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Network discovery in progress ...</source>
        <translation>Netzwerksuche läuft ...</translation>
    </message>
    <message>
        <source>Restart network discovery</source>
        <translation>Netzwerksuche neu starten</translation>
    </message>
    <message>
        <source>Select the printer to install from the list and click on "Next" to continue installation.</source>
        <translation>Wählen Sie den zu installierenden Drucker in der Liste aus und klicken Sie auf „Weiter“, um die Installation fortzusetzen.</translation>
    </message>
    <message>
        <source>Manually add a printer (USB connection required)</source>
        <translation>Drucker manuell hinzufügen (USB-Verbindung erforderlich)</translation>
    </message>
    <message>
        <source>Detection failed</source>
        <translation>Erkennung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Printer detection time out, no network printer found.
Make sure your printer is ready and connected to the network (LAN) and launch a new detection by clicking the "OK" button, then the "Restart network discovery" button.
Contact your Network Administrator if the problem still occurs.</source>
        <translation>Zeitüberschreitung bei der Druckererkennung, kein Netzwerkdrucker gefunden.
Vergewissern Sie sich, dass Ihr Drucker bereit und mit dem Netzwerk (LAN) verbunden ist, und starten Sie eine neue Erkennung, indem Sie auf „OK“ und dann auf „Netzwerksuche neu starten“ klicken.
Wenn das Problem weiterhin auftritt, wenden Sie sich an Ihren Netzwerkadministrator.</translation>
    </message>
    <message>
        <source>No communication with printer</source>
        <translation>Keine Kommunikation mit dem Drucker</translation>
    </message>
    <message>
        <source>No printer detected.
Check the connection between the printer and the computer, click "Exit" then run this wizard again.
If this problem persists, contact your reseller for assistance.</source>
        <translation>Kein Drucker erkannt.
Prüfen Sie die Verbindung zwischen Drucker und Computer, klicken Sie auf „Beenden“ und führen Sie diesen Assistenten erneut aus.
Wenn das Problem weiterhin besteht, wenden Sie sich an Ihren Händler.</translation>
    </message>
</context>
<context>
    <name>IpAddressingType</name>
    <message>
        <source>IP addressing type</source>
        <translation>IP-Adressierung</translation>
    </message>
    <message>
        <source>KVD2_Manager_Wizard_Network_IPAdressingType_Msg</source>
        <translation>Um den Drucker im Netzwerk zu finden und zu konfigurieren, verbinden Sie ihn bitte über das USB-Kabel und wählen Sie ihn in der folgenden Liste aus.</translation>
    </message>
    <message>
        <source>Please select the printer:</source>
        <translation>Bitte wählen Sie den Drucker:</translation>
    </message>
    <message>
        <source>No printer selected</source>
        <translation>Kein Drucker ausgewählt</translation>
    </message>
    <message>
        <source>Select how the printer gets its IP address:</source>
        <translation>Wählen Sie, wie der Drucker seine IP-Adresse erhält:</translation>
    </message>
    <message>
        <source>Static IP</source>
        <translation>Statische IP</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>IPV4 address:</source>
        <translation>IPv4-Adresse:</translation>
    </message>
    <message>
        <source>Subnet mask:</source>
        <translation>Subnetzmaske:</translation>
    </message>
    <message>
        <source>Default gateway:</source>
        <translation>Standardgateway:</translation>
    </message>
    <message>
        <source>WINS address:</source>
        <translation>WINS-Adresse:</translation>
    </message>
    <message>
        <source>Hostname:</source>
        <translation>Hostname:</translation>
    </message>
    <message>
        <source>The field requires four decimal numbers, each ranging from 0 to 255, separated by periods</source>
        <translation>Das Feld erfordert vier Dezimalzahlen von 0 bis 255, getrennt durch Punkte</translation>
    </message>
    <message>
        <source>No communication with printer</source>
        <translation>Keine Kommunikation mit dem Drucker</translation>
    </message>
    <message>
        <source>No printer detected.
Check the connection between the printer and the computer, click "Exit" then run this wizard again.
If this problem persists, contact your reseller for assistance.</source>
        <translation>Kein Drucker erkannt.
Prüfen Sie die Verbindung zwischen Drucker und Computer, klicken Sie auf „Beenden“ und führen Sie diesen Assistenten erneut aus.
Wenn das Problem weiterhin besteht, wenden Sie sich an Ihren Händler.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The DHCP printer port will be converted to fixed IP address.
Do you want to proceed ?</source>
        <translation>Der DHCP-Druckeranschluss wird auf eine feste IP-Adresse umgestellt.
Möchten Sie fortfahren?</translation>
    </message>
</context>
<context>
    <name>InstanceCreation</name>
    <message>
        <source>Printer instance creation</source>
        <translation>Erstellen der Druckerinstanz</translation>
    </message>
    <message>
        <source>Port name:</source>
        <translation>Anschlussname:</translation>
    </message>
    <message>
        <source>Printer name:</source>
        <translation>Druckername:</translation>
    </message>
    <message>
        <source>The field cannot be empty</source>
        <translation>Das Feld darf nicht leer sein</translation>
    </message>
    <message>
        <source>Hostname:</source>
        <translation>Hostname:</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP-Adresse:</translation>
    </message>
    <message>
        <source>The field requires between 1 and 15 alphanumeric characters or underscores</source>
        <translation>Das Feld erfordert 1 bis 15 alphanumerische Zeichen oder Unterstriche</translation>
    </message>
    <message>
        <source>The field requires four decimal numbers, each ranging from 0 to 255, separated by periods</source>
        <translation>Das Feld erfordert vier Dezimalzahlen von 0 bis 255, getrennt durch Punkte</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>The printer setup could not be performed.
Click "Exit" then run this wizard again.
If the problem persists, contact your reseller for assistance.</source>
        <translation>Der Drucker konnte nicht eingerichtet werden.
Klicken Sie auf „Beenden“ und führen Sie diesen Assistenten erneut aus.
Wenn das Problem weiterhin besteht, wenden Sie sich an Ihren Händler.</translation>
    </message>
    <message>
        <source>Port name already in use</source>
        <translation>Anschlussname bereits verwendet</translation>
    </message>
    <message>
        <source>The name is already used by a port.
To change the name, click on "Back".
To update the port, click on "Continue".</source>
        <translation>Der Name wird bereits von einem Anschluss verwendet.
Um den Namen zu ändern, klicken Sie auf „Zurück“.
Um den Anschluss zu aktualisieren, klicken Sie auf „Fortfahren“.</translation>
    </message>
    <message>
        <source>Port creation impossible</source>
        <translation>Anschluss kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>You are not allowed to create the port.
Click "Exit" then run this wizard again.
If the problem persists, contact your Network Administrator.</source>
        <translation>Sie sind nicht berechtigt, den Anschluss zu erstellen.
Klicken Sie auf „Beenden“ und führen Sie diesen Assistenten erneut aus.
Wenn das Problem weiterhin besteht, wenden Sie sich an Ihren Netzwerkadministrator.</translation>
    </message>
    <message>
        <source>Driver not found</source>
        <translation>Treiber nicht gefunden</translation>
    </message>
    <message>
        <source>The printer driver is not installed.
Please, proceed with its installation. Click "Exit" then run this wizard again.
If the problem persists, contact your reseller for assistance.</source>
        <translation>Der Druckertreiber ist nicht installiert.
Bitte installieren Sie ihn. Klicken Sie auf „Beenden“ und führen Sie diesen Assistenten erneut aus.
Wenn das Problem weiterhin besteht, wenden Sie sich an Ihren Händler.</translation>
    </message>
    <message>
        <source>Printer name already in use</source>
        <translation>Druckername bereits verwendet</translation>
    </message>
    <message>
        <source>The requested name is already in use, the installation has been performed with the following name : "%1".</source>
        <translation>Der gewünschte Name wird bereits verwendet. Die Installation wurde mit folgendem Namen durchgeführt: „%1“.</translation>
    </message>
</context>
<context>
    <name>InstallationComplete</name>
    <message>
        <source>Setup complete</source>
        <translation>Einrichtung abgeschlossen</translation>
    </message>
    <message>
        <source>Your printer has been successfully installed.</source>
        <translation>Ihr Drucker wurde erfolgreich installiert.</translation>
    </message>
</context>
<context>
    <name>RegularCleaningBrisca</name>
    <message>
        <source>Regular Cleaning</source>
        <translation>Regelmäßige Reinigung</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to perform a regular cleaning of the printer</source>
        <translation>Dieser Assistent führt Sie Schritt für Schritt durch eine regelmäßige Reinigung des Druckers</translation>
    </message>
</context>
<context>
    <name>PreRequestesBrisca</name>
    <message>
        <source>Prerequisites</source>
        <translation>Voraussetzungen</translation>
    </message>
    <message>
        <source>Please prepare a swab provided by Nuvara</source>
        <translation>Halten Sie ein von Nuvara geliefertes Reinigungsstäbchen bereit</translation>
    </message>
    <message>
        <source>Regular cleaning is a guarantee for optimal printing quality and protects the warranty of the printer.
Make sure you always use Nuvara Kelvaro cleaning materials.</source>
        <translation>Regelmäßige Reinigung garantiert eine optimale Druckqualität und erhält die Garantie des Druckers.
Verwenden Sie stets Reinigungsmaterial von Nuvara Kelvaro.</translation>
    </message>
    <message>
        <source>Advanced cleaning is required to fully clean all transport rollers.
Make sure you always use Nuvara Kelvaro cleaning materials.</source>
        <translation>Eine erweiterte Reinigung ist erforderlich, um alle Transportrollen vollständig zu reinigen.
Verwenden Sie stets Reinigungsmaterial von Nuvara Kelvaro.</translation>
    </message>
</context>
<context>
    <name>CassettesAxesCleaningBrisca</name>
    <message>
        <source>Cassettes axes cleaning</source>
        <translation>Reinigung der Kassettenachsen</translation>
    </message>
    <message>
        <source>Open the side door of the printer and remove the 2 cassettes from the printer (blue and orange cassettes)</source>
        <translation>Öffnen Sie die Seitentür des Druckers und nehmen Sie die 2 Kassetten heraus (blaue und orangefarbene Kassette)</translation>
    </message>
    <message>
        <source>Remove the film and ribbon from the 2 cassettes (blue and orange)</source>
        <translation>Entnehmen Sie Folie und Farbband aus den 2 Kassetten (blau und orange)</translation>
    </message>
    <message>
        <source>Take the swab supplied by Nuvara and rub it along the different axes of the 2 cassettes (blue and orange)</source>
        <translation>Nehmen Sie das von Nuvara gelieferte Reinigungsstäbchen und reiben Sie damit an den verschiedenen Achsen der 2 Kassetten (blau und orange) entlang</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.
 Keep the swab for the next step (Print head cleaning)</source>
        <translation>Vergewissern Sie sich für diesen Schritt, dass der Drucker zuvor entsperrt wurde, entweder mit dem Druckerschlüssel oder durch Eingabe des Entsperrcodes am LCD-Bildschirm.
 Bewahren Sie das Reinigungsstäbchen für den nächsten Schritt auf (Druckkopfreinigung)</translation>
    </message>
    <message>
        <source>Keep the swab for the next step (Print head cleaning)</source>
        <translation>Bewahren Sie das Reinigungsstäbchen für den nächsten Schritt auf (Druckkopfreinigung)</translation>
    </message>
</context>
<context>
    <name>PrintHeadCleaningBrisca</name>
    <message>
        <source>Print head cleaning</source>
        <translation>Druckkopfreinigung</translation>
    </message>
    <message>
        <source>Rub the swab along the print head for a few seconds</source>
        <translation>Reiben Sie mit dem Reinigungsstäbchen einige Sekunden lang am Druckkopf entlang</translation>
    </message>
    <message>
        <source>Close the side door of the printer, leaving the cassettes out of the printer</source>
        <translation>Schließen Sie die Seitentür des Druckers, ohne die Kassetten wieder einzusetzen</translation>
    </message>
    <message>
        <source>Please keep the cleaning pen for the rest of the cleaning process.</source>
        <translation>Bewahren Sie den Reinigungsstift für den weiteren Reinigungsvorgang auf.</translation>
    </message>
</context>
<context>
    <name>AdhesiveCardCleaningBrisca</name>
    <message>
        <source>Adhesive cleaning card</source>
        <translation>Klebe-Reinigungskarte</translation>
    </message>
    <message>
        <source>Get the Nuvara Kelvaro adhesive cleaning card</source>
        <translation>Nehmen Sie die Klebe-Reinigungskarte von Nuvara Kelvaro zur Hand</translation>
    </message>
    <message>
        <source>Remove the protective film from the adhesive surface of the card</source>
        <translation>Entfernen Sie die Schutzfolie von der Klebefläche der Karte</translation>
    </message>
    <message>
        <source>Insert the card through the printer's rear slot and the cleaning will start automatically</source>
        <translation>Führen Sie die Karte durch den hinteren Einschub des Druckers ein, die Reinigung startet automatisch</translation>
    </message>
    <message>
        <source>Insert the card into the printer's front slot insertion and the cleaning will start automatically.</source>
        <translation>Führen Sie die Karte in den vorderen Einschub des Druckers ein, die Reinigung startet automatisch.</translation>
    </message>
    <message>
        <source>Remove the adhesive card from the printer</source>
        <translation>Entnehmen Sie die Klebekarte aus dem Drucker</translation>
    </message>
    <message>
        <source>Do not use a pre-impregnated card.</source>
        <translation>Verwenden Sie keine vorgetränkte Karte.</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</source>
        <translation>Vergewissern Sie sich für diesen Schritt, dass der Drucker zuvor entsperrt wurde, entweder mit dem Druckerschlüssel oder durch Eingabe des Entsperrcodes am LCD-Bildschirm.</translation>
    </message>
</context>
<context>
    <name>CleaningFinishBrisca</name>
    <message>
        <source>Cleaning process end</source>
        <translation>Ende der Reinigung</translation>
    </message>
    <message>
        <source>Insert the film and ribbon respectively into the blue and orange cassettes</source>
        <translation>Legen Sie Folie und Farbband in die blaue bzw. orangefarbene Kassette ein</translation>
    </message>
    <message>
        <source>Insert the 2 cassettes (blue and orange) in the printer and close the side door of the printer</source>
        <translation>Setzen Sie die 2 Kassetten (blau und orange) in den Drucker ein und schließen Sie die Seitentür des Druckers</translation>
    </message>
    <message>
        <source>Adjust the card thickness gauge to the desired position</source>
        <translation>Stellen Sie den Kartendickenregler auf die gewünschte Position</translation>
    </message>
    <message>
        <source>Insert cards in the printer feeder and close the feeder</source>
        <translation>Legen Sie Karten in die Druckerzuführung ein und schließen Sie die Zuführung</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</source>
        <translation>Vergewissern Sie sich für diesen Schritt, dass der Drucker zuvor entsperrt wurde, entweder mit dem Druckerschlüssel oder durch Eingabe des Entsperrcodes am LCD-Bildschirm.</translation>
    </message>
</context>
<context>
    <name>AdvancedCleaningBrisca</name>
    <message>
        <source>Advanced cleaning</source>
        <translation>Erweiterte Reinigung</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to perform an advanced cleaning of the printer</source>
        <translation>Dieser Assistent führt Sie Schritt für Schritt durch eine erweiterte Reinigung des Druckers</translation>
    </message>
</context>
<context>
    <name>PrepareForCleaningBrisca</name>
    <message>
        <source>Preparing printer for cleaning</source>
        <translation>Drucker für die Reinigung vorbereiten</translation>
    </message>
    <message>
        <source>Remove all cards from the feeder</source>
        <translation>Entnehmen Sie alle Karten aus der Zuführung</translation>
    </message>
    <message>
        <source>Adjust the card thickness gauge to the maximum position</source>
        <translation>Stellen Sie den Kartendickenregler auf die maximale Position</translation>
    </message>
    <message>
        <source>Close the printer feeder</source>
        <translation>Schließen Sie die Druckerzuführung</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</source>
        <translation>Vergewissern Sie sich für diesen Schritt, dass der Drucker zuvor entsperrt wurde, entweder mit dem Druckerschlüssel oder durch Eingabe des Entsperrcodes am LCD-Bildschirm.</translation>
    </message>
</context>
<context>
    <name>TShapedCardCleaningBrisca</name>
    <message>
        <source>T-shaped cleaning card</source>
        <translation>T-förmige Reinigungskarte</translation>
    </message>
    <message>
        <source>Take the Nuvara Kelvaro «T» shaped cleaning card</source>
        <translation>Nehmen Sie die T-förmige Reinigungskarte von Nuvara Kelvaro zur Hand</translation>
    </message>
    <message>
        <source>Insert the card as indicated through the printer's rear receptacle and the cleaning will start automatically</source>
        <translation>Führen Sie die Karte wie gezeigt durch den hinteren Einschub des Druckers ein, die Reinigung startet automatisch</translation>
    </message>
    <message>
        <source>Insert the card into the printer's front slot insertion and the cleaning will start automatically.</source>
        <translation>Führen Sie die Karte in den vorderen Einschub des Druckers ein, die Reinigung startet automatisch.</translation>
    </message>
    <message>
        <source>Remove the «T» shaped card from the printer and click on «Next»</source>
        <translation>Entnehmen Sie die T-förmige Karte aus dem Drucker und klicken Sie auf „Weiter“</translation>
    </message>
</context>
<context>
    <name>CleaningFeederRoller</name>
    <message>
        <source>Loader roller cleaning</source>
        <translation>Reinigung der Einzugsrolle</translation>
    </message>
    <message>
        <source>Open the printer feeder door, take the cleaning pen supplied by Nuvara and rub it along the feeder roller.</source>
        <translation>Öffnen Sie die Klappe der Druckerzuführung, nehmen Sie den von Nuvara gelieferten Reinigungsstift und reiben Sie damit an der Einzugsrolle entlang.</translation>
    </message>
    <message>
        <source>Close the door of the printer feeder.</source>
        <translation>Schließen Sie die Klappe der Druckerzuführung.</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</source>
        <translation>Vergewissern Sie sich für diesen Schritt, dass der Drucker zuvor entsperrt wurde, entweder mit dem Druckerschlüssel oder durch Eingabe des Entsperrcodes am LCD-Bildschirm.</translation>
    </message>
</context>
<context>
    <name>LaminateOnlyWizard</name>
    <message>
        <source>Welcome to the lamination-only wizard</source>
        <translation>Willkommen beim Assistenten „Nur laminieren“</translation>
    </message>
</context>
<context>
    <name>PrepareForLamination</name>
    <message>
        <source>Preparing the lamination module</source>
        <translation>Laminiermodul vorbereiten</translation>
    </message>
    <message>
        <source>1. Make sure that the printer and lamination module(s) are switched on.</source>
        <translation>1. Vergewissern Sie sich, dass der Drucker und das/die Laminiermodul(e) eingeschaltet sind.</translation>
    </message>
    <message>
        <source>2. Insert cards in the feeder.</source>
        <translation>2. Legen Sie Karten in die Zuführung ein.</translation>
    </message>
    <message>
        <source>3. Insert a film in the lamination module.</source>
        <translation>3. Legen Sie eine Folie in das Laminiermodul ein.</translation>
    </message>
    <message>
        <source>4. Close the printer cover and lamination module door.</source>
        <translation>4. Schließen Sie die Druckerabdeckung und die Tür des Laminiermoduls.</translation>
    </message>
    <message>
        <source>The parameters used are those defined in the lamination settings menu. Please make sure that the printer feeder/hopper param are correct before running this wizard. If you want to modify a parameter,please exit and relaunch this wizard.</source>
        <translation>Es werden die im Menü „Laminiereinstellungen“ festgelegten Parameter verwendet. Bitte prüfen Sie vor dem Start dieses Assistenten, ob die Parameter für Zuführung/Ausgabefach des Druckers korrekt sind. Wenn Sie einen Parameter ändern möchten, beenden Sie den Assistenten und starten Sie ihn erneut.</translation>
    </message>
</context>
<context>
    <name>CardsNumberToLaminate</name>
    <message>
        <source>Number of cards to laminate</source>
        <translation>Anzahl der zu laminierenden Karten</translation>
    </message>
    <message>
        <source>Please, define the number of cards to laminate (1-%1)</source>
        <translation>Bitte legen Sie die Anzahl der zu laminierenden Karten fest (1–%1)</translation>
    </message>
    <message>
        <source>Start laminating</source>
        <translation>Laminieren starten</translation>
    </message>
</context>
<context>
    <name>EncodingTestWizard</name>
    <message>
        <source>Start PC/SC encoder control wizard</source>
        <translation>Assistent zur Prüfung des PC/SC-Encoders starten</translation>
    </message>
</context>
<context>
    <name>PrepareEncodTest</name>
    <message>
        <source>Preparing the printer</source>
        <translation>Drucker vorbereiten</translation>
    </message>
    <message>
        <source>The PC/SC encoder checking wizard lets you carry out a basic check on the operation of a PC/SC encoder in the printer by reading the ATR code.</source>
        <translation>Mit dem Assistenten zur Prüfung des PC/SC-Encoders können Sie die Funktion eines PC/SC-Encoders im Drucker grundlegend prüfen, indem der ATR-Code gelesen wird.</translation>
    </message>
    <message>
        <source>Before you start, please make sure that:</source>
        <translation>Bitte stellen Sie vor dem Start sicher, dass:</translation>
    </message>
    <message>
        <source>1. The PC/SC driver for the encoder is correctly installed on your computer</source>
        <translation>1. der PC/SC-Treiber für den Encoder korrekt auf Ihrem Computer installiert ist</translation>
    </message>
    <message>
        <source>2. Your test cards are compatible with the encoder</source>
        <translation>2. Ihre Testkarten mit dem Encoder kompatibel sind</translation>
    </message>
    <message>
        <source>Only encoders connected via USB can be tested.</source>
        <translation>Nur über USB angeschlossene Encoder können getestet werden.</translation>
    </message>
</context>
<context>
    <name>EncodSelection</name>
    <message>
        <source>Selecting encoder and card type to check</source>
        <translation>Auswahl von Encoder und Kartentyp für die Prüfung</translation>
    </message>
    <message>
        <source>Select the encoder you want to check:</source>
        <translation>Wählen Sie den zu prüfenden Encoder:</translation>
    </message>
    <message>
        <source>Select the type of card to check:</source>
        <translation>Wählen Sie den zu prüfenden Kartentyp:</translation>
    </message>
    <message>
        <source>Contact smart card</source>
        <translation>Kontakt-Chipkarte</translation>
    </message>
    <message>
        <source>Contactless smart card (RFID)</source>
        <translation>Kontaktlose Chipkarte (RFID)</translation>
    </message>
</context>
<context>
    <name>PCSCTesting</name>
    <message>
        <source>PC/SC testing</source>
        <translation>PC/SC-Test</translation>
    </message>
    <message>
        <source>Select the type of test desired</source>
        <translation>Wählen Sie die gewünschte Testart</translation>
    </message>
    <message>
        <source>1 test on 1 card</source>
        <translation>1 Test mit 1 Karte</translation>
    </message>
    <message>
        <source>1 test on 10 cards</source>
        <translation>1 Test mit 10 Karten</translation>
    </message>
    <message>
        <source>10 tests on 1 card</source>
        <translation>10 Tests mit 1 Karte</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCWizard_TestsLbl</source>
        <translation>Test(s) mit</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCWizard_CardsLbl</source>
        <translation>Karte(n)</translation>
    </message>
    <message>
        <source>Start tests</source>
        <translation>Tests starten</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Number of reads OK</source>
        <translation>Lesevorgänge OK</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCWizard_ReadsFailedLbl</source>
        <translation>Lesevorgänge fehlgeschlagen</translation>
    </message>
    <message>
        <source>Make sure you have loaded a sufficient number of cards into the printer.</source>
        <translation>Vergewissern Sie sich, dass Sie genügend Karten in den Drucker eingelegt haben.</translation>
    </message>
</context>
<context>
    <name>EncodingPCSC</name>
    <message>
        <source>Contact / contactless encoding</source>
        <translation>Kontakt-/kontaktlose Codierung</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCLbl</source>
        <translation>PC/SC-Prüfung</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCBtn</source>
        <translation>PC/SC-Prüfassistent starten</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_Tooltip</source>
        <translation>PC/SC (Personal Computer/Smart Card) ist ein Interoperabilitätsstandard für die Kommunikation zwischen Computern und Chipkarten, der in den meisten Betriebssystemen verfügbar ist.</translation>
    </message>
</context>
<context>
    <name>RewriteEraseWizard</name>
    <message>
        <source>Rewrite erasing wizard</source>
        <translation>Rewrite-Löschassistent</translation>
    </message>
</context>
<context>
    <name>ErasingRWCards</name>
    <message>
        <source>Rewritable erasing</source>
        <translation>Wiederbeschreibbare Karten löschen</translation>
    </message>
    <message>
        <source>Number of cards to erase (1-%1)</source>
        <translation>Anzahl der zu löschenden Karten (1–%1)</translation>
    </message>
    <message>
        <source>Start erasing</source>
        <translation>Löschen starten</translation>
    </message>
    <message>
        <source>The rewrite erasing operation is only applied to the front side of the card.
Erasing speed and temperature applied are the ones set in the rewrite settings menu.</source>
        <translation>Das Löschen wird nur auf der Vorderseite der Karte ausgeführt.
Löschgeschwindigkeit und -temperatur entsprechen den Werten im Menü „Rewrite-Einstellungen“.</translation>
    </message>
</context>
<context>
    <name>HoloPrintingWizard</name>
    <message>
        <source>QVL2_Manager_Outils_WizardHolo_Title</source>
        <translation>Assistent zum Auftragen von holografischem Lack</translation>
    </message>
</context>
<context>
    <name>CardsNumberToPrint</name>
    <message>
        <source>QVL2_Manager_Outils_WizardHolo_MenuVarnishHolo</source>
        <translation>Holografischen Lack auftragen</translation>
    </message>
    <message>
        <source>QVL2_Manager_Outils_WizardHolo_MenuVarnishHolo_Text</source>
        <translation>Bitte legen Sie die Anzahl der zu druckenden Karten fest (1–99)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Outils_WizardHolo_MenuVarnishHolo_Btn</source>
        <translation>Auftragen des holografischen Lacks starten</translation>
    </message>
</context>
<context>
    <name>ScanOnlyWizard</name>
    <message>
        <source>Scanning wizard</source>
        <translation>Scan-Assistent</translation>
    </message>
    <message>
        <source>This wizard will assist you step-by-step to scan a batch of preprinted cards</source>
        <translation>Dieser Assistent führt Sie Schritt für Schritt durch das Scannen eines Stapels vorbedruckter Karten</translation>
    </message>
</context>
<context>
    <name>ScanningCards</name>
    <message>
        <source>Scanning operation</source>
        <translation>Scanvorgang</translation>
    </message>
    <message>
        <source>1. Please, remove the blank cards from the feeder and insert the pre-printed cards to be scanned.</source>
        <translation>1. Bitte entnehmen Sie die leeren Karten aus der Zuführung und legen Sie die zu scannenden vorbedruckten Karten ein.</translation>
    </message>
    <message>
        <source>2. Images will be stored in the following repository:</source>
        <translation>2. Die Bilder werden in folgendem Verzeichnis gespeichert:</translation>
    </message>
    <message>
        <source>3. Please specify the sides of the card to be saved:</source>
        <translation>3. Bitte geben Sie an, welche Kartenseiten gespeichert werden sollen:</translation>
    </message>
    <message>
        <source>4. Number of cards to scan (from 1 to 99):</source>
        <translation>4. Anzahl der zu scannenden Karten (1 bis 99):</translation>
    </message>
    <message>
        <source>Start scanning</source>
        <translation>Scannen starten</translation>
    </message>
    <message>
        <source>Front / Back</source>
        <translation>Vorderseite / Rückseite</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Vorderseite</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Rückseite</translation>
    </message>
    <message>
        <source>Please, select a directory for scanned images storage</source>
        <translation>Bitte wählen Sie ein Verzeichnis zum Speichern der gescannten Bilder</translation>
    </message>
    <message>
        <source>Scanner image directory error!</source>
        <translation>Fehler im Verzeichnis für Scanbilder!</translation>
    </message>
    <message>
        <source>The specified directory for scanned images storage does not exist anymore!
Please, enter a valid directory path!</source>
        <translation>Das angegebene Verzeichnis zum Speichern der gescannten Bilder existiert nicht mehr!
Bitte geben Sie einen gültigen Verzeichnispfad ein!</translation>
    </message>
    <message>
        <source>Feeder empty, please insert cards!</source>
        <translation>Zuführung leer, bitte Karten einlegen!</translation>
    </message>
    <message>
        <source>There are not enough cards to complete the scanning process!</source>
        <translation>Es sind nicht genügend Karten vorhanden, um den Scanvorgang abzuschließen!</translation>
    </message>
</context>
<context>
    <name>ScanOnlyErrorDialogWidget</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>GenericSettingPage</name>
    <message>
        <source>Ribbon</source>
        <translation>Farbband</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Resolution and Speed</source>
        <translation>Auflösung und Geschwindigkeit</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>No transfer areas</source>
        <translation>Bereiche ohne Transfer</translation>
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
        <translation>Laminierung</translation>
    </message>
    <message>
        <source>Magnetic</source>
        <translation>Magnetcodierung</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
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
        <translation>Kartenein-/ausgabe</translation>
    </message>
    <message>
        <source>Card input</source>
        <translation>Karteneingabe</translation>
    </message>
    <message>
        <source>Card output</source>
        <translation>Kartenausgabe</translation>
    </message>
    <message>
        <source>Card output in error</source>
        <translation>Kartenausgabe bei Fehler</translation>
    </message>
    <message>
        <source>Unknown configuration</source>
        <translation>Unbekannte Konfiguration</translation>
    </message>
    <message>
        <source>Last used configuration</source>
        <translation>Zuletzt verwendete Konfiguration</translation>
    </message>
    <message>
        <source>Printer feeder</source>
        <translation>Zuführung</translation>
    </message>
    <message>
        <source>Automatic selection of the feeder</source>
        <translation>Automatische Auswahl</translation>
    </message>
    <message>
        <source>Manual insertion</source>
        <translation>Manuelles Einlegen</translation>
    </message>
    <message>
        <source>Output hopper</source>
        <translation>Ausgabefach</translation>
    </message>
    <message>
        <source>Bezel</source>
        <translation>Frontblende</translation>
    </message>
    <message>
        <source>Reject box</source>
        <translation>Ausschussfach</translation>
    </message>
    <message>
        <source>Manual ejection</source>
        <translation>Manueller Auswurf</translation>
    </message>
    <message>
        <source>Lower reject slot</source>
        <translation>Unterer Ausschussschlitz</translation>
    </message>
    <message>
        <source>Front side (F)</source>
        <translation>Vorderseite (F)</translation>
    </message>
    <message>
        <source>Rear side (R)</source>
        <translation>Rückseite (R)</translation>
    </message>
    <message>
        <source>Last printed side</source>
        <translation>Zuletzt gedruckte Seite</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Vorderseite</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Rückseite</translation>
    </message>
    <message>
        <source>Card output side to show</source>
        <translation>Seite der Karte bei der Ausgabe</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Card_SpecificEjectionMode_Lbl</source>
        <translation>Speziellen Auswurfmodus für dünne Karten aktivieren (+/- 10 mil)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Card_SpecificEjectionMode_Tooltip</source>
        <translation>Diese Option aktiviert einen speziellen Auswurfmodus, der den Auswurf dünner Karten (+/- 10 mil Dicke) in das Ausgabefach des Druckers erleichtert.</translation>
    </message>
</context>
<context>
    <name>CardSize</name>
    <message>
        <source>JVRS2_Manager_PrinterSettings_Printing_Card_CardOptionsTitle</source>
        <translation>Kartenoptionen</translation>
    </message>
    <message>
        <source>JVRS2_Manager_PrinterSettings_Printing_Card_CardFormatLbl</source>
        <translation>Kartenformat</translation>
    </message>
    <message>
        <source>JVRS2_Manager_PrinterSettings_Printing_Card_CardFormatTooltip</source>
        <translation>Beim Drucken mit der Software Jarvo Shelvo oder Jarvo Visten wird das Kartenformat vom Druckertreiber nicht berücksichtigt. Es gilt beim Drucken aus einer Drittanwendung.</translation>
    </message>
</context>
<context>
    <name>PrintingOptions</name>
    <message>
        <source>Printing options</source>
        <translation>Druckoptionen</translation>
    </message>
    <message>
        <source>Card orientation</source>
        <translation>Kartenausrichtung</translation>
    </message>
    <message>
        <source>180 degrees card rotation</source>
        <translation>Karte um 180 Grad drehen</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Vorderseite</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Rückseite</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Apply on front side</source>
        <translation>Auf Vorderseite anwenden</translation>
    </message>
    <message>
        <source>Apply on back side</source>
        <translation>Auf Rückseite anwenden</translation>
    </message>
</context>
<context>
    <name>PrinterStandbyMode</name>
    <message>
        <source>Standby mode</source>
        <translation>Standby-Modus</translation>
    </message>
    <message>
        <source>Printer standby mode</source>
        <translation>Standby-Modus des Druckers</translation>
    </message>
    <message>
        <source>Printer sleep mode</source>
        <translation>Ruhemodus des Druckers</translation>
    </message>
    <message>
        <source>Enable standby mode</source>
        <translation>Standby-Modus aktivieren</translation>
    </message>
    <message>
        <source>Enable sleep mode</source>
        <translation>Ruhemodus aktivieren</translation>
    </message>
    <message>
        <source>after</source>
        <translation>nach</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>This mode keeps the printer active in low-power mode and automatically restarts it for the next print job.</source>
        <translation>In diesem Modus bleibt der Drucker im Energiesparbetrieb aktiv und startet beim nächsten Druckauftrag automatisch neu.</translation>
    </message>
    <message>
        <source>This mode considerably reduces the printer's energy consumption. For the next print job, press the printer's ON/OFF button to restart it.</source>
        <translation>Dieser Modus senkt den Energieverbrauch des Druckers erheblich. Drücken Sie für den nächsten Druckauftrag die Ein/Aus-Taste des Druckers, um ihn neu zu starten.</translation>
    </message>
</context>
<context>
    <name>PrinterPage</name>
    <message>
        <source>The printer's sleep mode only starts when the software is closed.</source>
        <translation>Der Ruhemodus des Druckers beginnt erst, wenn die Software geschlossen wird.</translation>
    </message>
</context>
<context>
    <name>IpSettings</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_Lbl</source>
        <translation>IP-Einstellungen</translation>
    </message>
    <message>
        <source>KVD2_Manager_Wizard_Network_IPAdressingType_Lbl</source>
        <translation>IP-Adressierung</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_DHCPLbl</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_StaticIPLbl</source>
        <translation>Statische IP</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_IPAdressLbl</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_SubnetmaskLbl</source>
        <translation>Subnetzmaske</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_GatewayLbl</source>
        <translation>Gateway</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_ApplyConfiguration</source>
        <translation>Netzwerkkonfiguration anwenden</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_RefreshConfiguration</source>
        <translation>Netzwerkkonfiguration aktualisieren</translation>
    </message>
</context>
<context>
    <name>NetworkInfoWidget</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_MACAddressLbl</source>
        <translation>MAC-Adresse</translation>
    </message>
</context>
<context>
    <name>NetworkWizardLink</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WizardWidget_Lbl</source>
        <translation>Netzwerkassistent</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WizardLbl</source>
        <translation>Netzwerk-Installationsassistent</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WizardBtn</source>
        <translation>Assistent starten</translation>
    </message>
</context>
<context>
    <name>FrontBackOptions</name>
    <message>
        <source>Front / Back options</source>
        <translation>Optionen Vorderseite / Rückseite</translation>
    </message>
    <message>
        <source>Front / Back printing</source>
        <translation>Druck Vorderseite / Rückseite</translation>
    </message>
    <message>
        <source>Enable dual side printing (Front / Back printing)</source>
        <translation>Doppelseitigen Druck aktivieren (Vorderseite / Rückseite)</translation>
    </message>
    <message>
        <source>Front / Back combination</source>
        <translation>Kombination Vorderseite / Rückseite</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Vorderseite</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Rückseite</translation>
    </message>
</context>
<context>
    <name>ScannedImageSettings</name>
    <message>
        <source>Image settings</source>
        <translation>Bildeinstellungen</translation>
    </message>
    <message>
        <source>Image resolution</source>
        <translation>Bildauflösung</translation>
    </message>
    <message>
        <source>Image format</source>
        <translation>Bildformat</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Farbmodus</translation>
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
        <translation>Graustufen</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
</context>
<context>
    <name>ScannerSettings</name>
    <message>
        <source>Scanner settings</source>
        <translation>Scannereinstellungen</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Länge</translation>
    </message>
</context>
<context>
    <name>RibbonsDisplayer</name>
    <message>
        <source>Ribbons information</source>
        <translation>Farbbandinformationen</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>Farbband</translation>
    </message>
    <message>
        <source>Retransfer film</source>
        <translation>Retransferfolie</translation>
    </message>
    <message>
        <source>(Front: %1 / Back: %2)</source>
        <translation>(Vorderseite: %1 / Rückseite: %2)</translation>
    </message>
    <message>
        <source>(Front: %1)</source>
        <translation>(Vorderseite: %1)</translation>
    </message>
</context>
<context>
    <name>ResolutionPrintSpeed</name>
    <message>
        <source>Image resolution and optimization</source>
        <translation>Bildauflösung und -optimierung</translation>
    </message>
    <message>
        <source>Printing resolution</source>
        <translation>Druckauflösung</translation>
    </message>
    <message>
        <source>Pre-smoothing</source>
        <translation>Vorglättung</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Glättung</translation>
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
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Defines the required printing resolution.
A high resolution provides superior printing quality but can slow down printing speed.</source>
        <translation>Legt die gewünschte Druckauflösung fest.
Eine hohe Auflösung bietet eine bessere Druckqualität, kann aber die Druckgeschwindigkeit verringern.</translation>
    </message>
    <message>
        <source>Note: 1200 dpi is only available for monochrome printing.</source>
        <translation>Hinweis: 1200 dpi ist nur für monochromen Druck verfügbar.</translation>
    </message>
    <message>
        <source>Applies pre-processing to the image (before extracting black dots) to improve image sharpness:</source>
        <translation>Wendet eine Vorverarbeitung auf das Bild an (vor dem Extrahieren der schwarzen Punkte), um die Bildschärfe zu verbessern:</translation>
    </message>
    <message>
        <source>- Standard: Pre-processing applied once.</source>
        <translation>- Standard: Vorverarbeitung wird einmal angewendet.</translation>
    </message>
    <message>
        <source>- None: No pre-processing applied.</source>
        <translation>- Keine: Es wird keine Vorverarbeitung angewendet.</translation>
    </message>
    <message>
        <source>- Advanced: Pre-processing applied twice to optimise visual results.</source>
        <translation>- Erweitert: Vorverarbeitung wird zweimal angewendet, um das visuelle Ergebnis zu optimieren.</translation>
    </message>
    <message>
        <source>Applies processing to the image (after extracting black dots) to improve image sharpness:</source>
        <translation>Wendet eine Verarbeitung auf das Bild an (nach dem Extrahieren der schwarzen Punkte), um die Bildschärfe zu verbessern:</translation>
    </message>
    <message>
        <source>- Standard: Processing applied once.</source>
        <translation>- Standard: Verarbeitung wird einmal angewendet.</translation>
    </message>
    <message>
        <source>- None: No processing applied.</source>
        <translation>- Keine: Es wird keine Verarbeitung angewendet.</translation>
    </message>
    <message>
        <source>- Advanced: Processing applied twice to optimise visual rendering.</source>
        <translation>- Erweitert: Verarbeitung wird zweimal angewendet, um die visuelle Wiedergabe zu optimieren.</translation>
    </message>
</context>
<context>
    <name>OptimizationPage</name>
    <message>
        <source>The automatic card pre-loading option can be only activated if the "Card output" option in the "Card" menu is set to "Reject box".</source>
        <translation>Das automatische Vorladen der Karten kann nur aktiviert werden, wenn die Option „Kartenausgabe“ im Menü „Karte“ auf „Ausschussfach“ eingestellt ist.</translation>
    </message>
</context>
<context>
    <name>RibbonInformation</name>
    <message>
        <source>Ribbon information</source>
        <translation>Farbbandinformationen</translation>
    </message>
    <message>
        <source>Ribbon selection</source>
        <translation>Farbbandauswahl</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Ribbon choice</source>
        <translation>Farbbandwahl</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>Remaining capacity</source>
        <translation>Restkapazität</translation>
    </message>
    <message>
        <source>Ribbon automatically detected by the printer</source>
        <translation>Farbband automatisch vom Drucker erkannt</translation>
    </message>
    <message>
        <source>Ribbon defined manually by the user</source>
        <translation>Farbband manuell vom Benutzer festgelegt</translation>
    </message>
    <message>
        <source>Ribbon not detected</source>
        <translation>Farbband nicht erkannt</translation>
    </message>
</context>
<context>
    <name>RibbonSynchronization</name>
    <message>
        <source>Ribbon synchronization</source>
        <translation>Farbbandsynchronisierung</translation>
    </message>
    <message>
        <source>Automatic ribbon synchronization</source>
        <translation>Automatische Farbbandsynchronisierung</translation>
    </message>
    <message>
        <source>Disabling automatic ribbon synchronization can affect and deteriorate printing quality. However, you can reactivate the automatic sychronization of the ribbon at any time.</source>
        <translation>Das Deaktivieren der automatischen Farbbandsynchronisierung kann die Druckqualität beeinträchtigen. Sie können die automatische Farbbandsynchronisierung jedoch jederzeit wieder aktivieren.</translation>
    </message>
</context>
<context>
    <name>WiFiConfig</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiCfg_Lbl</source>
        <translation>WLAN-Konfiguration</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiFrecuency_Lbl</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiSecurity_Lbl</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiMode_Lbl</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiCanal_Lbl</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiMode_AdHocLbl</source>
        <translation>Ad-hoc</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiMode_AccessPointLbl</source>
        <translation>Access Point</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiOn_Lbl</source>
        <translation>WLAN aktiviert</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiOff_Lbl</source>
        <translation>WLAN deaktiviert</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_ApplyWiFi</source>
        <translation>WLAN-Konfiguration anwenden</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_RefreshWiFi</source>
        <translation>WLAN-Konfiguration aktualisieren</translation>
    </message>
</context>
<context>
    <name>NetworkPage</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_PanelLbl%1</source>
        <translation>Bei einer Netzwerkinstallation mit mehreren Arbeitsplätzen, die mit dem Drucker verbunden sind, wird empfohlen, %1 als minimale Installation zu installieren.</translation>
    </message>
</context>
<context>
    <name>DigitalScrambling</name>
    <message>
        <source>Data used for printing (Digital Erasing)</source>
        <translation>Für den Druck verwendete Daten (Digitales Löschen)</translation>
    </message>
    <message>
        <source>Erase the data used for the printing job</source>
        <translation>Für den Druckauftrag verwendete Daten löschen</translation>
    </message>
    <message>
        <source>Erases the data used for the print job to make sure it cannot be restored or reused.</source>
        <translation>Löscht die für den Druckauftrag verwendeten Daten, damit sie weder wiederhergestellt noch wiederverwendet werden können.</translation>
    </message>
</context>
<context>
    <name>LisquelSecurity</name>
    <message>
        <source>Data printed on the ribbon (Lisquel)</source>
        <translation>Auf das Farbband gedruckte Daten (Lisquel)</translation>
    </message>
    <message>
        <source>Hide the data printed on the ribbon</source>
        <translation>Auf das Farbband gedruckte Daten verbergen</translation>
    </message>
    <message>
        <source>Masks the data printed on the used ribbon to make it unreadable and unusable.</source>
        <translation>Maskiert die auf das verbrauchte Farbband gedruckten Daten, sodass sie unlesbar und unbrauchbar werden.</translation>
    </message>
</context>
<context>
    <name>ResolutionControlWidget</name>
    <message>
        <source>Current resolution not compatible with Lisquel</source>
        <translation>Aktuelle Auflösung nicht mit Lisquel kompatibel</translation>
    </message>
    <message>
        <source>Please note that the Lisquel feature is only compatible for 300 dpi resolution.
Activating the feature will switch the system to 300 dpi resolution.
Would you like to continue ? </source>
        <translation>Bitte beachten Sie, dass die Lisquel-Funktion nur mit einer Auflösung von 300 dpi kompatibel ist.
Beim Aktivieren der Funktion wird das System auf 300 dpi umgestellt.
Möchten Sie fortfahren? </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>MonochromeAdjustment</name>
    <message>
        <source>Monochrome hues</source>
        <translation>Monochrome Farbtöne</translation>
    </message>
    <message>
        <source>Colour design printing with monochrome ribbons: Applies a treatment that converts the colours of the image into monochrome and white shades to nuance the image's visual rendering.</source>
        <translation>Druck farbiger Designs mit monochromen Farbbändern: Wendet eine Verarbeitung an, die die Farben des Bildes in monochrome und weiße Töne umwandelt, um die visuelle Wiedergabe des Bildes abzustufen.</translation>
    </message>
    <message>
        <source>Monochrome and white</source>
        <translation>Monochrom und Weiß</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Graustufen</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Dithering</translation>
    </message>
    <message>
        <source>Clustered dithering</source>
        <translation>Cluster-Dithering</translation>
    </message>
    <message>
        <source>Black resin adjustment</source>
        <translation>Anpassung Schwarzharz</translation>
    </message>
    <message>
        <source>Printing threshold of a printable point</source>
        <translation>Druckschwelle eines druckbaren Punkts</translation>
    </message>
</context>
<context>
    <name>ShortPanels</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Printing_Colors_ShortPanelSettingsTitle</source>
        <translation>Einstellungen für kurze Panels</translation>
    </message>
    <message>
        <source>Short panels application mode</source>
        <translation>Anwendungsmodus für kurze Panels</translation>
    </message>
    <message>
        <source>Defines the application of colour panels:
- Automatic: Used to print as soon as a coloured dot is detected, even if it is not visible to the naked eye.
- Custom: Used to print from a user-defined starting dot.
- Disabled: Used to print from the start of the card.</source>
        <translation>Legt die Anwendung der Farbpanels fest:
- Automatisch: Gedruckt wird, sobald ein farbiger Punkt erkannt wird, auch wenn er mit bloßem Auge nicht sichtbar ist.
- Benutzerdefiniert: Gedruckt wird ab einem vom Benutzer festgelegten Startpunkt.
- Deaktiviert: Gedruckt wird ab dem Kartenanfang.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>First color dot</source>
        <translation>Erster Farbpunkt</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>Pixel</translation>
    </message>
</context>
<context>
    <name>UvOptimization</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisationOptionsWidget_Title</source>
        <translation>Optimierung des UV-Drucks</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisationToggle_Lbl</source>
        <translation>UV-Druck mit 2 separaten Retransferfolien optimieren</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisationToggle_Tooltip</source>
        <translation>Diese Option bietet eine bessere UV-Druckqualität (intensiveres UV), verbraucht aber mehr Retransferfolie (1 Retransferfolie ist dem Druck des F-Panels vorbehalten).</translation>
    </message>
</context>
<context>
    <name>ButtonDiagWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_BottomFanTitle</source>
        <translation>Unterer Lüfter</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_CardTransportBtn</source>
        <translation>Kartentransport</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_CardsFeederBtn</source>
        <translation>Kartenzuführung</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_FlipOverBtn</source>
        <translation>Wendemodul</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_FlipOverRollersBtn</source>
        <translation>Rollen des Wendemoduls</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_FanBtn</source>
        <translation>Lüfter</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_PrintheadFanBtn</source>
        <translation>Druckkopflüfter</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_HeatRollerBtn</source>
        <translation>Heizwalze auf und ab</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_HeaterFanTitle</source>
        <translation>Heizungslüfter</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_ManualFeederBtn</source>
        <translation>Manuelle Zuführung</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_MediumFanBtn</source>
        <translation>Mittlere Lüfter</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_RibbonRotationBrakeTitle</source>
        <translation>Folienrotationsbremse</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_RotationRibbonBtn</source>
        <translation>Farbbandrotation</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_RibbonRotationPullTitle</source>
        <translation>Folienrotationszug</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_TopFanTitle</source>
        <translation>Oberer Lüfter</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_UpAndDownBtn</source>
        <translation>Druckkopf auf und ab</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_AllSensorsBtn</source>
        <translation>Alle Sensoren</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_BlackMarkTitle</source>
        <translation>Schwarzmarke</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_UpAndDownBtn</source>
        <translation>Auf und ab</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_CardExitTitle</source>
        <translation>Kartenausgang</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_CardsFeederBtn</source>
        <translation>Kartenzuführung</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_FlipCardExitTitle</source>
        <translation>Kartenausgang nach Wenden</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_CardTransportBtn</source>
        <translation>Kartentransport</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_ClearTransportBtn</source>
        <translation>Klarfolientransport</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_ColorBtn</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_ContactPositionBtn</source>
        <translation>Position der Kontaktstation</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_CoverBtn</source>
        <translation>Abdeckung</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_FeederOpenBtn</source>
        <translation>Zuführung offen</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_FeederPositionBtn</source>
        <translation>Position der Zuführung</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_FlipOverBtn</source>
        <translation>Wendemodul</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_FullHopperBtn</source>
        <translation>Ausgabefach voll</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_LockBtn</source>
        <translation>Schlüsselschalter</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_LowCardBtn</source>
        <translation>Zuführung fast leer</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_MagPositionBtn</source>
        <translation>Position des Magnetkopfs</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_ManualFeederBtn</source>
        <translation>Manuelle Zuführung</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_RejectBoxBtn</source>
        <translation>Ausschussfach</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_RotationRibbonBtn</source>
        <translation>Farbbandrotation</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransportTitle</source>
        <translation>Kartentransport</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransport_RunBtn</source>
        <translation>Test ausführen</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsDialogWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CloseCover_ModalText</source>
        <translation>Bitte schließen Sie die Druckerabdeckung, bevor Sie den Test ausführen.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RemoveCard_ModalText</source>
        <translation>Bitte entnehmen Sie die Karten aus der Druckerzuführung und schließen Sie die Druckerabdeckung, bevor Sie den Test ausführen.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_CloseLateralDoor_ModalText</source>
        <translation>Bitte schließen Sie die Seitentür des Laminiermoduls, bevor Sie den Test ausführen.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_RemoveFilmModalText</source>
        <translation>Bitte entnehmen Sie die Laminierfolie und schließen Sie die Abdeckung des Laminiermoduls, bevor Sie den Test ausführen.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RemoveRibbon_ModalText</source>
        <translation>Bitte entnehmen Sie das Farbband und schließen Sie die Druckerabdeckung, bevor Sie den Test ausführen.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_FeedFeeder_ModalText</source>
        <translation>Bitte legen Sie Karten in die Druckerzuführung ein und schließen Sie die Druckerabdeckung, bevor Sie den Test ausführen.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RemoveCardW47_ModalText</source>
        <translation>Für eine korrekte Testausführung:
1. Beginnen Sie mit Karten in der Druckerzuführung.
2. Warten Sie, bis die LED blinkt, bevor Sie die Karten aus der Druckerzuführung entnehmen.
3. Warten Sie, bis die LED erneut blinkt, und legen Sie die Karten wieder in die Druckerzuführung ein.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_InsertClear_ModalText</source>
        <translation>Bitte setzen Sie eine Kassette mit Retransferfolie in den Drucker ein, bevor Sie den Test ausführen.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_InsertColorRibbon_ModalText</source>
        <translation>Bitte prüfen Sie, ob sich ein Farbband für Farbdruck im Drucker befindet, und schließen Sie die Druckerabdeckung, bevor Sie den Test ausführen.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_OpenCoverW47_ModalText</source>
        <translation>Für eine korrekte Testausführung:
1. Schließen Sie zuerst die Druckerabdeckung.
2. Warten Sie, bis die LED blinkt, bevor Sie die Druckerabdeckung öffnen.
3. Warten Sie, bis die LED erneut blinkt, und schließen Sie die Druckerabdeckung.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_OpenCover_ModalText</source>
        <translation>Bitte öffnen Sie die Druckerabdeckung, bevor Sie den Test ausführen.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RemoveHopperCard_ModalText</source>
        <translation>Bitte entnehmen Sie die Karten aus dem Ausgabefach, bevor Sie den Test ausführen.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_OpenCoverModalText</source>
        <translation>Bitte öffnen und schließen Sie die Abdeckung des Laminiermoduls, bevor Sie den Test ausführen.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_FeedFeeder_MinCardNumber_ModalText</source>
        <translation>Bitte legen Sie 30 Karten (PVC 30 MIL) in die Druckerzuführung ein und schließen Sie die Druckerabdeckung, bevor Sie den Test ausführen.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RejectBox_ModalText</source>
        <translation>Bitte legen Sie 15 Karten in das Ausschussfach, bevor Sie den Test ausführen.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_InsertRibbon_ModalText</source>
        <translation>Bitte prüfen Sie, ob sich ein Farbband im Drucker befindet, und schließen Sie die Druckerabdeckung, bevor Sie den Test ausführen.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransport_ModalText</source>
        <translation>Bitte vergewissern Sie sich, dass sich genügend Karten in der Zuführung befinden, bevor Sie den Test starten</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransportIfLaminator_ModalText</source>
        <translation>Wenn ein Laminiermodul angeschlossen ist, schließen Sie bitte die Seitentür des Laminiermoduls, bevor Sie den Test ausführen.</translation>
    </message>
</context>
<context>
    <name>CardTransportation</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransportTitle</source>
        <translation>Kartentransport</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransport_SpinBoxLbl</source>
        <translation>Anzahl einzulegender Karten</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransport_ToggleLbl</source>
        <translation>Test mit Wenden</translation>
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
        <translation>Sensorjustierung</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_PrinterStatusResetBtn</source>
        <translation>Druckerstatus zurücksetzen</translation>
    </message>
</context>
<context>
    <name>PowerSupplyWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_PowerSupplyTitle</source>
        <translation>Netzteil</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_PowerSupply_VoltageLbl</source>
        <translation>Spannung</translation>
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
        <translation>PRN-Dateiauswahl:</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_PageLbl</source>
        <translation>Seite</translation>
    </message>
</context>
<context>
    <name>PrnFaceViewerWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_ViewFullImageLbl</source>
        <translation>Gesamtbild anzeigen</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_ViewSplittedImageLbl</source>
        <translation>Einzelne Panels anzeigen</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_SaveImageLbl</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_SaveSelectedImageLbl</source>
        <translation>Ausgewähltes Bild speichern</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_SaveAllImageLbl</source>
        <translation>Alle Bilder speichern</translation>
    </message>
</context>
<context>
    <name>PrnRadioButton</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_ColorYMCLbl</source>
        <translation>Farbe (YMC)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_BlackLbl</source>
        <translation>Schwarz (K)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_Overlay1stPanelLbl</source>
        <translation>Overlay – 1. Panel (O)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_Overlay2ndPanelLbl</source>
        <translation>Overlay – 2. Panel (O)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_UVLbl</source>
        <translation>UV (F)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_NoTransferAreasLbl</source>
        <translation>Bereiche ohne Transfer (I)</translation>
    </message>
</context>
<context>
    <name>OffsetSpinBox</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_StartPositionX_SpinBoxLbl</source>
        <translation>Druckstartposition</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_StartPositionY_SpinBoxLbl</source>
        <translation>Druckstartposition</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_NbrHorizontalLines_SpinBoxLbl</source>
        <translation>Anzahl horizontaler Linien</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_NbrVerticalLines_SpinBoxLbl</source>
        <translation>Anzahl vertikaler Linien</translation>
    </message>
</context>
<context>
    <name>PrintTestsCard</name>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCardsTitle</source>
        <translation>Testkarten</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_GraphicalTestCardLbl</source>
        <translation>Grafische Testkarte</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_TechnicalTestCardLbl</source>
        <translation>Technische Testkarte</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_PrintBtn</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_CopiesLbl</source>
        <translation>Kopien</translation>
    </message>
</context>
<context>
    <name>SparedAreasWidget</name>
    <message>
        <source>Models to apply for spared areas</source>
        <translation>Vorlagen für ausgesparte Bereiche</translation>
    </message>
    <message>
        <source>Customization of the areas to be spared for overlay application</source>
        <translation>Anpassung der beim Overlay auszusparenden Bereiche</translation>
    </message>
    <message>
        <source>Definition of no-transfer areas</source>
        <translation>Festlegung der Bereiche ohne Transfer</translation>
    </message>
    <message>
        <source>Customization of no transfer areas</source>
        <translation>Anpassung der Bereiche ohne Transfer</translation>
    </message>
    <message>
        <source>No areas</source>
        <translation>Keine Bereiche</translation>
    </message>
    <message>
        <source>Magnetic band</source>
        <translation>Magnetstreifen</translation>
    </message>
    <message>
        <source>Smart card (AFNOR)</source>
        <translation>Chipkarte (AFNOR)</translation>
    </message>
    <message>
        <source>Smart card (ISO)</source>
        <translation>Chipkarte (ISO)</translation>
    </message>
    <message>
        <source>Custom areas</source>
        <translation>Eigene Bereiche</translation>
    </message>
</context>
<context>
    <name>NoTransferAreas</name>
    <message>
        <source>No transfer areas</source>
        <translation>Bereiche ohne Transfer</translation>
    </message>
</context>
<context>
    <name>FilmInformation</name>
    <message>
        <source>Retransfer film information</source>
        <translation>Informationen zur Retransferfolie</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>Remaining capacity</source>
        <translation>Restkapazität</translation>
    </message>
    <message>
        <source>Film not detected</source>
        <translation>Folie nicht erkannt</translation>
    </message>
</context>
<context>
    <name>RetransferHeating</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Retransfer_RetransferOptimization</source>
        <translation>Retransfer-Optimierung</translation>
    </message>
    <message>
        <source>Hold-to-heat time before standby</source>
        <translation>Wärmehaltezeit des Retransfers vor Standby</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
</context>
<context>
    <name>DualDeposite</name>
    <message>
        <source>Use of retransfer films</source>
        <translation>Doppelter Auftrag der Retransferfolie</translation>
    </message>
    <message>
        <source>This option allows to apply 2 retransfer films to increase the card's durability, but consumes more retransfer films (option available depending on ribbon types used).</source>
        <translation>Mit dieser Option werden 2 Retransferfolien aufgetragen, um die Haltbarkeit der Karte zu erhöhen; dabei wird mehr Retransferfolie verbraucht (je nach verwendetem Farbbandtyp verfügbar).</translation>
    </message>
    <message>
        <source>Apply 2 retransfer films to the card to increase durability</source>
        <translation>2 Retransferfolien auf die Karte auftragen, um die Haltbarkeit zu erhöhen</translation>
    </message>
</context>
<context>
    <name>RetransfertSettings</name>
    <message>
        <source>Card type &amp; retransfer configuration</source>
        <translation>Kartentyp und Retransfer-Konfiguration</translation>
    </message>
    <message>
        <source>Card type</source>
        <translation>Kartentyp</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Geschw. (Vorderseite)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geschw. (Rückseite)</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Save as new configuration ...</source>
        <translation>Als neue Konfiguration speichern ...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>EmptyOkCancelButton</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>RTCustomNameEdit</name>
    <message>
        <source>Card type</source>
        <translation>Kartentyp</translation>
    </message>
    <message>
        <source>Invalid Name</source>
        <translation>Ungültiger Name</translation>
    </message>
</context>
<context>
    <name>ConfirmDeleteCustomRT</name>
    <message>
        <source>Confirm custom card type deletion?</source>
        <translation>Löschen des benutzerdefinierten Kartentyps bestätigen?</translation>
    </message>
</context>
<context>
    <name>RTCustomProfilsMax</name>
    <message>
        <source>The maximum number of custom profiles has been reached. Please delete or modify an existing profile.</source>
        <translation>Die Höchstzahl benutzerdefinierter Profile ist erreicht. Bitte löschen oder ändern Sie ein vorhandenes Profil.</translation>
    </message>
</context>
<context>
    <name>RewritePrintingMode</name>
    <message>
        <source>Rewrite printing mode</source>
        <translation>Rewrite-Druckmodus</translation>
    </message>
    <message>
        <source>Write only</source>
        <translation>Nur schreiben</translation>
    </message>
    <message>
        <source>Erase/Write</source>
        <translation>Löschen/Schreiben</translation>
    </message>
</context>
<context>
    <name>RewriteSpeedTemp</name>
    <message>
        <source>Speed and temperature</source>
        <translation>Geschwindigkeit und Temperatur</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Erasure</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>RewritableAreas</name>
    <message>
        <source>Rewritable areas</source>
        <translation>Wiederbeschreibbare Bereiche</translation>
    </message>
    <message>
        <source>Rewritable areas choice</source>
        <translation>Auswahl der wiederbeschreibbaren Bereiche</translation>
    </message>
    <message>
        <source>Entire surface</source>
        <translation>Gesamte Fläche</translation>
    </message>
    <message>
        <source>Customized areas</source>
        <translation>Eigene Bereiche</translation>
    </message>
    <message>
        <source>Customized rewritable areas</source>
        <translation>Eigene wiederbeschreibbare Bereiche</translation>
    </message>
</context>
<context>
    <name>LaminationInfo</name>
    <message>
        <source>Information</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>Farbband</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Overlay</translation>
    </message>
    <message>
        <source>Lamination film</source>
        <translation>Laminierfolie</translation>
    </message>
    <message>
        <source>Apply the first patch on the front side</source>
        <translation>Ersten Patch auf der Vorderseite anbringen</translation>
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
        <translation>Links zu weiteren Funktionen des Laminiermoduls</translation>
    </message>
    <message>
        <source>Cleaning wizard</source>
        <translation>Reinigungsassistent</translation>
    </message>
    <message>
        <source>Laminating wizard only</source>
        <translation>Assistent „Nur laminieren“</translation>
    </message>
    <message>
        <source>Firmware update wizard</source>
        <translation>Assistent für die Firmware-Aktualisierung</translation>
    </message>
</context>
<context>
    <name>LaminationParameters</name>
    <message>
        <source>Lamination parameters</source>
        <translation>Laminierparameter</translation>
    </message>
    <message>
        <source>Film position</source>
        <translation>Folienposition</translation>
    </message>
    <message>
        <source>Parallel mode</source>
        <translation>Parallelmodus</translation>
    </message>
    <message>
        <source>Parallel mode can be used when a printer and a lamination module are connected to each other. A new card is printed as soon as the previous one is fed into the lamination module, optimising production, particularly when printing card batches.</source>
        <translation>Der Parallelmodus kann verwendet werden, wenn Drucker und Laminiermodul miteinander verbunden sind. Eine neue Karte wird gedruckt, sobald die vorherige in das Laminiermodul eingezogen wurde. Das optimiert die Produktion, besonders beim Drucken von Kartenstapeln.</translation>
    </message>
    <message>
        <source>Enable parallel mode</source>
        <translation>Parallelmodus aktivieren</translation>
    </message>
</context>
<context>
    <name>LaminationSettings</name>
    <message>
        <source>Lamination settings</source>
        <translation>Laminiereinstellungen</translation>
    </message>
    <message>
        <source>Card type</source>
        <translation>Kartentyp</translation>
    </message>
    <message>
        <source>Lamination mode</source>
        <translation>Laminiermodus</translation>
    </message>
    <message>
        <source>Save as new configuration ...</source>
        <translation>Als neue Konfiguration speichern ...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Speed and temperature</source>
        <translation>Geschwindigkeit und Temperatur</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Vorderseite</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Rückseite</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>No lamination</source>
        <translation>Keine Laminierung</translation>
    </message>
    <message>
        <source>Front side lamination</source>
        <translation>Laminierung Vorderseite</translation>
    </message>
    <message>
        <source>Front side lamination + flip</source>
        <translation>Laminierung Vorderseite + Wenden</translation>
    </message>
    <message>
        <source>Back side lamination</source>
        <translation>Laminierung Rückseite</translation>
    </message>
    <message>
        <source>Back side lamination + flip</source>
        <translation>Laminierung Rückseite + Wenden</translation>
    </message>
    <message>
        <source>Front side + back side lamination</source>
        <translation>Laminierung Vorderseite + Rückseite</translation>
    </message>
    <message>
        <source>Back side + front side lamination</source>
        <translation>Laminierung Rückseite + Vorderseite</translation>
    </message>
</context>
<context>
    <name>LaminationEdit</name>
    <message>
        <source>Card type</source>
        <translation>Kartentyp</translation>
    </message>
</context>
<context>
    <name>OverlayContrast</name>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Overlay contrast</source>
        <translation>Overlay-Kontrast</translation>
    </message>
</context>
<context>
    <name>OverlayApplication</name>
    <message>
        <source>Overlay application</source>
        <translation>Overlay-Auftrag</translation>
    </message>
    <message>
        <source>Overlay application areas and/or effects to be applied</source>
        <translation>Bereiche und/oder Effekte für den Overlay-Auftrag</translation>
    </message>
    <message>
        <source>No overlay</source>
        <translation>Kein Overlay</translation>
    </message>
    <message>
        <source>Entire surface</source>
        <translation>Gesamte Fläche</translation>
    </message>
    <message>
        <source>Areas to be spared</source>
        <translation>Auszusparende Bereiche</translation>
    </message>
    <message>
        <source>UV effect</source>
        <translation>UV-Effekt</translation>
    </message>
    <message>
        <source>Defines the application of the overlay (protective layer) to the card:</source>
        <translation>Legt den Auftrag des Overlays (Schutzschicht) auf die Karte fest:</translation>
    </message>
    <message>
        <source>- No overlay: No protective overlay is applied to the card (faster card wear).</source>
        <translation>- Kein Overlay: Es wird kein schützendes Overlay auf die Karte aufgetragen (schnellere Abnutzung der Karte).</translation>
    </message>
    <message>
        <source>- Entire surface: Overlay applied to the entire surface of the card.</source>
        <translation>- Gesamte Fläche: Overlay wird auf die gesamte Fläche der Karte aufgetragen.</translation>
    </message>
    <message>
        <source>- Areas to be spared: Overlay applied to the card, except on areas to be spared.</source>
        <translation>- Auszusparende Bereiche: Overlay wird auf die Karte aufgetragen, außer auf den auszusparenden Bereichen.</translation>
    </message>
    <message>
        <source>- UV effect: Overlay applied to the card, except on areas defined to produce a UV effect.</source>
        <translation>- UV-Effekt: Overlay wird auf die Karte aufgetragen, außer auf den für einen UV-Effekt festgelegten Bereichen.</translation>
    </message>
</context>
<context>
    <name>MagTrackSettings</name>
    <message>
        <source>Tracks settings</source>
        <translation>Spureinstellungen</translation>
    </message>
    <message>
        <source>Automatic detection of encoding formats</source>
        <translation>Automatische Erkennung der Codierformate</translation>
    </message>
    <message>
        <source>Track 1</source>
        <translation>Spur 1</translation>
    </message>
    <message>
        <source>Track 2</source>
        <translation>Spur 2</translation>
    </message>
    <message>
        <source>Track 3</source>
        <translation>Spur 3</translation>
    </message>
</context>
<context>
    <name>Coercivity</name>
    <message>
        <source>Coercivity</source>
        <translation>Koerzitivkraft</translation>
    </message>
    <message>
        <source>Last used configuration</source>
        <translation>Zuletzt verwendete Konfiguration</translation>
    </message>
    <message>
        <source>LoCo (Low Coercivity)</source>
        <translation>LoCo (niedrige Koerzitivkraft)</translation>
    </message>
    <message>
        <source>HiCo (High Coercivity)</source>
        <translation>HiCo (hohe Koerzitivkraft)</translation>
    </message>
</context>
<context>
    <name>ReadWriteToolPanel</name>
    <message>
        <source>This wizard allows to erase rewritable cards (Rewrite) in order for example to perform tests or erase a batch of rewritable cards. The settings used by the wizard are those defined in the Rewrite settings menu.</source>
        <translation>Mit diesem Assistenten können Sie wiederbeschreibbare Karten (Rewrite) löschen, z. B. um Tests durchzuführen oder einen Stapel wiederbeschreibbarer Karten zu löschen. Der Assistent verwendet die im Menü „Rewrite-Einstellungen“ festgelegten Einstellungen.</translation>
    </message>
    <message>
        <source>Start the Rewrite erasing wizard</source>
        <translation>Rewrite-Löschassistent starten</translation>
    </message>
</context>
<context>
    <name>LaminationToolPanel</name>
    <message>
        <source>This wizard allows to laminate cards without printing them (in order for example to perform tests or print a batch of pre-printed cards). The settings used by the wizard are those defined in the lamination settings menu.</source>
        <translation>Mit diesem Assistenten können Sie Karten laminieren, ohne sie zu bedrucken (z. B. um Tests durchzuführen oder einen Stapel vorbedruckter Karten zu laminieren). Der Assistent verwendet die im Menü „Laminiereinstellungen“ festgelegten Einstellungen.</translation>
    </message>
    <message>
        <source>Start the lamination-only wizard</source>
        <translation>Assistenten „Nur laminieren“ starten</translation>
    </message>
</context>
<context>
    <name>ScanOnlyToolPanel</name>
    <message>
        <source>This wizard allows you to scan pre-printed cards, for example to scan and save images from a batch of pre-printed cards. By default, the settings used by the wizard are those defined in the scanner settings menu</source>
        <translation>Mit diesem Assistenten können Sie vorbedruckte Karten scannen, z. B. um Bilder eines Stapels vorbedruckter Karten zu scannen und zu speichern. Standardmäßig verwendet der Assistent die im Menü „Scannereinstellungen“ festgelegten Einstellungen.</translation>
    </message>
    <message>
        <source>Start the scanning wizard</source>
        <translation>Scan-Assistenten starten</translation>
    </message>
</context>
<context>
    <name>HoloToolPanel</name>
    <message>
        <source>QVL2_Manager_Tools_WizardHoloLaunch_Text</source>
        <translation>Mit diesem Assistenten können Sie einem Stapel vorbedruckter Karten Hologramme hinzufügen, indem ein Lack auf die Karte aufgetragen wird (ohne Laminiermodul).
Durch integrierte Sicherheitsmerkmale wird die Karte so vor Fälschungsversuchen geschützt.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tools_WizardHoloLaunch_Button</source>
        <translation>Assistenten für holografischen Druck starten</translation>
    </message>
</context>
<context>
    <name>LaminationPage</name>
    <message>
        <source>Lamination module 1</source>
        <translation>Laminiermodul 1</translation>
    </message>
    <message>
        <source>Lamination module 2</source>
        <translation>Laminiermodul 2</translation>
    </message>
</context>
<context>
    <name>AutomaticUpdateDialogWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installieren</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>Software-Aktualisierungen</translation>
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
        <translation>%1 Karten</translation>
    </message>
    <message>
        <source>Advanced cleaning</source>
        <translation>Erweiterte Reinigung</translation>
    </message>
    <message>
        <source>Next cleaning in</source>
        <translation>Nächste Reinigung in</translation>
    </message>
    <message>
        <source>Total cards printed:</source>
        <translation>Gedruckte Karten gesamt:</translation>
    </message>
</context>
<context>
    <name>ColorAdjustment</name>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
</context>
<context>
    <name>CustomTextOptions</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
</context>
<context>
    <name>GenericHelpPage</name>
    <message>
        <source>Cleaning</source>
        <translation>Reinigung</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Documentation and videos</source>
        <translation>Dokumentation und Videos</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Ereignisprotokoll</translation>
    </message>
    <message>
        <source>Print head replacement</source>
        <translation>Druckkopfwechsel</translation>
    </message>
    <message>
        <source>Software versions</source>
        <translation>Softwareversionen</translation>
    </message>
</context>
<context>
    <name>KitShowcase</name>
    <message>
        <source>Back</source>
        <translation>Rückseite</translation>
    </message>
    <message>
        <source>Card output</source>
        <translation>Kartenausgabe</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Vorderseite</translation>
    </message>
</context>
<context>
    <name>LaminatinonProductInfo</name>
    <message>
        <source>Remaining capacity</source>
        <translation>Restkapazität</translation>
    </message>
</context>
<context>
    <name>Lamination1Settings</name>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
</context>
<context>
    <name>LaminatorCleaning</name>
    <message>
        <source>%1 cards</source>
        <translation>%1 Karten</translation>
    </message>
    <message>
        <source>Next cleaning in</source>
        <translation>Nächste Reinigung in</translation>
    </message>
</context>
<context>
    <name>MagTrackSettings</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsDialogWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsTab</name>
    <message>
        <source>Lamination module 1</source>
        <translation>Laminiermodul 1</translation>
    </message>
    <message>
        <source>Lamination module 2</source>
        <translation>Laminiermodul 2</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
</context>
<context>
    <name>MoreInfosWidget</name>
    <message>
        <source>Cleaning</source>
        <translation>Reinigung</translation>
    </message>
</context>
<context>
    <name>NetworkWidget</name>
    <message>
        <source>Network installation</source>
        <translation>Netzwerkinstallation</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to install your printer on the network</source>
        <translation>Dieser Assistent führt Sie Schritt für Schritt durch die Installation Ihres Druckers im Netzwerk</translation>
    </message>
</context>
<context>
    <name>NuvProgressWidget</name>
    <message>
        <source>Printing in progress, please wait.</source>
        <translation>Druck läuft, bitte warten.</translation>
    </message>
    <message>
        <source>Processing in progress, please wait.</source>
        <translation>Verarbeitung läuft, bitte warten.</translation>
    </message>
</context>
<context>
    <name>NuvToolTipBubbleWidget</name>
    <message>
        <source>- Advanced: Pre-processing applied twice to optimise visual results.</source>
        <translation>- Erweitert: Vorverarbeitung wird zweimal angewendet, um das visuelle Ergebnis zu optimieren.</translation>
    </message>
    <message>
        <source>- Advanced: Processing applied twice to optimise visual rendering.</source>
        <translation>- Erweitert: Verarbeitung wird zweimal angewendet, um die visuelle Wiedergabe zu optimieren.</translation>
    </message>
    <message>
        <source>- Areas to be spared: Overlay applied to the card, except on areas to be spared.</source>
        <translation>- Auszusparende Bereiche: Overlay wird auf die Karte aufgetragen, außer auf den auszusparenden Bereichen.</translation>
    </message>
    <message>
        <source>- Entire surface: Overlay applied to the entire surface of the card.</source>
        <translation>- Gesamte Fläche: Overlay wird auf die gesamte Fläche der Karte aufgetragen.</translation>
    </message>
    <message>
        <source>- No overlay: No protective overlay is applied to the card (faster card wear).</source>
        <translation>- Kein Overlay: Es wird kein schützendes Overlay auf die Karte aufgetragen (schnellere Abnutzung der Karte).</translation>
    </message>
    <message>
        <source>- None: No pre-processing applied.</source>
        <translation>- Keine: Es wird keine Vorverarbeitung angewendet.</translation>
    </message>
    <message>
        <source>- None: No processing applied.</source>
        <translation>- Keine: Es wird keine Verarbeitung angewendet.</translation>
    </message>
    <message>
        <source>- Standard: Pre-processing applied once.</source>
        <translation>- Standard: Vorverarbeitung wird einmal angewendet.</translation>
    </message>
    <message>
        <source>- Standard: Processing applied once.</source>
        <translation>- Standard: Verarbeitung wird einmal angewendet.</translation>
    </message>
    <message>
        <source>- UV effect: Overlay applied to the card, except on areas defined to produce a UV effect.</source>
        <translation>- UV-Effekt: Overlay wird auf die Karte aufgetragen, außer auf den für einen UV-Effekt festgelegten Bereichen.</translation>
    </message>
    <message>
        <source>Applies pre-processing to the image (before extracting black dots) to improve image sharpness:</source>
        <translation>Wendet eine Vorverarbeitung auf das Bild an (vor dem Extrahieren der schwarzen Punkte), um die Bildschärfe zu verbessern:</translation>
    </message>
    <message>
        <source>Applies processing to the image (after extracting black dots) to improve image sharpness:</source>
        <translation>Wendet eine Verarbeitung auf das Bild an (nach dem Extrahieren der schwarzen Punkte), um die Bildschärfe zu verbessern:</translation>
    </message>
    <message>
        <source>Colour design printing with monochrome ribbons: Applies a treatment that converts the colours of the image into monochrome and white shades to nuance the image's visual rendering.</source>
        <translation>Druck farbiger Designs mit monochromen Farbbändern: Wendet eine Verarbeitung an, die die Farben des Bildes in monochrome und weiße Töne umwandelt, um die visuelle Wiedergabe des Bildes abzustufen.</translation>
    </message>
    <message>
        <source>Defines the application of colour panels:
- Automatic: Used to print as soon as a coloured dot is detected, even if it is not visible to the naked eye.
- Custom: Used to print from a user-defined starting dot.
- Disabled: Used to print from the start of the card.</source>
        <translation>Legt die Anwendung der Farbpanels fest:
- Automatisch: Gedruckt wird, sobald ein farbiger Punkt erkannt wird, auch wenn er mit bloßem Auge nicht sichtbar ist.
- Benutzerdefiniert: Gedruckt wird ab einem vom Benutzer festgelegten Startpunkt.
- Deaktiviert: Gedruckt wird ab dem Kartenanfang.</translation>
    </message>
    <message>
        <source>Defines the application of the overlay (protective layer) to the card:</source>
        <translation>Legt den Auftrag des Overlays (Schutzschicht) auf die Karte fest:</translation>
    </message>
    <message>
        <source>Defines the required printing resolution.
A high resolution provides superior printing quality but can slow down printing speed.</source>
        <translation>Legt die gewünschte Druckauflösung fest.
Eine hohe Auflösung bietet eine bessere Druckqualität, kann aber die Druckgeschwindigkeit verringern.</translation>
    </message>
    <message>
        <source>Erases the data used for the print job to make sure it cannot be restored or reused.</source>
        <translation>Löscht die für den Druckauftrag verwendeten Daten, damit sie weder wiederhergestellt noch wiederverwendet werden können.</translation>
    </message>
    <message>
        <source>For all printers.
Note: for wireless printers, Wi-Fi configuration must be carried out beforehand.</source>
        <translation>Für alle Drucker.
Hinweis: Bei Druckern mit WLAN muss die WLAN-Konfiguration zuvor durchgeführt werden.</translation>
    </message>
    <message>
        <source>Masks the data printed on the used ribbon to make it unreadable and unusable.</source>
        <translation>Maskiert die auf das verbrauchte Farbband gedruckten Daten, sodass sie unlesbar und unbrauchbar werden.</translation>
    </message>
    <message>
        <source>Note: 1200 dpi is only available for monochrome printing.</source>
        <translation>Hinweis: 1200 dpi ist nur für monochromen Druck verfügbar.</translation>
    </message>
    <message>
        <source>Only for printers equipped with a Wi-Fi module:
- Step 1: Configuration of Wi-Fi settings.
- Step 2: Fixed IP or DHCP network installation</source>
        <translation>Nur für Drucker mit WLAN-Modul:
- Schritt 1: Konfiguration der WLAN-Einstellungen.
- Schritt 2: Netzwerkinstallation mit fester IP oder DHCP</translation>
    </message>
    <message>
        <source>Optimises card production flow:
- Standard: Good balance between printing time and quality (default setting).
- Fast: Reduced and optimised printing time, but potential impact on printing quality.</source>
        <translation>Optimiert den Kartenproduktionsfluss:
- Standard: Gutes Gleichgewicht zwischen Druckzeit und Qualität (Standardeinstellung).
- Schnell: Verkürzte und optimierte Druckzeit, aber mögliche Auswirkungen auf die Druckqualität.</translation>
    </message>
    <message>
        <source>Optimises printing time by adjusting print speed (monochrome ribbons only).</source>
        <translation>Optimiert die Druckzeit durch Anpassen der Druckgeschwindigkeit (nur monochrome Farbbänder).</translation>
    </message>
    <message>
        <source>Optimises printing time by pre-loading cards in the printer once the previous one is printed.</source>
        <translation>Optimiert die Druckzeit, indem Karten in den Drucker vorgeladen werden, sobald die vorherige gedruckt ist.</translation>
    </message>
    <message>
        <source>Parallel mode can be used when a printer and a lamination module are connected to each other. A new card is printed as soon as the previous one is fed into the lamination module, optimising production, particularly when printing card batches.</source>
        <translation>Der Parallelmodus kann verwendet werden, wenn Drucker und Laminiermodul miteinander verbunden sind. Eine neue Karte wird gedruckt, sobald die vorherige in das Laminiermodul eingezogen wurde. Das optimiert die Produktion, besonders beim Drucken von Kartenstapeln.</translation>
    </message>
    <message>
        <source>This mode considerably reduces the printer's energy consumption. For the next print job, press the printer's ON/OFF button to restart it.</source>
        <translation>Dieser Modus senkt den Energieverbrauch des Druckers erheblich. Drücken Sie für den nächsten Druckauftrag die Ein/Aus-Taste des Druckers, um ihn neu zu starten.</translation>
    </message>
    <message>
        <source>This mode keeps the printer active in low-power mode and automatically restarts it for the next print job.</source>
        <translation>In diesem Modus bleibt der Drucker im Energiesparbetrieb aktiv und startet beim nächsten Druckauftrag automatisch neu.</translation>
    </message>
    <message>
        <source>This option allows to apply 2 retransfer films to increase the card's durability, but consumes more retransfer films (option available depending on ribbon types used).</source>
        <translation>Mit dieser Option werden 2 Retransferfolien aufgetragen, um die Haltbarkeit der Karte zu erhöhen; dabei wird mehr Retransferfolie verbraucht (je nach verwendetem Farbbandtyp verfügbar).</translation>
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
        <translation>Mich zur Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Log out and log back in</source>
        <translation>Abmelden und wieder anmelden</translation>
    </message>
    <message>
        <source>The group counts from the next login: log out and log back in, then start the manager again.</source>
        <translation>Die Gruppe gilt ab der nächsten Anmeldung: Melden Sie sich ab und wieder an und starten Sie dann den Manager erneut.</translation>
    </message>
    <message>
        <source>The user %1 is now in the group %2.</source>
        <translation>Der Benutzer %1 ist jetzt in der Gruppe %2.</translation>
    </message>
</context>
<context>
    <name>PopUp</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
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
        <translation>Jetzt</translation>
    </message>
</context>
<context>
    <name>PreparePrinterWiFi</name>
    <message>
        <source>Make sure that the printer is switched on before starting this wizard.</source>
        <translation>Vergewissern Sie sich, dass der Drucker eingeschaltet ist, bevor Sie diesen Assistenten starten.</translation>
    </message>
</context>
<context>
    <name>PrinterProductInfoPage</name>
    <message>
        <source>Lamination module 1</source>
        <translation>Laminiermodul 1</translation>
    </message>
    <message>
        <source>Lamination module 2</source>
        <translation>Laminiermodul 2</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Retransfer film</source>
        <translation>Retransferfolie</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>Farbband</translation>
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
        <translation>Mechanische / elektromechanische Verriegelung</translation>
    </message>
    <message>
        <source>Printer model</source>
        <translation>Druckermodell</translation>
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
        <translation>Restkapazität</translation>
    </message>
    <message>
        <source>Ribbon not detected</source>
        <translation>Farbband nicht erkannt</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
</context>
<context>
    <name>SettingsCentralWidget</name>
    <message>
        <source>Card</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Lamination</source>
        <translation>Laminierung</translation>
    </message>
    <message>
        <source>Lamination module</source>
        <translation>Laminiermodul</translation>
    </message>
    <message>
        <source>Magnetic</source>
        <translation>Magnetcodierung</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Overlay</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Resolution and Speed</source>
        <translation>Auflösung und Geschwindigkeit</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Rewrite</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>Farbband</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicherheit</translation>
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
        <translation>Software-Aktualisierungen</translation>
    </message>
    <message>
        <source>Your system is up-to-date.</source>
        <translation>Ihr System ist auf dem neuesten Stand.</translation>
    </message>
</context>
<context>
    <name>UpdatePopUp</name>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>VideosWidget</name>
    <message>
        <source>Advanced cleaning</source>
        <translation>Erweiterte Reinigung</translation>
    </message>
</context>
<context>
    <name>WarnDialogWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>wizardtest::TestStep</name>
    <message>
        <source>Do not disconnect the USB or power cable from the printer during the operation</source>
        <translation>Trennen Sie während des Vorgangs weder das USB- noch das Netzkabel vom Drucker</translation>
    </message>
</context>
<context>
    <name>BlackAdjustment</name>
    <message>
        <source>Allows you to define how black items are printed:
- Composite black (YMC panels): All black items (outside custom areas) are printed by combining the yellow, magenta and cyan panels.
- Real black (K panel): All black items (outside custom areas) are printed with the black panel.</source>
        <translation>Legt fest, wie schwarze Elemente gedruckt werden:
- Kompositschwarz (YMC-Panels): Alle schwarzen Elemente (außerhalb eigener Bereiche) werden durch Kombination der Panels Gelb, Magenta und Cyan gedruckt.
- Echtes Schwarz (K-Panel): Alle schwarzen Elemente (außerhalb eigener Bereiche) werden mit dem schwarzen Panel gedruckt.</translation>
    </message>
    <message>
        <source>Black elements printing</source>
        <translation>Druck schwarzer Elemente</translation>
    </message>
    <message>
        <source>Composite black (YMC panels)</source>
        <translation>Kompositschwarz (YMC-Panels)</translation>
    </message>
    <message>
        <source>Real black (K panel)</source>
        <translation>Echtes Schwarz (K-Panel)</translation>
    </message>
</context>
<context>
    <name>NuvToolTipBubbleWidget</name>
    <message>
        <source>Allows you to define how black items are printed:
- Composite black (YMC panels): All black items (outside custom areas) are printed by combining the yellow, magenta and cyan panels.
- Real black (K panel): All black items (outside custom areas) are printed with the black panel.</source>
        <translation>Legt fest, wie schwarze Elemente gedruckt werden:
- Kompositschwarz (YMC-Panels): Alle schwarzen Elemente (außerhalb eigener Bereiche) werden durch Kombination der Panels Gelb, Magenta und Cyan gedruckt.
- Echtes Schwarz (K-Panel): Alle schwarzen Elemente (außerhalb eigener Bereiche) werden mit dem schwarzen Panel gedruckt.</translation>
    </message>
    <message>
        <source>Advanced cleaning is recommended to thoroughly clean all transport rollers.</source>
        <translation>Eine erweiterte Reinigung wird empfohlen, um alle Transportrollen gründlich zu reinigen.</translation>
    </message>
    <message>
        <source>Regular cleaning ensures optimal print quality and preserves the printer's warranty.</source>
        <translation>Regelmäßige Reinigung garantiert eine optimale Druckqualität und erhält die Garantie des Druckers.</translation>
    </message>
    <message>
        <source>Regular cleaning ensures optimal print quality.</source>
        <translation>Regelmäßige Reinigung garantiert eine optimale Druckqualität.</translation>
    </message>
    <message>
        <source>The lamination module must be cleaned at every advanced cleaning of the printer (approximately every 5000 cards).</source>
        <translation>Das Laminiermodul muss bei jeder erweiterten Reinigung des Druckers gereinigt werden (etwa alle 5000 Karten).</translation>
    </message>
    <message>
        <source>0 keeps it awake.</source>
        <translation>Bei 0 wechselt der Drucker nie in den Ruhemodus.</translation>
    </message>
    <message>
        <source>Disabling automatic ribbon synchronization can affect and deteriorate printing quality. However, you can reactivate the automatic sychronization of the ribbon at any time.</source>
        <translation>Das Deaktivieren der automatischen Farbbandsynchronisierung kann die Druckqualität beeinträchtigen. Sie können die automatische Farbbandsynchronisierung jedoch jederzeit wieder aktivieren.</translation>
    </message>
    <message>
        <source>Minutes without a job before the printer sleeps.</source>
        <translation>Minuten ohne Druckauftrag, bis der Drucker in den Ruhemodus wechselt.</translation>
    </message>
</context>
<context>
    <name>CardSize</name>
    <message>
        <source>Long card 120 x 50 mm</source>
        <translation>Lange Karte 120 x 50 mm</translation>
    </message>
    <message>
        <source>Long card 150 x 50 mm</source>
        <translation>Lange Karte 150 x 50 mm</translation>
    </message>
</context>
<context>
    <name>CentralWidget</name>
    <message>
        <source>Add a printer</source>
        <translation>Drucker hinzufügen</translation>
    </message>
    <message>
        <source>Connect your printer to a USB port</source>
        <translation>Schließen Sie Ihren Drucker an einen USB-Anschluss an</translation>
    </message>
</context>
<context>
    <name>CleaningWidget</name>
    <message>
        <source>Advanced cleaning is recommended to thoroughly clean all transport rollers.</source>
        <translation>Eine erweiterte Reinigung wird empfohlen, um alle Transportrollen gründlich zu reinigen.</translation>
    </message>
    <message>
        <source>Cleaning cycle not respected and not in accordance with the manufacturer's warranty</source>
        <translation>Reinigungszyklus nicht eingehalten, nicht gemäß Herstellergarantie</translation>
    </message>
    <message>
        <source>Cleaning cycle respected and in accordance with the manufacturer's warranty</source>
        <translation>Reinigungszyklus eingehalten, gemäß Herstellergarantie</translation>
    </message>
    <message>
        <source>Number of cleanings performed: %1</source>
        <translation>Anzahl durchgeführter Reinigungen: %1</translation>
    </message>
    <message>
        <source>Regular cleaning</source>
        <translation>Regelmäßige Reinigung</translation>
    </message>
    <message>
        <source>Regular cleaning ensures optimal print quality and preserves the printer's warranty.</source>
        <translation>Regelmäßige Reinigung garantiert eine optimale Druckqualität und erhält die Garantie des Druckers.</translation>
    </message>
    <message>
        <source>Regular cleaning ensures optimal print quality.</source>
        <translation>Regelmäßige Reinigung garantiert eine optimale Druckqualität.</translation>
    </message>
    <message>
        <source>Start cleaning</source>
        <translation>Reinigung starten</translation>
    </message>
    <message>
        <source>View the cleaning assistance video</source>
        <translation>Anleitungsvideo zur Reinigung ansehen</translation>
    </message>
</context>
<context>
    <name>LaminatorCleaning</name>
    <message>
        <source>Number of cleanings performed: %1</source>
        <translation>Anzahl durchgeführter Reinigungen: %1</translation>
    </message>
    <message>
        <source>Start cleaning</source>
        <translation>Reinigung starten</translation>
    </message>
    <message>
        <source>The lamination module must be cleaned at every advanced cleaning of the printer (approximately every 5000 cards).</source>
        <translation>Das Laminiermodul muss bei jeder erweiterten Reinigung des Druckers gereinigt werden (etwa alle 5000 Karten).</translation>
    </message>
</context>
<context>
    <name>VideosWidget</name>
    <message>
        <source>Regular cleaning</source>
        <translation>Regelmäßige Reinigung</translation>
    </message>
    <message>
        <source>LCD usage</source>
        <translation>LCD-Bedienung</translation>
    </message>
    <message>
        <source>Other videos</source>
        <translation>Weitere Videos</translation>
    </message>
    <message>
        <source>Ribbons / Cards installation</source>
        <translation>Farbbänder / Karten einlegen</translation>
    </message>
</context>
<context>
    <name>ColorAdjustment</name>
    <message>
        <source>Adjusting the settings per panel</source>
        <translation>Einstellungen je Panel anpassen</translation>
    </message>
    <message>
        <source>Cyan (C)</source>
        <translation>Cyan (C)</translation>
    </message>
    <message>
        <source>Global (YMC)</source>
        <translation>Gesamt (YMC)</translation>
    </message>
    <message>
        <source>Magenta (M)</source>
        <translation>Magenta (M)</translation>
    </message>
    <message>
        <source>Yellow (Y)</source>
        <translation>Gelb (Y)</translation>
    </message>
</context>
<context>
    <name>CustomTextOptions</name>
    <message>
        <source>Custom text</source>
        <translation>Eigener Text</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
</context>
<context>
    <name>DocumentationWidget</name>
    <message>
        <source>Consumables</source>
        <translation>Verbrauchsmaterial</translation>
    </message>
    <message>
        <source>Documents and manuals</source>
        <translation>Dokumente und Handbücher</translation>
    </message>
    <message>
        <source>Quick Start Guide</source>
        <translation>Kurzanleitung</translation>
    </message>
</context>
<context>
    <name>InstallWizardPage</name>
    <message>
        <source>%1 cannot be installed with this version of the manager.</source>
        <translation>%1 kann mit dieser Version des Managers nicht installiert werden.</translation>
    </message>
    <message>
        <source>Check that the printer is on and connected, then try again.</source>
        <translation>Prüfen Sie, ob der Drucker eingeschaltet und verbunden ist, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Installation finished</source>
        <translation>Installation abgeschlossen</translation>
    </message>
    <message>
        <source>Open the cover</source>
        <translation>Abdeckung öffnen</translation>
    </message>
    <message>
        <source>Open the cover of %1 and take the ribbon out before you go on.</source>
        <translation>Öffnen Sie die Abdeckung von %1 und entnehmen Sie das Farbband, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>The connection to the printer was lost during the transfer. Retry to send the firmware again, or cancel to keep the current one.</source>
        <translation>Die Verbindung zum Drucker wurde während der Übertragung unterbrochen. Wiederholen Sie den Vorgang, um die Firmware erneut zu senden, oder brechen Sie ab, um die aktuelle Firmware zu behalten.</translation>
    </message>
    <message>
        <source>The firmware could not be sent</source>
        <translation>Die Firmware konnte nicht gesendet werden</translation>
    </message>
    <message>
        <source>The printer %1 is installed and ready to print.</source>
        <translation>Der Drucker %1 ist installiert und druckbereit.</translation>
    </message>
    <message>
        <source>The printer does not answer</source>
        <translation>Der Drucker antwortet nicht</translation>
    </message>
    <message>
        <source>The printer is not supported</source>
        <translation>Der Drucker wird nicht unterstützt</translation>
    </message>
</context>
<context>
    <name>LaminatinonProductInfo</name>
    <message>
        <source>Default back speed</source>
        <translation>Standardgeschwindigkeit Rückseite</translation>
    </message>
    <message>
        <source>Default front speed</source>
        <translation>Standardgeschwindigkeit Vorderseite</translation>
    </message>
    <message>
        <source>Default temperature</source>
        <translation>Standardtemperatur</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Film capacity</source>
        <translation>Folienkapazität</translation>
    </message>
    <message>
        <source>Film code</source>
        <translation>Foliencode</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>°C, inch/s</source>
        <translation>°C, Zoll/s</translation>
    </message>
    <message>
        <source>°C, mm/s</source>
        <translation>°C, mm/s</translation>
    </message>
    <message>
        <source>°F, inch/s</source>
        <translation>°F, Zoll/s</translation>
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
        <translation>Folienkapazität</translation>
    </message>
    <message>
        <source>Film code</source>
        <translation>Foliencode</translation>
    </message>
    <message>
        <source>%1% (%2 prints)</source>
        <translation>%1 % (%2 Drucke)</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Film zone</source>
        <translation>Folienzone</translation>
    </message>
    <message>
        <source>Lot number</source>
        <translation>Chargennummer</translation>
    </message>
    <message>
        <source>Ribbon capacity</source>
        <translation>Farbbandkapazität</translation>
    </message>
    <message>
        <source>Ribbon code</source>
        <translation>Farbbandcode</translation>
    </message>
    <message>
        <source>Ribbon zone</source>
        <translation>Farbbandzone</translation>
    </message>
    <message>
        <source>Serial number (S/N)</source>
        <translation>Seriennummer (S/N)</translation>
    </message>
</context>
<context>
    <name>MoreInfosWidget</name>
    <message>
        <source>Printer details</source>
        <translation>Druckerdetails</translation>
    </message>
</context>
<context>
    <name>NavPanWidget</name>
    <message>
        <source>Assistance &amp;&amp; Maintenance</source>
        <translation>Hilfe und Wartung</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Printer settings</source>
        <translation>Druckereinstellungen</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
</context>
<context>
    <name>NuvCustomAreasWidget</name>
    <message>
        <source>Add a text region</source>
        <translation>Textbereich hinzufügen</translation>
    </message>
    <message>
        <source>Black panel text is printed inside these regions only.</source>
        <translation>Text in Schwarz (K-Panel) wird nur innerhalb dieser Bereiche gedruckt.</translation>
    </message>
</context>
<context>
    <name>NuvProgressWidget</name>
    <message>
        <source>Checking for updates...</source>
        <translation>Suche nach Aktualisierungen...</translation>
    </message>
    <message>
        <source>Printing the test card...</source>
        <translation>Testkarte wird gedruckt...</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionInfo</name>
    <message>
        <source>Check for updates</source>
        <translation>Nach Aktualisierungen suchen</translation>
    </message>
    <message>
        <source>Computer name</source>
        <translation>Computername</translation>
    </message>
    <message>
        <source>Copyrights &amp; Licenses</source>
        <translation>Urheberrechte und Lizenzen</translation>
    </message>
    <message>
        <source>LCD firmware version</source>
        <translation>LCD-Firmware-Version</translation>
    </message>
    <message>
        <source>LCD graphics resources</source>
        <translation>LCD-Grafikressourcen</translation>
    </message>
    <message>
        <source>Lamination module 1 firmware</source>
        <translation>Firmware des Laminiermoduls 1</translation>
    </message>
    <message>
        <source>Lamination module 2 firmware</source>
        <translation>Firmware des Laminiermoduls 2</translation>
    </message>
    <message>
        <source>Nuvara Velora Suite 2</source>
        <translation>Nuvara Velora Suite 2</translation>
    </message>
    <message>
        <source>Operating system</source>
        <translation>Betriebssystem</translation>
    </message>
    <message>
        <source>Printer firmware version</source>
        <translation>Firmware-Version des Druckers</translation>
    </message>
    <message>
        <source>Scanner firmware</source>
        <translation>Scanner-Firmware</translation>
    </message>
    <message>
        <source>Start the update wizard</source>
        <translation>Aktualisierungsassistenten starten</translation>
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
        <translation>Support-Website</translation>
    </message>
</context>
<context>
    <name>ParamsWidget</name>
    <message>
        <source>Restore default settings</source>
        <translation>Standardeinstellungen wiederherstellen</translation>
    </message>
    <message>
        <source>The parameter file could not be written.</source>
        <translation>Die Parameterdatei konnte nicht geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>PreparePrinterWiFi</name>
    <message>
        <source>Do not disconnect the USB or power cable from the printer during the operation.</source>
        <translation>Trennen Sie während des Vorgangs weder das USB- noch das Netzkabel vom Drucker.</translation>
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
        <translation>Firmware-Version: %1</translation>
    </message>
    <message>
        <source>Installed options</source>
        <translation>Installierte Optionen</translation>
    </message>
    <message>
        <source>Interface: %1</source>
        <translation>Schnittstelle: %1</translation>
    </message>
    <message>
        <source>Printer informations</source>
        <translation>Druckerinformationen</translation>
    </message>
    <message>
        <source>Serial number: %1</source>
        <translation>Seriennummer: %1</translation>
    </message>
    <message>
        <source>Total cards printed: %1</source>
        <translation>Gedruckte Karten gesamt: %1</translation>
    </message>
</context>
<context>
    <name>PrinterProductInfoWidget</name>
    <message>
        <source>Contact encoding station</source>
        <translation>Kontaktchip-Codierstation</translation>
    </message>
    <message>
        <source>Contactless encoding station</source>
        <translation>Kontaktlose Codierstation</translation>
    </message>
    <message>
        <source>Dual side activation module (flip)</source>
        <translation>Wendemodul für doppelseitigen Druck</translation>
    </message>
    <message>
        <source>Magnetic encoding station</source>
        <translation>Magnetcodierstation</translation>
    </message>
    <message>
        <source>Printer ID card</source>
        <translation>Kenndaten des Druckers</translation>
    </message>
    <message>
        <source>Printer Serial Number (S/N)</source>
        <translation>Seriennummer des Druckers (S/N)</translation>
    </message>
    <message>
        <source>Printer name</source>
        <translation>Druckername</translation>
    </message>
    <message>
        <source>Printer zone</source>
        <translation>Druckerzone</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>WLAN</translation>
    </message>
</context>
<context>
    <name>PrinterSupervision</name>
    <message>
        <source>Printer not supervised</source>
        <translation>Drucker nicht überwacht</translation>
    </message>
    <message>
        <source>Printer supervised</source>
        <translation>Drucker überwacht</translation>
    </message>
    <message>
        <source>Printer supervision</source>
        <translation>Druckerüberwachung</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Wird ausgeführt</translation>
    </message>
    <message>
        <source>Start service</source>
        <translation>Dienst starten</translation>
    </message>
    <message>
        <source>Start supervision</source>
        <translation>Überwachung starten</translation>
    </message>
    <message>
        <source>Stop service</source>
        <translation>Dienst beenden</translation>
    </message>
    <message>
        <source>Stop supervision</source>
        <translation>Überwachung beenden</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Supervision service</source>
        <translation>Überwachungsdienst</translation>
    </message>
</context>
<context>
    <name>RibbonProductInfo</name>
    <message>
        <source>Color ribbon</source>
        <translation>Farbband für Farbdruck</translation>
    </message>
    <message>
        <source>Monochrome ribbon</source>
        <translation>Monochromes Farbband</translation>
    </message>
</context>
<context>
    <name>SettingsCentralWidget</name>
    <message>
        <source>Display advanced settings</source>
        <translation>Erweiterte Einstellungen anzeigen</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codierung</translation>
    </message>
</context>
<context>
    <name>TitleWidget</name>
    <message>
        <source>User preferences</source>
        <translation>Benutzereinstellungen</translation>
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
        <translation>Benachrichtigungen aktivieren</translation>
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
        <translation>Hilfe (F1)</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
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
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Restore default settings?</source>
        <translation>Standardeinstellungen wiederherstellen?</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Ribbon information</source>
        <translation>Farbbandinformationen</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionInfo</name>
    <message>
        <source>Software versions</source>
        <translation>Softwareversionen</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>Available software/firmware new version(s)</source>
        <translation>Neue Software-/Firmware-Version(en) verfügbar</translation>
    </message>
    <message>
        <source>Discover update details and enjoy this full automatic update process by pressing "Update" button below</source>
        <translation>Sehen Sie sich die Details der Aktualisierung an und nutzen Sie den vollautomatischen Aktualisierungsvorgang, indem Sie unten auf „Aktualisieren“ klicken</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>Software-Aktualisierungen</translation>
    </message>
</context>
<context>
    <name>DocumentationWidget</name>
    <message>
        <source>Documentation</source>
        <translation>Dokumentation</translation>
    </message>
</context>
<context>
    <name>VideosWidget</name>
    <message>
        <source>How-To videos</source>
        <translation>Anleitungsvideos</translation>
    </message>
</context>
<context>
    <name>LaminatorCleaning</name>
    <message>
        <source>Laminator cleaning</source>
        <translation>Reinigung des Laminiermoduls</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Film information</source>
        <translation>Folieninformationen</translation>
    </message>
</context>
<context>
    <name>LaminatinonProductInfo</name>
    <message>
        <source>Lamination film information</source>
        <translation>Informationen zur Laminierfolie</translation>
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
        <translation>Globus</translation>
    </message>
    <message>
        <source>Security 1</source>
        <translation>Sicherheit 1</translation>
    </message>
    <message>
        <source>Security 2</source>
        <translation>Sicherheit 2</translation>
    </message>
    <message>
        <source>Government</source>
        <translation>Behörden</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Bildung</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Gesundheit</translation>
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
        <translation>Intensive Farben</translation>
    </message>
    <message>
        <source>Color harmony</source>
        <translation>Farbharmonie</translation>
    </message>
    <message>
        <source>Solid colors</source>
        <translation>Volltonfarben</translation>
    </message>
    <message>
        <source>Grey shades</source>
        <translation>Grautöne</translation>
    </message>
    <message>
        <source>ID picture</source>
        <translation>Passbild</translation>
    </message>
    <message>
        <source>ID picture (Adobe)</source>
        <translation>Passbild (Adobe)</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionInfo</name>
    <message>
        <source>%1 (build %2) - %3</source>
        <translation>%1 (Build %2) - %3</translation>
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
        <translation>LCD-Grafikressourcen</translation>
    </message>
    <message>
        <source>Laminator 1</source>
        <translation>Laminiermodul 1</translation>
    </message>
    <message>
        <source>Laminator 2</source>
        <translation>Laminiermodul 2</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
</context>
</TS>
