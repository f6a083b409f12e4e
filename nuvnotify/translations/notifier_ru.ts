<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AutomaticUpdateDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Обновления программного обеспечения</translation>
    </message>
    <message>
        <source>Available update(s) for following component(s):</source>
        <translation>Доступны обновления для следующих компонентов:</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Подробности</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Установить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>CommonTranslate</name>
    <message>
        <source>GEN_Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>GEN_Discover</source>
        <translation>Посмотреть</translation>
    </message>
    <message>
        <source>GEN_Postpone</source>
        <translation>Напомнить позже</translation>
    </message>
    <message>
        <source>GEN_Ignore</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>GEN_Exit</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>PopUp</name>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
</context>
<context>
    <name>PopUpManager</name>
    <message>
        <source>hour(s)</source>
        <translation>ч</translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Сейчас</translation>
    </message>
    <message>
        <source>%n %2 ago</source>
        <translation>%n %2 назад</translation>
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
        <translation>Открыть %1</translation>
    </message>
    <message>
        <source>Network installation wizard</source>
        <translation>Мастер установки в сети</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>This action will make quick access to the "%1" application unavailable until the next reopening of the application.</source>
        <translation>Быстрый доступ к приложению «%1» будет недоступен до его следующего запуска.</translation>
    </message>
    <message>
        <source>Are you sure you want to close and exit the application?</source>
        <translation>Вы действительно хотите закрыть приложение и выйти?</translation>
    </message>
</context>
<context>
    <name>SystemUpToDateDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Обновления программного обеспечения</translation>
    </message>
    <message>
        <source>Your system is up-to-date.</source>
        <translation>Обновления не требуются: установлены последние версии.</translation>
    </message>
</context>
<context>
    <name>TutoManager</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_Popup_DiscoverTitle</source>
        <translation>Доступна новая функция!</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_Popup_DiscoverLbl</source>
        <translation>Теперь доступны новые опции для улучшения цветопередачи.&lt;br&gt;Познакомьтесь с ними и начните использовать уже сегодня!</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverTitle</source>
        <translation>Ваш карточный принтер готов</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverSubtitle</source>
        <translation>Откройте для себя все его возможности!</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverLbl%1</source>
        <translation>Это краткое обучение познакомит вас с интерфейсом драйвера принтера и покажет, как легко пользоваться основными функциями принтера %1.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Сейчас</translation>
    </message>
</context>
<context>
    <name>TutoPopUp</name>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverTitle</source>
        <translation>Ваш карточный принтер готов</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverSubtitle</source>
        <translation>Откройте для себя все его возможности!</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverLbl%1</source>
        <translation>Это краткое обучение познакомит вас с интерфейсом драйвера принтера и покажет, как легко пользоваться основными функциями принтера %1.</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>Software updates</source>
        <translation>Обновления программного обеспечения</translation>
    </message>
    <message>
        <source>Available software/firmware new version(s)</source>
        <translation>Доступны новые версии программного обеспечения/микропрограммы</translation>
    </message>
    <message>
        <source>Discover update details and enjoy this full automatic update process by pressing "Update" button below</source>
        <translation>Ознакомьтесь с подробностями обновления и воспользуйтесь полностью автоматическим обновлением, нажав кнопку «Обновить» ниже</translation>
    </message>
</context>
<context>
    <name>UpdatePopUp</name>
    <message>
        <source>Later</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>Please do not disconnect your printer(s) during update process!</source>
        <translation>Не отключайте принтер во время обновления!</translation>
    </message>
    <message>
        <source>Laminator 1</source>
        <translation>Модуль ламинирования 1</translation>
    </message>
    <message>
        <source>Laminator 2</source>
        <translation>Модуль ламинирования 2</translation>
    </message>
</context>
<context>
    <name>InstallStatusDialogWidget</name>
    <message>
        <source>Error(s) occured during update process:</source>
        <translation>Во время обновления программного обеспечения произошли ошибки:</translation>
    </message>
    <message>
        <source>Following components were successfully updated:</source>
        <translation>Следующие компоненты успешно установлены:</translation>
    </message>
