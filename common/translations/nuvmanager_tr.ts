<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>BlackDotThresholdWidget</name>
    <message>
        <source>RGB value: %1</source>
        <translation>RGB değeri: %1</translation>
    </message>
</context>
<context>
    <name>CommonTranslate</name>
    <message>
        <source>GEN_Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>GEN_Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>GEN_Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>GEN_Continue</source>
        <translation>Devam</translation>
    </message>
    <message>
        <source>GEN_Brightness</source>
        <translation>Parlaklık</translation>
    </message>
    <message>
        <source>GEN_Browse</source>
        <translation>Gözat</translation>
    </message>
    <message>
        <source>GEN_Complete</source>
        <translation>Tamamla</translation>
    </message>
    <message>
        <source>GEN_Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>GEN_CustomImage</source>
        <translation>Özel görüntü</translation>
    </message>
    <message>
        <source>GEN_Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>GEN_InformationLbl</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>GEN_Login</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>GEN_None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>GEN_Next</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>GEN_OpenFile</source>
        <translation>Dosya aç</translation>
    </message>
    <message>
        <source>GEN_Passphrase</source>
        <translation>Geçiş ifadesi</translation>
    </message>
    <message>
        <source>GEN_Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>GEN_Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>GEN_SaveAs</source>
        <translation>Farklı kaydet</translation>
    </message>
    <message>
        <source>GEN_SaveFile</source>
        <translation>Dosyayı kaydet</translation>
    </message>
    <message>
        <source>GEN_Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>GEN_Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>GEN_here</source>
        <translation>buraya tıklayın</translation>
    </message>
</context>
<context>
    <name>DebugMode</name>
    <message>
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message>
        <source>Choose directory</source>
        <translation>Klasör seçin</translation>
    </message>
    <message>
        <source>Debug mode was not changed: the service's log level could not be set. It needs administrator rights, which were refused or not given in time.</source>
        <translation>Hata ayıklama modu değiştirilmedi: hizmetin günlük düzeyi ayarlanamadı. Bunun için yönetici hakları gerekir; bu haklar reddedildi veya zamanında verilmedi.</translation>
    </message>
    <message>
        <source>Debug mode</source>
        <translation>Hata ayıklama modu</translation>
    </message>
    <message>
        <source>Enable debug mode</source>
        <translation>Hata ayıklama modunu etkinleştir</translation>
    </message>
</context>
<context>
    <name>EncodingMag</name>
    <message>
        <source>Track 1</source>
        <translation>İz 1</translation>
    </message>
    <message>
        <source>Track 2</source>
        <translation>İz 2</translation>
    </message>
    <message>
        <source>Track 3</source>
        <translation>İz 3</translation>
    </message>
    <message>
        <source>Empty track</source>
        <translation>Boş iz</translation>
    </message>
    <message>
        <source>Magnetic error</source>
        <translation>Manyetik hata</translation>
    </message>
    <message>
        <source>MAG data error</source>
        <translation>Manyetik veri hatası</translation>
    </message>
    <message>
        <source>Encode track(s)</source>
        <translation>İzleri kodla</translation>
    </message>
    <message>
        <source>Clear track(s)</source>
        <translation>İzleri temizle</translation>
    </message>
    <message>
        <source>Read track(s)</source>
        <translation>İzleri oku</translation>
    </message>
    <message>
        <source>Eject card</source>
        <translation>Kartı çıkar</translation>
    </message>
    <message>
        <source>Magnetic Encoding</source>
        <translation>Manyetik kodlama</translation>
    </message>
</context>
<context>
    <name>ErrorMessageWidget</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yeniden dene</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Yazılım güncellemeleri</translation>
    </message>
    <message>
        <source>Please do not disconnect your printer(s) during update process!</source>
        <translation>Güncelleme sırasında lütfen yazıcınızın bağlantısını kesmeyin!</translation>
    </message>
    <message>
        <source>%1 version %2 downloading...</source>
        <translation>%1 sürüm %2 indiriliyor...</translation>
    </message>
    <message>
        <source>%1 firmware version %2 (%3) downloading...</source>
        <translation>%1 ürün yazılımı sürüm %2 (%3) indiriliyor...</translation>
    </message>
    <message>
        <source>%1 version %2 installing...</source>
        <translation>%1 sürüm %2 yükleniyor...</translation>
    </message>
    <message>
        <source>%1 firmware version %2 (%3) installing...</source>
        <translation>%1 ürün yazılımı sürüm %2 (%3) yükleniyor...</translation>
    </message>
</context>
<context>
    <name>Globals</name>
    <message>
        <source>Printer offline</source>
        <translation>Yazıcı çevrimdışı</translation>
    </message>
    <message>
        <source>Check your printer connections (USB, Ethernet and power cables).</source>
        <translation>Yazıcı bağlantılarınızı (USB, Ethernet ve güç kabloları) kontrol edin.</translation>
    </message>
    <message>
        <source>Device management initialization not complete</source>
        <translation>Cihaz yönetimi başlatma işlemi tamamlanmadı</translation>
    </message>
    <message>
        <source>Please wait or click on "Cancel".</source>
        <translation>Lütfen bekleyin veya "İptal" düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>Status disabled - Printer online</source>
        <translation>Durum izleme devre dışı - Yazıcı çevrimiçi</translation>
    </message>
    <message>
        <source>Not supervised by %1</source>
        <translation>%1 tarafından izlenmiyor</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Hazır</translation>
    </message>
    <message>
        <source>Printer busy</source>
        <translation>Yazıcı meşgul</translation>
    </message>
    <message>
        <source>You cannot print while the printer is busy. Please wait or click on "Cancel".</source>
        <translation>Yazıcı meşgulken yazdırma yapamazsınız. Lütfen bekleyin veya "İptal" düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>System failure</source>
        <translation>Yazıcıyla iletişim sorunu</translation>
    </message>
    <message>
        <source>Lamination module cleaning in progress</source>
        <translation>Laminasyon modülü temizliği sürüyor</translation>
    </message>
    <message>
        <source>Adjusting lamination module temperature</source>
        <translation>Laminasyon modülü sıcaklığı ayarlanıyor</translation>
    </message>
    <message>
        <source>Lamination module temperature adjustment in progress. Please wait.</source>
        <translation>Laminasyon modülü sıcaklık ayarı sürüyor. Lütfen bekleyin.</translation>
    </message>
    <message>
        <source>Lamination module firmware update in progress</source>
        <translation>Laminasyon modülü ürün yazılımı güncellemesi sürüyor</translation>
    </message>
    <message>
        <source>Lamination module film close to the end</source>
        <translation>Laminasyon modülü filmi bitmek üzere</translation>
    </message>
    <message>
        <source>Lamination module film close to the end. Please arrange for replacement.</source>
        <translation>Laminasyon modülü filmi bitmek üzere. Lütfen yenisini temin edin.</translation>
    </message>
    <message>
        <source>Lamination module film not recognized</source>
        <translation>Laminasyon modülü filmi tanınmadı</translation>
    </message>
    <message>
        <source>Lamination module film not recognised. Please contact your reseller.</source>
        <translation>Laminasyon modülü filmi tanınmadı. Lütfen bayinize başvurun.</translation>
    </message>
    <message>
        <source>Lamination in progress</source>
        <translation>Laminasyon sürüyor</translation>
    </message>
    <message>
        <source>Lamination module door open</source>
        <translation>Laminasyon modülü kapağı açık</translation>
    </message>
    <message>
        <source>Lamination module door open. Please close the lamination module door.</source>
        <translation>Laminasyon modülü kapağı açık. Lütfen laminasyon modülü kapağını kapatın.</translation>
    </message>
    <message>
        <source>Lamination module output jammed</source>
        <translation>Laminasyon modülü çıkışı sıkıştı</translation>
    </message>
    <message>
        <source>The lamination output is jammed. Please remove cards and retry.</source>
        <translation>Laminasyon çıkışı sıkıştı. Lütfen kartları çıkarıp yeniden deneyin.</translation>
    </message>
    <message>
        <source>Lamination module film completed</source>
        <translation>Laminasyon modülü filmi bitti</translation>
    </message>
    <message>
        <source>Lamination module film completed. Please replace the film.</source>
        <translation>Laminasyon modülü filmi bitti. Lütfen filmi değiştirin.</translation>
    </message>
    <message>
        <source>Film incompatible with lamination module</source>
        <translation>Film laminasyon modülüyle uyumsuz</translation>
    </message>
    <message>
        <source>Film not compatible with lamination module. Please contact your reseller.</source>
        <translation>Film laminasyon modülüyle uyumlu değil. Lütfen bayinize başvurun.</translation>
    </message>
    <message>
        <source>No film in lamination module</source>
        <translation>Laminasyon modülünde film yok</translation>
    </message>
    <message>
        <source>No film in lamination module. Please insert a lamination film.</source>
        <translation>Laminasyon modülünde film yok. Lütfen bir laminasyon filmi takın.</translation>
    </message>
    <message>
        <source>Lamination module door open during lamination</source>
        <translation>Laminasyon sırasında laminasyon modülü kapağı açıldı</translation>
    </message>
    <message>
        <source>The lamination module door was opened during the lamination process. Please close it and retry.</source>
        <translation>Laminasyon işlemi sırasında laminasyon modülü kapağı açıldı. Lütfen kapağı kapatıp yeniden deneyin.</translation>
    </message>
    <message>
        <source>Lamination module mechanical error</source>
        <translation>Laminasyon modülü mekanik hatası</translation>
    </message>
    <message>
        <source>A mechanical error has occurred in the lamination module.</source>
        <translation>Laminasyon modülünde mekanik bir hata oluştu.</translation>
    </message>
    <message>
        <source>Lamination module temperature error</source>
        <translation>Laminasyon modülü sıcaklık hatası</translation>
    </message>
    <message>
        <source>The lamination module has encountered a temperature error.</source>
        <translation>Laminasyon modülünün sıcaklık ayarı sırasında bir hata oluştu. Lütfen sıcaklığın ayarlanmasını bekleyin. Sorun devam ederse bayinize başvurun.</translation>
    </message>
    <message>
        <source>Lamination module film problem</source>
        <translation>Laminasyon modülü film sorunu</translation>
    </message>
    <message>
        <source>Lamination module film problem. The film is cut or stuck to the card.</source>
        <translation>Laminasyon modülü film sorunu. Film kesilmiş veya karta yapışmış.</translation>
    </message>
    <message>
        <source>Incompatible parameter</source>
        <translation>Uyumsuz parametre</translation>
    </message>
    <message>
        <source>This resolution parameter is not compatible with this printer and/or ribbon.</source>
        <translation>Bu çözünürlük parametresi bu yazıcıyla ve/veya şeritle uyumlu değil.</translation>
    </message>
    <message>
        <source>Single-sided printer</source>
        <translation>Tek taraflı yazıcı</translation>
    </message>
    <message>
        <source>Your single-sided printer cannot print your dual-sided design.</source>
        <translation>Tek taraflı yazıcınız çift taraflı tasarımınızı yazdıramaz.</translation>
    </message>
    <message>
        <source>Magnetic encoding option not installed</source>
        <translation>Manyetik kodlama seçeneği yüklü değil</translation>
    </message>
    <message>
        <source>To continue printing without magnetic encoding, click on "Retry".</source>
        <translation>Manyetik kodlama olmadan yazdırmaya devam etmek için "Yeniden dene" düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>Regular cleaning required</source>
        <translation>Düzenli temizlik gerekli</translation>
    </message>
    <message>
        <source>Printer cleaning required.</source>
        <translation>Yazıcının temizlenmesi gerekiyor.</translation>
    </message>
    <message>
        <source>Regular cleaning mandatory</source>
        <translation>Düzenli temizlik zorunlu</translation>
    </message>
    <message>
        <source>Click on "Cancel" and proceed with cleaning immediately. If you wish to continue anyway, this will void the print head warranty.</source>
        <translation>"İptal" düğmesine tıklayın ve hemen temizliğe geçin. Yine de devam ederseniz baskı kafası garantisi geçersiz olur.</translation>
    </message>
    <message>
        <source>Advanced cleaning required</source>
        <translation>Gelişmiş temizlik gerekli</translation>
    </message>
    <message>
        <source>Printer advanced cleaning is required.</source>
        <translation>Yazıcının gelişmiş temizliği gerekiyor.</translation>
    </message>
    <message>
        <source>Regular cleaning mandatory - No card issuance allowed by the system</source>
        <translation>Düzenli temizlik zorunlu - Sistem kart basımına izin vermiyor</translation>
    </message>
    <message>
        <source>Click on "Cancel" and proceed with cleaning immediately.</source>
        <translation>"İptal" düğmesine tıklayın ve hemen temizliğe geçin.</translation>
    </message>
    <message>
        <source>Cleaning in progress</source>
        <translation>Temizlik sürüyor</translation>
    </message>
    <message>
        <source>Retransfert film close to the end</source>
        <translation>Retransfer filmi bitmek üzere</translation>
    </message>
    <message>
        <source>Retransfert film close to the end. Please arrange for replacement.</source>
        <translation>Retransfer filmi bitmek üzere. Lütfen yenisini temin edin.</translation>
    </message>
    <message>
        <source>Retransfert film not identified</source>
        <translation>Retransfer filmi tanımlanamadı</translation>
    </message>
    <message>
        <source>Retransfer film identification impossible. Please contact your reseller.</source>
        <translation>Retransfer filmi tanımlanamıyor. Lütfen bayinize başvurun.</translation>
    </message>
    <message>
        <source>Encoding in progress</source>
        <translation>Kodlama sürüyor</translation>
    </message>
    <message>
        <source>Card feeder almost empty</source>
        <translation>Kart besleyici neredeyse boş</translation>
    </message>
    <message>
        <source>The card feeder is almost empty, please refill.</source>
        <translation>Kart besleyici neredeyse boş, lütfen kart ekleyin.</translation>
    </message>
    <message>
        <source>Printing in progress</source>
        <translation>Yazdırma sürüyor</translation>
    </message>
    <message>
        <source>Preheating of the printer</source>
        <translation>Yazıcı ön ısıtması</translation>
    </message>
    <message>
        <source>Printer temperature adjustment in progress. Please wait.</source>
        <translation>Yazıcı sıcaklık ayarı sürüyor. Lütfen bekleyin.</translation>
    </message>
    <message>
        <source>Ribbon close to the end</source>
        <translation>Şerit bitmek üzere</translation>
    </message>
    <message>
        <source>QVL2_Notifier_RibbonCloseEnd_Text</source>
        <translation>QVL2_Notifier_RibbonCloseEnd_Text</translation>
    </message>
    <message>
        <source>Printer in Standby mode</source>
        <translation>Yazıcı bekleme modunda</translation>
    </message>
    <message>
        <source>Printer in sleep mode</source>
        <translation>Yazıcı uyku modunda</translation>
    </message>
    <message>
        <source>Press printer's push button.</source>
        <translation>Yazıcının düğmesine basın.</translation>
    </message>
    <message>
        <source>Ribbon not recognized</source>
        <translation>Şerit tanınmadı</translation>
    </message>
    <message>
        <source>Your ribbon was not recognised. A manual setting of the ribbon is necessary.</source>
        <translation>Şeridiniz tanınmadı. Şeridin elle ayarlanması gerekiyor.</translation>
    </message>
    <message>
        <source>Ribbon identification impossible. Please contact your reseller.</source>
        <translation>Şerit tanımlanamıyor. Lütfen bayinize başvurun.</translation>
    </message>
    <message>
        <source>Firmware update in progress</source>
        <translation>Ürün yazılımı güncellemesi sürüyor</translation>
    </message>
    <message>
        <source>Ribbon not valid</source>
        <translation>Şerit geçersiz</translation>
    </message>
    <message>
        <source>Ribbon not compatible with your printer. Less than 50 printouts remaining. Please contact your reseller.</source>
        <translation>Şerit yazıcınızla uyumlu değil. 50'den az baskı kaldı. Lütfen bayinize başvurun.</translation>
    </message>
    <message>
        <source>Retransfert film not valid</source>
        <translation>Retransfer filmi geçersiz</translation>
    </message>
    <message>
        <source>Compatibility problem between retransfert film and printer. Please contact your reseller.</source>
        <translation>Retransfer filmi ile yazıcı arasında uyumluluk sorunu. Lütfen bayinize başvurun.</translation>
    </message>
    <message>
        <source>Compatibility problem between retransfert film and printer. Less than 50 printouts remaining. Please contact your reseller.</source>
        <translation>Retransfer filmi ile yazıcı arasında uyumluluk sorunu. 50'den az baskı kaldı. Lütfen bayinize başvurun.</translation>
    </message>
    <message>
        <source>Ribbon not compatible with your printer. Please contact your reseller.</source>
        <translation>Şerit yazıcınızla uyumlu değil. Lütfen bayinize başvurun.</translation>
    </message>
    <message>
        <source>Waiting for card removing</source>
        <translation>Kartın alınması bekleniyor</translation>
    </message>
    <message>
        <source>Please remove the card manually.</source>
        <translation>Lütfen kartı elle alın.</translation>
    </message>
    <message>
        <source>Retransfert film end</source>
        <translation>Retransfer filmi bitti</translation>
    </message>
    <message>
        <source>Retransfert film, please replace by a new one.</source>
        <translation>Retransfer filmi bitti, lütfen yenisiyle değiştirin.</translation>
    </message>
    <message>
        <source>Retransfert film incompatible with this printer model</source>
        <translation>Retransfer filmi bu yazıcı modeliyle uyumsuz</translation>
    </message>
    <message>
        <source>The retransfert film inserted cannot work with this printer model.</source>
        <translation>Takılan retransfer filmi bu yazıcı modeliyle çalışamaz.</translation>
    </message>
    <message>
        <source>Cooling in progress</source>
        <translation>Soğutma sürüyor</translation>
    </message>
    <message>
        <source>Printer cooling in progress.</source>
        <translation>Yazıcı soğutması sürüyor.</translation>
    </message>
    <message>
        <source>Cover open</source>
        <translation>Kapak açık</translation>
    </message>
    <message>
        <source>Close your printer cover.</source>
        <translation>Yazıcı kapağını kapatın.</translation>
    </message>
    <message>
        <source>Feeder empty</source>
        <translation>Besleyici boş</translation>
    </message>
    <message>
        <source>Please insert cards into the feeder.</source>
        <translation>Lütfen besleyiciye kart yerleştirin.</translation>
    </message>
    <message>
        <source>Output hopper Full</source>
        <translation>Çıkış haznesi dolu</translation>
    </message>
    <message>
        <source>Please remove all the printed cards from the output hopper to resume printing.</source>
        <translation>Yazdırmaya devam etmek için lütfen basılmış tüm kartları çıkış haznesinden alın.</translation>
    </message>
    <message>
        <source>No retransfert film</source>
        <translation>Retransfer filmi yok</translation>
    </message>
    <message>
        <source>Replace the retransfert film.</source>
        <translation>Retransfer filmini değiştirin.</translation>
    </message>
    <message>
        <source>No ribbon</source>
        <translation>Şerit yok</translation>
    </message>
    <message>
        <source>Replace the ribbon of your printer.</source>
        <translation>Yazıcınızın şeridini değiştirin.</translation>
    </message>
    <message>
        <source>Power supply</source>
        <translation>Güç kaynağı</translation>
    </message>
    <message>
        <source>Please use the power supply that has been delivered with the printer in order to not damage the printer and  print quality (24 V voltage).</source>
        <translation>Yazıcıya ve baskı kalitesine zarar vermemek için lütfen yazıcıyla birlikte verilen güç kaynağını kullanın (24 V gerilim).</translation>
    </message>
    <message>
        <source>Communication locked</source>
        <translation>İletişim kilitli</translation>
    </message>
    <message>
        <source>Printer communication locked.
Please contact your reseller.</source>
        <translation>Yazıcı iletişimi kilitli.
Lütfen bayinize başvurun.</translation>
    </message>
    <message>
        <source>Reject box cover open</source>
        <translation>Ret kutusu kapağı açık</translation>
    </message>
    <message>
        <source>Close your printer reject box cover.</source>
        <translation>Yazıcının ret kutusu kapağını kapatın.</translation>
    </message>
    <message>
        <source>Reject Box full</source>
        <translation>Ret kutusu dolu</translation>
    </message>
    <message>
        <source>Please remove all the cards from the reject hopper to resume printing.</source>
        <translation>Yazdırmaya devam etmek için lütfen tüm kartları ret kutusundan alın.</translation>
    </message>
    <message>
        <source>Ribbon detected not compatible with Rewrite printing</source>
        <translation>Algılanan şerit Rewrite baskıyla uyumlu değil</translation>
    </message>
    <message>
        <source>There is a ribbon in the printer that is not compatible with Rewrite printing. Please remove the ribbon from the printer and retry.</source>
        <translation>Yazıcıda Rewrite baskıyla uyumlu olmayan bir şerit var. Lütfen şeridi yazıcıdan çıkarıp yeniden deneyin.</translation>
    </message>
    <message>
        <source>Ribbon completed</source>
        <translation>Şerit bitti</translation>
    </message>
    <message>
        <source>QVL2_Notifier_RibbonCompleted_Text</source>
        <translation>QVL2_Notifier_RibbonCompleted_Text</translation>
    </message>
    <message>
        <source>Ribbon incompatible with this printer model</source>
        <translation>Şerit bu yazıcı modeliyle uyumsuz</translation>
    </message>
    <message>
        <source>The ribbon inserted cannot work with this printer model.</source>
        <translation>Takılan şerit bu yazıcı modeliyle çalışamaz.</translation>
    </message>
    <message>
        <source>Waiting for a card insertion</source>
        <translation>Kart yerleştirilmesi bekleniyor</translation>
    </message>
    <message>
        <source>Please insert at least one card manually in the manual feeder or in the printer feeder.</source>
        <translation>Lütfen elle besleyiciye veya yazıcı besleyicisine en az bir kart yerleştirin.</translation>
    </message>
    <message>
        <source>Retransfert film installed is incompatible with settings</source>
        <translation>Takılı retransfer filmi ayarlarla uyumsuz</translation>
    </message>
    <message>
        <source>The retransfer film installed does not correspond to the manually defined settings. Printing cannot take place.</source>
        <translation>Takılı retransfer filmi elle tanımlanan ayarlara uymuyor. Yazdırma yapılamaz.</translation>
    </message>
    <message>
        <source>Ribbon installed is incompatible with settings</source>
        <translation>Takılı şerit ayarlarla uyumsuz</translation>
    </message>
    <message>
        <source>The inserted ribbon does not match to the settings defined manually. Printing cannot be perfomed.</source>
        <translation>Takılan şerit elle tanımlanan ayarlara uymuyor. Yazdırma yapılamaz.</translation>
    </message>
    <message>
        <source>Magnetic encoding error</source>
        <translation>Manyetik kodlama hatası</translation>
    </message>
    <message>
        <source>Magnetic encoding failed on this card, please check the cards position in the feeder.</source>
        <translation>Bu kartta manyetik kodlama başarısız oldu, lütfen kartların besleyicideki konumunu kontrol edin.</translation>
    </message>
    <message>
        <source>Card ejection error</source>
        <translation>Kart çıkarma hatası</translation>
    </message>
    <message>
        <source>Error during manual card ejection (time limit for removing manually the card has expired or card has been ejected into the defined slot: reject box or hopper).</source>
        <translation>Kartın elle çıkarılması sırasında hata (kartı elle alma süresi doldu veya kart tanımlı yuvaya çıkarıldı: ret kutusu veya çıkış haznesi).</translation>
    </message>
    <message>
        <source>Retransfert film problem</source>
        <translation>Retransfer filmi sorunu</translation>
    </message>
    <message>
        <source>The retransfert film is cut.</source>
        <translation>Retransfer filmi kesilmiş.</translation>
    </message>
    <message>
        <source>Cover open error</source>
        <translation>Kapak açık hatası</translation>
    </message>
    <message>
        <source>The cover was opened during the printing. Please close the cover and click on "Retry".</source>
        <translation>Yazdırma sırasında kapak açıldı. Lütfen kapağı kapatıp "Yeniden dene" düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>Printing not supported</source>
        <translation>Yazdırma desteklenmiyor</translation>
    </message>
    <message>
        <source>Printing cannot be performed because this function is not supported by the printer.</source>
        <translation>Bu işlev yazıcı tarafından desteklenmediği için yazdırma yapılamıyor.</translation>
    </message>
    <message>
        <source>Card feed problem</source>
        <translation>Kart besleme sorunu</translation>
    </message>
    <message>
        <source>Please check cards presence, position in the card feeder and gauge adjustment.</source>
        <translation>Lütfen kartların varlığını, kart besleyicideki konumlarını ve kalınlık ayarını kontrol edin.</translation>
    </message>
    <message>
        <source>Temperature error</source>
        <translation>Sıcaklık hatası</translation>
    </message>
    <message>
        <source>Print head temperature is too high. Please wait until it cools down.</source>
        <translation>Baskı kafası sıcaklığı çok yüksek. Lütfen soğumasını bekleyin.</translation>
    </message>
    <message>
        <source>Invalid format on magnetic encoding.</source>
        <translation>Manyetik kodlamada geçersiz biçim.</translation>
    </message>
    <message>
        <source>Mechanical error</source>
        <translation>Mekanik hata</translation>
    </message>
    <message>
        <source>A mechanical error has occurred.</source>
        <translation>Mekanik bir hata oluştu.</translation>
    </message>
    <message>
        <source>Card insertion error</source>
        <translation>Kart yerleştirme hatası</translation>
    </message>
    <message>
        <source>The time limit for inserting a card has expired. Printing will be cancelled.</source>
        <translation>Kart yerleştirme süresi doldu. Yazdırma iptal edilecek.</translation>
    </message>
    <message>
        <source>Magnetic track reading error.</source>
        <translation>Manyetik iz okuma hatası.</translation>
    </message>
    <message>
        <source>Retransfer temperature error</source>
        <translation>Retransfer sıcaklık hatası</translation>
    </message>
    <message>
        <source>An error has been encountered during the temperature adjustment process of the retransfer. Please wait for temperature adjustement. If the problem persists, please contact your reseller.</source>
        <translation>Retransfer sıcaklık ayarı sırasında bir hata oluştu. Lütfen sıcaklığın ayarlanmasını bekleyin. Sorun devam ederse bayinize başvurun.</translation>
    </message>
    <message>
        <source>Ribbon problem</source>
        <translation>Şerit sorunu</translation>
    </message>
    <message>
        <source>The ribbon is cut or stuck to the card.</source>
        <translation>Şerit kesilmiş veya karta yapışmış.</translation>
    </message>
    <message>
        <source>Error in the check process after magnetic encoding of the card.</source>
        <translation>Kartın manyetik kodlamasından sonraki denetim işleminde hata.</translation>
    </message>
    <message>
        <source>Feeder open</source>
        <translation>Besleyici açık</translation>
    </message>
    <message>
        <source>Please close the printer feeder to resume printing.</source>
        <translation>Yazdırmaya devam etmek için lütfen yazıcı besleyicisini kapatın.</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Laminator_Cleaning_Title</source>
        <translation>Laminasyon modülünün temizlenmesi gerekli</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Laminator_Cleaning_Msg</source>
        <translation>Laminasyon modülünüzün temizlenmesi gerekiyor.</translation>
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
        <translation>Ön yüz</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Arka yüz</translation>
    </message>
    <message>
        <source>Differentiate the settings per side (Front / Back)</source>
        <translation>Ayarları yüzlere göre ayır (Ön yüz / Arka yüz)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsSettingsWidget_Title</source>
        <translation>Renk yönetimi</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsSettings_Title</source>
        <translation>Renk ayarları</translation>
    </message>
    <message>
        <source>Black settings</source>
        <translation>Siyah ayarları</translation>
    </message>
    <message>
        <source>Monochrome settings</source>
        <translation>Tek renk ayarları</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_InfoPanel_Text</source>
        <translation>Tasarımınızda siyah öğeler içeren fotoğraflar veya görüntüler varsa, baskı sonucunu ayarlamak ve iyileştirmek için fotoğraf veya görüntü alanı üzerinde bileşik siyah baskılı (YMC panelleri) özel alanlar oluşturmanızı öneririz ("Gelişmiş Ayarlar" bölümünde bulunur).</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_WarningPanel_Text%1</source>
        <translation>Renk yapılandırmalarındaki en yeni özelliklerden yararlanmak için ürün yazılımı sürümünüz 4.0.6.12 veya üzeri olmalıdır.
