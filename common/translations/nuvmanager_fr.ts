<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommonTranslate</name>
    <message>
        <source>GEN_Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>GEN_Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>GEN_Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>GEN_Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>GEN_Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>GEN_Save</source>
        <translation>Enregistrer</translation>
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
    <name>NuvCustomAreasWidget</name>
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
        <translation>Tourner la carte</translation>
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
</context>
<context>
    <name>UserPreferencesWidget</name>
    <message>
        <source>QVL2_Manager_Tutorial_Home_StartBtn</source>
        <translation>Lancer le tutoriel</translation>
    </message>
</context>
<context>
    <name>BlackAdjustment</name>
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
        <translation>Tourner la carte</translation>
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
    <name>HomePageCentralWidget</name>
    <message>
        <source>Ribbon</source>
        <translation>Ribbon</translation>
    </message>
    <message>
        <source>Lamination module</source>
        <translation>Lamination module</translation>
    </message>
    <message>
        <source>Rewrite configuration enabled</source>
        <translation>Rewrite configuration enabled</translation>
    </message>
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
    <name>HelpCentralWidget</name>
    <message>
        <source>Product informations</source>
        <translation>Product information</translation>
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
        <source>QVL2_Manager_Maintenance_AdvancedToolsToggleLbl</source>
        <translation>Display advanced support tools</translation>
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
        <translation>Quitter l&apos;assistant</translation>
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
        <translation>Voulez-vous vraiment quitter l&apos;assistant ?</translation>
    </message>
    <message>
        <source>Please note that if you exit the wizard, you may have to start all the steps from the beginning. It is recommended that you complete the wizard before exiting.</source>
        <translation>Si vous quittez l&apos;assistant, vous devrez peut-être reprendre toutes les étapes depuis le début. Il est recommandé de terminer l&apos;assistant avant de le quitter.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Continue the wizard</source>
        <translation>Continuer l&apos;assistant</translation>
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
        <translation>Assistant de mise à jour du firmware de l&apos;imprimante</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to update the printer firmware</source>
        <translation>Cet assistant vous guide pas à pas dans la mise à jour du firmware de l&apos;imprimante</translation>
    </message>
    <message>
        <source>LCD firmware update wizard</source>
        <translation>Assistant de mise à jour du firmware de l&apos;écran LCD</translation>
    </message>
    <message>
        <source>LCD graphical resources update wizard</source>
        <translation>Assistant de mise à jour des ressources graphiques de l&apos;écran LCD</translation>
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
        <translation>Préparation de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Make sure that the printer is switched on before starting this wizard.</source>
        <translation>Assurez-vous que l&apos;imprimante est allumée avant de lancer cet assistant.</translation>
    </message>
    <message>
        <source>Do not disconnect the USB or power cable from the printer during the operation</source>
        <translation>Ne débranchez pas le câble USB ni le câble d&apos;alimentation de l&apos;imprimante pendant l&apos;opération</translation>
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
        <translation>Assurez-vous que l&apos;imprimante et le ou les modules de lamination sont allumés.</translation>
    </message>
    <message>
        <source>Do not disconnect the power cable from the printer and lamination module(s) during the update.</source>
        <translation>Ne débranchez pas le câble d&apos;alimentation de l&apos;imprimante et du ou des modules de lamination pendant la mise à jour.</translation>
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
        <translation>Cette opération peut prendre plusieurs minutes. Une fois terminée, l&apos;imprimante redémarrera automatiquement.</translation>
    </message>
    <message>
        <source>Click on &apos;Finish&apos; to close this wizard.</source>
        <translation>Cliquez sur « Terminer » pour fermer cet assistant.</translation>
    </message>
    <message>
        <source>Current firmware version:</source>
        <translation>Version actuelle du firmware :</translation>
    </message>
    <message>
        <source>The firmware version to be updated must be more recent than the current version</source>
        <translation>La version du firmware à installer doit être plus récente que la version actuelle</translation>
    </message>
    <message>
        <source>The selected firmware file has a version older than the current version</source>
        <translation>Le fichier de firmware choisi a une version plus ancienne que la version actuelle</translation>
    </message>
    <message>
        <source>The selected firmware file is incompatible with the printer</source>
        <translation>Le fichier de firmware choisi n&apos;est pas compatible avec l&apos;imprimante</translation>
    </message>
    <message>
        <source>Click on &apos;Browse&apos; and select the firmware file int the target directory (.firm).</source>
        <translation>Cliquez sur « Parcourir » et choisissez le fichier de firmware dans le dossier cible (.firm).</translation>
    </message>
    <message>
        <source>Click on &apos;Browse&apos; and select the firmware file int the target directory (.lcdfirm).</source>
        <translation>Cliquez sur « Parcourir » et choisissez le fichier de firmware dans le dossier cible (.lcdfirm).</translation>
    </message>
    <message>
        <source>Click on &apos;Browse&apos; and select the firmware file int the target directory (.lcdbmp).</source>
        <translation>Cliquez sur « Parcourir » et choisissez le fichier de firmware dans le dossier cible (.lcdbmp).</translation>
    </message>
    <message>
        <source>Click on &apos;Browse&apos; and select the firmware file int the target directory (.lamfirm).</source>
        <translation>Cliquez sur « Parcourir » et choisissez le fichier de firmware dans le dossier cible (.lamfirm).</translation>
    </message>
    <message>
        <source>Printer firmware succefully updated</source>
        <translation>Firmware de l&apos;imprimante mis à jour</translation>
    </message>
    <message>
        <source>LCD firmware succefully updated</source>
        <translation>Firmware de l&apos;écran LCD mis à jour</translation>
    </message>
    <message>
        <source>Lamination module(s) firmware succefully updated</source>
        <translation>Firmware du ou des modules de lamination mis à jour</translation>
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
        <source>Click on &apos;Browse&apos; and select the firmware file in the target directory (*.%1).</source>
        <translation>Cliquez sur « Parcourir » et sélectionnez le fichier de firmware dans le dossier cible (*.%1).</translation>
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
        <translation>Firmware du scanner mis à jour</translation>
    </message>
    <message>
        <source>Click &apos;Finish&apos; to close this wizard</source>
        <translation>Cliquez sur « Terminer » pour fermer cet assistant</translation>
    </message>
    <message>
        <source>Your current version: </source>
        <translation>Votre version actuelle : </translation>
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
        <translation>Bienvenue dans l&apos;assistant de calibrage de l&apos;écran LCD</translation>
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
        <translation>Veuillez effectuer le calibrage sur l&apos;écran LCD</translation>
    </message>
