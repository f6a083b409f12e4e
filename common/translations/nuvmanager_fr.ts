<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BlackDotThresholdWidget</name>
    <message>
        <source>RGB value: %1</source>
        <translation>Valeur RVB : %1</translation>
    </message>
</context>
<context>
    <name>CommonTranslate</name>
    <message>
        <source>GEN_Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>GEN_Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>GEN_Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>GEN_Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>GEN_Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>GEN_Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>GEN_Complete</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>GEN_Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>GEN_CustomImage</source>
        <translation>Image personnalisée</translation>
    </message>
    <message>
        <source>GEN_Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>GEN_InformationLbl</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>GEN_Login</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>GEN_None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>GEN_Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>GEN_OpenFile</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>GEN_Passphrase</source>
        <translation>Phrase secrète</translation>
    </message>
    <message>
        <source>GEN_Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>GEN_Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>GEN_SaveAs</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>GEN_SaveFile</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>GEN_Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>GEN_Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>GEN_here</source>
        <translation>ici</translation>
    </message>
</context>
<context>
    <name>DebugMode</name>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Choose directory</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Debug mode was not changed: the service's log level could not be set. It needs administrator rights, which were refused or not given in time.</source>
        <translation>Le mode débogage n'a pas été changé : le niveau de journalisation du service n'a pas pu être réglé. Il faut les droits d'administrateur, qui ont été refusés ou n'ont pas été donnés à temps.</translation>
    </message>
    <message>
        <source>Debug mode</source>
        <translation>Mode débogage</translation>
    </message>
    <message>
        <source>Enable debug mode</source>
        <translation>Activer le mode débogage</translation>
    </message>
</context>
<context>
    <name>EncodingMag</name>
    <message>
        <source>Track 1</source>
        <translation>Piste 1</translation>
    </message>
    <message>
        <source>Track 2</source>
        <translation>Piste 2</translation>
    </message>
    <message>
        <source>Track 3</source>
        <translation>Piste 3</translation>
    </message>
    <message>
        <source>Empty track</source>
        <translation>Piste vide</translation>
    </message>
    <message>
        <source>Magnetic error</source>
        <translation>Erreur magnétique</translation>
    </message>
    <message>
        <source>MAG data error</source>
        <translation>Erreur de données magnétiques</translation>
    </message>
    <message>
        <source>Encode track(s)</source>
        <translation>Encoder la/les piste(s)</translation>
    </message>
    <message>
        <source>Clear track(s)</source>
        <translation>Effacer la/les piste(s)</translation>
    </message>
    <message>
        <source>Read track(s)</source>
        <translation>Lire la/les piste(s)</translation>
    </message>
    <message>
        <source>Eject card</source>
        <translation>Éjecter la carte</translation>
    </message>
    <message>
        <source>Magnetic Encoding</source>
        <translation>Encodage magnétique</translation>
    </message>
</context>
<context>
    <name>ErrorMessageWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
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
        <translation>Mises à jour logicielles</translation>
    </message>
    <message>
        <source>Please do not disconnect your printer(s) during update process!</source>
        <translation>Veuillez ne pas déconnecter votre ou vos imprimantes pendant la mise à jour !</translation>
    </message>
    <message>
        <source>%1 version %2 downloading...</source>
        <translation>Téléchargement de %1 version %2…</translation>
    </message>
    <message>
        <source>%1 firmware version %2 (%3) downloading...</source>
        <translation>%1 : téléchargement du firmware version %2 (%3)…</translation>
    </message>
    <message>
        <source>%1 version %2 installing...</source>
        <translation>Installation de %1 version %2…</translation>
    </message>
    <message>
        <source>%1 firmware version %2 (%3) installing...</source>
        <translation>%1 : installation du firmware version %2 (%3)…</translation>
    </message>
</context>
<context>
    <name>Globals</name>
    <message>
        <source>Printer offline</source>
        <translation>Imprimante hors ligne</translation>
    </message>
    <message>
        <source>Check your printer connections (USB, Ethernet and power cables).</source>
        <translation>Vérifiez les connexions de votre imprimante (câbles USB, Ethernet et d'alimentation).</translation>
    </message>
    <message>
        <source>Device management initialization not complete</source>
        <translation>Initialisation de la gestion des périphériques non terminée</translation>
    </message>
    <message>
        <source>Please wait or click on "Cancel".</source>
        <translation>Veuillez patienter ou cliquer sur « Annuler ».</translation>
    </message>
    <message>
        <source>Status disabled - Printer online</source>
        <translation>État désactivé - Imprimante en ligne</translation>
    </message>
    <message>
        <source>Not supervised by %1</source>
        <translation>Non supervisée par %1</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prête</translation>
    </message>
    <message>
        <source>Printer busy</source>
        <translation>Imprimante occupée</translation>
    </message>
    <message>
        <source>You cannot print while the printer is busy. Please wait or click on "Cancel".</source>
        <translation>Impossible d'imprimer tant que l'imprimante est occupée. Veuillez patienter ou cliquer sur « Annuler ».</translation>
    </message>
    <message>
        <source>System failure</source>
        <translation>Problème de communication avec l'imprimante</translation>
    </message>
    <message>
        <source>Lamination module cleaning in progress</source>
        <translation>Nettoyage du module de lamination en cours</translation>
    </message>
    <message>
        <source>Adjusting lamination module temperature</source>
        <translation>Réglage de la température du module de lamination</translation>
    </message>
    <message>
        <source>Lamination module temperature adjustment in progress. Please wait.</source>
        <translation>Réglage de la température du module de lamination en cours. Veuillez patienter.</translation>
    </message>
    <message>
        <source>Lamination module firmware update in progress</source>
        <translation>Mise à jour du firmware du module de lamination en cours</translation>
    </message>
    <message>
        <source>Lamination module film close to the end</source>
        <translation>Film du module de lamination bientôt terminé</translation>
    </message>
    <message>
        <source>Lamination module film close to the end. Please arrange for replacement.</source>
        <translation>Film du module de lamination bientôt terminé. Veuillez prévoir son remplacement.</translation>
    </message>
    <message>
        <source>Lamination module film not recognized</source>
        <translation>Film du module de lamination non reconnu</translation>
    </message>
    <message>
        <source>Lamination module film not recognised. Please contact your reseller.</source>
        <translation>Film du module de lamination non reconnu. Veuillez contacter votre revendeur.</translation>
    </message>
    <message>
        <source>Lamination in progress</source>
        <translation>Lamination en cours</translation>
    </message>
    <message>
        <source>Lamination module door open</source>
        <translation>Porte du module de lamination ouverte</translation>
    </message>
    <message>
        <source>Lamination module door open. Please close the lamination module door.</source>
        <translation>Porte du module de lamination ouverte. Veuillez fermer la porte du module de lamination.</translation>
    </message>
    <message>
        <source>Lamination module output jammed</source>
        <translation>Sortie du module de lamination bloquée</translation>
    </message>
    <message>
        <source>The lamination output is jammed. Please remove cards and retry.</source>
        <translation>La sortie du module de lamination est bloquée. Veuillez retirer les cartes et réessayer.</translation>
    </message>
    <message>
        <source>Lamination module film completed</source>
        <translation>Film du module de lamination terminé</translation>
    </message>
    <message>
        <source>Lamination module film completed. Please replace the film.</source>
        <translation>Film du module de lamination terminé. Veuillez remplacer le film.</translation>
    </message>
    <message>
        <source>Film incompatible with lamination module</source>
        <translation>Film incompatible avec le module de lamination</translation>
    </message>
    <message>
        <source>Film not compatible with lamination module. Please contact your reseller.</source>
        <translation>Film incompatible avec le module de lamination. Veuillez contacter votre revendeur.</translation>
    </message>
    <message>
        <source>No film in lamination module</source>
        <translation>Aucun film dans le module de lamination</translation>
    </message>
    <message>
        <source>No film in lamination module. Please insert a lamination film.</source>
        <translation>Aucun film dans le module de lamination. Veuillez insérer un film de lamination.</translation>
    </message>
    <message>
        <source>Lamination module door open during lamination</source>
        <translation>Porte du module de lamination ouverte pendant la lamination</translation>
    </message>
    <message>
        <source>The lamination module door was opened during the lamination process. Please close it and retry.</source>
        <translation>La porte du module de lamination a été ouverte pendant la lamination. Veuillez la fermer et réessayer.</translation>
    </message>
    <message>
        <source>Lamination module mechanical error</source>
        <translation>Erreur mécanique du module de lamination</translation>
    </message>
    <message>
        <source>A mechanical error has occurred in the lamination module.</source>
        <translation>Une erreur mécanique s'est produite dans le module de lamination.</translation>
    </message>
    <message>
        <source>Lamination module temperature error</source>
        <translation>Erreur de température du module de lamination</translation>
    </message>
    <message>
        <source>The lamination module has encountered a temperature error.</source>
        <translation>Une erreur s'est produite lors du réglage de la température du module de lamination. Veuillez attendre la fin du réglage de la température. Si le problème persiste, veuillez contacter votre revendeur.</translation>
    </message>
    <message>
        <source>Lamination module film problem</source>
        <translation>Problème de film du module de lamination</translation>
    </message>
    <message>
        <source>Lamination module film problem. The film is cut or stuck to the card.</source>
        <translation>Problème de film du module de lamination. Le film est coupé ou collé à la carte.</translation>
    </message>
    <message>
        <source>Incompatible parameter</source>
        <translation>Paramètre incompatible</translation>
    </message>
    <message>
        <source>This resolution parameter is not compatible with this printer and/or ribbon.</source>
        <translation>Ce paramètre de résolution n'est pas compatible avec cette imprimante et/ou ce ruban.</translation>
    </message>
    <message>
        <source>Single-sided printer</source>
        <translation>Imprimante simple face</translation>
    </message>
    <message>
        <source>Your single-sided printer cannot print your dual-sided design.</source>
        <translation>Votre imprimante simple face ne peut pas imprimer votre visuel double face.</translation>
    </message>
    <message>
        <source>Magnetic encoding option not installed</source>
        <translation>Option d'encodage magnétique non installée</translation>
    </message>
    <message>
        <source>To continue printing without magnetic encoding, click on "Retry".</source>
        <translation>Pour poursuivre l'impression sans encodage magnétique, cliquez sur « Réessayer ».</translation>
    </message>
    <message>
        <source>Regular cleaning required</source>
        <translation>Nettoyage régulier nécessaire</translation>
    </message>
    <message>
        <source>Printer cleaning required.</source>
        <translation>Nettoyage de l'imprimante nécessaire.</translation>
    </message>
    <message>
        <source>Regular cleaning mandatory</source>
        <translation>Nettoyage régulier obligatoire</translation>
    </message>
    <message>
        <source>Click on "Cancel" and proceed with cleaning immediately. If you wish to continue anyway, this will void the print head warranty.</source>
        <translation>Cliquez sur « Annuler » et procédez immédiatement au nettoyage. Si vous continuez malgré tout, la garantie de la tête d'impression sera annulée.</translation>
    </message>
    <message>
        <source>Advanced cleaning required</source>
        <translation>Nettoyage avancé nécessaire</translation>
    </message>
    <message>
        <source>Printer advanced cleaning is required.</source>
        <translation>Un nettoyage avancé de l'imprimante est nécessaire.</translation>
    </message>
    <message>
        <source>Regular cleaning mandatory - No card issuance allowed by the system</source>
        <translation>Nettoyage régulier obligatoire - Émission de cartes bloquée par le système</translation>
    </message>
    <message>
        <source>Click on "Cancel" and proceed with cleaning immediately.</source>
        <translation>Cliquez sur « Annuler » et procédez immédiatement au nettoyage.</translation>
    </message>
    <message>
        <source>Cleaning in progress</source>
        <translation>Nettoyage en cours</translation>
    </message>
    <message>
        <source>Retransfert film close to the end</source>
        <translation>Film de retransfert bientôt terminé</translation>
    </message>
    <message>
        <source>Retransfert film close to the end. Please arrange for replacement.</source>
        <translation>Film de retransfert bientôt terminé. Veuillez prévoir son remplacement.</translation>
    </message>
    <message>
        <source>Retransfert film not identified</source>
        <translation>Film de retransfert non identifié</translation>
    </message>
    <message>
        <source>Retransfer film identification impossible. Please contact your reseller.</source>
        <translation>Identification du film de retransfert impossible. Veuillez contacter votre revendeur.</translation>
    </message>
    <message>
        <source>Encoding in progress</source>
        <translation>Encodage en cours</translation>
    </message>
    <message>
        <source>Card feeder almost empty</source>
        <translation>Chargeur presque vide</translation>
    </message>
    <message>
        <source>The card feeder is almost empty, please refill.</source>
        <translation>Le chargeur est presque vide, veuillez le remplir.</translation>
    </message>
    <message>
        <source>Printing in progress</source>
        <translation>Impression en cours</translation>
    </message>
    <message>
        <source>Preheating of the printer</source>
        <translation>Préchauffage de l'imprimante</translation>
    </message>
    <message>
        <source>Printer temperature adjustment in progress. Please wait.</source>
        <translation>Réglage de la température de l'imprimante en cours. Veuillez patienter.</translation>
    </message>
    <message>
        <source>Ribbon close to the end</source>
        <translation>Ruban bientôt terminé</translation>
    </message>
    <message>
        <source>QVL2_Notifier_RibbonCloseEnd_Text</source>
        <translation>QVL2_Notifier_RibbonCloseEnd_Text</translation>
    </message>
    <message>
        <source>Printer in Standby mode</source>
        <translation>Imprimante en mode veille</translation>
    </message>
    <message>
        <source>Printer in sleep mode</source>
        <translation>Imprimante en mode sommeil</translation>
    </message>
    <message>
        <source>Press printer's push button.</source>
        <translation>Appuyez sur le bouton de l'imprimante.</translation>
    </message>
    <message>
        <source>Ribbon not recognized</source>
        <translation>Ruban non reconnu</translation>
    </message>
    <message>
        <source>Your ribbon was not recognised. A manual setting of the ribbon is necessary.</source>
        <translation>Votre ruban n'a pas été reconnu. Un réglage manuel du ruban est nécessaire.</translation>
    </message>
    <message>
        <source>Ribbon identification impossible. Please contact your reseller.</source>
        <translation>Identification du ruban impossible. Veuillez contacter votre revendeur.</translation>
    </message>
    <message>
        <source>Firmware update in progress</source>
        <translation>Mise à jour du firmware en cours</translation>
    </message>
    <message>
        <source>Ribbon not valid</source>
        <translation>Ruban non valide</translation>
    </message>
    <message>
        <source>Ribbon not compatible with your printer. Less than 50 printouts remaining. Please contact your reseller.</source>
        <translation>Ruban incompatible avec votre imprimante. Moins de 50 impressions restantes. Veuillez contacter votre revendeur.</translation>
    </message>
    <message>
        <source>Retransfert film not valid</source>
        <translation>Film de retransfert non valide</translation>
    </message>
    <message>
        <source>Compatibility problem between retransfert film and printer. Please contact your reseller.</source>
        <translation>Problème de compatibilité entre le film de retransfert et l'imprimante. Veuillez contacter votre revendeur.</translation>
    </message>
    <message>
        <source>Compatibility problem between retransfert film and printer. Less than 50 printouts remaining. Please contact your reseller.</source>
        <translation>Problème de compatibilité entre le film de retransfert et l'imprimante. Moins de 50 impressions restantes. Veuillez contacter votre revendeur.</translation>
    </message>
    <message>
        <source>Ribbon not compatible with your printer. Please contact your reseller.</source>
        <translation>Ruban incompatible avec votre imprimante. Veuillez contacter votre revendeur.</translation>
    </message>
    <message>
        <source>Waiting for card removing</source>
        <translation>En attente du retrait de la carte</translation>
    </message>
    <message>
        <source>Please remove the card manually.</source>
        <translation>Veuillez retirer la carte manuellement.</translation>
    </message>
    <message>
        <source>Retransfert film end</source>
        <translation>Fin du film de retransfert</translation>
    </message>
    <message>
        <source>Retransfert film, please replace by a new one.</source>
        <translation>Film de retransfert terminé, veuillez le remplacer par un neuf.</translation>
    </message>
    <message>
        <source>Retransfert film incompatible with this printer model</source>
        <translation>Film de retransfert incompatible avec ce modèle d'imprimante</translation>
    </message>
    <message>
        <source>The retransfert film inserted cannot work with this printer model.</source>
        <translation>Le film de retransfert inséré ne peut pas fonctionner avec ce modèle d'imprimante.</translation>
    </message>
    <message>
        <source>Cooling in progress</source>
        <translation>Refroidissement en cours</translation>
    </message>
    <message>
        <source>Printer cooling in progress.</source>
        <translation>Refroidissement de l'imprimante en cours.</translation>
    </message>
    <message>
        <source>Cover open</source>
        <translation>Capot ouvert</translation>
    </message>
    <message>
        <source>Close your printer cover.</source>
        <translation>Fermez le capot de votre imprimante.</translation>
    </message>
    <message>
        <source>Feeder empty</source>
        <translation>Chargeur vide</translation>
    </message>
    <message>
        <source>Please insert cards into the feeder.</source>
        <translation>Veuillez insérer des cartes dans le chargeur.</translation>
    </message>
    <message>
        <source>Output hopper Full</source>
        <translation>Réceptacle de sortie plein</translation>
    </message>
    <message>
        <source>Please remove all the printed cards from the output hopper to resume printing.</source>
        <translation>Veuillez retirer toutes les cartes imprimées du réceptacle de sortie pour reprendre l'impression.</translation>
    </message>
    <message>
        <source>No retransfert film</source>
        <translation>Aucun film de retransfert</translation>
    </message>
    <message>
        <source>Replace the retransfert film.</source>
        <translation>Remplacez le film de retransfert.</translation>
    </message>
    <message>
        <source>No ribbon</source>
        <translation>Aucun ruban</translation>
    </message>
    <message>
        <source>Replace the ribbon of your printer.</source>
        <translation>Remplacez le ruban de votre imprimante.</translation>
    </message>
    <message>
        <source>Power supply</source>
        <translation>Alimentation</translation>
    </message>
    <message>
        <source>Please use the power supply that has been delivered with the printer in order to not damage the printer and  print quality (24 V voltage).</source>
        <translation>Veuillez utiliser le bloc d'alimentation fourni avec l'imprimante afin de ne pas endommager l'imprimante ni altérer la qualité d'impression (tension 24 V).</translation>
    </message>
    <message>
        <source>Communication locked</source>
        <translation>Communication verrouillée</translation>
    </message>
    <message>
        <source>Printer communication locked.
Please contact your reseller.</source>
        <translation>Communication avec l'imprimante verrouillée.
Veuillez contacter votre revendeur.</translation>
    </message>
    <message>
        <source>Reject box cover open</source>
        <translation>Capot du bac de rejet ouvert</translation>
    </message>
    <message>
        <source>Close your printer reject box cover.</source>
        <translation>Fermez le capot du bac de rejet de votre imprimante.</translation>
    </message>
    <message>
        <source>Reject Box full</source>
        <translation>Bac de rejet plein</translation>
    </message>
    <message>
        <source>Please remove all the cards from the reject hopper to resume printing.</source>
        <translation>Veuillez retirer toutes les cartes du bac de rejet pour reprendre l'impression.</translation>
    </message>
    <message>
        <source>Ribbon detected not compatible with Rewrite printing</source>
        <translation>Ruban détecté, incompatible avec l'impression en mode Réinscription</translation>
    </message>
    <message>
        <source>There is a ribbon in the printer that is not compatible with Rewrite printing. Please remove the ribbon from the printer and retry.</source>
        <translation>Un ruban présent dans l'imprimante n'est pas compatible avec l'impression en mode Réinscription. Veuillez retirer le ruban de l'imprimante et réessayer.</translation>
    </message>
    <message>
        <source>Ribbon completed</source>
        <translation>Ruban terminé</translation>
    </message>
    <message>
        <source>QVL2_Notifier_RibbonCompleted_Text</source>
        <translation>QVL2_Notifier_RibbonCompleted_Text</translation>
    </message>
    <message>
        <source>Ribbon incompatible with this printer model</source>
        <translation>Ruban incompatible avec ce modèle d'imprimante</translation>
    </message>
    <message>
        <source>The ribbon inserted cannot work with this printer model.</source>
        <translation>Le ruban inséré ne peut pas fonctionner avec ce modèle d'imprimante.</translation>
    </message>
    <message>
        <source>Waiting for a card insertion</source>
        <translation>En attente de l'insertion d'une carte</translation>
    </message>
    <message>
        <source>Please insert at least one card manually in the manual feeder or in the printer feeder.</source>
        <translation>Veuillez insérer manuellement au moins une carte dans le chargeur manuel ou dans le chargeur de l'imprimante.</translation>
    </message>
    <message>
        <source>Retransfert film installed is incompatible with settings</source>
        <translation>Film de retransfert installé incompatible avec les paramètres</translation>
    </message>
    <message>
        <source>The retransfer film installed does not correspond to the manually defined settings. Printing cannot take place.</source>
        <translation>Le film de retransfert installé ne correspond pas aux paramètres définis manuellement. L'impression ne peut pas avoir lieu.</translation>
    </message>
    <message>
        <source>Ribbon installed is incompatible with settings</source>
        <translation>Ruban installé incompatible avec les paramètres</translation>
    </message>
    <message>
        <source>The inserted ribbon does not match to the settings defined manually. Printing cannot be perfomed.</source>
        <translation>Le ruban inséré ne correspond pas aux paramètres définis manuellement. L'impression ne peut pas être effectuée.</translation>
    </message>
    <message>
        <source>Magnetic encoding error</source>
        <translation>Erreur d'encodage magnétique</translation>
    </message>
    <message>
        <source>Magnetic encoding failed on this card, please check the cards position in the feeder.</source>
        <translation>Échec de l'encodage magnétique sur cette carte, veuillez vérifier la position des cartes dans le chargeur.</translation>
    </message>
    <message>
        <source>Card ejection error</source>
        <translation>Erreur d'éjection de la carte</translation>
    </message>
    <message>
        <source>Error during manual card ejection (time limit for removing manually the card has expired or card has been ejected into the defined slot: reject box or hopper).</source>
        <translation>Erreur lors de l'éjection manuelle de la carte (le délai de retrait manuel de la carte a expiré ou la carte a été éjectée vers l'emplacement défini : bac de rejet ou réceptacle).</translation>
    </message>
    <message>
        <source>Retransfert film problem</source>
        <translation>Problème de film de retransfert</translation>
    </message>
    <message>
        <source>The retransfert film is cut.</source>
        <translation>Le film de retransfert est coupé.</translation>
    </message>
    <message>
        <source>Cover open error</source>
        <translation>Erreur capot ouvert</translation>
    </message>
    <message>
        <source>The cover was opened during the printing. Please close the cover and click on "Retry".</source>
        <translation>Le capot a été ouvert pendant l'impression. Veuillez fermer le capot et cliquer sur « Réessayer ».</translation>
    </message>
    <message>
        <source>Printing not supported</source>
        <translation>Impression non prise en charge</translation>
    </message>
    <message>
        <source>Printing cannot be performed because this function is not supported by the printer.</source>
        <translation>L'impression ne peut pas être effectuée car cette fonction n'est pas prise en charge par l'imprimante.</translation>
    </message>
    <message>
        <source>Card feed problem</source>
        <translation>Problème de chargement des cartes</translation>
    </message>
    <message>
        <source>Please check cards presence, position in the card feeder and gauge adjustment.</source>
        <translation>Veuillez vérifier la présence des cartes, leur position dans le chargeur et le réglage de la jauge.</translation>
    </message>
    <message>
        <source>Temperature error</source>
        <translation>Erreur de température</translation>
    </message>
    <message>
        <source>Print head temperature is too high. Please wait until it cools down.</source>
        <translation>La température de la tête d'impression est trop élevée. Veuillez attendre qu'elle refroidisse.</translation>
    </message>
    <message>
        <source>Invalid format on magnetic encoding.</source>
        <translation>Format non valide pour l'encodage magnétique.</translation>
    </message>
    <message>
        <source>Mechanical error</source>
        <translation>Erreur mécanique</translation>
    </message>
    <message>
        <source>A mechanical error has occurred.</source>
        <translation>Une erreur mécanique s'est produite.</translation>
    </message>
    <message>
        <source>Card insertion error</source>
        <translation>Erreur d'insertion de carte</translation>
    </message>
    <message>
        <source>The time limit for inserting a card has expired. Printing will be cancelled.</source>
        <translation>Le délai d'insertion d'une carte a expiré. L'impression va être annulée.</translation>
    </message>
    <message>
        <source>Magnetic track reading error.</source>
        <translation>Erreur de lecture de la piste magnétique.</translation>
    </message>
    <message>
        <source>Retransfer temperature error</source>
        <translation>Erreur de température du retransfert</translation>
    </message>
    <message>
        <source>An error has been encountered during the temperature adjustment process of the retransfer. Please wait for temperature adjustement. If the problem persists, please contact your reseller.</source>
        <translation>Une erreur s'est produite lors du réglage de la température du retransfert. Veuillez attendre la fin du réglage de la température. Si le problème persiste, veuillez contacter votre revendeur.</translation>
    </message>
    <message>
        <source>Ribbon problem</source>
        <translation>Problème de ruban</translation>
    </message>
    <message>
        <source>The ribbon is cut or stuck to the card.</source>
        <translation>Le ruban est coupé ou collé à la carte.</translation>
    </message>
    <message>
        <source>Error in the check process after magnetic encoding of the card.</source>
        <translation>Erreur lors de la vérification après l'encodage magnétique de la carte.</translation>
    </message>
    <message>
        <source>Feeder open</source>
        <translation>Chargeur ouvert</translation>
    </message>
    <message>
        <source>Please close the printer feeder to resume printing.</source>
        <translation>Veuillez fermer le chargeur de l'imprimante pour reprendre l'impression.</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Laminator_Cleaning_Title</source>
        <translation>Nettoyage du module de lamination nécessaire</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Laminator_Cleaning_Msg</source>
        <translation>Votre module de lamination doit être nettoyé.</translation>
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
        <translation>Recto</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Verso</translation>
    </message>
    <message>
        <source>Differentiate the settings per side (Front / Back)</source>
        <translation>Différencier les paramètres par face (recto / verso)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsSettingsWidget_Title</source>
        <translation>Gestion des couleurs</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsSettings_Title</source>
        <translation>Paramètres des couleurs</translation>
    </message>
    <message>
        <source>Black settings</source>
        <translation>Paramètres du noir</translation>
    </message>
    <message>
        <source>Monochrome settings</source>
        <translation>Paramètres monochromes</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_InfoPanel_Text</source>
        <translation>Si votre visuel comporte des photos ou des images avec des éléments noirs, nous vous recommandons de créer des zones personnalisées en impression noir composite (panneaux YMC) sur la zone de la photo ou de l'image pour ajuster et optimiser le rendu d'impression (disponible dans « Paramètres avancés »).</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_WarningPanel_Text%1</source>
        <translation>Pour bénéficier des dernières fonctionnalités des configurations couleur, votre firmware doit être en version 4.0.6.12 ou supérieure.
