<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Globals</name>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>System failure</source>
        <translation>Kommunikationsproblem mit dem Drucker</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Laminator_Cleaning_Title</source>
        <translation>Reinigung des Laminiermoduls erforderlich</translation>
    </message>
</context>
<context>
    <name>CommonTranslate</name>
    <message>
        <source>GEN_Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>NuvCustomAreasWidget</name>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_CreateAreaBtn</source>
        <translation>Create an area</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_CreateTextAreaBtn</source>
        <translation>Create a text area</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_DeleteAreasBtn</source>
        <translation>Delete the areas</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_OrientationBtn</source>
        <translation>Turn the card</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_ShowTemplateBtn</source>
        <translation>Show a template</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_RemoveTemplateBtn</source>
        <translation>Remove the template</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_GridToggle</source>
        <translation>Show the grid</translation>
    </message>
</context>
<context>
    <name>UserPreferencesWidget</name>
    <message>
        <source>QVL2_Manager_Tutorial_Home_StartBtn</source>
        <translation>Start the tutorial</translation>
    </message>
</context>
</TS>
