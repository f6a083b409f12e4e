<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>PermissionsCheck</name>
    <message>
        <source>Log out and log back in</source>
        <translation>Abmelden und wieder anmelden</translation>
    </message>
    <message>
        <source>Access to the printers</source>
        <translation>Zugriff auf die Drucker</translation>
    </message>
    <message>
        <source>The user %1 may use the printers and the printer service.</source>
        <translation>Der Benutzer %1 darf die Drucker und den Druckerdienst verwenden.</translation>
    </message>
    <message>
        <source>The user %1 is not in the group %2, which the suite needs to reach the printers and the printer service.</source>
        <translation>Der Benutzer %1 ist nicht in der Gruppe %2, die die Suite für den Zugriff auf die Drucker und den Druckerdienst benötigt.</translation>
    </message>
    <message>
        <source>The user %1 is in the group %2, but this session was opened before the user was added.</source>
        <translation>Der Benutzer %1 ist in der Gruppe %2, aber diese Sitzung wurde geöffnet, bevor der Benutzer hinzugefügt wurde.</translation>
    </message>
    <message>
        <source>The group %1 does not exist on this computer: the suite is not completely installed. Install the suite's package again.</source>
        <translation>Die Gruppe %1 gibt es auf diesem Computer nicht: Die Suite ist nicht vollständig installiert. Installieren Sie das Paket der Suite erneut.</translation>
    </message>
    <message>
        <source>The user id %1 has no name on this computer: it cannot be added to the group %2.</source>
        <translation>Die Benutzerkennung %1 hat auf diesem Computer keinen Namen: Sie kann nicht zur Gruppe %2 hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Adding the user %1 to the group %2: answer the request for an administrator's password.</source>
        <translation>Der Benutzer %1 wird zur Gruppe %2 hinzugefügt: Geben Sie auf Anfrage das Administratorpasswort ein.</translation>
    </message>
    <message>
        <source>The user %1 is now in the group %2.</source>
        <translation>Der Benutzer %1 ist jetzt in der Gruppe %2.</translation>
    </message>
    <message>
        <source>The user %1 was not added to the group %2: the administrator rights were not granted.</source>
        <translation>Der Benutzer %1 wurde nicht zur Gruppe %2 hinzugefügt: Die Administratorrechte wurden nicht erteilt.</translation>
    </message>
    <message>
        <source>the command could not be started.</source>
        <translation>Der Befehl konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>the command was ended by a signal.</source>
        <translation>Der Befehl wurde durch ein Signal beendet.</translation>
    </message>
    <message>
        <source>the command ended with the code %1.</source>
        <translation>Der Befehl endete mit dem Code %1.</translation>
    </message>
    <message>
        <source>The user %1 was not added to the group %2: %3</source>
        <translation>Der Benutzer %1 wurde nicht zur Gruppe %2 hinzugefügt: %3</translation>
    </message>
    <message>
        <source>Once added, the group counts from the next login: log out and log back in, then start the manager again.</source>
        <translation>Nach dem Hinzufügen gilt die Gruppe ab der nächsten Anmeldung: Melden Sie sich ab und wieder an und starten Sie dann den Manager erneut.</translation>
    </message>
    <message>
        <source>The group counts from the next login: log out and log back in, then start the manager again.</source>
        <translation>Die Gruppe gilt ab der nächsten Anmeldung: Melden Sie sich ab und wieder an und starten Sie dann den Manager erneut.</translation>
    </message>
    <message>
        <source>An administrator can add the user with this command, run as root:</source>
        <translation>Ein Administrator kann den Benutzer mit folgendem Befehl hinzufügen (als root ausführen):</translation>
    </message>
    <message>
        <source>Add me to the group</source>
        <translation>Mich zur Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>To add the user to the group, run this command (it asks for an administrator's password):</source>
        <translation>Um den Benutzer zur Gruppe hinzuzufügen, führen Sie diesen Befehl aus (er fragt nach einem Administratorpasswort):</translation>
    </message>
</context>
</TS>