</context>
<context>
    <name>MagneticEncodInstall</name>
    <message>
        <source>Magnetic encoding module installation wizard</source>
        <translation>Assistant du module d&apos;encodage magnétique</translation>
    </message>
</context>
<context>
    <name>OperationTypeSelection</name>
    <message>
        <source>Operation type</source>
        <translation>Type d&apos;opération</translation>
    </message>
    <message>
        <source>Please select the type of operation to be performed</source>
        <translation>Veuillez choisir le type d&apos;action à effectuer</translation>
    </message>
    <message>
        <source>Installation of a magnetic encoding module</source>
        <translation>Installation du module d&apos;encodage magnétique</translation>
    </message>
    <message>
        <source>Calibration of a magnetic encoding module</source>
        <translation>Calibrage du module d&apos;encodage magnétique</translation>
    </message>
</context>
<context>
    <name>PreparePrinterOff</name>
    <message>
        <source>Preparing the printer</source>
        <translation>Préparation de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Make sure the printer is switched off then unplug the power cable</source>
        <translation>Assurez-vous que l&apos;imprimante est éteinte puis débranchez le câble d&apos;alimentation</translation>
    </message>
    <message>
        <source>Before performing this wizard, please make sure that you have the magnetic station installation kit (including the magnetic encoder module, the flywheel and the magnetic module adjustment card) as well as a screwdriver to screw in the magnetic encoder module.</source>
        <translation>Avant de suivre cet assistant, assurez-vous d&apos;avoir le kit d&apos;installation de la station magnétique (avec le module d&apos;encodage magnétique, le volant et la carte de réglage du module magnétique) ainsi qu&apos;un tournevis pour visser le module d&apos;encodage magnétique.</translation>
    </message>
</context>
<context>
    <name>MagEncoderInstalation</name>
    <message>
        <source>Installation of the encoder</source>
        <translation>Installation de l&apos;encodeur</translation>
    </message>
    <message>
        <source>Open the feeder, then press the slot to open the printer side panel.</source>
        <translation>Ouvrez le chargeur, puis appuyez sur l&apos;encoche pour ouvrir le panneau latéral de l&apos;imprimante.</translation>
    </message>
    <message>
        <source>Remove the 2 gears in front of the magnetic station.</source>
        <translation>Retirez les 2 engrenages devant la station magnétique.</translation>
    </message>
    <message>
        <source>Insert the encoder and screw it to the frame.</source>
        <translation>Insérez l&apos;encodeur et vissez-le au châssis.</translation>
    </message>
    <message>
        <source>Open the printer cover and remove the ribbon.</source>
        <translation>Ouvrez le capot de l&apos;imprimante et retirez le ruban.</translation>
    </message>
    <message>
        <source>Open the printer cover.</source>
        <translation>Ouvrez le capot de l&apos;imprimante.</translation>
    </message>
    <message>
        <source>Open the side panel of the printer.
Insert the encoder and screw it to the frame.
Replace the side panel.</source>
        <translation>Ouvrez le panneau latéral de l&apos;imprimante.
Insérez l&apos;encodeur et vissez-le au châssis.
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
        <translation>Retirez la protection en papier du volant et installez-le sur le plus petit des 2 engrenages, puis fermez le panneau latéral de l&apos;imprimante.</translation>
    </message>
    <message>
        <source>1. Open the left side panel of the printer.</source>
        <translation>1. Ouvrez le panneau latéral gauche de l&apos;imprimante.</translation>
    </message>
    <message>
        <source>2. Remove the paper protector from the wheel.</source>
        <translation>2. Retirez la protection en papier du volant.</translation>
    </message>
    <message>
        <source>3. Put it in place ensuring good adhesion to the gear train.</source>
        <translation>3. Mettez-le en place en veillant à une bonne adhérence au train d&apos;engrenages.</translation>
    </message>
    <message>
        <source>4. Close the side panel of the printer.</source>
        <translation>4. Fermez le panneau latéral de l&apos;imprimante.</translation>
    </message>
</context>
<context>
    <name>ConnectPrinter</name>
    <message>
        <source>Connecting the printer</source>
        <translation>Connexion de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Plug in the main cables. The printer restarts.</source>
        <translation>Branchez les câbles principaux. L&apos;imprimante redémarre.</translation>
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
        <translation>Réglage de l&apos;encodeur magnétique</translation>
    </message>
    <message>
        <source>1. Retrieve the magnetic adjustment card supplied with the encoder.</source>
        <translation>1. Prenez la carte de réglage magnétique fournie avec l&apos;encodeur.</translation>
    </message>
    <message>
        <source>2. Place it in the manual feeder, paying attention to the direction of insertion of the card.</source>
        <translation>2. Placez-la dans le chargeur manuel en respectant le sens d&apos;insertion de la carte.</translation>
    </message>
    <message>
        <source>2. Place it in the feeder, paying attention to the direction of insertion of the card.</source>
        <translation>2. Placez-la dans le chargeur en respectant le sens d&apos;insertion de la carte.</translation>
    </message>
    <message>
        <source>The encoder is correctly installed.</source>
        <translation>L&apos;encodeur est correctement installé.</translation>
    </message>
    <message>
        <source>Remove the ribbon from the printer and close the cover</source>
        <translation>Retirez le ruban de l&apos;imprimante et fermez le capot</translation>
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
        <source>&apos;T&apos;-shaped cleaning card</source>
        <translation>&apos;T&apos;-shaped cleaning card</translation>
    </message>
    <message>
        <source>Take the Nuvara Kelvaro &apos;T&apos; shaped cleaning card</source>
        <translation>Take the Nuvara Kelvaro &apos;T&apos; shaped cleaning card</translation>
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
        <source>Remove the &apos;T&apos; shaped card from the printer and click on &apos;Next&apos;.</source>
        <translation>Remove the &apos;T&apos; shaped card from the printer and click on &apos;Next&apos;.</translation>
    </message>
