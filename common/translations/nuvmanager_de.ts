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
</TS>