Ürün yazılımınızı güncellemek için lütfen %1.</translation>
    </message>
    <message>
        <source>GEN_here</source>
        <translation>buraya tıklayın</translation>
    </message>
</context>
<context>
    <name>GraphicalProcessing</name>
    <message>
        <source>Enable automatic card preloading</source>
        <translation>Otomatik kart ön yüklemeyi etkinleştir</translation>
    </message>
    <message>
        <source>Print speed optimization</source>
        <translation>Baskı hızı iyileştirme</translation>
    </message>
    <message>
        <source>Printing mode</source>
        <translation>Baskı modu</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standart</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Hızlı</translation>
    </message>
    <message>
        <source>Optimises card production flow:
- Standard: Good balance between printing time and quality (default setting).
- Fast: Reduced and optimised printing time, but potential impact on printing quality.</source>
        <translation>Kart üretim akışını iyileştirir:
- Standart: Baskı süresi ile kalite arasında iyi denge (varsayılan ayar).
- Hızlı: Kısaltılmış ve iyileştirilmiş baskı süresi, ancak baskı kalitesi olumsuz etkilenebilir.</translation>
    </message>
    <message>
        <source>Card pre-loading</source>
        <translation>Kart ön yükleme</translation>
    </message>
    <message>
        <source>Optimises printing time by pre-loading cards in the printer once the previous one is printed.</source>
        <translation>Önceki kart basıldıktan sonra kartları yazıcıya önceden yükleyerek baskı süresini kısaltır.</translation>
    </message>
    <message>
        <source>Monochrome print speed</source>
        <translation>Tek renk baskı hızı</translation>
    </message>
    <message>
        <source>Optimises printing time by adjusting print speed (monochrome ribbons only).</source>
        <translation>Baskı hızını ayarlayarak baskı süresini kısaltır (yalnızca tek renk şeritler).</translation>
    </message>
</context>
<context>
    <name>HelpCentralWidget</name>
    <message>
        <source>Lamination module</source>
        <translation>Laminasyon modülü</translation>
    </message>
    <message>
        <source>Documentation and videos</source>
        <translation>Belgeler ve videolar</translation>
    </message>
    <message>
        <source>Product informations</source>
        <translation>Ürün bilgileri</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Yazıcı</translation>
    </message>
    <message>
        <source>Software versions</source>
        <translation>Yazılım sürümleri</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>İletişim</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Bakım</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Temizlik</translation>
    </message>
    <message>
        <source>Print head replacement</source>
        <translation>Baskı kafası değişimi</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTestsTitle</source>
        <translation>Yazıcı testleri</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTestsTitle</source>
        <translation>Baskı testleri</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTestsTitle</source>
        <translation>Kodlama testleri</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiagTitle</source>
        <translation>Destek ve tanılama</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterComTitle</source>
        <translation>Yazıcı iletişimi</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterStatusTitle</source>
        <translation>Yazıcı durumu</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTestsTitle</source>
        <translation>Mekanik testler</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettingsTitle</source>
        <translation>Ofset ayarı</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewerTitle</source>
        <translation>PRN dosyası önizlemesi</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Olay günlüğü</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_AdvancedToolsToggleLbl</source>
        <translation>Gelişmiş destek araçlarını göster</translation>
    </message>
</context>
<context>
    <name>HomePageCentralWidget</name>
    <message>
        <source>Next cleaning in</source>
        <translation>Sonraki temizliğe kalan</translation>
    </message>
    <message>
        <source>Total cards printed:</source>
        <translation>Basılan toplam kart:</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 kart</translation>
    </message>
    <message>
        <source>Lamination module</source>
        <translation>Laminasyon modülü</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>Şerit</translation>
    </message>
    <message>
        <source>Rewrite configuration enabled</source>
        <translation>Rewrite yapılandırması etkin</translation>
    </message>
</context>
<context>
    <name>InstallStatusDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Yazılım güncellemeleri</translation>
    </message>
    <message>
        <source>Error(s) occured during update process:</source>
        <translation>Güncelleme sırasında hata oluştu:</translation>
    </message>
    <message>
        <source>Following components were successfully updated:</source>
        <translation>Aşağıdaki bileşenler başarıyla güncellendi:</translation>
    </message>
</context>
<context>
    <name>LaminationFilmWidget</name>
    <message>
        <source>Film %1</source>
        <translation>Film %1</translation>
    </message>
</context>
<context>
    <name>MessageWidget</name>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
</context>
<context>
    <name>NoTransferPage</name>
    <message>
        <source>Front</source>
        <translation>Ön yüz</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Arka yüz</translation>
    </message>
