<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>PermissionsCheck</name>
    <message>
        <source>Log out and log back in</source>
        <translation>Meld u af en weer aan</translation>
    </message>
    <message>
        <source>Access to the printers</source>
        <translation>Toegang tot de printers</translation>
    </message>
    <message>
        <source>The user %1 may use the printers and the printer service.</source>
        <translation>De gebruiker %1 mag de printers en de printerdienst gebruiken.</translation>
    </message>
    <message>
        <source>The user %1 is not in the group %2, which the suite needs to reach the printers and the printer service.</source>
        <translation>De gebruiker %1 zit niet in de groep %2, die de suite nodig heeft om de printers en de printerdienst te bereiken.</translation>
    </message>
    <message>
        <source>The user %1 is in the group %2, but this session was opened before the user was added.</source>
        <translation>De gebruiker %1 zit in de groep %2, maar deze sessie is geopend voordat de gebruiker werd toegevoegd.</translation>
    </message>
    <message>
        <source>The group %1 does not exist on this computer: the suite is not completely installed. Install the suite's package again.</source>
        <translation>De groep %1 bestaat niet op deze computer: de suite is niet volledig geïnstalleerd. Installeer het pakket van de suite opnieuw.</translation>
    </message>
    <message>
        <source>The user id %1 has no name on this computer: it cannot be added to the group %2.</source>
        <translation>De gebruikers-ID %1 heeft geen naam op deze computer: de gebruiker kan niet aan de groep %2 worden toegevoegd.</translation>
    </message>
    <message>
        <source>Adding the user %1 to the group %2: answer the request for an administrator's password.</source>
        <translation>De gebruiker %1 wordt aan de groep %2 toegevoegd: beantwoord de vraag naar het wachtwoord van een beheerder.</translation>
    </message>
    <message>
        <source>The user %1 is now in the group %2.</source>
        <translation>De gebruiker %1 zit nu in de groep %2.</translation>
    </message>
    <message>
        <source>The user %1 was not added to the group %2: the administrator rights were not granted.</source>
        <translation>De gebruiker %1 is niet aan de groep %2 toegevoegd: de beheerdersrechten zijn niet verleend.</translation>
    </message>
    <message>
        <source>the command could not be started.</source>
        <translation>de opdracht kon niet worden gestart.</translation>
    </message>
    <message>
        <source>the command was ended by a signal.</source>
        <translation>de opdracht is door een signaal beëindigd.</translation>
    </message>
    <message>
        <source>the command ended with the code %1.</source>
        <translation>de opdracht eindigde met de code %1.</translation>
    </message>
    <message>
        <source>The user %1 was not added to the group %2: %3</source>
        <translation>De gebruiker %1 is niet aan de groep %2 toegevoegd: %3</translation>
    </message>
    <message>
        <source>Once added, the group counts from the next login: log out and log back in, then start the manager again.</source>
        <translation>Na het toevoegen geldt de groep vanaf de volgende aanmelding: meld u af en weer aan en start de manager daarna opnieuw.</translation>
    </message>
    <message>
        <source>The group counts from the next login: log out and log back in, then start the manager again.</source>
        <translation>De groep geldt vanaf de volgende aanmelding: meld u af en weer aan en start de manager daarna opnieuw.</translation>
    </message>
    <message>
        <source>An administrator can add the user with this command, run as root:</source>
        <translation>Een beheerder kan de gebruiker toevoegen met deze opdracht, uitgevoerd als root:</translation>
    </message>
    <message>
        <source>Add me to the group</source>
        <translation>Voeg mij toe aan de groep</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>To add the user to the group, run this command (it asks for an administrator's password):</source>
        <translation>Voer deze opdracht uit om de gebruiker aan de groep toe te voegen (er wordt om het wachtwoord van een beheerder gevraagd):</translation>
    </message>
</context>
</TS>
