<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AutomaticUpdateDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>ソフトウェアの更新</translation>
    </message>
    <message>
        <source>Available update(s) for following component(s):</source>
        <translation>次のコンポーネントの更新が利用可能です：</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>インストール</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>CommonTranslate</name>
    <message>
        <source>GEN_Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>GEN_Discover</source>
        <translation>今すぐ確認</translation>
    </message>
    <message>
        <source>GEN_Postpone</source>
        <translation>後で通知</translation>
    </message>
    <message>
        <source>GEN_Ignore</source>
        <translation>無視</translation>
    </message>
    <message>
        <source>GEN_Exit</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>PopUp</name>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
</context>
<context>
    <name>PopUpManager</name>
    <message>
        <source>hour(s)</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>たった今</translation>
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
        <translation>%1 を開く</translation>
    </message>
    <message>
        <source>Network installation wizard</source>
        <translation>ネットワークインストールウィザード</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>This action will make quick access to the "%1" application unavailable until the next reopening of the application.</source>
        <translation>この操作を行うと、アプリケーションを再度開くまで「%1」アプリケーションへのクイックアクセスが利用できなくなります。</translation>
    </message>
    <message>
        <source>Are you sure you want to close and exit the application?</source>
        <translation>アプリケーションを閉じて終了しますか？</translation>
    </message>
</context>
<context>
    <name>SystemUpToDateDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>ソフトウェアの更新</translation>
    </message>
    <message>
        <source>Your system is up-to-date.</source>
        <translation>お使いのシステムは最新の状態です。</translation>
    </message>
</context>
<context>
    <name>TutoManager</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_Popup_DiscoverTitle</source>
        <translation>新機能が利用可能です！</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_Popup_DiscoverLbl</source>
        <translation>色再現を向上させる新しいオプションが利用可能になりました。&lt;br&gt;今すぐ確認して、ぜひご利用ください！</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverTitle</source>
        <translation>カードプリンターの準備ができました</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverSubtitle</source>
        <translation>その機能を最大限にご活用ください！</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverLbl%1</source>
        <translation>このチュートリアルでは、プリンタードライバーのインターフェイスを紹介し、%1 プリンターの主な機能を簡単に使う方法を説明します。</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>今すぐ</translation>
    </message>
</context>
<context>
    <name>TutoPopUp</name>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverTitle</source>
        <translation>カードプリンターの準備ができました</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverSubtitle</source>
        <translation>その機能を最大限にご活用ください！</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverLbl%1</source>
        <translation>このチュートリアルでは、プリンタードライバーのインターフェイスを紹介し、%1 プリンターの主な機能を簡単に使う方法を説明します。</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>Software updates</source>
        <translation>ソフトウェアの更新</translation>
    </message>
    <message>
        <source>Available software/firmware new version(s)</source>
        <translation>ソフトウェア／ファームウェアの新しいバージョンが利用可能です</translation>
    </message>
    <message>
        <source>Discover update details and enjoy this full automatic update process by pressing "Update" button below</source>
        <translation>下の「更新」ボタンを押すと、更新の詳細を確認し、完全自動の更新処理をご利用いただけます</translation>
    </message>
</context>
<context>
    <name>UpdatePopUp</name>
    <message>
        <source>Later</source>
        <translation>後で</translation>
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
        <translation>更新処理中はプリンターの接続を切断しないでください！</translation>
    </message>
    <message>
        <source>Laminator 1</source>
        <translation>ラミネートモジュール 1</translation>
    </message>
    <message>
        <source>Laminator 2</source>
        <translation>ラミネートモジュール 2</translation>
    </message>
</context>
<context>
    <name>InstallStatusDialogWidget</name>
    <message>
        <source>Error(s) occured during update process:</source>
        <translation>ソフトウェアの更新処理中にエラーが発生しました：</translation>
    </message>
    <message>
        <source>Following components were successfully updated:</source>
        <translation>次のコンポーネントが正常にインストールされました：</translation>
    </message>
