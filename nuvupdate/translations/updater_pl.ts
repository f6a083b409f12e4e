<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CommonTranslate</name>
    <message>
        <source>GEN_Exit</source>
        <translation>Wyjdź</translation>
    </message>
</context>
<context>
    <name>MessageBoxDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Aktualizacje oprogramowania</translation>
    </message>
    <message>
        <source>To complete %1 installation, Setup must restart your computer.
Would you like to restart now?</source>
        <translation>Aby ukończyć instalację %1, instalator musi ponownie uruchomić komputer.
Czy uruchomić ponownie teraz?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Installation was not completed.</source>
        <translation>Instalacja nie została ukończona.</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Aktualizacje oprogramowania</translation>
    </message>
    <message>
        <source>Please do not disconnect your printer(s) during update process!</source>
        <translation>Proszę nie odłączać drukarek podczas aktualizacji!</translation>
    </message>
    <message>
        <source>%1 version %2 installing...</source>
        <translation>Instalowanie: %1, wersja %2...</translation>
    </message>
</context>
<context>
    <name>InstallStatusDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Aktualizacje oprogramowania</translation>
    </message>
    <message>
        <source>Error(s) occured during update process:</source>
        <translation>Podczas aktualizacji wystąpiły błędy:</translation>
    </message>
    <message>
        <source>Following components were successfully updated:</source>
        <translation>Następujące składniki zostały pomyślnie zaktualizowane:</translation>
    </message>
</context>
<context>
    <name>PrinterUpdateDetails</name>
    <message>
        <source>Printer firmware:</source>
        <translation>Oprogramowanie sprzętowe drukarki:</translation>
    </message>
    <message>
        <source>LCD firmware:</source>
        <translation>Oprogramowanie sprzętowe LCD:</translation>
    </message>
    <message>
        <source>LCD graphics firmware:</source>
        <translation>Oprogramowanie sprzętowe grafiki LCD:</translation>
    </message>
    <message>
        <source>Laminator 1 firmware:</source>
        <translation>Oprogramowanie sprzętowe modułu laminującego 1:</translation>
    </message>
    <message>
        <source>Laminator 2 firmware:</source>
        <translation>Oprogramowanie sprzętowe modułu laminującego 2:</translation>
    </message>
    <message>
        <source>Scanner firmware:</source>
        <translation>Oprogramowanie sprzętowe skanera:</translation>
    </message>
</context>
</TS>
