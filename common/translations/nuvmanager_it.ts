<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>BlackDotThresholdWidget</name>
    <message>
        <source>RGB value: %1</source>
        <translation>Valore RGB: %1</translation>
    </message>
</context>
<context>
    <name>CommonTranslate</name>
    <message>
        <source>GEN_Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>GEN_Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>GEN_Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>GEN_Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>GEN_Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>GEN_Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>GEN_Complete</source>
        <translation>Termina</translation>
    </message>
    <message>
        <source>GEN_Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>GEN_CustomImage</source>
        <translation>Immagine personalizzata</translation>
    </message>
    <message>
        <source>GEN_Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>GEN_InformationLbl</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>GEN_Login</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>GEN_None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>GEN_Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>GEN_OpenFile</source>
        <translation>Apri file</translation>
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
        <translation>Salva</translation>
    </message>
    <message>
        <source>GEN_SaveAs</source>
        <translation>Salva con nome</translation>
    </message>
    <message>
        <source>GEN_SaveFile</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>GEN_Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>GEN_Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>GEN_here</source>
        <translation>qui</translation>
    </message>
</context>
<context>
    <name>DebugMode</name>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Choose directory</source>
        <translation>Scegli cartella</translation>
    </message>
    <message>
        <source>Debug mode was not changed: the service's log level could not be set. It needs administrator rights, which were refused or not given in time.</source>
        <translation>La modalità debug non è stata modificata: impossibile impostare il livello di log del servizio. Sono necessari i diritti di amministratore, che sono stati negati o non concessi in tempo.</translation>
    </message>
    <message>
        <source>Debug mode</source>
        <translation>Modalità debug</translation>
    </message>
    <message>
        <source>Enable debug mode</source>
        <translation>Attiva la modalità debug</translation>
    </message>
</context>
<context>
    <name>EncodingMag</name>
    <message>
        <source>Track 1</source>
        <translation>Traccia 1</translation>
    </message>
    <message>
        <source>Track 2</source>
        <translation>Traccia 2</translation>
    </message>
    <message>
        <source>Track 3</source>
        <translation>Traccia 3</translation>
    </message>
    <message>
        <source>Empty track</source>
        <translation>Traccia vuota</translation>
    </message>
    <message>
        <source>Magnetic error</source>
        <translation>Errore magnetico</translation>
    </message>
    <message>
        <source>MAG data error</source>
        <translation>Errore nei dati magnetici</translation>
    </message>
    <message>
        <source>Encode track(s)</source>
        <translation>Codifica traccia/e</translation>
    </message>
    <message>
        <source>Clear track(s)</source>
        <translation>Cancella traccia/e</translation>
    </message>
    <message>
        <source>Read track(s)</source>
        <translation>Leggi traccia/e</translation>
    </message>
    <message>
        <source>Eject card</source>
        <translation>Espelli card</translation>
    </message>
    <message>
        <source>Magnetic Encoding</source>
        <translation>Codifica magnetica</translation>
    </message>
</context>
<context>
    <name>ErrorMessageWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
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
        <translation>Aggiornamenti software</translation>
    </message>
    <message>
        <source>Please do not disconnect your printer(s) during update process!</source>
        <translation>Non scollegare le stampanti durante l'aggiornamento.</translation>
    </message>
    <message>
        <source>%1 version %2 downloading...</source>
        <translation>Download di %1 versione %2 in corso...</translation>
    </message>
    <message>
        <source>%1 firmware version %2 (%3) downloading...</source>
        <translation>%1: download del firmware versione %2 (%3) in corso...</translation>
    </message>
    <message>
        <source>%1 version %2 installing...</source>
        <translation>Installazione di %1 versione %2 in corso...</translation>
    </message>
    <message>
        <source>%1 firmware version %2 (%3) installing...</source>
        <translation>%1: installazione del firmware versione %2 (%3) in corso...</translation>
    </message>
</context>
<context>
    <name>Globals</name>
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
        <source>Ready</source>
        <translation>Pronta</translation>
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
        <translation>QVL2_Notifier_RibbonCloseEnd_Text</translation>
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
        <source>Cover open</source>
        <translation>Coperchio aperto</translation>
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
        <translation>QVL2_Notifier_RibbonCompleted_Text</translation>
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
        <translation>Fronte</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retro</translation>
    </message>
    <message>
        <source>Differentiate the settings per side (Front / Back)</source>
        <translation>Differenzia le impostazioni per lato (fronte / retro)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsSettingsWidget_Title</source>
        <translation>Gestione dei colori</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsSettings_Title</source>
        <translation>Impostazioni colore</translation>
    </message>
    <message>
        <source>Black settings</source>
        <translation>Impostazioni del nero</translation>
    </message>
    <message>
        <source>Monochrome settings</source>
        <translation>Impostazioni monocromatiche</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_InfoPanel_Text</source>
        <translation>Se il layout include foto o immagini con elementi neri, si consiglia di creare aree personalizzate con stampa in nero composito (pannelli YMC) sull'area della foto o dell'immagine per regolare e ottimizzare il risultato di stampa (disponibile in "Impostazioni avanzate").</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_WarningPanel_Text%1</source>
        <translation>Per sfruttare le funzionalità più recenti delle configurazioni colore è necessaria la versione firmware 4.0.6.12 o successiva.
Per aggiornare il firmware, fare clic %1.</translation>
    </message>
    <message>
        <source>GEN_here</source>
        <translation>qui</translation>
    </message>
</context>
<context>
    <name>GraphicalProcessing</name>
    <message>
        <source>Enable automatic card preloading</source>
        <translation>Attiva il precaricamento automatico delle card</translation>
    </message>
    <message>
        <source>Print speed optimization</source>
        <translation>Ottimizzazione della velocità di stampa</translation>
    </message>
    <message>
        <source>Printing mode</source>
        <translation>Modalità di stampa</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Optimises card production flow:
- Standard: Good balance between printing time and quality (default setting).
- Fast: Reduced and optimised printing time, but potential impact on printing quality.</source>
        <translation>Ottimizza il flusso di produzione delle card:
- Standard: buon equilibrio tra tempo di stampa e qualità (impostazione predefinita).
- Veloce: tempo di stampa ridotto e ottimizzato, con possibile impatto sulla qualità di stampa.</translation>
    </message>
    <message>
        <source>Card pre-loading</source>
        <translation>Precaricamento delle card</translation>
    </message>
    <message>
        <source>Optimises printing time by pre-loading cards in the printer once the previous one is printed.</source>
        <translation>Ottimizza il tempo di stampa precaricando una card nella stampante non appena la precedente è stata stampata.</translation>
    </message>
    <message>
        <source>Monochrome print speed</source>
        <translation>Velocità di stampa monocromatica</translation>
    </message>
    <message>
        <source>Optimises printing time by adjusting print speed (monochrome ribbons only).</source>
        <translation>Ottimizza il tempo di stampa regolando la velocità di stampa (solo nastri monocromatici).</translation>
    </message>
</context>
<context>
    <name>HelpCentralWidget</name>
    <message>
        <source>Lamination module</source>
        <translation>Modulo di laminazione</translation>
    </message>
    <message>
        <source>Documentation and videos</source>
        <translation>Documentazione e video</translation>
    </message>
    <message>
        <source>Product informations</source>
        <translation>Informazioni sul prodotto</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Stampante</translation>
    </message>
    <message>
        <source>Software versions</source>
        <translation>Versioni software</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contatti</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Manutenzione</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Pulizia</translation>
    </message>
    <message>
        <source>Print head replacement</source>
        <translation>Sostituzione della testina di stampa</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTestsTitle</source>
        <translation>Test della stampante</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTestsTitle</source>
        <translation>Test di stampa</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTestsTitle</source>
        <translation>Test di codifica</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiagTitle</source>
        <translation>Assistenza e diagnostica</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterComTitle</source>
        <translation>Comunicazione con la stampante</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterStatusTitle</source>
        <translation>Stato della stampante</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTestsTitle</source>
        <translation>Test meccanici</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettingsTitle</source>
        <translation>Regolazione dell'offset</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewerTitle</source>
        <translation>Anteprima file PRN</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Registro eventi</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_AdvancedToolsToggleLbl</source>
        <translation>Mostra strumenti di assistenza avanzati</translation>
    </message>
</context>
<context>
    <name>HomePageCentralWidget</name>
    <message>
        <source>Next cleaning in</source>
        <translation>Prossima pulizia tra</translation>
    </message>
    <message>
        <source>Total cards printed:</source>
        <translation>Totale card stampate:</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 card</translation>
    </message>
    <message>
        <source>Lamination module</source>
        <translation>Modulo di laminazione</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>Nastro</translation>
    </message>
    <message>
        <source>Rewrite configuration enabled</source>
        <translation>Configurazione Rewrite attivata</translation>
    </message>
</context>
<context>
    <name>InstallStatusDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Aggiornamenti software</translation>
    </message>
    <message>
        <source>Error(s) occured during update process:</source>
        <translation>Errori durante l'aggiornamento:</translation>
    </message>
    <message>
        <source>Following components were successfully updated:</source>
        <translation>Componenti aggiornati correttamente:</translation>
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
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>NoTransferPage</name>
    <message>
        <source>Front</source>
        <translation>Fronte</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retro</translation>
    </message>
