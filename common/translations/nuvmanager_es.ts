<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BlackDotThresholdWidget</name>
    <message>
        <source>RGB value: %1</source>
        <translation>Valor RGB: %1</translation>
    </message>
</context>
<context>
    <name>CommonTranslate</name>
    <message>
        <source>GEN_Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>GEN_Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>GEN_Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>GEN_Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>GEN_Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>GEN_Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>GEN_Complete</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>GEN_Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>GEN_CustomImage</source>
        <translation>Imagen personalizada</translation>
    </message>
    <message>
        <source>GEN_Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>GEN_InformationLbl</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>GEN_Login</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>GEN_None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>GEN_Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>GEN_OpenFile</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>GEN_Passphrase</source>
        <translation>Frase de contraseña</translation>
    </message>
    <message>
        <source>GEN_Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>GEN_Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>GEN_SaveAs</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>GEN_SaveFile</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>GEN_Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>GEN_Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>GEN_here</source>
        <translation>aquí</translation>
    </message>
</context>
<context>
    <name>DebugMode</name>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Choose directory</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <source>Debug mode was not changed: the service's log level could not be set. It needs administrator rights, which were refused or not given in time.</source>
        <translation>No se ha cambiado el modo de depuración: no se ha podido definir el nivel de registro del servicio. Se necesitan derechos de administrador, que se denegaron o no se concedieron a tiempo.</translation>
    </message>
    <message>
        <source>Debug mode</source>
        <translation>Modo de depuración</translation>
    </message>
    <message>
        <source>Enable debug mode</source>
        <translation>Activar el modo de depuración</translation>
    </message>
</context>
<context>
    <name>EncodingMag</name>
    <message>
        <source>Track 1</source>
        <translation>Pista 1</translation>
    </message>
    <message>
        <source>Track 2</source>
        <translation>Pista 2</translation>
    </message>
    <message>
        <source>Track 3</source>
        <translation>Pista 3</translation>
    </message>
    <message>
        <source>Empty track</source>
        <translation>Pista vacía</translation>
    </message>
    <message>
        <source>Magnetic error</source>
        <translation>Error magnético</translation>
    </message>
    <message>
        <source>MAG data error</source>
        <translation>Error de datos magnéticos</translation>
    </message>
    <message>
        <source>Encode track(s)</source>
        <translation>Codificar pista(s)</translation>
    </message>
    <message>
        <source>Clear track(s)</source>
        <translation>Borrar pista(s)</translation>
    </message>
    <message>
        <source>Read track(s)</source>
        <translation>Leer pista(s)</translation>
    </message>
    <message>
        <source>Eject card</source>
        <translation>Expulsar tarjeta</translation>
    </message>
    <message>
        <source>Magnetic Encoding</source>
        <translation>Codificación magnética</translation>
    </message>
</context>
<context>
    <name>ErrorMessageWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Actualizaciones de software</translation>
    </message>
    <message>
        <source>Please do not disconnect your printer(s) during update process!</source>
        <translation>No desconecte las impresoras durante la actualización.</translation>
    </message>
    <message>
        <source>%1 version %2 downloading...</source>
        <translation>Descargando %1 versión %2...</translation>
    </message>
    <message>
        <source>%1 firmware version %2 (%3) downloading...</source>
        <translation>%1: descargando el firmware versión %2 (%3)...</translation>
    </message>
    <message>
        <source>%1 version %2 installing...</source>
        <translation>Instalando %1 versión %2...</translation>
    </message>
    <message>
        <source>%1 firmware version %2 (%3) installing...</source>
        <translation>%1: instalando el firmware versión %2 (%3)...</translation>
    </message>
</context>
<context>
    <name>Globals</name>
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
        <source>Ready</source>
        <translation>Lista</translation>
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
        <translation>QVL2_Notifier_RibbonCloseEnd_Text</translation>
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
        <source>Cover open</source>
        <translation>Tapa abierta</translation>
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
        <translation>QVL2_Notifier_RibbonCompleted_Text</translation>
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
        <translation>Anverso</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Reverso</translation>
    </message>
    <message>
        <source>Differentiate the settings per side (Front / Back)</source>
        <translation>Diferenciar la configuración por cara (anverso / reverso)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsSettingsWidget_Title</source>
        <translation>Gestión del color</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsSettings_Title</source>
        <translation>Configuración de color</translation>
    </message>
    <message>
        <source>Black settings</source>
        <translation>Configuración del negro</translation>
    </message>
    <message>
        <source>Monochrome settings</source>
        <translation>Configuración monocromática</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_InfoPanel_Text</source>
        <translation>Si su diseño incluye fotos o imágenes con elementos negros, le recomendamos crear zonas personalizadas con impresión en negro compuesto (paneles YMC) sobre la zona de la foto o imagen para ajustar y optimizar el resultado (disponible en "Configuración avanzada").</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_WarningPanel_Text%1</source>
        <translation>Para disfrutar de las últimas funciones de configuraciones de color, debe tener la versión de firmware 4.0.6.12 o superior.
Para actualizar el firmware, haga clic %1.</translation>
    </message>
    <message>
        <source>GEN_here</source>
        <translation>aquí</translation>
    </message>
</context>
<context>
    <name>GraphicalProcessing</name>
    <message>
        <source>Enable automatic card preloading</source>
        <translation>Activar la precarga automática de tarjetas</translation>
    </message>
    <message>
        <source>Print speed optimization</source>
        <translation>Optimización de la velocidad de impresión</translation>
    </message>
    <message>
        <source>Printing mode</source>
        <translation>Modo de impresión</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rápida</translation>
    </message>
    <message>
        <source>Optimises card production flow:
- Standard: Good balance between printing time and quality (default setting).
- Fast: Reduced and optimised printing time, but potential impact on printing quality.</source>
        <translation>Optimiza el flujo de producción de tarjetas:
- Estándar: buen equilibrio entre tiempo y calidad de impresión (valor predeterminado).
- Rápida: tiempo de impresión reducido y optimizado, con posible impacto en la calidad de impresión.</translation>
    </message>
    <message>
        <source>Card pre-loading</source>
        <translation>Precarga de tarjetas</translation>
    </message>
    <message>
        <source>Optimises printing time by pre-loading cards in the printer once the previous one is printed.</source>
        <translation>Optimiza el tiempo de impresión precargando tarjetas en la impresora en cuanto se imprime la anterior.</translation>
    </message>
    <message>
        <source>Monochrome print speed</source>
        <translation>Velocidad de impresión monocromática</translation>
    </message>
    <message>
        <source>Optimises printing time by adjusting print speed (monochrome ribbons only).</source>
        <translation>Optimiza el tiempo de impresión ajustando la velocidad de impresión (solo cintas monocromáticas).</translation>
    </message>
</context>
<context>
    <name>HelpCentralWidget</name>
    <message>
        <source>Lamination module</source>
        <translation>Módulo de laminación</translation>
    </message>
    <message>
        <source>Documentation and videos</source>
        <translation>Documentación y vídeos</translation>
    </message>
    <message>
        <source>Product informations</source>
        <translation>Información del producto</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Software versions</source>
        <translation>Versiones de software</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Mantenimiento</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Limpieza</translation>
    </message>
    <message>
        <source>Print head replacement</source>
        <translation>Sustitución del cabezal de impresión</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTestsTitle</source>
        <translation>Pruebas de la impresora</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTestsTitle</source>
        <translation>Pruebas de impresión</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTestsTitle</source>
        <translation>Pruebas de codificación</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiagTitle</source>
        <translation>Asistencia y diagnóstico</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterComTitle</source>
        <translation>Comunicación con la impresora</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterStatusTitle</source>
        <translation>Estado de la impresora</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTestsTitle</source>
        <translation>Pruebas mecánicas</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettingsTitle</source>
        <translation>Ajuste del desplazamiento</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewerTitle</source>
        <translation>Vista previa de archivos PRN</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Registro de eventos</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_AdvancedToolsToggleLbl</source>
        <translation>Mostrar herramientas de asistencia avanzadas</translation>
    </message>
</context>
<context>
    <name>HomePageCentralWidget</name>
    <message>
        <source>Next cleaning in</source>
        <translation>Próxima limpieza en</translation>
    </message>
    <message>
        <source>Total cards printed:</source>
        <translation>Total de tarjetas impresas:</translation>
    </message>
    <message>
        <source>%1 cards</source>
        <translation>%1 tarjetas</translation>
    </message>
    <message>
        <source>Lamination module</source>
        <translation>Módulo de laminación</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>Cinta</translation>
    </message>
    <message>
        <source>Rewrite configuration enabled</source>
        <translation>Configuración Rewrite activada</translation>
    </message>
</context>
<context>
    <name>InstallStatusDialogWidget</name>
    <message>
        <source>Software updates</source>
        <translation>Actualizaciones de software</translation>
    </message>
    <message>
        <source>Error(s) occured during update process:</source>
        <translation>Se han producido errores durante la actualización:</translation>
    </message>
    <message>
        <source>Following components were successfully updated:</source>
        <translation>Los siguientes componentes se han actualizado correctamente:</translation>
    </message>
</context>
<context>
    <name>LaminationFilmWidget</name>
    <message>
        <source>Film %1</source>
        <translation>Película %1</translation>
    </message>
</context>
<context>
    <name>MessageWidget</name>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>NoTransferPage</name>
    <message>
        <source>Front</source>
        <translation>Anverso</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Reverso</translation>
    </message>
