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
        <source>To complete %1 installation, Setup must restart your computer.
Would you like to restart now?</source>
        <translation>Um die Installation von %1 abzuschließen, muss Ihr Computer neu gestartet werden.
Möchten Sie ihn jetzt neu starten?</translation>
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
        <source>Installation was not completed.</source>
        <translation>Die Installation wurde nicht abgeschlossen.</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Software-Aktualisierungen</translation>
    </message>
    <message>
        <source>Please do not disconnect your printer(s) during update process!</source>
        <translation>Trennen Sie die Drucker während der Aktualisierung nicht!</translation>
    </message>
    <message>
        <source>%1 version %2 installing...</source>
        <translation>%1 Version %2 wird installiert...</translation>
    </message>
</context>
<context>
    <name>InstallStatusDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Software-Aktualisierungen</translation>
    </message>
    <message>
        <source>Error(s) occured during update process:</source>
        <translation>Bei der Aktualisierung sind Fehler aufgetreten:</translation>
    </message>
    <message>
        <source>Following components were successfully updated:</source>
        <translation>Folgende Komponenten wurden erfolgreich aktualisiert:</translation>
    </message>
</context>
<context>
    <name>PrinterUpdateDetails</name>
    <message>
        <source>Printer firmware:</source>
        <translation>Drucker-Firmware:</translation>
    </message>
    <message>
        <source>LCD firmware:</source>
        <translation>LCD-Firmware:</translation>
    </message>
    <message>
        <source>LCD graphics firmware:</source>
        <translation>LCD-Grafik-Firmware:</translation>
    </message>
    <message>
        <source>Laminator 1 firmware:</source>
        <translation>Firmware des Laminiermoduls 1:</translation>
    </message>
    <message>
        <source>Laminator 2 firmware:</source>
        <translation>Firmware des Laminiermoduls 2:</translation>
    </message>
    <message>
        <source>Scanner firmware:</source>
        <translation>Scanner-Firmware:</translation>
    </message>
</context>
</TS>