</context>
<context>
    <name>NuvCustomAreasWidget</name>
    <message>
        <source>Select card background</source>
        <translation>Seleziona lo sfondo della card</translation>
    </message>
    <message>
        <source>Images (*.bmp *.png *.jpg *.jpeg)</source>
        <translation>Immagini (*.bmp *.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_CreateAreaBtn</source>
        <translation>Crea un'area</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_CreateTextAreaBtn</source>
        <translation>Crea un'area di testo</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_DeleteAreasBtn</source>
        <translation>Elimina le aree</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_OrientationBtn</source>
        <translation>Gira la card</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_ShowTemplateBtn</source>
        <translation>Mostra un modello</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_RemoveTemplateBtn</source>
        <translation>Rimuovi il modello</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_GridToggle</source>
        <translation>Mostra la griglia</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateKAreaBtn</source>
        <translation>Crea area personalizzata (K)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateYMCAreaBtn</source>
        <translation>Crea area personalizzata (YMC)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateKArea_Tooltip</source>
        <translation>Le aree disegnate sulla carta vengono stampate in nero puro (pannello K).</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateYMCArea_Tooltip</source>
        <translation>Le aree disegnate sulla carta vengono stampate in nero composito (pannelli YMC).</translation>
    </message>
</context>
<context>
    <name>NuvProgressWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>OffsetSettingsWidget</name>
    <message>
        <source>Processing in progress, please wait.</source>
        <translation>Elaborazione in corso, attendere.</translation>
    </message>
    <message>
        <source>Printing in progress, please wait.</source>
        <translation>Stampa in corso, attendere.</translation>
    </message>
    <message>
        <source>Print start position (X):</source>
        <translation>Posizione di inizio stampa (X):</translation>
    </message>
    <message>
        <source>Number of horizontal lines (Nl):</source>
        <translation>Numero di linee orizzontali (Nl):</translation>
    </message>
    <message>
        <source>Print start position (Y):</source>
        <translation>Posizione di inizio stampa (Y):</translation>
    </message>
    <message>
        <source>Number of vertical lines (Nw):</source>
        <translation>Numero di linee verticali (Nw):</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_NewValuesBtn</source>
        <translation>Imposta nuovi valori</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_TestCardBtn</source>
        <translation>Stampa una card di test</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_RestorePreviousValuesBtn</source>
        <translation>Ripristina valori precedenti</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_RestoreFactoryValuesBtn</source>
        <translation>Ripristina valori di fabbrica</translation>
    </message>
</context>
<context>
    <name>OverlayPage</name>
    <message>
        <source>Front</source>
        <translation>Fronte</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retro</translation>
    </message>
    <message>
        <source>The current configuration does not allow a complete protection of the card.</source>
        <translation>La configurazione attuale non consente una protezione completa della card.</translation>
    </message>
    <message>
        <source>The current configuration does not allow a complete protection of the card.
The use of a lamination module is recommended in order to protect the card and prevent any possible damage.</source>
        <translation>La configurazione attuale non consente una protezione completa della card.
Si consiglia di utilizzare un modulo di laminazione per proteggere la card ed evitare possibili danni.</translation>
    </message>
</context>
<context>
    <name>PrintHeadReplacement</name>
    <message>
        <source>To replace the print head, please follow and complete the following steps:</source>
        <translation>Per sostituire la testina di stampa, eseguire i passaggi seguenti:</translation>
    </message>
    <message>
        <source>1. Disconnect the printer from the mains.</source>
        <translation>1. Scollegare la stampante dalla rete elettrica.</translation>
    </message>
    <message>
        <source>2. Note the serial number of the new printhead (number starting with 3 digits such as "123-XXXXX")</source>
        <translation>2. Annotare il numero di serie della nuova testina di stampa (numero che inizia con 3 cifre, ad esempio "123-XXXXX")</translation>
    </message>
    <message>
        <source>3. Proceed to the change of the print head%1.</source>
        <translation>3. Sostituire la testina di stampa%1.</translation>
    </message>
    <message>
        <source> (it is recommended to contact your reseller to perform this operation)</source>
        <translation> (si consiglia di rivolgersi al rivenditore per questa operazione)</translation>
    </message>
    <message>
        <source>4. Turn the printer back on.</source>
        <translation>4. Riaccendere la stampante.</translation>
    </message>
    <message>
        <source>5. Enter the print head serial number and click on "Validate" option.</source>
        <translation>5. Immettere il numero di serie della testina di stampa e fare clic su "Convalida".</translation>
    </message>
    <message>
        <source>Enter serial number</source>
        <translation>Immettere il numero di serie</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Convalida</translation>
    </message>
    <message>
        <source>6. Please clean your printer:</source>
        <translation>6. Pulire la stampante:</translation>
    </message>
    <message>
        <source>Start a regular cleaning</source>
        <translation>Avvia una pulizia ordinaria</translation>
    </message>
    <message>
        <source>Start an advanced cleaning</source>
        <translation>Avvia una pulizia avanzata</translation>
    </message>
    <message>
        <source>Warning: in order to maintain the warranty of the print head, a cleaning of the printer is mandatory.</source>
        <translation>Attenzione: per mantenere la garanzia della testina di stampa è obbligatorio pulire la stampante.</translation>
    </message>
    <message>
        <source>Periodic cleaning may be sufficient, although advanced cleaning is preferred and recommended.</source>
        <translation>Una pulizia ordinaria può essere sufficiente, ma è preferibile e consigliata una pulizia avanzata.</translation>
    </message>
    <message>
        <source>The printer did not store the kit number and has not been restarted. Check the number and click on "Validate" again.</source>
        <translation>La stampante non ha memorizzato il numero del kit e non è stata riavviata. Verificare il numero e fare di nuovo clic su "Convalida".</translation>
    </message>
    <message>
        <source>Print head replacement</source>
        <translation>Sostituzione della testina di stampa</translation>
    </message>
</context>
<context>
    <name>PrinterCommandPrompting</name>
    <message>
        <source>Timeout expired</source>
        <translation>Timeout scaduto</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Nessuna risposta</translation>
    </message>
    <message>
        <source>Printer command</source>
        <translation>Comando stampante</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Comando:</translation>
    </message>
    <message>
        <source>Execute command</source>
        <translation>Esegui comando</translation>
    </message>
    <message>
        <source>Response time (seconds)</source>
        <translation>Tempo di risposta (secondi)</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Risposta:</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterCom_RestartLbl</source>
        <translation>Riavvio della stampante</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterCom_RestartBtn</source>
        <translation>Riavvia</translation>
    </message>
</context>
<context>
    <name>PrinterDetailsWidget</name>
    <message>
        <source>Dual side (flip over module)</source>
        <translation>Fronte/retro (modulo di capovolgimento)</translation>
    </message>
    <message>
        <source>LCD</source>
        <translation>LCD</translation>
    </message>
    <message>
        <source>Ethernet connection mode</source>
        <translation>Modalità di connessione Ethernet</translation>
    </message>
    <message>
        <source>WiFi connection mode</source>
        <translation>Modalità di connessione Wi-Fi</translation>
    </message>
    <message>
        <source>Lamination module</source>
        <translation>Modulo di laminazione</translation>
    </message>
    <message>
        <source>Magnetic encoder</source>
        <translation>Codificatore magnetico</translation>
    </message>
    <message>
        <source>Smart encoder</source>
        <translation>Codificatore smart card</translation>
    </message>
    <message>
        <source>Contactless encoder</source>
        <translation>Codificatore contactless</translation>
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
        <translation>Serratura meccanica / elettromeccanica</translation>
    </message>
    <message>
        <source>QVL2_Manager_HomePage_PrinterInfo_SoftwareVersion_Lbl</source>
        <translation>Versione software:</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SoftwareVersions_MinimalInstallation_Lbl</source>
        <translation>Installazione minima</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SoftwareVersions_StandardInstallation_Lbl</source>
        <translation>Installazione standard</translation>
    </message>
</context>
<context>
    <name>PrinterUpdateDetails</name>
    <message>
        <source>Printer firmware:</source>
        <translation>Firmware della stampante:</translation>
    </message>
    <message>
        <source>LCD firmware:</source>
        <translation>Firmware LCD:</translation>
    </message>
    <message>
        <source>LCD graphics firmware:</source>
        <translation>Firmware grafica LCD:</translation>
    </message>
    <message>
        <source>Laminator 1 firmware:</source>
        <translation>Firmware del modulo di laminazione 1:</translation>
    </message>
    <message>
        <source>Laminator 2 firmware:</source>
        <translation>Firmware del modulo di laminazione 2:</translation>
    </message>
    <message>
        <source>Scanner firmware:</source>
        <translation>Firmware scanner:</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
</context>
<context>
    <name>ProfileColorsSettings</name>
    <message>
        <source>Custom profile</source>
        <translation>Profilo personalizzato</translation>
    </message>
    <message>
        <source>Color Profile %1</source>
        <translation>Profilo colore %1</translation>
    </message>
    <message>
        <source>Color profile</source>
        <translation>Profilo colore</translation>
    </message>
    <message>
        <source>Do not apply</source>
        <translation>Non applicare</translation>
    </message>
    <message>
        <source>Standard profile (%1)</source>
        <translation>Profilo standard (%1)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorProfile_AdobeProfileLbl</source>
        <translation>Profilo Adobe</translation>
    </message>
    <message>
        <source>Load profile</source>
        <translation>Carica profilo</translation>
    </message>
</context>
<context>
    <name>RefusedWriteNotice</name>
    <message>
        <source>The printer did not accept the new value: the value the printer works with is shown again.</source>
        <translation>La stampante non ha accettato il nuovo valore: viene visualizzato di nuovo il valore in uso nella stampante.</translation>
    </message>
    <message>
        <source>The print queue did not accept the new value: the value the queue keeps is shown again.</source>
        <translation>La coda di stampa non ha accettato il nuovo valore: viene mostrato di nuovo il valore che conserva.</translation>
    </message>
    <message>
        <source>The printer's settings files did not take the new value: the value they keep is shown again.</source>
        <translation>I file delle impostazioni della stampante non hanno accettato il nuovo valore: viene mostrato di nuovo il valore che conservano.</translation>
    </message>
</context>
<context>
    <name>RestartPrinterControlWidget</name>
    <message>
        <source>Printer cleaning and print head warranty</source>
        <translation>Pulizia della stampante e garanzia della testina di stampa</translation>
    </message>
    <message>
        <source>In order to maintain the print head warranty, cleaning of the printer is mandatory (periodic cleaning may be sufficient, although advanced cleaning is recommended).</source>
        <translation>Per mantenere la garanzia della testina di stampa è obbligatorio pulire la stampante (una pulizia ordinaria può essere sufficiente, ma è consigliata una pulizia avanzata).</translation>
    </message>
    <message>
        <source>An automatic restart of the printer will be performed.</source>
        <translation>Verrà eseguito un riavvio automatico della stampante.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>RetransferFilmWidget</name>
    <message>
        <source>Retransfer</source>
        <translation>Ritrasferimento</translation>
    </message>
</context>
<context>
    <name>RetransfertPage</name>
    <message>
        <source>Front</source>
        <translation>Fronte</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retro</translation>
    </message>
    <message>
        <source>The retransfer temperature value currently defined may reduce the life of the heating roller.
It is recommended not to exceed the value of 12 to extend the life of the heating roller.</source>
        <translation>Il valore di temperatura di ritrasferimento attualmente definito può ridurre la durata del rullo riscaldante.
Per prolungare la durata del rullo riscaldante si consiglia di non superare il valore 12.</translation>
    </message>
</context>
<context>
    <name>RewritableCardsOptions</name>
    <message>
        <source>Printing mode</source>
        <translation>Modalità di stampa</translation>
    </message>
    <message>
        <source>Card type</source>
        <translation>Tipo di card</translation>
    </message>
    <message>
        <source>Options for rewritable cards</source>
        <translation>Opzioni per card riscrivibili</translation>
    </message>
    <message>
        <source>D2T2 printing</source>
        <translation>Stampa D2T2</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Rewrite</translation>
    </message>
    <message>
        <source>Nuvara rewritable cards (C7342 - Black)</source>
        <translation>Card riscrivibili Nuvara (C7342 - Nero)</translation>
    </message>
    <message>
        <source>Nuvara rewritable cards (C7341 - Blue)</source>
        <translation>Card riscrivibili Nuvara (C7341 - Blu)</translation>
    </message>
    <message>
        <source>Custom rewritable cards (Front)</source>
        <translation>Card riscrivibili personalizzate (fronte)</translation>
    </message>
    <message>
        <source>Custom rewritable cards (Front &amp; Back)</source>
        <translation>Card riscrivibili personalizzate (fronte e retro)</translation>
    </message>
</context>
<context>
    <name>RewritePage</name>
    <message>
        <source>Front</source>
        <translation>Fronte</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retro</translation>
    </message>
    <message>
        <source>Differentiate the settings per side (Front / Back)</source>
        <translation>Differenzia le impostazioni per lato (fronte / retro)</translation>
    </message>
</context>
<context>
    <name>RibbonCheckWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Printer configuration incompatible with the requested printing mode!</source>
        <translation>Configurazione della stampante incompatibile con la modalità di stampa richiesta.</translation>
    </message>
    <message>
        <source>To activate the "D2T2" printing mode, you must insert a ribbon in the printer and insert standard cards (non-rewritable) in the printer feeder. Please check that these conditions are met and try again.</source>
        <translation>Per attivare la modalità di stampa "D2T2" è necessario inserire un nastro nella stampante e card standard (non riscrivibili) nel caricatore della stampante. Verificare che queste condizioni siano soddisfatte e riprovare.</translation>
    </message>
    <message>
        <source>To activate the "Rewrite" printing mode, you must remove the ribbon from the printer and insert rewritable cards in the printer feeder. Please check that these conditions are met and try again.</source>
        <translation>Per attivare la modalità di stampa "Rewrite" è necessario rimuovere il nastro dalla stampante e inserire card riscrivibili nel caricatore della stampante. Verificare che queste condizioni siano soddisfatte e riprovare.</translation>
    </message>
</context>
<context>
    <name>SaveMailTo</name>
    <message>
        <source>Save file</source>
        <translation>Salva file</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>File di testo (*.txt)</translation>
    </message>
    <message>
        <source>Save as ...</source>
        <translation>Salva con nome...</translation>
    </message>
    <message>
        <source>Send by email</source>
        <translation>Invia per e-mail</translation>
    </message>
</context>
<context>
    <name>ScannerOptions</name>
    <message>
        <source>Please, select a directory for scanned images storage</source>
        <translation>Selezionare una cartella in cui salvare le immagini acquisite</translation>
    </message>
    <message>
        <source>Scanner options</source>
        <translation>Opzioni scanner</translation>
    </message>
    <message>
        <source>Scanned images repository</source>
        <translation>Cartella delle immagini acquisite</translation>
    </message>
    <message>
        <source>Sides to save</source>
        <translation>Lati da salvare</translation>
    </message>
    <message>
        <source>Front / Back</source>
        <translation>Fronte / Retro</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Fronte</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retro</translation>
    </message>
</context>
<context>
    <name>TechnicalCardWidget</name>
    <message>
        <source>Technical test card printing</source>
        <translation>Stampa della card di test tecnica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Technical test cards are used to print and check technical information about the printer and printouts (serial number, firmware version, cleaning information, offset, etc.).</source>
        <translation>Le card di test tecniche servono a stampare e verificare informazioni tecniche sulla stampante e sulle stampe (numero di serie, versione del firmware, informazioni sulla pulizia, offset, ecc.).</translation>
    </message>
    <message>
        <source>The test card was not printed</source>
        <translation>La card di test non è stata stampata</translation>
    </message>
    <message>
        <source>The printer did not print the technical test card. Check the printer, then try again.</source>
        <translation>La stampante non ha stampato la card di test tecnica. Controllare la stampante, quindi riprovare.</translation>
    </message>
</context>
<context>
    <name>UVEffectWidget</name>
    <message>
        <source>Select an image or bitmap</source>
        <translation>Seleziona un'immagine o una bitmap</translation>
    </message>
    <message>
        <source>Globe</source>
        <translation>Globo</translation>
    </message>
    <message>
        <source>Security 1</source>
        <translation>Sicurezza 1</translation>
    </message>
    <message>
        <source>Security 2</source>
        <translation>Sicurezza 2</translation>
    </message>
    <message>
        <source>Government</source>
        <translation>Pubblica amministrazione</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Istruzione</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Sanità</translation>
    </message>
    <message>
        <source>Custom image</source>
        <translation>Immagine personalizzata</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>UV effect to apply</source>
        <translation>Effetto UV da applicare</translation>
    </message>
    <message>
        <source>Algorithm to apply for a better UV effect</source>
        <translation>Algoritmo da applicare per un effetto UV migliore</translation>
    </message>
    <message>
        <source>Apply UV effect to both overlays panels (more intense UV effect)</source>
        <translation>Applica l'effetto UV a entrambi i pannelli overlay (effetto UV più intenso)</translation>
    </message>
    <message>
        <source>Invert image</source>
        <translation>Inverti immagine</translation>
    </message>
    <message>
        <source>Apply a 180° rotation to the image</source>
        <translation>Applica una rotazione di 180° all'immagine</translation>
    </message>
    <message>
        <source>Spared areas</source>
        <translation>Aree escluse</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Magnetic band</source>
        <translation>Banda magnetica</translation>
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
        <translation>Aree personalizzate</translation>
    </message>
</context>
<context>
    <name>UVOptions</name>
    <message>
        <source>Select an image or bitmap</source>
        <translation>Seleziona un'immagine o una bitmap</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsWidget_Title</source>
        <translation>Opzioni di stampa UV</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsComboBox_Lbl</source>
        <translation>Stampa UV da applicare sulla card</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsNoUV</source>
        <translation>Nessuna stampa UV</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptions_CustomTextAreas_Lbl</source>
        <translation>Caselle di testo personalizzate</translation>
    </message>
    <message>
        <source>QVL2_ImageOptions_InvertImage_Lbl</source>
        <translation>Inverti immagine</translation>
    </message>
    <message>
        <source>QVL2_ImageOptions_RotationImage_Lbl</source>
        <translation>Applica una rotazione di 180° all'immagine</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsFluo_Lbl</source>
        <translation>Fluorescente (F)</translation>
    </message>
</context>
<context>
    <name>UvPage</name>
    <message>
        <source>Front</source>
        <translation>Fronte</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retro</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisation_PanelInfo</source>
        <translation>La resa UV è notevolmente ridotta, a meno che gli elementi UV non siano posizionati in una parte della card non stampata a colori. Per una stampa UV ottimale, si consiglia di utilizzare 2 film di ritrasferimento separati (con 1 film di ritrasferimento dedicato alla stampa del pannello F).</translation>
    </message>
</context>
<context>
    <name>ParamsWidget</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_RefreshSettings</source>
        <translation>Aggiorna impostazioni (F5)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettingsBtn</source>
        <translation>Importa impostazioni</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ExportSettingsBtn</source>
        <translation>Esporta impostazioni</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_SyncPrinterSettingsBtn</source>
        <translation>Sincronizza le impostazioni con la stampante</translation>
    </message>
</context>
<context>
    <name>SettingsCentralWidget</name>
    <message>
        <source>No transfer areas</source>
        <translation>Aree senza trasferimento</translation>
    </message>
    <message>
        <source>Retransfert</source>
        <translation>Ritrasferimento</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_Tooltip</source>
        <translation>Gestione delle impostazioni</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_GraphicalTestCard_Tooltip</source>
        <translation>Stampa una card di test grafica</translation>
    </message>
</context>
<context>
    <name>WarnDialogWidget</name>
    <message>
        <source>This action will reset the printer settings to the default values ​​(factory settings). Do you want to continue?</source>
        <translation>Questa operazione ripristina i valori predefiniti delle impostazioni di %1 (impostazioni del driver della stampante, preferenze utente). Continuare?

Se la stampante è offline, le impostazioni verranno ripristinate solo in parte.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalWarningTitle</source>
        <translation>Differenza tra versioni software</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalWarningText</source>
        <translation>Il file da importare è stato generato con una versione software diversa e potrebbe quindi modificare o alterare la configurazione attuale.
Continuare con l'importazione?</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalConfirmBtn</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalTitle</source>
        <translation>Importare le impostazioni?</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalText</source>
        <translation>Questa operazione importa il contenuto del file selezionato per aggiornare le impostazioni del driver della stampante. Continuare?</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_SyncPrinterSettings_ModalTitle</source>
        <translation>Sincronizzare le impostazioni con la stampante?</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_SyncPrinterSettings_ModalText</source>
        <translation>Le impostazioni attuali del driver verranno sincronizzate con la stampante. Continuare?</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_SyncPrinterSettings_ModalConfirmBtn</source>
        <translation>Sincronizza</translation>
    </message>
</context>
<context>
    <name>UserPreferencesWidget</name>
    <message>
        <source>QVL2_Manager_Tutorial_Home_StartBtn</source>
        <translation>Avvia il tutorial</translation>
    </message>
</context>
<context>
    <name>ColorPresets</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_Title</source>
        <translation>Crea una configurazione colore personalizzata</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_CfgName</source>
        <translation>Nome della configurazione</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_CheckName</source>
        <translation>Esiste già una configurazione con lo stesso nome.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_DeleteModal_Title</source>
        <translation>Eliminazione di una configurazione colore</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModalMax_Title</source>
        <translation>Numero massimo raggiunto.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModalMax_Msg</source>
        <translation>È stato raggiunto il numero massimo di configurazioni personalizzate (massimo 10 configurazioni).</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Selection</source>
        <translation>Seleziona la configurazione colore</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Help</source>
        <translation>Guida alle configurazioni colore</translation>
    </message>
    <message>
        <source>The color configuration was not applied</source>
        <translation>La configurazione colore non è stata applicata</translation>
    </message>
    <message>
        <source>The printer did not take the settings of this color configuration: it may be printing, in use by another program or offline. The color configuration it had is shown again; try again once the printer is ready.</source>
        <translation>La stampante non ha accettato le impostazioni di questa configurazione colore: potrebbe essere in stampa, in uso da parte di un altro programma oppure offline. Viene visualizzata di nuovo la configurazione colore precedente; riprovare quando la stampante è pronta.</translation>
    </message>
    <message>
        <source>The settings of this printer could not be opened: check that its print queue still exists, then try again.</source>
        <translation>Impossibile aprire le impostazioni di questa stampante: verificare che la sua coda di stampa esista ancora, quindi riprovare.</translation>
    </message>
</context>
<context>
    <name>AddCustomPresetModal</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_Note%1</source>
        <translation>&lt;b&gt;&lt;font color="#005592"&gt;Nota&lt;/font&gt;&lt;/b&gt;: per impostazione predefinita, la configurazione personalizzata eredita le impostazioni della configurazione &lt;i&gt;%1&lt;/i&gt;.</translation>
    </message>
</context>
<context>
    <name>DeleteCustomPresetModal</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_DeleteModal_Text%1</source>
        <translation>Confermare l'eliminazione della configurazione colore %1?</translation>
    </message>
</context>
<context>
    <name>BlackAdjustment</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_BlackThresholdLbl</source>
        <translation>Soglia oltre la quale gli elementi neri vengono stampati in nero puro (pannello K)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_BlackThreshold_Tooltip</source>
        <translation>I punti neri dell'immagine al di sopra del valore di soglia vengono stampati in nero puro (pannello K), mentre quelli al di sotto vengono stampati in nero composito (pannelli YMC): in questo modo è possibile regolare la profondità del nero in stampa.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateKAreaBtn</source>
        <translation>Crea area personalizzata (K)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateYMCAreaBtn</source>
        <translation>Crea area personalizzata (YMC)</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_CreateAreaBtn</source>
        <translation>Crea un'area</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_CreateTextAreaBtn</source>
        <translation>Crea un'area di testo</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_DeleteAreasBtn</source>
        <translation>Elimina le aree</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_OrientationBtn</source>
        <translation>Gira la card</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_ShowTemplateBtn</source>
        <translation>Mostra un modello</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_RemoveTemplateBtn</source>
        <translation>Rimuovi il modello</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_GridToggle</source>
        <translation>Mostra la griglia</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateKArea_Tooltip</source>
        <translation>Le aree disegnate sulla carta vengono stampate in nero puro (pannello K).</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateYMCArea_Tooltip</source>
        <translation>Le aree disegnate sulla carta vengono stampate in nero composito (pannelli YMC).</translation>
    </message>
</context>
<context>
    <name>CleaningWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_Cleaning_AlertCheckbox_Lbl</source>
        <translation>Attiva l'avviso di pulizia ogni</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_Cleaning_AlertCards_Lbl</source>
        <translation>card</translation>
    </message>
</context>
<context>
    <name>StatusWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterStatus_ConfigurationLbl</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterStatus_WarningLbl</source>
        <translation>Avvisi</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterStatus_ErrorsLbl</source>
        <translation>Errori</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Clear</source>
        <translation>Film di ritrasferimento</translation>
    </message>
    <message>
        <source>Clear not detected</source>
        <translation>Film di ritrasferimento non rilevato</translation>
    </message>
</context>
<context>
    <name>RetransferFilmProductInfo</name>
    <message>
        <source>Clear</source>
        <translation>Film di ritrasferimento</translation>
    </message>
</context>
<context>
    <name>PrinterProductInfoWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_ProductInfo_Printer_PrinterOptionsTitle</source>
        <translation>Opzioni della stampante</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_ProductInfo_Printer_PrinterOptions_LCDWizardBtn</source>
        <translation>Avvia la procedura guidata di calibrazione</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_ProductInfo_Printer_PrinterOptions_MagWizardBtn</source>
        <translation>Avvia la procedura guidata di installazione / calibrazione</translation>
    </message>
</context>
<context>
    <name>TutorialMessageWidget</name>
    <message>
        <source>QVL2_Manager_Tutorial_Home_WelcomeLbl%1%2</source>
        <translation>Scoprire le funzionalità principali del driver %1 per configurare la stampante di card %2 e le preferenze di stampa in base alle proprie esigenze.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_PrinterStatusLbl%1</source>
        <translation>Verificare in qualsiasi momento lo stato della stampante di card %1</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_RibbonCapacityLbl</source>
        <translation>Visualizzare la capacità residua dei nastri per garantire un servizio di stampa senza interruzioni</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_CleaningShortcutLbl</source>
        <translation>Questo collegamento fornisce informazioni aggiuntive sui cicli di pulizia, ad esempio procedure guidate passo passo che assistono durante la pulizia</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_PrinterInfoShortcutLbl%1</source>
        <translation>Trovare tutte le informazioni principali e le opzioni installate della stampante di card %1</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PrinterSettings_MenuTransistionLbl</source>
        <translation>Scoprire il menu delle impostazioni</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PrinterSettings_OverviewLbl</source>
        <translation>Trovare tutte le impostazioni per configurare la stampante di card e le preferenze di stampa in base alle proprie esigenze.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PrinterSettings_ColorProfileLbl</source>
        <translation>Ad esempio, sfruttare il profilo colore per ottenere una resa di stampa il più possibile fedele al layout</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PrinterSettings_ColorCfgLbl</source>
        <translation>Ad esempio, sfruttare le configurazioni colore per ottenere una resa di stampa il più possibile fedele al layout</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Maintenance_MenuTransistionLbl</source>
        <translation>Serve aiuto?
Consultare il menu Assistenza e manutenzione.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Maintenance_OverviewLbl%1</source>
        <translation>Qui sono disponibili contenuti dedicati, video e procedure guidate di manutenzione per l'uso della stampante di card %1</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PopUpLbl%1</source>
        <translation>Infine, le notifiche (aggiornamenti, avvisi durante la stampa, ecc.) tengono informati e aiutano a utilizzare al meglio la stampante di card %1.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_EndModalLbl%1%2</source>
        <translation>Ci auguriamo che questo tutorial sia stato utile.

Il tutorial è sempre disponibile nella sezione Preferenze utente di %1.

Per accedere rapidamente a %2, fare clic sull'icona nell'area di notifica: si aprirà l'interfaccia del driver con tutte le funzionalità.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Tutorial_Step1</source>
        <translation>Sono ora disponibili nuove configurazioni colore che offrono una resa cromatica il più possibile vicina alle aspettative e rispondono alle diverse esigenze di stampa.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Tutorial_Step2</source>
        <translation>È inoltre possibile creare configurazioni personalizzate per esigenze di resa cromatica più specifiche, in base agli elementi da stampare sulla card.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Tutorial_Step3</source>
        <translation>Per qualsiasi domanda sullo scopo e sulle possibilità delle configurazioni colore, consultare la sezione della guida tramite questo collegamento.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_WelcomeTitle</source>
        <translation>Benvenuti a bordo!</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_EndModalTitle</source>
        <translation>Grazie per aver seguito questo tutorial!</translation>
    </message>
    <message>
        <source>GEN_Start</source>
        <translation>Inizia</translation>
    </message>
    <message>
        <source>GEN_Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>GEN_Complete</source>
        <translation>Termina</translation>
    </message>
</context>
<context>
    <name>TutorialWarnMessageWidget</name>
    <message>
        <source>QVL2_Manager_Tutorial_ExitTitle</source>
        <translation>Uscire già dal tutorial?</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_ExitLbl%1</source>
        <translation>Nessun problema: il tutorial è sempre disponibile nella sezione Preferenze utente di %1.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_NonOperatingPrinterTitle</source>
        <translation>Verificare lo stato della stampante di card!</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_NonOperatingPrinterLbl%1</source>
        <translation>Per continuare il tutorial, verificare che la stampante di card %1 sia online, che il nastro sia installato e che le card siano inserite nel caricatore.</translation>
    </message>
    <message>
        <source>GEN_Exit</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>GEN_Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>GEN_Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>GEN_Continue</source>
        <translation>Continua</translation>
    </message>
</context>
<context>
    <name>GenericToolPane</name>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Rewritable card erase</source>
        <translation>Cancellazione card riscrivibili</translation>
    </message>
    <message>
        <source>Erase rewritable cards.</source>
        <translation>Cancella le card riscrivibili.</translation>
    </message>
    <message>
        <source>Laminate only</source>
        <translation>Solo laminazione</translation>
    </message>
    <message>
        <source>Laminate cards without printing them.</source>
        <translation>Lamina le card senza stamparle.</translation>
    </message>
    <message>
        <source>Scan only</source>
        <translation>Solo scansione</translation>
    </message>
    <message>
        <source>Scan cards without printing them.</source>
        <translation>Acquisisce le card senza stamparle.</translation>
    </message>
    <message>
        <source>Holographic printing</source>
        <translation>Stampa olografica</translation>
    </message>
    <message>
        <source>Print the holographic patterns of a holographic ribbon.</source>
        <translation>Stampa i motivi olografici di un nastro olografico.</translation>
    </message>
</context>
<context>
    <name>GraphicalCardWidget</name>
    <message>
        <source>Choice of template to print</source>
        <translation>Scelta del modello da stampare</translation>
    </message>
    <message>
        <source>Please select a card template to print:</source>
        <translation>Selezionare un modello di card da stampare:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>The test card was not printed</source>
        <translation>La card di test non è stata stampata</translation>
    </message>
    <message>
        <source>The printer's queue did not take the test card. Check that the printer is connected, then try again.</source>
        <translation>La coda della stampante non ha accettato la card di test. Verificare che la stampante sia collegata, quindi riprovare.</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionInfo</name>
    <message>
        <source>QVL2_Manager_Maintenance_SoftwareVersions_MinimalInstallation_Lbl</source>
        <translation>Installazione minima</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SoftwareVersions_StandardInstallation_Lbl</source>
        <translation>Installazione standard</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_ProductInfo_SoftwareVersions_LicenseDetails_Lbl</source>
        <translation>Dettagli della licenza</translation>
    </message>
</context>
<context>
    <name>GenericHelpPage</name>
    <message>
        <source>Product informations</source>
        <translation>Informazioni sul prodotto</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsPage</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_InformationPanelText</source>
        <translation>Durante i test, i motori e i sensori devono avviarsi ed emettere un rumore, segno che funzionano correttamente.</translation>
    </message>
</context>
<context>
    <name>OffsetSettingsPage</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_WarningLbl</source>
        <translation>Regolare i valori di posizione di inizio stampa (X/Y) prima dei valori del numero di linee (NL/NW). Valori troppo bassi o troppo alti possono causare il taglio del nastro (1 mm = 11,8 punti).</translation>
    </message>
</context>
<context>
    <name>GenericWizardWidget</name>
    <message>
        <source>Exit the wizard</source>
        <translation>Esci dalla procedura guidata</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fine</translation>
    </message>
</context>
<context>
    <name>ExitWizardDialogWidget</name>
    <message>
        <source>Do you really want to leave the wizard?</source>
        <translation>Uscire dalla procedura guidata?</translation>
    </message>
    <message>
        <source>Please note that if you exit the wizard, you may have to start all the steps from the beginning. It is recommended that you complete the wizard before exiting.</source>
        <translation>Uscendo dalla procedura guidata potrebbe essere necessario ripetere tutti i passaggi dall'inizio. Si consiglia di completare la procedura guidata prima di uscire.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Continue the wizard</source>
        <translation>Continua la procedura guidata</translation>
    </message>
</context>
<context>
    <name>ImageModal</name>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateWizard</name>
    <message>
        <source>Printer firmware update wizard</source>
        <translation>Procedura guidata di aggiornamento del firmware della stampante</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to update the printer firmware</source>
        <translation>Questa procedura guidata assiste passo passo nell'aggiornamento del firmware della stampante</translation>
    </message>
    <message>
        <source>LCD firmware update wizard</source>
        <translation>Procedura guidata di aggiornamento del firmware LCD</translation>
    </message>
    <message>
        <source>LCD graphical resources update wizard</source>
        <translation>Procedura guidata di aggiornamento delle risorse grafiche LCD</translation>
    </message>
    <message>
        <source>Lamination module firmware update wizard</source>
        <translation>Procedura guidata di aggiornamento del firmware del modulo di laminazione</translation>
    </message>
</context>
<context>
    <name>PreparePrinter</name>
    <message>
        <source>Preparing the printer</source>
        <translation>Preparazione della stampante</translation>
    </message>
    <message>
        <source>Make sure that the printer is switched on before starting this wizard.</source>
        <translation>Prima di avviare questa procedura guidata, verificare che la stampante sia accesa.</translation>
    </message>
    <message>
        <source>Do not disconnect the USB or power cable from the printer during the operation</source>
        <translation>Non scollegare il cavo USB o di alimentazione dalla stampante durante l'operazione</translation>
    </message>
</context>
<context>
    <name>PrepareLaminator</name>
    <message>
        <source>Preparing the lamination module</source>
        <translation>Preparazione del modulo di laminazione</translation>
    </message>
    <message>
        <source>Make sure that the printer and lamination module(s) are switched on.</source>
        <translation>Verificare che la stampante e i moduli di laminazione siano accesi.</translation>
    </message>
    <message>
        <source>Do not disconnect the power cable from the printer and lamination module(s) during the update.</source>
        <translation>Non scollegare il cavo di alimentazione dalla stampante e dai moduli di laminazione durante l'aggiornamento.</translation>
    </message>
</context>
<context>
    <name>UpdateFirmware</name>
    <message>
        <source>Update firmware</source>
        <translation>Aggiorna firmware</translation>
    </message>
    <message>
        <source>1.a If you already have the latest version, you can skip this step, otherwise you can download it from </source>
        <translation>1.a Se si dispone già della versione più recente, è possibile saltare questo passaggio; altrimenti è possibile scaricarla da </translation>
    </message>
    <message>
        <source>here</source>
        <translation>qui</translation>
    </message>
    <message>
        <source>1.b Once the download is finished, please unzip the file.</source>
        <translation>1.b Al termine del download, decomprimere il file.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>This operation may take several minutes. Once completed, the printer will automatically restart.</source>
        <translation>L'operazione può richiedere alcuni minuti. Al termine, la stampante si riavvierà automaticamente.</translation>
    </message>
    <message>
        <source>Click on 'Finish' to close this wizard.</source>
        <translation>Fare clic su 'Fine' per chiudere la procedura guidata.</translation>
    </message>
    <message>
        <source>Current firmware version:</source>
        <translation>Versione firmware attuale:</translation>
    </message>
    <message>
        <source>The firmware version to be updated must be more recent than the current version</source>
        <translation>La versione del firmware da installare deve essere più recente di quella attuale</translation>
    </message>
    <message>
        <source>The selected firmware file has a version older than the current version</source>
        <translation>Il file del firmware selezionato ha una versione precedente a quella attuale</translation>
    </message>
    <message>
        <source>The selected firmware file is incompatible with the printer</source>
        <translation>Il file del firmware selezionato non è compatibile con la stampante</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file int the target directory (.firm).</source>
        <translation>Fare clic su 'Sfoglia' e selezionare il file del firmware nella cartella di destinazione (.firm).</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file int the target directory (.lcdfirm).</source>
        <translation>Fare clic su 'Sfoglia' e selezionare il file del firmware nella cartella di destinazione (.lcdfirm).</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file int the target directory (.lcdbmp).</source>
        <translation>Fare clic su 'Sfoglia' e selezionare il file del firmware nella cartella di destinazione (.lcdbmp).</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file int the target directory (.lamfirm).</source>
        <translation>Fare clic su 'Sfoglia' e selezionare il file del firmware nella cartella di destinazione (.lamfirm).</translation>
    </message>
    <message>
        <source>Printer firmware succefully updated</source>
        <translation>Firmware della stampante aggiornato correttamente</translation>
    </message>
    <message>
        <source>LCD firmware succefully updated</source>
        <translation>Firmware LCD aggiornato correttamente</translation>
    </message>
    <message>
        <source>Lamination module(s) firmware succefully updated</source>
        <translation>Firmware dei moduli di laminazione aggiornato correttamente</translation>
    </message>
</context>
<context>
    <name>ScanFwUpdateWizard</name>
    <message>
        <source>Scanner firmware update wizard</source>
        <translation>Procedura guidata di aggiornamento del firmware dello scanner</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to update the scanner firmware</source>
        <translation>Questa procedura guidata assiste passo passo nell'aggiornamento del firmware dello scanner</translation>
    </message>
</context>
<context>
    <name>ScanFwUpdateStep</name>
    <message>
        <source>Update firmware</source>
        <translation>Aggiorna firmware</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file in the target directory (*.%1).</source>
        <translation>Fare clic su 'Sfoglia' e selezionare il file del firmware nella cartella di destinazione (*.%1).</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>This operation may take several minutes.</source>
        <translation>L'operazione può richiedere alcuni minuti.</translation>
    </message>
    <message>
        <source>Scanner firmware successfully updated</source>
        <translation>Firmware dello scanner aggiornato correttamente</translation>
    </message>
    <message>
        <source>Click 'Finish' to close this wizard</source>
        <translation>Fare clic su 'Fine' per chiudere la procedura guidata</translation>
    </message>
    <message>
        <source>Your current version: </source>
        <translation>Versione attuale: </translation>
    </message>
    <message>
        <source>Firmware files (*.%1)</source>
        <translation>File firmware (*.%1)</translation>
    </message>
</context>
<context>
    <name>LCDCalibrationWizard</name>
    <message>
        <source>Welcome to the LCD calibration wizard</source>
        <translation>Benvenuti nella procedura guidata di calibrazione dello schermo LCD</translation>
    </message>
</context>
<context>
    <name>LCDCalibFinishStep</name>
    <message>
        <source>Finish</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Please proceed with calibration on the LCD screen</source>
        <translation>Eseguire la calibrazione sullo schermo LCD</translation>
    </message>
</context>
<context>
    <name>MagneticEncodInstall</name>
    <message>
        <source>Magnetic encoding module installation wizard</source>
        <translation>Procedura guidata del modulo di codifica magnetica</translation>
    </message>
</context>
<context>
    <name>OperationTypeSelection</name>
    <message>
        <source>Operation type</source>
        <translation>Tipo di operazione</translation>
    </message>
    <message>
        <source>Please select the type of operation to be performed</source>
        <translation>Selezionare il tipo di operazione da eseguire</translation>
    </message>
    <message>
        <source>Installation of a magnetic encoding module</source>
        <translation>Installazione del modulo di codifica magnetica</translation>
    </message>
    <message>
        <source>Calibration of a magnetic encoding module</source>
        <translation>Calibrazione del modulo di codifica magnetica</translation>
    </message>
</context>
<context>
    <name>PreparePrinterOff</name>
    <message>
        <source>Preparing the printer</source>
        <translation>Preparazione della stampante</translation>
    </message>
    <message>
        <source>Make sure the printer is switched off then unplug the power cable</source>
        <translation>Verificare che la stampante sia spenta, quindi scollegare il cavo di alimentazione</translation>
    </message>
    <message>
        <source>Before performing this wizard, please make sure that you have the magnetic station installation kit (including the magnetic encoder module, the flywheel and the magnetic module adjustment card) as well as a screwdriver to screw in the magnetic encoder module.</source>
        <translation>Prima di eseguire questa procedura guidata, verificare di disporre del kit di installazione della stazione magnetica (comprendente il modulo codificatore magnetico, il volano e la card di regolazione del modulo magnetico) e di un cacciavite per avvitare il modulo codificatore magnetico.</translation>
    </message>
</context>
<context>
    <name>MagEncoderInstalation</name>
    <message>
        <source>Installation of the encoder</source>
        <translation>Installazione del codificatore</translation>
    </message>
    <message>
        <source>Open the feeder, then press the slot to open the printer side panel.</source>
        <translation>Aprire il caricatore, quindi premere la linguetta per aprire il pannello laterale della stampante.</translation>
    </message>
    <message>
        <source>Remove the 2 gears in front of the magnetic station.</source>
        <translation>Rimuovere i 2 ingranaggi davanti alla stazione magnetica.</translation>
    </message>
    <message>
        <source>Insert the encoder and screw it to the frame.</source>
        <translation>Inserire il codificatore e avvitarlo al telaio.</translation>
    </message>
    <message>
        <source>Open the printer cover and remove the ribbon.</source>
        <translation>Aprire il coperchio della stampante e rimuovere il nastro.</translation>
    </message>
    <message>
        <source>Open the printer cover.</source>
        <translation>Aprire il coperchio della stampante.</translation>
    </message>
    <message>
        <source>Open the side panel of the printer.
Insert the encoder and screw it to the frame.
Replace the side panel.</source>
        <translation>Aprire il pannello laterale della stampante.
Inserire il codificatore e avvitarlo al telaio.
Rimontare il pannello laterale.</translation>
    </message>
</context>
<context>
    <name>FlywheelInstalation</name>
    <message>
        <source>Installation of the flywheel</source>
        <translation>Installazione del volano</translation>
    </message>
    <message>
        <source>Insert the 2 gears in front of the magnetic station.</source>
        <translation>Inserire i 2 ingranaggi davanti alla stazione magnetica.</translation>
    </message>
    <message>
        <source>Remove the paper protector from the wheel and install it on the smallest of the 2 gears, then close the printer side panel.</source>
        <translation>Rimuovere la protezione di carta dal volano e montarlo sul più piccolo dei 2 ingranaggi, quindi chiudere il pannello laterale della stampante.</translation>
    </message>
    <message>
        <source>1. Open the left side panel of the printer.</source>
        <translation>1. Aprire il pannello laterale sinistro della stampante.</translation>
    </message>
    <message>
        <source>2. Remove the paper protector from the wheel.</source>
        <translation>2. Rimuovere la protezione di carta dal volano.</translation>
    </message>
    <message>
        <source>3. Put it in place ensuring good adhesion to the gear train.</source>
        <translation>3. Montarlo assicurando una buona aderenza al treno di ingranaggi.</translation>
    </message>
    <message>
        <source>4. Close the side panel of the printer.</source>
        <translation>4. Chiudere il pannello laterale della stampante.</translation>
    </message>
</context>
<context>
    <name>ConnectPrinter</name>
    <message>
        <source>Connecting the printer</source>
        <translation>Collegamento della stampante</translation>
    </message>
    <message>
        <source>Plug in the main cables. The printer restarts.</source>
        <translation>Ricollegare i cavi principali. La stampante si riavvia.</translation>
    </message>
    <message>
        <source>Replace the ribbon.</source>
        <translation>Rimontare il nastro.</translation>
    </message>
</context>
<context>
    <name>RemoveCards</name>
    <message>
        <source>Removing the cards</source>
        <translation>Rimozione delle card</translation>
    </message>
    <message>
        <source>1. Check that yout printer is ready.</source>
        <translation>1. Verificare che la stampante sia pronta.</translation>
    </message>
    <message>
        <source>2. Remove all cards from the feeder.</source>
        <translation>2. Rimuovere tutte le card dal caricatore.</translation>
    </message>
</context>
<context>
    <name>AdjustingMagEncoder</name>
    <message>
        <source>Adjusting magnetic encoder</source>
        <translation>Regolazione del codificatore magnetico</translation>
    </message>
    <message>
        <source>1. Retrieve the magnetic adjustment card supplied with the encoder.</source>
        <translation>1. Prendere la card di regolazione magnetica fornita con il codificatore.</translation>
    </message>
    <message>
        <source>2. Place it in the manual feeder, paying attention to the direction of insertion of the card.</source>
        <translation>2. Inserirla nel caricatore manuale, facendo attenzione al verso di inserimento della card.</translation>
    </message>
    <message>
        <source>2. Place it in the feeder, paying attention to the direction of insertion of the card.</source>
        <translation>2. Inserirla nel caricatore, facendo attenzione al verso di inserimento della card.</translation>
    </message>
    <message>
        <source>The encoder is correctly installed.</source>
        <translation>Il codificatore è installato correttamente.</translation>
    </message>
    <message>
        <source>Remove the ribbon from the printer and close the cover</source>
        <translation>Rimuovere il nastro dalla stampante e chiudere il coperchio</translation>
    </message>
</context>
<context>
    <name>AdvancedCleaningWizard</name>
    <message>
        <source>Advanced cleaning</source>
        <translation>Pulizia avanzata</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to perform an advanced cleaning of the printer</source>
        <translation>Questa procedura guidata assiste passo passo nella pulizia avanzata della stampante</translation>
    </message>
</context>
<context>
    <name>RegularCleaningWizard</name>
    <message>
        <source>Regular Cleaning</source>
        <translation>Pulizia ordinaria</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to perform a regular cleaning of the printer</source>
        <translation>Questa procedura guidata assiste passo passo nella pulizia ordinaria della stampante</translation>
    </message>
</context>
<context>
    <name>PreRequestes</name>
    <message>
        <source>Prerequisites</source>
        <translation>Prerequisiti</translation>
    </message>
    <message>
        <source>Please prepare either a pen provided by Nuvara</source>
        <translation>Preparare una penna fornita da Nuvara</translation>
    </message>
    <message>
        <source>Or a swab provided by Nuvara</source>
        <translation>Oppure un tampone fornito da Nuvara</translation>
    </message>
    <message>
        <source>Take the Nuvara Kelvaro 'T' shaped cleaning card</source>
        <translation>Prendere la card di pulizia a 'T' Nuvara Kelvaro</translation>
    </message>
    <message>
        <source>Get the Nuvara Kelvaro adhesive cleaning card.</source>
        <translation>Prendere la card di pulizia adesiva Nuvara Kelvaro.</translation>
    </message>
    <message>
        <source>Regular cleaning is a guarantee for optimal printing quality and protects the warranty of the printer.
Make sure you always use Nuvara Kelvaro cleaning materials.</source>
        <translation>La pulizia ordinaria garantisce una qualità di stampa ottimale e preserva la garanzia della stampante.
Utilizzare sempre materiali di pulizia Nuvara Kelvaro.</translation>
    </message>
    <message>
        <source>Advanced cleaning is required to fully clean all transport rollers.
Make sure you always use Nuvara Kelvaro cleaning materials.</source>
        <translation>La pulizia avanzata è necessaria per pulire a fondo tutti i rulli di trasporto.
Utilizzare sempre materiali di pulizia Nuvara Kelvaro.</translation>
    </message>
</context>
<context>
    <name>PrepareForCleaning</name>
    <message>
        <source>Preparing printer for cleaning</source>
        <translation>Preparazione alla pulizia</translation>
    </message>
    <message>
        <source>Remove all cards from the feeder</source>
        <translation>Rimuovere tutte le card dal caricatore</translation>
    </message>
    <message>
        <source>Remove the ribbon from the printer and close the cover</source>
        <translation>Rimuovere il nastro dalla stampante e chiudere il coperchio</translation>
    </message>
    <message>
        <source>Adjust the card thickness gauge to the maximum position</source>
        <translation>Portare il regolatore di spessore delle card in posizione massima</translation>
    </message>
</context>
<context>
    <name>TShapedCardCleaning</name>
    <message>
        <source>'T'-shaped cleaning card</source>
        <translation>Card di pulizia a 'T'</translation>
    </message>
    <message>
        <source>Take the Nuvara Kelvaro 'T' shaped cleaning card</source>
        <translation>Prendere la card di pulizia a 'T' Nuvara Kelvaro</translation>
    </message>
    <message>
        <source>Insert the card as indicated and the cleaning will start automatically</source>
        <translation>Inserire la card come indicato: la pulizia si avvierà automaticamente</translation>
    </message>
    <message>
        <source>The first stage of the advanced cleaning process has been successfully completed.</source>
        <translation>La prima fase della pulizia avanzata è stata completata correttamente.</translation>
    </message>
    <message>
        <source>Remove the 'T' shaped card from the printer and click on 'Next'.</source>
        <translation>Rimuovere la card a 'T' dalla stampante e fare clic su 'Avanti'.</translation>
    </message>
</context>
<context>
    <name>AdhesiveCardCleaning</name>
    <message>
        <source>Adhesive cleaning card</source>
        <translation>Card di pulizia adesiva</translation>
    </message>
    <message>
        <source>Do not use a pre-impregnated card.</source>
        <translation>Non utilizzare una card preimpregnata.</translation>
    </message>
    <message>
        <source>Get the Nuvara Kelvaro adhesive cleaning card.</source>
        <translation>Prendere la card di pulizia adesiva Nuvara Kelvaro.</translation>
    </message>
    <message>
        <source>Remove the protective film from the adhesive surface of the card.</source>
        <translation>Rimuovere la pellicola protettiva dalla superficie adesiva della card.</translation>
    </message>
    <message>
        <source>Click on "Next" then insert the card into the printer's front slot insertion to start cleaning automatically.</source>
        <translation>Fare clic su "Avanti", quindi inserire la card nella fessura anteriore della stampante per avviare automaticamente la pulizia.</translation>
    </message>
    <message>
        <source>Insert the card and the cleaning will start automatically.</source>
        <translation>Inserire la card: la pulizia si avvierà automaticamente.</translation>
    </message>
    <message>
        <source>Remove the adhesive card from the printer.</source>
        <translation>Rimuovere la card adesiva dalla stampante.</translation>
    </message>
</context>
<context>
    <name>PrintHeadCleaning</name>
    <message>
        <source>Print head cleaning</source>
        <translation>Pulizia della testina di stampa</translation>
    </message>
    <message>
        <source>1. Open the printer cover.</source>
        <translation>1. Aprire il coperchio della stampante.</translation>
    </message>
    <message>
        <source>2. Take the cleaning pen supplied by Nuvara and remove the cap, or take a swab supplied by Nuvara.</source>
        <translation>2. Prendere la penna di pulizia fornita da Nuvara e togliere il cappuccio, oppure prendere un tampone fornito da Nuvara.</translation>
    </message>
    <message>
        <source>3. Lift the printhead cover.</source>
        <translation>3. Sollevare il coperchio della testina di stampa.</translation>
    </message>
    <message>
        <source>4. Lightly rub the pen or swab from left to right over the print head for a few seconds.</source>
        <translation>4. Strofinare delicatamente la penna o il tampone da sinistra a destra sulla testina di stampa per alcuni secondi.</translation>
    </message>
    <message>
        <source>5. Replace the cap on the pen or store the swab.</source>
        <translation>5. Rimettere il cappuccio sulla penna o riporre il tampone.</translation>
    </message>
</context>
<context>
    <name>AdvanceCleaningFinish</name>
    <message>
        <source>Cleaning process end</source>
        <translation>Fine della pulizia</translation>
    </message>
    <message>
        <source>Insert the ribbon.</source>
        <translation>Inserire il nastro.</translation>
    </message>
    <message>
        <source>Close the printer cover.</source>
        <translation>Chiudere il coperchio della stampante.</translation>
    </message>
    <message>
        <source>Adjust the gauge according the thickness of your cards.</source>
        <translation>Posizionare il regolatore di spessore in base alle card utilizzate.</translation>
    </message>
    <message>
        <source>Insert cards in the feeder.</source>
        <translation>Inserire le card nel caricatore.</translation>
    </message>
</context>
<context>
    <name>LaminationCleaningWizard</name>
    <message>
        <source>Lamination module(s) cleaning wizard</source>
        <translation>Procedura guidata di pulizia dei moduli di laminazione</translation>
    </message>
</context>
<context>
    <name>PreRequestesLamCleaning</name>
    <message>
        <source>Prerequisites</source>
        <translation>Prerequisiti</translation>
    </message>
    <message>
        <source>Make sure you have Nuvara cleaning adhesive cards for the lamination module.</source>
        <translation>Verificare di disporre delle card adesive di pulizia Nuvara per il modulo di laminazione.</translation>
    </message>
    <message>
        <source>Cleaning laminations modules ensures lamination quality.</source>
        <translation>La pulizia dei moduli di laminazione garantisce la qualità della laminazione.</translation>
    </message>
</context>
<context>
    <name>PrepareLamForCleaning</name>
    <message>
        <source>Preparing the lamination module</source>
        <translation>Preparazione del modulo di laminazione</translation>
    </message>
    <message>
        <source>Make sure that both the printer and lamination module(s) are switched on</source>
        <translation>Verificare che la stampante e i moduli di laminazione siano accesi</translation>
    </message>
    <message>
        <source>Remove the film from the lamination module(s)</source>
        <translation>Rimuovere il film dai moduli di laminazione</translation>
    </message>
    <message>
        <source>Make sure there are no cards left in the lamination module(s)</source>
        <translation>Verificare che non siano rimaste card nei moduli di laminazione</translation>
    </message>
    <message>
        <source>Close the lamination module(s) door</source>
        <translation>Chiudere lo sportello dei moduli di laminazione</translation>
    </message>
    <message>
        <source>If you have two lamination modules, this wizard will clean both modules during the same cleaning cycle.</source>
        <translation>Se sono presenti due moduli di laminazione, questa procedura guidata li pulisce entrambi nello stesso ciclo di pulizia.</translation>
    </message>
</context>
<context>
    <name>LaminationCleaning</name>
    <message>
        <source>Cleaning phase</source>
        <translation>Fase di pulizia</translation>
    </message>
    <message>
        <source>Remove both protective layers from the adhesive lamination cleaninig card</source>
        <translation>Rimuovere entrambe le pellicole protettive dalla card adesiva di pulizia per laminazione</translation>
    </message>
    <message>
        <source>Insert the adhesive card in the output slots of the lamination module</source>
        <translation>Inserire la card adesiva nelle fessure di uscita del modulo di laminazione</translation>
    </message>
    <message>
        <source>Cleaning of the lamination module(s) has been successfully completed</source>
        <translation>La pulizia dei moduli di laminazione è stata completata correttamente</translation>
    </message>
    <message>
        <source>Do not use a pre-impregnated card.</source>
        <translation>Non utilizzare una card preimpregnata.</translation>
    </message>
</context>
<context>
    <name>NetworkWizard</name>
    <message>
        <source>Network installation</source>
        <translation>Installazione di rete</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to install your printer on the network</source>
        <translation>Questa procedura guidata assiste passo passo nell'installazione della stampante in rete</translation>
    </message>
</context>
<context>
    <name>InstallationType</name>
    <message>
        <source>Installation type</source>
        <translation>Tipo di installazione</translation>
    </message>
    <message>
        <source>Select the type of installation you want:</source>
        <translation>Selezionare il tipo di installazione desiderato:</translation>
    </message>
    <message>
        <source>KVD2_Manager_Wizard_Network_InstallationType_EthernetLbl</source>
        <translation>Installazione in rete Ethernet cablata</translation>
    </message>
    <message>
        <source>KVD2_Manager_Wizard_Network_InstallationType_WiFiLbl</source>
        <translation>Installazione in rete Wi-Fi</translation>
    </message>
    <message>
        <source>For all printers.
Note: for wireless printers, Wi-Fi configuration must be carried out beforehand.</source>
        <translation>Per tutte le stampanti.
Nota: per le stampanti wireless, la configurazione Wi-Fi deve essere eseguita prima.</translation>
    </message>
    <message>
        <source>Only for printers equipped with a Wi-Fi module:
- Step 1: Configuration of Wi-Fi settings.
- Step 2: Fixed IP or DHCP network installation</source>
        <translation>Solo per stampanti dotate di modulo Wi-Fi:
- Passaggio 1: configurazione delle impostazioni Wi-Fi.
- Passaggio 2: installazione di rete con IP fisso o DHCP</translation>
    </message>
    <message>
        <source>Network discovery will start. Make sure the printer is not in sleep mode.</source>
        <translation>Verrà avviato il rilevamento di rete. Verificare che la stampante non sia in modalità sospensione.</translation>
    </message>
</context>
<context>
    <name>PrinterSelection</name>
    <message>
        <source>Printer selection</source>
        <translation>Selezione della stampante</translation>
    </message>
    <message>
        <source>You have chosen to install your printer in Wi-Fi mode.
Your printer must be connected via the USB port during configuration.</source>
        <translation>È stata scelta l'installazione della stampante in modalità Wi-Fi.
Durante la configurazione la stampante deve essere collegata tramite la porta USB.</translation>
    </message>
    <message>
        <source>Please select the printer:</source>
        <translation>Selezionare la stampante:</translation>
    </message>
    <message>
        <source>No printer selected</source>
        <translation>Nessuna stampante selezionata</translation>
    </message>
</context>
<context>
    <name>PreparePrinterWiFi</name>
    <message>
        <source>Preparing the printer</source>
        <translation>Preparazione della stampante</translation>
    </message>
</context>
<context>
    <name>WiFiConfiguration</name>
    <message>
        <source>Wi-Fi configuration selection</source>
        <translation>Selezione della configurazione Wi-Fi</translation>
    </message>
    <message>
        <source>Select the type of Wi-Fi configuration:</source>
        <translation>Selezionare il tipo di configurazione Wi-Fi:</translation>
    </message>
    <message>
        <source>Standard (Recommended)</source>
        <translation>Standard (consigliato)</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzato</translation>
    </message>
    <message>
        <source>Select the desired Wi-Fi network from the list below:</source>
        <translation>Selezionare la rete Wi-Fi desiderata dall'elenco seguente:</translation>
    </message>
    <message>
        <source>No network selected</source>
        <translation>Nessuna rete selezionata</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modalità</translation>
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
        <translation>Il campo è vuoto</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicurezza</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canale</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>Altro…</translation>
    </message>
    <message>
        <source>Please enter the wireless network security key (type %1):</source>
        <translation>Immettere la chiave di sicurezza della rete wireless (tipo %1):</translation>
    </message>
    <message>
        <source>Enter the key:</source>
        <translation>Immettere la chiave:</translation>
    </message>
    <message>
        <source>The field requires between 8 and 63 characters and only ASCII characters</source>
        <translation>Il campo richiede da 8 a 63 caratteri, solo caratteri ASCII</translation>
    </message>
    <message>
        <source>Confirm the key:</source>
        <translation>Confermare la chiave:</translation>
    </message>
    <message>
        <source>Keys entered don't match</source>
        <translation>Le chiavi immesse non corrispondono</translation>
    </message>
    <message>
        <source>Passphrase:</source>
        <translation>Passphrase:</translation>
    </message>
    <message>
        <source>EAP User (domain/user-name):</source>
        <translation>Utente EAP (dominio/nome utente):</translation>
    </message>
    <message>
        <source>EAP Password:</source>
        <translation>Password EAP:</translation>
    </message>
    <message>
        <source>Please note your printer's serial number: &lt;span style="font-size:8pt;font-weight:600;color:#000000;"&gt;%1&lt;/span&gt; and keep it handy. It will be needed when you come to select the printer in a later step.</source>
        <translation>Annotare il numero di serie della stampante: &lt;span style="font-size:8pt;font-weight:600;color:#000000;"&gt;%1&lt;/span&gt; e tenerlo a portata di mano. Servirà per selezionare la stampante in un passaggio successivo.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>You have selected a non-secure printer to computer network (Ad Hoc).
Do you want to proceed?
Click "Back" and select another network or "Continue".</source>
        <translation>È stata selezionata una rete non protetta tra stampante e computer (Ad Hoc).
Procedere?
Fare clic su "Indietro" e selezionare un'altra rete oppure su "Continua".</translation>
    </message>
    <message>
        <source>No communication with printer</source>
        <translation>Nessuna comunicazione con la stampante</translation>
    </message>
    <message>
        <source>No printer detected.
Check the connection between the printer and the computer, click "Exit" then run this wizard again.
If this problem persists, contact your reseller for assistance.</source>
        <translation>Nessuna stampante rilevata.
Verificare il collegamento tra la stampante e il computer, fare clic su "Esci" ed eseguire di nuovo questa procedura guidata.
Se il problema persiste, contattare il rivenditore per assistenza.</translation>
    </message>
    <message>
        <source>Activation failed</source>
        <translation>Attivazione non riuscita</translation>
    </message>
    <message>
        <source>The Wi-Fi connection could not be activated.
Check that the connection parameters (key, login and password) are valid. Click "Exit" then run this wizard again.
If the problem persists, contact your Network Administrator</source>
        <translation>Impossibile attivare la connessione Wi-Fi.
Verificare che i parametri di connessione (chiave, nome utente e password) siano validi. Fare clic su "Esci" ed eseguire di nuovo questa procedura guidata.
Se il problema persiste, contattare l'amministratore di rete</translation>
    </message>
</context>
<context>
    <name>UsbDisconnectionWifi</name>
    <message>
        <source>USB disconnection</source>
        <translation>Scollegamento USB</translation>
    </message>
    <message>
        <source>Disconnect the USB cable from your printer.</source>
        <translation>Scollegare il cavo USB dalla stampante.</translation>
    </message>
</context>
<context>
    <name>UsbDisconnectionNetwork</name>
    <message>
        <source>USB disconnection</source>
        <translation>Scollegamento USB</translation>
    </message>
    <message>
        <source>Disconnect the USB cable from your printer.</source>
        <translation>Scollegare il cavo USB dalla stampante.</translation>
    </message>
</context>
<context>
    <name>NetworkDiscovery</name>
    <message>
        <source>Network discovery</source>
        <translation>Rilevamento di rete</translation>
    </message>
    <message>
        <source>Printer model</source>
        <translation>Modello di stampante</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>Nome host</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numero di serie</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Indirizzo IP</translation>
    </message>
    <message>
        <source>Network discovery in progress ...</source>
        <translation>Rilevamento di rete in corso...</translation>
    </message>
    <message>
        <source>Restart network discovery</source>
        <translation>Riavvia rilevamento di rete</translation>
    </message>
    <message>
        <source>Select the printer to install from the list and click on "Next" to continue installation.</source>
        <translation>Selezionare dall'elenco la stampante da installare e fare clic su "Avanti" per continuare l'installazione.</translation>
    </message>
    <message>
        <source>Manually add a printer (USB connection required)</source>
        <translation>Aggiungi manualmente una stampante (richiede connessione USB)</translation>
    </message>
    <message>
        <source>Detection failed</source>
        <translation>Rilevamento non riuscito</translation>
    </message>
    <message>
        <source>Printer detection time out, no network printer found.
Make sure your printer is ready and connected to the network (LAN) and launch a new detection by clicking the "OK" button, then the "Restart network discovery" button.
Contact your Network Administrator if the problem still occurs.</source>
        <translation>Timeout del rilevamento: nessuna stampante di rete trovata.
Verificare che la stampante sia pronta e collegata alla rete (LAN) e avviare un nuovo rilevamento facendo clic sul pulsante "OK", quindi sul pulsante "Riavvia rilevamento di rete".
Se il problema persiste, contattare l'amministratore di rete.</translation>
    </message>
    <message>
        <source>No communication with printer</source>
        <translation>Nessuna comunicazione con la stampante</translation>
    </message>
    <message>
        <source>No printer detected.
Check the connection between the printer and the computer, click "Exit" then run this wizard again.
If this problem persists, contact your reseller for assistance.</source>
        <translation>Nessuna stampante rilevata.
Verificare il collegamento tra la stampante e il computer, fare clic su "Esci" ed eseguire di nuovo questa procedura guidata.
Se il problema persiste, contattare il rivenditore per assistenza.</translation>
    </message>
</context>
<context>
    <name>IpAddressingType</name>
    <message>
        <source>IP addressing type</source>
        <translation>Tipo di indirizzamento IP</translation>
    </message>
    <message>
        <source>KVD2_Manager_Wizard_Network_IPAdressingType_Msg</source>
        <translation>Per individuare e configurare la stampante in rete, collegare la stampante con il cavo USB e selezionarla dall'elenco seguente.</translation>
    </message>
    <message>
        <source>Please select the printer:</source>
        <translation>Selezionare la stampante:</translation>
    </message>
    <message>
        <source>No printer selected</source>
        <translation>Nessuna stampante selezionata</translation>
    </message>
    <message>
        <source>Select how the printer gets its IP address:</source>
        <translation>Selezionare come la stampante ottiene il proprio indirizzo IP:</translation>
    </message>
    <message>
        <source>Static IP</source>
        <translation>IP statico</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>IPV4 address:</source>
        <translation>Indirizzo IPv4:</translation>
    </message>
    <message>
        <source>Subnet mask:</source>
        <translation>Subnet mask:</translation>
    </message>
    <message>
        <source>Default gateway:</source>
        <translation>Gateway predefinito:</translation>
    </message>
    <message>
        <source>WINS address:</source>
        <translation>Indirizzo WINS:</translation>
    </message>
    <message>
        <source>Hostname:</source>
        <translation>Nome host:</translation>
    </message>
    <message>
        <source>The field requires four decimal numbers, each ranging from 0 to 255, separated by periods</source>
        <translation>Il campo richiede quattro numeri decimali, ciascuno compreso tra 0 e 255, separati da punti</translation>
    </message>
    <message>
        <source>No communication with printer</source>
        <translation>Nessuna comunicazione con la stampante</translation>
    </message>
    <message>
        <source>No printer detected.
Check the connection between the printer and the computer, click "Exit" then run this wizard again.
If this problem persists, contact your reseller for assistance.</source>
        <translation>Nessuna stampante rilevata.
Verificare il collegamento tra la stampante e il computer, fare clic su "Esci" ed eseguire di nuovo questa procedura guidata.
Se il problema persiste, contattare il rivenditore per assistenza.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>The DHCP printer port will be converted to fixed IP address.
Do you want to proceed ?</source>
        <translation>La porta DHCP della stampante verrà convertita in indirizzo IP fisso.
Procedere?</translation>
    </message>
</context>
<context>
    <name>InstanceCreation</name>
    <message>
        <source>Printer instance creation</source>
        <translation>Creazione dell'istanza della stampante</translation>
    </message>
    <message>
        <source>Port name:</source>
        <translation>Nome porta:</translation>
    </message>
    <message>
        <source>Printer name:</source>
        <translation>Nome stampante:</translation>
    </message>
    <message>
        <source>The field cannot be empty</source>
        <translation>Il campo non può essere vuoto</translation>
    </message>
    <message>
        <source>Hostname:</source>
        <translation>Nome host:</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>Indirizzo IP:</translation>
    </message>
    <message>
        <source>The field requires between 1 and 15 alphanumeric characters or underscores</source>
        <translation>Il campo richiede da 1 a 15 caratteri alfanumerici o caratteri di sottolineatura</translation>
    </message>
    <message>
        <source>The field requires four decimal numbers, each ranging from 0 to 255, separated by periods</source>
        <translation>Il campo richiede quattro numeri decimali, ciascuno compreso tra 0 e 255, separati da punti</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Configurazione della stampante</translation>
    </message>
    <message>
        <source>The printer setup could not be performed.
Click "Exit" then run this wizard again.
If the problem persists, contact your reseller for assistance.</source>
        <translation>Impossibile configurare la stampante.
Fare clic su "Esci" ed eseguire di nuovo questa procedura guidata.
Se il problema persiste, contattare il rivenditore per assistenza.</translation>
    </message>
    <message>
        <source>Port name already in use</source>
        <translation>Nome porta già in uso</translation>
    </message>
    <message>
        <source>The name is already used by a port.
To change the name, click on "Back".
To update the port, click on "Continue".</source>
        <translation>Il nome è già utilizzato da una porta.
Per cambiare il nome, fare clic su "Indietro".
Per aggiornare la porta, fare clic su "Continua".</translation>
    </message>
    <message>
        <source>Port creation impossible</source>
        <translation>Impossibile creare la porta</translation>
    </message>
    <message>
        <source>You are not allowed to create the port.
Click "Exit" then run this wizard again.
If the problem persists, contact your Network Administrator.</source>
        <translation>Non si dispone dell'autorizzazione per creare la porta.
Fare clic su "Esci" ed eseguire di nuovo questa procedura guidata.
Se il problema persiste, contattare l'amministratore di rete.</translation>
    </message>
    <message>
        <source>Driver not found</source>
        <translation>Driver non trovato</translation>
    </message>
    <message>
        <source>The printer driver is not installed.
Please, proceed with its installation. Click "Exit" then run this wizard again.
If the problem persists, contact your reseller for assistance.</source>
        <translation>Il driver della stampante non è installato.
Procedere alla sua installazione. Fare clic su "Esci" ed eseguire di nuovo questa procedura guidata.
Se il problema persiste, contattare il rivenditore per assistenza.</translation>
    </message>
    <message>
        <source>Printer name already in use</source>
        <translation>Nome stampante già in uso</translation>
    </message>
    <message>
        <source>The requested name is already in use, the installation has been performed with the following name : "%1".</source>
        <translation>Il nome richiesto è già in uso: l'installazione è stata eseguita con il nome seguente: "%1".</translation>
    </message>
</context>
<context>
    <name>InstallationComplete</name>
    <message>
        <source>Setup complete</source>
        <translation>Configurazione completata</translation>
    </message>
    <message>
        <source>Your printer has been successfully installed.</source>
        <translation>La stampante è stata installata correttamente.</translation>
    </message>
</context>
<context>
    <name>RegularCleaningBrisca</name>
    <message>
        <source>Regular Cleaning</source>
        <translation>Pulizia ordinaria</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to perform a regular cleaning of the printer</source>
        <translation>Questa procedura guidata assiste passo passo nella pulizia ordinaria della stampante</translation>
    </message>
</context>
<context>
    <name>PreRequestesBrisca</name>
    <message>
        <source>Prerequisites</source>
        <translation>Prerequisiti</translation>
    </message>
    <message>
        <source>Please prepare a swab provided by Nuvara</source>
        <translation>Preparare un tampone fornito da Nuvara</translation>
    </message>
    <message>
        <source>Regular cleaning is a guarantee for optimal printing quality and protects the warranty of the printer.
Make sure you always use Nuvara Kelvaro cleaning materials.</source>
        <translation>La pulizia ordinaria garantisce una qualità di stampa ottimale e preserva la garanzia della stampante.
Utilizzare sempre materiali di pulizia Nuvara Kelvaro.</translation>
    </message>
    <message>
        <source>Advanced cleaning is required to fully clean all transport rollers.
Make sure you always use Nuvara Kelvaro cleaning materials.</source>
        <translation>La pulizia avanzata è necessaria per pulire a fondo tutti i rulli di trasporto.
Utilizzare sempre materiali di pulizia Nuvara Kelvaro.</translation>
    </message>
</context>
<context>
    <name>CassettesAxesCleaningBrisca</name>
    <message>
        <source>Cassettes axes cleaning</source>
        <translation>Pulizia degli assi delle cassette</translation>
    </message>
    <message>
        <source>Open the side door of the printer and remove the 2 cassettes from the printer (blue and orange cassettes)</source>
        <translation>Aprire lo sportello laterale della stampante e rimuovere le 2 cassette dalla stampante (cassetta blu e cassetta arancione)</translation>
    </message>
    <message>
        <source>Remove the film and ribbon from the 2 cassettes (blue and orange)</source>
        <translation>Rimuovere il film e il nastro dalle 2 cassette (blu e arancione)</translation>
    </message>
    <message>
        <source>Take the swab supplied by Nuvara and rub it along the different axes of the 2 cassettes (blue and orange)</source>
        <translation>Prendere il tampone fornito da Nuvara e strofinarlo lungo i vari assi delle 2 cassette (blu e arancione)</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.
 Keep the swab for the next step (Print head cleaning)</source>
        <translation>Per eseguire questo passaggio, verificare che la stampante sia stata prima sbloccata, con la chiave della stampante o immettendo il codice di sblocco sullo schermo LCD.
 Conservare il tampone per il passaggio successivo (pulizia della testina di stampa)</translation>
    </message>
    <message>
        <source>Keep the swab for the next step (Print head cleaning)</source>
        <translation>Conservare il tampone per il passaggio successivo (pulizia della testina di stampa)</translation>
    </message>
</context>
<context>
    <name>PrintHeadCleaningBrisca</name>
    <message>
        <source>Print head cleaning</source>
        <translation>Pulizia della testina di stampa</translation>
    </message>
    <message>
        <source>Rub the swab along the print head for a few seconds</source>
        <translation>Strofinare il tampone lungo la testina di stampa per alcuni secondi</translation>
    </message>
    <message>
        <source>Close the side door of the printer, leaving the cassettes out of the printer</source>
        <translation>Chiudere lo sportello laterale della stampante lasciando le cassette fuori dalla stampante</translation>
    </message>
    <message>
        <source>Please keep the cleaning pen for the rest of the cleaning process.</source>
        <translation>Conservare la penna di pulizia per il resto della procedura di pulizia.</translation>
    </message>
</context>
<context>
    <name>AdhesiveCardCleaningBrisca</name>
    <message>
        <source>Adhesive cleaning card</source>
        <translation>Card di pulizia adesiva</translation>
    </message>
    <message>
        <source>Get the Nuvara Kelvaro adhesive cleaning card</source>
        <translation>Prendere la card di pulizia adesiva Nuvara Kelvaro</translation>
    </message>
    <message>
        <source>Remove the protective film from the adhesive surface of the card</source>
        <translation>Rimuovere la pellicola protettiva dalla superficie adesiva della card</translation>
    </message>
    <message>
        <source>Insert the card through the printer's rear slot and the cleaning will start automatically</source>
        <translation>Inserire la card nella fessura posteriore della stampante: la pulizia si avvierà automaticamente</translation>
    </message>
    <message>
        <source>Insert the card into the printer's front slot insertion and the cleaning will start automatically.</source>
        <translation>Inserire la card nella fessura anteriore della stampante: la pulizia si avvierà automaticamente.</translation>
    </message>
    <message>
        <source>Remove the adhesive card from the printer</source>
        <translation>Rimuovere la card adesiva dalla stampante</translation>
    </message>
    <message>
        <source>Do not use a pre-impregnated card.</source>
        <translation>Non utilizzare una card preimpregnata.</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</source>
        <translation>Per eseguire questo passaggio, verificare che la stampante sia stata prima sbloccata, con la chiave della stampante o immettendo il codice di sblocco sullo schermo LCD.</translation>
    </message>
</context>
<context>
    <name>CleaningFinishBrisca</name>
    <message>
        <source>Cleaning process end</source>
        <translation>Fine della pulizia</translation>
    </message>
    <message>
        <source>Insert the film and ribbon respectively into the blue and orange cassettes</source>
        <translation>Inserire il film nella cassetta blu e il nastro nella cassetta arancione</translation>
    </message>
    <message>
        <source>Insert the 2 cassettes (blue and orange) in the printer and close the side door of the printer</source>
        <translation>Inserire le 2 cassette (blu e arancione) nella stampante e chiudere lo sportello laterale della stampante</translation>
    </message>
    <message>
        <source>Adjust the card thickness gauge to the desired position</source>
        <translation>Portare il regolatore di spessore delle card nella posizione desiderata</translation>
    </message>
    <message>
        <source>Insert cards in the printer feeder and close the feeder</source>
        <translation>Inserire le card nel caricatore della stampante e chiudere il caricatore</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</source>
        <translation>Per eseguire questo passaggio, verificare che la stampante sia stata prima sbloccata, con la chiave della stampante o immettendo il codice di sblocco sullo schermo LCD.</translation>
    </message>
</context>
<context>
    <name>AdvancedCleaningBrisca</name>
    <message>
        <source>Advanced cleaning</source>
        <translation>Pulizia avanzata</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to perform an advanced cleaning of the printer</source>
        <translation>Questa procedura guidata assiste passo passo nella pulizia avanzata della stampante</translation>
    </message>
</context>
<context>
    <name>PrepareForCleaningBrisca</name>
    <message>
        <source>Preparing printer for cleaning</source>
        <translation>Preparazione alla pulizia</translation>
    </message>
    <message>
        <source>Remove all cards from the feeder</source>
        <translation>Rimuovere tutte le card dal caricatore</translation>
    </message>
    <message>
        <source>Adjust the card thickness gauge to the maximum position</source>
        <translation>Portare il regolatore di spessore delle card in posizione massima</translation>
    </message>
    <message>
        <source>Close the printer feeder</source>
        <translation>Chiudere il caricatore della stampante</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</source>
        <translation>Per eseguire questo passaggio, verificare che la stampante sia stata prima sbloccata, con la chiave della stampante o immettendo il codice di sblocco sullo schermo LCD.</translation>
    </message>
</context>
<context>
    <name>TShapedCardCleaningBrisca</name>
    <message>
        <source>T-shaped cleaning card</source>
        <translation>Card di pulizia a T</translation>
    </message>
    <message>
        <source>Take the Nuvara Kelvaro «T» shaped cleaning card</source>
        <translation>Prendere la card di pulizia a «T» Nuvara Kelvaro</translation>
    </message>
    <message>
        <source>Insert the card as indicated through the printer's rear receptacle and the cleaning will start automatically</source>
        <translation>Inserire la card come indicato nella fessura posteriore della stampante: la pulizia si avvierà automaticamente</translation>
    </message>
    <message>
        <source>Insert the card into the printer's front slot insertion and the cleaning will start automatically.</source>
        <translation>Inserire la card nella fessura anteriore della stampante: la pulizia si avvierà automaticamente.</translation>
    </message>
    <message>
        <source>Remove the «T» shaped card from the printer and click on «Next»</source>
        <translation>Rimuovere la card a «T» dalla stampante e fare clic su «Avanti»</translation>
    </message>
</context>
<context>
    <name>CleaningFeederRoller</name>
    <message>
        <source>Loader roller cleaning</source>
        <translation>Pulizia del rullo del caricatore</translation>
    </message>
    <message>
        <source>Open the printer feeder door, take the cleaning pen supplied by Nuvara and rub it along the feeder roller.</source>
        <translation>Aprire lo sportello del caricatore della stampante, prendere la penna di pulizia fornita da Nuvara e strofinarla lungo il rullo del caricatore.</translation>
    </message>
    <message>
        <source>Close the door of the printer feeder.</source>
        <translation>Chiudere lo sportello del caricatore della stampante.</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</source>
        <translation>Per eseguire questo passaggio, verificare che la stampante sia stata prima sbloccata, con la chiave della stampante o immettendo il codice di sblocco sullo schermo LCD.</translation>
    </message>
</context>
<context>
    <name>LaminateOnlyWizard</name>
    <message>
        <source>Welcome to the lamination-only wizard</source>
        <translation>Benvenuti nella procedura guidata di sola laminazione</translation>
    </message>
</context>
<context>
    <name>PrepareForLamination</name>
    <message>
        <source>Preparing the lamination module</source>
        <translation>Preparazione del modulo di laminazione</translation>
    </message>
    <message>
        <source>1. Make sure that the printer and lamination module(s) are switched on.</source>
        <translation>1. Verificare che la stampante e i moduli di laminazione siano accesi.</translation>
    </message>
    <message>
        <source>2. Insert cards in the feeder.</source>
        <translation>2. Inserire le card nel caricatore.</translation>
    </message>
    <message>
        <source>3. Insert a film in the lamination module.</source>
        <translation>3. Inserire un film nel modulo di laminazione.</translation>
    </message>
    <message>
        <source>4. Close the printer cover and lamination module door.</source>
        <translation>4. Chiudere il coperchio della stampante e lo sportello del modulo di laminazione.</translation>
    </message>
    <message>
        <source>The parameters used are those defined in the lamination settings menu. Please make sure that the printer feeder/hopper param are correct before running this wizard. If you want to modify a parameter,please exit and relaunch this wizard.</source>
        <translation>Vengono utilizzati i parametri definiti nel menu delle impostazioni di laminazione. Prima di eseguire questa procedura guidata, verificare che i parametri del caricatore e del raccoglitore della stampante siano corretti. Per modificare un parametro, uscire e riavviare la procedura guidata.</translation>
    </message>
</context>
<context>
    <name>CardsNumberToLaminate</name>
    <message>
        <source>Number of cards to laminate</source>
        <translation>Numero di card da laminare</translation>
    </message>
    <message>
        <source>Please, define the number of cards to laminate (1-%1)</source>
        <translation>Definire il numero di card da laminare (1-%1)</translation>
    </message>
    <message>
        <source>Start laminating</source>
        <translation>Avvia laminazione</translation>
    </message>
</context>
<context>
    <name>EncodingTestWizard</name>
    <message>
        <source>Start PC/SC encoder control wizard</source>
        <translation>Avvia la procedura guidata di controllo del codificatore PC/SC</translation>
    </message>
</context>
<context>
    <name>PrepareEncodTest</name>
    <message>
        <source>Preparing the printer</source>
        <translation>Preparazione della stampante</translation>
    </message>
    <message>
        <source>The PC/SC encoder checking wizard lets you carry out a basic check on the operation of a PC/SC encoder in the printer by reading the ATR code.</source>
        <translation>La procedura guidata di controllo del codificatore PC/SC consente di eseguire una verifica di base del funzionamento di un codificatore PC/SC nella stampante leggendo il codice ATR.</translation>
    </message>
    <message>
        <source>Before you start, please make sure that:</source>
        <translation>Prima di iniziare, verificare che:</translation>
    </message>
    <message>
        <source>1. The PC/SC driver for the encoder is correctly installed on your computer</source>
        <translation>1. Il driver PC/SC del codificatore sia installato correttamente sul computer</translation>
    </message>
    <message>
        <source>2. Your test cards are compatible with the encoder</source>
        <translation>2. Le card di test siano compatibili con il codificatore</translation>
    </message>
    <message>
        <source>Only encoders connected via USB can be tested.</source>
        <translation>È possibile testare solo i codificatori collegati tramite USB.</translation>
    </message>
</context>
<context>
    <name>EncodSelection</name>
    <message>
        <source>Selecting encoder and card type to check</source>
        <translation>Selezione del codificatore e del tipo di card da verificare</translation>
    </message>
    <message>
        <source>Select the encoder you want to check:</source>
        <translation>Selezionare il codificatore da verificare:</translation>
    </message>
    <message>
        <source>Select the type of card to check:</source>
        <translation>Selezionare il tipo di card da verificare:</translation>
    </message>
    <message>
        <source>Contact smart card</source>
        <translation>Smart card a contatto</translation>
    </message>
    <message>
        <source>Contactless smart card (RFID)</source>
        <translation>Smart card contactless (RFID)</translation>
    </message>
</context>
<context>
    <name>PCSCTesting</name>
    <message>
        <source>PC/SC testing</source>
        <translation>Test PC/SC</translation>
    </message>
    <message>
        <source>Select the type of test desired</source>
        <translation>Selezionare il tipo di test desiderato</translation>
    </message>
    <message>
        <source>1 test on 1 card</source>
        <translation>1 test su 1 card</translation>
    </message>
    <message>
        <source>1 test on 10 cards</source>
        <translation>1 test su 10 card</translation>
    </message>
    <message>
        <source>10 tests on 1 card</source>
        <translation>10 test su 1 card</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCWizard_TestsLbl</source>
        <translation>test su</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCWizard_CardsLbl</source>
        <translation>card</translation>
    </message>
    <message>
        <source>Start tests</source>
        <translation>Avvia test</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Number of reads OK</source>
        <translation>Numero di letture riuscite</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCWizard_ReadsFailedLbl</source>
        <translation>Numero di letture non riuscite</translation>
    </message>
    <message>
        <source>Make sure you have loaded a sufficient number of cards into the printer.</source>
        <translation>Verificare di aver caricato un numero sufficiente di card nella stampante.</translation>
    </message>
</context>
<context>
    <name>EncodingPCSC</name>
    <message>
        <source>Contact / contactless encoding</source>
        <translation>Codifica a contatto / contactless</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCLbl</source>
        <translation>Controllo PC/SC</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCBtn</source>
        <translation>Avvia la procedura guidata di controllo PC/SC</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_Tooltip</source>
        <translation>PC/SC (Personal Computer/Smart Card) è uno standard di interoperabilità per il dialogo tra computer e smart card, disponibile nella maggior parte dei sistemi operativi.</translation>
    </message>
</context>
<context>
    <name>RewriteEraseWizard</name>
    <message>
        <source>Rewrite erasing wizard</source>
        <translation>Procedura guidata di cancellazione card riscrivibili</translation>
    </message>
</context>
<context>
    <name>ErasingRWCards</name>
    <message>
        <source>Rewritable erasing</source>
        <translation>Cancellazione card riscrivibili</translation>
    </message>
    <message>
        <source>Number of cards to erase (1-%1)</source>
        <translation>Numero di card da cancellare (1-%1)</translation>
    </message>
    <message>
        <source>Start erasing</source>
        <translation>Avvia cancellazione</translation>
    </message>
    <message>
        <source>The rewrite erasing operation is only applied to the front side of the card.
Erasing speed and temperature applied are the ones set in the rewrite settings menu.</source>
        <translation>La cancellazione Rewrite viene applicata solo al fronte della card.
La velocità e la temperatura di cancellazione sono quelle impostate nel menu delle impostazioni Rewrite.</translation>
    </message>
</context>
<context>
    <name>HoloPrintingWizard</name>
    <message>
        <source>QVL2_Manager_Outils_WizardHolo_Title</source>
        <translation>Procedura guidata di applicazione della vernice olografica</translation>
    </message>
</context>
<context>
    <name>CardsNumberToPrint</name>
    <message>
        <source>QVL2_Manager_Outils_WizardHolo_MenuVarnishHolo</source>
        <translation>Applicazione della vernice olografica</translation>
    </message>
    <message>
        <source>QVL2_Manager_Outils_WizardHolo_MenuVarnishHolo_Text</source>
        <translation>Definire il numero di card da stampare (1-99)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Outils_WizardHolo_MenuVarnishHolo_Btn</source>
        <translation>Avvia l'applicazione della vernice olografica</translation>
    </message>
</context>
<context>
    <name>ScanOnlyWizard</name>
    <message>
        <source>Scanning wizard</source>
        <translation>Procedura guidata di scansione</translation>
    </message>
    <message>
        <source>This wizard will assist you step-by-step to scan a batch of preprinted cards</source>
        <translation>Questa procedura guidata assiste passo passo nella scansione di un lotto di card prestampate</translation>
    </message>
</context>
<context>
    <name>ScanningCards</name>
    <message>
        <source>Scanning operation</source>
        <translation>Operazione di scansione</translation>
    </message>
    <message>
        <source>1. Please, remove the blank cards from the feeder and insert the pre-printed cards to be scanned.</source>
        <translation>1. Rimuovere le card vergini dal caricatore e inserire le card prestampate da acquisire.</translation>
    </message>
    <message>
        <source>2. Images will be stored in the following repository:</source>
        <translation>2. Le immagini verranno salvate nella seguente cartella:</translation>
    </message>
    <message>
        <source>3. Please specify the sides of the card to be saved:</source>
        <translation>3. Specificare i lati della card da salvare:</translation>
    </message>
    <message>
        <source>4. Number of cards to scan (from 1 to 99):</source>
        <translation>4. Numero di card da acquisire (da 1 a 99):</translation>
    </message>
    <message>
        <source>Start scanning</source>
        <translation>Avvia scansione</translation>
    </message>
    <message>
        <source>Front / Back</source>
        <translation>Fronte / Retro</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Fronte</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retro</translation>
    </message>
    <message>
        <source>Please, select a directory for scanned images storage</source>
        <translation>Selezionare una cartella in cui salvare le immagini acquisite</translation>
    </message>
    <message>
        <source>Scanner image directory error!</source>
        <translation>Errore nella cartella delle immagini dello scanner.</translation>
    </message>
    <message>
        <source>The specified directory for scanned images storage does not exist anymore!
Please, enter a valid directory path!</source>
        <translation>La cartella specificata per il salvataggio delle immagini acquisite non esiste più.
Immettere un percorso di cartella valido.</translation>
    </message>
    <message>
        <source>Feeder empty, please insert cards!</source>
        <translation>Caricatore vuoto: inserire le card.</translation>
    </message>
    <message>
        <source>There are not enough cards to complete the scanning process!</source>
        <translation>Le card non sono sufficienti per completare la scansione.</translation>
    </message>
</context>
<context>
    <name>ScanOnlyErrorDialogWidget</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>GenericSettingPage</name>
    <message>
        <source>Ribbon</source>
        <translation>Nastro</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Card</translation>
    </message>
    <message>
        <source>Resolution and Speed</source>
        <translation>Risoluzione e velocità</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>No transfer areas</source>
        <translation>Aree senza trasferimento</translation>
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
        <translation>Laminazione</translation>
    </message>
    <message>
        <source>Magnetic</source>
        <translation>Codifica magnetica</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicurezza</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Stampante</translation>
    </message>
    <message>
        <source>Retransfert</source>
        <translation>Ritrasferimento</translation>
    </message>
</context>
<context>
    <name>CardInputOutput</name>
    <message>
        <source>Card input / output</source>
        <translation>Ingresso / uscita card</translation>
    </message>
    <message>
        <source>Card input</source>
        <translation>Ingresso card</translation>
    </message>
    <message>
        <source>Card output</source>
        <translation>Uscita card</translation>
    </message>
    <message>
        <source>Card output in error</source>
        <translation>Uscita card in caso di errore</translation>
    </message>
    <message>
        <source>Unknown configuration</source>
        <translation>Configurazione sconosciuta</translation>
    </message>
    <message>
        <source>Last used configuration</source>
        <translation>Ultima configurazione utilizzata</translation>
    </message>
    <message>
        <source>Printer feeder</source>
        <translation>Caricatore</translation>
    </message>
    <message>
        <source>Automatic selection of the feeder</source>
        <translation>Selezione automatica</translation>
    </message>
    <message>
        <source>Manual insertion</source>
        <translation>Inserimento manuale</translation>
    </message>
    <message>
        <source>Output hopper</source>
        <translation>Raccoglitore di uscita</translation>
    </message>
    <message>
        <source>Bezel</source>
        <translation>Fessura frontale</translation>
    </message>
    <message>
        <source>Reject box</source>
        <translation>Contenitore scarti</translation>
    </message>
    <message>
        <source>Manual ejection</source>
        <translation>Espulsione manuale</translation>
    </message>
    <message>
        <source>Lower reject slot</source>
        <translation>Fessura scarti inferiore</translation>
    </message>
    <message>
        <source>Front side (F)</source>
        <translation>Fronte (F)</translation>
    </message>
    <message>
        <source>Rear side (R)</source>
        <translation>Retro (R)</translation>
    </message>
    <message>
        <source>Last printed side</source>
        <translation>Ultimo lato stampato</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Fronte</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retro</translation>
    </message>
    <message>
        <source>Card output side to show</source>
        <translation>Lato da presentare all'uscita della card</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Card_SpecificEjectionMode_Lbl</source>
        <translation>Attiva la modalità di espulsione specifica per card sottili (+/- 10 mil)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Card_SpecificEjectionMode_Tooltip</source>
        <translation>Questa opzione attiva una modalità di espulsione specifica che facilita l'espulsione delle card sottili (spessore +/- 10 mil) nel raccoglitore di uscita della stampante.</translation>
    </message>
</context>
<context>
    <name>CardSize</name>
    <message>
        <source>JVRS2_Manager_PrinterSettings_Printing_Card_CardOptionsTitle</source>
        <translation>Opzioni card</translation>
    </message>
    <message>
        <source>JVRS2_Manager_PrinterSettings_Printing_Card_CardFormatLbl</source>
        <translation>Formato card</translation>
    </message>
    <message>
        <source>JVRS2_Manager_PrinterSettings_Printing_Card_CardFormatTooltip</source>
        <translation>Quando si stampa con il software Jarvo Shelvo o Jarvo Visten, il formato card non viene preso in considerazione dal driver della stampante. Si applica quando si stampa da un'applicazione di terze parti.</translation>
    </message>
</context>
<context>
    <name>PrintingOptions</name>
    <message>
        <source>Printing options</source>
        <translation>Opzioni di stampa</translation>
    </message>
    <message>
        <source>Card orientation</source>
        <translation>Orientamento della card</translation>
    </message>
    <message>
        <source>180 degrees card rotation</source>
        <translation>Rotazione della card di 180 gradi</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Fronte</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retro</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Apply on front side</source>
        <translation>Applica sul fronte</translation>
    </message>
    <message>
        <source>Apply on back side</source>
        <translation>Applica sul retro</translation>
    </message>
</context>
<context>
    <name>PrinterStandbyMode</name>
    <message>
        <source>Standby mode</source>
        <translation>Modalità standby</translation>
    </message>
    <message>
        <source>Printer standby mode</source>
        <translation>Modalità standby della stampante</translation>
    </message>
    <message>
        <source>Printer sleep mode</source>
        <translation>Modalità sospensione della stampante</translation>
    </message>
    <message>
        <source>Enable standby mode</source>
        <translation>Attiva la modalità standby</translation>
    </message>
    <message>
        <source>Enable sleep mode</source>
        <translation>Attiva la modalità sospensione</translation>
    </message>
    <message>
        <source>after</source>
        <translation>dopo</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuti</translation>
    </message>
    <message>
        <source>This mode keeps the printer active in low-power mode and automatically restarts it for the next print job.</source>
        <translation>Questa modalità mantiene la stampante attiva a basso consumo e la riattiva automaticamente per il lavoro di stampa successivo.</translation>
    </message>
    <message>
        <source>This mode considerably reduces the printer's energy consumption. For the next print job, press the printer's ON/OFF button to restart it.</source>
        <translation>Questa modalità riduce notevolmente il consumo energetico della stampante. Per il lavoro di stampa successivo, premere il pulsante ON/OFF della stampante per riavviarla.</translation>
    </message>
</context>
<context>
    <name>PrinterPage</name>
    <message>
        <source>The printer's sleep mode only starts when the software is closed.</source>
        <translation>La modalità sospensione della stampante si attiva solo quando il software è chiuso.</translation>
    </message>
</context>
<context>
    <name>IpSettings</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_Lbl</source>
        <translation>Impostazioni IP</translation>
    </message>
    <message>
        <source>KVD2_Manager_Wizard_Network_IPAdressingType_Lbl</source>
        <translation>Tipo di indirizzamento IP</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_DHCPLbl</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_StaticIPLbl</source>
        <translation>IP statico</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_IPAdressLbl</source>
        <translation>Indirizzo IP</translation>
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
        <translation>Applica configurazione di rete</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_RefreshConfiguration</source>
        <translation>Aggiorna configurazione di rete</translation>
    </message>
</context>
<context>
    <name>NetworkInfoWidget</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_MACAddressLbl</source>
        <translation>Indirizzo MAC</translation>
    </message>
</context>
<context>
    <name>NetworkWizardLink</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WizardWidget_Lbl</source>
        <translation>Procedura guidata di rete</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WizardLbl</source>
        <translation>Procedura guidata di installazione di rete</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WizardBtn</source>
        <translation>Avvia la procedura guidata</translation>
    </message>
</context>
<context>
    <name>FrontBackOptions</name>
    <message>
        <source>Front / Back options</source>
        <translation>Opzioni fronte / retro</translation>
    </message>
    <message>
        <source>Front / Back printing</source>
        <translation>Stampa fronte / retro</translation>
    </message>
    <message>
        <source>Enable dual side printing (Front / Back printing)</source>
        <translation>Attiva la stampa su due lati (stampa fronte / retro)</translation>
    </message>
    <message>
        <source>Front / Back combination</source>
        <translation>Combinazione fronte / retro</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Fronte</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retro</translation>
    </message>
</context>
<context>
    <name>ScannedImageSettings</name>
    <message>
        <source>Image settings</source>
        <translation>Impostazioni immagine</translation>
    </message>
    <message>
        <source>Image resolution</source>
        <translation>Risoluzione dell'immagine</translation>
    </message>
    <message>
        <source>Image format</source>
        <translation>Formato dell'immagine</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Modalità colore</translation>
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
        <translation>Scala di grigi</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
</context>
<context>
    <name>ScannerSettings</name>
    <message>
        <source>Scanner settings</source>
        <translation>Impostazioni scanner</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Lunghezza</translation>
    </message>
</context>
<context>
    <name>RibbonsDisplayer</name>
    <message>
        <source>Ribbons information</source>
        <translation>Informazioni sui nastri</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>Nastro</translation>
    </message>
    <message>
        <source>Retransfer film</source>
        <translation>Film di ritrasferimento</translation>
    </message>
    <message>
        <source>(Front: %1 / Back: %2)</source>
        <translation>(Fronte: %1 / Retro: %2)</translation>
    </message>
    <message>
        <source>(Front: %1)</source>
        <translation>(Fronte: %1)</translation>
    </message>
</context>
<context>
    <name>ResolutionPrintSpeed</name>
    <message>
        <source>Image resolution and optimization</source>
        <translation>Risoluzione e ottimizzazione dell'immagine</translation>
    </message>
    <message>
        <source>Printing resolution</source>
        <translation>Risoluzione di stampa</translation>
    </message>
    <message>
        <source>Pre-smoothing</source>
        <translation>Pre-levigatura</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Levigatura</translation>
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
        <translation>Avanzato</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Defines the required printing resolution.
A high resolution provides superior printing quality but can slow down printing speed.</source>
        <translation>Definisce la risoluzione di stampa richiesta.
Una risoluzione elevata offre una qualità di stampa superiore, ma può rallentare la stampa.</translation>
    </message>
    <message>
        <source>Note: 1200 dpi is only available for monochrome printing.</source>
        <translation>Nota: 1200 dpi è disponibile solo per la stampa monocromatica.</translation>
    </message>
    <message>
        <source>Applies pre-processing to the image (before extracting black dots) to improve image sharpness:</source>
        <translation>Applica un pre-trattamento all'immagine (prima dell'estrazione dei punti neri) per migliorarne la nitidezza:</translation>
    </message>
    <message>
        <source>- Standard: Pre-processing applied once.</source>
        <translation>- Standard: pre-trattamento applicato una volta.</translation>
    </message>
    <message>
        <source>- None: No pre-processing applied.</source>
        <translation>- Nessuno: nessun pre-trattamento applicato.</translation>
    </message>
    <message>
        <source>- Advanced: Pre-processing applied twice to optimise visual results.</source>
        <translation>- Avanzato: pre-trattamento applicato due volte per ottimizzare il risultato visivo.</translation>
    </message>
    <message>
        <source>Applies processing to the image (after extracting black dots) to improve image sharpness:</source>
        <translation>Applica un trattamento all'immagine (dopo l'estrazione dei punti neri) per migliorarne la nitidezza:</translation>
    </message>
    <message>
        <source>- Standard: Processing applied once.</source>
        <translation>- Standard: trattamento applicato una volta.</translation>
    </message>
    <message>
        <source>- None: No processing applied.</source>
        <translation>- Nessuno: nessun trattamento applicato.</translation>
    </message>
    <message>
        <source>- Advanced: Processing applied twice to optimise visual rendering.</source>
        <translation>- Avanzato: trattamento applicato due volte per ottimizzare la resa visiva.</translation>
    </message>
