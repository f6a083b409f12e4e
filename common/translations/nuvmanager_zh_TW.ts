<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>BlackDotThresholdWidget</name>
    <message>
        <source>RGB value: %1</source>
        <translation>RGB 值：%1</translation>
    </message>
</context>
<context>
    <name>CommonTranslate</name>
    <message>
        <source>GEN_Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>GEN_Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>GEN_Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>GEN_Continue</source>
        <translation>繼續</translation>
    </message>
    <message>
        <source>GEN_Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>GEN_Browse</source>
        <translation>瀏覽</translation>
    </message>
    <message>
        <source>GEN_Complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>GEN_Contrast</source>
        <translation>對比</translation>
    </message>
    <message>
        <source>GEN_CustomImage</source>
        <translation>自訂影像</translation>
    </message>
    <message>
        <source>GEN_Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>GEN_InformationLbl</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>GEN_Login</source>
        <translation>登入帳號</translation>
    </message>
    <message>
        <source>GEN_None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>GEN_Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>GEN_OpenFile</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>GEN_Passphrase</source>
        <translation>密碼片語</translation>
    </message>
    <message>
        <source>GEN_Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>GEN_Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>GEN_SaveAs</source>
        <translation>另存新檔</translation>
    </message>
    <message>
        <source>GEN_SaveFile</source>
        <translation>儲存檔案</translation>
    </message>
    <message>
        <source>GEN_Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>GEN_Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>GEN_here</source>
        <translation>這裡</translation>
    </message>
</context>
<context>
    <name>DebugMode</name>
    <message>
        <source>Download</source>
        <translation>下載</translation>
    </message>
    <message>
        <source>Choose directory</source>
        <translation>選擇資料夾</translation>
    </message>
    <message>
        <source>Debug mode was not changed: the service's log level could not be set. It needs administrator rights, which were refused or not given in time.</source>
        <translation>偵錯模式未變更：無法設定服務的記錄層級。此操作需要系統管理員權限，但權限遭拒或未及時授予。</translation>
    </message>
    <message>
        <source>Debug mode</source>
        <translation>偵錯模式</translation>
    </message>
    <message>
        <source>Enable debug mode</source>
        <translation>啟用偵錯模式</translation>
    </message>
</context>
<context>
    <name>EncodingMag</name>
    <message>
        <source>Track 1</source>
        <translation>磁軌 1</translation>
    </message>
    <message>
        <source>Track 2</source>
        <translation>磁軌 2</translation>
    </message>
    <message>
        <source>Track 3</source>
        <translation>磁軌 3</translation>
    </message>
    <message>
        <source>Empty track</source>
        <translation>空白磁軌</translation>
    </message>
    <message>
        <source>Magnetic error</source>
        <translation>磁條錯誤</translation>
    </message>
    <message>
        <source>MAG data error</source>
        <translation>磁條資料錯誤</translation>
    </message>
    <message>
        <source>Encode track(s)</source>
        <translation>編碼磁軌</translation>
    </message>
    <message>
        <source>Clear track(s)</source>
        <translation>清除磁軌</translation>
    </message>
    <message>
        <source>Read track(s)</source>
        <translation>讀取磁軌</translation>
    </message>
    <message>
        <source>Eject card</source>
        <translation>退出卡片</translation>
    </message>
    <message>
        <source>Magnetic Encoding</source>
        <translation>磁條編碼</translation>
    </message>
</context>
<context>
    <name>ErrorMessageWidget</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>軟體更新</translation>
    </message>
    <message>
        <source>Please do not disconnect your printer(s) during update process!</source>
        <translation>更新期間請勿中斷印表機的連線！</translation>
    </message>
    <message>
        <source>%1 version %2 downloading...</source>
        <translation>正在下載 %1 版本 %2...</translation>
    </message>
    <message>
        <source>%1 firmware version %2 (%3) downloading...</source>
        <translation>正在下載 %1 韌體版本 %2 (%3)...</translation>
    </message>
    <message>
        <source>%1 version %2 installing...</source>
        <translation>正在安裝 %1 版本 %2...</translation>
    </message>
    <message>
        <source>%1 firmware version %2 (%3) installing...</source>
        <translation>正在安裝 %1 韌體版本 %2 (%3)...</translation>
    </message>
</context>
<context>
    <name>Globals</name>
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
        <source>Ready</source>
        <translation>就緒</translation>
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
        <translation>QVL2_Notifier_RibbonCloseEnd_Text</translation>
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
        <source>Cover open</source>
        <translation>上蓋開啟</translation>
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
        <translation>QVL2_Notifier_RibbonCompleted_Text</translation>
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
        <translation>正面</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>背面</translation>
    </message>
    <message>
        <source>Differentiate the settings per side (Front / Back)</source>
        <translation>依面區分設定（正面 / 背面）</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsSettingsWidget_Title</source>
        <translation>色彩管理</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsSettings_Title</source>
        <translation>色彩設定</translation>
    </message>
    <message>
        <source>Black settings</source>
        <translation>黑色設定</translation>
    </message>
    <message>
        <source>Monochrome settings</source>
        <translation>單色設定</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_InfoPanel_Text</source>
        <translation>如果您的設計包含帶有黑色元素的相片或影像，建議在相片或影像區域上建立使用合成黑（YMC 色板）列印的自訂區域，以調整並最佳化列印效果（可於「進階設定」中使用）。</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_WarningPanel_Text%1</source>
        <translation>若要使用最新的色彩組態功能，韌體版本必須為 4.0.6.12 或更新版本。
若要更新韌體，請按一下%1。</translation>
    </message>
    <message>
        <source>GEN_here</source>
        <translation>這裡</translation>
    </message>
</context>
<context>
    <name>GraphicalProcessing</name>
    <message>
        <source>Enable automatic card preloading</source>
        <translation>啟用自動預先載入卡片</translation>
    </message>
    <message>
        <source>Print speed optimization</source>
        <translation>列印速度最佳化</translation>
    </message>
    <message>
        <source>Printing mode</source>
        <translation>列印模式</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快速</translation>
    </message>
    <message>
        <source>Optimises card production flow:
- Standard: Good balance between printing time and quality (default setting).
- Fast: Reduced and optimised printing time, but potential impact on printing quality.</source>
        <translation>最佳化製卡流程：
- 標準：兼顧列印時間與品質（預設設定）。
- 快速：縮短並最佳化列印時間，但可能影響列印品質。</translation>
    </message>
    <message>
        <source>Card pre-loading</source>
        <translation>預先載入卡片</translation>
    </message>
    <message>
        <source>Optimises printing time by pre-loading cards in the printer once the previous one is printed.</source>
        <translation>在前一張卡片列印完成後即預先將卡片載入印表機，以縮短列印時間。</translation>
    </message>
    <message>
        <source>Monochrome print speed</source>
        <translation>單色列印速度</translation>
    </message>
    <message>
        <source>Optimises printing time by adjusting print speed (monochrome ribbons only).</source>
        <translation>藉由調整列印速度來縮短列印時間（僅限單色色帶）。</translation>
    </message>
</context>
<context>
    <name>HelpCentralWidget</name>
    <message>
        <source>Lamination module</source>
        <translation>護貝模組</translation>
    </message>
    <message>
        <source>Documentation and videos</source>
        <translation>文件與影片</translation>
    </message>
    <message>
        <source>Product informations</source>
        <translation>產品資訊</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>印表機</translation>
    </message>
    <message>
        <source>Software versions</source>
        <translation>軟體版本</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>聯絡資訊</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>維護</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>清潔</translation>
    </message>
    <message>
        <source>Print head replacement</source>
        <translation>更換列印頭</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTestsTitle</source>
        <translation>印表機測試</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTestsTitle</source>
        <translation>列印測試</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTestsTitle</source>
        <translation>編碼測試</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiagTitle</source>
        <translation>支援與診斷</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterComTitle</source>
        <translation>印表機通訊</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterStatusTitle</source>
        <translation>印表機狀態</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTestsTitle</source>
        <translation>機械測試</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettingsTitle</source>
        <translation>偏移調整</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewerTitle</source>
        <translation>PRN 檔案預覽</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>事件記錄</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_AdvancedToolsToggleLbl</source>
        <translation>顯示進階支援工具</translation>
    </message>
</context>
<context>
    <name>HomePageCentralWidget</name>
    <message>
        <source>Next cleaning in</source>
        <translation>距離下次清潔還有</translation>
    </message>
    <message>
        <source>Total cards printed:</source>
        <translation>已列印卡片總數：</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 張卡片</translation>
    </message>
    <message>
        <source>Lamination module</source>
        <translation>護貝模組</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>色帶</translation>
    </message>
    <message>
        <source>Rewrite configuration enabled</source>
        <translation>已啟用重寫組態</translation>
    </message>
</context>
<context>
    <name>InstallStatusDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>軟體更新</translation>
    </message>
    <message>
        <source>Error(s) occured during update process:</source>
        <translation>更新過程中發生錯誤：</translation>
    </message>
    <message>
        <source>Following components were successfully updated:</source>
        <translation>下列元件已成功更新：</translation>
    </message>
</context>
<context>
    <name>LaminationFilmWidget</name>
    <message>
        <source>Film %1</source>
        <translation>護貝膜 %1</translation>
    </message>
</context>
<context>
    <name>MessageWidget</name>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
</context>
<context>
    <name>NoTransferPage</name>
    <message>
        <source>Front</source>
        <translation>正面</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>背面</translation>
    </message>
