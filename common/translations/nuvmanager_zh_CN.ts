<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
        <translation>退出</translation>
    </message>
    <message>
        <source>GEN_Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>GEN_Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>GEN_Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>GEN_Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>GEN_Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>GEN_Complete</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>GEN_Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>GEN_CustomImage</source>
        <translation>自定义图像</translation>
    </message>
    <message>
        <source>GEN_Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>GEN_InformationLbl</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>GEN_Login</source>
        <translation>登录名</translation>
    </message>
    <message>
        <source>GEN_None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>GEN_Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>GEN_OpenFile</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>GEN_Passphrase</source>
        <translation>密码短语</translation>
    </message>
    <message>
        <source>GEN_Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>GEN_Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>GEN_SaveAs</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>GEN_SaveFile</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>GEN_Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>GEN_Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>GEN_here</source>
        <translation>此处</translation>
    </message>
</context>
<context>
    <name>DebugMode</name>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Choose directory</source>
        <translation>选择目录</translation>
    </message>
    <message>
        <source>Debug mode was not changed: the service's log level could not be set. It needs administrator rights, which were refused or not given in time.</source>
        <translation>调试模式未更改：无法设置服务的日志级别。此操作需要管理员权限，但权限被拒绝或未及时授予。</translation>
    </message>
    <message>
        <source>Debug mode</source>
        <translation>调试模式</translation>
    </message>
    <message>
        <source>Enable debug mode</source>
        <translation>启用调试模式</translation>
    </message>
</context>
<context>
    <name>EncodingMag</name>
    <message>
        <source>Track 1</source>
        <translation>磁道 1</translation>
    </message>
    <message>
        <source>Track 2</source>
        <translation>磁道 2</translation>
    </message>
    <message>
        <source>Track 3</source>
        <translation>磁道 3</translation>
    </message>
    <message>
        <source>Empty track</source>
        <translation>空磁道</translation>
    </message>
    <message>
        <source>Magnetic error</source>
        <translation>磁条错误</translation>
    </message>
    <message>
        <source>MAG data error</source>
        <translation>磁条数据错误</translation>
    </message>
    <message>
        <source>Encode track(s)</source>
        <translation>编码磁道</translation>
    </message>
    <message>
        <source>Clear track(s)</source>
        <translation>清除磁道</translation>
    </message>
    <message>
        <source>Read track(s)</source>
        <translation>读取磁道</translation>
    </message>
    <message>
        <source>Eject card</source>
        <translation>退卡</translation>
    </message>
    <message>
        <source>Magnetic Encoding</source>
        <translation>磁条编码</translation>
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
        <translation>重试</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>软件更新</translation>
    </message>
    <message>
        <source>Please do not disconnect your printer(s) during update process!</source>
        <translation>更新过程中请勿断开打印机连接！</translation>
    </message>
    <message>
        <source>%1 version %2 downloading...</source>
        <translation>正在下载 %1 版本 %2……</translation>
    </message>
    <message>
        <source>%1 firmware version %2 (%3) downloading...</source>
        <translation>正在下载 %1 固件版本 %2（%3）……</translation>
    </message>
    <message>
        <source>%1 version %2 installing...</source>
        <translation>正在安装 %1 版本 %2……</translation>
    </message>
    <message>
        <source>%1 firmware version %2 (%3) installing...</source>
        <translation>正在安装 %1 固件版本 %2（%3）……</translation>
    </message>
</context>
<context>
    <name>Globals</name>
    <message>
        <source>Printer offline</source>
        <translation>打印机脱机</translation>
    </message>
    <message>
        <source>Check your printer connections (USB, Ethernet and power cables).</source>
        <translation>请检查打印机连接（USB、以太网和电源线）。</translation>
    </message>
    <message>
        <source>Device management initialization not complete</source>
        <translation>设备管理初始化未完成</translation>
    </message>
    <message>
        <source>Please wait or click on "Cancel".</source>
        <translation>请稍候或单击“取消”。</translation>
    </message>
    <message>
        <source>Status disabled - Printer online</source>
        <translation>状态已禁用 - 打印机联机</translation>
    </message>
    <message>
        <source>Not supervised by %1</source>
        <translation>未受 %1 监控</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Printer busy</source>
        <translation>打印机忙</translation>
    </message>
    <message>
        <source>You cannot print while the printer is busy. Please wait or click on "Cancel".</source>
        <translation>打印机忙时无法打印。请稍候或单击“取消”。</translation>
    </message>
    <message>
        <source>System failure</source>
        <translation>与打印机通信出现问题</translation>
    </message>
    <message>
        <source>Lamination module cleaning in progress</source>
        <translation>正在清洁层压模块</translation>
    </message>
    <message>
        <source>Adjusting lamination module temperature</source>
        <translation>正在调节层压模块温度</translation>
    </message>
    <message>
        <source>Lamination module temperature adjustment in progress. Please wait.</source>
        <translation>正在调节层压模块温度，请稍候。</translation>
    </message>
    <message>
        <source>Lamination module firmware update in progress</source>
        <translation>正在更新层压模块固件</translation>
    </message>
    <message>
        <source>Lamination module film close to the end</source>
        <translation>层压膜即将用完</translation>
    </message>
    <message>
        <source>Lamination module film close to the end. Please arrange for replacement.</source>
        <translation>层压膜即将用完，请安排更换。</translation>
    </message>
    <message>
        <source>Lamination module film not recognized</source>
        <translation>无法识别层压膜</translation>
    </message>
    <message>
        <source>Lamination module film not recognised. Please contact your reseller.</source>
        <translation>无法识别层压膜，请联系您的经销商。</translation>
    </message>
    <message>
        <source>Lamination in progress</source>
        <translation>正在层压</translation>
    </message>
    <message>
        <source>Lamination module door open</source>
        <translation>层压模块门已打开</translation>
    </message>
    <message>
        <source>Lamination module door open. Please close the lamination module door.</source>
        <translation>层压模块门已打开，请关闭层压模块门。</translation>
    </message>
    <message>
        <source>Lamination module output jammed</source>
        <translation>层压模块出卡口堵塞</translation>
    </message>
    <message>
        <source>The lamination output is jammed. Please remove cards and retry.</source>
        <translation>层压出卡口堵塞，请取出卡片后重试。</translation>
    </message>
    <message>
        <source>Lamination module film completed</source>
        <translation>层压膜已用完</translation>
    </message>
    <message>
        <source>Lamination module film completed. Please replace the film.</source>
        <translation>层压膜已用完，请更换层压膜。</translation>
    </message>
    <message>
        <source>Film incompatible with lamination module</source>
        <translation>层压膜与层压模块不兼容</translation>
    </message>
    <message>
        <source>Film not compatible with lamination module. Please contact your reseller.</source>
        <translation>层压膜与层压模块不兼容，请联系您的经销商。</translation>
    </message>
    <message>
        <source>No film in lamination module</source>
        <translation>层压模块中无层压膜</translation>
    </message>
    <message>
        <source>No film in lamination module. Please insert a lamination film.</source>
        <translation>层压模块中无层压膜，请装入层压膜。</translation>
    </message>
    <message>
        <source>Lamination module door open during lamination</source>
        <translation>层压过程中层压模块门被打开</translation>
    </message>
    <message>
        <source>The lamination module door was opened during the lamination process. Please close it and retry.</source>
        <translation>层压过程中层压模块门被打开。请关闭该门后重试。</translation>
    </message>
    <message>
        <source>Lamination module mechanical error</source>
        <translation>层压模块机械错误</translation>
    </message>
    <message>
        <source>A mechanical error has occurred in the lamination module.</source>
        <translation>层压模块发生机械错误。</translation>
    </message>
    <message>
        <source>Lamination module temperature error</source>
        <translation>层压模块温度错误</translation>
    </message>
    <message>
        <source>The lamination module has encountered a temperature error.</source>
        <translation>层压模块调节温度时出错。请等待温度调节完成。如果问题仍然存在，请联系您的经销商。</translation>
    </message>
    <message>
        <source>Lamination module film problem</source>
        <translation>层压膜故障</translation>
    </message>
    <message>
        <source>Lamination module film problem. The film is cut or stuck to the card.</source>
        <translation>层压膜故障：层压膜断裂或粘在卡片上。</translation>
    </message>
    <message>
        <source>Incompatible parameter</source>
        <translation>参数不兼容</translation>
    </message>
    <message>
        <source>This resolution parameter is not compatible with this printer and/or ribbon.</source>
        <translation>此分辨率参数与该打印机和/或色带不兼容。</translation>
    </message>
    <message>
        <source>Single-sided printer</source>
        <translation>单面打印机</translation>
    </message>
    <message>
        <source>Your single-sided printer cannot print your dual-sided design.</source>
        <translation>您的单面打印机无法打印双面设计。</translation>
    </message>
    <message>
        <source>Magnetic encoding option not installed</source>
        <translation>未安装磁条编码选件</translation>
    </message>
    <message>
        <source>To continue printing without magnetic encoding, click on "Retry".</source>
        <translation>如需在不进行磁条编码的情况下继续打印，请单击“重试”。</translation>
    </message>
    <message>
        <source>Regular cleaning required</source>
        <translation>需要常规清洁</translation>
    </message>
    <message>
        <source>Printer cleaning required.</source>
        <translation>打印机需要清洁。</translation>
    </message>
    <message>
        <source>Regular cleaning mandatory</source>
        <translation>必须进行常规清洁</translation>
    </message>
    <message>
        <source>Click on "Cancel" and proceed with cleaning immediately. If you wish to continue anyway, this will void the print head warranty.</source>
        <translation>请单击“取消”并立即进行清洁。如果仍要继续，打印头保修将失效。</translation>
    </message>
    <message>
        <source>Advanced cleaning required</source>
        <translation>需要高级清洁</translation>
    </message>
    <message>
        <source>Printer advanced cleaning is required.</source>
        <translation>打印机需要进行高级清洁。</translation>
    </message>
    <message>
        <source>Regular cleaning mandatory - No card issuance allowed by the system</source>
        <translation>必须进行常规清洁 - 系统不允许发卡</translation>
    </message>
    <message>
        <source>Click on "Cancel" and proceed with cleaning immediately.</source>
        <translation>请单击“取消”并立即进行清洁。</translation>
    </message>
    <message>
        <source>Cleaning in progress</source>
        <translation>正在清洁</translation>
    </message>
    <message>
        <source>Retransfert film close to the end</source>
        <translation>再转印膜即将用完</translation>
    </message>
    <message>
        <source>Retransfert film close to the end. Please arrange for replacement.</source>
        <translation>再转印膜即将用完，请安排更换。</translation>
    </message>
    <message>
        <source>Retransfert film not identified</source>
        <translation>无法识别再转印膜</translation>
    </message>
    <message>
        <source>Retransfer film identification impossible. Please contact your reseller.</source>
        <translation>无法识别再转印膜，请联系您的经销商。</translation>
    </message>
    <message>
        <source>Encoding in progress</source>
        <translation>正在编码</translation>
    </message>
    <message>
        <source>Card feeder almost empty</source>
        <translation>进卡器中卡片即将用完</translation>
    </message>
    <message>
        <source>The card feeder is almost empty, please refill.</source>
        <translation>进卡器中卡片即将用完，请补充卡片。</translation>
    </message>
    <message>
        <source>Printing in progress</source>
        <translation>正在打印</translation>
    </message>
    <message>
        <source>Preheating of the printer</source>
        <translation>打印机正在预热</translation>
    </message>
    <message>
        <source>Printer temperature adjustment in progress. Please wait.</source>
        <translation>正在调节打印机温度，请稍候。</translation>
    </message>
    <message>
        <source>Ribbon close to the end</source>
        <translation>色带即将用完</translation>
    </message>
    <message>
        <source>QVL2_Notifier_RibbonCloseEnd_Text</source>
        <translation>QVL2_Notifier_RibbonCloseEnd_Text</translation>
    </message>
    <message>
        <source>Printer in Standby mode</source>
        <translation>打印机处于待机模式</translation>
    </message>
    <message>
        <source>Printer in sleep mode</source>
        <translation>打印机处于睡眠模式</translation>
    </message>
    <message>
        <source>Press printer's push button.</source>
        <translation>请按打印机上的按钮。</translation>
    </message>
    <message>
        <source>Ribbon not recognized</source>
        <translation>无法识别色带</translation>
    </message>
    <message>
        <source>Your ribbon was not recognised. A manual setting of the ribbon is necessary.</source>
        <translation>无法识别您的色带，需要手动设置色带。</translation>
    </message>
    <message>
        <source>Ribbon identification impossible. Please contact your reseller.</source>
        <translation>无法识别色带，请联系您的经销商。</translation>
    </message>
    <message>
        <source>Firmware update in progress</source>
        <translation>正在更新固件</translation>
    </message>
    <message>
        <source>Ribbon not valid</source>
        <translation>色带无效</translation>
    </message>
    <message>
        <source>Ribbon not compatible with your printer. Less than 50 printouts remaining. Please contact your reseller.</source>
        <translation>色带与您的打印机不兼容，剩余可打印张数不足 50。请联系您的经销商。</translation>
    </message>
    <message>
        <source>Retransfert film not valid</source>
        <translation>再转印膜无效</translation>
    </message>
    <message>
        <source>Compatibility problem between retransfert film and printer. Please contact your reseller.</source>
        <translation>再转印膜与打印机存在兼容性问题，请联系您的经销商。</translation>
    </message>
    <message>
        <source>Compatibility problem between retransfert film and printer. Less than 50 printouts remaining. Please contact your reseller.</source>
        <translation>再转印膜与打印机存在兼容性问题，剩余可打印张数不足 50。请联系您的经销商。</translation>
    </message>
    <message>
        <source>Ribbon not compatible with your printer. Please contact your reseller.</source>
        <translation>色带与您的打印机不兼容，请联系您的经销商。</translation>
    </message>
    <message>
        <source>Waiting for card removing</source>
        <translation>等待取出卡片</translation>
    </message>
    <message>
        <source>Please remove the card manually.</source>
        <translation>请手动取出卡片。</translation>
    </message>
    <message>
        <source>Retransfert film end</source>
        <translation>再转印膜已用完</translation>
    </message>
    <message>
        <source>Retransfert film, please replace by a new one.</source>
        <translation>再转印膜已用完，请更换新的再转印膜。</translation>
    </message>
    <message>
        <source>Retransfert film incompatible with this printer model</source>
        <translation>再转印膜与此打印机型号不兼容</translation>
    </message>
    <message>
        <source>The retransfert film inserted cannot work with this printer model.</source>
        <translation>装入的再转印膜无法用于此打印机型号。</translation>
    </message>
    <message>
        <source>Cooling in progress</source>
        <translation>正在冷却</translation>
    </message>
    <message>
        <source>Printer cooling in progress.</source>
        <translation>打印机正在冷却。</translation>
    </message>
    <message>
        <source>Cover open</source>
        <translation>机盖已打开</translation>
    </message>
    <message>
        <source>Close your printer cover.</source>
        <translation>请关闭打印机盖。</translation>
    </message>
    <message>
        <source>Feeder empty</source>
        <translation>进卡器无卡</translation>
    </message>
    <message>
        <source>Please insert cards into the feeder.</source>
        <translation>请将卡片放入进卡器。</translation>
    </message>
    <message>
        <source>Output hopper Full</source>
        <translation>出卡盒已满</translation>
    </message>
    <message>
        <source>Please remove all the printed cards from the output hopper to resume printing.</source>
        <translation>请从出卡盒中取出所有已打印的卡片以继续打印。</translation>
    </message>
    <message>
        <source>No retransfert film</source>
        <translation>无再转印膜</translation>
    </message>
    <message>
        <source>Replace the retransfert film.</source>
        <translation>请更换再转印膜。</translation>
    </message>
    <message>
        <source>No ribbon</source>
        <translation>无色带</translation>
    </message>
    <message>
        <source>Replace the ribbon of your printer.</source>
        <translation>请更换打印机色带。</translation>
    </message>
    <message>
        <source>Power supply</source>
        <translation>电源</translation>
    </message>
    <message>
        <source>Please use the power supply that has been delivered with the printer in order to not damage the printer and  print quality (24 V voltage).</source>
        <translation>请使用打印机随附的电源，以免损坏打印机和影响打印质量（24 V 电压）。</translation>
    </message>
    <message>
        <source>Communication locked</source>
        <translation>通信已锁定</translation>
    </message>
    <message>
        <source>Printer communication locked.
Please contact your reseller.</source>
        <translation>打印机通信已锁定。
请联系您的经销商。</translation>
    </message>
    <message>
        <source>Reject box cover open</source>
        <translation>废卡盒盖已打开</translation>
    </message>
    <message>
        <source>Close your printer reject box cover.</source>
        <translation>请关闭打印机废卡盒盖。</translation>
    </message>
    <message>
        <source>Reject Box full</source>
        <translation>废卡盒已满</translation>
    </message>
    <message>
        <source>Please remove all the cards from the reject hopper to resume printing.</source>
        <translation>请从废卡盒中取出所有卡片以继续打印。</translation>
    </message>
    <message>
        <source>Ribbon detected not compatible with Rewrite printing</source>
        <translation>检测到的色带与可重写打印不兼容</translation>
    </message>
    <message>
        <source>There is a ribbon in the printer that is not compatible with Rewrite printing. Please remove the ribbon from the printer and retry.</source>
        <translation>打印机中有一卷与可重写打印不兼容的色带。请从打印机中取出色带后重试。</translation>
    </message>
    <message>
        <source>Ribbon completed</source>
        <translation>色带已用完</translation>
    </message>
    <message>
        <source>QVL2_Notifier_RibbonCompleted_Text</source>
        <translation>QVL2_Notifier_RibbonCompleted_Text</translation>
    </message>
    <message>
        <source>Ribbon incompatible with this printer model</source>
        <translation>色带与此打印机型号不兼容</translation>
    </message>
    <message>
        <source>The ribbon inserted cannot work with this printer model.</source>
        <translation>装入的色带无法用于此打印机型号。</translation>
    </message>
    <message>
        <source>Waiting for a card insertion</source>
        <translation>等待放入卡片</translation>
    </message>
    <message>
        <source>Please insert at least one card manually in the manual feeder or in the printer feeder.</source>
        <translation>请在手动进卡口或打印机进卡器中手动放入至少一张卡片。</translation>
    </message>
    <message>
        <source>Retransfert film installed is incompatible with settings</source>
        <translation>已安装的再转印膜与设置不符</translation>
    </message>
    <message>
        <source>The retransfer film installed does not correspond to the manually defined settings. Printing cannot take place.</source>
        <translation>已安装的再转印膜与手动定义的设置不符，无法打印。</translation>
    </message>
    <message>
        <source>Ribbon installed is incompatible with settings</source>
        <translation>已安装的色带与设置不符</translation>
    </message>
    <message>
        <source>The inserted ribbon does not match to the settings defined manually. Printing cannot be perfomed.</source>
        <translation>装入的色带与手动定义的设置不符，无法打印。</translation>
    </message>
    <message>
        <source>Magnetic encoding error</source>
        <translation>磁条编码错误</translation>
    </message>
    <message>
        <source>Magnetic encoding failed on this card, please check the cards position in the feeder.</source>
        <translation>此卡片磁条编码失败，请检查卡片在进卡器中的位置。</translation>
    </message>
    <message>
        <source>Card ejection error</source>
        <translation>退卡错误</translation>
    </message>
    <message>
        <source>Error during manual card ejection (time limit for removing manually the card has expired or card has been ejected into the defined slot: reject box or hopper).</source>
        <translation>手动退卡时出错（手动取卡时限已过，或卡片已退至指定位置：废卡盒或出卡盒）。</translation>
    </message>
    <message>
        <source>Retransfert film problem</source>
        <translation>再转印膜故障</translation>
    </message>
    <message>
        <source>The retransfert film is cut.</source>
        <translation>再转印膜已断裂。</translation>
    </message>
    <message>
        <source>Cover open error</source>
        <translation>机盖打开错误</translation>
    </message>
    <message>
        <source>The cover was opened during the printing. Please close the cover and click on "Retry".</source>
        <translation>打印过程中机盖被打开。请关闭机盖并单击“重试”。</translation>
    </message>
    <message>
        <source>Printing not supported</source>
        <translation>不支持打印</translation>
    </message>
    <message>
        <source>Printing cannot be performed because this function is not supported by the printer.</source>
        <translation>打印机不支持此功能，无法打印。</translation>
    </message>
    <message>
        <source>Card feed problem</source>
        <translation>进卡故障</translation>
    </message>
    <message>
        <source>Please check cards presence, position in the card feeder and gauge adjustment.</source>
        <translation>请检查是否有卡片、卡片在进卡器中的位置以及厚度调节器的设置。</translation>
    </message>
    <message>
        <source>Temperature error</source>
        <translation>温度错误</translation>
    </message>
    <message>
        <source>Print head temperature is too high. Please wait until it cools down.</source>
        <translation>打印头温度过高，请等待其冷却。</translation>
    </message>
    <message>
        <source>Invalid format on magnetic encoding.</source>
        <translation>磁条编码格式无效。</translation>
    </message>
    <message>
        <source>Mechanical error</source>
        <translation>机械错误</translation>
    </message>
    <message>
        <source>A mechanical error has occurred.</source>
        <translation>发生机械错误。</translation>
    </message>
    <message>
        <source>Card insertion error</source>
        <translation>放卡错误</translation>
    </message>
    <message>
        <source>The time limit for inserting a card has expired. Printing will be cancelled.</source>
        <translation>放入卡片的时限已过，打印将被取消。</translation>
    </message>
    <message>
        <source>Magnetic track reading error.</source>
        <translation>磁道读取错误。</translation>
    </message>
    <message>
        <source>Retransfer temperature error</source>
        <translation>再转印温度错误</translation>
    </message>
    <message>
        <source>An error has been encountered during the temperature adjustment process of the retransfer. Please wait for temperature adjustement. If the problem persists, please contact your reseller.</source>
        <translation>再转印调节温度时出错。请等待温度调节完成。如果问题仍然存在，请联系您的经销商。</translation>
    </message>
    <message>
        <source>Ribbon problem</source>
        <translation>色带故障</translation>
    </message>
    <message>
        <source>The ribbon is cut or stuck to the card.</source>
        <translation>色带断裂或粘在卡片上。</translation>
    </message>
    <message>
        <source>Error in the check process after magnetic encoding of the card.</source>
        <translation>卡片磁条编码后的校验过程出错。</translation>
    </message>
    <message>
        <source>Feeder open</source>
        <translation>进卡器已打开</translation>
    </message>
    <message>
        <source>Please close the printer feeder to resume printing.</source>
        <translation>请关闭打印机进卡器以继续打印。</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Laminator_Cleaning_Title</source>
        <translation>需要清洁层压模块</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Laminator_Cleaning_Msg</source>
        <translation>您的层压模块需要清洁。</translation>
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
        <translation>按面区分设置（正面/背面）</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsSettingsWidget_Title</source>
        <translation>颜色管理</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsSettings_Title</source>
        <translation>颜色设置</translation>
    </message>
    <message>
        <source>Black settings</source>
        <translation>黑色设置</translation>
    </message>
    <message>
        <source>Monochrome settings</source>
        <translation>单色设置</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_InfoPanel_Text</source>
        <translation>如果您的设计包含带有黑色元素的照片或图像，建议在照片或图像区域上创建以复合黑（YMC 面板）打印的自定义区域，以调整和优化打印效果（可在“高级设置”中使用）。</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_WarningPanel_Text%1</source>
        <translation>要使用颜色配置的最新功能，固件版本必须为 4.0.6.12 或更高。