</context>
<context>
    <name>OptimizationPage</name>
    <message>
        <source>The automatic card pre-loading option can be only activated if the "Card output" option in the "Card" menu is set to "Reject box".</source>
        <translation>L'opzione di precaricamento automatico delle card può essere attivata solo se l'opzione "Uscita card" del menu "Card" è impostata su "Contenitore scarti".</translation>
    </message>
</context>
<context>
    <name>RibbonInformation</name>
    <message>
        <source>Ribbon information</source>
        <translation>Informazioni sul nastro</translation>
    </message>
    <message>
        <source>Ribbon selection</source>
        <translation>Selezione del nastro</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatica</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Ribbon choice</source>
        <translation>Scelta del nastro</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identificazione</translation>
    </message>
    <message>
        <source>Remaining capacity</source>
        <translation>Capacità residua</translation>
    </message>
    <message>
        <source>Ribbon automatically detected by the printer</source>
        <translation>Nastro rilevato automaticamente dalla stampante</translation>
    </message>
    <message>
        <source>Ribbon defined manually by the user</source>
        <translation>Nastro definito manualmente dall'utente</translation>
    </message>
    <message>
        <source>Ribbon not detected</source>
        <translation>Nastro non rilevato</translation>
    </message>
</context>
<context>
    <name>RibbonSynchronization</name>
    <message>
        <source>Ribbon synchronization</source>
        <translation>Sincronizzazione del nastro</translation>
    </message>
    <message>
        <source>Automatic ribbon synchronization</source>
        <translation>Sincronizzazione automatica del nastro</translation>
    </message>
    <message>
        <source>Disabling automatic ribbon synchronization can affect and deteriorate printing quality. However, you can reactivate the automatic sychronization of the ribbon at any time.</source>
        <translation>La disattivazione della sincronizzazione automatica del nastro può compromettere la qualità di stampa. È comunque possibile riattivare la sincronizzazione automatica del nastro in qualsiasi momento.</translation>
    </message>
