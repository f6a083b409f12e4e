<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AutomaticUpdateDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>軟體更新</translation>
    </message>
    <message>
        <source>Available update(s) for following component(s):</source>
        <translation>下列元件有可用的更新：</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細資料</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>安裝</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CommonTranslate</name>
    <message>
        <source>GEN_Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>GEN_Discover</source>
        <translation>立即探索</translation>
    </message>
    <message>
        <source>GEN_Postpone</source>
        <translation>稍後提醒我</translation>
    </message>
    <message>
        <source>GEN_Ignore</source>
        <translation>略過</translation>
    </message>
    <message>
        <source>GEN_Exit</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>PopUp</name>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
</context>
<context>
    <name>PopUpManager</name>
    <message>
        <source>hour(s)</source>
        <translation>小時</translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>%n %2 ago</source>
        <translation>%n %2前</translation>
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
        <translation>開啟 %1</translation>
    </message>
    <message>
        <source>Network installation wizard</source>
        <translation>網路安裝精靈</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>This action will make quick access to the "%1" application unavailable until the next reopening of the application.</source>
        <translation>此動作會使「%1」應用程式的快速存取功能無法使用，直到下次重新開啟應用程式為止。</translation>
    </message>
    <message>
        <source>Are you sure you want to close and exit the application?</source>
        <translation>確定要關閉並結束應用程式嗎？</translation>
    </message>
</context>
<context>
    <name>SystemUpToDateDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>軟體更新</translation>
    </message>
    <message>
        <source>Your system is up-to-date.</source>
        <translation>您的系統已是最新狀態。</translation>
    </message>
</context>
<context>
    <name>TutoManager</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_Popup_DiscoverTitle</source>
        <translation>新功能上線！</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_Popup_DiscoverLbl</source>
        <translation>現已提供改善色彩呈現的新選項。&lt;br&gt;立即探索並開始使用！</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverTitle</source>
        <translation>您的卡片印表機已就緒</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverSubtitle</source>
        <translation>探索其完整潛能！</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverLbl%1</source>
        <translation>在本教學中，您將認識印表機驅動程式介面，並學習如何輕鬆使用 %1 印表機的主要功能。</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>現在</translation>
    </message>
</context>
<context>
    <name>TutoPopUp</name>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverTitle</source>
        <translation>您的卡片印表機已就緒</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverSubtitle</source>
        <translation>探索其完整潛能！</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverLbl%1</source>
        <translation>在本教學中，您將認識印表機驅動程式介面，並學習如何輕鬆使用 %1 印表機的主要功能。</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>Software updates</source>
        <translation>軟體更新</translation>
    </message>
    <message>
        <source>Available software/firmware new version(s)</source>
        <translation>有可用的新版軟體/韌體</translation>
    </message>
    <message>
        <source>Discover update details and enjoy this full automatic update process by pressing "Update" button below</source>
        <translation>查看更新詳細資料，並按下方的「更新」按鈕，享受全自動更新流程</translation>
    </message>
</context>
<context>
    <name>UpdatePopUp</name>
    <message>
        <source>Later</source>
        <translation>稍後</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>Please do not disconnect your printer(s) during update process!</source>
        <translation>更新期間請勿中斷印表機的連線！</translation>
    </message>
    <message>
        <source>Laminator 1</source>
        <translation>護貝模組 1</translation>
    </message>
    <message>
        <source>Laminator 2</source>
        <translation>護貝模組 2</translation>
    </message>
</context>
<context>
    <name>InstallStatusDialogWidget</name>
    <message>
        <source>Error(s) occured during update process:</source>
        <translation>軟體更新過程中發生錯誤：</translation>
    </message>
    <message>
        <source>Following components were successfully updated:</source>
        <translation>下列元件已成功安裝：</translation>
    </message>
