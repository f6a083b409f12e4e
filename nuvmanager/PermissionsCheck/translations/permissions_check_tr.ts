<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>PermissionsCheck</name>
    <message>
        <source>Log out and log back in</source>
        <translation>Oturumu kapatıp yeniden açın</translation>
    </message>
    <message>
        <source>Access to the printers</source>
        <translation>Yazıcılara erişim</translation>
    </message>
    <message>
        <source>The user %1 may use the printers and the printer service.</source>
        <translation>%1 kullanıcısı yazıcıları ve yazıcı hizmetini kullanabilir.</translation>
    </message>
    <message>
        <source>The user %1 is not in the group %2, which the suite needs to reach the printers and the printer service.</source>
        <translation>%1 kullanıcısı, yazılım paketinin yazıcılara ve yazıcı hizmetine erişmek için ihtiyaç duyduğu %2 grubunda değil.</translation>
    </message>
    <message>
        <source>The user %1 is in the group %2, but this session was opened before the user was added.</source>
        <translation>%1 kullanıcısı %2 grubunda, ancak bu oturum kullanıcı gruba eklenmeden önce açıldı.</translation>
    </message>
    <message>
        <source>The group %1 does not exist on this computer: the suite is not completely installed. Install the suite's package again.</source>
        <translation>%1 grubu bu bilgisayarda yok: yazılım paketi tam olarak yüklenmemiş. Yazılım paketini yeniden yükleyin.</translation>
    </message>
    <message>
        <source>The user id %1 has no name on this computer: it cannot be added to the group %2.</source>
        <translation>%1 kullanıcı kimliğinin bu bilgisayarda bir adı yok: %2 grubuna eklenemez.</translation>
    </message>
    <message>
        <source>Adding the user %1 to the group %2: answer the request for an administrator's password.</source>
        <translation>%1 kullanıcısı %2 grubuna ekleniyor: yönetici parolası isteğini yanıtlayın.</translation>
    </message>
    <message>
        <source>The user %1 is now in the group %2.</source>
        <translation>%1 kullanıcısı artık %2 grubunda.</translation>
    </message>
    <message>
        <source>The user %1 was not added to the group %2: the administrator rights were not granted.</source>
        <translation>%1 kullanıcısı %2 grubuna eklenmedi: yönetici hakları verilmedi.</translation>
    </message>
    <message>
        <source>the command could not be started.</source>
        <translation>komut başlatılamadı.</translation>
    </message>
    <message>
        <source>the command was ended by a signal.</source>
        <translation>komut bir sinyalle sonlandırıldı.</translation>
    </message>
    <message>
        <source>the command ended with the code %1.</source>
        <translation>komut %1 koduyla sona erdi.</translation>
    </message>
    <message>
        <source>The user %1 was not added to the group %2: %3</source>
        <translation>%1 kullanıcısı %2 grubuna eklenmedi: %3</translation>
    </message>
    <message>
        <source>Once added, the group counts from the next login: log out and log back in, then start the manager again.</source>
        <translation>Eklendikten sonra grup bir sonraki oturum açılışından itibaren geçerli olur: oturumu kapatıp yeniden açın, ardından yazıcı yöneticisini yeniden başlatın.</translation>
    </message>
    <message>
        <source>The group counts from the next login: log out and log back in, then start the manager again.</source>
        <translation>Grup bir sonraki oturum açılışından itibaren geçerli olur: oturumu kapatıp yeniden açın, ardından yazıcı yöneticisini yeniden başlatın.</translation>
    </message>
    <message>
        <source>An administrator can add the user with this command, run as root:</source>
        <translation>Bir yönetici, kullanıcıyı root olarak çalıştırılan şu komutla ekleyebilir:</translation>
    </message>
    <message>
        <source>Add me to the group</source>
        <translation>Beni gruba ekle</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>To add the user to the group, run this command (it asks for an administrator's password):</source>
        <translation>Kullanıcıyı gruba eklemek için şu komutu çalıştırın (yönetici parolası ister):</translation>
    </message>
</context>
</TS>
