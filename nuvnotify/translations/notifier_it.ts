<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AutomaticUpdateDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Aggiornamenti software</translation>
    </message>
    <message>
        <source>Available update(s) for following component(s):</source>
        <translation>Aggiornamenti disponibili per i seguenti componenti:</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Scopri ora</translation>
    </message>
    <message>
        <source>GEN_Postpone</source>
        <translation>Ricordamelo più tardi</translation>
    </message>
    <message>
        <source>GEN_Ignore</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>GEN_Exit</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>PopUp</name>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
</context>
<context>
    <name>PopUpManager</name>
    <message>
        <source>hour(s)</source>
        <translation>ora/e</translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>minuto/i</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Adesso</translation>
    </message>
    <message>
        <source>%n %2 ago</source>
        <translation>%n %2 fa</translation>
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
        <translation>Apri %1</translation>
    </message>
    <message>
        <source>Network installation wizard</source>
        <translation>Procedura guidata di installazione di rete</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>This action will make quick access to the "%1" application unavailable until the next reopening of the application.</source>
        <translation>Questa operazione renderà non disponibile l'accesso rapido all'applicazione "%1" fino alla successiva riapertura dell'applicazione.</translation>
    </message>
    <message>
        <source>Are you sure you want to close and exit the application?</source>
        <translation>Chiudere l'applicazione e uscire?</translation>
    </message>
</context>
<context>
    <name>SystemUpToDateDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Aggiornamenti software</translation>
    </message>
    <message>
        <source>Your system is up-to-date.</source>
        <translation>Il sistema è aggiornato.</translation>
    </message>
</context>
<context>
    <name>TutoManager</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_Popup_DiscoverTitle</source>
        <translation>Nuova funzionalità disponibile!</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_Popup_DiscoverLbl</source>
        <translation>Sono ora disponibili nuove opzioni per migliorare la resa dei colori.&lt;br&gt;Scoprirle e iniziare a utilizzarle da oggi!</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverTitle</source>
        <translation>La stampante di card è pronta</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverSubtitle</source>
        <translation>Scoprirne tutte le potenzialità!</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverLbl%1</source>
        <translation>Questo tutorial presenta l'interfaccia del driver della stampante e spiega come utilizzare facilmente le funzionalità principali della stampante %1.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Adesso</translation>
    </message>
</context>
<context>
    <name>TutoPopUp</name>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverTitle</source>
        <translation>La stampante di card è pronta</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverSubtitle</source>
        <translation>Scoprirne tutte le potenzialità!</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverLbl%1</source>
        <translation>Questo tutorial presenta l'interfaccia del driver della stampante e spiega come utilizzare facilmente le funzionalità principali della stampante %1.</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>Software updates</source>
        <translation>Aggiornamenti software</translation>
    </message>
    <message>
        <source>Available software/firmware new version(s)</source>
        <translation>Nuove versioni software/firmware disponibili</translation>
    </message>
    <message>
        <source>Discover update details and enjoy this full automatic update process by pressing "Update" button below</source>
        <translation>Per visualizzare i dettagli dell'aggiornamento e avviare la procedura di aggiornamento completamente automatica, premere il pulsante "Aggiorna" qui sotto</translation>
    </message>
</context>
<context>
    <name>UpdatePopUp</name>
    <message>
        <source>Later</source>
        <translation>Più tardi</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>Please do not disconnect your printer(s) during update process!</source>
        <translation>Non scollegare la stampante durante l'aggiornamento.</translation>
    </message>
    <message>
        <source>Laminator 1</source>
        <translation>Modulo di laminazione 1</translation>
    </message>
    <message>
        <source>Laminator 2</source>
        <translation>Modulo di laminazione 2</translation>
    </message>
</context>
<context>
    <name>InstallStatusDialogWidget</name>
    <message>
        <source>Error(s) occured during update process:</source>
        <translation>Si sono verificati errori durante l'aggiornamento del software:</translation>
    </message>
    <message>
        <source>Following components were successfully updated:</source>
        <translation>Componenti installati correttamente:</translation>
    </message>
