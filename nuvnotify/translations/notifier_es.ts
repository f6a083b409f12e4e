<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AutomaticUpdateDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Actualizaciones de software</translation>
    </message>
    <message>
        <source>Available update(s) for following component(s):</source>
        <translation>Actualizaciones disponibles para los siguientes componentes:</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>Instalar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CommonTranslate</name>
    <message>
        <source>GEN_Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>GEN_Discover</source>
        <translation>Descubrir ahora</translation>
    </message>
    <message>
        <source>GEN_Postpone</source>
        <translation>Recordármelo más tarde</translation>
    </message>
    <message>
        <source>GEN_Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>GEN_Exit</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>PopUp</name>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>PopUpManager</name>
    <message>
        <source>hour(s)</source>
        <translation>hora(s)</translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>minuto(s)</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>%n %2 ago</source>
        <translation>hace %n %2</translation>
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
        <translation>Abrir %1</translation>
    </message>
    <message>
        <source>Network installation wizard</source>
        <translation>Asistente de instalación en red</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>This action will make quick access to the "%1" application unavailable until the next reopening of the application.</source>
        <translation>Esta acción hará que el acceso rápido a la aplicación "%1" no esté disponible hasta que vuelva a abrir la aplicación.</translation>
    </message>
    <message>
        <source>Are you sure you want to close and exit the application?</source>
        <translation>¿Seguro que desea cerrar y salir de la aplicación?</translation>
    </message>
</context>
<context>
    <name>SystemUpToDateDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Actualizaciones de software</translation>
    </message>
    <message>
        <source>Your system is up-to-date.</source>
        <translation>Su sistema está actualizado.</translation>
    </message>
</context>
<context>
    <name>TutoManager</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_Popup_DiscoverTitle</source>
        <translation>¡Nueva función disponible!</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_Popup_DiscoverLbl</source>
        <translation>Ya están disponibles nuevas opciones para mejorar la reproducción del color.&lt;br&gt;¡Descúbralas y empiece a usarlas hoy mismo!</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverTitle</source>
        <translation>Su impresora de tarjetas está lista</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverSubtitle</source>
        <translation>¡Descubra todo su potencial!</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverLbl%1</source>
        <translation>En este tutorial, descubra la interfaz del controlador de impresora y aprenda a utilizar fácilmente las principales funciones de su impresora %1.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
</context>
<context>
    <name>TutoPopUp</name>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverTitle</source>
        <translation>Su impresora de tarjetas está lista</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverSubtitle</source>
        <translation>¡Descubra todo su potencial!</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Tutorial_DiscoverLbl%1</source>
        <translation>En este tutorial, descubra la interfaz del controlador de impresora y aprenda a utilizar fácilmente las principales funciones de su impresora %1.</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>Software updates</source>
        <translation>Actualizaciones de software</translation>
    </message>
    <message>
        <source>Available software/firmware new version(s)</source>
        <translation>Nuevas versiones de software/firmware disponibles</translation>
    </message>
    <message>
        <source>Discover update details and enjoy this full automatic update process by pressing "Update" button below</source>
        <translation>Descubra los detalles de la actualización y disfrute de este proceso de actualización totalmente automático pulsando el botón "Actualizar" a continuación</translation>
    </message>
</context>
<context>
    <name>UpdatePopUp</name>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>Please do not disconnect your printer(s) during update process!</source>
        <translation>No desconecte la impresora durante la actualización.</translation>
    </message>
    <message>
        <source>Laminator 1</source>
        <translation>Módulo de laminación 1</translation>
    </message>
    <message>
        <source>Laminator 2</source>
        <translation>Módulo de laminación 2</translation>
    </message>
</context>
<context>
    <name>InstallStatusDialogWidget</name>
    <message>
        <source>Error(s) occured during update process:</source>
        <translation>Se han producido errores durante la actualización del software:</translation>
    </message>
    <message>
        <source>Following components were successfully updated:</source>
        <translation>Los siguientes componentes se han instalado correctamente:</translation>
    </message>
