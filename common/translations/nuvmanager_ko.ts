<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>BlackDotThresholdWidget</name>
    <message>
        <source>RGB value: %1</source>
        <translation>RGB 값: %1</translation>
    </message>
</context>
<context>
    <name>CommonTranslate</name>
    <message>
        <source>GEN_Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>GEN_Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>GEN_Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>GEN_Continue</source>
        <translation>계속</translation>
    </message>
    <message>
        <source>GEN_Brightness</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>GEN_Browse</source>
        <translation>찾아보기</translation>
    </message>
    <message>
        <source>GEN_Complete</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>GEN_Contrast</source>
        <translation>대비</translation>
    </message>
    <message>
        <source>GEN_CustomImage</source>
        <translation>사용자 지정 이미지</translation>
    </message>
    <message>
        <source>GEN_Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>GEN_InformationLbl</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>GEN_Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>GEN_None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>GEN_Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>GEN_OpenFile</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>GEN_Passphrase</source>
        <translation>암호 구문</translation>
    </message>
    <message>
        <source>GEN_Password</source>
        <translation>암호</translation>
    </message>
    <message>
        <source>GEN_Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>GEN_SaveAs</source>
        <translation>다른 이름으로 저장</translation>
    </message>
    <message>
        <source>GEN_SaveFile</source>
        <translation>파일 저장</translation>
    </message>
    <message>
        <source>GEN_Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>GEN_Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>GEN_here</source>
        <translation>여기</translation>
    </message>
</context>
<context>
    <name>DebugMode</name>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Choose directory</source>
        <translation>디렉터리 선택</translation>
    </message>
    <message>
        <source>Debug mode was not changed: the service's log level could not be set. It needs administrator rights, which were refused or not given in time.</source>
        <translation>디버그 모드가 변경되지 않았습니다. 서비스의 로그 수준을 설정할 수 없었습니다. 이 작업에는 관리자 권한이 필요하며, 권한이 거부되었거나 제때 부여되지 않았습니다.</translation>
    </message>
    <message>
        <source>Debug mode</source>
        <translation>디버그 모드</translation>
    </message>
    <message>
        <source>Enable debug mode</source>
        <translation>디버그 모드 사용</translation>
    </message>
</context>
<context>
    <name>EncodingMag</name>
    <message>
        <source>Track 1</source>
        <translation>트랙 1</translation>
    </message>
    <message>
        <source>Track 2</source>
        <translation>트랙 2</translation>
    </message>
    <message>
        <source>Track 3</source>
        <translation>트랙 3</translation>
    </message>
    <message>
        <source>Empty track</source>
        <translation>빈 트랙</translation>
    </message>
    <message>
        <source>Magnetic error</source>
        <translation>마그네틱 오류</translation>
    </message>
    <message>
        <source>MAG data error</source>
        <translation>마그네틱 데이터 오류</translation>
    </message>
    <message>
        <source>Encode track(s)</source>
        <translation>트랙 인코딩</translation>
    </message>
    <message>
        <source>Clear track(s)</source>
        <translation>트랙 지우기</translation>
    </message>
    <message>
        <source>Read track(s)</source>
        <translation>트랙 읽기</translation>
    </message>
    <message>
        <source>Eject card</source>
        <translation>카드 배출</translation>
    </message>
    <message>
        <source>Magnetic Encoding</source>
        <translation>마그네틱 인코딩</translation>
    </message>
</context>
<context>
    <name>ErrorMessageWidget</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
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
        <source>%1 version %2 downloading...</source>
        <translation>%1 버전 %2 다운로드 중...</translation>
    </message>
    <message>
        <source>%1 firmware version %2 (%3) downloading...</source>
        <translation>%1 펌웨어 버전 %2(%3) 다운로드 중...</translation>
    </message>
    <message>
        <source>%1 version %2 installing...</source>
        <translation>%1 버전 %2 설치 중...</translation>
    </message>
    <message>
        <source>%1 firmware version %2 (%3) installing...</source>
        <translation>%1 펌웨어 버전 %2(%3) 설치 중...</translation>
    </message>
</context>
<context>
    <name>Globals</name>
    <message>
        <source>Printer offline</source>
        <translation>프린터 오프라인</translation>
    </message>
    <message>
        <source>Check your printer connections (USB, Ethernet and power cables).</source>
        <translation>프린터 연결(USB, Ethernet 및 전원 케이블)을 확인하십시오.</translation>
    </message>
    <message>
        <source>Device management initialization not complete</source>
        <translation>장치 관리 초기화가 완료되지 않음</translation>
    </message>
    <message>
        <source>Please wait or click on "Cancel".</source>
        <translation>잠시 기다리거나 "취소"를 클릭하십시오.</translation>
    </message>
    <message>
        <source>Status disabled - Printer online</source>
        <translation>상태 표시 꺼짐 - 프린터 온라인</translation>
    </message>
    <message>
        <source>Not supervised by %1</source>
        <translation>%1에서 모니터링되지 않음</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>준비됨</translation>
    </message>
    <message>
        <source>Printer busy</source>
        <translation>프린터 사용 중</translation>
    </message>
    <message>
        <source>You cannot print while the printer is busy. Please wait or click on "Cancel".</source>
        <translation>프린터가 사용 중일 때는 인쇄할 수 없습니다. 잠시 기다리거나 "취소"를 클릭하십시오.</translation>
    </message>
    <message>
        <source>System failure</source>
        <translation>프린터 통신 문제</translation>
    </message>
    <message>
        <source>Lamination module cleaning in progress</source>
        <translation>라미네이션 모듈 청소 중</translation>
    </message>
    <message>
        <source>Adjusting lamination module temperature</source>
        <translation>라미네이션 모듈 온도 조정 중</translation>
    </message>
    <message>
        <source>Lamination module temperature adjustment in progress. Please wait.</source>
        <translation>라미네이션 모듈 온도를 조정하고 있습니다. 잠시 기다려 주십시오.</translation>
    </message>
    <message>
        <source>Lamination module firmware update in progress</source>
        <translation>라미네이션 모듈 펌웨어 업데이트 중</translation>
    </message>
    <message>
        <source>Lamination module film close to the end</source>
        <translation>라미네이션 모듈 필름 거의 소진</translation>
    </message>
    <message>
        <source>Lamination module film close to the end. Please arrange for replacement.</source>
        <translation>라미네이션 모듈 필름이 거의 소진되었습니다. 교체를 준비하십시오.</translation>
    </message>
    <message>
        <source>Lamination module film not recognized</source>
        <translation>라미네이션 모듈 필름을 인식할 수 없음</translation>
    </message>
    <message>
        <source>Lamination module film not recognised. Please contact your reseller.</source>
        <translation>라미네이션 모듈 필름을 인식할 수 없습니다. 대리점에 문의하십시오.</translation>
    </message>
    <message>
        <source>Lamination in progress</source>
        <translation>라미네이션 중</translation>
    </message>
    <message>
        <source>Lamination module door open</source>
        <translation>라미네이션 모듈 도어 열림</translation>
    </message>
    <message>
        <source>Lamination module door open. Please close the lamination module door.</source>
        <translation>라미네이션 모듈 도어가 열려 있습니다. 라미네이션 모듈 도어를 닫으십시오.</translation>
    </message>
    <message>
        <source>Lamination module output jammed</source>
        <translation>라미네이션 모듈 배출구 걸림</translation>
    </message>
    <message>
        <source>The lamination output is jammed. Please remove cards and retry.</source>
        <translation>라미네이션 배출구에 카드가 걸렸습니다. 카드를 제거하고 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Lamination module film completed</source>
        <translation>라미네이션 모듈 필름 소진</translation>
    </message>
    <message>
        <source>Lamination module film completed. Please replace the film.</source>
        <translation>라미네이션 모듈 필름이 소진되었습니다. 필름을 교체하십시오.</translation>
    </message>
    <message>
        <source>Film incompatible with lamination module</source>
        <translation>라미네이션 모듈과 호환되지 않는 필름</translation>
    </message>
    <message>
        <source>Film not compatible with lamination module. Please contact your reseller.</source>
        <translation>필름이 라미네이션 모듈과 호환되지 않습니다. 대리점에 문의하십시오.</translation>
    </message>
    <message>
        <source>No film in lamination module</source>
        <translation>라미네이션 모듈에 필름 없음</translation>
    </message>
    <message>
        <source>No film in lamination module. Please insert a lamination film.</source>
        <translation>라미네이션 모듈에 필름이 없습니다. 라미네이션 필름을 넣으십시오.</translation>
    </message>
    <message>
        <source>Lamination module door open during lamination</source>
        <translation>라미네이션 중 라미네이션 모듈 도어 열림</translation>
    </message>
    <message>
        <source>The lamination module door was opened during the lamination process. Please close it and retry.</source>
        <translation>라미네이션 중에 라미네이션 모듈 도어가 열렸습니다. 도어를 닫고 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Lamination module mechanical error</source>
        <translation>라미네이션 모듈 기계 오류</translation>
    </message>
    <message>
        <source>A mechanical error has occurred in the lamination module.</source>
        <translation>라미네이션 모듈에서 기계 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Lamination module temperature error</source>
        <translation>라미네이션 모듈 온도 오류</translation>
    </message>
    <message>
        <source>The lamination module has encountered a temperature error.</source>
        <translation>라미네이션 모듈의 온도 조정 중 오류가 발생했습니다. 온도가 조정될 때까지 기다려 주십시오. 문제가 계속되면 대리점에 문의하십시오.</translation>
    </message>
    <message>
        <source>Lamination module film problem</source>
        <translation>라미네이션 모듈 필름 문제</translation>
    </message>
    <message>
        <source>Lamination module film problem. The film is cut or stuck to the card.</source>
        <translation>라미네이션 모듈 필름 문제입니다. 필름이 끊어졌거나 카드에 달라붙었습니다.</translation>
    </message>
    <message>
        <source>Incompatible parameter</source>
        <translation>호환되지 않는 매개변수</translation>
    </message>
    <message>
        <source>This resolution parameter is not compatible with this printer and/or ribbon.</source>
        <translation>이 해상도 매개변수는 이 프린터 및/또는 리본과 호환되지 않습니다.</translation>
    </message>
    <message>
        <source>Single-sided printer</source>
        <translation>단면 프린터</translation>
    </message>
    <message>
        <source>Your single-sided printer cannot print your dual-sided design.</source>
        <translation>단면 프린터로는 양면 디자인을 인쇄할 수 없습니다.</translation>
    </message>
    <message>
        <source>Magnetic encoding option not installed</source>
        <translation>마그네틱 인코딩 옵션이 설치되지 않음</translation>
    </message>
    <message>
        <source>To continue printing without magnetic encoding, click on "Retry".</source>
        <translation>마그네틱 인코딩 없이 인쇄를 계속하려면 "다시 시도"를 클릭하십시오.</translation>
    </message>
    <message>
        <source>Regular cleaning required</source>
        <translation>정기 청소 필요</translation>
    </message>
    <message>
        <source>Printer cleaning required.</source>
        <translation>프린터 청소가 필요합니다.</translation>
    </message>
    <message>
        <source>Regular cleaning mandatory</source>
        <translation>정기 청소 필수</translation>
    </message>
    <message>
        <source>Click on "Cancel" and proceed with cleaning immediately. If you wish to continue anyway, this will void the print head warranty.</source>
        <translation>"취소"를 클릭하고 즉시 청소를 진행하십시오. 그대로 계속하면 프린트 헤드 보증이 무효화됩니다.</translation>
    </message>
    <message>
        <source>Advanced cleaning required</source>
        <translation>고급 청소 필요</translation>
    </message>
    <message>
        <source>Printer advanced cleaning is required.</source>
        <translation>프린터 고급 청소가 필요합니다.</translation>
    </message>
    <message>
        <source>Regular cleaning mandatory - No card issuance allowed by the system</source>
        <translation>정기 청소 필수 - 시스템에서 카드 발급이 허용되지 않음</translation>
    </message>
    <message>
        <source>Click on "Cancel" and proceed with cleaning immediately.</source>
        <translation>"취소"를 클릭하고 즉시 청소를 진행하십시오.</translation>
    </message>
    <message>
        <source>Cleaning in progress</source>
        <translation>청소 중</translation>
    </message>
    <message>
        <source>Retransfert film close to the end</source>
        <translation>재전사 필름 거의 소진</translation>
    </message>
    <message>
        <source>Retransfert film close to the end. Please arrange for replacement.</source>
        <translation>재전사 필름이 거의 소진되었습니다. 교체를 준비하십시오.</translation>
    </message>
    <message>
        <source>Retransfert film not identified</source>
        <translation>재전사 필름을 식별할 수 없음</translation>
    </message>
    <message>
        <source>Retransfer film identification impossible. Please contact your reseller.</source>
        <translation>재전사 필름을 식별할 수 없습니다. 대리점에 문의하십시오.</translation>
    </message>
    <message>
        <source>Encoding in progress</source>
        <translation>인코딩 중</translation>
    </message>
    <message>
        <source>Card feeder almost empty</source>
        <translation>카드 공급기가 거의 비어 있음</translation>
    </message>
    <message>
        <source>The card feeder is almost empty, please refill.</source>
        <translation>카드 공급기가 거의 비어 있습니다. 카드를 보충하십시오.</translation>
    </message>
    <message>
        <source>Printing in progress</source>
        <translation>인쇄 중</translation>
    </message>
    <message>
        <source>Preheating of the printer</source>
        <translation>프린터 예열 중</translation>
    </message>
    <message>
        <source>Printer temperature adjustment in progress. Please wait.</source>
        <translation>프린터 온도를 조정하고 있습니다. 잠시 기다려 주십시오.</translation>
    </message>
    <message>
        <source>Ribbon close to the end</source>
        <translation>리본 거의 소진</translation>
    </message>
    <message>
        <source>QVL2_Notifier_RibbonCloseEnd_Text</source>
        <translation>QVL2_Notifier_RibbonCloseEnd_Text</translation>
    </message>
    <message>
        <source>Printer in Standby mode</source>
        <translation>프린터 대기 모드</translation>
    </message>
    <message>
        <source>Printer in sleep mode</source>
        <translation>프린터 절전 모드</translation>
    </message>
    <message>
        <source>Press printer's push button.</source>
        <translation>프린터의 버튼을 누르십시오.</translation>
    </message>
    <message>
        <source>Ribbon not recognized</source>
        <translation>리본을 인식할 수 없음</translation>
    </message>
    <message>
        <source>Your ribbon was not recognised. A manual setting of the ribbon is necessary.</source>
        <translation>리본을 인식할 수 없습니다. 리본을 수동으로 설정해야 합니다.</translation>
    </message>
    <message>
        <source>Ribbon identification impossible. Please contact your reseller.</source>
        <translation>리본을 식별할 수 없습니다. 대리점에 문의하십시오.</translation>
    </message>
    <message>
        <source>Firmware update in progress</source>
        <translation>펌웨어 업데이트 중</translation>
    </message>
    <message>
        <source>Ribbon not valid</source>
        <translation>유효하지 않은 리본</translation>
    </message>
    <message>
        <source>Ribbon not compatible with your printer. Less than 50 printouts remaining. Please contact your reseller.</source>
        <translation>리본이 프린터와 호환되지 않습니다. 남은 인쇄 매수가 50장 미만입니다. 대리점에 문의하십시오.</translation>
    </message>
    <message>
        <source>Retransfert film not valid</source>
        <translation>유효하지 않은 재전사 필름</translation>
    </message>
    <message>
        <source>Compatibility problem between retransfert film and printer. Please contact your reseller.</source>
        <translation>재전사 필름과 프린터 간에 호환성 문제가 있습니다. 대리점에 문의하십시오.</translation>
    </message>
    <message>
        <source>Compatibility problem between retransfert film and printer. Less than 50 printouts remaining. Please contact your reseller.</source>
        <translation>재전사 필름과 프린터 간에 호환성 문제가 있습니다. 남은 인쇄 매수가 50장 미만입니다. 대리점에 문의하십시오.</translation>
    </message>
    <message>
        <source>Ribbon not compatible with your printer. Please contact your reseller.</source>
        <translation>리본이 프린터와 호환되지 않습니다. 대리점에 문의하십시오.</translation>
    </message>
    <message>
        <source>Waiting for card removing</source>
        <translation>카드 제거 대기 중</translation>
    </message>
    <message>
        <source>Please remove the card manually.</source>
        <translation>카드를 수동으로 제거하십시오.</translation>
    </message>
    <message>
        <source>Retransfert film end</source>
        <translation>재전사 필름 소진</translation>
    </message>
    <message>
        <source>Retransfert film, please replace by a new one.</source>
        <translation>재전사 필름이 소진되었습니다. 새 필름으로 교체하십시오.</translation>
    </message>
    <message>
        <source>Retransfert film incompatible with this printer model</source>
        <translation>이 프린터 모델과 호환되지 않는 재전사 필름</translation>
    </message>
    <message>
        <source>The retransfert film inserted cannot work with this printer model.</source>
        <translation>장착된 재전사 필름은 이 프린터 모델에서 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Cooling in progress</source>
        <translation>냉각 중</translation>
    </message>
    <message>
        <source>Printer cooling in progress.</source>
        <translation>프린터를 냉각하고 있습니다.</translation>
    </message>
    <message>
        <source>Cover open</source>
        <translation>덮개 열림</translation>
    </message>
    <message>
        <source>Close your printer cover.</source>
        <translation>프린터 덮개를 닫으십시오.</translation>
    </message>
    <message>
        <source>Feeder empty</source>
        <translation>공급기 비어 있음</translation>
    </message>
    <message>
        <source>Please insert cards into the feeder.</source>
        <translation>공급기에 카드를 넣으십시오.</translation>
    </message>
    <message>
        <source>Output hopper Full</source>
        <translation>배출 호퍼 가득 참</translation>
    </message>
    <message>
        <source>Please remove all the printed cards from the output hopper to resume printing.</source>
        <translation>인쇄를 재개하려면 배출 호퍼에서 인쇄된 카드를 모두 꺼내십시오.</translation>
    </message>
    <message>
        <source>No retransfert film</source>
        <translation>재전사 필름 없음</translation>
    </message>
    <message>
        <source>Replace the retransfert film.</source>
        <translation>재전사 필름을 교체하십시오.</translation>
    </message>
    <message>
        <source>No ribbon</source>
        <translation>리본 없음</translation>
    </message>
    <message>
        <source>Replace the ribbon of your printer.</source>
        <translation>프린터의 리본을 교체하십시오.</translation>
    </message>
    <message>
        <source>Power supply</source>
        <translation>전원 공급 장치</translation>
    </message>
    <message>
        <source>Please use the power supply that has been delivered with the printer in order to not damage the printer and  print quality (24 V voltage).</source>
        <translation>프린터와 인쇄 품질이 손상되지 않도록 프린터와 함께 제공된 전원 공급 장치(24 V 전압)를 사용하십시오.</translation>
    </message>
    <message>
        <source>Communication locked</source>
        <translation>통신 잠김</translation>
    </message>
    <message>
        <source>Printer communication locked.
Please contact your reseller.</source>
        <translation>프린터 통신이 잠겼습니다.
대리점에 문의하십시오.</translation>
    </message>
    <message>
        <source>Reject box cover open</source>
        <translation>불량 카드함 덮개 열림</translation>
    </message>
    <message>
        <source>Close your printer reject box cover.</source>
        <translation>프린터의 불량 카드함 덮개를 닫으십시오.</translation>
    </message>
    <message>
        <source>Reject Box full</source>
        <translation>불량 카드함 가득 참</translation>
    </message>
    <message>
        <source>Please remove all the cards from the reject hopper to resume printing.</source>
        <translation>인쇄를 재개하려면 불량 카드함에서 카드를 모두 꺼내십시오.</translation>
    </message>
    <message>
        <source>Ribbon detected not compatible with Rewrite printing</source>
        <translation>리라이트 인쇄와 호환되지 않는 리본이 감지됨</translation>
    </message>
    <message>
        <source>There is a ribbon in the printer that is not compatible with Rewrite printing. Please remove the ribbon from the printer and retry.</source>
        <translation>프린터에 리라이트 인쇄와 호환되지 않는 리본이 있습니다. 프린터에서 리본을 제거하고 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Ribbon completed</source>
        <translation>리본 소진</translation>
    </message>
    <message>
        <source>QVL2_Notifier_RibbonCompleted_Text</source>
        <translation>QVL2_Notifier_RibbonCompleted_Text</translation>
    </message>
    <message>
        <source>Ribbon incompatible with this printer model</source>
        <translation>이 프린터 모델과 호환되지 않는 리본</translation>
    </message>
    <message>
        <source>The ribbon inserted cannot work with this printer model.</source>
        <translation>장착된 리본은 이 프린터 모델에서 사용할 수 없습니다.</translation>
    </message>
    <message>
        <source>Waiting for a card insertion</source>
        <translation>카드 삽입 대기 중</translation>
    </message>
    <message>
        <source>Please insert at least one card manually in the manual feeder or in the printer feeder.</source>
        <translation>수동 공급기 또는 프린터 공급기에 카드를 한 장 이상 직접 넣으십시오.</translation>
    </message>
    <message>
        <source>Retransfert film installed is incompatible with settings</source>
        <translation>장착된 재전사 필름이 설정과 호환되지 않음</translation>
    </message>
    <message>
        <source>The retransfer film installed does not correspond to the manually defined settings. Printing cannot take place.</source>
        <translation>장착된 재전사 필름이 수동으로 지정한 설정과 일치하지 않습니다. 인쇄할 수 없습니다.</translation>
    </message>
    <message>
        <source>Ribbon installed is incompatible with settings</source>
        <translation>장착된 리본이 설정과 호환되지 않음</translation>
    </message>
    <message>
        <source>The inserted ribbon does not match to the settings defined manually. Printing cannot be perfomed.</source>
        <translation>장착된 리본이 수동으로 지정한 설정과 일치하지 않습니다. 인쇄할 수 없습니다.</translation>
    </message>
    <message>
        <source>Magnetic encoding error</source>
        <translation>마그네틱 인코딩 오류</translation>
    </message>
    <message>
        <source>Magnetic encoding failed on this card, please check the cards position in the feeder.</source>
        <translation>이 카드의 마그네틱 인코딩에 실패했습니다. 공급기의 카드 위치를 확인하십시오.</translation>
    </message>
    <message>
        <source>Card ejection error</source>
        <translation>카드 배출 오류</translation>
    </message>
    <message>
        <source>Error during manual card ejection (time limit for removing manually the card has expired or card has been ejected into the defined slot: reject box or hopper).</source>
        <translation>수동 카드 배출 중 오류가 발생했습니다(카드를 직접 꺼내는 제한 시간이 지났거나 카드가 지정된 슬롯인 불량 카드함 또는 호퍼로 배출되었습니다).</translation>
    </message>
    <message>
        <source>Retransfert film problem</source>
        <translation>재전사 필름 문제</translation>
    </message>
    <message>
        <source>The retransfert film is cut.</source>
        <translation>재전사 필름이 끊어졌습니다.</translation>
    </message>
    <message>
        <source>Cover open error</source>
        <translation>덮개 열림 오류</translation>
    </message>
    <message>
        <source>The cover was opened during the printing. Please close the cover and click on "Retry".</source>
        <translation>인쇄 중에 덮개가 열렸습니다. 덮개를 닫고 "다시 시도"를 클릭하십시오.</translation>
    </message>
    <message>
        <source>Printing not supported</source>
        <translation>인쇄가 지원되지 않음</translation>
    </message>
    <message>
        <source>Printing cannot be performed because this function is not supported by the printer.</source>
        <translation>프린터에서 지원하지 않는 기능이므로 인쇄할 수 없습니다.</translation>
    </message>
    <message>
        <source>Card feed problem</source>
        <translation>카드 공급 문제</translation>
    </message>
    <message>
        <source>Please check cards presence, position in the card feeder and gauge adjustment.</source>
        <translation>카드 유무, 카드 공급기의 카드 위치 및 게이지 조정을 확인하십시오.</translation>
    </message>
    <message>
        <source>Temperature error</source>
        <translation>온도 오류</translation>
    </message>
    <message>
        <source>Print head temperature is too high. Please wait until it cools down.</source>
        <translation>프린트 헤드 온도가 너무 높습니다. 식을 때까지 기다려 주십시오.</translation>
    </message>
    <message>
        <source>Invalid format on magnetic encoding.</source>
        <translation>마그네틱 인코딩 형식이 잘못되었습니다.</translation>
    </message>
    <message>
        <source>Mechanical error</source>
        <translation>기계 오류</translation>
    </message>
    <message>
        <source>A mechanical error has occurred.</source>
        <translation>기계 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Card insertion error</source>
        <translation>카드 삽입 오류</translation>
    </message>
    <message>
        <source>The time limit for inserting a card has expired. Printing will be cancelled.</source>
        <translation>카드 삽입 제한 시간이 지났습니다. 인쇄가 취소됩니다.</translation>
    </message>
    <message>
        <source>Magnetic track reading error.</source>
        <translation>마그네틱 트랙 읽기 오류입니다.</translation>
    </message>
    <message>
        <source>Retransfer temperature error</source>
        <translation>재전사 온도 오류</translation>
    </message>
    <message>
        <source>An error has been encountered during the temperature adjustment process of the retransfer. Please wait for temperature adjustement. If the problem persists, please contact your reseller.</source>
        <translation>재전사 온도 조정 중 오류가 발생했습니다. 온도가 조정될 때까지 기다려 주십시오. 문제가 계속되면 대리점에 문의하십시오.</translation>
    </message>
    <message>
        <source>Ribbon problem</source>
        <translation>리본 문제</translation>
    </message>
    <message>
        <source>The ribbon is cut or stuck to the card.</source>
        <translation>리본이 끊어졌거나 카드에 달라붙었습니다.</translation>
    </message>
    <message>
        <source>Error in the check process after magnetic encoding of the card.</source>
        <translation>카드의 마그네틱 인코딩 후 확인 과정에서 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Feeder open</source>
        <translation>공급기 열림</translation>
    </message>
    <message>
        <source>Please close the printer feeder to resume printing.</source>
        <translation>인쇄를 재개하려면 프린터 공급기를 닫으십시오.</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Laminator_Cleaning_Title</source>
        <translation>라미네이션 모듈 청소 필요</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Laminator_Cleaning_Msg</source>
        <translation>라미네이션 모듈을 청소해야 합니다.</translation>
    </message>
    <message>
        <source>HLMS2_Notifier_RibbonCloseEnd_Text%1</source>
        <translation>HLMS2_Notifier_RibbonCloseEnd_Text%1</translation>
    </message>
    <message>
        <source>HLMS2_Notifier_RibbonCompleted_Text%1</source>
        <translation>HLMS2_Notifier_RibbonCompleted_Text%1</translation>
    </message>