</context>
<context>
    <name>WiFiConfig</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiCfg_Lbl</source>
        <translation>Configurazione Wi-Fi</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiFrecuency_Lbl</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiSecurity_Lbl</source>
        <translation>Sicurezza</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiMode_Lbl</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiCanal_Lbl</source>
        <translation>Canale</translation>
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
        <translation>Wi-Fi attivato</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiOff_Lbl</source>
        <translation>Wi-Fi disattivato</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_ApplyWiFi</source>
        <translation>Applica configurazione Wi-Fi</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_RefreshWiFi</source>
        <translation>Aggiorna configurazione Wi-Fi</translation>
    </message>
</context>
<context>
    <name>NetworkPage</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_PanelLbl%1</source>
        <translation>In caso di installazione di rete con più postazioni collegate alla stampante, si consiglia di installare %1 in modalità minima.</translation>
    </message>
</context>
<context>
    <name>DigitalScrambling</name>
    <message>
        <source>Data used for printing (Digital Erasing)</source>
        <translation>Dati utilizzati per la stampa (cancellazione digitale)</translation>
    </message>
    <message>
        <source>Erase the data used for the printing job</source>
        <translation>Cancella i dati utilizzati per il lavoro di stampa</translation>
    </message>
    <message>
        <source>Erases the data used for the print job to make sure it cannot be restored or reused.</source>
        <translation>Cancella i dati utilizzati per il lavoro di stampa in modo che non possano essere recuperati né riutilizzati.</translation>
    </message>
