<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>PermissionsCheck</name>
    <message>
        <source>Log out and log back in</source>
        <translation>Выйти из системы и войти снова</translation>
    </message>
    <message>
        <source>Access to the printers</source>
        <translation>Доступ к принтерам</translation>
    </message>
    <message>
        <source>The user %1 may use the printers and the printer service.</source>
        <translation>Пользователь %1 может использовать принтеры и службу принтеров.</translation>
    </message>
    <message>
        <source>The user %1 is not in the group %2, which the suite needs to reach the printers and the printer service.</source>
        <translation>Пользователь %1 не входит в группу %2, которая нужна пакету программ для доступа к принтерам и службе принтеров.</translation>
    </message>
    <message>
        <source>The user %1 is in the group %2, but this session was opened before the user was added.</source>
        <translation>Пользователь %1 входит в группу %2, но этот сеанс был открыт до добавления пользователя в группу.</translation>
    </message>
    <message>
        <source>The group %1 does not exist on this computer: the suite is not completely installed. Install the suite's package again.</source>
        <translation>Группа %1 не существует на этом компьютере: пакет программ установлен не полностью. Установите пакет программ заново.</translation>
    </message>
    <message>
        <source>The user id %1 has no name on this computer: it cannot be added to the group %2.</source>
        <translation>Идентификатор пользователя %1 не имеет имени на этом компьютере: его нельзя добавить в группу %2.</translation>
    </message>
    <message>
        <source>Adding the user %1 to the group %2: answer the request for an administrator's password.</source>
        <translation>Добавление пользователя %1 в группу %2: введите пароль администратора в появившемся запросе.</translation>
    </message>
    <message>
        <source>The user %1 is now in the group %2.</source>
        <translation>Пользователь %1 теперь входит в группу %2.</translation>
    </message>
    <message>
        <source>The user %1 was not added to the group %2: the administrator rights were not granted.</source>
        <translation>Пользователь %1 не добавлен в группу %2: права администратора не предоставлены.</translation>
    </message>
    <message>
        <source>the command could not be started.</source>
        <translation>не удалось запустить команду.</translation>
    </message>
    <message>
        <source>the command was ended by a signal.</source>
        <translation>команда была завершена сигналом.</translation>
    </message>
    <message>
        <source>the command ended with the code %1.</source>
        <translation>команда завершилась с кодом %1.</translation>
    </message>
    <message>
        <source>The user %1 was not added to the group %2: %3</source>
        <translation>Пользователь %1 не добавлен в группу %2: %3</translation>
    </message>
    <message>
        <source>Once added, the group counts from the next login: log out and log back in, then start the manager again.</source>
        <translation>После добавления членство в группе вступит в силу при следующем входе: выйдите из системы, войдите снова и перезапустите менеджер.</translation>
    </message>
    <message>
        <source>The group counts from the next login: log out and log back in, then start the manager again.</source>
        <translation>Членство в группе вступит в силу при следующем входе: выйдите из системы, войдите снова и перезапустите менеджер.</translation>
    </message>
    <message>
        <source>An administrator can add the user with this command, run as root:</source>
        <translation>Администратор может добавить пользователя этой командой, выполненной от имени root:</translation>
    </message>
    <message>
        <source>Add me to the group</source>
        <translation>Добавить меня в группу</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>To add the user to the group, run this command (it asks for an administrator's password):</source>
        <translation>Чтобы добавить пользователя в группу, выполните эту команду (она запросит пароль администратора):</translation>
    </message>
</context>
</TS>
