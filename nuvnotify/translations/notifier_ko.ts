<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>AutomaticUpdateDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>Available update(s) for following component(s):</source>
        <translation>다음 구성 요소에 사용 가능한 업데이트:</translation>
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
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>CommonTranslate</name>
    <message>
        <source>GEN_Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>GEN_Discover</source>
        <translation>지금 살펴보기</translation>
    </message>
    <message>
        <source>GEN_Postpone</source>
        <translation>나중에 알림</translation>
    </message>
    <message>
        <source>GEN_Ignore</source>
        <translation>무시</translation>
    </message>
    <message>
        <source>GEN_Exit</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>PopUp</name>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
</context>
<context>
    <name>PopUpManager</name>
    <message>
        <source>hour(s)</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>지금</translation>
    </message>
    <message>
        <source>%n %2 ago</source>
        <translation>%n%2 전</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>SystemTrayIconManager</name>
    <message>
        <source>Open %1</source>
        <translation>%1 열기</translation>
    </message>
    <message>
        <source>Network installation wizard</source>
        <translation>네트워크 설치 마법사</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>This action will make quick access to the "%1" application unavailable until the next reopening of the application.</source>
        <translation>이 작업을 수행하면 응용 프로그램을 다시 열 때까지 "%1" 응용 프로그램에 빠르게 액세스할 수 없습니다.</translation>
    </message>
    <message>
        <source>Are you sure you want to close and exit the application?</source>
        <translation>응용 프로그램을 닫고 종료하시겠습니까?</translation>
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
    <name>TutoManager</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_Popup_DiscoverTitle</source>
        <translation>새로운 기능을 사용할 수 있습니다!</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_Popup_DiscoverLbl</source>
        <translation>색상 표현을 개선하는 새로운 옵션을 이제 사용할 수 있습니다.&lt;br&gt;지금 바로 살펴보고 사용해 보십시오!</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverTitle</source>
        <translation>카드 프린터가 준비되었습니다</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverSubtitle</source>
        <translation>모든 기능을 살펴보십시오!</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverLbl%1</source>
        <translation>이 튜토리얼에서는 프린터 드라이버 인터페이스를 살펴보고 %1 프린터의 주요 기능을 쉽게 사용하는 방법을 알아봅니다.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>지금</translation>
    </message>
</context>
<context>
    <name>TutoPopUp</name>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverTitle</source>
        <translation>카드 프린터가 준비되었습니다</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverSubtitle</source>
        <translation>모든 기능을 살펴보십시오!</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverLbl%1</source>
        <translation>이 튜토리얼에서는 프린터 드라이버 인터페이스를 살펴보고 %1 프린터의 주요 기능을 쉽게 사용하는 방법을 알아봅니다.</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>Software updates</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>Available software/firmware new version(s)</source>
        <translation>사용 가능한 새 소프트웨어/펌웨어 버전</translation>
    </message>
    <message>
        <source>Discover update details and enjoy this full automatic update process by pressing "Update" button below</source>
        <translation>아래의 "업데이트" 버튼을 눌러 업데이트 세부 정보를 확인하고 완전 자동 업데이트를 진행하십시오</translation>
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
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>Please do not disconnect your printer(s) during update process!</source>
        <translation>업데이트 중에는 프린터 연결을 끊지 마십시오!</translation>
    </message>
    <message>
        <source>Laminator 1</source>
        <translation>라미네이션 모듈 1</translation>
    </message>
    <message>
        <source>Laminator 2</source>
        <translation>라미네이션 모듈 2</translation>
    </message>
</context>
<context>
    <name>InstallStatusDialogWidget</name>
    <message>
        <source>Error(s) occured during update process:</source>
        <translation>소프트웨어 업데이트 중 오류가 발생했습니다:</translation>
    </message>
    <message>
        <source>Following components were successfully updated:</source>
        <translation>다음 구성 요소가 설치되었습니다:</translation>
    </message>
</context>
<context>
    <name>PrinterUpdateDetails</name>
    <message>
        <source>LCD graphics firmware:</source>
        <translation>LCD 그래픽 리소스 펌웨어:</translation>
    </message>
    <message>
        <source>Laminator 1 firmware:</source>
        <translation>라미네이션 모듈 1 펌웨어:</translation>
    </message>
    <message>
        <source>Laminator 2 firmware:</source>
        <translation>라미네이션 모듈 2 펌웨어:</translation>
    </message>
</context>
<context>
    <name>Globals</name>
    <message>
        <source>Ready</source>
        <translation>준비됨</translation>
    </message>
    <message>
        <source>Cover open</source>
        <translation>덮개 열림</translation>
    </message>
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
        <translation>리본이 거의 소진되었습니다. 교체를 준비하십시오.</translation>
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
        <translation>리본이 소진되었습니다. 새 리본을 넣으십시오.</translation>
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
        <translation>리본이 거의 소진되었습니다. 교체를 준비하십시오.
정품 Holma 리본을 사용해야 하는 이유를 %1여기&lt;/a&gt;에서 확인하십시오.</translation>
    </message>
    <message>
        <source>HLMS2_Notifier_RibbonCompleted_Text%1</source>
        <translation>리본이 소진되었습니다. 새 리본을 넣으십시오.
정품 Holma 리본을 사용해야 하는 이유를 %1여기&lt;/a&gt;에서 확인하십시오.</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>%1 firmware version %2 (%3) downloading...</source>
        <translation>%1 펌웨어 버전 %2(%3) 다운로드 중...</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>프린터</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
</context>
<context>
    <name>InstallStatusDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
</context>
<context>
    <name>PrinterUpdateDetails</name>
    <message>
        <source>Details</source>
        <translation>세부 정보</translation>
    </message>
    <message>
        <source>LCD firmware:</source>
        <translation>LCD 펌웨어:</translation>
    </message>
    <message>
        <source>Printer firmware:</source>
        <translation>프린터 펌웨어:</translation>
    </message>
    <message>
        <source>Scanner firmware:</source>
        <translation>스캐너 펌웨어:</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>%1 version %2 downloading...</source>
        <translation>%1 버전 %2 다운로드 중...</translation>
    </message>
    <message>
        <source>%1 version %2 installing...</source>
        <translation>%1 버전 %2 설치 중...</translation>
    </message>
    <message>
        <source>%1 firmware version %2 (%3) installing...</source>
        <translation>%1 펌웨어 버전 %2(%3) 설치 중...</translation>
    </message>
    <message>
        <source>LCD</source>
        <translation>LCD</translation>
    </message>
    <message>
        <source>LCD resources</source>
        <translation>LCD 그래픽 리소스</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>스캐너</translation>
    </message>
</context>
</TS>
