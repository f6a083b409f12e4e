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
</TS>
