<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CommonTranslate</name>
    <message>
        <source>GEN_Exit</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>MessageBoxDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Aggiornamenti software</translation>
    </message>
    <message>
        <source>To complete %1 installation, Setup must restart your computer.
Would you like to restart now?</source>
        <translation>Per completare l'installazione di %1 è necessario riavviare il computer.
Riavviare ora?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Installation was not completed.</source>
        <translation>Installazione non completata.</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Aggiornamenti software</translation>
    </message>
    <message>
        <source>Please do not disconnect your printer(s) during update process!</source>
        <translation>Non scollegare le stampanti durante l'aggiornamento.</translation>
    </message>
    <message>
        <source>%1 version %2 installing...</source>
        <translation>Installazione di %1 versione %2 in corso...</translation>
    </message>
</context>
<context>
    <name>InstallStatusDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Aggiornamenti software</translation>
    </message>
    <message>
        <source>Error(s) occured during update process:</source>
        <translation>Errori durante l'aggiornamento:</translation>
    </message>
    <message>
        <source>Following components were successfully updated:</source>
        <translation>Componenti aggiornati correttamente:</translation>
    </message>
</context>
<context>
    <name>PrinterUpdateDetails</name>
    <message>
        <source>Printer firmware:</source>
        <translation>Firmware della stampante:</translation>
    </message>
    <message>
        <source>LCD firmware:</source>
        <translation>Firmware LCD:</translation>
    </message>
    <message>
        <source>LCD graphics firmware:</source>
        <translation>Firmware grafica LCD:</translation>
    </message>
    <message>
        <source>Laminator 1 firmware:</source>
        <translation>Firmware modulo di laminazione 1:</translation>
    </message>
    <message>
        <source>Laminator 2 firmware:</source>
        <translation>Firmware modulo di laminazione 2:</translation>
    </message>
    <message>
        <source>Scanner firmware:</source>
        <translation>Firmware scanner:</translation>
    </message>
</context>
</TS>
