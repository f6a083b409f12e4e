<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AutomaticUpdateDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>软件更新</translation>
    </message>
    <message>
        <source>Available update(s) for following component(s):</source>
        <translation>以下组件有可用更新：</translation>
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
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>CommonTranslate</name>
    <message>
        <source>GEN_Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>GEN_Discover</source>
        <translation>立即了解</translation>
    </message>
    <message>
        <source>GEN_Postpone</source>
        <translation>稍后提醒我</translation>
    </message>
    <message>
        <source>GEN_Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>GEN_Exit</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>PopUp</name>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
</context>
<context>
    <name>PopUpManager</name>
    <message>
        <source>hour(s)</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>现在</translation>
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
        <translation>打开 %1</translation>
    </message>
    <message>
        <source>Network installation wizard</source>
        <translation>网络安装向导</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>This action will make quick access to the "%1" application unavailable until the next reopening of the application.</source>
        <translation>此操作将使“%1”应用程序的快速访问不可用，直到下次重新打开该应用程序。</translation>
    </message>
    <message>
        <source>Are you sure you want to close and exit the application?</source>
        <translation>确实要关闭并退出该应用程序吗？</translation>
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
    <name>TutoManager</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_Popup_DiscoverTitle</source>
        <translation>新功能可用！</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_Popup_DiscoverLbl</source>
        <translation>现已提供改善色彩效果的新选项。&lt;br&gt;立即了解并开始使用吧！</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverTitle</source>
        <translation>您的卡片打印机已就绪</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverSubtitle</source>
        <translation>发掘它的全部潜力！</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverLbl%1</source>
        <translation>在本教程中，您将了解打印机驱动程序界面，并学习如何轻松使用 %1 打印机的主要功能。</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>现在</translation>
    </message>
</context>
<context>
    <name>TutoPopUp</name>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverTitle</source>
        <translation>您的卡片打印机已就绪</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverSubtitle</source>
        <translation>发掘它的全部潜力！</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverLbl%1</source>
        <translation>在本教程中，您将了解打印机驱动程序界面，并学习如何轻松使用 %1 打印机的主要功能。</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>Software updates</source>
        <translation>软件更新</translation>
    </message>
    <message>
        <source>Available software/firmware new version(s)</source>
        <translation>有可用的软件/固件新版本</translation>
    </message>
    <message>
        <source>Discover update details and enjoy this full automatic update process by pressing "Update" button below</source>
        <translation>单击下方的“更新”按钮，查看更新详细信息并体验全自动更新过程</translation>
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
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>Please do not disconnect your printer(s) during update process!</source>
        <translation>更新过程中请勿断开打印机连接！</translation>
    </message>
    <message>
        <source>Laminator 1</source>
        <translation>层压模块 1</translation>
    </message>
    <message>
        <source>Laminator 2</source>
        <translation>层压模块 2</translation>
    </message>
</context>
<context>
    <name>InstallStatusDialogWidget</name>
    <message>
        <source>Error(s) occured during update process:</source>
        <translation>软件更新过程中出现错误：</translation>
    </message>
    <message>
        <source>Following components were successfully updated:</source>
        <translation>以下组件已成功安装：</translation>
    </message>
</context>
<context>
    <name>PrinterUpdateDetails</name>
    <message>
        <source>LCD graphics firmware:</source>
        <translation>LCD 图形固件资源：</translation>
    </message>
    <message>
        <source>Laminator 1 firmware:</source>
        <translation>层压模块 1 固件：</translation>
    </message>
    <message>
        <source>Laminator 2 firmware:</source>
        <translation>层压模块 2 固件：</translation>
    </message>
</context>
<context>
    <name>Globals</name>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Cover open</source>
        <translation>机盖已打开</translation>
    </message>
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
        <translation>色带即将用完，请安排更换。</translation>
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
        <translation>色带已用完，请装入新色带。</translation>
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
        <translation>色带即将用完，请安排更换。
单击%1此处&lt;/a&gt;，了解使用 Holma 原装色带的重要性。</translation>
    </message>
    <message>
        <source>HLMS2_Notifier_RibbonCompleted_Text%1</source>
        <translation>色带已用完，请装入新色带。
单击%1此处&lt;/a&gt;，了解使用 Holma 原装色带的重要性。</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>%1 firmware version %2 (%3) downloading...</source>
        <translation>正在下载 %1 固件版本 %2（%3）……</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>打印机</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>软件更新</translation>
    </message>
</context>
<context>
    <name>InstallStatusDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>软件更新</translation>
    </message>
</context>
<context>
    <name>PrinterUpdateDetails</name>
    <message>
        <source>Details</source>
        <translation>详细信息</translation>
    </message>
    <message>
        <source>LCD firmware:</source>
        <translation>LCD 固件：</translation>
    </message>
    <message>
        <source>Printer firmware:</source>
        <translation>打印机固件：</translation>
    </message>
    <message>
        <source>Scanner firmware:</source>
        <translation>扫描仪固件：</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>%1 version %2 downloading...</source>
        <translation>正在下载 %1 版本 %2……</translation>
    </message>
    <message>
        <source>%1 version %2 installing...</source>
        <translation>正在安装 %1 版本 %2……</translation>
    </message>
    <message>
        <source>%1 firmware version %2 (%3) installing...</source>
        <translation>正在安装 %1 固件版本 %2（%3）……</translation>
    </message>
    <message>
        <source>LCD</source>
        <translation>LCD</translation>
    </message>
    <message>
        <source>LCD resources</source>
        <translation>LCD 图形资源</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>扫描仪</translation>
    </message>
</context>
</TS>