Pour mettre à jour votre firmware, veuillez cliquer %1.</translation>
    </message>
    <message>
        <source>GEN_here</source>
        <translation>ici</translation>
    </message>
</context>
<context>
    <name>GraphicalProcessing</name>
    <message>
        <source>Enable automatic card preloading</source>
        <translation>Activer le préchargement automatique des cartes</translation>
    </message>
    <message>
        <source>Print speed optimization</source>
        <translation>Optimisation de la vitesse d'impression</translation>
    </message>
    <message>
        <source>Printing mode</source>
        <translation>Mode d'impression</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Optimises card production flow:
- Standard: Good balance between printing time and quality (default setting).
- Fast: Reduced and optimised printing time, but potential impact on printing quality.</source>
        <translation>Optimise le flux de production des cartes :
- Standard : bon équilibre entre temps et qualité d'impression (réglage par défaut).
- Rapide : temps d'impression réduit et optimisé, mais impact possible sur la qualité d'impression.</translation>
    </message>
    <message>
        <source>Card pre-loading</source>
        <translation>Préchargement des cartes</translation>
    </message>
    <message>
        <source>Optimises printing time by pre-loading cards in the printer once the previous one is printed.</source>
        <translation>Optimise le temps d'impression en préchargeant les cartes dans l'imprimante dès que la précédente est imprimée.</translation>
    </message>
    <message>
        <source>Monochrome print speed</source>
        <translation>Vitesse d'impression monochrome</translation>
    </message>
    <message>
        <source>Optimises printing time by adjusting print speed (monochrome ribbons only).</source>
        <translation>Optimise le temps d'impression en ajustant la vitesse d'impression (rubans monochromes uniquement).</translation>
    </message>
</context>
<context>
    <name>HelpCentralWidget</name>
    <message>
        <source>Lamination module</source>
        <translation>Module de lamination</translation>
    </message>
    <message>
        <source>Documentation and videos</source>
        <translation>Documentation et vidéos</translation>
    </message>
    <message>
        <source>Product informations</source>
        <translation>Informations produit</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>Software versions</source>
        <translation>Versions des logiciels</translation>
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
        <translation>Nettoyage</translation>
    </message>
    <message>
        <source>Print head replacement</source>
        <translation>Remplacement de la tête d'impression</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTestsTitle</source>
        <translation>Tests de l'imprimante</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTestsTitle</source>
        <translation>Tests d'impression</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTestsTitle</source>
        <translation>Tests d'encodage</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiagTitle</source>
        <translation>Assistance et diagnostic</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterComTitle</source>
        <translation>Communication avec l'imprimante</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterStatusTitle</source>
        <translation>État de l'imprimante</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTestsTitle</source>
        <translation>Tests mécaniques</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettingsTitle</source>
        <translation>Réglage du décalage</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewerTitle</source>
        <translation>Aperçu des fichiers PRN</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Journal des événements</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_AdvancedToolsToggleLbl</source>
        <translation>Afficher les outils d'assistance avancés</translation>
    </message>
</context>
<context>
    <name>HomePageCentralWidget</name>
    <message>
        <source>Next cleaning in</source>
        <translation>Prochain nettoyage dans</translation>
    </message>
    <message>
        <source>Total cards printed:</source>
        <translation>Total des cartes imprimées :</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 cartes</translation>
    </message>
    <message>
        <source>Lamination module</source>
        <translation>Module de lamination</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>Ruban</translation>
    </message>
    <message>
        <source>Rewrite configuration enabled</source>
        <translation>Configuration Réinscription activée</translation>
    </message>
</context>
<context>
    <name>InstallStatusDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Mises à jour logicielles</translation>
    </message>
    <message>
        <source>Error(s) occured during update process:</source>
        <translation>Erreur(s) survenue(s) pendant la mise à jour :</translation>
    </message>
    <message>
        <source>Following components were successfully updated:</source>
        <translation>Les composants suivants ont été mis à jour avec succès :</translation>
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
        <translation>Retour</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>NoTransferPage</name>
    <message>
        <source>Front</source>
        <translation>Recto</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Verso</translation>
    </message>
