<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>AutomaticUpdateDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Yazılım güncellemeleri</translation>
    </message>
    <message>
        <source>Available update(s) for following component(s):</source>
        <translation>Aşağıdaki bileşenler için güncellemeler var:</translation>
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
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>CommonTranslate</name>
    <message>
        <source>GEN_Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>GEN_Discover</source>
        <translation>Şimdi keşfedin</translation>
    </message>
    <message>
        <source>GEN_Postpone</source>
        <translation>Daha sonra hatırlat</translation>
    </message>
    <message>
        <source>GEN_Ignore</source>
        <translation>Yoksay</translation>
    </message>
    <message>
        <source>GEN_Exit</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>PopUp</name>
    <message>
        <source>Retry</source>
        <translation>Yeniden dene</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
</context>
<context>
    <name>PopUpManager</name>
    <message>
        <source>hour(s)</source>
        <translation>saat</translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>dakika</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Şimdi</translation>
    </message>
    <message>
        <source>%n %2 ago</source>
        <translation>%n %2 önce</translation>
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
        <translation>%1 uygulamasını aç</translation>
    </message>
    <message>
        <source>Network installation wizard</source>
        <translation>Ağ kurulum sihirbazı</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>This action will make quick access to the "%1" application unavailable until the next reopening of the application.</source>
        <translation>Bu işlem, uygulama yeniden açılana kadar "%1" uygulamasına hızlı erişimi kullanılamaz hale getirecek.</translation>
    </message>
    <message>
        <source>Are you sure you want to close and exit the application?</source>
        <translation>Uygulamayı kapatıp çıkmak istediğinizden emin misiniz?</translation>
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
    <name>TutoManager</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_Popup_DiscoverTitle</source>
        <translation>Yeni özellik kullanılabilir!</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_Popup_DiscoverLbl</source>
        <translation>Renk sonucunu iyileştiren yeni seçenekler artık kullanılabilir.&lt;br&gt;Bunları keşfedin ve hemen kullanmaya başlayın!</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverTitle</source>
        <translation>Kart yazıcınız hazır</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverSubtitle</source>
        <translation>Tüm olanaklarını keşfedin!</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverLbl%1</source>
        <translation>Bu eğitimde yazıcı sürücüsü arayüzünü keşfedin ve %1 yazıcınızın başlıca özelliklerini kolayca nasıl kullanacağınızı öğrenin.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Şimdi</translation>
    </message>
</context>
<context>
    <name>TutoPopUp</name>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverTitle</source>
        <translation>Kart yazıcınız hazır</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverSubtitle</source>
        <translation>Tüm olanaklarını keşfedin!</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverLbl%1</source>
        <translation>Bu eğitimde yazıcı sürücüsü arayüzünü keşfedin ve %1 yazıcınızın başlıca özelliklerini kolayca nasıl kullanacağınızı öğrenin.</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>Software updates</source>
        <translation>Yazılım güncellemeleri</translation>
    </message>
    <message>
        <source>Available software/firmware new version(s)</source>
        <translation>Yeni yazılım/ürün yazılımı sürümleri mevcut</translation>
    </message>
    <message>
        <source>Discover update details and enjoy this full automatic update process by pressing "Update" button below</source>
        <translation>Aşağıdaki "Güncelle" düğmesine basarak güncelleme ayrıntılarını görün ve tam otomatik güncelleme işleminden yararlanın</translation>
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
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>Please do not disconnect your printer(s) during update process!</source>
        <translation>Güncelleme sırasında lütfen yazıcının bağlantısını kesmeyin!</translation>
    </message>
    <message>
        <source>Laminator 1</source>
        <translation>Laminasyon modülü 1</translation>
    </message>
    <message>
        <source>Laminator 2</source>
        <translation>Laminasyon modülü 2</translation>
    </message>
</context>
<context>
    <name>InstallStatusDialogWidget</name>
    <message>
        <source>Error(s) occured during update process:</source>
        <translation>Yazılım güncelleme işlemi sırasında hatalar oluştu:</translation>
    </message>
    <message>
        <source>Following components were successfully updated:</source>
        <translation>Aşağıdaki bileşenler başarıyla yüklendi:</translation>
    </message>
</context>
<context>
    <name>PrinterUpdateDetails</name>
    <message>
        <source>LCD graphics firmware:</source>
        <translation>LCD grafik kaynakları ürün yazılımı:</translation>
    </message>
    <message>
        <source>Laminator 1 firmware:</source>
        <translation>Laminasyon modülü 1 ürün yazılımı:</translation>
    </message>
    <message>
        <source>Laminator 2 firmware:</source>
        <translation>Laminasyon modülü 2 ürün yazılımı:</translation>
    </message>
</context>
<context>
    <name>Globals</name>
    <message>
        <source>Ready</source>
        <translation>Hazır</translation>
    </message>
    <message>
        <source>Cover open</source>
        <translation>Kapak açık</translation>
    </message>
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
        <translation>Şerit bitmek üzere. Lütfen yenisini temin edin.</translation>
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
        <translation>Şerit bitti, lütfen yeni bir şerit takın.</translation>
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
        <translation>Şerit bitmek üzere. Lütfen yenisini temin edin.
Orijinal Holma şeritleri kullanmanın neden önemli olduğunu %1buradan&lt;/a&gt; öğrenin.</translation>
    </message>
    <message>
        <source>HLMS2_Notifier_RibbonCompleted_Text%1</source>
        <translation>Şerit bitti, lütfen yeni bir şerit takın.
Orijinal Holma şeritleri kullanmanın neden önemli olduğunu %1buradan&lt;/a&gt; öğrenin.</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>%1 firmware version %2 (%3) downloading...</source>
        <translation>%1 ürün yazılımı sürüm %2 (%3) indiriliyor...</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Yazıcı</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>Yazılım güncellemeleri</translation>
    </message>
</context>
<context>
    <name>InstallStatusDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Yazılım güncellemeleri</translation>
    </message>
</context>
<context>
    <name>PrinterUpdateDetails</name>
    <message>
        <source>Details</source>
        <translation>Ayrıntılar</translation>
    </message>
    <message>
        <source>LCD firmware:</source>
        <translation>LCD ürün yazılımı:</translation>
    </message>
    <message>
        <source>Printer firmware:</source>
        <translation>Yazıcı ürün yazılımı:</translation>
    </message>
    <message>
        <source>Scanner firmware:</source>
        <translation>Tarayıcı ürün yazılımı:</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>%1 version %2 downloading...</source>
        <translation>%1 sürüm %2 indiriliyor...</translation>
    </message>
    <message>
        <source>%1 version %2 installing...</source>
        <translation>%1 sürüm %2 yükleniyor...</translation>
    </message>
    <message>
        <source>%1 firmware version %2 (%3) installing...</source>
        <translation>%1 ürün yazılımı sürüm %2 (%3) yükleniyor...</translation>
    </message>
    <message>
        <source>LCD</source>
        <translation>LCD</translation>
    </message>
    <message>
        <source>LCD resources</source>
        <translation>LCD grafik kaynakları</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Tarayıcı</translation>
    </message>
</context>
</TS>