</context>
<context>
    <name>PrinterUpdateDetails</name>
    <message>
        <source>LCD graphics firmware:</source>
        <translation>LCD グラフィックのファームウェアリソース：</translation>
    </message>
    <message>
        <source>Laminator 1 firmware:</source>
        <translation>ラミネートモジュール 1 ファームウェア：</translation>
    </message>
    <message>
        <source>Laminator 2 firmware:</source>
        <translation>ラミネートモジュール 2 ファームウェア：</translation>
    </message>
</context>
<context>
    <name>Globals</name>
    <message>
        <source>Ready</source>
        <translation>準備完了</translation>
    </message>
    <message>
        <source>Cover open</source>
        <translation>カバー開放</translation>
    </message>
    <message>
        <source>Printer offline</source>
        <translation>プリンターオフライン</translation>
    </message>
    <message>
        <source>Check your printer connections (USB, Ethernet and power cables).</source>
        <translation>プリンターの接続（USB、Ethernet、電源ケーブル）を確認してください。</translation>
    </message>
    <message>
        <source>Device management initialization not complete</source>
        <translation>デバイス管理の初期化が完了していません</translation>
    </message>
    <message>
        <source>Please wait or click on "Cancel".</source>
        <translation>しばらくお待ちいただくか、「キャンセル」をクリックしてください。</translation>
    </message>
    <message>
        <source>Status disabled - Printer online</source>
        <translation>ステータス無効 - プリンターオンライン</translation>
    </message>
    <message>
        <source>Not supervised by %1</source>
        <translation>%1 による監視の対象外</translation>
    </message>
    <message>
        <source>Printer busy</source>
        <translation>プリンター使用中</translation>
    </message>
    <message>
        <source>You cannot print while the printer is busy. Please wait or click on "Cancel".</source>
        <translation>プリンターが使用中のため印刷できません。しばらくお待ちいただくか、「キャンセル」をクリックしてください。</translation>
    </message>
    <message>
        <source>System failure</source>
        <translation>プリンターとの通信の問題</translation>
    </message>
    <message>
        <source>Lamination module cleaning in progress</source>
        <translation>ラミネートモジュールのクリーニング中</translation>
    </message>
    <message>
        <source>Adjusting lamination module temperature</source>
        <translation>ラミネートモジュールの温度調整中</translation>
    </message>
    <message>
        <source>Lamination module temperature adjustment in progress. Please wait.</source>
        <translation>ラミネートモジュールの温度を調整しています。しばらくお待ちください。</translation>
    </message>
    <message>
        <source>Lamination module firmware update in progress</source>
        <translation>ラミネートモジュールのファームウェア更新中</translation>
    </message>
    <message>
        <source>Lamination module film close to the end</source>
        <translation>ラミネートモジュールのフィルム残量わずか</translation>
    </message>
    <message>
        <source>Lamination module film close to the end. Please arrange for replacement.</source>
        <translation>ラミネートモジュールのフィルムの残りがわずかです。交換の準備をしてください。</translation>
    </message>
    <message>
        <source>Lamination module film not recognized</source>
        <translation>ラミネートモジュールのフィルムを認識できません</translation>
    </message>
    <message>
        <source>Lamination module film not recognised. Please contact your reseller.</source>
        <translation>ラミネートモジュールのフィルムを認識できません。販売店にお問い合わせください。</translation>
    </message>
    <message>
        <source>Lamination in progress</source>
        <translation>ラミネート中</translation>
    </message>
    <message>
        <source>Lamination module door open</source>
        <translation>ラミネートモジュールのドア開放</translation>
    </message>
    <message>
        <source>Lamination module door open. Please close the lamination module door.</source>
        <translation>ラミネートモジュールのドアが開いています。ラミネートモジュールのドアを閉じてください。</translation>
    </message>
    <message>
        <source>Lamination module output jammed</source>
        <translation>ラミネートモジュールの排出口の詰まり</translation>
    </message>
    <message>
        <source>The lamination output is jammed. Please remove cards and retry.</source>
        <translation>ラミネートの排出口が詰まっています。カードを取り除いてから再試行してください。</translation>
    </message>
    <message>
        <source>Lamination module film completed</source>
        <translation>ラミネートモジュールのフィルム終了</translation>
    </message>
    <message>
        <source>Lamination module film completed. Please replace the film.</source>
        <translation>ラミネートモジュールのフィルムがなくなりました。フィルムを交換してください。</translation>
    </message>
    <message>
        <source>Film incompatible with lamination module</source>
        <translation>ラミネートモジュールと互換性のないフィルム</translation>
    </message>
    <message>
        <source>Film not compatible with lamination module. Please contact your reseller.</source>
        <translation>このフィルムはラミネートモジュールと互換性がありません。販売店にお問い合わせください。</translation>
    </message>
    <message>
        <source>No film in lamination module</source>
        <translation>ラミネートモジュールにフィルムなし</translation>
    </message>
    <message>
        <source>No film in lamination module. Please insert a lamination film.</source>
        <translation>ラミネートモジュールにフィルムがありません。ラミネートフィルムをセットしてください。</translation>
    </message>
    <message>
        <source>Lamination module door open during lamination</source>
        <translation>ラミネート中のラミネートモジュールのドア開放</translation>
    </message>
    <message>
        <source>The lamination module door was opened during the lamination process. Please close it and retry.</source>
        <translation>ラミネート処理中にラミネートモジュールのドアが開かれました。ドアを閉じてから再試行してください。</translation>
    </message>
    <message>
        <source>Lamination module mechanical error</source>
        <translation>ラミネートモジュールの機械エラー</translation>
    </message>
    <message>
        <source>A mechanical error has occurred in the lamination module.</source>
        <translation>ラミネートモジュールで機械エラーが発生しました。</translation>
    </message>
    <message>
        <source>Lamination module temperature error</source>
        <translation>ラミネートモジュールの温度エラー</translation>
    </message>
    <message>
        <source>The lamination module has encountered a temperature error.</source>
        <translation>ラミネートモジュールの温度調整中にエラーが発生しました。温度調整が完了するまでお待ちください。問題が解決しない場合は、販売店にお問い合わせください。</translation>
    </message>
    <message>
        <source>Lamination module film problem</source>
        <translation>ラミネートモジュールのフィルムの問題</translation>
    </message>
    <message>
        <source>Lamination module film problem. The film is cut or stuck to the card.</source>
        <translation>ラミネートモジュールのフィルムに問題があります。フィルムが切れているか、カードに貼り付いています。</translation>
    </message>
    <message>
        <source>Incompatible parameter</source>
        <translation>互換性のないパラメーター</translation>
    </message>
    <message>
        <source>This resolution parameter is not compatible with this printer and/or ribbon.</source>
        <translation>この解像度の設定は、このプリンターまたはリボンと互換性がありません。</translation>
    </message>
    <message>
        <source>Single-sided printer</source>
        <translation>片面プリンター</translation>
    </message>
    <message>
        <source>Your single-sided printer cannot print your dual-sided design.</source>
        <translation>お使いの片面プリンターでは、両面のデザインを印刷できません。</translation>
    </message>
    <message>
        <source>Magnetic encoding option not installed</source>
        <translation>磁気エンコードオプションが未装着</translation>
    </message>
    <message>
        <source>To continue printing without magnetic encoding, click on "Retry".</source>
        <translation>磁気エンコードなしで印刷を続行するには、「再試行」をクリックしてください。</translation>
    </message>
    <message>
        <source>Regular cleaning required</source>
        <translation>定期クリーニングが必要</translation>
    </message>
    <message>
        <source>Printer cleaning required.</source>
        <translation>プリンターのクリーニングが必要です。</translation>
    </message>
    <message>
        <source>Regular cleaning mandatory</source>
        <translation>定期クリーニングが必須</translation>
    </message>
    <message>
        <source>Click on "Cancel" and proceed with cleaning immediately. If you wish to continue anyway, this will void the print head warranty.</source>
        <translation>「キャンセル」をクリックして、すぐにクリーニングを実施してください。このまま続行すると、プリントヘッドの保証が無効になります。</translation>
    </message>
    <message>
        <source>Advanced cleaning required</source>
        <translation>高度なクリーニングが必要</translation>
    </message>
    <message>
        <source>Printer advanced cleaning is required.</source>
        <translation>プリンターの高度なクリーニングが必要です。</translation>
    </message>
    <message>
        <source>Regular cleaning mandatory - No card issuance allowed by the system</source>
        <translation>定期クリーニングが必須 - システムによりカード発行不可</translation>
    </message>
    <message>
        <source>Click on "Cancel" and proceed with cleaning immediately.</source>
        <translation>「キャンセル」をクリックして、すぐにクリーニングを実施してください。</translation>
    </message>
    <message>
        <source>Cleaning in progress</source>
        <translation>クリーニング中</translation>
    </message>
    <message>
        <source>Retransfert film close to the end</source>
        <translation>再転写フィルム残量わずか</translation>
    </message>
    <message>
        <source>Retransfert film close to the end. Please arrange for replacement.</source>
        <translation>再転写フィルムの残りがわずかです。交換の準備をしてください。</translation>
    </message>
    <message>
        <source>Retransfert film not identified</source>
        <translation>再転写フィルムを識別できません</translation>
    </message>
    <message>
        <source>Retransfer film identification impossible. Please contact your reseller.</source>
        <translation>再転写フィルムを識別できません。販売店にお問い合わせください。</translation>
    </message>
    <message>
        <source>Encoding in progress</source>
        <translation>エンコード中</translation>
    </message>
    <message>
        <source>Card feeder almost empty</source>
        <translation>カードフィーダーの残量わずか</translation>
    </message>
    <message>
        <source>The card feeder is almost empty, please refill.</source>
        <translation>カードフィーダーがほぼ空です。カードを補充してください。</translation>
    </message>
    <message>
        <source>Printing in progress</source>
        <translation>印刷中</translation>
    </message>
    <message>
        <source>Preheating of the printer</source>
        <translation>プリンターの予熱中</translation>
    </message>
    <message>
        <source>Printer temperature adjustment in progress. Please wait.</source>
        <translation>プリンターの温度を調整しています。しばらくお待ちください。</translation>
    </message>
    <message>
        <source>Ribbon close to the end</source>
        <translation>リボン残量わずか</translation>
    </message>
    <message>
        <source>QVL2_Notifier_RibbonCloseEnd_Text</source>
        <translation>リボンの残りがわずかです。交換の準備をしてください。</translation>
    </message>
    <message>
        <source>Printer in Standby mode</source>
        <translation>プリンターはスタンバイモード中</translation>
    </message>
    <message>
        <source>Printer in sleep mode</source>
        <translation>プリンターはスリープモード中</translation>
    </message>
    <message>
        <source>Press printer's push button.</source>
        <translation>プリンターのプッシュボタンを押してください。</translation>
    </message>
    <message>
        <source>Ribbon not recognized</source>
        <translation>リボンを認識できません</translation>
    </message>
    <message>
        <source>Your ribbon was not recognised. A manual setting of the ribbon is necessary.</source>
        <translation>リボンを認識できませんでした。リボンを手動で設定する必要があります。</translation>
    </message>
    <message>
        <source>Ribbon identification impossible. Please contact your reseller.</source>
        <translation>リボンを識別できません。販売店にお問い合わせください。</translation>
    </message>
    <message>
        <source>Firmware update in progress</source>
        <translation>ファームウェア更新中</translation>
    </message>
    <message>
        <source>Ribbon not valid</source>
        <translation>無効なリボン</translation>
    </message>
    <message>
        <source>Ribbon not compatible with your printer. Less than 50 printouts remaining. Please contact your reseller.</source>
        <translation>このリボンはお使いのプリンターと互換性がありません。残りの印刷可能枚数は 50 枚未満です。販売店にお問い合わせください。</translation>
    </message>
    <message>
        <source>Retransfert film not valid</source>
        <translation>無効な再転写フィルム</translation>
    </message>
    <message>
        <source>Compatibility problem between retransfert film and printer. Please contact your reseller.</source>
        <translation>再転写フィルムとプリンターの互換性に問題があります。販売店にお問い合わせください。</translation>
    </message>
    <message>
        <source>Compatibility problem between retransfert film and printer. Less than 50 printouts remaining. Please contact your reseller.</source>
        <translation>再転写フィルムとプリンターの互換性に問題があります。残りの印刷可能枚数は 50 枚未満です。販売店にお問い合わせください。</translation>
    </message>
    <message>
        <source>Ribbon not compatible with your printer. Please contact your reseller.</source>
        <translation>このリボンはお使いのプリンターと互換性がありません。販売店にお問い合わせください。</translation>
    </message>
    <message>
        <source>Waiting for card removing</source>
        <translation>カードの取り出し待ち</translation>
    </message>
    <message>
        <source>Please remove the card manually.</source>
        <translation>カードを手動で取り出してください。</translation>
    </message>
    <message>
        <source>Retransfert film end</source>
        <translation>再転写フィルム終了</translation>
    </message>
    <message>
        <source>Retransfert film, please replace by a new one.</source>
        <translation>再転写フィルムがなくなりました。新しいフィルムと交換してください。</translation>
    </message>
    <message>
        <source>Retransfert film incompatible with this printer model</source>
        <translation>このプリンターモデルと互換性のない再転写フィルム</translation>
    </message>
    <message>
        <source>The retransfert film inserted cannot work with this printer model.</source>
        <translation>セットされた再転写フィルムは、このプリンターモデルでは使用できません。</translation>
    </message>
    <message>
        <source>Cooling in progress</source>
        <translation>冷却中</translation>
    </message>
    <message>
        <source>Printer cooling in progress.</source>
        <translation>プリンターを冷却しています。</translation>
    </message>
    <message>
        <source>Close your printer cover.</source>
        <translation>プリンターのカバーを閉じてください。</translation>
    </message>
    <message>
        <source>Feeder empty</source>
        <translation>フィーダー空</translation>
    </message>
    <message>
        <source>Please insert cards into the feeder.</source>
        <translation>フィーダーにカードをセットしてください。</translation>
    </message>
    <message>
        <source>Output hopper Full</source>
        <translation>排出ホッパー満杯</translation>
    </message>
    <message>
        <source>Please remove all the printed cards from the output hopper to resume printing.</source>
        <translation>印刷を再開するには、排出ホッパーから印刷済みのカードをすべて取り除いてください。</translation>
    </message>
    <message>
        <source>No retransfert film</source>
        <translation>再転写フィルムなし</translation>
    </message>
    <message>
        <source>Replace the retransfert film.</source>
        <translation>再転写フィルムを交換してください。</translation>
    </message>
    <message>
        <source>No ribbon</source>
        <translation>リボンなし</translation>
    </message>
    <message>
        <source>Replace the ribbon of your printer.</source>
        <translation>プリンターのリボンを交換してください。</translation>
    </message>
    <message>
        <source>Power supply</source>
        <translation>電源</translation>
    </message>
    <message>
        <source>Please use the power supply that has been delivered with the printer in order to not damage the printer and  print quality (24 V voltage).</source>
        <translation>プリンターの損傷や印刷品質の低下を防ぐため、プリンターに付属の電源（24 V）を使用してください。</translation>
    </message>
    <message>
        <source>Communication locked</source>
        <translation>通信ロック</translation>
    </message>
    <message>
        <source>Printer communication locked.
