<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>PermissionsCheck</name>
    <message>
        <source>Log out and log back in</source>
        <translation>Termine a sessão e volte a entrar</translation>
    </message>
    <message>
        <source>Access to the printers</source>
        <translation>Acesso às impressoras</translation>
    </message>
    <message>
        <source>The user %1 may use the printers and the printer service.</source>
        <translation>O utilizador %1 pode utilizar as impressoras e o serviço de impressão.</translation>
    </message>
    <message>
        <source>The user %1 is not in the group %2, which the suite needs to reach the printers and the printer service.</source>
        <translation>O utilizador %1 não pertence ao grupo %2, de que a suite necessita para aceder às impressoras e ao serviço de impressão.</translation>
    </message>
    <message>
        <source>The user %1 is in the group %2, but this session was opened before the user was added.</source>
        <translation>O utilizador %1 pertence ao grupo %2, mas esta sessão foi iniciada antes de o utilizador ser adicionado.</translation>
    </message>
    <message>
        <source>The group %1 does not exist on this computer: the suite is not completely installed. Install the suite's package again.</source>
        <translation>O grupo %1 não existe neste computador: a suite não está completamente instalada. Instale novamente o pacote da suite.</translation>
    </message>
    <message>
        <source>The user id %1 has no name on this computer: it cannot be added to the group %2.</source>
        <translation>O ID de utilizador %1 não tem nome neste computador: não pode ser adicionado ao grupo %2.</translation>
    </message>
    <message>
        <source>Adding the user %1 to the group %2: answer the request for an administrator's password.</source>
        <translation>A adicionar o utilizador %1 ao grupo %2: responda ao pedido da palavra-passe de um administrador.</translation>
    </message>
    <message>
        <source>The user %1 is now in the group %2.</source>
        <translation>O utilizador %1 pertence agora ao grupo %2.</translation>
    </message>
    <message>
        <source>The user %1 was not added to the group %2: the administrator rights were not granted.</source>
        <translation>O utilizador %1 não foi adicionado ao grupo %2: os direitos de administrador não foram concedidos.</translation>
    </message>
    <message>
        <source>the command could not be started.</source>
        <translation>não foi possível iniciar o comando.</translation>
    </message>
    <message>
        <source>the command was ended by a signal.</source>
        <translation>o comando foi terminado por um sinal.</translation>
    </message>
    <message>
        <source>the command ended with the code %1.</source>
        <translation>o comando terminou com o código %1.</translation>
    </message>
    <message>
        <source>The user %1 was not added to the group %2: %3</source>
        <translation>O utilizador %1 não foi adicionado ao grupo %2: %3</translation>
    </message>
    <message>
        <source>Once added, the group counts from the next login: log out and log back in, then start the manager again.</source>
        <translation>Após a adição, a pertença ao grupo só tem efeito a partir do próximo início de sessão: termine a sessão, volte a entrar e inicie novamente o gestor.</translation>
    </message>
    <message>
        <source>The group counts from the next login: log out and log back in, then start the manager again.</source>
        <translation>A pertença ao grupo só tem efeito a partir do próximo início de sessão: termine a sessão, volte a entrar e inicie novamente o gestor.</translation>
    </message>
    <message>
        <source>An administrator can add the user with this command, run as root:</source>
        <translation>Um administrador pode adicionar o utilizador com este comando, executado como root:</translation>
    </message>
    <message>
        <source>Add me to the group</source>
        <translation>Adicionar-me ao grupo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>To add the user to the group, run this command (it asks for an administrator's password):</source>
        <translation>Para adicionar o utilizador ao grupo, execute este comando (pede a palavra-passe de um administrador):</translation>
    </message>
</context>
</TS>
