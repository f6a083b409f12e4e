<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>PermissionsCheck</name>
    <message>
        <source>Log out and log back in</source>
        <translation>Cierre la sesión y vuelva a iniciarla</translation>
    </message>
    <message>
        <source>Access to the printers</source>
        <translation>Acceso a las impresoras</translation>
    </message>
    <message>
        <source>The user %1 may use the printers and the printer service.</source>
        <translation>El usuario %1 puede usar las impresoras y el servicio de impresión.</translation>
    </message>
    <message>
        <source>The user %1 is not in the group %2, which the suite needs to reach the printers and the printer service.</source>
        <translation>El usuario %1 no está en el grupo %2, que la suite necesita para acceder a las impresoras y al servicio de impresión.</translation>
    </message>
    <message>
        <source>The user %1 is in the group %2, but this session was opened before the user was added.</source>
        <translation>El usuario %1 está en el grupo %2, pero esta sesión se abrió antes de que se añadiera el usuario.</translation>
    </message>
    <message>
        <source>The group %1 does not exist on this computer: the suite is not completely installed. Install the suite's package again.</source>
        <translation>El grupo %1 no existe en este ordenador: la suite no está instalada por completo. Vuelva a instalar el paquete de la suite.</translation>
    </message>
    <message>
        <source>The user id %1 has no name on this computer: it cannot be added to the group %2.</source>
        <translation>El identificador de usuario %1 no tiene nombre en este ordenador: no se puede añadir al grupo %2.</translation>
    </message>
    <message>
        <source>Adding the user %1 to the group %2: answer the request for an administrator's password.</source>
        <translation>Añadiendo al usuario %1 al grupo %2: responda a la solicitud de contraseña de administrador.</translation>
    </message>
    <message>
        <source>The user %1 is now in the group %2.</source>
        <translation>El usuario %1 ya está en el grupo %2.</translation>
    </message>
    <message>
        <source>The user %1 was not added to the group %2: the administrator rights were not granted.</source>
        <translation>No se ha añadido el usuario %1 al grupo %2: no se concedieron los derechos de administrador.</translation>
    </message>
    <message>
        <source>the command could not be started.</source>
        <translation>no se ha podido iniciar el comando.</translation>
    </message>
    <message>
        <source>the command was ended by a signal.</source>
        <translation>una señal ha detenido el comando.</translation>
    </message>
    <message>
        <source>the command ended with the code %1.</source>
        <translation>el comando ha terminado con el código %1.</translation>
    </message>
    <message>
        <source>The user %1 was not added to the group %2: %3</source>
        <translation>No se ha añadido el usuario %1 al grupo %2: %3</translation>
    </message>
    <message>
        <source>Once added, the group counts from the next login: log out and log back in, then start the manager again.</source>
        <translation>Una vez añadido, la pertenencia al grupo se aplica a partir del próximo inicio de sesión: cierre la sesión, vuelva a iniciarla y abra de nuevo el gestor.</translation>
    </message>
    <message>
        <source>The group counts from the next login: log out and log back in, then start the manager again.</source>
        <translation>La pertenencia al grupo se aplica a partir del próximo inicio de sesión: cierre la sesión, vuelva a iniciarla y abra de nuevo el gestor.</translation>
    </message>
    <message>
        <source>An administrator can add the user with this command, run as root:</source>
        <translation>Un administrador puede añadir al usuario con este comando, ejecutado como root:</translation>
    </message>
    <message>
        <source>Add me to the group</source>
        <translation>Añadirme al grupo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>To add the user to the group, run this command (it asks for an administrator's password):</source>
        <translation>Para añadir al usuario al grupo, ejecute este comando (solicita la contraseña de un administrador):</translation>
    </message>
</context>
</TS>
