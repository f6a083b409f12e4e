<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AutomaticUpdateDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Aktualizacje oprogramowania</translation>
    </message>
    <message>
        <source>Available update(s) for following component(s):</source>
        <translation>Dostępne aktualizacje następujących składników:</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Zainstaluj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>Zobacz teraz</translation>
    </message>
    <message>
        <source>GEN_Postpone</source>
        <translation>Przypomnij później</translation>
    </message>
    <message>
        <source>GEN_Ignore</source>
        <translation>Ignoruj</translation>
    </message>
    <message>
        <source>GEN_Exit</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>PopUp</name>
    <message>
        <source>Retry</source>
        <translation>Ponów próbę</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
</context>
<context>
    <name>PopUpManager</name>
    <message>
        <source>hour(s)</source>
        <translation>godz.</translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Teraz</translation>
    </message>
    <message>
        <source>%n %2 ago</source>
        <translation>%n %2 temu</translation>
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
        <translation>Otwórz %1</translation>
    </message>
    <message>
        <source>Network installation wizard</source>
        <translation>Kreator instalacji sieciowej</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Wyjdź</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>This action will make quick access to the "%1" application unavailable until the next reopening of the application.</source>
        <translation>Ta czynność spowoduje, że szybki dostęp do aplikacji „%1” będzie niedostępny do czasu jej ponownego otwarcia.</translation>
    </message>
    <message>
        <source>Are you sure you want to close and exit the application?</source>
        <translation>Czy na pewno zamknąć aplikację i zakończyć jej działanie?</translation>
    </message>
</context>
<context>
    <name>SystemUpToDateDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Aktualizacje oprogramowania</translation>
    </message>
    <message>
        <source>Your system is up-to-date.</source>
        <translation>System jest aktualny.</translation>
    </message>
</context>
<context>
    <name>TutoManager</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_Popup_DiscoverTitle</source>
        <translation>Dostępna nowa funkcja!</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_Popup_DiscoverLbl</source>
        <translation>Dostępne są nowe opcje poprawiające odwzorowanie kolorów.&lt;br&gt;Warto je poznać i zacząć z nich korzystać już dziś!</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverTitle</source>
        <translation>Drukarka kart jest gotowa</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverSubtitle</source>
        <translation>Warto poznać wszystkie jej możliwości!</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverLbl%1</source>
        <translation>Ten samouczek przedstawia interfejs sterownika drukarki i pokazuje, jak łatwo korzystać z głównych funkcji drukarki %1.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Teraz</translation>
    </message>
</context>
<context>
    <name>TutoPopUp</name>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverTitle</source>
        <translation>Drukarka kart jest gotowa</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverSubtitle</source>
        <translation>Warto poznać wszystkie jej możliwości!</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverLbl%1</source>
        <translation>Ten samouczek przedstawia interfejs sterownika drukarki i pokazuje, jak łatwo korzystać z głównych funkcji drukarki %1.</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>Software updates</source>
        <translation>Aktualizacje oprogramowania</translation>
    </message>
    <message>
        <source>Available software/firmware new version(s)</source>
        <translation>Dostępne nowe wersje oprogramowania / oprogramowania sprzętowego</translation>
    </message>
    <message>
        <source>Discover update details and enjoy this full automatic update process by pressing "Update" button below</source>
        <translation>Aby wyświetlić szczegóły aktualizacji i przeprowadzić w pełni automatyczną aktualizację, proszę nacisnąć poniższy przycisk „Aktualizuj”</translation>
    </message>
</context>
<context>
    <name>UpdatePopUp</name>
    <message>
        <source>Later</source>
        <translation>Później</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>Please do not disconnect your printer(s) during update process!</source>
        <translation>Proszę nie odłączać drukarki podczas aktualizacji!</translation>
    </message>
    <message>
        <source>Laminator 1</source>
        <translation>Moduł laminujący 1</translation>
    </message>
    <message>
        <source>Laminator 2</source>
        <translation>Moduł laminujący 2</translation>
    </message>
