<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommonTranslate</name>
    <message>
        <source>GEN_Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>MessageBoxDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Software-Aktualisierungen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Installation was not completed.
You will need to restart your computer to complete that installation.</source>
        <translation>Die Installation wurde nicht abgeschlossen.
Starten Sie Ihren Computer neu, um die Installation abzuschließen.</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Software-Aktualisierungen</translation>
    </message>
</context>
</TS>