</context>
<context>
    <name>NuvCustomAreasWidget</name>
    <message>
        <source>Select card background</source>
        <translation>選擇卡片背景</translation>
    </message>
    <message>
        <source>Images (*.bmp *.png *.jpg *.jpeg)</source>
        <translation>影像 (*.bmp *.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_CreateAreaBtn</source>
        <translation>建立區域</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_CreateTextAreaBtn</source>
        <translation>建立文字區域</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_DeleteAreasBtn</source>
        <translation>刪除區域</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_OrientationBtn</source>
        <translation>翻轉卡片</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_ShowTemplateBtn</source>
        <translation>顯示範本</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_RemoveTemplateBtn</source>
        <translation>移除範本</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_GridToggle</source>
        <translation>顯示格線</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateKAreaBtn</source>
        <translation>建立自訂區域 (K)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateYMCAreaBtn</source>
        <translation>建立自訂區域 (YMC)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateKArea_Tooltip</source>
        <translation>在卡片上繪製的區域會以純黑（K 色板）列印。</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateYMCArea_Tooltip</source>
        <translation>在卡片上繪製的區域會以合成黑（YMC 色板）列印。</translation>
    </message>
</context>
<context>
    <name>NuvProgressWidget</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>OffsetSettingsWidget</name>
    <message>
        <source>Processing in progress, please wait.</source>
        <translation>處理中，請稍候。</translation>
    </message>
    <message>
        <source>Printing in progress, please wait.</source>
        <translation>列印中，請稍候。</translation>
    </message>
    <message>
        <source>Print start position (X):</source>
        <translation>列印起始位置 (X)：</translation>
    </message>
    <message>
        <source>Number of horizontal lines (Nl):</source>
        <translation>水平線數 (Nl)：</translation>
    </message>
    <message>
        <source>Print start position (Y):</source>
        <translation>列印起始位置 (Y)：</translation>
    </message>
    <message>
        <source>Number of vertical lines (Nw):</source>
        <translation>垂直線數 (Nw)：</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_NewValuesBtn</source>
        <translation>設定新值</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_TestCardBtn</source>
        <translation>列印測試卡</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_RestorePreviousValuesBtn</source>
        <translation>還原先前的值</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_RestoreFactoryValuesBtn</source>
        <translation>還原原廠值</translation>
    </message>
</context>
<context>
    <name>OverlayPage</name>
    <message>
        <source>Front</source>
        <translation>正面</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>背面</translation>
    </message>
    <message>
        <source>The current configuration does not allow a complete protection of the card.</source>
        <translation>目前的組態無法完整保護卡片。</translation>
    </message>
    <message>
        <source>The current configuration does not allow a complete protection of the card.
The use of a lamination module is recommended in order to protect the card and prevent any possible damage.</source>
        <translation>目前的組態無法完整保護卡片。
建議使用護貝模組來保護卡片，避免任何可能的損壞。</translation>
    </message>
</context>
<context>
    <name>PrintHeadReplacement</name>
    <message>
        <source>To replace the print head, please follow and complete the following steps:</source>
        <translation>若要更換列印頭，請依序完成下列步驟：</translation>
    </message>
    <message>
        <source>1. Disconnect the printer from the mains.</source>
        <translation>1. 拔除印表機的電源插頭。</translation>
    </message>
    <message>
        <source>2. Note the serial number of the new printhead (number starting with 3 digits such as "123-XXXXX")</source>
        <translation>2. 記下新列印頭的序號（以 3 位數字開頭的號碼，例如「123-XXXXX」）</translation>
    </message>
    <message>
        <source>3. Proceed to the change of the print head%1.</source>
        <translation>3. 更換列印頭%1。</translation>
    </message>
    <message>
        <source> (it is recommended to contact your reseller to perform this operation)</source>
        <translation> （建議聯絡您的經銷商執行此作業）</translation>
    </message>
    <message>
        <source>4. Turn the printer back on.</source>
        <translation>4. 重新開啟印表機電源。</translation>
    </message>
    <message>
        <source>5. Enter the print head serial number and click on "Validate" option.</source>
        <translation>5. 輸入列印頭序號，然後按一下「確認」。</translation>
    </message>
    <message>
        <source>Enter serial number</source>
        <translation>輸入序號</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>6. Please clean your printer:</source>
        <translation>6. 請清潔您的印表機：</translation>
    </message>
    <message>
        <source>Start a regular cleaning</source>
        <translation>開始定期清潔</translation>
    </message>
    <message>
        <source>Start an advanced cleaning</source>
        <translation>開始進階清潔</translation>
    </message>
    <message>
        <source>Warning: in order to maintain the warranty of the print head, a cleaning of the printer is mandatory.</source>
        <translation>警告：為維持列印頭保固，必須清潔印表機。</translation>
    </message>
    <message>
        <source>Periodic cleaning may be sufficient, although advanced cleaning is preferred and recommended.</source>
        <translation>雖然定期清潔可能已足夠，但仍建議優先進行進階清潔。</translation>
    </message>
    <message>
        <source>The printer did not store the kit number and has not been restarted. Check the number and click on "Validate" again.</source>
        <translation>印表機未儲存套件編號，且尚未重新啟動。請檢查編號，然後再按一次「確認」。</translation>
    </message>
    <message>
        <source>Print head replacement</source>
        <translation>更換列印頭</translation>
    </message>
</context>
<context>
    <name>PrinterCommandPrompting</name>
    <message>
        <source>Timeout expired</source>
        <translation>逾時</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>沒有回應</translation>
    </message>
    <message>
        <source>Printer command</source>
        <translation>印表機命令</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>命令：</translation>
    </message>
    <message>
        <source>Execute command</source>
        <translation>執行命令</translation>
    </message>
    <message>
        <source>Response time (seconds)</source>
        <translation>回應時間（秒）</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>回應：</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterCom_RestartLbl</source>
        <translation>重新啟動印表機</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterCom_RestartBtn</source>
        <translation>重新啟動</translation>
    </message>
</context>
<context>
    <name>PrinterDetailsWidget</name>
    <message>
        <source>Dual side (flip over module)</source>
        <translation>雙面（翻轉模組）</translation>
    </message>
    <message>
        <source>LCD</source>
        <translation>LCD</translation>
    </message>
    <message>
        <source>Ethernet connection mode</source>
        <translation>Ethernet 連線模式</translation>
    </message>
    <message>
        <source>WiFi connection mode</source>
        <translation>Wi-Fi 連線模式</translation>
    </message>
    <message>
        <source>Lamination module</source>
        <translation>護貝模組</translation>
    </message>
    <message>
        <source>Magnetic encoder</source>
        <translation>磁條編碼器</translation>
    </message>
    <message>
        <source>Smart encoder</source>
        <translation>智慧卡編碼器</translation>
    </message>
    <message>
        <source>Contactless encoder</source>
        <translation>非接觸式編碼器</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>掃描器</translation>
    </message>
    <message>
        <source>Lisquel</source>
        <translation>Lisquel</translation>
    </message>
    <message>
        <source>Mechanical / Electro mechanical lock</source>
        <translation>機械式 / 機電式鎖</translation>
    </message>
    <message>
        <source>QVL2_Manager_HomePage_PrinterInfo_SoftwareVersion_Lbl</source>
        <translation>軟體版本：</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SoftwareVersions_MinimalInstallation_Lbl</source>
        <translation>最小安裝</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SoftwareVersions_StandardInstallation_Lbl</source>
        <translation>標準安裝</translation>
    </message>
</context>
<context>
    <name>PrinterUpdateDetails</name>
    <message>
        <source>Printer firmware:</source>
        <translation>印表機韌體：</translation>
    </message>
    <message>
        <source>LCD firmware:</source>
        <translation>LCD 韌體：</translation>
    </message>
    <message>
        <source>LCD graphics firmware:</source>
        <translation>LCD 圖形韌體：</translation>
    </message>
    <message>
        <source>Laminator 1 firmware:</source>
        <translation>護貝模組 1 韌體：</translation>
    </message>
    <message>
        <source>Laminator 2 firmware:</source>
        <translation>護貝模組 2 韌體：</translation>
    </message>
    <message>
        <source>Scanner firmware:</source>
        <translation>掃描器韌體：</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細資料</translation>
    </message>
</context>
<context>
    <name>ProfileColorsSettings</name>
    <message>
        <source>Custom profile</source>
        <translation>自訂設定檔</translation>
    </message>
    <message>
        <source>Color Profile %1</source>
        <translation>色彩設定檔 %1</translation>
    </message>
    <message>
        <source>Color profile</source>
        <translation>色彩設定檔</translation>
    </message>
    <message>
        <source>Do not apply</source>
        <translation>不套用</translation>
    </message>
    <message>
        <source>Standard profile (%1)</source>
        <translation>標準設定檔 (%1)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorProfile_AdobeProfileLbl</source>
        <translation>Adobe 設定檔</translation>
    </message>
    <message>
        <source>Load profile</source>
        <translation>載入設定檔</translation>
    </message>
</context>
<context>
    <name>RefusedWriteNotice</name>
    <message>
        <source>The printer did not accept the new value: the value the printer works with is shown again.</source>
        <translation>印表機未接受新的值：已重新顯示印表機目前使用的值。</translation>
    </message>
    <message>
        <source>The print queue did not accept the new value: the value the queue keeps is shown again.</source>
        <translation>列印佇列未接受新值：重新顯示佇列保存的值。</translation>
    </message>
    <message>
        <source>The printer's settings files did not take the new value: the value they keep is shown again.</source>
        <translation>印表機的設定檔未接受新值：重新顯示設定檔保存的值。</translation>
    </message>
</context>
<context>
    <name>RestartPrinterControlWidget</name>
    <message>
        <source>Printer cleaning and print head warranty</source>
        <translation>印表機清潔與列印頭保固</translation>
    </message>
    <message>
        <source>In order to maintain the print head warranty, cleaning of the printer is mandatory (periodic cleaning may be sufficient, although advanced cleaning is recommended).</source>
        <translation>為維持列印頭保固，必須清潔印表機（定期清潔可能已足夠，但建議進行進階清潔）。</translation>
    </message>
    <message>
        <source>An automatic restart of the printer will be performed.</source>
        <translation>印表機將自動重新啟動。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>RetransferFilmWidget</name>
    <message>
        <source>Retransfer</source>
        <translation>轉印</translation>
    </message>
</context>
<context>
    <name>RetransfertPage</name>
    <message>
        <source>Front</source>
        <translation>正面</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>背面</translation>
    </message>
    <message>
        <source>The retransfer temperature value currently defined may reduce the life of the heating roller.
It is recommended not to exceed the value of 12 to extend the life of the heating roller.</source>
        <translation>目前定義的轉印溫度值可能會縮短加熱滾輪的壽命。
建議不要超過 12，以延長加熱滾輪的壽命。</translation>
    </message>
</context>
<context>
    <name>RewritableCardsOptions</name>
    <message>
        <source>Printing mode</source>
        <translation>列印模式</translation>
    </message>
    <message>
        <source>Card type</source>
        <translation>卡片類型</translation>
    </message>
    <message>
        <source>Options for rewritable cards</source>
        <translation>可重寫卡選項</translation>
    </message>
    <message>
        <source>D2T2 printing</source>
        <translation>D2T2 列印</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>重寫</translation>
    </message>
    <message>
        <source>Nuvara rewritable cards (C7342 - Black)</source>
        <translation>Nuvara 可重寫卡 (C7342 - 黑色)</translation>
    </message>
    <message>
        <source>Nuvara rewritable cards (C7341 - Blue)</source>
        <translation>Nuvara 可重寫卡 (C7341 - 藍色)</translation>
    </message>
    <message>
        <source>Custom rewritable cards (Front)</source>
        <translation>自訂可重寫卡（正面）</translation>
    </message>
    <message>
        <source>Custom rewritable cards (Front &amp; Back)</source>
        <translation>自訂可重寫卡（正面與背面）</translation>
    </message>
</context>
<context>
    <name>RewritePage</name>
    <message>
        <source>Front</source>
        <translation>正面</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>背面</translation>
    </message>
    <message>
        <source>Differentiate the settings per side (Front / Back)</source>
        <translation>依面區分設定（正面 / 背面）</translation>
    </message>
</context>
<context>
    <name>RibbonCheckWidget</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Printer configuration incompatible with the requested printing mode!</source>
        <translation>印表機組態與要求的列印模式不相容！</translation>
    </message>
    <message>
        <source>To activate the "D2T2" printing mode, you must insert a ribbon in the printer and insert standard cards (non-rewritable) in the printer feeder. Please check that these conditions are met and try again.</source>
        <translation>若要啟用「D2T2」列印模式，必須在印表機中裝入色帶，並在印表機進卡匣中放入標準卡片（不可重寫）。請確認已符合這些條件，然後再試一次。</translation>
    </message>
    <message>
        <source>To activate the "Rewrite" printing mode, you must remove the ribbon from the printer and insert rewritable cards in the printer feeder. Please check that these conditions are met and try again.</source>
        <translation>若要啟用「重寫」列印模式，必須從印表機取出色帶，並在印表機進卡匣中放入可重寫卡。請確認已符合這些條件，然後再試一次。</translation>
    </message>
</context>
<context>
    <name>SaveMailTo</name>
    <message>
        <source>Save file</source>
        <translation>儲存檔案</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>文字檔 (*.txt)</translation>
    </message>
    <message>
        <source>Save as ...</source>
        <translation>另存新檔...</translation>
    </message>
    <message>
        <source>Send by email</source>
        <translation>以電子郵件傳送</translation>
    </message>
</context>
<context>
    <name>ScannerOptions</name>
    <message>
        <source>Please, select a directory for scanned images storage</source>
        <translation>請選擇儲存掃描影像的資料夾</translation>
    </message>
    <message>
        <source>Scanner options</source>
        <translation>掃描器選項</translation>
    </message>
    <message>
        <source>Scanned images repository</source>
        <translation>掃描影像存放位置</translation>
    </message>
    <message>
        <source>Sides to save</source>
        <translation>要儲存的面</translation>
    </message>
    <message>
        <source>Front / Back</source>
        <translation>正面 / 背面</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>正面</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>背面</translation>
    </message>
</context>
<context>
    <name>TechnicalCardWidget</name>
    <message>
        <source>Technical test card printing</source>
        <translation>列印技術測試卡</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Technical test cards are used to print and check technical information about the printer and printouts (serial number, firmware version, cleaning information, offset, etc.).</source>
        <translation>技術測試卡用於列印並檢查印表機及列印成品的技術資訊（序號、韌體版本、清潔資訊、偏移等）。</translation>
    </message>
    <message>
        <source>The test card was not printed</source>
        <translation>未列印測試卡</translation>
    </message>
    <message>
        <source>The printer did not print the technical test card. Check the printer, then try again.</source>
        <translation>印表機未列印技術測試卡。請檢查印表機，然後再試一次。</translation>
    </message>
</context>
<context>
    <name>UVEffectWidget</name>
    <message>
        <source>Select an image or bitmap</source>
        <translation>選擇影像或點陣圖</translation>
    </message>
    <message>
        <source>Globe</source>
        <translation>地球</translation>
    </message>
    <message>
        <source>Security 1</source>
        <translation>安全 1</translation>
    </message>
    <message>
        <source>Security 2</source>
        <translation>安全 2</translation>
    </message>
    <message>
        <source>Government</source>
        <translation>政府</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>教育</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>醫療</translation>
    </message>
    <message>
        <source>Custom image</source>
        <translation>自訂影像</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>UV effect to apply</source>
        <translation>要套用的 UV 效果</translation>
    </message>
    <message>
        <source>Algorithm to apply for a better UV effect</source>
        <translation>用於提升 UV 效果的演算法</translation>
    </message>
    <message>
        <source>Apply UV effect to both overlays panels (more intense UV effect)</source>
        <translation>在兩個保護層色板上套用 UV 效果（UV 效果更強）</translation>
    </message>
    <message>
        <source>Invert image</source>
        <translation>反轉影像</translation>
    </message>
    <message>
        <source>Apply a 180° rotation to the image</source>
        <translation>將影像旋轉 180°</translation>
    </message>
    <message>
        <source>Spared areas</source>
        <translation>排除區域</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Magnetic band</source>
        <translation>磁條</translation>
    </message>
    <message>
        <source>Smart card (AFNOR)</source>
        <translation>智慧卡 (AFNOR)</translation>
    </message>
    <message>
        <source>Smart card (ISO)</source>
        <translation>智慧卡 (ISO)</translation>
    </message>
    <message>
        <source>Custom areas</source>
        <translation>自訂區域</translation>
    </message>
</context>
<context>
    <name>UVOptions</name>
    <message>
        <source>Select an image or bitmap</source>
        <translation>選擇影像或點陣圖</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsWidget_Title</source>
        <translation>UV 列印選項</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsComboBox_Lbl</source>
        <translation>要在卡片上套用的 UV 列印</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsNoUV</source>
        <translation>無 UV</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptions_CustomTextAreas_Lbl</source>
        <translation>自訂文字方塊</translation>
    </message>
    <message>
        <source>QVL2_ImageOptions_InvertImage_Lbl</source>
        <translation>反轉影像</translation>
    </message>
    <message>
        <source>QVL2_ImageOptions_RotationImage_Lbl</source>
        <translation>將影像旋轉 180°</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsFluo_Lbl</source>
        <translation>螢光 (F)</translation>
    </message>
</context>
<context>
    <name>UvPage</name>
    <message>
        <source>Front</source>
        <translation>正面</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>背面</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisation_PanelInfo</source>
        <translation>除非將 UV 元素放在卡片上未列印彩色的部分，否則 UV 效果會大幅降低。為獲得最佳 UV 列印效果，建議使用 2 層獨立的轉印膜（其中 1 層轉印膜專用於 F 色板列印）。</translation>
    </message>
</context>
<context>
    <name>ParamsWidget</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_RefreshSettings</source>
        <translation>重新整理設定 (F5)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettingsBtn</source>
        <translation>匯入設定</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ExportSettingsBtn</source>
        <translation>匯出設定</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_SyncPrinterSettingsBtn</source>
        <translation>將設定同步至印表機</translation>
    </message>
</context>
<context>
    <name>SettingsCentralWidget</name>
    <message>
        <source>No transfer areas</source>
        <translation>不轉印區域</translation>
    </message>
    <message>
        <source>Retransfert</source>
        <translation>轉印</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_Tooltip</source>
        <translation>設定管理</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_GraphicalTestCard_Tooltip</source>
        <translation>列印圖形測試卡</translation>
    </message>
</context>
<context>
    <name>WarnDialogWidget</name>
    <message>
        <source>This action will reset the printer settings to the default values ​​(factory settings). Do you want to continue?</source>
        <translation>此動作會將 %1 的設定（印表機驅動程式設定、使用者偏好設定）重設為預設值。是否要繼續？

請注意，如果印表機處於離線狀態，設定只會部分還原！</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalWarningTitle</source>
        <translation>軟體版本不同</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalWarningText</source>
        <translation>要匯入的檔案是以不同的軟體版本產生，因此可能會修改或變更您目前的組態。
是否要繼續匯入？</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalConfirmBtn</source>
        <translation>匯入</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalTitle</source>
        <translation>要匯入設定嗎？</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalText</source>
        <translation>此動作會匯入所選檔案的內容，以更新印表機驅動程式設定。是否要繼續？</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_SyncPrinterSettings_ModalTitle</source>
        <translation>要將設定同步至印表機嗎？</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_SyncPrinterSettings_ModalText</source>
        <translation>此動作會將目前的驅動程式設定同步至印表機。是否要繼續？</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_SyncPrinterSettings_ModalConfirmBtn</source>
        <translation>同步</translation>
    </message>
</context>
<context>
    <name>UserPreferencesWidget</name>
    <message>
        <source>QVL2_Manager_Tutorial_Home_StartBtn</source>
        <translation>開始教學</translation>
    </message>
</context>
<context>
    <name>ColorPresets</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_Title</source>
        <translation>建立自訂色彩組態</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_CfgName</source>
        <translation>組態名稱</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_CheckName</source>
        <translation>已有相同名稱的組態！</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_DeleteModal_Title</source>
        <translation>刪除色彩組態</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModalMax_Title</source>
        <translation>已達數量上限！</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModalMax_Msg</source>
        <translation>自訂組態數量已達上限（最多 10 個組態）。</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Selection</source>
        <translation>選擇色彩組態</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Help</source>
        <translation>色彩組態說明</translation>
    </message>
    <message>
        <source>The color configuration was not applied</source>
        <translation>未套用色彩組態</translation>
    </message>
    <message>
        <source>The printer did not take the settings of this color configuration: it may be printing, in use by another program or offline. The color configuration it had is shown again; try again once the printer is ready.</source>
        <translation>印表機未採用此色彩組態的設定：印表機可能正在列印、正由其他程式使用或處於離線狀態。已重新顯示印表機原有的色彩組態；請在印表機就緒後再試一次。</translation>
    </message>
    <message>
        <source>The settings of this printer could not be opened: check that its print queue still exists, then try again.</source>
        <translation>無法開啟此印表機的設定：請確認其列印佇列仍然存在，然後再試一次。</translation>
    </message>
</context>
<context>
    <name>AddCustomPresetModal</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_Note%1</source>
        <translation>&lt;b&gt;&lt;font color="#005592"&gt;注意&lt;/font&gt;&lt;/b&gt;：自訂組態預設會繼承 &lt;i&gt;%1&lt;/i&gt; 組態的設定。</translation>
    </message>
</context>
<context>
    <name>DeleteCustomPresetModal</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_DeleteModal_Text%1</source>
        <translation>確定要刪除色彩組態 %1 嗎？</translation>
    </message>
</context>
<context>
    <name>BlackAdjustment</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_BlackThresholdLbl</source>
        <translation>黑色元素以純黑（K 色板）列印的臨界值</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_BlackThreshold_Tooltip</source>
        <translation>影像中高於臨界值的黑點會以純黑（K 色板）列印，低於臨界值的黑點則以合成黑（YMC 色板）列印，藉此調整黑色列印的深度。</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateKAreaBtn</source>
        <translation>建立自訂區域 (K)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateYMCAreaBtn</source>
        <translation>建立自訂區域 (YMC)</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_CreateAreaBtn</source>
        <translation>建立區域</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_CreateTextAreaBtn</source>
        <translation>建立文字區域</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_DeleteAreasBtn</source>
        <translation>刪除區域</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_OrientationBtn</source>
        <translation>翻轉卡片</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_ShowTemplateBtn</source>
        <translation>顯示範本</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_RemoveTemplateBtn</source>
        <translation>移除範本</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_GridToggle</source>
        <translation>顯示格線</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateKArea_Tooltip</source>
        <translation>在卡片上繪製的區域會以純黑（K 色板）列印。</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateYMCArea_Tooltip</source>
        <translation>在卡片上繪製的區域會以合成黑（YMC 色板）列印。</translation>
    </message>
</context>
<context>
    <name>CleaningWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_Cleaning_AlertCheckbox_Lbl</source>
        <translation>啟用清潔警告，每</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_Cleaning_AlertCards_Lbl</source>
        <translation>張卡片</translation>
    </message>
</context>
<context>
    <name>StatusWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterStatus_ConfigurationLbl</source>
        <translation>組態</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterStatus_WarningLbl</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterStatus_ErrorsLbl</source>
        <translation>錯誤</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Clear</source>
        <translation>轉印膜</translation>
    </message>
    <message>
        <source>Clear not detected</source>
        <translation>未偵測到轉印膜</translation>
    </message>
</context>
<context>
    <name>RetransferFilmProductInfo</name>
    <message>
        <source>Clear</source>
        <translation>轉印膜</translation>
    </message>
</context>
<context>
    <name>PrinterProductInfoWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_ProductInfo_Printer_PrinterOptionsTitle</source>
        <translation>印表機選配件</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_ProductInfo_Printer_PrinterOptions_LCDWizardBtn</source>
        <translation>啟動校正精靈</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_ProductInfo_Printer_PrinterOptions_MagWizardBtn</source>
        <translation>啟動安裝 / 校正精靈</translation>
    </message>
</context>
<context>
    <name>TutorialMessageWidget</name>
    <message>
        <source>QVL2_Manager_Tutorial_Home_WelcomeLbl%1%2</source>
        <translation>探索 %1 驅動程式的主要功能，依您的需求設定 %2 卡片印表機與列印偏好設定。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_PrinterStatusLbl%1</source>
        <translation>隨時查看 %1 卡片印表機的狀態</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_RibbonCapacityLbl</source>
        <translation>查看色帶的剩餘容量，確保列印服務不中斷</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_CleaningShortcutLbl</source>
        <translation>透過此捷徑取得更多清潔週期相關資訊，例如協助您完成清潔過程的逐步精靈</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_PrinterInfoShortcutLbl%1</source>
        <translation>查看 %1 卡片印表機的所有重要資訊及已安裝的選配件</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PrinterSettings_MenuTransistionLbl</source>
        <translation>探索設定功能表</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PrinterSettings_OverviewLbl</source>
        <translation>查看所有設定，依您的需求設定卡片印表機與列印偏好設定。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PrinterSettings_ColorProfileLbl</source>
        <translation>例如，利用色彩設定檔，讓列印效果盡可能接近您的設計</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PrinterSettings_ColorCfgLbl</source>
        <translation>例如，利用色彩組態，讓列印效果盡可能接近您的設計</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Maintenance_MenuTransistionLbl</source>
        <translation>需要協助嗎？
請查看「協助與維護」功能表！</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Maintenance_OverviewLbl%1</source>
        <translation>您可以在這裡找到專屬內容、影片及維護精靈，協助您使用 %1 卡片印表機</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PopUpLbl%1</source>
        <translation>最後，透過通知（更新、列印期間的警示等）隨時掌握最新資訊，充分發揮 %1 卡片印表機的效能。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_EndModalLbl%1%2</source>
        <translation>希望本教學對您有所幫助。

您隨時可以在 %1 的「使用者偏好設定」區段中找到本教學。

若要快速存取 %2，請按一下系統匣中的圖示，開啟驅動程式介面並使用所有功能。</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Tutorial_Step1</source>
        <translation>現已提供新的色彩組態，讓色彩效果盡可能符合您的期望，並滿足各種列印需求。</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Tutorial_Step2</source>
        <translation>您也可以建立自訂組態，以因應更特定的色彩效果需求，並配合卡片上要列印的元素。</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Tutorial_Step3</source>
        <translation>如對色彩組態的用途與功能有任何疑問，可透過此連結查閱說明區段。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_WelcomeTitle</source>
        <translation>歡迎使用！</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_EndModalTitle</source>
        <translation>感謝您完成本教學！</translation>
    </message>
    <message>
        <source>GEN_Start</source>
        <translation>開始使用</translation>
    </message>
    <message>
        <source>GEN_Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>GEN_Complete</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>TutorialWarnMessageWidget</name>
    <message>
        <source>QVL2_Manager_Tutorial_ExitTitle</source>
        <translation>您要離開了嗎？</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_ExitLbl%1</source>
        <translation>別擔心，您隨時可以在 %1 的「使用者偏好設定」區段中找到本教學。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_NonOperatingPrinterTitle</source>
        <translation>請檢查卡片印表機的狀態！</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_NonOperatingPrinterLbl%1</source>
        <translation>若要繼續本教學，請確認 %1 卡片印表機已連線、已安裝色帶，且進卡匣中已放入卡片。</translation>
    </message>
    <message>
        <source>GEN_Exit</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>GEN_Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>GEN_Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>GEN_Continue</source>
        <translation>繼續</translation>
    </message>
</context>
<context>
    <name>GenericToolPane</name>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>Rewritable card erase</source>
        <translation>抹除可重寫卡</translation>
    </message>
    <message>
        <source>Erase rewritable cards.</source>
        <translation>抹除可重寫卡。</translation>
    </message>
    <message>
        <source>Laminate only</source>
        <translation>僅護貝</translation>
    </message>
    <message>
        <source>Laminate cards without printing them.</source>
        <translation>護貝卡片但不列印。</translation>
    </message>
    <message>
        <source>Scan only</source>
        <translation>僅掃描</translation>
    </message>
    <message>
        <source>Scan cards without printing them.</source>
        <translation>掃描卡片但不列印。</translation>
    </message>
    <message>
        <source>Holographic printing</source>
        <translation>全像列印</translation>
    </message>
    <message>
        <source>Print the holographic patterns of a holographic ribbon.</source>
        <translation>列印全像色帶的全像圖案。</translation>
    </message>
</context>
<context>
    <name>GraphicalCardWidget</name>
    <message>
        <source>Choice of template to print</source>
        <translation>選擇要列印的範本</translation>
    </message>
    <message>
        <source>Please select a card template to print:</source>
        <translation>請選擇要列印的卡片範本：</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>The test card was not printed</source>
        <translation>未列印測試卡</translation>
    </message>
    <message>
        <source>The printer's queue did not take the test card. Check that the printer is connected, then try again.</source>
        <translation>印表機佇列未接收測試卡。請確認印表機已連接，然後再試一次。</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionInfo</name>
    <message>
        <source>QVL2_Manager_Maintenance_SoftwareVersions_MinimalInstallation_Lbl</source>
        <translation>最小安裝</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SoftwareVersions_StandardInstallation_Lbl</source>
        <translation>標準安裝</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_ProductInfo_SoftwareVersions_LicenseDetails_Lbl</source>
        <translation>授權詳細資料</translation>
    </message>
</context>
<context>
    <name>GenericHelpPage</name>
    <message>
        <source>Product informations</source>
        <translation>產品資訊</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsPage</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_InformationPanelText</source>
        <translation>測試期間，馬達與感測器應會啟動並發出聲音，表示運作正常。</translation>
    </message>
</context>
<context>
    <name>OffsetSettingsPage</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_WarningLbl</source>
        <translation>請先調整列印起始位置值 (X/Y)，再調整線數值 (NL/NW)。值過低或過高可能會造成色帶斷裂問題（1 mm = 11.8 點）。</translation>
    </message>
</context>
<context>
    <name>GenericWizardWidget</name>
    <message>
        <source>Exit the wizard</source>
        <translation>結束精靈</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>ExitWizardDialogWidget</name>
    <message>
        <source>Do you really want to leave the wizard?</source>
        <translation>確定要離開精靈嗎？</translation>
    </message>
    <message>
        <source>Please note that if you exit the wizard, you may have to start all the steps from the beginning. It is recommended that you complete the wizard before exiting.</source>
        <translation>請注意，如果結束精靈，您可能必須從頭開始所有步驟。建議您先完成精靈再結束。</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Continue the wizard</source>
        <translation>繼續精靈</translation>
    </message>
</context>
<context>
    <name>ImageModal</name>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateWizard</name>
    <message>
        <source>Printer firmware update wizard</source>
        <translation>印表機韌體更新精靈</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to update the printer firmware</source>
        <translation>此精靈將逐步協助您更新印表機韌體</translation>
    </message>
    <message>
        <source>LCD firmware update wizard</source>
        <translation>LCD 韌體更新精靈</translation>
    </message>
    <message>
        <source>LCD graphical resources update wizard</source>
        <translation>LCD 圖形資源更新精靈</translation>
    </message>
    <message>
        <source>Lamination module firmware update wizard</source>
        <translation>護貝模組韌體更新精靈</translation>
    </message>
</context>
<context>
    <name>PreparePrinter</name>
    <message>
        <source>Preparing the printer</source>
        <translation>準備印表機</translation>
    </message>
    <message>
        <source>Make sure that the printer is switched on before starting this wizard.</source>
        <translation>啟動此精靈前，請確認印表機電源已開啟。</translation>
    </message>
    <message>
        <source>Do not disconnect the USB or power cable from the printer during the operation</source>
        <translation>作業期間請勿拔除印表機的 USB 線或電源線</translation>
    </message>
</context>
<context>
    <name>PrepareLaminator</name>
    <message>
        <source>Preparing the lamination module</source>
        <translation>準備護貝模組</translation>
    </message>
    <message>
        <source>Make sure that the printer and lamination module(s) are switched on.</source>
        <translation>請確認印表機與護貝模組電源已開啟。</translation>
    </message>
    <message>
        <source>Do not disconnect the power cable from the printer and lamination module(s) during the update.</source>
        <translation>更新期間請勿拔除印表機與護貝模組的電源線。</translation>
    </message>
</context>
<context>
    <name>UpdateFirmware</name>
    <message>
        <source>Update firmware</source>
        <translation>更新韌體</translation>
    </message>
    <message>
        <source>1.a If you already have the latest version, you can skip this step, otherwise you can download it from </source>
        <translation>1.a 如果您已有最新版本，可以略過此步驟，否則可以從下列位置下載： </translation>
    </message>
    <message>
        <source>here</source>
        <translation>這裡</translation>
    </message>
    <message>
        <source>1.b Once the download is finished, please unzip the file.</source>
        <translation>1.b 下載完成後，請解壓縮檔案。</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>This operation may take several minutes. Once completed, the printer will automatically restart.</source>
        <translation>此作業可能需要數分鐘。完成後，印表機將自動重新啟動。</translation>
    </message>
    <message>
        <source>Click on 'Finish' to close this wizard.</source>
        <translation>按一下「完成」以關閉此精靈。</translation>
    </message>
    <message>
        <source>Current firmware version:</source>
        <translation>目前的韌體版本：</translation>
    </message>
    <message>
        <source>The firmware version to be updated must be more recent than the current version</source>
        <translation>要更新的韌體版本必須比目前版本更新</translation>
    </message>
    <message>
        <source>The selected firmware file has a version older than the current version</source>
        <translation>所選韌體檔案的版本比目前版本舊</translation>
    </message>
    <message>
        <source>The selected firmware file is incompatible with the printer</source>
        <translation>所選韌體檔案與印表機不相容</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file int the target directory (.firm).</source>
        <translation>按一下「瀏覽」，然後在目標資料夾中選擇韌體檔案 (.firm)。</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file int the target directory (.lcdfirm).</source>
        <translation>按一下「瀏覽」，然後在目標資料夾中選擇韌體檔案 (.lcdfirm)。</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file int the target directory (.lcdbmp).</source>
        <translation>按一下「瀏覽」，然後在目標資料夾中選擇韌體檔案 (.lcdbmp)。</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file int the target directory (.lamfirm).</source>
        <translation>按一下「瀏覽」，然後在目標資料夾中選擇韌體檔案 (.lamfirm)。</translation>
    </message>
    <message>
        <source>Printer firmware succefully updated</source>
        <translation>印表機韌體已成功更新</translation>
    </message>
    <message>
        <source>LCD firmware succefully updated</source>
        <translation>LCD 韌體已成功更新</translation>
    </message>
    <message>
        <source>Lamination module(s) firmware succefully updated</source>
        <translation>護貝模組韌體已成功更新</translation>
    </message>
</context>
<context>
    <name>ScanFwUpdateWizard</name>
    <message>
        <source>Scanner firmware update wizard</source>
        <translation>掃描器韌體更新精靈</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to update the scanner firmware</source>
        <translation>此精靈將逐步協助您更新掃描器韌體</translation>
    </message>
</context>
<context>
    <name>ScanFwUpdateStep</name>
    <message>
        <source>Update firmware</source>
        <translation>更新韌體</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file in the target directory (*.%1).</source>
        <translation>按一下「瀏覽」，然後在目標資料夾中選擇韌體檔案 (*.%1)。</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>This operation may take several minutes.</source>
        <translation>此作業可能需要數分鐘。</translation>
    </message>
    <message>
        <source>Scanner firmware successfully updated</source>
        <translation>掃描器韌體已成功更新</translation>
    </message>
    <message>
        <source>Click 'Finish' to close this wizard</source>
        <translation>按一下「完成」以關閉此精靈</translation>
    </message>
    <message>
        <source>Your current version: </source>
        <translation>您目前的版本： </translation>
    </message>
    <message>
        <source>Firmware files (*.%1)</source>
        <translation>韌體檔案 (*.%1)</translation>
    </message>
</context>
<context>
    <name>LCDCalibrationWizard</name>
    <message>
        <source>Welcome to the LCD calibration wizard</source>
        <translation>歡迎使用 LCD 校正精靈</translation>
    </message>
</context>
<context>
    <name>LCDCalibFinishStep</name>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Please proceed with calibration on the LCD screen</source>
        <translation>請在 LCD 螢幕上進行校正</translation>
    </message>
</context>
<context>
    <name>MagneticEncodInstall</name>
    <message>
        <source>Magnetic encoding module installation wizard</source>
        <translation>磁條編碼模組精靈</translation>
    </message>
</context>
<context>
    <name>OperationTypeSelection</name>
    <message>
        <source>Operation type</source>
        <translation>作業類型</translation>
    </message>
    <message>
        <source>Please select the type of operation to be performed</source>
        <translation>請選擇要執行的作業類型</translation>
    </message>
    <message>
        <source>Installation of a magnetic encoding module</source>
        <translation>安裝磁條編碼模組</translation>
    </message>
    <message>
        <source>Calibration of a magnetic encoding module</source>
        <translation>校正磁條編碼模組</translation>
    </message>
</context>
<context>
    <name>PreparePrinterOff</name>
    <message>
        <source>Preparing the printer</source>
        <translation>準備印表機</translation>
    </message>
    <message>
        <source>Make sure the printer is switched off then unplug the power cable</source>
        <translation>請確認印表機電源已關閉，然後拔除電源線</translation>
    </message>
    <message>
        <source>Before performing this wizard, please make sure that you have the magnetic station installation kit (including the magnetic encoder module, the flywheel and the magnetic module adjustment card) as well as a screwdriver to screw in the magnetic encoder module.</source>
        <translation>執行此精靈前，請確認您備有磁條站安裝套件（包括磁條編碼器模組、飛輪及磁條模組調整卡），以及用來鎖上磁條編碼器模組的螺絲起子。</translation>
    </message>
</context>
<context>
    <name>MagEncoderInstalation</name>
    <message>
        <source>Installation of the encoder</source>
        <translation>安裝編碼器</translation>
    </message>
    <message>
        <source>Open the feeder, then press the slot to open the printer side panel.</source>
        <translation>打開進卡匣，然後按壓凹槽以打開印表機側板。</translation>
    </message>
    <message>
        <source>Remove the 2 gears in front of the magnetic station.</source>
        <translation>取下磁條站前方的 2 個齒輪。</translation>
    </message>
    <message>
        <source>Insert the encoder and screw it to the frame.</source>
        <translation>裝入編碼器並用螺絲固定在機架上。</translation>
    </message>
    <message>
        <source>Open the printer cover and remove the ribbon.</source>
        <translation>打開印表機上蓋並取出色帶。</translation>
    </message>
    <message>
        <source>Open the printer cover.</source>
        <translation>打開印表機上蓋。</translation>
    </message>
    <message>
        <source>Open the side panel of the printer.
Insert the encoder and screw it to the frame.
Replace the side panel.</source>
        <translation>打開印表機側板。
裝入編碼器並用螺絲固定在機架上。
裝回側板。</translation>
    </message>
</context>
<context>
    <name>FlywheelInstalation</name>
    <message>
        <source>Installation of the flywheel</source>
        <translation>安裝飛輪</translation>
    </message>
    <message>
        <source>Insert the 2 gears in front of the magnetic station.</source>
        <translation>裝入磁條站前方的 2 個齒輪。</translation>
    </message>
    <message>
        <source>Remove the paper protector from the wheel and install it on the smallest of the 2 gears, then close the printer side panel.</source>
        <translation>撕下飛輪上的保護紙，將飛輪安裝在 2 個齒輪中較小的那一個上，然後關閉印表機側板。</translation>
    </message>
    <message>
        <source>1. Open the left side panel of the printer.</source>
        <translation>1. 打開印表機左側板。</translation>
    </message>
    <message>
        <source>2. Remove the paper protector from the wheel.</source>
        <translation>2. 撕下飛輪上的保護紙。</translation>
    </message>
    <message>
        <source>3. Put it in place ensuring good adhesion to the gear train.</source>
        <translation>3. 將其裝回定位，確保與齒輪組緊密貼合。</translation>
    </message>
    <message>
        <source>4. Close the side panel of the printer.</source>
        <translation>4. 關閉印表機側板。</translation>
    </message>
</context>
<context>
    <name>ConnectPrinter</name>
    <message>
        <source>Connecting the printer</source>
        <translation>連接印表機</translation>
    </message>
    <message>
        <source>Plug in the main cables. The printer restarts.</source>
        <translation>插上主要連接線，印表機會重新啟動。</translation>
    </message>
    <message>
        <source>Replace the ribbon.</source>
        <translation>裝回色帶。</translation>
    </message>
</context>
<context>
    <name>RemoveCards</name>
    <message>
        <source>Removing the cards</source>
        <translation>取出卡片</translation>
    </message>
    <message>
        <source>1. Check that yout printer is ready.</source>
        <translation>1. 請確認印表機已就緒。</translation>
    </message>
    <message>
        <source>2. Remove all cards from the feeder.</source>
        <translation>2. 取出進卡匣中的所有卡片。</translation>
    </message>
</context>
<context>
    <name>AdjustingMagEncoder</name>
    <message>
        <source>Adjusting magnetic encoder</source>
        <translation>調整磁條編碼器</translation>
    </message>
    <message>
        <source>1. Retrieve the magnetic adjustment card supplied with the encoder.</source>
        <translation>1. 取出編碼器隨附的磁條調整卡。</translation>
    </message>
    <message>
        <source>2. Place it in the manual feeder, paying attention to the direction of insertion of the card.</source>
        <translation>2. 將其放入手動進卡口，並注意卡片的插入方向。</translation>
    </message>
    <message>
        <source>2. Place it in the feeder, paying attention to the direction of insertion of the card.</source>
        <translation>2. 將其放入進卡匣，並注意卡片的插入方向。</translation>
    </message>
    <message>
        <source>The encoder is correctly installed.</source>
        <translation>編碼器已正確安裝。</translation>
    </message>
    <message>
        <source>Remove the ribbon from the printer and close the cover</source>
        <translation>從印表機取出色帶並關閉上蓋</translation>
    </message>
</context>
<context>
    <name>AdvancedCleaningWizard</name>
    <message>
        <source>Advanced cleaning</source>
        <translation>進階清潔</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to perform an advanced cleaning of the printer</source>
        <translation>此精靈將逐步協助您進行印表機的進階清潔</translation>
    </message>
</context>
<context>
    <name>RegularCleaningWizard</name>
    <message>
        <source>Regular Cleaning</source>
        <translation>定期清潔</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to perform a regular cleaning of the printer</source>
        <translation>此精靈將逐步協助您進行印表機的定期清潔</translation>
    </message>
</context>
<context>
    <name>PreRequestes</name>
    <message>
        <source>Prerequisites</source>
        <translation>必要條件</translation>
    </message>
    <message>
        <source>Please prepare either a pen provided by Nuvara</source>
        <translation>請準備 Nuvara 提供的清潔筆</translation>
    </message>
    <message>
        <source>Or a swab provided by Nuvara</source>
        <translation>或 Nuvara 提供的棉棒</translation>
    </message>
    <message>
        <source>Take the Nuvara Kelvaro 'T' shaped cleaning card</source>
        <translation>取出 Nuvara Kelvaro T 形清潔卡</translation>
    </message>
    <message>
        <source>Get the Nuvara Kelvaro adhesive cleaning card.</source>
        <translation>取出 Nuvara Kelvaro 黏性清潔卡。</translation>
    </message>
    <message>
        <source>Regular cleaning is a guarantee for optimal printing quality and protects the warranty of the printer.
Make sure you always use Nuvara Kelvaro cleaning materials.</source>
        <translation>定期清潔可確保最佳列印品質，並維持印表機的保固。
請務必使用 Nuvara Kelvaro 清潔用品。</translation>
    </message>
    <message>
        <source>Advanced cleaning is required to fully clean all transport rollers.
Make sure you always use Nuvara Kelvaro cleaning materials.</source>
        <translation>必須進行進階清潔，才能徹底清潔所有傳送滾輪。
請務必使用 Nuvara Kelvaro 清潔用品。</translation>
    </message>
</context>
<context>
    <name>PrepareForCleaning</name>
    <message>
        <source>Preparing printer for cleaning</source>
        <translation>準備清潔印表機</translation>
    </message>
    <message>
        <source>Remove all cards from the feeder</source>
        <translation>取出進卡匣中的所有卡片</translation>
    </message>
    <message>
        <source>Remove the ribbon from the printer and close the cover</source>
        <translation>從印表機取出色帶並關閉上蓋</translation>
    </message>
    <message>
        <source>Adjust the card thickness gauge to the maximum position</source>
        <translation>將卡片厚度規調整至最大位置</translation>
    </message>
</context>
<context>
    <name>TShapedCardCleaning</name>
    <message>
        <source>'T'-shaped cleaning card</source>
        <translation>T 形清潔卡</translation>
    </message>
    <message>
        <source>Take the Nuvara Kelvaro 'T' shaped cleaning card</source>
        <translation>取出 Nuvara Kelvaro T 形清潔卡</translation>
    </message>
    <message>
        <source>Insert the card as indicated and the cleaning will start automatically</source>
        <translation>依指示插入卡片，清潔將自動開始</translation>
    </message>
    <message>
        <source>The first stage of the advanced cleaning process has been successfully completed.</source>
        <translation>進階清潔的第一階段已成功完成。</translation>
    </message>
    <message>
        <source>Remove the 'T' shaped card from the printer and click on 'Next'.</source>
        <translation>從印表機取出 T 形清潔卡，然後按一下「下一步」。</translation>
    </message>
</context>
<context>
    <name>AdhesiveCardCleaning</name>
    <message>
        <source>Adhesive cleaning card</source>
        <translation>黏性清潔卡</translation>
    </message>
    <message>
        <source>Do not use a pre-impregnated card.</source>
        <translation>請勿使用預浸式清潔卡。</translation>
    </message>
    <message>
        <source>Get the Nuvara Kelvaro adhesive cleaning card.</source>
        <translation>取出 Nuvara Kelvaro 黏性清潔卡。</translation>
    </message>
    <message>
        <source>Remove the protective film from the adhesive surface of the card.</source>
        <translation>撕下卡片黏性表面的保護膜。</translation>
    </message>
    <message>
        <source>Click on "Next" then insert the card into the printer's front slot insertion to start cleaning automatically.</source>
        <translation>按一下「下一步」，然後將卡片插入印表機前方的插卡口，清潔將自動開始。</translation>
    </message>
    <message>
        <source>Insert the card and the cleaning will start automatically.</source>
        <translation>插入卡片，清潔將自動開始。</translation>
    </message>
    <message>
        <source>Remove the adhesive card from the printer.</source>
        <translation>從印表機取出黏性清潔卡。</translation>
    </message>
</context>
<context>
    <name>PrintHeadCleaning</name>
    <message>
        <source>Print head cleaning</source>
        <translation>列印頭清潔</translation>
    </message>
    <message>
        <source>1. Open the printer cover.</source>
        <translation>1. 打開印表機上蓋。</translation>
    </message>
    <message>
        <source>2. Take the cleaning pen supplied by Nuvara and remove the cap, or take a swab supplied by Nuvara.</source>
        <translation>2. 取出 Nuvara 提供的清潔筆並拔下筆蓋，或取出 Nuvara 提供的棉棒。</translation>
    </message>
    <message>
        <source>3. Lift the printhead cover.</source>
        <translation>3. 掀起列印頭護蓋。</translation>
    </message>
    <message>
        <source>4. Lightly rub the pen or swab from left to right over the print head for a few seconds.</source>
        <translation>4. 以清潔筆或棉棒在列印頭上由左至右輕輕擦拭數秒。</translation>
    </message>
    <message>
        <source>5. Replace the cap on the pen or store the swab.</source>
        <translation>5. 蓋回清潔筆的筆蓋，或收好棉棒。</translation>
    </message>
</context>
<context>
    <name>AdvanceCleaningFinish</name>
    <message>
        <source>Cleaning process end</source>
        <translation>清潔程序結束</translation>
    </message>
    <message>
        <source>Insert the ribbon.</source>
        <translation>裝入色帶。</translation>
    </message>
    <message>
        <source>Close the printer cover.</source>
        <translation>關閉印表機上蓋。</translation>
    </message>
    <message>
        <source>Adjust the gauge according the thickness of your cards.</source>
        <translation>依卡片厚度調整厚度規。</translation>
    </message>
    <message>
        <source>Insert cards in the feeder.</source>
        <translation>將卡片放入進卡匣。</translation>
    </message>
</context>
<context>
    <name>LaminationCleaningWizard</name>
    <message>
        <source>Lamination module(s) cleaning wizard</source>
        <translation>護貝模組清潔精靈</translation>
    </message>
</context>
<context>
    <name>PreRequestesLamCleaning</name>
    <message>
        <source>Prerequisites</source>
        <translation>必要條件</translation>
    </message>
    <message>
        <source>Make sure you have Nuvara cleaning adhesive cards for the lamination module.</source>
        <translation>請確認您備有用於護貝模組的 Nuvara 黏性清潔卡。</translation>
    </message>
    <message>
        <source>Cleaning laminations modules ensures lamination quality.</source>
        <translation>清潔護貝模組可確保護貝品質。</translation>
    </message>
</context>
<context>
    <name>PrepareLamForCleaning</name>
    <message>
        <source>Preparing the lamination module</source>
        <translation>準備護貝模組</translation>
    </message>
    <message>
        <source>Make sure that both the printer and lamination module(s) are switched on</source>
        <translation>請確認印表機與護貝模組電源皆已開啟</translation>
    </message>
    <message>
        <source>Remove the film from the lamination module(s)</source>
        <translation>取出護貝模組中的護貝膜</translation>
    </message>
    <message>
        <source>Make sure there are no cards left in the lamination module(s)</source>
        <translation>確認護貝模組中沒有殘留卡片</translation>
    </message>
    <message>
        <source>Close the lamination module(s) door</source>
        <translation>關閉護貝模組門蓋</translation>
    </message>
    <message>
        <source>If you have two lamination modules, this wizard will clean both modules during the same cleaning cycle.</source>
        <translation>如果您有兩個護貝模組，此精靈會在同一個清潔週期中清潔這兩個模組。</translation>
    </message>
</context>
<context>
    <name>LaminationCleaning</name>
    <message>
        <source>Cleaning phase</source>
        <translation>清潔階段</translation>
    </message>
    <message>
        <source>Remove both protective layers from the adhesive lamination cleaninig card</source>
        <translation>撕下黏性護貝清潔卡兩面的保護層</translation>
    </message>
    <message>
        <source>Insert the adhesive card in the output slots of the lamination module</source>
        <translation>將黏性清潔卡插入護貝模組的出卡口</translation>
    </message>
    <message>
        <source>Cleaning of the lamination module(s) has been successfully completed</source>
        <translation>護貝模組清潔已成功完成</translation>
    </message>
    <message>
        <source>Do not use a pre-impregnated card.</source>
        <translation>請勿使用預浸式清潔卡。</translation>
    </message>
</context>
<context>
    <name>NetworkWizard</name>
    <message>
        <source>Network installation</source>
        <translation>網路安裝</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to install your printer on the network</source>
        <translation>此精靈將逐步協助您將印表機安裝至網路</translation>
    </message>
</context>
<context>
    <name>InstallationType</name>
    <message>
        <source>Installation type</source>
        <translation>安裝類型</translation>
    </message>
    <message>
        <source>Select the type of installation you want:</source>
        <translation>選擇所需的安裝類型：</translation>
    </message>
    <message>
        <source>KVD2_Manager_Wizard_Network_InstallationType_EthernetLbl</source>
        <translation>有線 Ethernet 網路安裝</translation>
    </message>
    <message>
        <source>KVD2_Manager_Wizard_Network_InstallationType_WiFiLbl</source>
        <translation>Wi-Fi 網路安裝</translation>
    </message>
    <message>
        <source>For all printers.
Note: for wireless printers, Wi-Fi configuration must be carried out beforehand.</source>
        <translation>適用於所有印表機。
注意：若為無線印表機，必須先完成 Wi-Fi 設定。</translation>
    </message>
    <message>
        <source>Only for printers equipped with a Wi-Fi module:
- Step 1: Configuration of Wi-Fi settings.
- Step 2: Fixed IP or DHCP network installation</source>
        <translation>僅適用於配備 Wi-Fi 模組的印表機：
- 步驟 1：設定 Wi-Fi。
- 步驟 2：以固定 IP 或 DHCP 進行網路安裝</translation>
    </message>
    <message>
        <source>Network discovery will start. Make sure the printer is not in sleep mode.</source>
        <translation>即將開始網路探索。請確認印表機未處於睡眠模式。</translation>
    </message>
</context>
<context>
    <name>PrinterSelection</name>
    <message>
        <source>Printer selection</source>
        <translation>選擇印表機</translation>
    </message>
    <message>
        <source>You have chosen to install your printer in Wi-Fi mode.
Your printer must be connected via the USB port during configuration.</source>
        <translation>您已選擇以 Wi-Fi 模式安裝印表機。
設定期間，印表機必須透過 USB 連接埠連接。</translation>
    </message>
    <message>
        <source>Please select the printer:</source>
        <translation>請選擇印表機：</translation>
    </message>
    <message>
        <source>No printer selected</source>
        <translation>未選擇印表機</translation>
    </message>
</context>
<context>
    <name>PreparePrinterWiFi</name>
    <message>
        <source>Preparing the printer</source>
        <translation>準備印表機</translation>
    </message>
</context>
<context>
    <name>WiFiConfiguration</name>
    <message>
        <source>Wi-Fi configuration selection</source>
        <translation>選擇 Wi-Fi 設定方式</translation>
    </message>
    <message>
        <source>Select the type of Wi-Fi configuration:</source>
        <translation>選擇 Wi-Fi 設定類型：</translation>
    </message>
    <message>
        <source>Standard (Recommended)</source>
        <translation>標準（建議）</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>進階</translation>
    </message>
    <message>
        <source>Select the desired Wi-Fi network from the list below:</source>
        <translation>從下列清單中選擇所需的 Wi-Fi 網路：</translation>
    </message>
    <message>
        <source>No network selected</source>
        <translation>未選擇網路</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Ad Hoc</source>
        <translation>臨機操作</translation>
    </message>
    <message>
        <source>Access Point</source>
        <translation>存取點</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>The field is empty</source>
        <translation>欄位空白</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>安全性</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>頻道</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>其他…</translation>
    </message>
    <message>
        <source>Please enter the wireless network security key (type %1):</source>
        <translation>請輸入無線網路安全性金鑰（類型 %1）：</translation>
    </message>
    <message>
        <source>Enter the key:</source>
        <translation>輸入金鑰：</translation>
    </message>
    <message>
        <source>The field requires between 8 and 63 characters and only ASCII characters</source>
        <translation>此欄位需要 8 到 63 個字元，且只能使用 ASCII 字元</translation>
    </message>
    <message>
        <source>Confirm the key:</source>
        <translation>確認金鑰：</translation>
    </message>
    <message>
        <source>Keys entered don't match</source>
        <translation>輸入的金鑰不相符</translation>
    </message>
    <message>
        <source>Passphrase:</source>
        <translation>密碼片語：</translation>
    </message>
    <message>
        <source>EAP User (domain/user-name):</source>
        <translation>EAP 使用者（網域/使用者名稱）：</translation>
    </message>
    <message>
        <source>EAP Password:</source>
        <translation>EAP 密碼：</translation>
    </message>
    <message>
        <source>Please note your printer's serial number: &lt;span style="font-size:8pt;font-weight:600;color:#000000;"&gt;%1&lt;/span&gt; and keep it handy. It will be needed when you come to select the printer in a later step.</source>
        <translation>請記下印表機的序號：&lt;span style="font-size:8pt;font-weight:600;color:#000000;"&gt;%1&lt;/span&gt;，並妥善保存。稍後的步驟中選擇印表機時將會用到。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>You have selected a non-secure printer to computer network (Ad Hoc).
Do you want to proceed?
Click "Back" and select another network or "Continue".</source>
        <translation>您選擇的是不安全的印表機與電腦直連網路（臨機操作）。
是否要繼續？
請按一下「返回」選擇其他網路，或按一下「繼續」。</translation>
    </message>
    <message>
        <source>No communication with printer</source>
        <translation>無法與印表機通訊</translation>
    </message>
    <message>
        <source>No printer detected.
Check the connection between the printer and the computer, click "Exit" then run this wizard again.
If this problem persists, contact your reseller for assistance.</source>
        <translation>未偵測到印表機。
請檢查印表機與電腦之間的連線，按一下「結束」，然後重新執行此精靈。
如果此問題仍然存在，請聯絡您的經銷商尋求協助。</translation>
    </message>
    <message>
        <source>Activation failed</source>
        <translation>啟用失敗</translation>
    </message>
    <message>
        <source>The Wi-Fi connection could not be activated.
Check that the connection parameters (key, login and password) are valid. Click "Exit" then run this wizard again.
If the problem persists, contact your Network Administrator</source>
        <translation>無法啟用 Wi-Fi 連線。
請確認連線參數（金鑰、登入帳號及密碼）是否有效。按一下「結束」，然後重新執行此精靈。
如果問題仍然存在，請聯絡您的網路管理員</translation>
    </message>
</context>
<context>
    <name>UsbDisconnectionWifi</name>
    <message>
        <source>USB disconnection</source>
        <translation>中斷 USB 連線</translation>
    </message>
    <message>
        <source>Disconnect the USB cable from your printer.</source>
        <translation>拔除印表機的 USB 線。</translation>
    </message>
</context>
<context>
    <name>UsbDisconnectionNetwork</name>
    <message>
        <source>USB disconnection</source>
        <translation>中斷 USB 連線</translation>
    </message>
    <message>
        <source>Disconnect the USB cable from your printer.</source>
        <translation>拔除印表機的 USB 線。</translation>
    </message>
</context>
<context>
    <name>NetworkDiscovery</name>
    <message>
        <source>Network discovery</source>
        <translation>網路探索</translation>
    </message>
    <message>
        <source>Printer model</source>
        <translation>印表機型號</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>主機名稱</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序號</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP 位址</translation>
    </message>
    <message>
        <source>Network discovery in progress ...</source>
        <translation>正在進行網路探索...</translation>
    </message>
    <message>
        <source>Restart network discovery</source>
        <translation>重新開始網路探索</translation>
    </message>
    <message>
        <source>Select the printer to install from the list and click on "Next" to continue installation.</source>
        <translation>從清單中選擇要安裝的印表機，然後按一下「下一步」繼續安裝。</translation>
    </message>
    <message>
        <source>Manually add a printer (USB connection required)</source>
        <translation>手動新增印表機（需要 USB 連線）</translation>
    </message>
    <message>
        <source>Detection failed</source>
        <translation>偵測失敗</translation>
    </message>
    <message>
        <source>Printer detection time out, no network printer found.
Make sure your printer is ready and connected to the network (LAN) and launch a new detection by clicking the "OK" button, then the "Restart network discovery" button.
Contact your Network Administrator if the problem still occurs.</source>
        <translation>偵測印表機逾時，找不到網路印表機。
請確認印表機已就緒並已連接至網路 (LAN)，然後按一下「確定」按鈕，再按一下「重新開始網路探索」按鈕，重新進行偵測。
如果問題仍然發生，請聯絡您的網路管理員。</translation>
    </message>
    <message>
        <source>No communication with printer</source>
        <translation>無法與印表機通訊</translation>
    </message>
    <message>
        <source>No printer detected.
Check the connection between the printer and the computer, click "Exit" then run this wizard again.
If this problem persists, contact your reseller for assistance.</source>
        <translation>未偵測到印表機。
請檢查印表機與電腦之間的連線，按一下「結束」，然後重新執行此精靈。
如果此問題仍然存在，請聯絡您的經銷商尋求協助。</translation>
    </message>
</context>
<context>
    <name>IpAddressingType</name>
    <message>
        <source>IP addressing type</source>
        <translation>IP 位址指派類型</translation>
    </message>
    <message>
        <source>KVD2_Manager_Wizard_Network_IPAdressingType_Msg</source>
        <translation>若要在網路上擷取並設定印表機，請以 USB 線連接印表機，然後從下列清單中選擇該印表機。</translation>
    </message>
    <message>
        <source>Please select the printer:</source>
        <translation>請選擇印表機：</translation>
    </message>
    <message>
        <source>No printer selected</source>
        <translation>未選擇印表機</translation>
    </message>
    <message>
        <source>Select how the printer gets its IP address:</source>
        <translation>選擇印表機取得 IP 位址的方式：</translation>
    </message>
    <message>
        <source>Static IP</source>
        <translation>靜態 IP</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>IPV4 address:</source>
        <translation>IPv4 位址：</translation>
    </message>
    <message>
        <source>Subnet mask:</source>
        <translation>子網路遮罩：</translation>
    </message>
    <message>
        <source>Default gateway:</source>
        <translation>預設閘道：</translation>
    </message>
    <message>
        <source>WINS address:</source>
        <translation>WINS 位址：</translation>
    </message>
    <message>
        <source>Hostname:</source>
        <translation>主機名稱：</translation>
    </message>
    <message>
        <source>The field requires four decimal numbers, each ranging from 0 to 255, separated by periods</source>
        <translation>此欄位需要四個十進位數字，每個介於 0 到 255 之間，並以句點分隔</translation>
    </message>
    <message>
        <source>No communication with printer</source>
        <translation>無法與印表機通訊</translation>
    </message>
    <message>
        <source>No printer detected.
Check the connection between the printer and the computer, click "Exit" then run this wizard again.
If this problem persists, contact your reseller for assistance.</source>
        <translation>未偵測到印表機。
請檢查印表機與電腦之間的連線，按一下「結束」，然後重新執行此精靈。
如果此問題仍然存在，請聯絡您的經銷商尋求協助。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The DHCP printer port will be converted to fixed IP address.
Do you want to proceed ?</source>
        <translation>DHCP 印表機連接埠將轉換為固定 IP 位址。
是否要繼續？</translation>
    </message>
</context>
<context>
    <name>InstanceCreation</name>
    <message>
        <source>Printer instance creation</source>
        <translation>建立印表機執行個體</translation>
    </message>
    <message>
        <source>Port name:</source>
        <translation>連接埠名稱：</translation>
    </message>
    <message>
        <source>Printer name:</source>
        <translation>印表機名稱：</translation>
    </message>
    <message>
        <source>The field cannot be empty</source>
        <translation>此欄位不可空白</translation>
    </message>
    <message>
        <source>Hostname:</source>
        <translation>主機名稱：</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP 位址：</translation>
    </message>
    <message>
        <source>The field requires between 1 and 15 alphanumeric characters or underscores</source>
        <translation>此欄位需要 1 到 15 個英數字元或底線</translation>
    </message>
    <message>
        <source>The field requires four decimal numbers, each ranging from 0 to 255, separated by periods</source>
        <translation>此欄位需要四個十進位數字，每個介於 0 到 255 之間，並以句點分隔</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>印表機安裝</translation>
    </message>
    <message>
        <source>The printer setup could not be performed.
Click "Exit" then run this wizard again.
If the problem persists, contact your reseller for assistance.</source>
        <translation>無法完成印表機安裝。
請按一下「結束」，然後重新執行此精靈。
如果問題仍然存在，請聯絡您的經銷商尋求協助。</translation>
    </message>
    <message>
        <source>Port name already in use</source>
        <translation>連接埠名稱已在使用中</translation>
    </message>
    <message>
        <source>The name is already used by a port.
To change the name, click on "Back".
To update the port, click on "Continue".</source>
        <translation>此名稱已被某個連接埠使用。
若要變更名稱，請按一下「返回」。
若要更新連接埠，請按一下「繼續」。</translation>
    </message>
    <message>
        <source>Port creation impossible</source>
        <translation>無法建立連接埠</translation>
    </message>
    <message>
        <source>You are not allowed to create the port.
Click "Exit" then run this wizard again.
If the problem persists, contact your Network Administrator.</source>
        <translation>您沒有建立連接埠的權限。
請按一下「結束」，然後重新執行此精靈。
如果問題仍然存在，請聯絡您的網路管理員。</translation>
    </message>
    <message>
        <source>Driver not found</source>
        <translation>找不到驅動程式</translation>
    </message>
    <message>
        <source>The printer driver is not installed.
Please, proceed with its installation. Click "Exit" then run this wizard again.
If the problem persists, contact your reseller for assistance.</source>
        <translation>尚未安裝印表機驅動程式。
請先安裝驅動程式。按一下「結束」，然後重新執行此精靈。
如果問題仍然存在，請聯絡您的經銷商尋求協助。</translation>
    </message>
    <message>
        <source>Printer name already in use</source>
        <translation>印表機名稱已在使用中</translation>
    </message>
    <message>
        <source>The requested name is already in use, the installation has been performed with the following name : "%1".</source>
        <translation>要求的名稱已在使用中，已使用下列名稱完成安裝：「%1」。</translation>
    </message>
</context>
<context>
    <name>InstallationComplete</name>
    <message>
        <source>Setup complete</source>
        <translation>安裝完成</translation>
    </message>
    <message>
        <source>Your printer has been successfully installed.</source>
        <translation>已成功安裝您的印表機。</translation>
    </message>
</context>
<context>
    <name>RegularCleaningBrisca</name>
    <message>
        <source>Regular Cleaning</source>
        <translation>定期清潔</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to perform a regular cleaning of the printer</source>
        <translation>此精靈將逐步協助您進行印表機的定期清潔</translation>
    </message>
</context>
<context>
    <name>PreRequestesBrisca</name>
    <message>
        <source>Prerequisites</source>
        <translation>必要條件</translation>
    </message>
    <message>
        <source>Please prepare a swab provided by Nuvara</source>
        <translation>請準備 Nuvara 提供的棉棒</translation>
    </message>
    <message>
        <source>Regular cleaning is a guarantee for optimal printing quality and protects the warranty of the printer.
Make sure you always use Nuvara Kelvaro cleaning materials.</source>
        <translation>定期清潔可確保最佳列印品質，並維持印表機的保固。
請務必使用 Nuvara Kelvaro 清潔用品。</translation>
    </message>
    <message>
        <source>Advanced cleaning is required to fully clean all transport rollers.
Make sure you always use Nuvara Kelvaro cleaning materials.</source>
        <translation>必須進行進階清潔，才能徹底清潔所有傳送滾輪。
請務必使用 Nuvara Kelvaro 清潔用品。</translation>
    </message>
</context>
<context>
    <name>CassettesAxesCleaningBrisca</name>
    <message>
        <source>Cassettes axes cleaning</source>
        <translation>匣盒軸心清潔</translation>
    </message>
    <message>
        <source>Open the side door of the printer and remove the 2 cassettes from the printer (blue and orange cassettes)</source>
        <translation>打開印表機側門，從印表機取出 2 個匣盒（藍色與橙色匣盒）</translation>
    </message>
    <message>
        <source>Remove the film and ribbon from the 2 cassettes (blue and orange)</source>
        <translation>從 2 個匣盒（藍色與橙色）中取出轉印膜與色帶</translation>
    </message>
    <message>
        <source>Take the swab supplied by Nuvara and rub it along the different axes of the 2 cassettes (blue and orange)</source>
        <translation>取出 Nuvara 提供的棉棒，沿著 2 個匣盒（藍色與橙色）的各個軸心擦拭</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.
 Keep the swab for the next step (Print head cleaning)</source>
        <translation>執行此步驟前，請先使用印表機鑰匙或在 LCD 螢幕上輸入解鎖碼，確認印表機已解鎖。
 請保留棉棒以供下一個步驟（列印頭清潔）使用</translation>
    </message>
    <message>
        <source>Keep the swab for the next step (Print head cleaning)</source>
        <translation>請保留棉棒以供下一個步驟（列印頭清潔）使用</translation>
    </message>
</context>
<context>
    <name>PrintHeadCleaningBrisca</name>
    <message>
        <source>Print head cleaning</source>
        <translation>列印頭清潔</translation>
    </message>
    <message>
        <source>Rub the swab along the print head for a few seconds</source>
        <translation>以棉棒沿著列印頭擦拭數秒</translation>
    </message>
    <message>
        <source>Close the side door of the printer, leaving the cassettes out of the printer</source>
        <translation>關閉印表機側門，匣盒先不要裝回印表機</translation>
    </message>
    <message>
        <source>Please keep the cleaning pen for the rest of the cleaning process.</source>
        <translation>請保留清潔筆，以供後續清潔過程使用。</translation>
    </message>
</context>
<context>
    <name>AdhesiveCardCleaningBrisca</name>
    <message>
        <source>Adhesive cleaning card</source>
        <translation>黏性清潔卡</translation>
    </message>
    <message>
        <source>Get the Nuvara Kelvaro adhesive cleaning card</source>
        <translation>取出 Nuvara Kelvaro 黏性清潔卡</translation>
    </message>
    <message>
        <source>Remove the protective film from the adhesive surface of the card</source>
        <translation>撕下卡片黏性表面的保護膜</translation>
    </message>
    <message>
        <source>Insert the card through the printer's rear slot and the cleaning will start automatically</source>
        <translation>將卡片從印表機後方的插卡口插入，清潔將自動開始</translation>
    </message>
    <message>
        <source>Insert the card into the printer's front slot insertion and the cleaning will start automatically.</source>
        <translation>將卡片插入印表機前方的插卡口，清潔將自動開始。</translation>
    </message>
    <message>
        <source>Remove the adhesive card from the printer</source>
        <translation>從印表機取出黏性清潔卡</translation>
    </message>
    <message>
        <source>Do not use a pre-impregnated card.</source>
        <translation>請勿使用預浸式清潔卡。</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</source>
        <translation>執行此步驟前，請先使用印表機鑰匙或在 LCD 螢幕上輸入解鎖碼，確認印表機已解鎖。</translation>
    </message>
</context>
<context>
    <name>CleaningFinishBrisca</name>
    <message>
        <source>Cleaning process end</source>
        <translation>清潔程序結束</translation>
    </message>
    <message>
        <source>Insert the film and ribbon respectively into the blue and orange cassettes</source>
        <translation>將轉印膜與色帶分別裝入藍色與橙色匣盒</translation>
    </message>
    <message>
        <source>Insert the 2 cassettes (blue and orange) in the printer and close the side door of the printer</source>
        <translation>將 2 個匣盒（藍色與橙色）裝入印表機，然後關閉印表機側門</translation>
    </message>
    <message>
        <source>Adjust the card thickness gauge to the desired position</source>
        <translation>將卡片厚度規調整至所需位置</translation>
    </message>
    <message>
        <source>Insert cards in the printer feeder and close the feeder</source>
        <translation>將卡片放入印表機進卡匣，然後關閉進卡匣</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</source>
        <translation>執行此步驟前，請先使用印表機鑰匙或在 LCD 螢幕上輸入解鎖碼，確認印表機已解鎖。</translation>
    </message>
</context>
<context>
    <name>AdvancedCleaningBrisca</name>
    <message>
        <source>Advanced cleaning</source>
        <translation>進階清潔</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to perform an advanced cleaning of the printer</source>
        <translation>此精靈將逐步協助您進行印表機的進階清潔</translation>
    </message>
</context>
<context>
    <name>PrepareForCleaningBrisca</name>
    <message>
        <source>Preparing printer for cleaning</source>
        <translation>準備清潔印表機</translation>
    </message>
    <message>
        <source>Remove all cards from the feeder</source>
        <translation>取出進卡匣中的所有卡片</translation>
    </message>
    <message>
        <source>Adjust the card thickness gauge to the maximum position</source>
        <translation>將卡片厚度規調整至最大位置</translation>
    </message>
    <message>
        <source>Close the printer feeder</source>
        <translation>關閉印表機進卡匣</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</source>
        <translation>執行此步驟前，請先使用印表機鑰匙或在 LCD 螢幕上輸入解鎖碼，確認印表機已解鎖。</translation>
    </message>
</context>
<context>
    <name>TShapedCardCleaningBrisca</name>
    <message>
        <source>T-shaped cleaning card</source>
        <translation>T 形清潔卡</translation>
    </message>
    <message>
        <source>Take the Nuvara Kelvaro «T» shaped cleaning card</source>
        <translation>取出 Nuvara Kelvaro「T」形清潔卡</translation>
    </message>
    <message>
        <source>Insert the card as indicated through the printer's rear receptacle and the cleaning will start automatically</source>
        <translation>依指示將卡片從印表機後方的插卡口插入，清潔將自動開始</translation>
    </message>
    <message>
        <source>Insert the card into the printer's front slot insertion and the cleaning will start automatically.</source>
        <translation>將卡片插入印表機前方的插卡口，清潔將自動開始。</translation>
    </message>
    <message>
        <source>Remove the «T» shaped card from the printer and click on «Next»</source>
        <translation>從印表機取出「T」形清潔卡，然後按一下「下一步」</translation>
    </message>
</context>
<context>
    <name>CleaningFeederRoller</name>
    <message>
        <source>Loader roller cleaning</source>
        <translation>進卡滾輪清潔</translation>
    </message>
    <message>
        <source>Open the printer feeder door, take the cleaning pen supplied by Nuvara and rub it along the feeder roller.</source>
        <translation>打開印表機進卡匣門，取出 Nuvara 提供的清潔筆，沿著進卡滾輪擦拭。</translation>
    </message>
    <message>
        <source>Close the door of the printer feeder.</source>
        <translation>關閉印表機進卡匣門。</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</source>
        <translation>執行此步驟前，請先使用印表機鑰匙或在 LCD 螢幕上輸入解鎖碼，確認印表機已解鎖。</translation>
    </message>
</context>
<context>
    <name>LaminateOnlyWizard</name>
    <message>
        <source>Welcome to the lamination-only wizard</source>
        <translation>歡迎使用僅護貝精靈</translation>
    </message>
</context>
<context>
    <name>PrepareForLamination</name>
    <message>
        <source>Preparing the lamination module</source>
        <translation>準備護貝模組</translation>
    </message>
    <message>
        <source>1. Make sure that the printer and lamination module(s) are switched on.</source>
        <translation>1. 請確認印表機與護貝模組電源已開啟。</translation>
    </message>
    <message>
        <source>2. Insert cards in the feeder.</source>
        <translation>2. 將卡片放入進卡匣。</translation>
    </message>
    <message>
        <source>3. Insert a film in the lamination module.</source>
        <translation>3. 將護貝膜裝入護貝模組。</translation>
    </message>
    <message>
        <source>4. Close the printer cover and lamination module door.</source>
        <translation>4. 關閉印表機上蓋與護貝模組門蓋。</translation>
    </message>
    <message>
        <source>The parameters used are those defined in the lamination settings menu. Please make sure that the printer feeder/hopper param are correct before running this wizard. If you want to modify a parameter,please exit and relaunch this wizard.</source>
        <translation>使用的參數為護貝設定功能表中定義的參數。執行此精靈前，請確認印表機進卡匣/出卡匣參數正確。如果要修改參數，請結束並重新啟動此精靈。</translation>
    </message>
</context>
<context>
    <name>CardsNumberToLaminate</name>
    <message>
        <source>Number of cards to laminate</source>
        <translation>要護貝的卡片數量</translation>
    </message>
    <message>
        <source>Please, define the number of cards to laminate (1-%1)</source>
        <translation>請設定要護貝的卡片數量 (1-%1)</translation>
    </message>
    <message>
        <source>Start laminating</source>
        <translation>開始護貝</translation>
    </message>
</context>
<context>
    <name>EncodingTestWizard</name>
    <message>
        <source>Start PC/SC encoder control wizard</source>
        <translation>啟動 PC/SC 編碼器檢查精靈</translation>
    </message>
</context>
<context>
    <name>PrepareEncodTest</name>
    <message>
        <source>Preparing the printer</source>
        <translation>準備印表機</translation>
    </message>
    <message>
        <source>The PC/SC encoder checking wizard lets you carry out a basic check on the operation of a PC/SC encoder in the printer by reading the ATR code.</source>
        <translation>PC/SC 編碼器檢查精靈可讓您透過讀取 ATR 碼，對印表機中 PC/SC 編碼器的運作進行基本檢查。</translation>
    </message>
    <message>
        <source>Before you start, please make sure that:</source>
        <translation>開始之前，請確認：</translation>
    </message>
    <message>
        <source>1. The PC/SC driver for the encoder is correctly installed on your computer</source>
        <translation>1. 已在電腦上正確安裝編碼器的 PC/SC 驅動程式</translation>
    </message>
    <message>
        <source>2. Your test cards are compatible with the encoder</source>
        <translation>2. 您的測試卡與編碼器相容</translation>
    </message>
    <message>
        <source>Only encoders connected via USB can be tested.</source>
        <translation>只能測試透過 USB 連接的編碼器。</translation>
    </message>
</context>
<context>
    <name>EncodSelection</name>
    <message>
        <source>Selecting encoder and card type to check</source>
        <translation>選擇要檢查的編碼器與卡片類型</translation>
    </message>
    <message>
        <source>Select the encoder you want to check:</source>
        <translation>選擇要檢查的編碼器：</translation>
    </message>
    <message>
        <source>Select the type of card to check:</source>
        <translation>選擇要檢查的卡片類型：</translation>
    </message>
    <message>
        <source>Contact smart card</source>
        <translation>接觸式智慧卡</translation>
    </message>
    <message>
        <source>Contactless smart card (RFID)</source>
        <translation>非接觸式智慧卡 (RFID)</translation>
    </message>
</context>
<context>
    <name>PCSCTesting</name>
    <message>
        <source>PC/SC testing</source>
        <translation>PC/SC 測試</translation>
    </message>
    <message>
        <source>Select the type of test desired</source>
        <translation>選擇所需的測試類型</translation>
    </message>
    <message>
        <source>1 test on 1 card</source>
        <translation>1 張卡片測試 1 次</translation>
    </message>
    <message>
        <source>1 test on 10 cards</source>
        <translation>10 張卡片各測試 1 次</translation>
    </message>
    <message>
        <source>10 tests on 1 card</source>
        <translation>1 張卡片測試 10 次</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCWizard_TestsLbl</source>
        <translation>次／張，共</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCWizard_CardsLbl</source>
        <translation>張卡片</translation>
    </message>
    <message>
        <source>Start tests</source>
        <translation>開始測試</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Number of reads OK</source>
        <translation>讀取成功次數</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCWizard_ReadsFailedLbl</source>
        <translation>讀取失敗次數</translation>
    </message>
    <message>
        <source>Make sure you have loaded a sufficient number of cards into the printer.</source>
        <translation>請確認已在印表機中裝入足夠數量的卡片。</translation>
    </message>
</context>
<context>
    <name>EncodingPCSC</name>
    <message>
        <source>Contact / contactless encoding</source>
        <translation>接觸式 / 非接觸式編碼</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCLbl</source>
        <translation>PC / SC 檢查</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCBtn</source>
        <translation>啟動 PC/SC 檢查精靈</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_Tooltip</source>
        <translation>PC/SC（Personal Computer/Smart Card）是電腦與智慧卡之間通訊的互通性標準，大多數作業系統皆支援。</translation>
    </message>
</context>
<context>
    <name>RewriteEraseWizard</name>
    <message>
        <source>Rewrite erasing wizard</source>
        <translation>可重寫卡抹除精靈</translation>
    </message>
</context>
<context>
    <name>ErasingRWCards</name>
    <message>
        <source>Rewritable erasing</source>
        <translation>抹除可重寫卡</translation>
    </message>
    <message>
        <source>Number of cards to erase (1-%1)</source>
        <translation>要抹除的卡片數量 (1-%1)</translation>
    </message>
    <message>
        <source>Start erasing</source>
        <translation>開始抹除</translation>
    </message>
    <message>
        <source>The rewrite erasing operation is only applied to the front side of the card.
Erasing speed and temperature applied are the ones set in the rewrite settings menu.</source>
        <translation>重寫抹除作業僅套用於卡片正面。
套用的抹除速度與溫度為重寫設定功能表中設定的值。</translation>
    </message>
</context>
<context>
    <name>HoloPrintingWizard</name>
    <message>
        <source>QVL2_Manager_Outils_WizardHolo_Title</source>
        <translation>全像亮光漆塗佈精靈</translation>
    </message>
</context>
<context>
    <name>CardsNumberToPrint</name>
    <message>
        <source>QVL2_Manager_Outils_WizardHolo_MenuVarnishHolo</source>
        <translation>塗佈全像亮光漆</translation>
    </message>
    <message>
        <source>QVL2_Manager_Outils_WizardHolo_MenuVarnishHolo_Text</source>
        <translation>請設定要列印的卡片數量 (1-99)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Outils_WizardHolo_MenuVarnishHolo_Btn</source>
        <translation>開始塗佈全像亮光漆</translation>
    </message>
</context>
<context>
    <name>ScanOnlyWizard</name>
    <message>
        <source>Scanning wizard</source>
        <translation>掃描精靈</translation>
    </message>
    <message>
        <source>This wizard will assist you step-by-step to scan a batch of preprinted cards</source>
        <translation>此精靈將逐步協助您掃描一批預先印製的卡片</translation>
    </message>
</context>
<context>
    <name>ScanningCards</name>
    <message>
        <source>Scanning operation</source>
        <translation>掃描作業</translation>
    </message>
    <message>
        <source>1. Please, remove the blank cards from the feeder and insert the pre-printed cards to be scanned.</source>
        <translation>1. 請從進卡匣取出空白卡片，並放入要掃描的預先印製卡片。</translation>
    </message>
    <message>
        <source>2. Images will be stored in the following repository:</source>
        <translation>2. 影像將儲存在下列位置：</translation>
    </message>
    <message>
        <source>3. Please specify the sides of the card to be saved:</source>
        <translation>3. 請指定要儲存的卡片面：</translation>
    </message>
    <message>
        <source>4. Number of cards to scan (from 1 to 99):</source>
        <translation>4. 要掃描的卡片數量（1 至 99）：</translation>
    </message>
    <message>
        <source>Start scanning</source>
        <translation>開始掃描</translation>
    </message>
    <message>
        <source>Front / Back</source>
        <translation>正面 / 背面</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>正面</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>背面</translation>
    </message>
    <message>
        <source>Please, select a directory for scanned images storage</source>
        <translation>請選擇儲存掃描影像的資料夾</translation>
    </message>
    <message>
        <source>Scanner image directory error!</source>
        <translation>掃描器影像資料夾錯誤！</translation>
    </message>
    <message>
        <source>The specified directory for scanned images storage does not exist anymore!
Please, enter a valid directory path!</source>
        <translation>指定用於儲存掃描影像的資料夾已不存在！
請輸入有效的資料夾路徑！</translation>
    </message>
    <message>
        <source>Feeder empty, please insert cards!</source>
        <translation>進卡匣已空，請放入卡片！</translation>
    </message>
    <message>
        <source>There are not enough cards to complete the scanning process!</source>
        <translation>卡片不足，無法完成掃描程序！</translation>
    </message>
</context>
<context>
    <name>ScanOnlyErrorDialogWidget</name>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>GenericSettingPage</name>
    <message>
        <source>Ribbon</source>
        <translation>色帶</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>卡片</translation>
    </message>
    <message>
        <source>Resolution and Speed</source>
        <translation>解析度與速度</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>色彩</translation>
    </message>
    <message>
        <source>No transfer areas</source>
        <translation>不轉印區域</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>保護層</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>重寫</translation>
    </message>
    <message>
        <source>UV</source>
        <translation>UV</translation>
    </message>
    <message>
        <source>Lamination</source>
        <translation>護貝</translation>
    </message>
    <message>
        <source>Magnetic</source>
        <translation>磁條</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>掃描器</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>安全性</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>網路</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>印表機</translation>
    </message>
    <message>
        <source>Retransfert</source>
        <translation>轉印</translation>
    </message>
</context>
<context>
    <name>CardInputOutput</name>
    <message>
        <source>Card input / output</source>
        <translation>卡片輸入 / 輸出</translation>
    </message>
    <message>
        <source>Card input</source>
        <translation>卡片輸入</translation>
    </message>
    <message>
        <source>Card output</source>
        <translation>卡片輸出</translation>
    </message>
    <message>
        <source>Card output in error</source>
        <translation>錯誤卡片輸出</translation>
    </message>
    <message>
        <source>Unknown configuration</source>
        <translation>未知的組態</translation>
    </message>
    <message>
        <source>Last used configuration</source>
        <translation>上次使用的組態</translation>
    </message>
    <message>
        <source>Printer feeder</source>
        <translation>進卡匣</translation>
    </message>
    <message>
        <source>Automatic selection of the feeder</source>
        <translation>自動選擇</translation>
    </message>
    <message>
        <source>Manual insertion</source>
        <translation>手動插入</translation>
    </message>
    <message>
        <source>Output hopper</source>
        <translation>出卡匣</translation>
    </message>
    <message>
        <source>Bezel</source>
        <translation>出卡口</translation>
    </message>
    <message>
        <source>Reject box</source>
        <translation>廢卡匣</translation>
    </message>
    <message>
        <source>Manual ejection</source>
        <translation>手動退卡</translation>
    </message>
    <message>
        <source>Lower reject slot</source>
        <translation>下方廢卡出口</translation>
    </message>
    <message>
        <source>Front side (F)</source>
        <translation>正面 (F)</translation>
    </message>
    <message>
        <source>Rear side (R)</source>
        <translation>背面 (R)</translation>
    </message>
    <message>
        <source>Last printed side</source>
        <translation>最後列印的面</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>正面</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>背面</translation>
    </message>
    <message>
        <source>Card output side to show</source>
        <translation>卡片輸出時呈現的面</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Card_SpecificEjectionMode_Lbl</source>
        <translation>啟用薄卡專用退卡模式（+/- 10 mil）</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Card_SpecificEjectionMode_Tooltip</source>
        <translation>此選項會啟用專用退卡模式，讓薄卡（厚度 +/- 10 mil）更容易退至印表機的出卡匣。</translation>
    </message>
</context>
<context>
    <name>CardSize</name>
    <message>
        <source>JVRS2_Manager_PrinterSettings_Printing_Card_CardOptionsTitle</source>
        <translation>卡片選項</translation>
    </message>
    <message>
        <source>JVRS2_Manager_PrinterSettings_Printing_Card_CardFormatLbl</source>
        <translation>卡片格式</translation>
    </message>
    <message>
        <source>JVRS2_Manager_PrinterSettings_Printing_Card_CardFormatTooltip</source>
        <translation>使用 Jarvo Shelvo 或 Jarvo Visten 軟體列印時，印表機驅動程式不會採用卡片格式設定。此設定適用於透過協力廠商應用程式列印時。</translation>
    </message>
</context>
<context>
    <name>PrintingOptions</name>
    <message>
        <source>Printing options</source>
        <translation>列印選項</translation>
    </message>
    <message>
        <source>Card orientation</source>
        <translation>卡片方向</translation>
    </message>
    <message>
        <source>180 degrees card rotation</source>
        <translation>卡片旋轉 180 度</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>正面</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>背面</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>橫向</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>直向</translation>
    </message>
    <message>
        <source>Apply on front side</source>
        <translation>套用於正面</translation>
    </message>
    <message>
        <source>Apply on back side</source>
        <translation>套用於背面</translation>
    </message>
</context>
<context>
    <name>PrinterStandbyMode</name>
    <message>
        <source>Standby mode</source>
        <translation>待機模式</translation>
    </message>
    <message>
        <source>Printer standby mode</source>
        <translation>印表機待機模式</translation>
    </message>
    <message>
        <source>Printer sleep mode</source>
        <translation>印表機睡眠模式</translation>
    </message>
    <message>
        <source>Enable standby mode</source>
        <translation>啟用待機模式</translation>
    </message>
    <message>
        <source>Enable sleep mode</source>
        <translation>啟用睡眠模式</translation>
    </message>
    <message>
        <source>after</source>
        <translation>閒置</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分鐘後</translation>
    </message>
    <message>
        <source>This mode keeps the printer active in low-power mode and automatically restarts it for the next print job.</source>
        <translation>此模式會讓印表機以低耗電模式保持運作，並在下一個列印工作時自動重新啟動。</translation>
    </message>
    <message>
        <source>This mode considerably reduces the printer's energy consumption. For the next print job, press the printer's ON/OFF button to restart it.</source>
        <translation>此模式可大幅降低印表機的耗電量。進行下一個列印工作時，請按下印表機的電源按鈕以重新啟動。</translation>
    </message>
</context>
<context>
    <name>PrinterPage</name>
    <message>
        <source>The printer's sleep mode only starts when the software is closed.</source>
        <translation>印表機的睡眠模式只會在軟體關閉後啟動。</translation>
    </message>
</context>
<context>
    <name>IpSettings</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_Lbl</source>
        <translation>IP 設定</translation>
    </message>
    <message>
        <source>KVD2_Manager_Wizard_Network_IPAdressingType_Lbl</source>
        <translation>IP 位址指派類型</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_DHCPLbl</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_StaticIPLbl</source>
        <translation>靜態 IP</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_IPAdressLbl</source>
        <translation>IP 位址</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_SubnetmaskLbl</source>
        <translation>子網路遮罩</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_GatewayLbl</source>
        <translation>閘道</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_ApplyConfiguration</source>
        <translation>套用網路組態</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_RefreshConfiguration</source>
        <translation>重新整理網路組態</translation>
    </message>
</context>
<context>
    <name>NetworkInfoWidget</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_MACAddressLbl</source>
        <translation>MAC 位址</translation>
    </message>
</context>
<context>
    <name>NetworkWizardLink</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WizardWidget_Lbl</source>
        <translation>網路精靈</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WizardLbl</source>
        <translation>網路安裝精靈</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WizardBtn</source>
        <translation>啟動精靈</translation>
    </message>
</context>
<context>
    <name>FrontBackOptions</name>
    <message>
        <source>Front / Back options</source>
        <translation>正面 / 背面選項</translation>
    </message>
    <message>
        <source>Front / Back printing</source>
        <translation>正面 / 背面列印</translation>
    </message>
    <message>
        <source>Enable dual side printing (Front / Back printing)</source>
        <translation>啟用雙面列印（正面 / 背面列印）</translation>
    </message>
    <message>
        <source>Front / Back combination</source>
        <translation>正面 / 背面組合</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>正面</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>背面</translation>
    </message>
</context>
<context>
    <name>ScannedImageSettings</name>
    <message>
        <source>Image settings</source>
        <translation>影像設定</translation>
    </message>
    <message>
        <source>Image resolution</source>
        <translation>影像解析度</translation>
    </message>
    <message>
        <source>Image format</source>
        <translation>影像格式</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>色彩模式</translation>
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
        <translation>灰階</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>彩色</translation>
    </message>
</context>
<context>
    <name>ScannerSettings</name>
    <message>
        <source>Scanner settings</source>
        <translation>掃描器設定</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>偏移</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>長度</translation>
    </message>
</context>
<context>
    <name>RibbonsDisplayer</name>
    <message>
        <source>Ribbons information</source>
        <translation>色帶資訊</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>色帶</translation>
    </message>
    <message>
        <source>Retransfer film</source>
        <translation>轉印膜</translation>
    </message>
    <message>
        <source>(Front: %1 / Back: %2)</source>
        <translation>（正面：%1 / 背面：%2）</translation>
    </message>
    <message>
        <source>(Front: %1)</source>
        <translation>（正面：%1）</translation>
    </message>
</context>
<context>
    <name>ResolutionPrintSpeed</name>
    <message>
        <source>Image resolution and optimization</source>
        <translation>影像解析度與最佳化</translation>
    </message>
    <message>
        <source>Printing resolution</source>
        <translation>列印解析度</translation>
    </message>
    <message>
        <source>Pre-smoothing</source>
        <translation>預先平滑化</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>平滑化</translation>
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
        <translation>標準</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>進階</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Defines the required printing resolution.
A high resolution provides superior printing quality but can slow down printing speed.</source>
        <translation>設定所需的列印解析度。
解析度越高，列印品質越好，但可能會降低列印速度。</translation>
    </message>
    <message>
        <source>Note: 1200 dpi is only available for monochrome printing.</source>
        <translation>注意：1200 dpi 僅適用於單色列印。</translation>
    </message>
    <message>
        <source>Applies pre-processing to the image (before extracting black dots) to improve image sharpness:</source>
        <translation>對影像進行預先處理（擷取黑點之前），以提升影像清晰度：</translation>
    </message>
    <message>
        <source>- Standard: Pre-processing applied once.</source>
        <translation>- 標準：進行一次預先處理。</translation>
    </message>
    <message>
        <source>- None: No pre-processing applied.</source>
        <translation>- 無：不進行預先處理。</translation>
    </message>
    <message>
        <source>- Advanced: Pre-processing applied twice to optimise visual results.</source>
        <translation>- 進階：進行兩次預先處理，以最佳化視覺效果。</translation>
    </message>
    <message>
        <source>Applies processing to the image (after extracting black dots) to improve image sharpness:</source>
        <translation>對影像進行處理（擷取黑點之後），以提升影像清晰度：</translation>
    </message>
    <message>
        <source>- Standard: Processing applied once.</source>
        <translation>- 標準：進行一次處理。</translation>
    </message>
    <message>
        <source>- None: No processing applied.</source>
        <translation>- 無：不進行處理。</translation>
    </message>
    <message>
        <source>- Advanced: Processing applied twice to optimise visual rendering.</source>
        <translation>- 進階：進行兩次處理，以最佳化視覺呈現。</translation>
    </message>
</context>
<context>
    <name>OptimizationPage</name>
    <message>
        <source>The automatic card pre-loading option can be only activated if the "Card output" option in the "Card" menu is set to "Reject box".</source>
        <translation>只有在「卡片」功能表中的「卡片輸出」選項設為「廢卡匣」時，才能啟用自動預先載入卡片選項。</translation>
    </message>
</context>
<context>
    <name>RibbonInformation</name>
    <message>
        <source>Ribbon information</source>
        <translation>色帶資訊</translation>
    </message>
    <message>
        <source>Ribbon selection</source>
        <translation>色帶選擇</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Ribbon choice</source>
        <translation>選擇色帶</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>識別碼</translation>
    </message>
    <message>
        <source>Remaining capacity</source>
        <translation>剩餘容量</translation>
    </message>
    <message>
        <source>Ribbon automatically detected by the printer</source>
        <translation>印表機自動偵測到的色帶</translation>
    </message>
    <message>
        <source>Ribbon defined manually by the user</source>
        <translation>使用者手動定義的色帶</translation>
    </message>
    <message>
        <source>Ribbon not detected</source>
        <translation>未偵測到色帶</translation>
    </message>
</context>
<context>
    <name>RibbonSynchronization</name>
    <message>
        <source>Ribbon synchronization</source>
        <translation>色帶同步</translation>
    </message>
    <message>
        <source>Automatic ribbon synchronization</source>
        <translation>自動色帶同步</translation>
    </message>
    <message>
        <source>Disabling automatic ribbon synchronization can affect and deteriorate printing quality. However, you can reactivate the automatic sychronization of the ribbon at any time.</source>
        <translation>停用自動色帶同步可能會影響並降低列印品質。不過，您隨時可以重新啟用色帶自動同步。</translation>
    </message>
</context>
<context>
    <name>WiFiConfig</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiCfg_Lbl</source>
        <translation>Wi-Fi 組態</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiFrecuency_Lbl</source>
        <translation>頻率</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiSecurity_Lbl</source>
        <translation>安全性</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiMode_Lbl</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiCanal_Lbl</source>
        <translation>頻道</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiMode_AdHocLbl</source>
        <translation>臨機操作</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiMode_AccessPointLbl</source>
        <translation>存取點</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiOn_Lbl</source>
        <translation>Wi-Fi 已啟用</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiOff_Lbl</source>
        <translation>Wi-Fi 已停用</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_ApplyWiFi</source>
        <translation>套用 Wi-Fi 組態</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_RefreshWiFi</source>
        <translation>重新整理 Wi-Fi 組態</translation>
    </message>
</context>
<context>
    <name>NetworkPage</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_PanelLbl%1</source>
        <translation>若是多部工作站連接至印表機的網路安裝，建議以最小安裝模式安裝 %1。</translation>
    </message>
</context>
<context>
    <name>DigitalScrambling</name>
    <message>
        <source>Data used for printing (Digital Erasing)</source>
        <translation>列印所用的資料（數位抹除）</translation>
    </message>
    <message>
        <source>Erase the data used for the printing job</source>
        <translation>抹除列印工作所用的資料</translation>
    </message>
    <message>
        <source>Erases the data used for the print job to make sure it cannot be restored or reused.</source>
        <translation>抹除列印工作所用的資料，確保資料無法還原或重複使用。</translation>
    </message>
</context>
<context>
    <name>LisquelSecurity</name>
    <message>
        <source>Data printed on the ribbon (Lisquel)</source>
        <translation>印在色帶上的資料 (Lisquel)</translation>
    </message>
    <message>
        <source>Hide the data printed on the ribbon</source>
        <translation>隱藏印在色帶上的資料</translation>
    </message>
    <message>
        <source>Masks the data printed on the used ribbon to make it unreadable and unusable.</source>
        <translation>遮蔽已使用色帶上所印的資料，使其無法辨識及使用。</translation>
    </message>
</context>
<context>
    <name>ResolutionControlWidget</name>
    <message>
        <source>Current resolution not compatible with Lisquel</source>
        <translation>目前的解析度與 Lisquel 不相容</translation>
    </message>
    <message>
        <source>Please note that the Lisquel feature is only compatible for 300 dpi resolution.
Activating the feature will switch the system to 300 dpi resolution.
Would you like to continue ? </source>
        <translation>請注意，Lisquel 功能僅相容於 300 dpi 解析度。
啟用此功能會將系統切換為 300 dpi 解析度。
是否要繼續？ </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>MonochromeAdjustment</name>
    <message>
        <source>Monochrome hues</source>
        <translation>單色色調</translation>
    </message>
    <message>
        <source>Colour design printing with monochrome ribbons: Applies a treatment that converts the colours of the image into monochrome and white shades to nuance the image's visual rendering.</source>
        <translation>使用單色色帶列印彩色設計：套用將影像色彩轉換為單色與白色色調的處理，使影像的視覺呈現更有層次。</translation>
    </message>
    <message>
        <source>Monochrome and white</source>
        <translation>單色與白色</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>灰階</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>遞色</translation>
    </message>
    <message>
        <source>Clustered dithering</source>
        <translation>叢集遞色</translation>
    </message>
    <message>
        <source>Black resin adjustment</source>
        <translation>黑色樹脂調整</translation>
    </message>
    <message>
        <source>Printing threshold of a printable point</source>
        <translation>可列印點的列印臨界值</translation>
    </message>
</context>
<context>
    <name>ShortPanels</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Printing_Colors_ShortPanelSettingsTitle</source>
        <translation>短色板設定</translation>
    </message>
    <message>
        <source>Short panels application mode</source>
        <translation>短色板套用模式</translation>
    </message>
    <message>
        <source>Defines the application of colour panels:
- Automatic: Used to print as soon as a coloured dot is detected, even if it is not visible to the naked eye.
- Custom: Used to print from a user-defined starting dot.
- Disabled: Used to print from the start of the card.</source>
        <translation>設定彩色色板的套用方式：
- 自動：只要偵測到彩色點就列印，即使肉眼看不見。
- 自訂：從使用者定義的起始點開始列印。
- 停用：從卡片起點開始列印。</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>First color dot</source>
        <translation>首個彩色點</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>像素</translation>
    </message>
</context>
<context>
    <name>UvOptimization</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisationOptionsWidget_Title</source>
        <translation>UV 列印最佳化</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisationToggle_Lbl</source>
        <translation>使用 2 層獨立的轉印膜來最佳化 UV 列印</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisationToggle_Tooltip</source>
        <translation>此選項可提供更好的 UV 列印品質（UV 更強），但會耗用更多轉印膜（其中 1 層轉印膜專用於 F 色板列印）。</translation>
    </message>
</context>
<context>
    <name>ButtonDiagWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_BottomFanTitle</source>
        <translation>底部風扇</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_CardTransportBtn</source>
        <translation>卡片傳送</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_CardsFeederBtn</source>
        <translation>進卡匣</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_FlipOverBtn</source>
        <translation>翻轉</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_FlipOverRollersBtn</source>
        <translation>翻轉滾輪</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_FanBtn</source>
        <translation>風扇</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_PrintheadFanBtn</source>
        <translation>列印頭風扇</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_HeatRollerBtn</source>
        <translation>加熱滾輪升降</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_HeaterFanTitle</source>
        <translation>加熱器風扇</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_ManualFeederBtn</source>
        <translation>手動進卡口</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_MediumFanBtn</source>
        <translation>中間風扇</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_RibbonRotationBrakeTitle</source>
        <translation>膜捲轉動煞車</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_RotationRibbonBtn</source>
        <translation>色帶轉動</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_RibbonRotationPullTitle</source>
        <translation>膜捲轉動牽引</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_TopFanTitle</source>
        <translation>頂部風扇</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_UpAndDownBtn</source>
        <translation>列印頭升降</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_AllSensorsBtn</source>
        <translation>所有感測器</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_BlackMarkTitle</source>
        <translation>黑標</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_UpAndDownBtn</source>
        <translation>升降</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_CardExitTitle</source>
        <translation>出卡</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_CardsFeederBtn</source>
        <translation>進卡匣</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_FlipCardExitTitle</source>
        <translation>翻轉出卡</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_CardTransportBtn</source>
        <translation>卡片傳送</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_ClearTransportBtn</source>
        <translation>透明膜傳送</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_ColorBtn</source>
        <translation>彩色</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_ContactPositionBtn</source>
        <translation>接觸式編碼站位置</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_CoverBtn</source>
        <translation>上蓋</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_FeederOpenBtn</source>
        <translation>進卡匣開啟</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_FeederPositionBtn</source>
        <translation>進卡匣位置</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_FlipOverBtn</source>
        <translation>翻轉</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_FullHopperBtn</source>
        <translation>出卡匣已滿</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_LockBtn</source>
        <translation>鎖定鑰匙</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_LowCardBtn</source>
        <translation>進卡匣卡片不足</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_MagPositionBtn</source>
        <translation>磁頭位置</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_ManualFeederBtn</source>
        <translation>手動進卡口</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_RejectBoxBtn</source>
        <translation>廢卡匣</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_RotationRibbonBtn</source>
        <translation>色帶轉動</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransportTitle</source>
        <translation>卡片傳送</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransport_RunBtn</source>
        <translation>執行測試</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsDialogWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CloseCover_ModalText</source>
        <translation>執行測試前，請關閉印表機上蓋。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RemoveCard_ModalText</source>
        <translation>執行測試前，請取出印表機進卡匣中的卡片，並關閉印表機上蓋。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_CloseLateralDoor_ModalText</source>
        <translation>執行測試前，請關閉護貝模組側門。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_RemoveFilmModalText</source>
        <translation>執行測試前，請取出護貝膜並關閉護貝模組上蓋。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RemoveRibbon_ModalText</source>
        <translation>執行測試前，請取出色帶並關閉印表機上蓋。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_FeedFeeder_ModalText</source>
        <translation>執行測試前，請將卡片放入印表機進卡匣，並關閉印表機上蓋。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RemoveCardW47_ModalText</source>
        <translation>為正確執行測試，請：
1. 開始時印表機進卡匣中須有卡片。
2. 等待 LED 閃爍後，再從印表機進卡匣取出卡片。
3. 等待 LED 再次閃爍後，將卡片放回印表機進卡匣。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_InsertClear_ModalText</source>
        <translation>執行測試前，請將裝有轉印膜的匣盒裝入印表機。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_InsertColorRibbon_ModalText</source>
        <translation>執行測試前，請確認印表機中已裝入彩色色帶，並關閉印表機上蓋。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_OpenCoverW47_ModalText</source>
        <translation>為正確執行測試，請：
1. 先關閉印表機上蓋。
2. 等待 LED 閃爍後，再打開印表機上蓋。
3. 等待 LED 再次閃爍後，關閉印表機上蓋。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_OpenCover_ModalText</source>
        <translation>執行測試前，請打開印表機上蓋。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RemoveHopperCard_ModalText</source>
        <translation>執行測試前，請取出出卡匣中的卡片。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_OpenCoverModalText</source>
        <translation>執行測試前，請打開再關閉護貝模組上蓋。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_FeedFeeder_MinCardNumber_ModalText</source>
        <translation>執行測試前，請將 30 張卡片（PVC 30 MIL）放入印表機進卡匣，並關閉印表機上蓋。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RejectBox_ModalText</source>
        <translation>執行測試前，請將 15 張卡片放入廢卡匣。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_InsertRibbon_ModalText</source>
        <translation>執行測試前，請確認印表機中已裝入色帶，並關閉印表機上蓋。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransport_ModalText</source>
        <translation>開始測試前，請確認進卡匣中有足夠的卡片</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransportIfLaminator_ModalText</source>
        <translation>如果連接了護貝模組，請在執行測試前關閉護貝模組側門。</translation>
    </message>
</context>
<context>
    <name>CardTransportation</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransportTitle</source>
        <translation>卡片傳送</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransport_SpinBoxLbl</source>
        <translation>要放入的卡片數量</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransport_ToggleLbl</source>
        <translation>含翻轉測試</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_MotorsTitle</source>
        <translation>馬達</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_SensorsTitle</source>
        <translation>感測器調整</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_PrinterStatusResetBtn</source>
        <translation>重設印表機狀態</translation>
    </message>
</context>
<context>
    <name>PowerSupplyWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_PowerSupplyTitle</source>
        <translation>電源供應器</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_PowerSupply_VoltageLbl</source>
        <translation>電壓</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_PowerSupply_VoltsLbl</source>
        <translation>伏特</translation>
    </message>
</context>
<context>
    <name>PrnViewerWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_PRNSelectionLbl</source>
        <translation>選擇 PRN 檔案：</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_PageLbl</source>
        <translation>頁面</translation>
    </message>
</context>
<context>
    <name>PrnFaceViewerWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_ViewFullImageLbl</source>
        <translation>檢視完整影像</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_ViewSplittedImageLbl</source>
        <translation>檢視分割影像</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_SaveImageLbl</source>
        <translation>儲存影像</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_SaveSelectedImageLbl</source>
        <translation>儲存所選影像</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_SaveAllImageLbl</source>
        <translation>儲存所有影像</translation>
    </message>
</context>
<context>
    <name>PrnRadioButton</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_ColorYMCLbl</source>
        <translation>彩色 (YMC)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_BlackLbl</source>
        <translation>黑色 (K)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_Overlay1stPanelLbl</source>
        <translation>保護層 - 第 1 色板 (O)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_Overlay2ndPanelLbl</source>
        <translation>保護層 - 第 2 色板 (O)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_UVLbl</source>
        <translation>UV (F)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_NoTransferAreasLbl</source>
        <translation>不轉印區域 (I)</translation>
    </message>
</context>
<context>
    <name>OffsetSpinBox</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_StartPositionX_SpinBoxLbl</source>
        <translation>列印起始位置</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_StartPositionY_SpinBoxLbl</source>
        <translation>列印起始位置</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_NbrHorizontalLines_SpinBoxLbl</source>
        <translation>水平線數</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_NbrVerticalLines_SpinBoxLbl</source>
        <translation>垂直線數</translation>
    </message>
</context>
<context>
    <name>PrintTestsCard</name>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCardsTitle</source>
        <translation>測試卡</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_GraphicalTestCardLbl</source>
        <translation>圖形測試卡</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_TechnicalTestCardLbl</source>
        <translation>技術測試卡</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_PrintBtn</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_CopiesLbl</source>
        <translation>份數</translation>
    </message>
</context>
<context>
    <name>SparedAreasWidget</name>
    <message>
        <source>Models to apply for spared areas</source>
        <translation>排除區域要套用的範本</translation>
    </message>
    <message>
        <source>Customization of the areas to be spared for overlay application</source>
        <translation>自訂套用保護層時要排除的區域</translation>
    </message>
    <message>
        <source>Definition of no-transfer areas</source>
        <translation>定義不轉印區域</translation>
    </message>
    <message>
        <source>Customization of no transfer areas</source>
        <translation>自訂不轉印區域</translation>
    </message>
    <message>
        <source>No areas</source>
        <translation>無區域</translation>
    </message>
    <message>
        <source>Magnetic band</source>
        <translation>磁條</translation>
    </message>
    <message>
        <source>Smart card (AFNOR)</source>
        <translation>智慧卡 (AFNOR)</translation>
    </message>
    <message>
        <source>Smart card (ISO)</source>
        <translation>智慧卡 (ISO)</translation>
    </message>
    <message>
        <source>Custom areas</source>
        <translation>自訂區域</translation>
    </message>
</context>
<context>
    <name>NoTransferAreas</name>
    <message>
        <source>No transfer areas</source>
        <translation>不轉印區域</translation>
    </message>
</context>
<context>
    <name>FilmInformation</name>
    <message>
        <source>Retransfer film information</source>
        <translation>轉印膜資訊</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>識別碼</translation>
    </message>
    <message>
        <source>Remaining capacity</source>
        <translation>剩餘容量</translation>
    </message>
    <message>
        <source>Film not detected</source>
        <translation>未偵測到轉印膜</translation>
    </message>
</context>
<context>
    <name>RetransferHeating</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Retransfer_RetransferOptimization</source>
        <translation>轉印最佳化</translation>
    </message>
    <message>
        <source>Hold-to-heat time before standby</source>
        <translation>待機前的轉印加熱保持時間</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分鐘</translation>
    </message>
</context>
<context>
    <name>DualDeposite</name>
    <message>
        <source>Use of retransfer films</source>
        <translation>雙層轉印膜</translation>
    </message>
    <message>
        <source>This option allows to apply 2 retransfer films to increase the card's durability, but consumes more retransfer films (option available depending on ribbon types used).</source>
        <translation>此選項可套用 2 層轉印膜以提升卡片耐用度，但會耗用更多轉印膜（是否提供此選項視使用的色帶類型而定）。</translation>
    </message>
    <message>
        <source>Apply 2 retransfer films to the card to increase durability</source>
        <translation>在卡片上套用 2 層轉印膜以提升耐用度</translation>
    </message>
</context>
<context>
    <name>RetransfertSettings</name>
    <message>
        <source>Card type &amp; retransfer configuration</source>
        <translation>卡片類型與轉印組態</translation>
    </message>
    <message>
        <source>Card type</source>
        <translation>卡片類型</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>速度（正面）</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>速度（背面）</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>溫度</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>Save as new configuration ...</source>
        <translation>另存為新組態...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
</context>
<context>
    <name>EmptyOkCancelButton</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
</context>
<context>
    <name>RTCustomNameEdit</name>
    <message>
        <source>Card type</source>
        <translation>卡片類型</translation>
    </message>
    <message>
        <source>Invalid Name</source>
        <translation>名稱無效</translation>
    </message>
</context>
<context>
    <name>ConfirmDeleteCustomRT</name>
    <message>
        <source>Confirm custom card type deletion?</source>
        <translation>確定要刪除自訂卡片類型嗎？</translation>
    </message>
</context>
<context>
    <name>RTCustomProfilsMax</name>
    <message>
        <source>The maximum number of custom profiles has been reached. Please delete or modify an existing profile.</source>
        <translation>自訂設定檔數量已達上限。請刪除或修改現有的設定檔。</translation>
    </message>
</context>
<context>
    <name>RewritePrintingMode</name>
    <message>
        <source>Rewrite printing mode</source>
        <translation>重寫列印模式</translation>
    </message>
    <message>
        <source>Write only</source>
        <translation>僅寫入</translation>
    </message>
    <message>
        <source>Erase/Write</source>
        <translation>抹除/寫入</translation>
    </message>
</context>
<context>
    <name>RewriteSpeedTemp</name>
    <message>
        <source>Speed and temperature</source>
        <translation>速度與溫度</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>溫度</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Erasure</source>
        <translation>抹除</translation>
    </message>
</context>
<context>
    <name>RewritableAreas</name>
    <message>
        <source>Rewritable areas</source>
        <translation>可重寫區域</translation>
    </message>
    <message>
        <source>Rewritable areas choice</source>
        <translation>選擇可重寫區域</translation>
    </message>
    <message>
        <source>Entire surface</source>
        <translation>整個表面</translation>
    </message>
    <message>
        <source>Customized areas</source>
        <translation>自訂區域</translation>
    </message>
    <message>
        <source>Customized rewritable areas</source>
        <translation>自訂可重寫區域</translation>
    </message>
</context>
<context>
    <name>LaminationInfo</name>
    <message>
        <source>Information</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>色帶</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>保護層</translation>
    </message>
    <message>
        <source>Lamination film</source>
        <translation>護貝膜</translation>
    </message>
    <message>
        <source>Apply the first patch on the front side</source>
        <translation>在正面套用第一片護貝片</translation>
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
        <translation>其他護貝模組功能的連結</translation>
    </message>
    <message>
        <source>Cleaning wizard</source>
        <translation>清潔精靈</translation>
    </message>
    <message>
        <source>Laminating wizard only</source>
        <translation>僅護貝精靈</translation>
    </message>
    <message>
        <source>Firmware update wizard</source>
        <translation>韌體更新精靈</translation>
    </message>
</context>
<context>
    <name>LaminationParameters</name>
    <message>
        <source>Lamination parameters</source>
        <translation>護貝參數</translation>
    </message>
    <message>
        <source>Film position</source>
        <translation>護貝膜位置</translation>
    </message>
    <message>
        <source>Parallel mode</source>
        <translation>平行模式</translation>
    </message>
    <message>
        <source>Parallel mode can be used when a printer and a lamination module are connected to each other. A new card is printed as soon as the previous one is fed into the lamination module, optimising production, particularly when printing card batches.</source>
        <translation>當印表機與護貝模組互相連接時，可使用平行模式。前一張卡片送入護貝模組後，隨即列印下一張卡片，可提升生產效率，尤其適合批次列印卡片。</translation>
    </message>
    <message>
        <source>Enable parallel mode</source>
        <translation>啟用平行模式</translation>
    </message>
</context>
<context>
    <name>LaminationSettings</name>
    <message>
        <source>Lamination settings</source>
        <translation>護貝設定</translation>
    </message>
    <message>
        <source>Card type</source>
        <translation>卡片類型</translation>
    </message>
    <message>
        <source>Lamination mode</source>
        <translation>護貝模式</translation>
    </message>
    <message>
        <source>Save as new configuration ...</source>
        <translation>另存為新組態...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Speed and temperature</source>
        <translation>速度與溫度</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>溫度</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>正面</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>背面</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
    <message>
        <source>No lamination</source>
        <translation>不護貝</translation>
    </message>
    <message>
        <source>Front side lamination</source>
        <translation>正面護貝</translation>
    </message>
    <message>
        <source>Front side lamination + flip</source>
        <translation>正面護貝 + 翻轉</translation>
    </message>
    <message>
        <source>Back side lamination</source>
        <translation>背面護貝</translation>
    </message>
    <message>
        <source>Back side lamination + flip</source>
        <translation>背面護貝 + 翻轉</translation>
    </message>
    <message>
        <source>Front side + back side lamination</source>
        <translation>正面 + 背面護貝</translation>
    </message>
    <message>
        <source>Back side + front side lamination</source>
        <translation>背面 + 正面護貝</translation>
    </message>
</context>
<context>
    <name>LaminationEdit</name>
    <message>
        <source>Card type</source>
        <translation>卡片類型</translation>
    </message>
</context>
<context>
    <name>OverlayContrast</name>
    <message>
        <source>Contrast</source>
        <translation>對比</translation>
    </message>
    <message>
        <source>Overlay contrast</source>
        <translation>保護層對比</translation>
    </message>
</context>
<context>
    <name>OverlayApplication</name>
    <message>
        <source>Overlay application</source>
        <translation>保護層套用</translation>
    </message>
    <message>
        <source>Overlay application areas and/or effects to be applied</source>
        <translation>保護層套用區域和/或要套用的效果</translation>
    </message>
    <message>
        <source>No overlay</source>
        <translation>無保護層</translation>
    </message>
    <message>
        <source>Entire surface</source>
        <translation>整個表面</translation>
    </message>
    <message>
        <source>Areas to be spared</source>
        <translation>排除區域</translation>
    </message>
    <message>
        <source>UV effect</source>
        <translation>UV 效果</translation>
    </message>
    <message>
        <source>Defines the application of the overlay (protective layer) to the card:</source>
        <translation>設定卡片上保護層（保護膜層）的套用方式：</translation>
    </message>
    <message>
        <source>- No overlay: No protective overlay is applied to the card (faster card wear).</source>
        <translation>- 無保護層：卡片上不套用保護層（卡片磨損較快）。</translation>
    </message>
    <message>
        <source>- Entire surface: Overlay applied to the entire surface of the card.</source>
        <translation>- 整個表面：在卡片整個表面套用保護層。</translation>
    </message>
    <message>
        <source>- Areas to be spared: Overlay applied to the card, except on areas to be spared.</source>
        <translation>- 排除區域：在卡片上套用保護層，但排除區域除外。</translation>
    </message>
    <message>
        <source>- UV effect: Overlay applied to the card, except on areas defined to produce a UV effect.</source>
        <translation>- UV 效果：在卡片上套用保護層，但定義用於產生 UV 效果的區域除外。</translation>
    </message>
</context>
<context>
    <name>MagTrackSettings</name>
    <message>
        <source>Tracks settings</source>
        <translation>磁軌設定</translation>
    </message>
    <message>
        <source>Automatic detection of encoding formats</source>
        <translation>自動偵測編碼格式</translation>
    </message>
    <message>
        <source>Track 1</source>
        <translation>磁軌 1</translation>
    </message>
    <message>
        <source>Track 2</source>
        <translation>磁軌 2</translation>
    </message>
    <message>
        <source>Track 3</source>
        <translation>磁軌 3</translation>
    </message>
</context>
<context>
    <name>Coercivity</name>
    <message>
        <source>Coercivity</source>
        <translation>矯頑力</translation>
    </message>
    <message>
        <source>Last used configuration</source>
        <translation>上次使用的組態</translation>
    </message>
    <message>
        <source>LoCo (Low Coercivity)</source>
        <translation>LoCo（低矯頑力）</translation>
    </message>
    <message>
        <source>HiCo (High Coercivity)</source>
        <translation>HiCo（高矯頑力）</translation>
    </message>
</context>
<context>
    <name>ReadWriteToolPanel</name>
    <message>
        <source>This wizard allows to erase rewritable cards (Rewrite) in order for example to perform tests or erase a batch of rewritable cards. The settings used by the wizard are those defined in the Rewrite settings menu.</source>
        <translation>此精靈可抹除可重寫卡，例如用於進行測試或抹除一批可重寫卡。精靈使用的設定為重寫設定功能表中定義的設定。</translation>
    </message>
    <message>
        <source>Start the Rewrite erasing wizard</source>
        <translation>啟動重寫抹除精靈</translation>
    </message>
</context>
<context>
    <name>LaminationToolPanel</name>
    <message>
        <source>This wizard allows to laminate cards without printing them (in order for example to perform tests or print a batch of pre-printed cards). The settings used by the wizard are those defined in the lamination settings menu.</source>
        <translation>此精靈可護貝卡片而不列印（例如用於進行測試或護貝一批預先印製的卡片）。精靈使用的設定為護貝設定功能表中定義的設定。</translation>
    </message>
    <message>
        <source>Start the lamination-only wizard</source>
        <translation>啟動僅護貝精靈</translation>
    </message>
</context>
<context>
    <name>ScanOnlyToolPanel</name>
    <message>
        <source>This wizard allows you to scan pre-printed cards, for example to scan and save images from a batch of pre-printed cards. By default, the settings used by the wizard are those defined in the scanner settings menu</source>
        <translation>此精靈可讓您掃描預先印製的卡片，例如掃描並儲存一批預先印製卡片的影像。精靈預設使用掃描器設定功能表中定義的設定</translation>
    </message>
    <message>
        <source>Start the scanning wizard</source>
        <translation>啟動掃描精靈</translation>
    </message>
</context>
<context>
    <name>HoloToolPanel</name>
    <message>
        <source>QVL2_Manager_Tools_WizardHoloLaunch_Text</source>
        <translation>此精靈可讓您在卡片上塗佈亮光漆（不需使用護貝模組），為一批預先印製的卡片加上全像圖。
透過加入防偽特徵，保護卡片免於遭到偽造。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tools_WizardHoloLaunch_Button</source>
        <translation>啟動全像列印精靈</translation>
    </message>
</context>
<context>
    <name>LaminationPage</name>
    <message>
        <source>Lamination module 1</source>
        <translation>護貝模組 1</translation>
    </message>
    <message>
        <source>Lamination module 2</source>
        <translation>護貝模組 2</translation>
    </message>
</context>
<context>
    <name>AutomaticUpdateDialogWidget</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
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
        <source>Software updates</source>
        <translation>軟體更新</translation>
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
        <translation>%1 張卡片</translation>
    </message>
    <message>
        <source>Advanced cleaning</source>
        <translation>進階清潔</translation>
    </message>
    <message>
        <source>Next cleaning in</source>
        <translation>距離下次清潔還有</translation>
    </message>
    <message>
        <source>Total cards printed:</source>
        <translation>已列印卡片總數：</translation>
    </message>
</context>
<context>
    <name>ColorAdjustment</name>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>對比</translation>
    </message>
</context>
<context>
    <name>CustomTextOptions</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>Printer</source>
        <translation>印表機</translation>
    </message>
</context>
<context>
    <name>GenericHelpPage</name>
    <message>
        <source>Cleaning</source>
        <translation>清潔</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>聯絡資訊</translation>
    </message>
    <message>
        <source>Documentation and videos</source>
        <translation>文件與影片</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>事件記錄</translation>
    </message>
    <message>
        <source>Print head replacement</source>
        <translation>更換列印頭</translation>
    </message>
    <message>
        <source>Software versions</source>
        <translation>軟體版本</translation>
    </message>
</context>
<context>
    <name>KitShowcase</name>
    <message>
        <source>Back</source>
        <translation>背面</translation>
    </message>
    <message>
        <source>Card output</source>
        <translation>卡片輸出</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>正面</translation>
    </message>
</context>
<context>
    <name>LaminatinonProductInfo</name>
    <message>
        <source>Remaining capacity</source>
        <translation>剩餘容量</translation>
    </message>
</context>
<context>
    <name>Lamination1Settings</name>
    <message>
        <source>Custom</source>
        <translation>自訂</translation>
    </message>
</context>
<context>
    <name>LaminatorCleaning</name>
    <message>
        <source>%1 cards</source>
        <translation>%1 張卡片</translation>
    </message>
    <message>
        <source>Next cleaning in</source>
        <translation>距離下次清潔還有</translation>
    </message>
</context>
<context>
    <name>MagTrackSettings</name>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsDialogWidget</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsTab</name>
    <message>
        <source>Lamination module 1</source>
        <translation>護貝模組 1</translation>
    </message>
    <message>
        <source>Lamination module 2</source>
        <translation>護貝模組 2</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>印表機</translation>
    </message>
</context>
<context>
    <name>MoreInfosWidget</name>
    <message>
        <source>Cleaning</source>
        <translation>清潔</translation>
    </message>
</context>
<context>
    <name>NetworkWidget</name>
    <message>
        <source>Network installation</source>
        <translation>網路安裝</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to install your printer on the network</source>
        <translation>此精靈將逐步協助您將印表機安裝至網路</translation>
    </message>
</context>
<context>
    <name>NuvProgressWidget</name>
    <message>
        <source>Printing in progress, please wait.</source>
        <translation>列印中，請稍候。</translation>
    </message>
    <message>
        <source>Processing in progress, please wait.</source>
        <translation>處理中，請稍候。</translation>
    </message>
</context>
<context>
    <name>NuvToolTipBubbleWidget</name>
    <message>
        <source>- Advanced: Pre-processing applied twice to optimise visual results.</source>
        <translation>- 進階：進行兩次預先處理，以最佳化視覺效果。</translation>
    </message>
    <message>
        <source>- Advanced: Processing applied twice to optimise visual rendering.</source>
        <translation>- 進階：進行兩次處理，以最佳化視覺呈現。</translation>
    </message>
    <message>
        <source>- Areas to be spared: Overlay applied to the card, except on areas to be spared.</source>
        <translation>- 排除區域：在卡片上套用保護層，但排除區域除外。</translation>
    </message>
    <message>
        <source>- Entire surface: Overlay applied to the entire surface of the card.</source>
        <translation>- 整個表面：在卡片整個表面套用保護層。</translation>
    </message>
    <message>
        <source>- No overlay: No protective overlay is applied to the card (faster card wear).</source>
        <translation>- 無保護層：卡片上不套用保護層（卡片磨損較快）。</translation>
    </message>
    <message>
        <source>- None: No pre-processing applied.</source>
        <translation>- 無：不進行預先處理。</translation>
    </message>
    <message>
        <source>- None: No processing applied.</source>
        <translation>- 無：不進行處理。</translation>
    </message>
    <message>
        <source>- Standard: Pre-processing applied once.</source>
        <translation>- 標準：進行一次預先處理。</translation>
    </message>
    <message>
        <source>- Standard: Processing applied once.</source>
        <translation>- 標準：進行一次處理。</translation>
    </message>
    <message>
        <source>- UV effect: Overlay applied to the card, except on areas defined to produce a UV effect.</source>
        <translation>- UV 效果：在卡片上套用保護層，但定義用於產生 UV 效果的區域除外。</translation>
    </message>
    <message>
        <source>Applies pre-processing to the image (before extracting black dots) to improve image sharpness:</source>
        <translation>對影像進行預先處理（擷取黑點之前），以提升影像清晰度：</translation>
    </message>
    <message>
        <source>Applies processing to the image (after extracting black dots) to improve image sharpness:</source>
        <translation>對影像進行處理（擷取黑點之後），以提升影像清晰度：</translation>
    </message>
    <message>
        <source>Colour design printing with monochrome ribbons: Applies a treatment that converts the colours of the image into monochrome and white shades to nuance the image's visual rendering.</source>
        <translation>使用單色色帶列印彩色設計：套用將影像色彩轉換為單色與白色色調的處理，使影像的視覺呈現更有層次。</translation>
    </message>
    <message>
        <source>Defines the application of colour panels:
- Automatic: Used to print as soon as a coloured dot is detected, even if it is not visible to the naked eye.
- Custom: Used to print from a user-defined starting dot.
- Disabled: Used to print from the start of the card.</source>
        <translation>設定彩色色板的套用方式：
- 自動：只要偵測到彩色點就列印，即使肉眼看不見。
- 自訂：從使用者定義的起始點開始列印。
- 停用：從卡片起點開始列印。</translation>
    </message>
    <message>
        <source>Defines the application of the overlay (protective layer) to the card:</source>
        <translation>設定卡片上保護層（保護膜層）的套用方式：</translation>
    </message>
    <message>
        <source>Defines the required printing resolution.
A high resolution provides superior printing quality but can slow down printing speed.</source>
        <translation>設定所需的列印解析度。
解析度越高，列印品質越好，但可能會降低列印速度。</translation>
    </message>
    <message>
        <source>Erases the data used for the print job to make sure it cannot be restored or reused.</source>
        <translation>抹除列印工作所用的資料，確保資料無法還原或重複使用。</translation>
    </message>
    <message>
        <source>For all printers.
Note: for wireless printers, Wi-Fi configuration must be carried out beforehand.</source>
        <translation>適用於所有印表機。
注意：若為無線印表機，必須先完成 Wi-Fi 設定。</translation>
    </message>
    <message>
        <source>Masks the data printed on the used ribbon to make it unreadable and unusable.</source>
        <translation>遮蔽已使用色帶上所印的資料，使其無法辨識及使用。</translation>
    </message>
    <message>
        <source>Note: 1200 dpi is only available for monochrome printing.</source>
        <translation>注意：1200 dpi 僅適用於單色列印。</translation>
    </message>
    <message>
        <source>Only for printers equipped with a Wi-Fi module:
- Step 1: Configuration of Wi-Fi settings.
- Step 2: Fixed IP or DHCP network installation</source>
        <translation>僅適用於配備 Wi-Fi 模組的印表機：
- 步驟 1：設定 Wi-Fi。
- 步驟 2：以固定 IP 或 DHCP 進行網路安裝</translation>
    </message>
    <message>
        <source>Optimises card production flow:
- Standard: Good balance between printing time and quality (default setting).
- Fast: Reduced and optimised printing time, but potential impact on printing quality.</source>
        <translation>最佳化製卡流程：
- 標準：兼顧列印時間與品質（預設設定）。
- 快速：縮短並最佳化列印時間，但可能影響列印品質。</translation>
    </message>
    <message>
        <source>Optimises printing time by adjusting print speed (monochrome ribbons only).</source>
        <translation>藉由調整列印速度來縮短列印時間（僅限單色色帶）。</translation>
    </message>
    <message>
        <source>Optimises printing time by pre-loading cards in the printer once the previous one is printed.</source>
        <translation>在前一張卡片列印完成後即預先將卡片載入印表機，以縮短列印時間。</translation>
    </message>
    <message>
        <source>Parallel mode can be used when a printer and a lamination module are connected to each other. A new card is printed as soon as the previous one is fed into the lamination module, optimising production, particularly when printing card batches.</source>
        <translation>當印表機與護貝模組互相連接時，可使用平行模式。前一張卡片送入護貝模組後，隨即列印下一張卡片，可提升生產效率，尤其適合批次列印卡片。</translation>
    </message>
    <message>
        <source>This mode considerably reduces the printer's energy consumption. For the next print job, press the printer's ON/OFF button to restart it.</source>
        <translation>此模式可大幅降低印表機的耗電量。進行下一個列印工作時，請按下印表機的電源按鈕以重新啟動。</translation>
    </message>
    <message>
        <source>This mode keeps the printer active in low-power mode and automatically restarts it for the next print job.</source>
        <translation>此模式會讓印表機以低耗電模式保持運作，並在下一個列印工作時自動重新啟動。</translation>
    </message>
    <message>
        <source>This option allows to apply 2 retransfer films to increase the card's durability, but consumes more retransfer films (option available depending on ribbon types used).</source>
        <translation>此選項可套用 2 層轉印膜以提升卡片耐用度，但會耗用更多轉印膜（是否提供此選項視使用的色帶類型而定）。</translation>
    </message>
</context>
<context>
    <name>ParamsWidget</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>PermissionsCheck</name>
    <message>
        <source>Add me to the group</source>
        <translation>將我加入群組</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Log out and log back in</source>
        <translation>登出後再重新登入</translation>
    </message>
    <message>
        <source>The group counts from the next login: log out and log back in, then start the manager again.</source>
        <translation>群組會在下次登入時生效：請登出後再重新登入，然後重新啟動管理程式。</translation>
    </message>
    <message>
        <source>The user %1 is now in the group %2.</source>
        <translation>使用者 %1 現已加入群組 %2。</translation>
    </message>
</context>
<context>
    <name>PopUp</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重試</translation>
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
        <translation>現在</translation>
    </message>
</context>
<context>
    <name>PreparePrinterWiFi</name>
    <message>
        <source>Make sure that the printer is switched on before starting this wizard.</source>
        <translation>啟動此精靈前，請確認印表機電源已開啟。</translation>
    </message>
</context>
<context>
    <name>PrinterProductInfoPage</name>
    <message>
        <source>Lamination module 1</source>
        <translation>護貝模組 1</translation>
    </message>
    <message>
        <source>Lamination module 2</source>
        <translation>護貝模組 2</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>印表機</translation>
    </message>
    <message>
        <source>Retransfer film</source>
        <translation>轉印膜</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>色帶</translation>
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
        <translation>機械式 / 機電式鎖</translation>
    </message>
    <message>
        <source>Printer model</source>
        <translation>印表機型號</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>掃描器</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Remaining capacity</source>
        <translation>剩餘容量</translation>
    </message>
    <message>
        <source>Ribbon not detected</source>
        <translation>未偵測到色帶</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
</context>
<context>
    <name>SettingsCentralWidget</name>
    <message>
        <source>Card</source>
        <translation>卡片</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>色彩</translation>
    </message>
    <message>
        <source>Lamination</source>
        <translation>護貝</translation>
    </message>
    <message>
        <source>Lamination module</source>
        <translation>護貝模組</translation>
    </message>
    <message>
        <source>Magnetic</source>
        <translation>磁條</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>網路</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>保護層</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>印表機</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Resolution and Speed</source>
        <translation>解析度與速度</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>重寫</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>色帶</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>掃描器</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>安全性</translation>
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
        <translation>軟體更新</translation>
    </message>
    <message>
        <source>Your system is up-to-date.</source>
        <translation>您的系統已是最新狀態。</translation>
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
    <name>VideosWidget</name>
    <message>
        <source>Advanced cleaning</source>
        <translation>進階清潔</translation>
    </message>
</context>
<context>
    <name>WarnDialogWidget</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>wizardtest::TestStep</name>
    <message>
        <source>Do not disconnect the USB or power cable from the printer during the operation</source>
        <translation>作業期間請勿拔除印表機的 USB 線或電源線</translation>
    </message>
</context>
<context>
    <name>BlackAdjustment</name>
    <message>
        <source>Allows you to define how black items are printed:
- Composite black (YMC panels): All black items (outside custom areas) are printed by combining the yellow, magenta and cyan panels.
- Real black (K panel): All black items (outside custom areas) are printed with the black panel.</source>
        <translation>用於設定黑色元素的列印方式：
- 合成黑（YMC 色板）：所有黑色元素（自訂區域以外）均以黃色、洋紅色及青色色板疊印而成。
- 純黑（K 色板）：所有黑色元素（自訂區域以外）均以黑色色板列印。</translation>
    </message>
    <message>
        <source>Black elements printing</source>
        <translation>黑色元素列印</translation>
    </message>
    <message>
        <source>Composite black (YMC panels)</source>
        <translation>合成黑（YMC 色板）</translation>
    </message>
    <message>
        <source>Real black (K panel)</source>
        <translation>純黑（K 色板）</translation>
    </message>
</context>
<context>
    <name>NuvToolTipBubbleWidget</name>
    <message>
        <source>Allows you to define how black items are printed:
- Composite black (YMC panels): All black items (outside custom areas) are printed by combining the yellow, magenta and cyan panels.
- Real black (K panel): All black items (outside custom areas) are printed with the black panel.</source>
        <translation>用於設定黑色元素的列印方式：
- 合成黑（YMC 色板）：所有黑色元素（自訂區域以外）均以黃色、洋紅色及青色色板疊印而成。
- 純黑（K 色板）：所有黑色元素（自訂區域以外）均以黑色色板列印。</translation>
    </message>
    <message>
        <source>Advanced cleaning is recommended to thoroughly clean all transport rollers.</source>
        <translation>建議進行進階清潔，以徹底清潔所有傳送滾輪。</translation>
    </message>
    <message>
        <source>Regular cleaning ensures optimal print quality and preserves the printer's warranty.</source>
        <translation>定期清潔可確保最佳列印品質，並維持印表機的保固。</translation>
    </message>
    <message>
        <source>Regular cleaning ensures optimal print quality.</source>
        <translation>定期清潔可確保最佳列印品質。</translation>
    </message>
    <message>
        <source>The lamination module must be cleaned at every advanced cleaning of the printer (approximately every 5000 cards).</source>
        <translation>每次進行印表機進階清潔時（約每 5000 張卡片），都必須清潔護貝模組。</translation>
    </message>
    <message>
        <source>0 keeps it awake.</source>
        <translation>設為 0 則不進入睡眠模式。</translation>
    </message>
    <message>
        <source>Disabling automatic ribbon synchronization can affect and deteriorate printing quality. However, you can reactivate the automatic sychronization of the ribbon at any time.</source>
        <translation>停用自動色帶同步可能會影響並降低列印品質。不過，您隨時可以重新啟用色帶自動同步。</translation>
    </message>
    <message>
        <source>Minutes without a job before the printer sleeps.</source>
        <translation>印表機閒置達此分鐘數後即進入睡眠模式。</translation>
    </message>
</context>
<context>
    <name>CardSize</name>
    <message>
        <source>Long card 120 x 50 mm</source>
        <translation>長卡 120 x 50 mm</translation>
    </message>
    <message>
        <source>Long card 150 x 50 mm</source>
        <translation>長卡 150 x 50 mm</translation>
    </message>
</context>
<context>
    <name>CentralWidget</name>
    <message>
        <source>Add a printer</source>
        <translation>新增印表機</translation>
    </message>
    <message>
        <source>Connect your printer to a USB port</source>
        <translation>請將印表機連接至 USB 連接埠</translation>
    </message>
</context>
<context>
    <name>CleaningWidget</name>
    <message>
        <source>Advanced cleaning is recommended to thoroughly clean all transport rollers.</source>
        <translation>建議進行進階清潔，以徹底清潔所有傳送滾輪。</translation>
    </message>
    <message>
        <source>Cleaning cycle not respected and not in accordance with the manufacturer's warranty</source>
        <translation>未遵守清潔週期，不符合製造商的保固條件</translation>
    </message>
    <message>
        <source>Cleaning cycle respected and in accordance with the manufacturer's warranty</source>
        <translation>已遵守清潔週期，符合製造商的保固條件</translation>
    </message>
    <message>
        <source>Number of cleanings performed: %1</source>
        <translation>已執行清潔次數：%1</translation>
    </message>
    <message>
        <source>Regular cleaning</source>
        <translation>定期清潔</translation>
    </message>
    <message>
        <source>Regular cleaning ensures optimal print quality and preserves the printer's warranty.</source>
        <translation>定期清潔可確保最佳列印品質，並維持印表機的保固。</translation>
    </message>
    <message>
        <source>Regular cleaning ensures optimal print quality.</source>
        <translation>定期清潔可確保最佳列印品質。</translation>
    </message>
    <message>
        <source>Start cleaning</source>
        <translation>開始清潔</translation>
    </message>
    <message>
        <source>View the cleaning assistance video</source>
        <translation>觀看清潔說明影片</translation>
    </message>
</context>
<context>
    <name>LaminatorCleaning</name>
    <message>
        <source>Number of cleanings performed: %1</source>
        <translation>已執行清潔次數：%1</translation>
    </message>
    <message>
        <source>Start cleaning</source>
        <translation>開始清潔</translation>
    </message>
    <message>
        <source>The lamination module must be cleaned at every advanced cleaning of the printer (approximately every 5000 cards).</source>
        <translation>每次進行印表機進階清潔時（約每 5000 張卡片），都必須清潔護貝模組。</translation>
    </message>
</context>
<context>
    <name>VideosWidget</name>
    <message>
        <source>Regular cleaning</source>
        <translation>定期清潔</translation>
    </message>
    <message>
        <source>LCD usage</source>
        <translation>使用 LCD 螢幕</translation>
    </message>
    <message>
        <source>Other videos</source>
        <translation>其他影片</translation>
    </message>
    <message>
        <source>Ribbons / Cards installation</source>
        <translation>安裝色帶 / 卡片</translation>
    </message>
</context>
<context>
    <name>ColorAdjustment</name>
    <message>
        <source>Adjusting the settings per panel</source>
        <translation>依色板調整設定</translation>
    </message>
    <message>
        <source>Cyan (C)</source>
        <translation>青色 (C)</translation>
    </message>
    <message>
        <source>Global (YMC)</source>
        <translation>整體 (YMC)</translation>
    </message>
    <message>
        <source>Magenta (M)</source>
        <translation>洋紅色 (M)</translation>
    </message>
    <message>
        <source>Yellow (Y)</source>
        <translation>黃色 (Y)</translation>
    </message>
</context>
<context>
    <name>CustomTextOptions</name>
    <message>
        <source>Custom text</source>
        <translation>自訂文字</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字型</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
</context>
<context>
    <name>DocumentationWidget</name>
    <message>
        <source>Consumables</source>
        <translation>耗材</translation>
    </message>
    <message>
        <source>Documents and manuals</source>
        <translation>文件與手冊</translation>
    </message>
    <message>
        <source>Quick Start Guide</source>
        <translation>快速入門指南</translation>
    </message>
</context>
<context>
    <name>InstallWizardPage</name>
    <message>
        <source>%1 cannot be installed with this version of the manager.</source>
        <translation>無法使用此版本的管理程式安裝 %1。</translation>
    </message>
    <message>
        <source>Check that the printer is on and connected, then try again.</source>
        <translation>請確認印表機已開機並已連接，然後再試一次。</translation>
    </message>
    <message>
        <source>Installation finished</source>
        <translation>安裝完成</translation>
    </message>
    <message>
        <source>Open the cover</source>
        <translation>打開上蓋</translation>
    </message>
    <message>
        <source>Open the cover of %1 and take the ribbon out before you go on.</source>
        <translation>繼續之前，請打開 %1 的上蓋並取出色帶。</translation>
    </message>
    <message>
        <source>The connection to the printer was lost during the transfer. Retry to send the firmware again, or cancel to keep the current one.</source>
        <translation>傳輸期間與印表機的連線已中斷。請按一下「重試」重新傳送韌體，或按一下「取消」保留目前的韌體。</translation>
    </message>
    <message>
        <source>The firmware could not be sent</source>
        <translation>無法傳送韌體</translation>
    </message>
    <message>
        <source>The printer %1 is installed and ready to print.</source>
        <translation>印表機 %1 已安裝，可以開始列印。</translation>
    </message>
    <message>
        <source>The printer does not answer</source>
        <translation>印表機沒有回應</translation>
    </message>
    <message>
        <source>The printer is not supported</source>
        <translation>不支援此印表機</translation>
    </message>
</context>
<context>
    <name>LaminatinonProductInfo</name>
    <message>
        <source>Default back speed</source>
        <translation>預設背面速度</translation>
    </message>
    <message>
        <source>Default front speed</source>
        <translation>預設正面速度</translation>
    </message>
    <message>
        <source>Default temperature</source>
        <translation>預設溫度</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Film capacity</source>
        <translation>膜容量</translation>
    </message>
    <message>
        <source>Film code</source>
        <translation>膜代碼</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>單位</translation>
    </message>
    <message>
        <source>°C, inch/s</source>
        <translation>°C, 英吋/秒</translation>
    </message>
    <message>
        <source>°C, mm/s</source>
        <translation>°C, mm/s</translation>
    </message>
    <message>
        <source>°F, inch/s</source>
        <translation>°F, 英吋/秒</translation>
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
        <translation>膜容量</translation>
    </message>
    <message>
        <source>Film code</source>
        <translation>膜代碼</translation>
    </message>
    <message>
        <source>%1% (%2 prints)</source>
        <translation>%1%（%2 次列印）</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>類別</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>品名</translation>
    </message>
    <message>
        <source>Film zone</source>
        <translation>膜區域</translation>
    </message>
    <message>
        <source>Lot number</source>
        <translation>批號</translation>
    </message>
    <message>
        <source>Ribbon capacity</source>
        <translation>色帶容量</translation>
    </message>
    <message>
        <source>Ribbon code</source>
        <translation>色帶代碼</translation>
    </message>
    <message>
        <source>Ribbon zone</source>
        <translation>色帶區域</translation>
    </message>
    <message>
        <source>Serial number (S/N)</source>
        <translation>序號 (S/N)</translation>
    </message>
</context>
<context>
    <name>MoreInfosWidget</name>
    <message>
        <source>Printer details</source>
        <translation>印表機詳細資料</translation>
    </message>
</context>
<context>
    <name>NavPanWidget</name>
    <message>
        <source>Assistance &amp;&amp; Maintenance</source>
        <translation>協助與維護</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>首頁</translation>
    </message>
    <message>
        <source>Printer settings</source>
        <translation>印表機設定</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
</context>
<context>
    <name>NuvCustomAreasWidget</name>
    <message>
        <source>Add a text region</source>
        <translation>新增文字區域</translation>
    </message>
    <message>
        <source>Black panel text is printed inside these regions only.</source>
        <translation>黑色色板文字僅會在這些區域內列印。</translation>
    </message>
</context>
<context>
    <name>NuvProgressWidget</name>
    <message>
        <source>Checking for updates...</source>
        <translation>正在檢查更新...</translation>
    </message>
    <message>
        <source>Printing the test card...</source>
        <translation>正在列印測試卡...</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionInfo</name>
    <message>
        <source>Check for updates</source>
        <translation>檢查更新</translation>
    </message>
    <message>
        <source>Computer name</source>
        <translation>電腦名稱</translation>
    </message>
    <message>
        <source>Copyrights &amp; Licenses</source>
        <translation>版權與授權</translation>
    </message>
    <message>
        <source>LCD firmware version</source>
        <translation>LCD 韌體版本</translation>
    </message>
    <message>
        <source>LCD graphics resources</source>
        <translation>LCD 圖形資源</translation>
    </message>
    <message>
        <source>Lamination module 1 firmware</source>
        <translation>護貝模組 1 韌體</translation>
    </message>
    <message>
        <source>Lamination module 2 firmware</source>
        <translation>護貝模組 2 韌體</translation>
    </message>
    <message>
        <source>Nuvara Velora Suite 2</source>
        <translation>Nuvara Velora Suite 2</translation>
    </message>
    <message>
        <source>Operating system</source>
        <translation>作業系統</translation>
    </message>
    <message>
        <source>Printer firmware version</source>
        <translation>印表機韌體版本</translation>
    </message>
    <message>
        <source>Scanner firmware</source>
        <translation>掃描器韌體</translation>
    </message>
    <message>
        <source>Start the update wizard</source>
        <translation>啟動更新精靈</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系統</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
</context>
<context>
    <name>NuvaraContactWidget</name>
    <message>
        <source>Website</source>
        <translation>網站</translation>
    </message>
    <message>
        <source>Website support</source>
        <translation>支援網站</translation>
    </message>
</context>
<context>
    <name>ParamsWidget</name>
    <message>
        <source>Restore default settings</source>
        <translation>還原預設設定</translation>
    </message>
    <message>
        <source>The parameter file could not be written.</source>
        <translation>無法寫入參數檔案。</translation>
    </message>
</context>
<context>
    <name>PreparePrinterWiFi</name>
    <message>
        <source>Do not disconnect the USB or power cable from the printer during the operation.</source>
        <translation>作業期間請勿拔除印表機的 USB 線或電源線。</translation>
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
        <translation>韌體版本：%1</translation>
    </message>
    <message>
        <source>Installed options</source>
        <translation>已安裝的選配件</translation>
    </message>
    <message>
        <source>Interface: %1</source>
        <translation>介面：%1</translation>
    </message>
    <message>
        <source>Printer informations</source>
        <translation>印表機資訊</translation>
    </message>
    <message>
        <source>Serial number: %1</source>
        <translation>序號：%1</translation>
    </message>
    <message>
        <source>Total cards printed: %1</source>
        <translation>已列印卡片總數：%1</translation>
    </message>
</context>
<context>
    <name>PrinterProductInfoWidget</name>
    <message>
        <source>Contact encoding station</source>
        <translation>接觸式編碼站</translation>
    </message>
    <message>
        <source>Contactless encoding station</source>
        <translation>非接觸式編碼站</translation>
    </message>
    <message>
        <source>Dual side activation module (flip)</source>
        <translation>雙面列印模組（翻轉）</translation>
    </message>
    <message>
        <source>Magnetic encoding station</source>
        <translation>磁條編碼站</translation>
    </message>
    <message>
        <source>Printer ID card</source>
        <translation>印表機識別資訊</translation>
    </message>
    <message>
        <source>Printer Serial Number (S/N)</source>
        <translation>印表機序號 (S/N)</translation>
    </message>
    <message>
        <source>Printer name</source>
        <translation>印表機名稱</translation>
    </message>
    <message>
        <source>Printer zone</source>
        <translation>印表機區域</translation>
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
        <translation>印表機未受監控</translation>
    </message>
    <message>
        <source>Printer supervised</source>
        <translation>印表機已受監控</translation>
    </message>
    <message>
        <source>Printer supervision</source>
        <translation>印表機監控</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>執行中</translation>
    </message>
    <message>
        <source>Start service</source>
        <translation>啟動服務</translation>
    </message>
    <message>
        <source>Start supervision</source>
        <translation>開始監控</translation>
    </message>
    <message>
        <source>Stop service</source>
        <translation>停止服務</translation>
    </message>
    <message>
        <source>Stop supervision</source>
        <translation>停止監控</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Supervision service</source>
        <translation>監控服務</translation>
    </message>
</context>
<context>
    <name>RibbonProductInfo</name>
    <message>
        <source>Color ribbon</source>
        <translation>彩色色帶</translation>
    </message>
    <message>
        <source>Monochrome ribbon</source>
        <translation>單色色帶</translation>
    </message>
</context>
<context>
    <name>SettingsCentralWidget</name>
    <message>
        <source>Display advanced settings</source>
        <translation>顯示進階設定</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>編碼</translation>
    </message>
</context>
<context>
    <name>TitleWidget</name>
    <message>
        <source>User preferences</source>
        <translation>使用者偏好設定</translation>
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
        <translation>啟用通知</translation>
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
        <translation>說明 (F1)</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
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
        <translation>還原</translation>
    </message>
    <message>
        <source>Restore default settings?</source>
        <translation>要還原預設設定嗎？</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Ribbon information</source>
        <translation>色帶資訊</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionInfo</name>
    <message>
        <source>Software versions</source>
        <translation>軟體版本</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>Available software/firmware new version(s)</source>
        <translation>有可用的新版軟體/韌體</translation>
    </message>
    <message>
        <source>Discover update details and enjoy this full automatic update process by pressing "Update" button below</source>
        <translation>查看更新詳細資料，並按下方的「更新」按鈕，享受全自動更新流程</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>軟體更新</translation>
    </message>
</context>
<context>
    <name>DocumentationWidget</name>
    <message>
        <source>Documentation</source>
        <translation>文件</translation>
    </message>
</context>
<context>
    <name>VideosWidget</name>
    <message>
        <source>How-To videos</source>
        <translation>操作影片</translation>
    </message>
</context>
<context>
    <name>LaminatorCleaning</name>
    <message>
        <source>Laminator cleaning</source>
        <translation>護貝模組清潔</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Film information</source>
        <translation>膜資訊</translation>
    </message>
</context>
<context>
    <name>LaminatinonProductInfo</name>
    <message>
        <source>Lamination film information</source>
        <translation>護貝膜資訊</translation>
    </message>
</context>
<context>
    <name>NetworkInfoWidget</name>
    <message>
        <source>Hostname</source>
        <translation>主機名稱</translation>
    </message>
</context>
<context>
    <name>IpSettings</name>
    <message>
        <source>Multicast</source>
        <translation>多點傳送</translation>
    </message>
</context>
<context>
    <name>UVOptions</name>
    <message>
        <source>Globe</source>
        <translation>地球</translation>
    </message>
    <message>
        <source>Security 1</source>
        <translation>安全 1</translation>
    </message>
    <message>
        <source>Security 2</source>
        <translation>安全 2</translation>
    </message>
    <message>
        <source>Government</source>
        <translation>政府</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>教育</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>醫療</translation>
    </message>
</context>
<context>
    <name>ColorPresets</name>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Intense colors</source>
        <translation>鮮豔色彩</translation>
    </message>
    <message>
        <source>Color harmony</source>
        <translation>色彩和諧</translation>
    </message>
    <message>
        <source>Solid colors</source>
        <translation>純色</translation>
    </message>
    <message>
        <source>Grey shades</source>
        <translation>灰階色調</translation>
    </message>
    <message>
        <source>ID picture</source>
        <translation>證件照</translation>
    </message>
    <message>
        <source>ID picture (Adobe)</source>
        <translation>證件照 (Adobe)</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionInfo</name>
    <message>
        <source>%1 (build %2) - %3</source>
        <translation>%1 (組建 %2) - %3</translation>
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
        <translation>LCD 圖形資源</translation>
    </message>
    <message>
        <source>Laminator 1</source>
        <translation>護貝模組 1</translation>
    </message>
    <message>
        <source>Laminator 2</source>
        <translation>護貝模組 2</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>掃描器</translation>
    </message>
</context>
</TS>