</context>
<context>
    <name>NuvCustomAreasWidget</name>
    <message>
        <source>Select card background</source>
        <translation>Seleccionar fondo de tarjeta</translation>
    </message>
    <message>
        <source>Images (*.bmp *.png *.jpg *.jpeg)</source>
        <translation>Imágenes (*.bmp *.png *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_CreateAreaBtn</source>
        <translation>Crear una zona</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_CreateTextAreaBtn</source>
        <translation>Crear una zona de texto</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_DeleteAreasBtn</source>
        <translation>Eliminar las zonas</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_OrientationBtn</source>
        <translation>Girar la tarjeta</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_ShowTemplateBtn</source>
        <translation>Mostrar una plantilla</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_RemoveTemplateBtn</source>
        <translation>Quitar la plantilla</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_GridToggle</source>
        <translation>Mostrar la cuadrícula</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateKAreaBtn</source>
        <translation>Crear zona personalizada (K)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateYMCAreaBtn</source>
        <translation>Crear zona personalizada (YMC)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateKArea_Tooltip</source>
        <translation>Las áreas que dibuje en la tarjeta se imprimen en negro real (panel K).</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateYMCArea_Tooltip</source>
        <translation>Las áreas que dibuje en la tarjeta se imprimen en negro compuesto (paneles YMC).</translation>
    </message>
</context>
<context>
    <name>NuvProgressWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>OffsetSettingsWidget</name>
    <message>
        <source>Processing in progress, please wait.</source>
        <translation>Procesamiento en curso, espere.</translation>
    </message>
    <message>
        <source>Printing in progress, please wait.</source>
        <translation>Impresión en curso, espere.</translation>
    </message>
    <message>
        <source>Print start position (X):</source>
        <translation>Posición de inicio de impresión (X):</translation>
    </message>
    <message>
        <source>Number of horizontal lines (Nl):</source>
        <translation>Número de líneas horizontales (Nl):</translation>
    </message>
    <message>
        <source>Print start position (Y):</source>
        <translation>Posición de inicio de impresión (Y):</translation>
    </message>
    <message>
        <source>Number of vertical lines (Nw):</source>
        <translation>Número de líneas verticales (Nw):</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_NewValuesBtn</source>
        <translation>Aplicar nuevos valores</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_TestCardBtn</source>
        <translation>Imprimir una tarjeta de prueba</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_RestorePreviousValuesBtn</source>
        <translation>Restaurar los valores anteriores</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_RestoreFactoryValuesBtn</source>
        <translation>Restaurar los valores de fábrica</translation>
    </message>
</context>
<context>
    <name>OverlayPage</name>
    <message>
        <source>Front</source>
        <translation>Anverso</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Reverso</translation>
    </message>
    <message>
        <source>The current configuration does not allow a complete protection of the card.</source>
        <translation>La configuración actual no permite una protección completa de la tarjeta.</translation>
    </message>
    <message>
        <source>The current configuration does not allow a complete protection of the card.
The use of a lamination module is recommended in order to protect the card and prevent any possible damage.</source>
        <translation>La configuración actual no permite una protección completa de la tarjeta.
Se recomienda utilizar un módulo de laminación para proteger la tarjeta y evitar posibles daños.</translation>
    </message>
</context>
<context>
    <name>PrintHeadReplacement</name>
    <message>
        <source>To replace the print head, please follow and complete the following steps:</source>
        <translation>Para sustituir el cabezal de impresión, siga y complete los pasos siguientes:</translation>
    </message>
    <message>
        <source>1. Disconnect the printer from the mains.</source>
        <translation>1. Desconecte la impresora de la red eléctrica.</translation>
    </message>
    <message>
        <source>2. Note the serial number of the new printhead (number starting with 3 digits such as "123-XXXXX")</source>
        <translation>2. Anote el número de serie del nuevo cabezal de impresión (número que empieza por 3 cifras, como "123-XXXXX")</translation>
    </message>
    <message>
        <source>3. Proceed to the change of the print head%1.</source>
        <translation>3. Sustituya el cabezal de impresión%1.</translation>
    </message>
    <message>
        <source> (it is recommended to contact your reseller to perform this operation)</source>
        <translation> (se recomienda ponerse en contacto con su distribuidor para realizar esta operación)</translation>
    </message>
    <message>
        <source>4. Turn the printer back on.</source>
        <translation>4. Vuelva a encender la impresora.</translation>
    </message>
    <message>
        <source>5. Enter the print head serial number and click on "Validate" option.</source>
        <translation>5. Introduzca el número de serie del cabezal de impresión y haga clic en "Validar".</translation>
    </message>
    <message>
        <source>Enter serial number</source>
        <translation>Introduzca el número de serie</translation>
    </message>
    <message>
        <source>Validate</source>
        <translation>Validar</translation>
    </message>
    <message>
        <source>6. Please clean your printer:</source>
        <translation>6. Limpie la impresora:</translation>
    </message>
    <message>
        <source>Start a regular cleaning</source>
        <translation>Iniciar una limpieza periódica</translation>
    </message>
    <message>
        <source>Start an advanced cleaning</source>
        <translation>Iniciar una limpieza avanzada</translation>
    </message>
    <message>
        <source>Warning: in order to maintain the warranty of the print head, a cleaning of the printer is mandatory.</source>
        <translation>Advertencia: para mantener la garantía del cabezal de impresión, es obligatorio limpiar la impresora.</translation>
    </message>
    <message>
        <source>Periodic cleaning may be sufficient, although advanced cleaning is preferred and recommended.</source>
        <translation>Una limpieza periódica puede ser suficiente, aunque se prefiere y recomienda una limpieza avanzada.</translation>
    </message>
    <message>
        <source>The printer did not store the kit number and has not been restarted. Check the number and click on "Validate" again.</source>
        <translation>La impresora no ha guardado el número del kit y no se ha reiniciado. Compruebe el número y vuelva a hacer clic en "Validar".</translation>
    </message>
    <message>
        <source>Print head replacement</source>
        <translation>Sustitución del cabezal de impresión</translation>
    </message>
</context>
<context>
    <name>PrinterCommandPrompting</name>
    <message>
        <source>Timeout expired</source>
        <translation>Tiempo de espera agotado</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Sin respuesta</translation>
    </message>
    <message>
        <source>Printer command</source>
        <translation>Comando de impresora</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Comando:</translation>
    </message>
    <message>
        <source>Execute command</source>
        <translation>Ejecutar comando</translation>
    </message>
    <message>
        <source>Response time (seconds)</source>
        <translation>Tiempo de respuesta (segundos)</translation>
    </message>
    <message>
        <source>Answer:</source>
        <translation>Respuesta:</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterCom_RestartLbl</source>
        <translation>Reinicio de la impresora</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterCom_RestartBtn</source>
        <translation>Reiniciar</translation>
    </message>
</context>
<context>
    <name>PrinterDetailsWidget</name>
    <message>
        <source>Dual side (flip over module)</source>
        <translation>Doble cara (módulo de volteo)</translation>
    </message>
    <message>
        <source>LCD</source>
        <translation>LCD</translation>
    </message>
    <message>
        <source>Ethernet connection mode</source>
        <translation>Modo de conexión Ethernet</translation>
    </message>
    <message>
        <source>WiFi connection mode</source>
        <translation>Modo de conexión Wi-Fi</translation>
    </message>
    <message>
        <source>Lamination module</source>
        <translation>Módulo de laminación</translation>
    </message>
    <message>
        <source>Magnetic encoder</source>
        <translation>Codificador magnético</translation>
    </message>
    <message>
        <source>Smart encoder</source>
        <translation>Codificador de tarjetas inteligentes</translation>
    </message>
    <message>
        <source>Contactless encoder</source>
        <translation>Codificador sin contacto</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Escáner</translation>
    </message>
    <message>
        <source>Lisquel</source>
        <translation>Lisquel</translation>
    </message>
    <message>
        <source>Mechanical / Electro mechanical lock</source>
        <translation>Bloqueo mecánico / electromecánico</translation>
    </message>
    <message>
        <source>QVL2_Manager_HomePage_PrinterInfo_SoftwareVersion_Lbl</source>
        <translation>Versión de software:</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SoftwareVersions_MinimalInstallation_Lbl</source>
        <translation>Instalación mínima</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SoftwareVersions_StandardInstallation_Lbl</source>
        <translation>Instalación estándar</translation>
    </message>
</context>
<context>
    <name>PrinterUpdateDetails</name>
    <message>
        <source>Printer firmware:</source>
        <translation>Firmware de la impresora:</translation>
    </message>
    <message>
        <source>LCD firmware:</source>
        <translation>Firmware de la LCD:</translation>
    </message>
    <message>
        <source>LCD graphics firmware:</source>
        <translation>Firmware gráfico de la LCD:</translation>
    </message>
    <message>
        <source>Laminator 1 firmware:</source>
        <translation>Firmware del módulo de laminación 1:</translation>
    </message>
    <message>
        <source>Laminator 2 firmware:</source>
        <translation>Firmware del módulo de laminación 2:</translation>
    </message>
    <message>
        <source>Scanner firmware:</source>
        <translation>Firmware del escáner:</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
</context>
<context>
    <name>ProfileColorsSettings</name>
    <message>
        <source>Custom profile</source>
        <translation>Perfil personalizado</translation>
    </message>
    <message>
        <source>Color Profile %1</source>
        <translation>Perfil de color %1</translation>
    </message>
    <message>
        <source>Color profile</source>
        <translation>Perfil de color</translation>
    </message>
    <message>
        <source>Do not apply</source>
        <translation>No aplicar</translation>
    </message>
    <message>
        <source>Standard profile (%1)</source>
        <translation>Perfil estándar (%1)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorProfile_AdobeProfileLbl</source>
        <translation>Perfil Adobe</translation>
    </message>
    <message>
        <source>Load profile</source>
        <translation>Cargar perfil</translation>
    </message>
</context>
<context>
    <name>RefusedWriteNotice</name>
    <message>
        <source>The printer did not accept the new value: the value the printer works with is shown again.</source>
        <translation>La impresora no ha aceptado el nuevo valor: se vuelve a mostrar el valor con el que trabaja la impresora.</translation>
    </message>
    <message>
        <source>The print queue did not accept the new value: the value the queue keeps is shown again.</source>
        <translation>La cola de impresión no aceptó el nuevo valor: se vuelve a mostrar el valor que conserva.</translation>
    </message>
    <message>
        <source>The printer's settings files did not take the new value: the value they keep is shown again.</source>
        <translation>Los archivos de configuración de la impresora no aceptaron el nuevo valor: se vuelve a mostrar el valor que conservan.</translation>
    </message>
</context>
<context>
    <name>RestartPrinterControlWidget</name>
    <message>
        <source>Printer cleaning and print head warranty</source>
        <translation>Limpieza de la impresora y garantía del cabezal de impresión</translation>
    </message>
    <message>
        <source>In order to maintain the print head warranty, cleaning of the printer is mandatory (periodic cleaning may be sufficient, although advanced cleaning is recommended).</source>
        <translation>Para mantener la garantía del cabezal de impresión, es obligatorio limpiar la impresora (una limpieza periódica puede ser suficiente, aunque se recomienda una limpieza avanzada).</translation>
    </message>
    <message>
        <source>An automatic restart of the printer will be performed.</source>
        <translation>Se reiniciará automáticamente la impresora.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>RetransferFilmWidget</name>
    <message>
        <source>Retransfer</source>
        <translation>Retransferencia</translation>
    </message>
</context>
<context>
    <name>RetransfertPage</name>
    <message>
        <source>Front</source>
        <translation>Anverso</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Reverso</translation>
    </message>
    <message>
        <source>The retransfer temperature value currently defined may reduce the life of the heating roller.
It is recommended not to exceed the value of 12 to extend the life of the heating roller.</source>
        <translation>El valor de temperatura de retransferencia definido actualmente puede reducir la vida útil del rodillo térmico.
Se recomienda no superar el valor 12 para prolongar la vida útil del rodillo térmico.</translation>
    </message>
</context>
<context>
    <name>RewritableCardsOptions</name>
    <message>
        <source>Printing mode</source>
        <translation>Modo de impresión</translation>
    </message>
    <message>
        <source>Card type</source>
        <translation>Tipo de tarjeta</translation>
    </message>
    <message>
        <source>Options for rewritable cards</source>
        <translation>Opciones para tarjetas regrabables</translation>
    </message>
    <message>
        <source>D2T2 printing</source>
        <translation>Impresión D2T2</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Rewrite</translation>
    </message>
    <message>
        <source>Nuvara rewritable cards (C7342 - Black)</source>
        <translation>Tarjetas regrabables Nuvara (C7342 - Negro)</translation>
    </message>
    <message>
        <source>Nuvara rewritable cards (C7341 - Blue)</source>
        <translation>Tarjetas regrabables Nuvara (C7341 - Azul)</translation>
    </message>
    <message>
        <source>Custom rewritable cards (Front)</source>
        <translation>Tarjetas regrabables personalizadas (anverso)</translation>
    </message>
    <message>
        <source>Custom rewritable cards (Front &amp; Back)</source>
        <translation>Tarjetas regrabables personalizadas (anverso y reverso)</translation>
    </message>
</context>
<context>
    <name>RewritePage</name>
    <message>
        <source>Front</source>
        <translation>Anverso</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Reverso</translation>
    </message>
    <message>
        <source>Differentiate the settings per side (Front / Back)</source>
        <translation>Diferenciar la configuración por cara (anverso / reverso)</translation>
    </message>
</context>
<context>
    <name>RibbonCheckWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Printer configuration incompatible with the requested printing mode!</source>
        <translation>La configuración de la impresora no es compatible con el modo de impresión solicitado.</translation>
    </message>
    <message>
        <source>To activate the "D2T2" printing mode, you must insert a ribbon in the printer and insert standard cards (non-rewritable) in the printer feeder. Please check that these conditions are met and try again.</source>
        <translation>Para activar el modo de impresión "D2T2", debe insertar una cinta en la impresora y tarjetas estándar (no regrabables) en el alimentador de la impresora. Compruebe que se cumplen estas condiciones e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>To activate the "Rewrite" printing mode, you must remove the ribbon from the printer and insert rewritable cards in the printer feeder. Please check that these conditions are met and try again.</source>
        <translation>Para activar el modo de impresión "Rewrite", debe retirar la cinta de la impresora e insertar tarjetas regrabables en el alimentador de la impresora. Compruebe que se cumplen estas condiciones e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>SaveMailTo</name>
    <message>
        <source>Save file</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Save as ...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Send by email</source>
        <translation>Enviar por correo electrónico</translation>
    </message>
</context>
<context>
    <name>ScannerOptions</name>
    <message>
        <source>Please, select a directory for scanned images storage</source>
        <translation>Seleccione una carpeta para guardar las imágenes escaneadas</translation>
    </message>
    <message>
        <source>Scanner options</source>
        <translation>Opciones del escáner</translation>
    </message>
    <message>
        <source>Scanned images repository</source>
        <translation>Carpeta de imágenes escaneadas</translation>
    </message>
    <message>
        <source>Sides to save</source>
        <translation>Caras que se van a guardar</translation>
    </message>
    <message>
        <source>Front / Back</source>
        <translation>Anverso / Reverso</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Anverso</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Reverso</translation>
    </message>
</context>
<context>
    <name>TechnicalCardWidget</name>
    <message>
        <source>Technical test card printing</source>
        <translation>Impresión de tarjeta de prueba técnica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Technical test cards are used to print and check technical information about the printer and printouts (serial number, firmware version, cleaning information, offset, etc.).</source>
        <translation>Las tarjetas de prueba técnica sirven para imprimir y comprobar información técnica sobre la impresora y las impresiones (número de serie, versión de firmware, información de limpieza, desplazamiento, etc.).</translation>
    </message>
    <message>
        <source>The test card was not printed</source>
        <translation>No se ha impreso la tarjeta de prueba</translation>
    </message>
    <message>
        <source>The printer did not print the technical test card. Check the printer, then try again.</source>
        <translation>La impresora no ha impreso la tarjeta de prueba técnica. Compruebe la impresora e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>UVEffectWidget</name>
    <message>
        <source>Select an image or bitmap</source>
        <translation>Seleccionar una imagen o mapa de bits</translation>
    </message>
    <message>
        <source>Globe</source>
        <translation>Globo terráqueo</translation>
    </message>
    <message>
        <source>Security 1</source>
        <translation>Seguridad 1</translation>
    </message>
    <message>
        <source>Security 2</source>
        <translation>Seguridad 2</translation>
    </message>
    <message>
        <source>Government</source>
        <translation>Administración pública</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Educación</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Salud</translation>
    </message>
    <message>
        <source>Custom image</source>
        <translation>Imagen personalizada</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>UV effect to apply</source>
        <translation>Efecto UV que se aplicará</translation>
    </message>
    <message>
        <source>Algorithm to apply for a better UV effect</source>
        <translation>Algoritmo que se aplicará para mejorar el efecto UV</translation>
    </message>
    <message>
        <source>Apply UV effect to both overlays panels (more intense UV effect)</source>
        <translation>Aplicar el efecto UV a ambos paneles de overlay (efecto UV más intenso)</translation>
    </message>
    <message>
        <source>Invert image</source>
        <translation>Invertir la imagen</translation>
    </message>
    <message>
        <source>Apply a 180° rotation to the image</source>
        <translation>Aplicar una rotación de 180° a la imagen</translation>
    </message>
    <message>
        <source>Spared areas</source>
        <translation>Zonas reservadas</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Magnetic band</source>
        <translation>Banda magnética</translation>
    </message>
    <message>
        <source>Smart card (AFNOR)</source>
        <translation>Tarjeta inteligente (AFNOR)</translation>
    </message>
    <message>
        <source>Smart card (ISO)</source>
        <translation>Tarjeta inteligente (ISO)</translation>
    </message>
    <message>
        <source>Custom areas</source>
        <translation>Zonas personalizadas</translation>
    </message>
</context>
<context>
    <name>UVOptions</name>
    <message>
        <source>Select an image or bitmap</source>
        <translation>Seleccionar una imagen o mapa de bits</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsWidget_Title</source>
        <translation>Opciones de impresión UV</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsComboBox_Lbl</source>
        <translation>Impresión UV que se aplicará a la tarjeta</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsNoUV</source>
        <translation>Sin UV</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptions_CustomTextAreas_Lbl</source>
        <translation>Cuadros de texto personalizados</translation>
    </message>
    <message>
        <source>QVL2_ImageOptions_InvertImage_Lbl</source>
        <translation>Invertir la imagen</translation>
    </message>
    <message>
        <source>QVL2_ImageOptions_RotationImage_Lbl</source>
        <translation>Aplicar una rotación de 180° a la imagen</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVPrintingOptionsFluo_Lbl</source>
        <translation>Fluorescente (F)</translation>
    </message>
</context>
<context>
    <name>UvPage</name>
    <message>
        <source>Front</source>
        <translation>Anverso</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Reverso</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisation_PanelInfo</source>
        <translation>El efecto UV se reduce considerablemente salvo que los elementos UV se sitúen en una parte de la tarjeta sin impresión en color. Para una impresión UV óptima, se recomienda utilizar 2 películas de retransferencia distintas (1 de ellas dedicada a la impresión del panel F).</translation>
    </message>
</context>
<context>
    <name>ParamsWidget</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_RefreshSettings</source>
        <translation>Actualizar configuración (F5)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettingsBtn</source>
        <translation>Importar configuración</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ExportSettingsBtn</source>
        <translation>Exportar configuración</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_SyncPrinterSettingsBtn</source>
        <translation>Sincronizar la configuración con la impresora</translation>
    </message>
</context>
<context>
    <name>SettingsCentralWidget</name>
    <message>
        <source>No transfer areas</source>
        <translation>Zonas sin transferencia</translation>
    </message>
    <message>
        <source>Retransfert</source>
        <translation>Retransferencia</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_Tooltip</source>
        <translation>Gestión de la configuración</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_GraphicalTestCard_Tooltip</source>
        <translation>Imprimir una tarjeta de prueba gráfica</translation>
    </message>
</context>
<context>
    <name>WarnDialogWidget</name>
    <message>
        <source>This action will reset the printer settings to the default values ​​(factory settings). Do you want to continue?</source>
        <translation>Esta acción restablecerá los valores predeterminados de la configuración de %1 (configuración del controlador de impresora, preferencias del usuario). ¿Desea continuar?

Tenga en cuenta que, si la impresora está desconectada, la configuración solo se restaurará parcialmente.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalWarningTitle</source>
        <translation>Diferencia entre versiones de software</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalWarningText</source>
        <translation>El archivo que se va a importar se generó con otra versión del software y podría modificar o alterar su configuración actual.
¿Desea continuar con la importación?</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalConfirmBtn</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalTitle</source>
        <translation>¿Importar configuración?</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_ImportSettings_ModalText</source>
        <translation>Esta acción importará el contenido del archivo seleccionado para actualizar la configuración del controlador de impresora. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_SyncPrinterSettings_ModalTitle</source>
        <translation>¿Sincronizar la configuración con la impresora?</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_SyncPrinterSettings_ModalText</source>
        <translation>Se sincronizará la configuración actual del controlador con la impresora. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_SettingsMgt_SyncPrinterSettings_ModalConfirmBtn</source>
        <translation>Sincronizar</translation>
    </message>
</context>
<context>
    <name>UserPreferencesWidget</name>
    <message>
        <source>QVL2_Manager_Tutorial_Home_StartBtn</source>
        <translation>Iniciar el tutorial</translation>
    </message>
</context>
<context>
    <name>ColorPresets</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_Title</source>
        <translation>Crear una configuración de color personalizada</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_CfgName</source>
        <translation>Nombre de la configuración</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_CheckName</source>
        <translation>Ya existe una configuración con el mismo nombre.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_DeleteModal_Title</source>
        <translation>Eliminación de una configuración de color</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModalMax_Title</source>
        <translation>Se ha alcanzado el número máximo.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModalMax_Msg</source>
        <translation>Se ha alcanzado el número máximo de configuraciones personalizadas (máximo 10 configuraciones).</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Selection</source>
        <translation>Seleccione la configuración de color</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Help</source>
        <translation>Ayuda sobre las configuraciones de color</translation>
    </message>
    <message>
        <source>The color configuration was not applied</source>
        <translation>No se ha aplicado la configuración de color</translation>
    </message>
    <message>
        <source>The printer did not take the settings of this color configuration: it may be printing, in use by another program or offline. The color configuration it had is shown again; try again once the printer is ready.</source>
        <translation>La impresora no ha aceptado los ajustes de esta configuración de color: puede que esté imprimiendo, en uso por otro programa o desconectada. Se vuelve a mostrar la configuración de color que tenía; inténtelo de nuevo cuando la impresora esté lista.</translation>
    </message>
    <message>
        <source>The settings of this printer could not be opened: check that its print queue still exists, then try again.</source>
        <translation>No se ha podido abrir la configuración de esta impresora: compruebe que su cola de impresión sigue existiendo e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>AddCustomPresetModal</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_CustomModal_Note%1</source>
        <translation>&lt;b&gt;&lt;font color="#005592"&gt;Nota&lt;/font&gt;&lt;/b&gt;: de forma predeterminada, la configuración personalizada hereda los ajustes de la configuración &lt;i&gt;%1&lt;/i&gt;.</translation>
    </message>
</context>
<context>
    <name>DeleteCustomPresetModal</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_DeleteModal_Text%1</source>
        <translation>¿Confirma la eliminación de la configuración de color %1?</translation>
    </message>
</context>
<context>
    <name>BlackAdjustment</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_BlackThresholdLbl</source>
        <translation>Umbral a partir del cual los elementos negros se imprimen en negro real (panel K)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_BlackThreshold_Tooltip</source>
        <translation>Los puntos negros de la imagen por encima del valor umbral se imprimen en negro real (panel K), mientras que los que están por debajo se imprimen en negro compuesto (paneles YMC), lo que permite ajustar la profundidad del negro.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateKAreaBtn</source>
        <translation>Crear zona personalizada (K)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateYMCAreaBtn</source>
        <translation>Crear zona personalizada (YMC)</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_CreateAreaBtn</source>
        <translation>Crear una zona</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_CreateTextAreaBtn</source>
        <translation>Crear una zona de texto</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_DeleteAreasBtn</source>
        <translation>Eliminar las zonas</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_OrientationBtn</source>
        <translation>Girar la tarjeta</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_ShowTemplateBtn</source>
        <translation>Mostrar una plantilla</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_RemoveTemplateBtn</source>
        <translation>Quitar la plantilla</translation>
    </message>
    <message>
        <source>QVL2_Manager_CustomAreasWidget_GridToggle</source>
        <translation>Mostrar la cuadrícula</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateKArea_Tooltip</source>
        <translation>Las áreas que dibuje en la tarjeta se imprimen en negro real (panel K).</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_BlackSettings_CustomAreasWidget_CreateYMCArea_Tooltip</source>
        <translation>Las áreas que dibuje en la tarjeta se imprimen en negro compuesto (paneles YMC).</translation>
    </message>
</context>
<context>
    <name>CleaningWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_Cleaning_AlertCheckbox_Lbl</source>
        <translation>Activar aviso de limpieza cada</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_Cleaning_AlertCards_Lbl</source>
        <translation>tarjetas</translation>
    </message>
</context>
<context>
    <name>StatusWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterStatus_ConfigurationLbl</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterStatus_WarningLbl</source>
        <translation>Advertencias</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrinterStatus_ErrorsLbl</source>
        <translation>Errores</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Clear</source>
        <translation>Película de retransferencia</translation>
    </message>
    <message>
        <source>Clear not detected</source>
        <translation>Película de retransferencia no detectada</translation>
    </message>
</context>
<context>
    <name>RetransferFilmProductInfo</name>
    <message>
        <source>Clear</source>
        <translation>Película de retransferencia</translation>
    </message>
</context>
<context>
    <name>PrinterProductInfoWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_ProductInfo_Printer_PrinterOptionsTitle</source>
        <translation>Opciones de la impresora</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_ProductInfo_Printer_PrinterOptions_LCDWizardBtn</source>
        <translation>Iniciar el asistente de calibración</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_ProductInfo_Printer_PrinterOptions_MagWizardBtn</source>
        <translation>Iniciar el asistente de instalación / calibración</translation>
    </message>
</context>
<context>
    <name>TutorialMessageWidget</name>
    <message>
        <source>QVL2_Manager_Tutorial_Home_WelcomeLbl%1%2</source>
        <translation>Descubra las principales funciones del controlador %1 para configurar su impresora de tarjetas %2 y sus preferencias de impresión según sus necesidades.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_PrinterStatusLbl%1</source>
        <translation>Compruebe en todo momento el estado de su impresora de tarjetas %1</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_RibbonCapacityLbl</source>
        <translation>Visualice la capacidad restante de sus cintas para garantizar un servicio de impresión ininterrumpido</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_CleaningShortcutLbl</source>
        <translation>Obtenga información adicional sobre los ciclos de limpieza con este acceso directo, como asistentes paso a paso que le guiarán durante la limpieza</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_PrinterInfoShortcutLbl%1</source>
        <translation>Encuentre toda la información clave y las opciones instaladas de su impresora de tarjetas %1</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PrinterSettings_MenuTransistionLbl</source>
        <translation>Descubra el menú de configuración</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PrinterSettings_OverviewLbl</source>
        <translation>Encuentre todos los ajustes para configurar su impresora de tarjetas y sus preferencias de impresión según sus necesidades.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PrinterSettings_ColorProfileLbl</source>
        <translation>Por ejemplo, aproveche el perfil de color para obtener una impresión lo más fiel posible a su diseño</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PrinterSettings_ColorCfgLbl</source>
        <translation>Por ejemplo, aproveche las configuraciones de color para obtener una impresión lo más fiel posible a su diseño</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Maintenance_MenuTransistionLbl</source>
        <translation>¿Necesita ayuda?
Consulte el menú Asistencia y mantenimiento.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Maintenance_OverviewLbl%1</source>
        <translation>Aquí encontrará contenido específico, vídeos y asistentes de mantenimiento que le ayudarán a usar su impresora de tarjetas %1</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_PopUpLbl%1</source>
        <translation>Por último, manténgase informado con notificaciones (actualizaciones, alertas durante la impresión, etc.) que le ayudarán a sacar el máximo partido a su impresora de tarjetas %1.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_EndModalLbl%1%2</source>
        <translation>Esperamos que le haya resultado útil.

Puede volver a ver este tutorial en cualquier momento en la sección Preferencias del usuario de %1.

Para acceder rápidamente a %2, haga clic en el icono de la bandeja del sistema para abrir la interfaz del controlador y encontrar todas las funciones.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Tutorial_Step1</source>
        <translation>Ya hay disponibles nuevas configuraciones de color que ofrecen una reproducción del color lo más fiel posible a sus expectativas y responden a sus distintas necesidades de impresión.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Tutorial_Step2</source>
        <translation>También es posible crear configuraciones personalizadas para requisitos de color más específicos, según los elementos que se vayan a imprimir en la tarjeta.</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Colors_ColorsCfg_Tutorial_Step3</source>
        <translation>Para cualquier pregunta sobre la finalidad y las posibilidades de las configuraciones de color, consulte la sección de ayuda mediante este enlace.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_Home_WelcomeTitle</source>
        <translation>¡Bienvenido!</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_EndModalTitle</source>
        <translation>¡Gracias por seguir este tutorial!</translation>
    </message>
    <message>
        <source>GEN_Start</source>
        <translation>Comenzar</translation>
    </message>
    <message>
        <source>GEN_Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>GEN_Complete</source>
        <translation>Finalizar</translation>
    </message>
</context>
<context>
    <name>TutorialWarnMessageWidget</name>
    <message>
        <source>QVL2_Manager_Tutorial_ExitTitle</source>
        <translation>¿Ya se va?</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_ExitLbl%1</source>
        <translation>No se preocupe: puede volver a ver este tutorial en cualquier momento en la sección Preferencias del usuario de %1.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_NonOperatingPrinterTitle</source>
        <translation>Compruebe el estado de su impresora de tarjetas</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tutorial_NonOperatingPrinterLbl%1</source>
        <translation>Para continuar con el tutorial, compruebe que su impresora de tarjetas %1 está conectada, que la cinta está instalada y que hay tarjetas en el alimentador.</translation>
    </message>
    <message>
        <source>GEN_Exit</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>GEN_Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>GEN_Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>GEN_Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>GenericToolPane</name>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Rewritable card erase</source>
        <translation>Borrado de tarjetas regrabables</translation>
    </message>
    <message>
        <source>Erase rewritable cards.</source>
        <translation>Borrar tarjetas regrabables.</translation>
    </message>
    <message>
        <source>Laminate only</source>
        <translation>Solo laminar</translation>
    </message>
    <message>
        <source>Laminate cards without printing them.</source>
        <translation>Laminar tarjetas sin imprimirlas.</translation>
    </message>
    <message>
        <source>Scan only</source>
        <translation>Solo escanear</translation>
    </message>
    <message>
        <source>Scan cards without printing them.</source>
        <translation>Escanear tarjetas sin imprimirlas.</translation>
    </message>
    <message>
        <source>Holographic printing</source>
        <translation>Impresión holográfica</translation>
    </message>
    <message>
        <source>Print the holographic patterns of a holographic ribbon.</source>
        <translation>Imprimir los motivos holográficos de una cinta holográfica.</translation>
    </message>
</context>
<context>
    <name>GraphicalCardWidget</name>
    <message>
        <source>Choice of template to print</source>
        <translation>Elección de la plantilla que se va a imprimir</translation>
    </message>
    <message>
        <source>Please select a card template to print:</source>
        <translation>Seleccione una plantilla de tarjeta para imprimir:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>The test card was not printed</source>
        <translation>No se ha impreso la tarjeta de prueba</translation>
    </message>
    <message>
        <source>The printer's queue did not take the test card. Check that the printer is connected, then try again.</source>
        <translation>La cola de la impresora no ha aceptado la tarjeta de prueba. Compruebe que la impresora está conectada e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionInfo</name>
    <message>
        <source>QVL2_Manager_Maintenance_SoftwareVersions_MinimalInstallation_Lbl</source>
        <translation>Instalación mínima</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SoftwareVersions_StandardInstallation_Lbl</source>
        <translation>Instalación estándar</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_ProductInfo_SoftwareVersions_LicenseDetails_Lbl</source>
        <translation>Detalles de la licencia</translation>
    </message>
</context>
<context>
    <name>GenericHelpPage</name>
    <message>
        <source>Product informations</source>
        <translation>Información del producto</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsPage</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_InformationPanelText</source>
        <translation>Durante las pruebas, los motores y sensores deben ponerse en marcha y hacer ruido, lo que indica que funcionan correctamente.</translation>
    </message>
</context>
<context>
    <name>OffsetSettingsPage</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_WarningLbl</source>
        <translation>Ajuste los valores de posición de inicio de impresión (X/Y) antes de ajustar los valores de número de líneas (NL/NW). Unos valores demasiado bajos o altos pueden provocar cortes de la cinta (1 mm = 11,8 puntos).</translation>
    </message>
</context>
<context>
    <name>GenericWizardWidget</name>
    <message>
        <source>Exit the wizard</source>
        <translation>Salir del asistente</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
</context>
<context>
    <name>ExitWizardDialogWidget</name>
    <message>
        <source>Do you really want to leave the wizard?</source>
        <translation>¿Realmente desea salir del asistente?</translation>
    </message>
    <message>
        <source>Please note that if you exit the wizard, you may have to start all the steps from the beginning. It is recommended that you complete the wizard before exiting.</source>
        <translation>Tenga en cuenta que, si sale del asistente, es posible que tenga que repetir todos los pasos desde el principio. Se recomienda completar el asistente antes de salir.</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Continue the wizard</source>
        <translation>Continuar con el asistente</translation>
    </message>
</context>
<context>
    <name>ImageModal</name>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateWizard</name>
    <message>
        <source>Printer firmware update wizard</source>
        <translation>Asistente de actualización del firmware de la impresora</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to update the printer firmware</source>
        <translation>Este asistente le guiará paso a paso para actualizar el firmware de la impresora</translation>
    </message>
    <message>
        <source>LCD firmware update wizard</source>
        <translation>Asistente de actualización del firmware de la LCD</translation>
    </message>
    <message>
        <source>LCD graphical resources update wizard</source>
        <translation>Asistente de actualización de los recursos gráficos de la LCD</translation>
    </message>
    <message>
        <source>Lamination module firmware update wizard</source>
        <translation>Asistente de actualización del firmware del módulo de laminación</translation>
    </message>
</context>
<context>
    <name>PreparePrinter</name>
    <message>
        <source>Preparing the printer</source>
        <translation>Preparación de la impresora</translation>
    </message>
    <message>
        <source>Make sure that the printer is switched on before starting this wizard.</source>
        <translation>Asegúrese de que la impresora está encendida antes de iniciar este asistente.</translation>
    </message>
    <message>
        <source>Do not disconnect the USB or power cable from the printer during the operation</source>
        <translation>No desconecte el cable USB ni el de alimentación de la impresora durante la operación</translation>
    </message>
</context>
<context>
    <name>PrepareLaminator</name>
    <message>
        <source>Preparing the lamination module</source>
        <translation>Preparación del módulo de laminación</translation>
    </message>
    <message>
        <source>Make sure that the printer and lamination module(s) are switched on.</source>
        <translation>Asegúrese de que la impresora y los módulos de laminación están encendidos.</translation>
    </message>
    <message>
        <source>Do not disconnect the power cable from the printer and lamination module(s) during the update.</source>
        <translation>No desconecte el cable de alimentación de la impresora ni de los módulos de laminación durante la actualización.</translation>
    </message>
</context>
<context>
    <name>UpdateFirmware</name>
    <message>
        <source>Update firmware</source>
        <translation>Actualizar el firmware</translation>
    </message>
    <message>
        <source>1.a If you already have the latest version, you can skip this step, otherwise you can download it from </source>
        <translation>1.a Si ya tiene la última versión, puede omitir este paso; de lo contrario, puede descargarla desde </translation>
    </message>
    <message>
        <source>here</source>
        <translation>aquí</translation>
    </message>
    <message>
        <source>1.b Once the download is finished, please unzip the file.</source>
        <translation>1.b Una vez finalizada la descarga, descomprima el archivo.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>This operation may take several minutes. Once completed, the printer will automatically restart.</source>
        <translation>Esta operación puede tardar varios minutos. Una vez finalizada, la impresora se reiniciará automáticamente.</translation>
    </message>
    <message>
        <source>Click on 'Finish' to close this wizard.</source>
        <translation>Haga clic en 'Finalizar' para cerrar este asistente.</translation>
    </message>
    <message>
        <source>Current firmware version:</source>
        <translation>Versión actual del firmware:</translation>
    </message>
    <message>
        <source>The firmware version to be updated must be more recent than the current version</source>
        <translation>La versión de firmware que se va a instalar debe ser más reciente que la versión actual</translation>
    </message>
    <message>
        <source>The selected firmware file has a version older than the current version</source>
        <translation>El archivo de firmware seleccionado tiene una versión anterior a la actual</translation>
    </message>
    <message>
        <source>The selected firmware file is incompatible with the printer</source>
        <translation>El archivo de firmware seleccionado no es compatible con la impresora</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file int the target directory (.firm).</source>
        <translation>Haga clic en 'Examinar' y seleccione el archivo de firmware en la carpeta de destino (.firm).</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file int the target directory (.lcdfirm).</source>
        <translation>Haga clic en 'Examinar' y seleccione el archivo de firmware en la carpeta de destino (.lcdfirm).</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file int the target directory (.lcdbmp).</source>
        <translation>Haga clic en 'Examinar' y seleccione el archivo de firmware en la carpeta de destino (.lcdbmp).</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file int the target directory (.lamfirm).</source>
        <translation>Haga clic en 'Examinar' y seleccione el archivo de firmware en la carpeta de destino (.lamfirm).</translation>
    </message>
    <message>
        <source>Printer firmware succefully updated</source>
        <translation>Firmware de la impresora actualizado correctamente</translation>
    </message>
    <message>
        <source>LCD firmware succefully updated</source>
        <translation>Firmware de la LCD actualizado correctamente</translation>
    </message>
    <message>
        <source>Lamination module(s) firmware succefully updated</source>
        <translation>Firmware de los módulos de laminación actualizado correctamente</translation>
    </message>
</context>
<context>
    <name>ScanFwUpdateWizard</name>
    <message>
        <source>Scanner firmware update wizard</source>
        <translation>Asistente de actualización del firmware del escáner</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to update the scanner firmware</source>
        <translation>Este asistente le guiará paso a paso para actualizar el firmware del escáner</translation>
    </message>
</context>
<context>
    <name>ScanFwUpdateStep</name>
    <message>
        <source>Update firmware</source>
        <translation>Actualizar el firmware</translation>
    </message>
    <message>
        <source>Click on 'Browse' and select the firmware file in the target directory (*.%1).</source>
        <translation>Haga clic en 'Examinar' y seleccione el archivo de firmware en la carpeta de destino (*.%1).</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>This operation may take several minutes.</source>
        <translation>Esta operación puede tardar varios minutos.</translation>
    </message>
    <message>
        <source>Scanner firmware successfully updated</source>
        <translation>Firmware del escáner actualizado correctamente</translation>
    </message>
    <message>
        <source>Click 'Finish' to close this wizard</source>
        <translation>Haga clic en 'Finalizar' para cerrar este asistente</translation>
    </message>
    <message>
        <source>Your current version: </source>
        <translation>Su versión actual: </translation>
    </message>
    <message>
        <source>Firmware files (*.%1)</source>
        <translation>Archivos de firmware (*.%1)</translation>
    </message>
</context>
<context>
    <name>LCDCalibrationWizard</name>
    <message>
        <source>Welcome to the LCD calibration wizard</source>
        <translation>Bienvenido al asistente de calibración de la LCD</translation>
    </message>
</context>
<context>
    <name>LCDCalibFinishStep</name>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>Please proceed with calibration on the LCD screen</source>
        <translation>Realice la calibración en la pantalla LCD</translation>
    </message>
</context>
<context>
    <name>MagneticEncodInstall</name>
    <message>
        <source>Magnetic encoding module installation wizard</source>
        <translation>Asistente del módulo de codificación magnética</translation>
    </message>
</context>
<context>
    <name>OperationTypeSelection</name>
    <message>
        <source>Operation type</source>
        <translation>Tipo de operación</translation>
    </message>
    <message>
        <source>Please select the type of operation to be performed</source>
        <translation>Seleccione el tipo de acción que desea realizar</translation>
    </message>
    <message>
        <source>Installation of a magnetic encoding module</source>
        <translation>Instalación del módulo de codificación magnética</translation>
    </message>
    <message>
        <source>Calibration of a magnetic encoding module</source>
        <translation>Calibración del módulo de codificación magnética</translation>
    </message>
</context>
<context>
    <name>PreparePrinterOff</name>
    <message>
        <source>Preparing the printer</source>
        <translation>Preparación de la impresora</translation>
    </message>
    <message>
        <source>Make sure the printer is switched off then unplug the power cable</source>
        <translation>Asegúrese de que la impresora está apagada y desenchufe el cable de alimentación</translation>
    </message>
    <message>
        <source>Before performing this wizard, please make sure that you have the magnetic station installation kit (including the magnetic encoder module, the flywheel and the magnetic module adjustment card) as well as a screwdriver to screw in the magnetic encoder module.</source>
        <translation>Antes de realizar este asistente, asegúrese de disponer del kit de instalación de la estación magnética (que incluye el módulo codificador magnético, la rueda y la tarjeta de ajuste del módulo magnético), así como de un destornillador para atornillar el módulo codificador magnético.</translation>
    </message>
</context>
<context>
    <name>MagEncoderInstalation</name>
    <message>
        <source>Installation of the encoder</source>
        <translation>Instalación del codificador</translation>
    </message>
    <message>
        <source>Open the feeder, then press the slot to open the printer side panel.</source>
        <translation>Abra el alimentador y presione la ranura para abrir el panel lateral de la impresora.</translation>
    </message>
    <message>
        <source>Remove the 2 gears in front of the magnetic station.</source>
        <translation>Retire los 2 engranajes situados delante de la estación magnética.</translation>
    </message>
    <message>
        <source>Insert the encoder and screw it to the frame.</source>
        <translation>Inserte el codificador y atorníllelo al chasis.</translation>
    </message>
    <message>
        <source>Open the printer cover and remove the ribbon.</source>
        <translation>Abra la tapa de la impresora y retire la cinta.</translation>
    </message>
    <message>
        <source>Open the printer cover.</source>
        <translation>Abra la tapa de la impresora.</translation>
    </message>
    <message>
        <source>Open the side panel of the printer.
Insert the encoder and screw it to the frame.
Replace the side panel.</source>
        <translation>Abra el panel lateral de la impresora.
Inserte el codificador y atorníllelo al chasis.
Vuelva a colocar el panel lateral.</translation>
    </message>
</context>
<context>
    <name>FlywheelInstalation</name>
    <message>
        <source>Installation of the flywheel</source>
        <translation>Instalación de la rueda</translation>
    </message>
    <message>
        <source>Insert the 2 gears in front of the magnetic station.</source>
        <translation>Inserte los 2 engranajes delante de la estación magnética.</translation>
    </message>
    <message>
        <source>Remove the paper protector from the wheel and install it on the smallest of the 2 gears, then close the printer side panel.</source>
        <translation>Retire el protector de papel de la rueda, colóquela en el más pequeño de los 2 engranajes y cierre el panel lateral de la impresora.</translation>
    </message>
    <message>
        <source>1. Open the left side panel of the printer.</source>
        <translation>1. Abra el panel lateral izquierdo de la impresora.</translation>
    </message>
    <message>
        <source>2. Remove the paper protector from the wheel.</source>
        <translation>2. Retire el protector de papel de la rueda.</translation>
    </message>
    <message>
        <source>3. Put it in place ensuring good adhesion to the gear train.</source>
        <translation>3. Colóquela asegurando una buena adherencia al tren de engranajes.</translation>
    </message>
    <message>
        <source>4. Close the side panel of the printer.</source>
        <translation>4. Cierre el panel lateral de la impresora.</translation>
    </message>
</context>
<context>
    <name>ConnectPrinter</name>
    <message>
        <source>Connecting the printer</source>
        <translation>Conexión de la impresora</translation>
    </message>
    <message>
        <source>Plug in the main cables. The printer restarts.</source>
        <translation>Enchufe los cables principales. La impresora se reinicia.</translation>
    </message>
    <message>
        <source>Replace the ribbon.</source>
        <translation>Vuelva a colocar la cinta.</translation>
    </message>
</context>
<context>
    <name>RemoveCards</name>
    <message>
        <source>Removing the cards</source>
        <translation>Retirada de las tarjetas</translation>
    </message>
    <message>
        <source>1. Check that yout printer is ready.</source>
        <translation>1. Compruebe que la impresora está lista.</translation>
    </message>
    <message>
        <source>2. Remove all cards from the feeder.</source>
        <translation>2. Retire todas las tarjetas del alimentador.</translation>
    </message>
</context>
<context>
    <name>AdjustingMagEncoder</name>
    <message>
        <source>Adjusting magnetic encoder</source>
        <translation>Ajuste del codificador magnético</translation>
    </message>
    <message>
        <source>1. Retrieve the magnetic adjustment card supplied with the encoder.</source>
        <translation>1. Tome la tarjeta de ajuste magnético suministrada con el codificador.</translation>
    </message>
    <message>
        <source>2. Place it in the manual feeder, paying attention to the direction of insertion of the card.</source>
        <translation>2. Colóquela en el alimentador manual, prestando atención al sentido de inserción de la tarjeta.</translation>
    </message>
    <message>
        <source>2. Place it in the feeder, paying attention to the direction of insertion of the card.</source>
        <translation>2. Colóquela en el alimentador, prestando atención al sentido de inserción de la tarjeta.</translation>
    </message>
    <message>
        <source>The encoder is correctly installed.</source>
        <translation>El codificador está correctamente instalado.</translation>
    </message>
    <message>
        <source>Remove the ribbon from the printer and close the cover</source>
        <translation>Retire la cinta de la impresora y cierre la tapa</translation>
    </message>
</context>
<context>
    <name>AdvancedCleaningWizard</name>
    <message>
        <source>Advanced cleaning</source>
        <translation>Limpieza avanzada</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to perform an advanced cleaning of the printer</source>
        <translation>Este asistente le guiará paso a paso para realizar una limpieza avanzada de la impresora</translation>
    </message>
</context>
<context>
    <name>RegularCleaningWizard</name>
    <message>
        <source>Regular Cleaning</source>
        <translation>Limpieza periódica</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to perform a regular cleaning of the printer</source>
        <translation>Este asistente le guiará paso a paso para realizar una limpieza periódica de la impresora</translation>
    </message>
</context>
<context>
    <name>PreRequestes</name>
    <message>
        <source>Prerequisites</source>
        <translation>Requisitos previos</translation>
    </message>
    <message>
        <source>Please prepare either a pen provided by Nuvara</source>
        <translation>Prepare un lápiz suministrado por Nuvara</translation>
    </message>
    <message>
        <source>Or a swab provided by Nuvara</source>
        <translation>O un bastoncillo suministrado por Nuvara</translation>
    </message>
    <message>
        <source>Take the Nuvara Kelvaro 'T' shaped cleaning card</source>
        <translation>Tome la tarjeta de limpieza en forma de 'T' Nuvara Kelvaro</translation>
    </message>
    <message>
        <source>Get the Nuvara Kelvaro adhesive cleaning card.</source>
        <translation>Tome la tarjeta de limpieza adhesiva Nuvara Kelvaro.</translation>
    </message>
    <message>
        <source>Regular cleaning is a guarantee for optimal printing quality and protects the warranty of the printer.
Make sure you always use Nuvara Kelvaro cleaning materials.</source>
        <translation>La limpieza periódica garantiza una calidad de impresión óptima y protege la garantía de la impresora.
Utilice siempre productos de limpieza Nuvara Kelvaro.</translation>
    </message>
    <message>
        <source>Advanced cleaning is required to fully clean all transport rollers.
Make sure you always use Nuvara Kelvaro cleaning materials.</source>
        <translation>La limpieza avanzada es necesaria para limpiar a fondo todos los rodillos de transporte.
Utilice siempre productos de limpieza Nuvara Kelvaro.</translation>
    </message>
</context>
<context>
    <name>PrepareForCleaning</name>
    <message>
        <source>Preparing printer for cleaning</source>
        <translation>Preparación para la limpieza</translation>
    </message>
    <message>
        <source>Remove all cards from the feeder</source>
        <translation>Retire todas las tarjetas del alimentador</translation>
    </message>
    <message>
        <source>Remove the ribbon from the printer and close the cover</source>
        <translation>Retire la cinta de la impresora y cierre la tapa</translation>
    </message>
    <message>
        <source>Adjust the card thickness gauge to the maximum position</source>
        <translation>Ajuste el calibre de grosor de tarjeta a la posición máxima</translation>
    </message>
</context>
<context>
    <name>TShapedCardCleaning</name>
    <message>
        <source>'T'-shaped cleaning card</source>
        <translation>Tarjeta de limpieza en forma de 'T'</translation>
    </message>
    <message>
        <source>Take the Nuvara Kelvaro 'T' shaped cleaning card</source>
        <translation>Tome la tarjeta de limpieza en forma de 'T' Nuvara Kelvaro</translation>
    </message>
    <message>
        <source>Insert the card as indicated and the cleaning will start automatically</source>
        <translation>Inserte la tarjeta como se indica y la limpieza se iniciará automáticamente</translation>
    </message>
    <message>
        <source>The first stage of the advanced cleaning process has been successfully completed.</source>
        <translation>La primera fase de la limpieza avanzada ha finalizado correctamente.</translation>
    </message>
    <message>
        <source>Remove the 'T' shaped card from the printer and click on 'Next'.</source>
        <translation>Retire la tarjeta en forma de 'T' de la impresora y haga clic en 'Siguiente'.</translation>
    </message>
</context>
<context>
    <name>AdhesiveCardCleaning</name>
    <message>
        <source>Adhesive cleaning card</source>
        <translation>Tarjeta de limpieza adhesiva</translation>
    </message>
    <message>
        <source>Do not use a pre-impregnated card.</source>
        <translation>No utilice una tarjeta preimpregnada.</translation>
    </message>
    <message>
        <source>Get the Nuvara Kelvaro adhesive cleaning card.</source>
        <translation>Tome la tarjeta de limpieza adhesiva Nuvara Kelvaro.</translation>
    </message>
    <message>
        <source>Remove the protective film from the adhesive surface of the card.</source>
        <translation>Retire la película protectora de la superficie adhesiva de la tarjeta.</translation>
    </message>
    <message>
        <source>Click on "Next" then insert the card into the printer's front slot insertion to start cleaning automatically.</source>
        <translation>Haga clic en "Siguiente" e inserte la tarjeta en la ranura frontal de la impresora para iniciar la limpieza automáticamente.</translation>
    </message>
    <message>
        <source>Insert the card and the cleaning will start automatically.</source>
        <translation>Inserte la tarjeta y la limpieza se iniciará automáticamente.</translation>
    </message>
    <message>
        <source>Remove the adhesive card from the printer.</source>
        <translation>Retire la tarjeta adhesiva de la impresora.</translation>
    </message>
</context>
<context>
    <name>PrintHeadCleaning</name>
    <message>
        <source>Print head cleaning</source>
        <translation>Limpieza del cabezal de impresión</translation>
    </message>
    <message>
        <source>1. Open the printer cover.</source>
        <translation>1. Abra la tapa de la impresora.</translation>
    </message>
    <message>
        <source>2. Take the cleaning pen supplied by Nuvara and remove the cap, or take a swab supplied by Nuvara.</source>
        <translation>2. Tome el lápiz de limpieza suministrado por Nuvara y quite el capuchón, o tome un bastoncillo suministrado por Nuvara.</translation>
    </message>
    <message>
        <source>3. Lift the printhead cover.</source>
        <translation>3. Levante la tapa del cabezal de impresión.</translation>
    </message>
    <message>
        <source>4. Lightly rub the pen or swab from left to right over the print head for a few seconds.</source>
        <translation>4. Frote suavemente el lápiz o el bastoncillo de izquierda a derecha sobre el cabezal de impresión durante unos segundos.</translation>
    </message>
    <message>
        <source>5. Replace the cap on the pen or store the swab.</source>
        <translation>5. Vuelva a poner el capuchón al lápiz o guarde el bastoncillo.</translation>
    </message>
</context>
<context>
    <name>AdvanceCleaningFinish</name>
    <message>
        <source>Cleaning process end</source>
        <translation>Fin del proceso de limpieza</translation>
    </message>
    <message>
        <source>Insert the ribbon.</source>
        <translation>Inserte la cinta.</translation>
    </message>
    <message>
        <source>Close the printer cover.</source>
        <translation>Cierre la tapa de la impresora.</translation>
    </message>
    <message>
        <source>Adjust the gauge according the thickness of your cards.</source>
        <translation>Ajuste el calibre según el grosor de sus tarjetas.</translation>
    </message>
    <message>
        <source>Insert cards in the feeder.</source>
        <translation>Inserte tarjetas en el alimentador.</translation>
    </message>
</context>
<context>
    <name>LaminationCleaningWizard</name>
    <message>
        <source>Lamination module(s) cleaning wizard</source>
        <translation>Asistente de limpieza de los módulos de laminación</translation>
    </message>
</context>
<context>
    <name>PreRequestesLamCleaning</name>
    <message>
        <source>Prerequisites</source>
        <translation>Requisitos previos</translation>
    </message>
    <message>
        <source>Make sure you have Nuvara cleaning adhesive cards for the lamination module.</source>
        <translation>Asegúrese de disponer de tarjetas adhesivas de limpieza Nuvara para el módulo de laminación.</translation>
    </message>
    <message>
        <source>Cleaning laminations modules ensures lamination quality.</source>
        <translation>La limpieza de los módulos de laminación garantiza la calidad de la laminación.</translation>
    </message>
</context>
<context>
    <name>PrepareLamForCleaning</name>
    <message>
        <source>Preparing the lamination module</source>
        <translation>Preparación del módulo de laminación</translation>
    </message>
    <message>
        <source>Make sure that both the printer and lamination module(s) are switched on</source>
        <translation>Asegúrese de que la impresora y los módulos de laminación están encendidos</translation>
    </message>
    <message>
        <source>Remove the film from the lamination module(s)</source>
        <translation>Retire la película de los módulos de laminación</translation>
    </message>
    <message>
        <source>Make sure there are no cards left in the lamination module(s)</source>
        <translation>Asegúrese de que no quedan tarjetas en los módulos de laminación</translation>
    </message>
    <message>
        <source>Close the lamination module(s) door</source>
        <translation>Cierre la puerta de los módulos de laminación</translation>
    </message>
    <message>
        <source>If you have two lamination modules, this wizard will clean both modules during the same cleaning cycle.</source>
        <translation>Si tiene dos módulos de laminación, este asistente limpiará ambos en el mismo ciclo de limpieza.</translation>
    </message>
</context>
<context>
    <name>LaminationCleaning</name>
    <message>
        <source>Cleaning phase</source>
        <translation>Fase de limpieza</translation>
    </message>
    <message>
        <source>Remove both protective layers from the adhesive lamination cleaninig card</source>
        <translation>Retire las dos capas protectoras de la tarjeta adhesiva de limpieza de laminación</translation>
    </message>
    <message>
        <source>Insert the adhesive card in the output slots of the lamination module</source>
        <translation>Inserte la tarjeta adhesiva en las ranuras de salida del módulo de laminación</translation>
    </message>
    <message>
        <source>Cleaning of the lamination module(s) has been successfully completed</source>
        <translation>La limpieza de los módulos de laminación ha finalizado correctamente</translation>
    </message>
    <message>
        <source>Do not use a pre-impregnated card.</source>
        <translation>No utilice una tarjeta preimpregnada.</translation>
    </message>
</context>
<context>
    <name>NetworkWizard</name>
    <message>
        <source>Network installation</source>
        <translation>Instalación en red</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to install your printer on the network</source>
        <translation>Este asistente le guiará paso a paso para instalar su impresora en la red</translation>
    </message>
</context>
<context>
    <name>InstallationType</name>
    <message>
        <source>Installation type</source>
        <translation>Tipo de instalación</translation>
    </message>
    <message>
        <source>Select the type of installation you want:</source>
        <translation>Seleccione el tipo de instalación que desea:</translation>
    </message>
    <message>
        <source>KVD2_Manager_Wizard_Network_InstallationType_EthernetLbl</source>
        <translation>Instalación en red Ethernet por cable</translation>
    </message>
    <message>
        <source>KVD2_Manager_Wizard_Network_InstallationType_WiFiLbl</source>
        <translation>Instalación en red Wi-Fi</translation>
    </message>
    <message>
        <source>For all printers.
Note: for wireless printers, Wi-Fi configuration must be carried out beforehand.</source>
        <translation>Para todas las impresoras.
Nota: en las impresoras inalámbricas, la configuración Wi-Fi debe realizarse previamente.</translation>
    </message>
    <message>
        <source>Only for printers equipped with a Wi-Fi module:
- Step 1: Configuration of Wi-Fi settings.
- Step 2: Fixed IP or DHCP network installation</source>
        <translation>Solo para impresoras equipadas con un módulo Wi-Fi:
- Paso 1: Configuración de los ajustes Wi-Fi.
- Paso 2: Instalación en red con IP fija o DHCP</translation>
    </message>
    <message>
        <source>Network discovery will start. Make sure the printer is not in sleep mode.</source>
        <translation>Se iniciará la detección de red. Asegúrese de que la impresora no está en modo de suspensión.</translation>
    </message>
</context>
<context>
    <name>PrinterSelection</name>
    <message>
        <source>Printer selection</source>
        <translation>Selección de la impresora</translation>
    </message>
    <message>
        <source>You have chosen to install your printer in Wi-Fi mode.
Your printer must be connected via the USB port during configuration.</source>
        <translation>Ha elegido instalar su impresora en modo Wi-Fi.
La impresora debe estar conectada por el puerto USB durante la configuración.</translation>
    </message>
    <message>
        <source>Please select the printer:</source>
        <translation>Seleccione la impresora:</translation>
    </message>
    <message>
        <source>No printer selected</source>
        <translation>Ninguna impresora seleccionada</translation>
    </message>
</context>
<context>
    <name>PreparePrinterWiFi</name>
    <message>
        <source>Preparing the printer</source>
        <translation>Preparación de la impresora</translation>
    </message>
</context>
<context>
    <name>WiFiConfiguration</name>
    <message>
        <source>Wi-Fi configuration selection</source>
        <translation>Selección de la configuración Wi-Fi</translation>
    </message>
    <message>
        <source>Select the type of Wi-Fi configuration:</source>
        <translation>Seleccione el tipo de configuración Wi-Fi:</translation>
    </message>
    <message>
        <source>Standard (Recommended)</source>
        <translation>Estándar (recomendado)</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Select the desired Wi-Fi network from the list below:</source>
        <translation>Seleccione la red Wi-Fi deseada en la lista siguiente:</translation>
    </message>
    <message>
        <source>No network selected</source>
        <translation>Ninguna red seleccionada</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Ad Hoc</source>
        <translation>Ad hoc</translation>
    </message>
    <message>
        <source>Access Point</source>
        <translation>Punto de acceso</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>The field is empty</source>
        <translation>El campo está vacío</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Seguridad</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>Otra…</translation>
    </message>
    <message>
        <source>Please enter the wireless network security key (type %1):</source>
        <translation>Introduzca la clave de seguridad de la red inalámbrica (tipo %1):</translation>
    </message>
    <message>
        <source>Enter the key:</source>
        <translation>Introduzca la clave:</translation>
    </message>
    <message>
        <source>The field requires between 8 and 63 characters and only ASCII characters</source>
        <translation>El campo requiere entre 8 y 63 caracteres, solo caracteres ASCII</translation>
    </message>
    <message>
        <source>Confirm the key:</source>
        <translation>Confirme la clave:</translation>
    </message>
    <message>
        <source>Keys entered don't match</source>
        <translation>Las claves introducidas no coinciden</translation>
    </message>
    <message>
        <source>Passphrase:</source>
        <translation>Frase de contraseña:</translation>
    </message>
    <message>
        <source>EAP User (domain/user-name):</source>
        <translation>Usuario EAP (dominio/nombre de usuario):</translation>
    </message>
    <message>
        <source>EAP Password:</source>
        <translation>Contraseña EAP:</translation>
    </message>
    <message>
        <source>Please note your printer's serial number: &lt;span style="font-size:8pt;font-weight:600;color:#000000;"&gt;%1&lt;/span&gt; and keep it handy. It will be needed when you come to select the printer in a later step.</source>
        <translation>Anote el número de serie de su impresora: &lt;span style="font-size:8pt;font-weight:600;color:#000000;"&gt;%1&lt;/span&gt; y téngalo a mano. Lo necesitará para seleccionar la impresora en un paso posterior.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>You have selected a non-secure printer to computer network (Ad Hoc).
Do you want to proceed?
Click "Back" and select another network or "Continue".</source>
        <translation>Ha seleccionado una red no segura entre impresora y ordenador (ad hoc).
¿Desea continuar?
Haga clic en "Atrás" y seleccione otra red, o en "Continuar".</translation>
    </message>
    <message>
        <source>No communication with printer</source>
        <translation>Sin comunicación con la impresora</translation>
    </message>
    <message>
        <source>No printer detected.
Check the connection between the printer and the computer, click "Exit" then run this wizard again.
If this problem persists, contact your reseller for assistance.</source>
        <translation>No se ha detectado ninguna impresora.
Compruebe la conexión entre la impresora y el ordenador, haga clic en "Salir" y vuelva a ejecutar este asistente.
Si el problema persiste, póngase en contacto con su distribuidor.</translation>
    </message>
    <message>
        <source>Activation failed</source>
        <translation>Error de activación</translation>
    </message>
    <message>
        <source>The Wi-Fi connection could not be activated.
Check that the connection parameters (key, login and password) are valid. Click "Exit" then run this wizard again.
If the problem persists, contact your Network Administrator</source>
        <translation>No se ha podido activar la conexión Wi-Fi.
Compruebe que los parámetros de conexión (clave, usuario y contraseña) son válidos. Haga clic en "Salir" y vuelva a ejecutar este asistente.
Si el problema persiste, póngase en contacto con su administrador de red</translation>
    </message>
</context>
<context>
    <name>UsbDisconnectionWifi</name>
    <message>
        <source>USB disconnection</source>
        <translation>Desconexión del USB</translation>
    </message>
    <message>
        <source>Disconnect the USB cable from your printer.</source>
        <translation>Desconecte el cable USB de la impresora.</translation>
    </message>
</context>
<context>
    <name>UsbDisconnectionNetwork</name>
    <message>
        <source>USB disconnection</source>
        <translation>Desconexión del USB</translation>
    </message>
    <message>
        <source>Disconnect the USB cable from your printer.</source>
        <translation>Desconecte el cable USB de la impresora.</translation>
    </message>
</context>
<context>
    <name>NetworkDiscovery</name>
    <message>
        <source>Network discovery</source>
        <translation>Detección de red</translation>
    </message>
    <message>
        <source>Printer model</source>
        <translation>Modelo de impresora</translation>
    </message>
    <message>
        <source>Hostname</source>
        <translation>Nombre de host</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>Network discovery in progress ...</source>
        <translation>Detección de red en curso...</translation>
    </message>
    <message>
        <source>Restart network discovery</source>
        <translation>Reiniciar la detección de red</translation>
    </message>
    <message>
        <source>Select the printer to install from the list and click on "Next" to continue installation.</source>
        <translation>Seleccione en la lista la impresora que desea instalar y haga clic en "Siguiente" para continuar con la instalación.</translation>
    </message>
    <message>
        <source>Manually add a printer (USB connection required)</source>
        <translation>Añadir una impresora manualmente (requiere conexión USB)</translation>
    </message>
    <message>
        <source>Detection failed</source>
        <translation>Error de detección</translation>
    </message>
    <message>
        <source>Printer detection time out, no network printer found.
Make sure your printer is ready and connected to the network (LAN) and launch a new detection by clicking the "OK" button, then the "Restart network discovery" button.
Contact your Network Administrator if the problem still occurs.</source>
        <translation>Tiempo de detección agotado: no se ha encontrado ninguna impresora de red.
Asegúrese de que la impresora está lista y conectada a la red (LAN) e inicie una nueva detección haciendo clic en el botón "Aceptar" y luego en el botón "Reiniciar la detección de red".
Si el problema persiste, póngase en contacto con su administrador de red.</translation>
    </message>
    <message>
        <source>No communication with printer</source>
        <translation>Sin comunicación con la impresora</translation>
    </message>
    <message>
        <source>No printer detected.
Check the connection between the printer and the computer, click "Exit" then run this wizard again.
If this problem persists, contact your reseller for assistance.</source>
        <translation>No se ha detectado ninguna impresora.
Compruebe la conexión entre la impresora y el ordenador, haga clic en "Salir" y vuelva a ejecutar este asistente.
Si el problema persiste, póngase en contacto con su distribuidor.</translation>
    </message>
</context>
<context>
    <name>IpAddressingType</name>
    <message>
        <source>IP addressing type</source>
        <translation>Tipo de direccionamiento IP</translation>
    </message>
    <message>
        <source>KVD2_Manager_Wizard_Network_IPAdressingType_Msg</source>
        <translation>Para encontrar y configurar la impresora en la red, conéctela con el cable USB y selecciónela en la lista siguiente.</translation>
    </message>
    <message>
        <source>Please select the printer:</source>
        <translation>Seleccione la impresora:</translation>
    </message>
    <message>
        <source>No printer selected</source>
        <translation>Ninguna impresora seleccionada</translation>
    </message>
    <message>
        <source>Select how the printer gets its IP address:</source>
        <translation>Seleccione cómo obtiene la impresora su dirección IP:</translation>
    </message>
    <message>
        <source>Static IP</source>
        <translation>IP estática</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>IPV4 address:</source>
        <translation>Dirección IPv4:</translation>
    </message>
    <message>
        <source>Subnet mask:</source>
        <translation>Máscara de subred:</translation>
    </message>
    <message>
        <source>Default gateway:</source>
        <translation>Puerta de enlace predeterminada:</translation>
    </message>
    <message>
        <source>WINS address:</source>
        <translation>Dirección WINS:</translation>
    </message>
    <message>
        <source>Hostname:</source>
        <translation>Nombre de host:</translation>
    </message>
    <message>
        <source>The field requires four decimal numbers, each ranging from 0 to 255, separated by periods</source>
        <translation>El campo requiere cuatro números decimales, cada uno de 0 a 255, separados por puntos</translation>
    </message>
    <message>
        <source>No communication with printer</source>
        <translation>Sin comunicación con la impresora</translation>
    </message>
    <message>
        <source>No printer detected.
Check the connection between the printer and the computer, click "Exit" then run this wizard again.
If this problem persists, contact your reseller for assistance.</source>
        <translation>No se ha detectado ninguna impresora.
Compruebe la conexión entre la impresora y el ordenador, haga clic en "Salir" y vuelva a ejecutar este asistente.
Si el problema persiste, póngase en contacto con su distribuidor.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>The DHCP printer port will be converted to fixed IP address.
Do you want to proceed ?</source>
        <translation>El puerto de impresora DHCP se convertirá a dirección IP fija.
¿Desea continuar?</translation>
    </message>
</context>
<context>
    <name>InstanceCreation</name>
    <message>
        <source>Printer instance creation</source>
        <translation>Creación de la instancia de impresora</translation>
    </message>
    <message>
        <source>Port name:</source>
        <translation>Nombre del puerto:</translation>
    </message>
    <message>
        <source>Printer name:</source>
        <translation>Nombre de la impresora:</translation>
    </message>
    <message>
        <source>The field cannot be empty</source>
        <translation>El campo no puede estar vacío</translation>
    </message>
    <message>
        <source>Hostname:</source>
        <translation>Nombre de host:</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>Dirección IP:</translation>
    </message>
    <message>
        <source>The field requires between 1 and 15 alphanumeric characters or underscores</source>
        <translation>El campo requiere entre 1 y 15 caracteres alfanuméricos o guiones bajos</translation>
    </message>
    <message>
        <source>The field requires four decimal numbers, each ranging from 0 to 255, separated by periods</source>
        <translation>El campo requiere cuatro números decimales, cada uno de 0 a 255, separados por puntos</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Configuración de la impresora</translation>
    </message>
    <message>
        <source>The printer setup could not be performed.
Click "Exit" then run this wizard again.
If the problem persists, contact your reseller for assistance.</source>
        <translation>No se ha podido configurar la impresora.
Haga clic en "Salir" y vuelva a ejecutar este asistente.
Si el problema persiste, póngase en contacto con su distribuidor.</translation>
    </message>
    <message>
        <source>Port name already in use</source>
        <translation>Nombre de puerto ya en uso</translation>
    </message>
    <message>
        <source>The name is already used by a port.
To change the name, click on "Back".
To update the port, click on "Continue".</source>
        <translation>Un puerto ya utiliza este nombre.
Para cambiar el nombre, haga clic en "Atrás".
Para actualizar el puerto, haga clic en "Continuar".</translation>
    </message>
    <message>
        <source>Port creation impossible</source>
        <translation>No se puede crear el puerto</translation>
    </message>
    <message>
        <source>You are not allowed to create the port.
Click "Exit" then run this wizard again.
If the problem persists, contact your Network Administrator.</source>
        <translation>No tiene permiso para crear el puerto.
Haga clic en "Salir" y vuelva a ejecutar este asistente.
Si el problema persiste, póngase en contacto con su administrador de red.</translation>
    </message>
    <message>
        <source>Driver not found</source>
        <translation>Controlador no encontrado</translation>
    </message>
    <message>
        <source>The printer driver is not installed.
Please, proceed with its installation. Click "Exit" then run this wizard again.
If the problem persists, contact your reseller for assistance.</source>
        <translation>El controlador de la impresora no está instalado.
Instálelo. Haga clic en "Salir" y vuelva a ejecutar este asistente.
Si el problema persiste, póngase en contacto con su distribuidor.</translation>
    </message>
    <message>
        <source>Printer name already in use</source>
        <translation>Nombre de impresora ya en uso</translation>
    </message>
    <message>
        <source>The requested name is already in use, the installation has been performed with the following name : "%1".</source>
        <translation>El nombre solicitado ya está en uso; la instalación se ha realizado con el nombre siguiente: "%1".</translation>
    </message>
</context>
<context>
    <name>InstallationComplete</name>
    <message>
        <source>Setup complete</source>
        <translation>Configuración finalizada</translation>
    </message>
    <message>
        <source>Your printer has been successfully installed.</source>
        <translation>Su impresora se ha instalado correctamente.</translation>
    </message>
</context>
<context>
    <name>RegularCleaningBrisca</name>
    <message>
        <source>Regular Cleaning</source>
        <translation>Limpieza periódica</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to perform a regular cleaning of the printer</source>
        <translation>Este asistente le guiará paso a paso para realizar una limpieza periódica de la impresora</translation>
    </message>
</context>
<context>
    <name>PreRequestesBrisca</name>
    <message>
        <source>Prerequisites</source>
        <translation>Requisitos previos</translation>
    </message>
    <message>
        <source>Please prepare a swab provided by Nuvara</source>
        <translation>Prepare un bastoncillo suministrado por Nuvara</translation>
    </message>
    <message>
        <source>Regular cleaning is a guarantee for optimal printing quality and protects the warranty of the printer.
Make sure you always use Nuvara Kelvaro cleaning materials.</source>
        <translation>La limpieza periódica garantiza una calidad de impresión óptima y protege la garantía de la impresora.
Utilice siempre productos de limpieza Nuvara Kelvaro.</translation>
    </message>
    <message>
        <source>Advanced cleaning is required to fully clean all transport rollers.
Make sure you always use Nuvara Kelvaro cleaning materials.</source>
        <translation>La limpieza avanzada es necesaria para limpiar a fondo todos los rodillos de transporte.
Utilice siempre productos de limpieza Nuvara Kelvaro.</translation>
    </message>
</context>
<context>
    <name>CassettesAxesCleaningBrisca</name>
    <message>
        <source>Cassettes axes cleaning</source>
        <translation>Limpieza de los ejes de los casetes</translation>
    </message>
    <message>
        <source>Open the side door of the printer and remove the 2 cassettes from the printer (blue and orange cassettes)</source>
        <translation>Abra la puerta lateral de la impresora y retire los 2 casetes (casete azul y naranja)</translation>
    </message>
    <message>
        <source>Remove the film and ribbon from the 2 cassettes (blue and orange)</source>
        <translation>Retire la película y la cinta de los 2 casetes (azul y naranja)</translation>
    </message>
    <message>
        <source>Take the swab supplied by Nuvara and rub it along the different axes of the 2 cassettes (blue and orange)</source>
        <translation>Tome el bastoncillo suministrado por Nuvara y frótelo a lo largo de los distintos ejes de los 2 casetes (azul y naranja)</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.
 Keep the swab for the next step (Print head cleaning)</source>
        <translation>Para realizar este paso, asegúrese de que la impresora está desbloqueada previamente, ya sea con la llave de la impresora o introduciendo el código de desbloqueo en la pantalla LCD.
 Conserve el bastoncillo para el siguiente paso (limpieza del cabezal de impresión)</translation>
    </message>
    <message>
        <source>Keep the swab for the next step (Print head cleaning)</source>
        <translation>Conserve el bastoncillo para el siguiente paso (limpieza del cabezal de impresión)</translation>
    </message>
</context>
<context>
    <name>PrintHeadCleaningBrisca</name>
    <message>
        <source>Print head cleaning</source>
        <translation>Limpieza del cabezal de impresión</translation>
    </message>
    <message>
        <source>Rub the swab along the print head for a few seconds</source>
        <translation>Frote el bastoncillo a lo largo del cabezal de impresión durante unos segundos</translation>
    </message>
    <message>
        <source>Close the side door of the printer, leaving the cassettes out of the printer</source>
        <translation>Cierre la puerta lateral de la impresora, dejando los casetes fuera de ella</translation>
    </message>
    <message>
        <source>Please keep the cleaning pen for the rest of the cleaning process.</source>
        <translation>Conserve el lápiz de limpieza para el resto del proceso de limpieza.</translation>
    </message>
</context>
<context>
    <name>AdhesiveCardCleaningBrisca</name>
    <message>
        <source>Adhesive cleaning card</source>
        <translation>Tarjeta de limpieza adhesiva</translation>
    </message>
    <message>
        <source>Get the Nuvara Kelvaro adhesive cleaning card</source>
        <translation>Tome la tarjeta de limpieza adhesiva Nuvara Kelvaro</translation>
    </message>
    <message>
        <source>Remove the protective film from the adhesive surface of the card</source>
        <translation>Retire la película protectora de la superficie adhesiva de la tarjeta</translation>
    </message>
    <message>
        <source>Insert the card through the printer's rear slot and the cleaning will start automatically</source>
        <translation>Inserte la tarjeta por la ranura trasera de la impresora y la limpieza se iniciará automáticamente</translation>
    </message>
    <message>
        <source>Insert the card into the printer's front slot insertion and the cleaning will start automatically.</source>
        <translation>Inserte la tarjeta en la ranura frontal de la impresora y la limpieza se iniciará automáticamente.</translation>
    </message>
    <message>
        <source>Remove the adhesive card from the printer</source>
        <translation>Retire la tarjeta adhesiva de la impresora</translation>
    </message>
    <message>
        <source>Do not use a pre-impregnated card.</source>
        <translation>No utilice una tarjeta preimpregnada.</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</source>
        <translation>Para realizar este paso, asegúrese de que la impresora está desbloqueada previamente, ya sea con la llave de la impresora o introduciendo el código de desbloqueo en la pantalla LCD.</translation>
    </message>
</context>
<context>
    <name>CleaningFinishBrisca</name>
    <message>
        <source>Cleaning process end</source>
        <translation>Fin del proceso de limpieza</translation>
    </message>
    <message>
        <source>Insert the film and ribbon respectively into the blue and orange cassettes</source>
        <translation>Inserte la película y la cinta en los casetes azul y naranja, respectivamente</translation>
    </message>
    <message>
        <source>Insert the 2 cassettes (blue and orange) in the printer and close the side door of the printer</source>
        <translation>Inserte los 2 casetes (azul y naranja) en la impresora y cierre la puerta lateral de la impresora</translation>
    </message>
    <message>
        <source>Adjust the card thickness gauge to the desired position</source>
        <translation>Ajuste el calibre de grosor de tarjeta a la posición deseada</translation>
    </message>
    <message>
        <source>Insert cards in the printer feeder and close the feeder</source>
        <translation>Inserte tarjetas en el alimentador de la impresora y cierre el alimentador</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</source>
        <translation>Para realizar este paso, asegúrese de que la impresora está desbloqueada previamente, ya sea con la llave de la impresora o introduciendo el código de desbloqueo en la pantalla LCD.</translation>
    </message>
</context>
<context>
    <name>AdvancedCleaningBrisca</name>
    <message>
        <source>Advanced cleaning</source>
        <translation>Limpieza avanzada</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to perform an advanced cleaning of the printer</source>
        <translation>Este asistente le guiará paso a paso para realizar una limpieza avanzada de la impresora</translation>
    </message>
</context>
<context>
    <name>PrepareForCleaningBrisca</name>
    <message>
        <source>Preparing printer for cleaning</source>
        <translation>Preparación para la limpieza</translation>
    </message>
    <message>
        <source>Remove all cards from the feeder</source>
        <translation>Retire todas las tarjetas del alimentador</translation>
    </message>
    <message>
        <source>Adjust the card thickness gauge to the maximum position</source>
        <translation>Ajuste el calibre de grosor de tarjeta a la posición máxima</translation>
    </message>
    <message>
        <source>Close the printer feeder</source>
        <translation>Cierre el alimentador de la impresora</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</source>
        <translation>Para realizar este paso, asegúrese de que la impresora está desbloqueada previamente, ya sea con la llave de la impresora o introduciendo el código de desbloqueo en la pantalla LCD.</translation>
    </message>
</context>
<context>
    <name>TShapedCardCleaningBrisca</name>
    <message>
        <source>T-shaped cleaning card</source>
        <translation>Tarjeta de limpieza en forma de T</translation>
    </message>
    <message>
        <source>Take the Nuvara Kelvaro «T» shaped cleaning card</source>
        <translation>Tome la tarjeta de limpieza en forma de «T» Nuvara Kelvaro</translation>
    </message>
    <message>
        <source>Insert the card as indicated through the printer's rear receptacle and the cleaning will start automatically</source>
        <translation>Inserte la tarjeta como se indica por la ranura trasera de la impresora y la limpieza se iniciará automáticamente</translation>
    </message>
    <message>
        <source>Insert the card into the printer's front slot insertion and the cleaning will start automatically.</source>
        <translation>Inserte la tarjeta en la ranura frontal de la impresora y la limpieza se iniciará automáticamente.</translation>
    </message>
    <message>
        <source>Remove the «T» shaped card from the printer and click on «Next»</source>
        <translation>Retire la tarjeta en forma de «T» de la impresora y haga clic en «Siguiente»</translation>
    </message>
</context>
<context>
    <name>CleaningFeederRoller</name>
    <message>
        <source>Loader roller cleaning</source>
        <translation>Limpieza del rodillo del alimentador</translation>
    </message>
    <message>
        <source>Open the printer feeder door, take the cleaning pen supplied by Nuvara and rub it along the feeder roller.</source>
        <translation>Abra la puerta del alimentador de la impresora, tome el lápiz de limpieza suministrado por Nuvara y frótelo a lo largo del rodillo del alimentador.</translation>
    </message>
    <message>
        <source>Close the door of the printer feeder.</source>
        <translation>Cierre la puerta del alimentador de la impresora.</translation>
    </message>
    <message>
        <source>To carry out this step, please ensure that the printer is unlocked beforehand, either by using the printer key or by entering the unlock code on the LCD screen.</source>
        <translation>Para realizar este paso, asegúrese de que la impresora está desbloqueada previamente, ya sea con la llave de la impresora o introduciendo el código de desbloqueo en la pantalla LCD.</translation>
    </message>
</context>
<context>
    <name>LaminateOnlyWizard</name>
    <message>
        <source>Welcome to the lamination-only wizard</source>
        <translation>Bienvenido al asistente de solo laminación</translation>
    </message>
</context>
<context>
    <name>PrepareForLamination</name>
    <message>
        <source>Preparing the lamination module</source>
        <translation>Preparación del módulo de laminación</translation>
    </message>
    <message>
        <source>1. Make sure that the printer and lamination module(s) are switched on.</source>
        <translation>1. Asegúrese de que la impresora y los módulos de laminación están encendidos.</translation>
    </message>
    <message>
        <source>2. Insert cards in the feeder.</source>
        <translation>2. Inserte tarjetas en el alimentador.</translation>
    </message>
    <message>
        <source>3. Insert a film in the lamination module.</source>
        <translation>3. Inserte una película en el módulo de laminación.</translation>
    </message>
    <message>
        <source>4. Close the printer cover and lamination module door.</source>
        <translation>4. Cierre la tapa de la impresora y la puerta del módulo de laminación.</translation>
    </message>
    <message>
        <source>The parameters used are those defined in the lamination settings menu. Please make sure that the printer feeder/hopper param are correct before running this wizard. If you want to modify a parameter,please exit and relaunch this wizard.</source>
        <translation>Los parámetros utilizados son los definidos en el menú de configuración de laminación. Asegúrese de que los parámetros de alimentador/bandeja de salida de la impresora son correctos antes de ejecutar este asistente. Si desea modificar un parámetro, salga y vuelva a iniciar este asistente.</translation>
    </message>
</context>
<context>
    <name>CardsNumberToLaminate</name>
    <message>
        <source>Number of cards to laminate</source>
        <translation>Número de tarjetas que se van a laminar</translation>
    </message>
    <message>
        <source>Please, define the number of cards to laminate (1-%1)</source>
        <translation>Defina el número de tarjetas que se van a laminar (1-%1)</translation>
    </message>
    <message>
        <source>Start laminating</source>
        <translation>Iniciar la laminación</translation>
    </message>
</context>
<context>
    <name>EncodingTestWizard</name>
    <message>
        <source>Start PC/SC encoder control wizard</source>
        <translation>Iniciar el asistente de control del codificador PC/SC</translation>
    </message>
</context>
<context>
    <name>PrepareEncodTest</name>
    <message>
        <source>Preparing the printer</source>
        <translation>Preparación de la impresora</translation>
    </message>
    <message>
        <source>The PC/SC encoder checking wizard lets you carry out a basic check on the operation of a PC/SC encoder in the printer by reading the ATR code.</source>
        <translation>El asistente de comprobación del codificador PC/SC le permite realizar una comprobación básica del funcionamiento de un codificador PC/SC de la impresora mediante la lectura del código ATR.</translation>
    </message>
    <message>
        <source>Before you start, please make sure that:</source>
        <translation>Antes de empezar, asegúrese de que:</translation>
    </message>
    <message>
        <source>1. The PC/SC driver for the encoder is correctly installed on your computer</source>
        <translation>1. El controlador PC/SC del codificador está correctamente instalado en su ordenador</translation>
    </message>
    <message>
        <source>2. Your test cards are compatible with the encoder</source>
        <translation>2. Sus tarjetas de prueba son compatibles con el codificador</translation>
    </message>
    <message>
        <source>Only encoders connected via USB can be tested.</source>
        <translation>Solo se pueden probar los codificadores conectados por USB.</translation>
    </message>
</context>
<context>
    <name>EncodSelection</name>
    <message>
        <source>Selecting encoder and card type to check</source>
        <translation>Selección del codificador y del tipo de tarjeta que se va a comprobar</translation>
    </message>
    <message>
        <source>Select the encoder you want to check:</source>
        <translation>Seleccione el codificador que desea comprobar:</translation>
    </message>
    <message>
        <source>Select the type of card to check:</source>
        <translation>Seleccione el tipo de tarjeta que desea comprobar:</translation>
    </message>
    <message>
        <source>Contact smart card</source>
        <translation>Tarjeta inteligente con contacto</translation>
    </message>
    <message>
        <source>Contactless smart card (RFID)</source>
        <translation>Tarjeta inteligente sin contacto (RFID)</translation>
    </message>
</context>
<context>
    <name>PCSCTesting</name>
    <message>
        <source>PC/SC testing</source>
        <translation>Prueba PC/SC</translation>
    </message>
    <message>
        <source>Select the type of test desired</source>
        <translation>Seleccione el tipo de prueba deseado</translation>
    </message>
    <message>
        <source>1 test on 1 card</source>
        <translation>1 prueba en 1 tarjeta</translation>
    </message>
    <message>
        <source>1 test on 10 cards</source>
        <translation>1 prueba en 10 tarjetas</translation>
    </message>
    <message>
        <source>10 tests on 1 card</source>
        <translation>10 pruebas en 1 tarjeta</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCWizard_TestsLbl</source>
        <translation>prueba(s) en</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCWizard_CardsLbl</source>
        <translation>tarjeta(s)</translation>
    </message>
    <message>
        <source>Start tests</source>
        <translation>Iniciar las pruebas</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Number of reads OK</source>
        <translation>Número de lecturas correctas</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCWizard_ReadsFailedLbl</source>
        <translation>Número de lecturas fallidas</translation>
    </message>
    <message>
        <source>Make sure you have loaded a sufficient number of cards into the printer.</source>
        <translation>Asegúrese de haber cargado un número suficiente de tarjetas en la impresora.</translation>
    </message>
</context>
<context>
    <name>EncodingPCSC</name>
    <message>
        <source>Contact / contactless encoding</source>
        <translation>Codificación con contacto / sin contacto</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCLbl</source>
        <translation>Control PC / SC</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_PCSCBtn</source>
        <translation>Iniciar el asistente de control PC/SC</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_EncodingTests_Tooltip</source>
        <translation>PC/SC (Personal Computer/Smart Card) es un estándar de interoperabilidad para el diálogo entre ordenadores y tarjetas inteligentes, disponible en la mayoría de los sistemas operativos.</translation>
    </message>
</context>
<context>
    <name>RewriteEraseWizard</name>
    <message>
        <source>Rewrite erasing wizard</source>
        <translation>Asistente de borrado de tarjetas regrabables</translation>
    </message>
</context>
<context>
    <name>ErasingRWCards</name>
    <message>
        <source>Rewritable erasing</source>
        <translation>Borrado de tarjetas regrabables</translation>
    </message>
    <message>
        <source>Number of cards to erase (1-%1)</source>
        <translation>Número de tarjetas que se van a borrar (1-%1)</translation>
    </message>
    <message>
        <source>Start erasing</source>
        <translation>Iniciar el borrado</translation>
    </message>
    <message>
        <source>The rewrite erasing operation is only applied to the front side of the card.
Erasing speed and temperature applied are the ones set in the rewrite settings menu.</source>
        <translation>El borrado Rewrite solo se aplica al anverso de la tarjeta.
La velocidad y la temperatura de borrado aplicadas son las definidas en el menú de configuración Rewrite.</translation>
    </message>
</context>
<context>
    <name>HoloPrintingWizard</name>
    <message>
        <source>QVL2_Manager_Outils_WizardHolo_Title</source>
        <translation>Asistente de aplicación del barniz holográfico</translation>
    </message>
</context>
<context>
    <name>CardsNumberToPrint</name>
    <message>
        <source>QVL2_Manager_Outils_WizardHolo_MenuVarnishHolo</source>
        <translation>Aplicación del barniz holográfico</translation>
    </message>
    <message>
        <source>QVL2_Manager_Outils_WizardHolo_MenuVarnishHolo_Text</source>
        <translation>Defina el número de tarjetas que se van a imprimir (1-99)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Outils_WizardHolo_MenuVarnishHolo_Btn</source>
        <translation>Iniciar la aplicación del barniz holográfico</translation>
    </message>
</context>
<context>
    <name>ScanOnlyWizard</name>
    <message>
        <source>Scanning wizard</source>
        <translation>Asistente de escaneo</translation>
    </message>
    <message>
        <source>This wizard will assist you step-by-step to scan a batch of preprinted cards</source>
        <translation>Este asistente le guiará paso a paso para escanear un lote de tarjetas preimpresas</translation>
    </message>
</context>
<context>
    <name>ScanningCards</name>
    <message>
        <source>Scanning operation</source>
        <translation>Operación de escaneo</translation>
    </message>
    <message>
        <source>1. Please, remove the blank cards from the feeder and insert the pre-printed cards to be scanned.</source>
        <translation>1. Retire las tarjetas vírgenes del alimentador e inserte las tarjetas preimpresas que desea escanear.</translation>
    </message>
    <message>
        <source>2. Images will be stored in the following repository:</source>
        <translation>2. Las imágenes se guardarán en la siguiente carpeta:</translation>
    </message>
    <message>
        <source>3. Please specify the sides of the card to be saved:</source>
        <translation>3. Indique las caras de la tarjeta que desea guardar:</translation>
    </message>
    <message>
        <source>4. Number of cards to scan (from 1 to 99):</source>
        <translation>4. Número de tarjetas que se van a escanear (de 1 a 99):</translation>
    </message>
    <message>
        <source>Start scanning</source>
        <translation>Iniciar el escaneo</translation>
    </message>
    <message>
        <source>Front / Back</source>
        <translation>Anverso / Reverso</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Anverso</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Reverso</translation>
    </message>
    <message>
        <source>Please, select a directory for scanned images storage</source>
        <translation>Seleccione una carpeta para guardar las imágenes escaneadas</translation>
    </message>
    <message>
        <source>Scanner image directory error!</source>
        <translation>Error en la carpeta de imágenes del escáner</translation>
    </message>
    <message>
        <source>The specified directory for scanned images storage does not exist anymore!
Please, enter a valid directory path!</source>
        <translation>La carpeta indicada para guardar las imágenes escaneadas ya no existe.
Introduzca una ruta de carpeta válida.</translation>
    </message>
    <message>
        <source>Feeder empty, please insert cards!</source>
        <translation>Alimentador vacío; inserte tarjetas.</translation>
    </message>
    <message>
        <source>There are not enough cards to complete the scanning process!</source>
        <translation>No hay suficientes tarjetas para completar el escaneo.</translation>
    </message>
</context>
<context>
    <name>ScanOnlyErrorDialogWidget</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>GenericSettingPage</name>
    <message>
        <source>Ribbon</source>
        <translation>Cinta</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Tarjeta</translation>
    </message>
    <message>
        <source>Resolution and Speed</source>
        <translation>Resolución y velocidad</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>No transfer areas</source>
        <translation>Zonas sin transferencia</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Overlay</translation>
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
        <translation>Laminación</translation>
    </message>
    <message>
        <source>Magnetic</source>
        <translation>Codificación magnética</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Escáner</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Seguridad</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Retransfert</source>
        <translation>Retransferencia</translation>
    </message>
</context>
<context>
    <name>CardInputOutput</name>
    <message>
        <source>Card input / output</source>
        <translation>Entrada / salida de tarjetas</translation>
    </message>
    <message>
        <source>Card input</source>
        <translation>Entrada de tarjetas</translation>
    </message>
    <message>
        <source>Card output</source>
        <translation>Salida de tarjetas</translation>
    </message>
    <message>
        <source>Card output in error</source>
        <translation>Salida de tarjetas erróneas</translation>
    </message>
    <message>
        <source>Unknown configuration</source>
        <translation>Configuración desconocida</translation>
    </message>
    <message>
        <source>Last used configuration</source>
        <translation>Última configuración utilizada</translation>
    </message>
    <message>
        <source>Printer feeder</source>
        <translation>Alimentador</translation>
    </message>
    <message>
        <source>Automatic selection of the feeder</source>
        <translation>Selección automática</translation>
    </message>
    <message>
        <source>Manual insertion</source>
        <translation>Inserción manual</translation>
    </message>
    <message>
        <source>Output hopper</source>
        <translation>Bandeja de salida</translation>
    </message>
    <message>
        <source>Bezel</source>
        <translation>Salida frontal</translation>
    </message>
    <message>
        <source>Reject box</source>
        <translation>Caja de rechazo</translation>
    </message>
    <message>
        <source>Manual ejection</source>
        <translation>Expulsión manual</translation>
    </message>
    <message>
        <source>Lower reject slot</source>
        <translation>Ranura de rechazo inferior</translation>
    </message>
    <message>
        <source>Front side (F)</source>
        <translation>Anverso (F)</translation>
    </message>
    <message>
        <source>Rear side (R)</source>
        <translation>Reverso (R)</translation>
    </message>
    <message>
        <source>Last printed side</source>
        <translation>Última cara impresa</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Anverso</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Reverso</translation>
    </message>
    <message>
        <source>Card output side to show</source>
        <translation>Cara que se presenta a la salida de la tarjeta</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Card_SpecificEjectionMode_Lbl</source>
        <translation>Activar el modo de expulsión específico para tarjetas finas (+/- 10 mil)</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Card_SpecificEjectionMode_Tooltip</source>
        <translation>Esta opción activa un modo de expulsión específico que facilita la expulsión de tarjetas finas (grosor de +/- 10 mil) a la bandeja de salida de la impresora.</translation>
    </message>
</context>
<context>
    <name>CardSize</name>
    <message>
        <source>JVRS2_Manager_PrinterSettings_Printing_Card_CardOptionsTitle</source>
        <translation>Opciones de tarjeta</translation>
    </message>
    <message>
        <source>JVRS2_Manager_PrinterSettings_Printing_Card_CardFormatLbl</source>
        <translation>Formato de tarjeta</translation>
    </message>
    <message>
        <source>JVRS2_Manager_PrinterSettings_Printing_Card_CardFormatTooltip</source>
        <translation>Al imprimir con el software Jarvo Shelvo o Jarvo Visten, el controlador de impresora no tiene en cuenta el formato de tarjeta. Se aplica al imprimir desde una aplicación de terceros.</translation>
    </message>
</context>
<context>
    <name>PrintingOptions</name>
    <message>
        <source>Printing options</source>
        <translation>Opciones de impresión</translation>
    </message>
    <message>
        <source>Card orientation</source>
        <translation>Orientación de la tarjeta</translation>
    </message>
    <message>
        <source>180 degrees card rotation</source>
        <translation>Rotación de 180 grados de la tarjeta</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Anverso</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Reverso</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Apply on front side</source>
        <translation>Aplicar en el anverso</translation>
    </message>
    <message>
        <source>Apply on back side</source>
        <translation>Aplicar en el reverso</translation>
    </message>
</context>
<context>
    <name>PrinterStandbyMode</name>
    <message>
        <source>Standby mode</source>
        <translation>Modo de espera</translation>
    </message>
    <message>
        <source>Printer standby mode</source>
        <translation>Modo de espera de la impresora</translation>
    </message>
    <message>
        <source>Printer sleep mode</source>
        <translation>Modo de suspensión de la impresora</translation>
    </message>
    <message>
        <source>Enable standby mode</source>
        <translation>Activar el modo de espera</translation>
    </message>
    <message>
        <source>Enable sleep mode</source>
        <translation>Activar el modo de suspensión</translation>
    </message>
    <message>
        <source>after</source>
        <translation>tras</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>This mode keeps the printer active in low-power mode and automatically restarts it for the next print job.</source>
        <translation>Este modo mantiene la impresora activa en bajo consumo y la reactiva automáticamente para el siguiente trabajo de impresión.</translation>
    </message>
    <message>
        <source>This mode considerably reduces the printer's energy consumption. For the next print job, press the printer's ON/OFF button to restart it.</source>
        <translation>Este modo reduce considerablemente el consumo de energía de la impresora. Para el siguiente trabajo de impresión, pulse el botón ON/OFF de la impresora para reactivarla.</translation>
    </message>
</context>
<context>
    <name>PrinterPage</name>
    <message>
        <source>The printer's sleep mode only starts when the software is closed.</source>
        <translation>El modo de suspensión de la impresora solo se activa cuando el software está cerrado.</translation>
    </message>
</context>
<context>
    <name>IpSettings</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_Lbl</source>
        <translation>Configuración IP</translation>
    </message>
    <message>
        <source>KVD2_Manager_Wizard_Network_IPAdressingType_Lbl</source>
        <translation>Tipo de direccionamiento IP</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_DHCPLbl</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_StaticIPLbl</source>
        <translation>IP estática</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_IPAdressLbl</source>
        <translation>Dirección IP</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_SubnetmaskLbl</source>
        <translation>Máscara de subred</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_IPSettings_GatewayLbl</source>
        <translation>Puerta de enlace</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_ApplyConfiguration</source>
        <translation>Aplicar la configuración de red</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_RefreshConfiguration</source>
        <translation>Actualizar la configuración de red</translation>
    </message>
</context>
<context>
    <name>NetworkInfoWidget</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_MACAddressLbl</source>
        <translation>Dirección MAC</translation>
    </message>
</context>
<context>
    <name>NetworkWizardLink</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WizardWidget_Lbl</source>
        <translation>Asistente de red</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WizardLbl</source>
        <translation>Asistente de instalación en red</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WizardBtn</source>
        <translation>Iniciar el asistente</translation>
    </message>
</context>
<context>
    <name>FrontBackOptions</name>
    <message>
        <source>Front / Back options</source>
        <translation>Opciones de anverso / reverso</translation>
    </message>
    <message>
        <source>Front / Back printing</source>
        <translation>Impresión anverso / reverso</translation>
    </message>
    <message>
        <source>Enable dual side printing (Front / Back printing)</source>
        <translation>Activar la impresión a doble cara (anverso / reverso)</translation>
    </message>
    <message>
        <source>Front / Back combination</source>
        <translation>Combinación anverso / reverso</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Anverso</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Reverso</translation>
    </message>
</context>
<context>
    <name>ScannedImageSettings</name>
    <message>
        <source>Image settings</source>
        <translation>Configuración de imagen</translation>
    </message>
    <message>
        <source>Image resolution</source>
        <translation>Resolución de imagen</translation>
    </message>
    <message>
        <source>Image format</source>
        <translation>Formato de imagen</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Modo de color</translation>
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
        <translation>Escala de grises</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
</context>
<context>
    <name>ScannerSettings</name>
    <message>
        <source>Scanner settings</source>
        <translation>Configuración del escáner</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Longitud</translation>
    </message>
</context>
<context>
    <name>RibbonsDisplayer</name>
    <message>
        <source>Ribbons information</source>
        <translation>Información de las cintas</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>Cinta</translation>
    </message>
    <message>
        <source>Retransfer film</source>
        <translation>Película de retransferencia</translation>
    </message>
    <message>
        <source>(Front: %1 / Back: %2)</source>
        <translation>(Anverso: %1 / Reverso: %2)</translation>
    </message>
    <message>
        <source>(Front: %1)</source>
        <translation>(Anverso: %1)</translation>
    </message>
</context>
<context>
    <name>ResolutionPrintSpeed</name>
    <message>
        <source>Image resolution and optimization</source>
        <translation>Resolución y optimización de la imagen</translation>
    </message>
    <message>
        <source>Printing resolution</source>
        <translation>Resolución de impresión</translation>
    </message>
    <message>
        <source>Pre-smoothing</source>
        <translation>Presuavizado</translation>
    </message>
    <message>
        <source>Smoothing</source>
        <translation>Suavizado</translation>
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
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Defines the required printing resolution.
A high resolution provides superior printing quality but can slow down printing speed.</source>
        <translation>Define la resolución de impresión necesaria.
Una resolución alta ofrece una calidad de impresión superior, pero puede reducir la velocidad de impresión.</translation>
    </message>
    <message>
        <source>Note: 1200 dpi is only available for monochrome printing.</source>
        <translation>Nota: 1200 dpi solo está disponible para la impresión monocromática.</translation>
    </message>
    <message>
        <source>Applies pre-processing to the image (before extracting black dots) to improve image sharpness:</source>
        <translation>Aplica un preprocesamiento a la imagen (antes de extraer los puntos negros) para mejorar su nitidez:</translation>
    </message>
    <message>
        <source>- Standard: Pre-processing applied once.</source>
        <translation>- Estándar: preprocesamiento aplicado una vez.</translation>
    </message>
    <message>
        <source>- None: No pre-processing applied.</source>
        <translation>- Ninguno: no se aplica preprocesamiento.</translation>
    </message>
    <message>
        <source>- Advanced: Pre-processing applied twice to optimise visual results.</source>
        <translation>- Avanzado: preprocesamiento aplicado dos veces para optimizar el resultado visual.</translation>
    </message>
    <message>
        <source>Applies processing to the image (after extracting black dots) to improve image sharpness:</source>
        <translation>Aplica un procesamiento a la imagen (después de extraer los puntos negros) para mejorar su nitidez:</translation>
    </message>
    <message>
        <source>- Standard: Processing applied once.</source>
        <translation>- Estándar: procesamiento aplicado una vez.</translation>
    </message>
    <message>
        <source>- None: No processing applied.</source>
        <translation>- Ninguno: no se aplica procesamiento.</translation>
    </message>
    <message>
        <source>- Advanced: Processing applied twice to optimise visual rendering.</source>
        <translation>- Avanzado: procesamiento aplicado dos veces para optimizar el resultado visual.</translation>
    </message>
</context>
<context>
    <name>OptimizationPage</name>
    <message>
        <source>The automatic card pre-loading option can be only activated if the "Card output" option in the "Card" menu is set to "Reject box".</source>
        <translation>La opción de precarga automática de tarjetas solo se puede activar si la opción "Salida de tarjetas" del menú "Tarjeta" está configurada como "Caja de rechazo".</translation>
    </message>
</context>
<context>
    <name>RibbonInformation</name>
    <message>
        <source>Ribbon information</source>
        <translation>Información de la cinta</translation>
    </message>
    <message>
        <source>Ribbon selection</source>
        <translation>Selección de la cinta</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Ribbon choice</source>
        <translation>Elección de la cinta</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identificación</translation>
    </message>
    <message>
        <source>Remaining capacity</source>
        <translation>Capacidad restante</translation>
    </message>
    <message>
        <source>Ribbon automatically detected by the printer</source>
        <translation>Cinta detectada automáticamente por la impresora</translation>
    </message>
    <message>
        <source>Ribbon defined manually by the user</source>
        <translation>Cinta definida manualmente por el usuario</translation>
    </message>
    <message>
        <source>Ribbon not detected</source>
        <translation>Cinta no detectada</translation>
    </message>
</context>
<context>
    <name>RibbonSynchronization</name>
    <message>
        <source>Ribbon synchronization</source>
        <translation>Sincronización de la cinta</translation>
    </message>
    <message>
        <source>Automatic ribbon synchronization</source>
        <translation>Sincronización automática de la cinta</translation>
    </message>
    <message>
        <source>Disabling automatic ribbon synchronization can affect and deteriorate printing quality. However, you can reactivate the automatic sychronization of the ribbon at any time.</source>
        <translation>Desactivar la sincronización automática de la cinta puede afectar y degradar la calidad de impresión. No obstante, puede volver a activarla en cualquier momento.</translation>
    </message>
</context>
<context>
    <name>WiFiConfig</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiCfg_Lbl</source>
        <translation>Configuración Wi-Fi</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiFrecuency_Lbl</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiSecurity_Lbl</source>
        <translation>Seguridad</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiMode_Lbl</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiCanal_Lbl</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiMode_AdHocLbl</source>
        <translation>Ad hoc</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiMode_AccessPointLbl</source>
        <translation>Punto de acceso</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiOn_Lbl</source>
        <translation>Wi-Fi activado</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_WiFiOff_Lbl</source>
        <translation>Wi-Fi desactivado</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_ApplyWiFi</source>
        <translation>Aplicar la configuración Wi-Fi</translation>
    </message>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_RefreshWiFi</source>
        <translation>Actualizar la configuración Wi-Fi</translation>
    </message>
</context>
<context>
    <name>NetworkPage</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Network_PanelLbl%1</source>
        <translation>En una instalación en red con varios puestos de trabajo conectados a la impresora, se recomienda instalar %1 en modo mínimo.</translation>
    </message>
</context>
<context>
    <name>DigitalScrambling</name>
    <message>
        <source>Data used for printing (Digital Erasing)</source>
        <translation>Datos utilizados para la impresión (borrado digital)</translation>
    </message>
    <message>
        <source>Erase the data used for the printing job</source>
        <translation>Borrar los datos utilizados para el trabajo de impresión</translation>
    </message>
    <message>
        <source>Erases the data used for the print job to make sure it cannot be restored or reused.</source>
        <translation>Borra los datos utilizados para el trabajo de impresión para garantizar que no se puedan restaurar ni reutilizar.</translation>
    </message>
</context>
<context>
    <name>LisquelSecurity</name>
    <message>
        <source>Data printed on the ribbon (Lisquel)</source>
        <translation>Datos impresos en la cinta (Lisquel)</translation>
    </message>
    <message>
        <source>Hide the data printed on the ribbon</source>
        <translation>Ocultar los datos impresos en la cinta</translation>
    </message>
    <message>
        <source>Masks the data printed on the used ribbon to make it unreadable and unusable.</source>
        <translation>Enmascara los datos impresos en la cinta usada para hacerlos ilegibles e inutilizables.</translation>
    </message>
</context>
<context>
    <name>ResolutionControlWidget</name>
    <message>
        <source>Current resolution not compatible with Lisquel</source>
        <translation>Resolución actual no compatible con Lisquel</translation>
    </message>
    <message>
        <source>Please note that the Lisquel feature is only compatible for 300 dpi resolution.
Activating the feature will switch the system to 300 dpi resolution.
Would you like to continue ? </source>
        <translation>Tenga en cuenta que la función Lisquel solo es compatible con la resolución de 300 dpi.
Al activar la función, el sistema pasará a una resolución de 300 dpi.
¿Desea continuar? </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>MonochromeAdjustment</name>
    <message>
        <source>Monochrome hues</source>
        <translation>Tonos monocromáticos</translation>
    </message>
    <message>
        <source>Colour design printing with monochrome ribbons: Applies a treatment that converts the colours of the image into monochrome and white shades to nuance the image's visual rendering.</source>
        <translation>Impresión de diseños en color con cintas monocromáticas: aplica un tratamiento que convierte los colores de la imagen en tonos monocromáticos y blancos para matizar el resultado visual de la imagen.</translation>
    </message>
    <message>
        <source>Monochrome and white</source>
        <translation>Monocromático y blanco</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Escala de grises</translation>
    </message>
    <message>
        <source>Dithering</source>
        <translation>Tramado</translation>
    </message>
    <message>
        <source>Clustered dithering</source>
        <translation>Tramado agrupado</translation>
    </message>
    <message>
        <source>Black resin adjustment</source>
        <translation>Ajuste de la resina negra</translation>
    </message>
    <message>
        <source>Printing threshold of a printable point</source>
        <translation>Umbral de impresión de un punto imprimible</translation>
    </message>
</context>
<context>
    <name>ShortPanels</name>
    <message>
        <source>KVD2_Manager_PrinterSettings_Printing_Colors_ShortPanelSettingsTitle</source>
        <translation>Configuración de paneles cortos</translation>
    </message>
    <message>
        <source>Short panels application mode</source>
        <translation>Modo de aplicación de paneles cortos</translation>
    </message>
    <message>
        <source>Defines the application of colour panels:
- Automatic: Used to print as soon as a coloured dot is detected, even if it is not visible to the naked eye.
- Custom: Used to print from a user-defined starting dot.
- Disabled: Used to print from the start of the card.</source>
        <translation>Define la aplicación de los paneles de color:
- Automático: imprime en cuanto se detecta un punto de color, aunque no sea visible a simple vista.
- Personalizado: imprime a partir de un punto inicial definido por el usuario.
- Desactivado: imprime desde el inicio de la tarjeta.</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Customized</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>First color dot</source>
        <translation>Primer punto de color</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>píxeles</translation>
    </message>
</context>
<context>
    <name>UvOptimization</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisationOptionsWidget_Title</source>
        <translation>Optimización de la impresión UV</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisationToggle_Lbl</source>
        <translation>Optimizar la impresión UV utilizando 2 películas de retransferencia distintas</translation>
    </message>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_UV_UVOptimisationToggle_Tooltip</source>
        <translation>Esta opción ofrece una mejor calidad de impresión UV (UV más intenso), pero consume más película de retransferencia (1 película de retransferencia se dedica a la impresión del panel F).</translation>
    </message>
</context>
<context>
    <name>ButtonDiagWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_BottomFanTitle</source>
        <translation>Ventilador inferior</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_CardTransportBtn</source>
        <translation>Transporte de tarjetas</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_CardsFeederBtn</source>
        <translation>Alimentador de tarjetas</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_FlipOverBtn</source>
        <translation>Volteo</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_FlipOverRollersBtn</source>
        <translation>Rodillos de volteo</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_FanBtn</source>
        <translation>Ventilador</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_PrintheadFanBtn</source>
        <translation>Ventilador del cabezal de impresión</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_HeatRollerBtn</source>
        <translation>Subida y bajada del rodillo térmico</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_HeaterFanTitle</source>
        <translation>Ventilador del calefactor</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_ManualFeederBtn</source>
        <translation>Alimentador manual</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_MediumFanBtn</source>
        <translation>Ventiladores centrales</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_RibbonRotationBrakeTitle</source>
        <translation>Freno de rotación de la película</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_RotationRibbonBtn</source>
        <translation>Rotación de la cinta</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_RibbonRotationPullTitle</source>
        <translation>Tracción de rotación de la película</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_TopFanTitle</source>
        <translation>Ventilador superior</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Motors_UpAndDownBtn</source>
        <translation>Subida y bajada del cabezal de impresión</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_AllSensorsBtn</source>
        <translation>Todos los sensores</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_BlackMarkTitle</source>
        <translation>Marca negra</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_UpAndDownBtn</source>
        <translation>Subida y bajada</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_CardExitTitle</source>
        <translation>Salida de tarjeta</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_CardsFeederBtn</source>
        <translation>Alimentador de tarjetas</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_FlipCardExitTitle</source>
        <translation>Salida de tarjeta con volteo</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_CardTransportBtn</source>
        <translation>Transporte de tarjetas</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_ClearTransportBtn</source>
        <translation>Transporte de película transparente</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_ColorBtn</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_ContactPositionBtn</source>
        <translation>Posición de la estación de contacto</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_CoverBtn</source>
        <translation>Tapa</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_FeederOpenBtn</source>
        <translation>Alimentador abierto</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_FeederPositionBtn</source>
        <translation>Posición del alimentador</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_FlipOverBtn</source>
        <translation>Volteo</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_FullHopperBtn</source>
        <translation>Bandeja de salida llena</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_LockBtn</source>
        <translation>Llave de bloqueo</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_LowCardBtn</source>
        <translation>Alimentador con pocas tarjetas</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_MagPositionBtn</source>
        <translation>Posición del cabezal magnético</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_ManualFeederBtn</source>
        <translation>Alimentador manual</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_RejectBoxBtn</source>
        <translation>Caja de rechazo</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Sensors_RotationRibbonBtn</source>
        <translation>Rotación de la cinta</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransportTitle</source>
        <translation>Transporte de tarjetas</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransport_RunBtn</source>
        <translation>Ejecutar prueba</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsDialogWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CloseCover_ModalText</source>
        <translation>Cierre la tapa de la impresora antes de ejecutar la prueba.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RemoveCard_ModalText</source>
        <translation>Retire las tarjetas del alimentador de la impresora y cierre la tapa de la impresora antes de ejecutar la prueba.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_CloseLateralDoor_ModalText</source>
        <translation>Cierre la puerta lateral del módulo de laminación antes de ejecutar la prueba.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_RemoveFilmModalText</source>
        <translation>Retire la película de laminación y cierre la tapa del módulo de laminación antes de ejecutar la prueba.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RemoveRibbon_ModalText</source>
        <translation>Retire la cinta y cierre la tapa de la impresora antes de ejecutar la prueba.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_FeedFeeder_ModalText</source>
        <translation>Inserte tarjetas en el alimentador de la impresora y cierre la tapa de la impresora antes de ejecutar la prueba.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RemoveCardW47_ModalText</source>
        <translation>Para ejecutar correctamente la prueba:
1. Empiece con tarjetas en el alimentador de la impresora.
2. Espere a que el LED parpadee antes de retirar las tarjetas del alimentador.
3. Espere a que el LED vuelva a parpadear para volver a colocar las tarjetas en el alimentador.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_InsertClear_ModalText</source>
        <translation>Inserte un casete con película de retransferencia en la impresora antes de ejecutar la prueba.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_InsertColorRibbon_ModalText</source>
        <translation>Compruebe que hay una cinta de color en la impresora y cierre la tapa de la impresora antes de ejecutar la prueba.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_OpenCoverW47_ModalText</source>
        <translation>Para ejecutar correctamente la prueba:
1. Empiece cerrando la tapa de la impresora.
2. Espere a que el LED parpadee antes de abrir la tapa de la impresora.
3. Espere a que el LED vuelva a parpadear para cerrar la tapa de la impresora.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_OpenCover_ModalText</source>
        <translation>Abra la tapa de la impresora antes de ejecutar la prueba.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RemoveHopperCard_ModalText</source>
        <translation>Retire las tarjetas de la bandeja de salida antes de ejecutar la prueba.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_Laminator_OpenCoverModalText</source>
        <translation>Abra y cierre la tapa del módulo de laminación antes de ejecutar la prueba.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_FeedFeeder_MinCardNumber_ModalText</source>
        <translation>Inserte 30 tarjetas (PVC 30 MIL) en el alimentador de la impresora y cierre la tapa de la impresora antes de ejecutar la prueba.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_RejectBox_ModalText</source>
        <translation>Inserte 15 tarjetas en la caja de rechazo antes de ejecutar la prueba.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_InsertRibbon_ModalText</source>
        <translation>Compruebe que hay una cinta en la impresora y cierre la tapa de la impresora antes de ejecutar la prueba.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransport_ModalText</source>
        <translation>Asegúrese de que hay suficientes tarjetas en el alimentador antes de iniciar la prueba</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransportIfLaminator_ModalText</source>
        <translation>Si hay un módulo de laminación asociado, cierre su puerta lateral antes de ejecutar la prueba.</translation>
    </message>
</context>
<context>
    <name>CardTransportation</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransportTitle</source>
        <translation>Transporte de tarjetas</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransport_SpinBoxLbl</source>
        <translation>Número de tarjetas que se van a insertar</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_CardTransport_ToggleLbl</source>
        <translation>Prueba con volteo</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_MotorsTitle</source>
        <translation>Motores</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_SensorsTitle</source>
        <translation>Ajustes de los sensores</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_PrinterStatusResetBtn</source>
        <translation>Restablecimiento del estado de la impresora</translation>
    </message>
</context>
<context>
    <name>PowerSupplyWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_PowerSupplyTitle</source>
        <translation>Fuente de alimentación</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_PowerSupply_VoltageLbl</source>
        <translation>Tensión</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_MechanicalTests_PowerSupply_VoltsLbl</source>
        <translation>Voltios</translation>
    </message>
</context>
<context>
    <name>PrnViewerWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_PRNSelectionLbl</source>
        <translation>Selección de archivo PRN:</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_PageLbl</source>
        <translation>Página</translation>
    </message>
</context>
<context>
    <name>PrnFaceViewerWidget</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_ViewFullImageLbl</source>
        <translation>Ver imagen completa</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_ViewSplittedImageLbl</source>
        <translation>Ver imagen dividida</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_SaveImageLbl</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_SaveSelectedImageLbl</source>
        <translation>Guardar la imagen seleccionada</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_SaveAllImageLbl</source>
        <translation>Guardar todas las imágenes</translation>
    </message>
</context>
<context>
    <name>PrnRadioButton</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_ColorYMCLbl</source>
        <translation>Color (YMC)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_BlackLbl</source>
        <translation>Negro (K)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_Overlay1stPanelLbl</source>
        <translation>Overlay - 1.er panel (O)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_Overlay2ndPanelLbl</source>
        <translation>Overlay - 2.º panel (O)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_UVLbl</source>
        <translation>UV (F)</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_PrnFileViewer_NoTransferAreasLbl</source>
        <translation>Zonas sin transferencia (I)</translation>
    </message>
</context>
<context>
    <name>OffsetSpinBox</name>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_StartPositionX_SpinBoxLbl</source>
        <translation>Posición de inicio de impresión</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_StartPositionY_SpinBoxLbl</source>
        <translation>Posición de inicio de impresión</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_NbrHorizontalLines_SpinBoxLbl</source>
        <translation>Número de líneas horizontales</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_SupportDiag_OffsetSettings_NbrVerticalLines_SpinBoxLbl</source>
        <translation>Número de líneas verticales</translation>
    </message>
</context>
<context>
    <name>PrintTestsCard</name>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCardsTitle</source>
        <translation>Tarjetas de prueba</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_GraphicalTestCardLbl</source>
        <translation>Tarjeta de prueba gráfica</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_TechnicalTestCardLbl</source>
        <translation>Tarjeta de prueba técnica</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_PrintBtn</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>QVL2_Manager_Maintenance_PrinterTests_PrintingTests_TestCards_CopiesLbl</source>
        <translation>Copias</translation>
    </message>
</context>
<context>
    <name>SparedAreasWidget</name>
    <message>
        <source>Models to apply for spared areas</source>
        <translation>Modelos que se aplicarán a las zonas reservadas</translation>
    </message>
    <message>
        <source>Customization of the areas to be spared for overlay application</source>
        <translation>Personalización de las zonas reservadas en la aplicación del overlay</translation>
    </message>
    <message>
        <source>Definition of no-transfer areas</source>
        <translation>Definición de las zonas sin transferencia</translation>
    </message>
    <message>
        <source>Customization of no transfer areas</source>
        <translation>Personalización de las zonas sin transferencia</translation>
    </message>
    <message>
        <source>No areas</source>
        <translation>Sin zonas</translation>
    </message>
    <message>
        <source>Magnetic band</source>
        <translation>Banda magnética</translation>
    </message>
    <message>
        <source>Smart card (AFNOR)</source>
        <translation>Tarjeta inteligente (AFNOR)</translation>
    </message>
    <message>
        <source>Smart card (ISO)</source>
        <translation>Tarjeta inteligente (ISO)</translation>
    </message>
    <message>
        <source>Custom areas</source>
        <translation>Zonas personalizadas</translation>
    </message>
</context>
<context>
    <name>NoTransferAreas</name>
    <message>
        <source>No transfer areas</source>
        <translation>Zonas sin transferencia</translation>
    </message>
</context>
<context>
    <name>FilmInformation</name>
    <message>
        <source>Retransfer film information</source>
        <translation>Información de la película de retransferencia</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identificación</translation>
    </message>
    <message>
        <source>Remaining capacity</source>
        <translation>Capacidad restante</translation>
    </message>
    <message>
        <source>Film not detected</source>
        <translation>Película no detectada</translation>
    </message>
</context>
<context>
    <name>RetransferHeating</name>
    <message>
        <source>QVL2_Manager_PrinterSettings_Printing_Retransfer_RetransferOptimization</source>
        <translation>Optimización de la retransferencia</translation>
    </message>
    <message>
        <source>Hold-to-heat time before standby</source>
        <translation>Tiempo de mantenimiento del calor de retransferencia antes del modo de espera</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
</context>
<context>
    <name>DualDeposite</name>
    <message>
        <source>Use of retransfer films</source>
        <translation>Doble aplicación de película de retransferencia</translation>
    </message>
    <message>
        <source>This option allows to apply 2 retransfer films to increase the card's durability, but consumes more retransfer films (option available depending on ribbon types used).</source>
        <translation>Esta opción permite aplicar 2 películas de retransferencia para aumentar la durabilidad de la tarjeta, pero consume más película de retransferencia (opción disponible según los tipos de cinta utilizados).</translation>
    </message>
    <message>
        <source>Apply 2 retransfer films to the card to increase durability</source>
        <translation>Aplicar 2 películas de retransferencia a la tarjeta para aumentar su durabilidad</translation>
    </message>
</context>
<context>
    <name>RetransfertSettings</name>
    <message>
        <source>Card type &amp; retransfer configuration</source>
        <translation>Configuración del tipo de tarjeta y de la retransferencia</translation>
    </message>
    <message>
        <source>Card type</source>
        <translation>Tipo de tarjeta</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Velocidad (anverso)</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Velocidad (reverso)</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizada</translation>
    </message>
    <message>
        <source>Save as new configuration ...</source>
        <translation>Guardar como nueva configuración...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>EmptyOkCancelButton</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>RTCustomNameEdit</name>
    <message>
        <source>Card type</source>
        <translation>Tipo de tarjeta</translation>
    </message>
    <message>
        <source>Invalid Name</source>
        <translation>Nombre no válido</translation>
    </message>
</context>
<context>
    <name>ConfirmDeleteCustomRT</name>
    <message>
        <source>Confirm custom card type deletion?</source>
        <translation>¿Confirma la eliminación del tipo de tarjeta personalizado?</translation>
    </message>
</context>
<context>
    <name>RTCustomProfilsMax</name>
    <message>
        <source>The maximum number of custom profiles has been reached. Please delete or modify an existing profile.</source>
        <translation>Se ha alcanzado el número máximo de perfiles personalizados. Elimine o modifique un perfil existente.</translation>
    </message>
</context>
<context>
    <name>RewritePrintingMode</name>
    <message>
        <source>Rewrite printing mode</source>
        <translation>Modo de impresión Rewrite</translation>
    </message>
    <message>
        <source>Write only</source>
        <translation>Solo escritura</translation>
    </message>
    <message>
        <source>Erase/Write</source>
        <translation>Borrado/escritura</translation>
    </message>
</context>
<context>
    <name>RewriteSpeedTemp</name>
    <message>
        <source>Speed and temperature</source>
        <translation>Velocidad y temperatura</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impresión</translation>
    </message>
    <message>
        <source>Erasure</source>
        <translation>Borrado</translation>
    </message>
</context>
<context>
    <name>RewritableAreas</name>
    <message>
        <source>Rewritable areas</source>
        <translation>Zonas regrabables</translation>
    </message>
    <message>
        <source>Rewritable areas choice</source>
        <translation>Elección de las zonas regrabables</translation>
    </message>
    <message>
        <source>Entire surface</source>
        <translation>Toda la superficie</translation>
    </message>
    <message>
        <source>Customized areas</source>
        <translation>Zonas personalizadas</translation>
    </message>
    <message>
        <source>Customized rewritable areas</source>
        <translation>Zonas regrabables personalizadas</translation>
    </message>
</context>
<context>
    <name>LaminationInfo</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>Cinta</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Overlay</translation>
    </message>
    <message>
        <source>Lamination film</source>
        <translation>Película de laminación</translation>
    </message>
    <message>
        <source>Apply the first patch on the front side</source>
        <translation>Aplicar el primer parche en el anverso</translation>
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
        <translation>Enlaces a otras funciones del módulo de laminación</translation>
    </message>
    <message>
        <source>Cleaning wizard</source>
        <translation>Asistente de limpieza</translation>
    </message>
    <message>
        <source>Laminating wizard only</source>
        <translation>Asistente de solo laminación</translation>
    </message>
    <message>
        <source>Firmware update wizard</source>
        <translation>Asistente de actualización del firmware</translation>
    </message>
</context>
<context>
    <name>LaminationParameters</name>
    <message>
        <source>Lamination parameters</source>
        <translation>Parámetros de laminación</translation>
    </message>
    <message>
        <source>Film position</source>
        <translation>Posición de la película</translation>
    </message>
    <message>
        <source>Parallel mode</source>
        <translation>Modo paralelo</translation>
    </message>
    <message>
        <source>Parallel mode can be used when a printer and a lamination module are connected to each other. A new card is printed as soon as the previous one is fed into the lamination module, optimising production, particularly when printing card batches.</source>
        <translation>El modo paralelo puede utilizarse cuando una impresora y un módulo de laminación están conectados entre sí. Se imprime una nueva tarjeta en cuanto la anterior entra en el módulo de laminación, lo que optimiza la producción, sobre todo al imprimir lotes de tarjetas.</translation>
    </message>
    <message>
        <source>Enable parallel mode</source>
        <translation>Activar el modo paralelo</translation>
    </message>
</context>
<context>
    <name>LaminationSettings</name>
    <message>
        <source>Lamination settings</source>
        <translation>Configuración de laminación</translation>
    </message>
    <message>
        <source>Card type</source>
        <translation>Tipo de tarjeta</translation>
    </message>
    <message>
        <source>Lamination mode</source>
        <translation>Modo de laminación</translation>
    </message>
    <message>
        <source>Save as new configuration ...</source>
        <translation>Guardar como nueva configuración...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Speed and temperature</source>
        <translation>Velocidad y temperatura</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Anverso</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Reverso</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizada</translation>
    </message>
    <message>
        <source>No lamination</source>
        <translation>Sin laminación</translation>
    </message>
    <message>
        <source>Front side lamination</source>
        <translation>Laminación del anverso</translation>
    </message>
    <message>
        <source>Front side lamination + flip</source>
        <translation>Laminación del anverso + volteo</translation>
    </message>
    <message>
        <source>Back side lamination</source>
        <translation>Laminación del reverso</translation>
    </message>
    <message>
        <source>Back side lamination + flip</source>
        <translation>Laminación del reverso + volteo</translation>
    </message>
    <message>
        <source>Front side + back side lamination</source>
        <translation>Laminación del anverso + reverso</translation>
    </message>
    <message>
        <source>Back side + front side lamination</source>
        <translation>Laminación del reverso + anverso</translation>
    </message>
</context>
<context>
    <name>LaminationEdit</name>
    <message>
        <source>Card type</source>
        <translation>Tipo de tarjeta</translation>
    </message>
</context>
<context>
    <name>OverlayContrast</name>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Overlay contrast</source>
        <translation>Contraste del overlay</translation>
    </message>
</context>
<context>
    <name>OverlayApplication</name>
    <message>
        <source>Overlay application</source>
        <translation>Aplicación del overlay</translation>
    </message>
    <message>
        <source>Overlay application areas and/or effects to be applied</source>
        <translation>Zonas de aplicación del overlay y/o efectos que se aplicarán</translation>
    </message>
    <message>
        <source>No overlay</source>
        <translation>Sin overlay</translation>
    </message>
    <message>
        <source>Entire surface</source>
        <translation>Toda la superficie</translation>
    </message>
    <message>
        <source>Areas to be spared</source>
        <translation>Zonas reservadas</translation>
    </message>
    <message>
        <source>UV effect</source>
        <translation>Efecto UV</translation>
    </message>
    <message>
        <source>Defines the application of the overlay (protective layer) to the card:</source>
        <translation>Define la aplicación del overlay (capa protectora) en la tarjeta:</translation>
    </message>
    <message>
        <source>- No overlay: No protective overlay is applied to the card (faster card wear).</source>
        <translation>- Sin overlay: no se aplica ningún overlay protector a la tarjeta (desgaste más rápido).</translation>
    </message>
    <message>
        <source>- Entire surface: Overlay applied to the entire surface of the card.</source>
        <translation>- Toda la superficie: overlay aplicado a toda la superficie de la tarjeta.</translation>
    </message>
    <message>
        <source>- Areas to be spared: Overlay applied to the card, except on areas to be spared.</source>
        <translation>- Zonas reservadas: overlay aplicado a la tarjeta, excepto en las zonas reservadas.</translation>
    </message>
    <message>
        <source>- UV effect: Overlay applied to the card, except on areas defined to produce a UV effect.</source>
        <translation>- Efecto UV: overlay aplicado a la tarjeta, excepto en las zonas definidas para producir un efecto UV.</translation>
    </message>
</context>
<context>
    <name>MagTrackSettings</name>
    <message>
        <source>Tracks settings</source>
        <translation>Configuración de las pistas</translation>
    </message>
    <message>
        <source>Automatic detection of encoding formats</source>
        <translation>Detección automática de los formatos de codificación</translation>
    </message>
    <message>
        <source>Track 1</source>
        <translation>Pista 1</translation>
    </message>
    <message>
        <source>Track 2</source>
        <translation>Pista 2</translation>
    </message>
    <message>
        <source>Track 3</source>
        <translation>Pista 3</translation>
    </message>
</context>
<context>
    <name>Coercivity</name>
    <message>
        <source>Coercivity</source>
        <translation>Coercitividad</translation>
    </message>
    <message>
        <source>Last used configuration</source>
        <translation>Última configuración utilizada</translation>
    </message>
    <message>
        <source>LoCo (Low Coercivity)</source>
        <translation>LoCo (baja coercitividad)</translation>
    </message>
    <message>
        <source>HiCo (High Coercivity)</source>
        <translation>HiCo (alta coercitividad)</translation>
    </message>
</context>
<context>
    <name>ReadWriteToolPanel</name>
    <message>
        <source>This wizard allows to erase rewritable cards (Rewrite) in order for example to perform tests or erase a batch of rewritable cards. The settings used by the wizard are those defined in the Rewrite settings menu.</source>
        <translation>Este asistente permite borrar tarjetas regrabables (Rewrite), por ejemplo para realizar pruebas o borrar un lote de tarjetas regrabables. La configuración que utiliza el asistente es la definida en el menú de configuración Rewrite.</translation>
    </message>
    <message>
        <source>Start the Rewrite erasing wizard</source>
        <translation>Iniciar el asistente de borrado Rewrite</translation>
    </message>
</context>
<context>
    <name>LaminationToolPanel</name>
    <message>
        <source>This wizard allows to laminate cards without printing them (in order for example to perform tests or print a batch of pre-printed cards). The settings used by the wizard are those defined in the lamination settings menu.</source>
        <translation>Este asistente permite laminar tarjetas sin imprimirlas (por ejemplo, para realizar pruebas o procesar un lote de tarjetas preimpresas). La configuración que utiliza el asistente es la definida en el menú de configuración de laminación.</translation>
    </message>
    <message>
        <source>Start the lamination-only wizard</source>
        <translation>Iniciar el asistente de solo laminación</translation>
    </message>
</context>
<context>
    <name>ScanOnlyToolPanel</name>
    <message>
        <source>This wizard allows you to scan pre-printed cards, for example to scan and save images from a batch of pre-printed cards. By default, the settings used by the wizard are those defined in the scanner settings menu</source>
        <translation>Este asistente le permite escanear tarjetas preimpresas, por ejemplo para escanear y guardar las imágenes de un lote de tarjetas preimpresas. De forma predeterminada, la configuración que utiliza el asistente es la definida en el menú de configuración del escáner</translation>
    </message>
    <message>
        <source>Start the scanning wizard</source>
        <translation>Iniciar el asistente de escaneo</translation>
    </message>
</context>
<context>
    <name>HoloToolPanel</name>
    <message>
        <source>QVL2_Manager_Tools_WizardHoloLaunch_Text</source>
        <translation>Este asistente le permite añadir hologramas a un lote de tarjetas preimpresas aplicando un barniz a la tarjeta (sin utilizar un módulo de laminación).
Así se protege la tarjeta frente a intentos de falsificación mediante la incorporación de elementos de seguridad.</translation>
    </message>
    <message>
        <source>QVL2_Manager_Tools_WizardHoloLaunch_Button</source>
        <translation>Iniciar el asistente de impresión holográfica</translation>
    </message>
</context>
<context>
    <name>LaminationPage</name>
    <message>
        <source>Lamination module 1</source>
        <translation>Módulo de laminación 1</translation>
    </message>
    <message>
        <source>Lamination module 2</source>
        <translation>Módulo de laminación 2</translation>
    </message>
</context>
<context>
    <name>AutomaticUpdateDialogWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <source>Software updates</source>
        <translation>Actualizaciones de software</translation>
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
        <translation>%1 tarjetas</translation>
    </message>
    <message>
        <source>Advanced cleaning</source>
        <translation>Limpieza avanzada</translation>
    </message>
    <message>
        <source>Next cleaning in</source>
        <translation>Próxima limpieza en</translation>
    </message>
    <message>
        <source>Total cards printed:</source>
        <translation>Total de tarjetas impresas:</translation>
    </message>
</context>
<context>
    <name>ColorAdjustment</name>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
</context>
<context>
    <name>CustomTextOptions</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>FileDownloadInstallDialogWidget</name>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
</context>
<context>
    <name>GenericHelpPage</name>
    <message>
        <source>Cleaning</source>
        <translation>Limpieza</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Documentation and videos</source>
        <translation>Documentación y vídeos</translation>
    </message>
    <message>
        <source>Event log</source>
        <translation>Registro de eventos</translation>
    </message>
    <message>
        <source>Print head replacement</source>
        <translation>Sustitución del cabezal de impresión</translation>
    </message>
    <message>
        <source>Software versions</source>
        <translation>Versiones de software</translation>
    </message>
</context>
<context>
    <name>KitShowcase</name>
    <message>
        <source>Back</source>
        <translation>Reverso</translation>
    </message>
    <message>
        <source>Card output</source>
        <translation>Salida de tarjetas</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Anverso</translation>
    </message>
</context>
<context>
    <name>LaminatinonProductInfo</name>
    <message>
        <source>Remaining capacity</source>
        <translation>Capacidad restante</translation>
    </message>
</context>
<context>
    <name>Lamination1Settings</name>
    <message>
        <source>Custom</source>
        <translation>Personalizada</translation>
    </message>
</context>
<context>
    <name>LaminatorCleaning</name>
    <message>
        <source>%1 cards</source>
        <translation>%1 tarjetas</translation>
    </message>
    <message>
        <source>Next cleaning in</source>
        <translation>Próxima limpieza en</translation>
    </message>
</context>
<context>
    <name>MagTrackSettings</name>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsDialogWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>MechanicalTestsTab</name>
    <message>
        <source>Lamination module 1</source>
        <translation>Módulo de laminación 1</translation>
    </message>
    <message>
        <source>Lamination module 2</source>
        <translation>Módulo de laminación 2</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
</context>
<context>
    <name>MoreInfosWidget</name>
    <message>
        <source>Cleaning</source>
        <translation>Limpieza</translation>
    </message>
</context>
<context>
    <name>NetworkWidget</name>
    <message>
        <source>Network installation</source>
        <translation>Instalación en red</translation>
    </message>
    <message>
        <source>This wizard will assist you step by step to install your printer on the network</source>
        <translation>Este asistente le guiará paso a paso para instalar su impresora en la red</translation>
    </message>
</context>
<context>
    <name>NuvProgressWidget</name>
    <message>
        <source>Printing in progress, please wait.</source>
        <translation>Impresión en curso, espere.</translation>
    </message>
    <message>
        <source>Processing in progress, please wait.</source>
        <translation>Procesamiento en curso, espere.</translation>
    </message>
</context>
<context>
    <name>NuvToolTipBubbleWidget</name>
    <message>
        <source>- Advanced: Pre-processing applied twice to optimise visual results.</source>
        <translation>- Avanzado: preprocesamiento aplicado dos veces para optimizar el resultado visual.</translation>
    </message>
    <message>
        <source>- Advanced: Processing applied twice to optimise visual rendering.</source>
        <translation>- Avanzado: procesamiento aplicado dos veces para optimizar el resultado visual.</translation>
    </message>
    <message>
        <source>- Areas to be spared: Overlay applied to the card, except on areas to be spared.</source>
        <translation>- Zonas reservadas: overlay aplicado a la tarjeta, excepto en las zonas reservadas.</translation>
    </message>
    <message>
        <source>- Entire surface: Overlay applied to the entire surface of the card.</source>
        <translation>- Toda la superficie: overlay aplicado a toda la superficie de la tarjeta.</translation>
    </message>
    <message>
        <source>- No overlay: No protective overlay is applied to the card (faster card wear).</source>
        <translation>- Sin overlay: no se aplica ningún overlay protector a la tarjeta (desgaste más rápido).</translation>
    </message>
    <message>
        <source>- None: No pre-processing applied.</source>
        <translation>- Ninguno: no se aplica preprocesamiento.</translation>
    </message>
    <message>
        <source>- None: No processing applied.</source>
        <translation>- Ninguno: no se aplica procesamiento.</translation>
    </message>
    <message>
        <source>- Standard: Pre-processing applied once.</source>
        <translation>- Estándar: preprocesamiento aplicado una vez.</translation>
    </message>
    <message>
        <source>- Standard: Processing applied once.</source>
        <translation>- Estándar: procesamiento aplicado una vez.</translation>
    </message>
    <message>
        <source>- UV effect: Overlay applied to the card, except on areas defined to produce a UV effect.</source>
        <translation>- Efecto UV: overlay aplicado a la tarjeta, excepto en las zonas definidas para producir un efecto UV.</translation>
    </message>
    <message>
        <source>Applies pre-processing to the image (before extracting black dots) to improve image sharpness:</source>
        <translation>Aplica un preprocesamiento a la imagen (antes de extraer los puntos negros) para mejorar su nitidez:</translation>
    </message>
    <message>
        <source>Applies processing to the image (after extracting black dots) to improve image sharpness:</source>
        <translation>Aplica un procesamiento a la imagen (después de extraer los puntos negros) para mejorar su nitidez:</translation>
    </message>
    <message>
        <source>Colour design printing with monochrome ribbons: Applies a treatment that converts the colours of the image into monochrome and white shades to nuance the image's visual rendering.</source>
        <translation>Impresión de diseños en color con cintas monocromáticas: aplica un tratamiento que convierte los colores de la imagen en tonos monocromáticos y blancos para matizar el resultado visual de la imagen.</translation>
    </message>
    <message>
        <source>Defines the application of colour panels:
- Automatic: Used to print as soon as a coloured dot is detected, even if it is not visible to the naked eye.
- Custom: Used to print from a user-defined starting dot.
- Disabled: Used to print from the start of the card.</source>
        <translation>Define la aplicación de los paneles de color:
- Automático: imprime en cuanto se detecta un punto de color, aunque no sea visible a simple vista.
- Personalizado: imprime a partir de un punto inicial definido por el usuario.
- Desactivado: imprime desde el inicio de la tarjeta.</translation>
    </message>
    <message>
        <source>Defines the application of the overlay (protective layer) to the card:</source>
        <translation>Define la aplicación del overlay (capa protectora) en la tarjeta:</translation>
    </message>
    <message>
        <source>Defines the required printing resolution.
A high resolution provides superior printing quality but can slow down printing speed.</source>
        <translation>Define la resolución de impresión necesaria.
Una resolución alta ofrece una calidad de impresión superior, pero puede reducir la velocidad de impresión.</translation>
    </message>
    <message>
        <source>Erases the data used for the print job to make sure it cannot be restored or reused.</source>
        <translation>Borra los datos utilizados para el trabajo de impresión para garantizar que no se puedan restaurar ni reutilizar.</translation>
    </message>
    <message>
        <source>For all printers.
Note: for wireless printers, Wi-Fi configuration must be carried out beforehand.</source>
        <translation>Para todas las impresoras.
Nota: en las impresoras inalámbricas, la configuración Wi-Fi debe realizarse previamente.</translation>
    </message>
    <message>
        <source>Masks the data printed on the used ribbon to make it unreadable and unusable.</source>
        <translation>Enmascara los datos impresos en la cinta usada para hacerlos ilegibles e inutilizables.</translation>
    </message>
    <message>
        <source>Note: 1200 dpi is only available for monochrome printing.</source>
        <translation>Nota: 1200 dpi solo está disponible para la impresión monocromática.</translation>
    </message>
    <message>
        <source>Only for printers equipped with a Wi-Fi module:
- Step 1: Configuration of Wi-Fi settings.
- Step 2: Fixed IP or DHCP network installation</source>
        <translation>Solo para impresoras equipadas con un módulo Wi-Fi:
- Paso 1: Configuración de los ajustes Wi-Fi.
- Paso 2: Instalación en red con IP fija o DHCP</translation>
    </message>
    <message>
        <source>Optimises card production flow:
- Standard: Good balance between printing time and quality (default setting).
- Fast: Reduced and optimised printing time, but potential impact on printing quality.</source>
        <translation>Optimiza el flujo de producción de tarjetas:
- Estándar: buen equilibrio entre tiempo y calidad de impresión (valor predeterminado).
- Rápida: tiempo de impresión reducido y optimizado, con posible impacto en la calidad de impresión.</translation>
    </message>
    <message>
        <source>Optimises printing time by adjusting print speed (monochrome ribbons only).</source>
        <translation>Optimiza el tiempo de impresión ajustando la velocidad de impresión (solo cintas monocromáticas).</translation>
    </message>
    <message>
        <source>Optimises printing time by pre-loading cards in the printer once the previous one is printed.</source>
        <translation>Optimiza el tiempo de impresión precargando tarjetas en la impresora en cuanto se imprime la anterior.</translation>
    </message>
    <message>
        <source>Parallel mode can be used when a printer and a lamination module are connected to each other. A new card is printed as soon as the previous one is fed into the lamination module, optimising production, particularly when printing card batches.</source>
        <translation>El modo paralelo puede utilizarse cuando una impresora y un módulo de laminación están conectados entre sí. Se imprime una nueva tarjeta en cuanto la anterior entra en el módulo de laminación, lo que optimiza la producción, sobre todo al imprimir lotes de tarjetas.</translation>
    </message>
    <message>
        <source>This mode considerably reduces the printer's energy consumption. For the next print job, press the printer's ON/OFF button to restart it.</source>
        <translation>Este modo reduce considerablemente el consumo de energía de la impresora. Para el siguiente trabajo de impresión, pulse el botón ON/OFF de la impresora para reactivarla.</translation>
    </message>
    <message>
        <source>This mode keeps the printer active in low-power mode and automatically restarts it for the next print job.</source>
        <translation>Este modo mantiene la impresora activa en bajo consumo y la reactiva automáticamente para el siguiente trabajo de impresión.</translation>
    </message>
    <message>
        <source>This option allows to apply 2 retransfer films to increase the card's durability, but consumes more retransfer films (option available depending on ribbon types used).</source>
        <translation>Esta opción permite aplicar 2 películas de retransferencia para aumentar la durabilidad de la tarjeta, pero consume más película de retransferencia (opción disponible según los tipos de cinta utilizados).</translation>
    </message>
</context>
<context>
    <name>ParamsWidget</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>PermissionsCheck</name>
    <message>
        <source>Add me to the group</source>
        <translation>Añadirme al grupo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Log out and log back in</source>
        <translation>Cierre la sesión y vuelva a iniciarla</translation>
    </message>
    <message>
        <source>The group counts from the next login: log out and log back in, then start the manager again.</source>
        <translation>La pertenencia al grupo se aplica a partir del próximo inicio de sesión: cierre la sesión, vuelva a iniciarla y abra de nuevo el gestor.</translation>
    </message>
    <message>
        <source>The user %1 is now in the group %2.</source>
        <translation>El usuario %1 ya está en el grupo %2.</translation>
    </message>
</context>
<context>
    <name>PopUp</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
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
        <translation>Ahora</translation>
    </message>
</context>
<context>
    <name>PreparePrinterWiFi</name>
    <message>
        <source>Make sure that the printer is switched on before starting this wizard.</source>
        <translation>Asegúrese de que la impresora está encendida antes de iniciar este asistente.</translation>
    </message>
</context>
<context>
    <name>PrinterProductInfoPage</name>
    <message>
        <source>Lamination module 1</source>
        <translation>Módulo de laminación 1</translation>
    </message>
    <message>
        <source>Lamination module 2</source>
        <translation>Módulo de laminación 2</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Retransfer film</source>
        <translation>Película de retransferencia</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>Cinta</translation>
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
        <translation>Bloqueo mecánico / electromecánico</translation>
    </message>
    <message>
        <source>Printer model</source>
        <translation>Modelo de impresora</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Escáner</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Remaining capacity</source>
        <translation>Capacidad restante</translation>
    </message>
    <message>
        <source>Ribbon not detected</source>
        <translation>Cinta no detectada</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
</context>
<context>
    <name>SettingsCentralWidget</name>
    <message>
        <source>Card</source>
        <translation>Tarjeta</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Lamination</source>
        <translation>Laminación</translation>
    </message>
    <message>
        <source>Lamination module</source>
        <translation>Módulo de laminación</translation>
    </message>
    <message>
        <source>Magnetic</source>
        <translation>Codificación magnética</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Overlay</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impresión</translation>
    </message>
    <message>
        <source>Resolution and Speed</source>
        <translation>Resolución y velocidad</translation>
    </message>
    <message>
        <source>Rewrite</source>
        <translation>Rewrite</translation>
    </message>
    <message>
        <source>Ribbon</source>
        <translation>Cinta</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Escáner</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Seguridad</translation>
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
        <translation>Actualizaciones de software</translation>
    </message>
    <message>
        <source>Your system is up-to-date.</source>
        <translation>Su sistema está actualizado.</translation>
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
    <name>VideosWidget</name>
    <message>
        <source>Advanced cleaning</source>
        <translation>Limpieza avanzada</translation>
    </message>
</context>
<context>
    <name>WarnDialogWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>wizardtest::TestStep</name>
    <message>
        <source>Do not disconnect the USB or power cable from the printer during the operation</source>
        <translation>No desconecte el cable USB ni el de alimentación de la impresora durante la operación</translation>
    </message>
</context>
<context>
    <name>BlackAdjustment</name>
    <message>
        <source>Allows you to define how black items are printed:
- Composite black (YMC panels): All black items (outside custom areas) are printed by combining the yellow, magenta and cyan panels.
- Real black (K panel): All black items (outside custom areas) are printed with the black panel.</source>
        <translation>Permite definir cómo se imprimen los elementos negros:
- Negro compuesto (paneles YMC): todos los elementos negros (fuera de las zonas personalizadas) se imprimen combinando los paneles amarillo, magenta y cian.
- Negro real (panel K): todos los elementos negros (fuera de las zonas personalizadas) se imprimen con el panel negro.</translation>
    </message>
    <message>
        <source>Black elements printing</source>
        <translation>Impresión de los elementos negros</translation>
    </message>
    <message>
        <source>Composite black (YMC panels)</source>
        <translation>Negro compuesto (paneles YMC)</translation>
    </message>
    <message>
        <source>Real black (K panel)</source>
        <translation>Negro real (panel K)</translation>
    </message>
</context>
<context>
    <name>NuvToolTipBubbleWidget</name>
    <message>
        <source>Allows you to define how black items are printed:
- Composite black (YMC panels): All black items (outside custom areas) are printed by combining the yellow, magenta and cyan panels.
- Real black (K panel): All black items (outside custom areas) are printed with the black panel.</source>
        <translation>Permite definir cómo se imprimen los elementos negros:
- Negro compuesto (paneles YMC): todos los elementos negros (fuera de las zonas personalizadas) se imprimen combinando los paneles amarillo, magenta y cian.
- Negro real (panel K): todos los elementos negros (fuera de las zonas personalizadas) se imprimen con el panel negro.</translation>
    </message>
    <message>
        <source>Advanced cleaning is recommended to thoroughly clean all transport rollers.</source>
        <translation>Se recomienda una limpieza avanzada para limpiar a fondo todos los rodillos de transporte.</translation>
    </message>
    <message>
        <source>Regular cleaning ensures optimal print quality and preserves the printer's warranty.</source>
        <translation>La limpieza periódica garantiza una calidad de impresión óptima y mantiene la garantía de la impresora.</translation>
    </message>
    <message>
        <source>Regular cleaning ensures optimal print quality.</source>
        <translation>La limpieza periódica garantiza una calidad de impresión óptima.</translation>
    </message>
    <message>
        <source>The lamination module must be cleaned at every advanced cleaning of the printer (approximately every 5000 cards).</source>
        <translation>El módulo de laminación debe limpiarse en cada limpieza avanzada de la impresora (aproximadamente cada 5000 tarjetas).</translation>
    </message>
    <message>
        <source>0 keeps it awake.</source>
        <translation>El valor 0 la mantiene siempre activa.</translation>
    </message>
    <message>
        <source>Disabling automatic ribbon synchronization can affect and deteriorate printing quality. However, you can reactivate the automatic sychronization of the ribbon at any time.</source>
        <translation>Desactivar la sincronización automática de la cinta puede afectar y degradar la calidad de impresión. No obstante, puede volver a activarla en cualquier momento.</translation>
    </message>
    <message>
        <source>Minutes without a job before the printer sleeps.</source>
        <translation>Minutos sin trabajos antes de que la impresora pase al modo de suspensión.</translation>
    </message>
</context>
<context>
    <name>CardSize</name>
    <message>
        <source>Long card 120 x 50 mm</source>
        <translation>Tarjeta larga 120 x 50 mm</translation>
    </message>
    <message>
        <source>Long card 150 x 50 mm</source>
        <translation>Tarjeta larga 150 x 50 mm</translation>
    </message>
</context>
<context>
    <name>CentralWidget</name>
    <message>
        <source>Add a printer</source>
        <translation>Añadir una impresora</translation>
    </message>
    <message>
        <source>Connect your printer to a USB port</source>
        <translation>Conecte la impresora a un puerto USB</translation>
    </message>
</context>
<context>
    <name>CleaningWidget</name>
    <message>
        <source>Advanced cleaning is recommended to thoroughly clean all transport rollers.</source>
        <translation>Se recomienda una limpieza avanzada para limpiar a fondo todos los rodillos de transporte.</translation>
    </message>
    <message>
        <source>Cleaning cycle not respected and not in accordance with the manufacturer's warranty</source>
        <translation>Ciclo de limpieza no respetado y no conforme con la garantía del fabricante</translation>
    </message>
    <message>
        <source>Cleaning cycle respected and in accordance with the manufacturer's warranty</source>
        <translation>Ciclo de limpieza respetado y conforme con la garantía del fabricante</translation>
    </message>
    <message>
        <source>Number of cleanings performed: %1</source>
        <translation>Número de limpiezas realizadas: %1</translation>
    </message>
    <message>
        <source>Regular cleaning</source>
        <translation>Limpieza periódica</translation>
    </message>
    <message>
        <source>Regular cleaning ensures optimal print quality and preserves the printer's warranty.</source>
        <translation>La limpieza periódica garantiza una calidad de impresión óptima y mantiene la garantía de la impresora.</translation>
    </message>
    <message>
        <source>Regular cleaning ensures optimal print quality.</source>
        <translation>La limpieza periódica garantiza una calidad de impresión óptima.</translation>
    </message>
    <message>
        <source>Start cleaning</source>
        <translation>Iniciar la limpieza</translation>
    </message>
    <message>
        <source>View the cleaning assistance video</source>
        <translation>Ver el vídeo de ayuda para la limpieza</translation>
    </message>
</context>
<context>
    <name>LaminatorCleaning</name>
    <message>
        <source>Number of cleanings performed: %1</source>
        <translation>Número de limpiezas realizadas: %1</translation>
    </message>
    <message>
        <source>Start cleaning</source>
        <translation>Iniciar la limpieza</translation>
    </message>
    <message>
        <source>The lamination module must be cleaned at every advanced cleaning of the printer (approximately every 5000 cards).</source>
        <translation>El módulo de laminación debe limpiarse en cada limpieza avanzada de la impresora (aproximadamente cada 5000 tarjetas).</translation>
    </message>
</context>
<context>
    <name>VideosWidget</name>
    <message>
        <source>Regular cleaning</source>
        <translation>Limpieza periódica</translation>
    </message>
    <message>
        <source>LCD usage</source>
        <translation>Uso de la LCD</translation>
    </message>
    <message>
        <source>Other videos</source>
        <translation>Otros vídeos</translation>
    </message>
    <message>
        <source>Ribbons / Cards installation</source>
        <translation>Instalación de cintas / tarjetas</translation>
    </message>
</context>
<context>
    <name>ColorAdjustment</name>
    <message>
        <source>Adjusting the settings per panel</source>
        <translation>Ajuste de la configuración por panel</translation>
    </message>
    <message>
        <source>Cyan (C)</source>
        <translation>Cian (C)</translation>
    </message>
    <message>
        <source>Global (YMC)</source>
        <translation>Global (YMC)</translation>
    </message>
    <message>
        <source>Magenta (M)</source>
        <translation>Magenta (M)</translation>
    </message>
    <message>
        <source>Yellow (Y)</source>
        <translation>Amarillo (Y)</translation>
    </message>
</context>
<context>
    <name>CustomTextOptions</name>
    <message>
        <source>Custom text</source>
        <translation>Texto personalizado</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
</context>
<context>
    <name>DocumentationWidget</name>
    <message>
        <source>Consumables</source>
        <translation>Consumibles</translation>
    </message>
    <message>
        <source>Documents and manuals</source>
        <translation>Documentos y manuales</translation>
    </message>
    <message>
        <source>Quick Start Guide</source>
        <translation>Guía de inicio rápido</translation>
    </message>
</context>
<context>
    <name>InstallWizardPage</name>
    <message>
        <source>%1 cannot be installed with this version of the manager.</source>
        <translation>No se puede instalar %1 con esta versión del gestor.</translation>
    </message>
    <message>
        <source>Check that the printer is on and connected, then try again.</source>
        <translation>Compruebe que la impresora está encendida y conectada e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Installation finished</source>
        <translation>Instalación finalizada</translation>
    </message>
    <message>
        <source>Open the cover</source>
        <translation>Abra la tapa</translation>
    </message>
    <message>
        <source>Open the cover of %1 and take the ribbon out before you go on.</source>
        <translation>Abra la tapa de %1 y retire la cinta antes de continuar.</translation>
    </message>
    <message>
        <source>The connection to the printer was lost during the transfer. Retry to send the firmware again, or cancel to keep the current one.</source>
        <translation>Se ha perdido la conexión con la impresora durante la transferencia. Reintente para volver a enviar el firmware o cancele para conservar el actual.</translation>
    </message>
    <message>
        <source>The firmware could not be sent</source>
        <translation>No se ha podido enviar el firmware</translation>
    </message>
    <message>
        <source>The printer %1 is installed and ready to print.</source>
        <translation>La impresora %1 está instalada y lista para imprimir.</translation>
    </message>
    <message>
        <source>The printer does not answer</source>
        <translation>La impresora no responde</translation>
    </message>
    <message>
        <source>The printer is not supported</source>
        <translation>La impresora no es compatible</translation>
    </message>
</context>
<context>
    <name>LaminatinonProductInfo</name>
    <message>
        <source>Default back speed</source>
        <translation>Velocidad predeterminada del reverso</translation>
    </message>
    <message>
        <source>Default front speed</source>
        <translation>Velocidad predeterminada del anverso</translation>
    </message>
    <message>
        <source>Default temperature</source>
        <translation>Temperatura predeterminada</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Film capacity</source>
        <translation>Capacidad de la película</translation>
    </message>
    <message>
        <source>Film code</source>
        <translation>Código de la película</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>°C, inch/s</source>
        <translation>°C, pulgadas/s</translation>
    </message>
    <message>
        <source>°C, mm/s</source>
        <translation>°C, mm/s</translation>
    </message>
    <message>
        <source>°F, inch/s</source>
        <translation>°F, pulgadas/s</translation>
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
        <translation>Capacidad de la película</translation>
    </message>
    <message>
        <source>Film code</source>
        <translation>Código de la película</translation>
    </message>
    <message>
        <source>%1% (%2 prints)</source>
        <translation>%1 % (%2 impresiones)</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Designation</source>
        <translation>Denominación</translation>
    </message>
    <message>
        <source>Film zone</source>
        <translation>Zona de la película</translation>
    </message>
    <message>
        <source>Lot number</source>
        <translation>Número de lote</translation>
    </message>
    <message>
        <source>Ribbon capacity</source>
        <translation>Capacidad de la cinta</translation>
    </message>
    <message>
        <source>Ribbon code</source>
        <translation>Código de la cinta</translation>
    </message>
    <message>
        <source>Ribbon zone</source>
        <translation>Zona de la cinta</translation>
    </message>
    <message>
        <source>Serial number (S/N)</source>
        <translation>Número de serie (S/N)</translation>
    </message>
</context>
<context>
    <name>MoreInfosWidget</name>
    <message>
        <source>Printer details</source>
        <translation>Detalles de la impresora</translation>
    </message>
</context>
<context>
    <name>NavPanWidget</name>
    <message>
        <source>Assistance &amp;&amp; Maintenance</source>
        <translation>Asistencia y mantenimiento</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Printer settings</source>
        <translation>Configuración de la impresora</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
</context>
<context>
    <name>NuvCustomAreasWidget</name>
    <message>
        <source>Add a text region</source>
        <translation>Añadir una zona de texto</translation>
    </message>
    <message>
        <source>Black panel text is printed inside these regions only.</source>
        <translation>El texto del panel negro solo se imprime dentro de estas zonas.</translation>
    </message>
</context>
<context>
    <name>NuvProgressWidget</name>
    <message>
        <source>Checking for updates...</source>
        <translation>Buscando actualizaciones...</translation>
    </message>
    <message>
        <source>Printing the test card...</source>
        <translation>Imprimiendo la tarjeta de prueba...</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionInfo</name>
    <message>
        <source>Check for updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Computer name</source>
        <translation>Nombre del ordenador</translation>
    </message>
    <message>
        <source>Copyrights &amp; Licenses</source>
        <translation>Derechos de autor y licencias</translation>
    </message>
    <message>
        <source>LCD firmware version</source>
        <translation>Versión del firmware de la LCD</translation>
    </message>
    <message>
        <source>LCD graphics resources</source>
        <translation>Recursos gráficos de la LCD</translation>
    </message>
    <message>
        <source>Lamination module 1 firmware</source>
        <translation>Firmware del módulo de laminación 1</translation>
    </message>
    <message>
        <source>Lamination module 2 firmware</source>
        <translation>Firmware del módulo de laminación 2</translation>
    </message>
    <message>
        <source>Nuvara Velora Suite 2</source>
        <translation>Nuvara Velora Suite 2</translation>
    </message>
    <message>
        <source>Operating system</source>
        <translation>Sistema operativo</translation>
    </message>
    <message>
        <source>Printer firmware version</source>
        <translation>Versión del firmware de la impresora</translation>
    </message>
    <message>
        <source>Scanner firmware</source>
        <translation>Firmware del escáner</translation>
    </message>
    <message>
        <source>Start the update wizard</source>
        <translation>Iniciar el asistente de actualización</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>NuvaraContactWidget</name>
    <message>
        <source>Website</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>Website support</source>
        <translation>Sitio web de asistencia</translation>
    </message>
</context>
<context>
    <name>ParamsWidget</name>
    <message>
        <source>Restore default settings</source>
        <translation>Restaurar la configuración predeterminada</translation>
    </message>
    <message>
        <source>The parameter file could not be written.</source>
        <translation>No se ha podido escribir el archivo de parámetros.</translation>
    </message>
</context>
<context>
    <name>PreparePrinterWiFi</name>
    <message>
        <source>Do not disconnect the USB or power cable from the printer during the operation.</source>
        <translation>No desconecte el cable USB ni el de alimentación de la impresora durante la operación.</translation>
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
        <translation>Versión del firmware: %1</translation>
    </message>
    <message>
        <source>Installed options</source>
        <translation>Opciones instaladas</translation>
    </message>
    <message>
        <source>Interface: %1</source>
        <translation>Interfaz: %1</translation>
    </message>
    <message>
        <source>Printer informations</source>
        <translation>Información de la impresora</translation>
    </message>
    <message>
        <source>Serial number: %1</source>
        <translation>Número de serie: %1</translation>
    </message>
    <message>
        <source>Total cards printed: %1</source>
        <translation>Total de tarjetas impresas: %1</translation>
    </message>
</context>
<context>
    <name>PrinterProductInfoWidget</name>
    <message>
        <source>Contact encoding station</source>
        <translation>Estación de codificación con contacto</translation>
    </message>
    <message>
        <source>Contactless encoding station</source>
        <translation>Estación de codificación sin contacto</translation>
    </message>
    <message>
        <source>Dual side activation module (flip)</source>
        <translation>Módulo de activación de doble cara (volteo)</translation>
    </message>
    <message>
        <source>Magnetic encoding station</source>
        <translation>Estación de codificación magnética</translation>
    </message>
    <message>
        <source>Printer ID card</source>
        <translation>Ficha de identificación de la impresora</translation>
    </message>
    <message>
        <source>Printer Serial Number (S/N)</source>
        <translation>Número de serie de la impresora (S/N)</translation>
    </message>
    <message>
        <source>Printer name</source>
        <translation>Nombre de la impresora</translation>
    </message>
    <message>
        <source>Printer zone</source>
        <translation>Zona de la impresora</translation>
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
        <translation>Impresora no supervisada</translation>
    </message>
    <message>
        <source>Printer supervised</source>
        <translation>Impresora supervisada</translation>
    </message>
    <message>
        <source>Printer supervision</source>
        <translation>Supervisión de la impresora</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En ejecución</translation>
    </message>
    <message>
        <source>Start service</source>
        <translation>Iniciar el servicio</translation>
    </message>
    <message>
        <source>Start supervision</source>
        <translation>Iniciar la supervisión</translation>
    </message>
    <message>
        <source>Stop service</source>
        <translation>Detener el servicio</translation>
    </message>
    <message>
        <source>Stop supervision</source>
        <translation>Detener la supervisión</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Supervision service</source>
        <translation>Servicio de supervisión</translation>
    </message>
</context>
<context>
    <name>RibbonProductInfo</name>
    <message>
        <source>Color ribbon</source>
        <translation>Cinta de color</translation>
    </message>
    <message>
        <source>Monochrome ribbon</source>
        <translation>Cinta monocromática</translation>
    </message>
</context>
<context>
    <name>SettingsCentralWidget</name>
    <message>
        <source>Display advanced settings</source>
        <translation>Mostrar configuración avanzada</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codificación</translation>
    </message>
</context>
<context>
    <name>TitleWidget</name>
    <message>
        <source>User preferences</source>
        <translation>Preferencias del usuario</translation>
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
        <translation>Activar las notificaciones</translation>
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
        <translation>Ayuda (F1)</translation>
    </message>
    <message>
        <source>Italiano</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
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
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Restore default settings?</source>
        <translation>¿Restaurar la configuración predeterminada?</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Ribbon information</source>
        <translation>Información de la cinta</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionInfo</name>
    <message>
        <source>Software versions</source>
        <translation>Versiones de software</translation>
    </message>
</context>
<context>
    <name>UpdateChecker</name>
    <message>
        <source>Available software/firmware new version(s)</source>
        <translation>Nuevas versiones de software/firmware disponibles</translation>
    </message>
    <message>
        <source>Discover update details and enjoy this full automatic update process by pressing "Update" button below</source>
        <translation>Descubra los detalles de la actualización y disfrute de este proceso de actualización totalmente automático pulsando el botón "Actualizar" a continuación</translation>
    </message>
    <message>
        <source>Software updates</source>
        <translation>Actualizaciones de software</translation>
    </message>
</context>
<context>
    <name>DocumentationWidget</name>
    <message>
        <source>Documentation</source>
        <translation>Documentación</translation>
    </message>
</context>
<context>
    <name>VideosWidget</name>
    <message>
        <source>How-To videos</source>
        <translation>Vídeos explicativos</translation>
    </message>
</context>
<context>
    <name>LaminatorCleaning</name>
    <message>
        <source>Laminator cleaning</source>
        <translation>Limpieza del módulo de laminación</translation>
    </message>
</context>
<context>
    <name>ProductInfo</name>
    <message>
        <source>Film information</source>
        <translation>Información de la película</translation>
    </message>
</context>
<context>
    <name>LaminatinonProductInfo</name>
    <message>
        <source>Lamination film information</source>
        <translation>Información de la película de laminación</translation>
    </message>
</context>
<context>
    <name>NetworkInfoWidget</name>
    <message>
        <source>Hostname</source>
        <translation>Nombre de host</translation>
    </message>
</context>
<context>
    <name>IpSettings</name>
    <message>
        <source>Multicast</source>
        <translation>Multidifusión</translation>
    </message>
</context>
<context>
    <name>UVOptions</name>
    <message>
        <source>Globe</source>
        <translation>Globo terráqueo</translation>
    </message>
    <message>
        <source>Security 1</source>
        <translation>Seguridad 1</translation>
    </message>
    <message>
        <source>Security 2</source>
        <translation>Seguridad 2</translation>
    </message>
    <message>
        <source>Government</source>
        <translation>Administración pública</translation>
    </message>
    <message>
        <source>Education</source>
        <translation>Educación</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Salud</translation>
    </message>
</context>
<context>
    <name>ColorPresets</name>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Intense colors</source>
        <translation>Colores intensos</translation>
    </message>
    <message>
        <source>Color harmony</source>
        <translation>Armonía de colores</translation>
    </message>
    <message>
        <source>Solid colors</source>
        <translation>Colores sólidos</translation>
    </message>
    <message>
        <source>Grey shades</source>
        <translation>Tonos de gris</translation>
    </message>
    <message>
        <source>ID picture</source>
        <translation>Foto de identidad</translation>
    </message>
    <message>
        <source>ID picture (Adobe)</source>
        <translation>Foto de identidad (Adobe)</translation>
    </message>
</context>
<context>
    <name>SoftwareVersionInfo</name>
    <message>
        <source>%1 (build %2) - %3</source>
        <translation>%1 (compilación %2) - %3</translation>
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
        <translation>Recursos gráficos de la LCD</translation>
    </message>
    <message>
        <source>Laminator 1</source>
        <translation>Módulo de laminación 1</translation>
    </message>
    <message>
        <source>Laminator 2</source>
        <translation>Módulo de laminación 2</translation>
    </message>
    <message>
        <source>Scanner</source>
        <translation>Escáner</translation>
    </message>
</context>
</TS>
