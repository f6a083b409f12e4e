<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>BlackDotThresholdWidget</name>
    <message>
        <source>RGB value: %1</source>
        <translation>Значение RGB: %1</translation>
    </message>
</context>
<context>
    <name>CommonTranslate</name>
    <message>
        <source>GEN_Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>GEN_Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>GEN_Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>GEN_Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>GEN_Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>GEN_Browse</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>GEN_Complete</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>GEN_Contrast</source>
        <translation>Контрастность</translation>
    </message>
    <message>
        <source>GEN_CustomImage</source>
        <translation>Пользовательское изображение</translation>
    </message>
    <message>
        <source>GEN_Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>GEN_InformationLbl</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>GEN_Login</source>
        <translation>Логин</translation>
    </message>
    <message>
        <source>GEN_None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>GEN_Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>GEN_OpenFile</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>GEN_Passphrase</source>
        <translation>Парольная фраза</translation>
    </message>
    <message>
        <source>GEN_Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>GEN_Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>GEN_SaveAs</source>
        <translation>Сохранить как</translation>
    </message>
    <message>
        <source>GEN_SaveFile</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>GEN_Start</source>
        <translation>Запустить</translation>
    </message>
    <message>
        <source>GEN_Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>GEN_here</source>
        <translation>здесь</translation>
    </message>
</context>
<context>
    <name>DebugMode</name>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>Choose directory</source>
        <translation>Выбрать папку</translation>
    </message>
    <message>
        <source>Debug mode was not changed: the service's log level could not be set. It needs administrator rights, which were refused or not given in time.</source>
        <translation>Режим отладки не изменен: не удалось задать уровень журнала службы. Для этого нужны права администратора, в которых было отказано или которые не были предоставлены вовремя.</translation>
    </message>
    <message>
        <source>Debug mode</source>
        <translation>Режим отладки</translation>
    </message>
    <message>
        <source>Enable debug mode</source>
        <translation>Включить режим отладки</translation>
    </message>
</context>
<context>
    <name>EncodingMag</name>
    <message>
        <source>Track 1</source>
        <translation>Дорожка 1</translation>
    </message>
    <message>
        <source>Track 2</source>
        <translation>Дорожка 2</translation>
    </message>
    <message>
        <source>Track 3</source>
        <translation>Дорожка 3</translation>
    </message>
    <message>
        <source>Empty track</source>
        <translation>Пустая дорожка</translation>
    </message>
    <message>
        <source>Magnetic error</source>
        <translation>Ошибка магнитного кодирования</translation>
    </message>
    <message>
        <source>MAG data error</source>
        <translation>Ошибка магнитных данных</translation>
    </message>
    <message>
        <source>Encode track(s)</source>
        <translation>Записать дорожки</translation>
    </message>
    <message>
        <source>Clear track(s)</source>
        <translation>Очистить дорожки</translation>
    </message>
    <message>
        <source>Read track(s)</source>
        <translation>Прочитать дорожки</translation>
    </message>
    <message>
        <source>Eject card</source>
        <translation>Извлечь карту</translation>
    </message>
    <message>
        <source>Magnetic Encoding</source>
        <translation>Магнитное кодирование</translation>
    </message>
</context>
<context>
    <name>ErrorMessageWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Обновления программного обеспечения</translation>
    </message>
    <message>
        <source>Please do not disconnect your printer(s) during update process!</source>
        <translation>Не отключайте принтер(ы) во время обновления!</translation>
    </message>
    <message>
        <source>%1 version %2 downloading...</source>
        <translation>Загрузка %1 версии %2...</translation>
    </message>
    <message>
        <source>%1 firmware version %2 (%3) downloading...</source>
        <translation>%1: загрузка микропрограммы версии %2 (%3)...</translation>
    </message>
    <message>
        <source>%1 version %2 installing...</source>
        <translation>Установка %1 версии %2...</translation>
    </message>
    <message>
        <source>%1 firmware version %2 (%3) installing...</source>
        <translation>%1: установка микропрограммы версии %2 (%3)...</translation>
    </message>
</context>
<context>
    <name>Globals</name>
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
        <source>Ready</source>
        <translation>Готов</translation>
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
        <translation>QVL2_Notifier_RibbonCloseEnd_Text</translation>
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
        <source>Cover open</source>
        <translation>Крышка открыта</translation>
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
        <translation>QVL2_Notifier_RibbonCompleted_Text</translation>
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
        <translation>Лицевая сторона</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Оборотная сторона</translation>
    </message>
    <message>
        <source>Differentiate the settings per side (Front / Back)</source>
        <translation>Разные параметры для каждой стороны (лицевая / оборотная)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsSettingsWidget_Title</source>
        <translation>Управление цветом</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsSettings_Title</source>
        <translation>Параметры цвета</translation>
    </message>
    <message>
        <source>Black settings</source>
        <translation>Параметры черного</translation>
    </message>
    <message>
        <source>Monochrome settings</source>
        <translation>Параметры монохромной печати</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_InfoPanel_Text</source>
        <translation>Если макет содержит фотографии или изображения с черными элементами, рекомендуется создать поверх фотографии или изображения пользовательские области с печатью составным черным (панели YMC), чтобы настроить и оптимизировать результат печати (доступно в разделе «Расширенные параметры»).</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_WarningPanel_Text%1</source>
        <translation>Для использования новых функций цветовых конфигураций требуется микропрограмма версии 4.0.6.12 или выше.
Чтобы обновить микропрограмму, нажмите %1.</translation>
    </message>
    <message>
        <source>GEN_here</source>
        <translation>здесь</translation>
    </message>
</context>
<context>
    <name>GraphicalProcessing</name>
    <message>
        <source>Enable automatic card preloading</source>
        <translation>Включить автоматическую предварительную загрузку карт</translation>
    </message>
    <message>
        <source>Print speed optimization</source>
        <translation>Оптимизация скорости печати</translation>
    </message>
    <message>
        <source>Printing mode</source>
        <translation>Режим печати</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандартный</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Быстрый</translation>
    </message>
    <message>
        <source>Optimises card production flow:
- Standard: Good balance between printing time and quality (default setting).
- Fast: Reduced and optimised printing time, but potential impact on printing quality.</source>
        <translation>Оптимизирует выпуск карт:
- Стандартный: оптимальный баланс времени и качества печати (по умолчанию).
- Быстрый: сокращенное время печати, но возможно снижение качества печати.</translation>
    </message>
    <message>
        <source>Card pre-loading</source>
        <translation>Предварительная загрузка карт</translation>
    </message>
    <message>
        <source>Optimises printing time by pre-loading cards in the printer once the previous one is printed.</source>
        <translation>Сокращает время печати за счет предварительной загрузки карты в принтер после печати предыдущей.</translation>
    </message>
    <message>
        <source>Monochrome print speed</source>
        <translation>Скорость монохромной печати</translation>
    </message>
    <message>
        <source>Optimises printing time by adjusting print speed (monochrome ribbons only).</source>
        <translation>Сокращает время печати за счет регулировки скорости печати (только для монохромных лент).</translation>
    </message>
</context>
<context>
    <name>HelpCentralWidget</name>
    <message>
        <source>Lamination module</source>
        <translation>Модуль ламинирования</translation>
    </message>
    <message>
        <source>Documentation and videos</source>
        <translation>Документация и видео</translation>
    </message>
    <message>
        <source>Product informations</source>
        <translation>Сведения о продукте</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Принтер</translation>
    </message>
    <message>
        <source>Software versions</source>
        <translation>Версии программного обеспечения</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Контакты</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Обслуживание</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Чистка</translation>
    </message>
    <message>
        <source>Print head replacement</source>
        <translation>Замена печатающей головки</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTestsTitle</source>
        <translation>Тесты принтера</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTestsTitle</source>
        <translation>Тесты печати</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTestsTitle</source>
        <translation>Тесты кодирования</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiagTitle</source>
        <translation>Поддержка и диагностика</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterComTitle</source>
        <translation>Связь с принтером</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterStatusTitle</source>
        <translation>Состояние принтера</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTestsTitle</source>
        <translation>Механические тесты</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettingsTitle</source>
        <translation>Настройка смещения</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewerTitle</source>
        <translation>Просмотр файлов PRN</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Журнал событий</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_AdvancedToolsToggleLbl</source>
        <translation>Показать расширенные средства поддержки</translation>
    </message>
</context>
<context>
    <name>HomePageCentralWidget</name>
    <message>
        <source>Next cleaning in</source>
        <translation>До следующей чистки</translation>
    </message>
    <message>
        <source>Total cards printed:</source>
        <translation>Всего напечатано карт:</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 шт.</translation>
    </message>
    <message>
        <source>Lamination module</source>
        <translation>Модуль ламинирования</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>Лента</translation>
    </message>
    <message>
        <source>Rewrite configuration enabled</source>
        <translation>Включена конфигурация перезаписи</translation>
    </message>
</context>
<context>
    <name>InstallStatusDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Обновления программного обеспечения</translation>
    </message>
    <message>
        <source>Error(s) occured during update process:</source>
        <translation>Во время обновления произошли ошибки:</translation>
    </message>
    <message>
        <source>Following components were successfully updated:</source>
        <translation>Следующие компоненты успешно обновлены:</translation>
    </message>
</context>
<context>
    <name>LaminationFilmWidget</name>
    <message>
        <source>Film %1</source>
        <translation>Пленка %1</translation>
    </message>
</context>
<context>
    <name>MessageWidget</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>NoTransferPage</name>
    <message>
        <source>Front</source>
        <translation>Лицевая сторона</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Оборотная сторона</translation>
    </message>