</context>
<context>
    <name>PrinterUpdateDetails</name>
    <message>
        <source>LCD graphics firmware:</source>
        <translation>Recursos gráficos del firmware de la LCD:</translation>
    </message>
    <message>
        <source>Laminator 1 firmware:</source>
        <translation>Firmware del módulo de laminación 1:</translation>
    </message>
    <message>
        <source>Laminator 2 firmware:</source>
        <translation>Firmware del módulo de laminación 2:</translation>
    </message>
</context>
<context>
    <name>Globals</name>
    <message>
        <source>Ready</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Cover open</source>
        <translation>Tapa abierta</translation>
    </message>
    <message>
        <source>Printer offline</source>
        <translation>Impresora desconectada</translation>
    </message>
    <message>
        <source>Check your printer connections (USB, Ethernet and power cables).</source>
        <translation>Compruebe las conexiones de la impresora (cables USB, Ethernet y de alimentación).</translation>
    </message>
    <message>
        <source>Device management initialization not complete</source>
        <translation>Inicialización de la gestión de dispositivos no finalizada</translation>
    </message>
    <message>
        <source>Please wait or click on "Cancel".</source>
        <translation>Espere o haga clic en "Cancelar".</translation>
    </message>
    <message>
        <source>Status disabled - Printer online</source>
        <translation>Estado desactivado - Impresora conectada</translation>
    </message>
    <message>
        <source>Not supervised by %1</source>
        <translation>No supervisada por %1</translation>
    </message>
    <message>
        <source>Printer busy</source>
        <translation>Impresora ocupada</translation>
    </message>
    <message>
        <source>You cannot print while the printer is busy. Please wait or click on "Cancel".</source>
        <translation>No puede imprimir mientras la impresora está ocupada. Espere o haga clic en "Cancelar".</translation>
    </message>
    <message>
        <source>System failure</source>
        <translation>Problema de comunicación con la impresora</translation>
    </message>
    <message>
        <source>Lamination module cleaning in progress</source>
        <translation>Limpieza del módulo de laminación en curso</translation>
    </message>
    <message>
        <source>Adjusting lamination module temperature</source>
        <translation>Ajustando la temperatura del módulo de laminación</translation>
    </message>
    <message>
        <source>Lamination module temperature adjustment in progress. Please wait.</source>
        <translation>Ajuste de temperatura del módulo de laminación en curso. Espere.</translation>
    </message>
    <message>
        <source>Lamination module firmware update in progress</source>
        <translation>Actualización del firmware del módulo de laminación en curso</translation>
    </message>
    <message>
        <source>Lamination module film close to the end</source>
        <translation>Película del módulo de laminación casi agotada</translation>
    </message>
    <message>
        <source>Lamination module film close to the end. Please arrange for replacement.</source>
        <translation>Película del módulo de laminación casi agotada. Prevea su sustitución.</translation>
    </message>
    <message>
        <source>Lamination module film not recognized</source>
        <translation>Película del módulo de laminación no reconocida</translation>
    </message>
    <message>
        <source>Lamination module film not recognised. Please contact your reseller.</source>
        <translation>Película del módulo de laminación no reconocida. Póngase en contacto con su distribuidor.</translation>
    </message>
    <message>
        <source>Lamination in progress</source>
        <translation>Laminación en curso</translation>
    </message>
    <message>
        <source>Lamination module door open</source>
        <translation>Puerta del módulo de laminación abierta</translation>
    </message>
    <message>
        <source>Lamination module door open. Please close the lamination module door.</source>
        <translation>Puerta del módulo de laminación abierta. Cierre la puerta del módulo de laminación.</translation>
    </message>
    <message>
        <source>Lamination module output jammed</source>
        <translation>Salida del módulo de laminación atascada</translation>
    </message>
    <message>
        <source>The lamination output is jammed. Please remove cards and retry.</source>
        <translation>La salida de laminación está atascada. Retire las tarjetas y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Lamination module film completed</source>
        <translation>Película del módulo de laminación agotada</translation>
    </message>
    <message>
        <source>Lamination module film completed. Please replace the film.</source>
        <translation>Película del módulo de laminación agotada. Sustituya la película.</translation>
    </message>
    <message>
        <source>Film incompatible with lamination module</source>
        <translation>Película incompatible con el módulo de laminación</translation>
    </message>
    <message>
        <source>Film not compatible with lamination module. Please contact your reseller.</source>
        <translation>Película no compatible con el módulo de laminación. Póngase en contacto con su distribuidor.</translation>
    </message>
    <message>
        <source>No film in lamination module</source>
        <translation>No hay película en el módulo de laminación</translation>
    </message>
    <message>
        <source>No film in lamination module. Please insert a lamination film.</source>
        <translation>No hay película en el módulo de laminación. Inserte una película de laminación.</translation>
    </message>
    <message>
        <source>Lamination module door open during lamination</source>
        <translation>Puerta del módulo de laminación abierta durante la laminación</translation>
    </message>
    <message>
        <source>The lamination module door was opened during the lamination process. Please close it and retry.</source>
        <translation>La puerta del módulo de laminación se abrió durante la laminación. Ciérrela y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Lamination module mechanical error</source>
        <translation>Error mecánico del módulo de laminación</translation>
    </message>
    <message>
        <source>A mechanical error has occurred in the lamination module.</source>
        <translation>Se ha producido un error mecánico en el módulo de laminación.</translation>
    </message>
    <message>
        <source>Lamination module temperature error</source>
        <translation>Error de temperatura del módulo de laminación</translation>
    </message>
    <message>
        <source>The lamination module has encountered a temperature error.</source>
        <translation>Se ha producido un error durante el ajuste de temperatura del módulo de laminación. Espere a que se ajuste la temperatura. Si el problema persiste, póngase en contacto con su distribuidor.</translation>
    </message>
    <message>
        <source>Lamination module film problem</source>
        <translation>Problema con la película del módulo de laminación</translation>
    </message>
    <message>
        <source>Lamination module film problem. The film is cut or stuck to the card.</source>
        <translation>Problema con la película del módulo de laminación. La película está cortada o pegada a la tarjeta.</translation>
    </message>
    <message>
        <source>Incompatible parameter</source>
        <translation>Parámetro incompatible</translation>
    </message>
    <message>
        <source>This resolution parameter is not compatible with this printer and/or ribbon.</source>
        <translation>Este parámetro de resolución no es compatible con esta impresora o cinta.</translation>
    </message>
    <message>
        <source>Single-sided printer</source>
        <translation>Impresora de una cara</translation>
    </message>
    <message>
        <source>Your single-sided printer cannot print your dual-sided design.</source>
        <translation>Su impresora de una cara no puede imprimir su diseño de doble cara.</translation>
    </message>
    <message>
        <source>Magnetic encoding option not installed</source>
        <translation>Opción de codificación magnética no instalada</translation>
    </message>
    <message>
        <source>To continue printing without magnetic encoding, click on "Retry".</source>
        <translation>Para seguir imprimiendo sin codificación magnética, haga clic en "Reintentar".</translation>
    </message>
    <message>
        <source>Regular cleaning required</source>
        <translation>Limpieza periódica necesaria</translation>
    </message>
    <message>
        <source>Printer cleaning required.</source>
        <translation>Es necesario limpiar la impresora.</translation>
    </message>
    <message>
        <source>Regular cleaning mandatory</source>
        <translation>Limpieza periódica obligatoria</translation>
    </message>
    <message>
        <source>Click on "Cancel" and proceed with cleaning immediately. If you wish to continue anyway, this will void the print head warranty.</source>
        <translation>Haga clic en "Cancelar" y realice la limpieza de inmediato. Si continúa de todos modos, se anulará la garantía del cabezal de impresión.</translation>
    </message>
    <message>
        <source>Advanced cleaning required</source>
        <translation>Limpieza avanzada necesaria</translation>
    </message>
    <message>
        <source>Printer advanced cleaning is required.</source>
        <translation>Es necesaria una limpieza avanzada de la impresora.</translation>
    </message>
    <message>
        <source>Regular cleaning mandatory - No card issuance allowed by the system</source>
        <translation>Limpieza periódica obligatoria - El sistema no permite emitir tarjetas</translation>
    </message>
    <message>
        <source>Click on "Cancel" and proceed with cleaning immediately.</source>
        <translation>Haga clic en "Cancelar" y realice la limpieza de inmediato.</translation>
    </message>
    <message>
        <source>Cleaning in progress</source>
        <translation>Limpieza en curso</translation>
    </message>
    <message>
        <source>Retransfert film close to the end</source>
        <translation>Película de retransferencia casi agotada</translation>
    </message>
    <message>
        <source>Retransfert film close to the end. Please arrange for replacement.</source>
        <translation>Película de retransferencia casi agotada. Prevea su sustitución.</translation>
    </message>
    <message>
        <source>Retransfert film not identified</source>
        <translation>Película de retransferencia no identificada</translation>
    </message>
    <message>
        <source>Retransfer film identification impossible. Please contact your reseller.</source>
        <translation>No se puede identificar la película de retransferencia. Póngase en contacto con su distribuidor.</translation>
    </message>
    <message>
        <source>Encoding in progress</source>
        <translation>Codificación en curso</translation>
    </message>
    <message>
        <source>Card feeder almost empty</source>
        <translation>Alimentador de tarjetas casi vacío</translation>
    </message>
    <message>
        <source>The card feeder is almost empty, please refill.</source>
        <translation>El alimentador de tarjetas está casi vacío; vuelva a llenarlo.</translation>
    </message>
    <message>
        <source>Printing in progress</source>
        <translation>Impresión en curso</translation>
    </message>
    <message>
        <source>Preheating of the printer</source>
        <translation>Precalentamiento de la impresora</translation>
    </message>
    <message>
        <source>Printer temperature adjustment in progress. Please wait.</source>
        <translation>Ajuste de temperatura de la impresora en curso. Espere.</translation>
    </message>
    <message>
        <source>Ribbon close to the end</source>
        <translation>Cinta casi agotada</translation>
    </message>
    <message>
        <source>QVL2_Notifier_RibbonCloseEnd_Text</source>
        <translation>Cinta casi agotada. Prevea su sustitución.</translation>
    </message>
    <message>
        <source>Printer in Standby mode</source>
        <translation>Impresora en modo de espera</translation>
    </message>
    <message>
        <source>Printer in sleep mode</source>
        <translation>Impresora en modo de suspensión</translation>
    </message>
    <message>
        <source>Press printer's push button.</source>
        <translation>Pulse el botón de la impresora.</translation>
    </message>
    <message>
        <source>Ribbon not recognized</source>
        <translation>Cinta no reconocida</translation>
    </message>
    <message>
        <source>Your ribbon was not recognised. A manual setting of the ribbon is necessary.</source>
        <translation>No se ha reconocido la cinta. Es necesario configurar la cinta manualmente.</translation>
    </message>
    <message>
        <source>Ribbon identification impossible. Please contact your reseller.</source>
        <translation>No se puede identificar la cinta. Póngase en contacto con su distribuidor.</translation>
    </message>
    <message>
        <source>Firmware update in progress</source>
        <translation>Actualización del firmware en curso</translation>
    </message>
    <message>
        <source>Ribbon not valid</source>
        <translation>Cinta no válida</translation>
    </message>
    <message>
        <source>Ribbon not compatible with your printer. Less than 50 printouts remaining. Please contact your reseller.</source>
        <translation>Cinta no compatible con su impresora. Quedan menos de 50 impresiones. Póngase en contacto con su distribuidor.</translation>
    </message>
    <message>
        <source>Retransfert film not valid</source>
        <translation>Película de retransferencia no válida</translation>
    </message>
    <message>
        <source>Compatibility problem between retransfert film and printer. Please contact your reseller.</source>
        <translation>Problema de compatibilidad entre la película de retransferencia y la impresora. Póngase en contacto con su distribuidor.</translation>
    </message>
    <message>
        <source>Compatibility problem between retransfert film and printer. Less than 50 printouts remaining. Please contact your reseller.</source>
        <translation>Problema de compatibilidad entre la película de retransferencia y la impresora. Quedan menos de 50 impresiones. Póngase en contacto con su distribuidor.</translation>
    </message>
    <message>
        <source>Ribbon not compatible with your printer. Please contact your reseller.</source>
        <translation>Cinta no compatible con su impresora. Póngase en contacto con su distribuidor.</translation>
    </message>
    <message>
        <source>Waiting for card removing</source>
        <translation>Esperando la retirada de la tarjeta</translation>
    </message>
    <message>
        <source>Please remove the card manually.</source>
        <translation>Retire la tarjeta manualmente.</translation>
    </message>
    <message>
        <source>Retransfert film end</source>
        <translation>Película de retransferencia agotada</translation>
    </message>
    <message>
        <source>Retransfert film, please replace by a new one.</source>
        <translation>Película de retransferencia agotada; sustitúyala por una nueva.</translation>
    </message>
    <message>
        <source>Retransfert film incompatible with this printer model</source>
        <translation>Película de retransferencia incompatible con este modelo de impresora</translation>
    </message>
    <message>
        <source>The retransfert film inserted cannot work with this printer model.</source>
        <translation>La película de retransferencia insertada no funciona con este modelo de impresora.</translation>
    </message>
    <message>
        <source>Cooling in progress</source>
        <translation>Enfriamiento en curso</translation>
    </message>
    <message>
        <source>Printer cooling in progress.</source>
        <translation>Enfriamiento de la impresora en curso.</translation>
    </message>
    <message>
        <source>Close your printer cover.</source>
        <translation>Cierre la tapa de la impresora.</translation>
    </message>
    <message>
        <source>Feeder empty</source>
        <translation>Alimentador vacío</translation>
    </message>
    <message>
        <source>Please insert cards into the feeder.</source>
        <translation>Inserte tarjetas en el alimentador.</translation>
    </message>
    <message>
        <source>Output hopper Full</source>
        <translation>Bandeja de salida llena</translation>
    </message>
    <message>
        <source>Please remove all the printed cards from the output hopper to resume printing.</source>
        <translation>Retire todas las tarjetas impresas de la bandeja de salida para reanudar la impresión.</translation>
    </message>
    <message>
        <source>No retransfert film</source>
        <translation>No hay película de retransferencia</translation>
    </message>
    <message>
        <source>Replace the retransfert film.</source>
        <translation>Coloque una película de retransferencia.</translation>
    </message>
    <message>
        <source>No ribbon</source>
        <translation>No hay cinta</translation>
    </message>
    <message>
        <source>Replace the ribbon of your printer.</source>
        <translation>Coloque una cinta en la impresora.</translation>
    </message>
    <message>
        <source>Power supply</source>
        <translation>Fuente de alimentación</translation>
    </message>
    <message>
        <source>Please use the power supply that has been delivered with the printer in order to not damage the printer and  print quality (24 V voltage).</source>
        <translation>Utilice la fuente de alimentación suministrada con la impresora para no dañar la impresora ni la calidad de impresión (tensión de 24 V).</translation>
    </message>
    <message>
        <source>Communication locked</source>
        <translation>Comunicación bloqueada</translation>
    </message>
    <message>
        <source>Printer communication locked.
