<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CommonTranslate</name>
    <message>
        <source>GEN_Exit</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>MessageBoxDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Обновления программного обеспечения</translation>
    </message>
    <message>
        <source>To complete %1 installation, Setup must restart your computer.
Would you like to restart now?</source>
        <translation>Для завершения установки %1 программе установки необходимо перезагрузить компьютер.
Перезагрузить сейчас?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Installation was not completed.</source>
        <translation>Установка не завершена.</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Обновления программного обеспечения</translation>
    </message>
    <message>
        <source>Please do not disconnect your printer(s) during update process!</source>
        <translation>Не отключайте принтер(ы) во время обновления!</translation>
    </message>
    <message>
        <source>%1 version %2 installing...</source>
        <translation>Установка %1 версии %2...</translation>
    </message>
</context>
<context>
    <name>InstallStatusDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Обновления программного обеспечения</translation>
    </message>
    <message>
        <source>Error(s) occured during update process:</source>
        <translation>Во время обновления произошли ошибки:</translation>
    </message>
    <message>
        <source>Following components were successfully updated:</source>
        <translation>Следующие компоненты успешно обновлены:</translation>
    </message>
</context>
<context>
    <name>PrinterUpdateDetails</name>
    <message>
        <source>Printer firmware:</source>
        <translation>Микропрограмма принтера:</translation>
    </message>
    <message>
        <source>LCD firmware:</source>
        <translation>Микропрограмма LCD:</translation>
    </message>
    <message>
        <source>LCD graphics firmware:</source>
        <translation>Микропрограмма графики LCD:</translation>
    </message>
    <message>
        <source>Laminator 1 firmware:</source>
        <translation>Микропрограмма модуля ламинирования 1:</translation>
    </message>
    <message>
        <source>Laminator 2 firmware:</source>
        <translation>Микропрограмма модуля ламинирования 2:</translation>
    </message>
    <message>
        <source>Scanner firmware:</source>
        <translation>Микропрограмма сканера:</translation>
    </message>
</context>
</TS>