</context>
<context>
    <name>GraphicalOptionsPage</name>
    <message>
        <source>Front</source>
        <translation>앞면</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒷면</translation>
    </message>
    <message>
        <source>Differentiate the settings per side (Front / Back)</source>
        <translation>면별로 설정 구분(앞면/뒷면)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsSettingsWidget_Title</source>
        <translation>색상 관리</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsSettings_Title</source>
        <translation>색상 설정</translation>
    </message>
    <message>
        <source>Black settings</source>
        <translation>블랙 설정</translation>
    </message>
    <message>
        <source>Monochrome settings</source>
        <translation>단색 설정</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_InfoPanel_Text</source>
        <translation>디자인에 검은색 요소가 포함된 사진이나 이미지가 있는 경우, 사진 또는 이미지 영역 위에 합성 블랙 인쇄(YMC 패널)를 사용하는 사용자 지정 영역을 만들어 인쇄 결과를 조정하고 최적화할 것을 권장합니다("고급 설정"에서 사용 가능).</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_WarningPanel_Text%1</source>
        <translation>최신 색상 구성 기능을 사용하려면 펌웨어 버전 4.0.6.12 이상이 필요합니다.
펌웨어를 업데이트하려면 %1를 클릭하십시오.</translation>
    </message>
    <message>
        <source>GEN_here</source>
        <translation>여기</translation>
    </message>
</context>
<context>
    <name>GraphicalProcessing</name>
    <message>
        <source>Enable automatic card preloading</source>
        <translation>자동 카드 사전 로드 사용</translation>
    </message>
    <message>
        <source>Print speed optimization</source>
        <translation>인쇄 속도 최적화</translation>
    </message>
    <message>
        <source>Printing mode</source>
        <translation>인쇄 모드</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>표준</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>빠름</translation>
    </message>
    <message>
        <source>Optimises card production flow:
- Standard: Good balance between printing time and quality (default setting).
- Fast: Reduced and optimised printing time, but potential impact on printing quality.</source>
        <translation>카드 생산 흐름을 최적화합니다:
- 표준: 인쇄 시간과 품질 사이의 균형이 좋습니다(기본 설정).
- 빠름: 인쇄 시간이 줄어들고 최적화되지만 인쇄 품질에 영향을 줄 수 있습니다.</translation>
    </message>
    <message>
        <source>Card pre-loading</source>
        <translation>카드 사전 로드</translation>
    </message>
    <message>
        <source>Optimises printing time by pre-loading cards in the printer once the previous one is printed.</source>
        <translation>이전 카드가 인쇄되면 다음 카드를 프린터에 미리 로드하여 인쇄 시간을 최적화합니다.</translation>
    </message>
    <message>
        <source>Monochrome print speed</source>
        <translation>단색 인쇄 속도</translation>
    </message>
    <message>
        <source>Optimises printing time by adjusting print speed (monochrome ribbons only).</source>
        <translation>인쇄 속도를 조정하여 인쇄 시간을 최적화합니다(단색 리본 전용).</translation>
    </message>
</context>
<context>
    <name>HelpCentralWidget</name>
    <message>
        <source>Lamination module</source>
        <translation>라미네이션 모듈</translation>
    </message>
    <message>
        <source>Documentation and videos</source>
        <translation>문서 및 동영상</translation>
    </message>
    <message>
        <source>Product informations</source>
        <translation>제품 정보</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>프린터</translation>
    </message>
    <message>
        <source>Software versions</source>
        <translation>소프트웨어 버전</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>연락처</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>유지보수</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>청소</translation>
    </message>
    <message>
        <source>Print head replacement</source>
        <translation>프린트 헤드 교체</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTestsTitle</source>
        <translation>프린터 테스트</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTestsTitle</source>
        <translation>인쇄 테스트</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTestsTitle</source>
        <translation>인코딩 테스트</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiagTitle</source>
        <translation>지원 및 진단</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterComTitle</source>
        <translation>프린터 통신</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterStatusTitle</source>
        <translation>프린터 상태</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTestsTitle</source>
        <translation>기계 테스트</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettingsTitle</source>
        <translation>오프셋 조정</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewerTitle</source>
        <translation>PRN 파일 미리 보기</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>이벤트 로그</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_AdvancedToolsToggleLbl</source>
        <translation>고급 지원 도구 표시</translation>
    </message>
</context>
<context>
    <name>HomePageCentralWidget</name>
    <message>
        <source>Next cleaning in</source>
        <translation>다음 청소까지</translation>
    </message>
    <message>
        <source>Total cards printed:</source>
        <translation>총 인쇄 카드 수:</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1장</translation>
    </message>
    <message>
        <source>Lamination module</source>
        <translation>라미네이션 모듈</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>리본</translation>
    </message>
    <message>
        <source>Rewrite configuration enabled</source>
        <translation>리라이트 구성 사용 중</translation>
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
    <name>LaminationFilmWidget</name>
    <message>
        <source>Film %1</source>
        <translation>필름 %1</translation>
    </message>
</context>
<context>
    <name>MessageWidget</name>
    <message>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
</context>
<context>
    <name>NoTransferPage</name>
    <message>
        <source>Front</source>
        <translation>앞면</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒷면</translation>
    </message>
