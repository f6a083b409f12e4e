<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>PermissionsCheck</name>
    <message>
        <source>Log out and log back in</source>
        <translation>注销并重新登录</translation>
    </message>
    <message>
        <source>Access to the printers</source>
        <translation>访问打印机</translation>
    </message>
    <message>
        <source>The user %1 may use the printers and the printer service.</source>
        <translation>用户 %1 可以使用打印机和打印机服务。</translation>
    </message>
    <message>
        <source>The user %1 is not in the group %2, which the suite needs to reach the printers and the printer service.</source>
        <translation>用户 %1 不在组 %2 中，而本套件需要该组才能访问打印机和打印机服务。</translation>
    </message>
    <message>
        <source>The user %1 is in the group %2, but this session was opened before the user was added.</source>
        <translation>用户 %1 在组 %2 中，但当前会话是在添加该用户之前打开的。</translation>
    </message>
    <message>
        <source>The group %1 does not exist on this computer: the suite is not completely installed. Install the suite's package again.</source>
        <translation>此计算机上不存在组 %1：本套件未完整安装。请重新安装本套件的软件包。</translation>
    </message>
    <message>
        <source>The user id %1 has no name on this computer: it cannot be added to the group %2.</source>
        <translation>用户 ID %1 在此计算机上没有对应的用户名：无法将其添加到组 %2。</translation>
    </message>
    <message>
        <source>Adding the user %1 to the group %2: answer the request for an administrator's password.</source>
        <translation>正在将用户 %1 添加到组 %2：请在提示时输入管理员密码。</translation>
    </message>
    <message>
        <source>The user %1 is now in the group %2.</source>
        <translation>用户 %1 现已在组 %2 中。</translation>
    </message>
    <message>
        <source>The user %1 was not added to the group %2: the administrator rights were not granted.</source>
        <translation>未将用户 %1 添加到组 %2：未获得管理员权限。</translation>
    </message>
    <message>
        <source>the command could not be started.</source>
        <translation>无法启动命令。</translation>
    </message>
    <message>
        <source>the command was ended by a signal.</source>
        <translation>命令被信号终止。</translation>
    </message>
    <message>
        <source>the command ended with the code %1.</source>
        <translation>命令结束，返回代码为 %1。</translation>
    </message>
    <message>
        <source>The user %1 was not added to the group %2: %3</source>
        <translation>未将用户 %1 添加到组 %2：%3</translation>
    </message>
    <message>
        <source>Once added, the group counts from the next login: log out and log back in, then start the manager again.</source>
        <translation>添加后，组成员身份将在下次登录时生效：请注销并重新登录，然后重新启动管理器。</translation>
    </message>
    <message>
        <source>The group counts from the next login: log out and log back in, then start the manager again.</source>
        <translation>组成员身份将在下次登录时生效：请注销并重新登录，然后重新启动管理器。</translation>
    </message>
    <message>
        <source>An administrator can add the user with this command, run as root:</source>
        <translation>管理员可以以 root 身份运行以下命令来添加该用户：</translation>
    </message>
    <message>
        <source>Add me to the group</source>
        <translation>将我添加到该组</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>To add the user to the group, run this command (it asks for an administrator's password):</source>
        <translation>如需将该用户添加到组，请运行以下命令（需要输入管理员密码）：</translation>
    </message>
</context>
</TS>
