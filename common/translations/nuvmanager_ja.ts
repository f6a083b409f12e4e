<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>BlackDotThresholdWidget</name>
    <message>
        <source>RGB value: %1</source>
        <translation>RGB 値：%1</translation>
    </message>
</context>
<context>
    <name>CommonTranslate</name>
    <message>
        <source>GEN_Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>GEN_Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>GEN_Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>GEN_Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>GEN_Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>GEN_Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>GEN_Complete</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>GEN_Contrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>GEN_CustomImage</source>
        <translation>カスタム画像</translation>
    </message>
    <message>
        <source>GEN_Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>GEN_InformationLbl</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>GEN_Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>GEN_None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>GEN_Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>GEN_OpenFile</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>GEN_Passphrase</source>
        <translation>パスフレーズ</translation>
    </message>
    <message>
        <source>GEN_Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>GEN_Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>GEN_SaveAs</source>
        <translation>名前を付けて保存</translation>
    </message>
    <message>
        <source>GEN_SaveFile</source>
        <translation>ファイルの保存</translation>
    </message>
    <message>
        <source>GEN_Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>GEN_Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>GEN_here</source>
        <translation>こちら</translation>
    </message>
</context>
<context>
    <name>DebugMode</name>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Choose directory</source>
        <translation>フォルダーの選択</translation>
    </message>
    <message>
        <source>Debug mode was not changed: the service's log level could not be set. It needs administrator rights, which were refused or not given in time.</source>
        <translation>デバッグモードは変更されませんでした。サービスのログレベルを設定できませんでした。管理者権限が必要ですが、拒否されたか、時間内に許可されませんでした。</translation>
    </message>
    <message>
        <source>Debug mode</source>
        <translation>デバッグモード</translation>
    </message>
    <message>
        <source>Enable debug mode</source>
        <translation>デバッグモードを有効にする</translation>
    </message>
</context>
<context>
    <name>EncodingMag</name>
    <message>
        <source>Track 1</source>
        <translation>トラック 1</translation>
    </message>
    <message>
        <source>Track 2</source>
        <translation>トラック 2</translation>
    </message>
    <message>
        <source>Track 3</source>
        <translation>トラック 3</translation>
    </message>
    <message>
        <source>Empty track</source>
        <translation>空のトラック</translation>
    </message>
    <message>
        <source>Magnetic error</source>
        <translation>磁気エラー</translation>
    </message>
    <message>
        <source>MAG data error</source>
        <translation>磁気データエラー</translation>
    </message>
    <message>
        <source>Encode track(s)</source>
        <translation>トラックのエンコード</translation>
    </message>
    <message>
        <source>Clear track(s)</source>
        <translation>トラックの消去</translation>
    </message>
    <message>
        <source>Read track(s)</source>
        <translation>トラックの読み取り</translation>
    </message>
    <message>
        <source>Eject card</source>
        <translation>カードの排出</translation>
    </message>
    <message>
        <source>Magnetic Encoding</source>
        <translation>磁気エンコード</translation>
    </message>
</context>
<context>
    <name>ErrorMessageWidget</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <source>%1 version %2 downloading...</source>
        <translation>%1 バージョン %2 をダウンロード中...</translation>
    </message>
    <message>
        <source>%1 firmware version %2 (%3) downloading...</source>
        <translation>%1 ファームウェアバージョン %2（%3）をダウンロード中...</translation>
    </message>
    <message>
        <source>%1 version %2 installing...</source>
        <translation>%1 バージョン %2 をインストール中...</translation>
    </message>
    <message>
        <source>%1 firmware version %2 (%3) installing...</source>
        <translation>%1 ファームウェアバージョン %2（%3）をインストール中...</translation>
    </message>
</context>
<context>
    <name>Globals</name>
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
        <source>Ready</source>
        <translation>準備完了</translation>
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
        <translation>QVL2_Notifier_RibbonCloseEnd_Text</translation>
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
        <source>Cover open</source>
        <translation>カバー開放</translation>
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
        <translation>QVL2_Notifier_RibbonCompleted_Text</translation>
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
        <translation>表面</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>裏面</translation>
    </message>
    <message>
        <source>Differentiate the settings per side (Front / Back)</source>
        <translation>面ごとに設定を変える（表面／裏面）</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsSettingsWidget_Title</source>
        <translation>カラー管理</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsSettings_Title</source>
        <translation>カラー設定</translation>
    </message>
    <message>
        <source>Black settings</source>
        <translation>ブラック設定</translation>
    </message>
    <message>
        <source>Monochrome settings</source>
        <translation>モノクロ設定</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_InfoPanel_Text</source>
        <translation>デザインに黒い要素を含む写真や画像がある場合は、写真や画像の領域にコンポジットブラック（YMC パネル）で印刷するカスタムエリアを作成して、印刷結果を調整・最適化することをお勧めします（「詳細設定」で利用できます）。</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_WarningPanel_Text%1</source>
        <translation>カラー構成の最新機能を利用するには、ファームウェアバージョン 4.0.6.12 以降が必要です。
ファームウェアを更新するには、%1をクリックしてください。</translation>
    </message>
    <message>
        <source>GEN_here</source>
        <translation>こちら</translation>
    </message>
</context>
<context>
    <name>GraphicalProcessing</name>
    <message>
        <source>Enable automatic card preloading</source>
        <translation>カードの自動プリロードを有効にする</translation>
    </message>
    <message>
        <source>Print speed optimization</source>
        <translation>印刷速度の最適化</translation>
    </message>
    <message>
        <source>Printing mode</source>
        <translation>印刷モード</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>高速</translation>
    </message>
    <message>
        <source>Optimises card production flow:
- Standard: Good balance between printing time and quality (default setting).
- Fast: Reduced and optimised printing time, but potential impact on printing quality.</source>
        <translation>カードの生産フローを最適化します：
- 標準：印刷時間と品質のバランスが取れた設定です（既定の設定）。
- 高速：印刷時間を短縮・最適化しますが、印刷品質に影響する可能性があります。</translation>
    </message>
    <message>
        <source>Card pre-loading</source>
        <translation>カードのプリロード</translation>
    </message>
    <message>
        <source>Optimises printing time by pre-loading cards in the printer once the previous one is printed.</source>
        <translation>前のカードの印刷が終わった時点で次のカードをプリンターにプリロードすることで、印刷時間を最適化します。</translation>
    </message>
    <message>
        <source>Monochrome print speed</source>
        <translation>モノクロ印刷速度</translation>
    </message>
    <message>
        <source>Optimises printing time by adjusting print speed (monochrome ribbons only).</source>
        <translation>印刷速度を調整して印刷時間を最適化します（モノクロリボンのみ）。</translation>
    </message>
</context>
<context>
    <name>HelpCentralWidget</name>
    <message>
        <source>Lamination module</source>
        <translation>ラミネートモジュール</translation>
    </message>
    <message>
        <source>Documentation and videos</source>
        <translation>ドキュメントとビデオ</translation>
    </message>
    <message>
        <source>Product informations</source>
        <translation>製品情報</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>プリンター</translation>
    </message>
    <message>
        <source>Software versions</source>
        <translation>ソフトウェアのバージョン</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>お問い合わせ</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>メンテナンス</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>クリーニング</translation>
    </message>
    <message>
        <source>Print head replacement</source>
        <translation>プリントヘッドの交換</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTestsTitle</source>
        <translation>プリンターのテスト</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTestsTitle</source>
        <translation>印刷テスト</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTestsTitle</source>
        <translation>エンコードテスト</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiagTitle</source>
        <translation>サポートと診断</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterComTitle</source>
        <translation>プリンターとの通信</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterStatusTitle</source>
        <translation>プリンターのステータス</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTestsTitle</source>
        <translation>機械テスト</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettingsTitle</source>
        <translation>オフセット調整</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewerTitle</source>
        <translation>PRN ファイルのプレビュー</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>イベントログ</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_AdvancedToolsToggleLbl</source>
        <translation>高度なサポートツールを表示</translation>
    </message>
</context>
<context>
    <name>HomePageCentralWidget</name>
    <message>
        <source>Next cleaning in</source>
        <translation>次回のクリーニングまで</translation>
    </message>
    <message>
        <source>Total cards printed:</source>
        <translation>印刷済みカードの総数：</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 枚</translation>
    </message>
    <message>
        <source>Lamination module</source>
        <translation>ラミネートモジュール</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>リボン</translation>
    </message>
    <message>
        <source>Rewrite configuration enabled</source>
        <translation>リライト構成が有効</translation>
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
    <name>LaminationFilmWidget</name>
    <message>
        <source>Film %1</source>
        <translation>フィルム %1</translation>
    </message>
</context>
<context>
    <name>MessageWidget</name>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>NoTransferPage</name>
    <message>
        <source>Front</source>
        <translation>表面</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>裏面</translation>
    </message>