</context>
<context>
    <name>NuvCustomAreasWidget</name>
    <message>
        <source>Select card background</source>
        <translation>카드 배경 선택</translation>
    </message>
    <message>
        <source>Images (*.bmp *.png *.jpg *.jpeg)</source>
        <translation>이미지 (*.bmp *.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_CreateAreaBtn</source>
        <translation>영역 만들기</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_CreateTextAreaBtn</source>
        <translation>텍스트 영역 만들기</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_DeleteAreasBtn</source>
        <translation>영역 삭제</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_OrientationBtn</source>
        <translation>카드 뒤집기</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_ShowTemplateBtn</source>
        <translation>템플릿 표시</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_RemoveTemplateBtn</source>
        <translation>템플릿 제거</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_GridToggle</source>
        <translation>격자 표시</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateKAreaBtn</source>
        <translation>사용자 지정 영역 만들기(K)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateYMCAreaBtn</source>
        <translation>사용자 지정 영역 만들기(YMC)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateKArea_Tooltip</source>
        <translation>카드에 그린 영역은 실제 블랙(K 패널)으로 인쇄됩니다.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateYMCArea_Tooltip</source>
        <translation>카드에 그린 영역은 합성 블랙(YMC 패널)으로 인쇄됩니다.</translation>
    </message>
</context>
<context>
    <name>NuvProgressWidget</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>OffsetSettingsWidget</name>
    <message>
        <source>Processing in progress, please wait.</source>
        <translation>처리 중입니다. 잠시 기다려 주십시오.</translation>
    </message>
    <message>
        <source>Printing in progress, please wait.</source>
        <translation>인쇄 중입니다. 잠시 기다려 주십시오.</translation>
    </message>
    <message>
        <source>Print start position (X):</source>
        <translation>인쇄 시작 위치(X):</translation>
    </message>
    <message>
        <source>Number of horizontal lines (Nl):</source>
        <translation>가로줄 수(Nl):</translation>
    </message>
    <message>
        <source>Print start position (Y):</source>
        <translation>인쇄 시작 위치(Y):</translation>
    </message>
    <message>
        <source>Number of vertical lines (Nw):</source>
        <translation>세로줄 수(Nw):</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_NewValuesBtn</source>
        <translation>새 값 설정</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_TestCardBtn</source>
        <translation>테스트 카드 인쇄</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_RestorePreviousValuesBtn</source>
        <translation>이전 값 복원</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_RestoreFactoryValuesBtn</source>
        <translation>공장 기본값 복원</translation>
    </message>
</context>
<context>
    <name>OverlayPage</name>
    <message>
        <source>Front</source>
        <translation>앞면</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒷면</translation>
    </message>
    <message>
        <source>The current configuration does not allow a complete protection of the card.</source>
        <translation>현재 구성으로는 카드를 완전히 보호할 수 없습니다.</translation>
    </message>
    <message>
        <source>The current configuration does not allow a complete protection of the card.
The use of a lamination module is recommended in order to protect the card and prevent any possible damage.</source>
        <translation>현재 구성으로는 카드를 완전히 보호할 수 없습니다.
카드를 보호하고 손상을 방지하려면 라미네이션 모듈을 사용할 것을 권장합니다.</translation>
    </message>
</context>
<context>
    <name>PrintHeadReplacement</name>
    <message>
        <source>To replace the print head, please follow and complete the following steps:</source>
        <translation>프린트 헤드를 교체하려면 다음 단계를 차례로 완료하십시오:</translation>
    </message>
    <message>
        <source>1. Disconnect the printer from the mains.</source>
        <translation>1. 프린터를 전원에서 분리하십시오.</translation>
    </message>
    <message>
        <source>2. Note the serial number of the new printhead (number starting with 3 digits such as "123-XXXXX")</source>
        <translation>2. 새 프린트 헤드의 일련 번호("123-XXXXX"처럼 세 자리 숫자로 시작하는 번호)를 적어 두십시오.</translation>
    </message>
    <message>
        <source>3. Proceed to the change of the print head%1.</source>
        <translation>3. 프린트 헤드를 교체하십시오%1.</translation>
    </message>
    <message>
        <source> (it is recommended to contact your reseller to perform this operation)</source>
        <translation> (이 작업은 대리점에 의뢰할 것을 권장합니다)</translation>
    </message>
    <message>
        <source>4. Turn the printer back on.</source>
        <translation>4. 프린터를 다시 켜십시오.</translation>
    </message>
    <message>
        <source>5. Enter the print head serial number and click on "Validate" option.</source>
        <translation>5. 프린트 헤드 일련 번호를 입력하고 "검증"을 클릭하십시오.</translation>
    </message>
    <message>
        <source>Enter serial number</source>
        <translation>일련 번호 입력</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>검증</translation>
    </message>
    <message>
        <source>6. Please clean your printer:</source>
        <translation>6. 프린터를 청소하십시오:</translation>
    </message>
    <message>
        <source>Start a regular cleaning</source>
        <translation>정기 청소 시작</translation>
    </message>
    <message>
        <source>Start an advanced cleaning</source>
        <translation>고급 청소 시작</translation>
    </message>
    <message>
        <source>Warning: in order to maintain the warranty of the print head, a cleaning of the printer is mandatory.</source>
        <translation>경고: 프린트 헤드 보증을 유지하려면 프린터를 반드시 청소해야 합니다.</translation>
    </message>
    <message>
        <source>Periodic cleaning may be sufficient, although advanced cleaning is preferred and recommended.</source>
        <translation>정기 청소로도 충분할 수 있지만 고급 청소를 권장합니다.</translation>
    </message>
    <message>
        <source>The printer did not store the kit number and has not been restarted. Check the number and click on "Validate" again.</source>
        <translation>프린터에 키트 번호가 저장되지 않았고 프린터가 다시 시작되지 않았습니다. 번호를 확인하고 "검증"을 다시 클릭하십시오.</translation>
    </message>
    <message>
        <source>Print head replacement</source>
        <translation>프린트 헤드 교체</translation>
    </message>
</context>
<context>
    <name>PrinterCommandPrompting</name>
    <message>
        <source>Timeout expired</source>
        <translation>제한 시간 초과</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>응답 없음</translation>
    </message>
    <message>
        <source>Printer command</source>
        <translation>프린터 명령</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>명령:</translation>
    </message>
    <message>
        <source>Execute command</source>
        <translation>명령 실행</translation>
    </message>
    <message>
        <source>Response time (seconds)</source>
        <translation>응답 시간(초)</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>응답:</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterCom_RestartLbl</source>
        <translation>프린터 다시 시작</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterCom_RestartBtn</source>
        <translation>다시 시작</translation>
    </message>
</context>
<context>
    <name>PrinterDetailsWidget</name>
    <message>
        <source>Dual side (flip over module)</source>
        <translation>양면(뒤집기 모듈)</translation>
    </message>
    <message>
        <source>LCD</source>
        <translation>LCD</translation>
    </message>
    <message>
        <source>Ethernet connection mode</source>
        <translation>Ethernet 연결 모드</translation>
    </message>
    <message>
        <source>WiFi connection mode</source>
        <translation>Wi-Fi 연결 모드</translation>
    </message>
    <message>
        <source>Lamination module</source>
        <translation>라미네이션 모듈</translation>
    </message>
    <message>
        <source>Magnetic encoder</source>
        <translation>마그네틱 인코더</translation>
    </message>
    <message>
        <source>Smart encoder</source>
        <translation>스마트 카드 인코더</translation>
    </message>
    <message>
        <source>Contactless encoder</source>
        <translation>비접촉식 인코더</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>스캐너</translation>
    </message>
    <message>
        <source>Lisquel</source>
        <translation>Lisquel</translation>
    </message>
    <message>
        <source>Mechanical / Electro mechanical lock</source>
        <translation>기계식/전자기계식 잠금 장치</translation>
    </message>
    <message>
        <source>QVL2_Manager_HomePage_PrinterInfo_SoftwareVersion_Lbl</source>
        <translation>소프트웨어 버전:</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SoftwareVersions_MinimalInstallation_Lbl</source>
        <translation>최소 설치</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SoftwareVersions_StandardInstallation_Lbl</source>
        <translation>표준 설치</translation>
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
    <message>
        <source>Details</source>
        <translation>세부 정보</translation>
    </message>
</context>
<context>
    <name>ProfileColorsSettings</name>
    <message>
        <source>Custom profile</source>
        <translation>사용자 지정 프로파일</translation>
    </message>
    <message>
        <source>Color Profile %1</source>
        <translation>색상 프로파일 %1</translation>
    </message>
    <message>
        <source>Color profile</source>
        <translation>색상 프로파일</translation>
    </message>
    <message>
        <source>Do not apply</source>
        <translation>적용 안 함</translation>
    </message>
    <message>
        <source>Standard profile (%1)</source>
        <translation>표준 프로파일(%1)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorProfile_AdobeProfileLbl</source>
        <translation>Adobe 프로파일</translation>
    </message>
    <message>
        <source>Load profile</source>
        <translation>프로파일 불러오기</translation>
    </message>
</context>
<context>
    <name>RefusedWriteNotice</name>
    <message>
        <source>The printer did not accept the new value: the value the printer works with is shown again.</source>
        <translation>프린터가 새 값을 받아들이지 않았습니다. 프린터에서 사용 중인 값이 다시 표시됩니다.</translation>
    </message>
    <message>
        <source>The print queue did not accept the new value: the value the queue keeps is shown again.</source>
        <translation>인쇄 대기열이 새 값을 받아들이지 않았습니다. 대기열에 저장된 값을 다시 표시합니다.</translation>
    </message>
    <message>
        <source>The printer's settings files did not take the new value: the value they keep is shown again.</source>
        <translation>프린터 설정 파일이 새 값을 받아들이지 않았습니다. 설정 파일에 저장된 값을 다시 표시합니다.</translation>
    </message>
</context>
<context>
    <name>RestartPrinterControlWidget</name>
    <message>
        <source>Printer cleaning and print head warranty</source>
        <translation>프린터 청소 및 프린트 헤드 보증</translation>
    </message>
    <message>
        <source>In order to maintain the print head warranty, cleaning of the printer is mandatory (periodic cleaning may be sufficient, although advanced cleaning is recommended).</source>
        <translation>프린트 헤드 보증을 유지하려면 프린터를 반드시 청소해야 합니다(정기 청소로도 충분할 수 있지만 고급 청소를 권장합니다).</translation>
    </message>
    <message>
        <source>An automatic restart of the printer will be performed.</source>
        <translation>프린터가 자동으로 다시 시작됩니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>RetransferFilmWidget</name>
    <message>
        <source>Retransfer</source>
        <translation>재전사</translation>
    </message>
</context>
<context>
    <name>RetransfertPage</name>
    <message>
        <source>Front</source>
        <translation>앞면</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒷면</translation>
    </message>
    <message>
        <source>The retransfer temperature value currently defined may reduce the life of the heating roller.
It is recommended not to exceed the value of 12 to extend the life of the heating roller.</source>
        <translation>현재 설정된 재전사 온도 값은 가열 롤러의 수명을 단축할 수 있습니다.
가열 롤러의 수명을 늘리려면 12를 넘지 않는 값을 권장합니다.</translation>
    </message>
</context>
<context>
    <name>RewritableCardsOptions</name>
    <message>
        <source>Printing mode</source>
        <translation>인쇄 모드</translation>
    </message>
    <message>
        <source>Card type</source>
        <translation>카드 유형</translation>
    </message>
    <message>
        <source>Options for rewritable cards</source>
        <translation>재기록 카드 옵션</translation>
    </message>
    <message>
        <source>D2T2 printing</source>
        <translation>D2T2 인쇄</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>리라이트</translation>
    </message>
    <message>
        <source>Nuvara rewritable cards (C7342 - Black)</source>
        <translation>Nuvara 재기록 카드(C7342 - 검정)</translation>
    </message>
    <message>
        <source>Nuvara rewritable cards (C7341 - Blue)</source>
        <translation>Nuvara 재기록 카드(C7341 - 파랑)</translation>
    </message>
    <message>
        <source>Custom rewritable cards (Front)</source>
        <translation>사용자 지정 재기록 카드(앞면)</translation>
    </message>
    <message>
        <source>Custom rewritable cards (Front &amp; Back)</source>
        <translation>사용자 지정 재기록 카드(앞면 및 뒷면)</translation>
    </message>
</context>
<context>
    <name>RewritePage</name>
    <message>
        <source>Front</source>
        <translation>앞면</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒷면</translation>
    </message>
    <message>
        <source>Differentiate the settings per side (Front / Back)</source>
        <translation>면별로 설정 구분(앞면/뒷면)</translation>
    </message>
</context>
<context>
    <name>RibbonCheckWidget</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Printer configuration incompatible with the requested printing mode!</source>
        <translation>프린터 구성이 요청한 인쇄 모드와 호환되지 않습니다!</translation>
    </message>
    <message>
        <source>To activate the "D2T2" printing mode, you must insert a ribbon in the printer and insert standard cards (non-rewritable) in the printer feeder. Please check that these conditions are met and try again.</source>
        <translation>"D2T2" 인쇄 모드를 활성화하려면 프린터에 리본을 넣고 프린터 공급기에 일반 카드(재기록 불가)를 넣어야 합니다. 이 조건을 충족하는지 확인하고 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>To activate the "Rewrite" printing mode, you must remove the ribbon from the printer and insert rewritable cards in the printer feeder. Please check that these conditions are met and try again.</source>
        <translation>"리라이트" 인쇄 모드를 활성화하려면 프린터에서 리본을 제거하고 프린터 공급기에 재기록 카드를 넣어야 합니다. 이 조건을 충족하는지 확인하고 다시 시도하십시오.</translation>
    </message>
</context>
<context>
    <name>SaveMailTo</name>
    <message>
        <source>Save file</source>
        <translation>파일 저장</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>텍스트 파일 (*.txt)</translation>
    </message>
    <message>
        <source>Save as ...</source>
        <translation>다른 이름으로 저장...</translation>
    </message>
    <message>
        <source>Send by email</source>
        <translation>이메일로 보내기</translation>
    </message>
</context>
<context>
    <name>ScannerOptions</name>
    <message>
        <source>Please, select a directory for scanned images storage</source>
        <translation>스캔한 이미지를 저장할 디렉터리를 선택하십시오.</translation>
    </message>
    <message>
        <source>Scanner options</source>
        <translation>스캐너 옵션</translation>
    </message>
    <message>
        <source>Scanned images repository</source>
        <translation>스캔 이미지 저장소</translation>
    </message>
    <message>
        <source>Sides to save</source>
        <translation>저장할 면</translation>
    </message>
    <message>
        <source>Front / Back</source>
        <translation>앞면/뒷면</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>앞면</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒷면</translation>
    </message>
</context>
<context>
    <name>TechnicalCardWidget</name>
    <message>
        <source>Technical test card printing</source>
        <translation>기술 테스트 카드 인쇄</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Technical test cards are used to print and check technical information about the printer and printouts (serial number, firmware version, cleaning information, offset, etc.).</source>
        <translation>기술 테스트 카드는 프린터와 인쇄물에 대한 기술 정보(일련 번호, 펌웨어 버전, 청소 정보, 오프셋 등)를 인쇄하여 확인하는 데 사용합니다.</translation>
    </message>
    <message>
        <source>The test card was not printed</source>
        <translation>테스트 카드가 인쇄되지 않음</translation>
    </message>
    <message>
        <source>The printer did not print the technical test card. Check the printer, then try again.</source>
        <translation>프린터에서 기술 테스트 카드를 인쇄하지 않았습니다. 프린터를 확인한 후 다시 시도하십시오.</translation>
    </message>
</context>
<context>
    <name>UVEffectWidget</name>
    <message>
        <source>Select an image or bitmap</source>
        <translation>이미지 또는 비트맵 선택</translation>
    </message>
    <message>
        <source>Globe</source>
        <translation>지구본</translation>
    </message>
    <message>
        <source>Security 1</source>
        <translation>보안 1</translation>
    </message>
    <message>
        <source>Security 2</source>
        <translation>보안 2</translation>
    </message>
    <message>
        <source>Government</source>
        <translation>정부</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>교육</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>의료</translation>
    </message>
    <message>
        <source>Custom image</source>
        <translation>사용자 지정 이미지</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>UV effect to apply</source>
        <translation>적용할 UV 효과</translation>
    </message>
    <message>
        <source>Algorithm to apply for a better UV effect</source>
        <translation>UV 효과를 개선하기 위해 적용할 알고리즘</translation>
    </message>
    <message>
        <source>Apply UV effect to both overlays panels (more intense UV effect)</source>
        <translation>두 오버레이 패널 모두에 UV 효과 적용(더 강한 UV 효과)</translation>
    </message>
    <message>
        <source>Invert image</source>
        <translation>이미지 반전</translation>
    </message>
    <message>
        <source>Apply a 180° rotation to the image</source>
        <translation>이미지를 180° 회전</translation>
    </message>
    <message>
        <source>Spared areas</source>
        <translation>제외 영역</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Magnetic band</source>
        <translation>마그네틱 스트라이프</translation>
    </message>
    <message>
        <source>Smart card (AFNOR)</source>
        <translation>스마트 카드(AFNOR)</translation>
    </message>
    <message>
        <source>Smart card (ISO)</source>
        <translation>스마트 카드(ISO)</translation>
    </message>
    <message>
        <source>Custom areas</source>
        <translation>사용자 지정 영역</translation>
    </message>
</context>
<context>
    <name>UVOptions</name>
    <message>
        <source>Select an image or bitmap</source>
        <translation>이미지 또는 비트맵 선택</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsWidget_Title</source>
        <translation>UV 인쇄 옵션</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsComboBox_Lbl</source>
        <translation>카드에 적용할 UV 인쇄</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsNoUV</source>
        <translation>UV 없음</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptions_CustomTextAreas_Lbl</source>
        <translation>사용자 지정 텍스트 상자</translation>
    </message>
    <message>
        <source>QVL2_ImageOptions_InvertImage_Lbl</source>
        <translation>이미지 반전</translation>
    </message>
    <message>
        <source>QVL2_ImageOptions_RotationImage_Lbl</source>
        <translation>이미지를 180° 회전</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsFluo_Lbl</source>
        <translation>형광(F)</translation>
    </message>
</context>
<context>
    <name>UvPage</name>
    <message>
        <source>Front</source>
        <translation>앞면</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒷면</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisation_PanelInfo</source>
        <translation>UV 요소를 카드의 컬러 인쇄되지 않은 부분에 배치하지 않으면 UV 표현이 크게 떨어집니다. 최적의 UV 인쇄를 위해서는 재전사 필름 2개를 따로 사용할 것을 권장합니다(F 패널 인쇄 전용 재전사 필름 1개).</translation>
    </message>
</context>
<context>
    <name>ParamsWidget</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_RefreshSettings</source>
        <translation>설정 새로 고침(F5)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettingsBtn</source>
        <translation>설정 가져오기</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ExportSettingsBtn</source>
        <translation>설정 내보내기</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_SyncPrinterSettingsBtn</source>
        <translation>설정을 프린터와 동기화</translation>
    </message>
</context>
<context>
    <name>SettingsCentralWidget</name>
    <message>
        <source>No transfer areas</source>
        <translation>비전사 영역</translation>
    </message>
    <message>
        <source>Retransfert</source>
        <translation>재전사</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_Tooltip</source>
        <translation>설정 관리</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_GraphicalTestCard_Tooltip</source>
        <translation>그래픽 테스트 카드 인쇄</translation>
    </message>
</context>
<context>
    <name>WarnDialogWidget</name>
    <message>
        <source>This action will reset the printer settings to the default values ​​(factory settings). Do you want to continue?</source>
        <translation>이 작업을 수행하면 %1 설정(프린터 드라이버 설정, 사용자 기본 설정)이 기본값으로 초기화됩니다. 계속하시겠습니까?

프린터가 오프라인이면 설정이 일부만 복원됩니다!</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalWarningTitle</source>
        <translation>소프트웨어 버전 차이</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalWarningText</source>
        <translation>가져올 파일이 다른 소프트웨어 버전에서 생성되었으므로 현재 구성이 수정되거나 변경될 수 있습니다.
가져오기를 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalConfirmBtn</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalTitle</source>
        <translation>설정을 가져오시겠습니까?</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalText</source>
        <translation>선택한 파일의 내용을 가져와 프린터 드라이버 설정을 업데이트합니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_SyncPrinterSettings_ModalTitle</source>
        <translation>설정을 프린터와 동기화하시겠습니까?</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_SyncPrinterSettings_ModalText</source>
        <translation>현재 드라이버 설정을 프린터와 동기화합니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_SyncPrinterSettings_ModalConfirmBtn</source>
        <translation>동기화</translation>
    </message>
</context>
<context>
    <name>UserPreferencesWidget</name>
    <message>
        <source>QVL2_Manager_Tutorial_Home_StartBtn</source>
        <translation>튜토리얼 시작</translation>
    </message>
</context>
<context>
    <name>ColorPresets</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_Title</source>
        <translation>사용자 지정 색상 구성 만들기</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_CfgName</source>
        <translation>구성 이름</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_CheckName</source>
        <translation>같은 이름의 구성이 이미 있습니다!</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_DeleteModal_Title</source>
        <translation>색상 구성 삭제</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModalMax_Title</source>
        <translation>최대 개수에 도달했습니다!</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModalMax_Msg</source>
        <translation>사용자 지정 구성의 최대 개수에 도달했습니다(최대 10개).</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Selection</source>
        <translation>색상 구성 선택</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Help</source>
        <translation>색상 구성 도움말</translation>
    </message>
    <message>
        <source>The color configuration was not applied</source>
        <translation>색상 구성이 적용되지 않음</translation>
    </message>
    <message>
        <source>The printer did not take the settings of this color configuration: it may be printing, in use by another program or offline. The color configuration it had is shown again; try again once the printer is ready.</source>
        <translation>프린터가 이 색상 구성의 설정을 받아들이지 않았습니다. 프린터가 인쇄 중이거나 다른 프로그램에서 사용 중이거나 오프라인일 수 있습니다. 이전 색상 구성이 다시 표시됩니다. 프린터가 준비되면 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The settings of this printer could not be opened: check that its print queue still exists, then try again.</source>
        <translation>이 프린터의 설정을 열 수 없습니다. 프린터의 인쇄 대기열이 아직 있는지 확인한 후 다시 시도하십시오.</translation>
    </message>
</context>
<context>
    <name>AddCustomPresetModal</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_Note%1</source>
        <translation>&lt;b&gt;&lt;font color="#005592"&gt;참고&lt;/font&gt;&lt;/b&gt;: 사용자 지정 구성은 기본적으로 &lt;i&gt;%1&lt;/i&gt; 구성의 설정을 상속합니다.</translation>
    </message>
</context>
<context>
    <name>DeleteCustomPresetModal</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_DeleteModal_Text%1</source>
        <translation>색상 구성 %1을(를) 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>BlackAdjustment</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_BlackThresholdLbl</source>
        <translation>검은색 요소를 실제 블랙(K 패널)으로 인쇄하는 기준 임계값</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_BlackThreshold_Tooltip</source>
        <translation>이미지에서 임계값보다 높은 검은 점은 실제 블랙(K 패널)으로, 임계값보다 낮은 검은 점은 합성 블랙(YMC 패널)으로 인쇄되므로 블랙 인쇄의 깊이를 조정할 수 있습니다.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateKAreaBtn</source>
        <translation>사용자 지정 영역 만들기(K)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateYMCAreaBtn</source>
        <translation>사용자 지정 영역 만들기(YMC)</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_CreateAreaBtn</source>
        <translation>영역 만들기</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_CreateTextAreaBtn</source>
        <translation>텍스트 영역 만들기</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_DeleteAreasBtn</source>
        <translation>영역 삭제</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_OrientationBtn</source>
        <translation>카드 뒤집기</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_ShowTemplateBtn</source>
        <translation>템플릿 표시</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_RemoveTemplateBtn</source>
        <translation>템플릿 제거</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_GridToggle</source>
        <translation>격자 표시</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateKArea_Tooltip</source>
        <translation>카드에 그린 영역은 실제 블랙(K 패널)으로 인쇄됩니다.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateYMCArea_Tooltip</source>
        <translation>카드에 그린 영역은 합성 블랙(YMC 패널)으로 인쇄됩니다.</translation>
    </message>
</context>
<context>
    <name>CleaningWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_Cleaning_AlertCheckbox_Lbl</source>
        <translation>청소 알림 사용: 매</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_Cleaning_AlertCards_Lbl</source>
        <translation>장마다</translation>
    </message>
</context>
<context>
    <name>StatusWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterStatus_ConfigurationLbl</source>
        <translation>구성</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterStatus_WarningLbl</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterStatus_ErrorsLbl</source>
        <translation>오류</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Clear</source>
        <translation>재전사 필름</translation>
    </message>
    <message>
        <source>Clear not detected</source>
        <translation>재전사 필름이 감지되지 않음</translation>
    </message>
</context>
<context>
    <name>RetransferFilmProductInfo</name>
    <message>
        <source>Clear</source>
        <translation>재전사 필름</translation>
    </message>
</context>
<context>
    <name>PrinterProductInfoWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_ProductInfo_Printer_PrinterOptionsTitle</source>
        <translation>프린터 옵션</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_ProductInfo_Printer_PrinterOptions_LCDWizardBtn</source>
        <translation>보정 마법사 시작</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_ProductInfo_Printer_PrinterOptions_MagWizardBtn</source>
        <translation>설치/보정 마법사 시작</translation>
    </message>
</context>
<context>
    <name>TutorialMessageWidget</name>
    <message>
        <source>QVL2_Manager_Tutorial_Home_WelcomeLbl%1%2</source>
        <translation>%1 드라이버의 주요 기능을 살펴보고 필요에 따라 %2 카드 프린터와 인쇄 기본 설정을 구성해 보십시오.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_PrinterStatusLbl%1</source>
        <translation>%1 카드 프린터의 상태를 언제든지 확인하십시오</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_RibbonCapacityLbl</source>
        <translation>리본의 남은 용량을 확인하여 중단 없는 인쇄를 보장하십시오</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_CleaningShortcutLbl</source>
        <translation>이 바로 가기로 청소 주기에 대한 추가 정보를 얻을 수 있습니다. 청소 과정을 도와주는 단계별 마법사 등이 제공됩니다</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_PrinterInfoShortcutLbl%1</source>
        <translation>%1 카드 프린터의 모든 주요 정보와 설치된 옵션을 확인하십시오</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PrinterSettings_MenuTransistionLbl</source>
        <translation>설정 메뉴 살펴보기</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PrinterSettings_OverviewLbl</source>
        <translation>필요에 맞게 카드 프린터와 인쇄 기본 설정을 구성하는 모든 설정을 찾을 수 있습니다.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PrinterSettings_ColorProfileLbl</source>
        <translation>예를 들어 색상 프로파일을 사용하면 디자인에 최대한 가까운 인쇄 결과를 얻을 수 있습니다</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PrinterSettings_ColorCfgLbl</source>
        <translation>예를 들어 색상 구성을 사용하면 디자인에 최대한 가까운 인쇄 결과를 얻을 수 있습니다</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Maintenance_MenuTransistionLbl</source>
        <translation>도움이 필요하십니까?
지원 및 유지보수 메뉴를 확인하십시오!</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Maintenance_OverviewLbl%1</source>
        <translation>%1 카드 프린터 사용에 도움이 되는 전용 콘텐츠, 동영상 및 유지보수 마법사가 있습니다</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PopUpLbl%1</source>
        <translation>마지막으로, 알림(업데이트, 인쇄 중 경고 등)을 통해 최신 정보를 받아 %1 카드 프린터를 최적으로 활용하십시오.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_EndModalLbl%1%2</source>
        <translation>도움이 되셨기를 바랍니다.

이 튜토리얼은 %1의 사용자 기본 설정 섹션에서 언제든지 다시 볼 수 있습니다.

%2에 빠르게 액세스하려면 시스템 트레이의 아이콘을 클릭하여 드라이버 인터페이스를 열고 모든 기능을 이용하십시오.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Tutorial_Step1</source>
        <translation>기대에 최대한 가까운 색상 표현을 제공하고 다양한 인쇄 요구를 충족하는 새로운 색상 구성을 이제 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Tutorial_Step2</source>
        <translation>카드에 인쇄할 요소에 따라 보다 구체적인 색상 표현 요구 사항을 충족하는 사용자 지정 구성을 만들 수도 있습니다.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Tutorial_Step3</source>
        <translation>색상 구성의 용도와 기능에 관한 질문은 이 링크를 통해 도움말 섹션을 참조하십시오.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_WelcomeTitle</source>
        <translation>환영합니다!</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_EndModalTitle</source>
        <translation>튜토리얼을 끝까지 봐 주셔서 감사합니다!</translation>
    </message>
    <message>
        <source>GEN_Start</source>
        <translation>시작하기</translation>
    </message>
    <message>
        <source>GEN_Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>GEN_Complete</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>TutorialWarnMessageWidget</name>
    <message>
        <source>QVL2_Manager_Tutorial_ExitTitle</source>
        <translation>벌써 나가시겠습니까?</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_ExitLbl%1</source>
        <translation>걱정하지 마십시오. 이 튜토리얼은 %1의 사용자 기본 설정 섹션에서 언제든지 다시 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_NonOperatingPrinterTitle</source>
        <translation>카드 프린터 상태를 확인하십시오!</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_NonOperatingPrinterLbl%1</source>
        <translation>튜토리얼을 계속하려면 %1 카드 프린터가 온라인 상태이고 리본이 장착되어 있으며 공급기에 카드가 들어 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>GEN_Exit</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>GEN_Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>GEN_Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>GEN_Continue</source>
        <translation>계속</translation>
    </message>
</context>
<context>
    <name>GenericToolPane</name>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Rewritable card erase</source>
        <translation>재기록 카드 지우기</translation>
    </message>
    <message>
        <source>Erase rewritable cards.</source>
        <translation>재기록 카드를 지웁니다.</translation>
    </message>
    <message>
        <source>Laminate only</source>
        <translation>라미네이션 전용</translation>
    </message>
    <message>
        <source>Laminate cards without printing them.</source>
        <translation>인쇄하지 않고 카드를 라미네이션합니다.</translation>
    </message>
    <message>
        <source>Scan only</source>
        <translation>스캔 전용</translation>
    </message>
    <message>
        <source>Scan cards without printing them.</source>
        <translation>인쇄하지 않고 카드를 스캔합니다.</translation>
    </message>
    <message>
        <source>Holographic printing</source>
        <translation>홀로그램 인쇄</translation>
    </message>
    <message>
        <source>Print the holographic patterns of a holographic ribbon.</source>
        <translation>홀로그램 리본의 홀로그램 패턴을 인쇄합니다.</translation>
    </message>
</context>
<context>
    <name>GraphicalCardWidget</name>
    <message>
        <source>Choice of template to print</source>
        <translation>인쇄할 템플릿 선택</translation>
    </message>
    <message>
        <source>Please select a card template to print:</source>
        <translation>인쇄할 카드 템플릿을 선택하십시오:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>The test card was not printed</source>
        <translation>테스트 카드가 인쇄되지 않음</translation>
    </message>
    <message>
        <source>The printer's queue did not take the test card. Check that the printer is connected, then try again.</source>
        <translation>프린터 대기열이 테스트 카드를 받지 않았습니다. 프린터가 연결되어 있는지 확인한 후 다시 시도하십시오.</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionInfo</name>
    <message>
        <source>QVL2_Manager_Maintenance_SoftwareVersions_MinimalInstallation_Lbl</source>
        <translation>최소 설치</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SoftwareVersions_StandardInstallation_Lbl</source>
        <translation>표준 설치</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_ProductInfo_SoftwareVersions_LicenseDetails_Lbl</source>
        <translation>라이선스 세부 정보</translation>
    </message>
</context>
<context>
    <name>GenericHelpPage</name>
    <message>
        <source>Product informations</source>
        <translation>제품 정보</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsPage</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_InformationPanelText</source>
        <translation>테스트 중에는 모터와 센서가 작동하며 소리가 나야 합니다. 이는 정상적으로 작동하고 있다는 뜻입니다.</translation>
    </message>
</context>
<context>
    <name>OffsetSettingsPage</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_WarningLbl</source>
        <translation>줄 수 값(NL/NW)을 조정하기 전에 인쇄 시작 위치 값(X/Y)을 조정하십시오. 값이 너무 낮거나 높으면 리본이 끊어질 수 있습니다(1 mm = 11.8포인트).</translation>
    </message>
</context>
<context>
    <name>GenericWizardWidget</name>
    <message>
        <source>Exit the wizard</source>
        <translation>마법사 종료</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>마침</translation>
    </message>
</context>
<context>
    <name>ExitWizardDialogWidget</name>
    <message>
        <source>Do you really want to leave the wizard?</source>
        <translation>마법사를 종료하시겠습니까?</translation>
    </message>
    <message>
        <source>Please note that if you exit the wizard, you may have to start all the steps from the beginning. It is recommended that you complete the wizard before exiting.</source>
        <translation>마법사를 종료하면 모든 단계를 처음부터 다시 시작해야 할 수 있습니다. 종료하기 전에 마법사를 완료할 것을 권장합니다.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Continue the wizard</source>
        <translation>마법사 계속</translation>
    </message>
</context>
<context>
    <name>ImageModal</name>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateWizard</name>
    <message>
        <source>Printer firmware update wizard</source>
        <translation>프린터 펌웨어 업데이트 마법사</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to update the printer firmware</source>
        <translation>이 마법사는 프린터 펌웨어 업데이트를 단계별로 안내합니다</translation>
    </message>
    <message>
        <source>LCD firmware update wizard</source>
        <translation>LCD 펌웨어 업데이트 마법사</translation>
    </message>
    <message>
        <source>LCD graphical resources update wizard</source>
        <translation>LCD 그래픽 리소스 업데이트 마법사</translation>
    </message>
    <message>
        <source>Lamination module firmware update wizard</source>
        <translation>라미네이션 모듈 펌웨어 업데이트 마법사</translation>
    </message>
</context>
<context>
    <name>PreparePrinter</name>
    <message>
        <source>Preparing the printer</source>
        <translation>프린터 준비</translation>
    </message>
    <message>
        <source>Make sure that the printer is switched on before starting this wizard.</source>
        <translation>이 마법사를 시작하기 전에 프린터가 켜져 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>Do not disconnect the USB or power cable from the printer during the operation</source>
        <translation>작업 중에는 프린터에서 USB 케이블이나 전원 케이블을 분리하지 마십시오</translation>
    </message>
</context>
<context>
    <name>PrepareLaminator</name>
    <message>
        <source>Preparing the lamination module</source>
        <translation>라미네이션 모듈 준비</translation>
    </message>
    <message>
        <source>Make sure that the printer and lamination module(s) are switched on.</source>
        <translation>프린터와 라미네이션 모듈이 켜져 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>Do not disconnect the power cable from the printer and lamination module(s) during the update.</source>
        <translation>업데이트 중에는 프린터와 라미네이션 모듈에서 전원 케이블을 분리하지 마십시오.</translation>
    </message>
</context>
<context>
    <name>UpdateFirmware</name>
    <message>
        <source>Update firmware</source>
        <translation>펌웨어 업데이트</translation>
    </message>
    <message>
        <source>1.a If you already have the latest version, you can skip this step, otherwise you can download it from </source>
        <translation>1.a 이미 최신 버전이 있으면 이 단계를 건너뛸 수 있습니다. 없으면 다음 위치에서 다운로드할 수 있습니다: </translation>
    </message>
    <message>
        <source>here</source>
        <translation>여기</translation>
    </message>
    <message>
        <source>1.b Once the download is finished, please unzip the file.</source>
        <translation>1.b 다운로드가 끝나면 파일의 압축을 푸십시오.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>This operation may take several minutes. Once completed, the printer will automatically restart.</source>
        <translation>이 작업은 몇 분 정도 걸릴 수 있습니다. 작업이 끝나면 프린터가 자동으로 다시 시작됩니다.</translation>
    </message>
    <message>
        <source>Click on 'Finish' to close this wizard.</source>
        <translation>'마침'을 클릭하여 이 마법사를 닫으십시오.</translation>
    </message>
    <message>
        <source>Current firmware version:</source>
        <translation>현재 펌웨어 버전:</translation>
    </message>
    <message>
        <source>The firmware version to be updated must be more recent than the current version</source>
        <translation>업데이트할 펌웨어 버전은 현재 버전보다 최신이어야 합니다</translation>
    </message>
    <message>
        <source>The selected firmware file has a version older than the current version</source>
        <translation>선택한 펌웨어 파일의 버전이 현재 버전보다 오래되었습니다</translation>
    </message>
    <message>
        <source>The selected firmware file is incompatible with the printer</source>
        <translation>선택한 펌웨어 파일이 프린터와 호환되지 않습니다</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file int the target directory (.firm).</source>
        <translation>'찾아보기'를 클릭하고 대상 디렉터리에서 펌웨어 파일(.firm)을 선택하십시오.</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file int the target directory (.lcdfirm).</source>
        <translation>'찾아보기'를 클릭하고 대상 디렉터리에서 펌웨어 파일(.lcdfirm)을 선택하십시오.</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file int the target directory (.lcdbmp).</source>
        <translation>'찾아보기'를 클릭하고 대상 디렉터리에서 펌웨어 파일(.lcdbmp)을 선택하십시오.</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file int the target directory (.lamfirm).</source>
        <translation>'찾아보기'를 클릭하고 대상 디렉터리에서 펌웨어 파일(.lamfirm)을 선택하십시오.</translation>
    </message>
    <message>
        <source>Printer firmware succefully updated</source>
        <translation>프린터 펌웨어가 업데이트되었습니다</translation>
    </message>
    <message>
        <source>LCD firmware succefully updated</source>
        <translation>LCD 펌웨어가 업데이트되었습니다</translation>
    </message>
    <message>
        <source>Lamination module(s) firmware succefully updated</source>
        <translation>라미네이션 모듈 펌웨어가 업데이트되었습니다</translation>
    </message>
</context>
<context>
    <name>ScanFwUpdateWizard</name>
    <message>
        <source>Scanner firmware update wizard</source>
        <translation>스캐너 펌웨어 업데이트 마법사</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to update the scanner firmware</source>
        <translation>이 마법사는 스캐너 펌웨어 업데이트를 단계별로 안내합니다</translation>
    </message>
</context>
<context>
    <name>ScanFwUpdateStep</name>
    <message>
        <source>Update firmware</source>
        <translation>펌웨어 업데이트</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file in the target directory (*.%1).</source>
        <translation>'찾아보기'를 클릭하고 대상 디렉터리에서 펌웨어 파일(*.%1)을 선택하십시오.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>This operation may take several minutes.</source>
        <translation>이 작업은 몇 분 정도 걸릴 수 있습니다.</translation>
    </message>
    <message>
        <source>Scanner firmware successfully updated</source>
        <translation>스캐너 펌웨어가 업데이트되었습니다</translation>
    </message>
    <message>
        <source>Click 'Finish' to close this wizard</source>
        <translation>'마침'을 클릭하여 이 마법사를 닫으십시오</translation>
    </message>
    <message>
        <source>Your current version: </source>
        <translation>현재 버전: </translation>
    </message>
    <message>
        <source>Firmware files (*.%1)</source>
        <translation>펌웨어 파일 (*.%1)</translation>
    </message>
</context>
<context>
    <name>LCDCalibrationWizard</name>
    <message>
        <source>Welcome to the LCD calibration wizard</source>
        <translation>LCD 보정 마법사를 시작합니다</translation>
    </message>
</context>
<context>
    <name>LCDCalibFinishStep</name>
    <message>
        <source>Finish</source>
        <translation>마침</translation>
    </message>
    <message>
        <source>Please proceed with calibration on the LCD screen</source>
        <translation>LCD 화면에서 보정을 진행하십시오</translation>
    </message>
</context>
<context>
    <name>MagneticEncodInstall</name>
    <message>
        <source>Magnetic encoding module installation wizard</source>
        <translation>마그네틱 인코딩 모듈 마법사</translation>
    </message>
</context>
<context>
    <name>OperationTypeSelection</name>
    <message>
        <source>Operation type</source>
        <translation>작업 유형</translation>
    </message>
    <message>
        <source>Please select the type of operation to be performed</source>
        <translation>수행할 작업 유형을 선택하십시오</translation>
    </message>
    <message>
        <source>Installation of a magnetic encoding module</source>
        <translation>마그네틱 인코딩 모듈 설치</translation>
    </message>
    <message>
        <source>Calibration of a magnetic encoding module</source>
        <translation>마그네틱 인코딩 모듈 보정</translation>
    </message>
</context>
<context>
    <name>PreparePrinterOff</name>
    <message>
        <source>Preparing the printer</source>
        <translation>프린터 준비</translation>
    </message>
    <message>
        <source>Make sure the printer is switched off then unplug the power cable</source>
        <translation>프린터가 꺼져 있는지 확인한 후 전원 케이블을 분리하십시오</translation>
    </message>
    <message>
        <source>Before performing this wizard, please make sure that you have the magnetic station installation kit (including the magnetic encoder module, the flywheel and the magnetic module adjustment card) as well as a screwdriver to screw in the magnetic encoder module.</source>
        <translation>이 마법사를 진행하기 전에 마그네틱 스테이션 설치 키트(마그네틱 인코더 모듈, 플라이휠, 마그네틱 모듈 조정 카드 포함)와 마그네틱 인코더 모듈을 고정할 스크루드라이버가 있는지 확인하십시오.</translation>
    </message>
</context>
<context>
    <name>MagEncoderInstalation</name>
    <message>
        <source>Installation of the encoder</source>
        <translation>인코더 설치</translation>
    </message>
    <message>
        <source>Open the feeder, then press the slot to open the printer side panel.</source>
        <translation>공급기를 열고 슬롯을 눌러 프린터 측면 패널을 여십시오.</translation>
    </message>
    <message>
        <source>Remove the 2 gears in front of the magnetic station.</source>
        <translation>마그네틱 스테이션 앞쪽의 기어 2개를 분리하십시오.</translation>
    </message>
    <message>
        <source>Insert the encoder and screw it to the frame.</source>
        <translation>인코더를 삽입하고 프레임에 나사로 고정하십시오.</translation>
    </message>
    <message>
        <source>Open the printer cover and remove the ribbon.</source>
        <translation>프린터 덮개를 열고 리본을 제거하십시오.</translation>
    </message>
    <message>
        <source>Open the printer cover.</source>
        <translation>프린터 덮개를 여십시오.</translation>
    </message>
    <message>
        <source>Open the side panel of the printer.
Insert the encoder and screw it to the frame.
Replace the side panel.</source>
        <translation>프린터 측면 패널을 여십시오.
인코더를 삽입하고 프레임에 나사로 고정하십시오.
측면 패널을 다시 장착하십시오.</translation>
    </message>
</context>
<context>
    <name>FlywheelInstalation</name>
    <message>
        <source>Installation of the flywheel</source>
        <translation>플라이휠 설치</translation>
    </message>
    <message>
        <source>Insert the 2 gears in front of the magnetic station.</source>
        <translation>마그네틱 스테이션 앞쪽에 기어 2개를 끼우십시오.</translation>
    </message>
    <message>
        <source>Remove the paper protector from the wheel and install it on the smallest of the 2 gears, then close the printer side panel.</source>
        <translation>휠에서 보호지를 떼어 내고 두 기어 중 작은 기어에 장착한 후 프린터 측면 패널을 닫으십시오.</translation>
    </message>
    <message>
        <source>1. Open the left side panel of the printer.</source>
        <translation>1. 프린터 왼쪽 측면 패널을 여십시오.</translation>
    </message>
    <message>
        <source>2. Remove the paper protector from the wheel.</source>
        <translation>2. 휠에서 보호지를 떼어 내십시오.</translation>
    </message>
    <message>
        <source>3. Put it in place ensuring good adhesion to the gear train.</source>
        <translation>3. 기어열에 잘 밀착되도록 장착하십시오.</translation>
    </message>
    <message>
        <source>4. Close the side panel of the printer.</source>
        <translation>4. 프린터 측면 패널을 닫으십시오.</translation>
    </message>
</context>
<context>
    <name>ConnectPrinter</name>
    <message>
        <source>Connecting the printer</source>
        <translation>프린터 연결</translation>
    </message>
    <message>
        <source>Plug in the main cables. The printer restarts.</source>
        <translation>전원 케이블을 연결하십시오. 프린터가 다시 시작됩니다.</translation>
    </message>
    <message>
        <source>Replace the ribbon.</source>
        <translation>리본을 다시 장착하십시오.</translation>
    </message>
</context>
<context>
    <name>RemoveCards</name>
    <message>
        <source>Removing the cards</source>
        <translation>카드 제거</translation>
    </message>
    <message>
        <source>1. Check that yout printer is ready.</source>
        <translation>1. 프린터가 준비되었는지 확인하십시오.</translation>
    </message>
    <message>
        <source>2. Remove all cards from the feeder.</source>
        <translation>2. 공급기에서 카드를 모두 제거하십시오.</translation>
    </message>
</context>
<context>
    <name>AdjustingMagEncoder</name>
    <message>
        <source>Adjusting magnetic encoder</source>
        <translation>마그네틱 인코더 조정</translation>
    </message>
    <message>
        <source>1. Retrieve the magnetic adjustment card supplied with the encoder.</source>
        <translation>1. 인코더와 함께 제공된 마그네틱 조정 카드를 준비하십시오.</translation>
    </message>
    <message>
        <source>2. Place it in the manual feeder, paying attention to the direction of insertion of the card.</source>
        <translation>2. 카드 삽입 방향에 주의하면서 수동 공급기에 넣으십시오.</translation>
    </message>
    <message>
        <source>2. Place it in the feeder, paying attention to the direction of insertion of the card.</source>
        <translation>2. 카드 삽입 방향에 주의하면서 공급기에 넣으십시오.</translation>
    </message>
    <message>
        <source>The encoder is correctly installed.</source>
        <translation>인코더가 올바르게 설치되었습니다.</translation>
    </message>
    <message>
        <source>Remove the ribbon from the printer and close the cover</source>
        <translation>프린터에서 리본을 제거하고 덮개를 닫으십시오</translation>
    </message>
</context>
<context>
    <name>AdvancedCleaningWizard</name>
    <message>
        <source>Advanced cleaning</source>
        <translation>고급 청소</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to perform an advanced cleaning of the printer</source>
        <translation>이 마법사는 프린터의 고급 청소를 단계별로 안내합니다</translation>
    </message>
</context>
<context>
    <name>RegularCleaningWizard</name>
    <message>
        <source>Regular Cleaning</source>
        <translation>정기 청소</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to perform a regular cleaning of the printer</source>
        <translation>이 마법사는 프린터의 정기 청소를 단계별로 안내합니다</translation>
    </message>
</context>
<context>
    <name>PreRequestes</name>
    <message>
        <source>Prerequisites</source>
        <translation>사전 준비 사항</translation>
    </message>
    <message>
        <source>Please prepare either a pen provided by Nuvara</source>
        <translation>Nuvara에서 제공한 청소 펜을 준비하거나</translation>
    </message>
    <message>
        <source>Or a swab provided by Nuvara</source>
        <translation>Nuvara에서 제공한 면봉을 준비하십시오</translation>
    </message>
    <message>
        <source>Take the Nuvara Kelvaro 'T' shaped cleaning card</source>
        <translation>Nuvara Kelvaro 'T'자형 청소 카드를 준비하십시오</translation>
    </message>
    <message>
        <source>Get the Nuvara Kelvaro adhesive cleaning card.</source>
        <translation>Nuvara Kelvaro 접착식 청소 카드를 준비하십시오.</translation>
    </message>
    <message>
        <source>Regular cleaning is a guarantee for optimal printing quality and protects the warranty of the printer.
Make sure you always use Nuvara Kelvaro cleaning materials.</source>
        <translation>정기 청소는 최적의 인쇄 품질을 보장하고 프린터 보증을 유지합니다.
항상 Nuvara Kelvaro 청소 용품을 사용하십시오.</translation>
    </message>
    <message>
        <source>Advanced cleaning is required to fully clean all transport rollers.
Make sure you always use Nuvara Kelvaro cleaning materials.</source>
        <translation>모든 이송 롤러를 완전히 청소하려면 고급 청소가 필요합니다.
항상 Nuvara Kelvaro 청소 용품을 사용하십시오.</translation>
    </message>
</context>
<context>
    <name>PrepareForCleaning</name>
    <message>
        <source>Preparing printer for cleaning</source>
        <translation>청소를 위한 프린터 준비</translation>
    </message>
    <message>
        <source>Remove all cards from the feeder</source>
        <translation>공급기에서 카드를 모두 제거하십시오</translation>
    </message>
    <message>
        <source>Remove the ribbon from the printer and close the cover</source>
        <translation>프린터에서 리본을 제거하고 덮개를 닫으십시오</translation>
    </message>
    <message>
        <source>Adjust the card thickness gauge to the maximum position</source>
        <translation>카드 두께 게이지를 최대 위치로 조정하십시오</translation>
    </message>
</context>
<context>
    <name>TShapedCardCleaning</name>
    <message>
        <source>'T'-shaped cleaning card</source>
        <translation>'T'자형 청소 카드</translation>
    </message>
    <message>
        <source>Take the Nuvara Kelvaro 'T' shaped cleaning card</source>
        <translation>Nuvara Kelvaro 'T'자형 청소 카드를 준비하십시오</translation>
    </message>
    <message>
        <source>Insert the card as indicated and the cleaning will start automatically</source>
        <translation>표시된 대로 카드를 넣으면 청소가 자동으로 시작됩니다</translation>
    </message>
    <message>
        <source>The first stage of the advanced cleaning process has been successfully completed.</source>
        <translation>고급 청소의 첫 번째 단계가 완료되었습니다.</translation>
    </message>
    <message>
        <source>Remove the 'T' shaped card from the printer and click on 'Next'.</source>
        <translation>프린터에서 'T'자형 카드를 꺼내고 '다음'을 클릭하십시오.</translation>
    </message>
</context>
<context>
    <name>AdhesiveCardCleaning</name>
    <message>
        <source>Adhesive cleaning card</source>
        <translation>접착식 청소 카드</translation>
    </message>
    <message>
        <source>Do not use a pre-impregnated card.</source>
        <translation>미리 적신 카드는 사용하지 마십시오.</translation>
    </message>
    <message>
        <source>Get the Nuvara Kelvaro adhesive cleaning card.</source>
        <translation>Nuvara Kelvaro 접착식 청소 카드를 준비하십시오.</translation>
    </message>
    <message>
        <source>Remove the protective film from the adhesive surface of the card.</source>
        <translation>카드의 접착면에서 보호 필름을 떼어 내십시오.</translation>
    </message>
    <message>
        <source>Click on "Next" then insert the card into the printer's front slot insertion to start cleaning automatically.</source>
        <translation>"다음"을 클릭한 후 프린터 앞쪽 삽입 슬롯에 카드를 넣으면 청소가 자동으로 시작됩니다.</translation>
    </message>
    <message>
        <source>Insert the card and the cleaning will start automatically.</source>
        <translation>카드를 넣으면 청소가 자동으로 시작됩니다.</translation>
    </message>
    <message>
        <source>Remove the adhesive card from the printer.</source>
        <translation>프린터에서 접착식 카드를 꺼내십시오.</translation>
    </message>
</context>
<context>
    <name>PrintHeadCleaning</name>
    <message>
        <source>Print head cleaning</source>
        <translation>프린트 헤드 청소</translation>
    </message>
    <message>
        <source>1. Open the printer cover.</source>
        <translation>1. 프린터 덮개를 여십시오.</translation>
    </message>
    <message>
        <source>2. Take the cleaning pen supplied by Nuvara and remove the cap, or take a swab supplied by Nuvara.</source>
        <translation>2. Nuvara에서 제공한 청소 펜의 뚜껑을 열거나 Nuvara에서 제공한 면봉을 준비하십시오.</translation>
    </message>
    <message>
        <source>3. Lift the printhead cover.</source>
        <translation>3. 프린트 헤드 덮개를 들어 올리십시오.</translation>
    </message>
    <message>
        <source>4. Lightly rub the pen or swab from left to right over the print head for a few seconds.</source>
        <translation>4. 펜이나 면봉으로 프린트 헤드를 왼쪽에서 오른쪽으로 몇 초 동안 가볍게 문지르십시오.</translation>
    </message>
    <message>
        <source>5. Replace the cap on the pen or store the swab.</source>
        <translation>5. 펜의 뚜껑을 다시 닫거나 면봉을 보관하십시오.</translation>
    </message>
</context>
<context>
    <name>AdvanceCleaningFinish</name>
    <message>
        <source>Cleaning process end</source>
        <translation>청소 완료</translation>
    </message>
    <message>
        <source>Insert the ribbon.</source>
        <translation>리본을 넣으십시오.</translation>
    </message>
    <message>
        <source>Close the printer cover.</source>
        <translation>프린터 덮개를 닫으십시오.</translation>
    </message>
    <message>
        <source>Adjust the gauge according the thickness of your cards.</source>
        <translation>카드 두께에 맞게 게이지를 조정하십시오.</translation>
    </message>
    <message>
        <source>Insert cards in the feeder.</source>
        <translation>공급기에 카드를 넣으십시오.</translation>
    </message>
</context>
<context>
    <name>LaminationCleaningWizard</name>
    <message>
        <source>Lamination module(s) cleaning wizard</source>
        <translation>라미네이션 모듈 청소 마법사</translation>
    </message>
</context>
<context>
    <name>PreRequestesLamCleaning</name>
    <message>
        <source>Prerequisites</source>
        <translation>사전 준비 사항</translation>
    </message>
    <message>
        <source>Make sure you have Nuvara cleaning adhesive cards for the lamination module.</source>
        <translation>라미네이션 모듈용 Nuvara 접착식 청소 카드가 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>Cleaning laminations modules ensures lamination quality.</source>
        <translation>라미네이션 모듈을 청소하면 라미네이션 품질이 보장됩니다.</translation>
    </message>
</context>
<context>
    <name>PrepareLamForCleaning</name>
    <message>
        <source>Preparing the lamination module</source>
        <translation>라미네이션 모듈 준비</translation>
    </message>
    <message>
        <source>Make sure that both the printer and lamination module(s) are switched on</source>
        <translation>프린터와 라미네이션 모듈이 모두 켜져 있는지 확인하십시오</translation>
    </message>
    <message>
        <source>Remove the film from the lamination module(s)</source>
        <translation>라미네이션 모듈에서 필름을 제거하십시오</translation>
    </message>
    <message>
        <source>Make sure there are no cards left in the lamination module(s)</source>
        <translation>라미네이션 모듈에 카드가 남아 있지 않은지 확인하십시오</translation>
    </message>
    <message>
        <source>Close the lamination module(s) door</source>
        <translation>라미네이션 모듈 도어를 닫으십시오</translation>
    </message>
    <message>
        <source>If you have two lamination modules, this wizard will clean both modules during the same cleaning cycle.</source>
        <translation>라미네이션 모듈이 2개인 경우 이 마법사는 한 번의 청소 주기에서 두 모듈을 모두 청소합니다.</translation>
    </message>
</context>
<context>
    <name>LaminationCleaning</name>
    <message>
        <source>Cleaning phase</source>
        <translation>청소 단계</translation>
    </message>
    <message>
        <source>Remove both protective layers from the adhesive lamination cleaninig card</source>
        <translation>라미네이션 접착식 청소 카드에서 보호층 두 장을 모두 떼어 내십시오</translation>
    </message>
    <message>
        <source>Insert the adhesive card in the output slots of the lamination module</source>
        <translation>라미네이션 모듈의 배출 슬롯에 접착식 카드를 넣으십시오</translation>
    </message>
    <message>
        <source>Cleaning of the lamination module(s) has been successfully completed</source>
        <translation>라미네이션 모듈 청소가 완료되었습니다</translation>
    </message>
    <message>
        <source>Do not use a pre-impregnated card.</source>
        <translation>미리 적신 카드는 사용하지 마십시오.</translation>
    </message>
</context>
<context>
    <name>NetworkWizard</name>
    <message>
        <source>Network installation</source>
        <translation>네트워크 설치</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to install your printer on the network</source>
        <translation>이 마법사는 네트워크에 프린터를 설치하는 과정을 단계별로 안내합니다</translation>
    </message>
</context>
<context>
    <name>InstallationType</name>
    <message>
        <source>Installation type</source>
        <translation>설치 유형</translation>
    </message>
    <message>
        <source>Select the type of installation you want:</source>
        <translation>원하는 설치 유형을 선택하십시오:</translation>
    </message>
    <message>
        <source>KVD2_Manager_Wizard_Network_InstallationType_EthernetLbl</source>
        <translation>유선 Ethernet 네트워크 설치</translation>
    </message>
    <message>
        <source>KVD2_Manager_Wizard_Network_InstallationType_WiFiLbl</source>
        <translation>Wi-Fi 네트워크 설치</translation>
    </message>
    <message>
        <source>For all printers.
Note: for wireless printers, Wi-Fi configuration must be carried out beforehand.</source>
        <translation>모든 프린터용.
참고: 무선 프린터는 먼저 Wi-Fi 구성을 완료해야 합니다.</translation>
    </message>
    <message>
        <source>Only for printers equipped with a Wi-Fi module:
- Step 1: Configuration of Wi-Fi settings.
- Step 2: Fixed IP or DHCP network installation</source>
        <translation>Wi-Fi 모듈이 장착된 프린터 전용:
- 1단계: Wi-Fi 설정 구성.
- 2단계: 고정 IP 또는 DHCP 네트워크 설치</translation>
    </message>
    <message>
        <source>Network discovery will start. Make sure the printer is not in sleep mode.</source>
        <translation>네트워크 검색이 시작됩니다. 프린터가 절전 모드가 아닌지 확인하십시오.</translation>
    </message>
</context>
<context>
    <name>PrinterSelection</name>
    <message>
        <source>Printer selection</source>
        <translation>프린터 선택</translation>
    </message>
    <message>
        <source>You have chosen to install your printer in Wi-Fi mode.
Your printer must be connected via the USB port during configuration.</source>
        <translation>프린터를 Wi-Fi 모드로 설치하도록 선택했습니다.
구성하는 동안 프린터가 USB 포트로 연결되어 있어야 합니다.</translation>
    </message>
    <message>
        <source>Please select the printer:</source>
        <translation>프린터를 선택하십시오:</translation>
    </message>
    <message>
        <source>No printer selected</source>
        <translation>선택한 프린터 없음</translation>
    </message>
</context>
<context>
    <name>PreparePrinterWiFi</name>
    <message>
        <source>Preparing the printer</source>
        <translation>프린터 준비</translation>
    </message>
</context>
<context>
    <name>WiFiConfiguration</name>
    <message>
        <source>Wi-Fi configuration selection</source>
        <translation>Wi-Fi 구성 선택</translation>
    </message>
    <message>
        <source>Select the type of Wi-Fi configuration:</source>
        <translation>Wi-Fi 구성 유형을 선택하십시오:</translation>
    </message>
    <message>
        <source>Standard (Recommended)</source>
        <translation>표준(권장)</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>고급</translation>
    </message>
    <message>
        <source>Select the desired Wi-Fi network from the list below:</source>
        <translation>아래 목록에서 원하는 Wi-Fi 네트워크를 선택하십시오:</translation>
    </message>
    <message>
        <source>No network selected</source>
        <translation>선택한 네트워크 없음</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>Ad Hoc</source>
        <translation>애드혹</translation>
    </message>
    <message>
        <source>Access Point</source>
        <translation>액세스 포인트</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>The field is empty</source>
        <translation>필드가 비어 있습니다</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>보안</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>채널</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>기타…</translation>
    </message>
    <message>
        <source>Please enter the wireless network security key (type %1):</source>
        <translation>무선 네트워크 보안 키(유형 %1)를 입력하십시오:</translation>
    </message>
    <message>
        <source>Enter the key:</source>
        <translation>키 입력:</translation>
    </message>
    <message>
        <source>The field requires between 8 and 63 characters and only ASCII characters</source>
        <translation>이 필드에는 8~63자의 ASCII 문자만 입력할 수 있습니다</translation>
    </message>
    <message>
        <source>Confirm the key:</source>
        <translation>키 확인:</translation>
    </message>
    <message>
        <source>Keys entered don't match</source>
        <translation>입력한 키가 일치하지 않습니다</translation>
    </message>
    <message>
        <source>Passphrase:</source>
        <translation>암호 구문:</translation>
    </message>
    <message>
        <source>EAP User (domain/user-name):</source>
        <translation>EAP 사용자(도메인/사용자 이름):</translation>
    </message>
    <message>
        <source>EAP Password:</source>
        <translation>EAP 암호:</translation>
    </message>
    <message>
        <source>Please note your printer's serial number: &lt;span style="font-size:8pt;font-weight:600;color:#000000;"&gt;%1&lt;/span&gt; and keep it handy. It will be needed when you come to select the printer in a later step.</source>
        <translation>프린터의 일련 번호 &lt;span style="font-size:8pt;font-weight:600;color:#000000;"&gt;%1&lt;/span&gt;을(를) 적어 두십시오. 이후 단계에서 프린터를 선택할 때 필요합니다.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>You have selected a non-secure printer to computer network (Ad Hoc).
Do you want to proceed?
Click "Back" and select another network or "Continue".</source>
        <translation>보안이 적용되지 않은 프린터-컴퓨터 네트워크(애드혹)를 선택했습니다.
계속하시겠습니까?
"뒤로"를 클릭하여 다른 네트워크를 선택하거나 "계속"을 클릭하십시오.</translation>
    </message>
    <message>
        <source>No communication with printer</source>
        <translation>프린터와 통신할 수 없음</translation>
    </message>
    <message>
        <source>No printer detected.
Check the connection between the printer and the computer, click "Exit" then run this wizard again.
If this problem persists, contact your reseller for assistance.</source>
        <translation>프린터가 감지되지 않았습니다.
프린터와 컴퓨터 간의 연결을 확인하고 "종료"를 클릭한 후 이 마법사를 다시 실행하십시오.
문제가 계속되면 대리점에 지원을 요청하십시오.</translation>
    </message>
    <message>
        <source>Activation failed</source>
        <translation>활성화 실패</translation>
    </message>
    <message>
        <source>The Wi-Fi connection could not be activated.
Check that the connection parameters (key, login and password) are valid. Click "Exit" then run this wizard again.
If the problem persists, contact your Network Administrator</source>
        <translation>Wi-Fi 연결을 활성화할 수 없습니다.
연결 매개변수(키, 로그인 및 암호)가 올바른지 확인하십시오. "종료"를 클릭한 후 이 마법사를 다시 실행하십시오.
문제가 계속되면 네트워크 관리자에게 문의하십시오.</translation>
    </message>
</context>
<context>
    <name>UsbDisconnectionWifi</name>
    <message>
        <source>USB disconnection</source>
        <translation>USB 연결 해제</translation>
    </message>
    <message>
        <source>Disconnect the USB cable from your printer.</source>
        <translation>프린터에서 USB 케이블을 분리하십시오.</translation>
    </message>
</context>
<context>
    <name>UsbDisconnectionNetwork</name>
    <message>
        <source>USB disconnection</source>
        <translation>USB 연결 해제</translation>
    </message>
    <message>
        <source>Disconnect the USB cable from your printer.</source>
        <translation>프린터에서 USB 케이블을 분리하십시오.</translation>
    </message>
</context>
<context>
    <name>NetworkDiscovery</name>
    <message>
        <source>Network discovery</source>
        <translation>네트워크 검색</translation>
    </message>
    <message>
        <source>Printer model</source>
        <translation>프린터 모델</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>호스트 이름</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>일련 번호</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>Network discovery in progress ...</source>
        <translation>네트워크 검색 중...</translation>
    </message>
    <message>
        <source>Restart network discovery</source>
        <translation>네트워크 검색 다시 시작</translation>
    </message>
    <message>
        <source>Select the printer to install from the list and click on "Next" to continue installation.</source>
        <translation>목록에서 설치할 프린터를 선택하고 "다음"을 클릭하여 설치를 계속하십시오.</translation>
    </message>
    <message>
        <source>Manually add a printer (USB connection required)</source>
        <translation>수동으로 프린터 추가(USB 연결 필요)</translation>
    </message>
    <message>
        <source>Detection failed</source>
        <translation>검색 실패</translation>
    </message>
    <message>
        <source>Printer detection time out, no network printer found.
Make sure your printer is ready and connected to the network (LAN) and launch a new detection by clicking the "OK" button, then the "Restart network discovery" button.
Contact your Network Administrator if the problem still occurs.</source>
        <translation>프린터 검색 시간이 초과되어 네트워크 프린터를 찾지 못했습니다.
프린터가 준비되어 있고 네트워크(LAN)에 연결되어 있는지 확인한 후 "확인" 버튼과 "네트워크 검색 다시 시작" 버튼을 차례로 클릭하여 다시 검색하십시오.
문제가 계속되면 네트워크 관리자에게 문의하십시오.</translation>
    </message>
    <message>
        <source>No communication with printer</source>
        <translation>프린터와 통신할 수 없음</translation>
    </message>
    <message>
        <source>No printer detected.
Check the connection between the printer and the computer, click "Exit" then run this wizard again.
If this problem persists, contact your reseller for assistance.</source>
        <translation>프린터가 감지되지 않았습니다.
프린터와 컴퓨터 간의 연결을 확인하고 "종료"를 클릭한 후 이 마법사를 다시 실행하십시오.
문제가 계속되면 대리점에 지원을 요청하십시오.</translation>
    </message>
</context>
<context>
    <name>IpAddressingType</name>
    <message>
        <source>IP addressing type</source>
        <translation>IP 주소 지정 유형</translation>
    </message>
    <message>
        <source>KVD2_Manager_Wizard_Network_IPAdressingType_Msg</source>
        <translation>네트워크에서 프린터를 찾아 구성하려면 USB 케이블로 프린터를 연결하고 아래 목록에서 선택하십시오.</translation>
    </message>
    <message>
        <source>Please select the printer:</source>
        <translation>프린터를 선택하십시오:</translation>
    </message>
    <message>
        <source>No printer selected</source>
        <translation>선택한 프린터 없음</translation>
    </message>
    <message>
        <source>Select how the printer gets its IP address:</source>
        <translation>프린터가 IP 주소를 받는 방식을 선택하십시오:</translation>
    </message>
    <message>
        <source>Static IP</source>
        <translation>고정 IP</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>IPV4 address:</source>
        <translation>IPv4 주소:</translation>
    </message>
    <message>
        <source>Subnet mask:</source>
        <translation>서브넷 마스크:</translation>
    </message>
    <message>
        <source>Default gateway:</source>
        <translation>기본 게이트웨이:</translation>
    </message>
    <message>
        <source>WINS address:</source>
        <translation>WINS 주소:</translation>
    </message>
    <message>
        <source>Hostname:</source>
        <translation>호스트 이름:</translation>
    </message>
    <message>
        <source>The field requires four decimal numbers, each ranging from 0 to 255, separated by periods</source>
        <translation>이 필드에는 마침표로 구분된 0~255 범위의 십진수 4개가 필요합니다</translation>
    </message>
    <message>
        <source>No communication with printer</source>
        <translation>프린터와 통신할 수 없음</translation>
    </message>
    <message>
        <source>No printer detected.
Check the connection between the printer and the computer, click "Exit" then run this wizard again.
If this problem persists, contact your reseller for assistance.</source>
        <translation>프린터가 감지되지 않았습니다.
프린터와 컴퓨터 간의 연결을 확인하고 "종료"를 클릭한 후 이 마법사를 다시 실행하십시오.
문제가 계속되면 대리점에 지원을 요청하십시오.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>The DHCP printer port will be converted to fixed IP address.
Do you want to proceed ?</source>
        <translation>DHCP 프린터 포트가 고정 IP 주소로 변환됩니다.
계속하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>InstanceCreation</name>
    <message>
        <source>Printer instance creation</source>
        <translation>프린터 인스턴스 만들기</translation>
    </message>
    <message>
        <source>Port name:</source>
        <translation>포트 이름:</translation>
    </message>
    <message>
        <source>Printer name:</source>
        <translation>프린터 이름:</translation>
    </message>
    <message>
        <source>The field cannot be empty</source>
        <translation>이 필드는 비워 둘 수 없습니다</translation>
    </message>
    <message>
        <source>Hostname:</source>
        <translation>호스트 이름:</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP 주소:</translation>
    </message>
    <message>
        <source>The field requires between 1 and 15 alphanumeric characters or underscores</source>
        <translation>이 필드에는 1~15자의 영숫자 또는 밑줄이 필요합니다</translation>
    </message>
    <message>
        <source>The field requires four decimal numbers, each ranging from 0 to 255, separated by periods</source>
        <translation>이 필드에는 마침표로 구분된 0~255 범위의 십진수 4개가 필요합니다</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>프린터 설정</translation>
    </message>
    <message>
        <source>The printer setup could not be performed.
Click "Exit" then run this wizard again.
If the problem persists, contact your reseller for assistance.</source>
        <translation>프린터를 설정할 수 없습니다.
"종료"를 클릭한 후 이 마법사를 다시 실행하십시오.
문제가 계속되면 대리점에 지원을 요청하십시오.</translation>
    </message>
    <message>
        <source>Port name already in use</source>
        <translation>이미 사용 중인 포트 이름</translation>
    </message>
    <message>
        <source>The name is already used by a port.
To change the name, click on "Back".
To update the port, click on "Continue".</source>
        <translation>이 이름은 이미 포트에서 사용 중입니다.
이름을 변경하려면 "뒤로"를 클릭하십시오.
포트를 업데이트하려면 "계속"을 클릭하십시오.</translation>
    </message>
    <message>
        <source>Port creation impossible</source>
        <translation>포트를 만들 수 없음</translation>
    </message>
    <message>
        <source>You are not allowed to create the port.
Click "Exit" then run this wizard again.
If the problem persists, contact your Network Administrator.</source>
        <translation>포트를 만들 권한이 없습니다.
"종료"를 클릭한 후 이 마법사를 다시 실행하십시오.
문제가 계속되면 네트워크 관리자에게 문의하십시오.</translation>
    </message>
    <message>
        <source>Driver not found</source>
        <translation>드라이버를 찾을 수 없음</translation>
    </message>
    <message>
        <source>The printer driver is not installed.
Please, proceed with its installation. Click "Exit" then run this wizard again.
If the problem persists, contact your reseller for assistance.</source>
        <translation>프린터 드라이버가 설치되어 있지 않습니다.
드라이버를 설치하십시오. "종료"를 클릭한 후 이 마법사를 다시 실행하십시오.
문제가 계속되면 대리점에 지원을 요청하십시오.</translation>
    </message>
    <message>
        <source>Printer name already in use</source>
        <translation>이미 사용 중인 프린터 이름</translation>
    </message>
    <message>
        <source>The requested name is already in use, the installation has been performed with the following name : "%1".</source>
        <translation>요청한 이름이 이미 사용 중이므로 다음 이름으로 설치했습니다: "%1".</translation>
    </message>
</context>
<context>
    <name>InstallationComplete</name>
    <message>
        <source>Setup complete</source>
        <translation>설정 완료</translation>
    </message>
    <message>
        <source>Your printer has been successfully installed.</source>
        <translation>프린터가 설치되었습니다.</translation>
    </message>
</context>
<context>
    <name>RegularCleaningBrisca</name>
    <message>
        <source>Regular Cleaning</source>
        <translation>정기 청소</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to perform a regular cleaning of the printer</source>
        <translation>이 마법사는 프린터의 정기 청소를 단계별로 안내합니다</translation>
    </message>
</context>
<context>
    <name>PreRequestesBrisca</name>
    <message>
        <source>Prerequisites</source>
        <translation>사전 준비 사항</translation>
    </message>
    <message>
        <source>Please prepare a swab provided by Nuvara</source>
        <translation>Nuvara에서 제공한 면봉을 준비하십시오</translation>
    </message>
    <message>
        <source>Regular cleaning is a guarantee for optimal printing quality and protects the warranty of the printer.
Make sure you always use Nuvara Kelvaro cleaning materials.</source>
        <translation>정기 청소는 최적의 인쇄 품질을 보장하고 프린터 보증을 유지합니다.
항상 Nuvara Kelvaro 청소 용품을 사용하십시오.</translation>
    </message>
    <message>
        <source>Advanced cleaning is required to fully clean all transport rollers.
Make sure you always use Nuvara Kelvaro cleaning materials.</source>
        <translation>모든 이송 롤러를 완전히 청소하려면 고급 청소가 필요합니다.
항상 Nuvara Kelvaro 청소 용품을 사용하십시오.</translation>
    </message>
</context>
<context>
    <name>CassettesAxesCleaningBrisca</name>
    <message>
        <source>Cassettes axes cleaning</source>
        <translation>카세트 축 청소</translation>
    </message>
    <message>
        <source>Open the side door of the printer and remove the 2 cassettes from the printer (blue and orange cassettes)</source>
        <translation>프린터 측면 도어를 열고 프린터에서 카세트 2개(파란색 및 주황색 카세트)를 꺼내십시오</translation>
    </message>
    <message>
        <source>Remove the film and ribbon from the 2 cassettes (blue and orange)</source>
        <translation>카세트 2개(파란색 및 주황색)에서 필름과 리본을 제거하십시오</translation>
    </message>
    <message>
        <source>Take the swab supplied by Nuvara and rub it along the different axes of the 2 cassettes (blue and orange)</source>
        <translation>Nuvara에서 제공한 면봉으로 카세트 2개(파란색 및 주황색)의 여러 축을 따라 문지르십시오</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.
 Keep the swab for the next step (Print head cleaning)</source>
        <translation>이 단계를 수행하려면 먼저 프린터 키를 사용하거나 LCD 화면에서 잠금 해제 코드를 입력하여 프린터의 잠금을 해제하십시오.
 면봉은 다음 단계(프린트 헤드 청소)를 위해 보관하십시오</translation>
    </message>
    <message>
        <source>Keep the swab for the next step (Print head cleaning)</source>
        <translation>면봉은 다음 단계(프린트 헤드 청소)를 위해 보관하십시오</translation>
    </message>
</context>
<context>
    <name>PrintHeadCleaningBrisca</name>
    <message>
        <source>Print head cleaning</source>
        <translation>프린트 헤드 청소</translation>
    </message>
    <message>
        <source>Rub the swab along the print head for a few seconds</source>
        <translation>면봉으로 프린트 헤드를 따라 몇 초 동안 문지르십시오</translation>
    </message>
    <message>
        <source>Close the side door of the printer, leaving the cassettes out of the printer</source>
        <translation>카세트를 프린터 밖에 둔 채로 프린터 측면 도어를 닫으십시오</translation>
    </message>
    <message>
        <source>Please keep the cleaning pen for the rest of the cleaning process.</source>
        <translation>청소 펜은 나머지 청소 과정을 위해 보관하십시오.</translation>
    </message>
</context>
<context>
    <name>AdhesiveCardCleaningBrisca</name>
    <message>
        <source>Adhesive cleaning card</source>
        <translation>접착식 청소 카드</translation>
    </message>
    <message>
        <source>Get the Nuvara Kelvaro adhesive cleaning card</source>
        <translation>Nuvara Kelvaro 접착식 청소 카드를 준비하십시오</translation>
    </message>
    <message>
        <source>Remove the protective film from the adhesive surface of the card</source>
        <translation>카드의 접착면에서 보호 필름을 떼어 내십시오</translation>
    </message>
    <message>
        <source>Insert the card through the printer's rear slot and the cleaning will start automatically</source>
        <translation>프린터 뒤쪽 슬롯으로 카드를 넣으면 청소가 자동으로 시작됩니다</translation>
    </message>
    <message>
        <source>Insert the card into the printer's front slot insertion and the cleaning will start automatically.</source>
        <translation>프린터 앞쪽 삽입 슬롯에 카드를 넣으면 청소가 자동으로 시작됩니다.</translation>
    </message>
    <message>
        <source>Remove the adhesive card from the printer</source>
        <translation>프린터에서 접착식 카드를 꺼내십시오</translation>
    </message>
    <message>
        <source>Do not use a pre-impregnated card.</source>
        <translation>미리 적신 카드는 사용하지 마십시오.</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</source>
        <translation>이 단계를 수행하려면 먼저 프린터 키를 사용하거나 LCD 화면에서 잠금 해제 코드를 입력하여 프린터의 잠금을 해제하십시오.</translation>
    </message>
</context>
<context>
    <name>CleaningFinishBrisca</name>
    <message>
        <source>Cleaning process end</source>
        <translation>청소 완료</translation>
    </message>
    <message>
        <source>Insert the film and ribbon respectively into the blue and orange cassettes</source>
        <translation>필름과 리본을 각각 파란색 카세트와 주황색 카세트에 넣으십시오</translation>
    </message>
    <message>
        <source>Insert the 2 cassettes (blue and orange) in the printer and close the side door of the printer</source>
        <translation>카세트 2개(파란색 및 주황색)를 프린터에 넣고 프린터 측면 도어를 닫으십시오</translation>
    </message>
    <message>
        <source>Adjust the card thickness gauge to the desired position</source>
        <translation>카드 두께 게이지를 원하는 위치로 조정하십시오</translation>
    </message>
    <message>
        <source>Insert cards in the printer feeder and close the feeder</source>
        <translation>프린터 공급기에 카드를 넣고 공급기를 닫으십시오</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</source>
        <translation>이 단계를 수행하려면 먼저 프린터 키를 사용하거나 LCD 화면에서 잠금 해제 코드를 입력하여 프린터의 잠금을 해제하십시오.</translation>
    </message>
</context>
<context>
    <name>AdvancedCleaningBrisca</name>
    <message>
        <source>Advanced cleaning</source>
        <translation>고급 청소</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to perform an advanced cleaning of the printer</source>
        <translation>이 마법사는 프린터의 고급 청소를 단계별로 안내합니다</translation>
    </message>
</context>
<context>
    <name>PrepareForCleaningBrisca</name>
    <message>
        <source>Preparing printer for cleaning</source>
        <translation>청소를 위한 프린터 준비</translation>
    </message>
    <message>
        <source>Remove all cards from the feeder</source>
        <translation>공급기에서 카드를 모두 제거하십시오</translation>
    </message>
    <message>
        <source>Adjust the card thickness gauge to the maximum position</source>
        <translation>카드 두께 게이지를 최대 위치로 조정하십시오</translation>
    </message>
    <message>
        <source>Close the printer feeder</source>
        <translation>프린터 공급기를 닫으십시오</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</source>
        <translation>이 단계를 수행하려면 먼저 프린터 키를 사용하거나 LCD 화면에서 잠금 해제 코드를 입력하여 프린터의 잠금을 해제하십시오.</translation>
    </message>
</context>
<context>
    <name>TShapedCardCleaningBrisca</name>
    <message>
        <source>T-shaped cleaning card</source>
        <translation>T자형 청소 카드</translation>
    </message>
    <message>
        <source>Take the Nuvara Kelvaro «T» shaped cleaning card</source>
        <translation>Nuvara Kelvaro «T»자형 청소 카드를 준비하십시오</translation>
    </message>
    <message>
        <source>Insert the card as indicated through the printer's rear receptacle and the cleaning will start automatically</source>
        <translation>표시된 대로 프린터 뒤쪽 투입구로 카드를 넣으면 청소가 자동으로 시작됩니다</translation>
    </message>
    <message>
        <source>Insert the card into the printer's front slot insertion and the cleaning will start automatically.</source>
        <translation>프린터 앞쪽 삽입 슬롯에 카드를 넣으면 청소가 자동으로 시작됩니다.</translation>
    </message>
    <message>
        <source>Remove the «T» shaped card from the printer and click on «Next»</source>
        <translation>프린터에서 «T»자형 카드를 꺼내고 «다음»을 클릭하십시오</translation>
    </message>
</context>
<context>
    <name>CleaningFeederRoller</name>
    <message>
        <source>Loader roller cleaning</source>
        <translation>공급 롤러 청소</translation>
    </message>
    <message>
        <source>Open the printer feeder door, take the cleaning pen supplied by Nuvara and rub it along the feeder roller.</source>
        <translation>프린터 공급기 도어를 열고 Nuvara에서 제공한 청소 펜으로 공급기 롤러를 따라 문지르십시오.</translation>
    </message>
    <message>
        <source>Close the door of the printer feeder.</source>
        <translation>프린터 공급기 도어를 닫으십시오.</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</source>
        <translation>이 단계를 수행하려면 먼저 프린터 키를 사용하거나 LCD 화면에서 잠금 해제 코드를 입력하여 프린터의 잠금을 해제하십시오.</translation>
    </message>
</context>
<context>
    <name>LaminateOnlyWizard</name>
    <message>
        <source>Welcome to the lamination-only wizard</source>
        <translation>라미네이션 전용 마법사를 시작합니다</translation>
    </message>
</context>
<context>
    <name>PrepareForLamination</name>
    <message>
        <source>Preparing the lamination module</source>
        <translation>라미네이션 모듈 준비</translation>
    </message>
    <message>
        <source>1. Make sure that the printer and lamination module(s) are switched on.</source>
        <translation>1. 프린터와 라미네이션 모듈이 켜져 있는지 확인하십시오.</translation>
    </message>
    <message>
        <source>2. Insert cards in the feeder.</source>
        <translation>2. 공급기에 카드를 넣으십시오.</translation>
    </message>
    <message>
        <source>3. Insert a film in the lamination module.</source>
        <translation>3. 라미네이션 모듈에 필름을 넣으십시오.</translation>
    </message>
    <message>
        <source>4. Close the printer cover and lamination module door.</source>
        <translation>4. 프린터 덮개와 라미네이션 모듈 도어를 닫으십시오.</translation>
    </message>
    <message>
        <source>The parameters used are those defined in the lamination settings menu. Please make sure that the printer feeder/hopper param are correct before running this wizard. If you want to modify a parameter,please exit and relaunch this wizard.</source>
        <translation>라미네이션 설정 메뉴에서 지정한 매개변수가 사용됩니다. 이 마법사를 실행하기 전에 프린터 공급기/호퍼 매개변수가 올바른지 확인하십시오. 매개변수를 변경하려면 마법사를 종료한 후 다시 실행하십시오.</translation>
    </message>
</context>
<context>
    <name>CardsNumberToLaminate</name>
    <message>
        <source>Number of cards to laminate</source>
        <translation>라미네이션할 카드 수</translation>
    </message>
    <message>
        <source>Please, define the number of cards to laminate (1-%1)</source>
        <translation>라미네이션할 카드 수를 지정하십시오(1-%1)</translation>
    </message>
    <message>
        <source>Start laminating</source>
        <translation>라미네이션 시작</translation>
    </message>
</context>
<context>
    <name>EncodingTestWizard</name>
    <message>
        <source>Start PC/SC encoder control wizard</source>
        <translation>PC/SC 인코더 점검 마법사 시작</translation>
    </message>
</context>
<context>
    <name>PrepareEncodTest</name>
    <message>
        <source>Preparing the printer</source>
        <translation>프린터 준비</translation>
    </message>
    <message>
        <source>The PC/SC encoder checking wizard lets you carry out a basic check on the operation of a PC/SC encoder in the printer by reading the ATR code.</source>
        <translation>PC/SC 인코더 점검 마법사는 ATR 코드를 읽어 프린터에 있는 PC/SC 인코더의 작동을 기본적으로 점검합니다.</translation>
    </message>
    <message>
        <source>Before you start, please make sure that:</source>
        <translation>시작하기 전에 다음을 확인하십시오:</translation>
    </message>
    <message>
        <source>1. The PC/SC driver for the encoder is correctly installed on your computer</source>
        <translation>1. 인코더용 PC/SC 드라이버가 컴퓨터에 올바르게 설치되어 있음</translation>
    </message>
    <message>
        <source>2. Your test cards are compatible with the encoder</source>
        <translation>2. 테스트 카드가 인코더와 호환됨</translation>
    </message>
    <message>
        <source>Only encoders connected via USB can be tested.</source>
        <translation>USB로 연결된 인코더만 테스트할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>EncodSelection</name>
    <message>
        <source>Selecting encoder and card type to check</source>
        <translation>점검할 인코더 및 카드 유형 선택</translation>
    </message>
    <message>
        <source>Select the encoder you want to check:</source>
        <translation>점검할 인코더를 선택하십시오:</translation>
    </message>
    <message>
        <source>Select the type of card to check:</source>
        <translation>점검할 카드 유형을 선택하십시오:</translation>
    </message>
    <message>
        <source>Contact smart card</source>
        <translation>접촉식 스마트 카드</translation>
    </message>
    <message>
        <source>Contactless smart card (RFID)</source>
        <translation>비접촉식 스마트 카드(RFID)</translation>
    </message>
</context>
<context>
    <name>PCSCTesting</name>
    <message>
        <source>PC/SC testing</source>
        <translation>PC/SC 테스트</translation>
    </message>
    <message>
        <source>Select the type of test desired</source>
        <translation>원하는 테스트 유형을 선택하십시오</translation>
    </message>
    <message>
        <source>1 test on 1 card</source>
        <translation>카드 1장에 1회 테스트</translation>
    </message>
    <message>
        <source>1 test on 10 cards</source>
        <translation>카드 10장에 각 1회 테스트</translation>
    </message>
    <message>
        <source>10 tests on 1 card</source>
        <translation>카드 1장에 10회 테스트</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCWizard_TestsLbl</source>
        <translation>회씩 테스트, 카드</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCWizard_CardsLbl</source>
        <translation>장</translation>
    </message>
    <message>
        <source>Start tests</source>
        <translation>테스트 시작</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>결과</translation>
    </message>
    <message>
        <source>Number of reads OK</source>
        <translation>읽기 성공 횟수</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCWizard_ReadsFailedLbl</source>
        <translation>읽기 실패 횟수</translation>
    </message>
    <message>
        <source>Make sure you have loaded a sufficient number of cards into the printer.</source>
        <translation>프린터에 카드를 충분히 넣었는지 확인하십시오.</translation>
    </message>
</context>
<context>
    <name>EncodingPCSC</name>
    <message>
        <source>Contact / contactless encoding</source>
        <translation>접촉식/비접촉식 인코딩</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCLbl</source>
        <translation>PC/SC 점검</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCBtn</source>
        <translation>PC/SC 점검 마법사 시작</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_Tooltip</source>
        <translation>PC/SC(Personal Computer/Smart Card)는 컴퓨터와 스마트 카드 간 통신을 위한 상호 운용성 표준으로, 대부분의 운영 체제에서 지원됩니다.</translation>
    </message>
</context>
<context>
    <name>RewriteEraseWizard</name>
    <message>
        <source>Rewrite erasing wizard</source>
        <translation>재기록 카드 지우기 마법사</translation>
    </message>
</context>
<context>
    <name>ErasingRWCards</name>
    <message>
        <source>Rewritable erasing</source>
        <translation>재기록 카드 지우기</translation>
    </message>
    <message>
        <source>Number of cards to erase (1-%1)</source>
        <translation>지울 카드 수(1-%1)</translation>
    </message>
    <message>
        <source>Start erasing</source>
        <translation>지우기 시작</translation>
    </message>
    <message>
        <source>The rewrite erasing operation is only applied to the front side of the card.
Erasing speed and temperature applied are the ones set in the rewrite settings menu.</source>
        <translation>리라이트 지우기 작업은 카드 앞면에만 적용됩니다.
지우기 속도와 온도는 리라이트 설정 메뉴에서 지정한 값이 적용됩니다.</translation>
    </message>
</context>
<context>
    <name>HoloPrintingWizard</name>
    <message>
        <source>QVL2_Manager_Outils_WizardHolo_Title</source>
        <translation>홀로그램 바니시 적용 마법사</translation>
    </message>
</context>
<context>
    <name>CardsNumberToPrint</name>
    <message>
        <source>QVL2_Manager_Outils_WizardHolo_MenuVarnishHolo</source>
        <translation>홀로그램 바니시 적용</translation>
    </message>
    <message>
        <source>QVL2_Manager_Outils_WizardHolo_MenuVarnishHolo_Text</source>
        <translation>인쇄할 카드 수를 지정하십시오(1-99)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Outils_WizardHolo_MenuVarnishHolo_Btn</source>
        <translation>홀로그램 바니시 적용 시작</translation>
    </message>
</context>
<context>
    <name>ScanOnlyWizard</name>
    <message>
        <source>Scanning wizard</source>
        <translation>스캔 마법사</translation>
    </message>
    <message>
        <source>This wizard will assist you step-by-step to scan a batch of preprinted cards</source>
        <translation>이 마법사는 사전 인쇄된 카드 묶음의 스캔을 단계별로 안내합니다</translation>
    </message>
</context>
<context>
    <name>ScanningCards</name>
    <message>
        <source>Scanning operation</source>
        <translation>스캔 작업</translation>
    </message>
    <message>
        <source>1. Please, remove the blank cards from the feeder and insert the pre-printed cards to be scanned.</source>
        <translation>1. 공급기에서 빈 카드를 꺼내고 스캔할 사전 인쇄된 카드를 넣으십시오.</translation>
    </message>
    <message>
        <source>2. Images will be stored in the following repository:</source>
        <translation>2. 이미지는 다음 저장소에 저장됩니다:</translation>
    </message>
    <message>
        <source>3. Please specify the sides of the card to be saved:</source>
        <translation>3. 저장할 카드 면을 지정하십시오:</translation>
    </message>
    <message>
        <source>4. Number of cards to scan (from 1 to 99):</source>
        <translation>4. 스캔할 카드 수(1~99):</translation>
    </message>
    <message>
        <source>Start scanning</source>
        <translation>스캔 시작</translation>
    </message>
    <message>
        <source>Front / Back</source>
        <translation>앞면/뒷면</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>앞면</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒷면</translation>
    </message>
    <message>
        <source>Please, select a directory for scanned images storage</source>
        <translation>스캔한 이미지를 저장할 디렉터리를 선택하십시오.</translation>
    </message>
    <message>
        <source>Scanner image directory error!</source>
        <translation>스캐너 이미지 디렉터리 오류!</translation>
    </message>
    <message>
        <source>The specified directory for scanned images storage does not exist anymore!
Please, enter a valid directory path!</source>
        <translation>스캔 이미지를 저장하도록 지정한 디렉터리가 더 이상 존재하지 않습니다!
올바른 디렉터리 경로를 입력하십시오!</translation>
    </message>
    <message>
        <source>Feeder empty, please insert cards!</source>
        <translation>공급기가 비어 있습니다. 카드를 넣으십시오!</translation>
    </message>
    <message>
        <source>There are not enough cards to complete the scanning process!</source>
        <translation>스캔을 완료하기에 카드가 부족합니다!</translation>
    </message>
</context>
<context>
    <name>ScanOnlyErrorDialogWidget</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>GenericSettingPage</name>
    <message>
        <source>Ribbon</source>
        <translation>리본</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>카드</translation>
    </message>
    <message>
        <source>Resolution and Speed</source>
        <translation>해상도 및 속도</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>No transfer areas</source>
        <translation>비전사 영역</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>오버레이</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>리라이트</translation>
    </message>
    <message>
        <source>UV</source>
        <translation>UV</translation>
    </message>
    <message>
        <source>Lamination</source>
        <translation>라미네이션</translation>
    </message>
    <message>
        <source>Magnetic</source>
        <translation>마그네틱</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>스캐너</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>보안</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>프린터</translation>
    </message>
    <message>
        <source>Retransfert</source>
        <translation>재전사</translation>
    </message>
</context>
<context>
    <name>CardInputOutput</name>
    <message>
        <source>Card input / output</source>
        <translation>카드 투입/배출</translation>
    </message>
    <message>
        <source>Card input</source>
        <translation>카드 투입</translation>
    </message>
    <message>
        <source>Card output</source>
        <translation>카드 배출</translation>
    </message>
    <message>
        <source>Card output in error</source>
        <translation>오류 카드 배출</translation>
    </message>
    <message>
        <source>Unknown configuration</source>
        <translation>알 수 없는 구성</translation>
    </message>
    <message>
        <source>Last used configuration</source>
        <translation>마지막으로 사용한 구성</translation>
    </message>
    <message>
        <source>Printer feeder</source>
        <translation>공급기</translation>
    </message>
    <message>
        <source>Automatic selection of the feeder</source>
        <translation>자동 선택</translation>
    </message>
    <message>
        <source>Manual insertion</source>
        <translation>수동 투입</translation>
    </message>
    <message>
        <source>Output hopper</source>
        <translation>배출 호퍼</translation>
    </message>
    <message>
        <source>Bezel</source>
        <translation>베젤</translation>
    </message>
    <message>
        <source>Reject box</source>
        <translation>불량 카드함</translation>
    </message>
    <message>
        <source>Manual ejection</source>
        <translation>수동 배출</translation>
    </message>
    <message>
        <source>Lower reject slot</source>
        <translation>하단 불량 카드 슬롯</translation>
    </message>
    <message>
        <source>Front side (F)</source>
        <translation>앞면(F)</translation>
    </message>
    <message>
        <source>Rear side (R)</source>
        <translation>뒷면(R)</translation>
    </message>
    <message>
        <source>Last printed side</source>
        <translation>마지막 인쇄 면</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>앞면</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒷면</translation>
    </message>
    <message>
        <source>Card output side to show</source>
        <translation>카드 배출 시 위로 향할 면</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Card_SpecificEjectionMode_Lbl</source>
        <translation>얇은 카드(+/- 10 mil)용 전용 배출 모드 사용</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Card_SpecificEjectionMode_Tooltip</source>
        <translation>이 옵션은 얇은 카드(두께 +/- 10 mil)를 프린터의 배출 호퍼로 쉽게 배출할 수 있도록 전용 배출 모드를 활성화합니다.</translation>
    </message>
</context>
<context>
    <name>CardSize</name>
    <message>
        <source>JVRS2_Manager_PrinterSettings_Printing_Card_CardOptionsTitle</source>
        <translation>카드 옵션</translation>
    </message>
    <message>
        <source>JVRS2_Manager_PrinterSettings_Printing_Card_CardFormatLbl</source>
        <translation>카드 형식</translation>
    </message>
    <message>
        <source>JVRS2_Manager_PrinterSettings_Printing_Card_CardFormatTooltip</source>
        <translation>Jarvo Shelvo 또는 Jarvo Visten 소프트웨어로 인쇄할 때는 프린터 드라이버가 카드 형식을 고려하지 않습니다. 이 설정은 타사 응용 프로그램에서 인쇄할 때 적용됩니다.</translation>
    </message>
</context>
<context>
    <name>PrintingOptions</name>
    <message>
        <source>Printing options</source>
        <translation>인쇄 옵션</translation>
    </message>
    <message>
        <source>Card orientation</source>
        <translation>카드 방향</translation>
    </message>
    <message>
        <source>180 degrees card rotation</source>
        <translation>카드 180도 회전</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>앞면</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒷면</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>가로</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>세로</translation>
    </message>
    <message>
        <source>Apply on front side</source>
        <translation>앞면에 적용</translation>
    </message>
    <message>
        <source>Apply on back side</source>
        <translation>뒷면에 적용</translation>
    </message>
</context>
<context>
    <name>PrinterStandbyMode</name>
    <message>
        <source>Standby mode</source>
        <translation>대기 모드</translation>
    </message>
    <message>
        <source>Printer standby mode</source>
        <translation>프린터 대기 모드</translation>
    </message>
    <message>
        <source>Printer sleep mode</source>
        <translation>프린터 절전 모드</translation>
    </message>
    <message>
        <source>Enable standby mode</source>
        <translation>대기 모드 사용</translation>
    </message>
    <message>
        <source>Enable sleep mode</source>
        <translation>절전 모드 사용</translation>
    </message>
    <message>
        <source>after</source>
        <translation>유휴</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>분 후</translation>
    </message>
    <message>
        <source>This mode keeps the printer active in low-power mode and automatically restarts it for the next print job.</source>
        <translation>이 모드는 프린터를 저전력 상태로 활성 상태로 유지하고 다음 인쇄 작업 시 자동으로 다시 시작합니다.</translation>
    </message>
    <message>
        <source>This mode considerably reduces the printer's energy consumption. For the next print job, press the printer's ON/OFF button to restart it.</source>
        <translation>이 모드는 프린터의 에너지 소비를 크게 줄입니다. 다음 인쇄 작업 시 프린터의 ON/OFF 버튼을 눌러 다시 시작하십시오.</translation>
    </message>
</context>
<context>
    <name>PrinterPage</name>
    <message>
        <source>The printer's sleep mode only starts when the software is closed.</source>
        <translation>프린터 절전 모드는 소프트웨어를 닫은 후에만 시작됩니다.</translation>
    </message>
</context>
<context>
    <name>IpSettings</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_Lbl</source>
        <translation>IP 설정</translation>
    </message>
    <message>
        <source>KVD2_Manager_Wizard_Network_IPAdressingType_Lbl</source>
        <translation>IP 주소 지정 유형</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_DHCPLbl</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_StaticIPLbl</source>
        <translation>고정 IP</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_IPAdressLbl</source>
        <translation>IP 주소</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_SubnetmaskLbl</source>
        <translation>서브넷 마스크</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_GatewayLbl</source>
        <translation>게이트웨이</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_ApplyConfiguration</source>
        <translation>네트워크 구성 적용</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_RefreshConfiguration</source>
        <translation>네트워크 구성 새로 고침</translation>
    </message>
</context>
<context>
    <name>NetworkInfoWidget</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_MACAddressLbl</source>
        <translation>MAC 주소</translation>
    </message>
</context>
<context>
    <name>NetworkWizardLink</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WizardWidget_Lbl</source>
        <translation>네트워크 마법사</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WizardLbl</source>
        <translation>네트워크 설치 마법사</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WizardBtn</source>
        <translation>마법사 시작</translation>
    </message>
</context>
<context>
    <name>FrontBackOptions</name>
    <message>
        <source>Front / Back options</source>
        <translation>앞면/뒷면 옵션</translation>
    </message>
    <message>
        <source>Front / Back printing</source>
        <translation>앞면/뒷면 인쇄</translation>
    </message>
    <message>
        <source>Enable dual side printing (Front / Back printing)</source>
        <translation>양면 인쇄 사용(앞면/뒷면 인쇄)</translation>
    </message>
    <message>
        <source>Front / Back combination</source>
        <translation>앞면/뒷면 조합</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>앞면</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒷면</translation>
    </message>
</context>
<context>
    <name>ScannedImageSettings</name>
    <message>
        <source>Image settings</source>
        <translation>이미지 설정</translation>
    </message>
    <message>
        <source>Image resolution</source>
        <translation>이미지 해상도</translation>
    </message>
    <message>
        <source>Image format</source>
        <translation>이미지 형식</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>색상 모드</translation>
    </message>
    <message>
        <source>300 dpi</source>
        <translation>300 dpi</translation>
    </message>
    <message>
        <source>600 dpi</source>
        <translation>600 dpi</translation>
    </message>
    <message>
        <source>JPG</source>
        <translation>JPG</translation>
    </message>
    <message>
        <source>BMP</source>
        <translation>BMP</translation>
    </message>
    <message>
        <source>PNG</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>회색조</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>컬러</translation>
    </message>
</context>
<context>
    <name>ScannerSettings</name>
    <message>
        <source>Scanner settings</source>
        <translation>스캐너 설정</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>오프셋</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>길이</translation>
    </message>
</context>
<context>
    <name>RibbonsDisplayer</name>
    <message>
        <source>Ribbons information</source>
        <translation>리본 정보</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>리본</translation>
    </message>
    <message>
        <source>Retransfer film</source>
        <translation>재전사 필름</translation>
    </message>
    <message>
        <source>(Front: %1 / Back: %2)</source>
        <translation>(앞면: %1 / 뒷면: %2)</translation>
    </message>
    <message>
        <source>(Front: %1)</source>
        <translation>(앞면: %1)</translation>
    </message>
</context>
<context>
    <name>ResolutionPrintSpeed</name>
    <message>
        <source>Image resolution and optimization</source>
        <translation>이미지 해상도 및 최적화</translation>
    </message>
    <message>
        <source>Printing resolution</source>
        <translation>인쇄 해상도</translation>
    </message>
    <message>
        <source>Pre-smoothing</source>
        <translation>사전 스무딩</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>스무딩</translation>
    </message>
    <message>
        <source>260 dpi</source>
        <translation>260 dpi</translation>
    </message>
    <message>
        <source>300 dpi</source>
        <translation>300 dpi</translation>
    </message>
    <message>
        <source>600 dpi</source>
        <translation>600 dpi</translation>
    </message>
    <message>
        <source>1200 dpi</source>
        <translation>1200 dpi</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>표준</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>고급</translation>
    </message>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Defines the required printing resolution.
A high resolution provides superior printing quality but can slow down printing speed.</source>
        <translation>필요한 인쇄 해상도를 지정합니다.
해상도가 높을수록 인쇄 품질은 좋아지지만 인쇄 속도가 느려질 수 있습니다.</translation>
    </message>
    <message>
        <source>Note: 1200 dpi is only available for monochrome printing.</source>
        <translation>참고: 1200 dpi는 단색 인쇄에서만 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Applies pre-processing to the image (before extracting black dots) to improve image sharpness:</source>
        <translation>이미지 선명도를 높이기 위해 이미지에 사전 처리를 적용합니다(검은 점 추출 전):</translation>
    </message>
    <message>
        <source>- Standard: Pre-processing applied once.</source>
        <translation>- 표준: 사전 처리를 한 번 적용합니다.</translation>
    </message>
    <message>
        <source>- None: No pre-processing applied.</source>
        <translation>- 없음: 사전 처리를 적용하지 않습니다.</translation>
    </message>
    <message>
        <source>- Advanced: Pre-processing applied twice to optimise visual results.</source>
        <translation>- 고급: 시각적 결과를 최적화하기 위해 사전 처리를 두 번 적용합니다.</translation>
    </message>
    <message>
        <source>Applies processing to the image (after extracting black dots) to improve image sharpness:</source>
        <translation>이미지 선명도를 높이기 위해 이미지에 처리를 적용합니다(검은 점 추출 후):</translation>
    </message>
    <message>
        <source>- Standard: Processing applied once.</source>
        <translation>- 표준: 처리를 한 번 적용합니다.</translation>
    </message>
    <message>
        <source>- None: No processing applied.</source>
        <translation>- 없음: 처리를 적용하지 않습니다.</translation>
    </message>
    <message>
        <source>- Advanced: Processing applied twice to optimise visual rendering.</source>
        <translation>- 고급: 시각적 표현을 최적화하기 위해 처리를 두 번 적용합니다.</translation>
    </message>
</context>
<context>
    <name>OptimizationPage</name>
    <message>
        <source>The automatic card pre-loading option can be only activated if the "Card output" option in the "Card" menu is set to "Reject box".</source>
        <translation>자동 카드 사전 로드 옵션은 "카드" 메뉴의 "카드 배출" 옵션이 "불량 카드함"으로 설정된 경우에만 활성화할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>RibbonInformation</name>
    <message>
        <source>Ribbon information</source>
        <translation>리본 정보</translation>
    </message>
    <message>
        <source>Ribbon selection</source>
        <translation>리본 선택 방식</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>Ribbon choice</source>
        <translation>리본 선택</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>식별 정보</translation>
    </message>
    <message>
        <source>Remaining capacity</source>
        <translation>남은 용량</translation>
    </message>
    <message>
        <source>Ribbon automatically detected by the printer</source>
        <translation>프린터에서 자동으로 감지한 리본</translation>
    </message>
    <message>
        <source>Ribbon defined manually by the user</source>
        <translation>사용자가 수동으로 지정한 리본</translation>
    </message>
    <message>
        <source>Ribbon not detected</source>
        <translation>리본이 감지되지 않음</translation>
    </message>
</context>
<context>
    <name>RibbonSynchronization</name>
    <message>
        <source>Ribbon synchronization</source>
        <translation>리본 동기화</translation>
    </message>
    <message>
        <source>Automatic ribbon synchronization</source>
        <translation>자동 리본 동기화</translation>
    </message>
    <message>
        <source>Disabling automatic ribbon synchronization can affect and deteriorate printing quality. However, you can reactivate the automatic sychronization of the ribbon at any time.</source>
        <translation>자동 리본 동기화를 끄면 인쇄 품질이 저하될 수 있습니다. 자동 리본 동기화는 언제든지 다시 켤 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>WiFiConfig</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiCfg_Lbl</source>
        <translation>Wi-Fi 구성</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiFrecuency_Lbl</source>
        <translation>주파수</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiSecurity_Lbl</source>
        <translation>보안</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiMode_Lbl</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiCanal_Lbl</source>
        <translation>채널</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiMode_AdHocLbl</source>
        <translation>애드혹</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiMode_AccessPointLbl</source>
        <translation>액세스 포인트</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiOn_Lbl</source>
        <translation>Wi-Fi 사용</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiOff_Lbl</source>
        <translation>Wi-Fi 사용 안 함</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_ApplyWiFi</source>
        <translation>Wi-Fi 구성 적용</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_RefreshWiFi</source>
        <translation>Wi-Fi 구성 새로 고침</translation>
    </message>
</context>
<context>
    <name>NetworkPage</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_PanelLbl%1</source>
        <translation>프린터에 여러 워크스테이션이 연결된 네트워크 설치의 경우 %1을(를) 최소 모드로 설치할 것을 권장합니다.</translation>
    </message>
</context>
<context>
    <name>DigitalScrambling</name>
    <message>
        <source>Data used for printing (Digital Erasing)</source>
        <translation>인쇄에 사용된 데이터(디지털 삭제)</translation>
    </message>
    <message>
        <source>Erase the data used for the printing job</source>
        <translation>인쇄 작업에 사용된 데이터 삭제</translation>
    </message>
    <message>
        <source>Erases the data used for the print job to make sure it cannot be restored or reused.</source>
        <translation>인쇄 작업에 사용된 데이터를 삭제하여 복원하거나 다시 사용할 수 없도록 합니다.</translation>
    </message>
</context>
<context>
    <name>LisquelSecurity</name>
    <message>
        <source>Data printed on the ribbon (Lisquel)</source>
        <translation>리본에 인쇄된 데이터(Lisquel)</translation>
    </message>
    <message>
        <source>Hide the data printed on the ribbon</source>
        <translation>리본에 인쇄된 데이터 숨기기</translation>
    </message>
    <message>
        <source>Masks the data printed on the used ribbon to make it unreadable and unusable.</source>
        <translation>사용한 리본에 인쇄된 데이터를 가려 읽거나 사용할 수 없게 합니다.</translation>
    </message>
</context>
<context>
    <name>ResolutionControlWidget</name>
    <message>
        <source>Current resolution not compatible with Lisquel</source>
        <translation>현재 해상도는 Lisquel과 호환되지 않음</translation>
    </message>
    <message>
        <source>Please note that the Lisquel feature is only compatible for 300 dpi resolution.
Activating the feature will switch the system to 300 dpi resolution.
Would you like to continue ? </source>
        <translation>Lisquel 기능은 300 dpi 해상도에서만 사용할 수 있습니다.
이 기능을 활성화하면 해상도가 300 dpi로 전환됩니다.
계속하시겠습니까? </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>MonochromeAdjustment</name>
    <message>
        <source>Monochrome hues</source>
        <translation>단색 색조</translation>
    </message>
    <message>
        <source>Colour design printing with monochrome ribbons: Applies a treatment that converts the colours of the image into monochrome and white shades to nuance the image's visual rendering.</source>
        <translation>단색 리본으로 컬러 디자인 인쇄: 이미지의 색상을 단색 및 흰색 음영으로 변환하는 처리를 적용하여 이미지의 시각적 표현에 뉘앙스를 줍니다.</translation>
    </message>
    <message>
        <source>Monochrome and white</source>
        <translation>단색 및 흰색</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>회색조</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>디더링</translation>
    </message>
    <message>
        <source>Clustered dithering</source>
        <translation>클러스터 디더링</translation>
    </message>
    <message>
        <source>Black resin adjustment</source>
        <translation>블랙 레진 조정</translation>
    </message>
    <message>
        <source>Printing threshold of a printable point</source>
        <translation>인쇄 가능한 점의 인쇄 임계값</translation>
    </message>
</context>
<context>
    <name>ShortPanels</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Printing_Colors_ShortPanelSettingsTitle</source>
        <translation>쇼트 패널 설정</translation>
    </message>
    <message>
        <source>Short panels application mode</source>
        <translation>쇼트 패널 적용 모드</translation>
    </message>
    <message>
        <source>Defines the application of colour panels:
- Automatic: Used to print as soon as a coloured dot is detected, even if it is not visible to the naked eye.
- Custom: Used to print from a user-defined starting dot.
- Disabled: Used to print from the start of the card.</source>
        <translation>컬러 패널의 적용 방식을 지정합니다:
- 자동: 육안으로 보이지 않더라도 컬러 점이 감지되는 즉시 인쇄합니다.
- 사용자 지정: 사용자가 지정한 시작 점부터 인쇄합니다.
- 사용 안 함: 카드의 처음부터 인쇄합니다.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>First color dot</source>
        <translation>첫 번째 컬러 점</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>픽셀</translation>
    </message>
</context>
<context>
    <name>UvOptimization</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisationOptionsWidget_Title</source>
        <translation>UV 인쇄 최적화</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisationToggle_Lbl</source>
        <translation>재전사 필름 2개를 따로 사용하여 UV 인쇄 최적화</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisationToggle_Tooltip</source>
        <translation>이 옵션은 UV 인쇄 품질을 높이지만(더 강한 UV) 재전사 필름을 더 많이 소모합니다(재전사 필름 1개는 F 패널 인쇄 전용).</translation>
    </message>
</context>
<context>
    <name>ButtonDiagWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_BottomFanTitle</source>
        <translation>하단 팬</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_CardTransportBtn</source>
        <translation>카드 이송</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_CardsFeederBtn</source>
        <translation>카드 공급기</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_FlipOverBtn</source>
        <translation>뒤집기</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_FlipOverRollersBtn</source>
        <translation>뒤집기 롤러</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_FanBtn</source>
        <translation>팬</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_PrintheadFanBtn</source>
        <translation>프린트 헤드 팬</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_HeatRollerBtn</source>
        <translation>가열 롤러 상하 이동</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_HeaterFanTitle</source>
        <translation>히터 팬</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_ManualFeederBtn</source>
        <translation>수동 공급기</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_MediumFanBtn</source>
        <translation>중간 팬</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_RibbonRotationBrakeTitle</source>
        <translation>필름 회전 브레이크</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_RotationRibbonBtn</source>
        <translation>리본 회전</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_RibbonRotationPullTitle</source>
        <translation>필름 회전 당김</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_TopFanTitle</source>
        <translation>상단 팬</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_UpAndDownBtn</source>
        <translation>프린트 헤드 상하 이동</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_AllSensorsBtn</source>
        <translation>모든 센서</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_BlackMarkTitle</source>
        <translation>블랙 마크</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_UpAndDownBtn</source>
        <translation>상하 이동</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_CardExitTitle</source>
        <translation>카드 배출</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_CardsFeederBtn</source>
        <translation>카드 공급기</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_FlipCardExitTitle</source>
        <translation>뒤집기 모듈 카드 배출</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_CardTransportBtn</source>
        <translation>카드 이송</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_ClearTransportBtn</source>
        <translation>투명 필름 이송</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_ColorBtn</source>
        <translation>컬러</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_ContactPositionBtn</source>
        <translation>접촉식 스테이션 위치</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_CoverBtn</source>
        <translation>덮개</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_FeederOpenBtn</source>
        <translation>공급기 열림</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_FeederPositionBtn</source>
        <translation>공급기 위치</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_FlipOverBtn</source>
        <translation>뒤집기</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_FullHopperBtn</source>
        <translation>호퍼 가득 참</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_LockBtn</source>
        <translation>잠금 키</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_LowCardBtn</source>
        <translation>공급기 카드 부족</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_MagPositionBtn</source>
        <translation>마그네틱 헤드 위치</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_ManualFeederBtn</source>
        <translation>수동 공급기</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_RejectBoxBtn</source>
        <translation>불량 카드함</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_RotationRibbonBtn</source>
        <translation>리본 회전</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransportTitle</source>
        <translation>카드 이송</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransport_RunBtn</source>
        <translation>테스트 실행</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsDialogWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CloseCover_ModalText</source>
        <translation>테스트를 실행하기 전에 프린터 덮개를 닫으십시오.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RemoveCard_ModalText</source>
        <translation>테스트를 실행하기 전에 프린터 공급기에서 카드를 꺼내고 프린터 덮개를 닫으십시오.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_CloseLateralDoor_ModalText</source>
        <translation>테스트를 실행하기 전에 라미네이션 모듈 측면 도어를 닫으십시오.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_RemoveFilmModalText</source>
        <translation>테스트를 실행하기 전에 라미네이션 필름을 제거하고 라미네이션 모듈 덮개를 닫으십시오.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RemoveRibbon_ModalText</source>
        <translation>테스트를 실행하기 전에 리본을 제거하고 프린터 덮개를 닫으십시오.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_FeedFeeder_ModalText</source>
        <translation>테스트를 실행하기 전에 프린터 공급기에 카드를 넣고 프린터 덮개를 닫으십시오.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RemoveCardW47_ModalText</source>
        <translation>테스트를 올바르게 실행하려면 다음과 같이 하십시오:
1. 프린터 공급기에 카드가 있는 상태에서 시작합니다.
2. LED가 깜박이면 프린터 공급기에서 카드를 꺼냅니다.
3. LED가 다시 깜박이면 카드를 프린터 공급기에 다시 넣습니다.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_InsertClear_ModalText</source>
        <translation>테스트를 실행하기 전에 재전사 필름이 든 카세트를 프린터에 넣으십시오.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_InsertColorRibbon_ModalText</source>
        <translation>테스트를 실행하기 전에 프린터에 컬러 리본이 있는지 확인하고 프린터 덮개를 닫으십시오.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_OpenCoverW47_ModalText</source>
        <translation>테스트를 올바르게 실행하려면 다음과 같이 하십시오:
1. 먼저 프린터 덮개를 닫습니다.
2. LED가 깜박이면 프린터 덮개를 엽니다.
3. LED가 다시 깜박이면 프린터 덮개를 닫습니다.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_OpenCover_ModalText</source>
        <translation>테스트를 실행하기 전에 프린터 덮개를 여십시오.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RemoveHopperCard_ModalText</source>
        <translation>테스트를 실행하기 전에 호퍼에서 카드를 꺼내십시오.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_OpenCoverModalText</source>
        <translation>테스트를 실행하기 전에 라미네이션 모듈 덮개를 열었다가 닫으십시오.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_FeedFeeder_MinCardNumber_ModalText</source>
        <translation>테스트를 실행하기 전에 프린터 공급기에 카드 30장(PVC 30 MIL)을 넣고 프린터 덮개를 닫으십시오.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RejectBox_ModalText</source>
        <translation>테스트를 실행하기 전에 불량 카드함에 카드 15장을 넣으십시오.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_InsertRibbon_ModalText</source>
        <translation>테스트를 실행하기 전에 프린터에 리본이 있는지 확인하고 프린터 덮개를 닫으십시오.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransport_ModalText</source>
        <translation>테스트를 시작하기 전에 공급기에 카드가 충분한지 확인하십시오</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransportIfLaminator_ModalText</source>
        <translation>라미네이션 모듈이 연결된 경우 테스트를 실행하기 전에 라미네이션 모듈 측면 도어를 닫으십시오.</translation>
    </message>
</context>
<context>
    <name>CardTransportation</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransportTitle</source>
        <translation>카드 이송</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransport_SpinBoxLbl</source>
        <translation>넣을 카드 수</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransport_ToggleLbl</source>
        <translation>뒤집기 포함 테스트</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_MotorsTitle</source>
        <translation>모터</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_SensorsTitle</source>
        <translation>센서 조정</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_PrinterStatusResetBtn</source>
        <translation>프린터 상태 초기화</translation>
    </message>
</context>
<context>
    <name>PowerSupplyWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_PowerSupplyTitle</source>
        <translation>전원 공급 장치</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_PowerSupply_VoltageLbl</source>
        <translation>전압</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_PowerSupply_VoltsLbl</source>
        <translation>볼트</translation>
    </message>
</context>
<context>
    <name>PrnViewerWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_PRNSelectionLbl</source>
        <translation>PRN 파일 선택:</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_PageLbl</source>
        <translation>페이지</translation>
    </message>
</context>
<context>
    <name>PrnFaceViewerWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_ViewFullImageLbl</source>
        <translation>전체 이미지 보기</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_ViewSplittedImageLbl</source>
        <translation>분할 이미지 보기</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_SaveImageLbl</source>
        <translation>이미지 저장</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_SaveSelectedImageLbl</source>
        <translation>선택한 이미지 저장</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_SaveAllImageLbl</source>
        <translation>모든 이미지 저장</translation>
    </message>
</context>
<context>
    <name>PrnRadioButton</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_ColorYMCLbl</source>
        <translation>컬러(YMC)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_BlackLbl</source>
        <translation>블랙(K)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_Overlay1stPanelLbl</source>
        <translation>오버레이 - 첫 번째 패널(O)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_Overlay2ndPanelLbl</source>
        <translation>오버레이 - 두 번째 패널(O)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_UVLbl</source>
        <translation>UV(F)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_NoTransferAreasLbl</source>
        <translation>비전사 영역(I)</translation>
    </message>
</context>
<context>
    <name>OffsetSpinBox</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_StartPositionX_SpinBoxLbl</source>
        <translation>인쇄 시작 위치</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_StartPositionY_SpinBoxLbl</source>
        <translation>인쇄 시작 위치</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_NbrHorizontalLines_SpinBoxLbl</source>
        <translation>가로줄 수</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_NbrVerticalLines_SpinBoxLbl</source>
        <translation>세로줄 수</translation>
    </message>
</context>
<context>
    <name>PrintTestsCard</name>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCardsTitle</source>
        <translation>테스트 카드</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_GraphicalTestCardLbl</source>
        <translation>그래픽 테스트 카드</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_TechnicalTestCardLbl</source>
        <translation>기술 테스트 카드</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_PrintBtn</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_CopiesLbl</source>
        <translation>매수</translation>
    </message>
</context>
<context>
    <name>SparedAreasWidget</name>
    <message>
        <source>Models to apply for spared areas</source>
        <translation>제외 영역에 적용할 유형</translation>
    </message>
    <message>
        <source>Customization of the areas to be spared for overlay application</source>
        <translation>오버레이 적용 시 제외할 영역 사용자 지정</translation>
    </message>
    <message>
        <source>Definition of no-transfer areas</source>
        <translation>비전사 영역 정의</translation>
    </message>
    <message>
        <source>Customization of no transfer areas</source>
        <translation>비전사 영역 사용자 지정</translation>
    </message>
    <message>
        <source>No areas</source>
        <translation>영역 없음</translation>
    </message>
    <message>
        <source>Magnetic band</source>
        <translation>마그네틱 스트라이프</translation>
    </message>
    <message>
        <source>Smart card (AFNOR)</source>
        <translation>스마트 카드(AFNOR)</translation>
    </message>
    <message>
        <source>Smart card (ISO)</source>
        <translation>스마트 카드(ISO)</translation>
    </message>
    <message>
        <source>Custom areas</source>
        <translation>사용자 지정 영역</translation>
    </message>
</context>
<context>
    <name>NoTransferAreas</name>
    <message>
        <source>No transfer areas</source>
        <translation>비전사 영역</translation>
    </message>
</context>
<context>
    <name>FilmInformation</name>
    <message>
        <source>Retransfer film information</source>
        <translation>재전사 필름 정보</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>식별 정보</translation>
    </message>
    <message>
        <source>Remaining capacity</source>
        <translation>남은 용량</translation>
    </message>
    <message>
        <source>Film not detected</source>
        <translation>필름이 감지되지 않음</translation>
    </message>
</context>
<context>
    <name>RetransferHeating</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Retransfer_RetransferOptimization</source>
        <translation>재전사 최적화</translation>
    </message>
    <message>
        <source>Hold-to-heat time before standby</source>
        <translation>대기 전 재전사 열 유지 시간</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>분</translation>
    </message>
</context>
<context>
    <name>DualDeposite</name>
    <message>
        <source>Use of retransfer films</source>
        <translation>재전사 필름 이중 적용</translation>
    </message>
    <message>
        <source>This option allows to apply 2 retransfer films to increase the card's durability, but consumes more retransfer films (option available depending on ribbon types used).</source>
        <translation>이 옵션을 사용하면 재전사 필름을 2회 적용하여 카드의 내구성을 높일 수 있지만 재전사 필름을 더 많이 소모합니다(사용하는 리본 유형에 따라 사용 가능).</translation>
    </message>
    <message>
        <source>Apply 2 retransfer films to the card to increase durability</source>
        <translation>카드에 재전사 필름을 2회 적용하여 내구성 향상</translation>
    </message>
</context>
<context>
    <name>RetransfertSettings</name>
    <message>
        <source>Card type &amp; retransfer configuration</source>
        <translation>카드 유형 및 재전사 구성</translation>
    </message>
    <message>
        <source>Card type</source>
        <translation>카드 유형</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>속도(앞면)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>속도(뒷면)</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>Save as new configuration ...</source>
        <translation>새 구성으로 저장...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>EmptyOkCancelButton</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>RTCustomNameEdit</name>
    <message>
        <source>Card type</source>
        <translation>카드 유형</translation>
    </message>
    <message>
        <source>Invalid Name</source>
        <translation>잘못된 이름</translation>
    </message>
</context>
<context>
    <name>ConfirmDeleteCustomRT</name>
    <message>
        <source>Confirm custom card type deletion?</source>
        <translation>사용자 지정 카드 유형을 삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>RTCustomProfilsMax</name>
    <message>
        <source>The maximum number of custom profiles has been reached. Please delete or modify an existing profile.</source>
        <translation>사용자 지정 프로파일의 최대 개수에 도달했습니다. 기존 프로파일을 삭제하거나 수정하십시오.</translation>
    </message>
</context>
<context>
    <name>RewritePrintingMode</name>
    <message>
        <source>Rewrite printing mode</source>
        <translation>리라이트 인쇄 모드</translation>
    </message>
    <message>
        <source>Write only</source>
        <translation>쓰기 전용</translation>
    </message>
    <message>
        <source>Erase/Write</source>
        <translation>지우기/쓰기</translation>
    </message>
</context>
<context>
    <name>RewriteSpeedTemp</name>
    <message>
        <source>Speed and temperature</source>
        <translation>속도 및 온도</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Erasure</source>
        <translation>지우기</translation>
    </message>
</context>
<context>
    <name>RewritableAreas</name>
    <message>
        <source>Rewritable areas</source>
        <translation>재기록 영역</translation>
    </message>
    <message>
        <source>Rewritable areas choice</source>
        <translation>재기록 영역 선택</translation>
    </message>
    <message>
        <source>Entire surface</source>
        <translation>전체 면</translation>
    </message>
    <message>
        <source>Customized areas</source>
        <translation>사용자 지정 영역</translation>
    </message>
    <message>
        <source>Customized rewritable areas</source>
        <translation>사용자 지정 재기록 영역</translation>
    </message>
</context>
<context>
    <name>LaminationInfo</name>
    <message>
        <source>Information</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>리본</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>오버레이</translation>
    </message>
    <message>
        <source>Lamination film</source>
        <translation>라미네이션 필름</translation>
    </message>
    <message>
        <source>Apply the first patch on the front side</source>
        <translation>앞면에 첫 번째 패치 적용</translation>
    </message>
    <message>
        <source>Clear Patch 1.0mil</source>
        <translation>Clear Patch 1.0mil</translation>
    </message>
    <message>
        <source>Generic Holo Patch 1.0 Mil</source>
        <translation>Generic Holo Patch 1.0 Mil</translation>
    </message>
    <message>
        <source>Clear Smart Cut Patch 1.0 Mil</source>
        <translation>Clear Smart Cut Patch 1.0 Mil</translation>
    </message>
    <message>
        <source>Clear Mag Cut Patch 1.0 Mil</source>
        <translation>Clear Mag Cut Patch 1.0 Mil</translation>
    </message>
    <message>
        <source>Clear Patch 0.5 Mil</source>
        <translation>Clear Patch 0.5 Mil</translation>
    </message>
    <message>
        <source>Generic Holo Patch 0.6 Mil</source>
        <translation>Generic Holo Patch 0.6 Mil</translation>
    </message>
    <message>
        <source>Clear Smart Cut Patch 0.5 Mil</source>
        <translation>Clear Smart Cut Patch 0.5 Mil</translation>
    </message>
    <message>
        <source>Clear Mag Cut Patch 0.5 Mil</source>
        <translation>Clear Mag Cut Patch 0.5 Mil</translation>
    </message>
    <message>
        <source>Generic Holo Continuous</source>
        <translation>Generic Holo Continuous</translation>
    </message>
    <message>
        <source>Clear Varnish</source>
        <translation>Clear Varnish</translation>
    </message>
    <message>
        <source>Alt. Smart/Full 1.0 Mil</source>
        <translation>Alt. Smart/Full 1.0 Mil</translation>
    </message>
    <message>
        <source>Alt. Smart/Mag 1.0 Mil</source>
        <translation>Alt. Smart/Mag 1.0 Mil</translation>
    </message>
    <message>
        <source>Alt Full/Mag 1.0 Mil</source>
        <translation>Alt Full/Mag 1.0 Mil</translation>
    </message>
    <message>
        <source>Alt Full 0.6 Mil Gen Holo</source>
        <translation>Alt Full 0.6 Mil Gen Holo</translation>
    </message>
    <message>
        <source>Alt Generic Holo Varnish</source>
        <translation>Alt Generic Holo Varnish</translation>
    </message>
</context>
<context>
    <name>LaminationLinks</name>
    <message>
        <source>Links to other lamination module features</source>
        <translation>기타 라미네이션 모듈 기능 바로 가기</translation>
    </message>
    <message>
        <source>Cleaning wizard</source>
        <translation>청소 마법사</translation>
    </message>
    <message>
        <source>Laminating wizard only</source>
        <translation>라미네이션 전용 마법사</translation>
    </message>
    <message>
        <source>Firmware update wizard</source>
        <translation>펌웨어 업데이트 마법사</translation>
    </message>
</context>
<context>
    <name>LaminationParameters</name>
    <message>
        <source>Lamination parameters</source>
        <translation>라미네이션 매개변수</translation>
    </message>
    <message>
        <source>Film position</source>
        <translation>필름 위치</translation>
    </message>
    <message>
        <source>Parallel mode</source>
        <translation>병렬 모드</translation>
    </message>
    <message>
        <source>Parallel mode can be used when a printer and a lamination module are connected to each other. A new card is printed as soon as the previous one is fed into the lamination module, optimising production, particularly when printing card batches.</source>
        <translation>병렬 모드는 프린터와 라미네이션 모듈이 서로 연결된 경우에 사용할 수 있습니다. 이전 카드가 라미네이션 모듈로 들어가는 즉시 새 카드를 인쇄하므로 특히 카드를 일괄 인쇄할 때 생산성이 향상됩니다.</translation>
    </message>
    <message>
        <source>Enable parallel mode</source>
        <translation>병렬 모드 사용</translation>
    </message>
</context>
<context>
    <name>LaminationSettings</name>
    <message>
        <source>Lamination settings</source>
        <translation>라미네이션 설정</translation>
    </message>
    <message>
        <source>Card type</source>
        <translation>카드 유형</translation>
    </message>
    <message>
        <source>Lamination mode</source>
        <translation>라미네이션 모드</translation>
    </message>
    <message>
        <source>Save as new configuration ...</source>
        <translation>새 구성으로 저장...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Speed and temperature</source>
        <translation>속도 및 온도</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>온도</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>앞면</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>뒷면</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>No lamination</source>
        <translation>라미네이션 없음</translation>
    </message>
    <message>
        <source>Front side lamination</source>
        <translation>앞면 라미네이션</translation>
    </message>
    <message>
        <source>Front side lamination + flip</source>
        <translation>앞면 라미네이션 + 뒤집기</translation>
    </message>
    <message>
        <source>Back side lamination</source>
        <translation>뒷면 라미네이션</translation>
    </message>
    <message>
        <source>Back side lamination + flip</source>
        <translation>뒷면 라미네이션 + 뒤집기</translation>
    </message>
    <message>
        <source>Front side + back side lamination</source>
        <translation>앞면 + 뒷면 라미네이션</translation>
    </message>
    <message>
        <source>Back side + front side lamination</source>
        <translation>뒷면 + 앞면 라미네이션</translation>
    </message>
</context>
<context>
    <name>LaminationEdit</name>
    <message>
        <source>Card type</source>
        <translation>카드 유형</translation>
    </message>
</context>
<context>
    <name>OverlayContrast</name>
    <message>
        <source>Contrast</source>
        <translation>대비</translation>
    </message>
    <message>
        <source>Overlay contrast</source>
        <translation>오버레이 대비</translation>
    </message>
</context>
<context>
    <name>OverlayApplication</name>
    <message>
        <source>Overlay application</source>
        <translation>오버레이 적용</translation>
    </message>
    <message>
        <source>Overlay application areas and/or effects to be applied</source>
        <translation>오버레이 적용 영역 및/또는 적용할 효과</translation>
    </message>
    <message>
        <source>No overlay</source>
        <translation>오버레이 없음</translation>
    </message>
    <message>
        <source>Entire surface</source>
        <translation>전체 면</translation>
    </message>
    <message>
        <source>Areas to be spared</source>
        <translation>제외 영역</translation>
    </message>
    <message>
        <source>UV effect</source>
        <translation>UV 효과</translation>
    </message>
    <message>
        <source>Defines the application of the overlay (protective layer) to the card:</source>
        <translation>카드에 대한 오버레이(보호층) 적용 방식을 지정합니다:</translation>
    </message>
    <message>
        <source>- No overlay: No protective overlay is applied to the card (faster card wear).</source>
        <translation>- 오버레이 없음: 카드에 보호 오버레이를 적용하지 않습니다(카드가 더 빨리 마모됨).</translation>
    </message>
    <message>
        <source>- Entire surface: Overlay applied to the entire surface of the card.</source>
        <translation>- 전체 면: 카드의 전체 면에 오버레이를 적용합니다.</translation>
    </message>
    <message>
        <source>- Areas to be spared: Overlay applied to the card, except on areas to be spared.</source>
        <translation>- 제외 영역: 제외 영역을 뺀 카드 전체에 오버레이를 적용합니다.</translation>
    </message>
    <message>
        <source>- UV effect: Overlay applied to the card, except on areas defined to produce a UV effect.</source>
        <translation>- UV 효과: UV 효과를 내도록 지정한 영역을 뺀 카드 전체에 오버레이를 적용합니다.</translation>
    </message>
</context>
<context>
    <name>MagTrackSettings</name>
    <message>
        <source>Tracks settings</source>
        <translation>트랙 설정</translation>
    </message>
    <message>
        <source>Automatic detection of encoding formats</source>
        <translation>인코딩 형식 자동 감지</translation>
    </message>
    <message>
        <source>Track 1</source>
        <translation>트랙 1</translation>
    </message>
    <message>
        <source>Track 2</source>
        <translation>트랙 2</translation>
    </message>
    <message>
        <source>Track 3</source>
        <translation>트랙 3</translation>
    </message>
</context>
<context>
    <name>Coercivity</name>
    <message>
        <source>Coercivity</source>
        <translation>보자력</translation>
    </message>
    <message>
        <source>Last used configuration</source>
        <translation>마지막으로 사용한 구성</translation>
    </message>
    <message>
        <source>LoCo (Low Coercivity)</source>
        <translation>LoCo(저보자력)</translation>
    </message>
    <message>
        <source>HiCo (High Coercivity)</source>
        <translation>HiCo(고보자력)</translation>
    </message>
</context>
<context>
    <name>ReadWriteToolPanel</name>
    <message>
        <source>This wizard allows to erase rewritable cards (Rewrite) in order for example to perform tests or erase a batch of rewritable cards. The settings used by the wizard are those defined in the Rewrite settings menu.</source>
        <translation>이 마법사를 사용하면 테스트를 수행하거나 재기록 카드 묶음을 지우는 등의 목적으로 재기록 카드(리라이트)를 지울 수 있습니다. 마법사는 리라이트 설정 메뉴에서 지정한 설정을 사용합니다.</translation>
    </message>
    <message>
        <source>Start the Rewrite erasing wizard</source>
        <translation>리라이트 지우기 마법사 시작</translation>
    </message>
</context>
<context>
    <name>LaminationToolPanel</name>
    <message>
        <source>This wizard allows to laminate cards without printing them (in order for example to perform tests or print a batch of pre-printed cards). The settings used by the wizard are those defined in the lamination settings menu.</source>
        <translation>이 마법사를 사용하면 테스트를 수행하거나 사전 인쇄된 카드 묶음을 처리하는 등의 목적으로 인쇄하지 않고 카드를 라미네이션할 수 있습니다. 마법사는 라미네이션 설정 메뉴에서 지정한 설정을 사용합니다.</translation>
    </message>
    <message>
        <source>Start the lamination-only wizard</source>
        <translation>라미네이션 전용 마법사 시작</translation>
    </message>
</context>
<context>
    <name>ScanOnlyToolPanel</name>
    <message>
        <source>This wizard allows you to scan pre-printed cards, for example to scan and save images from a batch of pre-printed cards. By default, the settings used by the wizard are those defined in the scanner settings menu</source>
        <translation>이 마법사를 사용하면 사전 인쇄된 카드를 스캔할 수 있습니다. 예를 들어 사전 인쇄된 카드 묶음의 이미지를 스캔하여 저장할 수 있습니다. 기본적으로 마법사는 스캐너 설정 메뉴에서 지정한 설정을 사용합니다</translation>
    </message>
    <message>
        <source>Start the scanning wizard</source>
        <translation>스캔 마법사 시작</translation>
    </message>
</context>
<context>
    <name>HoloToolPanel</name>
    <message>
        <source>QVL2_Manager_Tools_WizardHoloLaunch_Text</source>
        <translation>이 마법사를 사용하면 카드에 바니시를 적용하여(라미네이션 모듈 없이) 사전 인쇄된 카드 묶음에 홀로그램을 추가할 수 있습니다.
보안 요소가 포함되므로 카드 위조 시도를 막을 수 있습니다.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tools_WizardHoloLaunch_Button</source>
        <translation>홀로그램 인쇄 마법사 시작</translation>
    </message>
</context>
<context>
    <name>LaminationPage</name>
    <message>
        <source>Lamination module 1</source>
        <translation>라미네이션 모듈 1</translation>
    </message>
    <message>
        <source>Lamination module 2</source>
        <translation>라미네이션 모듈 2</translation>
    </message>
</context>
<context>
    <name>AutomaticUpdateDialogWidget</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>세부 정보</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>설치</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
</context>
<context>
    <name>CleaningWidget</name>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1장</translation>
    </message>
    <message>
        <source>Advanced cleaning</source>
        <translation>고급 청소</translation>
    </message>
    <message>
        <source>Next cleaning in</source>
        <translation>다음 청소까지</translation>
    </message>
    <message>
        <source>Total cards printed:</source>
        <translation>총 인쇄 카드 수:</translation>
    </message>
</context>
<context>
    <name>ColorAdjustment</name>
    <message>
        <source>Brightness</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>대비</translation>
    </message>
</context>
<context>
    <name>CustomTextOptions</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>Printer</source>
        <translation>프린터</translation>
    </message>
</context>
<context>
    <name>GenericHelpPage</name>
    <message>
        <source>Cleaning</source>
        <translation>청소</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>연락처</translation>
    </message>
    <message>
        <source>Documentation and videos</source>
        <translation>문서 및 동영상</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>이벤트 로그</translation>
    </message>
    <message>
        <source>Print head replacement</source>
        <translation>프린트 헤드 교체</translation>
    </message>
    <message>
        <source>Software versions</source>
        <translation>소프트웨어 버전</translation>
    </message>
</context>
<context>
    <name>KitShowcase</name>
    <message>
        <source>Back</source>
        <translation>뒷면</translation>
    </message>
    <message>
        <source>Card output</source>
        <translation>카드 배출</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>앞면</translation>
    </message>
</context>
<context>
    <name>LaminatinonProductInfo</name>
    <message>
        <source>Remaining capacity</source>
        <translation>남은 용량</translation>
    </message>
</context>
<context>
    <name>Lamination1Settings</name>
    <message>
        <source>Custom</source>
        <translation>사용자 지정</translation>
    </message>
</context>
<context>
    <name>LaminatorCleaning</name>
    <message>
        <source>%1 cards</source>
        <translation>%1장</translation>
    </message>
    <message>
        <source>Next cleaning in</source>
        <translation>다음 청소까지</translation>
    </message>
</context>
<context>
    <name>MagTrackSettings</name>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsDialogWidget</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsTab</name>
    <message>
        <source>Lamination module 1</source>
        <translation>라미네이션 모듈 1</translation>
    </message>
    <message>
        <source>Lamination module 2</source>
        <translation>라미네이션 모듈 2</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>프린터</translation>
    </message>
</context>
<context>
    <name>MoreInfosWidget</name>
    <message>
        <source>Cleaning</source>
        <translation>청소</translation>
    </message>
</context>
<context>
    <name>NetworkWidget</name>
    <message>
        <source>Network installation</source>
        <translation>네트워크 설치</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to install your printer on the network</source>
        <translation>이 마법사는 네트워크에 프린터를 설치하는 과정을 단계별로 안내합니다</translation>
    </message>
</context>
<context>
    <name>NuvProgressWidget</name>
    <message>
        <source>Printing in progress, please wait.</source>
        <translation>인쇄 중입니다. 잠시 기다려 주십시오.</translation>
    </message>
    <message>
        <source>Processing in progress, please wait.</source>
        <translation>처리 중입니다. 잠시 기다려 주십시오.</translation>
    </message>
</context>
<context>
    <name>NuvToolTipBubbleWidget</name>
    <message>
        <source>- Advanced: Pre-processing applied twice to optimise visual results.</source>
        <translation>- 고급: 시각적 결과를 최적화하기 위해 사전 처리를 두 번 적용합니다.</translation>
    </message>
    <message>
        <source>- Advanced: Processing applied twice to optimise visual rendering.</source>
        <translation>- 고급: 시각적 표현을 최적화하기 위해 처리를 두 번 적용합니다.</translation>
    </message>
    <message>
        <source>- Areas to be spared: Overlay applied to the card, except on areas to be spared.</source>
        <translation>- 제외 영역: 제외 영역을 뺀 카드 전체에 오버레이를 적용합니다.</translation>
    </message>
    <message>
        <source>- Entire surface: Overlay applied to the entire surface of the card.</source>
        <translation>- 전체 면: 카드의 전체 면에 오버레이를 적용합니다.</translation>
    </message>
    <message>
        <source>- No overlay: No protective overlay is applied to the card (faster card wear).</source>
        <translation>- 오버레이 없음: 카드에 보호 오버레이를 적용하지 않습니다(카드가 더 빨리 마모됨).</translation>
    </message>
    <message>
        <source>- None: No pre-processing applied.</source>
        <translation>- 없음: 사전 처리를 적용하지 않습니다.</translation>
    </message>
    <message>
        <source>- None: No processing applied.</source>
        <translation>- 없음: 처리를 적용하지 않습니다.</translation>
    </message>
    <message>
        <source>- Standard: Pre-processing applied once.</source>
        <translation>- 표준: 사전 처리를 한 번 적용합니다.</translation>
    </message>
    <message>
        <source>- Standard: Processing applied once.</source>
        <translation>- 표준: 처리를 한 번 적용합니다.</translation>
    </message>
    <message>
        <source>- UV effect: Overlay applied to the card, except on areas defined to produce a UV effect.</source>
        <translation>- UV 효과: UV 효과를 내도록 지정한 영역을 뺀 카드 전체에 오버레이를 적용합니다.</translation>
    </message>
    <message>
        <source>Applies pre-processing to the image (before extracting black dots) to improve image sharpness:</source>
        <translation>이미지 선명도를 높이기 위해 이미지에 사전 처리를 적용합니다(검은 점 추출 전):</translation>
    </message>
    <message>
        <source>Applies processing to the image (after extracting black dots) to improve image sharpness:</source>
        <translation>이미지 선명도를 높이기 위해 이미지에 처리를 적용합니다(검은 점 추출 후):</translation>
    </message>
    <message>
        <source>Colour design printing with monochrome ribbons: Applies a treatment that converts the colours of the image into monochrome and white shades to nuance the image's visual rendering.</source>
        <translation>단색 리본으로 컬러 디자인 인쇄: 이미지의 색상을 단색 및 흰색 음영으로 변환하는 처리를 적용하여 이미지의 시각적 표현에 뉘앙스를 줍니다.</translation>
    </message>
    <message>
        <source>Defines the application of colour panels:
- Automatic: Used to print as soon as a coloured dot is detected, even if it is not visible to the naked eye.
- Custom: Used to print from a user-defined starting dot.
- Disabled: Used to print from the start of the card.</source>
        <translation>컬러 패널의 적용 방식을 지정합니다:
- 자동: 육안으로 보이지 않더라도 컬러 점이 감지되는 즉시 인쇄합니다.
- 사용자 지정: 사용자가 지정한 시작 점부터 인쇄합니다.
- 사용 안 함: 카드의 처음부터 인쇄합니다.</translation>
    </message>
    <message>
        <source>Defines the application of the overlay (protective layer) to the card:</source>
        <translation>카드에 대한 오버레이(보호층) 적용 방식을 지정합니다:</translation>
    </message>
    <message>
        <source>Defines the required printing resolution.
A high resolution provides superior printing quality but can slow down printing speed.</source>
        <translation>필요한 인쇄 해상도를 지정합니다.
해상도가 높을수록 인쇄 품질은 좋아지지만 인쇄 속도가 느려질 수 있습니다.</translation>
    </message>
    <message>
        <source>Erases the data used for the print job to make sure it cannot be restored or reused.</source>
        <translation>인쇄 작업에 사용된 데이터를 삭제하여 복원하거나 다시 사용할 수 없도록 합니다.</translation>
    </message>
    <message>
        <source>For all printers.
Note: for wireless printers, Wi-Fi configuration must be carried out beforehand.</source>
        <translation>모든 프린터용.
참고: 무선 프린터는 먼저 Wi-Fi 구성을 완료해야 합니다.</translation>
    </message>
    <message>
        <source>Masks the data printed on the used ribbon to make it unreadable and unusable.</source>
        <translation>사용한 리본에 인쇄된 데이터를 가려 읽거나 사용할 수 없게 합니다.</translation>
    </message>
    <message>
        <source>Note: 1200 dpi is only available for monochrome printing.</source>
        <translation>참고: 1200 dpi는 단색 인쇄에서만 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Only for printers equipped with a Wi-Fi module:
- Step 1: Configuration of Wi-Fi settings.
- Step 2: Fixed IP or DHCP network installation</source>
        <translation>Wi-Fi 모듈이 장착된 프린터 전용:
- 1단계: Wi-Fi 설정 구성.
- 2단계: 고정 IP 또는 DHCP 네트워크 설치</translation>
    </message>
    <message>
        <source>Optimises card production flow:
- Standard: Good balance between printing time and quality (default setting).
- Fast: Reduced and optimised printing time, but potential impact on printing quality.</source>
        <translation>카드 생산 흐름을 최적화합니다:
- 표준: 인쇄 시간과 품질 사이의 균형이 좋습니다(기본 설정).
- 빠름: 인쇄 시간이 줄어들고 최적화되지만 인쇄 품질에 영향을 줄 수 있습니다.</translation>
    </message>
    <message>
        <source>Optimises printing time by adjusting print speed (monochrome ribbons only).</source>
        <translation>인쇄 속도를 조정하여 인쇄 시간을 최적화합니다(단색 리본 전용).</translation>
    </message>
    <message>
        <source>Optimises printing time by pre-loading cards in the printer once the previous one is printed.</source>
        <translation>이전 카드가 인쇄되면 다음 카드를 프린터에 미리 로드하여 인쇄 시간을 최적화합니다.</translation>
    </message>
    <message>
        <source>Parallel mode can be used when a printer and a lamination module are connected to each other. A new card is printed as soon as the previous one is fed into the lamination module, optimising production, particularly when printing card batches.</source>
        <translation>병렬 모드는 프린터와 라미네이션 모듈이 서로 연결된 경우에 사용할 수 있습니다. 이전 카드가 라미네이션 모듈로 들어가는 즉시 새 카드를 인쇄하므로 특히 카드를 일괄 인쇄할 때 생산성이 향상됩니다.</translation>
    </message>
    <message>
        <source>This mode considerably reduces the printer's energy consumption. For the next print job, press the printer's ON/OFF button to restart it.</source>
        <translation>이 모드는 프린터의 에너지 소비를 크게 줄입니다. 다음 인쇄 작업 시 프린터의 ON/OFF 버튼을 눌러 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>This mode keeps the printer active in low-power mode and automatically restarts it for the next print job.</source>
        <translation>이 모드는 프린터를 저전력 상태로 활성 상태로 유지하고 다음 인쇄 작업 시 자동으로 다시 시작합니다.</translation>
    </message>
    <message>
        <source>This option allows to apply 2 retransfer films to increase the card's durability, but consumes more retransfer films (option available depending on ribbon types used).</source>
        <translation>이 옵션을 사용하면 재전사 필름을 2회 적용하여 카드의 내구성을 높일 수 있지만 재전사 필름을 더 많이 소모합니다(사용하는 리본 유형에 따라 사용 가능).</translation>
    </message>
</context>
<context>
    <name>ParamsWidget</name>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>PermissionsCheck</name>
    <message>
        <source>Add me to the group</source>
        <translation>그룹에 내 계정 추가</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Log out and log back in</source>
        <translation>로그아웃 후 다시 로그인</translation>
    </message>
    <message>
        <source>The group counts from the next login: log out and log back in, then start the manager again.</source>
        <translation>그룹은 다음 로그인부터 적용됩니다. 로그아웃 후 다시 로그인한 다음 프린터 관리 프로그램을 다시 시작하십시오.</translation>
    </message>
    <message>
        <source>The user %1 is now in the group %2.</source>
        <translation>사용자 %1이(가) 이제 그룹 %2에 속합니다.</translation>
    </message>
</context>
<context>
    <name>PopUp</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
</context>
<context>
    <name>PopUpManager</name>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>지금</translation>
    </message>
</context>
<context>
    <name>PreparePrinterWiFi</name>
    <message>
        <source>Make sure that the printer is switched on before starting this wizard.</source>
        <translation>이 마법사를 시작하기 전에 프린터가 켜져 있는지 확인하십시오.</translation>
    </message>
</context>
<context>
    <name>PrinterProductInfoPage</name>
    <message>
        <source>Lamination module 1</source>
        <translation>라미네이션 모듈 1</translation>
    </message>
    <message>
        <source>Lamination module 2</source>
        <translation>라미네이션 모듈 2</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>프린터</translation>
    </message>
    <message>
        <source>Retransfer film</source>
        <translation>재전사 필름</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>리본</translation>
    </message>
</context>
<context>
    <name>PrinterProductInfoWidget</name>
    <message>
        <source>LCD</source>
        <translation>LCD</translation>
    </message>
    <message>
        <source>Lisquel</source>
        <translation>Lisquel</translation>
    </message>
    <message>
        <source>Mechanical / Electro mechanical lock</source>
        <translation>기계식/전자기계식 잠금 장치</translation>
    </message>
    <message>
        <source>Printer model</source>
        <translation>프린터 모델</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>스캐너</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Remaining capacity</source>
        <translation>남은 용량</translation>
    </message>
    <message>
        <source>Ribbon not detected</source>
        <translation>리본이 감지되지 않음</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>유형</translation>
    </message>
</context>
<context>
    <name>SettingsCentralWidget</name>
    <message>
        <source>Card</source>
        <translation>카드</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>Lamination</source>
        <translation>라미네이션</translation>
    </message>
    <message>
        <source>Lamination module</source>
        <translation>라미네이션 모듈</translation>
    </message>
    <message>
        <source>Magnetic</source>
        <translation>마그네틱</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>오버레이</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>프린터</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Resolution and Speed</source>
        <translation>해상도 및 속도</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>리라이트</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>리본</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>스캐너</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>보안</translation>
    </message>
    <message>
        <source>UV</source>
        <translation>UV</translation>
    </message>
</context>
<context>
    <name>SystemUpToDateDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>Your system is up-to-date.</source>
        <translation>시스템이 최신 상태입니다.</translation>
    </message>
</context>
<context>
    <name>UpdatePopUp</name>
    <message>
        <source>Later</source>
        <translation>나중에</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
</context>
<context>
    <name>VideosWidget</name>
    <message>
        <source>Advanced cleaning</source>
        <translation>고급 청소</translation>
    </message>
</context>
<context>
    <name>WarnDialogWidget</name>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>wizardtest::TestStep</name>
    <message>
        <source>Do not disconnect the USB or power cable from the printer during the operation</source>
        <translation>작업 중에는 프린터에서 USB 케이블이나 전원 케이블을 분리하지 마십시오</translation>
    </message>
</context>
<context>
    <name>BlackAdjustment</name>
    <message>
        <source>Allows you to define how black items are printed:
- Composite black (YMC panels): All black items (outside custom areas) are printed by combining the yellow, magenta and cyan panels.
- Real black (K panel): All black items (outside custom areas) are printed with the black panel.</source>
        <translation>검은색 요소의 인쇄 방식을 지정합니다:
- 합성 블랙(YMC 패널): 사용자 지정 영역 밖의 모든 검은색 요소를 옐로, 마젠타, 시안 패널을 조합하여 인쇄합니다.
- 실제 블랙(K 패널): 사용자 지정 영역 밖의 모든 검은색 요소를 블랙 패널로 인쇄합니다.</translation>
    </message>
    <message>
        <source>Black elements printing</source>
        <translation>검은색 요소 인쇄</translation>
    </message>
    <message>
        <source>Composite black (YMC panels)</source>
        <translation>합성 블랙(YMC 패널)</translation>
    </message>
    <message>
        <source>Real black (K panel)</source>
        <translation>실제 블랙(K 패널)</translation>
    </message>
</context>
<context>
    <name>NuvToolTipBubbleWidget</name>
    <message>
        <source>Allows you to define how black items are printed:
- Composite black (YMC panels): All black items (outside custom areas) are printed by combining the yellow, magenta and cyan panels.
- Real black (K panel): All black items (outside custom areas) are printed with the black panel.</source>
        <translation>검은색 요소의 인쇄 방식을 지정합니다:
- 합성 블랙(YMC 패널): 사용자 지정 영역 밖의 모든 검은색 요소를 옐로, 마젠타, 시안 패널을 조합하여 인쇄합니다.
- 실제 블랙(K 패널): 사용자 지정 영역 밖의 모든 검은색 요소를 블랙 패널로 인쇄합니다.</translation>
    </message>
    <message>
        <source>Advanced cleaning is recommended to thoroughly clean all transport rollers.</source>
        <translation>모든 이송 롤러를 철저히 청소하려면 고급 청소를 권장합니다.</translation>
    </message>
    <message>
        <source>Regular cleaning ensures optimal print quality and preserves the printer's warranty.</source>
        <translation>정기 청소는 최적의 인쇄 품질을 보장하고 프린터 보증을 유지합니다.</translation>
    </message>
    <message>
        <source>Regular cleaning ensures optimal print quality.</source>
        <translation>정기 청소는 최적의 인쇄 품질을 보장합니다.</translation>
    </message>
    <message>
        <source>The lamination module must be cleaned at every advanced cleaning of the printer (approximately every 5000 cards).</source>
        <translation>라미네이션 모듈은 프린터를 고급 청소할 때마다(약 5000장마다) 청소해야 합니다.</translation>
    </message>
    <message>
        <source>0 keeps it awake.</source>
        <translation>0으로 설정하면 절전 모드로 전환되지 않습니다.</translation>
    </message>
    <message>
        <source>Disabling automatic ribbon synchronization can affect and deteriorate printing quality. However, you can reactivate the automatic sychronization of the ribbon at any time.</source>
        <translation>자동 리본 동기화를 끄면 인쇄 품질이 저하될 수 있습니다. 자동 리본 동기화는 언제든지 다시 켤 수 있습니다.</translation>
    </message>
    <message>
        <source>Minutes without a job before the printer sleeps.</source>
        <translation>작업이 없을 때 프린터가 절전 모드로 전환되기까지의 시간(분)입니다.</translation>
    </message>
</context>
<context>
    <name>CardSize</name>
    <message>
        <source>Long card 120 x 50 mm</source>
        <translation>롱 카드 120 x 50 mm</translation>
    </message>
    <message>
        <source>Long card 150 x 50 mm</source>
        <translation>롱 카드 150 x 50 mm</translation>
    </message>
</context>
<context>
    <name>CentralWidget</name>
    <message>
        <source>Add a printer</source>
        <translation>프린터 추가</translation>
    </message>
    <message>
        <source>Connect your printer to a USB port</source>
        <translation>프린터를 USB 포트에 연결하십시오</translation>
    </message>
</context>
<context>
    <name>CleaningWidget</name>
    <message>
        <source>Advanced cleaning is recommended to thoroughly clean all transport rollers.</source>
        <translation>모든 이송 롤러를 철저히 청소하려면 고급 청소를 권장합니다.</translation>
    </message>
    <message>
        <source>Cleaning cycle not respected and not in accordance with the manufacturer's warranty</source>
        <translation>청소 주기 미준수, 제조업체 보증 조건 미충족</translation>
    </message>
    <message>
        <source>Cleaning cycle respected and in accordance with the manufacturer's warranty</source>
        <translation>청소 주기 준수, 제조업체 보증 조건 충족</translation>
    </message>
    <message>
        <source>Number of cleanings performed: %1</source>
        <translation>청소 수행 횟수: %1</translation>
    </message>
    <message>
        <source>Regular cleaning</source>
        <translation>정기 청소</translation>
    </message>
    <message>
        <source>Regular cleaning ensures optimal print quality and preserves the printer's warranty.</source>
        <translation>정기 청소는 최적의 인쇄 품질을 보장하고 프린터 보증을 유지합니다.</translation>
    </message>
    <message>
        <source>Regular cleaning ensures optimal print quality.</source>
        <translation>정기 청소는 최적의 인쇄 품질을 보장합니다.</translation>
    </message>
    <message>
        <source>Start cleaning</source>
        <translation>청소 시작</translation>
    </message>
    <message>
        <source>View the cleaning assistance video</source>
        <translation>청소 안내 동영상 보기</translation>
    </message>
</context>
<context>
    <name>LaminatorCleaning</name>
    <message>
        <source>Number of cleanings performed: %1</source>
        <translation>청소 수행 횟수: %1</translation>
    </message>
    <message>
        <source>Start cleaning</source>
        <translation>청소 시작</translation>
    </message>
    <message>
        <source>The lamination module must be cleaned at every advanced cleaning of the printer (approximately every 5000 cards).</source>
        <translation>라미네이션 모듈은 프린터를 고급 청소할 때마다(약 5000장마다) 청소해야 합니다.</translation>
    </message>
</context>
<context>
    <name>VideosWidget</name>
    <message>
        <source>Regular cleaning</source>
        <translation>정기 청소</translation>
    </message>
    <message>
        <source>LCD usage</source>
        <translation>LCD 사용법</translation>
    </message>
    <message>
        <source>Other videos</source>
        <translation>기타 동영상</translation>
    </message>
    <message>
        <source>Ribbons / Cards installation</source>
        <translation>리본/카드 장착</translation>
    </message>
</context>
<context>
    <name>ColorAdjustment</name>
    <message>
        <source>Adjusting the settings per panel</source>
        <translation>패널별 설정 조정</translation>
    </message>
    <message>
        <source>Cyan (C)</source>
        <translation>시안(C)</translation>
    </message>
    <message>
        <source>Global (YMC)</source>
        <translation>전체(YMC)</translation>
    </message>
    <message>
        <source>Magenta (M)</source>
        <translation>마젠타(M)</translation>
    </message>
    <message>
        <source>Yellow (Y)</source>
        <translation>옐로(Y)</translation>
    </message>
</context>
<context>
    <name>CustomTextOptions</name>
    <message>
        <source>Custom text</source>
        <translation>사용자 지정 텍스트</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>글꼴</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
</context>
<context>
    <name>DocumentationWidget</name>
    <message>
        <source>Consumables</source>
        <translation>소모품</translation>
    </message>
    <message>
        <source>Documents and manuals</source>
        <translation>문서 및 설명서</translation>
    </message>
    <message>
        <source>Quick Start Guide</source>
        <translation>빠른 시작 가이드</translation>
    </message>
</context>
<context>
    <name>InstallWizardPage</name>
    <message>
        <source>%1 cannot be installed with this version of the manager.</source>
        <translation>%1은(는) 이 버전의 프린터 관리 프로그램으로 설치할 수 없습니다.</translation>
    </message>
    <message>
        <source>Check that the printer is on and connected, then try again.</source>
        <translation>프린터가 켜져 있고 연결되어 있는지 확인한 후 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Installation finished</source>
        <translation>설치 완료</translation>
    </message>
    <message>
        <source>Open the cover</source>
        <translation>덮개 열기</translation>
    </message>
    <message>
        <source>Open the cover of %1 and take the ribbon out before you go on.</source>
        <translation>계속하기 전에 %1의 덮개를 열고 리본을 제거하십시오.</translation>
    </message>
    <message>
        <source>The connection to the printer was lost during the transfer. Retry to send the firmware again, or cancel to keep the current one.</source>
        <translation>전송 중에 프린터와의 연결이 끊어졌습니다. 다시 시도하여 펌웨어를 재전송하거나, 취소하여 현재 펌웨어를 유지하십시오.</translation>
    </message>
    <message>
        <source>The firmware could not be sent</source>
        <translation>펌웨어를 보낼 수 없음</translation>
    </message>
    <message>
        <source>The printer %1 is installed and ready to print.</source>
        <translation>프린터 %1이(가) 설치되었으며 인쇄할 준비가 되었습니다.</translation>
    </message>
    <message>
        <source>The printer does not answer</source>
        <translation>프린터가 응답하지 않음</translation>
    </message>
    <message>
        <source>The printer is not supported</source>
        <translation>지원되지 않는 프린터</translation>
    </message>
</context>
<context>
    <name>LaminatinonProductInfo</name>
    <message>
        <source>Default back speed</source>
        <translation>뒷면 기본 속도</translation>
    </message>
    <message>
        <source>Default front speed</source>
        <translation>앞면 기본 속도</translation>
    </message>
    <message>
        <source>Default temperature</source>
        <translation>기본 온도</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Film capacity</source>
        <translation>필름 용량</translation>
    </message>
    <message>
        <source>Film code</source>
        <translation>필름 코드</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>°C, inch/s</source>
        <translation>°C, inch/s</translation>
    </message>
    <message>
        <source>°C, mm/s</source>
        <translation>°C, mm/s</translation>
    </message>
    <message>
        <source>°F, inch/s</source>
        <translation>°F, inch/s</translation>
    </message>
    <message>
        <source>°F, mm/s</source>
        <translation>°F, mm/s</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Film capacity</source>
        <translation>필름 용량</translation>
    </message>
    <message>
        <source>Film code</source>
        <translation>필름 코드</translation>
    </message>
    <message>
        <source>%1% (%2 prints)</source>
        <translation>%1%(%2장)</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>분류</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>품명</translation>
    </message>
    <message>
        <source>Film zone</source>
        <translation>필름 지역</translation>
    </message>
    <message>
        <source>Lot number</source>
        <translation>로트 번호</translation>
    </message>
    <message>
        <source>Ribbon capacity</source>
        <translation>리본 용량</translation>
    </message>
    <message>
        <source>Ribbon code</source>
        <translation>리본 코드</translation>
    </message>
    <message>
        <source>Ribbon zone</source>
        <translation>리본 지역</translation>
    </message>
    <message>
        <source>Serial number (S/N)</source>
        <translation>일련 번호(S/N)</translation>
    </message>
</context>
<context>
    <name>MoreInfosWidget</name>
    <message>
        <source>Printer details</source>
        <translation>프린터 세부 정보</translation>
    </message>
</context>
<context>
    <name>NavPanWidget</name>
    <message>
        <source>Assistance &amp;&amp; Maintenance</source>
        <translation>지원 및 유지보수</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message>
        <source>Printer settings</source>
        <translation>프린터 설정</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>도구</translation>
    </message>
</context>
<context>
    <name>NuvCustomAreasWidget</name>
    <message>
        <source>Add a text region</source>
        <translation>텍스트 영역 추가</translation>
    </message>
    <message>
        <source>Black panel text is printed inside these regions only.</source>
        <translation>블랙 패널 텍스트는 이 영역 안에서만 인쇄됩니다.</translation>
    </message>
</context>
<context>
    <name>NuvProgressWidget</name>
    <message>
        <source>Checking for updates...</source>
        <translation>업데이트 확인 중...</translation>
    </message>
    <message>
        <source>Printing the test card...</source>
        <translation>테스트 카드 인쇄 중...</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionInfo</name>
    <message>
        <source>Check for updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Computer name</source>
        <translation>컴퓨터 이름</translation>
    </message>
    <message>
        <source>Copyrights &amp; Licenses</source>
        <translation>저작권 및 라이선스</translation>
    </message>
    <message>
        <source>LCD firmware version</source>
        <translation>LCD 펌웨어 버전</translation>
    </message>
    <message>
        <source>LCD graphics resources</source>
        <translation>LCD 그래픽 리소스</translation>
    </message>
    <message>
        <source>Lamination module 1 firmware</source>
        <translation>라미네이션 모듈 1 펌웨어</translation>
    </message>
    <message>
        <source>Lamination module 2 firmware</source>
        <translation>라미네이션 모듈 2 펌웨어</translation>
    </message>
    <message>
        <source>Nuvara Velora Suite 2</source>
        <translation>Nuvara Velora Suite 2</translation>
    </message>
    <message>
        <source>Operating system</source>
        <translation>운영 체제</translation>
    </message>
    <message>
        <source>Printer firmware version</source>
        <translation>프린터 펌웨어 버전</translation>
    </message>
    <message>
        <source>Scanner firmware</source>
        <translation>스캐너 펌웨어</translation>
    </message>
    <message>
        <source>Start the update wizard</source>
        <translation>업데이트 마법사 시작</translation>
    </message>
    <message>
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>버전 %1</translation>
    </message>
</context>
<context>
    <name>NuvaraContactWidget</name>
    <message>
        <source>Website</source>
        <translation>웹 사이트</translation>
    </message>
    <message>
        <source>Website support</source>
        <translation>지원 웹 사이트</translation>
    </message>
</context>
<context>
    <name>ParamsWidget</name>
    <message>
        <source>Restore default settings</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>The parameter file could not be written.</source>
        <translation>매개변수 파일을 쓸 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>PreparePrinterWiFi</name>
    <message>
        <source>Do not disconnect the USB or power cable from the printer during the operation.</source>
        <translation>작업 중에는 프린터에서 USB 케이블이나 전원 케이블을 분리하지 마십시오.</translation>
    </message>
</context>
<context>
    <name>PrinterDetailsWidget</name>
    <message>
        <source>Ethernet</source>
        <translation>Ethernet</translation>
    </message>
    <message>
        <source>Firmware version: %1</source>
        <translation>펌웨어 버전: %1</translation>
    </message>
    <message>
        <source>Installed options</source>
        <translation>설치된 옵션</translation>
    </message>
    <message>
        <source>Interface: %1</source>
        <translation>인터페이스: %1</translation>
    </message>
    <message>
        <source>Printer informations</source>
        <translation>프린터 정보</translation>
    </message>
    <message>
        <source>Serial number: %1</source>
        <translation>일련 번호: %1</translation>
    </message>
    <message>
        <source>Total cards printed: %1</source>
        <translation>총 인쇄 카드 수: %1</translation>
    </message>
</context>
<context>
    <name>PrinterProductInfoWidget</name>
    <message>
        <source>Contact encoding station</source>
        <translation>접촉식 인코딩 스테이션</translation>
    </message>
    <message>
        <source>Contactless encoding station</source>
        <translation>비접촉식 인코딩 스테이션</translation>
    </message>
    <message>
        <source>Dual side activation module (flip)</source>
        <translation>양면 인쇄 모듈(뒤집기)</translation>
    </message>
    <message>
        <source>Magnetic encoding station</source>
        <translation>마그네틱 인코딩 스테이션</translation>
    </message>
    <message>
        <source>Printer ID card</source>
        <translation>프린터 기본 정보</translation>
    </message>
    <message>
        <source>Printer Serial Number (S/N)</source>
        <translation>프린터 일련 번호(S/N)</translation>
    </message>
    <message>
        <source>Printer name</source>
        <translation>프린터 이름</translation>
    </message>
    <message>
        <source>Printer zone</source>
        <translation>프린터 지역</translation>
    </message>
    <message>
        <source>Wi-Fi</source>
        <translation>Wi-Fi</translation>
    </message>
</context>
<context>
    <name>PrinterSupervision</name>
    <message>
        <source>Printer not supervised</source>
        <translation>프린터가 모니터링되지 않음</translation>
    </message>
    <message>
        <source>Printer supervised</source>
        <translation>프린터 모니터링 중</translation>
    </message>
    <message>
        <source>Printer supervision</source>
        <translation>프린터 모니터링</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>실행 중</translation>
    </message>
    <message>
        <source>Start service</source>
        <translation>서비스 시작</translation>
    </message>
    <message>
        <source>Start supervision</source>
        <translation>모니터링 시작</translation>
    </message>
    <message>
        <source>Stop service</source>
        <translation>서비스 중지</translation>
    </message>
    <message>
        <source>Stop supervision</source>
        <translation>모니터링 중지</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>중지됨</translation>
    </message>
    <message>
        <source>Supervision service</source>
        <translation>모니터링 서비스</translation>
    </message>
</context>
<context>
    <name>RibbonProductInfo</name>
    <message>
        <source>Color ribbon</source>
        <translation>컬러 리본</translation>
    </message>
    <message>
        <source>Monochrome ribbon</source>
        <translation>단색 리본</translation>
    </message>
</context>
<context>
    <name>SettingsCentralWidget</name>
    <message>
        <source>Display advanced settings</source>
        <translation>고급 설정 표시</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>인코딩</translation>
    </message>
</context>
<context>
    <name>TitleWidget</name>
    <message>
        <source>User preferences</source>
        <translation>사용자 기본 설정</translation>
    </message>
</context>
<context>
    <name>UserPreferencesWidget</name>
    <message>
        <source>Deutsch</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Enable notifications</source>
        <translation>알림 사용</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>도움말(F1)</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Nederlands</source>
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Polski</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Português</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Türkçe</source>
        <translation>Türkçe</translation>
    </message>
</context>
<context>
    <name>WarnDialogWidget</name>
    <message>
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message>
        <source>Restore default settings?</source>
        <translation>설정을 기본값으로 복원하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Ribbon information</source>
        <translation>리본 정보</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionInfo</name>
    <message>
        <source>Software versions</source>
        <translation>소프트웨어 버전</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>Available software/firmware new version(s)</source>
        <translation>사용 가능한 새 소프트웨어/펌웨어 버전</translation>
    </message>
    <message>
        <source>Discover update details and enjoy this full automatic update process by pressing "Update" button below</source>
        <translation>아래의 "업데이트" 버튼을 눌러 업데이트 세부 정보를 확인하고 완전 자동 업데이트를 진행하십시오</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
</context>
<context>
    <name>DocumentationWidget</name>
    <message>
        <source>Documentation</source>
        <translation>문서</translation>
    </message>
</context>
<context>
    <name>VideosWidget</name>
    <message>
        <source>How-To videos</source>
        <translation>사용 방법 동영상</translation>
    </message>
</context>
<context>
    <name>LaminatorCleaning</name>
    <message>
        <source>Laminator cleaning</source>
        <translation>라미네이션 모듈 청소</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Film information</source>
        <translation>필름 정보</translation>
    </message>
</context>
<context>
    <name>LaminatinonProductInfo</name>
    <message>
        <source>Lamination film information</source>
        <translation>라미네이션 필름 정보</translation>
    </message>
</context>
<context>
    <name>NetworkInfoWidget</name>
    <message>
        <source>Hostname</source>
        <translation>호스트 이름</translation>
    </message>
</context>
<context>
    <name>IpSettings</name>
    <message>
        <source>Multicast</source>
        <translation>멀티캐스트</translation>
    </message>
</context>
<context>
    <name>UVOptions</name>
    <message>
        <source>Globe</source>
        <translation>지구본</translation>
    </message>
    <message>
        <source>Security 1</source>
        <translation>보안 1</translation>
    </message>
    <message>
        <source>Security 2</source>
        <translation>보안 2</translation>
    </message>
    <message>
        <source>Government</source>
        <translation>정부</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>교육</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>의료</translation>
    </message>
</context>
<context>
    <name>ColorPresets</name>
    <message>
        <source>Standard</source>
        <translation>표준</translation>
    </message>
    <message>
        <source>Intense colors</source>
        <translation>선명한 색상</translation>
    </message>
    <message>
        <source>Color harmony</source>
        <translation>색상 조화</translation>
    </message>
    <message>
        <source>Solid colors</source>
        <translation>단색 영역</translation>
    </message>
    <message>
        <source>Grey shades</source>
        <translation>회색 음영</translation>
    </message>
    <message>
        <source>ID picture</source>
        <translation>증명사진</translation>
    </message>
    <message>
        <source>ID picture (Adobe)</source>
        <translation>증명사진 (Adobe)</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionInfo</name>
    <message>
        <source>%1 (build %2) - %3</source>
        <translation>%1(빌드 %2) - %3</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>LCD</source>
        <translation>LCD</translation>
    </message>
    <message>
        <source>LCD resources</source>
        <translation>LCD 그래픽 리소스</translation>
    </message>
    <message>
        <source>Laminator 1</source>
        <translation>라미네이션 모듈 1</translation>
    </message>
    <message>
        <source>Laminator 2</source>
        <translation>라미네이션 모듈 2</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>스캐너</translation>
    </message>
</context>
</TS>
