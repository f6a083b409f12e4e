<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AutomaticUpdateDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Software-Aktualisierungen</translation>
    </message>
    <message>
        <source>Available update(s) for following component(s):</source>
        <translation>Verfügbare Aktualisierungen für folgende Komponenten:</translation>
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
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Jetzt entdecken</translation>
    </message>
    <message>
        <source>GEN_Postpone</source>
        <translation>Später erinnern</translation>
    </message>
    <message>
        <source>GEN_Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>GEN_Exit</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>PopUp</name>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>PopUpManager</name>
    <message>
        <source>hour(s)</source>
        <translation>Stunde(n)</translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>Minute(n)</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>%n %2 ago</source>
        <translation>vor %n %2</translation>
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
        <translation>%1 öffnen</translation>
    </message>
    <message>
        <source>Network installation wizard</source>
        <translation>Netzwerk-Installationsassistent</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>This action will make quick access to the "%1" application unavailable until the next reopening of the application.</source>
        <translation>Durch diese Aktion ist der Schnellzugriff auf die Anwendung „%1“ bis zum nächsten Öffnen der Anwendung nicht verfügbar.</translation>
    </message>
    <message>
        <source>Are you sure you want to close and exit the application?</source>
        <translation>Möchten Sie die Anwendung wirklich schließen und beenden?</translation>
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
    <name>TutoManager</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_Popup_DiscoverTitle</source>
        <translation>Neue Funktion verfügbar!</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_Popup_DiscoverLbl</source>
        <translation>Neue Optionen zur Verbesserung der Farbwiedergabe sind jetzt verfügbar.&lt;br&gt;Entdecken Sie sie und nutzen Sie sie noch heute!</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverTitle</source>
        <translation>Ihr Kartendrucker ist bereit</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverSubtitle</source>
        <translation>Entdecken Sie alle seine Möglichkeiten!</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverLbl%1</source>
        <translation>Entdecken Sie in diesem Tutorial die Oberfläche des Druckertreibers und lernen Sie, die wichtigsten Funktionen Ihres %1-Druckers einfach zu nutzen.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
</context>
<context>
    <name>TutoPopUp</name>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverTitle</source>
        <translation>Ihr Kartendrucker ist bereit</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverSubtitle</source>
        <translation>Entdecken Sie alle seine Möglichkeiten!</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverLbl%1</source>
        <translation>Entdecken Sie in diesem Tutorial die Oberfläche des Druckertreibers und lernen Sie, die wichtigsten Funktionen Ihres %1-Druckers einfach zu nutzen.</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>Software updates</source>
        <translation>Software-Aktualisierungen</translation>
    </message>
    <message>
        <source>Available software/firmware new version(s)</source>
        <translation>Neue Software-/Firmware-Version(en) verfügbar</translation>
    </message>
    <message>
        <source>Discover update details and enjoy this full automatic update process by pressing "Update" button below</source>
        <translation>Sehen Sie sich die Details der Aktualisierung an und nutzen Sie den vollautomatischen Aktualisierungsvorgang, indem Sie unten auf „Aktualisieren“ klicken</translation>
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
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>Please do not disconnect your printer(s) during update process!</source>
        <translation>Trennen Sie den Drucker während der Aktualisierung nicht!</translation>
    </message>
    <message>
        <source>Laminator 1</source>
        <translation>Laminiermodul 1</translation>
    </message>
    <message>
        <source>Laminator 2</source>
        <translation>Laminiermodul 2</translation>
    </message>
</context>
<context>
    <name>InstallStatusDialogWidget</name>
    <message>
        <source>Error(s) occured during update process:</source>
        <translation>Bei der Software-Aktualisierung sind Fehler aufgetreten:</translation>
    </message>
    <message>
        <source>Following components were successfully updated:</source>
        <translation>Folgende Komponenten wurden erfolgreich installiert:</translation>
    </message>
</context>
<context>
    <name>PrinterUpdateDetails</name>
    <message>
        <source>LCD graphics firmware:</source>
        <translation>Firmware-Ressourcen LCD-Grafik:</translation>
    </message>
    <message>
        <source>Laminator 1 firmware:</source>
        <translation>Firmware des Laminiermoduls 1:</translation>
    </message>
    <message>
        <source>Laminator 2 firmware:</source>
        <translation>Firmware des Laminiermoduls 2:</translation>
    </message>
</context>
<context>
    <name>Globals</name>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Cover open</source>
        <translation>Abdeckung offen</translation>
    </message>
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
        <translation>Farbband fast verbraucht. Bitte sorgen Sie für Ersatz.</translation>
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
        <translation>Farbband verbraucht. Bitte legen Sie ein neues Farbband ein.</translation>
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
        <translation>Farbband fast verbraucht. Bitte sorgen Sie für Ersatz.
Erfahren Sie %1hier&lt;/a&gt;, warum Original-Farbbänder von Holma wichtig sind.</translation>
    </message>
    <message>
        <source>HLMS2_Notifier_RibbonCompleted_Text%1</source>
        <translation>Farbband verbraucht. Bitte legen Sie ein neues Farbband ein.
Erfahren Sie %1hier&lt;/a&gt;, warum Original-Farbbänder von Holma wichtig sind.</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>%1 firmware version %2 (%3) downloading...</source>
        <translation>%1: Firmware-Version %2 (%3) wird heruntergeladen...</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>Software-Aktualisierungen</translation>
    </message>
</context>
<context>
    <name>InstallStatusDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Software-Aktualisierungen</translation>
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
        <translation>LCD-Firmware:</translation>
    </message>
    <message>
        <source>Printer firmware:</source>
        <translation>Drucker-Firmware:</translation>
    </message>
    <message>
        <source>Scanner firmware:</source>
        <translation>Scanner-Firmware:</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>%1 version %2 downloading...</source>
        <translation>%1 Version %2 wird heruntergeladen...</translation>
    </message>
    <message>
        <source>%1 version %2 installing...</source>
        <translation>%1 Version %2 wird installiert...</translation>
    </message>
    <message>
        <source>%1 firmware version %2 (%3) installing...</source>
        <translation>%1: Firmware-Version %2 (%3) wird installiert...</translation>
    </message>
    <message>
        <source>LCD</source>
        <translation>LCD</translation>
    </message>
    <message>
        <source>LCD resources</source>
        <translation>LCD-Grafikressourcen</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
</context>
</TS>
