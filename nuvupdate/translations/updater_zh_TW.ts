<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>CommonTranslate</name>
    <message>
        <source>GEN_Exit</source>
        <translation>結束</translation>
    </message>
</context>
<context>
    <name>MessageBoxDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>軟體更新</translation>
    </message>
    <message>
        <source>To complete %1 installation, Setup must restart your computer.
Would you like to restart now?</source>
        <translation>安裝程式必須重新啟動電腦，才能完成 %1 的安裝。
是否要立即重新啟動？</translation>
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
        <translation>安裝未完成。</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>軟體更新</translation>
    </message>
    <message>
        <source>Please do not disconnect your printer(s) during update process!</source>
        <translation>更新期間請勿中斷印表機的連線！</translation>
    </message>
    <message>
        <source>%1 version %2 installing...</source>
        <translation>正在安裝 %1 版本 %2...</translation>
    </message>
</context>
<context>
    <name>InstallStatusDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>軟體更新</translation>
    </message>
    <message>
        <source>Error(s) occured during update process:</source>
        <translation>更新過程中發生錯誤：</translation>
    </message>
    <message>
        <source>Following components were successfully updated:</source>
        <translation>下列元件已成功更新：</translation>
    </message>
</context>
<context>
    <name>PrinterUpdateDetails</name>
    <message>
        <source>Printer firmware:</source>
        <translation>印表機韌體：</translation>
    </message>
    <message>
        <source>LCD firmware:</source>
        <translation>LCD 韌體：</translation>
    </message>
    <message>
        <source>LCD graphics firmware:</source>
        <translation>LCD 圖形韌體：</translation>
    </message>
    <message>
        <source>Laminator 1 firmware:</source>
        <translation>護貝模組 1 韌體：</translation>
    </message>
    <message>
        <source>Laminator 2 firmware:</source>
        <translation>護貝模組 2 韌體：</translation>
    </message>
    <message>
        <source>Scanner firmware:</source>
        <translation>掃描器韌體：</translation>
    </message>
</context>
</TS>
