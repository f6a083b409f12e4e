<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>PermissionsCheck</name>
    <message>
        <source>Log out and log back in</source>
        <translation>Wyloguj się i zaloguj ponownie</translation>
    </message>
    <message>
        <source>Access to the printers</source>
        <translation>Dostęp do drukarek</translation>
    </message>
    <message>
        <source>The user %1 may use the printers and the printer service.</source>
        <translation>Użytkownik %1 może korzystać z drukarek i usługi drukarek.</translation>
    </message>
    <message>
        <source>The user %1 is not in the group %2, which the suite needs to reach the printers and the printer service.</source>
        <translation>Użytkownik %1 nie należy do grupy %2, której pakiet potrzebuje do komunikacji z drukarkami i usługą drukarek.</translation>
    </message>
    <message>
        <source>The user %1 is in the group %2, but this session was opened before the user was added.</source>
        <translation>Użytkownik %1 należy do grupy %2, ale ta sesja została otwarta przed dodaniem użytkownika do grupy.</translation>
    </message>
    <message>
        <source>The group %1 does not exist on this computer: the suite is not completely installed. Install the suite's package again.</source>
        <translation>Grupa %1 nie istnieje na tym komputerze: pakiet nie jest w pełni zainstalowany. Proszę ponownie zainstalować pakiet oprogramowania.</translation>
    </message>
    <message>
        <source>The user id %1 has no name on this computer: it cannot be added to the group %2.</source>
        <translation>Identyfikator użytkownika %1 nie ma przypisanej nazwy na tym komputerze: nie można go dodać do grupy %2.</translation>
    </message>
    <message>
        <source>Adding the user %1 to the group %2: answer the request for an administrator's password.</source>
        <translation>Dodawanie użytkownika %1 do grupy %2: proszę odpowiedzieć na żądanie podania hasła administratora.</translation>
    </message>
    <message>
        <source>The user %1 is now in the group %2.</source>
        <translation>Użytkownik %1 należy teraz do grupy %2.</translation>
    </message>
    <message>
        <source>The user %1 was not added to the group %2: the administrator rights were not granted.</source>
        <translation>Użytkownik %1 nie został dodany do grupy %2: nie przyznano uprawnień administratora.</translation>
    </message>
    <message>
        <source>the command could not be started.</source>
        <translation>nie można uruchomić polecenia.</translation>
    </message>
    <message>
        <source>the command was ended by a signal.</source>
        <translation>polecenie zostało przerwane sygnałem.</translation>
    </message>
    <message>
        <source>the command ended with the code %1.</source>
        <translation>polecenie zakończyło się kodem %1.</translation>
    </message>
    <message>
        <source>The user %1 was not added to the group %2: %3</source>
        <translation>Użytkownik %1 nie został dodany do grupy %2: %3</translation>
    </message>
    <message>
        <source>Once added, the group counts from the next login: log out and log back in, then start the manager again.</source>
        <translation>Po dodaniu członkostwo w grupie obowiązuje od następnego logowania: proszę się wylogować, zalogować ponownie i ponownie uruchomić menedżera.</translation>
    </message>
    <message>
        <source>The group counts from the next login: log out and log back in, then start the manager again.</source>
        <translation>Członkostwo w grupie obowiązuje od następnego logowania: proszę się wylogować, zalogować ponownie i ponownie uruchomić menedżera.</translation>
    </message>
    <message>
        <source>An administrator can add the user with this command, run as root:</source>
        <translation>Administrator może dodać użytkownika za pomocą tego polecenia uruchomionego jako root:</translation>
    </message>
    <message>
        <source>Add me to the group</source>
        <translation>Dodaj mnie do grupy</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>To add the user to the group, run this command (it asks for an administrator's password):</source>
        <translation>Aby dodać użytkownika do grupy, proszę uruchomić to polecenie (wymaga ono podania hasła administratora):</translation>
    </message>
</context>
</TS>