</context>
<context>
    <name>PrinterUpdateDetails</name>
    <message>
        <source>LCD graphics firmware:</source>
        <translation>Ресурсы микропрограммы графики LCD:</translation>
    </message>
    <message>
        <source>Laminator 1 firmware:</source>
        <translation>Микропрограмма модуля ламинирования 1:</translation>
    </message>
    <message>
        <source>Laminator 2 firmware:</source>
        <translation>Микропрограмма модуля ламинирования 2:</translation>
    </message>
</context>
<context>
    <name>Globals</name>
    <message>
        <source>Ready</source>
        <translation>Готов</translation>
    </message>
    <message>
        <source>Cover open</source>
        <translation>Крышка открыта</translation>
    </message>
    <message>
        <source>Printer offline</source>
        <translation>Принтер не в сети</translation>
    </message>
    <message>
        <source>Check your printer connections (USB, Ethernet and power cables).</source>
        <translation>Проверьте подключение принтера (кабели USB, Ethernet и питания).</translation>
    </message>
    <message>
        <source>Device management initialization not complete</source>
        <translation>Инициализация управления устройством не завершена</translation>
    </message>
    <message>
        <source>Please wait or click on "Cancel".</source>
        <translation>Подождите или нажмите «Отмена».</translation>
    </message>
    <message>
        <source>Status disabled - Printer online</source>
        <translation>Отслеживание состояния отключено — принтер в сети</translation>
    </message>
    <message>
        <source>Not supervised by %1</source>
        <translation>Не контролируется программой %1</translation>
    </message>
    <message>
        <source>Printer busy</source>
        <translation>Принтер занят</translation>
    </message>
    <message>
        <source>You cannot print while the printer is busy. Please wait or click on "Cancel".</source>
        <translation>Печать невозможна, пока принтер занят. Подождите или нажмите «Отмена».</translation>
    </message>
    <message>
        <source>System failure</source>
        <translation>Проблема связи с принтером</translation>
    </message>
    <message>
        <source>Lamination module cleaning in progress</source>
        <translation>Выполняется чистка модуля ламинирования</translation>
    </message>
    <message>
        <source>Adjusting lamination module temperature</source>
        <translation>Регулировка температуры модуля ламинирования</translation>
    </message>
    <message>
        <source>Lamination module temperature adjustment in progress. Please wait.</source>
        <translation>Выполняется регулировка температуры модуля ламинирования. Подождите.</translation>
    </message>
    <message>
        <source>Lamination module firmware update in progress</source>
        <translation>Выполняется обновление микропрограммы модуля ламинирования</translation>
    </message>
    <message>
        <source>Lamination module film close to the end</source>
        <translation>Пленка модуля ламинирования скоро закончится</translation>
    </message>
    <message>
        <source>Lamination module film close to the end. Please arrange for replacement.</source>
        <translation>Пленка модуля ламинирования скоро закончится. Подготовьте замену.</translation>
    </message>
    <message>
        <source>Lamination module film not recognized</source>
        <translation>Пленка модуля ламинирования не распознана</translation>
    </message>
    <message>
        <source>Lamination module film not recognised. Please contact your reseller.</source>
        <translation>Пленка модуля ламинирования не распознана. Обратитесь к поставщику.</translation>
    </message>
    <message>
        <source>Lamination in progress</source>
        <translation>Выполняется ламинирование</translation>
    </message>
    <message>
        <source>Lamination module door open</source>
        <translation>Дверца модуля ламинирования открыта</translation>
    </message>
    <message>
        <source>Lamination module door open. Please close the lamination module door.</source>
        <translation>Дверца модуля ламинирования открыта. Закройте дверцу модуля ламинирования.</translation>
    </message>
    <message>
        <source>Lamination module output jammed</source>
        <translation>Замятие на выходе модуля ламинирования</translation>
    </message>
    <message>
        <source>The lamination output is jammed. Please remove cards and retry.</source>
        <translation>Замятие на выходе модуля ламинирования. Извлеките карты и повторите попытку.</translation>
    </message>
    <message>
        <source>Lamination module film completed</source>
        <translation>Пленка модуля ламинирования закончилась</translation>
    </message>
    <message>
        <source>Lamination module film completed. Please replace the film.</source>
        <translation>Пленка модуля ламинирования закончилась. Замените пленку.</translation>
    </message>
    <message>
        <source>Film incompatible with lamination module</source>
        <translation>Пленка несовместима с модулем ламинирования</translation>
    </message>
    <message>
        <source>Film not compatible with lamination module. Please contact your reseller.</source>
        <translation>Пленка несовместима с модулем ламинирования. Обратитесь к поставщику.</translation>
    </message>
    <message>
        <source>No film in lamination module</source>
        <translation>Нет пленки в модуле ламинирования</translation>
    </message>
    <message>
        <source>No film in lamination module. Please insert a lamination film.</source>
        <translation>Нет пленки в модуле ламинирования. Вставьте пленку для ламинирования.</translation>
    </message>
    <message>
        <source>Lamination module door open during lamination</source>
        <translation>Дверца модуля ламинирования открыта во время ламинирования</translation>
    </message>
    <message>
        <source>The lamination module door was opened during the lamination process. Please close it and retry.</source>
        <translation>Дверца модуля ламинирования была открыта во время ламинирования. Закройте ее и повторите попытку.</translation>
    </message>
    <message>
        <source>Lamination module mechanical error</source>
        <translation>Механическая ошибка модуля ламинирования</translation>
    </message>
    <message>
        <source>A mechanical error has occurred in the lamination module.</source>
        <translation>В модуле ламинирования произошла механическая ошибка.</translation>
    </message>
    <message>
        <source>Lamination module temperature error</source>
        <translation>Ошибка температуры модуля ламинирования</translation>
    </message>
    <message>
        <source>The lamination module has encountered a temperature error.</source>
        <translation>Ошибка при регулировке температуры модуля ламинирования. Дождитесь завершения регулировки температуры. Если проблема не исчезнет, обратитесь к поставщику.</translation>
    </message>
    <message>
        <source>Lamination module film problem</source>
        <translation>Проблема с пленкой модуля ламинирования</translation>
    </message>
    <message>
        <source>Lamination module film problem. The film is cut or stuck to the card.</source>
        <translation>Проблема с пленкой модуля ламинирования. Пленка порвана или прилипла к карте.</translation>
    </message>
    <message>
        <source>Incompatible parameter</source>
        <translation>Несовместимый параметр</translation>
    </message>
    <message>
        <source>This resolution parameter is not compatible with this printer and/or ribbon.</source>
        <translation>Этот параметр разрешения несовместим с данным принтером и/или лентой.</translation>
    </message>
    <message>
        <source>Single-sided printer</source>
        <translation>Односторонний принтер</translation>
    </message>
    <message>
        <source>Your single-sided printer cannot print your dual-sided design.</source>
        <translation>Односторонний принтер не может напечатать двусторонний макет.</translation>
    </message>
    <message>
        <source>Magnetic encoding option not installed</source>
        <translation>Модуль магнитного кодирования не установлен</translation>
    </message>
    <message>
        <source>To continue printing without magnetic encoding, click on "Retry".</source>
        <translation>Чтобы продолжить печать без магнитного кодирования, нажмите «Повторить».</translation>
    </message>
    <message>
        <source>Regular cleaning required</source>
        <translation>Требуется регулярная чистка</translation>
    </message>
    <message>
        <source>Printer cleaning required.</source>
        <translation>Требуется чистка принтера.</translation>
    </message>
    <message>
        <source>Regular cleaning mandatory</source>
        <translation>Регулярная чистка обязательна</translation>
    </message>
    <message>
        <source>Click on "Cancel" and proceed with cleaning immediately. If you wish to continue anyway, this will void the print head warranty.</source>
        <translation>Нажмите «Отмена» и немедленно выполните чистку. Если вы все же продолжите, гарантия на печатающую головку будет аннулирована.</translation>
    </message>
    <message>
        <source>Advanced cleaning required</source>
        <translation>Требуется расширенная чистка</translation>
    </message>
    <message>
        <source>Printer advanced cleaning is required.</source>
        <translation>Требуется расширенная чистка принтера.</translation>
    </message>
    <message>
        <source>Regular cleaning mandatory - No card issuance allowed by the system</source>
        <translation>Регулярная чистка обязательна — система запрещает выпуск карт</translation>
    </message>
    <message>
        <source>Click on "Cancel" and proceed with cleaning immediately.</source>
        <translation>Нажмите «Отмена» и немедленно выполните чистку.</translation>
    </message>
    <message>
        <source>Cleaning in progress</source>
        <translation>Выполняется чистка</translation>
    </message>
    <message>
        <source>Retransfert film close to the end</source>
        <translation>Ретрансферная пленка скоро закончится</translation>
    </message>
    <message>
        <source>Retransfert film close to the end. Please arrange for replacement.</source>
        <translation>Ретрансферная пленка скоро закончится. Подготовьте замену.</translation>
    </message>
    <message>
        <source>Retransfert film not identified</source>
        <translation>Ретрансферная пленка не распознана</translation>
    </message>
    <message>
        <source>Retransfer film identification impossible. Please contact your reseller.</source>
        <translation>Не удалось распознать ретрансферную пленку. Обратитесь к поставщику.</translation>
    </message>
    <message>
        <source>Encoding in progress</source>
        <translation>Выполняется кодирование</translation>
    </message>
    <message>
        <source>Card feeder almost empty</source>
        <translation>Лоток подачи почти пуст</translation>
    </message>
    <message>
        <source>The card feeder is almost empty, please refill.</source>
        <translation>Лоток подачи карт почти пуст. Пополните его.</translation>
    </message>
    <message>
        <source>Printing in progress</source>
        <translation>Выполняется печать</translation>
    </message>
    <message>
        <source>Preheating of the printer</source>
        <translation>Прогрев принтера</translation>
    </message>
    <message>
        <source>Printer temperature adjustment in progress. Please wait.</source>
        <translation>Выполняется регулировка температуры принтера. Подождите.</translation>
    </message>
    <message>
        <source>Ribbon close to the end</source>
        <translation>Лента скоро закончится</translation>
    </message>
    <message>
        <source>QVL2_Notifier_RibbonCloseEnd_Text</source>
        <translation>Лента скоро закончится. Подготовьте замену.</translation>
    </message>
    <message>
        <source>Printer in Standby mode</source>
        <translation>Принтер в режиме ожидания</translation>
    </message>
    <message>
        <source>Printer in sleep mode</source>
        <translation>Принтер в спящем режиме</translation>
    </message>
    <message>
        <source>Press printer's push button.</source>
        <translation>Нажмите кнопку на принтере.</translation>
    </message>
    <message>
        <source>Ribbon not recognized</source>
        <translation>Лента не распознана</translation>
    </message>
    <message>
        <source>Your ribbon was not recognised. A manual setting of the ribbon is necessary.</source>
        <translation>Лента не распознана. Необходимо задать ленту вручную.</translation>
    </message>
    <message>
        <source>Ribbon identification impossible. Please contact your reseller.</source>
        <translation>Не удалось распознать ленту. Обратитесь к поставщику.</translation>
    </message>
    <message>
        <source>Firmware update in progress</source>
        <translation>Выполняется обновление микропрограммы</translation>
    </message>
    <message>
        <source>Ribbon not valid</source>
        <translation>Недопустимая лента</translation>
    </message>
    <message>
        <source>Ribbon not compatible with your printer. Less than 50 printouts remaining. Please contact your reseller.</source>
        <translation>Лента несовместима с принтером. Осталось менее 50 отпечатков. Обратитесь к поставщику.</translation>
    </message>
    <message>
        <source>Retransfert film not valid</source>
        <translation>Недопустимая ретрансферная пленка</translation>
    </message>
    <message>
        <source>Compatibility problem between retransfert film and printer. Please contact your reseller.</source>
        <translation>Ретрансферная пленка несовместима с принтером. Обратитесь к поставщику.</translation>
    </message>
    <message>
        <source>Compatibility problem between retransfert film and printer. Less than 50 printouts remaining. Please contact your reseller.</source>
        <translation>Ретрансферная пленка несовместима с принтером. Осталось менее 50 отпечатков. Обратитесь к поставщику.</translation>
    </message>
    <message>
        <source>Ribbon not compatible with your printer. Please contact your reseller.</source>
        <translation>Лента несовместима с принтером. Обратитесь к поставщику.</translation>
    </message>
    <message>
        <source>Waiting for card removing</source>
        <translation>Ожидание извлечения карты</translation>
    </message>
    <message>
        <source>Please remove the card manually.</source>
        <translation>Извлеките карту вручную.</translation>
    </message>
    <message>
        <source>Retransfert film end</source>
        <translation>Ретрансферная пленка закончилась</translation>
    </message>
    <message>
        <source>Retransfert film, please replace by a new one.</source>
        <translation>Ретрансферная пленка закончилась, замените ее новой.</translation>
    </message>
    <message>
        <source>Retransfert film incompatible with this printer model</source>
        <translation>Ретрансферная пленка несовместима с этой моделью принтера</translation>
    </message>
    <message>
        <source>The retransfert film inserted cannot work with this printer model.</source>
        <translation>Установленная ретрансферная пленка не подходит для этой модели принтера.</translation>
    </message>
    <message>
        <source>Cooling in progress</source>
        <translation>Выполняется охлаждение</translation>
    </message>
    <message>
        <source>Printer cooling in progress.</source>
        <translation>Выполняется охлаждение принтера.</translation>
    </message>
    <message>
        <source>Close your printer cover.</source>
        <translation>Закройте крышку принтера.</translation>
    </message>
    <message>
        <source>Feeder empty</source>
        <translation>Лоток подачи пуст</translation>
    </message>
    <message>
        <source>Please insert cards into the feeder.</source>
        <translation>Загрузите карты в лоток подачи.</translation>
    </message>
    <message>
        <source>Output hopper Full</source>
        <translation>Выходной лоток заполнен</translation>
    </message>
    <message>
        <source>Please remove all the printed cards from the output hopper to resume printing.</source>
        <translation>Чтобы возобновить печать, извлеките все напечатанные карты из выходного лотка.</translation>
    </message>
    <message>
        <source>No retransfert film</source>
        <translation>Нет ретрансферной пленки</translation>
    </message>
    <message>
        <source>Replace the retransfert film.</source>
        <translation>Замените ретрансферную пленку.</translation>
    </message>
    <message>
        <source>No ribbon</source>
        <translation>Нет ленты</translation>
    </message>
    <message>
        <source>Replace the ribbon of your printer.</source>
        <translation>Замените ленту в принтере.</translation>
    </message>
    <message>
        <source>Power supply</source>
        <translation>Блок питания</translation>
    </message>
    <message>
        <source>Please use the power supply that has been delivered with the printer in order to not damage the printer and  print quality (24 V voltage).</source>
        <translation>Чтобы не повредить принтер и не ухудшить качество печати, используйте блок питания, поставляемый с принтером (напряжение 24 В).</translation>
    </message>
    <message>
        <source>Communication locked</source>
        <translation>Связь заблокирована</translation>
    </message>
    <message>
        <source>Printer communication locked.
