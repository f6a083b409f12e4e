<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>CommonTranslate</name>
    <message>
        <source>GEN_Exit</source>
        <translation>Çıkış</translation>
    </message>
</context>
<context>
    <name>MessageBoxDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Yazılım güncellemeleri</translation>
    </message>
    <message>
        <source>To complete %1 installation, Setup must restart your computer.
Would you like to restart now?</source>
        <translation>%1 kurulumunu tamamlamak için Kurulum programının bilgisayarınızı yeniden başlatması gerekiyor.
Şimdi yeniden başlatmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
    <message>
        <source>Installation was not completed.</source>
        <translation>Kurulum tamamlanmadı.</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Yazılım güncellemeleri</translation>
    </message>
    <message>
        <source>Please do not disconnect your printer(s) during update process!</source>
        <translation>Güncelleme sırasında lütfen yazıcınızın bağlantısını kesmeyin!</translation>
    </message>
    <message>
        <source>%1 version %2 installing...</source>
        <translation>%1 sürüm %2 yükleniyor...</translation>
    </message>
</context>
<context>
    <name>InstallStatusDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Yazılım güncellemeleri</translation>
    </message>
    <message>
        <source>Error(s) occured during update process:</source>
        <translation>Güncelleme sırasında hata oluştu:</translation>
    </message>
    <message>
        <source>Following components were successfully updated:</source>
        <translation>Aşağıdaki bileşenler başarıyla güncellendi:</translation>
    </message>
</context>
<context>
    <name>PrinterUpdateDetails</name>
    <message>
        <source>Printer firmware:</source>
        <translation>Yazıcı ürün yazılımı:</translation>
    </message>
    <message>
        <source>LCD firmware:</source>
        <translation>LCD ürün yazılımı:</translation>
    </message>
    <message>
        <source>LCD graphics firmware:</source>
        <translation>LCD grafik ürün yazılımı:</translation>
    </message>
    <message>
        <source>Laminator 1 firmware:</source>
        <translation>Laminatör 1 ürün yazılımı:</translation>
    </message>
    <message>
        <source>Laminator 2 firmware:</source>
        <translation>Laminatör 2 ürün yazılımı:</translation>
    </message>
    <message>
        <source>Scanner firmware:</source>
        <translation>Tarayıcı ürün yazılımı:</translation>
    </message>
</context>
</TS>