Please contact your reseller.</source>
        <translation>Comunicación con la impresora bloqueada.
Póngase en contacto con su distribuidor.</translation>
    </message>
    <message>
        <source>Reject box cover open</source>
        <translation>Tapa de la caja de rechazo abierta</translation>
    </message>
    <message>
        <source>Close your printer reject box cover.</source>
        <translation>Cierre la tapa de la caja de rechazo de la impresora.</translation>
    </message>
    <message>
        <source>Reject Box full</source>
        <translation>Caja de rechazo llena</translation>
    </message>
    <message>
        <source>Please remove all the cards from the reject hopper to resume printing.</source>
        <translation>Retire todas las tarjetas de la caja de rechazo para reanudar la impresión.</translation>
    </message>
    <message>
        <source>Ribbon detected not compatible with Rewrite printing</source>
        <translation>Cinta detectada no compatible con la impresión Rewrite</translation>
    </message>
    <message>
        <source>There is a ribbon in the printer that is not compatible with Rewrite printing. Please remove the ribbon from the printer and retry.</source>
        <translation>Hay en la impresora una cinta no compatible con la impresión Rewrite. Retire la cinta de la impresora y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Ribbon completed</source>
        <translation>Cinta agotada</translation>
    </message>
    <message>
        <source>QVL2_Notifier_RibbonCompleted_Text</source>
        <translation>Cinta agotada; inserte una cinta nueva.</translation>
    </message>
    <message>
        <source>Ribbon incompatible with this printer model</source>
        <translation>Cinta incompatible con este modelo de impresora</translation>
    </message>
    <message>
        <source>The ribbon inserted cannot work with this printer model.</source>
        <translation>La cinta insertada no funciona con este modelo de impresora.</translation>
    </message>
    <message>
        <source>Waiting for a card insertion</source>
        <translation>Esperando la inserción de una tarjeta</translation>
    </message>
    <message>
        <source>Please insert at least one card manually in the manual feeder or in the printer feeder.</source>
        <translation>Inserte al menos una tarjeta manualmente en el alimentador manual o en el alimentador de la impresora.</translation>
    </message>
    <message>
        <source>Retransfert film installed is incompatible with settings</source>
        <translation>La película de retransferencia instalada no es compatible con la configuración</translation>
    </message>
    <message>
        <source>The retransfer film installed does not correspond to the manually defined settings. Printing cannot take place.</source>
        <translation>La película de retransferencia instalada no corresponde a la configuración definida manualmente. No se puede imprimir.</translation>
    </message>
    <message>
        <source>Ribbon installed is incompatible with settings</source>
        <translation>La cinta instalada no es compatible con la configuración</translation>
    </message>
    <message>
        <source>The inserted ribbon does not match to the settings defined manually. Printing cannot be perfomed.</source>
        <translation>La cinta insertada no corresponde a la configuración definida manualmente. No se puede imprimir.</translation>
    </message>
    <message>
        <source>Magnetic encoding error</source>
        <translation>Error de codificación magnética</translation>
    </message>
    <message>
        <source>Magnetic encoding failed on this card, please check the cards position in the feeder.</source>
        <translation>La codificación magnética de esta tarjeta ha fallado; compruebe la posición de las tarjetas en el alimentador.</translation>
    </message>
    <message>
        <source>Card ejection error</source>
        <translation>Error de expulsión de la tarjeta</translation>
    </message>
    <message>
        <source>Error during manual card ejection (time limit for removing manually the card has expired or card has been ejected into the defined slot: reject box or hopper).</source>
        <translation>Error durante la expulsión manual de la tarjeta (ha expirado el tiempo para retirar la tarjeta manualmente o la tarjeta se ha expulsado a la ranura definida: caja de rechazo o bandeja de salida).</translation>
    </message>
    <message>
        <source>Retransfert film problem</source>
        <translation>Problema con la película de retransferencia</translation>
    </message>
    <message>
        <source>The retransfert film is cut.</source>
        <translation>La película de retransferencia está cortada.</translation>
    </message>
    <message>
        <source>Cover open error</source>
        <translation>Error de tapa abierta</translation>
    </message>
    <message>
        <source>The cover was opened during the printing. Please close the cover and click on "Retry".</source>
        <translation>La tapa se abrió durante la impresión. Cierre la tapa y haga clic en "Reintentar".</translation>
    </message>
    <message>
        <source>Printing not supported</source>
        <translation>Impresión no compatible</translation>
    </message>
    <message>
        <source>Printing cannot be performed because this function is not supported by the printer.</source>
        <translation>No se puede imprimir porque la impresora no admite esta función.</translation>
    </message>
    <message>
        <source>Card feed problem</source>
        <translation>Problema de alimentación de tarjetas</translation>
    </message>
    <message>
        <source>Please check cards presence, position in the card feeder and gauge adjustment.</source>
        <translation>Compruebe la presencia de tarjetas, su posición en el alimentador y el ajuste del calibre.</translation>
    </message>
    <message>
        <source>Temperature error</source>
        <translation>Error de temperatura</translation>
    </message>
    <message>
        <source>Print head temperature is too high. Please wait until it cools down.</source>
        <translation>La temperatura del cabezal de impresión es demasiado alta. Espere a que se enfríe.</translation>
    </message>
    <message>
        <source>Invalid format on magnetic encoding.</source>
        <translation>Formato no válido en la codificación magnética.</translation>
    </message>
    <message>
        <source>Mechanical error</source>
        <translation>Error mecánico</translation>
    </message>
    <message>
        <source>A mechanical error has occurred.</source>
        <translation>Se ha producido un error mecánico.</translation>
    </message>
    <message>
        <source>Card insertion error</source>
        <translation>Error de inserción de tarjeta</translation>
    </message>
    <message>
        <source>The time limit for inserting a card has expired. Printing will be cancelled.</source>
        <translation>Ha expirado el tiempo para insertar una tarjeta. Se cancelará la impresión.</translation>
    </message>
    <message>
        <source>Magnetic track reading error.</source>
        <translation>Error de lectura de la pista magnética.</translation>
    </message>
    <message>
        <source>Retransfer temperature error</source>
        <translation>Error de temperatura de retransferencia</translation>
    </message>
    <message>
        <source>An error has been encountered during the temperature adjustment process of the retransfer. Please wait for temperature adjustement. If the problem persists, please contact your reseller.</source>
        <translation>Se ha producido un error durante el ajuste de temperatura de la retransferencia. Espere a que se ajuste la temperatura. Si el problema persiste, póngase en contacto con su distribuidor.</translation>
    </message>
    <message>
        <source>Ribbon problem</source>
        <translation>Problema con la cinta</translation>
    </message>
    <message>
        <source>The ribbon is cut or stuck to the card.</source>
        <translation>La cinta está cortada o pegada a la tarjeta.</translation>
    </message>
    <message>
        <source>Error in the check process after magnetic encoding of the card.</source>
        <translation>Error en la verificación posterior a la codificación magnética de la tarjeta.</translation>
    </message>
    <message>
        <source>Feeder open</source>
        <translation>Alimentador abierto</translation>
    </message>
    <message>
        <source>Please close the printer feeder to resume printing.</source>
        <translation>Cierre el alimentador de la impresora para reanudar la impresión.</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Laminator_Cleaning_Title</source>
        <translation>Limpieza del módulo de laminación necesaria</translation>
    </message>
    <message>
        <source>QVL2_Notifier_Laminator_Cleaning_Msg</source>
        <translation>Es necesario limpiar el módulo de laminación.</translation>
    </message>
    <message>
        <source>HLMS2_Notifier_RibbonCloseEnd_Text%1</source>
        <translation>Cinta casi agotada. Prevea su sustitución.