Please contact your reseller.</source>
        <translation>プリンターの通信がロックされています。
販売店にお問い合わせください。</translation>
    </message>
    <message>
        <source>Reject box cover open</source>
        <translation>リジェクトボックスのカバー開放</translation>
    </message>
    <message>
        <source>Close your printer reject box cover.</source>
        <translation>プリンターのリジェクトボックスのカバーを閉じてください。</translation>
    </message>
    <message>
        <source>Reject Box full</source>
        <translation>リジェクトボックス満杯</translation>
    </message>
    <message>
        <source>Please remove all the cards from the reject hopper to resume printing.</source>
        <translation>印刷を再開するには、リジェクトボックスからカードをすべて取り除いてください。</translation>
    </message>
    <message>
        <source>Ribbon detected not compatible with Rewrite printing</source>
        <translation>リライト印刷と互換性のないリボンを検出</translation>
    </message>
    <message>
        <source>There is a ribbon in the printer that is not compatible with Rewrite printing. Please remove the ribbon from the printer and retry.</source>
        <translation>リライト印刷と互換性のないリボンがプリンターにセットされています。プリンターからリボンを取り外して、再試行してください。</translation>
    </message>
    <message>
        <source>Ribbon completed</source>
        <translation>リボン終了</translation>
    </message>
    <message>
        <source>QVL2_Notifier_RibbonCompleted_Text</source>
        <translation>リボンがなくなりました。新しいリボンをセットしてください。</translation>
    </message>
    <message>
        <source>Ribbon incompatible with this printer model</source>
        <translation>このプリンターモデルと互換性のないリボン</translation>
    </message>
    <message>
        <source>The ribbon inserted cannot work with this printer model.</source>
        <translation>セットされたリボンは、このプリンターモデルでは使用できません。</translation>
    </message>
    <message>
        <source>Waiting for a card insertion</source>
        <translation>カードの挿入待ち</translation>
    </message>
    <message>
        <source>Please insert at least one card manually in the manual feeder or in the printer feeder.</source>
        <translation>手差しフィーダーまたはプリンターのフィーダーに、カードを 1 枚以上手動でセットしてください。</translation>
    </message>
    <message>
        <source>Retransfert film installed is incompatible with settings</source>
        <translation>セットされた再転写フィルムが設定と不一致</translation>
    </message>
    <message>
        <source>The retransfer film installed does not correspond to the manually defined settings. Printing cannot take place.</source>
        <translation>セットされた再転写フィルムが、手動で定義した設定と一致しません。印刷できません。</translation>
    </message>
    <message>
        <source>Ribbon installed is incompatible with settings</source>
        <translation>セットされたリボンが設定と不一致</translation>
    </message>
    <message>
        <source>The inserted ribbon does not match to the settings defined manually. Printing cannot be perfomed.</source>
        <translation>セットされたリボンが、手動で定義した設定と一致しません。印刷できません。</translation>
    </message>
    <message>
        <source>Magnetic encoding error</source>
        <translation>磁気エンコードエラー</translation>
    </message>
    <message>
        <source>Magnetic encoding failed on this card, please check the cards position in the feeder.</source>
        <translation>このカードへの磁気エンコードに失敗しました。フィーダー内のカードの位置を確認してください。</translation>
    </message>
    <message>
        <source>Card ejection error</source>
        <translation>カード排出エラー</translation>
    </message>
    <message>
        <source>Error during manual card ejection (time limit for removing manually the card has expired or card has been ejected into the defined slot: reject box or hopper).</source>
        <translation>カードの手動排出中にエラーが発生しました（カードを手動で取り出す制限時間が過ぎたか、カードが指定の排出先（リジェクトボックスまたはホッパー）に排出されました）。</translation>
    </message>
    <message>
        <source>Retransfert film problem</source>
        <translation>再転写フィルムの問題</translation>
    </message>
    <message>
        <source>The retransfert film is cut.</source>
        <translation>再転写フィルムが切れています。</translation>
    </message>
    <message>
        <source>Cover open error</source>
        <translation>カバー開放エラー</translation>
    </message>
    <message>
        <source>The cover was opened during the printing. Please close the cover and click on "Retry".</source>
        <translation>印刷中にカバーが開かれました。カバーを閉じて「再試行」をクリックしてください。</translation>
    </message>
    <message>
        <source>Printing not supported</source>
        <translation>印刷非対応</translation>
    </message>
    <message>
        <source>Printing cannot be performed because this function is not supported by the printer.</source>
        <translation>この機能はプリンターでサポートされていないため、印刷できません。</translation>
    </message>
    <message>
        <source>Card feed problem</source>
        <translation>カード給送の問題</translation>
    </message>
    <message>
        <source>Please check cards presence, position in the card feeder and gauge adjustment.</source>
        <translation>カードの有無、カードフィーダー内のカードの位置、ゲージの調整を確認してください。</translation>
    </message>
    <message>
        <source>Temperature error</source>
        <translation>温度エラー</translation>
    </message>
    <message>
        <source>Print head temperature is too high. Please wait until it cools down.</source>
        <translation>プリントヘッドの温度が高すぎます。温度が下がるまでお待ちください。</translation>
    </message>
    <message>
        <source>Invalid format on magnetic encoding.</source>
        <translation>磁気エンコードの形式が無効です。</translation>
    </message>
    <message>
        <source>Mechanical error</source>
        <translation>機械エラー</translation>
    </message>
    <message>
        <source>A mechanical error has occurred.</source>
        <translation>機械エラーが発生しました。</translation>
    </message>
    <message>
        <source>Card insertion error</source>
        <translation>カード挿入エラー</translation>
    </message>
    <message>
        <source>The time limit for inserting a card has expired. Printing will be cancelled.</source>
        <translation>カード挿入の制限時間が過ぎました。印刷はキャンセルされます。</translation>
    </message>
    <message>
        <source>Magnetic track reading error.</source>
        <translation>磁気トラックの読み取りエラーです。</translation>
    </message>
    <message>
        <source>Retransfer temperature error</source>
        <translation>再転写温度エラー</translation>
    </message>
    <message>
        <source>An error has been encountered during the temperature adjustment process of the retransfer. Please wait for temperature adjustement. If the problem persists, please contact your reseller.</source>
        <translation>再転写の温度調整中にエラーが発生しました。温度調整が完了するまでお待ちください。問題が解決しない場合は、販売店にお問い合わせください。</translation>
    </message>
    <message>
        <source>Ribbon problem</source>
        <translation>リボンの問題</translation>
    </message>
    <message>
        <source>The ribbon is cut or stuck to the card.</source>
        <translation>リボンが切れているか、カードに貼り付いています。</translation>
    </message>
    <message>
        <source>Error in the check process after magnetic encoding of the card.</source>
        <translation>カードの磁気エンコード後の検証処理でエラーが発生しました。</translation>
    </message>
    <message>
        <source>Feeder open</source>
        <translation>フィーダー開放</translation>
    </message>
    <message>
        <source>Please close the printer feeder to resume printing.</source>
        <translation>印刷を再開するには、プリンターのフィーダーを閉じてください。</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Laminator_Cleaning_Title</source>
        <translation>ラミネートモジュールのクリーニングが必要</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Laminator_Cleaning_Msg</source>
        <translation>ラミネートモジュールのクリーニングが必要です。</translation>
    </message>
    <message>
        <source>HLMS2_Notifier_RibbonCloseEnd_Text%1</source>
        <translation>リボンの残りがわずかです。交換の準備をしてください。
