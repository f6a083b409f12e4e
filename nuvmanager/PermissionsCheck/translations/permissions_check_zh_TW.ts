<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>PermissionsCheck</name>
    <message>
        <source>Log out and log back in</source>
        <translation>登出後再重新登入</translation>
    </message>
    <message>
        <source>Access to the printers</source>
        <translation>印表機存取權</translation>
    </message>
    <message>
        <source>The user %1 may use the printers and the printer service.</source>
        <translation>使用者 %1 可以使用印表機及印表機服務。</translation>
    </message>
    <message>
        <source>The user %1 is not in the group %2, which the suite needs to reach the printers and the printer service.</source>
        <translation>使用者 %1 不在群組 %2 中，而本軟體需要此群組才能存取印表機及印表機服務。</translation>
    </message>
    <message>
        <source>The user %1 is in the group %2, but this session was opened before the user was added.</source>
        <translation>使用者 %1 已在群組 %2 中，但目前的工作階段是在加入該使用者之前開啟的。</translation>
    </message>
    <message>
        <source>The group %1 does not exist on this computer: the suite is not completely installed. Install the suite's package again.</source>
        <translation>此電腦上不存在群組 %1：本軟體未完整安裝。請重新安裝本軟體的套件。</translation>
    </message>
    <message>
        <source>The user id %1 has no name on this computer: it cannot be added to the group %2.</source>
        <translation>使用者 ID %1 在此電腦上沒有名稱：無法將其加入群組 %2。</translation>
    </message>
    <message>
        <source>Adding the user %1 to the group %2: answer the request for an administrator's password.</source>
        <translation>正在將使用者 %1 加入群組 %2：請在提示時輸入系統管理員密碼。</translation>
    </message>
    <message>
        <source>The user %1 is now in the group %2.</source>
        <translation>使用者 %1 現已加入群組 %2。</translation>
    </message>
    <message>
        <source>The user %1 was not added to the group %2: the administrator rights were not granted.</source>
        <translation>使用者 %1 未加入群組 %2：未獲得系統管理員權限。</translation>
    </message>
    <message>
        <source>the command could not be started.</source>
        <translation>無法啟動命令。</translation>
    </message>
    <message>
        <source>the command was ended by a signal.</source>
        <translation>命令被訊號終止。</translation>
    </message>
    <message>
        <source>the command ended with the code %1.</source>
        <translation>命令結束，代碼為 %1。</translation>
    </message>
    <message>
        <source>The user %1 was not added to the group %2: %3</source>
        <translation>使用者 %1 未加入群組 %2：%3</translation>
    </message>
    <message>
        <source>Once added, the group counts from the next login: log out and log back in, then start the manager again.</source>
        <translation>加入後，群組會在下次登入時生效：請登出後再重新登入，然後重新啟動管理程式。</translation>
    </message>
    <message>
        <source>The group counts from the next login: log out and log back in, then start the manager again.</source>
        <translation>群組會在下次登入時生效：請登出後再重新登入，然後重新啟動管理程式。</translation>
    </message>
    <message>
        <source>An administrator can add the user with this command, run as root:</source>
        <translation>系統管理員可以 root 身分執行下列命令來加入使用者：</translation>
    </message>
    <message>
        <source>Add me to the group</source>
        <translation>將我加入群組</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>To add the user to the group, run this command (it asks for an administrator's password):</source>
        <translation>若要將使用者加入群組，請執行下列命令（系統會要求輸入系統管理員密碼）：</translation>
    </message>
</context>
</TS>