</context>
<context>
    <name>PrinterUpdateDetails</name>
    <message>
        <source>LCD graphics firmware:</source>
        <translation>LCD 圖形韌體資源：</translation>
    </message>
    <message>
        <source>Laminator 1 firmware:</source>
        <translation>護貝模組 1 韌體：</translation>
    </message>
    <message>
        <source>Laminator 2 firmware:</source>
        <translation>護貝模組 2 韌體：</translation>
    </message>
</context>
<context>
    <name>Globals</name>
    <message>
        <source>Ready</source>
        <translation>就緒</translation>
    </message>
    <message>
        <source>Cover open</source>
        <translation>上蓋開啟</translation>
    </message>
    <message>
        <source>Printer offline</source>
        <translation>印表機離線</translation>
    </message>
    <message>
        <source>Check your printer connections (USB, Ethernet and power cables).</source>
        <translation>請檢查印表機的連接線（USB、Ethernet 及電源線）。</translation>
    </message>
    <message>
        <source>Device management initialization not complete</source>
        <translation>裝置管理初始化尚未完成</translation>
    </message>
    <message>
        <source>Please wait or click on "Cancel".</source>
        <translation>請稍候或按一下「取消」。</translation>
    </message>
    <message>
        <source>Status disabled - Printer online</source>
        <translation>狀態已停用 - 印表機已連線</translation>
    </message>
    <message>
        <source>Not supervised by %1</source>
        <translation>未受 %1 監控</translation>
    </message>
    <message>
        <source>Printer busy</source>
        <translation>印表機忙碌中</translation>
    </message>
    <message>
        <source>You cannot print while the printer is busy. Please wait or click on "Cancel".</source>
        <translation>印表機忙碌時無法列印。請稍候或按一下「取消」。</translation>
    </message>
    <message>
        <source>System failure</source>
        <translation>與印表機通訊發生問題</translation>
    </message>
    <message>
        <source>Lamination module cleaning in progress</source>
        <translation>護貝模組清潔中</translation>
    </message>
    <message>
        <source>Adjusting lamination module temperature</source>
        <translation>正在調整護貝模組溫度</translation>
    </message>
    <message>
        <source>Lamination module temperature adjustment in progress. Please wait.</source>
        <translation>護貝模組溫度調整中，請稍候。</translation>
    </message>
    <message>
        <source>Lamination module firmware update in progress</source>
        <translation>護貝模組韌體更新中</translation>
    </message>
    <message>
        <source>Lamination module film close to the end</source>
        <translation>護貝膜即將用完</translation>
    </message>
    <message>
        <source>Lamination module film close to the end. Please arrange for replacement.</source>
        <translation>護貝膜即將用完，請準備更換。</translation>
    </message>
    <message>
        <source>Lamination module film not recognized</source>
        <translation>無法辨識護貝膜</translation>
    </message>
    <message>
        <source>Lamination module film not recognised. Please contact your reseller.</source>
        <translation>無法辨識護貝膜，請聯絡您的經銷商。</translation>
    </message>
    <message>
        <source>Lamination in progress</source>
        <translation>護貝中</translation>
    </message>
    <message>
        <source>Lamination module door open</source>
        <translation>護貝模組門蓋開啟</translation>
    </message>
    <message>
        <source>Lamination module door open. Please close the lamination module door.</source>
        <translation>護貝模組門蓋開啟，請關閉護貝模組門蓋。</translation>
    </message>
    <message>
        <source>Lamination module output jammed</source>
        <translation>護貝模組出卡口卡住</translation>
    </message>
    <message>
        <source>The lamination output is jammed. Please remove cards and retry.</source>
        <translation>護貝出卡口卡住，請取出卡片後重試。</translation>
    </message>
    <message>
        <source>Lamination module film completed</source>
        <translation>護貝膜已用完</translation>
    </message>
    <message>
        <source>Lamination module film completed. Please replace the film.</source>
        <translation>護貝膜已用完，請更換護貝膜。</translation>
    </message>
    <message>
        <source>Film incompatible with lamination module</source>
        <translation>護貝膜與護貝模組不相容</translation>
    </message>
    <message>
        <source>Film not compatible with lamination module. Please contact your reseller.</source>
        <translation>護貝膜與護貝模組不相容，請聯絡您的經銷商。</translation>
    </message>
    <message>
        <source>No film in lamination module</source>
        <translation>護貝模組中沒有護貝膜</translation>
    </message>
    <message>
        <source>No film in lamination module. Please insert a lamination film.</source>
        <translation>護貝模組中沒有護貝膜，請裝入護貝膜。</translation>
    </message>
    <message>
        <source>Lamination module door open during lamination</source>
        <translation>護貝期間護貝模組門蓋遭開啟</translation>
    </message>
    <message>
        <source>The lamination module door was opened during the lamination process. Please close it and retry.</source>
        <translation>護貝過程中護貝模組門蓋遭開啟，請關閉門蓋後重試。</translation>
    </message>
    <message>
        <source>Lamination module mechanical error</source>
        <translation>護貝模組機械錯誤</translation>
    </message>
    <message>
        <source>A mechanical error has occurred in the lamination module.</source>
        <translation>護貝模組發生機械錯誤。</translation>
    </message>
    <message>
        <source>Lamination module temperature error</source>
        <translation>護貝模組溫度錯誤</translation>
    </message>
    <message>
        <source>The lamination module has encountered a temperature error.</source>
        <translation>護貝模組調整溫度時發生錯誤。請等待溫度調整完成。如果問題仍然存在，請聯絡您的經銷商。</translation>
    </message>
    <message>
        <source>Lamination module film problem</source>
        <translation>護貝膜問題</translation>
    </message>
    <message>
        <source>Lamination module film problem. The film is cut or stuck to the card.</source>
        <translation>護貝膜問題：護貝膜已斷裂或黏在卡片上。</translation>
    </message>
    <message>
        <source>Incompatible parameter</source>
        <translation>參數不相容</translation>
    </message>
    <message>
        <source>This resolution parameter is not compatible with this printer and/or ribbon.</source>
        <translation>此解析度參數與此印表機和/或色帶不相容。</translation>
    </message>
    <message>
        <source>Single-sided printer</source>
        <translation>單面印表機</translation>
    </message>
    <message>
        <source>Your single-sided printer cannot print your dual-sided design.</source>
        <translation>您的單面印表機無法列印雙面設計。</translation>
    </message>
    <message>
        <source>Magnetic encoding option not installed</source>
        <translation>未安裝磁條編碼選配件</translation>
    </message>
    <message>
        <source>To continue printing without magnetic encoding, click on "Retry".</source>
        <translation>若要在不進行磁條編碼的情況下繼續列印，請按一下「重試」。</translation>
    </message>
    <message>
        <source>Regular cleaning required</source>
        <translation>需要定期清潔</translation>
    </message>
    <message>
        <source>Printer cleaning required.</source>
        <translation>印表機需要清潔。</translation>
    </message>
    <message>
        <source>Regular cleaning mandatory</source>
        <translation>必須進行定期清潔</translation>
    </message>
    <message>
        <source>Click on "Cancel" and proceed with cleaning immediately. If you wish to continue anyway, this will void the print head warranty.</source>
        <translation>請按一下「取消」並立即進行清潔。若仍要繼續，列印頭保固將會失效。</translation>
    </message>
    <message>
        <source>Advanced cleaning required</source>
        <translation>需要進階清潔</translation>
    </message>
    <message>
        <source>Printer advanced cleaning is required.</source>
        <translation>印表機需要進行進階清潔。</translation>
    </message>
    <message>
        <source>Regular cleaning mandatory - No card issuance allowed by the system</source>
        <translation>必須進行定期清潔 - 系統不允許發卡</translation>
    </message>
    <message>
        <source>Click on "Cancel" and proceed with cleaning immediately.</source>
        <translation>請按一下「取消」並立即進行清潔。</translation>
    </message>
    <message>
        <source>Cleaning in progress</source>
        <translation>清潔中</translation>
    </message>
    <message>
        <source>Retransfert film close to the end</source>
        <translation>轉印膜即將用完</translation>
    </message>
    <message>
        <source>Retransfert film close to the end. Please arrange for replacement.</source>
        <translation>轉印膜即將用完，請準備更換。</translation>
    </message>
    <message>
        <source>Retransfert film not identified</source>
        <translation>無法識別轉印膜</translation>
    </message>
    <message>
        <source>Retransfer film identification impossible. Please contact your reseller.</source>
        <translation>無法識別轉印膜，請聯絡您的經銷商。</translation>
    </message>
    <message>
        <source>Encoding in progress</source>
        <translation>編碼中</translation>
    </message>
    <message>
        <source>Card feeder almost empty</source>
        <translation>進卡匣卡片即將用完</translation>
    </message>
    <message>
        <source>The card feeder is almost empty, please refill.</source>
        <translation>進卡匣卡片即將用完，請補充卡片。</translation>
    </message>
    <message>
        <source>Printing in progress</source>
        <translation>列印中</translation>
    </message>
    <message>
        <source>Preheating of the printer</source>
        <translation>印表機預熱中</translation>
    </message>
    <message>
        <source>Printer temperature adjustment in progress. Please wait.</source>
        <translation>印表機溫度調整中，請稍候。</translation>
    </message>
    <message>
        <source>Ribbon close to the end</source>
        <translation>色帶即將用完</translation>
    </message>
    <message>
        <source>QVL2_Notifier_RibbonCloseEnd_Text</source>
        <translation>色帶即將用完，請準備更換。</translation>
    </message>
    <message>
        <source>Printer in Standby mode</source>
        <translation>印表機處於待機模式</translation>
    </message>
    <message>
        <source>Printer in sleep mode</source>
        <translation>印表機處於睡眠模式</translation>
    </message>
    <message>
        <source>Press printer's push button.</source>
        <translation>請按下印表機的按鈕。</translation>
    </message>
    <message>
        <source>Ribbon not recognized</source>
        <translation>無法辨識色帶</translation>
    </message>
    <message>
        <source>Your ribbon was not recognised. A manual setting of the ribbon is necessary.</source>
        <translation>無法辨識您的色帶，必須手動設定色帶。</translation>
    </message>
    <message>
        <source>Ribbon identification impossible. Please contact your reseller.</source>
        <translation>無法識別色帶，請聯絡您的經銷商。</translation>
    </message>
    <message>
        <source>Firmware update in progress</source>
        <translation>韌體更新中</translation>
    </message>
    <message>
        <source>Ribbon not valid</source>
        <translation>色帶無效</translation>
    </message>
    <message>
        <source>Ribbon not compatible with your printer. Less than 50 printouts remaining. Please contact your reseller.</source>
        <translation>色帶與您的印表機不相容，剩餘可列印張數不到 50 張。請聯絡您的經銷商。</translation>
    </message>
    <message>
        <source>Retransfert film not valid</source>
        <translation>轉印膜無效</translation>
    </message>
    <message>
        <source>Compatibility problem between retransfert film and printer. Please contact your reseller.</source>
        <translation>轉印膜與印表機之間有相容性問題，請聯絡您的經銷商。</translation>
    </message>
    <message>
        <source>Compatibility problem between retransfert film and printer. Less than 50 printouts remaining. Please contact your reseller.</source>
        <translation>轉印膜與印表機之間有相容性問題，剩餘可列印張數不到 50 張。請聯絡您的經銷商。</translation>
    </message>
    <message>
        <source>Ribbon not compatible with your printer. Please contact your reseller.</source>
        <translation>色帶與您的印表機不相容，請聯絡您的經銷商。</translation>
    </message>
    <message>
        <source>Waiting for card removing</source>
        <translation>等待取出卡片</translation>
    </message>
    <message>
        <source>Please remove the card manually.</source>
        <translation>請以手動方式取出卡片。</translation>
    </message>
    <message>
        <source>Retransfert film end</source>
        <translation>轉印膜已用完</translation>
    </message>
    <message>
        <source>Retransfert film, please replace by a new one.</source>
        <translation>轉印膜已用完，請更換新的轉印膜。</translation>
    </message>
    <message>
        <source>Retransfert film incompatible with this printer model</source>
        <translation>轉印膜與此印表機型號不相容</translation>
    </message>
    <message>
        <source>The retransfert film inserted cannot work with this printer model.</source>
        <translation>裝入的轉印膜無法用於此印表機型號。</translation>
    </message>
    <message>
        <source>Cooling in progress</source>
        <translation>冷卻中</translation>
    </message>
    <message>
        <source>Printer cooling in progress.</source>
        <translation>印表機冷卻中。</translation>
    </message>
    <message>
        <source>Close your printer cover.</source>
        <translation>請關閉印表機上蓋。</translation>
    </message>
    <message>
        <source>Feeder empty</source>
        <translation>進卡匣已空</translation>
    </message>
    <message>
        <source>Please insert cards into the feeder.</source>
        <translation>請將卡片放入進卡匣。</translation>
    </message>
    <message>
        <source>Output hopper Full</source>
        <translation>出卡匣已滿</translation>
    </message>
    <message>
        <source>Please remove all the printed cards from the output hopper to resume printing.</source>
        <translation>請取出出卡匣中所有已列印的卡片，以繼續列印。</translation>
    </message>
    <message>
        <source>No retransfert film</source>
        <translation>沒有轉印膜</translation>
    </message>
    <message>
        <source>Replace the retransfert film.</source>
        <translation>請更換轉印膜。</translation>
    </message>
    <message>
        <source>No ribbon</source>
        <translation>沒有色帶</translation>
    </message>
    <message>
        <source>Replace the ribbon of your printer.</source>
        <translation>請更換印表機的色帶。</translation>
    </message>
    <message>
        <source>Power supply</source>
        <translation>電源供應器</translation>
    </message>
    <message>
        <source>Please use the power supply that has been delivered with the printer in order to not damage the printer and  print quality (24 V voltage).</source>
        <translation>請使用印表機隨附的電源供應器（24 V 電壓），以免損壞印表機或影響列印品質。</translation>
    </message>
    <message>
        <source>Communication locked</source>
        <translation>通訊已鎖定</translation>
    </message>
    <message>
        <source>Printer communication locked.