</context>
<context>
    <name>LisquelSecurity</name>
    <message>
        <source>Data printed on the ribbon (Lisquel)</source>
        <translation>Dati stampati sul nastro (Lisquel)</translation>
    </message>
    <message>
        <source>Hide the data printed on the ribbon</source>
        <translation>Nascondi i dati stampati sul nastro</translation>
    </message>
    <message>
        <source>Masks the data printed on the used ribbon to make it unreadable and unusable.</source>
        <translation>Maschera i dati stampati sul nastro usato per renderli illeggibili e inutilizzabili.</translation>
    </message>
</context>
<context>
    <name>ResolutionControlWidget</name>
    <message>
        <source>Current resolution not compatible with Lisquel</source>
        <translation>Risoluzione attuale non compatibile con Lisquel</translation>
    </message>
    <message>
        <source>Please note that the Lisquel feature is only compatible for 300 dpi resolution.
Activating the feature will switch the system to 300 dpi resolution.
Would you like to continue ? </source>
        <translation>La funzione Lisquel è compatibile solo con la risoluzione 300 dpi.
L'attivazione della funzione imposterà il sistema sulla risoluzione 300 dpi.
Continuare? </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>MonochromeAdjustment</name>
    <message>
        <source>Monochrome hues</source>
        <translation>Tonalità monocromatiche</translation>
    </message>
    <message>
        <source>Colour design printing with monochrome ribbons: Applies a treatment that converts the colours of the image into monochrome and white shades to nuance the image's visual rendering.</source>
        <translation>Stampa di layout a colori con nastri monocromatici: applica un trattamento che converte i colori dell'immagine in sfumature monocromatiche e bianche per modulare la resa visiva dell'immagine.</translation>
    </message>
    <message>
        <source>Monochrome and white</source>
        <translation>Monocromatico e bianco</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Scala di grigi</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Dithering</translation>
    </message>
    <message>
        <source>Clustered dithering</source>
        <translation>Dithering a cluster</translation>
    </message>
    <message>
        <source>Black resin adjustment</source>
        <translation>Regolazione del nero resina</translation>
    </message>
    <message>
        <source>Printing threshold of a printable point</source>
        <translation>Soglia di stampa di un punto stampabile</translation>
    </message>
