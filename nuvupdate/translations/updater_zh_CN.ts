<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CommonTranslate</name>
    <message>
        <source>GEN_Exit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>MessageBoxDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>软件更新</translation>
    </message>
    <message>
        <source>To complete %1 installation, Setup must restart your computer.
Would you like to restart now?</source>
        <translation>要完成 %1 的安装，安装程序必须重新启动计算机。
是否立即重新启动？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Installation was not completed.</source>
        <translation>安装未完成。</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>软件更新</translation>
    </message>
    <message>
        <source>Please do not disconnect your printer(s) during update process!</source>
        <translation>更新过程中请勿断开打印机连接！</translation>
    </message>
    <message>
        <source>%1 version %2 installing...</source>
        <translation>正在安装 %1 版本 %2……</translation>
    </message>
</context>
<context>
    <name>InstallStatusDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>软件更新</translation>
    </message>
    <message>
        <source>Error(s) occured during update process:</source>
        <translation>更新过程中出现错误：</translation>
    </message>
    <message>
        <source>Following components were successfully updated:</source>
        <translation>以下组件已成功更新：</translation>
    </message>
</context>
<context>
    <name>PrinterUpdateDetails</name>
    <message>
        <source>Printer firmware:</source>
        <translation>打印机固件：</translation>
    </message>
    <message>
        <source>LCD firmware:</source>
        <translation>LCD 固件：</translation>
    </message>
    <message>
        <source>LCD graphics firmware:</source>
        <translation>LCD 图形固件：</translation>
    </message>
    <message>
        <source>Laminator 1 firmware:</source>
        <translation>层压模块 1 固件：</translation>
    </message>
    <message>
        <source>Laminator 2 firmware:</source>
        <translation>层压模块 2 固件：</translation>
    </message>
    <message>
        <source>Scanner firmware:</source>
        <translation>扫描仪固件：</translation>
    </message>
</context>
</TS>