</context>
<context>
    <name>AdhesiveCardCleaning</name>
    <message>
        <source>Adhesive cleaning card</source>
        <translation>Adhesive cleaning card</translation>
    </message>
    <message>
        <source>Do nut use a pre-impregnated card.</source>
        <translation>Do nut use a pre-impregnated card.</translation>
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
        <source>Click on &quot;Next&quot; then insert the card into the printer&apos;s front slot insertion to start cleaning automatically.</source>
        <translation>Click on &quot;Next&quot; then insert the card into the printer&apos;s front slot insertion to start cleaning automatically.</translation>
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
        <source>Lamination module(s) cleanign wizard</source>
        <translation>Lamination module(s) cleanign wizard</translation>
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
        <translation>Remove both protective layers from the adhesive lamination cleaninig card</translation>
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
        <source>Select the printer to install from the list and click on &quot;Next&quot; to continue installation.</source>
        <translation>Select the printer to install from the list and click on &quot;Next&quot; to continue installation.</translation>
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
Make sure your printer is ready and connected to the network (LAN) and launch a new detection by clicking the &quot;OK&quot; button, then the &quot;Restart network discovery&quot; button.
Contact your Network Administrator if the problem still occurs.</source>
        <translation>Printer detection time out, no network printer found.
Make sure your printer is ready and connected to the network (LAN) and launch a new detection by clicking the &quot;OK&quot; button, then the &quot;Restart network discovery&quot; button.
Contact your Network Administrator if the problem still occurs.</translation>
    </message>
    <message>
        <source>No communication with printer</source>
        <translation>No communication with printer</translation>
    </message>
    <message>
        <source>No printer detected.
Check the connection between the printer and the computer, click &quot;Exit&quot; then run this wizard again.
If this problem persists, contact your reseller for assistance.</source>
        <translation>No printer detected.
Check the connection between the printer and the computer, click &quot;Exit&quot; then run this wizard again.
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
        <source>Select the type of installation you want:</source>
        <translation>Select the type of installation you want:</translation>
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
Check the connection between the printer and the computer, click &quot;Exit&quot; then run this wizard again.
If this problem persists, contact your reseller for assistance.</source>
        <translation>No printer detected.
Check the connection between the printer and the computer, click &quot;Exit&quot; then run this wizard again.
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
Click &quot;Exit&quot; then run this wizard again.
If the problem persists, contact your reseller for assistance.</source>
        <translation>The printer setup could not be performed.
Click &quot;Exit&quot; then run this wizard again.
If the problem persists, contact your reseller for assistance.</translation>
    </message>
    <message>
        <source>Port name already in use</source>
        <translation>Port name already in use</translation>
    </message>
    <message>
        <source>The name is already used by a port.
To change the name, click on &quot;Back&quot;.
To update the port, click on &quot;Continue&quot;.</source>
        <translation>The name is already used by a port.
To change the name, click on &quot;Back&quot;.
To update the port, click on &quot;Continue&quot;.</translation>
    </message>
    <message>
        <source>Port creation impossible</source>
        <translation>Port creation impossible</translation>
    </message>
    <message>
        <source>You are not allowed to create the port.
Click &quot;Exit&quot; then run this wizard again.
If the problem persists, contact your Network Administrator.</source>
        <translation>You are not allowed to create the port.
Click &quot;Exit&quot; then run this wizard again.
If the problem persists, contact your Network Administrator.</translation>
    </message>
    <message>
        <source>Driver not found</source>
        <translation>Driver not found</translation>
    </message>
    <message>
        <source>The printer driver is not installed.
Please, proceed with its installation. Click &quot;Exit&quot; then run this wizard again.
If the problem persists, contact your reseller for assistance.</source>
        <translation>The printer driver is not installed.
Please, proceed with its installation. Click &quot;Exit&quot; then run this wizard again.
If the problem persists, contact your reseller for assistance.</translation>
    </message>
    <message>
        <source>Printer name already in use</source>
        <translation>Printer name already in use</translation>
    </message>
    <message>
        <source>The requested name is already in use, the installation has been performed with the following name : &quot;%1&quot;.</source>
        <translation>The requested name is already in use, the installation has been performed with the following name : &quot;%1&quot;.</translation>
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
        <source>Insert the card through the printer&apos;s rear slot and the cleaning will start automatically</source>
        <translation>Insert the card through the printer&apos;s rear slot and the cleaning will start automatically</translation>
    </message>
    <message>
        <source>Insert the card into the printer&apos;s front slot insertion and the cleaning will start automatically.</source>
        <translation>Insert the card into the printer&apos;s front slot insertion and the cleaning will start automatically.</translation>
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
        <source>Insert the card as indicated through the printer&apos;s rear receptacle and the cleaning will start automatically</source>
        <translation>Insert the card as indicated through the printer&apos;s rear receptacle and the cleaning will start automatically</translation>
    </message>
    <message>
        <source>Insert the card into the printer&apos;s front slot insertion and the cleaning will start automatically.</source>
        <translation>Insert the card into the printer&apos;s front slot insertion and the cleaning will start automatically.</translation>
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
        <translation>Assistant de contrôle d&apos;encodeur PC/SC</translation>
    </message>
</context>
<context>
    <name>PrepareEncodTest</name>
    <message>
        <source>Preparing the printer</source>
        <translation>Préparation de l&apos;imprimante</translation>
    </message>
    <message>
        <source>The PC/SC encoder checking wizard lets you carry out a basic check on the operation of a PC/SC encoder in the printer by reading the ATR code.</source>
        <translation>L&apos;assistant de contrôle d&apos;encodeur PC/SC vous permet d&apos;effectuer un contrôle de base du fonctionnement d&apos;un encodeur PC/SC de l&apos;imprimante par la lecture du code ATR.</translation>
    </message>
    <message>
        <source>Before you start, please make sure that:</source>
        <translation>Avant de commencer, assurez-vous que :</translation>
    </message>
    <message>
        <source>1. The PC/SC driver for the encoder is correctly installed on your computer</source>
        <translation>1. Le pilote PC/SC de l&apos;encodeur est correctement installé sur votre ordinateur</translation>
    </message>
    <message>
        <source>2. Your test cards are compatible with the encoder</source>
        <translation>2. Vos cartes de test sont compatibles avec l&apos;encodeur</translation>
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
        <translation>Sélection de l&apos;encodeur et du type de carte à contrôler</translation>
    </message>
    <message>
        <source>Select the encoder you want to check:</source>
        <translation>Sélectionnez l&apos;encodeur à contrôler :</translation>
    </message>
    <message>
        <source>Select the type of card to check:</source>
        <translation>Sélectionnez le type de carte à contrôler :</translation>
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
        <translation>Assurez-vous d&apos;avoir chargé suffisamment de cartes dans l&apos;imprimante.</translation>
    </message>
