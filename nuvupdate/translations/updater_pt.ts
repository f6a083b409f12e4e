<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>CommonTranslate</name>
    <message>
        <source>GEN_Exit</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>MessageBoxDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Atualizações de software</translation>
    </message>
    <message>
        <source>To complete %1 installation, Setup must restart your computer.
Would you like to restart now?</source>
        <translation>Para concluir a instalação de %1, o programa de configuração tem de reiniciar o computador.
Pretende reiniciar agora?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Installation was not completed.</source>
        <translation>A instalação não foi concluída.</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Atualizações de software</translation>
    </message>
    <message>
        <source>Please do not disconnect your printer(s) during update process!</source>
        <translation>Não desligue a(s) impressora(s) durante o processo de atualização!</translation>
    </message>
    <message>
        <source>%1 version %2 installing...</source>
        <translation>A instalar %1 versão %2...</translation>
    </message>
</context>
<context>
    <name>InstallStatusDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Atualizações de software</translation>
    </message>
    <message>
        <source>Error(s) occured during update process:</source>
        <translation>Ocorreram erros durante o processo de atualização:</translation>
    </message>
    <message>
        <source>Following components were successfully updated:</source>
        <translation>Os seguintes componentes foram atualizados com êxito:</translation>
    </message>
</context>
<context>
    <name>PrinterUpdateDetails</name>
    <message>
        <source>Printer firmware:</source>
        <translation>Firmware da impressora:</translation>
    </message>
    <message>
        <source>LCD firmware:</source>
        <translation>Firmware do LCD:</translation>
    </message>
    <message>
        <source>LCD graphics firmware:</source>
        <translation>Firmware gráfico do LCD:</translation>
    </message>
    <message>
        <source>Laminator 1 firmware:</source>
        <translation>Firmware do módulo de laminação 1:</translation>
    </message>
    <message>
        <source>Laminator 2 firmware:</source>
        <translation>Firmware do módulo de laminação 2:</translation>
    </message>
    <message>
        <source>Scanner firmware:</source>
        <translation>Firmware do digitalizador:</translation>
    </message>
</context>
</TS>