</context>
<context>
    <name>NuvCustomAreasWidget</name>
    <message>
        <source>Select card background</source>
        <translation>Sélectionner l'arrière-plan de la carte</translation>
    </message>
    <message>
        <source>Images (*.bmp *.png *.jpg *.jpeg)</source>
        <translation>Images (*.bmp *.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_CreateAreaBtn</source>
        <translation>Créer une zone</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_CreateTextAreaBtn</source>
        <translation>Créer une zone de texte</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_DeleteAreasBtn</source>
        <translation>Supprimer les zones</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_OrientationBtn</source>
        <translation>Faire pivoter la carte</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_ShowTemplateBtn</source>
        <translation>Afficher un modèle</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_RemoveTemplateBtn</source>
        <translation>Retirer le modèle</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_GridToggle</source>
        <translation>Afficher la grille</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateKAreaBtn</source>
        <translation>Créer une zone personnalisée (K)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateYMCAreaBtn</source>
        <translation>Créer une zone personnalisée (YMC)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateKArea_Tooltip</source>
        <translation>Les zones que vous dessinez sur la carte sont imprimées en noir réel (panneau K).</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateYMCArea_Tooltip</source>
        <translation>Les zones que vous dessinez sur la carte sont imprimées en noir composite (panneaux YMC).</translation>
    </message>
</context>
<context>
    <name>NuvProgressWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>OffsetSettingsWidget</name>
    <message>
        <source>Processing in progress, please wait.</source>
        <translation>Traitement en cours, veuillez patienter.</translation>
    </message>
    <message>
        <source>Printing in progress, please wait.</source>
        <translation>Impression en cours, veuillez patienter.</translation>
    </message>
    <message>
        <source>Print start position (X):</source>
        <translation>Position de début d'impression (X) :</translation>
    </message>
    <message>
        <source>Number of horizontal lines (Nl):</source>
        <translation>Nombre de lignes horizontales (Nl) :</translation>
    </message>
    <message>
        <source>Print start position (Y):</source>
        <translation>Position de début d'impression (Y) :</translation>
    </message>
    <message>
        <source>Number of vertical lines (Nw):</source>
        <translation>Nombre de lignes verticales (Nw) :</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_NewValuesBtn</source>
        <translation>Appliquer les nouvelles valeurs</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_TestCardBtn</source>
        <translation>Imprimer une carte de test</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_RestorePreviousValuesBtn</source>
        <translation>Restaurer les valeurs précédentes</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_RestoreFactoryValuesBtn</source>
        <translation>Restaurer les valeurs d'usine</translation>
    </message>
</context>
<context>
    <name>OverlayPage</name>
    <message>
        <source>Front</source>
        <translation>Recto</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Verso</translation>
    </message>
    <message>
        <source>The current configuration does not allow a complete protection of the card.</source>
        <translation>La configuration actuelle ne permet pas une protection complète de la carte.</translation>
    </message>
    <message>
        <source>The current configuration does not allow a complete protection of the card.
The use of a lamination module is recommended in order to protect the card and prevent any possible damage.</source>
        <translation>La configuration actuelle ne permet pas une protection complète de la carte.
L'utilisation d'un module de lamination est recommandée afin de protéger la carte et d'éviter tout dommage éventuel.</translation>
    </message>
</context>
<context>
    <name>PrintHeadReplacement</name>
    <message>
        <source>To replace the print head, please follow and complete the following steps:</source>
        <translation>Pour remplacer la tête d'impression, veuillez suivre et réaliser les étapes suivantes :</translation>
    </message>
    <message>
        <source>1. Disconnect the printer from the mains.</source>
        <translation>1. Débranchez l'imprimante du secteur.</translation>
    </message>
    <message>
        <source>2. Note the serial number of the new printhead (number starting with 3 digits such as "123-XXXXX")</source>
        <translation>2. Notez le numéro de série de la nouvelle tête d'impression (numéro commençant par 3 chiffres, tel que « 123-XXXXX »)</translation>
    </message>
    <message>
        <source>3. Proceed to the change of the print head%1.</source>
        <translation>3. Procédez au changement de la tête d'impression%1.</translation>
    </message>
    <message>
        <source> (it is recommended to contact your reseller to perform this operation)</source>
        <translation> (il est recommandé de contacter votre revendeur pour réaliser cette opération)</translation>
    </message>
    <message>
        <source>4. Turn the printer back on.</source>
        <translation>4. Rallumez l'imprimante.</translation>
    </message>
    <message>
        <source>5. Enter the print head serial number and click on "Validate" option.</source>
        <translation>5. Saisissez le numéro de série de la tête d'impression et cliquez sur l'option « Valider ».</translation>
    </message>
    <message>
        <source>Enter serial number</source>
        <translation>Saisissez le numéro de série</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>6. Please clean your printer:</source>
        <translation>6. Veuillez nettoyer votre imprimante :</translation>
    </message>
    <message>
        <source>Start a regular cleaning</source>
        <translation>Lancer un nettoyage régulier</translation>
    </message>
    <message>
        <source>Start an advanced cleaning</source>
        <translation>Lancer un nettoyage avancé</translation>
    </message>
    <message>
        <source>Warning: in order to maintain the warranty of the print head, a cleaning of the printer is mandatory.</source>
        <translation>Attention : afin de conserver la garantie de la tête d'impression, un nettoyage de l'imprimante est obligatoire.</translation>
    </message>
    <message>
        <source>Periodic cleaning may be sufficient, although advanced cleaning is preferred and recommended.</source>
        <translation>Un nettoyage périodique peut suffire, bien qu'un nettoyage avancé soit préférable et recommandé.</translation>
    </message>
    <message>
        <source>The printer did not store the kit number and has not been restarted. Check the number and click on "Validate" again.</source>
        <translation>L'imprimante n'a pas enregistré le numéro du kit et n'a pas redémarré. Vérifiez le numéro et cliquez de nouveau sur « Valider ».</translation>
    </message>
    <message>
        <source>Print head replacement</source>
        <translation>Remplacement de la tête d'impression</translation>
    </message>
</context>
<context>
    <name>PrinterCommandPrompting</name>
    <message>
        <source>Timeout expired</source>
        <translation>Délai expiré</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Pas de réponse</translation>
    </message>
    <message>
        <source>Printer command</source>
        <translation>Commande imprimante</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Commande :</translation>
    </message>
    <message>
        <source>Execute command</source>
        <translation>Exécuter la commande</translation>
    </message>
    <message>
        <source>Response time (seconds)</source>
        <translation>Temps de réponse (secondes)</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Réponse :</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterCom_RestartLbl</source>
        <translation>Redémarrage de l'imprimante</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterCom_RestartBtn</source>
        <translation>Redémarrer</translation>
    </message>
</context>
<context>
    <name>PrinterDetailsWidget</name>
    <message>
        <source>Dual side (flip over module)</source>
        <translation>Double face (module de retournement)</translation>
    </message>
    <message>
        <source>LCD</source>
        <translation>LCD</translation>
    </message>
    <message>
        <source>Ethernet connection mode</source>
        <translation>Mode de connexion Ethernet</translation>
    </message>
    <message>
        <source>WiFi connection mode</source>
        <translation>Mode de connexion Wi-Fi</translation>
    </message>
    <message>
        <source>Lamination module</source>
        <translation>Module de lamination</translation>
    </message>
    <message>
        <source>Magnetic encoder</source>
        <translation>Encodeur magnétique</translation>
    </message>
    <message>
        <source>Smart encoder</source>
        <translation>Encodeur de cartes à puce</translation>
    </message>
    <message>
        <source>Contactless encoder</source>
        <translation>Encodeur sans contact</translation>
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
        <translation>Verrou mécanique / électromécanique</translation>
    </message>
    <message>
        <source>QVL2_Manager_HomePage_PrinterInfo_SoftwareVersion_Lbl</source>
        <translation>Version du logiciel :</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SoftwareVersions_MinimalInstallation_Lbl</source>
        <translation>Installation minimale</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SoftwareVersions_StandardInstallation_Lbl</source>
        <translation>Installation standard</translation>
    </message>
</context>
<context>
    <name>PrinterUpdateDetails</name>
    <message>
        <source>Printer firmware:</source>
        <translation>Firmware de l'imprimante :</translation>
    </message>
    <message>
        <source>LCD firmware:</source>
        <translation>Firmware de l'écran LCD :</translation>
    </message>
    <message>
        <source>LCD graphics firmware:</source>
        <translation>Firmware graphique de l'écran LCD :</translation>
    </message>
    <message>
        <source>Laminator 1 firmware:</source>
        <translation>Firmware du module de lamination 1 :</translation>
    </message>
    <message>
        <source>Laminator 2 firmware:</source>
        <translation>Firmware du module de lamination 2 :</translation>
    </message>
    <message>
        <source>Scanner firmware:</source>
        <translation>Firmware du scanner :</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
</context>
<context>
    <name>ProfileColorsSettings</name>
    <message>
        <source>Custom profile</source>
        <translation>Profil personnalisé</translation>
    </message>
    <message>
        <source>Color Profile %1</source>
        <translation>Profil couleur %1</translation>
    </message>
    <message>
        <source>Color profile</source>
        <translation>Profil couleur</translation>
    </message>
    <message>
        <source>Do not apply</source>
        <translation>Ne pas appliquer</translation>
    </message>
    <message>
        <source>Standard profile (%1)</source>
        <translation>Profil standard (%1)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorProfile_AdobeProfileLbl</source>
        <translation>Profil Adobe</translation>
    </message>
    <message>
        <source>Load profile</source>
        <translation>Charger le profil</translation>
    </message>
</context>
<context>
    <name>RefusedWriteNotice</name>
    <message>
        <source>The printer did not accept the new value: the value the printer works with is shown again.</source>
        <translation>L'imprimante n'a pas accepté la nouvelle valeur : la valeur utilisée par l'imprimante est de nouveau affichée.</translation>
    </message>
    <message>
        <source>The print queue did not accept the new value: the value the queue keeps is shown again.</source>
        <translation>La file d'impression n'a pas accepté la nouvelle valeur : la valeur qu'elle conserve est de nouveau affichée.</translation>
    </message>
    <message>
        <source>The printer's settings files did not take the new value: the value they keep is shown again.</source>
        <translation>Les fichiers de réglages de l'imprimante n'ont pas pris la nouvelle valeur : la valeur qu'ils conservent est de nouveau affichée.</translation>
    </message>
</context>
<context>
    <name>RestartPrinterControlWidget</name>
    <message>
        <source>Printer cleaning and print head warranty</source>
        <translation>Nettoyage de l'imprimante et garantie de la tête d'impression</translation>
    </message>
    <message>
        <source>In order to maintain the print head warranty, cleaning of the printer is mandatory (periodic cleaning may be sufficient, although advanced cleaning is recommended).</source>
        <translation>Afin de conserver la garantie de la tête d'impression, le nettoyage de l'imprimante est obligatoire (un nettoyage périodique peut suffire, bien qu'un nettoyage avancé soit recommandé).</translation>
    </message>
    <message>
        <source>An automatic restart of the printer will be performed.</source>
        <translation>Un redémarrage automatique de l'imprimante va être effectué.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>RetransferFilmWidget</name>
    <message>
        <source>Retransfer</source>
        <translation>Retransfert</translation>
    </message>
</context>
<context>
    <name>RetransfertPage</name>
    <message>
        <source>Front</source>
        <translation>Recto</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Verso</translation>
    </message>
    <message>
        <source>The retransfer temperature value currently defined may reduce the life of the heating roller.
It is recommended not to exceed the value of 12 to extend the life of the heating roller.</source>
        <translation>La température de retransfert actuellement définie peut réduire la durée de vie du rouleau chauffant.
Il est recommandé de ne pas dépasser la valeur 12 pour prolonger la durée de vie du rouleau chauffant.</translation>
    </message>
</context>
<context>
    <name>RewritableCardsOptions</name>
    <message>
        <source>Printing mode</source>
        <translation>Mode d'impression</translation>
    </message>
    <message>
        <source>Card type</source>
        <translation>Type de carte</translation>
    </message>
    <message>
        <source>Options for rewritable cards</source>
        <translation>Options des cartes réinscriptibles</translation>
    </message>
    <message>
        <source>D2T2 printing</source>
        <translation>Impression D2T2</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Réinscription</translation>
    </message>
    <message>
        <source>Nuvara rewritable cards (C7342 - Black)</source>
        <translation>Cartes réinscriptibles Nuvara (C7342 - Noir)</translation>
    </message>
    <message>
        <source>Nuvara rewritable cards (C7341 - Blue)</source>
        <translation>Cartes réinscriptibles Nuvara (C7341 - Bleu)</translation>
    </message>
    <message>
        <source>Custom rewritable cards (Front)</source>
        <translation>Cartes réinscriptibles personnalisées (recto)</translation>
    </message>
    <message>
        <source>Custom rewritable cards (Front &amp; Back)</source>
        <translation>Cartes réinscriptibles personnalisées (recto et verso)</translation>
    </message>
</context>
<context>
    <name>RewritePage</name>
    <message>
        <source>Front</source>
        <translation>Recto</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Verso</translation>
    </message>
    <message>
        <source>Differentiate the settings per side (Front / Back)</source>
        <translation>Différencier les paramètres par face (recto / verso)</translation>
    </message>
</context>
<context>
    <name>RibbonCheckWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Printer configuration incompatible with the requested printing mode!</source>
        <translation>Configuration de l'imprimante incompatible avec le mode d'impression demandé !</translation>
    </message>
    <message>
        <source>To activate the "D2T2" printing mode, you must insert a ribbon in the printer and insert standard cards (non-rewritable) in the printer feeder. Please check that these conditions are met and try again.</source>
        <translation>Pour activer le mode d'impression « D2T2 », vous devez insérer un ruban dans l'imprimante et des cartes standard (non réinscriptibles) dans le chargeur de l'imprimante. Veuillez vérifier que ces conditions sont remplies et réessayer.</translation>
    </message>
    <message>
        <source>To activate the "Rewrite" printing mode, you must remove the ribbon from the printer and insert rewritable cards in the printer feeder. Please check that these conditions are met and try again.</source>
        <translation>Pour activer le mode d'impression « Réinscription », vous devez retirer le ruban de l'imprimante et insérer des cartes réinscriptibles dans le chargeur de l'imprimante. Veuillez vérifier que ces conditions sont remplies et réessayer.</translation>
    </message>
</context>
<context>
    <name>SaveMailTo</name>
    <message>
        <source>Save file</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>Save as ...</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message>
        <source>Send by email</source>
        <translation>Envoyer par e-mail</translation>
    </message>
</context>
<context>
    <name>ScannerOptions</name>
    <message>
        <source>Please, select a directory for scanned images storage</source>
        <translation>Veuillez sélectionner un dossier pour enregistrer les images numérisées</translation>
    </message>
    <message>
        <source>Scanner options</source>
        <translation>Options du scanner</translation>
    </message>
    <message>
        <source>Scanned images repository</source>
        <translation>Dossier des images numérisées</translation>
    </message>
    <message>
        <source>Sides to save</source>
        <translation>Faces à enregistrer</translation>
    </message>
    <message>
        <source>Front / Back</source>
        <translation>Recto / Verso</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Recto</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Verso</translation>
    </message>
</context>
<context>
    <name>TechnicalCardWidget</name>
    <message>
        <source>Technical test card printing</source>
        <translation>Impression de la carte de test technique</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Technical test cards are used to print and check technical information about the printer and printouts (serial number, firmware version, cleaning information, offset, etc.).</source>
        <translation>Les cartes de test technique servent à imprimer et à vérifier des informations techniques sur l'imprimante et les impressions (numéro de série, version du firmware, informations de nettoyage, décalage, etc.).</translation>
    </message>
    <message>
        <source>The test card was not printed</source>
        <translation>La carte de test n'a pas été imprimée</translation>
    </message>
    <message>
        <source>The printer did not print the technical test card. Check the printer, then try again.</source>
        <translation>L'imprimante n'a pas imprimé la carte de test technique. Vérifiez l'imprimante, puis réessayez.</translation>
    </message>
</context>
<context>
    <name>UVEffectWidget</name>
    <message>
        <source>Select an image or bitmap</source>
        <translation>Sélectionner une image ou un bitmap</translation>
    </message>
    <message>
        <source>Globe</source>
        <translation>Globe</translation>
    </message>
    <message>
        <source>Security 1</source>
        <translation>Sécurité 1</translation>
    </message>
    <message>
        <source>Security 2</source>
        <translation>Sécurité 2</translation>
    </message>
    <message>
        <source>Government</source>
        <translation>Gouvernement</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Éducation</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Santé</translation>
    </message>
    <message>
        <source>Custom image</source>
        <translation>Image personnalisée</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>UV effect to apply</source>
        <translation>Effet UV à appliquer</translation>
    </message>
    <message>
        <source>Algorithm to apply for a better UV effect</source>
        <translation>Algorithme à appliquer pour un meilleur effet UV</translation>
    </message>
    <message>
        <source>Apply UV effect to both overlays panels (more intense UV effect)</source>
        <translation>Appliquer l'effet UV aux deux panneaux d'overlay (effet UV plus intense)</translation>
    </message>
    <message>
        <source>Invert image</source>
        <translation>Inverser l'image</translation>
    </message>
    <message>
        <source>Apply a 180° rotation to the image</source>
        <translation>Appliquer une rotation de 180° à l'image</translation>
    </message>
    <message>
        <source>Spared areas</source>
        <translation>Zones épargnées</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Magnetic band</source>
        <translation>Bande magnétique</translation>
    </message>
    <message>
        <source>Smart card (AFNOR)</source>
        <translation>Carte à puce (AFNOR)</translation>
    </message>
    <message>
        <source>Smart card (ISO)</source>
        <translation>Carte à puce (ISO)</translation>
    </message>
    <message>
        <source>Custom areas</source>
        <translation>Zones personnalisées</translation>
    </message>
</context>
<context>
    <name>UVOptions</name>
    <message>
        <source>Select an image or bitmap</source>
        <translation>Sélectionner une image ou un bitmap</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsWidget_Title</source>
        <translation>Options d'impression UV</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsComboBox_Lbl</source>
        <translation>Impression UV à appliquer sur la carte</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsNoUV</source>
        <translation>Pas d'UV</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptions_CustomTextAreas_Lbl</source>
        <translation>Zones de texte personnalisées</translation>
    </message>
    <message>
        <source>QVL2_ImageOptions_InvertImage_Lbl</source>
        <translation>Inverser l'image</translation>
    </message>
    <message>
        <source>QVL2_ImageOptions_RotationImage_Lbl</source>
        <translation>Appliquer une rotation de 180° à l'image</translation>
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
        <translation>Recto</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Verso</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisation_PanelInfo</source>
        <translation>Le rendu UV est nettement réduit si les éléments UV ne sont pas placés dans une partie de la carte sans impression couleur. Pour une impression UV optimale, il est recommandé d'utiliser 2 films de retransfert séparés (dont 1 film de retransfert dédié à l'impression du panneau F).</translation>
    </message>
</context>
<context>
    <name>ParamsWidget</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_RefreshSettings</source>
        <translation>Actualiser les paramètres (F5)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettingsBtn</source>
        <translation>Importer les paramètres</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ExportSettingsBtn</source>
        <translation>Exporter les paramètres</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_SyncPrinterSettingsBtn</source>
        <translation>Synchroniser les paramètres vers l'imprimante</translation>
    </message>
</context>
<context>
    <name>SettingsCentralWidget</name>
    <message>
        <source>No transfer areas</source>
        <translation>Zones sans transfert</translation>
    </message>
    <message>
        <source>Retransfert</source>
        <translation>Retransfert</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_Tooltip</source>
        <translation>Gestion des paramètres</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_GraphicalTestCard_Tooltip</source>
        <translation>Imprimer une carte de test graphique</translation>
    </message>
</context>
<context>
    <name>WarnDialogWidget</name>
    <message>
        <source>This action will reset the printer settings to the default values ​​(factory settings). Do you want to continue?</source>
        <translation>Cette action va rétablir les valeurs par défaut des paramètres de %1 (paramètres du pilote d'impression, préférences utilisateur). Voulez-vous continuer ?

Notez que si votre imprimante est hors ligne, les paramètres ne seront que partiellement restaurés !</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalWarningTitle</source>
        <translation>Différence entre les versions logicielles</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalWarningText</source>
        <translation>Le fichier à importer a été généré avec une autre version du logiciel et peut donc modifier ou altérer votre configuration actuelle.
Voulez-vous poursuivre l'importation ?</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalConfirmBtn</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalTitle</source>
        <translation>Importer les paramètres ?</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalText</source>
        <translation>Cette action va importer le contenu du fichier sélectionné pour mettre à jour les paramètres du pilote d'impression. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_SyncPrinterSettings_ModalTitle</source>
        <translation>Synchroniser les paramètres vers l'imprimante ?</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_SyncPrinterSettings_ModalText</source>
        <translation>Les paramètres actuels du pilote vont être synchronisés vers l'imprimante. Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_SyncPrinterSettings_ModalConfirmBtn</source>
        <translation>Synchroniser</translation>
    </message>
</context>
<context>
    <name>UserPreferencesWidget</name>
    <message>
        <source>QVL2_Manager_Tutorial_Home_StartBtn</source>
        <translation>Lancer le tutoriel</translation>
    </message>
</context>
<context>
    <name>ColorPresets</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_Title</source>
        <translation>Créer une configuration couleur personnalisée</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_CfgName</source>
        <translation>Nom de la configuration</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_CheckName</source>
        <translation>Une configuration portant ce nom existe déjà !</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_DeleteModal_Title</source>
        <translation>Suppression d'une configuration couleur</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModalMax_Title</source>
        <translation>Nombre maximal atteint !</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModalMax_Msg</source>
        <translation>Le nombre maximal de configurations personnalisées est atteint (10 configurations au maximum).</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Selection</source>
        <translation>Sélectionner la configuration couleur</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Help</source>
        <translation>Aide sur les configurations couleur</translation>
    </message>
    <message>
        <source>The color configuration was not applied</source>
        <translation>La configuration couleur n'a pas été appliquée</translation>
    </message>
    <message>
        <source>The printer did not take the settings of this color configuration: it may be printing, in use by another program or offline. The color configuration it had is shown again; try again once the printer is ready.</source>
        <translation>L'imprimante n'a pas pris en compte les paramètres de cette configuration couleur : elle est peut-être en cours d'impression, utilisée par un autre programme ou hors ligne. Sa configuration couleur précédente est de nouveau affichée ; réessayez lorsque l'imprimante sera prête.</translation>
    </message>
    <message>
        <source>The settings of this printer could not be opened: check that its print queue still exists, then try again.</source>
        <translation>Impossible d'ouvrir les paramètres de cette imprimante : vérifiez que sa file d'impression existe toujours, puis réessayez.</translation>
    </message>
</context>
<context>
    <name>AddCustomPresetModal</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_Note%1</source>
        <translation>&lt;b&gt;&lt;font color="#005592"&gt;Remarque&lt;/font&gt;&lt;/b&gt; : la configuration personnalisée hérite par défaut des paramètres de la configuration &lt;i&gt;%1&lt;/i&gt;.</translation>
    </message>
</context>
<context>
    <name>DeleteCustomPresetModal</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_DeleteModal_Text%1</source>
        <translation>Confirmer la suppression de la configuration couleur %1 ?</translation>
    </message>
</context>
<context>
    <name>BlackAdjustment</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_BlackThresholdLbl</source>
        <translation>Seuil à partir duquel les éléments noirs sont imprimés en noir réel (panneau K)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_BlackThreshold_Tooltip</source>
        <translation>Les points noirs de l'image situés au-dessus du seuil sont imprimés en noir réel (panneau K), tandis que ceux situés en dessous sont imprimés en noir composite (panneaux YMC), ce qui permet d'ajuster la profondeur du noir à l'impression.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateKAreaBtn</source>
        <translation>Créer une zone personnalisée (K)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateYMCAreaBtn</source>
        <translation>Créer une zone personnalisée (YMC)</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_CreateAreaBtn</source>
        <translation>Créer une zone</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_CreateTextAreaBtn</source>
        <translation>Créer une zone de texte</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_DeleteAreasBtn</source>
        <translation>Supprimer les zones</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_OrientationBtn</source>
        <translation>Faire pivoter la carte</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_ShowTemplateBtn</source>
        <translation>Afficher un modèle</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_RemoveTemplateBtn</source>
        <translation>Retirer le modèle</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_GridToggle</source>
        <translation>Afficher la grille</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateKArea_Tooltip</source>
        <translation>Les zones que vous dessinez sur la carte sont imprimées en noir réel (panneau K).</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateYMCArea_Tooltip</source>
        <translation>Les zones que vous dessinez sur la carte sont imprimées en noir composite (panneaux YMC).</translation>
    </message>
</context>
<context>
    <name>CleaningWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_Cleaning_AlertCheckbox_Lbl</source>
        <translation>Activer l'alerte de nettoyage toutes les</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_Cleaning_AlertCards_Lbl</source>
        <translation>cartes</translation>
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
        <translation>Avertissements</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterStatus_ErrorsLbl</source>
        <translation>Erreurs</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Clear</source>
        <translation>Film de retransfert</translation>
    </message>
    <message>
        <source>Clear not detected</source>
        <translation>Film de retransfert non détecté</translation>
    </message>
</context>
<context>
    <name>RetransferFilmProductInfo</name>
    <message>
        <source>Clear</source>
        <translation>Film de retransfert</translation>
    </message>
</context>
<context>
    <name>PrinterProductInfoWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_ProductInfo_Printer_PrinterOptionsTitle</source>
        <translation>Options de l'imprimante</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_ProductInfo_Printer_PrinterOptions_LCDWizardBtn</source>
        <translation>Lancer l'assistant de calibrage</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_ProductInfo_Printer_PrinterOptions_MagWizardBtn</source>
        <translation>Lancer l'assistant d'installation / de calibrage</translation>
    </message>
</context>
<context>
    <name>TutorialMessageWidget</name>
    <message>
        <source>QVL2_Manager_Tutorial_Home_WelcomeLbl%1%2</source>
        <translation>Découvrez les principales fonctionnalités du pilote %1 pour configurer votre imprimante à cartes %2 et vos préférences d'impression selon vos besoins.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_PrinterStatusLbl%1</source>
        <translation>Vérifiez à tout moment l'état de votre imprimante à cartes %1</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_RibbonCapacityLbl</source>
        <translation>Visualisez la capacité restante de vos rubans pour garantir une impression sans interruption</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_CleaningShortcutLbl</source>
        <translation>Accédez par ce raccourci à des informations complémentaires sur les cycles de nettoyage, comme des assistants pas à pas qui vous guident pendant le nettoyage</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_PrinterInfoShortcutLbl%1</source>
        <translation>Retrouvez toutes les informations clés et les options installées de votre imprimante à cartes %1</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PrinterSettings_MenuTransistionLbl</source>
        <translation>Découvrez le menu des paramètres</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PrinterSettings_OverviewLbl</source>
        <translation>Retrouvez tous les paramètres pour configurer votre imprimante à cartes et vos préférences d'impression selon vos besoins.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PrinterSettings_ColorProfileLbl</source>
        <translation>Profitez par exemple du profil couleur pour obtenir un rendu d'impression aussi proche que possible de votre visuel</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PrinterSettings_ColorCfgLbl</source>
        <translation>Profitez par exemple des configurations couleur pour obtenir un rendu d'impression aussi proche que possible de votre visuel</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Maintenance_MenuTransistionLbl</source>
        <translation>Besoin d'aide ?
Consultez le menu Assistance et maintenance !</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Maintenance_OverviewLbl%1</source>
        <translation>Vous y trouverez des contenus dédiés, des vidéos et des assistants de maintenance pour vous aider à utiliser votre imprimante à cartes %1</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PopUpLbl%1</source>
        <translation>Enfin, restez informé grâce aux notifications (mises à jour, alertes pendant l'impression, etc.) qui vous aident à tirer le meilleur parti de votre imprimante à cartes %1.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_EndModalLbl%1%2</source>
        <translation>Nous espérons que ce tutoriel vous a été utile.

Vous pouvez retrouver ce tutoriel à tout moment dans la section Préférences utilisateur de %1.

Pour accéder rapidement à %2, cliquez sur l'icône dans la zone de notification pour ouvrir l'interface du pilote et retrouver toutes les fonctionnalités.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Tutorial_Step1</source>
        <translation>De nouvelles configurations couleur sont désormais disponibles pour offrir un rendu des couleurs aussi proche que possible de vos attentes et répondre à vos différents besoins d'impression.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Tutorial_Step2</source>
        <translation>Il est également possible de créer des configurations personnalisées pour répondre à des exigences de rendu des couleurs plus spécifiques, selon les éléments à imprimer sur la carte.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Tutorial_Step3</source>
        <translation>Pour toute question sur le rôle et les possibilités des configurations couleur, consultez la section d'aide via ce lien.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_WelcomeTitle</source>
        <translation>Bienvenue à bord !</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_EndModalTitle</source>
        <translation>Merci d'avoir suivi ce tutoriel !</translation>
    </message>
    <message>
        <source>GEN_Start</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>GEN_Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>GEN_Complete</source>
        <translation>Terminer</translation>
    </message>
</context>
<context>
    <name>TutorialWarnMessageWidget</name>
    <message>
        <source>QVL2_Manager_Tutorial_ExitTitle</source>
        <translation>Vous nous quittez déjà ?</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_ExitLbl%1</source>
        <translation>Pas d'inquiétude, vous pouvez retrouver ce tutoriel à tout moment dans la section Préférences utilisateur de %1.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_NonOperatingPrinterTitle</source>
        <translation>Vérifiez l'état de votre imprimante à cartes !</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_NonOperatingPrinterLbl%1</source>
        <translation>Pour poursuivre le tutoriel, veuillez vérifier que votre imprimante à cartes %1 est en ligne, que le ruban est installé et que les cartes sont insérées dans le chargeur.</translation>
    </message>
    <message>
        <source>GEN_Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>GEN_Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>GEN_Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>GEN_Continue</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>GenericToolPane</name>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Rewritable card erase</source>
        <translation>Effacement des cartes réinscriptibles</translation>
    </message>
    <message>
        <source>Erase rewritable cards.</source>
        <translation>Effacer des cartes réinscriptibles.</translation>
    </message>
    <message>
        <source>Laminate only</source>
        <translation>Lamination seule</translation>
    </message>
    <message>
        <source>Laminate cards without printing them.</source>
        <translation>Laminer des cartes sans les imprimer.</translation>
    </message>
    <message>
        <source>Scan only</source>
        <translation>Numérisation seule</translation>
    </message>
    <message>
        <source>Scan cards without printing them.</source>
        <translation>Numériser des cartes sans les imprimer.</translation>
    </message>
    <message>
        <source>Holographic printing</source>
        <translation>Impression holographique</translation>
    </message>
    <message>
        <source>Print the holographic patterns of a holographic ribbon.</source>
        <translation>Imprimer les motifs holographiques d'un ruban holographique.</translation>
    </message>
</context>
<context>
    <name>GraphicalCardWidget</name>
    <message>
        <source>Choice of template to print</source>
        <translation>Choix du modèle à imprimer</translation>
    </message>
    <message>
        <source>Please select a card template to print:</source>
        <translation>Veuillez sélectionner un modèle de carte à imprimer :</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>The test card was not printed</source>
        <translation>La carte de test n'a pas été imprimée</translation>
    </message>
    <message>
        <source>The printer's queue did not take the test card. Check that the printer is connected, then try again.</source>
        <translation>La file d'attente de l'imprimante n'a pas accepté la carte de test. Vérifiez que l'imprimante est connectée, puis réessayez.</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionInfo</name>
    <message>
        <source>QVL2_Manager_Maintenance_SoftwareVersions_MinimalInstallation_Lbl</source>
        <translation>Installation minimale</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SoftwareVersions_StandardInstallation_Lbl</source>
        <translation>Installation standard</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_ProductInfo_SoftwareVersions_LicenseDetails_Lbl</source>
        <translation>Détails de la licence</translation>
    </message>
</context>
<context>
    <name>GenericHelpPage</name>
    <message>
        <source>Product informations</source>
        <translation>Informations produit</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsPage</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_InformationPanelText</source>
        <translation>Pendant les tests, les moteurs et les capteurs doivent démarrer et faire du bruit, ce qui indique qu'ils fonctionnent correctement.</translation>
    </message>
</context>
<context>
    <name>OffsetSettingsPage</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_WarningLbl</source>
        <translation>Réglez les valeurs de position de début d'impression (X/Y) avant les valeurs de nombre de lignes (NL/NW). Des valeurs trop basses ou trop élevées peuvent provoquer des coupures du ruban (1 mm = 11,8 points).</translation>
    </message>
</context>
<context>
    <name>GenericWizardWidget</name>
    <message>
        <source>Exit the wizard</source>
        <translation>Quitter l'assistant</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
</context>
<context>
    <name>ExitWizardDialogWidget</name>
    <message>
        <source>Do you really want to leave the wizard?</source>
        <translation>Voulez-vous vraiment quitter l'assistant ?</translation>
    </message>
    <message>
        <source>Please note that if you exit the wizard, you may have to start all the steps from the beginning. It is recommended that you complete the wizard before exiting.</source>
        <translation>Si vous quittez l'assistant, vous devrez peut-être reprendre toutes les étapes depuis le début. Il est recommandé de terminer l'assistant avant de le quitter.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Continue the wizard</source>
        <translation>Continuer l'assistant</translation>
    </message>
</context>
<context>
    <name>ImageModal</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateWizard</name>
    <message>
        <source>Printer firmware update wizard</source>
        <translation>Assistant de mise à jour du firmware de l'imprimante</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to update the printer firmware</source>
        <translation>Cet assistant vous guide pas à pas dans la mise à jour du firmware de l'imprimante</translation>
    </message>
    <message>
        <source>LCD firmware update wizard</source>
        <translation>Assistant de mise à jour du firmware de l'écran LCD</translation>
    </message>
    <message>
        <source>LCD graphical resources update wizard</source>
        <translation>Assistant de mise à jour des ressources graphiques de l'écran LCD</translation>
    </message>
    <message>
        <source>Lamination module firmware update wizard</source>
        <translation>Assistant de mise à jour du firmware du module de lamination</translation>
    </message>
</context>
<context>
    <name>PreparePrinter</name>
    <message>
        <source>Preparing the printer</source>
        <translation>Préparation de l'imprimante</translation>
    </message>
    <message>
        <source>Make sure that the printer is switched on before starting this wizard.</source>
        <translation>Assurez-vous que l'imprimante est allumée avant de lancer cet assistant.</translation>
    </message>
    <message>
        <source>Do not disconnect the USB or power cable from the printer during the operation</source>
        <translation>Ne débranchez pas le câble USB ni le câble d'alimentation de l'imprimante pendant l'opération</translation>
    </message>
</context>
<context>
    <name>PrepareLaminator</name>
    <message>
        <source>Preparing the lamination module</source>
        <translation>Préparation du module de lamination</translation>
    </message>
    <message>
        <source>Make sure that the printer and lamination module(s) are switched on.</source>
        <translation>Assurez-vous que l'imprimante et le ou les modules de lamination sont allumés.</translation>
    </message>
    <message>
        <source>Do not disconnect the power cable from the printer and lamination module(s) during the update.</source>
        <translation>Ne débranchez pas le câble d'alimentation de l'imprimante et du ou des modules de lamination pendant la mise à jour.</translation>
    </message>
</context>
<context>
    <name>UpdateFirmware</name>
    <message>
        <source>Update firmware</source>
        <translation>Mise à jour du firmware</translation>
    </message>
    <message>
        <source>1.a If you already have the latest version, you can skip this step, otherwise you can download it from </source>
        <translation>1.a Si vous disposez déjà de la dernière version, vous pouvez passer cette étape, sinon vous pouvez la télécharger </translation>
    </message>
    <message>
        <source>here</source>
        <translation>ici</translation>
    </message>
    <message>
        <source>1.b Once the download is finished, please unzip the file.</source>
        <translation>1.b Une fois le téléchargement terminé, décompressez le fichier.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>This operation may take several minutes. Once completed, the printer will automatically restart.</source>
        <translation>Cette opération peut prendre plusieurs minutes. Une fois terminée, l'imprimante redémarrera automatiquement.</translation>
    </message>
    <message>
        <source>Click on 'Finish' to close this wizard.</source>
        <translation>Cliquez sur « Terminer » pour fermer cet assistant.</translation>
    </message>
    <message>
        <source>Current firmware version:</source>
        <translation>Version actuelle du firmware :</translation>
    </message>
    <message>
        <source>The firmware version to be updated must be more recent than the current version</source>
        <translation>La version du firmware à installer doit être plus récente que la version actuelle</translation>
    </message>
    <message>
        <source>The selected firmware file has a version older than the current version</source>
        <translation>Le fichier de firmware sélectionné a une version plus ancienne que la version actuelle</translation>
    </message>
    <message>
        <source>The selected firmware file is incompatible with the printer</source>
        <translation>Le fichier de firmware sélectionné n'est pas compatible avec l'imprimante</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file int the target directory (.firm).</source>
        <translation>Cliquez sur « Parcourir » et sélectionnez le fichier de firmware dans le dossier cible (.firm).</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file int the target directory (.lcdfirm).</source>
        <translation>Cliquez sur « Parcourir » et sélectionnez le fichier de firmware dans le dossier cible (.lcdfirm).</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file int the target directory (.lcdbmp).</source>
        <translation>Cliquez sur « Parcourir » et sélectionnez le fichier de firmware dans le dossier cible (.lcdbmp).</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file int the target directory (.lamfirm).</source>
        <translation>Cliquez sur « Parcourir » et sélectionnez le fichier de firmware dans le dossier cible (.lamfirm).</translation>
    </message>
    <message>
        <source>Printer firmware succefully updated</source>
        <translation>Firmware de l'imprimante mis à jour avec succès</translation>
    </message>
    <message>
        <source>LCD firmware succefully updated</source>
        <translation>Firmware de l'écran LCD mis à jour avec succès</translation>
    </message>
    <message>
        <source>Lamination module(s) firmware succefully updated</source>
        <translation>Firmware du ou des modules de lamination mis à jour avec succès</translation>
    </message>
</context>
<context>
    <name>ScanFwUpdateWizard</name>
    <message>
        <source>Scanner firmware update wizard</source>
        <translation>Assistant de mise à jour du firmware du scanner</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to update the scanner firmware</source>
        <translation>Cet assistant vous guide pas à pas dans la mise à jour du firmware du scanner</translation>
    </message>
</context>
<context>
    <name>ScanFwUpdateStep</name>
    <message>
        <source>Update firmware</source>
        <translation>Mise à jour du firmware</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file in the target directory (*.%1).</source>
        <translation>Cliquez sur « Parcourir » et sélectionnez le fichier de firmware dans le dossier cible (*.%1).</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>This operation may take several minutes.</source>
        <translation>Cette opération peut prendre plusieurs minutes.</translation>
    </message>
    <message>
        <source>Scanner firmware successfully updated</source>
        <translation>Firmware du scanner mis à jour avec succès</translation>
    </message>
    <message>
        <source>Click 'Finish' to close this wizard</source>
        <translation>Cliquez sur « Terminer » pour fermer cet assistant</translation>
    </message>
    <message>
        <source>Your current version: </source>
        <translation>Votre version actuelle : </translation>
    </message>
    <message>
        <source>Firmware files (*.%1)</source>
        <translation>Fichiers de firmware (*.%1)</translation>
    </message>
</context>
<context>
    <name>LCDCalibrationWizard</name>
    <message>
        <source>Welcome to the LCD calibration wizard</source>
        <translation>Bienvenue dans l'assistant de calibrage de l'écran LCD</translation>
    </message>
</context>
<context>
    <name>LCDCalibFinishStep</name>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Please proceed with calibration on the LCD screen</source>
        <translation>Veuillez effectuer le calibrage sur l'écran LCD</translation>
    </message>
</context>
<context>
    <name>MagneticEncodInstall</name>
    <message>
        <source>Magnetic encoding module installation wizard</source>
        <translation>Assistant du module d'encodage magnétique</translation>
    </message>
</context>
<context>
    <name>OperationTypeSelection</name>
    <message>
        <source>Operation type</source>
        <translation>Type d'opération</translation>
    </message>
    <message>
        <source>Please select the type of operation to be performed</source>
        <translation>Veuillez sélectionner le type d'action à effectuer</translation>
    </message>
    <message>
        <source>Installation of a magnetic encoding module</source>
        <translation>Installation du module d'encodage magnétique</translation>
    </message>
    <message>
        <source>Calibration of a magnetic encoding module</source>
        <translation>Calibrage du module d'encodage magnétique</translation>
    </message>
</context>
<context>
    <name>PreparePrinterOff</name>
    <message>
        <source>Preparing the printer</source>
        <translation>Préparation de l'imprimante</translation>
    </message>
    <message>
        <source>Make sure the printer is switched off then unplug the power cable</source>
        <translation>Assurez-vous que l'imprimante est éteinte puis débranchez le câble d'alimentation</translation>
    </message>
    <message>
        <source>Before performing this wizard, please make sure that you have the magnetic station installation kit (including the magnetic encoder module, the flywheel and the magnetic module adjustment card) as well as a screwdriver to screw in the magnetic encoder module.</source>
        <translation>Avant de suivre cet assistant, assurez-vous d'avoir le kit d'installation de la station magnétique (avec le module d'encodage magnétique, le volant et la carte de réglage du module magnétique) ainsi qu'un tournevis pour visser le module d'encodage magnétique.</translation>
    </message>
</context>
<context>
    <name>MagEncoderInstalation</name>
    <message>
        <source>Installation of the encoder</source>
        <translation>Installation de l'encodeur</translation>
    </message>
    <message>
        <source>Open the feeder, then press the slot to open the printer side panel.</source>
        <translation>Ouvrez le chargeur, puis appuyez sur l'encoche pour ouvrir le panneau latéral de l'imprimante.</translation>
    </message>
    <message>
        <source>Remove the 2 gears in front of the magnetic station.</source>
        <translation>Retirez les 2 engrenages devant la station magnétique.</translation>
    </message>
    <message>
        <source>Insert the encoder and screw it to the frame.</source>
        <translation>Insérez l'encodeur et vissez-le au châssis.</translation>
    </message>
    <message>
        <source>Open the printer cover and remove the ribbon.</source>
        <translation>Ouvrez le capot de l'imprimante et retirez le ruban.</translation>
    </message>
    <message>
        <source>Open the printer cover.</source>
        <translation>Ouvrez le capot de l'imprimante.</translation>
    </message>
    <message>
        <source>Open the side panel of the printer.
Insert the encoder and screw it to the frame.
Replace the side panel.</source>
        <translation>Ouvrez le panneau latéral de l'imprimante.
Insérez l'encodeur et vissez-le au châssis.
Remettez le panneau latéral.</translation>
    </message>
</context>
<context>
    <name>FlywheelInstalation</name>
    <message>
        <source>Installation of the flywheel</source>
        <translation>Installation du volant</translation>
    </message>
    <message>
        <source>Insert the 2 gears in front of the magnetic station.</source>
        <translation>Insérez les 2 engrenages devant la station magnétique.</translation>
    </message>
    <message>
        <source>Remove the paper protector from the wheel and install it on the smallest of the 2 gears, then close the printer side panel.</source>
        <translation>Retirez la protection en papier du volant et installez-le sur le plus petit des 2 engrenages, puis fermez le panneau latéral de l'imprimante.</translation>
    </message>
    <message>
        <source>1. Open the left side panel of the printer.</source>
        <translation>1. Ouvrez le panneau latéral gauche de l'imprimante.</translation>
    </message>
    <message>
        <source>2. Remove the paper protector from the wheel.</source>
        <translation>2. Retirez la protection en papier du volant.</translation>
    </message>
    <message>
        <source>3. Put it in place ensuring good adhesion to the gear train.</source>
        <translation>3. Mettez-le en place en veillant à une bonne adhérence au train d'engrenages.</translation>
    </message>
    <message>
        <source>4. Close the side panel of the printer.</source>
        <translation>4. Fermez le panneau latéral de l'imprimante.</translation>
    </message>
</context>
<context>
    <name>ConnectPrinter</name>
    <message>
        <source>Connecting the printer</source>
        <translation>Connexion de l'imprimante</translation>
    </message>
    <message>
        <source>Plug in the main cables. The printer restarts.</source>
        <translation>Branchez les câbles principaux. L'imprimante redémarre.</translation>
    </message>
    <message>
        <source>Replace the ribbon.</source>
        <translation>Remettez le ruban.</translation>
    </message>
</context>
<context>
    <name>RemoveCards</name>
    <message>
        <source>Removing the cards</source>
        <translation>Retrait des cartes</translation>
    </message>
    <message>
        <source>1. Check that yout printer is ready.</source>
        <translation>1. Vérifiez que votre imprimante est prête.</translation>
    </message>
    <message>
        <source>2. Remove all cards from the feeder.</source>
        <translation>2. Retirez toutes les cartes du chargeur.</translation>
    </message>
</context>
<context>
    <name>AdjustingMagEncoder</name>
    <message>
        <source>Adjusting magnetic encoder</source>
        <translation>Réglage de l'encodeur magnétique</translation>
    </message>
    <message>
        <source>1. Retrieve the magnetic adjustment card supplied with the encoder.</source>
        <translation>1. Prenez la carte de réglage magnétique fournie avec l'encodeur.</translation>
    </message>
    <message>
        <source>2. Place it in the manual feeder, paying attention to the direction of insertion of the card.</source>
        <translation>2. Placez-la dans le chargeur manuel en respectant le sens d'insertion de la carte.</translation>
    </message>
    <message>
        <source>2. Place it in the feeder, paying attention to the direction of insertion of the card.</source>
        <translation>2. Placez-la dans le chargeur en respectant le sens d'insertion de la carte.</translation>
    </message>
    <message>
        <source>The encoder is correctly installed.</source>
        <translation>L'encodeur est correctement installé.</translation>
    </message>
    <message>
        <source>Remove the ribbon from the printer and close the cover</source>
        <translation>Retirez le ruban de l'imprimante et fermez le capot</translation>
    </message>
</context>
<context>
    <name>AdvancedCleaningWizard</name>
    <message>
        <source>Advanced cleaning</source>
        <translation>Nettoyage avancé</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to perform an advanced cleaning of the printer</source>
        <translation>Cet assistant vous guide pas à pas pour effectuer un nettoyage avancé de l'imprimante</translation>
    </message>
</context>
<context>
    <name>RegularCleaningWizard</name>
    <message>
        <source>Regular Cleaning</source>
        <translation>Nettoyage régulier</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to perform a regular cleaning of the printer</source>
        <translation>Cet assistant vous guide pas à pas pour effectuer un nettoyage régulier de l'imprimante</translation>
    </message>
</context>
<context>
    <name>PreRequestes</name>
    <message>
        <source>Prerequisites</source>
        <translation>Prérequis</translation>
    </message>
    <message>
        <source>Please prepare either a pen provided by Nuvara</source>
        <translation>Veuillez préparer soit un stylo fourni par Nuvara</translation>
    </message>
    <message>
        <source>Or a swab provided by Nuvara</source>
        <translation>Soit un écouvillon fourni par Nuvara</translation>
    </message>
    <message>
        <source>Take the Nuvara Kelvaro 'T' shaped cleaning card</source>
        <translation>Prenez la carte de nettoyage en « T » Nuvara Kelvaro</translation>
    </message>
    <message>
        <source>Get the Nuvara Kelvaro adhesive cleaning card.</source>
        <translation>Prenez la carte de nettoyage adhésive Nuvara Kelvaro.</translation>
    </message>
    <message>
        <source>Regular cleaning is a guarantee for optimal printing quality and protects the warranty of the printer.
Make sure you always use Nuvara Kelvaro cleaning materials.</source>
        <translation>Un nettoyage régulier garantit une qualité d'impression optimale et préserve la garantie de l'imprimante.
Veillez à toujours utiliser les produits de nettoyage Nuvara Kelvaro.</translation>
    </message>
    <message>
        <source>Advanced cleaning is required to fully clean all transport rollers.
Make sure you always use Nuvara Kelvaro cleaning materials.</source>
        <translation>Le nettoyage avancé est nécessaire pour nettoyer entièrement tous les rouleaux d'entraînement.
Veillez à toujours utiliser les produits de nettoyage Nuvara Kelvaro.</translation>
    </message>
</context>
<context>
    <name>PrepareForCleaning</name>
    <message>
        <source>Preparing printer for cleaning</source>
        <translation>Préparation au nettoyage</translation>
    </message>
    <message>
        <source>Remove all cards from the feeder</source>
        <translation>Retirez toutes les cartes du chargeur</translation>
    </message>
    <message>
        <source>Remove the ribbon from the printer and close the cover</source>
        <translation>Retirez le ruban de l'imprimante et fermez le capot</translation>
    </message>
    <message>
        <source>Adjust the card thickness gauge to the maximum position</source>
        <translation>Réglez la jauge d'épaisseur des cartes sur la position maximale</translation>
    </message>
</context>
<context>
    <name>TShapedCardCleaning</name>
    <message>
        <source>'T'-shaped cleaning card</source>
        <translation>Carte de nettoyage en « T »</translation>
    </message>
    <message>
        <source>Take the Nuvara Kelvaro 'T' shaped cleaning card</source>
        <translation>Prenez la carte de nettoyage en « T » Nuvara Kelvaro</translation>
    </message>
    <message>
        <source>Insert the card as indicated and the cleaning will start automatically</source>
        <translation>Insérez la carte comme indiqué ; le nettoyage démarre automatiquement</translation>
    </message>
    <message>
        <source>The first stage of the advanced cleaning process has been successfully completed.</source>
        <translation>La première étape du nettoyage avancé s'est terminée avec succès.</translation>
    </message>
    <message>
        <source>Remove the 'T' shaped card from the printer and click on 'Next'.</source>
        <translation>Retirez la carte en « T » de l'imprimante et cliquez sur « Suivant ».</translation>
    </message>
</context>
<context>
    <name>AdhesiveCardCleaning</name>
    <message>
        <source>Adhesive cleaning card</source>
        <translation>Carte de nettoyage adhésive</translation>
    </message>
    <message>
        <source>Do not use a pre-impregnated card.</source>
        <translation>N'utilisez pas de carte préimprégnée.</translation>
    </message>
    <message>
        <source>Get the Nuvara Kelvaro adhesive cleaning card.</source>
        <translation>Prenez la carte de nettoyage adhésive Nuvara Kelvaro.</translation>
    </message>
    <message>
        <source>Remove the protective film from the adhesive surface of the card.</source>
        <translation>Retirez le film de protection de la surface adhésive de la carte.</translation>
    </message>
    <message>
        <source>Click on "Next" then insert the card into the printer's front slot insertion to start cleaning automatically.</source>
        <translation>Cliquez sur « Suivant » puis insérez la carte dans la fente d'insertion avant de l'imprimante pour lancer automatiquement le nettoyage.</translation>
    </message>
    <message>
        <source>Insert the card and the cleaning will start automatically.</source>
        <translation>Insérez la carte ; le nettoyage démarre automatiquement.</translation>
    </message>
    <message>
        <source>Remove the adhesive card from the printer.</source>
        <translation>Retirez la carte adhésive de l'imprimante.</translation>
    </message>
</context>
<context>
    <name>PrintHeadCleaning</name>
    <message>
        <source>Print head cleaning</source>
        <translation>Nettoyage de la tête d'impression</translation>
    </message>
    <message>
        <source>1. Open the printer cover.</source>
        <translation>1. Ouvrez le capot de l'imprimante.</translation>
    </message>
    <message>
        <source>2. Take the cleaning pen supplied by Nuvara and remove the cap, or take a swab supplied by Nuvara.</source>
        <translation>2. Prenez le stylo de nettoyage fourni par Nuvara et retirez le capuchon, ou prenez un écouvillon fourni par Nuvara.</translation>
    </message>
    <message>
        <source>3. Lift the printhead cover.</source>
        <translation>3. Soulevez le capot de la tête d'impression.</translation>
    </message>
    <message>
        <source>4. Lightly rub the pen or swab from left to right over the print head for a few seconds.</source>
        <translation>4. Frottez légèrement le stylo ou l'écouvillon de gauche à droite sur la tête d'impression pendant quelques secondes.</translation>
    </message>
    <message>
        <source>5. Replace the cap on the pen or store the swab.</source>
        <translation>5. Remettez le capuchon sur le stylo ou rangez l'écouvillon.</translation>
    </message>
</context>
<context>
    <name>AdvanceCleaningFinish</name>
    <message>
        <source>Cleaning process end</source>
        <translation>Fin du nettoyage</translation>
    </message>
    <message>
        <source>Insert the ribbon.</source>
        <translation>Insérez le ruban.</translation>
    </message>
    <message>
        <source>Close the printer cover.</source>
        <translation>Fermez le capot de l'imprimante.</translation>
    </message>
    <message>
        <source>Adjust the gauge according the thickness of your cards.</source>
        <translation>Réglez la jauge selon l'épaisseur de vos cartes.</translation>
    </message>
    <message>
        <source>Insert cards in the feeder.</source>
        <translation>Insérez des cartes dans le chargeur.</translation>
    </message>
</context>
<context>
    <name>LaminationCleaningWizard</name>
    <message>
        <source>Lamination module(s) cleaning wizard</source>
        <translation>Assistant de nettoyage du ou des modules de lamination</translation>
    </message>
</context>
<context>
    <name>PreRequestesLamCleaning</name>
    <message>
        <source>Prerequisites</source>
        <translation>Prérequis</translation>
    </message>
    <message>
        <source>Make sure you have Nuvara cleaning adhesive cards for the lamination module.</source>
        <translation>Assurez-vous de disposer des cartes adhésives de nettoyage Nuvara pour le module de lamination.</translation>
    </message>
    <message>
        <source>Cleaning laminations modules ensures lamination quality.</source>
        <translation>Le nettoyage des modules de lamination garantit la qualité de la lamination.</translation>
    </message>
</context>
<context>
    <name>PrepareLamForCleaning</name>
    <message>
        <source>Preparing the lamination module</source>
        <translation>Préparation du module de lamination</translation>
    </message>
    <message>
        <source>Make sure that both the printer and lamination module(s) are switched on</source>
        <translation>Assurez-vous que l'imprimante et le ou les modules de lamination sont allumés</translation>
    </message>
    <message>
        <source>Remove the film from the lamination module(s)</source>
        <translation>Retirez le film du ou des modules de lamination</translation>
    </message>
    <message>
        <source>Make sure there are no cards left in the lamination module(s)</source>
        <translation>Assurez-vous qu'il ne reste aucune carte dans le ou les modules de lamination</translation>
    </message>
    <message>
        <source>Close the lamination module(s) door</source>
        <translation>Fermez la porte du ou des modules de lamination</translation>
    </message>
    <message>
        <source>If you have two lamination modules, this wizard will clean both modules during the same cleaning cycle.</source>
        <translation>Si vous avez deux modules de lamination, cet assistant nettoie les deux modules au cours du même cycle de nettoyage.</translation>
    </message>
</context>
<context>
    <name>LaminationCleaning</name>
    <message>
        <source>Cleaning phase</source>
        <translation>Phase de nettoyage</translation>
    </message>
    <message>
        <source>Remove both protective layers from the adhesive lamination cleaninig card</source>
        <translation>Retirez les deux films de protection de la carte adhésive de nettoyage pour lamination</translation>
    </message>
    <message>
        <source>Insert the adhesive card in the output slots of the lamination module</source>
        <translation>Insérez la carte adhésive dans la fente de sortie du module de lamination</translation>
    </message>
    <message>
        <source>Cleaning of the lamination module(s) has been successfully completed</source>
        <translation>Le nettoyage du ou des modules de lamination s'est terminé avec succès</translation>
    </message>
    <message>
        <source>Do not use a pre-impregnated card.</source>
        <translation>N'utilisez pas de carte préimprégnée.</translation>
    </message>
</context>
<context>
    <name>NetworkWizard</name>
    <message>
        <source>Network installation</source>
        <translation>Installation réseau</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to install your printer on the network</source>
        <translation>Cet assistant vous guide pas à pas pour installer votre imprimante sur le réseau</translation>
    </message>
</context>
<context>
    <name>InstallationType</name>
    <message>
        <source>Installation type</source>
        <translation>Type d'installation</translation>
    </message>
    <message>
        <source>Select the type of installation you want:</source>
        <translation>Sélectionnez le type d'installation souhaité :</translation>
    </message>
    <message>
        <source>KVD2_Manager_Wizard_Network_InstallationType_EthernetLbl</source>
        <translation>Installation sur réseau Ethernet filaire</translation>
    </message>
    <message>
        <source>KVD2_Manager_Wizard_Network_InstallationType_WiFiLbl</source>
        <translation>Installation sur réseau Wi-Fi</translation>
    </message>
    <message>
        <source>For all printers.
Note: for wireless printers, Wi-Fi configuration must be carried out beforehand.</source>
        <translation>Pour toutes les imprimantes.
Remarque : pour les imprimantes sans fil, la configuration Wi-Fi doit être effectuée au préalable.</translation>
    </message>
    <message>
        <source>Only for printers equipped with a Wi-Fi module:
- Step 1: Configuration of Wi-Fi settings.
- Step 2: Fixed IP or DHCP network installation</source>
        <translation>Uniquement pour les imprimantes équipées d'un module Wi-Fi :
- Étape 1 : configuration des paramètres Wi-Fi.
- Étape 2 : installation réseau en IP fixe ou DHCP</translation>
    </message>
    <message>
        <source>Network discovery will start. Make sure the printer is not in sleep mode.</source>
        <translation>La découverte du réseau va démarrer. Assurez-vous que l'imprimante n'est pas en mode sommeil.</translation>
    </message>
</context>
<context>
    <name>PrinterSelection</name>
    <message>
        <source>Printer selection</source>
        <translation>Sélection de l'imprimante</translation>
    </message>
    <message>
        <source>You have chosen to install your printer in Wi-Fi mode.
Your printer must be connected via the USB port during configuration.</source>
        <translation>Vous avez choisi d'installer votre imprimante en mode Wi-Fi.
Votre imprimante doit être connectée via le port USB pendant la configuration.</translation>
    </message>
    <message>
        <source>Please select the printer:</source>
        <translation>Veuillez sélectionner l'imprimante :</translation>
    </message>
    <message>
        <source>No printer selected</source>
        <translation>Aucune imprimante sélectionnée</translation>
    </message>
</context>
<context>
    <name>PreparePrinterWiFi</name>
    <message>
        <source>Preparing the printer</source>
        <translation>Préparation de l'imprimante</translation>
    </message>
</context>
<context>
    <name>WiFiConfiguration</name>
    <message>
        <source>Wi-Fi configuration selection</source>
        <translation>Sélection de la configuration Wi-Fi</translation>
    </message>
    <message>
        <source>Select the type of Wi-Fi configuration:</source>
        <translation>Sélectionnez le type de configuration Wi-Fi :</translation>
    </message>
    <message>
        <source>Standard (Recommended)</source>
        <translation>Standard (recommandé)</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Select the desired Wi-Fi network from the list below:</source>
        <translation>Sélectionnez le réseau Wi-Fi souhaité dans la liste ci-dessous :</translation>
    </message>
    <message>
        <source>No network selected</source>
        <translation>Aucun réseau sélectionné</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Ad Hoc</source>
        <translation>Ad hoc</translation>
    </message>
    <message>
        <source>Access Point</source>
        <translation>Point d'accès</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>The field is empty</source>
        <translation>Le champ est vide</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sécurité</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>Autre…</translation>
    </message>
    <message>
        <source>Please enter the wireless network security key (type %1):</source>
        <translation>Veuillez saisir la clé de sécurité du réseau sans fil (type %1) :</translation>
    </message>
    <message>
        <source>Enter the key:</source>
        <translation>Saisissez la clé :</translation>
    </message>
    <message>
        <source>The field requires between 8 and 63 characters and only ASCII characters</source>
        <translation>Le champ exige entre 8 et 63 caractères, uniquement des caractères ASCII</translation>
    </message>
    <message>
        <source>Confirm the key:</source>
        <translation>Confirmez la clé :</translation>
    </message>
    <message>
        <source>Keys entered don't match</source>
        <translation>Les clés saisies ne correspondent pas</translation>
    </message>
    <message>
        <source>Passphrase:</source>
        <translation>Phrase secrète :</translation>
    </message>
    <message>
        <source>EAP User (domain/user-name):</source>
        <translation>Utilisateur EAP (domaine/nom d'utilisateur) :</translation>
    </message>
    <message>
        <source>EAP Password:</source>
        <translation>Mot de passe EAP :</translation>
    </message>
    <message>
        <source>Please note your printer's serial number: &lt;span style="font-size:8pt;font-weight:600;color:#000000;"&gt;%1&lt;/span&gt; and keep it handy. It will be needed when you come to select the printer in a later step.</source>
        <translation>Veuillez noter le numéro de série de votre imprimante : &lt;span style="font-size:8pt;font-weight:600;color:#000000;"&gt;%1&lt;/span&gt; et le garder à portée de main. Il vous sera demandé pour sélectionner l'imprimante lors d'une étape ultérieure.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>You have selected a non-secure printer to computer network (Ad Hoc).
Do you want to proceed?
Click "Back" and select another network or "Continue".</source>
        <translation>Vous avez sélectionné un réseau non sécurisé entre l'imprimante et l'ordinateur (ad hoc).
Voulez-vous continuer ?
Cliquez sur « Retour » et sélectionnez un autre réseau, ou sur « Continuer ».</translation>
    </message>
    <message>
        <source>No communication with printer</source>
        <translation>Pas de communication avec l'imprimante</translation>
    </message>
    <message>
        <source>No printer detected.
Check the connection between the printer and the computer, click "Exit" then run this wizard again.
If this problem persists, contact your reseller for assistance.</source>
        <translation>Aucune imprimante détectée.
Vérifiez la connexion entre l'imprimante et l'ordinateur, cliquez sur « Quitter » puis relancez cet assistant.
Si le problème persiste, contactez votre revendeur.</translation>
    </message>
    <message>
        <source>Activation failed</source>
        <translation>Échec de l'activation</translation>
    </message>
    <message>
        <source>The Wi-Fi connection could not be activated.
Check that the connection parameters (key, login and password) are valid. Click "Exit" then run this wizard again.
If the problem persists, contact your Network Administrator</source>
        <translation>La connexion Wi-Fi n'a pas pu être activée.
Vérifiez que les paramètres de connexion (clé, identifiant et mot de passe) sont valides. Cliquez sur « Quitter » puis relancez cet assistant.
Si le problème persiste, contactez votre administrateur réseau</translation>
    </message>
</context>
<context>
    <name>UsbDisconnectionWifi</name>
    <message>
        <source>USB disconnection</source>
        <translation>Déconnexion USB</translation>
    </message>
    <message>
        <source>Disconnect the USB cable from your printer.</source>
        <translation>Débranchez le câble USB de votre imprimante.</translation>
    </message>
</context>
<context>
    <name>UsbDisconnectionNetwork</name>
    <message>
        <source>USB disconnection</source>
        <translation>Déconnexion USB</translation>
    </message>
    <message>
        <source>Disconnect the USB cable from your printer.</source>
        <translation>Débranchez le câble USB de votre imprimante.</translation>
    </message>
</context>
<context>
    <name>NetworkDiscovery</name>
    <message>
        <source>Network discovery</source>
        <translation>Découverte du réseau</translation>
    </message>
    <message>
        <source>Printer model</source>
        <translation>Modèle d'imprimante</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>Nom d'hôte</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Network discovery in progress ...</source>
        <translation>Découverte du réseau en cours…</translation>
    </message>
    <message>
        <source>Restart network discovery</source>
        <translation>Relancer la découverte du réseau</translation>
    </message>
    <message>
        <source>Select the printer to install from the list and click on "Next" to continue installation.</source>
        <translation>Sélectionnez dans la liste l'imprimante à installer et cliquez sur « Suivant » pour poursuivre l'installation.</translation>
    </message>
    <message>
        <source>Manually add a printer (USB connection required)</source>
        <translation>Ajouter manuellement une imprimante (connexion USB requise)</translation>
    </message>
    <message>
        <source>Detection failed</source>
        <translation>Échec de la détection</translation>
    </message>
    <message>
        <source>Printer detection time out, no network printer found.
Make sure your printer is ready and connected to the network (LAN) and launch a new detection by clicking the "OK" button, then the "Restart network discovery" button.
Contact your Network Administrator if the problem still occurs.</source>
        <translation>Délai de détection de l'imprimante dépassé, aucune imprimante réseau trouvée.
Assurez-vous que votre imprimante est prête et connectée au réseau (LAN), puis lancez une nouvelle détection en cliquant sur le bouton « OK », puis sur le bouton « Relancer la découverte du réseau ».
Si le problème persiste, contactez votre administrateur réseau.</translation>
    </message>
    <message>
        <source>No communication with printer</source>
        <translation>Pas de communication avec l'imprimante</translation>
    </message>
    <message>
        <source>No printer detected.
Check the connection between the printer and the computer, click "Exit" then run this wizard again.
If this problem persists, contact your reseller for assistance.</source>
        <translation>Aucune imprimante détectée.
Vérifiez la connexion entre l'imprimante et l'ordinateur, cliquez sur « Quitter » puis relancez cet assistant.
Si le problème persiste, contactez votre revendeur.</translation>
    </message>
</context>
<context>
    <name>IpAddressingType</name>
    <message>
        <source>IP addressing type</source>
        <translation>Type d'adressage IP</translation>
    </message>
    <message>
        <source>KVD2_Manager_Wizard_Network_IPAdressingType_Msg</source>
        <translation>Pour retrouver et configurer l'imprimante sur le réseau, veuillez connecter l'imprimante avec le câble USB et la sélectionner dans la liste ci-dessous.</translation>
    </message>
    <message>
        <source>Please select the printer:</source>
        <translation>Veuillez sélectionner l'imprimante :</translation>
    </message>
    <message>
        <source>No printer selected</source>
        <translation>Aucune imprimante sélectionnée</translation>
    </message>
    <message>
        <source>Select how the printer gets its IP address:</source>
        <translation>Sélectionnez le mode d'attribution de l'adresse IP de l'imprimante :</translation>
    </message>
    <message>
        <source>Static IP</source>
        <translation>IP statique</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>IPV4 address:</source>
        <translation>Adresse IPv4 :</translation>
    </message>
    <message>
        <source>Subnet mask:</source>
        <translation>Masque de sous-réseau :</translation>
    </message>
    <message>
        <source>Default gateway:</source>
        <translation>Passerelle par défaut :</translation>
    </message>
    <message>
        <source>WINS address:</source>
        <translation>Adresse WINS :</translation>
    </message>
    <message>
        <source>Hostname:</source>
        <translation>Nom d'hôte :</translation>
    </message>
    <message>
        <source>The field requires four decimal numbers, each ranging from 0 to 255, separated by periods</source>
        <translation>Le champ exige quatre nombres décimaux compris entre 0 et 255, séparés par des points</translation>
    </message>
    <message>
        <source>No communication with printer</source>
        <translation>Pas de communication avec l'imprimante</translation>
    </message>
    <message>
        <source>No printer detected.
Check the connection between the printer and the computer, click "Exit" then run this wizard again.
If this problem persists, contact your reseller for assistance.</source>
        <translation>Aucune imprimante détectée.
Vérifiez la connexion entre l'imprimante et l'ordinateur, cliquez sur « Quitter » puis relancez cet assistant.
Si le problème persiste, contactez votre revendeur.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>The DHCP printer port will be converted to fixed IP address.
Do you want to proceed ?</source>
        <translation>Le port d'imprimante DHCP va être converti en adresse IP fixe.
Voulez-vous continuer ?</translation>
    </message>
</context>
<context>
    <name>InstanceCreation</name>
    <message>
        <source>Printer instance creation</source>
        <translation>Création de l'instance d'imprimante</translation>
    </message>
    <message>
        <source>Port name:</source>
        <translation>Nom du port :</translation>
    </message>
    <message>
        <source>Printer name:</source>
        <translation>Nom de l'imprimante :</translation>
    </message>
    <message>
        <source>The field cannot be empty</source>
        <translation>Le champ ne peut pas être vide</translation>
    </message>
    <message>
        <source>Hostname:</source>
        <translation>Nom d'hôte :</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>Adresse IP :</translation>
    </message>
    <message>
        <source>The field requires between 1 and 15 alphanumeric characters or underscores</source>
        <translation>Le champ exige entre 1 et 15 caractères alphanumériques ou traits de soulignement</translation>
    </message>
    <message>
        <source>The field requires four decimal numbers, each ranging from 0 to 255, separated by periods</source>
        <translation>Le champ exige quatre nombres décimaux compris entre 0 et 255, séparés par des points</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Installation de l'imprimante</translation>
    </message>
    <message>
        <source>The printer setup could not be performed.
Click "Exit" then run this wizard again.
If the problem persists, contact your reseller for assistance.</source>
        <translation>L'installation de l'imprimante n'a pas pu être effectuée.
Cliquez sur « Quitter » puis relancez cet assistant.
Si le problème persiste, contactez votre revendeur.</translation>
    </message>
    <message>
        <source>Port name already in use</source>
        <translation>Nom de port déjà utilisé</translation>
    </message>
    <message>
        <source>The name is already used by a port.
To change the name, click on "Back".
To update the port, click on "Continue".</source>
        <translation>Ce nom est déjà utilisé par un port.
Pour changer le nom, cliquez sur « Retour ».
Pour mettre à jour le port, cliquez sur « Continuer ».</translation>
    </message>
    <message>
        <source>Port creation impossible</source>
        <translation>Création du port impossible</translation>
    </message>
    <message>
        <source>You are not allowed to create the port.
Click "Exit" then run this wizard again.
If the problem persists, contact your Network Administrator.</source>
        <translation>Vous n'êtes pas autorisé à créer le port.
Cliquez sur « Quitter » puis relancez cet assistant.
Si le problème persiste, contactez votre administrateur réseau.</translation>
    </message>
    <message>
        <source>Driver not found</source>
        <translation>Pilote introuvable</translation>
    </message>
    <message>
        <source>The printer driver is not installed.
Please, proceed with its installation. Click "Exit" then run this wizard again.
If the problem persists, contact your reseller for assistance.</source>
        <translation>Le pilote d'impression n'est pas installé.
Veuillez procéder à son installation. Cliquez sur « Quitter » puis relancez cet assistant.
Si le problème persiste, contactez votre revendeur.</translation>
    </message>
    <message>
        <source>Printer name already in use</source>
        <translation>Nom d'imprimante déjà utilisé</translation>
    </message>
    <message>
        <source>The requested name is already in use, the installation has been performed with the following name : "%1".</source>
        <translation>Le nom demandé est déjà utilisé ; l'installation a été effectuée avec le nom suivant : « %1 ».</translation>
    </message>
</context>
<context>
    <name>InstallationComplete</name>
    <message>
        <source>Setup complete</source>
        <translation>Installation terminée</translation>
    </message>
    <message>
        <source>Your printer has been successfully installed.</source>
        <translation>Votre imprimante a été installée avec succès.</translation>
    </message>
</context>
<context>
    <name>RegularCleaningBrisca</name>
    <message>
        <source>Regular Cleaning</source>
        <translation>Nettoyage régulier</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to perform a regular cleaning of the printer</source>
        <translation>Cet assistant vous guide pas à pas pour effectuer un nettoyage régulier de l'imprimante</translation>
    </message>
</context>
<context>
    <name>PreRequestesBrisca</name>
    <message>
        <source>Prerequisites</source>
        <translation>Prérequis</translation>
    </message>
    <message>
        <source>Please prepare a swab provided by Nuvara</source>
        <translation>Veuillez préparer un écouvillon fourni par Nuvara</translation>
    </message>
    <message>
        <source>Regular cleaning is a guarantee for optimal printing quality and protects the warranty of the printer.
Make sure you always use Nuvara Kelvaro cleaning materials.</source>
        <translation>Un nettoyage régulier garantit une qualité d'impression optimale et préserve la garantie de l'imprimante.
Veillez à toujours utiliser les produits de nettoyage Nuvara Kelvaro.</translation>
    </message>
    <message>
        <source>Advanced cleaning is required to fully clean all transport rollers.
Make sure you always use Nuvara Kelvaro cleaning materials.</source>
        <translation>Le nettoyage avancé est nécessaire pour nettoyer entièrement tous les rouleaux d'entraînement.
Veillez à toujours utiliser les produits de nettoyage Nuvara Kelvaro.</translation>
    </message>
</context>
<context>
    <name>CassettesAxesCleaningBrisca</name>
    <message>
        <source>Cassettes axes cleaning</source>
        <translation>Nettoyage des axes des cassettes</translation>
    </message>
    <message>
        <source>Open the side door of the printer and remove the 2 cassettes from the printer (blue and orange cassettes)</source>
        <translation>Ouvrez la porte latérale de l'imprimante et retirez les 2 cassettes de l'imprimante (cassettes bleue et orange)</translation>
    </message>
    <message>
        <source>Remove the film and ribbon from the 2 cassettes (blue and orange)</source>
        <translation>Retirez le film et le ruban des 2 cassettes (bleue et orange)</translation>
    </message>
    <message>
        <source>Take the swab supplied by Nuvara and rub it along the different axes of the 2 cassettes (blue and orange)</source>
        <translation>Prenez l'écouvillon fourni par Nuvara et frottez-le le long des différents axes des 2 cassettes (bleue et orange)</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.
 Keep the swab for the next step (Print head cleaning)</source>
        <translation>Pour effectuer cette étape, assurez-vous au préalable que l'imprimante est déverrouillée, à l'aide de la clé de l'imprimante ou en saisissant le code de déverrouillage sur l'écran LCD.
 Conservez l'écouvillon pour l'étape suivante (nettoyage de la tête d'impression)</translation>
    </message>
    <message>
        <source>Keep the swab for the next step (Print head cleaning)</source>
        <translation>Conservez l'écouvillon pour l'étape suivante (nettoyage de la tête d'impression)</translation>
    </message>
</context>
<context>
    <name>PrintHeadCleaningBrisca</name>
    <message>
        <source>Print head cleaning</source>
        <translation>Nettoyage de la tête d'impression</translation>
    </message>
    <message>
        <source>Rub the swab along the print head for a few seconds</source>
        <translation>Frottez l'écouvillon le long de la tête d'impression pendant quelques secondes</translation>
    </message>
    <message>
        <source>Close the side door of the printer, leaving the cassettes out of the printer</source>
        <translation>Fermez la porte latérale de l'imprimante en laissant les cassettes hors de l'imprimante</translation>
    </message>
    <message>
        <source>Please keep the cleaning pen for the rest of the cleaning process.</source>
        <translation>Veuillez conserver le stylo de nettoyage pour la suite du nettoyage.</translation>
    </message>
</context>
<context>
    <name>AdhesiveCardCleaningBrisca</name>
    <message>
        <source>Adhesive cleaning card</source>
        <translation>Carte de nettoyage adhésive</translation>
    </message>
    <message>
        <source>Get the Nuvara Kelvaro adhesive cleaning card</source>
        <translation>Prenez la carte de nettoyage adhésive Nuvara Kelvaro</translation>
    </message>
    <message>
        <source>Remove the protective film from the adhesive surface of the card</source>
        <translation>Retirez le film de protection de la surface adhésive de la carte</translation>
    </message>
    <message>
        <source>Insert the card through the printer's rear slot and the cleaning will start automatically</source>
        <translation>Insérez la carte par la fente arrière de l'imprimante ; le nettoyage démarre automatiquement</translation>
    </message>
    <message>
        <source>Insert the card into the printer's front slot insertion and the cleaning will start automatically.</source>
        <translation>Insérez la carte dans la fente d'insertion avant de l'imprimante ; le nettoyage démarre automatiquement.</translation>
    </message>
    <message>
        <source>Remove the adhesive card from the printer</source>
        <translation>Retirez la carte adhésive de l'imprimante</translation>
    </message>
    <message>
        <source>Do not use a pre-impregnated card.</source>
        <translation>N'utilisez pas de carte préimprégnée.</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</source>
        <translation>Pour effectuer cette étape, assurez-vous au préalable que l'imprimante est déverrouillée, à l'aide de la clé de l'imprimante ou en saisissant le code de déverrouillage sur l'écran LCD.</translation>
    </message>
</context>
<context>
    <name>CleaningFinishBrisca</name>
    <message>
        <source>Cleaning process end</source>
        <translation>Fin du nettoyage</translation>
    </message>
    <message>
        <source>Insert the film and ribbon respectively into the blue and orange cassettes</source>
        <translation>Insérez respectivement le film et le ruban dans les cassettes bleue et orange</translation>
    </message>
    <message>
        <source>Insert the 2 cassettes (blue and orange) in the printer and close the side door of the printer</source>
        <translation>Insérez les 2 cassettes (bleue et orange) dans l'imprimante et fermez la porte latérale de l'imprimante</translation>
    </message>
    <message>
        <source>Adjust the card thickness gauge to the desired position</source>
        <translation>Réglez la jauge d'épaisseur des cartes sur la position souhaitée</translation>
    </message>
    <message>
        <source>Insert cards in the printer feeder and close the feeder</source>
        <translation>Insérez des cartes dans le chargeur de l'imprimante et fermez le chargeur</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</source>
        <translation>Pour effectuer cette étape, assurez-vous au préalable que l'imprimante est déverrouillée, à l'aide de la clé de l'imprimante ou en saisissant le code de déverrouillage sur l'écran LCD.</translation>
    </message>
</context>
<context>
    <name>AdvancedCleaningBrisca</name>
    <message>
        <source>Advanced cleaning</source>
        <translation>Nettoyage avancé</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to perform an advanced cleaning of the printer</source>
        <translation>Cet assistant vous guide pas à pas pour effectuer un nettoyage avancé de l'imprimante</translation>
    </message>
</context>
<context>
    <name>PrepareForCleaningBrisca</name>
    <message>
        <source>Preparing printer for cleaning</source>
        <translation>Préparation au nettoyage</translation>
    </message>
    <message>
        <source>Remove all cards from the feeder</source>
        <translation>Retirez toutes les cartes du chargeur</translation>
    </message>
    <message>
        <source>Adjust the card thickness gauge to the maximum position</source>
        <translation>Réglez la jauge d'épaisseur des cartes sur la position maximale</translation>
    </message>
    <message>
        <source>Close the printer feeder</source>
        <translation>Fermez le chargeur de l'imprimante</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</source>
        <translation>Pour effectuer cette étape, assurez-vous au préalable que l'imprimante est déverrouillée, à l'aide de la clé de l'imprimante ou en saisissant le code de déverrouillage sur l'écran LCD.</translation>
    </message>
</context>
<context>
    <name>TShapedCardCleaningBrisca</name>
    <message>
        <source>T-shaped cleaning card</source>
        <translation>Carte de nettoyage en « T »</translation>
    </message>
    <message>
        <source>Take the Nuvara Kelvaro «T» shaped cleaning card</source>
        <translation>Prenez la carte de nettoyage en « T » Nuvara Kelvaro</translation>
    </message>
    <message>
        <source>Insert the card as indicated through the printer's rear receptacle and the cleaning will start automatically</source>
        <translation>Insérez la carte comme indiqué par la fente arrière de l'imprimante ; le nettoyage démarre automatiquement</translation>
    </message>
    <message>
        <source>Insert the card into the printer's front slot insertion and the cleaning will start automatically.</source>
        <translation>Insérez la carte dans la fente d'insertion avant de l'imprimante ; le nettoyage démarre automatiquement.</translation>
    </message>
    <message>
        <source>Remove the «T» shaped card from the printer and click on «Next»</source>
        <translation>Retirez la carte en « T » de l'imprimante et cliquez sur « Suivant »</translation>
    </message>
</context>
<context>
    <name>CleaningFeederRoller</name>
    <message>
        <source>Loader roller cleaning</source>
        <translation>Nettoyage du rouleau du chargeur</translation>
    </message>
    <message>
        <source>Open the printer feeder door, take the cleaning pen supplied by Nuvara and rub it along the feeder roller.</source>
        <translation>Ouvrez la porte du chargeur de l'imprimante, prenez le stylo de nettoyage fourni par Nuvara et frottez-le le long du rouleau du chargeur.</translation>
    </message>
    <message>
        <source>Close the door of the printer feeder.</source>
        <translation>Fermez la porte du chargeur de l'imprimante.</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</source>
        <translation>Pour effectuer cette étape, assurez-vous au préalable que l'imprimante est déverrouillée, à l'aide de la clé de l'imprimante ou en saisissant le code de déverrouillage sur l'écran LCD.</translation>
    </message>
</context>
<context>
    <name>LaminateOnlyWizard</name>
    <message>
        <source>Welcome to the lamination-only wizard</source>
        <translation>Bienvenue dans l'assistant de lamination seule</translation>
    </message>
</context>
<context>
    <name>PrepareForLamination</name>
    <message>
        <source>Preparing the lamination module</source>
        <translation>Préparation du module de lamination</translation>
    </message>
    <message>
        <source>1. Make sure that the printer and lamination module(s) are switched on.</source>
        <translation>1. Assurez-vous que l'imprimante et le ou les modules de lamination sont allumés.</translation>
    </message>
    <message>
        <source>2. Insert cards in the feeder.</source>
        <translation>2. Insérez des cartes dans le chargeur.</translation>
    </message>
    <message>
        <source>3. Insert a film in the lamination module.</source>
        <translation>3. Insérez un film dans le module de lamination.</translation>
    </message>
    <message>
        <source>4. Close the printer cover and lamination module door.</source>
        <translation>4. Fermez le capot de l'imprimante et la porte du module de lamination.</translation>
    </message>
    <message>
        <source>The parameters used are those defined in the lamination settings menu. Please make sure that the printer feeder/hopper param are correct before running this wizard. If you want to modify a parameter,please exit and relaunch this wizard.</source>
        <translation>Les paramètres utilisés sont ceux définis dans le menu des paramètres de lamination. Veuillez vérifier que les paramètres du chargeur et du réceptacle de l'imprimante sont corrects avant de lancer cet assistant. Pour modifier un paramètre, veuillez quitter puis relancer cet assistant.</translation>
    </message>
</context>
<context>
    <name>CardsNumberToLaminate</name>
    <message>
        <source>Number of cards to laminate</source>
        <translation>Nombre de cartes à laminer</translation>
    </message>
    <message>
        <source>Please, define the number of cards to laminate (1-%1)</source>
        <translation>Veuillez définir le nombre de cartes à laminer (1-%1)</translation>
    </message>
    <message>
        <source>Start laminating</source>
        <translation>Lancer la lamination</translation>
    </message>
</context>
<context>
    <name>EncodingTestWizard</name>
    <message>
        <source>Start PC/SC encoder control wizard</source>
        <translation>Assistant de contrôle d'encodeur PC/SC</translation>
    </message>
</context>
<context>
    <name>PrepareEncodTest</name>
    <message>
        <source>Preparing the printer</source>
        <translation>Préparation de l'imprimante</translation>
    </message>
    <message>
        <source>The PC/SC encoder checking wizard lets you carry out a basic check on the operation of a PC/SC encoder in the printer by reading the ATR code.</source>
        <translation>L'assistant de contrôle d'encodeur PC/SC vous permet d'effectuer un contrôle de base du fonctionnement d'un encodeur PC/SC de l'imprimante par la lecture du code ATR.</translation>
    </message>
    <message>
        <source>Before you start, please make sure that:</source>
        <translation>Avant de commencer, assurez-vous que :</translation>
    </message>
    <message>
        <source>1. The PC/SC driver for the encoder is correctly installed on your computer</source>
        <translation>1. Le pilote PC/SC de l'encodeur est correctement installé sur votre ordinateur</translation>
    </message>
    <message>
        <source>2. Your test cards are compatible with the encoder</source>
        <translation>2. Vos cartes de test sont compatibles avec l'encodeur</translation>
    </message>
    <message>
        <source>Only encoders connected via USB can be tested.</source>
        <translation>Seuls les encodeurs connectés en USB peuvent être testés.</translation>
    </message>
</context>
<context>
    <name>EncodSelection</name>
    <message>
        <source>Selecting encoder and card type to check</source>
        <translation>Sélection de l'encodeur et du type de carte à contrôler</translation>
    </message>
    <message>
        <source>Select the encoder you want to check:</source>
        <translation>Sélectionnez l'encodeur à contrôler :</translation>
    </message>
    <message>
        <source>Select the type of card to check:</source>
        <translation>Sélectionnez le type de carte à contrôler :</translation>
    </message>
    <message>
        <source>Contact smart card</source>
        <translation>Carte à puce à contact</translation>
    </message>
    <message>
        <source>Contactless smart card (RFID)</source>
        <translation>Carte à puce sans contact (RFID)</translation>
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
        <translation>Sélectionnez le type de test souhaité</translation>
    </message>
    <message>
        <source>1 test on 1 card</source>
        <translation>1 test sur 1 carte</translation>
    </message>
    <message>
        <source>1 test on 10 cards</source>
        <translation>1 test sur 10 cartes</translation>
    </message>
    <message>
        <source>10 tests on 1 card</source>
        <translation>10 tests sur 1 carte</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCWizard_TestsLbl</source>
        <translation>test(s) sur</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCWizard_CardsLbl</source>
        <translation>carte(s)</translation>
    </message>
    <message>
        <source>Start tests</source>
        <translation>Lancer les tests</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Number of reads OK</source>
        <translation>Nombre de lectures réussies</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCWizard_ReadsFailedLbl</source>
        <translation>Nombre de lectures échouées</translation>
    </message>
    <message>
        <source>Make sure you have loaded a sufficient number of cards into the printer.</source>
        <translation>Assurez-vous d'avoir chargé suffisamment de cartes dans l'imprimante.</translation>
    </message>
</context>
<context>
    <name>EncodingPCSC</name>
    <message>
        <source>Contact / contactless encoding</source>
        <translation>Encodage à contact / sans contact</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCLbl</source>
        <translation>Contrôle PC / SC</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCBtn</source>
        <translation>Lancer l'assistant de contrôle PC/SC</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_Tooltip</source>
        <translation>PC/SC (Personal computer/Smart Card) est une norme d'interopérabilité pour le dialogue entre les ordinateurs et les cartes à puce, disponible dans la plupart des systèmes d'exploitation.</translation>
    </message>
</context>
<context>
    <name>RewriteEraseWizard</name>
    <message>
        <source>Rewrite erasing wizard</source>
        <translation>Assistant d'effacement des cartes réinscriptibles</translation>
    </message>
</context>
<context>
    <name>ErasingRWCards</name>
    <message>
        <source>Rewritable erasing</source>
        <translation>Effacement des cartes réinscriptibles</translation>
    </message>
    <message>
        <source>Number of cards to erase (1-%1)</source>
        <translation>Nombre de cartes à effacer (1-%1)</translation>
    </message>
    <message>
        <source>Start erasing</source>
        <translation>Lancer l'effacement</translation>
    </message>
    <message>
        <source>The rewrite erasing operation is only applied to the front side of the card.
Erasing speed and temperature applied are the ones set in the rewrite settings menu.</source>
        <translation>L'effacement ne s'applique qu'au recto de la carte.
La vitesse et la température d'effacement appliquées sont celles du menu des paramètres Réinscription.</translation>
    </message>
</context>
<context>
    <name>HoloPrintingWizard</name>
    <message>
        <source>QVL2_Manager_Outils_WizardHolo_Title</source>
        <translation>Assistant d'application du vernis holographique</translation>
    </message>
</context>
<context>
    <name>CardsNumberToPrint</name>
    <message>
        <source>QVL2_Manager_Outils_WizardHolo_MenuVarnishHolo</source>
        <translation>Application du vernis holographique</translation>
    </message>
    <message>
        <source>QVL2_Manager_Outils_WizardHolo_MenuVarnishHolo_Text</source>
        <translation>Veuillez définir le nombre de cartes à imprimer (1-99)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Outils_WizardHolo_MenuVarnishHolo_Btn</source>
        <translation>Lancer l'application du vernis holographique</translation>
    </message>
</context>
<context>
    <name>ScanOnlyWizard</name>
    <message>
        <source>Scanning wizard</source>
        <translation>Assistant de numérisation</translation>
    </message>
    <message>
        <source>This wizard will assist you step-by-step to scan a batch of preprinted cards</source>
        <translation>Cet assistant vous guide pas à pas pour numériser un lot de cartes préimprimées</translation>
    </message>
</context>
<context>
    <name>ScanningCards</name>
    <message>
        <source>Scanning operation</source>
        <translation>Numérisation</translation>
    </message>
    <message>
        <source>1. Please, remove the blank cards from the feeder and insert the pre-printed cards to be scanned.</source>
        <translation>1. Veuillez retirer les cartes vierges du chargeur et insérer les cartes préimprimées à numériser.</translation>
    </message>
    <message>
        <source>2. Images will be stored in the following repository:</source>
        <translation>2. Les images seront enregistrées dans le dossier suivant :</translation>
    </message>
    <message>
        <source>3. Please specify the sides of the card to be saved:</source>
        <translation>3. Veuillez indiquer les faces de la carte à enregistrer :</translation>
    </message>
    <message>
        <source>4. Number of cards to scan (from 1 to 99):</source>
        <translation>4. Nombre de cartes à numériser (de 1 à 99) :</translation>
    </message>
    <message>
        <source>Start scanning</source>
        <translation>Lancer la numérisation</translation>
    </message>
    <message>
        <source>Front / Back</source>
        <translation>Recto / Verso</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Recto</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Verso</translation>
    </message>
    <message>
        <source>Please, select a directory for scanned images storage</source>
        <translation>Veuillez sélectionner un dossier pour enregistrer les images numérisées</translation>
    </message>
    <message>
        <source>Scanner image directory error!</source>
        <translation>Erreur du dossier des images numérisées !</translation>
    </message>
    <message>
        <source>The specified directory for scanned images storage does not exist anymore!
Please, enter a valid directory path!</source>
        <translation>Le dossier indiqué pour enregistrer les images numérisées n'existe plus !
Veuillez indiquer un dossier valide !</translation>
    </message>
    <message>
        <source>Feeder empty, please insert cards!</source>
        <translation>Chargeur vide, veuillez insérer des cartes !</translation>
    </message>
    <message>
        <source>There are not enough cards to complete the scanning process!</source>
        <translation>Il n'y a pas assez de cartes pour terminer la numérisation !</translation>
    </message>
</context>
<context>
    <name>ScanOnlyErrorDialogWidget</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>GenericSettingPage</name>
    <message>
        <source>Ribbon</source>
        <translation>Ruban</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Resolution and Speed</source>
        <translation>Résolution et vitesse</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>No transfer areas</source>
        <translation>Zones sans transfert</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Overlay</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Réinscription</translation>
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
        <translation>Magnétique</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sécurité</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>Retransfert</source>
        <translation>Retransfert</translation>
    </message>
</context>
<context>
    <name>CardInputOutput</name>
    <message>
        <source>Card input / output</source>
        <translation>Entrée / sortie des cartes</translation>
    </message>
    <message>
        <source>Card input</source>
        <translation>Entrée des cartes</translation>
    </message>
    <message>
        <source>Card output</source>
        <translation>Sortie des cartes</translation>
    </message>
    <message>
        <source>Card output in error</source>
        <translation>Sortie des cartes en erreur</translation>
    </message>
    <message>
        <source>Unknown configuration</source>
        <translation>Configuration inconnue</translation>
    </message>
    <message>
        <source>Last used configuration</source>
        <translation>Dernière configuration utilisée</translation>
    </message>
    <message>
        <source>Printer feeder</source>
        <translation>Chargeur</translation>
    </message>
    <message>
        <source>Automatic selection of the feeder</source>
        <translation>Sélection automatique</translation>
    </message>
    <message>
        <source>Manual insertion</source>
        <translation>Insertion manuelle</translation>
    </message>
    <message>
        <source>Output hopper</source>
        <translation>Réceptacle de sortie</translation>
    </message>
    <message>
        <source>Bezel</source>
        <translation>Façade</translation>
    </message>
    <message>
        <source>Reject box</source>
        <translation>Bac de rejet</translation>
    </message>
    <message>
        <source>Manual ejection</source>
        <translation>Éjection manuelle</translation>
    </message>
    <message>
        <source>Lower reject slot</source>
        <translation>Fente de rejet inférieure</translation>
    </message>
    <message>
        <source>Front side (F)</source>
        <translation>Recto (F)</translation>
    </message>
    <message>
        <source>Rear side (R)</source>
        <translation>Verso (R)</translation>
    </message>
    <message>
        <source>Last printed side</source>
        <translation>Dernière face imprimée</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Recto</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Verso</translation>
    </message>
    <message>
        <source>Card output side to show</source>
        <translation>Face à présenter en sortie de carte</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Card_SpecificEjectionMode_Lbl</source>
        <translation>Activer le mode d'éjection spécifique aux cartes fines (+/- 10 mil)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Card_SpecificEjectionMode_Tooltip</source>
        <translation>Cette option active un mode d'éjection spécifique qui facilite l'éjection des cartes fines (épaisseur +/- 10 mil) dans le réceptacle de sortie de l'imprimante.</translation>
    </message>
</context>
<context>
    <name>CardSize</name>
    <message>
        <source>JVRS2_Manager_PrinterSettings_Printing_Card_CardOptionsTitle</source>
        <translation>Options de carte</translation>
    </message>
    <message>
        <source>JVRS2_Manager_PrinterSettings_Printing_Card_CardFormatLbl</source>
        <translation>Format de carte</translation>
    </message>
    <message>
        <source>JVRS2_Manager_PrinterSettings_Printing_Card_CardFormatTooltip</source>
        <translation>Lors d'une impression avec les logiciels Jarvo Shelvo ou Jarvo Visten, le format de carte n'est pas pris en compte par le pilote d'impression. Il s'applique aux impressions depuis une application tierce.</translation>
    </message>
</context>
<context>
    <name>PrintingOptions</name>
    <message>
        <source>Printing options</source>
        <translation>Options d'impression</translation>
    </message>
    <message>
        <source>Card orientation</source>
        <translation>Orientation de la carte</translation>
    </message>
    <message>
        <source>180 degrees card rotation</source>
        <translation>Rotation de la carte à 180 degrés</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Recto</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Verso</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Apply on front side</source>
        <translation>Appliquer au recto</translation>
    </message>
    <message>
        <source>Apply on back side</source>
        <translation>Appliquer au verso</translation>
    </message>
</context>
<context>
    <name>PrinterStandbyMode</name>
    <message>
        <source>Standby mode</source>
        <translation>Mode veille</translation>
    </message>
    <message>
        <source>Printer standby mode</source>
        <translation>Mode veille de l'imprimante</translation>
    </message>
    <message>
        <source>Printer sleep mode</source>
        <translation>Mode sommeil de l'imprimante</translation>
    </message>
    <message>
        <source>Enable standby mode</source>
        <translation>Activer le mode veille</translation>
    </message>
    <message>
        <source>Enable sleep mode</source>
        <translation>Activer le mode sommeil</translation>
    </message>
    <message>
        <source>after</source>
        <translation>après</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>This mode keeps the printer active in low-power mode and automatically restarts it for the next print job.</source>
        <translation>Ce mode maintient l'imprimante active en basse consommation et la redémarre automatiquement pour la prochaine impression.</translation>
    </message>
    <message>
        <source>This mode considerably reduces the printer's energy consumption. For the next print job, press the printer's ON/OFF button to restart it.</source>
        <translation>Ce mode réduit considérablement la consommation d'énergie de l'imprimante. Pour la prochaine impression, appuyez sur le bouton marche/arrêt de l'imprimante pour la redémarrer.</translation>
    </message>
</context>
<context>
    <name>PrinterPage</name>
    <message>
        <source>The printer's sleep mode only starts when the software is closed.</source>
        <translation>Le mode sommeil de l'imprimante ne démarre qu'une fois le logiciel fermé.</translation>
    </message>
</context>
<context>
    <name>IpSettings</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_Lbl</source>
        <translation>Paramètres IP</translation>
    </message>
    <message>
        <source>KVD2_Manager_Wizard_Network_IPAdressingType_Lbl</source>
        <translation>Type d'adressage IP</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_DHCPLbl</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_StaticIPLbl</source>
        <translation>IP statique</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_IPAdressLbl</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_SubnetmaskLbl</source>
        <translation>Masque de sous-réseau</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_GatewayLbl</source>
        <translation>Passerelle</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_ApplyConfiguration</source>
        <translation>Appliquer la configuration réseau</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_RefreshConfiguration</source>
        <translation>Actualiser la configuration réseau</translation>
    </message>
</context>
<context>
    <name>NetworkInfoWidget</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_MACAddressLbl</source>
        <translation>Adresse MAC</translation>
    </message>
</context>
<context>
    <name>NetworkWizardLink</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WizardWidget_Lbl</source>
        <translation>Assistant réseau</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WizardLbl</source>
        <translation>Assistant d'installation réseau</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WizardBtn</source>
        <translation>Lancer l'assistant</translation>
    </message>
</context>
<context>
    <name>FrontBackOptions</name>
    <message>
        <source>Front / Back options</source>
        <translation>Options recto / verso</translation>
    </message>
    <message>
        <source>Front / Back printing</source>
        <translation>Impression recto / verso</translation>
    </message>
    <message>
        <source>Enable dual side printing (Front / Back printing)</source>
        <translation>Activer l'impression double face (impression recto / verso)</translation>
    </message>
    <message>
        <source>Front / Back combination</source>
        <translation>Combinaison recto / verso</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Recto</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Verso</translation>
    </message>
</context>
<context>
    <name>ScannedImageSettings</name>
    <message>
        <source>Image settings</source>
        <translation>Paramètres des images</translation>
    </message>
    <message>
        <source>Image resolution</source>
        <translation>Résolution des images</translation>
    </message>
    <message>
        <source>Image format</source>
        <translation>Format des images</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Mode couleur</translation>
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
        <translation>Niveaux de gris</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
</context>
<context>
    <name>ScannerSettings</name>
    <message>
        <source>Scanner settings</source>
        <translation>Paramètres du scanner</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Longueur</translation>
    </message>
</context>
<context>
    <name>RibbonsDisplayer</name>
    <message>
        <source>Ribbons information</source>
        <translation>Informations sur les rubans</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>Ruban</translation>
    </message>
    <message>
        <source>Retransfer film</source>
        <translation>Film de retransfert</translation>
    </message>
    <message>
        <source>(Front: %1 / Back: %2)</source>
        <translation>(Recto : %1 / Verso : %2)</translation>
    </message>
    <message>
        <source>(Front: %1)</source>
        <translation>(Recto : %1)</translation>
    </message>
</context>
<context>
    <name>ResolutionPrintSpeed</name>
    <message>
        <source>Image resolution and optimization</source>
        <translation>Résolution et optimisation de l'image</translation>
    </message>
    <message>
        <source>Printing resolution</source>
        <translation>Résolution d'impression</translation>
    </message>
    <message>
        <source>Pre-smoothing</source>
        <translation>Pré-lissage</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Lissage</translation>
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
        <translation>Avancé</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Defines the required printing resolution.
A high resolution provides superior printing quality but can slow down printing speed.</source>
        <translation>Définit la résolution d'impression souhaitée.
Une résolution élevée offre une meilleure qualité d'impression mais peut ralentir la vitesse d'impression.</translation>
    </message>
    <message>
        <source>Note: 1200 dpi is only available for monochrome printing.</source>
        <translation>Remarque : 1200 dpi n'est disponible que pour l'impression monochrome.</translation>
    </message>
    <message>
        <source>Applies pre-processing to the image (before extracting black dots) to improve image sharpness:</source>
        <translation>Applique un prétraitement à l'image (avant l'extraction des points noirs) pour améliorer sa netteté :</translation>
    </message>
    <message>
        <source>- Standard: Pre-processing applied once.</source>
        <translation>- Standard : prétraitement appliqué une fois.</translation>
    </message>
    <message>
        <source>- None: No pre-processing applied.</source>
        <translation>- Aucun : aucun prétraitement appliqué.</translation>
    </message>
    <message>
        <source>- Advanced: Pre-processing applied twice to optimise visual results.</source>
        <translation>- Avancé : prétraitement appliqué deux fois pour optimiser le rendu visuel.</translation>
    </message>
    <message>
        <source>Applies processing to the image (after extracting black dots) to improve image sharpness:</source>
        <translation>Applique un traitement à l'image (après l'extraction des points noirs) pour améliorer sa netteté :</translation>
    </message>
    <message>
        <source>- Standard: Processing applied once.</source>
        <translation>- Standard : traitement appliqué une fois.</translation>
    </message>
    <message>
        <source>- None: No processing applied.</source>
        <translation>- Aucun : aucun traitement appliqué.</translation>
    </message>
    <message>
        <source>- Advanced: Processing applied twice to optimise visual rendering.</source>
        <translation>- Avancé : traitement appliqué deux fois pour optimiser le rendu visuel.</translation>
    </message>
</context>
<context>
    <name>OptimizationPage</name>
    <message>
        <source>The automatic card pre-loading option can be only activated if the "Card output" option in the "Card" menu is set to "Reject box".</source>
        <translation>L'option de préchargement automatique des cartes ne peut être activée que si l'option « Sortie des cartes » du menu « Carte » est réglée sur « Bac de rejet ».</translation>
    </message>
</context>
<context>
    <name>RibbonInformation</name>
    <message>
        <source>Ribbon information</source>
        <translation>Informations sur le ruban</translation>
    </message>
    <message>
        <source>Ribbon selection</source>
        <translation>Sélection du ruban</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuelle</translation>
    </message>
    <message>
        <source>Ribbon choice</source>
        <translation>Choix du ruban</translation>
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
        <translation>Capacité restante</translation>
    </message>
    <message>
        <source>Ribbon automatically detected by the printer</source>
        <translation>Ruban détecté automatiquement par l'imprimante</translation>
    </message>
    <message>
        <source>Ribbon defined manually by the user</source>
        <translation>Ruban défini manuellement par l'utilisateur</translation>
    </message>
    <message>
        <source>Ribbon not detected</source>
        <translation>Ruban non détecté</translation>
    </message>
</context>
<context>
    <name>RibbonSynchronization</name>
    <message>
        <source>Ribbon synchronization</source>
        <translation>Synchronisation du ruban</translation>
    </message>
    <message>
        <source>Automatic ribbon synchronization</source>
        <translation>Synchronisation automatique du ruban</translation>
    </message>
    <message>
        <source>Disabling automatic ribbon synchronization can affect and deteriorate printing quality. However, you can reactivate the automatic sychronization of the ribbon at any time.</source>
        <translation>La désactivation de la synchronisation automatique du ruban peut altérer et dégrader la qualité d'impression. Vous pouvez cependant réactiver la synchronisation automatique du ruban à tout moment.</translation>
    </message>
</context>
<context>
    <name>WiFiConfig</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiCfg_Lbl</source>
        <translation>Configuration Wi-Fi</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiFrecuency_Lbl</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiSecurity_Lbl</source>
        <translation>Sécurité</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiMode_Lbl</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiCanal_Lbl</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiMode_AdHocLbl</source>
        <translation>Ad hoc</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiMode_AccessPointLbl</source>
        <translation>Point d'accès</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiOn_Lbl</source>
        <translation>Wi-Fi activé</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiOff_Lbl</source>
        <translation>Wi-Fi désactivé</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_ApplyWiFi</source>
        <translation>Appliquer la configuration Wi-Fi</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_RefreshWiFi</source>
        <translation>Actualiser la configuration Wi-Fi</translation>
    </message>
</context>
<context>
    <name>NetworkPage</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_PanelLbl%1</source>
        <translation>Dans le cas d'une installation réseau avec plusieurs postes de travail connectés à l'imprimante, il est recommandé d'installer %1 en mode minimal.</translation>
    </message>
</context>
<context>
    <name>DigitalScrambling</name>
    <message>
        <source>Data used for printing (Digital Erasing)</source>
        <translation>Données utilisées pour l'impression (effacement numérique)</translation>
    </message>
    <message>
        <source>Erase the data used for the printing job</source>
        <translation>Effacer les données utilisées pour la tâche d'impression</translation>
    </message>
    <message>
        <source>Erases the data used for the print job to make sure it cannot be restored or reused.</source>
        <translation>Efface les données utilisées pour la tâche d'impression afin qu'elles ne puissent être ni restaurées ni réutilisées.</translation>
    </message>
</context>
<context>
    <name>LisquelSecurity</name>
    <message>
        <source>Data printed on the ribbon (Lisquel)</source>
        <translation>Données imprimées sur le ruban (Lisquel)</translation>
    </message>
    <message>
        <source>Hide the data printed on the ribbon</source>
        <translation>Masquer les données imprimées sur le ruban</translation>
    </message>
    <message>
        <source>Masks the data printed on the used ribbon to make it unreadable and unusable.</source>
        <translation>Masque les données imprimées sur le ruban usagé pour les rendre illisibles et inutilisables.</translation>
    </message>
</context>
<context>
    <name>ResolutionControlWidget</name>
    <message>
        <source>Current resolution not compatible with Lisquel</source>
        <translation>Résolution actuelle incompatible avec Lisquel</translation>
    </message>
    <message>
        <source>Please note that the Lisquel feature is only compatible for 300 dpi resolution.
Activating the feature will switch the system to 300 dpi resolution.
Would you like to continue ? </source>
        <translation>Veuillez noter que la fonction Lisquel n'est compatible qu'avec une résolution de 300 dpi.
L'activation de la fonction fera passer le système en résolution 300 dpi.
Voulez-vous continuer ? </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>MonochromeAdjustment</name>
    <message>
        <source>Monochrome hues</source>
        <translation>Nuances monochromes</translation>
    </message>
    <message>
        <source>Colour design printing with monochrome ribbons: Applies a treatment that converts the colours of the image into monochrome and white shades to nuance the image's visual rendering.</source>
        <translation>Impression de visuels couleur avec des rubans monochromes : applique un traitement qui convertit les couleurs de l'image en nuances monochromes et blanches pour nuancer le rendu visuel de l'image.</translation>
    </message>
    <message>
        <source>Monochrome and white</source>
        <translation>Monochrome et blanc</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Niveaux de gris</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Tramage</translation>
    </message>
    <message>
        <source>Clustered dithering</source>
        <translation>Tramage groupé</translation>
    </message>
    <message>
        <source>Black resin adjustment</source>
        <translation>Réglage de la résine noire</translation>
    </message>
    <message>
        <source>Printing threshold of a printable point</source>
        <translation>Seuil d'impression d'un point imprimable</translation>
    </message>
</context>
<context>
    <name>ShortPanels</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Printing_Colors_ShortPanelSettingsTitle</source>
        <translation>Paramètres des panneaux courts</translation>
    </message>
    <message>
        <source>Short panels application mode</source>
        <translation>Mode d'application des panneaux courts</translation>
    </message>
    <message>
        <source>Defines the application of colour panels:
- Automatic: Used to print as soon as a coloured dot is detected, even if it is not visible to the naked eye.
- Custom: Used to print from a user-defined starting dot.
- Disabled: Used to print from the start of the card.</source>
        <translation>Définit l'application des panneaux couleur :
- Automatique : permet d'imprimer dès qu'un point coloré est détecté, même s'il n'est pas visible à l'œil nu.
- Personnalisé : permet d'imprimer à partir d'un point de départ défini par l'utilisateur.
- Désactivé : permet d'imprimer depuis le début de la carte.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>First color dot</source>
        <translation>Premier point de couleur</translation>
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
        <translation>Optimisation de l'impression UV</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisationToggle_Lbl</source>
        <translation>Optimiser l'impression UV en utilisant 2 films de retransfert séparés</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisationToggle_Tooltip</source>
        <translation>Cette option offre une meilleure qualité d'impression UV (UV plus intense) mais consomme plus de film de retransfert (1 film de retransfert est dédié à l'impression du panneau F).</translation>
    </message>
</context>
<context>
    <name>ButtonDiagWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_BottomFanTitle</source>
        <translation>Ventilateur inférieur</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_CardTransportBtn</source>
        <translation>Transport des cartes</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_CardsFeederBtn</source>
        <translation>Chargeur de cartes</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_FlipOverBtn</source>
        <translation>Retournement</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_FlipOverRollersBtn</source>
        <translation>Rouleaux de retournement</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_FanBtn</source>
        <translation>Ventilateur</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_PrintheadFanBtn</source>
        <translation>Ventilateur de la tête d'impression</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_HeatRollerBtn</source>
        <translation>Montée et descente du rouleau chauffant</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_HeaterFanTitle</source>
        <translation>Ventilateur du chauffage</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_ManualFeederBtn</source>
        <translation>Chargeur manuel</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_MediumFanBtn</source>
        <translation>Ventilateurs intermédiaires</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_RibbonRotationBrakeTitle</source>
        <translation>Frein de rotation du film</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_RotationRibbonBtn</source>
        <translation>Rotation du ruban</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_RibbonRotationPullTitle</source>
        <translation>Traction de rotation du film</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_TopFanTitle</source>
        <translation>Ventilateur supérieur</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_UpAndDownBtn</source>
        <translation>Montée et descente de la tête d'impression</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_AllSensorsBtn</source>
        <translation>Tous les capteurs</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_BlackMarkTitle</source>
        <translation>Marque noire</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_UpAndDownBtn</source>
        <translation>Montée et descente</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_CardExitTitle</source>
        <translation>Sortie de carte</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_CardsFeederBtn</source>
        <translation>Chargeur de cartes</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_FlipCardExitTitle</source>
        <translation>Sortie de carte avec retournement</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_CardTransportBtn</source>
        <translation>Transport des cartes</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_ClearTransportBtn</source>
        <translation>Transport du film transparent</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_ColorBtn</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_ContactPositionBtn</source>
        <translation>Position de la station à contact</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_CoverBtn</source>
        <translation>Capot</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_FeederOpenBtn</source>
        <translation>Chargeur ouvert</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_FeederPositionBtn</source>
        <translation>Position du chargeur</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_FlipOverBtn</source>
        <translation>Retournement</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_FullHopperBtn</source>
        <translation>Réceptacle plein</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_LockBtn</source>
        <translation>Clé de verrouillage</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_LowCardBtn</source>
        <translation>Niveau bas du chargeur</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_MagPositionBtn</source>
        <translation>Position de la tête magnétique</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_ManualFeederBtn</source>
        <translation>Chargeur manuel</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_RejectBoxBtn</source>
        <translation>Bac de rejet</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_RotationRibbonBtn</source>
        <translation>Rotation du ruban</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransportTitle</source>
        <translation>Transport des cartes</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransport_RunBtn</source>
        <translation>Lancer le test</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsDialogWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CloseCover_ModalText</source>
        <translation>Veuillez fermer le capot de l'imprimante avant de lancer le test.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RemoveCard_ModalText</source>
        <translation>Veuillez retirer les cartes du chargeur de l'imprimante et fermer le capot de l'imprimante avant de lancer le test.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_CloseLateralDoor_ModalText</source>
        <translation>Veuillez fermer la porte latérale du module de lamination avant de lancer le test.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_RemoveFilmModalText</source>
        <translation>Veuillez retirer le film de lamination et fermer le capot du module de lamination avant de lancer le test.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RemoveRibbon_ModalText</source>
        <translation>Veuillez retirer le ruban et fermer le capot de l'imprimante avant de lancer le test.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_FeedFeeder_ModalText</source>
        <translation>Veuillez insérer des cartes dans le chargeur de l'imprimante et fermer le capot de l'imprimante avant de lancer le test.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RemoveCardW47_ModalText</source>
        <translation>Pour exécuter correctement le test, veuillez :
1. Commencer avec des cartes dans le chargeur de l'imprimante.
2. Attendre que le voyant clignote avant de retirer les cartes du chargeur de l'imprimante.
3. Attendre que le voyant clignote de nouveau pour remettre les cartes dans le chargeur de l'imprimante.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_InsertClear_ModalText</source>
        <translation>Veuillez insérer une cassette avec un film de retransfert dans l'imprimante avant de lancer le test.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_InsertColorRibbon_ModalText</source>
        <translation>Veuillez vérifier qu'un ruban couleur est présent dans l'imprimante et fermer le capot de l'imprimante avant de lancer le test.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_OpenCoverW47_ModalText</source>
        <translation>Pour exécuter correctement le test, veuillez :
1. Commencer par fermer le capot de l'imprimante.
2. Attendre que le voyant clignote avant d'ouvrir le capot de l'imprimante.
3. Attendre que le voyant clignote de nouveau pour fermer le capot de l'imprimante.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_OpenCover_ModalText</source>
        <translation>Veuillez ouvrir le capot de l'imprimante avant de lancer le test.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RemoveHopperCard_ModalText</source>
        <translation>Veuillez retirer les cartes du réceptacle avant de lancer le test.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_OpenCoverModalText</source>
        <translation>Veuillez ouvrir et fermer le capot du module de lamination avant de lancer le test.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_FeedFeeder_MinCardNumber_ModalText</source>
        <translation>Veuillez insérer 30 cartes (PVC 30 MIL) dans le chargeur de l'imprimante et fermer le capot de l'imprimante avant de lancer le test.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RejectBox_ModalText</source>
        <translation>Veuillez insérer 15 cartes dans le bac de rejet avant de lancer le test.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_InsertRibbon_ModalText</source>
        <translation>Veuillez vérifier qu'un ruban est présent dans l'imprimante et fermer le capot de l'imprimante avant de lancer le test.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransport_ModalText</source>
        <translation>Veuillez vous assurer qu'il y a suffisamment de cartes dans le chargeur avant de lancer le test</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransportIfLaminator_ModalText</source>
        <translation>Si un module de lamination est associé, veuillez fermer la porte latérale du module de lamination avant de lancer le test.</translation>
    </message>
</context>
<context>
    <name>CardTransportation</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransportTitle</source>
        <translation>Transport des cartes</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransport_SpinBoxLbl</source>
        <translation>Nombre de cartes à insérer</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransport_ToggleLbl</source>
        <translation>Test avec retournement</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_MotorsTitle</source>
        <translation>Moteurs</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_SensorsTitle</source>
        <translation>Réglages des capteurs</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_PrinterStatusResetBtn</source>
        <translation>Réinitialisation de l'état de l'imprimante</translation>
    </message>
</context>
<context>
    <name>PowerSupplyWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_PowerSupplyTitle</source>
        <translation>Alimentation</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_PowerSupply_VoltageLbl</source>
        <translation>Tension</translation>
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
        <translation>Sélection du fichier PRN :</translation>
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
        <translation>Voir l'image complète</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_ViewSplittedImageLbl</source>
        <translation>Voir l'image par panneau</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_SaveImageLbl</source>
        <translation>Enregistrer l'image</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_SaveSelectedImageLbl</source>
        <translation>Enregistrer l'image sélectionnée</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_SaveAllImageLbl</source>
        <translation>Enregistrer toutes les images</translation>
    </message>
</context>
<context>
    <name>PrnRadioButton</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_ColorYMCLbl</source>
        <translation>Couleur (YMC)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_BlackLbl</source>
        <translation>Noir (K)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_Overlay1stPanelLbl</source>
        <translation>Overlay - 1er panneau (O)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_Overlay2ndPanelLbl</source>
        <translation>Overlay - 2e panneau (O)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_UVLbl</source>
        <translation>UV (F)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_NoTransferAreasLbl</source>
        <translation>Zones sans transfert (I)</translation>
    </message>
</context>
<context>
    <name>OffsetSpinBox</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_StartPositionX_SpinBoxLbl</source>
        <translation>Position de début d'impression</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_StartPositionY_SpinBoxLbl</source>
        <translation>Position de début d'impression</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_NbrHorizontalLines_SpinBoxLbl</source>
        <translation>Nombre de lignes horizontales</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_NbrVerticalLines_SpinBoxLbl</source>
        <translation>Nombre de lignes verticales</translation>
    </message>
</context>
<context>
    <name>PrintTestsCard</name>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCardsTitle</source>
        <translation>Cartes de test</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_GraphicalTestCardLbl</source>
        <translation>Carte de test graphique</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_TechnicalTestCardLbl</source>
        <translation>Carte de test technique</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_PrintBtn</source>
        <translation>Imprimer</translation>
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
        <translation>Modèles à appliquer pour les zones épargnées</translation>
    </message>
    <message>
        <source>Customization of the areas to be spared for overlay application</source>
        <translation>Personnalisation des zones à épargner lors de l'application de l'overlay</translation>
    </message>
    <message>
        <source>Definition of no-transfer areas</source>
        <translation>Définition des zones sans transfert</translation>
    </message>
    <message>
        <source>Customization of no transfer areas</source>
        <translation>Personnalisation des zones sans transfert</translation>
    </message>
    <message>
        <source>No areas</source>
        <translation>Aucune zone</translation>
    </message>
    <message>
        <source>Magnetic band</source>
        <translation>Bande magnétique</translation>
    </message>
    <message>
        <source>Smart card (AFNOR)</source>
        <translation>Carte à puce (AFNOR)</translation>
    </message>
    <message>
        <source>Smart card (ISO)</source>
        <translation>Carte à puce (ISO)</translation>
    </message>
    <message>
        <source>Custom areas</source>
        <translation>Zones personnalisées</translation>
    </message>
</context>
<context>
    <name>NoTransferAreas</name>
    <message>
        <source>No transfer areas</source>
        <translation>Zones sans transfert</translation>
    </message>
</context>
<context>
    <name>FilmInformation</name>
    <message>
        <source>Retransfer film information</source>
        <translation>Informations sur le film de retransfert</translation>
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
        <translation>Capacité restante</translation>
    </message>
    <message>
        <source>Film not detected</source>
        <translation>Film non détecté</translation>
    </message>
</context>
<context>
    <name>RetransferHeating</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Retransfer_RetransferOptimization</source>
        <translation>Optimisation du retransfert</translation>
    </message>
    <message>
        <source>Hold-to-heat time before standby</source>
        <translation>Durée de maintien en chauffe du retransfert avant la veille</translation>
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
        <translation>Double application du film de retransfert</translation>
    </message>
    <message>
        <source>This option allows to apply 2 retransfer films to increase the card's durability, but consumes more retransfer films (option available depending on ribbon types used).</source>
        <translation>Cette option permet d'appliquer 2 films de retransfert pour augmenter la durabilité de la carte, mais consomme davantage de film de retransfert (option disponible selon les types de rubans utilisés).</translation>
    </message>
    <message>
        <source>Apply 2 retransfer films to the card to increase durability</source>
        <translation>Appliquer 2 films de retransfert sur la carte pour augmenter sa durabilité</translation>
    </message>
</context>
<context>
    <name>RetransfertSettings</name>
    <message>
        <source>Card type &amp; retransfer configuration</source>
        <translation>Type de carte et configuration du retransfert</translation>
    </message>
    <message>
        <source>Card type</source>
        <translation>Type de carte</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Vitesse (recto)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Vitesse (verso)</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Save as new configuration ...</source>
        <translation>Enregistrer comme nouvelle configuration…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>EmptyOkCancelButton</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>RTCustomNameEdit</name>
    <message>
        <source>Card type</source>
        <translation>Type de carte</translation>
    </message>
    <message>
        <source>Invalid Name</source>
        <translation>Nom non valide</translation>
    </message>
</context>
<context>
    <name>ConfirmDeleteCustomRT</name>
    <message>
        <source>Confirm custom card type deletion?</source>
        <translation>Confirmer la suppression du type de carte personnalisé ?</translation>
    </message>
</context>
<context>
    <name>RTCustomProfilsMax</name>
    <message>
        <source>The maximum number of custom profiles has been reached. Please delete or modify an existing profile.</source>
        <translation>Le nombre maximal de profils personnalisés est atteint. Veuillez supprimer ou modifier un profil existant.</translation>
    </message>
</context>
<context>
    <name>RewritePrintingMode</name>
    <message>
        <source>Rewrite printing mode</source>
        <translation>Mode de réinscription</translation>
    </message>
    <message>
        <source>Write only</source>
        <translation>Écriture seule</translation>
    </message>
    <message>
        <source>Erase/Write</source>
        <translation>Effacement/Écriture</translation>
    </message>
</context>
<context>
    <name>RewriteSpeedTemp</name>
    <message>
        <source>Speed and temperature</source>
        <translation>Vitesse et température</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impression</translation>
    </message>
    <message>
        <source>Erasure</source>
        <translation>Effacement</translation>
    </message>
</context>
<context>
    <name>RewritableAreas</name>
    <message>
        <source>Rewritable areas</source>
        <translation>Zones réinscriptibles</translation>
    </message>
    <message>
        <source>Rewritable areas choice</source>
        <translation>Choix des zones réinscriptibles</translation>
    </message>
    <message>
        <source>Entire surface</source>
        <translation>Surface entière</translation>
    </message>
    <message>
        <source>Customized areas</source>
        <translation>Zones personnalisées</translation>
    </message>
    <message>
        <source>Customized rewritable areas</source>
        <translation>Zones réinscriptibles personnalisées</translation>
    </message>
</context>
<context>
    <name>LaminationInfo</name>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>Ruban</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Overlay</translation>
    </message>
    <message>
        <source>Lamination film</source>
        <translation>Film de lamination</translation>
    </message>
    <message>
        <source>Apply the first patch on the front side</source>
        <translation>Appliquer le premier patch sur le recto</translation>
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
        <translation>Liens vers les autres fonctions du module de lamination</translation>
    </message>
    <message>
        <source>Cleaning wizard</source>
        <translation>Assistant de nettoyage</translation>
    </message>
    <message>
        <source>Laminating wizard only</source>
        <translation>Assistant de lamination seule</translation>
    </message>
    <message>
        <source>Firmware update wizard</source>
        <translation>Assistant de mise à jour du firmware</translation>
    </message>
</context>
<context>
    <name>LaminationParameters</name>
    <message>
        <source>Lamination parameters</source>
        <translation>Paramètres du module de lamination</translation>
    </message>
    <message>
        <source>Film position</source>
        <translation>Position du film</translation>
    </message>
    <message>
        <source>Parallel mode</source>
        <translation>Mode parallèle</translation>
    </message>
    <message>
        <source>Parallel mode can be used when a printer and a lamination module are connected to each other. A new card is printed as soon as the previous one is fed into the lamination module, optimising production, particularly when printing card batches.</source>
        <translation>Le mode parallèle peut être utilisé lorsqu'une imprimante et un module de lamination sont reliés l'un à l'autre. Une nouvelle carte est imprimée dès que la précédente entre dans le module de lamination, ce qui optimise la production, en particulier lors de l'impression de lots de cartes.</translation>
    </message>
    <message>
        <source>Enable parallel mode</source>
        <translation>Activer le mode parallèle</translation>
    </message>
</context>
<context>
    <name>LaminationSettings</name>
    <message>
        <source>Lamination settings</source>
        <translation>Paramètres de lamination</translation>
    </message>
    <message>
        <source>Card type</source>
        <translation>Type de carte</translation>
    </message>
    <message>
        <source>Lamination mode</source>
        <translation>Mode de lamination</translation>
    </message>
    <message>
        <source>Save as new configuration ...</source>
        <translation>Enregistrer comme nouvelle configuration…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Speed and temperature</source>
        <translation>Vitesse et température</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Recto</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Verso</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>No lamination</source>
        <translation>Pas de lamination</translation>
    </message>
    <message>
        <source>Front side lamination</source>
        <translation>Lamination recto</translation>
    </message>
    <message>
        <source>Front side lamination + flip</source>
        <translation>Lamination recto + retournement</translation>
    </message>
    <message>
        <source>Back side lamination</source>
        <translation>Lamination verso</translation>
    </message>
    <message>
        <source>Back side lamination + flip</source>
        <translation>Lamination verso + retournement</translation>
    </message>
    <message>
        <source>Front side + back side lamination</source>
        <translation>Lamination recto + verso</translation>
    </message>
    <message>
        <source>Back side + front side lamination</source>
        <translation>Lamination verso + recto</translation>
    </message>
</context>
<context>
    <name>LaminationEdit</name>
    <message>
        <source>Card type</source>
        <translation>Type de carte</translation>
    </message>
</context>
<context>
    <name>OverlayContrast</name>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Overlay contrast</source>
        <translation>Contraste de l'overlay</translation>
    </message>
</context>
<context>
    <name>OverlayApplication</name>
    <message>
        <source>Overlay application</source>
        <translation>Application de l'overlay</translation>
    </message>
    <message>
        <source>Overlay application areas and/or effects to be applied</source>
        <translation>Zones d'application de l'overlay et/ou effets à appliquer</translation>
    </message>
    <message>
        <source>No overlay</source>
        <translation>Pas d'overlay</translation>
    </message>
    <message>
        <source>Entire surface</source>
        <translation>Surface entière</translation>
    </message>
    <message>
        <source>Areas to be spared</source>
        <translation>Zones à épargner</translation>
    </message>
    <message>
        <source>UV effect</source>
        <translation>Effet UV</translation>
    </message>
    <message>
        <source>Defines the application of the overlay (protective layer) to the card:</source>
        <translation>Définit l'application de l'overlay (couche de protection) sur la carte :</translation>
    </message>
    <message>
        <source>- No overlay: No protective overlay is applied to the card (faster card wear).</source>
        <translation>- Pas d'overlay : aucun overlay de protection n'est appliqué sur la carte (usure plus rapide de la carte).</translation>
    </message>
    <message>
        <source>- Entire surface: Overlay applied to the entire surface of the card.</source>
        <translation>- Surface entière : overlay appliqué sur toute la surface de la carte.</translation>
    </message>
    <message>
        <source>- Areas to be spared: Overlay applied to the card, except on areas to be spared.</source>
        <translation>- Zones à épargner : overlay appliqué sur la carte, sauf sur les zones à épargner.</translation>
    </message>
    <message>
        <source>- UV effect: Overlay applied to the card, except on areas defined to produce a UV effect.</source>
        <translation>- Effet UV : overlay appliqué sur la carte, sauf sur les zones définies pour produire un effet UV.</translation>
    </message>
</context>
<context>
    <name>MagTrackSettings</name>
    <message>
        <source>Tracks settings</source>
        <translation>Paramètres des pistes</translation>
    </message>
    <message>
        <source>Automatic detection of encoding formats</source>
        <translation>Détection automatique des formats d'encodage</translation>
    </message>
    <message>
        <source>Track 1</source>
        <translation>Piste 1</translation>
    </message>
    <message>
        <source>Track 2</source>
        <translation>Piste 2</translation>
    </message>
    <message>
        <source>Track 3</source>
        <translation>Piste 3</translation>
    </message>
</context>
<context>
    <name>Coercivity</name>
    <message>
        <source>Coercivity</source>
        <translation>Coercivité</translation>
    </message>
    <message>
        <source>Last used configuration</source>
        <translation>Dernière configuration utilisée</translation>
    </message>
    <message>
        <source>LoCo (Low Coercivity)</source>
        <translation>LoCo (basse coercivité)</translation>
    </message>
    <message>
        <source>HiCo (High Coercivity)</source>
        <translation>HiCo (haute coercivité)</translation>
    </message>
</context>
<context>
    <name>ReadWriteToolPanel</name>
    <message>
        <source>This wizard allows to erase rewritable cards (Rewrite) in order for example to perform tests or erase a batch of rewritable cards. The settings used by the wizard are those defined in the Rewrite settings menu.</source>
        <translation>Cet assistant permet d'effacer des cartes réinscriptibles, par exemple pour effectuer des tests ou effacer un lot de cartes réinscriptibles. Les paramètres utilisés par l'assistant sont ceux définis dans le menu des paramètres Réinscription.</translation>
    </message>
    <message>
        <source>Start the Rewrite erasing wizard</source>
        <translation>Lancer l'assistant d'effacement des cartes réinscriptibles</translation>
    </message>
</context>
<context>
    <name>LaminationToolPanel</name>
    <message>
        <source>This wizard allows to laminate cards without printing them (in order for example to perform tests or print a batch of pre-printed cards). The settings used by the wizard are those defined in the lamination settings menu.</source>
        <translation>Cet assistant permet de laminer des cartes sans les imprimer (par exemple pour effectuer des tests ou traiter un lot de cartes préimprimées). Les paramètres utilisés par l'assistant sont ceux définis dans le menu des paramètres de lamination.</translation>
    </message>
    <message>
        <source>Start the lamination-only wizard</source>
        <translation>Lancer l'assistant de lamination seule</translation>
    </message>
</context>
<context>
    <name>ScanOnlyToolPanel</name>
    <message>
        <source>This wizard allows you to scan pre-printed cards, for example to scan and save images from a batch of pre-printed cards. By default, the settings used by the wizard are those defined in the scanner settings menu</source>
        <translation>Cet assistant vous permet de numériser des cartes préimprimées, par exemple pour numériser et enregistrer les images d'un lot de cartes préimprimées. Par défaut, les paramètres utilisés par l'assistant sont ceux définis dans le menu des paramètres du scanner</translation>
    </message>
    <message>
        <source>Start the scanning wizard</source>
        <translation>Lancer l'assistant de numérisation</translation>
    </message>
</context>
<context>
    <name>HoloToolPanel</name>
    <message>
        <source>QVL2_Manager_Tools_WizardHoloLaunch_Text</source>
        <translation>Cet assistant permet d'ajouter des hologrammes à un lot de cartes préimprimées en appliquant un vernis sur la carte (sans utiliser de module de lamination).
Cela protège la carte contre toute tentative de contrefaçon en y intégrant des éléments de sécurité.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tools_WizardHoloLaunch_Button</source>
        <translation>Lancer l'assistant d'impression holographique</translation>
    </message>
</context>
<context>
    <name>LaminationPage</name>
    <message>
        <source>Lamination module 1</source>
        <translation>Module de lamination 1</translation>
    </message>
    <message>
        <source>Lamination module 2</source>
        <translation>Module de lamination 2</translation>
    </message>
</context>
<context>
    <name>AutomaticUpdateDialogWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Installer</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>Mises à jour logicielles</translation>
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
        <translation>%1 cartes</translation>
    </message>
    <message>
        <source>Advanced cleaning</source>
        <translation>Nettoyage avancé</translation>
    </message>
    <message>
        <source>Next cleaning in</source>
        <translation>Prochain nettoyage dans</translation>
    </message>
    <message>
        <source>Total cards printed:</source>
        <translation>Total des cartes imprimées :</translation>
    </message>
</context>
<context>
    <name>ColorAdjustment</name>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
</context>
<context>
    <name>CustomTextOptions</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
</context>
<context>
    <name>GenericHelpPage</name>
    <message>
        <source>Cleaning</source>
        <translation>Nettoyage</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Documentation and videos</source>
        <translation>Documentation et vidéos</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Journal des événements</translation>
    </message>
    <message>
        <source>Print head replacement</source>
        <translation>Remplacement de la tête d'impression</translation>
    </message>
    <message>
        <source>Software versions</source>
        <translation>Versions des logiciels</translation>
    </message>
</context>
<context>
    <name>KitShowcase</name>
    <message>
        <source>Back</source>
        <translation>Verso</translation>
    </message>
    <message>
        <source>Card output</source>
        <translation>Sortie des cartes</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Recto</translation>
    </message>
</context>
<context>
    <name>LaminatinonProductInfo</name>
    <message>
        <source>Remaining capacity</source>
        <translation>Capacité restante</translation>
    </message>
</context>
<context>
    <name>Lamination1Settings</name>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
</context>
<context>
    <name>LaminatorCleaning</name>
    <message>
        <source>%1 cards</source>
        <translation>%1 cartes</translation>
    </message>
    <message>
        <source>Next cleaning in</source>
        <translation>Prochain nettoyage dans</translation>
    </message>
</context>
<context>
    <name>MagTrackSettings</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsDialogWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsTab</name>
    <message>
        <source>Lamination module 1</source>
        <translation>Module de lamination 1</translation>
    </message>
    <message>
        <source>Lamination module 2</source>
        <translation>Module de lamination 2</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
</context>
<context>
    <name>MoreInfosWidget</name>
    <message>
        <source>Cleaning</source>
        <translation>Nettoyage</translation>
    </message>
</context>
<context>
    <name>NetworkWidget</name>
    <message>
        <source>Network installation</source>
        <translation>Installation réseau</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to install your printer on the network</source>
        <translation>Cet assistant vous guide pas à pas pour installer votre imprimante sur le réseau</translation>
    </message>
</context>
<context>
    <name>NuvProgressWidget</name>
    <message>
        <source>Printing in progress, please wait.</source>
        <translation>Impression en cours, veuillez patienter.</translation>
    </message>
    <message>
        <source>Processing in progress, please wait.</source>
        <translation>Traitement en cours, veuillez patienter.</translation>
    </message>
</context>
<context>
    <name>NuvToolTipBubbleWidget</name>
    <message>
        <source>- Advanced: Pre-processing applied twice to optimise visual results.</source>
        <translation>- Avancé : prétraitement appliqué deux fois pour optimiser le rendu visuel.</translation>
    </message>
    <message>
        <source>- Advanced: Processing applied twice to optimise visual rendering.</source>
        <translation>- Avancé : traitement appliqué deux fois pour optimiser le rendu visuel.</translation>
    </message>
    <message>
        <source>- Areas to be spared: Overlay applied to the card, except on areas to be spared.</source>
        <translation>- Zones à épargner : overlay appliqué sur la carte, sauf sur les zones à épargner.</translation>
    </message>
    <message>
        <source>- Entire surface: Overlay applied to the entire surface of the card.</source>
        <translation>- Surface entière : overlay appliqué sur toute la surface de la carte.</translation>
    </message>
    <message>
        <source>- No overlay: No protective overlay is applied to the card (faster card wear).</source>
        <translation>- Pas d'overlay : aucun overlay de protection n'est appliqué sur la carte (usure plus rapide de la carte).</translation>
    </message>
    <message>
        <source>- None: No pre-processing applied.</source>
        <translation>- Aucun : aucun prétraitement appliqué.</translation>
    </message>
    <message>
        <source>- None: No processing applied.</source>
        <translation>- Aucun : aucun traitement appliqué.</translation>
    </message>
    <message>
        <source>- Standard: Pre-processing applied once.</source>
        <translation>- Standard : prétraitement appliqué une fois.</translation>
    </message>
    <message>
        <source>- Standard: Processing applied once.</source>
        <translation>- Standard : traitement appliqué une fois.</translation>
    </message>
    <message>
        <source>- UV effect: Overlay applied to the card, except on areas defined to produce a UV effect.</source>
        <translation>- Effet UV : overlay appliqué sur la carte, sauf sur les zones définies pour produire un effet UV.</translation>
    </message>
    <message>
        <source>Applies pre-processing to the image (before extracting black dots) to improve image sharpness:</source>
        <translation>Applique un prétraitement à l'image (avant l'extraction des points noirs) pour améliorer sa netteté :</translation>
    </message>
    <message>
        <source>Applies processing to the image (after extracting black dots) to improve image sharpness:</source>
        <translation>Applique un traitement à l'image (après l'extraction des points noirs) pour améliorer sa netteté :</translation>
    </message>
    <message>
        <source>Colour design printing with monochrome ribbons: Applies a treatment that converts the colours of the image into monochrome and white shades to nuance the image's visual rendering.</source>
        <translation>Impression de visuels couleur avec des rubans monochromes : applique un traitement qui convertit les couleurs de l'image en nuances monochromes et blanches pour nuancer le rendu visuel de l'image.</translation>
    </message>
    <message>
        <source>Defines the application of colour panels:
- Automatic: Used to print as soon as a coloured dot is detected, even if it is not visible to the naked eye.
- Custom: Used to print from a user-defined starting dot.
- Disabled: Used to print from the start of the card.</source>
        <translation>Définit l'application des panneaux couleur :
- Automatique : permet d'imprimer dès qu'un point coloré est détecté, même s'il n'est pas visible à l'œil nu.
- Personnalisé : permet d'imprimer à partir d'un point de départ défini par l'utilisateur.
- Désactivé : permet d'imprimer depuis le début de la carte.</translation>
    </message>
    <message>
        <source>Defines the application of the overlay (protective layer) to the card:</source>
        <translation>Définit l'application de l'overlay (couche de protection) sur la carte :</translation>
    </message>
    <message>
        <source>Defines the required printing resolution.
A high resolution provides superior printing quality but can slow down printing speed.</source>
        <translation>Définit la résolution d'impression souhaitée.
Une résolution élevée offre une meilleure qualité d'impression mais peut ralentir la vitesse d'impression.</translation>
    </message>
    <message>
        <source>Erases the data used for the print job to make sure it cannot be restored or reused.</source>
        <translation>Efface les données utilisées pour la tâche d'impression afin qu'elles ne puissent être ni restaurées ni réutilisées.</translation>
    </message>
    <message>
        <source>For all printers.
Note: for wireless printers, Wi-Fi configuration must be carried out beforehand.</source>
        <translation>Pour toutes les imprimantes.
Remarque : pour les imprimantes sans fil, la configuration Wi-Fi doit être effectuée au préalable.</translation>
    </message>
    <message>
        <source>Masks the data printed on the used ribbon to make it unreadable and unusable.</source>
        <translation>Masque les données imprimées sur le ruban usagé pour les rendre illisibles et inutilisables.</translation>
    </message>
    <message>
        <source>Note: 1200 dpi is only available for monochrome printing.</source>
        <translation>Remarque : 1200 dpi n'est disponible que pour l'impression monochrome.</translation>
    </message>
    <message>
        <source>Only for printers equipped with a Wi-Fi module:
- Step 1: Configuration of Wi-Fi settings.
- Step 2: Fixed IP or DHCP network installation</source>
        <translation>Uniquement pour les imprimantes équipées d'un module Wi-Fi :
- Étape 1 : configuration des paramètres Wi-Fi.
- Étape 2 : installation réseau en IP fixe ou DHCP</translation>
    </message>
    <message>
        <source>Optimises card production flow:
- Standard: Good balance between printing time and quality (default setting).
- Fast: Reduced and optimised printing time, but potential impact on printing quality.</source>
        <translation>Optimise le flux de production des cartes :
- Standard : bon équilibre entre temps et qualité d'impression (réglage par défaut).
- Rapide : temps d'impression réduit et optimisé, mais impact possible sur la qualité d'impression.</translation>
    </message>
    <message>
        <source>Optimises printing time by adjusting print speed (monochrome ribbons only).</source>
        <translation>Optimise le temps d'impression en ajustant la vitesse d'impression (rubans monochromes uniquement).</translation>
    </message>
    <message>
        <source>Optimises printing time by pre-loading cards in the printer once the previous one is printed.</source>
        <translation>Optimise le temps d'impression en préchargeant les cartes dans l'imprimante dès que la précédente est imprimée.</translation>
    </message>
    <message>
        <source>Parallel mode can be used when a printer and a lamination module are connected to each other. A new card is printed as soon as the previous one is fed into the lamination module, optimising production, particularly when printing card batches.</source>
        <translation>Le mode parallèle peut être utilisé lorsqu'une imprimante et un module de lamination sont reliés l'un à l'autre. Une nouvelle carte est imprimée dès que la précédente entre dans le module de lamination, ce qui optimise la production, en particulier lors de l'impression de lots de cartes.</translation>
    </message>
    <message>
        <source>This mode considerably reduces the printer's energy consumption. For the next print job, press the printer's ON/OFF button to restart it.</source>
        <translation>Ce mode réduit considérablement la consommation d'énergie de l'imprimante. Pour la prochaine impression, appuyez sur le bouton marche/arrêt de l'imprimante pour la redémarrer.</translation>
    </message>
    <message>
        <source>This mode keeps the printer active in low-power mode and automatically restarts it for the next print job.</source>
        <translation>Ce mode maintient l'imprimante active en basse consommation et la redémarre automatiquement pour la prochaine impression.</translation>
    </message>
    <message>
        <source>This option allows to apply 2 retransfer films to increase the card's durability, but consumes more retransfer films (option available depending on ribbon types used).</source>
        <translation>Cette option permet d'appliquer 2 films de retransfert pour augmenter la durabilité de la carte, mais consomme davantage de film de retransfert (option disponible selon les types de rubans utilisés).</translation>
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
        <translation>M'ajouter au groupe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Log out and log back in</source>
        <translation>Fermer la session et la rouvrir</translation>
    </message>
    <message>
        <source>The group counts from the next login: log out and log back in, then start the manager again.</source>
        <translation>L'appartenance au groupe prend effet à la prochaine connexion : fermez la session, rouvrez-la, puis relancez le gestionnaire.</translation>
    </message>
    <message>
        <source>The user %1 is now in the group %2.</source>
        <translation>L'utilisateur %1 fait maintenant partie du groupe %2.</translation>
    </message>
</context>
<context>
    <name>PopUp</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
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
        <translation>Maintenant</translation>
    </message>
</context>
<context>
    <name>PreparePrinterWiFi</name>
    <message>
        <source>Make sure that the printer is switched on before starting this wizard.</source>
        <translation>Assurez-vous que l'imprimante est allumée avant de lancer cet assistant.</translation>
    </message>
</context>
<context>
    <name>PrinterProductInfoPage</name>
    <message>
        <source>Lamination module 1</source>
        <translation>Module de lamination 1</translation>
    </message>
    <message>
        <source>Lamination module 2</source>
        <translation>Module de lamination 2</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>Retransfer film</source>
        <translation>Film de retransfert</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>Ruban</translation>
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
        <translation>Verrou mécanique / électromécanique</translation>
    </message>
    <message>
        <source>Printer model</source>
        <translation>Modèle d'imprimante</translation>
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
        <translation>Capacité restante</translation>
    </message>
    <message>
        <source>Ribbon not detected</source>
        <translation>Ruban non détecté</translation>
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
        <translation>Carte</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Lamination</source>
        <translation>Lamination</translation>
    </message>
    <message>
        <source>Lamination module</source>
        <translation>Module de lamination</translation>
    </message>
    <message>
        <source>Magnetic</source>
        <translation>Magnétique</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Overlay</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impression</translation>
    </message>
    <message>
        <source>Resolution and Speed</source>
        <translation>Résolution et vitesse</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Réinscription</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>Ruban</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sécurité</translation>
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
        <translation>Mises à jour logicielles</translation>
    </message>
    <message>
        <source>Your system is up-to-date.</source>
        <translation>Votre système est à jour.</translation>
    </message>
</context>
<context>
    <name>UpdatePopUp</name>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
</context>
<context>
    <name>VideosWidget</name>
    <message>
        <source>Advanced cleaning</source>
        <translation>Nettoyage avancé</translation>
    </message>
</context>
<context>
    <name>WarnDialogWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>wizardtest::TestStep</name>
    <message>
        <source>Do not disconnect the USB or power cable from the printer during the operation</source>
        <translation>Ne débranchez pas le câble USB ni le câble d'alimentation de l'imprimante pendant l'opération</translation>
    </message>
</context>
<context>
    <name>BlackAdjustment</name>
    <message>
        <source>Allows you to define how black items are printed:
- Composite black (YMC panels): All black items (outside custom areas) are printed by combining the yellow, magenta and cyan panels.
- Real black (K panel): All black items (outside custom areas) are printed with the black panel.</source>
        <translation>Permet de définir l'impression des éléments noirs :
- Noir composite (panneaux YMC) : tous les éléments noirs (hors zones personnalisées) sont imprimés en combinant les panneaux jaune, magenta et cyan.
- Noir réel (panneau K) : tous les éléments noirs (hors zones personnalisées) sont imprimés avec le panneau noir.</translation>
    </message>
    <message>
        <source>Black elements printing</source>
        <translation>Impression des éléments noirs</translation>
    </message>
    <message>
        <source>Composite black (YMC panels)</source>
        <translation>Noir composite (panneaux YMC)</translation>
    </message>
    <message>
        <source>Real black (K panel)</source>
        <translation>Noir réel (panneau K)</translation>
    </message>
</context>
<context>
    <name>NuvToolTipBubbleWidget</name>
    <message>
        <source>Allows you to define how black items are printed:
- Composite black (YMC panels): All black items (outside custom areas) are printed by combining the yellow, magenta and cyan panels.
- Real black (K panel): All black items (outside custom areas) are printed with the black panel.</source>
        <translation>Permet de définir l'impression des éléments noirs :
- Noir composite (panneaux YMC) : tous les éléments noirs (hors zones personnalisées) sont imprimés en combinant les panneaux jaune, magenta et cyan.
- Noir réel (panneau K) : tous les éléments noirs (hors zones personnalisées) sont imprimés avec le panneau noir.</translation>
    </message>
    <message>
        <source>Advanced cleaning is recommended to thoroughly clean all transport rollers.</source>
        <translation>Le nettoyage avancé est recommandé pour nettoyer en profondeur tous les rouleaux d'entraînement.</translation>
    </message>
    <message>
        <source>Regular cleaning ensures optimal print quality and preserves the printer's warranty.</source>
        <translation>Un nettoyage régulier garantit une qualité d'impression optimale et préserve la garantie de l'imprimante.</translation>
    </message>
    <message>
        <source>Regular cleaning ensures optimal print quality.</source>
        <translation>Un nettoyage régulier garantit une qualité d'impression optimale.</translation>
    </message>
    <message>
        <source>The lamination module must be cleaned at every advanced cleaning of the printer (approximately every 5000 cards).</source>
        <translation>Le module de lamination doit être nettoyé à chaque nettoyage avancé de l'imprimante (environ toutes les 5 000 cartes).</translation>
    </message>
    <message>
        <source>0 keeps it awake.</source>
        <translation>La valeur 0 désactive la mise en sommeil.</translation>
    </message>
    <message>
        <source>Disabling automatic ribbon synchronization can affect and deteriorate printing quality. However, you can reactivate the automatic sychronization of the ribbon at any time.</source>
        <translation>La désactivation de la synchronisation automatique du ruban peut altérer et dégrader la qualité d'impression. Vous pouvez cependant réactiver la synchronisation automatique du ruban à tout moment.</translation>
    </message>
    <message>
        <source>Minutes without a job before the printer sleeps.</source>
        <translation>Nombre de minutes sans impression avant la mise en sommeil de l'imprimante.</translation>
    </message>
</context>
<context>
    <name>CardSize</name>
    <message>
        <source>Long card 120 x 50 mm</source>
        <translation>Carte longue 120 x 50 mm</translation>
    </message>
    <message>
        <source>Long card 150 x 50 mm</source>
        <translation>Carte longue 150 x 50 mm</translation>
    </message>
</context>
<context>
    <name>CentralWidget</name>
    <message>
        <source>Add a printer</source>
        <translation>Ajouter une imprimante</translation>
    </message>
    <message>
        <source>Connect your printer to a USB port</source>
        <translation>Connectez votre imprimante à un port USB</translation>
    </message>
</context>
<context>
    <name>CleaningWidget</name>
    <message>
        <source>Advanced cleaning is recommended to thoroughly clean all transport rollers.</source>
        <translation>Le nettoyage avancé est recommandé pour nettoyer en profondeur tous les rouleaux d'entraînement.</translation>
    </message>
    <message>
        <source>Cleaning cycle not respected and not in accordance with the manufacturer's warranty</source>
        <translation>Cycle de nettoyage non respecté et non conforme à la garantie du fabricant</translation>
    </message>
    <message>
        <source>Cleaning cycle respected and in accordance with the manufacturer's warranty</source>
        <translation>Cycle de nettoyage respecté et conforme à la garantie du fabricant</translation>
    </message>
    <message>
        <source>Number of cleanings performed: %1</source>
        <translation>Nombre de nettoyages effectués : %1</translation>
    </message>
    <message>
        <source>Regular cleaning</source>
        <translation>Nettoyage régulier</translation>
    </message>
    <message>
        <source>Regular cleaning ensures optimal print quality and preserves the printer's warranty.</source>
        <translation>Un nettoyage régulier garantit une qualité d'impression optimale et préserve la garantie de l'imprimante.</translation>
    </message>
    <message>
        <source>Regular cleaning ensures optimal print quality.</source>
        <translation>Un nettoyage régulier garantit une qualité d'impression optimale.</translation>
    </message>
    <message>
        <source>Start cleaning</source>
        <translation>Lancer le nettoyage</translation>
    </message>
    <message>
        <source>View the cleaning assistance video</source>
        <translation>Voir la vidéo d'aide au nettoyage</translation>
    </message>
</context>
<context>
    <name>LaminatorCleaning</name>
    <message>
        <source>Number of cleanings performed: %1</source>
        <translation>Nombre de nettoyages effectués : %1</translation>
    </message>
    <message>
        <source>Start cleaning</source>
        <translation>Lancer le nettoyage</translation>
    </message>
    <message>
        <source>The lamination module must be cleaned at every advanced cleaning of the printer (approximately every 5000 cards).</source>
        <translation>Le module de lamination doit être nettoyé à chaque nettoyage avancé de l'imprimante (environ toutes les 5 000 cartes).</translation>
    </message>
</context>
<context>
    <name>VideosWidget</name>
    <message>
        <source>Regular cleaning</source>
        <translation>Nettoyage régulier</translation>
    </message>
    <message>
        <source>LCD usage</source>
        <translation>Utilisation de l'écran LCD</translation>
    </message>
    <message>
        <source>Other videos</source>
        <translation>Autres vidéos</translation>
    </message>
    <message>
        <source>Ribbons / Cards installation</source>
        <translation>Installation des rubans / cartes</translation>
    </message>
</context>
<context>
    <name>ColorAdjustment</name>
    <message>
        <source>Adjusting the settings per panel</source>
        <translation>Réglage des paramètres par panneau</translation>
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
        <translation>Jaune (Y)</translation>
    </message>
</context>
<context>
    <name>CustomTextOptions</name>
    <message>
        <source>Custom text</source>
        <translation>Texte personnalisé</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
</context>
<context>
    <name>DocumentationWidget</name>
    <message>
        <source>Consumables</source>
        <translation>Consommables</translation>
    </message>
    <message>
        <source>Documents and manuals</source>
        <translation>Documents et manuels</translation>
    </message>
    <message>
        <source>Quick Start Guide</source>
        <translation>Guide de démarrage rapide</translation>
    </message>
</context>
<context>
    <name>InstallWizardPage</name>
    <message>
        <source>%1 cannot be installed with this version of the manager.</source>
        <translation>Impossible d'installer %1 avec cette version du gestionnaire.</translation>
    </message>
    <message>
        <source>Check that the printer is on and connected, then try again.</source>
        <translation>Vérifiez que l'imprimante est allumée et connectée, puis réessayez.</translation>
    </message>
    <message>
        <source>Installation finished</source>
        <translation>Installation terminée</translation>
    </message>
    <message>
        <source>Open the cover</source>
        <translation>Ouvrez le capot</translation>
    </message>
    <message>
        <source>Open the cover of %1 and take the ribbon out before you go on.</source>
        <translation>Ouvrez le capot de l'imprimante %1 et retirez le ruban avant de continuer.</translation>
    </message>
    <message>
        <source>The connection to the printer was lost during the transfer. Retry to send the firmware again, or cancel to keep the current one.</source>
        <translation>La connexion à l'imprimante a été perdue pendant le transfert. Réessayez pour renvoyer le firmware ou annulez pour conserver le firmware actuel.</translation>
    </message>
    <message>
        <source>The firmware could not be sent</source>
        <translation>Le firmware n'a pas pu être envoyé</translation>
    </message>
    <message>
        <source>The printer %1 is installed and ready to print.</source>
        <translation>L'imprimante %1 est installée et prête à imprimer.</translation>
    </message>
    <message>
        <source>The printer does not answer</source>
        <translation>L'imprimante ne répond pas</translation>
    </message>
    <message>
        <source>The printer is not supported</source>
        <translation>L'imprimante n'est pas prise en charge</translation>
    </message>
</context>
<context>
    <name>LaminatinonProductInfo</name>
    <message>
        <source>Default back speed</source>
        <translation>Vitesse verso par défaut</translation>
    </message>
    <message>
        <source>Default front speed</source>
        <translation>Vitesse recto par défaut</translation>
    </message>
    <message>
        <source>Default temperature</source>
        <translation>Température par défaut</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Film capacity</source>
        <translation>Capacité du film</translation>
    </message>
    <message>
        <source>Film code</source>
        <translation>Code du film</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>°C, inch/s</source>
        <translation>°C, pouces/s</translation>
    </message>
    <message>
        <source>°C, mm/s</source>
        <translation>°C, mm/s</translation>
    </message>
    <message>
        <source>°F, inch/s</source>
        <translation>°F, pouces/s</translation>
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
        <translation>Capacité du film</translation>
    </message>
    <message>
        <source>Film code</source>
        <translation>Code du film</translation>
    </message>
    <message>
        <source>%1% (%2 prints)</source>
        <translation>%1 % (%2 impressions)</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>Désignation</translation>
    </message>
    <message>
        <source>Film zone</source>
        <translation>Zone du film</translation>
    </message>
    <message>
        <source>Lot number</source>
        <translation>Numéro de lot</translation>
    </message>
    <message>
        <source>Ribbon capacity</source>
        <translation>Capacité du ruban</translation>
    </message>
    <message>
        <source>Ribbon code</source>
        <translation>Code du ruban</translation>
    </message>
    <message>
        <source>Ribbon zone</source>
        <translation>Zone du ruban</translation>
    </message>
    <message>
        <source>Serial number (S/N)</source>
        <translation>Numéro de série (S/N)</translation>
    </message>
</context>
<context>
    <name>MoreInfosWidget</name>
    <message>
        <source>Printer details</source>
        <translation>Détails de l'imprimante</translation>
    </message>
</context>
<context>
    <name>NavPanWidget</name>
    <message>
        <source>Assistance &amp;&amp; Maintenance</source>
        <translation>Assistance et maintenance</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Printer settings</source>
        <translation>Paramètres de l'imprimante</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
</context>
<context>
    <name>NuvCustomAreasWidget</name>
    <message>
        <source>Add a text region</source>
        <translation>Ajouter une zone de texte</translation>
    </message>
    <message>
        <source>Black panel text is printed inside these regions only.</source>
        <translation>Le texte du panneau noir est imprimé uniquement à l'intérieur de ces zones.</translation>
    </message>
</context>
<context>
    <name>NuvProgressWidget</name>
    <message>
        <source>Checking for updates...</source>
        <translation>Recherche des mises à jour…</translation>
    </message>
    <message>
        <source>Printing the test card...</source>
        <translation>Impression de la carte de test…</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionInfo</name>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Computer name</source>
        <translation>Nom de l'ordinateur</translation>
    </message>
    <message>
        <source>Copyrights &amp; Licenses</source>
        <translation>Droits d'auteur et licences</translation>
    </message>
    <message>
        <source>LCD firmware version</source>
        <translation>Version du firmware de l'écran LCD</translation>
    </message>
    <message>
        <source>LCD graphics resources</source>
        <translation>Ressources graphiques de l'écran LCD</translation>
    </message>
    <message>
        <source>Lamination module 1 firmware</source>
        <translation>Firmware du module de lamination 1</translation>
    </message>
    <message>
        <source>Lamination module 2 firmware</source>
        <translation>Firmware du module de lamination 2</translation>
    </message>
    <message>
        <source>Nuvara Velora Suite 2</source>
        <translation>Nuvara Velora Suite 2</translation>
    </message>
    <message>
        <source>Operating system</source>
        <translation>Système d'exploitation</translation>
    </message>
    <message>
        <source>Printer firmware version</source>
        <translation>Version du firmware de l'imprimante</translation>
    </message>
    <message>
        <source>Scanner firmware</source>
        <translation>Firmware du scanner</translation>
    </message>
    <message>
        <source>Start the update wizard</source>
        <translation>Lancer l'assistant de mise à jour</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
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
        <translation>Site web</translation>
    </message>
    <message>
        <source>Website support</source>
        <translation>Site web de l'assistance</translation>
    </message>
</context>
<context>
    <name>ParamsWidget</name>
    <message>
        <source>Restore default settings</source>
        <translation>Restaurer les paramètres par défaut</translation>
    </message>
    <message>
        <source>The parameter file could not be written.</source>
        <translation>Impossible d'écrire le fichier de paramètres.</translation>
    </message>
</context>
<context>
    <name>PreparePrinterWiFi</name>
    <message>
        <source>Do not disconnect the USB or power cable from the printer during the operation.</source>
        <translation>Ne débranchez pas le câble USB ni le câble d'alimentation de l'imprimante pendant l'opération.</translation>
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
        <translation>Version du firmware : %1</translation>
    </message>
    <message>
        <source>Installed options</source>
        <translation>Options installées</translation>
    </message>
    <message>
        <source>Interface: %1</source>
        <translation>Interface : %1</translation>
    </message>
    <message>
        <source>Printer informations</source>
        <translation>Informations sur l'imprimante</translation>
    </message>
    <message>
        <source>Serial number: %1</source>
        <translation>Numéro de série : %1</translation>
    </message>
    <message>
        <source>Total cards printed: %1</source>
        <translation>Total des cartes imprimées : %1</translation>
    </message>
</context>
<context>
    <name>PrinterProductInfoWidget</name>
    <message>
        <source>Contact encoding station</source>
        <translation>Station d'encodage à contact</translation>
    </message>
    <message>
        <source>Contactless encoding station</source>
        <translation>Station d'encodage sans contact</translation>
    </message>
    <message>
        <source>Dual side activation module (flip)</source>
        <translation>Module d'activation du double face (retournement)</translation>
    </message>
    <message>
        <source>Magnetic encoding station</source>
        <translation>Station d'encodage magnétique</translation>
    </message>
    <message>
        <source>Printer ID card</source>
        <translation>Fiche d'identité de l'imprimante</translation>
    </message>
    <message>
        <source>Printer Serial Number (S/N)</source>
        <translation>Numéro de série de l'imprimante (S/N)</translation>
    </message>
    <message>
        <source>Printer name</source>
        <translation>Nom de l'imprimante</translation>
    </message>
    <message>
        <source>Printer zone</source>
        <translation>Zone de l'imprimante</translation>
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
        <translation>Imprimante non supervisée</translation>
    </message>
    <message>
        <source>Printer supervised</source>
        <translation>Imprimante supervisée</translation>
    </message>
    <message>
        <source>Printer supervision</source>
        <translation>Supervision de l'imprimante</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En cours d'exécution</translation>
    </message>
    <message>
        <source>Start service</source>
        <translation>Démarrer le service</translation>
    </message>
    <message>
        <source>Start supervision</source>
        <translation>Démarrer la supervision</translation>
    </message>
    <message>
        <source>Stop service</source>
        <translation>Arrêter le service</translation>
    </message>
    <message>
        <source>Stop supervision</source>
        <translation>Arrêter la supervision</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Supervision service</source>
        <translation>Service de supervision</translation>
    </message>
</context>
<context>
    <name>RibbonProductInfo</name>
    <message>
        <source>Color ribbon</source>
        <translation>Ruban couleur</translation>
    </message>
    <message>
        <source>Monochrome ribbon</source>
        <translation>Ruban monochrome</translation>
    </message>
</context>
<context>
    <name>SettingsCentralWidget</name>
    <message>
        <source>Display advanced settings</source>
        <translation>Afficher les paramètres avancés</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Encodage</translation>
    </message>
</context>
<context>
    <name>TitleWidget</name>
    <message>
        <source>User preferences</source>
        <translation>Préférences utilisateur</translation>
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
        <translation>Activer les notifications</translation>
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
        <translation>Aide (F1)</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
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
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Restore default settings?</source>
        <translation>Restaurer les paramètres par défaut ?</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Ribbon information</source>
        <translation>Informations sur le ruban</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionInfo</name>
    <message>
        <source>Software versions</source>
        <translation>Versions des logiciels</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>Available software/firmware new version(s)</source>
        <translation>Nouvelle(s) version(s) logicielle(s)/firmware disponible(s)</translation>
    </message>
    <message>
        <source>Discover update details and enjoy this full automatic update process by pressing "Update" button below</source>
        <translation>Découvrez le détail des mises à jour et profitez de ce processus de mise à jour entièrement automatique en cliquant sur le bouton « Mettre à jour » ci-dessous</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>Mises à jour logicielles</translation>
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
        <translation>Vidéos explicatives</translation>
    </message>
</context>
<context>
    <name>LaminatorCleaning</name>
    <message>
        <source>Laminator cleaning</source>
        <translation>Nettoyage du module de lamination</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Film information</source>
        <translation>Informations sur le film</translation>
    </message>
</context>
<context>
    <name>LaminatinonProductInfo</name>
    <message>
        <source>Lamination film information</source>
        <translation>Informations sur le film de lamination</translation>
    </message>
</context>
<context>
    <name>NetworkInfoWidget</name>
    <message>
        <source>Hostname</source>
        <translation>Nom d'hôte</translation>
    </message>
</context>
<context>
    <name>IpSettings</name>
    <message>
        <source>Multicast</source>
        <translation>Multidiffusion</translation>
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
        <translation>Sécurité 1</translation>
    </message>
    <message>
        <source>Security 2</source>
        <translation>Sécurité 2</translation>
    </message>
    <message>
        <source>Government</source>
        <translation>Gouvernement</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Éducation</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Santé</translation>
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
        <translation>Couleurs intenses</translation>
    </message>
    <message>
        <source>Color harmony</source>
        <translation>Harmonie des couleurs</translation>
    </message>
    <message>
        <source>Solid colors</source>
        <translation>Aplats de couleur</translation>
    </message>
    <message>
        <source>Grey shades</source>
        <translation>Nuances de gris</translation>
    </message>
    <message>
        <source>ID picture</source>
        <translation>Photo d'identité</translation>
    </message>
    <message>
        <source>ID picture (Adobe)</source>
        <translation>Photo d'identité (Adobe)</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionInfo</name>
    <message>
        <source>%1 (build %2) - %3</source>
        <translation>%1 (compilation %2) - %3</translation>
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
        <translation>Ressources graphiques de l'écran LCD</translation>
    </message>
    <message>
        <source>Laminator 1</source>
        <translation>Module de lamination 1</translation>
    </message>
    <message>
        <source>Laminator 2</source>
        <translation>Module de lamination 2</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
</context>
</TS>