Descubra %1aquí&lt;/a&gt; por qué es importante utilizar cintas originales Holma.</translation>
    </message>
    <message>
        <source>HLMS2_Notifier_RibbonCompleted_Text%1</source>
        <translation>Cinta agotada; inserte una cinta nueva.
Descubra %1aquí&lt;/a&gt; por qué es importante utilizar cintas originales Holma.</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>%1 firmware version %2 (%3) downloading...</source>
        <translation>%1: descargando el firmware versión %2 (%3)...</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>Actualizaciones de software</translation>
    </message>
</context>
<context>
    <name>InstallStatusDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Actualizaciones de software</translation>
    </message>
</context>
<context>
    <name>PrinterUpdateDetails</name>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>LCD firmware:</source>
        <translation>Firmware de la LCD:</translation>
    </message>
    <message>
        <source>Printer firmware:</source>
        <translation>Firmware de la impresora:</translation>
    </message>
    <message>
        <source>Scanner firmware:</source>
        <translation>Firmware del escáner:</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>%1 version %2 downloading...</source>
        <translation>Descargando %1 versión %2...</translation>
    </message>
    <message>
        <source>%1 version %2 installing...</source>
        <translation>Instalando %1 versión %2...</translation>
    </message>
    <message>
        <source>%1 firmware version %2 (%3) installing...</source>
        <translation>%1: instalando el firmware versión %2 (%3)...</translation>
    </message>
    <message>
        <source>LCD</source>
        <translation>LCD</translation>
    </message>
    <message>
        <source>LCD resources</source>
        <translation>Recursos gráficos de la LCD</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Escáner</translation>
    </message>
</context>
</TS>