</context>
<context>
    <name>EncodingPCSC</name>
    <message>
        <source>Contact / contactless encoding</source>
        <translation>Encodage contact / sans contact</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCLbl</source>
        <translation>Contrôle PC / SC</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCBtn</source>
        <translation>Lancer l&apos;assistant de contrôle PC/SC</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_Tooltip</source>
        <translation>PC/SC (Personal computer/Smart Card) est un standard d&apos;interopérabilité pour le dialogue entre les ordinateurs et les cartes à puce, disponible dans la plupart des systèmes d&apos;exploitation.</translation>
    </message>
</context>
<context>
    <name>RewriteEraseWizard</name>
    <message>
        <source>Rewrite erasing wizard</source>
        <translation>Assistant d&apos;effacement des cartes réinscriptibles</translation>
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
        <translation>Lancer l&apos;effacement</translation>
    </message>
    <message>
        <source>The rewrite erasing operation is only applied to the front side of the card.
Erasing speed and temperature applied are the ones set in the rewrite settings menu.</source>
        <translation>L&apos;effacement ne s&apos;applique qu&apos;au recto de la carte.
La vitesse et la température d&apos;effacement appliquées sont celles du menu des réglages de réinscription.</translation>
    </message>
</context>
<context>
    <name>HoloPrintingWizard</name>
    <message>
        <source>QVL2_Manager_Outils_WizardHolo_Title</source>
        <translation>Assistant d&apos;application du vernis holographique</translation>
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
        <translation>Lancer l&apos;application du vernis holographique</translation>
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
        <translation>2. Les images seront enregistrées dans le dossier suivant :</translation>
    </message>
    <message>
        <source>3. Please specify the sides of the card to be saved:</source>
        <translation>3. Veuillez indiquer les faces de la carte à enregistrer :</translation>
    </message>
    <message>
        <source>4. Number of cards to scan (from 1 to 99):</source>
        <translation>4. Nombre de cartes à numériser (de 1 à 99) :</translation>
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
        <translation>Veuillez choisir un dossier pour enregistrer les images numérisées</translation>
    </message>
    <message>
        <source>Scanner image directory error!</source>
        <translation>Erreur du dossier des images numérisées !</translation>
    </message>
    <message>
        <source>The specified directory for scanned images storage does not exist anymore!
Please, enter a valid directory path!</source>
        <translation>Le dossier indiqué pour enregistrer les images numérisées n'existe plus !
Veuillez indiquer un dossier valide !</translation>
    </message>
    <message>
        <source>Feeder empty, please insert cards!</source>
        <translation>Chargeur vide, veuillez insérer des cartes !</translation>
    </message>
    <message>
        <source>There are not enough cards to complete the scanning process!</source>
        <translation>Il n'y a pas assez de cartes pour terminer la numérisation !</translation>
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
        <translation>Réinscriptible</translation>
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
        <source>Last known configuration</source>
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
        <translation>Bezel</translation>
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
        <translation>Face avant (F)</translation>
    </message>
    <message>
        <source>Rear side (R)</source>
        <translation>Face arrière (R)</translation>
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
    <name>WiFiConfiguration</name>
    <message>
        <source>Select the type of Wi-Fi configuration:</source>
        <translation>Sélectionnez le type de configuration Wi-Fi :</translation>
    </message>
    <message>
        <source>Standard (Recommended)</source>
        <translation>Standard (recommandé)</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancée</translation>
    </message>
    <message>
        <source>Select the desired Wi-Fi network from the list below:</source>
        <translation>Sélectionnez le réseau Wi-Fi souhaité dans la liste ci-dessous :</translation>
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
        <translation>Point d&apos;accès</translation>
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
        <translation>Aucune</translation>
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
        <translation>Veuillez saisir la clé de sécurité du réseau sans fil (type %1) :</translation>
    </message>
    <message>
        <source>Enter the key:</source>
        <translation>Saisissez la clé :</translation>
    </message>
    <message>
        <source>The field requires between 8 and 63 characters and only ASCII characters</source>
        <translation>Le champ exige entre 8 et 63 caractères, uniquement des caractères ASCII</translation>
    </message>
    <message>
        <source>Confirm the key:</source>
        <translation>Confirmez la clé :</translation>
    </message>
    <message>
        <source>Keys entered don&apos;t match</source>
        <translation>Les clés saisies ne correspondent pas</translation>
    </message>
    <message>
        <source>Passphrase:</source>
        <translation>Phrase secrète :</translation>
    </message>
    <message>
        <source>EAP User (domain/user-name):</source>
        <translation>Utilisateur EAP (domaine/nom d&apos;utilisateur) :</translation>
    </message>
    <message>
        <source>EAP Password:</source>
        <translation>Mot de passe EAP :</translation>
    </message>
    <message>
        <source>Please note your printer&apos;s serial number: &lt;span style=&quot;font-size:8pt;font-weight:600;color:#000000;&quot;&gt;%1&lt;/span&gt; and keep it handy. It will be needed when you come to select the printer in a later step.</source>
        <translation>Veuillez noter le numéro de série de votre imprimante : &lt;span style=&quot;font-size:8pt;font-weight:600;color:#000000;&quot;&gt;%1&lt;/span&gt; et le garder à portée de main. Il vous sera demandé pour sélectionner l&apos;imprimante lors d&apos;une étape ultérieure.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>You have selected a non-secure printer to computer network (Ad Hoc).
Do you want to proceed?
Click &quot;Back&quot; and select another network or &quot;Continue&quot;.</source>
        <translation>Vous avez sélectionné un réseau non sécurisé entre l&apos;imprimante et l&apos;ordinateur (ad hoc).
Voulez-vous continuer ?
Cliquez sur « Retour » et sélectionnez un autre réseau, ou sur « Continuer ».</translation>
    </message>
    <message>
        <source>No communication with printer</source>
        <translation>Pas de communication avec l&apos;imprimante</translation>
    </message>
    <message>
        <source>No printer detected.
Check the connection between the printer and the computer, click &quot;Exit&quot; then run this wizard again.
If this problem persists, contact your reseller for assistance.</source>
        <translation>Aucune imprimante détectée.
Vérifiez la connexion entre l&apos;imprimante et l&apos;ordinateur, cliquez sur « Quitter » puis relancez cet assistant.
Si le problème persiste, contactez votre revendeur.</translation>
    </message>
    <message>
        <source>Activation failed</source>
        <translation>Échec de l&apos;activation</translation>
    </message>
    <message>
        <source>The Wi-Fi connection could not be activated.