如需更新固件，请单击%1。</translation>
    </message>
    <message>
        <source>GEN_here</source>
        <translation>此处</translation>
    </message>
</context>
<context>
    <name>GraphicalProcessing</name>
    <message>
        <source>Enable automatic card preloading</source>
        <translation>启用自动预装卡</translation>
    </message>
    <message>
        <source>Print speed optimization</source>
        <translation>打印速度优化</translation>
    </message>
    <message>
        <source>Printing mode</source>
        <translation>打印模式</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快速</translation>
    </message>
    <message>
        <source>Optimises card production flow:
- Standard: Good balance between printing time and quality (default setting).
- Fast: Reduced and optimised printing time, but potential impact on printing quality.</source>
        <translation>优化制卡流程：
- 标准：兼顾打印时间与质量（默认设置）。
- 快速：缩短并优化打印时间，但可能影响打印质量。</translation>
    </message>
    <message>
        <source>Card pre-loading</source>
        <translation>卡片预装</translation>
    </message>
    <message>
        <source>Optimises printing time by pre-loading cards in the printer once the previous one is printed.</source>
        <translation>上一张卡片打印完成后即将下一张卡片预装到打印机中，从而优化打印时间。</translation>
    </message>
    <message>
        <source>Monochrome print speed</source>
        <translation>单色打印速度</translation>
    </message>
    <message>
        <source>Optimises printing time by adjusting print speed (monochrome ribbons only).</source>
        <translation>通过调整打印速度优化打印时间（仅限单色色带）。</translation>
    </message>
</context>
<context>
    <name>HelpCentralWidget</name>
    <message>
        <source>Lamination module</source>
        <translation>层压模块</translation>
    </message>
    <message>
        <source>Documentation and videos</source>
        <translation>文档和视频</translation>
    </message>
    <message>
        <source>Product informations</source>
        <translation>产品信息</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>打印机</translation>
    </message>
    <message>
        <source>Software versions</source>
        <translation>软件版本</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>联系方式</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>维护</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>清洁</translation>
    </message>
    <message>
        <source>Print head replacement</source>
        <translation>更换打印头</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTestsTitle</source>
        <translation>打印机测试</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTestsTitle</source>
        <translation>打印测试</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTestsTitle</source>
        <translation>编码测试</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiagTitle</source>
        <translation>支持与诊断</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterComTitle</source>
        <translation>打印机通信</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterStatusTitle</source>
        <translation>打印机状态</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTestsTitle</source>
        <translation>机械测试</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettingsTitle</source>
        <translation>偏移调整</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewerTitle</source>
        <translation>PRN 文件预览</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>事件日志</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_AdvancedToolsToggleLbl</source>
        <translation>显示高级支持工具</translation>
    </message>
</context>
<context>
    <name>HomePageCentralWidget</name>
    <message>
        <source>Next cleaning in</source>
        <translation>距下次清洁还有</translation>
    </message>
    <message>
        <source>Total cards printed:</source>
        <translation>已打印卡片总数：</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 张卡片</translation>
    </message>
    <message>
        <source>Lamination module</source>
        <translation>层压模块</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>色带</translation>
    </message>
    <message>
        <source>Rewrite configuration enabled</source>
        <translation>已启用可重写配置</translation>
    </message>
</context>
<context>
    <name>InstallStatusDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>软件更新</translation>
    </message>
    <message>
        <source>Error(s) occured during update process:</source>
        <translation>更新过程中出现错误：</translation>
    </message>
    <message>
        <source>Following components were successfully updated:</source>
        <translation>以下组件已成功更新：</translation>
    </message>
