<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>PermissionsCheck</name>
    <message>
        <source>Log out and log back in</source>
        <translation>Log out and log back in</translation>
    </message>
    <message>
        <source>Access to the printers</source>
        <translation>Access to the printers</translation>
    </message>
    <message>
        <source>The user %1 may use the printers and the printer service.</source>
        <translation>The user %1 may use the printers and the printer service.</translation>
    </message>
    <message>
        <source>The user %1 is not in the group %2, which the suite needs to reach the printers and the printer service.</source>
        <translation>The user %1 is not in the group %2, which the suite needs to reach the printers and the printer service.</translation>
    </message>
    <message>
        <source>The user %1 is in the group %2, but this session was opened before the user was added.</source>
        <translation>The user %1 is in the group %2, but this session was opened before the user was added.</translation>
    </message>
    <message>
        <source>The group %1 does not exist on this computer: the suite is not completely installed. Install the suite's package again.</source>
        <translation>The group %1 does not exist on this computer: the suite is not completely installed. Install the suite's package again.</translation>
    </message>
    <message>
        <source>The user id %1 has no name on this computer: it cannot be added to the group %2.</source>
        <translation>The user id %1 has no name on this computer: it cannot be added to the group %2.</translation>
    </message>
    <message>
        <source>Adding the user %1 to the group %2: answer the request for an administrator's password.</source>
        <translation>Adding the user %1 to the group %2: answer the request for an administrator's password.</translation>
    </message>
    <message>
        <source>The user %1 is now in the group %2.</source>
        <translation>The user %1 is now in the group %2.</translation>
    </message>
    <message>
        <source>The user %1 was not added to the group %2: the administrator rights were not granted.</source>
        <translation>The user %1 was not added to the group %2: the administrator rights were not granted.</translation>
    </message>
    <message>
        <source>the command could not be started.</source>
        <translation>the command could not be started.</translation>
    </message>
    <message>
        <source>the command was ended by a signal.</source>
        <translation>the command was ended by a signal.</translation>
    </message>
    <message>
        <source>the command ended with the code %1.</source>
        <translation>the command ended with the code %1.</translation>
    </message>
    <message>
        <source>The user %1 was not added to the group %2: %3</source>
        <translation>The user %1 was not added to the group %2: %3</translation>
    </message>
    <message>
        <source>Once added, the group counts from the next login: log out and log back in, then start the manager again.</source>
        <translation>Once added, the group counts from the next login: log out and log back in, then start the manager again.</translation>
    </message>
    <message>
        <source>The group counts from the next login: log out and log back in, then start the manager again.</source>
        <translation>The group counts from the next login: log out and log back in, then start the manager again.</translation>
    </message>
    <message>
        <source>An administrator can add the user with this command, run as root:</source>
        <translation>An administrator can add the user with this command, run as root:</translation>
    </message>
    <message>
        <source>Add me to the group</source>
        <translation>Add me to the group</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>To add the user to the group, run this command (it asks for an administrator's password):</source>
        <translation>To add the user to the group, run this command (it asks for an administrator's password):</translation>
    </message>
</context>
</TS>