</context>
<context>
    <name>NuvCustomAreasWidget</name>
    <message>
        <source>Select card background</source>
        <translation>カードの背景を選択</translation>
    </message>
    <message>
        <source>Images (*.bmp *.png *.jpg *.jpeg)</source>
        <translation>画像 (*.bmp *.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_CreateAreaBtn</source>
        <translation>エリアを作成</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_CreateTextAreaBtn</source>
        <translation>テキストエリアを作成</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_DeleteAreasBtn</source>
        <translation>エリアを削除</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_OrientationBtn</source>
        <translation>カードを回転</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_ShowTemplateBtn</source>
        <translation>テンプレートを表示</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_RemoveTemplateBtn</source>
        <translation>テンプレートを削除</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_GridToggle</source>
        <translation>グリッドを表示</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateKAreaBtn</source>
        <translation>カスタムエリアを作成（K）</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateYMCAreaBtn</source>
        <translation>カスタムエリアを作成（YMC）</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateKArea_Tooltip</source>
        <translation>カード上に描いた領域は真の黒（K パネル）で印刷されます。</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateYMCArea_Tooltip</source>
        <translation>カード上に描いた領域はコンポジットブラック（YMC パネル）で印刷されます。</translation>
    </message>
</context>
<context>
    <name>NuvProgressWidget</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>OffsetSettingsWidget</name>
    <message>
        <source>Processing in progress, please wait.</source>
        <translation>処理中です。しばらくお待ちください。</translation>
    </message>
    <message>
        <source>Printing in progress, please wait.</source>
        <translation>印刷中です。しばらくお待ちください。</translation>
    </message>
    <message>
        <source>Print start position (X):</source>
        <translation>印刷開始位置（X）：</translation>
    </message>
    <message>
        <source>Number of horizontal lines (Nl):</source>
        <translation>水平ライン数（Nl）：</translation>
    </message>
    <message>
        <source>Print start position (Y):</source>
        <translation>印刷開始位置（Y）：</translation>
    </message>
    <message>
        <source>Number of vertical lines (Nw):</source>
        <translation>垂直ライン数（Nw）：</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_NewValuesBtn</source>
        <translation>新しい値を設定</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_TestCardBtn</source>
        <translation>テストカードを印刷</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_RestorePreviousValuesBtn</source>
        <translation>以前の値に戻す</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_RestoreFactoryValuesBtn</source>
        <translation>工場出荷時の値に戻す</translation>
    </message>
</context>
<context>
    <name>OverlayPage</name>
    <message>
        <source>Front</source>
        <translation>表面</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>裏面</translation>
    </message>
    <message>
        <source>The current configuration does not allow a complete protection of the card.</source>
        <translation>現在の構成では、カードを完全に保護できません。</translation>
    </message>
    <message>
        <source>The current configuration does not allow a complete protection of the card.
The use of a lamination module is recommended in order to protect the card and prevent any possible damage.</source>
        <translation>現在の構成では、カードを完全に保護できません。
カードを保護して損傷を防ぐため、ラミネートモジュールの使用をお勧めします。</translation>
    </message>
</context>
<context>
    <name>PrintHeadReplacement</name>
    <message>
        <source>To replace the print head, please follow and complete the following steps:</source>
        <translation>プリントヘッドを交換するには、次の手順をすべて実行してください：</translation>
    </message>
    <message>
        <source>1. Disconnect the printer from the mains.</source>
        <translation>1. プリンターを電源コンセントから外します。</translation>
    </message>
    <message>
        <source>2. Note the serial number of the new printhead (number starting with 3 digits such as "123-XXXXX")</source>
        <translation>2. 新しいプリントヘッドのシリアル番号を控えます（「123-XXXXX」のように 3 桁の数字で始まる番号）。</translation>
    </message>
    <message>
        <source>3. Proceed to the change of the print head%1.</source>
        <translation>3. プリントヘッドを交換します%1。</translation>
    </message>
    <message>
        <source> (it is recommended to contact your reseller to perform this operation)</source>
        <translation> （この作業は販売店に依頼することをお勧めします）</translation>
    </message>
    <message>
        <source>4. Turn the printer back on.</source>
        <translation>4. プリンターの電源を再び入れます。</translation>
    </message>
    <message>
        <source>5. Enter the print head serial number and click on "Validate" option.</source>
        <translation>5. プリントヘッドのシリアル番号を入力し、「確定」をクリックします。</translation>
    </message>
    <message>
        <source>Enter serial number</source>
        <translation>シリアル番号を入力</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>6. Please clean your printer:</source>
        <translation>6. プリンターをクリーニングしてください：</translation>
    </message>
    <message>
        <source>Start a regular cleaning</source>
        <translation>定期クリーニングを開始</translation>
    </message>
    <message>
        <source>Start an advanced cleaning</source>
        <translation>高度なクリーニングを開始</translation>
    </message>
    <message>
        <source>Warning: in order to maintain the warranty of the print head, a cleaning of the printer is mandatory.</source>
        <translation>注意：プリントヘッドの保証を維持するには、プリンターのクリーニングが必須です。</translation>
    </message>
    <message>
        <source>Periodic cleaning may be sufficient, although advanced cleaning is preferred and recommended.</source>
        <translation>定期クリーニングでも十分な場合がありますが、高度なクリーニングを推奨します。</translation>
    </message>
    <message>
        <source>The printer did not store the kit number and has not been restarted. Check the number and click on "Validate" again.</source>
        <translation>プリンターがキット番号を保存せず、再起動もしませんでした。番号を確認して、もう一度「確定」をクリックしてください。</translation>
    </message>
    <message>
        <source>Print head replacement</source>
        <translation>プリントヘッドの交換</translation>
    </message>
</context>
<context>
    <name>PrinterCommandPrompting</name>
    <message>
        <source>Timeout expired</source>
        <translation>タイムアウト</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>応答なし</translation>
    </message>
    <message>
        <source>Printer command</source>
        <translation>プリンターコマンド</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>コマンド：</translation>
    </message>
    <message>
        <source>Execute command</source>
        <translation>コマンドを実行</translation>
    </message>
    <message>
        <source>Response time (seconds)</source>
        <translation>応答時間（秒）</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>応答：</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterCom_RestartLbl</source>
        <translation>プリンターの再起動</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterCom_RestartBtn</source>
        <translation>再起動</translation>
    </message>
</context>
<context>
    <name>PrinterDetailsWidget</name>
    <message>
        <source>Dual side (flip over module)</source>
        <translation>両面（反転モジュール）</translation>
    </message>
    <message>
        <source>LCD</source>
        <translation>LCD</translation>
    </message>
    <message>
        <source>Ethernet connection mode</source>
        <translation>Ethernet 接続モード</translation>
    </message>
    <message>
        <source>WiFi connection mode</source>
        <translation>Wi-Fi 接続モード</translation>
    </message>
    <message>
        <source>Lamination module</source>
        <translation>ラミネートモジュール</translation>
    </message>
    <message>
        <source>Magnetic encoder</source>
        <translation>磁気エンコーダー</translation>
    </message>
    <message>
        <source>Smart encoder</source>
        <translation>IC カードエンコーダー</translation>
    </message>
    <message>
        <source>Contactless encoder</source>
        <translation>非接触エンコーダー</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>スキャナー</translation>
    </message>
    <message>
        <source>Lisquel</source>
        <translation>Lisquel</translation>
    </message>
    <message>
        <source>Mechanical / Electro mechanical lock</source>
        <translation>機械式／電気機械式ロック</translation>
    </message>
    <message>
        <source>QVL2_Manager_HomePage_PrinterInfo_SoftwareVersion_Lbl</source>
        <translation>ソフトウェアのバージョン：</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SoftwareVersions_MinimalInstallation_Lbl</source>
        <translation>最小インストール</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SoftwareVersions_StandardInstallation_Lbl</source>
        <translation>標準インストール</translation>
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
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
</context>
<context>
    <name>ProfileColorsSettings</name>
    <message>
        <source>Custom profile</source>
        <translation>カスタムプロファイル</translation>
    </message>
    <message>
        <source>Color Profile %1</source>
        <translation>カラープロファイル %1</translation>
    </message>
    <message>
        <source>Color profile</source>
        <translation>カラープロファイル</translation>
    </message>
    <message>
        <source>Do not apply</source>
        <translation>適用しない</translation>
    </message>
    <message>
        <source>Standard profile (%1)</source>
        <translation>標準プロファイル（%1）</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorProfile_AdobeProfileLbl</source>
        <translation>Adobe プロファイル</translation>
    </message>
    <message>
        <source>Load profile</source>
        <translation>プロファイルの読み込み</translation>
    </message>
</context>
<context>
    <name>RefusedWriteNotice</name>
    <message>
        <source>The printer did not accept the new value: the value the printer works with is shown again.</source>
        <translation>プリンターが新しい値を受け付けませんでした。プリンターで使用中の値を再表示しています。</translation>
    </message>
    <message>
        <source>The print queue did not accept the new value: the value the queue keeps is shown again.</source>
        <translation>印刷キューは新しい値を受け付けませんでした。キューが保持している値を再表示します。</translation>
    </message>
    <message>
        <source>The printer's settings files did not take the new value: the value they keep is shown again.</source>
        <translation>プリンターの設定ファイルは新しい値を受け付けませんでした。設定ファイルが保持している値を再表示します。</translation>
    </message>
</context>
<context>
    <name>RestartPrinterControlWidget</name>
    <message>
        <source>Printer cleaning and print head warranty</source>
        <translation>プリンターのクリーニングとプリントヘッドの保証</translation>
    </message>
    <message>
        <source>In order to maintain the print head warranty, cleaning of the printer is mandatory (periodic cleaning may be sufficient, although advanced cleaning is recommended).</source>
        <translation>プリントヘッドの保証を維持するには、プリンターのクリーニングが必須です（定期クリーニングでも十分な場合がありますが、高度なクリーニングを推奨します）。</translation>
    </message>
    <message>
        <source>An automatic restart of the printer will be performed.</source>
        <translation>プリンターが自動的に再起動されます。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>RetransferFilmWidget</name>
    <message>
        <source>Retransfer</source>
        <translation>再転写</translation>
    </message>
</context>
<context>
    <name>RetransfertPage</name>
    <message>
        <source>Front</source>
        <translation>表面</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>裏面</translation>
    </message>
    <message>
        <source>The retransfer temperature value currently defined may reduce the life of the heating roller.
It is recommended not to exceed the value of 12 to extend the life of the heating roller.</source>
        <translation>現在設定されている再転写温度の値は、ヒートローラーの寿命を縮める可能性があります。
ヒートローラーの寿命を延ばすため、12 を超えない値にすることをお勧めします。</translation>
    </message>
</context>
<context>
    <name>RewritableCardsOptions</name>
    <message>
        <source>Printing mode</source>
        <translation>印刷モード</translation>
    </message>
    <message>
        <source>Card type</source>
        <translation>カードの種類</translation>
    </message>
    <message>
        <source>Options for rewritable cards</source>
        <translation>リライトカードのオプション</translation>
    </message>
    <message>
        <source>D2T2 printing</source>
        <translation>D2T2 印刷</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>リライト</translation>
    </message>
    <message>
        <source>Nuvara rewritable cards (C7342 - Black)</source>
        <translation>Nuvara リライトカード（C7342 - ブラック）</translation>
    </message>
    <message>
        <source>Nuvara rewritable cards (C7341 - Blue)</source>
        <translation>Nuvara リライトカード（C7341 - ブルー）</translation>
    </message>
    <message>
        <source>Custom rewritable cards (Front)</source>
        <translation>カスタムリライトカード（表面）</translation>
    </message>
    <message>
        <source>Custom rewritable cards (Front &amp; Back)</source>
        <translation>カスタムリライトカード（表面と裏面）</translation>
    </message>
</context>
<context>
    <name>RewritePage</name>
    <message>
        <source>Front</source>
        <translation>表面</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>裏面</translation>
    </message>
    <message>
        <source>Differentiate the settings per side (Front / Back)</source>
        <translation>面ごとに設定を変える（表面／裏面）</translation>
    </message>
</context>
<context>
    <name>RibbonCheckWidget</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Printer configuration incompatible with the requested printing mode!</source>
        <translation>プリンターの構成が、要求された印刷モードと互換性がありません！</translation>
    </message>
    <message>
        <source>To activate the "D2T2" printing mode, you must insert a ribbon in the printer and insert standard cards (non-rewritable) in the printer feeder. Please check that these conditions are met and try again.</source>
        <translation>「D2T2」印刷モードを有効にするには、プリンターにリボンをセットし、プリンターのフィーダーに標準カード（リライト以外）をセットする必要があります。これらの条件を満たしていることを確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>To activate the "Rewrite" printing mode, you must remove the ribbon from the printer and insert rewritable cards in the printer feeder. Please check that these conditions are met and try again.</source>
        <translation>「リライト」印刷モードを有効にするには、プリンターからリボンを取り外し、プリンターのフィーダーにリライトカードをセットする必要があります。これらの条件を満たしていることを確認してから、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>SaveMailTo</name>
    <message>
        <source>Save file</source>
        <translation>ファイルの保存</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>テキストファイル (*.txt)</translation>
    </message>
    <message>
        <source>Save as ...</source>
        <translation>名前を付けて保存...</translation>
    </message>
    <message>
        <source>Send by email</source>
        <translation>メールで送信</translation>
    </message>
</context>
<context>
    <name>ScannerOptions</name>
    <message>
        <source>Please, select a directory for scanned images storage</source>
        <translation>スキャン画像の保存先フォルダーを選択してください</translation>
    </message>
    <message>
        <source>Scanner options</source>
        <translation>スキャナーのオプション</translation>
    </message>
    <message>
        <source>Scanned images repository</source>
        <translation>スキャン画像の保存先</translation>
    </message>
    <message>
        <source>Sides to save</source>
        <translation>保存する面</translation>
    </message>
    <message>
        <source>Front / Back</source>
        <translation>表面／裏面</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>表面</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>裏面</translation>
    </message>
</context>
<context>
    <name>TechnicalCardWidget</name>
    <message>
        <source>Technical test card printing</source>
        <translation>テクニカルテストカードの印刷</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Technical test cards are used to print and check technical information about the printer and printouts (serial number, firmware version, cleaning information, offset, etc.).</source>
        <translation>テクニカルテストカードは、プリンターと印刷物に関する技術情報（シリアル番号、ファームウェアのバージョン、クリーニング情報、オフセットなど）を印刷して確認するためのものです。</translation>
    </message>
    <message>
        <source>The test card was not printed</source>
        <translation>テストカードは印刷されませんでした</translation>
    </message>
    <message>
        <source>The printer did not print the technical test card. Check the printer, then try again.</source>
        <translation>プリンターがテクニカルテストカードを印刷しませんでした。プリンターを確認してから、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>UVEffectWidget</name>
    <message>
        <source>Select an image or bitmap</source>
        <translation>画像またはビットマップを選択</translation>
    </message>
    <message>
        <source>Globe</source>
        <translation>地球儀</translation>
    </message>
    <message>
        <source>Security 1</source>
        <translation>セキュリティ 1</translation>
    </message>
    <message>
        <source>Security 2</source>
        <translation>セキュリティ 2</translation>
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
        <translation>医療</translation>
    </message>
    <message>
        <source>Custom image</source>
        <translation>カスタム画像</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>UV effect to apply</source>
        <translation>適用する UV 効果</translation>
    </message>
    <message>
        <source>Algorithm to apply for a better UV effect</source>
        <translation>UV 効果を高めるために適用するアルゴリズム</translation>
    </message>
    <message>
        <source>Apply UV effect to both overlays panels (more intense UV effect)</source>
        <translation>両方のオーバーレイパネルに UV 効果を適用する（UV 効果がより鮮明になります）</translation>
    </message>
    <message>
        <source>Invert image</source>
        <translation>画像の明暗を反転</translation>
    </message>
    <message>
        <source>Apply a 180° rotation to the image</source>
        <translation>画像を 180° 回転する</translation>
    </message>
    <message>
        <source>Spared areas</source>
        <translation>除外エリア</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Magnetic band</source>
        <translation>磁気ストライプ</translation>
    </message>
    <message>
        <source>Smart card (AFNOR)</source>
        <translation>IC カード（AFNOR）</translation>
    </message>
    <message>
        <source>Smart card (ISO)</source>
        <translation>IC カード（ISO）</translation>
    </message>
    <message>
        <source>Custom areas</source>
        <translation>カスタムエリア</translation>
    </message>
</context>
<context>
    <name>UVOptions</name>
    <message>
        <source>Select an image or bitmap</source>
        <translation>画像またはビットマップを選択</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsWidget_Title</source>
        <translation>UV 印刷オプション</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsComboBox_Lbl</source>
        <translation>カードに適用する UV 印刷</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsNoUV</source>
        <translation>UV なし</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptions_CustomTextAreas_Lbl</source>
        <translation>カスタムテキストボックス</translation>
    </message>
    <message>
        <source>QVL2_ImageOptions_InvertImage_Lbl</source>
        <translation>画像の明暗を反転</translation>
    </message>
    <message>
        <source>QVL2_ImageOptions_RotationImage_Lbl</source>
        <translation>画像を 180° 回転する</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsFluo_Lbl</source>
        <translation>蛍光（F）</translation>
    </message>
</context>
<context>
    <name>UvPage</name>
    <message>
        <source>Front</source>
        <translation>表面</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>裏面</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisation_PanelInfo</source>
        <translation>UV 要素をカードのカラー印刷されていない部分に配置しない限り、UV の効果は大幅に低下します。最適な UV 印刷のためには、2 本の再転写フィルムを個別に使用することをお勧めします（1 本を F パネルの印刷専用に使用）。</translation>
    </message>
</context>
<context>
    <name>ParamsWidget</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_RefreshSettings</source>
        <translation>設定を再読み込み（F5）</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettingsBtn</source>
        <translation>設定のインポート</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ExportSettingsBtn</source>
        <translation>設定のエクスポート</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_SyncPrinterSettingsBtn</source>
        <translation>設定をプリンターに同期</translation>
    </message>
</context>
<context>
    <name>SettingsCentralWidget</name>
    <message>
        <source>No transfer areas</source>
        <translation>非転写エリア</translation>
    </message>
    <message>
        <source>Retransfert</source>
        <translation>再転写</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_Tooltip</source>
        <translation>設定の管理</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_GraphicalTestCard_Tooltip</source>
        <translation>グラフィックテストカードを印刷</translation>
    </message>
</context>
<context>
    <name>WarnDialogWidget</name>
    <message>
        <source>This action will reset the printer settings to the default values ​​(factory settings). Do you want to continue?</source>
        <translation>この操作により、%1 の設定（プリンタードライバーの設定、ユーザー設定）が既定値に戻ります。続行しますか？

プリンターがオフラインの場合、設定は一部のみ復元されますのでご注意ください。</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalWarningTitle</source>
        <translation>ソフトウェアのバージョンの相違</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalWarningText</source>
        <translation>インポートするファイルは別のバージョンのソフトウェアで作成されたため、現在の構成が変更される可能性があります。
インポートを続行しますか？</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalConfirmBtn</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalTitle</source>
        <translation>設定をインポートしますか？</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalText</source>
        <translation>この操作により、選択したファイルの内容がインポートされ、プリンタードライバーの設定が更新されます。続行しますか？</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_SyncPrinterSettings_ModalTitle</source>
        <translation>設定をプリンターに同期しますか？</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_SyncPrinterSettings_ModalText</source>
        <translation>現在のドライバー設定をプリンターに同期します。続行しますか？</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_SyncPrinterSettings_ModalConfirmBtn</source>
        <translation>同期</translation>
    </message>
</context>
<context>
    <name>UserPreferencesWidget</name>
    <message>
        <source>QVL2_Manager_Tutorial_Home_StartBtn</source>
        <translation>チュートリアルを開始</translation>
    </message>
</context>
<context>
    <name>ColorPresets</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_Title</source>
        <translation>カスタムカラー構成の作成</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_CfgName</source>
        <translation>構成名</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_CheckName</source>
        <translation>同じ名前の構成がすでに存在します！</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_DeleteModal_Title</source>
        <translation>カラー構成の削除</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModalMax_Title</source>
        <translation>上限数に達しました！</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModalMax_Msg</source>
        <translation>カスタム構成の上限数に達しました（最大 10 個まで）。</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Selection</source>
        <translation>カラー構成を選択</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Help</source>
        <translation>カラー構成のヘルプ</translation>
    </message>
    <message>
        <source>The color configuration was not applied</source>
        <translation>カラー構成は適用されませんでした</translation>
    </message>
    <message>
        <source>The printer did not take the settings of this color configuration: it may be printing, in use by another program or offline. The color configuration it had is shown again; try again once the printer is ready.</source>
        <translation>プリンターがこのカラー構成の設定を受け付けませんでした。印刷中であるか、別のプログラムで使用中であるか、オフラインである可能性があります。以前のカラー構成を再表示しています。プリンターの準備ができてから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The settings of this printer could not be opened: check that its print queue still exists, then try again.</source>
        <translation>このプリンターの設定を開けませんでした。印刷キューが存在することを確認してから、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>AddCustomPresetModal</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_Note%1</source>
        <translation>&lt;b&gt;&lt;font color="#005592"&gt;注&lt;/font&gt;&lt;/b&gt;：カスタム構成は、既定で &lt;i&gt;%1&lt;/i&gt; 構成の設定を引き継ぎます。</translation>
    </message>
</context>
<context>
    <name>DeleteCustomPresetModal</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_DeleteModal_Text%1</source>
        <translation>カラー構成 %1 を削除しますか？</translation>
    </message>
</context>
<context>
    <name>BlackAdjustment</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_BlackThresholdLbl</source>
        <translation>黒い要素を真の黒（K パネル）で印刷するしきい値</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_BlackThreshold_Tooltip</source>
        <translation>画像内のしきい値を超える黒い点は真の黒（K パネル）で印刷され、しきい値未満の黒い点はコンポジットブラック（YMC パネル）で印刷されます。これにより、黒の印刷の深みを調整できます。</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateKAreaBtn</source>
        <translation>カスタムエリアを作成（K）</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateYMCAreaBtn</source>
        <translation>カスタムエリアを作成（YMC）</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_CreateAreaBtn</source>
        <translation>エリアを作成</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_CreateTextAreaBtn</source>
        <translation>テキストエリアを作成</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_DeleteAreasBtn</source>
        <translation>エリアを削除</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_OrientationBtn</source>
        <translation>カードを回転</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_ShowTemplateBtn</source>
        <translation>テンプレートを表示</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_RemoveTemplateBtn</source>
        <translation>テンプレートを削除</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_GridToggle</source>
        <translation>グリッドを表示</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateKArea_Tooltip</source>
        <translation>カード上に描いた領域は真の黒（K パネル）で印刷されます。</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateYMCArea_Tooltip</source>
        <translation>カード上に描いた領域はコンポジットブラック（YMC パネル）で印刷されます。</translation>
    </message>
</context>
<context>
    <name>CleaningWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_Cleaning_AlertCheckbox_Lbl</source>
        <translation>クリーニング警告を表示：</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_Cleaning_AlertCards_Lbl</source>
        <translation>枚ごと</translation>
    </message>
</context>
<context>
    <name>StatusWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterStatus_ConfigurationLbl</source>
        <translation>構成</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterStatus_WarningLbl</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterStatus_ErrorsLbl</source>
        <translation>エラー</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Clear</source>
        <translation>再転写フィルム</translation>
    </message>
    <message>
        <source>Clear not detected</source>
        <translation>再転写フィルムが検出されません</translation>
    </message>
</context>
<context>
    <name>RetransferFilmProductInfo</name>
    <message>
        <source>Clear</source>
        <translation>再転写フィルム</translation>
    </message>
</context>
<context>
    <name>PrinterProductInfoWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_ProductInfo_Printer_PrinterOptionsTitle</source>
        <translation>プリンターのオプション</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_ProductInfo_Printer_PrinterOptions_LCDWizardBtn</source>
        <translation>キャリブレーションウィザードを開始</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_ProductInfo_Printer_PrinterOptions_MagWizardBtn</source>
        <translation>インストール／キャリブレーションウィザードを開始</translation>
    </message>
</context>
<context>
    <name>TutorialMessageWidget</name>
    <message>
        <source>QVL2_Manager_Tutorial_Home_WelcomeLbl%1%2</source>
        <translation>%1 ドライバーの主な機能を紹介します。ニーズに合わせて %2 カードプリンターと印刷設定を構成できます。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_PrinterStatusLbl%1</source>
        <translation>%1 カードプリンターのステータスをいつでも確認できます</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_RibbonCapacityLbl</source>
        <translation>リボンの残量を確認して、印刷を中断なく続けられます</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_CleaningShortcutLbl</source>
        <translation>このショートカットから、クリーニング作業を支援するステップバイステップのウィザードなど、クリーニングサイクルに関する追加情報を確認できます</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_PrinterInfoShortcutLbl%1</source>
        <translation>%1 カードプリンターの重要な情報と装着済みのオプションをすべて確認できます</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PrinterSettings_MenuTransistionLbl</source>
        <translation>設定メニューの紹介</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PrinterSettings_OverviewLbl</source>
        <translation>ニーズに合わせてカードプリンターと印刷設定を構成するための設定がすべて揃っています。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PrinterSettings_ColorProfileLbl</source>
        <translation>たとえば、カラープロファイルを使用すると、デザインにできるだけ近い印刷結果が得られます</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PrinterSettings_ColorCfgLbl</source>
        <translation>たとえば、カラー構成を使用すると、デザインにできるだけ近い印刷結果が得られます</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Maintenance_MenuTransistionLbl</source>
        <translation>お困りですか？
「サポートとメンテナンス」メニューをご覧ください！</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Maintenance_OverviewLbl%1</source>
        <translation>%1 カードプリンターの使用に役立つ専用コンテンツ、ビデオ、メンテナンスウィザードが用意されています</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PopUpLbl%1</source>
        <translation>最後に、通知（更新、印刷中の警告など）で最新の情報を受け取り、%1 カードプリンターを最大限にご活用ください。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_EndModalLbl%1%2</source>
        <translation>お役に立てば幸いです。

このチュートリアルは、%1 の「ユーザー設定」セクションからいつでも表示できます。

%2 にすばやくアクセスするには、システムトレイのアイコンをクリックしてドライバーのインターフェイスを開くと、すべての機能を利用できます。</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Tutorial_Step1</source>
        <translation>新しいカラー構成が利用可能になりました。ご期待にできるだけ近い色再現を実現し、さまざまな印刷ニーズにお応えします。</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Tutorial_Step2</source>
        <translation>カードに印刷する要素に応じて、より詳細な色再現の要件を満たすカスタム構成を作成することもできます。</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Tutorial_Step3</source>
        <translation>カラー構成の目的や機能に関するご質問は、このリンクからヘルプセクションをご覧ください。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_WelcomeTitle</source>
        <translation>ようこそ！</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_EndModalTitle</source>
        <translation>チュートリアルをご覧いただき、ありがとうございました！</translation>
    </message>
    <message>
        <source>GEN_Start</source>
        <translation>はじめる</translation>
    </message>
    <message>
        <source>GEN_Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>GEN_Complete</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>TutorialWarnMessageWidget</name>
    <message>
        <source>QVL2_Manager_Tutorial_ExitTitle</source>
        <translation>もう終了しますか？</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_ExitLbl%1</source>
        <translation>ご安心ください。このチュートリアルは、%1 の「ユーザー設定」セクションからいつでも表示できます。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_NonOperatingPrinterTitle</source>
        <translation>カードプリンターのステータスを確認してください！</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_NonOperatingPrinterLbl%1</source>
        <translation>チュートリアルを続行するには、%1 カードプリンターがオンラインであること、リボンがセットされていること、フィーダーにカードがセットされていることを確認してください。</translation>
    </message>
    <message>
        <source>GEN_Exit</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>GEN_Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>GEN_Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>GEN_Continue</source>
        <translation>続行</translation>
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
        <translation>リライトカードの消去</translation>
    </message>
    <message>
        <source>Erase rewritable cards.</source>
        <translation>リライトカードを消去します。</translation>
    </message>
    <message>
        <source>Laminate only</source>
        <translation>ラミネートのみ</translation>
    </message>
    <message>
        <source>Laminate cards without printing them.</source>
        <translation>カードを印刷せずにラミネートします。</translation>
    </message>
    <message>
        <source>Scan only</source>
        <translation>スキャンのみ</translation>
    </message>
    <message>
        <source>Scan cards without printing them.</source>
        <translation>カードを印刷せずにスキャンします。</translation>
    </message>
    <message>
        <source>Holographic printing</source>
        <translation>ホログラム印刷</translation>
    </message>
    <message>
        <source>Print the holographic patterns of a holographic ribbon.</source>
        <translation>ホログラムリボンのホログラムパターンを印刷します。</translation>
    </message>
</context>
<context>
    <name>GraphicalCardWidget</name>
    <message>
        <source>Choice of template to print</source>
        <translation>印刷するテンプレートの選択</translation>
    </message>
    <message>
        <source>Please select a card template to print:</source>
        <translation>印刷するカードテンプレートを選択してください：</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>The test card was not printed</source>
        <translation>テストカードは印刷されませんでした</translation>
    </message>
    <message>
        <source>The printer's queue did not take the test card. Check that the printer is connected, then try again.</source>
        <translation>プリンターのキューがテストカードを受け付けませんでした。プリンターが接続されていることを確認してから、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionInfo</name>
    <message>
        <source>QVL2_Manager_Maintenance_SoftwareVersions_MinimalInstallation_Lbl</source>
        <translation>最小インストール</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SoftwareVersions_StandardInstallation_Lbl</source>
        <translation>標準インストール</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_ProductInfo_SoftwareVersions_LicenseDetails_Lbl</source>
        <translation>ライセンスの詳細</translation>
    </message>
</context>
<context>
    <name>GenericHelpPage</name>
    <message>
        <source>Product informations</source>
        <translation>製品情報</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsPage</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_InformationPanelText</source>
        <translation>テスト中は、モーターとセンサーが起動して音が出ます。これは正常に動作していることを示しています。</translation>
    </message>
</context>
<context>
    <name>OffsetSettingsPage</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_WarningLbl</source>
        <translation>ライン数（NL/NW）を調整する前に、印刷開始位置（X/Y）を調整してください。値が低すぎる／高すぎるとリボン切れの原因になります（1 mm = 11.8 ドット）。</translation>
    </message>
</context>
<context>
    <name>GenericWizardWidget</name>
    <message>
        <source>Exit the wizard</source>
        <translation>ウィザードを終了</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>ExitWizardDialogWidget</name>
    <message>
        <source>Do you really want to leave the wizard?</source>
        <translation>ウィザードを終了しますか？</translation>
    </message>
    <message>
        <source>Please note that if you exit the wizard, you may have to start all the steps from the beginning. It is recommended that you complete the wizard before exiting.</source>
        <translation>ウィザードを終了すると、すべての手順を最初からやり直す必要がある場合があります。終了する前にウィザードを完了することをお勧めします。</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Continue the wizard</source>
        <translation>ウィザードを続行</translation>
    </message>
</context>
<context>
    <name>ImageModal</name>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateWizard</name>
    <message>
        <source>Printer firmware update wizard</source>
        <translation>プリンターファームウェア更新ウィザード</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to update the printer firmware</source>
        <translation>このウィザードでは、プリンターのファームウェアを更新する手順を順を追って説明します</translation>
    </message>
    <message>
        <source>LCD firmware update wizard</source>
        <translation>LCD ファームウェア更新ウィザード</translation>
    </message>
    <message>
        <source>LCD graphical resources update wizard</source>
        <translation>LCD グラフィックリソース更新ウィザード</translation>
    </message>
    <message>
        <source>Lamination module firmware update wizard</source>
        <translation>ラミネートモジュールファームウェア更新ウィザード</translation>
    </message>
</context>
<context>
    <name>PreparePrinter</name>
    <message>
        <source>Preparing the printer</source>
        <translation>プリンターの準備</translation>
    </message>
    <message>
        <source>Make sure that the printer is switched on before starting this wizard.</source>
        <translation>このウィザードを開始する前に、プリンターの電源が入っていることを確認してください。</translation>
    </message>
    <message>
        <source>Do not disconnect the USB or power cable from the printer during the operation</source>
        <translation>操作中は、プリンターから USB ケーブルや電源ケーブルを外さないでください</translation>
    </message>
</context>
<context>
    <name>PrepareLaminator</name>
    <message>
        <source>Preparing the lamination module</source>
        <translation>ラミネートモジュールの準備</translation>
    </message>
    <message>
        <source>Make sure that the printer and lamination module(s) are switched on.</source>
        <translation>プリンターとラミネートモジュールの電源が入っていることを確認してください。</translation>
    </message>
    <message>
        <source>Do not disconnect the power cable from the printer and lamination module(s) during the update.</source>
        <translation>更新中は、プリンターとラミネートモジュールから電源ケーブルを外さないでください。</translation>
    </message>
</context>
<context>
    <name>UpdateFirmware</name>
    <message>
        <source>Update firmware</source>
        <translation>ファームウェアの更新</translation>
    </message>
    <message>
        <source>1.a If you already have the latest version, you can skip this step, otherwise you can download it from </source>
        <translation>1.a 最新バージョンをすでにお持ちの場合は、この手順を省略できます。お持ちでない場合は、次のリンクからダウンロードできます： </translation>
    </message>
    <message>
        <source>here</source>
        <translation>こちら</translation>
    </message>
    <message>
        <source>1.b Once the download is finished, please unzip the file.</source>
        <translation>1.b ダウンロードが完了したら、ファイルを解凍してください。</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>This operation may take several minutes. Once completed, the printer will automatically restart.</source>
        <translation>この操作には数分かかる場合があります。完了すると、プリンターは自動的に再起動します。</translation>
    </message>
    <message>
        <source>Click on 'Finish' to close this wizard.</source>
        <translation>「完了」をクリックして、このウィザードを閉じてください。</translation>
    </message>
    <message>
        <source>Current firmware version:</source>
        <translation>現在のファームウェアのバージョン：</translation>
    </message>
    <message>
        <source>The firmware version to be updated must be more recent than the current version</source>
        <translation>更新するファームウェアのバージョンは、現在のバージョンより新しい必要があります</translation>
    </message>
    <message>
        <source>The selected firmware file has a version older than the current version</source>
        <translation>選択したファームウェアファイルのバージョンは、現在のバージョンより古いです</translation>
    </message>
    <message>
        <source>The selected firmware file is incompatible with the printer</source>
        <translation>選択したファームウェアファイルは、このプリンターと互換性がありません</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file int the target directory (.firm).</source>
        <translation>「参照」をクリックして、対象フォルダー内のファームウェアファイル（.firm）を選択してください。</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file int the target directory (.lcdfirm).</source>
        <translation>「参照」をクリックして、対象フォルダー内のファームウェアファイル（.lcdfirm）を選択してください。</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file int the target directory (.lcdbmp).</source>
        <translation>「参照」をクリックして、対象フォルダー内のファームウェアファイル（.lcdbmp）を選択してください。</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file int the target directory (.lamfirm).</source>
        <translation>「参照」をクリックして、対象フォルダー内のファームウェアファイル（.lamfirm）を選択してください。</translation>
    </message>
    <message>
        <source>Printer firmware succefully updated</source>
        <translation>プリンターのファームウェアが正常に更新されました</translation>
    </message>
    <message>
        <source>LCD firmware succefully updated</source>
        <translation>LCD ファームウェアが正常に更新されました</translation>
    </message>
    <message>
        <source>Lamination module(s) firmware succefully updated</source>
        <translation>ラミネートモジュールのファームウェアが正常に更新されました</translation>
    </message>
</context>
<context>
    <name>ScanFwUpdateWizard</name>
    <message>
        <source>Scanner firmware update wizard</source>
        <translation>スキャナーファームウェア更新ウィザード</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to update the scanner firmware</source>
        <translation>このウィザードでは、スキャナーのファームウェアを更新する手順を順を追って説明します</translation>
    </message>
</context>
<context>
    <name>ScanFwUpdateStep</name>
    <message>
        <source>Update firmware</source>
        <translation>ファームウェアの更新</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file in the target directory (*.%1).</source>
        <translation>「参照」をクリックして、対象フォルダー内のファームウェアファイル（*.%1）を選択してください。</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>This operation may take several minutes.</source>
        <translation>この操作には数分かかる場合があります。</translation>
    </message>
    <message>
        <source>Scanner firmware successfully updated</source>
        <translation>スキャナーのファームウェアが正常に更新されました</translation>
    </message>
    <message>
        <source>Click 'Finish' to close this wizard</source>
        <translation>「完了」をクリックして、このウィザードを閉じてください</translation>
    </message>
    <message>
        <source>Your current version: </source>
        <translation>現在のバージョン： </translation>
    </message>
    <message>
        <source>Firmware files (*.%1)</source>
        <translation>ファームウェアファイル (*.%1)</translation>
    </message>
</context>
<context>
    <name>LCDCalibrationWizard</name>
    <message>
        <source>Welcome to the LCD calibration wizard</source>
        <translation>LCD キャリブレーションウィザードへようこそ</translation>
    </message>
</context>
<context>
    <name>LCDCalibFinishStep</name>
    <message>
        <source>Finish</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Please proceed with calibration on the LCD screen</source>
        <translation>LCD 画面でキャリブレーションを実行してください</translation>
    </message>
</context>
<context>
    <name>MagneticEncodInstall</name>
    <message>
        <source>Magnetic encoding module installation wizard</source>
        <translation>磁気エンコードモジュールウィザード</translation>
    </message>
</context>
<context>
    <name>OperationTypeSelection</name>
    <message>
        <source>Operation type</source>
        <translation>操作の種類</translation>
    </message>
    <message>
        <source>Please select the type of operation to be performed</source>
        <translation>実行する操作の種類を選択してください</translation>
    </message>
    <message>
        <source>Installation of a magnetic encoding module</source>
        <translation>磁気エンコードモジュールの取り付け</translation>
    </message>
    <message>
        <source>Calibration of a magnetic encoding module</source>
        <translation>磁気エンコードモジュールのキャリブレーション</translation>
    </message>
</context>
<context>
    <name>PreparePrinterOff</name>
    <message>
        <source>Preparing the printer</source>
        <translation>プリンターの準備</translation>
    </message>
    <message>
        <source>Make sure the printer is switched off then unplug the power cable</source>
        <translation>プリンターの電源が切れていることを確認してから、電源ケーブルを抜いてください</translation>
    </message>
    <message>
        <source>Before performing this wizard, please make sure that you have the magnetic station installation kit (including the magnetic encoder module, the flywheel and the magnetic module adjustment card) as well as a screwdriver to screw in the magnetic encoder module.</source>
        <translation>このウィザードを実行する前に、磁気ステーション取り付けキット（磁気エンコーダーモジュール、フライホイール、磁気モジュール調整カードを含む）と、磁気エンコーダーモジュールをねじ止めするためのドライバーがあることを確認してください。</translation>
    </message>
</context>
<context>
    <name>MagEncoderInstalation</name>
    <message>
        <source>Installation of the encoder</source>
        <translation>エンコーダーの取り付け</translation>
    </message>
    <message>
        <source>Open the feeder, then press the slot to open the printer side panel.</source>
        <translation>フィーダーを開き、スロットを押してプリンターのサイドパネルを開きます。</translation>
    </message>
    <message>
        <source>Remove the 2 gears in front of the magnetic station.</source>
        <translation>磁気ステーションの前にある 2 つのギアを取り外します。</translation>
    </message>
    <message>
        <source>Insert the encoder and screw it to the frame.</source>
        <translation>エンコーダーを差し込み、フレームにねじ止めします。</translation>
    </message>
    <message>
        <source>Open the printer cover and remove the ribbon.</source>
        <translation>プリンターのカバーを開き、リボンを取り外します。</translation>
    </message>
    <message>
        <source>Open the printer cover.</source>
        <translation>プリンターのカバーを開きます。</translation>
    </message>
    <message>
        <source>Open the side panel of the printer.
Insert the encoder and screw it to the frame.
Replace the side panel.</source>
        <translation>プリンターのサイドパネルを開きます。
エンコーダーを差し込み、フレームにねじ止めします。
サイドパネルを元に戻します。</translation>
    </message>
</context>
<context>
    <name>FlywheelInstalation</name>
    <message>
        <source>Installation of the flywheel</source>
        <translation>フライホイールの取り付け</translation>
    </message>
    <message>
        <source>Insert the 2 gears in front of the magnetic station.</source>
        <translation>磁気ステーションの前に 2 つのギアを取り付けます。</translation>
    </message>
    <message>
        <source>Remove the paper protector from the wheel and install it on the smallest of the 2 gears, then close the printer side panel.</source>
        <translation>ホイールの保護紙をはがして 2 つのギアのうち小さい方に取り付け、プリンターのサイドパネルを閉じます。</translation>
    </message>
    <message>
        <source>1. Open the left side panel of the printer.</source>
        <translation>1. プリンターの左サイドパネルを開きます。</translation>
    </message>
    <message>
        <source>2. Remove the paper protector from the wheel.</source>
        <translation>2. ホイールの保護紙をはがします。</translation>
    </message>
    <message>
        <source>3. Put it in place ensuring good adhesion to the gear train.</source>
        <translation>3. ギア列にしっかり密着するように取り付けます。</translation>
    </message>
    <message>
        <source>4. Close the side panel of the printer.</source>
        <translation>4. プリンターのサイドパネルを閉じます。</translation>
    </message>
</context>
<context>
    <name>ConnectPrinter</name>
    <message>
        <source>Connecting the printer</source>
        <translation>プリンターの接続</translation>
    </message>
    <message>
        <source>Plug in the main cables. The printer restarts.</source>
        <translation>電源ケーブルを接続します。プリンターが再起動します。</translation>
    </message>
    <message>
        <source>Replace the ribbon.</source>
        <translation>リボンを元に戻します。</translation>
    </message>
</context>
<context>
    <name>RemoveCards</name>
    <message>
        <source>Removing the cards</source>
        <translation>カードの取り出し</translation>
    </message>
    <message>
        <source>1. Check that yout printer is ready.</source>
        <translation>1. プリンターの準備ができていることを確認します。</translation>
    </message>
    <message>
        <source>2. Remove all cards from the feeder.</source>
        <translation>2. フィーダーからカードをすべて取り出します。</translation>
    </message>
</context>
<context>
    <name>AdjustingMagEncoder</name>
    <message>
        <source>Adjusting magnetic encoder</source>
        <translation>磁気エンコーダーの調整</translation>
    </message>
    <message>
        <source>1. Retrieve the magnetic adjustment card supplied with the encoder.</source>
        <translation>1. エンコーダーに付属の磁気調整カードを用意します。</translation>
    </message>
    <message>
        <source>2. Place it in the manual feeder, paying attention to the direction of insertion of the card.</source>
        <translation>2. カードの挿入方向に注意して、手差しフィーダーにセットします。</translation>
    </message>
    <message>
        <source>2. Place it in the feeder, paying attention to the direction of insertion of the card.</source>
        <translation>2. カードの挿入方向に注意して、フィーダーにセットします。</translation>
    </message>
    <message>
        <source>The encoder is correctly installed.</source>
        <translation>エンコーダーは正しく取り付けられています。</translation>
    </message>
    <message>
        <source>Remove the ribbon from the printer and close the cover</source>
        <translation>プリンターからリボンを取り外し、カバーを閉じます</translation>
    </message>
</context>
<context>
    <name>AdvancedCleaningWizard</name>
    <message>
        <source>Advanced cleaning</source>
        <translation>高度なクリーニング</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to perform an advanced cleaning of the printer</source>
        <translation>このウィザードでは、プリンターの高度なクリーニングを実行する手順を順を追って説明します</translation>
    </message>
</context>
<context>
    <name>RegularCleaningWizard</name>
    <message>
        <source>Regular Cleaning</source>
        <translation>定期クリーニング</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to perform a regular cleaning of the printer</source>
        <translation>このウィザードでは、プリンターの定期クリーニングを実行する手順を順を追って説明します</translation>
    </message>
</context>
<context>
    <name>PreRequestes</name>
    <message>
        <source>Prerequisites</source>
        <translation>事前準備</translation>
    </message>
    <message>
        <source>Please prepare either a pen provided by Nuvara</source>
        <translation>Nuvara 製のクリーニングペンを用意してください</translation>
    </message>
    <message>
        <source>Or a swab provided by Nuvara</source>
        <translation>または、Nuvara 製の綿棒を用意してください</translation>
    </message>
    <message>
        <source>Take the Nuvara Kelvaro 'T' shaped cleaning card</source>
        <translation>Nuvara Kelvaro の T 字型クリーニングカードを用意します</translation>
    </message>
    <message>
        <source>Get the Nuvara Kelvaro adhesive cleaning card.</source>
        <translation>Nuvara Kelvaro の粘着クリーニングカードを用意します。</translation>
    </message>
    <message>
        <source>Regular cleaning is a guarantee for optimal printing quality and protects the warranty of the printer.
Make sure you always use Nuvara Kelvaro cleaning materials.</source>
        <translation>定期クリーニングにより最適な印刷品質が保たれ、プリンターの保証も維持されます。
必ず Nuvara Kelvaro のクリーニング用品を使用してください。</translation>
    </message>
    <message>
        <source>Advanced cleaning is required to fully clean all transport rollers.
Make sure you always use Nuvara Kelvaro cleaning materials.</source>
        <translation>すべての搬送ローラーを完全にクリーニングするには、高度なクリーニングが必要です。
必ず Nuvara Kelvaro のクリーニング用品を使用してください。</translation>
    </message>
</context>
<context>
    <name>PrepareForCleaning</name>
    <message>
        <source>Preparing printer for cleaning</source>
        <translation>クリーニングのためのプリンターの準備</translation>
    </message>
    <message>
        <source>Remove all cards from the feeder</source>
        <translation>フィーダーからカードをすべて取り出します</translation>
    </message>
    <message>
        <source>Remove the ribbon from the printer and close the cover</source>
        <translation>プリンターからリボンを取り外し、カバーを閉じます</translation>
    </message>
    <message>
        <source>Adjust the card thickness gauge to the maximum position</source>
        <translation>カード厚ゲージを最大の位置に調整します</translation>
    </message>
</context>
<context>
    <name>TShapedCardCleaning</name>
    <message>
        <source>'T'-shaped cleaning card</source>
        <translation>T 字型クリーニングカード</translation>
    </message>
    <message>
        <source>Take the Nuvara Kelvaro 'T' shaped cleaning card</source>
        <translation>Nuvara Kelvaro の T 字型クリーニングカードを用意します</translation>
    </message>
    <message>
        <source>Insert the card as indicated and the cleaning will start automatically</source>
        <translation>図のようにカードを挿入すると、クリーニングが自動的に開始されます</translation>
    </message>
    <message>
        <source>The first stage of the advanced cleaning process has been successfully completed.</source>
        <translation>高度なクリーニングの第 1 段階が正常に完了しました。</translation>
    </message>
    <message>
        <source>Remove the 'T' shaped card from the printer and click on 'Next'.</source>
        <translation>プリンターから T 字型カードを取り出し、「次へ」をクリックしてください。</translation>
    </message>
</context>
<context>
    <name>AdhesiveCardCleaning</name>
    <message>
        <source>Adhesive cleaning card</source>
        <translation>粘着クリーニングカード</translation>
    </message>
    <message>
        <source>Do not use a pre-impregnated card.</source>
        <translation>あらかじめ洗浄液を含ませたカードは使用しないでください。</translation>
    </message>
    <message>
        <source>Get the Nuvara Kelvaro adhesive cleaning card.</source>
        <translation>Nuvara Kelvaro の粘着クリーニングカードを用意します。</translation>
    </message>
    <message>
        <source>Remove the protective film from the adhesive surface of the card.</source>
        <translation>カードの粘着面から保護フィルムをはがします。</translation>
    </message>
    <message>
        <source>Click on "Next" then insert the card into the printer's front slot insertion to start cleaning automatically.</source>
        <translation>「次へ」をクリックしてから、プリンター前面の挿入口にカードを挿入すると、クリーニングが自動的に開始されます。</translation>
    </message>
    <message>
        <source>Insert the card and the cleaning will start automatically.</source>
        <translation>カードを挿入すると、クリーニングが自動的に開始されます。</translation>
    </message>
    <message>
        <source>Remove the adhesive card from the printer.</source>
        <translation>プリンターから粘着カードを取り出します。</translation>
    </message>
</context>
<context>
    <name>PrintHeadCleaning</name>
    <message>
        <source>Print head cleaning</source>
        <translation>プリントヘッドのクリーニング</translation>
    </message>
    <message>
        <source>1. Open the printer cover.</source>
        <translation>1. プリンターのカバーを開きます。</translation>
    </message>
    <message>
        <source>2. Take the cleaning pen supplied by Nuvara and remove the cap, or take a swab supplied by Nuvara.</source>
        <translation>2. Nuvara 製のクリーニングペンを用意してキャップを外すか、Nuvara 製の綿棒を用意します。</translation>
    </message>
    <message>
        <source>3. Lift the printhead cover.</source>
        <translation>3. プリントヘッドのカバーを持ち上げます。</translation>
    </message>
    <message>
        <source>4. Lightly rub the pen or swab from left to right over the print head for a few seconds.</source>
        <translation>4. ペンまたは綿棒で、プリントヘッドを左から右へ数秒間軽くこすります。</translation>
    </message>
    <message>
        <source>5. Replace the cap on the pen or store the swab.</source>
        <translation>5. ペンにキャップを戻すか、綿棒を保管します。</translation>
    </message>
</context>
<context>
    <name>AdvanceCleaningFinish</name>
    <message>
        <source>Cleaning process end</source>
        <translation>クリーニングの終了</translation>
    </message>
    <message>
        <source>Insert the ribbon.</source>
        <translation>リボンをセットします。</translation>
    </message>
    <message>
        <source>Close the printer cover.</source>
        <translation>プリンターのカバーを閉じます。</translation>
    </message>
    <message>
        <source>Adjust the gauge according the thickness of your cards.</source>
        <translation>お使いのカードの厚さに合わせてゲージを調整します。</translation>
    </message>
    <message>
        <source>Insert cards in the feeder.</source>
        <translation>フィーダーにカードをセットします。</translation>
    </message>
</context>
<context>
    <name>LaminationCleaningWizard</name>
    <message>
        <source>Lamination module(s) cleaning wizard</source>
        <translation>ラミネートモジュールのクリーニングウィザード</translation>
    </message>
</context>
<context>
    <name>PreRequestesLamCleaning</name>
    <message>
        <source>Prerequisites</source>
        <translation>事前準備</translation>
    </message>
    <message>
        <source>Make sure you have Nuvara cleaning adhesive cards for the lamination module.</source>
        <translation>ラミネートモジュール用の Nuvara 粘着クリーニングカードがあることを確認してください。</translation>
    </message>
    <message>
        <source>Cleaning laminations modules ensures lamination quality.</source>
        <translation>ラミネートモジュールをクリーニングすることで、ラミネートの品質が保たれます。</translation>
    </message>
</context>
<context>
    <name>PrepareLamForCleaning</name>
    <message>
        <source>Preparing the lamination module</source>
        <translation>ラミネートモジュールの準備</translation>
    </message>
    <message>
        <source>Make sure that both the printer and lamination module(s) are switched on</source>
        <translation>プリンターとラミネートモジュールの両方の電源が入っていることを確認してください</translation>
    </message>
    <message>
        <source>Remove the film from the lamination module(s)</source>
        <translation>ラミネートモジュールからフィルムを取り外します</translation>
    </message>
    <message>
        <source>Make sure there are no cards left in the lamination module(s)</source>
        <translation>ラミネートモジュールにカードが残っていないことを確認してください</translation>
    </message>
    <message>
        <source>Close the lamination module(s) door</source>
        <translation>ラミネートモジュールのドアを閉じます</translation>
    </message>
    <message>
        <source>If you have two lamination modules, this wizard will clean both modules during the same cleaning cycle.</source>
        <translation>ラミネートモジュールが 2 台ある場合、このウィザードは同じクリーニングサイクルで両方のモジュールをクリーニングします。</translation>
    </message>
</context>
<context>
    <name>LaminationCleaning</name>
    <message>
        <source>Cleaning phase</source>
        <translation>クリーニング段階</translation>
    </message>
    <message>
        <source>Remove both protective layers from the adhesive lamination cleaninig card</source>
        <translation>ラミネート用粘着クリーニングカードから両面の保護層をはがします</translation>
    </message>
    <message>
        <source>Insert the adhesive card in the output slots of the lamination module</source>
        <translation>ラミネートモジュールの排出口に粘着カードを挿入します</translation>
    </message>
    <message>
        <source>Cleaning of the lamination module(s) has been successfully completed</source>
        <translation>ラミネートモジュールのクリーニングが正常に完了しました</translation>
    </message>
    <message>
        <source>Do not use a pre-impregnated card.</source>
        <translation>あらかじめ洗浄液を含ませたカードは使用しないでください。</translation>
    </message>
</context>
<context>
    <name>NetworkWizard</name>
    <message>
        <source>Network installation</source>
        <translation>ネットワークへのインストール</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to install your printer on the network</source>
        <translation>このウィザードでは、プリンターをネットワークにインストールする手順を順を追って説明します</translation>
    </message>
</context>
<context>
    <name>InstallationType</name>
    <message>
        <source>Installation type</source>
        <translation>インストールの種類</translation>
    </message>
    <message>
        <source>Select the type of installation you want:</source>
        <translation>インストールの種類を選択してください：</translation>
    </message>
    <message>
        <source>KVD2_Manager_Wizard_Network_InstallationType_EthernetLbl</source>
        <translation>有線 Ethernet ネットワークへのインストール</translation>
    </message>
    <message>
        <source>KVD2_Manager_Wizard_Network_InstallationType_WiFiLbl</source>
        <translation>Wi-Fi ネットワークへのインストール</translation>
    </message>
    <message>
        <source>For all printers.
Note: for wireless printers, Wi-Fi configuration must be carried out beforehand.</source>
        <translation>すべてのプリンター向け。
注：ワイヤレスプリンターの場合は、事前に Wi-Fi の設定を行う必要があります。</translation>
    </message>
    <message>
        <source>Only for printers equipped with a Wi-Fi module:
- Step 1: Configuration of Wi-Fi settings.
- Step 2: Fixed IP or DHCP network installation</source>
        <translation>Wi-Fi モジュールを搭載したプリンターのみ：
- 手順 1：Wi-Fi 設定の構成
- 手順 2：固定 IP または DHCP によるネットワークへのインストール</translation>
    </message>
    <message>
        <source>Network discovery will start. Make sure the printer is not in sleep mode.</source>
        <translation>ネットワーク検出を開始します。プリンターがスリープモードでないことを確認してください。</translation>
    </message>
</context>
<context>
    <name>PrinterSelection</name>
    <message>
        <source>Printer selection</source>
        <translation>プリンターの選択</translation>
    </message>
    <message>
        <source>You have chosen to install your printer in Wi-Fi mode.
Your printer must be connected via the USB port during configuration.</source>
        <translation>Wi-Fi モードでプリンターをインストールすることが選択されました。
設定中は、プリンターを USB ポートで接続しておく必要があります。</translation>
    </message>
    <message>
        <source>Please select the printer:</source>
        <translation>プリンターを選択してください：</translation>
    </message>
    <message>
        <source>No printer selected</source>
        <translation>プリンターが選択されていません</translation>
    </message>
</context>
<context>
    <name>PreparePrinterWiFi</name>
    <message>
        <source>Preparing the printer</source>
        <translation>プリンターの準備</translation>
    </message>
</context>
<context>
    <name>WiFiConfiguration</name>
    <message>
        <source>Wi-Fi configuration selection</source>
        <translation>Wi-Fi 構成の選択</translation>
    </message>
    <message>
        <source>Select the type of Wi-Fi configuration:</source>
        <translation>Wi-Fi 構成の種類を選択してください：</translation>
    </message>
    <message>
        <source>Standard (Recommended)</source>
        <translation>標準（推奨）</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>詳細設定</translation>
    </message>
    <message>
        <source>Select the desired Wi-Fi network from the list below:</source>
        <translation>下の一覧から目的の Wi-Fi ネットワークを選択してください：</translation>
    </message>
    <message>
        <source>No network selected</source>
        <translation>ネットワークが選択されていません</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Ad Hoc</source>
        <translation>アドホック</translation>
    </message>
    <message>
        <source>Access Point</source>
        <translation>アクセスポイント</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>The field is empty</source>
        <translation>フィールドが空です</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>セキュリティ</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>チャネル</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>その他…</translation>
    </message>
    <message>
        <source>Please enter the wireless network security key (type %1):</source>
        <translation>ワイヤレスネットワークのセキュリティキー（種類 %1）を入力してください：</translation>
    </message>
    <message>
        <source>Enter the key:</source>
        <translation>キーを入力：</translation>
    </message>
    <message>
        <source>The field requires between 8 and 63 characters and only ASCII characters</source>
        <translation>このフィールドには、8～63 文字の ASCII 文字のみを入力する必要があります</translation>
    </message>
    <message>
        <source>Confirm the key:</source>
        <translation>キーの確認：</translation>
    </message>
    <message>
        <source>Keys entered don't match</source>
        <translation>入力したキーが一致しません</translation>
    </message>
    <message>
        <source>Passphrase:</source>
        <translation>パスフレーズ：</translation>
    </message>
    <message>
        <source>EAP User (domain/user-name):</source>
        <translation>EAP ユーザー（ドメイン/ユーザー名）：</translation>
    </message>
    <message>
        <source>EAP Password:</source>
        <translation>EAP パスワード：</translation>
    </message>
    <message>
        <source>Please note your printer's serial number: &lt;span style="font-size:8pt;font-weight:600;color:#000000;"&gt;%1&lt;/span&gt; and keep it handy. It will be needed when you come to select the printer in a later step.</source>
        <translation>プリンターのシリアル番号 &lt;span style="font-size:8pt;font-weight:600;color:#000000;"&gt;%1&lt;/span&gt; を控えて、手元に保管してください。後の手順でプリンターを選択する際に必要になります。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>You have selected a non-secure printer to computer network (Ad Hoc).
Do you want to proceed?
Click "Back" and select another network or "Continue".</source>
        <translation>セキュリティで保護されていないプリンター・コンピューター間ネットワーク（アドホック）が選択されました。
続行しますか？
「戻る」をクリックして別のネットワークを選択するか、「続行」をクリックしてください。</translation>
    </message>
    <message>
        <source>No communication with printer</source>
        <translation>プリンターとの通信なし</translation>
    </message>
    <message>
        <source>No printer detected.
Check the connection between the printer and the computer, click "Exit" then run this wizard again.
If this problem persists, contact your reseller for assistance.</source>
        <translation>プリンターが検出されませんでした。
プリンターとコンピューターの接続を確認し、「終了」をクリックしてから、このウィザードをもう一度実行してください。
問題が解決しない場合は、販売店にお問い合わせください。</translation>
    </message>
    <message>
        <source>Activation failed</source>
        <translation>有効化失敗</translation>
    </message>
    <message>
        <source>The Wi-Fi connection could not be activated.
Check that the connection parameters (key, login and password) are valid. Click "Exit" then run this wizard again.
If the problem persists, contact your Network Administrator</source>
        <translation>Wi-Fi 接続を有効にできませんでした。
接続パラメーター（キー、ログイン、パスワード）が正しいことを確認してください。「終了」をクリックしてから、このウィザードをもう一度実行してください。
問題が解決しない場合は、ネットワーク管理者にお問い合わせください。</translation>
    </message>
</context>
<context>
    <name>UsbDisconnectionWifi</name>
    <message>
        <source>USB disconnection</source>
        <translation>USB の取り外し</translation>
    </message>
    <message>
        <source>Disconnect the USB cable from your printer.</source>
        <translation>プリンターから USB ケーブルを取り外してください。</translation>
    </message>
</context>
<context>
    <name>UsbDisconnectionNetwork</name>
    <message>
        <source>USB disconnection</source>
        <translation>USB の取り外し</translation>
    </message>
    <message>
        <source>Disconnect the USB cable from your printer.</source>
        <translation>プリンターから USB ケーブルを取り外してください。</translation>
    </message>
</context>
<context>
    <name>NetworkDiscovery</name>
    <message>
        <source>Network discovery</source>
        <translation>ネットワーク検出</translation>
    </message>
    <message>
        <source>Printer model</source>
        <translation>プリンターモデル</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>ホスト名</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>Network discovery in progress ...</source>
        <translation>ネットワークを検出しています...</translation>
    </message>
    <message>
        <source>Restart network discovery</source>
        <translation>ネットワーク検出を再実行</translation>
    </message>
    <message>
        <source>Select the printer to install from the list and click on "Next" to continue installation.</source>
        <translation>一覧からインストールするプリンターを選択し、「次へ」をクリックしてインストールを続行してください。</translation>
    </message>
    <message>
        <source>Manually add a printer (USB connection required)</source>
        <translation>プリンターを手動で追加（USB 接続が必要）</translation>
    </message>
    <message>
        <source>Detection failed</source>
        <translation>検出失敗</translation>
    </message>
    <message>
        <source>Printer detection time out, no network printer found.
Make sure your printer is ready and connected to the network (LAN) and launch a new detection by clicking the "OK" button, then the "Restart network discovery" button.
Contact your Network Administrator if the problem still occurs.</source>
        <translation>プリンターの検出がタイムアウトしました。ネットワークプリンターが見つかりません。
プリンターの準備ができていて、ネットワーク（LAN）に接続されていることを確認してから、「OK」ボタン、「ネットワーク検出を再実行」ボタンの順にクリックして、もう一度検出してください。
問題が解決しない場合は、ネットワーク管理者にお問い合わせください。</translation>
    </message>
    <message>
        <source>No communication with printer</source>
        <translation>プリンターとの通信なし</translation>
    </message>
    <message>
        <source>No printer detected.
Check the connection between the printer and the computer, click "Exit" then run this wizard again.
If this problem persists, contact your reseller for assistance.</source>
        <translation>プリンターが検出されませんでした。
プリンターとコンピューターの接続を確認し、「終了」をクリックしてから、このウィザードをもう一度実行してください。
問題が解決しない場合は、販売店にお問い合わせください。</translation>
    </message>
</context>
<context>
    <name>IpAddressingType</name>
    <message>
        <source>IP addressing type</source>
        <translation>IP アドレスの割り当て方法</translation>
    </message>
    <message>
        <source>KVD2_Manager_Wizard_Network_IPAdressingType_Msg</source>
        <translation>ネットワーク上のプリンターを取得して構成するには、プリンターを USB ケーブルで接続し、下の一覧から選択してください。</translation>
    </message>
    <message>
        <source>Please select the printer:</source>
        <translation>プリンターを選択してください：</translation>
    </message>
    <message>
        <source>No printer selected</source>
        <translation>プリンターが選択されていません</translation>
    </message>
    <message>
        <source>Select how the printer gets its IP address:</source>
        <translation>プリンターの IP アドレスの割り当て方法を選択してください：</translation>
    </message>
    <message>
        <source>Static IP</source>
        <translation>固定 IP</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>IPV4 address:</source>
        <translation>IPv4 アドレス：</translation>
    </message>
    <message>
        <source>Subnet mask:</source>
        <translation>サブネットマスク：</translation>
    </message>
    <message>
        <source>Default gateway:</source>
        <translation>デフォルトゲートウェイ：</translation>
    </message>
    <message>
        <source>WINS address:</source>
        <translation>WINS アドレス：</translation>
    </message>
    <message>
        <source>Hostname:</source>
        <translation>ホスト名：</translation>
    </message>
    <message>
        <source>The field requires four decimal numbers, each ranging from 0 to 255, separated by periods</source>
        <translation>このフィールドには、0～255 の 10 進数を 4 つ、ピリオドで区切って入力する必要があります</translation>
    </message>
    <message>
        <source>No communication with printer</source>
        <translation>プリンターとの通信なし</translation>
    </message>
    <message>
        <source>No printer detected.
Check the connection between the printer and the computer, click "Exit" then run this wizard again.
If this problem persists, contact your reseller for assistance.</source>
        <translation>プリンターが検出されませんでした。
プリンターとコンピューターの接続を確認し、「終了」をクリックしてから、このウィザードをもう一度実行してください。
問題が解決しない場合は、販売店にお問い合わせください。</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>The DHCP printer port will be converted to fixed IP address.
Do you want to proceed ?</source>
        <translation>DHCP のプリンターポートは固定 IP アドレスに変換されます。
続行しますか？</translation>
    </message>
</context>
<context>
    <name>InstanceCreation</name>
    <message>
        <source>Printer instance creation</source>
        <translation>プリンターインスタンスの作成</translation>
    </message>
    <message>
        <source>Port name:</source>
        <translation>ポート名：</translation>
    </message>
    <message>
        <source>Printer name:</source>
        <translation>プリンター名：</translation>
    </message>
    <message>
        <source>The field cannot be empty</source>
        <translation>このフィールドは空にできません</translation>
    </message>
    <message>
        <source>Hostname:</source>
        <translation>ホスト名：</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP アドレス：</translation>
    </message>
    <message>
        <source>The field requires between 1 and 15 alphanumeric characters or underscores</source>
        <translation>このフィールドには、1～15 文字の英数字またはアンダースコアを入力する必要があります</translation>
    </message>
    <message>
        <source>The field requires four decimal numbers, each ranging from 0 to 255, separated by periods</source>
        <translation>このフィールドには、0～255 の 10 進数を 4 つ、ピリオドで区切って入力する必要があります</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>プリンターのセットアップ</translation>
    </message>
    <message>
        <source>The printer setup could not be performed.
Click "Exit" then run this wizard again.
If the problem persists, contact your reseller for assistance.</source>
        <translation>プリンターのセットアップを実行できませんでした。
「終了」をクリックしてから、このウィザードをもう一度実行してください。
問題が解決しない場合は、販売店にお問い合わせください。</translation>
    </message>
    <message>
        <source>Port name already in use</source>
        <translation>ポート名は使用中です</translation>
    </message>
    <message>
        <source>The name is already used by a port.
To change the name, click on "Back".
To update the port, click on "Continue".</source>
        <translation>この名前はすでにポートで使用されています。
名前を変更するには、「戻る」をクリックしてください。
ポートを更新するには、「続行」をクリックしてください。</translation>
    </message>
    <message>
        <source>Port creation impossible</source>
        <translation>ポートを作成できません</translation>
    </message>
    <message>
        <source>You are not allowed to create the port.
Click "Exit" then run this wizard again.
If the problem persists, contact your Network Administrator.</source>
        <translation>ポートを作成する権限がありません。
「終了」をクリックしてから、このウィザードをもう一度実行してください。
問題が解決しない場合は、ネットワーク管理者にお問い合わせください。</translation>
    </message>
    <message>
        <source>Driver not found</source>
        <translation>ドライバーが見つかりません</translation>
    </message>
    <message>
        <source>The printer driver is not installed.
Please, proceed with its installation. Click "Exit" then run this wizard again.
If the problem persists, contact your reseller for assistance.</source>
        <translation>プリンタードライバーがインストールされていません。
ドライバーをインストールしてください。「終了」をクリックしてから、このウィザードをもう一度実行してください。
問題が解決しない場合は、販売店にお問い合わせください。</translation>
    </message>
    <message>
        <source>Printer name already in use</source>
        <translation>プリンター名は使用中です</translation>
    </message>
    <message>
        <source>The requested name is already in use, the installation has been performed with the following name : "%1".</source>
        <translation>要求された名前はすでに使用されているため、次の名前でインストールしました：「%1」。</translation>
    </message>
</context>
<context>
    <name>InstallationComplete</name>
    <message>
        <source>Setup complete</source>
        <translation>セットアップ完了</translation>
    </message>
    <message>
        <source>Your printer has been successfully installed.</source>
        <translation>プリンターが正常にインストールされました。</translation>
    </message>
</context>
<context>
    <name>RegularCleaningBrisca</name>
    <message>
        <source>Regular Cleaning</source>
        <translation>定期クリーニング</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to perform a regular cleaning of the printer</source>
        <translation>このウィザードでは、プリンターの定期クリーニングを実行する手順を順を追って説明します</translation>
    </message>
</context>
<context>
    <name>PreRequestesBrisca</name>
    <message>
        <source>Prerequisites</source>
        <translation>事前準備</translation>
    </message>
    <message>
        <source>Please prepare a swab provided by Nuvara</source>
        <translation>Nuvara 製の綿棒を用意してください</translation>
    </message>
    <message>
        <source>Regular cleaning is a guarantee for optimal printing quality and protects the warranty of the printer.
Make sure you always use Nuvara Kelvaro cleaning materials.</source>
        <translation>定期クリーニングにより最適な印刷品質が保たれ、プリンターの保証も維持されます。
必ず Nuvara Kelvaro のクリーニング用品を使用してください。</translation>
    </message>
    <message>
        <source>Advanced cleaning is required to fully clean all transport rollers.
Make sure you always use Nuvara Kelvaro cleaning materials.</source>
        <translation>すべての搬送ローラーを完全にクリーニングするには、高度なクリーニングが必要です。
必ず Nuvara Kelvaro のクリーニング用品を使用してください。</translation>
    </message>
</context>
<context>
    <name>CassettesAxesCleaningBrisca</name>
    <message>
        <source>Cassettes axes cleaning</source>
        <translation>カセット軸のクリーニング</translation>
    </message>
    <message>
        <source>Open the side door of the printer and remove the 2 cassettes from the printer (blue and orange cassettes)</source>
        <translation>プリンターのサイドドアを開き、2 つのカセット（青とオレンジ）をプリンターから取り外します</translation>
    </message>
    <message>
        <source>Remove the film and ribbon from the 2 cassettes (blue and orange)</source>
        <translation>2 つのカセット（青とオレンジ）からフィルムとリボンを取り外します</translation>
    </message>
    <message>
        <source>Take the swab supplied by Nuvara and rub it along the different axes of the 2 cassettes (blue and orange)</source>
        <translation>Nuvara 製の綿棒で、2 つのカセット（青とオレンジ）の各軸に沿ってこすります</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.
 Keep the swab for the next step (Print head cleaning)</source>
        <translation>この手順を実行する前に、プリンターキーを使用するか LCD 画面でロック解除コードを入力して、プリンターのロックが解除されていることを確認してください。
綿棒は次の手順（プリントヘッドのクリーニング）で使用するため、保管しておいてください</translation>
    </message>
    <message>
        <source>Keep the swab for the next step (Print head cleaning)</source>
        <translation>綿棒は次の手順（プリントヘッドのクリーニング）で使用するため、保管しておいてください</translation>
    </message>
</context>
<context>
    <name>PrintHeadCleaningBrisca</name>
    <message>
        <source>Print head cleaning</source>
        <translation>プリントヘッドのクリーニング</translation>
    </message>
    <message>
        <source>Rub the swab along the print head for a few seconds</source>
        <translation>綿棒でプリントヘッドに沿って数秒間こすります</translation>
    </message>
    <message>
        <source>Close the side door of the printer, leaving the cassettes out of the printer</source>
        <translation>カセットをプリンターから出したまま、プリンターのサイドドアを閉じます</translation>
    </message>
    <message>
        <source>Please keep the cleaning pen for the rest of the cleaning process.</source>
        <translation>クリーニングペンは残りのクリーニング作業で使用するため、保管しておいてください。</translation>
    </message>
</context>
<context>
    <name>AdhesiveCardCleaningBrisca</name>
    <message>
        <source>Adhesive cleaning card</source>
        <translation>粘着クリーニングカード</translation>
    </message>
    <message>
        <source>Get the Nuvara Kelvaro adhesive cleaning card</source>
        <translation>Nuvara Kelvaro の粘着クリーニングカードを用意します</translation>
    </message>
    <message>
        <source>Remove the protective film from the adhesive surface of the card</source>
        <translation>カードの粘着面から保護フィルムをはがします</translation>
    </message>
    <message>
        <source>Insert the card through the printer's rear slot and the cleaning will start automatically</source>
        <translation>プリンター背面の挿入口からカードを挿入すると、クリーニングが自動的に開始されます</translation>
    </message>
    <message>
        <source>Insert the card into the printer's front slot insertion and the cleaning will start automatically.</source>
        <translation>プリンター前面の挿入口にカードを挿入すると、クリーニングが自動的に開始されます。</translation>
    </message>
    <message>
        <source>Remove the adhesive card from the printer</source>
        <translation>プリンターから粘着カードを取り出します</translation>
    </message>
    <message>
        <source>Do not use a pre-impregnated card.</source>
        <translation>あらかじめ洗浄液を含ませたカードは使用しないでください。</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</source>
        <translation>この手順を実行する前に、プリンターキーを使用するか LCD 画面でロック解除コードを入力して、プリンターのロックが解除されていることを確認してください。</translation>
    </message>
</context>
<context>
    <name>CleaningFinishBrisca</name>
    <message>
        <source>Cleaning process end</source>
        <translation>クリーニングの終了</translation>
    </message>
    <message>
        <source>Insert the film and ribbon respectively into the blue and orange cassettes</source>
        <translation>フィルムを青のカセットに、リボンをオレンジのカセットにそれぞれセットします</translation>
    </message>
    <message>
        <source>Insert the 2 cassettes (blue and orange) in the printer and close the side door of the printer</source>
        <translation>2 つのカセット（青とオレンジ）をプリンターに取り付け、プリンターのサイドドアを閉じます</translation>
    </message>
    <message>
        <source>Adjust the card thickness gauge to the desired position</source>
        <translation>カード厚ゲージを目的の位置に調整します</translation>
    </message>
    <message>
        <source>Insert cards in the printer feeder and close the feeder</source>
        <translation>プリンターのフィーダーにカードをセットし、フィーダーを閉じます</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</source>
        <translation>この手順を実行する前に、プリンターキーを使用するか LCD 画面でロック解除コードを入力して、プリンターのロックが解除されていることを確認してください。</translation>
    </message>
</context>
<context>
    <name>AdvancedCleaningBrisca</name>
    <message>
        <source>Advanced cleaning</source>
        <translation>高度なクリーニング</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to perform an advanced cleaning of the printer</source>
        <translation>このウィザードでは、プリンターの高度なクリーニングを実行する手順を順を追って説明します</translation>
    </message>
</context>
<context>
    <name>PrepareForCleaningBrisca</name>
    <message>
        <source>Preparing printer for cleaning</source>
        <translation>クリーニングのためのプリンターの準備</translation>
    </message>
    <message>
        <source>Remove all cards from the feeder</source>
        <translation>フィーダーからカードをすべて取り出します</translation>
    </message>
    <message>
        <source>Adjust the card thickness gauge to the maximum position</source>
        <translation>カード厚ゲージを最大の位置に調整します</translation>
    </message>
    <message>
        <source>Close the printer feeder</source>
        <translation>プリンターのフィーダーを閉じます</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</source>
        <translation>この手順を実行する前に、プリンターキーを使用するか LCD 画面でロック解除コードを入力して、プリンターのロックが解除されていることを確認してください。</translation>
    </message>
</context>
<context>
    <name>TShapedCardCleaningBrisca</name>
    <message>
        <source>T-shaped cleaning card</source>
        <translation>T 字型クリーニングカード</translation>
    </message>
    <message>
        <source>Take the Nuvara Kelvaro «T» shaped cleaning card</source>
        <translation>Nuvara Kelvaro の T 字型クリーニングカードを用意します</translation>
    </message>
    <message>
        <source>Insert the card as indicated through the printer's rear receptacle and the cleaning will start automatically</source>
        <translation>図のようにプリンター背面の挿入口からカードを挿入すると、クリーニングが自動的に開始されます</translation>
    </message>
    <message>
        <source>Insert the card into the printer's front slot insertion and the cleaning will start automatically.</source>
        <translation>プリンター前面の挿入口にカードを挿入すると、クリーニングが自動的に開始されます。</translation>
    </message>
    <message>
        <source>Remove the «T» shaped card from the printer and click on «Next»</source>
        <translation>プリンターから T 字型カードを取り出し、「次へ」をクリックしてください</translation>
    </message>
</context>
<context>
    <name>CleaningFeederRoller</name>
    <message>
        <source>Loader roller cleaning</source>
        <translation>フィーダーローラーのクリーニング</translation>
    </message>
    <message>
        <source>Open the printer feeder door, take the cleaning pen supplied by Nuvara and rub it along the feeder roller.</source>
        <translation>プリンターのフィーダードアを開き、Nuvara 製のクリーニングペンでフィーダーローラーに沿ってこすります。</translation>
    </message>
    <message>
        <source>Close the door of the printer feeder.</source>
        <translation>プリンターのフィーダードアを閉じます。</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</source>
        <translation>この手順を実行する前に、プリンターキーを使用するか LCD 画面でロック解除コードを入力して、プリンターのロックが解除されていることを確認してください。</translation>
    </message>
</context>
<context>
    <name>LaminateOnlyWizard</name>
    <message>
        <source>Welcome to the lamination-only wizard</source>
        <translation>ラミネート専用ウィザードへようこそ</translation>
    </message>
</context>
<context>
    <name>PrepareForLamination</name>
    <message>
        <source>Preparing the lamination module</source>
        <translation>ラミネートモジュールの準備</translation>
    </message>
    <message>
        <source>1. Make sure that the printer and lamination module(s) are switched on.</source>
        <translation>1. プリンターとラミネートモジュールの電源が入っていることを確認します。</translation>
    </message>
    <message>
        <source>2. Insert cards in the feeder.</source>
        <translation>2. フィーダーにカードをセットします。</translation>
    </message>
    <message>
        <source>3. Insert a film in the lamination module.</source>
        <translation>3. ラミネートモジュールにフィルムをセットします。</translation>
    </message>
    <message>
        <source>4. Close the printer cover and lamination module door.</source>
        <translation>4. プリンターのカバーとラミネートモジュールのドアを閉じます。</translation>
    </message>
    <message>
        <source>The parameters used are those defined in the lamination settings menu. Please make sure that the printer feeder/hopper param are correct before running this wizard. If you want to modify a parameter,please exit and relaunch this wizard.</source>
        <translation>ラミネート設定メニューで定義されたパラメーターが使用されます。このウィザードを実行する前に、プリンターのフィーダー／ホッパーのパラメーターが正しいことを確認してください。パラメーターを変更する場合は、ウィザードを終了してから再度起動してください。</translation>
    </message>
</context>
<context>
    <name>CardsNumberToLaminate</name>
    <message>
        <source>Number of cards to laminate</source>
        <translation>ラミネートするカードの枚数</translation>
    </message>
    <message>
        <source>Please, define the number of cards to laminate (1-%1)</source>
        <translation>ラミネートするカードの枚数を指定してください（1～%1）</translation>
    </message>
    <message>
        <source>Start laminating</source>
        <translation>ラミネートを開始</translation>
    </message>
</context>
<context>
    <name>EncodingTestWizard</name>
    <message>
        <source>Start PC/SC encoder control wizard</source>
        <translation>PC/SC エンコーダーチェックウィザードを開始</translation>
    </message>
</context>
<context>
    <name>PrepareEncodTest</name>
    <message>
        <source>Preparing the printer</source>
        <translation>プリンターの準備</translation>
    </message>
    <message>
        <source>The PC/SC encoder checking wizard lets you carry out a basic check on the operation of a PC/SC encoder in the printer by reading the ATR code.</source>
        <translation>PC/SC エンコーダーチェックウィザードでは、ATR コードを読み取ることで、プリンター内の PC/SC エンコーダーの動作を簡易的に確認できます。</translation>
    </message>
    <message>
        <source>Before you start, please make sure that:</source>
        <translation>開始する前に、次の点を確認してください：</translation>
    </message>
    <message>
        <source>1. The PC/SC driver for the encoder is correctly installed on your computer</source>
        <translation>1. エンコーダー用の PC/SC ドライバーがコンピューターに正しくインストールされている</translation>
    </message>
    <message>
        <source>2. Your test cards are compatible with the encoder</source>
        <translation>2. テストカードがエンコーダーに対応している</translation>
    </message>
    <message>
        <source>Only encoders connected via USB can be tested.</source>
        <translation>テストできるのは、USB で接続されたエンコーダーのみです。</translation>
    </message>
</context>
<context>
    <name>EncodSelection</name>
    <message>
        <source>Selecting encoder and card type to check</source>
        <translation>確認するエンコーダーとカードの種類の選択</translation>
    </message>
    <message>
        <source>Select the encoder you want to check:</source>
        <translation>確認するエンコーダーを選択してください：</translation>
    </message>
    <message>
        <source>Select the type of card to check:</source>
        <translation>確認するカードの種類を選択してください：</translation>
    </message>
    <message>
        <source>Contact smart card</source>
        <translation>接触型 IC カード</translation>
    </message>
    <message>
        <source>Contactless smart card (RFID)</source>
        <translation>非接触型 IC カード（RFID）</translation>
    </message>
</context>
<context>
    <name>PCSCTesting</name>
    <message>
        <source>PC/SC testing</source>
        <translation>PC/SC テスト</translation>
    </message>
    <message>
        <source>Select the type of test desired</source>
        <translation>実行するテストの種類を選択してください</translation>
    </message>
    <message>
        <source>1 test on 1 card</source>
        <translation>1 枚のカードで 1 回テスト</translation>
    </message>
    <message>
        <source>1 test on 10 cards</source>
        <translation>10 枚のカードで 1 回ずつテスト</translation>
    </message>
    <message>
        <source>10 tests on 1 card</source>
        <translation>1 枚のカードで 10 回テスト</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCWizard_TestsLbl</source>
        <translation>回のテスト、対象カード</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCWizard_CardsLbl</source>
        <translation>枚</translation>
    </message>
    <message>
        <source>Start tests</source>
        <translation>テストを開始</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Number of reads OK</source>
        <translation>読み取り成功回数</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCWizard_ReadsFailedLbl</source>
        <translation>読み取り失敗回数</translation>
    </message>
    <message>
        <source>Make sure you have loaded a sufficient number of cards into the printer.</source>
        <translation>プリンターに十分な枚数のカードがセットされていることを確認してください。</translation>
    </message>
</context>
<context>
    <name>EncodingPCSC</name>
    <message>
        <source>Contact / contactless encoding</source>
        <translation>接触／非接触エンコード</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCLbl</source>
        <translation>PC/SC チェック</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCBtn</source>
        <translation>PC/SC チェックウィザードを開始</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_Tooltip</source>
        <translation>PC/SC（Personal Computer/Smart Card）は、コンピューターと IC カード間の通信のための相互運用性規格で、ほとんどのオペレーティングシステムで利用できます。</translation>
    </message>
</context>
<context>
    <name>RewriteEraseWizard</name>
    <message>
        <source>Rewrite erasing wizard</source>
        <translation>リライト消去ウィザード</translation>
    </message>
</context>
<context>
    <name>ErasingRWCards</name>
    <message>
        <source>Rewritable erasing</source>
        <translation>リライト消去</translation>
    </message>
    <message>
        <source>Number of cards to erase (1-%1)</source>
        <translation>消去するカードの枚数（1～%1）</translation>
    </message>
    <message>
        <source>Start erasing</source>
        <translation>消去を開始</translation>
    </message>
    <message>
        <source>The rewrite erasing operation is only applied to the front side of the card.
Erasing speed and temperature applied are the ones set in the rewrite settings menu.</source>
        <translation>リライト消去は、カードの表面にのみ適用されます。
消去の速度と温度は、リライト設定メニューで設定した値が適用されます。</translation>
    </message>
</context>
<context>
    <name>HoloPrintingWizard</name>
    <message>
        <source>QVL2_Manager_Outils_WizardHolo_Title</source>
        <translation>ホログラムニス塗布ウィザード</translation>
    </message>
</context>
<context>
    <name>CardsNumberToPrint</name>
    <message>
        <source>QVL2_Manager_Outils_WizardHolo_MenuVarnishHolo</source>
        <translation>ホログラムニスの塗布</translation>
    </message>
    <message>
        <source>QVL2_Manager_Outils_WizardHolo_MenuVarnishHolo_Text</source>
        <translation>印刷するカードの枚数を指定してください（1～99）</translation>
    </message>
    <message>
        <source>QVL2_Manager_Outils_WizardHolo_MenuVarnishHolo_Btn</source>
        <translation>ホログラムニスの塗布を開始</translation>
    </message>
</context>
<context>
    <name>ScanOnlyWizard</name>
    <message>
        <source>Scanning wizard</source>
        <translation>スキャンウィザード</translation>
    </message>
    <message>
        <source>This wizard will assist you step-by-step to scan a batch of preprinted cards</source>
        <translation>このウィザードでは、印刷済みカードをまとめてスキャンする手順を順を追って説明します</translation>
    </message>
</context>
<context>
    <name>ScanningCards</name>
    <message>
        <source>Scanning operation</source>
        <translation>スキャン操作</translation>
    </message>
    <message>
        <source>1. Please, remove the blank cards from the feeder and insert the pre-printed cards to be scanned.</source>
        <translation>1. フィーダーから未印刷のカードを取り出し、スキャンする印刷済みカードをセットしてください。</translation>
    </message>
    <message>
        <source>2. Images will be stored in the following repository:</source>
        <translation>2. 画像は次のフォルダーに保存されます：</translation>
    </message>
    <message>
        <source>3. Please specify the sides of the card to be saved:</source>
        <translation>3. 保存するカードの面を指定してください：</translation>
    </message>
    <message>
        <source>4. Number of cards to scan (from 1 to 99):</source>
        <translation>4. スキャンするカードの枚数（1～99）：</translation>
    </message>
    <message>
        <source>Start scanning</source>
        <translation>スキャンを開始</translation>
    </message>
    <message>
        <source>Front / Back</source>
        <translation>表面／裏面</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>表面</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>裏面</translation>
    </message>
    <message>
        <source>Please, select a directory for scanned images storage</source>
        <translation>スキャン画像の保存先フォルダーを選択してください</translation>
    </message>
    <message>
        <source>Scanner image directory error!</source>
        <translation>スキャナー画像フォルダーのエラー！</translation>
    </message>
    <message>
        <source>The specified directory for scanned images storage does not exist anymore!
Please, enter a valid directory path!</source>
        <translation>スキャン画像の保存先に指定したフォルダーが存在しません！
有効なフォルダーのパスを入力してください！</translation>
    </message>
    <message>
        <source>Feeder empty, please insert cards!</source>
        <translation>フィーダーが空です。カードをセットしてください！</translation>
    </message>
    <message>
        <source>There are not enough cards to complete the scanning process!</source>
        <translation>スキャン処理を完了するのに十分なカードがありません！</translation>
    </message>
</context>
<context>
    <name>ScanOnlyErrorDialogWidget</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>GenericSettingPage</name>
    <message>
        <source>Ribbon</source>
        <translation>リボン</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>カード</translation>
    </message>
    <message>
        <source>Resolution and Speed</source>
        <translation>解像度と速度</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>No transfer areas</source>
        <translation>非転写エリア</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>オーバーレイ</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>リライト</translation>
    </message>
    <message>
        <source>UV</source>
        <translation>UV</translation>
    </message>
    <message>
        <source>Lamination</source>
        <translation>ラミネート</translation>
    </message>
    <message>
        <source>Magnetic</source>
        <translation>磁気</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>スキャナー</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>セキュリティ</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>プリンター</translation>
    </message>
    <message>
        <source>Retransfert</source>
        <translation>再転写</translation>
    </message>
</context>
<context>
    <name>CardInputOutput</name>
    <message>
        <source>Card input / output</source>
        <translation>カードの給送／排出</translation>
    </message>
    <message>
        <source>Card input</source>
        <translation>カードの給送</translation>
    </message>
    <message>
        <source>Card output</source>
        <translation>カードの排出</translation>
    </message>
    <message>
        <source>Card output in error</source>
        <translation>エラー時のカード排出</translation>
    </message>
    <message>
        <source>Unknown configuration</source>
        <translation>不明な構成</translation>
    </message>
    <message>
        <source>Last used configuration</source>
        <translation>前回使用した構成</translation>
    </message>
    <message>
        <source>Printer feeder</source>
        <translation>フィーダー</translation>
    </message>
    <message>
        <source>Automatic selection of the feeder</source>
        <translation>自動選択</translation>
    </message>
    <message>
        <source>Manual insertion</source>
        <translation>手動挿入</translation>
    </message>
    <message>
        <source>Output hopper</source>
        <translation>排出ホッパー</translation>
    </message>
    <message>
        <source>Bezel</source>
        <translation>ベゼル</translation>
    </message>
    <message>
        <source>Reject box</source>
        <translation>リジェクトボックス</translation>
    </message>
    <message>
        <source>Manual ejection</source>
        <translation>手動排出</translation>
    </message>
    <message>
        <source>Lower reject slot</source>
        <translation>下部リジェクトスロット</translation>
    </message>
    <message>
        <source>Front side (F)</source>
        <translation>表面（F）</translation>
    </message>
    <message>
        <source>Rear side (R)</source>
        <translation>裏面（R）</translation>
    </message>
    <message>
        <source>Last printed side</source>
        <translation>最後に印刷した面</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>表面</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>裏面</translation>
    </message>
    <message>
        <source>Card output side to show</source>
        <translation>カード排出時に上にする面</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Card_SpecificEjectionMode_Lbl</source>
        <translation>薄いカード（±10 mil）用の特殊排出モードを有効にする</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Card_SpecificEjectionMode_Tooltip</source>
        <translation>このオプションは、薄いカード（厚さ ±10 mil）をプリンターの排出ホッパーへ排出しやすくするための特殊排出モードを有効にします。</translation>
    </message>
</context>
<context>
    <name>CardSize</name>
    <message>
        <source>JVRS2_Manager_PrinterSettings_Printing_Card_CardOptionsTitle</source>
        <translation>カードのオプション</translation>
    </message>
    <message>
        <source>JVRS2_Manager_PrinterSettings_Printing_Card_CardFormatLbl</source>
        <translation>カードフォーマット</translation>
    </message>
    <message>
        <source>JVRS2_Manager_PrinterSettings_Printing_Card_CardFormatTooltip</source>
        <translation>Jarvo Shelvo または Jarvo Visten ソフトウェアで印刷する場合、カードフォーマットはプリンタードライバーでは考慮されません。サードパーティ製アプリケーションから印刷する場合に適用されます。</translation>
    </message>
</context>
<context>
    <name>PrintingOptions</name>
    <message>
        <source>Printing options</source>
        <translation>印刷オプション</translation>
    </message>
    <message>
        <source>Card orientation</source>
        <translation>カードの向き</translation>
    </message>
    <message>
        <source>180 degrees card rotation</source>
        <translation>カードを 180 度回転</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>表面</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>裏面</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>横</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>縦</translation>
    </message>
    <message>
        <source>Apply on front side</source>
        <translation>表面に適用</translation>
    </message>
    <message>
        <source>Apply on back side</source>
        <translation>裏面に適用</translation>
    </message>
</context>
<context>
    <name>PrinterStandbyMode</name>
    <message>
        <source>Standby mode</source>
        <translation>スタンバイモード</translation>
    </message>
    <message>
        <source>Printer standby mode</source>
        <translation>プリンターのスタンバイモード</translation>
    </message>
    <message>
        <source>Printer sleep mode</source>
        <translation>プリンターのスリープモード</translation>
    </message>
    <message>
        <source>Enable standby mode</source>
        <translation>スタンバイモードを有効にする</translation>
    </message>
    <message>
        <source>Enable sleep mode</source>
        <translation>スリープモードを有効にする</translation>
    </message>
    <message>
        <source>after</source>
        <translation>待機時間：</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>This mode keeps the printer active in low-power mode and automatically restarts it for the next print job.</source>
        <translation>このモードでは、プリンターを低電力モードで稼働させたまま、次の印刷ジョブで自動的に復帰させます。</translation>
    </message>
    <message>
        <source>This mode considerably reduces the printer's energy consumption. For the next print job, press the printer's ON/OFF button to restart it.</source>
        <translation>このモードでは、プリンターの消費電力を大幅に削減します。次の印刷ジョブの際は、プリンターの ON/OFF ボタンを押して再起動してください。</translation>
    </message>
</context>
<context>
    <name>PrinterPage</name>
    <message>
        <source>The printer's sleep mode only starts when the software is closed.</source>
        <translation>プリンターのスリープモードは、ソフトウェアを終了したときにのみ開始されます。</translation>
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
        <translation>IP アドレスの割り当て方法</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_DHCPLbl</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_StaticIPLbl</source>
        <translation>固定 IP</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_IPAdressLbl</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_SubnetmaskLbl</source>
        <translation>サブネットマスク</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_GatewayLbl</source>
        <translation>ゲートウェイ</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_ApplyConfiguration</source>
        <translation>ネットワーク構成を適用</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_RefreshConfiguration</source>
        <translation>ネットワーク構成を再読み込み</translation>
    </message>
</context>
<context>
    <name>NetworkInfoWidget</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_MACAddressLbl</source>
        <translation>MAC アドレス</translation>
    </message>
</context>
<context>
    <name>NetworkWizardLink</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WizardWidget_Lbl</source>
        <translation>ネットワークウィザード</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WizardLbl</source>
        <translation>ネットワークインストールウィザード</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WizardBtn</source>
        <translation>ウィザードを開始</translation>
    </message>
</context>
<context>
    <name>FrontBackOptions</name>
    <message>
        <source>Front / Back options</source>
        <translation>表面／裏面のオプション</translation>
    </message>
    <message>
        <source>Front / Back printing</source>
        <translation>表面／裏面印刷</translation>
    </message>
    <message>
        <source>Enable dual side printing (Front / Back printing)</source>
        <translation>両面印刷を有効にする（表面／裏面印刷）</translation>
    </message>
    <message>
        <source>Front / Back combination</source>
        <translation>表面／裏面の組み合わせ</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>表面</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>裏面</translation>
    </message>
</context>
<context>
    <name>ScannedImageSettings</name>
    <message>
        <source>Image settings</source>
        <translation>画像設定</translation>
    </message>
    <message>
        <source>Image resolution</source>
        <translation>画像の解像度</translation>
    </message>
    <message>
        <source>Image format</source>
        <translation>画像形式</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>カラーモード</translation>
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
        <translation>グレースケール</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>カラー</translation>
    </message>
</context>
<context>
    <name>ScannerSettings</name>
    <message>
        <source>Scanner settings</source>
        <translation>スキャナー設定</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>オフセット</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>長さ</translation>
    </message>
</context>
<context>
    <name>RibbonsDisplayer</name>
    <message>
        <source>Ribbons information</source>
        <translation>リボン情報</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>リボン</translation>
    </message>
    <message>
        <source>Retransfer film</source>
        <translation>再転写フィルム</translation>
    </message>
    <message>
        <source>(Front: %1 / Back: %2)</source>
        <translation>（表面：%1／裏面：%2）</translation>
    </message>
    <message>
        <source>(Front: %1)</source>
        <translation>（表面：%1）</translation>
    </message>
</context>
<context>
    <name>ResolutionPrintSpeed</name>
    <message>
        <source>Image resolution and optimization</source>
        <translation>画像の解像度と最適化</translation>
    </message>
    <message>
        <source>Printing resolution</source>
        <translation>印刷解像度</translation>
    </message>
    <message>
        <source>Pre-smoothing</source>
        <translation>プリスムージング</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>スムージング</translation>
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
        <translation>高度</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Defines the required printing resolution.
A high resolution provides superior printing quality but can slow down printing speed.</source>
        <translation>必要な印刷解像度を指定します。
高解像度では印刷品質が向上しますが、印刷速度が低下する場合があります。</translation>
    </message>
    <message>
        <source>Note: 1200 dpi is only available for monochrome printing.</source>
        <translation>注：1200 dpi はモノクロ印刷でのみ使用できます。</translation>
    </message>
    <message>
        <source>Applies pre-processing to the image (before extracting black dots) to improve image sharpness:</source>
        <translation>画像の鮮明さを向上させるため、（黒点の抽出前に）画像に前処理を適用します：</translation>
    </message>
    <message>
        <source>- Standard: Pre-processing applied once.</source>
        <translation>- 標準：前処理を 1 回適用します。</translation>
    </message>
    <message>
        <source>- None: No pre-processing applied.</source>
        <translation>- なし：前処理を適用しません。</translation>
    </message>
    <message>
        <source>- Advanced: Pre-processing applied twice to optimise visual results.</source>
        <translation>- 詳細：視覚的な結果を最適化するため、前処理を 2 回適用します。</translation>
    </message>
    <message>
        <source>Applies processing to the image (after extracting black dots) to improve image sharpness:</source>
        <translation>画像の鮮明さを向上させるため、（黒点の抽出後に）画像に処理を適用します：</translation>
    </message>
    <message>
        <source>- Standard: Processing applied once.</source>
        <translation>- 標準：処理を 1 回適用します。</translation>
    </message>
    <message>
        <source>- None: No processing applied.</source>
        <translation>- なし：処理を適用しません。</translation>
    </message>
    <message>
        <source>- Advanced: Processing applied twice to optimise visual rendering.</source>
        <translation>- 詳細：視覚的な表現を最適化するため、処理を 2 回適用します。</translation>
    </message>
</context>
<context>
    <name>OptimizationPage</name>
    <message>
        <source>The automatic card pre-loading option can be only activated if the "Card output" option in the "Card" menu is set to "Reject box".</source>
        <translation>カードの自動プリロードオプションは、「カード」メニューの「カードの排出」オプションが「リジェクトボックス」に設定されている場合にのみ有効にできます。</translation>
    </message>
</context>
<context>
    <name>RibbonInformation</name>
    <message>
        <source>Ribbon information</source>
        <translation>リボン情報</translation>
    </message>
    <message>
        <source>Ribbon selection</source>
        <translation>リボンの選択方法</translation>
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
        <translation>リボンの選択</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>識別</translation>
    </message>
    <message>
        <source>Remaining capacity</source>
        <translation>残量</translation>
    </message>
    <message>
        <source>Ribbon automatically detected by the printer</source>
        <translation>プリンターが自動検出したリボン</translation>
    </message>
    <message>
        <source>Ribbon defined manually by the user</source>
        <translation>ユーザーが手動で定義したリボン</translation>
    </message>
    <message>
        <source>Ribbon not detected</source>
        <translation>リボンが検出されません</translation>
    </message>
</context>
<context>
    <name>RibbonSynchronization</name>
    <message>
        <source>Ribbon synchronization</source>
        <translation>リボンの同期</translation>
    </message>
    <message>
        <source>Automatic ribbon synchronization</source>
        <translation>リボンの自動同期</translation>
    </message>
    <message>
        <source>Disabling automatic ribbon synchronization can affect and deteriorate printing quality. However, you can reactivate the automatic sychronization of the ribbon at any time.</source>
        <translation>リボンの自動同期を無効にすると、印刷品質に影響し、品質が低下する可能性があります。ただし、リボンの自動同期はいつでも再度有効にできます。</translation>
    </message>
</context>
<context>
    <name>WiFiConfig</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiCfg_Lbl</source>
        <translation>Wi-Fi 構成</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiFrecuency_Lbl</source>
        <translation>周波数</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiSecurity_Lbl</source>
        <translation>セキュリティ</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiMode_Lbl</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiCanal_Lbl</source>
        <translation>チャネル</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiMode_AdHocLbl</source>
        <translation>アドホック</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiMode_AccessPointLbl</source>
        <translation>アクセスポイント</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiOn_Lbl</source>
        <translation>Wi-Fi 有効</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiOff_Lbl</source>
        <translation>Wi-Fi 無効</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_ApplyWiFi</source>
        <translation>Wi-Fi 構成を適用</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_RefreshWiFi</source>
        <translation>Wi-Fi 構成を再読み込み</translation>
    </message>
</context>
<context>
    <name>NetworkPage</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_PanelLbl%1</source>
        <translation>複数のワークステーションがプリンターに接続されたネットワーク環境では、%1 の最小インストールをお勧めします。</translation>
    </message>
</context>
<context>
    <name>DigitalScrambling</name>
    <message>
        <source>Data used for printing (Digital Erasing)</source>
        <translation>印刷に使用したデータ（デジタル消去）</translation>
    </message>
    <message>
        <source>Erase the data used for the printing job</source>
        <translation>印刷ジョブに使用したデータを消去する</translation>
    </message>
    <message>
        <source>Erases the data used for the print job to make sure it cannot be restored or reused.</source>
        <translation>印刷ジョブに使用したデータを消去し、復元や再利用ができないようにします。</translation>
    </message>
</context>
<context>
    <name>LisquelSecurity</name>
    <message>
        <source>Data printed on the ribbon (Lisquel)</source>
        <translation>リボンに印刷されたデータ（Lisquel）</translation>
    </message>
    <message>
        <source>Hide the data printed on the ribbon</source>
        <translation>リボンに印刷されたデータを隠す</translation>
    </message>
    <message>
        <source>Masks the data printed on the used ribbon to make it unreadable and unusable.</source>
        <translation>使用済みリボンに印刷されたデータをマスクして、判読や再利用ができないようにします。</translation>
    </message>
</context>
<context>
    <name>ResolutionControlWidget</name>
    <message>
        <source>Current resolution not compatible with Lisquel</source>
        <translation>現在の解像度は Lisquel と互換性がありません</translation>
    </message>
    <message>
        <source>Please note that the Lisquel feature is only compatible for 300 dpi resolution.
Activating the feature will switch the system to 300 dpi resolution.
Would you like to continue ? </source>
        <translation>Lisquel 機能は 300 dpi の解像度にのみ対応しています。
この機能を有効にすると、解像度が 300 dpi に切り替わります。
続行しますか？ </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>MonochromeAdjustment</name>
    <message>
        <source>Monochrome hues</source>
        <translation>モノクロの色調</translation>
    </message>
    <message>
        <source>Colour design printing with monochrome ribbons: Applies a treatment that converts the colours of the image into monochrome and white shades to nuance the image's visual rendering.</source>
        <translation>モノクロリボンでのカラーデザイン印刷：画像の色を単色と白の濃淡に変換する処理を適用し、画像の視覚的な表現に階調を持たせます。</translation>
    </message>
    <message>
        <source>Monochrome and white</source>
        <translation>単色と白</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>グレースケール</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>ディザリング</translation>
    </message>
    <message>
        <source>Clustered dithering</source>
        <translation>クラスター化ディザリング</translation>
    </message>
    <message>
        <source>Black resin adjustment</source>
        <translation>ブラックレジンの調整</translation>
    </message>
    <message>
        <source>Printing threshold of a printable point</source>
        <translation>印刷可能な点の印刷しきい値</translation>
    </message>
</context>
<context>
    <name>ShortPanels</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Printing_Colors_ShortPanelSettingsTitle</source>
        <translation>ショートパネルの設定</translation>
    </message>
    <message>
        <source>Short panels application mode</source>
        <translation>ショートパネルの適用モード</translation>
    </message>
    <message>
        <source>Defines the application of colour panels:
- Automatic: Used to print as soon as a coloured dot is detected, even if it is not visible to the naked eye.
- Custom: Used to print from a user-defined starting dot.
- Disabled: Used to print from the start of the card.</source>
        <translation>カラーパネルの適用方法を指定します：
- 自動：肉眼では見えない場合でも、カラーの点が検出された時点から印刷します。
- カスタム：ユーザーが指定した開始点から印刷します。
- 無効：カードの先頭から印刷します。</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>First color dot</source>
        <translation>最初のカラー点</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>ピクセル</translation>
    </message>
</context>
<context>
    <name>UvOptimization</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisationOptionsWidget_Title</source>
        <translation>UV 印刷の最適化</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisationToggle_Lbl</source>
        <translation>2 本の再転写フィルムを個別に使用して UV 印刷を最適化する</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisationToggle_Tooltip</source>
        <translation>このオプションでは UV の印刷品質が向上します（UV がより鮮明になります）が、再転写フィルムの消費量が増えます（1 本の再転写フィルムを F パネルの印刷専用に使用します）。</translation>
    </message>
</context>
<context>
    <name>ButtonDiagWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_BottomFanTitle</source>
        <translation>下部ファン</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_CardTransportBtn</source>
        <translation>カード搬送</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_CardsFeederBtn</source>
        <translation>カードフィーダー</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_FlipOverBtn</source>
        <translation>反転</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_FlipOverRollersBtn</source>
        <translation>反転ローラー</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_FanBtn</source>
        <translation>ファン</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_PrintheadFanBtn</source>
        <translation>プリントヘッドファン</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_HeatRollerBtn</source>
        <translation>ヒートローラーの上下動</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_HeaterFanTitle</source>
        <translation>ヒーターファン</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_ManualFeederBtn</source>
        <translation>手差しフィーダー</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_MediumFanBtn</source>
        <translation>中間ファン</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_RibbonRotationBrakeTitle</source>
        <translation>フィルム回転ブレーキ</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_RotationRibbonBtn</source>
        <translation>リボン回転</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_RibbonRotationPullTitle</source>
        <translation>フィルム回転引き込み</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_TopFanTitle</source>
        <translation>上部ファン</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_UpAndDownBtn</source>
        <translation>プリントヘッドの上下動</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_AllSensorsBtn</source>
        <translation>全センサー</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_BlackMarkTitle</source>
        <translation>ブラックマーク</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_UpAndDownBtn</source>
        <translation>上下動</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_CardExitTitle</source>
        <translation>カード排出</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_CardsFeederBtn</source>
        <translation>カードフィーダー</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_FlipCardExitTitle</source>
        <translation>反転カード排出</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_CardTransportBtn</source>
        <translation>カード搬送</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_ClearTransportBtn</source>
        <translation>クリアフィルム搬送</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_ColorBtn</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_ContactPositionBtn</source>
        <translation>接触ステーションの位置</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_CoverBtn</source>
        <translation>カバー</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_FeederOpenBtn</source>
        <translation>フィーダー開放</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_FeederPositionBtn</source>
        <translation>フィーダーの位置</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_FlipOverBtn</source>
        <translation>反転</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_FullHopperBtn</source>
        <translation>ホッパー満杯</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_LockBtn</source>
        <translation>ロックキー</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_LowCardBtn</source>
        <translation>フィーダーのカード残量少</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_MagPositionBtn</source>
        <translation>磁気ヘッドの位置</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_ManualFeederBtn</source>
        <translation>手差しフィーダー</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_RejectBoxBtn</source>
        <translation>リジェクトボックス</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_RotationRibbonBtn</source>
        <translation>リボン回転</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransportTitle</source>
        <translation>カード搬送</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransport_RunBtn</source>
        <translation>テストを実行</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsDialogWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CloseCover_ModalText</source>
        <translation>テストを実行する前に、プリンターのカバーを閉じてください。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RemoveCard_ModalText</source>
        <translation>テストを実行する前に、プリンターのフィーダーからカードを取り出し、プリンターのカバーを閉じてください。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_CloseLateralDoor_ModalText</source>
        <translation>テストを実行する前に、ラミネートモジュールのサイドドアを閉じてください。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_RemoveFilmModalText</source>
        <translation>テストを実行する前に、ラミネートフィルムを取り外し、ラミネートモジュールのカバーを閉じてください。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RemoveRibbon_ModalText</source>
        <translation>テストを実行する前に、リボンを取り外し、プリンターのカバーを閉じてください。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_FeedFeeder_ModalText</source>
        <translation>テストを実行する前に、プリンターのフィーダーにカードをセットし、プリンターのカバーを閉じてください。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RemoveCardW47_ModalText</source>
        <translation>テストを正しく実行するには、次の手順に従ってください：
1. プリンターのフィーダーにカードをセットした状態で開始します。
2. LED が点滅してから、プリンターのフィーダーからカードを取り出します。
3. LED が再び点滅してから、カードをプリンターのフィーダーに戻します。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_InsertClear_ModalText</source>
        <translation>テストを実行する前に、再転写フィルムをセットしたカセットをプリンターに挿入してください。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_InsertColorRibbon_ModalText</source>
        <translation>テストを実行する前に、プリンターにカラーリボンがセットされていることを確認し、プリンターのカバーを閉じてください。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_OpenCoverW47_ModalText</source>
        <translation>テストを正しく実行するには、次の手順に従ってください：
1. プリンターのカバーを閉じた状態で開始します。
2. LED が点滅してから、プリンターのカバーを開きます。
3. LED が再び点滅してから、プリンターのカバーを閉じます。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_OpenCover_ModalText</source>
        <translation>テストを実行する前に、プリンターのカバーを開いてください。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RemoveHopperCard_ModalText</source>
        <translation>テストを実行する前に、ホッパーからカードを取り出してください。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_OpenCoverModalText</source>
        <translation>テストを実行する前に、ラミネートモジュールのカバーを開閉してください。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_FeedFeeder_MinCardNumber_ModalText</source>
        <translation>テストを実行する前に、プリンターのフィーダーにカード（PVC 30 MIL）を 30 枚セットし、プリンターのカバーを閉じてください。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RejectBox_ModalText</source>
        <translation>テストを実行する前に、リジェクトボックスにカードを 15 枚入れてください。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_InsertRibbon_ModalText</source>
        <translation>テストを実行する前に、プリンターにリボンがセットされていることを確認し、プリンターのカバーを閉じてください。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransport_ModalText</source>
        <translation>テストを開始する前に、フィーダーに十分な枚数のカードがあることを確認してください</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransportIfLaminator_ModalText</source>
        <translation>ラミネートモジュールが接続されている場合は、テストを実行する前にラミネートモジュールのサイドドアを閉じてください。</translation>
    </message>
</context>
<context>
    <name>CardTransportation</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransportTitle</source>
        <translation>カード搬送</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransport_SpinBoxLbl</source>
        <translation>挿入するカードの枚数</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransport_ToggleLbl</source>
        <translation>反転ありでテスト</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_MotorsTitle</source>
        <translation>モーター</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_SensorsTitle</source>
        <translation>センサーの調整</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_PrinterStatusResetBtn</source>
        <translation>プリンターのステータスのリセット</translation>
    </message>
</context>
<context>
    <name>PowerSupplyWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_PowerSupplyTitle</source>
        <translation>電源</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_PowerSupply_VoltageLbl</source>
        <translation>電圧</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_PowerSupply_VoltsLbl</source>
        <translation>V</translation>
    </message>
</context>
<context>
    <name>PrnViewerWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_PRNSelectionLbl</source>
        <translation>PRN ファイルの選択：</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_PageLbl</source>
        <translation>ページ</translation>
    </message>
</context>
<context>
    <name>PrnFaceViewerWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_ViewFullImageLbl</source>
        <translation>画像全体を表示</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_ViewSplittedImageLbl</source>
        <translation>分割画像を表示</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_SaveImageLbl</source>
        <translation>画像を保存</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_SaveSelectedImageLbl</source>
        <translation>選択した画像を保存</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_SaveAllImageLbl</source>
        <translation>すべての画像を保存</translation>
    </message>
</context>
<context>
    <name>PrnRadioButton</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_ColorYMCLbl</source>
        <translation>カラー（YMC）</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_BlackLbl</source>
        <translation>ブラック（K）</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_Overlay1stPanelLbl</source>
        <translation>オーバーレイ - 第 1 パネル（O）</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_Overlay2ndPanelLbl</source>
        <translation>オーバーレイ - 第 2 パネル（O）</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_UVLbl</source>
        <translation>UV（F）</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_NoTransferAreasLbl</source>
        <translation>非転写エリア（I）</translation>
    </message>
</context>
<context>
    <name>OffsetSpinBox</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_StartPositionX_SpinBoxLbl</source>
        <translation>印刷開始位置</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_StartPositionY_SpinBoxLbl</source>
        <translation>印刷開始位置</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_NbrHorizontalLines_SpinBoxLbl</source>
        <translation>水平ライン数</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_NbrVerticalLines_SpinBoxLbl</source>
        <translation>垂直ライン数</translation>
    </message>
</context>
<context>
    <name>PrintTestsCard</name>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCardsTitle</source>
        <translation>テストカード</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_GraphicalTestCardLbl</source>
        <translation>グラフィックテストカード</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_TechnicalTestCardLbl</source>
        <translation>テクニカルテストカード</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_PrintBtn</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_CopiesLbl</source>
        <translation>部数</translation>
    </message>
</context>
<context>
    <name>SparedAreasWidget</name>
    <message>
        <source>Models to apply for spared areas</source>
        <translation>除外エリアに適用するテンプレート</translation>
    </message>
    <message>
        <source>Customization of the areas to be spared for overlay application</source>
        <translation>オーバーレイを適用しないエリアのカスタマイズ</translation>
    </message>
    <message>
        <source>Definition of no-transfer areas</source>
        <translation>非転写エリアの定義</translation>
    </message>
    <message>
        <source>Customization of no transfer areas</source>
        <translation>非転写エリアのカスタマイズ</translation>
    </message>
    <message>
        <source>No areas</source>
        <translation>エリアなし</translation>
    </message>
    <message>
        <source>Magnetic band</source>
        <translation>磁気ストライプ</translation>
    </message>
    <message>
        <source>Smart card (AFNOR)</source>
        <translation>IC カード（AFNOR）</translation>
    </message>
    <message>
        <source>Smart card (ISO)</source>
        <translation>IC カード（ISO）</translation>
    </message>
    <message>
        <source>Custom areas</source>
        <translation>カスタムエリア</translation>
    </message>
</context>
<context>
    <name>NoTransferAreas</name>
    <message>
        <source>No transfer areas</source>
        <translation>非転写エリア</translation>
    </message>
</context>
<context>
    <name>FilmInformation</name>
    <message>
        <source>Retransfer film information</source>
        <translation>再転写フィルム情報</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>識別</translation>
    </message>
    <message>
        <source>Remaining capacity</source>
        <translation>残量</translation>
    </message>
    <message>
        <source>Film not detected</source>
        <translation>フィルムが検出されません</translation>
    </message>
</context>
<context>
    <name>RetransferHeating</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Retransfer_RetransferOptimization</source>
        <translation>再転写の最適化</translation>
    </message>
    <message>
        <source>Hold-to-heat time before standby</source>
        <translation>スタンバイまでの再転写の保温時間</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分</translation>
    </message>
</context>
<context>
    <name>DualDeposite</name>
    <message>
        <source>Use of retransfer films</source>
        <translation>再転写フィルムの 2 層適用</translation>
    </message>
    <message>
        <source>This option allows to apply 2 retransfer films to increase the card's durability, but consumes more retransfer films (option available depending on ribbon types used).</source>
        <translation>このオプションでは、再転写フィルムを 2 層適用してカードの耐久性を高めますが、再転写フィルムの消費量が増えます（使用するリボンの種類によって利用可否が異なります）。</translation>
    </message>
    <message>
        <source>Apply 2 retransfer films to the card to increase durability</source>
        <translation>カードに再転写フィルムを 2 層適用して耐久性を高める</translation>
    </message>
</context>
<context>
    <name>RetransfertSettings</name>
    <message>
        <source>Card type &amp; retransfer configuration</source>
        <translation>カードの種類と再転写の構成</translation>
    </message>
    <message>
        <source>Card type</source>
        <translation>カードの種類</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>速度（表面）</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>速度（裏面）</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Save as new configuration ...</source>
        <translation>新しい構成として保存...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>EmptyOkCancelButton</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>RTCustomNameEdit</name>
    <message>
        <source>Card type</source>
        <translation>カードの種類</translation>
    </message>
    <message>
        <source>Invalid Name</source>
        <translation>無効な名前</translation>
    </message>
</context>
<context>
    <name>ConfirmDeleteCustomRT</name>
    <message>
        <source>Confirm custom card type deletion?</source>
        <translation>カスタムカードの種類を削除しますか？</translation>
    </message>
</context>
<context>
    <name>RTCustomProfilsMax</name>
    <message>
        <source>The maximum number of custom profiles has been reached. Please delete or modify an existing profile.</source>
        <translation>カスタムプロファイルの上限数に達しました。既存のプロファイルを削除または変更してください。</translation>
    </message>
</context>
<context>
    <name>RewritePrintingMode</name>
    <message>
        <source>Rewrite printing mode</source>
        <translation>リライト印刷モード</translation>
    </message>
    <message>
        <source>Write only</source>
        <translation>書き込みのみ</translation>
    </message>
    <message>
        <source>Erase/Write</source>
        <translation>消去／書き込み</translation>
    </message>
</context>
<context>
    <name>RewriteSpeedTemp</name>
    <message>
        <source>Speed and temperature</source>
        <translation>速度と温度</translation>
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
        <translation>印刷</translation>
    </message>
    <message>
        <source>Erasure</source>
        <translation>消去</translation>
    </message>
</context>
<context>
    <name>RewritableAreas</name>
    <message>
        <source>Rewritable areas</source>
        <translation>リライトエリア</translation>
    </message>
    <message>
        <source>Rewritable areas choice</source>
        <translation>リライトエリアの選択</translation>
    </message>
    <message>
        <source>Entire surface</source>
        <translation>全面</translation>
    </message>
    <message>
        <source>Customized areas</source>
        <translation>カスタマイズしたエリア</translation>
    </message>
    <message>
        <source>Customized rewritable areas</source>
        <translation>カスタマイズしたリライトエリア</translation>
    </message>
</context>
<context>
    <name>LaminationInfo</name>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>リボン</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>オーバーレイ</translation>
    </message>
    <message>
        <source>Lamination film</source>
        <translation>ラミネートフィルム</translation>
    </message>
    <message>
        <source>Apply the first patch on the front side</source>
        <translation>最初のパッチを表面に適用</translation>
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
        <translation>ラミネートモジュールのその他の機能へのリンク</translation>
    </message>
    <message>
        <source>Cleaning wizard</source>
        <translation>クリーニングウィザード</translation>
    </message>
    <message>
        <source>Laminating wizard only</source>
        <translation>ラミネート専用ウィザード</translation>
    </message>
    <message>
        <source>Firmware update wizard</source>
        <translation>ファームウェア更新ウィザード</translation>
    </message>
</context>
<context>
    <name>LaminationParameters</name>
    <message>
        <source>Lamination parameters</source>
        <translation>ラミネートのパラメーター</translation>
    </message>
    <message>
        <source>Film position</source>
        <translation>フィルムの位置</translation>
    </message>
    <message>
        <source>Parallel mode</source>
        <translation>パラレルモード</translation>
    </message>
    <message>
        <source>Parallel mode can be used when a printer and a lamination module are connected to each other. A new card is printed as soon as the previous one is fed into the lamination module, optimising production, particularly when printing card batches.</source>
        <translation>パラレルモードは、プリンターとラミネートモジュールが相互に接続されている場合に使用できます。前のカードがラミネートモジュールに送られるとすぐに次のカードが印刷されるため、特にカードをまとめて印刷する場合に生産性が向上します。</translation>
    </message>
    <message>
        <source>Enable parallel mode</source>
        <translation>パラレルモードを有効にする</translation>
    </message>
</context>
<context>
    <name>LaminationSettings</name>
    <message>
        <source>Lamination settings</source>
        <translation>ラミネート設定</translation>
    </message>
    <message>
        <source>Card type</source>
        <translation>カードの種類</translation>
    </message>
    <message>
        <source>Lamination mode</source>
        <translation>ラミネートモード</translation>
    </message>
    <message>
        <source>Save as new configuration ...</source>
        <translation>新しい構成として保存...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Speed and temperature</source>
        <translation>速度と温度</translation>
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
        <translation>表面</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>裏面</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>No lamination</source>
        <translation>ラミネートなし</translation>
    </message>
    <message>
        <source>Front side lamination</source>
        <translation>表面ラミネート</translation>
    </message>
    <message>
        <source>Front side lamination + flip</source>
        <translation>表面ラミネート＋反転</translation>
    </message>
    <message>
        <source>Back side lamination</source>
        <translation>裏面ラミネート</translation>
    </message>
    <message>
        <source>Back side lamination + flip</source>
        <translation>裏面ラミネート＋反転</translation>
    </message>
    <message>
        <source>Front side + back side lamination</source>
        <translation>表面＋裏面ラミネート</translation>
    </message>
    <message>
        <source>Back side + front side lamination</source>
        <translation>裏面＋表面ラミネート</translation>
    </message>
</context>
<context>
    <name>LaminationEdit</name>
    <message>
        <source>Card type</source>
        <translation>カードの種類</translation>
    </message>
</context>
<context>
    <name>OverlayContrast</name>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>Overlay contrast</source>
        <translation>オーバーレイのコントラスト</translation>
    </message>
</context>
<context>
    <name>OverlayApplication</name>
    <message>
        <source>Overlay application</source>
        <translation>オーバーレイの適用</translation>
    </message>
    <message>
        <source>Overlay application areas and/or effects to be applied</source>
        <translation>オーバーレイの適用エリアおよび適用する効果</translation>
    </message>
    <message>
        <source>No overlay</source>
        <translation>オーバーレイなし</translation>
    </message>
    <message>
        <source>Entire surface</source>
        <translation>全面</translation>
    </message>
    <message>
        <source>Areas to be spared</source>
        <translation>除外エリア</translation>
    </message>
    <message>
        <source>UV effect</source>
        <translation>UV 効果</translation>
    </message>
    <message>
        <source>Defines the application of the overlay (protective layer) to the card:</source>
        <translation>カードへのオーバーレイ（保護層）の適用方法を指定します：</translation>
    </message>
    <message>
        <source>- No overlay: No protective overlay is applied to the card (faster card wear).</source>
        <translation>- オーバーレイなし：カードに保護オーバーレイを適用しません（カードの摩耗が早くなります）。</translation>
    </message>
    <message>
        <source>- Entire surface: Overlay applied to the entire surface of the card.</source>
        <translation>- 全面：カードの全面にオーバーレイを適用します。</translation>
    </message>
    <message>
        <source>- Areas to be spared: Overlay applied to the card, except on areas to be spared.</source>
        <translation>- 除外エリア：除外エリアを除き、カードにオーバーレイを適用します。</translation>
    </message>
    <message>
        <source>- UV effect: Overlay applied to the card, except on areas defined to produce a UV effect.</source>
        <translation>- UV 効果：UV 効果を出すために定義したエリアを除き、カードにオーバーレイを適用します。</translation>
    </message>
</context>
<context>
    <name>MagTrackSettings</name>
    <message>
        <source>Tracks settings</source>
        <translation>トラックの設定</translation>
    </message>
    <message>
        <source>Automatic detection of encoding formats</source>
        <translation>エンコード形式の自動検出</translation>
    </message>
    <message>
        <source>Track 1</source>
        <translation>トラック 1</translation>
    </message>
    <message>
        <source>Track 2</source>
        <translation>トラック 2</translation>
    </message>
    <message>
        <source>Track 3</source>
        <translation>トラック 3</translation>
    </message>
</context>
<context>
    <name>Coercivity</name>
    <message>
        <source>Coercivity</source>
        <translation>保磁力</translation>
    </message>
    <message>
        <source>Last used configuration</source>
        <translation>前回使用した構成</translation>
    </message>
    <message>
        <source>LoCo (Low Coercivity)</source>
        <translation>LoCo（低保磁力）</translation>
    </message>
    <message>
        <source>HiCo (High Coercivity)</source>
        <translation>HiCo（高保磁力）</translation>
    </message>
</context>
<context>
    <name>ReadWriteToolPanel</name>
    <message>
        <source>This wizard allows to erase rewritable cards (Rewrite) in order for example to perform tests or erase a batch of rewritable cards. The settings used by the wizard are those defined in the Rewrite settings menu.</source>
        <translation>このウィザードでは、テストの実施やリライトカードの一括消去などのために、リライトカード（リライト）を消去できます。ウィザードでは、リライト設定メニューで定義された設定が使用されます。</translation>
    </message>
    <message>
        <source>Start the Rewrite erasing wizard</source>
        <translation>リライト消去ウィザードを開始</translation>
    </message>
</context>
<context>
    <name>LaminationToolPanel</name>
    <message>
        <source>This wizard allows to laminate cards without printing them (in order for example to perform tests or print a batch of pre-printed cards). The settings used by the wizard are those defined in the lamination settings menu.</source>
        <translation>このウィザードでは、カードを印刷せずにラミネートできます（テストの実施や印刷済みカードの一括処理など）。ウィザードでは、ラミネート設定メニューで定義された設定が使用されます。</translation>
    </message>
    <message>
        <source>Start the lamination-only wizard</source>
        <translation>ラミネート専用ウィザードを開始</translation>
    </message>
</context>
<context>
    <name>ScanOnlyToolPanel</name>
    <message>
        <source>This wizard allows you to scan pre-printed cards, for example to scan and save images from a batch of pre-printed cards. By default, the settings used by the wizard are those defined in the scanner settings menu</source>
        <translation>このウィザードでは、印刷済みカードをスキャンできます。たとえば、印刷済みカードをまとめてスキャンし、画像を保存できます。既定では、スキャナー設定メニューで定義された設定が使用されます</translation>
    </message>
    <message>
        <source>Start the scanning wizard</source>
        <translation>スキャンウィザードを開始</translation>
    </message>
</context>
<context>
    <name>HoloToolPanel</name>
    <message>
        <source>QVL2_Manager_Tools_WizardHoloLaunch_Text</source>
        <translation>このウィザードでは、カードにニスを塗布することで（ラミネートモジュールを使用せずに）、印刷済みカードにホログラムを追加できます。
セキュリティ機能を組み込むことで、カードを偽造から保護します。</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tools_WizardHoloLaunch_Button</source>
        <translation>ホログラム印刷ウィザードを開始</translation>
    </message>
</context>
<context>
    <name>LaminationPage</name>
    <message>
        <source>Lamination module 1</source>
        <translation>ラミネートモジュール 1</translation>
    </message>
    <message>
        <source>Lamination module 2</source>
        <translation>ラミネートモジュール 2</translation>
    </message>
</context>
<context>
    <name>AutomaticUpdateDialogWidget</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <source>Software updates</source>
        <translation>ソフトウェアの更新</translation>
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
        <translation>%1 枚</translation>
    </message>
    <message>
        <source>Advanced cleaning</source>
        <translation>高度なクリーニング</translation>
    </message>
    <message>
        <source>Next cleaning in</source>
        <translation>次回のクリーニングまで</translation>
    </message>
    <message>
        <source>Total cards printed:</source>
        <translation>印刷済みカードの総数：</translation>
    </message>
</context>
<context>
    <name>ColorAdjustment</name>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
</context>
<context>
    <name>CustomTextOptions</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>Printer</source>
        <translation>プリンター</translation>
    </message>
</context>
<context>
    <name>GenericHelpPage</name>
    <message>
        <source>Cleaning</source>
        <translation>クリーニング</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>お問い合わせ</translation>
    </message>
    <message>
        <source>Documentation and videos</source>
        <translation>ドキュメントとビデオ</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>イベントログ</translation>
    </message>
    <message>
        <source>Print head replacement</source>
        <translation>プリントヘッドの交換</translation>
    </message>
    <message>
        <source>Software versions</source>
        <translation>ソフトウェアのバージョン</translation>
    </message>
</context>
<context>
    <name>KitShowcase</name>
    <message>
        <source>Back</source>
        <translation>裏面</translation>
    </message>
    <message>
        <source>Card output</source>
        <translation>カードの排出</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>表面</translation>
    </message>
</context>
<context>
    <name>LaminatinonProductInfo</name>
    <message>
        <source>Remaining capacity</source>
        <translation>残量</translation>
    </message>
</context>
<context>
    <name>Lamination1Settings</name>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
</context>
<context>
    <name>LaminatorCleaning</name>
    <message>
        <source>%1 cards</source>
        <translation>%1 枚</translation>
    </message>
    <message>
        <source>Next cleaning in</source>
        <translation>次回のクリーニングまで</translation>
    </message>
</context>
<context>
    <name>MagTrackSettings</name>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsDialogWidget</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsTab</name>
    <message>
        <source>Lamination module 1</source>
        <translation>ラミネートモジュール 1</translation>
    </message>
    <message>
        <source>Lamination module 2</source>
        <translation>ラミネートモジュール 2</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>プリンター</translation>
    </message>
</context>
<context>
    <name>MoreInfosWidget</name>
    <message>
        <source>Cleaning</source>
        <translation>クリーニング</translation>
    </message>
</context>
<context>
    <name>NetworkWidget</name>
    <message>
        <source>Network installation</source>
        <translation>ネットワークへのインストール</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to install your printer on the network</source>
        <translation>このウィザードでは、プリンターをネットワークにインストールする手順を順を追って説明します</translation>
    </message>
</context>
<context>
    <name>NuvProgressWidget</name>
    <message>
        <source>Printing in progress, please wait.</source>
        <translation>印刷中です。しばらくお待ちください。</translation>
    </message>
    <message>
        <source>Processing in progress, please wait.</source>
        <translation>処理中です。しばらくお待ちください。</translation>
    </message>
</context>
<context>
    <name>NuvToolTipBubbleWidget</name>
    <message>
        <source>- Advanced: Pre-processing applied twice to optimise visual results.</source>
        <translation>- 詳細：視覚的な結果を最適化するため、前処理を 2 回適用します。</translation>
    </message>
    <message>
        <source>- Advanced: Processing applied twice to optimise visual rendering.</source>
        <translation>- 詳細：視覚的な表現を最適化するため、処理を 2 回適用します。</translation>
    </message>
    <message>
        <source>- Areas to be spared: Overlay applied to the card, except on areas to be spared.</source>
        <translation>- 除外エリア：除外エリアを除き、カードにオーバーレイを適用します。</translation>
    </message>
    <message>
        <source>- Entire surface: Overlay applied to the entire surface of the card.</source>
        <translation>- 全面：カードの全面にオーバーレイを適用します。</translation>
    </message>
    <message>
        <source>- No overlay: No protective overlay is applied to the card (faster card wear).</source>
        <translation>- オーバーレイなし：カードに保護オーバーレイを適用しません（カードの摩耗が早くなります）。</translation>
    </message>
    <message>
        <source>- None: No pre-processing applied.</source>
        <translation>- なし：前処理を適用しません。</translation>
    </message>
    <message>
        <source>- None: No processing applied.</source>
        <translation>- なし：処理を適用しません。</translation>
    </message>
    <message>
        <source>- Standard: Pre-processing applied once.</source>
        <translation>- 標準：前処理を 1 回適用します。</translation>
    </message>
    <message>
        <source>- Standard: Processing applied once.</source>
        <translation>- 標準：処理を 1 回適用します。</translation>
    </message>
    <message>
        <source>- UV effect: Overlay applied to the card, except on areas defined to produce a UV effect.</source>
        <translation>- UV 効果：UV 効果を出すために定義したエリアを除き、カードにオーバーレイを適用します。</translation>
    </message>
    <message>
        <source>Applies pre-processing to the image (before extracting black dots) to improve image sharpness:</source>
        <translation>画像の鮮明さを向上させるため、（黒点の抽出前に）画像に前処理を適用します：</translation>
    </message>
    <message>
        <source>Applies processing to the image (after extracting black dots) to improve image sharpness:</source>
        <translation>画像の鮮明さを向上させるため、（黒点の抽出後に）画像に処理を適用します：</translation>
    </message>
    <message>
        <source>Colour design printing with monochrome ribbons: Applies a treatment that converts the colours of the image into monochrome and white shades to nuance the image's visual rendering.</source>
        <translation>モノクロリボンでのカラーデザイン印刷：画像の色を単色と白の濃淡に変換する処理を適用し、画像の視覚的な表現に階調を持たせます。</translation>
    </message>
    <message>
        <source>Defines the application of colour panels:
- Automatic: Used to print as soon as a coloured dot is detected, even if it is not visible to the naked eye.
- Custom: Used to print from a user-defined starting dot.
- Disabled: Used to print from the start of the card.</source>
        <translation>カラーパネルの適用方法を指定します：
- 自動：肉眼では見えない場合でも、カラーの点が検出された時点から印刷します。
- カスタム：ユーザーが指定した開始点から印刷します。
- 無効：カードの先頭から印刷します。</translation>
    </message>
    <message>
        <source>Defines the application of the overlay (protective layer) to the card:</source>
        <translation>カードへのオーバーレイ（保護層）の適用方法を指定します：</translation>
    </message>
    <message>
        <source>Defines the required printing resolution.
A high resolution provides superior printing quality but can slow down printing speed.</source>
        <translation>必要な印刷解像度を指定します。
高解像度では印刷品質が向上しますが、印刷速度が低下する場合があります。</translation>
    </message>
    <message>
        <source>Erases the data used for the print job to make sure it cannot be restored or reused.</source>
        <translation>印刷ジョブに使用したデータを消去し、復元や再利用ができないようにします。</translation>
    </message>
    <message>
        <source>For all printers.
Note: for wireless printers, Wi-Fi configuration must be carried out beforehand.</source>
        <translation>すべてのプリンター向け。
注：ワイヤレスプリンターの場合は、事前に Wi-Fi の設定を行う必要があります。</translation>
    </message>
    <message>
        <source>Masks the data printed on the used ribbon to make it unreadable and unusable.</source>
        <translation>使用済みリボンに印刷されたデータをマスクして、判読や再利用ができないようにします。</translation>
    </message>
    <message>
        <source>Note: 1200 dpi is only available for monochrome printing.</source>
        <translation>注：1200 dpi はモノクロ印刷でのみ使用できます。</translation>
    </message>
    <message>
        <source>Only for printers equipped with a Wi-Fi module:
- Step 1: Configuration of Wi-Fi settings.
- Step 2: Fixed IP or DHCP network installation</source>
        <translation>Wi-Fi モジュールを搭載したプリンターのみ：
- 手順 1：Wi-Fi 設定の構成
- 手順 2：固定 IP または DHCP によるネットワークへのインストール</translation>
    </message>
    <message>
        <source>Optimises card production flow:
- Standard: Good balance between printing time and quality (default setting).
- Fast: Reduced and optimised printing time, but potential impact on printing quality.</source>
        <translation>カードの生産フローを最適化します：
- 標準：印刷時間と品質のバランスが取れた設定です（既定の設定）。
- 高速：印刷時間を短縮・最適化しますが、印刷品質に影響する可能性があります。</translation>
    </message>
    <message>
        <source>Optimises printing time by adjusting print speed (monochrome ribbons only).</source>
        <translation>印刷速度を調整して印刷時間を最適化します（モノクロリボンのみ）。</translation>
    </message>
    <message>
        <source>Optimises printing time by pre-loading cards in the printer once the previous one is printed.</source>
        <translation>前のカードの印刷が終わった時点で次のカードをプリンターにプリロードすることで、印刷時間を最適化します。</translation>
    </message>
    <message>
        <source>Parallel mode can be used when a printer and a lamination module are connected to each other. A new card is printed as soon as the previous one is fed into the lamination module, optimising production, particularly when printing card batches.</source>
        <translation>パラレルモードは、プリンターとラミネートモジュールが相互に接続されている場合に使用できます。前のカードがラミネートモジュールに送られるとすぐに次のカードが印刷されるため、特にカードをまとめて印刷する場合に生産性が向上します。</translation>
    </message>
    <message>
        <source>This mode considerably reduces the printer's energy consumption. For the next print job, press the printer's ON/OFF button to restart it.</source>
        <translation>このモードでは、プリンターの消費電力を大幅に削減します。次の印刷ジョブの際は、プリンターの ON/OFF ボタンを押して再起動してください。</translation>
    </message>
    <message>
        <source>This mode keeps the printer active in low-power mode and automatically restarts it for the next print job.</source>
        <translation>このモードでは、プリンターを低電力モードで稼働させたまま、次の印刷ジョブで自動的に復帰させます。</translation>
    </message>
    <message>
        <source>This option allows to apply 2 retransfer films to increase the card's durability, but consumes more retransfer films (option available depending on ribbon types used).</source>
        <translation>このオプションでは、再転写フィルムを 2 層適用してカードの耐久性を高めますが、再転写フィルムの消費量が増えます（使用するリボンの種類によって利用可否が異なります）。</translation>
    </message>
</context>
<context>
    <name>ParamsWidget</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>PermissionsCheck</name>
    <message>
        <source>Add me to the group</source>
        <translation>自分をグループに追加</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Log out and log back in</source>
        <translation>ログアウトして再度ログイン</translation>
    </message>
    <message>
        <source>The group counts from the next login: log out and log back in, then start the manager again.</source>
        <translation>グループは次回のログインから有効になります。ログアウトして再度ログインしてから、マネージャーを再起動してください。</translation>
    </message>
    <message>
        <source>The user %1 is now in the group %2.</source>
        <translation>ユーザー %1 はグループ %2 に追加されました。</translation>
    </message>
</context>
<context>
    <name>PopUp</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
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
        <translation>たった今</translation>
    </message>
</context>
<context>
    <name>PreparePrinterWiFi</name>
    <message>
        <source>Make sure that the printer is switched on before starting this wizard.</source>
        <translation>このウィザードを開始する前に、プリンターの電源が入っていることを確認してください。</translation>
    </message>
</context>
<context>
    <name>PrinterProductInfoPage</name>
    <message>
        <source>Lamination module 1</source>
        <translation>ラミネートモジュール 1</translation>
    </message>
    <message>
        <source>Lamination module 2</source>
        <translation>ラミネートモジュール 2</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>プリンター</translation>
    </message>
    <message>
        <source>Retransfer film</source>
        <translation>再転写フィルム</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>リボン</translation>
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
        <translation>機械式／電気機械式ロック</translation>
    </message>
    <message>
        <source>Printer model</source>
        <translation>プリンターモデル</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>スキャナー</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Remaining capacity</source>
        <translation>残量</translation>
    </message>
    <message>
        <source>Ribbon not detected</source>
        <translation>リボンが検出されません</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
</context>
<context>
    <name>SettingsCentralWidget</name>
    <message>
        <source>Card</source>
        <translation>カード</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>Lamination</source>
        <translation>ラミネート</translation>
    </message>
    <message>
        <source>Lamination module</source>
        <translation>ラミネートモジュール</translation>
    </message>
    <message>
        <source>Magnetic</source>
        <translation>磁気</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>ネットワーク</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>オーバーレイ</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>プリンター</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Resolution and Speed</source>
        <translation>解像度と速度</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>リライト</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>リボン</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>スキャナー</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>セキュリティ</translation>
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
        <translation>ソフトウェアの更新</translation>
    </message>
    <message>
        <source>Your system is up-to-date.</source>
        <translation>お使いのシステムは最新の状態です。</translation>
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
    <name>VideosWidget</name>
    <message>
        <source>Advanced cleaning</source>
        <translation>高度なクリーニング</translation>
    </message>
</context>
<context>
    <name>WarnDialogWidget</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>wizardtest::TestStep</name>
    <message>
        <source>Do not disconnect the USB or power cable from the printer during the operation</source>
        <translation>操作中は、プリンターから USB ケーブルや電源ケーブルを外さないでください</translation>
    </message>
</context>
<context>
    <name>BlackAdjustment</name>
    <message>
        <source>Allows you to define how black items are printed:
- Composite black (YMC panels): All black items (outside custom areas) are printed by combining the yellow, magenta and cyan panels.
- Real black (K panel): All black items (outside custom areas) are printed with the black panel.</source>
        <translation>黒い要素の印刷方法を指定します：
- コンポジットブラック（YMC パネル）：カスタムエリア外の黒い要素はすべて、イエロー、マゼンタ、シアンの各パネルを組み合わせて印刷されます。
- 真の黒（K パネル）：カスタムエリア外の黒い要素はすべて、ブラックパネルで印刷されます。</translation>
    </message>
    <message>
        <source>Black elements printing</source>
        <translation>黒い要素の印刷</translation>
    </message>
    <message>
        <source>Composite black (YMC panels)</source>
        <translation>コンポジットブラック（YMC パネル）</translation>
    </message>
    <message>
        <source>Real black (K panel)</source>
        <translation>真の黒（K パネル）</translation>
    </message>
</context>
<context>
    <name>NuvToolTipBubbleWidget</name>
    <message>
        <source>Allows you to define how black items are printed:
- Composite black (YMC panels): All black items (outside custom areas) are printed by combining the yellow, magenta and cyan panels.
- Real black (K panel): All black items (outside custom areas) are printed with the black panel.</source>
        <translation>黒い要素の印刷方法を指定します：
- コンポジットブラック（YMC パネル）：カスタムエリア外の黒い要素はすべて、イエロー、マゼンタ、シアンの各パネルを組み合わせて印刷されます。
- 真の黒（K パネル）：カスタムエリア外の黒い要素はすべて、ブラックパネルで印刷されます。</translation>
    </message>
    <message>
        <source>Advanced cleaning is recommended to thoroughly clean all transport rollers.</source>
        <translation>すべての搬送ローラーを徹底的にクリーニングするには、高度なクリーニングをお勧めします。</translation>
    </message>
    <message>
        <source>Regular cleaning ensures optimal print quality and preserves the printer's warranty.</source>
        <translation>定期クリーニングにより最適な印刷品質が保たれ、プリンターの保証も維持されます。</translation>
    </message>
    <message>
        <source>Regular cleaning ensures optimal print quality.</source>
        <translation>定期クリーニングにより最適な印刷品質が保たれます。</translation>
    </message>
    <message>
        <source>The lamination module must be cleaned at every advanced cleaning of the printer (approximately every 5000 cards).</source>
        <translation>ラミネートモジュールは、プリンターの高度なクリーニングのたびに（約 5000 枚ごと）クリーニングする必要があります。</translation>
    </message>
    <message>
        <source>0 keeps it awake.</source>
        <translation>0 にするとスリープモードに入りません。</translation>
    </message>
    <message>
        <source>Disabling automatic ribbon synchronization can affect and deteriorate printing quality. However, you can reactivate the automatic sychronization of the ribbon at any time.</source>
        <translation>リボンの自動同期を無効にすると、印刷品質に影響し、品質が低下する可能性があります。ただし、リボンの自動同期はいつでも再度有効にできます。</translation>
    </message>
    <message>
        <source>Minutes without a job before the printer sleeps.</source>
        <translation>ジョブがない状態でプリンターがスリープモードに入るまでの時間（分）です。</translation>
    </message>
</context>
<context>
    <name>CardSize</name>
    <message>
        <source>Long card 120 x 50 mm</source>
        <translation>ロングカード 120 x 50 mm</translation>
    </message>
    <message>
        <source>Long card 150 x 50 mm</source>
        <translation>ロングカード 150 x 50 mm</translation>
    </message>
</context>
<context>
    <name>CentralWidget</name>
    <message>
        <source>Add a printer</source>
        <translation>プリンターを追加</translation>
    </message>
    <message>
        <source>Connect your printer to a USB port</source>
        <translation>プリンターを USB ポートに接続してください</translation>
    </message>
</context>
<context>
    <name>CleaningWidget</name>
    <message>
        <source>Advanced cleaning is recommended to thoroughly clean all transport rollers.</source>
        <translation>すべての搬送ローラーを徹底的にクリーニングするには、高度なクリーニングをお勧めします。</translation>
    </message>
    <message>
        <source>Cleaning cycle not respected and not in accordance with the manufacturer's warranty</source>
        <translation>クリーニングサイクルが守られておらず、メーカー保証の条件を満たしていません</translation>
    </message>
    <message>
        <source>Cleaning cycle respected and in accordance with the manufacturer's warranty</source>
        <translation>クリーニングサイクルが守られており、メーカー保証の条件を満たしています</translation>
    </message>
    <message>
        <source>Number of cleanings performed: %1</source>
        <translation>クリーニング実施回数：%1</translation>
    </message>
    <message>
        <source>Regular cleaning</source>
        <translation>定期クリーニング</translation>
    </message>
    <message>
        <source>Regular cleaning ensures optimal print quality and preserves the printer's warranty.</source>
        <translation>定期クリーニングにより最適な印刷品質が保たれ、プリンターの保証も維持されます。</translation>
    </message>
    <message>
        <source>Regular cleaning ensures optimal print quality.</source>
        <translation>定期クリーニングにより最適な印刷品質が保たれます。</translation>
    </message>
    <message>
        <source>Start cleaning</source>
        <translation>クリーニングを開始</translation>
    </message>
    <message>
        <source>View the cleaning assistance video</source>
        <translation>クリーニングの解説ビデオを見る</translation>
    </message>
</context>
<context>
    <name>LaminatorCleaning</name>
    <message>
        <source>Number of cleanings performed: %1</source>
        <translation>クリーニング実施回数：%1</translation>
    </message>
    <message>
        <source>Start cleaning</source>
        <translation>クリーニングを開始</translation>
    </message>
    <message>
        <source>The lamination module must be cleaned at every advanced cleaning of the printer (approximately every 5000 cards).</source>
        <translation>ラミネートモジュールは、プリンターの高度なクリーニングのたびに（約 5000 枚ごと）クリーニングする必要があります。</translation>
    </message>
</context>
<context>
    <name>VideosWidget</name>
    <message>
        <source>Regular cleaning</source>
        <translation>定期クリーニング</translation>
    </message>
    <message>
        <source>LCD usage</source>
        <translation>LCD の使い方</translation>
    </message>
    <message>
        <source>Other videos</source>
        <translation>その他のビデオ</translation>
    </message>
    <message>
        <source>Ribbons / Cards installation</source>
        <translation>リボン／カードのセット</translation>
    </message>
</context>
<context>
    <name>ColorAdjustment</name>
    <message>
        <source>Adjusting the settings per panel</source>
        <translation>パネルごとに設定を調整</translation>
    </message>
    <message>
        <source>Cyan (C)</source>
        <translation>シアン（C）</translation>
    </message>
    <message>
        <source>Global (YMC)</source>
        <translation>全体（YMC）</translation>
    </message>
    <message>
        <source>Magenta (M)</source>
        <translation>マゼンタ（M）</translation>
    </message>
    <message>
        <source>Yellow (Y)</source>
        <translation>イエロー（Y）</translation>
    </message>
</context>
<context>
    <name>CustomTextOptions</name>
    <message>
        <source>Custom text</source>
        <translation>カスタムテキスト</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
</context>
<context>
    <name>DocumentationWidget</name>
    <message>
        <source>Consumables</source>
        <translation>消耗品</translation>
    </message>
    <message>
        <source>Documents and manuals</source>
        <translation>ドキュメントとマニュアル</translation>
    </message>
    <message>
        <source>Quick Start Guide</source>
        <translation>クイックスタートガイド</translation>
    </message>
</context>
<context>
    <name>InstallWizardPage</name>
    <message>
        <source>%1 cannot be installed with this version of the manager.</source>
        <translation>%1 は、このバージョンのマネージャーではインストールできません。</translation>
    </message>
    <message>
        <source>Check that the printer is on and connected, then try again.</source>
        <translation>プリンターの電源が入っていて、接続されていることを確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Installation finished</source>
        <translation>インストール完了</translation>
    </message>
    <message>
        <source>Open the cover</source>
        <translation>カバーを開く</translation>
    </message>
    <message>
        <source>Open the cover of %1 and take the ribbon out before you go on.</source>
        <translation>続行する前に、%1 のカバーを開いてリボンを取り外してください。</translation>
    </message>
    <message>
        <source>The connection to the printer was lost during the transfer. Retry to send the firmware again, or cancel to keep the current one.</source>
        <translation>転送中にプリンターとの接続が切断されました。再試行してファームウェアをもう一度送信するか、キャンセルして現在のファームウェアをそのまま使用してください。</translation>
    </message>
    <message>
        <source>The firmware could not be sent</source>
        <translation>ファームウェアを送信できませんでした</translation>
    </message>
    <message>
        <source>The printer %1 is installed and ready to print.</source>
        <translation>プリンター %1 がインストールされ、印刷できる状態になりました。</translation>
    </message>
    <message>
        <source>The printer does not answer</source>
        <translation>プリンターが応答しません</translation>
    </message>
    <message>
        <source>The printer is not supported</source>
        <translation>このプリンターはサポートされていません</translation>
    </message>
</context>
<context>
    <name>LaminatinonProductInfo</name>
    <message>
        <source>Default back speed</source>
        <translation>裏面の既定速度</translation>
    </message>
    <message>
        <source>Default front speed</source>
        <translation>表面の既定速度</translation>
    </message>
    <message>
        <source>Default temperature</source>
        <translation>既定温度</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Film capacity</source>
        <translation>フィルム容量</translation>
    </message>
    <message>
        <source>Film code</source>
        <translation>フィルムコード</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>単位</translation>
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
        <translation>フィルム容量</translation>
    </message>
    <message>
        <source>Film code</source>
        <translation>フィルムコード</translation>
    </message>
    <message>
        <source>%1% (%2 prints)</source>
        <translation>%1%（%2 枚）</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>カテゴリー</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>品名</translation>
    </message>
    <message>
        <source>Film zone</source>
        <translation>フィルムのゾーン</translation>
    </message>
    <message>
        <source>Lot number</source>
        <translation>ロット番号</translation>
    </message>
    <message>
        <source>Ribbon capacity</source>
        <translation>リボン容量</translation>
    </message>
    <message>
        <source>Ribbon code</source>
        <translation>リボンコード</translation>
    </message>
    <message>
        <source>Ribbon zone</source>
        <translation>リボンのゾーン</translation>
    </message>
    <message>
        <source>Serial number (S/N)</source>
        <translation>シリアル番号（S/N）</translation>
    </message>
</context>
<context>
    <name>MoreInfosWidget</name>
    <message>
        <source>Printer details</source>
        <translation>プリンターの詳細</translation>
    </message>
</context>
<context>
    <name>NavPanWidget</name>
    <message>
        <source>Assistance &amp;&amp; Maintenance</source>
        <translation>サポートとメンテナンス</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Printer settings</source>
        <translation>プリンター設定</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>ツール</translation>
    </message>
</context>
<context>
    <name>NuvCustomAreasWidget</name>
    <message>
        <source>Add a text region</source>
        <translation>テキストエリアを追加</translation>
    </message>
    <message>
        <source>Black panel text is printed inside these regions only.</source>
        <translation>ブラックパネルのテキストは、これらのエリア内にのみ印刷されます。</translation>
    </message>
</context>
<context>
    <name>NuvProgressWidget</name>
    <message>
        <source>Checking for updates...</source>
        <translation>更新を確認中...</translation>
    </message>
    <message>
        <source>Printing the test card...</source>
        <translation>テストカードを印刷中...</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionInfo</name>
    <message>
        <source>Check for updates</source>
        <translation>更新を確認</translation>
    </message>
    <message>
        <source>Computer name</source>
        <translation>コンピューター名</translation>
    </message>
    <message>
        <source>Copyrights &amp; Licenses</source>
        <translation>著作権とライセンス</translation>
    </message>
    <message>
        <source>LCD firmware version</source>
        <translation>LCD ファームウェアのバージョン</translation>
    </message>
    <message>
        <source>LCD graphics resources</source>
        <translation>LCD グラフィックリソース</translation>
    </message>
    <message>
        <source>Lamination module 1 firmware</source>
        <translation>ラミネートモジュール 1 ファームウェア</translation>
    </message>
    <message>
        <source>Lamination module 2 firmware</source>
        <translation>ラミネートモジュール 2 ファームウェア</translation>
    </message>
    <message>
        <source>Nuvara Velora Suite 2</source>
        <translation>Nuvara Velora Suite 2</translation>
    </message>
    <message>
        <source>Operating system</source>
        <translation>オペレーティングシステム</translation>
    </message>
    <message>
        <source>Printer firmware version</source>
        <translation>プリンターファームウェアのバージョン</translation>
    </message>
    <message>
        <source>Scanner firmware</source>
        <translation>スキャナーファームウェア</translation>
    </message>
    <message>
        <source>Start the update wizard</source>
        <translation>更新ウィザードを開始</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>バージョン %1</translation>
    </message>
</context>
<context>
    <name>NuvaraContactWidget</name>
    <message>
        <source>Website</source>
        <translation>Web サイト</translation>
    </message>
    <message>
        <source>Website support</source>
        <translation>サポートサイト</translation>
    </message>
</context>
<context>
    <name>ParamsWidget</name>
    <message>
        <source>Restore default settings</source>
        <translation>既定の設定に戻す</translation>
    </message>
    <message>
        <source>The parameter file could not be written.</source>
        <translation>パラメーターファイルを書き込めませんでした。</translation>
    </message>
</context>
<context>
    <name>PreparePrinterWiFi</name>
    <message>
        <source>Do not disconnect the USB or power cable from the printer during the operation.</source>
        <translation>操作中は、プリンターから USB ケーブルや電源ケーブルを外さないでください。</translation>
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
        <translation>ファームウェアのバージョン：%1</translation>
    </message>
    <message>
        <source>Installed options</source>
        <translation>装着済みのオプション</translation>
    </message>
    <message>
        <source>Interface: %1</source>
        <translation>インターフェイス：%1</translation>
    </message>
    <message>
        <source>Printer informations</source>
        <translation>プリンター情報</translation>
    </message>
    <message>
        <source>Serial number: %1</source>
        <translation>シリアル番号：%1</translation>
    </message>
    <message>
        <source>Total cards printed: %1</source>
        <translation>印刷済みカードの総数：%1</translation>
    </message>
</context>
<context>
    <name>PrinterProductInfoWidget</name>
    <message>
        <source>Contact encoding station</source>
        <translation>接触エンコードステーション</translation>
    </message>
    <message>
        <source>Contactless encoding station</source>
        <translation>非接触エンコードステーション</translation>
    </message>
    <message>
        <source>Dual side activation module (flip)</source>
        <translation>両面印刷モジュール（反転）</translation>
    </message>
    <message>
        <source>Magnetic encoding station</source>
        <translation>磁気エンコードステーション</translation>
    </message>
    <message>
        <source>Printer ID card</source>
        <translation>プリンターの基本情報</translation>
    </message>
    <message>
        <source>Printer Serial Number (S/N)</source>
        <translation>プリンターのシリアル番号（S/N）</translation>
    </message>
    <message>
        <source>Printer name</source>
        <translation>プリンター名</translation>
    </message>
    <message>
        <source>Printer zone</source>
        <translation>プリンターのゾーン</translation>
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
        <translation>プリンターは監視対象外</translation>
    </message>
    <message>
        <source>Printer supervised</source>
        <translation>プリンターは監視中</translation>
    </message>
    <message>
        <source>Printer supervision</source>
        <translation>プリンターの監視</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>実行中</translation>
    </message>
    <message>
        <source>Start service</source>
        <translation>サービスを開始</translation>
    </message>
    <message>
        <source>Start supervision</source>
        <translation>監視を開始</translation>
    </message>
    <message>
        <source>Stop service</source>
        <translation>サービスを停止</translation>
    </message>
    <message>
        <source>Stop supervision</source>
        <translation>監視を停止</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止中</translation>
    </message>
    <message>
        <source>Supervision service</source>
        <translation>監視サービス</translation>
    </message>
</context>
<context>
    <name>RibbonProductInfo</name>
    <message>
        <source>Color ribbon</source>
        <translation>カラーリボン</translation>
    </message>
    <message>
        <source>Monochrome ribbon</source>
        <translation>モノクロリボン</translation>
    </message>
</context>
<context>
    <name>SettingsCentralWidget</name>
    <message>
        <source>Display advanced settings</source>
        <translation>詳細設定を表示</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>エンコード</translation>
    </message>
</context>
<context>
    <name>TitleWidget</name>
    <message>
        <source>User preferences</source>
        <translation>ユーザー設定</translation>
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
        <translation>通知を有効にする</translation>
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
        <translation>ヘルプ（F1）</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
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
        <translation>復元</translation>
    </message>
    <message>
        <source>Restore default settings?</source>
        <translation>既定の設定に戻しますか？</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Ribbon information</source>
        <translation>リボン情報</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionInfo</name>
    <message>
        <source>Software versions</source>
        <translation>ソフトウェアのバージョン</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>Available software/firmware new version(s)</source>
        <translation>ソフトウェア／ファームウェアの新しいバージョンが利用可能です</translation>
    </message>
    <message>
        <source>Discover update details and enjoy this full automatic update process by pressing "Update" button below</source>
        <translation>下の「更新」ボタンを押すと、更新の詳細を確認し、完全自動の更新処理をご利用いただけます</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>ソフトウェアの更新</translation>
    </message>
</context>
<context>
    <name>DocumentationWidget</name>
    <message>
        <source>Documentation</source>
        <translation>ドキュメント</translation>
    </message>
</context>
<context>
    <name>VideosWidget</name>
    <message>
        <source>How-To videos</source>
        <translation>ハウツービデオ</translation>
    </message>
</context>
<context>
    <name>LaminatorCleaning</name>
    <message>
        <source>Laminator cleaning</source>
        <translation>ラミネートモジュールのクリーニング</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Film information</source>
        <translation>フィルム情報</translation>
    </message>
</context>
<context>
    <name>LaminatinonProductInfo</name>
    <message>
        <source>Lamination film information</source>
        <translation>ラミネートフィルム情報</translation>
    </message>
</context>
<context>
    <name>NetworkInfoWidget</name>
    <message>
        <source>Hostname</source>
        <translation>ホスト名</translation>
    </message>
</context>
<context>
    <name>IpSettings</name>
    <message>
        <source>Multicast</source>
        <translation>マルチキャスト</translation>
    </message>
</context>
<context>
    <name>UVOptions</name>
    <message>
        <source>Globe</source>
        <translation>地球儀</translation>
    </message>
    <message>
        <source>Security 1</source>
        <translation>セキュリティ 1</translation>
    </message>
    <message>
        <source>Security 2</source>
        <translation>セキュリティ 2</translation>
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
        <translation>医療</translation>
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
        <translation>鮮やかな色</translation>
    </message>
    <message>
        <source>Color harmony</source>
        <translation>カラーハーモニー</translation>
    </message>
    <message>
        <source>Solid colors</source>
        <translation>べた塗り</translation>
    </message>
    <message>
        <source>Grey shades</source>
        <translation>グレーの濃淡</translation>
    </message>
    <message>
        <source>ID picture</source>
        <translation>証明写真</translation>
    </message>
    <message>
        <source>ID picture (Adobe)</source>
        <translation>証明写真 (Adobe)</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionInfo</name>
    <message>
        <source>%1 (build %2) - %3</source>
        <translation>%1（ビルド %2）- %3</translation>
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
        <translation>LCD グラフィックリソース</translation>
    </message>
    <message>
        <source>Laminator 1</source>
        <translation>ラミネートモジュール 1</translation>
    </message>
    <message>
        <source>Laminator 2</source>
        <translation>ラミネートモジュール 2</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>スキャナー</translation>
    </message>
</context>
</TS>