</context>
<context>
    <name>LaminationFilmWidget</name>
    <message>
        <source>Film %1</source>
        <translation>层压膜 %1</translation>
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
        <translation>退出</translation>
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
        <translation>选择卡片背景</translation>
    </message>
    <message>
        <source>Images (*.bmp *.png *.jpg *.jpeg)</source>
        <translation>图像 (*.bmp *.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_CreateAreaBtn</source>
        <translation>创建区域</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_CreateTextAreaBtn</source>
        <translation>创建文本区域</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_DeleteAreasBtn</source>
        <translation>删除区域</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_OrientationBtn</source>
        <translation>翻转卡片</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_ShowTemplateBtn</source>
        <translation>显示模板</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_RemoveTemplateBtn</source>
        <translation>移除模板</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_GridToggle</source>
        <translation>显示网格</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateKAreaBtn</source>
        <translation>创建自定义区域（K）</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateYMCAreaBtn</source>
        <translation>创建自定义区域（YMC）</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateKArea_Tooltip</source>
        <translation>在卡片上绘制的区域以纯黑（K 面板）打印。</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateYMCArea_Tooltip</source>
        <translation>在卡片上绘制的区域以复合黑（YMC 面板）打印。</translation>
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
        <translation>正在处理，请稍候。</translation>
    </message>
    <message>
        <source>Printing in progress, please wait.</source>
        <translation>正在打印，请稍候。</translation>
    </message>
    <message>
        <source>Print start position (X):</source>
        <translation>打印起始位置（X）：</translation>
    </message>
    <message>
        <source>Number of horizontal lines (Nl):</source>
        <translation>水平线数（Nl）：</translation>
    </message>
    <message>
        <source>Print start position (Y):</source>
        <translation>打印起始位置（Y）：</translation>
    </message>
    <message>
        <source>Number of vertical lines (Nw):</source>
        <translation>垂直线数（Nw）：</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_NewValuesBtn</source>
        <translation>设置新值</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_TestCardBtn</source>
        <translation>打印测试卡</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_RestorePreviousValuesBtn</source>
        <translation>恢复先前的值</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_RestoreFactoryValuesBtn</source>
        <translation>恢复出厂值</translation>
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
        <translation>当前配置无法对卡片提供全面保护。</translation>
    </message>
    <message>
        <source>The current configuration does not allow a complete protection of the card.
The use of a lamination module is recommended in order to protect the card and prevent any possible damage.</source>
        <translation>当前配置无法对卡片提供全面保护。
建议使用层压模块来保护卡片，防止可能的损坏。</translation>
    </message>
</context>
<context>
    <name>PrintHeadReplacement</name>
    <message>
        <source>To replace the print head, please follow and complete the following steps:</source>
        <translation>如需更换打印头，请按以下步骤操作：</translation>
    </message>
    <message>
        <source>1. Disconnect the printer from the mains.</source>
        <translation>1. 断开打印机的电源。</translation>
    </message>
    <message>
        <source>2. Note the serial number of the new printhead (number starting with 3 digits such as "123-XXXXX")</source>
        <translation>2. 记下新打印头的序列号（以 3 位数字开头的编号，如“123-XXXXX”）</translation>
    </message>
    <message>
        <source>3. Proceed to the change of the print head%1.</source>
        <translation>3. 更换打印头%1。</translation>
    </message>
    <message>
        <source> (it is recommended to contact your reseller to perform this operation)</source>
        <translation> （建议联系您的经销商执行此操作）</translation>
    </message>
    <message>
        <source>4. Turn the printer back on.</source>
        <translation>4. 重新打开打印机。</translation>
    </message>
    <message>
        <source>5. Enter the print head serial number and click on "Validate" option.</source>
        <translation>5. 输入打印头序列号，然后单击“确认”。</translation>
    </message>
    <message>
        <source>Enter serial number</source>
        <translation>输入序列号</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>6. Please clean your printer:</source>
        <translation>6. 请清洁打印机：</translation>
    </message>
    <message>
        <source>Start a regular cleaning</source>
        <translation>开始常规清洁</translation>
    </message>
    <message>
        <source>Start an advanced cleaning</source>
        <translation>开始高级清洁</translation>
    </message>
    <message>
        <source>Warning: in order to maintain the warranty of the print head, a cleaning of the printer is mandatory.</source>
        <translation>警告：为保持打印头保修，必须清洁打印机。</translation>
    </message>
    <message>
        <source>Periodic cleaning may be sufficient, although advanced cleaning is preferred and recommended.</source>
        <translation>常规清洁即可满足要求，但建议优先进行高级清洁。</translation>
    </message>
    <message>
        <source>The printer did not store the kit number and has not been restarted. Check the number and click on "Validate" again.</source>
        <translation>打印机未保存套件编号，且未重新启动。请检查编号后再次单击“确认”。</translation>
    </message>
    <message>
        <source>Print head replacement</source>
        <translation>更换打印头</translation>
    </message>
</context>
<context>
    <name>PrinterCommandPrompting</name>
    <message>
        <source>Timeout expired</source>
        <translation>超时</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>无应答</translation>
    </message>
    <message>
        <source>Printer command</source>
        <translation>打印机命令</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>命令：</translation>
    </message>
    <message>
        <source>Execute command</source>
        <translation>执行命令</translation>
    </message>
    <message>
        <source>Response time (seconds)</source>
        <translation>响应时间（秒）</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>应答：</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterCom_RestartLbl</source>
        <translation>重新启动打印机</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterCom_RestartBtn</source>
        <translation>重新启动</translation>
    </message>
</context>
<context>
    <name>PrinterDetailsWidget</name>
    <message>
        <source>Dual side (flip over module)</source>
        <translation>双面（翻转模块）</translation>
    </message>
    <message>
        <source>LCD</source>
        <translation>LCD</translation>
    </message>
    <message>
        <source>Ethernet connection mode</source>
        <translation>以太网连接模式</translation>
    </message>
    <message>
        <source>WiFi connection mode</source>
        <translation>Wi-Fi 连接模式</translation>
    </message>
    <message>
        <source>Lamination module</source>
        <translation>层压模块</translation>
    </message>
    <message>
        <source>Magnetic encoder</source>
        <translation>磁条编码器</translation>
    </message>
    <message>
        <source>Smart encoder</source>
        <translation>智能卡编码器</translation>
    </message>
    <message>
        <source>Contactless encoder</source>
        <translation>非接触式编码器</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>扫描仪</translation>
    </message>
    <message>
        <source>Lisquel</source>
        <translation>Lisquel</translation>
    </message>
    <message>
        <source>Mechanical / Electro mechanical lock</source>
        <translation>机械/机电锁</translation>
    </message>
    <message>
        <source>QVL2_Manager_HomePage_PrinterInfo_SoftwareVersion_Lbl</source>
        <translation>软件版本：</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SoftwareVersions_MinimalInstallation_Lbl</source>
        <translation>最小安装</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SoftwareVersions_StandardInstallation_Lbl</source>
        <translation>标准安装</translation>
    </message>
</context>
<context>
    <name>PrinterUpdateDetails</name>
    <message>
        <source>Printer firmware:</source>
        <translation>打印机固件：</translation>
    </message>
    <message>
        <source>LCD firmware:</source>
        <translation>LCD 固件：</translation>
    </message>
    <message>
        <source>LCD graphics firmware:</source>
        <translation>LCD 图形固件：</translation>
    </message>
    <message>
        <source>Laminator 1 firmware:</source>
        <translation>层压模块 1 固件：</translation>
    </message>
    <message>
        <source>Laminator 2 firmware:</source>
        <translation>层压模块 2 固件：</translation>
    </message>
    <message>
        <source>Scanner firmware:</source>
        <translation>扫描仪固件：</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
</context>
<context>
    <name>ProfileColorsSettings</name>
    <message>
        <source>Custom profile</source>
        <translation>自定义配置文件</translation>
    </message>
    <message>
        <source>Color Profile %1</source>
        <translation>颜色配置文件 %1</translation>
    </message>
    <message>
        <source>Color profile</source>
        <translation>颜色配置文件</translation>
    </message>
    <message>
        <source>Do not apply</source>
        <translation>不应用</translation>
    </message>
    <message>
        <source>Standard profile (%1)</source>
        <translation>标准配置文件（%1）</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorProfile_AdobeProfileLbl</source>
        <translation>Adobe 配置文件</translation>
    </message>
    <message>
        <source>Load profile</source>
        <translation>加载配置文件</translation>
    </message>
</context>
<context>
    <name>RefusedWriteNotice</name>
    <message>
        <source>The printer did not accept the new value: the value the printer works with is shown again.</source>
        <translation>打印机未接受新值，已重新显示打印机当前使用的值。</translation>
    </message>
    <message>
        <source>The print queue did not accept the new value: the value the queue keeps is shown again.</source>
        <translation>打印队列未接受新值：重新显示队列保存的值。</translation>
    </message>
    <message>
        <source>The printer's settings files did not take the new value: the value they keep is shown again.</source>
        <translation>打印机的设置文件未接受新值：重新显示设置文件保存的值。</translation>
    </message>
</context>
<context>
    <name>RestartPrinterControlWidget</name>
    <message>
        <source>Printer cleaning and print head warranty</source>
        <translation>打印机清洁与打印头保修</translation>
    </message>
    <message>
        <source>In order to maintain the print head warranty, cleaning of the printer is mandatory (periodic cleaning may be sufficient, although advanced cleaning is recommended).</source>
        <translation>为保持打印头保修，必须清洁打印机（常规清洁即可满足要求，但建议进行高级清洁）。</translation>
    </message>
    <message>
        <source>An automatic restart of the printer will be performed.</source>
        <translation>打印机将自动重新启动。</translation>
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
        <translation>再转印</translation>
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
        <translation>当前设置的再转印温度值可能会缩短加热辊的使用寿命。
建议不要超过 12，以延长加热辊的使用寿命。</translation>
    </message>
</context>
<context>
    <name>RewritableCardsOptions</name>
    <message>
        <source>Printing mode</source>
        <translation>打印模式</translation>
    </message>
    <message>
        <source>Card type</source>
        <translation>卡片类型</translation>
    </message>
    <message>
        <source>Options for rewritable cards</source>
        <translation>可重写卡选项</translation>
    </message>
    <message>
        <source>D2T2 printing</source>
        <translation>D2T2 打印</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>可重写</translation>
    </message>
    <message>
        <source>Nuvara rewritable cards (C7342 - Black)</source>
        <translation>Nuvara 可重写卡（C7342 - 黑色）</translation>
    </message>
    <message>
        <source>Nuvara rewritable cards (C7341 - Blue)</source>
        <translation>Nuvara 可重写卡（C7341 - 蓝色）</translation>
    </message>
    <message>
        <source>Custom rewritable cards (Front)</source>
        <translation>自定义可重写卡（正面）</translation>
    </message>
    <message>
        <source>Custom rewritable cards (Front &amp; Back)</source>
        <translation>自定义可重写卡（正面和背面）</translation>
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
        <translation>按面区分设置（正面/背面）</translation>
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
        <translation>确定</translation>
    </message>
    <message>
        <source>Printer configuration incompatible with the requested printing mode!</source>
        <translation>打印机配置与所请求的打印模式不兼容！</translation>
    </message>
    <message>
        <source>To activate the "D2T2" printing mode, you must insert a ribbon in the printer and insert standard cards (non-rewritable) in the printer feeder. Please check that these conditions are met and try again.</source>
        <translation>要启用“D2T2”打印模式，必须在打印机中装入色带，并在打印机进卡器中放入标准卡片（不可重写）。请检查是否满足这些条件，然后重试。</translation>
    </message>
    <message>
        <source>To activate the "Rewrite" printing mode, you must remove the ribbon from the printer and insert rewritable cards in the printer feeder. Please check that these conditions are met and try again.</source>
        <translation>要启用“可重写”打印模式，必须从打印机中取出色带，并在打印机进卡器中放入可重写卡。请检查是否满足这些条件，然后重试。</translation>
    </message>
</context>
<context>
    <name>SaveMailTo</name>
    <message>
        <source>Save file</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>文本文件 (*.txt)</translation>
    </message>
    <message>
        <source>Save as ...</source>
        <translation>另存为…</translation>
    </message>
    <message>
        <source>Send by email</source>
        <translation>通过电子邮件发送</translation>
    </message>
</context>
<context>
    <name>ScannerOptions</name>
    <message>
        <source>Please, select a directory for scanned images storage</source>
        <translation>请选择扫描图像的存储目录</translation>
    </message>
    <message>
        <source>Scanner options</source>
        <translation>扫描仪选项</translation>
    </message>
    <message>
        <source>Scanned images repository</source>
        <translation>扫描图像存储目录</translation>
    </message>
    <message>
        <source>Sides to save</source>
        <translation>要保存的面</translation>
    </message>
    <message>
        <source>Front / Back</source>
        <translation>正面/背面</translation>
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
        <translation>打印技术测试卡</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Technical test cards are used to print and check technical information about the printer and printouts (serial number, firmware version, cleaning information, offset, etc.).</source>
        <translation>技术测试卡用于打印和检查打印机及打印输出的技术信息（序列号、固件版本、清洁信息、偏移等）。</translation>
    </message>
    <message>
        <source>The test card was not printed</source>
        <translation>未打印测试卡</translation>
    </message>
    <message>
        <source>The printer did not print the technical test card. Check the printer, then try again.</source>
        <translation>打印机未打印技术测试卡。请检查打印机，然后重试。</translation>
    </message>
</context>
<context>
    <name>UVEffectWidget</name>
    <message>
        <source>Select an image or bitmap</source>
        <translation>选择图像或位图</translation>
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
        <translation>医疗</translation>
    </message>
    <message>
        <source>Custom image</source>
        <translation>自定义图像</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>UV effect to apply</source>
        <translation>要应用的 UV 效果</translation>
    </message>
    <message>
        <source>Algorithm to apply for a better UV effect</source>
        <translation>为获得更好 UV 效果所应用的算法</translation>
    </message>
    <message>
        <source>Apply UV effect to both overlays panels (more intense UV effect)</source>
        <translation>将 UV 效果应用于两个保护层面板（UV 效果更强烈）</translation>
    </message>
    <message>
        <source>Invert image</source>
        <translation>反转图像</translation>
    </message>
    <message>
        <source>Apply a 180° rotation to the image</source>
        <translation>将图像旋转 180°</translation>
    </message>
    <message>
        <source>Spared areas</source>
        <translation>留空区域</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Magnetic band</source>
        <translation>磁条</translation>
    </message>
    <message>
        <source>Smart card (AFNOR)</source>
        <translation>智能卡（AFNOR）</translation>
    </message>
    <message>
        <source>Smart card (ISO)</source>
        <translation>智能卡（ISO）</translation>
    </message>
    <message>
        <source>Custom areas</source>
        <translation>自定义区域</translation>
    </message>
</context>
<context>
    <name>UVOptions</name>
    <message>
        <source>Select an image or bitmap</source>
        <translation>选择图像或位图</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsWidget_Title</source>
        <translation>UV 打印选项</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsComboBox_Lbl</source>
        <translation>要应用于卡片的 UV 打印</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsNoUV</source>
        <translation>无 UV</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptions_CustomTextAreas_Lbl</source>
        <translation>自定义文本框</translation>
    </message>
    <message>
        <source>QVL2_ImageOptions_InvertImage_Lbl</source>
        <translation>反转图像</translation>
    </message>
    <message>
        <source>QVL2_ImageOptions_RotationImage_Lbl</source>
        <translation>将图像旋转 180°</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsFluo_Lbl</source>
        <translation>荧光（F）</translation>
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
        <translation>除非将 UV 元素置于卡片上无彩色打印的部分，否则 UV 效果会明显减弱。为获得最佳 UV 打印效果，建议使用 2 张独立的再转印膜（其中 1 张专用于 F 面板打印）。</translation>
    </message>
</context>
<context>
    <name>ParamsWidget</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_RefreshSettings</source>
        <translation>刷新设置（F5）</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettingsBtn</source>
        <translation>导入设置</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ExportSettingsBtn</source>
        <translation>导出设置</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_SyncPrinterSettingsBtn</source>
        <translation>将设置同步到打印机</translation>
    </message>
</context>
<context>
    <name>SettingsCentralWidget</name>
    <message>
        <source>No transfer areas</source>
        <translation>不转印区域</translation>
    </message>
    <message>
        <source>Retransfert</source>
        <translation>再转印</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_Tooltip</source>
        <translation>设置管理</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_GraphicalTestCard_Tooltip</source>
        <translation>打印图形测试卡</translation>
    </message>
</context>
<context>
    <name>WarnDialogWidget</name>
    <message>
        <source>This action will reset the printer settings to the default values ​​(factory settings). Do you want to continue?</source>
        <translation>此操作将把 %1 设置（打印机驱动程序设置、用户首选项）恢复为默认值。是否继续？

请注意，如果打印机处于脱机状态，设置只能部分恢复！</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalWarningTitle</source>
        <translation>软件版本不同</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalWarningText</source>
        <translation>要导入的文件由其他软件版本生成，因此可能会修改或改变您当前的配置。
是否继续导入？</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalConfirmBtn</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalTitle</source>
        <translation>导入设置？</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalText</source>
        <translation>此操作将导入所选文件的内容以更新打印机驱动程序设置。是否继续？</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_SyncPrinterSettings_ModalTitle</source>
        <translation>将设置同步到打印机？</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_SyncPrinterSettings_ModalText</source>
        <translation>此操作将把当前驱动程序设置同步到打印机。是否继续？</translation>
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
        <translation>开始教程</translation>
    </message>
</context>
<context>
    <name>ColorPresets</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_Title</source>
        <translation>创建自定义颜色配置</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_CfgName</source>
        <translation>配置名称</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_CheckName</source>
        <translation>已存在同名配置！</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_DeleteModal_Title</source>
        <translation>删除颜色配置</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModalMax_Title</source>
        <translation>已达到最大数量！</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModalMax_Msg</source>
        <translation>自定义配置已达到最大数量（最多 10 个配置）。</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Selection</source>
        <translation>选择颜色配置</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Help</source>
        <translation>颜色配置帮助</translation>
    </message>
    <message>
        <source>The color configuration was not applied</source>
        <translation>未应用颜色配置</translation>
    </message>
    <message>
        <source>The printer did not take the settings of this color configuration: it may be printing, in use by another program or offline. The color configuration it had is shown again; try again once the printer is ready.</source>
        <translation>打印机未采用此颜色配置的设置：打印机可能正在打印、正被其他程序使用或处于脱机状态。已重新显示其原有的颜色配置；请在打印机就绪后重试。</translation>
    </message>
    <message>
        <source>The settings of this printer could not be opened: check that its print queue still exists, then try again.</source>
        <translation>无法打开此打印机的设置：请检查其打印队列是否仍然存在，然后重试。</translation>
    </message>
</context>
<context>
    <name>AddCustomPresetModal</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_Note%1</source>
        <translation>&lt;b&gt;&lt;font color="#005592"&gt;注意&lt;/font&gt;&lt;/b&gt;：自定义配置默认继承 &lt;i&gt;%1&lt;/i&gt; 配置的设置。</translation>
    </message>
</context>
<context>
    <name>DeleteCustomPresetModal</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_DeleteModal_Text%1</source>
        <translation>确认删除颜色配置 %1？</translation>
    </message>
</context>
<context>
    <name>BlackAdjustment</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_BlackThresholdLbl</source>
        <translation>黑色元素以纯黑（K 面板）打印的阈值</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_BlackThreshold_Tooltip</source>
        <translation>图像中高于阈值的黑点以纯黑（K 面板）打印，低于阈值的黑点以复合黑（YMC 面板）打印，从而可以调整黑色打印的深度。</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateKAreaBtn</source>
        <translation>创建自定义区域（K）</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateYMCAreaBtn</source>
        <translation>创建自定义区域（YMC）</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_CreateAreaBtn</source>
        <translation>创建区域</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_CreateTextAreaBtn</source>
        <translation>创建文本区域</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_DeleteAreasBtn</source>
        <translation>删除区域</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_OrientationBtn</source>
        <translation>翻转卡片</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_ShowTemplateBtn</source>
        <translation>显示模板</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_RemoveTemplateBtn</source>
        <translation>移除模板</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_GridToggle</source>
        <translation>显示网格</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateKArea_Tooltip</source>
        <translation>在卡片上绘制的区域以纯黑（K 面板）打印。</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateYMCArea_Tooltip</source>
        <translation>在卡片上绘制的区域以复合黑（YMC 面板）打印。</translation>
    </message>
</context>
<context>
    <name>CleaningWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_Cleaning_AlertCheckbox_Lbl</source>
        <translation>启用清洁提醒，每隔</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_Cleaning_AlertCards_Lbl</source>
        <translation>张卡片</translation>
    </message>
</context>
<context>
    <name>StatusWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterStatus_ConfigurationLbl</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterStatus_WarningLbl</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterStatus_ErrorsLbl</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Clear</source>
        <translation>再转印膜</translation>
    </message>
    <message>
        <source>Clear not detected</source>
        <translation>未检测到再转印膜</translation>
    </message>
</context>
<context>
    <name>RetransferFilmProductInfo</name>
    <message>
        <source>Clear</source>
        <translation>再转印膜</translation>
    </message>
</context>
<context>
    <name>PrinterProductInfoWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_ProductInfo_Printer_PrinterOptionsTitle</source>
        <translation>打印机选件</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_ProductInfo_Printer_PrinterOptions_LCDWizardBtn</source>
        <translation>启动校准向导</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_ProductInfo_Printer_PrinterOptions_MagWizardBtn</source>
        <translation>启动安装/校准向导</translation>
    </message>
</context>
<context>
    <name>TutorialMessageWidget</name>
    <message>
        <source>QVL2_Manager_Tutorial_Home_WelcomeLbl%1%2</source>
        <translation>了解 %1 驱动程序的主要功能，根据您的需要配置 %2 卡片打印机和打印首选项。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_PrinterStatusLbl%1</source>
        <translation>随时查看 %1 卡片打印机的状态</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_RibbonCapacityLbl</source>
        <translation>查看色带的剩余容量，确保打印服务不中断</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_CleaningShortcutLbl</source>
        <translation>通过此快捷方式获取有关清洁周期的更多信息，例如在清洁过程中为您提供帮助的分步向导</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_PrinterInfoShortcutLbl%1</source>
        <translation>查找 %1 卡片打印机的所有关键信息和已安装的选件</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PrinterSettings_MenuTransistionLbl</source>
        <translation>了解设置菜单</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PrinterSettings_OverviewLbl</source>
        <translation>查找所有设置，根据您的需要配置卡片打印机和打印首选项。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PrinterSettings_ColorProfileLbl</source>
        <translation>例如，利用颜色配置文件使打印效果尽可能接近您的设计</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PrinterSettings_ColorCfgLbl</source>
        <translation>例如，利用颜色配置使打印效果尽可能接近您的设计</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Maintenance_MenuTransistionLbl</source>
        <translation>需要帮助？
请查看“帮助与维护”菜单！</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Maintenance_OverviewLbl%1</source>
        <translation>这里提供专门的内容、视频和维护向导，帮助您使用 %1 卡片打印机</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PopUpLbl%1</source>
        <translation>最后，通过通知（更新、打印期间的警报等）随时了解最新信息，帮助您以最佳方式使用 %1 卡片打印机。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_EndModalLbl%1%2</source>
        <translation>希望本教程对您有所帮助。

您可以随时在 %1 的“用户首选项”部分找到本教程。

如需快速访问 %2，请单击系统托盘中的图标，打开驱动程序界面并使用所有功能。</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Tutorial_Step1</source>
        <translation>现已提供新的颜色配置，使色彩效果尽可能符合您的期望，满足您的各种打印需求。</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Tutorial_Step2</source>
        <translation>您还可以根据卡片上要打印的元素创建自定义配置，以满足更具体的色彩效果要求。</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Tutorial_Step3</source>
        <translation>如对颜色配置的用途和功能有任何疑问，可通过此链接查阅帮助部分。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_WelcomeTitle</source>
        <translation>欢迎使用！</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_EndModalTitle</source>
        <translation>感谢您学习本教程！</translation>
    </message>
    <message>
        <source>GEN_Start</source>
        <translation>开始使用</translation>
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
        <translation>您要离开了吗？</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_ExitLbl%1</source>
        <translation>别担心，您可以随时在 %1 的“用户首选项”部分找到本教程。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_NonOperatingPrinterTitle</source>
        <translation>请检查卡片打印机的状态！</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_NonOperatingPrinterLbl%1</source>
        <translation>如需继续本教程，请检查 %1 卡片打印机是否联机、是否已安装色带以及进卡器中是否已放入卡片。</translation>
    </message>
    <message>
        <source>GEN_Exit</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>GEN_Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>GEN_Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>GEN_Continue</source>
        <translation>继续</translation>
    </message>
</context>
<context>
    <name>GenericToolPane</name>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Rewritable card erase</source>
        <translation>可重写卡擦除</translation>
    </message>
    <message>
        <source>Erase rewritable cards.</source>
        <translation>擦除可重写卡。</translation>
    </message>
    <message>
        <source>Laminate only</source>
        <translation>仅层压</translation>
    </message>
    <message>
        <source>Laminate cards without printing them.</source>
        <translation>层压卡片但不打印。</translation>
    </message>
    <message>
        <source>Scan only</source>
        <translation>仅扫描</translation>
    </message>
    <message>
        <source>Scan cards without printing them.</source>
        <translation>扫描卡片但不打印。</translation>
    </message>
    <message>
        <source>Holographic printing</source>
        <translation>全息打印</translation>
    </message>
    <message>
        <source>Print the holographic patterns of a holographic ribbon.</source>
        <translation>打印全息色带的全息图案。</translation>
    </message>
</context>
<context>
    <name>GraphicalCardWidget</name>
    <message>
        <source>Choice of template to print</source>
        <translation>选择要打印的模板</translation>
    </message>
    <message>
        <source>Please select a card template to print:</source>
        <translation>请选择要打印的卡片模板：</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>The test card was not printed</source>
        <translation>未打印测试卡</translation>
    </message>
    <message>
        <source>The printer's queue did not take the test card. Check that the printer is connected, then try again.</source>
        <translation>打印机队列未接收测试卡。请检查打印机是否已连接，然后重试。</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionInfo</name>
    <message>
        <source>QVL2_Manager_Maintenance_SoftwareVersions_MinimalInstallation_Lbl</source>
        <translation>最小安装</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SoftwareVersions_StandardInstallation_Lbl</source>
        <translation>标准安装</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_ProductInfo_SoftwareVersions_LicenseDetails_Lbl</source>
        <translation>许可证详细信息</translation>
    </message>
</context>
<context>
    <name>GenericHelpPage</name>
    <message>
        <source>Product informations</source>
        <translation>产品信息</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsPage</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_InformationPanelText</source>
        <translation>测试期间，电机和传感器应启动并发出声音，表示其工作正常。</translation>
    </message>
</context>
<context>
    <name>OffsetSettingsPage</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_WarningLbl</source>
        <translation>请先调整打印起始位置值（X/Y），再调整线数值（NL/NW）。值过低或过高可能导致色带断裂问题（1 mm = 11.8 点）。</translation>
    </message>
</context>
<context>
    <name>GenericWizardWidget</name>
    <message>
        <source>Exit the wizard</source>
        <translation>退出向导</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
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
        <translation>确实要退出向导吗？</translation>
    </message>
    <message>
        <source>Please note that if you exit the wizard, you may have to start all the steps from the beginning. It is recommended that you complete the wizard before exiting.</source>
        <translation>请注意，如果退出向导，可能需要从头开始执行所有步骤。建议您在退出前完成向导。</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Continue the wizard</source>
        <translation>继续向导</translation>
    </message>
</context>
<context>
    <name>ImageModal</name>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateWizard</name>
    <message>
        <source>Printer firmware update wizard</source>
        <translation>打印机固件更新向导</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to update the printer firmware</source>
        <translation>此向导将逐步帮助您更新打印机固件</translation>
    </message>
    <message>
        <source>LCD firmware update wizard</source>
        <translation>LCD 固件更新向导</translation>
    </message>
    <message>
        <source>LCD graphical resources update wizard</source>
        <translation>LCD 图形资源更新向导</translation>
    </message>
    <message>
        <source>Lamination module firmware update wizard</source>
        <translation>层压模块固件更新向导</translation>
    </message>
</context>
<context>
    <name>PreparePrinter</name>
    <message>
        <source>Preparing the printer</source>
        <translation>准备打印机</translation>
    </message>
    <message>
        <source>Make sure that the printer is switched on before starting this wizard.</source>
        <translation>启动此向导前，请确保打印机已开机。</translation>
    </message>
    <message>
        <source>Do not disconnect the USB or power cable from the printer during the operation</source>
        <translation>操作期间请勿从打印机上断开 USB 线或电源线</translation>
    </message>
</context>
<context>
    <name>PrepareLaminator</name>
    <message>
        <source>Preparing the lamination module</source>
        <translation>准备层压模块</translation>
    </message>
    <message>
        <source>Make sure that the printer and lamination module(s) are switched on.</source>
        <translation>请确保打印机和层压模块已开机。</translation>
    </message>
    <message>
        <source>Do not disconnect the power cable from the printer and lamination module(s) during the update.</source>
        <translation>更新期间请勿从打印机和层压模块上断开电源线。</translation>
    </message>
</context>
<context>
    <name>UpdateFirmware</name>
    <message>
        <source>Update firmware</source>
        <translation>更新固件</translation>
    </message>
    <message>
        <source>1.a If you already have the latest version, you can skip this step, otherwise you can download it from </source>
        <translation>1.a 如果您已有最新版本，可以跳过此步骤；否则可以从以下位置下载： </translation>
    </message>
    <message>
        <source>here</source>
        <translation>此处</translation>
    </message>
    <message>
        <source>1.b Once the download is finished, please unzip the file.</source>
        <translation>1.b 下载完成后，请解压缩文件。</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>This operation may take several minutes. Once completed, the printer will automatically restart.</source>
        <translation>此操作可能需要几分钟。完成后，打印机将自动重新启动。</translation>
    </message>
    <message>
        <source>Click on 'Finish' to close this wizard.</source>
        <translation>单击“完成”关闭此向导。</translation>
    </message>
    <message>
        <source>Current firmware version:</source>
        <translation>当前固件版本：</translation>
    </message>
    <message>
        <source>The firmware version to be updated must be more recent than the current version</source>
        <translation>要更新的固件版本必须比当前版本新</translation>
    </message>
    <message>
        <source>The selected firmware file has a version older than the current version</source>
        <translation>所选固件文件的版本比当前版本旧</translation>
    </message>
    <message>
        <source>The selected firmware file is incompatible with the printer</source>
        <translation>所选固件文件与打印机不兼容</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file int the target directory (.firm).</source>
        <translation>单击“浏览”，然后在目标目录中选择固件文件（.firm）。</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file int the target directory (.lcdfirm).</source>
        <translation>单击“浏览”，然后在目标目录中选择固件文件（.lcdfirm）。</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file int the target directory (.lcdbmp).</source>
        <translation>单击“浏览”，然后在目标目录中选择固件文件（.lcdbmp）。</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file int the target directory (.lamfirm).</source>
        <translation>单击“浏览”，然后在目标目录中选择固件文件（.lamfirm）。</translation>
    </message>
    <message>
        <source>Printer firmware succefully updated</source>
        <translation>打印机固件更新成功</translation>
    </message>
    <message>
        <source>LCD firmware succefully updated</source>
        <translation>LCD 固件更新成功</translation>
    </message>
    <message>
        <source>Lamination module(s) firmware succefully updated</source>
        <translation>层压模块固件更新成功</translation>
    </message>
</context>
<context>
    <name>ScanFwUpdateWizard</name>
    <message>
        <source>Scanner firmware update wizard</source>
        <translation>扫描仪固件更新向导</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to update the scanner firmware</source>
        <translation>此向导将逐步帮助您更新扫描仪固件</translation>
    </message>
</context>
<context>
    <name>ScanFwUpdateStep</name>
    <message>
        <source>Update firmware</source>
        <translation>更新固件</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file in the target directory (*.%1).</source>
        <translation>单击“浏览”，然后在目标目录中选择固件文件（*.%1）。</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>This operation may take several minutes.</source>
        <translation>此操作可能需要几分钟。</translation>
    </message>
    <message>
        <source>Scanner firmware successfully updated</source>
        <translation>扫描仪固件更新成功</translation>
    </message>
    <message>
        <source>Click 'Finish' to close this wizard</source>
        <translation>单击“完成”关闭此向导</translation>
    </message>
    <message>
        <source>Your current version: </source>
        <translation>您的当前版本： </translation>
    </message>
    <message>
        <source>Firmware files (*.%1)</source>
        <translation>固件文件 (*.%1)</translation>
    </message>
</context>
<context>
    <name>LCDCalibrationWizard</name>
    <message>
        <source>Welcome to the LCD calibration wizard</source>
        <translation>欢迎使用 LCD 校准向导</translation>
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
        <translation>请在 LCD 屏幕上进行校准</translation>
    </message>
</context>
<context>
    <name>MagneticEncodInstall</name>
    <message>
        <source>Magnetic encoding module installation wizard</source>
        <translation>磁条编码模块向导</translation>
    </message>
</context>
<context>
    <name>OperationTypeSelection</name>
    <message>
        <source>Operation type</source>
        <translation>操作类型</translation>
    </message>
    <message>
        <source>Please select the type of operation to be performed</source>
        <translation>请选择要执行的操作类型</translation>
    </message>
    <message>
        <source>Installation of a magnetic encoding module</source>
        <translation>安装磁条编码模块</translation>
    </message>
    <message>
        <source>Calibration of a magnetic encoding module</source>
        <translation>校准磁条编码模块</translation>
    </message>
</context>
<context>
    <name>PreparePrinterOff</name>
    <message>
        <source>Preparing the printer</source>
        <translation>准备打印机</translation>
    </message>
    <message>
        <source>Make sure the printer is switched off then unplug the power cable</source>
        <translation>请确保打印机已关机，然后拔下电源线</translation>
    </message>
    <message>
        <source>Before performing this wizard, please make sure that you have the magnetic station installation kit (including the magnetic encoder module, the flywheel and the magnetic module adjustment card) as well as a screwdriver to screw in the magnetic encoder module.</source>
        <translation>执行此向导前，请确保您已准备好磁条编码站安装套件（包括磁条编码器模块、飞轮和磁条模块调整卡）以及一把用于固定磁条编码器模块的螺丝刀。</translation>
    </message>
</context>
<context>
    <name>MagEncoderInstalation</name>
    <message>
        <source>Installation of the encoder</source>
        <translation>安装编码器</translation>
    </message>
    <message>
        <source>Open the feeder, then press the slot to open the printer side panel.</source>
        <translation>打开进卡器，然后按下卡槽以打开打印机侧板。</translation>
    </message>
    <message>
        <source>Remove the 2 gears in front of the magnetic station.</source>
        <translation>取下磁条编码站前面的 2 个齿轮。</translation>
    </message>
    <message>
        <source>Insert the encoder and screw it to the frame.</source>
        <translation>插入编码器并用螺丝将其固定到机架上。</translation>
    </message>
    <message>
        <source>Open the printer cover and remove the ribbon.</source>
        <translation>打开打印机盖并取出色带。</translation>
    </message>
    <message>
        <source>Open the printer cover.</source>
        <translation>打开打印机盖。</translation>
    </message>
    <message>
        <source>Open the side panel of the printer.
Insert the encoder and screw it to the frame.
Replace the side panel.</source>
        <translation>打开打印机侧板。
插入编码器并用螺丝将其固定到机架上。
装回侧板。</translation>
    </message>
</context>
<context>
    <name>FlywheelInstalation</name>
    <message>
        <source>Installation of the flywheel</source>
        <translation>安装飞轮</translation>
    </message>
    <message>
        <source>Insert the 2 gears in front of the magnetic station.</source>
        <translation>装上磁条编码站前面的 2 个齿轮。</translation>
    </message>
    <message>
        <source>Remove the paper protector from the wheel and install it on the smallest of the 2 gears, then close the printer side panel.</source>
        <translation>撕下飞轮上的保护纸，将飞轮安装到 2 个齿轮中较小的一个上，然后关闭打印机侧板。</translation>
    </message>
    <message>
        <source>1. Open the left side panel of the printer.</source>
        <translation>1. 打开打印机左侧板。</translation>
    </message>
    <message>
        <source>2. Remove the paper protector from the wheel.</source>
        <translation>2. 撕下飞轮上的保护纸。</translation>
    </message>
    <message>
        <source>3. Put it in place ensuring good adhesion to the gear train.</source>
        <translation>3. 将其装好，确保与齿轮系贴合良好。</translation>
    </message>
    <message>
        <source>4. Close the side panel of the printer.</source>
        <translation>4. 关闭打印机侧板。</translation>
    </message>
</context>
<context>
    <name>ConnectPrinter</name>
    <message>
        <source>Connecting the printer</source>
        <translation>连接打印机</translation>
    </message>
    <message>
        <source>Plug in the main cables. The printer restarts.</source>
        <translation>插上电源线，打印机将重新启动。</translation>
    </message>
    <message>
        <source>Replace the ribbon.</source>
        <translation>装回色带。</translation>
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
        <translation>1. 检查打印机是否就绪。</translation>
    </message>
    <message>
        <source>2. Remove all cards from the feeder.</source>
        <translation>2. 从进卡器中取出所有卡片。</translation>
    </message>
</context>
<context>
    <name>AdjustingMagEncoder</name>
    <message>
        <source>Adjusting magnetic encoder</source>
        <translation>调整磁条编码器</translation>
    </message>
    <message>
        <source>1. Retrieve the magnetic adjustment card supplied with the encoder.</source>
        <translation>1. 取出编码器随附的磁条调整卡。</translation>
    </message>
    <message>
        <source>2. Place it in the manual feeder, paying attention to the direction of insertion of the card.</source>
        <translation>2. 将其放入手动进卡口，注意卡片的插入方向。</translation>
    </message>
    <message>
        <source>2. Place it in the feeder, paying attention to the direction of insertion of the card.</source>
        <translation>2. 将其放入进卡器，注意卡片的插入方向。</translation>
    </message>
    <message>
        <source>The encoder is correctly installed.</source>
        <translation>编码器已正确安装。</translation>
    </message>
    <message>
        <source>Remove the ribbon from the printer and close the cover</source>
        <translation>从打印机中取出色带并关闭机盖</translation>
    </message>
</context>
<context>
    <name>AdvancedCleaningWizard</name>
    <message>
        <source>Advanced cleaning</source>
        <translation>高级清洁</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to perform an advanced cleaning of the printer</source>
        <translation>此向导将逐步帮助您对打印机进行高级清洁</translation>
    </message>
</context>
<context>
    <name>RegularCleaningWizard</name>
    <message>
        <source>Regular Cleaning</source>
        <translation>常规清洁</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to perform a regular cleaning of the printer</source>
        <translation>此向导将逐步帮助您对打印机进行常规清洁</translation>
    </message>
</context>
<context>
    <name>PreRequestes</name>
    <message>
        <source>Prerequisites</source>
        <translation>准备工作</translation>
    </message>
    <message>
        <source>Please prepare either a pen provided by Nuvara</source>
        <translation>请准备一支 Nuvara 提供的清洁笔</translation>
    </message>
    <message>
        <source>Or a swab provided by Nuvara</source>
        <translation>或一根 Nuvara 提供的清洁棉签</translation>
    </message>
    <message>
        <source>Take the Nuvara Kelvaro 'T' shaped cleaning card</source>
        <translation>取出 Nuvara Kelvaro “T”形清洁卡</translation>
    </message>
    <message>
        <source>Get the Nuvara Kelvaro adhesive cleaning card.</source>
        <translation>取出 Nuvara Kelvaro 粘性清洁卡。</translation>
    </message>
    <message>
        <source>Regular cleaning is a guarantee for optimal printing quality and protects the warranty of the printer.
Make sure you always use Nuvara Kelvaro cleaning materials.</source>
        <translation>定期进行常规清洁可确保最佳打印质量，并维持打印机的保修。
请务必始终使用 Nuvara Kelvaro 清洁用品。</translation>
    </message>
    <message>
        <source>Advanced cleaning is required to fully clean all transport rollers.
Make sure you always use Nuvara Kelvaro cleaning materials.</source>
        <translation>需要进行高级清洁才能彻底清洁所有传输辊。
请务必始终使用 Nuvara Kelvaro 清洁用品。</translation>
    </message>
</context>
<context>
    <name>PrepareForCleaning</name>
    <message>
        <source>Preparing printer for cleaning</source>
        <translation>准备打印机以进行清洁</translation>
    </message>
    <message>
        <source>Remove all cards from the feeder</source>
        <translation>从进卡器中取出所有卡片</translation>
    </message>
    <message>
        <source>Remove the ribbon from the printer and close the cover</source>
        <translation>从打印机中取出色带并关闭机盖</translation>
    </message>
    <message>
        <source>Adjust the card thickness gauge to the maximum position</source>
        <translation>将卡片厚度调节器调至最大位置</translation>
    </message>
</context>
<context>
    <name>TShapedCardCleaning</name>
    <message>
        <source>'T'-shaped cleaning card</source>
        <translation>“T”形清洁卡</translation>
    </message>
    <message>
        <source>Take the Nuvara Kelvaro 'T' shaped cleaning card</source>
        <translation>取出 Nuvara Kelvaro “T”形清洁卡</translation>
    </message>
    <message>
        <source>Insert the card as indicated and the cleaning will start automatically</source>
        <translation>按图示插入卡片，清洁将自动开始</translation>
    </message>
    <message>
        <source>The first stage of the advanced cleaning process has been successfully completed.</source>
        <translation>高级清洁的第一阶段已成功完成。</translation>
    </message>
    <message>
        <source>Remove the 'T' shaped card from the printer and click on 'Next'.</source>
        <translation>从打印机中取出“T”形卡，然后单击“下一步”。</translation>
    </message>
</context>
<context>
    <name>AdhesiveCardCleaning</name>
    <message>
        <source>Adhesive cleaning card</source>
        <translation>粘性清洁卡</translation>
    </message>
    <message>
        <source>Do not use a pre-impregnated card.</source>
        <translation>请勿使用预浸润的清洁卡。</translation>
    </message>
    <message>
        <source>Get the Nuvara Kelvaro adhesive cleaning card.</source>
        <translation>取出 Nuvara Kelvaro 粘性清洁卡。</translation>
    </message>
    <message>
        <source>Remove the protective film from the adhesive surface of the card.</source>
        <translation>撕下卡片粘性面上的保护膜。</translation>
    </message>
    <message>
        <source>Click on "Next" then insert the card into the printer's front slot insertion to start cleaning automatically.</source>
        <translation>单击“下一步”，然后将卡片插入打印机前部插卡口，清洁将自动开始。</translation>
    </message>
    <message>
        <source>Insert the card and the cleaning will start automatically.</source>
        <translation>插入卡片，清洁将自动开始。</translation>
    </message>
    <message>
        <source>Remove the adhesive card from the printer.</source>
        <translation>从打印机中取出粘性卡。</translation>
    </message>
</context>
<context>
    <name>PrintHeadCleaning</name>
    <message>
        <source>Print head cleaning</source>
        <translation>打印头清洁</translation>
    </message>
    <message>
        <source>1. Open the printer cover.</source>
        <translation>1. 打开打印机盖。</translation>
    </message>
    <message>
        <source>2. Take the cleaning pen supplied by Nuvara and remove the cap, or take a swab supplied by Nuvara.</source>
        <translation>2. 取出 Nuvara 提供的清洁笔并拔下笔帽，或取出一根 Nuvara 提供的清洁棉签。</translation>
    </message>
    <message>
        <source>3. Lift the printhead cover.</source>
        <translation>3. 抬起打印头盖。</translation>
    </message>
    <message>
        <source>4. Lightly rub the pen or swab from left to right over the print head for a few seconds.</source>
        <translation>4. 用清洁笔或棉签在打印头上从左到右轻轻擦拭几秒钟。</translation>
    </message>
    <message>
        <source>5. Replace the cap on the pen or store the swab.</source>
        <translation>5. 盖上笔帽或收好棉签。</translation>
    </message>
</context>
<context>
    <name>AdvanceCleaningFinish</name>
    <message>
        <source>Cleaning process end</source>
        <translation>清洁过程结束</translation>
    </message>
    <message>
        <source>Insert the ribbon.</source>
        <translation>装入色带。</translation>
    </message>
    <message>
        <source>Close the printer cover.</source>
        <translation>关闭打印机盖。</translation>
    </message>
    <message>
        <source>Adjust the gauge according the thickness of your cards.</source>
        <translation>根据卡片厚度调整厚度调节器。</translation>
    </message>
    <message>
        <source>Insert cards in the feeder.</source>
        <translation>将卡片放入进卡器。</translation>
    </message>
</context>
<context>
    <name>LaminationCleaningWizard</name>
    <message>
        <source>Lamination module(s) cleaning wizard</source>
        <translation>层压模块清洁向导</translation>
    </message>
</context>
<context>
    <name>PreRequestesLamCleaning</name>
    <message>
        <source>Prerequisites</source>
        <translation>准备工作</translation>
    </message>
    <message>
        <source>Make sure you have Nuvara cleaning adhesive cards for the lamination module.</source>
        <translation>请确保您已准备好用于层压模块的 Nuvara 粘性清洁卡。</translation>
    </message>
    <message>
        <source>Cleaning laminations modules ensures lamination quality.</source>
        <translation>清洁层压模块可确保层压质量。</translation>
    </message>
</context>
<context>
    <name>PrepareLamForCleaning</name>
    <message>
        <source>Preparing the lamination module</source>
        <translation>准备层压模块</translation>
    </message>
    <message>
        <source>Make sure that both the printer and lamination module(s) are switched on</source>
        <translation>请确保打印机和层压模块均已开机</translation>
    </message>
    <message>
        <source>Remove the film from the lamination module(s)</source>
        <translation>从层压模块中取出层压膜</translation>
    </message>
    <message>
        <source>Make sure there are no cards left in the lamination module(s)</source>
        <translation>请确保层压模块中没有残留卡片</translation>
    </message>
    <message>
        <source>Close the lamination module(s) door</source>
        <translation>关闭层压模块门</translation>
    </message>
    <message>
        <source>If you have two lamination modules, this wizard will clean both modules during the same cleaning cycle.</source>
        <translation>如果您有两个层压模块，此向导将在同一清洁周期内清洁这两个模块。</translation>
    </message>
</context>
<context>
    <name>LaminationCleaning</name>
    <message>
        <source>Cleaning phase</source>
        <translation>清洁阶段</translation>
    </message>
    <message>
        <source>Remove both protective layers from the adhesive lamination cleaninig card</source>
        <translation>撕下层压粘性清洁卡两面的保护层</translation>
    </message>
    <message>
        <source>Insert the adhesive card in the output slots of the lamination module</source>
        <translation>将粘性卡插入层压模块的出卡口</translation>
    </message>
    <message>
        <source>Cleaning of the lamination module(s) has been successfully completed</source>
        <translation>层压模块清洁已成功完成</translation>
    </message>
    <message>
        <source>Do not use a pre-impregnated card.</source>
        <translation>请勿使用预浸润的清洁卡。</translation>
    </message>
</context>
<context>
    <name>NetworkWizard</name>
    <message>
        <source>Network installation</source>
        <translation>网络安装</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to install your printer on the network</source>
        <translation>此向导将逐步帮助您在网络上安装打印机</translation>
    </message>
</context>
<context>
    <name>InstallationType</name>
    <message>
        <source>Installation type</source>
        <translation>安装类型</translation>
    </message>
    <message>
        <source>Select the type of installation you want:</source>
        <translation>请选择所需的安装类型：</translation>
    </message>
    <message>
        <source>KVD2_Manager_Wizard_Network_InstallationType_EthernetLbl</source>
        <translation>有线以太网安装</translation>
    </message>
    <message>
        <source>KVD2_Manager_Wizard_Network_InstallationType_WiFiLbl</source>
        <translation>Wi-Fi 网络安装</translation>
    </message>
    <message>
        <source>For all printers.
Note: for wireless printers, Wi-Fi configuration must be carried out beforehand.</source>
        <translation>适用于所有打印机。
注意：对于无线打印机，必须事先完成 Wi-Fi 配置。</translation>
    </message>
    <message>
        <source>Only for printers equipped with a Wi-Fi module:
- Step 1: Configuration of Wi-Fi settings.
- Step 2: Fixed IP or DHCP network installation</source>
        <translation>仅适用于配备 Wi-Fi 模块的打印机：
- 第 1 步：配置 Wi-Fi 设置。
- 第 2 步：固定 IP 或 DHCP 网络安装</translation>
    </message>
    <message>
        <source>Network discovery will start. Make sure the printer is not in sleep mode.</source>
        <translation>即将开始网络发现。请确保打印机未处于睡眠模式。</translation>
    </message>
</context>
<context>
    <name>PrinterSelection</name>
    <message>
        <source>Printer selection</source>
        <translation>选择打印机</translation>
    </message>
    <message>
        <source>You have chosen to install your printer in Wi-Fi mode.
Your printer must be connected via the USB port during configuration.</source>
        <translation>您已选择以 Wi-Fi 模式安装打印机。
配置期间，打印机必须通过 USB 端口连接。</translation>
    </message>
    <message>
        <source>Please select the printer:</source>
        <translation>请选择打印机：</translation>
    </message>
    <message>
        <source>No printer selected</source>
        <translation>未选择打印机</translation>
    </message>
</context>
<context>
    <name>PreparePrinterWiFi</name>
    <message>
        <source>Preparing the printer</source>
        <translation>准备打印机</translation>
    </message>
</context>
<context>
    <name>WiFiConfiguration</name>
    <message>
        <source>Wi-Fi configuration selection</source>
        <translation>选择 Wi-Fi 配置</translation>
    </message>
    <message>
        <source>Select the type of Wi-Fi configuration:</source>
        <translation>选择 Wi-Fi 配置类型：</translation>
    </message>
    <message>
        <source>Standard (Recommended)</source>
        <translation>标准（推荐）</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Select the desired Wi-Fi network from the list below:</source>
        <translation>从下面的列表中选择所需的 Wi-Fi 网络：</translation>
    </message>
    <message>
        <source>No network selected</source>
        <translation>未选择网络</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Ad Hoc</source>
        <translation>Ad Hoc</translation>
    </message>
    <message>
        <source>Access Point</source>
        <translation>接入点</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>The field is empty</source>
        <translation>此字段为空</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>安全</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>信道</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>其他…</translation>
    </message>
    <message>
        <source>Please enter the wireless network security key (type %1):</source>
        <translation>请输入无线网络安全密钥（类型 %1）：</translation>
    </message>
    <message>
        <source>Enter the key:</source>
        <translation>输入密钥：</translation>
    </message>
    <message>
        <source>The field requires between 8 and 63 characters and only ASCII characters</source>
        <translation>此字段需要 8 到 63 个字符，且只能是 ASCII 字符</translation>
    </message>
    <message>
        <source>Confirm the key:</source>
        <translation>确认密钥：</translation>
    </message>
    <message>
        <source>Keys entered don't match</source>
        <translation>两次输入的密钥不一致</translation>
    </message>
    <message>
        <source>Passphrase:</source>
        <translation>密码短语：</translation>
    </message>
    <message>
        <source>EAP User (domain/user-name):</source>
        <translation>EAP 用户（域/用户名）：</translation>
    </message>
    <message>
        <source>EAP Password:</source>
        <translation>EAP 密码：</translation>
    </message>
    <message>
        <source>Please note your printer's serial number: &lt;span style="font-size:8pt;font-weight:600;color:#000000;"&gt;%1&lt;/span&gt; and keep it handy. It will be needed when you come to select the printer in a later step.</source>
        <translation>请记下您打印机的序列号：&lt;span style="font-size:8pt;font-weight:600;color:#000000;"&gt;%1&lt;/span&gt;，并妥善保存。在后续步骤中选择打印机时需要用到该序列号。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>You have selected a non-secure printer to computer network (Ad Hoc).
Do you want to proceed?
Click "Back" and select another network or "Continue".</source>
        <translation>您选择了不安全的打印机与计算机直连网络（Ad Hoc）。
是否继续？
请单击“返回”选择其他网络，或单击“继续”。</translation>
    </message>
    <message>
        <source>No communication with printer</source>
        <translation>无法与打印机通信</translation>
    </message>
    <message>
        <source>No printer detected.
Check the connection between the printer and the computer, click "Exit" then run this wizard again.
If this problem persists, contact your reseller for assistance.</source>
        <translation>未检测到打印机。
请检查打印机与计算机之间的连接，单击“退出”，然后重新运行此向导。
如果问题仍然存在，请联系您的经销商寻求帮助。</translation>
    </message>
    <message>
        <source>Activation failed</source>
        <translation>激活失败</translation>
    </message>
    <message>
        <source>The Wi-Fi connection could not be activated.
Check that the connection parameters (key, login and password) are valid. Click "Exit" then run this wizard again.
If the problem persists, contact your Network Administrator</source>
        <translation>无法激活 Wi-Fi 连接。
请检查连接参数（密钥、登录名和密码）是否有效。单击“退出”，然后重新运行此向导。
如果问题仍然存在，请联系您的网络管理员</translation>
    </message>
</context>
<context>
    <name>UsbDisconnectionWifi</name>
    <message>
        <source>USB disconnection</source>
        <translation>断开 USB 连接</translation>
    </message>
    <message>
        <source>Disconnect the USB cable from your printer.</source>
        <translation>从打印机上断开 USB 线。</translation>
    </message>
</context>
<context>
    <name>UsbDisconnectionNetwork</name>
    <message>
        <source>USB disconnection</source>
        <translation>断开 USB 连接</translation>
    </message>
    <message>
        <source>Disconnect the USB cable from your printer.</source>
        <translation>从打印机上断开 USB 线。</translation>
    </message>
</context>
<context>
    <name>NetworkDiscovery</name>
    <message>
        <source>Network discovery</source>
        <translation>网络发现</translation>
    </message>
    <message>
        <source>Printer model</source>
        <translation>打印机型号</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>主机名</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>序列号</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>Network discovery in progress ...</source>
        <translation>正在进行网络发现……</translation>
    </message>
    <message>
        <source>Restart network discovery</source>
        <translation>重新开始网络发现</translation>
    </message>
    <message>
        <source>Select the printer to install from the list and click on "Next" to continue installation.</source>
        <translation>从列表中选择要安装的打印机，然后单击“下一步”继续安装。</translation>
    </message>
    <message>
        <source>Manually add a printer (USB connection required)</source>
        <translation>手动添加打印机（需要 USB 连接）</translation>
    </message>
    <message>
        <source>Detection failed</source>
        <translation>检测失败</translation>
    </message>
    <message>
        <source>Printer detection time out, no network printer found.
Make sure your printer is ready and connected to the network (LAN) and launch a new detection by clicking the "OK" button, then the "Restart network discovery" button.
Contact your Network Administrator if the problem still occurs.</source>
        <translation>检测打印机超时，未找到网络打印机。
请确保打印机已就绪并已连接到网络（LAN），单击“确定”按钮，然后单击“重新开始网络发现”按钮重新检测。
如果问题仍然存在，请联系您的网络管理员。</translation>
    </message>
    <message>
        <source>No communication with printer</source>
        <translation>无法与打印机通信</translation>
    </message>
    <message>
        <source>No printer detected.
Check the connection between the printer and the computer, click "Exit" then run this wizard again.
If this problem persists, contact your reseller for assistance.</source>
        <translation>未检测到打印机。
请检查打印机与计算机之间的连接，单击“退出”，然后重新运行此向导。
如果问题仍然存在，请联系您的经销商寻求帮助。</translation>
    </message>
</context>
<context>
    <name>IpAddressingType</name>
    <message>
        <source>IP addressing type</source>
        <translation>IP 寻址类型</translation>
    </message>
    <message>
        <source>KVD2_Manager_Wizard_Network_IPAdressingType_Msg</source>
        <translation>如需在网络上查找并配置打印机，请使用 USB 线连接打印机，然后从下面的列表中选择该打印机。</translation>
    </message>
    <message>
        <source>Please select the printer:</source>
        <translation>请选择打印机：</translation>
    </message>
    <message>
        <source>No printer selected</source>
        <translation>未选择打印机</translation>
    </message>
    <message>
        <source>Select how the printer gets its IP address:</source>
        <translation>请选择打印机获取 IP 地址的方式：</translation>
    </message>
    <message>
        <source>Static IP</source>
        <translation>静态 IP</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>IPV4 address:</source>
        <translation>IPv4 地址：</translation>
    </message>
    <message>
        <source>Subnet mask:</source>
        <translation>子网掩码：</translation>
    </message>
    <message>
        <source>Default gateway:</source>
        <translation>默认网关：</translation>
    </message>
    <message>
        <source>WINS address:</source>
        <translation>WINS 地址：</translation>
    </message>
    <message>
        <source>Hostname:</source>
        <translation>主机名：</translation>
    </message>
    <message>
        <source>The field requires four decimal numbers, each ranging from 0 to 255, separated by periods</source>
        <translation>此字段需要四个 0 到 255 之间的十进制数，以句点分隔</translation>
    </message>
    <message>
        <source>No communication with printer</source>
        <translation>无法与打印机通信</translation>
    </message>
    <message>
        <source>No printer detected.
Check the connection between the printer and the computer, click "Exit" then run this wizard again.
If this problem persists, contact your reseller for assistance.</source>
        <translation>未检测到打印机。
请检查打印机与计算机之间的连接，单击“退出”，然后重新运行此向导。
如果问题仍然存在，请联系您的经销商寻求帮助。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The DHCP printer port will be converted to fixed IP address.
Do you want to proceed ?</source>
        <translation>DHCP 打印机端口将转换为固定 IP 地址。
是否继续？</translation>
    </message>
</context>
<context>
    <name>InstanceCreation</name>
    <message>
        <source>Printer instance creation</source>
        <translation>创建打印机实例</translation>
    </message>
    <message>
        <source>Port name:</source>
        <translation>端口名称：</translation>
    </message>
    <message>
        <source>Printer name:</source>
        <translation>打印机名称：</translation>
    </message>
    <message>
        <source>The field cannot be empty</source>
        <translation>此字段不能为空</translation>
    </message>
    <message>
        <source>Hostname:</source>
        <translation>主机名：</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP 地址：</translation>
    </message>
    <message>
        <source>The field requires between 1 and 15 alphanumeric characters or underscores</source>
        <translation>此字段需要 1 到 15 个字母数字字符或下划线</translation>
    </message>
    <message>
        <source>The field requires four decimal numbers, each ranging from 0 to 255, separated by periods</source>
        <translation>此字段需要四个 0 到 255 之间的十进制数，以句点分隔</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>打印机安装</translation>
    </message>
    <message>
        <source>The printer setup could not be performed.
Click "Exit" then run this wizard again.
If the problem persists, contact your reseller for assistance.</source>
        <translation>无法完成打印机安装。
请单击“退出”，然后重新运行此向导。
如果问题仍然存在，请联系您的经销商寻求帮助。</translation>
    </message>
    <message>
        <source>Port name already in use</source>
        <translation>端口名称已被使用</translation>
    </message>
    <message>
        <source>The name is already used by a port.
To change the name, click on "Back".
To update the port, click on "Continue".</source>
        <translation>该名称已被某个端口使用。
如需更改名称，请单击“返回”。
如需更新该端口，请单击“继续”。</translation>
    </message>
    <message>
        <source>Port creation impossible</source>
        <translation>无法创建端口</translation>
    </message>
    <message>
        <source>You are not allowed to create the port.
Click "Exit" then run this wizard again.
If the problem persists, contact your Network Administrator.</source>
        <translation>您无权创建该端口。
请单击“退出”，然后重新运行此向导。
如果问题仍然存在，请联系您的网络管理员。</translation>
    </message>
    <message>
        <source>Driver not found</source>
        <translation>未找到驱动程序</translation>
    </message>
    <message>
        <source>The printer driver is not installed.
Please, proceed with its installation. Click "Exit" then run this wizard again.
If the problem persists, contact your reseller for assistance.</source>
        <translation>未安装打印机驱动程序。
请先安装驱动程序。单击“退出”，然后重新运行此向导。
如果问题仍然存在，请联系您的经销商寻求帮助。</translation>
    </message>
    <message>
        <source>Printer name already in use</source>
        <translation>打印机名称已被使用</translation>
    </message>
    <message>
        <source>The requested name is already in use, the installation has been performed with the following name : "%1".</source>
        <translation>请求的名称已被使用，已使用以下名称完成安装：“%1”。</translation>
    </message>
</context>
<context>
    <name>InstallationComplete</name>
    <message>
        <source>Setup complete</source>
        <translation>安装完成</translation>
    </message>
    <message>
        <source>Your printer has been successfully installed.</source>
        <translation>您的打印机已成功安装。</translation>
    </message>
</context>
<context>
    <name>RegularCleaningBrisca</name>
    <message>
        <source>Regular Cleaning</source>
        <translation>常规清洁</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to perform a regular cleaning of the printer</source>
        <translation>此向导将逐步帮助您对打印机进行常规清洁</translation>
    </message>
</context>
<context>
    <name>PreRequestesBrisca</name>
    <message>
        <source>Prerequisites</source>
        <translation>准备工作</translation>
    </message>
    <message>
        <source>Please prepare a swab provided by Nuvara</source>
        <translation>请准备一根 Nuvara 提供的清洁棉签</translation>
    </message>
    <message>
        <source>Regular cleaning is a guarantee for optimal printing quality and protects the warranty of the printer.
Make sure you always use Nuvara Kelvaro cleaning materials.</source>
        <translation>定期进行常规清洁可确保最佳打印质量，并维持打印机的保修。
请务必始终使用 Nuvara Kelvaro 清洁用品。</translation>
    </message>
    <message>
        <source>Advanced cleaning is required to fully clean all transport rollers.
Make sure you always use Nuvara Kelvaro cleaning materials.</source>
        <translation>需要进行高级清洁才能彻底清洁所有传输辊。
请务必始终使用 Nuvara Kelvaro 清洁用品。</translation>
    </message>
</context>
<context>
    <name>CassettesAxesCleaningBrisca</name>
    <message>
        <source>Cassettes axes cleaning</source>
        <translation>耗材盒轴清洁</translation>
    </message>
    <message>
        <source>Open the side door of the printer and remove the 2 cassettes from the printer (blue and orange cassettes)</source>
        <translation>打开打印机侧门，从打印机中取出 2 个耗材盒（蓝色和橙色耗材盒）</translation>
    </message>
    <message>
        <source>Remove the film and ribbon from the 2 cassettes (blue and orange)</source>
        <translation>从 2 个耗材盒（蓝色和橙色）中取出再转印膜和色带</translation>
    </message>
    <message>
        <source>Take the swab supplied by Nuvara and rub it along the different axes of the 2 cassettes (blue and orange)</source>
        <translation>取出 Nuvara 提供的清洁棉签，沿 2 个耗材盒（蓝色和橙色）的各个轴擦拭</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.
 Keep the swab for the next step (Print head cleaning)</source>
        <translation>执行此步骤前，请确保已事先解锁打印机：使用打印机钥匙，或在 LCD 屏幕上输入解锁码。
 请保留棉签，以便下一步（打印头清洁）使用</translation>
    </message>
    <message>
        <source>Keep the swab for the next step (Print head cleaning)</source>
        <translation>请保留棉签，以便下一步（打印头清洁）使用</translation>
    </message>
</context>
<context>
    <name>PrintHeadCleaningBrisca</name>
    <message>
        <source>Print head cleaning</source>
        <translation>打印头清洁</translation>
    </message>
    <message>
        <source>Rub the swab along the print head for a few seconds</source>
        <translation>用棉签沿打印头擦拭几秒钟</translation>
    </message>
    <message>
        <source>Close the side door of the printer, leaving the cassettes out of the printer</source>
        <translation>关闭打印机侧门，耗材盒暂不放回打印机</translation>
    </message>
    <message>
        <source>Please keep the cleaning pen for the rest of the cleaning process.</source>
        <translation>请保留清洁笔，以便在后续清洁过程中使用。</translation>
    </message>
</context>
<context>
    <name>AdhesiveCardCleaningBrisca</name>
    <message>
        <source>Adhesive cleaning card</source>
        <translation>粘性清洁卡</translation>
    </message>
    <message>
        <source>Get the Nuvara Kelvaro adhesive cleaning card</source>
        <translation>取出 Nuvara Kelvaro 粘性清洁卡</translation>
    </message>
    <message>
        <source>Remove the protective film from the adhesive surface of the card</source>
        <translation>撕下卡片粘性面上的保护膜</translation>
    </message>
    <message>
        <source>Insert the card through the printer's rear slot and the cleaning will start automatically</source>
        <translation>将卡片从打印机后部插槽插入，清洁将自动开始</translation>
    </message>
    <message>
        <source>Insert the card into the printer's front slot insertion and the cleaning will start automatically.</source>
        <translation>将卡片插入打印机前部插卡口，清洁将自动开始。</translation>
    </message>
    <message>
        <source>Remove the adhesive card from the printer</source>
        <translation>从打印机中取出粘性卡</translation>
    </message>
    <message>
        <source>Do not use a pre-impregnated card.</source>
        <translation>请勿使用预浸润的清洁卡。</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</source>
        <translation>执行此步骤前，请确保已事先解锁打印机：使用打印机钥匙，或在 LCD 屏幕上输入解锁码。</translation>
    </message>
</context>
<context>
    <name>CleaningFinishBrisca</name>
    <message>
        <source>Cleaning process end</source>
        <translation>清洁过程结束</translation>
    </message>
    <message>
        <source>Insert the film and ribbon respectively into the blue and orange cassettes</source>
        <translation>将再转印膜和色带分别装入蓝色和橙色耗材盒</translation>
    </message>
    <message>
        <source>Insert the 2 cassettes (blue and orange) in the printer and close the side door of the printer</source>
        <translation>将 2 个耗材盒（蓝色和橙色）装入打印机，然后关闭打印机侧门</translation>
    </message>
    <message>
        <source>Adjust the card thickness gauge to the desired position</source>
        <translation>将卡片厚度调节器调至所需位置</translation>
    </message>
    <message>
        <source>Insert cards in the printer feeder and close the feeder</source>
        <translation>将卡片放入打印机进卡器，然后关闭进卡器</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</source>
        <translation>执行此步骤前，请确保已事先解锁打印机：使用打印机钥匙，或在 LCD 屏幕上输入解锁码。</translation>
    </message>
</context>
<context>
    <name>AdvancedCleaningBrisca</name>
    <message>
        <source>Advanced cleaning</source>
        <translation>高级清洁</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to perform an advanced cleaning of the printer</source>
        <translation>此向导将逐步帮助您对打印机进行高级清洁</translation>
    </message>
</context>
<context>
    <name>PrepareForCleaningBrisca</name>
    <message>
        <source>Preparing printer for cleaning</source>
        <translation>准备打印机以进行清洁</translation>
    </message>
    <message>
        <source>Remove all cards from the feeder</source>
        <translation>从进卡器中取出所有卡片</translation>
    </message>
    <message>
        <source>Adjust the card thickness gauge to the maximum position</source>
        <translation>将卡片厚度调节器调至最大位置</translation>
    </message>
    <message>
        <source>Close the printer feeder</source>
        <translation>关闭打印机进卡器</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</source>
        <translation>执行此步骤前，请确保已事先解锁打印机：使用打印机钥匙，或在 LCD 屏幕上输入解锁码。</translation>
    </message>
</context>
<context>
    <name>TShapedCardCleaningBrisca</name>
    <message>
        <source>T-shaped cleaning card</source>
        <translation>T 形清洁卡</translation>
    </message>
    <message>
        <source>Take the Nuvara Kelvaro «T» shaped cleaning card</source>
        <translation>取出 Nuvara Kelvaro “T”形清洁卡</translation>
    </message>
    <message>
        <source>Insert the card as indicated through the printer's rear receptacle and the cleaning will start automatically</source>
        <translation>按图示将卡片从打印机后部插槽插入，清洁将自动开始</translation>
    </message>
    <message>
        <source>Insert the card into the printer's front slot insertion and the cleaning will start automatically.</source>
        <translation>将卡片插入打印机前部插卡口，清洁将自动开始。</translation>
    </message>
    <message>
        <source>Remove the «T» shaped card from the printer and click on «Next»</source>
        <translation>从打印机中取出“T”形卡，然后单击“下一步”</translation>
    </message>
</context>
<context>
    <name>CleaningFeederRoller</name>
    <message>
        <source>Loader roller cleaning</source>
        <translation>进卡辊清洁</translation>
    </message>
    <message>
        <source>Open the printer feeder door, take the cleaning pen supplied by Nuvara and rub it along the feeder roller.</source>
        <translation>打开打印机进卡器门，取出 Nuvara 提供的清洁笔，沿进卡辊擦拭。</translation>
    </message>
    <message>
        <source>Close the door of the printer feeder.</source>
        <translation>关闭打印机进卡器门。</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</source>
        <translation>执行此步骤前，请确保已事先解锁打印机：使用打印机钥匙，或在 LCD 屏幕上输入解锁码。</translation>
    </message>
</context>
<context>
    <name>LaminateOnlyWizard</name>
    <message>
        <source>Welcome to the lamination-only wizard</source>
        <translation>欢迎使用仅层压向导</translation>
    </message>
</context>
<context>
    <name>PrepareForLamination</name>
    <message>
        <source>Preparing the lamination module</source>
        <translation>准备层压模块</translation>
    </message>
    <message>
        <source>1. Make sure that the printer and lamination module(s) are switched on.</source>
        <translation>1. 请确保打印机和层压模块已开机。</translation>
    </message>
    <message>
        <source>2. Insert cards in the feeder.</source>
        <translation>2. 将卡片放入进卡器。</translation>
    </message>
    <message>
        <source>3. Insert a film in the lamination module.</source>
        <translation>3. 将层压膜装入层压模块。</translation>
    </message>
    <message>
        <source>4. Close the printer cover and lamination module door.</source>
        <translation>4. 关闭打印机盖和层压模块门。</translation>
    </message>
    <message>
        <source>The parameters used are those defined in the lamination settings menu. Please make sure that the printer feeder/hopper param are correct before running this wizard. If you want to modify a parameter,please exit and relaunch this wizard.</source>
        <translation>所用参数为层压设置菜单中定义的参数。运行此向导前，请确保打印机进卡器/出卡盒参数正确。如需修改参数，请退出并重新启动此向导。</translation>
    </message>
</context>
<context>
    <name>CardsNumberToLaminate</name>
    <message>
        <source>Number of cards to laminate</source>
        <translation>要层压的卡片数量</translation>
    </message>
    <message>
        <source>Please, define the number of cards to laminate (1-%1)</source>
        <translation>请设置要层压的卡片数量（1-%1）</translation>
    </message>
    <message>
        <source>Start laminating</source>
        <translation>开始层压</translation>
    </message>
</context>
<context>
    <name>EncodingTestWizard</name>
    <message>
        <source>Start PC/SC encoder control wizard</source>
        <translation>启动 PC/SC 编码器检查向导</translation>
    </message>
</context>
<context>
    <name>PrepareEncodTest</name>
    <message>
        <source>Preparing the printer</source>
        <translation>准备打印机</translation>
    </message>
    <message>
        <source>The PC/SC encoder checking wizard lets you carry out a basic check on the operation of a PC/SC encoder in the printer by reading the ATR code.</source>
        <translation>PC/SC 编码器检查向导通过读取 ATR 码，对打印机中 PC/SC 编码器的运行情况进行基本检查。</translation>
    </message>
    <message>
        <source>Before you start, please make sure that:</source>
        <translation>开始之前，请确保：</translation>
    </message>
    <message>
        <source>1. The PC/SC driver for the encoder is correctly installed on your computer</source>
        <translation>1. 编码器的 PC/SC 驱动程序已正确安装在您的计算机上</translation>
    </message>
    <message>
        <source>2. Your test cards are compatible with the encoder</source>
        <translation>2. 您的测试卡与编码器兼容</translation>
    </message>
    <message>
        <source>Only encoders connected via USB can be tested.</source>
        <translation>仅可测试通过 USB 连接的编码器。</translation>
    </message>
</context>
<context>
    <name>EncodSelection</name>
    <message>
        <source>Selecting encoder and card type to check</source>
        <translation>选择要检查的编码器和卡片类型</translation>
    </message>
    <message>
        <source>Select the encoder you want to check:</source>
        <translation>选择要检查的编码器：</translation>
    </message>
    <message>
        <source>Select the type of card to check:</source>
        <translation>选择要检查的卡片类型：</translation>
    </message>
    <message>
        <source>Contact smart card</source>
        <translation>接触式智能卡</translation>
    </message>
    <message>
        <source>Contactless smart card (RFID)</source>
        <translation>非接触式智能卡（RFID）</translation>
    </message>
</context>
<context>
    <name>PCSCTesting</name>
    <message>
        <source>PC/SC testing</source>
        <translation>PC/SC 测试</translation>
    </message>
    <message>
        <source>Select the type of test desired</source>
        <translation>选择所需的测试类型</translation>
    </message>
    <message>
        <source>1 test on 1 card</source>
        <translation>1 张卡片测试 1 次</translation>
    </message>
    <message>
        <source>1 test on 10 cards</source>
        <translation>10 张卡片各测试 1 次</translation>
    </message>
    <message>
        <source>10 tests on 1 card</source>
        <translation>1 张卡片测试 10 次</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCWizard_TestsLbl</source>
        <translation>次测试，共</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCWizard_CardsLbl</source>
        <translation>张卡片</translation>
    </message>
    <message>
        <source>Start tests</source>
        <translation>开始测试</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Number of reads OK</source>
        <translation>读取成功次数</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCWizard_ReadsFailedLbl</source>
        <translation>读取失败次数</translation>
    </message>
    <message>
        <source>Make sure you have loaded a sufficient number of cards into the printer.</source>
        <translation>请确保已在打印机中放入足够数量的卡片。</translation>
    </message>
</context>
<context>
    <name>EncodingPCSC</name>
    <message>
        <source>Contact / contactless encoding</source>
        <translation>接触式/非接触式编码</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCLbl</source>
        <translation>PC/SC 检查</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCBtn</source>
        <translation>启动 PC/SC 检查向导</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_Tooltip</source>
        <translation>PC/SC（个人计算机/智能卡）是计算机与智能卡之间通信的互操作性标准，大多数操作系统都支持该标准。</translation>
    </message>
</context>
<context>
    <name>RewriteEraseWizard</name>
    <message>
        <source>Rewrite erasing wizard</source>
        <translation>可重写卡擦除向导</translation>
    </message>
</context>
<context>
    <name>ErasingRWCards</name>
    <message>
        <source>Rewritable erasing</source>
        <translation>可重写卡擦除</translation>
    </message>
    <message>
        <source>Number of cards to erase (1-%1)</source>
        <translation>要擦除的卡片数量（1-%1）</translation>
    </message>
    <message>
        <source>Start erasing</source>
        <translation>开始擦除</translation>
    </message>
    <message>
        <source>The rewrite erasing operation is only applied to the front side of the card.
Erasing speed and temperature applied are the ones set in the rewrite settings menu.</source>
        <translation>可重写擦除操作仅应用于卡片正面。
所用的擦除速度和温度为可重写设置菜单中设定的值。</translation>
    </message>
</context>
<context>
    <name>HoloPrintingWizard</name>
    <message>
        <source>QVL2_Manager_Outils_WizardHolo_Title</source>
        <translation>全息光油涂覆向导</translation>
    </message>
</context>
<context>
    <name>CardsNumberToPrint</name>
    <message>
        <source>QVL2_Manager_Outils_WizardHolo_MenuVarnishHolo</source>
        <translation>正在涂覆全息光油</translation>
    </message>
    <message>
        <source>QVL2_Manager_Outils_WizardHolo_MenuVarnishHolo_Text</source>
        <translation>请设置要打印的卡片数量（1-99）</translation>
    </message>
    <message>
        <source>QVL2_Manager_Outils_WizardHolo_MenuVarnishHolo_Btn</source>
        <translation>开始涂覆全息光油</translation>
    </message>
</context>
<context>
    <name>ScanOnlyWizard</name>
    <message>
        <source>Scanning wizard</source>
        <translation>扫描向导</translation>
    </message>
    <message>
        <source>This wizard will assist you step-by-step to scan a batch of preprinted cards</source>
        <translation>此向导将逐步帮助您扫描一批预印卡片</translation>
    </message>
</context>
<context>
    <name>ScanningCards</name>
    <message>
        <source>Scanning operation</source>
        <translation>扫描操作</translation>
    </message>
    <message>
        <source>1. Please, remove the blank cards from the feeder and insert the pre-printed cards to be scanned.</source>
        <translation>1. 请从进卡器中取出空白卡片，然后放入要扫描的预印卡片。</translation>
    </message>
    <message>
        <source>2. Images will be stored in the following repository:</source>
        <translation>2. 图像将存储在以下目录中：</translation>
    </message>
    <message>
        <source>3. Please specify the sides of the card to be saved:</source>
        <translation>3. 请指定要保存的卡片面：</translation>
    </message>
    <message>
        <source>4. Number of cards to scan (from 1 to 99):</source>
        <translation>4. 要扫描的卡片数量（1 到 99）：</translation>
    </message>
    <message>
        <source>Start scanning</source>
        <translation>开始扫描</translation>
    </message>
    <message>
        <source>Front / Back</source>
        <translation>正面/背面</translation>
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
        <translation>请选择扫描图像的存储目录</translation>
    </message>
    <message>
        <source>Scanner image directory error!</source>
        <translation>扫描图像目录错误！</translation>
    </message>
    <message>
        <source>The specified directory for scanned images storage does not exist anymore!
Please, enter a valid directory path!</source>
        <translation>指定的扫描图像存储目录已不存在！
请输入有效的目录路径！</translation>
    </message>
    <message>
        <source>Feeder empty, please insert cards!</source>
        <translation>进卡器无卡，请放入卡片！</translation>
    </message>
    <message>
        <source>There are not enough cards to complete the scanning process!</source>
        <translation>卡片数量不足，无法完成扫描！</translation>
    </message>
</context>
<context>
    <name>ScanOnlyErrorDialogWidget</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>GenericSettingPage</name>
    <message>
        <source>Ribbon</source>
        <translation>色带</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>卡片</translation>
    </message>
    <message>
        <source>Resolution and Speed</source>
        <translation>分辨率和速度</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>No transfer areas</source>
        <translation>不转印区域</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>保护层</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>可重写</translation>
    </message>
    <message>
        <source>UV</source>
        <translation>UV</translation>
    </message>
    <message>
        <source>Lamination</source>
        <translation>层压</translation>
    </message>
    <message>
        <source>Magnetic</source>
        <translation>磁条</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>扫描仪</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>安全</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>打印机</translation>
    </message>
    <message>
        <source>Retransfert</source>
        <translation>再转印</translation>
    </message>
</context>
<context>
    <name>CardInputOutput</name>
    <message>
        <source>Card input / output</source>
        <translation>卡片输入/输出</translation>
    </message>
    <message>
        <source>Card input</source>
        <translation>卡片输入</translation>
    </message>
    <message>
        <source>Card output</source>
        <translation>卡片输出</translation>
    </message>
    <message>
        <source>Card output in error</source>
        <translation>出错时的卡片输出</translation>
    </message>
    <message>
        <source>Unknown configuration</source>
        <translation>未知配置</translation>
    </message>
    <message>
        <source>Last used configuration</source>
        <translation>上次使用的配置</translation>
    </message>
    <message>
        <source>Printer feeder</source>
        <translation>进卡器</translation>
    </message>
    <message>
        <source>Automatic selection of the feeder</source>
        <translation>自动选择</translation>
    </message>
    <message>
        <source>Manual insertion</source>
        <translation>手动放卡</translation>
    </message>
    <message>
        <source>Output hopper</source>
        <translation>出卡盒</translation>
    </message>
    <message>
        <source>Bezel</source>
        <translation>前部出卡口</translation>
    </message>
    <message>
        <source>Reject box</source>
        <translation>废卡盒</translation>
    </message>
    <message>
        <source>Manual ejection</source>
        <translation>手动退卡</translation>
    </message>
    <message>
        <source>Lower reject slot</source>
        <translation>下部废卡槽</translation>
    </message>
    <message>
        <source>Front side (F)</source>
        <translation>正面（F）</translation>
    </message>
    <message>
        <source>Rear side (R)</source>
        <translation>背面（R）</translation>
    </message>
    <message>
        <source>Last printed side</source>
        <translation>最后打印的一面</translation>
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
        <translation>卡片输出时朝上的一面</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Card_SpecificEjectionMode_Lbl</source>
        <translation>启用薄卡专用退卡模式（+/- 10 mil）</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Card_SpecificEjectionMode_Tooltip</source>
        <translation>此选项启用专用退卡模式，便于将薄卡（厚度 +/- 10 mil）退至打印机出卡盒。</translation>
    </message>
</context>
<context>
    <name>CardSize</name>
    <message>
        <source>JVRS2_Manager_PrinterSettings_Printing_Card_CardOptionsTitle</source>
        <translation>卡片选项</translation>
    </message>
    <message>
        <source>JVRS2_Manager_PrinterSettings_Printing_Card_CardFormatLbl</source>
        <translation>卡片格式</translation>
    </message>
    <message>
        <source>JVRS2_Manager_PrinterSettings_Printing_Card_CardFormatTooltip</source>
        <translation>使用 Jarvo Shelvo 或 Jarvo Visten 软件打印时，打印机驱动程序不考虑卡片格式。此设置适用于通过第三方应用程序打印的情况。</translation>
    </message>
</context>
<context>
    <name>PrintingOptions</name>
    <message>
        <source>Printing options</source>
        <translation>打印选项</translation>
    </message>
    <message>
        <source>Card orientation</source>
        <translation>卡片方向</translation>
    </message>
    <message>
        <source>180 degrees card rotation</source>
        <translation>卡片旋转 180 度</translation>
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
        <translation>横向</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>纵向</translation>
    </message>
    <message>
        <source>Apply on front side</source>
        <translation>应用于正面</translation>
    </message>
    <message>
        <source>Apply on back side</source>
        <translation>应用于背面</translation>
    </message>
</context>
<context>
    <name>PrinterStandbyMode</name>
    <message>
        <source>Standby mode</source>
        <translation>待机模式</translation>
    </message>
    <message>
        <source>Printer standby mode</source>
        <translation>打印机待机模式</translation>
    </message>
    <message>
        <source>Printer sleep mode</source>
        <translation>打印机睡眠模式</translation>
    </message>
    <message>
        <source>Enable standby mode</source>
        <translation>启用待机模式</translation>
    </message>
    <message>
        <source>Enable sleep mode</source>
        <translation>启用睡眠模式</translation>
    </message>
    <message>
        <source>after</source>
        <translation>延迟</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>This mode keeps the printer active in low-power mode and automatically restarts it for the next print job.</source>
        <translation>此模式使打印机以低功耗状态保持活动，并在下一个打印作业时自动唤醒。</translation>
    </message>
    <message>
        <source>This mode considerably reduces the printer's energy consumption. For the next print job, press the printer's ON/OFF button to restart it.</source>
        <translation>此模式可大幅降低打印机能耗。如需执行下一个打印作业，请按打印机的开/关按钮将其重新启动。</translation>
    </message>
</context>
<context>
    <name>PrinterPage</name>
    <message>
        <source>The printer's sleep mode only starts when the software is closed.</source>
        <translation>打印机睡眠模式仅在软件关闭后启动。</translation>
    </message>
</context>
<context>
    <name>IpSettings</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_Lbl</source>
        <translation>IP 设置</translation>
    </message>
    <message>
        <source>KVD2_Manager_Wizard_Network_IPAdressingType_Lbl</source>
        <translation>IP 寻址类型</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_DHCPLbl</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_StaticIPLbl</source>
        <translation>静态 IP</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_IPAdressLbl</source>
        <translation>IP 地址</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_SubnetmaskLbl</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_GatewayLbl</source>
        <translation>网关</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_ApplyConfiguration</source>
        <translation>应用网络配置</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_RefreshConfiguration</source>
        <translation>刷新网络配置</translation>
    </message>
</context>
<context>
    <name>NetworkInfoWidget</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_MACAddressLbl</source>
        <translation>MAC 地址</translation>
    </message>
</context>
<context>
    <name>NetworkWizardLink</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WizardWidget_Lbl</source>
        <translation>网络向导</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WizardLbl</source>
        <translation>网络安装向导</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WizardBtn</source>
        <translation>启动向导</translation>
    </message>
</context>
<context>
    <name>FrontBackOptions</name>
    <message>
        <source>Front / Back options</source>
        <translation>正面/背面选项</translation>
    </message>
    <message>
        <source>Front / Back printing</source>
        <translation>正面/背面打印</translation>
    </message>
    <message>
        <source>Enable dual side printing (Front / Back printing)</source>
        <translation>启用双面打印（正面/背面打印）</translation>
    </message>
    <message>
        <source>Front / Back combination</source>
        <translation>正面/背面组合</translation>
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
        <translation>图像设置</translation>
    </message>
    <message>
        <source>Image resolution</source>
        <translation>图像分辨率</translation>
    </message>
    <message>
        <source>Image format</source>
        <translation>图像格式</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>颜色模式</translation>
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
        <translation>灰度</translation>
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
        <translation>扫描仪设置</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>偏移</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>长度</translation>
    </message>
</context>
<context>
    <name>RibbonsDisplayer</name>
    <message>
        <source>Ribbons information</source>
        <translation>色带信息</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>色带</translation>
    </message>
    <message>
        <source>Retransfer film</source>
        <translation>再转印膜</translation>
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
        <translation>图像分辨率和优化</translation>
    </message>
    <message>
        <source>Printing resolution</source>
        <translation>打印分辨率</translation>
    </message>
    <message>
        <source>Pre-smoothing</source>
        <translation>预平滑</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>平滑</translation>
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
        <translation>标准</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Defines the required printing resolution.
A high resolution provides superior printing quality but can slow down printing speed.</source>
        <translation>设置所需的打印分辨率。
高分辨率可提供更佳的打印质量，但可能会降低打印速度。</translation>
    </message>
    <message>
        <source>Note: 1200 dpi is only available for monochrome printing.</source>
        <translation>注意：1200 dpi 仅适用于单色打印。</translation>
    </message>
    <message>
        <source>Applies pre-processing to the image (before extracting black dots) to improve image sharpness:</source>
        <translation>对图像进行预处理（在提取黑点之前），以提高图像清晰度：</translation>
    </message>
    <message>
        <source>- Standard: Pre-processing applied once.</source>
        <translation>- 标准：进行一次预处理。</translation>
    </message>
    <message>
        <source>- None: No pre-processing applied.</source>
        <translation>- 无：不进行预处理。</translation>
    </message>
    <message>
        <source>- Advanced: Pre-processing applied twice to optimise visual results.</source>
        <translation>- 高级：进行两次预处理，以优化视觉效果。</translation>
    </message>
    <message>
        <source>Applies processing to the image (after extracting black dots) to improve image sharpness:</source>
        <translation>对图像进行处理（在提取黑点之后），以提高图像清晰度：</translation>
    </message>
    <message>
        <source>- Standard: Processing applied once.</source>
        <translation>- 标准：进行一次处理。</translation>
    </message>
    <message>
        <source>- None: No processing applied.</source>
        <translation>- 无：不进行处理。</translation>
    </message>
    <message>
        <source>- Advanced: Processing applied twice to optimise visual rendering.</source>
        <translation>- 高级：进行两次处理，以优化视觉效果。</translation>
    </message>
</context>
<context>
    <name>OptimizationPage</name>
    <message>
        <source>The automatic card pre-loading option can be only activated if the "Card output" option in the "Card" menu is set to "Reject box".</source>
        <translation>仅当“卡片”菜单中的“卡片输出”选项设置为“废卡盒”时，才能启用自动预装卡选项。</translation>
    </message>
</context>
<context>
    <name>RibbonInformation</name>
    <message>
        <source>Ribbon information</source>
        <translation>色带信息</translation>
    </message>
    <message>
        <source>Ribbon selection</source>
        <translation>色带选择</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Ribbon choice</source>
        <translation>选择色带</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>标识</translation>
    </message>
    <message>
        <source>Remaining capacity</source>
        <translation>剩余容量</translation>
    </message>
    <message>
        <source>Ribbon automatically detected by the printer</source>
        <translation>色带由打印机自动检测</translation>
    </message>
    <message>
        <source>Ribbon defined manually by the user</source>
        <translation>色带由用户手动定义</translation>
    </message>
    <message>
        <source>Ribbon not detected</source>
        <translation>未检测到色带</translation>
    </message>
</context>
<context>
    <name>RibbonSynchronization</name>
    <message>
        <source>Ribbon synchronization</source>
        <translation>色带同步</translation>
    </message>
    <message>
        <source>Automatic ribbon synchronization</source>
        <translation>自动色带同步</translation>
    </message>
    <message>
        <source>Disabling automatic ribbon synchronization can affect and deteriorate printing quality. However, you can reactivate the automatic sychronization of the ribbon at any time.</source>
        <translation>禁用自动色带同步可能会影响并降低打印质量。但您可以随时重新启用色带自动同步。</translation>
    </message>
</context>
<context>
    <name>WiFiConfig</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiCfg_Lbl</source>
        <translation>Wi-Fi 配置</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiFrecuency_Lbl</source>
        <translation>频段</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiSecurity_Lbl</source>
        <translation>安全</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiMode_Lbl</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiCanal_Lbl</source>
        <translation>信道</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiMode_AdHocLbl</source>
        <translation>Ad Hoc</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiMode_AccessPointLbl</source>
        <translation>接入点</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiOn_Lbl</source>
        <translation>Wi-Fi 已启用</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiOff_Lbl</source>
        <translation>Wi-Fi 已禁用</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_ApplyWiFi</source>
        <translation>应用 Wi-Fi 配置</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_RefreshWiFi</source>
        <translation>刷新 Wi-Fi 配置</translation>
    </message>
</context>
<context>
    <name>NetworkPage</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_PanelLbl%1</source>
        <translation>如果是多个工作站连接到打印机的网络安装，建议以最小模式安装 %1。</translation>
    </message>
</context>
<context>
    <name>DigitalScrambling</name>
    <message>
        <source>Data used for printing (Digital Erasing)</source>
        <translation>打印所用数据（数字擦除）</translation>
    </message>
    <message>
        <source>Erase the data used for the printing job</source>
        <translation>擦除打印作业所用的数据</translation>
    </message>
    <message>
        <source>Erases the data used for the print job to make sure it cannot be restored or reused.</source>
        <translation>擦除打印作业所用的数据，确保其无法被恢复或重复使用。</translation>
    </message>
</context>
<context>
    <name>LisquelSecurity</name>
    <message>
        <source>Data printed on the ribbon (Lisquel)</source>
        <translation>打印在色带上的数据（Lisquel）</translation>
    </message>
    <message>
        <source>Hide the data printed on the ribbon</source>
        <translation>隐藏打印在色带上的数据</translation>
    </message>
    <message>
        <source>Masks the data printed on the used ribbon to make it unreadable and unusable.</source>
        <translation>遮盖已用色带上打印的数据，使其无法读取和使用。</translation>
    </message>
</context>
<context>
    <name>ResolutionControlWidget</name>
    <message>
        <source>Current resolution not compatible with Lisquel</source>
        <translation>当前分辨率与 Lisquel 不兼容</translation>
    </message>
    <message>
        <source>Please note that the Lisquel feature is only compatible for 300 dpi resolution.
Activating the feature will switch the system to 300 dpi resolution.
Would you like to continue ? </source>
        <translation>请注意，Lisquel 功能仅兼容 300 dpi 分辨率。
启用此功能后，系统将切换到 300 dpi 分辨率。
是否继续？ </translation>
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
        <translation>单色色调</translation>
    </message>
    <message>
        <source>Colour design printing with monochrome ribbons: Applies a treatment that converts the colours of the image into monochrome and white shades to nuance the image's visual rendering.</source>
        <translation>使用单色色带打印彩色设计：进行处理，将图像颜色转换为单色和白色色调，使图像的视觉效果更有层次。</translation>
    </message>
    <message>
        <source>Monochrome and white</source>
        <translation>单色和白色</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>灰度</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>抖动</translation>
    </message>
    <message>
        <source>Clustered dithering</source>
        <translation>聚集抖动</translation>
    </message>
    <message>
        <source>Black resin adjustment</source>
        <translation>黑色树脂调整</translation>
    </message>
    <message>
        <source>Printing threshold of a printable point</source>
        <translation>可打印点的打印阈值</translation>
    </message>
</context>
<context>
    <name>ShortPanels</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Printing_Colors_ShortPanelSettingsTitle</source>
        <translation>短面板设置</translation>
    </message>
    <message>
        <source>Short panels application mode</source>
        <translation>短面板应用模式</translation>
    </message>
    <message>
        <source>Defines the application of colour panels:
- Automatic: Used to print as soon as a coloured dot is detected, even if it is not visible to the naked eye.
- Custom: Used to print from a user-defined starting dot.
- Disabled: Used to print from the start of the card.</source>
        <translation>设置彩色面板的应用方式：
- 自动：检测到彩色点即开始打印，即使肉眼不可见。
- 自定义：从用户定义的起始点开始打印。
- 禁用：从卡片起始处开始打印。</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>First color dot</source>
        <translation>第一个彩色点</translation>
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
        <translation>UV 打印优化</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisationToggle_Lbl</source>
        <translation>使用 2 张独立的再转印膜优化 UV 打印</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisationToggle_Tooltip</source>
        <translation>此选项可提供更好的 UV 打印质量（UV 效果更强烈），但会消耗更多再转印膜（1 张再转印膜专用于 F 面板打印）。</translation>
    </message>
</context>
<context>
    <name>ButtonDiagWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_BottomFanTitle</source>
        <translation>底部风扇</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_CardTransportBtn</source>
        <translation>卡片传输</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_CardsFeederBtn</source>
        <translation>进卡器</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_FlipOverBtn</source>
        <translation>翻转</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_FlipOverRollersBtn</source>
        <translation>翻转辊</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_FanBtn</source>
        <translation>风扇</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_PrintheadFanBtn</source>
        <translation>打印头风扇</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_HeatRollerBtn</source>
        <translation>加热辊升降</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_HeaterFanTitle</source>
        <translation>加热器风扇</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_ManualFeederBtn</source>
        <translation>手动进卡口</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_MediumFanBtn</source>
        <translation>中部风扇</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_RibbonRotationBrakeTitle</source>
        <translation>膜旋转制动</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_RotationRibbonBtn</source>
        <translation>色带旋转</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_RibbonRotationPullTitle</source>
        <translation>膜旋转牵引</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_TopFanTitle</source>
        <translation>顶部风扇</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_UpAndDownBtn</source>
        <translation>打印头升降</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_AllSensorsBtn</source>
        <translation>所有传感器</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_BlackMarkTitle</source>
        <translation>黑标</translation>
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
        <translation>进卡器</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_FlipCardExitTitle</source>
        <translation>翻转出卡</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_CardTransportBtn</source>
        <translation>卡片传输</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_ClearTransportBtn</source>
        <translation>透明膜传输</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_ColorBtn</source>
        <translation>彩色</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_ContactPositionBtn</source>
        <translation>接触站位置</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_CoverBtn</source>
        <translation>机盖</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_FeederOpenBtn</source>
        <translation>进卡器已打开</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_FeederPositionBtn</source>
        <translation>进卡器位置</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_FlipOverBtn</source>
        <translation>翻转</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_FullHopperBtn</source>
        <translation>出卡盒已满</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_LockBtn</source>
        <translation>钥匙锁</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_LowCardBtn</source>
        <translation>进卡器卡片不足</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_MagPositionBtn</source>
        <translation>磁头位置</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_ManualFeederBtn</source>
        <translation>手动进卡口</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_RejectBoxBtn</source>
        <translation>废卡盒</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_RotationRibbonBtn</source>
        <translation>色带旋转</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransportTitle</source>
        <translation>卡片传输</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransport_RunBtn</source>
        <translation>运行测试</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsDialogWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CloseCover_ModalText</source>
        <translation>运行测试前，请关闭打印机盖。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RemoveCard_ModalText</source>
        <translation>运行测试前，请从打印机进卡器中取出卡片并关闭打印机盖。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_CloseLateralDoor_ModalText</source>
        <translation>运行测试前，请关闭层压模块侧门。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_RemoveFilmModalText</source>
        <translation>运行测试前，请取出层压膜并关闭层压模块盖。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RemoveRibbon_ModalText</source>
        <translation>运行测试前，请取出色带并关闭打印机盖。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_FeedFeeder_ModalText</source>
        <translation>运行测试前，请将卡片放入打印机进卡器并关闭打印机盖。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RemoveCardW47_ModalText</source>
        <translation>为正确运行测试，请：
1. 开始时进卡器中要有卡片。
2. 等待 LED 闪烁后，再从进卡器中取出卡片。
3. 等待 LED 再次闪烁后，将卡片放回进卡器。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_InsertClear_ModalText</source>
        <translation>运行测试前，请将装有再转印膜的耗材盒装入打印机。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_InsertColorRibbon_ModalText</source>
        <translation>运行测试前，请检查打印机中是否装有彩色色带，并关闭打印机盖。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_OpenCoverW47_ModalText</source>
        <translation>为正确运行测试，请：
1. 开始时先关闭打印机盖。
2. 等待 LED 闪烁后，再打开打印机盖。
3. 等待 LED 再次闪烁后，关闭打印机盖。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_OpenCover_ModalText</source>
        <translation>运行测试前，请打开打印机盖。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RemoveHopperCard_ModalText</source>
        <translation>运行测试前，请从出卡盒中取出卡片。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_OpenCoverModalText</source>
        <translation>运行测试前，请打开并关闭层压模块盖。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_FeedFeeder_MinCardNumber_ModalText</source>
        <translation>运行测试前，请将 30 张卡片（PVC 30 mil）放入打印机进卡器并关闭打印机盖。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RejectBox_ModalText</source>
        <translation>运行测试前，请将 15 张卡片放入废卡盒。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_InsertRibbon_ModalText</source>
        <translation>运行测试前，请检查打印机中是否装有色带，并关闭打印机盖。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransport_ModalText</source>
        <translation>开始测试前，请确保进卡器中有足够的卡片</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransportIfLaminator_ModalText</source>
        <translation>如果连接了层压模块，请在运行测试前关闭层压模块侧门。</translation>
    </message>
</context>
<context>
    <name>CardTransportation</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransportTitle</source>
        <translation>卡片传输</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransport_SpinBoxLbl</source>
        <translation>要放入的卡片数量</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransport_ToggleLbl</source>
        <translation>带翻转测试</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_MotorsTitle</source>
        <translation>电机</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_SensorsTitle</source>
        <translation>传感器调整</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_PrinterStatusResetBtn</source>
        <translation>重置打印机状态</translation>
    </message>
</context>
<context>
    <name>PowerSupplyWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_PowerSupplyTitle</source>
        <translation>电源</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_PowerSupply_VoltageLbl</source>
        <translation>电压</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_PowerSupply_VoltsLbl</source>
        <translation>伏</translation>
    </message>
</context>
<context>
    <name>PrnViewerWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_PRNSelectionLbl</source>
        <translation>PRN 文件选择：</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_PageLbl</source>
        <translation>页</translation>
    </message>
</context>
<context>
    <name>PrnFaceViewerWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_ViewFullImageLbl</source>
        <translation>查看完整图像</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_ViewSplittedImageLbl</source>
        <translation>查看分离图像</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_SaveImageLbl</source>
        <translation>保存图像</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_SaveSelectedImageLbl</source>
        <translation>保存所选图像</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_SaveAllImageLbl</source>
        <translation>保存所有图像</translation>
    </message>
</context>
<context>
    <name>PrnRadioButton</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_ColorYMCLbl</source>
        <translation>彩色（YMC）</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_BlackLbl</source>
        <translation>黑色（K）</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_Overlay1stPanelLbl</source>
        <translation>保护层 - 第 1 面板（O）</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_Overlay2ndPanelLbl</source>
        <translation>保护层 - 第 2 面板（O）</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_UVLbl</source>
        <translation>UV（F）</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_NoTransferAreasLbl</source>
        <translation>不转印区域（I）</translation>
    </message>
</context>
<context>
    <name>OffsetSpinBox</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_StartPositionX_SpinBoxLbl</source>
        <translation>打印起始位置</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_StartPositionY_SpinBoxLbl</source>
        <translation>打印起始位置</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_NbrHorizontalLines_SpinBoxLbl</source>
        <translation>水平线数</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_NbrVerticalLines_SpinBoxLbl</source>
        <translation>垂直线数</translation>
    </message>
</context>
<context>
    <name>PrintTestsCard</name>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCardsTitle</source>
        <translation>测试卡</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_GraphicalTestCardLbl</source>
        <translation>图形测试卡</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_TechnicalTestCardLbl</source>
        <translation>技术测试卡</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_PrintBtn</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_CopiesLbl</source>
        <translation>份数</translation>
    </message>
</context>
<context>
    <name>SparedAreasWidget</name>
    <message>
        <source>Models to apply for spared areas</source>
        <translation>留空区域适用的模板</translation>
    </message>
    <message>
        <source>Customization of the areas to be spared for overlay application</source>
        <translation>自定义涂覆保护层时的留空区域</translation>
    </message>
    <message>
        <source>Definition of no-transfer areas</source>
        <translation>定义不转印区域</translation>
    </message>
    <message>
        <source>Customization of no transfer areas</source>
        <translation>自定义不转印区域</translation>
    </message>
    <message>
        <source>No areas</source>
        <translation>无区域</translation>
    </message>
    <message>
        <source>Magnetic band</source>
        <translation>磁条</translation>
    </message>
    <message>
        <source>Smart card (AFNOR)</source>
        <translation>智能卡（AFNOR）</translation>
    </message>
    <message>
        <source>Smart card (ISO)</source>
        <translation>智能卡（ISO）</translation>
    </message>
    <message>
        <source>Custom areas</source>
        <translation>自定义区域</translation>
    </message>
</context>
<context>
    <name>NoTransferAreas</name>
    <message>
        <source>No transfer areas</source>
        <translation>不转印区域</translation>
    </message>
</context>
<context>
    <name>FilmInformation</name>
    <message>
        <source>Retransfer film information</source>
        <translation>再转印膜信息</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>标识</translation>
    </message>
    <message>
        <source>Remaining capacity</source>
        <translation>剩余容量</translation>
    </message>
    <message>
        <source>Film not detected</source>
        <translation>未检测到再转印膜</translation>
    </message>
</context>
<context>
    <name>RetransferHeating</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Retransfer_RetransferOptimization</source>
        <translation>再转印优化</translation>
    </message>
    <message>
        <source>Hold-to-heat time before standby</source>
        <translation>待机前再转印保温时间</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分钟</translation>
    </message>
</context>
<context>
    <name>DualDeposite</name>
    <message>
        <source>Use of retransfer films</source>
        <translation>再转印膜双层涂覆</translation>
    </message>
    <message>
        <source>This option allows to apply 2 retransfer films to increase the card's durability, but consumes more retransfer films (option available depending on ribbon types used).</source>
        <translation>此选项可涂覆 2 层再转印膜以提高卡片耐用性，但会消耗更多再转印膜（此选项是否可用取决于所用的色带类型）。</translation>
    </message>
    <message>
        <source>Apply 2 retransfer films to the card to increase durability</source>
        <translation>在卡片上涂覆 2 层再转印膜以提高耐用性</translation>
    </message>
</context>
<context>
    <name>RetransfertSettings</name>
    <message>
        <source>Card type &amp; retransfer configuration</source>
        <translation>卡片类型和再转印配置</translation>
    </message>
    <message>
        <source>Card type</source>
        <translation>卡片类型</translation>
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
        <translation>温度</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Save as new configuration ...</source>
        <translation>另存为新配置…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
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
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>RTCustomNameEdit</name>
    <message>
        <source>Card type</source>
        <translation>卡片类型</translation>
    </message>
    <message>
        <source>Invalid Name</source>
        <translation>名称无效</translation>
    </message>
</context>
<context>
    <name>ConfirmDeleteCustomRT</name>
    <message>
        <source>Confirm custom card type deletion?</source>
        <translation>确认删除自定义卡片类型？</translation>
    </message>
</context>
<context>
    <name>RTCustomProfilsMax</name>
    <message>
        <source>The maximum number of custom profiles has been reached. Please delete or modify an existing profile.</source>
        <translation>自定义配置文件已达到最大数量。请删除或修改现有配置文件。</translation>
    </message>
</context>
<context>
    <name>RewritePrintingMode</name>
    <message>
        <source>Rewrite printing mode</source>
        <translation>可重写打印模式</translation>
    </message>
    <message>
        <source>Write only</source>
        <translation>仅写入</translation>
    </message>
    <message>
        <source>Erase/Write</source>
        <translation>擦除/写入</translation>
    </message>
</context>
<context>
    <name>RewriteSpeedTemp</name>
    <message>
        <source>Speed and temperature</source>
        <translation>速度和温度</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Erasure</source>
        <translation>擦除</translation>
    </message>
</context>
<context>
    <name>RewritableAreas</name>
    <message>
        <source>Rewritable areas</source>
        <translation>可重写区域</translation>
    </message>
    <message>
        <source>Rewritable areas choice</source>
        <translation>选择可重写区域</translation>
    </message>
    <message>
        <source>Entire surface</source>
        <translation>整个表面</translation>
    </message>
    <message>
        <source>Customized areas</source>
        <translation>自定义区域</translation>
    </message>
    <message>
        <source>Customized rewritable areas</source>
        <translation>自定义可重写区域</translation>
    </message>
</context>
<context>
    <name>LaminationInfo</name>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>色带</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>保护层</translation>
    </message>
    <message>
        <source>Lamination film</source>
        <translation>层压膜</translation>
    </message>
    <message>
        <source>Apply the first patch on the front side</source>
        <translation>在正面应用第一个贴片</translation>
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
        <translation>层压模块其他功能的链接</translation>
    </message>
    <message>
        <source>Cleaning wizard</source>
        <translation>清洁向导</translation>
    </message>
    <message>
        <source>Laminating wizard only</source>
        <translation>仅层压向导</translation>
    </message>
    <message>
        <source>Firmware update wizard</source>
        <translation>固件更新向导</translation>
    </message>
</context>
<context>
    <name>LaminationParameters</name>
    <message>
        <source>Lamination parameters</source>
        <translation>层压参数</translation>
    </message>
    <message>
        <source>Film position</source>
        <translation>层压膜位置</translation>
    </message>
    <message>
        <source>Parallel mode</source>
        <translation>并行模式</translation>
    </message>
    <message>
        <source>Parallel mode can be used when a printer and a lamination module are connected to each other. A new card is printed as soon as the previous one is fed into the lamination module, optimising production, particularly when printing card batches.</source>
        <translation>打印机与层压模块相互连接时，可以使用并行模式。上一张卡片一送入层压模块，即开始打印新卡片，从而优化生产，尤其适用于批量打印卡片。</translation>
    </message>
    <message>
        <source>Enable parallel mode</source>
        <translation>启用并行模式</translation>
    </message>
</context>
<context>
    <name>LaminationSettings</name>
    <message>
        <source>Lamination settings</source>
        <translation>层压设置</translation>
    </message>
    <message>
        <source>Card type</source>
        <translation>卡片类型</translation>
    </message>
    <message>
        <source>Lamination mode</source>
        <translation>层压模式</translation>
    </message>
    <message>
        <source>Save as new configuration ...</source>
        <translation>另存为新配置…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Speed and temperature</source>
        <translation>速度和温度</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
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
        <translation>自定义</translation>
    </message>
    <message>
        <source>No lamination</source>
        <translation>不层压</translation>
    </message>
    <message>
        <source>Front side lamination</source>
        <translation>正面层压</translation>
    </message>
    <message>
        <source>Front side lamination + flip</source>
        <translation>正面层压 + 翻转</translation>
    </message>
    <message>
        <source>Back side lamination</source>
        <translation>背面层压</translation>
    </message>
    <message>
        <source>Back side lamination + flip</source>
        <translation>背面层压 + 翻转</translation>
    </message>
    <message>
        <source>Front side + back side lamination</source>
        <translation>正面 + 背面层压</translation>
    </message>
    <message>
        <source>Back side + front side lamination</source>
        <translation>背面 + 正面层压</translation>
    </message>
</context>
<context>
    <name>LaminationEdit</name>
    <message>
        <source>Card type</source>
        <translation>卡片类型</translation>
    </message>
</context>
<context>
    <name>OverlayContrast</name>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Overlay contrast</source>
        <translation>保护层对比度</translation>
    </message>
</context>
<context>
    <name>OverlayApplication</name>
    <message>
        <source>Overlay application</source>
        <translation>保护层应用</translation>
    </message>
    <message>
        <source>Overlay application areas and/or effects to be applied</source>
        <translation>要应用的保护层区域和/或效果</translation>
    </message>
    <message>
        <source>No overlay</source>
        <translation>无保护层</translation>
    </message>
    <message>
        <source>Entire surface</source>
        <translation>整个表面</translation>
    </message>
    <message>
        <source>Areas to be spared</source>
        <translation>留空区域</translation>
    </message>
    <message>
        <source>UV effect</source>
        <translation>UV 效果</translation>
    </message>
    <message>
        <source>Defines the application of the overlay (protective layer) to the card:</source>
        <translation>设置卡片上保护层的应用方式：</translation>
    </message>
    <message>
        <source>- No overlay: No protective overlay is applied to the card (faster card wear).</source>
        <translation>- 无保护层：卡片上不涂覆保护层（卡片磨损更快）。</translation>
    </message>
    <message>
        <source>- Entire surface: Overlay applied to the entire surface of the card.</source>
        <translation>- 整个表面：在卡片整个表面上涂覆保护层。</translation>
    </message>
    <message>
        <source>- Areas to be spared: Overlay applied to the card, except on areas to be spared.</source>
        <translation>- 留空区域：在卡片上涂覆保护层，留空区域除外。</translation>
    </message>
    <message>
        <source>- UV effect: Overlay applied to the card, except on areas defined to produce a UV effect.</source>
        <translation>- UV 效果：在卡片上涂覆保护层，为产生 UV 效果而定义的区域除外。</translation>
    </message>
</context>
<context>
    <name>MagTrackSettings</name>
    <message>
        <source>Tracks settings</source>
        <translation>磁道设置</translation>
    </message>
    <message>
        <source>Automatic detection of encoding formats</source>
        <translation>自动检测编码格式</translation>
    </message>
    <message>
        <source>Track 1</source>
        <translation>磁道 1</translation>
    </message>
    <message>
        <source>Track 2</source>
        <translation>磁道 2</translation>
    </message>
    <message>
        <source>Track 3</source>
        <translation>磁道 3</translation>
    </message>
</context>
<context>
    <name>Coercivity</name>
    <message>
        <source>Coercivity</source>
        <translation>矫顽力</translation>
    </message>
    <message>
        <source>Last used configuration</source>
        <translation>上次使用的配置</translation>
    </message>
    <message>
        <source>LoCo (Low Coercivity)</source>
        <translation>LoCo（低矫顽力）</translation>
    </message>
    <message>
        <source>HiCo (High Coercivity)</source>
        <translation>HiCo（高矫顽力）</translation>
    </message>
</context>
<context>
    <name>ReadWriteToolPanel</name>
    <message>
        <source>This wizard allows to erase rewritable cards (Rewrite) in order for example to perform tests or erase a batch of rewritable cards. The settings used by the wizard are those defined in the Rewrite settings menu.</source>
        <translation>此向导用于擦除可重写卡（可重写），例如进行测试或擦除一批可重写卡。向导使用的设置为可重写设置菜单中定义的设置。</translation>
    </message>
    <message>
        <source>Start the Rewrite erasing wizard</source>
        <translation>启动可重写卡擦除向导</translation>
    </message>
</context>
<context>
    <name>LaminationToolPanel</name>
    <message>
        <source>This wizard allows to laminate cards without printing them (in order for example to perform tests or print a batch of pre-printed cards). The settings used by the wizard are those defined in the lamination settings menu.</source>
        <translation>此向导用于层压卡片而不进行打印（例如进行测试或层压一批预印卡片）。向导使用的设置为层压设置菜单中定义的设置。</translation>
    </message>
    <message>
        <source>Start the lamination-only wizard</source>
        <translation>启动仅层压向导</translation>
    </message>
</context>
<context>
    <name>ScanOnlyToolPanel</name>
    <message>
        <source>This wizard allows you to scan pre-printed cards, for example to scan and save images from a batch of pre-printed cards. By default, the settings used by the wizard are those defined in the scanner settings menu</source>
        <translation>此向导用于扫描预印卡片，例如扫描并保存一批预印卡片的图像。默认情况下，向导使用的设置为扫描仪设置菜单中定义的设置</translation>
    </message>
    <message>
        <source>Start the scanning wizard</source>
        <translation>启动扫描向导</translation>
    </message>
</context>
<context>
    <name>HoloToolPanel</name>
    <message>
        <source>QVL2_Manager_Tools_WizardHoloLaunch_Text</source>
        <translation>此向导通过在卡片上涂覆光油（无需使用层压模块），为一批预印卡片添加全息图。
通过加入安全特征，可保护卡片免遭任何伪造企图。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tools_WizardHoloLaunch_Button</source>
        <translation>启动全息打印向导</translation>
    </message>
</context>
<context>
    <name>LaminationPage</name>
    <message>
        <source>Lamination module 1</source>
        <translation>层压模块 1</translation>
    </message>
    <message>
        <source>Lamination module 2</source>
        <translation>层压模块 2</translation>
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
        <translation>详细信息</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>软件更新</translation>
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
        <translation>%1 张卡片</translation>
    </message>
    <message>
        <source>Advanced cleaning</source>
        <translation>高级清洁</translation>
    </message>
    <message>
        <source>Next cleaning in</source>
        <translation>距下次清洁还有</translation>
    </message>
    <message>
        <source>Total cards printed:</source>
        <translation>已打印卡片总数：</translation>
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
        <translation>对比度</translation>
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
        <translation>打印机</translation>
    </message>
</context>
<context>
    <name>GenericHelpPage</name>
    <message>
        <source>Cleaning</source>
        <translation>清洁</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>联系方式</translation>
    </message>
    <message>
        <source>Documentation and videos</source>
        <translation>文档和视频</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>事件日志</translation>
    </message>
    <message>
        <source>Print head replacement</source>
        <translation>更换打印头</translation>
    </message>
    <message>
        <source>Software versions</source>
        <translation>软件版本</translation>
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
        <translation>卡片输出</translation>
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
        <translation>剩余容量</translation>
    </message>
</context>
<context>
    <name>Lamination1Settings</name>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
</context>
<context>
    <name>LaminatorCleaning</name>
    <message>
        <source>%1 cards</source>
        <translation>%1 张卡片</translation>
    </message>
    <message>
        <source>Next cleaning in</source>
        <translation>距下次清洁还有</translation>
    </message>
</context>
<context>
    <name>MagTrackSettings</name>
    <message>
        <source>None</source>
        <translation>无</translation>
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
        <translation>层压模块 1</translation>
    </message>
    <message>
        <source>Lamination module 2</source>
        <translation>层压模块 2</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>打印机</translation>
    </message>
</context>
<context>
    <name>MoreInfosWidget</name>
    <message>
        <source>Cleaning</source>
        <translation>清洁</translation>
    </message>
</context>
<context>
    <name>NetworkWidget</name>
    <message>
        <source>Network installation</source>
        <translation>网络安装</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to install your printer on the network</source>
        <translation>此向导将逐步帮助您在网络上安装打印机</translation>
    </message>
</context>
<context>
    <name>NuvProgressWidget</name>
    <message>
        <source>Printing in progress, please wait.</source>
        <translation>正在打印，请稍候。</translation>
    </message>
    <message>
        <source>Processing in progress, please wait.</source>
        <translation>正在处理，请稍候。</translation>
    </message>
</context>
<context>
    <name>NuvToolTipBubbleWidget</name>
    <message>
        <source>- Advanced: Pre-processing applied twice to optimise visual results.</source>
        <translation>- 高级：进行两次预处理，以优化视觉效果。</translation>
    </message>
    <message>
        <source>- Advanced: Processing applied twice to optimise visual rendering.</source>
        <translation>- 高级：进行两次处理，以优化视觉效果。</translation>
    </message>
    <message>
        <source>- Areas to be spared: Overlay applied to the card, except on areas to be spared.</source>
        <translation>- 留空区域：在卡片上涂覆保护层，留空区域除外。</translation>
    </message>
    <message>
        <source>- Entire surface: Overlay applied to the entire surface of the card.</source>
        <translation>- 整个表面：在卡片整个表面上涂覆保护层。</translation>
    </message>
    <message>
        <source>- No overlay: No protective overlay is applied to the card (faster card wear).</source>
        <translation>- 无保护层：卡片上不涂覆保护层（卡片磨损更快）。</translation>
    </message>
    <message>
        <source>- None: No pre-processing applied.</source>
        <translation>- 无：不进行预处理。</translation>
    </message>
    <message>
        <source>- None: No processing applied.</source>
        <translation>- 无：不进行处理。</translation>
    </message>
    <message>
        <source>- Standard: Pre-processing applied once.</source>
        <translation>- 标准：进行一次预处理。</translation>
    </message>
    <message>
        <source>- Standard: Processing applied once.</source>
        <translation>- 标准：进行一次处理。</translation>
    </message>
    <message>
        <source>- UV effect: Overlay applied to the card, except on areas defined to produce a UV effect.</source>
        <translation>- UV 效果：在卡片上涂覆保护层，为产生 UV 效果而定义的区域除外。</translation>
    </message>
    <message>
        <source>Applies pre-processing to the image (before extracting black dots) to improve image sharpness:</source>
        <translation>对图像进行预处理（在提取黑点之前），以提高图像清晰度：</translation>
    </message>
    <message>
        <source>Applies processing to the image (after extracting black dots) to improve image sharpness:</source>
        <translation>对图像进行处理（在提取黑点之后），以提高图像清晰度：</translation>
    </message>
    <message>
        <source>Colour design printing with monochrome ribbons: Applies a treatment that converts the colours of the image into monochrome and white shades to nuance the image's visual rendering.</source>
        <translation>使用单色色带打印彩色设计：进行处理，将图像颜色转换为单色和白色色调，使图像的视觉效果更有层次。</translation>
    </message>
    <message>
        <source>Defines the application of colour panels:
- Automatic: Used to print as soon as a coloured dot is detected, even if it is not visible to the naked eye.
- Custom: Used to print from a user-defined starting dot.
- Disabled: Used to print from the start of the card.</source>
        <translation>设置彩色面板的应用方式：
- 自动：检测到彩色点即开始打印，即使肉眼不可见。
- 自定义：从用户定义的起始点开始打印。
- 禁用：从卡片起始处开始打印。</translation>
    </message>
    <message>
        <source>Defines the application of the overlay (protective layer) to the card:</source>
        <translation>设置卡片上保护层的应用方式：</translation>
    </message>
    <message>
        <source>Defines the required printing resolution.
A high resolution provides superior printing quality but can slow down printing speed.</source>
        <translation>设置所需的打印分辨率。
高分辨率可提供更佳的打印质量，但可能会降低打印速度。</translation>
    </message>
    <message>
        <source>Erases the data used for the print job to make sure it cannot be restored or reused.</source>
        <translation>擦除打印作业所用的数据，确保其无法被恢复或重复使用。</translation>
    </message>
    <message>
        <source>For all printers.
Note: for wireless printers, Wi-Fi configuration must be carried out beforehand.</source>
        <translation>适用于所有打印机。
注意：对于无线打印机，必须事先完成 Wi-Fi 配置。</translation>
    </message>
    <message>
        <source>Masks the data printed on the used ribbon to make it unreadable and unusable.</source>
        <translation>遮盖已用色带上打印的数据，使其无法读取和使用。</translation>
    </message>
    <message>
        <source>Note: 1200 dpi is only available for monochrome printing.</source>
        <translation>注意：1200 dpi 仅适用于单色打印。</translation>
    </message>
    <message>
        <source>Only for printers equipped with a Wi-Fi module:
- Step 1: Configuration of Wi-Fi settings.
- Step 2: Fixed IP or DHCP network installation</source>
        <translation>仅适用于配备 Wi-Fi 模块的打印机：
- 第 1 步：配置 Wi-Fi 设置。
- 第 2 步：固定 IP 或 DHCP 网络安装</translation>
    </message>
    <message>
        <source>Optimises card production flow:
- Standard: Good balance between printing time and quality (default setting).
- Fast: Reduced and optimised printing time, but potential impact on printing quality.</source>
        <translation>优化制卡流程：
- 标准：兼顾打印时间与质量（默认设置）。
- 快速：缩短并优化打印时间，但可能影响打印质量。</translation>
    </message>
    <message>
        <source>Optimises printing time by adjusting print speed (monochrome ribbons only).</source>
        <translation>通过调整打印速度优化打印时间（仅限单色色带）。</translation>
    </message>
    <message>
        <source>Optimises printing time by pre-loading cards in the printer once the previous one is printed.</source>
        <translation>上一张卡片打印完成后即将下一张卡片预装到打印机中，从而优化打印时间。</translation>
    </message>
    <message>
        <source>Parallel mode can be used when a printer and a lamination module are connected to each other. A new card is printed as soon as the previous one is fed into the lamination module, optimising production, particularly when printing card batches.</source>
        <translation>打印机与层压模块相互连接时，可以使用并行模式。上一张卡片一送入层压模块，即开始打印新卡片，从而优化生产，尤其适用于批量打印卡片。</translation>
    </message>
    <message>
        <source>This mode considerably reduces the printer's energy consumption. For the next print job, press the printer's ON/OFF button to restart it.</source>
        <translation>此模式可大幅降低打印机能耗。如需执行下一个打印作业，请按打印机的开/关按钮将其重新启动。</translation>
    </message>
    <message>
        <source>This mode keeps the printer active in low-power mode and automatically restarts it for the next print job.</source>
        <translation>此模式使打印机以低功耗状态保持活动，并在下一个打印作业时自动唤醒。</translation>
    </message>
    <message>
        <source>This option allows to apply 2 retransfer films to increase the card's durability, but consumes more retransfer films (option available depending on ribbon types used).</source>
        <translation>此选项可涂覆 2 层再转印膜以提高卡片耐用性，但会消耗更多再转印膜（此选项是否可用取决于所用的色带类型）。</translation>
    </message>
</context>
<context>
    <name>ParamsWidget</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>PermissionsCheck</name>
    <message>
        <source>Add me to the group</source>
        <translation>将我添加到该组</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Log out and log back in</source>
        <translation>注销并重新登录</translation>
    </message>
    <message>
        <source>The group counts from the next login: log out and log back in, then start the manager again.</source>
        <translation>组成员身份将在下次登录时生效：请注销并重新登录，然后重新启动管理器。</translation>
    </message>
    <message>
        <source>The user %1 is now in the group %2.</source>
        <translation>用户 %1 现已在组 %2 中。</translation>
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
        <translation>帮助</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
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
        <translation>现在</translation>
    </message>
</context>
<context>
    <name>PreparePrinterWiFi</name>
    <message>
        <source>Make sure that the printer is switched on before starting this wizard.</source>
        <translation>启动此向导前，请确保打印机已开机。</translation>
    </message>
</context>
<context>
    <name>PrinterProductInfoPage</name>
    <message>
        <source>Lamination module 1</source>
        <translation>层压模块 1</translation>
    </message>
    <message>
        <source>Lamination module 2</source>
        <translation>层压模块 2</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>打印机</translation>
    </message>
    <message>
        <source>Retransfer film</source>
        <translation>再转印膜</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>色带</translation>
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
        <translation>机械/机电锁</translation>
    </message>
    <message>
        <source>Printer model</source>
        <translation>打印机型号</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>扫描仪</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Remaining capacity</source>
        <translation>剩余容量</translation>
    </message>
    <message>
        <source>Ribbon not detected</source>
        <translation>未检测到色带</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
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
        <translation>颜色</translation>
    </message>
    <message>
        <source>Lamination</source>
        <translation>层压</translation>
    </message>
    <message>
        <source>Lamination module</source>
        <translation>层压模块</translation>
    </message>
    <message>
        <source>Magnetic</source>
        <translation>磁条</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>保护层</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>打印机</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Resolution and Speed</source>
        <translation>分辨率和速度</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>可重写</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>色带</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>扫描仪</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>安全</translation>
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
        <translation>软件更新</translation>
    </message>
    <message>
        <source>Your system is up-to-date.</source>
        <translation>您的系统已是最新。</translation>
    </message>
</context>
<context>
    <name>UpdatePopUp</name>
    <message>
        <source>Later</source>
        <translation>稍后</translation>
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
        <translation>高级清洁</translation>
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
        <translation>操作期间请勿从打印机上断开 USB 线或电源线</translation>
    </message>
</context>
<context>
    <name>BlackAdjustment</name>
    <message>
        <source>Allows you to define how black items are printed:
- Composite black (YMC panels): All black items (outside custom areas) are printed by combining the yellow, magenta and cyan panels.
- Real black (K panel): All black items (outside custom areas) are printed with the black panel.</source>
        <translation>用于设置黑色元素的打印方式：
- 复合黑（YMC 面板）：所有黑色元素（自定义区域以外）通过叠加黄色、品红色和青色面板打印。
- 纯黑（K 面板）：所有黑色元素（自定义区域以外）使用黑色面板打印。</translation>
    </message>
    <message>
        <source>Black elements printing</source>
        <translation>黑色元素打印</translation>
    </message>
    <message>
        <source>Composite black (YMC panels)</source>
        <translation>复合黑（YMC 面板）</translation>
    </message>
    <message>
        <source>Real black (K panel)</source>
        <translation>纯黑（K 面板）</translation>
    </message>
</context>
<context>
    <name>NuvToolTipBubbleWidget</name>
    <message>
        <source>Allows you to define how black items are printed:
- Composite black (YMC panels): All black items (outside custom areas) are printed by combining the yellow, magenta and cyan panels.
- Real black (K panel): All black items (outside custom areas) are printed with the black panel.</source>
        <translation>用于设置黑色元素的打印方式：
- 复合黑（YMC 面板）：所有黑色元素（自定义区域以外）通过叠加黄色、品红色和青色面板打印。
- 纯黑（K 面板）：所有黑色元素（自定义区域以外）使用黑色面板打印。</translation>
    </message>
    <message>
        <source>Advanced cleaning is recommended to thoroughly clean all transport rollers.</source>
        <translation>建议进行高级清洁，以彻底清洁所有传输辊。</translation>
    </message>
    <message>
        <source>Regular cleaning ensures optimal print quality and preserves the printer's warranty.</source>
        <translation>定期进行常规清洁可确保最佳打印质量，并维持打印机的保修。</translation>
    </message>
    <message>
        <source>Regular cleaning ensures optimal print quality.</source>
        <translation>定期进行常规清洁可确保最佳打印质量。</translation>
    </message>
    <message>
        <source>The lamination module must be cleaned at every advanced cleaning of the printer (approximately every 5000 cards).</source>
        <translation>每次对打印机进行高级清洁时（约每 5000 张卡片），都必须清洁层压模块。</translation>
    </message>
    <message>
        <source>0 keeps it awake.</source>
        <translation>设为 0 则不进入睡眠模式。</translation>
    </message>
    <message>
        <source>Disabling automatic ribbon synchronization can affect and deteriorate printing quality. However, you can reactivate the automatic sychronization of the ribbon at any time.</source>
        <translation>禁用自动色带同步可能会影响并降低打印质量。但您可以随时重新启用色带自动同步。</translation>
    </message>
    <message>
        <source>Minutes without a job before the printer sleeps.</source>
        <translation>打印机闲置达到此分钟数后进入睡眠模式。</translation>
    </message>
</context>
<context>
    <name>CardSize</name>
    <message>
        <source>Long card 120 x 50 mm</source>
        <translation>长卡 120 x 50 mm</translation>
    </message>
    <message>
        <source>Long card 150 x 50 mm</source>
        <translation>长卡 150 x 50 mm</translation>
    </message>
</context>
<context>
    <name>CentralWidget</name>
    <message>
        <source>Add a printer</source>
        <translation>添加打印机</translation>
    </message>
    <message>
        <source>Connect your printer to a USB port</source>
        <translation>请将打印机连接到 USB 端口</translation>
    </message>
</context>
<context>
    <name>CleaningWidget</name>
    <message>
        <source>Advanced cleaning is recommended to thoroughly clean all transport rollers.</source>
        <translation>建议进行高级清洁，以彻底清洁所有传输辊。</translation>
    </message>
    <message>
        <source>Cleaning cycle not respected and not in accordance with the manufacturer's warranty</source>
        <translation>未遵守清洁周期，不符合制造商的保修要求</translation>
    </message>
    <message>
        <source>Cleaning cycle respected and in accordance with the manufacturer's warranty</source>
        <translation>已遵守清洁周期，符合制造商的保修要求</translation>
    </message>
    <message>
        <source>Number of cleanings performed: %1</source>
        <translation>已执行清洁次数：%1</translation>
    </message>
    <message>
        <source>Regular cleaning</source>
        <translation>常规清洁</translation>
    </message>
    <message>
        <source>Regular cleaning ensures optimal print quality and preserves the printer's warranty.</source>
        <translation>定期进行常规清洁可确保最佳打印质量，并维持打印机的保修。</translation>
    </message>
    <message>
        <source>Regular cleaning ensures optimal print quality.</source>
        <translation>定期进行常规清洁可确保最佳打印质量。</translation>
    </message>
    <message>
        <source>Start cleaning</source>
        <translation>开始清洁</translation>
    </message>
    <message>
        <source>View the cleaning assistance video</source>
        <translation>观看清洁指导视频</translation>
    </message>
</context>
<context>
    <name>LaminatorCleaning</name>
    <message>
        <source>Number of cleanings performed: %1</source>
        <translation>已执行清洁次数：%1</translation>
    </message>
    <message>
        <source>Start cleaning</source>
        <translation>开始清洁</translation>
    </message>
    <message>
        <source>The lamination module must be cleaned at every advanced cleaning of the printer (approximately every 5000 cards).</source>
        <translation>每次对打印机进行高级清洁时（约每 5000 张卡片），都必须清洁层压模块。</translation>
    </message>
</context>
<context>
    <name>VideosWidget</name>
    <message>
        <source>Regular cleaning</source>
        <translation>常规清洁</translation>
    </message>
    <message>
        <source>LCD usage</source>
        <translation>使用 LCD 屏幕</translation>
    </message>
    <message>
        <source>Other videos</source>
        <translation>其他视频</translation>
    </message>
    <message>
        <source>Ribbons / Cards installation</source>
        <translation>安装色带/卡片</translation>
    </message>
</context>
<context>
    <name>ColorAdjustment</name>
    <message>
        <source>Adjusting the settings per panel</source>
        <translation>按面板调整设置</translation>
    </message>
    <message>
        <source>Cyan (C)</source>
        <translation>青色（C）</translation>
    </message>
    <message>
        <source>Global (YMC)</source>
        <translation>全局（YMC）</translation>
    </message>
    <message>
        <source>Magenta (M)</source>
        <translation>品红色（M）</translation>
    </message>
    <message>
        <source>Yellow (Y)</source>
        <translation>黄色（Y）</translation>
    </message>
</context>
<context>
    <name>CustomTextOptions</name>
    <message>
        <source>Custom text</source>
        <translation>自定义文本</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字体</translation>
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
        <translation>文档和手册</translation>
    </message>
    <message>
        <source>Quick Start Guide</source>
        <translation>快速入门指南</translation>
    </message>
</context>
<context>
    <name>InstallWizardPage</name>
    <message>
        <source>%1 cannot be installed with this version of the manager.</source>
        <translation>无法使用此版本的管理器安装 %1。</translation>
    </message>
    <message>
        <source>Check that the printer is on and connected, then try again.</source>
        <translation>请检查打印机是否已开机并已连接，然后重试。</translation>
    </message>
    <message>
        <source>Installation finished</source>
        <translation>安装完成</translation>
    </message>
    <message>
        <source>Open the cover</source>
        <translation>打开机盖</translation>
    </message>
    <message>
        <source>Open the cover of %1 and take the ribbon out before you go on.</source>
        <translation>继续之前，请打开 %1 的机盖并取出色带。</translation>
    </message>
    <message>
        <source>The connection to the printer was lost during the transfer. Retry to send the firmware again, or cancel to keep the current one.</source>
        <translation>传输期间与打印机的连接已断开。请单击“重试”重新发送固件，或单击“取消”保留当前固件。</translation>
    </message>
    <message>
        <source>The firmware could not be sent</source>
        <translation>无法发送固件</translation>
    </message>
    <message>
        <source>The printer %1 is installed and ready to print.</source>
        <translation>打印机 %1 已安装，可以开始打印。</translation>
    </message>
    <message>
        <source>The printer does not answer</source>
        <translation>打印机无应答</translation>
    </message>
    <message>
        <source>The printer is not supported</source>
        <translation>不支持此打印机</translation>
    </message>
</context>
<context>
    <name>LaminatinonProductInfo</name>
    <message>
        <source>Default back speed</source>
        <translation>默认背面速度</translation>
    </message>
    <message>
        <source>Default front speed</source>
        <translation>默认正面速度</translation>
    </message>
    <message>
        <source>Default temperature</source>
        <translation>默认温度</translation>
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
        <translation>膜代码</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>°C, inch/s</source>
        <translation>°C, 英寸/秒</translation>
    </message>
    <message>
        <source>°C, mm/s</source>
        <translation>°C, mm/s</translation>
    </message>
    <message>
        <source>°F, inch/s</source>
        <translation>°F, 英寸/秒</translation>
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
        <translation>膜代码</translation>
    </message>
    <message>
        <source>%1% (%2 prints)</source>
        <translation>%1%（%2 次打印）</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>品名</translation>
    </message>
    <message>
        <source>Film zone</source>
        <translation>膜区域</translation>
    </message>
    <message>
        <source>Lot number</source>
        <translation>批号</translation>
    </message>
    <message>
        <source>Ribbon capacity</source>
        <translation>色带容量</translation>
    </message>
    <message>
        <source>Ribbon code</source>
        <translation>色带代码</translation>
    </message>
    <message>
        <source>Ribbon zone</source>
        <translation>色带区域</translation>
    </message>
    <message>
        <source>Serial number (S/N)</source>
        <translation>序列号（S/N）</translation>
    </message>
</context>
<context>
    <name>MoreInfosWidget</name>
    <message>
        <source>Printer details</source>
        <translation>打印机详细信息</translation>
    </message>
</context>
<context>
    <name>NavPanWidget</name>
    <message>
        <source>Assistance &amp;&amp; Maintenance</source>
        <translation>帮助与维护</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Printer settings</source>
        <translation>打印机设置</translation>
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
        <translation>添加文本区域</translation>
    </message>
    <message>
        <source>Black panel text is printed inside these regions only.</source>
        <translation>黑色面板文本仅在这些区域内打印。</translation>
    </message>
</context>
<context>
    <name>NuvProgressWidget</name>
    <message>
        <source>Checking for updates...</source>
        <translation>正在检查更新……</translation>
    </message>
    <message>
        <source>Printing the test card...</source>
        <translation>正在打印测试卡……</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionInfo</name>
    <message>
        <source>Check for updates</source>
        <translation>检查更新</translation>
    </message>
    <message>
        <source>Computer name</source>
        <translation>计算机名称</translation>
    </message>
    <message>
        <source>Copyrights &amp; Licenses</source>
        <translation>版权与许可证</translation>
    </message>
    <message>
        <source>LCD firmware version</source>
        <translation>LCD 固件版本</translation>
    </message>
    <message>
        <source>LCD graphics resources</source>
        <translation>LCD 图形资源</translation>
    </message>
    <message>
        <source>Lamination module 1 firmware</source>
        <translation>层压模块 1 固件</translation>
    </message>
    <message>
        <source>Lamination module 2 firmware</source>
        <translation>层压模块 2 固件</translation>
    </message>
    <message>
        <source>Nuvara Velora Suite 2</source>
        <translation>Nuvara Velora Suite 2</translation>
    </message>
    <message>
        <source>Operating system</source>
        <translation>操作系统</translation>
    </message>
    <message>
        <source>Printer firmware version</source>
        <translation>打印机固件版本</translation>
    </message>
    <message>
        <source>Scanner firmware</source>
        <translation>扫描仪固件</translation>
    </message>
    <message>
        <source>Start the update wizard</source>
        <translation>启动更新向导</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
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
        <translation>网站</translation>
    </message>
    <message>
        <source>Website support</source>
        <translation>支持网站</translation>
    </message>
</context>
<context>
    <name>ParamsWidget</name>
    <message>
        <source>Restore default settings</source>
        <translation>恢复默认设置</translation>
    </message>
    <message>
        <source>The parameter file could not be written.</source>
        <translation>无法写入参数文件。</translation>
    </message>
</context>
<context>
    <name>PreparePrinterWiFi</name>
    <message>
        <source>Do not disconnect the USB or power cable from the printer during the operation.</source>
        <translation>操作期间请勿从打印机上断开 USB 线或电源线。</translation>
    </message>
</context>
<context>
    <name>PrinterDetailsWidget</name>
    <message>
        <source>Ethernet</source>
        <translation>以太网</translation>
    </message>
    <message>
        <source>Firmware version: %1</source>
        <translation>固件版本：%1</translation>
    </message>
    <message>
        <source>Installed options</source>
        <translation>已安装的选件</translation>
    </message>
    <message>
        <source>Interface: %1</source>
        <translation>接口：%1</translation>
    </message>
    <message>
        <source>Printer informations</source>
        <translation>打印机信息</translation>
    </message>
    <message>
        <source>Serial number: %1</source>
        <translation>序列号：%1</translation>
    </message>
    <message>
        <source>Total cards printed: %1</source>
        <translation>已打印卡片总数：%1</translation>
    </message>
</context>
<context>
    <name>PrinterProductInfoWidget</name>
    <message>
        <source>Contact encoding station</source>
        <translation>接触式编码站</translation>
    </message>
    <message>
        <source>Contactless encoding station</source>
        <translation>非接触式编码站</translation>
    </message>
    <message>
        <source>Dual side activation module (flip)</source>
        <translation>双面打印模块（翻转）</translation>
    </message>
    <message>
        <source>Magnetic encoding station</source>
        <translation>磁条编码站</translation>
    </message>
    <message>
        <source>Printer ID card</source>
        <translation>打印机标识信息</translation>
    </message>
    <message>
        <source>Printer Serial Number (S/N)</source>
        <translation>打印机序列号（S/N）</translation>
    </message>
    <message>
        <source>Printer name</source>
        <translation>打印机名称</translation>
    </message>
    <message>
        <source>Printer zone</source>
        <translation>打印机区域</translation>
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
        <translation>打印机未受监控</translation>
    </message>
    <message>
        <source>Printer supervised</source>
        <translation>打印机已受监控</translation>
    </message>
    <message>
        <source>Printer supervision</source>
        <translation>打印机监控</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>正在运行</translation>
    </message>
    <message>
        <source>Start service</source>
        <translation>启动服务</translation>
    </message>
    <message>
        <source>Start supervision</source>
        <translation>开始监控</translation>
    </message>
    <message>
        <source>Stop service</source>
        <translation>停止服务</translation>
    </message>
    <message>
        <source>Stop supervision</source>
        <translation>停止监控</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Supervision service</source>
        <translation>监控服务</translation>
    </message>
</context>
<context>
    <name>RibbonProductInfo</name>
    <message>
        <source>Color ribbon</source>
        <translation>彩色色带</translation>
    </message>
    <message>
        <source>Monochrome ribbon</source>
        <translation>单色色带</translation>
    </message>
</context>
<context>
    <name>SettingsCentralWidget</name>
    <message>
        <source>Display advanced settings</source>
        <translation>显示高级设置</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>编码</translation>
    </message>
</context>
<context>
    <name>TitleWidget</name>
    <message>
        <source>User preferences</source>
        <translation>用户首选项</translation>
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
        <translation>启用通知</translation>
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
        <translation>帮助（F1）</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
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
        <translation>恢复</translation>
    </message>
    <message>
        <source>Restore default settings?</source>
        <translation>恢复默认设置？</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Ribbon information</source>
        <translation>色带信息</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionInfo</name>
    <message>
        <source>Software versions</source>
        <translation>软件版本</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>Available software/firmware new version(s)</source>
        <translation>有可用的软件/固件新版本</translation>
    </message>
    <message>
        <source>Discover update details and enjoy this full automatic update process by pressing "Update" button below</source>
        <translation>单击下方的“更新”按钮，查看更新详细信息并体验全自动更新过程</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>软件更新</translation>
    </message>
</context>
<context>
    <name>DocumentationWidget</name>
    <message>
        <source>Documentation</source>
        <translation>文档</translation>
    </message>
</context>
<context>
    <name>VideosWidget</name>
    <message>
        <source>How-To videos</source>
        <translation>操作视频</translation>
    </message>
</context>
<context>
    <name>LaminatorCleaning</name>
    <message>
        <source>Laminator cleaning</source>
        <translation>层压模块清洁</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Film information</source>
        <translation>膜信息</translation>
    </message>
</context>
<context>
    <name>LaminatinonProductInfo</name>
    <message>
        <source>Lamination film information</source>
        <translation>层压膜信息</translation>
    </message>
</context>
<context>
    <name>NetworkInfoWidget</name>
    <message>
        <source>Hostname</source>
        <translation>主机名</translation>
    </message>
</context>
<context>
    <name>IpSettings</name>
    <message>
        <source>Multicast</source>
        <translation>组播</translation>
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
        <translation>医疗</translation>
    </message>
</context>
<context>
    <name>ColorPresets</name>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Intense colors</source>
        <translation>鲜艳色彩</translation>
    </message>
    <message>
        <source>Color harmony</source>
        <translation>色彩和谐</translation>
    </message>
    <message>
        <source>Solid colors</source>
        <translation>纯色</translation>
    </message>
    <message>
        <source>Grey shades</source>
        <translation>灰色调</translation>
    </message>
    <message>
        <source>ID picture</source>
        <translation>证件照</translation>
    </message>
    <message>
        <source>ID picture (Adobe)</source>
        <translation>证件照 (Adobe)</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionInfo</name>
    <message>
        <source>%1 (build %2) - %3</source>
        <translation>%1（内部版本 %2）- %3</translation>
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
        <translation>LCD 图形资源</translation>
    </message>
    <message>
        <source>Laminator 1</source>
        <translation>层压模块 1</translation>
    </message>
    <message>
        <source>Laminator 2</source>
        <translation>层压模块 2</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>扫描仪</translation>
    </message>
</context>
</TS>