</context>
<context>
    <name>ShortPanels</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Printing_Colors_ShortPanelSettingsTitle</source>
        <translation>Impostazioni dei pannelli corti</translation>
    </message>
    <message>
        <source>Short panels application mode</source>
        <translation>Modalità di applicazione dei pannelli corti</translation>
    </message>
    <message>
        <source>Defines the application of colour panels:
- Automatic: Used to print as soon as a coloured dot is detected, even if it is not visible to the naked eye.
- Custom: Used to print from a user-defined starting dot.
- Disabled: Used to print from the start of the card.</source>
        <translation>Definisce l'applicazione dei pannelli colore:
- Automatica: la stampa inizia non appena viene rilevato un punto colorato, anche se non visibile a occhio nudo.
- Personalizzata: la stampa inizia da un punto iniziale definito dall'utente.
- Disattivata: la stampa inizia dall'inizio della card.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatica</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Personalizzata</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disattivata</translation>
    </message>
    <message>
        <source>First color dot</source>
        <translation>Primo punto colorato</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixel</translation>
    </message>
</context>
<context>
    <name>UvOptimization</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisationOptionsWidget_Title</source>
        <translation>Ottimizzazione della stampa UV</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisationToggle_Lbl</source>
        <translation>Ottimizza la stampa UV utilizzando 2 film di ritrasferimento separati</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisationToggle_Tooltip</source>
        <translation>Questa opzione offre una migliore qualità di stampa UV (UV più intenso) ma consuma più film di ritrasferimento (1 film di ritrasferimento è dedicato alla stampa del pannello F).</translation>
    </message>
</context>
<context>
    <name>ButtonDiagWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_BottomFanTitle</source>
        <translation>Ventola inferiore</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_CardTransportBtn</source>
        <translation>Trasporto card</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_CardsFeederBtn</source>
        <translation>Caricatore card</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_FlipOverBtn</source>
        <translation>Capovolgimento</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_FlipOverRollersBtn</source>
        <translation>Rulli di capovolgimento</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_FanBtn</source>
        <translation>Ventola</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_PrintheadFanBtn</source>
        <translation>Ventola della testina di stampa</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_HeatRollerBtn</source>
        <translation>Salita/discesa rullo riscaldante</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_HeaterFanTitle</source>
        <translation>Ventola del riscaldatore</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_ManualFeederBtn</source>
        <translation>Caricatore manuale</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_MediumFanBtn</source>
        <translation>Ventole centrali</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_RibbonRotationBrakeTitle</source>
        <translation>Freno rotazione film</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_RotationRibbonBtn</source>
        <translation>Rotazione nastro</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_RibbonRotationPullTitle</source>
        <translation>Trazione rotazione film</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_TopFanTitle</source>
        <translation>Ventola superiore</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_UpAndDownBtn</source>
        <translation>Salita/discesa testina di stampa</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_AllSensorsBtn</source>
        <translation>Tutti i sensori</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_BlackMarkTitle</source>
        <translation>Tacca nera</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_UpAndDownBtn</source>
        <translation>Salita/discesa</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_CardExitTitle</source>
        <translation>Uscita card</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_CardsFeederBtn</source>
        <translation>Caricatore card</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_FlipCardExitTitle</source>
        <translation>Uscita card dal capovolgimento</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_CardTransportBtn</source>
        <translation>Trasporto card</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_ClearTransportBtn</source>
        <translation>Trasporto film trasparente</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_ColorBtn</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_ContactPositionBtn</source>
        <translation>Posizione della stazione a contatto</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_CoverBtn</source>
        <translation>Coperchio</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_FeederOpenBtn</source>
        <translation>Caricatore aperto</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_FeederPositionBtn</source>
        <translation>Posizione del caricatore</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_FlipOverBtn</source>
        <translation>Capovolgimento</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_FullHopperBtn</source>
        <translation>Raccoglitore pieno</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_LockBtn</source>
        <translation>Chiave di blocco</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_LowCardBtn</source>
        <translation>Caricatore quasi vuoto</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_MagPositionBtn</source>
        <translation>Posizione della testina magnetica</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_ManualFeederBtn</source>
        <translation>Caricatore manuale</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_RejectBoxBtn</source>
        <translation>Contenitore scarti</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_RotationRibbonBtn</source>
        <translation>Rotazione nastro</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransportTitle</source>
        <translation>Trasporto card</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransport_RunBtn</source>
        <translation>Esegui test</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsDialogWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CloseCover_ModalText</source>
        <translation>Chiudere il coperchio della stampante prima di eseguire il test.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RemoveCard_ModalText</source>
        <translation>Rimuovere le card dal caricatore della stampante e chiudere il coperchio della stampante prima di eseguire il test.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_CloseLateralDoor_ModalText</source>
        <translation>Chiudere lo sportello laterale del modulo di laminazione prima di eseguire il test.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_RemoveFilmModalText</source>
        <translation>Rimuovere il film di laminazione e chiudere il coperchio del modulo di laminazione prima di eseguire il test.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RemoveRibbon_ModalText</source>
        <translation>Rimuovere il nastro e chiudere il coperchio della stampante prima di eseguire il test.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_FeedFeeder_ModalText</source>
        <translation>Inserire le card nel caricatore della stampante e chiudere il coperchio della stampante prima di eseguire il test.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RemoveCardW47_ModalText</source>
        <translation>Per eseguire correttamente il test:
1. Iniziare con le card nel caricatore della stampante.
2. Attendere che il LED lampeggi prima di rimuovere le card dal caricatore della stampante.
3. Attendere che il LED lampeggi di nuovo per reinserire le card nel caricatore della stampante.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_InsertClear_ModalText</source>
        <translation>Inserire una cassetta con film di ritrasferimento nella stampante prima di eseguire il test.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_InsertColorRibbon_ModalText</source>
        <translation>Verificare che nella stampante sia presente un nastro a colori e chiudere il coperchio della stampante prima di eseguire il test.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_OpenCoverW47_ModalText</source>
        <translation>Per eseguire correttamente il test:
1. Iniziare chiudendo il coperchio della stampante.
2. Attendere che il LED lampeggi prima di aprire il coperchio della stampante.
3. Attendere che il LED lampeggi di nuovo per chiudere il coperchio della stampante.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_OpenCover_ModalText</source>
        <translation>Aprire il coperchio della stampante prima di eseguire il test.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RemoveHopperCard_ModalText</source>
        <translation>Rimuovere le card dal raccoglitore prima di eseguire il test.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_OpenCoverModalText</source>
        <translation>Aprire e chiudere il coperchio del modulo di laminazione prima di eseguire il test.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_FeedFeeder_MinCardNumber_ModalText</source>
        <translation>Inserire 30 card (PVC 30 MIL) nel caricatore della stampante e chiudere il coperchio della stampante prima di eseguire il test.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RejectBox_ModalText</source>
        <translation>Inserire 15 card nel contenitore scarti prima di eseguire il test.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_InsertRibbon_ModalText</source>
        <translation>Verificare che nella stampante sia presente un nastro e chiudere il coperchio della stampante prima di eseguire il test.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransport_ModalText</source>
        <translation>Verificare che nel caricatore siano presenti card sufficienti prima di avviare il test</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransportIfLaminator_ModalText</source>
        <translation>Se è associato un modulo di laminazione, chiudere lo sportello laterale del modulo di laminazione prima di eseguire il test.</translation>
    </message>
</context>
<context>
    <name>CardTransportation</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransportTitle</source>
        <translation>Trasporto card</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransport_SpinBoxLbl</source>
        <translation>Numero di card da inserire</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransport_ToggleLbl</source>
        <translation>Test con capovolgimento</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_MotorsTitle</source>
        <translation>Motori</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_SensorsTitle</source>
        <translation>Regolazione dei sensori</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_PrinterStatusResetBtn</source>
        <translation>Ripristino dello stato della stampante</translation>
    </message>
</context>
<context>
    <name>PowerSupplyWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_PowerSupplyTitle</source>
        <translation>Alimentazione</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_PowerSupply_VoltageLbl</source>
        <translation>Tensione</translation>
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
        <translation>Selezione del file PRN:</translation>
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
        <translation>Visualizza immagine intera</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_ViewSplittedImageLbl</source>
        <translation>Visualizza immagine suddivisa</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_SaveImageLbl</source>
        <translation>Salva immagine</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_SaveSelectedImageLbl</source>
        <translation>Salva immagine selezionata</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_SaveAllImageLbl</source>
        <translation>Salva tutte le immagini</translation>
    </message>
</context>
<context>
    <name>PrnRadioButton</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_ColorYMCLbl</source>
        <translation>Colore (YMC)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_BlackLbl</source>
        <translation>Nero (K)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_Overlay1stPanelLbl</source>
        <translation>Overlay - 1° pannello (O)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_Overlay2ndPanelLbl</source>
        <translation>Overlay - 2° pannello (O)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_UVLbl</source>
        <translation>UV (F)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_NoTransferAreasLbl</source>
        <translation>Aree senza trasferimento (I)</translation>
    </message>
</context>
<context>
    <name>OffsetSpinBox</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_StartPositionX_SpinBoxLbl</source>
        <translation>Posizione di inizio stampa</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_StartPositionY_SpinBoxLbl</source>
        <translation>Posizione di inizio stampa</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_NbrHorizontalLines_SpinBoxLbl</source>
        <translation>Numero di linee orizzontali</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_NbrVerticalLines_SpinBoxLbl</source>
        <translation>Numero di linee verticali</translation>
    </message>
</context>
<context>
    <name>PrintTestsCard</name>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCardsTitle</source>
        <translation>Card di test</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_GraphicalTestCardLbl</source>
        <translation>Card di test grafica</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_TechnicalTestCardLbl</source>
        <translation>Card di test tecnica</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_PrintBtn</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_CopiesLbl</source>
        <translation>Copie</translation>
    </message>
</context>
<context>
    <name>SparedAreasWidget</name>
    <message>
        <source>Models to apply for spared areas</source>
        <translation>Modelli da applicare per le aree escluse</translation>
    </message>
    <message>
        <source>Customization of the areas to be spared for overlay application</source>
        <translation>Personalizzazione delle aree da escludere dall'applicazione dell'overlay</translation>
    </message>
    <message>
        <source>Definition of no-transfer areas</source>
        <translation>Definizione delle aree senza trasferimento</translation>
    </message>
    <message>
        <source>Customization of no transfer areas</source>
        <translation>Personalizzazione delle aree senza trasferimento</translation>
    </message>
    <message>
        <source>No areas</source>
        <translation>Nessuna area</translation>
    </message>
    <message>
        <source>Magnetic band</source>
        <translation>Banda magnetica</translation>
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
        <translation>Aree personalizzate</translation>
    </message>
</context>
<context>
    <name>NoTransferAreas</name>
    <message>
        <source>No transfer areas</source>
        <translation>Aree senza trasferimento</translation>
    </message>
</context>
<context>
    <name>FilmInformation</name>
    <message>
        <source>Retransfer film information</source>
        <translation>Informazioni sul film di ritrasferimento</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identificazione</translation>
    </message>
    <message>
        <source>Remaining capacity</source>
        <translation>Capacità residua</translation>
    </message>
    <message>
        <source>Film not detected</source>
        <translation>Film non rilevato</translation>
    </message>
</context>
<context>
    <name>RetransferHeating</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Retransfer_RetransferOptimization</source>
        <translation>Ottimizzazione del ritrasferimento</translation>
    </message>
    <message>
        <source>Hold-to-heat time before standby</source>
        <translation>Tempo di mantenimento del calore di ritrasferimento prima dello standby</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minuti</translation>
    </message>
</context>
<context>
    <name>DualDeposite</name>
    <message>
        <source>Use of retransfer films</source>
        <translation>Doppia applicazione del film di ritrasferimento</translation>
    </message>
    <message>
        <source>This option allows to apply 2 retransfer films to increase the card's durability, but consumes more retransfer films (option available depending on ribbon types used).</source>
        <translation>Questa opzione consente di applicare 2 film di ritrasferimento per aumentare la durata della card, ma consuma più film di ritrasferimento (opzione disponibile in base ai tipi di nastro utilizzati).</translation>
    </message>
    <message>
        <source>Apply 2 retransfer films to the card to increase durability</source>
        <translation>Applica 2 film di ritrasferimento alla card per aumentarne la durata</translation>
    </message>
</context>
<context>
    <name>RetransfertSettings</name>
    <message>
        <source>Card type &amp; retransfer configuration</source>
        <translation>Configurazione del tipo di card e del ritrasferimento</translation>
    </message>
    <message>
        <source>Card type</source>
        <translation>Tipo di card</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Velocità (fronte)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Velocità (retro)</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Save as new configuration ...</source>
        <translation>Salva come nuova configurazione...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>EmptyOkCancelButton</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>RTCustomNameEdit</name>
    <message>
        <source>Card type</source>
        <translation>Tipo di card</translation>
    </message>
    <message>
        <source>Invalid Name</source>
        <translation>Nome non valido</translation>
    </message>
</context>
<context>
    <name>ConfirmDeleteCustomRT</name>
    <message>
        <source>Confirm custom card type deletion?</source>
        <translation>Confermare l'eliminazione del tipo di card personalizzato?</translation>
    </message>
</context>
<context>
    <name>RTCustomProfilsMax</name>
    <message>
        <source>The maximum number of custom profiles has been reached. Please delete or modify an existing profile.</source>
        <translation>È stato raggiunto il numero massimo di profili personalizzati. Eliminare o modificare un profilo esistente.</translation>
    </message>