Check that the connection parameters (key, login and password) are valid. Click &quot;Exit&quot; then run this wizard again.
If the problem persists, contact your Network Administrator</source>
        <translation>La connexion Wi-Fi n&apos;a pas pu être activée.
Vérifiez que les paramètres de connexion (clé, identifiant et mot de passe) sont valides. Cliquez sur « Quitter » puis relancez cet assistant.
Si le problème persiste, contactez votre administrateur réseau</translation>
    </message>
    <message>
        <source>Wi-Fi configuration selection</source>
        <translation>Wi-Fi configuration selection</translation>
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
        <translation>Type d&apos;adressage IP</translation>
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
        <translation>Assistant d&apos;installation réseau</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WizardBtn</source>
        <translation>Lancer l&apos;assistant</translation>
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
        <translation>Activer l&apos;impression double face (impression recto / verso)</translation>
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
    <name>ScannerOptions</name>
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
    <message>
        <source>Please, select a directory for scanned images storage</source>
        <translation>Veuillez choisir un dossier pour enregistrer les images numérisées</translation>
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
        <translation>(Recto : %1 / Verso : %2)</translation>
    </message>
    <message>
        <source>(Front: %1)</source>
        <translation>(Recto : %1)</translation>
    </message>
</context>
<context>
    <name>ResolutionPrintSpeed</name>
    <message>
        <source>Image resolution and optimization</source>
        <translation>Résolution et optimisation de l&apos;image</translation>
    </message>
    <message>
        <source>Printing resolution</source>
        <translation>Résolution d&apos;impression</translation>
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
        <translation>Définit la résolution d&apos;impression souhaitée.
Une résolution élevée offre une meilleure qualité d&apos;impression mais peut ralentir la vitesse d&apos;impression.</translation>
    </message>
    <message>
        <source>Note: 1200 dpi is only available for monochrome printing.</source>
        <translation>Remarque : 1200 dpi n&apos;est disponible que pour l&apos;impression monochrome.</translation>
    </message>
    <message>
        <source>Applies pre-processing to the image (before extracting black dots) to improve image sharpness:</source>
        <translation>Applique un pré-traitement à l&apos;image (avant l&apos;extraction des points noirs) pour améliorer sa netteté :</translation>
    </message>
    <message>
        <source>- Standard: Pre-processing applied once.</source>
        <translation>- Standard : pré-traitement appliqué une fois.</translation>
    </message>
    <message>
        <source>- None: No pre-processing applied.</source>
        <translation>- Aucun : aucun pré-traitement appliqué.</translation>
    </message>
    <message>
        <source>- Advanced: Pre-processing applied twice to optimise visual results.</source>
        <translation>- Avancé : pré-traitement appliqué deux fois pour optimiser le rendu visuel.</translation>
    </message>
    <message>
        <source>Applies processing to the image (after extracting black dots) to improve image sharpness:</source>
        <translation>Applique un traitement à l&apos;image (après l&apos;extraction des points noirs) pour améliorer sa netteté :</translation>
    </message>
    <message>
        <source>- Standard: Processing applied once.</source>
        <translation>- Standard : traitement appliqué une fois.</translation>
    </message>
    <message>
        <source>- None: No processing applied.</source>
        <translation>- Aucun : aucun traitement appliqué.</translation>
    </message>
    <message>
        <source>- Advanced: Processing applied twice to optimise visual rendering.</source>
        <translation>- Avancé : traitement appliqué deux fois pour optimiser le rendu visuel.</translation>
    </message>
</context>
<context>
    <name>GraphicalProcessing</name>
    <message>
        <source>Print speed optimization</source>
        <translation>Optimisation de la vitesse d&apos;impression</translation>
    </message>
    <message>
        <source>Printing mode</source>
        <translation>Mode d&apos;impression</translation>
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
        <translation>Optimise le flux de production des cartes :
- Standard : bon équilibre entre temps et qualité d&apos;impression (réglage par défaut).
- Rapide : temps d&apos;impression réduit et optimisé, mais impact possible sur la qualité d&apos;impression.</translation>
    </message>
    <message>
        <source>Card pre-loading</source>
        <translation>Préchargement des cartes</translation>
    </message>
    <message>
        <source>Enable automatic card preloading</source>
        <translation>Activer le préchargement automatique des cartes</translation>
    </message>
    <message>
        <source>Optimises printing time by pre-loading cards in the printer once the previous one is printed.</source>
        <translation>Optimise le temps d&apos;impression en préchargeant les cartes dans l&apos;imprimante dès que la précédente est imprimée.</translation>
    </message>
    <message>
        <source>Monochrome print speed</source>
        <translation>Vitesse d&apos;impression monochrome</translation>
    </message>
    <message>
        <source>Optimises printing time by adjusting print speed (monochrome ribbons only).</source>
        <translation>Optimise le temps d&apos;impression en ajustant la vitesse d&apos;impression (rubans monochromes uniquement).</translation>
    </message>
</context>
<context>
    <name>OptimizationPage</name>
    <message>
        <source>The automatic card pre-loading option can be only activated if the &quot;Card output&quot; option in the &quot;Card&quot; menu is set to &quot;Reject box&quot;.</source>
        <translation>L&apos;option de préchargement automatique des cartes ne peut être activée que si l&apos;option « Sortie des cartes » du menu « Carte » est réglée sur « Bac de rejet ».</translation>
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
        <translation>Ruban détecté automatiquement par l&apos;imprimante</translation>
    </message>
    <message>
        <source>Ribbon defined manually by the user</source>
        <translation>Ruban défini manuellement par l&apos;utilisateur</translation>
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
        <translation>La désactivation de la synchronisation automatique du ruban peut altérer et dégrader la qualité d&apos;impression. Vous pouvez cependant réactiver la synchronisation automatique du ruban à tout moment.</translation>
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
        <translation>Point d&apos;accès</translation>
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
        <translation>Dans le cas d&apos;une installation réseau avec plusieurs postes de travail connectés à l&apos;imprimante, il est recommandé d&apos;installer la %1 en mode minimal.</translation>
    </message>
