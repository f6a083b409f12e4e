<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>PermissionsCheck</name>
    <message>
        <source>Log out and log back in</source>
        <translation>ログアウトして再度ログイン</translation>
    </message>
    <message>
        <source>Access to the printers</source>
        <translation>プリンターへのアクセス</translation>
    </message>
    <message>
        <source>The user %1 may use the printers and the printer service.</source>
        <translation>ユーザー %1 は、プリンターとプリンターサービスを使用できます。</translation>
    </message>
    <message>
        <source>The user %1 is not in the group %2, which the suite needs to reach the printers and the printer service.</source>
        <translation>ユーザー %1 はグループ %2 に所属していません。このグループは、スイートがプリンターとプリンターサービスにアクセスするために必要です。</translation>
    </message>
    <message>
        <source>The user %1 is in the group %2, but this session was opened before the user was added.</source>
        <translation>ユーザー %1 はグループ %2 に所属していますが、このセッションはユーザーが追加される前に開始されました。</translation>
    </message>
    <message>
        <source>The group %1 does not exist on this computer: the suite is not completely installed. Install the suite's package again.</source>
        <translation>グループ %1 がこのコンピューターに存在しません。スイートが完全にはインストールされていません。スイートのパッケージを再度インストールしてください。</translation>
    </message>
    <message>
        <source>The user id %1 has no name on this computer: it cannot be added to the group %2.</source>
        <translation>ユーザー ID %1 には、このコンピューター上で名前がありません。グループ %2 に追加できません。</translation>
    </message>
    <message>
        <source>Adding the user %1 to the group %2: answer the request for an administrator's password.</source>
        <translation>ユーザー %1 をグループ %2 に追加しています。管理者パスワードの要求に応答してください。</translation>
    </message>
    <message>
        <source>The user %1 is now in the group %2.</source>
        <translation>ユーザー %1 はグループ %2 に追加されました。</translation>
    </message>
    <message>
        <source>The user %1 was not added to the group %2: the administrator rights were not granted.</source>
        <translation>ユーザー %1 はグループ %2 に追加されませんでした。管理者権限が付与されませんでした。</translation>
    </message>
    <message>
        <source>the command could not be started.</source>
        <translation>コマンドを開始できませんでした。</translation>
    </message>
    <message>
        <source>the command was ended by a signal.</source>
        <translation>コマンドはシグナルによって終了しました。</translation>
    </message>
    <message>
        <source>the command ended with the code %1.</source>
        <translation>コマンドはコード %1 で終了しました。</translation>
    </message>
    <message>
        <source>The user %1 was not added to the group %2: %3</source>
        <translation>ユーザー %1 はグループ %2 に追加されませんでした：%3</translation>
    </message>
    <message>
        <source>Once added, the group counts from the next login: log out and log back in, then start the manager again.</source>
        <translation>追加後、グループは次回のログインから有効になります。ログアウトして再度ログインしてから、マネージャーを再起動してください。</translation>
    </message>
    <message>
        <source>The group counts from the next login: log out and log back in, then start the manager again.</source>
        <translation>グループは次回のログインから有効になります。ログアウトして再度ログインしてから、マネージャーを再起動してください。</translation>
    </message>
    <message>
        <source>An administrator can add the user with this command, run as root:</source>
        <translation>管理者は、root として次のコマンドを実行することでユーザーを追加できます：</translation>
    </message>
    <message>
        <source>Add me to the group</source>
        <translation>自分をグループに追加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>To add the user to the group, run this command (it asks for an administrator's password):</source>
        <translation>ユーザーをグループに追加するには、次のコマンドを実行してください（管理者パスワードが求められます）：</translation>
    </message>
</context>
</TS>