</context>
<context>
    <name>NuvCustomAreasWidget</name>
    <message>
        <source>Select card background</source>
        <translation>Выбрать фон карты</translation>
    </message>
    <message>
        <source>Images (*.bmp *.png *.jpg *.jpeg)</source>
        <translation>Изображения (*.bmp *.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_CreateAreaBtn</source>
        <translation>Создать область</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_CreateTextAreaBtn</source>
        <translation>Создать текстовую область</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_DeleteAreasBtn</source>
        <translation>Удалить области</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_OrientationBtn</source>
        <translation>Повернуть карту</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_ShowTemplateBtn</source>
        <translation>Показать шаблон</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_RemoveTemplateBtn</source>
        <translation>Удалить шаблон</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_GridToggle</source>
        <translation>Показать сетку</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateKAreaBtn</source>
        <translation>Создать пользовательскую область (K)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateYMCAreaBtn</source>
        <translation>Создать пользовательскую область (YMC)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateKArea_Tooltip</source>
        <translation>Области, нарисованные на карте, печатаются настоящим черным (панель K).</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateYMCArea_Tooltip</source>
        <translation>Области, нарисованные на карте, печатаются составным черным (панели YMC).</translation>
    </message>
</context>
<context>
    <name>NuvProgressWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>OffsetSettingsWidget</name>
    <message>
        <source>Processing in progress, please wait.</source>
        <translation>Выполняется обработка, подождите.</translation>
    </message>
    <message>
        <source>Printing in progress, please wait.</source>
        <translation>Выполняется печать, подождите.</translation>
    </message>
    <message>
        <source>Print start position (X):</source>
        <translation>Начальная позиция печати (X):</translation>
    </message>
    <message>
        <source>Number of horizontal lines (Nl):</source>
        <translation>Число горизонтальных линий (Nl):</translation>
    </message>
    <message>
        <source>Print start position (Y):</source>
        <translation>Начальная позиция печати (Y):</translation>
    </message>
    <message>
        <source>Number of vertical lines (Nw):</source>
        <translation>Число вертикальных линий (Nw):</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_NewValuesBtn</source>
        <translation>Задать новые значения</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_TestCardBtn</source>
        <translation>Напечатать тестовую карту</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_RestorePreviousValuesBtn</source>
        <translation>Восстановить предыдущие значения</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_RestoreFactoryValuesBtn</source>
        <translation>Восстановить заводские значения</translation>
    </message>
</context>
<context>
    <name>OverlayPage</name>
    <message>
        <source>Front</source>
        <translation>Лицевая сторона</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Оборотная сторона</translation>
    </message>
    <message>
        <source>The current configuration does not allow a complete protection of the card.</source>
        <translation>Текущая конфигурация не обеспечивает полную защиту карты.</translation>
    </message>
    <message>
        <source>The current configuration does not allow a complete protection of the card.
The use of a lamination module is recommended in order to protect the card and prevent any possible damage.</source>
        <translation>Текущая конфигурация не обеспечивает полную защиту карты.
Для защиты карты и предотвращения возможных повреждений рекомендуется использовать модуль ламинирования.</translation>
    </message>
</context>
<context>
    <name>PrintHeadReplacement</name>
    <message>
        <source>To replace the print head, please follow and complete the following steps:</source>
        <translation>Чтобы заменить печатающую головку, выполните следующие действия:</translation>
    </message>
    <message>
        <source>1. Disconnect the printer from the mains.</source>
        <translation>1. Отключите принтер от электросети.</translation>
    </message>
    <message>
        <source>2. Note the serial number of the new printhead (number starting with 3 digits such as "123-XXXXX")</source>
        <translation>2. Запишите серийный номер новой печатающей головки (номер начинается с 3 цифр, например «123-XXXXX»)</translation>
    </message>
    <message>
        <source>3. Proceed to the change of the print head%1.</source>
        <translation>3. Замените печатающую головку%1.</translation>
    </message>
    <message>
        <source> (it is recommended to contact your reseller to perform this operation)</source>
        <translation> (эту операцию рекомендуется поручить вашему поставщику)</translation>
    </message>
    <message>
        <source>4. Turn the printer back on.</source>
        <translation>4. Снова включите принтер.</translation>
    </message>
    <message>
        <source>5. Enter the print head serial number and click on "Validate" option.</source>
        <translation>5. Введите серийный номер печатающей головки и нажмите «Подтвердить».</translation>
    </message>
    <message>
        <source>Enter serial number</source>
        <translation>Введите серийный номер</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Подтвердить</translation>
    </message>
    <message>
        <source>6. Please clean your printer:</source>
        <translation>6. Выполните чистку принтера:</translation>
    </message>
    <message>
        <source>Start a regular cleaning</source>
        <translation>Запустить регулярную чистку</translation>
    </message>
    <message>
        <source>Start an advanced cleaning</source>
        <translation>Запустить расширенную чистку</translation>
    </message>
    <message>
        <source>Warning: in order to maintain the warranty of the print head, a cleaning of the printer is mandatory.</source>
        <translation>Внимание! Для сохранения гарантии на печатающую головку чистка принтера обязательна.</translation>
    </message>
    <message>
        <source>Periodic cleaning may be sufficient, although advanced cleaning is preferred and recommended.</source>
        <translation>Может быть достаточно регулярной чистки, однако предпочтительна и рекомендуется расширенная чистка.</translation>
    </message>
    <message>
        <source>The printer did not store the kit number and has not been restarted. Check the number and click on "Validate" again.</source>
        <translation>Принтер не сохранил номер комплекта и не был перезапущен. Проверьте номер и снова нажмите «Подтвердить».</translation>
    </message>
    <message>
        <source>Print head replacement</source>
        <translation>Замена печатающей головки</translation>
    </message>
</context>
<context>
    <name>PrinterCommandPrompting</name>
    <message>
        <source>Timeout expired</source>
        <translation>Время ожидания истекло</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Нет ответа</translation>
    </message>
    <message>
        <source>Printer command</source>
        <translation>Команда принтера</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Команда:</translation>
    </message>
    <message>
        <source>Execute command</source>
        <translation>Выполнить команду</translation>
    </message>
    <message>
        <source>Response time (seconds)</source>
        <translation>Время ответа (секунды)</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Ответ:</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterCom_RestartLbl</source>
        <translation>Перезапуск принтера</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterCom_RestartBtn</source>
        <translation>Перезапустить</translation>
    </message>
</context>
<context>
    <name>PrinterDetailsWidget</name>
    <message>
        <source>Dual side (flip over module)</source>
        <translation>Двусторонняя печать (модуль переворота)</translation>
    </message>
    <message>
        <source>LCD</source>
        <translation>LCD</translation>
    </message>
    <message>
        <source>Ethernet connection mode</source>
        <translation>Подключение по Ethernet</translation>
    </message>
    <message>
        <source>WiFi connection mode</source>
        <translation>Подключение по Wi-Fi</translation>
    </message>
    <message>
        <source>Lamination module</source>
        <translation>Модуль ламинирования</translation>
    </message>
    <message>
        <source>Magnetic encoder</source>
        <translation>Магнитный кодировщик</translation>
    </message>
    <message>
        <source>Smart encoder</source>
        <translation>Кодировщик смарт-карт</translation>
    </message>
    <message>
        <source>Contactless encoder</source>
        <translation>Бесконтактный кодировщик</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Сканер</translation>
    </message>
    <message>
        <source>Lisquel</source>
        <translation>Lisquel</translation>
    </message>
    <message>
        <source>Mechanical / Electro mechanical lock</source>
        <translation>Механический / электромеханический замок</translation>
    </message>
    <message>
        <source>QVL2_Manager_HomePage_PrinterInfo_SoftwareVersion_Lbl</source>
        <translation>Версия программного обеспечения:</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SoftwareVersions_MinimalInstallation_Lbl</source>
        <translation>Минимальная установка</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SoftwareVersions_StandardInstallation_Lbl</source>
        <translation>Стандартная установка</translation>
    </message>
</context>
<context>
    <name>PrinterUpdateDetails</name>
    <message>
        <source>Printer firmware:</source>
        <translation>Микропрограмма принтера:</translation>
    </message>
    <message>
        <source>LCD firmware:</source>
        <translation>Микропрограмма LCD:</translation>
    </message>
    <message>
        <source>LCD graphics firmware:</source>
        <translation>Микропрограмма графики LCD:</translation>
    </message>
    <message>
        <source>Laminator 1 firmware:</source>
        <translation>Микропрограмма модуля ламинирования 1:</translation>
    </message>
    <message>
        <source>Laminator 2 firmware:</source>
        <translation>Микропрограмма модуля ламинирования 2:</translation>
    </message>
    <message>
        <source>Scanner firmware:</source>
        <translation>Микропрограмма сканера:</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Подробности</translation>
    </message>
</context>
<context>
    <name>ProfileColorsSettings</name>
    <message>
        <source>Custom profile</source>
        <translation>Пользовательский профиль</translation>
    </message>
    <message>
        <source>Color Profile %1</source>
        <translation>Цветовой профиль %1</translation>
    </message>
    <message>
        <source>Color profile</source>
        <translation>Цветовой профиль</translation>
    </message>
    <message>
        <source>Do not apply</source>
        <translation>Не применять</translation>
    </message>
    <message>
        <source>Standard profile (%1)</source>
        <translation>Стандартный профиль (%1)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorProfile_AdobeProfileLbl</source>
        <translation>Профиль Adobe</translation>
    </message>
    <message>
        <source>Load profile</source>
        <translation>Загрузить профиль</translation>
    </message>
</context>
<context>
    <name>RefusedWriteNotice</name>
    <message>
        <source>The printer did not accept the new value: the value the printer works with is shown again.</source>
        <translation>Принтер не принял новое значение: снова показано значение, с которым работает принтер.</translation>
    </message>
    <message>
        <source>The print queue did not accept the new value: the value the queue keeps is shown again.</source>
        <translation>Очередь печати не приняла новое значение: снова показано значение, которое она хранит.</translation>
    </message>
    <message>
        <source>The printer's settings files did not take the new value: the value they keep is shown again.</source>
        <translation>Файлы настроек принтера не приняли новое значение: снова показано значение, которое в них хранится.</translation>
    </message>
</context>
<context>
    <name>RestartPrinterControlWidget</name>
    <message>
        <source>Printer cleaning and print head warranty</source>
        <translation>Чистка принтера и гарантия на печатающую головку</translation>
    </message>
    <message>
        <source>In order to maintain the print head warranty, cleaning of the printer is mandatory (periodic cleaning may be sufficient, although advanced cleaning is recommended).</source>
        <translation>Для сохранения гарантии на печатающую головку чистка принтера обязательна (может быть достаточно регулярной чистки, однако рекомендуется расширенная чистка).</translation>
    </message>
    <message>
        <source>An automatic restart of the printer will be performed.</source>
        <translation>Будет выполнен автоматический перезапуск принтера.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>RetransferFilmWidget</name>
    <message>
        <source>Retransfer</source>
        <translation>Ретрансфер</translation>
    </message>
</context>
<context>
    <name>RetransfertPage</name>
    <message>
        <source>Front</source>
        <translation>Лицевая сторона</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Оборотная сторона</translation>
    </message>
    <message>
        <source>The retransfer temperature value currently defined may reduce the life of the heating roller.
It is recommended not to exceed the value of 12 to extend the life of the heating roller.</source>
        <translation>Заданное значение температуры ретрансфера может сократить срок службы нагревательного ролика.
Для продления срока службы нагревательного ролика рекомендуется не превышать значение 12.</translation>
    </message>
</context>
<context>
    <name>RewritableCardsOptions</name>
    <message>
        <source>Printing mode</source>
        <translation>Режим печати</translation>
    </message>
    <message>
        <source>Card type</source>
        <translation>Тип карты</translation>
    </message>
    <message>
        <source>Options for rewritable cards</source>
        <translation>Опции перезаписываемых карт</translation>
    </message>
    <message>
        <source>D2T2 printing</source>
        <translation>Печать D2T2</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Перезапись</translation>
    </message>
    <message>
        <source>Nuvara rewritable cards (C7342 - Black)</source>
        <translation>Перезаписываемые карты Nuvara (C7342 — черные)</translation>
    </message>
    <message>
        <source>Nuvara rewritable cards (C7341 - Blue)</source>
        <translation>Перезаписываемые карты Nuvara (C7341 — синие)</translation>
    </message>
    <message>
        <source>Custom rewritable cards (Front)</source>
        <translation>Пользовательские перезаписываемые карты (лицевая сторона)</translation>
    </message>
    <message>
        <source>Custom rewritable cards (Front &amp; Back)</source>
        <translation>Пользовательские перезаписываемые карты (лицевая и оборотная стороны)</translation>
    </message>
</context>
<context>
    <name>RewritePage</name>
    <message>
        <source>Front</source>
        <translation>Лицевая сторона</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Оборотная сторона</translation>
    </message>
    <message>
        <source>Differentiate the settings per side (Front / Back)</source>
        <translation>Разные параметры для каждой стороны (лицевая / оборотная)</translation>
    </message>
</context>
<context>
    <name>RibbonCheckWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Printer configuration incompatible with the requested printing mode!</source>
        <translation>Конфигурация принтера несовместима с запрошенным режимом печати!</translation>
    </message>
    <message>
        <source>To activate the "D2T2" printing mode, you must insert a ribbon in the printer and insert standard cards (non-rewritable) in the printer feeder. Please check that these conditions are met and try again.</source>
        <translation>Чтобы включить режим печати «D2T2», установите в принтер ленту и загрузите в лоток подачи стандартные (неперезаписываемые) карты. Убедитесь, что эти условия выполнены, и повторите попытку.</translation>
    </message>
    <message>
        <source>To activate the "Rewrite" printing mode, you must remove the ribbon from the printer and insert rewritable cards in the printer feeder. Please check that these conditions are met and try again.</source>
        <translation>Чтобы включить режим печати «Перезапись», извлеките ленту из принтера и загрузите в лоток подачи перезаписываемые карты. Убедитесь, что эти условия выполнены, и повторите попытку.</translation>
    </message>
</context>
<context>
    <name>SaveMailTo</name>
    <message>
        <source>Save file</source>
        <translation>Сохранить файл</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
    <message>
        <source>Save as ...</source>
        <translation>Сохранить как...</translation>
    </message>
    <message>
        <source>Send by email</source>
        <translation>Отправить по электронной почте</translation>
    </message>
</context>
<context>
    <name>ScannerOptions</name>
    <message>
        <source>Please, select a directory for scanned images storage</source>
        <translation>Выберите папку для хранения отсканированных изображений</translation>
    </message>
    <message>
        <source>Scanner options</source>
        <translation>Опции сканера</translation>
    </message>
    <message>
        <source>Scanned images repository</source>
        <translation>Папка для отсканированных изображений</translation>
    </message>
    <message>
        <source>Sides to save</source>
        <translation>Сохраняемые стороны</translation>
    </message>
    <message>
        <source>Front / Back</source>
        <translation>Лицевая / оборотная</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Лицевая сторона</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Оборотная сторона</translation>
    </message>
</context>
<context>
    <name>TechnicalCardWidget</name>
    <message>
        <source>Technical test card printing</source>
        <translation>Печать технической тестовой карты</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Technical test cards are used to print and check technical information about the printer and printouts (serial number, firmware version, cleaning information, offset, etc.).</source>
        <translation>Технические тестовые карты служат для печати и проверки технических сведений о принтере и отпечатках (серийный номер, версия микропрограммы, сведения о чистке, смещение и т. д.).</translation>
    </message>
    <message>
        <source>The test card was not printed</source>
        <translation>Тестовая карта не напечатана</translation>
    </message>
    <message>
        <source>The printer did not print the technical test card. Check the printer, then try again.</source>
        <translation>Принтер не напечатал техническую тестовую карту. Проверьте принтер и повторите попытку.</translation>
    </message>
</context>
<context>
    <name>UVEffectWidget</name>
    <message>
        <source>Select an image or bitmap</source>
        <translation>Выберите изображение или растровый файл</translation>
    </message>
    <message>
        <source>Globe</source>
        <translation>Глобус</translation>
    </message>
    <message>
        <source>Security 1</source>
        <translation>Безопасность 1</translation>
    </message>
    <message>
        <source>Security 2</source>
        <translation>Безопасность 2</translation>
    </message>
    <message>
        <source>Government</source>
        <translation>Государство</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Образование</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Здравоохранение</translation>
    </message>
    <message>
        <source>Custom image</source>
        <translation>Пользовательское изображение</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>UV effect to apply</source>
        <translation>Применяемый УФ-эффект</translation>
    </message>
    <message>
        <source>Algorithm to apply for a better UV effect</source>
        <translation>Алгоритм для улучшения УФ-эффекта</translation>
    </message>
    <message>
        <source>Apply UV effect to both overlays panels (more intense UV effect)</source>
        <translation>Применить УФ-эффект к обеим панелям оверлея (более интенсивный УФ-эффект)</translation>
    </message>
    <message>
        <source>Invert image</source>
        <translation>Инвертировать изображение</translation>
    </message>
    <message>
        <source>Apply a 180° rotation to the image</source>
        <translation>Повернуть изображение на 180°</translation>
    </message>
    <message>
        <source>Spared areas</source>
        <translation>Исключаемые области</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Magnetic band</source>
        <translation>Магнитная полоса</translation>
    </message>
    <message>
        <source>Smart card (AFNOR)</source>
        <translation>Смарт-карта (AFNOR)</translation>
    </message>
    <message>
        <source>Smart card (ISO)</source>
        <translation>Смарт-карта (ISO)</translation>
    </message>
    <message>
        <source>Custom areas</source>
        <translation>Пользовательские области</translation>
    </message>
</context>
<context>
    <name>UVOptions</name>
    <message>
        <source>Select an image or bitmap</source>
        <translation>Выберите изображение или растровый файл</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsWidget_Title</source>
        <translation>Опции УФ-печати</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsComboBox_Lbl</source>
        <translation>УФ-печать на карте</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsNoUV</source>
        <translation>Без УФ</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptions_CustomTextAreas_Lbl</source>
        <translation>Пользовательские текстовые поля</translation>
    </message>
    <message>
        <source>QVL2_ImageOptions_InvertImage_Lbl</source>
        <translation>Инвертировать изображение</translation>
    </message>
    <message>
        <source>QVL2_ImageOptions_RotationImage_Lbl</source>
        <translation>Повернуть изображение на 180°</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsFluo_Lbl</source>
        <translation>Флуоресцентная (F)</translation>
    </message>
</context>
<context>
    <name>UvPage</name>
    <message>
        <source>Front</source>
        <translation>Лицевая сторона</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Оборотная сторона</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisation_PanelInfo</source>
        <translation>УФ-эффект значительно ослабевает, если УФ-элементы не расположены на участке карты без цветной печати. Для оптимальной УФ-печати рекомендуется использовать 2 отдельные ретрансферные пленки (1 из них — для печати панели F).</translation>
    </message>
</context>
<context>
    <name>ParamsWidget</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_RefreshSettings</source>
        <translation>Обновить параметры (F5)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettingsBtn</source>
        <translation>Импортировать параметры</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ExportSettingsBtn</source>
        <translation>Экспортировать параметры</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_SyncPrinterSettingsBtn</source>
        <translation>Синхронизировать параметры с принтером</translation>
    </message>
</context>
<context>
    <name>SettingsCentralWidget</name>
    <message>
        <source>No transfer areas</source>
        <translation>Области без переноса</translation>
    </message>
    <message>
        <source>Retransfert</source>
        <translation>Ретрансфер</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_Tooltip</source>
        <translation>Управление параметрами</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_GraphicalTestCard_Tooltip</source>
        <translation>Напечатать графическую тестовую карту</translation>
    </message>
</context>
<context>
    <name>WarnDialogWidget</name>
    <message>
        <source>This action will reset the printer settings to the default values ​​(factory settings). Do you want to continue?</source>
        <translation>Это действие восстановит значения по умолчанию для параметров %1 (параметры драйвера принтера, пользовательские настройки). Продолжить?

Если принтер не в сети, параметры будут восстановлены частично!</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalWarningTitle</source>
        <translation>Различие версий программного обеспечения</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalWarningText</source>
        <translation>Импортируемый файл создан в другой версии программного обеспечения и может изменить или нарушить текущую конфигурацию.
Продолжить импорт?</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalConfirmBtn</source>
        <translation>Импортировать</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalTitle</source>
        <translation>Импортировать параметры?</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalText</source>
        <translation>Содержимое выбранного файла будет импортировано для обновления параметров драйвера принтера. Продолжить?</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_SyncPrinterSettings_ModalTitle</source>
        <translation>Синхронизировать параметры с принтером?</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_SyncPrinterSettings_ModalText</source>
        <translation>Текущие параметры драйвера будут синхронизированы с принтером. Продолжить?</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_SyncPrinterSettings_ModalConfirmBtn</source>
        <translation>Синхронизировать</translation>
    </message>
</context>
<context>
    <name>UserPreferencesWidget</name>
    <message>
        <source>QVL2_Manager_Tutorial_Home_StartBtn</source>
        <translation>Начать обучение</translation>
    </message>
</context>
<context>
    <name>ColorPresets</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_Title</source>
        <translation>Создать пользовательскую цветовую конфигурацию</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_CfgName</source>
        <translation>Имя конфигурации</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_CheckName</source>
        <translation>Конфигурация с таким именем уже существует!</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_DeleteModal_Title</source>
        <translation>Удаление цветовой конфигурации</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModalMax_Title</source>
        <translation>Достигнуто максимальное количество!</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModalMax_Msg</source>
        <translation>Достигнуто максимальное количество пользовательских конфигураций (не более 10).</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Selection</source>
        <translation>Выберите цветовую конфигурацию</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Help</source>
        <translation>Справка по цветовым конфигурациям</translation>
    </message>
    <message>
        <source>The color configuration was not applied</source>
        <translation>Цветовая конфигурация не применена</translation>
    </message>
    <message>
        <source>The printer did not take the settings of this color configuration: it may be printing, in use by another program or offline. The color configuration it had is shown again; try again once the printer is ready.</source>
        <translation>Принтер не принял параметры этой цветовой конфигурации: возможно, он печатает, используется другой программой или не в сети. Снова показана прежняя цветовая конфигурация; повторите попытку, когда принтер будет готов.</translation>
    </message>
    <message>
        <source>The settings of this printer could not be opened: check that its print queue still exists, then try again.</source>
        <translation>Не удалось открыть параметры этого принтера: убедитесь, что его очередь печати существует, и повторите попытку.</translation>
    </message>
</context>
<context>
    <name>AddCustomPresetModal</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_Note%1</source>
        <translation>&lt;b&gt;&lt;font color="#005592"&gt;Примечание&lt;/font&gt;&lt;/b&gt;. По умолчанию пользовательская конфигурация наследует параметры конфигурации &lt;i&gt;%1&lt;/i&gt;.</translation>
    </message>
</context>
<context>
    <name>DeleteCustomPresetModal</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_DeleteModal_Text%1</source>
        <translation>Удалить цветовую конфигурацию %1?</translation>
    </message>
</context>
<context>
    <name>BlackAdjustment</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_BlackThresholdLbl</source>
        <translation>Порог, начиная с которого черные элементы печатаются настоящим черным (панель K)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_BlackThreshold_Tooltip</source>
        <translation>Черные точки изображения выше порогового значения печатаются настоящим черным (панель K), а черные точки ниже порога — составным черным (панели YMC), что позволяет регулировать глубину черного.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateKAreaBtn</source>
        <translation>Создать пользовательскую область (K)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateYMCAreaBtn</source>
        <translation>Создать пользовательскую область (YMC)</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_CreateAreaBtn</source>
        <translation>Создать область</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_CreateTextAreaBtn</source>
        <translation>Создать текстовую область</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_DeleteAreasBtn</source>
        <translation>Удалить области</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_OrientationBtn</source>
        <translation>Повернуть карту</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_ShowTemplateBtn</source>
        <translation>Показать шаблон</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_RemoveTemplateBtn</source>
        <translation>Удалить шаблон</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_GridToggle</source>
        <translation>Показать сетку</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateKArea_Tooltip</source>
        <translation>Области, нарисованные на карте, печатаются настоящим черным (панель K).</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateYMCArea_Tooltip</source>
        <translation>Области, нарисованные на карте, печатаются составным черным (панели YMC).</translation>
    </message>
</context>
<context>
    <name>CleaningWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_Cleaning_AlertCheckbox_Lbl</source>
        <translation>Предупреждать о чистке каждые</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_Cleaning_AlertCards_Lbl</source>
        <translation>карт</translation>
    </message>
</context>
<context>
    <name>StatusWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterStatus_ConfigurationLbl</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterStatus_WarningLbl</source>
        <translation>Предупреждения</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterStatus_ErrorsLbl</source>
        <translation>Ошибки</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Clear</source>
        <translation>Ретрансферная пленка</translation>
    </message>
    <message>
        <source>Clear not detected</source>
        <translation>Ретрансферная пленка не обнаружена</translation>
    </message>
</context>
<context>
    <name>RetransferFilmProductInfo</name>
    <message>
        <source>Clear</source>
        <translation>Ретрансферная пленка</translation>
    </message>
</context>
<context>
    <name>PrinterProductInfoWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_ProductInfo_Printer_PrinterOptionsTitle</source>
        <translation>Опции принтера</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_ProductInfo_Printer_PrinterOptions_LCDWizardBtn</source>
        <translation>Запустить мастер калибровки</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_ProductInfo_Printer_PrinterOptions_MagWizardBtn</source>
        <translation>Запустить мастер установки и калибровки</translation>
    </message>
</context>
<context>
    <name>TutorialMessageWidget</name>
    <message>
        <source>QVL2_Manager_Tutorial_Home_WelcomeLbl%1%2</source>
        <translation>Познакомьтесь с основными функциями драйвера %1, чтобы настроить карточный принтер %2 и параметры печати в соответствии с вашими потребностями.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_PrinterStatusLbl%1</source>
        <translation>Следите за состоянием карточного принтера %1 в любой момент</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_RibbonCapacityLbl</source>
        <translation>Контролируйте оставшийся ресурс лент, чтобы обеспечить бесперебойную печать</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_CleaningShortcutLbl</source>
        <translation>С помощью этой кнопки быстрого доступа можно получить дополнительные сведения о циклах чистки, например пошаговые мастера, помогающие выполнить чистку</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_PrinterInfoShortcutLbl%1</source>
        <translation>Здесь собраны все основные сведения и установленные опции карточного принтера %1</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PrinterSettings_MenuTransistionLbl</source>
        <translation>Познакомьтесь с меню параметров</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PrinterSettings_OverviewLbl</source>
        <translation>Здесь собраны все параметры для настройки карточного принтера и параметров печати в соответствии с вашими потребностями.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PrinterSettings_ColorProfileLbl</source>
        <translation>Например, используйте цветовой профиль, чтобы результат печати был максимально близок к макету</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PrinterSettings_ColorCfgLbl</source>
        <translation>Например, используйте цветовые конфигурации, чтобы результат печати был максимально близок к макету</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Maintenance_MenuTransistionLbl</source>
        <translation>Нужна помощь?
Загляните в меню «Поддержка и обслуживание»!</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Maintenance_OverviewLbl%1</source>
        <translation>Здесь вы найдете материалы, видео и мастера обслуживания, которые помогут в работе с карточным принтером %1</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PopUpLbl%1</source>
        <translation>И наконец, будьте в курсе событий благодаря уведомлениям (обновления, предупреждения во время печати и т. д.), которые помогут максимально эффективно использовать карточный принтер %1.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_EndModalLbl%1%2</source>
        <translation>Надеемся, что обучение было полезным.

Вы можете в любой момент снова пройти обучение в разделе «Пользовательские настройки» программы %1.

Для быстрого доступа к %2 щелкните значок в области уведомлений, чтобы открыть интерфейс драйвера со всеми функциями.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Tutorial_Step1</source>
        <translation>Теперь доступны новые цветовые конфигурации, которые обеспечивают цветопередачу, максимально соответствующую вашим ожиданиям и различным задачам печати.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Tutorial_Step2</source>
        <translation>Можно также создать пользовательские конфигурации для более специфических требований к цветопередаче в зависимости от элементов, печатаемых на карте.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Tutorial_Step3</source>
        <translation>Ответы на вопросы о назначении и возможностях цветовых конфигураций можно найти в разделе справки по этой ссылке.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_WelcomeTitle</source>
        <translation>Добро пожаловать!</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_EndModalTitle</source>
        <translation>Спасибо, что прошли обучение!</translation>
    </message>
    <message>
        <source>GEN_Start</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>GEN_Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>GEN_Complete</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>TutorialWarnMessageWidget</name>
    <message>
        <source>QVL2_Manager_Tutorial_ExitTitle</source>
        <translation>Уже уходите?</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_ExitLbl%1</source>
        <translation>Не беспокойтесь: вы можете в любой момент пройти обучение в разделе «Пользовательские настройки» программы %1.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_NonOperatingPrinterTitle</source>
        <translation>Проверьте состояние карточного принтера!</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_NonOperatingPrinterLbl%1</source>
        <translation>Чтобы продолжить обучение, убедитесь, что карточный принтер %1 в сети, лента установлена, а карты загружены в лоток подачи.</translation>
    </message>
    <message>
        <source>GEN_Exit</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>GEN_Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>GEN_Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>GEN_Continue</source>
        <translation>Продолжить</translation>
    </message>
</context>
<context>
    <name>GenericToolPane</name>
    <message>
        <source>Start</source>
        <translation>Запустить</translation>
    </message>
    <message>
        <source>Rewritable card erase</source>
        <translation>Стирание перезаписываемых карт</translation>
    </message>
    <message>
        <source>Erase rewritable cards.</source>
        <translation>Стирание перезаписываемых карт.</translation>
    </message>
    <message>
        <source>Laminate only</source>
        <translation>Только ламинирование</translation>
    </message>
    <message>
        <source>Laminate cards without printing them.</source>
        <translation>Ламинирование карт без печати.</translation>
    </message>
    <message>
        <source>Scan only</source>
        <translation>Только сканирование</translation>
    </message>
    <message>
        <source>Scan cards without printing them.</source>
        <translation>Сканирование карт без печати.</translation>
    </message>
    <message>
        <source>Holographic printing</source>
        <translation>Голографическая печать</translation>
    </message>
    <message>
        <source>Print the holographic patterns of a holographic ribbon.</source>
        <translation>Печать голографических узоров голографической лентой.</translation>
    </message>
</context>
<context>
    <name>GraphicalCardWidget</name>
    <message>
        <source>Choice of template to print</source>
        <translation>Выбор шаблона для печати</translation>
    </message>
    <message>
        <source>Please select a card template to print:</source>
        <translation>Выберите шаблон карты для печати:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>The test card was not printed</source>
        <translation>Тестовая карта не напечатана</translation>
    </message>
    <message>
        <source>The printer's queue did not take the test card. Check that the printer is connected, then try again.</source>
        <translation>Очередь печати принтера не приняла тестовую карту. Убедитесь, что принтер подключен, и повторите попытку.</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionInfo</name>
    <message>
        <source>QVL2_Manager_Maintenance_SoftwareVersions_MinimalInstallation_Lbl</source>
        <translation>Минимальная установка</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SoftwareVersions_StandardInstallation_Lbl</source>
        <translation>Стандартная установка</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_ProductInfo_SoftwareVersions_LicenseDetails_Lbl</source>
        <translation>Сведения о лицензии</translation>
    </message>
</context>
<context>
    <name>GenericHelpPage</name>
    <message>
        <source>Product informations</source>
        <translation>Сведения о продукте</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsPage</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_InformationPanelText</source>
        <translation>Во время тестов двигатели и датчики должны запускаться и издавать шум — это означает, что они работают правильно.</translation>
    </message>
</context>
<context>
    <name>OffsetSettingsPage</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_WarningLbl</source>
        <translation>Настройте значения начальной позиции печати (X/Y) перед настройкой числа линий (NL/NW). Слишком низкие или высокие значения могут привести к обрыву ленты (1 мм = 11,8 точки).</translation>
    </message>
</context>
<context>
    <name>GenericWizardWidget</name>
    <message>
        <source>Exit the wizard</source>
        <translation>Выйти из мастера</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>ExitWizardDialogWidget</name>
    <message>
        <source>Do you really want to leave the wizard?</source>
        <translation>Вы действительно хотите выйти из мастера?</translation>
    </message>
    <message>
        <source>Please note that if you exit the wizard, you may have to start all the steps from the beginning. It is recommended that you complete the wizard before exiting.</source>
        <translation>Если вы выйдете из мастера, возможно, придется выполнить все шаги заново. Рекомендуется завершить работу мастера перед выходом.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Continue the wizard</source>
        <translation>Продолжить работу мастера</translation>
    </message>
</context>
<context>
    <name>ImageModal</name>
    <message>
        <source>Preview</source>
        <translation>Предварительный просмотр</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateWizard</name>
    <message>
        <source>Printer firmware update wizard</source>
        <translation>Мастер обновления микропрограммы принтера</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to update the printer firmware</source>
        <translation>Этот мастер поможет вам пошагово обновить микропрограмму принтера</translation>
    </message>
    <message>
        <source>LCD firmware update wizard</source>
        <translation>Мастер обновления микропрограммы LCD</translation>
    </message>
    <message>
        <source>LCD graphical resources update wizard</source>
        <translation>Мастер обновления графических ресурсов LCD</translation>
    </message>
    <message>
        <source>Lamination module firmware update wizard</source>
        <translation>Мастер обновления микропрограммы модуля ламинирования</translation>
    </message>
</context>
<context>
    <name>PreparePrinter</name>
    <message>
        <source>Preparing the printer</source>
        <translation>Подготовка принтера</translation>
    </message>
    <message>
        <source>Make sure that the printer is switched on before starting this wizard.</source>
        <translation>Перед запуском мастера убедитесь, что принтер включен.</translation>
    </message>
    <message>
        <source>Do not disconnect the USB or power cable from the printer during the operation</source>
        <translation>Не отсоединяйте кабель USB и кабель питания от принтера во время операции</translation>
    </message>
</context>
<context>
    <name>PrepareLaminator</name>
    <message>
        <source>Preparing the lamination module</source>
        <translation>Подготовка модуля ламинирования</translation>
    </message>
    <message>
        <source>Make sure that the printer and lamination module(s) are switched on.</source>
        <translation>Убедитесь, что принтер и модуль(и) ламинирования включены.</translation>
    </message>
    <message>
        <source>Do not disconnect the power cable from the printer and lamination module(s) during the update.</source>
        <translation>Не отсоединяйте кабель питания от принтера и модуля(ей) ламинирования во время обновления.</translation>
    </message>
</context>
<context>
    <name>UpdateFirmware</name>
    <message>
        <source>Update firmware</source>
        <translation>Обновить микропрограмму</translation>
    </message>
    <message>
        <source>1.a If you already have the latest version, you can skip this step, otherwise you can download it from </source>
        <translation>1.a Если у вас уже установлена последняя версия, пропустите этот шаг; в противном случае ее можно загрузить </translation>
    </message>
    <message>
        <source>here</source>
        <translation>здесь</translation>
    </message>
    <message>
        <source>1.b Once the download is finished, please unzip the file.</source>
        <translation>1.b После завершения загрузки распакуйте файл.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>This operation may take several minutes. Once completed, the printer will automatically restart.</source>
        <translation>Эта операция может занять несколько минут. После ее завершения принтер автоматически перезапустится.</translation>
    </message>
    <message>
        <source>Click on 'Finish' to close this wizard.</source>
        <translation>Нажмите «Готово», чтобы закрыть мастер.</translation>
    </message>
    <message>
        <source>Current firmware version:</source>
        <translation>Текущая версия микропрограммы:</translation>
    </message>
    <message>
        <source>The firmware version to be updated must be more recent than the current version</source>
        <translation>Устанавливаемая версия микропрограммы должна быть новее текущей</translation>
    </message>
    <message>
        <source>The selected firmware file has a version older than the current version</source>
        <translation>Версия выбранного файла микропрограммы ниже текущей</translation>
    </message>
    <message>
        <source>The selected firmware file is incompatible with the printer</source>
        <translation>Выбранный файл микропрограммы несовместим с принтером</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file int the target directory (.firm).</source>
        <translation>Нажмите «Обзор» и выберите файл микропрограммы в целевой папке (.firm).</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file int the target directory (.lcdfirm).</source>
        <translation>Нажмите «Обзор» и выберите файл микропрограммы в целевой папке (.lcdfirm).</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file int the target directory (.lcdbmp).</source>
        <translation>Нажмите «Обзор» и выберите файл микропрограммы в целевой папке (.lcdbmp).</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file int the target directory (.lamfirm).</source>
        <translation>Нажмите «Обзор» и выберите файл микропрограммы в целевой папке (.lamfirm).</translation>
    </message>
    <message>
        <source>Printer firmware succefully updated</source>
        <translation>Микропрограмма принтера успешно обновлена</translation>
    </message>
    <message>
        <source>LCD firmware succefully updated</source>
        <translation>Микропрограмма LCD успешно обновлена</translation>
    </message>
    <message>
        <source>Lamination module(s) firmware succefully updated</source>
        <translation>Микропрограмма модуля(ей) ламинирования успешно обновлена</translation>
    </message>
</context>
<context>
    <name>ScanFwUpdateWizard</name>
    <message>
        <source>Scanner firmware update wizard</source>
        <translation>Мастер обновления микропрограммы сканера</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to update the scanner firmware</source>
        <translation>Этот мастер поможет вам пошагово обновить микропрограмму сканера</translation>
    </message>
</context>
<context>
    <name>ScanFwUpdateStep</name>
    <message>
        <source>Update firmware</source>
        <translation>Обновить микропрограмму</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file in the target directory (*.%1).</source>
        <translation>Нажмите «Обзор» и выберите файл микропрограммы в целевой папке (*.%1).</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>This operation may take several minutes.</source>
        <translation>Эта операция может занять несколько минут.</translation>
    </message>
    <message>
        <source>Scanner firmware successfully updated</source>
        <translation>Микропрограмма сканера успешно обновлена</translation>
    </message>
    <message>
        <source>Click 'Finish' to close this wizard</source>
        <translation>Нажмите «Готово», чтобы закрыть мастер</translation>
    </message>
    <message>
        <source>Your current version: </source>
        <translation>Текущая версия: </translation>
    </message>
    <message>
        <source>Firmware files (*.%1)</source>
        <translation>Файлы микропрограммы (*.%1)</translation>
    </message>
</context>
<context>
    <name>LCDCalibrationWizard</name>
    <message>
        <source>Welcome to the LCD calibration wizard</source>
        <translation>Добро пожаловать в мастер калибровки LCD</translation>
    </message>
</context>
<context>
    <name>LCDCalibFinishStep</name>
    <message>
        <source>Finish</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Please proceed with calibration on the LCD screen</source>
        <translation>Выполните калибровку на LCD-экране</translation>
    </message>
</context>
<context>
    <name>MagneticEncodInstall</name>
    <message>
        <source>Magnetic encoding module installation wizard</source>
        <translation>Мастер модуля магнитного кодирования</translation>
    </message>
</context>
<context>
    <name>OperationTypeSelection</name>
    <message>
        <source>Operation type</source>
        <translation>Тип операции</translation>
    </message>
    <message>
        <source>Please select the type of operation to be performed</source>
        <translation>Выберите тип выполняемого действия</translation>
    </message>
    <message>
        <source>Installation of a magnetic encoding module</source>
        <translation>Установка модуля магнитного кодирования</translation>
    </message>
    <message>
        <source>Calibration of a magnetic encoding module</source>
        <translation>Калибровка модуля магнитного кодирования</translation>
    </message>
</context>
<context>
    <name>PreparePrinterOff</name>
    <message>
        <source>Preparing the printer</source>
        <translation>Подготовка принтера</translation>
    </message>
    <message>
        <source>Make sure the printer is switched off then unplug the power cable</source>
        <translation>Убедитесь, что принтер выключен, затем отсоедините кабель питания</translation>
    </message>
    <message>
        <source>Before performing this wizard, please make sure that you have the magnetic station installation kit (including the magnetic encoder module, the flywheel and the magnetic module adjustment card) as well as a screwdriver to screw in the magnetic encoder module.</source>
        <translation>Перед запуском мастера убедитесь, что у вас есть комплект для установки магнитной станции (модуль магнитного кодировщика, маховик и карта настройки магнитного модуля), а также отвертка, чтобы прикрутить модуль магнитного кодировщика.</translation>
    </message>
</context>
<context>
    <name>MagEncoderInstalation</name>
    <message>
        <source>Installation of the encoder</source>
        <translation>Установка кодировщика</translation>
    </message>
    <message>
        <source>Open the feeder, then press the slot to open the printer side panel.</source>
        <translation>Откройте лоток подачи, затем нажмите на фиксатор, чтобы открыть боковую панель принтера.</translation>
    </message>
    <message>
        <source>Remove the 2 gears in front of the magnetic station.</source>
        <translation>Снимите 2 шестерни перед магнитной станцией.</translation>
    </message>
    <message>
        <source>Insert the encoder and screw it to the frame.</source>
        <translation>Вставьте кодировщик и прикрутите его к раме.</translation>
    </message>
    <message>
        <source>Open the printer cover and remove the ribbon.</source>
        <translation>Откройте крышку принтера и извлеките ленту.</translation>
    </message>
    <message>
        <source>Open the printer cover.</source>
        <translation>Откройте крышку принтера.</translation>
    </message>
    <message>
        <source>Open the side panel of the printer.
Insert the encoder and screw it to the frame.
Replace the side panel.</source>
        <translation>Откройте боковую панель принтера.
Вставьте кодировщик и прикрутите его к раме.
Установите боковую панель на место.</translation>
    </message>
</context>
<context>
    <name>FlywheelInstalation</name>
    <message>
        <source>Installation of the flywheel</source>
        <translation>Установка маховика</translation>
    </message>
    <message>
        <source>Insert the 2 gears in front of the magnetic station.</source>
        <translation>Установите 2 шестерни перед магнитной станцией.</translation>
    </message>
    <message>
        <source>Remove the paper protector from the wheel and install it on the smallest of the 2 gears, then close the printer side panel.</source>
        <translation>Снимите с колеса защитную бумагу и установите его на меньшую из 2 шестерен, затем закройте боковую панель принтера.</translation>
    </message>
    <message>
        <source>1. Open the left side panel of the printer.</source>
        <translation>1. Откройте левую боковую панель принтера.</translation>
    </message>
    <message>
        <source>2. Remove the paper protector from the wheel.</source>
        <translation>2. Снимите с колеса защитную бумагу.</translation>
    </message>
    <message>
        <source>3. Put it in place ensuring good adhesion to the gear train.</source>
        <translation>3. Установите его на место, обеспечив хорошее сцепление с зубчатой передачей.</translation>
    </message>
    <message>
        <source>4. Close the side panel of the printer.</source>
        <translation>4. Закройте боковую панель принтера.</translation>
    </message>
</context>
<context>
    <name>ConnectPrinter</name>
    <message>
        <source>Connecting the printer</source>
        <translation>Подключение принтера</translation>
    </message>
    <message>
        <source>Plug in the main cables. The printer restarts.</source>
        <translation>Подключите основные кабели. Принтер перезапустится.</translation>
    </message>
    <message>
        <source>Replace the ribbon.</source>
        <translation>Установите ленту на место.</translation>
    </message>
</context>
<context>
    <name>RemoveCards</name>
    <message>
        <source>Removing the cards</source>
        <translation>Извлечение карт</translation>
    </message>
    <message>
        <source>1. Check that yout printer is ready.</source>
        <translation>1. Убедитесь, что принтер готов.</translation>
    </message>
    <message>
        <source>2. Remove all cards from the feeder.</source>
        <translation>2. Извлеките все карты из лотка подачи.</translation>
    </message>
</context>
<context>
    <name>AdjustingMagEncoder</name>
    <message>
        <source>Adjusting magnetic encoder</source>
        <translation>Настройка магнитного кодировщика</translation>
    </message>
    <message>
        <source>1. Retrieve the magnetic adjustment card supplied with the encoder.</source>
        <translation>1. Возьмите карту настройки магнитного кодировщика, поставляемую с кодировщиком.</translation>
    </message>
    <message>
        <source>2. Place it in the manual feeder, paying attention to the direction of insertion of the card.</source>
        <translation>2. Поместите ее в лоток ручной подачи, соблюдая направление загрузки карты.</translation>
    </message>
    <message>
        <source>2. Place it in the feeder, paying attention to the direction of insertion of the card.</source>
        <translation>2. Поместите ее в лоток подачи, соблюдая направление загрузки карты.</translation>
    </message>
    <message>
        <source>The encoder is correctly installed.</source>
        <translation>Кодировщик установлен правильно.</translation>
    </message>
    <message>
        <source>Remove the ribbon from the printer and close the cover</source>
        <translation>Извлеките ленту из принтера и закройте крышку</translation>
    </message>
</context>
<context>
    <name>AdvancedCleaningWizard</name>
    <message>
        <source>Advanced cleaning</source>
        <translation>Расширенная чистка</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to perform an advanced cleaning of the printer</source>
        <translation>Этот мастер поможет вам пошагово выполнить расширенную чистку принтера</translation>
    </message>
</context>
<context>
    <name>RegularCleaningWizard</name>
    <message>
        <source>Regular Cleaning</source>
        <translation>Регулярная чистка</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to perform a regular cleaning of the printer</source>
        <translation>Этот мастер поможет вам пошагово выполнить регулярную чистку принтера</translation>
    </message>
</context>
<context>
    <name>PreRequestes</name>
    <message>
        <source>Prerequisites</source>
        <translation>Необходимые условия</translation>
    </message>
    <message>
        <source>Please prepare either a pen provided by Nuvara</source>
        <translation>Подготовьте чистящий карандаш Nuvara</translation>
    </message>
    <message>
        <source>Or a swab provided by Nuvara</source>
        <translation>Или чистящую палочку Nuvara</translation>
    </message>
    <message>
        <source>Take the Nuvara Kelvaro 'T' shaped cleaning card</source>
        <translation>Возьмите Т-образную чистящую карту Nuvara Kelvaro</translation>
    </message>
    <message>
        <source>Get the Nuvara Kelvaro adhesive cleaning card.</source>
        <translation>Возьмите клейкую чистящую карту Nuvara Kelvaro.</translation>
    </message>
    <message>
        <source>Regular cleaning is a guarantee for optimal printing quality and protects the warranty of the printer.
Make sure you always use Nuvara Kelvaro cleaning materials.</source>
        <translation>Регулярная чистка гарантирует оптимальное качество печати и сохраняет гарантию на принтер.
Всегда используйте чистящие материалы Nuvara Kelvaro.</translation>
    </message>
    <message>
        <source>Advanced cleaning is required to fully clean all transport rollers.
Make sure you always use Nuvara Kelvaro cleaning materials.</source>
        <translation>Расширенная чистка необходима для полной очистки всех транспортных роликов.
Всегда используйте чистящие материалы Nuvara Kelvaro.</translation>
    </message>
</context>
<context>
    <name>PrepareForCleaning</name>
    <message>
        <source>Preparing printer for cleaning</source>
        <translation>Подготовка принтера к чистке</translation>
    </message>
    <message>
        <source>Remove all cards from the feeder</source>
        <translation>Извлеките все карты из лотка подачи</translation>
    </message>
    <message>
        <source>Remove the ribbon from the printer and close the cover</source>
        <translation>Извлеките ленту из принтера и закройте крышку</translation>
    </message>
    <message>
        <source>Adjust the card thickness gauge to the maximum position</source>
        <translation>Установите регулятор толщины карт в максимальное положение</translation>
    </message>
</context>
<context>
    <name>TShapedCardCleaning</name>
    <message>
        <source>'T'-shaped cleaning card</source>
        <translation>Т-образная чистящая карта</translation>
    </message>
    <message>
        <source>Take the Nuvara Kelvaro 'T' shaped cleaning card</source>
        <translation>Возьмите Т-образную чистящую карту Nuvara Kelvaro</translation>
    </message>
    <message>
        <source>Insert the card as indicated and the cleaning will start automatically</source>
        <translation>Вставьте карту, как показано, и чистка начнется автоматически</translation>
    </message>
    <message>
        <source>The first stage of the advanced cleaning process has been successfully completed.</source>
        <translation>Первый этап расширенной чистки успешно завершен.</translation>
    </message>
    <message>
        <source>Remove the 'T' shaped card from the printer and click on 'Next'.</source>
        <translation>Извлеките Т-образную карту из принтера и нажмите «Далее».</translation>
    </message>
</context>
<context>
    <name>AdhesiveCardCleaning</name>
    <message>
        <source>Adhesive cleaning card</source>
        <translation>Клейкая чистящая карта</translation>
    </message>
    <message>
        <source>Do not use a pre-impregnated card.</source>
        <translation>Не используйте предварительно пропитанную карту.</translation>
    </message>
    <message>
        <source>Get the Nuvara Kelvaro adhesive cleaning card.</source>
        <translation>Возьмите клейкую чистящую карту Nuvara Kelvaro.</translation>
    </message>
    <message>
        <source>Remove the protective film from the adhesive surface of the card.</source>
        <translation>Снимите защитную пленку с клейкой поверхности карты.</translation>
    </message>
    <message>
        <source>Click on "Next" then insert the card into the printer's front slot insertion to start cleaning automatically.</source>
        <translation>Нажмите «Далее», затем вставьте карту в передний слот принтера, чтобы автоматически начать чистку.</translation>
    </message>
    <message>
        <source>Insert the card and the cleaning will start automatically.</source>
        <translation>Вставьте карту, и чистка начнется автоматически.</translation>
    </message>
    <message>
        <source>Remove the adhesive card from the printer.</source>
        <translation>Извлеките клейкую карту из принтера.</translation>
    </message>
</context>
<context>
    <name>PrintHeadCleaning</name>
    <message>
        <source>Print head cleaning</source>
        <translation>Чистка печатающей головки</translation>
    </message>
    <message>
        <source>1. Open the printer cover.</source>
        <translation>1. Откройте крышку принтера.</translation>
    </message>
    <message>
        <source>2. Take the cleaning pen supplied by Nuvara and remove the cap, or take a swab supplied by Nuvara.</source>
        <translation>2. Возьмите чистящий карандаш Nuvara и снимите колпачок или возьмите чистящую палочку Nuvara.</translation>
    </message>
    <message>
        <source>3. Lift the printhead cover.</source>
        <translation>3. Поднимите крышку печатающей головки.</translation>
    </message>
    <message>
        <source>4. Lightly rub the pen or swab from left to right over the print head for a few seconds.</source>
        <translation>4. Слегка протрите печатающую головку карандашом или палочкой слева направо в течение нескольких секунд.</translation>
    </message>
    <message>
        <source>5. Replace the cap on the pen or store the swab.</source>
        <translation>5. Наденьте колпачок на карандаш или уберите палочку.</translation>
    </message>
</context>
<context>
    <name>AdvanceCleaningFinish</name>
    <message>
        <source>Cleaning process end</source>
        <translation>Завершение чистки</translation>
    </message>
    <message>
        <source>Insert the ribbon.</source>
        <translation>Установите ленту.</translation>
    </message>
    <message>
        <source>Close the printer cover.</source>
        <translation>Закройте крышку принтера.</translation>
    </message>
    <message>
        <source>Adjust the gauge according the thickness of your cards.</source>
        <translation>Настройте регулятор в соответствии с толщиной карт.</translation>
    </message>
    <message>
        <source>Insert cards in the feeder.</source>
        <translation>Загрузите карты в лоток подачи.</translation>
    </message>
</context>
<context>
    <name>LaminationCleaningWizard</name>
    <message>
        <source>Lamination module(s) cleaning wizard</source>
        <translation>Мастер чистки модуля(ей) ламинирования</translation>
    </message>
</context>
<context>
    <name>PreRequestesLamCleaning</name>
    <message>
        <source>Prerequisites</source>
        <translation>Необходимые условия</translation>
    </message>
    <message>
        <source>Make sure you have Nuvara cleaning adhesive cards for the lamination module.</source>
        <translation>Подготовьте клейкие чистящие карты Nuvara для модуля ламинирования.</translation>
    </message>
    <message>
        <source>Cleaning laminations modules ensures lamination quality.</source>
        <translation>Чистка модулей ламинирования обеспечивает качество ламинирования.</translation>
    </message>
</context>
<context>
    <name>PrepareLamForCleaning</name>
    <message>
        <source>Preparing the lamination module</source>
        <translation>Подготовка модуля ламинирования</translation>
    </message>
    <message>
        <source>Make sure that both the printer and lamination module(s) are switched on</source>
        <translation>Убедитесь, что принтер и модуль(и) ламинирования включены</translation>
    </message>
    <message>
        <source>Remove the film from the lamination module(s)</source>
        <translation>Извлеките пленку из модуля(ей) ламинирования</translation>
    </message>
    <message>
        <source>Make sure there are no cards left in the lamination module(s)</source>
        <translation>Убедитесь, что в модуле(ях) ламинирования не осталось карт</translation>
    </message>
    <message>
        <source>Close the lamination module(s) door</source>
        <translation>Закройте дверцу модуля(ей) ламинирования</translation>
    </message>
    <message>
        <source>If you have two lamination modules, this wizard will clean both modules during the same cleaning cycle.</source>
        <translation>Если у вас два модуля ламинирования, мастер очистит оба модуля за один цикл чистки.</translation>
    </message>
</context>
<context>
    <name>LaminationCleaning</name>
    <message>
        <source>Cleaning phase</source>
        <translation>Этап чистки</translation>
    </message>
    <message>
        <source>Remove both protective layers from the adhesive lamination cleaninig card</source>
        <translation>Снимите оба защитных слоя с клейкой чистящей карты для модуля ламинирования</translation>
    </message>
    <message>
        <source>Insert the adhesive card in the output slots of the lamination module</source>
        <translation>Вставьте клейкую карту в выходные слоты модуля ламинирования</translation>
    </message>
    <message>
        <source>Cleaning of the lamination module(s) has been successfully completed</source>
        <translation>Чистка модуля(ей) ламинирования успешно завершена</translation>
    </message>
    <message>
        <source>Do not use a pre-impregnated card.</source>
        <translation>Не используйте предварительно пропитанную карту.</translation>
    </message>
</context>
<context>
    <name>NetworkWizard</name>
    <message>
        <source>Network installation</source>
        <translation>Установка в сети</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to install your printer on the network</source>
        <translation>Этот мастер поможет вам пошагово установить принтер в сети</translation>
    </message>
</context>
<context>
    <name>InstallationType</name>
    <message>
        <source>Installation type</source>
        <translation>Тип установки</translation>
    </message>
    <message>
        <source>Select the type of installation you want:</source>
        <translation>Выберите тип установки:</translation>
    </message>
    <message>
        <source>KVD2_Manager_Wizard_Network_InstallationType_EthernetLbl</source>
        <translation>Установка в проводной сети Ethernet</translation>
    </message>
    <message>
        <source>KVD2_Manager_Wizard_Network_InstallationType_WiFiLbl</source>
        <translation>Установка в сети Wi-Fi</translation>
    </message>
    <message>
        <source>For all printers.
Note: for wireless printers, Wi-Fi configuration must be carried out beforehand.</source>
        <translation>Для всех принтеров.
Примечание. Для беспроводных принтеров необходимо предварительно настроить Wi-Fi.</translation>
    </message>
    <message>
        <source>Only for printers equipped with a Wi-Fi module:
- Step 1: Configuration of Wi-Fi settings.
- Step 2: Fixed IP or DHCP network installation</source>
        <translation>Только для принтеров с модулем Wi-Fi:
- Шаг 1. Настройка параметров Wi-Fi.
- Шаг 2. Установка в сети со статическим IP-адресом или DHCP</translation>
    </message>
    <message>
        <source>Network discovery will start. Make sure the printer is not in sleep mode.</source>
        <translation>Будет запущен поиск в сети. Убедитесь, что принтер не находится в спящем режиме.</translation>
    </message>
</context>
<context>
    <name>PrinterSelection</name>
    <message>
        <source>Printer selection</source>
        <translation>Выбор принтера</translation>
    </message>
    <message>
        <source>You have chosen to install your printer in Wi-Fi mode.
Your printer must be connected via the USB port during configuration.</source>
        <translation>Вы выбрали установку принтера в режиме Wi-Fi.
Во время настройки принтер должен быть подключен через порт USB.</translation>
    </message>
    <message>
        <source>Please select the printer:</source>
        <translation>Выберите принтер:</translation>
    </message>
    <message>
        <source>No printer selected</source>
        <translation>Принтер не выбран</translation>
    </message>
</context>
<context>
    <name>PreparePrinterWiFi</name>
    <message>
        <source>Preparing the printer</source>
        <translation>Подготовка принтера</translation>
    </message>
</context>
<context>
    <name>WiFiConfiguration</name>
    <message>
        <source>Wi-Fi configuration selection</source>
        <translation>Выбор конфигурации Wi-Fi</translation>
    </message>
    <message>
        <source>Select the type of Wi-Fi configuration:</source>
        <translation>Выберите тип конфигурации Wi-Fi:</translation>
    </message>
    <message>
        <source>Standard (Recommended)</source>
        <translation>Стандартный (рекомендуется)</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Расширенный</translation>
    </message>
    <message>
        <source>Select the desired Wi-Fi network from the list below:</source>
        <translation>Выберите нужную сеть Wi-Fi в списке ниже:</translation>
    </message>
    <message>
        <source>No network selected</source>
        <translation>Сеть не выбрана</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>Ad Hoc</source>
        <translation>Ad Hoc</translation>
    </message>
    <message>
        <source>Access Point</source>
        <translation>Точка доступа</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>The field is empty</source>
        <translation>Поле пустое</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Безопасность</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>Другая…</translation>
    </message>
    <message>
        <source>Please enter the wireless network security key (type %1):</source>
        <translation>Введите ключ безопасности беспроводной сети (тип %1):</translation>
    </message>
    <message>
        <source>Enter the key:</source>
        <translation>Введите ключ:</translation>
    </message>
    <message>
        <source>The field requires between 8 and 63 characters and only ASCII characters</source>
        <translation>В поле нужно ввести от 8 до 63 символов, только символы ASCII</translation>
    </message>
    <message>
        <source>Confirm the key:</source>
        <translation>Подтвердите ключ:</translation>
    </message>
    <message>
        <source>Keys entered don't match</source>
        <translation>Введенные ключи не совпадают</translation>
    </message>
    <message>
        <source>Passphrase:</source>
        <translation>Парольная фраза:</translation>
    </message>
    <message>
        <source>EAP User (domain/user-name):</source>
        <translation>Пользователь EAP (домен/имя пользователя):</translation>
    </message>
    <message>
        <source>EAP Password:</source>
        <translation>Пароль EAP:</translation>
    </message>
    <message>
        <source>Please note your printer's serial number: &lt;span style="font-size:8pt;font-weight:600;color:#000000;"&gt;%1&lt;/span&gt; and keep it handy. It will be needed when you come to select the printer in a later step.</source>
        <translation>Запишите серийный номер принтера: &lt;span style="font-size:8pt;font-weight:600;color:#000000;"&gt;%1&lt;/span&gt; и держите его под рукой. Он понадобится для выбора принтера на одном из следующих шагов.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>You have selected a non-secure printer to computer network (Ad Hoc).
Do you want to proceed?
Click "Back" and select another network or "Continue".</source>
        <translation>Вы выбрали незащищенную сеть «компьютер — принтер» (Ad Hoc).
Продолжить?
Нажмите «Назад» и выберите другую сеть или нажмите «Продолжить».</translation>
    </message>
    <message>
        <source>No communication with printer</source>
        <translation>Нет связи с принтером</translation>
    </message>
    <message>
        <source>No printer detected.
Check the connection between the printer and the computer, click "Exit" then run this wizard again.
If this problem persists, contact your reseller for assistance.</source>
        <translation>Принтер не обнаружен.
Проверьте подключение принтера к компьютеру, нажмите «Выход» и снова запустите мастер.
Если проблема не исчезнет, обратитесь за помощью к поставщику.</translation>
    </message>
    <message>
        <source>Activation failed</source>
        <translation>Ошибка активации</translation>
    </message>
    <message>
        <source>The Wi-Fi connection could not be activated.
Check that the connection parameters (key, login and password) are valid. Click "Exit" then run this wizard again.
If the problem persists, contact your Network Administrator</source>
        <translation>Не удалось активировать подключение Wi-Fi.
Проверьте правильность параметров подключения (ключ, логин и пароль). Нажмите «Выход» и снова запустите мастер.
Если проблема не исчезнет, обратитесь к сетевому администратору</translation>
    </message>
</context>
<context>
    <name>UsbDisconnectionWifi</name>
    <message>
        <source>USB disconnection</source>
        <translation>Отключение USB</translation>
    </message>
    <message>
        <source>Disconnect the USB cable from your printer.</source>
        <translation>Отсоедините кабель USB от принтера.</translation>
    </message>
</context>
<context>
    <name>UsbDisconnectionNetwork</name>
    <message>
        <source>USB disconnection</source>
        <translation>Отключение USB</translation>
    </message>
    <message>
        <source>Disconnect the USB cable from your printer.</source>
        <translation>Отсоедините кабель USB от принтера.</translation>
    </message>
</context>
<context>
    <name>NetworkDiscovery</name>
    <message>
        <source>Network discovery</source>
        <translation>Поиск в сети</translation>
    </message>
    <message>
        <source>Printer model</source>
        <translation>Модель принтера</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>Имя узла</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Серийный номер</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>Network discovery in progress ...</source>
        <translation>Выполняется поиск в сети...</translation>
    </message>
    <message>
        <source>Restart network discovery</source>
        <translation>Повторить поиск в сети</translation>
    </message>
    <message>
        <source>Select the printer to install from the list and click on "Next" to continue installation.</source>
        <translation>Выберите в списке принтер для установки и нажмите «Далее», чтобы продолжить установку.</translation>
    </message>
    <message>
        <source>Manually add a printer (USB connection required)</source>
        <translation>Добавить принтер вручную (требуется подключение USB)</translation>
    </message>
    <message>
        <source>Detection failed</source>
        <translation>Ошибка поиска</translation>
    </message>
    <message>
        <source>Printer detection time out, no network printer found.
Make sure your printer is ready and connected to the network (LAN) and launch a new detection by clicking the "OK" button, then the "Restart network discovery" button.
Contact your Network Administrator if the problem still occurs.</source>
        <translation>Время поиска принтеров истекло, сетевые принтеры не найдены.
Убедитесь, что принтер готов и подключен к сети (LAN), и запустите новый поиск, нажав кнопку «ОК», а затем кнопку «Повторить поиск в сети».
Если проблема не исчезнет, обратитесь к сетевому администратору.</translation>
    </message>
    <message>
        <source>No communication with printer</source>
        <translation>Нет связи с принтером</translation>
    </message>
    <message>
        <source>No printer detected.
Check the connection between the printer and the computer, click "Exit" then run this wizard again.
If this problem persists, contact your reseller for assistance.</source>
        <translation>Принтер не обнаружен.
Проверьте подключение принтера к компьютеру, нажмите «Выход» и снова запустите мастер.
Если проблема не исчезнет, обратитесь за помощью к поставщику.</translation>
    </message>
</context>
<context>
    <name>IpAddressingType</name>
    <message>
        <source>IP addressing type</source>
        <translation>Тип IP-адресации</translation>
    </message>
    <message>
        <source>KVD2_Manager_Wizard_Network_IPAdressingType_Msg</source>
        <translation>Чтобы найти и настроить принтер в сети, подключите принтер кабелем USB и выберите его в списке ниже.</translation>
    </message>
    <message>
        <source>Please select the printer:</source>
        <translation>Выберите принтер:</translation>
    </message>
    <message>
        <source>No printer selected</source>
        <translation>Принтер не выбран</translation>
    </message>
    <message>
        <source>Select how the printer gets its IP address:</source>
        <translation>Выберите способ получения IP-адреса принтером:</translation>
    </message>
    <message>
        <source>Static IP</source>
        <translation>Статический IP-адрес</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>IPV4 address:</source>
        <translation>Адрес IPv4:</translation>
    </message>
    <message>
        <source>Subnet mask:</source>
        <translation>Маска подсети:</translation>
    </message>
    <message>
        <source>Default gateway:</source>
        <translation>Основной шлюз:</translation>
    </message>
    <message>
        <source>WINS address:</source>
        <translation>Адрес WINS:</translation>
    </message>
    <message>
        <source>Hostname:</source>
        <translation>Имя узла:</translation>
    </message>
    <message>
        <source>The field requires four decimal numbers, each ranging from 0 to 255, separated by periods</source>
        <translation>В поле нужно ввести четыре десятичных числа от 0 до 255, разделенных точками</translation>
    </message>
    <message>
        <source>No communication with printer</source>
        <translation>Нет связи с принтером</translation>
    </message>
    <message>
        <source>No printer detected.
Check the connection between the printer and the computer, click "Exit" then run this wizard again.
If this problem persists, contact your reseller for assistance.</source>
        <translation>Принтер не обнаружен.
Проверьте подключение принтера к компьютеру, нажмите «Выход» и снова запустите мастер.
Если проблема не исчезнет, обратитесь за помощью к поставщику.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>The DHCP printer port will be converted to fixed IP address.
Do you want to proceed ?</source>
        <translation>Порт принтера DHCP будет преобразован в порт со статическим IP-адресом.
Продолжить?</translation>
    </message>
</context>
<context>
    <name>InstanceCreation</name>
    <message>
        <source>Printer instance creation</source>
        <translation>Создание экземпляра принтера</translation>
    </message>
    <message>
        <source>Port name:</source>
        <translation>Имя порта:</translation>
    </message>
    <message>
        <source>Printer name:</source>
        <translation>Имя принтера:</translation>
    </message>
    <message>
        <source>The field cannot be empty</source>
        <translation>Поле не может быть пустым</translation>
    </message>
    <message>
        <source>Hostname:</source>
        <translation>Имя узла:</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP-адрес:</translation>
    </message>
    <message>
        <source>The field requires between 1 and 15 alphanumeric characters or underscores</source>
        <translation>В поле нужно ввести от 1 до 15 букв, цифр или знаков подчеркивания</translation>
    </message>
    <message>
        <source>The field requires four decimal numbers, each ranging from 0 to 255, separated by periods</source>
        <translation>В поле нужно ввести четыре десятичных числа от 0 до 255, разделенных точками</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Установка принтера</translation>
    </message>
    <message>
        <source>The printer setup could not be performed.
Click "Exit" then run this wizard again.
If the problem persists, contact your reseller for assistance.</source>
        <translation>Не удалось выполнить установку принтера.
Нажмите «Выход» и снова запустите мастер.
Если проблема не исчезнет, обратитесь за помощью к поставщику.</translation>
    </message>
    <message>
        <source>Port name already in use</source>
        <translation>Имя порта уже используется</translation>
    </message>
    <message>
        <source>The name is already used by a port.
To change the name, click on "Back".
To update the port, click on "Continue".</source>
        <translation>Это имя уже используется портом.
Чтобы изменить имя, нажмите «Назад».
Чтобы обновить порт, нажмите «Продолжить».</translation>
    </message>
    <message>
        <source>Port creation impossible</source>
        <translation>Невозможно создать порт</translation>
    </message>
    <message>
        <source>You are not allowed to create the port.
Click "Exit" then run this wizard again.
If the problem persists, contact your Network Administrator.</source>
        <translation>У вас нет прав на создание порта.
Нажмите «Выход» и снова запустите мастер.
Если проблема не исчезнет, обратитесь к сетевому администратору.</translation>
    </message>
    <message>
        <source>Driver not found</source>
        <translation>Драйвер не найден</translation>
    </message>
    <message>
        <source>The printer driver is not installed.
Please, proceed with its installation. Click "Exit" then run this wizard again.
If the problem persists, contact your reseller for assistance.</source>
        <translation>Драйвер принтера не установлен.
Установите его. Нажмите «Выход» и снова запустите мастер.
Если проблема не исчезнет, обратитесь за помощью к поставщику.</translation>
    </message>
    <message>
        <source>Printer name already in use</source>
        <translation>Имя принтера уже используется</translation>
    </message>
    <message>
        <source>The requested name is already in use, the installation has been performed with the following name : "%1".</source>
        <translation>Запрошенное имя уже используется, установка выполнена под следующим именем: «%1».</translation>
    </message>
</context>
<context>
    <name>InstallationComplete</name>
    <message>
        <source>Setup complete</source>
        <translation>Установка завершена</translation>
    </message>
    <message>
        <source>Your printer has been successfully installed.</source>
        <translation>Принтер успешно установлен.</translation>
    </message>
</context>
<context>
    <name>RegularCleaningBrisca</name>
    <message>
        <source>Regular Cleaning</source>
        <translation>Регулярная чистка</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to perform a regular cleaning of the printer</source>
        <translation>Этот мастер поможет вам пошагово выполнить регулярную чистку принтера</translation>
    </message>
</context>
<context>
    <name>PreRequestesBrisca</name>
    <message>
        <source>Prerequisites</source>
        <translation>Необходимые условия</translation>
    </message>
    <message>
        <source>Please prepare a swab provided by Nuvara</source>
        <translation>Подготовьте чистящую палочку Nuvara</translation>
    </message>
    <message>
        <source>Regular cleaning is a guarantee for optimal printing quality and protects the warranty of the printer.
Make sure you always use Nuvara Kelvaro cleaning materials.</source>
        <translation>Регулярная чистка гарантирует оптимальное качество печати и сохраняет гарантию на принтер.
Всегда используйте чистящие материалы Nuvara Kelvaro.</translation>
    </message>
    <message>
        <source>Advanced cleaning is required to fully clean all transport rollers.
Make sure you always use Nuvara Kelvaro cleaning materials.</source>
        <translation>Расширенная чистка необходима для полной очистки всех транспортных роликов.
Всегда используйте чистящие материалы Nuvara Kelvaro.</translation>
    </message>
</context>
<context>
    <name>CassettesAxesCleaningBrisca</name>
    <message>
        <source>Cassettes axes cleaning</source>
        <translation>Чистка осей кассет</translation>
    </message>
    <message>
        <source>Open the side door of the printer and remove the 2 cassettes from the printer (blue and orange cassettes)</source>
        <translation>Откройте боковую дверцу принтера и извлеките из него 2 кассеты (синюю и оранжевую)</translation>
    </message>
    <message>
        <source>Remove the film and ribbon from the 2 cassettes (blue and orange)</source>
        <translation>Извлеките пленку и ленту из 2 кассет (синей и оранжевой)</translation>
    </message>
    <message>
        <source>Take the swab supplied by Nuvara and rub it along the different axes of the 2 cassettes (blue and orange)</source>
        <translation>Возьмите чистящую палочку Nuvara и протрите ею оси 2 кассет (синей и оранжевой)</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.
 Keep the swab for the next step (Print head cleaning)</source>
        <translation>Для выполнения этого шага предварительно разблокируйте принтер ключом или вводом кода разблокировки на LCD-экране.
 Сохраните палочку для следующего шага (чистка печатающей головки)</translation>
    </message>
    <message>
        <source>Keep the swab for the next step (Print head cleaning)</source>
        <translation>Сохраните палочку для следующего шага (чистка печатающей головки)</translation>
    </message>
</context>
<context>
    <name>PrintHeadCleaningBrisca</name>
    <message>
        <source>Print head cleaning</source>
        <translation>Чистка печатающей головки</translation>
    </message>
    <message>
        <source>Rub the swab along the print head for a few seconds</source>
        <translation>Протрите палочкой печатающую головку в течение нескольких секунд</translation>
    </message>
    <message>
        <source>Close the side door of the printer, leaving the cassettes out of the printer</source>
        <translation>Закройте боковую дверцу принтера, оставив кассеты вне принтера</translation>
    </message>
    <message>
        <source>Please keep the cleaning pen for the rest of the cleaning process.</source>
        <translation>Сохраните чистящий карандаш до конца чистки.</translation>
    </message>
</context>
<context>
    <name>AdhesiveCardCleaningBrisca</name>
    <message>
        <source>Adhesive cleaning card</source>
        <translation>Клейкая чистящая карта</translation>
    </message>
    <message>
        <source>Get the Nuvara Kelvaro adhesive cleaning card</source>
        <translation>Возьмите клейкую чистящую карту Nuvara Kelvaro</translation>
    </message>
    <message>
        <source>Remove the protective film from the adhesive surface of the card</source>
        <translation>Снимите защитную пленку с клейкой поверхности карты</translation>
    </message>
    <message>
        <source>Insert the card through the printer's rear slot and the cleaning will start automatically</source>
        <translation>Вставьте карту в задний слот принтера, и чистка начнется автоматически</translation>
    </message>
    <message>
        <source>Insert the card into the printer's front slot insertion and the cleaning will start automatically.</source>
        <translation>Вставьте карту в передний слот принтера, и чистка начнется автоматически.</translation>
    </message>
    <message>
        <source>Remove the adhesive card from the printer</source>
        <translation>Извлеките клейкую карту из принтера</translation>
    </message>
    <message>
        <source>Do not use a pre-impregnated card.</source>
        <translation>Не используйте предварительно пропитанную карту.</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</source>
        <translation>Для выполнения этого шага предварительно разблокируйте принтер ключом или вводом кода разблокировки на LCD-экране.</translation>
    </message>
</context>
<context>
    <name>CleaningFinishBrisca</name>
    <message>
        <source>Cleaning process end</source>
        <translation>Завершение чистки</translation>
    </message>
    <message>
        <source>Insert the film and ribbon respectively into the blue and orange cassettes</source>
        <translation>Вставьте пленку и ленту в синюю и оранжевую кассеты соответственно</translation>
    </message>
    <message>
        <source>Insert the 2 cassettes (blue and orange) in the printer and close the side door of the printer</source>
        <translation>Вставьте 2 кассеты (синюю и оранжевую) в принтер и закройте боковую дверцу принтера</translation>
    </message>
    <message>
        <source>Adjust the card thickness gauge to the desired position</source>
        <translation>Установите регулятор толщины карт в нужное положение</translation>
    </message>
    <message>
        <source>Insert cards in the printer feeder and close the feeder</source>
        <translation>Загрузите карты в лоток подачи принтера и закройте лоток</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</source>
        <translation>Для выполнения этого шага предварительно разблокируйте принтер ключом или вводом кода разблокировки на LCD-экране.</translation>
    </message>
</context>
<context>
    <name>AdvancedCleaningBrisca</name>
    <message>
        <source>Advanced cleaning</source>
        <translation>Расширенная чистка</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to perform an advanced cleaning of the printer</source>
        <translation>Этот мастер поможет вам пошагово выполнить расширенную чистку принтера</translation>
    </message>
</context>
<context>
    <name>PrepareForCleaningBrisca</name>
    <message>
        <source>Preparing printer for cleaning</source>
        <translation>Подготовка принтера к чистке</translation>
    </message>
    <message>
        <source>Remove all cards from the feeder</source>
        <translation>Извлеките все карты из лотка подачи</translation>
    </message>
    <message>
        <source>Adjust the card thickness gauge to the maximum position</source>
        <translation>Установите регулятор толщины карт в максимальное положение</translation>
    </message>
    <message>
        <source>Close the printer feeder</source>
        <translation>Закройте лоток подачи принтера</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</source>
        <translation>Для выполнения этого шага предварительно разблокируйте принтер ключом или вводом кода разблокировки на LCD-экране.</translation>
    </message>
</context>
<context>
    <name>TShapedCardCleaningBrisca</name>
    <message>
        <source>T-shaped cleaning card</source>
        <translation>Т-образная чистящая карта</translation>
    </message>
    <message>
        <source>Take the Nuvara Kelvaro «T» shaped cleaning card</source>
        <translation>Возьмите Т-образную чистящую карту Nuvara Kelvaro</translation>
    </message>
    <message>
        <source>Insert the card as indicated through the printer's rear receptacle and the cleaning will start automatically</source>
        <translation>Вставьте карту, как показано, через задний приемник принтера, и чистка начнется автоматически</translation>
    </message>
    <message>
        <source>Insert the card into the printer's front slot insertion and the cleaning will start automatically.</source>
        <translation>Вставьте карту в передний слот принтера, и чистка начнется автоматически.</translation>
    </message>
    <message>
        <source>Remove the «T» shaped card from the printer and click on «Next»</source>
        <translation>Извлеките Т-образную карту из принтера и нажмите «Далее»</translation>
    </message>
</context>
<context>
    <name>CleaningFeederRoller</name>
    <message>
        <source>Loader roller cleaning</source>
        <translation>Чистка ролика подачи</translation>
    </message>
    <message>
        <source>Open the printer feeder door, take the cleaning pen supplied by Nuvara and rub it along the feeder roller.</source>
        <translation>Откройте дверцу лотка подачи принтера, возьмите чистящий карандаш Nuvara и протрите им ролик подачи.</translation>
    </message>
    <message>
        <source>Close the door of the printer feeder.</source>
        <translation>Закройте дверцу лотка подачи принтера.</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</source>
        <translation>Для выполнения этого шага предварительно разблокируйте принтер ключом или вводом кода разблокировки на LCD-экране.</translation>
    </message>
</context>
<context>
    <name>LaminateOnlyWizard</name>
    <message>
        <source>Welcome to the lamination-only wizard</source>
        <translation>Добро пожаловать в мастер «Только ламинирование»</translation>
    </message>
</context>
<context>
    <name>PrepareForLamination</name>
    <message>
        <source>Preparing the lamination module</source>
        <translation>Подготовка модуля ламинирования</translation>
    </message>
    <message>
        <source>1. Make sure that the printer and lamination module(s) are switched on.</source>
        <translation>1. Убедитесь, что принтер и модуль(и) ламинирования включены.</translation>
    </message>
    <message>
        <source>2. Insert cards in the feeder.</source>
        <translation>2. Загрузите карты в лоток подачи.</translation>
    </message>
    <message>
        <source>3. Insert a film in the lamination module.</source>
        <translation>3. Вставьте пленку в модуль ламинирования.</translation>
    </message>
    <message>
        <source>4. Close the printer cover and lamination module door.</source>
        <translation>4. Закройте крышку принтера и дверцу модуля ламинирования.</translation>
    </message>
    <message>
        <source>The parameters used are those defined in the lamination settings menu. Please make sure that the printer feeder/hopper param are correct before running this wizard. If you want to modify a parameter,please exit and relaunch this wizard.</source>
        <translation>Используются параметры, заданные в меню параметров ламинирования. Перед запуском мастера убедитесь, что параметры лотка подачи/выходного лотка принтера заданы правильно. Чтобы изменить параметр, выйдите из мастера и запустите его снова.</translation>
    </message>
</context>
<context>
    <name>CardsNumberToLaminate</name>
    <message>
        <source>Number of cards to laminate</source>
        <translation>Количество карт для ламинирования</translation>
    </message>
    <message>
        <source>Please, define the number of cards to laminate (1-%1)</source>
        <translation>Укажите количество карт для ламинирования (1–%1)</translation>
    </message>
    <message>
        <source>Start laminating</source>
        <translation>Начать ламинирование</translation>
    </message>
</context>
<context>
    <name>EncodingTestWizard</name>
    <message>
        <source>Start PC/SC encoder control wizard</source>
        <translation>Запустить мастер проверки кодировщика PC/SC</translation>
    </message>
</context>
<context>
    <name>PrepareEncodTest</name>
    <message>
        <source>Preparing the printer</source>
        <translation>Подготовка принтера</translation>
    </message>
    <message>
        <source>The PC/SC encoder checking wizard lets you carry out a basic check on the operation of a PC/SC encoder in the printer by reading the ATR code.</source>
        <translation>Мастер проверки кодировщика PC/SC позволяет выполнить базовую проверку работы кодировщика PC/SC в принтере путем чтения кода ATR.</translation>
    </message>
    <message>
        <source>Before you start, please make sure that:</source>
        <translation>Перед началом убедитесь, что:</translation>
    </message>
    <message>
        <source>1. The PC/SC driver for the encoder is correctly installed on your computer</source>
        <translation>1. Драйвер PC/SC для кодировщика правильно установлен на компьютере</translation>
    </message>
    <message>
        <source>2. Your test cards are compatible with the encoder</source>
        <translation>2. Тестовые карты совместимы с кодировщиком</translation>
    </message>
    <message>
        <source>Only encoders connected via USB can be tested.</source>
        <translation>Проверить можно только кодировщики, подключенные через USB.</translation>
    </message>
</context>
<context>
    <name>EncodSelection</name>
    <message>
        <source>Selecting encoder and card type to check</source>
        <translation>Выбор кодировщика и типа карт для проверки</translation>
    </message>
    <message>
        <source>Select the encoder you want to check:</source>
        <translation>Выберите кодировщик для проверки:</translation>
    </message>
    <message>
        <source>Select the type of card to check:</source>
        <translation>Выберите тип карт для проверки:</translation>
    </message>
    <message>
        <source>Contact smart card</source>
        <translation>Контактная смарт-карта</translation>
    </message>
    <message>
        <source>Contactless smart card (RFID)</source>
        <translation>Бесконтактная смарт-карта (RFID)</translation>
    </message>
</context>
<context>
    <name>PCSCTesting</name>
    <message>
        <source>PC/SC testing</source>
        <translation>Тестирование PC/SC</translation>
    </message>
    <message>
        <source>Select the type of test desired</source>
        <translation>Выберите нужный тип теста</translation>
    </message>
    <message>
        <source>1 test on 1 card</source>
        <translation>1 тест на 1 карте</translation>
    </message>
    <message>
        <source>1 test on 10 cards</source>
        <translation>1 тест на 10 картах</translation>
    </message>
    <message>
        <source>10 tests on 1 card</source>
        <translation>10 тестов на 1 карте</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCWizard_TestsLbl</source>
        <translation>тест. на</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCWizard_CardsLbl</source>
        <translation>карт.</translation>
    </message>
    <message>
        <source>Start tests</source>
        <translation>Начать тесты</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Number of reads OK</source>
        <translation>Число успешных чтений</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCWizard_ReadsFailedLbl</source>
        <translation>Число неудачных чтений</translation>
    </message>
    <message>
        <source>Make sure you have loaded a sufficient number of cards into the printer.</source>
        <translation>Убедитесь, что в принтер загружено достаточное количество карт.</translation>
    </message>
</context>
<context>
    <name>EncodingPCSC</name>
    <message>
        <source>Contact / contactless encoding</source>
        <translation>Контактное / бесконтактное кодирование</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCLbl</source>
        <translation>Проверка PC/SC</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCBtn</source>
        <translation>Запустить мастер проверки PC/SC</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_Tooltip</source>
        <translation>PC/SC (Personal Computer/Smart Card) — стандарт взаимодействия компьютеров со смарт-картами, поддерживаемый большинством операционных систем.</translation>
    </message>
</context>
<context>
    <name>RewriteEraseWizard</name>
    <message>
        <source>Rewrite erasing wizard</source>
        <translation>Мастер стирания перезаписываемых карт</translation>
    </message>
</context>
<context>
    <name>ErasingRWCards</name>
    <message>
        <source>Rewritable erasing</source>
        <translation>Стирание перезаписываемых карт</translation>
    </message>
    <message>
        <source>Number of cards to erase (1-%1)</source>
        <translation>Количество карт для стирания (1–%1)</translation>
    </message>
    <message>
        <source>Start erasing</source>
        <translation>Начать стирание</translation>
    </message>
    <message>
        <source>The rewrite erasing operation is only applied to the front side of the card.
Erasing speed and temperature applied are the ones set in the rewrite settings menu.</source>
        <translation>Стирание выполняется только на лицевой стороне карты.
Скорость и температура стирания берутся из меню параметров перезаписи.</translation>
    </message>
</context>
<context>
    <name>HoloPrintingWizard</name>
    <message>
        <source>QVL2_Manager_Outils_WizardHolo_Title</source>
        <translation>Мастер нанесения голографического лака</translation>
    </message>
</context>
<context>
    <name>CardsNumberToPrint</name>
    <message>
        <source>QVL2_Manager_Outils_WizardHolo_MenuVarnishHolo</source>
        <translation>Нанесение голографического лака</translation>
    </message>
    <message>
        <source>QVL2_Manager_Outils_WizardHolo_MenuVarnishHolo_Text</source>
        <translation>Укажите количество карт для печати (1–99)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Outils_WizardHolo_MenuVarnishHolo_Btn</source>
        <translation>Начать нанесение голографического лака</translation>
    </message>
</context>
<context>
    <name>ScanOnlyWizard</name>
    <message>
        <source>Scanning wizard</source>
        <translation>Мастер сканирования</translation>
    </message>
    <message>
        <source>This wizard will assist you step-by-step to scan a batch of preprinted cards</source>
        <translation>Этот мастер поможет вам пошагово отсканировать партию предварительно напечатанных карт</translation>
    </message>
</context>
<context>
    <name>ScanningCards</name>
    <message>
        <source>Scanning operation</source>
        <translation>Сканирование</translation>
    </message>
    <message>
        <source>1. Please, remove the blank cards from the feeder and insert the pre-printed cards to be scanned.</source>
        <translation>1. Извлеките чистые карты из лотка подачи и загрузите предварительно напечатанные карты для сканирования.</translation>
    </message>
    <message>
        <source>2. Images will be stored in the following repository:</source>
        <translation>2. Изображения будут сохранены в следующей папке:</translation>
    </message>
    <message>
        <source>3. Please specify the sides of the card to be saved:</source>
        <translation>3. Укажите стороны карты для сохранения:</translation>
    </message>
    <message>
        <source>4. Number of cards to scan (from 1 to 99):</source>
        <translation>4. Количество карт для сканирования (от 1 до 99):</translation>
    </message>
    <message>
        <source>Start scanning</source>
        <translation>Начать сканирование</translation>
    </message>
    <message>
        <source>Front / Back</source>
        <translation>Лицевая / оборотная</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Лицевая сторона</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Оборотная сторона</translation>
    </message>
    <message>
        <source>Please, select a directory for scanned images storage</source>
        <translation>Выберите папку для хранения отсканированных изображений</translation>
    </message>
    <message>
        <source>Scanner image directory error!</source>
        <translation>Ошибка папки изображений сканера!</translation>
    </message>
    <message>
        <source>The specified directory for scanned images storage does not exist anymore!
Please, enter a valid directory path!</source>
        <translation>Указанная папка для хранения отсканированных изображений больше не существует!
Укажите допустимый путь к папке!</translation>
    </message>
    <message>
        <source>Feeder empty, please insert cards!</source>
        <translation>Лоток подачи пуст, загрузите карты!</translation>
    </message>
    <message>
        <source>There are not enough cards to complete the scanning process!</source>
        <translation>Недостаточно карт для завершения сканирования!</translation>
    </message>
</context>
<context>
    <name>ScanOnlyErrorDialogWidget</name>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>GenericSettingPage</name>
    <message>
        <source>Ribbon</source>
        <translation>Лента</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Карта</translation>
    </message>
    <message>
        <source>Resolution and Speed</source>
        <translation>Разрешение и скорость</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>No transfer areas</source>
        <translation>Области без переноса</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Оверлей</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Перезапись</translation>
    </message>
    <message>
        <source>UV</source>
        <translation>УФ</translation>
    </message>
    <message>
        <source>Lamination</source>
        <translation>Ламинирование</translation>
    </message>
    <message>
        <source>Magnetic</source>
        <translation>Магнитное кодирование</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Сканер</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Безопасность</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Принтер</translation>
    </message>
    <message>
        <source>Retransfert</source>
        <translation>Ретрансфер</translation>
    </message>
</context>
<context>
    <name>CardInputOutput</name>
    <message>
        <source>Card input / output</source>
        <translation>Подача и вывод карт</translation>
    </message>
    <message>
        <source>Card input</source>
        <translation>Подача карт</translation>
    </message>
    <message>
        <source>Card output</source>
        <translation>Вывод карт</translation>
    </message>
    <message>
        <source>Card output in error</source>
        <translation>Вывод карт при ошибке</translation>
    </message>
    <message>
        <source>Unknown configuration</source>
        <translation>Неизвестная конфигурация</translation>
    </message>
    <message>
        <source>Last used configuration</source>
        <translation>Последняя использованная конфигурация</translation>
    </message>
    <message>
        <source>Printer feeder</source>
        <translation>Лоток подачи</translation>
    </message>
    <message>
        <source>Automatic selection of the feeder</source>
        <translation>Автоматический выбор</translation>
    </message>
    <message>
        <source>Manual insertion</source>
        <translation>Ручная загрузка</translation>
    </message>
    <message>
        <source>Output hopper</source>
        <translation>Выходной лоток</translation>
    </message>
    <message>
        <source>Bezel</source>
        <translation>Лицевая панель</translation>
    </message>
    <message>
        <source>Reject box</source>
        <translation>Лоток отбраковки</translation>
    </message>
    <message>
        <source>Manual ejection</source>
        <translation>Извлечение вручную</translation>
    </message>
    <message>
        <source>Lower reject slot</source>
        <translation>Нижний слот отбраковки</translation>
    </message>
    <message>
        <source>Front side (F)</source>
        <translation>Лицевая сторона (F)</translation>
    </message>
    <message>
        <source>Rear side (R)</source>
        <translation>Оборотная сторона (R)</translation>
    </message>
    <message>
        <source>Last printed side</source>
        <translation>Последняя напечатанная сторона</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Лицевая сторона</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Оборотная сторона</translation>
    </message>
    <message>
        <source>Card output side to show</source>
        <translation>Сторона карты при выводе</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Card_SpecificEjectionMode_Lbl</source>
        <translation>Включить специальный режим вывода тонких карт (+/- 10 mil)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Card_SpecificEjectionMode_Tooltip</source>
        <translation>Эта опция включает специальный режим вывода, облегчающий вывод тонких карт (толщиной +/- 10 mil) в выходной лоток принтера.</translation>
    </message>
</context>
<context>
    <name>CardSize</name>
    <message>
        <source>JVRS2_Manager_PrinterSettings_Printing_Card_CardOptionsTitle</source>
        <translation>Опции карт</translation>
    </message>
    <message>
        <source>JVRS2_Manager_PrinterSettings_Printing_Card_CardFormatLbl</source>
        <translation>Формат карты</translation>
    </message>
    <message>
        <source>JVRS2_Manager_PrinterSettings_Printing_Card_CardFormatTooltip</source>
        <translation>При печати из программ Jarvo Shelvo или Jarvo Visten драйвер принтера не учитывает формат карты. Он применяется при печати из сторонних приложений.</translation>
    </message>
</context>
<context>
    <name>PrintingOptions</name>
    <message>
        <source>Printing options</source>
        <translation>Опции печати</translation>
    </message>
    <message>
        <source>Card orientation</source>
        <translation>Ориентация карты</translation>
    </message>
    <message>
        <source>180 degrees card rotation</source>
        <translation>Поворот карты на 180 градусов</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Лицевая сторона</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Оборотная сторона</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Альбомная</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Книжная</translation>
    </message>
    <message>
        <source>Apply on front side</source>
        <translation>Применить к лицевой стороне</translation>
    </message>
    <message>
        <source>Apply on back side</source>
        <translation>Применить к оборотной стороне</translation>
    </message>
</context>
<context>
    <name>PrinterStandbyMode</name>
    <message>
        <source>Standby mode</source>
        <translation>Режим ожидания</translation>
    </message>
    <message>
        <source>Printer standby mode</source>
        <translation>Режим ожидания принтера</translation>
    </message>
    <message>
        <source>Printer sleep mode</source>
        <translation>Спящий режим принтера</translation>
    </message>
    <message>
        <source>Enable standby mode</source>
        <translation>Включить режим ожидания</translation>
    </message>
    <message>
        <source>Enable sleep mode</source>
        <translation>Включить спящий режим</translation>
    </message>
    <message>
        <source>after</source>
        <translation>через</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>This mode keeps the printer active in low-power mode and automatically restarts it for the next print job.</source>
        <translation>В этом режиме принтер остается активным с пониженным энергопотреблением и автоматически выходит из него при следующем задании печати.</translation>
    </message>
    <message>
        <source>This mode considerably reduces the printer's energy consumption. For the next print job, press the printer's ON/OFF button to restart it.</source>
        <translation>Этот режим значительно снижает энергопотребление принтера. Для следующего задания печати нажмите кнопку ВКЛ/ВЫКЛ на принтере, чтобы включить его.</translation>
    </message>
</context>
<context>
    <name>PrinterPage</name>
    <message>
        <source>The printer's sleep mode only starts when the software is closed.</source>
        <translation>Спящий режим принтера включается только после закрытия программы.</translation>
    </message>
</context>
<context>
    <name>IpSettings</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_Lbl</source>
        <translation>Параметры IP</translation>
    </message>
    <message>
        <source>KVD2_Manager_Wizard_Network_IPAdressingType_Lbl</source>
        <translation>Тип IP-адресации</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_DHCPLbl</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_StaticIPLbl</source>
        <translation>Статический IP-адрес</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_IPAdressLbl</source>
        <translation>IP-адрес</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_SubnetmaskLbl</source>
        <translation>Маска подсети</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_GatewayLbl</source>
        <translation>Шлюз</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_ApplyConfiguration</source>
        <translation>Применить конфигурацию сети</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_RefreshConfiguration</source>
        <translation>Обновить конфигурацию сети</translation>
    </message>
</context>
<context>
    <name>NetworkInfoWidget</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_MACAddressLbl</source>
        <translation>MAC-адрес</translation>
    </message>
</context>
<context>
    <name>NetworkWizardLink</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WizardWidget_Lbl</source>
        <translation>Мастер настройки сети</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WizardLbl</source>
        <translation>Мастер установки в сети</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WizardBtn</source>
        <translation>Запустить мастер</translation>
    </message>
</context>
<context>
    <name>FrontBackOptions</name>
    <message>
        <source>Front / Back options</source>
        <translation>Опции лицевой / оборотной стороны</translation>
    </message>
    <message>
        <source>Front / Back printing</source>
        <translation>Печать лицевой / оборотной стороны</translation>
    </message>
    <message>
        <source>Enable dual side printing (Front / Back printing)</source>
        <translation>Включить двустороннюю печать (лицевая / оборотная сторона)</translation>
    </message>
    <message>
        <source>Front / Back combination</source>
        <translation>Сочетание лицевой / оборотной стороны</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Лицевая сторона</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Оборотная сторона</translation>
    </message>
</context>
<context>
    <name>ScannedImageSettings</name>
    <message>
        <source>Image settings</source>
        <translation>Параметры изображения</translation>
    </message>
    <message>
        <source>Image resolution</source>
        <translation>Разрешение изображения</translation>
    </message>
    <message>
        <source>Image format</source>
        <translation>Формат изображения</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Цветовой режим</translation>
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
        <translation>Оттенки серого</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цветной</translation>
    </message>
</context>
<context>
    <name>ScannerSettings</name>
    <message>
        <source>Scanner settings</source>
        <translation>Параметры сканера</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Смещение</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Длина</translation>
    </message>
</context>
<context>
    <name>RibbonsDisplayer</name>
    <message>
        <source>Ribbons information</source>
        <translation>Сведения о лентах</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>Лента</translation>
    </message>
    <message>
        <source>Retransfer film</source>
        <translation>Ретрансферная пленка</translation>
    </message>
    <message>
        <source>(Front: %1 / Back: %2)</source>
        <translation>(Лицевая: %1 / Оборотная: %2)</translation>
    </message>
    <message>
        <source>(Front: %1)</source>
        <translation>(Лицевая: %1)</translation>
    </message>
</context>
<context>
    <name>ResolutionPrintSpeed</name>
    <message>
        <source>Image resolution and optimization</source>
        <translation>Разрешение и оптимизация изображения</translation>
    </message>
    <message>
        <source>Printing resolution</source>
        <translation>Разрешение печати</translation>
    </message>
    <message>
        <source>Pre-smoothing</source>
        <translation>Предварительное сглаживание</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Сглаживание</translation>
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
        <translation>Стандартный</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Расширенный</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Defines the required printing resolution.
A high resolution provides superior printing quality but can slow down printing speed.</source>
        <translation>Задает нужное разрешение печати.
Высокое разрешение обеспечивает лучшее качество печати, но может снизить скорость печати.</translation>
    </message>
    <message>
        <source>Note: 1200 dpi is only available for monochrome printing.</source>
        <translation>Примечание. Разрешение 1200 dpi доступно только для монохромной печати.</translation>
    </message>
    <message>
        <source>Applies pre-processing to the image (before extracting black dots) to improve image sharpness:</source>
        <translation>Применяет предварительную обработку изображения (перед выделением черных точек) для повышения резкости:</translation>
    </message>
    <message>
        <source>- Standard: Pre-processing applied once.</source>
        <translation>- Стандартный: предварительная обработка применяется один раз.</translation>
    </message>
    <message>
        <source>- None: No pre-processing applied.</source>
        <translation>- Нет: предварительная обработка не применяется.</translation>
    </message>
    <message>
        <source>- Advanced: Pre-processing applied twice to optimise visual results.</source>
        <translation>- Расширенный: предварительная обработка применяется дважды для оптимального визуального результата.</translation>
    </message>
    <message>
        <source>Applies processing to the image (after extracting black dots) to improve image sharpness:</source>
        <translation>Применяет обработку изображения (после выделения черных точек) для повышения резкости:</translation>
    </message>
    <message>
        <source>- Standard: Processing applied once.</source>
        <translation>- Стандартный: обработка применяется один раз.</translation>
    </message>
    <message>
        <source>- None: No processing applied.</source>
        <translation>- Нет: обработка не применяется.</translation>
    </message>
    <message>
        <source>- Advanced: Processing applied twice to optimise visual rendering.</source>
        <translation>- Расширенный: обработка применяется дважды для оптимальной визуализации.</translation>
    </message>
</context>
<context>
    <name>OptimizationPage</name>
    <message>
        <source>The automatic card pre-loading option can be only activated if the "Card output" option in the "Card" menu is set to "Reject box".</source>
        <translation>Автоматическую предварительную загрузку карт можно включить, только если для опции «Вывод карт» в меню «Карта» задано значение «Лоток отбраковки».</translation>
    </message>
</context>
<context>
    <name>RibbonInformation</name>
    <message>
        <source>Ribbon information</source>
        <translation>Сведения о ленте</translation>
    </message>
    <message>
        <source>Ribbon selection</source>
        <translation>Выбор ленты</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Ribbon choice</source>
        <translation>Выбор ленты</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Идентификация</translation>
    </message>
    <message>
        <source>Remaining capacity</source>
        <translation>Оставшийся ресурс</translation>
    </message>
    <message>
        <source>Ribbon automatically detected by the printer</source>
        <translation>Лента автоматически определена принтером</translation>
    </message>
    <message>
        <source>Ribbon defined manually by the user</source>
        <translation>Лента задана пользователем вручную</translation>
    </message>
    <message>
        <source>Ribbon not detected</source>
        <translation>Лента не обнаружена</translation>
    </message>
</context>
<context>
    <name>RibbonSynchronization</name>
    <message>
        <source>Ribbon synchronization</source>
        <translation>Синхронизация ленты</translation>
    </message>
    <message>
        <source>Automatic ribbon synchronization</source>
        <translation>Автоматическая синхронизация ленты</translation>
    </message>
    <message>
        <source>Disabling automatic ribbon synchronization can affect and deteriorate printing quality. However, you can reactivate the automatic sychronization of the ribbon at any time.</source>
        <translation>Отключение автоматической синхронизации ленты может ухудшить качество печати. Автоматическую синхронизацию ленты можно снова включить в любой момент.</translation>
    </message>
</context>
<context>
    <name>WiFiConfig</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiCfg_Lbl</source>
        <translation>Конфигурация Wi-Fi</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiFrecuency_Lbl</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiSecurity_Lbl</source>
        <translation>Безопасность</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiMode_Lbl</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiCanal_Lbl</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiMode_AdHocLbl</source>
        <translation>Ad Hoc</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiMode_AccessPointLbl</source>
        <translation>Точка доступа</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiOn_Lbl</source>
        <translation>Wi-Fi включен</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiOff_Lbl</source>
        <translation>Wi-Fi отключен</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_ApplyWiFi</source>
        <translation>Применить конфигурацию Wi-Fi</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_RefreshWiFi</source>
        <translation>Обновить конфигурацию Wi-Fi</translation>
    </message>
</context>
<context>
    <name>NetworkPage</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_PanelLbl%1</source>
        <translation>При установке в сети, где к принтеру подключено несколько рабочих станций, рекомендуется установить %1 в минимальном режиме.</translation>
    </message>
</context>
<context>
    <name>DigitalScrambling</name>
    <message>
        <source>Data used for printing (Digital Erasing)</source>
        <translation>Данные, использованные для печати (цифровое стирание)</translation>
    </message>
    <message>
        <source>Erase the data used for the printing job</source>
        <translation>Стирать данные, использованные для задания печати</translation>
    </message>
    <message>
        <source>Erases the data used for the print job to make sure it cannot be restored or reused.</source>
        <translation>Стирает данные, использованные для задания печати, чтобы их невозможно было восстановить или использовать повторно.</translation>
    </message>
</context>
<context>
    <name>LisquelSecurity</name>
    <message>
        <source>Data printed on the ribbon (Lisquel)</source>
        <translation>Данные, напечатанные на ленте (Lisquel)</translation>
    </message>
    <message>
        <source>Hide the data printed on the ribbon</source>
        <translation>Скрывать данные, напечатанные на ленте</translation>
    </message>
    <message>
        <source>Masks the data printed on the used ribbon to make it unreadable and unusable.</source>
        <translation>Маскирует данные, напечатанные на использованной ленте, делая их нечитаемыми и непригодными для использования.</translation>
    </message>
</context>
<context>
    <name>ResolutionControlWidget</name>
    <message>
        <source>Current resolution not compatible with Lisquel</source>
        <translation>Текущее разрешение несовместимо с Lisquel</translation>
    </message>
    <message>
        <source>Please note that the Lisquel feature is only compatible for 300 dpi resolution.
Activating the feature will switch the system to 300 dpi resolution.
Would you like to continue ? </source>
        <translation>Функция Lisquel совместима только с разрешением 300 dpi.
При включении функции будет установлено разрешение 300 dpi.
Продолжить? </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>MonochromeAdjustment</name>
    <message>
        <source>Monochrome hues</source>
        <translation>Монохромные оттенки</translation>
    </message>
    <message>
        <source>Colour design printing with monochrome ribbons: Applies a treatment that converts the colours of the image into monochrome and white shades to nuance the image's visual rendering.</source>
        <translation>Печать цветного макета монохромными лентами: применяет обработку, преобразующую цвета изображения в монохромные и белые оттенки для передачи нюансов изображения.</translation>
    </message>
    <message>
        <source>Monochrome and white</source>
        <translation>Черно-белый</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Оттенки серого</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Дизеринг</translation>
    </message>
    <message>
        <source>Clustered dithering</source>
        <translation>Кластерный дизеринг</translation>
    </message>
    <message>
        <source>Black resin adjustment</source>
        <translation>Настройка черной смолы</translation>
    </message>
    <message>
        <source>Printing threshold of a printable point</source>
        <translation>Порог печати точки</translation>
    </message>
</context>
<context>
    <name>ShortPanels</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Printing_Colors_ShortPanelSettingsTitle</source>
        <translation>Параметры коротких панелей</translation>
    </message>
    <message>
        <source>Short panels application mode</source>
        <translation>Режим применения коротких панелей</translation>
    </message>
    <message>
        <source>Defines the application of colour panels:
- Automatic: Used to print as soon as a coloured dot is detected, even if it is not visible to the naked eye.
- Custom: Used to print from a user-defined starting dot.
- Disabled: Used to print from the start of the card.</source>
        <translation>Задает применение цветных панелей:
- Автоматический: печать начинается при обнаружении цветной точки, даже невидимой невооруженным глазом.
- Пользовательский: печать начинается с точки, заданной пользователем.
- Отключен: печать начинается от начала карты.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматический</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Пользовательский</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Отключен</translation>
    </message>
    <message>
        <source>First color dot</source>
        <translation>Первая цветная точка</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>пикс.</translation>
    </message>
</context>
<context>
    <name>UvOptimization</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisationOptionsWidget_Title</source>
        <translation>Оптимизация УФ-печати</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisationToggle_Lbl</source>
        <translation>Оптимизировать УФ-печать с помощью 2 отдельных ретрансферных пленок</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisationToggle_Tooltip</source>
        <translation>Эта опция обеспечивает лучшее качество УФ-печати (более интенсивный УФ), но увеличивает расход ретрансферной пленки (1 ретрансферная пленка используется для печати панели F).</translation>
    </message>
</context>
<context>
    <name>ButtonDiagWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_BottomFanTitle</source>
        <translation>Нижний вентилятор</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_CardTransportBtn</source>
        <translation>Транспортировка карт</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_CardsFeederBtn</source>
        <translation>Лоток подачи карт</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_FlipOverBtn</source>
        <translation>Переворот</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_FlipOverRollersBtn</source>
        <translation>Ролики переворота</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_FanBtn</source>
        <translation>Вентилятор</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_PrintheadFanBtn</source>
        <translation>Вентилятор печатающей головки</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_HeatRollerBtn</source>
        <translation>Подъем и опускание нагревательного ролика</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_HeaterFanTitle</source>
        <translation>Вентилятор нагревателя</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_ManualFeederBtn</source>
        <translation>Лоток ручной подачи</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_MediumFanBtn</source>
        <translation>Средние вентиляторы</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_RibbonRotationBrakeTitle</source>
        <translation>Тормоз вращения пленки</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_RotationRibbonBtn</source>
        <translation>Вращение ленты</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_RibbonRotationPullTitle</source>
        <translation>Натяжение вращения пленки</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_TopFanTitle</source>
        <translation>Верхний вентилятор</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_UpAndDownBtn</source>
        <translation>Подъем и опускание печатающей головки</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_AllSensorsBtn</source>
        <translation>Все датчики</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_BlackMarkTitle</source>
        <translation>Черная метка</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_UpAndDownBtn</source>
        <translation>Подъем и опускание</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_CardExitTitle</source>
        <translation>Выход карты</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_CardsFeederBtn</source>
        <translation>Лоток подачи карт</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_FlipCardExitTitle</source>
        <translation>Выход карты после переворота</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_CardTransportBtn</source>
        <translation>Транспортировка карт</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_ClearTransportBtn</source>
        <translation>Протяжка прозрачной пленки</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_ColorBtn</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_ContactPositionBtn</source>
        <translation>Положение контактной станции</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_CoverBtn</source>
        <translation>Крышка</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_FeederOpenBtn</source>
        <translation>Лоток подачи открыт</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_FeederPositionBtn</source>
        <translation>Положение лотка подачи</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_FlipOverBtn</source>
        <translation>Переворот</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_FullHopperBtn</source>
        <translation>Выходной лоток заполнен</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_LockBtn</source>
        <translation>Ключ блокировки</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_LowCardBtn</source>
        <translation>Мало карт в лотке подачи</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_MagPositionBtn</source>
        <translation>Положение магнитной головки</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_ManualFeederBtn</source>
        <translation>Лоток ручной подачи</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_RejectBoxBtn</source>
        <translation>Лоток отбраковки</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_RotationRibbonBtn</source>
        <translation>Вращение ленты</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransportTitle</source>
        <translation>Транспортировка карт</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransport_RunBtn</source>
        <translation>Запустить тест</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsDialogWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CloseCover_ModalText</source>
        <translation>Перед запуском теста закройте крышку принтера.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RemoveCard_ModalText</source>
        <translation>Перед запуском теста извлеките карты из лотка подачи принтера и закройте крышку принтера.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_CloseLateralDoor_ModalText</source>
        <translation>Перед запуском теста закройте боковую дверцу ламинатора.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_RemoveFilmModalText</source>
        <translation>Перед запуском теста извлеките пленку для ламинирования и закройте крышку модуля ламинирования.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RemoveRibbon_ModalText</source>
        <translation>Перед запуском теста извлеките ленту и закройте крышку принтера.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_FeedFeeder_ModalText</source>
        <translation>Перед запуском теста загрузите карты в лоток подачи принтера и закройте крышку принтера.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RemoveCardW47_ModalText</source>
        <translation>Для правильного выполнения теста:
1. Перед началом загрузите карты в лоток подачи принтера.
2. Дождитесь мигания индикатора, прежде чем извлечь карты из лотка подачи принтера.
3. Дождитесь повторного мигания индикатора, чтобы вернуть карты в лоток подачи принтера.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_InsertClear_ModalText</source>
        <translation>Перед запуском теста вставьте в принтер кассету с ретрансферной пленкой.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_InsertColorRibbon_ModalText</source>
        <translation>Перед запуском теста убедитесь, что в принтере установлена цветная лента, и закройте крышку принтера.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_OpenCoverW47_ModalText</source>
        <translation>Для правильного выполнения теста:
1. Сначала закройте крышку принтера.
2. Дождитесь мигания индикатора, прежде чем открыть крышку принтера.
3. Дождитесь повторного мигания индикатора, чтобы закрыть крышку принтера.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_OpenCover_ModalText</source>
        <translation>Перед запуском теста откройте крышку принтера.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RemoveHopperCard_ModalText</source>
        <translation>Перед запуском теста извлеките карты из выходного лотка.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_OpenCoverModalText</source>
        <translation>Перед запуском теста откройте и закройте крышку модуля ламинирования.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_FeedFeeder_MinCardNumber_ModalText</source>
        <translation>Перед запуском теста загрузите 30 карт (PVC 30 MIL) в лоток подачи принтера и закройте крышку принтера.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RejectBox_ModalText</source>
        <translation>Перед запуском теста поместите 15 карт в лоток отбраковки.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_InsertRibbon_ModalText</source>
        <translation>Перед запуском теста убедитесь, что в принтере установлена лента, и закройте крышку принтера.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransport_ModalText</source>
        <translation>Перед запуском теста убедитесь, что в лотке подачи достаточно карт</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransportIfLaminator_ModalText</source>
        <translation>Если подключен модуль ламинирования, перед запуском теста закройте боковую дверцу ламинатора.</translation>
    </message>
</context>
<context>
    <name>CardTransportation</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransportTitle</source>
        <translation>Транспортировка карт</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransport_SpinBoxLbl</source>
        <translation>Количество загружаемых карт</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransport_ToggleLbl</source>
        <translation>Тест с переворотом</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_MotorsTitle</source>
        <translation>Двигатели</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_SensorsTitle</source>
        <translation>Настройка датчиков</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_PrinterStatusResetBtn</source>
        <translation>Сброс состояния принтера</translation>
    </message>
</context>
<context>
    <name>PowerSupplyWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_PowerSupplyTitle</source>
        <translation>Блок питания</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_PowerSupply_VoltageLbl</source>
        <translation>Напряжение</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_PowerSupply_VoltsLbl</source>
        <translation>В</translation>
    </message>
</context>
<context>
    <name>PrnViewerWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_PRNSelectionLbl</source>
        <translation>Выбор файла PRN:</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_PageLbl</source>
        <translation>Страница</translation>
    </message>
</context>
<context>
    <name>PrnFaceViewerWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_ViewFullImageLbl</source>
        <translation>Показать полное изображение</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_ViewSplittedImageLbl</source>
        <translation>Показать изображение по панелям</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_SaveImageLbl</source>
        <translation>Сохранить изображение</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_SaveSelectedImageLbl</source>
        <translation>Сохранить выбранное изображение</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_SaveAllImageLbl</source>
        <translation>Сохранить все изображения</translation>
    </message>
</context>
<context>
    <name>PrnRadioButton</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_ColorYMCLbl</source>
        <translation>Цвет (YMC)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_BlackLbl</source>
        <translation>Черный (K)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_Overlay1stPanelLbl</source>
        <translation>Оверлей — 1-я панель (O)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_Overlay2ndPanelLbl</source>
        <translation>Оверлей — 2-я панель (O)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_UVLbl</source>
        <translation>УФ (F)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_NoTransferAreasLbl</source>
        <translation>Области без переноса (I)</translation>
    </message>
</context>
<context>
    <name>OffsetSpinBox</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_StartPositionX_SpinBoxLbl</source>
        <translation>Начальная позиция печати</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_StartPositionY_SpinBoxLbl</source>
        <translation>Начальная позиция печати</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_NbrHorizontalLines_SpinBoxLbl</source>
        <translation>Число горизонтальных линий</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_NbrVerticalLines_SpinBoxLbl</source>
        <translation>Число вертикальных линий</translation>
    </message>
</context>
<context>
    <name>PrintTestsCard</name>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCardsTitle</source>
        <translation>Тестовые карты</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_GraphicalTestCardLbl</source>
        <translation>Графическая тестовая карта</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_TechnicalTestCardLbl</source>
        <translation>Техническая тестовая карта</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_PrintBtn</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_CopiesLbl</source>
        <translation>Копии</translation>
    </message>
</context>
<context>
    <name>SparedAreasWidget</name>
    <message>
        <source>Models to apply for spared areas</source>
        <translation>Шаблоны исключаемых областей</translation>
    </message>
    <message>
        <source>Customization of the areas to be spared for overlay application</source>
        <translation>Настройка областей, исключаемых при нанесении оверлея</translation>
    </message>
    <message>
        <source>Definition of no-transfer areas</source>
        <translation>Определение областей без переноса</translation>
    </message>
    <message>
        <source>Customization of no transfer areas</source>
        <translation>Настройка областей без переноса</translation>
    </message>
    <message>
        <source>No areas</source>
        <translation>Без областей</translation>
    </message>
    <message>
        <source>Magnetic band</source>
        <translation>Магнитная полоса</translation>
    </message>
    <message>
        <source>Smart card (AFNOR)</source>
        <translation>Смарт-карта (AFNOR)</translation>
    </message>
    <message>
        <source>Smart card (ISO)</source>
        <translation>Смарт-карта (ISO)</translation>
    </message>
    <message>
        <source>Custom areas</source>
        <translation>Пользовательские области</translation>
    </message>
</context>
<context>
    <name>NoTransferAreas</name>
    <message>
        <source>No transfer areas</source>
        <translation>Области без переноса</translation>
    </message>
</context>
<context>
    <name>FilmInformation</name>
    <message>
        <source>Retransfer film information</source>
        <translation>Сведения о ретрансферной пленке</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Идентификация</translation>
    </message>
    <message>
        <source>Remaining capacity</source>
        <translation>Оставшийся ресурс</translation>
    </message>
    <message>
        <source>Film not detected</source>
        <translation>Пленка не обнаружена</translation>
    </message>
</context>
<context>
    <name>RetransferHeating</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Retransfer_RetransferOptimization</source>
        <translation>Оптимизация ретрансфера</translation>
    </message>
    <message>
        <source>Hold-to-heat time before standby</source>
        <translation>Время поддержания нагрева ретрансфера перед переходом в режим ожидания</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>мин</translation>
    </message>
</context>
<context>
    <name>DualDeposite</name>
    <message>
        <source>Use of retransfer films</source>
        <translation>Двойное нанесение ретрансферной пленки</translation>
    </message>
    <message>
        <source>This option allows to apply 2 retransfer films to increase the card's durability, but consumes more retransfer films (option available depending on ribbon types used).</source>
        <translation>Эта опция позволяет нанести 2 слоя ретрансферной пленки для повышения износостойкости карты, но увеличивает расход ретрансферной пленки (опция доступна в зависимости от используемых типов лент).</translation>
    </message>
    <message>
        <source>Apply 2 retransfer films to the card to increase durability</source>
        <translation>Наносить на карту 2 слоя ретрансферной пленки для повышения износостойкости</translation>
    </message>
</context>
<context>
    <name>RetransfertSettings</name>
    <message>
        <source>Card type &amp; retransfer configuration</source>
        <translation>Тип карты и конфигурация ретрансфера</translation>
    </message>
    <message>
        <source>Card type</source>
        <translation>Тип карты</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Скорость (лицевая сторона)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Скорость (оборотная сторона)</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Пользовательский</translation>
    </message>
    <message>
        <source>Save as new configuration ...</source>
        <translation>Сохранить как новую конфигурацию...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>EmptyOkCancelButton</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>RTCustomNameEdit</name>
    <message>
        <source>Card type</source>
        <translation>Тип карты</translation>
    </message>
    <message>
        <source>Invalid Name</source>
        <translation>Недопустимое имя</translation>
    </message>
</context>
<context>
    <name>ConfirmDeleteCustomRT</name>
    <message>
        <source>Confirm custom card type deletion?</source>
        <translation>Удалить пользовательский тип карты?</translation>
    </message>
</context>
<context>
    <name>RTCustomProfilsMax</name>
    <message>
        <source>The maximum number of custom profiles has been reached. Please delete or modify an existing profile.</source>
        <translation>Достигнуто максимальное количество пользовательских профилей. Удалите или измените существующий профиль.</translation>
    </message>
</context>
<context>
    <name>RewritePrintingMode</name>
    <message>
        <source>Rewrite printing mode</source>
        <translation>Режим печати с перезаписью</translation>
    </message>
    <message>
        <source>Write only</source>
        <translation>Только запись</translation>
    </message>
    <message>
        <source>Erase/Write</source>
        <translation>Стирание/запись</translation>
    </message>
</context>
<context>
    <name>RewriteSpeedTemp</name>
    <message>
        <source>Speed and temperature</source>
        <translation>Скорость и температура</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Erasure</source>
        <translation>Стирание</translation>
    </message>
</context>
<context>
    <name>RewritableAreas</name>
    <message>
        <source>Rewritable areas</source>
        <translation>Перезаписываемые области</translation>
    </message>
    <message>
        <source>Rewritable areas choice</source>
        <translation>Выбор перезаписываемых областей</translation>
    </message>
    <message>
        <source>Entire surface</source>
        <translation>Вся поверхность</translation>
    </message>
    <message>
        <source>Customized areas</source>
        <translation>Пользовательские области</translation>
    </message>
    <message>
        <source>Customized rewritable areas</source>
        <translation>Пользовательские перезаписываемые области</translation>
    </message>
</context>
<context>
    <name>LaminationInfo</name>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>Лента</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Оверлей</translation>
    </message>
    <message>
        <source>Lamination film</source>
        <translation>Пленка для ламинирования</translation>
    </message>
    <message>
        <source>Apply the first patch on the front side</source>
        <translation>Наносить первый патч на лицевую сторону</translation>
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
        <translation>Ссылки на другие функции модуля ламинирования</translation>
    </message>
    <message>
        <source>Cleaning wizard</source>
        <translation>Мастер чистки</translation>
    </message>
    <message>
        <source>Laminating wizard only</source>
        <translation>Мастер «Только ламинирование»</translation>
    </message>
    <message>
        <source>Firmware update wizard</source>
        <translation>Мастер обновления микропрограммы</translation>
    </message>
</context>
<context>
    <name>LaminationParameters</name>
    <message>
        <source>Lamination parameters</source>
        <translation>Параметры ламинирования</translation>
    </message>
    <message>
        <source>Film position</source>
        <translation>Положение пленки</translation>
    </message>
    <message>
        <source>Parallel mode</source>
        <translation>Параллельный режим</translation>
    </message>
    <message>
        <source>Parallel mode can be used when a printer and a lamination module are connected to each other. A new card is printed as soon as the previous one is fed into the lamination module, optimising production, particularly when printing card batches.</source>
        <translation>Параллельный режим можно использовать, когда принтер и модуль ламинирования соединены друг с другом. Новая карта печатается сразу после подачи предыдущей в модуль ламинирования, что повышает производительность, особенно при печати партий карт.</translation>
    </message>
    <message>
        <source>Enable parallel mode</source>
        <translation>Включить параллельный режим</translation>
    </message>
</context>
<context>
    <name>LaminationSettings</name>
    <message>
        <source>Lamination settings</source>
        <translation>Настройки ламинирования</translation>
    </message>
    <message>
        <source>Card type</source>
        <translation>Тип карты</translation>
    </message>
    <message>
        <source>Lamination mode</source>
        <translation>Режим ламинирования</translation>
    </message>
    <message>
        <source>Save as new configuration ...</source>
        <translation>Сохранить как...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Speed and temperature</source>
        <translation>Скорость и температура</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Лицевая сторона</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Оборотная сторона</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Пользовательский</translation>
    </message>
    <message>
        <source>No lamination</source>
        <translation>Без ламинирования</translation>
    </message>
    <message>
        <source>Front side lamination</source>
        <translation>Ламинирование лицевой стороны</translation>
    </message>
    <message>
        <source>Front side lamination + flip</source>
        <translation>Ламинирование лицевой стороны + переворот</translation>
    </message>
    <message>
        <source>Back side lamination</source>
        <translation>Ламинирование оборотной стороны</translation>
    </message>
    <message>
        <source>Back side lamination + flip</source>
        <translation>Ламинирование оборотной стороны + переворот</translation>
    </message>
    <message>
        <source>Front side + back side lamination</source>
        <translation>Ламинирование лицевой + оборотной стороны</translation>
    </message>
    <message>
        <source>Back side + front side lamination</source>
        <translation>Ламинирование оборотной + лицевой стороны</translation>
    </message>
</context>
<context>
    <name>LaminationEdit</name>
    <message>
        <source>Card type</source>
        <translation>Тип карты</translation>
    </message>
</context>
<context>
    <name>OverlayContrast</name>
    <message>
        <source>Contrast</source>
        <translation>Контрастность</translation>
    </message>
    <message>
        <source>Overlay contrast</source>
        <translation>Контрастность оверлея</translation>
    </message>
</context>
<context>
    <name>OverlayApplication</name>
    <message>
        <source>Overlay application</source>
        <translation>Нанесение оверлея</translation>
    </message>
    <message>
        <source>Overlay application areas and/or effects to be applied</source>
        <translation>Области нанесения оверлея и/или применяемые эффекты</translation>
    </message>
    <message>
        <source>No overlay</source>
        <translation>Без оверлея</translation>
    </message>
    <message>
        <source>Entire surface</source>
        <translation>Вся поверхность</translation>
    </message>
    <message>
        <source>Areas to be spared</source>
        <translation>Исключаемые области</translation>
    </message>
    <message>
        <source>UV effect</source>
        <translation>УФ-эффект</translation>
    </message>
    <message>
        <source>Defines the application of the overlay (protective layer) to the card:</source>
        <translation>Задает нанесение оверлея (защитного слоя) на карту:</translation>
    </message>
    <message>
        <source>- No overlay: No protective overlay is applied to the card (faster card wear).</source>
        <translation>- Без оверлея: защитный оверлей на карту не наносится (карта изнашивается быстрее).</translation>
    </message>
    <message>
        <source>- Entire surface: Overlay applied to the entire surface of the card.</source>
        <translation>- Вся поверхность: оверлей наносится на всю поверхность карты.</translation>
    </message>
    <message>
        <source>- Areas to be spared: Overlay applied to the card, except on areas to be spared.</source>
        <translation>- Исключаемые области: оверлей наносится на карту, кроме исключаемых областей.</translation>
    </message>
    <message>
        <source>- UV effect: Overlay applied to the card, except on areas defined to produce a UV effect.</source>
        <translation>- УФ-эффект: оверлей наносится на карту, кроме областей, заданных для создания УФ-эффекта.</translation>
    </message>
</context>
<context>
    <name>MagTrackSettings</name>
    <message>
        <source>Tracks settings</source>
        <translation>Параметры дорожек</translation>
    </message>
    <message>
        <source>Automatic detection of encoding formats</source>
        <translation>Автоматическое определение форматов кодирования</translation>
    </message>
    <message>
        <source>Track 1</source>
        <translation>Дорожка 1</translation>
    </message>
    <message>
        <source>Track 2</source>
        <translation>Дорожка 2</translation>
    </message>
    <message>
        <source>Track 3</source>
        <translation>Дорожка 3</translation>
    </message>
</context>
<context>
    <name>Coercivity</name>
    <message>
        <source>Coercivity</source>
        <translation>Коэрцитивность</translation>
    </message>
    <message>
        <source>Last used configuration</source>
        <translation>Последняя использованная конфигурация</translation>
    </message>
    <message>
        <source>LoCo (Low Coercivity)</source>
        <translation>LoCo (низкая коэрцитивность)</translation>
    </message>
    <message>
        <source>HiCo (High Coercivity)</source>
        <translation>HiCo (высокая коэрцитивность)</translation>
    </message>
</context>
<context>
    <name>ReadWriteToolPanel</name>
    <message>
        <source>This wizard allows to erase rewritable cards (Rewrite) in order for example to perform tests or erase a batch of rewritable cards. The settings used by the wizard are those defined in the Rewrite settings menu.</source>
        <translation>Этот мастер позволяет стирать перезаписываемые карты, например для выполнения тестов или стирания партии перезаписываемых карт. Мастер использует параметры, заданные в меню параметров перезаписи.</translation>
    </message>
    <message>
        <source>Start the Rewrite erasing wizard</source>
        <translation>Запустить мастер стирания перезаписываемых карт</translation>
    </message>
</context>
<context>
    <name>LaminationToolPanel</name>
    <message>
        <source>This wizard allows to laminate cards without printing them (in order for example to perform tests or print a batch of pre-printed cards). The settings used by the wizard are those defined in the lamination settings menu.</source>
        <translation>Этот мастер позволяет ламинировать карты без печати (например, для выполнения тестов или обработки партии предварительно напечатанных карт). Мастер использует параметры, заданные в меню параметров ламинирования.</translation>
    </message>
    <message>
        <source>Start the lamination-only wizard</source>
        <translation>Запустить мастер «Только ламинирование»</translation>
    </message>
</context>
<context>
    <name>ScanOnlyToolPanel</name>
    <message>
        <source>This wizard allows you to scan pre-printed cards, for example to scan and save images from a batch of pre-printed cards. By default, the settings used by the wizard are those defined in the scanner settings menu</source>
        <translation>Этот мастер позволяет сканировать предварительно напечатанные карты, например чтобы отсканировать и сохранить изображения партии предварительно напечатанных карт. По умолчанию мастер использует параметры, заданные в меню параметров сканера</translation>
    </message>
    <message>
        <source>Start the scanning wizard</source>
        <translation>Запустить мастер сканирования</translation>
    </message>
</context>
<context>
    <name>HoloToolPanel</name>
    <message>
        <source>QVL2_Manager_Tools_WizardHoloLaunch_Text</source>
        <translation>Этот мастер позволяет добавлять голограммы на партию предварительно напечатанных карт путем нанесения лака (без использования модуля ламинирования).
Элементы защиты помогают предотвратить подделку карты.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tools_WizardHoloLaunch_Button</source>
        <translation>Запустить мастер голографической печати</translation>
    </message>
</context>
<context>
    <name>LaminationPage</name>
    <message>
        <source>Lamination module 1</source>
        <translation>Модуль ламинирования 1</translation>
    </message>
    <message>
        <source>Lamination module 2</source>
        <translation>Модуль ламинирования 2</translation>
    </message>
</context>
<context>
    <name>AutomaticUpdateDialogWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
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
        <source>Software updates</source>
        <translation>Обновления программного обеспечения</translation>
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
        <translation>%1 шт.</translation>
    </message>
    <message>
        <source>Advanced cleaning</source>
        <translation>Расширенная чистка</translation>
    </message>
    <message>
        <source>Next cleaning in</source>
        <translation>До следующей чистки</translation>
    </message>
    <message>
        <source>Total cards printed:</source>
        <translation>Всего напечатано карт:</translation>
    </message>
</context>
<context>
    <name>ColorAdjustment</name>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Контрастность</translation>
    </message>
</context>
<context>
    <name>CustomTextOptions</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>Printer</source>
        <translation>Принтер</translation>
    </message>
</context>
<context>
    <name>GenericHelpPage</name>
    <message>
        <source>Cleaning</source>
        <translation>Чистка</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Контакты</translation>
    </message>
    <message>
        <source>Documentation and videos</source>
        <translation>Документация и видео</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Журнал событий</translation>
    </message>
    <message>
        <source>Print head replacement</source>
        <translation>Замена печатающей головки</translation>
    </message>
    <message>
        <source>Software versions</source>
        <translation>Версии программного обеспечения</translation>
    </message>
</context>
<context>
    <name>KitShowcase</name>
    <message>
        <source>Back</source>
        <translation>Оборотная сторона</translation>
    </message>
    <message>
        <source>Card output</source>
        <translation>Вывод карт</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Лицевая сторона</translation>
    </message>
</context>
<context>
    <name>LaminatinonProductInfo</name>
    <message>
        <source>Remaining capacity</source>
        <translation>Оставшийся ресурс</translation>
    </message>
</context>
<context>
    <name>Lamination1Settings</name>
    <message>
        <source>Custom</source>
        <translation>Пользовательский</translation>
    </message>
</context>
<context>
    <name>LaminatorCleaning</name>
    <message>
        <source>%1 cards</source>
        <translation>%1 шт.</translation>
    </message>
    <message>
        <source>Next cleaning in</source>
        <translation>До следующей чистки</translation>
    </message>
</context>
<context>
    <name>MagTrackSettings</name>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsDialogWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsTab</name>
    <message>
        <source>Lamination module 1</source>
        <translation>Модуль ламинирования 1</translation>
    </message>
    <message>
        <source>Lamination module 2</source>
        <translation>Модуль ламинирования 2</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Принтер</translation>
    </message>
</context>
<context>
    <name>MoreInfosWidget</name>
    <message>
        <source>Cleaning</source>
        <translation>Чистка</translation>
    </message>
</context>
<context>
    <name>NetworkWidget</name>
    <message>
        <source>Network installation</source>
        <translation>Установка в сети</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to install your printer on the network</source>
        <translation>Этот мастер поможет вам пошагово установить принтер в сети</translation>
    </message>
</context>
<context>
    <name>NuvProgressWidget</name>
    <message>
        <source>Printing in progress, please wait.</source>
        <translation>Выполняется печать, подождите.</translation>
    </message>
    <message>
        <source>Processing in progress, please wait.</source>
        <translation>Выполняется обработка, подождите.</translation>
    </message>
</context>
<context>
    <name>NuvToolTipBubbleWidget</name>
    <message>
        <source>- Advanced: Pre-processing applied twice to optimise visual results.</source>
        <translation>- Расширенный: предварительная обработка применяется дважды для оптимального визуального результата.</translation>
    </message>
    <message>
        <source>- Advanced: Processing applied twice to optimise visual rendering.</source>
        <translation>- Расширенный: обработка применяется дважды для оптимальной визуализации.</translation>
    </message>
    <message>
        <source>- Areas to be spared: Overlay applied to the card, except on areas to be spared.</source>
        <translation>- Исключаемые области: оверлей наносится на карту, кроме исключаемых областей.</translation>
    </message>
    <message>
        <source>- Entire surface: Overlay applied to the entire surface of the card.</source>
        <translation>- Вся поверхность: оверлей наносится на всю поверхность карты.</translation>
    </message>
    <message>
        <source>- No overlay: No protective overlay is applied to the card (faster card wear).</source>
        <translation>- Без оверлея: защитный оверлей на карту не наносится (карта изнашивается быстрее).</translation>
    </message>
    <message>
        <source>- None: No pre-processing applied.</source>
        <translation>- Нет: предварительная обработка не применяется.</translation>
    </message>
    <message>
        <source>- None: No processing applied.</source>
        <translation>- Нет: обработка не применяется.</translation>
    </message>
    <message>
        <source>- Standard: Pre-processing applied once.</source>
        <translation>- Стандартный: предварительная обработка применяется один раз.</translation>
    </message>
    <message>
        <source>- Standard: Processing applied once.</source>
        <translation>- Стандартный: обработка применяется один раз.</translation>
    </message>
    <message>
        <source>- UV effect: Overlay applied to the card, except on areas defined to produce a UV effect.</source>
        <translation>- УФ-эффект: оверлей наносится на карту, кроме областей, заданных для создания УФ-эффекта.</translation>
    </message>
    <message>
        <source>Applies pre-processing to the image (before extracting black dots) to improve image sharpness:</source>
        <translation>Применяет предварительную обработку изображения (перед выделением черных точек) для повышения резкости:</translation>
    </message>
    <message>
        <source>Applies processing to the image (after extracting black dots) to improve image sharpness:</source>
        <translation>Применяет обработку изображения (после выделения черных точек) для повышения резкости:</translation>
    </message>
    <message>
        <source>Colour design printing with monochrome ribbons: Applies a treatment that converts the colours of the image into monochrome and white shades to nuance the image's visual rendering.</source>
        <translation>Печать цветного макета монохромными лентами: применяет обработку, преобразующую цвета изображения в монохромные и белые оттенки для передачи нюансов изображения.</translation>
    </message>
    <message>
        <source>Defines the application of colour panels:
- Automatic: Used to print as soon as a coloured dot is detected, even if it is not visible to the naked eye.
- Custom: Used to print from a user-defined starting dot.
- Disabled: Used to print from the start of the card.</source>
        <translation>Задает применение цветных панелей:
- Автоматический: печать начинается при обнаружении цветной точки, даже невидимой невооруженным глазом.
- Пользовательский: печать начинается с точки, заданной пользователем.
- Отключен: печать начинается от начала карты.</translation>
    </message>
    <message>
        <source>Defines the application of the overlay (protective layer) to the card:</source>
        <translation>Задает нанесение оверлея (защитного слоя) на карту:</translation>
    </message>
    <message>
        <source>Defines the required printing resolution.
A high resolution provides superior printing quality but can slow down printing speed.</source>
        <translation>Задает нужное разрешение печати.
Высокое разрешение обеспечивает лучшее качество печати, но может снизить скорость печати.</translation>
    </message>
    <message>
        <source>Erases the data used for the print job to make sure it cannot be restored or reused.</source>
        <translation>Стирает данные, использованные для задания печати, чтобы их невозможно было восстановить или использовать повторно.</translation>
    </message>
    <message>
        <source>For all printers.
Note: for wireless printers, Wi-Fi configuration must be carried out beforehand.</source>
        <translation>Для всех принтеров.
Примечание. Для беспроводных принтеров необходимо предварительно настроить Wi-Fi.</translation>
    </message>
    <message>
        <source>Masks the data printed on the used ribbon to make it unreadable and unusable.</source>
        <translation>Маскирует данные, напечатанные на использованной ленте, делая их нечитаемыми и непригодными для использования.</translation>
    </message>
    <message>
        <source>Note: 1200 dpi is only available for monochrome printing.</source>
        <translation>Примечание. Разрешение 1200 dpi доступно только для монохромной печати.</translation>
    </message>
    <message>
        <source>Only for printers equipped with a Wi-Fi module:
- Step 1: Configuration of Wi-Fi settings.
- Step 2: Fixed IP or DHCP network installation</source>
        <translation>Только для принтеров с модулем Wi-Fi:
- Шаг 1. Настройка параметров Wi-Fi.
- Шаг 2. Установка в сети со статическим IP-адресом или DHCP</translation>
    </message>
    <message>
        <source>Optimises card production flow:
- Standard: Good balance between printing time and quality (default setting).
- Fast: Reduced and optimised printing time, but potential impact on printing quality.</source>
        <translation>Оптимизирует выпуск карт:
- Стандартный: оптимальный баланс времени и качества печати (по умолчанию).
- Быстрый: сокращенное время печати, но возможно снижение качества печати.</translation>
    </message>
    <message>
        <source>Optimises printing time by adjusting print speed (monochrome ribbons only).</source>
        <translation>Сокращает время печати за счет регулировки скорости печати (только для монохромных лент).</translation>
    </message>
    <message>
        <source>Optimises printing time by pre-loading cards in the printer once the previous one is printed.</source>
        <translation>Сокращает время печати за счет предварительной загрузки карты в принтер после печати предыдущей.</translation>
    </message>
    <message>
        <source>Parallel mode can be used when a printer and a lamination module are connected to each other. A new card is printed as soon as the previous one is fed into the lamination module, optimising production, particularly when printing card batches.</source>
        <translation>Параллельный режим можно использовать, когда принтер и модуль ламинирования соединены друг с другом. Новая карта печатается сразу после подачи предыдущей в модуль ламинирования, что повышает производительность, особенно при печати партий карт.</translation>
    </message>
    <message>
        <source>This mode considerably reduces the printer's energy consumption. For the next print job, press the printer's ON/OFF button to restart it.</source>
        <translation>Этот режим значительно снижает энергопотребление принтера. Для следующего задания печати нажмите кнопку ВКЛ/ВЫКЛ на принтере, чтобы включить его.</translation>
    </message>
    <message>
        <source>This mode keeps the printer active in low-power mode and automatically restarts it for the next print job.</source>
        <translation>В этом режиме принтер остается активным с пониженным энергопотреблением и автоматически выходит из него при следующем задании печати.</translation>
    </message>
    <message>
        <source>This option allows to apply 2 retransfer films to increase the card's durability, but consumes more retransfer films (option available depending on ribbon types used).</source>
        <translation>Эта опция позволяет нанести 2 слоя ретрансферной пленки для повышения износостойкости карты, но увеличивает расход ретрансферной пленки (опция доступна в зависимости от используемых типов лент).</translation>
    </message>
</context>
<context>
    <name>ParamsWidget</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>PermissionsCheck</name>
    <message>
        <source>Add me to the group</source>
        <translation>Добавить меня в группу</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Log out and log back in</source>
        <translation>Выйти из системы и войти снова</translation>
    </message>
    <message>
        <source>The group counts from the next login: log out and log back in, then start the manager again.</source>
        <translation>Членство в группе вступит в силу при следующем входе: выйдите из системы, войдите снова и перезапустите менеджер.</translation>
    </message>
    <message>
        <source>The user %1 is now in the group %2.</source>
        <translation>Пользователь %1 теперь входит в группу %2.</translation>
    </message>
</context>
<context>
    <name>PopUp</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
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
        <translation>Сейчас</translation>
    </message>
</context>
<context>
    <name>PreparePrinterWiFi</name>
    <message>
        <source>Make sure that the printer is switched on before starting this wizard.</source>
        <translation>Перед запуском мастера убедитесь, что принтер включен.</translation>
    </message>
</context>
<context>
    <name>PrinterProductInfoPage</name>
    <message>
        <source>Lamination module 1</source>
        <translation>Модуль ламинирования 1</translation>
    </message>
    <message>
        <source>Lamination module 2</source>
        <translation>Модуль ламинирования 2</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Принтер</translation>
    </message>
    <message>
        <source>Retransfer film</source>
        <translation>Ретрансферная пленка</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>Лента</translation>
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
        <translation>Механический / электромеханический замок</translation>
    </message>
    <message>
        <source>Printer model</source>
        <translation>Модель принтера</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Сканер</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Remaining capacity</source>
        <translation>Оставшийся ресурс</translation>
    </message>
    <message>
        <source>Ribbon not detected</source>
        <translation>Лента не обнаружена</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
</context>
<context>
    <name>SettingsCentralWidget</name>
    <message>
        <source>Card</source>
        <translation>Карта</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>Lamination</source>
        <translation>Ламинирование</translation>
    </message>
    <message>
        <source>Lamination module</source>
        <translation>Модуль ламинирования</translation>
    </message>
    <message>
        <source>Magnetic</source>
        <translation>Магнитное кодирование</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Оверлей</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Принтер</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Resolution and Speed</source>
        <translation>Разрешение и скорость</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Перезапись</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>Лента</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Сканер</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Безопасность</translation>
    </message>
    <message>
        <source>UV</source>
        <translation>УФ</translation>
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
    <name>VideosWidget</name>
    <message>
        <source>Advanced cleaning</source>
        <translation>Расширенная чистка</translation>
    </message>
</context>
<context>
    <name>WarnDialogWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>wizardtest::TestStep</name>
    <message>
        <source>Do not disconnect the USB or power cable from the printer during the operation</source>
        <translation>Не отсоединяйте кабель USB и кабель питания от принтера во время операции</translation>
    </message>
</context>
<context>
    <name>BlackAdjustment</name>
    <message>
        <source>Allows you to define how black items are printed:
- Composite black (YMC panels): All black items (outside custom areas) are printed by combining the yellow, magenta and cyan panels.
- Real black (K panel): All black items (outside custom areas) are printed with the black panel.</source>
        <translation>Задает способ печати черных элементов:
- Составной черный (панели YMC): все черные элементы (вне пользовательских областей) печатаются совмещением желтой, пурпурной и голубой панелей.
- Настоящий черный (панель K): все черные элементы (вне пользовательских областей) печатаются черной панелью.</translation>
    </message>
    <message>
        <source>Black elements printing</source>
        <translation>Печать черных элементов</translation>
    </message>
    <message>
        <source>Composite black (YMC panels)</source>
        <translation>Составной черный (панели YMC)</translation>
    </message>
    <message>
        <source>Real black (K panel)</source>
        <translation>Настоящий черный (панель K)</translation>
    </message>
</context>
<context>
    <name>NuvToolTipBubbleWidget</name>
    <message>
        <source>Allows you to define how black items are printed:
- Composite black (YMC panels): All black items (outside custom areas) are printed by combining the yellow, magenta and cyan panels.
- Real black (K panel): All black items (outside custom areas) are printed with the black panel.</source>
        <translation>Задает способ печати черных элементов:
- Составной черный (панели YMC): все черные элементы (вне пользовательских областей) печатаются совмещением желтой, пурпурной и голубой панелей.
- Настоящий черный (панель K): все черные элементы (вне пользовательских областей) печатаются черной панелью.</translation>
    </message>
    <message>
        <source>Advanced cleaning is recommended to thoroughly clean all transport rollers.</source>
        <translation>Для тщательной очистки всех транспортных роликов рекомендуется расширенная чистка.</translation>
    </message>
    <message>
        <source>Regular cleaning ensures optimal print quality and preserves the printer's warranty.</source>
        <translation>Регулярная чистка обеспечивает оптимальное качество печати и сохраняет гарантию на принтер.</translation>
    </message>
    <message>
        <source>Regular cleaning ensures optimal print quality.</source>
        <translation>Регулярная чистка обеспечивает оптимальное качество печати.</translation>
    </message>
    <message>
        <source>The lamination module must be cleaned at every advanced cleaning of the printer (approximately every 5000 cards).</source>
        <translation>Модуль ламинирования необходимо чистить при каждой расширенной чистке принтера (примерно каждые 5000 карт).</translation>
    </message>
    <message>
        <source>0 keeps it awake.</source>
        <translation>Значение 0 отключает спящий режим.</translation>
    </message>
    <message>
        <source>Disabling automatic ribbon synchronization can affect and deteriorate printing quality. However, you can reactivate the automatic sychronization of the ribbon at any time.</source>
        <translation>Отключение автоматической синхронизации ленты может ухудшить качество печати. Автоматическую синхронизацию ленты можно снова включить в любой момент.</translation>
    </message>
    <message>
        <source>Minutes without a job before the printer sleeps.</source>
        <translation>Время без заданий (мин) до перехода принтера в спящий режим.</translation>
    </message>
</context>
<context>
    <name>CardSize</name>
    <message>
        <source>Long card 120 x 50 mm</source>
        <translation>Длинная карта 120 × 50 мм</translation>
    </message>
    <message>
        <source>Long card 150 x 50 mm</source>
        <translation>Длинная карта 150 × 50 мм</translation>
    </message>
</context>
<context>
    <name>CentralWidget</name>
    <message>
        <source>Add a printer</source>
        <translation>Добавить принтер</translation>
    </message>
    <message>
        <source>Connect your printer to a USB port</source>
        <translation>Подключите принтер к порту USB</translation>
    </message>
</context>
<context>
    <name>CleaningWidget</name>
    <message>
        <source>Advanced cleaning is recommended to thoroughly clean all transport rollers.</source>
        <translation>Для тщательной очистки всех транспортных роликов рекомендуется расширенная чистка.</translation>
    </message>
    <message>
        <source>Cleaning cycle not respected and not in accordance with the manufacturer's warranty</source>
        <translation>Цикл чистки не соблюдается, что не соответствует условиям гарантии производителя</translation>
    </message>
    <message>
        <source>Cleaning cycle respected and in accordance with the manufacturer's warranty</source>
        <translation>Цикл чистки соблюдается, что соответствует условиям гарантии производителя</translation>
    </message>
    <message>
        <source>Number of cleanings performed: %1</source>
        <translation>Выполнено чисток: %1</translation>
    </message>
    <message>
        <source>Regular cleaning</source>
        <translation>Регулярная чистка</translation>
    </message>
    <message>
        <source>Regular cleaning ensures optimal print quality and preserves the printer's warranty.</source>
        <translation>Регулярная чистка обеспечивает оптимальное качество печати и сохраняет гарантию на принтер.</translation>
    </message>
    <message>
        <source>Regular cleaning ensures optimal print quality.</source>
        <translation>Регулярная чистка обеспечивает оптимальное качество печати.</translation>
    </message>
    <message>
        <source>Start cleaning</source>
        <translation>Запустить чистку</translation>
    </message>
    <message>
        <source>View the cleaning assistance video</source>
        <translation>Посмотреть видеоинструкцию по чистке</translation>
    </message>
</context>
<context>
    <name>LaminatorCleaning</name>
    <message>
        <source>Number of cleanings performed: %1</source>
        <translation>Выполнено чисток: %1</translation>
    </message>
    <message>
        <source>Start cleaning</source>
        <translation>Запустить чистку</translation>
    </message>
    <message>
        <source>The lamination module must be cleaned at every advanced cleaning of the printer (approximately every 5000 cards).</source>
        <translation>Модуль ламинирования необходимо чистить при каждой расширенной чистке принтера (примерно каждые 5000 карт).</translation>
    </message>
</context>
<context>
    <name>VideosWidget</name>
    <message>
        <source>Regular cleaning</source>
        <translation>Регулярная чистка</translation>
    </message>
    <message>
        <source>LCD usage</source>
        <translation>Работа с LCD-экраном</translation>
    </message>
    <message>
        <source>Other videos</source>
        <translation>Другие видео</translation>
    </message>
    <message>
        <source>Ribbons / Cards installation</source>
        <translation>Установка лент и карт</translation>
    </message>
</context>
<context>
    <name>ColorAdjustment</name>
    <message>
        <source>Adjusting the settings per panel</source>
        <translation>Настройка параметров по панелям</translation>
    </message>
    <message>
        <source>Cyan (C)</source>
        <translation>Голубой (C)</translation>
    </message>
    <message>
        <source>Global (YMC)</source>
        <translation>Общий (YMC)</translation>
    </message>
    <message>
        <source>Magenta (M)</source>
        <translation>Пурпурный (M)</translation>
    </message>
    <message>
        <source>Yellow (Y)</source>
        <translation>Желтый (Y)</translation>
    </message>
</context>
<context>
    <name>CustomTextOptions</name>
    <message>
        <source>Custom text</source>
        <translation>Пользовательский текст</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
</context>
<context>
    <name>DocumentationWidget</name>
    <message>
        <source>Consumables</source>
        <translation>Расходные материалы</translation>
    </message>
    <message>
        <source>Documents and manuals</source>
        <translation>Документы и руководства</translation>
    </message>
    <message>
        <source>Quick Start Guide</source>
        <translation>Краткое руководство</translation>
    </message>
</context>
<context>
    <name>InstallWizardPage</name>
    <message>
        <source>%1 cannot be installed with this version of the manager.</source>
        <translation>Принтер %1 нельзя установить с помощью этой версии менеджера.</translation>
    </message>
    <message>
        <source>Check that the printer is on and connected, then try again.</source>
        <translation>Убедитесь, что принтер включен и подключен, и повторите попытку.</translation>
    </message>
    <message>
        <source>Installation finished</source>
        <translation>Установка завершена</translation>
    </message>
    <message>
        <source>Open the cover</source>
        <translation>Откройте крышку</translation>
    </message>
    <message>
        <source>Open the cover of %1 and take the ribbon out before you go on.</source>
        <translation>Прежде чем продолжить, откройте крышку принтера %1 и извлеките ленту.</translation>
    </message>
    <message>
        <source>The connection to the printer was lost during the transfer. Retry to send the firmware again, or cancel to keep the current one.</source>
        <translation>Во время передачи связь с принтером была потеряна. Повторите попытку, чтобы снова отправить микропрограмму, или отмените операцию, чтобы оставить текущую.</translation>
    </message>
    <message>
        <source>The firmware could not be sent</source>
        <translation>Не удалось отправить микропрограмму</translation>
    </message>
    <message>
        <source>The printer %1 is installed and ready to print.</source>
        <translation>Принтер %1 установлен и готов к печати.</translation>
    </message>
    <message>
        <source>The printer does not answer</source>
        <translation>Принтер не отвечает</translation>
    </message>
    <message>
        <source>The printer is not supported</source>
        <translation>Принтер не поддерживается</translation>
    </message>
</context>
<context>
    <name>LaminatinonProductInfo</name>
    <message>
        <source>Default back speed</source>
        <translation>Скорость по умолчанию (оборотная сторона)</translation>
    </message>
    <message>
        <source>Default front speed</source>
        <translation>Скорость по умолчанию (лицевая сторона)</translation>
    </message>
    <message>
        <source>Default temperature</source>
        <translation>Температура по умолчанию</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Film capacity</source>
        <translation>Ресурс пленки</translation>
    </message>
    <message>
        <source>Film code</source>
        <translation>Код пленки</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Единицы измерения</translation>
    </message>
    <message>
        <source>°C, inch/s</source>
        <translation>°C, дюйм/с</translation>
    </message>
    <message>
        <source>°C, mm/s</source>
        <translation>°C, мм/с</translation>
    </message>
    <message>
        <source>°F, inch/s</source>
        <translation>°F, дюйм/с</translation>
    </message>
    <message>
        <source>°F, mm/s</source>
        <translation>°F, мм/с</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Film capacity</source>
        <translation>Ресурс пленки</translation>
    </message>
    <message>
        <source>Film code</source>
        <translation>Код пленки</translation>
    </message>
    <message>
        <source>%1% (%2 prints)</source>
        <translation>%1 % (отпечатков: %2)</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>Наименование</translation>
    </message>
    <message>
        <source>Film zone</source>
        <translation>Регион пленки</translation>
    </message>
    <message>
        <source>Lot number</source>
        <translation>Номер партии</translation>
    </message>
    <message>
        <source>Ribbon capacity</source>
        <translation>Ресурс ленты</translation>
    </message>
    <message>
        <source>Ribbon code</source>
        <translation>Код ленты</translation>
    </message>
    <message>
        <source>Ribbon zone</source>
        <translation>Регион ленты</translation>
    </message>
    <message>
        <source>Serial number (S/N)</source>
        <translation>Серийный номер (S/N)</translation>
    </message>
</context>
<context>
    <name>MoreInfosWidget</name>
    <message>
        <source>Printer details</source>
        <translation>Сведения о принтере</translation>
    </message>
</context>
<context>
    <name>NavPanWidget</name>
    <message>
        <source>Assistance &amp;&amp; Maintenance</source>
        <translation>Поддержка и обслуживание</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Главная</translation>
    </message>
    <message>
        <source>Printer settings</source>
        <translation>Параметры принтера</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
</context>
<context>
    <name>NuvCustomAreasWidget</name>
    <message>
        <source>Add a text region</source>
        <translation>Добавить текстовую область</translation>
    </message>
    <message>
        <source>Black panel text is printed inside these regions only.</source>
        <translation>Черный текст (панель K) печатается только в этих областях.</translation>
    </message>
</context>
<context>
    <name>NuvProgressWidget</name>
    <message>
        <source>Checking for updates...</source>
        <translation>Проверка обновлений...</translation>
    </message>
    <message>
        <source>Printing the test card...</source>
        <translation>Печать тестовой карты...</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionInfo</name>
    <message>
        <source>Check for updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Computer name</source>
        <translation>Имя компьютера</translation>
    </message>
    <message>
        <source>Copyrights &amp; Licenses</source>
        <translation>Авторские права и лицензии</translation>
    </message>
    <message>
        <source>LCD firmware version</source>
        <translation>Версия микропрограммы LCD</translation>
    </message>
    <message>
        <source>LCD graphics resources</source>
        <translation>Графические ресурсы LCD</translation>
    </message>
    <message>
        <source>Lamination module 1 firmware</source>
        <translation>Микропрограмма модуля ламинирования 1</translation>
    </message>
    <message>
        <source>Lamination module 2 firmware</source>
        <translation>Микропрограмма модуля ламинирования 2</translation>
    </message>
    <message>
        <source>Nuvara Velora Suite 2</source>
        <translation>Nuvara Velora Suite 2</translation>
    </message>
    <message>
        <source>Operating system</source>
        <translation>Операционная система</translation>
    </message>
    <message>
        <source>Printer firmware version</source>
        <translation>Версия микропрограммы принтера</translation>
    </message>
    <message>
        <source>Scanner firmware</source>
        <translation>Микропрограмма сканера</translation>
    </message>
    <message>
        <source>Start the update wizard</source>
        <translation>Запустить мастер обновления</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
</context>
<context>
    <name>NuvaraContactWidget</name>
    <message>
        <source>Website</source>
        <translation>Веб-сайт</translation>
    </message>
    <message>
        <source>Website support</source>
        <translation>Сайт поддержки</translation>
    </message>
</context>
<context>
    <name>ParamsWidget</name>
    <message>
        <source>Restore default settings</source>
        <translation>Восстановить параметры по умолчанию</translation>
    </message>
    <message>
        <source>The parameter file could not be written.</source>
        <translation>Не удалось записать файл параметров.</translation>
    </message>
</context>
<context>
    <name>PreparePrinterWiFi</name>
    <message>
        <source>Do not disconnect the USB or power cable from the printer during the operation.</source>
        <translation>Не отсоединяйте кабель USB и кабель питания от принтера во время операции.</translation>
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
        <translation>Версия микропрограммы: %1</translation>
    </message>
    <message>
        <source>Installed options</source>
        <translation>Установленные опции</translation>
    </message>
    <message>
        <source>Interface: %1</source>
        <translation>Интерфейс: %1</translation>
    </message>
    <message>
        <source>Printer informations</source>
        <translation>Информация о принтере</translation>
    </message>
    <message>
        <source>Serial number: %1</source>
        <translation>Серийный номер: %1</translation>
    </message>
    <message>
        <source>Total cards printed: %1</source>
        <translation>Всего напечатано карт: %1</translation>
    </message>
</context>
<context>
    <name>PrinterProductInfoWidget</name>
    <message>
        <source>Contact encoding station</source>
        <translation>Станция контактного кодирования</translation>
    </message>
    <message>
        <source>Contactless encoding station</source>
        <translation>Станция бесконтактного кодирования</translation>
    </message>
    <message>
        <source>Dual side activation module (flip)</source>
        <translation>Модуль двусторонней печати (переворот)</translation>
    </message>
    <message>
        <source>Magnetic encoding station</source>
        <translation>Станция магнитного кодирования</translation>
    </message>
    <message>
        <source>Printer ID card</source>
        <translation>Паспорт принтера</translation>
    </message>
    <message>
        <source>Printer Serial Number (S/N)</source>
        <translation>Серийный номер принтера (S/N)</translation>
    </message>
    <message>
        <source>Printer name</source>
        <translation>Имя принтера</translation>
    </message>
    <message>
        <source>Printer zone</source>
        <translation>Регион принтера</translation>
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
        <translation>Принтер не контролируется</translation>
    </message>
    <message>
        <source>Printer supervised</source>
        <translation>Принтер контролируется</translation>
    </message>
    <message>
        <source>Printer supervision</source>
        <translation>Контроль принтера</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Запущена</translation>
    </message>
    <message>
        <source>Start service</source>
        <translation>Запустить службу</translation>
    </message>
    <message>
        <source>Start supervision</source>
        <translation>Включить контроль</translation>
    </message>
    <message>
        <source>Stop service</source>
        <translation>Остановить службу</translation>
    </message>
    <message>
        <source>Stop supervision</source>
        <translation>Отключить контроль</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Остановлена</translation>
    </message>
    <message>
        <source>Supervision service</source>
        <translation>Служба контроля</translation>
    </message>
</context>
<context>
    <name>RibbonProductInfo</name>
    <message>
        <source>Color ribbon</source>
        <translation>Цветная лента</translation>
    </message>
    <message>
        <source>Monochrome ribbon</source>
        <translation>Монохромная лента</translation>
    </message>
</context>
<context>
    <name>SettingsCentralWidget</name>
    <message>
        <source>Display advanced settings</source>
        <translation>Показать расширенные параметры</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Кодирование</translation>
    </message>
</context>
<context>
    <name>TitleWidget</name>
    <message>
        <source>User preferences</source>
        <translation>Пользовательские настройки</translation>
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
        <translation>Включить уведомления</translation>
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
        <translation>Справка (F1)</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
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
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Restore default settings?</source>
        <translation>Восстановить параметры по умолчанию?</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Ribbon information</source>
        <translation>Сведения о ленте</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionInfo</name>
    <message>
        <source>Software versions</source>
        <translation>Версии программного обеспечения</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>Available software/firmware new version(s)</source>
        <translation>Доступны новые версии программного обеспечения/микропрограммы</translation>
    </message>
    <message>
        <source>Discover update details and enjoy this full automatic update process by pressing "Update" button below</source>
        <translation>Ознакомьтесь с подробностями обновления и воспользуйтесь полностью автоматическим обновлением, нажав кнопку «Обновить» ниже</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>Обновления программного обеспечения</translation>
    </message>
</context>
<context>
    <name>DocumentationWidget</name>
    <message>
        <source>Documentation</source>
        <translation>Документация</translation>
    </message>
</context>
<context>
    <name>VideosWidget</name>
    <message>
        <source>How-To videos</source>
        <translation>Обучающие видео</translation>
    </message>
</context>
<context>
    <name>LaminatorCleaning</name>
    <message>
        <source>Laminator cleaning</source>
        <translation>Чистка модуля ламинирования</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Film information</source>
        <translation>Сведения о пленке</translation>
    </message>
</context>
<context>
    <name>LaminatinonProductInfo</name>
    <message>
        <source>Lamination film information</source>
        <translation>Сведения о пленке для ламинирования</translation>
    </message>
</context>
<context>
    <name>NetworkInfoWidget</name>
    <message>
        <source>Hostname</source>
        <translation>Имя узла</translation>
    </message>
</context>
<context>
    <name>IpSettings</name>
    <message>
        <source>Multicast</source>
        <translation>Многоадресная рассылка</translation>
    </message>
</context>
<context>
    <name>UVOptions</name>
    <message>
        <source>Globe</source>
        <translation>Глобус</translation>
    </message>
    <message>
        <source>Security 1</source>
        <translation>Безопасность 1</translation>
    </message>
    <message>
        <source>Security 2</source>
        <translation>Безопасность 2</translation>
    </message>
    <message>
        <source>Government</source>
        <translation>Государство</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Образование</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Здравоохранение</translation>
    </message>
</context>
<context>
    <name>ColorPresets</name>
    <message>
        <source>Standard</source>
        <translation>Стандартная</translation>
    </message>
    <message>
        <source>Intense colors</source>
        <translation>Насыщенные цвета</translation>
    </message>
    <message>
        <source>Color harmony</source>
        <translation>Цветовая гармония</translation>
    </message>
    <message>
        <source>Solid colors</source>
        <translation>Сплошные цвета</translation>
    </message>
    <message>
        <source>Grey shades</source>
        <translation>Оттенки серого</translation>
    </message>
    <message>
        <source>ID picture</source>
        <translation>Фото на документы</translation>
    </message>
    <message>
        <source>ID picture (Adobe)</source>
        <translation>Фото на документы (Adobe)</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionInfo</name>
    <message>
        <source>%1 (build %2) - %3</source>
        <translation>%1 (сборка %2) - %3</translation>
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
        <translation>Графические ресурсы LCD</translation>
    </message>
    <message>
        <source>Laminator 1</source>
        <translation>Модуль ламинирования 1</translation>
    </message>
    <message>
        <source>Laminator 2</source>
        <translation>Модуль ламинирования 2</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Сканер</translation>
    </message>
</context>
</TS>
