<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>BlackDotThresholdWidget</name>
    <message>
        <source>RGB value: %1</source>
        <translation>Wartość RGB: %1</translation>
    </message>
</context>
<context>
    <name>CommonTranslate</name>
    <message>
        <source>GEN_Exit</source>
        <translation>Wyjdź</translation>
    </message>
    <message>
        <source>GEN_Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>GEN_Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>GEN_Continue</source>
        <translation>Kontynuuj</translation>
    </message>
    <message>
        <source>GEN_Brightness</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>GEN_Browse</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>GEN_Complete</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>GEN_Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>GEN_CustomImage</source>
        <translation>Obraz niestandardowy</translation>
    </message>
    <message>
        <source>GEN_Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>GEN_InformationLbl</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>GEN_Login</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>GEN_None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>GEN_Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>GEN_OpenFile</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>GEN_Passphrase</source>
        <translation>Fraza hasła</translation>
    </message>
    <message>
        <source>GEN_Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>GEN_Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>GEN_SaveAs</source>
        <translation>Zapisz jako</translation>
    </message>
    <message>
        <source>GEN_SaveFile</source>
        <translation>Zapisz plik</translation>
    </message>
    <message>
        <source>GEN_Start</source>
        <translation>Uruchom</translation>
    </message>
    <message>
        <source>GEN_Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>GEN_here</source>
        <translation>tutaj</translation>
    </message>
</context>
<context>
    <name>DebugMode</name>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Choose directory</source>
        <translation>Wybierz katalog</translation>
    </message>
    <message>
        <source>Debug mode was not changed: the service's log level could not be set. It needs administrator rights, which were refused or not given in time.</source>
        <translation>Nie zmieniono trybu debugowania: nie można ustawić poziomu dziennika usługi. Wymaga to uprawnień administratora, których odmówiono lub nie udzielono w wyznaczonym czasie.</translation>
    </message>
    <message>
        <source>Debug mode</source>
        <translation>Tryb debugowania</translation>
    </message>
    <message>
        <source>Enable debug mode</source>
        <translation>Włącz tryb debugowania</translation>
    </message>
</context>
<context>
    <name>EncodingMag</name>
    <message>
        <source>Track 1</source>
        <translation>Ścieżka 1</translation>
    </message>
    <message>
        <source>Track 2</source>
        <translation>Ścieżka 2</translation>
    </message>
    <message>
        <source>Track 3</source>
        <translation>Ścieżka 3</translation>
    </message>
    <message>
        <source>Empty track</source>
        <translation>Pusta ścieżka</translation>
    </message>
    <message>
        <source>Magnetic error</source>
        <translation>Błąd magnetyczny</translation>
    </message>
    <message>
        <source>MAG data error</source>
        <translation>Błąd danych magnetycznych</translation>
    </message>
    <message>
        <source>Encode track(s)</source>
        <translation>Koduj ścieżki</translation>
    </message>
    <message>
        <source>Clear track(s)</source>
        <translation>Wyczyść ścieżki</translation>
    </message>
    <message>
        <source>Read track(s)</source>
        <translation>Odczytaj ścieżki</translation>
    </message>
    <message>
        <source>Eject card</source>
        <translation>Wysuń kartę</translation>
    </message>
    <message>
        <source>Magnetic Encoding</source>
        <translation>Kodowanie magnetyczne</translation>
    </message>
</context>
<context>
    <name>ErrorMessageWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów próbę</translation>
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
        <translation>Aktualizacje oprogramowania</translation>
    </message>
    <message>
        <source>Please do not disconnect your printer(s) during update process!</source>
        <translation>Proszę nie odłączać drukarek podczas aktualizacji!</translation>
    </message>
    <message>
        <source>%1 version %2 downloading...</source>
        <translation>Pobieranie: %1, wersja %2...</translation>
    </message>
    <message>
        <source>%1 firmware version %2 (%3) downloading...</source>
        <translation>Pobieranie oprogramowania sprzętowego: %1, wersja %2 (%3)...</translation>
    </message>
    <message>
        <source>%1 version %2 installing...</source>
        <translation>Instalowanie: %1, wersja %2...</translation>
    </message>
    <message>
        <source>%1 firmware version %2 (%3) installing...</source>
        <translation>Instalowanie oprogramowania sprzętowego: %1, wersja %2 (%3)...</translation>
    </message>
</context>
<context>
    <name>Globals</name>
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
        <source>Ready</source>
        <translation>Gotowa</translation>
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
        <translation>QVL2_Notifier_RibbonCloseEnd_Text</translation>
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
        <source>Cover open</source>
        <translation>Otwarta pokrywa</translation>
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
        <translation>QVL2_Notifier_RibbonCompleted_Text</translation>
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
        <translation>Przód</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tył</translation>
    </message>
    <message>
        <source>Differentiate the settings per side (Front / Back)</source>
        <translation>Rozróżnij ustawienia dla każdej strony (przód / tył)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsSettingsWidget_Title</source>
        <translation>Zarządzanie kolorami</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsSettings_Title</source>
        <translation>Ustawienia kolorów</translation>
    </message>
    <message>
        <source>Black settings</source>
        <translation>Ustawienia czerni</translation>
    </message>
    <message>
        <source>Monochrome settings</source>
        <translation>Ustawienia druku monochromatycznego</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_InfoPanel_Text</source>
        <translation>Jeśli projekt zawiera zdjęcia lub obrazy z czarnymi elementami, zaleca się utworzenie obszarów niestandardowych z drukiem czerni kompozytowej (panele YMC) w miejscu zdjęcia lub obrazu, aby dostosować i zoptymalizować wydruk (dostępne w sekcji „Ustawienia zaawansowane”).</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_WarningPanel_Text%1</source>
        <translation>Aby korzystać z najnowszych funkcji konfiguracji kolorów, wymagane jest oprogramowanie sprzętowe w wersji 4.0.6.12 lub nowszej.
Aby zaktualizować oprogramowanie sprzętowe, proszę kliknąć %1.</translation>
    </message>
    <message>
        <source>GEN_here</source>
        <translation>tutaj</translation>
    </message>
</context>
<context>
    <name>GraphicalProcessing</name>
    <message>
        <source>Enable automatic card preloading</source>
        <translation>Włącz automatyczne wstępne ładowanie kart</translation>
    </message>
    <message>
        <source>Print speed optimization</source>
        <translation>Optymalizacja szybkości drukowania</translation>
    </message>
    <message>
        <source>Printing mode</source>
        <translation>Tryb drukowania</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardowy</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Szybki</translation>
    </message>
    <message>
        <source>Optimises card production flow:
- Standard: Good balance between printing time and quality (default setting).
- Fast: Reduced and optimised printing time, but potential impact on printing quality.</source>
        <translation>Optymalizuje przepływ produkcji kart:
- Standardowy: dobry kompromis między czasem drukowania a jakością (ustawienie domyślne).
- Szybki: krótszy, zoptymalizowany czas drukowania, ale możliwy wpływ na jakość druku.</translation>
    </message>
    <message>
        <source>Card pre-loading</source>
        <translation>Wstępne ładowanie kart</translation>
    </message>
    <message>
        <source>Optimises printing time by pre-loading cards in the printer once the previous one is printed.</source>
        <translation>Optymalizuje czas drukowania dzięki wstępnemu ładowaniu kolejnej karty do drukarki po wydrukowaniu poprzedniej.</translation>
    </message>
    <message>
        <source>Monochrome print speed</source>
        <translation>Szybkość druku monochromatycznego</translation>
    </message>
    <message>
        <source>Optimises printing time by adjusting print speed (monochrome ribbons only).</source>
        <translation>Optymalizuje czas drukowania przez dostosowanie szybkości druku (tylko taśmy monochromatyczne).</translation>
    </message>
</context>
<context>
    <name>HelpCentralWidget</name>
    <message>
        <source>Lamination module</source>
        <translation>Moduł laminujący</translation>
    </message>
    <message>
        <source>Documentation and videos</source>
        <translation>Dokumentacja i filmy</translation>
    </message>
    <message>
        <source>Product informations</source>
        <translation>Informacje o produkcie</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drukarka</translation>
    </message>
    <message>
        <source>Software versions</source>
        <translation>Wersje oprogramowania</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Konserwacja</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Czyszczenie</translation>
    </message>
    <message>
        <source>Print head replacement</source>
        <translation>Wymiana głowicy drukującej</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTestsTitle</source>
        <translation>Testy drukarki</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTestsTitle</source>
        <translation>Testy drukowania</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTestsTitle</source>
        <translation>Testy kodowania</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiagTitle</source>
        <translation>Pomoc techniczna i diagnostyka</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterComTitle</source>
        <translation>Komunikacja z drukarką</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterStatusTitle</source>
        <translation>Stan drukarki</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTestsTitle</source>
        <translation>Testy mechaniczne</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettingsTitle</source>
        <translation>Regulacja przesunięcia</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewerTitle</source>
        <translation>Podgląd plików PRN</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Dziennik zdarzeń</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_AdvancedToolsToggleLbl</source>
        <translation>Pokaż zaawansowane narzędzia pomocy technicznej</translation>
    </message>
</context>
<context>
    <name>HomePageCentralWidget</name>
    <message>
        <source>Next cleaning in</source>
        <translation>Następne czyszczenie za</translation>
    </message>
    <message>
        <source>Total cards printed:</source>
        <translation>Łącznie wydrukowano:</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 szt.</translation>
    </message>
    <message>
        <source>Lamination module</source>
        <translation>Moduł laminujący</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>Taśma</translation>
    </message>
    <message>
        <source>Rewrite configuration enabled</source>
        <translation>Konfiguracja Rewrite włączona</translation>
    </message>
</context>
<context>
    <name>InstallStatusDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Aktualizacje oprogramowania</translation>
    </message>
    <message>
        <source>Error(s) occured during update process:</source>
        <translation>Podczas aktualizacji wystąpiły błędy:</translation>
    </message>
    <message>
        <source>Following components were successfully updated:</source>
        <translation>Następujące składniki zostały pomyślnie zaktualizowane:</translation>
    </message>
</context>
<context>
    <name>LaminationFilmWidget</name>
    <message>
        <source>Film %1</source>
        <translation>Folia %1</translation>
    </message>
</context>
<context>
    <name>MessageWidget</name>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Wyjdź</translation>
    </message>
</context>
<context>
    <name>NoTransferPage</name>
    <message>
        <source>Front</source>
        <translation>Przód</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tył</translation>
    </message>