</context>
<context>
    <name>RewritePrintingMode</name>
    <message>
        <source>Rewrite printing mode</source>
        <translation>Modalità di stampa Rewrite</translation>
    </message>
    <message>
        <source>Write only</source>
        <translation>Solo scrittura</translation>
    </message>
    <message>
        <source>Erase/Write</source>
        <translation>Cancellazione/scrittura</translation>
    </message>
</context>
<context>
    <name>RewriteSpeedTemp</name>
    <message>
        <source>Speed and temperature</source>
        <translation>Velocità e temperatura</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Erasure</source>
        <translation>Cancellazione</translation>
    </message>
</context>
<context>
    <name>RewritableAreas</name>
    <message>
        <source>Rewritable areas</source>
        <translation>Aree riscrivibili</translation>
    </message>
    <message>
        <source>Rewritable areas choice</source>
        <translation>Scelta delle aree riscrivibili</translation>
    </message>
    <message>
        <source>Entire surface</source>
        <translation>Intera superficie</translation>
    </message>
    <message>
        <source>Customized areas</source>
        <translation>Aree personalizzate</translation>
    </message>
    <message>
        <source>Customized rewritable areas</source>
        <translation>Aree riscrivibili personalizzate</translation>
    </message>
</context>
<context>
    <name>LaminationInfo</name>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>Nastro</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Overlay</translation>
    </message>
    <message>
        <source>Lamination film</source>
        <translation>Film di laminazione</translation>
    </message>
    <message>
        <source>Apply the first patch on the front side</source>
        <translation>Applica la prima patch sul fronte</translation>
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
        <translation>Collegamenti ad altre funzionalità del modulo di laminazione</translation>
    </message>
    <message>
        <source>Cleaning wizard</source>
        <translation>Procedura guidata di pulizia</translation>
    </message>
    <message>
        <source>Laminating wizard only</source>
        <translation>Procedura guidata di sola laminazione</translation>
    </message>
    <message>
        <source>Firmware update wizard</source>
        <translation>Procedura guidata di aggiornamento del firmware</translation>
    </message>
</context>
<context>
    <name>LaminationParameters</name>
    <message>
        <source>Lamination parameters</source>
        <translation>Parametri di laminazione</translation>
    </message>
    <message>
        <source>Film position</source>
        <translation>Posizione del film</translation>
    </message>
    <message>
        <source>Parallel mode</source>
        <translation>Modalità parallela</translation>
    </message>
    <message>
        <source>Parallel mode can be used when a printer and a lamination module are connected to each other. A new card is printed as soon as the previous one is fed into the lamination module, optimising production, particularly when printing card batches.</source>
        <translation>La modalità parallela può essere utilizzata quando una stampante e un modulo di laminazione sono collegati tra loro. Una nuova card viene stampata non appena la precedente entra nel modulo di laminazione, ottimizzando la produzione, in particolare nella stampa di lotti di card.</translation>
    </message>
    <message>
        <source>Enable parallel mode</source>
        <translation>Attiva la modalità parallela</translation>
    </message>
</context>
<context>
    <name>LaminationSettings</name>
    <message>
        <source>Lamination settings</source>
        <translation>Impostazioni di laminazione</translation>
    </message>
    <message>
        <source>Card type</source>
        <translation>Tipo di card</translation>
    </message>
    <message>
        <source>Lamination mode</source>
        <translation>Modalità di laminazione</translation>
    </message>
    <message>
        <source>Save as new configuration ...</source>
        <translation>Salva come nuova configurazione...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Speed and temperature</source>
        <translation>Velocità e temperatura</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Fronte</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retro</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>No lamination</source>
        <translation>Nessuna laminazione</translation>
    </message>
    <message>
        <source>Front side lamination</source>
        <translation>Laminazione del fronte</translation>
    </message>
    <message>
        <source>Front side lamination + flip</source>
        <translation>Laminazione del fronte + capovolgimento</translation>
    </message>
    <message>
        <source>Back side lamination</source>
        <translation>Laminazione del retro</translation>
    </message>
    <message>
        <source>Back side lamination + flip</source>
        <translation>Laminazione del retro + capovolgimento</translation>
    </message>
    <message>
        <source>Front side + back side lamination</source>
        <translation>Laminazione fronte + retro</translation>
    </message>
    <message>
        <source>Back side + front side lamination</source>
        <translation>Laminazione retro + fronte</translation>
    </message>
</context>
<context>
    <name>LaminationEdit</name>
    <message>
        <source>Card type</source>
        <translation>Tipo di card</translation>
    </message>
</context>
<context>
    <name>OverlayContrast</name>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>Overlay contrast</source>
        <translation>Contrasto overlay</translation>
    </message>
</context>
<context>
    <name>OverlayApplication</name>
    <message>
        <source>Overlay application</source>
        <translation>Applicazione dell'overlay</translation>
    </message>
    <message>
        <source>Overlay application areas and/or effects to be applied</source>
        <translation>Aree e/o effetti di applicazione dell'overlay</translation>
    </message>
    <message>
        <source>No overlay</source>
        <translation>Nessun overlay</translation>
    </message>
    <message>
        <source>Entire surface</source>
        <translation>Intera superficie</translation>
    </message>
    <message>
        <source>Areas to be spared</source>
        <translation>Aree da escludere</translation>
    </message>
    <message>
        <source>UV effect</source>
        <translation>Effetto UV</translation>
    </message>
    <message>
        <source>Defines the application of the overlay (protective layer) to the card:</source>
        <translation>Definisce l'applicazione dell'overlay (strato protettivo) sulla card:</translation>
    </message>
    <message>
        <source>- No overlay: No protective overlay is applied to the card (faster card wear).</source>
        <translation>- Nessun overlay: sulla card non viene applicato alcun overlay protettivo (usura più rapida della card).</translation>
    </message>
    <message>
        <source>- Entire surface: Overlay applied to the entire surface of the card.</source>
        <translation>- Intera superficie: overlay applicato sull'intera superficie della card.</translation>
    </message>
    <message>
        <source>- Areas to be spared: Overlay applied to the card, except on areas to be spared.</source>
        <translation>- Aree da escludere: overlay applicato sulla card, tranne che sulle aree da escludere.</translation>
    </message>
    <message>
        <source>- UV effect: Overlay applied to the card, except on areas defined to produce a UV effect.</source>
        <translation>- Effetto UV: overlay applicato sulla card, tranne che sulle aree definite per produrre un effetto UV.</translation>
    </message>
</context>
<context>
    <name>MagTrackSettings</name>
    <message>
        <source>Tracks settings</source>
        <translation>Impostazioni delle tracce</translation>
    </message>
    <message>
        <source>Automatic detection of encoding formats</source>
        <translation>Rilevamento automatico dei formati di codifica</translation>
    </message>
    <message>
        <source>Track 1</source>
        <translation>Traccia 1</translation>
    </message>
    <message>
        <source>Track 2</source>
        <translation>Traccia 2</translation>
    </message>
    <message>
        <source>Track 3</source>
        <translation>Traccia 3</translation>
    </message>
</context>
<context>
    <name>Coercivity</name>
    <message>
        <source>Coercivity</source>
        <translation>Coercitività</translation>
    </message>
    <message>
        <source>Last used configuration</source>
        <translation>Ultima configurazione utilizzata</translation>
    </message>
    <message>
        <source>LoCo (Low Coercivity)</source>
        <translation>LoCo (bassa coercitività)</translation>
    </message>
    <message>
        <source>HiCo (High Coercivity)</source>
        <translation>HiCo (alta coercitività)</translation>
    </message>
</context>
<context>
    <name>ReadWriteToolPanel</name>
    <message>
        <source>This wizard allows to erase rewritable cards (Rewrite) in order for example to perform tests or erase a batch of rewritable cards. The settings used by the wizard are those defined in the Rewrite settings menu.</source>
        <translation>Questa procedura guidata consente di cancellare card riscrivibili (Rewrite), ad esempio per eseguire test o cancellare un lotto di card riscrivibili. Vengono utilizzate le impostazioni definite nel menu delle impostazioni Rewrite.</translation>
    </message>
    <message>
        <source>Start the Rewrite erasing wizard</source>
        <translation>Avvia la procedura guidata di cancellazione Rewrite</translation>
    </message>
</context>
<context>
    <name>LaminationToolPanel</name>
    <message>
        <source>This wizard allows to laminate cards without printing them (in order for example to perform tests or print a batch of pre-printed cards). The settings used by the wizard are those defined in the lamination settings menu.</source>
        <translation>Questa procedura guidata consente di laminare card senza stamparle (ad esempio per eseguire test o laminare un lotto di card prestampate). Vengono utilizzate le impostazioni definite nel menu delle impostazioni di laminazione.</translation>
    </message>
    <message>
        <source>Start the lamination-only wizard</source>
        <translation>Avvia la procedura guidata di sola laminazione</translation>
    </message>
</context>
<context>
    <name>ScanOnlyToolPanel</name>
    <message>
        <source>This wizard allows you to scan pre-printed cards, for example to scan and save images from a batch of pre-printed cards. By default, the settings used by the wizard are those defined in the scanner settings menu</source>
        <translation>Questa procedura guidata consente di acquisire card prestampate, ad esempio per acquisire e salvare le immagini di un lotto di card prestampate. Per impostazione predefinita, vengono utilizzate le impostazioni definite nel menu delle impostazioni dello scanner</translation>
    </message>
    <message>
        <source>Start the scanning wizard</source>
        <translation>Avvia la procedura guidata di scansione</translation>
    </message>
</context>
<context>
    <name>HoloToolPanel</name>
    <message>
        <source>QVL2_Manager_Tools_WizardHoloLaunch_Text</source>
        <translation>Questa procedura guidata consente di aggiungere ologrammi a un lotto di card prestampate applicando una vernice sulla card (senza utilizzare un modulo di laminazione).
In questo modo la card è protetta da tentativi di contraffazione grazie all'integrazione di elementi di sicurezza.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tools_WizardHoloLaunch_Button</source>
        <translation>Avvia la procedura guidata di stampa olografica</translation>
    </message>
</context>
<context>
    <name>LaminationPage</name>
    <message>
        <source>Lamination module 1</source>
        <translation>Modulo di laminazione 1</translation>
    </message>
    <message>
        <source>Lamination module 2</source>
        <translation>Modulo di laminazione 2</translation>
    </message>
</context>
<context>
    <name>AutomaticUpdateDialogWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <source>Software updates</source>
        <translation>Aggiornamenti software</translation>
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
        <translation>%1 card</translation>
    </message>
    <message>
        <source>Advanced cleaning</source>
        <translation>Pulizia avanzata</translation>
    </message>
    <message>
        <source>Next cleaning in</source>
        <translation>Prossima pulizia tra</translation>
    </message>
    <message>
        <source>Total cards printed:</source>
        <translation>Totale card stampate:</translation>
    </message>
</context>
<context>
    <name>ColorAdjustment</name>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
</context>
<context>
    <name>CustomTextOptions</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>Printer</source>
        <translation>Stampante</translation>
    </message>
</context>
<context>
    <name>GenericHelpPage</name>
    <message>
        <source>Cleaning</source>
        <translation>Pulizia</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contatti</translation>
    </message>
    <message>
        <source>Documentation and videos</source>
        <translation>Documentazione e video</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Registro eventi</translation>
    </message>
    <message>
        <source>Print head replacement</source>
        <translation>Sostituzione della testina di stampa</translation>
    </message>
    <message>
        <source>Software versions</source>
        <translation>Versioni software</translation>
    </message>
</context>
<context>
    <name>KitShowcase</name>
    <message>
        <source>Back</source>
        <translation>Retro</translation>
    </message>
    <message>
        <source>Card output</source>
        <translation>Uscita card</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Fronte</translation>
    </message>
</context>
<context>
    <name>LaminatinonProductInfo</name>
    <message>
        <source>Remaining capacity</source>
        <translation>Capacità residua</translation>
    </message>
</context>
<context>
    <name>Lamination1Settings</name>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
</context>
<context>
    <name>LaminatorCleaning</name>
    <message>
        <source>%1 cards</source>
        <translation>%1 card</translation>
    </message>
    <message>
        <source>Next cleaning in</source>
        <translation>Prossima pulizia tra</translation>
    </message>
</context>
<context>
    <name>MagTrackSettings</name>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsDialogWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsTab</name>
    <message>
        <source>Lamination module 1</source>
        <translation>Modulo di laminazione 1</translation>
    </message>
    <message>
        <source>Lamination module 2</source>
        <translation>Modulo di laminazione 2</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Stampante</translation>
    </message>
</context>
<context>
    <name>MoreInfosWidget</name>
    <message>
        <source>Cleaning</source>
        <translation>Pulizia</translation>
    </message>
</context>
<context>
    <name>NetworkWidget</name>
    <message>
        <source>Network installation</source>
        <translation>Installazione di rete</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to install your printer on the network</source>
        <translation>Questa procedura guidata assiste passo passo nell'installazione della stampante in rete</translation>
    </message>
</context>
<context>
    <name>NuvProgressWidget</name>
    <message>
        <source>Printing in progress, please wait.</source>
        <translation>Stampa in corso, attendere.</translation>
    </message>
    <message>
        <source>Processing in progress, please wait.</source>
        <translation>Elaborazione in corso, attendere.</translation>
    </message>
</context>
<context>
    <name>NuvToolTipBubbleWidget</name>
    <message>
        <source>- Advanced: Pre-processing applied twice to optimise visual results.</source>
        <translation>- Avanzato: pre-trattamento applicato due volte per ottimizzare il risultato visivo.</translation>
    </message>
    <message>
        <source>- Advanced: Processing applied twice to optimise visual rendering.</source>
        <translation>- Avanzato: trattamento applicato due volte per ottimizzare la resa visiva.</translation>
    </message>
    <message>
        <source>- Areas to be spared: Overlay applied to the card, except on areas to be spared.</source>
        <translation>- Aree da escludere: overlay applicato sulla card, tranne che sulle aree da escludere.</translation>
    </message>
    <message>
        <source>- Entire surface: Overlay applied to the entire surface of the card.</source>
        <translation>- Intera superficie: overlay applicato sull'intera superficie della card.</translation>
    </message>
    <message>
        <source>- No overlay: No protective overlay is applied to the card (faster card wear).</source>
        <translation>- Nessun overlay: sulla card non viene applicato alcun overlay protettivo (usura più rapida della card).</translation>
    </message>
    <message>
        <source>- None: No pre-processing applied.</source>
        <translation>- Nessuno: nessun pre-trattamento applicato.</translation>
    </message>
    <message>
        <source>- None: No processing applied.</source>
        <translation>- Nessuno: nessun trattamento applicato.</translation>
    </message>
    <message>
        <source>- Standard: Pre-processing applied once.</source>
        <translation>- Standard: pre-trattamento applicato una volta.</translation>
    </message>
    <message>
        <source>- Standard: Processing applied once.</source>
        <translation>- Standard: trattamento applicato una volta.</translation>
    </message>
    <message>
        <source>- UV effect: Overlay applied to the card, except on areas defined to produce a UV effect.</source>
        <translation>- Effetto UV: overlay applicato sulla card, tranne che sulle aree definite per produrre un effetto UV.</translation>
    </message>
    <message>
        <source>Applies pre-processing to the image (before extracting black dots) to improve image sharpness:</source>
        <translation>Applica un pre-trattamento all'immagine (prima dell'estrazione dei punti neri) per migliorarne la nitidezza:</translation>
    </message>
    <message>
        <source>Applies processing to the image (after extracting black dots) to improve image sharpness:</source>
        <translation>Applica un trattamento all'immagine (dopo l'estrazione dei punti neri) per migliorarne la nitidezza:</translation>
    </message>
    <message>
        <source>Colour design printing with monochrome ribbons: Applies a treatment that converts the colours of the image into monochrome and white shades to nuance the image's visual rendering.</source>
        <translation>Stampa di layout a colori con nastri monocromatici: applica un trattamento che converte i colori dell'immagine in sfumature monocromatiche e bianche per modulare la resa visiva dell'immagine.</translation>
    </message>
    <message>
        <source>Defines the application of colour panels:
- Automatic: Used to print as soon as a coloured dot is detected, even if it is not visible to the naked eye.
- Custom: Used to print from a user-defined starting dot.
- Disabled: Used to print from the start of the card.</source>
        <translation>Definisce l'applicazione dei pannelli colore:
- Automatica: la stampa inizia non appena viene rilevato un punto colorato, anche se non visibile a occhio nudo.
- Personalizzata: la stampa inizia da un punto iniziale definito dall'utente.
- Disattivata: la stampa inizia dall'inizio della card.</translation>
    </message>
    <message>
        <source>Defines the application of the overlay (protective layer) to the card:</source>
        <translation>Definisce l'applicazione dell'overlay (strato protettivo) sulla card:</translation>
    </message>
    <message>
        <source>Defines the required printing resolution.
A high resolution provides superior printing quality but can slow down printing speed.</source>
        <translation>Definisce la risoluzione di stampa richiesta.
Una risoluzione elevata offre una qualità di stampa superiore, ma può rallentare la stampa.</translation>
    </message>
    <message>
        <source>Erases the data used for the print job to make sure it cannot be restored or reused.</source>
        <translation>Cancella i dati utilizzati per il lavoro di stampa in modo che non possano essere recuperati né riutilizzati.</translation>
    </message>
    <message>
        <source>For all printers.
Note: for wireless printers, Wi-Fi configuration must be carried out beforehand.</source>
        <translation>Per tutte le stampanti.
Nota: per le stampanti wireless, la configurazione Wi-Fi deve essere eseguita prima.</translation>
    </message>
    <message>
        <source>Masks the data printed on the used ribbon to make it unreadable and unusable.</source>
        <translation>Maschera i dati stampati sul nastro usato per renderli illeggibili e inutilizzabili.</translation>
    </message>
    <message>
        <source>Note: 1200 dpi is only available for monochrome printing.</source>
        <translation>Nota: 1200 dpi è disponibile solo per la stampa monocromatica.</translation>
    </message>
    <message>
        <source>Only for printers equipped with a Wi-Fi module:
- Step 1: Configuration of Wi-Fi settings.
- Step 2: Fixed IP or DHCP network installation</source>
        <translation>Solo per stampanti dotate di modulo Wi-Fi:
- Passaggio 1: configurazione delle impostazioni Wi-Fi.
- Passaggio 2: installazione di rete con IP fisso o DHCP</translation>
    </message>
    <message>
        <source>Optimises card production flow:
- Standard: Good balance between printing time and quality (default setting).
- Fast: Reduced and optimised printing time, but potential impact on printing quality.</source>
        <translation>Ottimizza il flusso di produzione delle card:
- Standard: buon equilibrio tra tempo di stampa e qualità (impostazione predefinita).
- Veloce: tempo di stampa ridotto e ottimizzato, con possibile impatto sulla qualità di stampa.</translation>
    </message>
    <message>
        <source>Optimises printing time by adjusting print speed (monochrome ribbons only).</source>
        <translation>Ottimizza il tempo di stampa regolando la velocità di stampa (solo nastri monocromatici).</translation>
    </message>
    <message>
        <source>Optimises printing time by pre-loading cards in the printer once the previous one is printed.</source>
        <translation>Ottimizza il tempo di stampa precaricando una card nella stampante non appena la precedente è stata stampata.</translation>
    </message>
    <message>
        <source>Parallel mode can be used when a printer and a lamination module are connected to each other. A new card is printed as soon as the previous one is fed into the lamination module, optimising production, particularly when printing card batches.</source>
        <translation>La modalità parallela può essere utilizzata quando una stampante e un modulo di laminazione sono collegati tra loro. Una nuova card viene stampata non appena la precedente entra nel modulo di laminazione, ottimizzando la produzione, in particolare nella stampa di lotti di card.</translation>
    </message>
    <message>
        <source>This mode considerably reduces the printer's energy consumption. For the next print job, press the printer's ON/OFF button to restart it.</source>
        <translation>Questa modalità riduce notevolmente il consumo energetico della stampante. Per il lavoro di stampa successivo, premere il pulsante ON/OFF della stampante per riavviarla.</translation>
    </message>
    <message>
        <source>This mode keeps the printer active in low-power mode and automatically restarts it for the next print job.</source>
        <translation>Questa modalità mantiene la stampante attiva a basso consumo e la riattiva automaticamente per il lavoro di stampa successivo.</translation>
    </message>
    <message>
        <source>This option allows to apply 2 retransfer films to increase the card's durability, but consumes more retransfer films (option available depending on ribbon types used).</source>
        <translation>Questa opzione consente di applicare 2 film di ritrasferimento per aumentare la durata della card, ma consuma più film di ritrasferimento (opzione disponibile in base ai tipi di nastro utilizzati).</translation>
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
        <translation>Aggiungimi al gruppo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Log out and log back in</source>
        <translation>Esci dalla sessione e rientra</translation>
    </message>
    <message>
        <source>The group counts from the next login: log out and log back in, then start the manager again.</source>
        <translation>Il gruppo è valido dal prossimo accesso: uscire dalla sessione, accedere di nuovo e riavviare il gestore.</translation>
    </message>
    <message>
        <source>The user %1 is now in the group %2.</source>
        <translation>L'utente %1 ora fa parte del gruppo %2.</translation>
    </message>
</context>
<context>
    <name>PopUp</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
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
        <translation>Adesso</translation>
    </message>
</context>
<context>
    <name>PreparePrinterWiFi</name>
    <message>
        <source>Make sure that the printer is switched on before starting this wizard.</source>
        <translation>Prima di avviare questa procedura guidata, verificare che la stampante sia accesa.</translation>
    </message>
