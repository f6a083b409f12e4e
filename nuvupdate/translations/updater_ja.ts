<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>CommonTranslate</name>
    <message>
        <source>GEN_Exit</source>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>MessageBoxDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>ソフトウェアの更新</translation>
    </message>
    <message>
        <source>To complete %1 installation, Setup must restart your computer.
Would you like to restart now?</source>
        <translation>%1 のインストールを完了するには、セットアップでコンピューターを再起動する必要があります。
今すぐ再起動しますか？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Installation was not completed.</source>
        <translation>インストールは完了しませんでした。</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>ソフトウェアの更新</translation>
    </message>
    <message>
        <source>Please do not disconnect your printer(s) during update process!</source>
        <translation>更新処理中はプリンターの接続を切断しないでください！</translation>
    </message>
    <message>
        <source>%1 version %2 installing...</source>
        <translation>%1 バージョン %2 をインストール中...</translation>
    </message>
</context>
<context>
    <name>InstallStatusDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>ソフトウェアの更新</translation>
    </message>
    <message>
        <source>Error(s) occured during update process:</source>
        <translation>更新処理中にエラーが発生しました：</translation>
    </message>
    <message>
        <source>Following components were successfully updated:</source>
        <translation>次のコンポーネントが正常に更新されました：</translation>
    </message>
</context>
<context>
    <name>PrinterUpdateDetails</name>
    <message>
        <source>Printer firmware:</source>
        <translation>プリンターファームウェア：</translation>
    </message>
    <message>
        <source>LCD firmware:</source>
        <translation>LCD ファームウェア：</translation>
    </message>
    <message>
        <source>LCD graphics firmware:</source>
        <translation>LCD グラフィックファームウェア：</translation>
    </message>
    <message>
        <source>Laminator 1 firmware:</source>
        <translation>ラミネートモジュール 1 ファームウェア：</translation>
    </message>
    <message>
        <source>Laminator 2 firmware:</source>
        <translation>ラミネートモジュール 2 ファームウェア：</translation>
    </message>
    <message>
        <source>Scanner firmware:</source>
        <translation>スキャナーファームウェア：</translation>
    </message>
</context>
</TS>