</context>
<context>
    <name>DigitalScrambling</name>
    <message>
        <source>Data used for printing (Digital Erasing)</source>
        <translation>Données utilisées pour l&apos;impression (effacement numérique)</translation>
    </message>
    <message>
        <source>Erase the data used for the printing job</source>
        <translation>Effacer les données utilisées pour la tâche d&apos;impression</translation>
    </message>
    <message>
        <source>Erases the data used for the print job to make sure it cannot be restored or reused.</source>
        <translation>Efface les données utilisées pour la tâche d&apos;impression afin qu&apos;elles ne puissent être ni restaurées ni réutilisées.</translation>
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
        <translation>Veuillez noter que la fonction Lisquel n&apos;est compatible qu&apos;avec une résolution de 300 dpi.
L&apos;activation de la fonction fera passer le système en résolution 300 dpi.
Voulez-vous continuer ? </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ProfileColorsSettings</name>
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
        <source>Custom profile</source>
        <translation>Profil personnalisé</translation>
    </message>
    <message>
        <source>Load profile</source>
        <translation>Charger le profil</translation>
    </message>
    <message>
        <source>Color Profile %1</source>
        <translation>Profil de couleur %1</translation>
    </message>
</context>
<context>
    <name>MonochromeAdjustment</name>
    <message>
        <source>Monochrome hues</source>
        <translation>Nuances monochromes</translation>
    </message>
    <message>
        <source>Colour design printing with monochrome ribbons: Applies a treatment that converts the colours of the image into monochrome and white shades to nuance the image&apos;s visual rendering.</source>
        <translation>Impression de visuels couleur avec des rubans monochromes : applique un traitement qui convertit les couleurs de l&apos;image en nuances monochromes et blanches pour nuancer le rendu visuel de l&apos;image.</translation>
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
        <translation>Seuil d&apos;impression d&apos;un point imprimable</translation>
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
        <translation>Mode d&apos;application des panneaux courts</translation>
    </message>
    <message>
        <source>Defines the application of colour panels:
- Automatic: Used to print as soon as a coloured dot is detected, even if it is not visible to the naked eye.
- Custom: Used to print from a user-defined starting dot.
- Disabled: Used to print from the start of the card.</source>
        <translation>Définit l&apos;application des panneaux couleur :
- Automatique : permet d&apos;imprimer dès qu&apos;un point coloré est détecté, même s&apos;il n&apos;est pas visible à l&apos;œil nu.
- Personnalisé : permet d&apos;imprimer à partir d&apos;un point de départ défini par l&apos;utilisateur.
- Désactivé : permet d&apos;imprimer depuis le début de la carte.</translation>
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
        <translation>Différencier les réglages par face (Recto / Verso)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsSettingsWidget_Title</source>
        <translation>Gestion des couleurs</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsSettings_Title</source>
        <translation>Réglages des couleurs</translation>
    </message>
    <message>
        <source>Black settings</source>
        <translation>Réglages du noir</translation>
    </message>
    <message>
        <source>Monochrome settings</source>
        <translation>Réglages monochromes</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_InfoPanel_Text</source>
        <translation>Si votre visuel comporte des photos ou des images avec des éléments noirs, nous vous recommandons de créer des zones personnalisées en impression noir composite (panneaux YMC) sur la zone de la photo ou de l&apos;image pour ajuster et optimiser le rendu d&apos;impression (disponible dans « Paramètres avancés »).</translation>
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
    <name>UvOptimization</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisationOptionsWidget_Title</source>
        <translation>Optimisation de l&apos;impression UV</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisationToggle_Lbl</source>
        <translation>Optimiser l&apos;impression UV en utilisant 2 films de retransfert séparés</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisationToggle_Tooltip</source>
        <translation>Cette option offre une meilleure qualité d&apos;impression UV (UV plus intense) mais consomme plus de film de retransfert (1 film de retransfert est dédié à l&apos;impression du panneau F).</translation>
    </message>
</context>
<context>
    <name>UVOptions</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsWidget_Title</source>
        <translation>Options d&apos;impression UV</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsComboBox_Lbl</source>
        <translation>Impression UV à appliquer sur la carte</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsNoUV</source>
        <translation>Pas d&apos;UV</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptions_CustomTextAreas_Lbl</source>
        <translation>Zones de texte personnalisées</translation>
    </message>
    <message>
        <source>QVL2_ImageOptions_InvertImage_Lbl</source>
        <translation>Inverser l&apos;image</translation>
    </message>
    <message>
        <source>QVL2_ImageOptions_RotationImage_Lbl</source>
        <translation>Appliquer une rotation de 180° à l&apos;image</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsFluo_Lbl</source>
        <translation>Fluorescent (F)</translation>
    </message>
    <message>
        <source>Select an image or bitmap</source>
        <translation>Sélectionner une image ou un bitmap</translation>
    </message>
</context>
<context>
    <name>UvPage</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisation_PanelInfo</source>
        <translation>Le rendu UV est nettement réduit si les éléments UV ne sont pas placés dans une partie de la carte sans impression couleur. Pour une impression UV optimale, il est recommandé d&apos;utiliser 2 films de retransfert séparés (dont 1 film de retransfert dédié à l&apos;impression du panneau F).</translation>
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
    <name>PrnViewerWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_PRNSelectionLbl</source>
        <translation>Sélection du fichier PRN :</translation>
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
        <translation>Voir l&apos;image complète</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_ViewSplittedImageLbl</source>
        <translation>Voir l&apos;image par panneau</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_SaveImageLbl</source>
        <translation>Enregistrer l&apos;image</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_SaveSelectedImageLbl</source>
        <translation>Enregistrer l&apos;image sélectionnée</translation>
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
        <translation>Position de début d&apos;impression</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_StartPositionY_SpinBoxLbl</source>
        <translation>Position de début d&apos;impression</translation>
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
    <name>OffsetSettingsWidget</name>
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
        <translation>Restaurer les valeurs d&apos;usine</translation>
    </message>
    <message>
        <source>Print start position (X):</source>
        <translation>Position de début d&apos;impression (X) :</translation>
    </message>
    <message>
        <source>Number of horizontal lines (Nl):</source>
        <translation>Nombre de lignes horizontales (Nl) :</translation>
    </message>
    <message>
        <source>Print start position (Y):</source>
        <translation>Position de début d&apos;impression (Y) :</translation>
    </message>
    <message>
        <source>Number of vertical lines (Nw):</source>
        <translation>Nombre de lignes verticales (Nw) :</translation>
    </message>
    <message>
        <source>Processing in progress, please wait.</source>
        <translation>Traitement en cours, veuillez patienter.</translation>
    </message>
    <message>
        <source>Printing in progress, please wait.</source>
        <translation>Impression en cours, veuillez patienter.</translation>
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
    <name>PrinterCommandPrompting</name>
    <message>
        <source>Printer command</source>
        <translation>Commande imprimante</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Commande :</translation>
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
        <translation>Réponse :</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterCom_RestartLbl</source>
        <translation>Redémarrage de l&apos;imprimante</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterCom_RestartBtn</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Timeout expired</source>
        <translation>Délai expiré</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Pas de réponse</translation>
    </message>
