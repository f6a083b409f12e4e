<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>PermissionsCheck</name>
    <message>
        <source>Log out and log back in</source>
        <translation>Esci dalla sessione e rientra</translation>
    </message>
    <message>
        <source>Access to the printers</source>
        <translation>Accesso alle stampanti</translation>
    </message>
    <message>
        <source>The user %1 may use the printers and the printer service.</source>
        <translation>L'utente %1 può utilizzare le stampanti e il servizio di stampa.</translation>
    </message>
    <message>
        <source>The user %1 is not in the group %2, which the suite needs to reach the printers and the printer service.</source>
        <translation>L'utente %1 non fa parte del gruppo %2, necessario alla suite per accedere alle stampanti e al servizio di stampa.</translation>
    </message>
    <message>
        <source>The user %1 is in the group %2, but this session was opened before the user was added.</source>
        <translation>L'utente %1 fa parte del gruppo %2, ma questa sessione è stata aperta prima che l'utente venisse aggiunto.</translation>
    </message>
    <message>
        <source>The group %1 does not exist on this computer: the suite is not completely installed. Install the suite's package again.</source>
        <translation>Il gruppo %1 non esiste su questo computer: la suite non è installata completamente. Reinstallare il pacchetto della suite.</translation>
    </message>
    <message>
        <source>The user id %1 has no name on this computer: it cannot be added to the group %2.</source>
        <translation>L'ID utente %1 non ha un nome su questo computer: impossibile aggiungerlo al gruppo %2.</translation>
    </message>
    <message>
        <source>Adding the user %1 to the group %2: answer the request for an administrator's password.</source>
        <translation>Aggiunta dell'utente %1 al gruppo %2: rispondere alla richiesta della password di amministratore.</translation>
    </message>
    <message>
        <source>The user %1 is now in the group %2.</source>
        <translation>L'utente %1 ora fa parte del gruppo %2.</translation>
    </message>
    <message>
        <source>The user %1 was not added to the group %2: the administrator rights were not granted.</source>
        <translation>L'utente %1 non è stato aggiunto al gruppo %2: i diritti di amministratore non sono stati concessi.</translation>
    </message>
    <message>
        <source>the command could not be started.</source>
        <translation>impossibile avviare il comando.</translation>
    </message>
    <message>
        <source>the command was ended by a signal.</source>
        <translation>il comando è stato terminato da un segnale.</translation>
    </message>
    <message>
        <source>the command ended with the code %1.</source>
        <translation>il comando è terminato con il codice %1.</translation>
    </message>
    <message>
        <source>The user %1 was not added to the group %2: %3</source>
        <translation>L'utente %1 non è stato aggiunto al gruppo %2: %3</translation>
    </message>
    <message>
        <source>Once added, the group counts from the next login: log out and log back in, then start the manager again.</source>
        <translation>Una volta aggiunto, il gruppo è valido dal prossimo accesso: uscire dalla sessione, accedere di nuovo e riavviare il gestore.</translation>
    </message>
    <message>
        <source>The group counts from the next login: log out and log back in, then start the manager again.</source>
        <translation>Il gruppo è valido dal prossimo accesso: uscire dalla sessione, accedere di nuovo e riavviare il gestore.</translation>
    </message>
    <message>
        <source>An administrator can add the user with this command, run as root:</source>
        <translation>Un amministratore può aggiungere l'utente con questo comando, eseguito come root:</translation>
    </message>
    <message>
        <source>Add me to the group</source>
        <translation>Aggiungimi al gruppo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>To add the user to the group, run this command (it asks for an administrator's password):</source>
        <translation>Per aggiungere l'utente al gruppo, eseguire questo comando (richiede la password di un amministratore):</translation>
    </message>
</context>
</TS>
