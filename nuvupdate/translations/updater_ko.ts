<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>CommonTranslate</name>
    <message>
        <source>GEN_Exit</source>
        <translation>종료</translation>
    </message>
</context>
<context>
    <name>MessageBoxDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>To complete %1 installation, Setup must restart your computer.
Would you like to restart now?</source>
        <translation>%1 설치를 완료하려면 컴퓨터를 다시 시작해야 합니다.
지금 다시 시작하시겠습니까?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Installation was not completed.</source>
        <translation>설치가 완료되지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>Please do not disconnect your printer(s) during update process!</source>
        <translation>업데이트 중에는 프린터 연결을 끊지 마십시오!</translation>
    </message>
    <message>
        <source>%1 version %2 installing...</source>
        <translation>%1 버전 %2 설치 중...</translation>
    </message>
</context>
<context>
    <name>InstallStatusDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>Error(s) occured during update process:</source>
        <translation>업데이트 중 오류가 발생했습니다:</translation>
    </message>
    <message>
        <source>Following components were successfully updated:</source>
        <translation>다음 구성 요소가 업데이트되었습니다:</translation>
    </message>
</context>
<context>
    <name>PrinterUpdateDetails</name>
    <message>
        <source>Printer firmware:</source>
        <translation>프린터 펌웨어:</translation>
    </message>
    <message>
        <source>LCD firmware:</source>
        <translation>LCD 펌웨어:</translation>
    </message>
    <message>
        <source>LCD graphics firmware:</source>
        <translation>LCD 그래픽 펌웨어:</translation>
    </message>
    <message>
        <source>Laminator 1 firmware:</source>
        <translation>라미네이션 모듈 1 펌웨어:</translation>
    </message>
    <message>
        <source>Laminator 2 firmware:</source>
        <translation>라미네이션 모듈 2 펌웨어:</translation>
    </message>
    <message>
        <source>Scanner firmware:</source>
        <translation>스캐너 펌웨어:</translation>
    </message>
</context>
</TS>