</context>
<context>
    <name>PrinterUpdateDetails</name>
    <message>
        <source>LCD graphics firmware:</source>
        <translation>Firmware risorse grafiche LCD:</translation>
    </message>
    <message>
        <source>Laminator 1 firmware:</source>
        <translation>Firmware del modulo di laminazione 1:</translation>
    </message>
    <message>
        <source>Laminator 2 firmware:</source>
        <translation>Firmware del modulo di laminazione 2:</translation>
    </message>
</context>
<context>
    <name>Globals</name>
    <message>
        <source>Ready</source>
        <translation>Pronta</translation>
    </message>
    <message>
        <source>Cover open</source>
        <translation>Coperchio aperto</translation>
    </message>
    <message>
        <source>Printer offline</source>
        <translation>Stampante offline</translation>
    </message>
    <message>
        <source>Check your printer connections (USB, Ethernet and power cables).</source>
        <translation>Verificare i collegamenti della stampante (cavi USB, Ethernet e di alimentazione).</translation>
    </message>
    <message>
        <source>Device management initialization not complete</source>
        <translation>Inizializzazione della gestione dispositivi non completata</translation>
    </message>
    <message>
        <source>Please wait or click on "Cancel".</source>
        <translation>Attendere o fare clic su "Annulla".</translation>
    </message>
    <message>
        <source>Status disabled - Printer online</source>
        <translation>Stato disattivato - Stampante online</translation>
    </message>
    <message>
        <source>Not supervised by %1</source>
        <translation>Non supervisionata da %1</translation>
    </message>
    <message>
        <source>Printer busy</source>
        <translation>Stampante occupata</translation>
    </message>
    <message>
        <source>You cannot print while the printer is busy. Please wait or click on "Cancel".</source>
        <translation>Impossibile stampare mentre la stampante è occupata. Attendere o fare clic su "Annulla".</translation>
    </message>
    <message>
        <source>System failure</source>
        <translation>Problema di comunicazione con la stampante</translation>
    </message>
    <message>
        <source>Lamination module cleaning in progress</source>
        <translation>Pulizia del modulo di laminazione in corso</translation>
    </message>
    <message>
        <source>Adjusting lamination module temperature</source>
        <translation>Regolazione della temperatura del modulo di laminazione</translation>
    </message>
    <message>
        <source>Lamination module temperature adjustment in progress. Please wait.</source>
        <translation>Regolazione della temperatura del modulo di laminazione in corso. Attendere.</translation>
    </message>
    <message>
        <source>Lamination module firmware update in progress</source>
        <translation>Aggiornamento del firmware del modulo di laminazione in corso</translation>
    </message>
    <message>
        <source>Lamination module film close to the end</source>
        <translation>Film del modulo di laminazione quasi esaurito</translation>
    </message>
    <message>
        <source>Lamination module film close to the end. Please arrange for replacement.</source>
        <translation>Film del modulo di laminazione quasi esaurito. Provvedere alla sostituzione.</translation>
    </message>
    <message>
        <source>Lamination module film not recognized</source>
        <translation>Film del modulo di laminazione non riconosciuto</translation>
    </message>
    <message>
        <source>Lamination module film not recognised. Please contact your reseller.</source>
        <translation>Film del modulo di laminazione non riconosciuto. Contattare il rivenditore.</translation>
    </message>
    <message>
        <source>Lamination in progress</source>
        <translation>Laminazione in corso</translation>
    </message>
    <message>
        <source>Lamination module door open</source>
        <translation>Sportello del modulo di laminazione aperto</translation>
    </message>
    <message>
        <source>Lamination module door open. Please close the lamination module door.</source>
        <translation>Sportello del modulo di laminazione aperto. Chiudere lo sportello del modulo di laminazione.</translation>
    </message>
    <message>
        <source>Lamination module output jammed</source>
        <translation>Uscita del modulo di laminazione inceppata</translation>
    </message>
    <message>
        <source>The lamination output is jammed. Please remove cards and retry.</source>
        <translation>L'uscita del modulo di laminazione è inceppata. Rimuovere le card e riprovare.</translation>
    </message>
    <message>
        <source>Lamination module film completed</source>
        <translation>Film del modulo di laminazione esaurito</translation>
    </message>
    <message>
        <source>Lamination module film completed. Please replace the film.</source>
        <translation>Film del modulo di laminazione esaurito. Sostituire il film.</translation>
    </message>
    <message>
        <source>Film incompatible with lamination module</source>
        <translation>Film non compatibile con il modulo di laminazione</translation>
    </message>
    <message>
        <source>Film not compatible with lamination module. Please contact your reseller.</source>
        <translation>Film non compatibile con il modulo di laminazione. Contattare il rivenditore.</translation>
    </message>
    <message>
        <source>No film in lamination module</source>
        <translation>Nessun film nel modulo di laminazione</translation>
    </message>
    <message>
        <source>No film in lamination module. Please insert a lamination film.</source>
        <translation>Nessun film nel modulo di laminazione. Inserire un film di laminazione.</translation>
    </message>
    <message>
        <source>Lamination module door open during lamination</source>
        <translation>Sportello del modulo di laminazione aperto durante la laminazione</translation>
    </message>
    <message>
        <source>The lamination module door was opened during the lamination process. Please close it and retry.</source>
        <translation>Lo sportello del modulo di laminazione è stato aperto durante la laminazione. Chiuderlo e riprovare.</translation>
    </message>
    <message>
        <source>Lamination module mechanical error</source>
        <translation>Errore meccanico del modulo di laminazione</translation>
    </message>
    <message>
        <source>A mechanical error has occurred in the lamination module.</source>
        <translation>Si è verificato un errore meccanico nel modulo di laminazione.</translation>
    </message>
    <message>
        <source>Lamination module temperature error</source>
        <translation>Errore di temperatura del modulo di laminazione</translation>
    </message>
    <message>
        <source>The lamination module has encountered a temperature error.</source>
        <translation>Si è verificato un errore durante la regolazione della temperatura del modulo di laminazione. Attendere il completamento della regolazione. Se il problema persiste, contattare il rivenditore.</translation>
    </message>
    <message>
        <source>Lamination module film problem</source>
        <translation>Problema al film del modulo di laminazione</translation>
    </message>
    <message>
        <source>Lamination module film problem. The film is cut or stuck to the card.</source>
        <translation>Problema al film del modulo di laminazione. Il film è tagliato o incollato alla card.</translation>
    </message>
    <message>
        <source>Incompatible parameter</source>
        <translation>Parametro incompatibile</translation>
    </message>
    <message>
        <source>This resolution parameter is not compatible with this printer and/or ribbon.</source>
        <translation>Questo parametro di risoluzione non è compatibile con la stampante e/o con il nastro.</translation>
    </message>
    <message>
        <source>Single-sided printer</source>
        <translation>Stampante solo fronte</translation>
    </message>
    <message>
        <source>Your single-sided printer cannot print your dual-sided design.</source>
        <translation>La stampante solo fronte non può stampare un layout fronte/retro.</translation>
    </message>
    <message>
        <source>Magnetic encoding option not installed</source>
        <translation>Opzione di codifica magnetica non installata</translation>
    </message>
    <message>
        <source>To continue printing without magnetic encoding, click on "Retry".</source>
        <translation>Per continuare a stampare senza codifica magnetica, fare clic su "Riprova".</translation>
    </message>
    <message>
        <source>Regular cleaning required</source>
        <translation>Pulizia ordinaria necessaria</translation>
    </message>
    <message>
        <source>Printer cleaning required.</source>
        <translation>È necessaria la pulizia della stampante.</translation>
    </message>
    <message>
        <source>Regular cleaning mandatory</source>
        <translation>Pulizia ordinaria obbligatoria</translation>
    </message>
    <message>
        <source>Click on "Cancel" and proceed with cleaning immediately. If you wish to continue anyway, this will void the print head warranty.</source>
        <translation>Fare clic su "Annulla" ed eseguire subito la pulizia. Se si continua comunque, la garanzia della testina di stampa decade.</translation>
    </message>
    <message>
        <source>Advanced cleaning required</source>
        <translation>Pulizia avanzata necessaria</translation>
    </message>
    <message>
        <source>Printer advanced cleaning is required.</source>
        <translation>È necessaria la pulizia avanzata della stampante.</translation>
    </message>
    <message>
        <source>Regular cleaning mandatory - No card issuance allowed by the system</source>
        <translation>Pulizia ordinaria obbligatoria - Emissione di card bloccata dal sistema</translation>
    </message>
    <message>
        <source>Click on "Cancel" and proceed with cleaning immediately.</source>
        <translation>Fare clic su "Annulla" ed eseguire subito la pulizia.</translation>
    </message>
    <message>
        <source>Cleaning in progress</source>
        <translation>Pulizia in corso</translation>
    </message>
    <message>
        <source>Retransfert film close to the end</source>
        <translation>Film di ritrasferimento quasi esaurito</translation>
    </message>
    <message>
        <source>Retransfert film close to the end. Please arrange for replacement.</source>
        <translation>Film di ritrasferimento quasi esaurito. Provvedere alla sostituzione.</translation>
    </message>
    <message>
        <source>Retransfert film not identified</source>
        <translation>Film di ritrasferimento non identificato</translation>
    </message>
    <message>
        <source>Retransfer film identification impossible. Please contact your reseller.</source>
        <translation>Impossibile identificare il film di ritrasferimento. Contattare il rivenditore.</translation>
    </message>
    <message>
        <source>Encoding in progress</source>
        <translation>Codifica in corso</translation>
    </message>
    <message>
        <source>Card feeder almost empty</source>
        <translation>Caricatore quasi vuoto</translation>
    </message>
    <message>
        <source>The card feeder is almost empty, please refill.</source>
        <translation>Il caricatore è quasi vuoto: aggiungere card.</translation>
    </message>
    <message>
        <source>Printing in progress</source>
        <translation>Stampa in corso</translation>
    </message>
    <message>
        <source>Preheating of the printer</source>
        <translation>Preriscaldamento della stampante</translation>
    </message>
    <message>
        <source>Printer temperature adjustment in progress. Please wait.</source>
        <translation>Regolazione della temperatura della stampante in corso. Attendere.</translation>
    </message>
    <message>
        <source>Ribbon close to the end</source>
        <translation>Nastro quasi esaurito</translation>
    </message>
    <message>
        <source>QVL2_Notifier_RibbonCloseEnd_Text</source>
        <translation>Nastro quasi esaurito. Provvedere alla sostituzione.</translation>
    </message>
    <message>
        <source>Printer in Standby mode</source>
        <translation>Stampante in modalità standby</translation>
    </message>
    <message>
        <source>Printer in sleep mode</source>
        <translation>Stampante in modalità sospensione</translation>
    </message>
    <message>
        <source>Press printer's push button.</source>
        <translation>Premere il pulsante della stampante.</translation>
    </message>
    <message>
        <source>Ribbon not recognized</source>
        <translation>Nastro non riconosciuto</translation>
    </message>
    <message>
        <source>Your ribbon was not recognised. A manual setting of the ribbon is necessary.</source>
        <translation>Il nastro non è stato riconosciuto. È necessario impostare il nastro manualmente.</translation>
    </message>
    <message>
        <source>Ribbon identification impossible. Please contact your reseller.</source>
        <translation>Impossibile identificare il nastro. Contattare il rivenditore.</translation>
    </message>
    <message>
        <source>Firmware update in progress</source>
        <translation>Aggiornamento del firmware in corso</translation>
    </message>
    <message>
        <source>Ribbon not valid</source>
        <translation>Nastro non valido</translation>
    </message>
    <message>
        <source>Ribbon not compatible with your printer. Less than 50 printouts remaining. Please contact your reseller.</source>
        <translation>Nastro non compatibile con la stampante. Restano meno di 50 stampe. Contattare il rivenditore.</translation>
    </message>
    <message>
        <source>Retransfert film not valid</source>
        <translation>Film di ritrasferimento non valido</translation>
    </message>
    <message>
        <source>Compatibility problem between retransfert film and printer. Please contact your reseller.</source>
        <translation>Problema di compatibilità tra film di ritrasferimento e stampante. Contattare il rivenditore.</translation>
    </message>
    <message>
        <source>Compatibility problem between retransfert film and printer. Less than 50 printouts remaining. Please contact your reseller.</source>
        <translation>Problema di compatibilità tra film di ritrasferimento e stampante. Restano meno di 50 stampe. Contattare il rivenditore.</translation>
    </message>
    <message>
        <source>Ribbon not compatible with your printer. Please contact your reseller.</source>
        <translation>Nastro non compatibile con la stampante. Contattare il rivenditore.</translation>
    </message>
    <message>
        <source>Waiting for card removing</source>
        <translation>In attesa della rimozione della card</translation>
    </message>
    <message>
        <source>Please remove the card manually.</source>
        <translation>Rimuovere manualmente la card.</translation>
    </message>
    <message>
        <source>Retransfert film end</source>
        <translation>Film di ritrasferimento esaurito</translation>
    </message>
    <message>
        <source>Retransfert film, please replace by a new one.</source>
        <translation>Film di ritrasferimento esaurito: sostituirlo con uno nuovo.</translation>
    </message>
    <message>
        <source>Retransfert film incompatible with this printer model</source>
        <translation>Film di ritrasferimento incompatibile con questo modello di stampante</translation>
    </message>
    <message>
        <source>The retransfert film inserted cannot work with this printer model.</source>
        <translation>Il film di ritrasferimento inserito non funziona con questo modello di stampante.</translation>
    </message>
    <message>
        <source>Cooling in progress</source>
        <translation>Raffreddamento in corso</translation>
    </message>
    <message>
        <source>Printer cooling in progress.</source>
        <translation>Raffreddamento della stampante in corso.</translation>
    </message>
    <message>
        <source>Close your printer cover.</source>
        <translation>Chiudere il coperchio della stampante.</translation>
    </message>
    <message>
        <source>Feeder empty</source>
        <translation>Caricatore vuoto</translation>
    </message>
    <message>
        <source>Please insert cards into the feeder.</source>
        <translation>Inserire le card nel caricatore.</translation>
    </message>
    <message>
        <source>Output hopper Full</source>
        <translation>Raccoglitore di uscita pieno</translation>
    </message>
    <message>
        <source>Please remove all the printed cards from the output hopper to resume printing.</source>
        <translation>Rimuovere tutte le card stampate dal raccoglitore di uscita per riprendere la stampa.</translation>
    </message>
    <message>
        <source>No retransfert film</source>
        <translation>Nessun film di ritrasferimento</translation>
    </message>
    <message>
        <source>Replace the retransfert film.</source>
        <translation>Sostituire il film di ritrasferimento.</translation>
    </message>
    <message>
        <source>No ribbon</source>
        <translation>Nessun nastro</translation>
    </message>
    <message>
        <source>Replace the ribbon of your printer.</source>
        <translation>Sostituire il nastro della stampante.</translation>
    </message>
    <message>
        <source>Power supply</source>
        <translation>Alimentazione</translation>
    </message>
    <message>
        <source>Please use the power supply that has been delivered with the printer in order to not damage the printer and  print quality (24 V voltage).</source>
        <translation>Per non danneggiare la stampante né compromettere la qualità di stampa, utilizzare l'alimentatore fornito con la stampante (tensione 24 V).</translation>
    </message>
    <message>
        <source>Communication locked</source>
        <translation>Comunicazione bloccata</translation>
    </message>
    <message>
        <source>Printer communication locked.