Please contact your reseller.</source>
        <translation>Связь с принтером заблокирована.
Обратитесь к поставщику.</translation>
    </message>
    <message>
        <source>Reject box cover open</source>
        <translation>Крышка лотка отбраковки открыта</translation>
    </message>
    <message>
        <source>Close your printer reject box cover.</source>
        <translation>Закройте крышку лотка отбраковки принтера.</translation>
    </message>
    <message>
        <source>Reject Box full</source>
        <translation>Лоток отбраковки заполнен</translation>
    </message>
    <message>
        <source>Please remove all the cards from the reject hopper to resume printing.</source>
        <translation>Чтобы возобновить печать, извлеките все карты из лотка отбраковки.</translation>
    </message>
    <message>
        <source>Ribbon detected not compatible with Rewrite printing</source>
        <translation>Обнаружена лента, несовместимая с печатью с перезаписью</translation>
    </message>
    <message>
        <source>There is a ribbon in the printer that is not compatible with Rewrite printing. Please remove the ribbon from the printer and retry.</source>
        <translation>В принтере установлена лента, несовместимая с печатью с перезаписью. Извлеките ленту из принтера и повторите попытку.</translation>
    </message>
    <message>
        <source>Ribbon completed</source>
        <translation>Лента закончилась</translation>
    </message>
    <message>
        <source>QVL2_Notifier_RibbonCompleted_Text</source>
        <translation>Лента закончилась, установите новую ленту.</translation>
    </message>
    <message>
        <source>Ribbon incompatible with this printer model</source>
        <translation>Лента несовместима с этой моделью принтера</translation>
    </message>
    <message>
        <source>The ribbon inserted cannot work with this printer model.</source>
        <translation>Установленная лента не подходит для этой модели принтера.</translation>
    </message>
    <message>
        <source>Waiting for a card insertion</source>
        <translation>Ожидание загрузки карты</translation>
    </message>
    <message>
        <source>Please insert at least one card manually in the manual feeder or in the printer feeder.</source>
        <translation>Вставьте хотя бы одну карту вручную в лоток ручной подачи или в лоток подачи принтера.</translation>
    </message>
    <message>
        <source>Retransfert film installed is incompatible with settings</source>
        <translation>Установленная ретрансферная пленка не соответствует параметрам</translation>
    </message>
    <message>
        <source>The retransfer film installed does not correspond to the manually defined settings. Printing cannot take place.</source>
        <translation>Установленная ретрансферная пленка не соответствует параметрам, заданным вручную. Печать невозможна.</translation>
    </message>
    <message>
        <source>Ribbon installed is incompatible with settings</source>
        <translation>Установленная лента не соответствует параметрам</translation>
    </message>
    <message>
        <source>The inserted ribbon does not match to the settings defined manually. Printing cannot be perfomed.</source>
        <translation>Установленная лента не соответствует параметрам, заданным вручную. Печать невозможна.</translation>
    </message>
    <message>
        <source>Magnetic encoding error</source>
        <translation>Ошибка магнитного кодирования</translation>
    </message>
    <message>
        <source>Magnetic encoding failed on this card, please check the cards position in the feeder.</source>
        <translation>Ошибка магнитного кодирования этой карты. Проверьте положение карт в лотке подачи.</translation>
    </message>
    <message>
        <source>Card ejection error</source>
        <translation>Ошибка извлечения карты</translation>
    </message>
    <message>
        <source>Error during manual card ejection (time limit for removing manually the card has expired or card has been ejected into the defined slot: reject box or hopper).</source>
        <translation>Ошибка при извлечении карты вручную (истекло время на извлечение карты или карта была выведена в заданный отсек: лоток отбраковки или выходной лоток).</translation>
    </message>
    <message>
        <source>Retransfert film problem</source>
        <translation>Проблема с ретрансферной пленкой</translation>
    </message>
    <message>
        <source>The retransfert film is cut.</source>
        <translation>Ретрансферная пленка порвана.</translation>
    </message>
    <message>
        <source>Cover open error</source>
        <translation>Ошибка: крышка открыта</translation>
    </message>
    <message>
        <source>The cover was opened during the printing. Please close the cover and click on "Retry".</source>
        <translation>Крышка была открыта во время печати. Закройте крышку и нажмите «Повторить».</translation>
    </message>
    <message>
        <source>Printing not supported</source>
        <translation>Печать не поддерживается</translation>
    </message>
    <message>
        <source>Printing cannot be performed because this function is not supported by the printer.</source>
        <translation>Печать невозможна: эта функция не поддерживается принтером.</translation>
    </message>
    <message>
        <source>Card feed problem</source>
        <translation>Проблема подачи карты</translation>
    </message>
    <message>
        <source>Please check cards presence, position in the card feeder and gauge adjustment.</source>
        <translation>Проверьте наличие карт, их положение в лотке подачи и настройку регулятора толщины.</translation>
    </message>
    <message>
        <source>Temperature error</source>
        <translation>Ошибка температуры</translation>
    </message>
    <message>
        <source>Print head temperature is too high. Please wait until it cools down.</source>
        <translation>Температура печатающей головки слишком высокая. Дождитесь ее охлаждения.</translation>
    </message>
    <message>
        <source>Invalid format on magnetic encoding.</source>
        <translation>Недопустимый формат магнитного кодирования.</translation>
    </message>
    <message>
        <source>Mechanical error</source>
        <translation>Механическая ошибка</translation>
    </message>
    <message>
        <source>A mechanical error has occurred.</source>
        <translation>Произошла механическая ошибка.</translation>
    </message>
    <message>
        <source>Card insertion error</source>
        <translation>Ошибка загрузки карты</translation>
    </message>
    <message>
        <source>The time limit for inserting a card has expired. Printing will be cancelled.</source>
        <translation>Истекло время ожидания загрузки карты. Печать будет отменена.</translation>
    </message>
    <message>
        <source>Magnetic track reading error.</source>
        <translation>Ошибка чтения магнитной дорожки.</translation>
    </message>
    <message>
        <source>Retransfer temperature error</source>
        <translation>Ошибка температуры ретрансфера</translation>
    </message>
    <message>
        <source>An error has been encountered during the temperature adjustment process of the retransfer. Please wait for temperature adjustement. If the problem persists, please contact your reseller.</source>
        <translation>Ошибка при регулировке температуры ретрансфера. Дождитесь завершения регулировки температуры. Если проблема не исчезнет, обратитесь к поставщику.</translation>
    </message>
    <message>
        <source>Ribbon problem</source>
        <translation>Проблема с лентой</translation>
    </message>
    <message>
        <source>The ribbon is cut or stuck to the card.</source>
        <translation>Лента порвана или прилипла к карте.</translation>
    </message>
    <message>
        <source>Error in the check process after magnetic encoding of the card.</source>
        <translation>Ошибка проверки после магнитного кодирования карты.</translation>
    </message>
    <message>
        <source>Feeder open</source>
        <translation>Лоток подачи открыт</translation>
    </message>
    <message>
        <source>Please close the printer feeder to resume printing.</source>
        <translation>Чтобы возобновить печать, закройте лоток подачи принтера.</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Laminator_Cleaning_Title</source>
        <translation>Требуется чистка модуля ламинирования</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Laminator_Cleaning_Msg</source>
        <translation>Модуль ламинирования нуждается в чистке.</translation>
    </message>
    <message>
        <source>HLMS2_Notifier_RibbonCloseEnd_Text%1</source>
        <translation>Лента скоро закончится. Подготовьте замену.
