<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AutomaticUpdateDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Mises à jour logicielles</translation>
    </message>
    <message>
        <source>Available update(s) for following component(s):</source>
        <translation>Mises à jour disponibles pour les composants suivants :</translation>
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
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Découvrir maintenant</translation>
    </message>
    <message>
        <source>GEN_Postpone</source>
        <translation>Me le rappeler plus tard</translation>
    </message>
    <message>
        <source>GEN_Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>GEN_Exit</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>PopUp</name>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>PopUpManager</name>
    <message>
        <source>hour(s)</source>
        <translation>heure(s)</translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>minute(s)</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
    <message>
        <source>%n %2 ago</source>
        <translation>il y a %n %2</translation>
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
        <translation>Ouvrir %1</translation>
    </message>
    <message>
        <source>Network installation wizard</source>
        <translation>Assistant d'installation réseau</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>This action will make quick access to the "%1" application unavailable until the next reopening of the application.</source>
        <translation>Cette action rendra l'accès rapide à l'application « %1 » indisponible jusqu'à la prochaine ouverture de l'application.</translation>
    </message>
    <message>
        <source>Are you sure you want to close and exit the application?</source>
        <translation>Voulez-vous vraiment fermer et quitter l'application ?</translation>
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
    <name>TutoManager</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_Popup_DiscoverTitle</source>
        <translation>Nouvelle fonctionnalité disponible !</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_Popup_DiscoverLbl</source>
        <translation>De nouvelles options pour améliorer le rendu des couleurs sont désormais disponibles.&lt;br&gt;Découvrez-les et commencez à les utiliser dès aujourd'hui !</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverTitle</source>
        <translation>Votre imprimante à cartes est prête</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverSubtitle</source>
        <translation>Découvrez tout son potentiel !</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverLbl%1</source>
        <translation>Dans ce tutoriel, découvrez l'interface du pilote d'impression et apprenez à utiliser facilement les principales fonctionnalités de votre imprimante %1.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
</context>
<context>
    <name>TutoPopUp</name>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverTitle</source>
        <translation>Votre imprimante à cartes est prête</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverSubtitle</source>
        <translation>Découvrez tout son potentiel !</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverLbl%1</source>
        <translation>Dans ce tutoriel, découvrez l'interface du pilote d'impression et apprenez à utiliser facilement les principales fonctionnalités de votre imprimante %1.</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>Software updates</source>
        <translation>Mises à jour logicielles</translation>
    </message>
    <message>
        <source>Available software/firmware new version(s)</source>
        <translation>Nouvelle(s) version(s) logicielle(s)/firmware disponible(s)</translation>
    </message>
    <message>
        <source>Discover update details and enjoy this full automatic update process by pressing "Update" button below</source>
        <translation>Découvrez le détail des mises à jour et profitez de ce processus de mise à jour entièrement automatique en cliquant sur le bouton « Mettre à jour » ci-dessous</translation>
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
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>Please do not disconnect your printer(s) during update process!</source>
        <translation>Veuillez ne pas déconnecter l'imprimante pendant la mise à jour !</translation>
    </message>
    <message>
        <source>Laminator 1</source>
        <translation>Module de lamination 1</translation>
    </message>
    <message>
        <source>Laminator 2</source>
        <translation>Module de lamination 2</translation>
    </message>
</context>
<context>
    <name>InstallStatusDialogWidget</name>
    <message>
        <source>Error(s) occured during update process:</source>
        <translation>Des erreurs se sont produites pendant la mise à jour :</translation>
    </message>
    <message>
        <source>Following components were successfully updated:</source>
        <translation>Les composants suivants ont été installés avec succès :</translation>
    </message>
</context>
<context>
    <name>PrinterUpdateDetails</name>
    <message>
        <source>LCD graphics firmware:</source>
        <translation>Firmware des ressources graphiques LCD :</translation>
    </message>
    <message>
        <source>Laminator 1 firmware:</source>
        <translation>Firmware du module de lamination 1 :</translation>
    </message>
    <message>
        <source>Laminator 2 firmware:</source>
        <translation>Firmware du module de lamination 2 :</translation>
    </message>
</context>
<context>
    <name>Globals</name>
    <message>
        <source>Ready</source>
        <translation>Prête</translation>
    </message>
    <message>
        <source>Cover open</source>
        <translation>Capot ouvert</translation>
    </message>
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
        <translation>Ruban bientôt terminé. Veuillez prévoir son remplacement.</translation>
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
        <translation>Ruban terminé, veuillez insérer un nouveau ruban.</translation>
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
        <translation>Ruban bientôt terminé. Veuillez prévoir son remplacement.
Découvrez %1ici&lt;/a&gt; pourquoi il est important d'utiliser des rubans Holma d'origine.</translation>
    </message>
    <message>
        <source>HLMS2_Notifier_RibbonCompleted_Text%1</source>
        <translation>Ruban terminé, veuillez insérer un nouveau ruban.
Découvrez %1ici&lt;/a&gt; pourquoi il est important d'utiliser des rubans Holma d'origine.</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>%1 firmware version %2 (%3) downloading...</source>
        <translation>%1 : téléchargement du firmware version %2 (%3)…</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Imprimante</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>Mises à jour logicielles</translation>
    </message>
</context>
<context>
    <name>InstallStatusDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Mises à jour logicielles</translation>
    </message>
</context>
<context>
    <name>PrinterUpdateDetails</name>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>LCD firmware:</source>
        <translation>Firmware de l'écran LCD :</translation>
    </message>
    <message>
        <source>Printer firmware:</source>
        <translation>Firmware de l'imprimante :</translation>
    </message>
    <message>
        <source>Scanner firmware:</source>
        <translation>Firmware du scanner :</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>%1 version %2 downloading...</source>
        <translation>Téléchargement de %1 version %2…</translation>
    </message>
    <message>
        <source>%1 version %2 installing...</source>
        <translation>Installation de %1 version %2…</translation>
    </message>
    <message>
        <source>%1 firmware version %2 (%3) installing...</source>
        <translation>%1 : installation du firmware version %2 (%3)…</translation>
    </message>
    <message>
        <source>LCD</source>
        <translation>LCD</translation>
    </message>
    <message>
        <source>LCD resources</source>
        <translation>Ressources graphiques de l'écran LCD</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Scanner</translation>
    </message>
</context>
</TS>