純正の Holma リボンを使用することが重要な理由については、%1こちら&lt;/a&gt;をご覧ください。</translation>
    </message>
    <message>
        <source>HLMS2_Notifier_RibbonCompleted_Text%1</source>
        <translation>リボンがなくなりました。新しいリボンをセットしてください。
純正の Holma リボンを使用することが重要な理由については、%1こちら&lt;/a&gt;をご覧ください。</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>%1 firmware version %2 (%3) downloading...</source>
        <translation>%1 ファームウェアバージョン %2（%3）をダウンロード中...</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>プリンター</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>ソフトウェアの更新</translation>
    </message>
</context>
<context>
    <name>InstallStatusDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>ソフトウェアの更新</translation>
    </message>
</context>
<context>
    <name>PrinterUpdateDetails</name>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>LCD firmware:</source>
        <translation>LCD ファームウェア：</translation>
    </message>
    <message>
        <source>Printer firmware:</source>
        <translation>プリンターファームウェア：</translation>
    </message>
    <message>
        <source>Scanner firmware:</source>
        <translation>スキャナーファームウェア：</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>%1 version %2 downloading...</source>
        <translation>%1 バージョン %2 をダウンロード中...</translation>
    </message>
    <message>
        <source>%1 version %2 installing...</source>
        <translation>%1 バージョン %2 をインストール中...</translation>
    </message>
    <message>
        <source>%1 firmware version %2 (%3) installing...</source>
        <translation>%1 ファームウェアバージョン %2（%3）をインストール中...</translation>
    </message>
    <message>
        <source>LCD</source>
        <translation>LCD</translation>
    </message>
    <message>
        <source>LCD resources</source>
        <translation>LCD グラフィックリソース</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>スキャナー</translation>
    </message>
</context>
</TS>