</context>
<context>
    <name>NuvCustomAreasWidget</name>
    <message>
        <source>Select card background</source>
        <translation>Wybierz tło karty</translation>
    </message>
    <message>
        <source>Images (*.bmp *.png *.jpg *.jpeg)</source>
        <translation>Obrazy (*.bmp *.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_CreateAreaBtn</source>
        <translation>Utwórz obszar</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_CreateTextAreaBtn</source>
        <translation>Utwórz obszar tekstowy</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_DeleteAreasBtn</source>
        <translation>Usuń obszary</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_OrientationBtn</source>
        <translation>Obróć kartę</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_ShowTemplateBtn</source>
        <translation>Pokaż szablon</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_RemoveTemplateBtn</source>
        <translation>Usuń szablon</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_GridToggle</source>
        <translation>Pokaż siatkę</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateKAreaBtn</source>
        <translation>Utwórz obszar niestandardowy (K)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateYMCAreaBtn</source>
        <translation>Utwórz obszar niestandardowy (YMC)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateKArea_Tooltip</source>
        <translation>Obszary narysowane na karcie są drukowane czernią rzeczywistą (panel K).</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateYMCArea_Tooltip</source>
        <translation>Obszary narysowane na karcie są drukowane czernią kompozytową (panele YMC).</translation>
    </message>
</context>
<context>
    <name>NuvProgressWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>OffsetSettingsWidget</name>
    <message>
        <source>Processing in progress, please wait.</source>
        <translation>Trwa przetwarzanie, proszę czekać.</translation>
    </message>
    <message>
        <source>Printing in progress, please wait.</source>
        <translation>Trwa drukowanie, proszę czekać.</translation>
    </message>
    <message>
        <source>Print start position (X):</source>
        <translation>Położenie początku druku (X):</translation>
    </message>
    <message>
        <source>Number of horizontal lines (Nl):</source>
        <translation>Liczba linii poziomych (Nl):</translation>
    </message>
    <message>
        <source>Print start position (Y):</source>
        <translation>Położenie początku druku (Y):</translation>
    </message>
    <message>
        <source>Number of vertical lines (Nw):</source>
        <translation>Liczba linii pionowych (Nw):</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_NewValuesBtn</source>
        <translation>Ustaw nowe wartości</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_TestCardBtn</source>
        <translation>Drukuj kartę testową</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_RestorePreviousValuesBtn</source>
        <translation>Przywróć poprzednie wartości</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_RestoreFactoryValuesBtn</source>
        <translation>Przywróć wartości fabryczne</translation>
    </message>
</context>
<context>
    <name>OverlayPage</name>
    <message>
        <source>Front</source>
        <translation>Przód</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tył</translation>
    </message>
    <message>
        <source>The current configuration does not allow a complete protection of the card.</source>
        <translation>Obecna konfiguracja nie zapewnia pełnej ochrony karty.</translation>
    </message>
    <message>
        <source>The current configuration does not allow a complete protection of the card.
The use of a lamination module is recommended in order to protect the card and prevent any possible damage.</source>
        <translation>Obecna konfiguracja nie zapewnia pełnej ochrony karty.
W celu ochrony karty i zapobiegania ewentualnym uszkodzeniom zaleca się użycie modułu laminującego.</translation>
    </message>
</context>
<context>
    <name>PrintHeadReplacement</name>
    <message>
        <source>To replace the print head, please follow and complete the following steps:</source>
        <translation>Aby wymienić głowicę drukującą, proszę wykonać następujące kroki:</translation>
    </message>
    <message>
        <source>1. Disconnect the printer from the mains.</source>
        <translation>1. Odłączyć drukarkę od sieci elektrycznej.</translation>
    </message>
    <message>
        <source>2. Note the serial number of the new printhead (number starting with 3 digits such as "123-XXXXX")</source>
        <translation>2. Zanotować numer seryjny nowej głowicy drukującej (numer zaczynający się od 3 cyfr, np. „123-XXXXX”)</translation>
    </message>
    <message>
        <source>3. Proceed to the change of the print head%1.</source>
        <translation>3. Wymienić głowicę drukującą%1.</translation>
    </message>
    <message>
        <source> (it is recommended to contact your reseller to perform this operation)</source>
        <translation> (zaleca się zlecenie tej czynności sprzedawcy)</translation>
    </message>
    <message>
        <source>4. Turn the printer back on.</source>
        <translation>4. Ponownie włączyć drukarkę.</translation>
    </message>
    <message>
        <source>5. Enter the print head serial number and click on "Validate" option.</source>
        <translation>5. Wprowadzić numer seryjny głowicy drukującej i kliknąć „Zatwierdź”.</translation>
    </message>
    <message>
        <source>Enter serial number</source>
        <translation>Wprowadź numer seryjny</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Zatwierdź</translation>
    </message>
    <message>
        <source>6. Please clean your printer:</source>
        <translation>6. Wyczyścić drukarkę:</translation>
    </message>
    <message>
        <source>Start a regular cleaning</source>
        <translation>Rozpocznij czyszczenie okresowe</translation>
    </message>
    <message>
        <source>Start an advanced cleaning</source>
        <translation>Rozpocznij czyszczenie zaawansowane</translation>
    </message>
    <message>
        <source>Warning: in order to maintain the warranty of the print head, a cleaning of the printer is mandatory.</source>
        <translation>Uwaga: aby zachować gwarancję na głowicę drukującą, należy obowiązkowo wyczyścić drukarkę.</translation>
    </message>
    <message>
        <source>Periodic cleaning may be sufficient, although advanced cleaning is preferred and recommended.</source>
        <translation>Czyszczenie okresowe może wystarczyć, jednak zalecane jest czyszczenie zaawansowane.</translation>
    </message>
    <message>
        <source>The printer did not store the kit number and has not been restarted. Check the number and click on "Validate" again.</source>
        <translation>Drukarka nie zapisała numeru zestawu i nie została uruchomiona ponownie. Proszę sprawdzić numer i ponownie kliknąć „Zatwierdź”.</translation>
    </message>
    <message>
        <source>Print head replacement</source>
        <translation>Wymiana głowicy drukującej</translation>
    </message>
</context>
<context>
    <name>PrinterCommandPrompting</name>
    <message>
        <source>Timeout expired</source>
        <translation>Upłynął limit czasu</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Brak odpowiedzi</translation>
    </message>
    <message>
        <source>Printer command</source>
        <translation>Polecenie drukarki</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Polecenie:</translation>
    </message>
    <message>
        <source>Execute command</source>
        <translation>Wykonaj polecenie</translation>
    </message>
    <message>
        <source>Response time (seconds)</source>
        <translation>Czas odpowiedzi (s)</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Odpowiedź:</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterCom_RestartLbl</source>
        <translation>Ponowne uruchomienie drukarki</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterCom_RestartBtn</source>
        <translation>Uruchom ponownie</translation>
    </message>
</context>
<context>
    <name>PrinterDetailsWidget</name>
    <message>
        <source>Dual side (flip over module)</source>
        <translation>Druk dwustronny (moduł obracania)</translation>
    </message>
    <message>
        <source>LCD</source>
        <translation>Wyświetlacz LCD</translation>
    </message>
    <message>
        <source>Ethernet connection mode</source>
        <translation>Tryb połączenia Ethernet</translation>
    </message>
    <message>
        <source>WiFi connection mode</source>
        <translation>Tryb połączenia Wi-Fi</translation>
    </message>
    <message>
        <source>Lamination module</source>
        <translation>Moduł laminujący</translation>
    </message>
    <message>
        <source>Magnetic encoder</source>
        <translation>Koder magnetyczny</translation>
    </message>
    <message>
        <source>Smart encoder</source>
        <translation>Koder kart chipowych</translation>
    </message>
    <message>
        <source>Contactless encoder</source>
        <translation>Koder zbliżeniowy</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Skaner</translation>
    </message>
    <message>
        <source>Lisquel</source>
        <translation>Lisquel</translation>
    </message>
    <message>
        <source>Mechanical / Electro mechanical lock</source>
        <translation>Blokada mechaniczna / elektromechaniczna</translation>
    </message>
    <message>
        <source>QVL2_Manager_HomePage_PrinterInfo_SoftwareVersion_Lbl</source>
        <translation>Wersja oprogramowania:</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SoftwareVersions_MinimalInstallation_Lbl</source>
        <translation>Instalacja minimalna</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SoftwareVersions_StandardInstallation_Lbl</source>
        <translation>Instalacja standardowa</translation>
    </message>
</context>
<context>
    <name>PrinterUpdateDetails</name>
    <message>
        <source>Printer firmware:</source>
        <translation>Oprogramowanie sprzętowe drukarki:</translation>
    </message>
    <message>
        <source>LCD firmware:</source>
        <translation>Oprogramowanie sprzętowe LCD:</translation>
    </message>
    <message>
        <source>LCD graphics firmware:</source>
        <translation>Oprogramowanie sprzętowe grafiki LCD:</translation>
    </message>
    <message>
        <source>Laminator 1 firmware:</source>
        <translation>Oprogramowanie sprzętowe modułu laminującego 1:</translation>
    </message>
    <message>
        <source>Laminator 2 firmware:</source>
        <translation>Oprogramowanie sprzętowe modułu laminującego 2:</translation>
    </message>
    <message>
        <source>Scanner firmware:</source>
        <translation>Oprogramowanie sprzętowe skanera:</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Szczegóły</translation>
    </message>
</context>
<context>
    <name>ProfileColorsSettings</name>
    <message>
        <source>Custom profile</source>
        <translation>Profil niestandardowy</translation>
    </message>
    <message>
        <source>Color Profile %1</source>
        <translation>Profil kolorów %1</translation>
    </message>
    <message>
        <source>Color profile</source>
        <translation>Profil kolorów</translation>
    </message>
    <message>
        <source>Do not apply</source>
        <translation>Nie stosuj</translation>
    </message>
    <message>
        <source>Standard profile (%1)</source>
        <translation>Profil standardowy (%1)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorProfile_AdobeProfileLbl</source>
        <translation>Profil Adobe</translation>
    </message>
    <message>
        <source>Load profile</source>
        <translation>Wczytaj profil</translation>
    </message>
</context>
<context>
    <name>RefusedWriteNotice</name>
    <message>
        <source>The printer did not accept the new value: the value the printer works with is shown again.</source>
        <translation>Drukarka nie przyjęła nowej wartości: ponownie wyświetlono wartość, z którą pracuje drukarka.</translation>
    </message>
    <message>
        <source>The print queue did not accept the new value: the value the queue keeps is shown again.</source>
        <translation>Kolejka wydruku nie przyjęła nowej wartości: ponownie wyświetlana jest wartość, którą przechowuje.</translation>
    </message>
    <message>
        <source>The printer's settings files did not take the new value: the value they keep is shown again.</source>
        <translation>Pliki ustawień drukarki nie przyjęły nowej wartości: ponownie wyświetlana jest wartość, którą przechowują.</translation>
    </message>
</context>
<context>
    <name>RestartPrinterControlWidget</name>
    <message>
        <source>Printer cleaning and print head warranty</source>
        <translation>Czyszczenie drukarki a gwarancja na głowicę drukującą</translation>
    </message>
    <message>
        <source>In order to maintain the print head warranty, cleaning of the printer is mandatory (periodic cleaning may be sufficient, although advanced cleaning is recommended).</source>
        <translation>Aby zachować gwarancję na głowicę drukującą, należy obowiązkowo wyczyścić drukarkę (czyszczenie okresowe może wystarczyć, jednak zalecane jest czyszczenie zaawansowane).</translation>
    </message>
    <message>
        <source>An automatic restart of the printer will be performed.</source>
        <translation>Drukarka zostanie automatycznie uruchomiona ponownie.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>Przód</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tył</translation>
    </message>
    <message>
        <source>The retransfer temperature value currently defined may reduce the life of the heating roller.
It is recommended not to exceed the value of 12 to extend the life of the heating roller.</source>
        <translation>Obecnie ustawiona temperatura retransferu może skrócić żywotność wałka grzewczego.
Aby wydłużyć żywotność wałka grzewczego, zaleca się nieprzekraczanie wartości 12.</translation>
    </message>
</context>
<context>
    <name>RewritableCardsOptions</name>
    <message>
        <source>Printing mode</source>
        <translation>Tryb drukowania</translation>
    </message>
    <message>
        <source>Card type</source>
        <translation>Typ karty</translation>
    </message>
    <message>
        <source>Options for rewritable cards</source>
        <translation>Opcje kart wielokrotnego zapisu</translation>
    </message>
    <message>
        <source>D2T2 printing</source>
        <translation>Druk D2T2</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Rewrite</translation>
    </message>
    <message>
        <source>Nuvara rewritable cards (C7342 - Black)</source>
        <translation>Karty wielokrotnego zapisu Nuvara (C7342 – czarne)</translation>
    </message>
    <message>
        <source>Nuvara rewritable cards (C7341 - Blue)</source>
        <translation>Karty wielokrotnego zapisu Nuvara (C7341 – niebieskie)</translation>
    </message>
    <message>
        <source>Custom rewritable cards (Front)</source>
        <translation>Niestandardowe karty wielokrotnego zapisu (przód)</translation>
    </message>
    <message>
        <source>Custom rewritable cards (Front &amp; Back)</source>
        <translation>Niestandardowe karty wielokrotnego zapisu (przód i tył)</translation>
    </message>
</context>
<context>
    <name>RewritePage</name>
    <message>
        <source>Front</source>
        <translation>Przód</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tył</translation>
    </message>
    <message>
        <source>Differentiate the settings per side (Front / Back)</source>
        <translation>Rozróżnij ustawienia dla każdej strony (przód / tył)</translation>
    </message>
</context>
<context>
    <name>RibbonCheckWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Printer configuration incompatible with the requested printing mode!</source>
        <translation>Konfiguracja drukarki niezgodna z żądanym trybem drukowania!</translation>
    </message>
    <message>
        <source>To activate the "D2T2" printing mode, you must insert a ribbon in the printer and insert standard cards (non-rewritable) in the printer feeder. Please check that these conditions are met and try again.</source>
        <translation>Aby włączyć tryb drukowania „D2T2”, należy włożyć taśmę do drukarki, a do podajnika drukarki włożyć karty standardowe (nie wielokrotnego zapisu). Proszę sprawdzić, czy te warunki są spełnione, i spróbować ponownie.</translation>
    </message>
    <message>
        <source>To activate the "Rewrite" printing mode, you must remove the ribbon from the printer and insert rewritable cards in the printer feeder. Please check that these conditions are met and try again.</source>
        <translation>Aby włączyć tryb drukowania „Rewrite”, należy wyjąć taśmę z drukarki, a do podajnika drukarki włożyć karty wielokrotnego zapisu. Proszę sprawdzić, czy te warunki są spełnione, i spróbować ponownie.</translation>
    </message>
</context>
<context>
    <name>SaveMailTo</name>
    <message>
        <source>Save file</source>
        <translation>Zapisz plik</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Pliki tekstowe (*.txt)</translation>
    </message>
    <message>
        <source>Save as ...</source>
        <translation>Zapisz jako...</translation>
    </message>
    <message>
        <source>Send by email</source>
        <translation>Wyślij e-mailem</translation>
    </message>
</context>
<context>
    <name>ScannerOptions</name>
    <message>
        <source>Please, select a directory for scanned images storage</source>
        <translation>Proszę wybrać katalog do zapisu zeskanowanych obrazów</translation>
    </message>
    <message>
        <source>Scanner options</source>
        <translation>Opcje skanera</translation>
    </message>
    <message>
        <source>Scanned images repository</source>
        <translation>Katalog zeskanowanych obrazów</translation>
    </message>
    <message>
        <source>Sides to save</source>
        <translation>Strony do zapisania</translation>
    </message>
    <message>
        <source>Front / Back</source>
        <translation>Przód / tył</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Przód</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tył</translation>
    </message>
</context>
<context>
    <name>TechnicalCardWidget</name>
    <message>
        <source>Technical test card printing</source>
        <translation>Drukowanie technicznej karty testowej</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Technical test cards are used to print and check technical information about the printer and printouts (serial number, firmware version, cleaning information, offset, etc.).</source>
        <translation>Techniczne karty testowe służą do drukowania i sprawdzania informacji technicznych o drukarce i wydrukach (numer seryjny, wersja oprogramowania sprzętowego, informacje o czyszczeniu, przesunięcie itp.).</translation>
    </message>
    <message>
        <source>The test card was not printed</source>
        <translation>Karta testowa nie została wydrukowana</translation>
    </message>
    <message>
        <source>The printer did not print the technical test card. Check the printer, then try again.</source>
        <translation>Drukarka nie wydrukowała technicznej karty testowej. Proszę sprawdzić drukarkę i spróbować ponownie.</translation>
    </message>
</context>
<context>
    <name>UVEffectWidget</name>
    <message>
        <source>Select an image or bitmap</source>
        <translation>Wybierz obraz lub mapę bitową</translation>
    </message>
    <message>
        <source>Globe</source>
        <translation>Kula ziemska</translation>
    </message>
    <message>
        <source>Security 1</source>
        <translation>Zabezpieczenie 1</translation>
    </message>
    <message>
        <source>Security 2</source>
        <translation>Zabezpieczenie 2</translation>
    </message>
    <message>
        <source>Government</source>
        <translation>Administracja</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Edukacja</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Zdrowie</translation>
    </message>
    <message>
        <source>Custom image</source>
        <translation>Obraz niestandardowy</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>UV effect to apply</source>
        <translation>Efekt UV do zastosowania</translation>
    </message>
    <message>
        <source>Algorithm to apply for a better UV effect</source>
        <translation>Algorytm zapewniający lepszy efekt UV</translation>
    </message>
    <message>
        <source>Apply UV effect to both overlays panels (more intense UV effect)</source>
        <translation>Zastosuj efekt UV na obu panelach warstwy ochronnej (intensywniejszy efekt UV)</translation>
    </message>
    <message>
        <source>Invert image</source>
        <translation>Odwróć obraz</translation>
    </message>
    <message>
        <source>Apply a 180° rotation to the image</source>
        <translation>Obróć obraz o 180°</translation>
    </message>
    <message>
        <source>Spared areas</source>
        <translation>Obszary pomijane</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Magnetic band</source>
        <translation>Pasek magnetyczny</translation>
    </message>
    <message>
        <source>Smart card (AFNOR)</source>
        <translation>Karta chipowa (AFNOR)</translation>
    </message>
    <message>
        <source>Smart card (ISO)</source>
        <translation>Karta chipowa (ISO)</translation>
    </message>
    <message>
        <source>Custom areas</source>
        <translation>Obszary niestandardowe</translation>
    </message>
</context>
<context>
    <name>UVOptions</name>
    <message>
        <source>Select an image or bitmap</source>
        <translation>Wybierz obraz lub mapę bitową</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsWidget_Title</source>
        <translation>Opcje druku UV</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsComboBox_Lbl</source>
        <translation>Druk UV do zastosowania na karcie</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsNoUV</source>
        <translation>Bez UV</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptions_CustomTextAreas_Lbl</source>
        <translation>Niestandardowe pola tekstowe</translation>
    </message>
    <message>
        <source>QVL2_ImageOptions_InvertImage_Lbl</source>
        <translation>Odwróć obraz</translation>
    </message>
    <message>
        <source>QVL2_ImageOptions_RotationImage_Lbl</source>
        <translation>Obróć obraz o 180°</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsFluo_Lbl</source>
        <translation>Fluorescencyjny (F)</translation>
    </message>
</context>
<context>
    <name>UvPage</name>
    <message>
        <source>Front</source>
        <translation>Przód</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tył</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisation_PanelInfo</source>
        <translation>Efekt UV jest znacznie słabszy, jeśli elementy UV nie zostaną umieszczone w niezadrukowanej kolorem części karty. Aby uzyskać optymalny druk UV, zaleca się użycie 2 oddzielnych folii retransferowych (1 folia retransferowa przeznaczona do druku panelu F).</translation>
    </message>
</context>
<context>
    <name>ParamsWidget</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_RefreshSettings</source>
        <translation>Odśwież ustawienia (F5)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettingsBtn</source>
        <translation>Importuj ustawienia</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ExportSettingsBtn</source>
        <translation>Eksportuj ustawienia</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_SyncPrinterSettingsBtn</source>
        <translation>Synchronizuj ustawienia z drukarką</translation>
    </message>
</context>
<context>
    <name>SettingsCentralWidget</name>
    <message>
        <source>No transfer areas</source>
        <translation>Obszary bez transferu</translation>
    </message>
    <message>
        <source>Retransfert</source>
        <translation>Retransfer</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_Tooltip</source>
        <translation>Zarządzanie ustawieniami</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_GraphicalTestCard_Tooltip</source>
        <translation>Drukuj graficzną kartę testową</translation>
    </message>
</context>
<context>
    <name>WarnDialogWidget</name>
    <message>
        <source>This action will reset the printer settings to the default values ​​(factory settings). Do you want to continue?</source>
        <translation>Ta czynność przywróci domyślne wartości ustawień %1 (ustawienia sterownika drukarki, preferencje użytkownika). Czy kontynuować?

Jeśli drukarka jest w trybie offline, ustawienia zostaną przywrócone tylko częściowo!</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalWarningTitle</source>
        <translation>Różnica między wersjami oprogramowania</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalWarningText</source>
        <translation>Importowany plik został wygenerowany w innej wersji oprogramowania i może zmienić bieżącą konfigurację.
Czy kontynuować import?</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalConfirmBtn</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalTitle</source>
        <translation>Zaimportować ustawienia?</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalText</source>
        <translation>Ta czynność zaimportuje zawartość wybranego pliku w celu aktualizacji ustawień sterownika drukarki. Czy kontynuować?</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_SyncPrinterSettings_ModalTitle</source>
        <translation>Zsynchronizować ustawienia z drukarką?</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_SyncPrinterSettings_ModalText</source>
        <translation>Bieżące ustawienia sterownika zostaną zsynchronizowane z drukarką. Czy kontynuować?</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_SyncPrinterSettings_ModalConfirmBtn</source>
        <translation>Synchronizuj</translation>
    </message>
</context>
<context>
    <name>UserPreferencesWidget</name>
    <message>
        <source>QVL2_Manager_Tutorial_Home_StartBtn</source>
        <translation>Uruchom samouczek</translation>
    </message>
</context>
<context>
    <name>ColorPresets</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_Title</source>
        <translation>Utwórz niestandardową konfigurację kolorów</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_CfgName</source>
        <translation>Nazwa konfiguracji</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_CheckName</source>
        <translation>Konfiguracja o tej nazwie już istnieje!</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_DeleteModal_Title</source>
        <translation>Usuwanie konfiguracji kolorów</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModalMax_Title</source>
        <translation>Osiągnięto maksymalną liczbę!</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModalMax_Msg</source>
        <translation>Osiągnięto maksymalną liczbę konfiguracji niestandardowych (maksymalnie 10 konfiguracji).</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Selection</source>
        <translation>Wybierz konfigurację kolorów</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Help</source>
        <translation>Pomoc dotycząca konfiguracji kolorów</translation>
    </message>
    <message>
        <source>The color configuration was not applied</source>
        <translation>Konfiguracja kolorów nie została zastosowana</translation>
    </message>
    <message>
        <source>The printer did not take the settings of this color configuration: it may be printing, in use by another program or offline. The color configuration it had is shown again; try again once the printer is ready.</source>
        <translation>Drukarka nie przyjęła ustawień tej konfiguracji kolorów: może właśnie drukować, być używana przez inny program lub być w trybie offline. Ponownie wyświetlono poprzednią konfigurację kolorów; proszę spróbować ponownie, gdy drukarka będzie gotowa.</translation>
    </message>
    <message>
        <source>The settings of this printer could not be opened: check that its print queue still exists, then try again.</source>
        <translation>Nie można otworzyć ustawień tej drukarki: proszę sprawdzić, czy jej kolejka wydruku nadal istnieje, i spróbować ponownie.</translation>
    </message>
</context>
<context>
    <name>AddCustomPresetModal</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_Note%1</source>
        <translation>&lt;b&gt;&lt;font color="#005592"&gt;Uwaga&lt;/font&gt;&lt;/b&gt;: konfiguracja niestandardowa domyślnie dziedziczy ustawienia z konfiguracji &lt;i&gt;%1&lt;/i&gt;.</translation>
    </message>
</context>
<context>
    <name>DeleteCustomPresetModal</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_DeleteModal_Text%1</source>
        <translation>Potwierdzić usunięcie konfiguracji kolorów %1?</translation>
    </message>
</context>
<context>
    <name>BlackAdjustment</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_BlackThresholdLbl</source>
        <translation>Próg, od którego czarne elementy są drukowane czernią rzeczywistą (panel K)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_BlackThreshold_Tooltip</source>
        <translation>Czarne punkty obrazu powyżej wartości progowej są drukowane czernią rzeczywistą (panel K), a czarne punkty poniżej tej wartości – czernią kompozytową (panele YMC), co pozwala regulować głębię czerni wydruku.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateKAreaBtn</source>
        <translation>Utwórz obszar niestandardowy (K)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateYMCAreaBtn</source>
        <translation>Utwórz obszar niestandardowy (YMC)</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_CreateAreaBtn</source>
        <translation>Utwórz obszar</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_CreateTextAreaBtn</source>
        <translation>Utwórz obszar tekstowy</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_DeleteAreasBtn</source>
        <translation>Usuń obszary</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_OrientationBtn</source>
        <translation>Obróć kartę</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_ShowTemplateBtn</source>
        <translation>Pokaż szablon</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_RemoveTemplateBtn</source>
        <translation>Usuń szablon</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_GridToggle</source>
        <translation>Pokaż siatkę</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateKArea_Tooltip</source>
        <translation>Obszary narysowane na karcie są drukowane czernią rzeczywistą (panel K).</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateYMCArea_Tooltip</source>
        <translation>Obszary narysowane na karcie są drukowane czernią kompozytową (panele YMC).</translation>
    </message>
</context>
<context>
    <name>CleaningWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_Cleaning_AlertCheckbox_Lbl</source>
        <translation>Włącz ostrzeżenie o czyszczeniu co</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_Cleaning_AlertCards_Lbl</source>
        <translation>kart</translation>
    </message>
</context>
<context>
    <name>StatusWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterStatus_ConfigurationLbl</source>
        <translation>Konfiguracja</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterStatus_WarningLbl</source>
        <translation>Ostrzeżenia</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterStatus_ErrorsLbl</source>
        <translation>Błędy</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Clear</source>
        <translation>Folia retransferowa</translation>
    </message>
    <message>
        <source>Clear not detected</source>
        <translation>Nie wykryto folii retransferowej</translation>
    </message>
</context>
<context>
    <name>RetransferFilmProductInfo</name>
    <message>
        <source>Clear</source>
        <translation>Folia retransferowa</translation>
    </message>
</context>
<context>
    <name>PrinterProductInfoWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_ProductInfo_Printer_PrinterOptionsTitle</source>
        <translation>Opcje drukarki</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_ProductInfo_Printer_PrinterOptions_LCDWizardBtn</source>
        <translation>Uruchom kreatora kalibracji</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_ProductInfo_Printer_PrinterOptions_MagWizardBtn</source>
        <translation>Uruchom kreatora instalacji / kalibracji</translation>
    </message>
</context>
<context>
    <name>TutorialMessageWidget</name>
    <message>
        <source>QVL2_Manager_Tutorial_Home_WelcomeLbl%1%2</source>
        <translation>Oto główne funkcje sterownika %1, które pozwalają skonfigurować drukarkę kart %2 i preferencje drukowania zgodnie z potrzebami.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_PrinterStatusLbl%1</source>
        <translation>Stan drukarki kart %1 można sprawdzić w dowolnym momencie</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_RibbonCapacityLbl</source>
        <translation>Pozostała pojemność taśm jest zawsze widoczna, co zapewnia nieprzerwane drukowanie</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_CleaningShortcutLbl</source>
        <translation>Ten skrót zapewnia dostęp do dodatkowych informacji o cyklach czyszczenia, np. do kreatorów krok po kroku pomagających w czyszczeniu</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_PrinterInfoShortcutLbl%1</source>
        <translation>Wszystkie najważniejsze informacje i zainstalowane opcje drukarki kart %1 w jednym miejscu</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PrinterSettings_MenuTransistionLbl</source>
        <translation>Menu ustawień</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PrinterSettings_OverviewLbl</source>
        <translation>Tutaj znajdują się wszystkie ustawienia umożliwiające skonfigurowanie drukarki kart i preferencji drukowania zgodnie z potrzebami.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PrinterSettings_ColorProfileLbl</source>
        <translation>Na przykład profil kolorów pozwala uzyskać wydruk możliwie najbliższy projektowi</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PrinterSettings_ColorCfgLbl</source>
        <translation>Na przykład konfiguracje kolorów pozwalają uzyskać wydruk możliwie najbliższy projektowi</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Maintenance_MenuTransistionLbl</source>
        <translation>Potrzebna pomoc?
Zapraszamy do menu Pomoc i konserwacja!</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Maintenance_OverviewLbl%1</source>
        <translation>Znajdują się tu dedykowane materiały, filmy i kreatory konserwacji ułatwiające korzystanie z drukarki kart %1</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PopUpLbl%1</source>
        <translation>Powiadomienia (aktualizacje, alerty podczas drukowania itp.) pozwalają być na bieżąco i jak najlepiej wykorzystywać drukarkę kart %1.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_EndModalLbl%1%2</source>
        <translation>Mamy nadzieję, że samouczek okazał się przydatny.

Samouczek jest zawsze dostępny w sekcji Preferencje użytkownika aplikacji %1.

Aby szybko otworzyć %2, proszę kliknąć ikonę w zasobniku systemowym – otworzy się interfejs sterownika ze wszystkimi funkcjami.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Tutorial_Step1</source>
        <translation>Dostępne są nowe konfiguracje kolorów, które zapewniają odwzorowanie kolorów możliwie najbliższe oczekiwaniom i spełniają różne potrzeby w zakresie drukowania.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Tutorial_Step2</source>
        <translation>Można również tworzyć konfiguracje niestandardowe, aby spełnić bardziej szczegółowe wymagania dotyczące odwzorowania kolorów, zależnie od elementów drukowanych na karcie.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Tutorial_Step3</source>
        <translation>Odpowiedzi na pytania dotyczące przeznaczenia i możliwości konfiguracji kolorów można znaleźć w sekcji pomocy dostępnej pod tym linkiem.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_WelcomeTitle</source>
        <translation>Witamy!</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_EndModalTitle</source>
        <translation>Dziękujemy za skorzystanie z samouczka!</translation>
    </message>
    <message>
        <source>GEN_Start</source>
        <translation>Rozpocznij</translation>
    </message>
    <message>
        <source>GEN_Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>GEN_Complete</source>
        <translation>Gotowe</translation>
    </message>
</context>
<context>
    <name>TutorialWarnMessageWidget</name>
    <message>
        <source>QVL2_Manager_Tutorial_ExitTitle</source>
        <translation>Czy na pewno zakończyć samouczek?</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_ExitLbl%1</source>
        <translation>Samouczek jest zawsze dostępny w sekcji Preferencje użytkownika aplikacji %1.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_NonOperatingPrinterTitle</source>
        <translation>Proszę sprawdzić stan drukarki kart!</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_NonOperatingPrinterLbl%1</source>
        <translation>Aby kontynuować samouczek, proszę sprawdzić, czy drukarka kart %1 jest w trybie online, taśma jest zainstalowana, a karty znajdują się w podajniku.</translation>
    </message>
    <message>
        <source>GEN_Exit</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>GEN_Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>GEN_Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>GEN_Continue</source>
        <translation>Kontynuuj</translation>
    </message>
</context>
<context>
    <name>GenericToolPane</name>
    <message>
        <source>Start</source>
        <translation>Uruchom</translation>
    </message>
    <message>
        <source>Rewritable card erase</source>
        <translation>Kasowanie kart wielokrotnego zapisu</translation>
    </message>
    <message>
        <source>Erase rewritable cards.</source>
        <translation>Kasuje karty wielokrotnego zapisu.</translation>
    </message>
    <message>
        <source>Laminate only</source>
        <translation>Tylko laminowanie</translation>
    </message>
    <message>
        <source>Laminate cards without printing them.</source>
        <translation>Laminuje karty bez ich drukowania.</translation>
    </message>
    <message>
        <source>Scan only</source>
        <translation>Tylko skanowanie</translation>
    </message>
    <message>
        <source>Scan cards without printing them.</source>
        <translation>Skanuje karty bez ich drukowania.</translation>
    </message>
    <message>
        <source>Holographic printing</source>
        <translation>Druk holograficzny</translation>
    </message>
    <message>
        <source>Print the holographic patterns of a holographic ribbon.</source>
        <translation>Drukuje wzory holograficzne z taśmy holograficznej.</translation>
    </message>
</context>
<context>
    <name>GraphicalCardWidget</name>
    <message>
        <source>Choice of template to print</source>
        <translation>Wybór szablonu do wydruku</translation>
    </message>
    <message>
        <source>Please select a card template to print:</source>
        <translation>Proszę wybrać szablon karty do wydruku:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>The test card was not printed</source>
        <translation>Karta testowa nie została wydrukowana</translation>
    </message>
    <message>
        <source>The printer's queue did not take the test card. Check that the printer is connected, then try again.</source>
        <translation>Kolejka drukarki nie przyjęła karty testowej. Proszę sprawdzić, czy drukarka jest podłączona, i spróbować ponownie.</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionInfo</name>
    <message>
        <source>QVL2_Manager_Maintenance_SoftwareVersions_MinimalInstallation_Lbl</source>
        <translation>Instalacja minimalna</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SoftwareVersions_StandardInstallation_Lbl</source>
        <translation>Instalacja standardowa</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_ProductInfo_SoftwareVersions_LicenseDetails_Lbl</source>
        <translation>Szczegóły licencji</translation>
    </message>
</context>
<context>
    <name>GenericHelpPage</name>
    <message>
        <source>Product informations</source>
        <translation>Informacje o produkcie</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsPage</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_InformationPanelText</source>
        <translation>Podczas testów silniki i czujniki powinny się uruchomić i wydawać dźwięki, co oznacza, że działają prawidłowo.</translation>
    </message>
</context>
<context>
    <name>OffsetSettingsPage</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_WarningLbl</source>
        <translation>Przed regulacją liczby linii (NL/NW) należy wyregulować położenie początku druku (X/Y). Zbyt niskie / wysokie wartości mogą powodować przecinanie taśmy (1 mm = 11,8 punktu).</translation>
    </message>
</context>
<context>
    <name>GenericWizardWidget</name>
    <message>
        <source>Exit the wizard</source>
        <translation>Wyjdź z kreatora</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Zakończ</translation>
    </message>
</context>
<context>
    <name>ExitWizardDialogWidget</name>
    <message>
        <source>Do you really want to leave the wizard?</source>
        <translation>Czy na pewno wyjść z kreatora?</translation>
    </message>
    <message>
        <source>Please note that if you exit the wizard, you may have to start all the steps from the beginning. It is recommended that you complete the wizard before exiting.</source>
        <translation>Po wyjściu z kreatora może być konieczne wykonanie wszystkich kroków od początku. Przed wyjściem zaleca się ukończenie kreatora.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Wyjdź</translation>
    </message>
    <message>
        <source>Continue the wizard</source>
        <translation>Wróć do kreatora</translation>
    </message>
</context>
<context>
    <name>ImageModal</name>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateWizard</name>
    <message>
        <source>Printer firmware update wizard</source>
        <translation>Kreator aktualizacji oprogramowania sprzętowego drukarki</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to update the printer firmware</source>
        <translation>Ten kreator przeprowadzi krok po kroku przez aktualizację oprogramowania sprzętowego drukarki</translation>
    </message>
    <message>
        <source>LCD firmware update wizard</source>
        <translation>Kreator aktualizacji oprogramowania sprzętowego LCD</translation>
    </message>
    <message>
        <source>LCD graphical resources update wizard</source>
        <translation>Kreator aktualizacji zasobów graficznych LCD</translation>
    </message>
    <message>
        <source>Lamination module firmware update wizard</source>
        <translation>Kreator aktualizacji oprogramowania sprzętowego modułu laminującego</translation>
    </message>
</context>
<context>
    <name>PreparePrinter</name>
    <message>
        <source>Preparing the printer</source>
        <translation>Przygotowanie drukarki</translation>
    </message>
    <message>
        <source>Make sure that the printer is switched on before starting this wizard.</source>
        <translation>Przed uruchomieniem kreatora należy upewnić się, że drukarka jest włączona.</translation>
    </message>
    <message>
        <source>Do not disconnect the USB or power cable from the printer during the operation</source>
        <translation>Podczas operacji nie odłączać kabla USB ani kabla zasilania od drukarki</translation>
    </message>
</context>
<context>
    <name>PrepareLaminator</name>
    <message>
        <source>Preparing the lamination module</source>
        <translation>Przygotowanie modułu laminującego</translation>
    </message>
    <message>
        <source>Make sure that the printer and lamination module(s) are switched on.</source>
        <translation>Należy upewnić się, że drukarka i moduły laminujące są włączone.</translation>
    </message>
    <message>
        <source>Do not disconnect the power cable from the printer and lamination module(s) during the update.</source>
        <translation>Podczas aktualizacji nie odłączać kabla zasilania od drukarki ani od modułów laminujących.</translation>
    </message>
</context>
<context>
    <name>UpdateFirmware</name>
    <message>
        <source>Update firmware</source>
        <translation>Aktualizacja oprogramowania sprzętowego</translation>
    </message>
    <message>
        <source>1.a If you already have the latest version, you can skip this step, otherwise you can download it from </source>
        <translation>1.a Jeśli najnowsza wersja jest już dostępna na komputerze, można pominąć ten krok; w przeciwnym razie można ją pobrać ze strony </translation>
    </message>
    <message>
        <source>here</source>
        <translation>tutaj</translation>
    </message>
    <message>
        <source>1.b Once the download is finished, please unzip the file.</source>
        <translation>1.b Po zakończeniu pobierania rozpakować plik.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>This operation may take several minutes. Once completed, the printer will automatically restart.</source>
        <translation>Ta operacja może potrwać kilka minut. Po jej zakończeniu drukarka automatycznie uruchomi się ponownie.</translation>
    </message>
    <message>
        <source>Click on 'Finish' to close this wizard.</source>
        <translation>Proszę kliknąć „Zakończ”, aby zamknąć kreatora.</translation>
    </message>
    <message>
        <source>Current firmware version:</source>
        <translation>Bieżąca wersja oprogramowania sprzętowego:</translation>
    </message>
    <message>
        <source>The firmware version to be updated must be more recent than the current version</source>
        <translation>Wersja oprogramowania sprzętowego do zainstalowania musi być nowsza od bieżącej</translation>
    </message>
    <message>
        <source>The selected firmware file has a version older than the current version</source>
        <translation>Wybrany plik oprogramowania sprzętowego ma wersję starszą od bieżącej</translation>
    </message>
    <message>
        <source>The selected firmware file is incompatible with the printer</source>
        <translation>Wybrany plik oprogramowania sprzętowego jest niezgodny z drukarką</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file int the target directory (.firm).</source>
        <translation>Proszę kliknąć „Przeglądaj” i wybrać plik oprogramowania sprzętowego w katalogu docelowym (.firm).</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file int the target directory (.lcdfirm).</source>
        <translation>Proszę kliknąć „Przeglądaj” i wybrać plik oprogramowania sprzętowego w katalogu docelowym (.lcdfirm).</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file int the target directory (.lcdbmp).</source>
        <translation>Proszę kliknąć „Przeglądaj” i wybrać plik oprogramowania sprzętowego w katalogu docelowym (.lcdbmp).</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file int the target directory (.lamfirm).</source>
        <translation>Proszę kliknąć „Przeglądaj” i wybrać plik oprogramowania sprzętowego w katalogu docelowym (.lamfirm).</translation>
    </message>
    <message>
        <source>Printer firmware succefully updated</source>
        <translation>Oprogramowanie sprzętowe drukarki zostało pomyślnie zaktualizowane</translation>
    </message>
    <message>
        <source>LCD firmware succefully updated</source>
        <translation>Oprogramowanie sprzętowe LCD zostało pomyślnie zaktualizowane</translation>
    </message>
    <message>
        <source>Lamination module(s) firmware succefully updated</source>
        <translation>Oprogramowanie sprzętowe modułów laminujących zostało pomyślnie zaktualizowane</translation>
    </message>
</context>
<context>
    <name>ScanFwUpdateWizard</name>
    <message>
        <source>Scanner firmware update wizard</source>
        <translation>Kreator aktualizacji oprogramowania sprzętowego skanera</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to update the scanner firmware</source>
        <translation>Ten kreator przeprowadzi krok po kroku przez aktualizację oprogramowania sprzętowego skanera</translation>
    </message>
</context>
<context>
    <name>ScanFwUpdateStep</name>
    <message>
        <source>Update firmware</source>
        <translation>Aktualizacja oprogramowania sprzętowego</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file in the target directory (*.%1).</source>
        <translation>Proszę kliknąć „Przeglądaj” i wybrać plik oprogramowania sprzętowego w katalogu docelowym (*.%1).</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>This operation may take several minutes.</source>
        <translation>Ta operacja może potrwać kilka minut.</translation>
    </message>
    <message>
        <source>Scanner firmware successfully updated</source>
        <translation>Oprogramowanie sprzętowe skanera zostało pomyślnie zaktualizowane</translation>
    </message>
    <message>
        <source>Click 'Finish' to close this wizard</source>
        <translation>Proszę kliknąć „Zakończ”, aby zamknąć kreatora</translation>
    </message>
    <message>
        <source>Your current version: </source>
        <translation>Bieżąca wersja: </translation>
    </message>
    <message>
        <source>Firmware files (*.%1)</source>
        <translation>Pliki oprogramowania sprzętowego (*.%1)</translation>
    </message>
</context>
<context>
    <name>LCDCalibrationWizard</name>
    <message>
        <source>Welcome to the LCD calibration wizard</source>
        <translation>Witamy w kreatorze kalibracji LCD</translation>
    </message>
</context>
<context>
    <name>LCDCalibFinishStep</name>
    <message>
        <source>Finish</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Please proceed with calibration on the LCD screen</source>
        <translation>Proszę przeprowadzić kalibrację na ekranie LCD</translation>
    </message>
</context>
<context>
    <name>MagneticEncodInstall</name>
    <message>
        <source>Magnetic encoding module installation wizard</source>
        <translation>Kreator modułu kodowania magnetycznego</translation>
    </message>
</context>
<context>
    <name>OperationTypeSelection</name>
    <message>
        <source>Operation type</source>
        <translation>Typ operacji</translation>
    </message>
    <message>
        <source>Please select the type of operation to be performed</source>
        <translation>Proszę wybrać typ czynności do wykonania</translation>
    </message>
    <message>
        <source>Installation of a magnetic encoding module</source>
        <translation>Instalacja modułu kodowania magnetycznego</translation>
    </message>
    <message>
        <source>Calibration of a magnetic encoding module</source>
        <translation>Kalibracja modułu kodowania magnetycznego</translation>
    </message>
</context>
<context>
    <name>PreparePrinterOff</name>
    <message>
        <source>Preparing the printer</source>
        <translation>Przygotowanie drukarki</translation>
    </message>
    <message>
        <source>Make sure the printer is switched off then unplug the power cable</source>
        <translation>Upewnić się, że drukarka jest wyłączona, a następnie odłączyć kabel zasilania</translation>
    </message>
    <message>
        <source>Before performing this wizard, please make sure that you have the magnetic station installation kit (including the magnetic encoder module, the flywheel and the magnetic module adjustment card) as well as a screwdriver to screw in the magnetic encoder module.</source>
        <translation>Przed uruchomieniem kreatora należy przygotować zestaw instalacyjny stacji magnetycznej (zawierający moduł kodera magnetycznego, koło zamachowe i kartę do regulacji modułu magnetycznego) oraz śrubokręt do przykręcenia modułu kodera magnetycznego.</translation>
    </message>
</context>
<context>
    <name>MagEncoderInstalation</name>
    <message>
        <source>Installation of the encoder</source>
        <translation>Instalacja kodera</translation>
    </message>
    <message>
        <source>Open the feeder, then press the slot to open the printer side panel.</source>
        <translation>Otworzyć podajnik, a następnie nacisnąć zaczep, aby otworzyć panel boczny drukarki.</translation>
    </message>
    <message>
        <source>Remove the 2 gears in front of the magnetic station.</source>
        <translation>Wyjąć 2 koła zębate znajdujące się przed stacją magnetyczną.</translation>
    </message>
    <message>
        <source>Insert the encoder and screw it to the frame.</source>
        <translation>Włożyć koder i przykręcić go do ramy.</translation>
    </message>
    <message>
        <source>Open the printer cover and remove the ribbon.</source>
        <translation>Otworzyć pokrywę drukarki i wyjąć taśmę.</translation>
    </message>
    <message>
        <source>Open the printer cover.</source>
        <translation>Otworzyć pokrywę drukarki.</translation>
    </message>
    <message>
        <source>Open the side panel of the printer.
Insert the encoder and screw it to the frame.
Replace the side panel.</source>
        <translation>Otworzyć panel boczny drukarki.
Włożyć koder i przykręcić go do ramy.
Założyć z powrotem panel boczny.</translation>
    </message>
</context>
<context>
    <name>FlywheelInstalation</name>
    <message>
        <source>Installation of the flywheel</source>
        <translation>Instalacja koła zamachowego</translation>
    </message>
    <message>
        <source>Insert the 2 gears in front of the magnetic station.</source>
        <translation>Włożyć 2 koła zębate przed stacją magnetyczną.</translation>
    </message>
    <message>
        <source>Remove the paper protector from the wheel and install it on the smallest of the 2 gears, then close the printer side panel.</source>
        <translation>Zdjąć papierową osłonę z koła i zamontować je na mniejszym z 2 kół zębatych, a następnie zamknąć panel boczny drukarki.</translation>
    </message>
    <message>
        <source>1. Open the left side panel of the printer.</source>
        <translation>1. Otworzyć lewy panel boczny drukarki.</translation>
    </message>
    <message>
        <source>2. Remove the paper protector from the wheel.</source>
        <translation>2. Zdjąć papierową osłonę z koła.</translation>
    </message>
    <message>
        <source>3. Put it in place ensuring good adhesion to the gear train.</source>
        <translation>3. Zamontować koło, zapewniając dobre przyleganie do przekładni.</translation>
    </message>
    <message>
        <source>4. Close the side panel of the printer.</source>
        <translation>4. Zamknąć panel boczny drukarki.</translation>
    </message>
</context>
<context>
    <name>ConnectPrinter</name>
    <message>
        <source>Connecting the printer</source>
        <translation>Podłączanie drukarki</translation>
    </message>
    <message>
        <source>Plug in the main cables. The printer restarts.</source>
        <translation>Podłączyć kable zasilania. Drukarka uruchomi się ponownie.</translation>
    </message>
    <message>
        <source>Replace the ribbon.</source>
        <translation>Ponownie włożyć taśmę.</translation>
    </message>
</context>
<context>
    <name>RemoveCards</name>
    <message>
        <source>Removing the cards</source>
        <translation>Wyjmowanie kart</translation>
    </message>
    <message>
        <source>1. Check that yout printer is ready.</source>
        <translation>1. Sprawdzić, czy drukarka jest gotowa.</translation>
    </message>
    <message>
        <source>2. Remove all cards from the feeder.</source>
        <translation>2. Wyjąć wszystkie karty z podajnika.</translation>
    </message>
</context>
<context>
    <name>AdjustingMagEncoder</name>
    <message>
        <source>Adjusting magnetic encoder</source>
        <translation>Regulacja kodera magnetycznego</translation>
    </message>
    <message>
        <source>1. Retrieve the magnetic adjustment card supplied with the encoder.</source>
        <translation>1. Przygotować kartę do regulacji magnetycznej dostarczoną z koderem.</translation>
    </message>
    <message>
        <source>2. Place it in the manual feeder, paying attention to the direction of insertion of the card.</source>
        <translation>2. Umieścić ją w podajniku ręcznym, zwracając uwagę na kierunek wkładania karty.</translation>
    </message>
    <message>
        <source>2. Place it in the feeder, paying attention to the direction of insertion of the card.</source>
        <translation>2. Umieścić ją w podajniku, zwracając uwagę na kierunek wkładania karty.</translation>
    </message>
    <message>
        <source>The encoder is correctly installed.</source>
        <translation>Koder jest prawidłowo zainstalowany.</translation>
    </message>
    <message>
        <source>Remove the ribbon from the printer and close the cover</source>
        <translation>Wyjąć taśmę z drukarki i zamknąć pokrywę</translation>
    </message>
</context>
<context>
    <name>AdvancedCleaningWizard</name>
    <message>
        <source>Advanced cleaning</source>
        <translation>Czyszczenie zaawansowane</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to perform an advanced cleaning of the printer</source>
        <translation>Ten kreator przeprowadzi krok po kroku przez zaawansowane czyszczenie drukarki</translation>
    </message>
</context>
<context>
    <name>RegularCleaningWizard</name>
    <message>
        <source>Regular Cleaning</source>
        <translation>Czyszczenie okresowe</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to perform a regular cleaning of the printer</source>
        <translation>Ten kreator przeprowadzi krok po kroku przez okresowe czyszczenie drukarki</translation>
    </message>
</context>
<context>
    <name>PreRequestes</name>
    <message>
        <source>Prerequisites</source>
        <translation>Wymagania wstępne</translation>
    </message>
    <message>
        <source>Please prepare either a pen provided by Nuvara</source>
        <translation>Proszę przygotować pisak czyszczący dostarczony przez firmę Nuvara</translation>
    </message>
    <message>
        <source>Or a swab provided by Nuvara</source>
        <translation>Lub patyczek czyszczący dostarczony przez firmę Nuvara</translation>
    </message>
    <message>
        <source>Take the Nuvara Kelvaro 'T' shaped cleaning card</source>
        <translation>Przygotować kartę czyszczącą Nuvara Kelvaro w kształcie litery „T”</translation>
    </message>
    <message>
        <source>Get the Nuvara Kelvaro adhesive cleaning card.</source>
        <translation>Przygotować samoprzylepną kartę czyszczącą Nuvara Kelvaro.</translation>
    </message>
    <message>
        <source>Regular cleaning is a guarantee for optimal printing quality and protects the warranty of the printer.
Make sure you always use Nuvara Kelvaro cleaning materials.</source>
        <translation>Okresowe czyszczenie gwarantuje optymalną jakość druku i pozwala zachować gwarancję na drukarkę.
Należy zawsze używać materiałów czyszczących Nuvara Kelvaro.</translation>
    </message>
    <message>
        <source>Advanced cleaning is required to fully clean all transport rollers.
Make sure you always use Nuvara Kelvaro cleaning materials.</source>
        <translation>Czyszczenie zaawansowane jest wymagane do dokładnego wyczyszczenia wszystkich rolek transportowych.
Należy zawsze używać materiałów czyszczących Nuvara Kelvaro.</translation>
    </message>
</context>
<context>
    <name>PrepareForCleaning</name>
    <message>
        <source>Preparing printer for cleaning</source>
        <translation>Przygotowanie drukarki do czyszczenia</translation>
    </message>
    <message>
        <source>Remove all cards from the feeder</source>
        <translation>Wyjąć wszystkie karty z podajnika</translation>
    </message>
    <message>
        <source>Remove the ribbon from the printer and close the cover</source>
        <translation>Wyjąć taśmę z drukarki i zamknąć pokrywę</translation>
    </message>
    <message>
        <source>Adjust the card thickness gauge to the maximum position</source>
        <translation>Ustawić regulator grubości kart w położeniu maksymalnym</translation>
    </message>
</context>
<context>
    <name>TShapedCardCleaning</name>
    <message>
        <source>'T'-shaped cleaning card</source>
        <translation>Karta czyszcząca w kształcie litery „T”</translation>
    </message>
    <message>
        <source>Take the Nuvara Kelvaro 'T' shaped cleaning card</source>
        <translation>Przygotować kartę czyszczącą Nuvara Kelvaro w kształcie litery „T”</translation>
    </message>
    <message>
        <source>Insert the card as indicated and the cleaning will start automatically</source>
        <translation>Włożyć kartę zgodnie ze wskazówkami – czyszczenie rozpocznie się automatycznie</translation>
    </message>
    <message>
        <source>The first stage of the advanced cleaning process has been successfully completed.</source>
        <translation>Pierwszy etap czyszczenia zaawansowanego został pomyślnie zakończony.</translation>
    </message>
    <message>
        <source>Remove the 'T' shaped card from the printer and click on 'Next'.</source>
        <translation>Wyjąć kartę w kształcie litery „T” z drukarki i kliknąć „Dalej”.</translation>
    </message>
</context>
<context>
    <name>AdhesiveCardCleaning</name>
    <message>
        <source>Adhesive cleaning card</source>
        <translation>Samoprzylepna karta czyszcząca</translation>
    </message>
    <message>
        <source>Do not use a pre-impregnated card.</source>
        <translation>Nie używać karty nasączonej.</translation>
    </message>
    <message>
        <source>Get the Nuvara Kelvaro adhesive cleaning card.</source>
        <translation>Przygotować samoprzylepną kartę czyszczącą Nuvara Kelvaro.</translation>
    </message>
    <message>
        <source>Remove the protective film from the adhesive surface of the card.</source>
        <translation>Zdjąć folię ochronną z klejącej powierzchni karty.</translation>
    </message>
    <message>
        <source>Click on "Next" then insert the card into the printer's front slot insertion to start cleaning automatically.</source>
        <translation>Kliknąć „Dalej”, a następnie włożyć kartę do przedniej szczeliny drukarki – czyszczenie rozpocznie się automatycznie.</translation>
    </message>
    <message>
        <source>Insert the card and the cleaning will start automatically.</source>
        <translation>Włożyć kartę – czyszczenie rozpocznie się automatycznie.</translation>
    </message>
    <message>
        <source>Remove the adhesive card from the printer.</source>
        <translation>Wyjąć kartę samoprzylepną z drukarki.</translation>
    </message>
</context>
<context>
    <name>PrintHeadCleaning</name>
    <message>
        <source>Print head cleaning</source>
        <translation>Czyszczenie głowicy drukującej</translation>
    </message>
    <message>
        <source>1. Open the printer cover.</source>
        <translation>1. Otworzyć pokrywę drukarki.</translation>
    </message>
    <message>
        <source>2. Take the cleaning pen supplied by Nuvara and remove the cap, or take a swab supplied by Nuvara.</source>
        <translation>2. Wziąć pisak czyszczący dostarczony przez firmę Nuvara i zdjąć nasadkę lub wziąć patyczek czyszczący dostarczony przez firmę Nuvara.</translation>
    </message>
    <message>
        <source>3. Lift the printhead cover.</source>
        <translation>3. Podnieść osłonę głowicy drukującej.</translation>
    </message>
    <message>
        <source>4. Lightly rub the pen or swab from left to right over the print head for a few seconds.</source>
        <translation>4. Przez kilka sekund delikatnie przecierać głowicę drukującą pisakiem lub patyczkiem od lewej do prawej.</translation>
    </message>
    <message>
        <source>5. Replace the cap on the pen or store the swab.</source>
        <translation>5. Założyć nasadkę na pisak lub odłożyć patyczek.</translation>
    </message>
</context>
<context>
    <name>AdvanceCleaningFinish</name>
    <message>
        <source>Cleaning process end</source>
        <translation>Zakończenie czyszczenia</translation>
    </message>
    <message>
        <source>Insert the ribbon.</source>
        <translation>Włożyć taśmę.</translation>
    </message>
    <message>
        <source>Close the printer cover.</source>
        <translation>Zamknąć pokrywę drukarki.</translation>
    </message>
    <message>
        <source>Adjust the gauge according the thickness of your cards.</source>
        <translation>Ustawić regulator grubości zgodnie z grubością kart.</translation>
    </message>
    <message>
        <source>Insert cards in the feeder.</source>
        <translation>Włożyć karty do podajnika.</translation>
    </message>
</context>
<context>
    <name>LaminationCleaningWizard</name>
    <message>
        <source>Lamination module(s) cleaning wizard</source>
        <translation>Kreator czyszczenia modułów laminujących</translation>
    </message>
</context>
<context>
    <name>PreRequestesLamCleaning</name>
    <message>
        <source>Prerequisites</source>
        <translation>Wymagania wstępne</translation>
    </message>
    <message>
        <source>Make sure you have Nuvara cleaning adhesive cards for the lamination module.</source>
        <translation>Należy przygotować samoprzylepne karty czyszczące Nuvara do modułu laminującego.</translation>
    </message>
    <message>
        <source>Cleaning laminations modules ensures lamination quality.</source>
        <translation>Czyszczenie modułów laminujących zapewnia jakość laminowania.</translation>
    </message>
</context>
<context>
    <name>PrepareLamForCleaning</name>
    <message>
        <source>Preparing the lamination module</source>
        <translation>Przygotowanie modułu laminującego</translation>
    </message>
    <message>
        <source>Make sure that both the printer and lamination module(s) are switched on</source>
        <translation>Upewnić się, że drukarka i moduły laminujące są włączone</translation>
    </message>
    <message>
        <source>Remove the film from the lamination module(s)</source>
        <translation>Wyjąć folię z modułów laminujących</translation>
    </message>
    <message>
        <source>Make sure there are no cards left in the lamination module(s)</source>
        <translation>Upewnić się, że w modułach laminujących nie pozostały żadne karty</translation>
    </message>
    <message>
        <source>Close the lamination module(s) door</source>
        <translation>Zamknąć drzwiczki modułów laminujących</translation>
    </message>
    <message>
        <source>If you have two lamination modules, this wizard will clean both modules during the same cleaning cycle.</source>
        <translation>W przypadku dwóch modułów laminujących kreator wyczyści oba moduły w jednym cyklu czyszczenia.</translation>
    </message>
</context>
<context>
    <name>LaminationCleaning</name>
    <message>
        <source>Cleaning phase</source>
        <translation>Etap czyszczenia</translation>
    </message>
    <message>
        <source>Remove both protective layers from the adhesive lamination cleaninig card</source>
        <translation>Zdjąć obie warstwy ochronne z samoprzylepnej karty czyszczącej modułu laminującego</translation>
    </message>
    <message>
        <source>Insert the adhesive card in the output slots of the lamination module</source>
        <translation>Włożyć kartę samoprzylepną do szczelin wyjściowych modułu laminującego</translation>
    </message>
    <message>
        <source>Cleaning of the lamination module(s) has been successfully completed</source>
        <translation>Czyszczenie modułów laminujących zostało pomyślnie zakończone</translation>
    </message>
    <message>
        <source>Do not use a pre-impregnated card.</source>
        <translation>Nie używać karty nasączonej.</translation>
    </message>
</context>
<context>
    <name>NetworkWizard</name>
    <message>
        <source>Network installation</source>
        <translation>Instalacja sieciowa</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to install your printer on the network</source>
        <translation>Ten kreator przeprowadzi krok po kroku przez instalację drukarki w sieci</translation>
    </message>
</context>
<context>
    <name>InstallationType</name>
    <message>
        <source>Installation type</source>
        <translation>Typ instalacji</translation>
    </message>
    <message>
        <source>Select the type of installation you want:</source>
        <translation>Proszę wybrać typ instalacji:</translation>
    </message>
    <message>
        <source>KVD2_Manager_Wizard_Network_InstallationType_EthernetLbl</source>
        <translation>Instalacja w przewodowej sieci Ethernet</translation>
    </message>
    <message>
        <source>KVD2_Manager_Wizard_Network_InstallationType_WiFiLbl</source>
        <translation>Instalacja w sieci Wi-Fi</translation>
    </message>
    <message>
        <source>For all printers.
Note: for wireless printers, Wi-Fi configuration must be carried out beforehand.</source>
        <translation>Dla wszystkich drukarek.
Uwaga: w przypadku drukarek bezprzewodowych należy wcześniej przeprowadzić konfigurację Wi-Fi.</translation>
    </message>
    <message>
        <source>Only for printers equipped with a Wi-Fi module:
- Step 1: Configuration of Wi-Fi settings.
- Step 2: Fixed IP or DHCP network installation</source>
        <translation>Tylko dla drukarek wyposażonych w moduł Wi-Fi:
- Krok 1: konfiguracja ustawień Wi-Fi.
- Krok 2: instalacja sieciowa ze stałym adresem IP lub DHCP</translation>
    </message>
    <message>
        <source>Network discovery will start. Make sure the printer is not in sleep mode.</source>
        <translation>Rozpocznie się wykrywanie sieci. Proszę upewnić się, że drukarka nie jest w trybie uśpienia.</translation>
    </message>
</context>
<context>
    <name>PrinterSelection</name>
    <message>
        <source>Printer selection</source>
        <translation>Wybór drukarki</translation>
    </message>
    <message>
        <source>You have chosen to install your printer in Wi-Fi mode.
Your printer must be connected via the USB port during configuration.</source>
        <translation>Wybrano instalację drukarki w trybie Wi-Fi.
Podczas konfiguracji drukarka musi być podłączona przez port USB.</translation>
    </message>
    <message>
        <source>Please select the printer:</source>
        <translation>Proszę wybrać drukarkę:</translation>
    </message>
    <message>
        <source>No printer selected</source>
        <translation>Nie wybrano drukarki</translation>
    </message>
</context>
<context>
    <name>PreparePrinterWiFi</name>
    <message>
        <source>Preparing the printer</source>
        <translation>Przygotowanie drukarki</translation>
    </message>
</context>
<context>
    <name>WiFiConfiguration</name>
    <message>
        <source>Wi-Fi configuration selection</source>
        <translation>Wybór konfiguracji Wi-Fi</translation>
    </message>
    <message>
        <source>Select the type of Wi-Fi configuration:</source>
        <translation>Proszę wybrać typ konfiguracji Wi-Fi:</translation>
    </message>
    <message>
        <source>Standard (Recommended)</source>
        <translation>Standardowy (zalecany)</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Zaawansowany</translation>
    </message>
    <message>
        <source>Select the desired Wi-Fi network from the list below:</source>
        <translation>Proszę wybrać żądaną sieć Wi-Fi z poniższej listy:</translation>
    </message>
    <message>
        <source>No network selected</source>
        <translation>Nie wybrano sieci</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>Ad Hoc</source>
        <translation>Ad Hoc</translation>
    </message>
    <message>
        <source>Access Point</source>
        <translation>Punkt dostępu</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>The field is empty</source>
        <translation>Pole jest puste</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Zabezpieczenia</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanał</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>Inna…</translation>
    </message>
    <message>
        <source>Please enter the wireless network security key (type %1):</source>
        <translation>Proszę wprowadzić klucz zabezpieczeń sieci bezprzewodowej (typ %1):</translation>
    </message>
    <message>
        <source>Enter the key:</source>
        <translation>Wprowadź klucz:</translation>
    </message>
    <message>
        <source>The field requires between 8 and 63 characters and only ASCII characters</source>
        <translation>Pole musi zawierać od 8 do 63 znaków, wyłącznie znaki ASCII</translation>
    </message>
    <message>
        <source>Confirm the key:</source>
        <translation>Potwierdź klucz:</translation>
    </message>
    <message>
        <source>Keys entered don't match</source>
        <translation>Wprowadzone klucze nie są zgodne</translation>
    </message>
    <message>
        <source>Passphrase:</source>
        <translation>Fraza hasła:</translation>
    </message>
    <message>
        <source>EAP User (domain/user-name):</source>
        <translation>Użytkownik EAP (domena/nazwa-użytkownika):</translation>
    </message>
    <message>
        <source>EAP Password:</source>
        <translation>Hasło EAP:</translation>
    </message>
    <message>
        <source>Please note your printer's serial number: &lt;span style="font-size:8pt;font-weight:600;color:#000000;"&gt;%1&lt;/span&gt; and keep it handy. It will be needed when you come to select the printer in a later step.</source>
        <translation>Proszę zanotować numer seryjny drukarki: &lt;span style="font-size:8pt;font-weight:600;color:#000000;"&gt;%1&lt;/span&gt; i mieć go pod ręką. Będzie potrzebny przy wyborze drukarki w jednym z kolejnych kroków.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>You have selected a non-secure printer to computer network (Ad Hoc).
Do you want to proceed?
Click "Back" and select another network or "Continue".</source>
        <translation>Wybrano niezabezpieczoną sieć między drukarką a komputerem (Ad Hoc).
Czy kontynuować?
Proszę kliknąć „Wstecz” i wybrać inną sieć lub kliknąć „Kontynuuj”.</translation>
    </message>
    <message>
        <source>No communication with printer</source>
        <translation>Brak komunikacji z drukarką</translation>
    </message>
    <message>
        <source>No printer detected.
Check the connection between the printer and the computer, click "Exit" then run this wizard again.
If this problem persists, contact your reseller for assistance.</source>
        <translation>Nie wykryto drukarki.
Proszę sprawdzić połączenie między drukarką a komputerem, kliknąć „Wyjdź” i ponownie uruchomić kreatora.
Jeśli problem nie ustąpi, proszę skontaktować się ze sprzedawcą.</translation>
    </message>
    <message>
        <source>Activation failed</source>
        <translation>Aktywacja nie powiodła się</translation>
    </message>
    <message>
        <source>The Wi-Fi connection could not be activated.
Check that the connection parameters (key, login and password) are valid. Click "Exit" then run this wizard again.
If the problem persists, contact your Network Administrator</source>
        <translation>Nie można aktywować połączenia Wi-Fi.
Proszę sprawdzić, czy parametry połączenia (klucz, nazwa użytkownika i hasło) są prawidłowe, a następnie kliknąć „Wyjdź” i ponownie uruchomić kreatora.
Jeśli problem nie ustąpi, proszę skontaktować się z administratorem sieci</translation>
    </message>
</context>
<context>
    <name>UsbDisconnectionWifi</name>
    <message>
        <source>USB disconnection</source>
        <translation>Odłączanie kabla USB</translation>
    </message>
    <message>
        <source>Disconnect the USB cable from your printer.</source>
        <translation>Odłączyć kabel USB od drukarki.</translation>
    </message>
</context>
<context>
    <name>UsbDisconnectionNetwork</name>
    <message>
        <source>USB disconnection</source>
        <translation>Odłączanie kabla USB</translation>
    </message>
    <message>
        <source>Disconnect the USB cable from your printer.</source>
        <translation>Odłączyć kabel USB od drukarki.</translation>
    </message>
</context>
<context>
    <name>NetworkDiscovery</name>
    <message>
        <source>Network discovery</source>
        <translation>Wykrywanie sieci</translation>
    </message>
    <message>
        <source>Printer model</source>
        <translation>Model drukarki</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>Nazwa hosta</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Adres IP</translation>
    </message>
    <message>
        <source>Network discovery in progress ...</source>
        <translation>Trwa wykrywanie sieci...</translation>
    </message>
    <message>
        <source>Restart network discovery</source>
        <translation>Uruchom ponownie wykrywanie sieci</translation>
    </message>
    <message>
        <source>Select the printer to install from the list and click on "Next" to continue installation.</source>
        <translation>Proszę wybrać z listy drukarkę do zainstalowania i kliknąć „Dalej”, aby kontynuować instalację.</translation>
    </message>
    <message>
        <source>Manually add a printer (USB connection required)</source>
        <translation>Dodaj drukarkę ręcznie (wymagane połączenie USB)</translation>
    </message>
    <message>
        <source>Detection failed</source>
        <translation>Wykrywanie nie powiodło się</translation>
    </message>
    <message>
        <source>Printer detection time out, no network printer found.
Make sure your printer is ready and connected to the network (LAN) and launch a new detection by clicking the "OK" button, then the "Restart network discovery" button.
Contact your Network Administrator if the problem still occurs.</source>
        <translation>Upłynął limit czasu wykrywania, nie znaleziono drukarki sieciowej.
Proszę upewnić się, że drukarka jest gotowa i podłączona do sieci (LAN), a następnie uruchomić nowe wykrywanie, klikając przycisk „OK”, a potem przycisk „Uruchom ponownie wykrywanie sieci”.
Jeśli problem nadal występuje, proszę skontaktować się z administratorem sieci.</translation>
    </message>
    <message>
        <source>No communication with printer</source>
        <translation>Brak komunikacji z drukarką</translation>
    </message>
    <message>
        <source>No printer detected.
Check the connection between the printer and the computer, click "Exit" then run this wizard again.
If this problem persists, contact your reseller for assistance.</source>
        <translation>Nie wykryto drukarki.
Proszę sprawdzić połączenie między drukarką a komputerem, kliknąć „Wyjdź” i ponownie uruchomić kreatora.
Jeśli problem nie ustąpi, proszę skontaktować się ze sprzedawcą.</translation>
    </message>
</context>
<context>
    <name>IpAddressingType</name>
    <message>
        <source>IP addressing type</source>
        <translation>Typ adresowania IP</translation>
    </message>
    <message>
        <source>KVD2_Manager_Wizard_Network_IPAdressingType_Msg</source>
        <translation>Aby odnaleźć i skonfigurować drukarkę w sieci, proszę podłączyć drukarkę kablem USB i wybrać ją z poniższej listy.</translation>
    </message>
    <message>
        <source>Please select the printer:</source>
        <translation>Proszę wybrać drukarkę:</translation>
    </message>
    <message>
        <source>No printer selected</source>
        <translation>Nie wybrano drukarki</translation>
    </message>
    <message>
        <source>Select how the printer gets its IP address:</source>
        <translation>Proszę wybrać sposób uzyskiwania adresu IP przez drukarkę:</translation>
    </message>
    <message>
        <source>Static IP</source>
        <translation>Statyczny adres IP</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>IPV4 address:</source>
        <translation>Adres IPv4:</translation>
    </message>
    <message>
        <source>Subnet mask:</source>
        <translation>Maska podsieci:</translation>
    </message>
    <message>
        <source>Default gateway:</source>
        <translation>Brama domyślna:</translation>
    </message>
    <message>
        <source>WINS address:</source>
        <translation>Adres WINS:</translation>
    </message>
    <message>
        <source>Hostname:</source>
        <translation>Nazwa hosta:</translation>
    </message>
    <message>
        <source>The field requires four decimal numbers, each ranging from 0 to 255, separated by periods</source>
        <translation>Pole wymaga czterech liczb dziesiętnych z zakresu od 0 do 255, oddzielonych kropkami</translation>
    </message>
    <message>
        <source>No communication with printer</source>
        <translation>Brak komunikacji z drukarką</translation>
    </message>
    <message>
        <source>No printer detected.
Check the connection between the printer and the computer, click "Exit" then run this wizard again.
If this problem persists, contact your reseller for assistance.</source>
        <translation>Nie wykryto drukarki.
Proszę sprawdzić połączenie między drukarką a komputerem, kliknąć „Wyjdź” i ponownie uruchomić kreatora.
Jeśli problem nie ustąpi, proszę skontaktować się ze sprzedawcą.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>The DHCP printer port will be converted to fixed IP address.
Do you want to proceed ?</source>
        <translation>Port drukarki DHCP zostanie przekształcony w port ze stałym adresem IP.
Czy kontynuować?</translation>
    </message>
</context>
<context>
    <name>InstanceCreation</name>
    <message>
        <source>Printer instance creation</source>
        <translation>Tworzenie instancji drukarki</translation>
    </message>
    <message>
        <source>Port name:</source>
        <translation>Nazwa portu:</translation>
    </message>
    <message>
        <source>Printer name:</source>
        <translation>Nazwa drukarki:</translation>
    </message>
    <message>
        <source>The field cannot be empty</source>
        <translation>Pole nie może być puste</translation>
    </message>
    <message>
        <source>Hostname:</source>
        <translation>Nazwa hosta:</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>Adres IP:</translation>
    </message>
    <message>
        <source>The field requires between 1 and 15 alphanumeric characters or underscores</source>
        <translation>Pole wymaga od 1 do 15 znaków alfanumerycznych lub znaków podkreślenia</translation>
    </message>
    <message>
        <source>The field requires four decimal numbers, each ranging from 0 to 255, separated by periods</source>
        <translation>Pole wymaga czterech liczb dziesiętnych z zakresu od 0 do 255, oddzielonych kropkami</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Konfiguracja drukarki</translation>
    </message>
    <message>
        <source>The printer setup could not be performed.
Click "Exit" then run this wizard again.
If the problem persists, contact your reseller for assistance.</source>
        <translation>Nie można skonfigurować drukarki.
Proszę kliknąć „Wyjdź” i ponownie uruchomić kreatora.
Jeśli problem nie ustąpi, proszę skontaktować się ze sprzedawcą.</translation>
    </message>
    <message>
        <source>Port name already in use</source>
        <translation>Nazwa portu jest już używana</translation>
    </message>
    <message>
        <source>The name is already used by a port.
To change the name, click on "Back".
To update the port, click on "Continue".</source>
        <translation>Ta nazwa jest już używana przez port.
Aby zmienić nazwę, proszę kliknąć „Wstecz”.
Aby zaktualizować port, proszę kliknąć „Kontynuuj”.</translation>
    </message>
    <message>
        <source>Port creation impossible</source>
        <translation>Nie można utworzyć portu</translation>
    </message>
    <message>
        <source>You are not allowed to create the port.
Click "Exit" then run this wizard again.
If the problem persists, contact your Network Administrator.</source>
        <translation>Brak uprawnień do utworzenia portu.
Proszę kliknąć „Wyjdź” i ponownie uruchomić kreatora.
Jeśli problem nie ustąpi, proszę skontaktować się z administratorem sieci.</translation>
    </message>
    <message>
        <source>Driver not found</source>
        <translation>Nie znaleziono sterownika</translation>
    </message>
    <message>
        <source>The printer driver is not installed.
Please, proceed with its installation. Click "Exit" then run this wizard again.
If the problem persists, contact your reseller for assistance.</source>
        <translation>Sterownik drukarki nie jest zainstalowany.
Proszę go zainstalować, a następnie kliknąć „Wyjdź” i ponownie uruchomić kreatora.
Jeśli problem nie ustąpi, proszę skontaktować się ze sprzedawcą.</translation>
    </message>
    <message>
        <source>Printer name already in use</source>
        <translation>Nazwa drukarki jest już używana</translation>
    </message>
    <message>
        <source>The requested name is already in use, the installation has been performed with the following name : "%1".</source>
        <translation>Żądana nazwa jest już używana; instalację przeprowadzono z następującą nazwą: „%1”.</translation>
    </message>
</context>
<context>
    <name>InstallationComplete</name>
    <message>
        <source>Setup complete</source>
        <translation>Konfiguracja zakończona</translation>
    </message>
    <message>
        <source>Your printer has been successfully installed.</source>
        <translation>Drukarka została pomyślnie zainstalowana.</translation>
    </message>
</context>
<context>
    <name>RegularCleaningBrisca</name>
    <message>
        <source>Regular Cleaning</source>
        <translation>Czyszczenie okresowe</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to perform a regular cleaning of the printer</source>
        <translation>Ten kreator przeprowadzi krok po kroku przez okresowe czyszczenie drukarki</translation>
    </message>
</context>
<context>
    <name>PreRequestesBrisca</name>
    <message>
        <source>Prerequisites</source>
        <translation>Wymagania wstępne</translation>
    </message>
    <message>
        <source>Please prepare a swab provided by Nuvara</source>
        <translation>Proszę przygotować patyczek czyszczący dostarczony przez firmę Nuvara</translation>
    </message>
    <message>
        <source>Regular cleaning is a guarantee for optimal printing quality and protects the warranty of the printer.
Make sure you always use Nuvara Kelvaro cleaning materials.</source>
        <translation>Okresowe czyszczenie gwarantuje optymalną jakość druku i pozwala zachować gwarancję na drukarkę.
Należy zawsze używać materiałów czyszczących Nuvara Kelvaro.</translation>
    </message>
    <message>
        <source>Advanced cleaning is required to fully clean all transport rollers.
Make sure you always use Nuvara Kelvaro cleaning materials.</source>
        <translation>Czyszczenie zaawansowane jest wymagane do dokładnego wyczyszczenia wszystkich rolek transportowych.
Należy zawsze używać materiałów czyszczących Nuvara Kelvaro.</translation>
    </message>
</context>
<context>
    <name>CassettesAxesCleaningBrisca</name>
    <message>
        <source>Cassettes axes cleaning</source>
        <translation>Czyszczenie osi kaset</translation>
    </message>
    <message>
        <source>Open the side door of the printer and remove the 2 cassettes from the printer (blue and orange cassettes)</source>
        <translation>Otworzyć boczne drzwiczki drukarki i wyjąć z niej 2 kasety (niebieską i pomarańczową)</translation>
    </message>
    <message>
        <source>Remove the film and ribbon from the 2 cassettes (blue and orange)</source>
        <translation>Wyjąć folię i taśmę z 2 kaset (niebieskiej i pomarańczowej)</translation>
    </message>
    <message>
        <source>Take the swab supplied by Nuvara and rub it along the different axes of the 2 cassettes (blue and orange)</source>
        <translation>Przetrzeć patyczkiem czyszczącym dostarczonym przez firmę Nuvara poszczególne osie 2 kaset (niebieskiej i pomarańczowej)</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.
 Keep the swab for the next step (Print head cleaning)</source>
        <translation>Aby wykonać ten krok, należy wcześniej odblokować drukarkę kluczem drukarki lub przez wprowadzenie kodu odblokowania na ekranie LCD.
 Zachować patyczek do następnego kroku (czyszczenie głowicy drukującej)</translation>
    </message>
    <message>
        <source>Keep the swab for the next step (Print head cleaning)</source>
        <translation>Zachować patyczek do następnego kroku (czyszczenie głowicy drukującej)</translation>
    </message>
</context>
<context>
    <name>PrintHeadCleaningBrisca</name>
    <message>
        <source>Print head cleaning</source>
        <translation>Czyszczenie głowicy drukującej</translation>
    </message>
    <message>
        <source>Rub the swab along the print head for a few seconds</source>
        <translation>Przez kilka sekund przecierać patyczkiem głowicę drukującą</translation>
    </message>
    <message>
        <source>Close the side door of the printer, leaving the cassettes out of the printer</source>
        <translation>Zamknąć boczne drzwiczki drukarki, pozostawiając kasety poza drukarką</translation>
    </message>
    <message>
        <source>Please keep the cleaning pen for the rest of the cleaning process.</source>
        <translation>Proszę zachować pisak czyszczący do dalszej części czyszczenia.</translation>
    </message>
</context>
<context>
    <name>AdhesiveCardCleaningBrisca</name>
    <message>
        <source>Adhesive cleaning card</source>
        <translation>Samoprzylepna karta czyszcząca</translation>
    </message>
    <message>
        <source>Get the Nuvara Kelvaro adhesive cleaning card</source>
        <translation>Przygotować samoprzylepną kartę czyszczącą Nuvara Kelvaro</translation>
    </message>
    <message>
        <source>Remove the protective film from the adhesive surface of the card</source>
        <translation>Zdjąć folię ochronną z klejącej powierzchni karty</translation>
    </message>
    <message>
        <source>Insert the card through the printer's rear slot and the cleaning will start automatically</source>
        <translation>Włożyć kartę przez tylną szczelinę drukarki – czyszczenie rozpocznie się automatycznie</translation>
    </message>
    <message>
        <source>Insert the card into the printer's front slot insertion and the cleaning will start automatically.</source>
        <translation>Włożyć kartę do przedniej szczeliny drukarki – czyszczenie rozpocznie się automatycznie.</translation>
    </message>
    <message>
        <source>Remove the adhesive card from the printer</source>
        <translation>Wyjąć kartę samoprzylepną z drukarki</translation>
    </message>
    <message>
        <source>Do not use a pre-impregnated card.</source>
        <translation>Nie używać karty nasączonej.</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</source>
        <translation>Aby wykonać ten krok, należy wcześniej odblokować drukarkę kluczem drukarki lub przez wprowadzenie kodu odblokowania na ekranie LCD.</translation>
    </message>
</context>
<context>
    <name>CleaningFinishBrisca</name>
    <message>
        <source>Cleaning process end</source>
        <translation>Zakończenie czyszczenia</translation>
    </message>
    <message>
        <source>Insert the film and ribbon respectively into the blue and orange cassettes</source>
        <translation>Włożyć folię i taśmę odpowiednio do niebieskiej i pomarańczowej kasety</translation>
    </message>
    <message>
        <source>Insert the 2 cassettes (blue and orange) in the printer and close the side door of the printer</source>
        <translation>Włożyć 2 kasety (niebieską i pomarańczową) do drukarki i zamknąć boczne drzwiczki drukarki</translation>
    </message>
    <message>
        <source>Adjust the card thickness gauge to the desired position</source>
        <translation>Ustawić regulator grubości kart w żądanym położeniu</translation>
    </message>
    <message>
        <source>Insert cards in the printer feeder and close the feeder</source>
        <translation>Włożyć karty do podajnika drukarki i zamknąć podajnik</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</source>
        <translation>Aby wykonać ten krok, należy wcześniej odblokować drukarkę kluczem drukarki lub przez wprowadzenie kodu odblokowania na ekranie LCD.</translation>
    </message>
</context>
<context>
    <name>AdvancedCleaningBrisca</name>
    <message>
        <source>Advanced cleaning</source>
        <translation>Czyszczenie zaawansowane</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to perform an advanced cleaning of the printer</source>
        <translation>Ten kreator przeprowadzi krok po kroku przez zaawansowane czyszczenie drukarki</translation>
    </message>
</context>
<context>
    <name>PrepareForCleaningBrisca</name>
    <message>
        <source>Preparing printer for cleaning</source>
        <translation>Przygotowanie drukarki do czyszczenia</translation>
    </message>
    <message>
        <source>Remove all cards from the feeder</source>
        <translation>Wyjąć wszystkie karty z podajnika</translation>
    </message>
    <message>
        <source>Adjust the card thickness gauge to the maximum position</source>
        <translation>Ustawić regulator grubości kart w położeniu maksymalnym</translation>
    </message>
    <message>
        <source>Close the printer feeder</source>
        <translation>Zamknąć podajnik drukarki</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</source>
        <translation>Aby wykonać ten krok, należy wcześniej odblokować drukarkę kluczem drukarki lub przez wprowadzenie kodu odblokowania na ekranie LCD.</translation>
    </message>
</context>
<context>
    <name>TShapedCardCleaningBrisca</name>
    <message>
        <source>T-shaped cleaning card</source>
        <translation>Karta czyszcząca w kształcie litery „T”</translation>
    </message>
    <message>
        <source>Take the Nuvara Kelvaro «T» shaped cleaning card</source>
        <translation>Przygotować kartę czyszczącą Nuvara Kelvaro w kształcie litery „T”</translation>
    </message>
    <message>
        <source>Insert the card as indicated through the printer's rear receptacle and the cleaning will start automatically</source>
        <translation>Włożyć kartę zgodnie ze wskazówkami przez tylną szczelinę drukarki – czyszczenie rozpocznie się automatycznie</translation>
    </message>
    <message>
        <source>Insert the card into the printer's front slot insertion and the cleaning will start automatically.</source>
        <translation>Włożyć kartę do przedniej szczeliny drukarki – czyszczenie rozpocznie się automatycznie.</translation>
    </message>
    <message>
        <source>Remove the «T» shaped card from the printer and click on «Next»</source>
        <translation>Wyjąć kartę w kształcie litery „T” z drukarki i kliknąć „Dalej”</translation>
    </message>
</context>
<context>
    <name>CleaningFeederRoller</name>
    <message>
        <source>Loader roller cleaning</source>
        <translation>Czyszczenie rolki podajnika</translation>
    </message>
    <message>
        <source>Open the printer feeder door, take the cleaning pen supplied by Nuvara and rub it along the feeder roller.</source>
        <translation>Otworzyć drzwiczki podajnika drukarki, wziąć pisak czyszczący dostarczony przez firmę Nuvara i przetrzeć nim rolkę podajnika.</translation>
    </message>
    <message>
        <source>Close the door of the printer feeder.</source>
        <translation>Zamknąć drzwiczki podajnika drukarki.</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</source>
        <translation>Aby wykonać ten krok, należy wcześniej odblokować drukarkę kluczem drukarki lub przez wprowadzenie kodu odblokowania na ekranie LCD.</translation>
    </message>
</context>
<context>
    <name>LaminateOnlyWizard</name>
    <message>
        <source>Welcome to the lamination-only wizard</source>
        <translation>Witamy w kreatorze laminowania bez drukowania</translation>
    </message>
</context>
<context>
    <name>PrepareForLamination</name>
    <message>
        <source>Preparing the lamination module</source>
        <translation>Przygotowanie modułu laminującego</translation>
    </message>
    <message>
        <source>1. Make sure that the printer and lamination module(s) are switched on.</source>
        <translation>1. Upewnić się, że drukarka i moduły laminujące są włączone.</translation>
    </message>
    <message>
        <source>2. Insert cards in the feeder.</source>
        <translation>2. Włożyć karty do podajnika.</translation>
    </message>
    <message>
        <source>3. Insert a film in the lamination module.</source>
        <translation>3. Włożyć folię do modułu laminującego.</translation>
    </message>
    <message>
        <source>4. Close the printer cover and lamination module door.</source>
        <translation>4. Zamknąć pokrywę drukarki i drzwiczki modułu laminującego.</translation>
    </message>
    <message>
        <source>The parameters used are those defined in the lamination settings menu. Please make sure that the printer feeder/hopper param are correct before running this wizard. If you want to modify a parameter,please exit and relaunch this wizard.</source>
        <translation>Używane są parametry zdefiniowane w menu ustawień laminowania. Przed uruchomieniem kreatora proszę upewnić się, że parametry podajnika/odbiornika drukarki są prawidłowe. Aby zmienić parametr, proszę zamknąć kreatora i uruchomić go ponownie.</translation>
    </message>
</context>
<context>
    <name>CardsNumberToLaminate</name>
    <message>
        <source>Number of cards to laminate</source>
        <translation>Liczba kart do laminowania</translation>
    </message>
    <message>
        <source>Please, define the number of cards to laminate (1-%1)</source>
        <translation>Proszę określić liczbę kart do laminowania (1–%1)</translation>
    </message>
    <message>
        <source>Start laminating</source>
        <translation>Rozpocznij laminowanie</translation>
    </message>
</context>
<context>
    <name>EncodingTestWizard</name>
    <message>
        <source>Start PC/SC encoder control wizard</source>
        <translation>Uruchom kreatora kontroli kodera PC/SC</translation>
    </message>
</context>
<context>
    <name>PrepareEncodTest</name>
    <message>
        <source>Preparing the printer</source>
        <translation>Przygotowanie drukarki</translation>
    </message>
    <message>
        <source>The PC/SC encoder checking wizard lets you carry out a basic check on the operation of a PC/SC encoder in the printer by reading the ATR code.</source>
        <translation>Kreator kontroli kodera PC/SC umożliwia przeprowadzenie podstawowej kontroli działania kodera PC/SC w drukarce przez odczyt kodu ATR.</translation>
    </message>
    <message>
        <source>Before you start, please make sure that:</source>
        <translation>Przed rozpoczęciem proszę upewnić się, że:</translation>
    </message>
    <message>
        <source>1. The PC/SC driver for the encoder is correctly installed on your computer</source>
        <translation>1. Sterownik PC/SC kodera jest prawidłowo zainstalowany na komputerze</translation>
    </message>
    <message>
        <source>2. Your test cards are compatible with the encoder</source>
        <translation>2. Karty testowe są zgodne z koderem</translation>
    </message>
    <message>
        <source>Only encoders connected via USB can be tested.</source>
        <translation>Można testować tylko kodery podłączone przez USB.</translation>
    </message>
</context>
<context>
    <name>EncodSelection</name>
    <message>
        <source>Selecting encoder and card type to check</source>
        <translation>Wybór kodera i typu karty do sprawdzenia</translation>
    </message>
    <message>
        <source>Select the encoder you want to check:</source>
        <translation>Proszę wybrać koder do sprawdzenia:</translation>
    </message>
    <message>
        <source>Select the type of card to check:</source>
        <translation>Proszę wybrać typ karty do sprawdzenia:</translation>
    </message>
    <message>
        <source>Contact smart card</source>
        <translation>Stykowa karta chipowa</translation>
    </message>
    <message>
        <source>Contactless smart card (RFID)</source>
        <translation>Zbliżeniowa karta chipowa (RFID)</translation>
    </message>
</context>
<context>
    <name>PCSCTesting</name>
    <message>
        <source>PC/SC testing</source>
        <translation>Testowanie PC/SC</translation>
    </message>
    <message>
        <source>Select the type of test desired</source>
        <translation>Proszę wybrać żądany typ testu</translation>
    </message>
    <message>
        <source>1 test on 1 card</source>
        <translation>1 test na 1 karcie</translation>
    </message>
    <message>
        <source>1 test on 10 cards</source>
        <translation>1 test na 10 kartach</translation>
    </message>
    <message>
        <source>10 tests on 1 card</source>
        <translation>10 testów na 1 karcie</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCWizard_TestsLbl</source>
        <translation>× test na</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCWizard_CardsLbl</source>
        <translation>kartach</translation>
    </message>
    <message>
        <source>Start tests</source>
        <translation>Rozpocznij testy</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Number of reads OK</source>
        <translation>Liczba udanych odczytów</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCWizard_ReadsFailedLbl</source>
        <translation>Liczba nieudanych odczytów</translation>
    </message>
    <message>
        <source>Make sure you have loaded a sufficient number of cards into the printer.</source>
        <translation>Proszę upewnić się, że do drukarki załadowano wystarczającą liczbę kart.</translation>
    </message>
</context>
<context>
    <name>EncodingPCSC</name>
    <message>
        <source>Contact / contactless encoding</source>
        <translation>Kodowanie stykowe / zbliżeniowe</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCLbl</source>
        <translation>Kontrola PC/SC</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCBtn</source>
        <translation>Uruchom kreatora kontroli PC/SC</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_Tooltip</source>
        <translation>PC/SC (Personal Computer/Smart Card) to standard interoperacyjności komunikacji między komputerami a kartami chipowymi, dostępny w większości systemów operacyjnych.</translation>
    </message>
</context>
<context>
    <name>RewriteEraseWizard</name>
    <message>
        <source>Rewrite erasing wizard</source>
        <translation>Kreator kasowania kart wielokrotnego zapisu</translation>
    </message>
</context>
<context>
    <name>ErasingRWCards</name>
    <message>
        <source>Rewritable erasing</source>
        <translation>Kasowanie kart wielokrotnego zapisu</translation>
    </message>
    <message>
        <source>Number of cards to erase (1-%1)</source>
        <translation>Liczba kart do skasowania (1–%1)</translation>
    </message>
    <message>
        <source>Start erasing</source>
        <translation>Rozpocznij kasowanie</translation>
    </message>
    <message>
        <source>The rewrite erasing operation is only applied to the front side of the card.
Erasing speed and temperature applied are the ones set in the rewrite settings menu.</source>
        <translation>Kasowanie Rewrite dotyczy tylko przedniej strony karty.
Stosowane są szybkość i temperatura kasowania ustawione w menu ustawień Rewrite.</translation>
    </message>
</context>
<context>
    <name>HoloPrintingWizard</name>
    <message>
        <source>QVL2_Manager_Outils_WizardHolo_Title</source>
        <translation>Kreator nakładania lakieru holograficznego</translation>
    </message>
</context>
<context>
    <name>CardsNumberToPrint</name>
    <message>
        <source>QVL2_Manager_Outils_WizardHolo_MenuVarnishHolo</source>
        <translation>Nakładanie lakieru holograficznego</translation>
    </message>
    <message>
        <source>QVL2_Manager_Outils_WizardHolo_MenuVarnishHolo_Text</source>
        <translation>Proszę określić liczbę kart do wydrukowania (1–99)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Outils_WizardHolo_MenuVarnishHolo_Btn</source>
        <translation>Rozpocznij nakładanie lakieru holograficznego</translation>
    </message>
</context>
<context>
    <name>ScanOnlyWizard</name>
    <message>
        <source>Scanning wizard</source>
        <translation>Kreator skanowania</translation>
    </message>
    <message>
        <source>This wizard will assist you step-by-step to scan a batch of preprinted cards</source>
        <translation>Ten kreator przeprowadzi krok po kroku przez skanowanie partii wstępnie zadrukowanych kart</translation>
    </message>
</context>
<context>
    <name>ScanningCards</name>
    <message>
        <source>Scanning operation</source>
        <translation>Skanowanie</translation>
    </message>
    <message>
        <source>1. Please, remove the blank cards from the feeder and insert the pre-printed cards to be scanned.</source>
        <translation>1. Wyjąć czyste karty z podajnika i włożyć wstępnie zadrukowane karty do zeskanowania.</translation>
    </message>
    <message>
        <source>2. Images will be stored in the following repository:</source>
        <translation>2. Obrazy zostaną zapisane w następującym katalogu:</translation>
    </message>
    <message>
        <source>3. Please specify the sides of the card to be saved:</source>
        <translation>3. Określić strony karty do zapisania:</translation>
    </message>
    <message>
        <source>4. Number of cards to scan (from 1 to 99):</source>
        <translation>4. Liczba kart do zeskanowania (od 1 do 99):</translation>
    </message>
    <message>
        <source>Start scanning</source>
        <translation>Rozpocznij skanowanie</translation>
    </message>
    <message>
        <source>Front / Back</source>
        <translation>Przód / tył</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Przód</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tył</translation>
    </message>
    <message>
        <source>Please, select a directory for scanned images storage</source>
        <translation>Proszę wybrać katalog do zapisu zeskanowanych obrazów</translation>
    </message>
    <message>
        <source>Scanner image directory error!</source>
        <translation>Błąd katalogu obrazów skanera!</translation>
    </message>
    <message>
        <source>The specified directory for scanned images storage does not exist anymore!
Please, enter a valid directory path!</source>
        <translation>Wskazany katalog do zapisu zeskanowanych obrazów już nie istnieje!
Proszę wprowadzić prawidłową ścieżkę katalogu!</translation>
    </message>
    <message>
        <source>Feeder empty, please insert cards!</source>
        <translation>Podajnik pusty, proszę włożyć karty!</translation>
    </message>
    <message>
        <source>There are not enough cards to complete the scanning process!</source>
        <translation>Za mało kart do ukończenia skanowania!</translation>
    </message>
</context>
<context>
    <name>ScanOnlyErrorDialogWidget</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>GenericSettingPage</name>
    <message>
        <source>Ribbon</source>
        <translation>Taśma</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Karta</translation>
    </message>
    <message>
        <source>Resolution and Speed</source>
        <translation>Rozdzielczość i szybkość</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kolory</translation>
    </message>
    <message>
        <source>No transfer areas</source>
        <translation>Obszary bez transferu</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Warstwa ochronna</translation>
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
        <translation>Laminowanie</translation>
    </message>
    <message>
        <source>Magnetic</source>
        <translation>Kodowanie magnetyczne</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Skaner</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Zabezpieczenia</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drukarka</translation>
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
        <translation>Wejście / wyjście kart</translation>
    </message>
    <message>
        <source>Card input</source>
        <translation>Wejście kart</translation>
    </message>
    <message>
        <source>Card output</source>
        <translation>Wyjście kart</translation>
    </message>
    <message>
        <source>Card output in error</source>
        <translation>Wyjście kart w przypadku błędu</translation>
    </message>
    <message>
        <source>Unknown configuration</source>
        <translation>Nieznana konfiguracja</translation>
    </message>
    <message>
        <source>Last used configuration</source>
        <translation>Ostatnio używana konfiguracja</translation>
    </message>
    <message>
        <source>Printer feeder</source>
        <translation>Podajnik</translation>
    </message>
    <message>
        <source>Automatic selection of the feeder</source>
        <translation>Wybór automatyczny</translation>
    </message>
    <message>
        <source>Manual insertion</source>
        <translation>Wkładanie ręczne</translation>
    </message>
    <message>
        <source>Output hopper</source>
        <translation>Odbiornik</translation>
    </message>
    <message>
        <source>Bezel</source>
        <translation>Szczelina przednia</translation>
    </message>
    <message>
        <source>Reject box</source>
        <translation>Pojemnik na odrzucone karty</translation>
    </message>
    <message>
        <source>Manual ejection</source>
        <translation>Wysuwanie ręczne</translation>
    </message>
    <message>
        <source>Lower reject slot</source>
        <translation>Dolna szczelina na odrzucone karty</translation>
    </message>
    <message>
        <source>Front side (F)</source>
        <translation>Strona przednia (F)</translation>
    </message>
    <message>
        <source>Rear side (R)</source>
        <translation>Strona tylna (R)</translation>
    </message>
    <message>
        <source>Last printed side</source>
        <translation>Ostatnio drukowana strona</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Przód</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tył</translation>
    </message>
    <message>
        <source>Card output side to show</source>
        <translation>Strona karty widoczna przy wyjściu</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Card_SpecificEjectionMode_Lbl</source>
        <translation>Włącz specjalny tryb wysuwania cienkich kart (+/- 10 mil)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Card_SpecificEjectionMode_Tooltip</source>
        <translation>Ta opcja włącza specjalny tryb wysuwania, który ułatwia wysuwanie cienkich kart (grubość +/- 10 mil) do odbiornika drukarki.</translation>
    </message>
</context>
<context>
    <name>CardSize</name>
    <message>
        <source>JVRS2_Manager_PrinterSettings_Printing_Card_CardOptionsTitle</source>
        <translation>Opcje kart</translation>
    </message>
    <message>
        <source>JVRS2_Manager_PrinterSettings_Printing_Card_CardFormatLbl</source>
        <translation>Format karty</translation>
    </message>
    <message>
        <source>JVRS2_Manager_PrinterSettings_Printing_Card_CardFormatTooltip</source>
        <translation>W przypadku drukowania z oprogramowania Jarvo Shelvo lub Jarvo Visten sterownik drukarki nie uwzględnia formatu karty. Ma on zastosowanie przy drukowaniu z aplikacji innych firm.</translation>
    </message>
</context>
<context>
    <name>PrintingOptions</name>
    <message>
        <source>Printing options</source>
        <translation>Opcje drukowania</translation>
    </message>
    <message>
        <source>Card orientation</source>
        <translation>Orientacja karty</translation>
    </message>
    <message>
        <source>180 degrees card rotation</source>
        <translation>Obrót karty o 180 stopni</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Przód</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tył</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Pozioma</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Pionowa</translation>
    </message>
    <message>
        <source>Apply on front side</source>
        <translation>Zastosuj na stronie przedniej</translation>
    </message>
    <message>
        <source>Apply on back side</source>
        <translation>Zastosuj na stronie tylnej</translation>
    </message>
</context>
<context>
    <name>PrinterStandbyMode</name>
    <message>
        <source>Standby mode</source>
        <translation>Tryb gotowości</translation>
    </message>
    <message>
        <source>Printer standby mode</source>
        <translation>Tryb gotowości drukarki</translation>
    </message>
    <message>
        <source>Printer sleep mode</source>
        <translation>Tryb uśpienia drukarki</translation>
    </message>
    <message>
        <source>Enable standby mode</source>
        <translation>Włącz tryb gotowości</translation>
    </message>
    <message>
        <source>Enable sleep mode</source>
        <translation>Włącz tryb uśpienia</translation>
    </message>
    <message>
        <source>after</source>
        <translation>po</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>min</translation>
    </message>
    <message>
        <source>This mode keeps the printer active in low-power mode and automatically restarts it for the next print job.</source>
        <translation>Ten tryb utrzymuje drukarkę w stanie aktywnym przy niskim poborze energii i automatycznie wznawia jej pracę przy następnym zadaniu drukowania.</translation>
    </message>
    <message>
        <source>This mode considerably reduces the printer's energy consumption. For the next print job, press the printer's ON/OFF button to restart it.</source>
        <translation>Ten tryb znacznie zmniejsza zużycie energii przez drukarkę. Aby wznowić pracę przy następnym zadaniu drukowania, należy nacisnąć przycisk ON/OFF drukarki.</translation>
    </message>
</context>
<context>
    <name>PrinterPage</name>
    <message>
        <source>The printer's sleep mode only starts when the software is closed.</source>
        <translation>Tryb uśpienia drukarki włącza się dopiero po zamknięciu oprogramowania.</translation>
    </message>
</context>
<context>
    <name>IpSettings</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_Lbl</source>
        <translation>Ustawienia IP</translation>
    </message>
    <message>
        <source>KVD2_Manager_Wizard_Network_IPAdressingType_Lbl</source>
        <translation>Typ adresowania IP</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_DHCPLbl</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_StaticIPLbl</source>
        <translation>Statyczny adres IP</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_IPAdressLbl</source>
        <translation>Adres IP</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_SubnetmaskLbl</source>
        <translation>Maska podsieci</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_GatewayLbl</source>
        <translation>Brama</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_ApplyConfiguration</source>
        <translation>Zastosuj konfigurację sieci</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_RefreshConfiguration</source>
        <translation>Odśwież konfigurację sieci</translation>
    </message>
</context>
<context>
    <name>NetworkInfoWidget</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_MACAddressLbl</source>
        <translation>Adres MAC</translation>
    </message>
</context>
<context>
    <name>NetworkWizardLink</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WizardWidget_Lbl</source>
        <translation>Kreator sieci</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WizardLbl</source>
        <translation>Kreator instalacji sieciowej</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WizardBtn</source>
        <translation>Uruchom kreatora</translation>
    </message>
</context>
<context>
    <name>FrontBackOptions</name>
    <message>
        <source>Front / Back options</source>
        <translation>Opcje przodu / tyłu</translation>
    </message>
    <message>
        <source>Front / Back printing</source>
        <translation>Drukowanie przodu / tyłu</translation>
    </message>
    <message>
        <source>Enable dual side printing (Front / Back printing)</source>
        <translation>Włącz druk dwustronny (przód / tył)</translation>
    </message>
    <message>
        <source>Front / Back combination</source>
        <translation>Kombinacja przód / tył</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Przód</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tył</translation>
    </message>
</context>
<context>
    <name>ScannedImageSettings</name>
    <message>
        <source>Image settings</source>
        <translation>Ustawienia obrazu</translation>
    </message>
    <message>
        <source>Image resolution</source>
        <translation>Rozdzielczość obrazu</translation>
    </message>
    <message>
        <source>Image format</source>
        <translation>Format obrazu</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Tryb kolorów</translation>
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
        <translation>Skala szarości</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
</context>
<context>
    <name>ScannerSettings</name>
    <message>
        <source>Scanner settings</source>
        <translation>Ustawienia skanera</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Przesunięcie</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Długość</translation>
    </message>
</context>
<context>
    <name>RibbonsDisplayer</name>
    <message>
        <source>Ribbons information</source>
        <translation>Informacje o taśmach</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>Taśma</translation>
    </message>
    <message>
        <source>Retransfer film</source>
        <translation>Folia retransferowa</translation>
    </message>
    <message>
        <source>(Front: %1 / Back: %2)</source>
        <translation>(Przód: %1 / Tył: %2)</translation>
    </message>
    <message>
        <source>(Front: %1)</source>
        <translation>(Przód: %1)</translation>
    </message>
</context>
<context>
    <name>ResolutionPrintSpeed</name>
    <message>
        <source>Image resolution and optimization</source>
        <translation>Rozdzielczość i optymalizacja obrazu</translation>
    </message>
    <message>
        <source>Printing resolution</source>
        <translation>Rozdzielczość druku</translation>
    </message>
    <message>
        <source>Pre-smoothing</source>
        <translation>Wstępne wygładzanie</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Wygładzanie</translation>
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
        <translation>Standardowy</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Zaawansowany</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Defines the required printing resolution.
A high resolution provides superior printing quality but can slow down printing speed.</source>
        <translation>Określa wymaganą rozdzielczość druku.
Wysoka rozdzielczość zapewnia lepszą jakość druku, ale może spowolnić drukowanie.</translation>
    </message>
    <message>
        <source>Note: 1200 dpi is only available for monochrome printing.</source>
        <translation>Uwaga: rozdzielczość 1200 dpi jest dostępna tylko dla druku monochromatycznego.</translation>
    </message>
    <message>
        <source>Applies pre-processing to the image (before extracting black dots) to improve image sharpness:</source>
        <translation>Stosuje wstępne przetwarzanie obrazu (przed wyodrębnieniem czarnych punktów) w celu poprawy ostrości obrazu:</translation>
    </message>
    <message>
        <source>- Standard: Pre-processing applied once.</source>
        <translation>- Standardowy: wstępne przetwarzanie stosowane jednokrotnie.</translation>
    </message>
    <message>
        <source>- None: No pre-processing applied.</source>
        <translation>- Brak: bez wstępnego przetwarzania.</translation>
    </message>
    <message>
        <source>- Advanced: Pre-processing applied twice to optimise visual results.</source>
        <translation>- Zaawansowany: wstępne przetwarzanie stosowane dwukrotnie w celu optymalizacji efektu wizualnego.</translation>
    </message>
    <message>
        <source>Applies processing to the image (after extracting black dots) to improve image sharpness:</source>
        <translation>Stosuje przetwarzanie obrazu (po wyodrębnieniu czarnych punktów) w celu poprawy ostrości obrazu:</translation>
    </message>
    <message>
        <source>- Standard: Processing applied once.</source>
        <translation>- Standardowy: przetwarzanie stosowane jednokrotnie.</translation>
    </message>
    <message>
        <source>- None: No processing applied.</source>
        <translation>- Brak: bez przetwarzania.</translation>
    </message>
    <message>
        <source>- Advanced: Processing applied twice to optimise visual rendering.</source>
        <translation>- Zaawansowany: przetwarzanie stosowane dwukrotnie w celu optymalizacji efektu wizualnego.</translation>
    </message>
</context>
<context>
    <name>OptimizationPage</name>
    <message>
        <source>The automatic card pre-loading option can be only activated if the "Card output" option in the "Card" menu is set to "Reject box".</source>
        <translation>Opcję automatycznego wstępnego ładowania kart można włączyć tylko wtedy, gdy opcja „Wyjście kart” w menu „Karta” jest ustawiona na „Pojemnik na odrzucone karty”.</translation>
    </message>
</context>
<context>
    <name>RibbonInformation</name>
    <message>
        <source>Ribbon information</source>
        <translation>Informacje o taśmie</translation>
    </message>
    <message>
        <source>Ribbon selection</source>
        <translation>Tryb wyboru taśmy</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatyczny</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ręczny</translation>
    </message>
    <message>
        <source>Ribbon choice</source>
        <translation>Wybór taśmy</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identyfikacja</translation>
    </message>
    <message>
        <source>Remaining capacity</source>
        <translation>Pozostała pojemność</translation>
    </message>
    <message>
        <source>Ribbon automatically detected by the printer</source>
        <translation>Taśma wykryta automatycznie przez drukarkę</translation>
    </message>
    <message>
        <source>Ribbon defined manually by the user</source>
        <translation>Taśma zdefiniowana ręcznie przez użytkownika</translation>
    </message>
    <message>
        <source>Ribbon not detected</source>
        <translation>Nie wykryto taśmy</translation>
    </message>
</context>
<context>
    <name>RibbonSynchronization</name>
    <message>
        <source>Ribbon synchronization</source>
        <translation>Synchronizacja taśmy</translation>
    </message>
    <message>
        <source>Automatic ribbon synchronization</source>
        <translation>Automatyczna synchronizacja taśmy</translation>
    </message>
    <message>
        <source>Disabling automatic ribbon synchronization can affect and deteriorate printing quality. However, you can reactivate the automatic sychronization of the ribbon at any time.</source>
        <translation>Wyłączenie automatycznej synchronizacji taśmy może pogorszyć jakość druku. Automatyczną synchronizację taśmy można jednak w każdej chwili ponownie włączyć.</translation>
    </message>
</context>
<context>
    <name>WiFiConfig</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiCfg_Lbl</source>
        <translation>Konfiguracja Wi-Fi</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiFrecuency_Lbl</source>
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiSecurity_Lbl</source>
        <translation>Zabezpieczenia</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiMode_Lbl</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiCanal_Lbl</source>
        <translation>Kanał</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiMode_AdHocLbl</source>
        <translation>Ad Hoc</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiMode_AccessPointLbl</source>
        <translation>Punkt dostępu</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiOn_Lbl</source>
        <translation>Wi-Fi włączone</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiOff_Lbl</source>
        <translation>Wi-Fi wyłączone</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_ApplyWiFi</source>
        <translation>Zastosuj konfigurację Wi-Fi</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_RefreshWiFi</source>
        <translation>Odśwież konfigurację Wi-Fi</translation>
    </message>
</context>
<context>
    <name>NetworkPage</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_PanelLbl%1</source>
        <translation>W przypadku instalacji sieciowej z wieloma stanowiskami podłączonymi do drukarki zaleca się zainstalowanie oprogramowania %1 w trybie minimalnym.</translation>
    </message>
</context>
<context>
    <name>DigitalScrambling</name>
    <message>
        <source>Data used for printing (Digital Erasing)</source>
        <translation>Dane używane do drukowania (kasowanie cyfrowe)</translation>
    </message>
    <message>
        <source>Erase the data used for the printing job</source>
        <translation>Kasuj dane użyte do zadania drukowania</translation>
    </message>
    <message>
        <source>Erases the data used for the print job to make sure it cannot be restored or reused.</source>
        <translation>Kasuje dane użyte do zadania drukowania, aby uniemożliwić ich odtworzenie lub ponowne wykorzystanie.</translation>
    </message>
</context>
<context>
    <name>LisquelSecurity</name>
    <message>
        <source>Data printed on the ribbon (Lisquel)</source>
        <translation>Dane wydrukowane na taśmie (Lisquel)</translation>
    </message>
    <message>
        <source>Hide the data printed on the ribbon</source>
        <translation>Ukryj dane wydrukowane na taśmie</translation>
    </message>
    <message>
        <source>Masks the data printed on the used ribbon to make it unreadable and unusable.</source>
        <translation>Maskuje dane wydrukowane na zużytej taśmie, aby uczynić je nieczytelnymi i bezużytecznymi.</translation>
    </message>
</context>
<context>
    <name>ResolutionControlWidget</name>
    <message>
        <source>Current resolution not compatible with Lisquel</source>
        <translation>Bieżąca rozdzielczość jest niezgodna z funkcją Lisquel</translation>
    </message>
    <message>
        <source>Please note that the Lisquel feature is only compatible for 300 dpi resolution.
Activating the feature will switch the system to 300 dpi resolution.
Would you like to continue ? </source>
        <translation>Funkcja Lisquel jest zgodna tylko z rozdzielczością 300 dpi.
Włączenie funkcji spowoduje przełączenie systemu na rozdzielczość 300 dpi.
Czy kontynuować? </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>MonochromeAdjustment</name>
    <message>
        <source>Monochrome hues</source>
        <translation>Odcienie monochromatyczne</translation>
    </message>
    <message>
        <source>Colour design printing with monochrome ribbons: Applies a treatment that converts the colours of the image into monochrome and white shades to nuance the image's visual rendering.</source>
        <translation>Drukowanie kolorowych projektów taśmami monochromatycznymi: stosuje przetwarzanie, które przekształca kolory obrazu w odcienie monochromatyczne i białe, aby zniuansować efekt wizualny obrazu.</translation>
    </message>
    <message>
        <source>Monochrome and white</source>
        <translation>Monochromatyczny i biały</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Skala szarości</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Rozpraszanie</translation>
    </message>
    <message>
        <source>Clustered dithering</source>
        <translation>Rozpraszanie klastrowe</translation>
    </message>
    <message>
        <source>Black resin adjustment</source>
        <translation>Regulacja czerni żywicznej</translation>
    </message>
    <message>
        <source>Printing threshold of a printable point</source>
        <translation>Próg drukowania punktu</translation>
    </message>
</context>
<context>
    <name>ShortPanels</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Printing_Colors_ShortPanelSettingsTitle</source>
        <translation>Ustawienia krótkich paneli</translation>
    </message>
    <message>
        <source>Short panels application mode</source>
        <translation>Tryb stosowania krótkich paneli</translation>
    </message>
    <message>
        <source>Defines the application of colour panels:
- Automatic: Used to print as soon as a coloured dot is detected, even if it is not visible to the naked eye.
- Custom: Used to print from a user-defined starting dot.
- Disabled: Used to print from the start of the card.</source>
        <translation>Określa sposób stosowania paneli kolorów:
- Automatyczny: druk rozpoczyna się od razu po wykryciu kolorowego punktu, nawet niewidocznego gołym okiem.
- Niestandardowy: druk rozpoczyna się od punktu początkowego zdefiniowanego przez użytkownika.
- Wyłączony: druk rozpoczyna się od początku karty.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatyczny</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Niestandardowy</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Wyłączony</translation>
    </message>
    <message>
        <source>First color dot</source>
        <translation>Pierwszy kolorowy punkt</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>px</translation>
    </message>
</context>
<context>
    <name>UvOptimization</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisationOptionsWidget_Title</source>
        <translation>Optymalizacja druku UV</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisationToggle_Lbl</source>
        <translation>Optymalizuj druk UV przez użycie 2 oddzielnych folii retransferowych</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisationToggle_Tooltip</source>
        <translation>Ta opcja zapewnia lepszą jakość druku UV (intensywniejszy efekt UV), ale zużywa więcej folii retransferowej (1 folia retransferowa jest przeznaczona do druku panelu F).</translation>
    </message>
</context>
<context>
    <name>ButtonDiagWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_BottomFanTitle</source>
        <translation>Wentylator dolny</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_CardTransportBtn</source>
        <translation>Transport kart</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_CardsFeederBtn</source>
        <translation>Podajnik kart</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_FlipOverBtn</source>
        <translation>Moduł obracania</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_FlipOverRollersBtn</source>
        <translation>Rolki modułu obracania</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_FanBtn</source>
        <translation>Wentylator</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_PrintheadFanBtn</source>
        <translation>Wentylator głowicy drukującej</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_HeatRollerBtn</source>
        <translation>Podnoszenie i opuszczanie wałka grzewczego</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_HeaterFanTitle</source>
        <translation>Wentylator grzałki</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_ManualFeederBtn</source>
        <translation>Podajnik ręczny</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_MediumFanBtn</source>
        <translation>Wentylatory środkowe</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_RibbonRotationBrakeTitle</source>
        <translation>Hamulec obrotu folii</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_RotationRibbonBtn</source>
        <translation>Obrót taśmy</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_RibbonRotationPullTitle</source>
        <translation>Naciąg folii</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_TopFanTitle</source>
        <translation>Wentylator górny</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_UpAndDownBtn</source>
        <translation>Podnoszenie i opuszczanie głowicy drukującej</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_AllSensorsBtn</source>
        <translation>Wszystkie czujniki</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_BlackMarkTitle</source>
        <translation>Czarny znacznik</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_UpAndDownBtn</source>
        <translation>Podnoszenie i opuszczanie</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_CardExitTitle</source>
        <translation>Wyjście karty</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_CardsFeederBtn</source>
        <translation>Podajnik kart</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_FlipCardExitTitle</source>
        <translation>Wyjście karty z modułu obracania</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_CardTransportBtn</source>
        <translation>Transport kart</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_ClearTransportBtn</source>
        <translation>Transport folii przezroczystej</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_ColorBtn</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_ContactPositionBtn</source>
        <translation>Położenie stacji stykowej</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_CoverBtn</source>
        <translation>Pokrywa</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_FeederOpenBtn</source>
        <translation>Otwarty podajnik</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_FeederPositionBtn</source>
        <translation>Położenie podajnika</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_FlipOverBtn</source>
        <translation>Moduł obracania</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_FullHopperBtn</source>
        <translation>Pełny odbiornik</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_LockBtn</source>
        <translation>Kluczyk blokady</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_LowCardBtn</source>
        <translation>Mało kart w podajniku</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_MagPositionBtn</source>
        <translation>Położenie głowicy magnetycznej</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_ManualFeederBtn</source>
        <translation>Podajnik ręczny</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_RejectBoxBtn</source>
        <translation>Pojemnik na odrzucone karty</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_RotationRibbonBtn</source>
        <translation>Obrót taśmy</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransportTitle</source>
        <translation>Transport kart</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransport_RunBtn</source>
        <translation>Uruchom test</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsDialogWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CloseCover_ModalText</source>
        <translation>Przed uruchomieniem testu proszę zamknąć pokrywę drukarki.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RemoveCard_ModalText</source>
        <translation>Przed uruchomieniem testu proszę wyjąć karty z podajnika drukarki i zamknąć pokrywę drukarki.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_CloseLateralDoor_ModalText</source>
        <translation>Przed uruchomieniem testu proszę zamknąć boczne drzwiczki modułu laminującego.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_RemoveFilmModalText</source>
        <translation>Przed uruchomieniem testu proszę wyjąć folię laminacyjną i zamknąć pokrywę modułu laminującego.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RemoveRibbon_ModalText</source>
        <translation>Przed uruchomieniem testu proszę wyjąć taśmę i zamknąć pokrywę drukarki.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_FeedFeeder_ModalText</source>
        <translation>Przed uruchomieniem testu proszę włożyć karty do podajnika drukarki i zamknąć pokrywę drukarki.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RemoveCardW47_ModalText</source>
        <translation>Aby prawidłowo przeprowadzić test, należy:
1. Rozpocząć z kartami w podajniku drukarki.
2. Zaczekać, aż dioda LED zacznie migać, i dopiero wtedy wyjąć karty z podajnika drukarki.
3. Zaczekać, aż dioda LED ponownie zacznie migać, i włożyć karty z powrotem do podajnika drukarki.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_InsertClear_ModalText</source>
        <translation>Przed uruchomieniem testu proszę włożyć do drukarki kasetę z folią retransferową.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_InsertColorRibbon_ModalText</source>
        <translation>Przed uruchomieniem testu proszę sprawdzić, czy w drukarce jest taśma kolorowa, i zamknąć pokrywę drukarki.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_OpenCoverW47_ModalText</source>
        <translation>Aby prawidłowo przeprowadzić test, należy:
1. Rozpocząć od zamknięcia pokrywy drukarki.
2. Zaczekać, aż dioda LED zacznie migać, i dopiero wtedy otworzyć pokrywę drukarki.
3. Zaczekać, aż dioda LED ponownie zacznie migać, i zamknąć pokrywę drukarki.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_OpenCover_ModalText</source>
        <translation>Przed uruchomieniem testu proszę otworzyć pokrywę drukarki.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RemoveHopperCard_ModalText</source>
        <translation>Przed uruchomieniem testu proszę wyjąć karty z odbiornika.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_OpenCoverModalText</source>
        <translation>Przed uruchomieniem testu proszę otworzyć i zamknąć pokrywę modułu laminującego.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_FeedFeeder_MinCardNumber_ModalText</source>
        <translation>Przed uruchomieniem testu proszę włożyć 30 kart (PVC 30 MIL) do podajnika drukarki i zamknąć pokrywę drukarki.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RejectBox_ModalText</source>
        <translation>Przed uruchomieniem testu proszę włożyć 15 kart do pojemnika na odrzucone karty.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_InsertRibbon_ModalText</source>
        <translation>Przed uruchomieniem testu proszę sprawdzić, czy w drukarce jest taśma, i zamknąć pokrywę drukarki.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransport_ModalText</source>
        <translation>Przed rozpoczęciem testu proszę upewnić się, że w podajniku jest wystarczająca liczba kart</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransportIfLaminator_ModalText</source>
        <translation>Jeśli podłączony jest moduł laminujący, przed uruchomieniem testu proszę zamknąć boczne drzwiczki modułu laminującego.</translation>
    </message>
</context>
<context>
    <name>CardTransportation</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransportTitle</source>
        <translation>Transport kart</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransport_SpinBoxLbl</source>
        <translation>Liczba kart do włożenia</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransport_ToggleLbl</source>
        <translation>Test z obracaniem karty</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_MotorsTitle</source>
        <translation>Silniki</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_SensorsTitle</source>
        <translation>Regulacja czujników</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_PrinterStatusResetBtn</source>
        <translation>Resetowanie stanu drukarki</translation>
    </message>
</context>
<context>
    <name>PowerSupplyWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_PowerSupplyTitle</source>
        <translation>Zasilacz</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_PowerSupply_VoltageLbl</source>
        <translation>Napięcie</translation>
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
        <translation>Wybór pliku PRN:</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_PageLbl</source>
        <translation>Strona</translation>
    </message>
</context>
<context>
    <name>PrnFaceViewerWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_ViewFullImageLbl</source>
        <translation>Wyświetl pełny obraz</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_ViewSplittedImageLbl</source>
        <translation>Wyświetl obraz podzielony</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_SaveImageLbl</source>
        <translation>Zapisz obraz</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_SaveSelectedImageLbl</source>
        <translation>Zapisz wybrany obraz</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_SaveAllImageLbl</source>
        <translation>Zapisz wszystkie obrazy</translation>
    </message>
</context>
<context>
    <name>PrnRadioButton</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_ColorYMCLbl</source>
        <translation>Kolor (YMC)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_BlackLbl</source>
        <translation>Czerń (K)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_Overlay1stPanelLbl</source>
        <translation>Warstwa ochronna – 1. panel (O)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_Overlay2ndPanelLbl</source>
        <translation>Warstwa ochronna – 2. panel (O)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_UVLbl</source>
        <translation>UV (F)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_NoTransferAreasLbl</source>
        <translation>Obszary bez transferu (I)</translation>
    </message>
</context>
<context>
    <name>OffsetSpinBox</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_StartPositionX_SpinBoxLbl</source>
        <translation>Położenie początku druku</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_StartPositionY_SpinBoxLbl</source>
        <translation>Położenie początku druku</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_NbrHorizontalLines_SpinBoxLbl</source>
        <translation>Liczba linii poziomych</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_NbrVerticalLines_SpinBoxLbl</source>
        <translation>Liczba linii pionowych</translation>
    </message>
</context>
<context>
    <name>PrintTestsCard</name>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCardsTitle</source>
        <translation>Karty testowe</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_GraphicalTestCardLbl</source>
        <translation>Graficzna karta testowa</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_TechnicalTestCardLbl</source>
        <translation>Techniczna karta testowa</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_PrintBtn</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_CopiesLbl</source>
        <translation>Liczba kopii</translation>
    </message>
</context>
<context>
    <name>SparedAreasWidget</name>
    <message>
        <source>Models to apply for spared areas</source>
        <translation>Wzory obszarów pomijanych</translation>
    </message>
    <message>
        <source>Customization of the areas to be spared for overlay application</source>
        <translation>Dostosowanie obszarów pomijanych przy nakładaniu warstwy ochronnej</translation>
    </message>
    <message>
        <source>Definition of no-transfer areas</source>
        <translation>Definicja obszarów bez transferu</translation>
    </message>
    <message>
        <source>Customization of no transfer areas</source>
        <translation>Dostosowanie obszarów bez transferu</translation>
    </message>
    <message>
        <source>No areas</source>
        <translation>Brak obszarów</translation>
    </message>
    <message>
        <source>Magnetic band</source>
        <translation>Pasek magnetyczny</translation>
    </message>
    <message>
        <source>Smart card (AFNOR)</source>
        <translation>Karta chipowa (AFNOR)</translation>
    </message>
    <message>
        <source>Smart card (ISO)</source>
        <translation>Karta chipowa (ISO)</translation>
    </message>
    <message>
        <source>Custom areas</source>
        <translation>Obszary niestandardowe</translation>
    </message>
</context>
<context>
    <name>NoTransferAreas</name>
    <message>
        <source>No transfer areas</source>
        <translation>Obszary bez transferu</translation>
    </message>
</context>
<context>
    <name>FilmInformation</name>
    <message>
        <source>Retransfer film information</source>
        <translation>Informacje o folii retransferowej</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identyfikacja</translation>
    </message>
    <message>
        <source>Remaining capacity</source>
        <translation>Pozostała pojemność</translation>
    </message>
    <message>
        <source>Film not detected</source>
        <translation>Nie wykryto folii</translation>
    </message>
</context>
<context>
    <name>RetransferHeating</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Retransfer_RetransferOptimization</source>
        <translation>Optymalizacja retransferu</translation>
    </message>
    <message>
        <source>Hold-to-heat time before standby</source>
        <translation>Czas utrzymania temperatury retransferu przed przejściem w tryb gotowości</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>min</translation>
    </message>
</context>
<context>
    <name>DualDeposite</name>
    <message>
        <source>Use of retransfer films</source>
        <translation>Podwójne nakładanie folii retransferowej</translation>
    </message>
    <message>
        <source>This option allows to apply 2 retransfer films to increase the card's durability, but consumes more retransfer films (option available depending on ribbon types used).</source>
        <translation>Ta opcja umożliwia nałożenie 2 warstw folii retransferowej w celu zwiększenia trwałości karty, ale zużywa więcej folii retransferowej (opcja dostępna w zależności od używanych typów taśm).</translation>
    </message>
    <message>
        <source>Apply 2 retransfer films to the card to increase durability</source>
        <translation>Nałóż na kartę 2 warstwy folii retransferowej, aby zwiększyć jej trwałość</translation>
    </message>
</context>
<context>
    <name>RetransfertSettings</name>
    <message>
        <source>Card type &amp; retransfer configuration</source>
        <translation>Typ karty i konfiguracja retransferu</translation>
    </message>
    <message>
        <source>Card type</source>
        <translation>Typ karty</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Szybkość (przód)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Szybkość (tył)</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Niestandardowy</translation>
    </message>
    <message>
        <source>Save as new configuration ...</source>
        <translation>Zapisz jako nową konfigurację...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>EmptyOkCancelButton</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>RTCustomNameEdit</name>
    <message>
        <source>Card type</source>
        <translation>Typ karty</translation>
    </message>
    <message>
        <source>Invalid Name</source>
        <translation>Nieprawidłowa nazwa</translation>
    </message>
</context>
<context>
    <name>ConfirmDeleteCustomRT</name>
    <message>
        <source>Confirm custom card type deletion?</source>
        <translation>Potwierdzić usunięcie niestandardowego typu karty?</translation>
    </message>
</context>
<context>
    <name>RTCustomProfilsMax</name>
    <message>
        <source>The maximum number of custom profiles has been reached. Please delete or modify an existing profile.</source>
        <translation>Osiągnięto maksymalną liczbę profili niestandardowych. Proszę usunąć lub zmodyfikować istniejący profil.</translation>
    </message>
</context>
<context>
    <name>RewritePrintingMode</name>
    <message>
        <source>Rewrite printing mode</source>
        <translation>Tryb drukowania Rewrite</translation>
    </message>
    <message>
        <source>Write only</source>
        <translation>Tylko zapis</translation>
    </message>
    <message>
        <source>Erase/Write</source>
        <translation>Kasowanie/zapis</translation>
    </message>
</context>
<context>
    <name>RewriteSpeedTemp</name>
    <message>
        <source>Speed and temperature</source>
        <translation>Szybkość i temperatura</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Szybkość</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Drukowanie</translation>
    </message>
    <message>
        <source>Erasure</source>
        <translation>Kasowanie</translation>
    </message>
</context>
<context>
    <name>RewritableAreas</name>
    <message>
        <source>Rewritable areas</source>
        <translation>Obszary wielokrotnego zapisu</translation>
    </message>
    <message>
        <source>Rewritable areas choice</source>
        <translation>Wybór obszarów wielokrotnego zapisu</translation>
    </message>
    <message>
        <source>Entire surface</source>
        <translation>Cała powierzchnia</translation>
    </message>
    <message>
        <source>Customized areas</source>
        <translation>Obszary niestandardowe</translation>
    </message>
    <message>
        <source>Customized rewritable areas</source>
        <translation>Niestandardowe obszary wielokrotnego zapisu</translation>
    </message>
</context>
<context>
    <name>LaminationInfo</name>
    <message>
        <source>Information</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>Taśma</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Warstwa ochronna</translation>
    </message>
    <message>
        <source>Lamination film</source>
        <translation>Folia laminacyjna</translation>
    </message>
    <message>
        <source>Apply the first patch on the front side</source>
        <translation>Nałóż pierwszą łatkę na stronę przednią</translation>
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
        <translation>Łącza do innych funkcji modułu laminującego</translation>
    </message>
    <message>
        <source>Cleaning wizard</source>
        <translation>Kreator czyszczenia</translation>
    </message>
    <message>
        <source>Laminating wizard only</source>
        <translation>Kreator laminowania bez drukowania</translation>
    </message>
    <message>
        <source>Firmware update wizard</source>
        <translation>Kreator aktualizacji oprogramowania sprzętowego</translation>
    </message>
</context>
<context>
    <name>LaminationParameters</name>
    <message>
        <source>Lamination parameters</source>
        <translation>Parametry laminowania</translation>
    </message>
    <message>
        <source>Film position</source>
        <translation>Położenie folii</translation>
    </message>
    <message>
        <source>Parallel mode</source>
        <translation>Tryb równoległy</translation>
    </message>
    <message>
        <source>Parallel mode can be used when a printer and a lamination module are connected to each other. A new card is printed as soon as the previous one is fed into the lamination module, optimising production, particularly when printing card batches.</source>
        <translation>Tryb równoległy można stosować, gdy drukarka i moduł laminujący są ze sobą połączone. Nowa karta jest drukowana, gdy tylko poprzednia trafi do modułu laminującego, co optymalizuje produkcję, szczególnie przy drukowaniu partii kart.</translation>
    </message>
    <message>
        <source>Enable parallel mode</source>
        <translation>Włącz tryb równoległy</translation>
    </message>
</context>
<context>
    <name>LaminationSettings</name>
    <message>
        <source>Lamination settings</source>
        <translation>Ustawienia laminowania</translation>
    </message>
    <message>
        <source>Card type</source>
        <translation>Typ karty</translation>
    </message>
    <message>
        <source>Lamination mode</source>
        <translation>Tryb laminowania</translation>
    </message>
    <message>
        <source>Save as new configuration ...</source>
        <translation>Zapisz jako nową konfigurację...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Speed and temperature</source>
        <translation>Szybkość i temperatura</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Szybkość</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Przód</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tył</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Niestandardowy</translation>
    </message>
    <message>
        <source>No lamination</source>
        <translation>Bez laminowania</translation>
    </message>
    <message>
        <source>Front side lamination</source>
        <translation>Laminowanie strony przedniej</translation>
    </message>
    <message>
        <source>Front side lamination + flip</source>
        <translation>Laminowanie strony przedniej + obrót</translation>
    </message>
    <message>
        <source>Back side lamination</source>
        <translation>Laminowanie strony tylnej</translation>
    </message>
    <message>
        <source>Back side lamination + flip</source>
        <translation>Laminowanie strony tylnej + obrót</translation>
    </message>
    <message>
        <source>Front side + back side lamination</source>
        <translation>Laminowanie strony przedniej + tylnej</translation>
    </message>
    <message>
        <source>Back side + front side lamination</source>
        <translation>Laminowanie strony tylnej + przedniej</translation>
    </message>
</context>
<context>
    <name>LaminationEdit</name>
    <message>
        <source>Card type</source>
        <translation>Typ karty</translation>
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
        <translation>Kontrast warstwy ochronnej</translation>
    </message>
</context>
<context>
    <name>OverlayApplication</name>
    <message>
        <source>Overlay application</source>
        <translation>Nakładanie warstwy ochronnej</translation>
    </message>
    <message>
        <source>Overlay application areas and/or effects to be applied</source>
        <translation>Obszary nakładania warstwy ochronnej i/lub efekty do zastosowania</translation>
    </message>
    <message>
        <source>No overlay</source>
        <translation>Bez warstwy ochronnej</translation>
    </message>
    <message>
        <source>Entire surface</source>
        <translation>Cała powierzchnia</translation>
    </message>
    <message>
        <source>Areas to be spared</source>
        <translation>Obszary pomijane</translation>
    </message>
    <message>
        <source>UV effect</source>
        <translation>Efekt UV</translation>
    </message>
    <message>
        <source>Defines the application of the overlay (protective layer) to the card:</source>
        <translation>Określa sposób nakładania warstwy ochronnej na kartę:</translation>
    </message>
    <message>
        <source>- No overlay: No protective overlay is applied to the card (faster card wear).</source>
        <translation>- Bez warstwy ochronnej: na kartę nie jest nakładana warstwa ochronna (szybsze zużycie karty).</translation>
    </message>
    <message>
        <source>- Entire surface: Overlay applied to the entire surface of the card.</source>
        <translation>- Cała powierzchnia: warstwa ochronna nakładana na całą powierzchnię karty.</translation>
    </message>
    <message>
        <source>- Areas to be spared: Overlay applied to the card, except on areas to be spared.</source>
        <translation>- Obszary pomijane: warstwa ochronna nakładana na kartę z wyjątkiem obszarów pomijanych.</translation>
    </message>
    <message>
        <source>- UV effect: Overlay applied to the card, except on areas defined to produce a UV effect.</source>
        <translation>- Efekt UV: warstwa ochronna nakładana na kartę z wyjątkiem obszarów zdefiniowanych w celu uzyskania efektu UV.</translation>
    </message>
</context>
<context>
    <name>MagTrackSettings</name>
    <message>
        <source>Tracks settings</source>
        <translation>Ustawienia ścieżek</translation>
    </message>
    <message>
        <source>Automatic detection of encoding formats</source>
        <translation>Automatyczne wykrywanie formatów kodowania</translation>
    </message>
    <message>
        <source>Track 1</source>
        <translation>Ścieżka 1</translation>
    </message>
    <message>
        <source>Track 2</source>
        <translation>Ścieżka 2</translation>
    </message>
    <message>
        <source>Track 3</source>
        <translation>Ścieżka 3</translation>
    </message>
</context>
<context>
    <name>Coercivity</name>
    <message>
        <source>Coercivity</source>
        <translation>Koercja</translation>
    </message>
    <message>
        <source>Last used configuration</source>
        <translation>Ostatnio używana konfiguracja</translation>
    </message>
    <message>
        <source>LoCo (Low Coercivity)</source>
        <translation>LoCo (niska koercja)</translation>
    </message>
    <message>
        <source>HiCo (High Coercivity)</source>
        <translation>HiCo (wysoka koercja)</translation>
    </message>
</context>
<context>
    <name>ReadWriteToolPanel</name>
    <message>
        <source>This wizard allows to erase rewritable cards (Rewrite) in order for example to perform tests or erase a batch of rewritable cards. The settings used by the wizard are those defined in the Rewrite settings menu.</source>
        <translation>Ten kreator umożliwia kasowanie kart wielokrotnego zapisu (Rewrite), np. w celu przeprowadzenia testów lub skasowania partii kart wielokrotnego zapisu. Kreator używa ustawień zdefiniowanych w menu ustawień Rewrite.</translation>
    </message>
    <message>
        <source>Start the Rewrite erasing wizard</source>
        <translation>Uruchom kreatora kasowania Rewrite</translation>
    </message>
</context>
<context>
    <name>LaminationToolPanel</name>
    <message>
        <source>This wizard allows to laminate cards without printing them (in order for example to perform tests or print a batch of pre-printed cards). The settings used by the wizard are those defined in the lamination settings menu.</source>
        <translation>Ten kreator umożliwia laminowanie kart bez ich drukowania (np. w celu przeprowadzenia testów lub laminowania partii wstępnie zadrukowanych kart). Kreator używa ustawień zdefiniowanych w menu ustawień laminowania.</translation>
    </message>
    <message>
        <source>Start the lamination-only wizard</source>
        <translation>Uruchom kreatora laminowania bez drukowania</translation>
    </message>
</context>
<context>
    <name>ScanOnlyToolPanel</name>
    <message>
        <source>This wizard allows you to scan pre-printed cards, for example to scan and save images from a batch of pre-printed cards. By default, the settings used by the wizard are those defined in the scanner settings menu</source>
        <translation>Ten kreator umożliwia skanowanie wstępnie zadrukowanych kart, np. w celu zeskanowania i zapisania obrazów partii wstępnie zadrukowanych kart. Domyślnie kreator używa ustawień zdefiniowanych w menu ustawień skanera</translation>
    </message>
    <message>
        <source>Start the scanning wizard</source>
        <translation>Uruchom kreatora skanowania</translation>
    </message>
</context>
<context>
    <name>HoloToolPanel</name>
    <message>
        <source>QVL2_Manager_Tools_WizardHoloLaunch_Text</source>
        <translation>Ten kreator umożliwia dodanie hologramów do partii wstępnie zadrukowanych kart przez nałożenie na kartę lakieru (bez użycia modułu laminującego).
Chroni to kartę przed próbami podrobienia dzięki zastosowaniu zabezpieczeń.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tools_WizardHoloLaunch_Button</source>
        <translation>Uruchom kreatora druku holograficznego</translation>
    </message>
</context>
<context>
    <name>LaminationPage</name>
    <message>
        <source>Lamination module 1</source>
        <translation>Moduł laminujący 1</translation>
    </message>
    <message>
        <source>Lamination module 2</source>
        <translation>Moduł laminujący 2</translation>
    </message>
</context>
<context>
    <name>AutomaticUpdateDialogWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <source>Software updates</source>
        <translation>Aktualizacje oprogramowania</translation>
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
        <translation>%1 szt.</translation>
    </message>
    <message>
        <source>Advanced cleaning</source>
        <translation>Czyszczenie zaawansowane</translation>
    </message>
    <message>
        <source>Next cleaning in</source>
        <translation>Następne czyszczenie za</translation>
    </message>
    <message>
        <source>Total cards printed:</source>
        <translation>Łącznie wydrukowano:</translation>
    </message>
</context>
<context>
    <name>ColorAdjustment</name>
    <message>
        <source>Brightness</source>
        <translation>Jasność</translation>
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
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>Printer</source>
        <translation>Drukarka</translation>
    </message>
</context>
<context>
    <name>GenericHelpPage</name>
    <message>
        <source>Cleaning</source>
        <translation>Czyszczenie</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Documentation and videos</source>
        <translation>Dokumentacja i filmy</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Dziennik zdarzeń</translation>
    </message>
    <message>
        <source>Print head replacement</source>
        <translation>Wymiana głowicy drukującej</translation>
    </message>
    <message>
        <source>Software versions</source>
        <translation>Wersje oprogramowania</translation>
    </message>
</context>
<context>
    <name>KitShowcase</name>
    <message>
        <source>Back</source>
        <translation>Tył</translation>
    </message>
    <message>
        <source>Card output</source>
        <translation>Wyjście kart</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Przód</translation>
    </message>
</context>
<context>
    <name>LaminatinonProductInfo</name>
    <message>
        <source>Remaining capacity</source>
        <translation>Pozostała pojemność</translation>
    </message>
</context>
<context>
    <name>Lamination1Settings</name>
    <message>
        <source>Custom</source>
        <translation>Niestandardowy</translation>
    </message>
</context>
<context>
    <name>LaminatorCleaning</name>
    <message>
        <source>%1 cards</source>
        <translation>%1 szt.</translation>
    </message>
    <message>
        <source>Next cleaning in</source>
        <translation>Następne czyszczenie za</translation>
    </message>
</context>
<context>
    <name>MagTrackSettings</name>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsDialogWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsTab</name>
    <message>
        <source>Lamination module 1</source>
        <translation>Moduł laminujący 1</translation>
    </message>
    <message>
        <source>Lamination module 2</source>
        <translation>Moduł laminujący 2</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drukarka</translation>
    </message>
</context>
<context>
    <name>MoreInfosWidget</name>
    <message>
        <source>Cleaning</source>
        <translation>Czyszczenie</translation>
    </message>
</context>
<context>
    <name>NetworkWidget</name>
    <message>
        <source>Network installation</source>
        <translation>Instalacja sieciowa</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to install your printer on the network</source>
        <translation>Ten kreator przeprowadzi krok po kroku przez instalację drukarki w sieci</translation>
    </message>
</context>
<context>
    <name>NuvProgressWidget</name>
    <message>
        <source>Printing in progress, please wait.</source>
        <translation>Trwa drukowanie, proszę czekać.</translation>
    </message>
    <message>
        <source>Processing in progress, please wait.</source>
        <translation>Trwa przetwarzanie, proszę czekać.</translation>
    </message>
</context>
<context>
    <name>NuvToolTipBubbleWidget</name>
    <message>
        <source>- Advanced: Pre-processing applied twice to optimise visual results.</source>
        <translation>- Zaawansowany: wstępne przetwarzanie stosowane dwukrotnie w celu optymalizacji efektu wizualnego.</translation>
    </message>
    <message>
        <source>- Advanced: Processing applied twice to optimise visual rendering.</source>
        <translation>- Zaawansowany: przetwarzanie stosowane dwukrotnie w celu optymalizacji efektu wizualnego.</translation>
    </message>
    <message>
        <source>- Areas to be spared: Overlay applied to the card, except on areas to be spared.</source>
        <translation>- Obszary pomijane: warstwa ochronna nakładana na kartę z wyjątkiem obszarów pomijanych.</translation>
    </message>
    <message>
        <source>- Entire surface: Overlay applied to the entire surface of the card.</source>
        <translation>- Cała powierzchnia: warstwa ochronna nakładana na całą powierzchnię karty.</translation>
    </message>
    <message>
        <source>- No overlay: No protective overlay is applied to the card (faster card wear).</source>
        <translation>- Bez warstwy ochronnej: na kartę nie jest nakładana warstwa ochronna (szybsze zużycie karty).</translation>
    </message>
    <message>
        <source>- None: No pre-processing applied.</source>
        <translation>- Brak: bez wstępnego przetwarzania.</translation>
    </message>
    <message>
        <source>- None: No processing applied.</source>
        <translation>- Brak: bez przetwarzania.</translation>
    </message>
    <message>
        <source>- Standard: Pre-processing applied once.</source>
        <translation>- Standardowy: wstępne przetwarzanie stosowane jednokrotnie.</translation>
    </message>
    <message>
        <source>- Standard: Processing applied once.</source>
        <translation>- Standardowy: przetwarzanie stosowane jednokrotnie.</translation>
    </message>
    <message>
        <source>- UV effect: Overlay applied to the card, except on areas defined to produce a UV effect.</source>
        <translation>- Efekt UV: warstwa ochronna nakładana na kartę z wyjątkiem obszarów zdefiniowanych w celu uzyskania efektu UV.</translation>
    </message>
    <message>
        <source>Applies pre-processing to the image (before extracting black dots) to improve image sharpness:</source>
        <translation>Stosuje wstępne przetwarzanie obrazu (przed wyodrębnieniem czarnych punktów) w celu poprawy ostrości obrazu:</translation>
    </message>
    <message>
        <source>Applies processing to the image (after extracting black dots) to improve image sharpness:</source>
        <translation>Stosuje przetwarzanie obrazu (po wyodrębnieniu czarnych punktów) w celu poprawy ostrości obrazu:</translation>
    </message>
    <message>
        <source>Colour design printing with monochrome ribbons: Applies a treatment that converts the colours of the image into monochrome and white shades to nuance the image's visual rendering.</source>
        <translation>Drukowanie kolorowych projektów taśmami monochromatycznymi: stosuje przetwarzanie, które przekształca kolory obrazu w odcienie monochromatyczne i białe, aby zniuansować efekt wizualny obrazu.</translation>
    </message>
    <message>
        <source>Defines the application of colour panels:
- Automatic: Used to print as soon as a coloured dot is detected, even if it is not visible to the naked eye.
- Custom: Used to print from a user-defined starting dot.
- Disabled: Used to print from the start of the card.</source>
        <translation>Określa sposób stosowania paneli kolorów:
- Automatyczny: druk rozpoczyna się od razu po wykryciu kolorowego punktu, nawet niewidocznego gołym okiem.
- Niestandardowy: druk rozpoczyna się od punktu początkowego zdefiniowanego przez użytkownika.
- Wyłączony: druk rozpoczyna się od początku karty.</translation>
    </message>
    <message>
        <source>Defines the application of the overlay (protective layer) to the card:</source>
        <translation>Określa sposób nakładania warstwy ochronnej na kartę:</translation>
    </message>
    <message>
        <source>Defines the required printing resolution.
A high resolution provides superior printing quality but can slow down printing speed.</source>
        <translation>Określa wymaganą rozdzielczość druku.
Wysoka rozdzielczość zapewnia lepszą jakość druku, ale może spowolnić drukowanie.</translation>
    </message>
    <message>
        <source>Erases the data used for the print job to make sure it cannot be restored or reused.</source>
        <translation>Kasuje dane użyte do zadania drukowania, aby uniemożliwić ich odtworzenie lub ponowne wykorzystanie.</translation>
    </message>
    <message>
        <source>For all printers.
Note: for wireless printers, Wi-Fi configuration must be carried out beforehand.</source>
        <translation>Dla wszystkich drukarek.
Uwaga: w przypadku drukarek bezprzewodowych należy wcześniej przeprowadzić konfigurację Wi-Fi.</translation>
    </message>
    <message>
        <source>Masks the data printed on the used ribbon to make it unreadable and unusable.</source>
        <translation>Maskuje dane wydrukowane na zużytej taśmie, aby uczynić je nieczytelnymi i bezużytecznymi.</translation>
    </message>
    <message>
        <source>Note: 1200 dpi is only available for monochrome printing.</source>
        <translation>Uwaga: rozdzielczość 1200 dpi jest dostępna tylko dla druku monochromatycznego.</translation>
    </message>
    <message>
        <source>Only for printers equipped with a Wi-Fi module:
- Step 1: Configuration of Wi-Fi settings.
- Step 2: Fixed IP or DHCP network installation</source>
        <translation>Tylko dla drukarek wyposażonych w moduł Wi-Fi:
- Krok 1: konfiguracja ustawień Wi-Fi.
- Krok 2: instalacja sieciowa ze stałym adresem IP lub DHCP</translation>
    </message>
    <message>
        <source>Optimises card production flow:
- Standard: Good balance between printing time and quality (default setting).
- Fast: Reduced and optimised printing time, but potential impact on printing quality.</source>
        <translation>Optymalizuje przepływ produkcji kart:
- Standardowy: dobry kompromis między czasem drukowania a jakością (ustawienie domyślne).
- Szybki: krótszy, zoptymalizowany czas drukowania, ale możliwy wpływ na jakość druku.</translation>
    </message>
    <message>
        <source>Optimises printing time by adjusting print speed (monochrome ribbons only).</source>
        <translation>Optymalizuje czas drukowania przez dostosowanie szybkości druku (tylko taśmy monochromatyczne).</translation>
    </message>
    <message>
        <source>Optimises printing time by pre-loading cards in the printer once the previous one is printed.</source>
        <translation>Optymalizuje czas drukowania dzięki wstępnemu ładowaniu kolejnej karty do drukarki po wydrukowaniu poprzedniej.</translation>
    </message>
    <message>
        <source>Parallel mode can be used when a printer and a lamination module are connected to each other. A new card is printed as soon as the previous one is fed into the lamination module, optimising production, particularly when printing card batches.</source>
        <translation>Tryb równoległy można stosować, gdy drukarka i moduł laminujący są ze sobą połączone. Nowa karta jest drukowana, gdy tylko poprzednia trafi do modułu laminującego, co optymalizuje produkcję, szczególnie przy drukowaniu partii kart.</translation>
    </message>
    <message>
        <source>This mode considerably reduces the printer's energy consumption. For the next print job, press the printer's ON/OFF button to restart it.</source>
        <translation>Ten tryb znacznie zmniejsza zużycie energii przez drukarkę. Aby wznowić pracę przy następnym zadaniu drukowania, należy nacisnąć przycisk ON/OFF drukarki.</translation>
    </message>
    <message>
        <source>This mode keeps the printer active in low-power mode and automatically restarts it for the next print job.</source>
        <translation>Ten tryb utrzymuje drukarkę w stanie aktywnym przy niskim poborze energii i automatycznie wznawia jej pracę przy następnym zadaniu drukowania.</translation>
    </message>
    <message>
        <source>This option allows to apply 2 retransfer films to increase the card's durability, but consumes more retransfer films (option available depending on ribbon types used).</source>
        <translation>Ta opcja umożliwia nałożenie 2 warstw folii retransferowej w celu zwiększenia trwałości karty, ale zużywa więcej folii retransferowej (opcja dostępna w zależności od używanych typów taśm).</translation>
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
        <translation>Dodaj mnie do grupy</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Log out and log back in</source>
        <translation>Wyloguj się i zaloguj ponownie</translation>
    </message>
    <message>
        <source>The group counts from the next login: log out and log back in, then start the manager again.</source>
        <translation>Członkostwo w grupie obowiązuje od następnego logowania: proszę się wylogować, zalogować ponownie i ponownie uruchomić menedżera.</translation>
    </message>
    <message>
        <source>The user %1 is now in the group %2.</source>
        <translation>Użytkownik %1 należy teraz do grupy %2.</translation>
    </message>
</context>
<context>
    <name>PopUp</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów próbę</translation>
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
        <translation>Teraz</translation>
    </message>
</context>
<context>
    <name>PreparePrinterWiFi</name>
    <message>
        <source>Make sure that the printer is switched on before starting this wizard.</source>
        <translation>Przed uruchomieniem kreatora należy upewnić się, że drukarka jest włączona.</translation>
    </message>
</context>
<context>
    <name>PrinterProductInfoPage</name>
    <message>
        <source>Lamination module 1</source>
        <translation>Moduł laminujący 1</translation>
    </message>
    <message>
        <source>Lamination module 2</source>
        <translation>Moduł laminujący 2</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drukarka</translation>
    </message>
    <message>
        <source>Retransfer film</source>
        <translation>Folia retransferowa</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>Taśma</translation>
    </message>
</context>
<context>
    <name>PrinterProductInfoWidget</name>
    <message>
        <source>LCD</source>
        <translation>Wyświetlacz LCD</translation>
    </message>
    <message>
        <source>Lisquel</source>
        <translation>Lisquel</translation>
    </message>
    <message>
        <source>Mechanical / Electro mechanical lock</source>
        <translation>Blokada mechaniczna / elektromechaniczna</translation>
    </message>
    <message>
        <source>Printer model</source>
        <translation>Model drukarki</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Skaner</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Remaining capacity</source>
        <translation>Pozostała pojemność</translation>
    </message>
    <message>
        <source>Ribbon not detected</source>
        <translation>Nie wykryto taśmy</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
</context>
<context>
    <name>SettingsCentralWidget</name>
    <message>
        <source>Card</source>
        <translation>Karta</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kolory</translation>
    </message>
    <message>
        <source>Lamination</source>
        <translation>Laminowanie</translation>
    </message>
    <message>
        <source>Lamination module</source>
        <translation>Moduł laminujący</translation>
    </message>
    <message>
        <source>Magnetic</source>
        <translation>Kodowanie magnetyczne</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Warstwa ochronna</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drukarka</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Drukowanie</translation>
    </message>
    <message>
        <source>Resolution and Speed</source>
        <translation>Rozdzielczość i szybkość</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Rewrite</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>Taśma</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Skaner</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Zabezpieczenia</translation>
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
        <translation>Aktualizacje oprogramowania</translation>
    </message>
    <message>
        <source>Your system is up-to-date.</source>
        <translation>System jest aktualny.</translation>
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
    <name>VideosWidget</name>
    <message>
        <source>Advanced cleaning</source>
        <translation>Czyszczenie zaawansowane</translation>
    </message>
</context>
<context>
    <name>WarnDialogWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>wizardtest::TestStep</name>
    <message>
        <source>Do not disconnect the USB or power cable from the printer during the operation</source>
        <translation>Podczas operacji nie odłączać kabla USB ani kabla zasilania od drukarki</translation>
    </message>
</context>
<context>
    <name>BlackAdjustment</name>
    <message>
        <source>Allows you to define how black items are printed:
- Composite black (YMC panels): All black items (outside custom areas) are printed by combining the yellow, magenta and cyan panels.
- Real black (K panel): All black items (outside custom areas) are printed with the black panel.</source>
        <translation>Określa sposób drukowania czarnych elementów:
- Czerń kompozytowa (panele YMC): wszystkie czarne elementy (poza obszarami niestandardowymi) są drukowane przez połączenie paneli żółtego, purpurowego i błękitnego.
- Czerń rzeczywista (panel K): wszystkie czarne elementy (poza obszarami niestandardowymi) są drukowane panelem czarnym.</translation>
    </message>
    <message>
        <source>Black elements printing</source>
        <translation>Drukowanie czarnych elementów</translation>
    </message>
    <message>
        <source>Composite black (YMC panels)</source>
        <translation>Czerń kompozytowa (panele YMC)</translation>
    </message>
    <message>
        <source>Real black (K panel)</source>
        <translation>Czerń rzeczywista (panel K)</translation>
    </message>
</context>
<context>
    <name>NuvToolTipBubbleWidget</name>
    <message>
        <source>Allows you to define how black items are printed:
- Composite black (YMC panels): All black items (outside custom areas) are printed by combining the yellow, magenta and cyan panels.
- Real black (K panel): All black items (outside custom areas) are printed with the black panel.</source>
        <translation>Określa sposób drukowania czarnych elementów:
- Czerń kompozytowa (panele YMC): wszystkie czarne elementy (poza obszarami niestandardowymi) są drukowane przez połączenie paneli żółtego, purpurowego i błękitnego.
- Czerń rzeczywista (panel K): wszystkie czarne elementy (poza obszarami niestandardowymi) są drukowane panelem czarnym.</translation>
    </message>
    <message>
        <source>Advanced cleaning is recommended to thoroughly clean all transport rollers.</source>
        <translation>Aby dokładnie wyczyścić wszystkie rolki transportowe, zaleca się czyszczenie zaawansowane.</translation>
    </message>
    <message>
        <source>Regular cleaning ensures optimal print quality and preserves the printer's warranty.</source>
        <translation>Czyszczenie okresowe zapewnia optymalną jakość druku i pozwala zachować gwarancję na drukarkę.</translation>
    </message>
    <message>
        <source>Regular cleaning ensures optimal print quality.</source>
        <translation>Czyszczenie okresowe zapewnia optymalną jakość druku.</translation>
    </message>
    <message>
        <source>The lamination module must be cleaned at every advanced cleaning of the printer (approximately every 5000 cards).</source>
        <translation>Moduł laminujący należy czyścić przy każdym zaawansowanym czyszczeniu drukarki (mniej więcej co 5000 kart).</translation>
    </message>
    <message>
        <source>0 keeps it awake.</source>
        <translation>Wartość 0 wyłącza tryb uśpienia.</translation>
    </message>
    <message>
        <source>Disabling automatic ribbon synchronization can affect and deteriorate printing quality. However, you can reactivate the automatic sychronization of the ribbon at any time.</source>
        <translation>Wyłączenie automatycznej synchronizacji taśmy może pogorszyć jakość druku. Automatyczną synchronizację taśmy można jednak w każdej chwili ponownie włączyć.</translation>
    </message>
    <message>
        <source>Minutes without a job before the printer sleeps.</source>
        <translation>Liczba minut bez zadań, po której drukarka przechodzi w tryb uśpienia.</translation>
    </message>
</context>
<context>
    <name>CardSize</name>
    <message>
        <source>Long card 120 x 50 mm</source>
        <translation>Długa karta 120 × 50 mm</translation>
    </message>
    <message>
        <source>Long card 150 x 50 mm</source>
        <translation>Długa karta 150 × 50 mm</translation>
    </message>
</context>
<context>
    <name>CentralWidget</name>
    <message>
        <source>Add a printer</source>
        <translation>Dodaj drukarkę</translation>
    </message>
    <message>
        <source>Connect your printer to a USB port</source>
        <translation>Proszę podłączyć drukarkę do portu USB</translation>
    </message>
</context>
<context>
    <name>CleaningWidget</name>
    <message>
        <source>Advanced cleaning is recommended to thoroughly clean all transport rollers.</source>
        <translation>Aby dokładnie wyczyścić wszystkie rolki transportowe, zaleca się czyszczenie zaawansowane.</translation>
    </message>
    <message>
        <source>Cleaning cycle not respected and not in accordance with the manufacturer's warranty</source>
        <translation>Cykl czyszczenia nie jest przestrzegany, co jest niezgodne z warunkami gwarancji producenta</translation>
    </message>
    <message>
        <source>Cleaning cycle respected and in accordance with the manufacturer's warranty</source>
        <translation>Cykl czyszczenia jest przestrzegany, co jest zgodne z warunkami gwarancji producenta</translation>
    </message>
    <message>
        <source>Number of cleanings performed: %1</source>
        <translation>Liczba wykonanych czyszczeń: %1</translation>
    </message>
    <message>
        <source>Regular cleaning</source>
        <translation>Czyszczenie okresowe</translation>
    </message>
    <message>
        <source>Regular cleaning ensures optimal print quality and preserves the printer's warranty.</source>
        <translation>Czyszczenie okresowe zapewnia optymalną jakość druku i pozwala zachować gwarancję na drukarkę.</translation>
    </message>
    <message>
        <source>Regular cleaning ensures optimal print quality.</source>
        <translation>Czyszczenie okresowe zapewnia optymalną jakość druku.</translation>
    </message>
    <message>
        <source>Start cleaning</source>
        <translation>Rozpocznij czyszczenie</translation>
    </message>
    <message>
        <source>View the cleaning assistance video</source>
        <translation>Obejrzyj film instruktażowy o czyszczeniu</translation>
    </message>
</context>
<context>
    <name>LaminatorCleaning</name>
    <message>
        <source>Number of cleanings performed: %1</source>
        <translation>Liczba wykonanych czyszczeń: %1</translation>
    </message>
    <message>
        <source>Start cleaning</source>
        <translation>Rozpocznij czyszczenie</translation>
    </message>
    <message>
        <source>The lamination module must be cleaned at every advanced cleaning of the printer (approximately every 5000 cards).</source>
        <translation>Moduł laminujący należy czyścić przy każdym zaawansowanym czyszczeniu drukarki (mniej więcej co 5000 kart).</translation>
    </message>
</context>
<context>
    <name>VideosWidget</name>
    <message>
        <source>Regular cleaning</source>
        <translation>Czyszczenie okresowe</translation>
    </message>
    <message>
        <source>LCD usage</source>
        <translation>Obsługa wyświetlacza LCD</translation>
    </message>
    <message>
        <source>Other videos</source>
        <translation>Inne filmy</translation>
    </message>
    <message>
        <source>Ribbons / Cards installation</source>
        <translation>Instalacja taśm i kart</translation>
    </message>
</context>
<context>
    <name>ColorAdjustment</name>
    <message>
        <source>Adjusting the settings per panel</source>
        <translation>Regulacja ustawień poszczególnych paneli</translation>
    </message>
    <message>
        <source>Cyan (C)</source>
        <translation>Błękitny (C)</translation>
    </message>
    <message>
        <source>Global (YMC)</source>
        <translation>Globalny (YMC)</translation>
    </message>
    <message>
        <source>Magenta (M)</source>
        <translation>Purpurowy (M)</translation>
    </message>
    <message>
        <source>Yellow (Y)</source>
        <translation>Żółty (Y)</translation>
    </message>
</context>
<context>
    <name>CustomTextOptions</name>
    <message>
        <source>Custom text</source>
        <translation>Tekst niestandardowy</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
</context>
<context>
    <name>DocumentationWidget</name>
    <message>
        <source>Consumables</source>
        <translation>Materiały eksploatacyjne</translation>
    </message>
    <message>
        <source>Documents and manuals</source>
        <translation>Dokumenty i instrukcje</translation>
    </message>
    <message>
        <source>Quick Start Guide</source>
        <translation>Skrócona instrukcja obsługi</translation>
    </message>
</context>
<context>
    <name>InstallWizardPage</name>
    <message>
        <source>%1 cannot be installed with this version of the manager.</source>
        <translation>Drukarki %1 nie można zainstalować w tej wersji menedżera.</translation>
    </message>
    <message>
        <source>Check that the printer is on and connected, then try again.</source>
        <translation>Proszę sprawdzić, czy drukarka jest włączona i podłączona, i spróbować ponownie.</translation>
    </message>
    <message>
        <source>Installation finished</source>
        <translation>Instalacja zakończona</translation>
    </message>
    <message>
        <source>Open the cover</source>
        <translation>Otwarcie pokrywy</translation>
    </message>
    <message>
        <source>Open the cover of %1 and take the ribbon out before you go on.</source>
        <translation>Przed kontynuowaniem proszę otworzyć pokrywę drukarki %1 i wyjąć taśmę.</translation>
    </message>
    <message>
        <source>The connection to the printer was lost during the transfer. Retry to send the firmware again, or cancel to keep the current one.</source>
        <translation>Podczas przesyłania połączenie z drukarką zostało przerwane. Proszę ponowić próbę, aby wysłać oprogramowanie sprzętowe jeszcze raz, lub anulować, aby zachować obecną wersję.</translation>
    </message>
    <message>
        <source>The firmware could not be sent</source>
        <translation>Nie można wysłać oprogramowania sprzętowego</translation>
    </message>
    <message>
        <source>The printer %1 is installed and ready to print.</source>
        <translation>Drukarka %1 jest zainstalowana i gotowa do drukowania.</translation>
    </message>
    <message>
        <source>The printer does not answer</source>
        <translation>Drukarka nie odpowiada</translation>
    </message>
    <message>
        <source>The printer is not supported</source>
        <translation>Drukarka nie jest obsługiwana</translation>
    </message>
</context>
<context>
    <name>LaminatinonProductInfo</name>
    <message>
        <source>Default back speed</source>
        <translation>Domyślna szybkość (tył)</translation>
    </message>
    <message>
        <source>Default front speed</source>
        <translation>Domyślna szybkość (przód)</translation>
    </message>
    <message>
        <source>Default temperature</source>
        <translation>Domyślna temperatura</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Film capacity</source>
        <translation>Pojemność folii</translation>
    </message>
    <message>
        <source>Film code</source>
        <translation>Kod folii</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Jednostki</translation>
    </message>
    <message>
        <source>°C, inch/s</source>
        <translation>°C, cal/s</translation>
    </message>
    <message>
        <source>°C, mm/s</source>
        <translation>°C, mm/s</translation>
    </message>
    <message>
        <source>°F, inch/s</source>
        <translation>°F, cal/s</translation>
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
        <translation>Pojemność folii</translation>
    </message>
    <message>
        <source>Film code</source>
        <translation>Kod folii</translation>
    </message>
    <message>
        <source>%1% (%2 prints)</source>
        <translation>%1% (wydruki: %2)</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategoria</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Film zone</source>
        <translation>Region folii</translation>
    </message>
    <message>
        <source>Lot number</source>
        <translation>Numer partii</translation>
    </message>
    <message>
        <source>Ribbon capacity</source>
        <translation>Pojemność taśmy</translation>
    </message>
    <message>
        <source>Ribbon code</source>
        <translation>Kod taśmy</translation>
    </message>
    <message>
        <source>Ribbon zone</source>
        <translation>Region taśmy</translation>
    </message>
    <message>
        <source>Serial number (S/N)</source>
        <translation>Numer seryjny (S/N)</translation>
    </message>
</context>
<context>
    <name>MoreInfosWidget</name>
    <message>
        <source>Printer details</source>
        <translation>Szczegóły drukarki</translation>
    </message>
</context>
<context>
    <name>NavPanWidget</name>
    <message>
        <source>Assistance &amp;&amp; Maintenance</source>
        <translation>Pomoc i konserwacja</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Strona główna</translation>
    </message>
    <message>
        <source>Printer settings</source>
        <translation>Ustawienia drukarki</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
</context>
<context>
    <name>NuvCustomAreasWidget</name>
    <message>
        <source>Add a text region</source>
        <translation>Dodaj obszar tekstowy</translation>
    </message>
    <message>
        <source>Black panel text is printed inside these regions only.</source>
        <translation>Czarny tekst (panel K) jest drukowany tylko w tych obszarach.</translation>
    </message>
</context>
<context>
    <name>NuvProgressWidget</name>
    <message>
        <source>Checking for updates...</source>
        <translation>Sprawdzanie aktualizacji...</translation>
    </message>
    <message>
        <source>Printing the test card...</source>
        <translation>Drukowanie karty testowej...</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionInfo</name>
    <message>
        <source>Check for updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Computer name</source>
        <translation>Nazwa komputera</translation>
    </message>
    <message>
        <source>Copyrights &amp; Licenses</source>
        <translation>Prawa autorskie i licencje</translation>
    </message>
    <message>
        <source>LCD firmware version</source>
        <translation>Wersja oprogramowania sprzętowego LCD</translation>
    </message>
    <message>
        <source>LCD graphics resources</source>
        <translation>Zasoby graficzne LCD</translation>
    </message>
    <message>
        <source>Lamination module 1 firmware</source>
        <translation>Oprogramowanie sprzętowe modułu laminującego 1</translation>
    </message>
    <message>
        <source>Lamination module 2 firmware</source>
        <translation>Oprogramowanie sprzętowe modułu laminującego 2</translation>
    </message>
    <message>
        <source>Nuvara Velora Suite 2</source>
        <translation>Nuvara Velora Suite 2</translation>
    </message>
    <message>
        <source>Operating system</source>
        <translation>System operacyjny</translation>
    </message>
    <message>
        <source>Printer firmware version</source>
        <translation>Wersja oprogramowania sprzętowego drukarki</translation>
    </message>
    <message>
        <source>Scanner firmware</source>
        <translation>Oprogramowanie sprzętowe skanera</translation>
    </message>
    <message>
        <source>Start the update wizard</source>
        <translation>Uruchom kreatora aktualizacji</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
</context>
<context>
    <name>NuvaraContactWidget</name>
    <message>
        <source>Website</source>
        <translation>Strona internetowa</translation>
    </message>
    <message>
        <source>Website support</source>
        <translation>Strona pomocy technicznej</translation>
    </message>
</context>
<context>
    <name>ParamsWidget</name>
    <message>
        <source>Restore default settings</source>
        <translation>Przywróć ustawienia domyślne</translation>
    </message>
    <message>
        <source>The parameter file could not be written.</source>
        <translation>Nie można zapisać pliku parametrów.</translation>
    </message>
</context>
<context>
    <name>PreparePrinterWiFi</name>
    <message>
        <source>Do not disconnect the USB or power cable from the printer during the operation.</source>
        <translation>Podczas operacji nie odłączać kabla USB ani kabla zasilania od drukarki.</translation>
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
        <translation>Wersja oprogramowania sprzętowego: %1</translation>
    </message>
    <message>
        <source>Installed options</source>
        <translation>Zainstalowane opcje</translation>
    </message>
    <message>
        <source>Interface: %1</source>
        <translation>Interfejs: %1</translation>
    </message>
    <message>
        <source>Printer informations</source>
        <translation>Informacje o drukarce</translation>
    </message>
    <message>
        <source>Serial number: %1</source>
        <translation>Numer seryjny: %1</translation>
    </message>
    <message>
        <source>Total cards printed: %1</source>
        <translation>Łącznie wydrukowano kart: %1</translation>
    </message>
</context>
<context>
    <name>PrinterProductInfoWidget</name>
    <message>
        <source>Contact encoding station</source>
        <translation>Stacja kodowania stykowego</translation>
    </message>
    <message>
        <source>Contactless encoding station</source>
        <translation>Stacja kodowania zbliżeniowego</translation>
    </message>
    <message>
        <source>Dual side activation module (flip)</source>
        <translation>Moduł druku dwustronnego (obracanie)</translation>
    </message>
    <message>
        <source>Magnetic encoding station</source>
        <translation>Stacja kodowania magnetycznego</translation>
    </message>
    <message>
        <source>Printer ID card</source>
        <translation>Dane identyfikacyjne drukarki</translation>
    </message>
    <message>
        <source>Printer Serial Number (S/N)</source>
        <translation>Numer seryjny drukarki (S/N)</translation>
    </message>
    <message>
        <source>Printer name</source>
        <translation>Nazwa drukarki</translation>
    </message>
    <message>
        <source>Printer zone</source>
        <translation>Region drukarki</translation>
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
        <translation>Drukarka nienadzorowana</translation>
    </message>
    <message>
        <source>Printer supervised</source>
        <translation>Drukarka nadzorowana</translation>
    </message>
    <message>
        <source>Printer supervision</source>
        <translation>Nadzór nad drukarką</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Uruchomiona</translation>
    </message>
    <message>
        <source>Start service</source>
        <translation>Uruchom usługę</translation>
    </message>
    <message>
        <source>Start supervision</source>
        <translation>Włącz nadzór</translation>
    </message>
    <message>
        <source>Stop service</source>
        <translation>Zatrzymaj usługę</translation>
    </message>
    <message>
        <source>Stop supervision</source>
        <translation>Wyłącz nadzór</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zatrzymana</translation>
    </message>
    <message>
        <source>Supervision service</source>
        <translation>Usługa nadzoru</translation>
    </message>
</context>
<context>
    <name>RibbonProductInfo</name>
    <message>
        <source>Color ribbon</source>
        <translation>Taśma kolorowa</translation>
    </message>
    <message>
        <source>Monochrome ribbon</source>
        <translation>Taśma monochromatyczna</translation>
    </message>
</context>
<context>
    <name>SettingsCentralWidget</name>
    <message>
        <source>Display advanced settings</source>
        <translation>Pokaż ustawienia zaawansowane</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Kodowanie</translation>
    </message>
</context>
<context>
    <name>TitleWidget</name>
    <message>
        <source>User preferences</source>
        <translation>Preferencje użytkownika</translation>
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
        <translation>Włącz powiadomienia</translation>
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
        <translation>Pomoc (F1)</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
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
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Restore default settings?</source>
        <translation>Przywrócić ustawienia domyślne?</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Ribbon information</source>
        <translation>Informacje o taśmie</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionInfo</name>
    <message>
        <source>Software versions</source>
        <translation>Wersje oprogramowania</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>Available software/firmware new version(s)</source>
        <translation>Dostępne nowe wersje oprogramowania / oprogramowania sprzętowego</translation>
    </message>
    <message>
        <source>Discover update details and enjoy this full automatic update process by pressing "Update" button below</source>
        <translation>Aby wyświetlić szczegóły aktualizacji i przeprowadzić w pełni automatyczną aktualizację, proszę nacisnąć poniższy przycisk „Aktualizuj”</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>Aktualizacje oprogramowania</translation>
    </message>
</context>
<context>
    <name>DocumentationWidget</name>
    <message>
        <source>Documentation</source>
        <translation>Dokumentacja</translation>
    </message>
</context>
<context>
    <name>VideosWidget</name>
    <message>
        <source>How-To videos</source>
        <translation>Filmy instruktażowe</translation>
    </message>
</context>
<context>
    <name>LaminatorCleaning</name>
    <message>
        <source>Laminator cleaning</source>
        <translation>Czyszczenie modułu laminującego</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Film information</source>
        <translation>Informacje o folii</translation>
    </message>
</context>
<context>
    <name>LaminatinonProductInfo</name>
    <message>
        <source>Lamination film information</source>
        <translation>Informacje o folii laminacyjnej</translation>
    </message>
</context>
<context>
    <name>NetworkInfoWidget</name>
    <message>
        <source>Hostname</source>
        <translation>Nazwa hosta</translation>
    </message>
</context>
<context>
    <name>IpSettings</name>
    <message>
        <source>Multicast</source>
        <translation>Multiemisja</translation>
    </message>
</context>
<context>
    <name>UVOptions</name>
    <message>
        <source>Globe</source>
        <translation>Kula ziemska</translation>
    </message>
    <message>
        <source>Security 1</source>
        <translation>Zabezpieczenie 1</translation>
    </message>
    <message>
        <source>Security 2</source>
        <translation>Zabezpieczenie 2</translation>
    </message>
    <message>
        <source>Government</source>
        <translation>Administracja</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Edukacja</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Zdrowie</translation>
    </message>
</context>
<context>
    <name>ColorPresets</name>
    <message>
        <source>Standard</source>
        <translation>Standardowa</translation>
    </message>
    <message>
        <source>Intense colors</source>
        <translation>Intensywne kolory</translation>
    </message>
    <message>
        <source>Color harmony</source>
        <translation>Harmonia kolorów</translation>
    </message>
    <message>
        <source>Solid colors</source>
        <translation>Jednolite kolory</translation>
    </message>
    <message>
        <source>Grey shades</source>
        <translation>Odcienie szarości</translation>
    </message>
    <message>
        <source>ID picture</source>
        <translation>Zdjęcie legitymacyjne</translation>
    </message>
    <message>
        <source>ID picture (Adobe)</source>
        <translation>Zdjęcie legitymacyjne (Adobe)</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionInfo</name>
    <message>
        <source>%1 (build %2) - %3</source>
        <translation>%1 (kompilacja %2) - %3</translation>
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
        <translation>Zasoby graficzne LCD</translation>
    </message>
    <message>
        <source>Laminator 1</source>
        <translation>Moduł laminujący 1</translation>
    </message>
    <message>
        <source>Laminator 2</source>
        <translation>Moduł laminujący 2</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Skaner</translation>
    </message>
</context>
</TS>