Please contact your reseller.</source>
        <translation>Comunicazione con la stampante bloccata.
Contattare il rivenditore.</translation>
    </message>
    <message>
        <source>Reject box cover open</source>
        <translation>Coperchio del contenitore scarti aperto</translation>
    </message>
    <message>
        <source>Close your printer reject box cover.</source>
        <translation>Chiudere il coperchio del contenitore scarti della stampante.</translation>
    </message>
    <message>
        <source>Reject Box full</source>
        <translation>Contenitore scarti pieno</translation>
    </message>
    <message>
        <source>Please remove all the cards from the reject hopper to resume printing.</source>
        <translation>Rimuovere tutte le card dal contenitore scarti per riprendere la stampa.</translation>
    </message>
    <message>
        <source>Ribbon detected not compatible with Rewrite printing</source>
        <translation>Nastro rilevato non compatibile con la stampa Rewrite</translation>
    </message>
    <message>
        <source>There is a ribbon in the printer that is not compatible with Rewrite printing. Please remove the ribbon from the printer and retry.</source>
        <translation>Nella stampante è presente un nastro non compatibile con la stampa Rewrite. Rimuovere il nastro dalla stampante e riprovare.</translation>
    </message>
    <message>
        <source>Ribbon completed</source>
        <translation>Nastro esaurito</translation>
    </message>
    <message>
        <source>QVL2_Notifier_RibbonCompleted_Text</source>
        <translation>Nastro esaurito: inserire un nuovo nastro.</translation>
    </message>
    <message>
        <source>Ribbon incompatible with this printer model</source>
        <translation>Nastro incompatibile con questo modello di stampante</translation>
    </message>
    <message>
        <source>The ribbon inserted cannot work with this printer model.</source>
        <translation>Il nastro inserito non funziona con questo modello di stampante.</translation>
    </message>
    <message>
        <source>Waiting for a card insertion</source>
        <translation>In attesa dell'inserimento di una card</translation>
    </message>
    <message>
        <source>Please insert at least one card manually in the manual feeder or in the printer feeder.</source>
        <translation>Inserire manualmente almeno una card nel caricatore manuale o nel caricatore della stampante.</translation>
    </message>
    <message>
        <source>Retransfert film installed is incompatible with settings</source>
        <translation>Il film di ritrasferimento installato non è compatibile con le impostazioni</translation>
    </message>
    <message>
        <source>The retransfer film installed does not correspond to the manually defined settings. Printing cannot take place.</source>
        <translation>Il film di ritrasferimento installato non corrisponde alle impostazioni definite manualmente. Impossibile stampare.</translation>
    </message>
    <message>
        <source>Ribbon installed is incompatible with settings</source>
        <translation>Il nastro installato non è compatibile con le impostazioni</translation>
    </message>
    <message>
        <source>The inserted ribbon does not match to the settings defined manually. Printing cannot be perfomed.</source>
        <translation>Il nastro inserito non corrisponde alle impostazioni definite manualmente. Impossibile stampare.</translation>
    </message>
    <message>
        <source>Magnetic encoding error</source>
        <translation>Errore di codifica magnetica</translation>
    </message>
    <message>
        <source>Magnetic encoding failed on this card, please check the cards position in the feeder.</source>
        <translation>Codifica magnetica non riuscita su questa card: verificare la posizione delle card nel caricatore.</translation>
    </message>
    <message>
        <source>Card ejection error</source>
        <translation>Errore di espulsione della card</translation>
    </message>
    <message>
        <source>Error during manual card ejection (time limit for removing manually the card has expired or card has been ejected into the defined slot: reject box or hopper).</source>
        <translation>Errore durante l'espulsione manuale della card (tempo limite per la rimozione manuale della card scaduto oppure card espulsa nell'uscita definita: contenitore scarti o raccoglitore).</translation>
    </message>
    <message>
        <source>Retransfert film problem</source>
        <translation>Problema al film di ritrasferimento</translation>
    </message>
    <message>
        <source>The retransfert film is cut.</source>
        <translation>Il film di ritrasferimento è tagliato.</translation>
    </message>
    <message>
        <source>Cover open error</source>
        <translation>Errore coperchio aperto</translation>
    </message>
    <message>
        <source>The cover was opened during the printing. Please close the cover and click on "Retry".</source>
        <translation>Il coperchio è stato aperto durante la stampa. Chiudere il coperchio e fare clic su "Riprova".</translation>
    </message>
    <message>
        <source>Printing not supported</source>
        <translation>Stampa non supportata</translation>
    </message>
    <message>
        <source>Printing cannot be performed because this function is not supported by the printer.</source>
        <translation>Impossibile stampare: questa funzione non è supportata dalla stampante.</translation>
    </message>
    <message>
        <source>Card feed problem</source>
        <translation>Problema di alimentazione delle card</translation>
    </message>
    <message>
        <source>Please check cards presence, position in the card feeder and gauge adjustment.</source>
        <translation>Verificare la presenza delle card, la loro posizione nel caricatore e la regolazione dello spessore.</translation>
    </message>
    <message>
        <source>Temperature error</source>
        <translation>Errore di temperatura</translation>
    </message>
    <message>
        <source>Print head temperature is too high. Please wait until it cools down.</source>
        <translation>La temperatura della testina di stampa è troppo alta. Attendere che si raffreddi.</translation>
    </message>
    <message>
        <source>Invalid format on magnetic encoding.</source>
        <translation>Formato non valido per la codifica magnetica.</translation>
    </message>
    <message>
        <source>Mechanical error</source>
        <translation>Errore meccanico</translation>
    </message>
    <message>
        <source>A mechanical error has occurred.</source>
        <translation>Si è verificato un errore meccanico.</translation>
    </message>
    <message>
        <source>Card insertion error</source>
        <translation>Errore di inserimento della card</translation>
    </message>
    <message>
        <source>The time limit for inserting a card has expired. Printing will be cancelled.</source>
        <translation>Il tempo limite per l'inserimento di una card è scaduto. La stampa verrà annullata.</translation>
    </message>
    <message>
        <source>Magnetic track reading error.</source>
        <translation>Errore di lettura della traccia magnetica.</translation>
    </message>
    <message>
        <source>Retransfer temperature error</source>
        <translation>Errore di temperatura del ritrasferimento</translation>
    </message>
    <message>
        <source>An error has been encountered during the temperature adjustment process of the retransfer. Please wait for temperature adjustement. If the problem persists, please contact your reseller.</source>
        <translation>Si è verificato un errore durante la regolazione della temperatura del ritrasferimento. Attendere il completamento della regolazione. Se il problema persiste, contattare il rivenditore.</translation>
    </message>
    <message>
        <source>Ribbon problem</source>
        <translation>Problema al nastro</translation>
    </message>
    <message>
        <source>The ribbon is cut or stuck to the card.</source>
        <translation>Il nastro è tagliato o incollato alla card.</translation>
    </message>
    <message>
        <source>Error in the check process after magnetic encoding of the card.</source>
        <translation>Errore nella verifica successiva alla codifica magnetica della card.</translation>
    </message>
    <message>
        <source>Feeder open</source>
        <translation>Caricatore aperto</translation>
    </message>
    <message>
        <source>Please close the printer feeder to resume printing.</source>
        <translation>Chiudere il caricatore della stampante per riprendere la stampa.</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Laminator_Cleaning_Title</source>
        <translation>Pulizia del modulo di laminazione necessaria</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Laminator_Cleaning_Msg</source>
        <translation>Il modulo di laminazione deve essere pulito.</translation>
    </message>
    <message>
        <source>HLMS2_Notifier_RibbonCloseEnd_Text%1</source>
        <translation>Nastro quasi esaurito. Provvedere alla sostituzione.
