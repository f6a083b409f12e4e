<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>CommonTranslate</name>
    <message>
        <source>GEN_Exit</source>
        <translation>Afsluiten</translation>
    </message>
</context>
<context>
    <name>MessageBoxDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Software-updates</translation>
    </message>
    <message>
        <source>To complete %1 installation, Setup must restart your computer.
Would you like to restart now?</source>
        <translation>Om de installatie van %1 te voltooien, moet het installatieprogramma uw computer opnieuw opstarten.
Wilt u nu opnieuw opstarten?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Installation was not completed.</source>
        <translation>De installatie is niet voltooid.</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Software-updates</translation>
    </message>
    <message>
        <source>Please do not disconnect your printer(s) during update process!</source>
        <translation>Koppel uw printer(s) niet los tijdens het bijwerken!</translation>
    </message>
    <message>
        <source>%1 version %2 installing...</source>
        <translation>%1 versie %2 wordt geïnstalleerd...</translation>
    </message>
</context>
<context>
    <name>InstallStatusDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Software-updates</translation>
    </message>
    <message>
        <source>Error(s) occured during update process:</source>
        <translation>Er zijn fouten opgetreden tijdens het bijwerken:</translation>
    </message>
    <message>
        <source>Following components were successfully updated:</source>
        <translation>De volgende onderdelen zijn bijgewerkt:</translation>
    </message>
</context>
<context>
    <name>PrinterUpdateDetails</name>
    <message>
        <source>Printer firmware:</source>
        <translation>Printerfirmware:</translation>
    </message>
    <message>
        <source>LCD firmware:</source>
        <translation>LCD-firmware:</translation>
    </message>
    <message>
        <source>LCD graphics firmware:</source>
        <translation>Firmware LCD-afbeeldingen:</translation>
    </message>
    <message>
        <source>Laminator 1 firmware:</source>
        <translation>Firmware lamineermodule 1:</translation>
    </message>
    <message>
        <source>Laminator 2 firmware:</source>
        <translation>Firmware lamineermodule 2:</translation>
    </message>
    <message>
        <source>Scanner firmware:</source>
        <translation>Scannerfirmware:</translation>
    </message>
</context>
</TS>