Please contact your reseller.</source>
        <translation>印表機通訊已鎖定。
請聯絡您的經銷商。</translation>
    </message>
    <message>
        <source>Reject box cover open</source>
        <translation>廢卡匣上蓋開啟</translation>
    </message>
    <message>
        <source>Close your printer reject box cover.</source>
        <translation>請關閉印表機的廢卡匣上蓋。</translation>
    </message>
    <message>
        <source>Reject Box full</source>
        <translation>廢卡匣已滿</translation>
    </message>
    <message>
        <source>Please remove all the cards from the reject hopper to resume printing.</source>
        <translation>請取出廢卡匣中所有卡片，以繼續列印。</translation>
    </message>
    <message>
        <source>Ribbon detected not compatible with Rewrite printing</source>
        <translation>偵測到的色帶與重寫列印不相容</translation>
    </message>
    <message>
        <source>There is a ribbon in the printer that is not compatible with Rewrite printing. Please remove the ribbon from the printer and retry.</source>
        <translation>印表機中的色帶與重寫列印不相容。請從印表機取出色帶後重試。</translation>
    </message>
    <message>
        <source>Ribbon completed</source>
        <translation>色帶已用完</translation>
    </message>
    <message>
        <source>QVL2_Notifier_RibbonCompleted_Text</source>
        <translation>色帶已用完，請裝入新的色帶。</translation>
    </message>
    <message>
        <source>Ribbon incompatible with this printer model</source>
        <translation>色帶與此印表機型號不相容</translation>
    </message>
    <message>
        <source>The ribbon inserted cannot work with this printer model.</source>
        <translation>裝入的色帶無法用於此印表機型號。</translation>
    </message>
    <message>
        <source>Waiting for a card insertion</source>
        <translation>等待放入卡片</translation>
    </message>
    <message>
        <source>Please insert at least one card manually in the manual feeder or in the printer feeder.</source>
        <translation>請以手動方式將至少一張卡片放入手動進卡口或印表機進卡匣。</translation>
    </message>
    <message>
        <source>Retransfert film installed is incompatible with settings</source>
        <translation>裝入的轉印膜與設定不相容</translation>
    </message>
    <message>
        <source>The retransfer film installed does not correspond to the manually defined settings. Printing cannot take place.</source>
        <translation>裝入的轉印膜與手動定義的設定不符，無法列印。</translation>
    </message>
    <message>
        <source>Ribbon installed is incompatible with settings</source>
        <translation>裝入的色帶與設定不相容</translation>
    </message>
    <message>
        <source>The inserted ribbon does not match to the settings defined manually. Printing cannot be perfomed.</source>
        <translation>裝入的色帶與手動定義的設定不符，無法列印。</translation>
    </message>
    <message>
        <source>Magnetic encoding error</source>
        <translation>磁條編碼錯誤</translation>
    </message>
    <message>
        <source>Magnetic encoding failed on this card, please check the cards position in the feeder.</source>
        <translation>此卡片的磁條編碼失敗，請檢查卡片在進卡匣中的位置。</translation>
    </message>
    <message>
        <source>Card ejection error</source>
        <translation>退卡錯誤</translation>
    </message>
    <message>
        <source>Error during manual card ejection (time limit for removing manually the card has expired or card has been ejected into the defined slot: reject box or hopper).</source>
        <translation>手動退卡時發生錯誤（手動取卡的時限已過，或卡片已退至指定的出口：廢卡匣或出卡匣）。</translation>
    </message>
    <message>
        <source>Retransfert film problem</source>
        <translation>轉印膜問題</translation>
    </message>
    <message>
        <source>The retransfert film is cut.</source>
        <translation>轉印膜已斷裂。</translation>
    </message>
    <message>
        <source>Cover open error</source>
        <translation>上蓋開啟錯誤</translation>
    </message>
    <message>
        <source>The cover was opened during the printing. Please close the cover and click on "Retry".</source>
        <translation>列印期間上蓋遭開啟。請關閉上蓋，然後按一下「重試」。</translation>
    </message>
    <message>
        <source>Printing not supported</source>
        <translation>不支援此列印功能</translation>
    </message>
    <message>
        <source>Printing cannot be performed because this function is not supported by the printer.</source>
        <translation>印表機不支援此功能，因此無法列印。</translation>
    </message>
    <message>
        <source>Card feed problem</source>
        <translation>進卡問題</translation>
    </message>
    <message>
        <source>Please check cards presence, position in the card feeder and gauge adjustment.</source>
        <translation>請檢查是否有卡片、卡片在進卡匣中的位置以及厚度規的調整。</translation>
    </message>
    <message>
        <source>Temperature error</source>
        <translation>溫度錯誤</translation>
    </message>
    <message>
        <source>Print head temperature is too high. Please wait until it cools down.</source>
        <translation>列印頭溫度過高，請等待其冷卻。</translation>
    </message>
    <message>
        <source>Invalid format on magnetic encoding.</source>
        <translation>磁條編碼格式無效。</translation>
    </message>
    <message>
        <source>Mechanical error</source>
        <translation>機械錯誤</translation>
    </message>
    <message>
        <source>A mechanical error has occurred.</source>
        <translation>發生機械錯誤。</translation>
    </message>
    <message>
        <source>Card insertion error</source>
        <translation>放入卡片錯誤</translation>
    </message>
    <message>
        <source>The time limit for inserting a card has expired. Printing will be cancelled.</source>
        <translation>放入卡片的時限已過，列印將會取消。</translation>
    </message>
    <message>
        <source>Magnetic track reading error.</source>
        <translation>磁軌讀取錯誤。</translation>
    </message>
    <message>
        <source>Retransfer temperature error</source>
        <translation>轉印溫度錯誤</translation>
    </message>
    <message>
        <source>An error has been encountered during the temperature adjustment process of the retransfer. Please wait for temperature adjustement. If the problem persists, please contact your reseller.</source>
        <translation>轉印溫度調整過程中發生錯誤。請等待溫度調整完成。如果問題仍然存在，請聯絡您的經銷商。</translation>
    </message>
    <message>
        <source>Ribbon problem</source>
        <translation>色帶問題</translation>
    </message>
    <message>
        <source>The ribbon is cut or stuck to the card.</source>
        <translation>色帶已斷裂或黏在卡片上。</translation>
    </message>
    <message>
        <source>Error in the check process after magnetic encoding of the card.</source>
        <translation>卡片磁條編碼後的檢查過程發生錯誤。</translation>
    </message>
    <message>
        <source>Feeder open</source>
        <translation>進卡匣開啟</translation>
    </message>
    <message>
        <source>Please close the printer feeder to resume printing.</source>
        <translation>請關閉印表機進卡匣以繼續列印。</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Laminator_Cleaning_Title</source>
        <translation>需要清潔護貝模組</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Laminator_Cleaning_Msg</source>
        <translation>您的護貝模組需要清潔。</translation>
    </message>
    <message>
        <source>HLMS2_Notifier_RibbonCloseEnd_Text%1</source>
        <translation>色帶即將用完，請準備更換。