</context>
<context>
    <name>InstallStatusDialogWidget</name>
    <message>
        <source>Error(s) occured during update process:</source>
        <translation>Podczas aktualizacji oprogramowania wystąpiły błędy:</translation>
    </message>
    <message>
        <source>Following components were successfully updated:</source>
        <translation>Następujące składniki zostały pomyślnie zainstalowane:</translation>
    </message>
</context>
<context>
    <name>PrinterUpdateDetails</name>
    <message>
        <source>LCD graphics firmware:</source>
        <translation>Oprogramowanie sprzętowe – zasoby graficzne LCD:</translation>
    </message>
    <message>
        <source>Laminator 1 firmware:</source>
        <translation>Oprogramowanie sprzętowe modułu laminującego 1:</translation>
    </message>
    <message>
        <source>Laminator 2 firmware:</source>
        <translation>Oprogramowanie sprzętowe modułu laminującego 2:</translation>
    </message>
</context>
<context>
    <name>Globals</name>
    <message>
        <source>Ready</source>
        <translation>Gotowa</translation>
    </message>
    <message>
        <source>Cover open</source>
        <translation>Otwarta pokrywa</translation>
    </message>
    <message>
        <source>Printer offline</source>
        <translation>Drukarka w trybie offline</translation>
    </message>
    <message>
        <source>Check your printer connections (USB, Ethernet and power cables).</source>
        <translation>Proszę sprawdzić połączenia drukarki (kable USB, Ethernet i zasilania).</translation>
    </message>
    <message>
        <source>Device management initialization not complete</source>
        <translation>Inicjowanie zarządzania urządzeniem nie zostało zakończone</translation>
    </message>
    <message>
        <source>Please wait or click on "Cancel".</source>
        <translation>Proszę czekać lub kliknąć „Anuluj”.</translation>
    </message>
    <message>
        <source>Status disabled - Printer online</source>
        <translation>Monitorowanie stanu wyłączone – drukarka w trybie online</translation>
    </message>
    <message>
        <source>Not supervised by %1</source>
        <translation>Drukarka nienadzorowana przez %1</translation>
    </message>
    <message>
        <source>Printer busy</source>
        <translation>Drukarka zajęta</translation>
    </message>
    <message>
        <source>You cannot print while the printer is busy. Please wait or click on "Cancel".</source>
        <translation>Nie można drukować, gdy drukarka jest zajęta. Proszę czekać lub kliknąć „Anuluj”.</translation>
    </message>
    <message>
        <source>System failure</source>
        <translation>Problem z komunikacją z drukarką</translation>
    </message>
    <message>
        <source>Lamination module cleaning in progress</source>
        <translation>Trwa czyszczenie modułu laminującego</translation>
    </message>
    <message>
        <source>Adjusting lamination module temperature</source>
        <translation>Regulacja temperatury modułu laminującego</translation>
    </message>
    <message>
        <source>Lamination module temperature adjustment in progress. Please wait.</source>
        <translation>Trwa regulacja temperatury modułu laminującego. Proszę czekać.</translation>
    </message>
    <message>
        <source>Lamination module firmware update in progress</source>
        <translation>Trwa aktualizacja oprogramowania sprzętowego modułu laminującego</translation>
    </message>
    <message>
        <source>Lamination module film close to the end</source>
        <translation>Folia modułu laminującego na wyczerpaniu</translation>
    </message>
    <message>
        <source>Lamination module film close to the end. Please arrange for replacement.</source>
        <translation>Folia modułu laminującego na wyczerpaniu. Proszę przygotować wymianę.</translation>
    </message>
    <message>
        <source>Lamination module film not recognized</source>
        <translation>Nie rozpoznano folii modułu laminującego</translation>
    </message>
    <message>
        <source>Lamination module film not recognised. Please contact your reseller.</source>
        <translation>Nie rozpoznano folii modułu laminującego. Proszę skontaktować się ze sprzedawcą.</translation>
    </message>
    <message>
        <source>Lamination in progress</source>
        <translation>Trwa laminowanie</translation>
    </message>
    <message>
        <source>Lamination module door open</source>
        <translation>Otwarte drzwiczki modułu laminującego</translation>
    </message>
    <message>
        <source>Lamination module door open. Please close the lamination module door.</source>
        <translation>Otwarte drzwiczki modułu laminującego. Proszę zamknąć drzwiczki modułu laminującego.</translation>
    </message>
    <message>
        <source>Lamination module output jammed</source>
        <translation>Zablokowane wyjście modułu laminującego</translation>
    </message>
    <message>
        <source>The lamination output is jammed. Please remove cards and retry.</source>
        <translation>Wyjście modułu laminującego jest zablokowane. Proszę wyjąć karty i ponowić próbę.</translation>
    </message>
    <message>
        <source>Lamination module film completed</source>
        <translation>Folia modułu laminującego zużyta</translation>
    </message>
    <message>
        <source>Lamination module film completed. Please replace the film.</source>
        <translation>Folia modułu laminującego zużyta. Proszę wymienić folię.</translation>
    </message>
    <message>
        <source>Film incompatible with lamination module</source>
        <translation>Folia niezgodna z modułem laminującym</translation>
    </message>
    <message>
        <source>Film not compatible with lamination module. Please contact your reseller.</source>
        <translation>Folia niezgodna z modułem laminującym. Proszę skontaktować się ze sprzedawcą.</translation>
    </message>
    <message>
        <source>No film in lamination module</source>
        <translation>Brak folii w module laminującym</translation>
    </message>
    <message>
        <source>No film in lamination module. Please insert a lamination film.</source>
        <translation>Brak folii w module laminującym. Proszę włożyć folię laminacyjną.</translation>
    </message>
    <message>
        <source>Lamination module door open during lamination</source>
        <translation>Otwarcie drzwiczek modułu laminującego podczas laminowania</translation>
    </message>
    <message>
        <source>The lamination module door was opened during the lamination process. Please close it and retry.</source>
        <translation>Drzwiczki modułu laminującego zostały otwarte podczas laminowania. Proszę je zamknąć i ponowić próbę.</translation>
    </message>
    <message>
        <source>Lamination module mechanical error</source>
        <translation>Błąd mechaniczny modułu laminującego</translation>
    </message>
    <message>
        <source>A mechanical error has occurred in the lamination module.</source>
        <translation>W module laminującym wystąpił błąd mechaniczny.</translation>
    </message>
    <message>
        <source>Lamination module temperature error</source>
        <translation>Błąd temperatury modułu laminującego</translation>
    </message>
    <message>
        <source>The lamination module has encountered a temperature error.</source>
        <translation>Podczas regulacji temperatury modułu laminującego wystąpił błąd. Proszę zaczekać na ustabilizowanie się temperatury. Jeśli problem nie ustąpi, proszę skontaktować się ze sprzedawcą.</translation>
    </message>
    <message>
        <source>Lamination module film problem</source>
        <translation>Problem z folią modułu laminującego</translation>
    </message>
    <message>
        <source>Lamination module film problem. The film is cut or stuck to the card.</source>
        <translation>Problem z folią modułu laminującego. Folia jest przecięta lub przykleiła się do karty.</translation>
    </message>
    <message>
        <source>Incompatible parameter</source>
        <translation>Niezgodny parametr</translation>
    </message>
    <message>
        <source>This resolution parameter is not compatible with this printer and/or ribbon.</source>
        <translation>Ten parametr rozdzielczości jest niezgodny z tą drukarką i/lub taśmą.</translation>
    </message>
    <message>
        <source>Single-sided printer</source>
        <translation>Drukarka jednostronna</translation>
    </message>
    <message>
        <source>Your single-sided printer cannot print your dual-sided design.</source>
        <translation>Drukarka jednostronna nie może wydrukować projektu dwustronnego.</translation>
    </message>
    <message>
        <source>Magnetic encoding option not installed</source>
        <translation>Opcja kodowania magnetycznego nie jest zainstalowana</translation>
    </message>
    <message>
        <source>To continue printing without magnetic encoding, click on "Retry".</source>
        <translation>Aby kontynuować drukowanie bez kodowania magnetycznego, proszę kliknąć „Ponów próbę”.</translation>
    </message>
    <message>
        <source>Regular cleaning required</source>
        <translation>Wymagane czyszczenie okresowe</translation>
    </message>
    <message>
        <source>Printer cleaning required.</source>
        <translation>Wymagane czyszczenie drukarki.</translation>
    </message>
    <message>
        <source>Regular cleaning mandatory</source>
        <translation>Obowiązkowe czyszczenie okresowe</translation>
    </message>
    <message>
        <source>Click on "Cancel" and proceed with cleaning immediately. If you wish to continue anyway, this will void the print head warranty.</source>
        <translation>Proszę kliknąć „Anuluj” i natychmiast przeprowadzić czyszczenie. Kontynuowanie mimo to spowoduje utratę gwarancji na głowicę drukującą.</translation>
    </message>
    <message>
        <source>Advanced cleaning required</source>
        <translation>Wymagane czyszczenie zaawansowane</translation>
    </message>
    <message>
        <source>Printer advanced cleaning is required.</source>
        <translation>Wymagane jest zaawansowane czyszczenie drukarki.</translation>
    </message>
    <message>
        <source>Regular cleaning mandatory - No card issuance allowed by the system</source>
        <translation>Obowiązkowe czyszczenie okresowe – system blokuje wydawanie kart</translation>
    </message>
    <message>
        <source>Click on "Cancel" and proceed with cleaning immediately.</source>
        <translation>Proszę kliknąć „Anuluj” i natychmiast przeprowadzić czyszczenie.</translation>
    </message>
    <message>
        <source>Cleaning in progress</source>
        <translation>Trwa czyszczenie</translation>
    </message>
    <message>
        <source>Retransfert film close to the end</source>
        <translation>Folia retransferowa na wyczerpaniu</translation>
    </message>
    <message>
        <source>Retransfert film close to the end. Please arrange for replacement.</source>
        <translation>Folia retransferowa na wyczerpaniu. Proszę przygotować wymianę.</translation>
    </message>
    <message>
        <source>Retransfert film not identified</source>
        <translation>Nie zidentyfikowano folii retransferowej</translation>
    </message>
    <message>
        <source>Retransfer film identification impossible. Please contact your reseller.</source>
        <translation>Nie można zidentyfikować folii retransferowej. Proszę skontaktować się ze sprzedawcą.</translation>
    </message>
    <message>
        <source>Encoding in progress</source>
        <translation>Trwa kodowanie</translation>
    </message>
    <message>
        <source>Card feeder almost empty</source>
        <translation>Podajnik kart prawie pusty</translation>
    </message>
    <message>
        <source>The card feeder is almost empty, please refill.</source>
        <translation>Podajnik kart jest prawie pusty, proszę uzupełnić karty.</translation>
    </message>
    <message>
        <source>Printing in progress</source>
        <translation>Trwa drukowanie</translation>
    </message>
    <message>
        <source>Preheating of the printer</source>
        <translation>Nagrzewanie drukarki</translation>
    </message>
    <message>
        <source>Printer temperature adjustment in progress. Please wait.</source>
        <translation>Trwa regulacja temperatury drukarki. Proszę czekać.</translation>
    </message>
    <message>
        <source>Ribbon close to the end</source>
        <translation>Taśma na wyczerpaniu</translation>
    </message>
    <message>
        <source>QVL2_Notifier_RibbonCloseEnd_Text</source>
        <translation>Taśma na wyczerpaniu. Proszę przygotować wymianę.</translation>
    </message>
    <message>
        <source>Printer in Standby mode</source>
        <translation>Drukarka w trybie gotowości</translation>
    </message>
    <message>
        <source>Printer in sleep mode</source>
        <translation>Drukarka w trybie uśpienia</translation>
    </message>
    <message>
        <source>Press printer's push button.</source>
        <translation>Proszę nacisnąć przycisk na drukarce.</translation>
    </message>
    <message>
        <source>Ribbon not recognized</source>
        <translation>Nie rozpoznano taśmy</translation>
    </message>
    <message>
        <source>Your ribbon was not recognised. A manual setting of the ribbon is necessary.</source>
        <translation>Taśma nie została rozpoznana. Konieczne jest ręczne ustawienie taśmy.</translation>
    </message>
    <message>
        <source>Ribbon identification impossible. Please contact your reseller.</source>
        <translation>Nie można zidentyfikować taśmy. Proszę skontaktować się ze sprzedawcą.</translation>
    </message>
    <message>
        <source>Firmware update in progress</source>
        <translation>Trwa aktualizacja oprogramowania sprzętowego</translation>
    </message>
    <message>
        <source>Ribbon not valid</source>
        <translation>Nieprawidłowa taśma</translation>
    </message>
    <message>
        <source>Ribbon not compatible with your printer. Less than 50 printouts remaining. Please contact your reseller.</source>
        <translation>Taśma niezgodna z drukarką. Pozostało mniej niż 50 wydruków. Proszę skontaktować się ze sprzedawcą.</translation>
    </message>
    <message>
        <source>Retransfert film not valid</source>
        <translation>Nieprawidłowa folia retransferowa</translation>
    </message>
    <message>
        <source>Compatibility problem between retransfert film and printer. Please contact your reseller.</source>
        <translation>Problem ze zgodnością folii retransferowej z drukarką. Proszę skontaktować się ze sprzedawcą.</translation>
    </message>
    <message>
        <source>Compatibility problem between retransfert film and printer. Less than 50 printouts remaining. Please contact your reseller.</source>
        <translation>Problem ze zgodnością folii retransferowej z drukarką. Pozostało mniej niż 50 wydruków. Proszę skontaktować się ze sprzedawcą.</translation>
    </message>
    <message>
        <source>Ribbon not compatible with your printer. Please contact your reseller.</source>
        <translation>Taśma niezgodna z drukarką. Proszę skontaktować się ze sprzedawcą.</translation>
    </message>
    <message>
        <source>Waiting for card removing</source>
        <translation>Oczekiwanie na wyjęcie karty</translation>
    </message>
    <message>
        <source>Please remove the card manually.</source>
        <translation>Proszę wyjąć kartę ręcznie.</translation>
    </message>
    <message>
        <source>Retransfert film end</source>
        <translation>Koniec folii retransferowej</translation>
    </message>
    <message>
        <source>Retransfert film, please replace by a new one.</source>
        <translation>Folia retransferowa zużyta, proszę wymienić ją na nową.</translation>
    </message>
    <message>
        <source>Retransfert film incompatible with this printer model</source>
        <translation>Folia retransferowa niezgodna z tym modelem drukarki</translation>
    </message>
    <message>
        <source>The retransfert film inserted cannot work with this printer model.</source>
        <translation>Włożona folia retransferowa nie może działać z tym modelem drukarki.</translation>
    </message>
    <message>
        <source>Cooling in progress</source>
        <translation>Trwa chłodzenie</translation>
    </message>
    <message>
        <source>Printer cooling in progress.</source>
        <translation>Trwa chłodzenie drukarki.</translation>
    </message>
    <message>
        <source>Close your printer cover.</source>
        <translation>Proszę zamknąć pokrywę drukarki.</translation>
    </message>
    <message>
        <source>Feeder empty</source>
        <translation>Pusty podajnik</translation>
    </message>
    <message>
        <source>Please insert cards into the feeder.</source>
        <translation>Proszę włożyć karty do podajnika.</translation>
    </message>
    <message>
        <source>Output hopper Full</source>
        <translation>Pełny odbiornik</translation>
    </message>
    <message>
        <source>Please remove all the printed cards from the output hopper to resume printing.</source>
        <translation>Aby wznowić drukowanie, proszę wyjąć wszystkie wydrukowane karty z odbiornika.</translation>
    </message>
    <message>
        <source>No retransfert film</source>
        <translation>Brak folii retransferowej</translation>
    </message>
    <message>
        <source>Replace the retransfert film.</source>
        <translation>Proszę wymienić folię retransferową.</translation>
    </message>
    <message>
        <source>No ribbon</source>
        <translation>Brak taśmy</translation>
    </message>
    <message>
        <source>Replace the ribbon of your printer.</source>
        <translation>Proszę wymienić taśmę w drukarce.</translation>
    </message>
    <message>
        <source>Power supply</source>
        <translation>Zasilacz</translation>
    </message>
    <message>
        <source>Please use the power supply that has been delivered with the printer in order to not damage the printer and  print quality (24 V voltage).</source>
        <translation>Aby nie uszkodzić drukarki i nie pogorszyć jakości druku, proszę używać zasilacza dostarczonego z drukarką (napięcie 24 V).</translation>
    </message>
    <message>
        <source>Communication locked</source>
        <translation>Komunikacja zablokowana</translation>
    </message>
    <message>
        <source>Printer communication locked.
