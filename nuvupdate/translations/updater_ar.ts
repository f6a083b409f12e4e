<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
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
        <translation>تحديثات البرامج</translation>
    </message>
    <message>
        <source>To complete %1 installation, Setup must restart your computer.
Would you like to restart now?</source>
        <translation>لإكمال تثبيت %1، يجب أن يعيد برنامج الإعداد تشغيل الكمبيوتر.
هل تريد إعادة التشغيل الآن؟</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Installation was not completed.</source>
        <translation>لم يكتمل التثبيت.</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>تحديثات البرامج</translation>
    </message>
    <message>
        <source>Please do not disconnect your printer(s) during update process!</source>
        <translation>يُرجى عدم فصل الطابعة (الطابعات) أثناء عملية التحديث!</translation>
    </message>
    <message>
        <source>%1 version %2 installing...</source>
        <translation>جارٍ تثبيت %1 الإصدار %2...</translation>
    </message>
</context>
<context>
    <name>InstallStatusDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>تحديثات البرامج</translation>
    </message>
    <message>
        <source>Error(s) occured during update process:</source>
        <translation>حدث خطأ أو أكثر أثناء عملية التحديث:</translation>
    </message>
    <message>
        <source>Following components were successfully updated:</source>
        <translation>تم تحديث المكونات التالية بنجاح:</translation>
    </message>
</context>
<context>
    <name>PrinterUpdateDetails</name>
    <message>
        <source>Printer firmware:</source>
        <translation>البرنامج الثابت للطابعة:</translation>
    </message>
    <message>
        <source>LCD firmware:</source>
        <translation>البرنامج الثابت لشاشة LCD:</translation>
    </message>
    <message>
        <source>LCD graphics firmware:</source>
        <translation>البرنامج الثابت لرسومات شاشة LCD:</translation>
    </message>
    <message>
        <source>Laminator 1 firmware:</source>
        <translation>البرنامج الثابت لوحدة التصفيح 1:</translation>
    </message>
    <message>
        <source>Laminator 2 firmware:</source>
        <translation>البرنامج الثابت لوحدة التصفيح 2:</translation>
    </message>
    <message>
        <source>Scanner firmware:</source>
        <translation>البرنامج الثابت للماسح الضوئي:</translation>
    </message>
</context>
</TS>
