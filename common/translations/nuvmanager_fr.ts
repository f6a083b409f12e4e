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
</TS>