</context>
<context>
    <name>NuvCustomAreasWidget</name>
    <message>
        <source>Select card background</source>
        <translation>Kart arka planını seçin</translation>
    </message>
    <message>
        <source>Images (*.bmp *.png *.jpg *.jpeg)</source>
        <translation>Görüntüler (*.bmp *.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_CreateAreaBtn</source>
        <translation>Alan oluştur</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_CreateTextAreaBtn</source>
        <translation>Metin alanı oluştur</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_DeleteAreasBtn</source>
        <translation>Alanları sil</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_OrientationBtn</source>
        <translation>Kartı çevir</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_ShowTemplateBtn</source>
        <translation>Şablon göster</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_RemoveTemplateBtn</source>
        <translation>Şablonu kaldır</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_GridToggle</source>
        <translation>Izgarayı göster</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateKAreaBtn</source>
        <translation>Özel alan oluştur (K)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateYMCAreaBtn</source>
        <translation>Özel alan oluştur (YMC)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateKArea_Tooltip</source>
        <translation>Kart üzerinde çizdiğiniz alanlar gerçek siyahla (K paneli) basılır.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateYMCArea_Tooltip</source>
        <translation>Kart üzerinde çizdiğiniz alanlar bileşik siyahla (YMC panelleri) basılır.</translation>
    </message>
</context>
<context>
    <name>NuvProgressWidget</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>OffsetSettingsWidget</name>
    <message>
        <source>Processing in progress, please wait.</source>
        <translation>İşlem sürüyor, lütfen bekleyin.</translation>
    </message>
    <message>
        <source>Printing in progress, please wait.</source>
        <translation>Yazdırma sürüyor, lütfen bekleyin.</translation>
    </message>
    <message>
        <source>Print start position (X):</source>
        <translation>Baskı başlangıç konumu (X):</translation>
    </message>
    <message>
        <source>Number of horizontal lines (Nl):</source>
        <translation>Yatay çizgi sayısı (Nl):</translation>
    </message>
    <message>
        <source>Print start position (Y):</source>
        <translation>Baskı başlangıç konumu (Y):</translation>
    </message>
    <message>
        <source>Number of vertical lines (Nw):</source>
        <translation>Dikey çizgi sayısı (Nw):</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_NewValuesBtn</source>
        <translation>Yeni değerleri ayarla</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_TestCardBtn</source>
        <translation>Test kartı yazdır</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_RestorePreviousValuesBtn</source>
        <translation>Önceki değerleri geri yükle</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_RestoreFactoryValuesBtn</source>
        <translation>Fabrika değerlerini geri yükle</translation>
    </message>
</context>
<context>
    <name>OverlayPage</name>
    <message>
        <source>Front</source>
        <translation>Ön yüz</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Arka yüz</translation>
    </message>
    <message>
        <source>The current configuration does not allow a complete protection of the card.</source>
        <translation>Geçerli yapılandırma kartın tam olarak korunmasına olanak vermiyor.</translation>
    </message>
    <message>
        <source>The current configuration does not allow a complete protection of the card.
The use of a lamination module is recommended in order to protect the card and prevent any possible damage.</source>
        <translation>Geçerli yapılandırma kartın tam olarak korunmasına olanak vermiyor.
Kartı korumak ve olası hasarları önlemek için laminasyon modülü kullanılması önerilir.</translation>
    </message>
</context>
<context>
    <name>PrintHeadReplacement</name>
    <message>
        <source>To replace the print head, please follow and complete the following steps:</source>
        <translation>Baskı kafasını değiştirmek için lütfen aşağıdaki adımları izleyin ve tamamlayın:</translation>
    </message>
    <message>
        <source>1. Disconnect the printer from the mains.</source>
        <translation>1. Yazıcının elektrik bağlantısını kesin.</translation>
    </message>
    <message>
        <source>2. Note the serial number of the new printhead (number starting with 3 digits such as "123-XXXXX")</source>
        <translation>2. Yeni baskı kafasının seri numarasını not edin (3 rakamla başlayan numara, örneğin "123-XXXXX")</translation>
    </message>
    <message>
        <source>3. Proceed to the change of the print head%1.</source>
        <translation>3. Baskı kafasını değiştirin%1.</translation>
    </message>
    <message>
        <source> (it is recommended to contact your reseller to perform this operation)</source>
        <translation> (bu işlem için bayinize başvurmanız önerilir)</translation>
    </message>
    <message>
        <source>4. Turn the printer back on.</source>
        <translation>4. Yazıcıyı yeniden açın.</translation>
    </message>
    <message>
        <source>5. Enter the print head serial number and click on "Validate" option.</source>
        <translation>5. Baskı kafası seri numarasını girin ve "Doğrula" düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>Enter serial number</source>
        <translation>Seri numarasını girin</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Doğrula</translation>
    </message>
    <message>
        <source>6. Please clean your printer:</source>
        <translation>6. Lütfen yazıcınızı temizleyin:</translation>
    </message>
    <message>
        <source>Start a regular cleaning</source>
        <translation>Düzenli temizlik başlat</translation>
    </message>
    <message>
        <source>Start an advanced cleaning</source>
        <translation>Gelişmiş temizlik başlat</translation>
    </message>
    <message>
        <source>Warning: in order to maintain the warranty of the print head, a cleaning of the printer is mandatory.</source>
        <translation>Uyarı: Baskı kafası garantisinin sürmesi için yazıcının temizlenmesi zorunludur.</translation>
    </message>
    <message>
        <source>Periodic cleaning may be sufficient, although advanced cleaning is preferred and recommended.</source>
        <translation>Düzenli temizlik yeterli olabilir, ancak gelişmiş temizlik tercih edilir ve önerilir.</translation>
    </message>
    <message>
        <source>The printer did not store the kit number and has not been restarted. Check the number and click on "Validate" again.</source>
        <translation>Yazıcı kit numarasını kaydetmedi ve yeniden başlatılmadı. Numarayı kontrol edip yeniden "Doğrula" düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>Print head replacement</source>
        <translation>Baskı kafası değişimi</translation>
    </message>
</context>
<context>
    <name>PrinterCommandPrompting</name>
    <message>
        <source>Timeout expired</source>
        <translation>Zaman aşımı</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Yanıt yok</translation>
    </message>
    <message>
        <source>Printer command</source>
        <translation>Yazıcı komutu</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Komut:</translation>
    </message>
    <message>
        <source>Execute command</source>
        <translation>Komutu çalıştır</translation>
    </message>
    <message>
        <source>Response time (seconds)</source>
        <translation>Yanıt süresi (saniye)</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Yanıt:</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterCom_RestartLbl</source>
        <translation>Yazıcının yeniden başlatılması</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterCom_RestartBtn</source>
        <translation>Yeniden başlat</translation>
    </message>
</context>
<context>
    <name>PrinterDetailsWidget</name>
    <message>
        <source>Dual side (flip over module)</source>
        <translation>Çift taraflı (kart çevirme modülü)</translation>
    </message>
    <message>
        <source>LCD</source>
        <translation>LCD</translation>
    </message>
    <message>
        <source>Ethernet connection mode</source>
        <translation>Ethernet bağlantı modu</translation>
    </message>
    <message>
        <source>WiFi connection mode</source>
        <translation>Wi-Fi bağlantı modu</translation>
    </message>
    <message>
        <source>Lamination module</source>
        <translation>Laminasyon modülü</translation>
    </message>
    <message>
        <source>Magnetic encoder</source>
        <translation>Manyetik kodlayıcı</translation>
    </message>
    <message>
        <source>Smart encoder</source>
        <translation>Akıllı kart kodlayıcısı</translation>
    </message>
    <message>
        <source>Contactless encoder</source>
        <translation>Temassız kodlayıcı</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Tarayıcı</translation>
    </message>
    <message>
        <source>Lisquel</source>
        <translation>Lisquel</translation>
    </message>
    <message>
        <source>Mechanical / Electro mechanical lock</source>
        <translation>Mekanik / Elektromekanik kilit</translation>
    </message>
    <message>
        <source>QVL2_Manager_HomePage_PrinterInfo_SoftwareVersion_Lbl</source>
        <translation>Yazılım sürümü:</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SoftwareVersions_MinimalInstallation_Lbl</source>
        <translation>Minimal kurulum</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SoftwareVersions_StandardInstallation_Lbl</source>
        <translation>Standart kurulum</translation>
    </message>
</context>
<context>
    <name>PrinterUpdateDetails</name>
    <message>
        <source>Printer firmware:</source>
        <translation>Yazıcı ürün yazılımı:</translation>
    </message>
    <message>
        <source>LCD firmware:</source>
        <translation>LCD ürün yazılımı:</translation>
    </message>
    <message>
        <source>LCD graphics firmware:</source>
        <translation>LCD grafik ürün yazılımı:</translation>
    </message>
    <message>
        <source>Laminator 1 firmware:</source>
        <translation>Laminatör 1 ürün yazılımı:</translation>
    </message>
    <message>
        <source>Laminator 2 firmware:</source>
        <translation>Laminatör 2 ürün yazılımı:</translation>
    </message>
    <message>
        <source>Scanner firmware:</source>
        <translation>Tarayıcı ürün yazılımı:</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Ayrıntılar</translation>
    </message>
</context>
<context>
    <name>ProfileColorsSettings</name>
    <message>
        <source>Custom profile</source>
        <translation>Özel profil</translation>
    </message>
    <message>
        <source>Color Profile %1</source>
        <translation>Renk profili %1</translation>
    </message>
    <message>
        <source>Color profile</source>
        <translation>Renk profili</translation>
    </message>
    <message>
        <source>Do not apply</source>
        <translation>Uygulanmasın</translation>
    </message>
    <message>
        <source>Standard profile (%1)</source>
        <translation>Standart profil (%1)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorProfile_AdobeProfileLbl</source>
        <translation>Adobe profili</translation>
    </message>
    <message>
        <source>Load profile</source>
        <translation>Profil yükle</translation>
    </message>
</context>
<context>
    <name>RefusedWriteNotice</name>
    <message>
        <source>The printer did not accept the new value: the value the printer works with is shown again.</source>
        <translation>Yazıcı yeni değeri kabul etmedi: yazıcının kullandığı değer yeniden gösteriliyor.</translation>
    </message>
    <message>
        <source>The print queue did not accept the new value: the value the queue keeps is shown again.</source>
        <translation>Yazdırma kuyruğu yeni değeri kabul etmedi: kuyruğun tuttuğu değer yeniden gösteriliyor.</translation>
    </message>
    <message>
        <source>The printer's settings files did not take the new value: the value they keep is shown again.</source>
        <translation>Yazıcının ayar dosyaları yeni değeri almadı: dosyalarda tutulan değer yeniden gösteriliyor.</translation>
    </message>
</context>
<context>
    <name>RestartPrinterControlWidget</name>
    <message>
        <source>Printer cleaning and print head warranty</source>
        <translation>Yazıcı temizliği ve baskı kafası garantisi</translation>
    </message>
    <message>
        <source>In order to maintain the print head warranty, cleaning of the printer is mandatory (periodic cleaning may be sufficient, although advanced cleaning is recommended).</source>
        <translation>Baskı kafası garantisinin sürmesi için yazıcının temizlenmesi zorunludur (düzenli temizlik yeterli olabilir, ancak gelişmiş temizlik önerilir).</translation>
    </message>
    <message>
        <source>An automatic restart of the printer will be performed.</source>
        <translation>Yazıcı otomatik olarak yeniden başlatılacak.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>RetransferFilmWidget</name>
    <message>
        <source>Retransfer</source>
        <translation>Retransfer</translation>
    </message>
</context>
<context>
    <name>RetransfertPage</name>
    <message>
        <source>Front</source>
        <translation>Ön yüz</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Arka yüz</translation>
    </message>
    <message>
        <source>The retransfer temperature value currently defined may reduce the life of the heating roller.
It is recommended not to exceed the value of 12 to extend the life of the heating roller.</source>
        <translation>Şu anda tanımlı retransfer sıcaklığı değeri ısıtma silindirinin ömrünü kısaltabilir.
Isıtma silindirinin ömrünü uzatmak için 12 değerinin aşılmaması önerilir.</translation>
    </message>
</context>
<context>
    <name>RewritableCardsOptions</name>
    <message>
        <source>Printing mode</source>
        <translation>Baskı modu</translation>
    </message>
    <message>
        <source>Card type</source>
        <translation>Kart türü</translation>
    </message>
    <message>
        <source>Options for rewritable cards</source>
        <translation>Yeniden yazılabilir kart seçenekleri</translation>
    </message>
    <message>
        <source>D2T2 printing</source>
        <translation>D2T2 baskı</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Rewrite</translation>
    </message>
    <message>
        <source>Nuvara rewritable cards (C7342 - Black)</source>
        <translation>Nuvara yeniden yazılabilir kartlar (C7342 - Siyah)</translation>
    </message>
    <message>
        <source>Nuvara rewritable cards (C7341 - Blue)</source>
        <translation>Nuvara yeniden yazılabilir kartlar (C7341 - Mavi)</translation>
    </message>
    <message>
        <source>Custom rewritable cards (Front)</source>
        <translation>Özel yeniden yazılabilir kartlar (Ön yüz)</translation>
    </message>
    <message>
        <source>Custom rewritable cards (Front &amp; Back)</source>
        <translation>Özel yeniden yazılabilir kartlar (Ön ve arka yüz)</translation>
    </message>
</context>
<context>
    <name>RewritePage</name>
    <message>
        <source>Front</source>
        <translation>Ön yüz</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Arka yüz</translation>
    </message>
    <message>
        <source>Differentiate the settings per side (Front / Back)</source>
        <translation>Ayarları yüzlere göre ayır (Ön yüz / Arka yüz)</translation>
    </message>
</context>
<context>
    <name>RibbonCheckWidget</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Printer configuration incompatible with the requested printing mode!</source>
        <translation>Yazıcı yapılandırması istenen baskı moduyla uyumsuz!</translation>
    </message>
    <message>
        <source>To activate the "D2T2" printing mode, you must insert a ribbon in the printer and insert standard cards (non-rewritable) in the printer feeder. Please check that these conditions are met and try again.</source>
        <translation>"D2T2" baskı modunu etkinleştirmek için yazıcıya bir şerit takmalı ve yazıcı besleyicisine standart (yeniden yazılabilir olmayan) kartlar yerleştirmelisiniz. Lütfen bu koşulların sağlandığını kontrol edip yeniden deneyin.</translation>
    </message>
    <message>
        <source>To activate the "Rewrite" printing mode, you must remove the ribbon from the printer and insert rewritable cards in the printer feeder. Please check that these conditions are met and try again.</source>
        <translation>"Rewrite" baskı modunu etkinleştirmek için şeridi yazıcıdan çıkarmalı ve yazıcı besleyicisine yeniden yazılabilir kartlar yerleştirmelisiniz. Lütfen bu koşulların sağlandığını kontrol edip yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>SaveMailTo</name>
    <message>
        <source>Save file</source>
        <translation>Dosyayı kaydet</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Metin dosyaları (*.txt)</translation>
    </message>
    <message>
        <source>Save as ...</source>
        <translation>Farklı kaydet...</translation>
    </message>
    <message>
        <source>Send by email</source>
        <translation>E-postayla gönder</translation>
    </message>
</context>
<context>
    <name>ScannerOptions</name>
    <message>
        <source>Please, select a directory for scanned images storage</source>
        <translation>Lütfen taranan görüntülerin kaydedileceği klasörü seçin</translation>
    </message>
    <message>
        <source>Scanner options</source>
        <translation>Tarayıcı seçenekleri</translation>
    </message>
    <message>
        <source>Scanned images repository</source>
        <translation>Taranan görüntü klasörü</translation>
    </message>
    <message>
        <source>Sides to save</source>
        <translation>Kaydedilecek yüzler</translation>
    </message>
    <message>
        <source>Front / Back</source>
        <translation>Ön yüz / Arka yüz</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Ön yüz</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Arka yüz</translation>
    </message>
</context>
<context>
    <name>TechnicalCardWidget</name>
    <message>
        <source>Technical test card printing</source>
        <translation>Teknik test kartı yazdırma</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>Technical test cards are used to print and check technical information about the printer and printouts (serial number, firmware version, cleaning information, offset, etc.).</source>
        <translation>Teknik test kartları, yazıcı ve baskılarla ilgili teknik bilgileri (seri numarası, ürün yazılımı sürümü, temizlik bilgileri, ofset vb.) yazdırıp kontrol etmek için kullanılır.</translation>
    </message>
    <message>
        <source>The test card was not printed</source>
        <translation>Test kartı yazdırılmadı</translation>
    </message>
    <message>
        <source>The printer did not print the technical test card. Check the printer, then try again.</source>
        <translation>Yazıcı teknik test kartını yazdırmadı. Yazıcıyı kontrol edip yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>UVEffectWidget</name>
    <message>
        <source>Select an image or bitmap</source>
        <translation>Bir görüntü veya bit eşlem seçin</translation>
    </message>
    <message>
        <source>Globe</source>
        <translation>Dünya</translation>
    </message>
    <message>
        <source>Security 1</source>
        <translation>Güvenlik 1</translation>
    </message>
    <message>
        <source>Security 2</source>
        <translation>Güvenlik 2</translation>
    </message>
    <message>
        <source>Government</source>
        <translation>Kamu</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Eğitim</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Sağlık</translation>
    </message>
    <message>
        <source>Custom image</source>
        <translation>Özel görüntü</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Metin</translation>
    </message>
    <message>
        <source>UV effect to apply</source>
        <translation>Uygulanacak UV efekti</translation>
    </message>
    <message>
        <source>Algorithm to apply for a better UV effect</source>
        <translation>Daha iyi UV efekti için uygulanacak algoritma</translation>
    </message>
    <message>
        <source>Apply UV effect to both overlays panels (more intense UV effect)</source>
        <translation>UV efektini her iki koruyucu katman paneline uygula (daha yoğun UV efekti)</translation>
    </message>
    <message>
        <source>Invert image</source>
        <translation>Görüntüyü ters çevir</translation>
    </message>
    <message>
        <source>Apply a 180° rotation to the image</source>
        <translation>Görüntüyü 180° döndür</translation>
    </message>
    <message>
        <source>Spared areas</source>
        <translation>Hariç tutulan alanlar</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Magnetic band</source>
        <translation>Manyetik bant</translation>
    </message>
    <message>
        <source>Smart card (AFNOR)</source>
        <translation>Akıllı kart (AFNOR)</translation>
    </message>
    <message>
        <source>Smart card (ISO)</source>
        <translation>Akıllı kart (ISO)</translation>
    </message>
    <message>
        <source>Custom areas</source>
        <translation>Özel alanlar</translation>
    </message>
</context>
<context>
    <name>UVOptions</name>
    <message>
        <source>Select an image or bitmap</source>
        <translation>Bir görüntü veya bit eşlem seçin</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsWidget_Title</source>
        <translation>UV baskı seçenekleri</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsComboBox_Lbl</source>
        <translation>Karta uygulanacak UV baskı</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsNoUV</source>
        <translation>UV yok</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptions_CustomTextAreas_Lbl</source>
        <translation>Özel metin kutuları</translation>
    </message>
    <message>
        <source>QVL2_ImageOptions_InvertImage_Lbl</source>
        <translation>Görüntüyü ters çevir</translation>
    </message>
    <message>
        <source>QVL2_ImageOptions_RotationImage_Lbl</source>
        <translation>Görüntüyü 180° döndür</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsFluo_Lbl</source>
        <translation>Floresan (F)</translation>
    </message>
</context>
<context>
    <name>UvPage</name>
    <message>
        <source>Front</source>
        <translation>Ön yüz</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Arka yüz</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisation_PanelInfo</source>
        <translation>UV öğeleri kartın renkli baskı yapılmayan bir bölümüne yerleştirilmedikçe UV görünümü önemli ölçüde azalır. En iyi UV baskı için 2 ayrı retransfer filmi kullanılması önerilir (F paneli baskısına ayrılmış 1 retransfer filmi ile).</translation>
    </message>
</context>
<context>
    <name>ParamsWidget</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_RefreshSettings</source>
        <translation>Ayarları yenile (F5)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettingsBtn</source>
        <translation>Ayarları içe aktar</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ExportSettingsBtn</source>
        <translation>Ayarları dışa aktar</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_SyncPrinterSettingsBtn</source>
        <translation>Ayarları yazıcıyla eşitle</translation>
    </message>
</context>
<context>
    <name>SettingsCentralWidget</name>
    <message>
        <source>No transfer areas</source>
        <translation>Aktarımsız alanlar</translation>
    </message>
    <message>
        <source>Retransfert</source>
        <translation>Retransfer</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_Tooltip</source>
        <translation>Ayar yönetimi</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_GraphicalTestCard_Tooltip</source>
        <translation>Grafik test kartı yazdır</translation>
    </message>
</context>
<context>
    <name>WarnDialogWidget</name>
    <message>
        <source>This action will reset the printer settings to the default values ​​(factory settings). Do you want to continue?</source>
        <translation>Bu işlem %1 ayarlarının (yazıcı sürücüsü ayarları, kullanıcı tercihleri) varsayılan değerlerini geri yükleyecek. Devam etmek istiyor musunuz?

Yazıcınız çevrimdışıysa ayarların yalnızca bir kısmının geri yükleneceğini unutmayın!</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalWarningTitle</source>
        <translation>Yazılım sürümleri arasında fark</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalWarningText</source>
        <translation>İçe aktarılacak dosya farklı bir yazılım sürümüyle oluşturulmuş; bu nedenle geçerli yapılandırmanızı değiştirebilir veya bozabilir.
İçe aktarmaya devam etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalConfirmBtn</source>
        <translation>İçe aktar</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalTitle</source>
        <translation>Ayarlar içe aktarılsın mı?</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalText</source>
        <translation>Bu işlem, yazıcı sürücüsü ayarlarını güncellemek için seçilen dosyanın içeriğini içe aktaracak. Devam etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_SyncPrinterSettings_ModalTitle</source>
        <translation>Ayarlar yazıcıyla eşitlensin mi?</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_SyncPrinterSettings_ModalText</source>
        <translation>Bu işlem geçerli sürücü ayarlarını yazıcıyla eşitleyecek. Devam etmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_SyncPrinterSettings_ModalConfirmBtn</source>
        <translation>Eşitle</translation>
    </message>
</context>
<context>
    <name>UserPreferencesWidget</name>
    <message>
        <source>QVL2_Manager_Tutorial_Home_StartBtn</source>
        <translation>Eğitimi başlat</translation>
    </message>
</context>
<context>
    <name>ColorPresets</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_Title</source>
        <translation>Özel renk yapılandırması oluştur</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_CfgName</source>
        <translation>Yapılandırma adı</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_CheckName</source>
        <translation>Aynı ada sahip bir yapılandırma zaten var!</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_DeleteModal_Title</source>
        <translation>Renk yapılandırmasının silinmesi</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModalMax_Title</source>
        <translation>En yüksek sayıya ulaşıldı!</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModalMax_Msg</source>
        <translation>En yüksek özel yapılandırma sayısına ulaşıldı (en fazla 10 yapılandırma).</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Selection</source>
        <translation>Renk yapılandırmasını seçin</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Help</source>
        <translation>Renk yapılandırmaları hakkında yardım</translation>
    </message>
    <message>
        <source>The color configuration was not applied</source>
        <translation>Renk yapılandırması uygulanmadı</translation>
    </message>
    <message>
        <source>The printer did not take the settings of this color configuration: it may be printing, in use by another program or offline. The color configuration it had is shown again; try again once the printer is ready.</source>
        <translation>Yazıcı bu renk yapılandırmasının ayarlarını almadı: yazdırıyor, başka bir program tarafından kullanılıyor veya çevrimdışı olabilir. Önceki renk yapılandırması yeniden gösteriliyor; yazıcı hazır olduğunda yeniden deneyin.</translation>
    </message>
    <message>
        <source>The settings of this printer could not be opened: check that its print queue still exists, then try again.</source>
        <translation>Bu yazıcının ayarları açılamadı: yazdırma kuyruğunun hâlâ var olduğunu kontrol edip yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>AddCustomPresetModal</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_Note%1</source>
        <translation>&lt;b&gt;&lt;font color="#005592"&gt;Not&lt;/font&gt;&lt;/b&gt;: Özel yapılandırma, ayarları varsayılan olarak &lt;i&gt;%1&lt;/i&gt; yapılandırmasından devralır.</translation>
    </message>
</context>
<context>
    <name>DeleteCustomPresetModal</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_DeleteModal_Text%1</source>
        <translation>%1 renk yapılandırması silinsin mi?</translation>
    </message>
</context>
<context>
    <name>BlackAdjustment</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_BlackThresholdLbl</source>
        <translation>Siyah öğelerin gerçek siyahla (K paneli) basıldığı eşik</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_BlackThreshold_Tooltip</source>
        <translation>Görüntüde eşik değerinin üzerindeki siyah noktalar gerçek siyahla (K paneli), altındakiler ise bileşik siyahla (YMC panelleri) basılır; böylece siyah baskının derinliği ayarlanabilir.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateKAreaBtn</source>
        <translation>Özel alan oluştur (K)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateYMCAreaBtn</source>
        <translation>Özel alan oluştur (YMC)</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_CreateAreaBtn</source>
        <translation>Alan oluştur</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_CreateTextAreaBtn</source>
        <translation>Metin alanı oluştur</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_DeleteAreasBtn</source>
        <translation>Alanları sil</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_OrientationBtn</source>
        <translation>Kartı çevir</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_ShowTemplateBtn</source>
        <translation>Şablon göster</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_RemoveTemplateBtn</source>
        <translation>Şablonu kaldır</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_GridToggle</source>
        <translation>Izgarayı göster</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateKArea_Tooltip</source>
        <translation>Kart üzerinde çizdiğiniz alanlar gerçek siyahla (K paneli) basılır.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateYMCArea_Tooltip</source>
        <translation>Kart üzerinde çizdiğiniz alanlar bileşik siyahla (YMC panelleri) basılır.</translation>
    </message>
</context>
<context>
    <name>CleaningWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_Cleaning_AlertCheckbox_Lbl</source>
        <translation>Temizlik uyarısını etkinleştir: her</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_Cleaning_AlertCards_Lbl</source>
        <translation>kartta bir</translation>
    </message>
</context>
<context>
    <name>StatusWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterStatus_ConfigurationLbl</source>
        <translation>Yapılandırma</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterStatus_WarningLbl</source>
        <translation>Uyarılar</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterStatus_ErrorsLbl</source>
        <translation>Hatalar</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Clear</source>
        <translation>Retransfer filmi</translation>
    </message>
    <message>
        <source>Clear not detected</source>
        <translation>Retransfer filmi algılanmadı</translation>
    </message>
</context>
<context>
    <name>RetransferFilmProductInfo</name>
    <message>
        <source>Clear</source>
        <translation>Retransfer filmi</translation>
    </message>
</context>
<context>
    <name>PrinterProductInfoWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_ProductInfo_Printer_PrinterOptionsTitle</source>
        <translation>Yazıcı seçenekleri</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_ProductInfo_Printer_PrinterOptions_LCDWizardBtn</source>
        <translation>Kalibrasyon sihirbazını başlat</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_ProductInfo_Printer_PrinterOptions_MagWizardBtn</source>
        <translation>Kurulum / kalibrasyon sihirbazını başlat</translation>
    </message>
</context>
<context>
    <name>TutorialMessageWidget</name>
    <message>
        <source>QVL2_Manager_Tutorial_Home_WelcomeLbl%1%2</source>
        <translation>%2 kart yazıcınızı ve baskı tercihlerinizi ihtiyaçlarınıza göre yapılandırmak için %1 sürücüsünün başlıca özelliklerini keşfedin.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_PrinterStatusLbl%1</source>
        <translation>%1 kart yazıcınızın durumunu istediğiniz zaman kontrol edin</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_RibbonCapacityLbl</source>
        <translation>Kesintisiz baskı için şeritlerinizin kalan kapasitesini görüntüleyin</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_CleaningShortcutLbl</source>
        <translation>Bu kısayolla temizlik döngüleri hakkında ek bilgilere ulaşın; örneğin temizlik sırasında size yardımcı olacak adım adım sihirbazlar</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_PrinterInfoShortcutLbl%1</source>
        <translation>%1 kart yazıcınıza ait tüm temel bilgileri ve yüklü seçenekleri bulun</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PrinterSettings_MenuTransistionLbl</source>
        <translation>Ayarlar menüsünü keşfedin</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PrinterSettings_OverviewLbl</source>
        <translation>Kart yazıcınızı ve baskı tercihlerinizi ihtiyaçlarınıza göre yapılandırmak için tüm ayarları bulun.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PrinterSettings_ColorProfileLbl</source>
        <translation>Örneğin, tasarımınıza olabildiğince yakın bir baskı sonucu için renk profilinden yararlanın</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PrinterSettings_ColorCfgLbl</source>
        <translation>Örneğin, tasarımınıza olabildiğince yakın bir baskı sonucu için renk yapılandırmalarından yararlanın</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Maintenance_MenuTransistionLbl</source>
        <translation>Yardım mı gerekiyor?
Yardım ve Bakım menüsüne göz atın!</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Maintenance_OverviewLbl%1</source>
        <translation>Burada %1 kart yazıcınızı kullanmanıza yardımcı olacak özel içerikler, videolar ve bakım sihirbazları bulacaksınız</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PopUpLbl%1</source>
        <translation>Son olarak, %1 kart yazıcınızdan en iyi şekilde yararlanmanıza yardımcı olan bildirimlerle (güncellemeler, yazdırma sırasındaki uyarılar vb.) haberdar olun.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_EndModalLbl%1%2</source>
        <translation>Yararlı bulduğunuzu umuyoruz.

Bu eğitime istediğiniz zaman %1 içindeki Kullanıcı Tercihleri bölümünden ulaşabilirsiniz.

%2 uygulamasına hızlı erişim için sistem tepsisindeki simgeye tıklayarak sürücü arayüzünü açın ve tüm özellikleri bulun.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Tutorial_Step1</source>
        <translation>Beklentilerinize olabildiğince yakın renk sonuçları sunan ve farklı baskı ihtiyaçlarınızı karşılayan yeni renk yapılandırmaları artık kullanılabilir.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Tutorial_Step2</source>
        <translation>Daha özel renk gereksinimlerini karşılamak için, karta basılacak öğelere göre özel yapılandırmalar da oluşturabilirsiniz.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Tutorial_Step3</source>
        <translation>Renk yapılandırmalarının amacı ve olanaklarıyla ilgili her türlü soru için bu bağlantı üzerinden yardım bölümüne başvurabilirsiniz.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_WelcomeTitle</source>
        <translation>Hoş geldiniz!</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_EndModalTitle</source>
        <translation>Bu eğitimi izlediğiniz için teşekkür ederiz!</translation>
    </message>
    <message>
        <source>GEN_Start</source>
        <translation>Başlayın</translation>
    </message>
    <message>
        <source>GEN_Next</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>GEN_Complete</source>
        <translation>Tamamla</translation>
    </message>
</context>
<context>
    <name>TutorialWarnMessageWidget</name>
    <message>
        <source>QVL2_Manager_Tutorial_ExitTitle</source>
        <translation>Şimdiden ayrılıyor musunuz?</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_ExitLbl%1</source>
        <translation>Endişelenmeyin, bu eğitime istediğiniz zaman %1 içindeki Kullanıcı Tercihleri bölümünden ulaşabilirsiniz.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_NonOperatingPrinterTitle</source>
        <translation>Kart yazıcınızın durumunu kontrol edin!</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_NonOperatingPrinterLbl%1</source>
        <translation>Eğitime devam etmek için lütfen %1 kart yazıcınızın çevrimiçi olduğunu, şeridin takılı olduğunu ve kartların besleyiciye yerleştirildiğini kontrol edin.</translation>
    </message>
    <message>
        <source>GEN_Exit</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>GEN_Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>GEN_Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>GEN_Continue</source>
        <translation>Devam</translation>
    </message>
</context>
<context>
    <name>GenericToolPane</name>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Rewritable card erase</source>
        <translation>Yeniden yazılabilir kart silme</translation>
    </message>
    <message>
        <source>Erase rewritable cards.</source>
        <translation>Yeniden yazılabilir kartları silin.</translation>
    </message>
    <message>
        <source>Laminate only</source>
        <translation>Yalnızca laminasyon</translation>
    </message>
    <message>
        <source>Laminate cards without printing them.</source>
        <translation>Kartları yazdırmadan lamine edin.</translation>
    </message>
    <message>
        <source>Scan only</source>
        <translation>Yalnızca tarama</translation>
    </message>
    <message>
        <source>Scan cards without printing them.</source>
        <translation>Kartları yazdırmadan tarayın.</translation>
    </message>
    <message>
        <source>Holographic printing</source>
        <translation>Holografik baskı</translation>
    </message>
    <message>
        <source>Print the holographic patterns of a holographic ribbon.</source>
        <translation>Holografik şeridin holografik desenlerini basın.</translation>
    </message>
</context>
<context>
    <name>GraphicalCardWidget</name>
    <message>
        <source>Choice of template to print</source>
        <translation>Yazdırılacak şablonun seçimi</translation>
    </message>
    <message>
        <source>Please select a card template to print:</source>
        <translation>Lütfen yazdırılacak bir kart şablonu seçin:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>The test card was not printed</source>
        <translation>Test kartı yazdırılmadı</translation>
    </message>
    <message>
        <source>The printer's queue did not take the test card. Check that the printer is connected, then try again.</source>
        <translation>Yazıcı kuyruğu test kartını almadı. Yazıcının bağlı olduğunu kontrol edip yeniden deneyin.</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionInfo</name>
    <message>
        <source>QVL2_Manager_Maintenance_SoftwareVersions_MinimalInstallation_Lbl</source>
        <translation>Minimal kurulum</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SoftwareVersions_StandardInstallation_Lbl</source>
        <translation>Standart kurulum</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_ProductInfo_SoftwareVersions_LicenseDetails_Lbl</source>
        <translation>Lisans ayrıntıları</translation>
    </message>
</context>
<context>
    <name>GenericHelpPage</name>
    <message>
        <source>Product informations</source>
        <translation>Ürün bilgileri</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsPage</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_InformationPanelText</source>
        <translation>Testler sırasında motorlar ve sensörler çalışmaya başlamalı ve ses çıkarmalıdır; bu, düzgün çalıştıklarını gösterir.</translation>
    </message>
</context>
<context>
    <name>OffsetSettingsPage</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_WarningLbl</source>
        <translation>Çizgi sayısı değerlerini (NL/NW) ayarlamadan önce baskı başlangıç konumu değerlerini (X/Y) ayarlayın. Çok düşük / yüksek değerler şerit kesilmesi sorunlarına yol açabilir (1 mm = 11,8 nokta).</translation>
    </message>
</context>
<context>
    <name>GenericWizardWidget</name>
    <message>
        <source>Exit the wizard</source>
        <translation>Sihirbazdan çık</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Son</translation>
    </message>
</context>
<context>
    <name>ExitWizardDialogWidget</name>
    <message>
        <source>Do you really want to leave the wizard?</source>
        <translation>Sihirbazdan gerçekten çıkmak istiyor musunuz?</translation>
    </message>
    <message>
        <source>Please note that if you exit the wizard, you may have to start all the steps from the beginning. It is recommended that you complete the wizard before exiting.</source>
        <translation>Sihirbazdan çıkarsanız tüm adımlara baştan başlamanız gerekebilir. Çıkmadan önce sihirbazı tamamlamanız önerilir.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Continue the wizard</source>
        <translation>Sihirbaza devam et</translation>
    </message>
</context>
<context>
    <name>ImageModal</name>
    <message>
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateWizard</name>
    <message>
        <source>Printer firmware update wizard</source>
        <translation>Yazıcı ürün yazılımı güncelleme sihirbazı</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to update the printer firmware</source>
        <translation>Bu sihirbaz, yazıcının ürün yazılımını güncellerken size adım adım yardımcı olacak</translation>
    </message>
    <message>
        <source>LCD firmware update wizard</source>
        <translation>LCD ürün yazılımı güncelleme sihirbazı</translation>
    </message>
    <message>
        <source>LCD graphical resources update wizard</source>
        <translation>LCD grafik kaynakları güncelleme sihirbazı</translation>
    </message>
    <message>
        <source>Lamination module firmware update wizard</source>
        <translation>Laminasyon modülü ürün yazılımı güncelleme sihirbazı</translation>
    </message>
</context>
<context>
    <name>PreparePrinter</name>
    <message>
        <source>Preparing the printer</source>
        <translation>Yazıcının hazırlanması</translation>
    </message>
    <message>
        <source>Make sure that the printer is switched on before starting this wizard.</source>
        <translation>Bu sihirbazı başlatmadan önce yazıcının açık olduğundan emin olun.</translation>
    </message>
    <message>
        <source>Do not disconnect the USB or power cable from the printer during the operation</source>
        <translation>İşlem sırasında USB veya güç kablosunu yazıcıdan çıkarmayın</translation>
    </message>
</context>
<context>
    <name>PrepareLaminator</name>
    <message>
        <source>Preparing the lamination module</source>
        <translation>Laminasyon modülünün hazırlanması</translation>
    </message>
    <message>
        <source>Make sure that the printer and lamination module(s) are switched on.</source>
        <translation>Yazıcının ve laminasyon modüllerinin açık olduğundan emin olun.</translation>
    </message>
    <message>
        <source>Do not disconnect the power cable from the printer and lamination module(s) during the update.</source>
        <translation>Güncelleme sırasında güç kablosunu yazıcıdan ve laminasyon modüllerinden çıkarmayın.</translation>
    </message>
</context>
<context>
    <name>UpdateFirmware</name>
    <message>
        <source>Update firmware</source>
        <translation>Ürün yazılımını güncelle</translation>
    </message>
    <message>
        <source>1.a If you already have the latest version, you can skip this step, otherwise you can download it from </source>
        <translation>1.a En son sürüme zaten sahipseniz bu adımı atlayabilirsiniz; değilse indirmek için </translation>
    </message>
    <message>
        <source>here</source>
        <translation>buraya tıklayın</translation>
    </message>
    <message>
        <source>1.b Once the download is finished, please unzip the file.</source>
        <translation>1.b İndirme tamamlandığında lütfen dosyayı zip arşivinden çıkarın.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>This operation may take several minutes. Once completed, the printer will automatically restart.</source>
        <translation>Bu işlem birkaç dakika sürebilir. İşlem tamamlandığında yazıcı otomatik olarak yeniden başlatılacak.</translation>
    </message>
    <message>
        <source>Click on 'Finish' to close this wizard.</source>
        <translation>Bu sihirbazı kapatmak için 'Son' düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>Current firmware version:</source>
        <translation>Geçerli ürün yazılımı sürümü:</translation>
    </message>
    <message>
        <source>The firmware version to be updated must be more recent than the current version</source>
        <translation>Güncellenecek ürün yazılımı sürümü geçerli sürümden daha yeni olmalıdır</translation>
    </message>
    <message>
        <source>The selected firmware file has a version older than the current version</source>
        <translation>Seçilen ürün yazılımı dosyasının sürümü geçerli sürümden daha eski</translation>
    </message>
    <message>
        <source>The selected firmware file is incompatible with the printer</source>
        <translation>Seçilen ürün yazılımı dosyası yazıcıyla uyumsuz</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file int the target directory (.firm).</source>
        <translation>'Gözat' düğmesine tıklayın ve hedef klasördeki ürün yazılımı dosyasını (.firm) seçin.</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file int the target directory (.lcdfirm).</source>
        <translation>'Gözat' düğmesine tıklayın ve hedef klasördeki ürün yazılımı dosyasını (.lcdfirm) seçin.</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file int the target directory (.lcdbmp).</source>
        <translation>'Gözat' düğmesine tıklayın ve hedef klasördeki ürün yazılımı dosyasını (.lcdbmp) seçin.</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file int the target directory (.lamfirm).</source>
        <translation>'Gözat' düğmesine tıklayın ve hedef klasördeki ürün yazılımı dosyasını (.lamfirm) seçin.</translation>
    </message>
    <message>
        <source>Printer firmware succefully updated</source>
        <translation>Yazıcı ürün yazılımı başarıyla güncellendi</translation>
    </message>
    <message>
        <source>LCD firmware succefully updated</source>
        <translation>LCD ürün yazılımı başarıyla güncellendi</translation>
    </message>
    <message>
        <source>Lamination module(s) firmware succefully updated</source>
        <translation>Laminasyon modülü ürün yazılımı başarıyla güncellendi</translation>
    </message>
</context>
<context>
    <name>ScanFwUpdateWizard</name>
    <message>
        <source>Scanner firmware update wizard</source>
        <translation>Tarayıcı ürün yazılımı güncelleme sihirbazı</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to update the scanner firmware</source>
        <translation>Bu sihirbaz, tarayıcının ürün yazılımını güncellerken size adım adım yardımcı olacak</translation>
    </message>
</context>
<context>
    <name>ScanFwUpdateStep</name>
    <message>
        <source>Update firmware</source>
        <translation>Ürün yazılımını güncelle</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file in the target directory (*.%1).</source>
        <translation>'Gözat' düğmesine tıklayın ve hedef klasördeki ürün yazılımı dosyasını (*.%1) seçin.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>This operation may take several minutes.</source>
        <translation>Bu işlem birkaç dakika sürebilir.</translation>
    </message>
    <message>
        <source>Scanner firmware successfully updated</source>
        <translation>Tarayıcı ürün yazılımı başarıyla güncellendi</translation>
    </message>
    <message>
        <source>Click 'Finish' to close this wizard</source>
        <translation>Bu sihirbazı kapatmak için 'Son' düğmesine tıklayın</translation>
    </message>
    <message>
        <source>Your current version: </source>
        <translation>Geçerli sürümünüz: </translation>
    </message>
    <message>
        <source>Firmware files (*.%1)</source>
        <translation>Ürün yazılımı dosyaları (*.%1)</translation>
    </message>
</context>
<context>
    <name>LCDCalibrationWizard</name>
    <message>
        <source>Welcome to the LCD calibration wizard</source>
        <translation>LCD kalibrasyon sihirbazına hoş geldiniz</translation>
    </message>
</context>
<context>
    <name>LCDCalibFinishStep</name>
    <message>
        <source>Finish</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Please proceed with calibration on the LCD screen</source>
        <translation>Lütfen kalibrasyonu LCD ekranda gerçekleştirin</translation>
    </message>
</context>
<context>
    <name>MagneticEncodInstall</name>
    <message>
        <source>Magnetic encoding module installation wizard</source>
        <translation>Manyetik kodlama modülü sihirbazı</translation>
    </message>
</context>
<context>
    <name>OperationTypeSelection</name>
    <message>
        <source>Operation type</source>
        <translation>İşlem türü</translation>
    </message>
    <message>
        <source>Please select the type of operation to be performed</source>
        <translation>Lütfen gerçekleştirilecek işlemin türünü seçin</translation>
    </message>
    <message>
        <source>Installation of a magnetic encoding module</source>
        <translation>Manyetik kodlama modülünün kurulumu</translation>
    </message>
    <message>
        <source>Calibration of a magnetic encoding module</source>
        <translation>Manyetik kodlama modülünün kalibrasyonu</translation>
    </message>
</context>
<context>
    <name>PreparePrinterOff</name>
    <message>
        <source>Preparing the printer</source>
        <translation>Yazıcının hazırlanması</translation>
    </message>
    <message>
        <source>Make sure the printer is switched off then unplug the power cable</source>
        <translation>Yazıcının kapalı olduğundan emin olun, ardından güç kablosunu çıkarın</translation>
    </message>
    <message>
        <source>Before performing this wizard, please make sure that you have the magnetic station installation kit (including the magnetic encoder module, the flywheel and the magnetic module adjustment card) as well as a screwdriver to screw in the magnetic encoder module.</source>
        <translation>Bu sihirbazı çalıştırmadan önce manyetik istasyon kurulum kitine (manyetik kodlayıcı modülü, volan ve manyetik modül ayar kartı dahil) ve manyetik kodlayıcı modülünü vidalamak için bir tornavidaya sahip olduğunuzdan emin olun.</translation>
    </message>
</context>
<context>
    <name>MagEncoderInstalation</name>
    <message>
        <source>Installation of the encoder</source>
        <translation>Kodlayıcının takılması</translation>
    </message>
    <message>
        <source>Open the feeder, then press the slot to open the printer side panel.</source>
        <translation>Besleyiciyi açın, ardından yazıcının yan panelini açmak için yuvaya bastırın.</translation>
    </message>
    <message>
        <source>Remove the 2 gears in front of the magnetic station.</source>
        <translation>Manyetik istasyonun önündeki 2 dişliyi çıkarın.</translation>
    </message>
    <message>
        <source>Insert the encoder and screw it to the frame.</source>
        <translation>Kodlayıcıyı takın ve şasiye vidalayın.</translation>
    </message>
    <message>
        <source>Open the printer cover and remove the ribbon.</source>
        <translation>Yazıcı kapağını açın ve şeridi çıkarın.</translation>
    </message>
    <message>
        <source>Open the printer cover.</source>
        <translation>Yazıcı kapağını açın.</translation>
    </message>
    <message>
        <source>Open the side panel of the printer.
Insert the encoder and screw it to the frame.
Replace the side panel.</source>
        <translation>Yazıcının yan panelini açın.
Kodlayıcıyı takın ve şasiye vidalayın.
Yan paneli yerine takın.</translation>
    </message>
</context>
<context>
    <name>FlywheelInstalation</name>
    <message>
        <source>Installation of the flywheel</source>
        <translation>Volanın takılması</translation>
    </message>
    <message>
        <source>Insert the 2 gears in front of the magnetic station.</source>
        <translation>Manyetik istasyonun önüne 2 dişliyi takın.</translation>
    </message>
    <message>
        <source>Remove the paper protector from the wheel and install it on the smallest of the 2 gears, then close the printer side panel.</source>
        <translation>Tekerleğin kağıt koruyucusunu çıkarın ve tekerleği 2 dişliden küçük olanına takın, ardından yazıcının yan panelini kapatın.</translation>
    </message>
    <message>
        <source>1. Open the left side panel of the printer.</source>
        <translation>1. Yazıcının sol yan panelini açın.</translation>
    </message>
    <message>
        <source>2. Remove the paper protector from the wheel.</source>
        <translation>2. Tekerleğin kağıt koruyucusunu çıkarın.</translation>
    </message>
    <message>
        <source>3. Put it in place ensuring good adhesion to the gear train.</source>
        <translation>3. Dişli takımına iyice yapışmasını sağlayarak yerine yerleştirin.</translation>
    </message>
    <message>
        <source>4. Close the side panel of the printer.</source>
        <translation>4. Yazıcının yan panelini kapatın.</translation>
    </message>
</context>
<context>
    <name>ConnectPrinter</name>
    <message>
        <source>Connecting the printer</source>
        <translation>Yazıcının bağlanması</translation>
    </message>
    <message>
        <source>Plug in the main cables. The printer restarts.</source>
        <translation>Kabloları yeniden takın. Yazıcı yeniden başlar.</translation>
    </message>
    <message>
        <source>Replace the ribbon.</source>
        <translation>Şeridi yerine takın.</translation>
    </message>
</context>
<context>
    <name>RemoveCards</name>
    <message>
        <source>Removing the cards</source>
        <translation>Kartların çıkarılması</translation>
    </message>
    <message>
        <source>1. Check that yout printer is ready.</source>
        <translation>1. Yazıcınızın hazır olduğunu kontrol edin.</translation>
    </message>
    <message>
        <source>2. Remove all cards from the feeder.</source>
        <translation>2. Besleyicideki tüm kartları çıkarın.</translation>
    </message>
</context>
<context>
    <name>AdjustingMagEncoder</name>
    <message>
        <source>Adjusting magnetic encoder</source>
        <translation>Manyetik kodlayıcının ayarlanması</translation>
    </message>
    <message>
        <source>1. Retrieve the magnetic adjustment card supplied with the encoder.</source>
        <translation>1. Kodlayıcıyla birlikte verilen manyetik ayar kartını alın.</translation>
    </message>
    <message>
        <source>2. Place it in the manual feeder, paying attention to the direction of insertion of the card.</source>
        <translation>2. Kartın takılma yönüne dikkat ederek kartı elle besleyiciye yerleştirin.</translation>
    </message>
    <message>
        <source>2. Place it in the feeder, paying attention to the direction of insertion of the card.</source>
        <translation>2. Kartın takılma yönüne dikkat ederek kartı besleyiciye yerleştirin.</translation>
    </message>
    <message>
        <source>The encoder is correctly installed.</source>
        <translation>Kodlayıcı doğru şekilde takıldı.</translation>
    </message>
    <message>
        <source>Remove the ribbon from the printer and close the cover</source>
        <translation>Şeridi yazıcıdan çıkarın ve kapağı kapatın</translation>
    </message>
</context>
<context>
    <name>AdvancedCleaningWizard</name>
    <message>
        <source>Advanced cleaning</source>
        <translation>Gelişmiş temizlik</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to perform an advanced cleaning of the printer</source>
        <translation>Bu sihirbaz, yazıcının gelişmiş temizliğini yaparken size adım adım yardımcı olacak</translation>
    </message>
</context>
<context>
    <name>RegularCleaningWizard</name>
    <message>
        <source>Regular Cleaning</source>
        <translation>Düzenli temizlik</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to perform a regular cleaning of the printer</source>
        <translation>Bu sihirbaz, yazıcının düzenli temizliğini yaparken size adım adım yardımcı olacak</translation>
    </message>
</context>
<context>
    <name>PreRequestes</name>
    <message>
        <source>Prerequisites</source>
        <translation>Ön koşullar</translation>
    </message>
    <message>
        <source>Please prepare either a pen provided by Nuvara</source>
        <translation>Lütfen Nuvara tarafından sağlanan bir temizlik kalemi hazırlayın</translation>
    </message>
    <message>
        <source>Or a swab provided by Nuvara</source>
        <translation>Veya Nuvara tarafından sağlanan bir temizlik çubuğu</translation>
    </message>
    <message>
        <source>Take the Nuvara Kelvaro 'T' shaped cleaning card</source>
        <translation>Nuvara Kelvaro 'T' şeklinde temizlik kartını alın</translation>
    </message>
    <message>
        <source>Get the Nuvara Kelvaro adhesive cleaning card.</source>
        <translation>Nuvara Kelvaro yapışkanlı temizlik kartını alın.</translation>
    </message>
    <message>
        <source>Regular cleaning is a guarantee for optimal printing quality and protects the warranty of the printer.
Make sure you always use Nuvara Kelvaro cleaning materials.</source>
        <translation>Düzenli temizlik, en iyi baskı kalitesinin güvencesidir ve yazıcının garantisini korur.
Her zaman Nuvara Kelvaro temizlik malzemeleri kullandığınızdan emin olun.</translation>
    </message>
    <message>
        <source>Advanced cleaning is required to fully clean all transport rollers.
Make sure you always use Nuvara Kelvaro cleaning materials.</source>
        <translation>Tüm taşıma silindirlerini tamamen temizlemek için gelişmiş temizlik gereklidir.
Her zaman Nuvara Kelvaro temizlik malzemeleri kullandığınızdan emin olun.</translation>
    </message>
</context>
<context>
    <name>PrepareForCleaning</name>
    <message>
        <source>Preparing printer for cleaning</source>
        <translation>Yazıcının temizliğe hazırlanması</translation>
    </message>
    <message>
        <source>Remove all cards from the feeder</source>
        <translation>Besleyicideki tüm kartları çıkarın</translation>
    </message>
    <message>
        <source>Remove the ribbon from the printer and close the cover</source>
        <translation>Şeridi yazıcıdan çıkarın ve kapağı kapatın</translation>
    </message>
    <message>
        <source>Adjust the card thickness gauge to the maximum position</source>
        <translation>Kart kalınlığı ayarını en yüksek konuma getirin</translation>
    </message>
</context>
<context>
    <name>TShapedCardCleaning</name>
    <message>
        <source>'T'-shaped cleaning card</source>
        <translation>'T' şeklinde temizlik kartı</translation>
    </message>
    <message>
        <source>Take the Nuvara Kelvaro 'T' shaped cleaning card</source>
        <translation>Nuvara Kelvaro 'T' şeklinde temizlik kartını alın</translation>
    </message>
    <message>
        <source>Insert the card as indicated and the cleaning will start automatically</source>
        <translation>Kartı gösterildiği gibi takın; temizlik otomatik olarak başlayacak</translation>
    </message>
    <message>
        <source>The first stage of the advanced cleaning process has been successfully completed.</source>
        <translation>Gelişmiş temizlik işleminin ilk aşaması başarıyla tamamlandı.</translation>
    </message>
    <message>
        <source>Remove the 'T' shaped card from the printer and click on 'Next'.</source>
        <translation>'T' şeklindeki kartı yazıcıdan çıkarın ve 'İleri' düğmesine tıklayın.</translation>
    </message>
</context>
<context>
    <name>AdhesiveCardCleaning</name>
    <message>
        <source>Adhesive cleaning card</source>
        <translation>Yapışkanlı temizlik kartı</translation>
    </message>
    <message>
        <source>Do not use a pre-impregnated card.</source>
        <translation>Önceden emdirilmiş kart kullanmayın.</translation>
    </message>
    <message>
        <source>Get the Nuvara Kelvaro adhesive cleaning card.</source>
        <translation>Nuvara Kelvaro yapışkanlı temizlik kartını alın.</translation>
    </message>
    <message>
        <source>Remove the protective film from the adhesive surface of the card.</source>
        <translation>Kartın yapışkanlı yüzeyindeki koruyucu filmi çıkarın.</translation>
    </message>
    <message>
        <source>Click on "Next" then insert the card into the printer's front slot insertion to start cleaning automatically.</source>
        <translation>"İleri" düğmesine tıklayın, ardından temizliği otomatik başlatmak için kartı yazıcının ön giriş yuvasına takın.</translation>
    </message>
    <message>
        <source>Insert the card and the cleaning will start automatically.</source>
        <translation>Kartı takın; temizlik otomatik olarak başlayacak.</translation>
    </message>
    <message>
        <source>Remove the adhesive card from the printer.</source>
        <translation>Yapışkanlı kartı yazıcıdan çıkarın.</translation>
    </message>
</context>
<context>
    <name>PrintHeadCleaning</name>
    <message>
        <source>Print head cleaning</source>
        <translation>Baskı kafası temizliği</translation>
    </message>
    <message>
        <source>1. Open the printer cover.</source>
        <translation>1. Yazıcı kapağını açın.</translation>
    </message>
    <message>
        <source>2. Take the cleaning pen supplied by Nuvara and remove the cap, or take a swab supplied by Nuvara.</source>
        <translation>2. Nuvara tarafından sağlanan temizlik kalemini alıp kapağını çıkarın veya Nuvara tarafından sağlanan bir temizlik çubuğu alın.</translation>
    </message>
    <message>
        <source>3. Lift the printhead cover.</source>
        <translation>3. Baskı kafası kapağını kaldırın.</translation>
    </message>
    <message>
        <source>4. Lightly rub the pen or swab from left to right over the print head for a few seconds.</source>
        <translation>4. Kalemi veya çubuğu baskı kafası üzerinde birkaç saniye soldan sağa hafifçe sürün.</translation>
    </message>
    <message>
        <source>5. Replace the cap on the pen or store the swab.</source>
        <translation>5. Kalemin kapağını takın veya çubuğu saklayın.</translation>
    </message>
</context>
<context>
    <name>AdvanceCleaningFinish</name>
    <message>
        <source>Cleaning process end</source>
        <translation>Temizlik işleminin sonu</translation>
    </message>
    <message>
        <source>Insert the ribbon.</source>
        <translation>Şeridi takın.</translation>
    </message>
    <message>
        <source>Close the printer cover.</source>
        <translation>Yazıcı kapağını kapatın.</translation>
    </message>
    <message>
        <source>Adjust the gauge according the thickness of your cards.</source>
        <translation>Kalınlık ayarını kartlarınızın kalınlığına göre yapın.</translation>
    </message>
    <message>
        <source>Insert cards in the feeder.</source>
        <translation>Kartları besleyiciye yerleştirin.</translation>
    </message>
</context>
<context>
    <name>LaminationCleaningWizard</name>
    <message>
        <source>Lamination module(s) cleaning wizard</source>
        <translation>Laminasyon modülü temizlik sihirbazı</translation>
    </message>
</context>
<context>
    <name>PreRequestesLamCleaning</name>
    <message>
        <source>Prerequisites</source>
        <translation>Ön koşullar</translation>
    </message>
    <message>
        <source>Make sure you have Nuvara cleaning adhesive cards for the lamination module.</source>
        <translation>Laminasyon modülü için Nuvara yapışkanlı temizlik kartlarına sahip olduğunuzdan emin olun.</translation>
    </message>
    <message>
        <source>Cleaning laminations modules ensures lamination quality.</source>
        <translation>Laminasyon modüllerinin temizlenmesi laminasyon kalitesini güvence altına alır.</translation>
    </message>
</context>
<context>
    <name>PrepareLamForCleaning</name>
    <message>
        <source>Preparing the lamination module</source>
        <translation>Laminasyon modülünün hazırlanması</translation>
    </message>
    <message>
        <source>Make sure that both the printer and lamination module(s) are switched on</source>
        <translation>Yazıcının ve laminasyon modüllerinin açık olduğundan emin olun</translation>
    </message>
    <message>
        <source>Remove the film from the lamination module(s)</source>
        <translation>Filmi laminasyon modüllerinden çıkarın</translation>
    </message>
    <message>
        <source>Make sure there are no cards left in the lamination module(s)</source>
        <translation>Laminasyon modüllerinde kart kalmadığından emin olun</translation>
    </message>
    <message>
        <source>Close the lamination module(s) door</source>
        <translation>Laminasyon modüllerinin kapağını kapatın</translation>
    </message>
    <message>
        <source>If you have two lamination modules, this wizard will clean both modules during the same cleaning cycle.</source>
        <translation>İki laminasyon modülünüz varsa, bu sihirbaz her iki modülü aynı temizlik döngüsünde temizler.</translation>
    </message>
</context>
<context>
    <name>LaminationCleaning</name>
    <message>
        <source>Cleaning phase</source>
        <translation>Temizlik aşaması</translation>
    </message>
    <message>
        <source>Remove both protective layers from the adhesive lamination cleaninig card</source>
        <translation>Yapışkanlı laminasyon temizlik kartının her iki koruyucu katmanını çıkarın</translation>
    </message>
    <message>
        <source>Insert the adhesive card in the output slots of the lamination module</source>
        <translation>Yapışkanlı kartı laminasyon modülünün çıkış yuvalarına takın</translation>
    </message>
    <message>
        <source>Cleaning of the lamination module(s) has been successfully completed</source>
        <translation>Laminasyon modüllerinin temizliği başarıyla tamamlandı</translation>
    </message>
    <message>
        <source>Do not use a pre-impregnated card.</source>
        <translation>Önceden emdirilmiş kart kullanmayın.</translation>
    </message>
</context>
<context>
    <name>NetworkWizard</name>
    <message>
        <source>Network installation</source>
        <translation>Ağ kurulumu</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to install your printer on the network</source>
        <translation>Bu sihirbaz, yazıcınızı ağa kurarken size adım adım yardımcı olacak</translation>
    </message>
</context>
<context>
    <name>InstallationType</name>
    <message>
        <source>Installation type</source>
        <translation>Kurulum türü</translation>
    </message>
    <message>
        <source>Select the type of installation you want:</source>
        <translation>İstediğiniz kurulum türünü seçin:</translation>
    </message>
    <message>
        <source>KVD2_Manager_Wizard_Network_InstallationType_EthernetLbl</source>
        <translation>Kablolu Ethernet ağ kurulumu</translation>
    </message>
    <message>
        <source>KVD2_Manager_Wizard_Network_InstallationType_WiFiLbl</source>
        <translation>Wi-Fi ağ kurulumu</translation>
    </message>
    <message>
        <source>For all printers.
Note: for wireless printers, Wi-Fi configuration must be carried out beforehand.</source>
        <translation>Tüm yazıcılar için.
Not: Kablosuz yazıcılarda Wi-Fi yapılandırması önceden yapılmalıdır.</translation>
    </message>
    <message>
        <source>Only for printers equipped with a Wi-Fi module:
- Step 1: Configuration of Wi-Fi settings.
- Step 2: Fixed IP or DHCP network installation</source>
        <translation>Yalnızca Wi-Fi modülü bulunan yazıcılar için:
- Adım 1: Wi-Fi ayarlarının yapılandırılması.
- Adım 2: Sabit IP veya DHCP ağ kurulumu</translation>
    </message>
    <message>
        <source>Network discovery will start. Make sure the printer is not in sleep mode.</source>
        <translation>Ağ keşfi başlayacak. Yazıcının uyku modunda olmadığından emin olun.</translation>
    </message>
</context>
<context>
    <name>PrinterSelection</name>
    <message>
        <source>Printer selection</source>
        <translation>Yazıcı seçimi</translation>
    </message>
    <message>
        <source>You have chosen to install your printer in Wi-Fi mode.
Your printer must be connected via the USB port during configuration.</source>
        <translation>Yazıcınızı Wi-Fi modunda kurmayı seçtiniz.
Yapılandırma sırasında yazıcınız USB bağlantı noktasıyla bağlı olmalıdır.</translation>
    </message>
    <message>
        <source>Please select the printer:</source>
        <translation>Lütfen yazıcıyı seçin:</translation>
    </message>
    <message>
        <source>No printer selected</source>
        <translation>Yazıcı seçilmedi</translation>
    </message>
</context>
<context>
    <name>PreparePrinterWiFi</name>
    <message>
        <source>Preparing the printer</source>
        <translation>Yazıcının hazırlanması</translation>
    </message>
</context>
<context>
    <name>WiFiConfiguration</name>
    <message>
        <source>Wi-Fi configuration selection</source>
        <translation>Wi-Fi yapılandırması seçimi</translation>
    </message>
    <message>
        <source>Select the type of Wi-Fi configuration:</source>
        <translation>Wi-Fi yapılandırmasının türünü seçin:</translation>
    </message>
    <message>
        <source>Standard (Recommended)</source>
        <translation>Standart (Önerilen)</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Gelişmiş</translation>
    </message>
    <message>
        <source>Select the desired Wi-Fi network from the list below:</source>
        <translation>Aşağıdaki listeden istediğiniz Wi-Fi ağını seçin:</translation>
    </message>
    <message>
        <source>No network selected</source>
        <translation>Ağ seçilmedi</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Mod</translation>
    </message>
    <message>
        <source>Ad Hoc</source>
        <translation>Ad Hoc</translation>
    </message>
    <message>
        <source>Access Point</source>
        <translation>Erişim noktası</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>The field is empty</source>
        <translation>Alan boş</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Güvenlik</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>Diğer…</translation>
    </message>
    <message>
        <source>Please enter the wireless network security key (type %1):</source>
        <translation>Lütfen kablosuz ağ güvenlik anahtarını girin (tür: %1):</translation>
    </message>
    <message>
        <source>Enter the key:</source>
        <translation>Anahtarı girin:</translation>
    </message>
    <message>
        <source>The field requires between 8 and 63 characters and only ASCII characters</source>
        <translation>Bu alana yalnızca ASCII karakterlerden oluşan 8 ile 63 karakter girilmelidir</translation>
    </message>
    <message>
        <source>Confirm the key:</source>
        <translation>Anahtarı onaylayın:</translation>
    </message>
    <message>
        <source>Keys entered don't match</source>
        <translation>Girilen anahtarlar eşleşmiyor</translation>
    </message>
    <message>
        <source>Passphrase:</source>
        <translation>Geçiş ifadesi:</translation>
    </message>
    <message>
        <source>EAP User (domain/user-name):</source>
        <translation>EAP kullanıcısı (etki alanı/kullanıcı adı):</translation>
    </message>
    <message>
        <source>EAP Password:</source>
        <translation>EAP parolası:</translation>
    </message>
    <message>
        <source>Please note your printer's serial number: &lt;span style="font-size:8pt;font-weight:600;color:#000000;"&gt;%1&lt;/span&gt; and keep it handy. It will be needed when you come to select the printer in a later step.</source>
        <translation>Lütfen yazıcınızın seri numarasını not edin ve elinizin altında bulundurun: &lt;span style="font-size:8pt;font-weight:600;color:#000000;"&gt;%1&lt;/span&gt;. Sonraki bir adımda yazıcıyı seçerken bu numara gerekecektir.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>You have selected a non-secure printer to computer network (Ad Hoc).
Do you want to proceed?
Click "Back" and select another network or "Continue".</source>
        <translation>Güvenli olmayan bir yazıcı-bilgisayar ağı (Ad Hoc) seçtiniz.
Devam etmek istiyor musunuz?
Başka bir ağ seçmek için "Geri" düğmesine veya "Devam" düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>No communication with printer</source>
        <translation>Yazıcıyla iletişim yok</translation>
    </message>
    <message>
        <source>No printer detected.
Check the connection between the printer and the computer, click "Exit" then run this wizard again.
If this problem persists, contact your reseller for assistance.</source>
        <translation>Yazıcı algılanmadı.
Yazıcı ile bilgisayar arasındaki bağlantıyı kontrol edin, "Çıkış" düğmesine tıklayın ve bu sihirbazı yeniden çalıştırın.
Sorun devam ederse yardım için bayinize başvurun.</translation>
    </message>
    <message>
        <source>Activation failed</source>
        <translation>Etkinleştirme başarısız</translation>
    </message>
    <message>
        <source>The Wi-Fi connection could not be activated.
Check that the connection parameters (key, login and password) are valid. Click "Exit" then run this wizard again.
If the problem persists, contact your Network Administrator</source>
        <translation>Wi-Fi bağlantısı etkinleştirilemedi.
Bağlantı parametrelerinin (anahtar, kullanıcı adı ve parola) geçerli olduğunu kontrol edin. "Çıkış" düğmesine tıklayın ve bu sihirbazı yeniden çalıştırın.
Sorun devam ederse ağ yöneticinize başvurun</translation>
    </message>
</context>
<context>
    <name>UsbDisconnectionWifi</name>
    <message>
        <source>USB disconnection</source>
        <translation>USB bağlantısının kesilmesi</translation>
    </message>
    <message>
        <source>Disconnect the USB cable from your printer.</source>
        <translation>USB kablosunu yazıcınızdan çıkarın.</translation>
    </message>
</context>
<context>
    <name>UsbDisconnectionNetwork</name>
    <message>
        <source>USB disconnection</source>
        <translation>USB bağlantısının kesilmesi</translation>
    </message>
    <message>
        <source>Disconnect the USB cable from your printer.</source>
        <translation>USB kablosunu yazıcınızdan çıkarın.</translation>
    </message>
</context>
<context>
    <name>NetworkDiscovery</name>
    <message>
        <source>Network discovery</source>
        <translation>Ağ keşfi</translation>
    </message>
    <message>
        <source>Printer model</source>
        <translation>Yazıcı modeli</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>Ana bilgisayar adı</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seri numarası</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP adresi</translation>
    </message>
    <message>
        <source>Network discovery in progress ...</source>
        <translation>Ağ keşfi sürüyor...</translation>
    </message>
    <message>
        <source>Restart network discovery</source>
        <translation>Ağ keşfini yeniden başlat</translation>
    </message>
    <message>
        <source>Select the printer to install from the list and click on "Next" to continue installation.</source>
        <translation>Listeden kurulacak yazıcıyı seçin ve kuruluma devam etmek için "İleri" düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>Manually add a printer (USB connection required)</source>
        <translation>Elle yazıcı ekle (USB bağlantısı gerekir)</translation>
    </message>
    <message>
        <source>Detection failed</source>
        <translation>Algılama başarısız</translation>
    </message>
    <message>
        <source>Printer detection time out, no network printer found.
Make sure your printer is ready and connected to the network (LAN) and launch a new detection by clicking the "OK" button, then the "Restart network discovery" button.
Contact your Network Administrator if the problem still occurs.</source>
        <translation>Yazıcı algılama zaman aşımına uğradı, ağ yazıcısı bulunamadı.
Yazıcınızın hazır ve ağa (LAN) bağlı olduğundan emin olun; "Tamam" düğmesine, ardından "Ağ keşfini yeniden başlat" düğmesine tıklayarak yeni bir algılama başlatın.
Sorun sürerse ağ yöneticinize başvurun.</translation>
    </message>
    <message>
        <source>No communication with printer</source>
        <translation>Yazıcıyla iletişim yok</translation>
    </message>
    <message>
        <source>No printer detected.
Check the connection between the printer and the computer, click "Exit" then run this wizard again.
If this problem persists, contact your reseller for assistance.</source>
        <translation>Yazıcı algılanmadı.
Yazıcı ile bilgisayar arasındaki bağlantıyı kontrol edin, "Çıkış" düğmesine tıklayın ve bu sihirbazı yeniden çalıştırın.
Sorun devam ederse yardım için bayinize başvurun.</translation>
    </message>
</context>
<context>
    <name>IpAddressingType</name>
    <message>
        <source>IP addressing type</source>
        <translation>IP adresleme türü</translation>
    </message>
    <message>
        <source>KVD2_Manager_Wizard_Network_IPAdressingType_Msg</source>
        <translation>Yazıcıyı ağda bulup yapılandırmak için lütfen yazıcıyı USB kablosuyla bağlayın ve aşağıdaki listeden seçin.</translation>
    </message>
    <message>
        <source>Please select the printer:</source>
        <translation>Lütfen yazıcıyı seçin:</translation>
    </message>
    <message>
        <source>No printer selected</source>
        <translation>Yazıcı seçilmedi</translation>
    </message>
    <message>
        <source>Select how the printer gets its IP address:</source>
        <translation>Yazıcının IP adresini nasıl alacağını seçin:</translation>
    </message>
    <message>
        <source>Static IP</source>
        <translation>Statik IP</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>IPV4 address:</source>
        <translation>IPV4 adresi:</translation>
    </message>
    <message>
        <source>Subnet mask:</source>
        <translation>Alt ağ maskesi:</translation>
    </message>
    <message>
        <source>Default gateway:</source>
        <translation>Varsayılan ağ geçidi:</translation>
    </message>
    <message>
        <source>WINS address:</source>
        <translation>WINS adresi:</translation>
    </message>
    <message>
        <source>Hostname:</source>
        <translation>Ana bilgisayar adı:</translation>
    </message>
    <message>
        <source>The field requires four decimal numbers, each ranging from 0 to 255, separated by periods</source>
        <translation>Bu alana noktalarla ayrılmış, her biri 0 ile 255 arasında dört ondalık sayı girilmelidir</translation>
    </message>
    <message>
        <source>No communication with printer</source>
        <translation>Yazıcıyla iletişim yok</translation>
    </message>
    <message>
        <source>No printer detected.
Check the connection between the printer and the computer, click "Exit" then run this wizard again.
If this problem persists, contact your reseller for assistance.</source>
        <translation>Yazıcı algılanmadı.
Yazıcı ile bilgisayar arasındaki bağlantıyı kontrol edin, "Çıkış" düğmesine tıklayın ve bu sihirbazı yeniden çalıştırın.
Sorun devam ederse yardım için bayinize başvurun.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Uyarı</translation>
    </message>
    <message>
        <source>The DHCP printer port will be converted to fixed IP address.
Do you want to proceed ?</source>
        <translation>DHCP yazıcı bağlantı noktası sabit IP adresine dönüştürülecek.
Devam etmek istiyor musunuz?</translation>
    </message>
</context>
<context>
    <name>InstanceCreation</name>
    <message>
        <source>Printer instance creation</source>
        <translation>Yazıcı örneği oluşturma</translation>
    </message>
    <message>
        <source>Port name:</source>
        <translation>Bağlantı noktası adı:</translation>
    </message>
    <message>
        <source>Printer name:</source>
        <translation>Yazıcı adı:</translation>
    </message>
    <message>
        <source>The field cannot be empty</source>
        <translation>Alan boş bırakılamaz</translation>
    </message>
    <message>
        <source>Hostname:</source>
        <translation>Ana bilgisayar adı:</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP adresi:</translation>
    </message>
    <message>
        <source>The field requires between 1 and 15 alphanumeric characters or underscores</source>
        <translation>Bu alana 1 ile 15 arasında harf, rakam veya alt çizgi girilmelidir</translation>
    </message>
    <message>
        <source>The field requires four decimal numbers, each ranging from 0 to 255, separated by periods</source>
        <translation>Bu alana noktalarla ayrılmış, her biri 0 ile 255 arasında dört ondalık sayı girilmelidir</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Yazıcı kurulumu</translation>
    </message>
    <message>
        <source>The printer setup could not be performed.
Click "Exit" then run this wizard again.
If the problem persists, contact your reseller for assistance.</source>
        <translation>Yazıcı kurulumu gerçekleştirilemedi.
"Çıkış" düğmesine tıklayın ve bu sihirbazı yeniden çalıştırın.
Sorun devam ederse yardım için bayinize başvurun.</translation>
    </message>
    <message>
        <source>Port name already in use</source>
        <translation>Bağlantı noktası adı zaten kullanılıyor</translation>
    </message>
    <message>
        <source>The name is already used by a port.
To change the name, click on "Back".
To update the port, click on "Continue".</source>
        <translation>Bu ad zaten bir bağlantı noktası tarafından kullanılıyor.
Adı değiştirmek için "Geri" düğmesine tıklayın.
Bağlantı noktasını güncellemek için "Devam" düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>Port creation impossible</source>
        <translation>Bağlantı noktası oluşturulamıyor</translation>
    </message>
    <message>
        <source>You are not allowed to create the port.
Click "Exit" then run this wizard again.
If the problem persists, contact your Network Administrator.</source>
        <translation>Bağlantı noktası oluşturma izniniz yok.
"Çıkış" düğmesine tıklayın ve bu sihirbazı yeniden çalıştırın.
Sorun devam ederse ağ yöneticinize başvurun.</translation>
    </message>
    <message>
        <source>Driver not found</source>
        <translation>Sürücü bulunamadı</translation>
    </message>
    <message>
        <source>The printer driver is not installed.
Please, proceed with its installation. Click "Exit" then run this wizard again.
If the problem persists, contact your reseller for assistance.</source>
        <translation>Yazıcı sürücüsü yüklü değil.
Lütfen sürücüyü yükleyin. "Çıkış" düğmesine tıklayın ve bu sihirbazı yeniden çalıştırın.
Sorun devam ederse yardım için bayinize başvurun.</translation>
    </message>
    <message>
        <source>Printer name already in use</source>
        <translation>Yazıcı adı zaten kullanılıyor</translation>
    </message>
    <message>
        <source>The requested name is already in use, the installation has been performed with the following name : "%1".</source>
        <translation>İstenen ad zaten kullanılıyor; kurulum şu adla gerçekleştirildi: "%1".</translation>
    </message>
</context>
<context>
    <name>InstallationComplete</name>
    <message>
        <source>Setup complete</source>
        <translation>Kurulum tamamlandı</translation>
    </message>
    <message>
        <source>Your printer has been successfully installed.</source>
        <translation>Yazıcınız başarıyla kuruldu.</translation>
    </message>
</context>
<context>
    <name>RegularCleaningBrisca</name>
    <message>
        <source>Regular Cleaning</source>
        <translation>Düzenli temizlik</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to perform a regular cleaning of the printer</source>
        <translation>Bu sihirbaz, yazıcının düzenli temizliğini yaparken size adım adım yardımcı olacak</translation>
    </message>
</context>
<context>
    <name>PreRequestesBrisca</name>
    <message>
        <source>Prerequisites</source>
        <translation>Ön koşullar</translation>
    </message>
    <message>
        <source>Please prepare a swab provided by Nuvara</source>
        <translation>Lütfen Nuvara tarafından sağlanan bir temizlik çubuğu hazırlayın</translation>
    </message>
    <message>
        <source>Regular cleaning is a guarantee for optimal printing quality and protects the warranty of the printer.
Make sure you always use Nuvara Kelvaro cleaning materials.</source>
        <translation>Düzenli temizlik, en iyi baskı kalitesinin güvencesidir ve yazıcının garantisini korur.
Her zaman Nuvara Kelvaro temizlik malzemeleri kullandığınızdan emin olun.</translation>
    </message>
    <message>
        <source>Advanced cleaning is required to fully clean all transport rollers.
Make sure you always use Nuvara Kelvaro cleaning materials.</source>
        <translation>Tüm taşıma silindirlerini tamamen temizlemek için gelişmiş temizlik gereklidir.
Her zaman Nuvara Kelvaro temizlik malzemeleri kullandığınızdan emin olun.</translation>
    </message>
</context>
<context>
    <name>CassettesAxesCleaningBrisca</name>
    <message>
        <source>Cassettes axes cleaning</source>
        <translation>Kaset eksenlerinin temizliği</translation>
    </message>
    <message>
        <source>Open the side door of the printer and remove the 2 cassettes from the printer (blue and orange cassettes)</source>
        <translation>Yazıcının yan kapağını açın ve 2 kaseti (mavi ve turuncu kasetler) yazıcıdan çıkarın</translation>
    </message>
    <message>
        <source>Remove the film and ribbon from the 2 cassettes (blue and orange)</source>
        <translation>Filmi ve şeridi 2 kasetten (mavi ve turuncu) çıkarın</translation>
    </message>
    <message>
        <source>Take the swab supplied by Nuvara and rub it along the different axes of the 2 cassettes (blue and orange)</source>
        <translation>Nuvara tarafından sağlanan temizlik çubuğunu alın ve 2 kasetin (mavi ve turuncu) farklı eksenleri boyunca sürün</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.
 Keep the swab for the next step (Print head cleaning)</source>
        <translation>Bu adımı gerçekleştirmek için lütfen yazıcının önceden yazıcı anahtarıyla veya LCD ekrana kilit açma kodu girilerek kilidinin açıldığından emin olun.
 Temizlik çubuğunu bir sonraki adım (Baskı kafası temizliği) için saklayın</translation>
    </message>
    <message>
        <source>Keep the swab for the next step (Print head cleaning)</source>
        <translation>Temizlik çubuğunu bir sonraki adım (Baskı kafası temizliği) için saklayın</translation>
    </message>
</context>
<context>
    <name>PrintHeadCleaningBrisca</name>
    <message>
        <source>Print head cleaning</source>
        <translation>Baskı kafası temizliği</translation>
    </message>
    <message>
        <source>Rub the swab along the print head for a few seconds</source>
        <translation>Temizlik çubuğunu baskı kafası boyunca birkaç saniye sürün</translation>
    </message>
    <message>
        <source>Close the side door of the printer, leaving the cassettes out of the printer</source>
        <translation>Kasetleri yazıcının dışında bırakarak yazıcının yan kapağını kapatın</translation>
    </message>
    <message>
        <source>Please keep the cleaning pen for the rest of the cleaning process.</source>
        <translation>Lütfen temizlik kalemini temizlik işleminin geri kalanı için saklayın.</translation>
    </message>
</context>
<context>
    <name>AdhesiveCardCleaningBrisca</name>
    <message>
        <source>Adhesive cleaning card</source>
        <translation>Yapışkanlı temizlik kartı</translation>
    </message>
    <message>
        <source>Get the Nuvara Kelvaro adhesive cleaning card</source>
        <translation>Nuvara Kelvaro yapışkanlı temizlik kartını alın</translation>
    </message>
    <message>
        <source>Remove the protective film from the adhesive surface of the card</source>
        <translation>Kartın yapışkanlı yüzeyindeki koruyucu filmi çıkarın</translation>
    </message>
    <message>
        <source>Insert the card through the printer's rear slot and the cleaning will start automatically</source>
        <translation>Kartı yazıcının arka yuvasından takın; temizlik otomatik olarak başlayacak</translation>
    </message>
    <message>
        <source>Insert the card into the printer's front slot insertion and the cleaning will start automatically.</source>
        <translation>Kartı yazıcının ön giriş yuvasına takın; temizlik otomatik olarak başlayacak.</translation>
    </message>
    <message>
        <source>Remove the adhesive card from the printer</source>
        <translation>Yapışkanlı kartı yazıcıdan çıkarın</translation>
    </message>
    <message>
        <source>Do not use a pre-impregnated card.</source>
        <translation>Önceden emdirilmiş kart kullanmayın.</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</source>
        <translation>Bu adımı gerçekleştirmek için lütfen yazıcının önceden yazıcı anahtarıyla veya LCD ekrana kilit açma kodu girilerek kilidinin açıldığından emin olun.</translation>
    </message>
</context>
<context>
    <name>CleaningFinishBrisca</name>
    <message>
        <source>Cleaning process end</source>
        <translation>Temizlik işleminin sonu</translation>
    </message>
    <message>
        <source>Insert the film and ribbon respectively into the blue and orange cassettes</source>
        <translation>Filmi mavi kasete, şeridi turuncu kasete takın</translation>
    </message>
    <message>
        <source>Insert the 2 cassettes (blue and orange) in the printer and close the side door of the printer</source>
        <translation>2 kaseti (mavi ve turuncu) yazıcıya takın ve yazıcının yan kapağını kapatın</translation>
    </message>
    <message>
        <source>Adjust the card thickness gauge to the desired position</source>
        <translation>Kart kalınlığı ayarını istenen konuma getirin</translation>
    </message>
    <message>
        <source>Insert cards in the printer feeder and close the feeder</source>
        <translation>Kartları yazıcı besleyicisine yerleştirin ve besleyiciyi kapatın</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</source>
        <translation>Bu adımı gerçekleştirmek için lütfen yazıcının önceden yazıcı anahtarıyla veya LCD ekrana kilit açma kodu girilerek kilidinin açıldığından emin olun.</translation>
    </message>
</context>
<context>
    <name>AdvancedCleaningBrisca</name>
    <message>
        <source>Advanced cleaning</source>
        <translation>Gelişmiş temizlik</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to perform an advanced cleaning of the printer</source>
        <translation>Bu sihirbaz, yazıcının gelişmiş temizliğini yaparken size adım adım yardımcı olacak</translation>
    </message>
</context>
<context>
    <name>PrepareForCleaningBrisca</name>
    <message>
        <source>Preparing printer for cleaning</source>
        <translation>Yazıcının temizliğe hazırlanması</translation>
    </message>
    <message>
        <source>Remove all cards from the feeder</source>
        <translation>Besleyicideki tüm kartları çıkarın</translation>
    </message>
    <message>
        <source>Adjust the card thickness gauge to the maximum position</source>
        <translation>Kart kalınlığı ayarını en yüksek konuma getirin</translation>
    </message>
    <message>
        <source>Close the printer feeder</source>
        <translation>Yazıcı besleyicisini kapatın</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</source>
        <translation>Bu adımı gerçekleştirmek için lütfen yazıcının önceden yazıcı anahtarıyla veya LCD ekrana kilit açma kodu girilerek kilidinin açıldığından emin olun.</translation>
    </message>
</context>
<context>
    <name>TShapedCardCleaningBrisca</name>
    <message>
        <source>T-shaped cleaning card</source>
        <translation>T şeklinde temizlik kartı</translation>
    </message>
    <message>
        <source>Take the Nuvara Kelvaro «T» shaped cleaning card</source>
        <translation>Nuvara Kelvaro «T» şeklinde temizlik kartını alın</translation>
    </message>
    <message>
        <source>Insert the card as indicated through the printer's rear receptacle and the cleaning will start automatically</source>
        <translation>Kartı gösterildiği gibi yazıcının arka yuvasından takın; temizlik otomatik olarak başlayacak</translation>
    </message>
    <message>
        <source>Insert the card into the printer's front slot insertion and the cleaning will start automatically.</source>
        <translation>Kartı yazıcının ön giriş yuvasına takın; temizlik otomatik olarak başlayacak.</translation>
    </message>
    <message>
        <source>Remove the «T» shaped card from the printer and click on «Next»</source>
        <translation>«T» şeklindeki kartı yazıcıdan çıkarın ve «İleri» düğmesine tıklayın</translation>
    </message>
</context>
<context>
    <name>CleaningFeederRoller</name>
    <message>
        <source>Loader roller cleaning</source>
        <translation>Besleme silindiri temizliği</translation>
    </message>
    <message>
        <source>Open the printer feeder door, take the cleaning pen supplied by Nuvara and rub it along the feeder roller.</source>
        <translation>Yazıcı besleyici kapağını açın, Nuvara tarafından sağlanan temizlik kalemini alın ve besleyici silindiri boyunca sürün.</translation>
    </message>
    <message>
        <source>Close the door of the printer feeder.</source>
        <translation>Yazıcı besleyicisinin kapağını kapatın.</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</source>
        <translation>Bu adımı gerçekleştirmek için lütfen yazıcının önceden yazıcı anahtarıyla veya LCD ekrana kilit açma kodu girilerek kilidinin açıldığından emin olun.</translation>
    </message>
</context>
<context>
    <name>LaminateOnlyWizard</name>
    <message>
        <source>Welcome to the lamination-only wizard</source>
        <translation>Yalnızca laminasyon sihirbazına hoş geldiniz</translation>
    </message>
</context>
<context>
    <name>PrepareForLamination</name>
    <message>
        <source>Preparing the lamination module</source>
        <translation>Laminasyon modülünün hazırlanması</translation>
    </message>
    <message>
        <source>1. Make sure that the printer and lamination module(s) are switched on.</source>
        <translation>1. Yazıcının ve laminasyon modüllerinin açık olduğundan emin olun.</translation>
    </message>
    <message>
        <source>2. Insert cards in the feeder.</source>
        <translation>2. Kartları besleyiciye yerleştirin.</translation>
    </message>
    <message>
        <source>3. Insert a film in the lamination module.</source>
        <translation>3. Laminasyon modülüne bir film takın.</translation>
    </message>
    <message>
        <source>4. Close the printer cover and lamination module door.</source>
        <translation>4. Yazıcı kapağını ve laminasyon modülü kapağını kapatın.</translation>
    </message>
    <message>
        <source>The parameters used are those defined in the lamination settings menu. Please make sure that the printer feeder/hopper param are correct before running this wizard. If you want to modify a parameter,please exit and relaunch this wizard.</source>
        <translation>Kullanılan parametreler, laminasyon ayarları menüsünde tanımlananlardır. Bu sihirbazı çalıştırmadan önce lütfen yazıcı besleyici/çıkış haznesi parametrelerinin doğru olduğundan emin olun. Bir parametreyi değiştirmek isterseniz lütfen sihirbazdan çıkıp yeniden başlatın.</translation>
    </message>
</context>
<context>
    <name>CardsNumberToLaminate</name>
    <message>
        <source>Number of cards to laminate</source>
        <translation>Lamine edilecek kart sayısı</translation>
    </message>
    <message>
        <source>Please, define the number of cards to laminate (1-%1)</source>
        <translation>Lütfen lamine edilecek kart sayısını belirtin (1-%1)</translation>
    </message>
    <message>
        <source>Start laminating</source>
        <translation>Laminasyonu başlat</translation>
    </message>
</context>
<context>
    <name>EncodingTestWizard</name>
    <message>
        <source>Start PC/SC encoder control wizard</source>
        <translation>PC/SC kodlayıcı denetim sihirbazını başlat</translation>
    </message>
</context>
<context>
    <name>PrepareEncodTest</name>
    <message>
        <source>Preparing the printer</source>
        <translation>Yazıcının hazırlanması</translation>
    </message>
    <message>
        <source>The PC/SC encoder checking wizard lets you carry out a basic check on the operation of a PC/SC encoder in the printer by reading the ATR code.</source>
        <translation>PC/SC kodlayıcı denetim sihirbazı, ATR kodunu okuyarak yazıcıdaki bir PC/SC kodlayıcının çalışmasını temel düzeyde denetlemenizi sağlar.</translation>
    </message>
    <message>
        <source>Before you start, please make sure that:</source>
        <translation>Başlamadan önce lütfen şunlardan emin olun:</translation>
    </message>
    <message>
        <source>1. The PC/SC driver for the encoder is correctly installed on your computer</source>
        <translation>1. Kodlayıcının PC/SC sürücüsü bilgisayarınıza doğru şekilde yüklenmiş</translation>
    </message>
    <message>
        <source>2. Your test cards are compatible with the encoder</source>
        <translation>2. Test kartlarınız kodlayıcıyla uyumlu</translation>
    </message>
    <message>
        <source>Only encoders connected via USB can be tested.</source>
        <translation>Yalnızca USB ile bağlı kodlayıcılar test edilebilir.</translation>
    </message>
</context>
<context>
    <name>EncodSelection</name>
    <message>
        <source>Selecting encoder and card type to check</source>
        <translation>Denetlenecek kodlayıcı ve kart türünün seçimi</translation>
    </message>
    <message>
        <source>Select the encoder you want to check:</source>
        <translation>Denetlemek istediğiniz kodlayıcıyı seçin:</translation>
    </message>
    <message>
        <source>Select the type of card to check:</source>
        <translation>Denetlenecek kart türünü seçin:</translation>
    </message>
    <message>
        <source>Contact smart card</source>
        <translation>Temaslı akıllı kart</translation>
    </message>
    <message>
        <source>Contactless smart card (RFID)</source>
        <translation>Temassız akıllı kart (RFID)</translation>
    </message>
</context>
<context>
    <name>PCSCTesting</name>
    <message>
        <source>PC/SC testing</source>
        <translation>PC/SC testi</translation>
    </message>
    <message>
        <source>Select the type of test desired</source>
        <translation>İstediğiniz test türünü seçin</translation>
    </message>
    <message>
        <source>1 test on 1 card</source>
        <translation>1 kartta 1 test</translation>
    </message>
    <message>
        <source>1 test on 10 cards</source>
        <translation>10 kartta 1 test</translation>
    </message>
    <message>
        <source>10 tests on 1 card</source>
        <translation>1 kartta 10 test</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCWizard_TestsLbl</source>
        <translation>test,</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCWizard_CardsLbl</source>
        <translation>kartta</translation>
    </message>
    <message>
        <source>Start tests</source>
        <translation>Testleri başlat</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Sonuç</translation>
    </message>
    <message>
        <source>Number of reads OK</source>
        <translation>Başarılı okuma sayısı</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCWizard_ReadsFailedLbl</source>
        <translation>Başarısız okuma sayısı</translation>
    </message>
    <message>
        <source>Make sure you have loaded a sufficient number of cards into the printer.</source>
        <translation>Yazıcıya yeterli sayıda kart yüklediğinizden emin olun.</translation>
    </message>
</context>
<context>
    <name>EncodingPCSC</name>
    <message>
        <source>Contact / contactless encoding</source>
        <translation>Temaslı / temassız kodlama</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCLbl</source>
        <translation>PC / SC denetimi</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCBtn</source>
        <translation>PC/SC denetim sihirbazını başlat</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_Tooltip</source>
        <translation>PC/SC (Personal Computer/Smart Card), bilgisayarlar ile akıllı kartlar arasındaki iletişim için çoğu işletim sisteminde bulunan bir birlikte çalışabilirlik standardıdır.</translation>
    </message>
</context>
<context>
    <name>RewriteEraseWizard</name>
    <message>
        <source>Rewrite erasing wizard</source>
        <translation>Yeniden yazılabilir kart silme sihirbazı</translation>
    </message>
</context>
<context>
    <name>ErasingRWCards</name>
    <message>
        <source>Rewritable erasing</source>
        <translation>Yeniden yazılabilir kart silme</translation>
    </message>
    <message>
        <source>Number of cards to erase (1-%1)</source>
        <translation>Silinecek kart sayısı (1-%1)</translation>
    </message>
    <message>
        <source>Start erasing</source>
        <translation>Silmeyi başlat</translation>
    </message>
    <message>
        <source>The rewrite erasing operation is only applied to the front side of the card.
Erasing speed and temperature applied are the ones set in the rewrite settings menu.</source>
        <translation>Rewrite silme işlemi yalnızca kartın ön yüzüne uygulanır.
Uygulanan silme hızı ve sıcaklığı, Rewrite ayarları menüsünde belirlenenlerdir.</translation>
    </message>
</context>
<context>
    <name>HoloPrintingWizard</name>
    <message>
        <source>QVL2_Manager_Outils_WizardHolo_Title</source>
        <translation>Holografik vernik uygulama sihirbazı</translation>
    </message>
</context>
<context>
    <name>CardsNumberToPrint</name>
    <message>
        <source>QVL2_Manager_Outils_WizardHolo_MenuVarnishHolo</source>
        <translation>Holografik vernik uygulama</translation>
    </message>
    <message>
        <source>QVL2_Manager_Outils_WizardHolo_MenuVarnishHolo_Text</source>
        <translation>Lütfen yazdırılacak kart sayısını belirtin (1-99)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Outils_WizardHolo_MenuVarnishHolo_Btn</source>
        <translation>Holografik vernik uygulamasını başlat</translation>
    </message>
</context>
<context>
    <name>ScanOnlyWizard</name>
    <message>
        <source>Scanning wizard</source>
        <translation>Tarama sihirbazı</translation>
    </message>
    <message>
        <source>This wizard will assist you step-by-step to scan a batch of preprinted cards</source>
        <translation>Bu sihirbaz, önceden basılmış bir kart grubunu tararken size adım adım yardımcı olacak</translation>
    </message>
</context>
<context>
    <name>ScanningCards</name>
    <message>
        <source>Scanning operation</source>
        <translation>Tarama işlemi</translation>
    </message>
    <message>
        <source>1. Please, remove the blank cards from the feeder and insert the pre-printed cards to be scanned.</source>
        <translation>1. Lütfen boş kartları besleyiciden çıkarın ve taranacak önceden basılmış kartları yerleştirin.</translation>
    </message>
    <message>
        <source>2. Images will be stored in the following repository:</source>
        <translation>2. Görüntüler şu klasörde saklanacak:</translation>
    </message>
    <message>
        <source>3. Please specify the sides of the card to be saved:</source>
        <translation>3. Lütfen kartın kaydedilecek yüzlerini belirtin:</translation>
    </message>
    <message>
        <source>4. Number of cards to scan (from 1 to 99):</source>
        <translation>4. Taranacak kart sayısı (1 ile 99 arası):</translation>
    </message>
    <message>
        <source>Start scanning</source>
        <translation>Taramayı başlat</translation>
    </message>
    <message>
        <source>Front / Back</source>
        <translation>Ön yüz / Arka yüz</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Ön yüz</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Arka yüz</translation>
    </message>
    <message>
        <source>Please, select a directory for scanned images storage</source>
        <translation>Lütfen taranan görüntülerin kaydedileceği klasörü seçin</translation>
    </message>
    <message>
        <source>Scanner image directory error!</source>
        <translation>Tarayıcı görüntü klasörü hatası!</translation>
    </message>
    <message>
        <source>The specified directory for scanned images storage does not exist anymore!
Please, enter a valid directory path!</source>
        <translation>Taranan görüntülerin saklanması için belirtilen klasör artık yok!
Lütfen geçerli bir klasör yolu girin!</translation>
    </message>
    <message>
        <source>Feeder empty, please insert cards!</source>
        <translation>Besleyici boş, lütfen kart yerleştirin!</translation>
    </message>
    <message>
        <source>There are not enough cards to complete the scanning process!</source>
        <translation>Tarama işlemini tamamlamak için yeterli kart yok!</translation>
    </message>
</context>
<context>
    <name>ScanOnlyErrorDialogWidget</name>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>GenericSettingPage</name>
    <message>
        <source>Ribbon</source>
        <translation>Şerit</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Kart</translation>
    </message>
    <message>
        <source>Resolution and Speed</source>
        <translation>Çözünürlük ve hız</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Renkler</translation>
    </message>
    <message>
        <source>No transfer areas</source>
        <translation>Aktarımsız alanlar</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Koruyucu katman</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Rewrite</translation>
    </message>
    <message>
        <source>UV</source>
        <translation>UV</translation>
    </message>
    <message>
        <source>Lamination</source>
        <translation>Laminasyon</translation>
    </message>
    <message>
        <source>Magnetic</source>
        <translation>Manyetik</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Tarayıcı</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Güvenlik</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Ağ</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Yazıcı</translation>
    </message>
    <message>
        <source>Retransfert</source>
        <translation>Retransfer</translation>
    </message>
</context>
<context>
    <name>CardInputOutput</name>
    <message>
        <source>Card input / output</source>
        <translation>Kart girişi / çıkışı</translation>
    </message>
    <message>
        <source>Card input</source>
        <translation>Kart girişi</translation>
    </message>
    <message>
        <source>Card output</source>
        <translation>Kart çıkışı</translation>
    </message>
    <message>
        <source>Card output in error</source>
        <translation>Hatalı kart çıkışı</translation>
    </message>
    <message>
        <source>Unknown configuration</source>
        <translation>Bilinmeyen yapılandırma</translation>
    </message>
    <message>
        <source>Last used configuration</source>
        <translation>Son kullanılan yapılandırma</translation>
    </message>
    <message>
        <source>Printer feeder</source>
        <translation>Besleyici</translation>
    </message>
    <message>
        <source>Automatic selection of the feeder</source>
        <translation>Otomatik seçim</translation>
    </message>
    <message>
        <source>Manual insertion</source>
        <translation>Elle yerleştirme</translation>
    </message>
    <message>
        <source>Output hopper</source>
        <translation>Çıkış haznesi</translation>
    </message>
    <message>
        <source>Bezel</source>
        <translation>Ön çerçeve</translation>
    </message>
    <message>
        <source>Reject box</source>
        <translation>Ret kutusu</translation>
    </message>
    <message>
        <source>Manual ejection</source>
        <translation>Elle çıkarma</translation>
    </message>
    <message>
        <source>Lower reject slot</source>
        <translation>Alt ret yuvası</translation>
    </message>
    <message>
        <source>Front side (F)</source>
        <translation>Ön yüz (F)</translation>
    </message>
    <message>
        <source>Rear side (R)</source>
        <translation>Arka yüz (R)</translation>
    </message>
    <message>
        <source>Last printed side</source>
        <translation>Son basılan yüz</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Ön yüz</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Arka yüz</translation>
    </message>
    <message>
        <source>Card output side to show</source>
        <translation>Kart çıkışında üstte olacak yüz</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Card_SpecificEjectionMode_Lbl</source>
        <translation>İnce kartlar için özel çıkarma modunu etkinleştir (+/- 10 mil)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Card_SpecificEjectionMode_Tooltip</source>
        <translation>Bu seçenek, ince kartların (+/- 10 mil kalınlık) yazıcının çıkış haznesine çıkarılmasını kolaylaştırmak için özel bir çıkarma modunu etkinleştirir.</translation>
    </message>
</context>
<context>
    <name>CardSize</name>
    <message>
        <source>JVRS2_Manager_PrinterSettings_Printing_Card_CardOptionsTitle</source>
        <translation>Kart seçenekleri</translation>
    </message>
    <message>
        <source>JVRS2_Manager_PrinterSettings_Printing_Card_CardFormatLbl</source>
        <translation>Kart biçimi</translation>
    </message>
    <message>
        <source>JVRS2_Manager_PrinterSettings_Printing_Card_CardFormatTooltip</source>
        <translation>Jarvo Shelvo veya Jarvo Visten yazılımıyla yazdırırken kart biçimi yazıcı sürücüsü tarafından dikkate alınmaz. Kart biçimi, üçüncü taraf bir uygulamadan yazdırırken geçerlidir.</translation>
    </message>
</context>
<context>
    <name>PrintingOptions</name>
    <message>
        <source>Printing options</source>
        <translation>Baskı seçenekleri</translation>
    </message>
    <message>
        <source>Card orientation</source>
        <translation>Kart yönü</translation>
    </message>
    <message>
        <source>180 degrees card rotation</source>
        <translation>Kartı 180 derece döndür</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Ön yüz</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Arka yüz</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Yatay</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Dikey</translation>
    </message>
    <message>
        <source>Apply on front side</source>
        <translation>Ön yüze uygula</translation>
    </message>
    <message>
        <source>Apply on back side</source>
        <translation>Arka yüze uygula</translation>
    </message>
</context>
<context>
    <name>PrinterStandbyMode</name>
    <message>
        <source>Standby mode</source>
        <translation>Bekleme modu</translation>
    </message>
    <message>
        <source>Printer standby mode</source>
        <translation>Yazıcı bekleme modu</translation>
    </message>
    <message>
        <source>Printer sleep mode</source>
        <translation>Yazıcı uyku modu</translation>
    </message>
    <message>
        <source>Enable standby mode</source>
        <translation>Bekleme modunu etkinleştir</translation>
    </message>
    <message>
        <source>Enable sleep mode</source>
        <translation>Uyku modunu etkinleştir</translation>
    </message>
    <message>
        <source>after</source>
        <translation>şu süre sonra:</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>dakika</translation>
    </message>
    <message>
        <source>This mode keeps the printer active in low-power mode and automatically restarts it for the next print job.</source>
        <translation>Bu mod, yazıcıyı düşük güç modunda etkin tutar ve sonraki yazdırma işi için otomatik olarak yeniden başlatır.</translation>
    </message>
    <message>
        <source>This mode considerably reduces the printer's energy consumption. For the next print job, press the printer's ON/OFF button to restart it.</source>
        <translation>Bu mod, yazıcının enerji tüketimini önemli ölçüde azaltır. Sonraki yazdırma işi için yazıcıyı yeniden başlatmak üzere yazıcının AÇMA/KAPAMA düğmesine basın.</translation>
    </message>
</context>
<context>
    <name>PrinterPage</name>
    <message>
        <source>The printer's sleep mode only starts when the software is closed.</source>
        <translation>Yazıcının uyku modu yalnızca yazılım kapatıldığında başlar.</translation>
    </message>
</context>
<context>
    <name>IpSettings</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_Lbl</source>
        <translation>IP ayarları</translation>
    </message>
    <message>
        <source>KVD2_Manager_Wizard_Network_IPAdressingType_Lbl</source>
        <translation>IP adresleme türü</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_DHCPLbl</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_StaticIPLbl</source>
        <translation>Statik IP</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_IPAdressLbl</source>
        <translation>IP adresi</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_SubnetmaskLbl</source>
        <translation>Alt ağ maskesi</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_GatewayLbl</source>
        <translation>Ağ geçidi</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_ApplyConfiguration</source>
        <translation>Ağ yapılandırmasını uygula</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_RefreshConfiguration</source>
        <translation>Ağ yapılandırmasını yenile</translation>
    </message>
</context>
<context>
    <name>NetworkInfoWidget</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_MACAddressLbl</source>
        <translation>MAC adresi</translation>
    </message>
</context>
<context>
    <name>NetworkWizardLink</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WizardWidget_Lbl</source>
        <translation>Ağ sihirbazı</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WizardLbl</source>
        <translation>Ağ kurulum sihirbazı</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WizardBtn</source>
        <translation>Sihirbazı başlat</translation>
    </message>
</context>
<context>
    <name>FrontBackOptions</name>
    <message>
        <source>Front / Back options</source>
        <translation>Ön yüz / Arka yüz seçenekleri</translation>
    </message>
    <message>
        <source>Front / Back printing</source>
        <translation>Ön yüz / Arka yüz baskı</translation>
    </message>
    <message>
        <source>Enable dual side printing (Front / Back printing)</source>
        <translation>Çift taraflı baskıyı etkinleştir (Ön yüz / Arka yüz baskı)</translation>
    </message>
    <message>
        <source>Front / Back combination</source>
        <translation>Ön yüz / Arka yüz birleşimi</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Ön yüz</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Arka yüz</translation>
    </message>
</context>
<context>
    <name>ScannedImageSettings</name>
    <message>
        <source>Image settings</source>
        <translation>Görüntü ayarları</translation>
    </message>
    <message>
        <source>Image resolution</source>
        <translation>Görüntü çözünürlüğü</translation>
    </message>
    <message>
        <source>Image format</source>
        <translation>Görüntü biçimi</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Renk modu</translation>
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
        <translation>Gri tonlamalı</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Renkli</translation>
    </message>
</context>
<context>
    <name>ScannerSettings</name>
    <message>
        <source>Scanner settings</source>
        <translation>Tarayıcı ayarları</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Ofset</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Uzunluk</translation>
    </message>
</context>
<context>
    <name>RibbonsDisplayer</name>
    <message>
        <source>Ribbons information</source>
        <translation>Şerit bilgileri</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>Şerit</translation>
    </message>
    <message>
        <source>Retransfer film</source>
        <translation>Retransfer filmi</translation>
    </message>
    <message>
        <source>(Front: %1 / Back: %2)</source>
        <translation>(Ön yüz: %1 / Arka yüz: %2)</translation>
    </message>
    <message>
        <source>(Front: %1)</source>
        <translation>(Ön yüz: %1)</translation>
    </message>
</context>
<context>
    <name>ResolutionPrintSpeed</name>
    <message>
        <source>Image resolution and optimization</source>
        <translation>Görüntü çözünürlüğü ve iyileştirme</translation>
    </message>
    <message>
        <source>Printing resolution</source>
        <translation>Baskı çözünürlüğü</translation>
    </message>
    <message>
        <source>Pre-smoothing</source>
        <translation>Ön yumuşatma</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Yumuşatma</translation>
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
        <translation>Standart</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Gelişmiş</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Defines the required printing resolution.
A high resolution provides superior printing quality but can slow down printing speed.</source>
        <translation>Gerekli baskı çözünürlüğünü belirler.
Yüksek çözünürlük üstün baskı kalitesi sağlar ancak baskı hızını düşürebilir.</translation>
    </message>
    <message>
        <source>Note: 1200 dpi is only available for monochrome printing.</source>
        <translation>Not: 1200 dpi yalnızca tek renk baskıda kullanılabilir.</translation>
    </message>
    <message>
        <source>Applies pre-processing to the image (before extracting black dots) to improve image sharpness:</source>
        <translation>Görüntü netliğini artırmak için görüntüye (siyah noktalar ayıklanmadan önce) ön işlem uygular:</translation>
    </message>
    <message>
        <source>- Standard: Pre-processing applied once.</source>
        <translation>- Standart: Ön işlem bir kez uygulanır.</translation>
    </message>
    <message>
        <source>- None: No pre-processing applied.</source>
        <translation>- Yok: Ön işlem uygulanmaz.</translation>
    </message>
    <message>
        <source>- Advanced: Pre-processing applied twice to optimise visual results.</source>
        <translation>- Gelişmiş: Görsel sonucu iyileştirmek için ön işlem iki kez uygulanır.</translation>
    </message>
    <message>
        <source>Applies processing to the image (after extracting black dots) to improve image sharpness:</source>
        <translation>Görüntü netliğini artırmak için görüntüye (siyah noktalar ayıklandıktan sonra) işlem uygular:</translation>
    </message>
    <message>
        <source>- Standard: Processing applied once.</source>
        <translation>- Standart: İşlem bir kez uygulanır.</translation>
    </message>
    <message>
        <source>- None: No processing applied.</source>
        <translation>- Yok: İşlem uygulanmaz.</translation>
    </message>
    <message>
        <source>- Advanced: Processing applied twice to optimise visual rendering.</source>
        <translation>- Gelişmiş: Görsel sonucu iyileştirmek için işlem iki kez uygulanır.</translation>
    </message>
</context>
<context>
    <name>OptimizationPage</name>
    <message>
        <source>The automatic card pre-loading option can be only activated if the "Card output" option in the "Card" menu is set to "Reject box".</source>
        <translation>Otomatik kart ön yükleme seçeneği yalnızca "Kart" menüsündeki "Kart çıkışı" seçeneği "Ret kutusu" olarak ayarlandığında etkinleştirilebilir.</translation>
    </message>
</context>
<context>
    <name>RibbonInformation</name>
    <message>
        <source>Ribbon information</source>
        <translation>Şerit bilgileri</translation>
    </message>
    <message>
        <source>Ribbon selection</source>
        <translation>Şerit seçimi</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Elle</translation>
    </message>
    <message>
        <source>Ribbon choice</source>
        <translation>Şerit tercihi</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Tanımlama</translation>
    </message>
    <message>
        <source>Remaining capacity</source>
        <translation>Kalan kapasite</translation>
    </message>
    <message>
        <source>Ribbon automatically detected by the printer</source>
        <translation>Şerit yazıcı tarafından otomatik olarak algılandı</translation>
    </message>
    <message>
        <source>Ribbon defined manually by the user</source>
        <translation>Şerit kullanıcı tarafından elle tanımlandı</translation>
    </message>
    <message>
        <source>Ribbon not detected</source>
        <translation>Şerit algılanmadı</translation>
    </message>
</context>
<context>
    <name>RibbonSynchronization</name>
    <message>
        <source>Ribbon synchronization</source>
        <translation>Şerit eşitleme</translation>
    </message>
    <message>
        <source>Automatic ribbon synchronization</source>
        <translation>Otomatik şerit eşitleme</translation>
    </message>
    <message>
        <source>Disabling automatic ribbon synchronization can affect and deteriorate printing quality. However, you can reactivate the automatic sychronization of the ribbon at any time.</source>
        <translation>Otomatik şerit eşitlemeyi devre dışı bırakmak baskı kalitesini etkileyebilir ve düşürebilir. Ancak şeridin otomatik eşitlemesini istediğiniz zaman yeniden etkinleştirebilirsiniz.</translation>
    </message>
</context>
<context>
    <name>WiFiConfig</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiCfg_Lbl</source>
        <translation>Wi-Fi yapılandırması</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiFrecuency_Lbl</source>
        <translation>Frekans</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiSecurity_Lbl</source>
        <translation>Güvenlik</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiMode_Lbl</source>
        <translation>Mod</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiCanal_Lbl</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiMode_AdHocLbl</source>
        <translation>Ad Hoc</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiMode_AccessPointLbl</source>
        <translation>Erişim noktası</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiOn_Lbl</source>
        <translation>Wi-Fi etkin</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiOff_Lbl</source>
        <translation>Wi-Fi devre dışı</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_ApplyWiFi</source>
        <translation>Wi-Fi yapılandırmasını uygula</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_RefreshWiFi</source>
        <translation>Wi-Fi yapılandırmasını yenile</translation>
    </message>
</context>
<context>
    <name>NetworkPage</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_PanelLbl%1</source>
        <translation>Yazıcıya birden çok iş istasyonunun bağlı olduğu bir ağ kurulumunda %1 yazılımının minimal modda kurulması önerilir.</translation>
    </message>
</context>
<context>
    <name>DigitalScrambling</name>
    <message>
        <source>Data used for printing (Digital Erasing)</source>
        <translation>Yazdırma için kullanılan veriler (Dijital Silme)</translation>
    </message>
    <message>
        <source>Erase the data used for the printing job</source>
        <translation>Yazdırma işi için kullanılan verileri sil</translation>
    </message>
    <message>
        <source>Erases the data used for the print job to make sure it cannot be restored or reused.</source>
        <translation>Yazdırma işi için kullanılan verileri, geri yüklenemeyecek veya yeniden kullanılamayacak şekilde siler.</translation>
    </message>
</context>
<context>
    <name>LisquelSecurity</name>
    <message>
        <source>Data printed on the ribbon (Lisquel)</source>
        <translation>Şeride basılan veriler (Lisquel)</translation>
    </message>
    <message>
        <source>Hide the data printed on the ribbon</source>
        <translation>Şeride basılan verileri gizle</translation>
    </message>
    <message>
        <source>Masks the data printed on the used ribbon to make it unreadable and unusable.</source>
        <translation>Kullanılmış şeride basılan verileri okunamaz ve kullanılamaz hale getirmek için maskeler.</translation>
    </message>
</context>
<context>
    <name>ResolutionControlWidget</name>
    <message>
        <source>Current resolution not compatible with Lisquel</source>
        <translation>Geçerli çözünürlük Lisquel ile uyumlu değil</translation>
    </message>
    <message>
        <source>Please note that the Lisquel feature is only compatible for 300 dpi resolution.
Activating the feature will switch the system to 300 dpi resolution.
Would you like to continue ? </source>
        <translation>Lisquel özelliğinin yalnızca 300 dpi çözünürlükle uyumlu olduğunu unutmayın.
Özelliğin etkinleştirilmesi sistemi 300 dpi çözünürlüğe geçirecek.
Devam etmek istiyor musunuz? </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>MonochromeAdjustment</name>
    <message>
        <source>Monochrome hues</source>
        <translation>Tek renk tonları</translation>
    </message>
    <message>
        <source>Colour design printing with monochrome ribbons: Applies a treatment that converts the colours of the image into monochrome and white shades to nuance the image's visual rendering.</source>
        <translation>Tek renk şeritlerle renkli tasarım baskısı: Görüntünün görsel sonucunu zenginleştirmek için görüntü renklerini tek renk ve beyaz tonlarına dönüştüren bir işlem uygular.</translation>
    </message>
    <message>
        <source>Monochrome and white</source>
        <translation>Tek renk ve beyaz</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Gri tonlamalı</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Titreklik</translation>
    </message>
    <message>
        <source>Clustered dithering</source>
        <translation>Kümelenmiş titreklik</translation>
    </message>
    <message>
        <source>Black resin adjustment</source>
        <translation>Siyah reçine ayarı</translation>
    </message>
    <message>
        <source>Printing threshold of a printable point</source>
        <translation>Basılabilir bir noktanın baskı eşiği</translation>
    </message>
</context>
<context>
    <name>ShortPanels</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Printing_Colors_ShortPanelSettingsTitle</source>
        <translation>Kısa panel ayarları</translation>
    </message>
    <message>
        <source>Short panels application mode</source>
        <translation>Kısa panel uygulama modu</translation>
    </message>
    <message>
        <source>Defines the application of colour panels:
- Automatic: Used to print as soon as a coloured dot is detected, even if it is not visible to the naked eye.
- Custom: Used to print from a user-defined starting dot.
- Disabled: Used to print from the start of the card.</source>
        <translation>Renk panellerinin uygulanmasını belirler:
- Otomatik: Çıplak gözle görülmese bile renkli bir nokta algılanır algılanmaz baskı yapılır.
- Özelleştirilmiş: Kullanıcının belirlediği başlangıç noktasından itibaren baskı yapılır.
- Devre dışı: Kartın başından itibaren baskı yapılır.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Otomatik</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Özelleştirilmiş</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Devre dışı</translation>
    </message>
    <message>
        <source>First color dot</source>
        <translation>İlk renkli nokta</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>piksel</translation>
    </message>
</context>
<context>
    <name>UvOptimization</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisationOptionsWidget_Title</source>
        <translation>UV baskı iyileştirme</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisationToggle_Lbl</source>
        <translation>2 ayrı retransfer filmi kullanarak UV baskıyı iyileştir</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisationToggle_Tooltip</source>
        <translation>Bu seçenek daha iyi UV baskı kalitesi (daha yoğun UV) sunar ancak daha fazla retransfer filmi tüketir (1 retransfer filmi F paneli baskısına ayrılır).</translation>
    </message>
</context>
<context>
    <name>ButtonDiagWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_BottomFanTitle</source>
        <translation>Alt fan</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_CardTransportBtn</source>
        <translation>Kart taşıma</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_CardsFeederBtn</source>
        <translation>Kart besleyici</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_FlipOverBtn</source>
        <translation>Kart çevirici</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_FlipOverRollersBtn</source>
        <translation>Kart çevirici silindirleri</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_FanBtn</source>
        <translation>Fan</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_PrintheadFanBtn</source>
        <translation>Baskı kafası fanı</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_HeatRollerBtn</source>
        <translation>Isıtma silindiri yukarı ve aşağı</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_HeaterFanTitle</source>
        <translation>Isıtıcı fanı</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_ManualFeederBtn</source>
        <translation>Elle besleyici</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_MediumFanBtn</source>
        <translation>Orta fanlar</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_RibbonRotationBrakeTitle</source>
        <translation>Film dönüş freni</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_RotationRibbonBtn</source>
        <translation>Şerit dönüşü</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_RibbonRotationPullTitle</source>
        <translation>Film dönüş çekişi</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_TopFanTitle</source>
        <translation>Üst fan</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_UpAndDownBtn</source>
        <translation>Baskı kafası yukarı ve aşağı</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_AllSensorsBtn</source>
        <translation>Tüm sensörler</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_BlackMarkTitle</source>
        <translation>Siyah işaret</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_UpAndDownBtn</source>
        <translation>Yukarı ve aşağı</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_CardExitTitle</source>
        <translation>Kart çıkışı</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_CardsFeederBtn</source>
        <translation>Kart besleyici</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_FlipCardExitTitle</source>
        <translation>Çevrilen kart çıkışı</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_CardTransportBtn</source>
        <translation>Kart taşıma</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_ClearTransportBtn</source>
        <translation>Şeffaf film taşıma</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_ColorBtn</source>
        <translation>Renk</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_ContactPositionBtn</source>
        <translation>Temas istasyonu konumu</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_CoverBtn</source>
        <translation>Kapak</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_FeederOpenBtn</source>
        <translation>Besleyici açık</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_FeederPositionBtn</source>
        <translation>Besleyici konumu</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_FlipOverBtn</source>
        <translation>Kart çevirici</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_FullHopperBtn</source>
        <translation>Çıkış haznesi dolu</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_LockBtn</source>
        <translation>Kilit anahtarı</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_LowCardBtn</source>
        <translation>Besleyicide az kart</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_MagPositionBtn</source>
        <translation>Manyetik kafa konumu</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_ManualFeederBtn</source>
        <translation>Elle besleyici</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_RejectBoxBtn</source>
        <translation>Ret kutusu</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_RotationRibbonBtn</source>
        <translation>Şerit dönüşü</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransportTitle</source>
        <translation>Kart taşıma</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransport_RunBtn</source>
        <translation>Testi çalıştır</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsDialogWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CloseCover_ModalText</source>
        <translation>Lütfen testi çalıştırmadan önce yazıcı kapağını kapatın.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RemoveCard_ModalText</source>
        <translation>Lütfen testi çalıştırmadan önce kartları yazıcı besleyicisinden çıkarın ve yazıcı kapağını kapatın.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_CloseLateralDoor_ModalText</source>
        <translation>Lütfen testi çalıştırmadan önce laminatörün yan kapağını kapatın.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_RemoveFilmModalText</source>
        <translation>Lütfen testi çalıştırmadan önce laminasyon filmini çıkarın ve laminasyon modülü kapağını kapatın.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RemoveRibbon_ModalText</source>
        <translation>Lütfen testi çalıştırmadan önce şeridi çıkarın ve yazıcı kapağını kapatın.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_FeedFeeder_ModalText</source>
        <translation>Lütfen testi çalıştırmadan önce yazıcı besleyicisine kart yerleştirin ve yazıcı kapağını kapatın.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RemoveCardW47_ModalText</source>
        <translation>Testi doğru çalıştırmak için lütfen:
1. Yazıcı besleyicisinde kartlar varken başlayın.
2. Kartları yazıcı besleyicisinden çıkarmadan önce LED'in yanıp sönmesini bekleyin.
3. Kartları yazıcı besleyicisine geri koymak için LED'in yeniden yanıp sönmesini bekleyin.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_InsertClear_ModalText</source>
        <translation>Lütfen testi çalıştırmadan önce yazıcıya retransfer filmi bulunan bir kaset takın.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_InsertColorRibbon_ModalText</source>
        <translation>Lütfen testi çalıştırmadan önce yazıcıda renkli bir şerit olduğunu kontrol edin ve yazıcı kapağını kapatın.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_OpenCoverW47_ModalText</source>
        <translation>Testi doğru çalıştırmak için lütfen:
1. Yazıcı kapağını kapatarak başlayın.
2. Yazıcı kapağını açmadan önce LED'in yanıp sönmesini bekleyin.
3. Yazıcı kapağını kapatmak için LED'in yeniden yanıp sönmesini bekleyin.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_OpenCover_ModalText</source>
        <translation>Lütfen testi çalıştırmadan önce yazıcı kapağını açın.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RemoveHopperCard_ModalText</source>
        <translation>Lütfen testi çalıştırmadan önce kartları çıkış haznesinden alın.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_OpenCoverModalText</source>
        <translation>Lütfen testi çalıştırmadan önce laminasyon modülü kapağını açıp kapatın.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_FeedFeeder_MinCardNumber_ModalText</source>
        <translation>Lütfen testi çalıştırmadan önce yazıcı besleyicisine 30 kart (PVC 30 MIL) yerleştirin ve yazıcı kapağını kapatın.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RejectBox_ModalText</source>
        <translation>Lütfen testi çalıştırmadan önce ret kutusuna 15 kart yerleştirin.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_InsertRibbon_ModalText</source>
        <translation>Lütfen testi çalıştırmadan önce yazıcıda bir şerit olduğunu kontrol edin ve yazıcı kapağını kapatın.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransport_ModalText</source>
        <translation>Lütfen testi başlatmadan önce besleyicide yeterli kart olduğundan emin olun</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransportIfLaminator_ModalText</source>
        <translation>Bir laminasyon modülü bağlıysa lütfen testi çalıştırmadan önce laminatörün yan kapağını kapatın.</translation>
    </message>
</context>
<context>
    <name>CardTransportation</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransportTitle</source>
        <translation>Kart taşıma</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransport_SpinBoxLbl</source>
        <translation>Yerleştirilecek kart sayısı</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransport_ToggleLbl</source>
        <translation>Kart çevirerek test</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_MotorsTitle</source>
        <translation>Motorlar</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_SensorsTitle</source>
        <translation>Sensör ayarları</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_PrinterStatusResetBtn</source>
        <translation>Yazıcı durumu sıfırlama</translation>
    </message>
</context>
<context>
    <name>PowerSupplyWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_PowerSupplyTitle</source>
        <translation>Güç kaynağı</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_PowerSupply_VoltageLbl</source>
        <translation>Gerilim</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_PowerSupply_VoltsLbl</source>
        <translation>Volt</translation>
    </message>
</context>
<context>
    <name>PrnViewerWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_PRNSelectionLbl</source>
        <translation>PRN dosyası seçimi:</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_PageLbl</source>
        <translation>Sayfa</translation>
    </message>
</context>
<context>
    <name>PrnFaceViewerWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_ViewFullImageLbl</source>
        <translation>Tam görüntüyü göster</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_ViewSplittedImageLbl</source>
        <translation>Bölünmüş görüntüyü göster</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_SaveImageLbl</source>
        <translation>Görüntüyü kaydet</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_SaveSelectedImageLbl</source>
        <translation>Seçili görüntüyü kaydet</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_SaveAllImageLbl</source>
        <translation>Tüm görüntüleri kaydet</translation>
    </message>
</context>
<context>
    <name>PrnRadioButton</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_ColorYMCLbl</source>
        <translation>Renkli (YMC)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_BlackLbl</source>
        <translation>Siyah (K)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_Overlay1stPanelLbl</source>
        <translation>Koruyucu katman - 1. panel (O)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_Overlay2ndPanelLbl</source>
        <translation>Koruyucu katman - 2. panel (O)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_UVLbl</source>
        <translation>UV (F)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_NoTransferAreasLbl</source>
        <translation>Aktarımsız alanlar (I)</translation>
    </message>
</context>
<context>
    <name>OffsetSpinBox</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_StartPositionX_SpinBoxLbl</source>
        <translation>Baskı başlangıç konumu</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_StartPositionY_SpinBoxLbl</source>
        <translation>Baskı başlangıç konumu</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_NbrHorizontalLines_SpinBoxLbl</source>
        <translation>Yatay çizgi sayısı</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_NbrVerticalLines_SpinBoxLbl</source>
        <translation>Dikey çizgi sayısı</translation>
    </message>
</context>
<context>
    <name>PrintTestsCard</name>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCardsTitle</source>
        <translation>Test kartları</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_GraphicalTestCardLbl</source>
        <translation>Grafik test kartı</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_TechnicalTestCardLbl</source>
        <translation>Teknik test kartı</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_PrintBtn</source>
        <translation>Yazdır</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_CopiesLbl</source>
        <translation>Kopya sayısı</translation>
    </message>
</context>
<context>
    <name>SparedAreasWidget</name>
    <message>
        <source>Models to apply for spared areas</source>
        <translation>Hariç tutulan alanlar için uygulanacak şablonlar</translation>
    </message>
    <message>
        <source>Customization of the areas to be spared for overlay application</source>
        <translation>Koruyucu katman uygulamasında hariç tutulacak alanların özelleştirilmesi</translation>
    </message>
    <message>
        <source>Definition of no-transfer areas</source>
        <translation>Aktarımsız alanların tanımı</translation>
    </message>
    <message>
        <source>Customization of no transfer areas</source>
        <translation>Aktarımsız alanların özelleştirilmesi</translation>
    </message>
    <message>
        <source>No areas</source>
        <translation>Alan yok</translation>
    </message>
    <message>
        <source>Magnetic band</source>
        <translation>Manyetik bant</translation>
    </message>
    <message>
        <source>Smart card (AFNOR)</source>
        <translation>Akıllı kart (AFNOR)</translation>
    </message>
    <message>
        <source>Smart card (ISO)</source>
        <translation>Akıllı kart (ISO)</translation>
    </message>
    <message>
        <source>Custom areas</source>
        <translation>Özel alanlar</translation>
    </message>
</context>
<context>
    <name>NoTransferAreas</name>
    <message>
        <source>No transfer areas</source>
        <translation>Aktarımsız alanlar</translation>
    </message>
</context>
<context>
    <name>FilmInformation</name>
    <message>
        <source>Retransfer film information</source>
        <translation>Retransfer filmi bilgileri</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Tanımlama</translation>
    </message>
    <message>
        <source>Remaining capacity</source>
        <translation>Kalan kapasite</translation>
    </message>
    <message>
        <source>Film not detected</source>
        <translation>Film algılanmadı</translation>
    </message>
</context>
<context>
    <name>RetransferHeating</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Retransfer_RetransferOptimization</source>
        <translation>Retransfer iyileştirme</translation>
    </message>
    <message>
        <source>Hold-to-heat time before standby</source>
        <translation>Bekleme modundan önce retransfer ısısını koruma süresi</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>dakika</translation>
    </message>
</context>
<context>
    <name>DualDeposite</name>
    <message>
        <source>Use of retransfer films</source>
        <translation>Çift katlı retransfer filmi uygulaması</translation>
    </message>
    <message>
        <source>This option allows to apply 2 retransfer films to increase the card's durability, but consumes more retransfer films (option available depending on ribbon types used).</source>
        <translation>Bu seçenek kartın dayanıklılığını artırmak için 2 kat retransfer filmi uygular, ancak daha fazla retransfer filmi tüketir (seçenek kullanılan şerit türlerine göre kullanılabilir).</translation>
    </message>
    <message>
        <source>Apply 2 retransfer films to the card to increase durability</source>
        <translation>Dayanıklılığı artırmak için karta 2 kat retransfer filmi uygula</translation>
    </message>
</context>
<context>
    <name>RetransfertSettings</name>
    <message>
        <source>Card type &amp; retransfer configuration</source>
        <translation>Kart türü ve retransfer yapılandırması</translation>
    </message>
    <message>
        <source>Card type</source>
        <translation>Kart türü</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Hız (Ön yüz)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Hız (Arka yüz)</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Özel</translation>
    </message>
    <message>
        <source>Save as new configuration ...</source>
        <translation>Yeni yapılandırma olarak kaydet...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
</context>
<context>
    <name>EmptyOkCancelButton</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
</context>
<context>
    <name>RTCustomNameEdit</name>
    <message>
        <source>Card type</source>
        <translation>Kart türü</translation>
    </message>
    <message>
        <source>Invalid Name</source>
        <translation>Geçersiz ad</translation>
    </message>
</context>
<context>
    <name>ConfirmDeleteCustomRT</name>
    <message>
        <source>Confirm custom card type deletion?</source>
        <translation>Özel kart türü silinsin mi?</translation>
    </message>
</context>
<context>
    <name>RTCustomProfilsMax</name>
    <message>
        <source>The maximum number of custom profiles has been reached. Please delete or modify an existing profile.</source>
        <translation>En yüksek özel profil sayısına ulaşıldı. Lütfen mevcut bir profili silin veya değiştirin.</translation>
    </message>
</context>
<context>
    <name>RewritePrintingMode</name>
    <message>
        <source>Rewrite printing mode</source>
        <translation>Rewrite baskı modu</translation>
    </message>
    <message>
        <source>Write only</source>
        <translation>Yalnızca yazma</translation>
    </message>
    <message>
        <source>Erase/Write</source>
        <translation>Silme/Yazma</translation>
    </message>
</context>
<context>
    <name>RewriteSpeedTemp</name>
    <message>
        <source>Speed and temperature</source>
        <translation>Hız ve sıcaklık</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hız</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Baskı</translation>
    </message>
    <message>
        <source>Erasure</source>
        <translation>Silme</translation>
    </message>
</context>
<context>
    <name>RewritableAreas</name>
    <message>
        <source>Rewritable areas</source>
        <translation>Yeniden yazılabilir alanlar</translation>
    </message>
    <message>
        <source>Rewritable areas choice</source>
        <translation>Yeniden yazılabilir alan seçimi</translation>
    </message>
    <message>
        <source>Entire surface</source>
        <translation>Tüm yüzey</translation>
    </message>
    <message>
        <source>Customized areas</source>
        <translation>Özelleştirilmiş alanlar</translation>
    </message>
    <message>
        <source>Customized rewritable areas</source>
        <translation>Özelleştirilmiş yeniden yazılabilir alanlar</translation>
    </message>
</context>
<context>
    <name>LaminationInfo</name>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>Şerit</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Koruyucu katman</translation>
    </message>
    <message>
        <source>Lamination film</source>
        <translation>Laminasyon filmi</translation>
    </message>
    <message>
        <source>Apply the first patch on the front side</source>
        <translation>İlk yamayı ön yüze uygula</translation>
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
        <translation>Diğer laminasyon modülü özelliklerine bağlantılar</translation>
    </message>
    <message>
        <source>Cleaning wizard</source>
        <translation>Temizlik sihirbazı</translation>
    </message>
    <message>
        <source>Laminating wizard only</source>
        <translation>Yalnızca laminasyon sihirbazı</translation>
    </message>
    <message>
        <source>Firmware update wizard</source>
        <translation>Ürün yazılımı güncelleme sihirbazı</translation>
    </message>
</context>
<context>
    <name>LaminationParameters</name>
    <message>
        <source>Lamination parameters</source>
        <translation>Laminasyon parametreleri</translation>
    </message>
    <message>
        <source>Film position</source>
        <translation>Film konumu</translation>
    </message>
    <message>
        <source>Parallel mode</source>
        <translation>Paralel mod</translation>
    </message>
    <message>
        <source>Parallel mode can be used when a printer and a lamination module are connected to each other. A new card is printed as soon as the previous one is fed into the lamination module, optimising production, particularly when printing card batches.</source>
        <translation>Paralel mod, bir yazıcı ile bir laminasyon modülü birbirine bağlı olduğunda kullanılabilir. Önceki kart laminasyon modülüne girer girmez yeni bir kart basılır; bu da özellikle kart grupları basılırken üretimi iyileştirir.</translation>
    </message>
    <message>
        <source>Enable parallel mode</source>
        <translation>Paralel modu etkinleştir</translation>
    </message>
</context>
<context>
    <name>LaminationSettings</name>
    <message>
        <source>Lamination settings</source>
        <translation>Laminasyon ayarları</translation>
    </message>
    <message>
        <source>Card type</source>
        <translation>Kart türü</translation>
    </message>
    <message>
        <source>Lamination mode</source>
        <translation>Laminasyon modu</translation>
    </message>
    <message>
        <source>Save as new configuration ...</source>
        <translation>Yeni yapılandırma olarak kaydet...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Speed and temperature</source>
        <translation>Hız ve sıcaklık</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hız</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Ön yüz</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Arka yüz</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Özel</translation>
    </message>
    <message>
        <source>No lamination</source>
        <translation>Laminasyon yok</translation>
    </message>
    <message>
        <source>Front side lamination</source>
        <translation>Ön yüz laminasyonu</translation>
    </message>
    <message>
        <source>Front side lamination + flip</source>
        <translation>Ön yüz laminasyonu + çevirme</translation>
    </message>
    <message>
        <source>Back side lamination</source>
        <translation>Arka yüz laminasyonu</translation>
    </message>
    <message>
        <source>Back side lamination + flip</source>
        <translation>Arka yüz laminasyonu + çevirme</translation>
    </message>
    <message>
        <source>Front side + back side lamination</source>
        <translation>Ön yüz + arka yüz laminasyonu</translation>
    </message>
    <message>
        <source>Back side + front side lamination</source>
        <translation>Arka yüz + ön yüz laminasyonu</translation>
    </message>
</context>
<context>
    <name>LaminationEdit</name>
    <message>
        <source>Card type</source>
        <translation>Kart türü</translation>
    </message>
</context>
<context>
    <name>OverlayContrast</name>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Overlay contrast</source>
        <translation>Koruyucu katman kontrastı</translation>
    </message>
</context>
<context>
    <name>OverlayApplication</name>
    <message>
        <source>Overlay application</source>
        <translation>Koruyucu katman uygulaması</translation>
    </message>
    <message>
        <source>Overlay application areas and/or effects to be applied</source>
        <translation>Koruyucu katman uygulama alanları ve/veya uygulanacak efektler</translation>
    </message>
    <message>
        <source>No overlay</source>
        <translation>Koruyucu katman yok</translation>
    </message>
    <message>
        <source>Entire surface</source>
        <translation>Tüm yüzey</translation>
    </message>
    <message>
        <source>Areas to be spared</source>
        <translation>Hariç tutulacak alanlar</translation>
    </message>
    <message>
        <source>UV effect</source>
        <translation>UV efekti</translation>
    </message>
    <message>
        <source>Defines the application of the overlay (protective layer) to the card:</source>
        <translation>Koruyucu katmanın (overlay) karta uygulanmasını belirler:</translation>
    </message>
    <message>
        <source>- No overlay: No protective overlay is applied to the card (faster card wear).</source>
        <translation>- Koruyucu katman yok: Karta koruyucu katman uygulanmaz (kart daha hızlı aşınır).</translation>
    </message>
    <message>
        <source>- Entire surface: Overlay applied to the entire surface of the card.</source>
        <translation>- Tüm yüzey: Koruyucu katman kartın tüm yüzeyine uygulanır.</translation>
    </message>
    <message>
        <source>- Areas to be spared: Overlay applied to the card, except on areas to be spared.</source>
        <translation>- Hariç tutulacak alanlar: Koruyucu katman, hariç tutulacak alanlar dışında karta uygulanır.</translation>
    </message>
    <message>
        <source>- UV effect: Overlay applied to the card, except on areas defined to produce a UV effect.</source>
        <translation>- UV efekti: Koruyucu katman, UV efekti oluşturmak için tanımlanan alanlar dışında karta uygulanır.</translation>
    </message>
</context>
<context>
    <name>MagTrackSettings</name>
    <message>
        <source>Tracks settings</source>
        <translation>İz ayarları</translation>
    </message>
    <message>
        <source>Automatic detection of encoding formats</source>
        <translation>Kodlama biçimlerinin otomatik algılanması</translation>
    </message>
    <message>
        <source>Track 1</source>
        <translation>İz 1</translation>
    </message>
    <message>
        <source>Track 2</source>
        <translation>İz 2</translation>
    </message>
    <message>
        <source>Track 3</source>
        <translation>İz 3</translation>
    </message>
</context>
<context>
    <name>Coercivity</name>
    <message>
        <source>Coercivity</source>
        <translation>Koersivite</translation>
    </message>
    <message>
        <source>Last used configuration</source>
        <translation>Son kullanılan yapılandırma</translation>
    </message>
    <message>
        <source>LoCo (Low Coercivity)</source>
        <translation>LoCo (Düşük koersivite)</translation>
    </message>
    <message>
        <source>HiCo (High Coercivity)</source>
        <translation>HiCo (Yüksek koersivite)</translation>
    </message>
</context>
<context>
    <name>ReadWriteToolPanel</name>
    <message>
        <source>This wizard allows to erase rewritable cards (Rewrite) in order for example to perform tests or erase a batch of rewritable cards. The settings used by the wizard are those defined in the Rewrite settings menu.</source>
        <translation>Bu sihirbaz, örneğin test yapmak veya bir grup yeniden yazılabilir kartı silmek için yeniden yazılabilir kartları (Rewrite) silmenizi sağlar. Sihirbazın kullandığı ayarlar, Rewrite ayarları menüsünde tanımlananlardır.</translation>
    </message>
    <message>
        <source>Start the Rewrite erasing wizard</source>
        <translation>Rewrite silme sihirbazını başlat</translation>
    </message>
</context>
<context>
    <name>LaminationToolPanel</name>
    <message>
        <source>This wizard allows to laminate cards without printing them (in order for example to perform tests or print a batch of pre-printed cards). The settings used by the wizard are those defined in the lamination settings menu.</source>
        <translation>Bu sihirbaz, kartları yazdırmadan lamine etmenizi sağlar (örneğin test yapmak veya önceden basılmış bir kart grubunu işlemek için). Sihirbazın kullandığı ayarlar, laminasyon ayarları menüsünde tanımlananlardır.</translation>
    </message>
    <message>
        <source>Start the lamination-only wizard</source>
        <translation>Yalnızca laminasyon sihirbazını başlat</translation>
    </message>
</context>
<context>
    <name>ScanOnlyToolPanel</name>
    <message>
        <source>This wizard allows you to scan pre-printed cards, for example to scan and save images from a batch of pre-printed cards. By default, the settings used by the wizard are those defined in the scanner settings menu</source>
        <translation>Bu sihirbaz, önceden basılmış kartları taramanızı sağlar; örneğin önceden basılmış bir kart grubunun görüntülerini tarayıp kaydetmek için. Varsayılan olarak sihirbazın kullandığı ayarlar, tarayıcı ayarları menüsünde tanımlananlardır</translation>
    </message>
    <message>
        <source>Start the scanning wizard</source>
        <translation>Tarama sihirbazını başlat</translation>
    </message>
</context>
<context>
    <name>HoloToolPanel</name>
    <message>
        <source>QVL2_Manager_Tools_WizardHoloLaunch_Text</source>
        <translation>Bu sihirbaz, karta vernik uygulayarak (laminasyon modülü kullanmadan) önceden basılmış bir kart grubuna hologram eklemenizi sağlar.
Bu, güvenlik öğeleri ekleyerek kartı sahtecilik girişimlerine karşı korur.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tools_WizardHoloLaunch_Button</source>
        <translation>Holografik baskı sihirbazını başlat</translation>
    </message>
</context>
<context>
    <name>LaminationPage</name>
    <message>
        <source>Lamination module 1</source>
        <translation>Laminasyon modülü 1</translation>
    </message>
    <message>
        <source>Lamination module 2</source>
        <translation>Laminasyon modülü 2</translation>
    </message>
</context>
<context>
    <name>AutomaticUpdateDialogWidget</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Ayrıntılar</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Yükle</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>Yazılım güncellemeleri</translation>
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
        <translation>%1 kart</translation>
    </message>
    <message>
        <source>Advanced cleaning</source>
        <translation>Gelişmiş temizlik</translation>
    </message>
    <message>
        <source>Next cleaning in</source>
        <translation>Sonraki temizliğe kalan</translation>
    </message>
    <message>
        <source>Total cards printed:</source>
        <translation>Basılan toplam kart:</translation>
    </message>
</context>
<context>
    <name>ColorAdjustment</name>
    <message>
        <source>Brightness</source>
        <translation>Parlaklık</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
</context>
<context>
    <name>CustomTextOptions</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>Printer</source>
        <translation>Yazıcı</translation>
    </message>
</context>
<context>
    <name>GenericHelpPage</name>
    <message>
        <source>Cleaning</source>
        <translation>Temizlik</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>İletişim</translation>
    </message>
    <message>
        <source>Documentation and videos</source>
        <translation>Belgeler ve videolar</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Olay günlüğü</translation>
    </message>
    <message>
        <source>Print head replacement</source>
        <translation>Baskı kafası değişimi</translation>
    </message>
    <message>
        <source>Software versions</source>
        <translation>Yazılım sürümleri</translation>
    </message>
</context>
<context>
    <name>KitShowcase</name>
    <message>
        <source>Back</source>
        <translation>Arka yüz</translation>
    </message>
    <message>
        <source>Card output</source>
        <translation>Kart çıkışı</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Ön yüz</translation>
    </message>
</context>
<context>
    <name>LaminatinonProductInfo</name>
    <message>
        <source>Remaining capacity</source>
        <translation>Kalan kapasite</translation>
    </message>
</context>
<context>
    <name>Lamination1Settings</name>
    <message>
        <source>Custom</source>
        <translation>Özel</translation>
    </message>
</context>
<context>
    <name>LaminatorCleaning</name>
    <message>
        <source>%1 cards</source>
        <translation>%1 kart</translation>
    </message>
    <message>
        <source>Next cleaning in</source>
        <translation>Sonraki temizliğe kalan</translation>
    </message>
</context>
<context>
    <name>MagTrackSettings</name>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsDialogWidget</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsTab</name>
    <message>
        <source>Lamination module 1</source>
        <translation>Laminasyon modülü 1</translation>
    </message>
    <message>
        <source>Lamination module 2</source>
        <translation>Laminasyon modülü 2</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Yazıcı</translation>
    </message>
</context>
<context>
    <name>MoreInfosWidget</name>
    <message>
        <source>Cleaning</source>
        <translation>Temizlik</translation>
    </message>
</context>
<context>
    <name>NetworkWidget</name>
    <message>
        <source>Network installation</source>
        <translation>Ağ kurulumu</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to install your printer on the network</source>
        <translation>Bu sihirbaz, yazıcınızı ağa kurarken size adım adım yardımcı olacak</translation>
    </message>
</context>
<context>
    <name>NuvProgressWidget</name>
    <message>
        <source>Printing in progress, please wait.</source>
        <translation>Yazdırma sürüyor, lütfen bekleyin.</translation>
    </message>
    <message>
        <source>Processing in progress, please wait.</source>
        <translation>İşlem sürüyor, lütfen bekleyin.</translation>
    </message>
</context>
<context>
    <name>NuvToolTipBubbleWidget</name>
    <message>
        <source>- Advanced: Pre-processing applied twice to optimise visual results.</source>
        <translation>- Gelişmiş: Görsel sonucu iyileştirmek için ön işlem iki kez uygulanır.</translation>
    </message>
    <message>
        <source>- Advanced: Processing applied twice to optimise visual rendering.</source>
        <translation>- Gelişmiş: Görsel sonucu iyileştirmek için işlem iki kez uygulanır.</translation>
    </message>
    <message>
        <source>- Areas to be spared: Overlay applied to the card, except on areas to be spared.</source>
        <translation>- Hariç tutulacak alanlar: Koruyucu katman, hariç tutulacak alanlar dışında karta uygulanır.</translation>
    </message>
    <message>
        <source>- Entire surface: Overlay applied to the entire surface of the card.</source>
        <translation>- Tüm yüzey: Koruyucu katman kartın tüm yüzeyine uygulanır.</translation>
    </message>
    <message>
        <source>- No overlay: No protective overlay is applied to the card (faster card wear).</source>
        <translation>- Koruyucu katman yok: Karta koruyucu katman uygulanmaz (kart daha hızlı aşınır).</translation>
    </message>
    <message>
        <source>- None: No pre-processing applied.</source>
        <translation>- Yok: Ön işlem uygulanmaz.</translation>
    </message>
    <message>
        <source>- None: No processing applied.</source>
        <translation>- Yok: İşlem uygulanmaz.</translation>
    </message>
    <message>
        <source>- Standard: Pre-processing applied once.</source>
        <translation>- Standart: Ön işlem bir kez uygulanır.</translation>
    </message>
    <message>
        <source>- Standard: Processing applied once.</source>
        <translation>- Standart: İşlem bir kez uygulanır.</translation>
    </message>
    <message>
        <source>- UV effect: Overlay applied to the card, except on areas defined to produce a UV effect.</source>
        <translation>- UV efekti: Koruyucu katman, UV efekti oluşturmak için tanımlanan alanlar dışında karta uygulanır.</translation>
    </message>
    <message>
        <source>Applies pre-processing to the image (before extracting black dots) to improve image sharpness:</source>
        <translation>Görüntü netliğini artırmak için görüntüye (siyah noktalar ayıklanmadan önce) ön işlem uygular:</translation>
    </message>
    <message>
        <source>Applies processing to the image (after extracting black dots) to improve image sharpness:</source>
        <translation>Görüntü netliğini artırmak için görüntüye (siyah noktalar ayıklandıktan sonra) işlem uygular:</translation>
    </message>
    <message>
        <source>Colour design printing with monochrome ribbons: Applies a treatment that converts the colours of the image into monochrome and white shades to nuance the image's visual rendering.</source>
        <translation>Tek renk şeritlerle renkli tasarım baskısı: Görüntünün görsel sonucunu zenginleştirmek için görüntü renklerini tek renk ve beyaz tonlarına dönüştüren bir işlem uygular.</translation>
    </message>
    <message>
        <source>Defines the application of colour panels:
- Automatic: Used to print as soon as a coloured dot is detected, even if it is not visible to the naked eye.
- Custom: Used to print from a user-defined starting dot.
- Disabled: Used to print from the start of the card.</source>
        <translation>Renk panellerinin uygulanmasını belirler:
- Otomatik: Çıplak gözle görülmese bile renkli bir nokta algılanır algılanmaz baskı yapılır.
- Özelleştirilmiş: Kullanıcının belirlediği başlangıç noktasından itibaren baskı yapılır.
- Devre dışı: Kartın başından itibaren baskı yapılır.</translation>
    </message>
    <message>
        <source>Defines the application of the overlay (protective layer) to the card:</source>
        <translation>Koruyucu katmanın (overlay) karta uygulanmasını belirler:</translation>
    </message>
    <message>
        <source>Defines the required printing resolution.
A high resolution provides superior printing quality but can slow down printing speed.</source>
        <translation>Gerekli baskı çözünürlüğünü belirler.
Yüksek çözünürlük üstün baskı kalitesi sağlar ancak baskı hızını düşürebilir.</translation>
    </message>
    <message>
        <source>Erases the data used for the print job to make sure it cannot be restored or reused.</source>
        <translation>Yazdırma işi için kullanılan verileri, geri yüklenemeyecek veya yeniden kullanılamayacak şekilde siler.</translation>
    </message>
    <message>
        <source>For all printers.
Note: for wireless printers, Wi-Fi configuration must be carried out beforehand.</source>
        <translation>Tüm yazıcılar için.
Not: Kablosuz yazıcılarda Wi-Fi yapılandırması önceden yapılmalıdır.</translation>
    </message>
    <message>
        <source>Masks the data printed on the used ribbon to make it unreadable and unusable.</source>
        <translation>Kullanılmış şeride basılan verileri okunamaz ve kullanılamaz hale getirmek için maskeler.</translation>
    </message>
    <message>
        <source>Note: 1200 dpi is only available for monochrome printing.</source>
        <translation>Not: 1200 dpi yalnızca tek renk baskıda kullanılabilir.</translation>
    </message>
    <message>
        <source>Only for printers equipped with a Wi-Fi module:
- Step 1: Configuration of Wi-Fi settings.
- Step 2: Fixed IP or DHCP network installation</source>
        <translation>Yalnızca Wi-Fi modülü bulunan yazıcılar için:
- Adım 1: Wi-Fi ayarlarının yapılandırılması.
- Adım 2: Sabit IP veya DHCP ağ kurulumu</translation>
    </message>
    <message>
        <source>Optimises card production flow:
- Standard: Good balance between printing time and quality (default setting).
- Fast: Reduced and optimised printing time, but potential impact on printing quality.</source>
        <translation>Kart üretim akışını iyileştirir:
- Standart: Baskı süresi ile kalite arasında iyi denge (varsayılan ayar).
- Hızlı: Kısaltılmış ve iyileştirilmiş baskı süresi, ancak baskı kalitesi olumsuz etkilenebilir.</translation>
    </message>
    <message>
        <source>Optimises printing time by adjusting print speed (monochrome ribbons only).</source>
        <translation>Baskı hızını ayarlayarak baskı süresini kısaltır (yalnızca tek renk şeritler).</translation>
    </message>
    <message>
        <source>Optimises printing time by pre-loading cards in the printer once the previous one is printed.</source>
        <translation>Önceki kart basıldıktan sonra kartları yazıcıya önceden yükleyerek baskı süresini kısaltır.</translation>
    </message>
    <message>
        <source>Parallel mode can be used when a printer and a lamination module are connected to each other. A new card is printed as soon as the previous one is fed into the lamination module, optimising production, particularly when printing card batches.</source>
        <translation>Paralel mod, bir yazıcı ile bir laminasyon modülü birbirine bağlı olduğunda kullanılabilir. Önceki kart laminasyon modülüne girer girmez yeni bir kart basılır; bu da özellikle kart grupları basılırken üretimi iyileştirir.</translation>
    </message>
    <message>
        <source>This mode considerably reduces the printer's energy consumption. For the next print job, press the printer's ON/OFF button to restart it.</source>
        <translation>Bu mod, yazıcının enerji tüketimini önemli ölçüde azaltır. Sonraki yazdırma işi için yazıcıyı yeniden başlatmak üzere yazıcının AÇMA/KAPAMA düğmesine basın.</translation>
    </message>
    <message>
        <source>This mode keeps the printer active in low-power mode and automatically restarts it for the next print job.</source>
        <translation>Bu mod, yazıcıyı düşük güç modunda etkin tutar ve sonraki yazdırma işi için otomatik olarak yeniden başlatır.</translation>
    </message>
    <message>
        <source>This option allows to apply 2 retransfer films to increase the card's durability, but consumes more retransfer films (option available depending on ribbon types used).</source>
        <translation>Bu seçenek kartın dayanıklılığını artırmak için 2 kat retransfer filmi uygular, ancak daha fazla retransfer filmi tüketir (seçenek kullanılan şerit türlerine göre kullanılabilir).</translation>
    </message>
</context>
<context>
    <name>ParamsWidget</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>PermissionsCheck</name>
    <message>
        <source>Add me to the group</source>
        <translation>Beni gruba ekle</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Log out and log back in</source>
        <translation>Oturumu kapatıp yeniden açın</translation>
    </message>
    <message>
        <source>The group counts from the next login: log out and log back in, then start the manager again.</source>
        <translation>Grup bir sonraki oturum açılışından itibaren geçerli olur: oturumu kapatıp yeniden açın, ardından yazıcı yöneticisini yeniden başlatın.</translation>
    </message>
    <message>
        <source>The user %1 is now in the group %2.</source>
        <translation>%1 kullanıcısı artık %2 grubunda.</translation>
    </message>
</context>
<context>
    <name>PopUp</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Yeniden dene</translation>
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
        <translation>Şimdi</translation>
    </message>
</context>
<context>
    <name>PreparePrinterWiFi</name>
    <message>
        <source>Make sure that the printer is switched on before starting this wizard.</source>
        <translation>Bu sihirbazı başlatmadan önce yazıcının açık olduğundan emin olun.</translation>
    </message>
</context>
<context>
    <name>PrinterProductInfoPage</name>
    <message>
        <source>Lamination module 1</source>
        <translation>Laminasyon modülü 1</translation>
    </message>
    <message>
        <source>Lamination module 2</source>
        <translation>Laminasyon modülü 2</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Yazıcı</translation>
    </message>
    <message>
        <source>Retransfer film</source>
        <translation>Retransfer filmi</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>Şerit</translation>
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
        <translation>Mekanik / Elektromekanik kilit</translation>
    </message>
    <message>
        <source>Printer model</source>
        <translation>Yazıcı modeli</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Tarayıcı</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Remaining capacity</source>
        <translation>Kalan kapasite</translation>
    </message>
    <message>
        <source>Ribbon not detected</source>
        <translation>Şerit algılanmadı</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
</context>
<context>
    <name>SettingsCentralWidget</name>
    <message>
        <source>Card</source>
        <translation>Kart</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Renkler</translation>
    </message>
    <message>
        <source>Lamination</source>
        <translation>Laminasyon</translation>
    </message>
    <message>
        <source>Lamination module</source>
        <translation>Laminasyon modülü</translation>
    </message>
    <message>
        <source>Magnetic</source>
        <translation>Manyetik</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Ağ</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Koruyucu katman</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Yazıcı</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Baskı</translation>
    </message>
    <message>
        <source>Resolution and Speed</source>
        <translation>Çözünürlük ve hız</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Rewrite</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>Şerit</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Tarayıcı</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Güvenlik</translation>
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
        <translation>Yazılım güncellemeleri</translation>
    </message>
    <message>
        <source>Your system is up-to-date.</source>
        <translation>Sisteminiz güncel.</translation>
    </message>
</context>
<context>
    <name>UpdatePopUp</name>
    <message>
        <source>Later</source>
        <translation>Daha sonra</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
</context>
<context>
    <name>VideosWidget</name>
    <message>
        <source>Advanced cleaning</source>
        <translation>Gelişmiş temizlik</translation>
    </message>
</context>
<context>
    <name>WarnDialogWidget</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>wizardtest::TestStep</name>
    <message>
        <source>Do not disconnect the USB or power cable from the printer during the operation</source>
        <translation>İşlem sırasında USB veya güç kablosunu yazıcıdan çıkarmayın</translation>
    </message>
</context>
<context>
    <name>BlackAdjustment</name>
    <message>
        <source>Allows you to define how black items are printed:
- Composite black (YMC panels): All black items (outside custom areas) are printed by combining the yellow, magenta and cyan panels.
- Real black (K panel): All black items (outside custom areas) are printed with the black panel.</source>
        <translation>Siyah öğelerin nasıl basılacağını belirlemenizi sağlar:
- Bileşik siyah (YMC panelleri): Tüm siyah öğeler (özel alanlar dışında) sarı, macenta ve camgöbeği paneller birleştirilerek basılır.
- Gerçek siyah (K paneli): Tüm siyah öğeler (özel alanlar dışında) siyah panelle basılır.</translation>
    </message>
    <message>
        <source>Black elements printing</source>
        <translation>Siyah öğe baskısı</translation>
    </message>
    <message>
        <source>Composite black (YMC panels)</source>
        <translation>Bileşik siyah (YMC panelleri)</translation>
    </message>
    <message>
        <source>Real black (K panel)</source>
        <translation>Gerçek siyah (K paneli)</translation>
    </message>
</context>
<context>
    <name>NuvToolTipBubbleWidget</name>
    <message>
        <source>Allows you to define how black items are printed:
- Composite black (YMC panels): All black items (outside custom areas) are printed by combining the yellow, magenta and cyan panels.
- Real black (K panel): All black items (outside custom areas) are printed with the black panel.</source>
        <translation>Siyah öğelerin nasıl basılacağını belirlemenizi sağlar:
- Bileşik siyah (YMC panelleri): Tüm siyah öğeler (özel alanlar dışında) sarı, macenta ve camgöbeği paneller birleştirilerek basılır.
- Gerçek siyah (K paneli): Tüm siyah öğeler (özel alanlar dışında) siyah panelle basılır.</translation>
    </message>
    <message>
        <source>Advanced cleaning is recommended to thoroughly clean all transport rollers.</source>
        <translation>Tüm taşıma silindirlerinin iyice temizlenmesi için gelişmiş temizlik önerilir.</translation>
    </message>
    <message>
        <source>Regular cleaning ensures optimal print quality and preserves the printer's warranty.</source>
        <translation>Düzenli temizlik en iyi baskı kalitesini sağlar ve yazıcının garantisini korur.</translation>
    </message>
    <message>
        <source>Regular cleaning ensures optimal print quality.</source>
        <translation>Düzenli temizlik en iyi baskı kalitesini sağlar.</translation>
    </message>
    <message>
        <source>The lamination module must be cleaned at every advanced cleaning of the printer (approximately every 5000 cards).</source>
        <translation>Laminasyon modülü, yazıcının her gelişmiş temizliğinde (yaklaşık 5000 kartta bir) temizlenmelidir.</translation>
    </message>
    <message>
        <source>0 keeps it awake.</source>
        <translation>0 girilirse yazıcı uyku moduna geçmez.</translation>
    </message>
    <message>
        <source>Disabling automatic ribbon synchronization can affect and deteriorate printing quality. However, you can reactivate the automatic sychronization of the ribbon at any time.</source>
        <translation>Otomatik şerit eşitlemeyi devre dışı bırakmak baskı kalitesini etkileyebilir ve düşürebilir. Ancak şeridin otomatik eşitlemesini istediğiniz zaman yeniden etkinleştirebilirsiniz.</translation>
    </message>
    <message>
        <source>Minutes without a job before the printer sleeps.</source>
        <translation>Yazıcının uyku moduna geçmeden önce boşta beklediği süre (dakika).</translation>
    </message>
</context>
<context>
    <name>CardSize</name>
    <message>
        <source>Long card 120 x 50 mm</source>
        <translation>Uzun kart 120 x 50 mm</translation>
    </message>
    <message>
        <source>Long card 150 x 50 mm</source>
        <translation>Uzun kart 150 x 50 mm</translation>
    </message>
</context>
<context>
    <name>CentralWidget</name>
    <message>
        <source>Add a printer</source>
        <translation>Yazıcı ekle</translation>
    </message>
    <message>
        <source>Connect your printer to a USB port</source>
        <translation>Yazıcınızı bir USB bağlantı noktasına bağlayın</translation>
    </message>
</context>
<context>
    <name>CleaningWidget</name>
    <message>
        <source>Advanced cleaning is recommended to thoroughly clean all transport rollers.</source>
        <translation>Tüm taşıma silindirlerinin iyice temizlenmesi için gelişmiş temizlik önerilir.</translation>
    </message>
    <message>
        <source>Cleaning cycle not respected and not in accordance with the manufacturer's warranty</source>
        <translation>Temizlik döngüsüne uyulmadı; üretici garantisine uygun değil</translation>
    </message>
    <message>
        <source>Cleaning cycle respected and in accordance with the manufacturer's warranty</source>
        <translation>Temizlik döngüsüne uyuldu; üretici garantisine uygun</translation>
    </message>
    <message>
        <source>Number of cleanings performed: %1</source>
        <translation>Yapılan temizlik sayısı: %1</translation>
    </message>
    <message>
        <source>Regular cleaning</source>
        <translation>Düzenli temizlik</translation>
    </message>
    <message>
        <source>Regular cleaning ensures optimal print quality and preserves the printer's warranty.</source>
        <translation>Düzenli temizlik en iyi baskı kalitesini sağlar ve yazıcının garantisini korur.</translation>
    </message>
    <message>
        <source>Regular cleaning ensures optimal print quality.</source>
        <translation>Düzenli temizlik en iyi baskı kalitesini sağlar.</translation>
    </message>
    <message>
        <source>Start cleaning</source>
        <translation>Temizliği başlat</translation>
    </message>
    <message>
        <source>View the cleaning assistance video</source>
        <translation>Temizlik yardım videosunu izle</translation>
    </message>
</context>
<context>
    <name>LaminatorCleaning</name>
    <message>
        <source>Number of cleanings performed: %1</source>
        <translation>Yapılan temizlik sayısı: %1</translation>
    </message>
    <message>
        <source>Start cleaning</source>
        <translation>Temizliği başlat</translation>
    </message>
    <message>
        <source>The lamination module must be cleaned at every advanced cleaning of the printer (approximately every 5000 cards).</source>
        <translation>Laminasyon modülü, yazıcının her gelişmiş temizliğinde (yaklaşık 5000 kartta bir) temizlenmelidir.</translation>
    </message>
</context>
<context>
    <name>VideosWidget</name>
    <message>
        <source>Regular cleaning</source>
        <translation>Düzenli temizlik</translation>
    </message>
    <message>
        <source>LCD usage</source>
        <translation>LCD kullanımı</translation>
    </message>
    <message>
        <source>Other videos</source>
        <translation>Diğer videolar</translation>
    </message>
    <message>
        <source>Ribbons / Cards installation</source>
        <translation>Şeritlerin / kartların takılması</translation>
    </message>
</context>
<context>
    <name>ColorAdjustment</name>
    <message>
        <source>Adjusting the settings per panel</source>
        <translation>Panel bazında ayarlama</translation>
    </message>
    <message>
        <source>Cyan (C)</source>
        <translation>Camgöbeği (C)</translation>
    </message>
    <message>
        <source>Global (YMC)</source>
        <translation>Genel (YMC)</translation>
    </message>
    <message>
        <source>Magenta (M)</source>
        <translation>Macenta (M)</translation>
    </message>
    <message>
        <source>Yellow (Y)</source>
        <translation>Sarı (Y)</translation>
    </message>
</context>
<context>
    <name>CustomTextOptions</name>
    <message>
        <source>Custom text</source>
        <translation>Özel metin</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Yazı tipi</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
</context>
<context>
    <name>DocumentationWidget</name>
    <message>
        <source>Consumables</source>
        <translation>Sarf malzemeleri</translation>
    </message>
    <message>
        <source>Documents and manuals</source>
        <translation>Belgeler ve kılavuzlar</translation>
    </message>
    <message>
        <source>Quick Start Guide</source>
        <translation>Hızlı Başlangıç Kılavuzu</translation>
    </message>
</context>
<context>
    <name>InstallWizardPage</name>
    <message>
        <source>%1 cannot be installed with this version of the manager.</source>
        <translation>%1, yazıcı yöneticisinin bu sürümüyle kurulamaz.</translation>
    </message>
    <message>
        <source>Check that the printer is on and connected, then try again.</source>
        <translation>Yazıcının açık ve bağlı olduğunu kontrol edip yeniden deneyin.</translation>
    </message>
    <message>
        <source>Installation finished</source>
        <translation>Kurulum tamamlandı</translation>
    </message>
    <message>
        <source>Open the cover</source>
        <translation>Kapağı açın</translation>
    </message>
    <message>
        <source>Open the cover of %1 and take the ribbon out before you go on.</source>
        <translation>Devam etmeden önce %1 yazıcısının kapağını açın ve şeridi çıkarın.</translation>
    </message>
    <message>
        <source>The connection to the printer was lost during the transfer. Retry to send the firmware again, or cancel to keep the current one.</source>
        <translation>Aktarım sırasında yazıcıyla bağlantı kesildi. Ürün yazılımını yeniden göndermek için yeniden deneyin ya da mevcut ürün yazılımını korumak için iptal edin.</translation>
    </message>
    <message>
        <source>The firmware could not be sent</source>
        <translation>Ürün yazılımı gönderilemedi</translation>
    </message>
    <message>
        <source>The printer %1 is installed and ready to print.</source>
        <translation>%1 yazıcısı kuruldu ve yazdırmaya hazır.</translation>
    </message>
    <message>
        <source>The printer does not answer</source>
        <translation>Yazıcı yanıt vermiyor</translation>
    </message>
    <message>
        <source>The printer is not supported</source>
        <translation>Yazıcı desteklenmiyor</translation>
    </message>
</context>
<context>
    <name>LaminatinonProductInfo</name>
    <message>
        <source>Default back speed</source>
        <translation>Varsayılan arka yüz hızı</translation>
    </message>
    <message>
        <source>Default front speed</source>
        <translation>Varsayılan ön yüz hızı</translation>
    </message>
    <message>
        <source>Default temperature</source>
        <translation>Varsayılan sıcaklık</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Film capacity</source>
        <translation>Film kapasitesi</translation>
    </message>
    <message>
        <source>Film code</source>
        <translation>Film kodu</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Birimler</translation>
    </message>
    <message>
        <source>°C, inch/s</source>
        <translation>°C, inç/s</translation>
    </message>
    <message>
        <source>°C, mm/s</source>
        <translation>°C, mm/s</translation>
    </message>
    <message>
        <source>°F, inch/s</source>
        <translation>°F, inç/s</translation>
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
        <translation>Film kapasitesi</translation>
    </message>
    <message>
        <source>Film code</source>
        <translation>Film kodu</translation>
    </message>
    <message>
        <source>%1% (%2 prints)</source>
        <translation>%%1 (%2 baskı)</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>Tanım</translation>
    </message>
    <message>
        <source>Film zone</source>
        <translation>Film bölgesi</translation>
    </message>
    <message>
        <source>Lot number</source>
        <translation>Parti numarası</translation>
    </message>
    <message>
        <source>Ribbon capacity</source>
        <translation>Şerit kapasitesi</translation>
    </message>
    <message>
        <source>Ribbon code</source>
        <translation>Şerit kodu</translation>
    </message>
    <message>
        <source>Ribbon zone</source>
        <translation>Şerit bölgesi</translation>
    </message>
    <message>
        <source>Serial number (S/N)</source>
        <translation>Seri numarası (S/N)</translation>
    </message>
</context>
<context>
    <name>MoreInfosWidget</name>
    <message>
        <source>Printer details</source>
        <translation>Yazıcı ayrıntıları</translation>
    </message>
</context>
<context>
    <name>NavPanWidget</name>
    <message>
        <source>Assistance &amp;&amp; Maintenance</source>
        <translation>Yardım ve Bakım</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Ana Sayfa</translation>
    </message>
    <message>
        <source>Printer settings</source>
        <translation>Yazıcı Ayarları</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Araçlar</translation>
    </message>
</context>
<context>
    <name>NuvCustomAreasWidget</name>
    <message>
        <source>Add a text region</source>
        <translation>Metin alanı ekle</translation>
    </message>
    <message>
        <source>Black panel text is printed inside these regions only.</source>
        <translation>Siyah panel (K) metinleri yalnızca bu alanların içine basılır.</translation>
    </message>
</context>
<context>
    <name>NuvProgressWidget</name>
    <message>
        <source>Checking for updates...</source>
        <translation>Güncellemeler kontrol ediliyor...</translation>
    </message>
    <message>
        <source>Printing the test card...</source>
        <translation>Test kartı yazdırılıyor...</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionInfo</name>
    <message>
        <source>Check for updates</source>
        <translation>Güncellemeleri kontrol et</translation>
    </message>
    <message>
        <source>Computer name</source>
        <translation>Bilgisayar adı</translation>
    </message>
    <message>
        <source>Copyrights &amp; Licenses</source>
        <translation>Telif hakları ve lisanslar</translation>
    </message>
    <message>
        <source>LCD firmware version</source>
        <translation>LCD ürün yazılımı sürümü</translation>
    </message>
    <message>
        <source>LCD graphics resources</source>
        <translation>LCD grafik kaynakları</translation>
    </message>
    <message>
        <source>Lamination module 1 firmware</source>
        <translation>Laminasyon modülü 1 ürün yazılımı</translation>
    </message>
    <message>
        <source>Lamination module 2 firmware</source>
        <translation>Laminasyon modülü 2 ürün yazılımı</translation>
    </message>
    <message>
        <source>Nuvara Velora Suite 2</source>
        <translation>Nuvara Velora Suite 2</translation>
    </message>
    <message>
        <source>Operating system</source>
        <translation>İşletim sistemi</translation>
    </message>
    <message>
        <source>Printer firmware version</source>
        <translation>Yazıcı ürün yazılımı sürümü</translation>
    </message>
    <message>
        <source>Scanner firmware</source>
        <translation>Tarayıcı ürün yazılımı</translation>
    </message>
    <message>
        <source>Start the update wizard</source>
        <translation>Güncelleme sihirbazını başlat</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Sürüm %1</translation>
    </message>
</context>
<context>
    <name>NuvaraContactWidget</name>
    <message>
        <source>Website</source>
        <translation>Web sitesi</translation>
    </message>
    <message>
        <source>Website support</source>
        <translation>Destek web sitesi</translation>
    </message>
</context>
<context>
    <name>ParamsWidget</name>
    <message>
        <source>Restore default settings</source>
        <translation>Varsayılan ayarları geri yükle</translation>
    </message>
    <message>
        <source>The parameter file could not be written.</source>
        <translation>Parametre dosyası yazılamadı.</translation>
    </message>
</context>
<context>
    <name>PreparePrinterWiFi</name>
    <message>
        <source>Do not disconnect the USB or power cable from the printer during the operation.</source>
        <translation>İşlem sırasında USB veya güç kablosunu yazıcıdan çıkarmayın.</translation>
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
        <translation>Ürün yazılımı sürümü: %1</translation>
    </message>
    <message>
        <source>Installed options</source>
        <translation>Yüklü seçenekler</translation>
    </message>
    <message>
        <source>Interface: %1</source>
        <translation>Arayüz: %1</translation>
    </message>
    <message>
        <source>Printer informations</source>
        <translation>Yazıcı bilgileri</translation>
    </message>
    <message>
        <source>Serial number: %1</source>
        <translation>Seri numarası: %1</translation>
    </message>
    <message>
        <source>Total cards printed: %1</source>
        <translation>Basılan toplam kart: %1</translation>
    </message>
</context>
<context>
    <name>PrinterProductInfoWidget</name>
    <message>
        <source>Contact encoding station</source>
        <translation>Temaslı kodlama istasyonu</translation>
    </message>
    <message>
        <source>Contactless encoding station</source>
        <translation>Temassız kodlama istasyonu</translation>
    </message>
    <message>
        <source>Dual side activation module (flip)</source>
        <translation>Çift taraflı baskı modülü (kart çevirici)</translation>
    </message>
    <message>
        <source>Magnetic encoding station</source>
        <translation>Manyetik kodlama istasyonu</translation>
    </message>
    <message>
        <source>Printer ID card</source>
        <translation>Yazıcı kimlik bilgileri</translation>
    </message>
    <message>
        <source>Printer Serial Number (S/N)</source>
        <translation>Yazıcı seri numarası (S/N)</translation>
    </message>
    <message>
        <source>Printer name</source>
        <translation>Yazıcı adı</translation>
    </message>
    <message>
        <source>Printer zone</source>
        <translation>Yazıcı bölgesi</translation>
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
        <translation>Yazıcı izlenmiyor</translation>
    </message>
    <message>
        <source>Printer supervised</source>
        <translation>Yazıcı izleniyor</translation>
    </message>
    <message>
        <source>Printer supervision</source>
        <translation>Yazıcı izleme</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Çalışıyor</translation>
    </message>
    <message>
        <source>Start service</source>
        <translation>Hizmeti başlat</translation>
    </message>
    <message>
        <source>Start supervision</source>
        <translation>İzlemeyi başlat</translation>
    </message>
    <message>
        <source>Stop service</source>
        <translation>Hizmeti durdur</translation>
    </message>
    <message>
        <source>Stop supervision</source>
        <translation>İzlemeyi durdur</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Durduruldu</translation>
    </message>
    <message>
        <source>Supervision service</source>
        <translation>İzleme hizmeti</translation>
    </message>
</context>
<context>
    <name>RibbonProductInfo</name>
    <message>
        <source>Color ribbon</source>
        <translation>Renkli şerit</translation>
    </message>
    <message>
        <source>Monochrome ribbon</source>
        <translation>Tek renk şerit</translation>
    </message>
</context>
<context>
    <name>SettingsCentralWidget</name>
    <message>
        <source>Display advanced settings</source>
        <translation>Gelişmiş ayarları göster</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Kodlama</translation>
    </message>
</context>
<context>
    <name>TitleWidget</name>
    <message>
        <source>User preferences</source>
        <translation>Kullanıcı Tercihleri</translation>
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
        <translation>Bildirimleri etkinleştir</translation>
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
        <translation>Yardım (F1)</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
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
        <translation>Geri yükle</translation>
    </message>
    <message>
        <source>Restore default settings?</source>
        <translation>Varsayılan ayarlar geri yüklensin mi?</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Ribbon information</source>
        <translation>Şerit bilgileri</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionInfo</name>
    <message>
        <source>Software versions</source>
        <translation>Yazılım sürümleri</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>Available software/firmware new version(s)</source>
        <translation>Yeni yazılım/ürün yazılımı sürümleri mevcut</translation>
    </message>
    <message>
        <source>Discover update details and enjoy this full automatic update process by pressing "Update" button below</source>
        <translation>Aşağıdaki "Güncelle" düğmesine basarak güncelleme ayrıntılarını görün ve tam otomatik güncelleme işleminden yararlanın</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>Yazılım güncellemeleri</translation>
    </message>
</context>
<context>
    <name>DocumentationWidget</name>
    <message>
        <source>Documentation</source>
        <translation>Belgeler</translation>
    </message>
</context>
<context>
    <name>VideosWidget</name>
    <message>
        <source>How-To videos</source>
        <translation>Nasıl yapılır videoları</translation>
    </message>
</context>
<context>
    <name>LaminatorCleaning</name>
    <message>
        <source>Laminator cleaning</source>
        <translation>Laminasyon modülü temizliği</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Film information</source>
        <translation>Film bilgileri</translation>
    </message>
</context>
<context>
    <name>LaminatinonProductInfo</name>
    <message>
        <source>Lamination film information</source>
        <translation>Laminasyon filmi bilgileri</translation>
    </message>
</context>
<context>
    <name>NetworkInfoWidget</name>
    <message>
        <source>Hostname</source>
        <translation>Ana bilgisayar adı</translation>
    </message>
</context>
<context>
    <name>IpSettings</name>
    <message>
        <source>Multicast</source>
        <translation>Çoklu yayın</translation>
    </message>
</context>
<context>
    <name>UVOptions</name>
    <message>
        <source>Globe</source>
        <translation>Dünya</translation>
    </message>
    <message>
        <source>Security 1</source>
        <translation>Güvenlik 1</translation>
    </message>
    <message>
        <source>Security 2</source>
        <translation>Güvenlik 2</translation>
    </message>
    <message>
        <source>Government</source>
        <translation>Kamu</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Eğitim</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Sağlık</translation>
    </message>
</context>
<context>
    <name>ColorPresets</name>
    <message>
        <source>Standard</source>
        <translation>Standart</translation>
    </message>
    <message>
        <source>Intense colors</source>
        <translation>Yoğun renkler</translation>
    </message>
    <message>
        <source>Color harmony</source>
        <translation>Renk uyumu</translation>
    </message>
    <message>
        <source>Solid colors</source>
        <translation>Düz renkler</translation>
    </message>
    <message>
        <source>Grey shades</source>
        <translation>Gri tonları</translation>
    </message>
    <message>
        <source>ID picture</source>
        <translation>Vesikalık fotoğraf</translation>
    </message>
    <message>
        <source>ID picture (Adobe)</source>
        <translation>Vesikalık fotoğraf (Adobe)</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionInfo</name>
    <message>
        <source>%1 (build %2) - %3</source>
        <translation>%1 (derleme %2) - %3</translation>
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
        <translation>LCD grafik kaynakları</translation>
    </message>
    <message>
        <source>Laminator 1</source>
        <translation>Laminasyon modülü 1</translation>
    </message>
    <message>
        <source>Laminator 2</source>
        <translation>Laminasyon modülü 2</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Tarayıcı</translation>
    </message>
</context>
</TS>