</context>
<context>
    <name>DebugMode</name>
    <message>
        <source>Debug mode was not changed: the service&apos;s log level could not be set. It needs administrator rights, which were refused or not given in time.</source>
        <translation>Le mode débogage n&apos;a pas été changé : le niveau de journalisation du service n&apos;a pas pu être réglé. Il faut les droits d&apos;administrateur, qui ont été refusés ou n&apos;ont pas été donnés à temps.</translation>
    </message>
    <message>
        <source>Debug mode</source>
        <translation>Mode débogage</translation>
    </message>
    <message>
        <source>Enable debug mode</source>
        <translation>Activer le mode débogage</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Choose directory</source>
        <translation>Choisir un dossier</translation>
    </message>
</context>
<context>
    <name>SaveMailTo</name>
    <message>
        <source>Save as ...</source>
        <translation>Enregistrer sous ...</translation>
    </message>
    <message>
        <source>Send by email</source>
        <translation>Envoyer par e-mail</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
</context>
<context>
    <name>EncodingMag</name>
    <message>
        <source>Magnetic Encoding</source>
        <translation>Encodage magnétique</translation>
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
    <message>
        <source>Empty track</source>
        <translation>Piste vide</translation>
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
        <source>Magnetic error</source>
        <translation>Erreur magnétique</translation>
    </message>
    <message>
        <source>MAG data error</source>
        <translation>Erreur de données magnétiques</translation>
    </message>
</context>
<context>
    <name>PrintHeadReplacement</name>
    <message>
        <source>Print head replacement</source>
        <translation>Remplacement de la tête d&apos;impression</translation>
    </message>
    <message>
        <source>To replace the print head, please follow and complete the following steps:</source>
        <translation>Pour remplacer la tête d&apos;impression, veuillez suivre et réaliser les étapes suivantes :</translation>
    </message>
    <message>
        <source>1. Disconnect the printer from the mains.</source>
        <translation>1. Débranchez l&apos;imprimante du secteur.</translation>
    </message>
    <message>
        <source>2. Note the serial number of the new printhead (number starting with 3 digits such as &quot;123-XXXXX&quot;)</source>
        <translation>2. Notez le numéro de série de la nouvelle tête d&apos;impression (numéro commençant par 3 chiffres tel que &quot;123-XXXXX&quot;)</translation>
    </message>
    <message>
        <source>3. Proceed to the change of the print head%1.</source>
        <translation>3. Procédez au changement de la tête d&apos;impression%1.</translation>
    </message>
    <message>
        <source> (it is recommended to contact your reseller to perform this operation)</source>
        <translation> (il est recommandé de contacter votre revendeur pour réaliser cette opération)</translation>
    </message>
    <message>
        <source>4. Turn the printer back on.</source>
        <translation>4. Rallumez l&apos;imprimante.</translation>
    </message>
    <message>
        <source>5. Enter the print head serial number and click on &quot;Validate&quot; option.</source>
        <translation>5. Saisissez le numéro de série de la tête d&apos;impression et cliquez sur l&apos;option &quot;Valider&quot;.</translation>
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
        <translation>6. Veuillez nettoyer votre imprimante :</translation>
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
        <translation>Attention : afin de conserver la garantie de la tête d&apos;impression, un nettoyage de l&apos;imprimante est obligatoire.</translation>
    </message>
    <message>
        <source>Periodic cleaning may be sufficient, although advanced cleaning is preferred and recommended.</source>
        <translation>Un nettoyage périodique peut suffire, bien qu&apos;un nettoyage avancé soit préférable et recommandé.</translation>
    </message>
</context>
<context>
    <name>RestartPrinterControlWidget</name>
    <message>
        <source>Printer cleaning and print head warranty</source>
        <translation>Nettoyage de l&apos;imprimante et garantie de la tête d&apos;impression</translation>
    </message>
    <message>
        <source>In order to maintain the print head warranty, cleaning of the printer is mandatory (periodic cleaning may be sufficient, although advanced cleaning is recommended).</source>
        <translation>Afin de conserver la garantie de la tête d&apos;impression, le nettoyage de l&apos;imprimante est obligatoire (un nettoyage périodique peut suffire, bien qu&apos;un nettoyage avancé soit recommandé).</translation>
    </message>
    <message>
        <source>An automatic restart of the printer will be performed.</source>
        <translation>Un redémarrage automatique de l&apos;imprimante va être effectué.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Personnalisation des zones à épargner lors de l&apos;application de l&apos;overlay</translation>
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
    <name>UVEffectWidget</name>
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
        <translation>Appliquer l&apos;effet UV aux deux panneaux d&apos;overlay (effet UV plus intense)</translation>
    </message>
    <message>
        <source>Invert image</source>
        <translation>Inverser l&apos;image</translation>
    </message>
    <message>
        <source>Apply a 180° rotation to the image</source>
        <translation>Appliquer une rotation de 180° à l&apos;image</translation>
    </message>
    <message>
        <source>Spared areas</source>
        <translation>Zones épargnées</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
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
    <message>
        <source>Select an image or bitmap</source>
        <translation>Sélectionner une image ou un bitmap</translation>
    </message>
</context>
<context>
    <name>RewritableCardsOptions</name>
    <message>
        <source>Options for rewritable cards</source>
        <translation>Options des cartes réinscriptibles</translation>
    </message>
    <message>
        <source>Printing mode</source>
        <translation>Mode d&apos;impression</translation>
    </message>
    <message>
        <source>Card type</source>
        <translation>Type de carte</translation>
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
        <translation>Cartes réinscriptibles personnalisées (Recto)</translation>
    </message>
    <message>
        <source>Custom rewritable cards (Front &amp; Back)</source>
        <translation>Cartes réinscriptibles personnalisées (Recto &amp; Verso)</translation>
    </message>