Please contact your reseller.</source>
        <translation>Komunikacja z drukarką zablokowana.
Proszę skontaktować się ze sprzedawcą.</translation>
    </message>
    <message>
        <source>Reject box cover open</source>
        <translation>Otwarta pokrywa pojemnika na odrzucone karty</translation>
    </message>
    <message>
        <source>Close your printer reject box cover.</source>
        <translation>Proszę zamknąć pokrywę pojemnika na odrzucone karty.</translation>
    </message>
    <message>
        <source>Reject Box full</source>
        <translation>Pełny pojemnik na odrzucone karty</translation>
    </message>
    <message>
        <source>Please remove all the cards from the reject hopper to resume printing.</source>
        <translation>Aby wznowić drukowanie, proszę wyjąć wszystkie karty z pojemnika na odrzucone karty.</translation>
    </message>
    <message>
        <source>Ribbon detected not compatible with Rewrite printing</source>
        <translation>Wykryto taśmę niezgodną z drukiem Rewrite</translation>
    </message>
    <message>
        <source>There is a ribbon in the printer that is not compatible with Rewrite printing. Please remove the ribbon from the printer and retry.</source>
        <translation>W drukarce znajduje się taśma niezgodna z drukiem Rewrite. Proszę wyjąć taśmę z drukarki i ponowić próbę.</translation>
    </message>
    <message>
        <source>Ribbon completed</source>
        <translation>Taśma zużyta</translation>
    </message>
    <message>
        <source>QVL2_Notifier_RibbonCompleted_Text</source>
        <translation>Taśma zużyta, proszę włożyć nową taśmę.</translation>
    </message>
    <message>
        <source>Ribbon incompatible with this printer model</source>
        <translation>Taśma niezgodna z tym modelem drukarki</translation>
    </message>
    <message>
        <source>The ribbon inserted cannot work with this printer model.</source>
        <translation>Włożona taśma nie może działać z tym modelem drukarki.</translation>
    </message>
    <message>
        <source>Waiting for a card insertion</source>
        <translation>Oczekiwanie na włożenie karty</translation>
    </message>
    <message>
        <source>Please insert at least one card manually in the manual feeder or in the printer feeder.</source>
        <translation>Proszę ręcznie włożyć co najmniej jedną kartę do podajnika ręcznego lub do podajnika drukarki.</translation>
    </message>
    <message>
        <source>Retransfert film installed is incompatible with settings</source>
        <translation>Zainstalowana folia retransferowa jest niezgodna z ustawieniami</translation>
    </message>
    <message>
        <source>The retransfer film installed does not correspond to the manually defined settings. Printing cannot take place.</source>
        <translation>Zainstalowana folia retransferowa nie odpowiada ustawieniom zdefiniowanym ręcznie. Drukowanie nie jest możliwe.</translation>
    </message>
    <message>
        <source>Ribbon installed is incompatible with settings</source>
        <translation>Zainstalowana taśma jest niezgodna z ustawieniami</translation>
    </message>
    <message>
        <source>The inserted ribbon does not match to the settings defined manually. Printing cannot be perfomed.</source>
        <translation>Włożona taśma nie odpowiada ustawieniom zdefiniowanym ręcznie. Drukowanie nie jest możliwe.</translation>
    </message>
    <message>
        <source>Magnetic encoding error</source>
        <translation>Błąd kodowania magnetycznego</translation>
    </message>
    <message>
        <source>Magnetic encoding failed on this card, please check the cards position in the feeder.</source>
        <translation>Kodowanie magnetyczne tej karty nie powiodło się. Proszę sprawdzić położenie kart w podajniku.</translation>
    </message>
    <message>
        <source>Card ejection error</source>
        <translation>Błąd wysuwania karty</translation>
    </message>
    <message>
        <source>Error during manual card ejection (time limit for removing manually the card has expired or card has been ejected into the defined slot: reject box or hopper).</source>
        <translation>Błąd podczas ręcznego wysuwania karty (upłynął limit czasu na ręczne wyjęcie karty lub karta została wysunięta do wskazanego miejsca: pojemnika na odrzucone karty lub odbiornika).</translation>
    </message>
    <message>
        <source>Retransfert film problem</source>
        <translation>Problem z folią retransferową</translation>
    </message>
    <message>
        <source>The retransfert film is cut.</source>
        <translation>Folia retransferowa jest przecięta.</translation>
    </message>
    <message>
        <source>Cover open error</source>
        <translation>Błąd otwarcia pokrywy</translation>
    </message>
    <message>
        <source>The cover was opened during the printing. Please close the cover and click on "Retry".</source>
        <translation>Pokrywa została otwarta podczas drukowania. Proszę zamknąć pokrywę i kliknąć „Ponów próbę”.</translation>
    </message>
    <message>
        <source>Printing not supported</source>
        <translation>Drukowanie nieobsługiwane</translation>
    </message>
    <message>
        <source>Printing cannot be performed because this function is not supported by the printer.</source>
        <translation>Drukowanie nie jest możliwe, ponieważ drukarka nie obsługuje tej funkcji.</translation>
    </message>
    <message>
        <source>Card feed problem</source>
        <translation>Problem z podawaniem kart</translation>
    </message>
    <message>
        <source>Please check cards presence, position in the card feeder and gauge adjustment.</source>
        <translation>Proszę sprawdzić obecność kart, ich położenie w podajniku oraz ustawienie regulatora grubości.</translation>
    </message>
    <message>
        <source>Temperature error</source>
        <translation>Błąd temperatury</translation>
    </message>
    <message>
        <source>Print head temperature is too high. Please wait until it cools down.</source>
        <translation>Temperatura głowicy drukującej jest zbyt wysoka. Proszę zaczekać, aż głowica ostygnie.</translation>
    </message>
    <message>
        <source>Invalid format on magnetic encoding.</source>
        <translation>Nieprawidłowy format kodowania magnetycznego.</translation>
    </message>
    <message>
        <source>Mechanical error</source>
        <translation>Błąd mechaniczny</translation>
    </message>
    <message>
        <source>A mechanical error has occurred.</source>
        <translation>Wystąpił błąd mechaniczny.</translation>
    </message>
    <message>
        <source>Card insertion error</source>
        <translation>Błąd wkładania karty</translation>
    </message>
    <message>
        <source>The time limit for inserting a card has expired. Printing will be cancelled.</source>
        <translation>Upłynął limit czasu na włożenie karty. Drukowanie zostanie anulowane.</translation>
    </message>
    <message>
        <source>Magnetic track reading error.</source>
        <translation>Błąd odczytu ścieżki magnetycznej.</translation>
    </message>
    <message>
        <source>Retransfer temperature error</source>
        <translation>Błąd temperatury retransferu</translation>
    </message>
    <message>
        <source>An error has been encountered during the temperature adjustment process of the retransfer. Please wait for temperature adjustement. If the problem persists, please contact your reseller.</source>
        <translation>Podczas regulacji temperatury retransferu wystąpił błąd. Proszę zaczekać na ustabilizowanie się temperatury. Jeśli problem nie ustąpi, proszę skontaktować się ze sprzedawcą.</translation>
    </message>
    <message>
        <source>Ribbon problem</source>
        <translation>Problem z taśmą</translation>
    </message>
    <message>
        <source>The ribbon is cut or stuck to the card.</source>
        <translation>Taśma jest przecięta lub przykleiła się do karty.</translation>
    </message>
    <message>
        <source>Error in the check process after magnetic encoding of the card.</source>
        <translation>Błąd weryfikacji po kodowaniu magnetycznym karty.</translation>
    </message>
    <message>
        <source>Feeder open</source>
        <translation>Otwarty podajnik</translation>
    </message>
    <message>
        <source>Please close the printer feeder to resume printing.</source>
        <translation>Aby wznowić drukowanie, proszę zamknąć podajnik drukarki.</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Laminator_Cleaning_Title</source>
        <translation>Wymagane czyszczenie modułu laminującego</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Laminator_Cleaning_Msg</source>
        <translation>Moduł laminujący wymaga czyszczenia.</translation>
    </message>
    <message>
        <source>HLMS2_Notifier_RibbonCloseEnd_Text%1</source>
        <translation>Taśma na wyczerpaniu. Proszę przygotować wymianę.
