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
</TS>