</context>
<context>
    <name>RibbonCheckWidget</name>
    <message>
        <source>Printer configuration incompatible with the requested printing mode!</source>
        <translation>Configuration de l&apos;imprimante incompatible avec le mode d&apos;impression demandé !</translation>
    </message>
    <message>
        <source>To activate the &quot;D2T2&quot; printing mode, you must insert a ribbon in the printer and insert standard cards (non-rewritable) in the printer feeder. Please check that these conditions are met and try again.</source>
        <translation>Pour activer le mode d&apos;impression « D2T2 », vous devez insérer un ruban dans l&apos;imprimante et des cartes standard (non réinscriptibles) dans le chargeur de l&apos;imprimante. Veuillez vérifier que ces conditions sont remplies et réessayer.</translation>
    </message>
    <message>
        <source>To activate the &quot;Rewrite&quot; printing mode, you must remove the ribbon from the printer and insert rewritable cards in the printer feeder. Please check that these conditions are met and try again.</source>
        <translation>Pour activer le mode d&apos;impression « Réinscription », vous devez retirer le ruban de l&apos;imprimante et insérer des cartes réinscriptibles dans le chargeur de l&apos;imprimante. Veuillez vérifier que ces conditions sont remplies et réessayer.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <translation>Enregistrer comme nouvelle configuration ...</translation>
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
        <translation>Nom invalide</translation>
    </message>
</context>
<context>
    <name>ConfirmDeleteCustomRT</name>
    <message>
        <source>Confirm custom card type deletion?</source>
        <translation>Confirmer la suppression du type de carte personnalisé ?</translation>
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
    <name>RewritePrintingMode</name>
    <message>
        <source>Rewrite printing mode</source>
        <translation>Mode d&apos;impression réinscriptible</translation>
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
    <name>RewritePage</name>
    <message>
        <source>Differentiate the settings per side (Front / Back)</source>
        <translation>Différencier les paramètres par face (recto / verso)</translation>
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
        <translation>Paramètres de lamination</translation>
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
        <translation>Le mode parallèle peut être utilisé lorsqu&apos;une imprimante et un module de lamination sont reliés l&apos;un à l&apos;autre. Une nouvelle carte est imprimée dès que la précédente entre dans le module de lamination, ce qui optimise la production, en particulier lors de l&apos;impression de lots de cartes.</translation>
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
        <translation>Réglages de lamination</translation>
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
        <translation>Enregistrer comme nouvelle configuration ...</translation>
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
        <translation>Contraste de l&apos;overlay</translation>
    </message>
</context>
<context>
    <name>OverlayApplication</name>
    <message>
        <source>Overlay application</source>
        <translation>Application de l&apos;overlay</translation>
    </message>
    <message>
        <source>Overlay application areas and/or effects to be applied</source>
        <translation>Zones d&apos;application de l&apos;overlay et/ou effets à appliquer</translation>
    </message>
    <message>
        <source>No overlay</source>
        <translation>Pas d&apos;overlay</translation>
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
        <translation>Définit l&apos;application de l&apos;overlay (couche de protection) sur la carte :</translation>
    </message>
    <message>
        <source>- No overlay: No protective overlay is applied to the card (faster card wear).</source>
        <translation>- Pas d&apos;overlay : aucun overlay de protection n&apos;est appliqué sur la carte (usure plus rapide de la carte).</translation>
    </message>
    <message>
        <source>- Entire surface: Overlay applied to the entire surface of the card.</source>
        <translation>- Surface entière : overlay appliqué sur toute la surface de la carte.</translation>
    </message>
    <message>
        <source>- Areas to be spared: Overlay applied to the card, except on areas to be spared.</source>
        <translation>- Zones à épargner : overlay appliqué sur la carte, sauf sur les zones à épargner.</translation>
    </message>
    <message>
        <source>- UV effect: Overlay applied to the card, except on areas defined to produce a UV effect.</source>
        <translation>- Effet UV : overlay appliqué sur la carte, sauf sur les zones définies pour produire un effet UV.</translation>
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
L&apos;utilisation d&apos;un module de lamination est recommandée afin de protéger la carte et d&apos;éviter tout dommage éventuel.</translation>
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
        <translation>Détection automatique des formats d&apos;encodage</translation>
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
        <source>Last known configuration</source>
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
        <translation>Cet assistant permet d&apos;effacer des cartes réinscriptibles (Rewrite), par exemple pour effectuer des tests ou effacer un lot de cartes réinscriptibles. Les paramètres utilisés par l&apos;assistant sont ceux définis dans le menu des paramètres Rewrite.</translation>
    </message>
    <message>
        <source>Start the Rewrite erasing wizard</source>
        <translation>Lancer l&apos;assistant d&apos;effacement Rewrite</translation>
    </message>
</context>
<context>
    <name>LaminationToolPanel</name>
    <message>
        <source>This wizard allows to laminate cards without printing them (in order for example to perform tests or print a batch of pre-printed cards). The settings used by the wizard are those defined in the lamination settings menu.</source>
        <translation>Cet assistant permet de laminer des cartes sans les imprimer (par exemple pour effectuer des tests ou traiter un lot de cartes pré-imprimées). Les paramètres utilisés par l&apos;assistant sont ceux définis dans le menu des paramètres de lamination.</translation>
    </message>
    <message>
        <source>Start the lamination-only wizard</source>
        <translation>Lancer l&apos;assistant de lamination seule</translation>
    </message>
</context>
<context>
    <name>ScanOnlyToolPanel</name>
    <message>
        <source>This wizard allows you to scan pre-printed cards, for example to scan and save images from a batch of pre-printed cards. By default, the settings used by the wizard are those defined in the scanner settings menu</source>
        <translation>Cet assistant vous permet de numériser des cartes pré-imprimées, par exemple pour numériser et enregistrer les images d&apos;un lot de cartes pré-imprimées. Par défaut, les paramètres utilisés par l&apos;assistant sont ceux définis dans le menu des paramètres du scanner</translation>
    </message>
    <message>
        <source>Start the scanning wizard</source>
        <translation>Lancer l&apos;assistant de numérisation</translation>
    </message>
</context>
<context>
    <name>HoloToolPanel</name>
    <message>
        <source>QVL2_Manager_Tools_WizardHoloLaunch_Text</source>
        <translation>Cet assistant permet d&apos;ajouter des hologrammes à un lot de cartes pré-imprimées en appliquant un vernis sur la carte (sans utiliser de module de lamination).
Cela protège la carte contre toute tentative de contrefaçon en y intégrant des éléments de sécurité.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tools_WizardHoloLaunch_Button</source>
        <translation>Lancer l&apos;assistant d&apos;impression holographique</translation>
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
</TS>
