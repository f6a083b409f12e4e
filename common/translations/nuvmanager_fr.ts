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
</TS>
