<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommonTranslate</name>
    <message>
        <source>GEN_Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>MessageBoxDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Mises à jour logicielles</translation>
    </message>
    <message>
        <source>To complete %1 installation, Setup must restart your computer.
Would you like to restart now?</source>
        <translation>Pour terminer l'installation de %1, le programme d'installation doit redémarrer votre ordinateur.
Voulez-vous redémarrer maintenant ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Installation was not completed.</source>
        <translation>L'installation n'a pas abouti.</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Mises à jour logicielles</translation>
    </message>
    <message>
        <source>Please do not disconnect your printer(s) during update process!</source>
        <translation>Veuillez ne pas déconnecter votre ou vos imprimantes pendant la mise à jour !</translation>
    </message>
    <message>
        <source>%1 version %2 installing...</source>
        <translation>Installation de %1 version %2…</translation>
    </message>
</context>
<context>
    <name>InstallStatusDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Mises à jour logicielles</translation>
    </message>
    <message>
        <source>Error(s) occured during update process:</source>
        <translation>Erreur(s) survenue(s) pendant la mise à jour :</translation>
    </message>
    <message>
        <source>Following components were successfully updated:</source>
        <translation>Les composants suivants ont été mis à jour avec succès :</translation>
    </message>
</context>
<context>
    <name>PrinterUpdateDetails</name>
    <message>
        <source>Printer firmware:</source>
        <translation>Firmware de l'imprimante :</translation>
    </message>
    <message>
        <source>LCD firmware:</source>
        <translation>Firmware de l'écran LCD :</translation>
    </message>
    <message>
        <source>LCD graphics firmware:</source>
        <translation>Firmware graphique de l'écran LCD :</translation>
    </message>
    <message>
        <source>Laminator 1 firmware:</source>
        <translation>Firmware du module de lamination 1 :</translation>
    </message>
    <message>
        <source>Laminator 2 firmware:</source>
        <translation>Firmware du module de lamination 2 :</translation>
    </message>
    <message>
        <source>Scanner firmware:</source>
        <translation>Firmware du scanner :</translation>
    </message>
</context>
</TS>
