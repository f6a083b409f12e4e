<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>PermissionsCheck</name>
    <message>
        <source>Log out and log back in</source>
        <translation>로그아웃 후 다시 로그인</translation>
    </message>
    <message>
        <source>Access to the printers</source>
        <translation>프린터 액세스</translation>
    </message>
    <message>
        <source>The user %1 may use the printers and the printer service.</source>
        <translation>사용자 %1은(는) 프린터와 프린터 서비스를 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>The user %1 is not in the group %2, which the suite needs to reach the printers and the printer service.</source>
        <translation>사용자 %1은(는) 그룹 %2에 속해 있지 않습니다. 이 제품군이 프린터와 프린터 서비스에 액세스하려면 이 그룹이 필요합니다.</translation>
    </message>
    <message>
        <source>The user %1 is in the group %2, but this session was opened before the user was added.</source>
        <translation>사용자 %1은(는) 그룹 %2에 속해 있지만, 이 세션은 사용자가 그룹에 추가되기 전에 시작되었습니다.</translation>
    </message>
    <message>
        <source>The group %1 does not exist on this computer: the suite is not completely installed. Install the suite's package again.</source>
        <translation>이 컴퓨터에 그룹 %1이(가) 없습니다. 제품군이 완전히 설치되지 않았습니다. 제품군 패키지를 다시 설치하십시오.</translation>
    </message>
    <message>
        <source>The user id %1 has no name on this computer: it cannot be added to the group %2.</source>
        <translation>사용자 ID %1에 해당하는 이름이 이 컴퓨터에 없으므로 그룹 %2에 추가할 수 없습니다.</translation>
    </message>
    <message>
        <source>Adding the user %1 to the group %2: answer the request for an administrator's password.</source>
        <translation>사용자 %1을(를) 그룹 %2에 추가하는 중입니다. 관리자 암호 요청에 응답하십시오.</translation>
    </message>
    <message>
        <source>The user %1 is now in the group %2.</source>
        <translation>사용자 %1이(가) 이제 그룹 %2에 속합니다.</translation>
    </message>
    <message>
        <source>The user %1 was not added to the group %2: the administrator rights were not granted.</source>
        <translation>사용자 %1을(를) 그룹 %2에 추가하지 못했습니다. 관리자 권한이 부여되지 않았습니다.</translation>
    </message>
    <message>
        <source>the command could not be started.</source>
        <translation>명령을 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>the command was ended by a signal.</source>
        <translation>명령이 신호에 의해 종료되었습니다.</translation>
    </message>
    <message>
        <source>the command ended with the code %1.</source>
        <translation>명령이 코드 %1(으)로 종료되었습니다.</translation>
    </message>
    <message>
        <source>The user %1 was not added to the group %2: %3</source>
        <translation>사용자 %1을(를) 그룹 %2에 추가하지 못했습니다: %3</translation>
    </message>
    <message>
        <source>Once added, the group counts from the next login: log out and log back in, then start the manager again.</source>
        <translation>추가된 그룹은 다음 로그인부터 적용됩니다. 로그아웃 후 다시 로그인한 다음 프린터 관리 프로그램을 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>The group counts from the next login: log out and log back in, then start the manager again.</source>
        <translation>그룹은 다음 로그인부터 적용됩니다. 로그아웃 후 다시 로그인한 다음 프린터 관리 프로그램을 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>An administrator can add the user with this command, run as root:</source>
        <translation>관리자는 root 권한으로 다음 명령을 실행하여 사용자를 추가할 수 있습니다:</translation>
    </message>
    <message>
        <source>Add me to the group</source>
        <translation>그룹에 내 계정 추가</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>To add the user to the group, run this command (it asks for an administrator's password):</source>
        <translation>사용자를 그룹에 추가하려면 다음 명령을 실행하십시오(관리자 암호를 묻습니다):</translation>
    </message>
</context>
</TS>