按一下%1這裡&lt;/a&gt;，了解為何使用原廠 Holma 色帶很重要。</translation>
    </message>
    <message>
        <source>HLMS2_Notifier_RibbonCompleted_Text%1</source>
        <translation>色帶已用完，請裝入新的色帶。
按一下%1這裡&lt;/a&gt;，了解為何使用原廠 Holma 色帶很重要。</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>%1 firmware version %2 (%3) downloading...</source>
        <translation>正在下載 %1 韌體版本 %2 (%3)...</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>印表機</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>軟體更新</translation>
    </message>
</context>
<context>
    <name>InstallStatusDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>軟體更新</translation>
    </message>
</context>
<context>
    <name>PrinterUpdateDetails</name>
    <message>
        <source>Details</source>
        <translation>詳細資料</translation>
    </message>
    <message>
        <source>LCD firmware:</source>
        <translation>LCD 韌體：</translation>
    </message>
    <message>
        <source>Printer firmware:</source>
        <translation>印表機韌體：</translation>
    </message>
    <message>
        <source>Scanner firmware:</source>
        <translation>掃描器韌體：</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>%1 version %2 downloading...</source>
        <translation>正在下載 %1 版本 %2...</translation>
    </message>
    <message>
        <source>%1 version %2 installing...</source>
        <translation>正在安裝 %1 版本 %2...</translation>
    </message>
    <message>
        <source>%1 firmware version %2 (%3) installing...</source>
        <translation>正在安裝 %1 韌體版本 %2 (%3)...</translation>
    </message>
    <message>
        <source>LCD</source>
        <translation>LCD</translation>
    </message>
    <message>
        <source>LCD resources</source>
        <translation>LCD 圖形資源</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>掃描器</translation>
    </message>
</context>
</TS>