Узнайте %1здесь&lt;/a&gt;, почему важно использовать оригинальные ленты Holma.</translation>
    </message>
    <message>
        <source>HLMS2_Notifier_RibbonCompleted_Text%1</source>
        <translation>Лента закончилась, установите новую ленту.
Узнайте %1здесь&lt;/a&gt;, почему важно использовать оригинальные ленты Holma.</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>%1 firmware version %2 (%3) downloading...</source>
        <translation>%1: загрузка микропрограммы версии %2 (%3)...</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Принтер</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>Обновления программного обеспечения</translation>
    </message>
</context>
<context>
    <name>InstallStatusDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Обновления программного обеспечения</translation>
    </message>
</context>
<context>
    <name>PrinterUpdateDetails</name>
    <message>
        <source>Details</source>
        <translation>Подробности</translation>
    </message>
    <message>
        <source>LCD firmware:</source>
        <translation>Микропрограмма LCD:</translation>
    </message>
    <message>
        <source>Printer firmware:</source>
        <translation>Микропрограмма принтера:</translation>
    </message>
    <message>
        <source>Scanner firmware:</source>
        <translation>Микропрограмма сканера:</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>%1 version %2 downloading...</source>
        <translation>Загрузка %1 версии %2...</translation>
    </message>
    <message>
        <source>%1 version %2 installing...</source>
        <translation>Установка %1 версии %2...</translation>
    </message>
    <message>
        <source>%1 firmware version %2 (%3) installing...</source>
        <translation>%1: установка микропрограммы версии %2 (%3)...</translation>
    </message>
    <message>
        <source>LCD</source>
        <translation>LCD</translation>
    </message>
    <message>
        <source>LCD resources</source>
        <translation>Графические ресурсы LCD</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Сканер</translation>
    </message>
</context>
</TS>