Scoprire %1qui&lt;/a&gt; perché è importante utilizzare nastri originali Holma.</translation>
    </message>
    <message>
        <source>HLMS2_Notifier_RibbonCompleted_Text%1</source>
        <translation>Nastro esaurito: inserire un nuovo nastro.
Scoprire %1qui&lt;/a&gt; perché è importante utilizzare nastri originali Holma.</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>%1 firmware version %2 (%3) downloading...</source>
        <translation>%1: download del firmware versione %2 (%3) in corso...</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Stampante</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>Aggiornamenti software</translation>
    </message>
</context>
<context>
    <name>InstallStatusDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Aggiornamenti software</translation>
    </message>
</context>
<context>
    <name>PrinterUpdateDetails</name>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>LCD firmware:</source>
        <translation>Firmware LCD:</translation>
    </message>
    <message>
        <source>Printer firmware:</source>
        <translation>Firmware della stampante:</translation>
    </message>
    <message>
        <source>Scanner firmware:</source>
        <translation>Firmware scanner:</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>%1 version %2 downloading...</source>
        <translation>Download di %1 versione %2 in corso...</translation>
    </message>
    <message>
        <source>%1 version %2 installing...</source>
        <translation>Installazione di %1 versione %2 in corso...</translation>
    </message>
    <message>
        <source>%1 firmware version %2 (%3) installing...</source>
        <translation>%1: installazione del firmware versione %2 (%3) in corso...</translation>
    </message>
    <message>
        <source>LCD</source>
        <translation>LCD</translation>
    </message>
    <message>
        <source>LCD resources</source>
        <translation>Risorse grafiche LCD</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
</context>
</TS>