</context>
<context>
    <name>PrinterProductInfoPage</name>
    <message>
        <source>Lamination module 1</source>
        <translation>Modulo di laminazione 1</translation>
    </message>
    <message>
        <source>Lamination module 2</source>
        <translation>Modulo di laminazione 2</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Stampante</translation>
    </message>
    <message>
        <source>Retransfer film</source>
        <translation>Film di ritrasferimento</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>Nastro</translation>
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
        <translation>Serratura meccanica / elettromeccanica</translation>
    </message>
    <message>
        <source>Printer model</source>
        <translation>Modello di stampante</translation>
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
        <translation>Capacità residua</translation>
    </message>
    <message>
        <source>Ribbon not detected</source>
        <translation>Nastro non rilevato</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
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
        <translation>Colori</translation>
    </message>
    <message>
        <source>Lamination</source>
        <translation>Laminazione</translation>
    </message>
    <message>
        <source>Lamination module</source>
        <translation>Modulo di laminazione</translation>
    </message>
    <message>
        <source>Magnetic</source>
        <translation>Codifica magnetica</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rete</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Overlay</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Stampante</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Resolution and Speed</source>
        <translation>Risoluzione e velocità</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Rewrite</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>Nastro</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicurezza</translation>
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
        <translation>Aggiornamenti software</translation>
    </message>
    <message>
        <source>Your system is up-to-date.</source>
        <translation>Il sistema è aggiornato.</translation>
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
    <name>VideosWidget</name>
    <message>
        <source>Advanced cleaning</source>
        <translation>Pulizia avanzata</translation>
    </message>
</context>
<context>
    <name>WarnDialogWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>wizardtest::TestStep</name>
    <message>
        <source>Do not disconnect the USB or power cable from the printer during the operation</source>
        <translation>Non scollegare il cavo USB o di alimentazione dalla stampante durante l'operazione</translation>
    </message>
</context>
<context>
    <name>BlackAdjustment</name>
    <message>
        <source>Allows you to define how black items are printed:
- Composite black (YMC panels): All black items (outside custom areas) are printed by combining the yellow, magenta and cyan panels.
- Real black (K panel): All black items (outside custom areas) are printed with the black panel.</source>
        <translation>Consente di definire come vengono stampati gli elementi neri:
- Nero composito (pannelli YMC): tutti gli elementi neri (al di fuori delle aree personalizzate) vengono stampati combinando i pannelli giallo, magenta e ciano.
- Nero puro (pannello K): tutti gli elementi neri (al di fuori delle aree personalizzate) vengono stampati con il pannello nero.</translation>
    </message>
    <message>
        <source>Black elements printing</source>
        <translation>Stampa degli elementi neri</translation>
    </message>
    <message>
        <source>Composite black (YMC panels)</source>
        <translation>Nero composito (pannelli YMC)</translation>
    </message>
    <message>
        <source>Real black (K panel)</source>
        <translation>Nero puro (pannello K)</translation>
    </message>
</context>
<context>
    <name>NuvToolTipBubbleWidget</name>
    <message>
        <source>Allows you to define how black items are printed:
- Composite black (YMC panels): All black items (outside custom areas) are printed by combining the yellow, magenta and cyan panels.
- Real black (K panel): All black items (outside custom areas) are printed with the black panel.</source>
        <translation>Consente di definire come vengono stampati gli elementi neri:
- Nero composito (pannelli YMC): tutti gli elementi neri (al di fuori delle aree personalizzate) vengono stampati combinando i pannelli giallo, magenta e ciano.
- Nero puro (pannello K): tutti gli elementi neri (al di fuori delle aree personalizzate) vengono stampati con il pannello nero.</translation>
    </message>
    <message>
        <source>Advanced cleaning is recommended to thoroughly clean all transport rollers.</source>
        <translation>La pulizia avanzata è consigliata per pulire a fondo tutti i rulli di trasporto.</translation>
    </message>
    <message>
        <source>Regular cleaning ensures optimal print quality and preserves the printer's warranty.</source>
        <translation>La pulizia ordinaria garantisce una qualità di stampa ottimale e preserva la garanzia della stampante.</translation>
    </message>
    <message>
        <source>Regular cleaning ensures optimal print quality.</source>
        <translation>La pulizia ordinaria garantisce una qualità di stampa ottimale.</translation>
    </message>
    <message>
        <source>The lamination module must be cleaned at every advanced cleaning of the printer (approximately every 5000 cards).</source>
        <translation>Il modulo di laminazione deve essere pulito a ogni pulizia avanzata della stampante (circa ogni 5000 card).</translation>
    </message>
    <message>
        <source>0 keeps it awake.</source>
        <translation>Il valore 0 disattiva la sospensione.</translation>
    </message>
    <message>
        <source>Disabling automatic ribbon synchronization can affect and deteriorate printing quality. However, you can reactivate the automatic sychronization of the ribbon at any time.</source>
        <translation>La disattivazione della sincronizzazione automatica del nastro può compromettere la qualità di stampa. È comunque possibile riattivare la sincronizzazione automatica del nastro in qualsiasi momento.</translation>
    </message>
    <message>
        <source>Minutes without a job before the printer sleeps.</source>
        <translation>Minuti senza lavori di stampa prima che la stampante passi in modalità sospensione.</translation>
    </message>
</context>
<context>
    <name>CardSize</name>
    <message>
        <source>Long card 120 x 50 mm</source>
        <translation>Card lunga 120 x 50 mm</translation>
    </message>
    <message>
        <source>Long card 150 x 50 mm</source>
        <translation>Card lunga 150 x 50 mm</translation>
    </message>
</context>
<context>
    <name>CentralWidget</name>
    <message>
        <source>Add a printer</source>
        <translation>Aggiungi una stampante</translation>
    </message>
    <message>
        <source>Connect your printer to a USB port</source>
        <translation>Collegare la stampante a una porta USB</translation>
    </message>
</context>
<context>
    <name>CleaningWidget</name>
    <message>
        <source>Advanced cleaning is recommended to thoroughly clean all transport rollers.</source>
        <translation>La pulizia avanzata è consigliata per pulire a fondo tutti i rulli di trasporto.</translation>
    </message>
    <message>
        <source>Cleaning cycle not respected and not in accordance with the manufacturer's warranty</source>
        <translation>Ciclo di pulizia non rispettato e non conforme alla garanzia del produttore</translation>
    </message>
    <message>
        <source>Cleaning cycle respected and in accordance with the manufacturer's warranty</source>
        <translation>Ciclo di pulizia rispettato e conforme alla garanzia del produttore</translation>
    </message>
    <message>
        <source>Number of cleanings performed: %1</source>
        <translation>Numero di pulizie eseguite: %1</translation>
    </message>
    <message>
        <source>Regular cleaning</source>
        <translation>Pulizia ordinaria</translation>
    </message>
    <message>
        <source>Regular cleaning ensures optimal print quality and preserves the printer's warranty.</source>
        <translation>La pulizia ordinaria garantisce una qualità di stampa ottimale e preserva la garanzia della stampante.</translation>
    </message>
    <message>
        <source>Regular cleaning ensures optimal print quality.</source>
        <translation>La pulizia ordinaria garantisce una qualità di stampa ottimale.</translation>
    </message>
    <message>
        <source>Start cleaning</source>
        <translation>Avvia la pulizia</translation>
    </message>
    <message>
        <source>View the cleaning assistance video</source>
        <translation>Visualizza il video di assistenza alla pulizia</translation>
    </message>
</context>
<context>
    <name>LaminatorCleaning</name>
    <message>
        <source>Number of cleanings performed: %1</source>
        <translation>Numero di pulizie eseguite: %1</translation>
    </message>
    <message>
        <source>Start cleaning</source>
        <translation>Avvia la pulizia</translation>
    </message>
    <message>
        <source>The lamination module must be cleaned at every advanced cleaning of the printer (approximately every 5000 cards).</source>
        <translation>Il modulo di laminazione deve essere pulito a ogni pulizia avanzata della stampante (circa ogni 5000 card).</translation>
    </message>
</context>
<context>
    <name>VideosWidget</name>
    <message>
        <source>Regular cleaning</source>
        <translation>Pulizia ordinaria</translation>
    </message>
    <message>
        <source>LCD usage</source>
        <translation>Uso dello schermo LCD</translation>
    </message>
    <message>
        <source>Other videos</source>
        <translation>Altri video</translation>
    </message>
    <message>
        <source>Ribbons / Cards installation</source>
        <translation>Installazione nastri / card</translation>
    </message>
</context>
<context>
    <name>ColorAdjustment</name>
    <message>
        <source>Adjusting the settings per panel</source>
        <translation>Regolazione delle impostazioni per pannello</translation>
    </message>
    <message>
        <source>Cyan (C)</source>
        <translation>Ciano (C)</translation>
    </message>
    <message>
        <source>Global (YMC)</source>
        <translation>Globale (YMC)</translation>
    </message>
    <message>
        <source>Magenta (M)</source>
        <translation>Magenta (M)</translation>
    </message>
    <message>
        <source>Yellow (Y)</source>
        <translation>Giallo (Y)</translation>
    </message>
</context>
<context>
    <name>CustomTextOptions</name>
    <message>
        <source>Custom text</source>
        <translation>Testo personalizzato</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
</context>
<context>
    <name>DocumentationWidget</name>
    <message>
        <source>Consumables</source>
        <translation>Materiali di consumo</translation>
    </message>
    <message>
        <source>Documents and manuals</source>
        <translation>Documenti e manuali</translation>
    </message>
    <message>
        <source>Quick Start Guide</source>
        <translation>Guida rapida</translation>
    </message>
</context>
<context>
    <name>InstallWizardPage</name>
    <message>
        <source>%1 cannot be installed with this version of the manager.</source>
        <translation>Impossibile installare %1 con questa versione del gestore.</translation>
    </message>
    <message>
        <source>Check that the printer is on and connected, then try again.</source>
        <translation>Verificare che la stampante sia accesa e collegata, quindi riprovare.</translation>
    </message>
    <message>
        <source>Installation finished</source>
        <translation>Installazione completata</translation>
    </message>
    <message>
        <source>Open the cover</source>
        <translation>Aprire il coperchio</translation>
    </message>
    <message>
        <source>Open the cover of %1 and take the ribbon out before you go on.</source>
        <translation>Aprire il coperchio della stampante %1 e rimuovere il nastro prima di continuare.</translation>
    </message>
    <message>
        <source>The connection to the printer was lost during the transfer. Retry to send the firmware again, or cancel to keep the current one.</source>
        <translation>La connessione con la stampante si è interrotta durante il trasferimento. Riprovare per inviare di nuovo il firmware oppure annullare per mantenere quello attuale.</translation>
    </message>
    <message>
        <source>The firmware could not be sent</source>
        <translation>Impossibile inviare il firmware</translation>
    </message>
    <message>
        <source>The printer %1 is installed and ready to print.</source>
        <translation>La stampante %1 è installata e pronta per la stampa.</translation>
    </message>
    <message>
        <source>The printer does not answer</source>
        <translation>La stampante non risponde</translation>
    </message>
    <message>
        <source>The printer is not supported</source>
        <translation>La stampante non è supportata</translation>
    </message>
</context>
<context>
    <name>LaminatinonProductInfo</name>
    <message>
        <source>Default back speed</source>
        <translation>Velocità retro predefinita</translation>
    </message>
    <message>
        <source>Default front speed</source>
        <translation>Velocità fronte predefinita</translation>
    </message>
    <message>
        <source>Default temperature</source>
        <translation>Temperatura predefinita</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Film capacity</source>
        <translation>Capacità del film</translation>
    </message>
    <message>
        <source>Film code</source>
        <translation>Codice del film</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>°C, inch/s</source>
        <translation>°C, pollici/s</translation>
    </message>
    <message>
        <source>°C, mm/s</source>
        <translation>°C, mm/s</translation>
    </message>
    <message>
        <source>°F, inch/s</source>
        <translation>°F, pollici/s</translation>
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
        <translation>Capacità del film</translation>
    </message>
    <message>
        <source>Film code</source>
        <translation>Codice del film</translation>
    </message>
    <message>
        <source>%1% (%2 prints)</source>
        <translation>%1% (%2 stampe)</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>Denominazione</translation>
    </message>
    <message>
        <source>Film zone</source>
        <translation>Zona del film</translation>
    </message>
    <message>
        <source>Lot number</source>
        <translation>Numero di lotto</translation>
    </message>
    <message>
        <source>Ribbon capacity</source>
        <translation>Capacità del nastro</translation>
    </message>
    <message>
        <source>Ribbon code</source>
        <translation>Codice del nastro</translation>
    </message>
    <message>
        <source>Ribbon zone</source>
        <translation>Zona del nastro</translation>
    </message>
    <message>
        <source>Serial number (S/N)</source>
        <translation>Numero di serie (S/N)</translation>
    </message>
</context>
<context>
    <name>MoreInfosWidget</name>
    <message>
        <source>Printer details</source>
        <translation>Dettagli della stampante</translation>
    </message>
</context>
<context>
    <name>NavPanWidget</name>
    <message>
        <source>Assistance &amp;&amp; Maintenance</source>
        <translation>Assistenza e manutenzione</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Printer settings</source>
        <translation>Impostazioni stampante</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
</context>
<context>
    <name>NuvCustomAreasWidget</name>
    <message>
        <source>Add a text region</source>
        <translation>Aggiungi un'area di testo</translation>
    </message>
    <message>
        <source>Black panel text is printed inside these regions only.</source>
        <translation>Il testo del pannello nero viene stampato solo all'interno di queste aree.</translation>
    </message>
</context>
<context>
    <name>NuvProgressWidget</name>
    <message>
        <source>Checking for updates...</source>
        <translation>Ricerca degli aggiornamenti in corso...</translation>
    </message>
    <message>
        <source>Printing the test card...</source>
        <translation>Stampa della card di test in corso...</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionInfo</name>
    <message>
        <source>Check for updates</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>Computer name</source>
        <translation>Nome del computer</translation>
    </message>
    <message>
        <source>Copyrights &amp; Licenses</source>
        <translation>Copyright e licenze</translation>
    </message>
    <message>
        <source>LCD firmware version</source>
        <translation>Versione firmware LCD</translation>
    </message>
    <message>
        <source>LCD graphics resources</source>
        <translation>Risorse grafiche LCD</translation>
    </message>
    <message>
        <source>Lamination module 1 firmware</source>
        <translation>Firmware del modulo di laminazione 1</translation>
    </message>
    <message>
        <source>Lamination module 2 firmware</source>
        <translation>Firmware del modulo di laminazione 2</translation>
    </message>
    <message>
        <source>Nuvara Velora Suite 2</source>
        <translation>Nuvara Velora Suite 2</translation>
    </message>
    <message>
        <source>Operating system</source>
        <translation>Sistema operativo</translation>
    </message>
    <message>
        <source>Printer firmware version</source>
        <translation>Versione firmware della stampante</translation>
    </message>
    <message>
        <source>Scanner firmware</source>
        <translation>Firmware scanner</translation>
    </message>
    <message>
        <source>Start the update wizard</source>
        <translation>Avvia la procedura guidata di aggiornamento</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
</context>
<context>
    <name>NuvaraContactWidget</name>
    <message>
        <source>Website</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>Website support</source>
        <translation>Sito web dell'assistenza</translation>
    </message>
</context>
<context>
    <name>ParamsWidget</name>
    <message>
        <source>Restore default settings</source>
        <translation>Ripristina impostazioni predefinite</translation>
    </message>
    <message>
        <source>The parameter file could not be written.</source>
        <translation>Impossibile scrivere il file dei parametri.</translation>
    </message>
</context>
<context>
    <name>PreparePrinterWiFi</name>
    <message>
        <source>Do not disconnect the USB or power cable from the printer during the operation.</source>
        <translation>Non scollegare il cavo USB o di alimentazione dalla stampante durante l'operazione.</translation>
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
        <translation>Versione firmware: %1</translation>
    </message>
    <message>
        <source>Installed options</source>
        <translation>Opzioni installate</translation>
    </message>
    <message>
        <source>Interface: %1</source>
        <translation>Interfaccia: %1</translation>
    </message>
    <message>
        <source>Printer informations</source>
        <translation>Informazioni sulla stampante</translation>
    </message>
    <message>
        <source>Serial number: %1</source>
        <translation>Numero di serie: %1</translation>
    </message>
    <message>
        <source>Total cards printed: %1</source>
        <translation>Totale card stampate: %1</translation>
    </message>
</context>
<context>
    <name>PrinterProductInfoWidget</name>
    <message>
        <source>Contact encoding station</source>
        <translation>Stazione di codifica a contatto</translation>
    </message>
    <message>
        <source>Contactless encoding station</source>
        <translation>Stazione di codifica contactless</translation>
    </message>
    <message>
        <source>Dual side activation module (flip)</source>
        <translation>Modulo di attivazione fronte/retro (capovolgimento)</translation>
    </message>
    <message>
        <source>Magnetic encoding station</source>
        <translation>Stazione di codifica magnetica</translation>
    </message>
    <message>
        <source>Printer ID card</source>
        <translation>Scheda identificativa della stampante</translation>
    </message>
    <message>
        <source>Printer Serial Number (S/N)</source>
        <translation>Numero di serie della stampante (S/N)</translation>
    </message>
    <message>
        <source>Printer name</source>
        <translation>Nome della stampante</translation>
    </message>
    <message>
        <source>Printer zone</source>
        <translation>Zona della stampante</translation>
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
        <translation>Stampante non supervisionata</translation>
    </message>
    <message>
        <source>Printer supervised</source>
        <translation>Stampante supervisionata</translation>
    </message>
    <message>
        <source>Printer supervision</source>
        <translation>Supervisione della stampante</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>In esecuzione</translation>
    </message>
    <message>
        <source>Start service</source>
        <translation>Avvia il servizio</translation>
    </message>
    <message>
        <source>Start supervision</source>
        <translation>Avvia la supervisione</translation>
    </message>
    <message>
        <source>Stop service</source>
        <translation>Arresta il servizio</translation>
    </message>
    <message>
        <source>Stop supervision</source>
        <translation>Arresta la supervisione</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrestato</translation>
    </message>
    <message>
        <source>Supervision service</source>
        <translation>Servizio di supervisione</translation>
    </message>
</context>
<context>
    <name>RibbonProductInfo</name>
    <message>
        <source>Color ribbon</source>
        <translation>Nastro a colori</translation>
    </message>
    <message>
        <source>Monochrome ribbon</source>
        <translation>Nastro monocromatico</translation>
    </message>
</context>
<context>
    <name>SettingsCentralWidget</name>
    <message>
        <source>Display advanced settings</source>
        <translation>Mostra impostazioni avanzate</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codifica</translation>
    </message>
</context>
<context>
    <name>TitleWidget</name>
    <message>
        <source>User preferences</source>
        <translation>Preferenze utente</translation>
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
        <translation>Attiva le notifiche</translation>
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
        <translation>Guida (F1)</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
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
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Restore default settings?</source>
        <translation>Ripristinare le impostazioni predefinite?</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Ribbon information</source>
        <translation>Informazioni sul nastro</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionInfo</name>
    <message>
        <source>Software versions</source>
        <translation>Versioni software</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>Available software/firmware new version(s)</source>
        <translation>Nuove versioni software/firmware disponibili</translation>
    </message>
    <message>
        <source>Discover update details and enjoy this full automatic update process by pressing "Update" button below</source>
        <translation>Per visualizzare i dettagli dell'aggiornamento e avviare la procedura di aggiornamento completamente automatica, premere il pulsante "Aggiorna" qui sotto</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>Aggiornamenti software</translation>
    </message>
</context>
<context>
    <name>DocumentationWidget</name>
    <message>
        <source>Documentation</source>
        <translation>Documentazione</translation>
    </message>
</context>
<context>
    <name>VideosWidget</name>
    <message>
        <source>How-To videos</source>
        <translation>Video esplicativi</translation>
    </message>
</context>
<context>
    <name>LaminatorCleaning</name>
    <message>
        <source>Laminator cleaning</source>
        <translation>Pulizia del modulo di laminazione</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Film information</source>
        <translation>Informazioni sul film</translation>
    </message>
</context>
<context>
    <name>LaminatinonProductInfo</name>
    <message>
        <source>Lamination film information</source>
        <translation>Informazioni sul film di laminazione</translation>
    </message>
</context>
<context>
    <name>NetworkInfoWidget</name>
    <message>
        <source>Hostname</source>
        <translation>Nome host</translation>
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
        <translation>Globo</translation>
    </message>
    <message>
        <source>Security 1</source>
        <translation>Sicurezza 1</translation>
    </message>
    <message>
        <source>Security 2</source>
        <translation>Sicurezza 2</translation>
    </message>
    <message>
        <source>Government</source>
        <translation>Pubblica amministrazione</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Istruzione</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Sanità</translation>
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
        <translation>Colori intensi</translation>
    </message>
    <message>
        <source>Color harmony</source>
        <translation>Armonia dei colori</translation>
    </message>
    <message>
        <source>Solid colors</source>
        <translation>Colori pieni</translation>
    </message>
    <message>
        <source>Grey shades</source>
        <translation>Tonalità di grigio</translation>
    </message>
    <message>
        <source>ID picture</source>
        <translation>Foto tessera</translation>
    </message>
    <message>
        <source>ID picture (Adobe)</source>
        <translation>Foto tessera (Adobe)</translation>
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
        <translation>Risorse grafiche LCD</translation>
    </message>
    <message>
        <source>Laminator 1</source>
        <translation>Modulo di laminazione 1</translation>
    </message>
    <message>
        <source>Laminator 2</source>
        <translation>Modulo di laminazione 2</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
</context>
</TS>