Dlaczego warto używać oryginalnych taśm Holma? Więcej informacji %1tutaj&lt;/a&gt;.</translation>
    </message>
    <message>
        <source>HLMS2_Notifier_RibbonCompleted_Text%1</source>
        <translation>Taśma zużyta, proszę włożyć nową taśmę.
Dlaczego warto używać oryginalnych taśm Holma? Więcej informacji %1tutaj&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>%1 firmware version %2 (%3) downloading...</source>
        <translation>Pobieranie oprogramowania sprzętowego: %1, wersja %2 (%3)...</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drukarka</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>Aktualizacje oprogramowania</translation>
    </message>
</context>
<context>
    <name>InstallStatusDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Aktualizacje oprogramowania</translation>
    </message>
</context>
<context>
    <name>PrinterUpdateDetails</name>
    <message>
        <source>Details</source>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <source>LCD firmware:</source>
        <translation>Oprogramowanie sprzętowe LCD:</translation>
    </message>
    <message>
        <source>Printer firmware:</source>
        <translation>Oprogramowanie sprzętowe drukarki:</translation>
    </message>
    <message>
        <source>Scanner firmware:</source>
        <translation>Oprogramowanie sprzętowe skanera:</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>%1 version %2 downloading...</source>
        <translation>Pobieranie: %1, wersja %2...</translation>
    </message>
    <message>
        <source>%1 version %2 installing...</source>
        <translation>Instalowanie: %1, wersja %2...</translation>
    </message>
    <message>
        <source>%1 firmware version %2 (%3) installing...</source>
        <translation>Instalowanie oprogramowania sprzętowego: %1, wersja %2 (%3)...</translation>
    </message>
    <message>
        <source>LCD</source>
        <translation>LCD</translation>
    </message>
    <message>
        <source>LCD resources</source>
        <translation>Zasoby graficzne LCD</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Skaner</translation>
    </message>
</context>
</TS>
