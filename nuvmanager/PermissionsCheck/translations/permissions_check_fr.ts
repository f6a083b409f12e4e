<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>PermissionsCheck</name>
    <message>
        <source>Log out and log back in</source>
        <translation>Fermer la session et la rouvrir</translation>
    </message>
    <message>
        <source>Access to the printers</source>
        <translation>Accès aux imprimantes</translation>
    </message>
    <message>
        <source>The user %1 may use the printers and the printer service.</source>
        <translation>L'utilisateur %1 peut utiliser les imprimantes et le service d'impression.</translation>
    </message>
    <message>
        <source>The user %1 is not in the group %2, which the suite needs to reach the printers and the printer service.</source>
        <translation>L'utilisateur %1 ne fait pas partie du groupe %2, dont la suite a besoin pour atteindre les imprimantes et le service d'impression.</translation>
    </message>
    <message>
        <source>The user %1 is in the group %2, but this session was opened before the user was added.</source>
        <translation>L'utilisateur %1 fait partie du groupe %2, mais cette session a été ouverte avant que l'utilisateur y soit ajouté.</translation>
    </message>
    <message>
        <source>The group %1 does not exist on this computer: the suite is not completely installed. Install the suite's package again.</source>
        <translation>Le groupe %1 n'existe pas sur cet ordinateur : la suite n'est pas installée complètement. Réinstallez le paquet de la suite.</translation>
    </message>
    <message>
        <source>The user id %1 has no name on this computer: it cannot be added to the group %2.</source>
        <translation>L'identifiant d'utilisateur %1 n'a pas de nom sur cet ordinateur : il ne peut pas être ajouté au groupe %2.</translation>
    </message>
    <message>
        <source>Adding the user %1 to the group %2: answer the request for an administrator's password.</source>
        <translation>Ajout de l'utilisateur %1 au groupe %2 : répondez à la demande du mot de passe d'un administrateur.</translation>
    </message>
    <message>
        <source>The user %1 is now in the group %2.</source>
        <translation>L'utilisateur %1 fait maintenant partie du groupe %2.</translation>
    </message>
    <message>
        <source>The user %1 was not added to the group %2: the administrator rights were not granted.</source>
        <translation>L'utilisateur %1 n'a pas été ajouté au groupe %2 : les droits d'administrateur n'ont pas été accordés.</translation>
    </message>
    <message>
        <source>the command could not be started.</source>
        <translation>la commande n'a pas pu être lancée.</translation>
    </message>
    <message>
        <source>the command was ended by a signal.</source>
        <translation>la commande a été arrêtée par un signal.</translation>
    </message>
    <message>
        <source>the command ended with the code %1.</source>
        <translation>la commande s'est terminée avec le code %1.</translation>
    </message>
    <message>
        <source>The user %1 was not added to the group %2: %3</source>
        <translation>L'utilisateur %1 n'a pas été ajouté au groupe %2 : %3</translation>
    </message>
    <message>
        <source>Once added, the group counts from the next login: log out and log back in, then start the manager again.</source>
        <translation>Une fois l'ajout effectué, l'appartenance au groupe prend effet à la prochaine connexion : fermez la session, rouvrez-la, puis relancez le gestionnaire.</translation>
    </message>
    <message>
        <source>The group counts from the next login: log out and log back in, then start the manager again.</source>
        <translation>L'appartenance au groupe prend effet à la prochaine connexion : fermez la session, rouvrez-la, puis relancez le gestionnaire.</translation>
    </message>
    <message>
        <source>An administrator can add the user with this command, run as root:</source>
        <translation>Un administrateur peut ajouter l'utilisateur avec cette commande, lancée en tant que root :</translation>
    </message>
    <message>
        <source>Add me to the group</source>
        <translation>M'ajouter au groupe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>To add the user to the group, run this command (it asks for an administrator's password):</source>
        <translation>Pour ajouter l'utilisateur au groupe, lancez cette commande (elle demande le mot de passe d'un administrateur) :</translation>
    </message>
</context>
</TS>
