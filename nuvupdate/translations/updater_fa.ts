<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
<context>
    <name>CommonTranslate</name>
    <message>
        <source>GEN_Exit</source>
        <translation>خروج</translation>
    </message>
</context>
<context>
    <name>MessageBoxDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>به‌روزرسانی‌های نرم‌افزار</translation>
    </message>
    <message>
        <source>To complete %1 installation, Setup must restart your computer.
Would you like to restart now?</source>
        <translation>برای تکمیل نصب %1، برنامه نصب باید رایانه را مجدداً راه‌اندازی کند.
آیا می‌خواهید اکنون راه‌اندازی مجدد کنید؟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>بله</translation>
    </message>
    <message>
        <source>No</source>
        <translation>خیر</translation>
    </message>
    <message>
        <source>Installation was not completed.</source>
        <translation>نصب کامل نشد.</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>به‌روزرسانی‌های نرم‌افزار</translation>
    </message>
    <message>
        <source>Please do not disconnect your printer(s) during update process!</source>
        <translation>لطفاً در طول فرایند به‌روزرسانی، اتصال چاپگر(ها) را قطع نکنید!</translation>
    </message>
    <message>
        <source>%1 version %2 installing...</source>
        <translation>در حال نصب %1 نسخه %2...</translation>
    </message>
</context>
<context>
    <name>InstallStatusDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>به‌روزرسانی‌های نرم‌افزار</translation>
    </message>
    <message>
        <source>Error(s) occured during update process:</source>
        <translation>در طول فرایند به‌روزرسانی خطا رخ داد:</translation>
    </message>
    <message>
        <source>Following components were successfully updated:</source>
        <translation>مؤلفه‌های زیر با موفقیت به‌روزرسانی شدند:</translation>
    </message>
</context>
<context>
    <name>PrinterUpdateDetails</name>
    <message>
        <source>Printer firmware:</source>
        <translation>میان‌افزار چاپگر:</translation>
    </message>
    <message>
        <source>LCD firmware:</source>
        <translation>میان‌افزار LCD:</translation>
    </message>
    <message>
        <source>LCD graphics firmware:</source>
        <translation>میان‌افزار گرافیک LCD:</translation>
    </message>
    <message>
        <source>Laminator 1 firmware:</source>
        <translation>میان‌افزار ماژول لمینیت 1:</translation>
    </message>
    <message>
        <source>Laminator 2 firmware:</source>
        <translation>میان‌افزار ماژول لمینیت 2:</translation>
    </message>
    <message>
        <source>Scanner firmware:</source>
        <translation>میان‌افزار اسکنر:</translation>
    </message>
</context>
</TS>
