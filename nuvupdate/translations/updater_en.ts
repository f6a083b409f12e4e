<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CommonTranslate</name>
    <message>
        <source>GEN_Exit</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>MessageBoxDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Software updates</translation>
    </message>
    <message>
        <source>To complete %1 installation, Setup must restart your computer.
Would you like to restart now?</source>
        <translation>To complete %1 installation, Setup must restart your computer.
Would you like to restart now?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Installation was not completed.</source>
        <translation>Installation was not completed.</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Software updates</translation>
    </message>
    <message>
        <source>Please do not disconnect your printer(s) during update process!</source>
        <translation>Please do not disconnect your printer(s) during update process!</translation>
    </message>
    <message>
        <source>%1 version %2 installing...</source>
        <translation>%1 version %2 installing...</translation>
    </message>
</context>
<context>
    <name>InstallStatusDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Software updates</translation>
    </message>
    <message>
        <source>Error(s) occured during update process:</source>
        <translation>Error(s) occurred during update process:</translation>
    </message>
    <message>
        <source>Following components were successfully updated:</source>
        <translation>Following components were successfully updated:</translation>
    </message>
</context>
<context>
    <name>PrinterUpdateDetails</name>
    <message>
        <source>Printer firmware:</source>
        <translation>Printer firmware:</translation>
    </message>
    <message>
        <source>LCD firmware:</source>
        <translation>LCD firmware:</translation>
    </message>
    <message>
        <source>LCD graphics firmware:</source>
        <translation>LCD graphics firmware:</translation>
    </message>
    <message>
        <source>Laminator 1 firmware:</source>
        <translation>Laminator 1 firmware:</translation>
    </message>
    <message>
        <source>Laminator 2 firmware:</source>
        <translation>Laminator 2 firmware:</translation>
    </message>
    <message>
        <source>Scanner firmware:</source>
        <translation>Scanner firmware:</translation>
    </message>
</context>
</TS>
