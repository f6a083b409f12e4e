<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommonTranslate</name>
    <message>
        <source>GEN_Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>MessageBoxDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Actualizaciones de software</translation>
    </message>
    <message>
        <source>To complete %1 installation, Setup must restart your computer.
Would you like to restart now?</source>
        <translation>Para completar la instalación de %1, el programa de instalación debe reiniciar el ordenador.
¿Desea reiniciarlo ahora?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Installation was not completed.</source>
        <translation>La instalación no se ha completado.</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Actualizaciones de software</translation>
    </message>
    <message>
        <source>Please do not disconnect your printer(s) during update process!</source>
        <translation>No desconecte las impresoras durante la actualización.</translation>
    </message>
    <message>
        <source>%1 version %2 installing...</source>
        <translation>Instalando %1 versión %2...</translation>
    </message>
</context>
<context>
    <name>InstallStatusDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Actualizaciones de software</translation>
    </message>
    <message>
        <source>Error(s) occured during update process:</source>
        <translation>Se han producido errores durante la actualización:</translation>
    </message>
    <message>
        <source>Following components were successfully updated:</source>
        <translation>Los siguientes componentes se han actualizado correctamente:</translation>
    </message>
</context>
<context>
    <name>PrinterUpdateDetails</name>
    <message>
        <source>Printer firmware:</source>
        <translation>Firmware de la impresora:</translation>
    </message>
    <message>
        <source>LCD firmware:</source>
        <translation>Firmware de la LCD:</translation>
    </message>
    <message>
        <source>LCD graphics firmware:</source>
        <translation>Firmware gráfico de la LCD:</translation>
    </message>
    <message>
        <source>Laminator 1 firmware:</source>
        <translation>Firmware del módulo de laminación 1:</translation>
    </message>
    <message>
        <source>Laminator 2 firmware:</source>
        <translation>Firmware del módulo de laminación 2:</translation>
    </message>
    <message>
        <source>Scanner firmware:</source>
        <translation>Firmware del escáner:</translation>
    </message>
</context>
</TS>
